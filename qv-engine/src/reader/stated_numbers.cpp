// The numbers a question states and their words (stated_numbers.h).
#include "reader/stated_numbers.h"

#include <algorithm>
#include <cmath>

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

// The words of the lexicon's "at" role: a value at a place or time ("the
// wind at 10 m", "the power at 20 A").
bool says_at(const AskToken& t) {
  static const LexiconWords& words = role_words("at");
  return words.contains(t.text);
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

// The content words of the name of the one kind a unit is of ("pressure"
// of hPa, "temperature" of °C): the kind whose own unit it is (after an SI
// prefix), else the only kind of its dimension; none when several are.
std::vector<std::string> unit_kind_words(const ModelData& model, const UnitRun& unit) {
  const std::string* only = nullptr;
  std::size_t of_dimension = 0;
  for (const auto& [name, kind] : model.kinds) {
    if (kind.unit.empty() || !dimensions_equal(kind.dim, unit.unit.dim)) continue;
    if (!names_another_kind(model, unit, name) && unit.text.ends_with(kind.unit)) return content_words(replace_all(name, "_", " "));
    ++of_dimension;
    only = &name;
  }
  if (of_dimension != 1) return {};
  return content_words(replace_all(*only, "_", " "));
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
// apart by words of their own).
bool listed_together(const std::vector<AskToken>& tokens, const StatedNumber& a, const StatedNumber& b) {
  std::size_t k = a.position + a.extent + 1;
  if (k == b.position)
    return has_dimension(a) && has_dimension(b) && !raw_is(tokens, b.position + 1, "/") &&
           !raw_is(tokens, b.position + b.extent + 1, "/") && !(a.position > 0 && raw_is(tokens, a.position - 1, "/"));
  if (raw_is(tokens, k, ",")) ++k;
  static const LexiconWords& and_words = role_words("and");
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && and_words.contains(tokens[k].text)) ++k;
  return k > a.position + a.extent + 1 && k == b.position;
}

}  // namespace

StatedNumber stated_number(const ReadingWork& work, std::size_t p) {
  StatedNumber n;
  n.position = p;
  n.unit = work.annotation.unit_after_token(p);
  if (!n.unit && p < work.run_unit.size()) n.unit = work.run_unit[p];
  const NumberWords& own = work.annotation.number_words[p];
  n.percent = own.percent;
  n.extent = own.extent;
  return n;
}

