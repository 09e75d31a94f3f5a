// Figure requests and figure views: what a figure request reads, the
// figures document, and the views of a solved worked example.
#include <gtest/gtest.h>

#include <string>

#include "compute/bridge.h"
#include "compute/figure_views.h"
#include "data/form.h"
#include "figures/figures.h"
#include "framework/lib.h"

namespace desktop {
namespace {

// Records a failure for bad JSON but still returns a value, null, so the calling test can go on. A
// fatal assertion cannot be used in a function that returns something.
qv::JsonValue parsed(std::string_view text) {
  qv::JsonParseResult result = qv::json_parse(text);
  EXPECT_TRUE(result.ok()) << text;
  return result.ok() ? std::move(result.value()) : qv::JsonValue::null();
}

// A budget is accepted only when written as a plain unsigned whole number that fits 64 bits.
// 18446744073709551615 is the largest, and one more gives no budget instead of wrapping round.
// 400.0 and 4e2 are refused although their value is whole. Zero is a budget of its own, distinct
// from none.
TEST(FigureViews, SampleBudget) {
  struct Case {
    const char* request;
    std::optional<std::uint64_t> budget;
  } cases[] = {
      {R"({"budget":250})", 250},
      {R"({"budget":0})", 0},
      {R"({"budget":18446744073709551615})", 18446744073709551615ull},
      {R"({"budget":18446744073709551616})", std::nullopt},
      {R"({"budget":99999999999999999999})", std::nullopt},
      {R"({"budget":400.0})", std::nullopt},
      {R"({"budget":4e2})", std::nullopt},
      {R"({"budget":-3})", std::nullopt},
      {R"({"budget":-0})", std::nullopt},
      {R"({"budget":"400"})", std::nullopt},
      {R"({})", std::nullopt},
      {R"([250])", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::figures::request_sample_budget(parsed(c.request)), c.budget) << c.request;
}

// Unlike the budget, the limit may have a fraction, but it must be a number above zero and finite:
// 1e999 is too large for a double and counts as no limit.
TEST(FigureViews, TimeLimit) {
  struct Case {
    const char* request;
    std::optional<double> ms;
  } cases[] = {
      {R"({"ms":1500})", 1500.0}, {R"({"ms":0.5})", 0.5},          {R"({"ms":0})", std::nullopt},
      {R"({"ms":-10})", std::nullopt}, {R"({"ms":"5"})", std::nullopt}, {R"({"ms":1e999})", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::figures::request_time_per_solve(parsed(c.request)), c.ms) << c.request;
}

TEST(FigureViews, AtMost64Inputs) {
  std::string request = R"({"key":"k","inputs":{)";
  // Writes "x0":0 to "x69":69, with a comma before each but the first.
  for (int i = 0; i < 70; ++i) request += (i ? "," : "") + std::string("\"x") + std::to_string(i) + "\":" + std::to_string(i);
  request += "}}";
  const qv::RequestInputs inputs = figure_request_inputs(parsed(request));
  // The first 64 of the 70 are kept in order, so the last one is x63, and the rest are dropped
  // without an error.
  ASSERT_EQ(inputs.size(), 64u);
  EXPECT_EQ(inputs.back().first, "x63");
  // Inputs may also come as a list of pairs. An entry with a name that is not text, or with no
  // value, still keeps its place, the first of these under an empty name.
  const qv::RequestInputs pairs = figure_request_inputs(parsed(R"({"inputs":[["a",1],[2,3],["b"]]})"));
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[1].first, "");
  EXPECT_EQ(pairs[2].first, "b");
  EXPECT_TRUE(figure_request_inputs(parsed(R"({"inputs":7})")).empty());
}

// The budget and the time limit are left out of the key, so requests that differ only in them
// share one. The order of the inputs is kept in it, so the same inputs written in another order
// make a different key.
TEST(FigureViews, CacheKeys) {
  auto key = [](std::string_view text) { return qv::figures::figure_request_text(parsed(text)); };
  EXPECT_EQ(key(R"({"key":"k","inputs":{"a":"1","b":"2"},"target":null,"budget":5})"),
            key(R"({"key":"k","inputs":{"a":"1","b":"2"},"target":null,"ms":20})"));
  EXPECT_NE(key(R"({"key":"k","inputs":{"a":"1","b":"2"},"target":null})"),
            key(R"({"key":"k","inputs":{"b":"2","a":"1"},"target":null})"));
}

TEST(FigureViews, NotJsonGivesNoFigures) {
  EXPECT_EQ(figures_for_request(energy::native_model(), "{oops"), "[]");
  EXPECT_TRUE(compute_figures(energy::model_records()[0].accessor, "{oops", false, 2.0f).empty());
  // A request that does not solve has no figures either.
  EXPECT_EQ(figures_for_request(energy::native_model(), R"({"key":"energy_no_such","inputs":{}})"), "[]");
}

TEST(FigureViews, SolvedWorkedExampleHasFigures) {
  const energy::ModelRecord& record = energy::model_records()[0];
  std::optional<CapForm> form = build_capability_screen("energy_three_phase_power");
  ASSERT_TRUE(form.has_value());
  // The request is the text that leads to the figures: both the views and the document below are
  // made from it.
  auto [result, request] = compute_capability(record, *form);
  ASSERT_TRUE(result.solved);

  // The figure engine works within a time budget, so two calls may differ
  // under load: each check reads one document.
  const std::vector<FigureView> views = compute_figures(record.accessor, request, false, 2.0f);
  ASSERT_FALSE(views.empty());
  for (const FigureView& view : views) {
    SCOPED_TRACE(view.slug);
    EXPECT_EQ(view.slug.rfind("energy-three-phase-power", 0), 0u);
    EXPECT_FALSE(view.title.empty());
    EXPECT_EQ(view.svg.rfind("<svg", 0), 0u);
    ASSERT_NE(view.image, nullptr);
    // Twice the 520 by 340 that the same figure has at scale 1 further down.
    EXPECT_EQ(view.image->width, 1040u);
    EXPECT_EQ(view.image->height, 680u);
  }

  // The views carry the engine's texts unchanged, in the document's order.
  const std::string text = figures_for_request(energy::native_model(), request);
  // The document is parsed here separately, so the views are compared with the engine's own output
  // and not with another set of views.
  const qv::JsonValue document = parsed(text);
  ASSERT_TRUE(document.is_array());
  ASSERT_FALSE(document.items().empty());
  const std::vector<FigureView> small = figure_views_of_document(text, false, 1.0f);
  ASSERT_EQ(small.size(), document.items().size());
  for (std::size_t i = 0; i < small.size(); ++i) {
    const qv::JsonValue& figure = document.items()[i];
    std::vector<std::string> keys;
    for (const qv::JsonMember& member : figure.members()) keys.push_back(member.key);
    // Checks the order of the members as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"slug", "title", "svg", "caption"}));
    EXPECT_EQ(small[i].slug, figure.find("slug")->text());
    EXPECT_EQ(small[i].title, figure.find("title")->text());
    EXPECT_EQ(small[i].caption, figure.find("caption")->text());
    EXPECT_EQ(small[i].svg, figure.find("svg")->text());
    // The self-test's call: light theme at scale 1.
    ASSERT_NE(small[i].image, nullptr);
    EXPECT_EQ(small[i].image->width, 520u);
    EXPECT_EQ(small[i].image->height, 340u);
  }
}

TEST(FigureViews, ViewsOfADocument) {
  // In a raw string the backslashes stay, so the quotes inside the SVG arrive already escaped for
  // the JSON around it.
  const char* svg = R"(<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\"/>)";
  const std::string document = std::string(R"([{"slug":"a","title":"T","svg":")") + svg +
                               R"(","caption":"C"},{"slug":7,"svg":"<svg"},5] )" "\n";
  // The space and line break after the closing bracket must not spoil the reading. Scale 2 turns
  // the SVG's width of 4 into 8 pixels.
  const std::vector<FigureView> views = figure_views_of_document(document, true, 2.0f);
  // Every element gives a view, even the bare number 5, so views and figures keep the same
  // positions.
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].slug, "a");
  EXPECT_EQ(views[0].caption, "C");
  ASSERT_NE(views[0].image, nullptr);
  EXPECT_EQ(views[0].image->width, 8u);
  // An unreadable figure keeps its texts and has no image.
  EXPECT_EQ(views[1].slug, "");
  EXPECT_EQ(views[1].svg, "<svg");
  EXPECT_EQ(views[1].image, nullptr);
  EXPECT_EQ(views[2].svg, "");
  EXPECT_EQ(views[2].image, nullptr);
  // Anything but one complete array gives no views: another kind of value, text after the array,
  // nothing at all, or an array cut short.
  for (const char* text : {"{}", "[] x", "", "[1,"}) EXPECT_TRUE(figure_views_of_document(text, false, 1.0f).empty()) << text;
}

}  // namespace
}  // namespace desktop
