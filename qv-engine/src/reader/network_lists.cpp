// Lists that describe a network, written in running text
// (list_recognisers.h): branches "i-j x", the buses named as labels, and the
// rows of an AC network. Values said of buses are read in bus_values.cpp.
//
// Sections:
//   1. Branch lists
//   2. Rows of an AC network: lines, loads and generators
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/annotation.h"
#include "reader/bus_values.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/network_lines.h"
#include "reader/qualifiers.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

using namespace list_reading;
using namespace network_lines;

// ---------------------------------------------------------------------------
// 1. Branch lists

namespace {

// Whether the token at k is a word of a lexicon role's words (role_words).
bool is_role_word(const LexiconWords& words, const std::vector<AskToken>& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && words.contains(tokens[k].text);
}

struct BranchItem {
  std::string from, to, value;
  std::size_t first = 0, end = 0;  // its tokens
  bool dimensioned = false;        // its value has a unit of some dimension
  bool labelled = false;           // written "x pu (branch i-j)", or said joining its buses: a branch alone
};

// The words of the edges input's meaning that name a branch's value ("the
// series reactance x"): not its words of branches, buses or per unit.
std::set<std::string> branch_value_names(const ReadingWork& work) {
  std::set<std::string> names;
  const ListWords& words = list_words();
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "edges")
      for (std::string& w : content_words(d.meaning))
        if (!words.branch.contains(w) && !words.bus.contains(w) && !words.per_unit.contains(w) && !is_bus_word(w))
          names.insert(std::move(w));
  return names;
}

// The pure imaginary impedance that starts at k ("j0.15", "j.2 pu"), a
// branch's reactance in a network of reactances: none for a value with a
// real part or a reactance that is not positive.
const Span* reactance_at(const ReadingWork& work, std::size_t k) {
  const Span* span = work.annotation.span_at(k);
  return span && span->kind == SpanKind::Complex && span->first == k && span->text == "0" && span->imag > 0
             ? span
             : nullptr;
}

// The position of a branch's value after the words that name it, from v:
// "x 0.1", "x = 0.1", "has a reactance of 0.1", "with 0.2" (the links of
// the lexicon's "branch_link" row, articles, "=" or ":", and the words
// the edges input's meaning names its value with); none where another word
// or sign comes first, or where only links and articles come before the
// value and the branch's name is not said of it in brackets.
std::optional<std::size_t> named_branch_value(const ReadingWork& work, std::size_t v, bool bracketed) {
  const std::vector<AskToken>& tokens = work.tokens;
  static const LexiconWords& articles = role_words("article");
  bool linked = false;
  std::optional<std::set<std::string>> names;
  for (std::size_t gap = 0; v < tokens.size() && gap <= kMaxBranchNameTokens; ++v, ++gap) {
    const AskToken& t = tokens[v];
    if (t.kind == TokenKind::Number || reactance_at(work, v))
      return linked || bracketed || gap == 0 ? std::optional(v) : std::nullopt;
    if (t.kind == TokenKind::Word && articles.contains(t.text)) continue;
    if (t.raw == "=" || t.raw == ":") {
      linked = true;
      continue;
    }
    if (t.kind != TokenKind::Word) return std::nullopt;
    if (is_word_of(list_words().branch_link, tokens, v)) {
      linked = true;
      continue;
    }
    if (!names) names = branch_value_names(work);
    if (!names->contains(normalize_word(t.text))) return std::nullopt;
    linked = true;
  }
  return std::nullopt;
}

// A branch's value written glued after the name of its field ("x0.05",
// "x.1", as "x 0.05" is written apart): the name one that the edges input's
// meaning names its value with, the digits and the glued fraction after
// it; the value as written and the position after it, or none.
struct GluedValue {
  std::string text;
  std::size_t end = 0;
};

std::optional<GluedValue> glued_branch_value(const ReadingWork& work, std::size_t v) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (v + 1 >= tokens.size() || tokens[v].kind != TokenKind::Word || tokens[v + 1].kind != TokenKind::Number ||
      tokens[v + 1].after_space || !tokens[v + 1].raw.starts_with('.'))
    return std::nullopt;
  const std::string& word = tokens[v].raw;
  const std::size_t digits = word.find_first_of("0123456789");
  const std::string name = to_lower_case(word.substr(0, digits));
  const std::string whole = digits == std::string::npos ? "0" : word.substr(digits);
  if (name.empty() || !all_ascii_digits(whole) || !branch_value_names(work).contains(name)) return std::nullopt;
  return GluedValue{whole + tokens[v + 1].raw, v + 2};
}

// A branch named by the symbol of its value with its two buses' digits
// glued after it ("x12 = 0.1 pu", "x23 0.2"), each digit a bus; none for
// anything else (a bus of two digits is not told apart here).
std::optional<BranchItem> symbol_branch_item(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k >= tokens.size() || work.used[k] || tokens[k].kind != TokenKind::Word) return std::nullopt;
  const std::string& word = tokens[k].raw;
  if (word.size() < 3) return std::nullopt;
  const std::string buses = word.substr(word.size() - 2);
  const std::string name = to_lower_case(word.substr(0, word.size() - 2));
  if (!all_ascii_digits(buses) || buses[0] == buses[1] || name.find_first_of("0123456789") != std::string::npos ||
      !branch_value_names(work).contains(name))
    return std::nullopt;
  std::size_t v = k + 1;
  if (raw_is(tokens, v, "=") || raw_is(tokens, v, ":")) ++v;
  if (v >= tokens.size() || tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
  const PerUnitValue value = per_unit_value(tokens, v);
  return BranchItem{buses.substr(0, 1), buses.substr(1), tokens[v].raw, k, value.end, value.dimensioned, false};
}

