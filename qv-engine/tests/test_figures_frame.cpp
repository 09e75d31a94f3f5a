// The figure engine's entry, its budget, the SVG frame and the sweep
// arithmetic, on the fixture model figures_model.json and a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/figures.h"
#include "figures_test_support.h"

namespace qv::figures {
namespace {

using figures_test::FakeClock;
using figures_test::hook_calls;
using figures_test::square_model;
using figures_test::well_formed_xml;

// A work of 0 leaves the input out altogether, so the default gives a request with just the side.
// Tests pass a larger number when they need a solve that costs about that many steps.
RequestInputs side(double a, std::int64_t work = 0) {
  RequestInputs inputs{{"a", InputValue(a)}};
  if (work != 0) inputs.emplace_back("work", InputValue(work));
  return inputs;
}

// Samplers built here read the fixture's clock through its reader, so moving clock.now_us also
// moves time for a sampler that already exists. The hook counter is shared between tests and is
// reset so that exact counts of solves can be expected.
class FigureBudget : public ::testing::Test {
 protected:
  void SetUp() override { hook_calls = 0; }
  FakeClock clock;
  FigureSampler sampler(std::uint64_t cap = kMaxSamples, std::optional<double> ms = std::nullopt) {
    return FigureSampler(square_model(), "fig_square_area", std::nullopt, cap, ms, clock.reader());
  }
};

// ---------------------------------------------------------------------------
// The entry

TEST_F(FigureBudget, SampleCapOfARequest) {
  // A request may lower the number of samples but not raise it: no wish gives the full 400, 1000
  // is cut to 400, and 0 is lifted to 1.
  EXPECT_EQ(sample_cap(std::nullopt), 400u);
  EXPECT_EQ(sample_cap(0), 1u);
  EXPECT_EQ(sample_cap(7), 7u);
  EXPECT_EQ(sample_cap(1000), 400u);
}

TEST_F(FigureBudget, ACachedSolvedAnswerIsNotSolvedAgain) {
  FigureSampler s = sampler();
  // A cost of 500 is raised to the floor of 2,000 so that very cheap solves do not distort the
  // budget. Nothing is spent, because the cached solve was not run by this sampler.
  s.record_cached_cost(500);
  EXPECT_EQ(s.cost, 2000u);
  EXPECT_EQ(s.spent, 0u);

  Answer cached = solve(square_model(), "fig_square_area", side(3.0), std::nullopt);
  ASSERT_EQ(cached.outcome, "SOLVED");
  // The solve that made the cached answer has itself recorded 3.0, so the list is emptied before
  // the call under observation. Without this the loop below would fail on the test's own solve.
  figures_test::seen_a.clear();
  build_figures(square_model(), "fig_square_area", side(3.0), std::nullopt, std::nullopt, std::nullopt,
                CachedSolve{cached, 500}, clock.reader());
  for (double a : figures_test::seen_a) EXPECT_NE(a, 3.0);  // only changed sides are solved

  // A cached answer that is not SOLVED is ignored: the user's point is solved.
  figures_test::seen_a.clear();
  build_figures(square_model(), "fig_square_area", side(3.0), std::nullopt, std::nullopt, std::nullopt,
                CachedSolve{make_outcome_answer(kInvalidInput, "no"), 500}, clock.reader());
  ASSERT_FALSE(figures_test::seen_a.empty());
  // The user's point has to come first, ahead of the samples around it.
  EXPECT_EQ(figures_test::seen_a.front(), 3.0);
}

TEST_F(FigureBudget, NoUsableAnswerGivesNoFigures) {
  clock.now_us = 5;  // the whole call runs after its time has gone
  EXPECT_TRUE(build_figures(square_model(), "fig_square_area", side(-1.0, 1), std::nullopt, 0, std::nullopt,
                            std::nullopt, [] { return std::uint64_t{0}; })
                  .empty());
  // A key the model does not know gives an empty list, just as an input that cannot be solved
  // does; the caller gets no error to handle.
  EXPECT_TRUE(build_figures(square_model(), "no_such_key", side(1.0), std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, clock.reader())
                  .empty());
}

TEST(FigureEntry, SlugPrefixTurnsOnlyUnderscores) {
  // Underscores are replaced one for one, so two in a row become two dashes. Existing dashes, dots
  // and capitals pass through unchanged.
  EXPECT_EQ(slug_prefix("energy_three_phase_power"), "energy-three-phase-power");
  EXPECT_EQ(slug_prefix("a__b-c.D"), "a--b-c.D");
}

TEST(FigureEntry, RequestTextKeysTheCache) {
  auto text = [](std::string_view request) { return figure_request_text(json_parse(request).value()); };
  // Numbers keep the digits the request used, so 1.50 does not turn into 1.5, while the spaces
  // between tokens go. A request without a target has null in the third place.
  EXPECT_EQ(text(R"({"key": "k", "inputs": {"a": 1.50, "b": "2 m"}})"), R"(["k",{"a":1.50,"b":"2 m"},null])");
  // The order of the inputs is part of the text, so the same inputs listed differently are cached
  // separately.
  EXPECT_NE(text(R"({"key": "k", "inputs": {"a": 1, "b": 2}})"), text(R"({"key": "k", "inputs": {"b": 2, "a": 1}})"));
  // Key, inputs and target have fixed places whatever their order in the request, and a missing
  // one becomes null. A request that is not an object yields three nulls instead of failing.
  EXPECT_EQ(text(R"({"target": "P", "key": "k"})"), R"(["k",null,"P"])");
  EXPECT_EQ(text("[]"), "[null,null,null]");
}

TEST(FigureEntry, BudgetAndTimeOfARequest) {
  auto request = [](std::string_view text) { return json_parse(text).value(); };
  // A value that cannot be used is treated like one that is absent, not as an error. The budget
  // must be a whole number that is not negative; the time must be a number above zero, so the text
  // "5" is ignored too.
  EXPECT_EQ(request_sample_budget(request(R"({"budget": 12})")), 12u);
  EXPECT_EQ(request_sample_budget(request(R"({"budget": -1})")), std::nullopt);
  EXPECT_EQ(request_sample_budget(request(R"({"budget": 1.5})")), std::nullopt);
  EXPECT_EQ(request_sample_budget(request(R"({})")), std::nullopt);
  EXPECT_EQ(request_time_per_solve(request(R"({"ms": 2.5})")), 2.5);
  EXPECT_EQ(request_time_per_solve(request(R"({"ms": 0})")), std::nullopt);
  EXPECT_EQ(request_time_per_solve(request(R"({"ms": -3})")), std::nullopt);
  EXPECT_EQ(request_time_per_solve(request(R"({"ms": "5"})")), std::nullopt);
}

TEST(FigureEntry, CloneInputListIsIndependent) {
  const RequestInputs original{{"a", InputValue(std::string("3 m"))}, {"n", InputValue(std::int64_t{2})}};
  RequestInputs copy = clone_input_list(original);
  ASSERT_EQ(copy, original);
  // One change hits a value and the other a name, so a copy that shared either with the original
  // would be noticed. The types differ as well, a text and an integer.
  copy[0].second = InputValue(std::string("true"));
  copy[1].first = "m";
  EXPECT_EQ(std::get<std::string>(original[0].second), "3 m");
  EXPECT_EQ(original[1].first, "n");
}

// ---------------------------------------------------------------------------
// Budgeted sampling

TEST_F(FigureBudget, WorkBudgetFromCostTimeAndCap) {
  struct Row {
    const char* name;
    std::uint64_t cap;
    std::optional<double> ms;
    std::uint64_t cost;
    std::uint64_t budget;
    std::uint64_t count_limit;
  };
  // With a time given, 450 ms divided by it is the number of solves the budget pays for, at most
  // 400: 3 ms gives 150, and 150 x 10,000 is 1,500,000. At 2 ms it is 225 solves, so 25,000 steps
  // each make 5,625,000. The two last rows would both reach 12,000,000 and are held at
  // kMaxFigureWork.
  const std::vector<Row> rows = {
      {"no time: cost x cap x 3 / 2", 400, std::nullopt, 10'000, 6'000'000, 400},
      {"3 ms: 150 solves", 400, 3.0, 10'000, 1'500'000, 400},
      {"0.5 ms: 900 solves capped at 400", 400, 0.5, 10'000, 4'000'000, 400},
      {"costly with time: full cap", 10, 2.0, 25'000, 5'625'000, 400},
      {"cheap with time keeps the cap", 10, 2.0, 10'000, 2'250'000, 10},
      {"costly without time: the most for any call", 400, std::nullopt, 20'000, kMaxFigureWork, 400},
      {"costly with time: the most for any call", 400, 0.5, 30'000, kMaxFigureWork, 400},
  };
  for (const Row& row : rows) {
    FigureSampler s = sampler(row.cap, row.ms);
    // The budget is a multiple of the cost of one solve, so there is none until that cost is
    // known, either from a cached solve or from the first sample.
    EXPECT_EQ(s.work_budget(), std::nullopt) << row.name;
    s.record_cached_cost(row.cost);
    EXPECT_EQ(s.work_budget(), row.budget) << row.name;
    EXPECT_EQ(s.count_limit(), row.count_limit) << row.name;
  }
}

TEST_F(FigureBudget, FirstSolveMeasuresTheCost) {
  FigureSampler s = sampler();
  // The first sample is both measurement and expense. Its work of 150 is below the floor, so cost
  // and spent both become 2,000. It runs without a limit of its own, as there is no cost to derive
  // one from, and so does not count as limited.
  ASSERT_TRUE(sample_solve(s, side(2.0, 150)));
  EXPECT_EQ(s.cost, 2000u);
  EXPECT_EQ(s.spent, 2000u);
  EXPECT_EQ(s.started, 1u);
  EXPECT_EQ(s.limited_count, 0u);

  FigureSampler costly = sampler();
  ASSERT_TRUE(sample_solve(costly, side(2.0, 50'000)));
  EXPECT_GE(*costly.cost, 50'000u);
  EXPECT_EQ(costly.spent, *costly.cost);
}

TEST_F(FigureBudget, PerSolveLimitCutsARunawaySample) {
  FigureSampler s = sampler();
  s.record_cached_cost(10'000);
  // allowance max(15,000, 6,000,000 / 8) = 750,000 steps per solve
  std::optional<Answer> within = sample_solve(s, side(2.0, 700'000));
  ASSERT_TRUE(within);
  EXPECT_FALSE(s.cut_off);
  EXPECT_GE(s.spent, 700'000u);
  // This solve ran under a limit, so its work is also entered in the separate totals that the
  // allowance uses later for its average. As the sole solve so far it accounts for all that was
  // spent.
  EXPECT_EQ(s.limited_count, 1u);
  EXPECT_EQ(s.limited_work, s.spent);

  const std::uint64_t before = s.spent;
  EXPECT_FALSE(sample_solve(s, side(2.0, 800'000)));
  EXPECT_TRUE(s.cut_off);
  EXPECT_GT(s.spent - before, 750'000u);  // the cut-off solve is charged in full
  EXPECT_EQ(s.limited_count, 2u);
  // The limit on work steps is global and must be lifted again after a solve was cut short. If it
  // stayed set, unrelated work done later would be stopped by it.
  EXPECT_EQ(work_limit(), kNoWorkLimit);
  EXPECT_FALSE(work_exceeded());

  // An answer that is not SOLVED is no sample, but no cut-off either.
  EXPECT_FALSE(sample_solve(s, side(-1.0)));
  EXPECT_FALSE(s.cut_off);
}

TEST_F(FigureBudget, LimitsRefuseWithoutRunning) {
  // The unchanged hook count is what shows that a refused sample was turned down beforehand and
  // not run and thrown away.
  FigureSampler capped = sampler(2);
  EXPECT_TRUE(sample_solve(capped, side(1.0)));
  EXPECT_TRUE(sample_solve(capped, side(2.0)));
  EXPECT_FALSE(sample_solve(capped, side(3.0)));
  EXPECT_EQ(hook_calls, 2);

  FigureSampler spent_out = sampler(1);
  // One sample at 10,000 steps gives a budget of 10,000 x 1 x 3 / 2 = 15,000. Spending exactly
  // that much already refuses the next sample.
  spent_out.record_cached_cost(10'000);
  spent_out.spent = 15'000;  // the whole work budget of one sample
  EXPECT_FALSE(sample_solve(spent_out, side(1.0)));
  EXPECT_EQ(hook_calls, 2);

  // The clock is an outer limit only.
  FigureSampler timed = sampler();
  EXPECT_TRUE(sample_solve(timed, side(1.0)));
  // One microsecond before the limit a sample still runs; at the limit itself it is refused.
  clock.now_us += kClockLimitUs - 1;
  EXPECT_TRUE(sample_solve(timed, side(1.0)));
  clock.now_us += 1;
  EXPECT_FALSE(sample_solve(timed, side(1.0)));
  EXPECT_EQ(hook_calls, 4);

  // A solve costlier than the whole budget leaves nothing to sample.
  FigureSampler costly = sampler();
  costly.record_cached_cost(kMaxFigureWork + 1);
  EXPECT_EQ(sample_allowance(costly), 0u);
  EXPECT_FALSE(sample_solve(costly, side(1.0)));
  EXPECT_EQ(hook_calls, 4);
}

TEST_F(FigureBudget, SampleAllowance) {
  // Solves and work decide, not the time they took: the same allowance
  // however long the first ten samples ran, until the outer limit.
  FigureSampler s = sampler();
  // Ten started samples leave 400 - 10 = 390. The clock steps below add up to kClockLimitUs - 1
  // before the last one reaches the limit, so the fall to 0 happens at that exact microsecond.
  s.started = 10;
  EXPECT_EQ(sample_allowance(s), 390u);
  clock.now_us += 100'000;
  EXPECT_EQ(sample_allowance(s), 390u);
  clock.now_us += kClockLimitUs - 100'001;
  EXPECT_EQ(sample_allowance(s), 390u);
  clock.now_us += 1;
  EXPECT_EQ(sample_allowance(s), 0u);

  // The shared clock already stands at the limit, yet this sampler has its full 30: time is
  // counted from when a sampler is built, not from zero.
  FigureSampler fresh = sampler(30);
  EXPECT_EQ(sample_allowance(fresh), 30u);
  // The budget would pay for 45 solves, so the cap of 30 decides. Once 300,000 is spent, the
  // remaining 150,000 pays for 15.
  fresh.record_cached_cost(10'000);  // budget 450,000 at 10,000 a solve
  EXPECT_EQ(sample_allowance(fresh), 30u);
  fresh.spent = 300'000;
  EXPECT_EQ(sample_allowance(fresh), 15u);
  // When limited solves have proved dearer than the recorded cost, their average is used instead:
  // 50,000 / 2 is 25,000, and 150,000 / 25,000 leaves 6.
  fresh.limited_work = 50'000;  // the limited solves cost 25,000 each
  fresh.limited_count = 2;
  EXPECT_EQ(sample_allowance(fresh), 6u);

  // At 1 ms the time allows 450 solves, cut to 400, which makes a budget of 20,000 x 400 =
  // 8,000,000. The cap of 10 gives way because the solve is costly and a time was given.
  FigureSampler costly = sampler(10, 1.0);
  costly.record_cached_cost(20'000);
  EXPECT_EQ(sample_allowance(costly), 400u);  // the full cap; the work budget allows 400 too
}

TEST_F(FigureBudget, ReadingTheInputsIsChargedBySize) {
  struct Row {
    const char* name;
    RequestInputs inputs;
    std::uint64_t charge;
  };
  // Names count by length, numbers as eight bytes whatever their digits, and texts by their
  // characters: "a" and "2.5 m" make 1 + 5. The JSON list is measured without its spaces, 7
  // characters, plus 1 for the name.
  const std::vector<Row> rows = {
      {"none", {}, 0},
      {"a text: name and text", {{"a", InputValue(std::string("2.5 m"))}}, 6},
      {"a number: name and eight bytes", {{"a", InputValue(2.5)}, {"n", InputValue(std::int64_t{3})}}, 18},
      {"a JSON value as written", {{"v", InputValue(json_parse("[1, 2, 3]").value())}}, 8},
  };
  for (const Row& row : rows) EXPECT_EQ(input_reading_charge(row.inputs), row.charge) << row.name;

  FigureSampler s = sampler();
  s.input_charge = 1'000'000;
  s.record_cached_cost(500);
  // The reading charge is added to the recorded work, 1,000,000 + 500. The sum is far above the
  // floor, so it stands as it is.
  EXPECT_EQ(s.cost, 1'000'500u);
  s.spent = 0;
  ASSERT_TRUE(sample_solve(s, side(2.0)));
  EXPECT_GE(s.spent, 1'000'000u);  // each solve pays for reading its inputs
}

TEST_F(FigureBudget, FiguresStopOnceTheWorkIsSpentWhateverOneSolveCosts) {
  // The user's solve costs more than all figures may: nothing is sampled,
  // and the answer is still shown by a figure that needs no solve.
  Answer cached = solve(square_model(), "fig_square_area", side(3.0), std::nullopt);
  ASSERT_EQ(cached.outcome, "SOLVED");
  hook_calls = 0;
  // The work counter runs on across calls and is never reset here, so the test compares its value
  // before and after. The bound is the least a single solve is charged, so even work done outside
  // the hook would show up.
  const std::uint64_t before = work_counter();
  const auto figures = build_figures(square_model(), "fig_square_area", side(3.0), std::nullopt, std::nullopt,
                                     std::nullopt, CachedSolve{cached, kMaxFigureWork}, clock.reader());
  EXPECT_EQ(hook_calls, 0);
  EXPECT_LT(work_counter() - before, kMinSolveCost);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].title, "The computed area");

  // Costly samples: the whole call's work stays within the budget, however
  // many samples it would take.
  hook_calls = 0;
  // No cached answer is passed this time, so the user's own 900,000 steps come on top of the
  // figures' budget. The hook bound includes that solve, which leaves room for at most nine
  // samples.
  const std::uint64_t start = work_counter();
  build_figures(square_model(), "fig_square_area", side(3.0, 900'000), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, clock.reader());
  EXPECT_LE(work_counter() - start, 900'000 + kMaxFigureWork);  // the user's own solve and the figures' budget
  EXPECT_LE(hook_calls, 10);
}

// Figures may depend on the inputs and the work spent, but not on elapsed time. One run sees a
// clock that stands still and the other a clock that moves on at every reading, and the drawings
// have to be identical to the byte.
TEST_F(FigureBudget, TheSameInputsDrawTheSameFiguresOnAnyClock) {
  const RequestInputs inputs = side(3.0);
  const auto stopped = build_figures(square_model(), "fig_square_area", inputs, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, [] { return std::uint64_t{0}; });
  // A slow machine: a millisecond passes between any two readings.
  std::uint64_t now = 0;
  // The lambda holds now by reference, so its final value is the total time the call believed had
  // passed, and the closing check can compare it with the limit.
  const auto slow = build_figures(square_model(), "fig_square_area", inputs, std::nullopt, std::nullopt,
                                  std::nullopt, std::nullopt, [&now] { return now += 1000; });
  ASSERT_FALSE(stopped.empty());
  ASSERT_EQ(slow.size(), stopped.size());
  for (std::size_t i = 0; i < stopped.size(); ++i) EXPECT_EQ(slow[i].svg, stopped[i].svg) << stopped[i].title;
  EXPECT_LT(now, kClockLimitUs);  // the outer limit was not what ended the call
}

TEST_F(FigureBudget, ARepeatedInputCountsOnceWithItsLastValue) {
  const RequestInputs repeated{{"a", InputValue(std::string("nan m"))}, {"a", InputValue(std::string("3 m"))}};
  const RequestInputs once{{"a", InputValue(std::string("3 m"))}};
  // The last value wins but the first position is kept: a, b, a becomes a with 3 and then b. The
  // unusable "nan m" is dropped before anything reads it, so it cannot spoil the request.
  EXPECT_EQ(inputs_as_read(repeated), once);
  EXPECT_EQ(inputs_as_read(RequestInputs{{"a", InputValue(1.0)}, {"b", InputValue(2.0)}, {"a", InputValue(3.0)}}),
            (RequestInputs{{"a", InputValue(3.0)}, {"b", InputValue(2.0)}}));
  const auto figures = build_figures(square_model(), "fig_square_area", repeated, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, clock.reader());
  const auto expected = build_figures(square_model(), "fig_square_area", once, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, clock.reader());
  ASSERT_FALSE(figures.empty());
  ASSERT_EQ(figures.size(), expected.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(figures[i].svg, expected[i].svg);
    EXPECT_EQ(figures[i].caption, expected[i].caption);
  }
  EXPECT_NE(figures[0].caption.find(" Your inputs: a = 3 m."), std::string::npos) << figures[0].caption;
}

// ---------------------------------------------------------------------------
// The SVG frame

// The style sheet, rule by rule, as the desktop's theme switch expects it.
std::string expected_style_sheet() {
  // The sheet is spelled out here independently of kStyleSheet so that an accidental edit there is
  // caught. Order matters: the rule for qvp-c4 comes after the shared one and thereby replaces its
  // width of 2.4 with 1.8. The qvp-ht rule sets no font size, which leaves the size attribute on
  // heat grid values in force.
  const std::vector<std::pair<const char*, const char*>> rules = {
      {".qvp-g", "stroke:#8a879455;stroke-width:1"},
      {".qvp-f", "fill:none;stroke:#8a8794"},
      {".qvp-t", "fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px"},
      {".qvp-l", "fill:#7f7c8a;font-size:15px;font-weight:600"},
      {".qvp-c", "fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round"},
      {".qvp-c2,.qvp-c3,.qvp-c4", "fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round"},
      {".qvp-c2", "stroke:#18a874"},
      {".qvp-c3", "stroke:#7a5cf0"},
      {".qvp-c4", "stroke:#8a8794;stroke-width:1.8"},
      {".qvp-m", "fill:#18a874;stroke:#8a8794;stroke-width:1"},
      {".qvp-mt", "fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600"},
      {".qvp-d", "fill:#e0306f"},
      {".qvp-d2", "fill:#18a874"},
      {".qvp-d3", "fill:#7a5cf0"},
      {".qvp-d4", "fill:#8a8794"},
      {".qvp-b", "fill:#e0306f99"},
      {".qvp-b2", "fill:#18a87499"},
      {".qvp-b3", "fill:#7a5cf099"},
      {".qvp-b4", "fill:#8a879473"},
      {".qvp-s", "fill:#e0306f40"},
      {".qvp-s2", "fill:#18a87440"},
      {".qvp-s3", "fill:#7a5cf040"},
      {".qvp-s4", "fill:#8a879440"},
      {".qvp-bt", "fill:#7f7c8a;font-size:14px;font-weight:600"},
      {".qvp-lt", "fill:#7f7c8a;font-size:14px"},
      {".qvp-k", "fill:none;stroke:#8a8794;stroke-width:2"},
      {".qvp-vt", "fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px"},
      {".qvp-hp", "fill:#e0306f"},
      {".qvp-hn", "fill:#7a5cf0"},
      {".qvp-ht", "fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace"},
  };
  std::string sheet;
  for (const auto& [selector, declarations] : rules) sheet += std::string(selector) + "{" + declarations + "}";
  return sheet;
}

// The defaults give a small valid drawing and a caption, so a test names only the part it is
// about.
FigureBody body(std::string title, std::string svg_body = "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>",
                std::string caption = "A caption.") {
  return FigureBody{std::move(title), std::move(svg_body), std::move(caption)};
}

TEST(FigureFrame, SlugsIdsAndTheStyleSheet) {
  std::vector<Figure> list;
  // CLIPID is replaced in both places, the definition and the reference, by an id made from the
  // prefix and the figure's number. Several figures on one page would otherwise share an id and
  // could be clipped by each other's shape.
  svg_frame(" Your inputs: a = 1.", "energy-three-phase-power", list,
            body("P", "<clipPath id=\"CLIPID\"><rect/></clipPath><g clip-path=\"url(#CLIPID)\"/>"));
  svg_frame("", "energy-three-phase-power", list, body("Q"));
  ASSERT_EQ(list.size(), 2u);
  const Figure& first = list[0];
  EXPECT_EQ(first.slug, "energy-three-phase-power-live-1");
  EXPECT_EQ(first.caption, "A caption. Your inputs: a = 1.");
  EXPECT_EQ(first.svg,
            "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"qvr-energy-three-phase-power-1-t\""
            " aria-describedby=\"qvr-energy-three-phase-power-1-d\" xmlns=\"http://www.w3.org/2000/svg\""
            " font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>" +
                expected_style_sheet() +
                "</style><title id=\"qvr-energy-three-phase-power-1-t\">P</title>"
                "<desc id=\"qvr-energy-three-phase-power-1-d\">A caption. Your inputs: a = 1.</desc>"
                "<clipPath id=\"qvr-energy-three-phase-power-1-k\"><rect/></clipPath>"
                "<g clip-path=\"url(#qvr-energy-three-phase-power-1-k)\"/></svg>");
  // The length is pinned apart from the content, so a slip made in both copies of the sheet still
  // has to get past this number.
  EXPECT_EQ(expected_style_sheet().size(), 1230u);
  EXPECT_EQ(kStyleSheet, expected_style_sheet());

  const Figure& second = list[1];
  // The number comes from the figures already in the list, so the same list must be passed for all
  // figures of one answer. An empty inputs sentence leaves the caption as it was.
  EXPECT_EQ(second.slug, "energy-three-phase-power-live-2");
  EXPECT_EQ(second.caption, "A caption.");
  EXPECT_NE(second.svg.find("<title id=\"qvr-energy-three-phase-power-2-t\">"), std::string::npos);
  EXPECT_NE(second.svg.find("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></svg>"), std::string::npos);
  for (const Figure& f : list) EXPECT_TRUE(well_formed_xml(f.svg)) << f.slug;
}

TEST(FigureFrame, AtMostFourFiguresAndNoneForNoBody) {
  std::vector<Figure> list;
  svg_frame("", "k", list, std::nullopt);
  EXPECT_TRUE(list.empty());
  // The fifth body is dropped silently and the first four stay as they are, so callers should add
  // the most important figures first.
  for (int i = 1; i <= 5; ++i) svg_frame("", "k", list, body("T" + std::to_string(i)));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back().title, "T4");
  EXPECT_EQ(list.back().slug, "k-live-4");
}

TEST(FigureFrame, TitleAndCaptionAreEscapedOnlyInTheDocument) {
  std::vector<Figure> list;
  svg_frame(" Inputs: a < b.", "k", list, body("A < & \"x\" it's", "", "R & D"));
  ASSERT_EQ(list.size(), 1u);
  // The title and caption fields keep the plain text for callers that do their own escaping;
  // escaping them here too would show entities to the reader.
  EXPECT_EQ(list[0].title, "A < & \"x\" it's");
  EXPECT_EQ(list[0].caption, "R & D Inputs: a < b.");
  EXPECT_NE(list[0].svg.find("<title id=\"qvr-k-1-t\">A &lt; &amp; &quot;x&quot; it's</title>"), std::string::npos);
  EXPECT_NE(list[0].svg.find(">R &amp; D Inputs: a &lt; b.</desc>"), std::string::npos);
  EXPECT_TRUE(well_formed_xml(list[0].svg));
}

TEST(FigureFrame, XmlEscape) {
  struct Row {
    const char* name;
    std::string text;
    std::string escaped;
  };
  // Some literals are split in two because a hex escape would otherwise swallow the letter b or c
  // after it as another digit. The zero byte is appended from a separate string, since building
  // from a literal alone stops at it. The bytes ED A0 80 encode a surrogate, which UTF-8 does not
  // permit.
  const std::vector<Row> rows = {
      {"the four entities", "a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
      {"an entity is escaped again", "&lt;", "&amp;lt;"},
      {"apostrophe stays", "it's", "it's"},
      {"form feed dropped", "a\fb", "ab"},
      {"other controls dropped", std::string("a\x01\x1f", 3) + std::string(1, '\0') + "b", "ab"},
      {"tab, line feed, carriage return stay", "a\tb\nc\rd", "a\tb\nc\rd"},
      {"non-characters dropped", "a\xEF\xBF\xBE\xEF\xBF\xBF" "b", "ab"},
      {"bytes that are no UTF-8 dropped", "a\xFF\xC3" "b\xED\xA0\x80" "c", "abc"},
      {"other text stays", "\xC3\xA9 \xE2\x88\x9A 2 \xF0\x9F\x98\x80", "\xC3\xA9 \xE2\x88\x9A 2 \xF0\x9F\x98\x80"},
  };
  for (const Row& row : rows) EXPECT_EQ(xml_escape(row.text), row.escaped) << row.name;
}

TEST(FigureFrame, UserTextCannotBreakTheDocument) {
  std::vector<Figure> list;
  // Control characters and a stray byte are placed in the inputs sentence, the title and the
  // caption, as all three end up in the document and each has to be cleaned on its way there.
  svg_frame(" Your inputs: name = x\fy\x02.", "k", list, body("Load \f\x7f<1>", "", "\xFF"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(well_formed_xml(list[0].svg));
  EXPECT_FALSE(well_formed_xml("<svg><title>a\fb</title></svg>"));  // the parser does see the fault
}

// ---------------------------------------------------------------------------
// Sweep ranges, sample values and thinning

SweptInput swept(double v) {
  SweptInput s;
  s.v = v;
  return s;
}

TEST(FigureSweep, Ranges) {
  struct Row {
    const char* name;
    SweptInput input;
    double lo;
    double hi;
  };
  auto whole = [](double v) {
    SweptInput s = swept(v);
    s.whole_number = true;
    return s;
  };
  // The input is taken by value, so each row of the table changes its own copy and no setting
  // leaks into the next row.
  auto with = [](SweptInput s, auto change) {
    change(s);
    return s;
  };
  // A plain value spans three quarters of its size either way: 5 gives 1.25 to 8.75. A logarithmic
  // one spans a factor of ten, so 50 gives 5 to 500, cut to the maximum 200. A step takes
  // precedence over the logarithmic flag and reaches eight steps out: 2 - 8 x 0.5 is -2. Bounds
  // that leave no room open upwards.
  const std::vector<Row> rows = {
      {"plain 5", swept(5), 1.25, 8.75},
      {"plain -4", swept(-4), -7, -1},
      {"plain 0", swept(0), -1, 1},
      {"whole 3", whole(3), 0, 7},
      {"whole -3", whole(-3), -7, 1},
      {"whole 12", whole(12), -8, 32},
      {"whole 0", whole(0), 0, 4},
      {"log 50 max 200", with(swept(50), [](SweptInput& s) { s.logarithmic = true; s.max = 200; }), 5, 200},
      {"log of 0 is plain", with(swept(0), [](SweptInput& s) { s.logarithmic = true; }), -1, 1},
      {"wide 0", with(swept(0), [](SweptInput& s) { s.wide = true; }), -3, 3},
      {"wide -2", with(swept(-2), [](SweptInput& s) { s.wide = true; }), -6, 2},
      {"step 0.5", with(swept(2), [](SweptInput& s) { s.step = 0.5; s.logarithmic = true; }), -2, 6},
      {"bounds closed: +1", with(swept(10), [](SweptInput& s) { s.min = 10; s.max = 10; }), 10, 11},
      {"whole bounds closed: +4", with(whole(3), [](SweptInput& s) { s.min = 9; }), 9, 13},
      {"min", with(swept(5), [](SweptInput& s) { s.min = 2; }), 2, 8.75},
  };
  for (const Row& row : rows) {
    const auto [lo, hi] = sweep_range(row.input);
    EXPECT_EQ(lo, row.lo) << row.name;
    EXPECT_EQ(hi, row.hi) << row.name;
  }
}

TEST(FigureSweep, Values) {
  struct Row {
    const char* name;
    SweptInput input;
    std::size_t n;
    std::vector<double> values;
  };
  SweptInput stepped = swept(2);
  stepped.step = 0.5;
  SweptInput whole = swept(3);
  whole.whole_number = true;
  SweptInput logarithmic = swept(10);
  logarithmic.logarithmic = true;
  SweptInput listed = swept(7);
  listed.explicit_values = std::vector<double>{3, std::numeric_limits<double>::quiet_NaN(), 1, 7};
  SweptInput listed_without_v = swept(2);
  listed_without_v.explicit_values = std::vector<double>{3, 1};
  // The user's value is always among the samples, and added if the spacing misses it. Whole
  // numbers 0 to 7 with n = 5 go in twos, 0, 2, 4, 6, and 3 is put in. Linear 5 with n = 4 steps
  // by 2.5 and gains 5, whereas n = 3 steps by 3.75 and meets it. A listed set ignores n and loses
  // its NaN.
  const std::vector<Row> rows = {
      {"step 0.5 around 2", stepped, 9, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}},
      {"step with a large n: 17 values", stepped, 40, {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6}},
      {"whole 0..7, n 5, v appended", whole, 5, {0, 2, 3, 4, 6}},
      {"linear, v added", swept(5), 4, {1.25, 3.75, 5, 6.25, 8.75}},
      {"linear holding v", swept(5), 3, {1.25, 5, 8.75}},
      {"logarithmic", logarithmic, 3, {1, 10, 100}},
      {"explicit: finite, in order", listed, 2, {3, 1, 7}},
      {"explicit without v: sorted", listed_without_v, 2, {1, 2, 3}},
  };
  for (const Row& row : rows) {
    const std::vector<double> values = sweep_values(row.input, row.n);
    // The sizes must agree before the loop, as it indexes both lists. Values are then compared
    // with a tolerance of a few units in the last place, because spacing and powers may round.
    ASSERT_EQ(values.size(), row.values.size()) << row.name;
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_DOUBLE_EQ(values[i], row.values[i]) << row.name << " " << i;
  }
}

TEST(FigureSweep, ThinningAndSpreading) {
  // First and last are kept and the gaps between them are equal: nine values cut to five go in
  // steps of 8 / 4 = 2. A list that is already short enough comes back unchanged.
  EXPECT_EQ(thin_evenly({0, 1, 2, 3, 4, 5, 6, 7, 8}, 5), (std::vector<double>{0, 2, 4, 6, 8}));
  EXPECT_EQ(thin_evenly({0, 1, 2}, 5), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(thin_evenly({0, 1, 2, 3}, 2), (std::vector<double>{0, 3}));
  // Indices count from 1. Four out of ten lie 9 / 3 = 3 apart; asking for more than there are
  // gives them all, and asking for one gives the last, not the first.
  EXPECT_EQ(spread_indices(10, 4), (std::vector<std::size_t>{1, 4, 7, 10}));
  EXPECT_EQ(spread_indices(3, 5), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(spread_indices(10, 1), (std::vector<std::size_t>{10}));
  EXPECT_EQ(spread_indices(5, 2), (std::vector<std::size_t>{1, 5}));
}

}  // namespace
}  // namespace qv::figures
