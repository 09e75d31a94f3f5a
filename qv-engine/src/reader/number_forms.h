// Numbers written in other forms, rebuilt before anything is placed.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "reader/annotation.h"
#include "reader/words.h"

namespace qv {

// Appends to out the question's tokens with each number written in another
// form rebuilt as one number token, and the spans of those numbers and of
// the values the reader cannot read (see annotate in recognisers.h);
// out.span_of is sized to the tokens. Returns whether a lone "C" was read
// as degrees Celsius. lower_symbols are the model's input symbols in lower
// case; units_after[i] is read_unit_after(tokens, i) for every token.
bool read_number_forms(const std::vector<AskToken>& tokens, bool c_is_celsius, const std::set<std::string>& lower_symbols,
                       const std::vector<std::optional<UnitRun>>& units_after, Annotation& out);

}  // namespace qv
