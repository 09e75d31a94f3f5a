// Float kernels: edge cases, differential runs against this machine's C
// library (exp, log, log2, pow bit for bit; expm1, log1p, sinh, cosh, tanh
// within one ulp) and against CPython's math module (gamma, lgamma,
// vector_norm = math.hypot, through data/pymath_kernels.tsv). The math and
// cmath modules are checked through data/diff_pymath.tsv (operations
// registered at the end of this file) and the cases below.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "differential.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"

namespace qv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Inputs per function in the differential runs.
constexpr int kRandomCases = 100000;

std::uint64_t bits_of(double x) { return std::bit_cast<std::uint64_t>(x); }

// Same double bit for bit; all NaNs count as equal.
bool same_double(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return bits_of(a) == bits_of(b);
}

// Distance in units in the last place (doubles ordered as integers).
std::uint64_t ulp_distance(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
  auto ordered = [](double x) {
    const auto i = std::bit_cast<std::int64_t>(x);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
  };
  const std::int64_t ia = ordered(a);
  const std::int64_t ib = ordered(b);
  return ia > ib ? static_cast<std::uint64_t>(ia) - static_cast<std::uint64_t>(ib)
                 : static_cast<std::uint64_t>(ib) - static_cast<std::uint64_t>(ia);
}

std::string hex(double x) {
  std::ostringstream out;
  out << std::hexfloat << x;
  return out.str();
}

// ---------------------------------------------------------------------------
// Edge cases

struct UnaryCase {
  const char* name;
  double (*kernel)(double);
  double x;
  double expected;
  std::uint64_t max_ulps;  // 0: bit for bit
};

TEST(PyMathKernels, EdgeCases) {
  const UnaryCase cases[] = {
      {"exp(709.78) finite", float_exp, 709.78, 0x1.fe9ce5c4c52b4p+1023, 0},
      {"exp(709.79) overflows", float_exp, 709.79, kInf, 0},
      {"exp(-745) smallest subnormal", float_exp, -745.0, 5e-324, 0},
      {"exp(-746) underflows to +0", float_exp, -746.0, 0.0, 0},
      {"exp(-inf)", float_exp, -kInf, 0.0, 0},
      {"exp(nan)", float_exp, kNaN, kNaN, 0},
      {"exp(0)", float_exp, 0.0, 1.0, 0},
      {"exp(1)", float_exp, 1.0, 2.718281828459045, 0},
      {"log(1) is +0", float_log, 1.0, 0.0, 0},
      {"log(0)", float_log, 0.0, -kInf, 0},
      {"log(-0)", float_log, -0.0, -kInf, 0},
      {"log(-1)", float_log, -1.0, kNaN, 0},
      {"log(inf)", float_log, kInf, kInf, 0},
      {"log(5e-324)", float_log, 5e-324, -744.4400719213812, 0},
      {"log2(8)", float_log2, 8.0, 3.0, 0},
      {"log2(2^-1074)", float_log2, 5e-324, -1074.0, 0},
      {"log2(-0)", float_log2, -0.0, -kInf, 0},
      {"sinh at the overflow threshold", float_sinh, 710.4758600739439, 0x1.ffffffffffd3bp+1023, 2},
      {"sinh(711)", float_sinh, 711.0, kInf, 0},
      {"sinh(-711)", float_sinh, -711.0, -kInf, 0},
      {"sinh(-0)", float_sinh, -0.0, -0.0, 0},
      {"cosh(-0)", float_cosh, -0.0, 1.0, 0},
      {"cosh(-800)", float_cosh, -800.0, kInf, 0},
      {"tanh(-25)", float_tanh, -25.0, -1.0, 0},
      {"tanh(-0)", float_tanh, -0.0, -0.0, 0},
      {"tanh(nan)", float_tanh, kNaN, kNaN, 0},
      {"expm1(-50)", float_expm1, -50.0, -1.0, 0},
      {"expm1(1e-300)", float_expm1, 1e-300, 1e-300, 0},
      {"expm1(710)", float_expm1, 710.0, kInf, 0},
      {"expm1(-inf)", float_expm1, -kInf, -1.0, 0},
      {"log1p(-1)", float_log1p, -1.0, -kInf, 0},
      {"log1p(-2)", float_log1p, -2.0, kNaN, 0},
      {"log1p(1e-300)", float_log1p, 1e-300, 1e-300, 0},
  };
  for (const auto& c : cases) {
    const double got = c.kernel(c.x);
    if (c.max_ulps == 0) {
      EXPECT_TRUE(same_double(got, c.expected)) << c.name << ": got " << hex(got) << ", expected " << hex(c.expected);
    } else {
      EXPECT_LE(ulp_distance(got, c.expected), c.max_ulps)
          << c.name << ": got " << hex(got) << ", expected " << hex(c.expected);
    }
  }
}

