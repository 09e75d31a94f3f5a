// The table of the numbers a question states against the number inputs of
// one capability left, and its feature table for the assignment
// (number_features.h, assignment.h).
//
// Sections:
//   1. Whether a number fits an input
//   2. The table of the numbers and the inputs left
//   3. The features
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/number_features.h"
#include "reader/assignment.h"
#include "reader/qualifiers.h"
#include "reader/quantity_relations.h"
#include "reader/input_values.h"
#include "reader/label_numbers.h"
#include "reader/list_words.h"
#include "reader/lexicon.h"
#include "reader/reasons.h"
#include "reader/stated_numbers.h"
#include "reader/question_text.h"
#include "reader/reading_steps.h"
#include "reader/recogniser_words.h"
#include "reader/recognisers.h"

namespace qv {

namespace {

// Most words of a value or of its sentence whose holding inputs are kept as
// the bits of one word; more are asked word by word.
constexpr std::size_t kMaxMaskWords = 64;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Whether a number fits an input

// What the number is said to be against what the input is (quantity_relations.h).
QuantityRelation relation_to(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                             const InputWords& words) {
  // A value per a thing the input is of ("0.74 V per cell" of a cell
  // voltage) is that thing's, whatever whole the words before it name ("a
  // 48-cell stack averaging 0.74 V per cell").
  if (n.unit && !n.unit->per.empty() && words.words.contains(n.unit->per)) return {};
  // Read once a question: a value that says no word of a relation has none.
  if (!n.relates) return {};
  QuantityRelation relation =
      quantity_relation(n.said, input, words.main_words, words.words, words.counted, work.annotation.connection);
  // A relation with an offset holds in the unit the input is given in: the
  // value must be written in a unit of that dimension or said in it in words
  // ("52°", "52 degrees"; not a bare "elevation 1600", which may be a site's
  // in metres).
  if (relation.offset == 0.0) return relation;
  const std::optional<UnitRun>& unit_after = work.annotation.unit_after_token(n.position);
  const bool spoken =
      !n.unit && !n.percent && n.extent > 0 && spoken_unit_fits(work.tokens, n.position, unit_after, input.meaning);
  const bool in_its_unit = spoken || (has_dimension(n) && words.given_in && !is_dimensionless(words.given_in->dim) &&
                                      dimensions_equal(n.unit->unit.dim, words.given_in->dim));
  if (!in_its_unit || kind_dimension(work.model, input.kind)) relation.factor.reset();
  return relation;
}

namespace {

// Whether the token at k ends a clause: a comma, a semicolon, a stop or a
// mark that ends a sentence, or a colon before a blank ("Given: ..."; not
// the colon of "11:00").
bool ends_clause_at(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& t = tokens[k];
  if (t.kind == TokenKind::Symbol && t.raw == ":") return k + 1 >= tokens.size() || tokens[k + 1].after_space;
  return ends_clause(t);
}

// Whether a value is offered to one of the sun's two angles (its zenith
// angle, its elevation) with no word of which: its own words, the words the
// lexicon says they mean, the words after it to its clause's end ("44° from
// the zenith") and the symbol it is named by ("z 50") name neither. An input
// given in a unit of length ("site altitude in m") is no angle of the sun.
bool sun_angle_unnamed_of(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                          const InputWords& words) {
  // Any other input is no such angle, whatever the value's words.
  if (!is_sun_angle(words.main_words)) return false;
  const auto not_an_angle = [](Dimension d) {
    d[BaseDimension::Angle] = {};
    return !is_dimensionless(d);
  };
  const Dimension* kind = kind_dimension(work.model, input.kind);
  if ((kind && not_an_angle(*kind)) || (words.given_in && not_an_angle(words.given_in->dim))) return false;
  std::vector<std::string> own = n.said;
  for (const ContextWord& w : n.scored) own.push_back(w.word);
  for (const ContextWord& w : n.nearby) own.push_back(w.word);
  for (std::size_t k = n.position + n.extent + 1; k < work.tokens.size() && work.tokens[k].kind == TokenKind::Word; ++k)
    own.push_back(normalize_word(work.tokens[k].text));
  // Its clause before it ("the sun's zenith angle at the 11:00 sample was 52°").
  for (std::size_t k = n.position; k-- > 0 && !ends_clause_at(work.tokens, k);)
    if (work.tokens[k].kind == TokenKind::Word) own.push_back(normalize_word(work.tokens[k].text));
  for (std::size_t i = 0, size = own.size(); i < size; ++i)
    for (const std::string& m : synonym_words(own[i])) own.push_back(m);
  if (!n.name.empty()) {
    const std::size_t index = static_cast<std::size_t>(&input - work.procedure.inputs.data());
    const std::vector<std::size_t>& named = symbols_named_at(work, n.name.front()).inputs;
    if (std::find(named.begin(), named.end(), index) != named.end()) return false;
  }
  return sun_angle_unnamed(words.main_words, own);
}

// A number said in a word before the noun it measures ("full" of "at full
// load", head_said_by_word) is the value only of an input whose head noun
// that is ("load" as a fraction of the rating), never of one it only
// describes ("load power factor": at full load says no power factor).
bool said_of_head_noun(const ReadingWork& work, const StatedNumber& n, const InputWords& words) {
  const std::optional<HeadSaid> said = head_said_by_word(work, n.position);
  return !said || words.head_noun == said->noun;
}

// Whether the word at k and the one after it are said together in the
// meaning of one of the capability's inputs ("hour angle").
bool opens_input_name(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::Word || tokens[k + 1].kind != TokenKind::Word) return false;
  const std::string first = normalize_word(tokens[k].text), second = normalize_word(tokens[k + 1].text);
  for (const InputDecl& d : work.procedure.inputs) {
    const std::vector<AskToken>& said = tokens_of_text(to_lower_case(d.meaning));
    for (std::size_t j = 0; j + 1 < said.size(); ++j)
      if (normalize_word(said[j].text) == first && normalize_word(said[j + 1].text) == second) return true;
  }
  return false;
}

// Whether an input's meaning says it takes a percent ("fraction or %",
// "in percent").
bool meaning_takes_percent(std::string_view meaning) {
  return meaning.find('%') != std::string_view::npos || to_lower_case(meaning).find("percent") != std::string::npos;
}

// A number that names its quantity fits no input whose words name another
// (a radius is no diameter), nor one whose meaning names more than it does
// (a "conductor radius" is no "geometric mean radius").
bool number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input, const InputWords& words) {
  // A one-letter symbol in the other case names another quantity ("N 172"
  // is no day of the year n).
  if (!n.name.empty() &&
      other_case_names_another(work.procedure, input, work.tokens[n.name.front()].raw, has_dimension(n)))
    return false;
  const UnitFit fit = unit_fit(work.model, input, n.unit, &words.given_in);
  if (!fit.fits || !said_of_head_noun(work, n, words)) return false;
  // A unit said in words that the input is not measured in: "2 hours" is
  // no hour angle "in degrees", "30 degrees" no value given in radians. A
  // word that opens the name of an input with the word after it names the
  // next value ("decl 15 hour angle 20").
  if (!n.unit && !n.percent &&
      !spoken_unit_fits(work.tokens, n.position, work.annotation.unit_after_token(n.position), input.meaning) &&
      !opens_input_name(work, n.position + n.extent))
    return false;
  // A per-unit value ('D = 1.2 pu') is no number of an input measured in a
  // unit of some quantity (a load damping in MW/Hz).
  if (!n.unit && list_reading::per_unit_mark(work.tokens, n.position) > 0 &&
      measures_a_quantity(words.given_in ? words.given_in : words.meaning_unit))
    return false;
  // A value per thing ("0.68 V/cell") is one thing's: never a stack's.
  if (n.unit && !n.unit->per.empty() && !words.words.contains(n.unit->per)) return false;
  // A percent per a unit ("-0.4 %/K") is a change relative to the thing's
  // own value: a power's temperature coefficient, never one of an input
  // whose meaning takes no percent ("band-gap temperature coefficient in
  // 1/K", "in A/K"), which is read in another measure.
  if (n.unit && n.unit->text.find('%') != std::string::npos && !is_dimensionless(n.unit->unit.dim) &&
      !meaning_takes_percent(input.meaning))
    return false;
  const QuantityRelation relation = relation_to(work, n, input, words);
  if (relation.related && !relation.factor) return false;
  if (!relation.related && sun_angle_unnamed_of(work, n, input, words)) return false;
  // A bare whole number right after such a piece said alone numbers a thing
  // ("generator unit 2", "line 3"): the piece names no input by itself.
  if (!n.unit && !n.percent && !n.name.empty() && n.name.front() + 1 == n.position &&
      all_ascii_digits(work.tokens[n.position].raw) && work.tokens[n.name.front()].text.find('-') == std::string::npos &&
      only_in_compounds(input.meaning, n.name_end))
    return false;
  // A thing's number ("feeder 7", "turbine 9") is the value only of an
  // input whose meaning names that thing by itself.
  if (!n.unit && !n.percent)
    if (const std::optional<std::string> thing = thing_numbered_at(work, n.position);
        thing && !names_the_thing(work, input, *thing))
      return false;
  // A value said to be a quantity related to the input's exactly is no
  // other quantity of it ("40 m radius" of a diameter).
  const bool by_relation = relation.related;
  // A mean of the quantity of its kind, or over the things the capability
  // counts, is the value ("an average cell voltage of 1.9 V").
  const auto mean_said_of = [&](const std::string& name) {
    if (mean_of_kind(name, input.kind)) return true;
    const auto at = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                 [&](const InputDecl& d) { return d.symbol == input.symbol; });
    return at != work.procedure.inputs.end() &&
           mean_over_counted(work, name, static_cast<std::size_t>(at - work.procedure.inputs.begin()));
  };
  if (!by_relation && std::any_of(n.names.begin(), n.names.end(), [&](const std::string& name) {
        return !words.words.contains(name) && !mean_said_of(name) && !state_of_input(name, words.words);
      }))
    return false;
  if (!by_relation && std::any_of(n.not_of.begin(), n.not_of.end(),
                                  [&](const std::string& other) { return words.main_words.contains(other); }))
    return false;
  if (!n.names.empty() && !by_relation)
    for (std::string_view name : kQuantityNames)
      if (words.main_words.contains(std::string(name)) &&
          std::find(n.names.begin(), n.names.end(), name) == n.names.end())
        return false;
  const double factor = relation.factor.value_or(1.0);
  return input.type != "integer" || (is_whole(work.tokens[n.position].value * fit.scale * factor) && !n.percent);
}

