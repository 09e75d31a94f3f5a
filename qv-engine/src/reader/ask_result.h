// The parts of the ask result document that the question entry (ask.cpp)
// writes as well as the result of one reading (ask_result.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "reader/ask.h"

namespace qv {

// The alternatives as the result lists them: each its capability and name.
JsonValue alternatives_json(const std::vector<Alternative>& alternatives);
// The names of the capabilities as a sentence lists them: "A", "A or B",
// "A, B or C"; a key the model does not hold stands for its name.
std::string names_or(const ModelData& model, const std::vector<std::string>& keys);
// The texts as a list of strings.
JsonValue strings_json(const std::vector<std::string>& texts);
// Turns a reading result into an AMBIGUOUS one between the capabilities
// named (their names, or "A or B").
void make_ambiguous(AskResult& result, std::string_view between);

}  // namespace qv
