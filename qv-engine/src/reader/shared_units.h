// A unit written once after a run of values each named by its own words
// ("DNI 700, GHI 590, DHI 140 W/m^2"), read for the placing; and the words
// of a value's name, which the lists of named values (named_lists.cpp) and
// the run judge names by.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/reading_helpers.h"
#include "reader/reading_work.h"

namespace qv {

// A unit written once after a run of values each named by its own words as
// a value of that unit ("DNI 700, GHI 590, DHI 140 W/m^2") is the unit of
// every bare value of the run, recorded in the work's run_unit for the
// placing; a value named as another input's ("albedo 0.2") ends the run.
// Run by read_named_lists, last.
void read_shared_units(ReadingWork& work);

// A bare value named by the symbol of an input of a kind engineers write in
// one unit ("poa 650", "R 16 X 80"), read in that unit where it is the one
// the input's worked example is written in, the question writes no unit of
// the quantity at another scale (nor, for an impedance, a per-unit mark),
// and the value lies near the worked example of an input of its kind; any
// other bare value is left as it is. Run by read_named_lists, after
// read_shared_units.
void read_form_units(ReadingWork& work);

// The normalised pieces of the words at the positions, in order, the
// pieces of a hyphenated word apart; stop words left out. Assumes every
// position is a token of tokens.
std::vector<std::string> name_pieces(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& positions);
// The words of a value's name, normalised, the pieces of a hyphenated word
// apart: name_pieces as a set.
WordSet name_words(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& name);

}  // namespace qv
