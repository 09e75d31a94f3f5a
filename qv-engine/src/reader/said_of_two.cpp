#include "reader/said_of_two.h"

#include "reader/list_words.h"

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

// A plural noun: a word of more than three letters ending in "s", not in
// "ss" ("buses", "transformers"; not "loss").
bool plural_noun(const AskToken& t) {
  return t.kind == TokenKind::Word && t.text.size() > 3 && t.text.back() == 's' && t.text[t.text.size() - 2] != 's';
}

// How far back "both" may stand from the value it says ("both of them
// rated at 5 %" is five words back).
constexpr std::size_t kBothReach = 8;

}  // namespace

bool said_of_two(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end) {
  if (p > 0 && counts_two(tokens[p - 1]) && tokens[p - 1].text != "both" && end < tokens.size() &&
      plural_noun(tokens[end]))
    return true;
  // "two transformers of 800 kVA", "two units rated 500 MW"
  if (p > 2 && counts_two(tokens[p - 3]) && tokens[p - 3].text != "both" && plural_noun(tokens[p - 2]) &&
      tokens[p - 1].kind == TokenKind::Word && (tokens[p - 1].text == "of" || tokens[p - 1].text == "rated"))
    return true;
  // "132 kV both ends", "400 kV at both ends", "on both sides": "both" and
  // a plural noun right after the value, a stop word between at most.
  std::size_t after = end;
  if (after + 1 < tokens.size() && tokens[after].kind == TokenKind::Word && is_stop_word(tokens[after].text) &&
      tokens[after].text != "both")
    ++after;
  if (after + 1 < tokens.size() && counts_two(tokens[after]) && tokens[after].text == "both" &&
      plural_noun(tokens[after + 1]))
    return true;
  int depth = 0;
  for (std::size_t k = p, steps = 0; k > 0 && steps < kBothReach; --k, ++steps) {
    const AskToken& t = tokens[k - 1];
    if (t.raw == ")") ++depth;
    if (t.raw == "(") {
      if (depth > 0) --depth;
      continue;
    }
    if (depth == 0 && ends_clause(t)) return false;
    if (depth == 0 && t.kind == TokenKind::Word && t.text == "both") return true;
  }
  return false;
}

}  // namespace qv
