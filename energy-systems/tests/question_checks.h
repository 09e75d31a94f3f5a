// What the fuzz drivers of the question reader check of every ask result,
// whatever the question: a documented outcome with a message, never the
// defect answer, a document that reads back, and a SOLVED result that holds
// a solved answer with a finite value. The drivers add their own oracle of
// the answer on top (test_fuzz_questions.cpp: every number read is stated;
// test_fuzz_hostile.cpp: the known right answer or a refusal).
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "base/json.h"
#include "model/answer.h"
#include "reader/ask.h"

namespace energy::testing {

// The longest message an ask result may carry: one or two sentences, never a
// dump of the question.
inline constexpr std::size_t kMaxAskMessageBytes = 2000;

// What is wrong with an ask result as a document; empty when nothing is.
inline std::string document_fault(const qv::AskResult& r) {
  static const std::set<std::string_view> outcomes{qv::kSolved,     qv::kNeedsInput,   qv::kAmbiguous,
                                                   qv::kOutOfScope, qv::kInvalidInput, qv::kInternalError,
                                                   qv::kUnrecognizedFormat};
  const std::string outcome = qv::json_string_field(r, "outcome");
  const std::string message = qv::json_string_field(r, "message");
  if (!outcomes.contains(outcome)) return "unknown outcome '" + outcome + "'";
  if (message.empty()) return outcome + " without a message";
  if (message == qv::kDefectMessage) return "answered as a defect of the engine";
  if (message.size() > kMaxAskMessageBytes) return "a message of " + std::to_string(message.size()) + " bytes";
  const std::string document = qv::json_write(r);
  if (!qv::json_parse(document).ok()) return "the ask result does not read back: " + document.substr(0, 300);
  if (outcome == qv::kSolved) {
    const qv::JsonValue* answer = r.find("answer");
    const qv::JsonValue* value = answer ? answer->find("value") : nullptr;
    if (!answer || qv::json_string_field(*answer, "outcome") != qv::kSolved) return "SOLVED without a solved answer";
    if (value && value->is_number() && !std::isfinite(value->as_f64().value_or(0.0)))
      return "SOLVED with a value that is not finite";
  }
  return "";
}

}  // namespace energy::testing
