#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "reader/reading_work.h"

namespace qv {

// The opening words of another result's meaning, where the words said name
// that result whole and nothing else ("the slip" beside the rotor current
// frequency, whose symbol holds "slip"), none otherwise.
std::optional<std::string> other_result_named_whole(const ReadingWork& work, std::size_t target,
                                                    const std::vector<std::string>& said);

}  // namespace qv
