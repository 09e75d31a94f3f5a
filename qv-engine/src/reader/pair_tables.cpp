// Tables of pairs of values written in running text (list_recognisers.h):
// pairs whose every value has its unit ("20 h at 5 A and 8.5 h at 10 A"),
// tables whose unit is said once for a column ("3 m/s 0, 5 m/s 100 and 25
// m/s 1500 kW", "(m/s : kW) 3:0, 6:300"), and the links said between two
// runs of one table ("->", "giving"). Each table gives two lists, one for
// each input its units fit; read_typed_lists places them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text_case.h"
#include "reader/list_recognisers.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/recogniser_words.h"

namespace qv {

using namespace list_reading;

namespace {

// Fewest value pairs that make two lists ("20 h at 5 A and 8.5 h at 10 A").
constexpr std::size_t kLeastPairs = 2;
// Most tokens of units said in brackets for a table of pairs ("(v in m/s,
// P in kW)").
constexpr std::size_t kMaxHeaderTokens = 12;
// Most tokens between two runs that a link joins ("m/s -> 0, 200 kW", "m/s
// giving 0, 150 kW").
constexpr std::size_t kMaxLinkTokens = 3;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Fewest pairs of a table parted by blanks alone ("4/0 7/350 10/1100"), as
// of a run of values parted so: two glued pairs may be a ratio and a range.
constexpr std::size_t kLeastBlankPairs = 3;

// The values a question states in one sentence, in order, each with the
// unit written after it.
struct StatedValue {
  std::size_t position = 0, end = 0;
  std::optional<ValueUnit> unit;
};

std::vector<std::vector<StatedValue>> value_groups(const ReadingWork& work, std::size_t first, std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::vector<StatedValue>> groups(1);
  std::size_t last_end = first;
  for (std::size_t k = first; k < end; ++k) {
    if (tokens[k].kind != TokenKind::Number || work.used[k] || is_exponent(tokens, k)) continue;
    const bool joined = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(last_end),
                                    tokens.begin() + static_cast<std::ptrdiff_t>(k), is_joiner);
    if (joined && !groups.back().empty()) groups.emplace_back();
    StatedValue v{k, k + 1, value_unit_after(tokens, k)};
    if (v.unit) v.end += v.unit->tokens;
    groups.back().push_back(v);
    last_end = v.end;
    k = v.end - 1;
  }
  return groups;
}

// The inputs two values go to, in order, when they fit two different inputs.
std::optional<std::pair<std::size_t, std::size_t>> pair_inputs(const StatedValue& a, const StatedValue& b,
                                                               const std::vector<ListInput>& inputs) {
  if (!a.unit || !b.unit) return std::nullopt;
  bool several = false;
  const std::optional<std::size_t> ia = fitting_input(*a.unit, inputs, several);
  const std::optional<std::size_t> ib = fitting_input(*b.unit, inputs, several);
  if (several || !ia || !ib || *ia == *ib) return std::nullopt;
  return std::pair{*ia, *ib};
}

}  // namespace

