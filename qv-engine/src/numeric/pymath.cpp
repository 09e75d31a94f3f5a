// Float kernels of the runtime (declared in pymath.h).
//
// Sections:
//   1. Constants
//   2. Bit helpers
//   3. float_exp and the exponential core shared with float_pow
//   4. float_log, float_log2
//   5. float_pow
//   6. float_expm1, float_log1p
//   7. float_sinh, float_cosh, float_tanh
//   8. vector_norm
//   9. lanczos_sum, sinpi, gamma_checked, lgamma_checked
//  10. bigint_to_i64
//
// Every multiply-add step of the table-driven kernels, of float_expm1 and of
// vector_norm is one std::fma, so results do not depend on the compiler or the
// processor. The kernels that use fma are compiled twice (with and without the
// processor's FMA instruction) and picked at load time: the values are the
// same, only the speed differs.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/pymath.h"

// Clones a kernel for processors with and without the FMA instruction.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QV_FMA_CLONES [[gnu::target_clones("fma", "default")]]
#else
#define QV_FMA_CLONES
#endif
#define QV_INLINE [[gnu::always_inline]] inline

namespace qv {
namespace {

using pymath_tables::kExpTable;
using pymath_tables::kExpTableSize;

// ---------------------------------------------------------------------------
// 1. Constants
//
// Polynomial coefficients and split constants of exp, log, log2 and pow are
// the published figures of the Arm Optimized Routines (math/exp_data.c,
// math/log_data.c, math/log2_data.c, math/pow_log_data.c; Copyright (c) 2018
// Arm Limited, Apache-2.0), transcribed unchanged.

constexpr double kInf = std::numeric_limits<double>::infinity();

// Exponential: n = round(x * 128/ln2), r = x - n ln2/128 in two steps.
constexpr double kExpInvLn2N = 0x1.71547652b82fep0 * kExpTableSize;  // 184.6649652337873
constexpr double kExpShift = 0x1.8p52;  // adding it rounds to an integer in the low bits
constexpr double kExpNegLn2HiN = -0x1.62e42fefa0000p-8;
constexpr double kExpNegLn2LoN = -0x1.cf79abc9e3b3ap-47;
constexpr double kExpC2 = 0x1.ffffffffffdbdp-2;
constexpr double kExpC3 = 0x1.555555555543cp-3;
constexpr double kExpC4 = 0x1.55555cf172b91p-5;
constexpr double kExpC5 = 0x1.1111167a4d017p-7;
// Exponent fields: below 2^-54 exp(x) rounds to 1 + x; from 512 on the
// scale may leave the double range and the scaled final step is taken; from
// 1024 on the result is an infinity or zero.
constexpr std::uint32_t kExpTopTiny = 0x3c9;   // 2^-54
constexpr std::uint32_t kExpTopLarge = 0x408;  // 512
constexpr std::uint32_t kExpTopHuge = 0x409;   // 1024

// Natural logarithm.
constexpr double kLn2Hi = 0x1.62e42fefa3800p-1;
constexpr double kLn2Lo = 0x1.ef35793c76730p-45;
constexpr std::uint64_t kLogOff = 0x3fe6000000000000;  // 0x1.6p-1: start of the table range
// Near 1 a polynomial in x - 1 replaces the table: [0.9375, 1.03515625).
constexpr std::uint64_t kLogNearOneLo = 0x3fee000000000000;
constexpr std::uint64_t kLogNearOneHi = 0x3ff0900000000000;
constexpr double kLogA[5] = {-0x1.0000000000001p-1, 0x1.555555551305bp-2, -0x1.fffffffeb459p-3,
                             0x1.999b324f10111p-3, -0x1.55575e506c89fp-3};
constexpr double kLogB[11] = {-0x1p-1,
                              0x1.5555555555577p-2,
                              -0x1.ffffffffffdcbp-3,
                              0x1.999999995dd0cp-3,
                              -0x1.55555556745a7p-3,
                              0x1.24924a344de3p-3,
                              -0x1.fffffa4423d65p-4,
                              0x1.c7184282ad6cap-4,
                              -0x1.999eb43b068ffp-4,
                              0x1.78182f7afd085p-4,
                              -0x1.5521375d145cdp-4};

// Binary logarithm: 1/ln2 split so that k + r/ln2 is formed in double-double.
constexpr double kInvLn2Hi = 0x1.7154765200000p+0;
constexpr double kInvLn2Lo = 0x1.705fc2eefa200p-33;
constexpr std::uint64_t kLog2NearOneLo = 0x3feea4af00000000;  // 1 - 0x1.5b51p-5
constexpr std::uint64_t kLog2NearOneHi = 0x3ff0b55900000000;  // 1 + 0x1.6ab2p-5
constexpr double kLog2A[6] = {-0x1.71547652b8339p-1, 0x1.ec709dc3a04bep-2, -0x1.7154764702ffbp-2,
                              0x1.2776c50034c48p-2,  -0x1.ec7b328ea92bcp-3, 0x1.a6225e117f92ep-3};
constexpr double kLog2B[10] = {-0x1.71547652b82fep-1, 0x1.ec709dc3a03f7p-2, -0x1.71547652b7c3fp-2,
                               0x1.2776c50f05be4p-2,  -0x1.ec709dd768fe5p-3, 0x1.a61761ec4e736p-3,
                               -0x1.7153fbc64a79bp-3, 0x1.484d154f01b4ap-3,  -0x1.289e4a72c383cp-3,
                               0x1.0b32f285aee66p-3};

// Power: logarithm in double-double over [0x1.69555p-1, 0x1.69555p0).
constexpr std::uint64_t kPowLogOff = 0x3fe6955500000000;
constexpr double kPowA[7] = {-0x1p-1,
                             0x1.555555555556p-2 * -2,
                             -0x1.0000000000006p-2 * -2,
                             0x1.999999959554ep-3 * 4,
                             -0x1.555555529a47ap-3 * 4,
                             0x1.2495b9b4845e9p-3 * -8,
                             -0x1.0002b8b263fc3p-3 * -8};
// Added to n when the result of pow is negative: the sign bit lands in scale.
constexpr std::uint64_t kPowSignBias = std::uint64_t{0x800} << 7;
// Exponent fields of |y| outside which pow's fast path is not taken:
// below 2^-65 x^y rounds to 1 +- y, from 2^63 on it is 0 or infinity.
constexpr std::uint32_t kPowTopYTiny = 0x3be;
constexpr std::uint32_t kPowTopYHuge = 0x43e;

// fdlibm constants of expm1 and log1p (ln 2 split with a 32-bit tail of
// zeros in the high part, so k * ln2_hi is exact).
constexpr double kFdLn2Hi = 0x1.62e42feep-1;             // 6.93147180369123816490e-01
constexpr double kFdLn2Lo = 0x1.a39ef35793c76p-33;       // 1.90821492927058770002e-10
constexpr double kFdInvLn2 = 1.44269504088896338700e+00;
constexpr double kExpm1Overflow = 7.09782712893383973096e+02;  // log(DBL_MAX)
constexpr double kExpm1Q[5] = {-3.33333333333331316428e-02, 1.58730158725481460165e-03,
                               -7.93650757867487942473e-05, 4.00821782732936239552e-06,
                               -2.01099218183624371326e-07};
constexpr double kLog1pLg[7] = {6.666666666666735130e-01, 3.999999999940941908e-01,
                                2.857142874366239149e-01, 2.222219843214978396e-01,
                                1.818357216161805012e-01, 1.531383769920937332e-01,
                                1.479819860511658591e-01};

// Hyperbolic functions: from 22 on, e^-|x| no longer shows in a double
// beside e^|x|; kHypOverflow is the largest |x| whose sinh and cosh are finite.
constexpr std::uint32_t kHypHighSmall = 0x40360000;     // 22
constexpr std::uint32_t kHypHighLogMax = 0x40862E42;    // log(DBL_MAX)
constexpr std::uint64_t kHypOverflow = 0x408633ce8fb9f87d;  // 710.4758600739439
constexpr double kShuge = 1.0e307;

// Gamma: Lanczos approximation with g = 6.024680040776729583740234375 and
// 13 terms, the rational form of CPython's math module (numerators published
// there, used unchanged; denominators are the coefficients of
// x(x+1)...(x+11), lowest power first).
constexpr int kLanczosN = 13;
constexpr double kLanczosG = 6.024680040776729583740234375;
constexpr double kLanczosGMinusHalf = 5.524680040776729583740234375;
constexpr double kLanczosNum[kLanczosN] = {
    23531376880.410759688572007674451636754734846804940,
    42919803642.649098768957899047001988850926355848959,
    35711959237.355668049440185451547166705960488635843,
    17921034426.037209699919755754458931112671403265390,
    6039542586.3520280050642916443072979210699388420708,
    1439720407.3117216736632230727949123939715485786772,
    248874557.86205415651146038641322942321632125127801,
    31426415.585400194380614231628318205362874684987640,
    2876370.6289353724412254090516208496135991145378768,
    186056.26539522349504029498971604569928220784236328,
    8071.6720023658162106380029022722506138218516325024,
    210.82427775157934587250973392071336271166969580291,
    2.5066282746310002701649081771338373386264310793408};
constexpr double kLanczosDen[kLanczosN] = {0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0,
                                           45995730.0, 13339535.0, 2637558.0,   357423.0,    32670.0,
                                           1925.0,     66.0,       1.0};
constexpr double kLogPi = 1.144729885849400174143427351353058711647;
// Below this |x|, Gamma(x) is 1/x and log|Gamma(x)| is -log|x| to double precision.
constexpr double kGammaTiny = 1e-20;
// Beyond this |x|, Gamma(x) overflows (x > 0) or underflows to a signed zero.
constexpr double kGammaHuge = 200.0;
// Above this |x|, (x + g - 1/2)^(x - 1/2) would overflow on its own: the
// power is taken as the square of the half power.
constexpr double kGammaSplitPower = 140.0;

// ---------------------------------------------------------------------------
// 2. Bit helpers

QV_INLINE std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
QV_INLINE double from_bits(std::uint64_t u) { return std::bit_cast<double>(u); }
// The sign and 11-bit exponent field.
QV_INLINE std::uint32_t top12(double x) { return static_cast<std::uint32_t>(bits(x) >> 52); }
// The high 32 bits (fdlibm's high word).
QV_INLINE std::uint32_t high_word(double x) { return static_cast<std::uint32_t>(bits(x) >> 32); }
QV_INLINE double with_high_word(double x, std::uint32_t hi) {
  return from_bits((std::uint64_t{hi} << 32) | (bits(x) & 0xffffffffu));
}

// ---------------------------------------------------------------------------
// 3. The exponential

// Final step of exp when the scale may leave the double range (|x| >= 512):
// a non-negative n works on scale / 2^1009; a negative n on scale * 2^1022,
// rounding a subnormal result only once. sbits is the scale's bit pattern
// (with the sign of the result in its top bit for pow).
QV_INLINE double exp_scaled(double tmp, std::uint64_t sbits, std::uint64_t ki) {
  if ((ki & 0x80000000) == 0) {
    sbits -= std::uint64_t{1009} << 52;
    const double scale = from_bits(sbits);
    return 0x1p1009 * std::fma(scale, tmp, scale);
  }
  sbits += std::uint64_t{1022} << 52;
  const double scale = from_bits(sbits);
  // Not fused here: scale tmp is rounded once and reused below.
  const double scale_tmp = scale * tmp;
  double y = scale + scale_tmp;
  if (std::fabs(y) < 1.0) {
    // y + 1 (or y - 1 for a negative result) is exact above the subnormal
    // range, so rounding hi + lo rounds the subnormal once.
    const double one = y < 0.0 ? -1.0 : 1.0;
    double lo = scale - y + scale_tmp;
    const double hi = one + y;
    lo = one - hi + y + lo;
    y = (hi + lo) - one;
    if (y == 0.0) y = from_bits(sbits & 0x8000000000000000);
  }
  return 0x1p-1022 * y;
}

// e^(x + xtail) for |x| in the fast range, the result negated when sign_bias
// is set. abstop is the exponent field of x, or 0 for the scaled final step.
QV_INLINE double exp_core(double x, double xtail, std::uint32_t abstop, std::uint64_t sign_bias) {
  double kd = std::fma(x, kExpInvLn2N, kExpShift);
  const std::uint64_t ki = bits(kd);
  kd -= kExpShift;
  double r = std::fma(kd, kExpNegLn2LoN, std::fma(kd, kExpNegLn2HiN, x));
  r += xtail;
  const std::uint64_t idx = 2 * (ki % kExpTableSize);
  const std::uint64_t top = (ki + sign_bias) << (52 - 7);
  const double tail = from_bits(kExpTable[idx]);
  const std::uint64_t sbits = kExpTable[idx + 1] + top;
  const double r2 = r * r;
  const double tmp =
      std::fma(r2 * r2, std::fma(r, kExpC5, kExpC4), std::fma(r2, std::fma(r, kExpC3, kExpC2), tail + r));
  if (abstop == 0) return exp_scaled(tmp, sbits, ki);
  const double scale = from_bits(sbits);
  return std::fma(scale, tmp, scale);
}

}  // namespace

QV_FMA_CLONES double float_exp(double x) {
  std::uint32_t abstop = top12(x) & 0x7ff;
  if (abstop - kExpTopTiny >= kExpTopLarge - kExpTopTiny) {
    if (abstop < kExpTopTiny) return 1.0 + x;
    if (abstop >= kExpTopHuge) {
      if (bits(x) == bits(-kInf)) return 0.0;
      if (abstop >= 0x7ff) return 1.0 + x;
      return (bits(x) >> 63) ? 0.0 : kInf;
    }
    abstop = 0;
  }
  return exp_core(x, 0.0, abstop, 0);
}

// ---------------------------------------------------------------------------
// 4. Logarithms

namespace {

// The reduction shared by log, log2 and pow: x = 2^k z with z in
// [off, 2 off); row = the table row of z. Assumes x positive and normal.
struct LogReduction {
  int row;
  double k;
  double z;
};

QV_INLINE LogReduction log_reduce(std::uint64_t ix, std::uint64_t off, int table_bits) {
  const std::uint64_t tmp = ix - off;
  const int row = static_cast<int>((tmp >> (52 - table_bits)) % (std::uint64_t{1} << table_bits));
  const std::int64_t k = static_cast<std::int64_t>(tmp) >> 52;
  const std::uint64_t iz = ix - (tmp & (std::uint64_t{0xfff} << 52));
  return {row, static_cast<double>(k), from_bits(iz)};
}

// Special inputs of log and log2 (zero, negative, subnormal, infinite, NaN).
// Returns true with the result in *out, or false with ix normalised.
QV_INLINE bool log_special(double x, std::uint64_t& ix, double* out) {
  const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
  if (top - 0x0010 >= 0x7ff0 - 0x0010) {
    if (ix * 2 == 0) {
      *out = -kInf;
      return true;
    }
    if (ix == bits(kInf)) {
      *out = x;
      return true;
    }
    if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) {
      *out = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    ix = bits(x * 0x1p52);
    ix -= std::uint64_t{52} << 52;
  }
  return false;
}

}  // namespace

QV_FMA_CLONES double float_log(double x) {
  std::uint64_t ix = bits(x);
  if (ix - kLogNearOneLo < kLogNearOneHi - kLogNearOneLo) {
    if (ix == bits(1.0)) return 0.0;
    const double r = x - 1.0;
    const double r2 = r * r;
    const double r3 = r * r2;
    const double* B = kLogB;
    const double inner = std::fma(r3, B[10], std::fma(r2, B[9], std::fma(r, B[8], B[7])));
    const double middle = std::fma(r3, inner, std::fma(r2, B[6], std::fma(r, B[5], B[4])));
    const double outer = std::fma(r3, middle, std::fma(r2, B[3], std::fma(r, B[2], B[1])));
    // -r^2/2 exactly: r = rhi + rlo with rhi of 26 bits, so rhi^2 is exact.
    double w = r * 0x1p27;
    const double rhi = r + w - w;
    const double rlo = r - rhi;
    w = rhi * rhi * B[0];
    const double hi = r + w;
    double lo = r - hi + w;
    lo = std::fma(B[0] * rlo, rhi + r, lo);
    return std::fma(r3, outer, lo) + hi;
  }
  double special;
  if (log_special(x, ix, &special)) return special;

  const LogReduction red = log_reduce(ix, kLogOff, 7);
  const pymath_tables::LogRow& row = pymath_tables::kLogTable[red.row];
  const double r = std::fma(red.z, row.invc, -1.0);
  const double w = std::fma(red.k, kLn2Hi, row.logc);
  const double hi = w + r;
  const double lo = std::fma(red.k, kLn2Lo, w - hi + r);
  const double r2 = r * r;
  const double* A = kLogA;
  const double p = std::fma(r2, std::fma(r, A[4], A[3]), std::fma(r, A[2], A[1]));
  return std::fma(r * r2, p, std::fma(r2, A[0], lo)) + hi;
}

QV_FMA_CLONES double float_log2(double x) {
  std::uint64_t ix = bits(x);
  if (ix - kLog2NearOneLo < kLog2NearOneHi - kLog2NearOneLo) {
    if (ix == bits(1.0)) return 0.0;
    const double r = x - 1.0;
    const double hi = r * kInvLn2Hi;
    double lo = std::fma(r, kInvLn2Lo, std::fma(r, kInvLn2Hi, -hi));
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double* B = kLog2B;
    // p = r^2 (B0 + r B1), added to hi in double-double.
    const double q = std::fma(r, B[1], B[0]);
    double y = std::fma(r2, q, hi);
    lo += std::fma(r2, q, hi - y);
    const double inner = std::fma(r2, std::fma(r, B[9], B[8]), std::fma(r, B[7], B[6]));
    const double rest = std::fma(r4, inner, std::fma(r2, std::fma(r, B[5], B[4]), std::fma(r, B[3], B[2])));
    lo = std::fma(r4, rest, lo);
    y += lo;
    return y;
  }
  double special;
  if (log_special(x, ix, &special)) return special;

  const LogReduction red = log_reduce(ix, kLogOff, 6);
  const pymath_tables::LogRow& row = pymath_tables::kLog2Table[red.row];
  const double r = std::fma(red.z, row.invc, -1.0);
  // r/ln2 in double-double: t1 + t2.
  const double t1 = r * kInvLn2Hi;
  const double t2 = std::fma(r, kInvLn2Lo, std::fma(r, kInvLn2Hi, -t1));
  const double t3 = red.k + row.logc;  // exact: logc has trailing zeros
  const double hi = t3 + t1;
  const double lo = t3 - hi + t1 + t2;
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double* A = kLog2A;
  const double p =
      std::fma(r4, std::fma(r, A[5], A[4]), std::fma(r2, std::fma(r, A[3], A[2]), std::fma(r, A[1], A[0])));
  return std::fma(r2, p, lo) + hi;
}

// ---------------------------------------------------------------------------
// 5. Power

namespace {

// log(x) as hi + *tail for a positive normal bit pattern ix.
QV_INLINE double pow_log(std::uint64_t ix, double* tail) {
  const LogReduction red = log_reduce(ix, kPowLogOff, 7);
  const pymath_tables::PowLogRow& row = pymath_tables::kPowLogTable[red.row];
  // invc has at most 8 significant bits, so r is exact.
  const double r = std::fma(red.z, row.invc, -1.0);
  const double t1 = std::fma(red.k, kLn2Hi, row.logc);
  const double t2 = t1 + r;
  const double lo1 = std::fma(red.k, kLn2Lo, row.logctail);
  const double lo2 = t1 - t2 + r;
  // -r^2/2 added in double-double.
  const double* A = kPowA;
  const double ar = A[0] * r;
  const double ar2 = r * ar;
  const double ar3 = r * ar2;
  const double hi = t2 + ar2;
  const double lo3 = std::fma(ar, r, -ar2);
  const double lo4 = t2 - hi + ar2;
  const double poly =
      std::fma(ar2, std::fma(ar2, std::fma(r, A[6], A[5]), std::fma(r, A[4], A[3])), std::fma(r, A[2], A[1]));
  const double lo = std::fma(ar3, poly, lo1 + lo2 + lo3 + lo4);
  const double y = hi + lo;
  *tail = hi - y + lo;
  return y;
}

// e^(x + xtail), negated when sign_bias is set.
QV_INLINE double pow_exp(double x, double xtail, std::uint64_t sign_bias) {
  std::uint32_t abstop = top12(x) & 0x7ff;
  if (abstop - kExpTopTiny >= kExpTopLarge - kExpTopTiny) {
    if (abstop < kExpTopTiny) {
      const double one = 1.0 + x;
      return sign_bias ? -one : one;
    }
    if (abstop >= kExpTopHuge) {
      const double magnitude = (bits(x) >> 63) ? 0.0 : kInf;
      return sign_bias ? -magnitude : magnitude;
    }
    abstop = 0;
  }
  return exp_core(x, xtail, abstop, sign_bias);
}

// 0 when y is not an integer, 1 when odd, 2 when even.
QV_INLINE int integer_kind(std::uint64_t iy) {
  const int e = static_cast<int>(iy >> 52 & 0x7ff);
  if (e < 0x3ff) return 0;
  if (e > 0x3ff + 52) return 2;
  if (iy & ((std::uint64_t{1} << (0x3ff + 52 - e)) - 1)) return 0;
  if (iy & (std::uint64_t{1} << (0x3ff + 52 - e))) return 1;
  return 2;
}

// Zero, infinity or NaN.
QV_INLINE bool zero_inf_nan(std::uint64_t i) { return 2 * i - 1 >= 2 * bits(kInf) - 1; }

}  // namespace

QV_FMA_CLONES double float_pow(double x, double y) {
  std::uint64_t sign_bias = 0;
  std::uint64_t ix = bits(x);
  const std::uint64_t iy = bits(y);
  std::uint32_t topx = top12(x);
  const std::uint32_t topy = top12(y);
  if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - kPowTopYTiny >= kPowTopYHuge - kPowTopYTiny) {
    if (zero_inf_nan(iy)) {
      if (2 * iy == 0) return 1.0;
      if (ix == bits(1.0)) return 1.0;
      if (2 * ix > 2 * bits(kInf) || 2 * iy > 2 * bits(kInf)) return x + y;
      if (2 * ix == 2 * bits(1.0)) return 1.0;
      if ((2 * ix < 2 * bits(1.0)) == !(iy >> 63)) return 0.0;
      return y * y;
    }
    if (zero_inf_nan(ix)) {
      double x2 = x * x;
      if ((ix >> 63) && integer_kind(iy) == 1) x2 = -x2;
      return (iy >> 63) ? 1.0 / x2 : x2;
    }
    // x and y are finite and non-zero here.
    if (ix >> 63) {
      const int yint = integer_kind(iy);
      if (yint == 0) return std::numeric_limits<double>::quiet_NaN();
      if (yint == 1) sign_bias = kPowSignBias;
      ix &= 0x7fffffffffffffff;
      topx &= 0x7ff;
    }
    if ((topy & 0x7ff) - kPowTopYTiny >= kPowTopYHuge - kPowTopYTiny) {
      // y is an even integer or no integer here, so the sign is positive.
      if (ix == bits(1.0)) return 1.0;
      if ((topy & 0x7ff) < kPowTopYTiny) return ix > bits(1.0) ? 1.0 + y : 1.0 - y;
      return (ix > bits(1.0)) == (topy < 0x800) ? kInf : 0.0;
    }
    if (topx == 0) {
      ix = bits(x * 0x1p52);
      ix &= 0x7fffffffffffffff;
      ix -= std::uint64_t{52} << 52;
    }
  }
  double lo;
  const double hi = pow_log(ix, &lo);
  const double ehi = y * hi;
  const double elo = std::fma(y, lo, std::fma(y, hi, -ehi));
  return pow_exp(ehi, elo, sign_bias);
}

