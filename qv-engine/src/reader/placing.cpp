// Placing the values a question states on the inputs of one capability.
//
// The values written as assignments, "x = 5", are placed first, in
// written_assignments.cpp.
//
// Sections:
//   1. Numbers, placed by their feature table (the table and its features
//      in number_features.cpp; the assignment in assignment.cpp)
//   2. Choices
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/assignment.h"
#include "reader/assumed_values.h"
#include "reader/qualifiers.h"
#include "reader/quantity_relations.h"
#include "reader/input_values.h"
#include "reader/list_words.h"  // per_unit_mark
#include "reader/label_numbers.h"
#include "reader/number_features.h"
#include "reader/place_heads.h"
#include "reader/lexicon.h"
#include "reader/reasons.h"
#include "reader/said_of_two.h"
#include "reader/stated_numbers.h"
#include "reader/question_text.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/reading_steps.h"
#include "reader/recogniser_words.h"  // row_flag
#include "reader/recognisers.h"

namespace qv {

namespace {

// Two values in SI are one value said twice within this share of the larger:
// "33 kV" and "33000 V" whichever way they were written.
constexpr double kSameValueShare = 1e-9;
// Content words before a pure number among which a word of the meaning
// that states it as a factor ties it there ("displacement height taken as
// 0.7 of it"): more are a clause of their own.
constexpr std::size_t kFactorWordsBefore = 3;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Numbers, placed by their feature table (number_features.h)

namespace {

// Whether the meaning says the value is given in percent (the word itself;
// "percentage" alone may mean a fraction as well).
bool meaning_asks_percent(std::string_view meaning) {
  static const LexiconWords& percent = role_words("percent");
  for (const AskToken& t : tokens_of_text(meaning))
    if (t.kind == TokenKind::Word)
      for (std::string_view piece : word_pieces({t}))
        if (percent.contains(piece)) return true;
  return false;
}

std::int64_t saturating_int(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (x >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (x < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(x));
}

// The number as written with its unit: "40 m", "3".
std::string value_text(const std::vector<AskToken>& tokens, const StatedNumber& n) {
  return n.unit ? quantity_text(tokens[n.position], *n.unit) : tokens[n.position].raw;
}

// factor, offset: of the relation of what the number is said to be to the
// input (1 and 0 when it is said to be the input's quantity).
InputValue number_value(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                        const std::optional<ParsedUnit>& given_in, double factor = 1.0, double offset = 0.0) {
  const AskToken& token = work.tokens[n.position];
  if (kind_dimension(work.model, input.kind)) {
    if (factor == 1.0) return quantity_text(token, *n.unit);
    return json_write(shortest_number(token.value * factor)) + " " + n.unit->text;
  }
  if (writes_vanishing_number(token.raw)) return token.raw;  // refused by the solve driver, as above
  if (n.percent && !meaning_asks_percent(input.meaning)) return token.value / 100.0;
  const double value = unit_fit(work.model, input, n.unit, &given_in).scaled(token.value) * factor + offset;
  if (input.type == "integer") return saturating_int(value);
  return value;
}

// Whether the number is written in a unit that no value of the output
// has: 50 MW is no reactive power, 1000 W/m^2 no cell temperature in degC.
// A plain number's result has the unit its meaning gives, if any. A number
// without a unit could be any result.
bool unit_names_another_kind(const ReadingWork& work, const StatedNumber& n, std::size_t output) {
  if (!has_dimension(n)) return false;
  const OutputDecl& decl = work.procedure.outputs[output];
  if (kind_dimension(work.model, decl.kind)) {
    InputDecl as_input;
    as_input.kind = decl.kind;
    return !unit_fit(work.model, as_input, n.unit).fits;
  }
  const std::optional<Dimension>& given = work.words.outputs[output].dim;
  return !given || !dimensions_equal(*given, n.unit->unit.dim);
}

// Words that part a result's words from a number that is its condition
// ("the power at 7 m/s", "the voltage after 30 s"): the lexicon's
// "condition_preposition". Not "for", which may say whose the value is
// ("5 kW for the load").
const LexiconWords& condition_prepositions() {
  static const LexiconWords& words = role_words("condition_preposition");
  return words;
}

// Whether a preposition of condition, "of" before an article ("the
// efficiency of a 500 kV line") or a colon stands between the word at
// `from` and the number at `to`.
bool condition_between(const std::vector<AskToken>& tokens, std::size_t from, std::size_t to) {
  static const LexiconWords& of_word = role_words("of_before_article");
  static const LexiconWords& articles = role_words("article");
  for (std::size_t k = from + 1; k < to && k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind == TokenKind::Symbol && t.raw == ":") return true;
    if (t.kind != TokenKind::Word) continue;
    if (condition_prepositions().contains(t.text)) return true;
    if (of_word.contains(t.text) && k + 1 < to && articles.contains(tokens[k + 1].text)) return true;
  }
  return false;
}

// Whether the words around a placed number fit an output better than the
// input it went to. Only an output that the number's words name (the head
// noun of its meaning is among them) can be the result they describe: "a
// load draws 20 A" names no current of the load.
bool words_describe_result(const ReadingWork& work, const StatedNumber& n, const WordSet& input_words) {
  // Words before the number that a preposition of condition or a colon
  // parts from it say what the value is a condition of, not what it is:
  // "the run time at 15 A", "the efficiency of a 500 kV line",
  // "Hay-Davies plane-of-array irradiance: tilt 30°".
  std::vector<ContextWord> context;
  for (const ContextWord& w : n.context)
    if (w.position > n.position || !condition_between(work.tokens, w.position, n.position)) context.push_back(w);
  // A word that is a choice of the capability's own ("0.85 power factor
  // lagging") says which choice, not a result whose meaning holds it too
  // ("reactive power (positive lagging)"). The choices are put in lower
  // case once, not once per word.
  std::vector<std::string> choices;
  if (!context.empty())
    for (const InputDecl& input : work.procedure.inputs)
      if (is_choice_input(input))
        for (const std::string& c : input.choices) choices.push_back(to_lower_case(c));
  std::erase_if(context, [&](const ContextWord& w) {
    return std::find(choices.begin(), choices.end(), w.word) != choices.end();
  });
  // They mean what the qualifier rows say ("light current" is a photocurrent).
  add_qualifier_words(context);
  WordSet named;
  for (const ContextWord& w : context) named.insert(w.word);
  const float own = context_score(context, input_words, work.index.idf);
  for (std::size_t i = 0; i < work.words.outputs.size(); ++i) {
    const OutputWords& o = work.words.outputs[i];
    if (o.head.empty() || !named.contains(normalize_word(o.head.back()))) continue;
    // A number in a unit no value of the output has describes it only when
    // its words say the output's whole name ("the reactive power sent is
    // 5 MW"), not a word they share with it ("50 MW is sent").
    if (unit_names_another_kind(work, n, i) &&
        !std::all_of(o.head.begin(), o.head.end(), [&](const std::string& h) {
          const std::vector<std::string> pieces = cut_pieces(h, '-');
          return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
            const std::string w = normalize_word(piece);
            return is_stop_word(w) || named.contains(w);
          });
        }))
      continue;
    if (context_score(context, o.words, work.index.idf) > own) return true;
  }
  return false;
}

// Most words of the noun phrase that a value is said of through a
// preposition ("the back of the module is at", "on the module surface").
constexpr std::size_t kThingWords = 3;

// The noun phrase from the token at `from` going `step` (+1 or -1): its
// naming words only, up to a mark, a number, a unit or a word of no
// content; normalised, a hyphenated word whole ("three-phase" says no
// phase).
struct PhraseWords {
  std::vector<std::string> words;
  std::size_t tokens = 0;
};

PhraseWords phrase_words(const ReadingWork& work, std::size_t from, int step) {
  PhraseWords out;
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = from; k < tokens.size() && out.tokens < kThingWords; k += step) {
    const AskToken& t = tokens[k];
    if (t.kind != TokenKind::Word || work.unit_token[k] || is_stop_word(t.text) || is_connector_word(t.text)) break;
    out.words.push_back(normalize_word(t.text));
    ++out.tokens;
    if (k == 0 && step < 0) break;
  }
  return out;
}

