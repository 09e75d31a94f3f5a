// Whether a value placed on an input is named as the asked result
// (value_of_asked_result.h).
#include "reader/value_of_asked_result.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/value_phrases.h"
#include "reader/words.h"

namespace qv {

namespace {

// Whether a word is one the lexicon marks as neutral on its own ("measured",
// "about"): it says nothing of which quantity a value is.
bool is_neutral_word(const std::string& word) {
  // Asked of the words of every reading: the words normalised once.
  static const WordSet neutral = [] {
    WordSet out;
    for (const ValuePhrase& phrase : value_phrases())
      if (phrase.kind == PhraseKind::Neutral && phrase.words.size() == 1 && !phrase.unless_computed)
        out.insert(normalize_word(phrase.words[0]));
    return out;
  }();
  return neutral.contains(word);
}

}  // namespace

// Whether the name before a value placed on `input` is just the name of the
// result the question asks for (target), of the value's dimension, and the input is told
// apart from that result by words the name leaves out ("cell temperature
// 47 °C" beside the nominal operating cell temperature, of a capability
// that computes the cell temperature): the value is that result's, not the
// input's. A word the lexicon marks as neutral tells nothing apart; the
// words of the asked result name no value ("the terminal voltage 20 s
// after"), and a word of the input's after the value names it ("pressure
// 1005 hPa measured at 2 m").
bool value_names_asked_result(const ReadingWork& work, const std::vector<BoundWord>& before, std::size_t first,
                              std::size_t input, const NounPhrase& asked, const std::string& target) {
  WordSet named;
  for (const BoundWord& w : before)
    for (std::size_t k = w.first; k < w.end && k < first; ++k) {
      const std::string word = normalize_word(without_apostrophes(work.tokens[k].text));
      const bool asked_word = std::find(asked.head_positions.begin(), asked.head_positions.end(), k) !=
                              asked.head_positions.end();
      if (!is_stop_word(word) && !asked_word) named.insert(word);
    }
  const WordSet& own = work.words.inputs[input].head_words;
  if (named.empty() || own == named) return false;
  const bool told_apart = std::any_of(own.begin(), own.end(), [&](const std::string& w) {
    return !named.contains(w) && !is_stop_word(w) && !is_neutral_word(w);
  });
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(first);
  if (!told_apart || !unit) return false;
  for (const BoundWord& w : words_after(work, value_end(work, first + 1)))
    for (std::size_t k = w.first; k < w.end; ++k)
      if (own.contains(normalize_word(work.tokens[k].text))) return false;
  const auto asked_output = std::find_if(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                                         [&](const OutputDecl& o) { return o.symbol == target; });
  const std::size_t at = static_cast<std::size_t>(asked_output - work.procedure.outputs.begin());
  if (asked_output == work.procedure.outputs.end() || at >= work.words.outputs.size()) return false;
  const OutputWords& output = work.words.outputs[at];
  WordSet head;
  for (const std::string& h : output.head) head.insert(normalize_word(to_lower_case(h)));
  return head == named && output.dim && dimensions_equal(*output.dim, unit->unit.dim);
}

}  // namespace qv
