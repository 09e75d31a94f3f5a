// Expression trees: the JSON reader, complex and bounded evaluation, Lambert
// W, the complex helpers and the analyses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr.h"
#include "json.h"

namespace qv {
namespace {

TextResult<ExprNode> read(const std::string& json) {
  auto doc = json_parse(json);
  if (!doc.ok()) return text_error("test fixture is not JSON: " + doc.error().text());
  return read_expr_node(doc.value());
}

ExprNode node(const std::string& json) {
  auto n = read(json);
  if (!n.ok()) throw std::runtime_error(json + ": " + n.message());
  return std::move(n).value();
}

TextResult<Cx> eval(const std::string& json, const SymbolValues& values = {}) {
  auto n = read(json);
  if (!n.ok()) return std::move(n).error();
  return eval_complex(*n, values);
}

// Whether a and b agree to within ulps units in the last place.
bool close(double a, double b, double ulps = 4) {
  if (a == b) return true;
  return std::fabs(a - b) <= ulps * 2.220446049250313e-16 * std::max(std::fabs(a), std::fabs(b));
}

TEST(ExprReader, RefusesMalformedNodes) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"(3)", "an expression node must be an object"},
      {R"({"n": 1e400})", "bad number"},
      {R"({"n": "3"})", "bad number"},
      {R"({"k": "tau"})", "unknown constant tau"},
      {R"({"c": 5})", "bad complex"},
      {R"({"s": 5})", "bad symbol"},
      {R"({"+": 5})", "bad list"},
      {R"({"*": {"n": 1}})", "bad list"},
      {R"({"^": [{"n": 2}]})", "bad power"},
      {R"({"^": [{"n": 2}, {"x": 1}]})", "unknown expression node"},
      {R"({"f": 3, "a": [{"n": 1}]})", "unsupported function "},
      {R"({"f": "sqrt", "a": [{"n": 1}]})", "unsupported function sqrt"},
      {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0}, {"n": 0}]})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": {"n": 1}})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [{"n": 1}, 0]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"s": "b"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 1}]})", "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": -2.5}]})", "unsupported LambertW branch -2.5"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 1e21}]})", "unsupported LambertW branch 1000000000000000000000"},
      {R"({"f": "sin", "a": 2})", "bad list"},
      {R"({"f": "sin"})", "unknown expression node"},
      {R"({})", "unknown expression node"},
      {R"({"+": [{"n": 1}, {"s": 2}]})", "bad symbol"},
      // Malformed trees that would otherwise be read past their end.
      {R"({"q": [1]})", "bad quotient"},
      {R"({"q": []})", "bad quotient"},
      {R"({"c": [1]})", "bad complex"},
      {R"({"f": "sin", "a": []})", "bad function arguments"},
  };
  for (const auto& c : cases) {
    auto n = read(c.json);
    ASSERT_FALSE(n.ok()) << c.json;
    EXPECT_EQ(n.message(), c.message) << c.json;
  }
  auto list = read_expr_list(JsonValue::object());
  ASSERT_FALSE(list.ok());
  EXPECT_EQ(list.message(), "expected a list");
}

TEST(ExprReader, MemberOrderAndDefaults) {
  struct Case {
    const char* json;
    Cx value;
  };
  const Case cases[] = {
      {R"({"k": "pi"})", {3.141592653589793, 0}},
      {R"({"k": "e"})", {2.718281828459045, 0}},
      {R"({"k": 5, "n": 2})", {2, 0}},           // n is tested first
      {R"({"k": 5, "s": "x"})", {7, 0}},         // a k that is not a text is passed over
      {R"({"q": [1, "x"]})", {1, 0}},            // a non-number takes its default
      {R"({"q": [3, 4], "n": 9})", {9, 0}},      // n before q
      {R"({"c": [2, null]})", {2, 0}},
      {R"({"c": [1e999, 3]})", {0, 3}},          // an infinite element takes its default
      {R"({"^": [{"n": 9}, {"n": 2}, {"n": 0.5}]})", {std::pow(2.0, 0.5), 0}},
      {R"({"+": []})", {0, 0}},
      {R"({"*": []})", {1, 0}},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0}]})", {0.5671432904097838, 0}},
  };
  const SymbolValues values{{"x", 7}};
  for (const auto& c : cases) {
    auto v = eval(c.json, values);
    ASSERT_TRUE(v.ok()) << c.json << ": " << v.message();
    EXPECT_TRUE(close(v->re, c.value.re) && close(v->im, c.value.im))
        << c.json << " gave " << v->re << " + " << v->im << "i";
  }
  const auto w = node(R"({"f": "LambertW", "a": [{"n": -0.2}, {"n": -1}]})");
  EXPECT_EQ(w.get<ExprFunction>().func, ExprFunc::LambertWLower);
  EXPECT_EQ(w.get<ExprFunction>().args.size(), 2u);
  // Trees copy deeply.
  const ExprNode power = node(R"({"^": [{"s": "x"}, {"n": 2}]})");
  ExprNode copy = power;
  EXPECT_EQ(eval_complex(copy, values)->re, 49);
}

