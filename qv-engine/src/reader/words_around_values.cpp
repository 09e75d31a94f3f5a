// The words bound to a value, read from the tokens around it
// (words_around_values.h): before it, back through the links that name
// it; after it, past its unit, up to the words that run into the next
// value.
#include "reader/words_around_values.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/qualifiers.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/recogniser_words.h"
#include "reader/value_phrases.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most words read before a value: a longer run goes back into the clause
// the value is said in, past its own name.
constexpr std::size_t kMaxWordsBefore = 6;
// Most words read after a value and its unit: the noun its value is of
// ("25 °C ambient air", "2 kW full-load copper loss"); what follows says
// what that thing does.
constexpr std::size_t kMaxWordsAfter = kMaxNamingWords;
// Fewest letters of a word read as foreign to the model: a shorter one is
// mostly an abbreviation ("ws", "amb"), which may name a quantity.
constexpr std::size_t kLeastForeignLength = 4;
// Fewest letters of a place's name said before a coordinate with its
// hemisphere ("nyc 40.7N"): what stands there is the place, so an
// abbreviation of three letters is one too.
constexpr std::size_t kLeastPlaceAbbreviation = 3;
// Most letters of a symbol the model writes in small letters that is read
// as written where it names a value ("cp 0.45"): a longer one ("tilt") is a
// word.
constexpr std::size_t kMostLettersOfSmallSymbol = 2;
// Fewest letters of a symbol read from pieces written apart ("n Ns Vth"):
// shorter pieces spell symbols by chance ("R s").
constexpr std::size_t kLeastPiecedSymbol = 5;

}  // namespace

bool is_value_token(const AskToken& t) { return t.kind == TokenKind::Number || t.kind == TokenKind::Group; }

namespace {

// Whether the word token at k ends a value's phrase: a stop word, a word
// that links phrases ("with", "at", "across"), a word that asks ("find",
// "estimate") or the word of a count joined to it, which is a value of its
// own ("pole" of "4-pole").
bool ends_phrase(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& t = tokens[k];
  if (is_stop_word(t.text) || is_connector_word(t.text) || is_question_word(t.text)) return true;
  return k >= 2 && tokens[k - 1].raw == "-" && !tokens[k - 1].after_space && joined_count_word(tokens, k - 2) == k;
}

bool phrase_at(const std::vector<AskToken>& tokens, std::size_t first, const ValuePhrase& phrase) {
  if (first + phrase.words.size() > tokens.size()) return false;
  for (std::size_t i = 0; i < phrase.words.size(); ++i)
    if (tokens[first + i].kind != TokenKind::Word || tokens[first + i].text != phrase.words[i]) return false;
  return true;
}

// The longest lexicon phrase read before a value that ends right before
// `end`; the longest read after one that starts at `first`.
const ValuePhrase* phrase_ending_at(const std::vector<AskToken>& tokens, std::size_t end) {
  if (end == 0 || end > tokens.size()) return nullptr;
  for (const ValuePhrase* phrase : phrases_by(phrase_index().by_last, tokens[end - 1]))
    if (phrase->before && phrase->words.size() <= end && phrase_at(tokens, end - phrase->words.size(), *phrase))
      return phrase;
  return nullptr;
}
const ValuePhrase* phrase_starting_at(const std::vector<AskToken>& tokens, std::size_t first) {
  if (first >= tokens.size()) return nullptr;
  for (const ValuePhrase* phrase : phrases_by(phrase_index().by_first, tokens[first]))
    if (phrase->after && phrase_at(tokens, first, *phrase)) return phrase;
  return nullptr;
}

// Whether the colon at k links a name to the value after it: the name is
// an item of its own, after a mark or at the start ("..., tilt: 30°"), not
// the end of a heading ("by the exact hyperbolic equations: 132 kV").
bool colon_names_value(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t j = k;
  while (j > 0 && tokens[j - 1].kind == TokenKind::Word && !ends_phrase(tokens, j - 1)) --j;
  if (j == k || k - j > kMaxNamingWords) return false;
  return j == 0 || (tokens[j - 1].kind == TokenKind::Symbol && tokens[j - 1].raw != "-");
}

// Whether the word token at k is the symbol of an input the model writes
// in small letters ("cp"), typed with a capital as the textbooks write it
// ("Cp") or as declared where it is short and no stop word ("cp 0.45"; not
// "tilt"): between two bare values it names the one after it.
bool is_small_input_symbol(const ReadingWork& work, std::size_t k) {
  const std::string& raw = work.tokens[k].raw;
  const std::string lower = to_lower_case(raw);
  return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
    if (input.symbol != lower || written_as_symbol(input.symbol)) return false;
    return raw != lower || (raw.size() <= kMostLettersOfSmallSymbol && !is_stop_word(lower));
  });
}

