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
#include <array>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "reader/annotation.h"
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
// Longest name of a cost curve written before it ("F1", "C12").
constexpr std::size_t kMaxCurveNameLength = 3;

// ---------------------------------------------------------------------------
// 1. List words and small readers

struct ListWords {
  std::set<std::string> branch, injection, load, flow, none, bus, slack, every, unit_noun, per_unit, fall, rise, charging, generator, money, charge, discharge;
  std::map<std::string, std::string> time_units;  // "hour" h
  std::map<std::string, std::string> step_words;  // "hourly" 1 h
  std::map<std::string, std::size_t> counts;  // "two" 2, "both" 2
};

const ListWords& list_words() {
  static const ListWords words = [] {
    ListWords w;
    const std::map<std::string_view, std::set<std::string>*> roles{
        {"branch", &w.branch}, {"injection", &w.injection}, {"load", &w.load}, {"flow", &w.flow}, {"none", &w.none},
        {"bus", &w.bus},       {"slack", &w.slack},         {"every", &w.every},        {"unit_noun", &w.unit_noun},
        {"per_unit", &w.per_unit}, {"fall", &w.fall}, {"rise", &w.rise},
        {"charging", &w.charging}, {"generator", &w.generator}, {"money", &w.money},
        {"charge", &w.charge}, {"discharge", &w.discharge}};
    for (const JsonValue& row : reader_lexicon().section("list_words")) {
      const auto into = roles.find(row_text(row, "role"));
      for (std::string_view form : row_texts(row, "forms"))
        if (into != roles.end()) into->second->insert(std::string(form));
      for (const auto& [member, into_map] : {std::pair{"time_units", &w.time_units}, std::pair{"step_words", &w.step_words}})
        if (const JsonValue* m = row.find(member); m && m->is_object())
          for (const JsonMember& entry : m->members())
            if (entry.value.is_string()) (*into_map)[entry.key] = entry.value.text();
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

bool is_bus_word(std::string_view word) {
  return list_words().bus.contains(std::string(word)) || list_words().bus.contains(normalize_word(word));
}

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
// 4. Lists typed by their unit

namespace {

// A vector input and the unit its meaning gives its values in ("in kW");
// none for pure numbers.
struct ListInput {
  const InputDecl* decl = nullptr;
  std::optional<ParsedUnit> unit;
};

// The vector inputs still open, but those that hold one value per bus. A
// list's numbers are not converted on their way in, so an input of a kind
// with a dimension whose meaning says no unit takes no typed list: which
// unit its numbers are in is not said.
std::vector<ListInput> open_vector_inputs(const ReadingWork& work) {
  std::vector<ListInput> out;
  for (const InputDecl& d : work.procedure.inputs) {
    if (d.type != "vector" || work.placed.contains(d.symbol) || first_bus_of(d) > 0) continue;
    std::optional<ParsedUnit> unit = meaning_unit(d.meaning);
    if (!unit && kind_dimension(work.model, d.kind)) continue;
    out.push_back({&d, unit});
  }
  return out;
}

// The unit written after a value: its text ("%" for a percent mark) and
// what it reads as (none for a percent mark).
struct ValueUnit {
  std::string text;
  std::optional<ParsedUnit> unit;
  std::size_t tokens = 0;
};

std::optional<ValueUnit> value_unit_after(const std::vector<AskToken>& tokens, std::size_t p) {
  if (percent_after(tokens, p)) return ValueUnit{"%", std::nullopt, 1};
  if (const std::optional<UnitRun> run = read_unit_after(tokens, p)) return ValueUnit{run->text, run->unit, run->tokens};
  return std::nullopt;
}

// The places the decimal point moves to take a value in the unit into the
// input's unit: -2 for a percent of a pure number, a power of ten between
// units of one dimension; none when the value does not fit the input.
std::optional<int> shift_into(const ValueUnit& u, const ListInput& input) {
  if (!u.unit) return input.unit ? std::nullopt : std::optional<int>(-2);
  if (!input.unit || u.unit->offset != 0.0 || input.unit->offset != 0.0 || !dimensions_equal(u.unit->dim, input.unit->dim))
    return std::nullopt;
  const double ratio = u.unit->factor / input.unit->factor;
  const long places = std::lround(std::log10(ratio));
  if (std::labs(places) > kMaxUnitShift || std::fabs(ratio / std::pow(10.0, static_cast<double>(places)) - 1.0) > 1e-12)
    return std::nullopt;
  return static_cast<int>(places);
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

// A list read for one input: its values as written, moved into the
// input's unit, and the tokens it spans.
struct TypedList {
  std::size_t input = 0;
  JsonValue values = JsonValue::array();
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  bool readable = true;  // every value reads as a plain decimal number
};

void add_value(TypedList& list, std::string_view raw, const ValueUnit& unit, const ListInput& input) {
  std::optional<JsonValue> v = number_as_written(raw, *shift_into(unit, input));
  if (v) list.values.push_back(std::move(*v));
  else list.readable = false;
}

bool is_exponent(const std::vector<AskToken>& tokens, std::size_t p) { return p > 0 && tokens[p - 1].raw == "^"; }

// The numbers from p parted by joiners, the one after "and" the last.
std::vector<std::size_t> joined_numbers(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> chain{p};
  while (chain.size() < kMaxListElements) {
    const std::size_t last = chain.back();
    const std::optional<ValueUnit> unit = value_unit_after(tokens, last);
    const std::size_t after = last + 1 + (unit ? unit->tokens : 0);
    const std::optional<std::size_t> s = after_joiner(tokens, after);
    if (!s || *s >= tokens.size() || tokens[*s].kind != TokenKind::Number || work.used[*s]) break;
    chain.push_back(*s);
    if (is_word(tokens, *s - 1, "and")) break;
  }
  return chain;
}

// A run of numbers with one unit: written after each ("40 A, 60 A and -20
// A") or after the last alone ("3, 5, 8 and 12 m/s"), at least
// kLeastTypedRun of them; the positions and the unit.
std::optional<std::pair<std::vector<std::size_t>, ValueUnit>> typed_run(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[p].kind != TokenKind::Number || work.used[p] || is_exponent(tokens, p)) return std::nullopt;
  std::vector<std::size_t> chain = joined_numbers(work, p);
  std::vector<std::optional<ValueUnit>> units;
  for (std::size_t k : chain) units.push_back(value_unit_after(tokens, k));
  std::size_t f = 0;
  while (f < chain.size() && !units[f]) ++f;
  if (f == chain.size()) return std::nullopt;
  std::size_t last = f;
  if (f == 0)
    while (last + 1 < chain.size() && units[last + 1] && units[last + 1]->text == units[0]->text) ++last;
  chain.resize(last + 1);
  if (chain.size() < kLeastTypedRun) return std::nullopt;
  return std::pair{chain, *units[last]};
}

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
        TypedList a{order->first}, b{order->second};
        for (const auto& [x, y] : pairs) {
          add_value(a, tokens[x->position].raw, *x->unit, inputs[a.input]);
          add_value(b, tokens[y->position].raw, *y->unit, inputs[b.input]);
          a.spans.emplace_back(x->position, x->end);
          a.spans.emplace_back(y->position, y->end);
        }
        lists.push_back(std::move(a));
        lists.push_back(std::move(b));
      }
      g = pairs.size() >= kLeastPairs ? next : g + 1;
    }
    first = end + 1;
  }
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
    if (several) {
      work.reading.doubts.push_back(make_doubt(Reason::ListsUnclear));
      take(work, p, end);
    } else if (input) {
      TypedList list{*input};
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
    } else {
      place(work, symbol, std::move(list.values));
    }
  }
}

}  // namespace

