// A value said of the contrary of what its input is ("33 kV at the sending
// end" of a receiving-end voltage), named in the doubt.
#include "reader/contrary_values.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "model/units.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/reading_helpers.h"
#include "reader/words.h"
#include "reader/words_around_values.h"

namespace qv {

namespace {

// Most words after a placed value, to the end of its clause, that may say
// which of two contrary things it is of ("33 kV at the sending end").
constexpr std::size_t kContraryWordsAfter = 4;
// Verbs between a value and the place said of it ("held", "kept",
// "measured"): more are a clause of their own.
constexpr std::size_t kMostVerbsBeforePlace = 2;
// Most words of its clause before a placed value that may say the same.
constexpr std::size_t kContraryWordsBefore = 5;
// Most words that only link a connection's name to the winding it is said
// of ("stator windings are all in delta"): more make a clause of their own.
constexpr std::size_t kMostConnectionLinks = 2;
// Most words in brackets after a value that may say the side it is
// referred to ("(all referred to the LV side)").
constexpr std::size_t kWordsInSideBrackets = 8;

// The word at k, or the phrase of two words it opens ("supply end" means
// "sending end"), that says the contrary of a word `says` holds: that
// word, normalised, or "" where none does.
template <typename Says>
std::string contrary_word_at(const std::vector<AskToken>& tokens, std::size_t k, const Says& says,
                             const std::vector<ContraryRow>& rows) {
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


// Every word of every side of the lexicon's contrary rows, those said
// before a value as well ("contrary_words", "contrary_words_named_before").
const WordSet& contrary_row_words() {
  static const WordSet words = [] {
    WordSet out;
    for (const std::vector<ContraryRow>* rows : {&contrary_words(), &contrary_words_named_before()})
      for (const ContraryRow& row : *rows)
        for (const std::vector<std::string>& side : row) out.insert(side.begin(), side.end());
    return out;
  }();
  return words;
}

// Whether a placed value is one of a list of values said together after
// one list of names ("DNI, GHI and DHI are 750, 700 and 120 W/m2"): the
// name said before the list is its last value's, the names being paired in
// turn, so no name said right before it is this value's own.
bool in_list_of_values(const ReadingWork& work, const PlacedValue& placed, std::size_t unit_end) {
  const std::vector<AskToken>& tokens = work.tokens;
  static const LexiconWords& joining = role_words("joins_values");
  const auto links = [&](std::size_t k) {
    return (tokens[k].kind == TokenKind::Symbol && tokens[k].text == ",") ||
           (tokens[k].kind == TokenKind::Word && joining.contains(tokens[k].text));
  };
  if (unit_end + 1 < tokens.size() && links(unit_end) && tokens[unit_end + 1].kind == TokenKind::Number) return true;
  const std::size_t b = placed.first;
  return b >= 2 && links(b - 1) &&
         (tokens[b - 2].kind == TokenKind::Number || (b - 2 < work.unit_token.size() && work.unit_token[b - 2]));
}

}  // namespace

// Most words of a clause after a placed value that may say it is a change
// ("500 MW more", "50 K higher than before").
constexpr std::size_t kChangeWordsAfter = 5;

// A value said to be the level of a thing its input is a change of: "the
// load is 500 MW" is no load increase, nor "the output was 300 MW" a step of
// it, nor "load 500 MW" or "a 500 MW load". The input's meaning names a
// change (the lexicon's "change_meant"), and no word of the value's clause
// before it (back to a mark or another value, past "=" and ":") or right
// after it says a change ("change_said": "more", "lost", "added", or a noun
// of "change_meant": "increase", "step") or names the input by its symbol
// ("dP = 80 MW", "ΔP"), nor is the value signed ("+80 MW"): a value of a
// change is read only where the question says it is one.
std::optional<Doubt> level_value_doubt(const ReadingWork& work, const PlacedValue& placed) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == placed.symbol; });
  if (input == work.procedure.inputs.end() || placed.first >= tokens.size()) return std::nullopt;
  static const LexiconWords& change_meant = role_words("change_meant");
  static const LexiconWords& change_said = role_words("change_said");
  // The change must be what the input is, the words its meaning opens
  // with before a stop word ("load increase in MW"), not what it is told
  // against ("time since the current step").
  bool a_change = false;
  std::string word;
  for (const char ch : to_lower_case(input->meaning) + " ") {
    if (is_ascii_letter(static_cast<unsigned char>(ch))) {
      word += ch;
      continue;
    }
    if (word.empty() || is_stop_word(word)) break;
    a_change = a_change || change_meant.contains(normalize_word(word));
    word.clear();
    if (ch != ' ') break;
  }
  if (!a_change) return std::nullopt;
  const std::string& first = tokens[placed.first].text;
  if (!first.empty() && (first[0] == '+' || first[0] == '-')) return std::nullopt;
  const auto change_at = [&](std::size_t k) {
    const std::string lower = to_lower_case(tokens[k].text);
    // The input's own symbol, or one written as a difference ("ΔP"),
    // names the change.
    return change_said.contains(lower) || change_said.contains(normalize_word(lower)) ||
           change_meant.contains(normalize_word(lower)) || lower == to_lower_case(placed.symbol) ||
           lower.starts_with("\u03b4");
  };
  // A sign of naming between a name and its value ("load step: 80 MW",
  // "dP = 80 MW") is passed over to the name.
  const auto names_value = [&](std::size_t k) { return tokens[k].text == "=" || tokens[k].text == ":"; };
  std::size_t begin = placed.first;
  for (std::size_t k = placed.first, n = 0; k > 0 && n < kContraryWordsBefore; --k, ++n) {
    const std::size_t b = k - 1;
    if (names_value(b)) continue;
    if (tokens[b].kind != TokenKind::Word || (b < work.unit_token.size() && work.unit_token[b])) break;
    if (change_at(b)) return std::nullopt;
    begin = b;
  }
  std::size_t unit_end = placed.end;
  while (unit_end < tokens.size() && unit_end < work.unit_token.size() && work.unit_token[unit_end]) ++unit_end;
  for (std::size_t k = unit_end; k < tokens.size() && k < unit_end + kChangeWordsAfter && tokens[k].kind == TokenKind::Word;
       ++k)
    if (change_at(k)) return std::nullopt;
  return make_doubt(Reason::OtherQuantity, {written_text(tokens, begin, unit_end), "level", input->meaning});
}