// The branch written at k: "i-j x", "i-j of x", "i-j: x" (its buses named in
// words too: "bus 1 to bus 2 has x = 0.1 pu"), the value named
// ("i-j x 0.1", "i-j has a reactance of 0.1 pu", "i-j with 0.2 pu") or in
// brackets ("i-j (0.1 pu)", "i-j (x = 0.1 pu)"), or "x pu (branch i-j)";
// none for anything else.
std::optional<BranchItem> branch_item(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (k >= tokens.size() || work.used[k]) return std::nullopt;
  if (std::optional<BranchItem> item = symbol_branch_item(work, k)) return item;
  if (const std::optional<BranchEnds> ends = branch_ends_at(tokens, k)) {
    std::size_t v = ends->end;
    if (v < tokens.size() && !tokens[v].after_space && !raw_is(tokens, v, ":") && !raw_is(tokens, v, "="))
      return std::nullopt;
    const bool bracketed = raw_is(tokens, v, "(");
    if (const std::optional<GluedValue> glued = glued_branch_value(work, v); glued && !work.used[v]) {
      const PerUnitValue value = per_unit_value(tokens, glued->end - 1);
      return BranchItem{ends->from, ends->to, glued->text, k, value.end, value.dimensioned, ends->said_joined};
    }
    const std::optional<std::size_t> at = named_branch_value(work, bracketed ? v + 1 : v, bracketed);
    if (!at || work.used[*at] || bus_pair_at(tokens, *at)) return std::nullopt;
    // "0-1 j0.15": the impedance of a branch of reactances is its reactance.
    if (const Span* z = reactance_at(work, *at)) {
      if (bracketed) return std::nullopt;
      PerUnitValue value = per_unit_value(tokens, z->end - 1);
      if (!z->unit.empty()) {
        const TextResult<ParsedUnit> unit = parse_unit(z->unit);
        value = {z->end, !list_words().per_unit.contains(to_lower_case(z->unit)) &&
                             (!unit.ok() || !is_dimensionless(unit.value().dim))};
      }
      return BranchItem{ends->from, ends->to, z->imag_text, k, value.end, value.dimensioned, ends->said_joined};
    }
    const PerUnitValue value = per_unit_value(tokens, *at);
    std::size_t end = value.end;
    if (bracketed) {
      if (!raw_is(tokens, end, ")")) return std::nullopt;
      ++end;
    }
    return BranchItem{ends->from, ends->to, tokens[*at].raw, k, end, value.dimensioned, ends->said_joined};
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

// Branches listed by their buses alone, then their values listed in the
// same order ("lines 1-2, 1-3 and 2-3 have reactances of 0.1, 0.2 and 0.25
// pu respectively"): each branch its value, in order; none where the
// counts differ or other words stand between.
std::vector<BranchItem> branches_then_values(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t k = p;
  while (k < tokens.size() && !work.used[k] && bus_pair_at(tokens, k)) {
    pairs.emplace_back(tokens[k].raw, tokens[k + 2].raw);
    k += 3;
    const std::optional<std::size_t> s = after_joiner(tokens, k);
    if (!s || !bus_pair_at(tokens, *s)) break;
    k = *s;
  }
  if (pairs.size() < kLeastBareBranches) return {};
  // One value said of every branch: "1-2, 2-3 and 3-1, each line 0.1 pu",
  // "every line 0.1 pu reactance", "lines 1-2 and 2-3, 0.1 pu each".
  const std::set<std::string>& every = list_words().every;
  const bool comma = raw_is(tokens, k, ",");
  std::size_t v = comma ? k + 1 : k;
  bool shared = is_word_of(every, tokens, v);
  if (shared)
    for (++v; is_word_of(list_words().branch, tokens, v);) ++v;
  const std::optional<std::size_t> at = named_branch_value(work, v, false);
  if (!at || tokens[*at].kind != TokenKind::Number) return {};
  std::vector<std::size_t> values = listed_run(tokens, *at);
  const bool each_after = values.size() == 1 && is_word_of(every, tokens, per_unit_value(tokens, *at).end);
  shared = shared || each_after;
  if (comma && !shared) return {};
  if (shared && values.size() == 1) values.assign(pairs.size(), values.front());
  if (values.size() != pairs.size()) return {};
  std::vector<BranchItem> out;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (work.used[values[i]]) return {};
    const PerUnitValue value = per_unit_value(tokens, values[i]);
    out.push_back(BranchItem{pairs[i].first, pairs[i].second, tokens[values[i]].raw, p, 0, value.dimensioned, false});
  }
  std::size_t end = per_unit_value(tokens, values.back()).end + (each_after ? 1 : 0);
  // "each line 0.1 pu resistance" of lines that take reactances: the field
  // said after the value is another than the one the list holds.
  const ListWords& fields = list_words();
  if (end < tokens.size() && tokens[end].kind == TokenKind::Word &&
      (is_word_of(fields.line_resistance, tokens, end) || is_word_of(fields.line_reactance, tokens, end) ||
       is_word_of(fields.line_susceptance, tokens, end) || is_word_of(fields.charging, tokens, end)) &&
      !branch_value_names(work).contains(normalize_word(tokens[end].text)))
    return {};
  // "... 0.25 pu respectively": the word that says the order read.
  static const LexiconWords& in_order = role_words("in_order");
  if (end < tokens.size() && tokens[end].kind == TokenKind::Word && in_order.contains(tokens[end].text)) ++end;
  for (BranchItem& b : out) b.end = end;
  return out;
}

// The run of branches from p, parted by joiners and the words that name
// the next branches ("... 0.2 pu and lines 1-2 0.1"); empty when none
// starts at p.
std::vector<BranchItem> branch_run(const ReadingWork& work, std::size_t p) {
  static const LexiconWords& run_articles = role_words("line_run_article");
  std::vector<BranchItem> run;
  std::optional<BranchItem> item = branch_item(work, p);
  while (item) {
    run.push_back(*item);
    std::optional<std::size_t> s = after_joiner(work.tokens, item->end);
    // A branch that its symbol names ("x12 0.05 x23 0.1") needs no joiner
    // before it: the symbol opens it.
    if (!s && (item = symbol_branch_item(work, item->end))) continue;
    if (!s) break;
    while (is_word_of(list_words().branch, work.tokens, *s) || is_role_word(run_articles, work.tokens, *s)) ++*s;
    item = branch_item(work, *s);
  }
  return run;
}

// Whether the token at k names a source of a network tied to its reference
// node ("generator", "infeed", "motor").
bool source_word_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& sources = role_words("network_source");
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && sources.contains(tokens[k].text);
}

