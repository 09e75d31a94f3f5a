// The figure kinds that read the answer or sample one or two inputs: bars
// for every choice, the heat map over two inputs, values side by side and
// named numbers, list answers, networks and the plane; and the choice of
// kinds that ties them together. On small fixture models and a fake clock;
// every figure is parsed as XML and rendered by librsvg.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "figures/choices.h"
#include "figures/figures.h"
#include "figures/heatmap.h"
#include "figures/lists.h"
#include "figures/network.h"
#include "figures/plane.h"
#include "figures/probe.h"
#include "figures/values.h"
#include "figures_test_support.h"

namespace qv::figures {
namespace {

using figures_test::count_of;
using figures_test::expect_renders;
using figures_test::FakeClock;
using figures_test::framed;
using figures_test::kinds_calls;
using figures_test::kinds_model;
using figures_test::seen_on;

// Takes the parsed value directly, so the fixture texts passed here have to be valid JSON.
JsonValue parse(std::string_view text) { return json_parse(text).value(); }

// Goes through build_figures, so the choice of kinds runs as well as the drawing. The four
// optional arguments stay empty and time comes from the fake clock. Tests that call a single kind
// build a FigureContext by hand instead.
std::vector<Figure> figures_of(std::string_view key, const RequestInputs& inputs, FakeClock& clock) {
  return build_figures(kinds_model(), key, inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       clock.reader());
}

// Returns the first figure whose title contains part, or null when none does, so callers assert on
// the pointer before they use it. The pointer leads into the vector passed in, which therefore has
// to be a named variable that outlives it.
const Figure* titled(const std::vector<Figure>& figures, std::string_view part) {
  for (const Figure& f : figures)
    if (f.title.find(part) != std::string::npos) return &f;
  return nullptr;
}

// Input records as a procedure declares them, for contexts built by hand.
struct Declared {
  // Each record points at its entry in decls. Growing decls after construction could move the
  // entries and leave those pointers dangling, and a copied Declared would still point into the
  // one it was copied from. Tests change the records only.
  std::vector<InputDecl> decls;
  std::vector<InputRecord> records;
  struct Row {
    std::string symbol;
    std::string type;
    std::string unit;
  };
  explicit Declared(const std::vector<Row>& rows) {
    decls.reserve(rows.size());
    for (const Row& row : rows) {
      InputDecl decl;
      decl.symbol = row.symbol;
      // The kind is number for every row, even where the type is edges, matrix or choice; the rows
      // vary only the symbol, the type and the unit.
      decl.kind = "number";
      decl.type = row.type;
      decls.push_back(decl);
    }
    // A second loop, run once decls has its final size, so the addresses stored in the records
    // stay valid.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      InputRecord record;
      record.symbol = rows[i].symbol;
      record.type = rows[i].type;
      record.unit = rows[i].unit;
      // The symbol doubles as the meaning, so a text that shows an input's meaning shows its
      // symbol in these tests.
      record.meaning = rows[i].symbol;
      record.declaration = &decls[i];
      records.push_back(record);
    }
  }
};

// The context keeps the addresses of inputs and records, not their contents. Both have to outlive
// it, which is why the tests hold them in named variables, even when they are empty. Later changes
// to either are seen through the context.
FigureContext context_of(const std::vector<OutputEntry>& outputs, const RequestInputs& inputs,
                         const std::vector<InputRecord>& records) {
  FigureContext context;
  context.outputs = outputs;
  context.inputs = &inputs;
  context.records = &records;
  context.answer_text = "headline";
  return context;
}

class FigureKinds : public ::testing::Test {
 protected:
  // seen_on and kinds_calls live outside the fixture and would carry over from one test to the
  // next. Clearing them lets a test count its own solves from zero.
  void SetUp() override {
    seen_on.clear();
    kinds_calls = 0;
  }
  FakeClock clock;
};

// ---------------------------------------------------------------------------
// Bars for every choice

TEST_F(FigureKinds, ChoiceBarsHighlightTheUsersChoice) {
  // The padded upper-case text has to be recognised as the choice true, while the caption quotes
  // it as typed. That is why the expected caption has two spaces after the last equals sign and
  // one before the full stop.
  const RequestInputs inputs{{"a", InputValue(std::string("2 m"))}, {"on", InputValue(std::string(" TRUE "))}};
  const auto figures = figures_of("fig_switch", inputs, clock);
  const Figure* bars = titled(figures, "for each choice of");
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->title, "Result for each choice of switch position");
  EXPECT_EQ(bars->caption,
            "Result for every choice of on, every other input as you entered it (highlighted: your choice). "
            "true: 4; false: 2. Your inputs: a = 2 m, on =  TRUE .");
  EXPECT_EQ(std::count(seen_on.begin(), seen_on.end(), false), 1);  // one solve, for "false"
  // The closing quote belongs to the pattern: without it, qvp-b would also match qvp-b4 and the
  // two bars could not be told apart.
  EXPECT_NE(bars->svg.find("<rect class=\"qvp-b\""), std::string::npos);   // the user's "true"
  EXPECT_NE(bars->svg.find("<rect class=\"qvp-b4\""), std::string::npos);  // "false" in grey
  // Position in the SVG text stands for drawing order: the bar for true is written before the one
  // for false.
  EXPECT_LT(bars->svg.find("class=\"qvp-b\""), bars->svg.find("class=\"qvp-b4\""));
  expect_renders(figures);
}