// ---------------------------------------------------------------------------
// 6. expm1, log1p

QV_FMA_CLONES double float_expm1(double x) {
  const double* Q = kExpm1Q;
  const std::uint32_t hx_signed = high_word(x);
  const bool negative = (hx_signed & 0x80000000) != 0;
  const std::uint32_t hx = hx_signed & 0x7fffffff;

  if (hx >= 0x4043687A) {  // |x| >= 56 ln2
    if (hx >= 0x7ff00000) {
      if (std::isnan(x)) return x + x;
      return negative ? -1.0 : x;
    }
    if (x > kExpm1Overflow) return kInf;
    if (negative) return -1.0;
  }

  int k = 0;
  double c = 0.0;
  if (hx > 0x3fd62e42) {  // |x| > ln2/2
    double hi;
    double lo;
    if (hx < 0x3FF0A2B2) {  // and |x| < 1.5 ln2
      if (!negative) {
        hi = x - kFdLn2Hi;
        lo = kFdLn2Lo;
        k = 1;
      } else {
        hi = x + kFdLn2Hi;
        lo = -kFdLn2Lo;
        k = -1;
      }
    } else {
      const double kf = std::trunc(std::fma(x, kFdInvLn2, negative ? -0.5 : 0.5));
      if (std::isnan(kf)) {
        k = 0;
      } else if (kf >= 2147483647.0) {
        k = 2147483647;
      } else if (kf <= -2147483648.0) {
        k = -2147483647 - 1;
      } else {
        k = static_cast<int>(kf);
      }
      const double t = k;
      hi = std::fma(-t, kFdLn2Hi, x);  // exact: t ln2_hi has trailing zeros
      lo = t * kFdLn2Lo;
    }
    x = hi - lo;
    c = (hi - x) - lo;
  } else if (hx < 0x3c900000) {  // |x| < 2^-54
    return x;
  }

  const double hfx = 0.5 * x;
  const double hxs = x * hfx;
  const double r1 =
      std::fma(hxs, std::fma(hxs, std::fma(hxs, std::fma(hxs, std::fma(hxs, Q[4], Q[3]), Q[2]), Q[1]), Q[0]), 1.0);
  const double t = std::fma(-r1, hfx, 3.0);
  double e = hxs * ((r1 - t) / std::fma(-x, t, 6.0));
  if (k == 0) return x - std::fma(x, e, -hxs);

  e = std::fma(x, e - c, -c);
  e -= hxs;
  if (k == -1) return 0.5 * (x - e) - 0.5;
  if (k == 1) {
    if (x < -0.25) return -2.0 * (e - (x + 0.5));
    return 1.0 + 2.0 * (x - e);
  }
  if (k <= -2 || k > 56) {
    // 2^k (x - e + 1) - 1, the power of two added to the exponent field.
    double y = 1.0 - (e - x);
    y = with_high_word(y, high_word(y) + (static_cast<std::uint32_t>(k) << 20));
    return y - 1.0;
  }
  double y;
  if (k < 20) {
    const double t1 = from_bits(std::uint64_t{0x3ff00000u - (0x200000u >> k)} << 32);  // 1 - 2^-k
    y = t1 - (e - x);
  } else {
    const double t2 = from_bits(std::uint64_t{static_cast<std::uint32_t>(0x3ff - k) << 20} << 32);  // 2^-k
    y = x - (e + t2);
    y += 1.0;
  }
  return with_high_word(y, high_word(y) + (static_cast<std::uint32_t>(k) << 20));
}

