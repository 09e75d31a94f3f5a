// The words of a procedure's declarations.
#include "reader/declaration_words.h"
#include "reader/lexicon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/question_text.h"
#include "reader/words.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

// The capital delta a change is written with ("ΔP"), in UTF-8.
constexpr std::string_view kCapitalDelta = "\xCE\x94";

// Words after "in" or "as a" that give the unit of a meaning rather than
// its quantity ("in degrees", "as a fraction"), beside the unit texts
// themselves ("in rpm").
constexpr std::array<std::string_view, 9> kUnitWords{"percent", "percentage", "fraction", "degrees", "radians",
                                                     "minutes", "seconds",    "hours",    "amperes"};

// Words that a meaning gives its unit in ("angle in degrees"), for the unit
// texts they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kUnitWordTexts{
    {{"degrees", "deg"}, {"radians", "rad"}, {"hours", "h"}, {"minutes", "min"}, {"seconds", "s"}}};

// Whether the word t begins a formula written after a quantity's name: a
// single letter ("N I V_cell"), a symbol with "_" ("AM_relative") or a word
// glued to "/", "^" or "(" ("GHI/(G_on cos z)"); next is the token after
// t, or null at the end.
bool is_formula_word(const AskToken& t, const AskToken* next) {
  if (t.kind != TokenKind::Word) return false;
  if (utf8::length(t.raw) == 1 || t.raw.find('_') != std::string::npos) return true;
  if (next == nullptr || next->after_space) return false;
  return next->raw == "/" || next->raw == "^" || next->raw == "(";
}

// Endings of inflection that word_stem takes off, the first that fits.
constexpr std::array<std::string_view, 8> kInflections{"ally", "ions", "ion", "ing", "ed", "es", "e", "s"};

// Nouns whose stem is spelt otherwise than their verb's, and the ending of
// that stem: "consumption" and "consumed" meet at "consum", as "assumption"
// and "assumed" do. Only whole families of one spelling are listed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDerivations{
    {{"sumption", "sum"}, {"sumptions", "sum"}}};

bool is_unit_word(std::string_view word) {
  return std::find(kUnitWords.begin(), kUnitWords.end(), word) != kUnitWords.end();
}

void add_content_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text)) set.insert(std::move(w));
}

// The content words of a text that have more than 2 characters, no "-",
// and are no generic noun.
void add_name_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text))
    if (utf8::length(w) > 2 && w.find('-') == std::string::npos && !is_generic_noun(w)) set.insert(std::move(w));
}

// The counts the texts give a word through a spelled count and a hyphen.
std::vector<std::pair<std::string, double>> spelled_counts(const std::vector<std::string_view>& texts) {
  std::vector<std::pair<std::string, double>> counts;
  for (std::string_view text : texts)
    for (const std::string& w : content_words(text)) {
      const std::size_t dash = w.find('-');
      if (dash == std::string::npos) continue;
      // Counts spelled out as the lexicon's number words ("three-phase").
      if (const std::optional<double> count = number_word_value(std::string_view(w).substr(0, dash))) {
        std::pair<std::string, double> entry{normalize_word(w.substr(dash + 1)), *count};
        if (std::find(counts.begin(), counts.end(), entry) == counts.end()) counts.push_back(std::move(entry));
      }
    }
  return counts;
}

// The counts a capability's name gives a word through a spelled count
// before it ("Load sharing between two transformers"), added to counts.
void add_name_counts(std::string_view name, std::vector<std::pair<std::string, double>>& counts) {
  const std::vector<std::string> words = content_words(name);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (const std::optional<double> count = number_word_value(words[i]);
        count && words[i + 1].find('-') == std::string::npos) {
      std::pair<std::string, double> entry{normalize_word(words[i + 1]), *count};
      if (std::find(counts.begin(), counts.end(), entry) == counts.end()) counts.push_back(std::move(entry));
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. One declaration's words

WordSet declaration_words(std::string_view meaning, std::string_view symbol) {
  WordSet words;
  add_content_words(words, meaning);
  for (const std::string& piece : cut_pieces(to_lower_case(symbol), '_')) words.insert(normalize_word(piece));
  return words;
}

std::string without_remarks(std::string_view text) {
  std::string out;
  std::size_t depth = 0;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> opening_head(std::string_view text) {
  const std::vector<AskToken> tokens = tokenize(without_remarks(text));
  const NounPhrase phrase = read_noun_phrase(tokens, 0, tokens.size());
  std::vector<std::string> head;
  for (std::size_t i = 0; i < phrase.head.size(); ++i) {
    const std::size_t k = phrase.head_positions[i];
    if (i > 0 && is_formula_word(tokens[k], k + 1 < tokens.size() ? &tokens[k + 1] : nullptr)) break;
    head.push_back(phrase.head[i]);
  }
  return head;
}

std::vector<std::string> meaning_head_words(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  std::vector<std::string> words;
  for (const std::string& w : read_noun_phrase(tokens, 0, tokens.size()).head) words.push_back(normalize_word(w));
  return words;
}

std::string quantity_base(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  std::vector<const AskToken*> kept;
  std::size_t depth = 0;
  for (const AskToken& t : tokens) {
    if (t.kind == TokenKind::Group) continue;
    if (t.raw == "(") {
      ++depth;
    } else if (t.raw == ")") {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      kept.push_back(&t);
    }
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]->kind != TokenKind::Word || (kept[i]->text != "in" && kept[i]->text != "as")) continue;
    std::size_t j = i + 1;
    if (j < kept.size() && (kept[j]->text == "a" || kept[j]->text == "an")) ++j;
    if (j >= kept.size()) continue;
    // "in per unit" gives a unit as a word does: "fault current in per
    // unit" and "fault current in amperes" are one quantity.
    const std::size_t words = kept[j]->text == "per" && j + 1 < kept.size() && kept[j + 1]->text == "unit" ? 2 : 1;
    const bool unit_word = (words == 2 || is_unit_word(kept[j]->text)) &&
                           (j + words == kept.size() || kept[j + words]->raw == ",");
    std::string rest;
    for (std::size_t k = j; k < kept.size(); ++k) rest += kept[k]->raw;
    if (unit_word || parse_unit(rest).ok()) {
      kept.resize(i);
      break;
    }
  }
  std::string base;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const AskToken* t = kept[i];
    if (t->kind != TokenKind::Word) continue;
    if (!base.empty() && is_formula_word(*t, i + 1 < kept.size() ? kept[i + 1] : nullptr)) break;
    if (!base.empty()) base += ' ';
    base += t->text;
  }
  return base;
}

