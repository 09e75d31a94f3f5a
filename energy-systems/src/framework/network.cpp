// Network linear algebra: the dense solver of the fault and power-flow
// procedures, bus names and the small value-vector helpers.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/procedure_support.h"
#include "model/coerce.h"
#include "modules/py_builtins.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "modules/re/pyre.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

namespace {

// A pivot must exceed this fraction of the largest magnitude in the matrix:
// below it the elimination divides by rounding noise, and the network leaves
// some bus voltage undetermined.
constexpr double kSingularPivot = 1e-13;
// range_values starts with room for this many values (every caller's ranges
// are bus lists of a few entries).
constexpr std::size_t kRangeInitialRoom = 4;

using Row = std::vector<PyValue>;

// M[i][j], or the runtime's Index error for a row that was too short.
qv::Result<PyValue*> entry_at(std::vector<Row>& M, std::size_t i, std::size_t j) {
  if (i >= M.size() || j >= M[i].size()) return PyError::index();
  return &M[i][j];
}

// The rows of A and the first n entries of b as doubles when every one of
// them is a float and A is n rows of exactly n: the load flows' Jacobians
// and susceptance matrices. Anything else takes the general path.
std::optional<std::vector<std::vector<double>>> float_system(const PyValue& A, const PyValue& b, std::size_t n) {
  if (!A.is(qv::Tag::List) || !b.is(qv::Tag::List)) return std::nullopt;
  auto rows = qv::iter_values(A);
  auto rhs = qv::iter_values(b);
  if (!rows.ok() || !rhs.ok() || rows->size() != n || rhs->size() < n) return std::nullopt;
  std::vector<std::vector<double>> M(n, std::vector<double>(n + 1));
  for (std::size_t i = 0; i < n; ++i) {
    if (!(*rows)[i].is(qv::Tag::List) || !(*rhs)[i].is(qv::Tag::Float)) return std::nullopt;
    auto items = qv::iter_values((*rows)[i]);
    if (!items.ok()) return std::nullopt;
    const std::vector<PyValue>& row = *items;
    if (row.size() != n) return std::nullopt;
    for (std::size_t j = 0; j < n; ++j) {
      if (!row[j].is(qv::Tag::Float)) return std::nullopt;
      M[i][j] = row[j].float_value();
    }
    M[i][n] = (*rhs)[i].float_value();
  }
  return M;
}

// Counts steps work steps at once (at least one), failing as the step that
// crosses the thread's work limit would.
qv::Status charge_work(std::uint64_t steps) {
  qv::work_counter() += steps - 1;
  return qv::work_guard();
}

// solve_linear on a system of floats: the same operations in the same order
// as the general path below, each a double operation where the general path
// makes a runtime one (the runtime's float arithmetic is the machine's), so
// the solution is the same to the bit, without a value per entry. Counts a
// work step wherever the general path's operators would.
PyResult solve_float_system(std::vector<std::vector<double>> M) {
  const std::size_t n = M.size();
  double scale = 1.0;
  if (n > 0) {
    double largest = std::fabs(M[0][0]);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        QV_CHECK(qv::work_guard());
        const double magnitude = std::fabs(M[i][j]);
        if (largest < magnitude) largest = magnitude;
      }
    }
    if (largest != 0.0) scale = largest;  // the truth of a NaN is true, as in the runtime
  }
  QV_CHECK(qv::work_guard());
  const double threshold = kSingularPivot * scale;

  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    double best = std::fabs(M[k][k]);
    for (std::size_t i = k + 1; i < n; ++i) {
      QV_CHECK(qv::work_guard());
      const double key = std::fabs(M[i][k]);
      if (best < key) {
        best = key;
        p = i;
      }
    }
    QV_CHECK(qv::work_guard());
    QV_CHECK(require(threshold < best, "the system is singular: the network does not determine every unknown"));
    std::swap(M[k], M[p]);

    const std::vector<double>& pivot_row = M[k];
    for (std::size_t i = k + 1; i < n; ++i) {
      std::vector<double>& target = M[i];
      QV_CHECK(qv::work_guard());
      const double f = target[k] / pivot_row[k];
      if (f == 0.0) continue;  // nothing to eliminate in this row
      QV_CHECK(charge_work(2 * (n + 1 - k)));  // a product and a difference per entry
      for (std::size_t j = k; j <= n; ++j) target[j] = target[j] - f * pivot_row[j];
    }
  }

  std::vector<double> x(n, 0.0);
  std::vector<PyValue> solution(n);
  for (std::size_t i = n; i-- > 0;) {
    std::vector<PyValue> products;
    products.reserve(n - i - 1);
    for (std::size_t j = i + 1; j < n; ++j) {
      QV_CHECK(qv::work_guard());
      products.push_back(PyValue::from_float(M[i][j] * x[j]));
    }
    // The runtime's sum, whose compensated float addition decides the bits.
    QV_TRY(PyValue s, qv::py_sum(qv::new_list(std::move(products)), PyValue::from_int(0)));
    QV_TRY(double sum, qv::to_float(s));
    QV_CHECK(qv::work_guard());
    QV_CHECK(qv::work_guard());
    x[i] = (M[i][n] - sum) / M[i][i];
    solution[i] = PyValue::from_float(x[i]);
  }
  return qv::new_list(std::move(solution));
}

}  // namespace

