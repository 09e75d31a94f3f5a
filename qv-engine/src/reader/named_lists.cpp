// Lists of values said of several number inputs (list_recognisers.h):
// groups of values of one test, runs in the order of their inputs and
// things said in order; the stage runs them after the values named by a
// list of qualifiers (qualifier_lists.cpp), and last the unit written once
// after a run of named values (shared_units.cpp).
//
// Sections:
//   1. Groups of values of one test
//   2. Runs in the order of their inputs, spacings said by their
//      arrangement, a bundle's count said in a word, and things said in
//      order
//   3. The stage
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/number_form_words.h"
#include "reader/qualifier_lists.h"
#include "reader/qualifiers.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/reasons.h"
#include "reader/shared_units.h"
#include "runtime/py_text.h"  // format_float_short

namespace qv {

using namespace list_reading;

namespace {

// Most words of the name written before a group of values of one test:
// "a no-load test reading", "the short-circuit test read".
constexpr std::size_t kMaxGroupNameWords = 4;
// Most tokens of one value of a list with its unit: "1.2 kg / m ^ 3".
constexpr std::size_t kMaxValueTokens = 8;
// Fewest inputs named alike but for their labels that a run of spacings
// goes to in their order: the three distances between the phases of a line.
constexpr std::size_t kLeastFamily = 3;
// Most words after a spacing that say the phases it is of: "between the
// outer ones".
constexpr std::size_t kMaxArrangementWords = 4;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Groups of values of one test

namespace {

// The words of the name written before a group's first value at p ("a
// no-load test reading", "OC", "the short-circuit test read"), each whole
// and in its hyphen pieces, with the meaning words the lexicon's
// qualifiers give them ("OC" open, "no-load" open); the links right before
// p passed over, up to kMaxGroupNameWords words; first is set to the
// name's first token.
WordSet group_name_words(const std::vector<AskToken>& tokens, std::size_t p, std::size_t& first) {
  std::size_t k = p;
  while (k > 0 && links_to_value(tokens[k - 1])) --k;
  std::vector<ContextWord> words;
  for (std::size_t n = 0; k > 0 && n < kMaxGroupNameWords; --k, ++n) {
    const AskToken& t = tokens[k - 1];
    if (t.kind != TokenKind::Word || is_stop_word(t.text) || is_connector_word(t.text)) break;
    words.push_back({normalize_word(t.text), 1.0f, k - 1});
    for (const std::string& piece : cut_pieces(t.text, '-'))
      if (!piece.empty() && !is_stop_word(piece)) words.push_back({normalize_word(piece), 1.0f, k - 1});
  }
  first = k;
  add_qualifier_words(words);
  WordSet out;
  for (ContextWord& w : words) out.insert(std::move(w.word));
  return out;
}

// The number input a group's value goes to, open or already given: of the
// inputs its unit fits, the one that holds every word of the group's name
// that tells those inputs apart (a word some hold and others do not), at
// least one; none for no such input or several.
std::optional<std::size_t> input_of_group(const ReadingWork& work, const WordSet& name, const NamedValue& value) {
  std::vector<std::size_t> fitting;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && d.type != "integer" &&
        unit_fit(work.model, d, value.unit, &work.words.inputs[i].given_in).fits)
      fitting.push_back(i);
  }
  const auto holds_all = [&](std::size_t i, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& w) { return work.words.inputs[i].words.contains(w); });
  };
  std::vector<std::string> telling;
  for (const std::string& w : name) {
    const auto holding =
        std::count_if(fitting.begin(), fitting.end(), [&](std::size_t i) { return holds_all(i, {w}); });
    if (holding > 0 && static_cast<std::size_t>(holding) < fitting.size()) telling.push_back(w);
  }
  if (telling.empty()) return std::nullopt;
  std::optional<std::size_t> found;
  for (std::size_t i : fitting) {
    if (!holds_all(i, telling)) continue;
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}

// The first token of a run of values joined right before the name at
// name_first ("48 V, " of "48 V, no-load 20.8 A, 620 W"), each with a unit
// of a dimension the group does not have, so that the run and the group
// read as one list; none for no such run (a run that repeats a dimension
// of the group is a list of its own: "OC 240 V, 2 A, 95 W, SC 48 V, ...").
std::optional<std::size_t> run_before_name(const ReadingWork& work, std::size_t name_first,
                                           const std::vector<NamedValue>& group) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::optional<std::size_t> first;
  for (std::size_t k = name_first; k > 0;) {
    std::size_t value_end = k;
    if (is_and_word(tokens, value_end - 1)) --value_end;
    if (value_end > 0 && (raw_is(tokens, value_end - 1, ",") || raw_is(tokens, value_end - 1, ";"))) --value_end;
    if (value_end == k || value_end == 0) break;
    std::optional<NamedValue> value;
    for (std::size_t q = value_end; q-- > 0 && !value && value_end - q <= kMaxValueTokens;)
      if (std::optional<NamedValue> v = named_value_at(work, q); v && v->end == value_end && v->unit) value = v;
    if (!value || std::any_of(group.begin(), group.end(), [&](const NamedValue& g) {
          return dimensions_equal(g.unit->unit.dim, value->unit->unit.dim);
        }))
      return std::nullopt;
    first = k = value->first;
  }
  return first;
}

// The group's values as written, for a doubt: "2300 V, 0.5 A, 350 W".
std::string group_text(const std::vector<AskToken>& tokens, const std::vector<NamedValue>& group) {
  std::string out;
  for (const NamedValue& v : group)
    out += (out.empty() ? "" : ", ") + tokens[v.first].raw + (v.unit ? " " + v.unit->text : "");
  return out;
}