// The stems of the words of the other inputs' meanings ("fault", "prefault",
// "base") that are not words of the edges input's meaning: a clause that
// says one of them speaks of that input, not of a source.
std::set<std::string> other_input_stems(const ReadingWork& work, const InputDecl& edges) {
  std::set<std::string> own, other;
  for (const std::string& w : content_words(edges.meaning)) own.insert(word_stem(w));
  for (const InputDecl& d : work.procedure.inputs)
    if (&d != &edges)
      for (const std::string& w : content_words(d.meaning))
        if (!own.contains(word_stem(w)) && !list_words().bus.contains(w) && !list_words().per_unit.contains(w))
          other.insert(word_stem(w));
  return other;
}

// A source said in the tokens [first, end) with the one bus it stands at
// and its one per-unit value, in any order ("a generator of 0.2 pu feeds
// bus 1", "grid infeed 0.05 pu to bus 1", "generator at bus 2 with 0.2 pu
// to ground", "generator 1 to bus 1 0.2", its number right after its word
// a name): the branch from the reference node 0 to its bus. Tokens read
// already are passed over. None where a second bus, value or source is
// said, the value has a unit of some dimension or is not positive, or
// words of another input stand in it.
struct SourceItem {
  BranchItem branch;
  std::optional<std::size_t> name;  // the number that names it ("generator 1")
  std::size_t word = 0;              // the word that says it is a source
};

std::optional<SourceItem> source_item(const ReadingWork& work, std::size_t first, std::size_t end,
                                      const std::set<std::string>& other_stems) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::optional<std::string> bus;
  std::optional<BranchItem> item;
  std::optional<std::size_t> name;
  std::optional<std::size_t> source;
  for (std::size_t m = first; m < end; ++m) {
    const AskToken& t = tokens[m];
    // Its bus may be read already as an end of a branch said beside it
    // ("feeds bus 1, which is connected to bus 2 by ...").
    if (bus_at(tokens, m)) {
      if (bus) return std::nullopt;
      bus = tokens[++m].raw;
      continue;
    }
    if (work.used[m]) continue;  // read already: a branch said beside it
    if (source_word_at(tokens, m)) {
      if (source) return std::nullopt;
      source = m;
      // "generator 1 to bus 1": a whole number with no mark names the source.
      if (m + 1 < end && tokens[m + 1].kind == TokenKind::Number && all_ascii_digits(tokens[m + 1].raw) &&
          per_unit_value(tokens, m + 1).end == m + 2)
        name = ++m;
      continue;
    }
    if (t.kind == TokenKind::Word && other_stems.contains(word_stem(t.text))) return std::nullopt;
    const Span* z = reactance_at(work, m);
    if (t.kind != TokenKind::Number && !z) continue;
    if (item) return std::nullopt;
    const std::string value = z ? z->imag_text : t.raw;
    const PerUnitValue marked = per_unit_value(tokens, z ? z->end - 1 : m);
    if (marked.dimensioned || !(z ? z->imag > 0 : t.value > 0)) return std::nullopt;
    item = BranchItem{"0", "", value, m, marked.end, false, false};
    m = marked.end - 1;
  }
  if (!source || !bus || !item || *bus == "0") return std::nullopt;
  item->to = *bus;
  return SourceItem{*item, name, *source};
}

