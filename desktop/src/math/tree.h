// Math trees: the typesetting form of the catalogue's equations and
// conditions, and the checks every tree passes before it is typeset.
//
// A tree is a JSON value. A node is an array whose first element is a text,
// the tag; the elements after it are the node's arguments:
//   "g" [nodes]                 group, side by side with operator spacing
//   "i" "k" "n" "o" "p" "r" "t" text: identifier (italic), bold symbol,
//                               number, operator, punctuation, upright text,
//                               prose
//   "s" em                      horizontal space of em times the size
//   "f" num den [bar]           fraction; a bar argument of integer 0 hides the bar
//   "^" base sup, "_" base sub, "^_" base sub sup   scripts
//   "d" open close inner        delimiters that grow with the inner node
//   "L" op lower|null upper|null   big operator with limits
//   "q" radicand [index]        root
//   "a" accent base             accent: hat, bar, vec, dot, ddot, ring, else tilde
//   "m" rows open close [align] matrix: rows of cell nodes; align c, l or rl
#pragma once

#include <string>

#include "base/json.h"
#include "base/result.h"
#include "math/layout.h"

namespace desktop::math {

// Checks the shape of a tree, depth first, arguments left to right; the
// first fault found is the result:
//   "not a node: <compact JSON>"          a value that is no array with a text tag
//   "unknown node <tag> with <n> arguments"   an unknown tag or a wrong count
//   "<tag>: text"                         a required text missing or not a text
//   "s: em"                               a space without a finite number
//   "g: row", "m: rows", "m: row"         a group or matrix without its arrays
// Arguments beyond those a tag uses are not looked at. Pure: allocates only
// the message.
qv::StatusOf<std::string> validate_math_node(const qv::JsonValue& node);

// The size of a laid-out tree in points.
struct MathExtent {
  float width = 0;
  float height = 0;
  float depth = 0;
};

// Validates the tree and lays it out at `size` (also its root size) in
// display style; succeeds when width, height and depth are finite and the
// width is positive, else fails with "empty or not finite: W x H+D" (each
// the shortest text of the single-precision value: "0", "-5.25", "NaN",
// "inf"). A validation fault is returned unchanged.
qv::Result<MathExtent, std::string> check_math_typesets(const TextMeasurer& fonts, const qv::JsonValue& node,
                                                        float size);

}  // namespace desktop::math
