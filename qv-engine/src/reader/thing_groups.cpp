// Things numbered alike said as groups in order (list_recognisers.h,
// read_rating_groups): each group opened by the thing's rating and
// followed by its values of no dimension, as a terse message writes two
// transformers in parallel ("800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%",
// "1MVA 6%/1.2% and 800kVA 5.5%/1.1%").
//
// Sections:
//   1. A group's values as written
//   2. The members the values go to, and the groups in order
//   3. The reader
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/qualifier_lists.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

using namespace list_reading;

namespace {

// Most words that name one value of a group ("short-circuit voltage",
// "resistive part"): more are a clause, not a name.
constexpr std::size_t kMaxItemWords = 3;
// Most words but stop words between an ordinal that says a group's place
// and its rating ("the second one, rated 800 kVA").
constexpr std::size_t kMaxOrdinalGap = 2;

// ---------------------------------------------------------------------------
// 1. A group's values as written

// One value of a group: its number's position, the words written right
// before it (none parted from it by a mark), the word right before it
// that may be its symbol ("uk 6 %", "resistive part ur = 1 %"), and
// whether a slash joins it to the value before ("6%/1.2%").
struct GroupItem {
  std::size_t number = 0;
  std::vector<std::size_t> words;
  std::optional<std::size_t> symbol;
  bool after_slash = false;
};

// A group: its rating's value, its values, the end of its tokens and the
// ordinal that says its place, if one does.
struct RatingGroup {
  NamedValue rating;
  std::vector<GroupItem> items;
  std::size_t end = 0;
  std::optional<std::size_t> ordinal = std::nullopt;
};

// Whether the token at k parts two values of a group.
bool parts_items(const AskToken& t) { return t.raw == "," || t.raw == "/" || t.raw == ";"; }

// The n values of no dimension written from k, each a number with a
// percent mark or bare, named or not, parted by marks or brackets
// ("uk 6% ur 1.1%", "6%/1.2%", "5% (r 1%)", "(uk = 6 %, ukr = 1 %)"), the
// brackets opened among them closed; the position past them. None for any
// other token among them: a value with a unit, words that trail a value
// ("6 % impedance"), a number taken already.
std::optional<std::pair<std::vector<GroupItem>, std::size_t>> group_items(const ReadingWork& work, std::size_t k,
                                                                         std::size_t n) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<GroupItem> items;
  std::vector<std::size_t> words;
  std::size_t depth = 0;
  bool slash = false;
  for (; k < tokens.size() && (items.size() < n || depth > 0); ++k) {
    const AskToken& t = tokens[k];
    if (items.size() == n) {  // the brackets left open close now
      if (t.raw != ")") return std::nullopt;
      --depth;
      continue;
    }
    if (t.raw == "(" || parts_items(t)) {
      if (!words.empty()) return std::nullopt;
      depth += t.raw == "(";
      slash = t.raw == "/";
      continue;
    }
    if (t.raw == ")") {
      if (!words.empty() || depth == 0) return std::nullopt;
      --depth;
      continue;
    }
    if (t.kind == TokenKind::Word) {
      if (is_stop_word(t.text)) continue;
      if (work.used[k] || words.size() == kMaxItemWords) return std::nullopt;
      words.push_back(k);
      continue;
    }
    if ((t.raw == "=" || t.raw == ":") && !words.empty() && words.back() + 1 == k) continue;
    if (t.kind != TokenKind::Number || work.used[k] || (k > 0 && tokens[k - 1].raw == "^")) return std::nullopt;
    // A number glued to letters in a form no number is written in ("v1.5%")
    // is no value of a group: the groups are not read, and the form is
    // refused. A slash pair ("6%/1.2%") is a group's own form.
    const auto& malformed = work.annotation.malformed_numbers;
    if (std::any_of(malformed.begin(), malformed.end(), [&](const MalformedNumber& m) {
          return m.first <= k && k < m.end &&
                 std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(m.first),
                             tokens.begin() + static_cast<std::ptrdiff_t>(m.end),
                             [](const AskToken& w) { return w.kind == TokenKind::Word; });
        }))
      return std::nullopt;
    const bool percent = percent_after(tokens, k);
    if (!percent && work.annotation.unit_after_token(k)) return std::nullopt;
    GroupItem item{k, words, std::nullopt, slash};
    if (!words.empty() && (words.back() + 1 == k || (words.back() + 2 == k && tokens[k - 1].kind == TokenKind::Symbol)))
      item.symbol = words.back();
    items.push_back(std::move(item));
    words.clear();
    slash = false;
    if (percent) ++k;
  }
  if (items.size() < n || depth > 0) return std::nullopt;
  return std::pair{std::move(items), k};
}