TEST_F(FigureKinds, ChoiceBarsSkipAnInputOfThirteenChoices) {
  const RequestInputs inputs{{"a", InputValue(2.0)}, {"mode", InputValue(std::string("c1"))}};
  Declared declared({{"a", "number", ""}, {"mode", "choice", ""}});
  // Fills the choices c1 to c13 by hand. The value entered for mode, c1, is one of them, so it is
  // the choice that needs no new solve.
  for (int i = 1; i <= 13; ++i) declared.records[1].choices.push_back("c" + std::to_string(i));
  FigureContext context = context_of({{"y", "", "result", parse("2")}}, inputs, declared.records);
  // context_of sets no series, so the test names y as the result to draw.
  context.series = {{"y", std::nullopt}};
  FigureSampler sampler(kinds_model(), "fig_switch", std::nullopt, 400, std::nullopt, clock.reader());
  sampler.record_cached_cost(100);
  EXPECT_FALSE(choice_bars_figure(sampler, context));
  // The refusal has to come before any solve. This also makes the later count exact, because the
  // same sampler serves both calls: 0 from the first, then 11 from the second.
  EXPECT_EQ(sampler.started, 0u);
  // The context points at declared.records, so cutting the list here reaches it without building a
  // new context. Twelve choices less the user's c1 leave 11 solves.
  declared.records[1].choices.resize(12);  // twelve may be drawn: every other choice is solved
  // The returned figure is dropped on purpose; this half checks only how many solves were started.
  choice_bars_figure(sampler, context);
  EXPECT_EQ(sampler.started, 11u);
}

// ---------------------------------------------------------------------------
// Values side by side and named numbers

