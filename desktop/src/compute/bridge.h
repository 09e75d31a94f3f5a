// The compute bridge: the one road from a capability form to the engine and
// back, as JSON texts.
//
// Sections:
//   1. What a computation gives (ComputeResult, ResultRow)
//   2. The road (compute_capability) and its engine side (answer_request)
//   3. The last solved answer of this thread (last_solved)
//   4. Steps, named for their tests
//
// A form becomes a compute request text; the engine's solve driver answers
// it on the calling thread and the answer crosses back as an answer text,
// which the desktop reads leniently into rows to show. Runs on compute
// workers and self-test threads, never on the GUI thread; nothing fails
// towards the caller: every failure ends as an outcome code and a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "data/form.h"
#include "framework/lib.h"
#include "model/answer.h"
#include "model/engine.h"

namespace desktop {

// ---------------------------------------------------------------------------
// 1. What a computation gives

// One named result as the result view shows it.
struct ResultRow {
  std::string symbol;
  std::string meaning;     // from the form or the catalogue; may be empty
  std::string value_text;  // rounded for display
  std::string exact_text;  // every digit, for copying
  std::string unit;        // as shown (display_unit); empty for a pure number
};

// The row of one value: `value` rounded for display and with every digit,
// with the unit display_unit picks for `unit`.
ResultRow result_row(std::string symbol, std::string meaning, const qv::JsonValue& value, std::string_view unit);

struct ComputeResult {
  std::string outcome;  // "INTERNAL_ERROR" when the answer has no text outcome
  std::string message;
  std::vector<ResultRow> rows;  // the next four are empty unless solved
  std::string equation;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0.0;  // the engine's time for the request text
  bool solved = false;      // outcome is exactly "SOLVED"
};

// ---------------------------------------------------------------------------
// 2. The road

// Sends the form to the engine and reads its answer. Returns the result and
// the compute request text, which the figure request reuses unchanged.
// Loads the model on first use (before timing starts); replaces this
// thread's last_solved. Never throws for any form.
std::pair<ComputeResult, std::string> compute_capability(const energy::ModelRecord& model, const CapForm& form);

// The engine side: solves a request text {"key", "inputs", "target"} and
// writes the answer text (the answer document with its number doubles in
// shortest form: one thousand as 1000.0). A text that is not JSON answers
// {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: <fault>"}
// and leaves last_solved alone; any other request replaces it.
std::string answer_request(const qv::NativeModel& model, std::string_view request_text);

// ---------------------------------------------------------------------------
// 3. The last solved answer of this thread

struct LastSolved {
  qv::Answer answer;        // a copy of the answer, whose outcome was SOLVED
  std::string request_key;  // figure_request_text of the request
  std::uint64_t work = 0;   // runtime steps the solve took on this thread
};

// This thread's cell: empty at first, replaced by every request that
// answer_request reads (filled by a solved one, emptied by any other).
const std::optional<LastSolved>& last_solved();

// ---------------------------------------------------------------------------
// 4. Steps

// The request text of a form and the explanation data's "inputs" object:
// fields of the target and fields whose value is only white space are not
// sent; the others send their field_input text. The explanation data gives
// each the unit it was sent with, or, for a plain number, the unit its
// meaning names (display_unit). `refusal` is the refusal of the first field
// that field_input refuses (empty when none is), and then
// compute_capability answers INVALID_INPUT with it without solving.
struct FormRequest {
  std::string text;
  qv::JsonValue explanation_inputs;
  std::string refusal;
};
FormRequest form_request(const CapForm& form);

// The capability key and the target a parsed request names: its "key" when
// that is a text, else the empty text; its "target" when a text, else none.
struct RequestedCapability {
  std::string key;
  std::optional<std::string> target;
};
RequestedCapability requested_capability(const qv::JsonValue& request);

// How an input value text shows in an explanation: a boolean for "true" or
// "false" (any ASCII case) of a boolean field, an integer for signed digits
// (leading zeros dropped, every digit kept), a number for a finite decimal
// text, else the text itself.
qv::JsonValue explanation_value(std::string_view value, std::string_view type);

// Reads an answer text for the form: rows, equation line, assumptions and
// explanation when solved. Rows and the explanation's numbers carry the
// units display_unit picks, each written once. An answer text that is not JSON reads as null
// (INTERNAL_ERROR with an empty message).
ComputeResult read_answer_text(const energy::ModelRecord& model, const CapForm& form, std::string_view answer_text,
                               const qv::JsonValue& explanation_inputs);

}  // namespace desktop
