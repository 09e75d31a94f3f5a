// Figures of texts of letters: which text inputs are words or phrases, the
// answer over growing prefixes of one such input (or the grid over the
// prefixes of two), and how far each letter moved along the alphabet when
// the answer turns a text into another letter by letter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"

namespace qv::figures {

// A user's text input that is a word or a phrase.
struct LetterTextInput {
  std::string name;
  std::string text;  // as displayed: not trimmed, case kept
};

// The first `limit` text inputs, in request order, of 3 to 400 characters
// that are all letters (ASCII, or alphabetic from U+00AA up) or blanks.
std::vector<LetterTextInput> letter_text_inputs(const FigureContext& context, std::size_t limit);

// The first series over growing prefixes of one letter text input, or over
// the grid of prefixes of the first two; none when no input qualifies, the
// allowance is too small or too few prefixes give different values.
std::optional<FigureBody> prefix_figure(FigureSampler& sampler, const FigureContext& context);

// One bar per letter of the first text input with 2..400 letters paired
// with a string output of as many letters: how far each moved (0 to 25);
// at most 40 bars. None without such a pair.
std::optional<FigureBody> letter_shift_figure(const FigureContext& context);

}  // namespace qv::figures
