// Annotating a question once, before any capability is read: everything the
// readings of its candidates find in it alike (annotation.h).
#pragma once

#include <vector>

#include "reader/annotation.h"
#include "reader/words.h"

namespace qv {

// The annotation of the question's tokens, read both ways where a lone "C"
// after a number may be degrees Celsius. Never fails.
QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens);

}  // namespace qv