TEST(FigureValues, OneBarPerUnitGroupAndTheCaption) {
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  const FigureContext context = context_of({{"P", "kW", "active power", parse("3")},
                                            {"Q", "kvar", "reactive power", parse("4")},
                                            {"S", "kVA", "apparent power", parse("5")},
                                            {"pf", "", "power factor", parse("0.6")}},
                                           inputs, records);
  // The second argument acts as the least number of bars. Four answers in four different units
  // form no group of two, so 2 gives nothing, while 1 accepts the first answer, P, on its own.
  EXPECT_FALSE(values_side_by_side(context, 2));
  const std::optional<FigureBody> one = values_side_by_side(context, 1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->title, "The computed active power");
  EXPECT_EQ(one->caption_start, "The answer for your inputs: P (active power) = 3.");
  EXPECT_EQ(count_of(one->body, "<rect class=\"qvp-b\""), 1u);
  EXPECT_NE(one->body.find(">P (kW)</text>"), std::string::npos);
  framed(one);

  std::vector<OutputEntry> fifteen;
  // All fifteen share the unit m and so form one group, and each value equals its index, which
  // makes the cut easy to see. The empty meaning falls back to the symbol, hence x1 (x1) = 1 in
  // the caption.
  for (int i = 1; i <= 15; ++i) fifteen.push_back({"x" + std::to_string(i), "m", "", JsonValue::from_i64(i)});
  const FigureContext many = context_of(fifteen, inputs, records);
  const std::optional<FigureBody> twelve = values_side_by_side(many, 2);
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->title, "The computed values side by side");
  EXPECT_EQ(count_of(twelve->body, "<rect class=\"qvp-b\""), 12u);
  // The full stop right after 12 shows that the caption's list ends with the last bar drawn. Bars
  // and caption have to be cut at the same entry, or the text would name values that the picture
  // lacks.
  EXPECT_NE(twelve->caption_start.find("; x12 (x12) = 12."), std::string::npos);
  EXPECT_EQ(twelve->caption_start.find("x13"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(twelve->caption_start.rfind("Every answer of one unit for your inputs: x1 (x1) = 1; ", 0), 0u);
  framed(twelve);
}

TEST(FigureValues, NamedNumbersButNotComplexNumbers) {
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  // An object with exactly the names re and im is one complex number, not two named numbers, so it
  // is refused even when a single bar would do. Below, re beside x is accepted: the name re alone
  // does not make a value complex.
  EXPECT_FALSE(named_numbers_figure(context_of({{"z", "", "", parse(R"({"re": 1, "im": 2})")}}, inputs, records), 1));
  const std::optional<FigureBody> named =
      named_numbers_figure(context_of({{"z", "", "costs", parse(R"({"re": 1, "x": 2})")}}, inputs, records), 2);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->title, "The computed costs");
  EXPECT_EQ(named->caption_start, "Costs for your inputs: re 1, x 2.");
  framed(named);
  // Builds an object with the keys k0 to k30, each 1, and closes the brace at the parse. These 31
  // names are too many to draw, although the least count is only 1.
  std::string big = "{";
  for (int i = 0; i < 31; ++i) big += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
  EXPECT_FALSE(named_numbers_figure(context_of({{"z", "", "", parse(big + "}")}}, inputs, records), 1));
}

// ---------------------------------------------------------------------------
// Entries of a list answer

TEST(FigureLists, APlottedPair) {
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  const std::optional<FigureBody> pair = list_entries_figure(context_of(
      {{"t", "s", "time", parse("[0, 1, 2, 3]")}, {"P", "W", "power", parse("[0.5, 1.5, 2.25, 3]")}}, inputs, records));
  ASSERT_TRUE(pair);
  // Two lists of equal length are read as one curve, with t across and P up. The pairs run from
  // (0, 0.5) to (3, 3), which gives the four points of the caption.
  EXPECT_EQ(pair->caption_start, "The computed P plotted against t (4 points, from your inputs).");
  EXPECT_EQ(pair->title, "Power against time");
  EXPECT_EQ(count_of(pair->body, "<path class=\"qvp-c\""), 1u);
  EXPECT_EQ(count_of(pair->body, "<circle class=\"qvp-d\""), 4u);
  EXPECT_EQ(count_of(pair->body, "\"/><circle class=\"qvp-d\""), 4u);  // each dot on its stem
  EXPECT_EQ(pair->body.find("<rect class=\"qvp-b\""), std::string::npos);  // no legend
  framed(pair);
}

