// Lists of values written in running text (list_recognisers.h): runs
// typed by their unit, one value for every unit, values named by their
// place, a change said to fall; and the stage that runs every list recogniser.
//
// Sections:
//   1. Numbers as written
//   2. Lists typed by their unit (their tables of pairs are read in
//      pair_tables.cpp)
//   3. One value for every unit
//   4. Values named by their place (cost curves are read in cost_curves.cpp)
//   5. A change said to fall
//   6. Values said thing by thing
//   7. The stage (values said step by step are read in step_lists.cpp)
#include "reader/list_recognisers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"  // to_lower_case
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

using namespace list_reading;

namespace {

// Most content words between "both" or "each" and the value it gives every
// unit: "both on 5% droop", "each with a governor droop of 5 %".
constexpr std::size_t kMaxQuantifierGap = 4;
// Fewest values of a run parted by blanks or slashes alone ("4 6 8 10 12
// m/s", "3/5/8/11 m/s"): three, since two numbers side by side are more
// often two values ("20/0.4 kV", "k 1.8 2.2") than a list.
constexpr std::size_t kLeastUnjoinedRun = 3;
// Widest power of ten between a list's unit and the unit its input takes
// ("W" for "kW"); the decimal point moves, so no rounding happens.
constexpr int kMaxUnitShift = 12;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Numbers as written

std::optional<JsonValue> number_as_written(std::string_view raw, int shift) {
  std::size_t i = 0;
  bool negative = false;
  if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) negative = raw[i++] == '-';
  std::string digits;
  long point = -1;
  for (; i < raw.size() && (is_ascii_digit(static_cast<unsigned char>(raw[i])) || raw[i] == '.'); ++i) {
    if (raw[i] != '.') {
      digits += raw[i];
    } else if (point >= 0) {
      return std::nullopt;
    } else {
      point = static_cast<long>(digits.size());
    }
  }
  if (digits.empty()) return std::nullopt;
  if (point < 0) point = static_cast<long>(digits.size());
  long exponent = 0;
  if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) exponent_negative = raw[i++] == '-';
    if (i == raw.size()) return std::nullopt;
    for (; i < raw.size() && is_ascii_digit(static_cast<unsigned char>(raw[i])); ++i)
      if ((exponent = exponent * 10 + (raw[i] - '0')) > 400) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
  }
  if (i != raw.size()) return std::nullopt;
  // The decimal point's place in digits, which may fall outside them.
  const long dot = point + exponent + shift;
  const long size = static_cast<long>(digits.size());
  std::string whole = dot <= 0 ? "" : dot >= size ? digits + std::string(static_cast<std::size_t>(dot - size), '0')
                                                  : digits.substr(0, static_cast<std::size_t>(dot));
  std::string fraction = dot >= size ? "" : dot <= 0 ? std::string(static_cast<std::size_t>(-dot), '0') + digits
                                                     : digits.substr(static_cast<std::size_t>(dot));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (whole.empty()) whole = "0";
  if (whole == "0" && fraction.empty()) return JsonValue::number_text("0");
  return JsonValue::number_text((negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction));
}

// ---------------------------------------------------------------------------
// 2. Lists typed by their unit

namespace list_reading {

// The vector inputs still open, but those that hold one value per bus. A
// list's numbers are not converted on their way in, so an input of a kind
// with a dimension whose meaning says no unit takes no typed list: which
// unit its numbers are in is not said.
std::vector<ListInput> open_vector_inputs(const ReadingWork& work) {
  std::vector<ListInput> out;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (d.type != "vector" || proposed(work, d.symbol) || first_bus_of(d) > 0) continue;
    const std::optional<ParsedUnit>& unit = work.words.inputs[i].meaning_unit;
    if (!unit && kind_dimension(work.model, d.kind)) continue;
    out.push_back(list_input(work.model, d, unit));
  }
  return out;
}

ListInput list_input(const ModelData& model, const InputDecl& d, std::optional<ParsedUnit> unit) {
  const bool has_unit = unit.has_value();
  return {&d, std::move(unit), has_unit ? meaning_unit_text(d.meaning) : "", &model};
}

// The unit written after a value: a unit, a percent mark, or a unit of time
// said in a word.
std::optional<ValueUnit> value_unit_after(const std::vector<AskToken>& tokens, std::size_t p) {
  if (percent_after(tokens, p)) return ValueUnit{"%", std::nullopt, 1};
  if (const std::optional<UnitRun> run = read_unit_after(tokens, p)) return ValueUnit{run->text, run->unit, run->tokens};
  // A unit of time said in a word ("50 hours", "25 minutes").
  if (p + 1 < tokens.size() && tokens[p + 1].kind == TokenKind::Word)
    if (const auto word = list_words().time_units.find(tokens[p + 1].text); word != list_words().time_units.end())
      if (TextResult<ParsedUnit> unit = parse_unit(word->second); unit.ok()) return ValueUnit{word->second, unit.value(), 1};
  return std::nullopt;
}

// The places the decimal point moves to take a value in the unit into the
// input's unit: -2 for a percent of a pure number, a power of ten between
// units of one dimension; none when the value does not fit the input.
std::optional<int> shift_into(const ValueUnit& u, const ListInput& input) {
  if (!u.unit) return input.unit ? std::nullopt : std::optional<int>(-2);
  if (!input.unit || u.unit->offset != 0.0 || input.unit->offset != 0.0 || !dimensions_equal(u.unit->dim, input.unit->dim))
    return std::nullopt;
  if (input.model && units_of_other_kinds(*input.model, u.text, input.unit_text)) return std::nullopt;
  const double ratio = u.unit->factor / input.unit->factor;
  const long places = std::lround(std::log10(ratio));
  if (std::labs(places) > kMaxUnitShift || std::fabs(ratio / std::pow(10.0, static_cast<double>(places)) - 1.0) > 1e-12)
    return std::nullopt;
  return static_cast<int>(places);
}

