// The numbers a question states and their words (stated_numbers.h).
#include "reader/stated_numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"  // per_unit_mark
#include "reader/question_text.h"

namespace qv {

namespace {

// Most words between a qualifying phrase's first word and the value it is
// said before: its object ("before fault 2.2", "after clearing 1.5"); a
// longer phrase may be the name of something else.
constexpr std::size_t kMaxPhraseObjectWords = 1;
// Most words of the question's verb between the asked result and the place
// it is asked at ("what wind speed should we expect at 60 m").
constexpr std::size_t kMostVerbWordsBeforePlace = 4;

// The words that say a value was taken at the place or time the next value
// gives: the lexicon's "measured" role ("a pressure of 1013 hPa measured at
// a height of 0 m").
bool says_measured(const AskToken& t) {
  static const LexiconWords& words = role_words("measured");
  return words.contains(t.text);
}

// The words and the sign that say a value is another's: the lexicon's "is"
// role and "=" ("the wind at 10 m is 4 m/s").
bool says_is(const AskToken& t) {
  static const LexiconWords& words = role_words("is");
  return words.contains(t.text) || t.text == "=";
}

// The nouns of the lexicon's "place_noun" role: the place a value was
// taken at, named after "at" ("98 kPa at a height of 3 m").
bool names_place(const AskToken& t) {
  static const LexiconWords& words = role_words("place_noun");
  return words.contains(t.text);
}

// The words of the lexicon's "at" role: a value at a place or time ("the
// wind at 10 m", "the power at 20 A").
bool says_at(const AskToken& t) {
  static const LexiconWords& words = role_words("at");
  return words.contains(t.text);
}

// The nouns of the lexicon's "instrument" role: a thing that measures a
// value at its own place ("anemometer", "mast", "barometer").
bool names_instrument(const AskToken& t) {
  static const LexiconWords& words = role_words("instrument");
  return t.kind == TokenKind::Word && words.contains(t.text);
}

// Whether the token is a verb of the lexicon's "verbs" rows: what a thing
// does with its value ("reads", "records", "shows", "sits").
bool is_lexicon_verb(const AskToken& t) { return t.kind == TokenKind::Word && is_verb_word(t.text); }

// Whether the token says what an instrument gave over a time, the lexicon's
// "instrument_gave" role ("the 30 m anemometer averaged 6.8 m/s"), or is a
// colon after it ("the 20 m anemometer: 5.8 m/s"): the value it measured.
bool gives_instrument_value(const AskToken& t) {
  static const LexiconWords& words = role_words("instrument_gave");
  return is_lexicon_verb(t) || (t.kind == TokenKind::Word && words.contains(t.text)) ||
         (t.kind == TokenKind::Symbol && t.raw == ":");
}

bool is_range_start(std::string_view word) {
  static const LexiconWords& words = role_words("range_start");
  return words.contains(word);
}

bool is_range_end(std::string_view word) {
  static const LexiconWords& words = role_words("range_end");
  return words.contains(word);
}

// Whether only stop words and commas stand between the numbers a and b (a
// first): "0 m and at 2 m".
bool joined_by_stop_words(const std::vector<AskToken>& tokens, const StatedNumber& a, const StatedNumber& b) {
  for (std::size_t k = a.position + a.extent + 1; k < b.position; ++k)
    if (tokens[k].raw != "," && !(tokens[k].kind == TokenKind::Word && is_stop_word(tokens[k].text))) return false;
  return true;
}

// The content words of the name of the kind a unit is of ("pressure" of
// hPa, "temperature" of °C): the kind whose own unit it is (after an SI
// prefix), else the words every kind of its dimension shares ("temperature"
// of a temperature and a temperature difference); none when they share none.
std::vector<std::string> unit_kind_words(const ModelData& model, const UnitRun& unit) {
  std::optional<std::vector<std::string>> shared;
  for (const auto& [name, kind] : model.kinds) {
    if (kind.unit.empty() || !dimensions_equal(kind.dim, unit.unit.dim)) continue;
    std::vector<std::string> words = content_words(replace_all(name, "_", " "));
    if (!names_another_kind(model, unit, name) && unit.text.ends_with(kind.unit)) return words;
    if (shared)
      std::erase_if(*shared, [&](const std::string& w) { return std::find(words.begin(), words.end(), w) == words.end(); });
    else
      shared = std::move(words);
  }
  return shared.value_or(std::vector<std::string>{});
}

bool is_article(std::string_view word) {
  static const LexiconWords& words = role_words("article");
  return words.contains(word);
}

// Whether two numbers are of one kind: units of one dimension, or both pure.
bool of_one_kind(const StatedNumber& a, const StatedNumber& b) {
  if (has_dimension(a) || has_dimension(b))
    return has_dimension(a) && has_dimension(b) && dimensions_equal(a.unit->unit.dim, b.unit->unit.dim);
  return a.percent == b.percent;
}

// Whether the numbers a and b (a first) are listed together: only ",",
// "and" or ", and" between a's unit and b, or nothing between two values
// with their units, as a phone types a rating ("a 400v 60kwh pack"), but
// for a ratio of two values ("20 kVA 8000/240 V", whose sides are told
// apart by words of their own). A slash between two values of different
// quantities lists them as a comma does, the ratings of one thing ("3.2 V
// / 280 Ah cells", "690 V / 50 Hz motor"); between values of one quantity
// it is a ratio of two sides ("20 kV / 400 V").
bool listed_together(const std::vector<AskToken>& tokens, const StatedNumber& a, const StatedNumber& b) {
  std::size_t k = a.position + a.extent + 1;
  if (k == b.position)
    return has_dimension(a) && has_dimension(b) && !raw_is(tokens, b.position + 1, "/") &&
           !raw_is(tokens, b.position + b.extent + 1, "/") && !(a.position > 0 && raw_is(tokens, a.position - 1, "/"));
  if (raw_is(tokens, k, "/"))
    return k + 1 == b.position && has_dimension(a) && has_dimension(b) &&
           !dimensions_equal(a.unit->unit.dim, b.unit->unit.dim) && !raw_is(tokens, b.position + b.extent + 1, "/");
  if (raw_is(tokens, k, ",")) ++k;
  static const LexiconWords& and_words = role_words("and");
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && and_words.contains(tokens[k].text)) ++k;
  return k > a.position + a.extent + 1 && k == b.position;
}

}  // namespace

