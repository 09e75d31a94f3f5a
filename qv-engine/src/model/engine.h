// The solve driver: one compute request against the loaded model, always
// ending in an Answer.
//
// Sections:
//   1. The native hook and the model it belongs to
//   2. Solving
//   3. Compute requests as JSON
//
// A request is one synchronous call on the caller's thread; the model is
// read without locks and nothing survives the call. Failures of every kind
// (unknown keys, bad inputs, missing inputs, failed conditions, refused
// results, a programming fault inside a procedure) come back as an answer
// with an outcome code and a message, never as an exception.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/answer.h"
#include "model/coerce.h"
#include "base/json.h"
#include "model/pack.h"
#include "model/units.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The native hook

// The procedure ran: its outputs (symbol and value) in the order it
// returned them, and the residual of its second run (0 for a reproducible
// result). The hook leaves each output's unit empty; the solve driver fills
// it in place, so the outputs become the answer's values without a copy.
struct NativeComputed {
  std::vector<OutputValue> outputs;
  double residual = 0.0;
};
// The procedure rejected its inputs; the message is its own, unchanged.
struct NativeInvalid {
  std::string message;
};
// The hook does not answer (an unknown key, a missing input, a failure that
// is no user error).
struct NativeDeclined {};

using NativeResult = std::variant<NativeDeclined, NativeInvalid, NativeComputed>;

// Supplied by the model layer: runs the procedure of key on the coerced
// inputs (read only) and writes exactly one alternative into result.
using NativeHook = void (*)(NativeResult& result, std::string_view key, const CoercedInputs& inputs);

// The loaded model data and the hook that computes its native procedures;
// without a hook every native procedure answers INTERNAL_ERROR.
struct NativeModel {
  ModelData data;
  NativeHook hook = nullptr;
};

// ---------------------------------------------------------------------------
// 2. Solving

// The request's inputs in the order given; a name may repeat (the later
// value wins, the first position is kept, and the earlier value is never
// read: see effective_input_positions).
using RequestInputs = std::vector<std::pair<std::string, InputValue>>;

// An independent copy of request inputs in the same order: every name and
// value copied, so changing the copy leaves the given list untouched (the
// question reader keeps a documented question's values this way, and the
// figures try variants of the user's inputs on copies).
inline RequestInputs clone_input_list(const RequestInputs& inputs) { return inputs; }

// Evaluates the capability key with the inputs. The target is read only by
// relation models; on the procedure path the answer's target is the
// primary output. Never throws for any input.
Answer solve(const NativeModel& model, std::string_view key, const RequestInputs& inputs,
             const std::optional<std::string>& target);

// A plain number given for an input of kind "number" (or of a kind the
// model does not define): a float as is, an integer converted, JSON true and
// false as 1 and 0, a text with all white space removed as a decimal number
// or a quotient "a/b" of two; none for everything else.
std::optional<double> read_plain_number(const InputValue& input);

// ---------------------------------------------------------------------------
// 3. Compute requests as JSON (request.cpp)

// The inputs of a parsed request: an object's members in order; an array of
// [name, value] pairs (a pair without a text name gets the empty name, one
// without a value null); nothing for any other "inputs".
RequestInputs request_inputs(const JsonValue& request);

// A compute request {"key": ..., "inputs": ..., "target": ...} as read: a
// repeated member counts once, with its last value; a key that is no text
// is the empty key, a target that is no text is none; the inputs as
// request_inputs reads them.
struct ComputeRequest {
  std::string key;
  RequestInputs inputs;
  std::optional<std::string> target;
};

// The request of a parsed document.
ComputeRequest compute_request(const JsonValue& request);
// The same request read straight from its text, without building the
// document (a nested input value becomes a JSON value of its own); the JSON
// reader's error when the text is no JSON document.
Result<ComputeRequest, JsonParseError> read_compute_request(std::string_view text);

// The largest request text that is read. A desktop form never produces
// more; a longer text is refused before it is parsed, so no request can
// make the reader build a document larger than memory.
inline constexpr std::size_t kMaxRequestBytes = std::size_t{1} << 20;

// Reads the request text and solves it. A text longer than kMaxRequestBytes
// answers UNRECOGNIZED_FORMAT "the request is longer than 1048576 bytes"; a
// text that is not JSON answers UNRECOGNIZED_FORMAT with "not a JSON
// request: " and the reader's error.
Answer solve_request_text(const NativeModel& model, std::string_view request_text);

}  // namespace qv