// The sources said in clauses of their own, each a branch from node 0,
// where the edges input takes branches to a reference node. A clause is
// cut at each source word after its first ("generator 1 to bus 1 through
// 0.2 pu and generator 2 to bus 2 through 0.25 pu") and ends before a word
// that names a branch.
std::vector<SourceItem> source_branches(const ReadingWork& work, const InputDecl& edges) {
  const std::vector<std::string> meaning = content_words(edges.meaning);
  if (std::find(meaning.begin(), meaning.end(), "reference") == meaning.end()) return {};
  const std::vector<AskToken>& tokens = work.tokens;
  const std::set<std::string> other_stems = other_input_stems(work, edges);
  std::vector<SourceItem> out;
  std::size_t first = 0;
  bool sourced = false;
  for (std::size_t k = 0; k <= tokens.size(); ++k) {
    const bool source_word = k < tokens.size() && source_word_at(tokens, k);
    const bool ends = k == tokens.size() || ends_clause(tokens[k]) ||
                      (!source_word && is_word_of(list_words().branch, tokens, k)) || (sourced && source_word);
    if (!ends) {
      sourced = sourced || source_word_at(tokens, k);
      continue;
    }
    if (sourced)
      if (std::optional<SourceItem> item = source_item(work, first, k, other_stems)) out.push_back(*item);
    sourced = source_word;
    first = sourced ? k : k + 1;
  }
  return out;
}

// The inputs that take a bus of the network by its number ("faulted bus"):
// integer inputs whose meaning names a bus.
std::vector<const InputDecl*> bus_number_inputs(const ReadingWork& work) {
  std::vector<const InputDecl*> out;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "integer" && !proposed(work, d.symbol)) {
      const std::vector<std::string> words = content_words(d.meaning);
      if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return list_words().bus.contains(w); }))
        out.push_back(&d);
    }
  return out;
}

// Whether a word of the input's meaning other than its bus word is said
// beside the bus mention at k ("fault at bus 2", "bus 2 is faulted"). A
// word after the bus that opens a phrase of when ("at bus 1 during the
// fault", "while the fault is on") ends what is said of it: the phrase
// says when the bus is asked of, not what the bus is.
bool said_of_input(const std::vector<AskToken>& tokens, std::size_t k, const InputDecl& input) {
  std::set<std::string> stems;
  for (const std::string& w : content_words(input.meaning))
    if (!list_words().bus.contains(w)) stems.insert(word_stem(w));
  const std::size_t from = k >= kMaxNamingWords ? k - kMaxNamingWords : 0;
  for (std::size_t m = from; m < tokens.size() && m < k + 2 + kMaxNamingWords; ++m) {
    if (m > k + 1 && tokens[m].kind == TokenKind::Word && !trailing_word_meanings(tokens[m].text).empty()) break;
    if (m != k && m != k + 1 && tokens[m].kind == TokenKind::Word && stems.contains(word_stem(normalize_word(tokens[m].text))))
      return true;
  }
  return false;
}

}  // namespace

// In a question about a network, "bus N" names a node: its number is no
// value of another input. A capability input that takes a bus by its
// number gets the one bus the question names, or the one named with the
// input's words ("fault at bus 2" of a faulted bus) when it names several.
void read_bus_labels(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!edges || !proposed(work, edges->symbol)) return;
  std::set<std::string> nodes;
  for (const std::size_t bus : buses_of(*proposed_value(work, edges->symbol))) nodes.insert(std::to_string(bus));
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
    propose(work, inputs[0]->symbol, static_cast<std::int64_t>(std::stoll(*chosen.begin())), Proposer::NetworkList);
}

void read_branch_runs(ReadingWork& work) {
  const InputDecl* edges = the_input_of_type(work.procedure, "edges");
  if (!edges || proposed(work, edges->symbol)) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<BranchItem> branches;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<BranchItem> run = branches_then_values(work, p);
    if (run.empty()) run = branch_run(work, p);
    if (run.empty()) continue;
    if (run.size() < kLeastBareBranches && !run[0].labelled && !introduced_as_branches(tokens, p)) continue;
    take(work, p, run.back().end);
    p = run.back().end - 1;
    branches.insert(branches.end(), run.begin(), run.end());
  }
  for (const SourceItem& source : source_branches(work, *edges)) {
    take(work, source.branch.first, source.branch.end);
    if (source.name) take(work, *source.name, *source.name + 1);
    work.reading.words_read.push_back(source.word);
    branches.push_back(source.branch);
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
  std::size_t first = branches.front().first, end = branches.front().end;
  for (const BranchItem& b : branches) {
    first = std::min(first, b.first);
    end = std::max(end, b.end);
  }
  propose(work, edges->symbol, std::move(text), Proposer::NetworkList, first, end);
  // A branch of the network named again ("the flow on line 1-4") is a
  // mention, not a value.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (!work.used[k] && bus_pair_at(tokens, k) && named.contains({tokens[k].raw, tokens[k + 2].raw})) take(work, k, k + 3);
}

// ---------------------------------------------------------------------------
// 2. Rows of an AC network: lines, loads and generators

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


// A load "bus N P + jQ", "P + jQ at bus N" or "P pu real and Q pu reactive
// power at bus N" in a sentence about loads: the bus, P and Q; the
// generator "bus N: PV generator, P = 0.5, V = 1.02": the bus, P and V.
struct PowerAtBus {
  std::size_t bus = 0;
  JsonValue first, second;
  std::size_t from = 0, end = 0;
  std::size_t values = 0;  // where the values start
};