// The position of the letter a group's value at p is written with ("V"
// of "V = 230 V"), or none.
std::optional<std::size_t> letter_before(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p < 2 || tokens[p - 1].raw != "=" || tokens[p - 2].kind != TokenKind::Word) return std::nullopt;
  const std::string& raw = tokens[p - 2].raw;
  if (raw.size() != 1 || !is_ascii_letter(static_cast<unsigned char>(raw[0]))) return std::nullopt;
  return p - 2;
}

// Whether the input's symbol is the letter with the group's subscript
// after it ("Voc" of "V" in the open-circuit test), in its case.
bool symbol_of_letter(const InputDecl& input, const AskToken& letter) {
  return input.symbol.size() > 1 && input.symbol[0] == letter.raw[0];
}

}  // namespace

void read_value_groups(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<NamedValue> first = named_value_at(work, p);
    if (!first || !first->unit || is_dimensionless(first->unit->unit.dim)) continue;
    // Values of one test parted by joiners, each in a unit of its own
    // dimension: "400 V, 1.5 A and 120 W".
    // A run that goes on without a name of its own after a value of a
    // dimension the group has ("open-circuit 2300 V, 0.5 A, 350 W, 150 V,
    // ..."): which group the values after go to is not said.
    // Each value may be written with its quantity's letter ("OC test: V =
    // 230 V, I = 0.45 A, P = 30 W"): the letter of the input the group's
    // name tells, or the group is not read.
    std::vector<NamedValue> group{*first};
    std::vector<std::optional<std::size_t>> letters{letter_before(tokens, p)};
    std::size_t run_end = 0;  // past the values the run goes on with, or 0
    for (std::optional<std::size_t> s = after_joiner(tokens, first->end);
         s && *s < tokens.size() && !raw_is(tokens, *s - 1, ";");) {
      const bool lettered = letters.front() && *s + 2 < tokens.size() && letter_before(tokens, *s + 2) == *s;
      const std::optional<NamedValue> v = named_value_at(work, lettered ? *s + 2 : *s);
      if (!v || !v->unit) break;
      if (run_end > 0 || std::any_of(group.begin(), group.end(), [&](const NamedValue& g) {
            return dimensions_equal(g.unit->unit.dim, v->unit->unit.dim);
          })) {
        run_end = v->end;
      } else {
        group.push_back(*v);
        letters.push_back(lettered ? std::optional<std::size_t>(*s) : std::nullopt);
      }
      if (is_and_word(tokens, *s - 1)) break;
      s = after_joiner(tokens, v->end);
    }
    if (group.size() < 2) continue;
    // Values a noun of a thing follows ("a new 40 MVA, 11 kV generator")
    // are that thing's: the word before them describes it, names no test.
    if (names_a_thing_at(work, group.back().end)) continue;
    std::size_t name_first = letters.front().value_or(p);
    const WordSet name = group_name_words(tokens, name_first, name_first);
    std::vector<std::pair<std::size_t, InputValue>> placing;
    bool given = false;  // an input the name tells has a value already
    for (std::size_t g = 0; g < group.size(); ++g) {
      const NamedValue& v = group[g];
      const std::optional<std::size_t> input = input_of_group(work, name, v);
      std::optional<InputValue> value = input ? value_for(work, *input, v) : std::nullopt;
      if (!value || std::any_of(placing.begin(), placing.end(), [&](const auto& q) { return q.first == *input; }) ||
          (letters[g] && !symbol_of_letter(work.procedure.inputs[*input], tokens[*letters[g]])))
        break;
      given = given || proposed(work, work.procedure.inputs[*input].symbol);
      placing.emplace_back(*input, std::move(*value));
    }
    if (placing.size() != group.size()) continue;
    // Words of another test before the name, across a stop word ("a
    // short-circuit test at no-load 48 V, ...") or a run of values the
    // group goes on with ("a short-circuit test at 48 V, no-load 20.8 A,
    // 620 W"): which test is not said.
    bool two_tests = false;
    const std::optional<std::size_t> run_first = run_before_name(work, name_first, group);
    std::size_t named_at = run_first.value_or(name_first);
    if (named_at > 0 && is_stop_word(tokens[named_at - 1].text)) --named_at;
    if (named_at < name_first) {
      std::size_t earlier_first = 0;
      const WordSet earlier = group_name_words(tokens, named_at, earlier_first);
      const std::optional<std::size_t> other = input_of_group(work, earlier, group.front());
      two_tests = other && *other != placing.front().first;
    }
    // The name is read with the values: "OC" names no result.
    take(work, name_first, std::max(group.back().end, run_end));
    p = std::max(group.back().end, run_end) - 1;
    if (given || run_end > 0 || two_tests) {
      work.reading.doubts.push_back(make_doubt(Reason::ValueGroupUnclear, {group_text(tokens, group)}));
      continue;
    }
    for (std::size_t i = 0; i < placing.size(); ++i) {
      propose(work, work.procedure.inputs[placing[i].first].symbol, std::move(placing[i].second), Proposer::NamedList,
              group[i].first, group[i].end);
      if (letters[i]) work.letter_tokens.push_back(*letters[i]);
    }
  }
}

// ---------------------------------------------------------------------------
// 2. Runs in the order of their inputs