StatedNumber stated_number(const ReadingWork& work, std::size_t p) {
  StatedNumber n;
  n.position = p;
  n.unit = number_unit(work, p);
  const NumberWords& own = work.annotation.number_words[p];
  n.percent = own.percent;
  n.extent = own.extent;
  return n;
}

namespace {

// Tokens a value's unit may take between the value and a bracket after it
// ("1250 kVA (T1)", "5.5 % (T2)").
constexpr std::size_t kMaxUnitTokens = 3;

// The number before the bracket a thing is named in right after a value
// ("1250 kVA (T1)", "800 kVA (transformer 2)"), if it is so named: such a
// name is that value's thing, and no thing of the values after it.
std::optional<std::size_t> bracketed_after_value(const std::vector<AskToken>& tokens, std::size_t position) {
  if (position + 1 >= tokens.size() || tokens[position + 1].raw != ")") return std::nullopt;
  std::size_t open = position;
  while (open > 0 && position - open < 2 && tokens[open].raw != "(") --open;
  if (tokens[open].raw != "(" || open == 0) return std::nullopt;
  for (std::size_t k = open, steps = 0; k-- > 0 && steps <= kMaxUnitTokens; ++steps) {
    if (tokens[k].kind == TokenKind::Number) return k;
    if (ends_clause(tokens[k])) break;
  }
  return std::nullopt;
}

}  // namespace

const NumberedThing* thing_in_scope(const std::vector<AskToken>& tokens, const std::vector<ThingMention>& mentions,
                                    std::size_t p) {
  for (const ThingMention& m : mentions)
    if (bracketed_after_value(tokens, m.position) == p) return &m.thing;
  const NumberedThing* thing = nullptr;
  for (const ThingMention& m : mentions) {
    if (m.position >= p) break;
    if (bracketed_after_value(tokens, m.position)) continue;
    const bool same_sentence = std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(m.position),
                                            tokens.begin() + static_cast<std::ptrdiff_t>(p), [](const AskToken& t) {
                                              return t.raw == ";" || t.raw == "." || t.raw == "?" || t.raw == "!";
                                            });
    thing = same_sentence ? &m.thing : nullptr;
  }
  return thing;
}

bool of_its_thing(const StatedNumber& n, const InputWords& input) {
  return !n.thing || input.thing.word.empty() || input.thing == *n.thing;
}

bool is_whole(double x) { return std::isfinite(x) && x == std::trunc(x); }

