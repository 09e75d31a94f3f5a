// Working precision, mpf values, the mpf operator hook, the fixed-point
// kernels and the extended-precision functions; registers the operations of
// the mpf differential table (gen_mpf_cases.py).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "differential.h"
#include "runtime/py.h"
#include "runtime/py_ops.h"
#include "modules/mpmath/pympf.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

// Runs with the working precision set to bits, restoring it afterwards.
class AtPrecision {
 public:
  // The guard member is built before this body runs, so it sees the old precision first. Setting
  // the precision in an initialiser ahead of the guard would make the guard restore the new value
  // instead.
  explicit AtPrecision(std::uint64_t bits) { set_working_precision(bits); }

 private:
  PrecisionGuard guard_;
};

// Reads the exact text of bigfloat_exact_text ("-0x3p-2") at bits.
BigFloat from_exact(std::string_view text, std::uint64_t bits) {
  // The result is rounded to nearest even at the given bits, so pass at least as many bits as the
  // text has if the value must stay exact.
  BigFloat out(bits);
  // NaN is returned without a set call: this relies on a newly made BigFloat already holding NaN.
  if (text == "nan") return out;
  if (text == "inf" || text == "-inf") {
    mpfr_set_inf(out.get(), text[0] == '-' ? -1 : 1);
    return out;
  }
  if (text == "0") {
    mpfr_set_zero(out.get(), 1);
    return out;
  }
  // The sign comes off first so that the fixed offset 2 below skips just "0x". For "-0x3p-2" the
  // rest is "0x3p-2", the digits are "3", the exponent is -2, and the result is -3 * 2^-2 = -0.75.
  const bool negative = text[0] == '-';
  if (negative) text.remove_prefix(1);
  const auto p = text.find('p');
  mpz_class m(std::string(text.substr(2, p - 2)), 16);
  if (negative) m = -m;
  mpfr_set_z_2exp(out.get(), m.get_mpz_t(), std::stol(std::string(text.substr(p + 1))), MPFR_RNDN);
  return out;
}

std::string exact_of(const PyValue& v) {
  // Results may come back as Mpf or as Float depending on the working precision. Both are written
  // in the same exact form, so a comparison of texts checks the bits and not the kind; tests that
  // care about the kind check the tag themselves.
  if (v.is(Tag::Mpf)) return bigfloat_exact_text(mpf_value(v));
  if (v.is(Tag::Float)) return bigfloat_exact_text(BigFloat::from_double(v.float_value()));
  return "not a number";
}

// The callers here pass the working precision in force as bits, so the value has the width that a
// result computed at that moment would have.
PyValue mpf_at(std::string_view exact_text, std::uint64_t bits) {
  return bigfloat_to_value(from_exact(exact_text, bits));
}

// An mpf of decimal text at the present precision.
PyValue mpf_text(const char* text) { return mpf_builtin(new_str(text)).value(); }

// Errors pass through unchanged, so the table can expect either an error or the exact text of a
// value.
PyResult exact_result(PyResult r) {
  if (!r.ok()) return r;
  return new_str(exact_of(r.value()));
}

// Arguments are the function name, the precision in bits and the exact text of x. The precision
// has to be set before x is read, because x is rounded to working_precision().
QV_DIFF_OP("mpf_fn", [](std::span<const PyValue> a) -> PyResult {
  AtPrecision at(static_cast<std::uint64_t>(a[1].int_value()));
  PyValue x = mpf_at(a[2].str(), working_precision());
  HookResult r = mpmath_extended_unary(a[0].str(), x);
  // A hook that declines is turned into an error here, before take() is reached, so the case shows
  // up as a mismatch with the table.
  if (!r.handled()) return PyError::other("not handled");
  return exact_result(std::move(r).take());
});
// Arguments are the operator text, the precision in bits and the exact texts of both operands,
// which are rounded to that precision before the hook sees them.
QV_DIFF_OP("mpf_op", [](std::span<const PyValue> a) -> PyResult {
  AtPrecision at(static_cast<std::uint64_t>(a[1].int_value()));
  PyValue x = mpf_at(a[2].str(), working_precision());
  PyValue y = mpf_at(a[3].str(), working_precision());
  HookResult r = mpf_binary_op(x, y, a[0].str());
  if (!r.handled()) return PyError::other("not handled");
  return exact_result(std::move(r).take());
});
// Texts of up to 200 significant bits reach the conversion exactly. A longer one would be rounded
// once here and again on the way to a double.
QV_DIFF_OP("mpf_f64", [](std::span<const PyValue> a) -> PyResult {
  return PyValue::from_float(bigfloat_to_f64(from_exact(a[0].str(), 200)));
});

// ---------------------------------------------------------------------------
// Working precision

TEST(Mpf, DigitsToBits) {
  // The table fits (whole digits + 1) * log2(10), rounded to nearest and at least 1. 15 digits
  // give 16 * 3.3219 = 53.15, so 53; 2.9 counts as 2 and gives 9.97, so 10; -1 gives 0, which is
  // raised to 1.
  struct Case {
    double digits;
    std::uint64_t bits;
  } cases[] = {{15, 53}, {16, 56}, {20, 70}, {30, 103}, {50, 169}, {100, 336}, {0, 3}, {-1, 1}, {2.9, 10}};
  for (const auto& c : cases) EXPECT_EQ(digits_to_bits(c.digits), c.bits) << "digits " << c.digits;
}

