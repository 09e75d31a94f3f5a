// Input checks, output finishing, numeric conveniences and the sqrt(3)
// constant shared by the procedure bodies.
//
// Sections:
//   1. Input checks
//   2. Output finishing
//   3. Numeric conveniences
//   4. Per-thread constants
#include "framework/procedure_support.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "base/json.h"  // kExactPowersOfTen
#include "base/text.h"
#include "framework/calc.h"
#include "modules/py_builtins.h"
#include "modules/py_methods.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "runtime/pyfmt.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// Significant digits every output is rounded to: beyond them the outputs of
// two runs may differ in rounding noise only.
constexpr std::string_view kOutputFormat = ".12g";
constexpr int kOutputSignificantDigits = 12;  // the precision of kOutputFormat
// Ceilings forgive values this far (relative to x, at least absolutely)
// above an integer: the noise of a quotient that should be whole.
constexpr double kCeilTolerance = 1e-9;
constexpr double kZeroCelsiusInKelvin = 273.15;

qv::Result<bool> is_finite(const PyValue& v) {
  // The two kinds the outputs and checks meet nearly always, answered as
  // math.isfinite answers them without its call by name.
  if (v.is(Tag::Float)) return std::isfinite(v.float_value());
  if (v.is(Tag::Int) || v.is(Tag::Bool)) return true;
  QV_TRY(PyValue finite, qv::math_call("isfinite", v));
  return qv::py_truth(finite);
}

using qv::kExactPowersOfTen;
using qv::kLargestExactPowerOfTen;

// The twelve-digit integers lie in [kTwelveDigitFloor, kTwelveDigitCeiling).
constexpr double kTwelveDigitFloor = 1e11;
constexpr double kTwelveDigitCeiling = 1e12;
// A scaled value's distance from a tie below which its rounding is left to
// the text road: four times the scaling's largest error of 2^-14.
constexpr double kScalingErrorMargin = 0x1p-12;
// log10(2), to guess a double's decimal exponent from its binary one.
constexpr double kLog10Of2 = 0.30102999566398120;

// The double nearest to the 12 digits d.ddd...e±X that to_chars wrote,
// without a general decimal reader when it can: the 12 digits as an integer
// M (below 2^53, so exact) times or divided by an exact power of ten is one
// correctly rounded operation, the same nearest double a reader gives.
double read_scientific_digits(const char* text, const char* end) {
  std::uint64_t digits = 0;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  int exponent = 0;
  if (p != end) {
    const char* q = p + 1;
    const bool negative = *q == '-';
    if (*q == '-' || *q == '+') ++q;
    for (; q != end; ++q) exponent = exponent * 10 + (*q - '0');
    if (negative) exponent = -exponent;
  }
  const int scale = exponent - (kOutputSignificantDigits - 1);
  if (scale >= 0 && scale <= kLargestExactPowerOfTen) return static_cast<double>(digits) * kExactPowersOfTen[scale];
  if (scale < 0 && -scale <= kLargestExactPowerOfTen) return static_cast<double>(digits) / kExactPowersOfTen[-scale];
  double magnitude = 0.0;
  const auto read = std::from_chars(text, end, magnitude, std::chars_format::general);
  if (read.ec == std::errc::result_out_of_range) magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return magnitude;
}

