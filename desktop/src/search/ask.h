// The ask bar: a question in words read by the question reader into a
// reading of one capability, or a notice with capabilities to try.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "app/state.h"
#include "base/json.h"

namespace desktop {

using AskOutcome = std::variant<AskReading, AskNotice>;

// Reads a question; never fails.
AskOutcome ask_question(std::string_view question);

// The reading or notice of an ask result for a trimmed question (the part
// of ask_question after the reader has answered). `score_ranking` is the
// ranking text used for the reading's score.
AskOutcome outcome_of_ask_result(const qv::JsonValue& result, std::string_view question,
                                 std::string_view score_ranking);

// A question input's text split into the value and unit box texts.
ReadInput split_value_text(std::string symbol, std::string_view text);

// The ask bar's text for `text`: at most a little more than a question may
// hold (the reader refuses what is longer), cut between characters.
std::string ask_bar_text(std::string_view text);

// The question as a notice quotes it: trimmed, and past 200 characters cut
// between characters with an ellipsis.
std::string shown_question(std::string_view ask_text);

// The ask bar's hint: "Ask in words, e.g. " and a worked question of this
// model that it answers.
const std::string& ask_placeholder();

// Reads the App's ask text and keeps what came of it; opens the capability
// of a reading.
void submit_question(App& app);

// The ask box and the Ask button, in the top bar's row.
void ask_box(App& app);

}  // namespace desktop
