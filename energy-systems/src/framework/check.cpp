// The check wrapper: every native procedure runs twice, and its answer counts
// only when the second run reproduces the first.
//
// Sections:
//   1. Traces
//   2. relative_difference
//   3. The check step
//   4. The wrapper
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/procedure_support.h"
#include "framework/dispatch.h"
#include "modules/py_builtins.h"
#include "runtime/py_containers.h"
#include "runtime/py_json.h"
#include "modules/py_methods.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace energy {

using qv::ErrorKind;
using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// Below this magnitude two outputs count as the same zero: the second run of
// a difference of nearly equal terms may land on another rounding of 0.
constexpr double kNearZero = 1e-15;
// The smallest scale a difference is divided by; below it the quotient would
// overflow or mean nothing.
constexpr double kSmallestScale = 1e-300;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// 1. Traces

// One diagnostic line on standard error, written in one call so that lines of
// threads that trace at once do not interleave within a line.
void trace_line(const std::string& line) {
  const std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

bool debug_traces_enabled() { return std::getenv("QV_DEBUG") != nullptr; }

std::string residual_text(double residual) {
  if (std::isnan(residual)) return "NaN";
  if (std::isinf(residual)) return residual < 0 ? "-inf" : "inf";
  std::string text = std::signbit(residual) ? "-" : "";
  if (residual == 0.0) return text + "0";
  const qv::DecimalDigits d = qv::shortest_digits(residual);
  const auto count = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    // The integer part takes exponent + 1 digits, padded with zeros.
    const int whole = d.exponent + 1;
    if (count <= whole) return text + d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
    return text + d.digits.substr(0, static_cast<std::size_t>(whole)) + "." +
           d.digits.substr(static_cast<std::size_t>(whole));
  }
  return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

// ---------------------------------------------------------------------------
// 2. relative_difference

namespace {

bool is_sequence(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Tuple); }

// The larger of best and item by the runtime's max of two values: item
// replaces best only when best < item, so a NaN never replaces and, once
// best, is never replaced.
PyResult running_max(PyValue best, PyValue item) {
  // max(best, item) of two values: the same one comparison, no list.
  if (best.is(Tag::Float) && item.is(Tag::Float)) return best.float_value() < item.float_value() ? std::move(item) : std::move(best);
  QV_TRY(bool better, qv::py_lt(best, item));
  return better ? std::move(item) : std::move(best);
}

}  // namespace

namespace {

// relative_difference of two floats in doubles, the same operations as the
// general road takes them: the difference of (a, 0) and (b, 0) is (a - b, 0),
// whose modulus is |a - b|; the scale is the running maximum of |a| and |b|.
double float_relative_difference(double a, double b) {
  const double d = std::fabs(a - b);
  if (d == 0.0) return 0.0;
  const double magnitude_a = std::fabs(a);
  const double magnitude_b = std::fabs(b);
  const double scale = magnitude_a < magnitude_b ? magnitude_b : magnitude_a;
  if (!(kSmallestScale < scale)) return kInfinity;
  return d / scale;
}

}  // namespace

PyResult relative_difference(PyValue a, PyValue b) {
  // Nearly every output of every body is a float.
  if (a.is(Tag::Float) && b.is(Tag::Float))
    return PyValue::from_float(float_relative_difference(a.float_value(), b.float_value()));
  if (is_sequence(a) || is_sequence(b)) {
    if (!is_sequence(a) || !is_sequence(b)) return PyValue::from_float(kInfinity);
    QV_TRY(std::vector<PyValue> first, qv::iter_values(a));
    QV_TRY(std::vector<PyValue> second, qv::iter_values(b));
    if (first.size() != second.size()) return PyValue::from_float(kInfinity);
    std::vector<PyValue> differences;
    differences.reserve(first.size() + 1);
    for (std::size_t i = 0; i < first.size(); ++i) {
      QV_TRY(PyValue r, relative_difference(first[i], second[i]));
      differences.push_back(std::move(r));
    }
    differences.push_back(PyValue::from_float(0.0));
    const std::array<PyValue, 1> all{qv::new_list(std::move(differences))};
    return qv::min_max(all, true);
  }
  if (a.is(Tag::Str) || b.is(Tag::Str) || a.is(Tag::Bool) || b.is(Tag::Bool))
    return PyValue::from_float(qv::values_equal(a, b) ? 0.0 : kInfinity);
  // A value with no complex reading (None, a dict, a number beyond the float
  // range) cannot be compared: the check fails rather than passes.
  const auto za = qv::as_complex(a);
  if (!za) return PyValue::from_float(kInfinity);
  const auto zb = qv::as_complex(b);
  if (!zb) return PyValue::from_float(kInfinity);
  const PyValue ca = PyValue::from_complex(za->first, za->second);
  const PyValue cb = PyValue::from_complex(zb->first, zb->second);
  QV_TRY(PyValue difference, qv::py_sub(ca, cb));
  QV_TRY(PyValue d, qv::py_abs(difference));
  if (qv::values_equal(d, PyValue::from_int(0))) return PyValue::from_float(0.0);
  QV_TRY(PyValue magnitude_a, qv::py_abs(ca));
  QV_TRY(PyValue magnitude_b, qv::py_abs(cb));
  QV_TRY(PyValue scale, running_max(std::move(magnitude_a), std::move(magnitude_b)));
  QV_TRY(bool divisible, qv::py_lt(PyValue::from_float(kSmallestScale), scale));
  if (!divisible) return PyValue::from_float(kInfinity);
  return qv::py_truediv(d, scale);
}

