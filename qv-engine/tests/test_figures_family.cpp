// Figure kinds that the energy model never draws but other models of the
// family do: heat maps of matrices, complex roots, truth tables and
// Karnaugh maps, letter text inputs, growing prefixes, letter shifts and
// genotypes. On the fixture model figure_kinds_model.json and a fake clock;
// every figure is parsed as XML and rendered by librsvg.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "figures/genotype.h"
#include "figures/grid.h"
#include "figures/letters.h"
#include "figures/probe.h"
#include "figures/roots.h"
#include "figures/truth.h"
#include "figures_test_support.h"

namespace qv::figures {
namespace {

using figures_test::count_of;
using figures_test::expect_renders;
using figures_test::FakeClock;
using figures_test::framed;
using figures_test::kinds_calls;
using figures_test::kinds_model;

// The result is unwrapped with no check of its own, so callers must pass well-formed JSON. The
// tests use it for literals they spell out themselves.
JsonValue parse(std::string_view text) { return json_parse(text).value(); }

// What is wrong with the layout of a body framed as a figure.
std::vector<std::string> framed_layout_faults(const std::string& body) {
  // The checker takes a complete figure, so the bare body is first framed into an empty list, with
  // a one-letter title and a short caption that play no part in the test. The at(0) throws if the
  // frame added nothing, which ends the test instead of reading past the list.
  std::vector<Figure> list;
  svg_frame("", "fig", list, FigureBody{"T", body, "C."});
  return svg_check::layout_faults(list.at(0).svg);
}

// The texts of the elements in the order written: ">AA</text>" and so on.
std::vector<std::string> texts_of_class(std::string_view svg, std::string_view css) {
  // Matching includes both quotes around the class name, so asking for qvp-t does not also collect
  // qvp-lt, qvp-bt or qvp-mt. This needs class to be the first attribute of the text element and
  // to hold that one name. The content is returned as it stands in the SVG, still escaped.
  std::vector<std::string> texts;
  const std::string open = "<text class=\"" + std::string(css) + "\"";
  for (std::size_t at = svg.find(open); at != std::string_view::npos; at = svg.find(open, at + 1)) {
    const std::size_t start = svg.find('>', at) + 1;
    texts.emplace_back(svg.substr(start, svg.find("</text>", start) - start));
  }
  return texts;
}

// Tests here share a counter that lives outside the fixture, so it is set to zero before each of
// them; otherwise the expected numbers of solves would depend on which tests ran earlier.
class FigureFamily : public ::testing::Test {
 protected:
  void SetUp() override { kinds_calls = 0; }
  // The optional arguments, among them the cached solve, are left empty. The user's own answer is
  // therefore solved inside the call and counts towards kinds_calls along with the samples.
  std::vector<Figure> figures_of(std::string_view key, const RequestInputs& inputs) {
    return build_figures(kinds_model(), key, inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         clock.reader());
  }
  // Builds a context for calling one kind of figure directly, with hand-written outputs instead of
  // a solve. The context keeps plain pointers: inputs must outlive it, and records points at the
  // fixture's member, so a second call replaces the records that an earlier context sees. Finish
  // with one context before making another for a different key.
  FigureContext context_of(std::string_view key, std::vector<OutputEntry> outputs, const RequestInputs& inputs) {
    records = input_records(kinds_model().data, key);
    FigureContext context;
    context.outputs = std::move(outputs);
    context.inputs = &inputs;
    context.records = &records;
    context.answer_text = "headline";
    return context;
  }
  FakeClock clock;
  std::vector<InputRecord> records;
};

// ---------------------------------------------------------------------------
// Heat grids

TEST(FigureGrid, ThreeByThree) {
  // Opacity grows with the size of a value relative to the largest in the matrix, here 2: 0.12 +
  // 0.78 x |v| / 2. That gives 0.90 for -2, 0.12 for 0 and 0.51 for 1. Cells lie 70 apart, and the
  // squares are 69 wide, which leaves a gap of 1 between neighbours.
  const std::string body =
      heat_grid_body({{-2, 0, 1}, {2, 1, 1}, {1, 1, NAN}}, {"a", "b", "c"}, {"x", "y", "z"}, "headline");
  for (const char* square : {"x=\"202.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.90\"",
                             "x=\"272.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.12\"",
                             "x=\"342.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.51\"",
                             "x=\"202.0\" y=\"122.0\"", "x=\"272.0\" y=\"192.0\""})
    EXPECT_NE(body.find(square), std::string::npos) << square;
  // Sign is shown by class, since opacity carries the size alone: -2 gets qvp-hn, while 0 counts
  // with the positive values and gets qvp-hp.
  EXPECT_NE(body.find("<rect class=\"qvp-hn\" x=\"202.0\" y=\"52.0\""), std::string::npos);
  EXPECT_NE(body.find("<rect class=\"qvp-hp\" x=\"272.0\" y=\"52.0\""), std::string::npos);
  // the missing entry: an outlined square of the full cell, no value
  EXPECT_NE(body.find("<rect class=\"qvp-f\" x=\"342.0\" y=\"192.0\" width=\"70.0\" height=\"70.0\"/>"), std::string::npos);
  // Nine entries less the NAN leave eight value texts.
  EXPECT_EQ(count_of(body, "<text class=\"qvp-ht\""), 8u);
  EXPECT_NE(body.find("font-size=\"14\">-2</text>"), std::string::npos);
  // The labels take their class's size (a font-size attribute would be
  // overridden by it).
  for (const char* y : {"y=\"91.0\"", "y=\"161.0\"", "y=\"231.0\""})
    EXPECT_NE(body.find(std::string("<text class=\"qvp-lt\" x=\"197.0\" ") + y + " text-anchor=\"end\">"), std::string::npos)
        << y;
  EXPECT_EQ(framed_layout_faults(body), std::vector<std::string>{});
}

TEST(FigureGrid, ValuesOnlyInSmallGrids) {
  // The square grid of 144 cells still shows its values and one more column, 156 cells, shows
  // none. Both calls also pass no labels and no headline, which the grid has to accept.
  const std::vector<std::vector<double>> twelve(12, std::vector<double>(12, 1.0));
  const std::vector<std::vector<double>> thirteen(12, std::vector<double>(13, 1.0));
  EXPECT_EQ(count_of(heat_grid_body(twelve, {}, {}, ""), "<text class=\"qvp-ht\""), 144u);
  EXPECT_EQ(count_of(heat_grid_body(thirteen, {}, {}, ""), "<text class=\"qvp-ht\""), 0u);

  // Values are written as large as their squares allow, up to 14; values
  // that would need a smaller size than the smallest figure text are left
  // out; the labels are thinned and cut to their room.
  struct Row {
    const char* name;
    std::size_t rows;
    std::size_t columns;
    double value;
    std::size_t values;
    std::string size;
  };
  const std::vector<Row> rows = {
      {"2 x 2 of -253: written at 14", 2, 2, -253.0, 4, "font-size=\"14\""},
      {"2 x 2 of -2530: -2.53e+03 would need 12.3, so no value", 2, 2, -2530.0, 0, ""},
      {"3 x 40 of -2530: squares of 9.85 hold no value", 3, 40, -2530.0, 0, ""},
  };
  // All cells of a row's matrix hold the same number, so either every value fits or none does, and
  // the expected count is the full number of cells or 0. The long labels, up to "column 40", put
  // pressure on the label room, and the layout check at the end covers them.
  for (const Row& row : rows) {
    const std::vector<std::vector<double>> cells(row.rows, std::vector<double>(row.columns, row.value));
    std::vector<std::string> row_labels;
    std::vector<std::string> column_labels;
    for (std::size_t i = 0; i < row.rows; ++i) row_labels.push_back("row " + std::to_string(i + 1));
    for (std::size_t j = 0; j < row.columns; ++j) column_labels.push_back("column " + std::to_string(j + 1));
    const std::string body = heat_grid_body(cells, row_labels, column_labels, "headline");
    EXPECT_EQ(count_of(body, "<text class=\"qvp-ht\""), row.values) << row.name;
    // Cases that expect no values name no size, because there is no value text whose size could be
    // looked for.
    if (!row.size.empty()) {
      EXPECT_NE(body.find(row.size), std::string::npos) << row.name;
    }
    EXPECT_EQ(framed_layout_faults(body), std::vector<std::string>{}) << row.name;
  }
}

TEST(FigureGrid, TheMatrixOfAnAnswer) {
  const RequestInputs inputs;
  FigureContext context;
  context.inputs = &inputs;
  // Three matrices compete and the first two must be passed over, so the figure has to come from K
  // although it stands last. Its description supplies the title's wording, and its name is used in
  // the caption.
  context.outputs = {{"one", "", "", parse("[[5]]")},
                     {"edges", "", "", parse("[[1, 2], [2, 3]]")},
                     {"K", "", "stiffness", parse("[[1, 2, 3], [4, 5, 6]]")}};
  const std::optional<FigureBody> map = matrix_heat_map_figure(context);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->title, "The computed stiffness (2 x 3)");
  EXPECT_EQ(map->caption_start, "Each cell is one entry of K for your inputs (row by row; shade by size and sign).");
  EXPECT_NE(map->body.find("y=\"207.0\" text-anchor=\"middle\">3</text>"), std::string::npos);
  framed(map);
  // With K removed the remaining outputs are the two unsuitable ones, and the function returns no
  // figure rather than falling back to either.
  context.outputs.pop_back();
  EXPECT_FALSE(matrix_heat_map_figure(context));  // a 1 x 1 matrix and a matrix of edges
}

// ---------------------------------------------------------------------------
// Roots in the complex plane

TEST_F(FigureFamily, OneRootWithoutASweep) {
  const RequestInputs inputs;
  // The root is given as an output object with re and im parts. The nullptr passed to roots_figure
  // below means that no input is swept, so the drawing rests on this output alone.
  FigureContext context = context_of("fig_roots", {{"z", "", "root", parse(R"({"re": 0.5, "im": 0.866})")}}, inputs);
  FigureSampler sampler(kinds_model(), "fig_roots", std::nullopt, 400, std::nullopt, clock.reader());
  const std::optional<FigureBody> roots = roots_figure(sampler, context, nullptr);
  ASSERT_TRUE(roots);
  EXPECT_EQ(roots->title, "The roots in the complex plane");
  EXPECT_EQ(roots->caption_start, "Your inputs give z = 0.5 + 0.866i.");
  // Near the top of the plot and the right: the label under the point, left
  // of it.
  EXPECT_NE(roots->body.find("<circle class=\"qvp-m\" cx=\"358.2\" cy=\"60.1\" r=\"6\"/><text class=\"qvp-mt\" "
                             "x=\"348.2\" y=\"82.1\" text-anchor=\"end\">z = 0.5 + 0.866i</text>"),
            std::string::npos);
  // Sweep lines are drawn as paths and the unit circle as a dashed outline, so finding neither
  // shows that both stay away unless there is cause for them. The sampler must also stay
  // untouched, as there is nothing to vary.
  EXPECT_EQ(roots->body.find("<path"), std::string::npos);
  EXPECT_EQ(roots->body.find("stroke-dasharray"), std::string::npos);
  EXPECT_EQ(sampler.started, 0u);
  framed(roots);

  // An output described as a spectral radius brings in the unit circle. The circle reaches 1,
  // farther than the root's 0.866, so the scale shrinks to 100.9 per unit and its radius is drawn
  // as exactly that. The caption still lists z alone, since r is not a root.
  context.outputs.push_back({"r", "", "spectral radius", parse("1")});
  const std::optional<FigureBody> circled = roots_figure(sampler, context, nullptr);
  ASSERT_TRUE(circled);
  EXPECT_NE(circled->body.find("<circle class=\"qvp-c4\" stroke-dasharray=\"5 4\" cx=\"300.0\" cy=\"161.0\" r=\"100.9\"/>"),
            std::string::npos);
  EXPECT_EQ(circled->caption_start, "Your inputs give z = 0.5 + 0.866i. Dashed: the unit circle.");
}

TEST_F(FigureFamily, RootPathsAsAnInputVaries) {
  // From 50 upwards the expected counts are three tenths of the argument, rounded: 104 gives 31.2
  // and so 31. Small arguments get more than that share, 9 for 20 instead of 6, and even 0 yields
  // 2.
  EXPECT_EQ(root_path_samples(0), 2u);
  EXPECT_EQ(root_path_samples(20), 9u);
  EXPECT_EQ(root_path_samples(50), 15u);
  EXPECT_EQ(root_path_samples(100), 30u);
  EXPECT_EQ(root_path_samples(104), 31u);
  // With both inputs 1 the two roots are those of z^2 + z + 1, namely -0.5 plus and minus 0.866i.
  // They form a complex pair, so two separate lines are expected.
  const RequestInputs inputs{{"p", InputValue(1.0)}, {"q", InputValue(1.0)}};
  const auto figures = figures_of("fig_roots", inputs);
  const Figure* roots = nullptr;
  // The title is matched by its beginning because the test leaves open which input is swept. The
  // pointer refers into figures, which must stay alive and unchanged while it is used.
  for (const Figure& f : figures)
    if (f.title.starts_with("The roots in the complex plane as ")) roots = &f;
  ASSERT_NE(roots, nullptr);
  EXPECT_EQ(count_of(roots->svg, "<path class=\"qvp-c\""), 1u);
  EXPECT_EQ(count_of(roots->svg, "<path class=\"qvp-c2\""), 1u);
  EXPECT_NE(roots->caption.find("Your inputs give z1 = -0.5 + 0.866i, z2 = -0.5 - 0.866i. The lines trace each root as "),
            std::string::npos);
  expect_renders(figures);
}

// ---------------------------------------------------------------------------
// Truth tables and Karnaugh maps

TEST_F(FigureFamily, TruthTableOfAnAssignment) {
  // Reading the assignment as binary digits with a first gives the row: a=1, b=0 is 10, so row 2
  // counted from 0. Parity is nonzero in rows 01 and 10, hence the "2 of 4" in the caption.
  const RequestInputs inputs{{"assign", InputValue(std::string("a=1, b=0"))}};
  const auto figures = figures_of("fig_logic", inputs);
  ASSERT_FALSE(figures.empty());
  const Figure& table = figures[0];
  EXPECT_EQ(table.title, "Truth table: ok for every value of a, b");
  EXPECT_EQ(table.caption,
            "Parity of the true values for each of the 4 assignments of 0 and 1 to a, b, each computed with that "
            "assignment as assign and your other inputs as entered; 2 of 4 give a nonzero value. Ringed row: your "
            "assign (a=1, b=0) gives ok = 1. Your inputs: assign = a=1, b=0.");
  EXPECT_EQ(kinds_calls, 4);  // the user's own row is the answer: three more solves
  // Only the variables' cells carry qvp-t; the result column has a class of its own, so eight
  // texts are expected for four rows of two variables.
  EXPECT_EQ(texts_of_class(table.svg, "qvp-t"), (std::vector<std::string>{"0", "0", "0", "1", "1", "0", "1", "1"}));
  EXPECT_NE(table.svg.find("<rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\" width=\"220.0\" height=\"24.0\"/>"),
            std::string::npos);  // row number 2
  expect_renders(figures);
}

TEST_F(FigureFamily, KarnaughMapOfFiveVariables) {
  const RequestInputs inputs{{"assign", InputValue(std::string("a=1, b=0, c=1, d=0, e=1"))}};
  const auto figures = figures_of("fig_logic", inputs);
  ASSERT_FALSE(figures.empty());
  const Figure& map = figures[0];
  EXPECT_NE(map.caption.find(" (cells ordered as a Karnaugh map)"), std::string::npos);
  EXPECT_NE(map.caption.find("Ringed cell: your assign"), std::string::npos);
  // Column labels come first, then row labels, both in Gray order so that neighbouring cells
  // differ in one variable. The code at position i is i xor (i >> 1): position 2 gives 3, written
  // 011, and position 4 gives 6, written 110. Five variables split into c d e across and a b down.
  EXPECT_EQ(texts_of_class(map.svg, "qvp-lt"),
            (std::vector<std::string>{"000", "001", "011", "010", "110", "111", "101", "100", "00", "01", "11", "10"}));
  EXPECT_EQ(texts_of_class(map.svg, "qvp-l"), (std::vector<std::string>{"c d e", "a b"}));
  // The class is cut off before its closing quote so that cells of any qvp-b shade are counted: 8
  // columns by 4 rows make 32. The ring below is matched with the quote, as exactly one is wanted.
  EXPECT_EQ(count_of(map.svg, "<rect class=\"qvp-b"), 32u);
  EXPECT_EQ(count_of(map.svg, "<rect class=\"qvp-k\""), 1u);
  EXPECT_EQ(gray_label(1, 0, 2), "01");
  expect_renders(figures);
}

TEST_F(FigureFamily, TruthTablesOfFormulas) {
  struct Case {
    const char* name;
    RequestInputs inputs;
    std::string title;
    std::string caption;
    std::vector<std::string> bold;  // the column labels, then the answer cells row by row
    std::vector<std::string> bits;  // the variables' cells row by row
  };
  // A single formula needs no answer column, since its own column already is the answer. Two
  // formulas get one column each plus "holds". In the second case row 0 1 0 is the first where
  // both are 1 (a or b through b, not a or c through a), and that row is the ringed witness.
  const std::vector<Case> cases = {
      {"one formula that matters: its own column only",
       {{"f", InputValue(std::string("a and not b"))}},
       "Truth table of f over a, b",
       "Every assignment of true (1) and false (0) to a, b (4 rows), each computed with the variables of f replaced "
       "by those values. Column f: the formula's value in that row; 1 of 4 rows make it true. Ringed: witness (a = 1, "
       "b = 0). Your inputs: f = a and not b.",
       {"a", "b", "f", "0", "0", "1", "0"},
       {"0", "0", "0", "1", "1", "0", "1", "1"}},
      {"two formulas that matter: their columns and the answer's",
       {{"f", InputValue(std::string("a or b"))}, {"g", InputValue(std::string("not a or c"))}},
       "Truth table of f and g over a, b, c",
       "Every assignment of true (1) and false (0) to a, b, c (8 rows), each computed with the variables of f and g "
       "replaced by those values. Columns f, g: each formula's value in that row; column holds (both formulas hold): "
       "the answer for that row's values alone; 4 of 8 rows give true. Ringed: witness (a = 0, b = 1, c = 0). Your "
       "inputs: f = a or b, g = not a or c.",
       {"a", "b", "c", "f", "g", "holds", "0", "1", "0", "0", "1", "0", "1", "1", "1", "1", "1", "1",
        "1", "0", "0", "1", "1", "1", "1", "0", "0", "1", "1", "1"},
       {"0", "0", "0", "0", "0", "1", "0", "1", "0", "0", "1", "1", "1", "0", "0", "1", "0", "1", "1", "1", "0",
        "1", "1", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto figures = figures_of("fig_formula", c.inputs);
    ASSERT_FALSE(figures.empty());
    const Figure& table = figures[0];
    EXPECT_EQ(table.title, c.title);
    EXPECT_EQ(table.caption, c.caption);
    EXPECT_EQ(texts_of_class(table.svg, "qvp-bt"), c.bold);
    EXPECT_EQ(texts_of_class(table.svg, "qvp-t"), c.bits);
    expect_renders(figures);
  }
}

TEST(FigureTruth, ValuesOnlyWhereAllFitTheirCells) {
  struct Row {
    const char* name;
    std::vector<std::string> variables;
    double value;
    std::size_t written;  // value texts
  };
  // The two cases with wide numbers expect no value text whatsoever, although some of their cells
  // hold a 0 that would fit: one value too wide for its cell removes them all, so a reader never
  // sees a partly filled table.
  const std::vector<Row> rows = {
      {"a table of 0 and 1", {"a", "b", "c"}, 1, 8},
      {"a table of wide numbers", {"a", "b", "c", "d"}, -1.235e5, 0},
      {"a map of 0 and 1", {"a", "b", "c", "d", "e"}, 1, 32},
      {"a map of numbers wider than its cells, long names", {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"},
       -1234.5, 0},
  };
  for (const Row& row : rows) {
    const std::size_t n = row.variables.size();
    TruthColumn column{"ok", {}};
    // Every third row, starting with row 0, gets 0 and the others get the value under test, so
    // narrow and wide texts are mixed in one figure. The shift is done on a 64-bit one to match
    // the type of the row counter.
    for (std::uint64_t r = 0; r < (std::uint64_t{1} << n); ++r) column.rows.push_back(RowResult{true, r % 3 ? row.value : 0});
    std::string out;
    if (n <= 4)
      truth_table_svg(out, row.variables, n, {column}, true, 2, "ok = yes");
    else
      karnaugh_map_svg(out, row.variables, n, column.rows, true, 2, "ok = yes");
    // A table writes its headers in the same class as its values, one for each variable and one
    // for the result, so they are added to the expected count. A map has no such headers in this
    // class.
    const std::size_t headers = n <= 4 ? n + 1 : 0;
    EXPECT_EQ(count_of(out, "<text class=\"qvp-bt\""), headers + row.written) << row.name;
    EXPECT_EQ(framed_layout_faults(out), std::vector<std::string>{}) << row.name;
  }
}

// ---------------------------------------------------------------------------
// Letters

TEST_F(FigureFamily, LetterTextInputs) {
  // Two letters are not enough when the limit passed is 2, whereas the three of "abc" below are:
  // the text must have more letters than the limit.
  const RequestInputs inputs{{"msg", InputValue(std::string("ab"))}};
  const FigureContext context = context_of("fig_letters", {}, inputs);
  EXPECT_TRUE(letter_text_inputs(context, 2).empty());
  // Spaces between words are accepted, and so is a letter outside ASCII, which takes two bytes in
  // UTF-8.
  for (const char* text : {"abc", "Hi there", "élan vital"}) {
    const RequestInputs one{{"msg", InputValue(std::string(text))}};
    EXPECT_EQ(letter_text_inputs(context_of("fig_letters", {}, one), 2).size(), 1u) << text;
  }
  // These have at least three letters each, so it is the hyphen, the digit or the tab that
  // disqualifies them and not their length.
  for (const char* text : {"a-b c", "abc1", "a\tb c"}) {
    const RequestInputs one{{"msg", InputValue(std::string(text))}};
    EXPECT_TRUE(letter_text_inputs(context_of("fig_letters", {}, one), 2).empty()) << text;
  }
}

TEST_F(FigureFamily, GrowingPrefixes) {
  // The score adds up places in the alphabet: 6 + 9 + 7 + 21 + 18 + 5 = 66, which is the n the
  // caption reports for the full word.
  const RequestInputs inputs{{"msg", InputValue(std::string("figure"))}};
  const auto figures = figures_of("fig_letters", inputs);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].title, "Letter score for growing prefixes of msg");
  EXPECT_EQ(figures[0].caption,
            "Letter score for the first 1, 2, ... letters of msg; the last point is your full input (n = 66). Your "
            "inputs: msg = figure.");
  EXPECT_EQ(kinds_calls, 6);  // the answer, then the prefixes of 1 to 5 letters
  EXPECT_NE(figures[0].svg.find(">your full input</text>"), std::string::npos);
  expect_renders(figures);
}

TEST_F(FigureFamily, LetterShift) {
  const RequestInputs inputs{{"msg", InputValue(std::string("Hello"))}};
  const std::optional<FigureBody> shift =
      letter_shift_figure(context_of("fig_letters", {{"out", "", "", JsonValue::string("Khoor")}}, inputs));
  ASSERT_TRUE(shift);
  EXPECT_EQ(shift->title, "How far each letter of msg moves");
  // Axis ticks share the class of the letter pairs and are written before them, so the pairs are
  // taken from the end of the list. There must be at least five entries for this to be valid.
  const std::vector<std::string> labels = texts_of_class(shift->body, "qvp-t");  // ticks, then the letters
  EXPECT_EQ(std::vector<std::string>(labels.end() - 5, labels.end()),
            (std::vector<std::string>{"HK", "eh", "lo", "lo", "or"}));
  EXPECT_EQ(texts_of_class(shift->body, "qvp-bt"), std::vector<std::string>(5, "3"));
  EXPECT_EQ(shift->caption_start,
            "For each letter of msg and the same position of out: how many places along the alphabet (A to Z, "
            "wrapping round) it moved.");
  framed(shift);

  // The shift is counted forwards and wraps, so a to z is 25 places and not one step back. The
  // same holds for b to a and c to b.
  const RequestInputs wrap{{"msg", InputValue(std::string("abc"))}};
  const std::optional<FigureBody> back =
      letter_shift_figure(context_of("fig_letters", {{"out", "", "", JsonValue::string("zab")}}, wrap));
  ASSERT_TRUE(back);
  EXPECT_EQ(texts_of_class(back->body, "qvp-bt"), std::vector<std::string>(3, "25"));

  // Input and output are the same text, so all shifts are 0. Bars are still drawn for them, but
  // just for the first 40 of the 60 letters, and the caption has to say so.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += static_cast<char>('a' + i % 26);
  const RequestInputs longer{{"msg", InputValue(sixty)}};
  const std::optional<FigureBody> forty =
      letter_shift_figure(context_of("fig_letters", {{"out", "", "", JsonValue::string(sixty)}}, longer));
  ASSERT_TRUE(forty);
  EXPECT_EQ(count_of(forty->body, "<rect class=\"qvp-b\""), 40u);
  EXPECT_TRUE(forty->caption_start.ends_with(" it moved (first 40 letters)."));
  framed(forty);
}

// ---------------------------------------------------------------------------
// Genotypes

TEST_F(FigureFamily, GenotypeBarsAndGrid) {
  // Counting capitals explains the score of 2: AaBb has two and aabb has none. The bars vary one
  // gene of p2 at a time, three genotypes for each of two genes, while the second figure crosses
  // the three genotypes of the first gene in both parents, giving 9 squares.
  const RequestInputs inputs{{"p1", InputValue(std::string("AaBb"))}, {"p2", InputValue(std::string("aabb"))}};
  const auto figures = figures_of("fig_genes", inputs);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].title, "Dominant letters for each genotype of each gene of p2");
  EXPECT_EQ(figures[1].title, "Dominant letters for every genotype of the first gene of p1 and p2");
  const std::vector<std::string> labels = texts_of_class(figures[0].svg, "qvp-t");
  EXPECT_EQ(std::vector<std::string>(labels.end() - 6, labels.end()),
            (std::vector<std::string>{"AA", "Aa", "aa", "BB", "Bb", "bb"}));
  EXPECT_EQ(count_of(figures[0].svg, "<rect class=\"qvp-b\""), 2u);  // your aa and your bb
  EXPECT_EQ(figures[0].caption,
            "Each bar: dominant letters with one gene of p2 changed to the genotype under it, every other gene and "
            "input as you entered them. Highlighted: your p2 = aabb, which gives score = 2. Your inputs: p1 = AaBb, "
            "p2 = aabb.");
  EXPECT_EQ(count_of(figures[1].svg, "<rect class=\"qvp-hp\""), 9u);
  expect_renders(figures);

