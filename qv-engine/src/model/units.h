// Quantities with units: the text form of a quantity, the unit grammar and
// vocabulary, exact dimension exponents and the conversion to SI.
//
// Sections:
//   1. Results whose failure is a message text
//   2. Exact exponents (Rational64) and dimensions
//   3. Quantity kinds and parsed units
//   4. Reading quantities and units, converting to SI
//
// Everything here is a pure function of its arguments over constant tables;
// any thread may call it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/json.h"
#include "base/result.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Results whose failure is a message text

// The failure of an engine step: a message for the caller to word or pass on.
struct TextError {
  std::string message;
};

// Success with a T, or a TextError; message() is the failure's text.
template <class T>
using TextResult = Result<T, TextError>;

inline TextError text_error(std::string message) { return TextError{std::move(message)}; }

// ---------------------------------------------------------------------------
// 2. Exact exponents and dimensions

// A fraction of two signed 64-bit integers, always in lowest terms with a
// positive denominator (zero is 0/1). Build one with make_rational.
struct Rational64 {
  std::int64_t num = 0;
  std::int64_t den = 1;
  bool operator==(const Rational64&) const = default;
  bool is_zero() const { return num == 0; }
};

// n/d reduced with the sign on the numerator; none when d is 0 or the reduced
// fraction leaves the 64-bit range.
std::optional<Rational64> make_rational(std::int64_t n, std::int64_t d);
// Exact sums, differences and products; none when a reduced result does not
// fit in 64 bits.
std::optional<Rational64> checked_add(Rational64 a, Rational64 b);
std::optional<Rational64> checked_sub(Rational64 a, Rational64 b);
std::optional<Rational64> checked_mul(Rational64 a, Rational64 b);

// The base dimensions, in the fixed order of a Dimension's exponents. Angle
// is a base of its own: an angle and a plain ratio are different quantities.
enum class BaseDimension : std::uint8_t {
  Mass = 0,
  Length = 1,
  Time = 2,
  Current = 3,
  Temperature = 4,
  Amount = 5,
  LuminousIntensity = 6,
  Angle = 7,
};
inline constexpr std::size_t kDimensionCount = 8;

struct Dimension {
  std::array<Rational64, kDimensionCount> exponents{};

  Rational64& operator[](BaseDimension b) { return exponents[static_cast<std::size_t>(b)]; }
  const Rational64& operator[](BaseDimension b) const { return exponents[static_cast<std::size_t>(b)]; }
  bool operator==(const Dimension&) const = default;
  bool is_dimensionless() const;
};

// a × b, a ÷ b (exponents added or subtracted) and d^p (each exponent times
// p); none when an exponent leaves the 64-bit range.
std::optional<Dimension> multiply_dimensions(const Dimension& a, const Dimension& b);
std::optional<Dimension> divide_dimensions(const Dimension& a, const Dimension& b);
std::optional<Dimension> scale_dimension(const Dimension& d, Rational64 p);

// ---------------------------------------------------------------------------
// 3. Quantity kinds and parsed units

// A quantity kind of the model data, keyed by its name.
struct QuantityKind {
  std::string name;
  std::string unit;  // the kind's SI unit text, e.g. "m/s", "J/(mol*K)", "1"
  Dimension dim;
  // A difference (a temperature difference): offset units convert without
  // their offset.
  bool difference = false;
};

// A unit text after reading.
struct ParsedUnit {
  Dimension dim;
  double factor = 1.0;  // the SI value of one of this unit
  double offset = 0.0;  // added after scaling; 273.15 for a Celsius unit alone
};

// One entry of the unit table.
struct UnitEntry {
  std::string_view name;  // matched exactly, case-sensitive
  std::array<std::int8_t, kDimensionCount> exponents;
  double factor;
  bool prefixes;  // whether the SI prefixes apply
};

// ---------------------------------------------------------------------------
// 4. Reading quantities and units, converting to SI

// The value of one request input, one of: a JSON value (numbers kept as their
// text), a text, a signed 64-bit integer, a double.
using InputValue = std::variant<JsonValue, std::string, std::int64_t, double>;

// The number and unit text of a request input: a double or an integer with
// kind_unit, a text through split_quantity_str; none for any JSON value.
std::optional<std::pair<double, std::string>> split_quantity_text(const InputValue& input,
                                                                 std::string_view kind_unit);

// The number and the unit text of a quantity written as text: optional
// leading white space, a decimal number (sign, digits, point, exponent), then
// the unit text trimmed; an empty unit text becomes kind_unit. None when the
// text does not start with a number.
std::optional<std::pair<double, std::string>> split_quantity_str(std::string_view text,
                                                                std::string_view kind_unit);
// The same two as views, into text or kind_unit, without a copy of the unit
// (split_quantity_input of split_quantity_text likewise): for a reader that
// is done with the unit before either text changes.
std::optional<std::pair<double, std::string_view>> split_quantity_view(std::string_view text,
                                                                      std::string_view kind_unit);
std::optional<std::pair<double, std::string_view>> split_quantity_input(const InputValue& input,
                                                                       std::string_view kind_unit);

// Whether text begins (after white space) with a decimal number, as
// split_quantity_str reads it, that is not zero (a digit 1 to 9 before its
// exponent) but reads as 0.0: it lies below the smallest double
// ("1e-999 V").
bool writes_vanishing_number(std::string_view text);

// Whether a quantity input that reads as `number` in a unit of SI factor
// `factor` writes a number that is not zero but reads as zero: a text below
// the smallest double ("1e-999 V", "1e-999"), or a number the factor takes
// below it ("1e-320 pV"). The solve road refuses it, as the twin that reads
// as infinite, instead of taking it for zero.
bool vanishes_to_zero(const InputValue& input, double number, double factor);

// Reads a unit text (see the grammar in units.cpp), with the spellings
// people type ("m2", "kg/m3", "W/m2K", "Ohm", "ohms") and spoken names
// ("kilovolts"). Fails with one of
// "empty or oversized unit", "not a unit: <text>", "unknown unit: <name>",
// "unbalanced parenthesis", "an offset unit cannot be raised to a power",
// "an offset unit cannot be combined with another unit".
TextResult<ParsedUnit> parse_unit(std::string_view text);

// An exact rational from "2", "-2", "1/2", "2/-4", "0.25" (white space around
// the parts allowed); none for anything else, a zero denominator, more than
// 18 decimals or a value beyond 64 bits.
std::optional<Rational64> parse_ratio(std::string_view text);

// The unit table entry of that exact name, or none (special names such as
// "deg" and prefixed names such as "km" are not entries).
std::optional<UnitEntry> lookup_unit(std::string_view name);

// Whether text is name after one SI prefix of the unit reader ("kvar" of
// "var", "MVA" of "VA"); false for name itself.
bool names_prefixed_unit(std::string_view text, std::string_view name);

// Whether the unit's eight exponents equal the kind's exactly.
bool same_dimension(const ParsedUnit& unit, const QuantityKind& kind);

// number × factor, then + offset unless the kind is a difference kind.
double convert_to_si(double number, const ParsedUnit& unit, const QuantityKind& kind);

}  // namespace qv
