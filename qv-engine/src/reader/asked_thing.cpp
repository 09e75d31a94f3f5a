// The numbered thing an asked phrase names by what the question said of it
// (asked_thing.h).
#include "reader/asked_thing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <variant>

#include "reader/asked_output.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

namespace {

// How near two ratings must be to be one value said twice ("1,250 kVA" and
// "1.25 MVA"): a relative difference, far below any two ratings a question
// tells apart.
constexpr double kSameRating = 1e-9;

// A value said with its unit: its SI size and its dimension.
struct SaidRating {
  double si = 0.0;
  Dimension dim;
};

// The value the number at p says with the unit written after it; none for
// a bare number.
std::optional<SaidRating> rating_at(const ReadingWork& work, std::size_t p) {
  if (work.tokens[p].kind != TokenKind::Number) return std::nullopt;
  const std::optional<UnitRun>& run = work.annotation.unit_after_token(p);
  if (!run) return std::nullopt;
  return SaidRating{work.tokens[p].value * run->unit.factor + run->unit.offset, run->unit.dim};
}

// The value an input was placed with, read from its text ("800 kVA"); none
// for a value of another form.
std::optional<SaidRating> placed_rating(const ReadingWork& work, const std::string& symbol) {
  const auto placed = work.placed.find(symbol);
  if (placed == work.placed.end()) return std::nullopt;
  const std::string* text = std::get_if<std::string>(&placed->second);
  if (!text) return std::nullopt;
  const std::vector<AskToken>& alone = tokens_of_text(*text);
  if (alone.empty() || alone[0].kind != TokenKind::Number) return std::nullopt;
  const std::optional<UnitRun> run = read_unit_after(alone, 0);
  if (!run || 1 + run->tokens != alone.size()) return std::nullopt;
  return SaidRating{alone[0].value * run->unit.factor + run->unit.offset, run->unit.dim};
}

bool same_rating(const SaidRating& a, const SaidRating& b) {
  return a.dim == b.dim && std::fabs(a.si - b.si) <= kSameRating * std::max(std::fabs(a.si), std::fabs(b.si));
}

// Whether the word at k is a noun of the thing: its word ("transformer"),
// a word the lexicon says means it ("trafo"), a noun of a unit ("unit"),
// or "one".
bool thing_noun_at(const std::vector<AskToken>& tokens, std::size_t k, const std::string& noun) {
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return false;
  const std::string w = normalize_word(tokens[k].text);
  if (w == noun || tokens[k].text == "one" || list_reading::list_words().unit_noun.contains(tokens[k].text)) return true;
  const std::vector<std::string>& means = synonym_words(w);
  return std::find(means.begin(), means.end(), noun) != means.end();
}

// One numbered thing of the tied outputs: its number, its rating input's
// value as placed, and the words written right before that value where the
// question says it outside the question clause.
struct ThingSaid {
  std::string number;
  SaidRating rating;
  std::vector<std::string> words_before;
  std::optional<std::size_t> first_said = std::nullopt;  // the token of the rating first said outside the clause
};

// The tied outputs' things, one noun for all, each thing with one input of
// a dimension (its rating) placed, no two ratings alike; false where not so.
bool tied_things(const ReadingWork& work, const std::vector<std::string>& tied, std::string& noun,
                 std::vector<ThingSaid>& things) {
  for (const std::string& symbol : tied) {
    const std::optional<std::size_t> o = output_index(work.procedure, symbol);
    if (!o) return false;
    const NumberedThing& thing = work.words.outputs[*o].thing;
    if (thing.word.empty() || (!noun.empty() && thing.word != noun)) return false;
    noun = thing.word;
    if (std::any_of(things.begin(), things.end(), [&](const ThingSaid& t) { return t.number == thing.number; }))
      continue;
    std::optional<std::size_t> rating;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputDecl& d = work.procedure.inputs[i];
      if (!(work.words.inputs[i].thing == thing) || !is_number_input(d) || !kind_dimension(work.model, d.kind))
        continue;
      if (rating) return false;
      rating = i;
    }
    const std::optional<SaidRating> value = rating ? placed_rating(work, work.procedure.inputs[*rating].symbol)
                                                   : std::nullopt;
    if (!value) return false;
    things.push_back({thing.number, *value, {}});
  }
  if (things.size() < 2) return false;
  for (std::size_t a = 0; a < things.size(); ++a)
    for (std::size_t b = a + 1; b < things.size(); ++b)
      if (same_rating(things[a].rating, things[b].rating)) return false;
  return true;
}

