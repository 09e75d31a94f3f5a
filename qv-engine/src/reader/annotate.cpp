// Annotating a question once (annotate.h).
#include "reader/annotate.h"

#include <utility>

#include "reader/recognisers.h"

namespace qv {

QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens) {
  QuestionAnnotation out;
  bool read_celsius = false;
  Annotation celsius = annotate(tokens, true, &read_celsius);
  if (!read_celsius) {
    out.as_written = std::move(celsius);  // no "C" to read otherwise
    return out;
  }
  out.as_written = annotate(tokens, false);
  out.c_as_celsius = std::move(celsius);
  return out;
}

}  // namespace qv
