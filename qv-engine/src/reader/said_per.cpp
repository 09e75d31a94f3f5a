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
#include "reader/recogniser_words.h"
#include "reader/word_sets.h"
#include "reader/value_phrases.h"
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

std::optional<std::string> unit_per_unsaid(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only,
                                           std::size_t first, bool names_input) {
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(first);
  if (!unit || unit->per.empty() || first + unit->tokens >= work.tokens.size()) return std::nullopt;
  // The thing is the unit's last token ("per cell", "/cell").
  const std::size_t thing = first + unit->tokens;
  if (said_per_thing(work, inputs, only, thing, names_input)) return std::nullopt;
  return written_text(work.tokens, thing - 1, thing + 1);
}

std::optional<std::string> bound_before_equals(const ReadingWork& work, const std::vector<std::size_t>& inputs,
                                               std::size_t first) {
  const std::vector<AskToken>& tokens = work.tokens;
  // A word the bound agrees with in the input's words names it ("snow = 2
  // %" of the snow loss, "required: 24 V" of a required voltage).
  const auto agrees = [&](const ValuePhrase& bound) {
    return std::any_of(bound.agrees_with.begin(), bound.agrees_with.end(), [&](const std::string& w) {
      return std::any_of(inputs.begin(), inputs.end(), [&](std::size_t i) {
        return i < work.words.inputs.size() && work.words.inputs[i].words.contains(w);
      });
    });
  };
  if (first < 2 || (tokens[first - 1].raw != "=" && tokens[first - 1].raw != ":")) return std::nullopt;
  const std::size_t end = first - 1;
  for (std::size_t k = end >= 4 ? end - 4 : 0; k < end; ++k) {
    const ValuePhrase* bound = bound_starting_at(tokens, k);
    if (bound && bound->before && !bound->after && k + bound->words.size() == end && !agrees(*bound)) return written_text(tokens, k, end);
  }
  return std::nullopt;
}

bool bound_of_value_itself(const ReadingWork& work, const BoundWord& w, std::size_t value, bool name_before) {
  static const LexiconWords& links = role_words("bound_link");
  if (!w.phrase || w.phrase->kind != PhraseKind::Bound || w.phrase->not_beside.empty() || w.after || w.end != value ||
      w.first == 0)
    return false;
  const AskToken& before = work.tokens[w.first - 1];
  return before.raw == "=" || before.raw == ":" || name_before ||
         (before.kind == TokenKind::Word && links.contains(before.text));
}

bool says_diameter(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only, const BoundWord& w,
                   const Dimension* value_dim) {
  static const LexiconWords& round = role_words("round_extent");
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& diameter = role_words("diameter_noun");
  const std::vector<AskToken>& tokens = work.tokens;
  if (w.phrase || w.end != w.first + 1 || w.first == 0 || !value_dim || value_dim->is_dimensionless() || !only ||
      inputs.empty() || !work.unit_token[w.first - 1] || !recognise::is_word_in(tokens[w.first], round))
    return false;
  if (w.end < tokens.size() && tokens[w.end].kind == TokenKind::Word &&
      (!is_stop_word(tokens[w.end].text) || articles.contains(tokens[w.end].text)))
    return false;
  return std::all_of(inputs.begin(), inputs.end(),
                     [&](std::size_t i) { return diameter.contains(work.words.inputs[i].head_noun); });
}

}  // namespace qv