// The rating of a group at p, with its unit, that the thing's rating input
// takes; none for another value.
std::optional<NamedValue> rating_at(const ReadingWork& work, std::size_t p, std::size_t rating_input) {
  const std::optional<NamedValue> v = named_value_at(work, p);
  if (!v || !v->unit) return std::nullopt;
  const InputDecl& d = work.procedure.inputs[rating_input];
  if (!unit_fit(work.model, d, v->unit, &work.words.inputs[rating_input].given_in).fits) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------------------
// 2. The members the values go to, and the groups in order

// The member of the thing that the item's words name: by its symbol, or by
// a word that member alone holds of the members ("resistive"); none for
// none or several.
std::optional<std::size_t> member_named(const ReadingWork& work, const GroupItem& item, const NumberedThing& thing,
                                        const std::vector<std::size_t>& members) {
  if (item.symbol)
    if (const std::optional<std::size_t> input = thing_input_of_symbol(work, thing, *item.symbol)) {
      const auto m = std::find(members.begin(), members.end(), *input);
      return m == members.end() ? std::nullopt : std::optional<std::size_t>(m - members.begin());
    }
  std::optional<std::size_t> found;
  for (std::size_t k : item.words)
    for (const std::string& piece : cut_pieces(work.tokens[k].text, '-')) {
      const std::string w = normalize_word(piece);
      std::vector<std::size_t> holding;
      for (std::size_t m = 0; m < members.size(); ++m)
        if (work.words.inputs[members[m]].words.contains(w)) holding.push_back(m);
      if (holding.size() != 1) continue;
      if (found && *found != holding[0]) return std::nullopt;
      found = holding[0];
    }
  return found;
}

// The member of each item of a group, by name, the one left to the one
// member left; the unnamed left open.
std::vector<std::optional<std::size_t>> named_members(const ReadingWork& work, const RatingGroup& group,
                                                      const NumberedThing& thing, const std::vector<std::size_t>& members,
                                                      bool& clash) {
  std::vector<std::optional<std::size_t>> told(group.items.size());
  std::vector<bool> taken(members.size(), false);
  for (std::size_t i = 0; i < told.size(); ++i) {
    told[i] = member_named(work, group.items[i], thing, members);
    if (!told[i]) continue;
    if (taken[*told[i]]) clash = true;
    taken[*told[i]] = true;
  }
  if (std::count(told.begin(), told.end(), std::nullopt) == 1 && std::count(taken.begin(), taken.end(), false) == 1)
    *std::find(told.begin(), told.end(), std::nullopt) =
        static_cast<std::size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
  return told;
}

// Whether every item has its member.
bool all_told(const std::vector<std::optional<std::size_t>>& told) {
  return std::none_of(told.begin(), told.end(), [](const auto& m) { return !m; });
}

// The groups of the things in the order said, each opened by a value the
// rating takes and holding n values; empty where the ratings are not as
// many as the things, a group is not complete, or a thing is named out of
// the groups' order.
std::vector<RatingGroup> groups_in_order(const ReadingWork& work, const ThingInputs& things, const std::string& noun,
                                         std::size_t n) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t rating_input = *things.begin()->second.first;
  // Every value the rating takes opens a group: as many as there are things.
  std::vector<RatingGroup> groups;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<NamedValue> rating = rating_at(work, p, rating_input);
    if (!rating) continue;
    if (groups.size() == things.size()) {
      // A rating said again after the groups names one of the things ("the
      // 500kva one"): the asked result's, read with it.
      const auto said = [&](const RatingGroup& g) {
        return g.rating.raw == rating->raw && g.rating.unit->text == rating->unit->text;
      };
      if (std::any_of(groups.begin(), groups.end(), said)) continue;
      return {};
    }
    std::size_t k = rating->end;
    if (k < tokens.size() && tokens[k].kind == TokenKind::Word &&
        (normalize_word(tokens[k].text) == noun || tokens[k].text == "one" ||
         is_word_of(list_words().unit_noun, tokens, k)))
      ++k;
    std::optional<std::pair<std::vector<GroupItem>, std::size_t>> items = group_items(work, k, n);
    if (!items) return {};
    groups.push_back({*rating, std::move(items->first), items->second});
    p = groups.back().end - 1;
  }
  if (groups.size() != things.size()) return {};
  // An ordinal right before a group's rating ("the first is 1250 kVA ...,
  // the second 800 kVA ...") says its place, which must be the group's.
  static const std::vector<std::string>& ordinals = role_forms("thing_ordinal");
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::size_t k = groups[g].rating.first, words = 0; k-- > 0 && words < kMaxOrdinalGap;) {
      if (tokens[k].kind != TokenKind::Word) break;
      const auto at = std::find(ordinals.begin(), ordinals.end(), tokens[k].text);
      if (at != ordinals.end()) {
        if (static_cast<std::size_t>(at - ordinals.begin()) != g) return {};
        groups[g].ordinal = k;
        break;
      }
      if (!is_stop_word(tokens[k].text)) ++words;
    }
  // A thing named before the last group is named in the groups' order,
  // right before its own group.
  const std::vector<ThingMention> mentions = thing_mentions(work.words, tokens);
  for (const ThingMention& m : mentions) {
    if (m.position >= groups.back().rating.first) break;
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const RatingGroup& g) { return g.rating.first > m.position; });
    const auto thing = std::next(things.begin(), group - groups.begin());
    if (m.thing.number != thing->first) return {};
  }
  return groups;
}

}  // namespace