namespace {

// Whether a meaning word is a label: one letter or digit ("a", "b", "1").
bool is_label(const std::string& word) { return word.size() == 1; }

// The meaning's words but its labels: "distance between phases and" of
// "distance between phases a and b".
std::vector<std::string> unlabelled_words(const InputDecl& input) {
  std::vector<std::string> out;
  for (const AskToken& t : tokens_of_text(input.meaning))
    if (t.kind == TokenKind::Word && !is_label(t.text)) out.push_back(t.text);
  return out;
}

// The open number inputs of one kind named alike but for their labels
// ("distance between phases a and b", "... b and c", "... c and a"), in
// declaration order, of the family of at least kLeastFamily that the unit
// fits; empty for none.
std::vector<std::size_t> labelled_family(const ReadingWork& work, const std::optional<UnitRun>& unit) {
  const auto& inputs = work.procedure.inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!is_number_input(inputs[i]) || proposed(work, inputs[i].symbol) ||
        !unit_fit(work.model, inputs[i], unit, &work.words.inputs[i].given_in).fits)
      continue;
    const std::vector<std::string> words = unlabelled_words(inputs[i]);
    std::vector<std::size_t> family;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (inputs[j].kind == inputs[i].kind && is_number_input(inputs[j]) && unlabelled_words(inputs[j]) == words &&
          inputs[j].meaning != inputs[i].meaning)
        family.push_back(j);
    if (family.empty()) continue;
    family.insert(std::lower_bound(family.begin(), family.end(), i), i);
    if (family.size() < kLeastFamily) continue;
    if (std::any_of(family.begin(), family.end(),
                    [&](std::size_t j) { return proposed(work, inputs[j].symbol); }))
      return {};
    return family;
  }
  return {};
}

// The (resistance, reactance) pairs of inputs named alike ("R1" and "X1"),
// both open, as (R, X) positions.
std::vector<std::pair<std::size_t, std::size_t>> impedance_slots(const ReadingWork& work) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  const auto& inputs = work.procedure.inputs;
  for (std::size_t x = 0; x < inputs.size(); ++x) {
    if (!is_number_input(inputs[x]) || proposed(work, inputs[x].symbol) || !inputs[x].symbol.starts_with('X'))
      continue;
    for (std::size_t r = 0; r < inputs.size(); ++r)
      if (is_number_input(inputs[r]) && !proposed(work, inputs[r].symbol) &&
          inputs[r].symbol == "R" + inputs[x].symbol.substr(1))
        out.emplace_back(r, x);
  }
  return out;
}

// Whether the question says that a pair of ohms is a resistance then a
// reactance: it speaks of an equivalent circuit, whose parts are given so,
// or names a resistance and then a reactance before the pair at p ("stator
// 0.2 Ω resistance and 0.5 Ω reactance; rotor 0.15 Ω and 0.6 Ω"). "Line
// impedances 2 Ω and 5 Ω" says neither.
bool impedance_order_said(const ReadingWork& work, const std::pair<std::size_t, std::size_t>& slot, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_word_of(list_words().impedance_order, tokens, k)) return true;
  const std::string& resistance = work.words.inputs[slot.first].head_noun;
  const std::string& reactance = work.words.inputs[slot.second].head_noun;
  if (resistance.empty() || reactance.empty() || resistance == reactance) return false;
  bool resistance_said = false;
  for (std::size_t k = 0; k < p && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    const std::string w = normalize_word(tokens[k].text);
    if (w == resistance) resistance_said = true;
    if (w == reactance && resistance_said) return true;
  }
  return false;
}

// Most words read before a run for the family's own words, past one link
// ("phases at 7 m, 7.5 m and 11 m").
constexpr std::size_t kMostFamilyNameWords = 4;

// Whether the words right around a run of values from p to end name the
// family of inputs it fits by a word every member's meaning holds ("phases
// 5.5 m 5.5 m 11 m", "phases at 7 m, 7.5 m and 11 m", "2.8 m, 3.1 m and
// 4.2 m between them"): the run is then the family's values in order, as
// one its spacing words name.
bool run_names_family(const ReadingWork& work, const std::optional<UnitRun>& unit, std::size_t p, std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<std::size_t> family = labelled_family(work, unit);
  if (family.empty()) return false;
  // Its content words before the run; after it, the word that links the
  // values to what they are between counts as well.
  std::set<std::string> own, linked;
  for (const std::string& w : unlabelled_words(work.procedure.inputs[family.front()]))
    (is_stop_word(w) ? linked : own).insert(normalize_word(w));
  const auto names = [&](std::size_t k) {
    return tokens[k].kind == TokenKind::Word && own.contains(normalize_word(tokens[k].text));
  };
  std::size_t words = 0;
  for (std::size_t k = p; k > 0 && words < kMostFamilyNameWords; --k) {
    const AskToken& t = tokens[k - 1];
    if (t.kind != TokenKind::Word) break;
    if (names(k - 1)) return true;
    ++words;
  }
  return end < tokens.size() && (names(end) || (tokens[end].kind == TokenKind::Word && linked.contains(tokens[end].text)));
}

}  // namespace

