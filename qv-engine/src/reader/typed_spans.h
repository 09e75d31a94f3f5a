// Values of a type of their own over a question's tokens: clock times,
// UTC offsets, dates, complex values and values with a direction.
#pragma once

#include "reader/annotation.h"
#include "reader/lexicon.h"

namespace qv {

// Adds the typed spans over the annotation's tokens, each recogniser on the
// tokens no span holds yet, and sorts the spans by their first token.
void read_typed_spans(Annotation& a);

// Whether the value lies within the range of the coordinate a direction row
// of the lexicon numbers ("coordinate": 1 a latitude, within 90 degrees of
// the equator; 2 a longitude, within 180 of Greenwich); false for a row of
// no coordinate.
bool within_coordinate_range(const JsonValue& direction, double value);

// Whether a direction row of the lexicon signs a latitude ("N", "south").
bool names_a_latitude(const JsonValue& direction);

}  // namespace qv
