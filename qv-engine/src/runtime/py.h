// The dynamic value of the script runtime: PyValue, its errors and results.
//
// Sections:
//   1. Kinds and names
//   2. Errors (PyError) and results (PyResult)
//   3. Shared bodies
//   4. PyValue
//   5. Constructors, truthiness and borrows
//   6. Conversions, equality, ordering and iteration
//   7. Hook slots of the arbitrary-precision and symbolic kinds
//
// Values follow Python's semantics. They are reference-counted without locks
// and never cross threads: every value and every body it reaches belongs to
// the thread that made it.
#pragma once

#include <gmpxx.h>

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Kinds and names

// Tag numbers are fixed: operations test ranges of them (the iterable kinds
// are Str..Set, the plain numeric kinds Bool..Float).
enum class Tag : std::uint8_t {
  None = 0,
  Bool = 1,
  Int = 2,
  BigInt = 3,
  Float = 4,
  Complex = 5,
  Fraction = 6,
  Str = 7,
  List = 8,
  Tuple = 9,
  Dict = 10,
  Set = 11,
  Function = 12,
  Pattern = 13,
  Match = 14,
  Expr = 15,
  Poly = 16,
  Mpf = 17,
};

// The runtime's name of a kind ("int" for a big int too).
std::string_view type_name(Tag tag);

// ---------------------------------------------------------------------------
// 2. Errors and results

enum class ErrorKind : std::uint8_t {
  Value = 0,
  ZeroDivision = 1,
  Overflow = 2,
  Type = 3,
  Key = 4,
  Index = 5,
  Unsupported = 6,
  Other = 7,
};

std::string_view error_kind_name(ErrorKind kind);
// Whether errors of this kind carry a message (ZeroDivision, Overflow and
// Index never do).
inline bool error_kind_has_message(ErrorKind kind) {
  return kind != ErrorKind::ZeroDivision && kind != ErrorKind::Overflow && kind != ErrorKind::Index;
}

// One word: a failure travels back through every caller, so the error of a
// Result stays small and the Result of a float operation (Result<double>) is
// two words. A message lives in its own block behind the word; an error
// without one (ZeroDivision, Overflow, Index, or an empty text) keeps its
// kind in the word and allocates nothing.
class PyError {
 public:
  PyError(ErrorKind kind, std::string message = {}) {
    if (message.empty() || !error_kind_has_message(kind)) {
      bits_ = inline_kind(kind);
    } else {
      bits_ = reinterpret_cast<std::uintptr_t>(new Block{kind, std::move(message)});
    }
  }
  PyError(const PyError& other) : bits_(other.bits_) {
    if (!other.is_inline()) bits_ = reinterpret_cast<std::uintptr_t>(new Block(*other.block()));
  }
  PyError(PyError&& other) noexcept : bits_(other.bits_) { other.bits_ = inline_kind(ErrorKind::Other); }
  PyError& operator=(const PyError& other) {
    if (this != &other) *this = PyError(other);
    return *this;
  }
  PyError& operator=(PyError&& other) noexcept {
    std::swap(bits_, other.bits_);
    return *this;  // other releases what this held
  }
  ~PyError() {
    if (!is_inline()) delete block();
  }

  static PyError value(std::string m) { return {ErrorKind::Value, std::move(m)}; }
  static PyError type(std::string m) { return {ErrorKind::Type, std::move(m)}; }
  static PyError key(std::string m) { return {ErrorKind::Key, std::move(m)}; }
  static PyError unsupported(std::string m) { return {ErrorKind::Unsupported, std::move(m)}; }
  static PyError other(std::string m) { return {ErrorKind::Other, std::move(m)}; }
  static PyError zero_division() { return {ErrorKind::ZeroDivision}; }
  static PyError overflow() { return {ErrorKind::Overflow}; }
  static PyError index() { return {ErrorKind::Index}; }

  ErrorKind kind() const {
    return is_inline() ? static_cast<ErrorKind>(bits_ >> 1) : block()->kind;
  }
  const std::string& message() const { return is_inline() ? no_message() : block()->message; }

