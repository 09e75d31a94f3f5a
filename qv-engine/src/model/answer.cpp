/*
 * Converts inputs for a solve, builds the Answer for a success or a failure, and writes that
 * Answer as JSON. Checked results pass through check_and_build_answer, which accepts or refuses
 * them by residual and takes units and descriptive texts from the procedure record. answer_to_json
 * builds a document tree and answer_text writes the text directly; both emit the same members in
 * the same order under the same conditions, so a change to one must be repeated in the other.
 */
#include "model/answer.h"

#include <cmath>
#include <limits>

#include "base/text.h"

namespace qv {

// Integers are tried first so that they stay exact: 9007199254740993 would become 9007199254740992
// as a double. Other text is read as a double, and text that cannot be parsed becomes NaN rather
// than an error here.
InputValue input_from_number_text(std::string_view text) {
  if (auto n = json_number_as_i64(text)) return *n;
  double x = parse_decimal_double(text).value_or(std::numeric_limits<double>::quiet_NaN());
  // Beyond the doubles either way (a number that is not zero but reads as
  // zero too): NaN, which the solve driver refuses.
  if (!std::isfinite(x) || (x == 0.0 && writes_vanishing_number(text))) x = std::numeric_limits<double>::quiet_NaN();
  return x;
}

// A number is converted from its written text, so it follows the same integer and overflow rules
// as typed input. A JSON string stays text even when it spells a number, and the other kinds are
// passed on as JSON.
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
  answer.outcome = outcome;
  answer.message = std::move(message);
  return answer;
}

// Moves the texts into one shared, constant holder and fills the answer from that holder, not from
// the parameter. The answer keeps the holder too, so whatever refers to these texts stays valid as
// long as the answer does.
void hold_texts(Answer& answer, AnswerTexts texts) {
  auto held = std::make_shared<const AnswerTexts>(std::move(texts));
  answer.phrase = held->phrase;
  answer.assumptions = held->assumptions;
  // Comes last because the two assignments above still read through held; moving the pointer does
  // not move the texts.
  answer.own_texts = std::move(held);
}

Answer internal_error_answer() { return make_outcome_answer(kInternalError, std::string(kDefectMessage)); }

// The message is passed without a final period: name "Beam" and message "length is negative" give
// "Beam: length is negative." The converted inputs and the primary symbol are kept, while the
// value stays unset.
Answer input_error_answer(const ProcedureRecord& procedure, const std::vector<SiValue>& si, std::string_view message) {
  Answer answer = make_outcome_answer(kInvalidInput, procedure.name + ": " + std::string(message) + ".");
  answer.si = si;
  answer.solved_for = procedure.primary;
  return answer;
}

std::string kind_unit(const ModelData& model, std::string_view kind) {
  return std::string(kind_unit_text(model.kinds, kind));
}

namespace {

// The first output declaration with that symbol, or null.
const OutputDecl* output_decl(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const OutputDecl& out : procedure.outputs)
    if (same_text(out.symbol, symbol)) return &out;
  return nullptr;
}

// The unit of the first declaration with that symbol, or empty.
std::string_view output_unit(const ProcedureRecord& procedure, std::string_view symbol) {
  const OutputDecl* decl = output_decl(procedure, symbol);
  return decl ? std::string_view(decl->unit) : std::string_view();
}

// The first declaration with the symbol decides, and an unknown symbol gives an empty unit. The
// result is a view, not a copy, so it must not outlive the procedure record.
std::string_view input_unit(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const InputDecl& in : procedure.inputs)
    if (same_text(in.symbol, symbol)) return in.unit;
  return {};
}

}  // namespace

std::vector<OutputValue> collect_outputs(std::vector<OutputValue> outputs, const ProcedureRecord& procedure,
                                         const ModelData&) {
  // The declared unit replaces whatever the output carried, and an output without a declaration
  // ends with an empty unit.
  for (OutputValue& out : outputs) out.unit = output_unit(procedure, out.symbol);
  return outputs;
}

