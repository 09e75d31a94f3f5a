// format(value, spec); registers the format operation of the text
// differential table.
#include <gtest/gtest.h>

#include "differential.h"
#include "runtime/pyfmt.h"
#include "runtime/py_text.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

QV_DIFF_OP("format", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(std::string text, py_format(a[0], a[1].str()));
  return new_str(std::move(text));
});

struct Case {
  const char* value;  // literal
  const char* spec;
  const char* expected;  // text, or "!Kind: message"
};

void check_cases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    Result<std::string> r = py_format(parse_literal(c.value), c.spec);
    std::string got = r.ok() ? *r : "!" + r.error().debug_text();
    std::string expected = c.expected;
    if (expected.starts_with("!")) {
      ASSERT_FALSE(r.ok()) << c.value << " with '" << c.spec << "' gave " << got;
      const std::size_t colon = expected.find(": ");
      const std::string kind = expected.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
      EXPECT_EQ(error_kind_name(r.error().kind()), kind) << c.value << " with '" << c.spec << "'";
      if (colon != std::string::npos) {
        EXPECT_EQ(r.error().message(), expected.substr(colon + 2)) << c.value << " with '" << c.spec << "'";
      }
    } else {
      EXPECT_EQ(got, expected) << c.value << " with '" << c.spec << "'";
    }
  }
}

TEST(PyFormat, Integers) {
  const Case cases[] = {
      {"255", "x", "ff"},
      {"255", "#X", "0XFF"},
      {"255", "#010x", "0x000000ff"},
      {"255", "b", "11111111"},
      {"255", "_b", "1111_1111"},
      {"255", "o", "377"},
      {"255", "#o", "0o377"},
      {"255", "+d", "+255"},
      {"255", " d", " 255"},
      {"255", "^9", "   255   "},
      {"255", "*<6", "255***"},
      {"255", "é>5", "éé255"},
      {"-1234567", ",", "-1,234,567"},
      {"-1234567", "_", "-1_234_567"},
      {"-1234567", "012", "-00001234567"},
      {"-1234567", "014,", "-00001,234,567"},  // 14 characters; the padding has no separators
      {"-255", "#x", "-0xff"},
      {"65", "c", "A"},
      {"65", "5c", "A    "},
      {"1114112", "c", "!Value: %c arg not in range(0x110000)"},
      {"55296", "c", "!Value: %c arg not in range(0x110000)"},
      {"5", "<05", "5    "},
      {"5", ".2", "!Value: Precision not allowed in integer format specifier"},
      {"5", ".2f", "5.00"},
      {"5", "e", "5.000000e+00"},
      {"5", ",x", "!Value: Cannot specify ',' with 'x'."},
      {"True", "d", "1"},
      {"True", "", "True"},
      {"-9223372036854775808", "", "-9223372036854775808"},
      {"123456789012345678901234567890", ",", "123,456,789,012,345,678,901,234,567,890"},
      {"123456789012345678901234567890", "_x", "1_8ee9_0ff6_c373_e0ee_4e3f_0ad2"},
      {"123456789012345678901234567890", ".3e", "1.235e+29"},
  };
  check_cases(cases);
}

TEST(PyFormat, HugeIntegers) {
  mpz_class big = 1;
  big <<= 20000;
  PyValue v = value_from_bigint(big);
  const std::string to_text_message = int_text_limit_error().message();
  EXPECT_EQ(py_format(v, "").error().message(), to_text_message);
  EXPECT_EQ(py_format(v, "d").error().message(), to_text_message);
  std::string n_message = py_format(v, "n").error().message();
  EXPECT_EQ(n_message.size(), 142u);
  EXPECT_NE(n_message.find("use" + std::string(26, ' ') + "sys."), std::string::npos);
  Result<std::string> hex = py_format(v, "x");
  ASSERT_TRUE(hex.ok());
  EXPECT_EQ(hex->size(), 5001u);
  EXPECT_EQ(py_format(v, "f").error().kind(), ErrorKind::Overflow);
}

