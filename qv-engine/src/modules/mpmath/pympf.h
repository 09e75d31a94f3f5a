// Arbitrary-precision numbers: the per-thread working precision, the `mpf`
// value (tag 17), conversions between values and big floats, the mpf operator
// hook, and the fixed-point series kernels behind the extended-precision
// elementary functions.
//
// Sections:
//   1. Big floats (BigFloat, an owning MPFR number)
//   2. Working precision (per thread) and its RAII guard
//   3. The constants object and ConstantsCache (per thread)
//   4. mpf values and conversions
//   5. The mpf operator hook and the runtime's other mpf slots
//   6. Fixed-point series kernels (pympf_kernels.cpp)
//   7. Elementary functions at extended precision (pympf_kernels.cpp)
//
// Every big float of this module lives in MPFR's exponent range as this
// program sets it per thread: a signed 32-bit exponent of two. While the
// working precision is 53 bits or less, results are plain floats.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Big floats

// One MPFR number with its own precision; NaN when constructed. Moving leaves
// the source empty (only destructible or assignable). A number an mpf body
// holds may keep its significand in the body's own block: copies and moves of
// it then get significands of their own.
class BigFloat {
 public:
  explicit BigFloat(std::uint64_t bits);
  BigFloat(const BigFloat& other);
  BigFloat(BigFloat&& other) noexcept;
  BigFloat& operator=(const BigFloat& other);
  BigFloat& operator=(BigFloat&& other) noexcept;
  ~BigFloat();

  // Exact copies at 64 bits (or more, when asked).
  static BigFloat from_i64(std::int64_t v, std::uint64_t bits = 64);
  static BigFloat from_double(double v, std::uint64_t bits = 64);

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }
  std::uint64_t bits() const { return static_cast<std::uint64_t>(mpfr_get_prec(v_)); }

  bool is_nan() const { return mpfr_nan_p(v_) != 0; }
  bool is_inf() const { return mpfr_inf_p(v_) != 0; }
  bool is_zero() const { return mpfr_zero_p(v_) != 0; }
  bool is_finite() const { return mpfr_number_p(v_) != 0; }
  bool sign_negative() const { return mpfr_signbit(v_) != 0; }

 private:
  friend struct MpfBody;
  // NaN at bits, its significand in limbs: mpfr_custom_get_size(bits) bytes
  // that the holder owns and keeps for the number's life.
  BigFloat(std::uint64_t bits, mp_limb_t* limbs) noexcept;
  // The same at a precision MPFR takes, on a thread whose state is ready.
  struct ThreadReady {};
  BigFloat(mpfr_prec_t prec, mp_limb_t* limbs, ThreadReady) noexcept;

  mpfr_t v_;
  bool owns_significand_ = true;
};

// ---------------------------------------------------------------------------
// 2. Working precision

inline constexpr std::uint64_t kInitialPrecision = 53;  // a thread's first reading
// The largest working precision a computation may ask for: at it the slowest
// elementary function of one argument still answers in about a second. A
// larger one, or one that is not finite, is refused with Value
// kPrecisionBeyondCap before anything is sized by it.
inline constexpr std::uint64_t kMaxWorkingPrecision = std::uint64_t(1) << 20;
inline constexpr const char* kPrecisionBeyondCap = "a precision beyond 1048576 bits";

// The thread's working precision in bits (53 on first use).
std::uint64_t working_precision();
// Stores bits unchanged, with no check (the restoring half of the protocol).
void set_working_precision(std::uint64_t bits);

// y truncated toward zero into 0..2^64-1; negative and NaN give 0.
std::uint64_t saturating_u64(double y);
// Bits for d decimal digits: max(1, round((trunc(d) + 1) * log2(10))).
std::uint64_t digits_to_bits(double d);

// Sets the working precision by "workdps", "workprec", "extradps" or (any
// other name) the extraprec form; returns the previous precision. A value
// that to_float refuses is that error, a value that is not finite is Value
// "the precision must be a finite number", a precision past
// kMaxWorkingPrecision is Value kPrecisionBeyondCap; the precision then stays.
Result<std::uint64_t> enter_precision(std::string_view name, const PyValue& value);

// Restores the precision it saw at construction when it goes out of scope,
// on every way out.
class PrecisionGuard {
 public:
  PrecisionGuard() : previous_(working_precision()) {}
  explicit PrecisionGuard(std::uint64_t previous) : previous_(previous) {}
  PrecisionGuard(PrecisionGuard&& other) noexcept : previous_(other.previous_), active_(other.active_) {
    other.active_ = false;
  }
  PrecisionGuard(const PrecisionGuard&) = delete;
  PrecisionGuard& operator=(const PrecisionGuard&) = delete;
  PrecisionGuard& operator=(PrecisionGuard&&) = delete;
  ~PrecisionGuard() {
    if (active_) set_working_precision(previous_);
  }
  std::uint64_t previous() const { return previous_; }

