// Text forms of values and numbers: repr(), str(), integer and float texts.
//
// Sections:
//   1. Decimal digit services (std::to_chars)
//   2. Integers
//   3. Floats
//   4. Quoted text
//   5. repr and str of values
#include <charconv>
#include <cmath>
#include <cstring>

#include "runtime/py_text.h"
#include "numeric/pymath.h"

namespace qv {

namespace {

// Bit lengths between which the digit count of a big integer is not decided
// by its bit length alone: below kSureBits every number has at most 4300
// digits, above kRefuseBits every number has more.
constexpr std::size_t kSureBits = 14285;
constexpr std::size_t kRefuseBits = 14288;
// format_sig refuses precisions that would build megabytes of digits.
constexpr unsigned kMaxSigDigits = 65536;
// Room for the integer digits of the largest double in fixed notation.
constexpr std::size_t kMaxIntegerDigits = 309;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Decimal digit services

namespace {

// Splits to_chars' scientific text "d.ddde+XX" into digits and exponent.
DecimalDigits split_scientific(const char* first, const char* last) {
  DecimalDigits d;
  const char* e = static_cast<const char*>(std::memchr(first, 'e', static_cast<std::size_t>(last - first)));
  d.digits.reserve(static_cast<std::size_t>(e - first));
  for (const char* p = first; p < e; ++p) {
    if (*p != '.') d.digits += *p;
  }
  const char* exp_first = e + 1;
  if (*exp_first == '+') ++exp_first;
  std::from_chars(exp_first, last, d.exponent);
  return d;
}

}  // namespace

DecimalDigits shortest_digits(double x) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  return split_scientific(buf, r.ptr);
}

DecimalDigits scientific_digits(double x, int precision) {
  std::string buf(static_cast<std::size_t>(precision) + 16, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                         std::chars_format::scientific, precision);
  DecimalDigits d = split_scientific(buf.data(), r.ptr);
  if (x == 0) d.exponent = 0;
  return d;
}

std::string fixed_digits(double x, int precision) {
  std::string buf(kMaxIntegerDigits + static_cast<std::size_t>(precision) + 8, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                         std::chars_format::fixed, precision);
  buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
  return buf;
}

std::string exponent_text(int exponent, char letter) {
  std::string out(1, letter);
  out += exponent < 0 ? '-' : '+';
  unsigned magnitude = exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// ---------------------------------------------------------------------------
// 2. Integers

std::string format_int(std::int64_t n) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}

PyError int_text_limit_error() {
  return PyError::value(
      "Exceeds the limit (4300 digits) for integer string conversion; use "
      "sys.set_int_max_str_digits() to increase the limit");
}

Result<std::string> to_text(const mpz_class& n) {
  const std::size_t bits = mpz_sizeinbase(n.get_mpz_t(), 2);
  if (bits > kRefuseBits) return int_text_limit_error();
  std::string text = n.get_str(10);
  if (bits >= kSureBits) {
    std::size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
    if (digits > kMaxIntTextDigits) return int_text_limit_error();
  }
  return text;
}

// ---------------------------------------------------------------------------
// 3. Floats

std::string format_float_short(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
  // Laid out in a local buffer from to_chars' scientific text, so that the
  // only allocation is the result's (repr runs for every number printed).
  char sci[40];
  const char* sci_end = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific).ptr;
  const char* e_pos = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(sci_end - sci)));
  char digits[24];
  int k = 0;
  for (const char* p = sci; p < e_pos; ++p) {
    if (*p != '.') digits[k++] = *p;
  }
  int e = 0;
  std::from_chars(e_pos[1] == '+' ? e_pos + 2 : e_pos + 1, sci_end, e);

  char out[48];
  char* o = out;
  if (std::signbit(x)) *o++ = '-';
  auto put = [&o](const char* from, int count) {
    std::memcpy(o, from, static_cast<std::size_t>(count));
    o += count;
  };
  auto zeros = [&o](int count) {
    std::memset(o, '0', static_cast<std::size_t>(count));
    o += count;
  };
  if (e < -4 || e >= 16) {
    *o++ = digits[0];
    if (k > 1) {
      *o++ = '.';
      put(digits + 1, k - 1);
    }
    std::string exp = exponent_text(e);
    put(exp.data(), static_cast<int>(exp.size()));
  } else if (e < 0) {
    put("0.", 2);
    zeros(-e - 1);
    put(digits, k);
  } else if (e + 1 < k) {
    put(digits, e + 1);
    *o++ = '.';
    put(digits + e + 1, k - e - 1);
  } else {
    put(digits, k);
    zeros(e + 1 - k);
    put(".0", 2);
  }
  return std::string(out, o);
}