Answer check_and_build_answer(const ProcedureRecord& procedure, std::vector<OutputValue> values, double residual,
                              std::vector<SiValue> si, TextInputs text_inputs, const ModelData&) {
  // Stays empty when the primary output is absent, not a number or not finite. The answer can
  // still be accepted then, with its values listed but its single value null.
  std::optional<double> primary_value;
  for (const OutputValue& out : values) {
    if (!same_text(out.symbol, procedure.primary)) continue;
    if (out.value.is_number()) {
      auto x = out.value.as_f64();
      if (x && std::isfinite(*x)) primary_value = *x;
    }
    // Only the first output with the primary symbol counts, even when its value was unusable; a
    // later duplicate is not consulted.
    break;
  }

  // NaN fails the comparison and is refused with every larger residual.
  const bool accepted = residual <= kResidualLimit;
  Answer answer;
  if (accepted) {
    answer.outcome = kSolved;
    answer.value = primary_value;
    answer.values = std::move(values);
  } else {
    // A refused result carries neither value nor values, but the fields below are still filled, so
    // the reply shows what was asked and with which inputs.
    answer.outcome = kInternalError;
    answer.message = kRefusedResultMessage;
  }
  // The unit is set even when its text is empty, so it is written as "" here, while an answer that
  // never set it writes null.
  answer.unit.emplace(output_unit(procedure, procedure.primary));
  answer.solved_for = procedure.primary;
  answer.target = procedure.primary;
  // Taken from the first declared output, which need not be the primary one.
  if (!procedure.outputs.empty()) answer.phrase = procedure.outputs.front().meaning;
  answer.name = procedure.name;
  answer.equation = procedure.method;
  answer.assumptions = procedure.assumptions;

  // Each echo is made in its place: a temporary's strings would be copied
  // twice.
  answer.inputs.resize(si.size() + text_inputs.size());
  // The list already has its final size, so the pointer stays valid through both loops. Quantities
  // fill the first places and text inputs the rest: with two quantities and one text, the text
  // lands at index 2.
  InputEcho* echo = answer.inputs.data();
  for (const SiValue& quantity : si) {
    echo->name = quantity.name;
    echo->unit = input_unit(procedure, quantity.name);
    echo->value = quantity.value;
    ++echo;
  }
  for (const auto& [name, text] : text_inputs) {
    echo->name = name;
    // NaN marks an echo that has no number, so that the default value is not taken for a real
    // input.
    echo->value = std::numeric_limits<double>::quiet_NaN();
    echo->text = text;
    ++echo;
  }
  // Moved only now, since the echo loop above reads si.
  answer.si = std::move(si);
  return answer;
}

namespace {
// Equals the number of append calls on the document in answer_to_json, counting the conditional
// ones; raise it when a member is added.
constexpr std::size_t kAnswerMembers = 12;
}  // namespace

// Outcome, message, value and unit are always written, with null for an absent value or unit. The
// others are left out when unset or empty, so a bare outcome answer gives just four members.
JsonValue answer_to_json(const Answer& answer) {
  auto number = [](std::optional<double> x) { return x ? JsonValue::from_f64(*x) : JsonValue::null(); };
  auto text = [](std::string_view t) { return JsonValue::string(std::string(t)); };
  // Room for every member below, so that the document is built without
  // growing.
  JsonValue::Object members;
  members.reserve(kAnswerMembers);
  JsonValue doc = JsonValue::object(std::move(members));
  doc.append("outcome", text(answer.outcome));
  doc.append("message", text(answer.message));
  doc.append("value", number(answer.value));
  doc.append("unit", answer.unit ? text(*answer.unit) : JsonValue::null());
  if (answer.solved_for) doc.append("solved_for", text(*answer.solved_for));
  if (!answer.si.empty()) {
    JsonValue::Array entries;
    entries.reserve(answer.si.size());
    JsonValue si = JsonValue::array(std::move(entries));
    for (const SiValue& entry : answer.si) si.push_back(JsonValue::array({text(entry.name), number(entry.value)}));
    doc.append("si", std::move(si));
  }
  if (!answer.values.empty()) {
    JsonValue::Array entries;
    entries.reserve(answer.values.size());
    JsonValue values = JsonValue::array(std::move(entries));
    for (const OutputValue& out : answer.values)
      values.push_back(JsonValue::array({text(out.symbol), out.value, text(out.unit)}));
    doc.append("values", std::move(values));
  }
  if (answer.target) doc.append("target", text(*answer.target));
  if (!answer.phrase.empty()) doc.append("phrase", text(answer.phrase));
  if (!answer.assumptions.empty()) {
    JsonValue list = JsonValue::array();
    for (const std::string& assumption : answer.assumptions) list.push_back(text(assumption));
    doc.append("assumptions", std::move(list));
  }
  if (!answer.name.empty()) doc.append("name", text(answer.name));
  if (!answer.equation.empty()) doc.append("equation", text(answer.equation));
  return doc;
}