bool is_exponent(const std::vector<AskToken>& tokens, std::size_t p) { return p > 0 && tokens[p - 1].raw == "^"; }

// The length of a list already proposed for a vector input, or 0.
std::size_t placed_length(const ReadingWork& work, const InputDecl& input) {
  const InputValue* value = proposed_value(work, input.symbol);
  if (!value) return 0;
  const JsonValue* list = std::get_if<JsonValue>(value);
  return list && list->is_array() ? list->items().size() : 0;
}

// The one open input a value in the unit fits, or none (no input, or
// several).
std::optional<std::size_t> fitting_input(const ValueUnit& u, const std::vector<ListInput>& inputs, bool& several) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (shift_into(u, inputs[i])) {
      if (found) several = true;
      found = i;
    }
  return several ? std::nullopt : found;
}

void add_value(TypedList& list, std::string_view raw, const ValueUnit& unit, const ListInput& input) {
  std::optional<JsonValue> v = number_as_written(raw, *shift_into(unit, input));
  if (v) list.values.push_back(std::move(*v));
  else list.readable = false;
}

}  // namespace list_reading

namespace {

// How the numbers of a run are parted: by joiners (",", "and"), by blanks
// alone ("4 6 8 m/s") or by slashes ("3/5/8 m/s"); one way for the run.
enum class RunGap { Joiner, Blank, Slash };

// Whether the number at k is written with a leading comma (",6" after a
// blank: a point typed as a comma, no number): no run takes it, nor the
// comma as its joiner. A comma glued on both sides ("4,7,10") or after the
// number before ("15, 10") joins.
bool after_leading_comma(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  return k > 0 && k < tokens.size() && !tokens[k].after_space && tokens[k - 1].raw == "," &&
         tokens[k - 1].after_space;
}

// The position of the number after the one at last that the gap parts it
// from, the value at last written bare; none where another gap follows.
std::optional<std::size_t> unjoined_next(const ReadingWork& work, std::size_t last, RunGap gap) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t s = last + 1;
  if (gap == RunGap::Slash) {
    if (!raw_is(tokens, s, "/")) return std::nullopt;
    ++s;
  } else if (s < tokens.size() && !tokens[s].after_space) {
    return std::nullopt;
  }
  if (s >= tokens.size() || tokens[s].kind != TokenKind::Number || work.used[s] || after_leading_comma(work, s))
    return std::nullopt;
  return s;
}

// The numbers from p parted one way: by joiners, the one after "and" the
// last, or by blanks or slashes, each value but the last written bare.
std::pair<std::vector<std::size_t>, RunGap> joined_numbers(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> chain{p};
  std::optional<RunGap> gap;
  while (chain.size() < kMaxListElements) {
    const std::size_t last = chain.back();
    const std::optional<ValueUnit> unit = value_unit_after(tokens, last);
    if (!unit && gap != RunGap::Joiner) {
      std::optional<std::size_t> s;
      for (const RunGap g : {RunGap::Blank, RunGap::Slash})
        if (!s && (!gap || gap == g) && (s = unjoined_next(work, last, g))) gap = g;
      if (s) {
        chain.push_back(*s);
        continue;
      }
      if (gap) break;
    }
    const std::size_t after = last + 1 + (unit ? unit->tokens : 0);
    // Values each with its unit parted by slashes ("4%/5%/5%", "6 m / 6 m /
    // 12 m"): the slash glued to both sides or to neither.
    if (unit && gap.value_or(RunGap::Slash) == RunGap::Slash && raw_is(tokens, after, "/") && after + 1 < tokens.size() &&
        tokens[after + 1].kind == TokenKind::Number && !work.used[after + 1] &&
        tokens[after].after_space == tokens[after + 1].after_space) {
      gap = RunGap::Slash;
      chain.push_back(after + 1);
      continue;
    }
    if (gap == RunGap::Slash) break;
    // Values each with the same unit parted by blanks alone ("droop 4% 5%
    // 5%", "200MW 300MW 500MW").
    if (unit && gap.value_or(RunGap::Blank) == RunGap::Blank && after < tokens.size() &&
        tokens[after].kind == TokenKind::Number && tokens[after].after_space && !work.used[after] &&
        !is_exponent(tokens, after))
      if (const std::optional<ValueUnit> next = value_unit_after(tokens, after); next && next->text == unit->text) {
        gap = RunGap::Blank;
        chain.push_back(after);
        continue;
      }
    if (gap == RunGap::Blank) break;
    const std::optional<std::size_t> s = after_joiner(tokens, after);
    if (gap.value_or(RunGap::Joiner) != RunGap::Joiner || !s || *s >= tokens.size() ||
        tokens[*s].kind != TokenKind::Number || work.used[*s] || after_leading_comma(work, *s))
      break;
    gap = RunGap::Joiner;
    chain.push_back(*s);
    if (is_word(tokens, *s - 1, "and") || raw_is(tokens, *s - 1, "&")) break;
  }
  return {chain, gap.value_or(RunGap::Joiner)};
}