// float(format(x, ".12g")) for a finite, non-zero double, without the str
// value, by the digits' text: the same correctly rounded 12 significant digits as the formatter
// (scientific_digits rounds with to_chars), read back as float() reads them,
// where a result out of the double range reads as zero or infinity.
//
// The shortest digits that read back to x (at most 17) decide most cases
// without the slower fixed-precision conversion. The decimals of 12 digits
// lie far further apart than the doubles near x, so:
//   - 12 digits or fewer: they are the 12-digit decimal nearest to x, and
//     they read back to x itself;
//   - 14 or more: no decimal of 13 digits (where a tie between two 12-digit
//     neighbours would lie) is as close to x, so rounding the shortest
//     digits at the 13th rounds x the same way (never a tie: the last digit
//     is not 0);
//   - exactly 13: they may be the tie itself, decided only by x's exact
//     value, so the fixed-precision conversion rounds x.
// Out of line: the scaling decides nearly every value.
[[gnu::noinline]] double round_by_text(double x) {
  const double magnitude = std::fabs(x);
  const double sign = std::signbit(x) ? -1.0 : 1.0;
  char text[40];
  const char* const end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const char* const mark = std::find(static_cast<const char*>(text), end, 'e');
  const auto digit_count = static_cast<int>(mark - text) - (mark - text > 1 ? 1 : 0);
  if (digit_count <= kOutputSignificantDigits) return x;
  if (digit_count > kOutputSignificantDigits + 1) {
    // text is d.ddd...e±XX: round its digits at the 13th, carrying upwards.
    char digits[kOutputSignificantDigits + 1];
    digits[0] = text[0];
    std::copy(text + 2, text + 1 + kOutputSignificantDigits, digits + 1);
    digits[kOutputSignificantDigits] = '\0';
    int exponent_shift = 0;
    if (text[1 + kOutputSignificantDigits] >= '5') {
      int at = kOutputSignificantDigits - 1;
      while (at >= 0 && digits[at] == '9') digits[at--] = '0';
      if (at >= 0) {
        ++digits[at];
      } else {
        digits[0] = '1';  // 999...9 became 1000...0: one more decimal place
        exponent_shift = 1;
      }
    }
    char rounded[40];
    char* out = rounded;
    *out++ = digits[0];
    *out++ = '.';
    out = std::copy(digits + 1, digits + kOutputSignificantDigits, out);
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
    exponent += exponent_shift;
    *out++ = 'e';
    out = std::to_chars(out, rounded + sizeof rounded, exponent).ptr;
    return sign * read_scientific_digits(rounded, out);
  }
  const char* const written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                            kOutputSignificantDigits - 1)
                                  .ptr;
  return sign * read_scientific_digits(text, written);
}

// The same rounding by one scaling, for a magnitude of 1e-11 up to 1e34,
// where both the power of ten that brings it to twelve integer digits and
// the one that scales the digits back are exact doubles: y = |x| * 10^(11-E)
// (or |x| / 10^(E-11)) is one correctly rounded operation, within half an
// ulp of y (below 2^-14, as y < 2^40) of the exact product. When y lies
// clear of the ends of [1e11, 1e12) and its fraction clear of one half by
// more than that, the 12 digits are round(y), no tie possible, and reading
// them back is one more correctly rounded operation; otherwise none, and the
// caller rounds by the digits' text.
std::optional<double> round_by_scaling(double magnitude) {
  // The exponent frexp gives a normal double, read from its bits; a
  // subnormal one lies far below the range scaled here.
  const auto biased_exponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52);
  if (biased_exponent == 0) return std::nullopt;
  const int binary_exponent = biased_exponent - 1022;
  // floor(log10 |x|) or one below it: 10^E <= |x| < 10^(E+2). The floor of
  // the product, taken from its truncation without a call.
  const double log10_estimate = (binary_exponent - 1) * kLog10Of2;
  int decimal_exponent = static_cast<int>(log10_estimate);
  if (static_cast<double>(decimal_exponent) > log10_estimate) --decimal_exponent;
  for (int attempt = 0; attempt < 2; ++attempt, ++decimal_exponent) {
    const int shift = kOutputSignificantDigits - 1 - decimal_exponent;
    if (shift > kLargestExactPowerOfTen || -shift > kLargestExactPowerOfTen) return std::nullopt;
    const double y = shift >= 0 ? magnitude * kExactPowersOfTen[shift] : magnitude / kExactPowersOfTen[-shift];
    if (y >= kTwelveDigitCeiling - 1.0) continue;  // E is one too small, or too close to tell
    if (y < kTwelveDigitFloor + 1.0) return std::nullopt;
    // y is positive and below 2^53: its truncation is its floor.
    const double whole = static_cast<double>(static_cast<std::int64_t>(y));
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) <= kScalingErrorMargin) return std::nullopt;
    const double digits = fraction > 0.5 ? whole + 1.0 : whole;
    return shift >= 0 ? digits / kExactPowersOfTen[shift] : digits * kExactPowersOfTen[-shift];
  }
  return std::nullopt;
}

