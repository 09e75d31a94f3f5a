// A time said against the one written ("the day after day 172", "15° an
// hour ago"): the reading would compute for the value written, not for the
// time the question asks of, so it is refused, the words named.
//
// Sections: 1. the words of a span of time and of its offset; 2. the
// values that tell when; 3. an offset bound to one of them.
#include "reader/relative_times.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/number_form_words.h"
#include "reader/question_text.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"
#include "reader/words_around_values.h"

namespace qv {

namespace {

// Most words between an offset and the value it moves ("a day after the
// day 172", "day 1 of next month"): more are a clause of their own.
constexpr std::size_t kMostGapWords = 3;

// ---------------------------------------------------------------------------
// 1. The words of a span of time and of its offset

// The forms of a role, each split into its words, longest first.
std::vector<std::vector<std::string>> split_forms(std::string_view role) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& form : role_forms(role)) {
    std::vector<std::string> words;
    for (const AskToken& t : tokenize(form)) words.push_back(t.text);
    out.push_back(std::move(words));
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return out;
}

// The first words of the forms of several roles: a token none of them opens
// with starts no form, and is passed over with one look-up.
LexiconWords first_words(std::initializer_list<const std::vector<std::vector<std::string>>*> roles) {
  LexiconWords out;
  for (const std::vector<std::vector<std::string>>* forms : roles)
    for (const std::vector<std::string>& words : *forms)
      if (!words.empty()) out.insert(words.front());
  return out;
}

// Whether the token at k is a word that may open one of the forms.
bool opens_form(const std::vector<AskToken>& tokens, std::size_t k, const LexiconWords& openers) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && openers.contains(tokens[k].text);
}

// The count of tokens of the longest of the forms written from k, or 0.
std::size_t form_at(const std::vector<AskToken>& tokens, std::size_t k,
                    const std::vector<std::vector<std::string>>& forms) {
  for (const std::vector<std::string>& words : forms) {
    if (k + words.size() > tokens.size()) continue;
    bool said = true;
    for (std::size_t i = 0; i < words.size() && said; ++i)
      said = tokens[k + i].kind == TokenKind::Word && tokens[k + i].text == words[i];
    if (said) return words.size();
  }
  return 0;
}

bool is_time_dimension(const Dimension& dim) {
  Dimension time;
  time[BaseDimension::Time] = Rational64{1, 1};
  return dimensions_equal(dim, time);
}

// Whether the token at k names a span of time: a word of the lexicon's
// "time_span_noun" ("day", "weeks"), or the unit of time of the number
// before it ("3 h").
bool time_noun_at(const ReadingWork& work, std::size_t k) {
  static const LexiconWords& nouns = role_words("time_span_noun");
  const AskToken& t = work.tokens[k];
  if (t.kind != TokenKind::Word) return false;
  if (nouns.contains(normalize_word(t.text))) return true;
  if (k == 0 || work.tokens[k - 1].kind != TokenKind::Number || !work.unit_token[k]) return false;
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(k - 1);
  return unit && is_time_dimension(unit->unit.dim);
}

// The first token of a span of time whose noun is at n: the count or the
// article before it ("three days", "an hour"), or the noun.
std::size_t span_start(const ReadingWork& work, std::size_t n) {
  static const LexiconWords& articles = role_words("article");
  if (n == 0) return n;
  const AskToken& t = work.tokens[n - 1];
  if (t.kind == TokenKind::Number || recognise::is_word_in(t, articles) ||
      (t.kind == TokenKind::Word && number_word_value_anywhere(t.text)))
    return n - 1;
  return n;
}

// An offset of time as written: its tokens, and the side its value is on.
struct Offset {
  std::size_t first = 0;
  std::size_t end = 0;
  bool value_after = false;   // "three days after day 100", "a day earlier than 21 June"
  bool value_before = false;  // "15 degrees an hour ago", "day 1 of next month"
  bool anywhere = false;      // "tomorrow", "in 3 days": of whichever time is written
};