bool is_condition_preposition(const AskToken& t) {
  return t.kind == TokenKind::Word &&
         condition_prepositions().contains(t.text);
}

// Whether the value placed on the input is said of the thing whose quantity
// the capability computes rather than takes: a noun right after it ("a 31 °C
// module"), after a preposition after it ("31 °C on the module") or before a
// preposition right before it ("the module is at 31 °C"), that is a word of
// the meaning of an output the value's unit fits and no word of the
// input's, where no word around the value tells the input ("31 °C ambient
// at the module"). A noun phrase before the preposition that holds the head
// noun of a quantity names that quantity at a condition ("the module
// temperature at 31 °C"), no thing. Sets `said` to the written phrase and
// `output` to the output's meaning.
bool said_of_results_thing(const ReadingWork& work, const StatedNumber& n, const InputWords& input, std::string& said,
                           std::string& output) {
  // After the value, "of" or "in" and a noun phrase say what it is of, as a
  // preposition of condition does.
  static const LexiconWords& noun_links = role_words("value_noun_link");
  const std::vector<AskToken>& tokens = work.tokens;
  if (!has_dimension(n)) return false;
  // After the value: its noun, or a preposition and its noun phrase.
  const std::size_t end = n.position + 1 + n.extent;
  std::size_t after = end;
  if (after < tokens.size() &&
      (is_condition_preposition(tokens[after]) || noun_links.contains(tokens[after].text)))
    for (++after; after < tokens.size() && tokens[after].kind == TokenKind::Word && is_stop_word(tokens[after].text);)
      ++after;
  PhraseWords thing = phrase_words(work, after, 1);
  std::size_t from = n.position, to = thing.tokens > 0 ? after + thing.tokens : end;
  // Before it: a preposition of condition right before it, the links before
  // that passed over.
  if (n.position >= 2 && is_condition_preposition(tokens[n.position - 1])) {
    std::size_t k = n.position - 1;
    while (k > 0 && links_to_value(tokens[k - 1])) --k;
    const PhraseWords before = k > 0 ? phrase_words(work, k - 1, -1) : PhraseWords{};
    // The head nouns of every quantity of the capability.
    const auto a_head = [&](const std::string& w) {
      return std::any_of(work.words.outputs.begin(), work.words.outputs.end(),
                         [&](const OutputWords& o) { return !o.head.empty() && normalize_word(o.head.back()) == w; }) ||
             std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                         [&](const InputWords& in) { return in.head_noun == w; });
    };
    if (before.tokens > 0 && std::none_of(before.words.begin(), before.words.end(), a_head)) {
      thing.words.insert(thing.words.end(), before.words.begin(), before.words.end());
      from = k - before.tokens;
    }
  }
  // No word of a thing around the value: it is said of none. Asked first,
  // before the outputs' words, which cost more.
  if (thing.words.empty()) return false;
  // The meanings of the outputs the value's unit fits: the words of the
  // name of each before the noun of its quantity, its thing.
  std::vector<std::pair<const OutputDecl*, const WordSet*>> fitting;
  for (std::size_t i = 0; i < work.words.outputs.size(); ++i) {
    const OutputWords& o = work.words.outputs[i];
    if (o.head_thing_words.empty() || unit_names_another_kind(work, n, i)) continue;
    fitting.emplace_back(&work.procedure.outputs[i], &o.head_thing_words);
  }
  if (fitting.empty()) return false;
  const WordSet& input_words = input.meaning_pieces;
  // The words that tell the input: its own that no fitting output's meaning
  // says, around the value or in its name before it.
  std::vector<std::string> around = thing.words;
  for (std::size_t k : n.name) around.push_back(normalize_word(tokens[k].text));
  for (const ContextWord& w : n.context) around.push_back(w.word);
  const auto tells_input = [&](const std::string& w) {
    return input_words.contains(w) &&
           std::none_of(fitting.begin(), fitting.end(), [&](const auto& f) { return f.second->contains(w); });
  };
  if (std::any_of(around.begin(), around.end(), tells_input)) return false;
  // A piece of a compound ("end" of "sending-end") names that output's
  // thing only where the word said right before it is no other qualifier
  // than the compound's: "the far end" is no sending end.
  const auto names_thing = [&](const std::string& w, const OutputDecl& decl, const WordSet& meaning) {
    if (!meaning.contains(w)) return false;
    const std::vector<AskToken>& written = tokens_of_text(to_lower_case(decl.meaning));
    const bool whole = std::any_of(written.begin(), written.end(), [&](const AskToken& t) {
      return t.kind == TokenKind::Word && normalize_word(t.text) == w;
    });
    if (whole) return true;
    for (std::size_t k = from; k < to && k < tokens.size(); ++k) {
      if (tokens[k].kind != TokenKind::Word || normalize_word(tokens[k].text) != w) continue;
      if (k > from && tokens[k - 1].kind == TokenKind::Word && !is_stop_word(tokens[k - 1].text) &&
          !meaning.contains(normalize_word(tokens[k - 1].text)))
        return false;
    }
    return true;
  };
  for (const std::string& w : thing.words) {
    if (input_words.contains(w)) continue;
    for (const auto& [decl, meaning] : fitting)
      if (names_thing(w, *decl, *meaning)) {
        said = written_text(tokens, from, to);
        output = decl->meaning;
        return true;
      }
  }
  return false;
}

