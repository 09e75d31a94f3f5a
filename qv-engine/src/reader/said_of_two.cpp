#include "reader/said_of_two.h"

#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/number_features.h"
#include "reader/qualifiers.h"

#include <algorithm>

#include "base/text.h"
#include "reader/question_text.h"

namespace qv {

namespace {

using list_reading::list_words;

// A word that counts two ("two", "both"), by the lexicon's list words.
bool counts_two(const AskToken& t) {
  if (t.kind != TokenKind::Word) return false;
  const auto& counts = list_words().counts;
  auto it = counts.find(t.text);
  return it != counts.end() && it->second == 2;
}

// The word that says a value is of each of two things ("both ends", "both
// of them rated at 5 %"; the lexicon's "both_things"), compared as written.
bool is_both(const AskToken& t) {
  static const LexiconWords& both = role_words("both_things");
  return both.contains(t.text);
}

// Whether t is a word of a lexicon role's words (role_words).
bool is_role_word(const AskToken& t, const LexiconWords& words) {
  return t.kind == TokenKind::Word && words.contains(t.text);
}

// A plural noun: a word of more than three letters ending in "s", not in
// "ss" ("buses", "transformers"; not "loss").
bool plural_noun(const AskToken& t) {
  return t.kind == TokenKind::Word && t.text.size() > 3 && t.text.back() == 's' && t.text[t.text.size() - 2] != 's';
}

// The most things a whole number before a value counts ("3 x 2 MW sets");
// a greater one is a year or a label, not a count.
constexpr double kMostThingsCounted = 100.0;

// How many words may stand between a count and the noun it counts ("two
// fuel cell stacks").
constexpr std::size_t kMostWordsBeforeCounted = 2;

// How far back "both" may stand from the value it says ("both of them
// rated at 5 %" is five words back).
constexpr std::size_t kBothReach = 8;

// A word that joins two words said of one value: "and", "&".
bool joins_two(const AskToken& t) { return t.raw == "&" || (t.kind == TokenKind::Word && t.text == "and"); }

// A word that may name a state or a side of a value ("pre", "primary",
// "before"): a word of the lexicon's trailing words, or one that links
// nothing; no article.
bool names_state(const AskToken& t) {
  if (t.kind != TokenKind::Word || joins_two(t) || t.text == "the" || t.text == "a" || t.text == "an") return false;
  return !trailing_word_meanings(t.text).empty() || !is_connector_word(t.text);
}

}  // namespace

bool said_of_two(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end) {
  static const LexiconWords& value_link = role_words("counted_value_link");
  if (p > 0 && counts_two(tokens[p - 1]) && !is_both(tokens[p - 1]) && end < tokens.size() &&
      plural_noun(tokens[end]))
    return true;
  // "two transformers of 800 kVA", "two units rated 500 MW"
  if (p > 2 && counts_two(tokens[p - 3]) && !is_both(tokens[p - 3]) && plural_noun(tokens[p - 2]) &&
      is_role_word(tokens[p - 1], value_link))
    return true;
  // "132 kV both ends", "400 kV at both ends", "on both sides": "both" and
  // a plural noun right after the value, a stop word between at most.
  std::size_t after = end;
  if (after + 1 < tokens.size() && tokens[after].kind == TokenKind::Word && is_stop_word(tokens[after].text) &&
      !is_both(tokens[after]))
    ++after;
  if (after + 1 < tokens.size() && counts_two(tokens[after]) && is_both(tokens[after]) &&
      plural_noun(tokens[after + 1]))
    return true;
  if (state_words_after(tokens, p, end)) return true;
  int depth = 0;
  for (std::size_t k = p, steps = 0; k > 0 && steps < kBothReach; --k, ++steps) {
    const AskToken& t = tokens[k - 1];
    if (t.raw == ")") ++depth;
    if (t.raw == "(") {
      if (depth > 0) --depth;
      continue;
    }
    if (depth == 0 && ends_clause(t)) return false;
    if (depth == 0 && t.kind == TokenKind::Word && is_both(t)) return true;
  }
  return false;
}

namespace {

// The count a token says, more than one: a count word of the lexicon other
// than "both", "pair" ("a pair of"), or a whole number in digits.
const LexiconWords& pair_of() {
  static const LexiconWords& words = role_words("pair_of");
  return words;
}

std::size_t count_said(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& t = tokens[k];
  if (t.kind == TokenKind::Number)
    return written_in_digits(t) && all_ascii_digits(t.raw) && t.value >= 2.0 && t.value <= kMostThingsCounted
               ? static_cast<std::size_t>(t.value)
               : 0;
  if (t.kind != TokenKind::Word || is_both(t)) return 0;
  if (list_words().pair.contains(t.text))
    return k + 1 < tokens.size() && pair_of().contains(tokens[k + 1].text) ? 2 : 0;
  // "twin 80 m rotors": a bundle's count counts other things alike.
  for (const auto* counts : {&list_words().counts, &list_words().bundle_counts})
    if (const auto it = counts->find(t.text); it != counts->end() && it->second >= 2) return it->second;
  return 0;
}

// The token of the count that ends right before k: "two" of "two 80 m",
// "3" of "3 x 2 MW", "pair" of "a pair of 500 kVA"; none where none does.
std::optional<std::size_t> count_before(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k == 0) return std::nullopt;
  if (count_said(tokens, k - 1)) return k - 1;
  const AskToken& t = tokens[k - 1];
  if (k >= 2 && (t.raw == "x" || t.raw == "X" || t.raw == "\u00d7" || t.raw == "*") &&
      tokens[k - 2].kind == TokenKind::Number && count_said(tokens, k - 2))
    return k - 2;
  if (k >= 2 && pair_of().contains(t.text) && count_said(tokens, k - 2) &&
      list_words().pair.contains(tokens[k - 2].text))
    return k - 2;
  return std::nullopt;
}

}  // namespace