bool has_pure_unit(const StatedNumber& n) { return !n.unit || is_dimensionless(n.unit->unit.dim); }

bool has_dimension(const StatedNumber& n) { return n.unit && !is_dimensionless(n.unit->unit.dim); }

bool is_quantity_name(std::string_view word) {
  return std::find(kQuantityNames.begin(), kQuantityNames.end(), word) != kQuantityNames.end();
}

bool mean_of_kind(std::string_view word, std::string_view kind) {
  for (const JsonValue& row : reader_lexicon().section("neutral_words")) {
    if (!row_flag(row, "unless_computed")) continue;
    const std::vector<std::string_view> kinds = row_texts(row, "of_kinds"), own = row_texts(row, "to_own_kind");
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end() && std::find(own.begin(), own.end(), kind) == own.end())
      continue;
    for (std::string_view form : row_texts(row, "forms"))
      if (normalize_word(form) == word) return true;
  }
  return false;
}

bool state_of_input(std::string_view word, const WordSet& meaning) {
  for (const JsonValue& row : reader_lexicon().section("bound_words")) {
    const std::vector<std::string_view> forms = row_texts(row, "forms");
    if (std::none_of(forms.begin(), forms.end(), [&](std::string_view form) { return normalize_word(form) == word; }))
      continue;
    for (std::string_view w : row_texts(row, "agrees_with"))
      if (meaning.contains(normalize_word(w))) return true;
  }
  return false;
}

bool counted_thing_of(const ReadingWork& work, std::size_t input) {
  const WordSet& head = work.words.inputs[input].head_words;
  for (std::size_t j = 0; j < work.words.inputs.size(); ++j) {
    // A count: a whole number of the things its meaning's generic head
    // counts ("number of cells"), not a quantity named by its own noun.
    const InputWords& count = work.words.inputs[j];
    if (j != input && work.procedure.inputs[j].type == "integer" && !count.counted.empty() &&
        count.counted != count.head_noun && head.contains(count.counted))
      return true;
  }
  return false;
}

std::optional<HeadSaid> head_said_by_word(const ReadingWork& work, std::size_t p) {
  // The word is kept as the written text of the number's span.
  const Span* span = work.annotation.span_at(p);
  if (!span || span->kind != SpanKind::Number || span->first != p) return std::nullopt;
  const std::string written = to_lower_case(span->text);
  for (const JsonValue& row : reader_lexicon().section("number_words")) {
    if (!row_flag(row, "of_head")) continue;
    const std::vector<std::string_view> forms = row_texts(row, "forms");
    if (std::find(forms.begin(), forms.end(), written) == forms.end()) continue;
    for (std::string_view before : row_texts(row, "before")) {
      const std::vector<AskToken> phrase = tokenize(before);
      bool stands = !phrase.empty() && p + phrase.size() < work.tokens.size();
      for (std::size_t k = 0; stands && k < phrase.size(); ++k) stands = work.tokens[p + 1 + k].text == phrase[k].text;
      if (stands) return HeadSaid{normalize_word(phrase.back().text), phrase.size()};
    }
  }
  return std::nullopt;
}

bool mean_over_counted(const ReadingWork& work, std::string_view word, std::size_t input) {
  for (const JsonValue& row : reader_lexicon().section("neutral_words")) {
    if (!row_flag(row, "over_counted")) continue;
    for (std::string_view form : row_texts(row, "forms"))
      if (normalize_word(form) == word) return counted_thing_of(work, input);
  }
  return false;
}

std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent) {
  return quantity_names(tokens, p, extent, name_before(tokens, p));
}

std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent,
                                        std::vector<std::size_t> name) {
  std::vector<std::size_t> own = std::move(name);
  const std::size_t after = p + extent + 1;
  for (std::size_t k = after; k < tokens.size() && k < after + kMaxNamingWords && is_naming_word(tokens[k]); ++k)
    own.push_back(k);
  std::vector<std::string> names;
  for (std::size_t k : own) {
    // A hyphenated word before another word of the name describes that one
    // ("a 110 kV medium-length line" names a line, not a length).
    const bool describes_next = tokens[k].text.find('-') != std::string::npos && k + 1 < tokens.size() &&
                                k + 1 != p && is_naming_word(tokens[k + 1]);
    if (describes_next) continue;
    for (const std::string& piece : cut_pieces(tokens[k].text, '-')) {
      std::string w = normalize_word(piece);
      if (is_quantity_name(w)) names.push_back(std::move(w));
    }
  }
  return names;
}