// The number at v with its per-unit mark, unsigned where `unsigned_only`:
// its value and end; none for a value in a unit of some dimension.
std::optional<std::pair<JsonValue, std::size_t>> per_unit_number(const ReadingWork& work, std::size_t v,
                                                                 bool unsigned_only) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (v >= tokens.size() || tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
  if (unsigned_only && (tokens[v].raw.starts_with('-') || tokens[v].raw.starts_with('+'))) return std::nullopt;
  const PerUnitValue value = per_unit_value(tokens, v);
  if (value.dimensioned) return std::nullopt;
  return std::pair{written(tokens[v].raw), value.end};
}

// Whether the word at k names a bus's voltage by the field's name `v`: "V",
// or "V" with the bus's own number ("|V2|").
bool names_bus_voltage(const std::vector<AskToken>& tokens, std::size_t k, std::size_t bus, const std::string& v) {
  return is_word(tokens, k, v) || is_word(tokens, k, v + std::to_string(bus));
}

// Two values named at m, the first by a word of `first_names` and the
// second by `second_name`: "P = 0.9, Q = 0.4", "P 0.5 V 1.02", "P = 0.5 pu
// and |V| = 1.03 pu"; the values and the end.
template <typename SecondName>
std::optional<PowerAtBus> named_pair(const ReadingWork& work, std::size_t m, const std::string& first_name,
                                     SecondName second_name) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto value_after_name = [&](std::size_t v) {
    if (raw_is(tokens, v, "=") || raw_is(tokens, v, ":")) ++v;
    return per_unit_number(work, v, false);
  };
  if (!is_word(tokens, m, first_name)) return std::nullopt;
  const auto first = value_after_name(m + 1);
  if (!first) return std::nullopt;
  std::size_t s = first->second;
  if (const std::optional<std::size_t> j = after_joiner(tokens, s)) s = *j;
  if (!second_name(s)) return std::nullopt;
  const auto second = value_after_name(s + 1);
  if (!second) return std::nullopt;
  PowerAtBus out;
  out.first = first->first;
  out.second = second->first;
  out.from = out.values = m;
  out.end = second->second;
  return out;
}

// The names of a row's fields, in lower case ("p", "q" of a load's row
// "bus, P, Q").
std::vector<std::string> field_names(const InputDecl* input) {
  std::vector<std::string> names;
  if (input)
    for (const std::string& f : row_fields(*input)) names.push_back(to_lower_case(f));
  return names;
}

// Whether the word at k is the row's field `field` by its name, or a word
// of `words` ("real" of P).
bool names_field(const std::vector<AskToken>& tokens, std::size_t k, const std::vector<std::string>& fields,
                 std::size_t field, const std::set<std::string>& words) {
  return is_word_of(words, tokens, k) || (field < fields.size() && is_word(tokens, k, fields[field]));
}

// A load's real and reactive power written at m: "P + jQ", "P = a, Q = b",
// "a pu real and b pu reactive power", "a pu P and b pu Q": the loads'
// rows name their fields ("bus, P, Q").
std::optional<PowerAtBus> load_powers(const ReadingWork& work, std::size_t m, const std::vector<std::string>& fields) {
  static const LexiconWords& power_noun = role_words("load_part_noun");
  static const LexiconWords& joiner = role_words("load_parts_joiner");
  const std::vector<AskToken>& tokens = work.tokens;
  if (m >= tokens.size() || work.used[m]) return std::nullopt;
  const ListWords& words = list_words();
  PowerAtBus out;
  out.from = out.values = m;
  if (const Span* s = complex_at(work, m)) {
    out.first = written(s->text);
    out.second = written(s->imag_text);
    out.end = s->end + per_unit_mark(tokens, s->end - 1);
    return out;
  }
  if (fields.size() != 3) return std::nullopt;
  if (tokens[m].kind == TokenKind::Word)
    return named_pair(work, m, fields[1], [&](std::size_t k) { return is_word(tokens, k, fields[2]); });
  if (tokens[m].kind != TokenKind::Number) return std::nullopt;
  std::size_t k = m + 1 + per_unit_mark(tokens, m);
  if (!names_field(tokens, k, fields, 1, words.real_power)) return std::nullopt;
  k += is_role_word(power_noun, tokens, k + 1) ? 2 : 1;
  if (!is_role_word(joiner, tokens, k) || k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Number)
    return std::nullopt;
  const std::size_t q = k + 1;
  k = q + 1 + per_unit_mark(tokens, q);
  if (!names_field(tokens, k, fields, 2, words.reactive_power)) return std::nullopt;
  k += is_role_word(power_noun, tokens, k + 1) ? 2 : 1;
  out.first = written(tokens[m].raw);
  out.second = written(tokens[q].raw);
  out.end = k;
  return out;
}

// Whether the token at m may stand between a bus and what is said of it:
// a word that is no joiner and names no bus or slack, ":" or "=" ("bus 3
// load 1.0 + j0.5", "the load at bus 2 is 0.6 pu real and 0.3 pu reactive",
// "bus 2 carries a load of ...").
bool bus_gap_token(const std::vector<AskToken>& tokens, std::size_t m) {
  const AskToken& t = tokens[m];
  if (t.raw == ":" || t.raw == "=") return true;
  return t.kind == TokenKind::Word && !is_joiner(t) && !is_word_of(list_words().bus, tokens, m) &&
         !is_word_of(list_words().slack, tokens, m);
}

