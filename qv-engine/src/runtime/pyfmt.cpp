// format(value, spec): parsing, integers, floats, fractions and padding.
//
// Sections:
//   1. Parsing a spec
//   2. Padding and grouping
//   3. Integers
//   4. Floats
//   5. Fractions
//   6. format() by kind
#include "runtime/pyfmt.h"

#include <cmath>

#include "base/text.h"
#include "runtime/py_text.h"
#include "base/utf8.h"

namespace qv {

namespace {

// The digit services compute a double's digits up to this many decimals or
// significant digits. Beyond it every digit of a double is 0 (2^-1074 has
// 1074 decimals, and no double has more than 767 significant digits), so
// longer precisions are written as zeros, up to the cap on produced texts.
constexpr std::uint64_t kMaxFloatPrecision = 65535;
// Room beside the decimals of a float text: sign, the 309 digits of the
// largest double's integer part (311 in percent) with their separators, the
// point, the exponent and a suffix.
constexpr std::uint64_t kFloatTextBesideDecimals = 512;
// A Fraction's exact decimals are refused with Overflow beyond this many:
// the digits of 2^20 decimals of a quotient of two integers of the
// runtime's largest size take about a quarter of a second, and the time
// grows faster than the count (10^8 decimals take half a minute).
constexpr std::uint64_t kMaxFractionDecimals = std::uint64_t(1) << 20;
// Integers of more than this many bits (and of kSureDigitBits or more whose
// text is too long) refuse a decimal presentation type.
constexpr std::size_t kRefuseDigitBits = 14288;
constexpr std::size_t kSureDigitBits = 14285;

// The integer formatter's own wording of the digit limit (142 characters,
// 26 spaces after "use"), distinct from to_text's.
const char* const kIntSpecLimitMessage =
    "Exceeds the limit (4300 digits) for integer string conversion; use                          "
    "sys.set_int_max_str_digits() to increase the limit";

bool is_align(char32_t c) { return c == U'<' || c == U'>' || c == U'=' || c == U'^'; }

// Appends a decimal digit to n; false on overflow of 64 bits.
bool push_digit(std::uint64_t& n, char32_t c) {
  const std::uint64_t d = c - U'0';
  if (n > (UINT64_MAX - d) / 10) return false;
  n = n * 10 + d;
  return true;
}

Result<std::string> error_text(PyError e) { return e; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Parsing a spec

std::optional<FormatSpec> parse_format_spec(std::string_view text) {
  const std::vector<char32_t> c = utf8::decode_all(text);
  const std::size_t n = c.size();
  FormatSpec spec;
  std::size_t i = 0;
  if (n >= 2 && is_align(c[1])) {
    spec.fill = c[0];
    spec.align = static_cast<char>(c[1]);
    i = 2;
  } else if (n >= 1 && is_align(c[0])) {
    spec.align = static_cast<char>(c[0]);
    i = 1;
  }
  if (i < n && (c[i] == U'+' || c[i] == U'-' || c[i] == U' ')) spec.sign = static_cast<char>(c[i++]);
  if (i < n && c[i] == U'z') ++i;
  if (i < n && c[i] == U'#') {
    spec.alternate = true;
    ++i;
  }
  if (i < n && c[i] == U'0') {
    spec.zero = true;
    ++i;
  }
  while (i < n && is_ascii_digit(c[i])) {
    if (!push_digit(spec.width, c[i++]) || spec.width > kMaxFormatWidth) return std::nullopt;
  }
  if (i < n && (c[i] == U',' || c[i] == U'_')) spec.grouping = static_cast<char>(c[i++]);
  if (i < n && c[i] == U'.') {
    ++i;
    if (i >= n || !is_ascii_digit(c[i])) return std::nullopt;
    std::uint64_t precision = 0;
    while (i < n && is_ascii_digit(c[i])) {
      if (!push_digit(precision, c[i++])) return std::nullopt;
    }
    spec.precision = precision;
  }
  if (n - i > 1) return std::nullopt;
  if (i < n) utf8::append(spec.type, c[i]);
  if (spec.zero && spec.align == 0) {
    spec.fill = U'0';
    spec.align = '=';
  }
  return spec;
}

// ---------------------------------------------------------------------------
// 2. Padding and grouping

std::string pad_and_align(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align) {
  const std::uint64_t length = utf8::length(sign) + utf8::length(prefix) + utf8::length(body);
  std::string out;
  if (spec.width <= length) {
    out.reserve(sign.size() + prefix.size() + body.size());
    out.append(sign).append(prefix).append(body);
    return out;
  }
  const std::uint64_t pad = spec.width - length;
  std::string fill;
  utf8::append(fill, spec.fill);
  auto repeat_fill = [&](std::uint64_t count) {
    for (std::uint64_t k = 0; k < count; ++k) out += fill;
  };
  switch (spec.align != 0 ? spec.align : default_align) {
    case '<':
      out.append(sign).append(prefix).append(body);
      repeat_fill(pad);
      break;
    case '=':
      out.append(sign).append(prefix);
      repeat_fill(pad);
      out.append(body);
      break;
    case '^':
      repeat_fill(pad / 2);
      out.append(sign).append(prefix).append(body);
      repeat_fill(pad - pad / 2);
      break;
    default:  // '>'
      repeat_fill(pad);
      out.append(sign).append(prefix).append(body);
  }
  return out;
}

namespace {

// `separator` between groups of `size` digits, counted from the right.
std::string group_digits(std::string_view digits, char separator, std::size_t size) {
  std::string out;
  out.reserve(digits.size() + digits.size() / size);
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % size == 0) out += separator;
    out += digits[k];
  }
  return out;
}

}  // namespace

std::string group_thousands(std::string_view text) {
  std::string out;
  if (!text.empty() && text[0] == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  std::size_t run = 0;
  while (run < text.size() && is_ascii_digit(text[run])) ++run;
  out += group_digits(text.substr(0, run), ',', 3);
  out.append(text.substr(run));
  return out;
}

// ---------------------------------------------------------------------------
// 3. Integers

std::optional<Result<std::string>> format_int_spec(const mpz_class& value, std::string_view text) {
  std::optional<FormatSpec> parsed = parse_format_spec(text);
  if (!parsed) return std::nullopt;
  const FormatSpec& spec = *parsed;
  const std::string& type = spec.type;
  static constexpr std::string_view kIntTypes[] = {"b", "o", "x", "X", "c", "d", "n", ""};
  bool known = false;
  for (std::string_view t : kIntTypes) known = known || type == t;
  if (!known) return std::nullopt;

  if (type == "c") {
    if (value < 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return error_text(PyError::value("%c arg not in range(0x110000)"));
    }
    std::string ch;
    utf8::append(ch, static_cast<char32_t>(value.get_ui()));
    return Result<std::string>(pad_and_align(spec, "", "", ch, '<'));
  }
  if (spec.precision) return error_text(PyError::value("Precision not allowed in integer format specifier"));
  const bool decimal = type.empty() || type == "d" || type == "n";
  if (spec.grouping == ',' && !decimal) {
    return error_text(PyError::value("Cannot specify ',' with '" + type + "'."));
  }
  mpz_class magnitude = abs(value);
  if (decimal && magnitude.get_mpz_t()->_mp_size > 1) {
    const std::size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
    if (bits > kRefuseDigitBits) return error_text(PyError::value(kIntSpecLimitMessage));
  }
  const int base = decimal ? 10 : type == "b" ? 2 : type == "o" ? 8 : 16;
  std::string digits = magnitude.get_str(type == "X" ? -16 : base);
  if (decimal && mpz_sizeinbase(magnitude.get_mpz_t(), 2) >= kSureDigitBits &&
      digits.size() > kMaxIntTextDigits) {
    return error_text(PyError::value(kIntSpecLimitMessage));
  }
  if (spec.grouping != 0) digits = group_digits(digits, spec.grouping, decimal ? 3 : 4);
  std::string_view sign = value < 0 ? "-" : spec.sign == '+' ? "+" : spec.sign == ' ' ? " " : "";
  std::string prefix;
  if (spec.alternate && !decimal) prefix = "0" + type;
  return Result<std::string>(pad_and_align(spec, sign, prefix, digits, '>'));
}

// ---------------------------------------------------------------------------
// 4. Floats

std::string format_fixed(double x, std::uint64_t decimals, bool grouping) {
  if (!std::isfinite(x)) return format_sig(x, 6);
  std::string out = std::signbit(x) ? "-" : "";
  const std::uint64_t computed = std::min(decimals, kMaxFloatPrecision);
  out += fixed_digits(x, static_cast<int>(computed));
  out.append(decimals - computed, '0');
  return grouping ? group_thousands(out) : out;
}

namespace {

// The core grammar: [+][,] (or [,][+]) then anything, a precision ".[+]N"
// directly before the type, the type from the first '%' or ASCII letter.
Result<std::string> format_float_core(double x, std::string_view spec) {
  bool plus = false;
  bool grouping = false;
  std::size_t pos = 0;
  if (pos < spec.size() && spec[pos] == '+') {
    plus = true;
    ++pos;
  }
  if (pos < spec.size() && spec[pos] == ',') {
    grouping = true;
    ++pos;
  }
  if (!plus && pos < spec.size() && spec[pos] == '+') {
    plus = true;
    ++pos;
  }
  std::size_t type_start = pos;
  auto is_type_char = [](char c) { return c == '%' || is_ascii_letter(c); };
  while (type_start < spec.size() && !is_type_char(spec[type_start])) ++type_start;
  const std::string_view type = spec.substr(type_start);
  const std::string_view between = spec.substr(pos, type_start - pos);

  std::optional<std::uint64_t> precision;
  if (between.size() >= 2 && between[0] == '.') {
    std::string_view digits = between.substr(between[1] == '+' ? 2 : 1);
    std::uint64_t p = 0;
    bool ok = !digits.empty();
    for (char c : digits) ok = ok && is_ascii_digit(c) && push_digit(p, static_cast<char32_t>(c));
    if (ok) precision = p;
  }
  // Fixed and scientific texts hold every decimal asked for; the significant
  // forms stop at a double's last non-zero digit whatever the precision.
  const std::uint64_t decimals = precision.value_or(6);
  const std::uint64_t significant = std::min(decimals, kMaxFloatPrecision);
  const char t = type.size() == 1 ? type[0] : '\0';
  const bool writes_every_decimal = t == 'e' || t == 'E' || t == 'f' || t == 'F' || t == '%';
  if (writes_every_decimal && decimals > kMaxProducedBytes - kFloatTextBesideDecimals) return PyError::overflow();

  std::string out;
  if (type.empty()) {
    out = format_sig(x, static_cast<unsigned>(precision ? significant : 12));
  } else if (t == 'e' || t == 'E') {
    if (!std::isfinite(x)) {
      out = format_sig(x, 6);
    } else {
      DecimalDigits d = scientific_digits(x, static_cast<int>(significant));
      out = std::signbit(x) ? "-" : "";
      out += d.digits[0];
      if (decimals > 0) {
        out += '.';
        out.append(d.digits, 1);
        out.append(decimals - significant, '0');
      }
      out += exponent_text(d.exponent);
    }
  } else if (t == 'f' || t == 'F') {
    out = format_fixed(x, decimals, grouping);
  } else if (t == 'g' || t == 'G') {
    out = format_sig(x, static_cast<unsigned>(significant));
    if (grouping) out = group_thousands(out);
  } else if (t == '%') {
    out = format_fixed(100 * x, decimals, grouping) + "%";
  } else {
    out = format_float_short(x);
  }
  if (plus && (out.empty() || out[0] != '-')) out.insert(0, "+");
  return out;
}

}  // namespace

Result<std::string> format_float_spec(double x, std::string_view spec) {
  if (spec.empty()) return format_float_short(x);
  std::optional<FormatSpec> parsed = parse_format_spec(spec);
  if (parsed && (parsed->width > 0 || parsed->align != 0 || parsed->sign == ' ')) {
    std::string inner_spec;
    if (parsed->sign == '+') inner_spec += '+';
    if (parsed->grouping != 0) inner_spec += parsed->grouping;
    if (parsed->precision) inner_spec += "." + std::to_string(*parsed->precision);
    inner_spec += parsed->type;
    std::string inner;
    if (inner_spec.empty()) {
      inner = format_float_short(x);
    } else {
      QV_TRY(std::string text, format_float_spec(x, inner_spec));
      inner = std::move(text);
    }
    std::string_view body = inner;
    std::string_view sign;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
      sign = body.substr(0, 1);
      body.remove_prefix(1);
    } else if (parsed->sign == ' ') {
      sign = " ";
    }
    return pad_and_align(*parsed, sign, "", body, '>');
  }
  return format_float_core(x, spec);
}

// ---------------------------------------------------------------------------
// 5. Fractions

std::optional<Result<std::string>> format_fraction_fixed(const mpq_class& q, std::string_view spec) {
  // '.', optional '+', digits, 'f'; the whole digit run is read.
  if (spec.size() < 3 || spec[0] != '.' || spec.back() != 'f') return std::nullopt;
  std::string_view digits = spec.substr(1, spec.size() - 2);
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t decimals = 0;
  bool beyond_64_bits = false;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    beyond_64_bits = beyond_64_bits || !push_digit(decimals, static_cast<char32_t>(c));
  }
  if (beyond_64_bits || decimals > kMaxFractionDecimals) return Result<std::string>(PyError::overflow());