// Whether the word token at k is the symbol of an input written as a
// symbol is: as the model writes it, with a capital, "_" or a digit
// ("Rsh", "X1", "IL_ref"), or in capitals ("POA"); not "tilt". It is a whole
// name, so the words before it are not the value's.
bool is_input_symbol(const ReadingWork& work, std::size_t k) {
  const std::string& raw = work.tokens[k].raw;
  const auto symbol_form = [](std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
  };
  const std::string lower = to_lower_case(raw);
  const bool capitals = written_in_capitals(raw);
  return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                     [&](const InputDecl& input) {
                       return (input.symbol == raw && symbol_form(raw)) ||
                              (capitals && lower_case_is(input.symbol, lower));
                     }) ||
         symbols_named_at(work, k).symbol || is_small_input_symbol(work, k);
}



}  // namespace

bool is_output_symbol(const ReadingWork& work, std::size_t k) {
  const std::string& raw = work.tokens[k].raw;
  const bool symbol_form = std::any_of(raw.begin(), raw.end(), [](char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
  });
  return symbol_form && work.tokens[k].kind == TokenKind::Word &&
         std::any_of(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                     [&](const OutputDecl& o) { return o.symbol == raw; }) &&
         std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                      [&](const InputDecl& d) { return d.symbol == raw; });
}

bool word_of_a_result(const ReadingWork& work, const std::string& w) {
  return std::any_of(work.words.outputs.begin(), work.words.outputs.end(), [&](const OutputWords& out) {
    return out.terms.contains(w) || std::find(out.symbol_words.begin(), out.symbol_words.end(), w) != out.symbol_words.end();
  });
}

std::optional<bool> symbol_names_list(const ReadingWork& work, std::size_t k,
                                      const std::vector<std::size_t>& placed_on) {
  const std::vector<InputDecl>& inputs = work.procedure.inputs;
  const auto list_dim = [&](std::size_t i) -> std::optional<Dimension> {
    const std::optional<ParsedUnit>& unit = work.words.inputs[i].meaning_unit;
    if (inputs[i].type != "vector" || !unit) return std::nullopt;
    return unit->dim;
  };
  // A list of values of no unit (a matrix of cost terms, "500 + 5.3P") has
  // no quantity a symbol could name.
  if (placed_on.size() != 1 || placed_on[0] >= inputs.size()) return std::nullopt;
  const std::optional<Dimension> placed = list_dim(placed_on[0]);
  if (!placed) return std::nullopt;
  // A letter glued to a number is a term's variable ("20P"), no name.
  if (k > 0 && work.tokens[k - 1].kind == TokenKind::Number && !work.tokens[k].after_space) return std::nullopt;
  const std::string& raw = work.tokens[k].raw;
  // The dimension of the quantity the symbol names; a list input's own
  // symbol is its name, read as any name is.
  std::optional<Dimension> dim;
  bool declared = false;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i].symbol == raw) {
      if (is_list_input(inputs[i])) return std::nullopt;
      declared = true;
      const Dimension* of_kind = kind_dimension(work.model, inputs[i].kind);
      if (const std::optional<ParsedUnit>& unit = work.words.inputs[i].given_in) dim = unit->dim;
      else if (of_kind) dim = *of_kind;
    }
  for (std::size_t o = 0; o < work.procedure.outputs.size() && o < work.words.outputs.size(); ++o)
    if (work.procedure.outputs[o].symbol == raw) {
      declared = true;
      dim = dim ? dim : work.words.outputs[o].dim;
    }
  if (!declared) return std::nullopt;
  if (!dim || !dimensions_equal(*dim, *placed)) return false;
  std::size_t of_dimension = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (const std::optional<Dimension> other = list_dim(i); other && dimensions_equal(*other, *dim)) ++of_dimension;
  return of_dimension == 1;
}

bool asked_symbol_before_value_name(const ReadingWork& work, std::size_t k) {
  if (k + 1 >= work.tokens.size() || work.tokens[k + 1].kind != TokenKind::Word) return false;
  const std::string& next = work.tokens[k + 1].text;
  const std::vector<std::size_t>& heads = work.annotation.asked_phrase.head_positions;
  return !is_stop_word(next) && !is_connector_word(next) && is_output_symbol(work, k) &&
         std::find(heads.begin(), heads.end(), k) != heads.end();
}

