// The native dispatcher: finds a request's row in the procedure table, builds
// its arguments and runs its body, then hands the result to the check wrapper.
//
// Sections:
//   1. Defaults and the table's rows
//   2. Arguments and dispatch
//
// The rows themselves are the model's procedures (procedures/table.cpp); the
// dispatcher knows only their shape and never reads the model data.
#include "framework/dispatch.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>
#include <exception>
#include <string>
#include <unordered_map>

#include "framework/procedure_support.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

// ---------------------------------------------------------------------------
// 1. Defaults and the table's rows

PyResult default_value(const ProcedureInput& input) {
  switch (input.kind) {
    case DefaultKind::None:
    case DefaultKind::Omitted:
      return PyValue::none();
    case DefaultKind::Float:
      return PyValue::from_float(input.float_default);
    case DefaultKind::Int:
      return PyValue::from_int(input.int_default);
    case DefaultKind::Str:
      // A str never changes: the thread's one body of the text serves every
      // request.
      return symbol_str(input.str_default);
    case DefaultKind::Built:
      return input.build();
    case DefaultKind::Required:
      break;
  }
  throw qv::ProgrammingFault("a required input has no default");
}

const ProcedureEntry* find_procedure(std::string_view key) {
  // Every request looks its row up: by a hash of the key, in a map of the
  // rows made once (the first row of a key is the one kept), instead of a
  // search that compares the key with several others.
  static const std::unordered_map<std::string_view, const ProcedureEntry*> rows = [] {
    std::unordered_map<std::string_view, const ProcedureEntry*> made;
    for (const ProcedureEntry& entry : procedure_table()) made.emplace(entry.key, &entry);
    return made;
  }();
  const auto it = rows.find(key);
  return it == rows.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// 2. Arguments and dispatch

std::optional<PyValue> argument_of(const ProcedureInput& input, const qv::CoercedValue* given) {
  if (given) return qv::value_from_coerced(*given);
  if (input.required()) return std::nullopt;
  PyResult fallback = default_value(input);
  if (!fallback.ok()) return std::nullopt;
  return std::move(fallback).value();
}

std::optional<Arguments> procedure_arguments(const ProcedureEntry& entry, const qv::CoercedInputs& inputs) {
  Arguments args;
  if (entry.style == ArgumentStyle::KeywordDict) {
    std::vector<qv::ValuePair> pairs;
    for (const ProcedureInput& input : entry.inputs()) {
      auto found = inputs.find(input.symbol);
      if (found != inputs.end()) {
        pairs.emplace_back(symbol_str(input.symbol), qv::value_from_coerced(found->second));
      } else if (input.required()) {
        return std::nullopt;
      }
    }
    args.push_back(qv::new_dict(std::move(pairs)));
    return args;
  }
  // The inputs come in their declared order, nearly always: each is looked
  // for first where the one before it ended.
  std::size_t place = 0;
  for (const ProcedureInput& input : entry.inputs()) {
    auto found = inputs.find_from(input.symbol, place);
    const qv::CoercedValue* given = nullptr;
    if (found != inputs.end()) {
      place = static_cast<std::size_t>(found - inputs.begin()) + 1;
      given = &found->second;
    }
    std::optional<PyValue> arg = argument_of(input, given);
    if (!arg) return std::nullopt;
    args.push_back(std::move(*arg));
  }
  return args;
}

// Outputs beyond the range of numbers: a body's result that left the range
// of doubles is the user's input beyond what can be computed, never a
// defect of the engine and never a solved answer.
namespace {

constexpr std::string_view kBeyondLargest =
    "comes out larger than the largest number this program can represent (about 1e308)";
constexpr std::string_view kBelowSmallest =
    "comes out smaller than the smallest number this program can represent (about 1e-308): it is effectively zero";

using qv::ErrorKind;
using qv::Tag;

enum class OutOfRange { None, NotFinite, Underflowed };

bool is_sequence(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Tuple); }

// How an output value leaves the range of doubles: a float or a complex
// part that is not finite, or (when the run underflowed) a float or a
// complex whose magnitude is zero or subnormal; lists and tuples by their
// first such element.
OutOfRange out_of_range(const PyValue& v, bool underflowed) {
  auto tiny = [](double x) { return x == 0.0 || std::fpclassify(x) == FP_SUBNORMAL; };
  if (v.is(Tag::Float)) {
    if (!std::isfinite(v.float_value())) return OutOfRange::NotFinite;
    return underflowed && tiny(v.float_value()) ? OutOfRange::Underflowed : OutOfRange::None;
  }
  if (v.is(Tag::Complex)) {
    if (!std::isfinite(v.real()) || !std::isfinite(v.imag())) return OutOfRange::NotFinite;
    return underflowed && tiny(v.real()) && tiny(v.imag()) ? OutOfRange::Underflowed : OutOfRange::None;
  }
  if (!is_sequence(v)) return OutOfRange::None;
  std::vector<PyValue> items;
  {
    const auto& cells = v.is(Tag::List) ? v.list_cell().items : v.tuple_cell().items;
    std::optional<qv::ReadBorrow> borrow;
    if (v.is(Tag::List)) borrow.emplace(v.list_cell().borrow);
    items = cells;
  }
  for (const PyValue& item : items)
    if (OutOfRange r = out_of_range(item, underflowed); r != OutOfRange::None) return r;
  return OutOfRange::None;
}

// Whether every number among the inputs is non-zero: a zero output from a
// zero input is an answer, not an underflow.
bool numeric_inputs_nonzero(const qv::CoercedInputs& inputs) {
  for (const auto& [symbol, input] : inputs) {
    if (const auto* x = std::get_if<double>(&input.value); x && *x == 0.0) return false;
    if (const auto* n = std::get_if<std::int64_t>(&input.value); n && *n == 0) return false;
  }
  return true;
}

std::optional<std::string> out_of_range_message_of(const PyValue& outputs, bool underflowed,
                                                const qv::CoercedInputs& inputs) {
  if (!outputs.is(Tag::Dict)) return std::nullopt;
  underflowed = underflowed && numeric_inputs_nonzero(inputs);
  // Only read: out_of_range calls nothing that could change the dict.
  qv::DictCell& cell = outputs.dict_cell();
  qv::ReadBorrow borrow(cell.borrow);
  for (const auto& [key, value] : cell.items) {
    OutOfRange r = out_of_range(value, underflowed);
    if (r == OutOfRange::None) continue;
    return "with these inputs, " + qv::py_str(key) + " " +
           std::string(r == OutOfRange::NotFinite ? kBeyondLargest : kBelowSmallest);
  }
  return std::nullopt;
}

// A body's failure that comes from a quantity beyond the range: an Overflow
// error; any failure but a refusal of the inputs (Value) after a float
// overflowed (an infinity met later as a zero divisor or as the argument of
// a kernel that refuses it); a zero divisor after an underflow.
std::optional<std::string> out_of_range_error_message(const PyError& error, bool underflowed, bool overflowed) {
  if (error.kind() == ErrorKind::Overflow || (overflowed && error.kind() != ErrorKind::Value))
    return "with these inputs, a quantity of the computation " + std::string(kBeyondLargest);
  if (error.kind() == ErrorKind::ZeroDivision && underflowed)
    return "with these inputs, a quantity of the computation " + std::string(kBelowSmallest);
  return std::nullopt;
}

}  // namespace

