// Number and label text for figures: cutting texts to a width, the case of
// their first letter, labels of outputs, inputs and swept inputs, and the
// number formats of figures. Every length counts characters (Unicode scalar
// values), never bytes. None of these fails; a value that cannot be written
// gives an absent text.
//
// Sections:
//   1. Cutting and case
//   2. Outputs and inputs
//   3. Swept inputs
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "figures/sampler.h"
#include "figures/sweep.h"
#include "model/units.h"

namespace qv::figures {

// Data values in figures keep this many significant digits.
inline constexpr unsigned kValueDigits = 4;

// ---------------------------------------------------------------------------
// 1. Cutting and case

// At most n characters: a longer text keeps its first n - 3 characters,
// back to the end of the last whole word when the cut falls inside a word
// and that keeps at least half of them, and back before a remark in
// brackets that it would leave open when that keeps a third, without trailing
// white space or an opening bracket or separator, then "...". When n is
// below the length of the ellipsis the text keeps its first n characters.
std::string shorten_text(std::string_view text, std::size_t n);
// At most n characters: a longer text becomes ".." and its last n - 2
// characters; when n is below 2, its last n characters.
std::string shorten_text_front(std::string_view text, std::size_t n);
// The first character in its full upper-case mapping ("ß" gives "SS").
std::string capitalize_first(std::string_view text);
// The first character in its full lower-case mapping.
std::string lowercase_first_char(std::string_view text);
// The first letter lowered only when the first word is an ordinary
// capitalised word ("Voltage drop"); "DC", "V", "NOx" and "3-phase" stay.
std::string lowercase_first_word(std::string_view text);
// The text before its last " (" when the text ends with ")": "Power (per
// phase)" gives "Power".
std::string strip_parenthetical(std::string_view text);

// ---------------------------------------------------------------------------
// 2. Outputs and inputs

// A boolean as "yes"/"no", a string of at most 48 characters as itself;
// none for anything else.
std::optional<std::string> short_value_text(const JsonValue& value);
// "P = 1235 W", "z = 2 - 3i", "P = [1, 2, 3, 4, ...] W", "ok = yes"; none
// when the value has no short form.
std::optional<std::string> output_value_text(const OutputEntry& entry);
// "Line current (A)", "Branch currents, entry 3 (A)": the meaning (else the
// symbol) capitalised and cut to 48 characters, the entry and the unit.
std::string output_label(const std::vector<OutputEntry>& entries, const TrackedSeries& reference);
// The meaning of the output, else its symbol, else the given symbol.
std::string output_display_name(const std::vector<OutputEntry>& entries, std::string_view symbol);
// short_value_text of the output of that symbol; none without one.
std::optional<std::string> output_short_text(const std::vector<OutputEntry>& entries,
                                             const std::optional<std::string>& symbol);
// "I" or "I[3]" for entry index 2.
std::string target_name_text(const TrackedSeries& reference);
// "The computed power factor"; "The line current, as computed".
std::string computed_title(std::string_view label);
// "{label}: {value}" per position, "no answer" for an absent value; as many
// texts as the shorter list holds.
std::vector<std::string> value_list_text(const std::vector<std::string>& labels,
                                         const std::vector<std::optional<double>>& values);
// The value of a request input as the user wrote it; none for JSON null,
// numbers, lists and objects.
std::optional<std::string> input_value_text(const InputValue& value);
// "1.5", "2 - 3i", "2 + 3i" with 4 significant digits.
std::string complex_text(double re, double im);
// The first L characters of the text for each length, cut at the front to 6.
std::vector<std::string> prefix_labels(const std::vector<char32_t>& characters, const std::vector<std::size_t>& lengths);

// ---------------------------------------------------------------------------
// 3. Swept inputs

// The display name capitalised and cut to 52 characters, then " (unit)"
// unless the label unit is empty or "1".
std::string sweep_axis_label(const SweptInput& input);
// "the number in {name}", the name, "Z[2,3]" for a matrix entry, "v[2]" for
// a vector entry.
std::string sweep_entry_name(const SweptInput& input);

// Whether a unit text names a unit ("" and "1" do not).
bool has_unit(std::string_view unit);
// The label followed by " ({unit})", unless the unit is none or the label
// already ends by naming it ("... (VA)", "... in VA"): a unit is never given twice.
std::string with_unit(std::string_view label, std::string_view unit);

}  // namespace qv::figures