  // `Value("x must be positive")`, or the bare kind name for the kinds
  // without a message. The alternate form puts the message on its own line.
  std::string debug_text(bool alternate = false) const;

  friend bool operator==(const PyError& a, const PyError& b) {
    return a.kind() == b.kind() && a.message() == b.message();
  }

 private:
  struct Block {
    ErrorKind kind;
    std::string message;  // never empty
  };
  // An odd word holds a kind; an even one points at a Block.
  static std::uintptr_t inline_kind(ErrorKind kind) { return (static_cast<std::uintptr_t>(kind) << 1) | 1u; }
  bool is_inline() const { return (bits_ & 1u) != 0; }
  Block* block() const { return reinterpret_cast<Block*>(bits_); }
  static const std::string& no_message();

  std::uintptr_t bits_;
};

static_assert(sizeof(PyError) == sizeof(void*), "PyError is one word");

// A text as a quoted debug string, one line whatever it holds: double
// quotes, backslash escapes for quotes, backslashes, \t, \r and \n, and
// \u{hex} for the other control characters.
std::string quote_debug(std::string_view text);

// Every runtime operation that can fail returns a Result<T> (base/result.h)
// whose error is a PyError; QV_TRY propagates the error.
inline Status ok_status() { return Unit{}; }

// ---------------------------------------------------------------------------
// 3. Shared bodies

// Every body starts with a strong count of 1 at creation; the last value
// that drops it deletes the body.
struct Body {
  Body() = default;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  virtual ~Body() = default;

  std::uint64_t strong = 1;
};

class PyValue;
// A runtime result is the size of a value (section 4).
template <>
class Result<PyValue, PyError>;
using PyResult = Result<PyValue>;
using ValuePair = std::pair<PyValue, PyValue>;

// A text's bytes (UTF-8, never changed after creation) follow its body in
// the same block, so that a new text is one allocation; their length is in
// the value. make() copies them in.
struct StrBody : Body {
  static StrBody* make(std::string_view utf8);
  // A block of `bytes` text bytes whose caller writes them at text().
  static StrBody* make_uninitialized(std::size_t bytes);
  char* text() { return reinterpret_cast<char*>(this + 1); }
  const char* text() const { return reinterpret_cast<const char*>(this + 1); }
  // The block is sized at creation, so it goes back unsized.
  static void operator delete(void* block) { ::operator delete(block); }

 private:
  StrBody() = default;
};

struct BigIntBody : Body {
  explicit BigIntBody(mpz_class v) : value(std::move(v)) {}
  mpz_class value;  // always outside the signed 64-bit range
};

struct FractionBody : Body {
  explicit FractionBody(mpq_class v) : value(std::move(v)) {}
  mpq_class value;  // canonical: lowest terms, positive denominator
};

// Borrow flag of a mutable container: 0 free, -1 one writer, n > 0 readers.
struct BorrowFlag {
  std::int64_t state = 0;
};

struct ListCell : Body {
  explicit ListCell(std::vector<PyValue> v);
  ~ListCell() override;
  BorrowFlag borrow;
  std::vector<PyValue> items;  // list elements, or set members in insertion order
};

struct DictCell : Body {
  explicit DictCell(std::vector<ValuePair> v);
  ~DictCell() override;
  BorrowFlag borrow;
  std::vector<ValuePair> items;  // (key, value) in insertion order
};

struct TupleCell : Body {
  explicit TupleCell(std::vector<PyValue> v);
  ~TupleCell() override;
  std::vector<PyValue> items;
};

// The callable behind a function value.
struct FunctionBody : Body {
  virtual PyResult call(std::span<const PyValue> args) = 0;
};

// RAII borrows of a mutable container. A read while a writer holds the cell,
// or a write while anyone holds it, raises ProgrammingFault.
class ReadBorrow {
 public:
  explicit ReadBorrow(BorrowFlag& flag);
  ~ReadBorrow() { --flag_.state; }
  ReadBorrow(const ReadBorrow&) = delete;
  ReadBorrow& operator=(const ReadBorrow&) = delete;

