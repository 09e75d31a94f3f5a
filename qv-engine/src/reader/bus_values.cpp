// Values said of buses in running text (list_recognisers.h): "bus 2 +0.5
// pu", "0.6 pu at bus 2", "bus 2 has no net injection", "[0.3, -0.8] pu at
// buses 2 to 3", placed one value per bus; and the small readers of buses
// the rows of a network share with them (bus_values.h).
//
// Sections:
//   1. Readers of buses shared with the network rows
//   2. Values said of buses
#include "reader/bus_values.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

using namespace list_reading;

namespace {

// Whether the token at k is a word of a lexicon role's words (role_words).
bool role_word_at(const LexiconWords& words, const std::vector<AskToken>& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && words.contains(tokens[k].text);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Readers of buses shared with the network rows

namespace list_reading {

bool bus_pair_at(const std::vector<AskToken>& tokens, std::size_t k) {
  return k + 2 < tokens.size() && written_in_digits(tokens[k]) && tokens[k + 1].raw == "-" &&
         !tokens[k + 1].after_space && written_in_digits(tokens[k + 2]) && !tokens[k + 2].after_space;
}

namespace {

// Whether the token at k is a word that says two buses are joined by a
// branch ("connected", "linked", "joined").
bool joining_word_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& joining = role_words("bus_joining");
  return role_word_at(joining, tokens, k);
}

// The position after the words that lead from a joining word to the
// branch's value, from k: "by", "through" or "via", an article and a word
// that names a branch ("... by a line of 0.25 pu"); k where none is said.
std::size_t after_joining_means(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& means = role_words("bus_joining_means");
  static const LexiconWords& articles = role_words("article");
  if (!role_word_at(means, tokens, k)) return k;
  std::size_t m = k + 1;
  if (role_word_at(articles, tokens, m)) ++m;
  if (is_word_of(list_words().branch, tokens, m)) ++m;
  return m;
}

// Two buses said joined by a branch in a clause: "bus 1, which is
// connected to bus 2 by a line of", "bus 1 is linked to bus 2 through",
// "buses 1 and 2 are joined by a line of", "bus 1 and bus 2 are tied via
// a cable of"; the buses and the position after the words that lead to
// the value, or none.
std::optional<BranchEnds> joined_buses_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 1 >= tokens.size() || !is_word_of(list_words().bus, tokens, k) || !written_in_digits(tokens[k + 1]))
    return std::nullopt;
  static const LexiconWords& pair_and = role_words("bus_pair_and");
  static const LexiconWords& which = role_words("relative_pronoun");
  static const LexiconWords& to_bus = role_words("bus_to");
  std::string from = tokens[k + 1].raw, to;
  std::size_t m = k + 2;
  if (role_word_at(pair_and, tokens, m)) {
    // "buses 1 and 2 are joined", "bus 1 and bus 2 are joined"
    const std::size_t j = bus_at(tokens, m + 1) ? m + 2 : m + 1;
    if (j >= tokens.size() || !written_in_digits(tokens[j]) || !is_word(tokens, j + 1, "are") ||
        !joining_word_at(tokens, j + 2))
      return std::nullopt;
    to = tokens[j].raw;
    m = j + 3;
  } else {
    // "bus 1, which is connected to bus 2", "bus 1 is linked to bus 2"
    if (raw_is(tokens, m, ",") && role_word_at(which, tokens, m + 1)) m += 2;
    if (!is_word(tokens, m, "is") || !joining_word_at(tokens, m + 1) || !role_word_at(to_bus, tokens, m + 2) ||
        !bus_at(tokens, m + 3))
      return std::nullopt;
    to = tokens[m + 4].raw;
    m += 5;
  }
  if (from == to) return std::nullopt;
  const std::size_t end = after_joining_means(tokens, m);
  if (end == m) return std::nullopt;
  return BranchEnds{from, to, end, true};
}

}  // namespace

