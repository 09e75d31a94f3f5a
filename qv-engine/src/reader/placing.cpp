// Placing the values a question states on the inputs of one capability.
//
// Sections:
//   1. Values written as assignments
//   2. Numbers: their feature table for the assignment (assignment.h)
//   3. Choices
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/assignment.h"
#include "reader/qualifiers.h"
#include "reader/quantity_relations.h"
#include "reader/input_values.h"
#include "reader/list_words.h"  // per_unit_mark
#include "reader/label_numbers.h"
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

// Most words of a value or of its sentence whose holding inputs are kept as
// the bits of one word; more are asked word by word.
constexpr std::size_t kMaxMaskWords = 64;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Values written as assignments

namespace {

// A number as written with its unit: "8 m/s".
std::string quantity_text(const AskToken& number, const UnitRun& unit) { return number.raw + " " + unit.text; }

bool stands_alone(const std::vector<AskToken>& tokens, std::size_t i) {
  if (i + 1 >= tokens.size()) return true;
  const AskToken& next = tokens[i + 1];
  if (next.text == "and") return true;
  return next.raw.size() == 1 && std::string_view("!,.;?").find(next.raw[0]) != std::string_view::npos;
}

// The input whose symbol is the written one with the unit written after the
// value as its subscript, where one input alone is so: "R = 0.02 pu" and
// "R = 0.02 p.u." of R_pu, the per-unit mark written in any of its forms.
const InputDecl* input_with_unit_subscript(const ReadingWork& work, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[i + 2].kind != TokenKind::Number) return nullptr;
  std::vector<std::string> subscripts;
  if (list_reading::per_unit_mark(tokens, i + 2) > 0)
    subscripts.assign(list_reading::list_words().per_unit.begin(), list_reading::list_words().per_unit.end());
  else if (const std::optional<UnitRun>& unit = work.annotation.unit_after_token(i + 2))
    subscripts.push_back(unit->text);
  const InputDecl* found = nullptr;
  for (const std::string& subscript : subscripts) {
    const std::string written = symbol_key(tokens[i].raw + "_" + subscript);
    for (const InputDecl& d : work.procedure.inputs)
      if (symbol_key(d.symbol) == written) {
        if (found) return nullptr;
        found = &d;
      }
  }
  return found;
}

bool is_symbol_of_some_capability(const ReaderIndex& index, const std::string& lower) {
  return std::any_of(index.input_symbols.begin(), index.input_symbols.end(),
                     [&](const std::string& s) { return to_lower_case(s) == lower; });
}