namespace {

// Whether the tokens [first, end) tie a place after a value to it: words,
// "measured" among them ("1013 hPa, measured at ground level (0 m)"), or
// "at" after at most a name and before articles and the like or a noun of
// a place alone ("22C at 3m", "3 m/s wind at 10 m", "99.8kPa also at 3m",
// "965 hPa at its 5 m sensor", "3 m/s (at 10 m)", "1008 hPa at a height of
// 2 m"). A comma may open words that say "measured",
// a bracket either.
bool ties_place_after(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end, bool bracketed) {
  const bool comma = first < end && tokens[first].raw == ",";
  if (comma || (first < end && tokens[first].raw == "(" && !bracketed)) ++first;
  bool said = false;
  std::optional<std::size_t> at;
  for (std::size_t k = first; k < end; ++k) {
    if (tokens[k].kind != TokenKind::Word) return false;
    said = said || says_measured(tokens[k]);
    if (!at && says_at(tokens[k])) at = k;
  }
  if (said) return true;
  if (comma || bracketed || !at || *at - first > kMaxNamingWords) return false;
  for (std::size_t k = *at + 1; k < end; ++k)
    if (!is_stop_word(tokens[k].text) && !names_place(tokens[k])) return false;
  return true;
}

// Whether the place at p, said after "at" or in brackets right after a name
// ("v(20 m)", "WS (10 m)") or right after "measured" ("the pressure measured
// 2 m above ground is 98.5 kPa"), is where the value at `value` was taken: at most
// a name's words between, then a comma or the closing bracket, then a word
// or sign that links a name to its value, or nothing ("the wind at 10 m is
// 4 m/s", "the cup at 40 m reads 7.1 m/s", "pressure measured at 2 m height
// is 1005 hPa", "the air temperature, also measured at 2 m, is 12 °C", "WS
// (10 m) = 2 m/s", "a wind speed at 10 m of 2 m/s", "wind at 10 m 3 m/s").
bool ties_place_before(const std::vector<AskToken>& tokens, const StatedNumber& place, std::size_t value) {
  const std::size_t p = place.position;
  const bool bracketed = p > 1 && raw_is(tokens, p - 1, "(") && tokens[p - 2].kind == TokenKind::Word;
  if (!bracketed && !(p > 0 && (says_at(tokens[p - 1]) || says_measured(tokens[p - 1])))) return false;
  std::size_t k = p + place.extent + 1;
  if (bracketed) {
    if (!raw_is(tokens, k, ")")) return false;
    ++k;
  }
  if (k == value) return !bracketed;
  if (!says_is(tokens[value - 1]) && !links_to_value(tokens[value - 1])) return false;
  std::size_t words = 0;
  for (; k + 1 < value; ++k) {
    if (tokens[k].raw == "," && k + 2 == value) continue;
    if (tokens[k].kind != TokenKind::Word || ++words > kMaxNamingWords) return false;
    // "a pressure of 1005 hPa at 2 m and a temperature of 12 degC": the
    // word that joins two things ends what is said of the place's value.
    if (list_reading::is_and(tokens[k].text)) return false;
  }
  return true;
}

// The number an instrument at the place p gives: the place said of an
// instrument right before it ("an anemometer 10 m above open farmland", "the
// anemometer at 10 m") or right after it ("the 33 ft mast", "a 60 m mast"),
// then at most a name's words and a bracketed aside, a verb of the
// lexicon's ("reads", "records", "shows", "averaged") or a colon, and the
// value after at most its
// name and a link ("records a wind speed of 6.2 m/s", "shows 6.1 m/s"). The
// position of that number; none for another phrase.
std::optional<std::size_t> instrument_reading(const std::vector<AskToken>& tokens, const StatedNumber& place) {
  const std::size_t p = place.position;
  std::size_t k = p + place.extent + 1;
  const bool said_after = k < tokens.size() && names_instrument(tokens[k]);
  const bool said_before = p > 0 && (names_instrument(tokens[p - 1]) ||
                                     (p > 1 && says_at(tokens[p - 1]) && names_instrument(tokens[p - 2])));
  if (!said_after && !said_before) return std::nullopt;
  if (said_after) ++k;
  // An instrument named in more nouns than one ("the 33 ft cup anemometer").
  while (said_after && k < tokens.size() && names_instrument(tokens[k])) ++k;
  // "the 40 m cup at 7.1 m/s": the value said at the instrument right after
  // its noun.
  if (said_after && k + 1 < tokens.size() && says_at(tokens[k]) && tokens[k + 1].kind == TokenKind::Number) return k + 1;
  std::size_t words = 0;
  for (; k < tokens.size() && !gives_instrument_value(tokens[k]); ++k) {
    if (tokens[k].raw == "(") {
      while (k < tokens.size() && tokens[k].raw != ")") ++k;
      continue;
    }
    if (tokens[k].kind != TokenKind::Word || ++words > kMaxNamingWords) return std::nullopt;
  }
  words = 0;
  for (++k; k < tokens.size() && tokens[k].kind != TokenKind::Number; ++k)
    if (tokens[k].kind != TokenKind::Word || ++words > kMaxNamingWords + 1) return std::nullopt;
  if (k >= tokens.size()) return std::nullopt;
  return k;
}

// The name of what was measured at the place said right after "measured
// at" ("the wind speed measured at 10 m over open farmland (roughness
// length 0.03 m) is 6 m/s", whose value comes after other words and
// values): the positions of the name before "measured", empty where
// "measured at" does not stand so. ("measured" alone before a value may
// say the value itself was measured: "a NOCT of measured 318 K".)
std::vector<std::size_t> name_measured_at(const std::vector<AskToken>& tokens, const StatedNumber& place) {
  const std::size_t p = place.position;
  if (p < 3 || !says_at(tokens[p - 1]) || !says_measured(tokens[p - 2])) return {};
  return name_before(tokens, p - 2);
}

}  // namespace

