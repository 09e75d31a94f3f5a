// The steps of a reading that recognise what a question's numbers are
// before the numbers left are placed: lists, counts joined to a word, the
// numbers of a choice's name, and numbers that are no stated values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/annotation.h"
#include "reader/question_text.h"
#include "reader/reading_work.h"

namespace qv {

// Whether a capability reads a lone "C" after a number as degrees Celsius
// and a lone "F" as degrees Fahrenheit: it takes a temperature and no
// electric charge or capacitance, so the letter cannot be a coulomb or a
// farad it reads.
bool reads_c_as_celsius(const ModelData& model, const ProcedureRecord& procedure);

// The values of the typed spans placed on the inputs whose meanings take
// them: a clock time on the one input of a clock time in hours, a UTC
// offset on the one of hours from UTC, a date on the day of the year, a
// value with a direction on the one input whose meaning gives the sign of
// that pole ("north positive"), a complex value on a resistance and
// reactance named alike ("R1", "X1") or, without a real part, on a
// reactance or susceptance, by the words before it. A span without its one
// input counts unread; an unreadable one adds its doubt. Their tokens are
// taken.
void place_typed_spans(ReadingWork& work);

// Before the numbers are placed: the compass point a surface faces
// ("south-facing", "faces SW (225)") on the one input that is a surface's
// azimuth clockwise from north, where no step took it; where one did, the
// two agree or the doubt "'facing south' says two opposite directions" is
// added. The same degrees named as the surface azimuth elsewhere are read
// with it. Said where no input is a surface's azimuth, it is said of the
// place, and read.
void place_facings(ReadingWork& work);

// After the values and choices are placed: a sign word said of no number
// (the lexicon's "free" directions: "charging", "in the morning") beside a
// placed value whose input's meaning gives that sign adds the doubt "the
// sign that 'W' gives S is not read"; a word written like a choice of an
// input left without one ("leadings") adds "'W' is none of the choices of
// S: a, b".
void check_sign_and_choice_words(ReadingWork& work);

// Whether the tokens [first, end) are a plain number with the symbol of one
// input of the capability that is a pure number glued to it, as phones type
// it ("0.85pf", ".9pf", "0.45cp"): read as if written apart.
bool symbol_glued_to_plain_number(const ReadingWork& work, std::size_t first, std::size_t end);

// Numbers glued to letters or signs that make them something else are no
// stated values: each adds a doubt and its tokens are taken.
void set_aside_malformed_numbers(ReadingWork& work);

// Counts joined to a word ("4-pole"), placed on the input that counts the word.
void place_counts(ReadingWork& work);
// Counts of things the capability counts nowhere, written apart as a
// number and a plural ("(2 inverters, 36 modules each)", "one of 4
// units"), or with one word of what kind between that is no word of the
// capability ("the 2 cleaning crews"): no value of the question, taken and
// listed as set aside. A
// count stays where an input is named by its word or an optional whole
// number is left without a value.
void set_aside_counted_things(ReadingWork& work);
// A count said in words of the things a count input of the capability
// counts ("two-conductor bundles", "bundles of four conductors", "a
// 3-conductor bundle") that no step read into that input: as written, with
// the input. Left so, the count would be dropped and the default answered.
struct UnreadCount {
  std::string written;
  std::string symbol;
};
std::optional<UnreadCount> unread_count(const ReadingWork& work);
// Values of a thing said before it, after an article or whose it is ("our
// 2,400 m site", "the 132 kV line"), of a dimension no input of the
// capability takes, or in the own unit of another kind of it ("the 10 kVA
// unit" where every power taken is real), a list already read passed over
// ("our 3 MW turbine" where only a power curve's list, given, is in kW): no
// value of its question, taken and listed as set aside with their thing.
void set_aside_things_sized(ReadingWork& work);
// After the values are placed: a value placed on an input that is said of
// things counted more than once ("two 80 m rotors", "3 turbines of 80 m
// diameter", "a pair of 500 kVA transformers") where the capability has
// fewer inputs of its kind than things counted, and no step read the count,
// adds the doubt "what the word 'two' changes is not understood": the
// capability's result is of one of them, and the question's of all of
// them. A question that asks of one of the things ("each rotor", "per
// turbine") keeps its reading.
void check_counts_of_things_sized(ReadingWork& work);
// After the values are placed: a count of two or more of a thing the
// capability's own words name ("5 stacks" of a fuel-cell stack, "two
// turbines" of a rotor's power), read as no value, adds the doubt "what
// the word '5' changes is not understood": the capability's result is of
// one of them, the question's of all. So is a count of a thing of the
// lexicon's "whole_thing" role that a placed value is said of ("an 80 m
// rotor ... for two turbines") in the sentence that asks. A question that asks of one of them ("one
// inverter", "each stack", "per turbine") keeps its reading.
void check_counts_of_subject(ReadingWork& work);
// A value followed by a word of extent, the lexicon's "extent" role ("a
// line, 400 km long"), of a dimension no input of the capability takes: the
// size of the thing it follows, taken and listed as set aside.
void set_aside_extents(ReadingWork& work);
// A number said in a word before the noun it measures ("full" of "at full
// load", head_said_by_word) where no input of the capability is headed by
// that noun and the capability's own words say both ("copper loss at full
// load", "efficiency at full load"): the condition the capability is
// stated at, no value, taken and listed as set aside. "half load" of a
// capability that says no half stays, and is unread.
void set_aside_named_conditions(ReadingWork& work);
// A number that opens a difference in brackets with a word ("the product
// of (1 - loss)") as the meaning of one of the capability's results or its
// method does ("product P of (1 - loss)"): the record's formula restated,
// no value, taken and listed as set aside.
void set_aside_restated_formulas(ReadingWork& work);
// The numbers of choices written apart ("Kasten 1966" of kasten1966),
// taken so that they are no stated values.
void take_choice_numbers(ReadingWork& work);
// Branches written "i-j x" and parted by ";" ("1-2 0.1; 1-3 0.2"), at least
// two, placed as written on the capability's one edges input; taken, and
// counted unread, where it has none or several. Read before the malformed
// numbers are set aside, since "1-2" alone is none this reader reads.
void read_branch_lists(ReadingWork& work);
// Bracketed lists and runs of numbers, placed on vector, matrix and edges inputs.
void read_stated_lists(ReadingWork& work);

// The unit written after a list's last value ("3, 5, 8 km/h", "[20, 4]
// hours"), which holds for each of its values: its text as written ("" for
// none), what it reads as (none for "%" or a unit not read) and its tokens.
struct ListUnit {
  std::string text;
  std::optional<ParsedUnit> unit;
  std::size_t tokens = 0;
};
// The unit of a list from first to its last value at p: written after p
// (its value_extent), read as a unit, said as a word of the lexicon's
// "asked_units" ("minutes") or a percent mark; else a unit in brackets
// right after p ("[4, 7] (km/h)"), its tokens counted, or one said right
// before first ("speeds (km/h) [4, 7]", "speeds in km/h: 4, 7, 10"),
// counted none.
ListUnit list_unit_after(const std::vector<AskToken>& tokens, std::size_t first, std::size_t p);
// Whether a list in the unit goes to the input as written: no unit, or the
// very unit the input's meaning gives its values in, since a list's numbers
// are not converted ("speeds = [3, 5, 8] km/h" is no list in m/s, nor "[0,
// 200] kvar" one in kW).
bool list_unit_fits(const ModelData& model, const InputDecl& input, const ListUnit& unit);

// A choice whose name is letters and digits glued ("kasten1966") is written
// apart in a question as words and a number: "Kasten 1966", "Kasten-Young
// 1989". The positions of the numbers of such writings; none for a choice
// of another form.
std::vector<std::size_t> choice_numbers(const std::vector<AskToken>& tokens, std::string_view choice);

}  // namespace qv