// A number no word places, taken by the one required bare value left.
bool lone_number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                      const InputWords& input_words) {
  if (kind_dimension(work.model, input.kind) || !has_pure_unit(n)) return false;
  if (input.type == "integer" && !is_whole(work.tokens[n.position].value)) return false;
  for (const std::string& w : input_words.meaning_words)
    if (!is_generic_noun(w) && utf8::length(w) != 1) return false;
  for (const OutputWords& o : work.words.outputs)
    if (context_score(n.nearby, o.meaning_words, work.index.idf) > 0.0f) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. The table of the numbers and the inputs left

namespace {

// A word that the model never writes, which is a form of exactly one word
// of the capability's inputs, reads as that word: "a plane tilted 25
// degrees" names the tilt. A word the model writes keeps its own meaning.
void read_forms_of_input_words(const ReadingWork& work, std::vector<ContextWord>& context) {
  for (ContextWord& w : context) {
    if (work.index.idf.contains(w.word)) continue;
    const auto form = work.words.input_word_by_stem.find(word_stem(w.word));
    if (form != work.words.input_word_by_stem.end() && !form->second.empty()) w.word = form->second;
  }
}

// A word of a value that no input of the capability holds, whose synonym
// the lexicon gives in words that an input the value's unit fits holds,
// reads as those words: "hub" is the target height of a wind profile ("hub
// 95 m"), where no input is the hub's; of the air density at hub height it
// keeps its own meaning. ("Isc" of "Isc 10.5 A" names the short-circuit
// current's temperature coefficient of a De Soto model in A/K, and so
// says nothing of the saturation current in A.)
// A phrase of two words the lexicon gives a synonym of reads so as a whole
// ("power law" of the exponent of a power law: "power law 1/7", "a 0.2
// power law"), where neither of its words is an input's.
void read_synonyms_of_input_words(const ReadingWork& work, StatedNumber& n) {
  const auto names_input = [&](const std::vector<std::string>& means) {
    if (means.empty()) return false;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputWords& input = work.words.inputs[i];
      if (std::all_of(means.begin(), means.end(), [&](const std::string& m) { return input.words.contains(m); }) &&
          unit_fit(work.model, work.procedure.inputs[i], n.unit, &input.given_in).fits)
        return true;
    }
    return false;
  };
  std::vector<ContextWord> more;
  const auto read_pair_as = [&](std::size_t j, const std::vector<std::string>& pair_means) {
    ContextWord& w = n.nearby[j];
    for (std::size_t k = 1; k < pair_means.size(); ++k) more.push_back({pair_means[k], w.weight, w.position});
    w.word = pair_means.front();
    n.nearby[j + 1].word = pair_means.front();
  };
  for (std::size_t j = 0; j < n.nearby.size(); ++j) {
    ContextWord& w = n.nearby[j];
    // (The words before a value are listed from the value back.)
    const ContextWord* next = j + 1 < n.nearby.size() ? &n.nearby[j + 1] : nullptr;
    const bool forward = next && next->position == w.position + 1;
    const bool adjacent = next && (forward || next->position + 1 == w.position);
    // Two words written whole that the lexicon gives a synonym of name
    // what the synonym does, even where their words are inputs' too ("load
    // loss" is the copper loss, "no-load loss" the core loss, whose "no" is
    // no word of its own): the phrase says more than its words.
    if (adjacent) {
      const std::size_t a = forward ? w.position : next->position;
      const std::vector<std::string>& whole =
          synonym_words(normalize_word(to_lower_case(work.tokens[a].text + " " + work.tokens[a + 1].text)));
      if (names_input(whole)) {
        read_pair_as(j, whole);
        ++j;
        continue;
      }
    }
    if (work.words.input_vocabulary.contains(w.word)) continue;
    if (adjacent && !work.words.input_vocabulary.contains(next->word)) {
      const std::vector<std::string>& pair_means =
          synonym_words(forward ? w.word + " " + next->word : next->word + " " + w.word);
      if (names_input(pair_means)) {
        read_pair_as(j, pair_means);
        ++j;
        continue;
      }
    }
    const std::vector<std::string>& means = synonym_words(w.word);
    if (!names_input(means)) continue;
    for (std::size_t k = 1; k < means.size(); ++k) more.push_back({means[k], w.weight, w.position});
    w.word = means.front();
  }
  n.nearby.insert(n.nearby.end(), more.begin(), more.end());
}

// A bare number typed right before a sign word that tells a choice, where
// the lexicon's row of that word says what such a number is ("0.85 lag":
// its "number_before", the power factor), takes those words as its own, as
// if written before it ("pf 0.85 lag"). A number with a unit ("5 Mvar
// leading") is what its unit says.
void read_choice_word_after(const std::vector<AskToken>& tokens, StatedNumber& n) {
  const std::size_t k = n.position + 1;
  if (n.unit || k >= tokens.size()) return;
  const recognise::RowAt at = recognise::direction_at(tokens, k);
  if (!at.row) return;
  for (const std::string& w : content_words(row_text(*at.row, "number_before"))) n.nearby.push_back({w, 1.0f, k});
}

// A word of a thing's state (the lexicon's "state_of_thing") that tells two
// inputs of one kind apart ("new" of the new base against the old), written
// before values that a noun of no input follows, is said of that thing, not
// of the values: "the new 40 MVA, 11 kV transformer" names a new machine,
// whose rating is the old base of its impedance. The values keep the word
// apart (said_of_thing), and a value placed on an input it names is doubted.
void set_aside_words_said_of_a_thing(const ReadingWork& work, NumberTable& table) {
  static const LexiconWords& states = role_words("state_of_thing");
  // The lexicon's few state words each input holds, asked of the input once
  // rather than each of its words of the lexicon for every other input.
  std::vector<std::vector<const std::string*>> held(table.inputs.size());
  for (std::size_t c = 0; c < table.inputs.size(); ++c)
    for (const std::string& s : states)
      if (table.input_words[c]->words.contains(s)) held[c].push_back(&s);
  WordSet telling;
  for (std::size_t c = 0; c < table.inputs.size(); ++c)
    for (std::size_t o = 0; o < table.inputs.size() && !held[c].empty(); ++o) {
      if (o == c || table.inputs[o]->kind != table.inputs[c]->kind) continue;
      for (const std::string* w : held[c])
        if (!table.input_words[o]->words.contains(*w)) telling.insert(*w);
    }
  if (telling.empty()) return;
  for (StatedNumber& n : table.numbers) {
    std::size_t first = n.position, end = n.position + n.extent + 1;
    for (const StatedNumber& m : table.numbers)
      if (m.listed_group == n.listed_group) {
        first = std::min(first, m.position);
        end = std::max(end, m.position + m.extent + 1);
      }
    if (!names_a_thing_at(work, end)) continue;
    // The words of the clause before the values, back to a mark.
    for (std::size_t k = first; k > 0 && work.tokens[k - 1].kind == TokenKind::Word; --k) {
      for (const std::string& piece : cut_pieces(work.tokens[k - 1].text, '-')) {
        const std::string w = normalize_word(piece);
        if (telling.contains(w)) n.said_of_thing.insert(w);
      }
    }
  }
}

// The one input left without a value, of the value's kind, that some of
// the words name; none where they name none or several.
std::optional<std::size_t> one_input_named(const ReadingWork& work, const std::vector<ContextWord>& words,
                                           const StatedNumber& n) {
  std::optional<std::size_t> named;
  if (!has_dimension(n)) return named;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const Dimension* dim = kind_dimension(work.model, d.kind);
    if (!is_number_input(d) || proposed(work, d.symbol) || dim == nullptr || !dimensions_equal(*dim, n.unit->unit.dim))
      continue;
    const WordSet& naming = work.words.inputs[i].naming;
    if (std::none_of(words.begin(), words.end(), [&](const ContextWord& w) { return naming.contains(w.word); }))
      continue;
    if (named) return std::nullopt;
    named = i;
  }
  return named;
}

