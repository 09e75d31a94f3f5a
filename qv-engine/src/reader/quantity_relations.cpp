// One quantity is never placed on another of its kind.
#include "reader/quantity_relations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. What a value is said to be

namespace {

// Words that count phases or things before "phase" ("3 phase", "single
// phase"): such a "phase" says how many, not which value.
constexpr std::array<std::string_view, 5> kCountWords{"single", "one", "two", "three", "poly"};

bool is_count_before(const std::vector<AskToken>& tokens, std::size_t k) {
  // A count joined by a hyphen ("3-phase") is read as three tokens.
  if (k >= 2 && tokens[k - 1].raw == "-" && !tokens[k - 1].after_space) --k;
  if (k == 0) return false;
  const AskToken& before = tokens[k - 1];
  return before.kind == TokenKind::Number ||
         std::find(kCountWords.begin(), kCountWords.end(), before.text) != kCountWords.end();
}

// The words one token of a value's name gives.
void add_said(const std::vector<AskToken>& tokens, std::size_t k, std::vector<std::string>& out) {
  const std::string& text = tokens[k].text;
  if (text.find('-') == std::string::npos) {
    const std::string w = normalize_word(text);
    if (w == "phase" && is_count_before(tokens, k)) return;
    // "per phase" before a value ends the phrase of the value before it
    // ("6 Ω reactance per phase delivers 10 MW").
    if (w == "phase" && k > 0 && tokens[k - 1].text == "per") return;
    out.push_back(w);
    return;
  }
  std::vector<std::string> pieces;
  for (const std::string& piece : cut_pieces(text, '-')) pieces.push_back(normalize_word(piece));
  // "per-phase" says a phase value, and so does "single-phase" (a value of
  // one phase); "three-phase" and "phase-to-phase" do not.
  if (!pieces.empty() && pieces.front() == "per") {
    out.insert(out.end(), pieces.begin() + 1, pieces.end());
    return;
  }
  if (pieces.size() == 2 && pieces.back() == "phase" && pieces.front() == "single") {
    out.push_back(pieces.back());
    return;
  }
  for (const std::string& piece : pieces)
    if (piece != "phase") out.push_back(piece);
}

}  // namespace

std::vector<std::size_t> said_positions(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent) {
  std::vector<std::size_t> out = name_before(tokens, position);
  const std::size_t after = position + extent + 1;
  for (std::size_t k = after; k < tokens.size() && k < after + kMaxNamingWords && tokens[k].kind == TokenKind::Word;
       ++k) {
    if (tokens[k].text == "per" && k + 1 < tokens.size() && tokens[k + 1].text == "phase") {
      out.push_back(k);
      out.push_back(k + 1);
      break;
    }
    if (is_stop_word(tokens[k].text)) break;
    out.push_back(k);
  }
  return out;
}

std::vector<std::string> said_words(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent) {
  std::vector<std::string> out;
  for (std::size_t k : said_positions(tokens, position, extent)) {
    if (tokens[k].text == "per") continue;
    // "100 kW per phase": after the value, "per phase" says a phase value.
    if (k > position && tokens[k].text == "phase" && tokens[k - 1].text == "per")
      out.emplace_back("phase");
    else
      add_said(tokens, k, out);
  }
  return out;
}

Connection stated_connection(const std::vector<AskToken>& tokens) {
  bool star = false, delta = false;
  for (const std::string& piece : word_pieces(tokens)) {
    const std::string w = normalize_word(piece);
    star = star || w == "star" || w == "wye";
    delta = delta || w == "delta" || w == "mesh";
  }
  if (star == delta) return Connection::Unknown;
  return star ? Connection::Star : Connection::Delta;
}

// ---------------------------------------------------------------------------
// 2. The relation to an input

namespace {

bool says(const std::vector<std::string>& said, std::string_view word) {
  return std::find(said.begin(), said.end(), word) != said.end();
}

bool has(const WordSet& words, std::string_view word) { return words.contains(std::string(word)); }

// In a balanced three-phase system: √3, the ratio of a line-to-line voltage
// to a phase voltage in a star, and of a line current to a phase current in
// a delta.
const double kSqrt3 = std::sqrt(3.0);

}  // namespace

QuantityRelation quantity_relation(const std::vector<std::string>& said, const InputDecl& input,
                                   const WordSet& main_words, const WordSet& words, std::string_view counted,
                                   Connection connection) {
  // A diameter is twice the radius; a blade is shorter than the radius by
  // the hub, so a blade length gives no diameter.
  if (has(main_words, "diameter") && !has(main_words, "radius")) {
    if (says(said, "blade")) return {true, std::nullopt, "blade"};
    // A radius said of a thing the input does not name ("hub radius" beside
    // a rotor diameter) is that thing's, not half the input's diameter.
    if (says(said, "radius")) {
      const bool of_another = std::any_of(said.begin(), said.end(), [&](const std::string& w) {
        return w != "radius" && !is_stop_word(w) && !has(words, w);
      });
      return {true, of_another ? std::nullopt : std::optional<double>(2.0), "radius"};
    }
  }
  // A machine has two poles per pole pair.
  if (counted == "pole" && says(said, "pair")) return {true, 2.0, "pole pairs"};
  // A stack's voltage is no cell's: the value does not know the cells' count.
  if (input.kind == "voltage" && has(main_words, "cell") && !has(main_words, "stack") && says(said, "stack"))
    return {true, std::nullopt, "stack"};
  // A phase value on a line value: exact in a star for a voltage and in a
  // delta for a current (where the other connection makes them one value).
  const bool phase_value = says(said, "neutral") || says(said, "phase");
  if (phase_value && has(main_words, "line") && !has(main_words, "phase")) {
    if (input.kind == "voltage") {
      if (connection == Connection::Star) return {true, kSqrt3, "phase value"};
      if (connection == Connection::Delta && !says(said, "neutral")) return {true, 1.0, "phase value"};
      return {true, std::nullopt, "phase value"};
    }
    if (input.kind == "current") {
      if (connection == Connection::Delta) return {true, kSqrt3, "phase value"};
      if (connection == Connection::Star) return {true, 1.0, "phase value"};
      return {true, std::nullopt, "phase value"};
    }
  }
  // A balanced three-phase power (real, reactive or apparent, a base power
  // too) is three times the power of one phase.
  const bool power_kind = input.kind == "power" || input.kind == "apparent_power" || input.kind == "reactive_power";
  const bool three_phase = has(words, "three-phase") || (has(words, "three") && !has(main_words, "phase"));
  if (says(said, "phase") && three_phase && power_kind)
    return {true, 3.0, "phase value"};
  return {};
}

}  // namespace qv
