// Lists that engineers write in running text (list_recognisers.h).
//
// Sections:
//   1. List words and small readers
//   2. Branch lists
//   3. Values said of buses
//   4. Lists typed by their unit
//   5. One value for every unit
//   6. Cost curves
//   7. The stage
#include "reader/list_recognisers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

namespace {

// Most tokens between a bus and the value said of it: "bus 3 has a load of
// 1 pu" (has, a, load, of).
constexpr std::size_t kMaxBusValueGap = 4;
// Most words between "both" or "each" and the value it gives every unit:
// "both on 5% droop", "each with a rating of 300 MW".
constexpr std::size_t kMaxQuantifierGap = 4;
// Fewest values of a run typed by its unit: two ("units of 1000 MW and
// 1500 MW"), since the unit tells which list the run is.
constexpr std::size_t kLeastTypedRun = 2;
// Fewest value pairs that make two lists ("20 h at 5 A and 8.5 h at 10 A").
constexpr std::size_t kLeastPairs = 2;
// Fewest branches of a run that no branch word introduces: one alone
// ("1-2 0.1") may be a range and a number.
constexpr std::size_t kLeastBareBranches = 2;
// Widest power of ten between a list's unit and the unit its input takes
// ("W" for "kW"); the decimal point moves, so no rounding happens.
constexpr int kMaxUnitShift = 12;

// ---------------------------------------------------------------------------
// 1. List words and small readers

struct ListWords {
  std::set<std::string> branch, injection, load, flow, none, bus, slack, every, unit_noun, per_unit;
  std::map<std::string, std::size_t> counts;  // "two" 2, "both" 2
};

const ListWords& list_words() {
  static const ListWords words = [] {
    ListWords w;
    const std::map<std::string_view, std::set<std::string>*> roles{
        {"branch", &w.branch}, {"injection", &w.injection}, {"load", &w.load}, {"flow", &w.flow}, {"none", &w.none},
        {"bus", &w.bus},       {"slack", &w.slack},         {"every", &w.every},        {"unit_noun", &w.unit_noun},
        {"per_unit", &w.per_unit}};
    for (const JsonValue& row : reader_lexicon().section("list_words")) {
      const auto into = roles.find(row_text(row, "role"));
      for (std::string_view form : row_texts(row, "forms"))
        if (into != roles.end()) into->second->insert(std::string(form));
      if (const JsonValue* counts = row.find("counts"); counts && counts->is_object())
        for (const JsonMember& m : counts->members())
          if (const std::optional<std::int64_t> n = m.value.as_i64(); n && *n > 0)
            w.counts[m.key] = static_cast<std::size_t>(*n);
    }
    return w;
  }();
  return words;
}

bool is_word_of(const std::set<std::string>& forms, const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return false;
  return forms.contains(tokens[k].text) || forms.contains(normalize_word(tokens[k].text));
}

bool is_word(const std::vector<AskToken>& tokens, std::size_t k, std::string_view word) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && tokens[k].text == word;
}

bool is_sentence_end(const AskToken& t) {
  return t.kind == TokenKind::Symbol && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// The sentence [first, end) that holds the token at k.
std::pair<std::size_t, std::size_t> sentence_of(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t first = k, end = k;
  while (first > 0 && !is_sentence_end(tokens[first - 1])) --first;
  while (end < tokens.size() && !is_sentence_end(tokens[end])) ++end;
  return {first, end};
}

// A joiner of list elements at k: ",", ";", "and", ", and"; the position
// after it, or none.
std::optional<std::size_t> after_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t s = k;
  if (raw_is(tokens, s, ",") || raw_is(tokens, s, ";")) ++s;
  if (is_word(tokens, s, "and")) ++s;
  if (s == k) return std::nullopt;
  return s;
}

bool is_joiner(const AskToken& t) { return t.raw == "," || t.text == "and"; }

// The per-unit mark after the token at p ("pu", "p.u.", "per unit"): its
// token count, 0 for none.
std::size_t per_unit_mark(const std::vector<AskToken>& tokens, std::size_t p) {
  const std::size_t k = p + 1;
  if (is_word_of(list_words().per_unit, tokens, k)) return 1;
  if (is_word(tokens, k, "per") && is_word(tokens, k + 1, "unit")) return 2;
  if (is_word(tokens, k, "p") && raw_is(tokens, k + 1, ".") && is_word(tokens, k + 2, "u"))
    return raw_is(tokens, k + 3, ".") && (k + 4 == tokens.size() || tokens[k + 4].after_space) ? 4 : 3;
  return 0;
}

