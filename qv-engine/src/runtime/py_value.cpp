// PyValue: sharing and release of bodies, constructors, truthiness, errors.
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/py.h"

namespace qv {

namespace {

constexpr std::string_view kTypeNames[] = {
    "NoneType", "bool",  "int", "int",      "float",      "complex",  "Fraction", "str",  "list",
    "tuple",    "dict",  "set", "function", "re.Pattern", "re.Match", "Expr",     "Poly", "mpf",
};

constexpr std::string_view kErrorKindNames[] = {
    "Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other",
};

}  // namespace

std::string_view type_name(Tag tag) {
  auto i = static_cast<std::size_t>(tag);
  return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view("?");
}

std::string_view error_kind_name(ErrorKind kind) { return kErrorKindNames[static_cast<std::size_t>(kind)]; }

std::string quote_debug(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

const std::string& PyError::no_message() {
  static const std::string empty;
  return empty;
}

std::string PyError::debug_text(bool alternate) const {
  std::string out(error_kind_name(kind()));
  if (!error_kind_has_message(kind())) return out;
  out.append(alternate ? "(\n    " : "(");
  out.append(quote_debug(message()));
  out.append(alternate ? ",\n)" : ")");
  return out;
}

// --- borrows -----------------------------------------------------------------

ReadBorrow::ReadBorrow(BorrowFlag& flag) : flag_(flag) {
  if (flag_.state < 0) throw ProgrammingFault("a container was read while it was being changed");
  ++flag_.state;
}

WriteBorrow::WriteBorrow(BorrowFlag& flag) : flag_(flag) {
  if (flag_.state != 0) throw ProgrammingFault("a container was changed while it was being read");
  flag_.state = -1;
}

ListCell::ListCell(std::vector<PyValue> v) : items(std::move(v)) {}
ListCell::~ListCell() = default;
DictCell::DictCell(std::vector<ValuePair> v) : items(std::move(v)) {}
DictCell::~DictCell() = default;
TupleCell::TupleCell(std::vector<PyValue> v) : items(std::move(v)) {}
TupleCell::~TupleCell() = default;

// --- sharing and release -----------------------------------------------------

namespace {

// A container that holds itself, directly or through others (a list
// appended to itself, a dict that is its own value), keeps its count above
// zero and is never deleted: counting cannot see the cycle. The runtime
// keeps no cycle collector because nothing it serves builds one: inputs
// become fresh values from JSON and text, a procedure builds its containers
// from values made before them, and the one procedure that appends to a
// list appends a float. Whoever builds a cycle breaks it before dropping it;
// every walk over one stops at the nesting guard.
//
// Deleting a container releases its items, which may delete their own
// bodies in turn: a list nested a million deep would recurse a million
// frames. Instead, a body whose count reaches zero while another deletion
// is under way waits in this per-thread chain, and the outermost release
// deletes the chain one body at a time. A waiting body has no owner left,
// so its count field holds the address of the next waiting body; the state
// is trivial so that it outlives every thread-local value.
thread_local bool deleting_bodies = false;
thread_local Body* waiting_bodies = nullptr;

static_assert(sizeof(std::uintptr_t) <= sizeof(std::uint64_t), "a body address fits in its count field");

}  // namespace

void PyValue::release_body(Body* b) noexcept {
  if (--b->strong == 0) {
    if (deleting_bodies) {
      b->strong = reinterpret_cast<std::uintptr_t>(waiting_bodies);
      waiting_bodies = b;
    } else {
      deleting_bodies = true;
      delete b;
      while (waiting_bodies != nullptr) {
        Body* next = waiting_bodies;
        waiting_bodies = reinterpret_cast<Body*>(static_cast<std::uintptr_t>(next->strong));
        delete next;
      }
      deleting_bodies = false;
    }
  }
}

PyValue& PyValue::operator=(const PyValue& other) noexcept {
  if (this != &other) {
    PyValue copy(other);
    *this = std::move(copy);
  }
  return *this;
}



// --- constructors ------------------------------------------------------------

// The one door through which the constructors below wrap a fresh body.
struct BodyAdoption {
  static PyValue adopt(Tag tag, Body* body, std::uint64_t extra = 0) noexcept {
    return PyValue::from_body(tag, body, extra);
  }
};

StrBody* StrBody::make_uninitialized(std::size_t bytes) {
  void* block = ::operator new(sizeof(StrBody) + bytes);
  return new (block) StrBody();
}

StrBody* StrBody::make(std::string_view utf8) {
  StrBody* body = make_uninitialized(utf8.size());
  if (!utf8.empty()) std::memcpy(body->text(), utf8.data(), utf8.size());
  return body;
}

PyValue new_str(std::string_view utf8) { return BodyAdoption::adopt(Tag::Str, StrBody::make(utf8), utf8.size()); }

PyValue new_str(std::string utf8) { return new_str(std::string_view(utf8)); }

PyValue new_str_concatenated(std::string_view left, std::string_view right) {
  StrBody* body = StrBody::make_uninitialized(left.size() + right.size());
  if (!left.empty()) std::memcpy(body->text(), left.data(), left.size());
  if (!right.empty()) std::memcpy(body->text() + left.size(), right.data(), right.size());
  return BodyAdoption::adopt(Tag::Str, body, left.size() + right.size());
}

PyValue new_list(std::vector<PyValue> items) { return BodyAdoption::adopt(Tag::List, new ListCell(std::move(items))); }

PyValue new_tuple(std::vector<PyValue> items) { return BodyAdoption::adopt(Tag::Tuple, new TupleCell(std::move(items))); }

PyValue new_dict(std::vector<ValuePair> pairs) { return BodyAdoption::adopt(Tag::Dict, new DictCell(std::move(pairs))); }

PyValue new_set_unchecked(std::vector<PyValue> members) {
  return BodyAdoption::adopt(Tag::Set, new ListCell(std::move(members)));
}

PyValue list_of_floats(std::span<const double> values) {
  std::vector<PyValue> items;
  items.reserve(values.size());
  for (double x : values) items.push_back(PyValue::from_float(x));
  return new_list(std::move(items));
}

PyValue new_function(FunctionBody* body) { return BodyAdoption::adopt(Tag::Function, body); }

PyValue new_module_value(Tag tag, Body* body) {
  if (tag < Tag::Pattern || tag > Tag::Mpf) {
    delete body;
    throw ProgrammingFault("a module value of the kind " + std::string(type_name(tag)) + " was made");
  }
  return BodyAdoption::adopt(tag, body);
}

PyValue new_fraction(mpq_class q) {
  q.canonicalize();
  return BodyAdoption::adopt(Tag::Fraction, new FractionBody(std::move(q)));
}

PyValue value_from_bigint(const mpz_class& n) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return PyValue::from_int(mpz_get_si(n.get_mpz_t()));
  return BodyAdoption::adopt(Tag::BigInt, new BigIntBody(n));
}

PyValue value_from_bigint(mpz_class&& n) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return PyValue::from_int(mpz_get_si(n.get_mpz_t()));
  return BodyAdoption::adopt(Tag::BigInt, new BigIntBody(std::move(n)));
}