TEST(ExprEval, ComplexEvaluation) {
  struct Case {
    const char* json;
    Cx value;
  };
  const double nan = NAN;
  const Case cases[] = {
      // Cube roots: the real root for a non-negative real base, else the
      // principal complex root.
      {R"({"^": [{"n": 8}, {"q": [1, 3]}]})", {2, 0}},
      {R"({"^": [{"n": 8}, {"q": [-1, 3]}]})", {0.5, 0}},
      {R"({"^": [{"n": -8}, {"q": [1, 3]}]})", {1.0000000000000002, 1.7320508075688772}},
      {R"({"^": [{"n": -2}, {"n": 0.5}]})", {8.659560562354934e-17, 1.4142135623730951}},
      {R"({"^": [{"n": -2}, {"n": 3}]})", {-8, 0}},
      {R"({"^": [{"n": 0}, {"n": -1}]})", {INFINITY, 0}},
      {R"({"^": [{"n": 0}, {"c": [-1, 1]}]})", {nan, 0}},
      {R"({"^": [{"c": [1, 1]}, {"c": [2, 0.5]}]})", {-0.23284811131563163, 1.3302384252910187}},
      // log of a power without forming the power.
      {R"({"f": "log", "a": [{"^": [{"n": 10}, {"n": 400}]}]})", {921.0340371976183, 0}},
      {R"({"f": "log", "a": [{"n": -1}]})", {0, 3.141592653589793}},
      {R"({"f": "sinh", "a": [{"c": [0, 1]}]})", {0, 0}},
      {R"({"f": "sin", "a": [{"c": [1, 2]}]})", {3.165778513216168, 1.9596010414216063}},
      {R"({"f": "cos", "a": [{"c": [1, 2]}]})", {2.0327230070196656, -3.0518977991518}},
      {R"({"f": "exp", "a": [{"c": [1, 1]}]})", {1.4686939399158851, 2.2873552871788423}},
      {R"({"f": "asin", "a": [{"c": [0.5, 1]}]})", {0.3494390628572133, 0.9261330313501823}},
      {R"({"f": "acos", "a": [{"c": [-3, 0.5]}]})", {2.9669461885043438, -1.7789904938267687}},
      {R"({"f": "expm1", "a": [{"n": 1e-10}]})", {1.00000000005e-10, 0}},
      {R"({"f": "log1p", "a": [{"n": -2}]})", {0, 3.141592653589793}},
      {R"({"f": "Abs", "a": [{"c": [3, -4]}]})", {5, 0}},
      {R"({"f": "tan", "a": [{"n": 0.5}]})", {0.5463024898437905, 0}},
      {R"({"*": [{"c": [0, 1]}, {"c": [0, 1]}]})", {-1, 0}},
      {R"({"+": [{"n": 1}, {"c": [0, 2]}, {"s": "x"}]})", {3, 2}},
  };
  const SymbolValues values{{"x", 2}};
  for (const auto& c : cases) {
    auto v = eval(c.json, values);
    ASSERT_TRUE(v.ok()) << c.json << ": " << v.message();
    bool re_ok = std::isnan(c.value.re) ? std::isnan(v->re) : close(v->re, c.value.re);
    bool im_ok = std::fabs(c.value.im) < 1e-300 ? std::fabs(v->im) < 1e-15 : close(v->im, c.value.im);
    EXPECT_TRUE(re_ok && im_ok) << c.json << " gave " << v->re << " + " << v->im << "i";
  }
  EXPECT_EQ(eval(R"({"^": [{"n": 8}, {"q": [1, 3]}]})")->re, 2.0);  // exactly
}