std::string result_name(const OutputDecl& output) {
  // "the same in kWh/kg" says its unit after the output before it.
  if (to_lower_case(output.meaning).starts_with("the same ")) return output.meaning.substr(4);
  const std::string base = quantity_base(std::string_view(output.meaning).substr(0, output.meaning.find(',')));
  return base.empty() ? output.symbol : base;
}

std::string counted_noun(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  const NounPhrase phrase = read_noun_phrase(tokens, 0, tokens.size());
  if (phrase.head.empty()) return {};
  const std::string last = normalize_word(phrase.head.back());
  if (is_generic_noun(last) && !phrase.complement.empty()) return normalize_word(phrase.complement.front());
  return last;
}

namespace {

// The word whose stem stands for a form spelt apart from it, by the
// lexicon's "word_forms" rows ("sent" of "send", "arrival" of "arrive"):
// the row's first form; none for a form no row lists.
std::optional<std::string_view> form_of(std::string_view word) {
  using Forms = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  static const Forms forms = [] {
    Forms map;
    for (const JsonValue& row : reader_lexicon().section("word_forms")) {
      const std::vector<std::string_view> texts = row_texts(row, "forms");
      for (std::size_t i = 1; i < texts.size(); ++i) map.emplace(texts[i], texts[0]);
    }
    return map;
  }();
  const auto it = forms.find(word);
  if (it == forms.end()) return std::nullopt;
  return std::string_view(it->second);
}

}  // namespace

std::string word_stem(std::string_view word) {
  if (const std::optional<std::string_view> form = form_of(word)) word = *form;
  for (const auto& [ending, stem_ending] : kDerivations)
    if (word.ends_with(ending) && word.size() - ending.size() + stem_ending.size() >= kLeastStemLength)
      return std::string(word.substr(0, word.size() - ending.size())) + std::string(stem_ending);
  for (std::string_view ending : kInflections)
    if (word.size() >= ending.size() + kLeastStemLength && word.ends_with(ending))
      return std::string(word.substr(0, word.size() - ending.size()));
  return std::string(word);
}

std::optional<ParsedUnit> meaning_unit(std::string_view meaning, bool offset_allowed) {
  const std::vector<AskToken>& tokens = tokens_of_text(meaning);  // a reading asks an output's unit again and again
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || tokens[i].text != "in") continue;
    std::optional<ParsedUnit> unit;
    std::size_t end = i + 1;
    if (const std::optional<UnitRun> run = read_unit_after(tokens, i)) {
      unit = run->unit;
      end = i + 1 + run->tokens;
    } else {
      // "in hours", "in decimal hours"
      const std::size_t w = tokens[i + 1].text == "decimal" ? i + 2 : i + 1;
      for (const auto& [word, text] : kUnitWordTexts)
        if (w < tokens.size() && tokens[w].text == word) {
          if (TextResult<ParsedUnit> parsed = parse_unit(text); parsed.ok()) unit = parsed.value();
          end = w + 1;
        }
    }
    // "W s/(m^3 K)" is no watt: the unit must end the meaning or its clause,
    // or be followed by words that say how it is measured and are no unit
    // ("in degrees clockwise from north").
    const bool complete = end >= tokens.size() || tokens[end].raw == "," || tokens[end].raw == "(" ||
                          (tokens[end].kind == TokenKind::Word && !parse_unit(tokens[end].raw).ok());
    if (unit && complete && !is_dimensionless(unit->dim) && (offset_allowed || unit->offset == 0.0)) return unit;
  }
  return std::nullopt;
}

std::optional<ParsedUnit> input_meaning_unit(std::string_view meaning) {
  if (std::optional<ParsedUnit> given = meaning_unit(meaning)) return given;
  const std::vector<AskToken> tokens = tokenize(without_remarks(meaning));
  // A count of a unit: "hours in the period" takes its values in hours.
  if (tokens.size() > 1 && tokens[0].kind == TokenKind::Word && tokens[1].text == "in")
    for (const auto& [word, text] : kUnitWordTexts)
      if (tokens[0].text == word)
        if (const TextResult<ParsedUnit> unit = parse_unit(text); unit.ok() && !is_dimensionless(unit.value().dim))
          return unit.value();
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || tokens[i].text != "per") continue;
    const std::optional<UnitRun> run = read_unit_after(tokens, i);
    if (!run || run->unit.offset != 0.0 || i + 1 + run->tokens != tokens.size()) continue;
    if (const TextResult<ParsedUnit> per = parse_unit("1/(" + run->text + ")"); per.ok()) return per.value();
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 2. A procedure's words

