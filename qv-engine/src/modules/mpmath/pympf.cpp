// Working precision, mpf values, conversions and the mpf operator hook.
//
// Sections:
//   1. Tuning constants and per-thread state
//   2. BigFloat
//   3. Working precision
//   4. Constants object
//   5. Conversions (value_to_bigfloat, parse_bigfloat, bigfloat_to_f64, ...)
//   6. mpf() and the text forms
//   7. The operator hook and the other slots
#include "modules/mpmath/pympf.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "base/text.h"
#include "runtime/num.h"
#include "runtime/py_text.h"

namespace qv {

static_assert(GMP_NUMB_BITS == 64, "big floats are read in 64-bit mantissa words");

// ---------------------------------------------------------------------------
// 1. Tuning constants and per-thread state

namespace {

// Exponents of two are signed 32-bit: a result beyond them is an infinity or
// a zero, the same on every thread.
constexpr mpfr_exp_t kMinExponent = std::numeric_limits<std::int32_t>::min();
constexpr mpfr_exp_t kMaxExponent = std::numeric_limits<std::int32_t>::max();
// Numbers convert exactly (bool, int, float) and read (big int, Fraction) at
// no fewer bits than this.
constexpr std::uint64_t kMinConversionBits = 64;
// The operators compute with this many guard bits above max(p, 53).
constexpr std::uint64_t kOperatorGuardBits = 64;
// Integer exponents of this magnitude or more go through the general power.
constexpr double kIntegerPowerLimit = 1e9;
// The largest double below 2^64, the edge of saturating_u64.
constexpr double kSaturationEdge = 1.844674407370955e19;
// log2(10), for digits_to_bits.
constexpr double kBitsPerDigit = 3.3219280948873626;

// Built on a thread's first touch of the module: sets MPFR's exponent range
// for this thread before any of its big floats exists.
struct ThreadState {
  ThreadState() {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
  }
  // MPFR's own per-thread caches (pi, ln 2) go with the thread.
  ~ThreadState() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
  ThreadState(const ThreadState&) = delete;
  ThreadState& operator=(const ThreadState&) = delete;
  std::uint64_t precision = kInitialPrecision;
};

ThreadState& thread_state() {
  thread_local ThreadState state;
  return state;
}

mpfr_prec_t clamp_prec(std::uint64_t bits) {
  if (bits < static_cast<std::uint64_t>(MPFR_PREC_MIN)) return MPFR_PREC_MIN;
  if (bits > static_cast<std::uint64_t>(MPFR_PREC_MAX)) return MPFR_PREC_MAX;
  return static_cast<mpfr_prec_t>(bits);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. BigFloat

BigFloat::BigFloat(std::uint64_t bits) {
  thread_state();
  mpfr_init2(v_, clamp_prec(bits));
}

BigFloat::BigFloat(std::uint64_t bits, mp_limb_t* limbs) noexcept : owns_significand_(false) {
  thread_state();
  const mpfr_prec_t prec = clamp_prec(bits);
  mpfr_custom_init(limbs, prec);
  mpfr_custom_init_set(v_, MPFR_NAN_KIND, 0, prec, limbs);
}

BigFloat::BigFloat(mpfr_prec_t prec, mp_limb_t* limbs, ThreadReady) noexcept : owns_significand_(false) {
  mpfr_custom_init(limbs, prec);
  mpfr_custom_init_set(v_, MPFR_NAN_KIND, 0, prec, limbs);
}

BigFloat::BigFloat(const BigFloat& other) {
  mpfr_init2(v_, mpfr_get_prec(other.v_));
  mpfr_set(v_, other.v_, MPFR_RNDN);
}

BigFloat::BigFloat(BigFloat&& other) noexcept {
  if (!other.owns_significand_) {
    // Its significand stays with its holder; this one gets its own.
    mpfr_init2(v_, mpfr_get_prec(other.v_));
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return;
  }
  std::memcpy(v_, other.v_, sizeof(mpfr_t));
  other.v_->_mpfr_d = nullptr;
}

BigFloat& BigFloat::operator=(const BigFloat& other) {
  if (this != &other) {
    BigFloat copy(other);
    *this = std::move(copy);
  }
  return *this;
}

BigFloat& BigFloat::operator=(BigFloat&& other) noexcept {
  if (this == &other) return *this;
  if (!other.owns_significand_) {
    BigFloat copy(std::move(other));  // owns its significand
    return *this = std::move(copy);
  }
  if (owns_significand_ && v_->_mpfr_d != nullptr) mpfr_clear(v_);
  std::memcpy(v_, other.v_, sizeof(mpfr_t));
  owns_significand_ = true;
  other.v_->_mpfr_d = nullptr;
  return *this;
}

BigFloat::~BigFloat() {
  if (owns_significand_ && v_->_mpfr_d != nullptr) mpfr_clear(v_);
}

BigFloat BigFloat::from_i64(std::int64_t v, std::uint64_t bits) {
  BigFloat out(std::max<std::uint64_t>(bits, 64));
  mpfr_set_si(out.get(), v, MPFR_RNDN);
  return out;
}

BigFloat BigFloat::from_double(double v, std::uint64_t bits) {
  BigFloat out(std::max<std::uint64_t>(bits, 53));
  mpfr_set_d(out.get(), v, MPFR_RNDN);
  return out;
}

// ---------------------------------------------------------------------------
// 3. Working precision

std::uint64_t working_precision() { return thread_state().precision; }

void set_working_precision(std::uint64_t bits) { thread_state().precision = bits; }

std::uint64_t saturating_u64(double y) {
  if (std::isnan(y) || y < 0.0) return 0;
  if (y > kSaturationEdge) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(y);
}

std::uint64_t digits_to_bits(double d) {
  return std::max<std::uint64_t>(1, saturating_u64(std::round((std::trunc(d) + 1.0) * kBitsPerDigit)));
}

Result<std::uint64_t> enter_precision(std::string_view name, const PyValue& value) {
  QV_TRY(double d, to_float(value));
  if (!std::isfinite(d)) return PyError::value("the precision must be a finite number");
  const std::uint64_t previous = working_precision();
  // A precision past the cap is refused before anything is sized by it; a
  // sum that would wrap is past it too. A result at or below zero stores 1.
  std::uint64_t fresh;
  bool wrapped = false;
  if (name == "workdps") {
    fresh = digits_to_bits(d);
  } else if (name == "workprec") {
    fresh = saturating_u64(d);
  } else if (name == "extradps") {
    wrapped = __builtin_add_overflow(previous, digits_to_bits(d), &fresh);
    fresh = fresh <= 3 ? 1 : fresh - 3;
  } else {
    wrapped = __builtin_add_overflow(previous, saturating_u64(d), &fresh);
  }
  if (wrapped || fresh > kMaxWorkingPrecision) return PyError::value(kPrecisionBeyondCap);
  set_working_precision(fresh == 0 ? 1 : fresh);
  return previous;
}

Result<PrecisionGuard> enter_precision_scoped(std::string_view name, const PyValue& value) {
  QV_TRY(std::uint64_t previous, enter_precision(name, value));
  return PrecisionGuard(previous);
}

// ---------------------------------------------------------------------------
// 4. Constants object

void Constants::pi(mpfr_ptr dst) { mpfr_const_pi(dst, MPFR_RNDN); }

void Constants::ln2(mpfr_ptr dst) { mpfr_const_log2(dst, MPFR_RNDN); }

void Constants::e(mpfr_ptr dst) {
  if (!e_cache_ || e_cache_->bits() != static_cast<std::uint64_t>(mpfr_get_prec(dst))) {
    BigFloat e(static_cast<std::uint64_t>(mpfr_get_prec(dst)));
    mpfr_set_ui(e.get(), 1, MPFR_RNDN);
    mpfr_exp(e.get(), e.get(), MPFR_RNDN);
    e_cache_ = std::move(e);
  }
  mpfr_set(dst, e_cache_->get(), MPFR_RNDN);
}

ConstantsCache& constants_cache() {
  thread_state();
  thread_local ConstantsCache cache;
  return cache;
}

ConstantsHold::ConstantsHold() : cache_(constants_cache()) {
  if (cache_.in_use) throw ProgrammingFault("mpmath constants already in use");
  cache_.in_use = true;
  if (!cache_.constants) cache_.constants.emplace();
}

// ---------------------------------------------------------------------------
// 5. Conversions

std::optional<BigFloat> value_to_bigfloat(const PyValue& v) {
  const std::uint64_t bits = std::max(working_precision(), kMinConversionBits);
  switch (v.tag()) {
    case Tag::Bool: return BigFloat::from_i64(v.bool_value() ? 1 : 0);
    case Tag::Int: return BigFloat::from_i64(v.int_value());
    case Tag::Float: return BigFloat::from_double(v.float_value(), kMinConversionBits);
    case Tag::BigInt: {
      // Correctly rounded, the same number that reading its decimal text at
      // these bits gives, without the text.
      BigFloat out(bits);
      mpfr_set_z(out.get(), v.bigint().get_mpz_t(), MPFR_RNDN);
      return out;
    }
    case Tag::Fraction: {
      // Numerator and denominator are rounded first, then divided: two
      // roundings, as the arithmetic has always done it.
      BigFloat num(bits), den(bits);
      mpfr_set_z(num.get(), v.fraction().get_num_mpz_t(), MPFR_RNDN);
      mpfr_set_z(den.get(), v.fraction().get_den_mpz_t(), MPFR_RNDN);
      mpfr_div(num.get(), num.get(), den.get(), MPFR_RNDN);
      return num;
    }
    case Tag::Mpf: return mpf_value(v);
    default: return std::nullopt;
  }
}

BigFloat parse_bigfloat(std::string_view text, std::uint64_t bits) {
  BigFloat out(bits);  // NaN unless the text reads
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equals_ignoring_ascii_case(body, "inf") || equals_ignoring_ascii_case(body, "infinity")) {
    mpfr_set_inf(out.get(), negative ? -1 : 1);
    return out;
  }
  if (!is_decimal_text(body)) return out;
  const std::string copy(text);
  with_constants([&](Constants&) { mpfr_strtofr(out.get(), copy.c_str(), nullptr, 10, MPFR_RNDN); });
  return out;
}

namespace {

double mpfr_to_f64(mpfr_srcptr x) {
  if (mpfr_nan_p(x)) return std::numeric_limits<double>::quiet_NaN();
  if (mpfr_inf_p(x)) return mpfr_signbit(x) ? -HUGE_VAL : HUGE_VAL;
  if (mpfr_zero_p(x)) return 0.0;
  const auto* words = static_cast<const std::uint64_t*>(mpfr_custom_get_significand(x));
  const std::size_t count = (static_cast<std::size_t>(mpfr_get_prec(x)) + 63) / 64;
  const std::uint64_t top = words[count - 1];
  std::uint64_t n = top >> 11;
  const std::uint64_t r = top & 0x7FF;
  bool sticky = false;
  for (std::size_t i = 0; i + 1 < count; ++i) sticky = sticky || words[i] != 0;
  if (r > 1024 || (r == 1024 && (sticky || (n & 1) != 0))) ++n;
  const long scale = static_cast<long>(mpfr_get_exp(x)) - 53;
  const double magnitude = std::scalbln(static_cast<double>(n), scale);
  return mpfr_signbit(x) ? -magnitude : magnitude;
}

// The value of a body just made (its number written).
PyValue adopt_mpf(MpfBody* body) {
  static const bool hooks_installed = (install_mpf_hooks(), true);
  (void)hooks_installed;
  return new_module_value(Tag::Mpf, body);
}

}  // namespace

double bigfloat_to_f64(const BigFloat& x) { return mpfr_to_f64(x.get()); }

BigFloat round_to_bits(BigFloat x, std::uint64_t bits) {
  if (!x.is_finite() || x.is_zero() || bits == 0 || x.bits() <= bits) return x;
  mpfr_prec_round(x.get(), clamp_prec(bits), MPFR_RNDN);
  return x;
}

PyValue bigfloat_to_value(BigFloat x) {
  const std::uint64_t p = working_precision();
  if (p <= 53) return PyValue::from_float(bigfloat_to_f64(x));
  return adopt_mpf(new MpfBody(round_to_bits(std::move(x), p)));
}

namespace {

// Freed blocks of mpf bodies with room, per thread and by significand words.
// An arithmetic loop frees one number as it makes the next of the same size:
// handing the block over costs less than the allocator. Trivially
// destructible, so it can be read while the thread ends; the drain below
// empties it and closes it then. Sanitizer builds leave every block to the
// allocator, which watches its use.
struct FreeMpfBlocks {
  static constexpr std::uint32_t kLargestWords = 16;  // up to 1024 bits
  static constexpr std::uint32_t kKeptPerSize = 32;
  void* head[kLargestWords + 1];
  std::uint32_t count[kLargestWords + 1];
  bool drain_registered;
  bool closed;
};
thread_local FreeMpfBlocks free_mpf_blocks{};

struct FreeMpfBlocksDrain {
  ~FreeMpfBlocksDrain() {
    FreeMpfBlocks& blocks = free_mpf_blocks;
    blocks.closed = true;
    for (void*& head : blocks.head) {
      while (head != nullptr) {
        void* next = *static_cast<void**>(head);
        ::operator delete(head);
        head = next;
      }
    }
  }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreedBlocks = false;
#else
constexpr bool kKeepFreedBlocks = true;
#endif

}  // namespace

// Inline in this file, for the operators' one rounded operation.
[[gnu::always_inline]] inline MpfBody* MpfBody::with_room_ready(mpfr_prec_t prec) {
  const std::size_t room = mpfr_custom_get_size(prec);
  const auto words = static_cast<std::uint32_t>(room / sizeof(mp_limb_t));
  static_assert(sizeof(MpfBody) % alignof(mp_limb_t) == 0, "the significand follows the body");
  void* block = nullptr;
  FreeMpfBlocks& blocks = free_mpf_blocks;
  if (kKeepFreedBlocks && words <= FreeMpfBlocks::kLargestWords && blocks.head[words] != nullptr) {
    block = blocks.head[words];
    blocks.head[words] = *static_cast<void**>(block);
    --blocks.count[words];
  } else {
    block = ::operator new(sizeof(MpfBody) + room);
  }
  auto* limbs = reinterpret_cast<mp_limb_t*>(static_cast<char*>(block) + sizeof(MpfBody));
  return ::new (block) MpfBody(prec, limbs, words);
}

MpfBody* MpfBody::with_room(std::uint64_t bits) {
  thread_state();
  return with_room_ready(clamp_prec(bits));
}

void MpfBody::operator delete(MpfBody* body, std::destroying_delete_t) {
  const std::uint32_t words = body->room_words_;
  body->~MpfBody();
  FreeMpfBlocks& blocks = free_mpf_blocks;
  if (kKeepFreedBlocks && words != 0 && words <= FreeMpfBlocks::kLargestWords && !blocks.closed &&
      blocks.count[words] < FreeMpfBlocks::kKeptPerSize) {
    if (!blocks.drain_registered) {
      thread_local FreeMpfBlocksDrain drain;
      blocks.drain_registered = true;
    }
    *reinterpret_cast<void**>(body) = blocks.head[words];
    blocks.head[words] = body;
    ++blocks.count[words];
    return;
  }
  ::operator delete(body);
}

std::vector<PyValue> f64s_into_values(std::vector<double> values) {
  std::vector<PyValue> out;
  out.reserve(values.size());
  for (double d : values) out.push_back(PyValue::from_float(d));
  return out;
}

std::string bigfloat_exact_text(const BigFloat& x) {
  if (x.is_nan()) return "nan";
  if (x.is_inf()) return x.sign_negative() ? "-inf" : "inf";
  if (x.is_zero()) return "0";
  mpz_class m;
  mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x.get());
  const auto zeros = mpz_scan1(m.get_mpz_t(), 0);
  mpz_tdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), zeros);
  e += static_cast<mpfr_exp_t>(zeros);
  std::string out = m < 0 ? "-0x" : "0x";
  mpz_class magnitude = abs(m);
  out += magnitude.get_str(16);
  out += "p" + std::to_string(static_cast<long long>(e));
  return out;
}