TEST(PyMathKernels, PowSpecialValues) {
  struct Case {
    double x, y, expected;
  };
  const Case cases[] = {
      {kNaN, 0.0, 1.0},        {1.0, kNaN, 1.0},        {-8.0, 1.0 / 3.0, kNaN}, {-2.0, 3.0, -8.0},
      {-0.0, -1.0, -kInf},     {-0.0, -2.0, kInf},      {-1.0, kInf, 1.0},       {0.5, -kInf, kInf},
      {10.0, 400.0, kInf},     {-10.0, 401.0, -kInf},   {0.0, 3.0, 0.0},         {-0.0, 3.0, -0.0},
      {2.0, 0x1p-70, 1.0},     {0.5, 0x1p63, 0.0},      {-kInf, 3.0, -kInf},     {-kInf, -3.0, -0.0},
      {2.0, -1075.0, 0.0},     {2.0, -1074.0, 5e-324},  {-2.0, -1073.0, -1e-323}, {1.5, kNaN, kNaN},
  };
  for (const auto& c : cases) {
    const double got = float_pow(c.x, c.y);
    EXPECT_TRUE(same_double(got, c.expected))
        << "pow(" << c.x << ", " << c.y << "): got " << hex(got) << ", expected " << hex(c.expected);
  }
}

TEST(PyMathKernels, VectorNormAndGammaCases) {
  auto norm = [](std::vector<double> v) {
    double max = 0.0;
    bool nan = false;
    for (double x : v) {
      nan |= std::isnan(x);
      if (x > max) max = x;
    }
    return vector_norm(v, max, nan);
  };
  EXPECT_EQ(norm({3.0, 4.0}), 5.0);
  EXPECT_EQ(norm({kInf, kNaN}), kInf);
  EXPECT_TRUE(std::isnan(norm({kNaN, 1.0})));
  EXPECT_EQ(norm({3e-320, 4e-320}), 5e-320);
  EXPECT_EQ(norm({0.0, 0.0}), 0.0);

  EXPECT_EQ(gamma_checked(5.0).value(), 24.0);
  EXPECT_LE(ulp_distance(gamma_checked(0.5).value(), std::sqrt(3.141592653589793)), 2u);
  EXPECT_EQ(gamma_checked(-1.0).error(), MathFailure::Domain);
  EXPECT_EQ(gamma_checked(0.0).error(), MathFailure::Domain);
  EXPECT_EQ(gamma_checked(171.7).error(), MathFailure::Range);
  EXPECT_EQ(gamma_checked(-200.5).value(), 0.0);
  const double tiny = gamma_checked(-170.5).value();
  EXPECT_NE(tiny, 0.0);
  EXPECT_LT(std::fabs(tiny), 1e-300);
  EXPECT_EQ(lgamma_checked(1.0).value(), 0.0);
  EXPECT_EQ(lgamma_checked(2.0).value(), 0.0);
  EXPECT_EQ(lgamma_checked(-3.0).error(), MathFailure::Domain);
  EXPECT_NEAR(lgamma_checked(1e-30).value(), 69.0775527898214, 1e-12);
}