namespace {

// Whether the word token at k is a letter alone, no stop word, that is the
// symbol of an input in either case ("d" of D, the rotor diameter).
bool input_letter(const ReadingWork& work, std::size_t k) {
  const AskToken& t = work.tokens[k];
  if (t.kind != TokenKind::Word || t.raw.size() != 1 || is_stop_word(t.text)) return false;
  const std::string key = symbol_key(t.raw);
  return std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                     [&](const InputWords& input) { return input.symbol_key == key; });
}

// Whether the word token at k is written short for the head noun of an
// input's meaning, a synonym of the lexicon's ("dia" of the rotor
// diameter): typed between two bare values ("rho 1.2 dia 60m") it names
// the one after it, as that input's symbol would.
bool short_for_input_head(const ReadingWork& work, std::size_t k) {
  const AskToken& t = work.tokens[k];
  if (t.kind != TokenKind::Word) return false;
  const std::vector<std::string>& means = synonym_words(normalize_word(t.text));
  return means.size() == 1 && std::any_of(work.words.inputs.begin(), work.words.inputs.end(), [&](const InputWords& input) {
           return input.head_noun == means.front();
         });
}

// Whether the word token at k is a place noun of the lexicon right after a
// value's unit ("height" of "at 10 m height is 6 m/s"): the noun of that
// value's place, no word of the value after it.
bool place_noun_of_unit_before(const ReadingWork& work, std::size_t k) {
  static const LexiconWords& places = role_words("place_noun");
  return k > 0 && work.unit_token[k - 1] && work.tokens[k].kind == TokenKind::Word &&
         places.contains(work.tokens[k].text);
}

// Whether a step read the number at p without the word after it: a value
// proposed with tokens that end right after it ("a=0.25" of "a=0.25 rho").
bool read_without_word_after(const ReadingWork& work, std::size_t p) {
  return std::any_of(work.proposals.begin(), work.proposals.end(),
                     [&](const Proposal& v) { return v.first <= p && v.end == p + 1; });
}

// Whether the word token at k, right after a value placed on an input (past
// its unit), is that value's name said after it: a word of that input and
// of no other input of the capability ("35 deg tilt az 180", "a 20 m rotor
// 8 m/s wind"). It is the value's before it, never the next value's.
bool names_value_before(const ReadingWork& work, std::size_t k) {
  const std::string w = normalize_word(work.tokens[k].text);
  const auto names = [&](const InputWords& input) {
    return input.naming.contains(w) || input.naming_stems.contains(word_stem(w));
  };
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.end > k || value_end(work, placed.end) != k) continue;
    for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i) {
      if (work.procedure.inputs[i].symbol != placed.symbol || !names(work.words.inputs[i])) continue;
      std::size_t naming = 0;
      for (const InputWords& input : work.words.inputs) naming += names(input) ? 1 : 0;
      return naming == 1;
    }
  }
  return false;
}

}  // namespace

namespace {
bool names_the_capability(const ReadingWork& work, const AskToken& t);
}  // namespace

// The words bound to the value written from `first` before it: the links
// right before it passed over ("of", "is", "=", a colon after a name), then
// back to a word that ends a phrase, a mark, a number or a unit; the
// lexicon's phrases read whole, links passed over after a neutral one
// ("wind speed of about 8 m/s"). A verb ("the met mast reads 98.5 kPa"), a
// word that leads to the value ("facing 200°") or the input's symbol is
// read as the last.
// Whether the token at p is the unit of the number right before it: marked
// a unit, or read by a step with that number ("15 min" of a step's length).
bool unit_of_number_before(const ReadingWork& work, std::size_t p) {
  return work.unit_token[p] || (p > 0 && work.tokens[p - 1].kind == TokenKind::Number && work.used[p] && work.used[p - 1]);
}

// The count of tokens (2) of a two-word link ending at k that sets a name
// to the value after it as "is" does ("set to", "equal to", "taken as",
// the lexicon's "setting_link" row), or 0.
std::size_t setting_link_ending_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& links = role_words("setting_link");
  if (k < 2 || tokens[k - 1].kind != TokenKind::Word || tokens[k - 2].kind != TokenKind::Word) return 0;
  return links.contains(to_lower_case(tokens[k - 2].text) + " " + to_lower_case(tokens[k - 1].text)) ? 2 : 0;
}