std::optional<BranchEnds> branch_ends_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& between = role_words("branch_between");
  static const LexiconWords& pair_and = role_words("bus_pair_and");
  static const LexiconWords& from_bus = role_words("branch_from");
  static const LexiconWords& to_bus = role_words("bus_to");
  if (bus_pair_at(tokens, k)) return BranchEnds{tokens[k].raw, tokens[k + 2].raw, k + 3, false};
  // "between buses 1 and 2", "between bus 1 and bus 2"
  if (role_word_at(between, tokens, k) && is_word_of(list_words().bus, tokens, k + 1) && k + 2 < tokens.size() &&
      written_in_digits(tokens[k + 2]) && role_word_at(pair_and, tokens, k + 3)) {
    const std::size_t j = bus_at(tokens, k + 4) ? k + 5 : k + 4;
    if (j < tokens.size() && written_in_digits(tokens[j]) && tokens[j].raw != tokens[k + 2].raw)
      return BranchEnds{tokens[k + 2].raw, tokens[j].raw, j + 1, false};
    return std::nullopt;
  }
  if (std::optional<BranchEnds> joined = joined_buses_at(tokens, k)) return joined;
  // "bus 1 to bus 2", "from bus 1 to bus 2"
  const std::size_t first = role_word_at(from_bus, tokens, k) ? k + 1 : k;
  if (bus_at(tokens, first) && role_word_at(to_bus, tokens, first + 2) && bus_at(tokens, first + 3) &&
      tokens[first + 1].raw != tokens[first + 4].raw)
    return BranchEnds{tokens[first + 1].raw, tokens[first + 4].raw, first + 5, false};
  return std::nullopt;
}

std::set<std::size_t> buses_of(const InputValue& edges) {
  std::set<std::size_t> buses;
  const std::string* text = std::get_if<std::string>(&edges);
  if (!text) return buses;
  const std::vector<AskToken> tokens = tokenize(*text);
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (bus_pair_at(tokens, k) && tokens[k].raw.size() < 6 && tokens[k + 2].raw.size() < 6) {
      buses.insert(static_cast<std::size_t>(std::stoul(tokens[k].raw)));
      buses.insert(static_cast<std::size_t>(std::stoul(tokens[k + 2].raw)));
    }
  return buses;
}

const InputDecl* the_input_of_type(const ProcedureRecord& procedure, std::string_view type) {
  const InputDecl* found = nullptr;
  for (const InputDecl& d : procedure.inputs)
    if (d.type == type) {
      if (found) return nullptr;
      found = &d;
    }
  return found;
}

std::optional<Doubt> read_bus_count(ReadingWork& work, std::size_t buses, const std::string& symbol) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (work.used[k] || !written_in_digits(tokens[k]) || tokens[k].raw.size() > 3 ||
        !is_word_of(list_words().bus, tokens, k + 1) || bus_at(tokens, k + 1))
      continue;
    if (std::stoul(tokens[k].raw) != buses) return make_doubt(Reason::ListLengthUnclear, {symbol});
    work.used[k] = true;
    // "3bus": the count typed with its word glued is read whole.
    if (!tokens[k + 1].after_space) work.used[k + 1] = true;
  }
  return std::nullopt;
}

int role_sign(const std::vector<AskToken>& tokens, std::size_t k) {
  // "load flow" names the method, not a load.
  if (is_word_of(list_words().flow, tokens, k + 1)) return 0;
  if (is_word_of(list_words().injection, tokens, k)) return 1;
  if (is_word_of(list_words().load, tokens, k)) return -1;
  return 0;
}

// The role of the last role word in [first, end), or 0.
int last_role(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  for (std::size_t k = end; k > first; --k)
    if (const int sign = role_sign(tokens, k - 1)) return sign;
  return 0;
}

bool sentence_says_load(const std::vector<AskToken>& tokens, std::size_t k) {
  const auto [first, end] = sentence_of(tokens, k);
  for (std::size_t m = first; m < end; ++m)
    if (role_sign(tokens, m) < 0) return true;
  return false;
}

bool called_slack(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::set<std::string>& slack = list_words().slack;
  static const LexiconWords& place = role_words("bus_place");
  static const LexiconWords& called = role_words("slack_called_filler");
  if (k > 0 && is_word_of(slack, tokens, k - 1)) return true;
  // "the slack at bus 1", "the swing on bus 1": the slack placed on it.
  if (k > 1 && is_word_of(slack, tokens, k - 2) && role_word_at(place, tokens, k - 1))
    return true;
  for (std::size_t m = k + 2; m < tokens.size() && m <= k + 4; ++m) {
    if (is_word_of(slack, tokens, m)) return true;
    // "bus 1 (slack, 1.0 pu)"
    if (m == k + 2 && raw_is(tokens, m, "(")) continue;
    if (!role_word_at(called, tokens, m)) break;
  }
  return false;
}

}  // namespace list_reading

// ---------------------------------------------------------------------------
// 2. Values said of buses