double float_log1p(double x) {
  const double* Lg = kLog1pLg;
  const std::int32_t hx = static_cast<std::int32_t>(high_word(x));
  const std::int32_t ax = hx & 0x7fffffff;

  int k = 1;
  double f = 0.0;
  double c = 0.0;
  std::int32_t hu = 0;
  if (hx < 0x3FDA827A) {  // x < sqrt(2) - 1
    if (ax >= 0x3ff00000) {  // x <= -1
      if (x == -1.0) return -kInf;
      return std::numeric_limits<double>::quiet_NaN();
    }
    if (ax < 0x3e200000) {  // |x| < 2^-29
      if (ax < 0x3c900000) return x;  // |x| < 2^-54
      return x - x * x * 0.5;
    }
    if (hx > 0 || hx <= static_cast<std::int32_t>(0xbfd2bec3)) {
      // sqrt(2)/2 - 1 < x < sqrt(2) - 1: no reduction.
      k = 0;
      f = x;
      hu = 1;
    }
  } else if (hx >= 0x7ff00000) {
    return x + x;
  }
  if (k != 0) {
    double u;
    if (hx < 0x43400000) {  // below 2^53, 1 + x carries a rounding error
      u = 1.0 + x;
      hu = static_cast<std::int32_t>(high_word(u));
      k = (hu >> 20) - 1023;
      c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0);
      c /= u;
    } else {
      u = x;
      hu = static_cast<std::int32_t>(high_word(u));
      k = (hu >> 20) - 1023;
      c = 0;
    }
    hu &= 0x000fffff;
    if (hu < 0x6a09e) {  // normalise u into [sqrt(2)/2, sqrt(2))
      u = with_high_word(u, static_cast<std::uint32_t>(hu | 0x3ff00000));
    } else {
      k += 1;
      u = with_high_word(u, static_cast<std::uint32_t>(hu | 0x3fe00000));
      hu = (0x00100000 - hu) >> 2;
    }
    f = u - 1.0;
  }
  const double hfsq = 0.5 * f * f;
  if (hu == 0) {  // |f| < 2^-20
    if (f == 0.0) {
      if (k == 0) return 0.0;
      c += k * kFdLn2Lo;
      return k * kFdLn2Hi + c;
    }
    const double R = hfsq * (1.0 - 0.66666666666666666 * f);
    if (k == 0) return f - R;
    return k * kFdLn2Hi - ((R - (k * kFdLn2Lo + c)) - f);
  }
  const double s = f / (2.0 + f);
  const double z = s * s;
  const double R =
      z * (Lg[0] + z * (Lg[1] + z * (Lg[2] + z * (Lg[3] + z * (Lg[4] + z * (Lg[5] + z * Lg[6]))))));
  if (k == 0) return f - (hfsq - s * (hfsq + R));
  return k * kFdLn2Hi - ((hfsq - (s * (hfsq + R) + (c + k * kFdLn2Lo))) - f);
}