std::optional<PowerAtBus> load_at(const ReadingWork& work, std::size_t k, const std::vector<std::string>& fields) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (work.used[k]) return std::nullopt;
  if (bus_at(tokens, k) && !work.used[k + 1])
    for (std::size_t m = k + 2, last = k + 2 + kMaxBusValueGap; m < tokens.size() && m <= last; ++m) {
      if (std::optional<PowerAtBus> p = load_powers(work, m, fields)) {
        p->bus = bus_number(tokens, k);
        p->from = k;
        return p;
      }
      if (is_word_of(list_words().generator, tokens, m)) break;
      // "load bus 2, which draws ...": a comma right after the bus, before
      // a word; "bus 2 is a load bus drawing ...": a bus word of no number
      // names the bus's kind.
      const bool clause = m == k + 2 && raw_is(tokens, m, ",") && m + 1 < tokens.size() &&
                          bus_gap_token(tokens, m + 1) && tokens[m + 1].kind == TokenKind::Word;
      const bool kind_of_bus = is_word_of(list_words().bus, tokens, m) && !bus_at(tokens, m);
      if (!bus_gap_token(tokens, m) && !clause && !kind_of_bus) break;
      if (clause) last += 2;  // the comma and the word that opens the clause
    }
  std::optional<PowerAtBus> out = load_powers(work, k, fields);
  if (!out) return std::nullopt;
  static const LexiconWords& at_bus = role_words("load_at_bus");
  if (!is_role_word(at_bus, tokens, out->end) || !bus_at(tokens, out->end + 1)) return std::nullopt;
  out->bus = bus_number(tokens, out->end + 1);
  out->end += 3;
  return out;
}

// A voltage-controlled generator said of the bus at k, with a generator
// word before the bus or between it and the values: "generator at bus N
// producing P pu at V pu", "bus 2 has a PV generator producing 0.5 pu at
// 1.02 pu", "PV generator at bus 3: P = 0.5, V = 1.02", "bus 2: PV
// generator, P = 0.6 pu, |V| = 1.02 pu": the bus, P and V.
std::optional<PowerAtBus> generator_at(const ReadingWork& work, std::size_t k, const std::vector<std::string>& fields) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (!bus_at(tokens, k) || work.used[k + 1]) return std::nullopt;
  const std::size_t bus = bus_number(tokens, k);
  bool named = false;
  for (std::size_t m = k > kMaxNamingWords ? k - kMaxNamingWords : 0; m < k; ++m)
    named = named || is_word_of(list_words().generator, tokens, m);
  std::size_t m = k + 2;
  for (; m < tokens.size() && m <= k + 2 + kMaxBusValueGap; ++m) {
    if (role_sign(tokens, m) > 0) break;
    std::optional<PowerAtBus> p;
    if (fields.size() == 3)
      p = named_pair(work, m, fields[1], [&](std::size_t v) {
        return names_bus_voltage(tokens, v, bus, fields[2]);
      });
    if (p) {
      if (!named) return std::nullopt;
      p->bus = bus;
      p->from = k;
      return p;
    }
    if (raw_is(tokens, m, ",") && fields.size() == 3 && is_word(tokens, m + 1, fields[1])) continue;  // "PV generator, P = 0.6"
    // "bus 2 PV bus with P = 0.5": a bus word after the generator's, of no
    // number, names the bus's kind.
    const bool kind_of_bus = named && is_word_of(list_words().bus, tokens, m) && !bus_at(tokens, m) &&
                             is_word_of(list_words().generator, tokens, m - 1);
    if (!bus_gap_token(tokens, m) && !kind_of_bus) return std::nullopt;
    named = named || is_word_of(list_words().generator, tokens, m);
  }
  if (!named || role_sign(tokens, m) <= 0) return std::nullopt;
  ++m;
  const auto power = per_unit_number(work, m, false);
  if (!power) return std::nullopt;
  m = power->second;
  static const LexiconWords& at_voltage = role_words("generator_at_voltage");
  static const LexiconWords& voltage_noun = role_words("generator_voltage_noun");
  if (!is_role_word(at_voltage, tokens, m)) return std::nullopt;
  const auto voltage = per_unit_number(work, m + 1, false);
  if (!voltage) return std::nullopt;
  PowerAtBus out{bus, power->first, voltage->first, k, voltage->second, k + 2};
  if (is_role_word(voltage_noun, tokens, out.end)) ++out.end;
  return out;
}