// The value the assignment at i gives its input, or none (after adding the
// doubt, when there is one). Marks the unit or "%" after a number used.
std::optional<InputValue> assigned_value(ReadingWork& work, const InputDecl& input, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  const AskToken& value = tokens[i + 2];
  switch (value.kind) {
    case TokenKind::Number: {
      if (!is_number_input(input)) return std::nullopt;
      const std::optional<UnitRun>& unit = work.annotation.unit_after_token(i + 2);
      const UnitFit fit = unit_fit(work, input, unit);
      if (kind_dimension(work.model, input.kind)) {
        if (fit.fits) {
          for (std::size_t k = i + 3; k < i + 3 + unit->tokens && k < tokens.size(); ++k) work.used[k] = true;
          return quantity_text(value, *unit);
        }
        work.reading.doubts.push_back(make_doubt(Reason::NeedsUnitOfKind, {input.symbol}));
        return std::nullopt;
      }
      if (!fit.fits || (!unit && !spoken_unit_fits(tokens, i + 2, input.meaning))) {
        work.reading.doubts.push_back(make_doubt(Reason::PureNumberWithUnit, {input.symbol}));
        return std::nullopt;
      }
      // A number that is not zero but reads as zero goes on as written,
      // for the solve driver to refuse: it is no zero the user stated.
      if (writes_vanishing_number(value.raw)) return value.raw;
      if (unit && !is_dimensionless(unit->unit.dim)) {
        for (std::size_t k = i + 3; k < i + 3 + unit->tokens && k < tokens.size(); ++k) work.used[k] = true;
        return fit.scaled(value.value);
      }
      if (percent_after(tokens, i + 2)) {
        work.used[i + 3] = true;
        return value.value / 100.0;
      }
      return value.value;
    }
    case TokenKind::Group: {
      if (is_number_input(input)) return std::nullopt;
      if (std::optional<JsonValue> list = read_number_list(value.raw)) return std::move(*list);
      return std::nullopt;
    }
    case TokenKind::Word: {
      if (!is_choice_input(input) && !is_text_input(input)) return std::nullopt;
      if (stands_alone(tokens, i + 2)) return value.raw;
      // A method's name with more words or its year ("Gueymard (2003)") is
      // the method step's to read.
      for (const NameMention& name : work.annotation.names.methods)
        if (name.first == i + 2 && name.end > i + 3 && stands_alone(tokens, name.end - 1)) return std::nullopt;
      work.reading.doubts.push_back(make_doubt(Reason::ExpressionNotRead, {input.symbol}));
      return std::nullopt;
    }
    case TokenKind::Symbol:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void read_assignments(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || !(tokens[i + 1].raw == "=" || tokens[i + 1].raw == ":")) continue;
    // The last of names written with "/" ("V1/V2 = 11000/415 V") is given
    // no value alone: the values are the ratio's, in the names' order.
    if (i > 0 && tokens[i - 1].raw == "/") continue;
    const InputDecl* input = nullptr;
    for (const InputDecl& d : work.procedure.inputs)
      if (to_lower_case(d.symbol) == tokens[i].text) {
        input = &d;
        break;
      }
    // A symbol that is a word, after a word that is not its input's but
    // another's ("surface azimuth = 180°" beside the solar azimuth "azimuth"),
    // is that other's name: the value is that input's where one alone holds
    // both words, else left to the words around it.
    if (input && i > 0 && tokens[i - 1].kind == TokenKind::Word && !is_stop_word(tokens[i - 1].text)) {
      const std::string before = normalize_word(tokens[i - 1].text);
      const auto of = [&](const InputDecl& d) -> const InputWords& {
        return work.words.inputs[static_cast<std::size_t>(&d - work.procedure.inputs.data())];
      };
      if (!of(*input).main_words.contains(before)) {
        const std::string word = normalize_word(tokens[i].text);
        std::vector<const InputDecl*> others;
        for (const InputDecl& d : work.procedure.inputs)
          if (&d != input && of(d).main_words.contains(before) && of(d).main_words.contains(word)) others.push_back(&d);
        if (!others.empty()) input = others.size() == 1 ? others[0] : nullptr;
        if (!input) continue;
      }
    }
    // A symbol written otherwise ("V_R" of Vr) or the lexicon's ("beta" of
    // the tilt) that names one input alone.
    if (const SymbolNames named = symbol_names(work.words, tokens, i); !input && named.inputs.size() == 1)
      input = &work.procedure.inputs[named.inputs[0]];
    if (!input) input = input_with_unit_subscript(work, i);
    if (!input) {
      // Another capability's input given a value, unless words after it
      // name the value ("the Perez model: 35° tilt, ..." names a tilt).
      const TokenKind kind = tokens[i + 2].kind;
      const bool named_after = tokens[i + 1].raw == ":" && kind == TokenKind::Number &&
                               !stands_alone(tokens, i + 2 + value_extent(tokens, i + 2));
      if ((kind == TokenKind::Number || kind == TokenKind::Group) && !work.used[i + 2] && !named_after &&
          is_symbol_of_some_capability(work.index, tokens[i].text)) {
        work.used[i + 2] = true;
        leave_unplaced(work, written_text(tokens, i, i + 3 + value_extent(tokens, i + 2)));
      }
      continue;
    }
    if (work.used[i + 2]) continue;
    std::optional<InputValue> value = assigned_value(work, *input, i);
    if (!value) continue;
    propose(work, input->symbol, std::move(*value), Proposer::Assignment, i + 2, i + 3);
    work.used[i] = work.used[i + 1] = work.used[i + 2] = true;
  }
}

// ---------------------------------------------------------------------------
// 2. Numbers: their feature table for the assignment (assignment.h)