namespace {

// Each word normalised, and each piece of a hyphenated one.
WordSet word_and_piece_set(const std::vector<std::string>& words) {
  WordSet out;
  for (const std::string& w : words) {
    out.insert(normalize_word(w));
    for (const std::string& piece : cut_pieces(w, '-')) out.insert(normalize_word(piece));
  }
  return out;
}

// The words of a meaning's opening head, normalised, each hyphenated word
// with its pieces: "stator", "resistance" of "stator resistance per phase".
WordSet head_word_set(std::string_view meaning) {
  WordSet words;
  for (const std::string& w : opening_head(meaning)) {
    words.insert(normalize_word(w));
    for (const std::string& piece : cut_pieces(w, '-')) words.insert(normalize_word(piece));
  }
  return words;
}

// The noun that a meaning's opening head ends with, normalised: "factor" of
// "load power factor", "load" of "load as a fraction of the rating".
std::string head_noun(std::string_view meaning) {
  const std::vector<std::string> head = opening_head(meaning);
  if (head.empty()) return {};
  return last_piece_word(head.back());
}

// The lower-case words of a meaning without its remarks, in order.
std::vector<std::string> closing_words(std::string_view meaning) {
  std::vector<std::string> words;
  for (const AskToken& t : tokenize(without_remarks(meaning)))
    if (t.kind == TokenKind::Word) words.push_back(t.text);
  return words;
}

// The first word of a meaning, without its remarks, that a number written in
// digits follows, with that number, where a word, a comma, a parenthesis or
// the end comes next ("transformer 1 output", "bus 1)"; not "buses 2..n").
NumberedThing numbered_in(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(without_remarks(meaning));
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || !written_in_digits(tokens[k + 1])) continue;
    const bool ends = k + 2 == tokens.size() || tokens[k + 2].kind == TokenKind::Word || tokens[k + 2].raw == "," ||
                      tokens[k + 2].raw == "(" || tokens[k + 2].raw == ")";
    if (ends) return {normalize_word(tokens[k].text), tokens[k + 1].raw};
  }
  return {};
}

// Keeps only the things of which the declarations number more than one:
// "transformer 1" beside "transformer 2", not a lone "bus 1".
void keep_numbered_families(ProcedureWords& out) {
  std::vector<NumberedThing*> things;
  for (InputWords& i : out.inputs) things.push_back(&i.thing);
  for (OutputWords& o : out.outputs) things.push_back(&o.thing);
  std::vector<NumberedThing> kept;
  for (const NumberedThing* t : things)
    if (!t->word.empty() && std::any_of(things.begin(), things.end(), [&](const NumberedThing* other) {
          return other->word == t->word && other->number != t->number;
        }))
      kept.push_back(*t);
  for (NumberedThing* t : things)
    if (std::find(kept.begin(), kept.end(), *t) == kept.end()) *t = {};
}

// The words of one output's declaration; earlier holds those of the
// outputs declared before it. A letter of the meaning that is an input's
// symbol (input_letters) is a letter of its formula ("rotor current
// frequency s f"), no word that names the output: "the slip s" asks the
// slip, not the frequency s f. So is one that is another result's symbol
// (result_letters).
OutputWords output_words(const OutputDecl& d, const std::vector<OutputWords>& earlier, const WordSet& input_letters,
                         const WordSet& result_letters) {
  OutputWords o;
  o.words = declaration_words(d.meaning, d.symbol);
  const std::string own = normalize_word(to_lower_case(d.symbol));
  // The pieces of its own symbol stay ("p" of P_kW beside the result P).
  WordSet pieces;
  for (const std::string& piece : cut_pieces(own, '_')) pieces.insert(normalize_word(piece));
  const auto drop_letters = [&](WordSet& words) {
    for (const std::string& letter : input_letters)
      if (letter != own) words.erase(letter);
    for (const std::string& letter : result_letters)
      if (letter != own && !pieces.contains(letter)) words.erase(letter);
  };
  drop_letters(o.words);
  // A symbol that is an English word of no content ("In", the neutral
  // current) is never named by that word ("the fault current in pu").
  std::string whole = normalize_word(to_lower_case(d.symbol));
  if (is_stop_word(whole)) whole.clear();
  o.terms = o.words;
  if (!whole.empty()) o.terms.insert(whole);
  // A power named as what its thing gives ("DC output", "turbine output")
  // or injects ("slack injection") is asked as that power ("the DC power").
  static const LexiconWords& injections = role_words("power_injection");
  const std::vector<std::string> named = content_words(without_remarks(d.meaning));
  const bool injected = std::any_of(named.begin(), named.end(), [&](const std::string& w) { return injections.contains(w); });
  if (injected || (d.kind == "power" && !named.empty() && named.back() == "output")) o.terms.insert("power");
  // A meaning written between magnitude bars ("|V_b| (pu)") is the
  // magnitude of what they hold: "Vb magnitude" asks it whole.
  if (const std::size_t bar = d.meaning.find('|'); bar != std::string::npos && d.meaning.find('|', bar + 1) != std::string::npos)
    o.terms.insert("magnitude");
  add_content_words(o.meaning_words, d.meaning);
  drop_letters(o.meaning_words);
  o.clause_terms = o.meaning_words;
  if (!whole.empty()) o.clause_terms.insert(whole);
  o.head = opening_head(d.meaning);
  if (o.head.size() >= 2) {
    o.head_thing_words = word_and_piece_set(std::vector<std::string>(o.head.begin(), o.head.end() - 1));
    std::erase_if(o.head_thing_words, [](const std::string& w) { return is_stop_word(w); });
  }
  o.meaning_head = meaning_head_words(d.meaning);
  o.base = quantity_base(d.meaning);
  o.main_terms = declaration_words(without_remarks(d.meaning), d.symbol);
  drop_letters(o.main_terms);
  if (!whole.empty()) o.main_terms.insert(whole);
  if (const std::optional<ParsedUnit> given = meaning_unit(d.meaning, true)) {
    o.dim = given->dim;
    o.unit_given = true;
  } else if (TextResult<ParsedUnit> unit = parse_unit(d.unit); unit.ok() && !is_dimensionless(unit.value().dim)) {
    o.dim = unit.value().dim;
  }
  o.thing = numbered_in(d.meaning);
  // "the same in kWh/kg" is the output before it in another unit.
  // Its words are that output's too ("real-gas" of the work in kWh/kg).
  if (!earlier.empty() && to_lower_case(d.meaning).starts_with("the same ")) {
    const OutputWords& before = earlier.back();
    o.base = before.base;
    o.thing = before.thing;
    o.words.insert(before.words.begin(), before.words.end());
    o.terms.insert(before.terms.begin(), before.terms.end());
    o.clause_terms.insert(before.meaning_words.begin(), before.meaning_words.end());
    o.main_terms.insert(before.main_terms.begin(), before.main_terms.end());
  }
  o.base_words = content_words(o.base);
  o.name = result_name(d);
  for (const std::string& piece : cut_pieces(to_lower_case(d.symbol), '_'))
    o.symbol_words.push_back(normalize_word(piece));
  for (const std::string& t : o.terms) o.term_stems.insert(word_stem(t));
  for (const std::string& t : o.main_terms) o.main_term_stems.insert(word_stem(t));
  for (const std::string& m : o.meaning_words)
    for (std::string& w : words_said_by(m, false)) o.meaning_says.insert(std::move(w));
  for (const AskToken& t : tokens_of_text(d.meaning))
    if (t.kind == TokenKind::Word) o.meaning_tokens.insert(t.text);
  return o;
}