// The voltage said of the slack bus after its mention ("slack bus 1 held
// at 1.05 pu", "bus 1 as slack at 1.0 pu"), placed on the pure-number input
// of the slack bus's voltage.
void read_slack_voltage(ReadingWork& work, std::size_t from) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* input = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !kind_dimension(work.model, d.kind) && !proposed(work, d.symbol) &&
        d.meaning.find("slack") != std::string::npos && d.meaning.find("voltage") != std::string::npos)
      input = &d;
  if (!input) return;
  // The slack's voltage named by the input's symbol ("|V1| = 1.05") or its
  // letters ("|V| = 1.05").
  const std::string voltage_name = to_lower_case(input->symbol);
  const std::string voltage_letters = voltage_name.substr(0, voltage_name.find_first_of("0123456789"));
  std::optional<std::size_t> named_at;  // the voltage's name, read with its value
  for (std::size_t m = from; m < tokens.size() && m <= from + kMaxBusValueGap; ++m) {
    if (tokens[m].kind == TokenKind::Number) {
      const PerUnitValue v = per_unit_value(tokens, m);
      const std::optional<JsonValue> value = number_as_written(tokens[m].raw);
      if (work.used[m] || v.dimensioned || !value) return;
      take(work, m, v.end);
      propose(work, input->symbol, *value->as_f64(), Proposer::NetworkList, m, v.end);
      if (named_at) take(work, *named_at, *named_at + 1);
      return;
    }
    if (is_word(tokens, m, voltage_name) || is_word(tokens, m, voltage_letters)) named_at = m;
    // "bus 1: slack, |V| = 1.05 pu": a comma before the voltage's name;
    // "bus 1 (slack, 1.0 pu)": a bracket before the slack's word, a comma
    // after it.
    if (raw_is(tokens, m, ",") && (is_word(tokens, m + 1, voltage_name) || is_word(tokens, m + 1, voltage_letters)))
      continue;
    // "slack bus 1, held at 1.0 pu": a comma after the slack's bus before
    // the words that say its voltage.
    if ((raw_is(tokens, m, "(") && m == from) ||
        (raw_is(tokens, m, ",") && m > 0 && is_word_of(list_words().slack, tokens, m - 1)) ||
        (raw_is(tokens, m, ",") && m == from && m + 1 < tokens.size() && tokens[m + 1].kind == TokenKind::Word))
      continue;
    if (raw_is(tokens, m, ":") || raw_is(tokens, m, "=")) continue;
    // A bus's number, or what a bus injects or draws, is no voltage.
    if (tokens[m].kind != TokenKind::Word || is_joiner(tokens[m]) || role_sign(tokens, m) ||
        is_word_of(list_words().bus, tokens, m))
      return;
  }
}

// Whether the slack mentioned before `from` is said to inject a value
// ("the slack supplies 0.9 pu"): the power it computes, given.
bool slack_power_said(const std::vector<AskToken>& tokens, std::size_t from) {
  bool role = false;
  for (std::size_t m = from; m < tokens.size() && m <= from + kMaxBusValueGap; ++m) {
    if (tokens[m].kind == TokenKind::Number) return role;
    if (tokens[m].kind != TokenKind::Word || is_joiner(tokens[m]) || is_word_of(list_words().bus, tokens, m)) return false;
    // "supplies a load of 0.8 + j0.4 pu at bus 2" names the load it feeds.
    if (role_sign(tokens, m) < 0) return false;
    role = role || role_sign(tokens, m) > 0;
  }
  return false;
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

// The bus a bus word names with a hyphen and digits glued to it, nothing
// glued after them ("bus-2"), or none.
std::optional<std::size_t> hyphened_bus_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 2 >= tokens.size() || !is_word_of(list_words().bus, tokens, k) || !raw_is(tokens, k + 1, "-") ||
      tokens[k + 1].after_space || tokens[k + 2].after_space || !written_in_digits(tokens[k + 2]) ||
      tokens[k + 2].raw.size() > 3)
    return std::nullopt;
  if (k + 3 < tokens.size() && !tokens[k + 3].after_space && tokens[k + 3].kind != TokenKind::Symbol) return std::nullopt;
  return static_cast<std::size_t>(std::stoul(tokens[k + 2].raw));
}


// The buses a line said alone joins: the two buses the question names
// ("the slack bus 1 feeds bus 2 through a line ..."), a slack said by no
// number being bus 1, the capability's own ("slack at 1.0 pu, one line to
// bus 2 ..."); none where it names more buses or fewer.
std::optional<std::pair<std::size_t, std::size_t>> lone_line_ends(const std::vector<AskToken>& tokens) {
  std::set<std::size_t> named;
  bool slack_by_no_number = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (bus_at(tokens, k)) named.insert(bus_number(tokens, k));
    if (const std::optional<std::size_t> bus = hyphened_bus_at(tokens, k)) named.insert(*bus);
    slack_by_no_number = slack_by_no_number || (is_word_of(list_words().slack, tokens, k) && !bus_at(tokens, k + 1) &&
                                                !bus_at(tokens, k + 2) && !(k >= 2 && bus_at(tokens, k - 2)));
  }
  if (named.size() == 1 && !named.contains(1) && slack_by_no_number) named.insert(1);
  if (named.size() != 2) return std::nullopt;
  return std::pair{*named.begin(), *named.rbegin()};
}

// The tokens [first, end) as written, for a doubt.
std::string as_written(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  std::string text;
  for (std::size_t k = first; k < end && k < tokens.size(); ++k)
    text += (text.empty() || !tokens[k].after_space ? "" : " ") + tokens[k].raw;
  return text;
}

// The lines of the network: those named by their buses, or one said alone
// between the two buses the question names. A line said alone beside
// others, or in a network of more buses, leaves which buses it joins
// unsaid: a doubt.
std::optional<Doubt> read_lines(ReadingWork& work, std::vector<LineRow>& lines) {
  lines = line_runs(work);
  std::vector<LineRow> lone = lone_lines(work);
  if (lone.empty()) return std::nullopt;
  const std::optional<std::pair<std::size_t, std::size_t>> ends = lone_line_ends(work.tokens);
  if (!lines.empty() || lone.size() > 1 || !ends)
    return make_doubt(Reason::LineEndsUnclear, {as_written(work.tokens, lone[0].first, lone[0].end)});
  lone[0].from = std::to_string(ends->first);
  lone[0].to = std::to_string(ends->second);
  lines = std::move(lone);
  return std::nullopt;
}

}  // namespace

