// The self-test: its report and verdict on fixture models whose checks are
// scripted, the counters of the question reader and the typesetter on
// fixture catalogues, and the real road for a few capabilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/result.h"
#include "selftest/selftest.h"

namespace desktop {
namespace {

// A scripted capability check: keys starting "missing" have no form, "fault"
// throws a programming fault, "unsolved" does not solve, "undrawn" has a
// figure without an image; any other key solves with one drawn figure and
// an explanation.
CapabilityRun scripted(std::string_view key) {
  CapabilityRun run;
  // A default run has no form, which the self-test reports as a key that is not in the model's
  // data.
  if (key.starts_with("missing")) return run;
  run.has_form = true;
  // The throw discards the run built so far, so the caller learns nothing but the fault itself.
  if (key.starts_with("fault")) throw qv::ProgrammingFault("the road holds");
  if (key.starts_with("unsolved")) {
    run.outcome = "NEEDS_INPUT";
    run.message = "missing required input P";
    return run;
  }
  run.solved = true;
  run.explained = true;
  // The two figure lists run in parallel: entry i of figure_drawn belongs to entry i of
  // figure_slugs.
  run.figure_slugs = {"sweep"};
  run.figure_drawn = {!key.starts_with("undrawn")};
  // An undrawn key gets a second figure that is drawn, so the report must name the failing figure
  // and not just the capability.
  if (key.starts_with("undrawn")) {
    run.figure_slugs.push_back("map");
    run.figure_drawn.push_back(true);
  }
  return run;
}

// Puts all keys under a single topic. With no keys the topic is still there but empty, which gives
// a model with nothing to try.
IndexModel row_of(std::vector<std::string> keys) {
  IndexModel row;
  row.id = "fixture";
  row.topics.push_back({"Only topic", {}});
  for (std::string& key : keys) row.topics[0].caps.push_back({std::move(key), "", "procedure"});
  return row;
}

// The thread count is fixed at 3, so the report's threads entry does not depend on the machine.
SelftestSetup setup_of(std::vector<SelftestModel> models) {
  SelftestSetup setup;
  setup.title = "TESMIR Fixture";
  setup.models = std::move(models);
  setup.threads = 3;
  return setup;
}

// Runs the self-test into a string; the verdict comes back through status and the report as the
// result.
std::string report_of(const SelftestSetup& setup, int& status) {
  std::ostringstream out;
  status = run_selftest(setup, out);
  return out.str();
}

// The SUMMARY line up to its timing, which varies.
std::string summary_counts(const std::string& report) {
  const auto start = report.find("SUMMARY");
  const auto end = report.find(" slowest=", start);
  // If the report has no SUMMARY line, start is npos and substr throws, so the test fails rather
  // than comparing an empty text.
  return report.substr(start, end - start);
}

TEST(Selftest, ReportOfFixtureModels) {
  // The models hold pointers to these rows, so the rows must outlive each run.
  const IndexModel good = row_of({"a", "b"});
  const IndexModel empty = row_of({});
  const IndexModel broken = row_of({"missing_key", "fault_key", "unsolved_key", "undrawn_key", "c"});
  struct Case {
    const char* name;
    std::vector<const IndexModel*> rows;
    int status;
    std::vector<std::string> lines;  // each must appear as a whole line
    // Left empty where the counts are not compared.
    std::string counts;
  };
  // In the second case a, b, c and undrawn_key solve, which makes 4 of 7. The missing and unsolved
  // keys are the two not answered, and the fault is the crash. Figures are a, b and c with one
  // each plus two for undrawn_key, so 5; the undrawn one is included in that total.
  const Case cases[] = {
      {"all pass",
       {&good},
       0,
       {"TESMIR Fixture 1.2.0 self-test: 1 models", "model                       caps  solved  figures  explain        ms"},
       "SUMMARY models=1 capabilities=2 solved=2 not_answered=0 crashed=0 figures=2 (capabilities with figures 2) "
       "figures_not_drawn=0 explained=2"},
      {"every failure is listed",
       {&good, &broken},
       1,
       {"  not answered: m1/missing_key: not in the model's data",
        "  not answered: m1/unsolved_key: NEEDS_INPUT missing required input P", "  crashed: m1/fault_key",
        "  figure not drawn: m1/undrawn_key#sweep"},
       "SUMMARY models=2 capabilities=7 solved=4 not_answered=2 crashed=1 figures=5 (capabilities with figures 4) "
       "figures_not_drawn=1 explained=4"},
      // Nothing tried is no pass: 0 of 0 solved says nothing of the model.
      {"a model without an index row", {&good, nullptr}, 1, {"  no capability tried: m1"}, ""},
      {"a model with no capability", {&good, &empty}, 1, {"  no capability tried: m1"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<SelftestModel> models;
    // The size is read before the model is added, so the ids run m0, m1 and so on, as the expected
    // lines name them.
    for (const IndexModel* row : c.rows) models.push_back({"m" + std::to_string(models.size()), row, scripted});
    int status = -1;
    const std::string report = report_of(setup_of(std::move(models)), status);
    EXPECT_EQ(status, c.status) << c.name << "\n" << report;
    // The added newline stops an expected line from matching the mere beginning of a longer one.
    for (const std::string& line : c.lines)
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << c.name << ": " << line << "\n" << report;
    if (!c.counts.empty()) {
      EXPECT_EQ(summary_counts(report), c.counts) << c.name;
    }
    // The verdict must close the report and agree with the returned status.
    const std::string verdict = c.status == 0 ? "=> PASS\n" : "=> FAIL\n";
    EXPECT_TRUE(report.ends_with(verdict)) << c.name << "\n" << report;
    EXPECT_NE(report.find("threads=3 =>"), std::string::npos) << c.name;
  }
}
TEST(Selftest, AFaultIsACrashAndStillTimed) {
  const IndexModel row = row_of({"a", "fault_slow"});
  const SelftestModel model{"m0", &row, [](std::string_view key) {
                              if (key == "fault_slow") {
                                // Busy waiting on the steady clock makes this capability take at
                                // least 20 ms before scripted throws for its key. It is then the
                                // slowest only if time is also recorded when a check throws.
                                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
                                while (std::chrono::steady_clock::now() < until) {
                                }
                              }
                              return scripted(key);
                            }};
  testing::internal::CaptureStderr();
  const ModelResult result = check_model(4, model, /*verbose=*/true);
  const std::string err = testing::internal::GetCapturedStderr();
  // The index passed in comes back with the result, whatever the model's id says.
  EXPECT_EQ(result.model_index, 4u);
  EXPECT_EQ(result.capabilities, 2u);
  EXPECT_EQ(result.crashed, std::vector<std::string>{"m0/fault_slow"});
  EXPECT_EQ(result.slowest_label, "m0/fault_slow");
  EXPECT_GE(result.slowest_ms, 20.0);
  // The model's time covers its checks, so it cannot be below that of the slowest one.
  EXPECT_GE(result.time_ms, result.slowest_ms);
  EXPECT_NE(err.find("the road holds"), std::string::npos) << err;

  // The same fault without verbose must leave the error stream empty.
  testing::internal::CaptureStderr();
  check_model(0, model, /*verbose=*/false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Selftest, VerboseRunSaysWhichModelStarts) {
  const IndexModel row = row_of({"a"});
  for (bool verbose : {true, false}) {
    SelftestSetup setup = setup_of({{"m0", &row, scripted}});
    setup.verbose = verbose;
    testing::internal::CaptureStderr();
    int status = -1;
    report_of(setup, status);
    // The start line goes to the error stream, so it is captured there and not looked for in the
    // report.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), verbose ? "start m0\n" : "");
    EXPECT_EQ(status, 0);
  }
}

TEST(Selftest, VerboseWhenTheVariableIsSetEvenEmpty) {
  const char* saved = std::getenv("TESMIR_SELFTEST_VERBOSE");
  // The value is copied because the pointer from getenv may no longer be valid once setenv or
  // unsetenv has run.
  const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("TESMIR_SELFTEST_VERBOSE", "", 1);
  EXPECT_TRUE(selftest_verbose());
  unsetenv("TESMIR_SELFTEST_VERBOSE");
  EXPECT_FALSE(selftest_verbose());
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (restore) setenv("TESMIR_SELFTEST_VERBOSE", restore->c_str(), 1);
}

TEST(Selftest, ThreadCount) {
  // A reported 0 means the number of processors is unknown and gives 2 threads. Other numbers are
  // taken as they are up to a cap of 8, so 64 becomes 8 while 1 stays 1.
  const std::pair<unsigned, unsigned> cases[] = {{0, 2}, {1, 1}, {2, 2}, {8, 8}, {64, 8}};
  for (auto [reported, threads] : cases) EXPECT_EQ(selftest_thread_count(reported), threads) << reported;
}

TEST(Selftest, ScopedThreadsAreJoined) {
  // The counter is atomic because the threads may add to it at the same moment. It is a local
  // captured by reference, so the threads must have ended when run_scoped_threads returns; only
  // then is 5 certain.
  std::atomic<int> ran{0};
  EXPECT_TRUE(run_scoped_threads(5, [&ran] { ++ran; }));
  EXPECT_EQ(ran.load(), 5);
}

// Text measured as half an em per byte, with the baseline at 0.8 em.
class FixedMeasurer final : public math::TextMeasurer {
 public:
  // The family is ignored, so upright and italic text measure alike and no font has to be loaded.
  // At size 10, "P" is 5 wide with its baseline at 8; an empty text has width 0 and keeps the
  // default baseline.
  math::TextMetrics measure(std::string_view text, math::Family, float size) const override {
    math::TextMetrics metrics;
    metrics.width = 0.5f * size * static_cast<float>(text.size());
    if (!text.empty()) metrics.baseline = 0.8f * size;
    return metrics;
  }
};

qv::JsonValue tree(std::string_view text) { return qv::json_parse(text).value(); }

TEST(Selftest, MathCounts) {
  Catalog catalog;
  // A capability with an equation but no typeset form: it counts as a formula shown as text, not
  // as a failure.
  CapData runs_only;
  runs_only.eq = {{"P = V I", 0}};
  // The inner quotes belong to the JSON, since a condition here is a JSON string.
  runs_only.conditions = {tree(R"("V > 0")")};
  catalog.caps["runs_only"] = runs_only;
  CapData good;
  good.math = tree(R"(["g", [["i", "P"], ["o", "="], ["i", "V"]]])");
  good.conditions = {tree(R"("V > 0")"), tree(R"("I > 0")")};
  // cond_math goes with conditions by position. The second condition has no typeset form, so it is
  // counted but neither typeset nor failed.
  good.cond_math = {tree(R"(["i", "V"])"), std::nullopt};
  catalog.caps["good"] = good;
  CapData bad;
  // A node name the typesetter does not know, which makes the formula fail.
  bad.math = tree(R"(["zz"])");
  bad.conditions = {tree(R"("x")")};
  bad.cond_math = {tree(R"(["s", "wide"])")};
  catalog.caps["bad"] = bad;

  const MathCounts counts = count_math(catalog, "fixture", FixedMeasurer());
  // Each of the three capabilities has a formula and only good's is typeset. The conditions are 1
  // + 2 + 1 = 4, of which only the first of good is typeset.
  EXPECT_EQ(counts.formulas, 3u);
  EXPECT_EQ(counts.typeset, 1u);
  EXPECT_EQ(counts.conditions, 4u);
  EXPECT_EQ(counts.conditions_typeset, 1u);
  std::vector<std::string> failures = counts.failures;
  // Sorted so that the comparison does not depend on the order in which the catalogue is walked.
  // The condition's entry comes first because a blank sorts before a colon.
  std::sort(failures.begin(), failures.end());
  EXPECT_EQ(failures, (std::vector<std::string>{"fixture/bad (condition): s: em",
                                                "fixture/bad: unknown node zz with 0 arguments"}));

  // In the report: the failures, the counts, and a FAIL however well the
  // capabilities did.
  const IndexModel row = row_of({"a"});
  SelftestSetup setup = setup_of({{"m0", &row, scripted}});
  setup.catalog = &catalog;
  // This id is the prefix of the failures, as in fixture/bad.
  setup.catalog_model_id = "fixture";
  setup.math = [](const Catalog& c, std::string_view id) { return count_math(c, id, FixedMeasurer()); };
  int status = -1;
  const std::string report = report_of(setup, status);
  EXPECT_EQ(status, 1) << report;
  EXPECT_NE(report.find("  formula not typeset: fixture/bad: unknown node zz with 0 arguments\n"), std::string::npos);
  // One of three is 33.33%. The two shown as text are runs_only and bad, while the two failures
  // are bad's formula and bad's condition.
  EXPECT_NE(report.find("\nMATH formulas=3 typeset=1 (33.33%) shown_as_text=2 conditions=4 "
                        "conditions_with_typeset_math=1 failed=2\n"),
            std::string::npos)
      << report;
}

TEST(Selftest, NoMathAnywhereIsZeroPercent) {
  const IndexModel row = row_of({"a"});
  Catalog catalog;
  // A capability with neither equation nor conditions, so the share typeset would be 0 of 0. It
  // must print as 0.00% and, unlike a model with no capability tried, it does not fail the run.
  catalog.caps["plain"] = CapData{};
  SelftestSetup setup = setup_of({{"m0", &row, scripted}});
  setup.catalog = &catalog;
  setup.math = [](const Catalog& c, std::string_view id) { return count_math(c, id, FixedMeasurer()); };
  int status = -1;
  const std::string report = report_of(setup, status);
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("\nMATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 "
                        "conditions_with_typeset_math=0 failed=0\n"),
            std::string::npos)
      << report;
}

TEST(Selftest, AskCountsLeaveTheVerdictAlone) {
  Catalog catalog;
  for (const char* key : {"own", "own_unsolved", "alternative", "elsewhere", "no_question"}) {
    CapData cap;
    // The capability without a question is left out of the counts, so four of the five are
    // counted.
    cap.question = std::string(key) == "no_question" ? "" : std::string("What of ") + key + "?";
    catalog.caps[key] = cap;
  }
  // Stands in for the question reader. The three flags are, in order, read as its own capability,
  // among the first six, and solved.
  const AskPlacer place = [](std::string_view, std::string_view key) {
    if (key == "own") return AskPlacement{true, true, true};
    if (key == "own_unsolved") return AskPlacement{true, true, false};
    return AskPlacement{false, key == "alternative", false};
  };
  const AskCounts counts = count_ask(catalog, place);
  EXPECT_EQ(counts.example_questions, 4u);
  EXPECT_EQ(counts.read_as_own, 2u);
  EXPECT_EQ(counts.solved_as_own, 1u);
  // own, own_unsolved and alternative are among the first six; elsewhere is not.
  EXPECT_EQ(counts.own_in_top6, 3u);

  const IndexModel row = row_of({"a"});
  SelftestSetup setup = setup_of({{"m0", &row, scripted}});
  setup.catalog = &catalog;
  setup.ask = place;
  int status = -1;
  const std::string report = report_of(setup, status);
  // Half of the questions are not read as their own capability, yet the run passes: these counts
  // only inform.
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("\nASK example_questions=4 read_as_own_capability=2 (50.0%) solved_as_own=1 (25.0%) "
                        "own_in_top6=3 (75.0%)\n"),
            std::string::npos)
      << report;
}

// The real road, for two capabilities and a key the model does not have.
TEST(Selftest, ProgramRoadOnAFewCapabilities) {
  const CapabilityRun three_phase = check_capability(0, "energy_three_phase_power");
  EXPECT_TRUE(three_phase.has_form);
  EXPECT_TRUE(three_phase.solved) << three_phase.outcome << " " << three_phase.message;
  EXPECT_TRUE(three_phase.explained);
  // The lists must be equally long, because figures are matched to their drawn flags by position.
  EXPECT_EQ(three_phase.figure_slugs.size(), three_phase.figure_drawn.size());
  for (bool drawn : three_phase.figure_drawn) EXPECT_TRUE(drawn);
  EXPECT_FALSE(check_capability(0, "energy_no_such").has_form);

  std::vector<SelftestModel> models = program_models();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].id, "energy_systems");
  ASSERT_NE(models[0].row, nullptr);
  // A short row takes the place of the model's full one, so the real checks run for just two keys.
  // It is a local that the setup points to and must live until the report is done.
  IndexModel row = row_of({"energy_three_phase_power", "energy_no_such"});
  row.id = "energy_systems";
  models[0].row = &row;
  SelftestSetup setup = setup_of(std::move(models));
  int status = -1;
  const std::string report = report_of(setup, status);
  EXPECT_EQ(status, 1) << report;
  EXPECT_NE(report.find("  not answered: energy_systems/energy_no_such: not in the model's data\n"),
            std::string::npos)
      << report;
  // The comparison stops before the figure counts, so a change in the number of figures does not
  // break this test.
  EXPECT_NE(report.find("SUMMARY models=1 capabilities=2 solved=1 not_answered=1 crashed=0"), std::string::npos)
      << report;
}

TEST(Selftest, WorkedQuestionReadAsItsCapability) {
  const CapData* cap = find_capability("energy_three_phase_power");
  // The lookup gives a pointer that is null for an unknown key, so it is checked before the
  // question is read through it.
  ASSERT_NE(cap, nullptr);
  const AskPlacement placement = place_worked_question(cap->question, "energy_three_phase_power");
  EXPECT_TRUE(placement.own);
  EXPECT_TRUE(placement.in_top6);
  EXPECT_TRUE(placement.solved);
  // A question outside the model must not even bring the capability among the first six.
  EXPECT_FALSE(place_worked_question("What is the colour of the sky?", "energy_three_phase_power").in_top6);
}

// Every worked question of the built-in catalogue is one the model answers:
// read as its own capability and solved.
TEST(Selftest, EveryWorkedQuestionIsSolvedByItsCapability) {
  for (const auto& [key, cap] : catalog_for_model(0).caps) {
    const AskPlacement placement = place_worked_question(cap.question, key);
    // Both flags are needed: a question may be read as its own capability and still lack an input.
    // The message names the key and the question, so one run lists all that fail.
    EXPECT_TRUE(placement.own && placement.solved) << key << ": " << cap.question;
  }
}

// The whole built-in catalogue typesets with the program's fonts, in a GUI
// context of the self-test's own.
TEST(Selftest, CatalogueTypesetsWithProgramFonts) {
  const MathCounts counts = count_math_with_program_fonts(catalog_for_model(0), "energy_systems");
  // Comparing with an empty list, rather than testing for emptiness, prints the formulas that
  // failed.
  EXPECT_EQ(counts.failures, std::vector<std::string>{});
  // Holds only while each capability of the catalogue has a formula, and the next check demands
  // that none of them falls back to plain text.
  EXPECT_EQ(counts.formulas, catalog_for_model(0).caps.size());
  EXPECT_EQ(counts.typeset, counts.formulas);
  // Conditions may stay plain text, so it is enough that some are typeset.
  EXPECT_GT(counts.conditions_typeset, 0u);
}

}  // namespace
}  // namespace desktop