// Where the question says each rating outside the clause: first, and with
// the word right before it ("the old 400 kVA unit").
void note_ratings_said_outside(const ReadingWork& work, std::vector<ThingSaid>& things, std::size_t start,
                               std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 1; p < tokens.size(); ++p) {
    if (p >= start && p < end) continue;
    const std::optional<SaidRating> said = rating_at(work, p);
    if (!said) continue;
    for (ThingSaid& t : things) {
      if (!same_rating(t.rating, *said)) continue;
      if (tokens[p - 1].kind == TokenKind::Word) t.words_before.push_back(tokens[p - 1].text);
      if (!t.first_said) t.first_said = p;
    }
  }
}

// Whether the things the question names by number outside the clause, and
// their ratings, come in the order of their numbers; one out of order
// ("T2 ... T1 ...", "S2 = 630 kVA, ..., S1 = 1000 kVA") leaves an ordinal
// unread.
bool said_in_number_order(const ReadingWork& work, const std::vector<ThingSaid>& things, std::size_t start,
                          std::size_t end) {
  bool numbered_in_order = true;
  for (std::size_t a = 0; a < things.size(); ++a)
    for (std::size_t b = 0; b < things.size(); ++b)
      if (std::stod(things[a].number) < std::stod(things[b].number) &&
          (!things[a].first_said || !things[b].first_said || *things[a].first_said > *things[b].first_said))
        numbered_in_order = false;
  std::string last;
  for (const ThingMention& m : thing_mentions(work.words, work.tokens)) {
    if (m.position >= start && m.position < end) continue;
    if (!last.empty() && std::stod(m.thing.number) < std::stod(last)) numbered_in_order = false;
    last = m.thing.number;
  }
  return numbered_in_order;
}

// The ratings said again in the asked sentence are read, set aside: false
// where one of them is a placed value.
bool read_restated_ratings(ReadingWork& work, const std::vector<std::size_t>& restated) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p : restated) {
    if (std::any_of(work.placed_values.begin(), work.placed_values.end(),
                    [&](const PlacedValue& v) { return v.first <= p && p < v.end; }))
      return false;
  }
  for (std::size_t p : restated) {
    if (std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) != work.set_aside_tokens.end())
      continue;  // set aside already, as a rating said again
    const std::size_t value_end = p + 1 + work.annotation.unit_after_token(p)->tokens;
    const std::string written = written_text(tokens, p, value_end);
    const auto left = std::find(work.reading.unplaced.begin(), work.reading.unplaced.end(), written);
    if (left != work.reading.unplaced.end()) {
      work.reading.unplaced.erase(left);
      if (work.reading.unread > 0) --work.reading.unread;
    }
    for (std::size_t q = p; q < value_end; ++q) work.set_aside_tokens.push_back(q);
    work.reading.set_aside.push_back(written);
  }
  return true;
}

// The noun a declaration's meaning gives one value to each of ("output
// change of each generator" gives "generator"), normalised; "" for none.
std::string each_noun(std::string_view meaning) {
  static constexpr std::string_view kEach = "each ";
  const std::size_t at = meaning.find(kEach);
  if (at == std::string_view::npos || (at > 0 && meaning[at - 1] != ' ')) return "";
  const std::size_t from = at + kEach.size();
  std::size_t end = from;
  while (end < meaning.size() && ascii_lower(meaning[end]) >= 'a' && ascii_lower(meaning[end]) <= 'z') ++end;
  return end > from ? normalize_word(std::string(meaning.substr(from, end - from))) : "";
}

