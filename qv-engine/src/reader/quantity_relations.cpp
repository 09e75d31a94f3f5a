// One quantity is never placed on another of its kind.
#include "reader/quantity_relations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/text_hash.h"
#include "reader/lexicon.h"
#include "reader/qualifiers.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. What a value is said to be

namespace {

// Whether a number or a word that counts phases or things (the lexicon's
// "phase_count": "3 phase", "single phase") comes before the token at k:
// such a "phase" says how many, not which value.
bool is_count_before(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& count_words = role_words("phase_count");
  // A count joined by a hyphen ("3-phase") is read as three tokens.
  if (k >= 2 && tokens[k - 1].raw == "-" && !tokens[k - 1].after_space) --k;
  if (k == 0) return false;
  const AskToken& before = tokens[k - 1];
  return before.kind == TokenKind::Number || count_words.contains(before.text);
}

// The noun of one phase ("per phase", "phase voltage"; the lexicon's
// "phase_noun").
const LexiconWords& phase_word() {
  static const LexiconWords& words = role_words("phase_noun");
  return words;
}

// The word of a value said of each thing ("per phase"; the lexicon's "per").
const LexiconWords& per_word() {
  static const LexiconWords& words = role_words("per");
  return words;
}

// The points a phase voltage is said against after "to" ("230 V to
// neutral", "from line to earth"; the lexicon's "neutral_point").
const LexiconWords& neutral_point_word() {
  static const LexiconWords& words = role_words("neutral_point");
  return words;
}

// Whether the words after a value (within a few) say it is taken to a
// neutral point: "to" and, past an article, a word of neutral_point_word().
bool said_to_neutral(const std::vector<AskToken>& tokens, std::size_t after) {
  constexpr std::size_t kNeutralReach = 4;  // "from line to the neutral"
  for (std::size_t k = after; k < tokens.size() && k < after + kNeutralReach; ++k) {
    if (tokens[k].kind != TokenKind::Word) return false;
    if (tokens[k].text != "to") continue;
    std::size_t next = k + 1;
    if (next < tokens.size() && is_stop_word(tokens[next].text) && tokens[next].text != "to") ++next;
    if (next >= tokens.size()) return false;
    std::string point = normalize_word(tokens[next].text);
    if (neutral_point_word().contains(point)) return true;
    // A point of two words ("the star point").
    return next + 1 < tokens.size() && neutral_point_word().contains(point + " " + normalize_word(tokens[next + 1].text));
  }
  return false;
}

// The words one token of a value's name gives.
void add_said(const std::vector<AskToken>& tokens, std::size_t k, std::vector<std::string>& out) {
  const std::string& text = tokens[k].text;
  if (text.find('-') == std::string::npos) {
    const std::string w = normalize_word(text);
    if (phase_word().contains(w) && is_count_before(tokens, k)) return;
    // "per phase" before a value ends the phrase of the value before it
    // ("6 Ω reactance per phase delivers 10 MW").
    if (phase_word().contains(w) && k > 0 && per_word().contains(tokens[k - 1].text)) return;
    out.push_back(w);
    return;
  }
  std::vector<std::string> pieces;
  for (const std::string& piece : cut_pieces(text, '-')) pieces.push_back(normalize_word(piece));
  // "per-phase" says a phase value, and so does "single-phase" (a value of
  // one phase); "three-phase" and "phase-to-phase" do not.
  if (!pieces.empty() && per_word().contains(pieces.front())) {
    out.insert(out.end(), pieces.begin() + 1, pieces.end());
    return;
  }
  static const LexiconWords& one_phase = role_words("one_phase_word");
  if (pieces.size() == 2 && phase_word().contains(pieces.back()) && one_phase.contains(pieces.front())) {
    out.push_back(pieces.back());
    return;
  }
  for (const std::string& piece : pieces)
    if (!phase_word().contains(piece)) out.push_back(piece);
  // "phase-to-earth", "line-to-ground": a voltage to a neutral point.
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i)
    if (pieces[i] == "to" && neutral_point_word().contains(pieces[i + 1])) out.emplace_back("neutral");
}

// A phrase said after an angle that names the angle against a line of the
// sky: "above the horizon" (the lexicon's "above_horizon" forms) says the
// sun's elevation, "from the vertical" ("from_vertical") its zenith angle.
// Each form as its tokens' texts, with the word the phrase says.
struct AnglePhrase {
  std::vector<std::string> words;
  std::string says;
};

