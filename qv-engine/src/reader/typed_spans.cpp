// Values of a type of their own: "13:30" and "1:30 pm" (clock times),
// "UTC+5:30" (offsets), "21 June" (days of the year), "0.3 + j1.0 Ω"
// (complex values), "33.9° S" (values with a direction).
#include "reader/typed_spans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/recogniser_words.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

using namespace recognise;

// A clock time's hours and minutes: "13:30", "9:45", "1:30 pm".
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;
// Time zones lie from 12 hours west of UTC to 14 hours east of it.
constexpr double kWestmostUtcOffset = -12.0;
constexpr double kEastmostUtcOffset = 14.0;
// Zones lie whole quarter hours from UTC (India 5.5, Nepal 5.75).
constexpr double kQuartersPerHour = 4.0;
// A place's coordinates in degrees: a latitude within 90 of the equator, a
// longitude within 180 of Greenwich; the lexicon's directions number the
// coordinate each pole's letter is said of, the latitude written first.
constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;
constexpr double kLatitudeFirst = 1.0;
constexpr double kLongitudeSecond = 2.0;
// The days of a month and the day numbers of a year of 365 days: a date
// says a day of the year as a calendar of no leap year counts it.
constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The typed spans over the tokens as read, each recogniser on the tokens no
// span holds yet.
class TypedSpans {
 public:
  explicit TypedSpans(Annotation& a) : a_(a), t_(a.tokens) {}

  void run() {
    for (std::size_t p = 0; p < t_.size(); ++p) {
      if (a_.span_at(p)) continue;
      if (utc_offset(p) || clock_time(p) || date(p) || complex_value(p) || direction(p) || facing(p) ||
          facing_after_tilt(p))
        continue;
    }
    std::sort(a_.spans.begin(), a_.spans.end(), [](const Span& x, const Span& y) { return x.first < y.first; });
    std::fill(a_.span_of.begin(), a_.span_of.end(), std::nullopt);
    for (std::size_t s = 0; s < a_.spans.size(); ++s)
      for (std::size_t k = a_.spans[s].first; k < a_.spans[s].end; ++k) a_.span_of[k] = s;
  }

 private:
  bool free(std::size_t first, std::size_t end) const {
    if (end > t_.size()) return false;
    for (std::size_t k = first; k < end; ++k)
      if (a_.span_at(k)) return false;
    return true;
  }
  bool glued(std::size_t k) const { return k < t_.size() && !t_[k].after_space; }
  // read_unit_after(t_, k): the annotation's where read with its forms.
  std::optional<UnitRun> unit_after(std::size_t k) const {
    return a_.unit_after.size() == t_.size() ? a_.unit_after_token(k) : read_unit_after(t_, k);
  }

  void add(Span span) {
    const std::size_t index = a_.spans.size();
    for (std::size_t k = span.first; k < span.end; ++k) a_.span_of[k] = index;
    a_.spans.push_back(std::move(span));
  }