namespace {

// Most words of the name a thing is called by right before "at" and its
// value ("the back-of-module surface at 40 C").
constexpr std::size_t kOwnerWords = 3;

// A word and the words the lexicon says are one body with it ("cell",
// "module" and "panel" share one temperature: the lexicon's "one_body").
std::vector<std::string> body_words(const std::string& word) {
  static const LexiconWords& one_body = role_words("one_body");
  if (!one_body.contains(word)) return {word};
  return std::vector<std::string>(one_body.begin(), one_body.end());
}

}  // namespace

// A value said "at" of a thing named right before it ("the cell at 40 C",
// "module at 35 C") is that thing's: where the thing's noun (the word
// right before "at") opens the name of another input or of a result of the
// value's own dimension (a cell or module temperature beside the air
// temperature) and no word of the thing is a word of the input the value
// went to, the value is the other quantity's. A thing of the capability's
// own ("the single-diode model at 4 A") names no quantity. Things of other
// dimensions ("an actuator disc at 9 m/s", "a star load at 400 V") own
// no such value and are passed over.
std::optional<Doubt> owner_value_doubt(const ReadingWork& work, const PlacedValue& placed) {
  const std::vector<AskToken>& tokens = work.tokens;
  static const LexiconWords& at_words = role_words("at");
  static const LexiconWords& articles = role_words("article");
  if (placed.first < 2 || placed.first > tokens.size() || !at_words.contains(to_lower_case(tokens[placed.first - 1].text)))
    return std::nullopt;
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == placed.symbol; });
  if (input == work.procedure.inputs.end()) return std::nullopt;
  const Dimension* dim = kind_dimension(work.model, input->kind);
  if (!dim) return std::nullopt;
  const std::size_t chosen = static_cast<std::size_t>(input - work.procedure.inputs.begin());
  // The asked words name the result, not the value ("inverter efficiency
  // at 1.5 kW" asks the efficiency there), but for a thing whose own result
  // is of the value's dimension: "cell at 38 C", read as asked, is a cell
  // temperature, the value's owner.
  const NounPhrase& asked = work.annotation.asked_phrase;
  const auto owns_result_of_dim = [&](std::size_t k) {
    for (const std::string& m : body_words(normalize_word(to_lower_case(tokens[k].text))))
      for (const OutputWords& out : work.words.outputs)
        if (out.dim && *out.dim == *dim &&
            std::any_of(out.head.begin(), out.head.end(), [&](const std::string& h) { return normalize_word(h) == m; }))
          return true;
    return false;
  };
  const auto asked_at = [&](std::size_t k) {
    const bool in_asked =
        std::find(asked.head_positions.begin(), asked.head_positions.end(), k) != asked.head_positions.end() ||
        std::find(asked.complement_positions.begin(), asked.complement_positions.end(), k) !=
            asked.complement_positions.end();
    return in_asked && !owns_result_of_dim(k);
  };
  std::vector<std::string> owner;
  std::string head;  // the thing's noun, the last word before "at"
  std::size_t first = placed.first - 1;
  for (std::size_t k = placed.first - 1, n = 0; k > 0 && n < kOwnerWords; --k, ++n) {
    const std::size_t b = k - 1;
    // A verb ends the thing ("the stack runs at 0.75 V"), but a word the
    // lexicon knows as a body ("cells" read as a verb).
    if (tokens[b].kind != TokenKind::Word || (b < work.unit_token.size() && work.unit_token[b]) ||
        articles.contains(to_lower_case(tokens[b].text)) || is_stop_word(to_lower_case(tokens[b].text)) ||
        (is_verb_word(tokens[b].text) && body_words(normalize_word(tokens[b].text)).size() < 2) || asked_at(b))
      break;
    for (const std::string& piece : cut_pieces(tokens[b].text, '-')) owner.push_back(normalize_word(piece));
    if (b + 2 == placed.first) head = owner.back();
    first = b;
  }
  const InputWords& own = work.words.inputs[chosen];
  const auto of_chosen = [&](const std::string& w) {
    const std::vector<std::string> body = body_words(w);
    return std::any_of(body.begin(), body.end(), [&](const std::string& m) { return own.words.contains(m); });
  };
  if (owner.empty() || std::any_of(owner.begin(), owner.end(), of_chosen)) return std::nullopt;
  // The thing must name the other quantity as its opening words do ("cell
  // temperature", "back-of-module temperature", "stack voltage"), not as
  // a place or owner said after them ("wind speed at the disc", "voltage
  // across each phase of the load").
  const auto opens = [](const std::vector<std::string>& head, const std::string& m) {
    for (const std::string& h : head)
      for (const std::string& piece : cut_pieces(h, '-'))
        if (normalize_word(piece) == m) return true;
    return false;
  };
  const auto of_another = [&](const std::string& w) {
    for (const std::string& m : body_words(w)) {
      for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
        const Dimension* d = kind_dimension(work.model, work.procedure.inputs[i].kind);
        if (i != chosen && d && *d == *dim && work.words.inputs[i].head_words.contains(m)) return true;
      }
      for (const OutputWords& out : work.words.outputs)
        if (out.dim && *out.dim == *dim && opens(out.head, m)) return true;
    }
    return false;
  };
  std::size_t unit_end = placed.end;  // past the value's unit
  while (unit_end < tokens.size() && unit_end < work.unit_token.size() && work.unit_token[unit_end]) ++unit_end;
  if (head.empty() || is_stop_word(head) || !of_another(head)) return std::nullopt;
  return make_doubt(Reason::OtherQuantity, {written_text(tokens, first, unit_end), head + " one", input->meaning});
}

