// format(value, spec): the format specification mini-language.
//
// Integers get the full set of integer presentation types. Floats get a
// smaller grammar that knows the common forms exactly (no type, e, f, g, %)
// and handles width, alignment and the space sign by padding an inner
// result. Fractions have an exact form for ".Nf" specs. Strings and the
// other values accept only the empty spec.
//
// Where this differs from Python on purpose: "E", "F" and "G" write
// lowercase letters ("1.5e+03", "inf"); zero padding of a grouped number
// carries no separators ("-0001,234,567"); an invalid spec is no error (an
// integer falls back to the float formatter, which ignores what it does not
// recognise); a str refuses every non-empty spec.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/py.h"

namespace qv {

// Widths beyond this are refused (the spec is invalid), not allocated.
inline constexpr std::uint64_t kMaxFormatWidth = 1u << 20;

// A parsed format specification.
struct FormatSpec {
  std::optional<std::uint64_t> precision;  // digits after "."
  std::string type;                        // one character (UTF-8) or empty
  std::uint64_t width = 0;                 // in Unicode scalars; 0 when absent
  char32_t fill = U' ';
  char sign = '-';                         // '-', '+' or ' '
  char align = 0;                          // '<', '>', '=', '^', or 0 when absent
  char grouping = 0;                       // ',', '_', or 0
  bool alternate = false;                  // '#'
  bool zero = false;                       // '0': fill '0', align '=' unless aligned
};

// [[fill]align][sign][z][#][0][width][grouping][.precision][type], read on
// Unicode scalars. nullopt for an invalid spec: a width above
// kMaxFormatWidth, a "." without digits, a number beyond 64 bits, or a type
// of more than one character.
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

// format(value, spec). Errors:
//   Unsupported "format spec <spec> for this value" (str and non-numbers);
//   Value "Precision not allowed in integer format specifier";
//   Value "Cannot specify ',' with 'x'." (and b, o, X);
//   Value "%c arg not in range(0x110000)";
//   Value for integer texts beyond 4300 digits;
//   Overflow for a big integer beyond the double range under a float type,
//   for a Fraction's ".Nf" with more than 1048576 decimals, and for a float
//   precision whose text would pass kMaxProducedBytes.
Result<std::string> py_format(const PyValue& value, std::string_view spec);

// An integer by an integer spec; nullopt when the spec is invalid or its
// type is none of b, o, x, X, c, d, n or empty (the caller then formats the
// value as a float).
std::optional<Result<std::string>> format_int_spec(const mpz_class& n, std::string_view spec);

// A double by the float rules. Fixed and scientific texts are exact to any
// precision (a double's digits end in zeros); Overflow (no message) when
// the decimals asked for would pass kMaxProducedBytes.
Result<std::string> format_float_spec(double x, std::string_view spec);

// A fraction by a ".Nf" spec ('.', an optional '+', digits, 'f'): exact,
// rounded half to even; Overflow (no message) for more than 1048576
// decimals; nullopt for any other spec.
std::optional<Result<std::string>> format_fraction_fixed(const mpq_class& q, std::string_view spec);

// sign + prefix + body padded with the spec's fill to its width, placed by
// its alignment or `default_align` ('=' pads between prefix and body).
std::string pad_and_align(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align);

// x with exactly `decimals` digits after the point, rounded half to even
// on the exact value; "inf", "-inf", "nan" for the specials; grouped by
// group_thousands when asked.
std::string format_fixed(double x, std::uint64_t decimals, bool grouping);

// ',' between groups of three in the leading run of digits (after an
// optional '-'); the rest of the text unchanged.
std::string group_thousands(std::string_view text);

}  // namespace qv