std::string complex_part_text(double x) {
  std::string s = format_float_short(x);
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string format_sig(double x, unsigned n) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  const unsigned p = n == 0 ? 1 : n;
  if (p > kMaxSigDigits) throw ProgrammingFault("format_sig: more than 65536 digits");
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  DecimalDigits d = scientific_digits(x, static_cast<int>(p - 1));
  const int e = d.exponent;
  auto trim = [](std::string_view s) {
    std::size_t end = s.find_last_not_of('0');
    return s.substr(0, end == std::string_view::npos ? 0 : end + 1);
  };
  std::string_view D = d.digits;
  std::string out = std::signbit(x) ? "-" : "";
  if (e < -4 || e >= static_cast<int>(p)) {
    out += D[0];
    std::string_view rest = trim(D.substr(1));
    if (!rest.empty()) {
      out += '.';
      out += rest;
    }
    out += exponent_text(e);
  } else if (e < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-e - 1), '0');
    out += trim(D);
  } else {
    out += D.substr(0, static_cast<std::size_t>(e + 1));
    std::string_view rest = trim(D.substr(static_cast<std::size_t>(e + 1)));
    if (!rest.empty()) {
      out += '.';
      out += rest;
    }
  }
  return out;
}

double log10_split(double x) {
  // log10(2) = kLog10TwoHigh + kLog10TwoLow, and 1/ln(10).
  constexpr double kLog10TwoHigh = 0.30102999566361177;
  constexpr double kLog10TwoLow = 3.694239077158931e-13;
  constexpr double kInvLn10 = 0.4342944819032518;
  constexpr int kSubnormalShift = 54;
  if (std::isnan(x)) return x;
  if (x == 0) return -INFINITY;
  if (x < 0) return NAN;
  if (std::isinf(x)) return x;
  int correction = 0;
  if (std::fpclassify(x) == FP_SUBNORMAL) {
    x = std::ldexp(x, kSubnormalShift);
    correction = -kSubnormalShift;
  }
  int fexp = 0;
  double m = std::frexp(x, &fexp);  // m in [0.5, 1), x = m * 2^fexp
  int k = fexp - 1 + correction;    // binary exponent of x
  if (k >= 0) {
    m *= 2.0;  // m in [1, 2)
  } else {
    k += 1;  // m stays in [0.5, 1)
  }
  const double kd = static_cast<double>(k);
  const double tail = float_log(m) * kInvLn10 + kd * kLog10TwoLow;
  return kd * kLog10TwoHigh + tail;
}

// ---------------------------------------------------------------------------
// 4. Quoted text

std::string quote_text(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const bool has_single = text.find('\'') != text.npos;
  const bool has_double = text.find('"') != text.npos;
  const char quote = has_single && !has_double ? '"' : '\'';
  std::string out;
  out.reserve(text.size() + 2);
  out += quote;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (ch == quote) {
          out += '\\';
          out += ch;
        } else if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += quote;
  return out;
}

// ---------------------------------------------------------------------------
// 5. repr and str of values