// ---------------------------------------------------------------------------
// 3. The check step

PyValue inputs_dict(const ProcedureEntry& entry, const qv::CoercedInputs& inputs) {
  std::vector<qv::ValuePair> pairs;
  pairs.reserve(entry.input_count);
  for (const ProcedureInput& input : entry.inputs()) {
    auto found = inputs.find(input.symbol);
    if (found != inputs.end()) pairs.emplace_back(symbol_str(input.symbol), qv::value_from_coerced(found->second));
  }
  return qv::new_dict(std::move(pairs));
}

namespace {

// The second run's arguments, read from the inputs dict as the dispatcher
// fetched them from the map.
qv::Result<Arguments> second_run_arguments(const ProcedureEntry& entry, const PyValue& inputs) {
  Arguments args;
  if (entry.style == ArgumentStyle::KeywordDict) {
    args.push_back(inputs);
    return args;
  }
  for (const ProcedureInput& input : entry.inputs()) {
    PyValue symbol = symbol_str(input.symbol);
    if (input.required()) {
      QV_TRY(PyValue value, qv::get_item(inputs, symbol));
      args.push_back(std::move(value));
      continue;
    }
    QV_TRY(PyValue fallback, default_value(input));
    const std::array<PyValue, 2> get_args{std::move(symbol), std::move(fallback)};
    QV_TRY(PyValue value, qv::call_method(inputs, "get", get_args));
    args.push_back(std::move(value));
  }
  return args;
}

// The second run's dict, or its failure: Unsupported (the work limit ran
// out) is the check's error, any other failure means "not reproduced".
qv::Result<std::optional<PyValue>> second_run(const ProcedureEntry& entry, std::span<PyValue> args) {
  PyResult second = entry.body.call(args);
  if (second.ok()) return std::optional<PyValue>(std::move(second).value());
  if (second.error().kind() == ErrorKind::Unsupported) return std::move(second).error();
  return std::optional<PyValue>();
}

bool is_plain_real(const PyValue& v) { return v.is(Tag::Int) || v.is(Tag::BigInt) || v.is(Tag::Float); }

// |v| < kNearZero by the runtime.
qv::Result<bool> near_zero(const PyValue& v) {
  QV_TRY(PyValue magnitude, qv::py_abs(v));
  return qv::py_lt(magnitude, PyValue::from_float(kNearZero));
}

// output_difference of two floats x (first run) and y, in doubles: the
// float road of the general one.
double float_output_difference(double x, double y) {
  const double r = float_relative_difference(x, y);
  return 0.0 < r && std::fabs(y) < kNearZero && std::fabs(x) < kNearZero ? 0.0 : r;
}

// How far the second run's output fresh strays from the first run's value
// before: its relative_difference, 0.0 when both are plain reals near zero.
PyResult output_difference(const PyValue& before, const PyValue& fresh) {
  if (before.is(Tag::Float) && fresh.is(Tag::Float))
    return PyValue::from_float(float_output_difference(before.float_value(), fresh.float_value()));
  QV_TRY(PyValue r, relative_difference(before, fresh));
  QV_TRY(bool differs, qv::py_lt(PyValue::from_float(0.0), r));
  bool both_zero = differs && is_plain_real(fresh);
  if (both_zero) {
    QV_TRY(both_zero, near_zero(fresh));
  }
  if (both_zero) {
    QV_TRY(both_zero, near_zero(before));
  }
  if (both_zero) r = PyValue::from_float(0.0);
  return r;
}

// The first run's value of output key, or null when it has none (`key in
// first` and `first[key]` in one walk). The outputs come in the same order
// on both runs, so the pair at the same place is tried first: its key is
// the same str, often the very same body.
const PyValue* first_run_value(const qv::DictCell& first, std::size_t place, const PyValue& key) {
  if (place < first.items.size()) {
    const auto& [stored, value] = first.items[place];
    if (stored.is(Tag::Str) && key.is(Tag::Str) && (stored.same_body(key) || stored.str() == key.str())) return &value;
  }
  for (const auto& [stored, value] : first.items)
    if (qv::values_equal(stored, key)) return &value;
  return nullptr;
}

// The largest difference of the second run's outputs from the first's, the
// first being a dict (as the wrapper has made sure).
PyResult worst_difference_of_dicts(const PyValue& first, const PyValue& second) {
  // Both dicts are only read while their outputs are compared.
  qv::DictCell& fresh_cell = second.dict_cell();
  qv::ReadBorrow fresh_borrow(fresh_cell.borrow);
  qv::DictCell& first_cell = first.dict_cell();
  qv::ReadBorrow first_borrow(first_cell.borrow);
  PyValue worst = PyValue::from_float(0.0);
  for (std::size_t place = 0; place < fresh_cell.items.size(); ++place) {
    const auto& [key, fresh] = fresh_cell.items[place];
    const PyValue* before = first_run_value(first_cell, place, key);
    if (!before) return PyValue::from_float(kInfinity);
    if (before->is(Tag::Float) && fresh.is(Tag::Float) && worst.is(Tag::Float)) {
      // output_difference and running_max of two floats, in doubles.
      const double r = float_output_difference(before->float_value(), fresh.float_value());
      if (worst.float_value() < r) worst = PyValue::from_float(r);
      continue;
    }
    QV_TRY(PyValue r, output_difference(*before, fresh));
    QV_TRY(worst, running_max(std::move(worst), std::move(r)));
  }
  return worst;
}

// The largest difference of the second run's outputs from the first's.
PyResult worst_difference(const PyValue& first, std::optional<PyValue> second) {
  if (!second) return PyValue::from_float(kInfinity);
  if (second->is(Tag::Dict) && first.is(Tag::Dict)) return worst_difference_of_dicts(first, *second);
  PyValue worst = PyValue::from_float(0.0);
  QV_TRY(PyValue items, qv::call_method(*second, "items", {}));
  QV_TRY(qv::ValueIter walk, qv::iter_begin(items));
  while (qv::OptValue item = walk.next()) {
    QV_TRY(PyValue key, qv::get_item(*item, PyValue::from_int(0)));
    QV_TRY(PyValue fresh, qv::get_item(*item, PyValue::from_int(1)));
    QV_TRY(PyValue known, qv::py_contains(first, key));
    if (!qv::py_truth(known)) return PyValue::from_float(kInfinity);
    QV_TRY(PyValue before, qv::get_item(first, key));
    QV_TRY(PyValue r, output_difference(before, fresh));
    QV_TRY(worst, running_max(std::move(worst), std::move(r)));
  }
  return worst;
}

}  // namespace

