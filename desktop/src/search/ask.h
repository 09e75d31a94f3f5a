// The ask road's reading: a question in words read by the question reader
// into a reading of one capability, or a notice with capabilities to try
// (the ask bar that takes the question is app/ask_bar.cpp, and navigation.h
// opens what was read). No drawing here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json.h"
#include "compute/bridge.h"
#include "reader/words.h"  // kMaxQuestionChars
#include "search/search.h"

namespace desktop {

// The ask bar keeps a little more than a question may hold, so an over-long
// paste is refused by the reader as too long instead of being read cut
// short; a megabyte pasted costs the window nothing after the paste.
inline constexpr std::size_t kAskBarChars = qv::kMaxQuestionChars + 48;

struct ReadInput {
  std::string symbol;
  std::string value;
  std::string unit;
};

struct AskReading {
  SearchHit hit;
  std::vector<ReadInput> inputs;
  std::vector<SearchHit> alternatives;  // at most 6
  std::string outcome;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  // The output the question asks for (the ask result's "target"), when the
  // reader names one; the form road knows no such output.
  std::optional<std::string> asked;
  bool has_answer = false;
  // The answer's leading value as the reader gave it: the asked output in
  // the unit the question asks ("... in kW?" answers 394.081 kW, where the
  // output's own unit is W). None when the answer leads with no number.
  std::optional<ResultRow> answer;
};

struct AskNotice {
  std::string message;
  std::vector<SearchHit> closest;  // at most 6
};

using AskOutcome = std::variant<AskReading, AskNotice>;

// Reads a question; never fails.
AskOutcome ask_question(std::string_view question);

// The reading or notice of an ask result for a trimmed question (the part
// of ask_question after the reader has answered).
AskOutcome outcome_of_ask_result(const qv::JsonValue& result, std::string_view question);

// A question input's text split into the value and unit box texts.
ReadInput split_value_text(std::string symbol, std::string_view text);

// The ask bar's text for `text`: at most a little more than a question may
// hold (the reader refuses what is longer), cut between characters.
std::string ask_bar_text(std::string_view text);

// The question as a notice quotes it: trimmed, and past 200 characters cut
// between characters with an ellipsis.
std::string shown_question(std::string_view ask_text);

// The ask bar's example question: one in running text, as people ask, that
// this model reads as `capability` and answers. It teaches the way of
// asking the reader needs most help with; a form-style question ("Power
// angle: V1 = 100 kV, ...") would teach the one it needs least.
struct AskExample {
  std::string_view question;
  std::string_view capability;
};
inline constexpr AskExample kAskExample = {"What is the synchronous speed of a 4-pole motor at 50 Hz?",
                                           "energy_synchronous_speed"};

// The ask bar's hint: "Ask in words, e.g. " and the example question.
const std::string& ask_placeholder();

}  // namespace desktop