// A run of numbers with one unit: written after each ("40 A, 60 A and -20
// A") or after the last alone ("3, 5, 8 and 12 m/s", "4 6 8 10 12 m/s"), at
// least kLeastTypedRun of them (kLeastUnjoinedRun without joiners); the
// positions and the unit.
std::optional<std::pair<std::vector<std::size_t>, ValueUnit>> typed_run(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[p].kind != TokenKind::Number || work.used[p] || is_exponent(tokens, p) || after_leading_comma(work, p))
    return std::nullopt;
  auto [chain, gap] = joined_numbers(work, p);
  std::vector<std::optional<ValueUnit>> units;
  for (std::size_t k : chain) units.push_back(value_unit_after(tokens, k));
  std::size_t f = 0;
  while (f < chain.size() && !units[f]) ++f;
  if (f == chain.size()) return std::nullopt;
  std::size_t last = f;
  if (f == 0)
    while (last + 1 < chain.size() && units[last + 1] && units[last + 1]->text == units[0]->text) ++last;
  chain.resize(last + 1);
  if (chain.size() < (gap == RunGap::Joiner ? kLeastTypedRun : kLeastUnjoinedRun)) return std::nullopt;
  return std::pair{chain, *units[last]};
}

// The span [first, end) of a list's tokens.
std::pair<std::size_t, std::size_t> list_extent(const TypedList& list) {
  std::size_t first = SIZE_MAX, end = 0;
  for (const auto& [from, to] : list.spans) {
    first = std::min(first, from);
    end = std::max(end, to);
  }
  return {first, end};
}

// Whether a list of numbers without a unit of its own starts at p, right
// after a list's unit: a bracketed list, or two numbers or more that no unit
// closes. Such a unit could close the list before it or open the one after
// ("3, 6, 9, 12 kW 10, 300, 1200, 2000"), so which list it is of is unsaid.
bool bare_list_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p >= tokens.size() || work.used[p]) return false;
  if (tokens[p].kind == TokenKind::Group) {
    const std::optional<JsonValue> list = read_number_list(tokens[p].raw);
    return list && list->items().size() >= kLeastTypedRun && !value_unit_after(tokens, p);
  }
  if (tokens[p].kind != TokenKind::Number || is_exponent(tokens, p) || after_leading_comma(work, p)) return false;
  return joined_numbers(work, p).first.size() >= kLeastTypedRun && !typed_run(work, p);
}

// Whether the word written right before a list at p is the symbol of
// another list input than the one its unit fits ("speeds 0, 300, 1200 kW"
// of speeds in m/s and powers in kW): the name and the unit disagree. Only
// the symbol as written counts: words of the inputs' meanings are shared
// ("power curve" before a run of speeds).
bool named_as_another(const ReadingWork& work, std::size_t p, const std::vector<ListInput>& inputs, std::size_t fit) {
  const std::vector<std::size_t> name = name_before(work.tokens, p);
  if (name.empty()) return false;
  const std::string word = to_lower_case(work.tokens[name.front()].text);
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (i != fit && to_lower_case(inputs[i].decl->symbol) == word) return true;
  return false;
}

// Runs and bracketed lists with their unit after them.
void read_typed_runs(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (work.used[p]) continue;
    std::vector<std::pair<std::string, std::size_t>> raws;  // each value's text and position
    std::optional<ValueUnit> unit;
    std::size_t end = p;
    if (tokens[p].kind == TokenKind::Group) {
      const std::optional<JsonValue> list = read_number_list(tokens[p].raw);
      unit = value_unit_after(tokens, p);
      if (!list || !unit || list->items().empty()) continue;
      for (const JsonValue& v : list->items())
        if (v.is_number()) raws.emplace_back(v.number_text(), p);
      if (raws.size() != list->items().size()) continue;
      end = p + 1 + unit->tokens;
    } else if (auto run = typed_run(work, p)) {
      unit = run->second;
      for (std::size_t k : run->first) raws.emplace_back(tokens[k].raw, k);
      end = run->first.back() + 1 + unit->tokens;
    } else {
      continue;
    }
    bool several = false;
    const std::optional<std::size_t> input = fitting_input(*unit, inputs, several);
    if (bare_list_at(work, end) || (input && named_as_another(work, p, inputs, *input))) {
      work.reading.doubts.push_back(make_doubt(Reason::ListsUnclear));
      take(work, p, end);
    } else if (several) {
      work.reading.doubts.push_back(make_doubt(Reason::ListsUnclear));
      take(work, p, end);
    } else if (input) {
      TypedList list;
      list.input = *input;
      for (const auto& [raw, k] : raws) {
        add_value(list, raw, *unit, inputs[*input]);
        list.spans.emplace_back(k, k + 1);
      }
      list.spans.emplace_back(p, end);
      lists.push_back(std::move(list));
    }
    p = end - 1;
  }
}

// Two runs a link joins ("3, 6, 9 m/s -> 0, 350, 1300 kW", "3/5/8 m/s
// giving 0/120/750 kW") are the two lists of one table, read value by
// value: the link is theirs, and lists of two lengths are refused.
void link_runs(const std::vector<AskToken>& tokens, std::vector<TypedList>& lists) {
  for (std::size_t i = 0; i + 1 < lists.size(); ++i) {
    TypedList& a = lists[i];
    TypedList& b = lists[i + 1];
    const std::size_t a_end = list_extent(a).second, b_first = list_extent(b).first;
    if (a.input == b.input || a_end >= b_first || !is_run_link(tokens, a_end, b_first)) continue;
    a.spans.emplace_back(a_end, b_first);
    if (a.values.items().size() != b.values.items().size()) a.unpaired = b.unpaired = true;
  }
}