std::vector<BoundWord> words_before(const ReadingWork& work, std::size_t first) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<BoundWord> out;
  bool links_allowed = true, linked = false;
  std::size_t k = first;
  while (k > 0 && out.size() < kMaxWordsBefore) {
    if (const std::size_t link = links_allowed && out.empty() ? setting_link_ending_at(tokens, k) : 0) {
      k -= link;
      linked = true;
      continue;
    }
    const ValuePhrase* phrase = phrase_ending_at(tokens, k);
    // A phrase that is the unit of the number before it ("min" of "15 min
    // steps") belongs to that number: it ends the walk as the number does.
    if (phrase && unit_of_number_before(work, k - phrase->words.size())) break;
    if (phrase) {
      // "being" right before the value links a name to it as "is" does.
      static const LexiconWords& being = role_words("verb_of_being");
      if (phrase->kind == PhraseKind::Verb && links_allowed && out.empty() && phrase->words.size() == 1 &&
          k == first && being.contains(tokens[k - 1].text)) {
        --k;
        linked = true;
        continue;
      }
      out.push_back({k - phrase->words.size(), k, phrase, linked});
      if (phrase->kind == PhraseKind::Verb) {
        // A state the verb's subject is in says the value's state too: "the
        // gust reads 8 m/s" is a gust, no wind speed.
        const std::size_t before_verb = k - phrase->words.size();
        if (const ValuePhrase* state = phrase_ending_at(tokens, before_verb);
            state && state->kind == PhraseKind::Bound && !state->agrees_with.empty())
          out.push_back({before_verb - state->words.size(), before_verb, state, linked});
        break;
      }
      k -= phrase->words.size();
      links_allowed = phrase->kind == PhraseKind::Neutral;
      continue;
    }
    const AskToken& t = tokens[k - 1];
    if (links_allowed && links_to_value(t) && (t.raw != ":" || colon_names_value(tokens, k - 1))) {
      --k;
      linked = true;
      continue;
    }
    links_allowed = false;
    // A word of another value's span ends the phrase ("33.87° S"), and so
    // does a word a step read with the number before it ("6 pole 60 hz"),
    // but for a word that names this value in a run of names and values: a
    // step read the number before without it ("a=0.25 rho 1.2 kg/m3"), or
    // it links to this value ("k=2.5 c=9 m/s"), names a bare one ("zen
    // 55 day 300") or is an input's symbol ("rho 1.2 D 60m"). A word that
    // names the value before it, and no other input, is that value's. A
    // result's symbol spelled as a connector ("Vs", no "versus") names the
    // value.
    if (t.kind != TokenKind::Word || work.unit_token[k - 1] ||
        (ends_phrase(tokens, k - 1) && !is_output_symbol(work, k - 1)) ||
        (k - 1 < work.annotation.span_of.size() && work.annotation.span_at(k - 1) && k - 1 < first &&
         work.annotation.span_at(k - 1) != work.annotation.span_at(first)) ||
        (k >= 2 && tokens[k - 2].kind == TokenKind::Number && (work.used[k - 1] || work.used[k - 2]) &&
         !(out.empty() && (linked || names_value_after(tokens, k - 2) || read_without_word_after(work, k - 2) ||
                           is_input_symbol(work, k - 1) || input_letter(work, k - 1) ||
                           short_for_input_head(work, k - 1)))) ||
        names_value_before(work, k - 1) || place_noun_of_unit_before(work, k - 1))
      break;
    out.push_back({k - 1, k, nullptr, linked});
    --k;
    if (!lead_word_meanings(t.text).empty() || is_input_symbol(work, k)) break;
  }
  // Past the noun of a thing (the lexicon's or the capability's), the words
  // are that thing's: "the mill drive motor is 3.3 kV".
  bool past_thing = false;
  for (BoundWord& w : out) {
    w.of_thing = past_thing && !w.phrase;
    past_thing = past_thing || (w.phrase && w.phrase->thing) ||
                 (!w.phrase && w.end == w.first + 1 && names_the_capability(work, tokens[w.first]));
  }
  return out;
}

namespace {

// Whether a word names the thing the capability computes for, or one of
// its numbered things: a word of its name that is no input's ("motor",
// "transformer"; not "power" of "power factor").
bool names_the_capability(const ReadingWork& work, const AskToken& t) {
  const std::string w = normalize_word(without_apostrophes(t.text));
  if (std::any_of(work.words.things.begin(), work.words.things.end(),
                  [&](const NumberedThing& thing) { return thing.word == w; }))
    return true;
  return work.words.name_content.contains(w) &&
         std::none_of(work.words.inputs.begin(), work.words.inputs.end(),
                      [&](const InputWords& input) { return input.main_words.contains(w); });
}

// The plain words before the last of the words after a value, which is the
// noun of a thing: they are that thing's ("3.3 kV standby alternator").
void mark_of_thing(std::vector<BoundWord>& after) {
  for (std::size_t i = 0; i + 1 < after.size(); ++i) after[i].of_thing = !after[i].phrase;
}

}  // namespace