// Numbers followed by a phrase that ends the meaning of exactly one input
// (section 3).
std::vector<std::pair<std::size_t, std::size_t>> closing_phrase_namings(const ReadingWork& work);

// The values steps before the placing placed, each written as one number.
std::vector<StatedNumber> numbers_placed_before(const ReadingWork& work) {
  std::vector<StatedNumber> placed;
  for (const Proposal& proposal : work.proposals) {
    std::optional<std::size_t> number;
    std::size_t count = 0;
    for (std::size_t k = proposal.first; k < proposal.end && k < work.tokens.size(); ++k)
      if (work.tokens[k].kind == TokenKind::Number) number = k, ++count;
    if (count != 1) continue;
    StatedNumber& n = placed.emplace_back(stated_number(work, *number));
    n.name = work.annotation.number_words[*number].name;
  }
  return placed;
}

}  // namespace

// The numbers the question states, with their words, and the number
// inputs not yet placed: the rows and columns of the placing.
NumberTable number_table(const ReadingWork& work, const std::vector<ThingMention>& mentions) {
  const std::vector<AskToken>& tokens = work.tokens;
  // The words of the asked phrase describe the result, not the numbers near
  // them: "what is the rotor speed at 40 m", "the terminal voltage after 30 s";
  // so do those of the unit it is asked in, "per unit" of "the fault current
  // in per unit". A complement that links to the number after it is that
  // number's name: "the power density for a Weibull shape factor of 2".
  const NounPhrase& asked = work.annotation.asked_phrase;
  const std::size_t asked_unit = asked.head_positions.empty() ? 0 : asked.head_positions.back() + 1;
  const bool asked_per_unit = asked_unit > 0 && asked_unit + 2 < tokens.size() && tokens[asked_unit].text == "in" &&
                              tokens[asked_unit + 1].text == "per" && tokens[asked_unit + 2].text == "unit";
  // What "solve" takes ("the single-diode equation" of "Solve the
  // single-diode equation for the voltage at 2 A") names the equation, no
  // value.
  const std::size_t clause_start = work.annotation.clause.first;
  const bool solves = clause_start < tokens.size() && tokens[clause_start].text == "solve" &&
                      !asked.head_positions.empty() && asked.head_positions.front() > clause_start;
  auto of_asked_phrase = [&](std::size_t position, const std::vector<std::size_t>& name) {
    const auto& head = asked.head_positions;
    const auto& complement = asked.complement_positions;
    if (std::find(head.begin(), head.end(), position) != head.end()) return true;
    if (solves && position > clause_start && position < head.front()) return true;
    if (asked_per_unit && position >= asked_unit && position <= asked_unit + 2) return true;
    if (std::find(complement.begin(), complement.end(), position) == complement.end()) return false;
    return std::find(name.begin(), name.end(), position) == name.end();
  };
  const std::vector<QualifierSpan>& spans = work.annotation.qualifier_spans;
  NumberTable table;
  // A stated number is large: room for every number is made at once, so
  // that no row is moved again as the table grows.
  table.numbers.reserve(static_cast<std::size_t>(
      std::count_if(tokens.begin(), tokens.end(), [](const AskToken& t) { return t.kind == TokenKind::Number; })));
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    StatedNumber n = stated_number(work, p);
    const NumberWords& own = work.annotation.number_words[p];
    n.nearby = own.nearby;
    read_forms_of_input_words(work, n.nearby);
    read_synonyms_of_input_words(work, n);
    read_choice_word_after(tokens, n);
    n.names = quantity_names(tokens, p, n.extent, own.name);
    n.said = own.said;
    n.relates = own.relates;
    for (const QualifierSpan& s : spans)
      if (s.position == p) n.spans.insert(n.spans.end(), s.words.begin(), s.words.end());
    n.name = own.name;
    n.name_end = own.name_end;
    n.thing = thing_in_scope(tokens, mentions, p);
    table.numbers.push_back(std::move(n));
  }
  share_listed_words(tokens, table.numbers, [&](const std::vector<ContextWord>& words, const StatedNumber& n) {
    return one_input_named(work, words, n);
  });
  // Where values are named before them ("sun zenith 60° azimuth 240°"), the
  // word right before the next value, after this one, is that value's name,
  // and so is a qualifier opening that name: "zenith 40 surface azimuth 160"
  // says no surface of the 40. Other words of a longer name may be the
  // earlier value's own noun ("80 cells delivers 250 A").
  const auto qualifies = [&](std::size_t k) {
    std::vector<ContextWord> words;
    for (const std::string& piece : cut_pieces(tokens[k].text, '-')) words.push_back({normalize_word(piece), 1.0f, k});
    add_qualifier_words(words);
    return std::any_of(words.begin(), words.end(), [](const ContextWord& w) { return is_qualifier_word(w.word); });
  };
  std::vector<std::size_t> names_of_values;
  for (const StatedNumber& n : table.numbers) {
    if (n.name.empty() || n.name.front() + 1 != n.position) continue;
    names_of_values.push_back(n.name.front());
    for (std::size_t i = 1; i < n.name.size() && qualifies(n.name[i]); ++i) names_of_values.push_back(n.name[i]);
  }
  const auto names_a_later_value = [&](const StatedNumber& n, const ContextWord& w) {
    return !n.name.empty() && w.position > n.position &&
           std::find(names_of_values.begin(), names_of_values.end(), w.position) != names_of_values.end();
  };
  for (StatedNumber& n : table.numbers) {
    for (const ContextWord& w : n.nearby)
      if (!of_asked_phrase(w.position, n.name) && !names_a_later_value(n, w)) n.context.push_back(w);
    n.scored = n.context;
    for (const std::string& w : n.spans) n.scored.push_back({w, 1.0f, n.position});
    add_qualifier_words(n.scored, &tokens, n.position);
    for (const ContextWord& w : n.context)
      for (const auto& [said, other] : kOtherQuantityThan)
        if (w.word == said) n.not_of.emplace_back(other);
  }
  mark_lead_words(tokens, table.numbers);
  name_where_measured(work.model, tokens, numbers_placed_before(work), table.numbers);
  mark_result_places(tokens, asked, table.numbers);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d) || proposed(work, d.symbol)) continue;
    table.inputs.push_back(&d);
    table.input_words.push_back(&work.words.inputs[i]);
  }
  set_aside_words_said_of_a_thing(work, table);
  table.closing_namings = closing_phrase_namings(work);
  return table;
}