PyResult check_procedure(const ProcedureEntry& entry, const PyValue& inputs, const PyValue& first) {
  if (!entry.body) throw qv::ProgrammingFault("a procedure without a body was checked");
  qv::Result<Arguments> args = second_run_arguments(entry, inputs);
  if (!args.ok()) {
    // A failure to read the arguments counts as the second run's own.
    if (args.error().kind() == ErrorKind::Unsupported) return std::move(args).error();
    return PyValue::from_float(kInfinity);
  }
  QV_TRY(std::optional<PyValue> second, second_run(entry, args.value()));
  return worst_difference(first, std::move(second));
}

// ---------------------------------------------------------------------------
// 4. The wrapper

namespace {

// Whether a body can change nothing in the value: the argument can be
// handed to both runs.
bool shared_safely(const PyValue& v) {
  switch (v.tag()) {
    case Tag::None:
    case Tag::Bool:
    case Tag::Int:
    case Tag::BigInt:
    case Tag::Float:
    case Tag::Complex:
    case Tag::Fraction:
    case Tag::Str: return true;
    default: return false;
  }
}

// Makes the kept arguments that are to be made afresh, from the input map
// as the dispatcher reads it (argument_of). False when one cannot be made
// (a default builder fails).
bool remake_kept_arguments(const ProcedureEntry& entry, const qv::CoercedInputs& inputs, SecondRunArguments& kept) {
  for (std::size_t k = 0; k < kept.args.size(); ++k) {
    if ((kept.remade >> k & 1u) == 0) continue;
    const ProcedureInput& input = entry.inputs()[k];
    auto found = inputs.find(input.symbol);
    std::optional<PyValue> arg = argument_of(input, found != inputs.end() ? &found->second : nullptr);
    if (!arg) return false;
    kept.args[k] = std::move(*arg);
  }
  return true;
}

// The check step of the wrapper. A body that takes one argument per input
// never sees the inputs dict: its second run gets the values the dict would
// hold under the same symbols, or the same defaults, read from the input
// map as the dispatcher reads them (kept from the first run's). A required
// input the map lacks fails as its subscript would: not reproduced.
PyResult check_first_run(const ProcedureEntry& entry, const qv::CoercedInputs& inputs, const PyValue& first,
                         SecondRunArguments& kept) {
  if (entry.style == ArgumentStyle::KeywordDict) return check_procedure(entry, inputs_dict(entry, inputs), first);
  if (!entry.body) throw qv::ProgrammingFault("a procedure without a body was checked");
  if (!remake_kept_arguments(entry, inputs, kept)) return PyValue::from_float(kInfinity);
  QV_TRY(std::optional<PyValue> second, second_run(entry, kept.args));
  return worst_difference(first, std::move(second));
}

}  // namespace

