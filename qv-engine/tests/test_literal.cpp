#include "test_literal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/utf8.h"

namespace qv::testing {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  PyValue value() {
    skip();
    if (eat("None")) return PyValue::none();
    if (eat("True")) return PyValue::from_bool(true);
    if (eat("False")) return PyValue::from_bool(false);
    if (eat("complex(")) {
      double re = number_as_double();
      expect(',');
      double im = number_as_double();
      expect(')');
      return PyValue::from_complex(re, im);
    }
    if (eat("Fraction(")) {
      mpz_class n = integer();
      expect(',');
      mpz_class d = integer();
      expect(')');
      return new_fraction(mpq_class(n, d));
    }
    if (eat("set(")) {
      PyValue list = value();
      expect(')');
      std::vector<PyValue> members;
      for (const auto& item : list.list_cell().items) {
        bool seen = false;
        for (const auto& m : members) seen = seen || values_equal(m, item);
        if (!seen) members.push_back(item);
      }
      return new_set_unchecked(std::move(members));
    }
    char c = peek();
    if (c == '\'' || c == '"') return new_str(string_literal());
    if (c == '[') return new_list(sequence('[', ']'));
    if (c == '{') return dict();
    if (c == '(') {
      ++i_;
      std::vector<PyValue> items;
      skip();
      while (peek() != ')') {
        items.push_back(value());
        skip();
        if (peek() == ',') ++i_;
        skip();
      }
      ++i_;
      return new_tuple(std::move(items));
    }
    return number();
  }

  void finish() {
    skip();
    if (i_ != s_.size()) fail("trailing text");
  }