 private:
  BorrowFlag& flag_;
};

class WriteBorrow {
 public:
  explicit WriteBorrow(BorrowFlag& flag);
  ~WriteBorrow() { flag_.state = 0; }
  WriteBorrow(const WriteBorrow&) = delete;
  WriteBorrow& operator=(const WriteBorrow&) = delete;

 private:
  BorrowFlag& flag_;
};

// Containers nested deeper than this stop a recursive walk over values
// (equality, repr): a list that holds itself would otherwise recurse until
// the stack runs out. JSON nests at most kMaxJsonDepth (512) levels, well
// inside it.
inline constexpr int kMaxNestingDepth = 1000;

// The largest text, in bytes, and the largest container, in elements, that
// any operation produces (repetition, join, replace, filling, re.sub, ...):
// a result past them is refused with Overflow before it is allocated, so
// that no single call asks a desktop for more than a few hundred MB.
inline constexpr std::uint64_t kMaxProducedBytes = std::uint64_t(1) << 28;     // 256 MiB
inline constexpr std::uint64_t kMaxProducedElements = std::uint64_t(1) << 24;  // 16 Mi values, 384 MiB

// Overflow when a produced text of `bytes` bytes, or a container of
// `elements` elements, would pass its cap.
inline Status check_produced_bytes(std::uint64_t bytes) {
  if (bytes > kMaxProducedBytes) return PyError::overflow();
  return Unit{};
}
inline Status check_produced_elements(std::uint64_t elements) {
  if (elements > kMaxProducedElements) return PyError::overflow();
  return Unit{};
}

// One level of container nesting in a recursive walk; `depth` is the walk's
// own per-thread count. Beyond kMaxNestingDepth levels it stops the
// computation with ProgrammingFault(fault).
class NestingGuard {
 public:
  NestingGuard(int& depth, const char* fault) : depth_(depth) {
    if (++depth_ > kMaxNestingDepth) {
      --depth_;
      throw ProgrammingFault(fault);
    }
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& depth_;
};

// ---------------------------------------------------------------------------
// 4. PyValue

// 24 bytes: the tag, a bool payload byte, and two payload words. Scalars live
// inline; every other kind refers to a shared body. Copying shares the body
// (adds one to its strong count); destruction releases it. Copying, moving
// and the scalar constructors are inline, so that arithmetic on scalars
// makes and drops values without a call. The payload words are plain
// integers (a double or a body address is stored by its bits), and nothing
// inline hands out the address of a value, so that the compiler can keep a
// scalar value in registers.
class PyValue {
 public:
  PyValue() noexcept : tag_(Tag::None) {}
  PyValue(const PyValue& other) noexcept : tag_(other.tag_), flag_(other.flag_), a_(other.a_), b_(other.b_) {
    // A count that wraps would need 2^64 live references; treat it as fatal.
    if (has_body() && ++body()->strong == 0) std::abort();
  }
  PyValue(PyValue&& other) noexcept : tag_(other.tag_), flag_(other.flag_), a_(other.a_), b_(other.b_) {
    other.tag_ = Tag::None;
  }
  PyValue& operator=(const PyValue& other) noexcept;
  PyValue& operator=(PyValue&& other) noexcept {
    // The source may live inside the body this value releases
    // (v = std::move(v.list_cell().items[0])), or be this value itself:
    // take it over before letting go of the previous body.
    Tag tag = other.tag_;
    std::uint8_t flag = other.flag_;
    std::uint64_t a = other.a_;
    std::uint64_t b = other.b_;
    other.tag_ = Tag::None;
    PyValue old(std::move(*this));
    tag_ = tag;
    flag_ = flag;
    a_ = a;
    b_ = b;
    return *this;  // old releases the previous body
  }
  ~PyValue() {
    if (has_body()) release_body(body());
  }