void read_ordered_runs(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (!named_value_starts_at(work, p)) continue;
    const std::vector<std::size_t> run = list_reading::listed_run(tokens, p, &work.annotation.unit_after);
    if (run.size() < 2) continue;  // a value alone, as most are, is no run
    std::vector<NamedValue> values;
    for (std::size_t k : run)
      if (std::optional<NamedValue> v = named_value_at(work, k)) values.push_back(*v);
    if (values.size() != run.size() || values.size() < 2 || !values.back().unit) continue;
    for (NamedValue& v : values)
      if (!v.marked) v.unit = values.back().unit;
    std::vector<std::size_t> name = name_before(tokens, p);
    // A remark in brackets between the name and the run: "rotor (referred)
    // 0.15 Ω and 0.6 Ω".
    if (name.empty() && p > 0 && tokens[p - 1].raw == ")") {
      std::size_t open = p - 1;
      while (open > 0 && tokens[open].raw != "(") --open;
      if (tokens[open].raw == "(") name = name_before(tokens, open);
    }
    const std::size_t end = values.back().end;
    // A run of spacings ("phase spacings of 4 m, 4 m and 8 m", "conductors
    // 20 ft, 20 ft and 40 ft apart") is the distances of a family named
    // alike but for their labels, in the family's order.
    const bool spacing_word = std::any_of(name.begin(), name.end(),
                                          [&](std::size_t k) { return is_word_of(list_words().spacing, tokens, k); }) ||
                              is_word_of(list_words().spacing, tokens, end);
    if (spacing_word || run_names_family(work, values.front().unit, p, end)) {
      const std::vector<std::size_t> family = labelled_family(work, values.front().unit);
      if (family.size() != values.size()) continue;
      std::vector<std::pair<std::size_t, InputValue>> placing;
      for (std::size_t i = 0; i < family.size(); ++i)
        if (std::optional<InputValue> v = value_for(work, family[i], values[i])) placing.emplace_back(family[i], *v);
      if (placing.size() != family.size()) continue;
      take(work, name.empty() ? p : name.back(), is_word_of(list_words().spacing, tokens, end) ? end + 1 : end);
      for (std::size_t i = 0; i < placing.size(); ++i)
        propose(work, work.procedure.inputs[placing[i].first].symbol, std::move(placing[i].second), Proposer::NamedList,
                values[i].first, values[i].end);
      p = end - 1;
      continue;
    }
    // A pair of one unit said of one thing whose resistance and reactance
    // the model names alike ("stator 0.3 Ω and 0.8 Ω"): its resistance and
    // reactance in the order an impedance is written, R + jX. The pair's
    // own words after it ("0.8 Ω reactance") leave it to them.
    if (values.size() != 2 || (end < tokens.size() && tokens[end].kind == TokenKind::Word &&
                               !is_stop_word(tokens[end].text) && !is_connector_word(tokens[end].text)))
      continue;
    const WordSet own = name_words(tokens, name);
    std::optional<std::pair<std::size_t, std::size_t>> told;
    bool several = false;
    for (const auto& slot : impedance_slots(work)) {
      const auto heads = [&](std::size_t i) {
        return std::any_of(own.begin(), own.end(),
                           [&](const std::string& w) { return work.words.inputs[i].head_words.contains(w); });
      };
      if (!heads(slot.first) || !heads(slot.second)) continue;
      several = several || told;
      told = slot;
    }
    if (!told || several || !impedance_order_said(work, *told, p)) continue;
    std::optional<InputValue> r = value_for(work, told->first, values[0]);
    std::optional<InputValue> x = value_for(work, told->second, values[1]);
    if (!r || !x) continue;
    take(work, name.empty() ? p : name.back(), end);
    propose(work, work.procedure.inputs[told->first].symbol, std::move(*r), Proposer::NamedList);
    propose(work, work.procedure.inputs[told->second].symbol, std::move(*x), Proposer::NamedList);
    p = end - 1;
  }
}

namespace {

// The labels of a meaning, in order: "a", "b" of "distance between phases
// a and b".
std::vector<std::string> labels_of(const InputDecl& input) {
  std::vector<std::string> out;
  for (const AskToken& t : tokens_of_text(input.meaning))
    if (t.kind == TokenKind::Word && is_label(t.text)) out.push_back(t.text);
  return out;
}

// The members of a family of three distances that an arrangement word
// names: "adjacent" the two pairs of neighbours, "outer" the pair of the
// first and last labels ("c and a" of a, b, c in a row), "equilateral"
// all three.
std::vector<std::size_t> arranged_members(const ReadingWork& work, const std::vector<std::size_t>& family, bool outer,
                                          bool equilateral) {
  if (equilateral) return family;
  std::vector<std::string> labels;
  for (std::size_t i : family)
    for (const std::string& l : labels_of(work.procedure.inputs[i]))
      if (std::find(labels.begin(), labels.end(), l) == labels.end()) labels.push_back(l);
  std::vector<std::size_t> out;
  for (std::size_t i : family) {
    const std::vector<std::string> own = labels_of(work.procedure.inputs[i]);
    const bool ends = own.size() == 2 && labels.size() == 3 &&
                      std::find(own.begin(), own.end(), labels.front()) != own.end() &&
                      std::find(own.begin(), own.end(), labels.back()) != own.end();
    if (ends == outer) out.push_back(i);
  }
  return out;
}

// Whether the sentence of the token at p says its things stand in a row
// ("flat", "horizontally", "vertical"), where the outer pair of three is
// the two neighbours' spacings apart.
bool in_a_row(const std::vector<AskToken>& tokens, std::size_t p) {
  const auto [first, end] = sentence_of(tokens, p);
  for (std::size_t k = first; k < end; ++k)
    if (is_word_of(list_words().in_a_row, tokens, k)) return true;
  return false;
}

}  // namespace