void read_network_rows(ReadingWork& work) {
  const NetworkInputs inputs = network_inputs(work);
  if (!inputs.lines || !inputs.loads || proposed(work, inputs.lines->symbol)) return;
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<LineRow> lines;
  if (std::optional<Doubt> unclear = read_lines(work, lines)) {
    work.reading.doubts.push_back(std::move(*unclear));
    return;
  }
  if (lines.empty()) return;
  const std::optional<std::size_t> none = charging_left_out(work, lines);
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
    if (r.none_word) work.reading.words_read.push_back(*r.none_word);
    line_rows.push_back({written(r.from), written(r.to), r.rx[0], r.rx[1], r.charging ? *r.charging : written("0")});
    buses.insert(static_cast<std::size_t>(std::stoul(r.from)));
    buses.insert(static_cast<std::size_t>(std::stoul(r.to)));
  }
  if (none) work.reading.words_read.push_back(*none);
  // The loads and generators said of buses.
  std::map<std::size_t, std::vector<JsonValue>> loads, gens;
  std::optional<Doubt> doubt;
  std::optional<std::size_t> last_load_end;
  const std::vector<std::string> load_fields = field_names(inputs.loads), gen_fields = field_names(inputs.gens);
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (std::optional<PowerAtBus> g = inputs.gens ? generator_at(work, k, gen_fields) : std::nullopt) {
      take(work, g->from, g->end);
      if (!gens.emplace(g->bus, std::vector<JsonValue>{written(std::to_string(g->bus)), g->first, g->second}).second)
        doubt = make_doubt(Reason::BusValueTwice, {std::to_string(g->bus)});
      k = g->end - 1;
    } else if (std::optional<PowerAtBus> l = load_at(work, k, load_fields)) {
      // A load said with a load word, or the next of a list of loads ("Loads:
      // bus 2: 0.4 + j0.1; bus 3: 0.3 + j0.1", a line of its own each).
      const int role = last_role(tokens, sentence_of(tokens, l->from).first, l->values);
      const bool next_load = role == 0 && last_load_end && *last_load_end + 1 == l->from &&
                             raw_is(tokens, *last_load_end, ";");
      if (role >= 0 && !next_load) continue;  // no load said
      last_load_end = l->end;
      take(work, l->from, l->end);
      // A load's real power written negative, or said injected after it ("0.5 + j0.2 pu generated"), is no load.
      if (((l->first.is_number() && l->first.number_text().starts_with('-')) ||
           (role < 0 && role_sign(tokens, l->end) > 0)) && !doubt)
        doubt = make_doubt(Reason::LoadSignUnclear, {std::to_string(l->bus)});
      if (!loads.emplace(l->bus, std::vector<JsonValue>{written(std::to_string(l->bus)), l->first, l->second}).second)
        doubt = make_doubt(Reason::BusValueTwice, {std::to_string(l->bus)});
      k = l->end - 1;
    }
  }
  if (!doubt) doubt = read_bus_count(work, buses.size(), inputs.lines->symbol);
  const std::size_t slack = *buses.begin();
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    // A bus of the network named with a hyphen ("the bus-2 generator") is
    // that bus's name, no number.
    if (const std::optional<std::size_t> bus = hyphened_bus_at(tokens, k); bus && buses.contains(*bus))
      take(work, k, k + 3);
    if (!bus_at(tokens, k)) continue;
    const std::size_t bus = bus_number(tokens, k);
    if (called_slack(tokens, k) && bus != slack && !doubt)
      doubt = make_doubt(Reason::SlackNotItsBus, {std::to_string(bus), std::to_string(slack)});
    if (buses.contains(bus)) work.used[k + 1] = true;
    if (called_slack(tokens, k)) read_slack_voltage(work, k + 2);
    if (called_slack(tokens, k) && slack_power_said(tokens, k + 2) && !doubt)
      doubt = make_doubt(Reason::BusOutsideNetwork, {std::to_string(bus)});
  }
  // "slack held at 1.05 pu", "slack v 1.02 pu": the slack named by no
  // number is the capability's own.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_word_of(list_words().slack, tokens, k) && !bus_at(tokens, k + 1) && !(k >= 2 && bus_at(tokens, k - 2))) {
      read_slack_voltage(work, k + 1);
      if (slack_power_said(tokens, k + 1) && !doubt) doubt = make_doubt(Reason::BusOutsideNetwork, {std::to_string(slack)});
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
  propose(work, inputs.lines->symbol, matrix_of(line_rows), Proposer::NetworkList);
  std::vector<std::vector<JsonValue>> load_rows, gen_rows;
  for (auto& [bus, row] : loads) load_rows.push_back(row);
  for (auto& [bus, row] : gens) gen_rows.push_back(row);
  if (!load_rows.empty()) propose(work, inputs.loads->symbol, matrix_of(load_rows), Proposer::NetworkList);
  if (!gen_rows.empty()) propose(work, inputs.gens->symbol, matrix_of(gen_rows), Proposer::NetworkList);
}

}  // namespace qv
