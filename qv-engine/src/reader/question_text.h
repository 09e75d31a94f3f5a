// Readers over a question's tokens that several steps share: the span of
// the question proper, the unit written after a number, lists of numbers,
// and the comparisons of such lists and of unit dimensions.
//
// Sections:
//   1. The question span
//   2. Units after a number
//   3. Number lists
//   4. Numbers as written: unit tokens, malformed numbers, joined counts
//
// All functions are pure; none reports why something could not be read.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "model/units.h"
#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The question span

// The span [start, end) of the question proper: courtesy phrases such as
// "please", "what is", "tell me", "the" removed from the front (only while
// a token remains after the phrase), and the final run of ".", "?" and "!"
// symbols removed from the back.
std::pair<std::size_t, std::size_t> trim_question(const std::vector<AskToken>& tokens);

// ---------------------------------------------------------------------------
// 2. Units after a number

// Tokens a written unit may span: "W s/(m^3 K)" takes nine.
inline constexpr std::size_t kMaxUnitTokens = 10;

struct UnitRun {
  std::string text;        // the raw texts of the tokens used, joined
  std::size_t tokens = 0;  // 1 to kMaxUnitTokens, and the two of a thing it is per
  ParsedUnit unit;
  // The thing the unit is per, normalised ("cell" of "0.68 V/cell" and of
  // "2 V per cell"), or "": the value is one thing's, not the whole's.
  std::string per;
};

// A number as written with its unit: "8 m/s".
inline std::string quantity_text(const AskToken& number, const UnitRun& unit) { return number.raw + " " + unit.text; }

// Whether the word right before the number at p is a name the words cut
// off its value, typed in haste with the value glued to it ("k1.8",
// "dni560", "D52m": a name of the lexicon's "glued_name",
// "glued_decimal_name" or "glued_unit_name" rows), rather than a label
// ("bus2") or a word of its own.
bool value_name_split_off(const std::vector<AskToken>& tokens, std::size_t p);

// The longest unit written directly after the token at i: "1.225 kg/m^3,"
// gives "kg/m^3" over 5 tokens, "45 °C" gives "°C". Only "%" and "°" may
// open a run; later tokens must not follow white space. None when no
// prefix of the tokens reads as a unit. A thing of the lexicon's
// "per_things" after it, glued by a slash or said with "per" ("V/cell",
// "V per cell"), is the thing the unit is per; its tokens are the run's.
std::optional<UnitRun> read_unit_after(const std::vector<AskToken>& tokens, std::size_t i);
// Whether the word is a form of a thing of the lexicon's "per_things" typed
// short ("ph" of "phase"): no word of its own, read only in a unit.
bool per_thing_short_form(std::string_view word);
// Whether "per" at k is followed by one word that is a unit ("per km",
// "per hour"), as a unit after a value is read.
bool unit_after_per(const std::vector<AskToken>& tokens, std::size_t k);
// Whether the value at last, with its unit, ends a rating of values of
// other quantities written together, nothing or a comma between them, that
// holds one of the dimension dim: "30MVA 33kV -> 100MVA 33kV" converts a
// rating of two values into another, side by side.
bool rating_holds(const std::vector<AskToken>& tokens, std::size_t last, const Dimension& dim);

// Whether the one word right after the number at i names the bare number
// after it, in a run of names and values typed in haste, rather than being
// the unit or the counted word of the number at i: "zen 55 day 300" is a
// zenith of 55 and day 300, "alb .2 h 4" an albedo and an H of 4. It is so
// where the number at i is named by the words before it (a run of pairs),
// the word stands apart from both numbers and the number after it has no
// unit or percent of its own: "3.5 h 25 A", "6 pole 60 Hz" and "2 h 30
// min" keep their hours, poles and hours, and "for 3.5 h 25" (no name
// before 3.5) keeps them too, the 25 left unnamed. Read so, a bare value
// before the word is refused on an input of a dimension, as any bare value
// is: a duration ("runtime 3.5 h 25") is never read without its hours.
bool names_value_after(const std::vector<AskToken>& tokens, std::size_t i);

// The readings of a unit typed in a case the unit table does not spell
// ("kwh", "hz", "w/m2", "degc", "100ah"), as the table spells them: each
// run of letters that does not read as typed is a name of the lexicon's
// "typed_units" rows ("w" is "W", "hz" "Hz"), alone or after a prefix that
// the case does not change ("kwh" is "kWh"), or after "m", which may be
// milli or mega ("mw": "mW" and "MW"). One reading where the case does not
// change the meaning, several where it does, none for a text that reads as
// typed or has a run no row names ("pf" is no picofarad, "k" no kelvin).
// At most kMaxCaseLetters letters are read.
inline constexpr std::size_t kMaxCaseLetters = 8;
const std::vector<std::string>& unit_case_readings(std::string_view typed);

