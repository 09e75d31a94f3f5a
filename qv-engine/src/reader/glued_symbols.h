// Symbols typed with their decimal value glued after them ("rho1.225").
#pragma once

#include <set>
#include <string>
#include <vector>

#include "reader/words.h"

namespace qv {

// The tokens with each input's symbol (symbols: the model's input symbols
// in lower case) that has its decimal value glued after it written as the
// symbol and the value.
std::vector<AskToken> symbols_apart_from_decimals(const std::vector<AskToken>& tokens,
                                                  const std::set<std::string>& symbols);

}  // namespace qv