namespace {

// Whether the tokens at k read the form, word by word ("go and return").
// A token's text is in lower case already, as the form's words are.
bool form_at(const std::vector<AskToken>& tokens, std::size_t k, const std::vector<std::string>& form) {
  if (k + form.size() > tokens.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (tokens[k + i].kind != TokenKind::Word || tokens[k + i].text != form[i]) return false;
  return true;
}

// Whether an input's meaning says it is one part's ("resistance per
// phase"): the lexicon's "per" before a part ("asked_part").
bool per_part(const InputDecl& input) {
  static const LexiconWords& per = role_words("per");
  static const LexiconWords& parts = role_words("asked_part");
  // Asked for every value placed in every reading: the meaning's tokens
  // are kept per thread.
  const std::vector<AskToken>& words = tokens_of_text(to_lower_case(input.meaning));
  for (std::size_t k = 0; k + 1 < words.size(); ++k)
    if (per.contains(words[k].text) && parts.contains(normalize_word(words[k + 1].text))) return true;
  return false;
}

// A value placed on an input of one part ("line resistance per phase")
// in a sentence that says its values are of several parts together
// ("R 5 ohm, X 20 ohm total for both conductors", "loop resistance 5
// ohm", "for all three phases together"; the lexicon's "parts_together"):
// the value may be the sum over the conductors, which no input takes.
std::optional<Doubt> parts_together_doubt(const ReadingWork& work, const PlacedValue& placed, const InputDecl& input) {
  if (!per_part(input)) return std::nullopt;
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& f : role_forms("parts_together")) out.push_back(cut_pieces(f, ' '));
    return out;
  }();
  const std::vector<AskToken>& tokens = work.tokens;
  const auto [first, end] = list_reading::sentence_of(tokens, placed.first);
  for (std::size_t k = first; k < end; ++k)
    for (const std::vector<std::string>& form : forms)
      if (form_at(tokens, k, form))
        return make_doubt(Reason::OtherQuantity, {written_text(tokens, k, k + form.size()), "value of several parts together",
                                                  input.meaning});
  return std::nullopt;
}