  static PyValue none() { return PyValue(); }
  static PyValue from_bool(bool b) noexcept {
    PyValue v;
    v.tag_ = Tag::Bool;
    v.flag_ = b ? 1 : 0;
    return v;
  }
  static PyValue from_int(std::int64_t i) noexcept {
    PyValue v;
    v.tag_ = Tag::Int;
    v.a_ = static_cast<std::uint64_t>(i);
    return v;
  }
  static PyValue from_float(double f) noexcept {
    PyValue v;
    v.tag_ = Tag::Float;
    v.a_ = std::bit_cast<std::uint64_t>(f);
    return v;
  }
  static PyValue from_complex(double re, double im) noexcept {
    PyValue v;
    v.tag_ = Tag::Complex;
    v.a_ = std::bit_cast<std::uint64_t>(re);
    v.b_ = std::bit_cast<std::uint64_t>(im);
    return v;
  }
  Tag tag() const { return tag_; }
  bool is(Tag t) const { return tag_ == t; }
  bool is_none() const { return tag_ == Tag::None; }

  // Payload accessors; each assumes the matching tag.
  bool bool_value() const { return flag_ != 0; }
  std::int64_t int_value() const { return static_cast<std::int64_t>(a_); }
  double float_value() const { return std::bit_cast<double>(a_); }
  double real() const { return std::bit_cast<double>(a_); }
  double imag() const { return std::bit_cast<double>(b_); }
  Body* body() const { return reinterpret_cast<Body*>(static_cast<std::uintptr_t>(a_)); }

  const mpz_class& bigint() const { return static_cast<BigIntBody*>(body())->value; }
  const mpq_class& fraction() const { return static_cast<FractionBody*>(body())->value; }
  std::string_view str() const { return {static_cast<const StrBody*>(body())->text(), b_}; }
  std::uint64_t str_length_bytes() const { return b_; }
  ListCell& list_cell() const { return *static_cast<ListCell*>(body()); }
  ListCell& set_cell() const { return *static_cast<ListCell*>(body()); }
  DictCell& dict_cell() const { return *static_cast<DictCell*>(body()); }
  TupleCell& tuple_cell() const { return *static_cast<TupleCell*>(body()); }
  FunctionBody& function() const { return *static_cast<FunctionBody*>(body()); }

  // Whether the kind refers to a shared body: every kind from BigInt on but
  // Float and Complex, one bit per tag, so that the test every copy and
  // every destruction makes is one shift.
  static constexpr std::uint32_t kBodyTags =
      ~((1u << static_cast<unsigned>(Tag::BigInt)) - 1u) & ~(1u << static_cast<unsigned>(Tag::Float)) &
      ~(1u << static_cast<unsigned>(Tag::Complex)) & ((1u << (static_cast<unsigned>(Tag::Mpf) + 1u)) - 1u);
  bool has_body() const { return ((kBodyTags >> (static_cast<unsigned>(tag_) & 31u)) & 1u) != 0; }
  // Identity of shared bodies (the `is` test of two containers).
  bool same_body(const PyValue& other) const { return has_body() && other.has_body() && a_ == other.a_; }

 private:
  friend class Result<PyValue, PyError>;
  friend class BorrowedValue;
  // Only the constructors of the body kinds (new_str, new_list, ...,
  // new_module_value) wrap a body.
  friend struct BodyAdoption;
  friend PyValue new_mpf_value(Body* body) noexcept;
  // Takes over one strong count of the body (a fresh body has count 1).
  static PyValue from_body(Tag tag, Body* body, std::uint64_t extra = 0) noexcept {
    PyValue v;
    v.tag_ = tag;
    v.a_ = reinterpret_cast<std::uintptr_t>(body);
    v.b_ = extra;
    return v;
  }

  // Drops one strong count of a body, deleting it at zero. Static, so that
  // the destructor hands out the body's address rather than the value's.
  static void release_body(Body* body) noexcept;