// The words that name an input, normalised: the content words of its
// meaning and the pieces of its symbol. The words of a part of the meaning
// from a number it states on (a remark "(at 800 W/m^2, 20 degC air)", a
// clause ", default 0", "DC rating at 1000 W/m^2") say under what
// conditions or within what limits, not what the input is; a remark
// without one names it as well ("no-load (iron) loss").
WordSet naming_words(const InputDecl& input) {
  WordSet out = declaration_words("", input.symbol);
  out.insert(normalize_word(to_lower_case(input.symbol)));
  const std::vector<AskToken>& tokens = tokens_of_text(input.meaning);
  std::vector<std::size_t> part;
  // A number of a unit ("in 1/m", "W/m^2") states none.
  const auto states_number = [&](std::size_t k) {
    return tokens[k].kind == TokenKind::Number && !(k + 1 < tokens.size() && tokens[k + 1].raw == "/") &&
           !(k > 0 && tokens[k - 1].raw == "^");
  };
  const auto close_part = [&] {
    for (std::size_t k : part) {
      if (states_number(k)) break;
      if (tokens[k].kind == TokenKind::Word)
        for (const std::string& w : content_words(tokens[k].raw)) out.insert(w);
    }
    part.clear();
  };
  std::size_t depth = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::string& raw = tokens[k].raw;
    if (raw == "(" || raw == ")" || ((raw == "," || raw == ";") && depth == 0)) {
      close_part();
      depth = raw == "(" ? depth + 1 : raw == ")" && depth > 0 ? depth - 1 : depth;
      continue;
    }
    part.push_back(k);
  }
  close_part();
  return out;
}

// Whether an output's meaning puts its result at or on the input: "at"
// followed by its symbol ("wind speed at h2") or by its whole meaning ("air
// density at hub height" of the hub height), or "at" or "on" followed by
// words all of the input's ("resistance on the new base" of the new base
// power and the new base voltage), up to a unit said with "in".
bool result_is_at(const ProcedureRecord& procedure, const InputDecl& input, const InputWords& words) {
  const std::string symbol = to_lower_case(input.symbol);
  for (const OutputDecl& output : procedure.outputs) {
    const std::vector<AskToken>& tokens = tokens_of_text(without_remarks(output.meaning));
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
      if (tokens[k].text != "at" && tokens[k].text != "on") continue;
      std::vector<std::string> place;
      for (std::size_t j = k + 1; j < tokens.size() && tokens[j].text != "in"; ++j)
        if (tokens[j].kind == TokenKind::Word && !is_stop_word(tokens[j].text))
          place.push_back(normalize_word(tokens[j].text));
      if (!place.empty() && std::all_of(place.begin(), place.end(),
                                        [&](const std::string& w) { return words.main_words.contains(w); }))
        return true;
      if (tokens[k].text != "at") continue;
      if (tokens[k + 1].text == symbol) return true;
      std::size_t matched = 0;
      while (matched < words.closing.size() && k + 1 + matched < tokens.size() &&
             tokens[k + 1 + matched].text == words.closing[matched])
        ++matched;
      if (!words.closing.empty() && matched == words.closing.size()) return true;
    }
  }
  return false;
}

// The size of a value written in a worked example ("5e+07 W", "0.9"), in
// the SI unit of its unit's dimension; none for zero, a list, a unit with
// an offset or one not read.
std::optional<double> example_size(std::string_view written) {
  const std::size_t blank = written.find(' ');
  const std::optional<double> number = parse_float_text(written.substr(0, blank));
  if (!number || *number == 0.0) return std::nullopt;
  if (blank == std::string_view::npos) return std::fabs(*number);
  const TextResult<ParsedUnit> unit = parse_unit(written.substr(blank + 1));
  if (!unit.ok() || unit.value().offset != 0.0) return std::nullopt;
  return std::fabs(*number * unit.value().factor);
}

// The words of a capability's name that the lexicon knows as things a value
// is said of ("inverter" of "Inverter output (PVWatts)"), normalised.
WordSet subject_things(const std::string& name) {
  static const WordSet things = [] {
    WordSet out;
    for (const JsonValue& row : reader_lexicon().section("neutral_words")) {
      if (row_flag(row, "thing"))
        for (std::string_view form : row_texts(row, "forms")) out.insert(normalize_word(to_lower_case(form)));
    }
    return out;
  }();
  WordSet out;
  for (const std::string& w : content_words(to_lower_case(name)))
    if (things.contains(normalize_word(w))) out.insert(normalize_word(w));
  return out;
}

}  // namespace