// Which voltage side of a transformer the word at k names: 1 the higher
// ("HV", "high-voltage"), -1 the lower ("LV", "low side"), 0 neither
// (the lexicon's "high_voltage_side" and "low_voltage_side").
int voltage_side_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& high = role_words("high_voltage_side");
  static const LexiconWords& low = role_words("low_voltage_side");
  static const LexiconWords& nouns = role_words("voltage_side_noun");
  if (tokens[k].kind != TokenKind::Word) return 0;
  const std::vector<std::string> pieces = cut_pieces(tokens[k].text, '-');
  if (pieces.empty()) return 0;
  const std::string first = normalize_word(pieces.front());
  const int side = high.contains(first) ? 1 : low.contains(first) ? -1 : 0;
  if (side == 0 || first.size() == 2) return side;  // "HV", "LV" say the side alone
  // "high", "low" say it before the side's noun ("low side", "high-voltage
  // winding"), not of anything else ("low load").
  const std::string next = pieces.size() > 1 ? normalize_word(pieces[1])
                           : k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word
                               ? normalize_word(tokens[k + 1].text)
                               : std::string{};
  return nouns.contains(next) ? side : 0;
}

// The rated voltage placed on the input whose meaning says the winding
// ("rated primary voltage"), in volts; none where none is placed.
std::optional<double> winding_rating(const ReadingWork& work, std::string_view winding) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const std::vector<std::string>& meaning = work.words.inputs[i].meaning_words;
    const auto says = [&](std::string_view w) { return std::find(meaning.begin(), meaning.end(), w) != meaning.end(); };
    if (!says(winding) || !says("voltage")) continue;
    const auto found = work.placed.find(work.procedure.inputs[i].symbol);
    if (found == work.placed.end()) continue;
    const auto split = split_quantity_input(found->second, "V");
    if (!split) continue;
    const TextResult<ParsedUnit> unit = parse_unit(split->second);
    if (!unit) continue;
    return split->first * unit->factor;
  }
  return std::nullopt;
}

// A voltage side said of a value placed on an input referred to a winding
// ("0.06 ohm referred to the LV side" of a reactance referred to the
// primary): the high side is not the primary of every transformer, so the
// side is that winding only where the ratings placed make it so (the
// primary's rating the higher for "HV"). The word said where it is not,
// or where the ratings do not tell; "" where the side agrees or none is
// said.
std::string side_contrary_to_winding(const ReadingWork& work, const std::vector<std::string>& meaning,
                                     std::size_t first, std::size_t end) {
  const auto says = [&](std::string_view w) { return std::find(meaning.begin(), meaning.end(), w) != meaning.end(); };
  const bool primary = says("primary"), secondary = says("secondary");
  if (primary == secondary) return {};
  for (std::size_t k = first; k < end && k < work.tokens.size(); ++k) {
    const int side = voltage_side_at(work.tokens, k);
    if (side == 0) continue;
    const std::optional<double> v1 = winding_rating(work, "primary"), v2 = winding_rating(work, "secondary");
    const std::string said = side > 0 ? "high-voltage side" : "low-voltage side";
    if (!v1 || !v2 || *v1 == *v2) return said;
    const bool primary_high = *v1 > *v2;
    if ((side > 0) != (primary == primary_high)) return said;
    return {};
  }
  return {};
}