// Whether a meaning names the number as the place it is at: "wind speed at
// 10 m" of "at 10 m", the same quantity in SI; of conditions listed after
// one "at", any ("DC rating at 1000 W/m^2 and 25 degC" of "25 degC").
bool meaning_says_at(std::string_view meaning, const std::vector<AskToken>& tokens, const StatedNumber& n) {
  static const LexiconWords& at_words = role_words("at");
  const std::vector<AskToken>& words = tokens_of_text(meaning);
  const double value = tokens[n.position].value * n.unit->unit.factor + n.unit->unit.offset;
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (!at_words.contains(words[k].text)) continue;
    for (std::size_t j = k + 1; j < words.size() && words[j].kind == TokenKind::Number;) {
      const std::optional<UnitRun> unit = read_unit_after(words, j);
      if (!unit) break;
      if (dimensions_equal(unit->unit.dim, n.unit->unit.dim) &&
          words[j].value * unit->unit.factor + unit->unit.offset == value)
        return true;
      j += 1 + unit->tokens;
      if (j + 1 >= words.size() || !list_reading::is_joiner(words[j])) break;
      ++j;
    }
  }
  return false;
}

// Whether the number at row is said as a condition: right after "at", or
// joined by "and" or a comma to a number so said ("rated at 1000 W/m^2 and
// 25 degC").
bool said_as_condition(const std::vector<AskToken>& tokens, const std::vector<StatedNumber>& numbers, std::size_t row) {
  static const LexiconWords& at_words = role_words("at");
  for (std::size_t r = row;; --r) {
    const std::size_t p = numbers[r].position;
    if (p == 0) return false;
    if (tokens[p - 1].kind == TokenKind::Word && at_words.contains(tokens[p - 1].text)) return true;
    if (r == 0 || !list_reading::is_joiner(tokens[p - 1]) ||
        numbers[r - 1].position + numbers[r - 1].extent + 2 != p)
      return false;
  }
}

// Values of other kinds listed together are said of one thing ("rated 25
// MVA, 13.8 kV"; "a 100 MVA, 13.2 kV system base"): a value the decision
// left free takes, as its qualifier, the words that tell the input its
// companion went to from the other inputs of that input's kind (the "old",
// "rating" of the old base power against the new). A value listed with
// others of its own kind ("20 bar and 350 bar, 300 K") shares its words
// with them (share_listed_words): the companion after it qualifies none of
// them more than the others. Whether any did.
bool take_companions_qualifiers(NumberTable& table, const AssignmentDecision& decision) {
  bool taken = false;
  for (std::size_t row : decision.free_rows) {
    StatedNumber& n = table.numbers[row];
    if (n.listed_alike) continue;
    for (const auto& [other, column] : decision.pairs) {
      if (other == row || table.numbers[other].listed_group != n.listed_group) continue;
      WordSet told = table.input_words[column]->words;
      for (std::size_t c = 0; c < table.inputs.size(); ++c)
        if (c != column && table.inputs[c]->kind == table.inputs[column]->kind)
          for (const std::string& w : table.input_words[c]->words) told.erase(w);
      if (told.empty()) continue;
      n.spans.insert(n.spans.end(), told.begin(), told.end());
      for (const std::string& w : told) n.scored.push_back({w, 1.0f, n.position});
      taken = true;
    }
  }
  return taken;
}

// Whether the free value at row says where the asked result is and repeats,
// in the same quantity, the value placed on the input the result is at:
// the asked phrase names the place it was given, and adds nothing to it.
bool restates_placed_result_place(const NumberTable& table, const AssignmentDecision& decision,
                                  const std::vector<AskToken>& tokens, std::size_t row) {
  const StatedNumber& n = table.numbers[row];
  if (!n.result_place || !n.unit) return false;
  const auto si = [&](const StatedNumber& m) {
    return tokens[m.position].value * m.unit->unit.factor + m.unit->unit.offset;
  };
  return std::any_of(decision.pairs.begin(), decision.pairs.end(), [&](const auto& pair) {
    const StatedNumber& placed = table.numbers[pair.first];
    return table.input_words[pair.second]->result_at && placed.unit &&
           dimensions_equal(placed.unit->unit.dim, n.unit->unit.dim) && si(placed) == si(n);
  });
}

