// Numbers written in other forms: thousands separators, ratios of two
// voltages, fractions, ranges with one unit, a load as real plus reactive
// power, a value restated with its sign, a unit joined to a word, ratings
// glued by a slash, degrees Celsius as "C", signs apart from their number,
// numbers said in words, digits of other scripts, the unit of a value
// typed bare after a symbol that is measured in one unit only ("rs .3")
// and an arrow between two values of one quantity ("20 -> 700 bar").
#include "reader/number_forms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/number_form_words.h"
#include "reader/question_text.h"
#include "reader/recogniser_words.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

using namespace recognise;

// How far into a bracket after a value its signed restatement may stand
// ("(capacitive, -2 Mvar)").
constexpr std::size_t kMaxRestatingTokens = 8;

// Most letters glued after a number's point that are read as its digits
// mistyped ("0.S", "1.lO"); a longer word after a point is a sentence's
// next word typed without its blank.
constexpr std::size_t kMaxLettersAfterPoint = 2;

// Most tokens of a unit glued on past a word it is typed onto ("leastw/m2"
// is "least" and "w", "/", "m2").
constexpr std::size_t kMaxGluedUnitTokens = 4;

// The question's tokens with each number written in another form rebuilt
// as one number token, and the spans of those numbers and of the values
// the reader cannot read.
class NumberForms {
 public:
  NumberForms(const std::vector<AskToken>& tokens, bool c_is_celsius, const std::set<std::string>& lower_symbols,
              const std::vector<std::optional<UnitRun>>& units_after)
      : in_(tokens), units_after_(units_after), units_(unit_tokens(tokens, units_after)), c_is_celsius_(c_is_celsius),
        symbols_(lower_symbols) {}

  void run(Annotation& out) {
    for (std::size_t p = 0; p < in_.size();) {
      std::size_t next = p;
      // The words of a sign said after its number ("below zero") are read
      // with the number.
      if (p < said_sign_.size() && said_sign_[p]) {
        ++p;
        continue;
      }
      if (arrow_between_values(p, out, next) || decimal_comma(p, out, next) || signed_bracket(p, out, next) ||
          no_number_written(p, out, next) ||
          phrase_word_with_unit(p, out, next) || unit_case_unclear(p, out, next) || hyphen_unit(p, out, next) || thousands(p, out, next) ||
          voltage_ratio(p, out, next) || fraction(p, out, next) ||
          range_start(p, out, next) || power_plus_reactive(p, next) || restated_with_sign(p, next) ||
          unit_hyphen_word(p, out, next) || glued_slash_between_ratings(p, out, next) || detached_sign(p, out, next) ||
          sign_said_after(p, out, next) || glued_per_unit(p, out, next) || power_of_ten(p, out, next) ||
          other_script_digits(p, out, next) || number_word(p, out, next) || celsius_c(p, out, next) ||
          bare_unit(p, out, next)) {
        p = next;
        continue;
      }
      out.tokens.push_back(in_[p]);
      ++p;
    }
    out.span_of.resize(out.tokens.size());
    for (std::size_t s = 0; s < out.spans.size(); ++s)
      for (std::size_t k = out.spans[s].first; k < out.spans[s].end; ++k) out.span_of[k] = s;
  }

  // Whether a lone "C" was read as degrees Celsius.
  bool read_celsius() const { return read_celsius_; }

 private:
  bool glued(std::size_t k) const { return k < in_.size() && !in_[k].after_space; }

  // A comma and digits glued after a leading zero ("0,500", "-0,004"): a
  // decimal comma, never a thousands group, and one this reader does not
  // read; a comma that opens digits (",500", "(,5 Ω", "-,0003") writes no
  // number either. The glued stretch is unreadable and named.
  bool decimal_comma(std::size_t p, Annotation& out, std::size_t& next) {
    const AskToken& t = in_[p];
    std::size_t end = 0;
    // The comma after a sign glued to it opens the digits as the sign does.
    const std::size_t comma = is_sign(t) && glued(p + 1) ? p + 1 : p;
    const bool opens = p == 0 || t.after_space || is_symbol_raw(in_[p - 1], "(") || is_symbol_raw(in_[p - 1], "[");
    if (is_number(t)) {
      const std::string_view lead = is_sign_char(t.raw[0]) ? std::string_view(t.raw).substr(1) : std::string_view(t.raw);
      if (lead.empty() || lead[0] != '0' || !all_ascii_digits(lead)) return false;
      if (p + 2 >= in_.size() || !is_symbol_raw(in_[p + 1], ",") || !glued(p + 1) || !unsigned_number(in_[p + 2]) ||
          !glued(p + 2))
        return false;
      end = p + 3;
    } else if (opens && comma + 1 < in_.size() && is_symbol_raw(in_[comma], ",") && unsigned_number(in_[comma + 1]) &&
               glued(comma + 1)) {
      end = comma + 2;
    } else {
      return false;
    }
    while (end + 1 < in_.size() && glued(end) && (is_symbol_raw(in_[end], ",") || is_symbol_raw(in_[end], ".")) &&
           glued(end + 1) && is_number(in_[end + 1]))
      end += 2;
    push_unreadable(out, p, end);
    next = end;
    return true;
  }

  // A sign before a bracketed number, "-(45)", "+(0.5)": the number with
  // that sign, as "-45" writes it. After a value ("5 -(3)"), glued to a
  // word ("x-(3)"), apart from its bracket after a word that is no link
  // ("day - (45)": a dash or a sign), or with a signed number inside
  // ("-(-4)"), it is no value this reader reads.
  bool signed_bracket(std::size_t p, Annotation& out, std::size_t& next) {
    if (!is_sign(in_[p]) || p + 3 >= in_.size() || !is_symbol_raw(in_[p + 1], "(") || !is_number(in_[p + 2]) ||
        !is_symbol_raw(in_[p + 3], ")"))
      return false;
    const bool after_value = p > 0 && ends_value(in_[p - 1]);
    const bool glued_to_word = p > 0 && !in_[p].after_space && in_[p - 1].kind == TokenKind::Word;
    const bool apart = in_[p + 1].after_space && !opens_value(in_, p);
    next = p + 4;
    if (after_value || glued_to_word || apart || !unsigned_number(in_[p + 2])) {
      push_unreadable(out, p, next);
      return true;
    }
    const AskToken& n = in_[p + 2];
    const bool negative = in_[p].raw == "-";
    push_number(out, number_token((negative ? "-" : "") + n.raw, negative ? -n.value : n.value, in_[p].after_space),
                in_[p].raw + "(" + n.raw + ")");
    return true;
  }