// The offsets of time the question writes.
std::vector<Offset> offsets_written(const ReadingWork& work) {
  static const auto moves = split_forms("time_offset");
  static const auto leads = split_forms("time_offset_anchor");
  static const auto ordinals = split_forms("time_ordinal");
  static const auto days = split_forms("relative_day");
  static const auto within = split_forms("time_offset_within");
  static const auto from_now = split_forms("time_offset_now");
  static const LexiconWords& than = role_words("offset_than");
  // Most tokens open no form: they are told by their first word alone.
  static const LexiconWords opening = first_words({&days, &within, &ordinals});
  static const LexiconWords moving = first_words({&moves});
  const std::vector<AskToken>& tokens = work.tokens;
  static const LexiconWords& today = role_words("today");
  const auto today_said = [&] {
    return std::any_of(tokens.begin(), tokens.end(), [&](const AskToken& t) { return recognise::is_word_in(t, today); });
  };
  std::vector<Offset> out;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (opens_form(tokens, k, opening)) {
      // A day said against today where the question says which day today
      // is ("today is day 100 ... tomorrow"); alone it may name the day the
      // question writes ("yesterday (day 160)").
      if (const std::size_t n = form_at(tokens, k, days)) {
        if (today_said()) out.push_back({k, k + n, false, false, true});
        k += n - 1;
        continue;
      }
      // "in 3 days", "in two hours".
      if (const std::size_t n = form_at(tokens, k, within); n && k + n + 1 < tokens.size() &&
          (tokens[k + n].kind == TokenKind::Number || number_word_value_anywhere(tokens[k + n].text)) &&
          time_noun_at(work, k + n + 1)) {
        out.push_back({k, k + n + 2, false, false, true});
        continue;
      }
      // "the next day", "next month", "the following week".
      if (const std::size_t n = form_at(tokens, k, ordinals); n && k + n < tokens.size() && time_noun_at(work, k + n)) {
        out.push_back({k, k + n + 1, true, true, false});
        continue;
      }
    }
    // A span of time and the word that moves by it: "a day after", "an
    // hour ago", "3 days earlier". The word that moves is looked for
    // first: it is rarer than a noun of time.
    if (!opens_form(tokens, k + 1, moving) || !time_noun_at(work, k)) continue;
    const std::size_t n = form_at(tokens, k + 1, moves);
    if (!n) continue;
    const std::size_t end = k + 1 + n;
    const bool closes = end >= tokens.size() || tokens[end].kind == TokenKind::Symbol;
    Offset offset{span_start(work, k), end};
    // Said against now ("an hour ago", "a day from now"): of whichever
    // time the question writes.
    if (form_at(tokens, k + 1, from_now) == n) offset.anywhere = true;
    else if (form_at(tokens, k + 1, leads) == n && !closes) offset.value_after = true;
    else {
      offset.value_before = true;
      offset.value_after = end < tokens.size() && recognise::is_word_in(tokens[end], than);
      if (offset.value_after) ++offset.end;
    }
    out.push_back(offset);
  }
  return out;
}

// ---------------------------------------------------------------------------
// 2. The values that tell when

// Whether a placed value tells when: its input's meaning says a day of the
// year, a clock time, an hour angle or a time since (the lexicon's
// "tells_when"), or it is written as a date, a clock time or with a unit
// of time.
bool tells_when(const ReadingWork& work, const PlacedValue& placed) {
  static const LexiconWords& when = role_words("tells_when");
  for (const InputDecl& input : work.procedure.inputs) {
    if (input.symbol != placed.symbol) continue;
    const std::string meaning = to_lower_case(input.meaning);
    if (std::any_of(when.begin(), when.end(), [&](const std::string& w) { return meaning.find(w) != std::string::npos; }))
      return true;
  }
  for (std::size_t p = placed.first; p < placed.end && p < work.tokens.size(); ++p)
    if (const Span* span = work.annotation.span_at(p);
        span && (span->kind == SpanKind::DayOfYear || span->kind == SpanKind::ClockTime))
      return true;
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(placed.first);
  return unit && is_time_dimension(unit->unit.dim);
}

// The placed value whose tokens hold p, or null.
const PlacedValue* placed_at(const ReadingWork& work, std::size_t p) {
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.first <= p && p < placed.end) return &placed;
    if (const Span* span = work.annotation.span_at(placed.first); span && span->first <= p && p < span->end)
      return &placed;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// 3. An offset bound to a value that tells when

// Whether the token at k may stand between an offset and its value: an
// article, a link of the lexicon's "offset_gap" ("of", "and"), a noun of
// time ("day" of "day 172"), the unit of a value or a comma ("on day 60,
// a week later").
bool gap_word(const ReadingWork& work, std::size_t k) {
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& gap = role_words("offset_gap");
  const AskToken& t = work.tokens[k];
  return work.unit_token[k] || recognise::is_word_in(t, articles) || recognise::is_word_in(t, gap) ||
         time_noun_at(work, k) || t.raw == ",";
}

