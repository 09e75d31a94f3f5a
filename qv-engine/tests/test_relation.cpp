// The relation solver on a small fixture model of five relations: name
// resolution, inputs, defaults, the target, the solve outcomes and their
// messages, the residual check and the cancellation warning.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/engine.h"
#include "model/relation.h"

namespace {

using namespace qv;

// Loads the fixture on the first call and hands out the same object afterwards, so references into
// it stay valid for the whole run. Tests reach relations by position (0 for the flow relation, 1
// for the quadratic), so reordering the JSON file breaks them.
const NativeModel& relations_model() {
  static const NativeModel model = [] {
    std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/relations_model.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto loaded = load_pack(text.str());
    // ASSERT_TRUE cannot be used in a lambda that returns a value, so a failed load is reported
    // here and execution still goes on to value().
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    return NativeModel{std::move(loaded).value(), nullptr};
  }();
  return model;
}

// With no target, the solver has to pick the unknown itself from what the inputs leave open.
Answer ask(std::string_view key, RequestInputs inputs, std::optional<std::string> target = std::nullopt) {
  return solve(relations_model(), key, inputs, target);
}

// Keeps the order of the pairs and any repeated name, which the test of a quantity given twice
// depends on. Values go in as text, so the solver has to read both number and unit.
RequestInputs given(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  RequestInputs out;
  for (const auto& [name, value] : pairs) out.emplace_back(name, InputValue(std::string(value)));
  return out;
}

TEST(Relation, ReadingTheRequest) {
  struct Case {
    const char* name;
    Answer answer;
    const char* outcome;
    const char* message;
  };
  // The solves run while this table is built, before the loop checks the first row. In the third
  // row both Q and A are open, yet the message asks for A alone: the left-hand side Q is taken as
  // the quantity to compute.
  const std::vector<Case> cases = {
      {"the one open symbol", ask("K", given({{"A", "2 m^2"}, {"Q", "3 m^3/s"}})), "SOLVED", ""},
      {"another input is missing", ask("K", given({{"Q", "3 m^3/s"}}), "v"), "NEEDS_INPUT",
       "K needs A (area, m^2). Example: solve('K', Q='... m^3/s', A='... m^2')."},
      {"no target, two open, lhs among them", ask("K", given({{"v", "2 m/s"}})), "NEEDS_INPUT",
       "K needs A (area, m^2). Example: solve('K', v='... m/s', A='... m^2')."},
      {"kind/role that matches nothing", ask("K", given({{"speed/initial", "2 m/s"}})), "INVALID_INPUT",
       "'speed/initial' is not an input of K. It takes: v (speed, m/s), Q (flow rate, m^3/s), A (area, m^2)."},
      {"wrong dimension", ask("K", given({{"A", "2 m"}, {"Q", "3 m^3/s"}})), "INVALID_INPUT",
       "A is a area: its unit must be like m^2, not 'm'."},
      {"target not a quantity", ask("K", given({{"A", "2 m^2"}}), "power"), "INVALID_INPUT",
       "target 'power' is not a quantity of K. It has: v (speed, m/s), Q (flow rate, m^3/s), A (area, m^2)."},
      {"target also given, named by kind", ask("K", given({{"A", "2 m^2"}, {"v", "1 m/s"}}), "area"), "INVALID_INPUT",
       "A is given as an input and asked for as the target."},
      {"everything given", ask("K", given({{"A", "2 m^2"}, {"v", "1 m/s"}, {"Q", "2 m^3/s"}})), "INVALID_INPUT",
       "every quantity of K is given; leave out the one to compute (or pass target=)."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer.outcome, c.outcome) << c.name << ": " << c.answer.message;
    // An empty expected message means the text is not compared, just the outcome.
    if (*c.message) {
      EXPECT_EQ(c.answer.message, c.message) << c.name;
    }
  }
  const Answer solved = ask("K", given({{"A", "2 m^2"}, {"Q", "3 m^3/s"}}));
  // 3 / 2 is exact in binary, so plain equality is enough.
  EXPECT_EQ(solved.value, 1.5);
  EXPECT_EQ(solved.solved_for, "v");
  EXPECT_EQ(solved.unit, "m/s");
  EXPECT_EQ(std::vector<std::string>(solved.assumptions.begin(), solved.assumptions.end()),
            (std::vector<std::string>{"steady flow", "the situation is: full pipe"}));
}

TEST(Relation, NameResolution) {
  const RelationRecord& flow = relations_model().data.relations[0];
  const auto& labels = relations_model().data.labels;
  // A kind finds its symbol when one symbol has it, and an empty role after the slash counts as no
  // role. A role that matches nothing gives no symbol instead of falling back to the kind. Outer
  // blanks and letter case do not matter.
  EXPECT_EQ(resolve_relation_symbol(flow.symbols, labels, "area"), "A");
  EXPECT_EQ(resolve_relation_symbol(flow.symbols, labels, "speed/"), "v");
  EXPECT_EQ(resolve_relation_symbol(flow.symbols, labels, "speed/initial"), std::nullopt);
  EXPECT_EQ(resolve_relation_symbol(flow.symbols, labels, "  Cross_Section "), "A");
  EXPECT_EQ(resolve_relation_symbol(flow.symbols, labels, " FLOW rate"), "Q");
  // Two symbols of one kind: the kind alone designates neither.
  const RelationRecord& quad = relations_model().data.relations[1];
  EXPECT_EQ(resolve_relation_symbol(quad.symbols, labels, "length"), std::nullopt);
  EXPECT_EQ(resolve_relation_symbol(quad.symbols, labels, "Root"), "x");
}

TEST(Relation, GivenTwiceKeepsTheLastValueInTheFirstPlace) {
  const Answer a = ask("K", given({{"Q", "1 m^3/s"}, {"A", "2 m^2"}, {"Q", "3 m^3/s"}}));
  ASSERT_EQ(a.outcome, "SOLVED");
  // The last Q counts: 3 / 2 = 1.5, where the first would give 0.5. The two entries for Q merge
  // into one, which stays ahead of A.
  EXPECT_EQ(a.value, 1.5);
  ASSERT_EQ(a.si.size(), 2u);
  EXPECT_EQ(a.si[0].name, "Q");
  EXPECT_EQ(a.si[0].value, 3.0);
}

TEST(Relation, RootsOfAQuadratic) {
  // x^2 - 3x + 2: roots 2 and 1, in form order.
  const Answer both = ask("quadratic", given({{"b", "-3 m"}, {"c", "2 m^2"}}));
  // The roots are (3 ± 1) / 2. Both are real and nothing in this relation excludes either, so the
  // solver reports them instead of choosing.
  EXPECT_EQ(both.outcome, "AMBIGUOUS");
  EXPECT_EQ(both.message,
            "Quadratic: these inputs allow 2 values of root (x): 2 m, 1 m. The formula alone cannot choose between them; "
            "use a capability or a condition that tells them apart.");
  // x^2 + x - 2: roots 1 and -2; a positive target keeps 1.
  const Answer one = ask("quadratic_positive", given({{"b", "1 m"}, {"c", "-2 m^2"}}));
  EXPECT_EQ(one.outcome, "SOLVED");
  EXPECT_EQ(one.value, 1.0);
  // x^2 + 3x + 2: both roots negative.
  const Answer none = ask("quadratic_positive", given({{"b", "3 m"}, {"c", "2 m^2"}}));
  // The roots are (-3 ± 1) / 2, that is -1 and -2; the message quotes the first of them.
  EXPECT_EQ(none.outcome, "INVALID_INPUT");
  EXPECT_EQ(none.message,
            "Positive root: with these inputs, root (x) would come out as -1 m, which is impossible: it must be greater "
            "than zero. These inputs cannot all hold at once: check each value and its unit.");
  // No real root.
  const Answer complex = ask("quadratic", given({{"b", "0 m"}, {"c", "1 m^2"}}));
  // The discriminant is 0 - 4 = -4, so there is no candidate to quote.
  EXPECT_EQ(complex.outcome, "INVALID_INPUT");
  EXPECT_NE(complex.message.find("no real value of root (x)"), std::string::npos) << complex.message;
}

TEST(Relation, ValuesBeyondTheRangeOfDoubles) {
  const Answer tiny = ask("K", given({{"v", "1e-155 m/s"}, {"A", "1e-155 m^2"}}));
  // The product is 1e-310, below the smallest normal double (about 2.2e-308) though a subnormal
  // could still hold it roughly. The solver must refuse such a result, not return it with lost
  // digits.
  EXPECT_EQ(tiny.outcome, "OUT_OF_SCOPE");
  EXPECT_NE(tiny.message.find("smaller than the smallest number this program can represent"), std::string::npos)
      << tiny.message;
  const Answer huge = ask("K", given({{"v", "1e200 m/s"}, {"A", "1e200 m^2"}}));
  EXPECT_EQ(huge.outcome, "OUT_OF_SCOPE");
  // A double product would overflow to infinity, so the magnitude 1e400 in the message has to be
  // worked out another way.
  EXPECT_NE(huge.message.find("comes out at about 1e400 m^3/s, larger than the largest"), std::string::npos)
      << huge.message;
}

TEST(Relation, CancellationWarning) {
  // d = p - q with nearly equal p and q: fewer reliable digits the closer
  // they are.
  struct Case {
    const char* p;
    const char* outcome;
    const char* part;
  };
  // The gap between p and q shrinks from 1e-11 to 1e-13 over the first three rows. Each tenfold
  // step costs about one digit, until no digit count is offered at all. A gap of 1e-3 leaves
  // enough digits to pass without a warning.
  const Case cases[] = {
      {"1.00000000001", "OUT_OF_SCOPE", "only about 3 significant digits of difference (d) are certain"},
      {"1.000000000001", "OUT_OF_SCOPE", "only about 2 significant digits of difference (d) are certain"},
      {"1.0000000000001", "OUT_OF_SCOPE", "difference (d) cannot be computed reliably: nearly equal quantities cancel"},
      {"1.001", "SOLVED", ""},
      // A difference below its own error bound is zero.
      {"1.0000000000000002", "SOLVED", ""},
  };
  for (const Case& c : cases) {
    const Answer a = ask("difference", given({{"p", c.p}, {"q", "1"}}));
    EXPECT_EQ(a.outcome, c.outcome) << c.p << ": " << a.message;
    // Searching for an empty part succeeds at position 0, so the SOLVED rows check the outcome
    // alone.
    EXPECT_NE(a.message.find(c.part), std::string::npos) << c.p << ": " << a.message;
  }
  // This p is the next double above 1, and plain subtraction would give about 2.2e-16. An exact 0
  // shows that the solver replaced that remainder.
  EXPECT_EQ(ask("difference", given({{"p", "1.0000000000000002"}, {"q", "1"}})).value, 0.0);
}

TEST(Relation, DefaultsAndInconsistentDimensions) {
  // With no inputs given, both quantities come from the relation's defaults, and their
  // assumptions, SI values and input entries are still reported although the solve fails.
  const Answer a = ask("heating", {});
  // Not dimensionally consistent: never SOLVED, no value, no warning.
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(a.message, "");
  EXPECT_FALSE(a.value);
  EXPECT_EQ(std::vector<std::string>(a.assumptions.begin(), a.assumptions.end()), (std::vector<std::string>{"default T0", "a small rise"}));
  ASSERT_EQ(a.si.size(), 2u);
  // 293.15 is 20 + 273.15; the comparison allows a few units in the last place for rounding in the
  // conversion.
  EXPECT_DOUBLE_EQ(a.si[0].value, 293.15);  // a temperature takes the offset
  EXPECT_DOUBLE_EQ(a.si[1].value, 5.0);     // a difference does not
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[0].text, "default: ");
}

}  // namespace