namespace list_reading {

// Pairs of values of two lists written value by value ("20 h at 5 A and
// 8.5 h at 10 A", "3 m/s 0 kW, 5 m/s 120 kW"): the values of a pair are not
// parted by a joiner, the pairs are, and every pair is written in one order.
// A first group of more values gives its last two, a last group its first
// two ("at 50 A ... tested at 10 A for 10 h and at 25 A for 3.6 h").
void read_value_pairs(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t first = 0; first < tokens.size();) {
    const std::size_t end = sentence_of(tokens, first).second;
    const std::vector<std::vector<StatedValue>> groups = value_groups(work, first, end);
    for (std::size_t g = 0; g < groups.size();) {
      const std::vector<StatedValue>& head = groups[g];
      std::optional<std::pair<std::size_t, std::size_t>> order;
      if (head.size() >= 2) order = pair_inputs(head[head.size() - 2], head.back(), inputs);
      if (!order) {
        ++g;
        continue;
      }
      std::vector<std::pair<const StatedValue*, const StatedValue*>> pairs{{&head[head.size() - 2], &head.back()}};
      std::size_t next = g + 1;
      for (; next < groups.size() && groups[next].size() >= 2; ++next) {
        const std::vector<StatedValue>& group = groups[next];
        if (pair_inputs(group[0], group[1], inputs) != order) break;
        pairs.emplace_back(&group[0], &group[1]);
        if (group.size() > 2) {
          ++next;
          break;
        }
      }
      if (pairs.size() >= kLeastPairs) {
        TypedList a, b;
        a.input = order->first;
        b.input = order->second;
        for (const auto& [x, y] : pairs) {
          add_value(a, tokens[x->position].raw, *x->unit, inputs[a.input]);
          add_value(b, tokens[y->position].raw, *y->unit, inputs[b.input]);
          a.spans.emplace_back(x->position, x->end);
          a.spans.emplace_back(y->position, y->end);
          // A link between the two ("5A->20h") is the pair's too, and so is
          // a dash ("3 m/s – 0 kW"): between values of two units that fit
          // two inputs it is neither a range nor a difference.
          if (is_run_link(tokens, x->end, y->position) || (y->position == x->end + 1 && tokens[x->end].raw == "-"))
            a.spans.emplace_back(x->end, y->position);
        }
        lists.push_back(std::move(a));
        lists.push_back(std::move(b));
      }
      g = pairs.size() >= kLeastPairs ? next : g + 1;
    }
    first = end + 1;
  }
}

// Whether the tokens [first, end) are a link said between two runs ("->",
// "/", "giving", "against"): the lexicon's list words of the role
// "run_link", symbols written together.
bool is_run_link(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  if (first >= end || end - first > kMaxLinkTokens) return false;
  std::string link;
  for (std::size_t k = first; k < end; ++k) {
    const bool word = tokens[k].kind == TokenKind::Word;
    if (word && !link.empty()) link += ' ';
    link += word ? tokens[k].text : tokens[k].raw;
  }
  return list_words().run_link.contains(link);
}

}  // namespace list_reading

namespace {

// A value of a pair of a table: its number as written, its tokens and the
// unit written after it, if any.
struct PairValue {
  std::string raw;
  std::size_t position = 0, end = 0;
  std::optional<ValueUnit> unit;
};
using TablePair = std::array<PairValue, 2>;

PairValue pair_value(const std::vector<AskToken>& tokens, std::size_t k) {
  PairValue v{tokens[k].raw, k, k + 1, value_unit_after(tokens, k)};
  if (v.unit) v.end += v.unit->tokens;
  return v;
}

bool is_free_number(const ReadingWork& work, std::size_t k) {
  return k < work.tokens.size() && work.tokens[k].kind == TokenKind::Number && !work.used[k] &&
         !is_exponent(work.tokens, k) && !work.tokens[k].raw.starts_with('-') && !work.tokens[k].raw.starts_with('+');
}

// Whether the token at k is a sign of the lexicon's "glued_pair_link"
// ("-", ">") typed with no blank between a number written without its unit
// and the number after it ("3-0", "8>800"): a pair of a table only there.
bool glued_pair_link_at(const std::vector<AskToken>& tokens, const PairValue& a, std::size_t k) {
  return a.end == a.position + 1 && k + 1 < tokens.size() && tokens[k].kind == TokenKind::Symbol &&
         !tokens[k].after_space && !tokens[k + 1].after_space && tokens[k + 1].kind == TokenKind::Number &&
         list_words().glued_pair_link.contains(tokens[k].raw);
}

// Whether the pair [first, end) is typed with no blank in it ("4/0",
// "3:0", "9-1000").
bool typed_glued(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  for (std::size_t k = first + 1; k < end; ++k)
    if (tokens[k].after_space) return false;
  return true;
}

// The pair written at k and the position after it: "3 m/s 0", "3:0",
// "4/0", "3 -> 0", "(3, 0)", "(4 m/s, 0 kW)", "0 kW at 3 m/s"; the two
// values parted by blanks, a colon, a link of the run links or a word that
// links the two values of one pair (the lexicon's "pair_link"), none with
// a sign.
std::optional<std::pair<TablePair, std::size_t>> pair_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Group && tokens[k].raw.starts_with("(") && !work.used[k]) {
    const std::optional<JsonValue> list = read_number_list(tokens[k].raw);
    if (!list || list->items().size() != 2 || !list->items()[0].is_number() || !list->items()[1].is_number())
      return std::nullopt;
    TablePair pair{PairValue{list->items()[0].number_text(), k, k + 1, std::nullopt},
                   PairValue{list->items()[1].number_text(), k, k + 1, std::nullopt}};
    if (pair[0].raw.starts_with('-') || pair[1].raw.starts_with('-')) return std::nullopt;
    return std::pair{pair, k + 1};
  }
  const bool bracketed = raw_is(tokens, k, "(");
  const std::size_t x = bracketed ? k + 1 : k;
  if (!is_free_number(work, x)) return std::nullopt;
  const PairValue a = pair_value(tokens, x);
  std::size_t y = a.end;
  if (bracketed ? raw_is(tokens, y, ",") : raw_is(tokens, y, ":")) {
    ++y;
  } else if (!bracketed && glued_pair_link_at(tokens, a, y)) {
    ++y;
  } else if (!bracketed && y < tokens.size() && tokens[y].kind != TokenKind::Number) {
    std::size_t link_end = y;
    while (link_end < tokens.size() && link_end < y + kMaxLinkTokens && tokens[link_end].kind != TokenKind::Number)
      ++link_end;
    if (!is_run_link(tokens, y, link_end) && !(link_end == y + 1 && is_word_of(list_words().pair_link, tokens, y)))
      return std::nullopt;
    y = link_end;
  }
  if (!is_free_number(work, y)) return std::nullopt;
  const PairValue b = pair_value(tokens, y);
  std::size_t end = b.end;
  if (bracketed) {
    if (!raw_is(tokens, end, ")")) return std::nullopt;
    ++end;
  }
  return std::pair{TablePair{a, b}, end};
}