// The cases fix how odd arguments are taken: workprec raises -5 to 1 and cuts 200.9 to 200, a
// negative extraprec leaves 53 as it was, and text is refused.
TEST(Mpf, EnterPrecision) {
  struct Case {
    const char* name;
    const char* value;
    std::uint64_t stored;  // precision afterwards, starting from 53
    const char* error;     // expected Type message, or nullptr
  } cases[] = {
      {"workdps", "30", 103, nullptr},   {"workprec", "-5", 1, nullptr},  {"workprec", "200.9", 200, nullptr},
      {"extraprec", "-5", 53, nullptr},  {"extraprec", "10", 63, nullptr}, {"extradps", "0", 53, nullptr},
      {"extradps", "-100", 51, nullptr},  {"workdps", "'30'", 53, "a number is required"},
  };
  for (const auto& c : cases) {
    // enter_precision changes the precision and does not undo it, so a guard per case keeps one
    // case from leaking into the next.
    PrecisionGuard restore;
    set_working_precision(53);
    auto r = enter_precision(c.name, parse_literal(c.value));
    if (c.error) {
      ASSERT_FALSE(r.ok()) << c.name << " " << c.value;
      EXPECT_EQ(r.error(), PyError::type(c.error));
    } else {
      ASSERT_TRUE(r.ok()) << c.name << " " << c.value;
      // On success the return value is the precision that was in force before, which is what a
      // caller needs in order to go back.
      EXPECT_EQ(*r, 53u) << c.name << " " << c.value;
    }
    // Checked for the failing case too: a refused argument must leave the precision at 53.
    EXPECT_EQ(working_precision(), c.stored) << c.name << " " << c.value;
  }
}

TEST(Mpf, NewThreadStartsAt53AndGuardRestoresAfterError) {
  std::uint64_t seen = 0;
  // The working precision belongs to the thread, so the new thread must not inherit what the test
  // thread has set. The join makes it valid to read seen afterwards.
  std::thread([&] { seen = working_precision(); }).join();
  EXPECT_EQ(seen, 53u);

  const std::uint64_t before = working_precision();
  auto compute = []() -> PyResult {
    // The guard lives until the lambda returns. The division in the return statement is therefore
    // evaluated at 300 bits, and the old precision is back before the caller looks at the result,
    // even though that result is an error.
    QV_TRY(PrecisionGuard guard, enter_precision_scoped("workprec", PyValue::from_int(300)));
    EXPECT_EQ(working_precision(), 300u);
    return mpf_binary_op(mpf_text("1"), PyValue::from_int(0), "/").take();  // ZeroDivision
  };
  EXPECT_FALSE(compute().ok());
  EXPECT_EQ(working_precision(), before);
}

// ---------------------------------------------------------------------------
// mpf values and conversions

TEST(Mpf, BuiltinKinds) {
  {
    // At 53 bits an mpf is a plain Float, and mpf of a text is refused. One bit more, at 54, gives
    // a value with the Mpf tag.
    AtPrecision at(53);
    PyValue three = mpf_builtin(PyValue::from_int(3)).value();
    EXPECT_TRUE(three.is(Tag::Float));
    EXPECT_EQ(three.float_value(), 3.0);
    EXPECT_EQ(mpf_builtin(new_str("1")).error(), PyError::type("a number is required"));
  }
  AtPrecision at(54);
  EXPECT_TRUE(mpf_builtin(PyValue::from_int(3)).value().is(Tag::Mpf));
}

TEST(Mpf, BuiltinTexts) {
  AtPrecision at(100);
  EXPECT_TRUE(values_equal(mpf_text(" 0.1 "), mpf_text("0.1")));
  // 0.1 is 0.8 * 2^-3 and 0.8 is 0x0.cccc..., so 25 hex digits fill the 100 bits. The next digit
  // is again c, more than half, so the last c rounds up to d.
  EXPECT_EQ(exact_of(mpf_text("0.1")), exact_of(mpf_at("0xccccccccccccccccccccccccdp-103", 100)));
  // Infinity is accepted as text in mixed case, but "nan" is refused with a ValueError, like
  // malformed text.
  EXPECT_EQ(mpf_builtin(new_str("nan")).error(), PyError::value("cannot create mpf from 'nan'"));
  EXPECT_EQ(mpf_builtin(new_str("1.2.3")).error(), PyError::value("cannot create mpf from '1.2.3'"));
  EXPECT_EQ(exact_of(mpf_text("-Inf")), "-inf");
  EXPECT_EQ(exact_of(mpf_text("2.5e-3")), exact_of(mpf_builtin(parse_literal("Fraction(1, 400)")).value()));
  EXPECT_EQ(mpf_builtin(PyValue::none()).error(), PyError::type("cannot create mpf from this value"));
  EXPECT_EQ(mpf_builtin(parse_literal("complex(1.0, 0.0)")).error(),
            PyError::type("cannot create mpf from this value"));
}