static_assert(sizeof(long) == 8, "the runtime assumes 64-bit long for GMP's si conversions");

// --- truthiness --------------------------------------------------------------

bool py_truth(const PyValue& v) {
  switch (v.tag()) {
    case Tag::None: return false;
    case Tag::Bool: return v.bool_value();
    case Tag::Int: return v.int_value() != 0;
    case Tag::BigInt: return true;
    case Tag::Float: return v.float_value() != 0.0;  // NaN compares unequal: true
    case Tag::Complex: return v.real() != 0.0 || v.imag() != 0.0;
    case Tag::Fraction: return sgn(v.fraction().get_num()) != 0;
    case Tag::Str: return v.str_length_bytes() != 0;
    case Tag::List:
    case Tag::Set: {
      ReadBorrow read(v.list_cell().borrow);
      return !v.list_cell().items.empty();
    }
    case Tag::Dict: {
      ReadBorrow read(v.dict_cell().borrow);
      return !v.dict_cell().items.empty();
    }
    case Tag::Tuple: return !v.tuple_cell().items.empty();
    case Tag::Expr: return sym_hooks().expr_truth ? sym_hooks().expr_truth(v) : true;
    case Tag::Poly: return sym_hooks().poly_truth ? sym_hooks().poly_truth(v) : true;
    case Tag::Mpf: return mpf_hooks().truth ? mpf_hooks().truth(v) : true;
    case Tag::Function:
    case Tag::Pattern:
    case Tag::Match: return true;
  }
  return true;
}

// --- nearest doubles ---------------------------------------------------------

