/*
 * Turns a filled-in form into a JSON request, has the solver answer it, and turns the JSON answer
 * into rows, an equation line, assumptions and an explanation for display. compute_capability runs
 * that path: form_request, then answer_request, then read_answer_text, stopping before the solver
 * when the form itself is refused. The solving half and the reading half exchange only JSON text.
 * The form's inputs also travel as a second JSON object that bypasses the solver and joins the
 * outputs again when an explanation template is filled. The one state kept between calls is a
 * thread-local record of a solved answer, so last_solved() has to be read on the thread that ran
 * answer_request.
 */
#include "compute/bridge.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/text.h"
#include "data/catalog.h"
#include "data/display_unit.h"
#include "figures/figures.h"
#include "model/explain.h"
#include "runtime/num.h"
#include "runtime/py_ops.h"

namespace desktop {

namespace {

// The only model whose catalogue the desktop carries.
constexpr std::string_view kCatalogueModelId = "energy_systems";

thread_local std::optional<LastSolved> this_thread_last_solved;

// The catalogue of the model, or null for a model the desktop has none of.
const Catalog* catalogue_of(const energy::ModelRecord& model) {
  return model.id == kCatalogueModelId ? &catalog_for_model(0) : nullptr;
}

// Milliseconds between two readings of the monotonic clock; 0 when the
// second is earlier.
double elapsed_ms_between(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
  if (end < start) return 0.0;
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
  // Whole seconds and the remainder are converted apart and then added: 1,500,000,000 ns gives 1 +
  // 0.5 seconds, hence 1500 ms.
  const double seconds = static_cast<double>(nanoseconds / 1'000'000'000) +
                         static_cast<double>(nanoseconds % 1'000'000'000) / 1e9;
  return seconds * 1000.0;
}

// A raw result of the answer: (symbol, value as the answer gave it, unit).
struct RawRow {
  std::string symbol;
  qv::JsonValue value;
  std::string unit;
};

// Accepts two shapes of answer. A non-empty "values" array gives one row per element; otherwise,
// also when that array is empty, a single "value" gives one row. No rows come back when that value
// is absent or null.
std::vector<RawRow> raw_rows(const qv::JsonValue& answer, const CapForm& form) {
  std::vector<RawRow> rows;
  const qv::JsonValue* values = answer.find("values");
  if (values && values->is_array() && !values->items().empty()) {
    for (const qv::JsonValue& element : values->items()) {
      RawRow row;
      // An element of another shape still gets its row, with the symbol left empty, so rows and
      // elements stay one to one. Items are checked by position, so a short array fills only what
      // it has.
      if (element.is_array()) {
        const auto& items = element.items();
        if (!items.empty() && items[0].is_string()) row.symbol = items[0].text();
        if (items.size() > 1) row.value = items[1];
        if (items.size() > 2 && items[2].is_string()) row.unit = items[2].text();
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }
  const qv::JsonValue* value = answer.find("value");
  if (!value || value->is_null()) return rows;
  RawRow row;
  // The single row is named by the answer's own target, then by the form's target, and by the word
  // "value" when neither names one.
  if (const qv::JsonValue* target = answer.find("target"); target && target->is_string())
    row.symbol = target->text();
  else
    row.symbol = form.target.value_or("value");
  row.value = *value;
  row.unit = qv::json_string_field(answer, "unit");
  rows.push_back(std::move(row));
  return rows;
}

// The form's fields are searched before the catalogue's outputs, so a symbol found in both takes
// the field's wording. `cap` may be null; a symbol found nowhere gets an empty meaning.
std::string row_meaning(std::string_view symbol, const CapForm& form, const CapData* cap) {
  for (const FormField& field : form.fields)
    if (field.symbol == symbol) return field.meaning;
  if (cap)
    for (const Output& output : cap->outputs)
      if (output.symbol == symbol) return output.meaning;
  return {};
}

// Null and booleans are settled before the number formatter is tried; whatever the formatter
// declines is shown as its JSON text.
std::string value_text_of(const qv::JsonValue& value) {
  if (value.is_null()) return "none";
  if (value.is_bool()) return *value.as_bool() ? "true" : "false";
  if (std::optional<std::string> shown = qv::format_value(value)) return *shown;
  return qv::json_write(value);
}

// The unrounded companion of value_text_of: a number keeps its own text and a string goes without
// JSON quotes.
std::string exact_text_of(const qv::JsonValue& value) {
  if (value.is_number()) return value.number_text();
  if (value.is_string()) return value.text();
  return qv::json_write(value);
}

// A name "Ohm's law" with the equation "V = I R" gives "Ohm's law: V = I R". When the equation is
// empty or merely repeats the name, the name stands alone.
std::string equation_line(const qv::JsonValue& answer) {
  std::string name = qv::json_string_field(answer, "name");
  const std::string equation = qv::json_string_field(answer, "equation");
  if (equation.empty() || equation == name) return name;
  return name + ": " + equation;
}

// The entry of the explanation data that a placeholder fills, as the
// renderer looks it up: "in" among the inputs, "out" among the outputs, the
// others among the outputs first.
qv::JsonValue* placeholder_entry(qv::JsonValue& data, const qv::Placeholder& placeholder) {
  // The result points into `data`, so that the caller can change the entry in place; it holds only
  // as long as `data` is not restructured.
  qv::JsonValue* inputs = data.find("inputs");
  qv::JsonValue* outputs = data.find("outputs");
  qv::JsonValue* in_outputs = placeholder.name == "in" || !outputs ? nullptr : outputs->find(placeholder.key);
  if (in_outputs || placeholder.name == "out") return in_outputs;
  return inputs ? inputs->find(placeholder.key) : nullptr;
}

// The explanation data as one template shows it. A value that the template
// follows with a name of its unit ("{out:losses} watts", "{out:aoi_deg}
// degrees") is given no unit, so that the unit is written once; an angle in
// degrees then carries its sign on the number ("30°").
qv::JsonValue data_for_template(std::string_view text, qv::JsonValue data) {
  // The search resumes one character after each brace, so a brace that opens no valid placeholder
  // is passed over and later ones are still found.
  for (std::size_t brace = text.find('{'); brace != std::string_view::npos; brace = text.find('{', brace + 1)) {
    const std::optional<qv::Placeholder> placeholder = qv::parse_placeholder(text.substr(brace + 1));
    if (!placeholder) continue;
    qv::JsonValue* entry = placeholder_entry(data, *placeholder);
    qv::JsonValue* unit = entry && entry->is_object() ? entry->find("unit") : nullptr;
    if (unit && unit->is_string() &&
        begins_with_unit_name(text.substr(brace + 1 + placeholder->length), unit->text()))
      *unit = qv::JsonValue::string("");
  }
  // This pass has to follow the one above: a unit already blanked there is empty here, so it is
  // not attached to the number as well.
  for (std::string_view member : {"inputs", "outputs"}) {
    qv::JsonValue* entries = data.find(member);
    if (!entries || !entries->is_object()) continue;
    for (qv::JsonMember& entry : entries->members()) {
      qv::JsonValue* unit = entry.value.is_object() ? entry.value.find("unit") : nullptr;
      // An empty gap means that the unit is written directly against the number, as a degree sign
      // is.
      const bool attached = unit && unit->is_string() && !unit->text().empty() && unit_gap(unit->text()).empty();
      qv::JsonValue* value = attached ? entry.value.find("value") : nullptr;
      if (!value) continue;
      // The value becomes text that includes the unit, and only then is the unit blanked, since
      // the joined text reads it: 30 and "°" become "30°" and "". A value the formatter declines
      // keeps its separate unit.
      if (std::optional<std::string> shown = qv::format_value(*value)) {
        *value = qv::JsonValue::string(*shown + unit->text());
        *unit = qv::JsonValue::string("");
      }
    }
  }
  return data;
}

// Tries the standard text first and the brief one second, moving on when a text is missing, empty
// or cannot be rendered. Each attempt works on its own copy of the data, because the unit changes
// made for one template would be wrong for the other.
std::optional<std::string> fill_explanation(const Explain& explain, const qv::JsonValue& data) {
  for (const std::optional<std::string>* text : {&explain.standard, &explain.brief}) {
    if (!*text || (*text)->empty()) continue;
    if (std::optional<std::string> filled = qv::render_explanation(**text, data_for_template(**text, data)))
      return filled;
  }
  return std::nullopt;
}

// The two-key answer of a request text that is not JSON.
std::string unrecognized_answer_text(const qv::JsonParseError& error) {
  // Built with the same "outcome" and "message" members that read_answer_text looks for, so this
  // failure is read like any other answer.
  qv::JsonValue answer = qv::JsonValue::object();
  answer.append("outcome", qv::JsonValue::string(std::string(qv::kUnrecognizedFormat)));
  answer.append("message", qv::JsonValue::string("not a JSON request: " + error.text()));
  return qv::json_write(answer);
}

}  // namespace

ResultRow result_row(std::string symbol, std::string meaning, const qv::JsonValue& value, std::string_view unit) {
  // The unit is worked out first because the next statement moves the symbol and the meaning away.
  std::string shown_unit = display_unit(symbol, meaning, unit);
  return {std::move(symbol), std::move(meaning), value_text_of(value), exact_text_of(value), std::move(shown_unit)};
}

// ---------------------------------------------------------------------------
// Building the request

qv::JsonValue explanation_value(std::string_view value, std::string_view type) {
  // Only the two boolean words are special, in any letter case. Other text in a boolean field
  // falls through to the number tests below, so "1" becomes the number 1.
  if (type == "boolean") {
    if (qv::equals_ignoring_ascii_case(value, "true")) return qv::JsonValue::boolean(true);
    if (qv::equals_ignoring_ascii_case(value, "false")) return qv::JsonValue::boolean(false);
  }
  const bool negative = !value.empty() && value[0] == '-';
  std::string_view unsigned_part = value;
  // Only one sign is removed. "--5" keeps a leading "-" here, fails both number tests and stays a
  // string.
  if (!unsigned_part.empty() && (unsigned_part[0] == '+' || unsigned_part[0] == '-')) unsigned_part.remove_prefix(1);
  if (unsigned_part.empty()) return qv::JsonValue::string(std::string(value));
  // Integers stay decimal text instead of passing through a double, so long ones lose no digits.
  // Leading zeros and a plus sign go: "+007" becomes 7, "-007" becomes -7 and "000" becomes 0.
  if (std::all_of(unsigned_part.begin(), unsigned_part.end(), qv::is_ascii_digit)) {
    const std::size_t first = unsigned_part.find_first_not_of('0');
    std::string digits = first == std::string_view::npos ? "0" : std::string(unsigned_part.substr(first));
    return qv::JsonValue::number_text(negative ? "-" + digits : digits);
  }
  const bool decimal_characters = std::all_of(unsigned_part.begin(), unsigned_part.end(), [](char c) {
    return qv::is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
  });
  // The first character after the sign must be a digit or a point, which keeps text such as "e5"
  // from being taken for a number. "1.5e3" becomes 1500, while text that does not parse or is not
  // finite, such as "1e999", stays a string.
  if (decimal_characters && (qv::is_ascii_digit(unsigned_part[0]) || unsigned_part[0] == '.')) {
    const std::optional<double> number = qv::parse_decimal_double(value);
    if (number && std::isfinite(*number)) return qv::JsonValue::from_f64(*number);
  }
  return qv::JsonValue::string(std::string(value));
}

// Fills two objects in step, keyed by the same symbols: `inputs` holds the text sent to the
// solver, `explanation_inputs` the typed value and unit that the explanation shows.
FormRequest form_request(const CapForm& form) {
  qv::JsonValue inputs = qv::JsonValue::object();
  qv::JsonValue explanation_inputs = qv::JsonValue::object();
  std::string refusal;
  for (const FormField& field : form.fields) {
    // The target is the unknown to be solved for, so whatever its box still holds must not be sent
    // as an input.
    if (form.target && field.symbol == *form.target) continue;
    const std::string_view value = qv::strip_white_space(field.value);
    if (value.empty()) continue;
    std::string_view unit;
    if (has_unit_box(field)) unit = qv::strip_white_space(field.unit);
    // A number of no unit kind is explained with the unit its meaning
    // names ("solar zenith angle in degrees").
    const bool plain_number = field.type == "number" || field.type == "integer" || field.type == "vector";
    const std::string explained_unit =
        !has_unit_box(field) && plain_number ? display_unit(field.symbol, field.meaning, "") : std::string(unit);
    FieldInput input = field_input(field);
    // The first refusal in field order is the one reported. The loop goes on regardless, so the
    // request text is complete even for a refused form.
    if (!input.refusal.empty() && refusal.empty()) refusal = std::move(input.refusal);
    inputs.set(field.symbol, qv::JsonValue::string(std::move(input.text)));
    qv::JsonValue explained = qv::JsonValue::object();
    explained.append("value", explanation_value(value, field.type));
    explained.append("unit", qv::JsonValue::string(explained_unit));
    explanation_inputs.set(field.symbol, std::move(explained));
  }
  qv::JsonValue request = qv::JsonValue::object();
  request.append("key", qv::JsonValue::string(form.key));
  request.append("inputs", std::move(inputs));
  // The target member is written in both cases, as null when the form has none.
  request.append("target", form.target ? qv::JsonValue::string(*form.target) : qv::JsonValue::null());
  return {qv::json_write(request), std::move(explanation_inputs), std::move(refusal)};
}

// ---------------------------------------------------------------------------
// The engine side

RequestedCapability requested_capability(const qv::JsonValue& request) {
  // A member that is missing or not a string leaves its part of the result at the default instead
  // of failing.
  RequestedCapability requested;
  if (const qv::JsonValue* key = request.find("key"); key && key->is_string()) requested.key = key->text();
  if (const qv::JsonValue* target = request.find("target"); target && target->is_string())
    requested.target = target->text();
  return requested;
}

// Gives a reference to this thread's own record, which a later answer_request on the same thread
// can replace; copy it to keep it longer.
const std::optional<LastSolved>& last_solved() { return this_thread_last_solved; }

std::string answer_request(const qv::NativeModel& model, std::string_view request_text) {
  qv::JsonParseResult parsed = qv::json_parse(request_text);
  if (!parsed.ok()) return unrecognized_answer_text(parsed.error());
  const qv::JsonValue& request = parsed.value();
  const qv::RequestInputs inputs = qv::request_inputs(request);
  // The counter is read on both sides of the solve and the difference is stored: readings of 100
  // and 350 record 250. The figure request text is made after the second reading, so its work is
  // not counted.
  const std::uint64_t work_before = qv::work_counter();
  const RequestedCapability requested = requested_capability(request);
  qv::Answer answer = qv::solve(model, requested.key, inputs, requested.target);
  const std::uint64_t work_after = qv::work_counter();
  std::string request_key = qv::figures::figure_request_text(request);
  // Cleared before the outcome is looked at, so that an unsolved request does not leave an earlier
  // request's result behind.
  this_thread_last_solved.reset();
  if (answer.outcome == qv::kSolved)
    this_thread_last_solved = LastSolved{answer, std::move(request_key), work_after - work_before};
  return qv::answer_text(answer);
}

// ---------------------------------------------------------------------------
// Reading the answer

ComputeResult read_answer_text(const energy::ModelRecord& model, const CapForm& form, std::string_view answer_text,
                               const qv::JsonValue& explanation_inputs) {
  qv::JsonParseResult parsed = qv::json_parse(answer_text);
  // Text that does not parse is replaced by null, which then takes the same path as an answer
  // without an outcome.
  const qv::JsonValue answer = parsed.ok() ? std::move(parsed.value()) : qv::JsonValue::null();
  ComputeResult result;
  const qv::JsonValue* outcome = answer.find("outcome");
  // An outcome that is missing or not a string is reported as an internal error, so the result
  // carries an outcome in either case.
  result.outcome = outcome && outcome->is_string() ? outcome->text() : std::string(qv::kInternalError);
  result.message = qv::json_string_field(answer, "message");
  result.solved = result.outcome == qv::kSolved;
  const Catalog* catalogue = catalogue_of(model);
  const CapData* cap = nullptr;
  if (catalogue) {
    auto it = catalogue->caps.find(form.key);
    if (it != catalogue->caps.end()) cap = &it->second;
  }
  // An unsolved answer ends here with just its outcome and message; rows, equation, assumptions
  // and explanation stay unset.
  if (!result.solved) return result;

  const std::vector<RawRow> raw = raw_rows(answer, form);
  qv::JsonValue outputs = qv::JsonValue::object();
  for (const RawRow& row : raw) {
    ResultRow shown = result_row(row.symbol, row_meaning(row.symbol, form, cap), row.value, row.unit);
    qv::JsonValue entry = qv::JsonValue::object();
    // The explanation gets the raw value but the unit as displayed, so its wording agrees with the
    // row. `shown` is moved into the rows last, after its unit has been read.
    entry.append("value", row.value);
    entry.append("unit", qv::JsonValue::string(shown.unit));
    outputs.set(row.symbol, std::move(entry));
    result.rows.push_back(std::move(shown));
  }
  result.equation = equation_line(answer);
  if (const qv::JsonValue* assumptions = answer.find("assumptions"); assumptions && assumptions->is_array())
    for (const qv::JsonValue& item : assumptions->items())
      if (item.is_string()) result.assumptions.push_back(item.text());
  if (catalogue) {
    auto it = catalogue->explain.find(form.key);
    // A capability without an explanation entry still gives a full result, only with no
    // explanation.
    if (it != catalogue->explain.end()) {
      qv::JsonValue data = qv::JsonValue::object();
      data.append("inputs", explanation_inputs);
      data.append("outputs", std::move(outputs));
      result.explanation = fill_explanation(it->second, data);
    }
  }
  return result;
}

std::pair<ComputeResult, std::string> compute_capability(const energy::ModelRecord& model, const CapForm& form) {
  const qv::NativeModel& native = model.accessor();
  FormRequest request = form_request(form);
  if (!request.refusal.empty()) {
    // Nothing is solved for a form whose own boxes disagree.
    ComputeResult refused;
    // The refusal takes the form of an ordinary unsolved result, so callers handle it like one
    // from the solver; the request text is returned with it.
    refused.outcome = std::string(qv::kInvalidInput);
    refused.message = std::move(request.refusal);
    return {std::move(refused), std::move(request.text)};
  }
  // The time covers parsing the request, solving and writing the answer text, but neither building
  // the request nor reading the answer. A refused form returns before this point and gets no
  // measured time.
  const auto start = std::chrono::steady_clock::now();
  const std::string answer = answer_request(native, request.text);
  const auto end = std::chrono::steady_clock::now();
  ComputeResult result = read_answer_text(model, form, answer, request.explanation_inputs);
  result.elapsed_ms = elapsed_ms_between(start, end);
  return {std::move(result), std::move(request.text)};
}

}  // namespace desktop