// Places each list on its input; an input that two lists go to, or a list
// with a value that does not read, is refused.
void place_typed_lists(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists) {
  std::vector<std::size_t> lists_of(inputs.size(), 0);
  for (const TypedList& list : lists) ++lists_of[list.input];
  for (TypedList& list : lists) {
    for (const auto& [first, end] : list.spans) take(work, first, end);
    const std::string& symbol = inputs[list.input].decl->symbol;
    if (lists_of[list.input] > 1) {
      if (lists_of[list.input] != kMaxListElements + 1)
        work.reading.doubts.push_back(make_doubt(Reason::ListPairingUnclear, {symbol}));
      lists_of[list.input] = kMaxListElements + 1;  // said once
    } else if (!list.readable) {
      work.reading.doubts.push_back(make_doubt(Reason::ListNotNumbers));
    } else if (list.unpaired) {
      work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {symbol}));
    } else {
      const auto [first, end] = list_extent(list);
      propose(work, symbol, std::move(list.values), Proposer::WrittenList, first < end ? first : 0, end);
    }
  }
}

}  // namespace

void read_typed_lists(ReadingWork& work) {
  const std::vector<ListInput> inputs = open_vector_inputs(work);
  if (inputs.empty()) return;
  std::vector<TypedList> lists;
  read_pairs_of_one_unit(work, inputs, lists);
  read_typed_runs(work, inputs, lists);
  link_runs(work.tokens, lists);
  // The runs' values are taken before pairs are looked for.
  for (const TypedList& list : lists)
    for (const auto& [first, end] : list.spans) take(work, first, end);
  read_value_pairs(work, inputs, lists);
  place_typed_lists(work, inputs, lists);
}

// ---------------------------------------------------------------------------
// 3. One value for every unit

namespace {

// n copies of the value written at p, moved into the input's unit.
std::optional<JsonValue> copies(const std::string& raw, const ValueUnit& unit, const ListInput& input, std::size_t n) {
  const std::optional<JsonValue> v = number_as_written(raw, *shift_into(unit, input));
  if (!v) return std::nullopt;
  JsonValue list = JsonValue::array();
  for (std::size_t i = 0; i < n; ++i) list.push_back(*v);
  return list;
}

// The count said of identical units ("Two 500 MW units", "3 x 200 MW
// generators") at p: the count, the value's position and the end.
struct CountedValue {
  std::size_t count = 0, value = 0, end = 0;
  ValueUnit unit;
};

std::optional<CountedValue> counted_value(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  std::size_t count = 0;
  if (tokens[p].kind == TokenKind::Word) {
    const auto it = words.counts.find(tokens[p].text);
    if (it == words.counts.end()) return std::nullopt;
    count = it->second;
  } else if (written_in_digits(tokens[p]) && !work.used[p] && tokens[p].raw.size() < 4) {
    count = static_cast<std::size_t>(std::stoul(tokens[p].raw));
  } else {
    return std::nullopt;
  }
  std::size_t v = p + 1;
  if (is_word(tokens, v, "x") || raw_is(tokens, v, "*")) ++v;
  if (v >= tokens.size() || tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
  const std::optional<ValueUnit> unit = value_unit_after(tokens, v);
  if (!unit || count < 2) return std::nullopt;
  const std::size_t after = v + 1 + unit->tokens;
  // The units named right after the value, an adjective allowed ("two 500
  // MW steam units").
  for (std::size_t k = after; k < tokens.size() && k <= after + 1; ++k)
    if (is_word_of(words.unit_noun, tokens, k)) return CountedValue{count, v, k + 1, *unit};
  return std::nullopt;
}

// The value that "both", "each" or "all" gives every unit ("both on 5%
// droop"): its position and unit, or none.
std::optional<std::pair<std::size_t, ValueUnit>> quantified_value(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (!is_word_of(list_words().every, tokens, p)) return std::nullopt;
  // Stop words are not counted: "each with a governor droop of 5 %".
  for (std::size_t k = p + 1, words = 0; k < tokens.size() && words <= kMaxQuantifierGap; ++k) {
    if (tokens[k].kind == TokenKind::Word && !is_stop_word(tokens[k].text)) ++words;
    if (tokens[k].kind == TokenKind::Number) {
      if (work.used[k]) return std::nullopt;
      const std::optional<ValueUnit> unit = value_unit_after(tokens, k);
      if (!unit) return std::nullopt;
      return std::pair{k, *unit};
    }
    if (tokens[k].kind != TokenKind::Word || is_joiner(tokens[k])) return std::nullopt;
  }
  return std::nullopt;
}

// The value that "each" or "all" after it gives every unit ("5% droop
// each", "droop 4% all"), a word of its name allowed between them: its
// position and unit, and the end of the words; none where a word other
// than a noun of units follows the quantifier ("5% droop, all units
// rated 200 MW" says nothing of each unit's droop).
std::optional<std::pair<std::size_t, ValueUnit>> value_said_of_every(const ReadingWork& work, std::size_t p,
                                                                     std::size_t& end) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[p].kind != TokenKind::Number || work.used[p] || is_exponent(tokens, p)) return std::nullopt;
  const std::optional<ValueUnit> unit = value_unit_after(tokens, p);
  if (!unit) return std::nullopt;
  std::size_t k = p + 1 + unit->tokens;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && !is_joiner(tokens[k]) &&
      !is_word_of(list_words().every, tokens, k))
    ++k;
  if (!is_word_of(list_words().every, tokens, k) || is_word(tokens, k, "both")) return std::nullopt;
  end = k + 1;
  if (end < tokens.size() && is_word_of(list_words().unit_noun, tokens, end)) ++end;
  if (end < tokens.size() && tokens[end].kind != TokenKind::Symbol) return std::nullopt;
  return std::pair{p, *unit};
}

}  // namespace

