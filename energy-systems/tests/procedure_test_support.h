// What every procedure test shares: short constructors of runtime values
// and results shown as text, requests from symbol/value pairs through the
// solve driver, an output by symbol, a table of refusals with their
// messages, worked examples, the generated reference cases, and the
// documented questions of a capability read from the model data.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "framework/dispatch.h"
#include "model/engine.h"
#include "runtime/py.h"
#include "runtime/py_text.h"

namespace energy::testing {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline qv::PyValue f(double x) { return qv::PyValue::from_float(x); }
inline qv::PyValue i(std::int64_t n) { return qv::PyValue::from_int(n); }
inline qv::PyValue s(const char* text) { return qv::new_str(text); }
inline qv::PyValue none() { return qv::PyValue::none(); }

// The repr of a body's result, or "error " and the error's debug text
// ("error Value(\"...\")"): one text to compare, kind included.
inline std::string shown(const qv::PyResult& r) {
  if (!r.ok()) return "error " + r.error().debug_text();
  return qv::py_repr(r.value());
}

// The repr of a body's result, or "error: <message>" without the kind.
inline std::string shown_message(const qv::PyResult& r) {
  if (!r.ok()) return "error: " + r.error().message();
  return qv::py_repr(r.value());
}

// ---------------------------------------------------------------------------
// Requests

// One input of a request: a text ("33 kV", "star") or a number.
struct Input {
  Input(const char* symbol_, const char* text) : symbol(symbol_), value(qv::JsonValue::string(text)) {}
  Input(const char* symbol_, double x) : symbol(symbol_), value(qv::JsonValue::from_f64(x)) {}
  Input(const char* symbol_, int n) : symbol(symbol_), value(qv::JsonValue::from_i64(n)) {}
  Input(const char* symbol_, qv::JsonValue v) : symbol(symbol_), value(std::move(v)) {}
  std::string symbol;
  qv::JsonValue value;
};

// The answer of {"key": key, "inputs": inputs} through the solve driver.
inline qv::Answer solve_json(std::string_view key, const qv::JsonValue& inputs) {
  qv::JsonValue request = qv::JsonValue::object();
  request.set("key", qv::JsonValue::string(std::string(key)));
  request.set("inputs", inputs);
  return qv::solve_request_text(energy::native_model(), qv::json_write(request));
}

// The answer of a request from symbol/value pairs:
//   solve_with("energy_short_line", {{"Vr", "33 kV"}, {"pf", 0.8}})
inline qv::Answer solve_with(std::string_view key, std::initializer_list<Input> inputs) {
  qv::JsonValue object = qv::JsonValue::object();
  for (const Input& input : inputs) object.set(input.symbol, input.value);
  return solve_json(key, object);
}

// The answer of a request whose inputs are written as the members of a JSON
// object without its braces: R"("Vr": "33 kV", "pf": 0.8)".
inline qv::Answer solve_text(std::string_view key, std::string_view members) {
  return qv::solve_request_text(energy::native_model(),
                                "{\"key\": \"" + std::string(key) + "\", \"inputs\": {" + std::string(members) + "}}");
}

// An output of an answer as a double; NaN when absent or not a number.
inline double output_of(const qv::Answer& answer, std::string_view symbol) {
  for (const qv::OutputValue& out : answer.values)
    if (out.symbol == symbol) return out.value.as_f64().value_or(kNaN);
  return kNaN;
}

// The outputs of an answer as "sym=json sym=json ...".
inline std::string outputs_text(const qv::Answer& answer) {
  std::string text;
  for (const qv::OutputValue& out : answer.values) {
    if (!text.empty()) text += ' ';
    text += out.symbol + "=" + qv::json_write(out.value);
  }
  return text;
}

// The symbols of an answer's outputs, in order.
inline std::vector<std::string> output_symbols(const qv::Answer& answer) {
  std::vector<std::string> symbols;
  for (const qv::OutputValue& out : answer.values) symbols.push_back(out.symbol);
  return symbols;
}

// ---------------------------------------------------------------------------
// The model's record of a capability

// The record of key in the built-in model data; a missing key fails the
// calling test.
inline const qv::ProcedureRecord* record_of(std::string_view key) {
  for (const qv::ProcedureRecord& record : energy::native_model().data.procedures)
    if (record.key == key) return &record;
  ADD_FAILURE() << "no record " << key;
  return nullptr;
}

// The records of every procedure-table row that has a body, in the table's
// order; a row without a record fails the calling test and is left out.
inline std::vector<const qv::ProcedureRecord*> records_with_bodies() {
  std::vector<const qv::ProcedureRecord*> records;
  for (const energy::ProcedureEntry& entry : energy::procedure_table()) {
    if (!entry.body) continue;
    if (const qv::ProcedureRecord* record = record_of(entry.key)) records.push_back(record);
  }
  return records;
}

// Whether a refusal text of a body keeps the house rule: lower case first
// letter, no final full stop (the engine adds the procedure's name and the
// stop). A text may open with an input's symbol as written ("R0, the current
// and the time ...", "Rs must be ..."): a first word holding a digit or an
// underscore, or one of the inputs of record when it is given.
inline bool is_house_refusal_text(std::string_view text, const qv::ProcedureRecord* record = nullptr) {
  if (text.empty()) return false;
  const std::string_view first_word = text.substr(0, text.find_first_of(" ,"));
  bool opens_with_symbol = first_word.find_first_of("0123456789_") != std::string_view::npos;
  if (record)
    for (const qv::InputDecl& input : record->inputs) opens_with_symbol = opens_with_symbol || input.symbol == first_word;
  if (std::isupper(static_cast<unsigned char>(text.front())) && !opens_with_symbol) return false;
  return text.back() != '.';
}

// The body's own text of an INVALID_INPUT message "<name>: <text>.", or
// nullopt when the message is not in that shape.
inline std::optional<std::string> refusal_text(const qv::Answer& answer, std::string_view procedure_name) {
  const std::string prefix = std::string(procedure_name) + ": ";
  const std::string& m = answer.message;
  if (m.size() < prefix.size() + 1 || m.compare(0, prefix.size(), prefix) != 0 || m.back() != '.') return std::nullopt;
  return m.substr(prefix.size(), m.size() - prefix.size() - 1);
}

// ---------------------------------------------------------------------------
// Tables of refusals

// One refused request: its inputs as JSON object members without braces,
// and the body's text ("the line voltage ... must be a positive number").
struct Refusal {
  const char* name;
  const char* inputs;
  const char* message;
};

// One refused request of a table that spans capabilities: a Refusal with
// the key it is sent to.
struct KeyedRefusal {
  const char* name;
  const char* key;
  const char* inputs;
  const char* message;
};

// The request is INVALID_INPUT with "<record's name>: <message>." and its
// text keeps the house rule.
inline void expect_refusal(const qv::ProcedureRecord& record, const char* inputs, const char* message) {
  const qv::Answer answer = solve_text(record.key, inputs);
  EXPECT_EQ(answer.outcome, qv::kInvalidInput) << answer.message;
  EXPECT_EQ(answer.message, record.name + ": " + message + ".");
  EXPECT_TRUE(is_house_refusal_text(message, &record)) << message;
}

// Each row is refused as expect_refusal says; a failing row names its case.
inline void expect_refusals(std::string_view key, const std::vector<Refusal>& rows) {
  const qv::ProcedureRecord* record = record_of(key);
  if (!record) return;
  for (const Refusal& row : rows) {
    SCOPED_TRACE(std::string(key) + ": " + row.name);
    expect_refusal(*record, row.inputs, row.message);
  }
}

// The same, where the procedure's name is part of what is checked: the
// record of key is named procedure_name.
inline void expect_refusals(std::string_view key, std::string_view procedure_name, const std::vector<Refusal>& rows) {
  if (const qv::ProcedureRecord* record = record_of(key)) {
    EXPECT_EQ(record->name, procedure_name) << key;
  }
  expect_refusals(key, rows);
}

// Each row of a table that spans capabilities is refused as expect_refusal
// says; a failing row names its case.
inline void expect_refusals_of(const std::vector<KeyedRefusal>& rows) {
  for (const KeyedRefusal& row : rows) {
    SCOPED_TRACE(std::string(row.key) + ": " + row.name);
    const qv::ProcedureRecord* record = record_of(row.key);
    if (record) expect_refusal(*record, row.inputs, row.message);
  }
}

// ---------------------------------------------------------------------------
// Worked examples

// An output of an answer by symbol; nullptr when absent.
inline const qv::OutputValue* find_output(const qv::Answer& answer, std::string_view symbol) {
  for (const qv::OutputValue& out : answer.values)
    if (out.symbol == symbol) return &out;
  return nullptr;
}

// An expected output: a number compared exactly (tolerance 0) or within a
// tolerance (0.005 for a figure published to two decimals), or a bool.
struct Expected {
  Expected(const char* symbol_, double value_, double tolerance_ = 0)
      : symbol(symbol_), value(value_), tolerance(tolerance_) {}
  // Only a true bool: an int literal stays a number.
  template <std::same_as<bool> Bool>
  Expected(const char* symbol_, Bool flag) : symbol(symbol_), value(flag) {}
  const char* symbol;
  std::variant<double, bool> value;
  double tolerance = 0;
};

// One worked example: a name, a key, the inputs as JSON object members
// without braces and the outputs it must give.
struct WorkedCase {
  const char* name;
  const char* key;
  std::string inputs;
  std::vector<Expected> outputs;
};

// Every listed output is present and equals its value; a failing output
// names the case and its symbol.
inline void expect_outputs(const qv::Answer& answer, const std::vector<Expected>& outputs, std::string_view name) {
  for (const Expected& e : outputs) {
    const qv::OutputValue* out = find_output(answer, e.symbol);
    ASSERT_NE(out, nullptr) << name << ": " << e.symbol;
    if (const bool* flag = std::get_if<bool>(&e.value)) {
      EXPECT_EQ(out->value.as_bool(), *flag) << name << ": " << e.symbol;
      continue;
    }
    const double got = out->value.as_f64().value_or(kNaN);
    if (e.tolerance == 0) {
      EXPECT_EQ(got, std::get<double>(e.value)) << name << ": " << e.symbol;
    } else {
      EXPECT_NEAR(got, std::get<double>(e.value), e.tolerance) << name << ": " << e.symbol;
    }
  }
}

// Each row solves and gives its outputs; a row that is not solved stops the
// run.
inline void expect_worked_cases(const std::vector<WorkedCase>& cases) {
  for (const WorkedCase& c : cases) {
    const qv::Answer answer = solve_text(c.key, c.inputs);
    ASSERT_EQ(answer.outcome, qv::kSolved) << c.name << ": " << answer.message;
    expect_outputs(answer, c.outputs, c.name);
  }
}

// ---------------------------------------------------------------------------
// Generated reference cases

// One generated row of a *_reference_cases.inc file: its name, the key, the
// inputs as a JSON object and the expected outputs as a JSON object, each
// output written to the last digit.
struct ReferenceCase {
  const char* name;
  const char* key;
  const char* inputs;
  const char* outputs;
};

// How a row's outputs are held against the answer.
enum class OutputsCompared {
  kInOrder,        // same symbols in the same order, each number equal
  kAnyOrder,       // as many outputs, each expected symbol's number equal
  kInOrderAsJson,  // same symbols in the same order, each value equal as JSON
  kInOrderNumbers,  // same symbols in the same order, each value's numbers
                    // (lists flattened) equal
};

// Every number of a JSON value, lists flattened, in order; NaN for a value
// that is not a number.
inline void numbers_of(const qv::JsonValue& v, std::vector<double>& out) {
  if (v.is_array()) {
    for (const qv::JsonValue& item : v.items()) numbers_of(item, out);
  } else {
    out.push_back(v.as_f64().value_or(kNaN));
  }
}

// Each row solves and its outputs match; a failing row names its case (and
// the output). A row whose JSON does not parse, that is not solved or, in
// order, has another number of outputs, stops the run.
inline void expect_reference_cases(const std::vector<ReferenceCase>& cases, OutputsCompared compared) {
  for (const ReferenceCase& c : cases) {
    const qv::JsonParseResult inputs = qv::json_parse(c.inputs);
    const qv::JsonParseResult expected = qv::json_parse(c.outputs);
    ASSERT_TRUE(inputs.ok() && expected.ok()) << c.name;
    const qv::Answer answer = solve_json(c.key, inputs.value());
    ASSERT_EQ(answer.outcome, qv::kSolved) << c.name << ": " << answer.message;
    const std::vector<qv::JsonMember>& outputs = expected.value().members();
    if (compared == OutputsCompared::kAnyOrder) {
      EXPECT_EQ(answer.values.size(), outputs.size()) << c.name;
      for (const qv::JsonMember& out : outputs)
        EXPECT_EQ(output_of(answer, out.key), out.value.as_f64().value_or(kNaN)) << c.name << ": " << out.key;
      continue;
    }
    ASSERT_EQ(answer.values.size(), outputs.size()) << c.name;
    for (std::size_t k = 0; k < answer.values.size(); ++k) {
      const qv::JsonMember& out = outputs[k];
      EXPECT_EQ(answer.values[k].symbol, out.key) << c.name;
      if (compared == OutputsCompared::kInOrderAsJson) {
        EXPECT_EQ(answer.values[k].value, out.value) << c.name << ": " << out.key;
      } else if (compared == OutputsCompared::kInOrderNumbers) {
        std::vector<double> got_numbers, want_numbers;
        numbers_of(answer.values[k].value, got_numbers);
        numbers_of(out.value, want_numbers);
        EXPECT_EQ(got_numbers, want_numbers) << c.name << ": " << out.key;
      } else {
        EXPECT_EQ(output_of(answer, out.key), out.value.as_f64().value_or(kNaN)) << c.name << ": " << out.key;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Documented questions

// One documented question of a capability: its text, the outcome the model
// data gives for it, and its inputs. Solved questions carry their inputs and
// their one-number variations (checks) in the data; the others are read from
// the question "Title: a = 1 V, b = 0.8, ...": a value that is a JSON number
// or array stays one, anything else is a text.
struct DocumentedQuestion {
  std::string q;
  std::string outcome;
  qv::JsonValue inputs;
  std::vector<std::pair<std::string, qv::JsonValue>> checks;  // (q, inputs)
};

// The parts of text split at ", " outside brackets and single quotes.
inline std::vector<std::string> split_top_level(std::string_view text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\'') quoted = !quoted;
    if (!quoted && (c == '[' || c == '(')) ++depth;
    if (!quoted && (c == ']' || c == ')')) --depth;
    if (!quoted && depth == 0 && c == ',' && at + 1 < text.size() && text[at + 1] == ' ') {
      parts.push_back(part);
      part.clear();
      ++at;
      continue;
    }
    part += c;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// A clock time "h:mm" or "hh:mm" as the question reader reads it, in
// decimal hours (14:30 is 14.5); nullopt for any other text.
inline std::optional<double> clock_hours(const std::string& value) {
  const std::size_t colon = value.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || value.size() != colon + 3) return std::nullopt;
  for (std::size_t at = 0; at < value.size(); ++at)
    if (at != colon && !std::isdigit(static_cast<unsigned char>(value[at]))) return std::nullopt;
  return std::stoi(value.substr(0, colon)) + std::stoi(value.substr(colon + 1)) / 60.0;
}

// A value as a request carries it: a JSON number or list stays one, a clock
// time becomes decimal hours, anything else is a text.
inline qv::JsonValue request_value(const std::string& value) {
  if (const std::optional<double> hours = clock_hours(value)) return qv::JsonValue::from_f64(*hours);
  const qv::JsonParseResult parsed = qv::json_parse(value);
  const bool keeps_json = parsed.ok() && (parsed.value().as_f64() || value.front() == '[');
  return keeps_json ? parsed.value() : qv::JsonValue::string(value);
}

// A pressure in hPa in Pa, as the model data's solved forms write it:
// "1013 hPa" becomes "101300.0 Pa".
inline std::string in_known_units(const std::string& value) {
  constexpr std::string_view kHectopascal = " hPa";
  if (value.size() <= kHectopascal.size() || !value.ends_with(kHectopascal)) return value;
  const qv::JsonParseResult number = qv::json_parse(value.substr(0, value.size() - kHectopascal.size()));
  if (!number.ok() || !number.value().as_f64()) return value;
  return qv::py_repr(qv::PyValue::from_float(*number.value().as_f64() * 100.0)) + " Pa";
}

// The values of "a = 1 V, b = [1, 2], c = star" as a request's inputs.
inline qv::JsonValue inputs_of_assignments(std::string_view text) {
  qv::JsonValue inputs = qv::JsonValue::object();
  for (const std::string& assignment : split_top_level(text)) {
    const std::size_t equals = assignment.find(" = ");
    if (equals == std::string::npos) continue;
    inputs.set(assignment.substr(0, equals), request_value(in_known_units(assignment.substr(equals + 3))));
  }
  return inputs;
}

// The inputs of a record's structured example "solve('key', a='1 V', b=0.8)":
// quoted values are texts, the others JSON numbers or lists.
inline qv::JsonValue inputs_of_example(std::string_view example) {
  qv::JsonValue inputs = qv::JsonValue::object();
  const std::size_t open = example.find('(');
  const std::size_t close = example.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return inputs;
  const std::vector<std::string> parts = split_top_level(example.substr(open + 1, close - open - 1));
  for (std::size_t at = 1; at < parts.size(); ++at) {  // parts[0] is the key
    const std::string& assignment = parts[at];
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) continue;
    const std::string value = assignment.substr(equals + 1);
    const bool quoted = value.size() >= 2 && value.front() == '\'' && value.back() == '\'';
    inputs.set(assignment.substr(0, equals),
               quoted ? qv::JsonValue::string(value.substr(1, value.size() - 2)) : request_value(value));
  }
  return inputs;
}

// A percentage as the question reader places it: on a number input without
// a kind, "90%" is 0.9 unless the input's meaning speaks of percent (then
// the number itself). The engine takes no unit on such an input, so a
// question read without this would be refused for its text.
inline void read_percentages(const qv::ProcedureRecord& record, qv::JsonValue& inputs) {
  for (const qv::InputDecl& decl : record.inputs) {
    if (decl.kind != "number" || decl.type != "number") continue;
    qv::JsonValue* value = inputs.find(decl.symbol);
    if (!value || !value->is_string() || value->text().empty() || value->text().back() != '%') continue;
    const qv::JsonParseResult number = qv::json_parse(value->text().substr(0, value->text().size() - 1));
    if (!number.ok() || !number.value().as_f64()) continue;
    std::string meaning = decl.meaning;
    for (char& c : meaning) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const double x = *number.value().as_f64();
    *value = qv::JsonValue::from_f64(meaning.find("percent") == std::string::npos ? x / 100 : x);
  }
}

// The documented questions of key in the model data, in the record's order.
// Questions the data leaves to the question reader (UNRECOGNIZED_FORMAT)
// are included with their outcome; callers skip what they cannot ask.
inline std::vector<DocumentedQuestion> documented_questions(std::string_view key) {
  std::vector<DocumentedQuestion> questions;
  const qv::ProcedureRecord* record = record_of(key);
  if (!record) return questions;
  for (const std::string& q : record->questions) {
    for (const qv::JsonValue& form : energy::native_model().data.forms()) {
      const qv::JsonValue* text = form.find("q");
      if (!text || !text->is_string() || text->text() != q) continue;
      DocumentedQuestion question;
      question.q = q;
      question.outcome = form.find("outcome")->text();
      if (const qv::JsonValue* inputs = form.find("inputs")) {
        question.inputs = *inputs;
      } else {
        // "Title: a = 1 V, ..."; the title may be all there is.
        const std::size_t colon = q.find(": ");
        question.inputs = inputs_of_assignments(colon == std::string::npos ? "" : std::string_view(q).substr(colon + 2));
        read_percentages(*record, question.inputs);
      }
      if (const qv::JsonValue* checks = form.find("checks")) {
        for (const qv::JsonValue& check : checks->items())
          question.checks.emplace_back(check.find("q")->text(), *check.find("inputs"));
      }
      questions.push_back(std::move(question));
      break;
    }
  }
  return questions;
}

// Each solved documented question of these keys solves, and each of its
// one-number variations either solves or is refused with a message (a
// changed number may leave the capability's range, but never fails).
// Returns how many solved forms were met.
inline std::size_t expect_solved_forms_and_variations(const std::vector<std::string>& keys) {
  std::size_t forms = 0;
  for (const qv::JsonValue& form : energy::native_model().data.forms()) {
    const qv::JsonValue* key = form.find("key");
    if (!key || !key->is_string()) continue;
    if (std::find(keys.begin(), keys.end(), key->text()) == keys.end()) continue;
    ++forms;
    const std::string& q = form.find("q")->text();
    const qv::Answer answer = solve_json(key->text(), *form.find("inputs"));
    EXPECT_EQ(answer.outcome, qv::kSolved) << q << ": " << answer.message;
    for (const qv::JsonValue& check : form.find("checks")->items()) {
      const qv::Answer varied = solve_json(key->text(), *check.find("inputs"));
      const bool refused = varied.outcome == qv::kInvalidInput && !varied.message.empty();
      EXPECT_TRUE(varied.outcome == qv::kSolved || refused) << check.find("q")->text() << ": " << varied.message;
    }
  }
  return forms;
}

}  // namespace energy::testing
