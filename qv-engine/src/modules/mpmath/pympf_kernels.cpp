// Fixed-point series kernels and the elementary functions at extended
// precision.
//
// Sections:
//   1. Tuning constants
//   2. Fixed-point helpers and the constant cache
//   3. I256: four-limb fixed point without heap work
//   4. The series, written once for both number forms
//   5. exp_mp, sincos_fixed, sin_mp, cos_mp
//   6. mpmath_extended_unary
//
// The kernels decide the last bits of exp, sin and cos: they are this
// program's own, so that one argument gives the same result everywhere. MPFR
// supplies the constants and the fallbacks where a kernel declines.
#include <gmp.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "numeric/pymath.h"
#include "modules/mpmath/pympf.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Tuning constants

namespace {

// Above this precision the series lose to MPFR's own functions.
constexpr std::uint64_t kMaxKernelBits = 1024;
// Arguments at or beyond these magnitudes go to MPFR (exp would overflow the
// fixed-point scale; sin and cos would need pi/2 to too many bits).
constexpr double kExpArgumentLimit = 1e6;
constexpr double kSinCosArgumentLimit = 1e15;
// Guard bits of the exponential's and the sine's fixed-point scale.
constexpr std::uint64_t kExpGuardBits = 48;
constexpr std::uint64_t kSinCosGuardBits = 64;
// The exponential's argument is divided by 2^10 and the sum squared back ten
// times: a shorter series for ten cheap squarings.
constexpr unsigned kExpHalvings = 10;
// A series that has not reached a zero term after this many steps declines.
constexpr unsigned kMaxSeriesTerms = 400;
// Precisions below these use the four-limb form (scale below 251 bits).
constexpr std::uint64_t kExpI256Bits = 203;
constexpr std::uint64_t kSinCosI256Scale = 251;
// Guard bits of the cached constants: 32 normally, 96 for a reduction by a
// multiple of pi/2 at or beyond kWideReduction.
constexpr std::uint64_t kConstGuardBits = 32;
constexpr std::uint64_t kWideConstGuardBits = 96;
constexpr std::int64_t kWideReduction = std::int64_t{1} << 20;
// The cancellation guard of the sine wants this many bits of the reduced
// argument above the scale's lowest and gives up past this scale.
constexpr std::uint64_t kCancellationMargin = 24;
constexpr std::uint64_t kMaxCancellationBits = 2048;
// The kernels' results keep their exponent of two within +-2^28.
constexpr std::int64_t kMaxKernelExponent = std::int64_t{1} << 28;
// The constant cache is emptied when it would grow past this many entries.
constexpr std::size_t kFixedConstCacheSize = 64;
// ln 2 and pi/2 as doubles, for the reduction's multiple k only.
constexpr double kLn2Double = 0.6931471805599453;
constexpr double kHalfPiDouble = 1.5707963267948966;
// expm1 and log1p: guard bits beyond the cancellation.
constexpr std::uint64_t kGuardBitsNearZero = 16;
constexpr std::uint64_t kGuardBitsExtra = 64;

// C round (halves away from zero) into a signed 64-bit integer; NaN gives 0,
// values beyond the range saturate.
std::int64_t round_to_i64(double y) {
  if (std::isnan(y)) return 0;
  const double r = std::round(y);
  if (r >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::uint64_t bit_length(const Fixed& F) { return F == 0 ? 0 : mpz_sizeinbase(F.get_mpz_t(), 2); }

}  // namespace

// ---------------------------------------------------------------------------
// 2. Fixed-point helpers and the constant cache

std::optional<Fixed> bigfloat_to_fixed(const BigFloat& x, std::uint64_t s) {
  if (!x.is_finite()) return std::nullopt;
  if (x.is_zero()) return Fixed(0);
  Fixed m;
  // x = m * 2^e exactly; the magnitude is then shifted to scale s, cutting
  // toward zero.
  const mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x.get());
  const std::int64_t shift = static_cast<std::int64_t>(e) + static_cast<std::int64_t>(s);
  if (shift >= 0)
    mpz_mul_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
  else
    mpz_tdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
  return m;
}

namespace {

std::optional<BigFloat> mpz_to_bigfloat(mpz_srcptr F, std::uint64_t s, std::int64_t e, std::uint64_t p) {
  BigFloat out(p);
  if (mpz_sgn(F) == 0) {
    mpfr_set_zero(out.get(), 1);
    return out;
  }
  const std::int64_t scale = e - static_cast<std::int64_t>(s);
  const std::int64_t exponent = static_cast<std::int64_t>(mpz_sizeinbase(F, 2)) + scale;
  if (exponent > kMaxKernelExponent || exponent < -kMaxKernelExponent) return std::nullopt;
  mpfr_set_z(out.get(), F, MPFR_RNDN);
  mpfr_mul_2si(out.get(), out.get(), static_cast<long>(scale), MPFR_RNDN);
  if (!out.is_finite()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<BigFloat> fixed_to_bigfloat(const Fixed& F, std::uint64_t s, std::int64_t e, std::uint64_t p) {
  return mpz_to_bigfloat(F.get_mpz_t(), s, e, p);
}

Fixed fixed_mul_int(const Fixed& F, std::int64_t k) {
  Fixed out;
  mpz_mul_si(out.get_mpz_t(), F.get_mpz_t(), static_cast<long>(k));
  return out;
}

FixedConstCache& fixed_const_cache() {
  thread_local FixedConstCache cache;
  return cache;
}

const Fixed& fixed_constant(std::uint8_t kind, std::uint64_t bits, Constants& constants) {
  FixedConstCache& cache = fixed_const_cache();
  for (const auto& entry : cache.entries)
    if (entry.bits == bits && entry.kind == kind) return entry.value;
  const std::uint64_t guard = kind == 2 ? kWideConstGuardBits : kConstGuardBits;
  BigFloat c(bits + guard);
  if (kind == 0)
    constants.ln2(c.get());
  else
    constants.pi(c.get());
  Fixed value = *bigfloat_to_fixed(c, bits + guard);
  if (kind != 0) value >>= 1;  // pi/2
  if (cache.entries.size() >= kFixedConstCacheSize) cache.entries.clear();
  cache.entries.push_back({bits, kind, std::move(value)});
  return cache.entries.back().value;
}

std::optional<Fixed> reduce_half_pi(const BigFloat& x, std::uint64_t L, std::int64_t k, bool wide,
                                    Constants& constants) {
  auto X = bigfloat_to_fixed(x, L);
  if (!X) return std::nullopt;
  const std::uint64_t guard = wide ? kWideConstGuardBits : kConstGuardBits;
  Fixed kP = fixed_mul_int(fixed_constant(wide ? 2 : 1, L, constants), k);
  mpz_fdiv_q_2exp(kP.get_mpz_t(), kP.get_mpz_t(), guard);
  return Fixed(*X - kP);
}

// ---------------------------------------------------------------------------
// 3. I256

namespace {

constexpr std::size_t kLimbs = 4;
__extension__ typedef unsigned __int128 U128;

bool i256_is_zero(const I256& a) { return (a.limb[0] | a.limb[1] | a.limb[2] | a.limb[3]) == 0; }

// Number of limbs up to the highest non-zero one.
std::size_t used_limbs(const I256& a) {
  std::size_t n = kLimbs;
  while (n > 0 && a.limb[n - 1] == 0) --n;
  return n;
}

}  // namespace

std::optional<I256> i256_from_fixed(const Fixed& F) {
  const mpz_srcptr z = F.get_mpz_t();
  const auto size = static_cast<std::size_t>(std::abs(z->_mp_size));
  if (size > kLimbs) return std::nullopt;
  I256 out;
  for (std::size_t i = 0; i < size; ++i) out.limb[i] = mpz_getlimbn(z, static_cast<mp_size_t>(i));
  out.negative = z->_mp_size < 0;
  return out;
}

Fixed i256_to_fixed(const I256& a) {
  Fixed out;
  mpz_import(out.get_mpz_t(), kLimbs, -1, sizeof(std::uint64_t), 0, 0, a.limb.data());
  if (a.negative) out = -out;
  return out;
}

namespace {

// out = floor((a * b) / 2^s); false when it needs more than four limbs (out
// is then unspecified). out may be a or b.
bool mul_shift_into(I256& out, const I256& a, const I256& b, unsigned s) {
  // Schoolbook product into eight limbs (fixed bounds, so the compiler can
  // unroll it); the zero words above keep every index below in range.
  std::uint64_t product[3 * kLimbs + 1] = {};
  for (std::size_t i = 0; i < kLimbs; ++i) {
    if (a.limb[i] == 0) continue;
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < kLimbs; ++j) {
      const U128 t = static_cast<U128>(a.limb[i]) * b.limb[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    product[i + kLimbs] = carry;
  }
  // Shift right by s; from s = 512 on every bit falls off.
  const std::size_t word_shift = std::min<std::size_t>(s / 64, 2 * kLimbs);
  const unsigned bit_shift = s / 64 >= 2 * kLimbs ? 0 : s % 64;
  // Overflow: a 1 bit at or above 2^(s + 256).
  if ((product[word_shift + kLimbs] >> bit_shift) != 0) return false;
  for (std::size_t k = word_shift + kLimbs + 1; k < 2 * kLimbs; ++k)
    if (product[k] != 0) return false;
  std::uint64_t shifted[kLimbs];
  for (std::size_t i = 0; i < kLimbs; ++i) {
    const std::uint64_t low = product[word_shift + i];
    const std::uint64_t high = product[word_shift + i + 1];
    shifted[i] = bit_shift == 0 ? low : (low >> bit_shift) | (high << (64 - bit_shift));
  }
  const bool signs_differ = a.negative != b.negative;
  bool discarded = false;  // whether a 1 bit fell off (only a negative quotient needs it)
  if (signs_differ) {
    for (std::size_t k = 0; k < word_shift; ++k) discarded = discarded || product[k] != 0;
    if (bit_shift != 0) discarded = discarded || (product[word_shift] & ((std::uint64_t{1} << bit_shift) - 1)) != 0;
  }
  // floor: a negative quotient with a remainder moves one further down.
  if (signs_differ && discarded) {
    std::size_t i = 0;
    while (i < kLimbs && ++shifted[i] == 0) ++i;
    if (i == kLimbs) return false;
  }
  for (std::size_t i = 0; i < kLimbs; ++i) out.limb[i] = shifted[i];
  out.negative = signs_differ && (shifted[0] | shifted[1] | shifted[2] | shifted[3]) != 0;
  return true;
}

}  // namespace

std::optional<I256> i256_mul_shift(const I256& a, const I256& b, unsigned s) {
  I256 out;
  if (!mul_shift_into(out, a, b, s)) return std::nullopt;
  return out;
}

I256 i256_add(const I256& a, const I256& b) {
  I256 out;
  auto add = [&](const I256& x, const I256& y) {
    std::uint64_t carry = 0;  // the series never carry out of the top limb
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const U128 t = static_cast<U128>(x.limb[i]) + y.limb[i] + carry;
      out.limb[i] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
  };
  auto subtract = [&](const I256& x, const I256& y) {  // x >= y
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t d = x.limb[i] - y.limb[i];
      const std::uint64_t next_borrow = (x.limb[i] < y.limb[i]) || (d < borrow) ? 1 : 0;
      out.limb[i] = d - borrow;
      borrow = next_borrow;
    }
  };
  auto at_least = [](const I256& x, const I256& y) {
    for (std::size_t i = kLimbs; i-- > 0;)
      if (x.limb[i] != y.limb[i]) return x.limb[i] > y.limb[i];
    return true;
  };
  if (a.negative == b.negative) {
    add(a, b);
    out.negative = a.negative;
  } else if (at_least(a, b)) {
    subtract(a, b);
    out.negative = a.negative;
  } else {
    subtract(b, a);
    out.negative = b.negative;
  }
  if (i256_is_zero(out)) out.negative = false;
  return out;
}

// ---------------------------------------------------------------------------
// 4. The series, written once for both number forms

namespace {

// The operations the series need, for big integers and for I256.
// x = (x * y) >> s (floor); false when the result does not fit.
bool mul_shift(Fixed& x, const Fixed& y, unsigned s) {
  mpz_mul(x.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  mpz_fdiv_q_2exp(x.get_mpz_t(), x.get_mpz_t(), s);
  return true;
}
bool mul_shift(I256& x, const I256& y, unsigned s) { return mul_shift_into(x, x, y, s); }

// x = (x * x) >> s.
bool square_shift(Fixed& x, unsigned s) { return mul_shift(x, x, s); }
bool square_shift(I256& x, unsigned s) { return mul_shift_into(x, x, x, s); }

void div_small(Fixed& a, std::uint64_t d) { mpz_tdiv_q_ui(a.get_mpz_t(), a.get_mpz_t(), d); }
// Only the used limbs are divided: the terms shrink as the series goes on.
void div_small(I256& a, std::uint64_t d) {
  const std::size_t n = used_limbs(a);
  if (n == 0) return;
  auto* p = reinterpret_cast<mp_limb_t*>(a.limb.data());
  mpn_divrem_1(p, 0, p, static_cast<mp_size_t>(n), d);
  if (i256_is_zero(a)) a.negative = false;
}

bool is_zero(const Fixed& a) { return a == 0; }
bool is_zero(const I256& a) { return i256_is_zero(a); }

void negate(Fixed& a) { mpz_neg(a.get_mpz_t(), a.get_mpz_t()); }
void negate(I256& a) { a.negative = !a.negative && !i256_is_zero(a); }

void add_to(Fixed& sum, const Fixed& term) { sum += term; }
void add_to(I256& sum, const I256& term) { sum = i256_add(sum, term); }

// e^(s/2^h) summed to a zero term, then squared kExpHalvings times; one is
// 2^h. Nothing when a step overflows or the series does not end.
template <class Num>
std::optional<Num> exp_series(const Num& s, const Num& one, unsigned h) {
  Num term = one;
  Num sum = one;
  bool ended = false;
  for (unsigned i = 1; i < kMaxSeriesTerms; ++i) {
    if (!mul_shift(term, s, h)) return std::nullopt;
    div_small(term, i);
    if (is_zero(term)) {
      ended = true;
      break;
    }
    add_to(sum, term);
  }
  if (!ended) return std::nullopt;
  for (unsigned i = 0; i < kExpHalvings; ++i) {
    if (!square_shift(sum, h)) return std::nullopt;
  }
  return sum;
}

// The sine (cosine false: first term r) or cosine (first term one = 2^L)
// series of r at scale L, x2 = r^2 at scale L.
template <class Num>
std::optional<Num> sincos_series(const Num& first, const Num& x2, unsigned L, bool cosine) {
  Num term = first;
  Num sum = first;
  for (std::uint64_t j = 1; j < kMaxSeriesTerms; ++j) {
    if (!mul_shift(term, x2, L)) return std::nullopt;
    negate(term);
    const std::uint64_t D = cosine ? (2 * j - 1) * (2 * j) : (2 * j) * (2 * j + 1);
    div_small(term, D);
    if (is_zero(term)) return sum;
    add_to(sum, term);
  }
  return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. exp_mp, sincos_fixed, sin_mp, cos_mp

namespace {

BigFloat mpfr_exp_fallback(const BigFloat& x, std::uint64_t p) {
  BigFloat out(p);
  mpfr_exp(out.get(), x.get(), MPFR_RNDN);
  return out;
}

// 2^bits as an I256 (bits below 256).
I256 i256_power_of_two(std::uint64_t bits) {
  I256 out;
  out.limb[bits / 64] = std::uint64_t{1} << (bits % 64);
  return out;
}

// fixed_to_bigfloat of an I256 without a heap copy of its limbs.
std::optional<BigFloat> i256_to_bigfloat(const I256& a, std::uint64_t s, std::int64_t e, std::uint64_t p) {
  const std::size_t n = used_limbs(a);
  mpz_t view;
  mpz_roinit_n(view, reinterpret_cast<const mp_limb_t*>(a.limb.data()),
               a.negative ? -static_cast<mp_size_t>(n) : static_cast<mp_size_t>(n));
  return mpz_to_bigfloat(view, s, e, p);
}

std::optional<BigFloat> exp_kernel(const BigFloat& x, std::uint64_t p, double d, Constants& constants) {
  const std::uint64_t h = p + kExpGuardBits;
  auto X = bigfloat_to_fixed(x, h);
  if (!X) return std::nullopt;
  const std::int64_t k = round_to_i64(d / kLn2Double);
  Fixed kln2 = fixed_mul_int(fixed_constant(0, h, constants), k);
  mpz_fdiv_q_2exp(kln2.get_mpz_t(), kln2.get_mpz_t(), kConstGuardBits);
  Fixed& s = *X;
  s -= kln2;                                                      // r = x - k ln 2
  mpz_fdiv_q_2exp(s.get_mpz_t(), s.get_mpz_t(), kExpHalvings);  // s = r / 1024
  if (p < kExpI256Bits) {
    if (auto small_s = i256_from_fixed(s)) {
      auto sum = exp_series(*small_s, i256_power_of_two(h), static_cast<unsigned>(h));
      if (!sum) return std::nullopt;
      return i256_to_bigfloat(*sum, h, k, p);
    }
  }
  Fixed one;
  mpz_setbit(one.get_mpz_t(), h);
  auto sum = exp_series(s, one, static_cast<unsigned>(h));
  if (!sum) return std::nullopt;
  return fixed_to_bigfloat(*sum, h, k, p);
}

}  // namespace

BigFloat exp_mp(const BigFloat& x, std::uint64_t p, Constants& constants) {
  if (x.is_nan()) return BigFloat(p);
  if (x.is_inf()) {
    BigFloat special(p);
    if (x.sign_negative())
      mpfr_set_zero(special.get(), 1);
    else
      mpfr_set_inf(special.get(), 1);
    return special;
  }
  const double d = bigfloat_to_f64(x);
  if (p <= kMaxKernelBits && std::fabs(d) < kExpArgumentLimit && !x.is_zero()) {
    if (auto r = exp_kernel(x, p, d, constants)) return std::move(*r);
  }
  return mpfr_exp_fallback(x, p);
}

std::optional<BigFloat> sincos_fixed(const BigFloat& x, std::uint64_t p, Constants& constants, int which) {
  const double d = bigfloat_to_f64(x);
  if (!(p <= kMaxKernelBits && std::fabs(d) < kSinCosArgumentLimit && !x.is_zero())) return std::nullopt;
  const std::int64_t k = round_to_i64(d / kHalfPiDouble);
  const bool wide = k >= kWideReduction || k <= -kWideReduction;
  std::uint64_t L = p + kSinCosGuardBits;
  auto r = reduce_half_pi(x, L, k, wide, constants);
  if (!r) return std::nullopt;
  // Cancellation guard: x near a multiple of pi/2 leaves few bits in r;
  // reduce again at a scale that keeps p + 64 of them.
  const std::uint64_t b = bit_length(*r);
  if (b + kCancellationMargin < L) {
    const std::uint64_t f = p + 72 - b;
    if (f > kMaxCancellationBits) return std::nullopt;
    const std::uint64_t m = (p + f + 127) / 64 * 64;
    auto again = reduce_half_pi(x, m, k, wide, constants);
    if (!again || *again == 0 || bit_length(*again) + kCancellationMargin < p + kSinCosGuardBits) return std::nullopt;
    r = std::move(again);
    L = m;
  }
  const unsigned q = static_cast<unsigned>(((static_cast<std::uint64_t>(k) & 3) + static_cast<unsigned>(which)) % 4);
  const bool cosine = (q & 1) != 0;
  const bool negative = q >= 2;
  if (L < kSinCosI256Scale) {
    if (auto r256 = i256_from_fixed(*r)) {
      I256 x2;
      if (!mul_shift_into(x2, *r256, *r256, static_cast<unsigned>(L))) return std::nullopt;
      const I256 first = cosine ? i256_power_of_two(L) : *r256;
      auto sum = sincos_series(first, x2, static_cast<unsigned>(L), cosine);
      if (!sum) return std::nullopt;
      if (negative) negate(*sum);
      return i256_to_bigfloat(*sum, L, 0, p);
    }
  }
  Fixed x2 = *r * *r;
  mpz_fdiv_q_2exp(x2.get_mpz_t(), x2.get_mpz_t(), L);
  Fixed one;
  mpz_setbit(one.get_mpz_t(), L);
  auto sum = sincos_series(cosine ? one : *r, x2, static_cast<unsigned>(L), cosine);
  if (!sum) return std::nullopt;
  if (negative) negate(*sum);
  return fixed_to_bigfloat(*sum, L, 0, p);
}

BigFloat sin_mp(const BigFloat& x, std::uint64_t p, Constants& constants) {
  if (auto r = sincos_fixed(x, p, constants, 0)) return std::move(*r);
  BigFloat out(p);
  mpfr_sin(out.get(), x.get(), MPFR_RNDN);
  return out;
}

BigFloat cos_mp(const BigFloat& x, std::uint64_t p, Constants& constants) {
  if (auto r = sincos_fixed(x, p, constants, 1)) return std::move(*r);
  BigFloat out(p);
  mpfr_cos(out.get(), x.get(), MPFR_RNDN);
  return out;
}

// ---------------------------------------------------------------------------
// 6. mpmath_extended_unary

namespace {

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

PyError mpc_error() { return PyError::unsupported("mpc"); }

BigFloat apply(MpfrUnary f, const BigFloat& x, std::uint64_t p) {
  BigFloat out(p);
  f(out.get(), x.get(), MPFR_RNDN);
  return out;
}

// Bits lost to cancellation near zero, plus 16.
std::uint64_t guard_bits_near_zero(const BigFloat& x) {
  const double d = bigfloat_to_f64(x);
  // Below the double range the exponent measures the loss that d cannot.
  if (d == 0.0 && x.is_finite() && !x.is_zero())
    return static_cast<std::uint64_t>(1 - mpfr_get_exp(x.get())) + kGuardBitsNearZero;
  if (d == 0.0 || std::isnan(d) || std::fabs(d) >= 1.0) return kGuardBitsNearZero;
  return saturating_u64(std::ceil(-float_log2(std::fabs(d)))) + kGuardBitsNearZero;
}

// Whether x is so small that expm1 and log1p are x +- x^2/2 to well below
// the last of p bits (the next term is x^3/6).
bool two_terms_suffice(const BigFloat& x, std::uint64_t p) {
  if (!x.is_finite() || x.is_zero()) return false;
  const std::int64_t e = mpfr_get_exp(x.get());
  return e < 0 && static_cast<std::uint64_t>(-2 * e) > p + kGuardBitsExtra;
}

// x + sign * x^2 / 2 at p bits: expm1 (sign +1) and log1p (sign -1) of an x
// so small that the cubic term lies far below the last place.
BigFloat two_term_series(const BigFloat& x, int sign, std::uint64_t p) {
  const std::uint64_t q = p + kGuardBitsNearZero + kGuardBitsExtra;
  BigFloat half_square(q);
  mpfr_sqr(half_square.get(), x.get(), MPFR_RNDN);
  mpfr_div_2ui(half_square.get(), half_square.get(), 1, MPFR_RNDN);
  BigFloat r(q);
  if (sign > 0)
    mpfr_add(r.get(), x.get(), half_square.get(), MPFR_RNDN);
  else
    mpfr_sub(r.get(), x.get(), half_square.get(), MPFR_RNDN);
  mpfr_prec_round(r.get(), static_cast<mpfr_prec_t>(p), MPFR_RNDN);
  return r;
}

// r rounded to p bits; Overflow when the exponent leaves the range.
Result<BigFloat> round_guarded(BigFloat r, std::uint64_t p) {
  mpfr_clear_overflow();
  mpfr_prec_round(r.get(), static_cast<mpfr_prec_t>(p), MPFR_RNDN);
  if (mpfr_overflow_p()) return PyError::overflow();
  return r;
}

Result<BigFloat> extended(std::string_view name, const BigFloat& x, std::uint64_t p, Constants& constants) {
  if (name == "ln" || name == "log") {
    if (x.is_zero()) {
      BigFloat r(p);
      mpfr_set_inf(r.get(), -1);
      return r;
    }
    if (!x.is_nan() && x.sign_negative()) return mpc_error();
    return apply(mpfr_log, x, p);
  }
  if (name == "exp") return exp_mp(x, p, constants);
  if (name == "sin") return sin_mp(x, p, constants);
  if (name == "cos") return cos_mp(x, p, constants);
  if (name == "tan") return apply(mpfr_tan, x, p);
  if (name == "sec" || name == "csc" || name == "cot") {
    const BigFloat c = cos_mp(x, p, constants);
    const BigFloat s = sin_mp(x, p, constants);
    BigFloat r(p);
    if (name == "sec") {
      if (c.is_zero()) return PyError::zero_division();
      mpfr_ui_div(r.get(), 1, c.get(), MPFR_RNDN);
    } else if (name == "csc") {
      if (s.is_zero()) return PyError::zero_division();
      mpfr_ui_div(r.get(), 1, s.get(), MPFR_RNDN);
    } else {
      if (s.is_zero()) return PyError::zero_division();
      mpfr_div(r.get(), c.get(), s.get(), MPFR_RNDN);
    }
    return r;
  }
  if (name == "sqrt") {
    if (!x.is_nan() && x.sign_negative()) return mpc_error();
    return apply(mpfr_sqrt, x, p);
  }
  if (name == "asin" || name == "acos") {
    if (std::fabs(bigfloat_to_f64(x)) > 1.0) return mpc_error();
    return apply(name == "asin" ? mpfr_asin : mpfr_acos, x, p);
  }
  if (name == "atan") return apply(mpfr_atan, x, p);
  if (name == "sinh") return apply(mpfr_sinh, x, p);
  if (name == "cosh") return apply(mpfr_cosh, x, p);
  if (name == "tanh") return apply(mpfr_tanh, x, p);
  if (name == "fabs") {
    BigFloat r(x);
    mpfr_abs(r.get(), r.get(), MPFR_RNDN);
    return r;
  }
  // Far below the double range the guard bits would run to the exponent.
  if ((name == "expm1" || name == "log1p") && bigfloat_to_f64(x) == 0.0 && two_terms_suffice(x, p))
    return two_term_series(x, name == "expm1" ? 1 : -1, p);
  if (name == "expm1") {
    const std::uint64_t q = p + guard_bits_near_zero(x) + kGuardBitsExtra;
    BigFloat r = exp_mp(x, q, constants);
    mpfr_sub_ui(r.get(), r.get(), 1, MPFR_RNDN);
    return round_guarded(std::move(r), p);
  }
  // log1p
  const std::uint64_t q = p + guard_bits_near_zero(x) + kGuardBitsExtra;
  BigFloat s(q);
  mpfr_add_ui(s.get(), x.get(), 1, MPFR_RNDN);
  if (s.is_zero()) {
    BigFloat r(p);
    mpfr_set_inf(r.get(), -1);
    return r;
  }
  if (!s.is_nan() && s.sign_negative()) return mpc_error();
  mpfr_log(s.get(), s.get(), MPFR_RNDN);
  return round_guarded(std::move(s), p);
}

bool is_extended_name(std::string_view name) {
  static constexpr std::string_view kNames[] = {"ln",   "log",  "exp",  "sin",  "cos",  "tan",  "sec",
                                                "csc",  "cot",  "sqrt", "asin", "acos", "atan", "sinh",
                                                "cosh", "tanh", "fabs", "expm1", "log1p"};
  for (auto n : kNames)
    if (n == name) return true;
  return false;
}

}  // namespace

HookResult mpmath_extended_unary(std::string_view name, const PyValue& arg) {
  if (!is_extended_name(name)) return HookResult::not_handled();
  std::optional<BigFloat> converted;
  if (!arg.is(Tag::Mpf)) {
    converted = value_to_bigfloat(arg);
    if (!converted) return HookResult::not_handled();
  }
  const BigFloat& x = arg.is(Tag::Mpf) ? mpf_value(arg) : *converted;
  const std::uint64_t p = working_precision();
  auto r = with_constants([&](Constants& constants) { return extended(name, x, p, constants); });
  if (!r.ok()) return std::move(r).error();
  return bigfloat_to_value(std::move(r).value());
}

}  // namespace qv