// ---------------------------------------------------------------------------
// 3. The features

namespace {

// For each number and input it fits, the number's words that are words of
// the input's meaning outside its remarks or of its symbol (main), those
// of the head of its meaning (head), and whether its name right before it
// ends with the noun that head ends with (noun: "load 1" names the load,
// and only in part the load power factor).
// The words as sets, each sorted without repeats: a few words per cell of
// every reading's table, compared by inclusion.
struct WordMatch {
  std::vector<std::string_view> main;  // views of the number's scored words
  std::vector<std::string_view> head;
  bool noun = false;
};
using WordMatches = std::vector<std::vector<WordMatch>>;

WordMatch word_match(const NumberTable& table, std::size_t r, std::size_t c) {
  const auto as_set = [](std::vector<std::string_view>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
  };
  WordMatch m;
  for (const ContextWord& w : table.numbers[r].scored) {
    if (table.input_words[c]->main_words.contains(w.word)) m.main.push_back(w.word);
    if (table.input_words[c]->head_words.contains(w.word)) m.head.push_back(w.word);
  }
  as_set(m.main);
  as_set(m.head);
  const std::string& noun = table.input_words[c]->head_noun;
  m.noun = !noun.empty() && table.numbers[r].name_end == noun;
  return m;
}

WordMatches word_matches(const NumberTable& table) {
  WordMatches matches(table.numbers.size(), std::vector<WordMatch>(table.inputs.size()));
  for (std::size_t r = 0; r < table.numbers.size(); ++r)
    for (std::size_t c = 0; c < table.inputs.size(); ++c)
      if (table.fits[r][c]) matches[r][c] = word_match(table, r, c);
  return matches;
}

bool within(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  return a.size() <= b.size() && std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Whether match a says less than match b: every word of a, of the head and
// of the whole, is one of b's, and b has more ("stator resistance" names
// the stator resistance, and only in part the rotor resistance "referred to
// the stator"), or the same words, with the number named by b's noun alone.
bool says_less(const WordMatch& a, const WordMatch& b) {
  return within(a.main, b.main) && within(a.head, b.head) &&
         (a.main.size() < b.main.size() || a.head.size() < b.head.size() || (!a.noun && b.noun));
}

// The words after a number and its unit, lower case, up to the next value
// or sign, without a final "and" or "or" that links the next value: "between
// phases a and b" of "4 m between phases a and b, 5 m ...".
std::vector<std::string> words_after(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent) {
  std::vector<std::string> words;
  for (std::size_t k = p + extent + 1; k < tokens.size() && tokens[k].kind == TokenKind::Word; ++k)
    words.push_back(tokens[k].text);
  while (!words.empty() && (words.back() == "and" || words.back() == "or")) words.pop_back();
  return words;
}

// Whether the phrase ends the meaning but for the one noun the meaning
// names its labels by, which the phrase leaves out after its linking word:
// "between a and b" of "distance between phases a and b". The labels are
// two words at least ("a and b"), so that a lone word after the link
// ("between poles") closes nothing.
bool closes_without_noun(const std::vector<std::string>& phrase, const std::vector<std::string>& meaning) {
  const std::size_t labels = phrase.size() - 1;
  if (labels < 3 || meaning.size() < phrase.size() + 1) return false;
  return std::equal(phrase.rbegin(), phrase.rbegin() + static_cast<std::ptrdiff_t>(labels), meaning.rbegin()) &&
         meaning[meaning.size() - labels - 2] == phrase.front();
}

// Numbers followed by a phrase that ends the meaning of exactly one input,
// word for word, and of no other that the number fits: "4 m between phases
// a and b" is the distance "between phases a and b", though "a" is a stop
// word and "b" names the distance between phases b and c as well. The
// phrase opens with a word that links (between, of, at, ...), so that it
// says what the value belongs to. The pairs (number position, input
// index), an input two numbers name so among them.
std::vector<std::pair<std::size_t, std::size_t>> closing_phrase_namings(const ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    std::size_t extent = 0;  // the number's unit or percent mark, as the unit tokens hold it
    while (p + extent + 1 < tokens.size() && work.unit_token[p + extent + 1]) ++extent;
    const std::vector<std::string> phrase = words_after(tokens, p, extent);
    if (phrase.size() < 2 || !is_connector_word(phrase.front())) continue;
    std::optional<StatedNumber> n;
    std::optional<std::size_t> named;
    bool several = false;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputDecl& d = work.procedure.inputs[i];
      const std::vector<std::string>& meaning = work.words.inputs[i].closing;
      if (!is_number_input(d) || proposed(work, d.symbol) || meaning.size() <= phrase.size() ||
          !(std::equal(phrase.rbegin(), phrase.rend(), meaning.rbegin()) || closes_without_noun(phrase, meaning)))
        continue;
      if (!n) {
        n = stated_number(work, p);
        n->names = quantity_names(tokens, p, n->extent, work.annotation.name_before_token(p));
      }
      if (!number_fits(work, *n, d, work.words.inputs[i])) continue;
      several = several || named;
      named = i;
    }
    if (named && !several) pairs.emplace_back(p, *named);
  }
  return pairs;
}