// Whether a one-letter unit read in another case needs a next token that
// names no thing ("10 a at 400 v" is amperes, "5 a year" the article): the
// lexicon row's "not_before_noun".
bool typed_unit_before_noun_only(std::string_view typed);

// Whether two dimensions have the same eight exponents; whether all are zero.
bool dimensions_equal(const Dimension& a, const Dimension& b);
// Whether two units are one: the same dimension, factor and offset.
bool same_unit(const ParsedUnit& a, const ParsedUnit& b);
bool is_dimensionless(const Dimension& d);

// ---------------------------------------------------------------------------
// 3. Number lists

inline constexpr std::size_t kMaxListElements = 2000;  // per array; longer lists are refused
inline constexpr std::size_t kMaxListDepth = 3;        // arrays along any path, the outer one included

// The list of numbers (or lists of them) that text writes: JSON first, then
// a lenient reading that accepts a final comma and writes each number as its
// shortest text ("(1, 2)" and "[1, 2,]" both give [1, 2]). None for
// anything else, more than kMaxListElements elements in one array or more
// than kMaxListDepth levels.
std::optional<JsonValue> read_number_list(std::string_view text);

// The lenient reader: a "[" at pos, numbers and inner lists separated by
// commas, a "]". Moves pos past the list; none when it does not read.
std::optional<JsonValue> parse_number_list(const std::vector<char32_t>& chars, std::size_t& pos,
                                           std::size_t depth);

// The shortest number text that reads back to x (1.50 gives 1.5, 2.0
// gives 2); null when x is not finite.
JsonValue shortest_number(double x);

// Two numbers within a relative 1e-9 (both finite), or two arrays of equal
// length whose elements are equal so; false for anything else.
bool numbers_equal(const JsonValue& a, const JsonValue& b);

// a and b within a relative tolerance: |a - b| <= tol * max(|a|, |b|, 1e-300),
// both finite.
bool close_within(double a, double b, double tol);

// ---------------------------------------------------------------------------
// 4. Numbers as written

// Whether a percent mark follows the number at p: "%" or the word
// "percent" ("95 percent").
bool percent_after(const std::vector<AskToken>& tokens, std::size_t p);

// The tokens after the number at p that belong to it: its unit run or its
// percent mark, and a unit said in words after them ("60 degrees", "-7
// hours"), which tells what the number is measured in but is no unit the
// number is converted from.
std::size_t value_extent(const std::vector<AskToken>& tokens, std::size_t p);
// The same, with read_unit_after(tokens, p) already read as unit.
std::size_t value_extent(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit);

// Whether the unit said in words after the number at p (its value_extent's
// last word: "degrees", "hours", …) is one a quantity described by meaning
// is measured in; true when no unit is said in words there. "-75 hours" is
// no longitude "in degrees".
bool spoken_unit_fits(const std::vector<AskToken>& tokens, std::size_t p, std::string_view meaning);
// The same, with read_unit_after(tokens, p) already read as unit.
bool spoken_unit_fits(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit,
                      std::string_view meaning);

// Whether a unit is said in words after the number at p and is one a
// quantity described by meaning is measured in: "62 degrees" of an "angle
// of incidence in degrees", "2190 hours" of the "hours in the period".
bool said_in_unit_of(const std::vector<AskToken>& tokens, std::size_t p, std::string_view meaning);
// The same, with read_unit_after(tokens, p) already read as unit.
bool said_in_unit_of(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit,
                     std::string_view meaning);

// One flag per token: true for the tokens written after a number that
// value_extent gives it (the "m", "/" and "s" of "8 m/s", the "%" of
// "90 %"), and of a unit the answer is asked in ("in kW"). These belong to
// a value: they are neither words nor operators of the question.
std::vector<bool> unit_tokens(const std::vector<AskToken>& tokens);
// The same, with read_unit_after already read for every token (unit_after,
// one per token): an annotation reads each unit once.
std::vector<bool> unit_tokens(const std::vector<AskToken>& tokens, const std::vector<std::optional<UnitRun>>& unit_after);

// Most words that name a value, before or after it ("mean wind speed of",
// "m radius").
inline constexpr std::size_t kMaxNamingWords = 3;

