// The words around a stated value, weighted by their place, and their
// score against the words of an input.
#include <algorithm>
#include <optional>

#include "base/text_pieces.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"

namespace qv {

namespace {

// Weights of the context words by their place.
constexpr std::size_t kWordsBefore = 6;
constexpr std::size_t kWordsAfter = 3;
constexpr float kNearBefore = 1.0f;  // first and second word before
constexpr float kFarBefore = 0.8f;
constexpr float kFirstAfter = 1.5f;
constexpr float kLaterAfter = 0.5f;
constexpr float kLeastWordWeight = 0.5f;
// Most words of a place said after "at" a value is at ("at the grid
// (infinite) bus"), its article and bracket marks apart.
constexpr std::size_t kMostPlaceWords = 3;


// Whether the token at i closes a bracket that remarks on a value before it:
// the words right before the bracket lead back to a number ("a 10 kW
// inverter (DC input rating) at 8 kW" says nothing of the 8 kW), not to
// the start of a name ("voltage (line-to-line) 400 V").
bool closes_remark_of_value(const std::vector<AskToken>& tokens, std::size_t i) {
  if (tokens[i].raw != ")") return false;
  std::size_t k = i;
  while (k > 0 && tokens[k - 1].raw != "(") --k;
  if (k == 0) return false;
  for (std::size_t j = k - 1, words = 0; j > 0 && words < 3; --j, ++words) {
    const AskToken& t = tokens[j - 1];
    if (t.kind == TokenKind::Number) return true;
    if (t.kind != TokenKind::Word) return false;
  }
  return false;
}

// Whether the token at i opens a bracket that holds a number before it closes.
bool opens_bracket_of_value(const std::vector<AskToken>& tokens, std::size_t i) {
  if (tokens[i].raw != "(") return false;
  for (std::size_t k = i + 1; k < tokens.size() && tokens[k].raw != ")"; ++k)
    if (tokens[k].kind == TokenKind::Number) return true;
  return false;
}

// Takes the words on one side of a value into out; stop(i) ends the walk
// at the token i.
template <class Step, class Stop>
void take_context(const std::vector<AskToken>& tokens, std::size_t count, Step next_index,
                  float (*weight_of)(std::size_t), Stop stop, std::vector<ContextWord>& out) {
  static const LexiconWords& and_word = role_words("and");
  std::size_t taken = 0;
  for (std::optional<std::size_t> i = next_index(std::nullopt); i && taken < count; i = next_index(i)) {
    const AskToken& t = tokens[*i];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::Group || stop(*i)) return;
    if (t.kind == TokenKind::Symbol) {
      if (is_end_mark(t, true)) return;
      continue;
    }
    if (and_word.contains(t.text)) return;
    const float weight = weight_of(taken);
    ++taken;
    // The pieces of hyphen_pieces, read where they lie.
    for (std::string_view piece : TextPieces(t.text, '-')) {
      std::string normal = normalize_word(without_apostrophes(piece));
      if (!is_stop_word(normal)) out.push_back({std::move(normal), weight, *i});
    }
  }
}

// The first word at or after position, before any number; none past the
// tokens or at a number.
std::optional<std::size_t> first_word_after(const std::vector<AskToken>& tokens, std::size_t position) {
  for (std::size_t i = position; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Word) return i;
    if (tokens[i].kind == TokenKind::Number) return std::nullopt;
  }
  return std::nullopt;
}

// Whether the words from i run right into a number, as its name ("cu loss
// 5 kW"): content words only, up to the number.
bool names_next_number(const std::vector<AskToken>& tokens, std::size_t i) {
  for (; i < tokens.size() && tokens[i].kind == TokenKind::Word; ++i)
    if (is_stop_word(tokens[i].text) || is_connector_word(tokens[i].text)) return false;
  return i < tokens.size() && tokens[i].kind == TokenKind::Number;
}

// The words of an end of a line or a link said right after a value with
// "at" ("34.5 kV at the generator", "22 kV at the source", "33 kV at the
// grid (infinite) bus", "11 kV at the load end"): at most kMostPlaceWords
// words after the article or owner, the last an end, a side or the thing at an end
// (the lexicon's "link_end"), closed by a mark or the end of the text. A
// place of another kind ("6 m/s at the hub", "0.9 pf at 50 Hz") is none,
// so its words stay apart from the value, as every phrase after "at" does.
std::vector<std::size_t> link_end_after(const std::vector<AskToken>& tokens, std::size_t first) {
  static const LexiconWords& at = role_words("at");
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& ends = role_words("link_end");
  if (first >= tokens.size() || tokens[first].kind != TokenKind::Word || !at.contains(tokens[first].text)) return {};
  std::size_t k = first + 1;
  // The article or the owner before the place ("at the source", "at its bus").
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && (articles.contains(tokens[k].text) || is_stop_word(tokens[k].text)))
    ++k;
  std::vector<std::size_t> words;
  for (bool bracket = false; k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind == TokenKind::Word) {
      if (is_stop_word(t.text) || is_connector_word(t.text) || words.size() == kMostPlaceWords) return {};
      words.push_back(k);
    } else if (t.kind == TokenKind::Symbol && !bracket && t.raw == "(" && !words.empty()) {
      bracket = true;
    } else if (t.kind == TokenKind::Symbol && bracket && t.raw == ")") {
      bracket = false;
    } else {
      break;
    }
  }
  if (words.empty() || (k < tokens.size() && tokens[k].kind != TokenKind::Symbol) ||
      !ends.contains(normalize_word(tokens[words.back()].text)))
    return {};
  return words;
}

}  // namespace