PyResult solve_linear(const PyValue& A, const PyValue& b) {
  QV_TRY(PyValue order, qv::py_len(A));
  const auto n = static_cast<std::size_t>(order.int_value());
  if (auto floats = float_system(A, b, n)) return solve_float_system(std::move(*floats));

  // The augmented matrix: each row's items followed by b[i].
  QV_TRY(std::vector<PyValue> rows, qv::iter_values(A));
  std::vector<Row> M;
  M.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QV_TRY(Row row, qv::iter_values(rows[i]));
    QV_TRY(PyValue rhs, qv::get_item(b, PyValue::from_int(static_cast<std::int64_t>(i))));
    row.push_back(std::move(rhs));
    M.push_back(std::move(row));
  }

  // The scale of the singularity test: the largest magnitude in A (the rows
  // without their right-hand side), or 1.0 when that is zero or A is empty.
  std::vector<PyValue> magnitudes;
  for (const Row& row : M) {
    for (std::size_t j = 0; j + 1 < row.size(); ++j) {
      QV_TRY(PyValue magnitude, qv::py_abs(row[j]));
      magnitudes.push_back(std::move(magnitude));
    }
  }
  PyValue scale = PyValue::from_float(1.0);
  if (!magnitudes.empty()) {
    const std::array<PyValue, 1> all{qv::new_list(std::move(magnitudes))};
    QV_TRY(PyValue largest, qv::min_max(all, true));
    if (qv::py_truth(largest)) scale = std::move(largest);
  }
  QV_TRY(PyValue threshold, qv::py_mul(PyValue::from_float(kSingularPivot), scale));

  for (std::size_t k = 0; k < n; ++k) {
    // Partial pivoting: the first row of strictly largest magnitude.
    std::size_t p = k;
    QV_TRY(PyValue * candidate, entry_at(M, k, k));
    QV_TRY(PyValue best, qv::py_abs(*candidate));
    for (std::size_t i = k + 1; i < n; ++i) {
      QV_TRY(PyValue * entry, entry_at(M, i, k));
      QV_TRY(PyValue key, qv::py_abs(*entry));
      QV_TRY(bool larger, qv::py_lt(best, key));
      if (larger) {
        best = std::move(key);
        p = i;
      }
    }
    QV_TRY(bool regular, qv::py_lt(threshold, best));
    QV_CHECK(require(regular, "the system is singular: the network does not determine every unknown"));
    std::swap(M[k], M[p]);

    for (std::size_t i = k + 1; i < n; ++i) {
      QV_TRY(PyValue * below, entry_at(M, i, k));
      QV_TRY(PyValue * pivot, entry_at(M, k, k));
      QV_TRY(PyValue f, qv::py_truediv(*below, *pivot));
      if (qv::values_equal(f, PyValue::from_int(0))) continue;  // nothing to eliminate in this row
      for (std::size_t j = k; j <= n; ++j) {
        QV_TRY(PyValue * target, entry_at(M, i, j));
        QV_TRY(PyValue * source, entry_at(M, k, j));
        QV_TRY(PyValue product, qv::py_mul(f, *source));
        QV_TRY(PyValue reduced, qv::py_sub(*target, product));
        *target = std::move(reduced);
      }
    }
  }

  std::vector<PyValue> x(n, PyValue::from_float(0.0));
  for (std::size_t i = n; i-- > 0;) {
    std::vector<PyValue> products;
    products.reserve(n - i - 1);
    for (std::size_t j = i + 1; j < n; ++j) {
      QV_TRY(PyValue * coefficient, entry_at(M, i, j));
      QV_TRY(PyValue product, qv::py_mul(*coefficient, x[j]));
      products.push_back(std::move(product));
    }
    QV_TRY(PyValue s, qv::py_sum(qv::new_list(std::move(products)), PyValue::from_int(0)));
    QV_TRY(PyValue * rhs, entry_at(M, i, n));
    QV_TRY(PyValue * diagonal, entry_at(M, i, i));
    QV_TRY(PyValue numerator, qv::py_sub(*rhs, s));
    QV_TRY(PyValue xi, qv::py_truediv(numerator, *diagonal));
    x[i] = std::move(xi);
  }
  return qv::new_list(std::move(x));
}