// A voltage side said anywhere in the question of values referred to a
// winding ("referred to the LV side: Req 0.01 ohm, ...", "the circuit
// referred to the low-voltage side with Req ..."), read as
// side_contrary_to_winding of an input referred to one (its meaning names
// the winding, not its voltage). A side that names a rating written
// beside it ("LV winding 415 V", "415 V LV side") says nothing of these.
std::optional<Doubt> side_said_doubt(const ReadingWork& work, const std::vector<std::string>& meaning,
                                     const InputDecl& input) {
  if (std::find(meaning.begin(), meaning.end(), "voltage") != meaning.end()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const NounPhrase& asked = work.annotation.asked_phrase;
  static const LexiconWords& nouns = role_words("voltage_side_noun");
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (voltage_side_at(tokens, k) == 0 ||
        std::find(asked.head_positions.begin(), asked.head_positions.end(), k) != asked.head_positions.end())
      continue;
    std::size_t next = k + 1;
    while (next < tokens.size() && tokens[next].kind == TokenKind::Word && nouns.contains(normalize_word(tokens[next].text)))
      ++next;
    while (next < tokens.size() && (tokens[next].raw == "=" || tokens[next].raw == ":")) ++next;
    const bool names_rating = (next < tokens.size() && tokens[next].kind == TokenKind::Number) ||
                              (k > 0 && k - 1 < work.unit_token.size() && work.unit_token[k - 1]);
    if (names_rating) continue;
    if (const std::string w = side_contrary_to_winding(work, meaning, k, k + 1); !w.empty())
      return make_doubt(Reason::OtherQuantity, {written_text(tokens, k, next), w + " one", input.meaning});
  }
  return std::nullopt;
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
  if (std::optional<Doubt> owned = owner_value_doubt(work, placed)) return owned;
  if (std::optional<Doubt> together = parts_together_doubt(work, placed, *input)) return together;
  const std::vector<std::string>& meaning = work.words.inputs[input - work.procedure.inputs.begin()].meaning_words;
  // A word says the contrary only of a meaning that says a word of some
  // contrary row: most meanings say none, and every value placed is asked.
  if (std::none_of(meaning.begin(), meaning.end(), [](const std::string& w) { return contrary_row_words().contains(w); }))
    return std::nullopt;
  if (std::optional<Doubt> side = side_said_doubt(work, meaning, *input)) return side;
  const auto says = [&](const std::string& w) { return std::find(meaning.begin(), meaning.end(), w) != meaning.end(); };
  const auto doubt = [&](std::size_t first, std::size_t end, const std::string& w) {
    return make_doubt(Reason::OtherQuantity, {written_text(tokens, first, end), w + " one", input->meaning});
  };
  std::size_t unit_end = placed.end;  // past the value's unit
  while (unit_end < tokens.size() && unit_end < work.unit_token.size() && work.unit_token[unit_end]) ++unit_end;
  // A word that joins another value on ("235 kV and a receiving end at
  // 225 kV") ends the phrase.
  static const LexiconWords& joining = role_words("joins_values");
  const auto joins = [&](std::size_t k) { return joining.contains(tokens[k].text); };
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
  const bool listed = in_list_of_values(work, placed, unit_end);
  if (!listed && placed.first < work.annotation.number_words.size()) {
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
  static const LexiconWords& supply_words = role_words("supply_side");
  const bool sending_contrary = !says("sending") && contrary_said("sending", says, contrary_words_named_before());
  const auto from_said = [&](std::size_t k) {
    return (from_words.contains(tokens[k].text) || supply_words.contains(tokens[k].text)) && sending_contrary;
  };
  // A word right after the value's unit that makes it the supply's ("11 kV
  // source").
  if (unit_end < tokens.size() && tokens[unit_end].kind == TokenKind::Word && unit_end > placed.end &&
      supply_words.contains(tokens[unit_end].text) && sending_contrary)
    return doubt(placed.first, unit_end + 1, "sending");
  for (std::size_t k = listed ? 0 : placed.first, n = 0; k > 0 && n < kContraryWordsBefore; --k, ++n) {
    const std::size_t b = k - 1;
    if (tokens[b].kind != TokenKind::Word || (b < work.unit_token.size() && work.unit_token[b]) || joins(b) ||
        asked_at(b))
      break;
    if (from_said(b)) return doubt(b, unit_end, "sending");
    if (const std::string w = contrary_word_at(tokens, b, says, contrary_words_named_before()); !w.empty())
      return doubt(b, unit_end, w);
  }
  // Only a phrase that says where the value is (the lexicon's
  // "value_said_at": "at the sending end", "on the primary"), past a verb
  // that says the value is kept or found there ("33 kV held at the far
  // end", "measured at the load end"): "a 400 V three-phase supply" says
  // no phase of the 400 V, nor "400 V with a phase current of 10 A".
  // A side said in brackets right after the value ("0.06 ohm (LV side)").
  if (unit_end < tokens.size() && tokens[unit_end].raw == "(") {
    std::size_t close = unit_end + 1;
    while (close < tokens.size() && close <= unit_end + kWordsInSideBrackets && tokens[close].raw != ")") ++close;
    if (const std::string w = side_contrary_to_winding(work, meaning, unit_end + 1, close); !w.empty())
      return doubt(placed.first, std::min(close + 1, tokens.size()), w);
  }
  std::size_t after = unit_end;
  for (std::size_t n = 0; n < kMostVerbsBeforePlace && after < tokens.size() && tokens[after].kind == TokenKind::Word &&
                          is_verb_word(tokens[after].text);
       ++n)
    ++after;
  if (after >= tokens.size() || tokens[after].kind != TokenKind::Word || !place_words.contains(tokens[after].text))
    return std::nullopt;
  std::size_t end = after;
  while (end < tokens.size() && end < after + kContraryWordsAfter && tokens[end].kind == TokenKind::Word && !joins(end))
    ++end;
  if (const std::string w = side_contrary_to_winding(work, meaning, after, end); !w.empty())
    return doubt(placed.first, end, w);
  for (std::size_t k = after; k < end; ++k) {
    if (const std::string w = contrary_word_at(tokens, k, says, contrary_words()); !w.empty())
      return doubt(placed.first, end, w);
    // The supply a line is fed from is at its sending end ("22 kV at the
    // source", "held at the supply"): no value of a receiving end.
    if (supply_words.contains(tokens[k].text) && sending_contrary) return doubt(placed.first, end, "sending");
  }
  return std::nullopt;
}

namespace {

// Most words right after a value's unit that may name what it is of
// ("99 % availability loss").
constexpr std::size_t kComplementWordsAfter = 2;

// A share above which a value named as the share kept is never read as
// its complement, the share lost, however the list around it is named.
constexpr double kHalfShare = 0.5;

// Which side of a share words say: a share kept ("availability",
// "efficiency", "uptime"; the lexicon's "kept_share") or its complement, a
// share lost ("loss", "downtime", "unavailability": "lost_share"); 0 for
// neither. A lost word wins: "availability loss" is the share lost.
int share_side(const std::vector<std::string>& words) {
  static const LexiconWords& kept = role_words("kept_share");
  static const LexiconWords& lost = role_words("lost_share");
  int side = 0;
  for (const std::string& w : words)
    if (lost.contains(w)) return -1;
    else if (kept.contains(w)) side = 1;
  return side;
}

// The side of the input a value is placed on (share_side of its meaning).
int input_share_side(const ReadingWork& work, const std::string& symbol) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
    if (work.procedure.inputs[i].symbol == symbol) return share_side(work.words.inputs[i].meaning_words);
  return 0;
}

// The words a placed value is named by: its name before it and the words
// right after its unit, up to a word that joins another value or names
// one. Their positions are marked in own; end is past the last.
std::vector<std::string> share_words_of(const ReadingWork& work, const PlacedValue& placed, std::vector<bool>& own,
                                        std::size_t& first, std::size_t& end) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::string> said;
  first = placed.first;
  if (placed.first < work.annotation.number_words.size())
    for (std::size_t k : work.annotation.number_words[placed.first].name) {
      for (const std::string& piece : cut_pieces(tokens[k].text, '-')) said.push_back(normalize_word(piece));
      own[k] = true;
      first = std::min(first, k);
    }
  const auto names_value = [&](std::size_t k) {
    return std::any_of(work.annotation.number_words.begin(), work.annotation.number_words.end(),
                       [&](const NumberWords& n) { return std::find(n.name.begin(), n.name.end(), k) != n.name.end(); });
  };
  static const LexiconWords& joining = role_words("joins_values");
  end = placed.end;
  while (end < tokens.size() && end < work.unit_token.size() && work.unit_token[end]) ++end;
  for (std::size_t n = 0; n < kComplementWordsAfter && end < tokens.size() && tokens[end].kind == TokenKind::Word &&
                          !joining.contains(tokens[end].text) && !names_value(end);
       ++n, ++end) {
    for (const std::string& piece : cut_pieces(tokens[end].text, '-')) said.push_back(normalize_word(piece));
    own[end] = true;
  }
  return said;
}