void read_arranged_spacings(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  // Most questions say no arrangement at all: nothing to look for then.
  if (!work.annotation.says_arrangement) return;
  std::vector<std::pair<std::size_t, NamedValue>> given;  // by input
  std::vector<NamedValue> said;                           // every value read so
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::vector<std::pair<NamedValue, std::vector<std::size_t>>> neighbours;  // values said of adjacent pairs
  bool clash = false, outer_said = false;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<NamedValue> v = named_value_at(work, p);
    if (!v || !v->unit || is_dimensionless(v->unit->unit.dim)) continue;
    const std::vector<std::size_t> family = labelled_family(work, v->unit);
    if (family.size() != kLeastFamily) continue;
    // The value's name and the words after it: "7 m between adjacent
    // phases", "outer phases 12 m apart", "5 m equilateral spacing".
    std::vector<std::size_t> window = name_before(tokens, p);
    for (std::size_t k = v->end;
         k < tokens.size() && k < v->end + kMaxArrangementWords && tokens[k].kind == TokenKind::Word; ++k)
      window.push_back(k);
    std::vector<std::string> family_words;
    for (const std::string& w : unlabelled_words(work.procedure.inputs[family[0]]))
      if (!is_and(w)) family_words.push_back(normalize_word(w));
    bool adjacent = false, outer = false, equilateral = false, of_family = false;
    for (std::size_t k : window) {
      adjacent = adjacent || is_word_of(words.adjacent, tokens, k);
      outer = outer || is_word_of(words.outer, tokens, k);
      equilateral = equilateral || is_word_of(words.equilateral, tokens, k);
      of_family = of_family || std::find(family_words.begin(), family_words.end(), normalize_word(tokens[k].text)) !=
                                   family_words.end();
    }
    // An outer radius is no spacing: the words must be the distances'.
    if (adjacent + outer + equilateral != 1 || (!equilateral && !of_family)) continue;
    if (adjacent) neighbours.emplace_back(*v, family);
    outer_said = outer_said || outer;
    said.push_back(*v);
    for (std::size_t i : arranged_members(work, family, outer, equilateral)) {
      const auto same = std::find_if(given.begin(), given.end(), [&](const auto& g) { return g.first == i; });
      if (same == given.end())
        given.emplace_back(i, *v);
      else
        clash = clash || same->second.raw != v->raw || same->second.unit->text != v->unit->text;
    }
    spans.emplace_back(std::min(p, window.empty() ? p : *std::min_element(window.begin(), window.end())),
                       std::max(v->end, window.empty() ? v->end : *std::max_element(window.begin(), window.end()) + 1));
  }
  // One spacing of neighbours in a row ("a flat arrangement with 6 m
  // between adjacent phases"): the outer pair is twice as far apart. Where
  // another value in that unit is said ("so 12 m outer to outer"), the
  // question may say the outer spacing itself, which is read as written.
  const auto other_in_unit = [&](const NamedValue& v) {
    for (std::size_t p = 0; p < tokens.size(); ++p)
      if (const std::optional<NamedValue> o = named_value_at(work, p);
          o && p != v.first && o->unit && o->unit->text == v.unit->text)
        return true;
    return false;
  };
  if (neighbours.size() == 1 && !outer_said && in_a_row(tokens, neighbours[0].first.first) &&
      !other_in_unit(neighbours[0].first)) {
    NamedValue twice = neighbours[0].first;
    const std::optional<JsonValue> number = number_as_written(twice.raw);
    const std::optional<double> x = number ? number->as_f64() : std::nullopt;
    if (!x) return;
    twice.raw = format_float_short(2.0 * *x);
    if (twice.raw.size() > 2 && twice.raw.compare(twice.raw.size() - 2, 2, ".0") == 0) twice.raw.resize(twice.raw.size() - 2);
    for (std::size_t i : arranged_members(work, neighbours[0].second, true, false)) given.emplace_back(i, twice);
  }
  if (given.empty()) return;
  for (const auto& [first, end] : spans) take(work, first, end);
  std::vector<std::pair<std::size_t, InputValue>> placing;
  for (const auto& [input, value] : given)
    if (std::optional<InputValue> v = value_for(work, input, value)) placing.emplace_back(input, std::move(*v));
  if (clash || placing.size() != given.size()) {
    work.reading.doubts.push_back(make_doubt(Reason::ValueGroupUnclear, {group_text(tokens, said)}));
    return;
  }
  for (auto& [input, value] : placing)
    propose(work, work.procedure.inputs[input].symbol, std::move(value), Proposer::NamedList);
}

namespace {

// Most subconductors a count written in digits before a bundle's member may
// say ("2-conductor"): more digits are no bundle's count.
constexpr std::size_t kMaxBundleCountDigits = 1;

// The count a word says of a bundle: its own ("twin"), a number word
// ("two", "single") or digits ("2"); none for another word.
std::optional<std::size_t> bundle_count_of(const std::string& word) {
  const ListWords& words = list_words();
  if (const auto at = words.bundle_counts.find(word); at != words.bundle_counts.end()) return at->second;
  if (!word.empty() && word.size() <= kMaxBundleCountDigits &&
      std::all_of(word.begin(), word.end(), [](char c) { return c >= '1' && c <= '9'; }))
    return static_cast<std::size_t>(word[0] - '0');
  if (const std::optional<double> v = number_word_value_anywhere(word); v && *v >= 1 && *v == static_cast<std::size_t>(*v))
    return static_cast<std::size_t>(*v);
  return std::nullopt;
}

// The count of subconductors said at k and the position past its words:
// "twin bundles", "twin-bundle", "a twin-conductor bundle", "2-conductor
// bundle", "two-subconductor bundles", a bundle's count after it ("a
// bundle of two at 40 cm", "bundles of 4 subconductors"), and a count of
// a bundle's members said per the thing the input counts them in ("one
// conductor per phase", "two subconductors per phase"); none for another
// form. `per_words` are the words of the input's meaning.
std::optional<std::pair<std::size_t, std::size_t>> bundle_count_at(const ReadingWork& work, std::size_t k,
                                                                  const WordSet& per_words) {
  static const LexiconWords& per = role_words("per");
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  const auto word_at = [&](std::size_t p) { return p < tokens.size() && tokens[p].kind == TokenKind::Word && !work.used[p]; };
  const auto member_at = [&](std::size_t p) { return is_word_of(words.bundle_member, tokens, p); };
  // Digits joined to a bundle or its member: "2-conductor bundle", "4-bundle".
  if (const std::optional<std::size_t> w = joined_count_word(tokens, k); w && !work.used[k] && !work.used[*w]) {
    const std::optional<std::size_t> count = bundle_count_of(tokens[k].raw);
    if (!count) return std::nullopt;
    if (is_word_of(words.bundle, tokens, *w)) return std::pair{*count, *w + 1};
    if (member_at(*w) && is_word_of(words.bundle, tokens, *w + 1)) return std::pair{*count, *w + 2};
    return std::nullopt;
  }
  if (!word_at(k)) return std::nullopt;
  const std::vector<std::string> pieces = cut_pieces(tokens[k].text, '-');
  const bool glued = pieces.size() == 2 && (words.bundle.contains(pieces[1]) || words.bundle_member.contains(pieces[1]));
  const bool named = words.bundle_counts.contains(tokens[k].text);
  // A count glued to a bundle or its member, or a bundle's own count word.
  if (glued || named) {
    const std::optional<std::size_t> count = bundle_count_of(glued ? pieces[0] : tokens[k].text);
    if (!count) return std::nullopt;
    if (glued && words.bundle.contains(pieces[1])) return std::pair{*count, k + 1};
    if (is_word_of(words.bundle, tokens, k + 1)) return std::pair{*count, k + 2};
    if (glued && per.contains(tokens[k + 1 < tokens.size() ? k + 1 : k].text) && word_at(k + 2) &&
        per_words.contains(normalize_word(tokens[k + 2].text)))
      return std::pair{*count, k + 3};
    return std::nullopt;
  }
  // A bundle and its count after "of": "a bundle of two", "bundles of 4".
  if (is_word_of(words.bundle, tokens, k) && k + 2 < tokens.size() && tokens[k + 1].text == "of" &&
      !work.used[k + 2] && (tokens[k + 2].kind == TokenKind::Word || tokens[k + 2].kind == TokenKind::Number) &&
      !work.unit_token[k + 3 < tokens.size() ? k + 3 : k]) {
    const std::optional<std::size_t> count = bundle_count_of(tokens[k + 2].raw);
    if (!count) return std::nullopt;
    return std::pair{*count, member_at(k + 3) ? k + 4 : k + 3};
  }
  // A count, a member and "per" the thing: "one conductor per phase".
  if (member_at(k + 1) && k + 3 < tokens.size() && per.contains(tokens[k + 2].text) && word_at(k + 3) &&
      per_words.contains(normalize_word(tokens[k + 3].text)))
    if (const std::optional<std::size_t> count = bundle_count_of(tokens[k].text)) return std::pair{*count, k + 4};
  return std::nullopt;
}

}  // namespace