  Tag tag_;
  std::uint8_t flag_ = 0;
  std::uint64_t a_ = 0;  // int, double bits, or the body's address
  std::uint64_t b_ = 0;  // the imaginary part's bits, or a str's length in bytes
};

static_assert(sizeof(PyValue) == 24, "PyValue is a 24-byte tagged value");
static_assert(
    [] {
      for (unsigned t = 0; t <= static_cast<unsigned>(Tag::Mpf); ++t) {
        const bool body = t >= static_cast<unsigned>(Tag::BigInt) && t != static_cast<unsigned>(Tag::Float) &&
                          t != static_cast<unsigned>(Tag::Complex);
        if (((PyValue::kBodyTags >> t) & 1u) != (body ? 1u : 0u)) return false;
      }
      return (PyValue::kBodyTags >> (static_cast<unsigned>(Tag::Mpf) + 1u)) == 0;
    }(),
    "kBodyTags holds the kinds from BigInt on but Float and Complex");

// A runtime result is the size of a value: a failure keeps its error's word
// where a value keeps its first payload word, under a tag that no value
// has. Moving a result moves its three words whichever they hold, so that
// the result of an operation on scalars is a few register writes.
template <>
class [[nodiscard]] Result<PyValue, PyError> {
 public:
  using value_type = PyValue;
  using error_type = PyError;

  Result(PyValue value) noexcept : value_(std::move(value)) {}
  Result(PyError error) noexcept : failed_(std::move(error)) {}
  Result(const Result& other) {
    if (other.ok()) {
      new (&value_) PyValue(other.value_);
    } else {
      new (&failed_) Failed(PyError(other.failed_.error));
    }
  }
  Result(Result&& other) noexcept {
    new (&value_) PyValue();
    take_words(other);
  }
  Result& operator=(const Result& other) {
    if (this != &other) *this = Result(other);
    return *this;
  }
  Result& operator=(Result&& other) noexcept {
    // As with values: the source may live inside what this result drops.
    Result taken(std::move(other));
    this->~Result();
    new (&value_) PyValue();
    take_words(taken);
    return *this;
  }
  ~Result() {
    if (ok()) {
      value_.~PyValue();
    } else {
      failed_.error.~PyError();
    }
  }

  bool ok() const { return value_.tag_ != kFailed; }
  explicit operator bool() const { return ok(); }

  PyValue& value() & {
    require_value();
    return value_;
  }
  const PyValue& value() const& {
    require_value();
    return value_;
  }
  PyValue&& value() && {
    require_value();
    return std::move(value_);
  }
  PyError& error() & {
    require_error();
    return failed_.error;
  }
  const PyError& error() const& {
    require_error();
    return failed_.error;
  }
  PyError&& error() && {
    require_error();
    return std::move(failed_.error);
  }

  PyValue& operator*() & { return value(); }
  const PyValue& operator*() const& { return value(); }
  PyValue&& operator*() && { return std::move(*this).value(); }
  PyValue* operator->() { return &value(); }
  const PyValue* operator->() const { return &value(); }

 private:
  static constexpr Tag kFailed = static_cast<Tag>(0xff);
  // A failure is laid out as a value: both members begin with the tag, so
  // either answers ok(), and the error's word lies where the value's first
  // payload word does. Every word is set, so that a move may copy them all.
  struct Failed {
    explicit Failed(PyError e) noexcept : error(std::move(e)) {}
    Tag tag = kFailed;
    std::uint8_t flag = 0;
    PyError error;
    std::uint64_t unused = 0;
  };
  static_assert(offsetof(Failed, error) == 8 && sizeof(Failed) == sizeof(PyValue),
                "a failure is laid out as a value");

  // Takes the other result's words (this holds an empty value).
  void take_words(Result& other) noexcept {
    value_.tag_ = other.value_.tag_;
    value_.flag_ = other.value_.flag_;
    value_.a_ = other.value_.a_;
    value_.b_ = other.value_.b_;
    other.value_.tag_ = Tag::None;
  }
  void require_value() const {
    if (!ok()) [[unlikely]]
      result_detail::value_of_failed();
  }
  void require_error() const {
    if (ok()) [[unlikely]]
      result_detail::error_of_success();
  }