const ValuePhrase* bound_starting_at(const std::vector<AskToken>& tokens, std::size_t first) {
  if (first >= tokens.size()) return nullptr;
  for (const ValuePhrase* phrase : phrases_by(phrase_index().by_first, tokens[first]))
    if (phrase->kind == PhraseKind::Bound && phrase_at(tokens, first, *phrase)) return phrase;
  return nullptr;
}

namespace {

// The end of a bound of the lexicon written from `first` with letters glued
// after its last word ("at leastk", "no more thank"); `first` where none is.
std::size_t glued_bound_end(const std::vector<AskToken>& tokens, std::size_t first) {
  if (first >= tokens.size()) return first;
  for (const ValuePhrase* phrase : phrases_by(phrase_index().by_first, tokens[first])) {
    const std::size_t n = phrase->words.size();
    if (phrase->kind != PhraseKind::Bound || n < 2 || first + n > tokens.size()) continue;
    bool said = true;
    for (std::size_t i = 0; i + 1 < n && said; ++i)
      said = tokens[first + i].kind == TokenKind::Word && tokens[first + i].text == phrase->words[i];
    const AskToken& last = tokens[first + n - 1];
    if (said && last.kind == TokenKind::Word && last.text.size() > phrase->words.back().size() &&
        last.text.starts_with(phrase->words.back()))
      return first + n;
  }
  return first;
}

// Whether the value whose tokens end at `end` (past its unit) is a length:
// a distance said from or across a place is one.
bool is_length_value(const ReadingWork& work, std::size_t end) {
  std::size_t p = end;
  while (p > 0 && work.unit_token[p - 1]) --p;
  if (p == 0 || p == end) return false;
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p - 1);
  if (!unit) return false;
  Dimension length;
  length[BaseDimension::Length] = Rational64{1, 1};
  return unit->unit.dim == length;
}

// The words of the place or thing a length is said across, from or
// between ("80 m across the ridge", "80 m from the road"), after the word
// at `link` and its articles: up to a word that ends a phrase,
// a mark or a value. They say what the value is of as its own words do,
// and are read as those are; a lexicon phrase is read whole.
void place_words(const ReadingWork& work, std::size_t value_end, std::size_t link, std::vector<BoundWord>& out) {
  static const LexiconWords& place_links = role_words("value_place");
  static const LexiconWords& articles = role_words("article");
  const std::vector<AskToken>& tokens = work.tokens;
  if (!recognise::is_word_in(tokens[link], place_links) || !is_length_value(work, value_end)) return;
  std::size_t k = link + 1, plain = 0;
  while (k < tokens.size() && recognise::is_word_in(tokens[k], articles)) ++k;
  std::vector<BoundWord> place;
  while (k < tokens.size() && plain < kMaxWordsAfter) {
    if (const ValuePhrase* phrase = phrase_starting_at(tokens, k)) {
      place.push_back({k, k + phrase->words.size(), phrase, false, true, false, false, false, true});
      k += phrase->words.size();
      continue;
    }
    const AskToken& t = tokens[k];
    if (t.kind != TokenKind::Word || ends_phrase(tokens, k) || !lead_word_meanings(t.text).empty()) break;
    place.push_back({k, k + 1, nullptr, false, true, false, false, false, true});
    ++plain;
    ++k;
  }
  // Words that run on into a value name that value ("at a zenith angle of
  // 50°", "at longitude 75° W"): they are its own, not a place.
  while (k < tokens.size() && links_to_value(tokens[k])) ++k;
  if (k < tokens.size() && is_value_token(tokens[k])) return;
  out.insert(out.end(), place.begin(), place.end());
}

}  // namespace

