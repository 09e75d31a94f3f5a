// Values of a type of their own over a question's tokens: clock times,
// UTC offsets, dates, complex values and values with a direction.
#pragma once

#include "reader/annotation.h"

namespace qv {

// Adds the typed spans over the annotation's tokens, each recogniser on the
// tokens no span holds yet, and sorts the spans by their first token.
void read_typed_spans(Annotation& a);

}  // namespace qv