 private:
  [[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("literal: ") + what + " at " + std::to_string(i_) + " in " + std::string(s_));
  }
  void skip() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  char peek() { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool eat(std::string_view word) {
    skip();
    if (s_.substr(i_, word.size()) == word) {
      i_ += word.size();
      return true;
    }
    return false;
  }
  void expect(char c) {
    skip();
    if (peek() != c) fail("unexpected character");
    ++i_;
  }

  std::string token() {
    skip();
    std::size_t start = i_;
    while (i_ < s_.size() && std::strchr("+-0123456789.eEinfatINFAT*x", s_[i_]) != nullptr) ++i_;
    if (start == i_) fail("expected a number");
    return std::string(s_.substr(start, i_ - start));
  }

  mpz_class integer() {
    std::string t = token();
    return parse_integer(t);
  }

  mpz_class parse_integer(const std::string& t) {
    auto pow = t.find("**");
    if (pow != std::string::npos) {
      mpz_class base(t.substr(0, pow));
      mpz_class r;
      mpz_pow_ui(r.get_mpz_t(), base.get_mpz_t(), std::stoul(t.substr(pow + 2)));
      return r;
    }
    return mpz_class(t[0] == '+' ? t.substr(1) : t);
  }

  double number_as_double() {
    std::string t = token();
    return std::strtod(t.c_str(), nullptr);
  }

  PyValue number() {
    std::string t = token();
    bool is_float = t.find_first_of(".eEin") != std::string::npos && t.find("**") == std::string::npos;
    if (is_float) {
      if (t == "nan" || t == "-nan" || t == "+nan") return PyValue::from_float(t[0] == '-' ? -NAN : NAN);
      return PyValue::from_float(std::strtod(t.c_str(), nullptr));
    }
    return value_from_bigint(parse_integer(t));
  }

  std::string string_literal() {
    char quote = s_[i_++];
    std::string out;
    while (i_ < s_.size() && s_[i_] != quote) {
      char c = s_[i_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      char e = s_[i_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case '\'': out += '\''; break;
        case '"': out += '"'; break;
        case 'x':
        case 'u':
        case 'U': {
          std::size_t n = e == 'x' ? 2 : (e == 'u' ? 4 : 8);
          auto cp = static_cast<char32_t>(std::stoul(std::string(s_.substr(i_, n)), nullptr, 16));
          i_ += n;
          utf8::append(out, cp);
          break;
        }
        default: fail("unknown escape");
      }
    }
    if (i_ >= s_.size()) fail("unterminated string");
    ++i_;
    return out;
  }

  std::vector<PyValue> sequence(char open, char close) {
    expect(open);
    std::vector<PyValue> items;
    skip();
    while (peek() != close) {
      items.push_back(value());
      skip();
      if (peek() == ',') ++i_;
      skip();
    }
    ++i_;
    return items;
  }

  PyValue dict() {
    expect('{');
    std::vector<ValuePair> pairs;
    skip();
    while (peek() != '}') {
      PyValue k = value();
      expect(':');
      PyValue v = value();
      pairs.emplace_back(std::move(k), std::move(v));
      skip();
      if (peek() == ',') ++i_;
      skip();
    }
    ++i_;
    return new_dict(std::move(pairs));
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

bool identical_items(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!identical(x[i], y[i])) return false;
  return true;
}

bool same_double(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

PyValue parse_literal(std::string_view text) {
  Reader r(text);
  PyValue v = r.value();
  r.finish();
  return v;
}

bool identical(const PyValue& a, const PyValue& b) {
  if (a.tag() != b.tag()) return false;
  switch (a.tag()) {
    case Tag::None: return true;
    case Tag::Bool: return a.bool_value() == b.bool_value();
    case Tag::Int: return a.int_value() == b.int_value();
    case Tag::BigInt: return a.bigint() == b.bigint();
    case Tag::Float: return same_double(a.float_value(), b.float_value());
    case Tag::Complex: return same_double(a.real(), b.real()) && same_double(a.imag(), b.imag());
    case Tag::Fraction: return a.fraction() == b.fraction();
    case Tag::Str: return a.str() == b.str();
    case Tag::List:
    case Tag::Set: return identical_items(a.list_cell().items, b.list_cell().items);
    case Tag::Tuple: return identical_items(a.tuple_cell().items, b.tuple_cell().items);
    case Tag::Dict: {
      const auto& x = a.dict_cell().items;
      const auto& y = b.dict_cell().items;
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!identical(x[i].first, y[i].first) || !identical(x[i].second, y[i].second)) return false;
      return true;
    }
    default: return a.same_body(b);
  }
}

std::string describe(const PyValue& v) {
  auto join = [](const std::vector<PyValue>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + describe(items[i]);
    return s;
  };
  char buf[64];
  switch (v.tag()) {
    case Tag::None: return "None";
    case Tag::Bool: return v.bool_value() ? "True" : "False";
    case Tag::Int: return std::to_string(v.int_value());
    case Tag::BigInt: return v.bigint().get_str();
    case Tag::Float: std::snprintf(buf, sizeof buf, "%.17g", v.float_value()); return buf;
    case Tag::Complex: std::snprintf(buf, sizeof buf, "complex(%.17g, %.17g)", v.real(), v.imag()); return buf;
    case Tag::Fraction: return "Fraction(" + v.fraction().get_num().get_str() + ", " + v.fraction().get_den().get_str() + ")";
    case Tag::Str: return "'" + std::string(v.str()) + "'";
    case Tag::List: return "[" + join(v.list_cell().items) + "]";
    case Tag::Set: return "set([" + join(v.set_cell().items) + "])";
    case Tag::Tuple: return "(" + join(v.tuple_cell().items) + (v.tuple_cell().items.size() == 1 ? ",)" : ")");
    case Tag::Dict: {
      std::string s = "{";
      bool first = true;
      for (const auto& [k, x] : v.dict_cell().items) {
        s += (first ? "" : ", ") + describe(k) + ": " + describe(x);
        first = false;
      }
      return s + "}";
    }
    default: return "<" + std::string(type_name(v)) + ">";
  }
}

ErrorKind error_kind_from_name(std::string_view name) {
  for (int k = 0; k <= 7; ++k)
    if (error_kind_name(static_cast<ErrorKind>(k)) == name) return static_cast<ErrorKind>(k);
  throw std::runtime_error("unknown error kind " + std::string(name));
}

Expected parse_expected(std::string_view text) {
  Expected e;
  if (!text.empty() && text[0] == '!') {
    e.is_error = true;
    auto colon = text.find(": ");
    e.kind = error_kind_from_name(text.substr(1, colon == std::string_view::npos ? text.npos : colon - 1));
    if (colon != std::string_view::npos) {
      e.has_message = true;
      e.message = std::string(text.substr(colon + 2));
    }
    return e;
  }
  e.value = parse_literal(text);
  return e;
}

std::string check_result(const Expected& expected, const PyResult& got) {
  if (expected.is_error) {
    if (got.ok()) return "expected an error, got " + describe(*got);
    const PyError& err = got.error();
    if (err.kind() != expected.kind || (expected.has_message && err.message() != expected.message))
      return "expected error " + std::string(error_kind_name(expected.kind)) +
             (expected.has_message ? ": " + expected.message : "") + ", got " + err.debug_text();
    return {};
  }
  if (!got.ok()) return "expected " + describe(expected.value) + ", got error " + got.error().debug_text();
  if (!identical(expected.value, *got)) return "expected " + describe(expected.value) + ", got " + describe(*got);
  return {};
}

}  // namespace qv::testing