// The words bound to the value after it, from `end` (past its unit): up to
// a word that ends a phrase, a mark, a value, or a word that leads to the
// next value ("facing 200°"); a verb read as the last. Words that run on
// into the next value name that value, and are its words, not these.
std::vector<BoundWord> words_after(const ReadingWork& work, std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<BoundWord> out;
  std::size_t k = end, plain = 0;
  // A word saying what an instrument gave, between this value and the next
  // ("the anemometer at 20 m averaged 4.9 m/s"), is the verb from the
  // place to its reading: it says nothing of the place, and the mean it may
  // say is the reading's, read with that value's words.
  static const LexiconWords& instrument_gave = role_words("instrument_gave");
  if (end + 1 < tokens.size() && recognise::is_word_in(tokens[end], instrument_gave) &&
      is_value_token(tokens[end + 1]))
    return out;
  while (k < tokens.size() && plain < kMaxWordsAfter) {
    // The capability's thing or a thing of the lexicon ends the phrase: "a
    // 500 kVA transformer most efficient" says what the transformer is.
    if (const ValuePhrase* phrase = phrase_starting_at(tokens, k)) {
      // "being" right after the value says no more than the participle
      // after it: "1200 MW being lost" is read as "1200 MW lost".
      static const LexiconWords& being = role_words("verb_of_being");
      if (phrase->kind == PhraseKind::Verb && out.empty() && k == end && phrase->words.size() == 1 &&
          being.contains(tokens[k].text) && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word) {
        ++k;
        continue;
      }
      out.push_back({k, k + phrase->words.size(), phrase});
      k += phrase->words.size();
      if (phrase->thing || names_the_capability(work, tokens[k - 1])) {
        mark_of_thing(out);
        return out;
      }
      if (phrase->kind == PhraseKind::Verb) return out;
      continue;
    }
    const AskToken& t = tokens[k];
    if (t.kind != TokenKind::Word) break;
    // A word that leads to the next value ("from 5 bar") may lead to a
    // place instead ("80 m from the road").
    if (!lead_word_meanings(t.text).empty()) {
      place_words(work, end, k, out);
      break;
    }
    if (ends_phrase(tokens, k)) {
      // "per" and the thing after it say the value is one thing's among
      // several ("25 MW per phase", "5 kWh per day", "0.4 ohm per module"):
      // the thing is this value's word, read as any other, so a value said
      // per a thing no input is said per is not taken for the whole.
      // A unit after "per" that is no period ("4 per metre") is the value's
      // unit, read with it; a thing typed short ("per ph") is read only in
      // a unit; "per" before a name's possessive ("per Tuesday's reading")
      // says where the value is from.
      static const LexiconWords& per = role_words("per");
      static const LexiconWords& periods = role_words("asked_period");
      if (per.contains(t.text) && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word &&
          !ends_phrase(tokens, k + 1)) {
        const AskToken& thing_word = tokens[k + 1];
        const bool period = periods.contains(LowerCaseText(thing_word.text).view());
        static const LexiconWords& units_in_words = role_words("unit_after_per");
        const bool unit = !period && (unit_after_per(tokens, k) || units_in_words.contains(LowerCaseText(thing_word.text).view()));
        const bool possessive = thing_word.raw.ends_with("'s") || thing_word.raw.ends_with("\u2019s");
        if (!unit && !possessive && !per_thing_short_form(thing_word.text)) {
          const ValuePhrase* phrase = phrase_starting_at(tokens, k + 1);
          BoundWord thing{k + 1, k + 1 + (phrase ? phrase->words.size() : 1), phrase};
          thing.period = period;
          thing.per_thing = !period;
          out.push_back(thing);
        }
        break;
      }
      // A bound or a stop word left hanging before a mark, a joiner or the
      // end says something of this value ("day 172 up to (...)", "60°
      // over?"): it opens no phrase.
      const ValuePhrase* bound = bound_starting_at(tokens, k);
      const std::size_t past = k + (bound ? bound->words.size() : 1);
      const bool hanging = past >= tokens.size() || tokens[past].kind == TokenKind::Symbol ||
                           tokens[past].text == "and" || tokens[past].text == "or";
      // A joiner ("and", "or") joins this value to what follows; it says
      // nothing of it.
      const bool joiner = !bound && (t.text == "and" || t.text == "or");
      if (hanging && !joiner) {
        out.push_back({k, past, bound, false, false, false, !bound});
        break;
      }
      // A bound of several words before words, not before a value, is this
      // value's too ("rc 50 at least xm 12k"); before a value it bounds that
      // one ("up to 40 A"). One word may say a place ("10 m over farmland").
      std::size_t next = past;
      while (next < tokens.size() && (tokens[next].text == "a" || tokens[next].text == "an" || tokens[next].text == "the"))
        ++next;
      const bool before_value = next < tokens.size() && is_value_token(tokens[next]);
      if (bound && bound->words.size() > 1 && !before_value) {
        out.push_back({k, past, bound});
        break;
      }
      // A bound with letters glued to its last word ("50 at leastk xm
      // 12k") is a bound misspelt: said of this value, it is refused.
      if (const std::size_t glued = glued_bound_end(tokens, k); glued > k) out.push_back({k, glued, nullptr});
      else if (!before_value && (!bound || bound->words.size() == 1)) place_words(work, end, k, out);
      break;
    }
    out.push_back({k, k + 1, nullptr});
    ++plain;
    ++k;
    if (names_the_capability(work, t)) break;
  }
  // The words that run into the next value are its own, as far as its
  // phrase reads back ("0.8 ohm, X 1.6 ohm", "a=0.25 c=9 m/s"); a word
  // between the two phrases is this value's ("0.8 ohm blorp X 1.6 ohm").
  std::size_t next_value = k;
  while (next_value < tokens.size() && tokens[next_value].kind == TokenKind::Symbol &&
         links_to_value(tokens[next_value]))
    ++next_value;
  if (next_value < tokens.size() && is_value_token(tokens[next_value])) {
    const std::vector<BoundWord> next = words_before(work, next_value);
    const std::size_t next_first = next.empty() ? k : next.back().first;
    while (!out.empty() && !out.back().phrase && out.back().first >= next_first) out.pop_back();
  }
  if (!out.empty() && !out.back().phrase && names_the_capability(work, tokens[out.back().first])) mark_of_thing(out);
  return out;
}
void mark_words_of_thing_rated(const ReadingWork& work, std::vector<BoundWord>& before,
                               const std::vector<BoundWord>& after) {
  if (after.empty()) return;
  const BoundWord& last = after.back();
  const bool thing = (last.phrase && last.phrase->thing) ||
                     (!last.phrase && last.end == last.first + 1 && names_the_capability(work, work.tokens[last.first]));
  if (!thing) return;
  for (BoundWord& w : before) w.of_thing = w.of_thing || (!w.phrase && !w.subject);
}