  // "UTC-7", "UTC+5:30", "UTC −7", "GMT+1": hours east of UTC.
  bool utc_offset(std::size_t p) {
    static const LexiconWords& zone_words = role_words("utc");
    if (!is_word_in(t_[p], zone_words)) return false;
    std::size_t k = p + 1;
    double sign = 1.0, hours = 0.0, minutes = 0.0;
    std::string text = t_[p].raw;
    if (k + 1 < t_.size() && (is_symbol_raw(t_[k], "-") || is_symbol_raw(t_[k], "+")) && unsigned_number(t_[k + 1]) &&
        !t_[k + 1].after_space) {
      sign = t_[k].raw == "-" ? -1.0 : 1.0;
      hours = t_[k + 1].value;
      text += t_[k].raw + t_[k + 1].raw;
      k += 2;
    } else if (k < t_.size() && is_number(t_[k]) && (t_[k].raw[0] == '-' || t_[k].raw[0] == '+')) {
      sign = t_[k].value < 0 ? -1.0 : 1.0;
      hours = std::fabs(t_[k].value);
      text += " " + t_[k].raw;
      ++k;
    } else {
      return false;  // "UTC" alone names the time scale ("a UTC offset of -7 hours"), "UTC7" no offset
    }
    if (k + 1 < t_.size() && is_symbol_raw(t_[k], ":") && glued(k) && digits_of(t_[k + 1], 2, 2) && glued(k + 1)) {
      minutes = t_[k + 1].value;
      text += ":" + t_[k + 1].raw;
      k += 2;
    }
    // Hours with a decimal fraction ("UTC+5.5") are read where the fraction
    // is a quarter hour, as zones are; "UTC+5.30" may mean 5:30 and is not.
    const bool quarters = k > p + 1 && minutes == 0.0 && hours * kQuartersPerHour == std::trunc(hours * kQuartersPerHour);
    if (!free(p, k) || (hours != std::trunc(hours) && !quarters) || minutes >= kMinutesPerHour) return false;
    const double offset = sign * (hours + minutes / kMinutesPerHour);
    if (offset < kWestmostUtcOffset || offset > kEastmostUtcOffset) return unreadable(p, k);
    add(Span{SpanKind::UtcOffset, p, k, offset, 0.0, "", "", text, ""});
    return true;
  }

  // The lexicon's "clock_words" row whose form stands at k, and the tokens
  // it takes: "pm", "in the afternoon", "noon".
  std::pair<const JsonValue*, std::size_t> clock_word_at(std::size_t k) const {
    // Each row's forms as the texts of their tokens, in the rows' order: read once.
    static const std::vector<std::pair<const JsonValue*, std::vector<std::string>>> forms = [] {
      std::vector<std::pair<const JsonValue*, std::vector<std::string>>> out;
      for (const JsonValue& row : reader_lexicon().section("clock_words"))
        for (std::string_view form : row_texts(row, "forms")) {
          out.push_back({&row, {}});
          for (const AskToken& t : tokens_of_text(form)) out.back().second.push_back(t.text);
        }
      return out;
    }();
    for (const auto& [row, words] : forms) {
      bool stands = !words.empty() && k + words.size() <= t_.size();
      for (std::size_t w = 0; stands && w < words.size(); ++w) stands = t_[k + w].text == words[w];
      if (stands) return {row, words.size()};
    }
    return {nullptr, 0};
  }

  // "at noon", "at midnight": a clock word that is an hour itself, right
  // after "at" ("solar noon" is no clock time).
  bool clock_hour_word(std::size_t p) {
    static const LexiconWords& at_words = role_words("at");
    if (p == 0 || !is_word_in(t_[p - 1], at_words)) return false;
    const auto [row, length] = clock_word_at(p);
    if (!row || !row->find("hour") || !free(p, p + length)) return false;
    add(Span{SpanKind::ClockTime, p, p + length, row_number(*row, "hour"), 0.0, "", "", written(p, p + length), ""});
    return true;
  }