// ---------------------------------------------------------------------------
// 7. Hyperbolic functions

double float_sinh(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix >= 0x7ff00000) return x + x;
  const double h = std::signbit(x) ? -0.5 : 0.5;
  const double ax = std::fabs(x);
  if (ix < kHypHighSmall) {
    if (ix < 0x3e300000) return x;  // |x| < 2^-28
    const double t = float_expm1(ax);
    if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + 1.0));
    return h * (t + t / (t + 1.0));
  }
  if (ix < kHypHighLogMax) return h * float_exp(ax);
  if (bits(ax) <= kHypOverflow) {
    const double w = float_exp(0.5 * ax);
    const double t = h * w;
    return t * w;
  }
  return x * kShuge;
}

double float_cosh(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix >= 0x7ff00000) return x * x;
  const double ax = std::fabs(x);
  if (ix < 0x3fd62e43) {  // |x| < ln2/2
    if (ix < 0x3c800000) return 1.0;  // |x| < 2^-55
    const double t = float_expm1(ax);
    const double w = 1.0 + t;
    return 1.0 + (t * t) / (w + w);
  }
  if (ix < kHypHighSmall) {
    const double t = float_exp(ax);
    return 0.5 * t + 0.5 / t;
  }
  if (ix < kHypHighLogMax) return 0.5 * float_exp(ax);
  if (bits(ax) <= kHypOverflow) {
    const double w = float_exp(0.5 * ax);
    const double t = 0.5 * w;
    return t * w;
  }
  return kInf;
}