// The quantity in SI of the first number among the tokens [first, end)
// that a unit follows, with its dimension; none where no such number is.
std::optional<std::pair<double, Dimension>> quantity_in(const ReadingWork& work, std::size_t first, std::size_t end) {
  for (std::size_t k = first; k < end && k < work.tokens.size(); ++k) {
    if (work.tokens[k].kind != TokenKind::Number) continue;
    const std::optional<UnitRun>& run = work.annotation.unit_after_token(k);
    if (!run) return std::nullopt;
    return std::make_pair(work.tokens[k].value * run->unit.factor + run->unit.offset, run->unit.dim);
  }
  return std::nullopt;
}

// The asked result's place ("Find: the wind speed at 90 m") is the value of
// the input the result is at, never of another input left open (the
// obstacle's height): where the capability has such an input, the decision
// gives up a pair that puts the place elsewhere. A place that repeats the
// value proposed on that input, by whatever step ("target height 90 m"),
// is read with it; another is left unplaced (which of two heights?).
void release_result_places_elsewhere(ReadingWork& work, const NumberTable& table, AssignmentDecision& decision) {
  const bool has_place_input = std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                                           [](const InputWords& w) { return w.result_at; });
  if (!has_place_input) return;
  // A value of a quantity no such input is of ("rho 1.2 kg/m3, power
  // coeff?": a density before the asked words) places no result.
  const auto of_place_input = [&](const StatedNumber& n) {
    for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i) {
      const Dimension* dim = kind_dimension(work.model, work.procedure.inputs[i].kind);
      if (work.words.inputs[i].result_at && (!dim || dimensions_equal(*dim, n.unit->unit.dim))) return true;
    }
    return false;
  };
  std::erase_if(decision.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
    const StatedNumber& n = table.numbers[pair.first];
    if (!n.result_place || !n.unit || table.input_words[pair.second]->result_at || !of_place_input(n)) return false;
    const double si = work.tokens[n.position].value * n.unit->unit.factor + n.unit->unit.offset;
    const auto same = [&](std::size_t first, std::size_t end) {
      const std::optional<std::pair<double, Dimension>> q = quantity_in(work, first, end);
      return q && dimensions_equal(q->second, n.unit->unit.dim) && q->first == si;
    };
    bool restates = false;
    for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i) {
      if (!work.words.inputs[i].result_at) continue;
      for (const Proposal& p : work.proposals)
        restates = restates || (p.symbol == work.procedure.inputs[i].symbol && same(p.first, p.end));
    }
    for (const auto& other : decision.pairs) {
      const StatedNumber& m = table.numbers[other.first];
      restates = restates || (other.first != pair.first && table.input_words[other.second]->result_at &&
                              same(m.position, m.position + 1 + m.extent));
    }
    if (restates)
      for (std::size_t k = n.position; k <= n.position + n.extent; ++k) work.used[k] = true;
    else
      decision.free_rows.insert(std::lower_bound(decision.free_rows.begin(), decision.free_rows.end(), pair.first),
                                pair.first);
    decision.free_columns.insert(
        std::lower_bound(decision.free_columns.begin(), decision.free_columns.end(), pair.second), pair.second);
    return true;
  });
}

// The asked result's place said again after the value given for the input
// the result is at ("new load current 12 A. Find: the run time at 12 A")
// is one value said twice: the two contest that input alone, and the
// decision leaves both. The value given takes the input and the place is
// read with it, where the two fit that input and no other left open.
void join_repeated_result_places(ReadingWork& work, const NumberTable& table, AssignmentDecision& decision) {
  const auto si = [&](const StatedNumber& m) {
    return work.tokens[m.position].value * m.unit->unit.factor + m.unit->unit.offset;
  };
  const auto free_row = [&](std::size_t row) {
    return std::find(decision.free_rows.begin(), decision.free_rows.end(), row) != decision.free_rows.end();
  };
  for (std::size_t r = 0; r < table.numbers.size(); ++r) {
    const StatedNumber& place = table.numbers[r];
    if (!place.result_place || !place.unit || !free_row(r)) continue;
    for (std::size_t o = 0; o < table.numbers.size(); ++o) {
      const StatedNumber& given = table.numbers[o];
      if (o == r || given.result_place || !given.unit || !free_row(o) ||
          !dimensions_equal(given.unit->unit.dim, place.unit->unit.dim) || si(given) != si(place))
        continue;
      std::vector<std::size_t> fitting;
      for (std::size_t c : decision.free_columns)
        if (table.fits[o][c] || table.fits[r][c]) fitting.push_back(c);
      if (fitting.size() != 1 || !table.fits[o][fitting[0]] || !table.fits[r][fitting[0]] ||
          !table.input_words[fitting[0]]->result_at)
        continue;
      const std::size_t column = fitting[0];
      decision.pairs.insert(std::lower_bound(decision.pairs.begin(), decision.pairs.end(), std::make_pair(o, column)),
                            std::make_pair(o, column));
      std::erase_if(decision.free_rows, [&](std::size_t row) { return row == o || row == r; });
      std::erase_if(decision.contested_rows, [&](std::size_t row) { return row == o || row == r; });
      std::erase(decision.free_columns, column);
      for (std::size_t k = place.position; k <= place.position + place.extent; ++k) work.used[k] = true;
      break;
    }
  }
}

