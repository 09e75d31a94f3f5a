#include "reader/place_heads.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/qualifiers.h"
#include "reader/reading_helpers.h"
#include "reader/reading_work.h"
#include "reader/reasons.h"
#include "reader/stated_numbers.h"
#include "reader/words.h"

namespace qv {

namespace {

// The most words read after the asked phrase for the place it is asked at.
constexpr std::size_t kMostWordsToPlace = 5;

// Whether a normalised word names a place on a line, a bus system or a
// machine by itself, whose word before says which (the lexicon's
// "place_head": "sending end", "plant bus", "LV side", "motor terminals").
bool is_place_head(std::string_view word) {
  static const LexiconWords& heads = role_words("place_head");
  return heads.contains(word);
}

// The word of a place and the word written right before it, both normalised
// and lower case: the two pieces of a hyphened word ("plant-bus"), or the
// word and the word token before it. Empty where no word comes before.
struct PlaceWords {
  std::string place;
  std::string before;
  std::string before_raw;
};

PlaceWords place_words(const std::vector<AskToken>& tokens, const std::vector<bool>& unit_token, std::size_t p) {
  const std::string raw = to_lower_case(tokens[p].raw);
  if (const std::size_t dash = raw.rfind('-'); dash != std::string::npos && dash > 0) {
    const std::size_t start = raw.rfind('-', dash - 1);
    const std::string before = raw.substr(start == std::string::npos ? 0 : start + 1, dash - (start == std::string::npos ? 0 : start + 1));
    return {normalize_word(raw.substr(dash + 1)), normalize_word(before), before};
  }
  PlaceWords out{normalize_word(raw), {}, {}};
  if (p == 0 || tokens[p - 1].kind != TokenKind::Word || unit_token[p - 1]) return out;
  out.before_raw = tokens[p - 1].raw;
  out.before = normalize_word(to_lower_case(tokens[p - 1].raw));
  return out;
}

// Whether a word said before a place is one of the input's own: written in
// its meaning, meant by it (a synonym of the word or of the word with the
// place, "load end" as "receiving end"; a qualifier, "suction" as
// "inlet"), or the initials of a hyphened word of its meaning ("HV" of
// "high-voltage").
bool own_word(const WordSet& own, const std::vector<std::string>& meaning_words, const std::string& word,
              const std::string& place) {
  if (own.contains(word)) return true;
  const auto any_own = [&](const std::vector<std::string>& means) {
    return std::any_of(means.begin(), means.end(), [&](const std::string& m) { return m != place && own.contains(m); });
  };
  std::vector<ContextWord> qualified{ContextWord{word}};
  add_qualifier_words(qualified);
  std::vector<std::string> qualifier_means;
  for (std::size_t k = 1; k < qualified.size(); ++k) qualifier_means.push_back(qualified[k].word);
  if (any_own(synonym_words(word)) || any_own(synonym_words(word + " " + place)) || any_own(qualifier_means))
    return true;
  for (const std::string& m : meaning_words) {
    std::string initials;
    for (std::size_t at = 0; at < m.size(); at = m.find('-', at) == std::string::npos ? m.size() : m.find('-', at) + 1)
      initials += m[at];
    if (initials.size() > 1 && initials == word) return true;
  }
  return false;
}

// Whether the meaning says the place with a word of its own before
// it ("infinite-bus", "receiving-end", "high-voltage side"), which another
// word before the place then contradicts; not where it says the place bare
// ("a fault at the terminals").
bool has_own_place(std::string_view meaning, const std::string& place) {
  const std::vector<AskToken>& tokens = tokens_of_text(to_lower_case(meaning));
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    const std::size_t dash = tokens[i].text.rfind('-');
    if (dash != std::string::npos && dash > 0 && normalize_word(tokens[i].text.substr(dash + 1)) == place) return true;
    if (i > 0 && normalize_word(tokens[i].text) == place && tokens[i - 1].kind == TokenKind::Word &&
        !is_stop_word(tokens[i - 1].text))
      return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> other_place_word(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                                            const InputWords& words) {
  // The inputs of the value's kind besides this one, which the words before
  // a place tell apart from it.
  std::vector<const InputWords*> others;
  for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i) {
    const InputDecl& other = work.procedure.inputs[i];
    if (&other != &input && other.kind == input.kind && is_number_input(other)) others.push_back(&work.words.inputs[i]);
  }
  // With none, only a contrary of the input's own word before the place
  // says another place ("sending end" of the receiving-end voltage); any
  // other word there may name the same place ("the quarry end").
  const bool alone = others.empty();
  const auto shared = [&](const std::string& w) {
    return std::all_of(others.begin(), others.end(), [&](const InputWords* o) { return o->words.contains(w); });
  };
  std::optional<std::string> other_place;
  for (const ContextWord& c : n.context) {
    if (c.position >= work.tokens.size() || work.tokens[c.position].kind != TokenKind::Word) continue;
    const PlaceWords at = place_words(work.tokens, work.unit_token, c.position);
    if (!is_place_head(at.place)) {
      // A word of this input that another of its kind lacks names it by
      // more than a place.
      if (words.words.contains(c.word) && !shared(c.word)) return std::nullopt;
      continue;
    }
    if (!words.words.contains(at.place) || at.before.empty() || is_stop_word(at.before) || is_place_head(at.before))
      continue;
    // "the infinite bus", "the sending end", "the HV side", "the load end":
    // the place is the input's own.
    if (own_word(words.words, words.meaning_words, at.before, at.place)) return std::nullopt;
    // A place the input's meaning names bare ("a fault at the terminals")
    // is any such place; the word before it only says whose.
    if (!has_own_place(input.meaning, at.place)) continue;
    if (alone && !contrary_said(at.before, [&](const std::string& w) { return words.words.contains(w); })) continue;
    if (!other_place) other_place = at.before_raw;
  }
  return other_place;
}

std::optional<Doubt> asked_place_doubt(const ReadingWork& work) {
  const TargetOutput target = target_output(work);
  if (!target.words) return std::nullopt;
  const OutputWords& words = *target.words;
  const std::string& meaning = target.decl->meaning;
  const NounPhrase& asked = work.annotation.asked_phrase;
  const std::optional<std::size_t> end_of_asked = asked.last_position();
  if (!end_of_asked) return std::nullopt;
  const std::size_t last = *end_of_asked;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<std::string> meaning_words(words.meaning_words.begin(), words.meaning_words.end());
  // The words closing the asked sentence, up to its mark.
  for (std::size_t k = last + 1; k < tokens.size() && k <= last + kMostWordsToPlace; ++k) {
    if (tokens[k].kind != TokenKind::Word) return std::nullopt;
    const PlaceWords at = place_words(tokens, work.unit_token, k);
    if (!is_place_head(at.place) || !words.terms.contains(at.place) || at.before.empty() || is_stop_word(at.before) ||
        is_place_head(at.before))
      continue;
    if (own_word(words.terms, meaning_words, at.before, at.place) || !has_own_place(meaning, at.place))
      return std::nullopt;
    // Only a word another result holds says the place is that result's
    // ("grid" of the infinite bus's); a word of none is read as the place.
    bool others = false;
    for (std::size_t x = 0; x < work.words.outputs.size() && !others; ++x) {
      const OutputWords& other = work.words.outputs[x];
      others = &other != target.words && own_word(other.terms, {other.meaning_words.begin(), other.meaning_words.end()}, at.before, at.place);
    }
    if (!others) return std::nullopt;
    const std::size_t from = at.before_raw == tokens[k].raw || k == 0 ? k : k - 1;
    return make_doubt(Reason::ComplementNotNamed, {written_text(tokens, from, k + 1)});
  }
  return std::nullopt;
}

}  // namespace qv