// The units said in brackets from k ("(m/s, kW)", "(v in m/s : P in kW)",
// "(m/s / kw)", "(kW)"): each opens the brackets, or follows a parting
// sign or "in"; one or two of them, and the position after the brackets.
std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> bracket_units(const std::vector<AskToken>& tokens,
                                                                            std::size_t k) {
  if (!raw_is(tokens, k, "(")) return std::nullopt;
  std::size_t close = k + 1;
  while (close < tokens.size() && close <= k + kMaxHeaderTokens && tokens[close].raw != ")") ++close;
  if (close >= tokens.size() || tokens[close].raw != ")") return std::nullopt;
  // The header's tokens, a hyphen glued between two units a sign of its
  // own ("(m/s-kw)" is "m/s", "-", "kw"), as a slash or a colon between them is.
  std::vector<AskToken> header{tokens[k]};
  for (std::size_t j = k + 1; j < close; ++j) {
    const AskToken& t = tokens[j];
    if (t.kind != TokenKind::Word || t.raw.find('-') == std::string::npos) {
      header.push_back(t);
      continue;
    }
    for (std::size_t start = 0; start <= t.raw.size();) {
      const std::size_t dash = std::min(t.raw.find('-', start), t.raw.size());
      if (start > 0) header.push_back(AskToken{"-", "-", kNotANumber, false, TokenKind::Symbol});
      const std::string piece = t.raw.substr(start, dash - start);
      header.push_back(AskToken{to_lower_case(piece), piece, kNotANumber, start == 0 && t.after_space, TokenKind::Word});
      start = dash + 1;
    }
  }
  std::vector<ValueUnit> units;
  bool may_open = true;
  for (std::size_t j = 1; j < header.size(); ++j) {
    const AskToken& t = header[j];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::Group) return std::nullopt;
    if (may_open)
      if (const std::optional<UnitRun> run = read_unit_after(header, j - 1)) {
        units.push_back({run->text, run->unit, run->tokens});
        j += run->tokens - 1;
        may_open = false;
        continue;
      }
    may_open = t.kind == TokenKind::Symbol || list_words().units_said.contains(t.text);
  }
  if (units.empty() || units.size() > 2) return std::nullopt;
  return std::pair{units, close + 1};
}