// A value said of two things ("two 220 kV buses", "2.2 pu pre and post")
// goes to two inputs of one kind.
void pair_values_said_of_two(const ReadingWork& work, const NumberTable& table, const FeatureTable& features,
                             AssignmentDecision& decision) {
  // A plain number's kind says nothing of its quantity: two of them are
  // one quantity only where their meanings end in the same noun (not "75%
  // load and lagging power factor": a load and a power factor).
  std::vector<std::string> kinds;
  for (std::size_t c = 0; c < table.inputs.size(); ++c) {
    const InputDecl& input = *table.inputs[c];
    kinds.push_back(input.kind + "/" + input.type);
    if (input.kind == "number") kinds.back() += "/" + table.input_words[c]->head_noun;
  }
  for (std::size_t row = 0; row < table.numbers.size(); ++row) {
    const StatedNumber& n = table.numbers[row];
    if (!said_of_two(work.tokens, n.position, n.position + 1 + n.extent)) continue;
    if (!pair_with_two_states(work.tokens, table, row, decision)) pair_with_two(features, kinds, row, decision);
  }
}

// Takes a value off the input it was placed on: both are free again, in
// order.
void unpair(AssignmentDecision& decision, std::size_t row, std::size_t column) {
  std::erase(decision.pairs, std::make_pair(row, column));
  decision.free_rows.insert(std::lower_bound(decision.free_rows.begin(), decision.free_rows.end(), row), row);
  decision.free_columns.insert(std::lower_bound(decision.free_columns.begin(), decision.free_columns.end(), column),
                               column);
}

// Whether anything but elimination put the value on the input: its words,
// its symbol, a closing phrase, a result's or a measurement's place, a word
// leading it or its reading as a bare value.
bool told_by_more_than_elimination(const PlacementFeatures& f) {
  return f.words > 0.0f || f.closing_phrase || f.symbol_named || f.result_place || f.measurement_place ||
         f.lead_word || f.bare_value;
}

// A value said bare, placed by its unit alone on an optional input ("2 m"
// beside a roughness length and two heights named, as an obstacle's
// height; not "0.4 m apart" of a bundle's spacing), where another input of
// its kind that it fits takes another value: it went to the input the others left, not to what it is,
// and a value the question says nothing of is no sign that the input left
// at its default was meant. Left unplaced, it is asked about.
void leave_values_placed_by_elimination(const std::vector<AskToken>& tokens, const NumberTable& table,
                                        const FeatureTable& features, AssignmentDecision& decision) {
  const auto told = [](const PlacementFeatures& f) { return told_by_more_than_elimination(f) || f.shared_words; };
  // No name before it and no word after it before a mark ("80 m hub, 2 m.";
  // not "40 cm between subconductors").
  const auto said_bare = [&](const StatedNumber& n) {
    std::size_t after = n.position + 1 + n.extent;
    while (after < tokens.size() && tokens[after].kind == TokenKind::Word &&
           (is_stop_word(tokens[after].text) || is_connector_word(tokens[after].text)))
      ++after;
    return n.name.empty() && (after >= tokens.size() || tokens[after].kind != TokenKind::Word);
  };
  const auto of_kind = [&](std::size_t a, std::size_t b) {
    return table.inputs[a]->kind == table.inputs[b]->kind && table.inputs[a]->type == table.inputs[b]->type;
  };
  std::vector<std::pair<std::size_t, std::size_t>> left;
  for (const auto& [row, column] : decision.pairs) {
    if (told(features[row][column]) || table.inputs[column]->required || !said_bare(table.numbers[row])) continue;
    for (const auto& [other_row, other_column] : decision.pairs)
      if (other_row != row && other_column != column && of_kind(column, other_column) &&
          features[row][other_column].fits) {
        left.emplace_back(row, column);
        break;
      }
  }
  for (const auto& [row, column] : left) unpair(decision, row, column);
}

// A value listed with the next of its kind alone ("20 °C and 47 °C NOCT"),
// placed on an input by elimination where the next is placed by its words
// on another of its kind that the first fits as well: the words after the
// list may name the two alike ("45 and 48 °C NOCT" of two modules), and
// the first went to the input the others left, not to what it is. Left
// unplaced, it is asked about; words of its own ("air 20 °C and 47 °C
// NOCT") keep it.
void leave_listed_values_placed_by_elimination(const NumberTable& table, const FeatureTable& features,
                                               AssignmentDecision& decision) {
  std::vector<std::pair<std::size_t, std::size_t>> left;
  for (const auto& [row, column] : decision.pairs) {
    if (!table.numbers[row].listed_alike || told_by_more_than_elimination(features[row][column])) continue;
    for (const auto& [next_row, next_column] : decision.pairs)
      if (next_row == row + 1 && table.numbers[next_row].listed_alike && next_column != column &&
          table.inputs[column]->kind == table.inputs[next_column]->kind &&
          told_by_more_than_elimination(features[next_row][next_column]) && features[row][next_column].fits) {
        left.emplace_back(row, column);
        break;
      }
  }
  for (const auto& [row, column] : left) unpair(decision, row, column);
}

// For each row, the first row that says the same value as it does (a value
// with its unit, the same quantity in SI), where another row says it too;
// none for a value said once or a value without a unit.
std::vector<std::optional<std::size_t>> rows_of_same_value(const std::vector<AskToken>& tokens, const NumberTable& table) {
  const auto si = [&](const StatedNumber& m) {
    return tokens[m.position].value * m.unit->unit.factor + m.unit->unit.offset;
  };
  const auto same = [&](const StatedNumber& a, const StatedNumber& b) {
    if (!has_dimension(a) || !has_dimension(b) || !dimensions_equal(a.unit->unit.dim, b.unit->unit.dim)) return false;
    const double x = si(a), y = si(b);
    return std::fabs(x - y) <= kSameValueShare * std::max(std::fabs(x), std::fabs(y));
  };
  std::vector<std::optional<std::size_t>> out(table.numbers.size());
  for (std::size_t i = 0; i < table.numbers.size(); ++i)
    for (std::size_t j = 0; j < table.numbers.size() && !out[i]; ++j)
      if (j != i && same(table.numbers[i], table.numbers[j])) out[i] = std::min(i, j);
  return out;
}

