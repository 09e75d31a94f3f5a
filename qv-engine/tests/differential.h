// Differential tables: cases whose expected results were produced by CPython
// 3.11 (or python mpmath) through the generating scripts beside them.
//
// A table is a file tests/data/diff_<topic>.tsv; each line is
//   operation <TAB> operand ... <TAB> expected
// with operands and expectations in the literal syntax of test_literal.h.
// Lines starting with # are comments. Every operation named in a table must
// be registered by a test file with QV_DIFF_OP.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "runtime/py.h"

namespace qv::testing {

using DiffOp = std::function<PyResult(std::span<const PyValue> args)>;

std::map<std::string, DiffOp>& diff_ops();

struct DiffOpRegistration {
  DiffOpRegistration(const char* name, DiffOp op) { diff_ops()[name] = std::move(op); }
};

}  // namespace qv::testing

#define QV_DIFF_OP(name, lambda) \
  static ::qv::testing::DiffOpRegistration QV_CONCAT(qv_diff_op_, __LINE__)(name, lambda)