double float_tanh(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix >= 0x7ff00000) {
    if (std::isnan(x)) return x;
    return std::signbit(x) ? -1.0 : 1.0;
  }
  double z;
  if (ix < kHypHighSmall) {
    if (x == 0.0) return x;
    if (ix < 0x3c800000) return x * (1.0 + x);  // |x| < 2^-55
    if (ix >= 0x3ff00000) {
      const double t = float_expm1(2.0 * std::fabs(x));
      z = 1.0 - 2.0 / (t + 2.0);
    } else {
      const double t = float_expm1(-2.0 * std::fabs(x));
      z = -t / (t + 2.0);
    }
  } else {
    z = 1.0;
  }
  return std::signbit(x) ? -z : z;
}

// ---------------------------------------------------------------------------
// 8. Euclidean norm

QV_FMA_CLONES double vector_norm(std::span<double> values, double max, bool found_nan) {
  if (std::isinf(max)) return max;
  if (found_nan) return std::numeric_limits<double>::quiet_NaN();
  if (max == 0.0 || values.size() <= 1) return max;
  int max_e;
  std::frexp(max, &max_e);
  if (max_e < -1023) {
    // 2^-max_e would overflow: lift subnormals into the normal range first.
    for (double& v : values) v *= 0x1p1022;
    return 0x1p-1022 * vector_norm(values, max * 0x1p1022, found_nan);
  }
  const double scale = std::ldexp(1.0, -max_e);
  // The sum of squares as csum + frac1 + frac2: csum starts at 1 so that its
  // rounding errors are captured exactly by the fast two-sum.
  double csum = 1.0;
  double frac1 = 0.0;
  double frac2 = 0.0;
  for (double x : values) {
    x *= scale;
    const double hi = x * x;
    const double lo = std::fma(x, x, -hi);
    const double s = csum + hi;
    frac2 += csum - s + hi;
    csum = s;
    frac1 += lo;
  }
  const double h = std::sqrt(csum - 1.0 + (frac1 + frac2));
  // One Newton step on the residual sum - h^2, itself summed exactly.
  const double hi = -h * h;
  const double lo = std::fma(-h, h, -hi);
  const double s = csum + hi;
  frac2 += csum - s + hi;
  csum = s;
  frac1 += lo;
  const double x = csum - 1.0 + (frac1 + frac2);
  return (h + x / (2.0 * h)) / scale;
}