void read_typed_lists(ReadingWork& work) {
  const std::vector<ListInput> inputs = open_vector_inputs(work);
  if (inputs.empty()) return;
  std::vector<TypedList> lists;
  read_typed_runs(work, inputs, lists);
  // The runs' values are taken before pairs are looked for.
  for (const TypedList& list : lists)
    for (const auto& [first, end] : list.spans) take(work, first, end);
  read_value_pairs(work, inputs, lists);
  place_typed_lists(work, inputs, lists);
}

// ---------------------------------------------------------------------------
// 5. One value for every unit

namespace {

// The length of a list already placed on a vector input, or 0.
std::size_t placed_length(const ReadingWork& work, const InputDecl& input) {
  const auto it = work.placed.find(input.symbol);
  if (it == work.placed.end()) return 0;
  const JsonValue* list = std::get_if<JsonValue>(&it->second);
  return list && list->is_array() ? list->items().size() : 0;
}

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
  for (std::size_t k = p + 1; k < tokens.size() && k <= p + 1 + kMaxQuantifierGap; ++k) {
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
      place(work, inputs[*input].decl->symbol, std::move(*list));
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
          place(work, inputs[i].decl->symbol, std::move(*other));
        }
      }
      p = counted->end - 1;
    } else if (const auto quantified = quantified_value(work, p)) {
      bool several = false;
      const std::optional<std::size_t> input = fitting_input(quantified->second, inputs, several);
      if (!input) continue;
      // As many as the list already read beside it.
      std::size_t n = 0;
      for (const InputDecl& d : work.procedure.inputs)
        if (d.type == "vector" && first_bus_of(d) == 0) n = std::max(n, placed_length(work, d));
      const auto count = list_words().counts.find(tokens[p].text);
      take(work, p, quantified->first + 1 + quantified->second.tokens);
      if (n == 0 || (count != list_words().counts.end() && count->second != n)) {
        work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {inputs[*input].decl->symbol}));
        continue;
      }
      if (std::optional<JsonValue> list = copies(tokens[quantified->first].raw, quantified->second, inputs[*input], n))
        place(work, inputs[*input].decl->symbol, std::move(*list));
    }
  }
}

// ---------------------------------------------------------------------------
// 6. Cost curves

