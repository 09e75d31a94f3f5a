// A value of the asked result's own quantity that the question gives as a
// record or a claim to compare the answer with ("when the meter logged
// 870 kW", "the datasheet claims 0.78"): no input of the capability.
#pragma once

#include <optional>
#include <string>

#include "reader/reading_work.h"
#include "reader/reasons.h"

namespace qv {

// Takes off the reading's unplaced values, and lists as set aside, each
// value left over that
//   - is of the dimension of the asked result (target), or a plain number
//     where the result is one,
//   - follows, in its own sentence and past at most a few stop words, a
//     word of the lexicon's roles "result_record" ("logged") or
//     "result_claim" ("claims", "compare with"),
//   - has no word right before that record word, or right after it, that
//     names an input ("the ambient sensor logged 41 °C"),
// where every input of its kind already has a value: a value an input
// could take is never set aside, and stays unplaced.
void set_aside_records_of_result(ReadingWork& work, const std::string& target);

// A doubt where a value placed on an input follows a claim word so
// ("result_claim") and is of the asked result's kind, and no word of the
// claim names that input ("the vendor claims 160 kW" taken for a rating):
// it may be the result's own, said to compare; none otherwise. A record
// word so ("result_record") doubts the value only where the input is a
// rating (a meaning word of the lexicon's "rating_input" row): what a meter
// logged is what the thing did, never what it is rated for ("the meter
// logged 160 kW" taken for the DC rating); an instrument's record is
// another input's value too ("the lidar logged 5.1 m/s at 40 m").
std::optional<Doubt> record_placed_on_input(const ReadingWork& work, const std::string& target);

}  // namespace qv