// ---------------------------------------------------------------------------
// 9. Gamma and log-Gamma

double lanczos_sum(double x) {
  double num = 0.0;
  double den = 0.0;
  if (x < 5.0) {
    for (int i = kLanczosN; --i >= 0;) {
      num = num * x + kLanczosNum[i];
      den = den * x + kLanczosDen[i];
    }
  } else {
    // In 1/x from the lowest coefficient up, which cannot overflow.
    for (int i = 0; i < kLanczosN; i++) {
      num = num / x + kLanczosNum[i];
      den = den / x + kLanczosDen[i];
    }
  }
  return num / den;
}

double sinpi(double x) {
  const double y = std::fmod(std::fabs(x), 2.0);
  const int n = static_cast<int>(std::round(2.0 * y));
  double r;
  switch (n) {
    case 0:
      r = std::sin(kPi * y);
      break;
    case 1:
      r = std::cos(kPi * (y - 0.5));
      break;
    case 2:
      // 1 - y, so that y = 1 gives +0.
      r = std::sin(kPi * (1.0 - y));
      break;
    case 3:
      r = -std::cos(kPi * (y - 1.5));
      break;
    default:
      r = std::sin(kPi * (y - 2.0));
      break;
  }
  return std::copysign(1.0, x) * r;
}

