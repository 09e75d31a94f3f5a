// The native dispatcher and the check wrapper: how the engine's native hook
// reaches the procedure bodies of this model.
//
// Sections:
//   1. Procedure table: the shape of a row (the rows are procedures/table.cpp)
//   2. The native hook (dispatch.cpp)
//   3. The check wrapper and the residual (check.cpp)
//
// Every procedure is one row of the table: its key, its inputs in the order
// of the model data with their defaults, and its body. A body is a plain
// function of its inputs as PyValues, in that order, returning a PyResult
// that holds the output dict; registering one is one edit of its row:
//
//   {"energy_short_line", {req("Vr"), ...}, body_of<short_line>()},
//
// A row without a body declines every request of its key. Nothing here keeps
// state between calls; the hook may run on several threads at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/small_vector.h"
#include "model/coerce.h"
#include "model/engine.h"
#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Procedure table

// A default that is computed rather than written out (a fresh value per call).
using DefaultBuilder = qv::PyResult (*)();

// What an absent input becomes.
enum class DefaultKind : std::uint8_t {
  Required,  // no default: the request is declined
  None,      // the runtime's None
  Float,
  Int,
  Str,
  Built,    // the value of a DefaultBuilder
  Omitted,  // left out of a keyword dict (keyword-dict procedures only)
};

struct ProcedureInput {
  std::string_view symbol;
  DefaultKind kind = DefaultKind::Required;
  double float_default = 0.0;
  std::int64_t int_default = 0;
  std::string_view str_default;
  DefaultBuilder build = nullptr;

  bool required() const { return kind == DefaultKind::Required; }
};

// The rows' spellings of an input: required, or optional with its default.
constexpr ProcedureInput input_with(std::string_view symbol, DefaultKind kind) {
  ProcedureInput input;
  input.symbol = symbol;
  input.kind = kind;
  return input;
}
constexpr ProcedureInput req(std::string_view symbol) { return input_with(symbol, DefaultKind::Required); }
constexpr ProcedureInput opt_none(std::string_view symbol) { return input_with(symbol, DefaultKind::None); }
constexpr ProcedureInput opt_omitted(std::string_view symbol) { return input_with(symbol, DefaultKind::Omitted); }
constexpr ProcedureInput opt_float(std::string_view symbol, double x) {
  ProcedureInput input = input_with(symbol, DefaultKind::Float);
  input.float_default = x;
  return input;
}
constexpr ProcedureInput opt_int(std::string_view symbol, std::int64_t n) {
  ProcedureInput input = input_with(symbol, DefaultKind::Int);
  input.int_default = n;
  return input;
}
constexpr ProcedureInput opt_str(std::string_view symbol, std::string_view text) {
  ProcedureInput input = input_with(symbol, DefaultKind::Str);
  input.str_default = text;
  return input;
}
constexpr ProcedureInput opt_built(std::string_view symbol, DefaultBuilder build) {
  ProcedureInput input = input_with(symbol, DefaultKind::Built);
  input.build = build;
  return input;
}

// The value an absent optional input takes (a fresh value per call). Fails
// only when a builder fails.
qv::PyResult default_value(const ProcedureInput& input);

// The longest input list of any procedure.
inline constexpr std::size_t kMaxProcedureInputs = 11;

// A body's arguments, in the row's input order: they live inside the value
// (no allocation), however many inputs a row declares.
using Arguments = qv::SmallVector<qv::PyValue, kMaxProcedureInputs>;

// A body behind a uniform call: the arguments in the row's input order,
// taken over (moved from) by the body.
using BodyCall = qv::PyResult (*)(std::span<qv::PyValue> args);

struct ProcedureBody {
  BodyCall call = nullptr;  // null: not written yet, the key is declined
  std::size_t arity = 0;
  explicit operator bool() const { return call != nullptr; }
};

namespace table_detail {
template <class F>
struct BodyArity;
template <class... Args>
struct BodyArity<qv::PyResult (*)(Args...)> {
  static_assert((std::is_same_v<Args, qv::PyValue> && ...), "a body takes its arguments as PyValues by value");
  static constexpr std::size_t value = sizeof...(Args);
};

template <auto Fn, std::size_t... I>
qv::PyResult call_spread(std::span<qv::PyValue> args, std::index_sequence<I...>) {
  return Fn(std::move(args[I])...);
}

template <auto Fn>
qv::PyResult call_positional(std::span<qv::PyValue> args) {
  constexpr std::size_t arity = BodyArity<decltype(Fn)>::value;
  if (args.size() != arity)
    throw qv::ProgrammingFault("a procedure body was called with the wrong number of arguments");
  return call_spread<Fn>(args, std::make_index_sequence<arity>{});
}
}  // namespace table_detail

// The table's handle of a body `qv::PyResult f(qv::PyValue, ...)`.
template <auto Fn>
constexpr ProcedureBody body_of() {
  return {&table_detail::call_positional<Fn>, table_detail::BodyArity<decltype(Fn)>::value};
}

// How the body receives its inputs: one argument per input, or one dict of
// the inputs that were given (keyed by symbol, in input order).
enum class ArgumentStyle : std::uint8_t { Positional, KeywordDict };

