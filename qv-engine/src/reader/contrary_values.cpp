// A value said of the contrary of what its input is ("33 kV at the sending
// end" of a receiving-end voltage), named in the doubt.
#include "reader/contrary_values.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/reading_helpers.h"

namespace qv {

namespace {

// Most words after a placed value, to the end of its clause, that may say
// which of two contrary things it is of ("33 kV at the sending end").
constexpr std::size_t kContraryWordsAfter = 4;
// Most words of its clause before a placed value that may say the same.
constexpr std::size_t kContraryWordsBefore = 5;

// The word at k, or the phrase of two words it opens ("supply end" means
// "sending end"), that says the contrary of a word `says` holds: that
// word, normalised, or "" where none does.
template <typename Says>
std::string contrary_word_at(const std::vector<AskToken>& tokens, std::size_t k, const Says& says,
                             const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> words;
  if (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word)
    for (const std::string& m : synonym_words(normalize_word(tokens[k].text + " " + tokens[k + 1].text)))
      words.push_back(m);
  // A phrase joined by its hyphen ("supply-end") is the phrase.
  for (const std::string& m : synonym_words(normalize_word(replace_all(tokens[k].text, '-', ' ')))) words.push_back(m);
  for (const std::string& piece : cut_pieces(tokens[k].text, '-')) words.push_back(normalize_word(piece));
  for (const std::string& w : words)
    if (!says(w) && contrary_said(w, says, rows)) return w;
  return {};
}

}  // namespace

// A word said right after a placed value, before the next value or mark,
// or in the name said right before it, whose contrary (the lexicon's
// "contrary_words") its input's meaning says and it does not: "with 33 kV
// at the sending end" and "sending end 33 kV" are no receiving-end voltage,
// nor "33 kV at the supply end", the end a supply is at. The doubt names
// the value, what it is said to be and the input.
std::optional<Doubt> contrary_value_doubt(const ReadingWork& work, const PlacedValue& placed) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == placed.symbol; });
  if (input == work.procedure.inputs.end()) return std::nullopt;
  const std::vector<std::string>& meaning = work.words.inputs[input - work.procedure.inputs.begin()].meaning_words;
  const auto says = [&](const std::string& w) { return std::find(meaning.begin(), meaning.end(), w) != meaning.end(); };
  const auto doubt = [&](std::size_t first, std::size_t end, const std::string& w) {
    return make_doubt(Reason::OtherQuantity, {written_text(tokens, first, end), w + " one", input->meaning});
  };
  std::size_t unit_end = placed.end;  // past the value's unit
  while (unit_end < tokens.size() && unit_end < work.unit_token.size() && work.unit_token[unit_end]) ++unit_end;
  // A word that joins another value on ("235 kV and a receiving end at
  // 225 kV") ends the phrase.
  const auto joins = [&](std::size_t k) { return tokens[k].text == "and" || tokens[k].text == "or"; };
  // The words of the asked phrase name the result, not the value after
  // them ("the sending-end voltage of a 33 kV line", "the drop at the load
  // end: 11 kV source").
  const NounPhrase& asked = work.annotation.asked_phrase;
  const auto asked_at = [&](std::size_t k) {
    return std::find(asked.head_positions.begin(), asked.head_positions.end(), k) != asked.head_positions.end() ||
           std::find(asked.complement_positions.begin(), asked.complement_positions.end(), k) !=
               asked.complement_positions.end();
  };
  // The name said right before the value ("sending end: 33 kV"), but a
  // place said of another thing ("the drop at the load end: 11 kV source").
  static const LexiconWords& place_words = role_words("value_said_at");
  if (placed.first < work.annotation.number_words.size()) {
    const std::vector<std::size_t>& name = work.annotation.number_words[placed.first].name;
    static const LexiconWords& articles = role_words("article");
    std::size_t before = name.empty() ? 0 : name.back();
    while (before > 0 && articles.contains(to_lower_case(tokens[before - 1].text))) --before;
    const bool of_another = before > 0 && place_words.contains(tokens[before - 1].text);
    for (std::size_t k : of_another ? std::vector<std::size_t>{} : name)
      if (asked_at(k)) break;
      else if (const std::string w = contrary_word_at(tokens, k, says, contrary_words_named_before()); !w.empty())
        return doubt(name.back(), unit_end, w);
  }
  // The words of its clause right before it, back to a mark or another
  // value ("the supply end is held at 33 kV"), and the words that say a
  // value is of where a thing is fed from ("fed from a bus at 33 kV": the
  // lexicon's "value_said_from", which say the contrary of "receiving").
  static const LexiconWords& from_words = role_words("value_said_from");
  const auto from_said = [&](std::size_t k) {
    return from_words.contains(tokens[k].text) && !says("sending") &&
           contrary_said("sending", says, contrary_words_named_before());
  };
  for (std::size_t k = placed.first, n = 0; k > 0 && n < kContraryWordsBefore; --k, ++n) {
    const std::size_t b = k - 1;
    if (tokens[b].kind != TokenKind::Word || (b < work.unit_token.size() && work.unit_token[b]) || joins(b) ||
        asked_at(b))
      break;
    if (from_said(b)) return doubt(b, unit_end, "sending");
    if (const std::string w = contrary_word_at(tokens, b, says, contrary_words_named_before()); !w.empty())
      return doubt(b, unit_end, w);
  }
  // Only a phrase that says where the value is (the lexicon's
  // "value_said_at": "at the sending end", "on the primary"): "a 400 V
  // three-phase supply" says no phase of the 400 V, nor "400 V with a phase
  // current of 10 A".
  const std::size_t after = unit_end;
  if (after >= tokens.size() || tokens[after].kind != TokenKind::Word || !place_words.contains(tokens[after].text))
    return std::nullopt;
  std::size_t end = after;
  while (end < tokens.size() && end < after + kContraryWordsAfter && tokens[end].kind == TokenKind::Word && !joins(end))
    ++end;
  for (std::size_t k = after; k < end; ++k)
    if (const std::string w = contrary_word_at(tokens, k, says, contrary_words()); !w.empty())
      return doubt(placed.first, end, w);
  return std::nullopt;
}

}  // namespace qv
