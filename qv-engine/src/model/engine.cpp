// The solve driver.
//
// Sections:
//   1. Plain numbers
//   2. Reading the given inputs
//   3. Missing inputs, integer kinds and conditions
//   4. Computing: the native hook, or the model data's own expressions
//   5. solve
#include "model/engine.h"

#include "base/text.h"
#include "model/relation.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "runtime/num.h"  // is_decimal_text, parse_float_text
#include "base/utf8.h"

namespace qv {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An imaginary part this small against the real part (or against 1) is
// rounding noise of a real computation.
constexpr double kImaginaryTolerance = 1e-12;
// A "!=" condition holds only beyond this distance from zero.
constexpr double kNotEqualTolerance = 1e-12;
// A decimal text without an exponent needs at least this many characters to
// reach past the largest double (about 1.8e308, 309 integer digits).
constexpr std::size_t kShortestOverflowingText = 309;
// Below 1e-307 an output of the model data's expressions is reported as an
// underflow rather than shown as zero.
constexpr double kUnderflowExponent = -307.0;

// ---------------------------------------------------------------------------
// 1. Plain numbers

// An optional sign, then an unsigned decimal ("5." and ".5" pass) or one of
// the words inf, infinity and nan in any letter case.
bool is_decimal_float_text(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return equals_ignoring_ascii_case(text, "inf") || equals_ignoring_ascii_case(text, "infinity") ||
         equals_ignoring_ascii_case(text, "nan") || is_decimal_text(text);
}

std::optional<double> read_decimal_float(std::string_view text) {
  if (!is_decimal_float_text(text)) return std::nullopt;
  return parse_float_text(text);
}

std::optional<double> read_plain_number_text(std::string_view text) {
  std::string rest;
  rest.reserve(text.size());
  bool has_letter = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t start = i;
    char32_t c = utf8::decode(text, i);
    if (is_white_space(c)) continue;
    if (c != U'e' && c != U'E' && u_isUAlphabetic(static_cast<UChar32>(c))) has_letter = true;
    rest.append(text.substr(start, i - start));
  }
  if (std::size_t slash = rest.find('/'); slash != std::string::npos) {
    auto numerator = read_decimal_float(std::string_view(rest).substr(0, slash));
    auto denominator = read_decimal_float(std::string_view(rest).substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0.0) return std::nullopt;
    return *numerator / *denominator;
  }
  if (rest.empty() || has_letter) return std::nullopt;
  return read_decimal_float(rest);
}

}  // namespace

std::optional<double> read_plain_number(const InputValue& input) {
  if (const auto* x = std::get_if<double>(&input)) return *x;
  if (const auto* n = std::get_if<std::int64_t>(&input)) return static_cast<double>(*n);
  if (const auto* text = std::get_if<std::string>(&input)) return read_plain_number_text(*text);
  const JsonValue& json = std::get<JsonValue>(input);
  if (json.is_bool()) return *json.as_bool() ? 1.0 : 0.0;
  return std::nullopt;
}

namespace {

// ---------------------------------------------------------------------------
// 2. Reading the given inputs

// The working state of one procedure request.
struct Reading {
  // The quantities read, each name once, in the order first given: the si
  // list, and the variables of conditions and output expressions.
  std::vector<SiValue> si;
  // Every input read, by declared symbol; those coerced to a text are the
  // answer's text inputs.
  CoercedInputs coerced;
};

// The quantities read, as the variables of an expression.
SymbolValues symbol_values_of(const std::vector<SiValue>& si) {
  SymbolValues values;
  for (const SiValue& entry : si) values.emplace(entry.name, entry.value);
  return values;
}

const SiValue* find_si(const std::vector<SiValue>& si, std::string_view name) {
  for (const SiValue& entry : si)
    if (entry.name == name) return &entry;
  return nullptr;
}

const InputDecl* find_input(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const InputDecl& decl : procedure.inputs)
    if (same_text(decl.symbol, symbol)) return &decl;
  return nullptr;
}

Answer not_an_input_answer(const ProcedureRecord& procedure, std::string_view name) {
  std::string takes;
  for (std::size_t i = 0; i < procedure.inputs.size(); ++i) {
    if (i) takes += ", ";
    takes += procedure.inputs[i].symbol + " (" + procedure.inputs[i].meaning + ")";
  }
  return make_outcome_answer(
      kInvalidInput, "'" + echoed_text(name) + "' is not an input of " + procedure.key + ". It takes: " + takes + ".");
}

// A step of the request that either goes on or ends it with its answer.
template <class T>
using Refusable = Result<T, Answer>;
using Refusal = StatusOf<Answer>;