namespace {

void append_joined(std::string& out, std::span<const PyValue> items) {
  bool first = true;
  for (const PyValue& item : items) {
    if (!first) out += ", ";
    first = false;
    out += py_repr(item);
  }
}

std::string complex_repr(double re, double im) {
  std::string imag = complex_part_text(im);
  if (re == 0 && !std::signbit(re)) return imag + "j";
  std::string out = "(" + complex_part_text(re);
  if (imag[0] != '-') out += '+';
  out += imag;
  out += "j)";
  return out;
}

std::string bigint_repr(const mpz_class& n) {
  Result<std::string> text = to_text(n);
  if (text.ok()) return std::move(text).value();
  return "<int of " + std::to_string(mpz_sizeinbase(n.get_mpz_t(), 2)) + " bits>";
}

// The nesting of the containers py_repr is inside, on this thread.
thread_local int repr_depth = 0;

// One level of container nesting in py_repr (which cannot fail otherwise).
struct ReprDepth : NestingGuard {
  ReprDepth() : NestingGuard(repr_depth, "maximum recursion depth exceeded while getting the repr of an object") {}
};

}  // namespace

std::vector<std::string> repr_items(std::span<const PyValue> items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const PyValue& item : items) out.push_back(py_repr(item));
  return out;
}

std::string py_repr(const PyValue& v) {
  switch (v.tag()) {
    case Tag::None: return "None";
    case Tag::Bool: return v.bool_value() ? "True" : "False";
    case Tag::Int: return format_int(v.int_value());
    case Tag::BigInt: return bigint_repr(v.bigint());
    case Tag::Float: return format_float_short(v.float_value());
    case Tag::Complex: return complex_repr(v.real(), v.imag());
    case Tag::Fraction: {
      const mpq_class& q = v.fraction();
      return "Fraction(" + q.get_num().get_str(10) + ", " + q.get_den().get_str(10) + ")";
    }
    case Tag::Str: return quote_text(v.str());
    case Tag::List: {
      ReprDepth depth;
      ListCell& cell = v.list_cell();
      ReadBorrow borrow(cell.borrow);
      std::string out = "[";
      append_joined(out, cell.items);
      return out + "]";
    }
    case Tag::Tuple: {
      ReprDepth depth;
      const auto& items = v.tuple_cell().items;
      if (items.size() == 1) return "(" + py_repr(items[0]) + ",)";
      std::string out = "(";
      append_joined(out, items);
      return out + ")";
    }
    case Tag::Dict: {
      ReprDepth depth;
      DictCell& cell = v.dict_cell();
      ReadBorrow borrow(cell.borrow);
      std::string out = "{";
      bool first = true;
      for (const auto& [key, value] : cell.items) {
        if (!first) out += ", ";
        first = false;
        out += py_repr(key);
        out += ": ";
        out += py_repr(value);
      }
      return out + "}";
    }
    case Tag::Set: {
      ReprDepth depth;
      ListCell& cell = v.set_cell();
      ReadBorrow borrow(cell.borrow);
      if (cell.items.empty()) return "set()";
      std::string out = "{";
      append_joined(out, cell.items);
      return out + "}";
    }
    case Tag::Function: return "<function>";
    case Tag::Pattern:
    case Tag::Match: return re_hooks().repr ? re_hooks().repr(v) : "<re object>";
    case Tag::Expr: return sym_hooks().to_text(v);
    case Tag::Poly: {
      const SymHooks& hooks = sym_hooks();
      std::string generator = hooks.poly_generator ? hooks.poly_generator(v) : "x";
      return "Poly(" + hooks.to_text(v) + ", " + generator + ", domain='QQ')";
    }
    case Tag::Mpf: return "mpf('" + format_float_short(mpf_hooks().to_double(v)) + "')";
  }
  return "<unknown>";
}

std::string py_str(const PyValue& v) {
  if (v.is(Tag::Str)) return std::string(v.str());
  if (v.is(Tag::Fraction)) {
    const mpq_class& q = v.fraction();
    if (q.get_den() == 1) return q.get_num().get_str(10);
    return q.get_num().get_str(10) + "/" + q.get_den().get_str(10);
  }
  return py_repr(v);
}

}  // namespace qv