namespace {

// What the number is said to be against what the input is (quantity_relations.h).
QuantityRelation relation_to(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                             const InputWords& words) {
  // A value per a thing the input is of ("0.74 V per cell" of a cell
  // voltage) is that thing's, whatever whole the words before it name ("a
  // 48-cell stack averaging 0.74 V per cell").
  if (n.unit && !n.unit->per.empty() && words.words.contains(n.unit->per)) return {};
  QuantityRelation relation =
      quantity_relation(n.said, input, words.main_words, words.words, words.counted, work.annotation.connection);
  // A relation with an offset holds in the unit the input is given in: the
  // value must be written in a unit of that dimension or said in it in words
  // ("52°", "52 degrees"; not a bare "elevation 1600", which may be a site's
  // in metres).
  const bool spoken = !n.unit && !n.percent && n.extent > 0 && spoken_unit_fits(work.tokens, n.position, input.meaning);
  const bool in_its_unit = spoken || (has_dimension(n) && words.given_in && !is_dimensionless(words.given_in->dim) &&
                                      dimensions_equal(n.unit->unit.dim, words.given_in->dim));
  if (relation.offset != 0.0 && (!in_its_unit || kind_dimension(work.model, input.kind))) relation.factor.reset();
  return relation;
}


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
    const std::vector<std::size_t> named = symbol_names(work.words, work.tokens, n.name.front()).inputs;
    if (std::find(named.begin(), named.end(), index) != named.end()) return false;
  }
  return sun_angle_unnamed(words.main_words, own);
}