// The namings of closing_phrase_namings, but for an input two numbers name
// so, which is left to the words around them.
std::vector<std::pair<std::size_t, std::size_t>> closing_phrase_pairs(const NumberTable& table) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs = table.closing_namings;
  std::erase_if(pairs, [&](const auto& pair) {
    return std::count_if(pairs.begin(), pairs.end(), [&](const auto& other) { return other.second == pair.second; }) != 1;
  });
  return pairs;
}

// Whether the number's qualifiers (its own words and spans, else its
// sentence's) tell it to be another input it fits rather than this one: the
// sun's azimuth is no surface azimuth, a panel's azimuth no solar one.
// qualified_as_other of every pair of inputs a value fits, with the words
// each input holds read once per input as bits (own words, and sentence
// words in their order), not once per pair: a value that fits many inputs
// asked the same words of the same input again for every other input.
// Exactly the pairwise answers: an own word one input holds and the other
// does not tells them apart, else the first sentence word whose head holds
// it and the other's does not.
void qualified_by_masks(const NumberTable& table, std::size_t r, const WordSet& own,
                        const std::vector<ContextWord>& sentence, std::vector<bool>& row) {
  const std::size_t inputs = table.inputs.size();
  std::vector<std::uint64_t> holds(inputs, 0), heads(inputs, 0);
  for (std::size_t c = 0; c < inputs; ++c) {
    if (!table.fits[r][c]) continue;
    std::size_t bit = 0;
    for (const std::string& w : own) holds[c] |= std::uint64_t{table.input_words[c]->words.contains(w)} << bit++;
    for (std::size_t i = 0; i < sentence.size(); ++i)
      heads[c] |= std::uint64_t{table.input_words[c]->head_words.contains(sentence[i].word)} << i;
  }
  for (std::size_t c = 0; c < inputs; ++c) {
    if (!table.fits[r][c]) continue;
    for (std::size_t other = 0; other < inputs && !row[c]; ++other) {
      if (other == c || !table.fits[r][other]) continue;
      const bool says_c = (holds[c] & ~holds[other]) != 0;
      const bool says_other = (holds[other] & ~holds[c]) != 0;
      if (says_c || says_other) {
        row[c] = says_other && !says_c;
        continue;
      }
      const std::uint64_t differ = heads[c] ^ heads[other];
      row[c] = differ != 0 && (heads[other] & (differ & (~differ + 1))) != 0;
    }
  }
}