const std::vector<AnglePhrase>& angle_phrases() {
  static const std::vector<AnglePhrase> phrases = [] {
    std::vector<AnglePhrase> out;
    const std::string elevation = normalize_word(role_forms("elevation_angle").front());
    std::string zenith;
    for (const JsonValue& row : reader_lexicon().section("word_roles"))
      if (row_text(row, "role") == "elevation_angle") zenith = normalize_word(row_text(row, "complement"));
    for (const auto& [role, says] : {std::pair{"above_horizon", elevation}, std::pair{"from_vertical", zenith}})
      for (const std::string& form : role_forms(role)) {
        AnglePhrase phrase{{}, says};
        for (const AskToken& t : tokenize(form)) phrase.words.push_back(t.text);
        if (!phrase.words.empty()) out.push_back(std::move(phrase));
      }
    return out;
  }();
  return phrases;
}

// The phrase of angle_phrases that starts at k, or none.
const AnglePhrase* angle_phrase_at(const std::vector<AskToken>& tokens, std::size_t k) {
  for (const AnglePhrase& phrase : angle_phrases()) {
    if (k + phrase.words.size() > tokens.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < phrase.words.size() && match; ++i) match = tokens[k + i].text == phrase.words[i];
    if (match) return &phrase;
  }
  return nullptr;
}

// Whether the words naming the value at p say a surface (the lexicon's
// qualifiers: 'panel', 'array', 'roof', 'module' mean a surface).
bool said_of_surface(const std::vector<AskToken>& tokens, std::size_t p) {
  std::vector<ContextWord> words;
  for (std::size_t k : name_before(tokens, p)) words.push_back({normalize_word(tokens[k].text), 1.0f, k});
  add_qualifier_words(words);
  return std::any_of(words.begin(), words.end(), [](const ContextWord& w) { return w.word == "surface"; });
}

}  // namespace

std::vector<std::size_t> said_positions(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent) {
  return said_positions(tokens, position, extent, name_before(tokens, position));
}

std::vector<std::size_t> said_positions(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent,
                                        std::vector<std::size_t> name) {
  std::vector<std::size_t> out = std::move(name);
  const std::size_t after = position + extent + 1;
  // "52° above the horizon", "40° from the vertical": the phrase is the
  // angle's whole name.
  if (const AnglePhrase* phrase = angle_phrase_at(tokens, after)) {
    for (std::size_t k = after; k < after + phrase->words.size(); ++k) out.push_back(k);
    return out;
  }
  for (std::size_t k = after; k < tokens.size() && k < after + kMaxNamingWords && tokens[k].kind == TokenKind::Word;
       ++k) {
    if (per_word().contains(tokens[k].text) && k + 1 < tokens.size() && phase_word().contains(tokens[k + 1].text)) {
      out.push_back(k);
      out.push_back(k + 1);
      break;
    }
    if (is_stop_word(tokens[k].text)) break;
    out.push_back(k);
  }
  return out;
}

AnglePhraseSaid angle_phrase_after(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent) {
  const std::size_t after = position + extent + 1;
  const AnglePhrase* phrase = angle_phrase_at(tokens, after);
  if (!phrase) return {};
  return {after, after + phrase->words.size(), phrase->says};
}

std::vector<std::string> said_words(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent) {
  std::vector<std::string> out;
  const std::size_t after = position + extent + 1;
  const AnglePhrase* phrase = angle_phrase_at(tokens, after);
  const std::size_t horizon = phrase ? phrase->words.size() : 0;
  // An angle from the vertical or above the horizon said of a surface ('a
  // panel 50° from the vertical', 'the roof 30° above the horizon') is the
  // surface's own, no angle of the sun.
  if (phrase && !said_of_surface(tokens, position)) out.push_back(phrase->says);
  for (std::size_t k : said_positions(tokens, position, extent)) {
    if (k >= after && k < after + horizon) continue;
    if (per_word().contains(tokens[k].text)) continue;
    // "100 kW per phase": after the value, "per phase" says a phase value.
    if (k > position && phase_word().contains(tokens[k].text) && per_word().contains(tokens[k - 1].text))
      out.emplace_back("phase");
    else
      add_said(tokens, k, out);
  }
  // A voltage said to a neutral point ("230 V to neutral", "to earth") is
  // one phase's: it reads as said of the neutral.
  if (said_to_neutral(tokens, after)) out.emplace_back("neutral");
  return out;
}