// Whether the share placed on symbol is over half. A list of losses
// names its availability loss bare ("availability 3 %"), but a bare
// availability over half is the share kept ("availability 97 %"): the two
// readings differ and the loss reading would be a guess.
bool over_half(const ReadingWork& work, const std::string& symbol) {
  const auto placed = work.placed.find(symbol);
  if (placed == work.placed.end()) return false;
  const double* share = std::get_if<double>(&placed->second);
  return share && *share > kHalfShare;
}

}  // namespace

// A value named as the share kept ("availability 99 %", "efficiency 97
// %") placed on an input that is the share lost ("availability loss"), or
// the other way round: the one is 1 minus the other, never the same value.
// A list of losses names each by the thing lost ("soiling 2 %, ...,
// availability 3 %"): a value among others placed on losses named so, or
// in a question that says losses outside what it asks and the values' own
// words ("loss assumptions:"), is a loss, unless it is over half.
std::optional<Doubt> complement_value_doubt(const ReadingWork& work, const PlacedValue& placed) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == placed.symbol; });
  if (input == work.procedure.inputs.end()) return std::nullopt;
  const int input_side = input_share_side(work, placed.symbol);
  if (input_side == 0) return std::nullopt;
  std::vector<bool> own(tokens.size(), false);
  std::size_t first = 0, end = 0;
  const int value_side = share_side(share_words_of(work, placed, own, first, end));
  if (value_side == 0 || value_side == input_side) return std::nullopt;
  if (value_side > 0 && !over_half(work, placed.symbol)) {
    for (const PlacedValue& other : work.placed_values) {
      if (other.first == placed.first) continue;
      std::size_t other_first = 0, other_end = 0;
      const int other_side = share_side(share_words_of(work, other, own, other_first, other_end));
      if (other_side == 0 && input_share_side(work, other.symbol) < 0) return std::nullopt;
    }
    const NounPhrase& asked = work.annotation.asked_phrase;
    const auto asked_at = [&](std::size_t k) {
      return std::find(asked.head_positions.begin(), asked.head_positions.end(), k) != asked.head_positions.end() ||
             std::find(asked.complement_positions.begin(), asked.complement_positions.end(), k) !=
                 asked.complement_positions.end();
    };
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (tokens[k].kind == TokenKind::Word && !own[k] && !asked_at(k) &&
          share_side({normalize_word(tokens[k].text)}) < 0)
        return std::nullopt;
  }
  return make_doubt(Reason::OtherQuantity,
                    {written_text(tokens, first, end), value_side > 0 ? "kept share" : "lost share", input->meaning});
}