  // "13:30", "9:45 am", "1:30 pm", "1:30 in the afternoon", "13 h 30",
  // "13h30", "at 9 in the morning": decimal hours. With a half of the day
  // (the lexicon's "clock_words" with "half") the hours run 1 to 12; an
  // hour alone takes a half said in words only after "at" ("an hour angle
  // of 10 in the morning" is an angle).
  bool clock_time(std::size_t p) {
    if (clock_hour_word(p)) return true;
    if (!digits_of(t_[p], 1, 2)) return false;
    std::size_t k = p + 1;
    double minutes = 0.0;
    bool hour_alone = false;
    if (k + 1 < t_.size() && is_symbol_raw(t_[k], ":") && glued(k) && glued(k + 1) && digits_of(t_[k + 1], 2, 2)) {
      minutes = t_[k + 1].value;
      k += 2;
    } else if (k + 1 < t_.size() && is_word(t_[k], "h") && digits_of(t_[k + 1], 2, 2) && t_[k + 1].after_space) {
      minutes = t_[k + 1].value;
      k += 2;
    } else if (k < t_.size() && t_[k].kind == TokenKind::Word && glued(k) && t_[k].text.size() == 3 &&
               t_[k].text[0] == 'h' && all_ascii_digits(std::string_view(t_[k].text).substr(1))) {
      minutes = std::stod(t_[k].text.substr(1));
      k += 1;
    } else {
      hour_alone = true;
    }
    // After the minutes: more glued digits or a colon with more glued on
    // ("13:00:15") make it no clock time; a colon with a blank after it
    // ends the clause the time is in ("Snapshot at 13:00: zenith 35°").
    if (k < t_.size() && glued(k) &&
        (is_number(t_[k]) || (is_symbol_raw(t_[k], ":") && (k + 1 >= t_.size() || glued(k + 1)))))
      return false;
    double hours = t_[p].value;
    const auto [half, length] = clock_word_at(k);
    const std::string_view which = half ? row_text(*half, "half") : std::string_view();
    if (hour_alone) {
      const bool in_words = length > 1;
      static const LexiconWords& at_words = role_words("at");
      if (which.empty() || (in_words && (p == 0 || !is_word_in(t_[p - 1], at_words)))) return false;
    }
    if (!which.empty()) {
      if (hours < 1 || hours > 12) return unreadable(p, k + length);
      if (hours == 12) hours = 0;
      if (which == "pm") hours += 12;
      k += length;
    }
    if (!free(p, k)) return false;
    if (hours >= kHoursPerDay || minutes >= kMinutesPerHour) return unreadable(p, k);
    add(Span{SpanKind::ClockTime, p, k, hours + minutes / kMinutesPerHour, 0.0, "", "", written(p, k), ""});
    return true;
  }

  // "21 June", "21st June", "June 21", "15 Jan": the day of a year of 365
  // days. "May" names the month only capitalised.
  bool date(std::size_t p) {
    static const LexiconWords& capital_months = role_words("month_if_capital");
    static const LexiconWords& ordinals = role_words("ordinal_suffix");
    static const LexiconWords& of_words = role_words("date_of");
    const auto capitalised = [](std::string text) {
      if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
      return text;
    };
    const auto month_at = [&](std::size_t k) -> const JsonValue* {
      if (k >= t_.size() || (is_word_in(t_[k], capital_months) && t_[k].raw != capitalised(t_[k].text))) return nullptr;
      return find_row(recogniser_words().months, t_[k]);
    };
    std::size_t day_at = p, end = 0;
    const JsonValue* month = nullptr;
    if (digits_of(t_[p], 1, 2)) {
      std::size_t k = p + 1;
      if (k < t_.size() && glued(k) && is_word_in(t_[k], ordinals)) ++k;
      if (k < t_.size() && is_word_in(t_[k], of_words)) ++k;
      month = month_at(k);
      end = k + 1;
    } else if ((month = month_at(p)) && p + 1 < t_.size() && digits_of(t_[p + 1], 1, 2)) {
      day_at = p + 1;
      end = p + 2;
      if (end < t_.size() && glued(end) && is_word_in(t_[end], ordinals)) ++end;
    }
    if (!month || !free(p, end)) return false;
    const int m = static_cast<int>(row_number(*month, "month"));
    if (m < 1 || m > 12) return false;
    const int day = static_cast<int>(t_[day_at].value);
    if (day < 1 || day > kDaysInMonth[static_cast<std::size_t>(m - 1)]) return unreadable(p, end);
    int n = day;
    for (int k = 0; k + 1 < m; ++k) n += kDaysInMonth[static_cast<std::size_t>(k)];
    add(Span{SpanKind::DayOfYear, p, end, static_cast<double>(n), 0.0, "", "", written(p, end), ""});
    return true;
  }

