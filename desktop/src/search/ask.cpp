/*
 * Turns a question in words into an AskReading of one capability or an AskNotice with capabilities
 * to try. ask_question trims the text, has the reader answer it and passes the JSON result to
 * outcome_of_ask_result, which picks the variant by whether the result names a capability. Inputs
 * become value and unit texts through read_input and split_value_text, and hits are completed by
 * make_search_hit. When a notice has no alternatives of its own, the capability search supplies
 * them.
 */
#include "search/ask.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "framework/lib.h"
#include "model/answer.h"
#include "reader/ask.h"
#include "reader/words.h"
#include "search/search.h"

namespace desktop {

namespace {

constexpr std::size_t kMaxHits = 6;
// A notice quotes at most this many characters of the question.
constexpr std::size_t kShownQuestionChars = 200;
constexpr std::string_view kEmptyQuestion = "Type a question, e.g. one of the worked examples.";
constexpr std::string_view kNotRead =
    "No model reads this question. Try other words, use a worked example's wording, or search on the left.";

bool is_scalar(const qv::JsonValue& v) { return v.is_null() || v.is_bool() || v.is_number() || v.is_string(); }

// Chooses the box texts by JSON type. Only a string can yield a unit; a flat array is joined, so
// [1, 2] becomes "1, 2", and an empty array becomes an empty value. Objects and nested arrays are
// shown as compact JSON.
ReadInput read_input(const std::string& symbol, const qv::JsonValue& value) {
  if (value.is_null()) return {symbol, "", ""};
  if (value.is_bool()) return {symbol, *value.as_bool() ? "true" : "false", ""};
  if (value.is_number()) return {symbol, value.number_text(), ""};
  if (value.is_string()) return split_value_text(symbol, value.text());
  if (value.is_array() && std::all_of(value.items().begin(), value.items().end(), is_scalar)) {
    std::string joined;
    for (std::size_t i = 0; i < value.items().size(); ++i) {
      if (i) joined += ", ";
      const qv::JsonValue& item = value.items()[i];
      joined += qv::json_as_text(item);
    }
    return {symbol, joined, ""};
  }
  return {symbol, qv::json_write(value), ""};
}

// The hits of an ask result's "alternatives", in order.
std::vector<SearchHit> alternative_hits(const qv::JsonValue& result) {
  std::vector<SearchHit> hits;
  const qv::JsonValue* alternatives = result.find("alternatives");
  if (!alternatives || !alternatives->is_array()) return hits;
  for (const qv::JsonValue& element : alternatives->items()) {
    const qv::JsonValue* key = element.is_object() ? element.find("capability") : nullptr;
    // An element without a text key cannot be opened as a capability, so it is skipped and the
    // rest still count.
    if (!key || !key->is_string()) continue;
    hits.push_back(make_search_hit(energy::model_id(), key->text(), qv::json_string_or_empty(element.find("name")), "", 0.0f));
  }
  return hits;
}

// The answer's leading value (its "solved_for", "value" and "unit", which
// the reader gives in the asked unit) as a result row; none without a
// number.
std::optional<ResultRow> leading_answer(const qv::JsonValue* answer) {
  if (!answer || !answer->is_object()) return std::nullopt;
  const qv::JsonValue* value = answer->find("value");
  const std::string symbol = qv::json_string_or_empty(answer->find("solved_for"));
  // All three conditions matter: without a numeric value or a symbol to label it there is no row,
  // though the outcome may still report has_answer.
  if (!value || !value->is_number() || symbol.empty()) return std::nullopt;
  return result_row(symbol, qv::json_string_or_empty(answer->find("phrase")), *value,
                    qv::json_string_or_empty(answer->find("unit")));
}

}  // namespace

std::string ask_bar_text(std::string_view text) {
  // The limit counts characters while substr needs bytes, so offset_of converts it and no UTF-8
  // sequence is split.
  return std::string(text.substr(0, qv::utf8::offset_of(text, kAskBarChars)));
}

std::string shown_question(std::string_view ask_text) {
  const std::string trimmed(qv::strip_blanks(ask_text));
  const std::size_t end = qv::utf8::offset_of(trimmed, kShownQuestionChars);
  if (end == trimmed.size()) return trimmed;
  // Trimmed again because the cut may fall just after a blank, which would otherwise stand before
  // the ellipsis.
  return std::string(qv::strip_blanks(std::string_view(trimmed).substr(0, end))) + "…";
}

const std::string& ask_placeholder() {
  static const std::string placeholder = "Ask in words, e.g. " + std::string(kAskExample.question);
  return placeholder;
}

// Splits only when a number is followed by a blank. "1e3 m" scans the digit, then the exponent to
// j = 3, giving "1e3" and "m". "100kV" has no blank at j, so the whole text stays the value with
// an empty unit.
ReadInput split_value_text(std::string symbol, std::string_view text) {
  const std::string s(qv::strip_blanks(text));
  if (s.empty()) return {std::move(symbol), "", ""};
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  std::size_t j = i;
  while (j < s.size() && (qv::is_ascii_digit(s[j]) || s[j] == '.')) ++j;
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E') && j > i) {
    // The exponent is taken only if a digit follows it. In "5eV" k stops at 'V' and j stays 1, so
    // the 'e' is not swallowed into the number.
    std::size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && qv::is_ascii_digit(s[k])) {
      while (k < s.size() && qv::is_ascii_digit(s[k])) ++k;
      j = k;
    }
  }
  // Rejects a run of points or a lone sign, which the scan above accepts: ". m" stays whole as the
  // value.
  const bool has_digit = std::any_of(s.begin() + static_cast<std::ptrdiff_t>(i),
                                     s.begin() + static_cast<std::ptrdiff_t>(j), qv::is_ascii_digit);
  if (j <= i || !has_digit || j >= s.size() || !qv::is_blank(s[j])) return {std::move(symbol), s, ""};
  return {std::move(symbol), s.substr(0, j), std::string(qv::strip_blanks(std::string_view(s).substr(j)))};
}