// A number that names its quantity fits no input whose words name another
// (a radius is no diameter), nor one whose meaning names more than it does
// (a "conductor radius" is no "geometric mean radius").
bool number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input, const InputWords& words) {
  const UnitFit fit = unit_fit(work.model, input, n.unit, &words.given_in);
  if (!fit.fits) return false;
  // A value per thing ("0.68 V/cell") is one thing's: never a stack's.
  if (n.unit && !n.unit->per.empty() && !words.words.contains(n.unit->per)) return false;
  const QuantityRelation relation = relation_to(work, n, input, words);
  if (relation.related && !relation.factor) return false;
  if (!relation.related && sun_angle_unnamed_of(work, n, input, words)) return false;
  // A bare whole number right after such a piece said alone numbers a thing
  // ("generator unit 2", "line 3"): the piece names no input by itself.
  if (!n.unit && !n.percent && !n.name.empty() && n.name.front() + 1 == n.position &&
      all_ascii_digits(work.tokens[n.position].raw) && work.tokens[n.name.front()].text.find('-') == std::string::npos &&
      only_in_compounds(input.meaning, n.name_end))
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
        return !words.words.contains(name) && !mean_said_of(name);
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

// Whether the meaning says the value is given in percent (the word itself;
// "percentage" alone may mean a fraction as well).
bool meaning_asks_percent(std::string_view meaning) {
  for (const AskToken& t : tokens_of_text(meaning))
    if (t.kind == TokenKind::Word)
      for (std::string_view piece : word_pieces({t}))
        if (piece == "percent") return true;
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

struct NumberTable {
  std::vector<StatedNumber> numbers;             // rows
  std::vector<const InputDecl*> inputs;          // columns
  std::vector<const InputWords*> input_words;    // per column
  std::vector<std::vector<bool>> fits;           // [row][column]
};

// For each number and input it fits, the number's words that are words of
// the input's meaning outside its remarks or of its symbol (main), those
// of the head of its meaning (head), and whether its name right before it
// ends with the noun that head ends with (noun: "load 1" names the load,
// and only in part the load power factor).
// The words as sets, each sorted without repeats: a few words per cell of
// every reading's table, compared by inclusion.
struct WordMatch {
  std::vector<std::string> main;
  std::vector<std::string> head;
  bool noun = false;
};
using WordMatches = std::vector<std::vector<WordMatch>>;

WordMatches word_matches(const NumberTable& table) {
  WordMatches matches(table.numbers.size(), std::vector<WordMatch>(table.inputs.size()));
  const auto as_set = [](std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
  };
  for (std::size_t r = 0; r < table.numbers.size(); ++r)
    for (std::size_t c = 0; c < table.inputs.size(); ++c) {
      if (!table.fits[r][c]) continue;
      WordMatch& m = matches[r][c];
      for (const ContextWord& w : table.numbers[r].scored) {
        if (table.input_words[c]->main_words.contains(w.word)) m.main.push_back(w.word);
        if (table.input_words[c]->head_words.contains(w.word)) m.head.push_back(w.word);
      }
      as_set(m.main);
      as_set(m.head);
      const std::string& noun = table.input_words[c]->head_noun;
      m.noun = !noun.empty() && table.numbers[r].name_end == noun;
    }
  return matches;
}

bool within(const std::vector<std::string>& a, const std::vector<std::string>& b) {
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
// ("the power at 7 m/s", "the voltage after 30 s"). Not "for", which may
// say whose the value is ("5 kW for the load").
constexpr std::array<std::string_view, 9> kConditionPrepositions{"at",   "to",    "with", "under", "on",
                                                                 "from", "after", "over", "during"};

// Whether a preposition of condition, "of" before an article ("the
// efficiency of a 500 kV line") or a colon stands between the word at
// `from` and the number at `to`.
bool condition_between(const std::vector<AskToken>& tokens, std::size_t from, std::size_t to) {
  for (std::size_t k = from + 1; k < to && k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind == TokenKind::Symbol && t.raw == ":") return true;
    if (t.kind != TokenKind::Word) continue;
    if (std::find(kConditionPrepositions.begin(), kConditionPrepositions.end(), t.text) != kConditionPrepositions.end())
      return true;
    if (t.text == "of" && k + 1 < to && (tokens[k + 1].text == "a" || tokens[k + 1].text == "an" || tokens[k + 1].text == "the"))
      return true;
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
  // ("reactive power (positive lagging)").
  std::erase_if(context, [&](const ContextWord& w) {
    return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
      return is_choice_input(input) && std::any_of(input.choices.begin(), input.choices.end(), [&](const std::string& c) {
               return to_lower_case(c) == w.word;
             });
    });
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
void read_synonyms_of_input_words(const ReadingWork& work, StatedNumber& n) {
  std::vector<ContextWord> more;
  for (ContextWord& w : n.nearby) {
    if (work.words.input_vocabulary.contains(w.word)) continue;
    const std::vector<std::string>& means = synonym_words(w.word);
    if (means.empty()) continue;
    bool named = false;
    for (std::size_t i = 0; i < work.procedure.inputs.size() && !named; ++i) {
      const InputWords& input = work.words.inputs[i];
      named = std::all_of(means.begin(), means.end(), [&](const std::string& m) { return input.words.contains(m); }) &&
              unit_fit(work.model, work.procedure.inputs[i], n.unit, &input.given_in).fits;
    }
    if (!named) continue;
    for (std::size_t k = 1; k < means.size(); ++k) more.push_back({means[k], w.weight, w.position});
    w.word = means.front();
  }
  n.nearby.insert(n.nearby.end(), more.begin(), more.end());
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

// Numbers followed by a phrase that ends the meaning of exactly one input,
// word for word, and of no other that the number fits: "4 m between phases
// a and b" is the distance "between phases a and b", though "a" is a stop
// word and "b" names the distance between phases b and c as well. The
// phrase opens with a word that links (between, of, at, ...), so that it
// says what the value belongs to; an input two numbers name so is left to
// the words around them. The pairs (number position, input index).
std::vector<std::pair<std::size_t, std::size_t>> closing_phrase_pairs(const ReadingWork& work) {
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
          !std::equal(phrase.rbegin(), phrase.rend(), meaning.rbegin()))
        continue;
      if (!n) {
        n = stated_number(work, p);
        n->names = quantity_names(tokens, p, n->extent);
      }
      if (!number_fits(work, *n, d, work.words.inputs[i])) continue;
      several = several || named;
      named = i;
    }
    if (named && !several) pairs.emplace_back(p, *named);
  }
  std::erase_if(pairs, [&](const auto& pair) {
    return std::count_if(pairs.begin(), pairs.end(), [&](const auto& other) { return other.second == pair.second; }) != 1;
  });
  return pairs;
}

// A word of a thing's state (the lexicon's "state_of_thing") that tells two
// inputs of one kind apart ("new" of the new base against the old), written
// before values that a noun of no input follows, is said of that thing, not
// of the values: "the new 40 MVA, 11 kV transformer" names a new machine,
// whose rating is the old base of its impedance. The values keep the word
// apart (said_of_thing), and a value placed on an input it names is doubted.
void set_aside_words_said_of_a_thing(const ReadingWork& work, NumberTable& table) {
  static const LexiconWords& states = role_words("state_of_thing");
  WordSet telling;
  for (std::size_t c = 0; c < table.inputs.size(); ++c)
    for (std::size_t o = 0; o < table.inputs.size(); ++o) {
      if (o == c || table.inputs[o]->kind != table.inputs[c]->kind) continue;
      for (const std::string& w : table.input_words[c]->words)
        if (!table.input_words[o]->words.contains(w) && states.contains(w)) telling.insert(w);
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
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    StatedNumber n = stated_number(work, p);
    const NumberWords& own = work.annotation.number_words[p];
    n.nearby = own.nearby;
    read_forms_of_input_words(work, n.nearby);
    read_synonyms_of_input_words(work, n);
    n.names = quantity_names(tokens, p, n.extent);
    n.said = own.said;
    for (const QualifierSpan& s : spans)
      if (s.position == p) n.spans.insert(n.spans.end(), s.words.begin(), s.words.end());
    n.name = own.name;
    n.name_end = own.name_end;
    n.thing = thing_in_scope(tokens, mentions, p);
    table.numbers.push_back(std::move(n));
  }
  share_listed_words(tokens, table.numbers);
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
  // The values steps before the placing placed, each written as one number.
  std::vector<StatedNumber> placed;
  for (const Proposal& proposal : work.proposals) {
    std::optional<std::size_t> number;
    std::size_t count = 0;
    for (std::size_t k = proposal.first; k < proposal.end && k < tokens.size(); ++k)
      if (tokens[k].kind == TokenKind::Number) number = k, ++count;
    if (count != 1) continue;
    StatedNumber& n = placed.emplace_back(stated_number(work, *number));
    n.name = work.annotation.number_words[*number].name;
  }
  name_where_measured(work.model, tokens, placed, table.numbers);
  mark_result_places(tokens, asked, table.numbers);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d) || proposed(work, d.symbol)) continue;
    table.inputs.push_back(&d);
    table.input_words.push_back(&work.words.inputs[i]);
  }
  set_aside_words_said_of_a_thing(work, table);
  return table;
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