  // "0.3 + j1.0 Ω", "0.01+j0.05", "8 - j100 ohm", "j0.12": the real part
  // (0 when not written) and the imaginary part, each as written, and the
  // unit written after them. Each part may carry the unit ("0.8 Ω + j1.2
  // Ω"), then the same one: a real part in another unit is another value.
  bool complex_value(std::size_t p) {
    std::size_t k = p;
    std::string real_text = "0", real_unit;
    double real = 0.0, sign = 1.0;
    std::size_t joint = p + 1;  // the sign between the parts
    if (is_number(t_[p]))
      if (const std::optional<UnitRun> run = unit_after(p); run && p + 1 + run->tokens < t_.size()) {
        real_unit = run->text;
        joint = p + 1 + run->tokens;
      }
    if (is_number(t_[p]) && joint < t_.size() && (is_symbol_raw(t_[joint], "+") || is_symbol_raw(t_[joint], "-"))) {
      real = t_[p].value;
      real_text = t_[p].raw;
      sign = t_[joint].raw == "-" ? -1.0 : 1.0;
      k = joint + 1;
    } else {
      real_unit.clear();
    }
    // The imaginary part: "j" glued to its digits, as the word "j1" with
    // the glued fraction ".0" or alone ("j100"), or the word "j" with the
    // glued fraction alone ("j.25", typed without its leading zero). The
    // imaginary unit is a small j: a capital ("J0.35") may be a joule or a
    // letter typed by mistake, and is no part of a number.
    if (k >= t_.size() || t_[k].kind != TokenKind::Word || t_[k].raw.empty() || t_[k].raw[0] != 'j' ||
        (t_[k].text.size() > 1 && !all_ascii_digits(std::string_view(t_[k].text).substr(1))))
      return false;
    const bool fraction_alone = t_[k].text.size() == 1;
    if (fraction_alone && !(k + 1 < t_.size() && is_number(t_[k + 1]) && glued(k + 1) && t_[k + 1].raw[0] == '.'))
      return false;
    if (k == p && p > 0 && (is_symbol_raw(t_[p - 1], "+") || is_symbol_raw(t_[p - 1], "-"))) return false;
    std::string imag_text = fraction_alone ? "0" : t_[k].raw.substr(1);
    std::size_t end = k + 1;
    if (end < t_.size() && is_number(t_[end]) && glued(end) && t_[end].raw[0] == '.') {
      imag_text += t_[end].raw;
      ++end;
    }
    if (end < t_.size() && glued(end) && (is_number(t_[end]) || t_[end].kind == TokenKind::Word)) return false;
    const std::optional<double> imag = parse_float_text(imag_text);
    if (!imag) return false;
    std::string unit;
    if (const std::optional<UnitRun> run = unit_after(end - 1); run && end < t_.size()) {
      unit = run->text;
      end += run->tokens;
    }
    if (!real_unit.empty() && unit != real_unit) return false;
    if (!free(p, end)) return false;
    if (sign < 0) imag_text = "-" + imag_text;
    add(Span{SpanKind::Complex, p, end, real, sign * *imag, "", unit, real_text, imag_text});
    return true;
  }

  bool degree_mark(std::size_t k) const {
    static const LexiconWords& degree_words = role_words("degree");
    return k < t_.size() && (is_symbol_raw(t_[k], "\u00B0") || is_word_in(t_[k], degree_words));
  }

  // A direction row in brackets at k ("(charging)", "(north)"), and the
  // tokens from k to the closing bracket; none where there is no such.
  RowAt bracketed_direction(std::size_t k) const {
    if (k + 2 >= t_.size() || !is_symbol_raw(t_[k], "(")) return {};
    const RowAt at = direction_at(t_, k + 1, true);
    if (!at.row || k + 1 + at.length >= t_.size() || !is_symbol_raw(t_[k + 1 + at.length], ")")) return {};
    return {at.row, at.length + 2};
  }