double round_to_output_digits(double x) {
  if (const std::optional<double> rounded = round_by_scaling(std::fabs(x)))
    return std::signbit(x) ? -*rounded : *rounded;
  return round_by_text(x);
}

// The shared walk of check_positive and check_nonnegative: each value must be
// a real number, finite, and pass the bound test against int 0.
template <class Bound>
PyResult check_each(std::string_view label, const PyValue& values, Bound bound, std::string_view ending) {
  const PyValue zero = PyValue::from_int(0);
  auto check_one = [&](const PyValue& v) -> qv::Result<bool> {
    bool passes = is_real_number(v);
    if (passes) {
      QV_TRY(passes, is_finite(v));
    }
    if (passes) {
      QV_TRY(passes, bound(zero, v));
    }
    return passes;
  };
  auto refusal = [&] { return require(false, std::string(label) + std::string(ending)); };
  // A tuple cannot change while it is walked: its items are read in place
  // rather than through a snapshot.
  if (values.is(Tag::Tuple)) {
    for (const PyValue& v : values.tuple_cell().items) {
      QV_TRY(bool passes, check_one(v));
      if (!passes) return refusal();
    }
    return PyValue::none();
  }
  QV_TRY(qv::ValueIter walk, qv::iter_begin(values));
  while (qv::OptValue v = walk.next()) {
    QV_TRY(bool passes, check_one(*v));
    if (!passes) return refusal();
  }
  return PyValue::none();
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Input checks

PyResult require(PyValue cond, PyValue message) {
  if (!qv::py_truth(cond)) return PyError::value(qv::py_str(message));
  return PyValue::none();
}

PyResult require(bool cond, std::string_view message) {
  if (!cond) return PyError::value(std::string(message));
  return PyValue::none();
}

PyResult check_positive(std::string_view label, const PyValue& values) {
  return check_each(label, values, qv::py_lt, " must be a positive number");
}

PyResult check_nonnegative(std::string_view label, const PyValue& values) {
  return check_each(label, values, qv::py_le, " must be zero or positive");
}

PyResult check_finite(std::string_view label, const PyValue& x) {
  bool passes = is_real_number(x) && !x.is(Tag::Bool);
  if (passes) {
    QV_TRY(passes, is_finite(x));
  }
  if (!passes) return PyError::value(std::string(label) + " must be a finite number");
  return qv::float_builtin(x);
}

PyResult check_temperature_range(std::string_view label, const PyValue& T) {
  bool passes = is_real_number(T);
  if (passes) {
    QV_TRY(passes, qv::py_le(PyValue::from_int(150), T));
  }
  if (passes) {
    QV_TRY(passes, qv::py_le(T, PyValue::from_int(400)));
  }
  if (!passes) return PyError::value("the " + std::string(label) + " must lie between 150 K and 400 K");
  return PyValue::none();
}

// ---------------------------------------------------------------------------
// 2. Output finishing

PyResult finish_outputs(const PyValue& outputs) {
  QV_TRY(PyValue items, qv::call_method(outputs, "items", {}));
  QV_TRY(std::vector<PyValue> pairs, qv::iter_values(items));
  std::vector<qv::ValuePair> finished;
  finished.reserve(pairs.size());
  for (const PyValue& pair : pairs) {
    QV_TRY(PyValue key, qv::get_item(pair, PyValue::from_int(0)));
    QV_TRY(PyValue value, qv::get_item(pair, PyValue::from_int(1)));
    QV_TRY(PyValue normalised, normalise_output(value));
    finished.emplace_back(std::move(key), std::move(normalised));
  }
  return qv::new_dict(std::move(finished));
}

namespace {

// normalise_output of a float: the road of nearly every output, kept apart
// from the walk of containers so that it costs no more than its rounding.
PyResult normalise_float(const PyValue& x) {
  const double v = x.float_value();
  if (v == 0.0) return PyValue::from_float(0.0);
  if (!std::isfinite(v)) return x;
  return qv::py_add(PyValue::from_float(round_to_output_digits(v)), PyValue::from_float(0.0));
}

// normalise_output of any other value, out of line: its walk of containers
// needs a frame the float road should not pay for.
[[gnu::noinline]] PyResult normalise_other(const PyValue& x) {
  switch (x.tag()) {
    case Tag::Bool:
    case Tag::Str:
    case Tag::None:
    case Tag::Int:
    case Tag::BigInt:
      return x;
    case Tag::Complex: {
      QV_TRY(PyValue re, normalise_output(PyValue::from_float(x.real())));
      QV_TRY(PyValue im, normalise_output(PyValue::from_float(x.imag())));
      const std::array<PyValue, 2> parts{std::move(re), std::move(im)};
      return qv::complex_builtin(parts);
    }
    case Tag::List:
    case Tag::Tuple: {
      QV_TRY(std::vector<PyValue> items, qv::iter_values(x));
      std::vector<PyValue> normalised;
      normalised.reserve(items.size());
      for (const PyValue& item : items) {
        QV_TRY(PyValue n, normalise_output(item));
        normalised.push_back(std::move(n));
      }
      return qv::new_list(std::move(normalised));
    }
    default:
      break;
  }
  if (qv::values_equal(x, PyValue::from_int(0))) return PyValue::from_float(0.0);
  QV_TRY(bool finite, is_finite(x));
  if (!finite) return x;
  QV_TRY(std::string text, qv::py_format(x, kOutputFormat));
  QV_TRY(PyValue rounded, qv::float_builtin(qv::new_str(std::move(text))));
  return qv::py_add(rounded, PyValue::from_float(0.0));
}

}  // namespace

PyResult normalise_output(const PyValue& x) {
  if (x.is(Tag::Float)) return normalise_float(x);
  return normalise_other(x);
}

// ---------------------------------------------------------------------------
// 3. Numeric conveniences

PyResult cosd(const PyValue& x) {
  QV_TRY(PyValue radians, qv::math_call("radians", x));
  return qv::math_call("cos", radians);
}

PyResult sind(const PyValue& x) {
  QV_TRY(PyValue radians, qv::math_call("radians", x));
  return qv::math_call("sin", radians);
}

PyResult ceil_tolerant(const PyValue& x) {
  QV_TRY(PyValue n, qv::math_call("ceil", x));
  QV_TRY(PyValue below, qv::py_sub(n, PyValue::from_int(1)));
  QV_TRY(bool above_one, qv::py_lt(PyValue::from_int(0), below));
  if (!above_one) return n;
  QV_TRY(PyValue gap, qv::py_sub(x, below));
  QV_TRY(PyValue distance, qv::py_abs(gap));
  const std::array<PyValue, 2> candidates{PyValue::from_float(1.0), x};
  QV_TRY(PyValue magnitude, qv::min_max(candidates, true));
  QV_TRY(PyValue tolerance, qv::py_mul(PyValue::from_float(kCeilTolerance), magnitude));
  QV_TRY(bool within, qv::py_le(distance, tolerance));
  return within ? below : n;
}

PyResult kelvin_to_celsius(const PyValue& x) { return qv::py_sub(x, PyValue::from_float(kZeroCelsiusInKelvin)); }

// ---------------------------------------------------------------------------
// 4. Per-thread constants

namespace {
// The double nearest to sqrt(3), written out rather than computed so that
// every platform holds the same value.
PyResult build_sqrt3() { return PyValue::from_float(1.7320508075688772); }
}  // namespace

PyResult sqrt3_const() { return ThreadConstant<build_sqrt3>::get(); }

PyValue symbol_str(std::string_view symbol) {
  // The symbols come from the tables' string literals, so the same symbol
  // nearly always arrives at the same address: a small table indexed by the
  // address answers (its text compared) before the map hashes the text.
  constexpr std::size_t kSlots = 64;
  thread_local std::array<PyValue, kSlots> recent;
  PyValue& slot = recent[(reinterpret_cast<std::uintptr_t>(symbol.data()) >> 2) % kSlots];
  if (slot.is(Tag::Str) && qv::same_text(slot.str(), symbol)) return slot;
  // The map's key views the text of the body it holds.
  thread_local std::unordered_map<std::string_view, PyValue> symbols;
  auto it = symbols.find(symbol);
  if (it == symbols.end()) {
    PyValue text = qv::new_str(symbol);
    const std::string_view key = text.str();
    it = symbols.emplace(key, std::move(text)).first;
  }
  slot = it->second;
  return it->second;
}

}  // namespace energy