  // Whether a unit, a percent mark or a per-unit mark ("pu", the lexicon's
  // list word of that role) is written right after [.., end).
  bool unit_at(std::size_t end) const {
    if (end >= in_.size()) return false;
    std::vector<AskToken> probe{number_token("1", 1.0, true)};
    for (std::size_t k = end; k < in_.size() && k < end + kMaxUnitTokens; ++k) probe.push_back(in_[k]);
    probe[1].after_space = true;
    return read_unit_after(probe, 0).has_value() || percent_after(probe, 0) || is_per_unit_mark(in_[end]);
  }

  // A word that is no number, written as a word of its own ("of NaN", "inf
  // ohm", "day ∞": the lexicon's "non_numbers"), or digits written with
  // letters that look like them (the lexicon's "digit_letters"): after
  // digits ("0.l4"), with a point or a clock's colon ("O.OOO5", "l:00"),
  // signed ("-l"), before a unit ("l0 kW", "l pu") or alone where a value
  // stands (see lone_value_at), but not a name such as "O2". Unreadable
  // and named, so that no reading answers without the value.
  bool no_number_written(std::size_t p, Annotation& out, std::size_t& next) {
    // Glued after something other than an opening mark or "=", the
    // stretch is part of a longer malformed one ("13:nan"), named whole.
    if (p > 0 && glued(p) && !is_symbol_raw(in_[p - 1], "(") && !is_symbol_raw(in_[p - 1], "[") &&
        !is_symbol_raw(in_[p - 1], "="))
      return false;
    std::size_t first = p;
    if (is_sign(in_[p]) && glued(p + 1)) ++first;  // "-inf"
    // A point before digit letters and a unit (".lpu") is a number's.
    if (is_symbol_raw(in_[p], ".") && (p == 0 || in_[p].after_space) && glued(p + 1) && p + 1 < in_.size() &&
        in_[p + 1].kind == TokenKind::Word)
      ++first;
    if (first >= in_.size()) return false;
    if (first == p && first + 1 < in_.size() && shortens_noun_after(in_[first], in_[first + 1])) return false;
    std::size_t end = first + 1;
    if (!is_non_number(in_[first]) && !no_number_with_unit(p, first)) {
      bool letter = false, point = false;
      for (end = first; end < in_.size() && (end == first || glued(end)); ++end) {
        const AskToken& t = in_[end];
        const bool joins = (is_symbol_raw(t, ".") || is_symbol_raw(t, ",")) && end > first && glued(end + 1) &&
                           end + 1 < in_.size() && in_[end + 1].kind != TokenKind::Symbol;
        // A clock's minutes after a colon ("l:00").
        const bool minutes = is_symbol_raw(t, ":") && end > first && glued(end + 1) && end + 1 < in_.size() &&
                             digits_of(in_[end + 1], 2, 2);
        if (joins || minutes) point = true;
        else if (!(is_number(t) && (end == first || unsigned_number(t))) &&
                 !(t.kind == TokenKind::Word && digit_like_word(t.raw)))
          break;
        letter = letter || t.kind == TokenKind::Word;
      }
      // Digits, a point and letters glued after it ("0.S", "2.l5" typed
      // "2.lS"): the point's digits are letters, no number.
      if (!letter && end > first + 1 && end < in_.size() && is_symbol_raw(in_[end - 1], ".") &&
          in_[end].kind == TokenKind::Word && glued(end) && utf8::length(in_[end].raw) <= kMaxLettersAfterPoint) {
        letter = true;
        ++end;
      }
      const bool signed_letters = first > p && !is_number(in_[first]);
      if (!letter ||
          !(is_number(in_[first]) || point || signed_letters || unit_at(end) || lone_value_at(p, first, end)))
        return false;
    }
    mark_unreadable(p, end, out, next);
    return true;
  }

  // The tokens [p, end) as one unreadable mark, named whole, so that no
  // point inside it ("O.OOO5") is taken for a sentence's end.
  void mark_unreadable(std::size_t p, std::size_t end, Annotation& out, std::size_t& next) const {
    std::string written;
    for (std::size_t k = p; k < end; ++k) written += in_[k].raw;
    Span span;
    span.kind = SpanKind::Unreadable;
    span.first = out.tokens.size();
    span.end = span.first + 1;
    span.text = written;
    out.tokens.push_back(AskToken{to_lower_case(written), std::move(written), std::numeric_limits<double>::quiet_NaN(),
                                  in_[p].after_space, TokenKind::Symbol});
    out.spans.push_back(std::move(span));
    next = end;
  }

  // A word of a bound or neutral phrase with a unit of two letters or more
  // glued after it, a word or two after a number ("x0 .3 at leastpu", "800
  // at leastw/m2"): the
  // phrase was typed between the number and its unit, and the unit is read
  // with neither. Unreadable and named.
  bool phrase_word_with_unit(std::size_t p, Annotation& out, std::size_t& next) {
    static const LexiconWords words = [] {
      LexiconWords out;
      for (std::string_view section : {"bound_words", "neutral_words"})
        for (const std::string& form : lexicon_forms(section))
          for (const AskToken& t : tokenize(form))
            if (t.kind == TokenKind::Word && !is_stop_word(t.text)) out.insert(to_lower_case(t.raw));
      return out;
    }();
    const AskToken& t = in_[p];
    if (t.kind != TokenKind::Word || units_[p]) return false;
    bool after_number = false;
    for (std::size_t k = p; k > 0 && p - k < 3 && !after_number; --k) {
      if (in_[k - 1].kind == TokenKind::Number) after_number = true;
      else if (in_[k - 1].kind != TokenKind::Word) return false;
    }
    if (!after_number) return false;
    // The unit may go on past the word, glued ("leastw/m2": "w/m2").
    std::string glued;
    for (std::size_t k = p + 1; k < in_.size() && k <= p + kMaxGluedUnitTokens && !in_[k].after_space; ++k) {
      if (in_[k].kind == TokenKind::Symbol && in_[k].raw != "/" && in_[k].raw != "^") break;
      glued += in_[k].raw;
    }
    for (std::size_t cut = 1; cut < t.raw.size(); ++cut) {
      if (t.raw.size() - cut + glued.size() < 2) continue;
      if (!words.contains(LowerCaseText(std::string_view(t.raw).substr(0, cut)).view())) continue;
      const std::string tail = std::string(std::string_view(t.raw).substr(cut)) + glued;
      // The unit may be typed out of its case ("at leastw/m2").
      if (parse_unit(tail).ok() || is_per_unit_text(tail) || !unit_case_readings(tail).empty()) {
        mark_unreadable(p, p + 1, out, next);
        return true;
      }
    }
    return false;
  }