TEST(PyFormat, Floats) {
  const Case cases[] = {
      {"1234.5678", ".2f", "1234.57"},
      {"1234.5678", ",.2f", "1,234.57"},
      {"1234.5678", ".3e", "1.235e+03"},
      {"1234.5678", ".3E", "1.235e+03"},
      {"0.1234", ".1%", "12.3%"},
      {"1234.5678", "+.1f", "+1234.6"},
      {"1234.5678", "10.1f", "    1234.6"},
      {"1234.5678", "<10.1f", "1234.6    "},
      {"1234.5678", "=+12.1f", "+     1234.6"},
      {"-1.5", "010.1f", "-0000001.5"},
      {"0.125", ".2f", "0.12"},
      {"0.375", ".2f", "0.38"},
      {"0.3333333333333333", "+", "+0.333333333333"},
      {"0.5", "10", "       0.5"},
      {"inf", ".2f", "inf"},
      {"inf", "%", "inf%"},
      {"nan", "e", "nan"},
      {"-inf", "F", "-inf"},
      {"1e16", "", "1e+16"},
      {"123456.789", ".12g", "123456.789"},
      {"123456.0", ",g", "123,456"},
      {"1234567.0", ",g", "1.23457e+06"},
      {"2.5", ".0f", "2"},
      {"-0.0", ".1f", "-0.0"},
      {"1.5", " .2f", " 1.50"},
      {"1.5", "#.3g", "1.5"},
      {"1.5", "_.2f", "1.500000"},
      {"1.5", "abc", "1.5"},
      {"1e300", ".2e", "1.00e+300"},
      {"5e-324", "g", "4.94066e-324"},
  };
  check_cases(cases);
}

TEST(PyFormat, FractionsComplexAndOthers) {
  const Case cases[] = {
      {"Fraction(1, 3)", ".5f", "0.33333"},
      {"Fraction(-1, 1000)", ".2f", "-0.00"},
      {"Fraction(5, 2)", ".0f", "2"},
      {"Fraction(7, 2)", ".0f", "4"},
      {"Fraction(1, 3)", "", "1/3"},
      {"Fraction(1, 3)", ".3g", "0.333"},
      {"complex(1.0, -2.0)", ".1f", "(1.0-2.0j)"},
      {"complex(1.0, -2.0)", "", "(1-2j)"},
      {"'abc'", ">5", "!Unsupported: format spec >5 for this value"},
      {"'abc'", "", "abc"},
      {"None", "", "None"},
      {"[1]", "d", "!Unsupported: format spec d for this value"},
  };
  check_cases(cases);
  EXPECT_EQ(**format_fraction_fixed(mpq_class(1, 8), ".2f"), "0.12");
  EXPECT_EQ(**format_fraction_fixed(mpq_class(3, 8), ".+2f"), "0.38");
  EXPECT_EQ(format_fraction_fixed(mpq_class(1, 8), "5.2f"), std::nullopt);
}

TEST(PyFormat, ParseSpec) {
  std::optional<FormatSpec> s = parse_format_spec("*^+#012_.3x");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fill, U'*');
  EXPECT_EQ(s->align, '^');
  EXPECT_EQ(s->sign, '+');
  EXPECT_TRUE(s->alternate);
  EXPECT_TRUE(s->zero);
  EXPECT_EQ(s->width, 12u);
  EXPECT_EQ(s->grouping, '_');
  EXPECT_EQ(s->precision, 3u);
  EXPECT_EQ(s->type, "x");
  s = parse_format_spec("010");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fill, U'0');
  EXPECT_EQ(s->align, '=');
  EXPECT_EQ(parse_format_spec("1048576")->width, 1048576u);
  for (const char* bad : {"1048577", ".f", "99999999999999999999999", ".99999999999999999999999", "xx", "5.2ff"}) {
    EXPECT_FALSE(parse_format_spec(bad)) << bad;
  }
  EXPECT_TRUE(parse_format_spec("z"));
  EXPECT_EQ(parse_format_spec("é")->type, "é");
}

}  // namespace
}  // namespace qv