  union {
    PyValue value_;
    Failed failed_;
  };
};

static_assert(sizeof(PyResult) == sizeof(PyValue), "a runtime result is the size of a value");

// A bitwise copy of a value that shares its body without counting it, for
// as long as the copied value lives. The inline operators hand their
// out-of-line cases such copies, so that the operands' own addresses stay
// private to the caller and a scalar operand can stay in registers.
class BorrowedValue {
 public:
  explicit BorrowedValue(const PyValue& v) noexcept {
    new (&value_) PyValue();
    value_.tag_ = v.tag_;
    value_.flag_ = v.flag_;
    value_.a_ = v.a_;
    value_.b_ = v.b_;
  }
  ~BorrowedValue() {}  // the copied value keeps the count
  BorrowedValue(const BorrowedValue&) = delete;
  BorrowedValue& operator=(const BorrowedValue&) = delete;
  const PyValue& get() const { return value_; }

 private:
  union {
    PyValue value_;
  };
};

using OptValue = std::optional<PyValue>;

// ---------------------------------------------------------------------------
// 5. Constructors, truthiness

PyValue new_str(std::string utf8);
PyValue new_str(std::string_view utf8);
inline PyValue new_str(const char* utf8) { return new_str(std::string_view(utf8)); }
// The str of left followed by right, written once into its block.
PyValue new_str_concatenated(std::string_view left, std::string_view right);
PyValue new_list(std::vector<PyValue> items);
PyValue new_tuple(std::vector<PyValue> items);
// Trusts its caller that the keys are distinct.
PyValue new_dict(std::vector<ValuePair> pairs);
// A set from members already known to be distinct (set_from_iterable removes
// duplicates first).
PyValue new_set_unchecked(std::vector<PyValue> members);
PyValue list_of_floats(std::span<const double> values);
PyValue new_function(FunctionBody* body);
// A value of a kind that a module defines (Pattern, Match, Expr, Poly, Mpf)
// over a fresh body, whose one strong count it takes over. Any other tag is
// a ProgrammingFault (the body is deleted first).
PyValue new_module_value(Tag tag, Body* body);

// new_module_value(Tag::Mpf, body), inline: the mpf operators make one value
// per operation.
inline PyValue new_mpf_value(Body* body) noexcept { return PyValue::from_body(Tag::Mpf, body); }

// An exact rational as a Fraction value (canonicalised here).
PyValue new_fraction(mpq_class q);
// An integer result: an int when it fits in 64 bits, else a big int.
PyValue value_from_bigint(const mpz_class& n);
PyValue value_from_bigint(mpz_class&& n);

bool py_truth(const PyValue& v);
inline std::string_view type_name(const PyValue& v) { return type_name(v.tag()); }

// The double nearest to a big integer or an exact ratio (ties to even);
// +-inf when the magnitude rounds beyond the largest finite double, a
// signed zero below the smallest subnormal.
double bigint_nearest_double(const mpz_class& n);
double ratio_nearest_double(const mpq_class& q);

// ---------------------------------------------------------------------------
// 6. Conversions, equality, ordering and iteration

enum class Ordering : std::int8_t { Less = -1, Equal = 0, Greater = 1 };
// The internal comparison helpers' answer: an ordering, or none (unordered).
using MaybeOrdering = std::optional<Ordering>;

Result<double> to_float(const PyValue& v);
Result<std::int64_t> to_i64(const PyValue& v);
std::optional<std::pair<double, double>> as_complex(const PyValue& v);
std::optional<mpq_class> to_ratio(const PyValue& v);
Result<mpq_class> fraction_from_float(double x);
std::optional<std::pair<std::int64_t, std::int64_t>> int_pair(const PyValue& a, const PyValue& b);

// Never fails; containers nested more than 1000 deep (a list that holds
// itself) stop the computation with a ProgrammingFault.
bool values_equal(const PyValue& a, const PyValue& b);
bool expr_equal(const PyValue& a, const PyValue& b);
Result<Ordering> py_compare(const PyValue& a, const PyValue& b);
Result<MaybeOrdering> exact_compare(const PyValue& a, const PyValue& b);
MaybeOrdering mpf_compare(const PyValue& a, const PyValue& b);

Result<std::vector<PyValue>> iter_values(const PyValue& v);

// A walk over a value's elements. A list is walked live (an element appended
// during the walk is seen); every other kind is walked over a snapshot.
class ValueIter {
 public:
  explicit ValueIter(PyValue list) : list_(std::move(list)) {}
  explicit ValueIter(std::vector<PyValue> owned) : owned_(std::move(owned)) {}
  OptValue next();