// How the number at p is marked: per unit (or bare) with the tokens after
// it that say so, or in a unit of some dimension.
struct PerUnitValue {
  std::size_t end = 0;  // past the number and its mark
  bool dimensioned = false;
};

PerUnitValue per_unit_value(const std::vector<AskToken>& tokens, std::size_t p) {
  if (const std::size_t mark = per_unit_mark(tokens, p)) return {p + 1 + mark, false};
  if (const std::optional<UnitRun> unit = read_unit_after(tokens, p))
    return {p + 1 + unit->tokens, !is_dimensionless(unit->unit.dim)};
  return {p + 1, false};
}

// "bus N" at k: a bus word and the bus's number.
bool bus_at(const std::vector<AskToken>& tokens, std::size_t k) {
  return is_word_of(list_words().bus, tokens, k) && k + 1 < tokens.size() && written_in_digits(tokens[k + 1]) &&
         tokens[k + 1].raw.size() < 6;
}

std::size_t bus_number(const std::vector<AskToken>& tokens, std::size_t k) {
  return static_cast<std::size_t>(std::stoul(tokens[k + 1].raw));
}

void take(ReadingWork& work, std::size_t first, std::size_t end) {
  for (std::size_t k = first; k < end && k < work.used.size(); ++k) work.used[k] = true;
}

std::string symbols_of(const std::vector<const InputDecl*>& inputs) {
  std::string out;
  for (const InputDecl* d : inputs) out += (out.empty() ? "" : " and ") + d->symbol;
  return out;
}

// A number's JSON text with its sign turned.
JsonValue negated(const JsonValue& number) {
  const std::string& text = number.number_text();
  if (text == "0") return number;
  return JsonValue::number_text(text.starts_with('-') ? text.substr(1) : "-" + text);
}

}  // namespace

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
// 2. Branch lists

namespace {

// Whether "i-j" is written at k: bus numbers glued to their hyphen.
bool bus_pair_at(const std::vector<AskToken>& tokens, std::size_t k) {
  return k + 2 < tokens.size() && written_in_digits(tokens[k]) && tokens[k + 1].raw == "-" &&
         !tokens[k + 1].after_space && written_in_digits(tokens[k + 2]) && !tokens[k + 2].after_space;
}

struct BranchItem {
  std::string from, to, value;
  std::size_t first = 0, end = 0;  // its tokens
  bool dimensioned = false;        // its value has a unit of some dimension
  bool labelled = false;           // written "x pu (branch i-j)"
};

// The branch written at k: "i-j x", "i-j of x", "i-j: x", or "x pu (branch
// i-j)"; none for anything else.
std::optional<BranchItem> branch_item(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k >= tokens.size() || work.used[k]) return std::nullopt;
  if (bus_pair_at(tokens, k)) {
    std::size_t v = k + 3;
    if (is_word(tokens, v, "of") || raw_is(tokens, v, ":") || raw_is(tokens, v, "=")) ++v;
    else if (v < tokens.size() && !tokens[v].after_space) return std::nullopt;
    if (v >= tokens.size() || tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
    const PerUnitValue value = per_unit_value(tokens, v);
    return BranchItem{tokens[k].raw, tokens[k + 2].raw, tokens[v].raw, k, value.end, value.dimensioned, false};
  }
  if (tokens[k].kind != TokenKind::Number) return std::nullopt;
  const PerUnitValue value = per_unit_value(tokens, k);
  std::size_t s = value.end;
  if (!raw_is(tokens, s, "(")) return std::nullopt;
  ++s;
  if (is_word_of(list_words().branch, tokens, s)) ++s;
  if (!bus_pair_at(tokens, s) || !raw_is(tokens, s + 3, ")")) return std::nullopt;
  return BranchItem{tokens[s].raw, tokens[s + 2].raw, tokens[k].raw, k, s + 4, value.dimensioned, true};
}

// Whether a branch word introduces the run at p: "a line 1-2", "tie line
// 1-2", "branches 1-2".
bool introduced_as_branches(const std::vector<AskToken>& tokens, std::size_t p) {
  for (std::size_t k = p; k > 0 && p - k < 2; --k)
    if (is_word_of(list_words().branch, tokens, k - 1)) return true;
  return false;
}

// The run of branches from p, parted by joiners and the words that name
// the next branches ("... 0.2 pu and lines 1-2 0.1"); empty when none
// starts at p.
std::vector<BranchItem> branch_run(const ReadingWork& work, std::size_t p) {
  std::vector<BranchItem> run;
  std::optional<BranchItem> item = branch_item(work, p);
  while (item) {
    run.push_back(*item);
    std::optional<std::size_t> s = after_joiner(work.tokens, item->end);
    if (!s) break;
    while (is_word_of(list_words().branch, work.tokens, *s) || is_word(work.tokens, *s, "a") ||
           is_word(work.tokens, *s, "the"))
      ++*s;
    item = branch_item(work, *s);
  }
  return run;
}

// The bus numbers of an edges text "1-2 0.1; 2-3 0.2", each once.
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

const InputDecl* the_input_of_type(const ProcedureRecord& procedure, std::string_view type);
std::set<std::size_t> buses_of(const InputValue& edges);

// The inputs that take a bus of the network by its number ("faulted bus"):
// integer inputs whose meaning names a bus.
std::vector<const InputDecl*> bus_number_inputs(const ReadingWork& work) {
  std::vector<const InputDecl*> out;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "integer" && !work.placed.contains(d.symbol)) {
      const std::vector<std::string> words = content_words(d.meaning);
      if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return list_words().bus.contains(w); }))
        out.push_back(&d);
    }
  return out;
}