void read_every_unit_values(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::vector<ListInput> inputs = open_vector_inputs(work);
    if (inputs.empty()) return;
    if (const std::optional<CountedValue> counted = counted_value(work, p)) {
      bool several = false;
      const std::optional<std::size_t> input = fitting_input(counted->unit, inputs, several);
      if (!input) continue;
      std::optional<JsonValue> list = copies(tokens[counted->value].raw, counted->unit, inputs[*input], counted->count);
      if (!list) continue;
      take(work, p, counted->end);
      propose(work, inputs[*input].decl->symbol, std::move(*list), Proposer::WrittenList, p, counted->end);
      // Units alike in one value are alike in the other value said of them
      // in the same sentence ("with 5% droop"), when it is the only one.
      const auto [first, end] = sentence_of(tokens, p);
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i == *input) continue;
        std::vector<std::size_t> fitting;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
          if (tokens[k].kind != TokenKind::Number || work.used[k] || is_exponent(tokens, k)) continue;
          const std::optional<ValueUnit> unit = value_unit_after(tokens, k);
          bool ambiguous = false;
          if (unit && fitting_input(*unit, inputs, ambiguous) == i) fitting.push_back(k);
        }
        if (fitting.size() != 1 || fitting[0] < first || fitting[0] >= end) continue;
        const ValueUnit unit = *value_unit_after(tokens, fitting[0]);
        if (std::optional<JsonValue> other = copies(tokens[fitting[0]].raw, unit, inputs[i], counted->count)) {
          take(work, fitting[0], fitting[0] + 1 + unit.tokens);
          propose(work, inputs[i].decl->symbol, std::move(*other), Proposer::WrittenList, fitting[0],
                  fitting[0] + 1 + unit.tokens);
        }
      }
      p = counted->end - 1;
    } else {
      // "both on 5% droop" before the value, or "5% droop each" after it.
      std::size_t end = 0;
      std::optional<std::pair<std::size_t, ValueUnit>> quantified = quantified_value(work, p);
      if (quantified) end = quantified->first + 1 + quantified->second.tokens;
      else quantified = value_said_of_every(work, p, end);
      if (!quantified) continue;
      bool several = false;
      const std::optional<std::size_t> input = fitting_input(quantified->second, inputs, several);
      if (!input) continue;
      // As many as the list already read beside it.
      std::size_t n = 0;
      for (const InputDecl& d : work.procedure.inputs)
        if (d.type == "vector" && first_bus_of(d) == 0) n = std::max(n, placed_length(work, d));
      const auto count = list_words().counts.find(tokens[p].text);
      take(work, p, end);
      if (n == 0 || (count != list_words().counts.end() && count->second != n)) {
        work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {inputs[*input].decl->symbol}));
        continue;
      }
      if (std::optional<JsonValue> list = copies(tokens[quantified->first].raw, quantified->second, inputs[*input], n))
        propose(work, inputs[*input].decl->symbol, std::move(*list), Proposer::WrittenList, p, end);
    }
  }
}

// ---------------------------------------------------------------------------
// 4. Values named by their input's symbol and their place; units named by
// their place

void take_unit_places(ReadingWork& work) {
  std::size_t units = 0;
  for (const InputDecl& d : work.procedure.inputs)
    if ((d.type == "vector" || d.type == "matrix") && first_bus_of(d) == 0) units = std::max(units, placed_length(work, d));
  if (units < 2) return;
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
    if (is_word_of(list_words().unit_noun, tokens, k) && !work.used[k + 1] && written_in_digits(tokens[k + 1]) &&
        tokens[k + 1].value >= 1 && tokens[k + 1].value <= static_cast<double>(units) &&
        (!value_unit_after(tokens, k + 1) || (k + 2 < tokens.size() && work.used[k + 2])))
      take(work, k + 1, k + 2);
}

void read_indexed_values(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (const ListInput& input : open_vector_inputs(work)) {
    const std::string key = symbol_key(input.decl->symbol);
    std::vector<JsonValue> values;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    bool unclear = false;
    for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
      if (tokens[k].kind != TokenKind::Word || work.used[k]) continue;
      const std::string written = symbol_key(tokens[k].raw);
      if (written.size() <= key.size() || !written.starts_with(key)) continue;
      const std::string place = written.substr(key.size());
      if (place.size() > 2 || !std::all_of(place.begin(), place.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); }))
        continue;
      // A symbol of another input of the capability ("R1" beside "R").
      if (std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                      [&](const InputDecl& d) { return symbol_key(d.symbol) == written; }))
        continue;
      if (!(raw_is(tokens, k + 1, "=") || raw_is(tokens, k + 1, ":")) || tokens[k + 2].kind != TokenKind::Number ||
          work.used[k + 2])
        continue;
      // The places in order from the first: "R1", "R2", ...
      std::size_t end = k + 3;
      int shift = 0;
      if (const std::size_t mark = list_reading::per_unit_mark(tokens, k + 2); mark > 0 && !input.unit) {
        end += mark;
      } else if (const std::optional<ValueUnit> unit = value_unit_after(tokens, k + 2)) {
        const std::optional<int> into = shift_into(*unit, input);
        unclear = unclear || !into;
        shift = into.value_or(0);
        end += unit->tokens;
      } else {
        unclear = unclear || input.unit.has_value();
      }
      const std::optional<JsonValue> value = number_as_written(tokens[k + 2].raw, shift);
      unclear = unclear || !value || std::stoul(place) != values.size() + 1;
      values.push_back(value.value_or(JsonValue()));
      spans.emplace_back(k, end);
      k = end - 1;
    }
    if (values.empty()) continue;
    for (const auto& [first, end] : spans) take(work, first, end);
    // One value alone is no list, places out of order or a value in
    // another unit are not clear.
    if (unclear || values.size() < list_reading::kLeastTypedRun) {
      work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {input.decl->symbol}));
      return;
    }
    JsonValue list = JsonValue::array();
    for (JsonValue& v : values) list.push_back(std::move(v));
    propose(work, input.decl->symbol, std::move(list), Proposer::WrittenList);
  }
}