// The SI value of a quantity input, or the answer that refuses it. A value
// that is not finite (a JSON number beyond the double range, "1e400 V",
// "nan") is refused here, with the input's name, so that no body, output
// or echoed input ever holds one.
// The SI value of a quantity input as written, finite or not.
Refusable<double> read_si_value(const ModelData& model, const InputDecl& decl, const std::string& name,
                                const InputValue& input);

Refusable<double> read_quantity(const ModelData& model, const InputDecl& decl, const std::string& name,
                                const InputValue& input) {
  QV_TRY(double si, read_si_value(model, decl, name, input));
  if (!std::isfinite(si))
    return make_outcome_answer(kInvalidInput, name + "=" + display_input_value(input) + " is not a finite number.");
  return si;
}

Answer too_small_answer(const std::string& name, const InputValue& input) {
  return make_outcome_answer(kInvalidInput,
                             name + "=" + display_input_value(input) + " is too small a number: it would read as zero.");
}

Refusable<double> read_si_value(const ModelData& model, const InputDecl& decl, const std::string& name,
                                const InputValue& input) {
  auto kind_it = std::string_view(decl.kind) == "number" || model.kinds.empty() ? model.kinds.end()
                                                                                 : model.kinds.find(decl.kind);
  if (kind_it == model.kinds.end()) {
    auto number = read_plain_number(input);
    if (!number)
      return make_outcome_answer(kInvalidInput, name + "=" + display_input_value(input) + " is not a number.");
    if (vanishes_to_zero(input, *number, 1.0)) return too_small_answer(name, input);
    return *number;
  }
  const QuantityKind& kind = kind_it->second;
  auto split = split_quantity_input(input, kind.unit);
  if (!split) return unit_read_error_answer(input, kind, name);
  auto unit = parse_unit(split->second);
  if (!unit.ok()) return unit_read_error_answer(input, kind, name);
  if (!same_dimension(*unit, kind))
    return make_outcome_answer(kInvalidInput, name + " is a " + replace_all(kind.name, '_', ' ') +
                                                  ": its unit must be like " + kind.unit + ", not '" +
                                                  std::string(split->second) + "'.");
  if (vanishes_to_zero(input, split->first, unit->factor)) return too_small_answer(name, input);
  return convert_to_si(split->first, *unit, kind);
}

// Reads every given input in request order; the first refusal ends the
// request with its answer. A repeated name is read once, at its first
// position, with its last value: an earlier value it overrides is never
// read, so it cannot refuse the request.
Refusal read_inputs(const ModelData& model, const ProcedureRecord& procedure, const RequestInputs& inputs,
                    Reading& reading) {
  reading.si.reserve(inputs.size());
  for (std::size_t at : effective_input_positions(inputs)) {
    const auto& [name, input] = inputs[at];
    const InputDecl* decl = find_input(procedure, name);
    if (!decl) return not_an_input_answer(procedure, name);

    const std::string_view type = decl->type;
    if (type.empty() || type == "number") {
      QV_TRY(double si, read_quantity(model, *decl, name, input));
      // Each name is read once (effective_input_positions), and names its
      // own declaration, so it is new here and in the map.
      reading.si.emplace_back(name, si);
      reading.coerced.append_new(decl->symbol, CoercedValue::from_float(si));
      continue;
    }
    if (type != "choice" && !procedure.native)
      return make_outcome_answer(kInvalidInput, name + ": a " + decl->type + " input is not supported by this build.");

    CoerceResult coerced = coerce_input(*decl, input);
    if (!coerced.ok()) {
      if (coerced.message()) return make_outcome_answer(kInvalidInput, *coerced.message() + ".");
      return make_outcome_answer(kInvalidInput,
                                 name + ": expected a " + decl->type + ", got " + display_input_value(input) + ".");
    }
    // A text result is also a text input of the answer (text_inputs_of).
    reading.coerced.append_new(decl->symbol, std::move(coerced.value()));
  }
  return Unit{};
}

// ---------------------------------------------------------------------------
// 3. Missing inputs, integer kinds and conditions

Refusal missing_inputs_answer(const ProcedureRecord& procedure, const Reading& reading) {
  std::string symbols;
  std::string meanings;
  // The inputs come in their declared order, nearly always: each is looked
  // for first where the one before it ended.
  std::size_t place = 0;
  for (const InputDecl& decl : procedure.inputs) {
    if (!decl.required) continue;
    const auto found = reading.coerced.find_from(decl.symbol, place);
    if (found != reading.coerced.end()) {
      place = static_cast<std::size_t>(found - reading.coerced.begin()) + 1;
      continue;
    }
    if (!symbols.empty()) {
      symbols += ", ";
      meanings += "; ";
    }
    symbols += decl.symbol;
    meanings += decl.meaning;
  }
  if (symbols.empty()) return Unit{};
  return make_outcome_answer(kNeedsInput, procedure.key + " needs " + symbols + " (" + meanings +
                                              "). Example: " + procedure.structured_example + ".");
}