MathResult gamma_checked(double x) {
  if (!std::isfinite(x)) {
    if (std::isnan(x) || x > 0.0) return x;
    return MathFailure::Domain;
  }
  if (x == 0.0) return MathFailure::Domain;
  if (x == std::trunc(x)) {
    if (x < 0.0) return MathFailure::Domain;
    if (x <= pymath_tables::kFactorialCount) return pymath_tables::kFactorials[static_cast<int>(x) - 1];
  }
  const double absx = std::fabs(x);
  if (absx < kGammaTiny) {
    const double r = 1.0 / x;
    if (std::isinf(r)) return MathFailure::Range;
    return r;
  }
  if (absx > kGammaHuge) {
    if (x < 0.0) return 0.0 / sinpi(x);
    return MathFailure::Range;
  }
  const double y = absx + kLanczosGMinusHalf;
  // z: the rounding error of y, times g / y (the first-order correction).
  double z;
  if (absx > kLanczosGMinusHalf) {
    const double q = y - absx;
    z = q - kLanczosGMinusHalf;
  } else {
    const double q = y - kLanczosGMinusHalf;
    z = q - absx;
  }
  z = z * kLanczosG / y;
  double r;
  if (x < 0.0) {
    r = -kPi / sinpi(absx) / absx * float_exp(y) / lanczos_sum(absx);
    r -= z * r;
    if (absx < kGammaSplitPower) {
      r /= float_pow(y, absx - 0.5);
    } else {
      const double sqrtpow = float_pow(y, absx / 2.0 - 0.25);
      r /= sqrtpow;
      r /= sqrtpow;
    }
  } else {
    r = lanczos_sum(absx) / float_exp(y);
    r += z * r;
    if (absx < kGammaSplitPower) {
      r *= float_pow(y, absx - 0.5);
    } else {
      const double sqrtpow = float_pow(y, absx / 2.0 - 0.25);
      r *= sqrtpow;
      r *= sqrtpow;
    }
  }
  if (std::isinf(r)) return MathFailure::Range;
  return r;
}