void dispatch_procedure(qv::NativeResult& result, const ProcedureEntry& entry, const qv::CoercedInputs& inputs) {
  if (!entry.body) {
    result = qv::NativeDeclined{};
    return;
  }
  std::optional<Arguments> args = procedure_arguments(entry, inputs);
  if (!args) {
    result = qv::NativeDeclined{};
    return;
  }
  // The check's second run gets the same arguments, kept before the body
  // takes these over: the inputs are converted once per request.
  SecondRunArguments second = keep_for_second_run(entry, *args);
  // The underflow flag tells a zero that underflow made from a true zero;
  // the overflow flag an infinity made from finite inputs. They stay clear
  // between solves unless something underflowed or overflowed, and reading
  // them costs far less than clearing them.
  if (std::fetestexcept(FE_UNDERFLOW | FE_OVERFLOW) != 0) std::feclearexcept(FE_UNDERFLOW | FE_OVERFLOW);
  PyResult first = entry.body.call(*args);
  args.reset();
  const bool underflowed = std::fetestexcept(FE_UNDERFLOW) != 0;
  const bool overflowed = std::fetestexcept(FE_OVERFLOW) != 0;
  std::optional<std::string> out_of_range =
      first.ok() ? out_of_range_message_of(first.value(), underflowed, inputs)
                 : out_of_range_error_message(first.error(), underflowed, overflowed);
  if (out_of_range) {
    result = qv::NativeInvalid{std::move(*out_of_range)};
    return;
  }
  checked_procedure(result, entry, std::move(first), inputs, second);
}

void call_native(qv::NativeResult& result, std::string_view key, const qv::CoercedInputs& inputs) {
  const ProcedureEntry* entry = find_procedure(key);
  if (!entry) {
    result = qv::NativeDeclined{};
    return;
  }
  // The hook is the boundary of a computation on the caller's thread: a
  // defect inside a body refuses this request and nothing more.
  try {
    dispatch_procedure(result, *entry, inputs);
  } catch (const std::exception&) {
    result = qv::NativeDeclined{};
  }
}

}  // namespace energy