AskOutcome outcome_of_ask_result(const qv::JsonValue& result, std::string_view question) {
  const qv::JsonValue* capability = result.is_object() ? result.find("capability") : nullptr;
  if (capability && capability->is_string()) {
    const std::string key = capability->text();
    AskReading reading;
    const qv::JsonValue* request = result.find("request");
    const qv::JsonValue* inputs = request && request->is_object() ? request->find("inputs") : nullptr;
    // The request's inputs take precedence; the result's own "inputs" serve only when the request
    // has no such object.
    if (!inputs || !inputs->is_object()) inputs = result.find("inputs");
    if (inputs && inputs->is_object())
      for (const auto& member : inputs->members()) reading.inputs.push_back(read_input(member.key, member.value));
    if (const qv::JsonValue* target = request && request->is_object() ? request->find("target") : nullptr;
        target && target->is_string())
      reading.target = target->text();
    // Distinct from reading.target, which comes from the request: this one is the result's
    // top-level "target".
    if (const qv::JsonValue* asked = result.find("target"); asked && asked->is_string()) reading.asked = asked->text();
    for (SearchHit& hit : alternative_hits(result)) {
      // The capability that was read is the main hit, so it must not be offered again as an
      // alternative.
      if (hit.key == key) continue;
      const bool repeated = std::any_of(reading.alternatives.begin(), reading.alternatives.end(),
                                        [&](const SearchHit& h) { return h.model_id == hit.model_id && h.key == hit.key; });
      if (!repeated) reading.alternatives.push_back(std::move(hit));
    }
    // Cut after the duplicates are dropped, so that repeats do not use up the six places.
    if (reading.alternatives.size() > kMaxHits) reading.alternatives.resize(kMaxHits);
    reading.outcome = qv::json_string_or_empty(result.find("outcome"));
    reading.message = qv::json_string_or_empty(result.find("message"));
    const qv::JsonValue* answer = result.find("answer");
    // Looser than reading.answer: an answer object without a leading number sets this flag and
    // leaves the row empty.
    reading.has_answer = answer && !answer->is_null();
    reading.answer = leading_answer(answer);
    if (const qv::JsonValue* needs = result.find("needs"); needs && needs->is_array())
      for (const qv::JsonValue& need : needs->items())
        if (need.is_string()) reading.needs.push_back(need.text());
    reading.hit = make_search_hit(energy::model_id(), key, qv::json_string_or_empty(result.find("name")), "", 0.0f);
    return reading;
  }
  AskNotice notice;
  notice.closest = result.is_object() ? alternative_hits(result) : std::vector<SearchHit>{};
  const qv::JsonValue* outcome = result.is_object() ? result.find("outcome") : nullptr;
  // The reader's own words for a question it found ambiguous, or refused as
  // it stands (too long to read); the fixed text for every other outcome.
  if (outcome && outcome->is_string() && (outcome->text() == "AMBIGUOUS" || outcome->text() == qv::kInvalidInput))
    notice.message = qv::json_string_or_empty(result.find("message"));
  // The search runs only when the reader offered nothing, so the reader's alternatives keep their
  // order and priority.
  if (notice.closest.empty()) notice.closest = search_capabilities(question, kMaxHits);
  if (notice.closest.size() > kMaxHits) notice.closest.resize(kMaxHits);
  // Also covers an ambiguous or refused question whose result carries no message, so a notice
  // always has text.
  if (notice.message.empty()) notice.message = std::string(kNotRead);
  return notice;
}

AskOutcome ask_question(std::string_view question) {
  const std::string trimmed(qv::strip_blanks(question));
  // Returns before the model is initialised, so an empty question costs nothing.
  if (trimmed.empty()) return AskNotice{std::string(kEmptyQuestion), {}};
  // Must come before native_model() is used in the next statement.
  energy::init_model_once();
  const qv::JsonValue result = qv::answer_question(energy::native_model(), trimmed);
  return outcome_of_ask_result(result, trimmed);
}

}  // namespace desktop