 private:
  std::uint64_t previous_;
  bool active_ = true;
};

// enter_precision for one computation: the guard restores the previous
// precision when it is destroyed.
Result<PrecisionGuard> enter_precision_scoped(std::string_view name, const PyValue& value);

// ---------------------------------------------------------------------------
// 3. Constants

// The thread's constants object: pi, e and ln 2 at any precision, rounded to
// nearest (ties to even). MPFR keeps its own per-thread caches of pi and
// ln 2; e is kept here at the last precision asked.
class Constants {
 public:
  // Each sets dst to the constant at dst's precision.
  void pi(mpfr_ptr dst);
  void ln2(mpfr_ptr dst);
  void e(mpfr_ptr dst);

 private:
  std::optional<BigFloat> e_cache_;
};

// The per-thread slot holding the constants object and its in-use flag.
struct ConstantsCache {
  bool in_use = false;
  std::optional<Constants> constants;
};

ConstantsCache& constants_cache();

// Exclusive use of the thread's constants object for the life of the hold;
// a second hold while one is alive is a programming fault.
class ConstantsHold {
 public:
  ConstantsHold();
  ~ConstantsHold() { cache_.in_use = false; }
  ConstantsHold(const ConstantsHold&) = delete;
  ConstantsHold& operator=(const ConstantsHold&) = delete;
  Constants& get() { return *cache_.constants; }

 private:
  ConstantsCache& cache_;
};

// Runs op(Constants&) with exclusive use of the thread's constants object.
template <class Op>
auto with_constants(Op&& op) {
  ConstantsHold hold;
  return op(hold.get());
}

// ---------------------------------------------------------------------------
// 4. mpf values and conversions

struct MpfBody final : Body {
  explicit MpfBody(BigFloat v) : value(std::move(v)) {}
  BigFloat value;  // rounded to the working precision in force when made

  // A body whose value (NaN at bits, to be written by one MPFR call) keeps
  // its significand in the same block: one block for the whole number, taken
  // from the thread's freed blocks of that size when there is one.
  static MpfBody* with_room(std::uint64_t bits);
  // with_room at a precision MPFR takes (clamped), on a thread whose state
  // is ready (its working precision has been read).
  // Inline, defined where the operators use it (pympf.cpp).
  static inline MpfBody* with_room_ready(mpfr_prec_t prec);
  // Gives a block with room back to the thread's freed blocks (a few per
  // size), any other to the global operator delete.
  static void operator delete(MpfBody* body, std::destroying_delete_t);

 private:
  MpfBody(mpfr_prec_t prec, mp_limb_t* limbs, std::uint32_t words) noexcept
      : value(prec, limbs, BigFloat::ThreadReady{}), room_words_(words) {}
  std::uint32_t room_words_ = 0;  // significand words in the block past the body
};

// The big float of an mpf value (assumes tag 17).
inline const BigFloat& mpf_value(const PyValue& v) { return static_cast<MpfBody*>(v.body())->value; }

// A number as a big float at max(working precision, 64) bits: bool, int and
// float exactly, big int and Fraction rounded (a Fraction's parts rounded
// first, then divided), an mpf as a copy; nothing for any other kind.
std::optional<BigFloat> value_to_bigfloat(const PyValue& v);

// Reads decimal text (sign, digits with an optional point, an optional e
// exponent; "inf", "infinity" and "nan" in any case) at the given precision;
// NaN for "nan" and for text it refuses.
BigFloat parse_bigfloat(std::string_view text, std::uint64_t bits);

// The nearest double: the top 53 bits rounded to nearest, ties to even, then
// scaled like scalbn (so a tiny value is rounded again into a subnormal).
// A zero of either sign gives +0.0.
double bigfloat_to_f64(const BigFloat& x);

// x rounded to bits significant bits (ties to even); NaN, infinities, zero,
// bits 0 and values already that short come back unchanged. Overflow of the
// exponent gives an infinity of x's sign.
BigFloat round_to_bits(BigFloat x, std::uint64_t bits);

// A float (working precision 53 bits or less) or an mpf rounded to the
// working precision.
PyValue bigfloat_to_value(BigFloat x);

// mpf(x): a float at 53 bits or less, else an mpf. A text is read after
// trimming white space.
PyResult mpf_builtin(const PyValue& x);

// Float values of the doubles, same order.
std::vector<PyValue> f64s_into_values(std::vector<double> values);

// The exact text sign * m * 2^e with m odd ("0", "inf", "-inf", "nan" for
// the specials), for example "-0x3p-2". Tests and differential tables use it.
std::string bigfloat_exact_text(const BigFloat& x);