namespace {

// What a cost curve's number is: the constant, linear or quadratic
// coefficient, or an output limit.
enum class CostPart : std::uint8_t { A, B, C, Limits };

struct CostItem {
  CostPart part = CostPart::A;
  std::vector<JsonValue> values;  // one coefficient, or the two limits
  std::size_t first = 0, end = 0;
};

// Whether the word is the output variable of a cost curve: "P", "Pg",
// "P1", "P_G", squared when it ends in "²".
bool is_output_variable(const AskToken& t, bool& squared) {
  if (t.kind != TokenKind::Word) return false;
  std::string_view text = t.text;
  squared = text.ends_with("\u00b2");
  if (squared) text.remove_suffix(2);
  if (text.empty() || text.size() > 4 || text[0] != 'p') return false;
  text.remove_prefix(1);
  if (text.starts_with('_')) text.remove_prefix(1);
  if (text.starts_with('g') || text.starts_with('i')) text.remove_prefix(1);
  return std::all_of(text.begin(), text.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); });
}

// The term of a polynomial at k: its degree and the end of its tokens.
std::optional<std::pair<CostPart, std::size_t>> polynomial_term(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Number) return std::nullopt;
  std::size_t v = k + 1;
  bool squared = false;
  if (v >= tokens.size() || !is_output_variable(tokens[v], squared)) return std::pair{CostPart::A, v};
  ++v;
  if (!squared && raw_is(tokens, v, "^") && raw_is(tokens, v + 1, "2") && !tokens[v].after_space) {
    squared = true;
    v += 2;
  }
  return std::pair{squared ? CostPart::C : CostPart::B, v};
}

// A polynomial "a + bP + cP²" in any order of its terms, a sign before a
// term kept with it; its terms, or none when fewer than two terms are
// joined by signs.
std::vector<CostItem> polynomial_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<CostItem> terms;
  std::string sign;
  for (std::size_t k = p; k < tokens.size();) {
    if (work.used[k]) break;
    const auto term = polynomial_term(tokens, k);
    if (!term) break;
    std::string raw = tokens[k].raw;
    if (sign == "-") raw = raw.starts_with('-') ? raw.substr(1) : raw.starts_with('+') ? "-" + raw.substr(1) : "-" + raw;
    const std::optional<JsonValue> value = number_as_written(raw);
    if (!value) return {};
    terms.push_back({term->first, {*value}, k, term->second});
    k = term->second;
    if (!raw_is(tokens, k, "+") && !raw_is(tokens, k, "-")) break;
    sign = tokens[k].raw;
    ++k;
  }
  if (terms.size() < 2 || std::none_of(terms.begin(), terms.end(), [](const CostItem& t) { return t.part != CostPart::A; }))
    return {};
  return terms;
}

// A currency sign or name ("$", "€", "USD").
bool is_money(const AskToken& t) {
  if (t.kind == TokenKind::Symbol) return t.raw == "$" || t.raw == "\u20ac" || t.raw == "\u00a3";
  return is_word_of(list_words().money, {t}, 0);
}

// The coefficient that a money unit after a number says: "$/h" the
// constant, "$/MWh" the linear, "$/MW²h" the quadratic one.
std::optional<std::pair<CostPart, std::size_t>> money_term(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t m = k + 1;
  if (m >= tokens.size()) return std::nullopt;
  if (!is_money(tokens[m]) || !raw_is(tokens, m + 1, "/") || m + 2 >= tokens.size()) return std::nullopt;
  std::string per = tokens[m + 2].text;
  std::size_t end = m + 3;
  if (per == "mw" && raw_is(tokens, end, "^") && raw_is(tokens, end + 1, "2") && is_word(tokens, end + 2, "h")) {
    per = "mw2h";
    end += 3;
  }
  if (per == "h" || per == "hr") return std::pair{CostPart::A, end};
  if (per == "mwh") return std::pair{CostPart::B, end};
  if (per == "mw\u00b2h" || per == "mw2h") return std::pair{CostPart::C, end};
  return std::nullopt;
}

// Output limits "200-450 MW", "50 to 300 MW", "50 MW to 300 MW", in MW.
std::optional<CostItem> limits_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Number || work.used[k]) return std::nullopt;
  std::size_t m = k + 1;
  std::optional<ValueUnit> first_unit = value_unit_after(tokens, k);
  if (first_unit) m += first_unit->tokens;
  const bool dash = raw_is(tokens, m, "-") && !first_unit;
  const bool between = k > 0 && is_word(tokens, k - 1, "between") && is_word(tokens, m, "and");
  if (!dash && !between && !is_word(tokens, m, "to")) return std::nullopt;
  ++m;
  if (m >= tokens.size() || tokens[m].kind != TokenKind::Number || work.used[m]) return std::nullopt;
  const std::optional<ValueUnit> unit = value_unit_after(tokens, m);
  static const ListInput in_mw{nullptr, parse_unit("MW").ok() ? std::optional(parse_unit("MW").value()) : std::nullopt};
  if (!unit || !shift_into(*unit, in_mw) || (first_unit && first_unit->text != unit->text)) return std::nullopt;
  const int shift = *shift_into(*unit, in_mw);
  const std::optional<JsonValue> low = number_as_written(tokens[k].raw, shift);
  const std::optional<JsonValue> high = number_as_written(tokens[m].raw, shift);
  if (!low || !high) return std::nullopt;
  return CostItem{CostPart::Limits, {*low, *high}, k, m + 1 + unit->tokens};
}