// The units said in words after a table of pairs, in its columns' order,
// after a word of the lexicon's "units_said" ("in"): "in (m/s, kW)", "in
// m/s and kW", "in m/s, kW respectively", "in kW" (for the one column with
// none written); the position after them (and after "respectively").
std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> units_said_in(const std::vector<AskToken>& tokens,
                                                                           std::size_t k) {
  if (!is_word_of(list_words().units_said, tokens, k)) return std::nullopt;
  if (std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> bracketed = bracket_units(tokens, k + 1))
    return bracketed;
  std::vector<ValueUnit> units;
  std::size_t at = k + 1;
  while (const std::optional<UnitRun> run = read_unit_after(tokens, at - 1)) {
    units.push_back({run->text, run->unit, run->tokens});
    at += run->tokens;
    if (units.size() == 2) break;
    std::optional<std::size_t> next = after_joiner(tokens, at);
    if (!next && raw_is(tokens, at, "/")) next = at + 1;
    if (!next || !read_unit_after(tokens, *next - 1)) break;
    at = *next;
  }
  if (units.empty()) return std::nullopt;
  static const LexiconWords& in_order = role_words("in_order");
  if (at < tokens.size() && recognise::is_word_in(tokens[at], in_order)) ++at;
  return std::pair{units, at};
}

// The unit of one column said against the other's, after the unit of the
// other written after the table's last value ("... 25-2000 kW vs m/s"): a
// word that links two runs, then one unit, and the position after it.
std::optional<std::pair<ValueUnit, std::size_t>> unit_said_against(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word || !is_run_link(tokens, k, k + 1)) return std::nullopt;
  const std::optional<UnitRun> run = read_unit_after(tokens, k);
  if (!run) return std::nullopt;
  return std::pair{ValueUnit{run->text, run->unit, run->tokens}, k + 1 + run->tokens};
}

// The unit of one column of a table of pairs: the one unit written in it,
// or the header's; none where two units are written, or none at all.
std::optional<ValueUnit> column_unit(const std::vector<TablePair>& pairs, std::size_t column,
                                     const std::optional<ValueUnit>& header) {
  std::optional<ValueUnit> unit = header;
  for (const TablePair& pair : pairs)
    if (const std::optional<ValueUnit>& u = pair[column].unit) {
      if (unit && unit->text != u->text) return std::nullopt;
      unit = u;
    }
  return unit;
}

// The unit of a column of a table of pairs written with no unit at all
// ("3/0 6/350 9/1250 25/2100 kW": the speeds), where the capability's two
// lists settle it: the other column's unit fits one of its two open list
// inputs, and the bare column is the other one's, read in that input's unit
// as a bare value is. None where a hyphen alone links a pair ("3-0 6-250 kW" may
// be ranges), where some value of the column has a unit, or where the other
// input has no unit of its own. The columns are the lists in the order the
// capability takes them: "3/0 6/350 m/s" has its unit where no speed is
// written, and is left. Nor where a column is of time: "5:20 h" and "2/30
// h" may be hours and minutes.
std::optional<ValueUnit> unit_the_lists_settle(const std::vector<AskToken>& tokens, const std::vector<TablePair>& pairs,
                                               std::size_t bare, const ValueUnit& written,
                                               const std::vector<ListInput>& inputs,
                                               const std::optional<ValueUnit>& said_against) {
  if (inputs.size() != 2) return std::nullopt;
  for (const TablePair& pair : pairs) {
    if (pair[bare].unit) return std::nullopt;
    // A hyphen alone between the two values; one that opens an arrow
    // ("3->0") links the pair. The bare column's unit said against the
    // other's ("3-0, 5-150 kW vs m/s") makes them a table's two columns.
    if (!said_against && pair[1].position == pair[0].end + 1 && tokens[pair[0].end].raw == "-") return std::nullopt;
  }
  bool several = false;
  const std::optional<std::size_t> taken = fitting_input(written, inputs, several);
  if (!taken || *taken == bare) return std::nullopt;
  const ListInput& other = inputs[1 - *taken];
  static const Dimension time = parse_unit("s").value().dim;
  if (!other.unit || other.unit->dim == time || (written.unit && written.unit->dim == time)) return std::nullopt;
  if (said_against) {
    // The unit said is the bare column's own, and fits the other list.
    const std::optional<std::size_t> said = fitting_input(*said_against, inputs, several);
    if (several || said != 1 - *taken) return std::nullopt;
    return said_against;
  }
  return ValueUnit{"", other.unit, 0};
}