TEST(Mpf, ConversionRounding) {
  {
    AtPrecision at(53);  // big ints read at 64 bits: 2^64 + 1 ties to 2^64
    auto big = value_to_bigfloat(parse_literal("18446744073709551617"));
    ASSERT_TRUE(big);
    EXPECT_EQ(bigfloat_exact_text(*big), "0x1p64");
  }
  AtPrecision at(200);
  PyValue third = mpf_binary_op(mpf_text("1"), PyValue::from_int(3), "/").take().value();
  // Set directly while the outer AtPrecision is alive, which still restores the original value at
  // the end. 2^61 / 3 is 0xaaaaaaaaaaaaaaa.aa..., so the 60-bit result ends in b.
  set_working_precision(60);
  PyValue lower = mpf_builtin(third).value();  // rounds to the present precision
  EXPECT_EQ(exact_of(lower), "0xaaaaaaaaaaaaaabp-61");
}

TEST(Mpf, BigfloatToF64) {
  struct Case {
    const char* exact;
    double expected;
  } cases[] = {
      {"0x20000000000001p0", 9007199254740992.0},     // tie, even below
      {"0x20000000000003p0", 9007199254740996.0},     // tie, even above
      {"0x1p-1074", 4.9406564584124654e-324},         // smallest subnormal
      {"0x1p1024", HUGE_VAL},                         // beyond the range
      {"-0x1p1024", -HUGE_VAL},                       //
      {"0x3p-1076", 4.9406564584124654e-324},         // 0.75 * 2^-1074
      {"0x1000000000000001p-1135", 0.0},  // 2^-1075 + 2^-1135: a tie after 53 bits, then even
  };
  // The last case shows two roundings. The 53-bit step drops 2^-1135 and leaves 2^-1075, exactly
  // half of the smallest subnormal, and the tie goes to 0. A single rounding would give 2^-1074,
  // so subnormal results can differ from mpfr_get_d.
  for (const auto& c : cases) EXPECT_EQ(bigfloat_to_f64(from_exact(c.exact, 200)), c.expected) << c.exact;
  BigFloat negative_zero(100);
  mpfr_set_zero(negative_zero.get(), -1);
  // Negative zero loses its sign in the conversion. An equality test could not show this, since
  // 0.0 == -0.0, hence signbit.
  EXPECT_FALSE(std::signbit(bigfloat_to_f64(negative_zero)));
  // Where the double is the nearest of a normal number, it is MPFR's.
  std::mt19937_64 rng(7);
  // The product is below 2^192 and the exponent lies between -300 and 99, so the values stay below
  // 2^291 and far above the subnormals. In that range a second rounding does not arise and the
  // answer must equal MPFR's.
  for (int i = 0; i < 1000; ++i) {
    BigFloat x(150);
    mpz_class m = mpz_class(std::to_string(rng())) * mpz_class(std::to_string(rng())) * mpz_class(std::to_string(rng()));
    mpfr_set_z_2exp(x.get(), m.get_mpz_t(), static_cast<long>(rng() % 400) - 300, MPFR_RNDN);
    ASSERT_EQ(bigfloat_to_f64(x), mpfr_get_d(x.get(), MPFR_RNDN)) << bigfloat_exact_text(x);
  }
}

TEST(Mpf, RoundToBits) {
  BigFloat almost_two = from_exact("0x1fffffffffffffffffffffffffp-100", 128);  // 2 - 2^-100
  // Rounding up carries past the top bit: all the ones become 2, so the exponent has to grow as
  // well. MPFR keeps significands in [1/2, 1), so 2 is 0.5 * 2^2 and its exponent is 2.
  BigFloat two = round_to_bits(std::move(almost_two), 10);
  EXPECT_EQ(bigfloat_exact_text(two), "0x1p1");
  EXPECT_EQ(mpfr_get_exp(two.get()), 2);
  EXPECT_EQ(bigfloat_exact_text(round_to_bits(from_exact("0x2fp0", 64), 5)), "0x3p4");  // 47 -> 48, tie to even
  EXPECT_EQ(bigfloat_exact_text(round_to_bits(from_exact("0x2dp0", 64), 5)), "0xbp2");  // 45 -> 44, tie to even
  // Zero bits means no rounding, not a result without bits: 45 comes back whole.
  EXPECT_EQ(bigfloat_exact_text(round_to_bits(from_exact("0x2dp0", 64), 0)), "0x2dp0");
}

TEST(Mpf, HooksAndTextForm) {
  AtPrecision at(100);
  PyValue x = mpf_text("0.1");
  EXPECT_TRUE(py_truth(x));
  EXPECT_FALSE(py_truth(mpf_text("0")));
  EXPECT_EQ(to_float(x).value(), 0.1);
  EXPECT_EQ(mpf_repr(x), "mpf('0.1')");
  EXPECT_EQ(mpf_repr(mpf_text("1e20")), "mpf('1e+20')");
  EXPECT_EQ(mpf_repr(mpf_text("3")), "mpf('3.0')");
  // Equality compares exact values across kinds, so 0.5 equals the fraction 1/2, while text is
  // unequal even when it spells the same number.
  EXPECT_TRUE(values_equal(mpf_text("0.5"), parse_literal("Fraction(1, 2)")));
  EXPECT_FALSE(values_equal(x, parse_literal("0.1")));  // 0.1 at 100 bits is not the double
  EXPECT_FALSE(values_equal(x, new_str("0.1")));
  // The double 0.1 is about 5.5e-18 above one tenth, much further than the 100-bit value is, so
  // the mpf is the smaller one.
  EXPECT_EQ(py_compare(x, parse_literal("0.1")).value(), Ordering::Less);
  EXPECT_EQ(py_compare(parse_literal("10**30"), x).value(), Ordering::Greater);
  // NaN has no order, which is reported as an empty optional and not as an error.
  EXPECT_FALSE(mpf_order(x, parse_literal("nan")).has_value());
}

