// What a message says around its question (asides.h).
//
// Sections:
//   1. The lexicon's words
//   2. Forms of tokens: names, codes, times and dates
//   3. The asides, one kind after another
#include "reader/asides.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"

namespace qv {

namespace {

// Names after a greeting or a sign-off: "Hi Marta", "Cheers, Ana Lopez".
constexpr std::size_t kMaxNames = 2;
// Tokens between an event's word and its time, within one clause: "the
// meeting moved to 11:00", "before the supplier call at 3 pm".
constexpr std::size_t kMaxEventDistance = 5;
// A bare number after "at" beside an event's word is its hour ("talk at 2").
constexpr double kHoursOfDay = 24.0;
// A name of this many letters that the model knows is its word ("UTC-7"),
// not a code's name; a shorter one is an abbreviation of anything ("CP-0412"
// of a carport, though "cp" is a power coefficient).
constexpr std::size_t kLeastCodeWordLetters = 3;
// A sign-off is looked for again after one is set aside ("Thanks! Jonas").
constexpr int kMaxSignOffs = 3;
// A thousands group after a comma: "2,400 pcs".
constexpr std::size_t kThousandsDigits = 3;
// A year is written with four digits, within the years a message speaks of.
constexpr std::size_t kYearDigits = 4;
constexpr double kFirstYear = 1900.0;
constexpr double kLastYear = 2100.0;
// The Gregorian leap years: every fourth, but of the centuries every fourth.
constexpr long kLeapYearEvery = 4;
constexpr long kYearsOfCentury = 100;
constexpr long kLeapCenturyEvery = 400;
// The days of a month: "the 31st".
constexpr double kDaysOfMonth = 31.0;
// Capitals glued to a thing's number that name a part of it ("room 4B");
// more are a word, no part's letter.
constexpr std::size_t kMostGluedLetters = 2;
// Capitalised words of a street's name between a house's number and the
// street's word: "12 Harbour Road", "3 Old Mill Lane".
constexpr std::size_t kMostStreetNames = 3;

// ---------------------------------------------------------------------------
// 1. The lexicon's words

using Form = std::vector<std::string>;  // the words of a form, lower case

struct AsideWords {
  std::vector<Form> greetings, sign_offs;
  LexiconWords addressees;  // "all", "team": whom a greeting names
  LexiconWords things;      // a thing's number follows: "project", "PO"
  LexiconWords sections;    // a part's number, points and all: "section 3.2"
  LexiconWords shortened;   // written short with a stop: "ext. 2290", "p. 17"
  LexiconWords streets;     // an address's street: "12 Harbour Road"
  LexiconWords code_holders;  // a thing's code follows: "substation S-14"
  LexiconWords events;      // an event's time is near: "meeting", "due", weekdays
  LexiconWords counted;     // things no input counts: "2,400 pcs"
  LexiconWords after_year;  // a year before them says when: "the 2023 data"
  LexiconWords before_year; // a year after them ending its clause: "from 2011."
  LexiconWords months;
  LexiconWords designations;  // a type named by a number: "18650" of a cell
  LexiconWords designated;    // the word after such a number: "cells", "format"
};

Form form_words(std::string_view text) {
  Form out;
  for (const AskToken& t : tokenize(text))
    if (t.kind == TokenKind::Word) out.push_back(t.text);
  return out;
}

const AsideWords& aside_words() {
  static const AsideWords words = [] {
    AsideWords w;
    const Lexicon& lexicon = reader_lexicon();
    for (const JsonValue& row : lexicon.section("greetings")) {
      for (std::string_view f : row_texts(row, "forms")) w.greetings.push_back(form_words(f));
      for (std::string_view f : row_texts(row, "addressees")) w.addressees.insert(to_lower_case(f));
    }
    for (const JsonValue& row : lexicon.section("sign_offs"))
      for (std::string_view f : row_texts(row, "forms")) w.sign_offs.push_back(form_words(f));
    for (const JsonValue& row : lexicon.section("context_words")) {
      const std::string_view role = row_text(row, "role");
      if (role == "designation") {
        for (std::string_view f : row_texts(row, "forms")) w.designations.insert(std::string(f));
        for (std::string_view f : row_texts(row, "before")) w.designated.insert(to_lower_case(f));
        continue;
      }
      // A label ("span 41", "chapter 5") is set aside as a thing's number is.
      auto& set = role == "thing" || role == "label" ? w.things
                  : role == "section"                ? w.sections
                  : role == "shortened"              ? w.shortened
                  : role == "street"                 ? w.streets
                  : role == "code"                   ? w.code_holders
                  : role == "count"                  ? w.counted
                  : role == "year_after"             ? w.after_year
                  : role == "year_before"            ? w.before_year
                                                     : w.events;
      for (std::string_view f : row_texts(row, "forms")) set.insert(to_lower_case(f));
    }
    for (const JsonValue& row : lexicon.section("months"))
      for (std::string_view f : row_texts(row, "forms")) w.months.insert(to_lower_case(f));
    return w;
  }();
  return words;
}

// ---------------------------------------------------------------------------
// 2. Forms of tokens

bool is_word(const AskToken& t) { return t.kind == TokenKind::Word; }
bool is_symbol(const AskToken& t, std::string_view raw) { return t.kind == TokenKind::Symbol && t.raw == raw; }
bool whole_number(const AskToken& t) { return t.kind == TokenKind::Number && all_ascii_digits(t.raw); }

// A word without its possessive "'s" ("Thursday's" is Thursday).
std::string_view bare_word(const AskToken& t) {
  std::string_view w = t.text;
  if (w.ends_with("'s")) w.remove_suffix(2);
  return w;
}

bool in_set(const LexiconWords& set, const AskToken& t) { return is_word(t) && set.contains(bare_word(t)); }

// Marks that end a clause, brackets among them: a time is an event's only
// within its clause, and a bracket's remark is a clause of its own.
bool ends_clause_or_bracket(const AskToken& t) {
  return ends_clause(t) || (t.kind == TokenKind::Symbol && (t.raw == "(" || t.raw == ")"));
}

bool ends_sentence(const AskToken& t) {
  return t.kind == TokenKind::Symbol && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

bool has_digit(std::string_view raw) { return std::any_of(raw.begin(), raw.end(), is_ascii_digit); }

// A person's name: a word written with a capital first and no digit; a
// subscript's underscore makes it a symbol ("R_eq").
bool is_name(const AskToken& t) {
  if (!is_word(t) || t.raw.empty() || has_digit(t.raw) || t.raw.find('_') != std::string::npos) return false;
  std::size_t i = 0;
  return is_upper_letter(utf8::decode_lossy(t.raw, i));
}

// The number of tokens from k that the form's words are, or 0.
std::size_t form_at(const std::vector<AskToken>& tokens, std::size_t k, const Form& form) {
  if (form.empty() || k + form.size() > tokens.size()) return 0;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (!is_word(tokens[k + i]) || tokens[k + i].text != form[i]) return 0;
  return form.size();
}

std::size_t any_form_at(const std::vector<AskToken>& tokens, std::size_t k, const std::vector<Form>& forms) {
  std::size_t best = 0;
  for (const Form& f : forms) best = std::max(best, form_at(tokens, k, f));
  return best;
}

// Whether the number at p has a unit written after it: then it is a value.
bool has_unit(const std::vector<AskToken>& tokens, std::size_t p) {
  return read_unit_after(tokens, p).has_value() || percent_after(tokens, p);
}

// Whether a comma or point glued at e with digits glued after it goes on
// with the number before ("site 1,200 m": a thousands group, no code).
bool number_goes_on(const std::vector<AskToken>& tokens, std::size_t e) {
  return e + 1 < tokens.size() && (is_symbol(tokens[e], ",") || is_symbol(tokens[e], ".")) && !tokens[e].after_space &&
         !tokens[e + 1].after_space && tokens[e + 1].kind == TokenKind::Number;
}

// Whether the word is one the lexicon reads as no number ("NaN", "inf").
bool names_no_number(const AskToken& t) {
  static const std::unordered_set<std::string> forms = [] {
    std::unordered_set<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("non_numbers"))
      for (std::string_view form : row_texts(row, "forms")) out.insert(to_lower_case(std::string(form)));
    return out;
  }();
  return forms.contains(to_lower_case(t.raw));
}

// Most capitals and most digits of a thing's code written as one word
// ("G2", "F12", "TR3").
constexpr std::size_t kMostCodeCapitals = 3;
constexpr std::size_t kMostCodeDigits = 3;

// Whether the raw text is one to kMostCodeCapitals capitals then one to
// kMostCodeDigits digits.
bool capitals_and_digits(std::string_view raw) {
  std::size_t i = 0;
  while (i < raw.size() && raw[i] >= 'A' && raw[i] <= 'Z') ++i;
  const std::size_t capitals = i;
  while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') ++i;
  return i == raw.size() && capitals >= 1 && capitals <= kMostCodeCapitals && i > capitals &&
         i - capitals <= kMostCodeDigits;
}

// The end of a code at k: a name glued by a dash to whole numbers or more
// names ("KLW-07", "BR-2024-11", "TR-LAB-2", "Andes-2"); none unless a
// number is among its pieces and no unit follows it. A piece holding
// digits ("U0"), an input's symbol ("S-14") or a word the model knows
// ("UTC-7", "NOCT-45") is no code's name, unless a word that a thing's
// number or code follows says it is one ("substation S-14", "job Q-17").
std::optional<std::size_t> code_end(const std::vector<AskToken>& tokens, std::size_t k, const KnownWords& known,
                                    bool held_by_word = false) {
  const AsideWords& words = aside_words();
  const bool held = held_by_word || (k > 0 && (in_set(words.things, tokens[k - 1]) ||
                                               in_set(words.code_holders, tokens[k - 1])));
  // A thing's name of capitals and digits in one word after the thing's
  // noun ("unit G2", "feeder F12") is its code, as "unit 3" is its number.
  if (held && k > 0 && tokens[k].after_space && capitals_and_digits(tokens[k].raw) &&
      (k + 1 == tokens.size() || tokens[k + 1].after_space || ends_clause_or_bracket(tokens[k + 1])))
    return k + 1;
  // A word that is no number ("NaN-1", "inf-2") is an unreadable value
  // where it is glued to digits, never a code's name.
  if (!is_name(tokens[k]) || names_no_number(tokens[k])) return std::nullopt;
  if (!held && known.symbol && known.symbol(tokens[k].raw)) return std::nullopt;
  if (!held && utf8::length_lossy(tokens[k].raw) >= kLeastCodeWordLetters && known.word && known.word(tokens[k].text))
    return std::nullopt;
  if (k > 0 && !tokens[k].after_space && !ends_clause_or_bracket(tokens[k - 1])) return std::nullopt;
  std::size_t e = k + 1;
  bool numbered = false;
  while (e + 1 < tokens.size() && is_symbol(tokens[e], "-") && !tokens[e].after_space && !tokens[e + 1].after_space &&
         (whole_number(tokens[e + 1]) || is_word(tokens[e + 1]))) {
    numbered = numbered || whole_number(tokens[e + 1]);
    e += 2;
  }
  if (!numbered) return std::nullopt;
  if (e < tokens.size() && !tokens[e].after_space && !ends_clause_or_bracket(tokens[e])) return std::nullopt;
  // A mark glued on both sides to a number after it ("BMS-125:302400 V")
  // may go on with the code as well as open a value: neither is certain.
  if (e + 1 < tokens.size() && !tokens[e].after_space && !tokens[e + 1].after_space &&
      tokens[e + 1].kind == TokenKind::Number)
    return std::nullopt;
  if (whole_number(tokens[e - 1]) && has_unit(tokens, e - 1)) return std::nullopt;
  return e;
}

// The end of a time or date at p: "11:00", "9:30 am", "3 pm", "12 May",
// "May 12", "the 18th"; with at_hour, a bare hour after "at" too ("talk at
// 2"). None for anything else.
std::optional<std::size_t> time_end(const std::vector<AskToken>& tokens, std::size_t p, bool at_hour) {
  const AsideWords& words = aside_words();
  static const LexiconWords& halves = role_words("half_of_day");
  static const LexiconWords& ordinals = role_words("ordinal_suffix");
  static const LexiconWords& at_words = role_words("at");
  const auto am_pm = [&](std::size_t k) {
    return k < tokens.size() && is_word(tokens[k]) && halves.contains(tokens[k].text);
  };
  if (in_set(words.months, tokens[p]) && p + 1 < tokens.size() && whole_number(tokens[p + 1]) &&
      !has_unit(tokens, p + 1))
    return p + 2;
  if (!whole_number(tokens[p])) return std::nullopt;
  if (p + 2 < tokens.size() && is_symbol(tokens[p + 1], ":") && !tokens[p + 1].after_space &&
      whole_number(tokens[p + 2]) && !tokens[p + 2].after_space && tokens[p + 2].raw.size() == 2)
    return am_pm(p + 3) ? p + 4 : p + 3;
  if (am_pm(p + 1)) return p + 2;
  if (p + 1 < tokens.size() && in_set(words.months, tokens[p + 1])) return p + 2;
  if (p + 1 < tokens.size() && is_word(tokens[p + 1]) && !tokens[p + 1].after_space &&
      ordinals.contains(tokens[p + 1].text))
    return p + 2;
  if (at_hour && p > 0 && is_word(tokens[p - 1]) && at_words.contains(tokens[p - 1].text) && tokens[p].value <= kHoursOfDay &&
      !has_unit(tokens, p) && !(p + 1 < tokens.size() && is_symbol(tokens[p + 1], ":")))
    return p + 1;
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 3. The asides

class AsideFinder {
 public:
  AsideFinder(const std::vector<AskToken>& tokens, const KnownWords& known)
      : t_(tokens), known_(known), dropped_(tokens.size(), false) {}

  std::vector<AskToken> run(std::vector<Aside>* asides) {
    greeting();
    for (int i = 0; i < kMaxSignOffs && sign_off(); ++i) {
    }
    codes();
    designations();
    addresses();
    counts();
    years();
    ordinal_days();
    event_times();
    emptied_brackets();
    std::vector<AskToken> out;
    out.reserve(t_.size());
    for (std::size_t k = 0; k < t_.size(); ++k) {
      if (dropped_[k]) continue;
      out.push_back(t_[k]);
      // What an aside stood between is apart: "2 M-0,005" keeps no "2,005".
      if (k > 0 && dropped_[k - 1]) out.back().after_space = true;
    }
    if (asides) *asides = std::move(asides_);
    return out;
  }

 private:
  void drop(std::size_t first, std::size_t end, AsideKind kind) {
    std::string text;
    for (std::size_t k = first; k < end; ++k) {
      if (k > first && t_[k].after_space) text += ' ';
      text += t_[k].raw;
      dropped_[k] = true;
    }
    asides_.push_back({kind, std::move(text)});
  }

  // "Hi Marta,", "Dear all,", "Hello," opening the question.
  void greeting() {
    const AsideWords& words = aside_words();
    std::size_t k = any_form_at(t_, 0, words.greetings);
    if (k == 0) return;
    for (std::size_t names = 0; names < kMaxNames && k < t_.size() && (is_name(t_[k]) || in_set(words.addressees, t_[k]));
         ++names)
      ++k;
    if (k + 1 >= t_.size() || !(is_symbol(t_[k], ",") || is_symbol(t_[k], "!") || is_symbol(t_[k], ":"))) return;
    drop(0, k + 1, AsideKind::Greeting);
  }

  // The last sentence, when it is a sign-off ("Thanks, Jonas", "Cheers!")
  // or a name alone after a sentence of the question ("...? Eva").
  bool sign_off() {
    std::size_t end = t_.size();
    while (end > 0 && dropped_[end - 1]) --end;
    std::size_t last = end;  // past the words of the last sentence
    while (last > 0 && (is_symbol(t_[last - 1], ".") || is_symbol(t_[last - 1], "!"))) --last;
    std::size_t first = last;
    while (first > 0 && !ends_sentence(t_[first - 1])) --first;
    if (first >= last) return false;
    std::size_t k = first + any_form_at(t_, first, aside_words().sign_offs);
    const bool signed_off = k > first;
    if (signed_off && k < last && (is_symbol(t_[k], ",") || is_symbol(t_[k], "!"))) ++k;
    // Alone, a name is none the model knows: "...? Spencer" names a method;
    // and no word that names nothing: "Find Rc." asks.
    std::size_t names = 0;
    while (k < last && names < kMaxNames && is_name(t_[k]) &&
           (signed_off || (!is_stop_word(t_[k].text) && (!known_.word || !known_.word(t_[k].text))))) {
      ++k;
      ++names;
    }
    if (k != last || (!signed_off && (names == 0 || first == 0))) return false;
    drop(first, end, AsideKind::SignOff);
    return true;
  }

  // Codes glued to a name ("KLW-07") and numbers after a thing's word
  // ("PO 4471", "project 22-118", "week 36", "ticket #4471", "ext. 2290"),
  // the word with them; after a part's word the number may have points
  // ("section 3.2", "room 2.07"), and a letter may be glued to a number
  // ("room 4B").
  void codes() {
    const AsideWords& words = aside_words();
    for (std::size_t k = 0; k < t_.size(); ++k) {
      if (dropped_[k]) continue;
      const bool section = in_set(words.sections, t_[k]) && !unit_of_number_before(k);
      const bool thing = section || in_set(words.things, t_[k]) || shortened_at(k);
      const std::size_t at = thing ? label_number_start(k) : k;
      if (at >= t_.size()) continue;
      if (std::optional<std::size_t> e = code_end(t_, at, known_, thing && at > k + 1)) {
        drop(k, *e, AsideKind::Code);
        k = *e - 1;
        continue;
      }
      // A letter glued to its number names a part of a thing that numbers
      // may measure too: "string 2B", "unit 4A".
      if (!thing && in_set(words.code_holders, t_[k]) && k + 1 < t_.size() && whole_number(t_[k + 1]) &&
          !has_unit(t_, k + 1) && with_letter(k + 2) > k + 2 && !known_word_at(k + 3)) {
        drop(k, k + 3, AsideKind::Code);
        k += 2;
        continue;
      }
      if (!thing || !(whole_number(t_[at]) || (section && dotted_number(t_[at]))) || continues_number(at)) continue;
      // The pieces glued on by a dash or a slash are the code's: "22-118",
      // "55-A", "2025/IP/19"; a part's by points: "4.1.2".
      std::size_t e = section ? dotted_end(at) : at + 1;
      while (e + 1 < t_.size() && (is_symbol(t_[e], "-") || is_symbol(t_[e], "/")) && !t_[e].after_space &&
             !t_[e + 1].after_space && (whole_number(t_[e + 1]) || is_word(t_[e + 1])))
        e += 2;
      if ((t_[e - 1].kind == TokenKind::Number && has_unit(t_, e - 1)) || number_goes_on(t_, e)) continue;
      e = with_letter(e);
      if (known_word_at(e)) continue;
      e = with_how_many(e);
      drop(k, e, AsideKind::Code);
      k = e - 1;
    }
  }

  // Numbers that name a type of thing, before the word of that thing: "3.6
  // V 2.5 Ah 18650 cells", "the 21700 format". A unit after one makes it a
  // value ("18650 W").
  void designations() {
    const AsideWords& words = aside_words();
    for (std::size_t p = 0; p + 1 < t_.size(); ++p) {
      if (dropped_[p] || !whole_number(t_[p]) || !words.designations.contains(t_[p].raw) || has_unit(t_, p) ||
          !t_[p + 1].after_space || !in_set(words.designated, t_[p + 1]))
        continue;
      drop(p, p + 1, AsideKind::Code);
    }
  }

  // Whether the word at k is one written short with its stop: "ext.", "p.".
  bool shortened_at(std::size_t k) const {
    return in_set(aside_words().shortened, t_[k]) && k + 1 < t_.size() && is_symbol(t_[k + 1], ".") &&
           !t_[k + 1].after_space && !unit_of_number_before(k);
  }

  // Whether the word at k follows a number, whose unit it then is ("30
  // sec."), not a part's name.
  bool unit_of_number_before(std::size_t k) const { return k > 0 && t_[k - 1].kind == TokenKind::Number; }

  // Where a thing's number starts after its word at k: past the word's stop
  // ("rev. 4") and a mark ("ticket #4471", "claim no. 2024-0093").
  std::size_t label_number_start(std::size_t k) const { return past_label_mark(t_, shortened_at(k) ? k + 2 : k + 1); }

  // A number with a point between digits and nothing else: "3.2", "2.07".
  static bool dotted_number(const AskToken& t) {
    const std::size_t point = t.raw.find('.');
    return t.kind == TokenKind::Number && point != std::string::npos && point > 0 && point + 1 < t.raw.size() &&
           all_ascii_digits(std::string_view(t.raw).substr(0, point)) &&
           all_ascii_digits(std::string_view(t.raw).substr(point + 1));
  }

  // The end of a part's number at p, with the levels glued on: "4.1.2".
  std::size_t dotted_end(std::size_t p) const {
    std::size_t e = p + 1;
    while (e < t_.size() && !t_[e].after_space) {
      if (t_[e].kind == TokenKind::Number && t_[e].raw.size() > 1 && t_[e].raw[0] == '.' &&
          all_ascii_digits(std::string_view(t_[e].raw).substr(1)))
        ++e;
      else if (e + 1 < t_.size() && is_symbol(t_[e], ".") && whole_number(t_[e + 1]) && !t_[e + 1].after_space)
        e += 2;
      else
        break;
    }
    return e;
  }

  // The end of a thing's number at e with a capital letter or two glued on
  // ("room 4B", "string 2B"), which is no unit (has_unit was asked), or e.
  std::size_t with_letter(std::size_t e) const {
    if (e >= t_.size() || !is_word(t_[e]) || t_[e].after_space || t_[e].raw.size() > kMostGluedLetters) return e;
    return std::all_of(t_[e].raw.begin(), t_[e].raw.end(), [](char c) { return is_ascii_upper(c); }) ? e + 1 : e;
  }

  // Whether the token at e is a word the model knows: "panel 60 cells" may
  // count the cells, so the number stays.
  bool known_word_at(std::size_t e) const {
    return e < t_.size() && is_word(t_[e]) && known_.word && known_.word(t_[e].text);
  }

  // The end of "of 12" after a thing's number at e ("batch 7 of 12"), or e.
  std::size_t with_how_many(std::size_t e) const {
    static const LexiconWords& of = role_words("label_of");
    if (e + 1 < t_.size() && is_word(t_[e]) && of.contains(t_[e].text) && whole_number(t_[e + 1]) &&
        !has_unit(t_, e + 1) && !continues_number(e + 1) && !known_word_at(e + 2))
      return e + 2;
    return e;
  }

  // A house's number before its street's name: "12 Harbour Road", "3 Old
  // Mill Lane". The street's name is written with capitals and none of its
  // words is the model's, so a number before words of the question ("12
  // main road crossings", "4 Pole Road" in a title) stays.
  void addresses() {
    const AsideWords& words = aside_words();
    for (std::size_t p = 0; p + 2 < t_.size(); ++p) {
      if (dropped_[p] || !whole_number(t_[p]) || !stands_apart(p) || has_unit(t_, p)) continue;
      std::size_t e = p + 1;
      while (e < t_.size() && e <= p + kMostStreetNames && is_name(t_[e]) && !in_set(words.streets, t_[e]) &&
             !(known_.word && known_.word(t_[e].text)))
        ++e;
      if (e == p + 1 || e >= t_.size() || !is_name(t_[e]) || !in_set(words.streets, t_[e])) continue;
      drop(p, e + 1, AsideKind::Code);
      p = e;
    }
  }

  // Counts of things no input counts: "2,400 pcs", "8,760 rows".
  void counts() {
    const AsideWords& words = aside_words();
    for (std::size_t p = 0; p < t_.size(); ++p) {
      if (dropped_[p] || !whole_number(t_[p]) || !stands_apart(p)) continue;
      std::size_t e = p + 1;
      while (e + 1 < t_.size() && is_symbol(t_[e], ",") && !t_[e].after_space && whole_number(t_[e + 1]) &&
             !t_[e + 1].after_space && t_[e + 1].raw.size() == kThousandsDigits)
        e += 2;
      if (e >= t_.size() || !t_[e].after_space || !in_set(words.counted, t_[e])) continue;
      drop(p, e + 1, AsideKind::Count);
      p = e;
    }
  }

  // Whether the token at p starts a word of its own: after a blank, at the
  // start or after an opening bracket, not glued on to a code ("KLW-07").
  bool stands_apart(std::size_t p) const { return p == 0 || t_[p].after_space || is_symbol(t_[p - 1], "("); }

  // Years: "the 2023 data", "2019 install", "the certificate from 2011.",
  // and periods of years: "the 2019-2023 campaign", "data from 2015-2020."
  // A year that a range or a unit follows ("from 2000 to 3000 rpm") stays.
  void years() {
    const AsideWords& words = aside_words();
    for (std::size_t p = 0; p < t_.size(); ++p) {
      if (dropped_[p] || !year_at(p) || !stands_apart(p) || has_unit(t_, p) || number_goes_on(t_, p + 1)) continue;
      const std::size_t e = past_year_range(p);
      if ((e < t_.size() && t_[e].after_space && (in_set(words.after_year, t_[e]) || year_of_a_named_thing(p, e))) ||
          year_of_a_month(p)) {
        drop(p, e, AsideKind::Date);
      } else if (p > 0 && !dropped_[p - 1] && in_set(words.before_year, t_[p - 1]) &&
                 (e == t_.size() || ends_clause_or_bracket(t_[e]))) {
        drop(p - 1, e, AsideKind::Date);
      }
    }
  }

  // Whether the year at p closes a date or names a month's year: right
  // after a month ("10 February 2023", "in March 2024") or after a day
  // written after its month ("February 10, 2023", "May 3rd 2024"). The
  // day and month stay, a date the typed spans read in a year of 365 days;
  // so a leap year stays, unread, for its days from March are one later
  // ("5 March 2024" is day 65). "May" is a month only with its capital.
  bool year_of_a_month(std::size_t p) const {
    const long year = static_cast<long>(t_[p].value);
    if (year % kLeapYearEvery == 0 && (year % kYearsOfCentury != 0 || year % kLeapCenturyEvery == 0)) return false;
    static const LexiconWords& capital_months = role_words("month_if_capital");
    static const LexiconWords& ordinals = role_words("ordinal_suffix");
    const auto month_at = [&](std::size_t k) {
      return !dropped_[k] && in_set(aside_words().months, t_[k]) &&
             !(capital_months.contains(t_[k].text) && is_ascii_lower(t_[k].raw[0]));
    };
    std::size_t k = p;
    if (k > 0 && is_symbol(t_[k - 1], ",")) --k;
    if (k > 0 && is_word(t_[k - 1]) && !t_[k - 1].after_space && ordinals.contains(t_[k - 1].text)) --k;
    if (k > 1 && whole_number(t_[k - 1]) && t_[k - 1].value >= 1 && t_[k - 1].value <= kDaysOfMonth &&
        month_at(k - 2))
      return true;
    return k == p && p > 0 && month_at(p - 1);
  }

  // Whether the token at p is a year: four digits within the years a
  // message speaks of.
  bool year_at(std::size_t p) const {
    return whole_number(t_[p]) && t_[p].raw.size() == kYearDigits && t_[p].value >= kFirstYear &&
           t_[p].value <= kLastYear;
  }

  // The end of the years from p: past a later year glued on by a dash
  // ("the 2019-2023 campaign"), which says a period, when no unit follows
  // it; else p + 1.
  std::size_t past_year_range(std::size_t p) const {
    if (p + 2 < t_.size() && is_symbol(t_[p + 1], "-") && !t_[p + 1].after_space && !t_[p + 2].after_space &&
        year_at(p + 2) && t_[p + 2].value > t_[p].value && !has_unit(t_, p + 2) && !number_goes_on(t_, p + 3))
      return p + 3;
    return p + 1;
  }

  // Whether the years from p to e stand between an article and a word
  // before a word of when: "the 2024 stability report", "the 2019-2023
  // wind campaign".
  bool year_of_a_named_thing(std::size_t p, std::size_t e) const {
    static const LexiconWords& articles = role_words("article");
    return p > 0 && is_word(t_[p - 1]) && articles.contains(t_[p - 1].text) && e + 1 < t_.size() && is_word(t_[e]) &&
           t_[e + 1].after_space && in_set(aside_words().after_year, t_[e + 1]);
  }

  // Days written as ordinals with no month beside them: "on the 20th",
  // "due Friday 14th", "booked for the 2nd and 3rd". A day of a month that
  // is not said is no day of the year, so no value of the question; a day
  // with its month ("the 21st of June", "June 21st") is a date the typed
  // spans read, and an ordinal before a word the model knows ("the 2nd
  // bus") counts that word.
  void ordinal_days() {
    const AsideWords& words = aside_words();
    static const LexiconWords& articles = role_words("article");
    static const LexiconWords& ands = role_words("and");
    static const LexiconWords& of = role_words("date_of");
    for (std::size_t p = 1; p < t_.size(); ++p) {
      if (dropped_[p] || !ordinal_day_at(p)) continue;
      const AskToken& before = t_[p - 1];
      if (!(is_word(before) && articles.contains(before.text)) && !in_set(words.events, before)) continue;
      std::size_t e = p + 2;
      while (e + 3 <= t_.size() && ((is_word(t_[e]) && ands.contains(t_[e].text)) || is_symbol(t_[e], ",")) &&
             ordinal_day_at(e + 1))
        e += 3;
      if (e < t_.size() && (in_set(words.months, t_[e]) || known_word_at(e) || t_[e].kind == TokenKind::Number ||
                            (is_word(t_[e]) && of.contains(t_[e].text) && e + 1 < t_.size() &&
                             in_set(words.months, t_[e + 1]))))
        continue;
      drop(p, e, AsideKind::Date);
      p = e - 1;
    }
  }

  // Whether a day of a month written as an ordinal starts at p: "14th".
  bool ordinal_day_at(std::size_t p) const {
    static const LexiconWords& ordinals = role_words("ordinal_suffix");
    return p + 1 < t_.size() && whole_number(t_[p]) && t_[p].value >= 1 && t_[p].value <= kDaysOfMonth &&
           is_word(t_[p + 1]) && !t_[p + 1].after_space && ordinals.contains(t_[p + 1].text) &&
           !in_set(aside_words().months, t_[p - 1]);
  }

  // Whether the number at p goes on glued past a comma or a stop ("site
  // 1,200 m", "plant 2.5 MW"): a number written in another form, which may
  // be a value.
  bool continues_number(std::size_t p) const {
    return p + 2 < t_.size() && (is_symbol(t_[p + 1], ",") || is_symbol(t_[p + 1], ".")) && !t_[p + 1].after_space &&
           t_[p + 2].kind == TokenKind::Number && !t_[p + 2].after_space;
  }

  // Whether an event's word stands within kMaxEventDistance tokens of
  // [first, end) in the same clause.
  bool near_event(std::size_t first, std::size_t end) const {
    const AsideWords& words = aside_words();
    for (std::size_t k = first, n = 0; k > 0 && n < kMaxEventDistance; --k, ++n) {
      if (ends_clause_or_bracket(t_[k - 1])) break;
      if (in_set(words.events, t_[k - 1])) return true;
    }
    for (std::size_t k = end, n = 0; k < t_.size() && n < kMaxEventDistance; ++k, ++n) {
      if (ends_clause_or_bracket(t_[k])) break;
      if (in_set(words.events, t_[k])) return true;
    }
    return false;
  }

  // The times and dates of events: "the 3 pm call", "due 12 May",
  // "(meeting Wednesday 09:00)", "Talk at 2".
  void event_times() {
    for (std::size_t p = 0; p < t_.size(); ++p) {
      if (dropped_[p]) continue;
      const std::optional<std::size_t> e = time_end(t_, p, true);
      if (!e || !near_event(p, *e)) continue;
      drop(p, *e, AsideKind::EventTime);
      p = *e - 1;
    }
  }

  // A bracket that held an aside and holds no number now says nothing of
  // the question: "(PO 4471)", "(GS-2291, due 12 May)".
  void emptied_brackets() {
    for (std::size_t open = 0; open < t_.size(); ++open) {
      if (!is_symbol(t_[open], "(") || dropped_[open]) continue;
      std::size_t close = open + 1;
      while (close < t_.size() && !is_symbol(t_[close], ")") && !is_symbol(t_[close], "(")) ++close;
      if (close >= t_.size() || !is_symbol(t_[close], ")")) continue;
      bool held_aside = false, holds_number = false;
      for (std::size_t k = open + 1; k < close; ++k) {
        held_aside = held_aside || dropped_[k];
        holds_number = holds_number || (!dropped_[k] && t_[k].kind != TokenKind::Word && t_[k].kind != TokenKind::Symbol);
      }
      if (!held_aside || holds_number) continue;
      for (std::size_t k = open; k <= close; ++k) dropped_[k] = true;
    }
  }

  const std::vector<AskToken>& t_;
  const KnownWords& known_;
  std::vector<bool> dropped_;
  std::vector<Aside> asides_;
};

}  // namespace

std::size_t past_label_mark(const std::vector<AskToken>& tokens, std::size_t j) {
  static const LexiconWords& marks = role_words("label_mark");
  if (j >= tokens.size() || !(is_symbol(tokens[j], "#") || (is_word(tokens[j]) && marks.contains(tokens[j].text))))
    return j;
  ++j;
  return j < tokens.size() && is_symbol(tokens[j], ".") && !tokens[j].after_space ? j + 1 : j;
}

std::optional<std::size_t> thing_name_before(const std::vector<AskToken>& tokens, std::size_t p) {
  // The farthest name first: a mark is no thing's name ("no. 5").
  for (std::size_t back = 3; back >= 1; --back) {
    if (p < back || past_label_mark(tokens, p - back + 1) != p) continue;
    if (!is_word(tokens[p - back])) return std::nullopt;
    return p - back;
  }
  return std::nullopt;
}

std::vector<AskToken> without_asides(const std::vector<AskToken>& tokens, const KnownWords& known,
                                     std::vector<Aside>* asides) {
  return AsideFinder(tokens, known).run(asides);
}

}  // namespace qv
