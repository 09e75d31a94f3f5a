// Runtime calls with random arguments: arithmetic and comparison, builtins,
// str methods, formatting, JSON, math and cmath, mpmath at small
// precisions, re with small patterns, and the symbolic algebra (typed
// expressions combined, expanded, differentiated, substituted, integrated,
// read as polynomials, and differentiated by mpmath as functions). Each call must give a value or a
// Python-style error: no exception, no crash, no hang. Arguments come from
// the edges: ints at the 64-bit limits and big ints, floats at the ends of
// the double range and non-finite, huge widths and precisions, long and
// non-ASCII texts, small nested containers. The fuzz driver
// (fuzz_driver.h) sets the count, seed and threads; tools/fuzz-long runs the
// long version.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"
#include "fuzz_driver.h"
#include "modules/math_module.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/py_builtins.h"
#include "modules/py_methods.h"
#include "modules/re/pyre.h"
#include "runtime/py_containers.h"
#include "runtime/py_json.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "runtime/pyfmt.h"
#include "sym/expr_function.h"
#include "sym/symparse.h"
#include "test_functions.h"
#include "test_literal.h"

namespace qv {
namespace {

using Random = qv::testing::FuzzRandom;
using qv::testing::below;
using qv::testing::one_in;
using testing::describe;

template <typename T, std::size_t N>
const T& pick(Random& random, const T (&items)[N]) {
  return items[below(random, N)];
}

// Small ints, the edges of the 64-bit range and sizes a desktop cannot hold.
// Nothing between 1000 and 2**31, so that no call builds a result just
// under the size caps.
constexpr std::int64_t kInts[] = {0,  1,   -1,  2,   3,    7,          10,       -5,       63,
                                  64, 100, 999, -99, 1000, 1ll << 31,  1ll << 40, 1'000'000'000'000,
                                  std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
constexpr double kFloats[] = {0.0,     -0.0,    1.0,    -1.0,    0.5,     2.5,     1e-300,  5e-324,   2.2250738585072014e-308,
                              1e300,   1.7976931348623157e308, -1.7976931348623157e308, 1e16,    0.1,     3.141592653589793,
                              700.0,   710.0,   -745.0,  1e-16,  std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
const char* const kTextPieces[] = {"a",  "b",  "ab", " ",  "\n", "\t", "0", "9", "-",  ".", ",",   "{",  "}", "%",
                                   "x",  "\xC3\xA9", "\xE2\x88\x92", "\xF0\x9F\x94\x8B", "\xC2\xA0", "A", "_",
                                   "1e5", "inf", "nan", "(", ")", "\\", "[", "]", "*", "+", "?", "|"};

PyValue random_int(Random& random) {
  if (one_in(random, 6)) {
    // A big int: 2**k plus or minus a little.
    mpz_class n;
    mpz_ui_pow_ui(n.get_mpz_t(), 2, 64 + below(random, one_in(random, 10) ? 20'000 : 300));
    n += static_cast<long>(below(random, 3)) - 1;
    if (one_in(random, 2)) n = -n;
    return value_from_bigint(std::move(n));
  }
  return PyValue::from_int(pick(random, kInts));
}

PyValue random_float(Random& random) {
  if (one_in(random, 3)) return PyValue::from_float(std::ldexp(1.0 + static_cast<double>(below(random, 1000)) / 1000.0,
                                                               static_cast<int>(below(random, 2100)) - 1075));
  return PyValue::from_float(pick(random, kFloats));
}

std::string random_text(Random& random, std::size_t max_pieces = 12) {
  std::string text;
  for (std::size_t i = 0, n = below(random, max_pieces + 1); i < n; ++i) text += pick(random, kTextPieces);
  if (one_in(random, 40)) text = std::string(1000 + below(random, 20'000), one_in(random, 2) ? 'a' : '9') + text;
  return text;
}

PyValue random_value(Random& random, int depth = 0);

PyValue random_number(Random& random) {
  switch (below(random, 6)) {
    case 0:
    case 1: return random_int(random);
    case 2:
    case 3: return random_float(random);
    case 4: return PyValue::from_complex(pick(random, kFloats), pick(random, kFloats));
    default: {
      mpq_class q(random_int(random).is(Tag::Int) ? mpz_class(random_int(random).int_value()) : mpz_class(7),
                  mpz_class(1 + static_cast<long>(below(random, 1000))));
      q.canonicalize();
      return new_fraction(std::move(q));
    }
  }
}

PyValue random_value(Random& random, int depth) {
  switch (below(random, depth > 2 ? 6 : 10)) {
    case 0: return PyValue::none();
    case 1: return PyValue::from_bool(one_in(random, 2));
    case 2:
    case 3:
    case 4: return random_number(random);
    case 5: return new_str(random_text(random));
    case 6:
    case 7: {
      std::vector<PyValue> items;
      for (std::size_t i = 0, n = below(random, 5); i < n; ++i) items.push_back(random_value(random, depth + 1));
      return one_in(random, 2) ? new_list(std::move(items)) : new_tuple(std::move(items));
    }
    case 8: {
      std::vector<ValuePair> pairs;
      for (std::size_t i = 0, n = below(random, 4); i < n; ++i)
        pairs.emplace_back(one_in(random, 2) ? new_str(random_text(random, 2)) : random_int(random),
                           random_value(random, depth + 1));
      PyResult dict = dict_from_iterable(new_list({}));
      if (!dict.ok()) return PyValue::none();
      for (auto& [k, v] : pairs)
        if (!set_item(*dict, k, v).ok()) break;
      return *dict;
    }
    default: {
      std::vector<PyValue> members;
      for (std::size_t i = 0, n = below(random, 4); i < n; ++i) members.push_back(random_number(random));
      PyResult set = set_from_iterable(new_list(std::move(members)));
      return set.ok() ? *set : PyValue::none();
    }
  }
}

// A function of one number for findroot, quad, diff and taylor.
PyValue random_function(Random& random) {
  static const std::function<PyResult(double)> bodies[] = {
      [](double x) -> PyResult { return PyValue::from_float(x * x - 2); },
      [](double x) -> PyResult { return PyValue::from_float(std::sin(x)); },
      [](double) -> PyResult { return PyValue::from_float(std::numeric_limits<double>::quiet_NaN()); },
      [](double) -> PyResult { return PyValue::from_float(1.0); },
      [](double x) -> PyResult { return PyValue::from_float(1.0 / x); },
      [](double x) -> PyResult { return PyValue::from_float(std::exp(x)); },
      [](double x) -> PyResult { return PyValue::from_complex(x, -x); },
      [](double) -> PyResult { return PyError::value("boom"); },
      [](double x) -> PyResult { return PyValue::from_float(x - 1e308); },
  };
  return new_function(new testing::DoubleFunction(pick(random, bodies)));
}

std::string shown_args(std::span<const PyValue> args) {
  std::string text;
  for (const PyValue& a : args) {
    if (!text.empty()) text += ", ";
    std::string one = describe(a);
    if (one.size() > 300) one = one.substr(0, 300) + "...";
    text += one;
  }
  return text;
}

std::vector<PyValue> random_args(Random& random, std::size_t most, bool numbers) {
  std::vector<PyValue> args;
  for (std::size_t i = 0, n = below(random, most + 1); i < n; ++i)
    args.push_back(numbers && !one_in(random, 8) ? random_number(random) : random_value(random));
  return args;
}

PyResult arithmetic_call(Random& random, testing::FuzzInput& input) {
  const PyValue a = random_value(random);
  const PyValue b = one_in(random, 3) ? random_number(random) : random_value(random);
  static const char* const ops[] = {"+", "-", "*", "/", "//", "%", "**", "<", "<=", "==", "neg", "abs", "in",
                                    "[]", "len", "int", "float", "complex", "min", "max", "sum", "fsum", "repr",
                                    "+="};
  const std::string op = pick(random, ops);
  input.set(op + "(" + shown_args(std::vector<PyValue>{a, b}) + ")");
  auto flag = [](Result<bool> r) -> PyResult {
    if (!r.ok()) return r.error();
    return PyValue::from_bool(*r);
  };
  if (op == "+") return py_add(a, b);
  if (op == "-") return py_sub(a, b);
  if (op == "*") return py_mul(a, b);
  if (op == "/") return py_truediv(a, b);
  if (op == "//") return py_floordiv(a, b);
  if (op == "%") return py_mod(a, b);
  if (op == "**") return py_pow(a, b);
  if (op == "<") return flag(py_lt(a, b));
  if (op == "<=") return flag(py_le(a, b));
  if (op == "==") return PyValue::from_bool(values_equal(a, b));
  if (op == "neg") return py_neg(a);
  if (op == "abs") return py_abs(a);
  if (op == "in") return py_contains(a, b);
  if (op == "[]") return get_item(a, b);
  if (op == "len") return py_len(a);
  if (op == "int") return int_builtin(a);
  if (op == "float") return float_builtin(a);
  if (op == "complex") return complex_builtin(std::vector<PyValue>{a, b});
  if (op == "min" || op == "max") return min_max(std::vector<PyValue>{a}, op == "max");
  if (op == "sum") return py_sum(a);
  if (op == "fsum") return py_fsum(a);
  if (op == "repr") return new_str(py_repr(a) + py_str(b));
  return py_iadd(a, b);
}

PyResult str_method_call(Random& random, testing::FuzzInput& input) {
  static const char* const names[] = {"upper",  "lower",   "title",   "strip",   "lstrip",  "rstrip", "split",
                                      "join",   "replace", "find",    "index",   "count",   "endswith", "ljust",
                                      "rjust",  "center",  "zfill",   "isdigit", "isascii", "isalpha", "isspace",
                                      "isupper", "islower", "translate", "startswith", "format", "nosuch"};
  const char* name = pick(random, names);
  const PyValue receiver = new_str(random_text(random));
  std::vector<PyValue> args;
  for (std::size_t i = 0, n = below(random, 4); i < n; ++i) {
    switch (below(random, 4)) {
      case 0: args.push_back(new_str(random_text(random, 3))); break;
      case 1: args.push_back(random_int(random)); break;
      case 2: {
        std::vector<PyValue> items;
        for (std::size_t k = 0, m = below(random, one_in(random, 10) ? 500 : 5); k < m; ++k)
          items.push_back(one_in(random, 10) ? random_value(random) : new_str(random_text(random, 3)));
        args.push_back(new_list(std::move(items)));
        break;
      }
      default: args.push_back(random_value(random)); break;
    }
  }
  input.set(describe(receiver).substr(0, 300) + "." + name + "(" + shown_args(args) + ")");
  return call_method(receiver, name, args);
}

PyResult format_call(Random& random, testing::FuzzInput& input) {
  static const char* const fills[] = {"", "", "*<", ">", "^", "=", "0", "\xC3\xA9^"};
  static const char* const signs[] = {"", "", "+", "-", " "};
  static const char* const widths[] = {"", "", "5", "20", "1000000000000", "99999999999999999999", "0"};
  static const char* const groupings[] = {"", "", ",", "_"};
  static const char* const precisions[] = {"", "", ".0", ".3", ".17", ".100", ".400", ".70000", ".1000000000"};
  static const char* const types[] = {"", "f", "e", "g", "%", "d", "x", "X", "o", "b", "c", "n", "s", "F", "G", "E", "r", "!"};
  std::string spec = std::string(pick(random, fills)) + pick(random, signs) + (one_in(random, 4) ? "#" : "") +
                     pick(random, widths) + pick(random, groupings) + pick(random, precisions) + pick(random, types);
  if (one_in(random, 10)) spec = random_text(random, 4);
  const PyValue value = one_in(random, 4) ? random_value(random) : random_number(random);
  input.set("format(" + describe(value).substr(0, 300) + ", '" + spec + "')");
  Result<std::string> text = py_format(value, spec);
  if (!text.ok()) return text.error();
  return new_str(std::move(*text));
}

PyResult json_call(Random& random, testing::FuzzInput& input) {
  std::string text = json_write(value_to_json(random_value(random)));
  static const std::string pieces[] = {"[", "]", "{", "}", "\"", ",", ":", "1e999", "-", "\\u00", "\xFF", "null",
                                       "\\ud800", "9223372036854775808", "1" + std::string(400, '0')};
  for (std::size_t e = 0, n = below(random, 4); e < n; ++e) {
    const std::size_t at = below(random, text.size() + 1);
    if (one_in(random, 5)) {
      text.insert(at, std::string(1 + below(random, 3000), '['));
    } else if (one_in(random, 2)) {
      text.insert(at, pick(random, pieces));
    } else {
      text.resize(at);
    }
  }
  input.set("json " + text.substr(0, 500));
  auto parsed = json_parse(text);
  if (!parsed.ok()) return PyError::value(parsed.error().text());
  PyValue value = value_from_json(parsed.value());
  return new_str(json_write(value_to_json(value)));
}

PyResult math_call_random(Random& random, testing::FuzzInput& input) {
  static const char* const math_names[] = {"exp",   "log",   "sin",   "cos",   "tan",    "erf",     "sqrt",
                                           "log2",  "asin",  "acos",  "atan",  "sinh",   "cosh",    "tanh",
                                           "fabs",  "ceil",  "erfc",  "expm1", "log10",  "log1p",   "asinh",
                                           "acosh", "atanh", "isnan", "isinf", "floor",  "trunc",   "gamma",
                                           "lgamma", "radians", "degrees", "isfinite", "nosuch"};
  static const char* const cmath_names[] = {"exp",  "log",   "cos",   "sin",   "tan",   "sqrt",    "cosh",
                                            "sinh", "tanh",  "acos",  "asin",  "atan",  "rect",    "log10",
                                            "acosh", "asinh", "atanh", "phase", "polar", "isnan", "isfinite"};
  if (one_in(random, 2)) {
    const char* name = pick(random, math_names);
    const PyValue x = one_in(random, 8) ? random_value(random) : random_number(random);
    input.set(std::string("math.") + name + "(" + describe(x).substr(0, 300) + ")");
    return math_call(name, x);
  }
  if (one_in(random, 6)) {
    const std::array<PyValue, 2> pair{random_number(random), random_number(random)};
    input.set("math.hypot(" + shown_args(pair) + ")");
    return hypot_values(pair);
  }
  const char* name = pick(random, cmath_names);
  const std::vector<PyValue> args = random_args(random, 2, true);
  input.set(std::string("cmath.") + name + "(" + shown_args(args) + ")");
  return cmath_call(name, args);
}

PyResult mpmath_call_random(Random& random, testing::FuzzInput& input) {
  static const char* const names[] = {
      "mpf",   "mpc",    "exp",    "sin",     "cos",      "tan",      "sec",       "csc",      "cot",     "erf",
      "log",   "ln",     "re",     "im",      "e1",       "sqrt",     "asin",      "acos",     "atan",    "sinh",
      "cosh",  "tanh",   "fabs",   "ceil",    "beta",     "diff",     "quad",      "zeta",     "erfc",    "fsum",
      "expm1", "log1p",  "log10",  "floor",   "gamma",    "atan2",    "power",     "taylor",   "chebyt",  "polyval",
      "besselj", "gammainc", "linspace", "findroot", "legendre", "factorial", "polyroots", "nosuch"};
  const char* name = pick(random, names);
  const PrecisionGuard restore;
  std::string precision;
  if (one_in(random, 4)) {
    static const char* const forms[] = {"workdps", "workprec", "extradps", "extraprec"};
    const char* form = pick(random, forms);
    const PyValue amount = one_in(random, 2) ? random_number(random) : PyValue::from_int(1 + below(random, 60));
    precision = std::string(form) + "(" + describe(amount) + ") ";
    Result<std::uint64_t> entered = enter_precision(form, amount);
    if (!entered.ok()) {
      input.set(precision);
      return entered.error();
    }
  } else {
    const std::uint64_t bits = 2 + below(random, one_in(random, 4) ? 2000 : 120);
    set_working_precision(bits);
    precision = "prec=" + std::to_string(bits) + " ";
  }
  std::vector<PyValue> args;
  const std::string_view n = name;
  if (n == "findroot" || n == "quad" || n == "diff" || n == "taylor") {
    args.push_back(random_function(random));
    if (one_in(random, 2)) {
      args.push_back(random_number(random));
    } else {
      std::vector<PyValue> points;
      for (std::size_t i = 0, m = below(random, 4); i < m; ++i) points.push_back(random_float(random));
      args.push_back(one_in(random, 2) ? new_list(std::move(points)) : new_tuple(std::move(points)));
    }
    if (one_in(random, 2)) args.push_back(random_int(random));
  } else if (n == "polyroots" || n == "polyval" || n == "fsum") {
    std::vector<PyValue> coefficients;
    for (std::size_t i = 0, m = below(random, 8); i < m; ++i) coefficients.push_back(random_number(random));
    args.push_back(new_list(std::move(coefficients)));
    if (n == "polyval") args.push_back(random_number(random));
  } else {
    args = random_args(random, 3, true);
  }
  std::vector<KeywordArg> keywords;
  if (one_in(random, 6)) {
    static const char* const keyword_names[] = {"maxsteps", "extraprec", "cleanup", "error", "n", "method", "tol",
                                                "verbose", "maxdegree"};
    keywords.push_back({pick(random, keyword_names), random_value(random)});
  }
  input.set(precision + "mpmath." + name + "(" + shown_args(args) + (keywords.empty() ? "" : ", " + std::string(keywords[0].name) + "=" + describe(keywords[0].value)) + ")");
  return mpmath_call(name, args, keywords);
}

std::string random_pattern(Random& random) {
  static const char* const tokens[] = {"a",  "b",     ".",    "*",      "+",    "?",     "*?",     "|",     "(",
                                       ")",  "(?:",   "[ab]", "[^a]",   "\\d",  "\\w",   "\\s",    "\\b",   "^",
                                       "$",  "{2}",   "{1,3}", "(?P<n>", "(?P=n)", "\\1",  "\\x",   "\\x41", "\\N{DASH}",
                                       "(?R)", "\\g<0>", "(?i)", "(?=a)", "(?!b)", "(?<=a)", "\\",   "[",     "\\u00e9",
                                       "\xC3\xA9", "(?x) ", "#",    "\\Z",    "\\A",  "{",     "}"};
  std::string pattern;
  for (std::size_t i = 0, n = below(random, 9); i < n; ++i) pattern += pick(random, tokens);
  return pattern;
}

PyResult regex_call(Random& random, testing::FuzzInput& input) {
  const std::string pattern = random_pattern(random);
  static const std::int64_t flag_values[] = {0, 0, 2, 8, 16, 64, 2 | 8, 256, -1};
  const std::int64_t flags = pick(random, flag_values);
  static const char* const names[] = {"search", "match", "fullmatch", "findall", "split", "sub", "nosuch"};
  const char* name = pick(random, names);
  static const char* const subject_pieces[] = {"a", "b", "ab", "\n", " ", "\xC3\xA9", "1", "aaaa"};
  std::string subject;
  for (std::size_t i = 0, n = below(random, one_in(random, 10) ? 120 : 12); i < n; ++i)
    subject += pick(random, subject_pieces);
  std::vector<PyValue> args;
  if (std::string_view(name) == "sub") {
    static const char* const templates[] = {"", "x", "\\1", "\\g<n>", "\\g<0>", "\\", "\\n", "\\g<", "\\9", "\\x41"};
    args.push_back(new_str(pick(random, templates)));
  }
  args.push_back(one_in(random, 10) ? random_value(random) : new_str(subject));
  if (one_in(random, 3)) args.push_back(random_int(random));
  input.set("re.compile('" + pattern + "', " + std::to_string(flags) + ")." + name + "(" + shown_args(args) + ")");
  PyResult compiled = re_compile(pattern, flags);
  if (!compiled.ok()) return compiled;
  PyResult r = pattern_call(pattern_of(*compiled), name, args);
  if (r.ok() && r->is(Tag::Match)) {
    static const char* const match_names[] = {"group", "groups", "groupdict", "start", "end", "span", "nosuch"};
    const std::vector<PyValue> match_args = random_args(random, 1, false);
    return call_method(*r, pick(random, match_names), match_args);
  }
  return r;
}

// A typed expression in x, y, z and t that reads: sums, products,
// quotients, powers (up to the reader's limit of 64 and past it) and
// functions of smaller ones, over symbols and numbers at the edges.
std::string random_typed_expression(Random& random, int depth = 0) {
  static const char* const leaves[] = {"x", "y", "z", "t", "1", "2", "3", "0", "0.5", "pi", "e", "64", "2^64",
                                       "1e300", "-1", "(x - x)"};
  static const char* const operators[] = {" + ", " - ", "*", "/", "^"};
  static const char* const functions[] = {"sin", "cos", "tan", "exp", "log", "sqrt", "asin", "atan", "cosh", "sec"};
  static const char* const exponents[] = {"2", "3", "5", "64", "65", "-1", "(1/2)", "x"};
  if (depth > 3 || one_in(random, 3)) return pick(random, leaves);
  switch (below(random, 3)) {
    case 0:
      return "(" + random_typed_expression(random, depth + 1) + pick(random, operators) +
             random_typed_expression(random, depth + 1) + ")";
    case 1: return std::string(pick(random, functions)) + "(" + random_typed_expression(random, depth + 1) + ")";
    default: return "(" + random_typed_expression(random, depth + 1) + ")^" + pick(random, exponents);
  }
}

// One step of the symbolic algebra on e: an operator with another
// expression or a number, a method, a sympy function, or a polynomial.
PyResult symbolic_step(Random& random, const PyValue& e, std::string& shown) {
  const auto& sympy = sym_hooks().sympy_call;
  const PyValue other = one_in(random, 3) ? random_number(random) : *sympy("S", std::vector<PyValue>{new_str("x + 1")});
  const PyValue x = new_str("x");
  switch (below(random, 12)) {
    case 0: shown += " + other"; return py_add(e, other);
    case 1: shown += " * other"; return py_mul(e, other);
    case 2: {
      const PyValue n = PyValue::from_int(static_cast<std::int64_t>(below(random, 70)) - 3);
      shown += " ** " + describe(n);
      return py_pow(e, n);
    }
    case 3: shown += ".expand()"; return call_method(e, "expand", {});
    case 4: {
      const PyValue n = PyValue::from_int(static_cast<std::int64_t>(below(random, 8)));
      shown += ".diff(x, " + describe(n) + ")";
      return call_method(e, "diff", std::vector<PyValue>{x, n});
    }
    case 5: shown += ".subs(x, e)"; return call_method(e, "subs", std::vector<PyValue>{x, e});
    case 6: shown += ".integrate(x)"; return call_method(e, "integrate", std::vector<PyValue>{x});
    case 7: shown += ".evalf()"; return call_method(e, "evalf", {});
    case 8: shown += " / other"; return py_truediv(e, other);
    case 9: {
      shown += " as Poly(x)";
      QV_TRY(PyValue p, sympy("Poly", std::vector<PyValue>{e, x}));
      static const char* const methods[] = {"diff", "integrate", "monic", "sqf_list", "sqf_part", "degree", "eval"};
      const char* method = pick(random, methods);
      shown += std::string(".") + method;
      if (one_in(random, 2)) {
        const PyValue n = PyValue::from_int(static_cast<std::int64_t>(below(random, 40)));
        shown += " ** " + describe(n);
        return py_pow(p, n);
      }
      return call_method(p, method, std::vector<PyValue>{random_number(random)});
    }
    case 10: shown += " sign"; return sympy("sign", std::vector<PyValue>{e});
    default: shown += " sin"; return sympy("sin", std::vector<PyValue>{e});
  }
}

PyResult symbolic_call(Random& random, testing::FuzzInput& input) {
  const std::string typed = random_typed_expression(random);
  std::string shown = "S('" + typed + "')";
  input.set(shown);
  // Most cases within a work allowance, so that a long run covers many
  // expressions; the rest meet the size limits on their own.
  std::optional<WorkBudget> budget;
  if (!one_in(random, 8)) budget.emplace(5'000'000);
  auto read = sym::parse_expression(typed);
  if (std::holds_alternative<std::string>(read)) return PyError::value(std::get<std::string>(read));
  PyValue e = sym::expr_into_value(std::get<sym::Expr>(read));
  for (std::size_t i = 0, n = 1 + below(random, 4); i < n; ++i) {
    PyResult next = symbolic_step(random, e, shown);
    input.set(shown);
    if (!next.ok() || !next->is(Tag::Expr)) return next;
    e = *next;
  }
  if (!one_in(random, 3)) return e;
  // mpmath's diff or taylor of the expression as a function of its free
  // symbols, at a point of as many coordinates.
  std::vector<std::string> names;
  sym::collect_free_symbols(sym::expr_of(e), names);
  if (names.empty()) names.push_back("x");
  auto f = sym::make_expr_function(sym::expr_of(e), names);
  if (!f.ok()) return f.error();
  const PrecisionGuard restore;
  const std::uint64_t bits = one_in(random, 3) ? 54 + below(random, 300) : 53;
  set_working_precision(bits);
  std::vector<PyValue> point;
  std::vector<PyValue> orders;
  for (std::size_t i = 0; i < names.size(); ++i) {
    point.push_back(random_float(random));
    orders.push_back(one_in(random, 6) ? random_number(random) : PyValue::from_int(static_cast<std::int64_t>(below(random, 5))));
  }
  const bool taylor = one_in(random, 3);
  const std::vector<PyValue> args{*f, names.size() == 1 ? point[0] : new_list(point),
                                  names.size() == 1 ? orders[0] : new_list(orders)};
  shown = "prec=" + std::to_string(bits) + " mpmath." + (taylor ? "taylor" : "diff") + "(" + shown + ", " +
          shown_args(std::span<const PyValue>(args).subspan(1)) + ")";
  input.set(shown);
  return mpmath_call(taylor ? "taylor" : "diff", args);
}

PyResult random_call(Random& random, testing::FuzzInput& input) {
  if (one_in(random, 9)) return symbolic_call(random, input);
  switch (below(random, 8)) {
    case 0:
    case 1: return arithmetic_call(random, input);
    case 2: return str_method_call(random, input);
    case 3: return format_call(random, input);
    case 4: return json_call(random, input);
    case 5: return math_call_random(random, input);
    case 6: return mpmath_call_random(random, input);
    default: return regex_call(random, input);
  }
}

TEST(FuzzRuntime, MutatedCallsGiveAValueOrAnError) {
  const testing::FuzzSettings settings = testing::fuzz_settings(22, 5000);
  const testing::FuzzReport report =
      testing::run_fuzz("runtime", settings, [](Random& random, testing::FuzzInput& input) -> std::string {
        const std::uint64_t precision = working_precision();
        PyResult r = random_call(random, input);
        if (working_precision() != precision) return "the working precision was left at " + std::to_string(working_precision());
        // The result shows and converts like any value.
        if (r.ok()) {
          const std::string shown = py_repr(*r);
          (void)json_write(value_to_json(*r));
          if (shown.empty()) return "a result with an empty repr";
        }
        return "";
      });
  EXPECT_EQ(report.done, settings.only_case ? 1 : settings.count);
  for (const testing::FuzzFault& fault : report.faults) ADD_FAILURE() << testing::describe_fault(fault, settings.seed);
}

}  // namespace
}  // namespace qv