// ---------------------------------------------------------------------------
// The operator hook

TEST(Mpf, BinaryOperatorCases) {
  AtPrecision at(100);
  // The power rows hold most of the edge cases. A whole float exponent such as 3.0 acts like the
  // integer 3 for a negative base, but 1e9 does not and is reported as a complex power. The sign
  // of a zero base counts too: -0.0 to the 0.5 is refused, where 0 gives 0.
  struct Case {
    const char* left;  // a literal; "m:" marks decimal text read as mpf
    const char* op;
    const char* right;
    const char* expected;  // exact text, or an error as "!Kind: message"
  } cases[] = {
      {"m:1", "/", "3", "0xaaaaaaaaaaaaaaaaaaaaaaaabp-101"},
      {"m:1", "/", "0", "!ZeroDivision"},
      {"m:1", "/", "0.0", "!ZeroDivision"},
      {"m:1", "/", "m:0", "!ZeroDivision"},
      {"m:1", "+", "'a'", "!Type: unsupported operand type(s) for +"},
      {"None", "**", "m:1", "!Type: unsupported operand type(s) for **"},
      {"m:2", "**", "-2", "0x1p-2"},
      {"m:0", "**", "-1", "!ZeroDivision"},
      {"m:0", "**", "-0.5", "!ZeroDivision"},
      {"m:0", "**", "-inf", "!ZeroDivision"},
      {"m:0", "**", "0", "0x1p0"},
      {"m:0", "**", "0.5", "0"},
      {"m:-8", "**", "3", "-0x1p9"},
      {"m:-8", "**", "3.0", "-0x1p9"},
      {"m:-8", "**", "0.3333333333333333", "!Unsupported: a complex power (mpc) of a negative mpf"},
      {"m:-2", "**", "1e9", "!Unsupported: a complex power (mpc) of a negative mpf"},
      {"m:-0.0", "**", "0.5", "!Unsupported: a complex power (mpc) of a negative mpf"},
      {"m:inf", "**", "0.5", "inf"},
      {"m:4", "**", "0.5", "0x1p1"},
      {"m:2", "%", "10", "0x1p10"},  // any other text is a power
      {"Fraction(1, 3)", "*", "m:3", "0x1p0"},
  };
  auto operand = [](std::string_view text) {
    // The view is copied into a std::string because mpf_text needs a terminated C string; the
    // temporary lives until the call is done. The text is read at the 100 bits set above.
    return text.starts_with("m:") ? mpf_text(std::string(text.substr(2)).c_str()) : parse_literal(text);
  };
  for (const auto& c : cases) {
    HookResult r = mpf_binary_op(operand(c.left), operand(c.right), c.op);
    ASSERT_TRUE(r.handled()) << c.left << c.op << c.right;
    PyResult result = std::move(r).take();
    // An error is turned into text as well, so that a case which expected a value shows the error
    // in its failure message.
    std::string got = result.ok() ? exact_of(result.value()) : "!" + result.error().debug_text();
    std::string want = c.expected;
    if (want.starts_with("!")) {
      // Expected errors are compared as parsed results, not as text, and an empty string from
      // check_result means a match.
      auto expected = testing::parse_expected(want);
      EXPECT_EQ(testing::check_result(expected, result), "") << c.left << c.op << c.right;
    } else {
      EXPECT_EQ(got, want) << c.left << c.op << c.right;
    }
  }
}

TEST(Mpf, ExponentRangeIsSigned32BitOnEveryThread) {
  // MPFR keeps its exponent range per thread in thread-safe builds, so a range widened on the main
  // thread alone would not help here. A new thread shows that the range is set wherever the
  // operators run.
  std::thread([] {
    AtPrecision at(64);
    PyValue two = mpf_builtin(PyValue::from_int(2)).value();
    // 2^(2^30) lies beyond MPFR's default range but inside 32 bits.
    PyValue big = mpf_binary_op(two, PyValue::from_int(std::int64_t{1} << 30), "**").take().value();
    EXPECT_EQ(exact_of(big), "0x1p1073741824");
    // MPFR's exponent is one more than the power of two. 2^(2^31) would need 2^31 + 1, above the
    // signed 32-bit maximum 2^31 - 1, so it overflows to infinity.
    PyValue beyond = mpf_binary_op(two, PyValue::from_int(std::int64_t{1} << 31), "**").take().value();
    EXPECT_EQ(exact_of(beyond), "inf");
    // The same offset at the low end: 2^(-2^31 - 1) has the MPFR exponent -2^31, the smallest
    // signed 32-bit value, so it is still a number and not zero.
    PyValue tiny = mpf_binary_op(two, PyValue::from_int(-(std::int64_t{1} << 31) - 1), "**").take().value();
    EXPECT_EQ(exact_of(tiny), "0x1p-2147483649");
  }).join();
}

