// Values of the asked result said as a record or a claim
// (result_records.h).
#include "reader/result_records.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most stop words between the record word and the value ("claims about
// 0.78", "logged a peak of 870 kW").
constexpr std::size_t kMostWordsBetween = 3;
// Most words before the record word said of the one recording ("the site
// meter logged"): one that names an input ties the value to that input.
constexpr std::size_t kMostRecorderWords = 3;

// Whether a value of this unit (none: a plain number) and the result are
// of one kind: the dimension of the result, or a plain number where the
// result is one.
bool of_result_kind(const std::optional<UnitRun>& unit, const OutputWords& result) {
  if (!unit) return !result.dim;
  return result.dim && dimensions_equal(*result.dim, unit->unit.dim);
}

// Whether an input with no value could take a value of this unit (none:
// a plain number): one of its dimension, or a plain number input.
bool an_input_could_take(const ReadingWork& work, const std::optional<UnitRun>& unit) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    if (work.placed.contains(input.symbol)) continue;
    if (!is_number_input(input) && !input.choices.empty()) continue;
    const Dimension* kind = kind_dimension(work.model, input.kind);
    if (!unit) {
      if (!kind || is_dimensionless(*kind)) return true;
      continue;
    }
    const InputWords& words = work.words.inputs[i];
    if ((kind && dimensions_equal(*kind, unit->unit.dim)) ||
        (words.given_in && dimensions_equal(words.given_in->dim, unit->unit.dim)) ||
        (words.meaning_unit && dimensions_equal(words.meaning_unit->dim, unit->unit.dim)))
      return true;
  }
  return false;
}

// Whether the word at k names an input of the capability: the one of that
// symbol, or any where the symbol is empty.
bool names_an_input(const ReadingWork& work, std::size_t k, const std::string& symbol = "") {
  if (work.tokens[k].kind != TokenKind::Word) return false;
  const std::string w = normalize_word(to_lower_case(work.tokens[k].text));
  if (is_stop_word(w)) return false;
  for (std::size_t i = 0; i < work.words.inputs.size() && i < work.procedure.inputs.size(); ++i)
    if ((symbol.empty() || work.procedure.inputs[i].symbol == symbol) && work.words.inputs[i].words.contains(w))
      return true;
  return false;
}

// The position of the record or claim word (a claim's alone where
// claims_only) the value at p follows in its sentence, past stop words
// alone; none.
std::optional<std::size_t> record_word_before(const ReadingWork& work, std::size_t p, bool claims_only) {
  static const LexiconWords& records = role_words("result_record");
  static const LexiconWords& claims = role_words("result_claim");
  const std::size_t start = list_reading::sentence_of(work.tokens, p).first;
  std::size_t between = 0;
  for (std::size_t k = p; k > start;) {
    --k;
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word) return std::nullopt;
    const std::string w = to_lower_case(t.text);
    if (claims.contains(w) || (!claims_only && records.contains(w))) return k;
    if (!is_stop_word(normalize_word(w)) || ++between > kMostWordsBetween) return std::nullopt;
  }
  return std::nullopt;
}

// Whether words said of the record name an input (the one of that symbol,
// or any where it is empty): the few words of its recorder before it, back
// to a mark, and the word right after the value.
bool record_names_input(const ReadingWork& work, std::size_t record, std::size_t value_end,
                        const std::string& symbol = "") {
  const std::size_t start = list_reading::sentence_of(work.tokens, record).first;
  for (std::size_t k = record, n = 0; k > start && n < kMostRecorderWords; ++n) {
    --k;
    if (work.tokens[k].kind != TokenKind::Word) break;
    if (names_an_input(work, k, symbol)) return true;
  }
  return value_end < work.tokens.size() && names_an_input(work, value_end, symbol);
}

// Whether the input of this symbol is a rating: a word of its meaning is
// one of the lexicon's "rating_input" row (the DC rating, the rated power).
bool is_rating_input(const ReadingWork& work, const std::string& symbol) {
  static const LexiconWords& rating_words = role_words("rating_input");
  for (std::size_t i = 0; i < work.words.inputs.size() && i < work.procedure.inputs.size(); ++i)
    if (work.procedure.inputs[i].symbol == symbol)
      return std::any_of(rating_words.begin(), rating_words.end(),
                         [&](const std::string& w) { return work.words.inputs[i].words.contains(normalize_word(w)); });
  return false;
}

const OutputWords* result_words(const ReadingWork& work, const std::string& target) {
  const auto result = std::find_if(work.words.outputs.begin(), work.words.outputs.end(),
                                   [&](const OutputWords& o) { return o.symbol == target; });
  return result == work.words.outputs.end() ? nullptr : &*result;
}

}  // namespace

void set_aside_records_of_result(ReadingWork& work, const std::string& target) {
  Reading& reading = work.reading;
  if (reading.unplaced.empty()) return;
  const OutputWords* result = result_words(work, target);
  if (!result) return;
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number) continue;
    const bool placed = std::any_of(work.placed_values.begin(), work.placed_values.end(),
                                    [&](const PlacedValue& v) { return v.first <= p && p < v.end; });
    if (placed || std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) != work.set_aside_tokens.end())
      continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    const std::size_t end = p + 1 + (unit ? unit->tokens : 0);
    const std::string written = written_text(tokens, p, end);
    const auto left = std::find(reading.unplaced.begin(), reading.unplaced.end(), written);
    if (left == reading.unplaced.end() || !of_result_kind(unit, *result) || an_input_could_take(work, unit))
      continue;
    const std::optional<std::size_t> record = record_word_before(work, p, false);
    if (!record || record_names_input(work, *record, end)) continue;
    reading.unplaced.erase(left);
    if (reading.unread > 0) --reading.unread;
    for (std::size_t q = p; q < end; ++q) work.set_aside_tokens.push_back(q);
    reading.set_aside.push_back(written);
  }
}

std::optional<Doubt> record_placed_on_input(const ReadingWork& work, const std::string& target) {
  const OutputWords* result = result_words(work, target);
  if (!result) return std::nullopt;
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.first >= work.tokens.size() || work.tokens[placed.first].kind != TokenKind::Number) continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(placed.first);
    const std::size_t end = placed.first + 1 + (unit ? unit->tokens : 0);
    if (!of_result_kind(unit, *result)) continue;
    const std::optional<std::size_t> record =
        record_word_before(work, placed.first, !is_rating_input(work, placed.symbol));
    if (!record || record_names_input(work, *record, end, placed.symbol)) continue;
    return make_doubt(Reason::WordsDescribeResult, {written_text(work.tokens, placed.first, end), placed.symbol});
  }
  return std::nullopt;
}

}  // namespace qv