namespace {

// Whether a word's pieces, read as their synonyms, say a star and a
// delta connection.
struct ConnectionSaid {
  bool star = false, delta = false;
};

// What one word token says of the connection: a function of its text
// alone, kept per thread by the text (every word of every question is
// asked), the texts forgotten past kMaxRememberedWords.
constexpr std::size_t kMaxRememberedWords = 1 << 14;

ConnectionSaid connection_said(const AskToken& t) {
  // The words engineers write for the two connections are the lexicon's
  // synonyms of "star" and "delta": "wye", "mesh", "Y-connected".
  static const LexiconWords& star_words = role_words("star_connection");
  static const LexiconWords& delta_words = role_words("delta_connection");
  thread_local std::unordered_map<std::string, ConnectionSaid, TextHash, std::equal_to<>> remembered;
  if (const auto it = remembered.find(std::string_view(t.text)); it != remembered.end()) return it->second;
  ConnectionSaid said;
  for (const std::string& piece : synonym_pieces({t})) {
    const std::string w = normalize_word(piece);
    said.star = said.star || star_words.contains(w);
    said.delta = said.delta || delta_words.contains(w);
  }
  if (remembered.size() >= kMaxRememberedWords) remembered.clear();
  remembered.emplace(t.text, said);
  return said;
}

}  // namespace