// The placed value that tells when bound to the offset, or null.
const PlacedValue* value_bound(const ReadingWork& work, const Offset& offset) {
  const std::vector<AskToken>& tokens = work.tokens;
  const auto telling = [&](std::size_t p) {
    const PlacedValue* placed = placed_at(work, p);
    return placed && tells_when(work, *placed) ? placed : nullptr;
  };
  if (offset.anywhere) {
    for (const PlacedValue& placed : work.placed_values)
      if (tells_when(work, placed)) return &placed;
    return nullptr;
  }
  if (offset.value_after)
    for (std::size_t k = offset.end, gap = 0; k < tokens.size(); ++k) {
      if (const PlacedValue* placed = telling(k)) return placed;
      if (!gap_word(work, k) || ++gap > kMostGapWords) break;
    }
  if (offset.value_before)
    for (std::size_t k = offset.first, gap = 0; k > 0; --k) {
      if (const PlacedValue* placed = telling(k - 1)) return placed;
      if (!gap_word(work, k - 1) || ++gap > kMostGapWords) break;
    }
  return nullptr;
}

// A clock time said in another time scale than the local standard one an
// input takes ("12:00 UTC", "14:30 local summer time", "14:00 daylight
// saving time"): the words of the lexicon's "other_time_scale" right after
// the clock time, past "local"; none where a UTC offset follows ("12:00
// UTC-7" is the local time of that zone) or the zone is UTC's own.
std::optional<std::pair<std::size_t, std::size_t>> other_time_scale(const ReadingWork& work, const PlacedValue& placed) {
  static const auto scales = split_forms("other_time_scale");
  static const LexiconWords& local = role_words("local_time");
  const std::vector<AskToken>& tokens = work.tokens;
  const Span* span = work.annotation.span_at(placed.first);
  if (!span || span->kind != SpanKind::ClockTime) return std::nullopt;
  const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                  [&](const InputDecl& d) { return d.symbol == placed.symbol; });
  if (input == work.procedure.inputs.end()) return std::nullopt;
  const std::string meaning = to_lower_case(input->meaning);
  if (std::none_of(local.begin(), local.end(), [&](const std::string& w) { return meaning.find(w) != std::string::npos; }))
    return std::nullopt;
  std::size_t k = span->end;
  while (k < tokens.size() && recognise::is_word_in(tokens[k], local)) ++k;
  if (k >= tokens.size() || work.annotation.span_at(k)) return std::nullopt;
  // A zone said to be UTC itself ("14:00 GMT (UTC+0)", "offset 0") keeps
  // the time: the offset placed is zero.
  static const LexiconWords& utc = role_words("utc");
  for (const InputDecl& zone : work.procedure.inputs) {
    const auto at = work.placed.find(zone.symbol);
    const std::string zone_meaning = to_lower_case(zone.meaning);
    if (at == work.placed.end() || std::none_of(utc.begin(), utc.end(), [&](const std::string& w) {
          return zone_meaning.find(w) != std::string::npos;
        }))
      continue;
    const double* hours = std::get_if<double>(&at->second);
    const std::int64_t* whole = std::get_if<std::int64_t>(&at->second);
    if ((hours && *hours == 0.0) || (whole && *whole == 0)) return std::nullopt;
  }
  if (const std::size_t n = form_at(tokens, k, scales)) return std::pair{k, k + n};
  return std::nullopt;
}

}  // namespace

std::optional<Doubt> relative_time_doubt(const ReadingWork& work) {
  for (const PlacedValue& placed : work.placed_values)
    if (const auto scale = other_time_scale(work, placed))
      return make_doubt(Reason::TimeSaidRelative,
                        {written_text(work.tokens, scale->first, scale->second), written_value(work, placed.first)});
  for (const Offset& offset : offsets_written(work)) {
    // The span of time is itself a value of the question ("45 s later" of
    // a time since the step): its own words are read with it.
    bool placed_inside = false;
    for (std::size_t p = offset.first; p < offset.end; ++p) placed_inside = placed_inside || placed_at(work, p);
    if (placed_inside) continue;
    if (const PlacedValue* placed = value_bound(work, offset))
      return make_doubt(Reason::TimeSaidRelative,
                        {written_text(work.tokens, offset.first, offset.end), written_value(work, placed->first)});
  }
  return std::nullopt;
}

}  // namespace qv