 private:
  PyValue list_;  // None for an owned walk
  std::vector<PyValue> owned_;
  std::size_t pos_ = 0;
};

Result<ValueIter> iter_begin(const PyValue& v);
inline OptValue value_iter_next(ValueIter& it) { return it.next(); }

// ---------------------------------------------------------------------------
// 7. Hook slots of the arbitrary-precision and symbolic kinds
//
// The runtime reaches mpf, Expr and Poly values only through these slots. A
// module fills its slots when it creates its first value, so a slot is never
// empty while a value of its kind exists. An empty operator slot answers
// "not handled".

// Answer of an operator hook: a value, an error, or not handled.
class HookResult {
 public:
  static HookResult not_handled() { return HookResult(); }
  HookResult(PyResult r) : r_(std::move(r)) {}
  HookResult(PyValue v) : r_(PyResult(std::move(v))) {}
  HookResult(PyError e) : r_(PyResult(std::move(e))) {}
  bool handled() const { return r_.has_value(); }
  PyResult take() && { return std::move(*r_); }

 private:
  HookResult() = default;
  std::optional<PyResult> r_;
};

// The four rounded operators, for the hook of two mpf operands.
enum class ArithOp : std::uint8_t { Add, Sub, Mul, Div };

struct MpfHooks {
  HookResult (*binary_op)(const PyValue& a, const PyValue& b, std::string_view op) = nullptr;
  // binary_op of two mpf values and one of the four rounded operators, which
  // it always handles: the operators call it first for such a pair.
  PyResult (*two_mpf)(const PyValue& a, const PyValue& b, ArithOp op) = nullptr;
  bool (*truth)(const PyValue& v) = nullptr;          // value is not zero
  double (*to_double)(const PyValue& v) = nullptr;    // nearest double
  MaybeOrdering (*compare)(const PyValue& a, const PyValue& b) = nullptr;
  std::string (*repr)(const PyValue& v) = nullptr;
};

struct SymHooks {
  HookResult (*binary_op)(const PyValue& a, const PyValue& b, std::string_view op) = nullptr;
  // Unary minus of an Expr (the canonical -1 * x) or a Poly (every
  // coefficient negated).
  PyValue (*negate)(const PyValue& v) = nullptr;
  bool (*expr_truth)(const PyValue& v) = nullptr;
  bool (*poly_truth)(const PyValue& v) = nullptr;
  // Numeric value with no symbol bound; nullopt when it has none.
  std::optional<double> (*expr_to_double)(const PyValue& v) = nullptr;
  // exact_of_value: a number, or an Expr, as an Expr value; nullopt otherwise.
  OptValue (*exact_of_value)(const PyValue& v) = nullptr;
  bool (*expr_equal)(const PyValue& a, const PyValue& b) = nullptr;
  bool (*poly_equal)(const PyValue& a, const PyValue& b) = nullptr;
  std::string (*to_text)(const PyValue& v) = nullptr;  // Expr or Poly
  // A Poly's generator name (its repr shows it after the expression text).
  std::string (*poly_generator)(const PyValue& v) = nullptr;
  // The exact rational of an Expr that is a number node; nullopt for every
  // other node (int() truncates it exactly).
  std::optional<mpq_class> (*expr_number)(const PyValue& v) = nullptr;

