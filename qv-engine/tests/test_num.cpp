// Number texts: float spellings, integer texts and their digit limit, and the
// exact rational of a double's shortest text.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/text.h"
#include "runtime/num.h"
#include "runtime/py.h"
#include "test_literal.h"

namespace qv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Num, FloatTextsAccepted) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {" 2.5 ", 2.5},
      {"+1e3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1_000.25", 1000.25},
      {"1e1_0", 1e10},
      {"1E+05", 1e5},
      {"-0", -0.0},
      {"INF", kInf},
      {"Infinity", kInf},
      {"-inf", -kInf},
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e-999", 0.0},
      {"0e99999999999999999999", 0.0},
      {"0.0000000000000000000000000001e400", kInf},
      {"1000000000000000000000000000000e-400", 0.0},
      {"2.4703282292062328e-324", 5e-324},      // just above half the smallest subnormal
      {"2.4703282292062327e-324", 0.0},         // just below it
      {"9007199254740993", 9007199254740992.0}, // a tie rounds to even
      {"\u00a0\u30007\u2028", 7.0},             // Unicode white space at both ends
      {"\t\n 3 \r\x0b\x0c", 3.0},
  };
  for (const auto& c : cases) {
    auto got = parse_float_text(c.text);
    ASSERT_TRUE(got.has_value()) << "'" << c.text << "'";
    EXPECT_EQ(*got, c.expected) << "'" << c.text << "'";
    EXPECT_EQ(std::signbit(*got), std::signbit(c.expected)) << "'" << c.text << "'";
  }
  for (const char* nan_text : {"NaN", "-nan", "+NAN"}) {
    auto got = parse_float_text(nan_text);
    ASSERT_TRUE(got.has_value()) << nan_text;
    EXPECT_TRUE(std::isnan(*got)) << nan_text;
    EXPECT_FALSE(std::signbit(*got)) << nan_text;
  }
}

TEST(Num, FloatTextsRefused) {
  const char* cases[] = {
      "",      "+",     "-",    ".",      "e5",     "+-1",   "--1", "1e",     "1.2.3", "1__0",   "_1",
      "1_",    "1_.5",  "1._5", "1_e5",   "1e_5",   "infinit", "infinityy", "0x10", "1 000", "1e5.0",
      "1+2",   "1e+-5", "+ 1",  "\u0661", "1\u0662", "\x1c" "1", "inf_", "i_nf", "nan1", "1,5",
  };
  for (const char* text : cases) EXPECT_FALSE(parse_float_text(text).has_value()) << "'" << text << "'";
}

TEST(Num, IntTexts) {
  const std::string four_thousand_three_hundred(4300, '7');
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {" 42 ", "42"},
      {"-1_000", "-1000"},
      {"+7", "7"},
      {"007", "7"},
      {"-0", "0"},
      {"9223372036854775807", "9223372036854775807"},
      {"9223372036854775808", "9223372036854775808"},
      {"-9223372036854775809", "-9223372036854775809"},
      {"\u30001\u2029", "1"},
      {"1__0", "!Value: invalid literal for int() with base 10: '1__0'"},
      {"_1", "!Value: invalid literal for int() with base 10: '_1'"},
      {"1_", "!Value: invalid literal for int() with base 10: '1_'"},
      {"1.0", "!Value: invalid literal for int() with base 10: '1.0'"},
      {"", "!Value: invalid literal for int() with base 10: ''"},
      {"--1", "!Value: invalid literal for int() with base 10: '--1'"},
      {" 1 2 ", "!Value: invalid literal for int() with base 10: ' 1 2 '"},
      {"-_1", "!Value: invalid literal for int() with base 10: '-_1'"},
      {"it's", "!Value: invalid literal for int() with base 10: \"it's\""},
      {"0x10", "!Value: invalid literal for int() with base 10: '0x10'"},
      {"\t5x", "!Value: invalid literal for int() with base 10: '\\t5x'"},
      {"-" + std::string(4301, '0'),
       "!Value: Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; "
       "use sys.set_int_max_str_digits() to increase the limit"},
  };
  for (const auto& c : cases) {
    auto got = int_from_text(new_str(c.text));
    EXPECT_EQ(testing::check_result(testing::parse_expected(c.expected), got), "") << "'" << c.text << "'";
  }

  // 4300 digits are read (underscores do not count); one more is refused.
  auto big = int_from_text(new_str(" " + four_thousand_three_hundred + "_7"));
  ASSERT_FALSE(big.ok());
  EXPECT_NE(big.error().message().find("value has 4301 digits"), std::string::npos);
  auto limit = int_from_text(new_str(four_thousand_three_hundred));
  ASSERT_TRUE(limit.ok());
  ASSERT_TRUE(limit->is(Tag::BigInt));
  EXPECT_EQ(limit->bigint(), mpz_class(four_thousand_three_hundred, 10));
}

