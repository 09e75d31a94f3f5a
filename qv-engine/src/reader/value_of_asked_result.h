#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/asked_phrase.h"
#include "reader/reading_steps.h"
#include "reader/words_around_values.h"

namespace qv {

// Whether the name before a value placed on `input` is just the name of the
// result the question asks for (target), of the value's dimension, and the
// input is told apart from that result by words the name leaves out ("cell
// temperature 47 °C" beside the nominal operating cell temperature, of a
// capability that computes the cell temperature): the value is that
// result's, not the input's.
bool value_names_asked_result(const ReadingWork& work, const std::vector<BoundWord>& before, std::size_t first,
                              std::size_t input, const NounPhrase& asked, const std::string& target);

}  // namespace qv