std::optional<std::array<std::size_t, 2>> state_words_after(const std::vector<AskToken>& tokens, std::size_t p,
                                                            std::size_t end) {
  std::size_t k = end == p + 1 ? end + list_reading::per_unit_mark(tokens, p) : end;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && is_both(tokens[k])) ++k;
  if (k + 2 >= tokens.size() || !names_state(tokens[k]) || !joins_two(tokens[k + 1]) || !names_state(tokens[k + 2]))
    return std::nullopt;
  // "1.8 pu before and 0.4 during" says two values, each with its word.
  if (k + 3 < tokens.size() && tokens[k + 3].kind == TokenKind::Number) return std::nullopt;
  return std::array<std::size_t, 2>{k, k + 2};
}

std::optional<CountedThings> counted_things(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end) {
  if (end > tokens.size() || p >= end) return std::nullopt;
  // "two 80 m rotors", "two 80 m diameter rotors"
  if (const std::optional<std::size_t> count = count_before(tokens, p))
    for (std::size_t k = end; k < end + 2 && k < tokens.size() && tokens[k].kind == TokenKind::Word; ++k)
      if (plural_noun(tokens[k])) return CountedThings{*count, k, count_said(tokens, *count)};
  // "four turbines of 80 m diameter", "3 turbines with a 90 m rotor",
  // "two turbines, each with an 80 m rotor"
  static const LexiconWords& one_article = role_words("indefinite_article");
  static const LexiconWords& thing_link = role_words("counted_thing_link");
  static const LexiconWords& each = role_words("each_of_counted");
  std::size_t link = p;  // the token of "of", "with" or "rated"
  if (link > 0 && one_article.contains(tokens[link - 1].text)) --link;
  if (link < 2 || !is_role_word(tokens[--link], thing_link)) return std::nullopt;
  std::size_t noun = link - 1;  // the plural noun, an "each" and a comma after it at most
  if (noun >= 2 && each.contains(tokens[noun].text)) --noun;
  if (noun >= 2 && tokens[noun].raw == ",") --noun;
  if (!plural_noun(tokens[noun])) return std::nullopt;
  // Two words may stand between the count and its noun ("two fuel cell
  // stacks of").
  for (std::size_t k = noun; k + kMostWordsBeforeCounted >= noun && k > 0; --k) {
    if (k < noun && tokens[k].kind != TokenKind::Word) break;
    if (const std::optional<std::size_t> count = count_before(tokens, k))
      return CountedThings{*count, noun, count_said(tokens, *count)};
  }
  return std::nullopt;
}

namespace {

// The column a word that says a state or side of the value in row names
// ("before" the pre-fault limit, "post" the post-fault one): the one input
// the value fits whose meaning holds the word or a meaning the lexicon's
// qualifier rows give it; none where no input or more than one does.
std::optional<std::size_t> column_named_by_state(const NumberTable& table, std::size_t row, const AskToken& word) {
  std::vector<ContextWord> said{{normalize_word(word.text), 1.0f, 0}};
  add_qualifier_words(said);
  for (std::string& meaning : trailing_word_meanings(word.text)) said.push_back({std::move(meaning), 1.0f, 0});
  std::optional<std::size_t> named;
  for (std::size_t c = 0; c < table.inputs.size(); ++c) {
    if (!table.fits[row][c]) continue;
    const InputWords& words = *table.input_words[c];
    const bool names = std::any_of(said.begin(), said.end(), [&](const ContextWord& w) {
      return words.main_words.contains(w.word) ||
             std::find(words.closing.begin(), words.closing.end(), w.word) != words.closing.end();
    });
    if (!names) continue;
    if (named) return std::nullopt;
    named = c;
  }
  return named;
}

}  // namespace

bool pair_with_two_states(const std::vector<AskToken>& tokens, const NumberTable& table, std::size_t row,
                          AssignmentDecision& decision) {
  const StatedNumber& n = table.numbers[row];
  const auto states = state_words_after(tokens, n.position, n.position + 1 + n.extent);
  if (!states) return false;
  const std::optional<std::size_t> a = column_named_by_state(table, row, tokens[(*states)[0]]);
  const std::optional<std::size_t> b = column_named_by_state(table, row, tokens[(*states)[1]]);
  if (!a || !b || *a == *b || table.inputs[*a]->kind != table.inputs[*b]->kind ||
      table.inputs[*a]->type != table.inputs[*b]->type)
    return false;
  const auto open = [&](std::size_t c) {
    return std::binary_search(decision.free_columns.begin(), decision.free_columns.end(), c) ||
           std::find(decision.pairs.begin(), decision.pairs.end(), std::make_pair(row, c)) != decision.pairs.end();
  };
  const bool held_elsewhere = std::any_of(decision.pairs.begin(), decision.pairs.end(), [&](const auto& pair) {
    return pair.first == row && pair.second != *a && pair.second != *b;
  });
  if (!open(*a) || !open(*b) || held_elsewhere) return false;
  for (std::size_t c : {*a, *b}) {
    if (std::find(decision.pairs.begin(), decision.pairs.end(), std::make_pair(row, c)) != decision.pairs.end()) continue;
    decision.pairs.insert(std::lower_bound(decision.pairs.begin(), decision.pairs.end(), std::make_pair(row, c)),
                          std::make_pair(row, c));
    std::erase(decision.free_columns, c);
  }
  std::erase(decision.free_rows, row);
  std::erase(decision.contested_rows, row);
  return true;
}

}  // namespace qv