  // Whether a word is a no-number or digit letters with a unit glued after
  // them where a value goes: right after an input's symbol ("il la", "il
  // NaNa"), or after a word that opens a value and closing its clause
  // ("voltage at la?"): the unit's number is missing. A word of the
  // language there is a word ("rs of", "at low wind").
  bool no_number_with_unit(std::size_t p, std::size_t first) const {
    const AskToken& t = in_[first];
    const bool pointed = first == p + 1 && is_symbol_raw(in_[p], ".");
    if (t.kind != TokenKind::Word || (first != p && !pointed) || p == 0 || is_stop_word(t.text)) return false;
    const bool clause_ends = first + 1 >= in_.size() ||
                             (in_[first + 1].kind == TokenKind::Symbol && is_clause_end(in_[first + 1].raw));
    // A no-number word with a unit glued ("fault resistance nanpu: ...",
    // "K 4/m, infmm thick"): no word of the language is written so,
    // wherever it stands.
    if (first == p)
      for (std::size_t cut = 1; cut < t.raw.size(); ++cut) {
        const std::string_view tail = std::string_view(t.raw).substr(cut);
        if (lowers_to_non_number(std::string_view(t.raw).substr(0, cut)) &&
            (tail.size() >= 2 || is_ascii_upper(tail[0])) && (parse_unit(tail).ok() || is_per_unit_text(tail)))
          return true;
      }
    // After the words of a value, closing its clause ("fault reactance
    // lpu,", "fault res infpu,"), only one digit letter or a non-number
    // word before a unit is read so.
    const bool after_words = clause_ends && in_[p - 1].kind == TokenKind::Word && !is_stop_word(in_[p - 1].text);
    const bool after_symbol = symbols_.contains(to_lower_case(in_[p - 1].raw)), value_ends = opens_value(in_, p) && clause_ends;
    if (!after_symbol && !value_ends && !after_words) return false;
    for (std::size_t cut = 1; cut < t.raw.size(); ++cut) {
      const std::string_view head = std::string_view(t.raw).substr(0, cut);
      const std::string_view tail = std::string_view(t.raw).substr(cut);
      // A unit written as it is spelt ("infohm", "NaNrpm") follows a
      // non-number word; after digit letters only a unit typed in its own
      // case letters is one ("a long" is no "10 ng").
      // One such letter before a unit of two letters or more is a digit
      // written as a letter ("ra lohm", "at lrpm", "x lpu"): no word of the
      // language opens so.
      const bool non_number = lowers_to_non_number(head);
      // A unit of one capital after an l is typed in its own case ("at
      // lV?"); a small one is a word's ("lv" side).
      const bool one_letter = head.size() == 1 && digit_like_word(head) &&
                              (tail.size() >= 2 || (head == "l" && tail.size() == 1 && is_ascii_upper(tail[0])));
      // After a point (".O5pu"), digit letters are a number's, whatever
      // their count.
      const bool pointed_digits = pointed && digit_like_word(head);
      if ((after_words && !one_letter && !non_number && !pointed_digits && !after_symbol && !value_ends) ||
          !(non_number || digit_like_word(head)))
        continue;
      const bool unit = !unit_case_readings(tail).empty() ||
                        ((non_number || one_letter || pointed_digits) && (parse_unit(tail).ok() || is_per_unit_text(tail)));
      if (unit && (pointed || lone_value_at(p, first, first + 1))) return true;
    }
    return false;
  }

  // Whether a word of digit letters alone ([first, end), one token) stands
  // where a value goes: after a link or an opening mark ("= l", "(l"), or
  // after a word written as a symbol ("u0 l u1 6.84", "eta_nom l"), or at
  // the end of a clause, before a bracketed remark or before an arrow after
  // a word ("day l)", "day l (21 March)", "eta nom l -> ...") or before a
  // link word after one ("day l of the year"), where it is no unit ("in
  // l", "10 l").
  bool lone_value_at(std::size_t p, std::size_t first, std::size_t end) const {
    if (end != first + 1 || first != p) return false;
    if (opens_value(in_, p)) return true;
    const bool clause_ends = end >= in_.size() || (in_[end].kind == TokenKind::Symbol && is_clause_end(in_[end].raw)) ||
                             after_arrow(in_, end).has_value();
    const AskToken& before = in_[p - 1];
    if (before.kind != TokenKind::Word || units_[p]) return false;
    // A remark in brackets after it closes it too ("day l (21 March)"),
    // after a name, not a word of the language ("in l (litres)").
    const bool remark_after = end < in_.size() && is_symbol_raw(in_[end], "(") && !is_stop_word(before.text);
    // So does a link word after it, after a name ("day l of the year").
    const bool link_after = end < in_.size() && in_[end].kind == TokenKind::Word && !is_stop_word(before.text) &&
                            is_connector_word(in_[end].text) && !is_connector_word(before.text);
    // A word written as a symbol is ("u0", "eta_nom") names the value after it.
    const bool symbol_before = before.raw.find('_') != std::string::npos ||
                               is_ascii_digit(static_cast<unsigned char>(before.raw.back())) ||
                               symbols_.contains(to_lower_case(before.raw));
    return clause_ends || remark_after || link_after || symbol_before;
  }

  static bool is_clause_end(std::string_view raw) {
    return raw == "," || raw == ";" || raw == "." || raw == "?" || raw == "!" || raw == ")" || raw == "]";
  }

  // A number with a unit typed out of case whose case would tell two units
  // apart ("5 mw": milliwatts or megawatts): the value is not read, and
  // the unit is named with its readings.
  bool unit_case_unclear(std::size_t p, Annotation& out, std::size_t& next) {
    if (!is_number(in_[p]) || p + 1 >= in_.size() || in_[p + 1].kind != TokenKind::Word) return false;
    const std::vector<std::string>& readings = unit_case_readings(in_[p + 1].raw);
    // A reading as typed among several ("mvar": mvar or Mvar) is unclear even
    // though the unit reads as written.
    const bool as_typed_among = readings.size() > 1 && readings.front() == in_[p + 1].raw;
    if (readings.size() < 2 || (unit_after(p) && !as_typed_among)) return false;
    Span span;
    span.kind = SpanKind::UnitUnclear;
    span.first = out.tokens.size();
    span.end = span.first + 2;
    span.text = in_[p + 1].raw;
    for (std::size_t r = 0; r < readings.size(); ++r)
      span.unit += (r == 0 ? "" : r + 1 == readings.size() ? " or " : ", ") + readings[r];
    out.tokens.push_back(in_[p]);
    out.tokens.push_back(in_[p + 1]);
    out.spans.push_back(std::move(span));
    next = p + 2;
    return true;
  }