TEST(FigureLists, FortyEntriesAreBarsFortyOneAreLines) {
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  // The values repeat 0, 7, 3, 10, 6, 2, 9, 5, 1, 8, 4. A list of 40 holds four zeros, at i = 0,
  // 11, 22 and 33, so 36 bars have a height of their own; that is the lower bound checked below.
  auto list = [](int n) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) text += (i ? ", " : "") + std::to_string((i * 7) % 11);
    return text + "]";
  };
  const std::optional<FigureBody> bars = list_entries_figure(context_of({{"v", "", "", parse(list(40))}}, inputs, records));
  ASSERT_TRUE(bars);
  EXPECT_GE(count_of(bars->body, "<rect class=\"qvp-b\""), 36u);  // zero values draw thin bars too
  EXPECT_EQ(bars->body.find("<path"), std::string::npos);
  // A long list is quoted by its first eight entries and an ellipsis, while the count still gives
  // the full 40.
  EXPECT_NE(bars->caption_start.find("(40 entries: 0, 7, 3, 10, 6, 2, 9, 5, ...)."), std::string::npos);
  framed(bars);
  const std::optional<FigureBody> lines = list_entries_figure(context_of({{"v", "", "", parse(list(41))}}, inputs, records));
  ASSERT_TRUE(lines);
  EXPECT_NE(lines->body.find("<path class=\"qvp-c\""), std::string::npos);
  EXPECT_EQ(lines->body.find("<rect class=\"qvp-b\""), std::string::npos);
  framed(lines);
}

TEST(FigureLists, SimilarListsGoTogether) {
  std::vector<OutputEntry> outputs;
  // Four lists alike in unit and length, of which three are drawn: I4 is missing from the title
  // and the caption. Five entries are few enough for the caption to quote them all.
  for (const char* symbol : {"I1", "I2", "I3", "I4"}) outputs.push_back({symbol, "A", "", parse("[1.5, 1, 3, 2, 2]")});
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  const std::optional<FigureBody> group = list_entries_figure(context_of(outputs, inputs, records));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->title, "The computed I1, I2, I3");
  EXPECT_EQ(group->caption_start, "Every entry of I1, I2, I3 as computed for your inputs (5 entries, I1 first: 1.5, 1, 3, 2, 2).");
  framed(group);
  // Unit, length and values are the same in all four, so only the names can separate them. P_loss
  // and Q_loss share the part after the underscore and go together; V_mag and V_ang share only the
  // part before it and do not. The sizes checked below include the list asked about.
  const std::vector<OutputEntry> named{{"P_loss", "W", "", parse("[1, 2]")},
                                       {"Q_loss", "W", "", parse("[1, 2]")},
                                       {"V_mag", "W", "", parse("[1, 2]")},
                                       {"V_ang", "W", "", parse("[1, 2]")}};
  const std::vector<NumberList> lists = number_lists(named);
  EXPECT_EQ(companion_lists(lists, lists[0], 3).size(), 2u);  // P_loss and Q_loss
  EXPECT_EQ(companion_lists(lists, lists[2], 3).size(), 1u);  // V_mag alone
}

// ---------------------------------------------------------------------------
// Heat map over two inputs

TEST(FigureHeatMap, SidesFromTheAllowance) {
  // An allowance of 24 is one short of the 5 x 5 = 25 cells of the smallest map here, so the side
  // is 0. Larger allowances are not used up: 121 cells would fit into 200, yet the side stays at
  // 10 and reaches 11 only at 202.
  EXPECT_EQ(heat_map_side(24), 0u);
  EXPECT_EQ(heat_map_side(25), 5u);
  EXPECT_EQ(heat_map_side(100), 7u);
  EXPECT_EQ(heat_map_side(200), 10u);
  EXPECT_EQ(heat_map_side(202), 11u);
}