// Proposes every value the decision placed, with the doubts and the
// conversions said of it.
void propose_placed_values(ReadingWork& work, const NumberTable& table, const FeatureTable& features,
                           const AssignmentDecision& decision) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (const auto& [row, column] : decision.pairs) {
    const StatedNumber& n = table.numbers[row];
    const InputDecl& input = *table.inputs[column];
    // A qualifier of this input's said of the thing after the value ("new"
    // of "the new 40 MVA, 11 kV generator", whose rating is the old base):
    // the question does not say which input the value is.
    for (const std::string& w : n.said_of_thing)
      if (table.input_words[column]->words.contains(w)) {
        work.reading.doubts.push_back(make_doubt(Reason::UnknownValueWord, {w, value_text(tokens, n)}));
        break;
      }
    // A value at a place named by another word than the input's own
    // ("plant bus 230 kV" of the infinite-bus voltage) is not known to be
    // this input's by the place word alone.
    if (std::optional<std::string> word = other_place_word(work, n, input, *table.input_words[column]))
      work.reading.doubts.push_back(make_doubt(Reason::UnknownValueWord, {*word, value_text(tokens, n)}));
    const QuantityRelation relation = relation_to(work, n, input, *table.input_words[column]);
    // Words that say another quantity than the input's describe the value
    // converted from it, not a result; the asked phrase's words describe the
    // result at the place the value says.
    if (!relation.related && !features[row][column].result_place &&
        words_describe_result(work, n, table.input_words[column]->words))
      work.reading.doubts.push_back(make_doubt(Reason::WordsDescribeResult, {value_text(tokens, n), input.symbol}));
    // A value said of the thing the result is of ("the module is at 31 °C"
    // of a module temperature) is that result, not the input.
    if (std::string said, output; !relation.related && said_of_results_thing(work, n, *table.input_words[column], said, output))
      work.reading.doubts.push_back(make_doubt(Reason::OtherQuantity, {said, output, input.meaning}));
    const double factor = relation.factor.value_or(1.0);
    InputValue value = number_value(work, n, input, table.input_words[column]->given_in, factor, relation.offset);
    // The words that said the other quantity are read with the value.
    if (relation.related)
      for (std::size_t k : said_positions(tokens, n.position, n.extent, work.annotation.name_before_token(n.position)))
        work.used[k] = true;
    // An angle said against another line ("52° above the horizon", "sun
    // elevation 52°") is told as written.
    if (relation.offset != 0.0) {
      const std::vector<std::size_t> said =
          said_positions(tokens, n.position, n.extent, work.annotation.name_before_token(n.position));
      const std::size_t from = std::min(n.position, said.empty() ? n.position : *std::min_element(said.begin(), said.end()));
      const std::size_t to = std::max(n.position + n.extent + 1, said.empty() ? 0 : *std::max_element(said.begin(), said.end()) + 1);
      work.reading.conversions.push_back(written_text(tokens, from, to) + " read as " + input.symbol + " = " +
                                         qv::json_write(json_from_input_value(value)));
    } else if (factor != 1.0) {
      work.reading.conversions.push_back(value_text(tokens, n) + " " + relation.said + " read as " + input.symbol +
                                         " = " + qv::json_write(json_from_input_value(value)));
    }
    propose(work, input.symbol, std::move(value), Proposer::Number, n.position, n.position + 1);
  }
}

// The place where a value was measured that its input's meaning names
// ("wind 3 m/s at 10 m" of the "wind speed at 10 m") is read with it, and
// so is a condition said "at" a value that one of the capability's
// assumptions states ("a power curve measured at 1.225 kg/m³" of the
// "curve measured at 1.225 kg/m^3"), and the asked result's place that
// repeats the value placed where the result is ("target height 120 m.
// Find: wind speed at 120 m").
// Whether the pure number at row restates a factor written in the meaning
// of an input given a value ("displacement height 0.7 d" of the obstacle
// height's "the displacement height is 0.7 d"): the same number stands in
// a clause of that meaning, and a word of the clause that no other input's
// meaning holds ("displacement") is among the few words before the number,
// in its sentence.
bool restates_meaning_factor(const ReadingWork& work, const NumberTable& table, const AssignmentDecision& decision,
                             std::size_t row) {
  const std::vector<AskToken>& tokens = work.tokens;
  const StatedNumber& n = table.numbers[row];
  if (has_dimension(n) || n.percent) return false;
  std::vector<std::string> before;  // the content words right before the number
  for (std::size_t k = n.position; k > 0 && before.size() < kFactorWordsBefore; --k) {
    const AskToken& t = tokens[k - 1];
    if (t.kind != TokenKind::Word) {
      if (t.raw == "(") continue;
      break;
    }
    if (!is_stop_word(t.text)) before.push_back(normalize_word(t.text));
  }
  const auto given = [&](const InputDecl& input) {
    return proposed(work, input.symbol) || std::any_of(decision.pairs.begin(), decision.pairs.end(), [&](const auto& p) {
             return table.inputs[p.second] == &input;
           });
  };
  const auto held_by_another = [&](const InputDecl& input, const std::string& word) {
    return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& other) {
      if (&other == &input) return false;
      const std::vector<std::string> words = content_words(other.meaning);
      return std::find(words.begin(), words.end(), word) != words.end();
    });
  };
  for (const InputDecl& input : work.procedure.inputs) {
    if (!given(input)) continue;
    const std::vector<AskToken>& words = tokens_of_text(input.meaning);
    for (std::size_t first = 0; first < words.size();) {
      std::size_t end = first;
      while (end < words.size() && words[end].raw != ";" && words[end].raw != "," && words[end].raw != "(" &&
             words[end].raw != ")")
        ++end;
      const bool states = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(first),
                                      words.begin() + static_cast<std::ptrdiff_t>(end), [&](const AskToken& w) {
                                        return w.kind == TokenKind::Number && w.value == tokens[n.position].value;
                                      });
      if (states)
        for (std::size_t k = first; k < end; ++k) {
          if (words[k].kind != TokenKind::Word || is_stop_word(words[k].text)) continue;
          const std::string word = normalize_word(words[k].text);
          if (std::find(before.begin(), before.end(), word) != before.end() && !held_by_another(input, word)) return true;
        }
      first = end + 1;
    }
  }
  return false;
}

