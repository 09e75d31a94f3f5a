// The ask result document: the result of one reading (run_reading), the
// capabilities and alternatives it names, and the messages of a reading
// left incomplete.
#include "reader/ask_result.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "base/utf8.h"
#include "reader/annotate.h"
#include "reader/asked_checks.h"
#include "reader/asides.h"
#include "reader/documented.h"
#include "reader/index.h"
#include "base/text.h"
#include "reader/declaration_words.h"
#include "reader/input_values.h"
#include "reader/lexicon.h"
#include "reader/method_names.h"
#include "reader/question_text.h"
#include "reader/recognisers.h"
#include "reader/reading_helpers.h"
#include "reader/relation_reading.h"
#include "reader/scoring.h"

namespace qv {

CapabilityInfo capability_info(const ModelData& model, std::string_view key) {
  for (const RelationRecord& r : model.relations)
    if (r.key == key) return {r.name, "formula"};
  if (const ProcedureRecord* p = find_record(model.procedures, key)) return {p->name, "procedure"};
  return {};
}

std::vector<Alternative> alternatives_for(const ModelData& model, const std::vector<std::string>& keys) {
  std::vector<Alternative> out;
  for (const std::string& key : keys) out.push_back({key, capability_info(model, key).name});
  return out;
}

AskResult outcome_result(std::string_view code, Reason reason, std::initializer_list<std::string_view> words) {
  AskResult result = JsonValue::object();
  result.append("outcome", JsonValue::string(std::string(code)));
  result.append("reason", JsonValue::string(std::string(reason_name(reason))));
  result.append("capability", JsonValue::null());
  result.append("inputs", JsonValue::object());
  result.append("target", JsonValue::null());
  result.append("message", JsonValue::string(make_doubt(reason, words).text));
  return result;
}

JsonValue alternatives_json(const std::vector<Alternative>& alternatives) {
  JsonValue list = JsonValue::array();
  for (const Alternative& a : alternatives) {
    JsonValue entry = JsonValue::object();
    entry.append("capability", JsonValue::string(a.capability));
    entry.append("name", JsonValue::string(a.name));
    list.push_back(std::move(entry));
  }
  return list;
}

// The names of the capabilities as a sentence lists them: "A", "A or B",
// "A, B or C"; a key the model does not hold stands for its name.
std::string names_or(const ModelData& model, const std::vector<std::string>& keys) {
  std::vector<std::string> names;
  for (const std::string& key : keys) {
    const std::string name = capability_info(model, key).name;
    names.push_back(name.empty() ? key : name);
  }
  if (names.size() < 2) return join(names, "");
  return join(std::vector<std::string>(names.begin(), names.end() - 1), ", ") + " or " + names.back();
}

JsonValue strings_json(const std::vector<std::string>& texts) {
  JsonValue list = JsonValue::array();
  for (const std::string& t : texts) list.push_back(JsonValue::string(t));
  return list;
}

namespace {

// Most missing inputs a message names; the form shows the rest.
constexpr std::size_t kMaxNamedNeeds = 3;
// Most values left over a message quotes; the others are counted.
constexpr std::size_t kMaxQuotedValues = 3;
// A value left over is quoted up to this many characters, then cut: a list
// typed over many lines would fill the message.
constexpr std::size_t kMaxQuotedValueChars = 60;
// Most problems a message says besides the inputs to add: a message stays
// one or two sentences; the result's "reasons" lists them all.
constexpr std::size_t kMaxSaidProblems = 3;

// The parts as a sentence lists them: "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return join(parts, "");
  return join(std::vector<std::string>(parts.begin(), parts.end() - 1), ", ") + " and " + parts.back();
}

// The value an input takes in the capability's worked example, as a
// message shows it: empty where the example does not give it or writes it
// in exponent form, which says nothing a user types.
std::string example_value(const ProcedureRecord& procedure, std::string_view symbol) {
  std::string value = worked_example_value(procedure, symbol);
  if (value.find("e+") != std::string::npos || value.find("e-") != std::string::npos) return "";
  return value;
}

// "the air density (e.g. 1.225 kg/m^3)", or for a choice "the connection
// (star or delta)".
std::string needed_input(const ProcedureRecord& procedure, const std::string& symbol) {
  const InputDecl* input = nullptr;
  for (const InputDecl& i : procedure.inputs)
    if (i.symbol == symbol) input = &i;
  if (!input) return symbol;
  std::string meaning = single_blanks(without_remarks(input->meaning));
  if (const std::size_t colon = meaning.find(':'); colon != std::string::npos) meaning.resize(colon);
  std::string named = (meaning.empty() ? symbol : "the " + meaning) + " (" + symbol;
  if (!input->choices.empty()) return named + ": " + join(input->choices, " or ") + ")";
  const std::string example = example_value(procedure, symbol);
  return named + (example.empty() ? ")" : ", e.g. " + example + ")");
}

// The values a reading left on no input, quoted as the question writes
// them ("it is not clear what '10 kW' is for"); counted where the reading
// kept no text of them.
Doubt values_left_over(const Reading& reading) {
  std::vector<std::string> quoted;
  for (const std::string& value : reading.unplaced) {
    if (quoted.size() == kMaxQuotedValues) break;
    quoted.push_back("'" + utf8::shortened(value, kMaxQuotedValueChars) + "'");
  }
  if (quoted.empty())
    quoted.push_back(reading.unread == 1 ? "one of the values" : std::to_string(reading.unread) + " of the values");
  const std::size_t shown = reading.unplaced.empty() ? reading.unread : quoted.size();
  if (reading.unread > shown) quoted.push_back(std::to_string(reading.unread - shown) + " more");
  const bool one = reading.unread == 1;
  return make_doubt(Reason::ValuesUnplaced, {listed(quoted), one ? "is" : "are"});
}

// Why an incomplete reading is not answered, in the order its message says
// it: the values left over, the doubts in the order met, then the inputs to
// add, with an example value of each (words filled for the message).
std::vector<Doubt> incomplete_reasons(const ModelData& model, const Reading& reading) {
  std::vector<Doubt> reasons;
  if (reading.unread > 0) reasons.push_back(values_left_over(reading));
  reasons.insert(reasons.end(), reading.doubts.begin(), reading.doubts.end());
  if (reading.needs.empty()) return reasons;
  const ProcedureRecord* procedure = find_record(model.procedures, reading.capability);
  std::vector<std::string> named;
  for (const std::string& symbol : reading.needs) {
    if (named.size() == kMaxNamedNeeds) break;
    named.push_back(procedure ? needed_input(*procedure, symbol) : symbol);
  }
  const std::size_t more = reading.needs.size() - named.size();
  std::string list = listed(named);
  if (more > 0) list += ", and " + std::to_string(more) + " more in the form";
  reasons.push_back(make_doubt(Reason::InputsMissing, {list}));
  return reasons;
}

// The message of an incomplete reading, in one or two plain sentences: what
// it looks like and the first problems of the question (each said once, at
// most kMaxSaidProblems), then the inputs to add.
std::string incomplete_message(const std::string& name, const std::vector<Doubt>& reasons) {
  std::vector<std::string> problems;
  const Doubt* add = nullptr;
  for (const Doubt& d : reasons) {
    if (d.reason == Reason::InputsMissing)
      add = &d;
    else if (problems.size() < kMaxSaidProblems && std::find(problems.begin(), problems.end(), d.text) == problems.end())
      problems.push_back(d.text);
  }
  std::string message = "This looks like " + name + (problems.empty() ? "." : ", but " + join(problems, "; ") + ".");
  return add ? message + " " + add->text : message;
}

// The NEEDS_INPUT members of an incomplete reading's result: the code of
// its first reason, the inputs it needs, the values it left over as
// written, the codes of all its reasons, and its message.
void append_incomplete(AskResult& result, const ModelData& model, const Reading& reading, const std::string& name) {
  const std::vector<Doubt> reasons = incomplete_reasons(model, reading);
  result.append("outcome", JsonValue::string(std::string(kNeedsInput)));
  result.append("reason", JsonValue::string(reasons.empty() ? "" : std::string(reason_name(reasons[0].reason))));
  result.append("needs", strings_json(reading.needs));
  result.append("unplaced", strings_json(reading.unplaced));
  result.append("reasons", strings_json(doubt_names(reasons)));
  result.append("message", JsonValue::string(incomplete_message(name, reasons)));
}

void remove_member(AskResult& result, std::string_view key) {
  std::erase_if(result.members(), [&](const JsonMember& m) { return m.key == key; });
}

// Sets the result's reason, placed right after its outcome.
void set_reason(AskResult& result, Reason reason) {
  JsonValue name = JsonValue::string(std::string(reason_name(reason)));
  if (JsonValue* held = result.find("reason")) {
    *held = std::move(name);
    return;
  }
  auto& members = result.members();
  const auto outcome = std::find_if(members.begin(), members.end(), [](const JsonMember& m) { return m.key == "outcome"; });
  members.insert(outcome == members.end() ? members.end() : outcome + 1, JsonMember{"reason", std::move(name)});
}

}  // namespace