// Whether the matrix input's rows are a unit's cost curve with its limits:
// "a ($/h), b ($/MWh), c ($/MW^2 h), Pmin (MW), Pmax (MW)".
bool holds_cost_curves(const InputDecl& input) {
  if (input.type != "matrix") return false;
  std::size_t at = 0;
  for (std::string_view part : {"a (", "b (", "c (", "Pmin", "Pmax"}) {
    at = input.meaning.find(part, at);
    if (at == std::string::npos) return false;
  }
  return true;
}

}  // namespace

void read_cost_curves(ReadingWork& work) {
  const InputDecl* costs = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (holds_cost_curves(d) && !work.placed.contains(d.symbol)) costs = &d;
  if (!costs) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<CostItem> items;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (work.used[k] || tokens[k].kind != TokenKind::Number || is_exponent(tokens, k)) continue;
    if (std::vector<CostItem> terms = polynomial_at(work, k); !terms.empty()) {
      take(work, terms.front().first, terms.back().end);  // the signs between the terms too
      // The curve's name before it ("F1 = ...", "C2: ...") names no quantity.
      const std::size_t at = terms.front().first;
      if (at >= 2 && (raw_is(tokens, at - 1, "=") || raw_is(tokens, at - 1, ":")) &&
          tokens[at - 2].kind == TokenKind::Word && tokens[at - 2].raw.size() <= kMaxCurveNameLength)
        work.used[at - 2] = true;
      k = terms.back().end - 1;
      for (CostItem& t : terms) items.push_back(std::move(t));
    } else if (const auto money = money_term(tokens, k)) {
      if (std::optional<JsonValue> v = number_as_written(tokens[k].raw)) items.push_back({money->first, {*v}, k, money->second});
      k = money->second - 1;
    } else if (std::optional<CostItem> limits = limits_at(work, k)) {
      k = limits->end - 1;
      items.push_back(std::move(*limits));
    }
  }
  if (items.empty()) return;
  // One curve after another: a part given again begins the next unit's.
  std::vector<std::array<std::optional<std::vector<JsonValue>>, 4>> curves(1);
  for (const CostItem& item : items) {
    take(work, item.first, item.end);
    auto& slot = curves.back()[static_cast<std::size_t>(item.part)];
    if (slot) curves.emplace_back();
    curves.back()[static_cast<std::size_t>(item.part)] = item.values;
  }
  JsonValue rows = JsonValue::array();
  for (std::size_t u = 0; u < curves.size(); ++u) {
    JsonValue row = JsonValue::array();
    for (const auto& part : curves[u]) {
      if (!part) {
        work.reading.doubts.push_back(make_doubt(
            Reason::CostCurveUnclear, {std::to_string(u + 1), "it needs a constant, a linear and a quadratic cost and "
                                                              "the output limits"}));
        return;
      }
      for (const JsonValue& v : *part) row.push_back(v);
    }
    rows.push_back(std::move(row));
  }
  // "three units" said of curves of another count: which is wrong is not clear.
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    const auto count = list_words().counts.find(tokens[k].text);
    if (count != list_words().counts.end() && is_word_of(list_words().unit_noun, tokens, k + 1) &&
        count->second != rows.items().size()) {
      work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {costs->symbol}));
      return;
    }
  }
  place(work, costs->symbol, std::move(rows));
  // The curves' money unit said apart ("... (100-225 MW) in $/h") is theirs.
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k)
    if (is_money(tokens[k]) && !work.used[k] && raw_is(tokens, k + 1, "/") && tokens[k + 2].kind == TokenKind::Word)
      take(work, k, k + 3);
}

// ---------------------------------------------------------------------------
// 6b. A change said to fall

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

}  // namespace

void read_falling_changes(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  for (const InputDecl& d : work.procedure.inputs) {
    const std::string noun = falling_noun(d);
    if (noun.empty() || !is_number_input(d) || work.placed.contains(d.symbol)) continue;
    const ListInput input{&d, meaning_unit(d.meaning)};
    for (std::size_t first = 0; first < tokens.size();) {
      const std::size_t end = sentence_of(tokens, first).second;
      bool falls = false, rises = false, of_units = false, of_noun = false;
      std::vector<std::size_t> fitting;
      for (std::size_t k = first; k < end; ++k) {
        if (is_word_of(words.fall, tokens, k)) {
          falls = true;
          // "a 150 MW unit trips": what falls is a unit, not the noun.
          for (std::size_t m = k > kMaxNamingWords ? k - kMaxNamingWords : 0; m < k; ++m)
            of_units = of_units || is_word_of(words.unit_noun, tokens, m);
        }
        rises = rises || is_word_of(words.rise, tokens, k);
        of_noun = of_noun || (tokens[k].kind == TokenKind::Word && normalize_word(tokens[k].text) == noun);
        if (tokens[k].kind == TokenKind::Number && !work.used[k])
          if (const std::optional<ValueUnit> unit = value_unit_after(tokens, k); unit && shift_into(*unit, input))
            fitting.push_back(k);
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
        place(work, d.symbol, *negated(*value).as_f64());
        return;
      }
      first = end + 1;
    }
  }
}

// ---------------------------------------------------------------------------
// 6c. Rows of an AC network: lines, loads and generators