void name_where_measured(const ModelData& model, const std::vector<AskToken>& tokens,
                         const std::vector<StatedNumber>& placed, std::vector<StatedNumber>& numbers) {
  // (The end of a range after it is no second place: "measured at 40 m to a 100 m hub".)
  const auto joined_to_its_kind = [&](std::size_t r) {
    return r + 1 < numbers.size() && joined_by_stop_words(tokens, numbers[r], numbers[r + 1]) &&
           !is_range_end(numbers[r + 1].lead_word) &&
           (!numbers[r].unit || !numbers[r + 1].unit ||
            dimensions_equal(numbers[r].unit->unit.dim, numbers[r + 1].unit->unit.dim));
  };
  const auto take_words = [&](StatedNumber& place, const StatedNumber& measured, std::optional<std::size_t> row) {
    place.measurement_place = true;
    place.measured_row = row;
    for (std::size_t k : measured.name)
      for (const std::string& piece : cut_pieces(tokens[k].text, '-'))
        place.scored.push_back({normalize_word(piece), 1.0f, k});
    if (measured.unit && !is_dimensionless(measured.unit->unit.dim))
      for (std::string& w : unit_kind_words(model, *measured.unit))
        place.scored.push_back({normalize_word(w), 1.0f, measured.position});
  };
  // The value stated next before or after the one at row r, whether the
  // placing reads it or a step before it placed it (as "p = 1013 hPa"),
  // with its row when the placing reads it.
  const auto value_beside = [&](std::size_t r, bool after) -> std::pair<const StatedNumber*, std::optional<std::size_t>> {
    const StatedNumber* near = nullptr;
    std::optional<std::size_t> row;
    if (!after && r > 0) near = &numbers[r - 1], row = r - 1;
    if (after && r + 1 < numbers.size()) near = &numbers[r + 1], row = r + 1;
    const std::size_t p = numbers[r].position;
    for (const StatedNumber& v : placed) {
      const bool beside = after ? v.position > p && (!near || v.position < near->position)
                                : v.position < p && (!near || v.position > near->position);
      if (beside) near = &v, row.reset();
    }
    return {near, row};
  };
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const std::size_t p = numbers[r].position;
    // "the wind at 10 m is 4 m/s": the value after "is", of another dimension.
    const auto [next, next_row] = value_beside(r, true);
    if (has_dimension(numbers[r]) && next && has_dimension(*next) &&
        !dimensions_equal(numbers[r].unit->unit.dim, next->unit->unit.dim) &&
        ties_place_before(tokens, numbers[r], next->position)) {
      StatedNumber measured = *next;
      measured.name = name_before(tokens, p - 1);
      take_words(numbers[r], measured, next_row);
      continue;
    }
    // "an anemometer 10 m above open farmland records 6.2 m/s": the value
    // the instrument at the place gives, of another dimension.
    if (const std::optional<std::size_t> read = instrument_reading(tokens, numbers[r]); read && has_dimension(numbers[r])) {
      const auto given = std::find_if(numbers.begin(), numbers.end(), [&](const StatedNumber& n) { return n.position == *read; });
      const StatedNumber* value = given != numbers.end() ? &*given : nullptr;
      for (const StatedNumber& v : placed)
        if (v.position == *read) value = &v;
      if (value && has_dimension(*value) && !dimensions_equal(numbers[r].unit->unit.dim, value->unit->unit.dim)) {
        const std::optional<std::size_t> row =
            given != numbers.end() ? std::optional<std::size_t>(static_cast<std::size_t>(given - numbers.begin())) : std::nullopt;
        take_words(numbers[r], *value, value == &*given || given == numbers.end() ? row : std::nullopt);
        continue;
      }
    }
    const auto [measured, row] = value_beside(r, false);
    std::size_t end = p;
    if (end > 0 && raw_is(tokens, end - 1, "(")) --end;
    if (measured && ties_place_after(tokens, measured->position + measured->extent + 1, end, end != p) &&
        !joined_to_its_kind(r)) {
      take_words(numbers[r], *measured, row);
      continue;
    }
    // "the wind speed measured at 10 m ... is 6 m/s": the place of what the
    // words before "measured" name, its value tied by none of the forms above.
    if (StatedNumber named; has_dimension(numbers[r]) && !(named.name = name_measured_at(tokens, numbers[r])).empty())
      take_words(numbers[r], named, std::nullopt);
  }
}