  // "33.9° S", "33.9°S", "lat 45n", "151.2 degrees east", "40 deg N", "5 hours behind
  // UTC", "1200 m below sea level", "2 Mvar (capacitive)": a value signed
  // towards its pole. A one-letter direction needs a degree mark before it
  // ("5 W" is five watts, "35° s" south); a value already signed takes none.
  // A sign word that tells a choice ("0.9 capacitive") stands after a
  // value with a unit only: after a bare number it is the choice's.
  bool direction(std::size_t p) {
    if (!is_number(t_[p])) return false;
    if (direction_before(p)) return true;
    // "tilt 45 south": a tilt is no signed angle; the compass point after
    // it is the one the surface faces (facing_after_tilt).
    if (named_tilt(p)) return false;
    std::size_t k = p + 1;
    const bool degree = degree_mark(k);
    if (degree) ++k;
    // "30° in the morning"
    static const LexiconWords& in_words = role_words("time_of_day_in");
    static const LexiconWords& the_words = role_words("definite_article");
    if (k + 2 < t_.size() && is_word_in(t_[k], in_words) && is_word_in(t_[k + 1], the_words)) k += 2;
    if (k >= t_.size()) return false;
    RowAt at = direction_at(t_, k, degree);
    // A letter typed small right after a number whose quantity is named
    // before it ("lat 45n", "lon 77.2e", "lon 74.0 w"): the direction, as
    // the capital is; said of another quantity it is none ("latitude 51.5e").
    if (!at.row && !degree && k == p + 1 && t_[k].raw.size() == 1)
      if (const RowAt small = direction_at(t_, k, true); small.row && named_before(p, *small.row)) at = small;
    const bool paired = !degree && k == p + 1 && in_coordinate_pair(p);
    if (paired) at = direction_at(t_, k, true);
    if (!at.row && degree) at = bracketed_direction(k);
    // A sign word that may stand apart from a number stands after its unit
    // too: "1 Mvar capacitive", "300 m below sea level".
    if (!at.row && !degree) {
      at = bracketed_direction(k);
      if (at.row && !row_text(*at.row, "choice").empty()) at = {};
      std::optional<UnitRun> run = unit_after(p);
      if (!run) run = unit_word_after(t_, p);  // "5 hours behind UTC"
      if (!at.row && run && p + 1 + run->tokens < t_.size()) {
        k = p + 1 + run->tokens;
        at = direction_at(t_, k);
        if (!at.row) at = bracketed_direction(k);
      }
      if (!at.row || !row_flag(*at.row, "free")) return false;
      // "a 38 C afternoon": a part of the day named by one word signs an
      // angle only; after another unit it is when the value was taken. A
      // time said from noon ("2 hours after solar noon") stays one.
      if (row_flag(*at.row, "angle_only") && at.length == 1) return false;
    }
    if (!at.row || (k == p + 1 && !degree && !row_text(*at.row, "choice").empty())) return false;
    if (at.length == 1 && t_[k].raw.size() == 1 && !degree && !paired && !(k == p + 1 && named_before(p, *at.row)))
      return false;
    if (the_words.contains(t_[k - 1].text) && !row_flag(*at.row, "free")) return false;
    std::size_t end = k + at.length;
    // "tilt 30 south facing": the compass point a surface faces.
    if (end < t_.size() && is_word(t_[end], "facing")) return false;
    // "30° north of the equator" is that; "N-S" axis words are no direction.
    if (end < t_.size() && is_symbol_raw(t_[end], "-") && glued(end)) return false;
    if (!free(p, end)) return false;
    // A signed value with a sign word in brackets ("-45° (morning)") is
    // left to agree with it or not once placed.
    if (!unsigned_number(t_[p])) return is_symbol_raw(t_[k], "(") ? false : unreadable(p, end);
    const double sign = row_number(*at.row, "sign");
    // "33.9° S (south)" says it twice; "33.9° S (north)" says two poles.
    if (const RowAt again = bracketed_direction(end); again.row && row_text(*again.row, "pole") == row_text(*at.row, "pole")) {
      end += again.length;
      if (row_number(*again.row, "sign") != sign) return contradicted(p, end);
    }
    // "35° S north", "4S degrees north": the other pole said after it.
    const std::size_t next = end + (degree_mark(end) ? 1 : 0);
    if (const RowAt after = direction_at(t_, next, true);
        after.row && row_text(*after.row, "pole") == row_text(*at.row, "pole") && row_number(*after.row, "sign") != sign)
      return contradicted(p, next + after.length);
    add(Span{SpanKind::Direction, p, end, sign * t_[p].value, 0.0, std::string(row_text(*at.row, "pole")), "",
             (sign < 0 ? "-" : "") + t_[p].raw, ""});
    return true;
  }