// ---------------------------------------------------------------------------
// 5. A change said to fall

namespace {

// The noun of a number input whose meaning gives the sign of a fall ("load
// increase in MW (negative for a load decrease)" gives "load"); "" for
// another input.
std::string falling_noun(const InputDecl& input) {
  static constexpr std::string_view kSaid = "negative for a ";
  const std::size_t at = input.meaning.find(kSaid);
  if (at == std::string::npos) return "";
  const std::size_t from = at + kSaid.size();
  const std::size_t blank = input.meaning.find(' ', from);
  if (blank == std::string::npos || input.meaning.compare(blank + 1, 8, "decrease") != 0) return "";
  return input.meaning.substr(from, blank - from);
}

// Whether one of the fall words at `falls` is said right beside the value
// whose number is at p: right before it ("lose 40 MW", "lose a 40 MW"), or
// right after its unit ("40 MW drop", "40 MW is shed").
bool fall_beside_value(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& falls, std::size_t p) {
  constexpr std::size_t kMostWordsBetween = 2;  // an article or a linking verb: "a", "is", "was"
  const std::optional<ValueUnit> unit = value_unit_after(tokens, p);
  const std::size_t after = p + 1 + (unit ? unit->tokens : 0);
  return std::any_of(falls.begin(), falls.end(), [&](std::size_t k) {
    if (k < p) return p - k <= kMostWordsBetween;
    return k >= after && k - after < kMostWordsBetween;
  });
}

}  // namespace

void read_falling_changes(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  for (const InputDecl& d : work.procedure.inputs) {
    const std::string noun = falling_noun(d);
    if (noun.empty() || !is_number_input(d) || proposed(work, d.symbol)) continue;
    const ListInput input = list_input(work.model, d, meaning_unit(d.meaning));
    for (std::size_t first = 0; first < tokens.size();) {
      const std::size_t end = sentence_of(tokens, first).second;
      bool falls = false, rises = false, of_units = false, of_noun = false, unit_unclear = false;
      std::vector<std::size_t> fitting, fall_words;
      for (std::size_t k = first; k < end; ++k) {
        if (is_word_of(words.fall, tokens, k)) {
          falls = true;
          fall_words.push_back(k);
          // "a 150 MW unit trips": what falls is a unit, not the noun.
          for (std::size_t m = k > kMaxNamingWords ? k - kMaxNamingWords : 0; m < k; ++m)
            of_units = of_units || is_word_of(words.unit_noun, tokens, m);
        }
        rises = rises || is_word_of(words.rise, tokens, k);
        of_noun = of_noun || (tokens[k].kind == TokenKind::Word && normalize_word(tokens[k].text) == noun);
        if (tokens[k].kind == TokenKind::Number && !work.used[k])
          if (const std::optional<ValueUnit> unit = value_unit_after(tokens, k); unit && shift_into(*unit, input))
            fitting.push_back(k);
        if (const Span* span = work.annotation.span_at(k); span && span->kind == SpanKind::UnitUnclear)
          unit_unclear = true;
      }
      // Of several values, one said right before a noun of a unit ("how
      // much does the 350 MW unit give") rates that unit: it is no change.
      if (fitting.size() > 1)
        std::erase_if(fitting, [&](std::size_t k) {
          return is_word_of(words.unit_noun, tokens, k + 1 + value_unit_after(tokens, k)->tokens);
        });
      // A fall of a value whose unit is typed out of case ("90 mw of load
      // trips off") is read by its scale later, where the fall is not seen:
      // the sign is left unread rather than dropped.
      if (falls && of_noun && fitting.empty() && unit_unclear) {
        work.reading.doubts.push_back(make_doubt(Reason::ChangeSignUnclear, {d.symbol}));
        return;
      }
      // A fall said right beside the value with neither the noun nor a
      // unit named as what falls ("we lose 40 MW", "40 MW is shed", "a 40
      // MW drop"): a fall of load and one of generation have opposite
      // signs, so the sign is left unread rather than taken as written.
      if (falls && !of_noun && !of_units && !rises && fitting.size() == 1 &&
          fall_beside_value(tokens, fall_words, fitting[0])) {
        work.reading.doubts.push_back(make_doubt(Reason::ChangeSignUnclear, {d.symbol}));
        return;
      }
      if (falls && of_noun && !fitting.empty()) {
        const std::size_t k = fitting[0];
        const ValueUnit unit = *value_unit_after(tokens, k);
        const std::optional<JsonValue> value = number_as_written(tokens[k].raw, *shift_into(unit, input));
        take(work, k, k + 1 + unit.tokens);
        // The fall of the noun itself, its one value written without a
        // sign: the value is negative. A fall said beside a rise, of a
        // unit ("a 150 MW unit trips") or of a signed value is not clear.
        if (rises || of_units || fitting.size() != 1 || !value || tokens[k].raw.starts_with('-') ||
            tokens[k].raw.starts_with('+')) {
          work.reading.doubts.push_back(make_doubt(Reason::ChangeSignUnclear, {d.symbol}));
          return;
        }
        propose(work, d.symbol, *negated(*value).as_f64(), Proposer::WrittenList, k, k + 1 + unit.tokens);
        return;
      }
      first = end + 1;
    }
  }
}