void mark_result_places(const std::vector<AskToken>& tokens, const NounPhrase& asked,
                        std::vector<StatedNumber>& numbers) {
  if (asked.head_positions.empty()) return;
  const std::size_t first = asked.head_positions.front();
  std::size_t after = asked.head_positions.back() + 1;
  static const LexiconWords& place_words = role_words("result_place");
  static const LexiconWords& clause_words = role_words("asked_clause_verb");
  // The rest of the question's verb between the asked result and its place
  // ("what would the speed be at 150 m", "what wind speed should we expect
  // at 60 m"): words of the verb alone, no other thing named.
  for (std::size_t k = after; k < tokens.size() && k < after + kMostVerbWordsBeforePlace; ++k) {
    if (tokens[k].kind == TokenKind::Word && place_words.contains(tokens[k].text)) {
      after = k;
      break;
    }
    if (tokens[k].kind != TokenKind::Word || !clause_words.contains(tokens[k].text)) break;
  }
  if (after < tokens.size() && place_words.contains(tokens[after].text)) {
    for (++after; after < tokens.size() && is_article(tokens[after].text);) ++after;
    // The place named before its value: "at a height of 150 m".
    if (after + 1 < tokens.size() && names_place(tokens[after]) && tokens[after + 1].kind == TokenKind::Word &&
        is_stop_word(tokens[after + 1].text) && !place_words.contains(tokens[after + 1].text))
      for (after += 2; after < tokens.size() && is_article(tokens[after].text);) ++after;
  } else {
    after = tokens.size();
  }
  std::optional<std::size_t> group;
  const StatedNumber* place = nullptr;
  for (const StatedNumber& n : numbers)
    if (n.position == after) {
      group = n.listed_group;
      place = &n;
    }
  // The places listed after the first ("at 80, 100 and 120 m") are of its
  // quantity: a value of another that the list runs on to ("at 120m, 6.2
  // m/s at 40m") is a given value, no place of the result.
  const auto of_place_quantity = [&](const StatedNumber& n) {
    return !n.unit || !place->unit || dimensions_equal(n.unit->unit.dim, place->unit->unit.dim);
  };
  for (StatedNumber& n : numbers)
    n.result_place = n.position == after ||
                     (group && n.listed_group == *group && n.position > after && of_place_quantity(n)) ||
                     (n.position < first && first <= n.position + n.extent + 1);
}