void take_places_read_with_values(ReadingWork& work, const NumberTable& table, AssignmentDecision& decision) {
  static const LexiconWords& at_word = role_words("at");
  const std::vector<AskToken>& tokens = work.tokens;
  std::erase_if(decision.free_rows, [&](std::size_t row) {
    const StatedNumber& n = table.numbers[row];
    if (std::find(decision.contested_rows.begin(), decision.contested_rows.end(), row) != decision.contested_rows.end())
      return false;
    if (restates_meaning_factor(work, table, decision, row)) {
      work.used[n.position] = true;
      return true;
    }
    if (!has_dimension(n)) return false;
    const auto pair = std::find_if(decision.pairs.begin(), decision.pairs.end(),
                                   [&](const auto& p) { return n.measured_row && p.first == *n.measured_row; });
    const bool of_its_input =
        pair != decision.pairs.end() && meaning_says_at(table.inputs[pair->second]->meaning, tokens, n);
    const bool assumed = n.position > 0 && at_word.contains(tokens[n.position - 1].text) &&
                         std::any_of(work.procedure.assumptions.begin(), work.procedure.assumptions.end(),
                                     [&](const std::string& a) { return meaning_says_at(a, tokens, n); });
    // A condition the meaning of an input given a value states ("a 5 kW
    // array (rated at 1000 W/m² and 25 °C)" of the "DC rating at 1000 W/m^2
    // and 25 degC") restates what that value is; no other input takes it.
    const bool condition_of_given =
        said_as_condition(tokens, table.numbers, row) &&
        std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
          const bool given = proposed(work, input.symbol) ||
                             std::any_of(decision.pairs.begin(), decision.pairs.end(),
                                         [&](const auto& p) { return table.inputs[p.second] == &input; });
          return given && meaning_says_at(input.meaning, tokens, n);
        });
    if (!of_its_input && !assumed && !condition_of_given && !restates_placed_result_place(table, decision, tokens, row))
      return false;
    for (std::size_t k = n.position; k <= n.position + n.extent; ++k) work.used[k] = true;
    return true;
  });
}

// A number left over that names a thing ("hall 7") is set aside.
// Every other value left is left unplaced.
void leave_free_values_unplaced(ReadingWork& work, const NumberTable& table, AssignmentDecision& decision) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::erase_if(decision.free_rows,
                [&](std::size_t row) { return set_aside_label_number(work, table.numbers[row].position); });
  for (std::size_t row : decision.free_rows) {
    const StatedNumber& n = table.numbers[row];
    leave_unplaced(work, written_text(tokens, n.position, n.position + 1 + n.extent));
  }
}

// A value left out because it is another quantity than an input it would
// fit says which.
void say_other_quantities_left_out(ReadingWork& work, const NumberTable& table,
                                   const AssignmentDecision& decision) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t row : decision.free_rows) {
    const StatedNumber& n = table.numbers[row];
    for (std::size_t c = 0; c < table.inputs.size(); ++c) {
      const QuantityRelation relation = relation_to(work, n, *table.inputs[c], *table.input_words[c]);
      if (!relation.related || relation.factor ||
          !unit_fit(work.model, *table.inputs[c], n.unit, &table.input_words[c]->given_in).fits)
        continue;
      work.reading.doubts.push_back(
          make_doubt(Reason::OtherQuantity, {value_text(tokens, n), relation.said, table.inputs[c]->symbol}));
      break;
    }
  }
}

// A slash between two ratings placed on the inputs of the two sides it
// tells apart is no operator.
void take_slashes_between_placed_sides(ReadingWork& work, const NumberTable& table,
                                       const AssignmentDecision& decision) {
  const auto placed_on_side = [&](std::size_t position, const QualifierSpan& side) {
    return std::any_of(decision.pairs.begin(), decision.pairs.end(), [&](const auto& pair) {
      const WordSet& words = table.input_words[pair.second]->words;
      return table.numbers[pair.first].position == position &&
             std::any_of(side.words.begin(), side.words.end(), [&](const std::string& w) { return words.contains(w); });
    });
  };
  for (const SlashRating& s : work.annotation.slash_ratings)
    if (placed_on_side(s.high, {s.high, s.high_words}) && placed_on_side(s.low, {s.low, s.low_words}))
      work.used[s.slash] = true;
}

// A slash between two placed values of different quantities lists the
// ratings of one thing ("3.2 V / 280 Ah cells"): no operator.
void take_slashes_listing_placed_values(ReadingWork& work, const NumberTable& table, const AssignmentDecision& decision) {
  const auto placed = [&](std::size_t row) {
    return std::any_of(decision.pairs.begin(), decision.pairs.end(), [&](const auto& pair) { return pair.first == row; });
  };
  for (std::size_t r = 0; r + 1 < table.numbers.size(); ++r) {
    const StatedNumber& a = table.numbers[r];
    const StatedNumber& b = table.numbers[r + 1];
    const std::size_t slash = a.position + a.extent + 1;
    if (slash + 1 != b.position || work.tokens[slash].raw != "/" || !has_dimension(a) || !has_dimension(b) ||
        dimensions_equal(a.unit->unit.dim, b.unit->unit.dim) || !placed(r) || !placed(r + 1))
      continue;
    work.used[slash] = true;
  }
}

}  // namespace