std::vector<ContextWord> context_words(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent,
                                       const std::vector<bool>* value_token) {
  // Words after a value that open another phrase: its context ends before them.
  static const LexiconWords& phrase_openers = role_words("phrase_after_value");
  std::vector<ContextWord> out;
  // A relative clause that gives the value says nothing of its own
  // ("soiling, which I've set to 4 %"): the walk goes on past its comma.
  const std::size_t clause_comma = relative_clause_comma(tokens, position).value_or(tokens.size());
  take_context(
      tokens, kWordsBefore,
      [&](std::optional<std::size_t> i) -> std::optional<std::size_t> {
        std::size_t from = i ? *i : std::min(position, tokens.size());
        if (from == clause_comma + 1) from = clause_comma;
        if (from == 0) return std::nullopt;
        return from - 1;
      },
      [](std::size_t taken) { return taken < 2 ? kNearBefore : kFarBefore; },
      [&](std::size_t i) {
        return (value_token && i < value_token->size() && (*value_token)[i]) || closes_remark_of_value(tokens, i);
      },
      out);
  take_context(
      tokens, kWordsAfter,
      [&](std::optional<std::size_t> i) -> std::optional<std::size_t> {
        const std::size_t next = i ? *i + 1 : position + extent + 1;
        if (next >= tokens.size()) return std::nullopt;
        return next;
      },
      [](std::size_t taken) { return taken == 0 ? kFirstAfter : kLaterAfter; },
      [&, first_word = first_word_after(tokens, position + extent + 1),
       named = named_in_terse_run(tokens, position, value_token)](std::size_t i) {
        // Words that run right into another number name that one ("75% load
        // pf .9", "az 150 tilt 30", "core loss 1.2 kW cu loss 5 kW"), unless
        // they start at the first word after a value that has no name of
        // its own ("40 zenith 150 azimuth").
        if (names_next_number(tokens, i) && (i != first_word || named)) return true;
        // A colon after the value opens what follows ("azimuth 170: solar
        // zenith 25°"); before it, it links a name to the value ("tilt: 30°").
        // A bracket after the value that holds a value of its own names that
        // one ("a 45° plane (azimuth 200°)").
        if (tokens[i].kind == TokenKind::Symbol) return tokens[i].raw == ":" || opens_bracket_of_value(tokens, i);
        return tokens[i].kind == TokenKind::Word && phrase_openers.contains(tokens[i].text);
      },
      out);
  // The end of a line or link the value is at is said of the value, first
  // after it.
  for (const std::size_t k : link_end_after(tokens, position + extent + 1))
    for (const std::string& piece : hyphen_pieces(tokens[k].text))
      if (std::string normal = normalize_word(piece); !is_stop_word(normal)) out.push_back({std::move(normal), kFirstAfter, k});
  return out;
}

float context_score(const std::vector<ContextWord>& words, const WordSet& slot_words,
                    const std::unordered_map<std::string, float>& word_weights) {
  if (words.empty() || slot_words.empty()) return 0.0f;
  // A word said twice around a value counts once, at its strongest place:
  // the "cells" right after "100" outweighs the "cell" of "fuel-cell" before.
  // The words are summed in the order they are first said; a value has few
  // words around it, so a word's repeats are found by walking them, with
  // nothing kept.
  float score = 0.0f;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i].word;
    bool said_before = false;
    for (std::size_t j = 0; j < i && !said_before; ++j) said_before = words[j].word == word;
    if (said_before || !slot_words.contains(word)) continue;
    float weight = words[i].weight;
    for (std::size_t j = i + 1; j < words.size(); ++j)
      if (words[j].word == word) weight = std::max(weight, words[j].weight);
    auto it = word_weights.find(word);
    const float factor = it == word_weights.end() ? 1.0f : std::max(it->second, kLeastWordWeight);
    score = score + weight * factor;
  }
  return score;
}

}  // namespace qv
