// The model data document that the program carries in itself.
#pragma once

#include <string_view>

namespace energy {

// The whole text of the built-in model data document (UTF-8 JSON): the
// quantity kinds, the reader vocabulary, the 79 procedure records and the
// documented questions. The bytes live in the program image for its whole
// life; the view never dangles and is the same on every call. The byte after
// the view's end is a NUL, so the text may also be handed to C interfaces.
std::string_view model_data_text();

}  // namespace energy
