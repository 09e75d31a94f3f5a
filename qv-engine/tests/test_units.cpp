// Quantities with units: the quantity text, the unit grammar and table,
// exact exponents and the conversion to SI.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/units.h"

namespace qv {
namespace {

// Builds a dimension from whole exponents, each stored as a fraction over 1. The cases below fix
// the slot order: mass, length, time, electric current, temperature, amount of substance, luminous
// intensity, angle. So {0, 1, -1, 0, 0, 0, 0, 0} is a length per time, and a reordering of the
// base dimensions would break every table here.
Dimension dim(std::array<std::int64_t, kDimensionCount> e) {
  Dimension d;
  for (std::size_t i = 0; i < kDimensionCount; ++i) d.exponents[i] = Rational64{e[i], 1};
  return d;
}

// The last flag marks a kind that measures a difference. ConvertToSi relies on it to have a unit's
// offset left out, and it is off unless asked for.
QuantityKind kind(std::string name, std::string unit, Dimension d, bool difference = false) {
  return QuantityKind{std::move(name), std::move(unit), d, difference};
}

// Each text is parsed alone, with no quantity kind in play, so the table pins what the grammar and
// the unit table yield before any conversion.
TEST(Units, ReadsUnitsWithTheirFactorsAndExponents) {
  struct Case {
    const char* text;
    std::array<std::int64_t, kDimensionCount> exponents;
    double factor;
    // Added to the scaled number to reach SI; among these cases only the Celsius spellings have
    // one, 273.15.
    double offset;
  };
  // Products and quotients go from left to right, so "W/m^2*K" multiplies by K and its temperature
  // exponent is 1. In "W/m^2K" the K is typed straight after the exponent and stays below the
  // stroke, giving -1. The two spellings must not be merged.
  const Case cases[] = {
      {"km/h", {0, 1, -1, 0, 0, 0, 0, 0}, 0.2777777777777778, 0},
      {"kWh", {1, 2, -2, 0, 0, 0, 0, 0}, 3600000, 0},
      {"mg", {1, 0, 0, 0, 0, 0, 0, 0}, 1e-06, 0},
      {"kg", {1, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"kcal", {1, 2, -2, 0, 0, 0, 0, 0}, 4184, 0},
      {"min", {0, 0, 1, 0, 0, 0, 0, 0}, 60, 0},
      {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1, 0},
      {"mmHg", {1, -1, -2, 0, 0, 0, 0, 0}, 133.322387415, 0},
      {"psi", {1, -1, -2, 0, 0, 0, 0, 0}, 6894.757293168361, 0},
      {"psia", {1, -1, -2, 0, 0, 0, 0, 0}, 6894.757293168361, 0},
      {"Mm", {0, 1, 0, 0, 0, 0, 0, 0}, 1e6, 0},
      {"k\u03A9", {1, 2, -3, -2, 0, 0, 0, 0}, 1000, 0},
      {"kohm", {1, 2, -3, -2, 0, 0, 0, 0}, 1000, 0},
      {"\u00B5F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-6, 0},
      {"\u03BCF", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-6, 0},
      {"uF", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-6, 0},
      {"kmol", {0, 0, 0, 0, 0, 1, 0, 0}, 1000, 0},
      {"m\u00B2", {0, 2, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"m**2", {0, 2, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"m^\u22121", {0, -1, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"N\u00B7m", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"N\u22C5m", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"Nm", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"J/kg/K", {0, 2, -2, 0, -1, 0, 0, 0}, 1, 0},
      {"W/m^2*K", {1, 0, -3, 0, 1, 0, 0, 0}, 1, 0},
      {"1/K", {0, 0, 0, 0, -1, 0, 0, 0}, 1, 0},
      {"1/s", {0, 0, -1, 0, 0, 0, 0, 0}, 1, 0},
      {"C^2/(N*m^2)", {-1, -3, 4, 2, 0, 0, 0, 0}, 1, 0},
      {"\u00B0C", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 273.15},
      {"(degC)", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 273.15},
      {"deg", {0, 0, 0, 0, 0, 0, 0, 1}, 0.017453292519943295, 0},
      {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, 0},
      {"%", {0, 0, 0, 0, 0, 0, 0, 0}, 0.01, 0},
      {"Ah", {0, 0, 1, 1, 0, 0, 0, 0}, 3600, 0},
      {"mAh", {0, 0, 1, 1, 0, 0, 0, 0}, 3.6, 0},
      {"hPa", {1, -1, -2, 0, 0, 0, 0, 0}, 100, 0},
      {"kWp", {1, 2, -3, 0, 0, 0, 0, 0}, 1000, 0},
      {"MWdc", {1, 2, -3, 0, 0, 0, 0, 0}, 1e6, 0},
      {"hPa/m", {1, -2, -2, 0, 0, 0, 0, 0}, 100, 0},
      {"  m / s  ", {0, 1, -1, 0, 0, 0, 0, 0}, 1, 0},
      // As people type them: digits after a name raise it, and names typed
      // right after an exponent multiply it inside its side of a "/".
      {"m2", {0, 2, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"kg/m3", {1, -3, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"cm2", {0, 2, 0, 0, 0, 0, 0, 0}, 0.0001, 0},
      {"W/m2K", {1, 0, -3, 0, -1, 0, 0, 0}, 1, 0},
      {"W/m\u00B2K", {1, 0, -3, 0, -1, 0, 0, 0}, 1, 0},
      {"W/m^2K", {1, 0, -3, 0, -1, 0, 0, 0}, 1, 0},
      {"Ohm", {1, 2, -3, -2, 0, 0, 0, 0}, 1, 0},
      {"ohms", {1, 2, -3, -2, 0, 0, 0, 0}, 1, 0},
      {"kohms", {1, 2, -3, -2, 0, 0, 0, 0}, 1000, 0},
      {"mOhm", {1, 2, -3, -2, 0, 0, 0, 0}, 0.001, 0},
      {"kVAR", {1, 2, -3, 0, 0, 0, 0, 0}, 1000, 0},
      {"volts", {1, 2, -3, -1, 0, 0, 0, 0}, 1, 0},
      {"kilowatts", {1, 2, -3, 0, 0, 0, 0, 0}, 1000, 0},
      {"megawatt", {1, 2, -3, 0, 0, 0, 0, 0}, 1e6, 0},
      {"milliamps", {0, 0, 0, 1, 0, 0, 0, 0}, 0.001, 0},
      {"milliohm", {1, 2, -3, -2, 0, 0, 0, 0}, 0.001, 0},
      {"megaohms", {1, 2, -3, -2, 0, 0, 0, 0}, 1e6, 0},
  };
  for (const auto& c : cases) {
    auto unit = parse_unit(c.text);
    // The assertion leaves the whole test on failure, so the result is not dereferenced when there
    // is no unit, and the cases after it do not run.
    ASSERT_TRUE(unit.ok()) << c.text << ": " << unit.message();
    EXPECT_EQ(unit->dim, dim(c.exponents)) << c.text;
    // Factors are compared bit for bit, with no tolerance. Changing the order in which factors are
    // multiplied or divided can move the last digit and fail here.
    EXPECT_EQ(unit->factor, c.factor) << c.text;
    EXPECT_EQ(unit->offset, c.offset) << c.text;
  }
}

TEST(Units, RefusesWithTheExactMessage) {
  // One character over the limit of sixty. The case's text is a std::string so that this built
  // text can stand beside the literals.
  const std::string sixty_one(61, 'm');
  struct Case {
    std::string text;
    std::string message;
  };
  // An unknown name is reported by itself, a text that breaks the grammar is quoted whole. "e m"
  // stops at the unknown name e before the stray m matters, while "kg m" has a known first name
  // and so is refused as a whole text. A closing parenthesis too many also counts as a broken
  // text, not as an unbalanced one.
  const Case cases[] = {
      // hPa is a name of its own, not a hecto prefix.
      {"hW", "unknown unit: hW"},
      {"hbar", "unknown unit: hbar"},
      {"khPa", "unknown unit: khPa"},
      {"TW", "unknown unit: TW"},
      {"kNm", "unknown unit: kNm"},
      {"mmin", "unknown unit: mmin"},
      {"mdeg", "unknown unit: mdeg"},
      {"krev", "unknown unit: krev"},
      {"psig", "unknown unit: psig"},
      {"kpsi", "unknown unit: kpsi"},
      {"e m", "unknown unit: e"},
      {"\u00B0C^2", "an offset unit cannot be raised to a power"},
      {"1/\u00B0C", "an offset unit cannot be combined with another unit"},
      {"degC*m", "an offset unit cannot be combined with another unit"},
      {"(m/s", "unbalanced parenthesis"},
      {"(m m)", "unbalanced parenthesis"},
      {"m/s)", "not a unit: m/s)"},
      {"kg m", "not a unit: kg m"},
      {"m/", "not a unit: m/"},
      {"m*", "not a unit: m*"},
      {"*m", "not a unit: *m"},
      {"m//s", "not a unit: m//s"},
      {"^2", "not a unit: ^2"},
      {"m^2^3", "not a unit: m^2^3"},
      {"10/s", "not a unit: 10/s"},
      {"1m", "not a unit: 1m"},
      {"1.5", "not a unit: 1.5"},
      {"m^ 2", "not a unit: m^ 2"},
      {"m^+2", "not a unit: m^+2"},
      {"m^(0.5)", "not a unit: m^(0.5)"},
      {"m^(1/0)", "not a unit: m^(1/0)"},
      {"m_s", "not a unit: m_s"},
      {"m2.5", "not a unit: m2.5"},
      {"W/m2K00", "not a unit: W/m2K00"},
      {"m0", "not a unit: m0"},
      {"m12", "not a unit: m12"},
      {"m2 K", "not a unit: m2 K"},
      {"W/m2K2x", "unknown unit: x"},
      {"kiloW", "unknown unit: kiloW"},
      {"kilom", "unknown unit: kilom"},
      {"degrees", "unknown unit: degrees"},
      {"hours", "unknown unit: hours"},
      {"", "empty or oversized unit"},
      {"   ", "empty or oversized unit"},
      {sixty_one, "empty or oversized unit"},
  };
  for (const auto& c : cases) {
    auto unit = parse_unit(c.text);
    ASSERT_FALSE(unit.ok()) << c.text;
    EXPECT_EQ(unit.message(), c.message) << c.text;
  }
}

TEST(Units, SixtyCharactersStillRead) {
  // Two characters of "kg" and 29 times "*m" make exactly 60, which is also why the length
  // exponent below is 29.
  std::string sixty = "kg";
  while (sixty.size() < 60) sixty += "*m";
  ASSERT_EQ(sixty.size(), 60u);
  auto unit = parse_unit(sixty);
  ASSERT_TRUE(unit.ok()) << unit.message();
  EXPECT_EQ(unit->dim[BaseDimension::Length], (Rational64{29, 1}));
  EXPECT_EQ(parse_unit(sixty + "s").message(), "empty or oversized unit");
  // Blanks around the text are trimmed before counting.
  EXPECT_TRUE(parse_unit("  " + sixty + "  ").ok());
  // "m\u00B2" counts as the three characters of "m^2".
  std::string squared = "kg";
  while (squared.size() < 56) squared += "*m";
  // 56 characters and the four of "*m^2" make 60, just within the limit. The next text adds six
  // and comes to 62.
  EXPECT_TRUE(parse_unit(squared + "*m\u00B2").ok());
  EXPECT_EQ(parse_unit(squared + "*m*m\u00B2").message(), "empty or oversized unit");
}

TEST(Units, ExponentForms) {
  auto half = parse_unit("m^(1/2)");
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(half->dim[BaseDimension::Length], (Rational64{1, 2}));
  // A decimal exponent needs no parentheses, a fraction does. Blanks are allowed inside the
  // parentheses, though "m^ 2" is refused above.
  for (const char* same : {"m^0.5", "m^( 1 / 2 )"}) {
    auto u = parse_unit(same);
    ASSERT_TRUE(u.ok()) << same;
    EXPECT_EQ(u->dim, half->dim) << same;
    EXPECT_EQ(u->factor, half->factor) << same;
  }
  auto neg = parse_unit("s^( -3 / 2 )");
  ASSERT_TRUE(neg.ok());
  EXPECT_EQ(neg->dim[BaseDimension::Time], (Rational64{-3, 2}));
  // The power applies to the factor as well as to the exponents: 1000 squared is 1e6, the same as
  // km^2 over s^2.
  auto squared = parse_unit("(km/s)^2");
  auto written = parse_unit("km^2/s^2");
  ASSERT_TRUE(squared.ok() && written.ok());
  EXPECT_EQ(squared->dim, written->dim);
  EXPECT_EQ(squared->factor, written->factor);
}

TEST(Units, ExponentOverflowIsNotAUnit) {
  // 2^62 squared leaves the 64-bit range of the exact exponents.
  const std::string text = "(m^4611686018427387904)^4";
  // The exponent would be 2^62 times 4, that is 2^64, and the largest 64-bit signed integer is
  // 2^63 - 1. The parser has to answer with a refusal instead of a wrapped exponent.
  EXPECT_EQ(parse_unit(text).message(), "not a unit: " + text);
  // Here the addition overflows: the exponent is already 2^63 - 1 and the second m adds 1.
  const std::string sum = "m^9223372036854775807*m";
  EXPECT_EQ(parse_unit(sum).message(), "not a unit: " + sum);
  // Both exponents fit, their difference does not. The denominators are neighbouring integers and
  // share no factor, so the common denominator is their product, about 1e24.
  const std::string wide = "m^(1/999999999999)/m^(1/999999999998)";
  EXPECT_EQ(parse_unit(wide).message(), "not a unit: " + wide);
}

TEST(Units, ParseRatio) {
  struct Case {
    const char* text;
    std::optional<Rational64> expected;
  };
  // Results are in lowest terms with the sign in the numerator: 2/-4 becomes -1/2. The text with
  // 19 decimals is refused because its denominator would be 10^19, above the 64-bit limit of about
  // 9.22e18, and the fraction cannot be reduced.
  const Case cases[] = {
      {"2", Rational64{2, 1}},
      {"-2", Rational64{-2, 1}},
      {"1/2", Rational64{1, 2}},
      {"2/-4", Rational64{-1, 2}},
      {" 3 / 6 ", Rational64{1, 2}},
      {"0.25", Rational64{1, 4}},
      {"-1.25", Rational64{-5, 4}},
      {".5", Rational64{1, 2}},
      {"0", Rational64{0, 1}},
      {"-9223372036854775808", Rational64{INT64_MIN, 1}},
      {"1/0", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"x", std::nullopt},
      {"0.1234567890123456789", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"1/-9223372036854775808", std::nullopt},  // 1/2^63 does not fit
      {"+-0.5", std::nullopt},  // one sign at most
      {"--0.5", std::nullopt},
      {"-+1", std::nullopt},
      {".-5", std::nullopt},
      {"-.5", Rational64{-1, 2}},
      {"+0.5", Rational64{1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_ratio(c.text), c.expected) << c.text;
}

TEST(Units, SplitQuantityText) {
  struct Case {
    const char* text;
    bool reads;
    double number;
    const char* unit;
  };
  // An e without digits after it is no exponent, so "1e m" reads as 1 with the rest, "e m", as its
  // unit. The split does not check the unit. A number too large for a double comes back as
  // infinity and still counts as read.
  const Case cases[] = {
      {"10m", true, 10, "m"},
      {"10 m", true, 10, "m"},
      {"2eV", true, 2, "eV"},
      {"2 eV", true, 2, "eV"},
      {"1e3 m", true, 1000, "m"},
      {"1e m", true, 1, "e m"},
      {"5.", true, 5, "kg"},
      {".5 m", true, 0.5, "m"},
      {"3.5", true, 3.5, "kg"},
      {"\u3000 -2.5E-1 \u00B0C ", true, -0.25, "\u00B0C"},
      {"1e400 m", true, INFINITY, "m"},
      {"- 5 m", false, 0, ""},
      {"m", false, 0, ""},
      {"", false, 0, ""},
      {".e", false, 0, ""},
  };
  for (const auto& c : cases) {
    // The second argument is the unit given to a bare number, which is why "5." and "3.5" expect
    // kg.
    auto split = split_quantity_str(c.text, "kg");
    ASSERT_EQ(split.has_value(), c.reads) << c.text;
    // For texts that do not read, the number and unit in the table are only fillers.
    if (!split) continue;
    EXPECT_EQ(split->first, c.number) << c.text;
    EXPECT_EQ(split->second, c.unit) << c.text;
  }
}

// A number that is not zero but reads as zero, told from a zero written as
// such; a number the unit's factor takes below the doubles vanishes too.
TEST(Units, NumbersThatVanish) {
  struct Case {
    const char* text;
    bool vanishing;
  };
  // 1e-320 and 5e-324 are subnormal doubles but not zero, so they have not vanished. In "1/1e999"
  // the number read is the leading 1.
  const Case cases[] = {
      {"1e-999 V", true},     {" -2.5E-400", true},  {"0.000001e-330 m", true}, {"1e-320 V", false},
      {"5e-324", false},      {"0e-999 V", false},   {"-0.000 m", false},        {"1e999 V", false},
      {"1e m", false},        {"V", false},          {"", false},                {"1/1e999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(writes_vanishing_number(c.text), c.vanishing) << c.text;
  EXPECT_TRUE(vanishes_to_zero(InputValue(std::string("1e-999 degC")), 0.0, 1.0));
  // The number itself is a nonzero double, but 1e-320 times 1e-9 is 1e-329, below the smallest
  // subnormal of about 4.9e-324, so the product is zero.
  EXPECT_TRUE(vanishes_to_zero(InputValue(1e-320), 1e-320, 1e-9));
  EXPECT_FALSE(vanishes_to_zero(InputValue(1e-320), 1e-320, 1.0));
  EXPECT_FALSE(vanishes_to_zero(InputValue(0.0), 0.0, 1.0));
}

TEST(Units, SplitQuantityInputs) {
  auto from_int = split_quantity_text(InputValue(std::int64_t{3}), "m/s");
  ASSERT_TRUE(from_int);
  EXPECT_EQ(from_int->first, 3.0);
  EXPECT_EQ(from_int->second, "m/s");
  auto from_float = split_quantity_text(InputValue(2.5), "m/s");
  ASSERT_TRUE(from_float);
  EXPECT_EQ(from_float->first, 2.5);
  auto from_text = split_quantity_text(InputValue(std::string("4 km/h")), "m/s");
  ASSERT_TRUE(from_text);
  EXPECT_EQ(from_text->second, "km/h");
  // Inputs held as JSON values are refused whatever they contain, even a string that would split
  // well as plain text.
  EXPECT_FALSE(split_quantity_text(InputValue(JsonValue::boolean(true)), "m/s"));
  EXPECT_FALSE(split_quantity_text(InputValue(JsonValue::string("4 m/s")), "m/s"));
  EXPECT_FALSE(split_quantity_text(InputValue(JsonValue::number_text("4")), "m/s"));
}

TEST(Units, ConvertToSi) {
  const auto temperature = kind("temperature", "K", dim({0, 0, 0, 0, 1, 0, 0, 0}));
  const auto temperature_difference = kind("temperature_difference", "K", dim({0, 0, 0, 0, 1, 0, 0, 0}), true);
  const auto efficiency = kind("efficiency", "1", dim({0, 0, 0, 0, 0, 0, 0, 0}));
  // Angle is a base dimension of its own, so degrees do not pass as a plain ratio, nor rpm as a
  // frequency in Hz.
  const auto angle = kind("angle", "rad", dim({0, 0, 0, 0, 0, 0, 0, 1}));
  const auto angular_frequency = kind("angular_frequency", "rad/s", dim({0, 0, -1, 0, 0, 0, 0, 1}));
  const auto frequency = kind("frequency", "Hz", dim({0, 0, -1, 0, 0, 0, 0, 0}));
  const auto charge = kind("charge", "C", dim({0, 0, 1, 1, 0, 0, 0, 0}));
  struct Case {
    const char* text;
    const QuantityKind* kind;
    bool same;
    double si;
  };
  // 77 degF is 25 degC, hence 298.15 K. The same "25 degC" gives 298.15 as a temperature but 25 as
  // a difference, where the offset is dropped.
  const Case cases[] = {
      {"25 degC", &temperature, true, 298.15},
      {"25 degC", &temperature_difference, true, 25},
      {"77 degF", &temperature, true, 298.15},
      {"212 \u00B0F", &temperature, true, 373.15},
      {"5 %", &efficiency, true, 0.05},
      {"0.3", &efficiency, true, 0.3},
      {"60 deg", &angle, true, 1.0471975511965976},
      {"60 deg", &efficiency, false, 0},
      {"1 rad", &efficiency, false, 0},
      {"60 rpm", &angular_frequency, true, 6.283185307179586},
      {"60 rpm", &frequency, false, 0},
      {"100 Ah", &charge, true, 360000},
      {"2500 mAh", &charge, true, 9000},
      {"50 Ah", &charge, true, 180000},
  };
  for (const auto& c : cases) {
    // The steps depend on each other: the kind supplies the unit of a bare number, the unit is
    // parsed, the dimensions are compared, and only a match is converted. Where they differ, the
    // expected value 0 is a filler.
    auto split = split_quantity_str(c.text, c.kind->unit);
    ASSERT_TRUE(split) << c.text;
    auto unit = parse_unit(split->second);
    ASSERT_TRUE(unit.ok()) << c.text << ": " << unit.message();
    ASSERT_EQ(same_dimension(*unit, *c.kind), c.same) << c.text << " as " << c.kind->name;
    if (c.same) {
      EXPECT_EQ(convert_to_si(split->first, *unit, *c.kind), c.si) << c.text << " as " << c.kind->name;
    }
  }
}

TEST(Units, TableLookupIsExact) {
  auto ohm = lookup_unit("\u03A9");
  ASSERT_TRUE(ohm);
  EXPECT_TRUE(ohm->prefixes);
  // The lookup takes whole names and splits off no prefix. Both km and deg are missing here
  // although parse_unit reads them.
  EXPECT_FALSE(lookup_unit("km"));
  EXPECT_FALSE(lookup_unit("deg"));
  EXPECT_EQ(lookup_unit("hPa")->factor, 100);
  // Without prefixes, "khPa" stays an unknown unit for the parser.
  EXPECT_FALSE(lookup_unit("hPa")->prefixes);
  // The mechanical horsepower, 550 foot-pounds of force a second, in watts.
  EXPECT_EQ(lookup_unit("hp")->factor, 745.6998715822702);
}

}  // namespace
}  // namespace qv
