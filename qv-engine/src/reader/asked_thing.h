// The numbered thing an asked phrase names by what the question said of it
// ("how much real power comes from the 800 kVA transformer?", "what does
// the old unit carry?", "the second transformer's share"), where the
// capability's results are the same quantity of two or more numbered
// things ("real power of transformer 1", "... of transformer 2") and the
// asked words fit them alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reader/reading_work.h"

namespace qv {

// Of the tied outputs (symbols), the one of the numbered thing the question
// clause names by one or more of:
//   - its rating said again with its unit before a noun of the thing ("the
//     800 kVA transformer", "the 630 kVA one"): the thing whose rating the
//     reading placed has that value, the other things' ratings another;
//   - a word of the thing's state before such a noun ("the old unit"): the
//     thing whose rating the question wrote with that word right before it
//     ("the old 400 kVA unit"), no other thing's;
//   - a word of size before such a noun ("the smaller transformer", "the
//     larger one"): the thing of the least or the greatest rating, where
//     the ratings are of one dimension;
//   - an ordinal before such a noun ("the second transformer"): the thing
//     of that number, where the question names no thing by its number out
//     of order.
// Every such naming in the clause must name the same thing, and that thing
// must have one tied output; none otherwise. A restated rating it read is
// taken off the reading's unplaced values and listed as set aside.
std::optional<std::string> output_of_thing_said(ReadingWork& work, const std::vector<std::string>& tied);

// Of a result that holds one value for each of several things ("output
// change of each generator") asked of one of them, the thing named in the
// asked sentence by its rating said again before a noun of the thing ("the
// 750 MW unit") or by an ordinal ("the second generator"): the restated
// rating is set aside and the ordinal read, the whole result answering.
// False where the rating said is no one thing's of the list placed, or the
// ordinal is past its end: the question is not read as asking of one.
bool read_thing_of_listed_result(ReadingWork& work, const std::string& asked);

}  // namespace qv