// The position after an arrow at k ("->", "=>", "→", "⇒"), or none: a terse
// question's arrow closes what it states and opens what it asks.
std::optional<std::size_t> after_arrow(const std::vector<AskToken>& tokens, std::size_t k);

// Whether a token links a name to the value after it: "of", "is", "are",
// "was", "were", "be", "equals", "=" or ":" ("radius of 40 m", "V = 400 V").
bool links_to_value(const AskToken& t);

// Whether the token belongs to the words that name a number: a word of
// content, not a stop word.
bool is_naming_word(const AskToken& t);

// The position of the comma before a relative clause that gives the value
// at k and does not name it (the lexicon's "relative_pronoun" after a
// comma, then at most five words and apostrophes, the last before the value
// and its links no naming word: "snow, which should be 8 %", "age, which
// I'd put at 7 %"); none for another phrase ("the board, which has a load
// of 1 MW"). Such a value is the value of the thing named before the comma.
std::optional<std::size_t> relative_clause_comma(const std::vector<AskToken>& tokens, std::size_t k);

// The positions of the words that end right before the number (or list) at p, or
// before a link word or sign in front of it ("a mean wind speed of 7 m/s",
// "shape factor = 2"), nearest first: the number's name.
std::vector<std::size_t> name_before(const std::vector<AskToken>& tokens, std::size_t p);

// Whether the token is a number written in digits alone ("12", not "1.5"
// or "-1"): a count, a bus or a thing's number.
bool written_in_digits(const AskToken& t);

// Whether the number at p is named in a terse run of names and values: the
// words right before it are content words only (at most kMaxNamingWords),
// and before them the question starts, or a mark, or another value ends
// ("zen 40 az 150", "core loss 1.2 kW cu loss 5 kW"; not "a fixed 20°").
// value_token marks the tokens of values and their units (tokens_of_values
// or unit_tokens); without it a unit's word counts as a word.
bool named_in_terse_run(const std::vector<AskToken>& tokens, std::size_t p, const std::vector<bool>* value_token);

// One flag per token: true for the tokens of a value's unit (unit_token, as
// unit_tokens gives) and for the words that follow a value and its unit and
// name it ("pack" of "a 60 kWh pack", "hours" of "[20, 4] hours"): at most
// kMaxNamingWords words, up to a stop or connector word. Words that end
// before a link to the next value ("supply voltage of 400 V") name that
// value instead and are not marked, and so does the word right before the
// next value ("pf" of "75% load pf .9").
std::vector<bool> tokens_of_values(const std::vector<AskToken>& tokens, const std::vector<bool>& unit_token);

// A number glued to letters or signs that make it something else ("0x10",
// "1e", "51.5e", "13:nan", "12,5", "1.5.2", "5-3", "5-kW", "given0.8",
// "x-5", or a byte that is not UTF-8 beside it): the tokens [first, end) of
// the glued stretch and its text as written (a blank where the question
// has white space, as before a unit).
struct MalformedNumber {
  std::size_t first = 0;
  std::size_t end = 0;
  std::string text;
};

// Every malformed number of the question, in question order; a number
// followed without white space by its unit ("3kg"), by "%" or by a
// punctuation mark is well formed, and so is a count joined to a word. A
// word takes the digits glued after its letters ("press506"), so a point
// and digits after a word ("press506.625") are a malformed number, not
// ".625". A word of `symbols` (input symbols, compared in lower case)
// before a glued colon names the number after it ("X1:0.25"). unit_after,
// where given, is read_unit_after of every token, read once already.
std::vector<MalformedNumber> malformed_numbers(const std::vector<AskToken>& tokens,
                                               const std::set<std::string>& symbols = {},
                                               const std::vector<std::optional<UnitRun>>* unit_after = nullptr);

// The doubt of a malformed number (MalformedNumber, quoting it as written),
// a long stretch cut after its first 40 characters with "…".
Doubt malformed_number_doubt(const MalformedNumber& m);

// When the token at p is a whole number joined by a hyphen to a word that
// is not a unit ("3-phase", "4-pole"), the position of that word.
std::optional<std::size_t> joined_count_word(const std::vector<AskToken>& tokens, std::size_t p);

// When the token at p is a whole number glued without a hyphen to a word
// that is no unit ("3ph", "1rc", "6poles", the initial "4p"), the position
// of that word. Such a number stays malformed (malformed_numbers):
// the reading decides whether the word is a count it knows.
std::optional<std::size_t> glued_count_word(const std::vector<AskToken>& tokens, std::size_t p);

}  // namespace qv