// ---------------------------------------------------------------------------
// 6. Values said thing by thing

namespace {

// Fewest things whose values a run said thing by thing holds: one thing's
// values are no list.
constexpr std::size_t kLeastThings = 2;
// Most letters of a thing's label before its number ("G1", "T2", "Gen3").
constexpr std::size_t kMaxLabelLetters = 3;

// One value of a vector input said of a thing: the input it goes to, its
// value moved into the input's unit and its tokens.
struct ThingValue {
  std::size_t input = 0;
  std::optional<JsonValue> value;
  std::size_t first = 0, end = 0;
};

// The value at k of one of the inputs: named by the input's own symbol
// ("R = 0.04 pu", "R: 4 %") or typed by a unit that only that input takes
// ("250 MW"); none for another number.
std::optional<ThingValue> thing_value(const ReadingWork& work, const std::vector<ListInput>& inputs, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Number || work.used[k] || is_exponent(tokens, k)) return std::nullopt;
  const std::optional<ValueUnit> unit = value_unit_after(tokens, k);
  std::optional<std::size_t> named;
  std::size_t first = k;
  if (k >= 2 && (raw_is(tokens, k - 1, "=") || raw_is(tokens, k - 1, ":")) && tokens[k - 2].kind == TokenKind::Word)
    for (std::size_t i = 0; i < inputs.size(); ++i)
      if (symbol_key(tokens[k - 2].raw) == symbol_key(inputs[i].decl->symbol)) {
        named = i;
        first = k - 2;
      }
  ThingValue out;
  out.first = first;
  if (named) {
    out.input = *named;
    std::size_t end = k + 1;
    int shift = 0;
    if (const std::size_t mark = per_unit_mark(tokens, k); mark > 0 && !inputs[*named].unit) {
      end += mark;
    } else if (unit) {
      const std::optional<int> into = shift_into(*unit, inputs[*named]);
      if (!into) return ThingValue{*named, std::nullopt, first, k + 1 + unit->tokens};  // in a unit it does not take
      shift = *into;
      end += unit->tokens;
    }
    out.value = number_as_written(tokens[k].raw, shift);
    out.end = end;
    return out;
  }
  bool several = false;
  if (!unit) return std::nullopt;
  // One quantity written in two units ("8 h 30 min") is no value alone.
  const std::size_t next = k + 1 + unit->tokens;
  if (next < tokens.size() && tokens[next].kind == TokenKind::Number)
    if (const std::optional<ValueUnit> more = value_unit_after(tokens, next);
        more && more->unit && unit->unit && dimensions_equal(more->unit->dim, unit->unit->dim))
      return std::nullopt;
  const std::optional<std::size_t> fits = fitting_input(*unit, inputs, several);
  if (!fits || several || !inputs[*fits].unit) return std::nullopt;
  out.input = *fits;
  out.value = number_as_written(tokens[k].raw, *shift_into(*unit, inputs[*fits]));
  out.end = k + 1 + unit->tokens;
  return out;
}

// The number of the thing a label names at k ("G2", "unit 2", "unit B"),
// or none; `end` is past the label.
std::optional<std::size_t> label_number(const ReadingWork& work, std::size_t k, std::size_t& end) {
  const std::vector<AskToken>& tokens = work.tokens;
  const AskToken& t = tokens[k];
  if (t.kind != TokenKind::Word) return std::nullopt;
  if (is_word_of(list_words().unit_noun, tokens, k) && k + 1 < tokens.size()) {
    const AskToken& n = tokens[k + 1];
    end = k + 2;
    if (written_in_digits(n) && n.raw.size() <= 2) return static_cast<std::size_t>(std::stoul(n.raw));
    if (n.kind == TokenKind::Word && n.raw.size() == 1 && n.raw[0] >= 'A' && n.raw[0] <= 'Z')
      return static_cast<std::size_t>(n.raw[0] - 'A' + 1);
    return std::nullopt;
  }
  std::size_t letters = 0;
  while (letters < t.raw.size() && is_ascii_letter(static_cast<unsigned char>(t.raw[letters]))) ++letters;
  const std::string digits = t.raw.substr(letters);
  if (letters == 0 || letters > kMaxLabelLetters || digits.empty() || digits.size() > 2 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  // "R1" is the first value of R and "f0" an input's symbol, no thing.
  const std::string name = symbol_key(t.raw.substr(0, letters));
  const std::string whole = symbol_key(t.raw);
  if (std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
        return symbol_key(d.symbol) == name || symbol_key(d.symbol) == whole;
      }))
    return std::nullopt;
  const std::size_t number = static_cast<std::size_t>(std::stoul(digits));
  if (number == 0) return std::nullopt;
  end = k + 1;
  return number;
}

}  // namespace