  // The one-letter pole right after the number at p, as written in any
  // case, with the number: none where p + 1 holds no such letter.
  const JsonValue* letter_pole_after(std::size_t p) const {
    if (p + 1 >= t_.size() || !unsigned_number(t_[p]) || t_[p + 1].raw.size() != 1) return nullptr;
    const RowAt at = direction_at(t_, p + 1, true);
    return at.row && at.length == 1 ? at.row : nullptr;
  }

  // Whether the number at p is one of a place's two coordinates written
  // with their one-letter hemispheres and no degree mark, the latitude
  // first, one after the other or parted by a comma alone ("51.5N 0.1W",
  // "33.9 s 18.4 e", "(40.4 N, 3.7 W)"): the two letters of the two poles
  // in that order say degrees of a latitude and a longitude, as no
  // newtons, siemens, seconds or watts would be written in pairs; each
  // value within its coordinate's range. A letter alone ("5 W") stays its
  // unit.
  bool in_coordinate_pair(std::size_t p) const {
    const auto pair_from = [&](std::size_t first) -> std::optional<std::size_t> {
      const JsonValue* north = letter_pole_after(first);
      if (!north || row_number(*north, "coordinate") != kLatitudeFirst || t_[first].value > kMaxLatitude)
        return std::nullopt;
      std::size_t second = first + 2;
      if (second < t_.size() && is_symbol_raw(t_[second], ",")) ++second;
      const JsonValue* east = second < t_.size() ? letter_pole_after(second) : nullptr;
      if (!east || row_number(*east, "coordinate") != kLongitudeSecond || t_[second].value > kMaxLongitude)
        return std::nullopt;
      return second;
    };
    if (pair_from(p)) return true;
    return (p >= 2 && pair_from(p - 2) == p) || (p >= 3 && pair_from(p - 3) == p);
  }

  // "S 33.9°", "W 75°", "latitude S 35": a direction of one token written
  // before its number, the number in degrees or the direction said of its
  // quantity. After another number the letter is that number's unit ("100
  // W 50°").
  bool direction_before(std::size_t p) {
    if (p == 0 || (p >= 2 && is_number(t_[p - 2]))) return false;
    const std::size_t k = p - 1;
    const RowAt at = direction_at(t_, k);
    if (!at.row || at.length != 1 || row_flag(*at.row, "free")) return false;
    const bool degree = degree_mark(p + 1);
    if (!degree && !named_before(k, *at.row)) return false;
    std::size_t end = p + 1 + (degree ? 1 : 0);
    if (!free(k, end)) return false;
    // "S 33.9° N": two directions of one value.
    if (direction_at(t_, end, degree).row) return contradicted(k, end + 1);
    if (!unsigned_number(t_[p])) return unreadable(k, end);
    const double sign = row_number(*at.row, "sign");
    add(Span{SpanKind::Direction, k, end, sign * t_[p].value, 0.0, std::string(row_text(*at.row, "pole")), "",
             (sign < 0 ? "-" : "") + t_[p].raw, ""});
    return true;
  }