bool foreign_to_model(const ReadingWork& work, std::string_view text, std::size_t least_length) {
  // A name is written with its capital ("Madrid", "Acme's"): it is read as
  // the model's words are, in small letters.
  const std::string w = normalize_word(to_lower_case(without_apostrophes(text)));
  if (w.size() < least_length ||
      !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return false;
  if (is_stop_word(w) || is_generic_noun(w) || work.index.idf.contains(w) || work.index.idf.contains(word_stem(w)) ||
      work.index.lower_input_symbols.contains(w) || !synonym_words(w).empty() || !qualifier_meanings(w).empty() ||
      lexicon_value_words().contains(w))
    return false;
  return std::none_of(work.index.vocabulary.begin(), work.index.vocabulary.end(), [&](const std::string& known) {
    return known.starts_with(w) || misspells(w, known);
  });
}

bool names_place_beside(const ReadingWork& work, std::size_t value, std::size_t first, std::size_t end) {
  static const LexiconWords& coordinate_poles = role_words("coordinate_pole");
  // A word that says the coordinate's frame ("geomagnetic", "galactic") is
  // no place: it says the value is another coordinate than the input's.
  static const LexiconWords& frames = role_words("coordinate_frame");
  const Span* span = work.annotation.span_at(value);
  return span && span->kind == SpanKind::Direction && coordinate_poles.contains(span->pole) && first < end &&
         std::all_of(work.tokens.begin() + static_cast<std::ptrdiff_t>(first),
                     work.tokens.begin() + static_cast<std::ptrdiff_t>(end), [&](const AskToken& t) {
                       // A place's name is written with its capital ("Lisbon"):
                       // its word is read as the small letters of it.
                       return foreign_to_model(work, t.text, kLeastPlaceAbbreviation) &&
                              !frames.contains(normalize_word(t.text));
                     });
}

bool names_owner(const ReadingWork& work, std::size_t k, std::size_t first, std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::string& raw = tokens[k].raw;
  if (!(raw.ends_with("'s") || raw.ends_with("\u2019s")) || !foreign_to_model(work, raw)) return false;
  const auto thing_at = [&](std::size_t j) {
    if (j >= tokens.size() || tokens[j].kind != TokenKind::Word) return false;
    const ValuePhrase* phrase = phrase_starting_at(tokens, j);
    return (phrase && phrase->thing) || names_the_capability(work, tokens[j]);
  };
  if (k < first) {
    for (std::size_t j = k + 1; j < first; ++j)
      if (thing_at(j)) return true;
    return thing_at(value_end(work, end));
  }
  return false;
}

bool names_named_thing(const ReadingWork& work, std::size_t k, std::size_t first, std::size_t end) {
  // The nouns of things a name or a number names: the lexicon's context
  // words of things and codes, and the things and works a rating rates.
  static const LexiconWords named_things = [] {
    LexiconWords out = lexicon_words("context_words", "thing");
    for (const LexiconWords& more : {lexicon_words("context_words", "code"), role_words("rated_thing"), role_words("rated_work")})
      out.insert(more.begin(), more.end());
    return out;
  }();
  const std::vector<AskToken>& tokens = work.tokens;
  const AskToken& t = tokens[k];
  const std::vector<char32_t> chars = utf8::decode_all(t.raw);
  if (t.kind != TokenKind::Word || chars.size() < kLeastPlaceAbbreviation || !is_upper_letter(chars[0]) ||
      !std::all_of(chars.begin() + 1, chars.end(), [](char32_t c) { return is_lower_letter(c) || c == '\'' || c == U'\u2019'; }))
    return false;
  if (k == 0 || list_reading::is_sentence_end(tokens[k - 1]) || !foreign_to_model(work, t.text, kLeastPlaceAbbreviation))
    return false;
  // The thing's noun right after the name, or after the value the name
  // stands before and at most two describing words. A name of two words
  // ("Cedar Creek tie") names the thing as its last word does.
  const auto thing_at = [&](std::size_t j) {
    return j < tokens.size() && tokens[j].kind == TokenKind::Word && named_things.contains(tokens[j].text);
  };
  if (thing_at(k + 1)) return true;
  if (k + 2 < tokens.size() && tokens[k + 1].after_space && names_named_thing(work, k + 1, first, end)) return true;
  if (k + 1 != first) return false;
  std::size_t j = value_end(work, end);
  for (std::size_t words = 0; j < tokens.size() && words <= 2; ++j, ++words) {
    if (thing_at(j)) return true;
    if (tokens[j].kind != TokenKind::Word || is_stop_word(tokens[j].text)) return false;
  }
  return false;
}

bool spells_input_symbol(const ReadingWork& work, const std::vector<std::size_t>& inputs, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  // Most inputs' symbols are too short to be read from pieces: no piece is
  // put together then.
  if (std::none_of(inputs.begin(), inputs.end(), [&](std::size_t i) {
        return i < work.words.inputs.size() && work.words.inputs[i].symbol_key.size() >= kLeastPiecedSymbol;
      }))
    return false;
  const auto input_key = [&](const std::string& spelt) {
    const std::string key = symbol_key(spelt);
    return key.size() >= kLeastPiecedSymbol && std::any_of(inputs.begin(), inputs.end(), [&](std::size_t i) {
             return i < work.words.inputs.size() && work.words.inputs[i].symbol_key == key;
           });
  };
  if (k >= 2 && tokens[k - 1].raw == "/" && !tokens[k - 1].after_space && !tokens[k].after_space &&
      tokens[k - 2].kind == TokenKind::Word && input_key(tokens[k - 2].raw + tokens[k].raw))
    return true;
  for (std::size_t first = k >= 2 ? k - 2 : 0; first <= k; ++first) {
    std::string spelt;
    for (std::size_t j = first; j < tokens.size() && j < first + 3 && tokens[j].kind == TokenKind::Word; ++j) {
      spelt += tokens[j].raw;
      if (j > first && j >= k && input_key(spelt)) return true;
    }
  }
  return false;
}

// The end of a value that ends at `end`: past its unit, its percent mark
// or unit word, and a per-unit mark ("0.2 pu").
std::size_t value_end(const ReadingWork& work, std::size_t end) {
  // The unit of a list written in brackets ("[5, 20] A").
  if (end > 0 && work.tokens[end - 1].kind == TokenKind::Group)
    if (const std::optional<UnitRun>& unit = work.annotation.unit_after_token(end - 1)) return end + unit->tokens;
  while (end < work.tokens.size() && work.unit_token[end]) ++end;
  return end + list_reading::per_unit_mark(work.tokens, end - 1);
}

// The value as the question writes it, with its unit: "8 m/s", "33.9°".
std::string written_value(const ReadingWork& work, std::size_t first) {
  std::size_t end = first + 1;
  while (end < work.tokens.size() && work.unit_token[end]) ++end;
  return written_text(work.tokens, first, end);
}

bool split_name_names_input(const ReadingWork& work, std::size_t p, const std::string& symbol) {
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == symbol; });
  if (input == work.procedure.inputs.end()) return false;
  const std::size_t i = static_cast<std::size_t>(input - work.procedure.inputs.begin());
  if (symbol_key(work.tokens[p - 1].raw) == work.words.inputs[i].symbol_key) return true;
  if (const SymbolNames& named = symbols_named_at(work, p - 1); named.symbol)
    return named.inputs.size() == 1 && named.inputs[0] == i;
  const std::string word = normalize_word(work.tokens[p - 1].text);
  if (word.size() < 2) return false;
  const InputWords& words = work.words.inputs[i];
  const auto names = [&](const std::string& w) { return words.naming.contains(w) || words.words.contains(w); };
  if (names(word)) return true;
  // A name the lexicon says is short for words of the input ("az" of the
  // azimuth, "doy" of the day of the year).
  const std::vector<std::string>& means = synonym_words(word);
  return !means.empty() && std::all_of(means.begin(), means.end(),
                                       [&](const std::string& m) { return is_stop_word(m) || names(m); });
}


}  // namespace qv