// Whether a word of the input's meaning other than its bus word is said
// beside the bus mention at k ("fault at bus 2", "bus 2 is faulted").
bool said_of_input(const std::vector<AskToken>& tokens, std::size_t k, const InputDecl& input) {
  std::set<std::string> stems;
  for (const std::string& w : content_words(input.meaning))
    if (!list_words().bus.contains(w)) stems.insert(word_stem(w));
  const std::size_t from = k >= kMaxNamingWords ? k - kMaxNamingWords : 0;
  for (std::size_t m = from; m < tokens.size() && m < k + 2 + kMaxNamingWords; ++m)
    if (m != k && m != k + 1 && tokens[m].kind == TokenKind::Word && stems.contains(word_stem(normalize_word(tokens[m].text))))
      return true;
  return false;
}

// In a question about a network, "bus N" names a node: its number is no
// value of another input. A capability input that takes a bus by its
// number gets the one bus the question names, or the one named with the
// input's words ("fault at bus 2" of a faulted bus) when it names several.
void read_bus_labels(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!edges || !work.placed.contains(edges->symbol)) return;
  std::set<std::string> nodes;
  for (const std::size_t bus : buses_of(work.placed.at(edges->symbol))) nodes.insert(std::to_string(bus));
  const std::vector<const InputDecl*> inputs = bus_number_inputs(work);
  std::set<std::string> named, said;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!bus_at(tokens, k) || work.used[k + 1]) continue;
    work.used[k + 1] = true;
    named.insert(tokens[k + 1].raw);
    if (inputs.size() == 1 && said_of_input(tokens, k, *inputs[0])) said.insert(tokens[k + 1].raw);
  }
  if (inputs.size() != 1) return;
  const std::set<std::string>& chosen = named.size() == 1 ? named : said;
  if (chosen.size() == 1 && nodes.contains(*chosen.begin()))
    place(work, inputs[0]->symbol, static_cast<std::int64_t>(std::stoll(*chosen.begin())));
}

}  // namespace

void read_branch_runs(ReadingWork& work) {
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!edges || work.placed.contains(edges->symbol)) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<BranchItem> branches;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<BranchItem> run = branch_run(work, p);
    if (run.empty()) continue;
    if (run.size() < kLeastBareBranches && !run[0].labelled && !introduced_as_branches(tokens, p)) continue;
    take(work, p, run.back().end);
    p = run.back().end - 1;
    branches.insert(branches.end(), run.begin(), run.end());
  }
  if (branches.empty()) return;
  if (std::any_of(branches.begin(), branches.end(), [](const BranchItem& b) { return b.dimensioned; })) {
    work.reading.doubts.push_back(make_doubt(Reason::ListNotPerUnit, {edges->symbol}));
    return;
  }
  std::string text;
  std::set<std::pair<std::string, std::string>> named;
  for (const BranchItem& b : branches) {
    // A branch given twice is a second network, or a correction: which
    // value holds is not clear.
    if (named.contains({b.from, b.to})) {
      work.reading.doubts.push_back(make_doubt(Reason::GivenTwice, {b.from + "-" + b.to}));
      return;
    }
    text += (text.empty() ? "" : "; ") + b.from + "-" + b.to + " " + b.value;
    named.insert({b.from, b.to});
    named.insert({b.to, b.from});
  }
  place(work, edges->symbol, std::move(text));
  // A branch of the network named again ("the flow on line 1-4") is a
  // mention, not a value.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (!work.used[k] && bus_pair_at(tokens, k) && named.contains({tokens[k].raw, tokens[k + 2].raw})) take(work, k, k + 3);
}