const NumberedThing* thing_in_scope(const std::vector<AskToken>& tokens, const std::vector<ThingMention>& mentions,
                                    std::size_t p) {
  const NumberedThing* thing = nullptr;
  for (const ThingMention& m : mentions) {
    if (m.position >= p) break;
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

std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent) {
  std::vector<std::size_t> own = name_before(tokens, p);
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

void name_where_measured(const ModelData& model, const std::vector<AskToken>& tokens,
                         std::vector<StatedNumber>& numbers) {
  // (The end of a range after it is no second place: "measured at 40 m to a 100 m hub".)
  const auto joined_to_its_kind = [&](std::size_t r) {
    return r + 1 < numbers.size() && joined_by_stop_words(tokens, numbers[r], numbers[r + 1]) &&
           !is_range_end(numbers[r + 1].lead_word) &&
           (!numbers[r].unit || !numbers[r + 1].unit ||
            dimensions_equal(numbers[r].unit->unit.dim, numbers[r + 1].unit->unit.dim));
  };
  const auto take_words = [&](StatedNumber& place, const std::vector<std::size_t>& name, std::size_t row) {
    const StatedNumber& measured = numbers[row];
    place.measurement_place = true;
    place.measured_row = row;
    for (std::size_t k : name)
      for (const std::string& piece : cut_pieces(tokens[k].text, '-'))
        place.scored.push_back({normalize_word(piece), 1.0f, k});
    if (measured.unit && !is_dimensionless(measured.unit->unit.dim))
      for (std::string& w : unit_kind_words(model, *measured.unit))
        place.scored.push_back({normalize_word(w), 1.0f, measured.position});
  };
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const std::size_t p = numbers[r].position;
    const bool after_at = p > 0 && says_at(tokens[p - 1]);
    // "the wind at 10 m is 4 m/s": the value after "is", of another dimension.
    if (after_at && r + 1 < numbers.size() && has_dimension(numbers[r]) && has_dimension(numbers[r + 1]) &&
        numbers[r + 1].position == p + numbers[r].extent + 2 &&
        says_is(tokens[p + numbers[r].extent + 1]) &&
        !dimensions_equal(numbers[r].unit->unit.dim, numbers[r + 1].unit->unit.dim)) {
      take_words(numbers[r], name_before(tokens, p - 1), r + 1);
      continue;
    }
    if (r == 0) continue;
    const StatedNumber& measured = numbers[r - 1];
    std::size_t end = p;
    if (end > 0 && raw_is(tokens, end - 1, "(")) --end;
    bool said = false, only_words = true;
    std::size_t between = 0;
    for (std::size_t k = measured.position + measured.extent + 1; k < end; ++k, ++between) {
      only_words = only_words && tokens[k].kind == TokenKind::Word;
      said = said || says_measured(tokens[k]);
    }
    const bool at = between == 1 && end == p && after_at;
    if (!(said || at) || !only_words || joined_to_its_kind(r)) continue;
    take_words(numbers[r], measured.name, r - 1);
  }
}

void mark_result_places(const std::vector<AskToken>& tokens, const NounPhrase& asked,
                        std::vector<StatedNumber>& numbers) {
  if (asked.head_positions.empty()) return;
  const std::size_t first = asked.head_positions.front();
  std::size_t after = asked.head_positions.back() + 1;
  static const LexiconWords& place_words = role_words("result_place");
  if (after < tokens.size() && place_words.contains(tokens[after].text)) {
    for (++after; after < tokens.size() && is_article(tokens[after].text);) ++after;
  } else {
    after = tokens.size();
  }
  std::optional<std::size_t> group;
  for (std::size_t r = 0; r < numbers.size(); ++r)
    if (numbers[r].position == after) group = numbers[r].listed_group;
  for (StatedNumber& n : numbers)
    n.result_place = n.position == after || (group && n.listed_group == *group && n.position > after) ||
                     (n.position < first && first <= n.position + n.extent + 1);
}

namespace {

// The phrase that qualifies a value said before it instead of after ("pmax
// before fault 2.2, during 0.5, after clearing 1.5" as "2.2 before the
// fault"): the position of its first word, a word the qualifiers say after
// a value, right before the value or before its one object ("fault",
// "clearing"), articles passed over; none for another word before it.
std::optional<std::size_t> phrase_before(const std::vector<AskToken>& tokens, std::size_t position) {
  std::size_t k = position;
  for (std::size_t object = 0; k > 0 && tokens[k - 1].kind == TokenKind::Word; --k) {
    if (is_article(tokens[k - 1].text)) continue;
    if (!trailing_word_meanings(tokens[k - 1].text).empty()) return k - 1;
    if (++object > kMaxPhraseObjectWords) break;
  }
  return std::nullopt;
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
    // "from 10 to 200 bar": the unit after the range's end is its start's too.
    if (is_range_start(word) && !numbers[r].unit && !numbers[r].percent && r + 1 < numbers.size() &&
        numbers[r + 1].position == numbers[r].position + 2 && is_range_end(tokens[numbers[r].position + 1].text) &&
        has_dimension(numbers[r + 1]))
      numbers[r].unit = numbers[r + 1].unit;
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
    std::size_t after = numbers[r].position + numbers[r].extent + 1;
    after += list_reading::per_unit_mark(tokens, after - 1);  // "2.0 pu before the fault"
    if (after < tokens.size() && tokens[after].kind == TokenKind::Word &&
        !trailing_word_meanings(tokens[after].text).empty())
      numbers[r].trailing_word = tokens[after].text;
    else if (const std::optional<std::size_t> phrase = phrase_before(tokens, numbers[r].position))
      numbers[r].trailing_word = tokens[*phrase].text;
  }
}

void share_listed_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers) {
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
}

}  // namespace qv