namespace {

// The fields of a matrix input's rows, from its meaning ("one row per
// load: bus, P, Q (per unit)" gives bus, P, Q).
std::vector<std::string> row_fields(const InputDecl& input) {
  std::vector<std::string> fields;
  const std::size_t colon = input.meaning.find(':');
  if (input.type != "matrix" || colon == std::string::npos) return fields;
  std::string rest = input.meaning.substr(colon + 1);
  rest = rest.substr(0, rest.find('('));
  for (const std::string& piece : cut_pieces(rest, ',')) {
    const std::size_t a = piece.find_first_not_of(' '), b = piece.find_last_not_of(' ');
    if (a != std::string::npos) fields.push_back(piece.substr(a, b - a + 1));
  }
  return fields;
}

struct NetworkInputs {
  const InputDecl* lines = nullptr;  // from bus, to bus, r, x, total shunt b
  const InputDecl* loads = nullptr;  // bus, P, Q
  const InputDecl* gens = nullptr;   // bus, P, V
};

NetworkInputs network_inputs(const ReadingWork& work) {
  NetworkInputs out;
  for (const InputDecl& d : work.procedure.inputs) {
    const std::vector<std::string> f = row_fields(d);
    if (f.size() == 5 && f[0] == "from bus" && f[1] == "to bus" && f[2] == "r" && f[3] == "x" && f[4].ends_with(" b"))
      out.lines = &d;
    else if (f == std::vector<std::string>{"bus", "P", "Q"})
      out.loads = &d;
    else if (f == std::vector<std::string>{"bus", "P", "V"})
      out.gens = &d;
  }
  return out;
}

const Span* complex_at(const ReadingWork& work, std::size_t k) {
  const Span* span = work.annotation.span_at(k);
  return span && span->kind == SpanKind::Complex && span->first == k && span->text != "0" ? span : nullptr;
}

JsonValue written(const std::string& raw) {
  std::optional<JsonValue> v = number_as_written(raw);
  return v ? *v : JsonValue();
}

struct LineRow {
  std::string from, to;
  std::vector<JsonValue> rx;          // r and x
  std::optional<JsonValue> charging;  // total shunt b, when written with the line
  std::size_t first = 0, end = 0;
};

// Whether the question names the fields of a bracketed line value in the
// rows' order: "r" before "x".
bool names_r_then_x(const std::vector<AskToken>& tokens) {
  std::size_t r = tokens.size();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (is_word(tokens, k, "r") && r == tokens.size()) r = k;
    if (is_word(tokens, k, "x") && r < k) return true;
  }
  return false;
}

// A line "i-j r + jx [pu] [with b pu ...]" or "i-j (r, x[, b])" at k.
std::optional<LineRow> line_row(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (work.used[k] || !bus_pair_at(tokens, k)) return std::nullopt;
  LineRow row{tokens[k].raw, tokens[k + 2].raw, {}, std::nullopt, k, 0};
  std::size_t v = k + 3;
  if (is_word(tokens, v, "of")) ++v;
  if (v >= tokens.size()) return std::nullopt;
  if (const Span* z = complex_at(work, v)) {
    row.rx = {written(z->text), written(z->imag_text)};
    v = z->end;
    v += per_unit_mark(tokens, v - 1);
  } else if (tokens[v].kind == TokenKind::Group && names_r_then_x(tokens)) {
    const std::optional<JsonValue> values = read_number_list(tokens[v].raw);
    if (!values || values->items().size() < 2 || values->items().size() > 3 || !values->items()[0].is_number())
      return std::nullopt;
    row.rx = {values->items()[0], values->items()[1]};
    if (values->items().size() == 3) row.charging = values->items()[2];
    ++v;
  } else {
    return std::nullopt;
  }
  if (is_word(tokens, v, "with") && v + 1 < tokens.size() && tokens[v + 1].kind == TokenKind::Number) {
    row.charging = written(tokens[v + 1].raw);
    v += 2 + per_unit_mark(tokens, v + 1);
    // "... with 0.03 pu total line charging"
    while (is_word_of(list_words().charging, tokens, v) || is_word_of(list_words().branch, tokens, v) ||
           is_word(tokens, v, "total"))
      ++v;
  }
  row.end = v;
  return row;
}

// "no line charging", "without shunt charging", "neglecting the charging":
// every line's shunt b is 0. The position of the word that says none.
std::optional<std::size_t> no_charging(const std::vector<AskToken>& tokens) {
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (!is_word_of(list_words().none, tokens, k) && !is_word(tokens, k, "without") && !is_word(tokens, k, "neglecting"))
      continue;
    for (std::size_t m = k + 1; m < tokens.size() && m <= k + 3; ++m)
      if (is_word_of(list_words().charging, tokens, m)) return k;
  }
  return std::nullopt;
}

// A load "bus N P + jQ", "P + jQ at bus N" or "P pu real and Q pu reactive
// power at bus N" in a sentence about loads: the bus, P and Q.
struct PowerAtBus {
  std::size_t bus = 0;
  JsonValue first, second;
  std::size_t from = 0, end = 0;
};