  // "south-facing", "a south facing roof", "facing due south", "faces
  // SW", "tilted toward the south-east": the compass point a surface faces,
  // in degrees clockwise from north. The degrees said again in brackets
  // ("facing SW (225)", "faces south (azimuth 180°)") are the same value;
  // other degrees there say two directions.
  bool facing(std::size_t p) {
    static const LexiconWords& facing_words = role_words("facing");
    static const LexiconWords& filler = role_words("facing_filler");
    std::size_t first = p, k = p;
    RowAt at;
    if (is_word_in(t_[p], facing_words)) {
      k = p + 1;
      while (k < t_.size() && is_word_in(t_[k], filler)) ++k;
      at = compass_point_at(t_, k);
      if (!at.row) return false;
      k += at.length;
    } else if (constexpr std::string_view kFacing = "-facing";
               t_[p].kind == TokenKind::Word && t_[p].text.size() > kFacing.size() && t_[p].text.ends_with(kFacing)) {
      // "south-facing", "SW-facing": one word.
      const std::size_t cut = t_[p].text.size() - kFacing.size();
      at = {compass_point_of(std::string_view(t_[p].raw).substr(0, cut), std::string_view(t_[p].text).substr(0, cut)), 1};
      if (!at.row) return false;
      k = p + 1;
    } else {
      // "south facing", "south-east facing".
      at = compass_point_at(t_, p);
      if (!at.row) return false;
      k = p + at.length;
      if (k >= t_.size() || !is_word(t_[k], "facing")) return false;
      ++k;
    }
    // "facing east-west" names an axis, no direction.
    if (k + 1 < t_.size() && is_symbol_raw(t_[k], "-") && glued(k) && compass_point_at(t_, k + 1).row) return false;
    const double degrees = row_number(*at.row, "degrees");
    std::size_t end = k;
    if (const std::optional<std::pair<double, std::size_t>> again = bracketed_degrees(k)) {
      end = again->second;
      if (again->first != degrees) return contradicted(first, end);
    }
    if (!free(first, end)) return false;
    std::string text = std::to_string(static_cast<int>(degrees));
    add(Span{SpanKind::Facing, first, end, degrees, 0.0, "", "", std::move(text), ""});
    return true;
  }

  // Whether the number at p is a tilt named right before it ("tilt 45",
  // "tilt = 45").
  bool named_tilt(std::size_t p) const {
    static const LexiconWords& tilt_words = role_words("tilt_name");
    std::size_t k = p;
    if (k > 0 && (is_symbol_raw(t_[k - 1], "=") || is_symbol_raw(t_[k - 1], ":"))) --k;
    return k > 0 && is_word_in(t_[k - 1], tilt_words);
  }

  // "tilt 45 south", "tilt 30° S", "40 deg tilt south", "20° tilt due
  // south": a compass point typed right after a surface's tilt, with no
  // word of facing, is the point the tilted surface faces, in degrees
  // clockwise from north. A letter alone right after a bare number is the
  // number's unit ("tilt 30 s") and needs a degree mark before it; after a
  // word between ("tilt 32 due S") it is no unit.
  bool facing_after_tilt(std::size_t p) {
    static const LexiconWords& tilt_words = role_words("tilt_name");
    static const LexiconWords& filler = role_words("facing_filler");
    std::size_t k = p;
    while (k < t_.size() && is_word_in(t_[k], filler)) ++k;
    if (k >= t_.size()) return false;
    const RowAt at = compass_point_at(t_, k);
    if (!at.row) return false;
    const bool letter = k == p && at.length == 1 && t_[k].raw.size() == 1;
    const bool degree_before = p > 0 && degree_mark(p - 1);
    const std::size_t before = degree_before ? p - 1 : p;  // after the tilt's value or word
    bool after_tilt = false;
    if (before > 0 && is_number(t_[before - 1]) && unsigned_number(t_[before - 1])) {
      after_tilt = named_tilt(before - 1);  // "tilt 45 south", "tilt 30° S"
    } else if (before == p && p > 1 && is_word_in(t_[p - 1], tilt_words)) {
      const std::size_t value = p - 1 - (degree_mark(p - 2) ? 1 : 0);  // "40 deg tilt south"
      after_tilt = value > 0 && is_number(t_[value - 1]) && unsigned_number(t_[value - 1]) && !letter;
    }
    if (!after_tilt || (letter && !degree_before)) return false;
    const std::size_t end = k + at.length;
    // "tilt 30 north-south" names an axis, no direction; "tilt 30 south
    // facing" is read by facing().
    static const LexiconWords& facing_words = role_words("facing");
    if (end < t_.size() && ((is_symbol_raw(t_[end], "-") && glued(end)) || is_word_in(t_[end], facing_words)))
      return false;
    if (!free(p, end)) return false;
    const double degrees = row_number(*at.row, "degrees");
    add(Span{SpanKind::Facing, p, end, degrees, 0.0, "", "", std::to_string(static_cast<int>(degrees)), ""});
    return true;
  }

