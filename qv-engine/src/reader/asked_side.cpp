// The side a result is asked on against the side its meaning gives it
// (asked_side.h).
#include "reader/asked_side.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reader/lexicon.h"
#include "reader/reading_helpers.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/word_sets.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most tokens between the asked phrase and the word of the side it is
// asked on ("referred to the high-voltage side").
constexpr std::size_t kMostWordsToSide = 5;

bool is_side_word(const AskToken& t) {
  static const LexiconWords& nouns = role_words("side_noun");
  static const LexiconWords& higher = role_words("higher_side");
  static const LexiconWords& lower = role_words("lower_side");
  return recognise::is_word_in(t, nouns) || recognise::is_word_in(t, higher) || recognise::is_word_in(t, lower);
}

// Most words between the test a side is said of and the side ("short-
// circuit test on the HV side").
constexpr std::size_t kMostWordsTestToSide = 6;

// Whether the side asked (its words at [first, end) past the link) is
// said elsewhere in the question of the test the result's meaning names
// ("Short-circuit test on the HV side" of a result on the short-circuit
// side): the words of the side again, after a word of the meaning that is
// no side's within a few words before.
bool side_said_of_result_test(const std::vector<AskToken>& tokens, const WordSet& meaning, std::size_t first,
                              std::size_t end) {
  static const LexiconWords& nouns = role_words("side_noun");
  std::vector<std::string> side;
  for (std::size_t k = first; k < end; ++k)
    if (is_side_word(tokens[k]) && !nouns.contains(tokens[k].text)) side.push_back(tokens[k].text);
  for (std::size_t k = first; k < end; ++k)
    if (!is_stop_word(tokens[k].text) && !is_side_word(tokens[k]) && side.empty()) side.push_back(tokens[k].text);
  if (side.empty()) return false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (k >= first && k < end) continue;
    if (tokens[k].text != side.front()) continue;
    for (std::size_t b = k, n = 0; b > 0 && n < kMostWordsTestToSide; --b, ++n) {
      const AskToken& t = tokens[b - 1];
      if (t.kind != TokenKind::Word) break;
      if (meaning.contains(t.text) && !is_side_word(t) && !is_stop_word(t.text)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<Doubt> asked_side_doubt(const ReadingWork& work) {
  static const LexiconWords& nouns = role_words("side_noun");
  const TargetOutput target = target_output(work);
  if (!target.words) return std::nullopt;
  const WordSet& meaning = target.words->meaning_tokens;
  if (std::none_of(nouns.begin(), nouns.end(), [&](const std::string& n) { return meaning.contains(n); }))
    return std::nullopt;
  const NounPhrase& asked = work.annotation.asked_phrase;
  const std::optional<std::size_t> end_of_asked = asked.last_position();
  if (!end_of_asked) return std::nullopt;
  const std::size_t last = *end_of_asked;
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = last + 1; k < tokens.size() && k <= last + kMostWordsToSide; ++k) {
    if (tokens[k].kind != TokenKind::Word) return std::nullopt;
    if (!is_side_word(tokens[k])) continue;
    std::size_t end = k + 1;
    while (end < tokens.size() && end <= last + kMostWordsToSide + 1 && tokens[end].kind == TokenKind::Word &&
           recognise::is_word_in(tokens[end], nouns))
      ++end;
    // A word of the side asked that the meaning does not hold: a side of
    // its own ("primary", "HV"), not a word of the capability's ("test" of
    // "the short-circuit test side").
    bool other_side = false;
    for (std::size_t w = last + 1; w < end && !other_side; ++w) {
      const std::string& text = tokens[w].text;
      if (is_stop_word(text) || meaning.contains(text) || recognise::is_word_in(tokens[w], nouns)) continue;
      other_side = is_side_word(tokens[w]) || !work.words.own.contains(normalize_word(text));
    }
    if (!other_side || side_said_of_result_test(tokens, meaning, last + 1, end)) return std::nullopt;
    return make_doubt(Reason::ComplementNotNamed, {written_text(tokens, last + 1, end)});
  }
  return std::nullopt;
}

}  // namespace qv