TEST(ExprEval, EvaluationFailures) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"s": "zeta"})", "no value for zeta"},
      {R"({"f": "atan", "a": [{"c": [1, 1]}]})", "complex atan"},
      {R"({"f": "LambertW", "a": [{"c": [1, 1]}]})", "LambertW of a complex number"},
      {R"({"f": "LambertW", "a": [{"n": -1}]})", "LambertW below -1/e has no real value"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": -1}]})",
       "the lower branch of LambertW is real only for -1/e <= x < 0"},
      {R"({"+": [{"n": 1}, {"f": "sin", "a": [{"s": "y"}]}]})", "no value for y"},
  };
  for (const auto& c : cases) {
    auto v = eval(c.json);
    ASSERT_FALSE(v.ok()) << c.json;
    EXPECT_EQ(v.message(), c.message) << c.json;
    auto b = eval_bounded(node(c.json), {});
    ASSERT_FALSE(b.ok()) << c.json;
    EXPECT_EQ(b.message(), c.message) << c.json;
  }
}

TEST(LambertW, Branches) {
  struct Case {
    double x;
    bool lower;
    double w;  // python mpmath's lambertw rounded to a double
  };
  const Case cases[] = {
      {-0.2, true, -2.5426413577735265},
      {-0.2, false, -0.2591711018190737},
      {-0.3, false, -0.4894022271802149},
      {-0.3, true, -1.7813370234216277},
      {1, false, 0.5671432904097838},
      {10, false, 1.7455280027406994},
      {1e300, false, 684.2472086297608},
      {-1e-300, true, -697.3227762954601},
      {1e-300, false, 1e-300},
      {-0.36787944117144233, false, -1},
      {-0.36787944117144233, true, -1},
      {0, false, 0},
      {INFINITY, false, INFINITY},
  };
  for (const auto& c : cases) {
    auto w = lambert_w(c.x, c.lower);
    ASSERT_TRUE(w.ok()) << c.x << (c.lower ? " lower" : "") << ": " << w.message();
    EXPECT_TRUE(close(*w, c.w, 8)) << c.x << (c.lower ? " lower" : "") << " gave " << *w;
  }
  EXPECT_EQ(*lambert_w(-0.36787944117144233, false), -1.0);
  EXPECT_EQ(lambert_w(0, true).message(), "the lower branch of LambertW is real only for -1/e <= x < 0");
  EXPECT_EQ(lambert_w(NAN, false).message(), "LambertW of NaN");
  EXPECT_EQ(lambert_w(-0.37, false).message(), "LambertW below -1/e has no real value");
  auto lower = eval(R"({"f": "LambertW", "a": [{"n": -0.2}, {"n": -1}]})");
  ASSERT_TRUE(lower.ok());
  EXPECT_TRUE(close(lower->re, -2.5426413577735265, 8)) << lower->re;
}

TEST(ComplexHelpers, AbsWithoutOverflow) {
  struct Case {
    double a, b, abs;
  };
  const Case cases[] = {
      {3, 4, 5},
      {1e300, 1e300, 1.4142135623730952e300},
      {3e-320, 4e-320, 5e-320},
      {1e200, 1e-200, 1e200},
      {-0.0, 0, 0},
      {INFINITY, NAN, INFINITY},
      {1, 1, 1.4142135623730951},
  };
  for (const auto& c : cases) EXPECT_TRUE(close(cx_abs(c.a, c.b), c.abs, 1)) << c.a << ", " << c.b;
  EXPECT_TRUE(std::isnan(cx_abs(NAN, 1)));
}

TEST(ExprBounded, ErrorBounds) {
  const double u = 2.220446049250313e-16;
  auto number = eval_bounded(node(R"({"n": -4})"), {});
  ASSERT_TRUE(number.ok());
  EXPECT_EQ(number->err, 4 * u);
  auto sum = eval_bounded(node(R"({"+": [{"n": 1}, {"n": -1}]})"), {});
  ASSERT_TRUE(sum.ok());
  EXPECT_EQ(sum->re, 0);
  EXPECT_EQ(sum->err, 2 * u + u * 2);
  // A negative power of a base that may be zero has no bound.
  auto inverse = eval_bounded(node(R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": -1}]})"), {});
  ASSERT_TRUE(inverse.ok());
  EXPECT_EQ(inverse->err, INFINITY);
  // Cube roots go through the complex power here.
  auto root = eval_bounded(node(R"({"^": [{"n": -8}, {"q": [1, 3]}]})"), {});
  ASSERT_TRUE(root.ok());
  EXPECT_GT(root->im, 1.7);
  auto product = eval_bounded(node(R"({"*": [{"n": 2}, {"s": "x"}]})"), {{"x", 3}});
  ASSERT_TRUE(product.ok());
  EXPECT_EQ(product->re, 6);
  EXPECT_TRUE(close(product->err, (u + u + u) * 6));
  auto empty = eval_bounded(node(R"({"*": []})"), {});
  EXPECT_EQ(empty->err, u);
}