namespace {

// Whether the value is said before the name of the thing every input is
// of, which it then rates ("a 12 kW inverter"), as a name before a value
// ("inverter 12 kW") does not.
bool rates_subject(const StatedNumber& n, const WordSet& subject) {
  return std::any_of(n.scored.begin(), n.scored.end(),
                     [&](const ContextWord& w) { return w.position > n.position && subject.contains(w.word); });
}

// Whether the words said of the value in row r (its own and its sentence's
// qualifiers) are only the thing every input is of and words of every
// input it fits: the thing qualifies none then ("inverter 4.8 kW",
// "inverter dc 5 kW" of a DC input and a DC rating), but does with a word
// that tells ("an inverter rated 5 kW").
bool says_only_subject(const NumberTable& table, std::size_t r, const WordSet& own, const WordSet& subject) {
  const auto of_every_input = [&](const std::string& w) {
    bool any = false;
    for (std::size_t c = 0; c < table.inputs.size(); ++c) {
      if (!table.fits[r][c]) continue;
      if (!table.input_words[c]->words.contains(w)) return false;
      any = true;
    }
    return any;
  };
  return std::any_of(own.begin(), own.end(), [&](const std::string& w) { return subject.contains(w); }) &&
         std::all_of(own.begin(), own.end(),
                     [&](const std::string& w) { return subject.contains(w) || of_every_input(w); });
}

}  // namespace