MathResult lgamma_checked(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) return kInf;
  if (x == std::trunc(x) && x <= 2.0) {
    if (x <= 0.0) return MathFailure::Domain;
    return 0.0;
  }
  const double absx = std::fabs(x);
  if (absx < kGammaTiny) return -float_log(absx);
  double r = float_log(lanczos_sum(absx)) - kLanczosG;
  r += (absx - 0.5) * (float_log(absx + kLanczosG - 0.5) - 1);
  if (x < 0.0) {
    // Reflection: Gamma(x) Gamma(1 - x) = pi / sin(pi x).
    r = kLogPi - float_log(std::fabs(sinpi(absx))) - float_log(absx) - r;
  }
  if (std::isinf(r)) return MathFailure::Range;
  return r;
}

// ---------------------------------------------------------------------------
// 10. Big integer to 64 bits

std::optional<std::int64_t> bigint_to_i64(const mpz_class& n) {
  static_assert(sizeof(mp_limb_t) == sizeof(std::uint64_t), "one 64-bit limb per word");
  const int sign = sgn(n);
  if (sign == 0) return 0;
  if (mpz_size(n.get_mpz_t()) != 1) return std::nullopt;
  const std::uint64_t magnitude = mpz_getlimbn(n.get_mpz_t(), 0);
  if (sign > 0) {
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > (std::uint64_t{1} << 63)) return std::nullopt;
  // Negating in unsigned arithmetic keeps -2^63 representable.
  return static_cast<std::int64_t>(~magnitude + 1);
}

}  // namespace qv