Refusal integer_kind_answer(const ProcedureRecord& procedure, const std::vector<SiValue>& si) {
  for (const InputDecl& decl : procedure.inputs) {
    if (decl.kind != "integer") continue;
    const SiValue* given = find_si(si, decl.symbol);
    if (!given) continue;
    // NaN differs from its truncation; an infinity does not.
    if (std::trunc(given->value) != given->value)
      return input_error_answer(procedure, si, decl.symbol + " must be a whole number");
  }
  return Unit{};
}

// The real value of an expression for a condition; NaN when it cannot be
// evaluated or is not real.
double condition_value(const ExprNode& diff, const SymbolValues& values) {
  auto result = eval_complex(diff, values);
  if (!result.ok()) return kNaN;
  const Cx z = *result;
  if (std::fabs(z.im) <= kImaginaryTolerance * std::max(std::fabs(z.re), 1.0)) return z.re;
  return kNaN;
}

bool condition_holds(std::string_view op, double v) {
  if (op == ">") return v > 0;
  if (op == "<") return v < 0;
  if (op == ">=") return v >= 0;
  if (op == "<=") return v <= 0;
  if (op == "!=") return std::fabs(v) > kNotEqualTolerance;
  return false;
}

Refusal condition_answer(const ProcedureRecord& procedure, const std::vector<SiValue>& si) {
  if (procedure.conditions.empty()) return Unit{};
  const SymbolValues values = symbol_values_of(si);
  for (const ConditionDecl& condition : procedure.conditions) {
    double v = condition_value(condition.diff, values);
    if (!condition_holds(condition.op, v))
      return input_error_answer(procedure, si, "the condition " + condition.text + " does not hold for these inputs");
  }
  return Unit{};
}

// ---------------------------------------------------------------------------
// 4. Computing

// Whether a returned output holds a value that is not a finite number. A
// non-finite float reaches us as null (JSON has no infinities), alone or
// inside a list or a complex number; the check run cannot see it when both
// runs give the same infinity.
bool holds_non_finite(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      return true;
    case JsonValue::Kind::Number: {
      if (value.holds_double()) return false;  // from_f64 holds finite doubles only
      const std::string text = value.number_text();
      // An integer is exact, however large; a number without an exponent
      // and shorter than the largest double's 309 integer digits is finite
      // without reading it.
      if (text.find_first_of(".eE") == std::string::npos) return false;
      if (text.size() < kShortestOverflowingText && text.find_first_of("eE") == std::string::npos) return false;
      auto x = value.as_f64();
      return !x || !std::isfinite(*x);
    }
    case JsonValue::Kind::Array:
      return std::any_of(value.items().begin(), value.items().end(), holds_non_finite);
    case JsonValue::Kind::Object:
      return std::any_of(value.members().begin(), value.members().end(),
                         [](const JsonMember& m) { return holds_non_finite(m.value); });
    default:
      return false;
  }
}

// The inputs coerced to a text, in the order first given (each name is read
// once, under the symbol that equals it).
using TextInputList = SmallVector<std::pair<std::string_view, std::string_view>, CoercedInputs::kInlineInputs>;
TextInputList text_inputs_of(const CoercedInputs& coerced) {
  TextInputList texts;
  for (const auto& [symbol, value] : coerced)
    if (const auto* text = std::get_if<std::string>(&value.value)) texts.emplace_back(symbol, *text);
  return texts;
}

Answer build_answer(const ModelData& model, const ProcedureRecord& procedure, std::vector<OutputValue> values,
                    double residual, std::vector<SiValue> si, const Reading& reading) {
  const bool withheld =
      std::any_of(values.begin(), values.end(), [](const OutputValue& out) { return holds_non_finite(out.value); });
  const TextInputList text_inputs = text_inputs_of(reading.coerced);
  Answer answer = check_and_build_answer(procedure, std::move(values), residual, std::move(si),
                                         std::span(text_inputs.data(), text_inputs.size()), model);
  // A solved answer carries finite outputs only: withhold the result as the
  // model data's own expressions do for a value that is not finite.
  if (withheld && answer.outcome == kSolved) return internal_error_answer();
  return answer;
}