namespace {

// Room for the keys, the outcome, the value and the unit, and for one entry of
// a list (a name or symbol, a number, a unit; an assumption), so that a
// usual answer's text is written without growing.
constexpr std::size_t kAnswerTextReserve = 160;
// Counted once for each si entry, output value and assumption: two, one and one add 4 * 48 = 192
// bytes. It is an estimate that affects reallocation, not the text produced.
constexpr std::size_t kAnswerEntryReserve = 48;

// "," (unless the object is still empty), then the key as written in JSON
// with its ":" (the keys need no escape).
void append_key(std::string& out, std::string_view quoted_key) {
  // Reads the last character, so the opening brace must be written before the first key. Later a
  // finished member ends in a quote, digit, letter or closing bracket, never in an opening brace.
  if (out.back() != '{') out += ',';
  out += quoted_key;
}

// Goes through JsonValue so that numbers are formed from the same values as in answer_to_json.
void append_number_or_null(std::string& out, std::optional<double> x) {
  json_append(out, x ? JsonValue::from_f64(*x) : JsonValue::null());
}

}  // namespace

std::string answer_text(const Answer& answer) {
  std::string out;
  out.reserve(kAnswerTextReserve + answer.name.size() + answer.equation.size() + answer.phrase.size() +
              kAnswerEntryReserve * (answer.si.size() + answer.values.size() + answer.assumptions.size()));
  out += '{';
  append_key(out, R"("outcome":)");
  json_append_string(out, answer.outcome);
  append_key(out, R"("message":)");
  json_append_string(out, answer.message);
  append_key(out, R"("value":)");
  append_number_or_null(out, answer.value);
  append_key(out, R"("unit":)");
  if (answer.unit) {
    json_append_string(out, *answer.unit);
  } else {
    out += "null";
  }
  if (answer.solved_for) {
    append_key(out, R"("solved_for":)");
    json_append_string(out, *answer.solved_for);
  }
  if (!answer.si.empty()) {
    append_key(out, R"("si":)");
    out += '[';
    for (const SiValue& entry : answer.si) {
      // An opening bracket at the end means no entry has been written yet, because each finished
      // entry ends in a closing bracket. The lists below use the same test.
      if (out.back() != '[') out += ',';
      out += '[';
      json_append_string(out, entry.name);
      out += ',';
      append_number_or_null(out, entry.value);
      out += ']';
    }
    out += ']';
  }
  if (!answer.values.empty()) {
    append_key(out, R"("values":)");
    out += '[';
    for (const OutputValue& value : answer.values) {
      if (out.back() != '[') out += ',';
      out += '[';
      json_append_string(out, value.symbol);
      out += ',';
      // Written as JSON of any kind, because an output's value may be an object or other
      // non-number.
      json_append(out, value.value);
      out += ',';
      json_append_string(out, value.unit);
      out += ']';
    }
    out += ']';
  }
  if (answer.target) {
    append_key(out, R"("target":)");
    json_append_string(out, *answer.target);
  }
  if (!answer.phrase.empty()) {
    append_key(out, R"("phrase":)");
    json_append_string(out, answer.phrase);
  }
  if (!answer.assumptions.empty()) {
    append_key(out, R"("assumptions":)");
    out += '[';
    for (const std::string& text : answer.assumptions) {
      // An assumption that itself ends in an opening bracket does not confuse this test, because
      // its closing quote is the last character written.
      if (out.back() != '[') out += ',';
      json_append_string(out, text);
    }
    out += ']';
  }
  if (!answer.name.empty()) {
    append_key(out, R"("name":)");
    json_append_string(out, answer.name);
  }
  if (!answer.equation.empty()) {
    append_key(out, R"("equation":)");
    json_append_string(out, answer.equation);
  }
  out += '}';
  return out;
}

}  // namespace qv
