// Number texts: the spellings that float() and int() accept, and the exact
// rational of a double's shortest decimal text.
//
// The model engine reads numbers given as text through the same routines, so
// a request and a procedure accept exactly the same spellings.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

#include "runtime/py.h"

namespace qv {

// Whether text equals lower_word with its ASCII letters in any case
// (lower_word is written in lower case).
bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower_word);

// Whether text is an unsigned decimal: digits with an optional point (at
// least one digit in all: "5." and ".5" pass), then optionally e or E, an
// optional sign and at least one digit. No sign in front, no white space,
// no underscores.
bool is_decimal_text(std::string_view text);

// Reads a decimal float the way float() of a str does: surrounding white
// space, one sign, "inf"/"infinity"/"nan" in any ASCII case, underscores
// only between digits, then a correctly rounded decimal. A magnitude beyond
// the double range reads as an infinity, one below it as zero. nullopt for a
// refused text (the caller words the error).
std::optional<double> parse_float_text(std::string_view text);

// The integer that a base-10 integer text denotes (int() of a str). x must
// be a str value; its repr is quoted in the messages:
//   Value "invalid literal for int() with base 10: <repr>" for a text outside
//   the grammar, Value "Exceeds the limit (4300 digits) ..." for more than
//   kMaxIntTextDigits digits (py_text.h).
PyResult int_from_text(const PyValue& x);

// The exact rational of d's shortest round-trip decimal text, so that 0.1
// gives 1/10 rather than the binary value it holds. nullopt for an infinity
// or NaN.
std::optional<mpq_class> fraction_from_literal(double d);

}  // namespace qv