TEST(ExprAnalyses, MagnitudesAndSigns) {
  const SymbolValues none;
  EXPECT_FALSE(log10_of_value(node(R"({"n": 0})"), none));
  EXPECT_TRUE(close(*log10_of_value(node(R"({"n": 1000})"), none), 3, 2));
  EXPECT_TRUE(close(*log10_of_value(node(R"({"n": 1e-310})"), none), -310, 2));
  // The sum overflows; the product's estimate dominates by more than 17.
  const auto big = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})");
  ASSERT_TRUE(log10_estimate(big, none));
  EXPECT_TRUE(close(*log10_estimate(big, none), 600, 4));
  EXPECT_EQ(sign_of(big, none), 1.0);
  const auto tie = node(R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": 1e300}, {"n": 1e300}]}]})");
  EXPECT_FALSE(log10_estimate(tie, none));
  EXPECT_TRUE(close(*log10_estimate(node(R"({"f": "exp", "a": [{"n": 2302.585092994046}]})"), none), 1000, 4));
  EXPECT_TRUE(close(*log10_estimate(node(R"({"^": [{"n": 1e200}, {"n": 3}]})"), none), 600, 4));

  EXPECT_EQ(sign_of(node(R"({"*": [{"n": -2}, {"s": "x"}]})"), {{"x", 3}}), -1.0);
  EXPECT_EQ(sign_of(node(R"({"^": [{"n": -2}, {"n": 3}]})"), none), -1.0);
  EXPECT_EQ(sign_of(node(R"({"^": [{"n": -2}, {"n": 4}]})"), none), 1.0);
  EXPECT_FALSE(sign_of(node(R"({"^": [{"n": -2}, {"n": 0.5}]})"), none));
  EXPECT_EQ(sign_of(node(R"({"f": "exp", "a": [{"n": 1e6}]})"), none), 1.0);
  EXPECT_FALSE(sign_of(node(R"({"n": 0})"), none));

  EXPECT_TRUE(value_is_reliable(node(R"({"n": 0})"), none));
  EXPECT_FALSE(value_is_reliable(node(R"({"+": [{"n": 1}, {"n": -1}]})"), none));
  EXPECT_TRUE(value_is_determined(big, none));
  EXPECT_TRUE(value_is_determined(node(R"({"f": "exp", "a": [{"n": 1e6}]})"), none));
  EXPECT_FALSE(value_is_determined(node(R"({"+": [{"n": 1}, {"n": -1}]})"), none));

  EXPECT_TRUE(contains_log1p(node(R"({"^": [{"n": 2}, {"f": "log1p", "a": [{"s": "x"}]}]})")));
  EXPECT_FALSE(contains_log1p(node(R"({"f": "log", "a": [{"s": "x"}]})")));
}

TEST(ExprAnalyses, ResidualSum) {
  std::vector<ExprNode> terms;
  terms.push_back(node(R"({"s": "v"})"));
  terms.push_back(node(R"({"*": [{"n": -2}, {"s": "a"}]})"));
  auto r = residual_sum(terms, {{"a", 1.5}}, "v", 3);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->first, 0);
  EXPECT_GT(r->second, 0);
  EXPECT_FALSE(residual_sum(terms, {}, "v", 3));  // a has no value
  std::vector<ExprNode> complex_terms;
  complex_terms.push_back(node(R"({"c": [0, 1]})"));
  EXPECT_FALSE(residual_sum(complex_terms, {}, "v", 3));
  auto empty = residual_sum({}, {}, "v", 3);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, (std::pair<double, double>(0, 0)));
}

}  // namespace
}  // namespace qv