void read_values_thing_by_thing(ReadingWork& work) {
  const std::vector<ListInput> inputs = open_vector_inputs(work);
  if (inputs.size() < 2) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<ThingValue> said;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (std::optional<ThingValue> v = thing_value(work, inputs, k)) {
      said.push_back(std::move(*v));
      k = said.back().end - 1;
    }
  // How strongly the tokens [from, to) part what is before them from what
  // is after: an end of a part (";", a line, a sentence) most, then "and"
  // or a thing's label, then a comma; nothing, none.
  const auto parting = [&](std::size_t from, std::size_t to) {
    int strength = 0;
    for (std::size_t m = from; m < to; ++m) {
      std::size_t end = m;
      if (raw_is(tokens, m, ";") || raw_is(tokens, m, ".") || raw_is(tokens, m, "?")) return 3;
      // A joiner that is no comma is a word ("and").
      if ((is_joiner(tokens[m]) && !raw_is(tokens, m, ",")) || label_number(work, m, end)) strength = std::max(strength, 2);
      if (raw_is(tokens, m, ",")) strength = std::max(strength, 1);
    }
    return strength;
  };
  // The first run of rounds that say one value of each of the same inputs
  // in the same order, the rounds parted from each other more strongly than
  // the values of one round are ("250 MW, R = 0.04; 750 MW, R = 0.05"), so
  // that no value of one thing is paired with another's.
  for (std::size_t s = 0; s < said.size(); ++s) {
    std::size_t width = 0;
    std::set<std::size_t> seen;
    while (s + width < said.size() && seen.insert(said[s + width].input).second) ++width;
    if (width < 2) continue;
    std::size_t rounds = 0;
    int within = 0, between = 3;
    for (;; ++rounds) {
      const std::size_t at = s + rounds * width;
      if (at + width > said.size()) break;
      bool same = true;
      for (std::size_t j = 0; j < width && same; ++j) same = said[at + j].input == said[s + j].input;
      if (!same) break;
      int inner = 0;
      for (std::size_t j = 1; j < width; ++j) inner = std::max(inner, parting(said[at + j - 1].end, said[at + j].first));
      const int outer = rounds == 0 ? 3 : parting(said[at - 1].end, said[at].first);
      if (inner >= 3 || std::max(within, inner) >= std::min(between, outer)) break;
      within = std::max(within, inner);
      between = std::min(between, outer);
    }
    if (rounds < kLeastThings) continue;
    const std::size_t stop = s + rounds * width;
    // Each thing's label, where one is written before its values: the
    // things in their order from the first, or the pairing is not clear.
    std::vector<std::size_t> labels;
    std::vector<std::pair<std::size_t, std::size_t>> label_spans;
    for (std::size_t r = 0; r < rounds; ++r) {
      const std::size_t from = r == 0 ? sentence_of(tokens, said[s].first).first : said[s + r * width - 1].end;
      for (std::size_t m = from; m < said[s + r * width].first; ++m) {
        std::size_t end = m;
        if (const std::optional<std::size_t> n = label_number(work, m, end)) {
          labels.push_back(*n);
          label_spans.emplace_back(m, end);
        }
      }
    }
    bool in_order = labels.empty() || labels.size() == rounds;
    for (std::size_t i = 0; in_order && i < labels.size(); ++i) in_order = labels[i] == i + 1;
    // A value of one of the inputs said after the run with a thing's label
    // is one more thing's, whose other values are not said.
    for (std::size_t i = stop; i < said.size() && in_order; ++i) {
      const std::size_t from = said[i - 1].end;
      for (std::size_t m = from; m < said[i].first; ++m) {
        std::size_t end = m;
        if (label_number(work, m, end)) in_order = false;
      }
    }
    for (std::size_t i = s; i < stop; ++i) take(work, said[i].first, said[i].end);
    for (const auto& [first, end] : label_spans) take(work, first, end);
    const bool readable =
        std::all_of(said.begin() + static_cast<std::ptrdiff_t>(s), said.begin() + static_cast<std::ptrdiff_t>(stop),
                    [](const ThingValue& v) { return v.value.has_value(); });
    if (!in_order || !readable) {
      work.reading.doubts.push_back(make_doubt(Reason::ListPairingUnclear, {inputs[said[s].input].decl->symbol}));
      return;
    }
    for (std::size_t j = 0; j < width; ++j) {
      JsonValue list = JsonValue::array();
      for (std::size_t r = 0; r < rounds; ++r) list.push_back(*said[s + r * width + j].value);
      propose(work, inputs[said[s + j].input].decl->symbol, std::move(list), Proposer::WrittenList);
    }
    // A label of one of these things said again ("the change in output of
    // G2") names that thing, whose values are in its place in every list.
    if (!labels.empty())
      for (std::size_t m = 0; m < tokens.size(); ++m) {
        std::size_t end = m;
        const std::optional<std::size_t> n = work.used[m] ? std::nullopt : label_number(work, m, end);
        if (n && *n >= 1 && *n <= rounds) take(work, m, end);
      }
    return;
  }
}

// ---------------------------------------------------------------------------
// 7. The stage

void read_written_lists(ReadingWork& work) {
  if (std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), is_list_input)) {
    read_branch_runs(work);
    read_bus_values(work);
    read_bus_labels(work);
    read_network_rows(work);
    read_cost_curves(work);
    read_indexed_values(work);
    read_steps(work);
    read_typed_lists(work);
    read_every_unit_values(work);
    read_values_thing_by_thing(work);
    read_falling_changes(work);
    read_step_lengths(work);
    take_unit_places(work);
  }
  read_named_lists(work);
}

}  // namespace qv
