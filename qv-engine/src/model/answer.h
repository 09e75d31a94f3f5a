// The answer record: what every solved request ends in, its builders for
// each outcome, the request input value read from JSON, and the answer's
// JSON document.
//
// Sections:
//   1. Outcome codes and fixed messages
//   2. The record (Answer) and its entries
//   3. Request inputs from JSON
//   4. Builders
//   5. The answer document
//
// An Answer is a plain value that may be moved to another thread whole. It
// owns its outcome, message, lists and JSON values; the long texts it shows
// (name, equation, phrase, assumptions) it borrows from the model's records,
// which outlive every answer, unless it was given texts of its own
// (own_texts), which its copies share.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/expr.h"  // SymbolValues
#include "base/json.h"
#include "model/pack.h"   // ModelData, ProcedureRecord
#include "model/units.h"  // InputValue

namespace qv {

// ---------------------------------------------------------------------------
// 1. Outcome codes and fixed messages

inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";
// Every outcome code an answer or an ask result can carry, in the order
// above; a reader of outcomes (the window's headings) is checked against it.
inline constexpr std::string_view kOutcomeCodes[] = {kSolved,           kNeedsInput,   kAmbiguous,     kOutOfScope,
                                                     kUnrecognizedFormat, kInvalidInput, kInternalError};

inline constexpr std::string_view kDefectMessage =
    "Internal error: this is a defect in the engine, not a property of your question. Please report it with the "
    "question.";
inline constexpr std::string_view kRefusedResultMessage =
    "I computed a value but it did not pass the checks, so I am not showing it.";

// A computed result is shown only when its check residual is at most this.
inline constexpr double kResidualLimit = 1e-9;

// ---------------------------------------------------------------------------
// 2. The record

// An input read as a quantity, in SI units.
struct SiValue {
  std::string name;
  double value = 0.0;
  friend bool operator==(const SiValue&, const SiValue&) = default;
};

// One output as the procedure returned it, with the SI unit text of its
// declared kind (empty for "number", an unknown kind or an undeclared
// symbol).
struct OutputValue {
  std::string symbol;
  JsonValue value;
  std::string unit;
  friend bool operator==(const OutputValue&, const OutputValue&) = default;
};

// An accepted input as read: a quantity (unit, SI value, empty text) or a
// text input (empty unit, NaN, the text).
struct InputEcho {
  std::string name;
  std::string unit;
  double value = 0.0;
  std::string text;
};

// The phrase and assumptions of an answer that no record of the model holds
// (a relation's answer words its own).
struct AnswerTexts {
  std::string phrase;
  std::vector<std::string> assumptions;
};

// Fields in the order of the record; see answer_to_json for the document.
struct Answer {
  std::optional<double> value;  // only in a SOLVED answer with a finite primary value
  std::string outcome;
  std::string message;  // empty in a SOLVED answer
  std::vector<SiValue> si;
  std::vector<OutputValue> values;
  // Borrowed from the model's records, or from own_texts.
  std::string_view phrase;
  std::span<const std::string> assumptions;
  std::string_view name;
  std::string_view equation;
  std::vector<InputEcho> inputs;  // never written to JSON
  std::optional<std::string> unit;
  std::optional<std::string> solved_for;
  std::optional<std::string> target;
  std::shared_ptr<const AnswerTexts> own_texts;  // null unless given (hold_texts)
};

// Gives the answer texts of its own: phrase and assumptions then show them.
void hold_texts(Answer& answer, AnswerTexts texts);

// Text inputs of one request as (name, text), in the order they were first
// given; views that the answer copies what it keeps of.
using TextInputs = std::span<const std::pair<std::string_view, std::string_view>>;

// ---------------------------------------------------------------------------
// 3. Request inputs from JSON

// A number whose text is a signed 64-bit integer becomes an integer, any
// other number the double nearest to its text (NaN when that is not finite,
// or is zero for a text that is not), a string a text; null, booleans,
// arrays and objects stay JSON.
InputValue input_from_json(const JsonValue& json);
// The number rule of input_from_json for a JSON number's text.
InputValue input_from_number_text(std::string_view text);

// ---------------------------------------------------------------------------
// 4. Builders (none fails)

// An answer with only the outcome and the message set.
Answer make_outcome_answer(std::string_view outcome, std::string message);
// INTERNAL_ERROR with the defect message.
Answer internal_error_answer();
// INVALID_INPUT "<procedure name>: <message>." with the si list and the
// primary symbol as solved_for (no target).
Answer input_error_answer(const ProcedureRecord& procedure, const std::vector<SiValue>& si, std::string_view message);

// The SI unit text of a kind; empty for "number" and for a kind the model
// does not define.
std::string kind_unit(const ModelData& model, std::string_view kind);

// The outputs of a computed result, each given the unit of its first
// declaration (empty for a symbol the procedure does not declare).
std::vector<OutputValue> collect_outputs(std::vector<OutputValue> outputs, const ProcedureRecord& procedure,
                                         const ModelData& model);

// SOLVED when residual <= kResidualLimit, else INTERNAL_ERROR with the
// refused-result message (NaN refuses). Both carry the si list, the inputs
// echo (the si list's quantities, then the text inputs), unit, solved_for,
// target, phrase, name, equation and assumptions; only the accepted one
// carries value and values.
Answer check_and_build_answer(const ProcedureRecord& procedure, std::vector<OutputValue> values, double residual,
                              std::vector<SiValue> si, TextInputs text_inputs, const ModelData& model);

// ---------------------------------------------------------------------------
// 5. The answer document

// One object with the keys "outcome", "message", "value", "unit",
// "solved_for", "si", "values", "target", "phrase", "assumptions", "name",
// "equation" in this order: outcome, message, value (null when absent or
// not finite) and unit (null when absent) always; solved_for and target
// when present; si, values, phrase, assumptions, name and equation only when
// not empty. The inputs echo is never written.
JsonValue answer_to_json(const Answer& answer);
// Its compact text, written straight from the record (the same text as
// json_write of answer_to_json).
std::string answer_text(const Answer& answer);

}  // namespace qv
