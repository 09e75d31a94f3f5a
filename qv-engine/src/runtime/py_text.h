// Text forms of values and numbers: repr(), str(), and the number texts the
// whole engine shares (answers, messages, figure labels, format()).
//
// Sections:
//   1. repr and str of values
//   2. Integers
//   3. Floats: shortest texts, significant digits, logarithm
//   4. Decimal digit services (used by format specifications)
//
// All digits come from std::to_chars: its shortest round-trip and its fixed
// or scientific forms with a precision are correctly rounded from the exact
// binary value (ties to even).
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. repr and str of values

// repr(v). Recursive over containers; containers nested more than 1000
// deep (a list that holds itself) stop the computation with a
// ProgrammingFault. Reads lists, dicts and sets under a read borrow.
std::string py_repr(const PyValue& v);

// str(v): a str's own text, a Fraction as "n/d" (or "n" when d is 1) with no
// digit limit, every other kind as py_repr.
std::string py_str(const PyValue& v);

// The py_repr texts of the values, in order.
std::vector<std::string> repr_items(std::span<const PyValue> items);

// The text as a quoted literal: single quotes unless the text holds a single
// quote and no double quote; \t \n \r \\ and the chosen quote escaped, other
// characters below U+0020 and U+007F as \xhh, everything else as is.
std::string quote_text(std::string_view text);

// ---------------------------------------------------------------------------
// 2. Integers

// Integer texts of more than this many digits are refused (the decimal
// conversion costs the square of the length).
inline constexpr std::size_t kMaxIntTextDigits = 4300;

// Decimal text with "-" for a negative number (INT64_MIN included).
std::string format_int(std::int64_t n);

// Decimal text of a big integer, or the Value error "Exceeds the limit (4300
// digits) for integer string conversion; use sys.set_int_max_str_digits() to
// increase the limit" for more than 4300 digits. Numbers of more than 14288
// bits are refused without converting them.
Result<std::string> to_text(const mpz_class& n);

// The limit error of to_text, for callers that check the length themselves.
PyError int_text_limit_error();

// ---------------------------------------------------------------------------
// 3. Floats

// Shortest text that reads back to x, laid out as the runtime's float repr:
// positional for 1e-4 <= |x| < 1e16 with at least one digit after the
// point ("1.0", "1000000000000000.0", "0.0001"), scientific otherwise with a
// two-digit exponent at least ("1e+16", "1.5e-07"); "nan", "inf", "-inf",
// "0.0", "-0.0".
std::string format_float_short(double x);

// A part of a complex number: format_float_short without a final ".0".
std::string complex_part_text(double x);

// x with n significant digits (n = 0 counts as 1), as the "g" format with
// precision n: trailing zeros removed, scientific when the exponent is below
// -4 or at least n. "nan", "inf", "-inf", "0" and "-0" for the specials.
// An n above 65536 is a programming fault.
std::string format_sig(double x, unsigned n);

// The base-10 logarithm of x from its binary exponent and the runtime's own
// natural logarithm, so that every order of magnitude the engine prints is
// the same on every platform. -inf for +-0, NaN for x < 0 and for NaN,
// +inf for +inf.
double log10_split(double x);

// ---------------------------------------------------------------------------
// 4. Decimal digit services
//
// Each takes a finite double and works on its magnitude (the sign is the
// caller's business).

// A decimal mantissa d1 d2 ... dk (d1 not 0, except for a zero, which gives
// "0") and the exponent e of d1: |x| = d1.d2...dk x 10^e.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The shortest digits that read back to |x|.
DecimalDigits shortest_digits(double x);

// |x| rounded to `precision` + 1 significant digits (trailing zeros kept).
// For a zero: precision + 1 zeros and exponent 0.
DecimalDigits scientific_digits(double x, int precision);

// |x| in positional notation with exactly `precision` digits after the point
// (no point when precision is 0), correctly rounded.
std::string fixed_digits(double x, int precision);

// "e" (or the given letter) + sign + at least two exponent digits.
std::string exponent_text(int exponent, char letter = 'e');

}  // namespace qv