// Turns a reading result into an AMBIGUOUS one between the capabilities
// named (their names, or "A or B").
void make_ambiguous(AskResult& result, std::string_view between) {
  result.set("outcome", JsonValue::string(std::string(kAmbiguous)));
  set_reason(result, Reason::SeveralReadings);
  remove_member(result, "answer");
  result.set("message", JsonValue::string(make_doubt(Reason::SeveralReadings, {between}).text));
}

namespace {

// The answer led by the asked output, or by the primary one when the
// question names none: its symbol (as target and solved_for), meaning, value
// and unit in place of the primary output's (every output stays among the
// values, in its own unit), in the unit the question asks when the reading
// says so. The solve driver's phrase is the first declared output's meaning,
// which need not be the primary's. An output that is no finite number leads
// with no value.
void lead_with_target(Answer& answer, const ProcedureRecord& procedure, const Reading& reading) {
  if (answer.outcome != kSolved) return;
  const std::string& leading = reading.target ? *reading.target : procedure.primary;
  const auto row = std::find_if(answer.values.begin(), answer.values.end(),
                                [&](const OutputValue& v) { return v.symbol == leading; });
  const OutputDecl* output = nullptr;
  for (const OutputDecl& o : procedure.outputs)
    if (o.symbol == leading && !output) output = &o;
  if (row == answer.values.end() || !output) return;
  const std::optional<double> number = row->value.as_f64();
  answer.value = number && std::isfinite(*number) ? number : std::nullopt;
  answer.unit = row->unit;
  answer.solved_for = row->symbol;
  answer.target = row->symbol;
  answer.phrase = output->meaning;
  if (!reading.target || !reading.answer_unit || !answer.value) return;
  const std::optional<ParsedUnit> own = output_unit(*output);
  if (!own) return;
  const ParsedUnit& asked = reading.answer_unit->unit;
  answer.value = ((*answer.value * own->factor + own->offset) - asked.offset) / asked.factor;
  answer.unit = reading.answer_unit->text;
}

}  // namespace

