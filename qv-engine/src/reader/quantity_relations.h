// One quantity is never placed on another of its kind: a radius on a
// diameter, pole pairs on poles, a phase voltage on a line-to-line one, a
// per-phase power on a three-phase one, a cell's value on a stack's. Where
// the two are related exactly and by the standard (d = 2 r, poles = 2 pole
// pairs, V_line = √3 V_phase in a balanced star, I_line = √3 I_phase in a
// balanced delta, P = 3 P_phase, the sun's zenith angle = 90° less its
// elevation) the value is converted and the reading says so; otherwise the
// value goes to no such input.
//
// Sections:
//   1. What a value is said to be
//   2. The relation to an input
//
// All functions are pure and never fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/reading_helpers.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. What a value is said to be

// The normalised words of the value's own name, before it ("phase voltage
// of 230 V") and after its unit ("40 m radius", "3 pole pairs", "100 kW per
// phase"), with the pieces of hyphenated words ("line-to-neutral"). "phase"
// counts only as a word of its own, not after a count ("3 phase 400 V", and
// "three-phase" gives no "phase"); "per phase" and "per-phase" give "phase";
// "above the horizon" after an angle gives "elevation", "from the vertical"
// gives "zenith".
std::vector<std::string> said_words(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent);

// The phrase after the value at `position` that names it as an angle of the
// sun ("above the horizon", "from the vertical"): its tokens [first, end)
// and the word it says ("elevation", "zenith"); end 0 where none follows.
struct AnglePhraseSaid {
  std::size_t first = 0, end = 0;
  std::string says;
};
AnglePhraseSaid angle_phrase_after(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent);

// The positions of the tokens said_words reads.
std::vector<std::size_t> said_positions(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent);
// The same, with name the words that name the value before it
// (name_before of position), found already.
std::vector<std::size_t> said_positions(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent,
                                        std::vector<std::size_t> name);

// How the question says the three phases are connected (Connection,
// annotation.h).
Connection stated_connection(const std::vector<AskToken>& tokens);

// ---------------------------------------------------------------------------
// 2. The relation to an input

struct QuantityRelation {
  bool related = false;           // the value is said to be another quantity than the input
  std::optional<double> factor;   // the input's value is the said one times this; none: not placed
  std::string said;               // what it is said to be ("radius", "pole pairs", "phase value")
  double offset = 0.0;            // added after the factor, in the input's unit (an elevation's zenith: 90 - e)
};

// The relation of a value said to be `said` to an input (its declaration,
// the words of its meaning without remarks, all its words, the noun it
// counts), given the connection the question states.
QuantityRelation quantity_relation(const std::vector<std::string>& said, const InputDecl& input,
                                   const WordSet& main_words, const WordSet& words, std::string_view counted,
                                   Connection connection);
// Whether the words said of a value hold one that some relation needs: a
// value that says none is related to no input (quantity_relation gives it
// none), whatever the input.
bool says_relation_word(const std::vector<std::string>& said);

// Whether an input is one of the two angles of the sun that make a right
// angle (its zenith angle and its elevation) and none of a value's words
// names either: "the sun at 35°", "a sun angle of 35°", "the sun 35° up in
// the sky" may be either angle, and the one is the right angle less the other.
bool sun_angle_unnamed(const WordSet& main_words, const std::vector<std::string>& words);
// Whether an input is one of those two angles of the sun (the first half of
// sun_angle_unnamed, which is false for any other input whatever the words).
bool is_sun_angle(const WordSet& main_words);

}  // namespace qv