  // v = |q| 10^N rounded half to even; the sign is put back in front, as
  // rounding half to even is symmetric.
  mpz_class scaled;
  mpz_ui_pow_ui(scaled.get_mpz_t(), 10, decimals);
  scaled *= abs(q.get_num());
  mpz_class v;
  mpz_class remainder;
  mpz_fdiv_qr(v.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t(), q.get_den_mpz_t());
  remainder *= 2;
  const int half = cmp(remainder, q.get_den());
  if (half > 0 || (half == 0 && mpz_odd_p(v.get_mpz_t()))) v += 1;

  std::string text = v.get_str(10);
  if (text.size() < decimals + 1) text.insert(0, decimals + 1 - text.size(), '0');
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  if (q < 0) text.insert(0, "-");
  return Result<std::string>(std::move(text));
}

// ---------------------------------------------------------------------------
// 6. format() by kind

Result<std::string> py_format(const PyValue& value, std::string_view spec) {
  auto refuse = [&]() -> Result<std::string> {
    return PyError::unsupported("format spec " + std::string(spec) + " for this value");
  };
  switch (value.tag()) {
    case Tag::Bool:
    case Tag::Int: {
      if (spec.empty()) return value.is(Tag::Bool) ? py_repr(value) : format_int(value.int_value());
      const std::int64_t n = value.is(Tag::Bool) ? std::int64_t{value.bool_value()} : value.int_value();
      mpz_class big;
      mpz_set_si(big.get_mpz_t(), n);
      if (auto r = format_int_spec(big, spec)) return std::move(*r);
      return format_float_spec(static_cast<double>(n), spec);
    }
    case Tag::BigInt: {
      if (spec.empty() || spec == "d") return to_text(value.bigint());
      if (spec == "," || spec == ",d") {
        QV_TRY(std::string text, to_text(value.bigint()));
        return group_thousands(text);
      }
      if (auto r = format_int_spec(value.bigint(), spec)) return std::move(*r);
      const double x = bigint_nearest_double(value.bigint());
      if (std::isinf(x)) return PyError::overflow();
      return format_float_spec(x, spec);
    }
    case Tag::Float:
      return spec.empty() ? format_float_short(value.float_value()) : format_float_spec(value.float_value(), spec);
    case Tag::Complex: {
      if (spec.empty()) return py_str(value);
      QV_TRY(std::string re, format_float_spec(value.real(), spec));
      QV_TRY(std::string im, format_float_spec(value.imag(), spec));
      return "(" + re + (im.starts_with("-") ? "" : "+") + im + "j)";
    }
    case Tag::Fraction: {
      if (spec.empty()) return py_str(value);
      if (auto text = format_fraction_fixed(value.fraction(), spec)) return std::move(*text);
      return format_float_spec(ratio_nearest_double(value.fraction()), spec);
    }
    case Tag::Str:
      if (spec.empty()) return std::string(value.str());
      return refuse();
    default:
      if (spec.empty()) return py_str(value);
      return refuse();
  }
}

}  // namespace qv
