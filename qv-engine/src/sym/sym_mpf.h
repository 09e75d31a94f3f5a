// An expression evaluated in big floats at the working precision, with the
// helpers it uses for pi, e, big integers, general powers and the fifteen
// functions. Every operation rounds to the thread's working precision P; the
// numbers of the expression are taken at the precision b recorded when the
// function behind the evaluation was made.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "modules/mpmath/pympf.h"
#include "sym/sym.h"

namespace qv::sym {

// Why an evaluation has no value.
enum class SymEvalError : std::uint8_t {
  DivideByZero = 0,  // zero to a negative power, csc or cot where the sine is 0
  Overflow = 1,      // an integer exponent beyond 64 bits
  Undefined = 2,     // an unbound name, zoo, nan
  NotReal = 3,       // a root or log of a negative number, asin/acos beyond [-1, 1]
};

// node at the working precision, its symbols bound by position (names[i]
// to values[i]; values may be shorter). Never raises; NaN and infinities
// pass through the arithmetic.
std::variant<BigFloat, SymEvalError> eval_sym_mpf(const Expr& node, const std::vector<std::string>& names,
                                                   const std::vector<BigFloat>& values, std::uint64_t b);

BigFloat mp_pi(std::uint64_t p);
BigFloat mp_e(std::uint64_t p);
// An integer exactly when it fits 64 bits, else its decimal text read at p.
BigFloat bigint_to_bigfloat(const mpz_class& n, std::uint64_t p);
BigFloat mp_pow(const BigFloat& base, const BigFloat& exponent, std::uint64_t p);
std::variant<BigFloat, SymEvalError> mp_unary(FuncCode code, const BigFloat& x, std::uint64_t p);

}  // namespace qv::sym