Connection stated_connection(const std::vector<AskToken>& tokens) {
  bool star = false, delta = false;
  for (const AskToken& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    const ConnectionSaid said = connection_said(t);
    star = star || said.star;
    delta = delta || said.delta;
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

// Whether a word said is one of a lexicon role's; whether the words hold one.
bool says_of(const std::vector<std::string>& said, const LexiconWords& role) {
  return std::any_of(said.begin(), said.end(), [&](const std::string& w) { return role.contains(w); });
}
bool has_of(const WordSet& words, const LexiconWords& role) {
  return std::any_of(role.begin(), role.end(), [&](const std::string& w) { return words.contains(w); });
}

// The nouns of the things a value is related to its input by (the
// lexicon's roles of those names).
struct RelationWords {
  const LexiconWords& blade = role_words("blade_noun");
  const LexiconWords& radius = role_words("radius_noun");
  const LexiconWords& diameter = role_words("diameter_noun");
  const LexiconWords& pole = role_words("pole_noun");
  const LexiconWords& pair = role_words("pole_pair");
  const LexiconWords& stack = role_words("stack_noun");
  const LexiconWords& cell = role_words("cell_noun");
  const LexiconWords& neutral = role_words("neutral_noun");
  const LexiconWords& phase = role_words("phase_noun");
  const LexiconWords& line = role_words("line_value_noun");
  const LexiconWords& three_phase = role_words("three_phase");
  const LexiconWords& three = role_words("three_count");
};

// The sun's elevation (its altitude, the angle above the horizon) and its
// zenith angle add up to a right angle, in degrees.
constexpr double kRightAngleDeg = 90.0;

// The words of the lexicon's "elevation_angle" row, normalised, and the
// word of the angle they complement ("zenith").
struct ComplementWords {
  WordSet said;
  std::string complement;
};

const ComplementWords& complement_words() {
  static const ComplementWords words = [] {
    ComplementWords out;
    for (const JsonValue& row : reader_lexicon().section("word_roles")) {
      if (row_text(row, "role") != "elevation_angle") continue;
      for (std::string_view form : row_texts(row, "forms")) out.said.insert(normalize_word(form));
      out.complement = normalize_word(row_text(row, "complement"));
    }
    return out;
  }();
  return words;
}

bool says_any(const std::vector<std::string>& said, const WordSet& words) {
  return std::any_of(said.begin(), said.end(), [&](const std::string& w) { return words.contains(w); });
}

bool has_any(const WordSet& words, const WordSet& of) {
  return std::any_of(of.begin(), of.end(), [&](const std::string& w) { return words.contains(w); });
}

// In a balanced three-phase system: √3, the ratio of a line-to-line voltage
// to a phase voltage in a star, and of a line current to a phase current in
// a delta.
const double kSqrt3 = std::sqrt(3.0);

}  // namespace

bool is_sun_angle(const WordSet& main_words) {
  const ComplementWords& complement = complement_words();
  return has(main_words, complement.complement) || has_any(main_words, complement.said);
}

bool sun_angle_unnamed(const WordSet& main_words, const std::vector<std::string>& words) {
  const ComplementWords& complement = complement_words();
  if (!is_sun_angle(main_words)) return false;
  return !says(words, complement.complement) && !says_any(words, complement.said);
}

bool says_relation_word(const std::vector<std::string>& said) {
  // Every relation of quantity_relation needs a word said that is one of
  // these.
  static const LexiconWords any_relation = [] {
    const RelationWords r;
    const ComplementWords& complement = complement_words();
    LexiconWords out;
    for (const LexiconWords* role : {&r.blade, &r.radius, &r.pair, &r.stack, &r.neutral, &r.phase})
      out.insert(role->begin(), role->end());
    out.insert(complement.said.begin(), complement.said.end());
    out.insert(complement.complement);
    return out;
  }();
  return says_of(said, any_relation);
}

QuantityRelation quantity_relation(const std::vector<std::string>& said, const InputDecl& input,
                                   const WordSet& main_words, const WordSet& words, std::string_view counted,
                                   Connection connection) {
  // A diameter is twice the radius; a blade is shorter than the radius by
  // the hub, so a blade length gives no diameter.
  // (The words said are few and read first: most values say none of the
  // words a relation needs, and the input's words are then never looked up.)
  static const RelationWords r;
  const ComplementWords& complement = complement_words();
  if (!says_relation_word(said)) return {};
  if ((says_of(said, r.blade) || says_of(said, r.radius)) && has_of(main_words, r.diameter) &&
      !has_of(main_words, r.radius)) {
    if (says_of(said, r.blade)) return {true, std::nullopt, "blade"};
    // A radius said of a thing the input does not name ("hub radius" beside
    // a rotor diameter) is that thing's, not half the input's diameter.
    if (says_of(said, r.radius)) {
      const bool of_another = std::any_of(said.begin(), said.end(), [&](const std::string& w) {
        return !r.radius.contains(w) && !is_stop_word(w) && !has(words, w);
      });
      return {true, of_another ? std::nullopt : std::optional<double>(2.0), "radius"};
    }
  }
  // An elevation said of an input that is a zenith angle, or a zenith angle
  // of one that is an elevation, is the right angle less the value.
  const bool said_elevation = says_any(said, complement.said), said_zenith = says(said, complement.complement);
  if (said_elevation != said_zenith) {
    const bool input_zenith = has(main_words, complement.complement) && !has_any(main_words, complement.said);
    const bool input_elevation = has_any(main_words, complement.said) && !has(main_words, complement.complement);
    if (input_zenith && said_elevation) return {true, -1.0, "elevation", kRightAngleDeg};
    if (input_elevation && said_zenith) return {true, -1.0, "zenith angle", kRightAngleDeg};
  }
  // A machine has two poles per pole pair.
  if (r.pole.contains(counted) && says_of(said, r.pair)) return {true, 2.0, "pole pairs"};
  // A stack's voltage is no cell's: the value does not know the cells' count.
  if (says_of(said, r.stack) && input.kind == "voltage" && has_of(main_words, r.cell) && !has_of(main_words, r.stack))
    return {true, std::nullopt, "stack"};
  // A phase value on a line value: exact in a star for a voltage and in a
  // delta for a current (where the other connection makes them one value).
  const bool phase_value = says_of(said, r.neutral) || says_of(said, r.phase);
  if (phase_value && has_of(main_words, r.line) && !has_of(main_words, r.phase)) {
    if (input.kind == "voltage") {
      if (connection == Connection::Star) return {true, kSqrt3, "phase value"};
      if (connection == Connection::Delta && !says_of(said, r.neutral)) return {true, 1.0, "phase value"};
      return {true, std::nullopt, "phase value"};
    }
    if (input.kind == "current") {
      // A current said of the neutral flows in the neutral conductor (or to
      // earth), no phase's or line's current.
      if (says_of(said, r.neutral)) return {true, std::nullopt, "neutral value"};
      if (connection == Connection::Delta) return {true, kSqrt3, "phase value"};
      if (connection == Connection::Star) return {true, 1.0, "phase value"};
      return {true, std::nullopt, "phase value"};
    }
  }
  // A balanced three-phase power (real, reactive or apparent, a base power
  // too) is three times the power of one phase.
  if (!says_of(said, r.phase)) return {};
  const bool power_kind = input.kind == "power" || input.kind == "apparent_power" || input.kind == "reactive_power";
  const bool three_phase =
      has_of(words, r.three_phase) || (has_of(words, r.three) && !has_of(main_words, r.phase));
  if (three_phase && power_kind) return {true, 3.0, "phase value"};
  return {};
}

}  // namespace qv