// Holds the inputs, the records and the context as members because the context stores the
// addresses of the first two. zones refills them in that order before each map, so one test can
// draw several.
class FigureZones : public FigureKinds {
 protected:
  // Draws the map over a and b with k held fixed. k governs how many different texts the cells can
  // show: with 2 the legend has z0 and z1, with 5 there is one text too many and the result is
  // empty.
  std::optional<FigureBody> zones(std::int64_t k) {
    inputs = {{"a", InputValue(2.0)}, {"b", InputValue(2.0)}, {"k", InputValue(k)}};
    records = input_records(kinds_model().data, "fig_zone");
    context = context_of({{"zone", "", "zone name", JsonValue::string("z0")}, {"s", "", "sum", parse("4")}}, inputs,
                         records);
    SweptInput x;
    x.name = "a";
    x.display_name = "first coordinate";
    x.v = 2;
    x.text_output = "zone";
    SweptInput y = x;
    y.name = "b";
    y.display_name = "second coordinate";
    // y began as a copy of x and would otherwise carry the text output too. Only the first input
    // names the output whose texts colour the cells.
    y.text_output.reset();
    FigureSampler sampler(kinds_model(), "fig_zone", std::nullopt, 400, std::nullopt, clock.reader());
    sampler.record_cached_cost(100);
    return two_input_heat_map(sampler, context, x, y);
  }
  RequestInputs inputs;
  std::vector<InputRecord> records;
  FigureContext context;
};

TEST_F(FigureZones, TextsColourTheCells) {
  const std::optional<FigureBody> map = zones(2);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->title, "Zone name over a and b");
  // The 121 combinations are the full 11 x 11 grid, the largest side checked in the test of the
  // allowance above.
  EXPECT_EQ(map->caption_start.rfind("Zone name for 121 11 x 11 combinations of a and b around your inputs", 0), 0u);
  EXPECT_NE(map->caption_start.find("which give z0. Blank cells admit no answer."), std::string::npos);
  // the ring and the marker on the user's values, the legend in the order met
  EXPECT_NE(map->body.find("<circle class=\"qvp-k\" cx=\"300.0\" cy=\"161.0\" r=\"8\"/>"), std::string::npos);
  for (const auto& [text, css] : {std::pair{">z1</text>", "<rect class=\"qvp-b\""}, {">z0</text>", "<rect class=\"qvp-b2\""}}) {
    const std::size_t at = map->body.find(text);
    ASSERT_NE(at, std::string::npos);
    // Walks back from the legend text to the nearest rectangle before it, which is its colour
    // swatch, and compares the class there. z1 has the first colour although the user's own answer
    // is z0, since colours follow the order in which cells are met.
    EXPECT_EQ(map->body.compare(map->body.rfind("<rect class=", at), std::string_view(css).size(), css), 0) << text;
  }
  framed(map);
  EXPECT_FALSE(zones(5));  // a fifth text: no figure
}

// ---------------------------------------------------------------------------
// Networks

TEST(FigureNetwork, ATriangleOnTheCircle) {
  const RequestInputs inputs{{"g", InputValue(std::string("A-B 2, B-C 1, C-A 1.5"))}};
  Declared declared({{"g", "edges", ""}});
  const FigureContext context = context_of({{"d", "", "", parse("1")}}, inputs, declared.records);
  const std::vector<NetworkEdge> edges{{"A", "B", 2.0}, {"B", "C", std::nullopt}, {"C", "A", 1.5}};
  const std::optional<FigureBody> network = network_of_edges(context, edges, "g", true);
  ASSERT_TRUE(network);
  EXPECT_EQ(network->title, "The network of g (3 nodes, 3 edges)");
  EXPECT_EQ(network->caption_start,
            "The 3 edges as given (weights written on them), drawn with the nodes on a circle.");
  // A is the first node named and sits at the top of the circle, on the vertical middle line x =
  // 300.
  EXPECT_NE(network->body.find("<circle class=\"qvp-d4\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/>"), std::string::npos);
  // Three edges but two weight texts: B-C carries no weight in the hand-built list, and nothing is
  // written on it.
  EXPECT_EQ(count_of(network->body, "<text class=\"qvp-vt\""), 2u);
  framed(network);
  // the whole-weighted network read from the input gives the same picture
  const std::optional<FigureBody> read = network_figure(context);
  ASSERT_TRUE(read);
  // Only the titles are compared. The input text gives B-C the weight 1, which the hand-built edge
  // lacks, so the two bodies need not be equal.
  EXPECT_EQ(read->title, network->title);
}

