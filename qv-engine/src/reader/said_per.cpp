// What a value's words say of the thing or period it is per, and of a part
// of it (said_per.h).
#include "reader/said_per.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/device_subjects.h"
#include "reader/lexicon.h"
#include "reader/number_form_words.h"
#include "reader/word_sets.h"
#include "reader/words.h"

namespace qv {

namespace {

// The word of a token as meanings are compared: lower case, singular.
std::string compared(const AskToken& t) { return normalize_word(to_lower_case(t.text)); }

// Whether a meaning says the word (compared) as a word of its own, not in
// a compound ("day" of "hours per day", no "phase" of "three-phase").
bool meaning_says_word(const std::string& meaning, const std::string& word) {
  const std::vector<AskToken> words = tokenize(meaning);
  return std::any_of(words.begin(), words.end(),
                     [&](const AskToken& t) { return t.kind == TokenKind::Word && compared(t) == word; });
}

// Whether a meaning says its quantity is per the thing with the word "per"
// ("resistance per phase", "subconductors per phase").
bool meaning_says_per(const std::string& meaning, const std::string& thing) {
  static const LexiconWords& per = role_words("per");
  const std::vector<AskToken> words = tokenize(meaning);
  for (std::size_t k = 0; k + 1 < words.size(); ++k)
    if (per.contains(words[k].text) && words[k + 1].kind == TokenKind::Word && compared(words[k + 1]) == thing)
      return true;
  return false;
}

// Whether a meaning says its quantity is of a count of the thing together,
// in a compound that opens with a number ("three-phase", "3-phase").
bool meaning_says_whole_of(const std::string& meaning, const std::string& thing) {
  for (const AskToken& t : tokenize(meaning)) {
    if (t.kind != TokenKind::Word || t.text.find('-') == std::string::npos) continue;
    const std::vector<std::string> pieces = cut_pieces(to_lower_case(t.text), '-');
    if (pieces.size() == 2 && !pieces[0].empty() && normalize_word(pieces[1]) == thing &&
        (number_word_value_anywhere(pieces[0]) || std::isdigit(static_cast<unsigned char>(pieces[0].front()))))
      return true;
  }
  return false;
}

}  // namespace

bool said_per_thing(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only, std::size_t k,
                    bool names_input) {
  if (per_device_modelled(work, k)) return true;
  const std::string thing = compared(work.tokens[k]);
  const auto meaning = [&](std::size_t i) -> const std::string& { return work.procedure.inputs[i].meaning; };
  if (only && std::any_of(inputs.begin(), inputs.end(),
                          [&](std::size_t i) { return meaning_says_whole_of(meaning(i), thing); }))
    return false;
  return names_input ||
         std::any_of(inputs.begin(), inputs.end(), [&](std::size_t i) { return meaning_says_per(meaning(i), thing); });
}

bool said_per_period(const ReadingWork& work, const std::vector<std::size_t>& inputs, std::size_t k) {
  const std::string period = compared(work.tokens[k]);
  return !inputs.empty() && std::all_of(inputs.begin(), inputs.end(), [&](std::size_t i) {
    return meaning_says_word(work.procedure.inputs[i].meaning, period);
  });
}

bool says_part_of_value(const ReadingWork& work, const BoundWord& w) {
  static const LexiconWords& parts = role_words("part_of_value");
  if (w.phrase || w.end != w.first + 1 || work.tokens[w.first].kind != TokenKind::Word) return false;
  // A part written with its count ("two-thirds") is read by its last piece.
  const std::string& text = work.tokens[w.first].text;
  return parts.contains(text) || parts.contains(text.substr(text.rfind('-') + 1));
}

}  // namespace qv