namespace {

// The phrase that qualifies a value said before it instead of after ("pmax
// before fault 2.2, during 0.5, after clearing 1.5" as "2.2 before the
// fault"): the position of its first word, a word the qualifiers say after
// a value, right before the value or before its one object ("fault",
// "clearing"), articles passed over, and a sign that links a name to its
// value ("Pmax before the fault = 1.8 pu", "during fault: 0.5 pu"); none
// for another word before it.
std::optional<std::size_t> phrase_before(const std::vector<AskToken>& tokens, std::size_t position) {
  std::size_t k = position;
  if (k > 0 && tokens[k - 1].kind == TokenKind::Symbol && links_to_value(tokens[k - 1])) --k;
  for (std::size_t object = 0; k > 0 && tokens[k - 1].kind == TokenKind::Word; --k) {
    if (is_article(tokens[k - 1].text)) continue;
    if (!trailing_word_meanings(tokens[k - 1].text).empty()) return k - 1;
    if (++object > kMaxPhraseObjectWords) break;
  }
  return std::nullopt;
}

// Gives the number at r the range word of the group it is listed in
// (listed_together with the number before it, back to the number the word
// leads), where it is of another quantity than every number of the group
// before it and the range holds a number of its kind at the other end in
// the sentence: the start's kind at the end ("from 30 MVA, 66 kV to 100
// MVA, 69 kV") or the end's at the start. A group whose quantities repeat
// ("to 100 MVA, 200 MVA") is a list, no rating, and keeps its words.
void lead_listed_group(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers, std::size_t r) {
  const std::string& word = numbers[r - 1].lead_word;
  if (!listed_together(tokens, numbers[r - 1], numbers[r])) return;
  std::size_t first = r - 1;
  while (first > 0 && numbers[first - 1].lead_word == word && listed_together(tokens, numbers[first - 1], numbers[first]))
    --first;
  for (std::size_t k = first; k < r; ++k)
    if (!has_dimension(numbers[k]) || of_one_kind(numbers[k], numbers[r])) return;
  if (!has_dimension(numbers[r])) return;
  const auto ends_sentence = [](const AskToken& t) {
    return t.raw == ";" || t.raw == "." || t.raw == "?" || t.raw == "!";
  };
  const auto same_sentence = [&](std::size_t a, std::size_t b) {
    const std::size_t lo = std::min(numbers[a].position, numbers[b].position);
    const std::size_t hi = std::max(numbers[a].position, numbers[b].position);
    return std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(lo),
                        tokens.begin() + static_cast<std::ptrdiff_t>(hi), ends_sentence);
  };
  const bool start = is_range_start(word);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k >= first && k <= r) continue;
    if ((start ? k < r : k > first) || !same_sentence(k, r) || !of_one_kind(numbers[k], numbers[r])) continue;
    numbers[r].lead_word = word;
    return;
  }
}

}  // namespace

void mark_lead_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers) {
  const auto word_before = [&](const StatedNumber& n) -> std::string_view {
    std::size_t k = n.position;
    while (k > 0 && tokens[k - 1].kind == TokenKind::Word && is_article(tokens[k - 1].text)) --k;
    return k > 0 && tokens[k - 1].kind == TokenKind::Word ? std::string_view(tokens[k - 1].text) : std::string_view();
  };
  const auto one_sentence = [&](const StatedNumber& a, const StatedNumber& b) {
    return std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(a.position),
                        tokens.begin() + static_cast<std::ptrdiff_t>(b.position), [](const AskToken& t) {
                          return t.raw == ";" || t.raw == "." || t.raw == "?" || t.raw == "!";
                        });
  };
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const std::string_view word = word_before(numbers[r]);
    // A unit written once for both ends of a range is the bare end's too:
    // "20 to 700 bar" and "from 10 to 200 bar", the unit after the end, is
    // the start's, as no writer gives a range's ends two scales and writes
    // only the second; "from 20 bar to 700", the start's unit, is the
    // end's where "from" opens the range (without it, "20 bar to 700" may
    // be a thing brought to a count).
    if (const std::size_t joiner = numbers[r].position + numbers[r].extent + 1;
        r + 1 < numbers.size() && numbers[r + 1].position == joiner + 1 && is_range_end(tokens[joiner].text)) {
      StatedNumber& start = numbers[r];
      StatedNumber& end = numbers[r + 1];
      if (!start.unit && !start.percent && has_dimension(end))
        start.unit = end.unit;
      else if (is_range_start(word) && !end.unit && !end.percent && has_dimension(start))
        end.unit = start.unit;
    }
    if (is_range_start(word)) {
      for (std::size_t later = r + 1; later < numbers.size() && one_sentence(numbers[r], numbers[later]); ++later)
        if (is_range_end(word_before(numbers[later])) && of_one_kind(numbers[r], numbers[later])) {
          numbers[r].lead_word = word;
          break;
        }
    } else if (is_range_end(word)) {
      for (std::size_t before = 0; before < r; ++before)
        if (one_sentence(numbers[before], numbers[r]) && of_one_kind(numbers[before], numbers[r]))
          numbers[r].lead_word = word;
    } else if (!lead_word_meanings(word).empty()) {
      numbers[r].lead_word = word;
    }
    // A range word before values of several quantities listed together
    // ("from 30 MVA, 66 kV to 100 MVA, 69 kV": the two sides of an
    // exchange, each a rating of several values) leads every value of its
    // group, each of another quantity than those before it in the group,
    // where it leads its own kind's end too.
    if (numbers[r].lead_word.empty() && r > 0 && !numbers[r - 1].lead_word.empty() &&
        (is_range_start(numbers[r - 1].lead_word) || is_range_end(numbers[r - 1].lead_word)))
      lead_listed_group(tokens, numbers, r);
    std::size_t after = numbers[r].position + numbers[r].extent + 1;
    after += list_reading::per_unit_mark(tokens, after - 1);  // "2.0 pu before the fault"
    if (after < tokens.size() && tokens[after].kind == TokenKind::Word &&
        !trailing_word_meanings(tokens[after].text).empty())
      numbers[r].trailing_word = tokens[after].text;
    else if (const std::optional<std::size_t> phrase = phrase_before(tokens, numbers[r].position))
      numbers[r].trailing_word = tokens[*phrase].text;
  }
}