// ---------------------------------------------------------------------------
// 6. mpf() and the text forms

PyResult mpf_builtin(const PyValue& x) {
  const std::uint64_t p = working_precision();
  if (p <= 53) {
    QV_TRY(double d, to_float(x));
    return PyValue::from_float(d);
  }
  if (x.is(Tag::Str)) {
    BigFloat read = parse_bigfloat(strip_white_space(x.str()), p);
    if (read.is_nan()) return PyError::value("cannot create mpf from " + py_repr(x));
    return bigfloat_to_value(std::move(read));
  }
  auto converted = value_to_bigfloat(x);
  if (!converted) return PyError::type("cannot create mpf from this value");
  return bigfloat_to_value(std::move(*converted));
}

std::string mpf_repr(const PyValue& v) {
  return "mpf('" + format_float_short(bigfloat_to_f64(mpf_value(v))) + "')";
}

// ---------------------------------------------------------------------------
// 7. The operator hook and the other slots

namespace {

// An operand's number: an mpf's own; a bool, int or float exactly, in a
// one-word significand held here; a big int or a Fraction read rounded (see
// value_to_bigfloat). It points into itself: it is neither copied nor moved.
class OperandFloat {
 public:
  explicit OperandFloat(const PyValue& v) {
    switch (v.tag()) {
      case Tag::Mpf: ptr_ = mpf_value(v).get(); return;
      case Tag::Bool: mpfr_set_si(word(), v.bool_value() ? 1 : 0, MPFR_RNDN); return;
      case Tag::Int: mpfr_set_si(word(), v.int_value(), MPFR_RNDN); return;
      case Tag::Float: mpfr_set_d(word(), v.float_value(), MPFR_RNDN); return;
      default:
        exact_ = false;
        owned_ = value_to_bigfloat(v);
        if (owned_) ptr_ = owned_->get();
    }
  }
  OperandFloat(const OperandFloat&) = delete;
  OperandFloat& operator=(const OperandFloat&) = delete;