namespace {

// The words that name a delta connection (the lexicon's "delta_connection":
// "delta", "mesh").
const LexiconWords& delta_words() {
  static const LexiconWords& words = role_words("delta_connection");
  return words;
}

// Whether the word writes a delta connection ("delta", "mesh", "Δ"); the
// small "δ" is the power angle's symbol, no connection.
bool writes_delta(const AskToken& token) {
  return (token.kind == TokenKind::Word && delta_words().contains(token.text)) || token.raw == "Δ";
}

// Whether the word says a connection or a winding (the lexicon's
// "connection_word": "connected", "winding").
bool says_connection(std::string_view word) {
  static const LexiconWords& words = role_words("connection_word");
  return words.contains(word);
}
bool says_connection(const AskToken& token) { return token.kind == TokenKind::Word && says_connection(token.text); }

// Whether the word only links a connection's name to what it is said of
// (the lexicon's "connection_link": "windings in delta", "the stator is
// delta", "a delta stator").
bool links_connection(const AskToken& token) {
  static const LexiconWords& words = role_words("connection_link");
  return token.kind == TokenKind::Word && words.contains(token.text);
}

// Whether the delta word at k is said as a connection: a word of a
// connection or of a winding beside it, past the words that only link
// them ("windings in delta", "connected in a mesh", "the stator is
// delta", "a delta stator"), or "in" right before it ("a generator in
// Δ"): the preposition a connection is said with, where an angle's
// symbol would be no place.
bool said_as_connection(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& in_connection = role_words("connection_preposition");
  if (k > 0 && tokens[k - 1].kind == TokenKind::Word && in_connection.contains(tokens[k - 1].text)) return true;
  std::size_t before = k;
  while (before > 0 && k - before < kMostConnectionLinks && links_connection(tokens[before - 1])) --before;
  if (before > 0 && says_connection(tokens[before - 1])) return true;
  std::size_t after = k + 1;
  while (after < tokens.size() && after - k <= kMostConnectionLinks && links_connection(tokens[after])) ++after;
  return after < tokens.size() && says_connection(tokens[after]);
}

// The first connection the question says of a thing (connection_not_taken),
// whether or not the capability takes one.
std::optional<Doubt> connection_said(const ReadingWork& work) {
  const ProcedureRecord& procedure = work.procedure;
  const std::vector<AskToken>& tokens = work.tokens;
  const auto value_after = [&](std::size_t k) {
    return k + 1 < tokens.size() && (tokens[k + 1].kind == TokenKind::Number || tokens[k + 1].kind == TokenKind::Group ||
                                     tokens[k + 1].raw == "=" || tokens[k + 1].raw == ":");
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const AskToken& token = tokens[k];
    // "delta-connected", "mesh-wound": the connection in one word.
    if (token.kind == TokenKind::Word && token.text.find('-') != std::string::npos) {
      const std::vector<std::string> pieces = cut_pieces(token.text, '-');
      if (pieces.size() == 2 && (delta_words().contains(pieces[0]) || token.raw.starts_with("Δ")) &&
          says_connection(pieces[1]))
        return make_doubt(Reason::UnknownValueWord, {token.raw, procedure.name});
      continue;
    }
    if (!writes_delta(token) || value_after(k)) continue;
    const bool beside_connection = said_as_connection(tokens, k);
    // Right after a voltage as written ("6.6kV delta"): said of what the
    // voltage is of.
    const auto after_voltage = std::find_if(work.placed_values.begin(), work.placed_values.end(), [&](const PlacedValue& v) {
      std::size_t after = v.end;
      while (after < k && work.unit_token[after]) ++after;
      if (after != k || after == v.end) return false;
      const auto input = std::find_if(procedure.inputs.begin(), procedure.inputs.end(),
                                      [&](const InputDecl& d) { return d.symbol == v.symbol; });
      return input != procedure.inputs.end() && input->kind == "voltage";
    });
    if (after_voltage != work.placed_values.end())
      return make_doubt(Reason::UnknownValueWord, {token.raw, written_value(work, after_voltage->first)});
    if (beside_connection) return make_doubt(Reason::UnknownValueWord, {token.raw, procedure.name});
  }
  return std::nullopt;
}

}  // namespace

std::optional<Doubt> connection_not_taken(const ReadingWork& work) {
  // Nearly every question says no connection: whether the capability takes
  // one is asked only of those that do.
  std::optional<Doubt> said = connection_said(work);
  if (!said) return std::nullopt;
  const bool takes = std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [](const InputDecl& input) {
    const std::string meaning = to_lower_case(input.meaning);
    return std::any_of(delta_words().begin(), delta_words().end(), [&](const std::string& w) {
      return std::find(input.choices.begin(), input.choices.end(), w) != input.choices.end() ||
             meaning.find(w) != std::string::npos;
    });
  });
  return takes ? std::nullopt : said;
}

}  // namespace qv