std::optional<PowerAtBus> load_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (work.used[k]) return std::nullopt;
  PowerAtBus out;
  out.from = k;
  std::size_t after = 0;
  if (const Span* s = complex_at(work, k)) {
    out.first = written(s->text);
    out.second = written(s->imag_text);
    after = s->end + per_unit_mark(tokens, s->end - 1);
    if (k >= 2 && bus_at(tokens, k - 2)) {
      out.bus = bus_number(tokens, k - 2);
      out.from = k - 2;
      out.end = after;
      return out;
    }
  } else if (tokens[k].kind == TokenKind::Number) {
    // "1.0 pu real and 0.5 pu reactive power"
    std::size_t m = k + 1 + per_unit_mark(tokens, k);
    if (!is_word(tokens, m, "real") && !is_word(tokens, m, "active")) return std::nullopt;
    m += is_word(tokens, m + 1, "power") ? 2 : 1;
    if (!is_word(tokens, m, "and") || m + 1 >= tokens.size() || tokens[m + 1].kind != TokenKind::Number) return std::nullopt;
    const std::size_t q = m + 1;
    m = q + 1 + per_unit_mark(tokens, q);
    if (!is_word(tokens, m, "reactive")) return std::nullopt;
    m += is_word(tokens, m + 1, "power") ? 2 : 1;
    out.first = written(tokens[k].raw);
    out.second = written(tokens[q].raw);
    after = m;
  } else {
    return std::nullopt;
  }
  if (!is_word(tokens, after, "at") || !bus_at(tokens, after + 1)) return std::nullopt;
  out.bus = bus_number(tokens, after + 1);
  out.end = after + 3;
  return out;
}

// A voltage-controlled generator "generator at bus N producing P pu at V
// pu": the bus, P and V.
std::optional<PowerAtBus> generator_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (!bus_at(tokens, k) || work.used[k + 1]) return std::nullopt;
  bool named = false;
  for (std::size_t m = k > kMaxNamingWords ? k - kMaxNamingWords : 0; m < k; ++m)
    named = named || is_word_of(list_words().generator, tokens, m);
  std::size_t m = k + 2;
  if (!named || role_sign(tokens, m) <= 0) return std::nullopt;
  ++m;
  if (m >= tokens.size() || tokens[m].kind != TokenKind::Number || work.used[m]) return std::nullopt;
  const std::size_t p = m;
  m = p + 1 + per_unit_mark(tokens, p);
  if (!is_word(tokens, m, "at") || m + 1 >= tokens.size() || tokens[m + 1].kind != TokenKind::Number) return std::nullopt;
  const std::size_t v = m + 1;
  const PerUnitValue voltage = per_unit_value(tokens, v);
  if (voltage.dimensioned) return std::nullopt;
  PowerAtBus out{bus_number(tokens, k), written(tokens[p].raw), written(tokens[v].raw), k, voltage.end};
  if (is_word(tokens, out.end, "voltage")) ++out.end;
  return out;
}

// The voltage said of the slack bus after its mention ("slack bus 1 held
// at 1.05 pu", "bus 1 as slack at 1.0 pu"), placed on the pure-number input
// of the slack bus's voltage.
void read_slack_voltage(ReadingWork& work, std::size_t from) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* input = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !kind_dimension(work.model, d.kind) && !work.placed.contains(d.symbol) &&
        d.meaning.find("slack") != std::string::npos && d.meaning.find("voltage") != std::string::npos)
      input = &d;
  if (!input) return;
  for (std::size_t m = from; m < tokens.size() && m <= from + kMaxBusValueGap; ++m) {
    if (tokens[m].kind == TokenKind::Number) {
      const PerUnitValue v = per_unit_value(tokens, m);
      const std::optional<JsonValue> value = number_as_written(tokens[m].raw);
      if (work.used[m] || v.dimensioned || !value) return;
      take(work, m, v.end);
      place(work, input->symbol, *value->as_f64());
      return;
    }
    if (tokens[m].kind != TokenKind::Word || is_joiner(tokens[m])) return;
  }
}