TEST(Num, FractionFromLiteral) {
  struct Case {
    double d;
    std::string numerator;
    std::string denominator;
  };
  const Case cases[] = {
      {0.1, "1", "10"},
      {2.5, "5", "2"},
      {1e22, "10000000000000000000000", "1"},
      {-0.0, "0", "1"},
      {1.0 / 3.0, "3333333333333333", "10000000000000000"},
      {-1.5e-7, "-3", "20000000"},
      {123456789012345680.0, "123456789012345680", "1"},
      {5e-324, "1", "2" + std::string(323, '0')},
  };
  for (const auto& c : cases) {
    auto got = fraction_from_literal(c.d);
    ASSERT_TRUE(got.has_value()) << c.d;
    EXPECT_EQ(got->get_num(), mpz_class(c.numerator, 10)) << c.d;
    EXPECT_EQ(got->get_den(), mpz_class(c.denominator, 10)) << c.d;
  }
  EXPECT_FALSE(fraction_from_literal(kInf).has_value());
  EXPECT_FALSE(fraction_from_literal(-kInf).has_value());
  EXPECT_FALSE(fraction_from_literal(std::nan("")).has_value());
}

// The one white-space rule of the engine is the Unicode White_Space
// property, whoever asks (str methods, units, number texts).
TEST(Num, WhiteSpaceIsTheUnicodeProperty) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c)
    ASSERT_EQ(is_white_space(c), u_isUWhiteSpace(static_cast<UChar32>(c)) != 0) << "U+" << std::hex << static_cast<std::uint32_t>(c);
  struct Case {
    const char* text;
    const char* stripped;
  };
  const Case cases[] = {
      {"", ""},
      {" \t\n", ""},
      {"\u00A0 3 m\u3000", "3 m"},
      {"\u2009x\u2009y\u205F", "x\u2009y"},
      {"\u001Fx", "\u001Fx"},  // a control character that is no white space
  };
  for (const Case& c : cases) EXPECT_EQ(strip_white_space(c.text), c.stripped) << c.text;
}

TEST(Num, DecimalGrammar) {
  struct Case {
    const char* text;
    bool decimal;
  };
  const Case cases[] = {
      {"5", true},     {"5.", true},    {".5", true},    {"1.5e-3", true}, {"2E+10", true},
      {"", false},     {".", false},    {"e5", false},   {"5e", false},    {"5e+", false},
      {"-5", false},   {"+.5", false},  {" 5", false},   {"1_0", false},   {"5.5.5", false},
      {"inf", false},  {"0x10", false}, {"1e5.5", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_decimal_text(c.text), c.decimal) << c.text;
  EXPECT_TRUE(equals_ignoring_ascii_case("InFiNiTy", "infinity"));
  EXPECT_FALSE(equals_ignoring_ascii_case("infinit", "infinity"));
  EXPECT_FALSE(equals_ignoring_ascii_case("\u0130nf", "inf"));
}

}  // namespace
}  // namespace qv