  explicit operator bool() const { return ptr_ != nullptr; }
  mpfr_srcptr get() const { return ptr_; }
  // Whether the number is the operand's value itself, not a rounding of it.
  bool exact() const { return exact_; }

 private:
  mpfr_ptr word() {
    mpfr_custom_init(&limb_, kMinConversionBits);
    mpfr_custom_init_set(word_, MPFR_NAN_KIND, 0, kMinConversionBits, &limb_);
    ptr_ = word_;
    return word_;
  }

  mp_limb_t limb_ = 0;
  mpfr_t word_;
  std::optional<BigFloat> owned_;
  mpfr_srcptr ptr_ = nullptr;
  bool exact_ = true;
};

constexpr std::string_view kOperatorText[] = {"+", "-", "*", "/", "**"};

// x op y for + - * / into out, rounded once to out's precision.
[[gnu::always_inline]] inline void apply(MpfOp op, mpfr_ptr out, mpfr_srcptr x, mpfr_srcptr y) {
  switch (op) {
    case MpfOp::Add: mpfr_add(out, x, y, MPFR_RNDN); return;
    case MpfOp::Sub: mpfr_sub(out, x, y, MPFR_RNDN); return;
    case MpfOp::Mul: mpfr_mul(out, x, y, MPFR_RNDN); return;
    case MpfOp::Div: mpfr_div(out, x, y, MPFR_RNDN); return;
    case MpfOp::Pow: break;
  }
  throw ProgrammingFault("a power is not one rounded operation");
}

// Whether a finite e has no 1 bit of value below 1.
bool is_integral(mpfr_srcptr e) { return mpfr_number_p(e) && (mpfr_zero_p(e) || mpfr_integer_p(e) != 0); }

Result<BigFloat> mpf_power(mpfr_srcptr b, mpfr_srcptr e, std::uint64_t g) {
  BigFloat out(g);
  if (is_integral(e)) {
    const double d = mpfr_to_f64(e);
    if (std::fabs(d) < kIntegerPowerLimit) {
      const auto n = static_cast<long>(d);
      if (n < 0 && mpfr_zero_p(b)) return PyError::zero_division();
      if (n >= 0) {
        mpfr_pow_ui(out.get(), b, static_cast<unsigned long>(n), MPFR_RNDN);
      } else {
        mpfr_pow_ui(out.get(), b, static_cast<unsigned long>(-n), MPFR_RNDN);
        mpfr_ui_div(out.get(), 1, out.get(), MPFR_RNDN);
      }
      return out;
    }
  }
  if (mpfr_nan_p(b) || (mpfr_inf_p(b) && !mpfr_signbit(b))) {
    with_constants([&](Constants&) { mpfr_pow(out.get(), b, e, MPFR_RNDN); });
    return out;
  }
  if (mpfr_signbit(b)) return PyError::unsupported("a complex power (mpc) of a negative mpf");
  if (mpfr_zero_p(b)) {
    if (!mpfr_nan_p(e) && mpfr_signbit(e) && !mpfr_zero_p(e)) return PyError::zero_division();
    mpfr_set_zero(out.get(), 1);
    return out;
  }
  with_constants([&](Constants&) { mpfr_pow(out.get(), b, e, MPFR_RNDN); });
  return out;
}

bool mpf_truth(const PyValue& v) { return !mpf_value(v).is_zero(); }

double mpf_to_double(const PyValue& v) { return bigfloat_to_f64(mpf_value(v)); }

// x op y for + - * / of exact operands: rounded once, straight into the
// result's own storage. p was read from the thread's state, which is ready,
// and an operand is an mpf value, so the hooks are in place: the result's
// body is made and adopted without either first-use check.
[[gnu::always_inline]] inline PyResult rounded_once(MpfOp op, mpfr_srcptr x, mpfr_srcptr y, std::uint64_t p) {
  if (op == MpfOp::Div && mpfr_zero_p(y)) return PyError::zero_division();
  if (p <= 53) {
    mp_limb_t limb;
    mpfr_t out;
    mpfr_custom_init(&limb, 53);
    mpfr_custom_init_set(out, MPFR_NAN_KIND, 0, 53, &limb);
    apply(op, out, x, y);
    return PyValue::from_float(mpfr_to_f64(out));
  }
  MpfBody* body = MpfBody::with_room_ready(clamp_prec(p));
  apply(op, body->value.get(), x, y);
  return new_mpf_value(body);
}

// Operands of other kinds, and powers.
[[gnu::noinline]] HookResult mixed_binary_op(const PyValue& a, const PyValue& b, MpfOp op, std::uint64_t p) {
  if (!a.is(Tag::Mpf) && !b.is(Tag::Mpf)) return HookResult::not_handled();
  if (a.is(Tag::Complex) || b.is(Tag::Complex)) return HookResult::not_handled();
  OperandFloat x(a);
  OperandFloat y(b);
  const auto index = static_cast<std::size_t>(op);
  if (!x || !y) return PyError::type("unsupported operand type(s) for " + std::string(kOperatorText[index]));
  if (op != MpfOp::Pow && x.exact() && y.exact()) return rounded_once(op, x.get(), y.get(), p);
  // A power, or an operand already rounded once: computed with guard bits
  // and rounded again, as the arithmetic has always done it.
  if (op == MpfOp::Div && mpfr_zero_p(y.get())) return PyError::zero_division();
  const std::uint64_t g = std::max<std::uint64_t>(p, 53) + kOperatorGuardBits;
  BigFloat out(g);
  if (op == MpfOp::Pow) {
    auto power = mpf_power(x.get(), y.get(), g);
    if (!power.ok()) return std::move(power).error();
    out = std::move(power).value();
  } else {
    apply(op, out.get(), x.get(), y.get());
  }
  return bigfloat_to_value(std::move(out));
}

// Two mpf values and + - * /: the runtime's operators ask this first.
PyResult two_mpf_op(const PyValue& a, const PyValue& b, ArithOp op) {
  static_assert(static_cast<int>(MpfOp::Add) == static_cast<int>(ArithOp::Add) &&
                static_cast<int>(MpfOp::Div) == static_cast<int>(ArithOp::Div));
  return rounded_once(static_cast<MpfOp>(op), mpf_value(a).get(), mpf_value(b).get(), working_precision());
}

// Two mpf values, the common case, go straight to the single rounding.
[[gnu::always_inline]] inline HookResult binary_op(const PyValue& a, const PyValue& b, MpfOp op) {
  const std::uint64_t p = working_precision();  // also readies the thread's exponent range
  if (a.is(Tag::Mpf) && b.is(Tag::Mpf) && op != MpfOp::Pow) {
    return rounded_once(op, mpf_value(a).get(), mpf_value(b).get(), p);
  }
  return mixed_binary_op(a, b, op, p);
}

}  // namespace

HookResult mpf_binary_op(const PyValue& a, const PyValue& b, MpfOp op) { return binary_op(a, b, op); }

HookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
  MpfOp kind = MpfOp::Pow;  // any other text
  if (op.size() == 1) {
    switch (op[0]) {
      case '+': kind = MpfOp::Add; break;
      case '-': kind = MpfOp::Sub; break;
      case '*': kind = MpfOp::Mul; break;
      case '/': kind = MpfOp::Div; break;
      default: break;
    }
  }
  return binary_op(a, b, kind);
}

MaybeOrdering mpf_order(const PyValue& a, const PyValue& b) {
  OperandFloat x(a);
  OperandFloat y(b);
  if (!x || !y) return std::nullopt;
  if (mpfr_unordered_p(x.get(), y.get())) return std::nullopt;
  const int c = mpfr_cmp(x.get(), y.get());
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

void install_mpf_hooks() {
  MpfHooks& hooks = mpf_hooks();
  hooks.binary_op = &mpf_binary_op;
  hooks.two_mpf = &two_mpf_op;
  hooks.truth = &mpf_truth;
  hooks.to_double = &mpf_to_double;
  hooks.compare = &mpf_order;
  hooks.repr = &mpf_repr;
}

}  // namespace qv
