// The steps of one reading against a capability that propose the values
// left after the recognisers (recognisers.h, method_names.h,
// list_recognisers.h): assignments, numbers (one scored assignment,
// assignment.h), choices and the words that say an input is zero. Only the
// reading itself (reading.cpp) runs them, in this order: method names,
// written lists, branch lists, typed spans, malformed numbers set aside,
// assignments, joined counts, the numbers of choices written apart, stated
// lists, numbers, choices, zero words; then, after the resolver has placed
// the values proposed (resolver.h) and the target is found, the checks of
// the asked quantity.
#pragma once

#include "reader/reading_work.h"

namespace qv {

// Values written as "symbol = value" or "symbol: value".
void read_assignments(ReadingWork& work);
// The remaining numbers placed on number inputs by unit and surrounding words.
void place_numbers(ReadingWork& work);
// Choice words of the question placed on choice inputs.
void place_choices(ReadingWork& work);
// Words that say an input is zero ("neglecting load damping", "no wind (0
// m/s)"): read where the input is zero by default or stated as zero.
void read_zero_words(ReadingWork& work);
// Words that change the meaning where they restate what the capability's
// record says: an assumption ("no daylight saving", "ignoring refraction" of
// "no refraction") or an input's convention ("clockwise from north" of an
// azimuth measured so). Read, they say nothing new; another convention
// ("anticlockwise from north", "clockwise from south") stays unread.
void read_restated_conventions(ReadingWork& work);
// A sign convention the question states ("(discharge +)", "west
// positive"): read where it is the one an input's meaning states, a doubt
// naming the input where it is the other.
void read_stated_conventions(ReadingWork& work);
// A word that keeps the defaults but for the inputs named after it ("all
// losses at their defaults except soiling 5 %"): read where each input it
// names has a value.
void read_defaults_except(ReadingWork& work);

}  // namespace qv