JsonValue matrix_of(const std::vector<std::vector<JsonValue>>& rows) {
  JsonValue out = JsonValue::array();
  for (const std::vector<JsonValue>& r : rows) {
    JsonValue row = JsonValue::array();
    for (const JsonValue& v : r) row.push_back(v);
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

void read_network_rows(ReadingWork& work) {
  const NetworkInputs inputs = network_inputs(work);
  if (!inputs.lines || !inputs.loads || work.placed.contains(inputs.lines->symbol)) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<LineRow> lines;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<LineRow> run;
    for (std::optional<LineRow> row = line_row(work, p); row;) {
      run.push_back(*row);
      std::optional<std::size_t> s = after_joiner(tokens, row->end);
      if (!s) break;
      while (is_word_of(list_words().branch, tokens, *s) || is_word(tokens, *s, "a") || is_word(tokens, *s, "the")) ++*s;
      row = *s < tokens.size() ? line_row(work, *s) : std::nullopt;
    }
    if (run.empty()) continue;
    if (run.size() < kLeastBareBranches && !introduced_as_branches(tokens, p)) continue;
    for (const LineRow& r : run) take(work, r.first, r.end);
    p = run.back().end - 1;
    lines.insert(lines.end(), run.begin(), run.end());
  }
  if (lines.empty()) return;
  const std::optional<std::size_t> none = no_charging(tokens);
  std::vector<std::vector<JsonValue>> line_rows;
  std::set<std::size_t> buses;
  std::set<std::pair<std::string, std::string>> named;
  for (const LineRow& r : lines) {
    const std::string name = r.from + "-" + r.to;
    if (!named.insert({r.from, r.to}).second || !named.insert({r.to, r.from}).second) {
      work.reading.doubts.push_back(make_doubt(Reason::GivenTwice, {name}));
      return;
    }
    if (r.charging.has_value() == none.has_value()) {
      work.reading.doubts.push_back(make_doubt(Reason::LineChargingUnclear, {name}));
      return;
    }
    line_rows.push_back({written(r.from), written(r.to), r.rx[0], r.rx[1], r.charging ? *r.charging : written("0")});
    buses.insert(static_cast<std::size_t>(std::stoul(r.from)));
    buses.insert(static_cast<std::size_t>(std::stoul(r.to)));
  }
  if (none) work.reading.words_read.push_back(*none);
  // The loads and generators said of buses.
  std::map<std::size_t, std::vector<JsonValue>> loads, gens;
  std::optional<Doubt> doubt;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (std::optional<PowerAtBus> g = inputs.gens ? generator_at(work, k) : std::nullopt) {
      take(work, g->from, g->end);
      if (!gens.emplace(g->bus, std::vector<JsonValue>{written(std::to_string(g->bus)), g->first, g->second}).second)
        doubt = make_doubt(Reason::BusValueTwice, {std::to_string(g->bus)});
      k = g->end - 1;
    } else if (std::optional<PowerAtBus> l = load_at(work, k)) {
      if (last_role(tokens, sentence_of(tokens, l->from).first, l->from) >= 0) continue;  // no load said
      take(work, l->from, l->end);
      if (!loads.emplace(l->bus, std::vector<JsonValue>{written(std::to_string(l->bus)), l->first, l->second}).second)
        doubt = make_doubt(Reason::BusValueTwice, {std::to_string(l->bus)});
      k = l->end - 1;
    }
  }
  const std::size_t slack = *buses.begin();
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!bus_at(tokens, k)) continue;
    const std::size_t bus = bus_number(tokens, k);
    if (called_slack(tokens, k) && bus != slack && !doubt)
      doubt = make_doubt(Reason::SlackNotItsBus, {std::to_string(bus), std::to_string(slack)});
    if (buses.contains(bus)) work.used[k + 1] = true;
    if (called_slack(tokens, k)) read_slack_voltage(work, k + 2);
  }
  for (const auto* rows : {&loads, &gens})
    for (const auto& [bus, row] : *rows)
      if ((bus == slack || !buses.contains(bus)) && !doubt)
        doubt = make_doubt(Reason::BusOutsideNetwork, {std::to_string(bus)});
  for (std::size_t bus : buses)
    if (bus != slack && !loads.contains(bus) && !gens.contains(bus) && !doubt)
      doubt = make_doubt(Reason::BusValueMissing, {std::to_string(bus)});
  if (doubt) {
    work.reading.doubts.push_back(std::move(*doubt));
    return;
  }
  place(work, inputs.lines->symbol, matrix_of(line_rows));
  std::vector<std::vector<JsonValue>> load_rows, gen_rows;
  for (auto& [bus, row] : loads) load_rows.push_back(row);
  for (auto& [bus, row] : gens) gen_rows.push_back(row);
  if (!load_rows.empty()) place(work, inputs.loads->symbol, matrix_of(load_rows));
  if (!gen_rows.empty()) place(work, inputs.gens->symbol, matrix_of(gen_rows));
}

// ---------------------------------------------------------------------------
// 6d. Values said step by step

namespace {

// The time step input: a number input of a kind with a dimension whose
// meaning speaks of a step ("length of each time step").
const InputDecl* step_input(const ReadingWork& work) {
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !work.placed.contains(d.symbol) && kind_dimension(work.model, d.kind) &&
        d.meaning.find("step") != std::string::npos)
      return &d;
  return nullptr;
}

// A duration written at k: a number or a count word and a unit of time, as
// a unit ("15 min") or a word ("one hour", "2 hours"); the text to place
// ("1 h") and the end, or none.
std::optional<std::pair<std::string, std::size_t>> duration_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size()) return std::nullopt;
  std::string number;
  if (tokens[k].kind == TokenKind::Number) {
    number = tokens[k].raw;
    if (const std::optional<UnitRun> unit = read_unit_after(tokens, k))
      if (unit->unit.dim == parse_unit("s").value().dim) return std::pair{number + " " + unit->text, k + 1 + unit->tokens};
  } else if (const auto count = list_words().counts.find(tokens[k].text); count != list_words().counts.end()) {
    number = std::to_string(count->second);
  } else {
    return std::nullopt;
  }
  if (k + 1 >= tokens.size()) return std::nullopt;
  const auto unit = list_words().time_units.find(tokens[k + 1].text);
  if (unit == list_words().time_units.end()) return std::nullopt;
  return std::pair{number + " " + unit->second, k + 2};
}