  // Services of the Expr and Poly methods (call_method). Every expression
  // or polynomial result is a new Expr or Poly value.
  // expr.has(target): the target Expr equals the expression or one of its
  // sub-expressions.
  bool (*expr_has)(const PyValue& expr, const PyValue& target) = nullptr;
  // expr.subs: each pair names a variable (a str or a Symbol, else Type "a
  // variable is expected") and gives its replacement (a number, Expr or
  // Poly, else Type "cannot use <type name> as an expression"); the first
  // failure is the result.
  PyResult (*expr_subs)(const PyValue& expr, std::span<const ValuePair> pairs) = nullptr;
  // expr.expand(): Overflow when the expansion would pass the algebra's
  // size limit; "work limit" past the thread's.
  PyResult (*expr_expand)(const PyValue& expr) = nullptr;
  // expr.integrate(args): an antiderivative, or F(b) - F(a) for a
  // (variable, a, b) tuple.
  PyResult (*expr_integrate)(const PyValue& expr, std::span<const PyValue> args) = nullptr;
  // A function of the symbolic module by name ("diff", "N").
  PyResult (*sympy_call)(std::string_view name, std::span<const PyValue> args) = nullptr;
  // A Poly's rational coefficients, lowest degree first, no trailing zeros.
  std::vector<mpq_class> (*poly_coefficients)(const PyValue& poly) = nullptr;
  // The length of a Poly's symbolic coefficient list; nullopt when it has
  // none (all coefficients rational).
  std::optional<std::size_t> (*poly_symbolic_length)(const PyValue& poly) = nullptr;
  // The Poly as an Expr value: the canonical sum of coefficient * gen ** k
  // (from the symbolic coefficients when present).
  PyValue (*poly_as_expr)(const PyValue& poly) = nullptr;
  PyValue (*poly_derivative)(const PyValue& poly) = nullptr;
  PyValue (*poly_integrate)(const PyValue& poly) = nullptr;  // constant 0
  PyValue (*poly_monic)(const PyValue& poly) = nullptr;
  PyValue (*poly_sqf_part)(const PyValue& poly) = nullptr;
  // The content (an Expr number value) and one (Poly, int multiplicity)
  // tuple per square-free factor, in order.
  std::pair<PyValue, std::vector<PyValue>> (*poly_sqf_list)(const PyValue& poly) = nullptr;

  // The mpmath module's diff and taylor of a function value made from an
  // expression (filled by the symbolic algebra's start; while empty no
  // function has an expression). diff: the derivative of the orders at the
  // point, point_arg being diff's second argument as given; not handled
  // when f has no expression or one of another number of parameters.
  HookResult (*expr_function_diff)(const PyValue& f, const PyValue& point_arg, std::span<const double> point,
                                   std::span<const std::uint64_t> orders) = nullptr;
  // taylor: the n + 1 coefficients at x as a new list; not handled when f
  // has no expression.
  HookResult (*expr_function_taylor)(const PyValue& f, double x, std::uint64_t n) = nullptr;
};

// The text forms of the re module's values. The module installs it before it
// makes its first pattern or match, so a Pattern or Match value never meets
// an empty slot.
struct ReHooks {
  std::string (*repr)(const PyValue& v) = nullptr;  // Pattern or Match
};

namespace hooks_detail {
// Constant-initialised, so that reading a slot costs no call and no guard.
inline constinit MpfHooks mpf_slots{};
}  // namespace hooks_detail
inline MpfHooks& mpf_hooks() { return hooks_detail::mpf_slots; }
ReHooks& re_hooks();
SymHooks& sym_hooks();

// exact_of_value through the symbolic slot; nullopt while no symbolic
// algebra is present.
OptValue exact_of_value(const PyValue& v);

}  // namespace qv