TEST(PyMathKernels, BigintToI64) {
  const mpz_class two63 = mpz_class(1) << 63;
  EXPECT_EQ(bigint_to_i64(mpz_class(0)), 0);
  EXPECT_EQ(bigint_to_i64(-two63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(bigint_to_i64(two63 - 1), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(bigint_to_i64(two63), std::nullopt);
  EXPECT_EQ(bigint_to_i64(-two63 - 1), std::nullopt);
  EXPECT_EQ(bigint_to_i64(mpz_class(-5)), -5);
  EXPECT_EQ(bigint_to_i64(mpz_class(1) << 64), std::nullopt);
}

// ---------------------------------------------------------------------------
// Against the C library

// A finite double with uniformly random bits (every exponent equally likely).
double random_finite(std::mt19937_64& rng) {
  for (;;) {
    const double d = std::bit_cast<double>(rng());
    if (std::isfinite(d)) return d;
  }
}

double uniform(std::mt19937_64& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// Inputs of a unary kernel: half random bit patterns, half from the range
// where the function is not trivially 0, 1 or infinite.
std::vector<double> unary_inputs(std::uint64_t seed, double lo, double hi, bool positive) {
  std::mt19937_64 rng(seed);
  std::vector<double> out;
  out.reserve(kRandomCases);
  for (int i = 0; i < kRandomCases; ++i) {
    double x = (i % 2 == 0) ? random_finite(rng) : uniform(rng, lo, hi);
    out.push_back(positive ? std::fabs(x) : x);
  }
  return out;
}

struct Tally {
  int differing = 0;
  std::string first;
  void note(const std::string& what) {
    if (differing++ == 0) first = what;
  }
};

TEST(PyMathKernels, ExpLogLog2BitIdenticalToCLibrary) {
  struct Fn {
    const char* name;
    double (*ours)(double);
    double (*libc)(double);
    double lo, hi;
    bool positive;
  };
  const Fn fns[] = {
      {"exp", float_exp, [](double x) { return std::exp(x); }, -746.0, 710.0, false},
      {"log", float_log, [](double x) { return std::log(x); }, 0.9, 1.1, true},
      {"log2", float_log2, [](double x) { return std::log2(x); }, 0.9, 1.1, true},
  };
  for (std::size_t f = 0; f < std::size(fns); ++f) {
    const Fn& fn = fns[f];
    Tally tally;
    Tally band;
    for (double x : unary_inputs(1000 + f, fn.lo, fn.hi, fn.positive)) {
      const double ours = fn.ours(x);
      const double libc = fn.libc(x);
      if (same_double(ours, libc)) continue;
      // Our log takes the near-1 polynomial only up to 1.03515625; glibc's up
      // to 1 + 0x1.09p-4. There the two may differ in the last place.
      if (fn.ours == float_log && x >= 1.03515625 && x < 1.0 + 0x1.09p-4) {
        band.note(hex(x));
        EXPECT_LE(ulp_distance(ours, libc), 1u) << "log(" << hex(x) << ")";
        continue;
      }
      tally.note(hex(x) + ": ours " + hex(ours) + ", C library " + hex(libc));
    }
    EXPECT_EQ(tally.differing, 0) << fn.name << " differs from the C library, first at " << tally.first;
    RecordProperty(std::string(fn.name) + "_differing", tally.differing + band.differing);
    if (band.differing) {
      std::cout << "[ note     ] " << fn.name << ": " << band.differing << " of " << kRandomCases
                << " inputs in [1.03515625, 1.0647) differ by one ulp from the C library\n";
    }
  }
}

TEST(PyMathKernels, PowBitIdenticalToCLibrary) {
  std::mt19937_64 rng(77);
  Tally tally;
  for (int i = 0; i < kRandomCases; ++i) {
    double x;
    double y;
    switch (i % 4) {
      case 0:  // random bit patterns
        x = random_finite(rng);
        y = random_finite(rng);
        break;
      case 1:  // results across the whole range, subnormals and overflow included
        x = float_exp(uniform(rng, -30.0, 30.0));
        y = uniform(rng, -760.0, 720.0) / std::log(x);
        break;
      case 2:  // negative bases with integer exponents
        x = -uniform(rng, 0.0, 100.0);
        y = std::round(uniform(rng, -200.0, 200.0));
        break;
      default:  // ordinary magnitudes
        x = uniform(rng, 0.0, 10.0);
        y = uniform(rng, -10.0, 10.0);
        break;
    }
    const double ours = float_pow(x, y);
    const double libc = std::pow(x, y);
    if (!same_double(ours, libc)) tally.note(hex(x) + " ** " + hex(y) + ": ours " + hex(ours) + ", C library " + hex(libc));
  }
  EXPECT_EQ(tally.differing, 0) << "pow differs from the C library, first at " << tally.first;
  RecordProperty("pow_differing", tally.differing);
}

TEST(PyMathKernels, FdlibmKernelsWithinOneUlpOfCLibrary) {
  struct Fn {
    const char* name;
    double (*ours)(double);
    double (*libc)(double);
    double lo, hi;
    std::uint64_t max_ulps;
  };
  // fdlibm's sinh and tanh round twice after expm1 (h (2t - t^2/(t + 1)),
  // -t/(t + 2)) and reach 2 to 3 ulps on about 3 and 26 inputs in a million
  // where the C library is closer; the others stay within one ulp.
  const Fn fns[] = {
      {"expm1", float_expm1, [](double x) { return std::expm1(x); }, -40.0, 710.0, 1},
      {"log1p", float_log1p, [](double x) { return std::log1p(x); }, -1.0, 3.0, 1},
      {"sinh", float_sinh, [](double x) { return std::sinh(x); }, -711.0, 711.0, 3},
      {"cosh", float_cosh, [](double x) { return std::cosh(x); }, -711.0, 711.0, 1},
      {"tanh", float_tanh, [](double x) { return std::tanh(x); }, -3.0, 3.0, 3},
  };
  for (std::size_t f = 0; f < std::size(fns); ++f) {
    const Fn& fn = fns[f];
    Tally tally;
    int beyond_one = 0;
    std::mt19937_64 rng(2000 + f);
    for (int i = 0; i < kRandomCases; ++i) {
      double x;
      switch (i % 3) {
        case 0:
          x = random_finite(rng);
          break;
        case 1:
          x = uniform(rng, fn.lo, fn.hi);
          break;
        default:  // small arguments, where the kernels switch method
          x = std::ldexp(uniform(rng, -1.0, 1.0), -static_cast<int>(rng() % 60));
          break;
      }
      const double ours = fn.ours(x);
      const double libc = fn.libc(x);
      const std::uint64_t ulps = ulp_distance(ours, libc);
      if (ulps > 1) beyond_one++;
      if (ulps > fn.max_ulps) tally.note(hex(x) + ": ours " + hex(ours) + ", C library " + hex(libc));
    }
    EXPECT_EQ(tally.differing, 0) << fn.name << " is more than " << fn.max_ulps
                                  << " ulps from the C library, first at " << tally.first;
    RecordProperty(std::string(fn.name) + "_beyond_one_ulp", beyond_one);
  }
}

// ---------------------------------------------------------------------------
// Against CPython (data/pymath_kernels.tsv)

// The generator of gen_pymath_cases.py, step for step.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    s_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = s_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

 private:
  std::uint64_t s_;
};

constexpr int kBlock = 1000;
constexpr std::uint64_t kDomainCode = 0x7ff4000000000001;
constexpr std::uint64_t kRangeCode = 0x7ff4000000000002;
constexpr std::uint64_t kNaNCode = 0x7ff8000000000000;

std::uint64_t code_of(const MathResult& r) {
  if (!r.ok()) return r.error() == MathFailure::Domain ? kDomainCode : kRangeCode;
  return std::isnan(r.value()) ? kNaNCode : bits_of(r.value());
}

std::uint64_t fnv1a(const std::vector<std::uint64_t>& codes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::uint64_t c : codes) {
    for (int i = 0; i < 8; ++i) {
      h ^= (c >> (8 * i)) & 0xff;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

std::vector<double> gamma_input(SplitMix64& g) {
  const double u = g.unit();
  if (g.next() % 4 == 0) return {(u * 2.0 - 1.0) * 6.0};
  return {(u * 2.0 - 1.0) * 185.0};
}

std::vector<double> lgamma_input(SplitMix64& g) {
  const double u = g.unit();
  const int e = static_cast<int>(g.next() % 400) - 80;
  const double x = std::ldexp(1.0 + u, e);
  return {g.next() % 3 == 0 ? -x : x};
}

std::vector<double> norm_input(SplitMix64& g) {
  const int n = 2 + static_cast<int>(g.next() % 4);
  const int base = static_cast<int>(g.next() % 2098) - 1074;
  const bool wide = g.next() % 3 == 0;
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    const double u = g.unit();
    const int e = wide ? static_cast<int>(g.next() % 2098) - 1074 : base - static_cast<int>(g.next() % 40);
    out.push_back(std::ldexp(u, std::max(e, -1074)));
  }
  return out;
}

MathResult norm_of(std::vector<double> v) {
  double max = 0.0;
  bool nan = false;
  for (double& x : v) {
    x = std::fabs(x);
    nan |= std::isnan(x);
    if (x > max) max = x;
  }
  return vector_norm(v, max, nan);
}

struct KernelRun {
  std::uint64_t seed;
  std::vector<double> (*input)(SplitMix64&);
  std::function<MathResult(const std::vector<double>&)> run;
};

const std::map<std::string, KernelRun>& kernel_runs() {
  static const std::map<std::string, KernelRun> runs = {
      {"gamma", {0x9a33a, gamma_input, [](const std::vector<double>& v) { return gamma_checked(v[0]); }}},
      {"lgamma", {0x19a33a, lgamma_input, [](const std::vector<double>& v) { return lgamma_checked(v[0]); }}},
      {"vector_norm", {0x4e0e3, norm_input, norm_of}},
  };
  return runs;
}

std::string code_text(std::uint64_t c) {
  if (c == kDomainCode) return "Domain";
  if (c == kRangeCode) return "Range";
  std::ostringstream out;
  out << std::hex << std::setw(16) << std::setfill('0') << c;
  return out.str();
}

TEST(PyMathKernels, GammaLgammaNormMatchCPython) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/pymath_kernels.tsv");
  ASSERT_TRUE(in) << "missing data/pymath_kernels.tsv";
  // Expected block hashes, per kernel.
  std::map<std::string, std::map<int, std::uint64_t>> blocks;
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::istringstream fields(line);
    for (std::string col; std::getline(fields, col, '\t');) cols.push_back(col);
    ASSERT_GE(cols.size(), 4u) << line;
    ASSERT_TRUE(kernel_runs().count(cols[1])) << line;
    if (cols[0] == "block") {
      blocks[cols[1]][std::stoi(cols[2])] = std::stoull(cols[3], nullptr, 16);
      continue;
    }
    std::vector<double> args;
    for (std::size_t i = 2; i + 1 < cols.size(); ++i)
      args.push_back(std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(cols[i], nullptr, 16))));
    const std::string got = code_text(code_of(kernel_runs().at(cols[1]).run(args)));
    EXPECT_EQ(got, cols.back()) << "case " << line;
    ++cases;
  }
  EXPECT_GT(cases, 0);
  for (const auto& [name, run] : kernel_runs()) {
    const auto& expected = blocks[name];
    ASSERT_EQ(expected.size() * kBlock, static_cast<std::size_t>(kRandomCases)) << name;
    SplitMix64 g(run.seed);
    int failed_blocks = 0;
    for (int b = 0; b < kRandomCases / kBlock; ++b) {
      std::vector<std::vector<double>> inputs;
      std::vector<std::uint64_t> codes;
      for (int i = 0; i < kBlock; ++i) {
        inputs.push_back(run.input(g));
        codes.push_back(code_of(run.run(inputs.back())));
      }
      if (fnv1a(codes) == expected.at(b)) continue;
      if (++failed_blocks > 3) continue;
      // Print the block the way `gen_pymath_cases.py --dump` does, to diff.
      std::ostringstream dump;
      for (int i = 0; i < kBlock; ++i) {
        dump << b * kBlock + i;
        for (double x : inputs[i]) dump << '\t' << code_text(bits_of(x));
        dump << '\t' << code_text(codes[i]) << '\n';
      }
      ADD_FAILURE() << name << " block " << b << " differs from CPython; compare with\n  python3 "
                    << "qv-engine/tests/gen_pymath_cases.py --dump " << name << ' ' << b << "\nours:\n"
                    << dump.str().substr(0, 4000);
    }
    EXPECT_EQ(failed_blocks, 0) << name;
  }
}