void checked_procedure(qv::NativeResult& result, const ProcedureEntry& entry, PyResult first,
                       const qv::CoercedInputs& inputs, SecondRunArguments& kept) {
  if (!first.ok()) {
    PyError error = std::move(first).error();
    if (error.kind() == ErrorKind::Value) {
      result = qv::NativeInvalid{error.message()};
      return;
    }
    if (debug_traces_enabled()) trace_line("internal error: " + error.debug_text());
    result = qv::NativeDeclined{};
    return;
  }
  PyValue outputs = std::move(first).value();
  if (!outputs.is(Tag::Dict)) {
    result = qv::NativeDeclined{};
    return;
  }

  // The answer's outputs are fixed before the check runs, so nothing the
  // second run does can change them.
  qv::NativeComputed computed;
  {
    qv::DictCell& cell = outputs.dict_cell();
    qv::ReadBorrow borrow(cell.borrow);
    computed.outputs.reserve(cell.items.size());
    for (const auto& [key, value] : cell.items)
      computed.outputs.push_back(qv::OutputValue{qv::py_str(key), qv::value_to_json(value), {}});
  }

  PyResult check = check_first_run(entry, inputs, outputs, kept);
  qv::Result<double> residual = check.ok() ? qv::to_float(check.value()) : qv::Result<double>(check.error());
  if (residual.ok()) {
    computed.residual = residual.value();
  } else {
    if (debug_traces_enabled()) trace_line("check error: " + residual.error().debug_text());
    computed.residual = std::numeric_limits<double>::quiet_NaN();
  }
  // The environment is asked only when there is something to trace.
  if (!(computed.residual <= qv::kResidualLimit) && debug_traces_enabled())
    trace_line("check failed: residual " + residual_text(computed.residual));
  result = std::move(computed);
}

SecondRunArguments keep_for_second_run(const ProcedureEntry& entry, const Arguments& first) {
  SecondRunArguments kept;
  // A keyword dict's second run reads a dict made afresh from the map.
  if (entry.style == ArgumentStyle::KeywordDict) return kept;
  const std::span<const ProcedureInput> declared = entry.inputs();
  for (std::size_t k = 0; k < first.size(); ++k) {
    if (k < declared.size() && declared[k].kind != DefaultKind::Built && shared_safely(first[k])) {
      kept.args.push_back(first[k]);
    } else {
      kept.args.push_back(PyValue::none());
      kept.remade |= 1u << k;
    }
  }
  return kept;
}

}  // namespace energy
