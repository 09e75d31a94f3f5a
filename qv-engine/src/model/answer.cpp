#include "model/answer.h"

#include <cmath>
#include <limits>

namespace qv {

InputValue input_from_number_text(std::string_view text) {
  if (auto n = json_number_as_i64(text)) return *n;
  double x = parse_decimal_double(text).value_or(std::numeric_limits<double>::quiet_NaN());
  if (!std::isfinite(x)) x = std::numeric_limits<double>::quiet_NaN();
  return x;
}

InputValue input_from_json(const JsonValue& json) {
  switch (json.kind()) {
    case JsonValue::Kind::Number: return input_from_number_text(json.number_text());
    case JsonValue::Kind::String:
      return json.text();
    default:
      return json;
  }
}

Answer make_outcome_answer(std::string_view outcome, std::string message) {
  Answer answer;
  answer.outcome = std::string(outcome);
  answer.message = std::move(message);
  return answer;
}

Answer internal_error_answer() { return make_outcome_answer(kInternalError, std::string(kDefectMessage)); }

Answer input_error_answer(const ProcedureRecord& procedure, const std::vector<SiValue>& si, std::string_view message) {
  Answer answer = make_outcome_answer(kInvalidInput, procedure.name + ": " + std::string(message) + ".");
  answer.si = si;
  answer.solved_for = procedure.primary;
  return answer;
}

std::string kind_unit(const ModelData& model, std::string_view kind) {
  if (kind == "number" || model.kinds.empty()) return {};
  auto it = model.kinds.find(kind);
  return it == model.kinds.end() ? std::string() : it->second.unit;
}

namespace {

// The kind of the first output declaration with that symbol, or empty.
std::string_view output_kind(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const OutputDecl& out : procedure.outputs)
    if (out.symbol == symbol) return out.kind;
  return {};
}

std::string_view input_kind(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const InputDecl& in : procedure.inputs)
    if (in.symbol == symbol) return in.kind;
  return {};
}

}  // namespace

std::vector<OutputValue> collect_outputs(std::span<const std::pair<std::string, JsonValue>> outputs,
                                         const ProcedureRecord& procedure, const ModelData& model) {
  std::vector<OutputValue> values;
  values.reserve(outputs.size());
  for (const auto& [symbol, value] : outputs)
    values.push_back(OutputValue{symbol, value, kind_unit(model, output_kind(procedure, symbol))});
  return values;
}

Answer check_and_build_answer(const ProcedureRecord& procedure, std::vector<OutputValue> values, double residual,
                              std::vector<SiValue> si, const TextInputs& text_inputs, const ModelData& model) {
  std::optional<double> primary_value;
  for (const OutputValue& out : values) {
    if (out.symbol != procedure.primary) continue;
    if (out.value.is_number()) {
      auto x = out.value.as_f64();
      if (x && std::isfinite(*x)) primary_value = *x;
    }
    break;
  }

  // NaN fails the comparison and is refused with every larger residual.
  const bool accepted = residual <= kResidualLimit;
  Answer answer;
  if (accepted) {
    answer.outcome = std::string(kSolved);
    answer.value = primary_value;
    answer.values = std::move(values);
  } else {
    answer.outcome = std::string(kInternalError);
    answer.message = std::string(kRefusedResultMessage);
  }
  answer.unit = kind_unit(model, output_kind(procedure, procedure.primary));
  answer.solved_for = procedure.primary;
  answer.target = procedure.primary;
  if (!procedure.outputs.empty()) answer.phrase = procedure.outputs.front().meaning;
  answer.name = procedure.name;
  answer.equation = procedure.method;
  answer.assumptions = procedure.assumptions;

  answer.inputs.reserve(si.size() + text_inputs.size());
  for (const SiValue& quantity : si)
    answer.inputs.push_back(InputEcho{quantity.name, kind_unit(model, input_kind(procedure, quantity.name)),
                                      quantity.value, {}});
  for (const auto& [name, text] : text_inputs)
    answer.inputs.push_back(InputEcho{name, {}, std::numeric_limits<double>::quiet_NaN(), text});
  answer.si = std::move(si);
  return answer;
}

JsonValue answer_to_json(const Answer& answer) {
  auto number = [](std::optional<double> x) { return x ? JsonValue::from_f64(*x) : JsonValue::null(); };
  JsonValue doc = JsonValue::object();
  doc.append("outcome", JsonValue::string(answer.outcome));
  doc.append("message", JsonValue::string(answer.message));
  doc.append("value", number(answer.value));
  doc.append("unit", answer.unit ? JsonValue::string(*answer.unit) : JsonValue::null());
  if (answer.solved_for) doc.append("solved_for", JsonValue::string(*answer.solved_for));
  if (!answer.si.empty()) {
    JsonValue si = JsonValue::array();
    for (const SiValue& entry : answer.si)
      si.push_back(JsonValue::array({JsonValue::string(entry.name), JsonValue::from_f64(entry.value)}));
    doc.append("si", std::move(si));
  }
  if (!answer.values.empty()) {
    JsonValue values = JsonValue::array();
    for (const OutputValue& out : answer.values)
      values.push_back(JsonValue::array({JsonValue::string(out.symbol), out.value, JsonValue::string(out.unit)}));
    doc.append("values", std::move(values));
  }
  if (answer.target) doc.append("target", JsonValue::string(*answer.target));
  if (!answer.phrase.empty()) doc.append("phrase", JsonValue::string(answer.phrase));
  if (!answer.assumptions.empty()) {
    JsonValue list = JsonValue::array();
    for (const std::string& text : answer.assumptions) list.push_back(JsonValue::string(text));
    doc.append("assumptions", std::move(list));
  }
  if (!answer.name.empty()) doc.append("name", JsonValue::string(answer.name));
  if (!answer.equation.empty()) doc.append("equation", JsonValue::string(answer.equation));
  return doc;
}

std::string answer_text(const Answer& answer) { return json_write(answer_to_json(answer)); }

}  // namespace qv
