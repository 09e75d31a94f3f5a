// Input coercion: a request input whose declared type is not a plain number
// becomes the typed CoercedValue that the native procedures receive.
//
// Sections:
//   1. Results and the input map
//   2. Coercion by declared type
//   3. Displays used in messages
//   4. The answer for an unreadable quantity
//
// Every message begins with the input's symbol and has no final full stop;
// the solve driver closes the sentence. Values inside messages are shown in
// the runtime's repr style ('abc', None, True, [1, 2.5]).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/small_vector.h"
#include "model/answer.h"
#include "model/coerced.h"
#include "model/pack.h"   // InputDecl
#include "model/units.h"  // InputValue, QuantityKind
#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Results and the input map

// The coerced inputs of one request, by symbol: each symbol at most once,
// in the order it was first stored. A request names a handful of inputs, so
// they live inside the value (no allocation up to kInlineInputs) and are
// found by comparing symbols, which is cheaper than hashing them. The
// symbols are borrowed: the solve driver stores the procedure's own
// declaration symbols, which live as long as the model.
class CoercedInputs {
 public:
  using Entry = std::pair<std::string_view, CoercedValue>;
  using const_iterator = const Entry*;
  // More inputs than any procedure of a model declares in practice; past
  // it the entries move to the heap.
  static constexpr std::size_t kInlineInputs = 12;

  CoercedInputs() = default;
  // Entries in order; a repeated symbol keeps its first place and takes the
  // later value.
  CoercedInputs(std::initializer_list<Entry> entries);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // The entry of symbol, or end().
  const_iterator find(std::string_view symbol) const;
  // The same, looking at the entry at place first: a caller that walks the
  // symbols in the order they were given finds each there. A symbol is held
  // once, so the entry is the same.
  const_iterator find_from(std::string_view symbol, std::size_t place) const;
  bool contains(std::string_view symbol) const { return find(symbol) != end(); }
  // The value of symbol; std::out_of_range when there is none.
  const CoercedValue& at(std::string_view symbol) const;
  // Stores value under symbol (which must outlive this map); returns the
  // value stored there before, if any.
  std::optional<CoercedValue> insert_or_assign(std::string_view symbol, CoercedValue value);
  // Stores value under a symbol the map does not hold yet (which must
  // outlive the map), without looking for it first.
  void append_new(std::string_view symbol, CoercedValue&& value) { entries_.emplace_back(symbol, std::move(value)); }

  friend bool operator==(const CoercedInputs&, const CoercedInputs&) = default;

 private:
  SmallVector<Entry, kInlineInputs> entries_;
};

// A coercion failure: a message for the user, or none when the caller words
// it ("<symbol>: expected a <type>, got <value>.").
struct CoerceFailure {
  std::optional<std::string> message;
};

// A coerced value, or the failure; message() is the failure's message.
using CoerceResult = Result<CoercedValue, CoerceFailure>;

// Where to read a request's inputs, given as (name, value) pairs in request
// order: one position per distinct name, in the order of each name's first
// appearance, each the position of that name's last value. A repeated name
// thus keeps its first place and takes its last value (as a Python dict
// built from the pairs does); a value it overrides is never read.
// A request of up to kPairwiseInputs inputs is placed without an allocation.
inline constexpr std::size_t kPairwiseInputs = 16;
SmallVector<std::size_t, kPairwiseInputs> effective_input_positions(
    const std::vector<std::pair<std::string, InputValue>>& inputs);

// Stores value under symbol (which must outlive the map); returns the value
// stored there before, if any.
std::optional<CoercedValue> insert_coerced(CoercedInputs& inputs, std::string_view symbol, CoercedValue value);

// ---------------------------------------------------------------------------
// 2. Coercion by declared type

// Coerces a request input by decl.type: "text", "integer", "boolean",
// "choice", "vector", "matrix" or "edges" (compared exactly). Any other type
// fails with "<symbol>: unknown input type '<type>'". Reads its arguments
// only; the first failure ends the coercion.
CoerceResult coerce_input(const InputDecl& decl, const InputValue& input);

// One list element or edge weight to a finite double, or the message
// ("<symbol>: 'x' is not a number", "... is not a finite number",
// "... expected a number, got True").
TextResult<double> read_number_cell(const InputValue& input, std::string_view symbol);

// ---------------------------------------------------------------------------
// 3. Displays

// Text quoted, integer in decimal, float as its repr, JSON by
// display_json_value; shortened as echoed_text does.
std::string display_input_value(const InputValue& input);
// A JSON value in repr style: None, True, False, integers in decimal, other
// numbers as the repr of their nearest double (nan when unreadable or not
// finite), strings quoted, [a, b], {'k': v}.
std::string display_json_value(const JsonValue& json);
// At most kMaxEchoedChars characters of a user's text for a message: the
// text itself when short enough, else its first characters and "...". No
// message repeats more of what the user typed, however long it was.
inline constexpr std::size_t kMaxEchoedChars = 40;
std::string echoed_text(std::string_view text);
// display_input_value, but a text as itself, unquoted.
std::string cell_text(const InputValue& input);
// "[" + the items' displays joined by ", " + "]", shortened as echoed_text
// does.
std::string display_cell_list(const std::vector<InputValue>& items);

// ---------------------------------------------------------------------------
// 4. The answer for an unreadable quantity

// INVALID_INPUT "cannot read <name>=<value>: give a number and a unit of
// <kind name with spaces> (e.g. '3 <SI unit>')."
Answer unit_read_error_answer(const InputValue& input, const QuantityKind& kind, std::string_view name);

// The runtime value of a coerced input: Float -> float, Int -> int,
// Text -> str, Bool -> bool, Vector -> list of floats, Matrix -> list of
// lists of floats, Edges -> list of (from, to) or (from, to, weight) tuples.
// Never fails.
PyValue value_from_coerced(const CoercedValue& input);

}  // namespace qv
