// Logic texts: lists of truth assignments ("a = 1, b = false") and
// propositional formulas ("a and not b -> c"). The figures never evaluate a
// formula; they only recognise one, list its variables and rewrite its
// variables or values with truth literals for each row of a truth table.
// Offsets are byte offsets next to ASCII characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// A logic text longer than this is read as ordinary text.
inline constexpr std::size_t kMaxLogicTextBytes = 400;
// Truth tables stay readable up to this many variables.
inline constexpr std::size_t kMaxLogicVariables = 6;

struct AssignmentEntry {
  std::string name;  // as typed
  std::size_t value_start = 0;
  std::size_t value_end = 0;
  friend bool operator==(const AssignmentEntry&, const AssignmentEntry&) = default;
};

struct VariableOccurrence {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string name;  // as typed
  friend bool operator==(const VariableOccurrence&, const VariableOccurrence&) = default;
};

struct FormulaScan {
  std::vector<std::string> variables;  // distinct, sorted byte-wise
  std::vector<VariableOccurrence> occurrences;  // in text order
};

// 1..6 entries "name = value" or "name: value" separated by blanks, commas
// or semicolons, each value one of true, false, 1, 0, t, f in any case, no
// name twice; none for any other text.
std::optional<std::vector<AssignmentEntry>> read_assignment_list(std::string_view text);
// Whether a value of an assignment list is true ("true", "1", "t").
bool assignment_value_true(std::string_view value);

// A formula: variables, the constants true, false, 0, 1, parentheses,
// white space and at least one operator (words such as and, or, not, xor,
// implies, iff; symbols ! & ^ | ~ ¬ -> => <-> <=> → ↔ ⇒ ⇔ ∧ ∨ ⊕), with 1..6
// distinct variables; none for any other text.
std::optional<FormulaScan> scan_formula(std::string_view text);

// The bits of row r of a table over n variables, the first variable the
// most significant.
std::vector<std::uint8_t> row_bits(std::size_t n, std::uint64_t r);
// The bit of the named variable in the row; 0 for a name not among them.
std::uint8_t variable_bit(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                          std::string_view name);
// The formula with every occurrence replaced by the true or false literal
// of its variable's bit.
std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                                 std::string_view true_literal, std::string_view false_literal);
// The assignment list with every value replaced by its row bit, written in
// the style of the user's value ("1"/"0", "t"/"f" or "true"/"false", in the
// user's letter case).
std::string assignment_with_values(std::string_view text, const std::vector<AssignmentEntry>& entries,
                                   const std::vector<std::uint8_t>& bits);
// "a = 1" per variable, as many as the shorter list holds.
std::vector<std::string> assignment_texts(const std::vector<std::string>& variables,
                                          const std::vector<std::uint8_t>& bits);

}  // namespace qv::figures
