// Values a question states that restate what the capability assumes: a
// power curve "measured at the standard air density of 1.225 kg/m^3",
// single-diode parameters "at 1000 W/m^2 and 25 degC" (its reference
// conditions), "100% availability". The capability's record says these in
// its assumptions; a stated value that equals one of them, with a word of
// the assumption beside it, confirms it and is no value left over. One of
// the assumption's kind that says another value ("the curve was measured at
// 1.20 kg/m^3" where the capability assumes 1.225) is refused, named.
//
// A value that an input of the capability could still take is never taken
// so: only a value among more of its kind than the inputs that take that
// kind, or of a kind no input takes.
//
// A rating said of the equipment ("a 33 kV line", "the 11 kV unit") where
// the question gives the same quantity again to an input ("with 33 kV at
// the receiving end") restates that value: it is set aside, not left over.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// Before the numbers are placed: takes the values that restate an
// assumption where more values of their kind are stated than inputs could
// take ("reference parameters at 1000 W/m^2 and 25 degC ... at 800 W/m^2
// and 45 degC"), into the reading's `assumed`, each as written with the
// assumption it restates; and with one so taken, the values of the same
// assumption listed beside it ("(1000 W/m^2, 25 degC) ... at 800 W/m^2":
// the 25 degC too, however few temperatures are stated).
void take_assumed_values(ReadingWork& work);

// After the values are placed: the values left on no input that restate an
// assumption go to `assumed` (out of `unplaced` and its count `unread`);
// those that contradict one give the doubt AssumptionDiffers. So do the
// values that say again the conditions an input's meaning states it at
// ("wind speed at 10 m", "DC rating at 1000 W/m^2 and 25 degC"), each beside
// that input's value ("2.5 m/s wind (10 m mast)", "a 4 kW system (1000 W/m^2,
// 25 degC)"), with the input's meaning; another condition stays unread.
void confirm_assumed_values(ReadingWork& work);

// After the values are placed: a value left on no input, said of a thing of
// the lexicon's "rated_thing" role right after it (describing words and
// other ratings between: "a 500 kV, 300 km transmission line") with an
// article or owner before, that states the very quantity placed on an input
// of its kind, or is of a dimension no input takes ("the 150 km, 132 kV
// line"), is set aside (the reading's `set_aside`, out of `unplaced` and
// `unread`). So is a value said of a side ("Req 0.9 ohm on the 480 V side")
// that equals the rating placed of the side the capability's values are
// referred to (480 V the rated primary voltage, the resistances referred to
// the primary). Never where an input that could take it has no value: the
// value may be that input's.
void set_aside_restated_ratings(ReadingWork& work);

// Whether the word at k is a word of an assumption that a value taken as
// restating it stands beside ("availability" of "assuming 100 %
// availability"): the word that ties the value to the assumption, which
// says the value is the assumption's.
bool ties_assumed_value(const ReadingWork& work, std::size_t k);

// Whether the value at p, with its unit, said of the thing whose noun is at
// `noun` ("a 2 m wind"), is of the kind of a condition the meaning of an
// input named by that noun states it at ("wind speed at 10 m") and another
// value: the input's value is then taken elsewhere than the capability
// takes it, and the value is no size of a thing to set aside.
bool states_another_condition(const ReadingWork& work, std::size_t p, std::size_t noun);

// Whether the value of n tokens at p rates a thing of the lexicon's
// "rated_thing" role after it, with an article or owner before ("their 33
// kV feeder"), as set_aside_restated_ratings reads a rating.
bool rates_a_thing(const ReadingWork& work, std::size_t p, std::size_t n);

// A condition said in the question under which the capability's result is
// not the one an assumption of it gives (the lexicon's "contrary_conditions":
// "after secondary control" of a frequency under primary control only): the
// doubt AssumptionDiffers naming it and the assumption; none otherwise.
std::optional<Doubt> contrary_condition_doubt(const ReadingWork& work);

}  // namespace qv