  // Degrees in brackets at k, with the words of an azimuth and of its
  // convention around them or not: "(225)", "(az 225°)", "(surface azimuth
  // 180 degrees)", "(225° from north)"; the value and the end of the
  // brackets.
  std::optional<std::pair<double, std::size_t>> bracketed_degrees(std::size_t k) const {
    static const LexiconWords& azimuth_words = role_words("azimuth_name");
    if (k >= t_.size() || !is_symbol_raw(t_[k], "(")) return std::nullopt;
    std::size_t q = k + 1;
    while (q < t_.size() && (is_word_in(t_[q], azimuth_words) || is_symbol_raw(t_[q], ":") || is_symbol_raw(t_[q], "="))) ++q;
    if (q >= t_.size() || !unsigned_number(t_[q])) return std::nullopt;
    const double value = t_[q].value;
    ++q;
    if (degree_mark(q)) ++q;
    while (q < t_.size() && is_word_in(t_[q], azimuth_words)) ++q;
    if (q >= t_.size() || !is_symbol_raw(t_[q], ")")) return std::nullopt;
    return std::make_pair(value, q + 1);
  }

  // Whether the words just before the token at `first` name the quantity a
  // one-letter direction is said of ("latitude 51.5 N", "at a latitude of
  // 51.5 N", "longitude W 10"): degrees then, and no newtons or watts.
  bool named_before(std::size_t first, const JsonValue& row) const {
    const std::vector<std::string_view> quantities = row_texts(row, "said_of");
    for (std::size_t back = 1; back <= kMaxNamingWords + 1 && back <= first; ++back) {
      const AskToken& t = t_[first - back];
      if (t.kind != TokenKind::Word) break;
      if (std::find(quantities.begin(), quantities.end(), t.text) != quantities.end()) return true;
    }
    return false;
  }

  bool contradicted(std::size_t first, std::size_t end) {
    if (!free(first, std::min(end, t_.size()))) return false;
    end = std::min(end, t_.size());
    add(Span{SpanKind::Contradicted, first, end, std::numeric_limits<double>::quiet_NaN(), 0.0, "", "",
             written(first, end), ""});
    return true;
  }

  bool unreadable(std::size_t first, std::size_t end) {
    if (!free(first, end)) return false;
    add(Span{SpanKind::Unreadable, first, end, std::numeric_limits<double>::quiet_NaN(), 0.0, "", "",
             written(first, end), ""});
    return true;
  }

  std::string written(std::size_t first, std::size_t end) const {
    std::string text;
    for (std::size_t k = first; k < end; ++k) text += (k > first && t_[k].after_space ? " " : "") + t_[k].raw;
    return text;
  }

  Annotation& a_;
  const std::vector<AskToken>& t_;
};

}  // namespace

bool within_coordinate_range(const JsonValue& direction, double value) {
  const double coordinate = row_number(direction, "coordinate");
  if (coordinate == kLatitudeFirst) return std::fabs(value) <= kMaxLatitude;
  if (coordinate == kLongitudeSecond) return std::fabs(value) <= kMaxLongitude;
  return false;
}

bool names_a_latitude(const JsonValue& direction) { return row_number(direction, "coordinate") == kLatitudeFirst; }

void read_typed_spans(Annotation& a) { TypedSpans(a).run(); }

}  // namespace qv