// The sentence of the asked phrase, else the question clause.
std::pair<std::size_t, std::size_t> asked_sentence(const ReadingWork& work) {
  auto [start, end] = work.annotation.clause;
  if (const std::vector<std::size_t>& head = work.annotation.asked_phrase.head_positions; !head.empty()) {
    start = head.front();
    while (start > 0 && !list_reading::is_sentence_end(work.tokens[start - 1])) --start;
    end = head.front();
    while (end < work.tokens.size() && !list_reading::is_sentence_end(work.tokens[end])) ++end;
  }
  return {start, end};
}

}  // namespace

bool read_thing_of_listed_result(ReadingWork& work, const std::string& asked) {
  static const std::vector<std::string>& ordinals = role_forms("thing_ordinal");
  const std::optional<std::size_t> o = output_index(work.procedure, asked);
  if (!o) return true;
  const std::string noun = each_noun(work.procedure.outputs[*o].meaning);
  if (noun.empty()) return true;
  // The list input of one rating per such thing, as placed.
  const InputDecl* rating = nullptr;
  for (const InputDecl& d : work.procedure.inputs) {
    if (!is_list_input(d) || each_noun(d.meaning) != noun || !meaning_unit(d.meaning)) continue;
    if (rating) return true;
    rating = &d;
  }
  const auto placed = rating ? work.placed.find(rating->symbol) : work.placed.end();
  const JsonValue* list = placed != work.placed.end() ? std::get_if<JsonValue>(&placed->second) : nullptr;
  if (!list || !list->is_array()) return true;
  const ParsedUnit unit = *meaning_unit(rating->meaning);
  const std::vector<AskToken>& tokens = work.tokens;
  const auto [start, end] = asked_sentence(work);
  std::vector<std::size_t> restated, cues;
  for (std::size_t k = start + 1; k < end && end <= tokens.size(); ++k) {
    if (!thing_noun_at(tokens, k, noun)) continue;
    // A rating said again right before the noun ("the 750 MW unit"): one
    // thing's alone, or the question is not read as asking of one.
    for (std::size_t p = k; p-- > start;) {
      if (tokens[p].kind != TokenKind::Number) {
        if (!work.unit_token[p]) break;
        continue;
      }
      const std::optional<SaidRating> said = rating_at(work, p);
      if (!said || p + 1 + work.annotation.unit_after_token(p)->tokens != k) break;
      std::size_t of = 0;
      for (const JsonValue& v : list->items())
        if (const std::optional<double> x = v.as_f64(); x && same_rating({*x * unit.factor, unit.dim}, *said)) ++of;
      if (of != 1) return false;
      restated.push_back(p);
      cues.push_back(k);  // the noun named the thing: no owner of the result
      break;
    }
    // An ordinal before the noun ("the second unit") within the list.
    if (k > start && tokens[k - 1].kind == TokenKind::Word) {
      const auto at = std::find(ordinals.begin(), ordinals.end(), tokens[k - 1].text);
      if (at != ordinals.end()) {
        if (static_cast<std::size_t>(at - ordinals.begin()) >= list->items().size()) return false;
        cues.push_back(k - 1);
      }
    }
  }
  if (!read_restated_ratings(work, restated)) return false;
  for (std::size_t k : cues) take(work, k, k + 1);
  return true;
}