bool zero_by_default(const InputDecl& input) {
  static const std::regex kDefaultZero(R"(default:? 0(\.0+)?%?(?![\d.]))");
  // A meaning that says no "default" is passed over before the search.
  return !input.required && input.meaning.find("default") != std::string::npos &&
         std::regex_search(input.meaning, kDefaultZero);
}

ProcedureWords procedure_words(const ProcedureRecord& procedure) {
  ProcedureWords out;
  out.key = procedure.key;
  for (const InputDecl& d : procedure.inputs) out.symbols.insert(normalize_word(to_lower_case(d.symbol)));
  for (const OutputDecl& d : procedure.outputs) out.symbols.insert(normalize_word(to_lower_case(d.symbol)));
  for (const InputDecl& d : procedure.inputs)
    out.inputs.push_back({declaration_words(d.meaning, d.symbol),
                          declaration_words(without_remarks(d.meaning), d.symbol), head_word_set(d.meaning),
                          content_words(d.meaning), counted_noun(d.meaning), input_meaning_unit(d.meaning),
                          head_noun(d.meaning), closing_words(d.meaning), {}, naming_words(d), false, std::nullopt, {}, false});
  for (std::size_t k = 0; k < procedure.inputs.size(); ++k) {
    const std::vector<std::string>& meaning = out.inputs[k].closing;
    // "its resistive part" belongs to the thing of the input before it.
    if (k > 0 && !meaning.empty() && meaning.front() == "its")
      out.inputs[k].thing = out.inputs[k - 1].thing;
    else
      out.inputs[k].thing = numbered_in(procedure.inputs[k].meaning);
  }
  for (std::size_t k = 0; k < procedure.inputs.size(); ++k) {
    InputWords& input = out.inputs[k];
    input.result_at = result_is_at(procedure, procedure.inputs[k], input);
    input.meaning_unit = meaning_unit(procedure.inputs[k].meaning);
    input.symbol = procedure.inputs[k].symbol;
    input.symbol_key = symbol_key(procedure.inputs[k].symbol);
    input.symbol_form = written_as_symbol(procedure.inputs[k].symbol);
    for (const std::string& w : input.naming) input.naming_stems.insert(word_stem(w));
    for (const std::string& w : input.head_words) input.head_stems.insert(word_stem(w));
    input.zero_by_default = zero_by_default(procedure.inputs[k]);
    input.example_size = example_size(worked_example_value(procedure, procedure.inputs[k].symbol));
    input.meaning_pieces = word_and_piece_set(input.meaning_words);
  }
  // So is a letter that is another result's symbol ("A^k h" of the
  // Peukert capacity, k being the exponent): "peukert k" asks the exponent.
  WordSet input_letters, result_letters;
  for (const InputDecl& d : procedure.inputs)
    if (d.symbol.size() == 1) input_letters.insert(normalize_word(to_lower_case(d.symbol)));
  for (const OutputDecl& d : procedure.outputs)
    if (d.symbol.size() == 1) result_letters.insert(normalize_word(to_lower_case(d.symbol)));
  for (const OutputDecl& d : procedure.outputs) {
    out.outputs.push_back(output_words(d, out.outputs, input_letters, result_letters));
    out.outputs.back().symbol = d.symbol;
  }
  keep_numbered_families(out);
  auto add_thing = [&](const NumberedThing& thing) {
    if (!thing.word.empty() && std::find(out.things.begin(), out.things.end(), thing) == out.things.end())
      out.things.push_back(thing);
  };
  for (const InputWords& i : out.inputs) add_thing(i.thing);
  for (const OutputWords& o : out.outputs) add_thing(o.thing);

  add_content_words(out.name_content, procedure.name);
  add_content_words(out.name_and_topic, procedure.name);
  add_content_words(out.name_and_topic, procedure.topic);
  out.vocabulary = out.name_and_topic;
  for (const std::string& k : procedure.keywords) add_content_words(out.vocabulary, k);
  out.own = out.vocabulary;
  add_content_words(out.own, replace_all(procedure.key, '_', ' '));
  for (const std::string& word : out.own) out.own_stems.insert(word_stem(word));
  for (const NumberedThing& thing : out.things) out.thing_words.insert(thing.word);

  add_name_words(out.told_by, procedure.name);
  add_name_words(out.told_by, replace_all(procedure.key, '_', ' '));

  WordSet& w = out.result_vocabulary;
  add_content_words(w, procedure.name);
  for (const OutputDecl& o : procedure.outputs) {
    add_content_words(w, o.meaning);
    w.insert(normalize_word(to_lower_case(o.symbol)));
  }
  for (std::size_t k = 0; k < procedure.inputs.size(); ++k) {
    const InputDecl& i = procedure.inputs[k];
    add_content_words(w, i.meaning);
    for (const std::string& word : out.inputs[k].words) {
      out.input_vocabulary.insert(word);
      const auto [at, added] = out.input_word_by_stem.try_emplace(word_stem(word), word);
      if (!added && at->second != word) at->second.clear();
    }
    for (const std::string& choice : i.choices)
      for (std::string& word : name_words(choice)) {
        out.input_vocabulary.insert(normalize_word(word));
        out.choice_words.insert(normalize_word(word));
        w.insert(normalize_word(word));
      }
  }
  for (const std::string& k : procedure.keywords) add_content_words(w, k);
  for (const std::string& word : w) out.result_stems.insert(word_stem(word));

  out.name_head = opening_head(procedure.name);

  std::vector<std::string_view> texts{procedure.name, procedure.topic};
  for (const InputDecl& d : procedure.inputs) texts.push_back(d.meaning);
  for (const OutputDecl& d : procedure.outputs) texts.push_back(d.meaning);
  out.counts = spelled_counts(texts);
  add_name_counts(procedure.name, out.counts);
  out.subject_things = subject_things(procedure.name);
  return out;
}

