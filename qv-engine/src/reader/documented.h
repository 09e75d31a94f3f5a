// Documented questions: the model data's example questions ("forms") made
// ready for matching, and the matching of a user's question against one.
//
// Sections:
//   1. Records
//   2. Building and matching
//
// A question with the same words as a documented question, only its stated
// values changed, is answered straight from the documented question. While
// a form is indexed its checks (the same question with one value changed)
// confirm which word carries which input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "model/engine.h"  // RequestInputs
#include "model/pack.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Records

// How the value of an input is read from the word that carries it.
enum class SlotKind : std::uint8_t {
  Plain,        // the word's number (an Int when the documented number is whole)
  Percent,      // the word's number divided by 100; a "%" follows it
  NumberText,   // the text "<number> <unit text>", the number negated when asked
  Converted,    // the number converted to SI through the unit text
  ListElement,  // element `element` of the word's list of numbers
  WholeList,    // the word's whole list, as a JSON array
  ListText,     // the list's text without its brackets (wrapped again when bracketed)
  NumberSpan,   // the documented text with the numbers of a run of words put in
  ClockTime,    // a clock time h:mm over three words, in decimal hours
};

struct SlotReading {
  SlotKind kind = SlotKind::Plain;
  bool whole = false;       // Plain, ListElement: read as an integer
  std::string unit_text;    // NumberText, Converted
  bool negated = false;     // NumberText
  std::size_t element = 0;  // ListElement
  bool bracketed = false;   // ListText
  // NumberSpan: the documented text around its numbers (one piece more
  // than numbers), what separates the numbers in the question's words and
  // in the documented text (one more than numbers; see number_run_of).
  std::vector<std::string> pieces;
  std::vector<std::string> separators;
  std::vector<std::string> text_separators;
};

// One input of a documented question: read from the `span` words from
// `word` on (one but for a value written over several words), or, without
// a word, always the fixed value.
struct FormSlot {
  std::string symbol;
  std::optional<std::size_t> word;
  SlotReading reading;
  JsonValue fixed;
  std::size_t span = 1;
};

struct DocumentedQuestion {
  std::vector<AskToken> words;             // the tokens of the question proper
  std::vector<std::uint8_t> unit_marks;    // 1 for a word of the unit after a value
  std::string outcome;                     // as documented ("SOLVED", "NEEDS_INPUT", ...)
  std::string key;                         // empty unless the outcome is SOLVED
  std::vector<FormSlot> slots;             // one per documented input, in form order
  std::optional<std::string> target;
};

// ---------------------------------------------------------------------------
// 2. Building and matching

// Most checks of one form that are examined while indexing.
inline constexpr std::size_t kMaxFormChecks = 32;

// The documented question of one form of the model; none for a form without
// a question text, a SOLVED form without key or inputs, or a SOLVED form of
// a procedure with an input that neither a confirmed word nor an "si" value
// supplies.
std::optional<DocumentedQuestion> build_documented_question(const JsonValue& form, const ModelData& model);

// The values a question (its tokens within the span of trim_question) gives
// for the slots of the documented question, in slot order; none when the
// words differ or a value does not read.
std::optional<RequestInputs> match_documented_question(const DocumentedQuestion& question,
                                                       const std::vector<AskToken>& tokens);

// A Word token that is no stop word and is short (under three characters) or
// has a capital after its first character ("D", "V_ab", "pH"): its case
// counts when questions are compared.
bool is_significant_word(const AskToken& token);

}  // namespace qv