// The units of a table of pairs written with no unit at all ("curve 3:0
// 6:350 9:1300 25:2500"), where the capability takes two lists, each with a
// unit of its own and neither of time: a table of a curve is written by the
// values it is a function of first, so the columns are its lists in the
// order the capability takes them, each read in its input's unit as a bare
// value is. None where the first column does not rise value by value (no
// table keyed by it), where a hyphen alone links a pair ("3-0 6-250" may be
// ranges), or where there are fewer pairs than a glued run needs: "5:20"
// and "2/30" may be a time and a ratio.
std::optional<std::array<ValueUnit, 2>> units_of_bare_table(const std::vector<AskToken>& tokens,
                                                            const std::vector<TablePair>& pairs,
                                                            const std::vector<ListInput>& inputs) {
  if (inputs.size() != 2 || pairs.size() < kLeastBlankPairs) return std::nullopt;
  static const Dimension time = parse_unit("s").value().dim;
  for (const ListInput& input : inputs)
    if (!input.unit || input.unit->dim == time) return std::nullopt;
  double last = -std::numeric_limits<double>::infinity();
  for (const TablePair& pair : pairs) {
    if (pair[0].unit || pair[1].unit) return std::nullopt;
    if (pair[1].position == pair[0].end + 1 && tokens[pair[0].end].raw == "-") return std::nullopt;
    const double key = tokens[pair[0].position].value;
    if (!(key > last)) return std::nullopt;
    last = key;
  }
  return std::array<ValueUnit, 2>{ValueUnit{"", inputs[0].unit, 0}, ValueUnit{"", inputs[1].unit, 0}};
}

// The units said for a table of pairs [table_first, end): in brackets right
// before the pairs (a colon or "=" after them: "(m/s, kW): (3, 0), ..."),
// where start moves to the brackets, or right after them, in brackets or
// after "in" ("(4, 0), (7, 400) in (m/s, kW)", "... in m/s and kW"); and
// the position after the units said after.
std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> table_header(const std::vector<AskToken>& tokens,
                                                                          std::size_t table_first, std::size_t end,
                                                                          std::size_t& start) {
  for (std::size_t open = table_first; open > 0 && open + kMaxHeaderTokens + 2 > table_first; --open)
    if (raw_is(tokens, open - 1, "(")) {
      std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> header = bracket_units(tokens, open - 1);
      std::size_t after = header ? header->second : 0;
      while (header && after < table_first && (raw_is(tokens, after, ":") || raw_is(tokens, after, "="))) ++after;
      if (!header || after != table_first) break;
      start = open - 1;
      header->second = end;
      return header;
    }
  if (std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> after = bracket_units(tokens, end)) return after;
  return units_said_in(tokens, raw_is(tokens, end, ",") ? end + 1 : end);
}

}  // namespace