TEST(FigureNetwork, FilledAndRingedNodes) {
  const RequestInputs inputs{{"g", InputValue(std::string("A-B, B-C, C-A"))}, {"s", InputValue(std::string("A"))}};
  Declared declared({{"g", "edges", ""}, {"s", "text", ""}});
  const FigureContext context = context_of({{"path", "", "", parse(R"(["A", "C"])")},
                                            {"best_node", "", "", JsonValue::string("B")},
                                            {"farthest", "", "", JsonValue::string("B")}},
                                           inputs, declared.records);
  const std::optional<FigureBody> network = network_figure(context);
  ASSERT_TRUE(network);
  // The filled names follow the order of the outputs: A and C from path, then B once for best_node
  // and once for farthest, with the repeat kept. The ring comes from the input s. A is both filled
  // and ringed, which works because the ring's radius of 18 lies outside the node's 13.
  EXPECT_EQ(network->caption_start,
            "The 3 edges as given, drawn with the nodes on a circle. Filled: nodes named by the answer (A, C, B, B). "
            "Ringed: nodes named in the inputs (A).");
  EXPECT_NE(network->body.find("<circle class=\"qvp-k\" cx=\"300.0\" cy=\"56.0\" r=\"18.0\"/>"), std::string::npos);
  framed(network);
}

TEST(FigureNetwork, ComputedEdgesAndPerNodeValues) {
  const RequestInputs inputs;
  const std::vector<InputRecord> records;
  // With no edge input, the edges come from the answer itself. V has one entry for each of the
  // three nodes, and its 1.5 names no node, so the list is read as values to write under the
  // nodes.
  const std::optional<FigureBody> computed = network_figure(context_of(
      {{"edges", "", "", parse("[[1, 2], [2, 3]]")}, {"V", "", "", parse("[1.5, 2, 3]")}}, inputs, records));
  ASSERT_TRUE(computed);
  EXPECT_EQ(computed->title, "The computed edges as a graph");
  EXPECT_EQ(computed->caption_start, "The 2 edges as given, drawn with the nodes on a circle. Under each node: its V.");
  // the numbers [1, 2, 3] each name a node: no values, and no fill (not shorter than the nodes)
  const std::optional<FigureBody> named = network_figure(context_of(
      {{"edges", "", "", parse("[[1, 2], [2, 3]]")}, {"V", "", "", parse("[1, 2, 3]")}}, inputs, records));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->caption_start, "The 2 edges as given, drawn with the nodes on a circle.");
  // whole floats name no node: 1.0 and 2.0 fill nothing, while 1 and 2 do
  const std::optional<FigureBody> floats = network_figure(context_of(
      {{"edges", "", "", parse("[[1, 2], [2, 3]]")}, {"flows", "", "", parse("[1.0, 2.0]")}}, inputs, records));
  ASSERT_TRUE(floats);
  EXPECT_EQ(floats->caption_start.find("Filled"), std::string::npos);
  const std::optional<FigureBody> integers = network_figure(context_of(
      {{"edges", "", "", parse("[[1, 2], [2, 3]]")}, {"path", "", "", parse("[1, 2]")}}, inputs, records));
  ASSERT_TRUE(integers);
  EXPECT_NE(integers->caption_start.find(" Filled: nodes named by the answer (1, 2)."), std::string::npos);
  // A row with a single entry has no second end and makes no edge, so nothing is left to draw.
  EXPECT_FALSE(network_figure(context_of({{"edges", "", "", parse("[[5]]")}}, inputs, records)));
}