namespace {

struct BusValue {
  std::size_t bus = 0;
  std::optional<std::size_t> value;  // the number's position; none for a value said in words ("no load")
  int sign = 0;
  std::size_t first = 0, end = 0;  // the tokens of the statement
  bool dimensioned = false;
  std::optional<std::size_t> none_word;  // the "no" of "no net injection"
  bool by_symbol = false;  // named by the input's symbol and the bus's number ("P2 = -0.5")
};

// The buses a list is said to be at, from k: "buses 2 to 4", "buses 2-4",
// "buses 2, 3 and 4"; the bus numbers and the position after them.
std::optional<std::pair<std::vector<std::size_t>, std::size_t>> buses_listed(const std::vector<AskToken>& tokens,
                                                                           std::size_t k) {
  if (!bus_at(tokens, k)) return std::nullopt;
  static const LexiconWords& to_bus = role_words("bus_to");
  std::vector<std::size_t> buses{bus_number(tokens, k)};
  std::size_t s = k + 2;
  const bool range = role_word_at(to_bus, tokens, s) || (raw_is(tokens, s, "-") && !tokens[s].after_space);
  if (range && s + 1 < tokens.size() && written_in_digits(tokens[s + 1]) && tokens[s + 1].raw.size() < 6) {
    const std::size_t last = static_cast<std::size_t>(std::stoul(tokens[s + 1].raw));
    if (last <= buses[0] || last - buses[0] > kMaxListElements) return std::nullopt;
    for (std::size_t b = buses[0] + 1; b <= last; ++b) buses.push_back(b);
    return std::pair{buses, s + 2};
  }
  for (std::optional<std::size_t> j = after_joiner(tokens, s);
       j && *j < tokens.size() && written_in_digits(tokens[*j]) && tokens[*j].raw.size() < 6; j = after_joiner(tokens, s)) {
    buses.push_back(static_cast<std::size_t>(std::stoul(tokens[*j].raw)));
    s = *j + 1;
  }
  return std::pair{buses, s};
}

// "bus N ... x": the value said after a bus, with the words between.
std::optional<BusValue> value_after_bus(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  BusValue out;
  out.bus = bus_number(tokens, k);
  out.first = k;
  bool said_none = false;
  for (std::size_t m = k + 2; m < tokens.size() && m <= k + 2 + kMaxBusValueGap; ++m) {
    const AskToken& t = tokens[m];
    if (t.kind == TokenKind::Number) {
      if (work.used[m] || said_none) return std::nullopt;
      const PerUnitValue v = per_unit_value(tokens, m);
      out.value = m;
      out.end = v.end;
      out.dimensioned = v.dimensioned;
      out.sign = last_role(tokens, k + 2, m);
      const int sign_after = role_sign(tokens, v.end);  // "bus 2: 0.5 pu generation"
      // "bus 2 load 0.6 pu generated": a load and an injection at once is
      // no value of either.
      if (out.sign && sign_after && sign_after != out.sign) return std::nullopt;
      if (!out.sign) out.sign = sign_after;
      return out;
    }
    const bool gap_word = t.kind == TokenKind::Word && !is_joiner(t) && !is_word_of(words.bus, tokens, m) &&
                          !is_word_of(words.slack, tokens, m);
    if (!gap_word && t.raw != ":" && t.raw != "=") break;
    if (is_word_of(words.none, tokens, m)) {
      said_none = true;
      out.none_word = m;
    }
    // "bus 2 has no net injection": a role said to be none is a zero value.
    if (said_none && role_sign(tokens, m)) {
      out.sign = role_sign(tokens, m);
      out.end = m + 1;
      return out;
    }
  }
  return std::nullopt;
}

// "x pu at bus N": the value said before a bus.
std::optional<BusValue> value_before_bus(const ReadingWork& work, std::size_t v) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
  const PerUnitValue value = per_unit_value(tokens, v);
  if (!is_word(tokens, value.end, "at") || !bus_at(tokens, value.end + 1)) return std::nullopt;
  BusValue out;
  out.bus = bus_number(tokens, value.end + 1);
  out.value = v;
  out.first = v;
  out.end = value.end + 3;
  out.dimensioned = value.dimensioned;
  out.sign = last_role(tokens, sentence_of(tokens, v).first, v);
  return out;
}