struct ProcedureEntry {
  constexpr ProcedureEntry(std::string_view key_, std::initializer_list<ProcedureInput> inputs_,
                           ProcedureBody body_ = {}, ArgumentStyle style_ = ArgumentStyle::Positional)
      : key(key_), body(body_), style(style_) {
    if (inputs_.size() > kMaxProcedureInputs)
      throw qv::ProgrammingFault("a procedure with more inputs than kMaxProcedureInputs");
    for (const ProcedureInput& input : inputs_) input_storage[input_count++] = input;
  }

  std::span<const ProcedureInput> inputs() const { return {input_storage.data(), input_count}; }

  std::string_view key;
  std::array<ProcedureInput, kMaxProcedureInputs> input_storage{};
  std::size_t input_count = 0;
  ProcedureBody body;
  ArgumentStyle style = ArgumentStyle::Positional;
};

// All procedure rows, sorted by key (byte order). The rows name the model's
// bodies, so they live above the framework, in procedures/table.cpp; the
// framework only reads them through this function.
std::span<const ProcedureEntry> procedure_table();

// The row whose key equals key byte for byte, or null.
const ProcedureEntry* find_procedure(std::string_view key);

// The first run's arguments of a row: each input looked up in the map and
// converted with value_from_coerced, an absent optional one replaced by its
// default; for a keyword-dict row a single dict of the given inputs. None
// when a required input is absent or a default builder fails.
std::optional<Arguments> procedure_arguments(const ProcedureEntry& entry, const qv::CoercedInputs& inputs);
// The argument of one positional input: its given value (when given is not
// null) converted with value_from_coerced, else its default; none when it
// is required or its default builder fails.
std::optional<qv::PyValue> argument_of(const ProcedureInput& input, const qv::CoercedValue* given);

// ---------------------------------------------------------------------------
// 2. The native hook

// Runs one row: builds its arguments, calls the body once and hands the
// result to the check wrapper. Declined when the row has no body or an
// argument cannot be built.
void dispatch_procedure(qv::NativeResult& result, const ProcedureEntry& entry, const qv::CoercedInputs& inputs);

// The hook the native model installs: the row of key, dispatched; Declined
// for a key that is not in the table (matching is exact and case-sensitive).
// A programming fault or any other exception inside a body also ends as
// Declined, so the hook never throws.
void call_native(qv::NativeResult& result, std::string_view key, const qv::CoercedInputs& inputs);

// ---------------------------------------------------------------------------
// 3. The check wrapper and the residual

// The second run's arguments, kept from the first run's before the body
// takes those over, so that a request converts its inputs once: a value no
// body can change (None, a bool, a number, a str) is shared; a container (a
// list input, a keyword dict) and a built default are made afresh from the
// input map when the check runs, as the first run's were.
struct SecondRunArguments {
  Arguments args;
  std::uint32_t remade = 0;  // bit k: argument k is made afresh
};
static_assert(kMaxProcedureInputs <= 32, "one bit per argument");
SecondRunArguments keep_for_second_run(const ProcedureEntry& entry, const Arguments& first);

// Turns the body's first result into the NativeResult: a Value error is
// Invalid with its message; any other error, or a value that is no dict, is
// Declined; a dict is Computed with its entries as outputs and the residual
// of a second run of the body (check_procedure) on the arguments kept by
// keep_for_second_run, which it takes over. With QV_DEBUG in the
// environment, failures are traced on standard error; the traces change
// nothing.
void checked_procedure(qv::NativeResult& result, const ProcedureEntry& entry, qv::PyResult first,
                       const qv::CoercedInputs& inputs, SecondRunArguments& second);

// The inputs as the second run reads them: a dict keyed by symbol of the
// entry's declared inputs that the map holds, in the entry's order, so that
// a body taking its inputs as one dict sees them in the order of its first
// run (never in the map's hash order).
qv::PyValue inputs_dict(const ProcedureEntry& entry, const qv::CoercedInputs& inputs);

// The self-check: runs the body again on arguments read from the inputs dict
// (required ones by subscript, optional ones with get and their default) and
// returns the largest relative_difference between its outputs and the first
// run's. Infinity when the second run fails or produces an output the first
// did not; an Unsupported error of the second run (the work limit) and any
// error of the comparison are the check's error.
qv::PyResult check_procedure(const ProcedureEntry& entry, const qv::PyValue& inputs, const qv::PyValue& first);

// How far b strays from a, as a float: 0.0 for equal values; sequences
// element by element (infinity unless both are lists or tuples of one
// length); texts and bools 0.0 when equal else infinity; numbers as complex,
// |a - b| / max(|a|, |b|), infinity when that scale is at most 1e-300 or a
// side is no number.
qv::PyResult relative_difference(qv::PyValue a, qv::PyValue b);

// Whether QV_DEBUG is in the environment (any value, also empty), looked up
// afresh on every call.
bool debug_traces_enabled();

// A residual as the trace writes it: plain decimal notation with the fewest
// digits that read back to it, never an exponent; "NaN", "inf", "-inf".
std::string residual_text(double residual);

}  // namespace energy