TEST(FigureNetwork, CrowdedTextsGiveWay) {
  // Rings of n buses with a weight on every line and a value under every
  // bus: what has no room is left out, and the caption says only what is
  // written.
  struct Row {
    const char* name;
    int n;
    bool long_names;
    // weights and values are expectations, not settings: every ring is built with both, and these
    // say whether the caption should still mention them.
    bool weights;
    bool values;
    std::string first_name;  // as drawn
  };
  const std::vector<Row> rows = {
      {"5 buses: everything", 5, false, true, true, "1"},
      {"8 buses: the weights meet the values and are left out", 8, false, false, true, "1"},
      {"24 buses: names only", 24, false, false, false, "1"},
      {"24 long names as the reader cuts them", 24, true, false, false, "b..."},
      {"32 long names cut to the room between buses", 32, true, false, false, "1x"},
  };
  for (const Row& row : rows) {
    std::vector<NetworkEdge> edges;
    // The index wraps round, so the last edge closes the ring: with 5 buses name(4) is 5 and
    // name(5) is 1 again. Long names turn 1 into bus1x.
    auto name = [&](int i) { return (row.long_names ? "bus" : "") + std::to_string(i % row.n + 1) + (row.long_names ? "x" : ""); };
    for (int i = 0; i < row.n; ++i) edges.push_back({name(i), name(i + 1), 0.125 * (i + 1)});
    JsonValue values = JsonValue::array();
    // One value per bus, with enough digits and a minus sign to make the texts wide, so that they
    // compete with the weights and names for room.
    for (int i = 0; i < row.n; ++i) values.push_back(JsonValue::from_f64(-1.23456 * i));
    const RequestInputs inputs;
    const std::vector<InputRecord> records;
    const std::optional<FigureBody> network = network_of_edges(context_of({{"theta", "", "", values}}, inputs, records),
                                                               edges, "lines", true);
    ASSERT_TRUE(network) << row.name;
    EXPECT_EQ(network->caption_start.find(" (weights written on them)") != std::string::npos, row.weights) << row.name;
    EXPECT_EQ(network->caption_start.find(" Under each node: its theta.") != std::string::npos, row.values) << row.name;
    // The pattern spans the whole text element, so a drawn 11 cannot pass for the name 1.
    EXPECT_NE(network->body.find("text-anchor=\"middle\">" + row.first_name + "</text>"), std::string::npos) << row.name;
    framed(network);  // no text runs off the frame or over another
  }
}

TEST(FigureNetwork, GivenCoordinates) {
  const RequestInputs inputs{{"g", InputValue(std::string("0-1, 1-2"))}, {"xy", InputValue(std::string("0 0; 1 0; 0 1"))}};
  Declared declared({{"g", "edges", ""}, {"xy", "matrix", ""}});
  const std::optional<FigureBody> network = network_figure(context_of({{"d", "", "", parse("1")}}, inputs, declared.records));
  ASSERT_TRUE(network);
  // Row i of xy places node i. One unit spans 201.8 both ways, from 199.1 to 400.9 across and from
  // 261.9 to 60.1 up. SVG counts y downwards, so the node at height 1 has the smaller cy.
  for (const char* at : {"cx=\"199.1\" cy=\"261.9\"", "cx=\"400.9\" cy=\"261.9\"", "cx=\"199.1\" cy=\"60.1\""})
    EXPECT_NE(network->body.find(at), std::string::npos) << at;
  EXPECT_NE(network->caption_start.find("drawn at the given coordinates."), std::string::npos);
}

// ---------------------------------------------------------------------------
// Points and vectors in the plane