TEST(Mpf, BinaryOperatorNotHandledAndFloatResults) {
  // Declared outside the block so that the 100-bit value outlives its precision and can be used
  // again at 53 bits.
  PyValue x;
  {
    AtPrecision at(100);
    x = mpf_text("0.1");
    EXPECT_FALSE(mpf_binary_op(x, parse_literal("complex(1.0, 2.0)"), "+").handled());
    EXPECT_FALSE(mpf_binary_op(parse_literal("complex(1.0, 2.0)"), x, "*").handled());
    // Without an mpf operand the hook declines, even for a sum it could work out; complex operands
    // are declined on either side.
    EXPECT_FALSE(mpf_binary_op(PyValue::from_int(1), PyValue::from_float(2.0), "+").handled());
  }
  AtPrecision at(53);  // an mpf made earlier at more bits gives a float now
  PyValue sum = mpf_binary_op(x, PyValue::from_int(1), "+").take().value();
  // The kind of the result follows the precision in force now, not the width of the operands.
  ASSERT_TRUE(sum.is(Tag::Float));
  EXPECT_EQ(sum.float_value(), 1.1);
}

// Exact sums a hair past a tie: one rounding goes up, as python mpmath does
// (expected values from mpmath 1.3.0); rounding first with 64 guard bits
// would stop on the tie and go to the even side.
TEST(Mpf, OneRoundingForExactOperands) {
  PyValue past_half;  // 2^-113 + 2^-225: half a unit of 1 at 113 bits, and a hair
  PyValue hair;       // 2^-53 + 2^-200, made at 200 bits
  {
    AtPrecision at(200);
    // The two set bits of hair are 147 places apart, so it needs 148 bits. Made at 113 bits it
    // would lose the 2^-200, and the later sum would be an exact tie.
    hair = mpf_at("0x8000000000000000000000000000000000001p-200", 200);
  }
  AtPrecision at(113);
  past_half = mpf_at("0x10000000000000000000000000001p-225", 113);
  // The unit of 1 at 113 bits is 2^-112. The sum 1 + 2^-113 + 2^-225 lies just above the midpoint,
  // so one rounding gives 1 + 2^-112; dropping 2^-225 first would leave a tie that goes to 1.
  const std::string up = "0x10000000000000000000000000001p-112";  // 1 + 2^-112
  struct Case {
    PyValue left;
    const char* op;
    PyValue right;
  } cases[] = {
      {past_half, "+", PyValue::from_int(1)},
      {PyValue::from_int(1), "+", past_half},
      {PyValue::from_bool(true), "+", past_half},
      {PyValue::from_float(1.0), "+", past_half},
      {PyValue::from_int(1), "-", py_neg(past_half).value()},
      {past_half, "-", PyValue::from_float(-1.0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact_of(mpf_binary_op(c.left, c.right, c.op).take().value()), up)
        << exact_of(c.left) << c.op << exact_of(c.right);
  }
  // At 53 bits the result is the double of the once-rounded sum.
  set_working_precision(53);
  // 1 + 2^-53 is the midpoint between 1 and the next double. The extra 2^-200 has to survive until
  // the one rounding for the result to be 1 + 2^-52.
  PyValue sum = py_add(PyValue::from_int(1), hair).value();
  ASSERT_TRUE(sum.is(Tag::Float));
  EXPECT_EQ(sum.float_value(), 1.0000000000000002);
  // A big int operand is read rounded to the working precision first, and the
  // arithmetic keeps its guard bits and second rounding for it: 2^113 +
  // (1 + 2^-112) stops on the tie and goes to 2^113 (mpmath, reading the
  // integer exactly, gives 2^113 + 2).
  set_working_precision(113);
  PyValue one_and_a_hair = mpf_at("0x10000000000000000000000000001p-112", 113);
  EXPECT_EQ(exact_of(py_add(parse_literal("10384593717069655257060992658440192"), one_and_a_hair).value()),
            "0x1p113");
}

// A result's significand lives in its value's own block, which goes back to
// the thread when the value dies and is reused by the next result of that
// size; a copy taken out of a value keeps its own.
TEST(Mpf, ResultStorageIsTheValuesOwn) {
  AtPrecision at(113);
  const PyValue third = mpf_binary_op(mpf_text("1"), PyValue::from_int(3), "/").take().value();
  // Starts at 64 bits on purpose: the check for 113 at the end shows that assignment takes over
  // the precision of the source along with its digits.
  BigFloat kept(64);
  {
    PyValue sum = py_add(third, third).value();
    kept = mpf_value(sum);
    BigFloat moved_copy(std::move(kept));  // a move takes the copy's own significand
    kept = std::move(moved_copy);
  }
  std::vector<PyValue> later;
  // sum is dead by now, so these results can reuse its block. If kept still pointed into that
  // block, its digits would be overwritten here.
  for (int i = 0; i < 100; ++i) later.push_back(py_mul(third, PyValue::from_int(i)).value());
  EXPECT_EQ(bigfloat_exact_text(kept), "0x15555555555555555555555555555p-113");
  // 1/3 was rounded down, so three times it is 1 - 2^-114. That is midway between 1 - 2^-113 and
  // 1, and the tie goes to the even side, 1.
  EXPECT_EQ(exact_of(later[3]), "0x1p0");
  EXPECT_EQ(kept.bits(), 113u);
  // Values made on one thread and released on another.
  std::vector<PyValue> made;
  std::thread([&] {
    AtPrecision there(333);
    PyValue one = mpf_text("1");
    for (int i = 1; i <= 40; ++i) made.push_back(py_truediv(one, PyValue::from_int(i)).value());
    // Values dropped at once make the thread hand blocks back and take them again while the
    // quotients in made are still alive.
    for (int i = 0; i < 40; ++i) PyValue dropped = py_add(one, one).value();
  }).join();
  EXPECT_EQ(exact_of(made[1]), "0x1p-1");
  // The thread that made these values has ended, so their storage is released here on a thread
  // that did not allocate it.
  made.clear();
}

TEST(Mpf, ThroughTheOperators) {
  AtPrecision at(100);
  EXPECT_EQ(exact_of(py_add(mpf_text("0.5"), PyValue::from_int(2)).value()), "0x5p-1");
  EXPECT_EQ(exact_of(py_pow(mpf_text("-8"), PyValue::from_int(3)).value()), "-0x1p9");
  EXPECT_EQ(py_pow(mpf_text("-8"), PyValue::from_float(1.0 / 3)).error(),
            PyError::unsupported("a complex power (mpc) of a negative mpf"));
  EXPECT_EQ(py_truediv(PyValue::from_int(1), mpf_text("0")).error(), PyError::zero_division());
  EXPECT_EQ(exact_of(py_neg(mpf_text("0.75")).value()), "-0x3p-2");
}

// ---------------------------------------------------------------------------
// Fixed-point kernels

BigFloat mpfr_reference(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const BigFloat& x, std::uint64_t p) {
  // The precision of out decides the rounding. MPFR rounds these functions correctly, so the
  // reference is within half a unit of the true value.
  BigFloat out(p);
  f(out.get(), x.get(), MPFR_RNDN);
  return out;
}

// Distance in units of the last place of the p-bit reference.
double ulps(const BigFloat& got, const BigFloat& ref) {
  // Wide enough that subtracting two nearly equal values loses nothing, so the distance measured
  // is not blurred by its own rounding.
  BigFloat diff(got.bits() + ref.bits() + 64);
  mpfr_sub(diff.get(), got.get(), ref.get(), MPFR_RNDN);
  if (diff.is_zero()) return 0;
  // A p-bit value with MPFR exponent e has a last place of 2^(e - p); for 1 at 100 bits, e is 1
  // and the unit is 2^-99. When the two values differ, ref must be finite and not zero, because
  // otherwise it has no exponent.
  mpfr_div_2si(diff.get(), diff.get(), mpfr_get_exp(ref.get()) - static_cast<long>(ref.bits()), MPFR_RNDN);
  return std::fabs(mpfr_get_d(diff.get(), MPFR_RNDN));
}

TEST(MpfKernels, ExpSpecialsAndRange) {
  with_constants([](Constants& k) {
    BigFloat zero(100);
    mpfr_set_zero(zero.get(), 1);
    EXPECT_EQ(bigfloat_exact_text(exp_mp(zero, 100, k)), "0x1p0");
    EXPECT_EQ(bigfloat_exact_text(exp_mp(from_exact("-inf", 100), 100, k)), "0");
    EXPECT_EQ(bigfloat_exact_text(exp_mp(from_exact("inf", 100), 100, k)), "inf");
    EXPECT_EQ(bigfloat_exact_text(exp_mp(from_exact("nan", 100), 100, k)), "nan");
    BigFloat one = BigFloat::from_i64(1);
    EXPECT_LE(ulps(exp_mp(one, 100, k), mpfr_reference(mpfr_exp, one, 100)), 1.0);
    BigFloat tiny_arg = BigFloat::from_double(-745.2);
    BigFloat tiny = exp_mp(tiny_arg, 100, k);  // below the double range, not zero
    // 745.2 / ln 2 is about 1075.1, so the result lies between 2^-1076 and 2^-1075, which MPFR
    // writes with exponent -1075. As a double it would round to zero.
    EXPECT_EQ(mpfr_get_exp(tiny.get()), -1075);
    EXPECT_LE(ulps(tiny, mpfr_reference(mpfr_exp, tiny_arg, 100)), 1.0);
    BigFloat big_arg = BigFloat::from_double(1e6);  // the fallback
    EXPECT_EQ(bigfloat_exact_text(exp_mp(big_arg, 100, k)),
              bigfloat_exact_text(mpfr_reference(mpfr_exp, big_arg, 100)));
  });
}

TEST(MpfKernels, FourLimbAndBigIntegerFormsAgree) {
  std::mt19937_64 rng(11);
  with_constants([&](Constants& k) {
    for (std::uint64_t p : {202u, 203u}) {
      for (int i = 0; i < 50; ++i) {
        BigFloat x(p);
        // The top 53 random bits give a fraction in [0, 1), stretched to [-20, 20), so both signs
        // and the small arguments near zero can occur.
        mpfr_set_d(x.get(), std::ldexp(static_cast<double>(rng() >> 11), -53) * 40.0 - 20.0, MPFR_RNDN);
        EXPECT_LE(ulps(exp_mp(x, p, k), mpfr_reference(mpfr_exp, x, p)), 1.0) << p << " " << bigfloat_exact_text(x);
      }
    }
  });
  // i256_mul_shift is the floor of the exact quotient.
  for (int i = 0; i < 2000; ++i) {
    // The product has about 308 bits at most and the shift is at least 60, so the quotient stays
    // near 248 bits or less. That is why the loop can demand a result each time.
    Fixed a = (Fixed(std::to_string(rng())) << 120) + Fixed(std::to_string(rng()));
    Fixed b = (Fixed(std::to_string(rng())) << 60) + Fixed(std::to_string(rng()));
    if (rng() & 1) a = -a;
    if (rng() & 1) b = -b;
    const unsigned s = static_cast<unsigned>(rng() % 200) + 60;
    Fixed expected = a * b;
    // Floor division matters for negative products: -1 shifted by one place is -1, where
    // truncation would give 0.
    mpz_fdiv_q_2exp(expected.get_mpz_t(), expected.get_mpz_t(), s);
    auto got = i256_mul_shift(*i256_from_fixed(a), *i256_from_fixed(b), s);
    ASSERT_TRUE(got) << s;
    ASSERT_EQ(i256_to_fixed(*got), expected) << a << " * " << b << " >> " << s;
    ASSERT_EQ(i256_to_fixed(i256_add(*i256_from_fixed(a), *i256_from_fixed(b))), a + b);
  }
  EXPECT_FALSE(i256_from_fixed(Fixed(1) << 256));
  // 2^255 is accepted as a positive number, while 2^256 above is not.
  I256 big = *i256_from_fixed((Fixed(1) << 255));
  EXPECT_FALSE(i256_mul_shift(big, big, 200));  // 2^310 does not fit
  I256 minus_one = *i256_from_fixed(Fixed(-1));
  // The shift of 600 is larger than the whole 510-bit product, so this also covers shifting out
  // everything: floor leaves -1 for a negative product and 0 for a positive one.
  EXPECT_EQ(i256_to_fixed(*i256_mul_shift(minus_one, big, 600)), -1);  // floor of a tiny negative
  EXPECT_EQ(i256_to_fixed(*i256_mul_shift(big, big, 600)), 0);
}

TEST(MpfKernels, SineNearMultiplesOfPi) {
  with_constants([](Constants& k) {
    for (std::uint64_t p : {80u, 200u}) {
      BigFloat pi(p);
      k.pi(pi.get());
      // pi rounded to p bits differs from pi by roughly its last place, so its leading bits cancel
      // in the reduction. The sine keeps p good bits only if the reduction uses far more digits of
      // pi than p.
      BigFloat s = sin_mp(pi, p, k);
      // The true sine is pi - x (to far below the last place).
      BigFloat precise_pi(4 * p);
      // With 4p bits of pi, about 3p remain after the cancellation, plenty for a p-bit reference.
      k.pi(precise_pi.get());
      BigFloat expected(p);
      mpfr_sub(expected.get(), precise_pi.get(), pi.get(), MPFR_RNDN);
      ASSERT_FALSE(s.is_zero()) << p;
      EXPECT_LE(ulps(s, expected), 1.0) << p;
      // sin_mp can fall back to MPFR, so a right answer alone would not show that the kernel
      // managed it. A value here does.
      EXPECT_TRUE(sincos_fixed(pi, p, k, 0).has_value()) << "the kernel keeps full precision at " << p;
    }
    // cos x equals sin(x + pi/2).
    BigFloat x = BigFloat::from_double(0.7);
    BigFloat half_pi(300);
    k.pi(half_pi.get());
    mpfr_div_2ui(half_pi.get(), half_pi.get(), 1, MPFR_RNDN);
    BigFloat shifted(300);
    // The shift is done at 300 bits, so its error is far below the last place of the 100-bit
    // results being compared.
    mpfr_add(shifted.get(), x.get(), half_pi.get(), MPFR_RNDN);
    EXPECT_LE(ulps(cos_mp(x, 100, k), sin_mp(shifted, 100, k)), 1.0);
    // Beyond 1e15 the kernel declines and MPFR answers.
    BigFloat huge = BigFloat::from_double(1e15);
    // 1e15 itself is already declined. The answer then comes from MPFR, so it must match the
    // reference bit for bit and not just within a unit.
    EXPECT_FALSE(sincos_fixed(huge, 100, k, 0).has_value());
    EXPECT_EQ(bigfloat_exact_text(sin_mp(huge, 100, k)), bigfloat_exact_text(mpfr_reference(mpfr_sin, huge, 100)));
  });
}

TEST(MpfKernels, ConstantCacheRefillsAt65Precisions) {
  // A new thread starts with an empty cache, so constants used by earlier tests cannot change the
  // count.
  std::thread([] {
    with_constants([](Constants& k) {
      // 65 different precisions, 100 to 164. That just one entry remains shows that the last one
      // found the cache full and emptied it before being stored.
      for (std::uint64_t bits = 100; bits < 165; ++bits) fixed_constant(0, bits, k);
      EXPECT_EQ(fixed_const_cache().entries.size(), 1u);
      // After the cache has been emptied, constants must still come out right. The value is an
      // integer scaled by 2^96, 32 bits more than the 64 asked for.
      const Fixed ln2 = fixed_constant(0, 64, k);  // ln 2 at scale 96
      EXPECT_EQ(ln2.get_str(16), "b17217f7d1cf79abc9e3b398");
      EXPECT_EQ(fixed_constant(1, 64, k).get_str(16), "1921fb54442d18469898cc518");  // pi/2 at scale 96
    });
  }).join();
}

// ---------------------------------------------------------------------------
// Elementary functions at extended precision

TEST(MpfFunctions, EdgeCases) {
  AtPrecision at(100);
  struct Case {
    const char* name;
    const char* arg;  // literal; "m:" marks decimal text read as mpf
    const char* expected;
  } cases[] = {
      {"log", "0", "-inf"},
      {"log", "-1", "!Unsupported: mpc"},
      {"ln", "m:-inf", "!Unsupported: mpc"},
      {"sqrt", "2", "0xb504f333f9de6484597d89b37p-99"},
      {"sqrt", "-2", "!Unsupported: mpc"},
      {"sqrt", "-0.0", "!Unsupported: mpc"},
      {"sqrt", "0", "0"},
      {"asin", "1", "0x1921fb54442d18469898cc517p-96"},
      {"asin", "1.5", "!Unsupported: mpc"},
      {"sec", "0", "0x1p0"},
      {"cot", "0", "!ZeroDivision"},
      {"csc", "0.0", "!ZeroDivision"},
      {"expm1", "1e-30", "0xa2425ff75e15p-147"},  // the double 1e-30 itself, not 0
      {"log1p", "1e-30", "0xa2425ff75e15p-147"},
      {"expm1", "m:1e-400", "0x4aff3f03e48f7d7d1c98dc287p-1427"},  // below the double range: not 0
      {"log1p", "m:-1e-400", "-0x4aff3f03e48f7d7d1c98dc287p-1427"},
      {"log1p", "-1", "-inf"},
      {"log1p", "-2", "!Unsupported: mpc"},
      {"exp", "1", "0x56fc2a2c515da54d57ee2b101p-97"},
      {"fabs", "m:-2.5", "0x5p-1"},
      {"atan", "m:inf", "0x1921fb54442d18469898cc517p-96"},
  };
  auto operand = [](std::string_view text) {
    // The "m:" mark matters for tiny arguments: 1e-400 as a plain literal would be the double 0,
    // while read as an mpf it keeps its value.
    return text.starts_with("m:") ? mpf_text(std::string(text.substr(2)).c_str()) : parse_literal(text);
  };
  for (const auto& c : cases) {
    HookResult r = mpmath_extended_unary(c.name, operand(c.arg));
    ASSERT_TRUE(r.handled()) << c.name << "(" << c.arg << ")";
    PyResult result = std::move(r).take();
    std::string want = c.expected;
    if (want.starts_with("!")) {
      EXPECT_EQ(testing::check_result(testing::parse_expected(want), result), "") << c.name << "(" << c.arg << ")";
    } else {
      ASSERT_TRUE(result.ok()) << c.name << "(" << c.arg << ") " << result.error().debug_text();
      // Even exact results such as sec(0) = 1 must carry the Mpf tag, since the precision is above
      // 53. exact_of alone would accept a Float here.
      EXPECT_TRUE(result.value().is(Tag::Mpf)) << c.name << "(" << c.arg << ")";
      EXPECT_EQ(exact_of(result.value()), want) << c.name << "(" << c.arg << ")";
    }
  }
  EXPECT_FALSE(mpmath_extended_unary("sqrt", parse_literal("complex(3.0, 4.0)")).handled());
  // Below the double range at a precision where x^2/2 alone is not enough.
  for (const char* name : {"expm1", "log1p"}) {
    // At x = 2^-1600 the term x^3/6 is about 2^-3203 of x, still above the last place near
    // 2^-3300, so stopping at x^2/2 gives wrong low bits. The next term, about 2^-4805 of x, no
    // longer matters.
    AtPrecision high(3300);
    const BigFloat x = from_exact("0x1p-1600", 3300);
    PyValue got = std::move(mpmath_extended_unary(name, bigfloat_to_value(x))).take().value();
    BigFloat expected(3300);
    (std::string_view(name) == "expm1" ? mpfr_expm1 : mpfr_log1p)(expected.get(), x.get(), MPFR_RNDN);
    EXPECT_EQ(exact_of(got), bigfloat_exact_text(expected)) << name;
  }
  EXPECT_FALSE(mpmath_extended_unary("sqrt", new_str("4")).handled());
}

}  // namespace
}  // namespace qv
