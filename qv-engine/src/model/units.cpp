// Quantities with units.
//
// Sections:
//   1. Limits and tables (units, special names, prefixes)
//   2. Exact exponents
//   3. Characters and white space
//   4. The text form of a quantity
//   5. Rational texts
//   6. Unit tokens
//   7. Unit grammar
//   8. Dimensions and conversion
//
// Unit grammar:
//   product  = factor { ("*" | "/") factor }      left to right
//   factor   = ("1" | "(" product ")" | name) [exponent]
//   exponent = "^" ["-"] digits ["." digits]
//            | "^(" ["-"]digits ["/" digits] ")"  (white space allowed inside)
// Juxtaposition is not multiplication: "N m" is not a unit, "N*m" is.
#include "model/units.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "base/text_hash.h"
#include "numeric/pymath.h"
#include "base/utf8.h"

namespace qv {
namespace {

// ---------------------------------------------------------------------------
// 1. Limits and tables

// Longer unit texts are refused before tokenising: no real unit comes near
// this, and it bounds the work of a hostile input.
constexpr std::size_t kMaxUnitChars = 60;
// Unit texts a thread remembers the reading of: every request of a form
// names the same few units. Past this many the memory starts afresh.
constexpr std::size_t kRememberedUnits = 256;
// Refused texts longer than this are not kept: a unit is short. Words
// refused are many more than units read, so more of them are kept.
constexpr std::size_t kRememberedRefusalLength = 32;
constexpr std::size_t kRememberedRefusals = 4096;
// A decimal exponent text with more digits after the point cannot be scaled
// by a power of ten that fits in 64 bits.
constexpr std::size_t kMaxRatioDecimals = 18;

using E = std::array<std::int8_t, kDimensionCount>;
// Exponent order: mass, length, time, current, temperature, amount,
// luminous intensity, angle.
constexpr E kNone{0, 0, 0, 0, 0, 0, 0, 0};
constexpr E kMass{1, 0, 0, 0, 0, 0, 0, 0};
constexpr E kLength{0, 1, 0, 0, 0, 0, 0, 0};
constexpr E kTime{0, 0, 1, 0, 0, 0, 0, 0};
constexpr E kCurrent{0, 0, 0, 1, 0, 0, 0, 0};
constexpr E kCharge{0, 0, 1, 1, 0, 0, 0, 0};
constexpr E kEnergy{1, 2, -2, 0, 0, 0, 0, 0};
constexpr E kPower{1, 2, -3, 0, 0, 0, 0, 0};
constexpr E kPressure{1, -1, -2, 0, 0, 0, 0, 0};
constexpr E kResistance{1, 2, -3, -2, 0, 0, 0, 0};
constexpr E kConductance{-1, -2, 3, 2, 0, 0, 0, 0};
constexpr E kMagneticFlux{1, 2, -2, -1, 0, 0, 0, 0};
constexpr E kTemperature{0, 0, 0, 0, 1, 0, 0, 0};
constexpr E kAngle{0, 0, 0, 0, 0, 0, 0, 1};

// Every factor is the double nearest to the decimal written.
constexpr UnitEntry kUnitTable[] = {
    {"%", kNone, 0.01, false},
    {"A", kCurrent, 1, true},
    {"C", kCharge, 1, true},
    {"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1, true},
    {"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1, true},
    {"J", kEnergy, 1, true},
    {"K", kTemperature, 1, true},
    {"L", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"N", {1, 1, -2, 0, 0, 0, 0, 0}, 1, true},
    {"S", kConductance, 1, true},
    {"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1, true},
    {"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1, true},
    {"W", kPower, 1, true},
    {"g", kMass, 0.001, true},
    {"h", kTime, 3600, false},
    {"m", kLength, 1, true},
    {"s", kTime, 1, true},
    {"t", kMass, 1000, false},
    {"Ah", kCharge, 3600, true},  // ampere-hour: battery capacities ("50 Ah", "2500 mAh")
    {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1, true},
    {"Nm", kEnergy, 1, false},
    {"Pa", kPressure, 1, true},
    // Hectopascal: air pressures are written in it. A name of its own, not a
    // hecto prefix: "hW" and "hbar" stay unknown.
    {"hPa", kPressure, 100, false},
    {"VA", kPower, 1, true},
    {"Wb", kMagneticFlux, 1, true},
    {"Wh", kEnergy, 3600, true},
    // Watt-peak: a PV module's or array's rating at standard test
    // conditions, a power in watts ("250 kWp").
    {"Wp", kPower, 1, true},
    // A DC rating or power, as an array's is written beside the AC side's
    // ("1.2 MWdc"): a power in watts. Its AC twin is no unit here, for no
    // input takes an AC rating apart from a DC one.
    {"Wdc", kPower, 1, true},
    {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1, false},
    {"eV", kEnergy, 1.602176634e-19, true},
    {"ft", kLength, 0.3048, false},
    {"hp", kPower, 745.6998715822702, false},  // 550 foot-pounds-force per second
    {"hr", kTime, 3600, false},
    {"kg", kMass, 1, false},
    {"mi", kLength, 1609.344, false},
    {"yd", kLength, 0.9144, false},
    {"yr", kTime, 31557600, false},  // 365.25 days
    {"\u03A9", kResistance, 1, true},  // Ω
    {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1, true},
    {"rad", kAngle, 1, true},
    {"min", kTime, 60, false},
    {"day", kTime, 86400, false},
    {"atm", kPressure, 101325, false},
    {"bar", kPressure, 100000, true},
    {"ohm", kResistance, 1, true},
    {"mph", {0, 1, -1, 0, 0, 0, 0, 0}, 0.44704, false},
    {"cal", kEnergy, 4.184, true},
    {"Cal", kEnergy, 4184, false},
    // 2π/60 with the angle exponent: an angular frequency, not a frequency.
    {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, false},
    {"var", kPower, 1, true},
    {"VAr", kPower, 1, true},
    {"mho", kConductance, 1, false},
    {"mmHg", kPressure, 133.322387415, false},
    // Pound-force per square inch, 0.45359237 kg · 9.80665 m/s² / (0.0254
    // m)², read as an absolute pressure; "psia" says so. The gauge mark
    // ("psig") is no unit here: it needs the atmosphere's pressure added.
    {"psi", kPressure, 6894.757293168361, false},
    {"psia", kPressure, 6894.757293168361, false},
};

// Names tried after the table; none takes a prefix.
struct SpecialName {
  std::string_view name;
  E exponents;
  double factor;
  double offset;
};
constexpr SpecialName kSpecialNames[] = {
    {"\u00B0", kAngle, 0.017453292519943295, 0},  // °, π/180
    {"deg", kAngle, 0.017453292519943295, 0},
    {"rev", kAngle, 6.283185307179586, 0},  // 2π
    {"\u00B0C", kTemperature, 1, 273.15},
    {"degC", kTemperature, 1, 273.15},
    // Fahrenheit: K = °F · 5/9 + 459.67 · 5/9.
    {"\u00B0F", kTemperature, 5.0 / 9.0, 459.67 * 5.0 / 9.0},
    {"degF", kTemperature, 5.0 / 9.0, 459.67 * 5.0 / 9.0},
};

struct Prefix {
  char32_t symbol;
  double factor;
};
// Hecto, deci, deca, tera and peta are deliberately absent: "TW" does not
// read, and "hPa" is an entry of the table, not a prefixed pascal.
constexpr Prefix kPrefixes[] = {
    {U'G', 1e9},  {U'M', 1e6},  {U'k', 1000}, {U'c', 0.01},   {U'm', 0.001},    {U'u', 1e-6},
    {U'\u00B5', 1e-6}, {U'\u03BC', 1e-6}, {U'n', 1e-9}, {U'p', 1e-12}, {U'f', 1e-15},
};

// Unit names as people type or say them, each standing for a name of the
// table or a special name ("ohm" itself, so that "milliohm" is spoken as
// "milliohms" is). Only the spoken names (a word of three letters or
// more) take a plural "s" and a spoken prefix ("kilowatts"). Degrees, hours,
// minutes and seconds said in words are left out: after a number they say
// what a pure number is measured in ("30 degrees" of an angle given in
// degrees), and "second" also counts things.
struct UnitAlias {
  std::string_view typed;
  std::string_view name;
};
constexpr UnitAlias kUnitAliases[] = {
    {"Ohm", "ohm"},       {"Ohms", "ohm"},     {"ohms", "ohm"},    {"ohm", "ohm"},    {"VAR", "var"},     {"sec", "s"},
    {"secs", "s"},        {"hrs", "h"},        {"watt", "W"},      {"volt", "V"},      {"amp", "A"},
    {"ampere", "A"},      {"hertz", "Hz"},     {"joule", "J"},     {"newton", "N"},    {"pascal", "Pa"},
    {"metre", "m"},      {"meter", "m"},     {"gram", "g"},      {"litre", "L"},
    {"liter", "L"},       {"tonne", "t"},      {"siemens", "S"},   {"farad", "F"},     {"henry", "H"},
    {"tesla", "T"},       {"weber", "Wb"},     {"mole", "mol"},
};

// The SI prefixes said in words, before a spoken unit name ("kilovolts").
struct SpokenPrefix {
  std::string_view word;
  double factor;
};
constexpr SpokenPrefix kSpokenPrefixes[] = {
    {"giga", 1e9}, {"mega", 1e6}, {"kilo", 1000}, {"centi", 0.01}, {"milli", 0.001}, {"micro", 1e-6}, {"nano", 1e-9},
    {"pico", 1e-12},
};

// A spoken name: a word of letters that a plural "s" and a spoken prefix
// may change.
constexpr std::size_t kLeastSpokenNameChars = 3;

Dimension dimension_of(const E& exponents) {
  Dimension d;
  for (std::size_t i = 0; i < kDimensionCount; ++i) d.exponents[i] = Rational64{exponents[i], 1};
  return d;
}

// ---------------------------------------------------------------------------
// 2. Exact exponents

using Wide = __int128;

std::optional<Rational64> reduce_wide(Wide n, Wide d) {
  if (d == 0) return std::nullopt;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  Wide a = n < 0 ? -n : n;
  Wide b = d;
  while (b != 0) {
    Wide r = a % b;
    a = b;
    b = r;
  }
  if (a > 1) {
    n /= a;
    d /= a;
  }
  if (n < INT64_MIN || n > INT64_MAX || d > INT64_MAX) return std::nullopt;
  return Rational64{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

}  // namespace

std::optional<Rational64> make_rational(std::int64_t n, std::int64_t d) { return reduce_wide(n, d); }

std::optional<Rational64> checked_add(Rational64 a, Rational64 b) {
  return reduce_wide(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Rational64> checked_sub(Rational64 a, Rational64 b) {
  return reduce_wide(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Rational64> checked_mul(Rational64 a, Rational64 b) {
  return reduce_wide(Wide(a.num) * b.num, Wide(a.den) * b.den);
}

bool Dimension::is_dimensionless() const {
  for (const auto& e : exponents)
    if (!e.is_zero()) return false;
  return true;
}

namespace {

template <class Op>
std::optional<Dimension> combine_dimensions(const Dimension& a, const Dimension& b, Op op) {
  Dimension out;
  for (std::size_t i = 0; i < kDimensionCount; ++i) {
    auto e = op(a.exponents[i], b.exponents[i]);
    if (!e) return std::nullopt;
    out.exponents[i] = *e;
  }
  return out;
}

}  // namespace

std::optional<Dimension> multiply_dimensions(const Dimension& a, const Dimension& b) {
  return combine_dimensions(a, b, checked_add);
}

std::optional<Dimension> divide_dimensions(const Dimension& a, const Dimension& b) {
  return combine_dimensions(a, b, checked_sub);
}

std::optional<Dimension> scale_dimension(const Dimension& d, Rational64 p) {
  Dimension out;
  for (std::size_t i = 0; i < kDimensionCount; ++i) {
    auto e = checked_mul(d.exponents[i], p);
    if (!e) return std::nullopt;
    out.exponents[i] = *e;
  }
  return out;
}

namespace {

// ---------------------------------------------------------------------------
// 3. Characters and white space

// A letter or digit of any script (Alphabetic, or a number category).
bool is_alphanumeric(char32_t c) { return is_letter(c) || is_unicode_number(c); }

// Characters that make up a unit name: ASCII letters, °, µ, Ω and μ.
bool is_name_char(char32_t c) {
  return is_ascii_letter(c) || c == U'\u00B0' || c == U'\u00B5' || c == U'\u03A9' || c == U'\u03BC';
}


std::u32string to_u32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) out += utf8::decode(s, i);
  return out;
}

std::string to_utf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) utf8::append(out, c);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. The text form of a quantity

namespace {

// The index just past the leading white space of text.
std::size_t skip_leading_white_space(std::string_view text) {
  return text.size() - strip_leading_white_space(text).size();
}

// The end of the decimal number that starts at `start`: an optional sign,
// digits with an optional point and fraction (or a point and digits), then
// an exponent only when digits follow the "e" ("2 eV", "1e m"). `start`
// itself when no number starts there. The number is ASCII, so it is
// scanned byte by byte.
std::size_t decimal_number_end(std::string_view text, std::size_t start) {
  auto digit_at = [&](std::size_t i) { return i < text.size() && is_ascii_digit(text[i]); };
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (digit_at(i)) {
    while (digit_at(i)) ++i;
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (digit_at(i)) ++i;
    }
  } else if (i < text.size() && text[i] == '.' && digit_at(i + 1)) {
    ++i;
    while (digit_at(i)) ++i;
  } else {
    return start;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (digit_at(j)) {
      while (digit_at(j)) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

std::optional<std::pair<double, std::string_view>> split_quantity_view(std::string_view text,
                                                                      std::string_view kind_unit) {
  const std::size_t start = skip_leading_white_space(text);
  const std::size_t end = decimal_number_end(text, start);
  if (end == start) return std::nullopt;
  // Rounded to nearest; beyond the double range an infinity, below it zero
  // (writes_vanishing_number tells that zero from a written one).
  double number = parse_decimal_double(text.substr(start, end - start)).value_or(0.0);
  std::string_view unit = strip_white_space(text.substr(end));
  if (unit.empty()) unit = kind_unit;
  return std::pair<double, std::string_view>(number, unit);
}

std::optional<std::pair<double, std::string>> split_quantity_str(std::string_view text,
                                                                std::string_view kind_unit) {
  const auto split = split_quantity_view(text, kind_unit);
  if (!split) return std::nullopt;
  return std::pair<double, std::string>(split->first, std::string(split->second));
}

bool writes_vanishing_number(std::string_view text) {
  const std::size_t start = skip_leading_white_space(text);
  const std::size_t end = decimal_number_end(text, start);
  bool nonzero = false;
  for (std::size_t i = start; i < end && text[i] != 'e' && text[i] != 'E'; ++i)
    nonzero = nonzero || (text[i] >= '1' && text[i] <= '9');
  return nonzero && parse_decimal_double(text.substr(start, end - start)) == 0.0;
}

bool vanishes_to_zero(const InputValue& input, double number, double factor) {
  if (number != 0.0) return number * factor == 0.0;
  const std::string* text = std::get_if<std::string>(&input);
  return text != nullptr && writes_vanishing_number(*text);
}

std::optional<std::pair<double, std::string_view>> split_quantity_input(const InputValue& input,
                                                                       std::string_view kind_unit) {
  if (const auto* text = std::get_if<std::string>(&input)) return split_quantity_view(*text, kind_unit);
  if (const auto* f = std::get_if<double>(&input)) return std::pair<double, std::string_view>(*f, kind_unit);
  if (const auto* i = std::get_if<std::int64_t>(&input))
    return std::pair<double, std::string_view>(static_cast<double>(*i), kind_unit);
  return std::nullopt;  // JSON values are never read as quantity texts
}

std::optional<std::pair<double, std::string>> split_quantity_text(const InputValue& input,
                                                                 std::string_view kind_unit) {
  const auto split = split_quantity_input(input, kind_unit);
  if (!split) return std::nullopt;
  return std::pair<double, std::string>(split->first, std::string(split->second));
}

// ---------------------------------------------------------------------------
// 5. Rational texts

namespace {

// An optional sign then ASCII digits only, within the signed 64-bit range.
std::optional<std::int64_t> parse_signed_i64(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  Wide value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > Wide(INT64_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT64_MAX) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<Rational64> parse_ratio(std::string_view text) {
  std::string_view t = strip_white_space(text);
  if (t.empty()) return std::nullopt;
  if (auto slash = t.find('/'); slash != std::string_view::npos) {
    auto n = parse_signed_i64(strip_white_space(t.substr(0, slash)));
    auto d = parse_signed_i64(strip_white_space(t.substr(slash + 1)));
    if (!n || !d) return std::nullopt;
    return make_rational(*n, *d);
  }
  if (auto point = t.find('.'); point != std::string_view::npos) {
    std::string_view whole = t.substr(0, point);
    const bool negative = !whole.empty() && whole.front() == '-';
    if (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) whole.remove_prefix(1);
    std::string_view decimals = t.substr(point + 1);
    if (decimals.size() > kMaxRatioDecimals) return std::nullopt;
    // One sign at most, in front: the rest is digits only.
    const std::string digit_text = std::string(whole) + std::string(decimals);
    if (digit_text.empty() || !std::all_of(digit_text.begin(), digit_text.end(), is_ascii_digit)) return std::nullopt;
    auto digits = parse_signed_i64(digit_text);
    if (!digits) return std::nullopt;
    std::int64_t scale = 1;
    for (std::size_t k = 0; k < decimals.size(); ++k) scale *= 10;
    Wide n = *digits;
    if (negative) n = -n;
    return reduce_wide(n, scale);
  }
  auto n = parse_signed_i64(t);
  if (!n) return std::nullopt;
  return Rational64{*n, 1};
}

// ---------------------------------------------------------------------------
// 6. Unit tokens

namespace {

enum class TokenKind : std::uint8_t { Open, Close, Times, Divide, One, Exponent, Name };

struct Token {
  TokenKind kind;
  std::u32string text;  // the name, or the exponent text from "^" to its end
  bool glued = false;   // a name written right after the token before it
};

// Cuts a normalised unit text into tokens; none when a character or an
// exponent does not belong to the unit vocabulary.
std::optional<std::vector<Token>> tokenize_unit(const std::u32string& s) {
  std::vector<Token> tokens;
  const std::size_t n = s.size();
  auto digit_at = [&](std::size_t i) { return i < n && is_ascii_digit(s[i]); };
  auto skip_space = [&](std::size_t& i) {
    while (i < n && is_white_space(s[i])) ++i;
  };
  std::size_t i = 0;
  while (i < n) {
    char32_t c = s[i];
    if (is_white_space(c)) {
      ++i;
    } else if (c == U'(' || c == U')' || c == U'*' || c == U'/') {
      TokenKind kind = c == U'(' ? TokenKind::Open
                       : c == U')' ? TokenKind::Close
                       : c == U'*' ? TokenKind::Times
                                   : TokenKind::Divide;
      tokens.push_back({kind, std::u32string(1, c)});
      ++i;
    } else if (is_ascii_digit(c) && i > 0 && is_name_char(s[i - 1]) && !tokens.empty() &&
               tokens.back().kind == TokenKind::Name) {
      // One digit typed right after a name raises it: "m2", "kg/m3". More
      // digits ("K00") or a zero are no power people type.
      if (c < U'2' || digit_at(i + 1) || (i + 1 < n && (s[i + 1] == U'.' || is_unicode_number(s[i + 1]))))
        return std::nullopt;
      tokens.push_back({TokenKind::Exponent, U"^" + s.substr(i, 1)});
      ++i;
    } else if (c == U'1') {
      if (i + 1 < n && (is_alphanumeric(s[i + 1]) || s[i + 1] == U'.' || s[i + 1] == U'_'))
        return std::nullopt;
      tokens.push_back({TokenKind::One, U"1"});
      ++i;
    } else if (c == U'^') {
      std::size_t j = i + 1;
      if (j < n && s[j] == U'(') {
        ++j;
        skip_space(j);
        if (j < n && s[j] == U'-') ++j;
        if (!digit_at(j)) return std::nullopt;
        while (digit_at(j)) ++j;
        skip_space(j);
        if (j < n && s[j] == U'/') {
          ++j;
          skip_space(j);
          if (!digit_at(j)) return std::nullopt;
          while (digit_at(j)) ++j;
          skip_space(j);
        }
        if (j >= n || s[j] != U')') return std::nullopt;
        ++j;
      } else {
        if (j < n && s[j] == U'-') ++j;
        if (!digit_at(j)) return std::nullopt;
        while (digit_at(j)) ++j;
        if (j < n && s[j] == U'.' && digit_at(j + 1)) {
          ++j;
          while (digit_at(j)) ++j;
        }
      }
      tokens.push_back({TokenKind::Exponent, s.substr(i, j - i)});
      i = j;
    } else if (c == U'%') {
      tokens.push_back({TokenKind::Name, U"%"});
      ++i;
    } else if (is_name_char(c)) {
      std::size_t j = i;
      while (j < n && is_name_char(s[j])) ++j;
      tokens.push_back({TokenKind::Name, s.substr(i, j - i), i > 0 && !is_white_space(s[i - 1])});
      i = j;
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// ---------------------------------------------------------------------------
// 7. Unit grammar

class UnitParser {
 public:
  UnitParser(std::vector<Token> tokens, std::string_view received)
      : tokens_(std::move(tokens)), received_(received) {}

  TextResult<ParsedUnit> parse() {
    auto unit = parse_unit_product();
    if (!unit.ok()) return unit;
    if (pos_ != tokens_.size()) return not_a_unit();
    return unit;
  }

 private:
  TextError not_a_unit() const { return text_error("not a unit: " + std::string(received_)); }

  TextResult<ParsedUnit> parse_unit_product() {
    auto left = parse_unit_term();
    if (!left.ok()) return left;
    ParsedUnit unit = std::move(left).value();
    while (pos_ < tokens_.size() &&
           (tokens_[pos_].kind == TokenKind::Times || tokens_[pos_].kind == TokenKind::Divide)) {
      bool divide = tokens_[pos_++].kind == TokenKind::Divide;
      auto right = parse_unit_term();
      if (!right.ok()) return right;
      if (unit.offset != 0.0 || right->offset != 0.0)
        return text_error("an offset unit cannot be combined with another unit");
      auto dim = divide ? divide_dimensions(unit.dim, right->dim) : multiply_dimensions(unit.dim, right->dim);
      if (!dim) return not_a_unit();
      unit.dim = *dim;
      unit.factor = divide ? unit.factor / right->factor : unit.factor * right->factor;
      unit.offset = 0.0;
    }
    return unit;
  }

  // A factor, and the names typed right after its exponent, multiplied:
  // "m2K" and "m^2K" are m^2*K, so "W/m2K" is W/(m^2*K) as people mean it.
  // Names only juxtaposed ("kg m") stay no unit.
  TextResult<ParsedUnit> parse_unit_term() {
    auto term = parse_unit_factor();
    while (term.ok() && pos_ < tokens_.size() && pos_ > 0 && tokens_[pos_ - 1].kind == TokenKind::Exponent &&
           tokens_[pos_].kind == TokenKind::Name && tokens_[pos_].glued) {
      auto right = parse_unit_factor();
      if (!right.ok()) return right;
      if (term->offset != 0.0 || right->offset != 0.0)
        return text_error("an offset unit cannot be combined with another unit");
      auto dim = multiply_dimensions(term->dim, right->dim);
      if (!dim) return not_a_unit();
      term = ParsedUnit{*dim, term->factor * right->factor, 0.0};
    }
    return term;
  }

  TextResult<ParsedUnit> parse_unit_factor() {
    if (pos_ == tokens_.size()) return not_a_unit();
    const Token& token = tokens_[pos_];
    ParsedUnit unit;
    switch (token.kind) {
      case TokenKind::Close:
      case TokenKind::Times:
      case TokenKind::Divide:
      case TokenKind::Exponent:
        return not_a_unit();
      case TokenKind::One:
        ++pos_;
        break;
      case TokenKind::Open: {
        ++pos_;
        auto inner = parse_unit_product();
        if (!inner.ok()) return inner;
        if (pos_ == tokens_.size() || tokens_[pos_].kind != TokenKind::Close)
          return text_error("unbalanced parenthesis");
        ++pos_;
        unit = std::move(inner).value();
        break;
      }
      case TokenKind::Name: {
        auto resolved = resolve_name(token.text);
        if (!resolved.ok()) return resolved;
        unit = std::move(resolved).value();
        ++pos_;
        break;
      }
    }
    if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Exponent) {
      auto raised = raise(unit, tokens_[pos_].text);
      ++pos_;
      return raised;
    }
    return unit;
  }

  TextResult<ParsedUnit> raise(const ParsedUnit& unit, std::u32string_view token) {
    std::u32string_view body = token.substr(1);
    auto strip = [](char32_t c) { return c == U' ' || c == U'(' || c == U')'; };
    while (!body.empty() && strip(body.front())) body.remove_prefix(1);
    while (!body.empty() && strip(body.back())) body.remove_suffix(1);
    std::u32string compact;
    for (char32_t c : body)
      if (c != U' ') compact += c;
    auto p = parse_ratio(to_utf8(compact));
    if (!p) return not_a_unit();
    if (unit.offset != 0.0) return text_error("an offset unit cannot be raised to a power");
    auto dim = scale_dimension(unit.dim, *p);
    if (!dim) return not_a_unit();
    double exponent = static_cast<double>(p->num) / static_cast<double>(p->den);
    return ParsedUnit{*dim, float_pow(unit.factor, exponent), 0.0};
  }

  static TextResult<ParsedUnit> resolve_name(const std::u32string& name32) {
    std::string name = to_utf8(name32);
    if (auto entry = lookup_unit(name)) return ParsedUnit{dimension_of(entry->exponents), entry->factor, 0.0};
    for (const auto& special : kSpecialNames)
      if (special.name == name) return ParsedUnit{dimension_of(special.exponents), special.factor, special.offset};
    if (auto named = resolve_alias(name)) return *named;
    if (name32.size() >= 2) {
      for (const auto& prefix : kPrefixes) {
        if (prefix.symbol != name32.front()) continue;
        const std::string rest = to_utf8(std::u32string_view(name32).substr(1));
        auto entry = lookup_unit(rest);
        if (!entry) entry = lookup_alias_entry(rest, false);
        if (entry && entry->prefixes)
          return ParsedUnit{dimension_of(entry->exponents), prefix.factor * entry->factor, 0.0};
      }
    }
    for (const auto& prefix : kSpokenPrefixes) {
      if (!name.starts_with(prefix.word)) continue;
      auto entry = lookup_alias_entry(std::string_view(name).substr(prefix.word.size()), true);
      if (entry && entry->prefixes)
        return ParsedUnit{dimension_of(entry->exponents), prefix.factor * entry->factor, 0.0};
    }
    return text_error("unknown unit: " + name);
  }

  // The table entry an alias stands for; spoken names (only_spoken) also
  // with a plural "s".
  static std::optional<UnitEntry> lookup_alias_entry(std::string_view typed, bool only_spoken) {
    for (const auto& alias : kUnitAliases) {
      const bool spoken = alias.typed.size() >= kLeastSpokenNameChars &&
                          std::all_of(alias.typed.begin(), alias.typed.end(), [](char c) { return is_ascii_lower(c); });
      if (only_spoken && !spoken) continue;
      if (typed == alias.typed || (spoken && typed.size() == alias.typed.size() + 1 && typed.starts_with(alias.typed) &&
                                   typed.back() == 's'))
        return lookup_unit(alias.name);
    }
    return std::nullopt;
  }

  // An alias of a table entry or of a special name, or none.
  static std::optional<ParsedUnit> resolve_alias(std::string_view name) {
    if (auto entry = lookup_alias_entry(name, false))
      return ParsedUnit{dimension_of(entry->exponents), entry->factor, 0.0};
    return std::nullopt;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  std::string_view received_;
};

// Appends c with superscripts, middle dots and the minus sign spelled in
// ASCII ("²" as "^2", "·" as "*", "−" as "-").
void normalise_unit_char(char32_t c, std::u32string& out) {
  switch (c) {
    case U'\u00B2': out += U"^2"; break;
    case U'\u00B3': out += U"^3"; break;
    case U'\u00B7':
    case U'\u22C5': out += U'*'; break;
    case U'\u2212': out += U'-'; break;
    default: out += c; break;
  }
}

// The unit text with its characters normalised, "**" as "^", and white
// space trimmed at both ends.
std::u32string normalise_unit_text(std::string_view text) {
  std::u32string out;
  for (char32_t c : to_u32(text)) normalise_unit_char(c, out);
  std::u32string powers;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == U'*' && i + 1 < out.size() && out[i + 1] == U'*') {
      powers += U'^';
      ++i;
    } else {
      powers += out[i];
    }
  }
  std::size_t begin = 0, end = powers.size();
  while (begin < end && is_white_space(powers[begin])) ++begin;
  while (end > begin && is_white_space(powers[end - 1])) --end;
  return powers.substr(begin, end - begin);
}

}  // namespace

namespace {

TextResult<ParsedUnit> read_unit(std::string_view text) {
  std::u32string normal = normalise_unit_text(text);
  if (normal.empty() || normal.size() > kMaxUnitChars) return text_error("empty or oversized unit");
  auto tokens = tokenize_unit(normal);
  if (!tokens) return text_error("not a unit: " + std::string(text));
  return UnitParser(std::move(*tokens), text).parse();
}

}  // namespace

TextResult<ParsedUnit> parse_unit(std::string_view text) {
  // The reading is a function of the text alone: a thread keeps the units
  // it has read, and the short texts it has refused (the question reader
  // asks of every word after a number whether it is a unit), each within
  // the same bound.
  thread_local std::unordered_map<std::string, ParsedUnit, TextHash, std::equal_to<>> remembered;
  thread_local std::unordered_map<std::string, TextResult<ParsedUnit>, TextHash, std::equal_to<>> refused;
  if (auto it = remembered.find(text); it != remembered.end()) return it->second;
  if (auto it = refused.find(text); it != refused.end()) return it->second;
  TextResult<ParsedUnit> unit = read_unit(text);
  if (unit.ok()) {
    if (remembered.size() >= kRememberedUnits) remembered.clear();
    remembered.emplace(std::string(text), unit.value());
  } else if (text.size() <= kRememberedRefusalLength) {
    if (refused.size() >= kRememberedRefusals) refused.clear();
    refused.emplace(std::string(text), unit);
  }
  return unit;
}

bool names_prefixed_unit(std::string_view text, std::string_view name) {
  if (name.empty() || text.size() <= name.size() || !text.ends_with(name)) return false;
  const std::u32string prefix = to_u32(text.substr(0, text.size() - name.size()));
  return prefix.size() == 1 && std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                                           [&](const Prefix& p) { return p.symbol == prefix[0]; });
}

std::optional<UnitEntry> lookup_unit(std::string_view name) {
  for (const auto& entry : kUnitTable)
    if (entry.name == name) return entry;
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 8. Dimensions and conversion

bool same_dimension(const ParsedUnit& unit, const QuantityKind& kind) { return unit.dim == kind.dim; }

double convert_to_si(double number, const ParsedUnit& unit, const QuantityKind& kind) {
  double si = number * unit.factor;
  if (!kind.difference) si = si + unit.offset;
  return si;
}

}  // namespace qv