void read_bundle_counts(ReadingWork& work) {
  const ListWords& words = list_words();
  // The one number input that counts a bundle's members.
  std::optional<std::size_t> input;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d) || proposed(work, d.symbol) || kind_dimension(work.model, d.kind) ||
        std::none_of(words.bundle.begin(), words.bundle.end(),
                     [&](const std::string& w) { return work.words.inputs[i].words.contains(normalize_word(w)); }))
      continue;
    if (input) return;
    input = i;
  }
  if (!input) return;
  const InputDecl& d = work.procedure.inputs[*input];
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const std::optional<std::pair<std::size_t, std::size_t>> said = bundle_count_at(work, k, work.words.inputs[*input].words);
    if (!said) continue;
    take(work, k, said->second);
    propose(work, d.symbol,
            d.type == "integer" ? InputValue(static_cast<std::int64_t>(said->first))
                                : InputValue(static_cast<double>(said->first)),
            Proposer::NamedList);
    k = said->second - 1;
  }
}

namespace {

// A value in a bracket after a thing ("(impedance 7%, of which 0.9%
// resistive)"): its position and the words of its item, between the marks
// that part the bracket's items; the position of the item's one word where
// that word comes right before the value, or before an "=" or ":" before it
// ("uk 6 %", "ur = 1 %"), as a symbol may name it.
struct BracketValue {
  std::size_t position = 0;
  WordSet words;
  std::optional<std::size_t> symbol = std::nullopt;
};

// The values of the bracket that opens at k, one to an item, and the
// position past its close; none for another form.
std::optional<std::pair<std::vector<BracketValue>, std::size_t>> bracket_values(const ReadingWork& work,
                                                                                std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k >= tokens.size() || tokens[k].raw != "(") return std::nullopt;
  std::vector<BracketValue> values;
  std::optional<std::size_t> number;
  WordSet words;
  std::vector<std::size_t> word_tokens;
  for (++k; k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.raw == "," || t.raw == ")" || is_and(t.text)) {
      if (!number) return std::nullopt;
      std::optional<std::size_t> symbol;
      if (word_tokens.size() == 1 && word_tokens[0] < *number) {
        std::size_t gap = *number - word_tokens[0];
        if (gap == 2 && (tokens[*number - 1].raw == "=" || tokens[*number - 1].raw == ":")) gap = 1;
        if (gap == 1) symbol = word_tokens[0];
      }
      values.push_back({*number, std::move(words), symbol});
      number.reset();
      words.clear();
      word_tokens.clear();
      if (t.raw == ")") return std::pair{values, k + 1};
    } else if (t.kind == TokenKind::Number) {
      if (number || work.used[k]) return std::nullopt;
      number = k;
    } else if (t.kind == TokenKind::Word) {
      word_tokens.push_back(k);
      for (const std::string& piece : cut_pieces(t.text, '-')) words.insert(normalize_word(piece));
    }
  }
  return std::nullopt;
}

}  // namespace

// The value as written for an input of no dimension: a percent as its
// fraction where the meaning does not ask percent, the point moved.
std::optional<InputValue> plain_value(const ReadingWork& work, std::size_t input, std::size_t p) {
  const InputDecl& d = work.procedure.inputs[input];
  if (kind_dimension(work.model, d.kind) || d.type == "integer") return std::nullopt;
  const bool percent = percent_after(work.tokens, p);
  if (!percent && work.annotation.unit_after_token(p)) return std::nullopt;
  const bool in_percent = d.meaning.find("percent") != std::string::npos;
  const std::optional<JsonValue> v = number_as_written(work.tokens[p].raw, percent && !in_percent ? -2 : 0);
  const std::optional<double> x = v ? v->as_f64() : std::nullopt;
  if (!x) return std::nullopt;
  return InputValue(*x);
}

// The numbered things of the inputs ("transformer 1", "transformer 2"), one
// noun for all, each with its one rating (the input of a kind with a
// dimension) and its values of no dimension; false where fewer than two, or
// one is proposed already.
bool numbered_things(const ReadingWork& work, ThingInputs& things, std::string& noun) {
  const auto& inputs = work.procedure.inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const NumberedThing& thing = work.words.inputs[i].thing;
    if (thing.word.empty() || !is_number_input(inputs[i])) continue;
    if ((!noun.empty() && thing.word != noun) || proposed(work, inputs[i].symbol)) return false;
    noun = thing.word;
    auto& [rating, values] = things[thing.number];
    if (!kind_dimension(work.model, inputs[i].kind)) {
      values.push_back(i);
    } else if (rating) {
      return false;
    } else {
      rating = i;
    }
  }
  return things.size() >= 2;
}