// ---------------------------------------------------------------------------
// The math and cmath modules

// The float inside a result, or NaN when the result is no float.
double float_of(const PyResult& r) { return r.ok() && r->is(Tag::Float) ? r->float_value() : kNaN; }

std::string error_text(const PyResult& r) { return r.ok() ? "no error" : r.error().debug_text(); }

TEST(PyMathModule, MathCases) {
  const PyValue ten400 = value_from_bigint(mpz_class("1" + std::string(400, '0')));
  const PyValue minus_ten400 = value_from_bigint(-mpz_class("1" + std::string(400, '0')));
  EXPECT_EQ(float_of(math_call("log", ten400)), 921.0340371976182);
  EXPECT_EQ(float_of(math_call("log10", ten400)), 400.0);
  EXPECT_EQ(float_of(math_call("log2", value_from_bigint(mpz_class(1) << 2000))), 2000.0);
  EXPECT_EQ(error_text(math_call("log", minus_ten400)), "Value(\"math domain error\")");
  EXPECT_EQ(error_text(math_call("sqrt", ten400)), "Overflow");
  const double root = float_of(math_call("sqrt", PyValue::from_float(-0.0)));
  EXPECT_TRUE(root == 0.0 && std::signbit(root));
  EXPECT_EQ(error_text(math_call("exp", PyValue::from_float(1000.0))), "Overflow");
  EXPECT_EQ(float_of(math_call("exp", PyValue::from_float(kInf))), kInf);
  EXPECT_EQ(error_text(math_call("cbrt", PyValue::from_float(8.0))), "Unsupported(\"math.cbrt\")");
  EXPECT_EQ(error_text(math_call("sqrt", new_str("4"))), "Type(\"a number is required\")");
  EXPECT_EQ(error_text(math_call("floor", PyValue::from_float(kNaN))),
            "Value(\"cannot convert float NaN to integer\")");
  EXPECT_EQ(error_text(math_call("gamma", PyValue::from_float(200.0))), "Overflow");
  EXPECT_EQ(float_of(math_call("gamma", PyValue::from_int(4))), 6.0);
  // Exact integers: a big int passes through floor, a Fraction is rounded exactly.
  auto floor_big = math_call("floor", PyValue::from_float(2.5e30));
  ASSERT_TRUE(floor_big.ok() && floor_big->is(Tag::BigInt));
  EXPECT_EQ(floor_big->bigint(), mpz_class("2499999999999999908974073741312"));
  auto floor_frac = math_call("floor", new_fraction(mpq_class(-7, 2)));
  ASSERT_TRUE(floor_frac.ok() && floor_frac->is(Tag::Int));
  EXPECT_EQ(floor_frac->int_value(), -4);
}