// "P2 = -0.5 pu", "P_3: 0.4", "P2 -0.5": the input's own symbol with a bus's number
// glued to it names the input's value at that bus. The symbol is the
// input's, so no role word is needed; the sign is the role's, read by the
// caller.
std::optional<BusValue> value_by_symbol(const ReadingWork& work, const InputDecl& input, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Word || work.used[k] || k + 2 >= tokens.size()) return std::nullopt;
  const std::string key = symbol_key(input.symbol);
  const std::string written = symbol_key(tokens[k].raw);
  if (written.size() <= key.size() || written.size() > key.size() + 3 || !written.starts_with(key)) return std::nullopt;
  const std::string place = written.substr(key.size());
  if (!std::all_of(place.begin(), place.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  // A symbol of another input of the capability ("P2" beside "P").
  if (std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                  [&](const InputDecl& d) { return symbol_key(d.symbol) == written; }))
    return std::nullopt;
  // "P2 = -1.5", "P2: -1.5", or the value right after the symbol ("P2 -1.5 P3 -0.5").
  const std::size_t at = raw_is(tokens, k + 1, "=") || raw_is(tokens, k + 1, ":") ? k + 2 : k + 1;
  if (tokens[at].kind != TokenKind::Number || work.used[at]) return std::nullopt;
  const PerUnitValue v = per_unit_value(tokens, at);
  BusValue out;
  out.bus = static_cast<std::size_t>(std::stoul(place));
  out.value = at;
  out.first = k;
  out.end = v.end;
  out.dimensioned = v.dimensioned;
  out.by_symbol = true;
  return out;
}

struct BusRead {
  std::map<std::size_t, JsonValue> values;  // by bus
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::optional<Doubt> doubt;
};

void add_bus_value(BusRead& read, std::size_t bus, JsonValue value) {
  if (read.values.contains(bus) && !read.doubt) read.doubt = make_doubt(Reason::BusValueTwice, {std::to_string(bus)});
  read.values.insert_or_assign(bus, std::move(value));
}

// The bus values of statements said of one bus each.
void read_single_bus_values(ReadingWork& work, const InputDecl& input, BusRead& read) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::optional<BusValue> said;
    if (bus_at(tokens, k) && !work.used[k + 1]) said = value_after_bus(work, k);
    if (!said) said = value_before_bus(work, k);
    if (!said) said = value_by_symbol(work, input, k);
    if (!said) continue;
    if (!said->sign) said->sign = last_role(tokens, sentence_of(tokens, said->first).first, said->first);
    // The input's symbol names the net injection itself: a load said of it
    // ("loads: P2 = 0.5") may be the load or the injection, not clear.
    if (said->by_symbol && said->sign < 0 && !read.doubt)
      read.doubt = make_doubt(Reason::LoadSignUnclear, {std::to_string(said->bus)});
    if (said->by_symbol) said->sign = 1;
    if (!said->sign) continue;  // a value of no role said of a bus is no injection
    take(work, said->first, said->end);
    read.spans.emplace_back(said->first, said->end);
    const std::string bus = std::to_string(said->bus);
    if (said->dimensioned) {
      if (!read.doubt) read.doubt = make_doubt(Reason::ListNotPerUnit, {input.symbol});
      continue;
    }
    if (!said->value) {
      if (said->none_word) work.reading.words_read.push_back(*said->none_word);
      add_bus_value(read, said->bus, JsonValue::number_text("0"));
      continue;
    }
    const std::string& raw = tokens[*said->value].raw;
    std::optional<JsonValue> number = number_as_written(raw);
    if (!number) continue;
    if (said->sign < 0 && (raw.starts_with('+') || raw.starts_with('-'))) {
      if (!read.doubt) read.doubt = make_doubt(Reason::LoadSignUnclear, {bus});
      continue;
    }
    add_bus_value(read, said->bus, said->sign < 0 ? negated(*number) : std::move(*number));
    k = said->end - 1;
  }
}

// The bus values of a bracketed list said of several buses ("injections
// [0.3, -0.8] pu at buses 2 and 3").
void read_listed_bus_values(ReadingWork& work, const InputDecl& input, BusRead& read) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t g = 0; g < tokens.size(); ++g) {
    if (tokens[g].kind != TokenKind::Group || work.used[g]) continue;
    const PerUnitValue value = per_unit_value(tokens, g);
    if (!is_word(tokens, value.end, "at")) continue;
    const auto buses = buses_listed(tokens, value.end + 1);
    const std::optional<JsonValue> list = read_number_list(tokens[g].raw);
    if (!buses || !list || list->items().empty() || !list->items()[0].is_number()) continue;
    take(work, g, buses->second);
    read.spans.emplace_back(g, buses->second);
    const int sign = last_role(tokens, sentence_of(tokens, g).first, g);
    if (value.dimensioned) {
      if (!read.doubt) read.doubt = make_doubt(Reason::ListNotPerUnit, {input.symbol});
      continue;
    }
    if (buses->first.size() != list->items().size() || sign == 0) {
      if (!read.doubt) read.doubt = make_doubt(Reason::ListLengthUnclear, {input.symbol});
      continue;
    }
    for (std::size_t i = 0; i < list->items().size(); ++i)
      add_bus_value(read, buses->first[i], sign < 0 ? negated(list->items()[i]) : list->items()[i]);
  }
}

