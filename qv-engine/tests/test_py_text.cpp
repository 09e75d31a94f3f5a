// Text forms: repr, str, quoting, integer and float texts; registers the
// repr/str operations of the text differential table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "differential.h"
#include "runtime/py_text.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

QV_DIFF_OP("repr", [](std::span<const PyValue> a) -> PyResult { return new_str(py_repr(a[0])); });
QV_DIFF_OP("str", [](std::span<const PyValue> a) -> PyResult { return new_str(py_str(a[0])); });

TEST(PyText, Repr) {
  struct Case {
    const char* literal;
    const char* repr;
  };
  const Case cases[] = {
      {"-5", "-5"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775808", "9223372036854775808"},
      {"1.0", "1.0"},
      {"1e16", "1e+16"},
      {"1e15", "1000000000000000.0"},
      {"123456789012345.6", "123456789012345.6"},
      {"0.0001", "0.0001"},
      {"0.00001", "1e-05"},
      {"-0.0", "-0.0"},
      {"0.30000000000000004", "0.30000000000000004"},
      {"5e-324", "5e-324"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
      {"-inf", "-inf"},
      {"nan", "nan"},
      {"complex(0.0, 1.0)", "1j"},
      {"complex(-0.0, 1.0)", "(-0+1j)"},
      {"complex(1.0, -2.0)", "(1-2j)"},
      {"complex(1.5, nan)", "(1.5+nanj)"},
      {"complex(0.0, -0.0)", "-0j"},
      {"complex(-inf, 2.5)", "(-inf+2.5j)"},
      {"Fraction(3, 4)", "Fraction(3, 4)"},
      {"(1,)", "(1,)"},
      {"()", "()"},
      {"[1, 'a', None, True]", "[1, 'a', None, True]"},
      {"set([])", "set()"},
      {"set([1, 2])", "{1, 2}"},
      {"{}", "{}"},
      {"{'a': 1}", "{'a': 1}"},
      {"{1: [2.5, (3, 'x')]}", "{1: [2.5, (3, 'x')]}"},
  };
  for (const Case& c : cases) EXPECT_EQ(py_repr(parse_literal(c.literal)), c.repr) << c.literal;
}

TEST(PyText, StrDiffersFromReprOnlyForStrAndFraction) {
  EXPECT_EQ(py_str(parse_literal("Fraction(3, 4)")), "3/4");
  EXPECT_EQ(py_str(parse_literal("Fraction(4, 1)")), "4");
  EXPECT_EQ(py_str(new_str("it's")), "it's");
  EXPECT_EQ(py_str(parse_literal("['a']")), "['a']");
  EXPECT_EQ(py_str(parse_literal("2.5")), "2.5");
}

TEST(PyText, BigIntegersAndTheDigitLimit) {
  mpz_class big = 1;
  big <<= 14300;
  EXPECT_EQ(py_repr(value_from_bigint(big)), "<int of 14301 bits>");
  mpz_class ten4300;
  mpz_ui_pow_ui(ten4300.get_mpz_t(), 10, 4300);
  std::string repr = py_repr(value_from_bigint(ten4300 - 1));
  EXPECT_EQ(repr, std::string(4300, '9'));
  EXPECT_EQ(py_repr(value_from_bigint(ten4300)), "<int of 14285 bits>");
  EXPECT_EQ(py_repr(value_from_bigint(-(ten4300 - 1))).size(), 4301u);
  Result<std::string> refused = to_text(ten4300);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), int_text_limit_error());
  EXPECT_EQ(refused.error().kind(), ErrorKind::Value);
  // Fractions write their integers without the limit.
  EXPECT_EQ(py_str(new_fraction(mpq_class(ten4300, 3))).size(), 4303u);
  EXPECT_EQ(format_int(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(PyText, QuoteText) {
  struct Case {
    const char* text;
    const char* quoted;
  };
  const Case cases[] = {
      {"", "''"},
      {"it's", "\"it's\""},
      {"say \"hi\"", "'say \"hi\"'"},
      {"both ' and \"", "'both \\' and \"'"},
      {"\t\a\n\r\\\x7f\x1b", "'\\t\\x07\\n\\r\\\\\\x7f\\x1b'"},
      {"é€😀\xc2\x85", "'é€😀\xc2\x85'"},
  };
  for (const Case& c : cases) EXPECT_EQ(quote_text(c.text), c.quoted) << c.text;
}

TEST(PyText, FormatSig) {
  struct Case {
    double x;
    unsigned n;
    const char* text;
  };
  const Case cases[] = {
      {1234.5, 3, "1.23e+03"}, {100, 3, "100"},          {1.5, 3, "1.5"},
      {0.0001234, 3, "0.000123"}, {1e20, 3, "1e+20"},   {123456, 0, "1e+05"},
      {-0.0, 3, "-0"},          {0.0, 1, "0"},            {2.5, 1, "2"},
      {3.5, 1, "4"},            {99999, 3, "1e+05"},      {0.00001, 5, "1e-05"},
      {-123.456, 12, "-123.456"}, {0.1, 20, "0.10000000000000000555"},
      {NAN, 3, "nan"},          {-INFINITY, 3, "-inf"},   {1e16, 17, "10000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_sig(c.x, c.n), c.text) << c.x << " " << c.n;
  EXPECT_THROW(format_sig(1.0, 65537), ProgrammingFault);
  EXPECT_EQ(format_sig(1.0, 65536).size(), 1u);
}

TEST(PyText, ComplexPartText) {
  EXPECT_EQ(complex_part_text(2.0), "2");
  EXPECT_EQ(complex_part_text(2.5), "2.5");
  EXPECT_EQ(complex_part_text(1e16), "1e+16");
  EXPECT_EQ(complex_part_text(-INFINITY), "-inf");
}

TEST(PyText, Log10Split) {
  EXPECT_EQ(log10_split(0.0), -INFINITY);
  EXPECT_EQ(log10_split(-0.0), -INFINITY);
  EXPECT_TRUE(std::isnan(log10_split(-1.0)));
  EXPECT_TRUE(std::isnan(log10_split(NAN)));
  EXPECT_EQ(log10_split(INFINITY), INFINITY);
  EXPECT_NEAR(log10_split(std::ldexp(1.0, -1074)), -323.3062153431158, 1e-12);
  EXPECT_EQ(log10_split(1.0), 0.0);
  EXPECT_EQ(log10_split(1000.0), 3.0);
  EXPECT_NEAR(log10_split(0.5), -0.3010299956639812, 1e-16);
  EXPECT_NEAR(log10_split(1e-300), -300.0, 1e-13);
}

TEST(PyText, DigitServices) {
  DecimalDigits d = shortest_digits(-0.00125);
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.exponent, -3);
  d = scientific_digits(9.995, 2);
  EXPECT_EQ(d.digits, "999");  // 9.995 is stored a little below the tie
  EXPECT_EQ(d.exponent, 0);
  d = scientific_digits(0.0, 3);
  EXPECT_EQ(d.digits, "0000");
  EXPECT_EQ(d.exponent, 0);
  EXPECT_EQ(fixed_digits(0.125, 2), "0.12");
  EXPECT_EQ(fixed_digits(-2.5, 0), "2");
  EXPECT_EQ(fixed_digits(1e308, 1).size(), 311u);
  EXPECT_EQ(exponent_text(-7), "e-07");
  EXPECT_EQ(exponent_text(300, 'E'), "E+300");
}

}  // namespace
}  // namespace qv