void read_things_in_order(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto& inputs = work.procedure.inputs;
  ThingInputs things;
  std::string noun;
  if (!numbered_things(work, things, noun)) return;
  // The things said one after another, each by its rating and its noun
  // ("a 2 MVA transformer", "a 1.25 MVA one", "an 800 kVA unit") and its
  // values in brackets after it, are the numbered things in their order.
  std::vector<std::pair<std::size_t, InputValue>> placing;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::vector<std::size_t> symbols;  // the tokens of the symbols that named values
  std::vector<std::size_t> state_words;
  static const LexiconWords& states = role_words("thing_state_asked");
  auto thing = things.begin();
  for (std::size_t p = 0; p < tokens.size() && thing != things.end(); ++p) {
    const std::optional<NamedValue> v = named_value_at(work, p);
    if (!v || !v->unit || !thing->second.first) continue;
    const std::size_t at = v->end;
    const bool named = at < tokens.size() && tokens[at].kind == TokenKind::Word &&
                       (normalize_word(tokens[at].text) == noun || tokens[at].text == "one" ||
                        is_word_of(list_words().unit_noun, tokens, at));
    const std::optional<InputValue> rating = named ? value_for(work, *thing->second.first, *v) : std::nullopt;
    const auto bracket = rating ? bracket_values(work, at + 1) : std::nullopt;
    if (!bracket) continue;
    const std::vector<std::size_t>& members = thing->second.second;
    if (bracket->first.size() != members.size()) return;
    placing.emplace_back(*thing->second.first, *rating);
    // Each value goes to the member whose words it alone holds of them
    // ("resistive" the resistive part's); one value left, to the one left.
    std::vector<std::optional<std::size_t>> told(bracket->first.size());
    std::vector<bool> taken(members.size(), false);
    for (std::size_t b = 0; b < told.size(); ++b) {
      for (std::size_t m = 0; m < members.size(); ++m) {
        const WordSet& own = work.words.inputs[members[m]].words;
        const bool tells =
            std::any_of(bracket->first[b].words.begin(), bracket->first[b].words.end(), [&](const std::string& w) {
              if (!own.contains(w)) return false;
              for (std::size_t o = 0; o < members.size(); ++o)
                if (o != m && work.words.inputs[members[o]].words.contains(w)) return false;
              return true;
            });
        if (!tells) continue;
        if (told[b] || taken[m]) return;
        told[b] = m;
        taken[m] = true;
      }
    }
    // A value its item names by a symbol alone ("uk 6 %", "ur 1 %") goes to
    // the thing's input that symbol names.
    for (std::size_t b = 0; b < told.size(); ++b) {
      if (told[b] || !bracket->first[b].symbol) continue;
      const std::optional<std::size_t> input =
          thing_input_of_symbol(work, NumberedThing{noun, thing->first}, *bracket->first[b].symbol);
      const auto m = input ? std::find(members.begin(), members.end(), *input) : members.end();
      if (m == members.end()) continue;
      const auto at_member = static_cast<std::size_t>(m - members.begin());
      if (taken[at_member]) return;
      told[b] = at_member;
      taken[at_member] = true;
      symbols.push_back(*bracket->first[b].symbol);
    }
    if (std::count(told.begin(), told.end(), std::nullopt) == 1 && std::count(taken.begin(), taken.end(), false) == 1)
      *std::find(told.begin(), told.end(), std::nullopt) =
          static_cast<std::size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    for (std::size_t b = 0; b < told.size(); ++b) {
      std::optional<InputValue> value =
          told[b] ? plain_value(work, members[*told[b]], bracket->first[b].position) : std::nullopt;
      if (!value) return;
      placing.emplace_back(members[*told[b]], std::move(*value));
    }
    // A word of the thing's state right before its rating ("the old 1250
    // kVA unit") tells the things apart, not the values, where no input is
    // called by it: read with the thing.
    if (p > 0 && tokens[p - 1].kind == TokenKind::Word && states.contains(tokens[p - 1].text) &&
        std::none_of(work.words.inputs.begin(), work.words.inputs.end(),
                     [&](const InputWords& w) { return w.words.contains(normalize_word(tokens[p - 1].text)); }))
      state_words.push_back(p - 1);
    spans.emplace_back(p, bracket->second);
    p = bracket->second - 1;
    ++thing;
  }
  if (thing != things.end()) return;
  for (const auto& [first, end] : spans) take(work, first, end);
  work.letter_tokens.insert(work.letter_tokens.end(), symbols.begin(), symbols.end());
  work.reading.words_read.insert(work.reading.words_read.end(), state_words.begin(), state_words.end());
  for (auto& [input, value] : placing) propose(work, inputs[input].symbol, std::move(value), Proposer::NamedList);
}

namespace {

// Whether the token at k parts what is said of one thing from the next
// thing named after it: a mark, "and", or the end of a value.
bool parts_things(const ReadingWork& work, std::size_t k) {
  const AskToken& t = work.tokens[k];
  return t.raw == "," || t.raw == ";" || t.raw == "." || t.raw == ":" || t.raw == ")" || t.raw == "%" ||
         t.raw == "-" || t.kind == TokenKind::Number || work.unit_token[k] || is_and_word(work.tokens, k);
}

// The first token of a mention: the noun of "transformer 2", "T2" itself.
std::size_t mention_start(const std::vector<AskToken>& tokens, const ThingMention& m) {
  return tokens[m.position].kind == TokenKind::Word || m.position == 0 ? m.position : m.position - 1;
}

}  // namespace