PyResult parse_bus_name(const PyValue& name) {
  QV_TRY(PyValue pattern, qv::re_compile("\\d+"));
  QV_TRY(PyValue match,
         qv::pattern_match(qv::pattern_of(pattern), qv::MatchMode::FullMatch, qv::new_str(qv::py_str(name)), 0));
  // A name may be the user's text: only its start is shown.
  const std::string shown = name.is(qv::Tag::Str) ? qv::quote_text(qv::echoed_text(name.str()))
                                                  : qv::echoed_text(qv::py_repr(name));
  QV_CHECK(require(!match.is_none(), "bus names must be whole numbers 1, 2, 3, ... (got " + shown + ")"));
  return qv::int_builtin(name);
}

qv::Result<bool> buses_numbered_without_gaps(std::vector<PyValue> ends, const PyValue& n, bool reference_allowed) {
  const PyValue reference = PyValue::from_int(0);
  QV_TRY(PyValue distinct, qv::set_from_iterable(qv::new_list(std::move(ends))));
  QV_TRY(PyValue distinct_count, qv::py_len(distinct));
  QV_TRY(PyValue has_reference, qv::py_contains(distinct, reference));
  const bool with_reference = qv::py_truth(has_reference);
  if (with_reference && !reference_allowed) return false;
  const std::int64_t bus_count = distinct_count.int_value() - (with_reference ? 1 : 0);
  return qv::values_equal(PyValue::from_int(bus_count), n);
}

std::vector<PyValue> range_values(std::int64_t start, std::int64_t stop, std::int64_t step) {
  std::vector<PyValue> values;
  values.reserve(kRangeInitialRoom);
  if (step > 0) {
    for (std::int64_t v = start; v < stop; v += step) {
      values.push_back(PyValue::from_int(v));
      if (stop - v <= step) break;  // the next value would reach stop (and could overflow)
    }
  } else if (step < 0) {
    for (std::int64_t v = start; v > stop; v += step) {
      values.push_back(PyValue::from_int(v));
      if (v - stop <= -step) break;
    }
  }
  return values;
}

void push_value(std::vector<PyValue>& values, PyValue value) { values.push_back(std::move(value)); }

}  // namespace energy
