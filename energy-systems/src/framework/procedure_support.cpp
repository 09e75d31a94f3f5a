// Input checks, output finishing, numeric conveniences and the sqrt(3)
// constant shared by the procedure bodies.
//
// Sections:
//   1. Input checks
//   2. Output finishing
//   3. Numeric conveniences
//   4. Per-thread constants
#include "framework/procedure_support.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_map>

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

// float(format(x, ".12g")) for a finite, non-zero double, without the text
// or its value: the same correctly rounded 12 significant digits as the
// formatter (scientific_digits rounds with to_chars), read back as float()
// reads them, where a result out of the double range reads as zero or
// infinity.
double round_to_output_digits(double x) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific,
                                     kOutputSignificantDigits - 1);
  double magnitude = 0.0;
  const auto read = std::from_chars(text, written.ptr, magnitude, std::chars_format::general);
  if (read.ec == std::errc::result_out_of_range)
    magnitude = std::fabs(x) > 1.0 ? std::numeric_limits<double>::infinity() : 0.0;
  const double sign = std::signbit(x) ? -1.0 : 1.0;
  return sign * magnitude;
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
  QV_CHECK(require(passes, std::string(label) + " must be a finite number"));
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
  return require(passes, "the " + std::string(label) + " must lie between 150 K and 400 K");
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

PyResult normalise_output(const PyValue& x) {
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
  if (x.is(Tag::Float)) {
    const double v = x.float_value();
    if (v == 0.0) return PyValue::from_float(0.0);
    if (!std::isfinite(v)) return x;
    return qv::py_add(PyValue::from_float(round_to_output_digits(v)), PyValue::from_float(0.0));
  }
  if (qv::values_equal(x, PyValue::from_int(0))) return PyValue::from_float(0.0);
  QV_TRY(bool finite, is_finite(x));
  if (!finite) return x;
  QV_TRY(std::string text, qv::py_format(x, kOutputFormat));
  QV_TRY(PyValue rounded, qv::float_builtin(qv::new_str(std::move(text))));
  return qv::py_add(rounded, PyValue::from_float(0.0));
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
  // The map's key views the text of the body it holds.
  thread_local std::unordered_map<std::string_view, PyValue> symbols;
  if (auto it = symbols.find(symbol); it != symbols.end()) return it->second;
  PyValue text = qv::new_str(symbol);
  const std::string_view key = text.str();
  return symbols.emplace(key, std::move(text)).first->second;
}

}  // namespace energy