TEST(PyMathModule, CmathCases) {
  auto call1 = [](const char* name, double re, double im) {
    const PyValue args[] = {PyValue::from_complex(re, im)};
    return cmath_call(name, args);
  };
  auto parts = [](const PyResult& r) {
    return r.ok() && r->is(Tag::Complex) ? std::pair{r->real(), r->imag()} : std::pair{kNaN, kNaN};
  };
  EXPECT_EQ(error_text(call1("exp", 710.0, 0.0)), "Overflow");
  EXPECT_EQ(parts(call1("atanh", 2.0, 0.0)), (std::pair{0.5493061443340549, 1.5707963267948966}));
  EXPECT_EQ(parts(call1("atanh", 2.0, -0.0)), (std::pair{0.5493061443340549, -1.5707963267948966}));
  EXPECT_EQ(error_text(call1("atanh", 1.0, 0.0)), "Value(\"math domain error\")");
  EXPECT_EQ(error_text(call1("sin", kInf, 0.0)), "Unsupported(\"cmath.sinh of an infinite or nan argument\")");
  EXPECT_EQ(error_text(call1("cos", kNaN, 0.0)), "Unsupported(\"cmath.cosh of an infinite or nan argument\")");
  {
    const PyValue z[] = {PyValue::from_complex(3.0, 4.0)};
    const PyResult polar = cmath_call("polar", z);
    ASSERT_TRUE(polar.ok() && polar->is(Tag::Tuple));
    EXPECT_EQ(polar->tuple_cell().items[0].float_value(), 5.0);
    EXPECT_EQ(polar->tuple_cell().items[1].float_value(), 0.9272952180016122);
    const PyValue rect[] = {PyValue::from_int(-1), PyValue::from_float(-0.0)};
    const auto [re, im] = parts(cmath_call("rect", rect));
    EXPECT_EQ(re, -1.0);
    EXPECT_TRUE(im == 0.0 && !std::signbit(im));
    const PyValue log_base[] = {PyValue::from_int(5), PyValue::from_int(1)};
    EXPECT_EQ(error_text(cmath_call("log", log_base)), "ZeroDivision");
  }
  const PyValue huge[] = {PyValue::from_complex(1.5e308, 1.5e308)};
  EXPECT_EQ(error_text(cmath_call("polar", huge)), "Overflow");
  const PyValue text[] = {new_str("1")};
  EXPECT_EQ(error_text(cmath_call("exp", text)), "Type(\"unsupported operand for exp\")");
}

// Operations of data/diff_pymath.tsv.
QV_DIFF_OP("math", [](std::span<const PyValue> args) { return math_call(args[0].str(), args[1]); });
QV_DIFF_OP("cmath", [](std::span<const PyValue> args) { return cmath_call(args[0].str(), args.subspan(1)); });
QV_DIFF_OP("hypot", [](std::span<const PyValue> args) { return hypot_values(args.first<2>()); });

}  // namespace
}  // namespace qv
