// Swept inputs, the choice of kinds and the line plot, on the fixture model
// figures_model.json and a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/figures.h"
#include "figures/kinds.h"
#include "figures/lineplot.h"
#include "figures/probe.h"
#include "figures_test_support.h"

namespace qv::figures {
namespace {

using figures_test::FakeClock;
using figures_test::hook_calls;
using figures_test::seen_a;
using figures_test::seen_n;
using figures_test::square_model;
using figures_test::well_formed_xml;

// Checks, with GoogleTest, the order and number of points on a line plot, the choice of inputs to
// sweep, and the title, caption and SVG that come out. The planning functions and
// line_plot_from_samples are called directly on hand-written values. The FigureSquare tests
// instead run build_figures on the fixture model and then read seen_a and seen_n, the input values
// recorded during the solves. Those records outlive a single test, so SetUp empties them before
// each one.
JsonValue parse(std::string_view text) { return json_parse(text).value(); }

// Both ends come first, then the middle, then the middles of the halves: for 5 points 0 and 4,
// then 2, then 1 and 3. Stopping early therefore still leaves samples spread over the whole range.
TEST(FigureLines, BisectionOrderAndPointCounts) {
  EXPECT_EQ(bisection_order(5), (std::vector<std::size_t>{0, 4, 2, 1, 3}));
  EXPECT_EQ(bisection_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(bisection_order(2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(bisection_order(1), (std::vector<std::size_t>{0}));
  EXPECT_TRUE(bisection_order(0).empty());
  // Two fifths of 100 is the expected 40, but the same share of 20 would be 8 and of 200 would be
  // 80. The expected 9 and 41 show that the count does not keep scaling at either end.
  EXPECT_EQ(first_line_points(20), 9u);
  EXPECT_EQ(first_line_points(100), 40u);
  EXPECT_EQ(first_line_points(200), 41u);
  // Small arguments come back unchanged, while 200 is held to 29, fewer than the 41 a first line
  // gets for the same argument.
  EXPECT_EQ(further_line_points(6), 6u);
  EXPECT_EQ(further_line_points(4), 4u);
  EXPECT_EQ(further_line_points(200), 29u);
}

// Records of inputs as a procedure would declare them.
struct Declared {
  // The records point into this vector, so it must not grow once they are built. A copied Declared
  // would still have records pointing into the source's declarations.
  std::vector<InputDecl> decls;
  std::vector<InputRecord> records;
  explicit Declared(std::vector<std::pair<std::string, std::string>> symbol_types) {
    decls.reserve(symbol_types.size());
    for (const auto& [symbol, type] : symbol_types) {
      InputDecl decl;
      decl.symbol = symbol;
      decl.kind = "number";
      decl.type = type;
      decls.push_back(decl);
    }
    // A second loop is needed because the address of an element is stored: all declarations are in
    // place by now, so no push_back can move them.
    for (const InputDecl& decl : decls) {
      InputRecord record;
      record.symbol = decl.symbol;
      record.type = decl.type;
      record.meaning = decl.symbol + " meaning";
      record.declaration = &decl;
      records.push_back(record);
    }
  }
};

TEST(FigureProbe, Candidates) {
  Declared declared({{"a", "number"}, {"n", "integer"}, {"v", "vector"}, {"t", "text"}});
  const RequestInputs inputs{{"v", InputValue(std::string("1, 2, 3"))},
                             {"a", InputValue(std::string("0.25 kV"))},
                             {"n", InputValue(std::int64_t{3})},
                             {"t", InputValue(std::string("bus 12 to 3.5 and 7"))}};
  FigureContext context;
  context.inputs = &inputs;
  // The request lists v first, yet a must lead the candidates, so their order is not that of the
  // request.
  const std::vector<SweptInput> candidates = sweep_candidates(context, declared.records);
  // One each for a and n, three entries of v, and the numbers 12 and 7 in t make seven.
  ASSERT_EQ(candidates.size(), 7u);
  EXPECT_EQ(candidates[0].name, "a");
  EXPECT_EQ(candidates[0].request_unit, "kV");
  EXPECT_EQ(candidates[1].name, "n");
  EXPECT_TRUE(candidates[1].whole_number);
  EXPECT_EQ(candidates[2].display_name, "v meaning, entry 1");
  EXPECT_EQ(candidates[4].v, 3.0);
  EXPECT_EQ(candidates[5].display_name, "the number 12 in t meaning (bus 12 to 3.5 and 7)");
  // The offset counts from zero: "bus " takes positions 0 to 3.
  EXPECT_EQ(candidates[5].text->begin, 4u);
  EXPECT_EQ(candidates[6].v, 7.0);  // 3.5 is no whole number

  std::vector<std::pair<std::string, std::string>> twelve_types;
  RequestInputs twelve;
  for (int i = 0; i < 12; ++i) {
    twelve_types.emplace_back("x" + std::to_string(i), "number");
    twelve.emplace_back("x" + std::to_string(i), InputValue(1.0 + i));
  }
  Declared many(twelve_types);
  context.inputs = &twelve;
  // Twelve usable inputs are cut to ten candidates.
  EXPECT_EQ(sweep_candidates(context, many.records).size(), 10u);

  // A formula or an assignment list is no place to look for numbers.
  const RequestInputs logic{{"t", InputValue(std::string("a1 & b2"))}};
  context.inputs = &logic;
  // The records also declare a, n and v, which this request does not give, so they must add no
  // candidate either.
  EXPECT_TRUE(sweep_candidates(context, declared.records).empty());
}

TEST(FigureProbe, OneCandidateGoesOnPerTenSamples) {
  // The division rounds down, 35 to 3, and the result never falls below one in these cases, even
  // with no samples.
  EXPECT_EQ(probed_candidate_count(35), 3u);
  EXPECT_EQ(probed_candidate_count(5), 1u);
  EXPECT_EQ(probed_candidate_count(0), 1u);
  EXPECT_EQ(probed_candidate_count(400), 40u);
}

class FigureSquare : public ::testing::Test {
 protected:
  // Without this, seen_a.front() could be a value left by an earlier test. The clock needs no
  // reset, as GoogleTest builds a new fixture object for each test.
  void SetUp() override {
    hook_calls = 0;
    seen_a.clear();
    seen_n.clear();
  }
  FakeClock clock;
};

TEST_F(FigureSquare, WholeNumberProbesWithinItsWindow) {
  const RequestInputs inputs{{"a", InputValue(2.0)}, {"n", InputValue(std::int64_t{5})}};
  const auto figures = build_figures(square_model(), "fig_square_area", inputs, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, clock.reader());
  // n changes nothing: probed at 3, 7, then 4, 6 ... and never plotted
  std::vector<std::int64_t> n_probes;
  // Solves that leave n at the user's 5 are recorded too; dropping them leaves the probes, which
  // step out to 5 - 2 and 5 + 2, then to 5 - 1 and 5 + 1.
  for (std::int64_t n : seen_n)
    if (n != 5) n_probes.push_back(n);
  // Must be an ASSERT, since the next check forms begin() + 4.
  ASSERT_GE(n_probes.size(), 4u);
  EXPECT_EQ((std::vector<std::int64_t>(n_probes.begin(), n_probes.begin() + 4)), (std::vector<std::int64_t>{3, 7, 4, 6}));
  for (std::int64_t n : n_probes) EXPECT_GE(n, 1);
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures[0].title, "Area as side varies");
  for (const Figure& f : figures) EXPECT_EQ(f.title.find("work"), std::string::npos);
}

TEST_F(FigureSquare, LinePlotOfTheFixture) {
  const RequestInputs inputs{{"a", InputValue(std::string("3 m"))}};
  const auto figures = build_figures(square_model(), "fig_square_area", inputs, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, clock.reader());
  ASSERT_FALSE(figures.empty());
  const Figure& plot = figures[0];
  EXPECT_EQ(plot.slug, "fig-square-area-live-1");
  EXPECT_EQ(plot.title, "Area as side varies");
  // The range is 3 m less and plus 2.25, that is 0.25 to 1.75 times the user's value.
  EXPECT_NE(plot.caption.find("Area as a runs from 0.75 to 5.25 m, every other input as you entered it ("),
            std::string::npos);
  EXPECT_NE(plot.caption.find(" Marked: your a = 3 m gives A = 9."), std::string::npos);
  EXPECT_NE(plot.caption.find(" Your inputs: a = 3 m."), std::string::npos);
  EXPECT_NE(plot.svg.find("<path class=\"qvp-c\""), std::string::npos);
  EXPECT_NE(plot.svg.find(">A = 9 at a = 3</text>"), std::string::npos);
  EXPECT_TRUE(well_formed_xml(plot.svg));
  // The user's own value is never solved again: its point is the answer's.
  ASSERT_FALSE(seen_a.empty());
  EXPECT_EQ(seen_a.front(), 3.0);  // the measuring solve of the user's answer
  // Starts at 1 to pass over the measuring solve, the one place where 3.0 may appear.
  for (std::size_t i = 1; i < seen_a.size(); ++i) EXPECT_NE(seen_a[i], 3.0);
}

// A std::nullopt among the values means the series has no value at that x.
LinePoint point(double x, std::vector<std::optional<double>> values) {
  LinePoint p;
  p.x = x;
  p.values = std::move(values);
  return p;
}

// Only the address of inputs is kept, so the caller's object must outlive the context.
FigureContext context_of(const std::vector<OutputEntry>& outputs, const RequestInputs& inputs) {
  FigureContext context;
  context.outputs = outputs;
  context.inputs = &inputs;
  context.answer_text = "headline";
  return context;
}

TEST(FigureLinePlot, CaptionCountsAndLongLabels) {
  const RequestInputs inputs{{"x", InputValue(2.0)}};
  const std::string long_meaning = "a rather long meaning of this output that runs on past sixty";  // 61 characters
  const FigureContext context = context_of({{"y", "W", long_meaning, parse("4")}}, inputs);
  SweptInput input;
  input.name = "x";
  input.display_name = "Input";
  input.v = 2;
  input.series = {{"y", std::nullopt}};
  LineSamples samples;
  samples.points = {point(1, {1.0}), point(2, {4.0}), point(2.5, {std::nullopt}), point(3, {9.0})};
  // Four values are slow but the caption counts three: 7 lies beyond the sampled range of 1 to 3.
  samples.slow = {2.2, 2.4, 2.6, 7};
  const std::optional<FigureBody> body = line_plot_from_samples(samples, context, input);
  ASSERT_TRUE(body);
  EXPECT_NE(body->caption_start.find(" (1 of 4) are left out."), std::string::npos);
  EXPECT_NE(body->caption_start.find(" 3 values that would take too long to compute here are left out."), std::string::npos);
  // The long meaning gives way to the symbol on the rotated axis label, with the unit kept.
  EXPECT_NE(body->body.find("rotate(-90)\" text-anchor=\"middle\">y (W)</text>"), std::string::npos);

  // A single slow value switches the sentence to the singular.
  samples.slow = {2.2};
  EXPECT_NE(line_plot_from_samples(samples, context, input)->caption_start.find(
                " 1 value that would take too long to compute here is left out."),
            std::string::npos);

  samples.points = {point(1, {4.0}), point(2, {4.0}), point(3, {4.0})};
  EXPECT_FALSE(line_plot_from_samples(samples, context, input));  // flat, no bands
}

TEST(FigureLinePlot, TheDrawnSeriesIsTheOneNamed) {
  const RequestInputs inputs{{"x", InputValue(2.0)}};
  const FigureContext context =
      context_of({{"p", "W", "power", parse("4")}, {"q", "var", "reactive power", parse("8")}}, inputs);
  SweptInput input;
  input.name = "x";
  input.display_name = "Input";
  input.v = 2;
  // The order matters: values[0] of each point belongs to p and values[1] to q.
  input.series = {{"p", std::nullopt}, {"q", std::nullopt}};
  LineSamples samples;
  // p has a value at one point only, so only q is drawn
  samples.points = {point(1, {std::nullopt, 2.0}), point(2, {4.0, 8.0}), point(3, {std::nullopt, 18.0})};
  const std::optional<FigureBody> body = line_plot_from_samples(samples, context, input);
  ASSERT_TRUE(body);
  EXPECT_NE(body->body.find(">Reactive power (var)</text>"), std::string::npos);
  // The mark must take q's 8 at x = 2, not the 4 that p has there, although p is the first series.
  EXPECT_NE(body->body.find(">q = 8 at x = 2</text>"), std::string::npos);
  EXPECT_EQ(body->title, "Reactive power as input varies");
  EXPECT_NE(body->caption_start.find(" gives q = 8."), std::string::npos);
}

}  // namespace
}  // namespace qv::figures