// ---------------------------------------------------------------------------
// 3. Values said of buses

namespace {

// The first bus of a vector input that holds one value per bus from it to
// the last bus of the network ("net injections of buses 2..n"); 0 for
// another input.
std::size_t first_bus_of(const InputDecl& input) {
  if (input.type != "vector") return 0;
  const std::size_t at = input.meaning.find("buses ");
  if (at == std::string::npos) return 0;
  std::size_t k = at + 6, first = 0;
  for (; k < input.meaning.size() && is_ascii_digit(static_cast<unsigned char>(input.meaning[k])) && first < 1000; ++k)
    first = first * 10 + static_cast<std::size_t>(input.meaning[k] - '0');
  return input.meaning.compare(k, 3, "..n") == 0 ? first : 0;
}

// The sign a role word gives the value it says: +1 an injection, -1 a load
// (a negative injection), 0 no role.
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

struct BusValue {
  std::size_t bus = 0;
  std::optional<std::size_t> value;  // the number's position; none for a value said in words ("no load")
  int sign = 0;
  std::size_t first = 0, end = 0;  // the tokens of the statement
  bool dimensioned = false;
  std::optional<std::size_t> none_word;  // the "no" of "no net injection"
};

// The buses a list is said to be at, from k: "buses 2 to 4", "buses 2-4",
// "buses 2, 3 and 4"; the bus numbers and the position after them.
std::optional<std::pair<std::vector<std::size_t>, std::size_t>> buses_listed(const std::vector<AskToken>& tokens,
                                                                           std::size_t k) {
  if (!bus_at(tokens, k)) return std::nullopt;
  std::vector<std::size_t> buses{bus_number(tokens, k)};
  std::size_t s = k + 2;
  const bool range = is_word(tokens, s, "to") || (raw_is(tokens, s, "-") && !tokens[s].after_space);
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
      if (!out.sign) out.sign = role_sign(tokens, v.end);  // "bus 2: 0.5 pu generation"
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

// Whether the bus at k is called the slack ("slack bus 1", "bus 1 slack",
// "bus 1 as slack", "bus 1 is the slack").
bool called_slack(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::set<std::string>& slack = list_words().slack;
  if (k > 0 && is_word_of(slack, tokens, k - 1)) return true;
  for (std::size_t m = k + 2; m < tokens.size() && m <= k + 4; ++m) {
    if (is_word_of(slack, tokens, m)) return true;
    if (!is_word(tokens, m, "as") && !is_word(tokens, m, "is") && !is_word(tokens, m, "the")) break;
  }
  return false;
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
    if (!said) continue;
    if (!said->sign) said->sign = last_role(tokens, sentence_of(tokens, said->first).first, said->first);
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

}  // namespace

void read_bus_values(ReadingWork& work) {
  const InputDecl* input = nullptr;
  std::size_t first_bus = 0;
  for (const InputDecl& d : work.procedure.inputs)
    if (const std::size_t f = first_bus_of(d); f > 0 && !work.placed.contains(d.symbol)) {
      input = &d;
      first_bus = f;
    }
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!input || !edges || !work.placed.contains(edges->symbol)) return;
  const std::set<std::size_t> buses = buses_of(work.placed.at(edges->symbol));
  const std::size_t last_bus = buses.empty() ? 0 : *buses.rbegin();
  if (last_bus < first_bus) return;
  const std::vector<AskToken>& tokens = work.tokens;
  BusRead read;
  read_listed_bus_values(work, *input, read);
  read_single_bus_values(work, *input, read);
  if (read.spans.empty()) return;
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
  place(work, input->symbol, std::move(list));
}

// ---------------------------------------------------------------------------
// 7. The stage

void read_written_lists(ReadingWork& work) {
  if (std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), is_list_input)) return;
  read_branch_runs(work);
  read_bus_values(work);
  read_bus_labels(work);
}

}  // namespace qv