std::vector<std::vector<bool>> qualified_elsewhere(const ReadingWork& work, const NumberTable& table) {
  // The asked phrase qualifies the result, not the values before it.
  const NounPhrase& asked = work.annotation.asked_phrase;
  const auto of_asked = [&](const ContextWord& w) {
    return std::find(asked.head_positions.begin(), asked.head_positions.end(), w.position) !=
               asked.head_positions.end() ||
           std::find(asked.complement_positions.begin(), asked.complement_positions.end(), w.position) !=
               asked.complement_positions.end();
  };
  const WordSet& subject = work.words.subject_things;
  std::vector<std::vector<bool>> out(table.numbers.size(), std::vector<bool>(table.inputs.size(), false));
  for (std::size_t r = 0; r < table.numbers.size(); ++r) {
    // A value that fits one input or none is told apart from no other.
    if (std::count(table.fits[r].begin(), table.fits[r].end(), true) < 2) continue;
    const StatedNumber& n = table.numbers[r];
    // A span the question gives the value by its place says more than the
    // words around it, which a list shares ("zero-sequence" of all three
    // reactances of "positive-, negative- and zero-sequence reactances of").
    WordSet own(n.spans.begin(), n.spans.end());
    if (own.empty())
      for (const ContextWord& w : n.scored) own.insert(w.word);
    std::vector<ContextWord> sentence = work.annotation.sentence_qualifiers[n.position];
    std::erase_if(sentence, of_asked);
    // Most capabilities name no thing every input is of, and none is said.
    if (!subject.empty() && !rates_subject(n, subject)) {
      WordSet said = own;
      for (const ContextWord& w : sentence) said.insert(w.word);
      if (says_only_subject(table, r, said, subject)) {
        std::erase_if(own, [&](const std::string& w) { return subject.contains(w); });
        std::erase_if(sentence, [&](const ContextWord& w) { return subject.contains(w.word); });
      }
    }
    if (own.size() <= kMaxMaskWords && sentence.size() <= kMaxMaskWords) {
      qualified_by_masks(table, r, own, sentence, out[r]);
      continue;
    }
    for (std::size_t c = 0; c < table.inputs.size(); ++c) {
      if (!table.fits[r][c]) continue;
      for (std::size_t other = 0; other < table.inputs.size() && !out[r][c]; ++other)
        out[r][c] = other != c && table.fits[r][other] &&
                    qualified_as_other(own, sentence, {table.input_words[c]->words, table.input_words[c]->head_words},
                                       {table.input_words[other]->words, table.input_words[other]->head_words});
    }
  }
  return out;
}

bool holds_any(const WordSet& set, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); });
}

// Whether a word, by the lexicon's synonyms of it (means), is another
// symbol engineers write for the input's ("uk" of a short-circuit voltage
// written "vk").
bool another_symbol_for(const std::vector<std::string>& means, const std::string& symbol) {
  return means.size() == 1 && means[0] == to_lower_case(symbol);
}

// Whether the number is typed right after its input's symbol where that
// symbol is also a stop word, which a name never holds: "a 0.2" or "a = 0.2"
// of an induction factor "a". Only a bare number, and only where nothing
// after it may be the noun the word would be an article of: the sentence
// ends or a mark follows, or another of the capability's symbols typed with
// its own value ("a 0.15 D 100m"). "a 0.2 factor" and "a 0.2 m rotor" read
// "a" as the article it is.
bool stop_word_symbol_before(const ReadingWork& work, const StatedNumber& n, const std::string& symbol) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (!n.name.empty() || n.unit || n.percent || !is_stop_word(symbol) || n.position == 0) return false;
  std::size_t k = n.position;
  if (tokens[k - 1].kind == TokenKind::Symbol && (tokens[k - 1].raw == "=" || tokens[k - 1].raw == ":")) --k;
  if (k == 0 || tokens[k - 1].kind != TokenKind::Word || tokens[k - 1].raw != symbol) return false;
  const std::size_t after = n.position + 1;
  if (after >= tokens.size()) return true;
  const AskToken& next = tokens[after];
  if (next.kind == TokenKind::Symbol) return next.raw != "/" && next.raw != "*";
  if (next.kind != TokenKind::Word || after + 1 >= tokens.size()) return false;
  const bool other_symbol = std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                        [&](const InputDecl& input) { return input.symbol == next.raw; });
  return other_symbol && !is_stop_word(next.text) &&
         (tokens[after + 1].kind == TokenKind::Number || tokens[after + 1].raw == "=");
}

}  // namespace

std::optional<std::string> input_named_twice_by_closing_phrases(const ReadingWork& work, const NumberTable& table) {
  const std::vector<std::pair<std::size_t, std::size_t>>& pairs = table.closing_namings;
  for (const auto& [p, input] : pairs)
    if (std::count_if(pairs.begin(), pairs.end(), [&](const auto& other) { return other.second == input; }) > 1)
      return work.procedure.inputs[input].symbol;
  return std::nullopt;
}