std::optional<std::string> output_of_thing_said(ReadingWork& work, const std::vector<std::string>& tied) {
  static const LexiconWords& states = role_words("thing_state_asked");
  static const std::vector<std::string>& ordinals = role_forms("thing_ordinal");
  static const LexiconWords& smaller = role_words("thing_smaller_asked");
  static const LexiconWords& larger = role_words("thing_larger_asked");
  const std::vector<AskToken>& tokens = work.tokens;
  // The sentence of the asked phrase ("Reactive power of the second
  // transformer?"), else the question clause.
  auto [start, end] = work.annotation.clause;
  if (const std::vector<std::size_t>& head = work.annotation.asked_phrase.head_positions; !head.empty()) {
    start = head.front();
    while (start > 0 && !list_reading::is_sentence_end(tokens[start - 1])) --start;
    end = head.front();
    while (end < tokens.size() && !list_reading::is_sentence_end(tokens[end])) ++end;
  }
  if (tied.size() < 2 || end <= start || end > tokens.size()) return std::nullopt;
  std::string noun;
  std::vector<ThingSaid> things;
  if (!tied_things(work, tied, noun, things)) return std::nullopt;
  note_ratings_said_outside(work, things, start, end);
  const bool numbered_in_order = said_in_number_order(work, things, start, end);
  std::optional<std::string> named;
  std::vector<std::size_t> restated;  // the first tokens of ratings said again
  std::vector<std::size_t> cues;      // the words that named the thing, and its nouns after them
  const auto name = [&](const std::string& number) {
    if (named && *named != number) return false;
    named = number;
    return true;
  };
  for (std::size_t k = start + 1; k < end; ++k) {
    if (!thing_noun_at(tokens, k, noun)) continue;
    std::size_t before = k - 1;
    // A rating said again before the noun: "the 800 kVA transformer".
    for (std::size_t p = before + 1; p-- > start;) {
      if (tokens[p].kind != TokenKind::Number) {
        if (!work.unit_token[p]) break;
        continue;
      }
      const std::optional<SaidRating> said = rating_at(work, p);
      const std::optional<UnitRun>& run = work.annotation.unit_after_token(p);
      if (!said || p + 1 + run->tokens != k) break;
      std::vector<std::string> of;
      for (const ThingSaid& t : things)
        if (same_rating(t.rating, *said)) of.push_back(t.number);
      if (of.size() != 1 || !name(of[0])) return std::nullopt;
      restated.push_back(p);
      cues.push_back(k);
      if (p == start) return std::nullopt;
      before = p - 1;
      break;
    }
    if (tokens[before].kind != TokenKind::Word) continue;
    const std::string& word = tokens[before].text;
    if (states.contains(word)) {
      // A word of state: the one thing whose rating it was written before.
      std::vector<std::string> of;
      for (const ThingSaid& t : things)
        if (std::find(t.words_before.begin(), t.words_before.end(), word) != t.words_before.end())
          of.push_back(t.number);
      if (of.size() != 1 || !name(of[0])) return std::nullopt;
      cues.insert(cues.end(), {before, k});
    } else if (smaller.contains(word) || larger.contains(word)) {
      // A word of size: the thing of the least or the greatest rating,
      // where all the ratings are of one dimension.
      const ThingSaid* pick = nullptr;
      for (const ThingSaid& t : things) {
        if (!(t.rating.dim == things[0].rating.dim)) return std::nullopt;
        if (!pick || (smaller.contains(word) ? t.rating.si < pick->rating.si : t.rating.si > pick->rating.si))
          pick = &t;
      }
      if (!name(pick->number)) return std::nullopt;
      cues.insert(cues.end(), {before, k});
    } else if (const auto at = std::find(ordinals.begin(), ordinals.end(), word); at != ordinals.end()) {
      const std::string number = std::to_string(at - ordinals.begin() + 1);
      if (!numbered_in_order ||
          std::none_of(things.begin(), things.end(), [&](const ThingSaid& t) { return t.number == number; }) ||
          !name(number))
        return std::nullopt;
      cues.insert(cues.end(), {before, k});
    }
  }
  if (!named) return std::nullopt;
  std::optional<std::string> out;
  for (const std::string& symbol : tied) {
    if (work.words.outputs[*output_index(work.procedure, symbol)].thing.number != *named) continue;
    if (out) return std::nullopt;
    out = symbol;
  }
  if (!out) return std::nullopt;
  if (!read_restated_ratings(work, restated)) return std::nullopt;
  // The words that named the thing, and the nouns they were said of ("the
  // old unit"), are read: no owner of the result.
  for (std::size_t k : cues) take(work, k, k + 1);
  return out;
}

}  // namespace qv