namespace list_reading {

// A table of pairs whose unit is said once for a column: after its last
// value ("3 m/s 0, 5 m/s 100 and 25 m/s 1500 kW"), or in brackets before or
// after the pairs ("(m/s : kW) 3:0, 6:300", "(4, 0), (6, 150) (v in m/s,
// P in kW)"); a column with no unit said where the capability's two lists
// settle it ("3/0 6/350 9/1250 kW"). Every value of a column is in its unit; a column that holds
// two units, or none, and pairs whose units fit no two inputs, are left.
// Tables whose every value has its unit are read_value_pairs', but those
// of pairs in brackets ("(4 m/s, 0 kW), (6 m/s, 300 kW)").
void read_pairs_of_one_unit(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::optional<std::pair<TablePair, std::size_t>> first = pair_at(work, k);
    if (!first) continue;
    std::vector<TablePair> pairs{first->first};
    std::size_t end = first->second;
    // Pairs typed glued may be parted by blanks alone ("4/0 7/350 10/1100").
    bool blank_parted = false;
    std::size_t last_first = k;
    while (pairs.size() < kMaxListElements) {
      const std::optional<std::size_t> s = after_joiner(tokens, end);
      const bool blank =
          !s && end < tokens.size() && tokens[end].after_space && typed_glued(tokens, last_first, end);
      if (!s && !blank) break;
      const std::size_t at = s ? *s : end;
      const std::optional<std::pair<TablePair, std::size_t>> next = pair_at(work, at);
      // The unit after the last value is the column's, no part of the pair
      // ("25/2100 kW").
      if (!next || (blank && !typed_glued(tokens, at, next->first[1].position + 1))) break;
      blank_parted = blank_parted || blank;
      pairs.push_back(next->first);
      last_first = at;
      end = next->second;
    }
    if (pairs.size() < (blank_parted ? kLeastBlankPairs : kLeastPairs)) continue;
    // A table left is left whole: no later part of it is another table.
    const std::size_t table_first = k;
    k = end - 1;
    const bool bare = std::any_of(pairs.begin(), pairs.end(), [](const TablePair& p) { return !p[0].unit || !p[1].unit; });
    if (!bare && !raw_is(tokens, table_first, "(")) continue;
    std::size_t start = table_first;
    std::optional<std::pair<std::vector<ValueUnit>, std::size_t>> header = table_header(tokens, table_first, end, start);
    if (header) end = std::max(end, header->second);
    std::array<std::optional<ValueUnit>, 2> heads;
    if (header && header->first.size() == 2) {
      heads = {header->first[0], header->first[1]};
    } else if (header) {
      // One unit said for the column that has none written.
      const bool written[2] = {column_unit(pairs, 0, std::nullopt).has_value(),
                               column_unit(pairs, 1, std::nullopt).has_value()};
      if (written[0] == written[1]) continue;
      heads[written[0] ? 1 : 0] = header->first[0];
    }
    std::optional<ValueUnit> unit_a = column_unit(pairs, 0, heads[0]);
    std::optional<ValueUnit> unit_b = column_unit(pairs, 1, heads[1]);
    if (!header && unit_a.has_value() != unit_b.has_value()) {
      const std::optional<std::pair<ValueUnit, std::size_t>> against = unit_said_against(tokens, end);
      const std::optional<ValueUnit> said = against ? std::optional<ValueUnit>(against->first) : std::nullopt;
      if (unit_a) unit_b = unit_the_lists_settle(tokens, pairs, 1, *unit_a, inputs, said);
      else unit_a = unit_the_lists_settle(tokens, pairs, 0, *unit_b, inputs, said);
      if (against && unit_a && unit_b) end = against->second;
    }
    if (!header && !unit_a && !unit_b)
      if (const std::optional<std::array<ValueUnit, 2>> units = units_of_bare_table(tokens, pairs, inputs)) {
        unit_a = (*units)[0];
        unit_b = (*units)[1];
      }
    if (!unit_a || !unit_b) continue;
    bool several = false;
    const std::optional<std::size_t> ia = fitting_input(*unit_a, inputs, several);
    const std::optional<std::size_t> ib = fitting_input(*unit_b, inputs, several);
    if (several || !ia || !ib || *ia == *ib) continue;
    TypedList a, b;
    a.input = *ia;
    b.input = *ib;
    for (const TablePair& pair : pairs) {
      add_value(a, pair[0].raw, *unit_a, inputs[*ia]);
      add_value(b, pair[1].raw, *unit_b, inputs[*ib]);
    }
    a.spans.emplace_back(start, end);
    for (const auto& [first_token, end_token] : a.spans) take(work, first_token, end_token);
    lists.push_back(std::move(a));
    lists.push_back(std::move(b));
    k = end - 1;
  }
}

}  // namespace list_reading

}  // namespace qv