// ---------------------------------------------------------------------------
// 3. The reader

void read_rating_groups(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  ThingInputs things;
  std::string noun;
  if (!numbered_things(work, things, noun)) return;
  for (const auto& [number, members] : things)
    if (!members.first || members.second.empty() || members.second.size() != things.begin()->second.second.size())
      return;
  const std::size_t n = things.begin()->second.second.size();
  const std::vector<RatingGroup> groups = groups_in_order(work, things, noun, n);
  if (groups.empty()) return;
  // The members of each group: named, or in the order of a group of the
  // same form that named them all, or, a pair parted by a slash, in the
  // order of their declaration.
  std::vector<std::vector<std::optional<std::size_t>>> told;
  auto thing = things.begin();
  for (const RatingGroup& g : groups) {
    bool clash = false;
    told.push_back(named_members(work, g, NumberedThing{noun, thing->first}, thing->second.second, clash));
    if (clash) return;
    ++thing;
  }
  const auto named_in_full = std::find_if(told.begin(), told.end(), [](const auto& t) { return all_told(t); });
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (all_told(told[g])) continue;
    if (std::any_of(told[g].begin(), told[g].end(), [](const auto& m) { return m.has_value(); })) return;
    const bool slashed = std::all_of(groups[g].items.begin() + 1, groups[g].items.end(),
                                     [](const GroupItem& item) { return item.after_slash; });
    if (named_in_full != told.end()) {
      told[g] = *named_in_full;
    } else if (slashed) {
      for (std::size_t i = 0; i < n; ++i) told[g][i] = i;
    } else {
      return;
    }
  }
  struct Placed {
    std::size_t input;
    InputValue value;
    std::size_t first, end;
  };
  std::vector<Placed> placing;
  thing = things.begin();
  for (std::size_t g = 0; g < groups.size(); ++g, ++thing) {
    std::optional<InputValue> rating = value_for(work, *thing->second.first, groups[g].rating);
    if (!rating) return;
    // A rating named by the thing's symbol ("S = 2 MVA", "Sn: 630 kVA") is
    // read with it; the words beside any other are checked as any value's.
    const std::size_t at = groups[g].rating.first;
    const bool by_symbol = at >= 2 && (tokens[at - 1].raw == "=" || tokens[at - 1].raw == ":") &&
                           tokens[at - 2].kind == TokenKind::Word &&
                           thing_input_of_symbol(work, NumberedThing{noun, thing->first}, at - 2) == thing->second.first;
    if (by_symbol) work.letter_tokens.push_back(at - 2);
    placing.push_back({*thing->second.first, std::move(*rating), by_symbol ? 0 : at, by_symbol ? 0 : groups[g].rating.end});
    for (std::size_t i = 0; i < n; ++i) {
      std::optional<InputValue> value = plain_value(work, thing->second.second[*told[g][i]], groups[g].items[i].number);
      if (!value) return;
      // A value named by its symbol is read with the group; the words
      // beside any other are checked as any value's.
      const GroupItem& item = groups[g].items[i];
      const bool by_symbol = item.symbol && thing_input_of_symbol(work, NumberedThing{noun, thing->first}, *item.symbol);
      const std::size_t end = item.number + (percent_after(tokens, item.number) ? 2 : 1);
      placing.push_back({thing->second.second[*told[g][i]], std::move(*value), by_symbol ? 0 : item.number,
                         by_symbol ? 0 : end});
    }
  }
  for (const RatingGroup& g : groups) {
    // A sign or mark that joins the group to the one before ("+ 500kVA",
    // "& 800kVA") is the list's.
    const bool joined = g.rating.first > 0 && (tokens[g.rating.first - 1].raw == "+" || tokens[g.rating.first - 1].raw == "&");
    take(work, g.rating.first - (joined ? 1 : 0), g.end);
    for (const GroupItem& item : g.items)
      if (item.symbol) work.letter_tokens.push_back(*item.symbol);
    if (g.ordinal) work.reading.words_read.push_back(*g.ordinal);
  }
  for (Placed& p : placing)
    propose(work, work.procedure.inputs[p.input].symbol, std::move(p.value), Proposer::NamedList, p.first, p.end);
}

}  // namespace qv
