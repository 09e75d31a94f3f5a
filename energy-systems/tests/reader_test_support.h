// What the question reader's tests on the built-in model share: a question
// asked of the model, a member of its ask result as text, and a number of
// an answer's outputs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "framework/lib.h"
#include "reader/ask.h"

namespace energy::testing {

inline qv::AskResult ask(std::string_view question) { return qv::answer_question(energy::native_model(), question); }

// A string member of a result, or "" when it is absent or no string.
inline std::string text_of(const qv::JsonValue& r, std::string_view member) {
  const qv::JsonValue* v = r.find(member);
  return v && v->is_string() ? v->text() : "";
}

// The value of one output in an answer object's "values", when it is a number.
inline std::optional<double> output_value(const qv::JsonValue& answer, std::string_view symbol) {
  const qv::JsonValue* values = answer.find("values");
  if (!values || !values->is_array()) return std::nullopt;
  for (const qv::JsonValue& entry : values->items())
    if (entry.items().size() == 3 && entry.items()[0].is_string() && entry.items()[0].text() == symbol)
      return entry.items()[1].as_f64();
  return std::nullopt;
}

// The JSON text of one input of an ask result's reading ("\"0 m/s\"", "0.0"),
// or "" when the reading holds no such input.
inline std::string input_text(const qv::JsonValue& r, std::string_view symbol) {
  const qv::JsonValue* inputs = r.find("inputs");
  const qv::JsonValue* v = inputs ? inputs->find(symbol) : nullptr;
  return v ? qv::json_write(*v) : "";
}

// A list member of the ask result ("set_aside", "unplaced", "assumed"),
// joined by " | ".
inline std::string listed(const qv::JsonValue& r, std::string_view member) {
  std::string out;
  if (const qv::JsonValue* v = r.find(member))
    for (const qv::JsonValue& item : v->items()) out += (out.empty() ? "" : " | ") + item.text();
  return out;
}

// A table row's check of a question that must be answered with one asked
// output: SOLVED with that target, or, for an empty target, anything but
// SOLVED.
inline void expect_target_or_refused(const qv::JsonValue& r, std::string_view target, std::string_view name) {
  if (!target.empty()) {
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), target) << name;
  } else {
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << name << ": " << text_of(r, "target");
  }
}

// A table row of a value read as written: the question, and the ask
// result's input of that symbol as JSON ("\"400 V\"", "-45").
struct InputCase {
  const char* name;
  std::string question;
  const char* input;
  const char* value;
};

inline void expect_input(const InputCase& c) {
  const qv::AskResult r = ask(c.question);
  EXPECT_EQ(input_text(r, c.input), c.value) << c.name << ": " << c.question << "\n" << text_of(r, "message");
}

// The same, of a question that must also be answered.
inline void expect_solved_with_input(const InputCase& c) {
  const qv::AskResult r = ask(c.question);
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
  EXPECT_EQ(input_text(r, c.input), c.value) << c.name << ": " << c.question << "\n" << text_of(r, "message");
}

// A table row's check of a question that must be refused, with a message
// that says `says` ("" for any refusal).
inline void expect_refused_saying(std::string_view question, std::string_view says, std::string_view name) {
  const qv::AskResult r = ask(question);
  EXPECT_NE(text_of(r, "outcome"), "SOLVED") << name << ": " << question;
  EXPECT_NE(text_of(r, "message").find(says), std::string::npos) << name << ": " << question << "\n"
                                                                 << text_of(r, "message");
}

// A table row of a question read for the result `target`, or refused where
// `target` is "".
struct TargetCase {
  const char* name;
  std::string question;
  const char* target;
};

// A table row of a question that must be refused, with a message that says
// `says` ("" for any refusal).
struct RefusedCase {
  const char* name;
  std::string question;
  const char* says;
};

inline void expect_refused(const RefusedCase& c) { expect_refused_saying(c.question, c.says, c.name); }

// a and b within a relative 1e-9.
inline bool close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace energy::testing
