// Number texts: float() and int() spellings, the digit limit, and the exact
// rational of a double's shortest decimal text.
//
// Sections:
//   1. Letter case and the decimal grammar
//   2. Float texts (parse_float_text)
//   3. Integer texts (int_from_text)
//   4. Literal fractions (fraction_from_literal)
#include "runtime/num.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/text.h"
#include "runtime/py_text.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Letter case and the decimal grammar

bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower_word) {
  // Equal sizes make the index below valid in both texts. Only text is folded, so an upper-case
  // letter in lower_word would never match.
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ascii_lower(text[i]) != lower_word[i]) return false;
  return true;
}

// A single index moves forward through digits, point and exponent, each part taking what it can;
// the text passes only if the index reaches the end.
bool is_decimal_text(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && is_ascii_digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_ascii_digit(text[i])) ++i, ++digits;
  }
  // Digits on both sides of the point share one count, so "5." and ".5" pass while "", "." and
  // "e5" stop here.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && is_ascii_digit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  // Leftover characters refuse the text: "1.2.3" stops at the second point, index 3 of 5.
  return i == text.size();
}

// ---------------------------------------------------------------------------
// 2. Float texts

namespace {

// The decimal exponent of the leading digit of a plain decimal text that the
// conversion found out of range: positive means too large (an infinity),
// otherwise too small (zero).
bool decimal_text_is_huge(std::string_view t) {
  std::size_t e = t.find_first_of("eE");
  std::string_view mantissa = t.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    for (; i < t.size(); ++i) {
      // The exponent stops growing once it reaches 1'000'000'000, so a very long digit run cannot
      // overflow; the remaining digits are still stepped over.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (t[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  std::size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  // Places the point relative to the first nonzero digit: "123.4" gives 3, "0.5" gives 0 and
  // "0.001" gives -(4 - 1 - 1) = -2.
  long long lead = first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
  // For "1e400" this is 400 + 1, huge; for "1e-400" it is -400 + 1, tiny. Zero can serve as the
  // dividing line because the caller asks only about texts already out of range.
  return exponent + lead > 0;
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view t = strip_white_space(text);
  double sign = 1.0;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    sign = t[0] == '-' ? -1.0 : 1.0;
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;

  // The words are matched before the character check below, which would refuse their letters. An
  // infinity takes the sign; a nan drops it.
  if (equals_ignoring_ascii_case(t, "infinity") || equals_ignoring_ascii_case(t, "inf"))
    return sign * std::numeric_limits<double>::infinity();
  if (equals_ignoring_ascii_case(t, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Underscores only between two digits; then gone.
  if (t[0] == '_') return std::nullopt;
  std::string plain;
  plain.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '_') {
      // t[i - 1] is in range because a leading underscore was refused above. "1__0" and "1_.5"
      // fail here, since the next character is not a digit.
      if (i + 1 >= t.size() || !is_ascii_digit(t[i - 1]) || !is_ascii_digit(t[i + 1])) return std::nullopt;
      continue;
    }
    plain += t[i];
  }

  // Characters first, so a refused text costs one pass and the conversion
  // sees only its own alphabet.
  bool any_digit = false;
  for (char c : plain) {
    if (is_ascii_digit(c)) {
      any_digit = true;
    } else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
      return std::nullopt;
    }
  }
  if (!any_digit) return std::nullopt;
  char first = plain[0];
  // from_chars accepts a minus of its own, so without this test "--5" would read as 5.
  if (first == 'e' || first == 'E' || first == '+' || first == '-') return std::nullopt;

  double value = 0.0;
  const char* begin = plain.data();
  const char* end = begin + plain.size();
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so "1.2.3" or "1e" leaves ptr short of
  // the end.
  if (ptr != end) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // On a range error from_chars leaves value unchanged, so the text itself decides between
    // infinity and zero.
    value = decimal_text_is_huge(plain) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  // Multiplying by the sign last keeps "-0" a negative zero and turns "-1e400" into negative
  // infinity.
  return sign * value;
}

// ---------------------------------------------------------------------------
// 3. Integer texts

PyResult int_from_text(const PyValue& x) {
  const std::string_view text = x.str();
  auto invalid = [&] { return PyError::value("invalid literal for int() with base 10: " + quote_text(text)); };

  std::string_view t = strip_white_space(text);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  // Refusing an underscore at either end keeps t[i + 1] in the loop within range, and guarantees
  // at least one digit once the loop succeeds.
  if (t.empty() || t.front() == '_' || t.back() == '_') return invalid();
  std::string digits;
  digits.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '_') {
      if (t[i + 1] == '_') return invalid();
      continue;
    }
    if (!is_ascii_digit(c)) return invalid();
    digits += c;
  }
  // Leading zeros count towards the limit; the sign and underscores do not. Testing before the big
  // integer is built bounds the cost of the conversion.
  if (digits.size() > kMaxIntTextDigits) {
    return PyError::value("Exceeds the limit (" + std::to_string(kMaxIntTextDigits) +
                          " digits) for integer string conversion: value has " + std::to_string(digits.size()) +
                          " digits; use sys.set_int_max_str_digits() to increase the limit");
  }
  // 4300 digits stay far below the bit bound of bounded_value_from_bigint, so
  // the plain normalising constructor serves.
  mpz_class n(digits, 10);
  if (negative) n = -n;
  return value_from_bigint(std::move(n));
}

// ---------------------------------------------------------------------------
// 4. Literal fractions

std::optional<mpq_class> fraction_from_literal(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  const std::string shortest = format_float_short(d);
  std::string_view text(shortest);

  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::size_t e = text.find_first_of("eE");
  std::string_view mantissa = text.substr(0, e);
  std::int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp_text = text.substr(e + 1);
    // from_chars reads a minus but not a plus, so the plus has to go first.
    if (!exp_text.empty() && exp_text[0] == '+') exp_text.remove_prefix(1);
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
  }
  std::size_t point = mantissa.find('.');
  std::string_view int_digits = mantissa.substr(0, point);
  std::string_view frac_digits = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);

  std::string all_digits(int_digits);
  all_digits += frac_digits;
  std::size_t nonzero = all_digits.find_first_not_of('0');
  // An all-zero text has no nonzero position, and substr would throw on npos, so zero is made
  // directly.
  mpz_class n = nonzero == std::string::npos ? mpz_class(0) : mpz_class(all_digits.substr(nonzero), 10);
  // Joining the digits moves the point right by the fraction's length: 1.25e-07 becomes 125 with
  // scale -7 - 2 = -9, that is 125/10^9, or 1/8000000 once reduced.
  std::int64_t scale = exponent - static_cast<std::int64_t>(frac_digits.size());

  mpz_class power;
  mpq_class q;
  if (scale >= 0) {
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale));
    q = mpq_class(n * power);
  } else {
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(-scale));
    q = mpq_class(n, power);
    // Building from two integers does not reduce them, and GMP's rational arithmetic expects
    // lowest terms: 0.5 arrives as 5/10 and leaves as 1/2. The other branch yields a whole number,
    // which needs no reducing.
    q.canonicalize();
  }
  // A rational has no signed zero, so -0.0 gives plain 0.
  if (negative) q = -q;
  return q;
}

}  // namespace qv