struct Step {
  std::size_t value = 0, first = 0, end = 0;
  int sign = 1;
  bool sign_said = false;
  std::string duration;
};

// "[discharged] [at] 10 A for one hour" at k.
std::optional<Step> step_at(const ReadingWork& work, std::size_t k, const ListInput& currents) {
  const std::vector<AskToken>& tokens = work.tokens;
  Step step;
  step.first = k;
  if (is_word_of(list_words().charge, tokens, k) || is_word_of(list_words().discharge, tokens, k)) {
    step.sign = is_word_of(list_words().charge, tokens, k) ? -1 : 1;
    step.sign_said = true;
    ++k;
  }
  if (is_word(tokens, k, "at")) ++k;
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Number || work.used[k]) return std::nullopt;
  const std::optional<ValueUnit> unit = value_unit_after(tokens, k);
  if (!unit || !shift_into(*unit, currents) || *shift_into(*unit, currents) != 0) return std::nullopt;
  step.value = k;
  k += 1 + unit->tokens;
  if (!is_word(tokens, k, "for")) return std::nullopt;
  const auto duration = duration_at(tokens, k + 1);
  if (!duration) return std::nullopt;
  step.duration = duration->first;
  step.end = duration->second;
  return step;
}

// The step said in one word ("hourly currents") or glued to its steps
// ("30-minute steps"), when the step input has no value yet.
void read_step_words(ReadingWork& work, const InputDecl* dt) {
  if (!dt || work.placed.contains(dt->symbol)) return;
  const std::vector<AskToken>& tokens = work.tokens;
  // A step written as a duration ("hourly steps of 1 h") is the number
  // step's to place.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (!work.used[k] && tokens[k].kind == TokenKind::Number && duration_at(tokens, k)) return;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (const auto word = list_words().step_words.find(tokens[k].text); word != list_words().step_words.end()) {
      take(work, k, k + 1);
      place(work, dt->symbol, word->second);
      return;
    }
    if (written_in_digits(tokens[k]) && !work.used[k] && raw_is(tokens, k + 1, "-") && !tokens[k + 1].after_space &&
        k + 3 < tokens.size() && !tokens[k + 2].after_space && (is_word(tokens, k + 3, "steps") || is_word(tokens, k + 3, "step") || is_word(tokens, k + 3, "intervals"))) {
      const auto unit = list_words().time_units.find(tokens[k + 2].text);
      if (unit == list_words().time_units.end()) continue;
      take(work, k, k + 3);
      place(work, dt->symbol, tokens[k].raw + " " + unit->second);
      return;
    }
  }
}

// The joiner between steps: ",", "then", ", then", "and then", "and".
std::optional<std::size_t> after_step_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t s = k;
  if (raw_is(tokens, s, ",") || raw_is(tokens, s, ";")) ++s;
  if (is_word(tokens, s, "and")) ++s;
  if (is_word(tokens, s, "then")) ++s;
  if (s == k) return std::nullopt;
  return s;
}

}  // namespace

void read_steps(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* dt = step_input(work);
  std::optional<ListInput> currents;
  for (const ListInput& in : open_vector_inputs(work))
    if (in.decl->meaning.find("positive on discharge") != std::string::npos) currents = in;
  if (!currents) {
    read_step_words(work, dt);
    return;
  }
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<Step> steps;
    for (std::optional<Step> step = step_at(work, p, *currents); step;) {
      if (!step->sign_said && !steps.empty()) step->sign = steps.back().sign;
      steps.push_back(*step);
      const std::optional<std::size_t> s = after_step_joiner(tokens, step->end);
      step = s ? step_at(work, *s, *currents) : std::nullopt;
    }
    if (steps.size() < kLeastTypedRun) continue;
    take(work, steps.front().first, steps.back().end);
    JsonValue values = JsonValue::array();
    for (const Step& st : steps) {
      const std::string& raw = tokens[st.value].raw;
      const std::optional<JsonValue> v = number_as_written(raw);
      const bool signed_raw = raw.starts_with('-') || raw.starts_with('+');
      if (st.duration != steps[0].duration) {
        work.reading.doubts.push_back(make_doubt(Reason::StepsUnequal, {currents->decl->symbol}));
        return;
      }
      if (!v || (st.sign_said && signed_raw)) {
        work.reading.doubts.push_back(make_doubt(Reason::ChangeSignUnclear, {currents->decl->symbol}));
        return;
      }
      values.push_back(st.sign < 0 ? negated(*v) : *v);
    }
    place(work, currents->decl->symbol, std::move(values));
    if (dt) place(work, dt->symbol, steps[0].duration);
    return;
  }
  read_step_words(work, dt);
}

// ---------------------------------------------------------------------------
// 7. The stage

void read_written_lists(ReadingWork& work) {
  if (std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), is_list_input)) return;
  read_branch_runs(work);
  read_bus_values(work);
  read_bus_labels(work);
  read_network_rows(work);
  read_cost_curves(work);
  read_typed_lists(work);
  read_every_unit_values(work);
  read_falling_changes(work);
  read_steps(work);
}

}  // namespace qv