Answer call_native_hook(const NativeModel& model, const ProcedureRecord& procedure, std::vector<SiValue> si,
                        const Reading& reading) {
  if (!model.hook) return internal_error_answer();
  NativeResult result;
  model.hook(result, procedure.key, reading.coerced);
  if (const auto* invalid = std::get_if<NativeInvalid>(&result))
    return input_error_answer(procedure, si, invalid->message);
  if (std::holds_alternative<NativeDeclined>(result)) return internal_error_answer();
  auto& computed = std::get<NativeComputed>(result);
  return build_answer(model.data, procedure, collect_outputs(std::move(computed.outputs), procedure, model.data),
                      computed.residual, std::move(si), reading);
}

// The largest relative mismatch of the procedure's equations with the
// outputs bound, NaN terms ignored; 0 without equations.
double equation_residual(const ProcedureRecord& procedure, const SymbolValues& inputs,
                         const std::vector<OutputValue>& values) {
  SymbolValues bound = inputs;
  for (const OutputValue& out : values) {
    auto x = out.value.as_f64();
    bound[out.symbol] = x && std::isfinite(*x) ? *x : kNaN;
  }
  double residual = 0.0;
  for (const EquationDecl& equation : procedure.equations) {
    auto lhs = eval_complex(equation.lhs, bound);
    auto rhs = eval_complex(equation.rhs, bound);
    double term = kInf;
    if (lhs.ok() && rhs.ok()) {
      double difference = cx_abs(lhs->re - rhs->re, lhs->im - rhs->im);
      double scale = std::max(cx_abs(lhs->re, lhs->im) + cx_abs(rhs->re, rhs->im), 1.0);
      term = difference / scale;
    }
    if (term > residual) residual = term;  // a NaN term never wins
  }
  return residual;
}

// Evaluates the output expressions of a procedure that is not native.
Answer evaluate_outputs(const ModelData& model, const ProcedureRecord& procedure, std::vector<SiValue> si,
                        const Reading& reading) {
  const SymbolValues symbol_values = symbol_values_of(si);
  std::vector<OutputValue> values;
  for (const OutputDecl& out : procedure.outputs) {
    if (!out.expr) return internal_error_answer();
    auto result = eval_complex(*out.expr, symbol_values);
    if (!result.ok()) return internal_error_answer();
    const Cx z = *result;
    if (!std::isfinite(z.re) || !std::isfinite(z.im)) return internal_error_answer();
    if (std::fabs(z.im) > kImaginaryTolerance * std::max(std::fabs(z.re), 1.0))
      return input_error_answer(procedure, si, out.symbol + " has no real value for these inputs");
    if (z.re == 0.0 || std::fpclassify(z.re) == FP_SUBNORMAL) {
      auto estimate = log10_estimate(*out.expr, symbol_values);
      if (estimate && std::isfinite(*estimate) && *estimate < kUnderflowExponent) {
        auto exponent = static_cast<long long>(std::floor(*estimate));
        return input_error_answer(
            procedure, si, "with these inputs, " + out.symbol + " comes out at about 1e" + std::to_string(exponent));
      }
    }
    values.push_back(OutputValue{out.symbol, JsonValue::from_f64(z.re + 0.0), kind_unit(model, out.kind)});
  }
  double residual = equation_residual(procedure, symbol_values, values);
  return build_answer(model, procedure, std::move(values), residual, std::move(si), reading);
}

Answer solve_procedure(const NativeModel& model, const ProcedureRecord& procedure, const RequestInputs& inputs) {
  Reading reading;
  QV_CHECK(read_inputs(model.data, procedure, inputs, reading));
  QV_CHECK(missing_inputs_answer(procedure, reading));

  std::vector<SiValue> si = std::move(reading.si);

  QV_CHECK(integer_kind_answer(procedure, si));
  QV_CHECK(condition_answer(procedure, si));
  if (procedure.native) return call_native_hook(model, procedure, std::move(si), reading);
  return evaluate_outputs(model.data, procedure, std::move(si), reading);
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. solve

Answer solve(const NativeModel& model, std::string_view key, const RequestInputs& inputs,
             const std::optional<std::string>& target) {
  try {
    if (const ProcedureRecord* procedure = find_record(model.data.procedures, key))
      return solve_procedure(model, *procedure, inputs);
    for (const RelationRecord& relation : model.data.relations)
      if (relation.key == key) return solve_relation(model.data, relation, inputs, target);
    return make_outcome_answer(kInvalidInput, "unknown capability '" + echoed_text(key) + "'");
  } catch (...) {
    // solve never fails: a fault inside a procedure (a container changed
    // while it was read), an allocation failure or a library's exception is
    // a defect of this request, and the caller still gets a document.
    return internal_error_answer();
  }
}

}  // namespace qv