  // A number times a power of ten, "2*10^-10", "2×10⁻¹⁰", "1.2 x 10^-10",
  // "6x10^-4" typed without spaces:
  // the number its scientific form writes ("2e-10"), digits as written.
  // The exponent is whole digits, and nothing but a unit or a mark is
  // glued after it ("10^-10.5", "10^-10x" are no such number).
  bool power_of_ten(std::size_t p, Annotation& out, std::size_t& next) {
    if (p > 0 && glued(p) && !is_symbol_raw(in_[p - 1], "(")) return false;
    std::string mantissa;
    std::size_t caret = 0;  // the "^" token
    if (is_number(in_[p]) && p + 4 < in_.size() && (is_symbol_raw(in_[p + 1], "*") || is_word(in_[p + 1], "x")) &&
        in_[p + 2].raw == "10") {
      mantissa = in_[p].raw;
      caret = p + 3;
    } else if (is_number(in_[p]) && p + 3 < in_.size() && glued(p + 1) &&
               (in_[p + 1].raw == "x10" || in_[p + 1].raw == "X10")) {
      // The times letter and the ten glued to the number ("6x10^-4").
      mantissa = in_[p].raw;
      caret = p + 2;
    } else {
      return false;
    }
    if (!is_symbol_raw(in_[caret], "^") || !glued(caret) || !glued(caret + 1)) return false;
    std::size_t k = caret + 1;
    std::string sign;
    if (is_sign(in_[k]) && glued(k + 1)) sign = in_[k++].raw;
    if (k >= in_.size() || !digits_of(in_[k], 1, 3)) return false;
    const std::size_t end = k + 1;
    if (glued(end) && in_[end].kind != TokenKind::Word && !is_clause_end(in_[end].raw)) return false;
    if (glued(end) && is_clause_end(in_[end].raw) && glued(end + 1) && is_number(in_[end + 1])) return false;
    const std::string digits = mantissa + "e" + sign + in_[k].raw;
    const std::optional<double> value = parse_float_text(digits);
    if (!value || !std::isfinite(*value)) return false;
    std::string written;
    for (std::size_t w = p; w < end; ++w) written += (w > p && in_[w].after_space ? " " : "") + in_[w].raw;
    push_number(out, number_token(digits, *value, in_[p].after_space), written);
    next = end;
    return true;
  }

  // A per-unit mark glued to its number ("0.8pu", "1.8pu"): the mark
  // written apart, as "0.8 pu" is read. Nothing glued after it.
  bool glued_per_unit(std::size_t p, Annotation& out, std::size_t& next) {
    if (!is_number(in_[p]) || !glued(p + 1) || !is_per_unit_mark(in_[p + 1])) return false;
    if (glued(p + 2) && !is_clause_end(in_[p + 2].raw)) return false;
    out.tokens.push_back(in_[p]);
    AskToken mark = in_[p + 1];
    mark.after_space = true;
    out.tokens.push_back(std::move(mark));
    next = p + 2;
    return true;
  }

  // A number joined by a hyphen to its unit, as a value is written before
  // the noun it measures ("a 15-min interval", "a 460-V motor", "a
  // 50-litre tank"): the number and its unit written apart. A word glued
  // after the unit, or digits before the number, make it something else.
  bool hyphen_unit(std::size_t p, Annotation& out, std::size_t& next) {
    if (!unsigned_number(in_[p]) || p + 2 >= in_.size() || !is_symbol_raw(in_[p + 1], "-") || !glued(p + 1) ||
        in_[p + 2].kind != TokenKind::Word || !glued(p + 2))
      return false;
    if (p > 0 && glued(p) && !is_symbol_raw(in_[p - 1], "(")) return false;
    if (p + 3 < in_.size() && glued(p + 3) &&
        !((is_symbol_raw(in_[p + 3], ",") || is_symbol_raw(in_[p + 3], ".") || is_symbol_raw(in_[p + 3], ")") ||
           is_symbol_raw(in_[p + 3], "?") || is_symbol_raw(in_[p + 3], ";")) &&
          (p + 4 >= in_.size() || !glued(p + 4))))
      return false;
    AskToken unit = in_[p + 2];
    unit.after_space = true;
    const std::vector<AskToken> apart{in_[p], unit};
    const std::optional<UnitRun> run = read_unit_after(apart, 0);
    if (!run || run->tokens != 1) return false;
    out.tokens.push_back(in_[p]);
    out.tokens.push_back(std::move(unit));
    next = p + 3;
    return true;
  }

  static bool is_sign_char(char c) { return c == '-' || c == '+'; }

  // "1,500" and "12,000,000.5": a number of one to three digits, then
  // groups of three glued after glued commas; the last group may carry a
  // fraction. "12,5" and "1,50" are no such number (they stay malformed).
  bool thousands(std::size_t p, Annotation& out, std::size_t& next) {
    const AskToken& head = in_[p];
    if (!is_number(head) || head.raw.empty()) return false;
    const std::string_view lead = head.raw[0] == '-' || head.raw[0] == '+' ? std::string_view(head.raw).substr(1)
                                                                         : std::string_view(head.raw);
    if (lead.empty() || lead.size() > 3 || !all_ascii_digits(lead)) return false;
    std::string digits(head.raw);
    std::string written = head.raw;
    std::size_t k = p + 1;
    bool fraction = false;
    while (!fraction && k + 1 < in_.size() && is_symbol_raw(in_[k], ",") && !in_[k].after_space &&
           is_number(in_[k + 1]) && !in_[k + 1].after_space) {
      const std::string& group = in_[k + 1].raw;
      const std::size_t point = group.find('.');
      const std::string_view whole = std::string_view(group).substr(0, point);
      if (whole.size() != 3 || !all_ascii_digits(whole)) return false;
      fraction = point != std::string::npos;
      digits += group;
      written += "," + group;
      k += 2;
    }
    if (k == p + 1) return false;
    // A comma and digits glued after the last group: not a number written so.
    if (k < in_.size() && !in_[k].after_space && (is_number(in_[k]) || is_symbol_raw(in_[k], ","))) return false;
    const std::optional<double> value = parse_float_text(digits);
    if (!value) return false;
    push_number(out, number_token(digits, *value, head.after_space), written);
    next = k;
    return true;
  }