std::vector<std::vector<bool>> qualified_elsewhere(const ReadingWork& work, const NumberTable& table) {
  // The asked phrase qualifies the result, not the values before it.
  const NounPhrase& asked = work.annotation.asked_phrase;
  const auto of_asked = [&](const ContextWord& w) {
    return std::find(asked.head_positions.begin(), asked.head_positions.end(), w.position) !=
               asked.head_positions.end() ||
           std::find(asked.complement_positions.begin(), asked.complement_positions.end(), w.position) !=
               asked.complement_positions.end();
  };
  std::vector<std::vector<bool>> out(table.numbers.size(), std::vector<bool>(table.inputs.size(), false));
  for (std::size_t r = 0; r < table.numbers.size(); ++r) {
    const StatedNumber& n = table.numbers[r];
    // A span the question gives the value by its place says more than the
    // words around it, which a list shares ("zero-sequence" of all three
    // reactances of "positive-, negative- and zero-sequence reactances of").
    WordSet own(n.spans.begin(), n.spans.end());
    if (own.empty())
      for (const ContextWord& w : n.scored) own.insert(w.word);
    std::vector<ContextWord> sentence = work.annotation.sentence_qualifiers[n.position];
    std::erase_if(sentence, of_asked);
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

// Whether a symbol is written as no word is: with "_" or a digit, or with a
// capital after its first letter ("IL_ref", "pdc0", "Rsh"); "azimuth" is a
// word as well as a symbol, and names the surface's azimuth as well.
bool written_as_symbol(std::string_view symbol) {
  if (symbol.size() < 2) return false;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const char ch = symbol[i];
    if (ch == '_' || (ch >= '0' && ch <= '9') || (i > 0 && ch >= 'A' && ch <= 'Z')) return true;
  }
  return false;
}

// Whether the word is another symbol engineers write for the input's, by
// the lexicon's synonyms ("uk" of a short-circuit voltage written "vk").
bool another_symbol_for(const AskToken& word, const std::string& symbol) {
  const std::vector<std::string>& means = synonym_words(normalize_word(word.text));
  return means.size() == 1 && means[0] == to_lower_case(symbol);
}

// Whether a meaning names the number as the place it is at: "wind speed at
// 10 m" of "at 10 m", the same quantity in SI.
bool meaning_says_at(std::string_view meaning, const std::vector<AskToken>& tokens, const StatedNumber& n) {
  const std::vector<AskToken>& words = tokens_of_text(meaning);
  const double value = tokens[n.position].value * n.unit->unit.factor + n.unit->unit.offset;
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (words[k].text != "at" || words[k + 1].kind != TokenKind::Number) continue;
    const std::optional<UnitRun> unit = read_unit_after(words, k + 1);
    if (unit && dimensions_equal(unit->unit.dim, n.unit->unit.dim) &&
        words[k + 1].value * unit->unit.factor + unit->unit.offset == value)
      return true;
  }
  return false;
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
  const std::vector<std::pair<std::size_t, std::size_t>> closing = closing_phrase_pairs(work);
  std::vector<bool> result_input(columns), measurement_input(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    result_input[c] = table.input_words[c]->result_at;
    const std::vector<std::string>& closing = table.input_words[c]->closing;
    measurement_input[c] = std::find(closing.begin(), closing.end(), kMeasurementWord) != closing.end();
  }
  // A word of every input a value fits tells none of them apart ("pu" of
  // four transfer limits in per unit): it scores for none.
  std::vector<std::vector<ContextWord>> telling(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::size_t> fitting;
    for (std::size_t c = 0; c < columns; ++c)
      if (table.fits[r][c] && !elsewhere[r][c]) fitting.push_back(c);
    telling[r] = table.numbers[r].scored;
    if (fitting.size() < 2) continue;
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
        n.name.empty() ? std::vector<std::size_t>{} : symbol_names(work.words, work.tokens, n.name.front()).inputs;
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
      const std::size_t input = static_cast<std::size_t>(table.inputs[c] - work.procedure.inputs.data());
      f.closing_phrase = std::find(closing.begin(), closing.end(), std::pair{n.position, input}) != closing.end();
      f.symbol_named = !n.name.empty() && ((written_as_symbol(table.inputs[c]->symbol) &&
                                            work.tokens[n.name.front()].raw == table.inputs[c]->symbol) ||
                                           another_symbol_for(work.tokens[n.name.front()], table.inputs[c]->symbol) ||
                                           named_by_symbol == std::vector<std::size_t>{input});
      if (f.symbol_named) f.fits = true;  // the symbol says more than any qualifier around it
      f.unit_alone = has_dimension(n);
      f.bare_value = table.inputs[c]->required && lone_number_fits(work, n, *table.inputs[c], *table.input_words[c]);
    }
  }
  return features;
}

}  // namespace