void share_listed_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers,
                        const NamedInput& named_input) {
  for (std::size_t first = 0; first < numbers.size();) {
    std::size_t last = first;
    while (has_dimension(numbers[last]) && last + 1 < numbers.size() &&
           has_dimension(numbers[last + 1]) && listed_together(tokens, numbers[last], numbers[last + 1]) &&
           std::none_of(numbers.begin() + static_cast<std::ptrdiff_t>(first),
                        numbers.begin() + static_cast<std::ptrdiff_t>(last) + 1, [&](const StatedNumber& n) {
                          return dimensions_equal(n.unit->unit.dim, numbers[last + 1].unit->unit.dim);
                        }))
      ++last;
    if (last > first) {
      std::vector<ContextWord> shared;
      for (const ContextWord& w : numbers[first].nearby)
        if (w.position < numbers[first].position) shared.push_back(w);
      for (const ContextWord& w : numbers[last].nearby)
        if (w.position > numbers[last].position) shared.push_back(w);
      for (std::size_t k = first; k <= last; ++k) numbers[k].nearby = shared;
    }
    for (std::size_t k = first; k <= last; ++k) numbers[k].listed_group = first;
    first = last + 1;
  }
  // A list of values of one kind only ("an inverter with 5 kW and 4.8 kW")
  // is described by the words before its first value alike: which of them
  // those words name is not said, and taking it from the order would be a
  // guess. The words after the last are its own name ("0.3 ohm and 0.8 ohm
  // leakage reactance"), as after any value.
  for (std::size_t first = 0; first < numbers.size();) {
    std::size_t last = first;
    while (last + 1 < numbers.size() && listed_together(tokens, numbers[last], numbers[last + 1]) &&
           of_one_kind(numbers[first], numbers[last + 1]))
      ++last;
    if (last > first) {
      std::vector<ContextWord> before;
      for (const ContextWord& w : numbers[first].nearby)
        if (w.position < numbers[first].position) before.push_back(w);
      std::vector<ContextWord> after;
      for (const ContextWord& w : numbers[last].nearby)
        if (w.position > numbers[last].position) after.push_back(w);
      // Two values whose words before and after each name one input, not
      // the same ("NOCT 44 °C, 20 °C air"), are each their own word's; a
      // word naming both or neither leaves them alike.
      if (last == first + 1 && named_input) {
        const std::optional<std::size_t> ahead = named_input(before, numbers[first]);
        const std::optional<std::size_t> behind = named_input(after, numbers[last]);
        if (ahead && behind && *ahead != *behind) {
          numbers[first].nearby = std::move(before);
          numbers[last].nearby = std::move(after);
          numbers[first].listed_alike = numbers[last].listed_alike = true;
          first = last + 1;
          continue;
        }
      }
      for (std::size_t k = first; k <= last; ++k) {
        std::vector<ContextWord> own = before;
        if (k == last)
          for (const ContextWord& w : numbers[last].nearby)
            if (w.position > numbers[last].position) own.push_back(w);
        numbers[k].nearby = std::move(own);
        numbers[k].listed_alike = true;
      }
    }
    first = last + 1;
  }
}

}  // namespace qv