  // Two numbers glued by a slash, "a/b", that nothing glued before or
  // after makes part of something longer ("1/2/3", "x1/2", "6/21/2024").
  bool slash_pair_at(std::size_t p) const {
    if (p + 2 >= in_.size() || !unsigned_number(in_[p]) || !is_symbol_raw(in_[p + 1], "/") || in_[p + 1].after_space ||
        !unsigned_number(in_[p + 2]) || in_[p + 2].after_space)
      return false;
    if (p > 0 && !in_[p].after_space && !is_symbol_raw(in_[p - 1], "(")) return false;
    // Glued after it: a unit ("20/0.4kV") or a closing mark; a stop or
    // comma only before white space ("1/7." but not "1/7.5", "1/7,5").
    const std::size_t after = p + 3;
    if (after >= in_.size() || in_[after].after_space || in_[after].kind == TokenKind::Word) return true;
    if (is_symbol_raw(in_[after], ".") || is_symbol_raw(in_[after], ","))
      return after + 1 >= in_.size() || in_[after + 1].after_space;
    return in_[after].kind == TokenKind::Symbol && !is_symbol_raw(in_[after], "/") && !is_sign(in_[after]) &&
           !is_symbol_raw(in_[after], ":");
  }

  // The two voltages of a transformer written as a ratio with one unit
  // after both, the higher first: "20/0.4 kV", "2400/240 V". Rebuilt as
  // "20 kV / 0.4 kV", two ratings the qualifiers tell apart as the high
  // (primary) and low (secondary) sides. A slash between a number and a
  // unit or word ("0.68 V/cell", "kg/m3") is no ratio; written low first
  // ("0.4/20 kV") it may be a step-up's or a slip, and of another unit
  // ("200/5 A") another kind of ratio: those stay unread.
  bool voltage_ratio(std::size_t p, Annotation& out, std::size_t& next) {
    if (!slash_pair_at(p)) return false;
    const std::optional<UnitRun> unit = unit_after(p + 2);
    static const std::optional<Dimension> volt = [] {
      TextResult<ParsedUnit> v = parse_unit("V");
      return v.ok() ? std::optional<Dimension>(v.value().dim) : std::nullopt;
    }();
    if (!unit || !volt || !dimensions_equal(unit->unit.dim, *volt) || unit->unit.offset != 0.0) return false;
    const AskToken &high = in_[p], &low = in_[p + 2];
    if (!std::isfinite(high.value) || !(high.value > low.value) || !(low.value > 0.0)) return false;
    const std::size_t unit_first = p + 3, unit_end = p + 3 + unit->tokens;
    push_number(out, high, high.raw);
    for (std::size_t k = unit_first; k < unit_end; ++k) {
      out.tokens.push_back(in_[k]);
      if (k == unit_first) out.tokens.back().after_space = true;
    }
    AskToken slash = in_[p + 1];
    slash.after_space = true;
    out.tokens.push_back(std::move(slash));
    AskToken second = low;
    second.after_space = true;
    push_number(out, std::move(second), low.raw);
    next = unit_first;  // the unit after the low side is its own, copied as written
    return true;
  }

  // A fraction of two whole numbers, the smaller over the larger, with no
  // unit after it: "the 1/7 exponent", "3/4 of the rating". One number
  // token of its quotient. After "on" it may be a date ("on 6/21") and
  // stays unread, as does one with a unit ("1/2 h"), and one beside
  // another pair so written, by a blank or a comma ("3/0 5/80 7/400",
  // "3/0, 5/80, 7/300": a table of pairs).
  bool fraction(std::size_t p, Annotation& out, std::size_t& next) {
    if (!slash_pair_at(p)) return false;
    const auto pair_apart = [&](std::size_t q) {
      return slash_pair_at(q) && in_[q].after_space;
    };
    const auto comma = [&](std::size_t q) { return q < in_.size() && is_symbol_raw(in_[q], ",") && !in_[q].after_space; };
    if ((p + 3 < in_.size() && in_[p + 3].after_space && pair_apart(p + 3)) ||
        (p >= 3 && in_[p].after_space && pair_apart(p - 3)) ||
        (comma(p + 3) && p + 4 < in_.size() && pair_apart(p + 4)) ||
        (p >= 4 && comma(p - 1) && in_[p].after_space && pair_apart(p - 4)))
      return false;
    const AskToken &top = in_[p], &bottom = in_[p + 2];
    if (!digits_of(top, 1, 2) || !digits_of(bottom, 1, 2) || top.raw[0] == '0' || bottom.raw[0] == '0') return false;
    if (!(top.value < bottom.value)) return false;
    static const LexiconWords& date_words = role_words("date_on");
    if (p > 0 && is_word_in(in_[p - 1], date_words)) return false;
    if (p + 3 < in_.size() && !in_[p + 3].after_space && in_[p + 3].kind == TokenKind::Word) return false;
    if (unit_after(p + 2) || percent_after(in_, p + 2)) return false;
    const double quotient = top.value / bottom.value;
    push_number(out, number_token(shortest_number(quotient).number_text(), quotient, top.after_space),
                top.raw + "/" + bottom.raw);
    next = p + 3;
    return true;
  }

  // An arrow between two values of one quantity ("20 bar -> 350 bar",
  // "30->700 bar", "50 m → 120 m"): typed in haste for the word that ends
  // a range, and read as that word, so that the range's rules (a start
  // and an end of one quantity, the unit written once) decide what the two
  // are. The end carries the unit. Between values of two quantities
  // ("10A->9.5h": a current and what it lasts), before words ("-> Xeq?")
  // or where arrows run through the question ("3 → 0, 6 → 250 kW": a table
  // of pairs, each speed giving its power) the arrow says something else
  // and is left as written, but between two ratings ("30MVA 33kV -> 100MVA").
  bool arrow_between_values(std::size_t p, Annotation& out, std::size_t& next) const {
    static const std::vector<std::string>& ends = role_forms("range_end");
    const std::optional<std::size_t> after = after_arrow(in_, p);
    if (!after || ends.empty() || p == 0 || *after >= in_.size() || !unsigned_number(in_[*after])) return false;
    for (std::size_t k = 0; k + 1 < in_.size(); ++k) {
      const std::optional<std::size_t> other = k == p ? std::nullopt : after_arrow(in_, k);
      if (other && *other < in_.size() && is_number(in_[*other])) return false;
    }
    std::optional<std::size_t> start;
    std::optional<UnitRun> start_unit;
    if (is_number(in_[p - 1])) {
      start = p - 1;
    } else {
      for (std::size_t back = 2; back <= std::min(p, kMaxUnitTokens + 1) && !start; ++back) {
        const std::size_t k = p - back;
        if (!is_number(in_[k])) continue;
        std::optional<UnitRun> unit = unit_after(k);
        if (unit && k + 1 + unit->tokens == p) {
          start = k;
          start_unit = std::move(unit);
        }
      }
    }
    if (!start || percent_after(in_, *start)) return false;
    const std::optional<UnitRun> end_unit = unit_after(*after);
    if (!end_unit || (start_unit && !dimensions_equal(start_unit->unit.dim, end_unit->unit.dim) &&
                      !rating_holds(in_, *start, end_unit->unit.dim)))
      return false;
    AskToken word = in_[p];
    word.kind = TokenKind::Word;
    word.text = word.raw = ends.front();
    word.value = std::numeric_limits<double>::quiet_NaN();
    word.after_space = true;
    out.tokens.push_back(std::move(word));
    out.tokens.push_back(in_[*after]);
    out.tokens.back().after_space = true;
    next = *after + 1;
    return true;
  }