namespace {

// Values of other kinds listed together are said of one thing ("rated 25
// MVA, 13.8 kV"; "a 100 MVA, 13.2 kV system base"): a value the decision
// left free takes, as its qualifier, the words that tell the input its
// companion went to from the other inputs of that input's kind (the "old",
// "rating" of the old base power against the new). Whether any did.
bool take_companions_qualifiers(NumberTable& table, const AssignmentDecision& decision) {
  bool taken = false;
  for (std::size_t row : decision.free_rows) {
    StatedNumber& n = table.numbers[row];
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

// A value said of two things ("two 220 kV buses") goes to two inputs of
// one kind.
void pair_values_said_of_two(const ReadingWork& work, const NumberTable& table, const FeatureTable& features,
                             AssignmentDecision& decision) {
  std::vector<std::string> kinds;
  for (const InputDecl* input : table.inputs) kinds.push_back(input->kind + "/" + input->type);
  for (std::size_t row = 0; row < table.numbers.size(); ++row) {
    const StatedNumber& n = table.numbers[row];
    if (!said_of_two(work.tokens, n.position, n.position + 1 + n.extent)) continue;
    pair_with_two(features, kinds, row, decision);
  }
}

}  // namespace

void place_numbers(ReadingWork& work) {
  // The number of a thing the question names ("transformer 1") is no
  // value; the values after it, up to the next such thing or the end of
  // its sentence, are that thing's.
  const std::vector<ThingMention> mentions = thing_mentions(work.words, work.tokens);
  for (const ThingMention& m : mentions) work.used[m.position] = true;
  const std::vector<AskToken>& tokens = work.tokens;
  NumberTable table = number_table(work, mentions);
  if (table.numbers.empty()) return;
  FeatureTable features = number_features(work, table);
  AssignmentDecision decision = decide_assignment(features);
  if (take_companions_qualifiers(table, decision)) {
    features = number_features(work, table);
    decision = decide_assignment(features);
  }
  pair_values_said_of_two(work, table, features, decision);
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
    const QuantityRelation relation = relation_to(work, n, input, *table.input_words[column]);
    // Words that say another quantity than the input's describe the value
    // converted from it, not a result; the asked phrase's words describe the
    // result at the place the value says.
    if (!relation.related && !features[row][column].result_place &&
        words_describe_result(work, n, table.input_words[column]->words))
      work.reading.doubts.push_back(make_doubt(Reason::WordsDescribeResult, {value_text(tokens, n), input.symbol}));
    const double factor = relation.factor.value_or(1.0);
    InputValue value = number_value(work, n, input, table.input_words[column]->given_in, factor, relation.offset);
    // The words that said the other quantity are read with the value.
    if (relation.related)
      for (std::size_t k : said_positions(tokens, n.position, n.extent)) work.used[k] = true;
    // An angle said against another line ("52° above the horizon", "sun
    // elevation 52°") is told as written.
    if (relation.offset != 0.0) {
      const std::vector<std::size_t> said = said_positions(tokens, n.position, n.extent);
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
  // The place where a value was measured that its input's meaning names
  // ("wind 3 m/s at 10 m" of the "wind speed at 10 m") is read with it, and
  // so is a condition said "at" a value that one of the capability's
  // assumptions states ("a power curve measured at 1.225 kg/m³" of the
  // "curve measured at 1.225 kg/m^3"), and the asked result's place that
  // repeats the value placed where the result is ("target height 120 m.
  // Find: wind speed at 120 m").
  std::erase_if(decision.free_rows, [&](std::size_t row) {
    const StatedNumber& n = table.numbers[row];
    if (!has_dimension(n) ||
        std::find(decision.contested_rows.begin(), decision.contested_rows.end(), row) != decision.contested_rows.end())
      return false;
    const auto pair = std::find_if(decision.pairs.begin(), decision.pairs.end(),
                                   [&](const auto& p) { return n.measured_row && p.first == *n.measured_row; });
    const bool of_its_input =
        pair != decision.pairs.end() && meaning_says_at(table.inputs[pair->second]->meaning, tokens, n);
    const bool assumed = n.position > 0 && tokens[n.position - 1].text == "at" &&
                         std::any_of(work.procedure.assumptions.begin(), work.procedure.assumptions.end(),
                                     [&](const std::string& a) { return meaning_says_at(a, tokens, n); });
    if (!of_its_input && !assumed && !restates_placed_result_place(table, decision, tokens, row)) return false;
    for (std::size_t k = n.position; k <= n.position + n.extent; ++k) work.used[k] = true;
    return true;
  });
  // A number left over that names a thing ("hall 7") is set aside.
  std::erase_if(decision.free_rows,
                [&](std::size_t row) { return set_aside_label_number(work, table.numbers[row].position); });
  for (std::size_t row : decision.free_rows) {
    const StatedNumber& n = table.numbers[row];
    leave_unplaced(work, written_text(tokens, n.position, n.position + 1 + n.extent));
  }
  // A value left out because it is another quantity than an input it would
  // fit says which.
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
  // A slash between two ratings placed on the inputs of the two sides it
  // tells apart is no operator.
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

// ---------------------------------------------------------------------------
// 3. Choices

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
        if (recognise::row_flag(row, "after_number"))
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
  std::vector<AskToken> words = work.tokens;
  for (AskToken& t : words)
    if (t.kind == TokenKind::Word && t.text.find('-') != std::string::npos)
      if (const std::vector<std::string>& means = synonym_words(normalize_word(t.text)); means.size() == 1) t.text = means[0];
  std::vector<std::string> pieces = word_pieces(words);
  for (std::string& piece : pieces)
    if (const std::vector<std::string>& means = synonym_words(normalize_word(piece)); means.size() == 1) piece = means[0];
  const std::vector<std::string> told = choices_told_by_sign_words(work.tokens, pieces);
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || proposed(work, input.symbol)) continue;
    std::vector<const std::string*> matching;
    for (const std::string& choice : input.choices) {
      const std::vector<std::string> words = name_words(choice);
      if (words.empty()) continue;
      if (std::find(told.begin(), told.end(), choice) != told.end() ||
          std::search(pieces.begin(), pieces.end(), words.begin(), words.end()) != pieces.end() ||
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