  // The mixed genotype keeps the letter order it was asked for, aA here and not Aa. That lets a
  // text the user wrote as aA match its own bar.
  const auto three = three_genotypes('a', 'A');
  EXPECT_EQ(std::vector<std::string>(three.begin(), three.end()), (std::vector<std::string>{"AA", "aA", "aa"}));
  const RequestInputs swapped{{"p1", InputValue(std::string("Aa"))}, {"p2", InputValue(std::string("aA"))}};
  const auto again = figures_of("fig_genes", swapped);
  ASSERT_FALSE(again.empty());
  const std::string& bars = again[0].svg;
  // The open-ended class finds the first bar of either shade. It must be qvp-b4, because AA comes
  // first and is not the user's genotype; the 21 characters compared run up to and including the
  // space after the class.
  const std::size_t first = bars.find("<rect class=\"qvp-b");
  EXPECT_EQ(bars.compare(first, 21, "<rect class=\"qvp-b4\" "), 0);
  EXPECT_NE(bars.find(">aA</text>"), std::string::npos);
  EXPECT_EQ(count_of(bars, "<rect class=\"qvp-b\" "), 1u);
  // A plain bar must follow the highlighted one, which together with the check of the first bar
  // places aA in the middle, between AA and aa.
  EXPECT_LT(bars.find("<rect class=\"qvp-b\" "), bars.rfind("<rect class=\"qvp-b4\" "));

  // Parents with different genes cannot be crossed gene by gene. The refusal has to come before
  // any sampling, so the sampler's count of started solves stays 0.
  const RequestInputs other_genes{{"p1", InputValue(std::string("AaBb"))}, {"p2", InputValue(std::string("AaCc"))}};
  FigureSampler sampler(kinds_model(), "fig_genes", std::nullopt, 400, std::nullopt, clock.reader());
  const FigureContext keys_differ = context_of("fig_genes", {{"score", "", "", parse("2")}}, other_genes);
  EXPECT_TRUE(genotype_figures(sampler, keys_differ).empty());  // gene keys ab and ac
  EXPECT_EQ(sampler.started, 0u);
}

}  // namespace
}  // namespace qv::figures