// The input of the thing that the symbol at k names: the thing's input
// whose symbol is the written one, or one it stands for ("uk" for "vk"),
// with the thing's number after it ("vk" of vk1 said of transformer 1), or
// else whose words, with those of the input its "its" refers to, hold the
// lexicon's meaning of the symbol ("ur": the resistive short-circuit
// voltage); none for none or several.
std::optional<std::size_t> thing_input_of_symbol(const ReadingWork& work, const NumberedThing& thing, std::size_t k) {
  const auto& inputs = work.procedure.inputs;
  const std::vector<std::string> spellings = letter_spellings(work.tokens[k].raw);
  std::optional<std::size_t> found;
  bool several = false;
  const auto consider = [&](const auto& names) {
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      const InputWords& words = work.words.inputs[c];
      if (!(words.thing == thing) || !is_number_input(inputs[c]) || !names(c, words)) continue;
      several = several || found.has_value();
      found = c;
    }
  };
  consider([&](std::size_t, const InputWords& words) {
    if (!words.symbol_key.ends_with(thing.number)) return false;
    const std::string bare = words.symbol_key.substr(0, words.symbol_key.size() - thing.number.size());
    return std::find(spellings.begin(), spellings.end(), bare) != spellings.end();
  });
  if (!found && !several)
    if (const std::optional<SymbolMeaning> meaning = symbol_meaning(work.tokens, k);
        meaning && meaning->other_means.empty() && !meaning->means.empty())
      consider([&](std::size_t c, const InputWords& words) {
        const bool its = c > 0 && !words.closing.empty() && words.closing.front() == "its";
        return std::all_of(meaning->means.begin(), meaning->means.end(), [&](const std::string& w) {
          return words.main_words.contains(w) || (its && work.words.inputs[c - 1].main_words.contains(w));
        });
      });
  if (several) return std::nullopt;
  return found;
}


void read_symbols_of_things(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<ThingMention> mentions = thing_mentions(work.words, tokens);
  std::vector<std::pair<std::size_t, InputValue>> placing;
  std::vector<std::pair<std::size_t, std::size_t>> values;  // the value's tokens [first, end)
  std::vector<std::size_t> symbols;
  const auto ends_sentence = [](const AskToken& t) {
    return t.raw == ";" || t.raw == "." || t.raw == "?" || t.raw == "!";
  };
  for (std::size_t j = 0; j < mentions.size(); ++j) {
    const std::size_t start = mention_start(tokens, mentions[j]);
    const std::size_t scope_end = j + 1 < mentions.size() ? mention_start(tokens, mentions[j + 1]) : tokens.size();
    for (std::size_t k = mentions[j].position + 1; k < scope_end && !ends_sentence(tokens[k]); ++k) {
      if (tokens[k].kind != TokenKind::Word || work.used[k]) continue;
      const std::size_t p = k + 1 < tokens.size() && (tokens[k + 1].raw == "=" || tokens[k + 1].raw == ":") ? k + 2 : k + 1;
      if (p >= tokens.size() || tokens[p].kind != TokenKind::Number || work.used[p]) continue;
      const std::optional<std::size_t> input = thing_input_of_symbol(work, mentions[j].thing, k);
      if (!input) continue;
      // The thing is named alone before its values, after what was said of
      // the one before ("...; T2 is rated 630 kVA with vk = 4.5 %"), never
      // joined to another ("T1 and T2 have vk = 6 %") or after a word
      // that ties it to what comes before ("the same as T1, vk = 5 %").
      const bool after_values = j == 0 || std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(mentions[j - 1].position) + 1,
                                                      tokens.begin() + static_cast<std::ptrdiff_t>(start),
                                                      [](const AskToken& t) { return t.kind == TokenKind::Number; });
      if (!after_values || (start > 0 && !parts_things(work, start - 1))) return;
      const InputDecl& d = work.procedure.inputs[*input];
      const std::optional<NamedValue> named = named_value_at(work, p);
      std::optional<InputValue> value =
          kind_dimension(work.model, d.kind) ? (named ? value_for(work, *input, *named) : std::nullopt)
                                             : plain_value(work, *input, p);
      if (!value || proposed(work, d.symbol) ||
          std::any_of(placing.begin(), placing.end(), [&](const auto& q) { return q.first == *input; }))
        return;
      const std::size_t end = percent_after(tokens, p) ? p + 2 : named ? named->end : p + 1;
      // A thing named after the value in its clause ("vk = 6 % for T1")
      // may be the one it is said of.
      for (std::size_t q = end; q < tokens.size() && !ends_sentence(tokens[q]) && tokens[q].raw != "," &&
                                !is_and_word(tokens, q) && tokens[q].kind != TokenKind::Number;
           ++q)
        if (std::any_of(mentions.begin(), mentions.end(), [&](const ThingMention& m) { return mention_start(tokens, m) == q; }))
          return;
      placing.emplace_back(*input, std::move(*value));
      values.emplace_back(p, end);
      symbols.push_back(k);
      k = end - 1;
    }
  }
  for (std::size_t i = 0; i < placing.size(); ++i) {
    take(work, symbols[i], values[i].second);
    work.letter_tokens.push_back(symbols[i]);
    propose(work, work.procedure.inputs[placing[i].first].symbol, std::move(placing[i].second), Proposer::NamedList,
            values[i].first, values[i].second);
  }
}

// ---------------------------------------------------------------------------
// 3. The stage

void read_named_lists(ReadingWork& work) {
  read_qualifier_lists(work);
  read_value_groups(work);
  read_ordered_runs(work);
  read_arranged_spacings(work);
  read_bundle_counts(work);
  read_things_in_order(work);
  read_rating_groups(work);
  read_symbols_of_things(work);
  read_shared_units(work);
  read_form_units(work);
}

}  // namespace qv