void place_numbers(ReadingWork& work) {
  // The number of a thing the question names ("transformer 1") is no
  // value; the values after it, up to the next such thing or the end of
  // its sentence, are that thing's.
  const std::vector<ThingMention> mentions = thing_mentions(work.words, work.tokens);
  for (const ThingMention& m : mentions) work.used[m.position] = true;
  NumberTable table = number_table(work, mentions);
  if (table.numbers.empty()) return;
  if (const std::optional<std::string> twice = input_named_twice_by_closing_phrases(work, table))
    work.reading.doubts.push_back(make_doubt(Reason::GivenTwice, {*twice}));
  FeatureTable features = number_features(work, table);
  AssignmentDecision decision = decide_assignment(features);
  if (take_companions_qualifiers(table, decision)) {
    features = number_features(work, table);
    decision = decide_assignment(features);
  }
  pair_values_said_of_two(work, table, features, decision);
  leave_values_placed_by_elimination(work.tokens, table, features, decision);
  leave_listed_values_placed_by_elimination(table, features, decision);
  if (!decision.contested_rows.empty()) {
    const std::vector<std::optional<std::size_t>> same_value = rows_of_same_value(work.tokens, table);
    std::vector<bool> rates_thing(table.numbers.size());
    for (std::size_t row = 0; row < table.numbers.size(); ++row)
      rates_thing[row] = same_value[row] && rates_a_thing(work, table.numbers[row].position, 1 + table.numbers[row].extent);
    pair_equal_rivals(features, same_value, rates_thing, decision);
  }
  release_result_places_elsewhere(work, table, decision);
  join_repeated_result_places(work, table, decision);
  propose_placed_values(work, table, features, decision);
  take_places_read_with_values(work, table, decision);
  leave_free_values_unplaced(work, table, decision);
  say_other_quantities_left_out(work, table, decision);
  take_slashes_between_placed_sides(work, table, decision);
  take_slashes_listing_placed_values(work, table, decision);
}

// ---------------------------------------------------------------------------
// 2. Choices

namespace {

// The choices the lexicon's sign words tell ("capacitive" and "current
// leading the voltage" of a leading power factor, "voltage leading the
// current" of a lagging one), each phrase's words taken out of the pieces
// so that its "leading" names no choice of its own; longer phrases first.
// A word the row says tells its choice right after a number only ("0.9
// lead") tells it there.
struct SignWordChoices {
  std::vector<std::pair<std::vector<std::string>, std::string>> forms;  // the phrases' words, longest first
  std::vector<std::pair<std::string, std::string>> after_number;        // a form told right after a number
};

const SignWordChoices& sign_word_choices() {
  static const SignWordChoices words = [] {
    SignWordChoices out;
    for (const JsonValue& row : reader_lexicon().section("directions")) {
      const std::string_view choice = row_text(row, "choice");
      if (choice.empty()) continue;
      for (std::string_view form : row_texts(row, "forms")) {
        if (row_flag(row, "after_number"))
          out.after_number.emplace_back(std::string(form), std::string(choice));
        else
          out.forms.emplace_back(name_words(form), std::string(choice));
      }
    }
    std::stable_sort(out.forms.begin(), out.forms.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return out;
  }();
  return words;
}

std::vector<std::string> choices_told_by_sign_words(const std::vector<AskToken>& tokens, std::vector<std::string>& pieces) {
  std::vector<std::string> told;
  for (const auto& [form, choice] : sign_word_choices().after_number)
    for (std::size_t k = 1; k < tokens.size(); ++k)
      if (tokens[k].text == form && tokens[k - 1].kind == TokenKind::Number) told.push_back(choice);
  for (const auto& [words, choice] : sign_word_choices().forms)
    for (auto at = std::search(pieces.begin(), pieces.end(), words.begin(), words.end()); !words.empty() && at != pieces.end();
         at = std::search(at, pieces.end(), words.begin(), words.end())) {
      told.push_back(choice);
      std::fill(at, at + static_cast<std::ptrdiff_t>(words.size()), std::string());
    }
  return told;
}

}  // namespace

void place_choices(ReadingWork& work) {
  if (std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                   [&](const InputDecl& input) { return is_choice_input(input) && !proposed(work, input.symbol); }))
    return;
  // A word engineers write for a choice's own word reads as it ("wye" of a
  // star connection): a synonym of one word stands in its place, of a whole
  // hyphenated word ("Y-connected") or of a piece of one ("wye-connected").
  // They depend on the question alone: found once, for every capability.
  ReadOnce& once = work.annotation.read_once;
  const ReadOnce::ChoicePieces& kept = once.kept(once.choice_pieces, [&] {
    ReadOnce::ChoicePieces found;
    found.pieces = synonym_pieces(work.tokens);
    found.told = choices_told_by_sign_words(work.tokens, found.pieces);
    // A choice's own word that a synonym read as another is still that
    // choice ("pitch" of a control mode, though a roof's pitch is its
    // tilt); a word the sign words told a choice by is read already.
    found.written = word_pieces(work.tokens);
    if (found.written.size() != found.pieces.size()) found.written.clear();
    for (std::size_t i = 0; i < found.written.size(); ++i)
      if (found.pieces[i].empty() || found.pieces[i] == found.written[i]) found.written[i].clear();
    return found;
  });
  const std::vector<std::string>& pieces = kept.pieces;
  const std::vector<std::string>& told = kept.told;
  const std::vector<std::string>& written = kept.written;
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || proposed(work, input.symbol)) continue;
    std::vector<const std::string*> matching;
    for (const std::string& choice : input.choices) {
      const std::vector<std::string> words = name_words(choice);
      if (words.empty()) continue;
      if (std::find(told.begin(), told.end(), choice) != told.end() ||
          std::search(pieces.begin(), pieces.end(), words.begin(), words.end()) != pieces.end() ||
          std::search(written.begin(), written.end(), words.begin(), words.end()) != written.end() ||
          !choice_numbers(work.tokens, to_lower_case(choice)).empty())
        matching.push_back(&choice);
    }
    if (matching.size() == 1)
      propose(work, input.symbol, *matching[0], Proposer::Choice);
    else if (matching.size() > 1)
      work.reading.doubts.push_back(make_doubt(Reason::SeveralValues, {input.symbol}));
  }
}

}  // namespace qv