// The feature table of the numbers and the number inputs left (assignment.h).
FeatureTable number_features(const ReadingWork& work, NumberTable& table) {
  const std::size_t rows = table.numbers.size(), columns = table.inputs.size();
  table.fits.assign(rows, std::vector<bool>(columns, false));
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < columns; ++c)
      table.fits[r][c] = number_fits(work, table.numbers[r], *table.inputs[c], *table.input_words[c]) &&
                         of_its_thing(table.numbers[r], *table.input_words[c]);
  const WordMatches matches = word_matches(table);
  const std::vector<std::vector<bool>> elsewhere = qualified_elsewhere(work, table);
  const std::vector<std::pair<std::size_t, std::size_t>> closing = closing_phrase_pairs(table);
  std::vector<bool> result_input(columns), measurement_input(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    result_input[c] = table.input_words[c]->result_at;
    const std::vector<std::string>& closing = table.input_words[c]->closing;
    measurement_input[c] = std::find(closing.begin(), closing.end(), kMeasurementWord) != closing.end();
  }
  // A word of every input a value fits tells none of them apart ("pu" of
  // four transfer limits in per unit): it scores for none; nor the thing
  // every input is of, said alone (says_only_subject).
  const WordSet& subject = work.words.subject_things;
  std::vector<std::vector<ContextWord>> telling(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::size_t> fitting;
    for (std::size_t c = 0; c < columns; ++c)
      if (table.fits[r][c] && !elsewhere[r][c]) fitting.push_back(c);
    telling[r] = table.numbers[r].scored;
    if (fitting.size() < 2) continue;
    if (!subject.empty() && !rates_subject(table.numbers[r], subject)) {
      WordSet said;
      for (const ContextWord& w : telling[r]) said.insert(w.word);
      for (const ContextWord& w : work.annotation.sentence_qualifiers[table.numbers[r].position]) said.insert(w.word);
      if (says_only_subject(table, r, said, subject))
        std::erase_if(telling[r], [&](const ContextWord& w) { return subject.contains(w.word); });
    }
    std::erase_if(telling[r], [&](const ContextWord& w) {
      return std::all_of(fitting.begin(), fitting.end(),
                         [&](std::size_t c) { return table.input_words[c]->words.contains(w.word); });
    });
  }
  FeatureTable features(rows, std::vector<PlacementFeatures>(columns));
  for (std::size_t r = 0; r < rows; ++r) {
    const StatedNumber& n = table.numbers[r];
    std::vector<std::string> side = lead_word_meanings(n.lead_word);
    for (std::string& w : trailing_word_meanings(n.trailing_word)) side.push_back(std::move(w));
    const std::vector<std::string> other_side = other_end_meanings(n.lead_word);
    const std::vector<std::size_t> named_by_symbol =
        n.name.empty() ? std::vector<std::size_t>{} : symbols_named_at(work, n.name.front()).inputs;
    static const std::vector<std::string> no_synonyms;
    const std::vector<std::string>& name_means =
        n.name.empty() ? no_synonyms : synonym_words(normalize_word(work.tokens[n.name.front()].text));
    for (std::size_t c = 0; c < columns; ++c) {
      if (!table.fits[r][c]) continue;
      PlacementFeatures& f = features[r][c];
      const WordSet& main = table.input_words[c]->main_words;
      // Stop words of the meaning count ("during" of "the limit during the fault").
      const std::vector<std::string>& in_order = table.input_words[c]->closing;
      f.lead_word = holds_any(main, side) || std::any_of(side.begin(), side.end(), [&](const std::string& w) {
                      return std::find(in_order.begin(), in_order.end(), w) != in_order.end();
                    });
      // A value at one end of a range is no value of the other end.
      f.fits = !elsewhere[r][c] && (f.lead_word || !holds_any(main, other_side));
      f.result_place = n.result_place && result_input[c];
      f.measurement_place = n.measurement_place && !n.result_place && measurement_input[c];
      f.words = context_score(telling[r], table.input_words[c]->words, work.index.idf);
      f.shared_words = context_score(n.scored, table.input_words[c]->words, work.index.idf) > f.words;
      for (std::size_t other = 0; other < columns; ++other)
        f.outnamed = f.outnamed || (other != c && table.fits[r][other] && says_less(matches[r][c], matches[r][other]));
      // A number written without a unit whose words name the quantity of
      // an input of a dimension, more fully than this one ("a cell
      // temperature of 45" of a cell temperature and a band-gap temperature
      // coefficient), is that input's value without its unit, not this one's.
      if (!has_dimension(n) && !n.percent)
        for (std::size_t other = 0; other < columns && f.fits; ++other) {
          if (other == c || table.fits[r][other] || !kind_dimension(work.model, table.inputs[other]->kind)) continue;
          const WordMatch theirs = word_match(table, r, other);
          const std::string& noun = table.input_words[other]->head_noun;
          if (std::find(theirs.head.begin(), theirs.head.end(), noun) != theirs.head.end() &&
              says_less(matches[r][c], theirs))
            f.fits = false;
        }
      const std::size_t input = static_cast<std::size_t>(table.inputs[c] - work.procedure.inputs.data());
      f.closing_phrase = std::find(closing.begin(), closing.end(), std::pair{n.position, input}) != closing.end();
      f.symbol_named = (!n.name.empty() && ((written_as_symbol_in_text(table.inputs[c]->symbol) &&
                                             work.tokens[n.name.front()].raw == table.inputs[c]->symbol) ||
                                            another_symbol_for(name_means, table.inputs[c]->symbol) ||
                                            named_by_symbol == std::vector<std::size_t>{input})) ||
                       stop_word_symbol_before(work, n, table.inputs[c]->symbol);
      if (f.symbol_named) f.fits = true;  // the symbol says more than any qualifier around it
      // A unit alone says which input a value is, except of an optional
      // input that is nothing by default ("obstacle height", default 0) for
      // a value named by words of none of the inputs ("the site 4 m"): the
      // value is said of something else, and the input keeps its default.
      // So does a unit said in words that the input's meaning gives its
      // value in ("62 degrees" of an angle "in degrees").
      const bool in_its_words =
          !n.unit && !n.percent &&
          said_in_unit_of(work.tokens, n.position, work.annotation.unit_after_token(n.position), table.inputs[c]->meaning);
      f.unit_alone = (has_dimension(n) || in_its_words) && (n.name.empty() || !table.input_words[c]->zero_by_default);
      f.bare_value = table.inputs[c]->required && lone_number_fits(work, n, *table.inputs[c], *table.input_words[c]);
    }
  }
  return features;
}

}  // namespace qv