namespace {
constexpr std::size_t kResultMembers = 20;
}  // namespace

AskResult run_reading(const NativeModel& model, const Reading& reading, std::string_view reading_word,
                      const std::vector<Alternative>& alternatives) {
  const CapabilityInfo info = capability_info(model.data, reading.capability);
  JsonValue::Object input_members;
  input_members.reserve(reading.inputs.size());
  JsonValue inputs = JsonValue::object(std::move(input_members));
  for (const auto& [symbol, value] : reading.inputs) inputs.append(symbol, json_from_input_value(value));
  const bool formula = info.kind == "formula";
  const JsonValue target = reading.target ? JsonValue::string(*reading.target) : JsonValue::null();

  JsonValue::Object request_members;
  request_members.reserve(3);
  JsonValue request = JsonValue::object(std::move(request_members));
  request.append("key", JsonValue::string(reading.capability));
  request.append("inputs", inputs);
  request.append("target", target);

  // Room for every member a result is given here and by the choice of
  // reading (ambiguity), so that it is built without growing.
  JsonValue::Object result_members;
  result_members.reserve(kResultMembers);
  AskResult result = JsonValue::object(std::move(result_members));
  result.append("capability", JsonValue::string(reading.capability));
  result.append("name", JsonValue::string(info.name));
  result.append("kind", JsonValue::string(info.kind));
  result.append("inputs", std::move(inputs));
  result.append("target", target);
  result.append("request", std::move(request));
  result.append("reading", JsonValue::string(std::string(reading_word)));
  if (!alternatives.empty()) result.append("alternatives", alternatives_json(alternatives));
  if (!reading.conversions.empty()) result.append("conversions", strings_json(reading.conversions));
  if (!reading.assumed.empty()) result.append("assumed", strings_json(reading.assumed));
  if (!reading.set_aside.empty()) result.append("set_aside", strings_json(reading.set_aside));

  if (!reading.complete()) {
    append_incomplete(result, model.data, reading, info.name);
    return result;
  }
  Answer answer = solve(model, reading.capability, reading.inputs, formula ? reading.target : std::optional<std::string>{});
  const ProcedureRecord* procedure = find_record(model.data.procedures, reading.capability);
  // An asked output the values given do not compute (a fault current in
  // amperes without the base voltage) is no answer: the primary output
  // would stand in its place. The optional inputs not given that have no
  // default are asked for.
  if (procedure && answer.outcome == kSolved && reading.target &&
      std::none_of(answer.values.begin(), answer.values.end(),
                   [&](const OutputValue& v) { return v.symbol == *reading.target; })) {
    Reading asking = reading;
    asking.doubts.push_back(make_doubt(Reason::AskedNotComputed, {*reading.target}));
    for (const InputDecl& input : procedure->inputs)
      if (!input.required && input.meaning.find("default") == std::string::npos &&
          std::none_of(reading.inputs.begin(), reading.inputs.end(),
                                          [&](const auto& given) { return given.first == input.symbol; }))
        asking.needs.push_back(input.symbol);
    append_incomplete(result, model.data, asking, info.name);
    return result;
  }
  if (procedure) lead_with_target(answer, *procedure, reading);
  result.append("outcome", JsonValue::string(answer.outcome));
  // The solve driver's refusal (an input out of range) is its own message.
  if (answer.outcome != kSolved) result.append("reason", JsonValue::string(std::string(reason_name(Reason::SolveRefused))));
  // A value read by an exact relation says so: "Power in the wind (read: 40 m radius read as D = 80 m)."
  const std::string read_as =
      reading.conversions.empty() ? std::string() : " (read: " + join(reading.conversions, "; ") + ")";
  result.append("message",
                JsonValue::string(answer.outcome == kSolved ? info.name + read_as + "." : answer.message));
  result.append("answer", answer_to_json(answer));
  return result;
}

}  // namespace qv