// ---------------------------------------------------------------------------
// 3. The inputs a symbol names

std::string symbol_key(std::string_view symbol) {
  std::string key = to_lower_case(symbol);
  std::erase(key, '_');
  return key;
}

namespace {

// One row of the lexicon's "symbols": the forms of a symbol and the words
// of the quantity it names.
struct SymbolRow {
  std::vector<std::string> forms;  // lower case, or as written where exact_case
  bool exact_case = false;         // "p" is a pressure, "P" none of it
  std::vector<std::string> means;  // content words of the quantity, normalised
  // Words (lower case) one of which the question must hold for
  // the row to name its quantity: "IL" is the photocurrent at reference
  // conditions only where the question says "reference" (or "ref", "STC"),
  // "gamma" the surface's azimuth only beside the sun's "gamma_s". Empty:
  // the row holds in every question.
  std::vector<std::string> said_with;
  // A letter the symbol's first letter stands for ("u" of "v": U_cell is
  // V_cell, u_k is vk, where the input's words hold the row's means): the
  // row names no quantity by itself.
  std::string letter_of;
};

const std::vector<SymbolRow>& symbol_rows() {
  static const std::vector<SymbolRow> rows = [] {
    std::vector<SymbolRow> out;
    for (const JsonValue& row : reader_lexicon().section("symbols")) {
      SymbolRow r;
      r.exact_case = row_text(row, "case") == "exact";
      for (std::string_view form : row_texts(row, "forms"))
        r.forms.push_back(r.exact_case ? std::string(form) : to_lower_case(form));
      r.means = content_words(row_text(row, "means"));
      for (std::string_view word : row_texts(row, "said_with")) r.said_with.push_back(to_lower_case(word));
      r.letter_of = to_lower_case(row_text(row, "letter_of"));
      out.push_back(std::move(r));
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::vector<std::string> letter_spellings(std::string_view written) {
  const std::string key = symbol_key(written);
  std::vector<std::string> out{key};
  for (const SymbolRow& row : symbol_rows())
    for (const std::string& form : row.forms)
      if (!row.letter_of.empty() && key.size() > form.size() && key.starts_with(form))
        out.push_back(row.letter_of + key.substr(form.size()));
  return out;
}

namespace {

// Whether the question's tokens hold one of the row's words (a row with
// none holds in every question; without the question, only such a row).
bool said_with(const SymbolRow& row, const std::vector<AskToken>* question) {
  if (row.said_with.empty()) return true;
  if (!question) return false;
  return std::any_of(question->begin(), question->end(), [&](const AskToken& t) {
    if (t.kind != TokenKind::Word) return false;
    const std::string normal = normalize_word(t.text);
    return std::any_of(row.said_with.begin(), row.said_with.end(),
                       [&](const std::string& word) { return word == t.text || word == normal; });
  });
}

// The first row whose form the symbol is written in and that holds in the
// question: raw as typed, normal its lower-case text normalised (a Greek
// letter by its name, "γs" as "gamma_s").
// The rows by their forms, in the lexicon's order: those whose case is
// exact by the form as written, the others by the form in lower case. Every
// word of every reading asks for its row.
struct SymbolRowsByForm {
  std::unordered_map<std::string, std::vector<std::size_t>> exact, folded;
};

const SymbolRowsByForm& symbol_rows_by_form() {
  static const SymbolRowsByForm by_form = [] {
    SymbolRowsByForm out;
    const std::vector<SymbolRow>& rows = symbol_rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (const std::string& form : rows[r].forms) {
        std::vector<std::size_t>& held = (rows[r].exact_case ? out.exact : out.folded)[form];
        if (held.empty() || held.back() != r) held.push_back(r);
      }
    return out;
  }();
  return by_form;
}

const SymbolRow* symbol_row(std::string_view raw, const std::string& lower, const std::string& normal,
                            const std::vector<AskToken>* question) {
  const SymbolRowsByForm& by_form = symbol_rows_by_form();
  std::vector<std::size_t> candidates;
  const auto add = [&](const std::unordered_map<std::string, std::vector<std::size_t>>& map, const std::string& form) {
    if (const auto it = map.find(form); it != map.end()) candidates.insert(candidates.end(), it->second.begin(), it->second.end());
  };
  add(by_form.exact, std::string(raw));
  add(by_form.folded, lower);
  add(by_form.folded, normal);
  if (candidates.empty()) return nullptr;
  std::sort(candidates.begin(), candidates.end());
  const std::vector<SymbolRow>& rows = symbol_rows();
  for (std::size_t r : candidates)
    if (rows[r].letter_of.empty() && said_with(rows[r], question)) return &rows[r];
  return nullptr;
}

// The meanings the lexicon's "subscripts" rows give a subscript ("R":
// receiving, or the load's; "in": inlet), each as its content words; none
// for a subscript no row gives. Forms compare in lower case.
std::vector<std::vector<std::string>> subscript_meanings(std::string_view subscript) {
  static const std::unordered_map<std::string, std::vector<std::vector<std::string>>> by_form = [] {
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> out;
    for (const JsonValue& row : reader_lexicon().section("subscripts"))
      for (std::string_view form : row_texts(row, "forms"))
        for (std::string_view means : row_texts(row, "means")) out[to_lower_case(form)].push_back(content_words(means));
    return out;
  }();
  const auto it = by_form.find(to_lower_case(subscript));
  return it == by_form.end() ? std::vector<std::vector<std::string>>{} : it->second;
}

// The words a subscript that is a word says of the quantity: the words of
// its synonym ("amb": ambient) or of its qualifier ("sun": solar), else the
// word itself ("surface").
std::vector<std::string> subscript_words(std::string_view subscript) {
  const std::string word = normalize_word(subscript);
  if (const std::vector<std::string>& means = synonym_words(word); !means.empty()) return means;
  for (const JsonValue& row : reader_lexicon().section("qualifiers"))
    if (!row_text(row, "word").empty() && normalize_word(row_text(row, "word")) == word)
      return content_words(row_text(row, "means"));
  return {word};
}

// Whether a symbol is written as the letters `base` begins it with: "P"
// of "P" and "Pm", "T" of "T1". Exactly in case where exact, else in
// either case.
bool begins_with_base(std::string_view symbol, std::string_view base, bool exact) {
  if (symbol.size() < base.size()) return false;
  return exact ? symbol.starts_with(base) : to_lower_case(symbol.substr(0, base.size())) == to_lower_case(base);
}

}  // namespace

SubscriptNames subscript_names(const ProcedureWords& words, std::string_view raw) {
  const std::size_t cut = raw.find('_');
  if (cut == std::string_view::npos || cut == 0 || cut + 1 >= raw.size()) return {};
  const std::string_view base = raw.substr(0, cut);
  const std::string_view subscript = raw.substr(cut + 1);
  std::vector<std::vector<std::string>> meanings = subscript_meanings(subscript);
  // A subscript that is a word of three letters or more says that word
  // ("V_sending", "V_line").
  if (meanings.empty() && subscript.size() >= 3 &&
      std::all_of(subscript.begin(), subscript.end(), [](char c) { return is_ascii_letter(static_cast<unsigned char>(c)); }))
    meanings.push_back(subscript_words(to_lower_case(subscript)));
  if (meanings.empty()) return {};
  const auto holds = [&](const WordSet& said) {
    return std::any_of(meanings.begin(), meanings.end(), [&](const std::vector<std::string>& m) {
      return !m.empty() && std::all_of(m.begin(), m.end(), [&](const std::string& w) { return said.contains(w); });
    });
  };
  const bool exact = std::any_of(words.inputs.begin(), words.inputs.end(),
                                 [&](const InputWords& i) { return begins_with_base(i.symbol, base, true); }) ||
                     std::any_of(words.outputs.begin(), words.outputs.end(),
                                 [&](const OutputWords& o) { return begins_with_base(o.symbol, base, true); });
  SubscriptNames out;
  for (std::size_t o = 0; o < words.outputs.size(); ++o)
    if (begins_with_base(words.outputs[o].symbol, base, exact) && holds(words.outputs[o].terms)) out.outputs.push_back(o);
  for (std::size_t i = 0; i < words.inputs.size(); ++i)
    if (begins_with_base(words.inputs[i].symbol, base, exact) && holds(words.inputs[i].words)) out.inputs.push_back(i);
  return out;
}

namespace {

// The one input subscript_names finds for the symbol, where it finds no
// result: "V_S" of a line whose sending-end voltage is computed names
// none, nor does "V_line" beside two line voltages.
std::vector<std::size_t> inputs_by_subscript(const ProcedureWords& words, std::string_view raw) {
  SubscriptNames named = subscript_names(words, raw);
  if (!named.outputs.empty() || named.inputs.size() > 1) return {};
  return named.inputs;
}

}  // namespace

std::optional<SymbolMeaning> symbol_meaning(const std::vector<AskToken>& question, std::size_t k) {
  const AskToken& t = question[k];
  if (t.kind != TokenKind::Word) return std::nullopt;
  const std::string lower = to_lower_case(t.raw);
  if (const SymbolRow* row = symbol_row(t.raw, lower, normalize_word(t.text), &question)) return SymbolMeaning{row->means, ""};
  const std::size_t cut = t.raw.find('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 >= t.raw.size()) return std::nullopt;
  std::string base = t.raw.substr(0, cut);
  const std::string base_lower = to_lower_case(base);
  const SymbolRow* base_row = symbol_row(base, base_lower, normalize_word(base_lower), nullptr);
  if (!base_row) return std::nullopt;
  SymbolMeaning out{base_row->means, std::move(base)};
  const std::string subscript = to_lower_case(std::string_view(t.raw).substr(cut + 1));
  std::vector<std::vector<std::string>> meanings = subscript_meanings(subscript);
  if (meanings.empty()) meanings.push_back(subscript_words(subscript));
  for (std::size_t m = 1; m < meanings.size(); ++m) {
    out.other_means.push_back(base_row->means);
    out.other_means.back().insert(out.other_means.back().end(), meanings[m].begin(), meanings[m].end());
  }
  out.means.insert(out.means.end(), meanings.front().begin(), meanings.front().end());
  return out;
}

namespace {

// The symbol_key of a symbol written with the letter o for a subscript
// zero: an "o" after a base of one letter or after "_", ending the symbol
// or its piece ("Io", "I_o", "Io_ref"; not "Voc", "Pout"); empty where
// there is none.
std::string zero_for_letter_o(std::string_view raw) {
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (raw[i] != 'o' && raw[i] != 'O') continue;
    const bool after_base = i == 1 ? is_ascii_letter(static_cast<unsigned char>(raw[0])) : raw[i - 1] == '_';
    if (!after_base || (i + 1 < raw.size() && raw[i + 1] != '_')) continue;
    std::string zero(raw);
    zero[i] = '0';
    return symbol_key(zero);
  }
  return "";
}

// Whether an input or a result of the capability has the symbol_key.
bool spelled_so(const ProcedureWords& words, const std::string& key) {
  return std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& i) { return i.symbol_key == key; }) ||
         std::any_of(words.outputs.begin(), words.outputs.end(),
                     [&](const OutputWords& o) { return symbol_key(o.symbol) == key; });
}

}  // namespace

SymbolNames symbol_names(const ProcedureWords& words, const std::vector<AskToken>& question, std::size_t k) {
  const AskToken& t = question[k];
  SymbolNames out;
  if (t.kind != TokenKind::Word) return out;
  // The capability's own symbol, in any case and with or without "_", where
  // the symbol or the word is written as no word is: "X_s" and "xs" of Xs,
  // "P_dc" of pdc; not "Tilt" of tilt, which is the word.
  const std::string lower = to_lower_case(t.raw);
  std::string key = lower;  // symbol_key
  std::erase(key, '_');
  // A change written with the capital delta ("ΔP", "Δt") is the symbol
  // written with "d" for it (dP, dt); the letter is never a word.
  const bool change = t.raw.starts_with(kCapitalDelta) && t.raw.size() > kCapitalDelta.size();
  if (change) key = "d" + symbol_key(std::string_view(t.raw).substr(kCapitalDelta.size()));
  // A Greek letter with its subscript is the symbol spelled with the
  // letter's name: "η_nom" of eta_nom, "α_sc" of alpha_sc.
  if (!change && !lower.empty() && static_cast<unsigned char>(lower.front()) >= 0x80)
    if (const std::string spelled = normalize_word(lower);
        spelled != lower && std::all_of(spelled.begin(), spelled.end(), [](char c) {
          return static_cast<unsigned char>(c) < 0x80;
        }))
      key = symbol_key(spelled);
  const bool written_so = change ||
                          std::any_of(t.raw.begin(), t.raw.end(),
                                      [](char ch) { return ch == '_' || is_ascii_digit(static_cast<unsigned char>(ch)); }) ||
                          std::any_of(t.raw.begin() + 1, t.raw.end(),
                                      [](char ch) { return is_ascii_upper(static_cast<unsigned char>(ch)); });
  for (std::size_t i = 0; i < words.inputs.size(); ++i)
    if ((words.inputs[i].symbol_form || written_so) && words.inputs[i].symbol_key == key) out.inputs.push_back(i);
  // A subscript zero written as the letter ("I_o", "Io,ref", "X_o" of I0,
  // I0_ref, X0), where no symbol of the capability is spelled with it.
  if (out.inputs.empty())
    if (const std::string zero = zero_for_letter_o(t.raw); !zero.empty() && !spelled_so(words, key))
      for (std::size_t i = 0; i < words.inputs.size(); ++i)
        if (words.inputs[i].symbol_key == zero) out.inputs.push_back(i);
  // The symbol written with another letter for its first ("U_cell" of
  // V_cell), a subscript after it; written as no word is, so that "us" is
  // never Vs.
  const auto with_letter_of = [&](const SymbolRow& row, const std::string& form) {
    if (row.letter_of.empty() || key.size() <= form.size() || !key.starts_with(form)) return;
    const std::string written_for = row.letter_of + key.substr(form.size());
    for (std::size_t i = 0; i < words.inputs.size(); ++i)
      if (words.inputs[i].symbol_key == written_for &&
          std::all_of(row.means.begin(), row.means.end(),
                      [&](const std::string& w) { return words.inputs[i].main_words.contains(w); }))
        out.inputs.push_back(i);
  };
  if (written_so && out.inputs.empty())
    for (const SymbolRow& row : symbol_rows())
      for (const std::string& form : row.forms) with_letter_of(row, form);
  if (!out.inputs.empty()) {
    out.symbol = true;
    return out;
  }
  // An input's symbol that is a word ("tilt", "p", "gamma") is read as the
  // words are, never as the lexicon's symbol of another quantity.
  const auto own_word = [&](const std::string& written_lower) {
    const std::string normal = normalize_word(written_lower);
    return std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& input) {
      return input.symbol_key == written_lower || input.symbol_key == normal;
    });
  };
  if (own_word(lower)) return out;
  // A symbol of the lexicon, whole or with a word as its subscript.
  std::optional<SymbolMeaning> meaning = symbol_meaning(question, k);
  if (!meaning) {
    out.inputs = inputs_by_subscript(words, t.raw);
    out.symbol = !out.inputs.empty();
    return out;
  }
  if (!meaning->base.empty() && own_word(to_lower_case(meaning->base))) return out;
  out.symbol = true;
  std::vector<std::vector<std::string>> readings{meaning->means};
  readings.insert(readings.end(), meaning->other_means.begin(), meaning->other_means.end());
  for (const std::vector<std::string>& means : readings) {
    const WordSet named(means.begin(), means.end());
    // The symbol of a result the capability computes names no input of it.
    for (const OutputWords& o : words.outputs)
      if (WordSet(o.base_words.begin(), o.base_words.end()) == named) {
        out.inputs.clear();
        return out;
      }
    for (std::size_t i = 0; i < words.inputs.size(); ++i)
      if (std::all_of(means.begin(), means.end(), [&](const std::string& w) { return words.inputs[i].main_words.contains(w); }) &&
          std::find(out.inputs.begin(), out.inputs.end(), i) == out.inputs.end())
        out.inputs.push_back(i);
  }
  return out;
}

std::string worked_example_value(const ProcedureRecord& procedure, std::string_view symbol) {
  const std::string& example = procedure.structured_example;
  const std::string key = std::string(symbol) + "=";
  for (std::size_t at = example.find(key); at != std::string::npos; at = example.find(key, at + 1)) {
    if (at == 0 || (example[at - 1] != ' ' && example[at - 1] != ',')) continue;
    std::size_t from = at + key.size();
    const bool quoted = from < example.size() && example[from] == '\'';
    if (quoted) ++from;
    // A list ("[10, 20, -5]") ends at its closing bracket, not its first comma.
    std::size_t end = from;
    for (int depth = 0; end < example.size(); ++end) {
      const char c = example[end];
      if (quoted ? c == '\'' : depth == 0 && (c == ',' || c == ')')) break;
      if (c == '[') ++depth;
      if (c == ']' && depth > 0) --depth;
    }
    return example.substr(from, end - from);
  }
  return "";
}

}  // namespace qv
