// One scored assignment of a question's stated values to a capability's
// inputs, and the decision on it.
//
// The readers fill a feature table, one entry per (stated value, input):
// whether the value may go there at all (its unit, its named quantity, its
// thing and its qualifiers agree with the input), how well its words name
// the input, whether the phrase after it closes the input's meaning, and
// whether its unit alone could place it. Each entry scores by the weights
// at the top of assignment.cpp; the assignment that scores most over all
// values at once is the reading's, and the decision keeps only the pairs
// that no other assignment comes close to: for each pair, the best
// assignment without it must score less than the best one by the margin,
// counted over the values the two place differently. A value left out so
// is counted unread, and the reading asks for the input.
//
// Sections:
//   1. The feature table
//   2. The best assignment and the decision
//
// All functions are pure and never fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// 1. The feature table

struct PlacementFeatures {
  bool fits = false;            // unit, named quantity, thing and qualifiers agree with the input
  float words = 0.0f;           // context_score of the value's words against the input's words, without
                                // the words of every input it fits, which tell none apart
  bool outnamed = false;        // its words name another input it fits more fully (say less of this one)
  bool closing_phrase = false;  // the words after it end this input's meaning, word for word, and no other's
  bool symbol_named = false;    // the word right before it is the input's symbol, written as no word is ("IL_ref 8.5 A")
  bool unit_alone = false;      // it has a unit of a dimension that fits the input
  bool shared_words = false;    // it has words of the input that every input it fits has (not in `words`)
  bool bare_value = false;      // a pure number that may be the one bare value ("x", described as "value")
  bool result_place = false;    // it says where the asked result is ("wind speed at 80 m"), and an output's
                                // meaning puts its result at this input ("wind speed at h2")
  bool measurement_place = false;  // it is where another stated value was measured ("5 m/s at 10 m"), and the
                                   // input is a measurement's place ("measurement height")
  bool lead_word = false;       // the word that leads to it names a word of the input's meaning: an end of a
                                // range ("from 30 bar to 700 bar": "initial pressure"), "facing 190°" (azimuth)
};

// One row per stated value, one column per input, every row of one length.
using FeatureTable = std::vector<std::vector<PlacementFeatures>>;

// The score of one entry by the weights: 0 where the value may not go.
float placement_score(const PlacementFeatures& f);

// ---------------------------------------------------------------------------
// 2. The best assignment and the decision

// For each row, the column of the assignment whose scores add up most
// (rows and columns one to one; entries at or below 0 never pair), or none.
// Of several best assignments, the one the algorithm meets first.
std::vector<std::optional<std::size_t>> best_assignment(const std::vector<std::vector<float>>& scores);

struct AssignmentDecision {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column), ascending rows
  std::vector<std::size_t> free_rows;                       // ascending, contested rows included
  std::vector<std::size_t> free_columns;                    // ascending
  std::vector<std::size_t> contested_rows;  // placed by the best assignment, but not by the margin
};

// The pairs of the best assignment of the scores that hold by the margin:
// the pair (r, c) is kept when the best assignment without it scores, over
// the rows the two place differently, at most 1/margin of what the best one
// scores over them.
AssignmentDecision decide_assignment(const std::vector<std::vector<float>>& scores, float margin);

// The same over a feature table, with the scores and the margin of the weights.
AssignmentDecision decide_assignment(const FeatureTable& table);

// A value said of two things at once ("two 220 kV buses") goes to two
// inputs of one kind (kinds[c] names column c's). Paired already, it also
// takes the free column of its pair's kind it scores on most, by the
// margin over the next; left free, it takes the two columns of one kind it
// scores on most, within the margin of each other and by the margin over
// the third. A column another free row scores on is not taken. Whether the
// row was paired anew; the decision's lists stay ascending.
bool pair_with_two(const FeatureTable& table, const std::vector<std::string>& kinds, std::size_t row,
                   AssignmentDecision& decision);

// A contest between two writings of one value ("their 33 kV feeder ... with
// 33 kV at the receiving end"): a contested row whose best column the best
// assignment without it gives to a row left free, and that alone, where the
// two rows say the same value (same_value[r] == same_value[k], none for a
// value that repeats none), whichever takes the column puts the same value
// there. Of the two, a row that restates (restates[r]: a rating of the
// thing, "their 33 kV feeder") gives the column to one that does not; the
// other stays free, for the rules after the decision to set aside as a
// restatement or leave unread. Whether any row was paired anew; the
// decision's lists stay ascending.
bool pair_equal_rivals(const FeatureTable& table, const std::vector<std::optional<std::size_t>>& same_value,
                       const std::vector<bool>& restates, AssignmentDecision& decision);

}  // namespace qv