// ---------------------------------------------------------------------------
// 5. The mpf operator hook and the other slots

enum class MpfOp : std::uint8_t { Add, Sub, Mul, Div, Pow };

// a op b when an operand is an mpf and neither is complex; not handled
// otherwise. With p the working precision: + - * / of mpf, bool, int and
// float operands (all exact) are rounded once, to p bits (to the nearest
// double at p <= 53), which is mpmath's correctly rounded result. A power, or
// an operand that is a big int or a Fraction (read rounded, see
// value_to_bigfloat), computes at max(p, 53) + 64 bits and rounds the result
// to p.
HookResult mpf_binary_op(const PyValue& a, const PyValue& b, MpfOp op);
// The runtime's slot: "+", "-", "*", "/" and (any other text) "**".
HookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);

// Order of two numbers of which at least one is an mpf; none for NaN or a
// side that is no number.
MaybeOrdering mpf_order(const PyValue& a, const PyValue& b);

// "mpf('" + shortest text of the nearest double + "')".
std::string mpf_repr(const PyValue& v);

// Fills the runtime's mpf slots (done once, when the first mpf is made).
void install_mpf_hooks();

// ---------------------------------------------------------------------------
// 6. Fixed-point series kernels
//
// A fixed-point number is a signed big integer F standing for F / 2^s for a
// scale s that its holder knows. Right shifts round toward minus infinity;
// division of a term by an integer truncates toward zero.

using Fixed = mpz_class;

// A magnitude below 2^256 in four limbs (least significant first) and a sign;
// zero never carries the negative flag. The series at small precisions run
// on it with no heap work.
struct I256 {
  std::array<std::uint64_t, 4> limb{};
  bool negative = false;
};

// Fixed-point constants the kernels reduce with; kind 0 is ln 2 at scale
// bits + 32, kind 1 is pi/2 at scale bits + 32, kind 2 is pi/2 at bits + 96.
struct FixedConstEntry {
  std::uint64_t bits;
  std::uint8_t kind;
  Fixed value;
};
struct FixedConstCache {
  std::vector<FixedConstEntry> entries;
};
FixedConstCache& fixed_const_cache();

// sign(x) * floor(|x| * 2^s); 0 for zero; nothing for an infinity or NaN.
std::optional<Fixed> bigfloat_to_fixed(const BigFloat& x, std::uint64_t s);
// F * 2^(e - s) rounded to p bits; nothing when the result's exponent of two
// would exceed 2^28 in magnitude.
std::optional<BigFloat> fixed_to_bigfloat(const Fixed& F, std::uint64_t s, std::int64_t e, std::uint64_t p);
// F * k.
Fixed fixed_mul_int(const Fixed& F, std::int64_t k);
// The cached constant of the given kind (computed at first use); the
// reference lives until the next call.
const Fixed& fixed_constant(std::uint8_t kind, std::uint64_t bits, Constants& constants);
// X - k * pi/2 at scale L, X = x at scale L; wide uses 96 guard bits of pi/2.
std::optional<Fixed> reduce_half_pi(const BigFloat& x, std::uint64_t L, std::int64_t k, bool wide,
                                    Constants& constants);

std::optional<I256> i256_from_fixed(const Fixed& F);
// floor((a * b) / 2^s), or nothing when it needs more than four limbs.
std::optional<I256> i256_mul_shift(const I256& a, const I256& b, unsigned s);
I256 i256_add(const I256& a, const I256& b);
Fixed i256_to_fixed(const I256& a);

// e^x at p bits: the fixed-point series for p <= 1024 and |x| < 1e6, MPFR's
// exponential otherwise.
BigFloat exp_mp(const BigFloat& x, std::uint64_t p, Constants& constants);
// sin (which 0) or cos (which 1) at p bits, or nothing when the kernel
// declines (p > 1024, |x| >= 1e15, zero, a cancellation it cannot undo).
std::optional<BigFloat> sincos_fixed(const BigFloat& x, std::uint64_t p, Constants& constants, int which);
BigFloat sin_mp(const BigFloat& x, std::uint64_t p, Constants& constants);
BigFloat cos_mp(const BigFloat& x, std::uint64_t p, Constants& constants);

// ---------------------------------------------------------------------------
// 7. Elementary functions at extended precision

// One of ln, log, exp, sin, cos, tan, sec, csc, cot, sqrt, asin, acos, atan,
// sinh, cosh, tanh, fabs, expm1, log1p of one argument at the working
// precision (the caller keeps it above 53 bits). Not handled when the
// argument is no number or the name is none of these. Real results only:
// where the result would be complex, Unsupported "mpc".
HookResult mpmath_extended_unary(std::string_view name, const PyValue& arg);

}  // namespace qv