  // A range whose unit is written once, after its end: "from 10 to 200
  // bar" is "from 10 bar to 200 bar". The unit's tokens are copied after
  // the start; a start with a unit of its own keeps it.
  bool range_start(std::size_t p, Annotation& out, std::size_t& next) const {
    static const LexiconWords& starts = role_words("range_start");
    static const LexiconWords& ends = role_words("range_end");
    if (p == 0 || p + 2 >= in_.size() || !is_number(in_[p]) || !is_word_in(in_[p - 1], starts) ||
        !is_word_in(in_[p + 1], ends) || !is_number(in_[p + 2]))
      return false;
    if (unit_after(p) || percent_after(in_, p)) return false;
    const std::optional<UnitRun> unit = unit_after(p + 2);
    if (!unit) return false;
    out.tokens.push_back(in_[p]);
    for (std::size_t k = p + 3; k < p + 3 + unit->tokens; ++k) {
      out.tokens.push_back(in_[k]);
      if (k == p + 3) out.tokens.back().after_space = in_[p + 3].after_space;
    }
    next = p + 1;
    return true;
  }

  // A load written as its complex power, "450 kW + 200 kvar": the "+"
  // lists the reactive power after the real one, and is dropped. Any other
  // sign between two values stays an operator this reader does not read.
  bool power_plus_reactive(std::size_t p, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "+") || !in_[p].after_space || p < 2 || p + 2 >= in_.size()) return false;
    const AskToken &real_unit = in_[p - 1], &number = in_[p + 1];
    if (!is_number(in_[p - 2]) || real_unit.kind != TokenKind::Word || !unsigned_number(number) || !number.after_space)
      return false;
    const bool real = real_unit.raw == "W" || names_prefixed_unit(real_unit.raw, "W");
    const std::optional<UnitRun> reactive = unit_after(p + 1);
    if (!real || !reactive || !(reactive->text == "var" || names_prefixed_unit(reactive->text, "var"))) return false;
    next = p + 1;
    return true;
  }

  // A value the bracket right after it writes again with its sign, "2 Mvar
  // (capacitive, -2 Mvar)": the bracket says the value as meant, and the
  // unsigned one before it is dropped. The same magnitude in the same unit
  // with the other sign, within the bracket, and nothing else.
  bool restated_with_sign(std::size_t p, std::size_t& next) const {
    if (!is_number(in_[p]) || in_[p].value <= 0.0) return false;
    const std::optional<UnitRun> unit = unit_after(p);
    if (!unit) return false;
    const std::size_t open = p + unit->tokens + 1;
    if (open >= in_.size() || in_[open].raw != "(") return false;
    for (std::size_t k = open + 1; k < in_.size() && k < open + kMaxRestatingTokens && in_[k].raw != ")"; ++k) {
      if (!is_number(in_[k])) continue;
      const std::optional<UnitRun> again = unit_after(k);
      if (in_[k].value != -in_[p].value || !again || again->text != unit->text) return false;
      next = open;
      return true;
    }
    return false;
  }

  // A value whose unit a hyphen joins to a word, "a 20°-tilted roof", "a
  // 10 m-long span": the word names the value as it would written apart.
  bool unit_hyphen_word(std::size_t p, Annotation& out, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "-") || in_[p].after_space || p + 1 >= in_.size()) return false;
    const AskToken& word = in_[p + 1];
    if (word.kind != TokenKind::Word || word.after_space || parse_unit(word.raw).ok()) return false;
    if (!unit_ending(out.tokens)) return false;
    AskToken apart = word;
    apart.after_space = true;
    out.tokens.push_back(std::move(apart));
    next = p + 2;
    return true;
  }

  // Two ratings of one dimension with the slash glued between them,
  // "20 kV/0.4 kV", "11 kV/415 V": written apart, "20 kV / 0.4 kV", as
  // the qualifiers read two ratings.
  bool glued_slash_between_ratings(std::size_t p, Annotation& out, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "/") || in_[p].after_space || p + 1 >= in_.size() || !unsigned_number(in_[p + 1]) ||
        in_[p + 1].after_space)
      return false;
    const std::optional<UnitRun> before = unit_ending(out.tokens);
    const std::optional<UnitRun> after = unit_after(p + 1);
    if (!before || !after || is_dimensionless(before->unit.dim) || !dimensions_equal(before->unit.dim, after->unit.dim))
      return false;
    for (std::size_t k = p; k <= p + 1; ++k) {
      AskToken apart = in_[k];
      apart.after_space = true;
      out.tokens.push_back(std::move(apart));
    }
    next = p + 2;
    return true;
  }

  // "15 C" or "35c" where the capability reads no charge: degrees Celsius, written
  // "degC" so that the unit reader reads it so ("95 F", no farads there: degF). A "C rate" ("2 C rate") is
  // a current, and "C" glued to more ("C/min", "C^2") another unit.
  bool celsius_c(std::size_t p, Annotation& out, std::size_t& next) {
    // Typed without its capital it is glued to the number ("35c"): apart,
    // "2 c" may be a Weibull scale's symbol.
    const bool fahrenheit = in_[p].raw == "F";
    const bool capital = in_[p].raw == "C" || fahrenheit, glued_small = in_[p].raw == "c" && glued(p);
    if (!c_is_celsius_ || !(capital || glued_small) || p == 0 || !is_number(in_[p - 1]) || out.tokens.empty() ||
        !is_number(out.tokens.back()))
      return false;
    if (p + 1 < in_.size()) {
      const AskToken& after = in_[p + 1];
      const bool glued_on = !after.after_space && (after.kind != TokenKind::Symbol || is_symbol_raw(after, "/") ||
                                                   is_symbol_raw(after, "^") || is_sign(after));
      static const LexiconWords& rate_words = role_words("c_rate");
      if (glued_on || is_word_in(after, rate_words)) return false;
    }
    AskToken celsius = in_[p];
    celsius.raw = fahrenheit ? "degF" : "degC";
    celsius.text = fahrenheit ? "degf" : "degc";
    out.tokens.push_back(std::move(celsius));
    read_celsius_ = true;
    next = p + 1;
    return true;
  }

  // A number typed bare right after a symbol of the lexicon's "bare_units"
  // ("rs .3 rsh 450", "dni 600", "rs = .3"): the unit that symbol is always
  // given in, written after it. Not where the sentence writes another unit of
  // its dimension ("dni 0.7 dhi 0.1 kW/m2"; "z0 .03" by heights in ft), or any
  // but a "beside" row's own, nor below the row's least ("ghi 0.8": kW/m²?).
  bool bare_unit(std::size_t p, Annotation& out, std::size_t& next) {
    struct BareUnit {
      std::vector<std::string> forms;
      std::vector<AskToken> unit;
      ParsedUnit parsed;
      double least = 0.0;
      bool beside = false;  // the row's own unit may be written in the sentence
    };
    static const std::vector<BareUnit> rows = [] {
      std::vector<BareUnit> out;
      for (const JsonValue& row : reader_lexicon().section("bare_units")) {
        BareUnit b;
        for (std::string_view form : row_texts(row, "forms")) b.forms.push_back(normalize_word(to_lower_case(form)));
        const std::string unit(row_text(row, "unit"));
        b.unit = tokenize(unit);
        TextResult<ParsedUnit> parsed = parse_unit(unit);
        if (b.unit.empty() || !parsed.ok()) continue;
        b.parsed = parsed.value();
        b.beside = row_flag(row, "beside");
        if (const JsonValue* least = row.find("least"); least && least->is_number()) b.least = least->as_f64().value_or(0.0);
        out.push_back(std::move(b));
      }
      return out;
    }();
    if (!is_number(in_[p]) || p == 0 || std::isnan(in_[p].value)) return false;
    if (unit_after(p) || percent_after(in_, p)) return false;
    if (p + 1 < in_.size() && glued(p + 1) && !is_clause_end(in_[p + 1].raw)) return false;
    std::size_t name = p - 1;
    if ((in_[name].raw == "=" || in_[name].raw == ":") && name > 0) --name;
    if (in_[name].kind != TokenKind::Word) return false;
    const std::string word = normalize_word(in_[name].text);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const BareUnit& b) {
      return std::find(b.forms.begin(), b.forms.end(), word) != b.forms.end();
    });
    if (row == rows.end() || std::fabs(in_[p].value) < row->least) return false;
    std::size_t first = p, end = p + 1;
    while (first > 0 && !is_sentence_mark(in_[first - 1].raw)) --first;
    while (end < in_.size() && !is_sentence_mark(in_[end].raw)) ++end;
    for (std::size_t k = first; k < end; ++k) {
      const std::optional<UnitRun> run = is_number(in_[k]) ? unit_after(k) : std::nullopt;
      const bool own = row->beside && run && run->unit.factor == row->parsed.factor;
      if (run && dimensions_equal(run->unit.dim, row->parsed.dim) && !own) return false;
    }
    out.tokens.push_back(in_[p]);
    out.tokens.insert(out.tokens.end(), row->unit.begin(), row->unit.end());
    out.tokens[out.tokens.size() - row->unit.size()].after_space = true;  // a row's unit is never empty
    next = p + 1;
    return true;
  }

  static bool is_sentence_mark(std::string_view raw) { return raw == "." || raw == "?" || raw == "!" || raw == ";"; }

  // A sign apart from its number: "- 0.13", "negative 0.13", "minus 5",
  // where a value begins. After a value ("5 - 3", "5 minus 3") the sign is
  // an operator, and the whole is a value this reader does not read.
  bool detached_sign(std::size_t p, Annotation& out, std::size_t& next) {
    const AskToken& sign = in_[p];
    // Signs glued in a row before a number ("--50", "+-3", "- -5"): no sign
    // this reader reads.
    if (is_sign(sign)) {
      std::size_t k = p + 1;
      while (k < in_.size() && is_sign(in_[k])) ++k;
      if (k < in_.size() && is_number(in_[k]) && (k > p + 1 || !unsigned_number(in_[k])) && !in_[p + 1].after_space) {
        push_unreadable(out, p, k + 1);
        next = k + 1;
        return true;
      }
    }
    const bool symbol = is_symbol_raw(sign, "-") || is_symbol_raw(sign, "+");
    static const LexiconWords& minus_words = role_words("minus");
    const bool word = is_word_in(sign, minus_words);
    if ((!symbol && !word) || p + 1 >= in_.size() || !unsigned_number(in_[p + 1])) return false;
    if (symbol && !in_[p + 1].after_space) return false;  // glued: the tokenizer's own reading
    const bool negative = sign.raw == "-" || word;
    if (p > 0 && ends_value(in_[p - 1])) {
      if (!symbol) return false;
      // The value before the sign is pushed already: it becomes part of
      // the unreadable whole, not a token twice.
      const bool last_is_span = !out.spans.empty() && out.spans.back().end == out.tokens.size();
      if (!out.tokens.empty() && !last_is_span && out.tokens.back().raw == in_[p - 1].raw) out.tokens.pop_back();
      push_unreadable(out, p - 1, p + 2);
      next = p + 2;
      return true;
    }
    // After a word that is no link ("declination - 23.45") the mark may be
    // a dash or a sign: not read either way.
    if (symbol && !opens_value(in_, p)) {
      push_unreadable(out, p, p + 2);
      next = p + 2;
      return true;
    }
    const AskToken& n = in_[p + 1];
    push_number(out, number_token((negative ? "-" : "") + n.raw, negative ? -n.value : n.value, sign.after_space),
                sign.raw + " " + n.raw);
    next = p + 2;
    return true;
  }

  // A sign said in words after a number and its unit, whatever the value is
  // of (the lexicon's directions "of_number": "5 °C below zero", "5 °C
  // above zero"). A number written with its sign too is not read.
  bool sign_said_after(std::size_t p, Annotation& out, std::size_t& next) {
    if (!is_number(in_[p])) return false;
    const std::optional<UnitRun> run = unit_after(p);
    const std::size_t k = p + 1 + (run ? run->tokens : 0);
    const RowAt at = direction_at(in_, k);
    if (!at.row || !row_flag(*at.row, "of_number")) return false;
    if (!unsigned_number(in_[p])) {
      push_unreadable(out, p, k + at.length);
      next = k + at.length;
      return true;
    }
    said_sign_.resize(in_.size());
    for (std::size_t w = k; w < k + at.length; ++w) said_sign_[w] = true;
    const bool negative = row_number(*at.row, "sign") < 0;
    std::string written;
    for (std::size_t w = p; w < k + at.length; ++w) written += (w > p && in_[w].after_space ? " " : "") + in_[w].raw;
    push_number(out, number_token((negative ? "-" : "") + in_[p].raw, negative ? -in_[p].value : in_[p].value,
                                  in_[p].after_space),
                written);
    next = p + 1;
    return true;
  }

  // A number said in a word where the words after it say what it counts
  // or measures: "unity power factor" is a power factor of 1. The words are
  // the lexicon's "number_words", each with the phrases it must stand before.
  bool number_word(std::size_t p, Annotation& out, std::size_t& next) {
    if (in_[p].kind != TokenKind::Word) return false;
    // The rows by their forms, gathered once: most words are none.
    using RowsByForm = std::unordered_map<std::string, std::vector<const JsonValue*>>;
    static const RowsByForm rows_by_form = [] {
      RowsByForm by_form;
      for (const JsonValue& row : reader_lexicon().section("number_words"))
        for (std::string_view form : row_texts(row, "forms")) by_form[std::string(form)].push_back(&row);
      return by_form;
    }();
    const auto found = rows_by_form.find(in_[p].text);
    if (found == rows_by_form.end()) return false;
    for (const JsonValue* row_pointer : found->second) {
      const JsonValue& row = *row_pointer;
      // "a fraction of full load": the word after "of" is the base the
      // fraction is taken of, no value, where the row says so.
      const std::vector<std::string_view> not_after = row_texts(row, "not_after");
      if (p > 0 && std::find(not_after.begin(), not_after.end(), in_[p - 1].text) != not_after.end()) continue;
      for (std::string_view before : row_texts(row, "before")) {
        const std::vector<AskToken>& phrase = tokens_of_text(before);
        bool stands = p + phrase.size() < in_.size();
        for (std::size_t k = 0; stands && k < phrase.size(); ++k) stands = in_[p + 1 + k].text == phrase[k].text;
        // A phrase that ends its noun ("at full load,") and not one that
        // opens a longer name ("full load copper loss"), where the row says so.
        const std::size_t end = p + 1 + phrase.size();
        if (stands && row_flag(row, "ends_noun") && end < in_.size() && in_[end].kind == TokenKind::Word &&
            !is_stop_word(in_[end].text))
          stands = false;
        if (!stands) continue;
        const double value = row_number(row, "value");
        // "unity power factor of 1" writes the value itself; "of 0.9"
        // contradicts the word.
        const std::size_t after = p + 1 + phrase.size();
        // "at full load (load 1)": the brackets write the value itself.
        if (after < in_.size() && in_[after].raw == "(")
          for (std::size_t k = after + 1; k < in_.size() && in_[k].raw != ")"; ++k)
            if (is_number(in_[k]) && in_[k].value == value) return false;
        if (after + 1 < in_.size() && links_to_value(in_[after]) && is_number(in_[after + 1])) {
          if (in_[after + 1].value == value) return false;
          // A value with a unit after the phrase is the value the whole
          // name says ("copper loss at full load of 2000 W"): the word
          // names it and is no number of its own.
          if (unit_after(after + 1)) return false;
          push_unreadable(out, p, after + 2);
          next = after + 2;
          return true;
        }
        push_number(out, number_token(shortest_number(value).number_text(), value, in_[p].after_space), in_[p].raw);
        next = p + 1;
        return true;
      }
    }
    return false;
  }

  // Digits of another script ("۱۲", "１２") or numeric signs ("½") beside
  // or without ASCII digits: the value they write is not read, and never
  // read without them.
  bool other_script_digits(std::size_t p, Annotation& out, std::size_t& next) {
    if (!numeric_symbol(in_[p])) return false;
    std::size_t first = p, end = p + 1;
    const bool last_is_span = !out.spans.empty() && out.spans.back().end == out.tokens.size();
    if (first > 0 && is_number(in_[first - 1]) && !in_[first].after_space && !out.tokens.empty() &&
        is_number(out.tokens.back()) && !last_is_span) {
      out.tokens.pop_back();  // the ASCII digits glued before it
      --first;
    }
    while (end < in_.size() && !in_[end].after_space && (numeric_symbol(in_[end]) || is_number(in_[end]))) ++end;
    push_unreadable(out, first, end);
    next = end;
    return true;
  }

  static bool is_sign(const AskToken& t) { return is_symbol_raw(t, "-") || is_symbol_raw(t, "+"); }

  static bool numeric_symbol(const AskToken& t) {
    if (t.kind != TokenKind::Symbol) return false;
    std::size_t i = 0;
    const char32_t c = utf8::decode(t.raw, i);
    return is_unicode_number(c) && !is_ascii_digit(c);
  }

  void push_number(Annotation& out, AskToken token, std::string written) {
    Span span;
    span.kind = SpanKind::Number;
    span.first = out.tokens.size();
    span.end = span.first + 1;
    span.value = token.value;
    span.text = std::move(written);
    out.tokens.push_back(std::move(token));
    out.spans.push_back(std::move(span));
  }

  // The tokens [first, end) of the question as one unreadable value, kept
  // as tokens of their own.
  void push_unreadable(Annotation& out, std::size_t first, std::size_t end) {
    Span span;
    span.kind = SpanKind::Unreadable;
    span.first = out.tokens.size();
    for (std::size_t k = first; k < end; ++k) {
      if (k > first && in_[k].after_space) span.text += " ";
      span.text += in_[k].raw;
      out.tokens.push_back(in_[k]);
    }
    span.end = out.tokens.size();
    out.spans.push_back(std::move(span));
  }

  // read_unit_after(in_, k), read once for the question; none past its tokens.
  const std::optional<UnitRun>& unit_after(std::size_t k) const {
    static const std::optional<UnitRun> none;
    return k < units_after_.size() ? units_after_[k] : none;
  }

  const std::vector<AskToken>& in_;
  const std::vector<std::optional<UnitRun>>& units_after_;
  const std::vector<bool> units_;  // the units written after a number or after "in"
  bool c_is_celsius_;
  std::vector<bool> said_sign_;  // the tokens of a sign said after its number, read with it
  const std::set<std::string>& symbols_;  // the model's input symbols, in lower case
  bool read_celsius_ = false;
};

}  // namespace

bool read_number_forms(const std::vector<AskToken>& tokens, bool c_is_celsius, const std::set<std::string>& lower_symbols,
                       const std::vector<std::optional<UnitRun>>& units_after, Annotation& out) {
  NumberForms forms(tokens, c_is_celsius, lower_symbols, units_after);
  forms.run(out);
  return forms.read_celsius();
}

}  // namespace qv