TEST(FigurePlane, VectorsFromTheOrigin) {
  const RequestInputs inputs{{"a", InputValue(std::string("3, 0"))}};
  Declared declared({{"a", "vector", "N"}});
  const std::optional<FigureBody> plane = plane_figure(context_of({{"F", "N", "", parse("[0, 4]")}}, inputs, declared.records));
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->title, "The vectors in the plane");
  // The origin lies at (224.4, 261.9) and one unit is about 50.4 in both directions: 3 units
  // across end at 375.6, and the 4 units of F end at 60.1. Unequal scales would distort lengths
  // and angles. The label stands 10 right of the tip and 10 above it.
  EXPECT_NE(plane->body.find("<line class=\"qvp-c4\" x1=\"224.4\" y1=\"261.9\" x2=\"375.6\" y2=\"261.9\"/>"
                             "<circle class=\"qvp-d4\" cx=\"375.6\" cy=\"261.9\" r=\"4.5\"/>"
                             "<text class=\"qvp-bt\" x=\"385.6\" y=\"251.9\" text-anchor=\"start\">a (3, 0)</text>"),
            std::string::npos);
  EXPECT_NE(plane->body.find("<line class=\"qvp-c2\" x1=\"224.4\" y1=\"261.9\" x2=\"224.4\" y2=\"60.1\"/>"
                             "<circle class=\"qvp-d2\""),
            std::string::npos);
  EXPECT_EQ(plane->caption_start, "Each vector drawn from the origin: a = (3, 0), F = (0, 4) (answers drawn bold).");
  framed(plane);
  // The input a is in N and the answer now in kN. Arrows in different units cannot share one
  // scale, so there is no figure.
  EXPECT_FALSE(plane_figure(context_of({{"F", "kN", "", parse("[0, 4]")}}, inputs, declared.records)));
}

TEST(FigurePlane, PointsWithLineAndStar) {
  const RequestInputs inputs{{"X", InputValue(std::string("0 0; 2 0; 0 2; 2 2"))},
                             {"w", InputValue(std::string("1, 1"))},
                             {"b", InputValue(std::string("-2"))},
                             {"q", InputValue(std::string("1, 1"))}};
  // w and q hold the same numbers and differ only in their part: w joins b in the line, while q
  // becomes the star. Swapping the names would change the picture.
  Declared declared({{"X", "matrix", ""}, {"w", "vector", ""}, {"b", "number", ""}, {"q", "vector", ""}});
  const std::optional<FigureBody> plane = plane_figure(context_of({{"d", "", "", parse("1")}}, inputs, declared.records));
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->title, "The points of X in the plane");
  EXPECT_EQ(plane->caption_start,
            "The 4 rows of X as points (first column across, second up). Star: q = (1, 1). Line: where w.x + b = 0.");
  for (const char* at : {"cx=\"199.1\" cy=\"261.9\"", "cx=\"400.9\" cy=\"261.9\"", "cx=\"199.1\" cy=\"60.1\"",
                         "cx=\"400.9\" cy=\"60.1\""})
    EXPECT_NE(plane->body.find(at), std::string::npos) << at;
  // The line is x + y = 2, through the points (0, 2) and (2, 0), drawn at (199.1, 60.1) and
  // (400.9, 261.9). It is extended to x = 96 and x = 504, 103.1 beyond each point, which puts its
  // ends at y = -43 and y = 365.
  EXPECT_NE(plane->body.find("<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"96.0\" y1=\"-43.0\" x2=\"504.0\" y2=\"365.0\"/>"),
            std::string::npos);
  // The star is centred on (300, 161), where (1, 1) falls halfway between the corner points; its
  // top tip is 9 above that.
  EXPECT_NE(plane->body.find("<path class=\"qvp-m\" d=\"M300.0,152.0 L308.0,167.0 L292.0,158.0 L308.0,158.0 L292.0,167.0 Z\"/>"),
            std::string::npos);
  framed(plane);
}

// ---------------------------------------------------------------------------
// The choice of kinds

TEST_F(FigureKinds, ThreeFiguresAfterTheStructuralKindsEndTheList) {
  const RequestInputs inputs{{"a", InputValue(2.0)}, {"b", InputValue(3.0)}};
  const auto figures = figures_of("fig_three", inputs, clock);
  // An assertion rather than an expectation, because the lines below index three entries. The
  // order is part of the check: the figure of a varied input comes first, then the graph and the
  // matrix read from the answer.
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_NE(figures[0].title.find(" varies"), std::string::npos) << figures[0].title;
  EXPECT_EQ(figures[1].title, "The computed edges as a graph");
  EXPECT_EQ(figures[2].title, "The computed matrix of the factors (2 x 2)");
  expect_renders(figures);
}

}  // namespace
}  // namespace qv::figures