// The bus values of a run of values said of as many buses listed after it
// ("loads of 0.4, 0.6 and 0.2 pu on buses 2, 3 and 4"), in order, with the
// sign the role word before the run gives; counts that differ, a run of
// no role or a load written with a sign are refused.
void read_run_bus_values(ReadingWork& work, const InputDecl& input, BusRead& read) {
  static const LexiconWords& place = role_words("bus_place");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Number || work.used[k]) continue;
    const std::vector<std::size_t> run = listed_run(tokens, k, &work.annotation.unit_after);
    if (run.size() < 2) continue;
    const std::size_t end = per_unit_value(tokens, run.back()).end;
    if (!role_word_at(place, tokens, end)) continue;
    const auto buses = buses_listed(tokens, end + 1);
    if (!buses || buses->first.size() < 2) continue;
    take(work, k, buses->second);
    read.spans.emplace_back(k, buses->second);
    const int sign = last_role(tokens, sentence_of(tokens, k).first, k);
    const bool dimensioned = std::any_of(run.begin(), run.end(), [&](std::size_t v) {
      return per_unit_value(tokens, v).dimensioned;
    });
    const auto signed_at = std::find_if(run.begin(), run.end(), [&](std::size_t v) {
      return tokens[v].raw.starts_with('+') || tokens[v].raw.starts_with('-');
    });
    const auto signed_index = static_cast<std::size_t>(signed_at - run.begin());
    const bool signed_load = sign < 0 && signed_at != run.end() && signed_index < buses->first.size();
    std::optional<Doubt> doubt;
    if (dimensioned) doubt = make_doubt(Reason::ListNotPerUnit, {input.symbol});
    else if (buses->first.size() != run.size() || sign == 0) doubt = make_doubt(Reason::ListLengthUnclear, {input.symbol});
    else if (signed_load) doubt = make_doubt(Reason::LoadSignUnclear, {std::to_string(buses->first[signed_index])});
    if (doubt) {
      if (!read.doubt) read.doubt = std::move(doubt);
    } else {
      for (std::size_t i = 0; i < run.size(); ++i) {
        std::optional<JsonValue> number = number_as_written(tokens[run[i]].raw);
        if (!number) return;
        add_bus_value(read, buses->first[i], sign < 0 ? negated(*number) : std::move(*number));
      }
    }
    k = buses->second - 1;
  }
}

}  // namespace

void read_bus_values(ReadingWork& work) {
  const InputDecl* input = nullptr;
  std::size_t first_bus = 0;
  for (const InputDecl& d : work.procedure.inputs)
    if (const std::size_t f = first_bus_of(d); f > 0 && !proposed(work, d.symbol)) {
      input = &d;
      first_bus = f;
    }
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!input || !edges || !proposed(work, edges->symbol)) return;
  const std::set<std::size_t> buses = buses_of(*proposed_value(work, edges->symbol));
  const std::size_t last_bus = buses.empty() ? 0 : *buses.rbegin();
  if (last_bus < first_bus) return;
  const std::vector<AskToken>& tokens = work.tokens;
  BusRead read;
  read_listed_bus_values(work, *input, read);
  read_run_bus_values(work, *input, read);
  read_single_bus_values(work, *input, read);
  if (read.spans.empty()) return;
  if (!read.doubt) read.doubt = read_bus_count(work, buses.size(), input->symbol);
  // The buses named as labels ("the angle at bus 3", "bus 1 slack") are
  // buses of the network, not values.
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!bus_at(tokens, k)) continue;
    const std::size_t bus = bus_number(tokens, k);
    if (called_slack(tokens, k) && bus != first_bus - 1 && !read.doubt)
      read.doubt = make_doubt(Reason::SlackNotItsBus, {std::to_string(bus), std::to_string(first_bus - 1)});
    if (bus >= 1 && bus <= last_bus) work.used[k + 1] = true;
  }
  for (const auto& [bus, value] : read.values)
    if ((bus < first_bus || bus > last_bus) && !read.doubt)
      read.doubt = make_doubt(Reason::BusOutsideNetwork, {std::to_string(bus)});
  JsonValue list = JsonValue::array();
  for (std::size_t bus = first_bus; bus <= last_bus && !read.doubt; ++bus) {
    const auto it = read.values.find(bus);
    if (it == read.values.end()) read.doubt = make_doubt(Reason::BusValueMissing, {std::to_string(bus)});
    else list.push_back(it->second);
  }
  if (read.doubt) {
    work.reading.doubts.push_back(std::move(*read.doubt));
    return;
  }
  propose(work, input->symbol, std::move(list), Proposer::NetworkList);
}

}  // namespace qv