namespace {

// The double nearest to m * 2^exp2, where m has at most 64 significant bits
// and `sticky` says whether nonzero bits were dropped below m. Rounds to
// nearest, ties to even, with correct subnormal rounding.
double scale_round(std::uint64_t m, long exp2, bool sticky) {
  if (m == 0) return 0.0;
  int bits = 64 - __builtin_clzll(m);
  // Exponent of the leading bit of the value: value in [2^e, 2^(e+1)).
  long e = exp2 + bits - 1;
  if (e > 1023) return HUGE_VAL;
  // Number of significant bits the double can keep at this exponent.
  long keep = e >= -1022 ? 53 : 53 - (-1022 - e);
  if (keep <= 0) {
    // Below half the smallest subnormal, or exactly half (ties to even: 0).
    if (keep == 0) {
      // Value in [2^-1075, 2^-1074): rounds up unless it is exactly 2^-1075.
      bool exact_half = (m & (m - 1)) == 0 && !sticky;
      return exact_half ? 0.0 : std::ldexp(1.0, -1074);
    }
    return 0.0;
  }
  long drop = bits - keep;
  std::uint64_t q = m;
  if (drop > 0) {
    std::uint64_t rem = m & ((std::uint64_t(1) << drop) - 1);
    std::uint64_t half = std::uint64_t(1) << (drop - 1);
    q = m >> drop;
    bool round_up = rem > half || (rem == half && (sticky || (q & 1)));
    if (round_up) ++q;
    exp2 += drop;
  }
  return std::ldexp(static_cast<double>(q), static_cast<int>(std::max<long>(exp2, -2000)));
}

}  // namespace

double bigint_nearest_double(const mpz_class& n) {
  int sign = sgn(n);
  if (sign == 0) return 0.0;
  mpz_class mag = abs(n);
  std::size_t bits = mpz_sizeinbase(mag.get_mpz_t(), 2);
  if (bits > 1100) return sign > 0 ? HUGE_VAL : -HUGE_VAL;
  std::uint64_t m;
  long shift = 0;
  bool sticky = false;
  if (bits <= 64) {
    m = mpz_get_ui(mag.get_mpz_t());
  } else {
    shift = static_cast<long>(bits - 64);
    mpz_class top = mag >> shift;
    m = mpz_get_ui(top.get_mpz_t());
    sticky = mpz_scan1(mag.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift);
  }
  double d = scale_round(m, shift, sticky);
  return sign > 0 ? d : -d;
}

double ratio_nearest_double(const mpq_class& q) {
  int sign = sgn(q);
  if (sign == 0) return 0.0;
  mpz_class num = abs(q.get_num());
  const mpz_class& den = q.get_den();
  long nb = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2));
  long db = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
  // Scale so that the integer quotient has 65 or 66 bits; the remainder
  // becomes the sticky bit.
  long shift = 66 - (nb - db);
  mpz_class scaled_num = num, scaled_den = den;
  if (shift > 0) {
    scaled_num <<= static_cast<mp_bitcnt_t>(shift);
  } else if (shift < 0) {
    scaled_den <<= static_cast<mp_bitcnt_t>(-shift);
  }
  mpz_class quot, rem;
  mpz_tdiv_qr(quot.get_mpz_t(), rem.get_mpz_t(), scaled_num.get_mpz_t(), scaled_den.get_mpz_t());
  bool sticky = sgn(rem) != 0;
  // quot has at most 67 bits: fold the low bits beyond 64 into sticky.
  std::size_t qbits = mpz_sizeinbase(quot.get_mpz_t(), 2);
  long extra = qbits > 64 ? static_cast<long>(qbits - 64) : 0;
  if (extra > 0) {
    sticky = sticky || mpz_scan1(quot.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(extra);
    quot >>= static_cast<mp_bitcnt_t>(extra);
  }
  long exp2 = extra - shift;
  if (exp2 > 2000) return sign > 0 ? HUGE_VAL : -HUGE_VAL;
  if (exp2 < -2300) return sign > 0 ? 0.0 : -0.0;
  double d = scale_round(mpz_get_ui(quot.get_mpz_t()), exp2, sticky);
  return sign > 0 ? d : -d;
}

// --- hook slots --------------------------------------------------------------

ReHooks& re_hooks() {
  static ReHooks hooks;
  return hooks;
}

SymHooks& sym_hooks() {
  static SymHooks hooks;
  return hooks;
}

OptValue exact_of_value(const PyValue& v) {
  if (auto* f = sym_hooks().exact_of_value) return f(v);
  return std::nullopt;
}

}  // namespace qv
