// The figure engine's writers: ticks and axes, paths and legends, the plot
// body and the bar chart, checked on their texts and, framed, by an XML
// parser.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "figures/axes.h"
#include "figures/bars.h"
#include "figures/draw.h"
#include "figures/frame.h"
#include "figures/plot.h"
#include "figures/textbox.h"
#include "figures_test_support.h"

namespace qv::figures {
namespace {

using figures_test::well_formed_xml;

// The search resumes one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa". Callers that must tell qvp-c from qvp-c2 include the closing quote in the
// part.
std::size_t count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every value of the attribute, in order.
std::vector<std::string> attributes(const std::string& text, const std::string& element, const std::string& name) {
  std::vector<std::string> values;
  // The element goes into the pattern as it stands, so a caller can narrow it with leading
  // attributes: rect class="qvp-b" with its closing quote leaves out qvp-b2 and qvp-b4. The blank
  // before the name keeps x from matching inside another attribute's name, and [^>]* keeps the
  // match within one tag.
  const std::regex pattern("<" + element + "[^>]* " + name + "=\"([^\"]*)\"");
  // The iterator refers to the text and the pattern without copying them, so both must outlive the
  // loop. Group 1 is the value between the quotes.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  return values;
}

// A body is a run of sibling elements with no single root, which an XML parser rejects, so it is
// framed into a whole figure first. svg_frame appends the figure to the list, and at(0) throws if
// nothing was appended, which fails the test.
bool framed_well_formed(const std::string& body) {
  std::vector<Figure> list;
  svg_frame(" Your inputs: a = 1.", "fig", list, FigureBody{"T", body, "C."});
  return well_formed_xml(list.at(0).svg);
}

// The faults come back as texts rather than a bool: callers compare them with an empty list, so a
// failing test prints what is wrong with the layout.
std::vector<std::string> framed_layout_faults(const std::string& body) {
  std::vector<Figure> list;
  svg_frame(" Your inputs: a = 1.", "fig", list, FigureBody{"T", body, "C."});
  return svg_check::layout_faults(list.at(0).svg);
}

// ---------------------------------------------------------------------------
// Axes

TEST(FigureAxes, Ticks) {
  struct Row {
    const char* name;
    AxisScale scale;
    std::vector<double> ticks;
  };
  // The expected values are exact doubles, hence 0.6000000000000001 from adding up 0.2. Ticks stop
  // inside the range: 0..750 ends at 600 because 800 is past it. Doubles near 1e16 are 2 apart, so
  // a small step rounds back to 1e16, and twelve equal ticks mean the walk ended by count. Twelve
  // decades are thinned to every third one, and 2..8, which holds no power of ten, gets the one
  // tick 4, its geometric middle, sqrt(2 * 8).
  const std::vector<Row> rows = {
      {"0..10", horizontal_scale(0, 10), {0, 2, 4, 6, 8, 10}},
      {"0..1", horizontal_scale(0, 1), {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}},
      {"0..7.4", horizontal_scale(0, 7.4), {0, 1, 2, 3, 4, 5, 6, 7}},
      {"0..750", horizontal_scale(0, 750), {0, 200, 400, 600}},
      {"1e16 + 4", horizontal_scale(1e16, 1e16 + 4), std::vector<double>(12, 1e16)},
      {"empty span", horizontal_scale(3, 3), {3}},
      {"log 1..1000", horizontal_scale(1, 1000, true), {1, 10, 100, 1000}},
      {"log 1..1e12", horizontal_scale(1, 1e12, true), {1, 1e3, 1e6, 1e9, 1e12}},
      {"log 2..8", horizontal_scale(2, 8, true), {4}},
  };
  for (const Row& row : rows) EXPECT_EQ(axis_ticks(row.scale), row.ticks) << row.name;
  // The residue of the additions near 0 is written as 0 exactly.
  const std::vector<double> around_zero = axis_ticks(horizontal_scale(-0.7, 0.5));
  // The first multiple of 0.2 inside -0.7..0.5 is -0.6. The sums may differ from these literals in
  // their last bits, so they are compared with a tolerance, unlike the rows above.
  const std::vector<double> expected = {-0.6, -0.4, -0.2, 0, 0.2, 0.4};
  // The loop below indexes the ticks by the expected size, so a wrong count has to end the test
  // here.
  ASSERT_EQ(around_zero.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(around_zero[i], expected[i], 1e-15) << i;
  // The tolerance of 1e-15 would let a residue of about 1e-17 pass, and that would be written as a
  // long exponent label, so the zero is checked exactly.
  EXPECT_EQ(around_zero[3], 0.0);
}

TEST(FigureAxes, Writer) {
  std::string out;
  plot_axes(out, horizontal_scale(0, 1), vertical_scale(0, 1), std::string(70, 'x'), "Power (W)", "P = 1 W");
  // The plot area runs from 96 to 504 across and from 44 to 278 down. On 0..1 the tick 0.2
  // therefore stands at 96 + 0.2 * 408 = 177.6, with its label's baseline 20 below the bottom
  // edge.
  EXPECT_NE(out.find("<line class=\"qvp-g\" x1=\"177.6\" y1=\"44\" x2=\"177.6\" y2=\"278\"/>"
                     "<text class=\"qvp-t\" x=\"177.6\" y=\"298\" text-anchor=\"middle\">0.2</text>"),
            std::string::npos);
  EXPECT_EQ(count(out, ">0.6</text>"), 2u);  // the residue 0.6000000000000001 is labelled 0.6 on both axes
  // The x title is cut to what fits on the frame around its centre at 300:
  // 43 bold x (9.69 units each) and "..." take 433.8 of the 436 units.
  EXPECT_NE(out.find("<text class=\"qvp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" + std::string(43, 'x') +
                     "...</text>"),
            std::string::npos);
  // The y title is placed by a transform and carries no x attribute. The layout test further down
  // relies on this to tell it from the x title, which has the same class. Its centre 161 is the
  // middle of 44 and 278.
  EXPECT_NE(out.find("<text class=\"qvp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">"
                     "Power (W)</text>"),
            std::string::npos);
  EXPECT_NE(out.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">P = 1 W</text>"), std::string::npos);
  // SVG paints in document order, so the grid lines have to be written before the frame's
  // rectangle if the frame is to lie over their ends.
  EXPECT_LT(out.find("<line"), out.find("<rect class=\"qvp-f\""));

  std::string y_only;
  // The upper end works out to 3, so one unit is 234 / 3 = 78 pixels. The missing x scale and the
  // three empty texts check that an absent axis or title leaves no element behind.
  plot_axes(y_only, std::nullopt, vertical_scale(0, 234 / 78.0 * 0 + 3, false), "", "", "");
  // 0..3 maps 1 to 200.0: the grid line and its label 5 below
  EXPECT_NE(y_only.find("<line class=\"qvp-g\" x1=\"96\" y1=\"200.0\" x2=\"504\" y2=\"200.0\"/>"
                        "<text class=\"qvp-t\" x=\"90\" y=\"205.0\" text-anchor=\"end\">1</text>"),
            std::string::npos);
  EXPECT_EQ(y_only.find("qvp-l"), std::string::npos);
  EXPECT_EQ(y_only.find("qvp-mt"), std::string::npos);
  EXPECT_TRUE(framed_well_formed(out));
}

TEST(FigureAxes, TickLabelsTellNeighboursApart) {
  struct Row {
    const char* name;
    std::vector<double> ticks;
    std::vector<std::string> labels;
  };
  // Four significant digits are the starting point. The third row needs seven, since 392027 and
  // 392027.5 both read 3.92e+05 with four. In the last row four digits would already tell the
  // ticks apart, but 392200 takes six characters against nine for 3.922e+05. 4e+06 stays because
  // 4000000 would be longer.
  const std::vector<Row> rows = {
      {"four digits when they differ", {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
      {"short exponents stay", {4e6, 6e6, 8e6, 1e7, 1.2e7}, {"4e+06", "6e+06", "8e+06", "1e+07", "1.2e+07"}},
      {"3.92e+05 five times: seven digits",
       {392027, 392027.5, 392028, 392028.5, 392029},
       {"392027", "392027.5", "392028", "392028.5", "392029"}},
      {"more digits write shorter: 392200, not 3.922e+05",
       {392000, 392200, 392400, 392600, 392800, 393000},
       {"392000", "392200", "392400", "392600", "392800", "393000"}},
  };
  for (const Row& row : rows) EXPECT_EQ(tick_labels(row.ticks), row.labels) << row.name;
  // 3.3e+04 seven times: the ticks of 32999.9997 to 33000.0003, as added up.
  const std::vector<std::string> near = tick_labels(axis_ticks(vertical_scale(32999.99966, 33000.00034)));
  EXPECT_EQ(near, (std::vector<std::string>{"32999.9997", "32999.9998", "32999.9999", "33000", "33000.0001",
                                            "33000.0002", "33000.0003"}));
}

TEST(FigureAxes, EveryTextOnTheFrameAndClearOfTheOthers) {
  const std::string long_title = "Load reactive power in var (negative for a capacitive load) at the receiving end (var)";
  struct Row {
    const char* name;
    std::optional<AxisScale> x;
    std::optional<AxisScale> y;
    std::string x_title;
    std::string y_title;
    std::vector<std::string> x_labels;  // as drawn
    std::vector<std::string> x_titles;  // the lines as drawn
    std::vector<std::string> y_titles;
  };
  // Where tick labels are written as differences from the middle tick, the y title takes up the
  // offset with the opposite sign. Around 33000 the tick 32999.9997 is drawn as -0.0003 under a
  // title ending in "- 33000"; around -33000 the tick -32999.9997 becomes 0.0003 and the title
  // ends in "+ 33000". A title that has to be cut keeps its unit in brackets, as in "at the...
  // (var)", so the axis can still be read.
  const std::vector<Row> rows = {
      {"1.2e+071.4e+071.6e+07: coarser ticks", horizontal_scale(3.07e6, 1.75e7), vertical_scale(0, 3e6),
       "Outlet pressure (Pa)", "w (J/kg)", {"5e+06", "1e+07", "1.5e+07"}, {"Outlet pressure (Pa)"}, {"w (J/kg)"}},
      {"the last label moves onto the frame", horizontal_scale(0, 3000), vertical_scale(0, 1), "Outlet pressure (Pa)",
       "P (W)", {"0", "500", "1000", "1500", "2000", "2500", "3000"}, {"Outlet pressure (Pa)"}, {"P (W)"}},
      {"3.3e+04 seven times: written as differences from the middle tick, the unit kept", std::nullopt,
       vertical_scale(32999.99966, 33000.00034), "", "Receiving-end line voltage (V)", {}, {},
       {"Receiving-end line... (V) - 33000"}},
      {"3.922e+05 over the y title: 392200 fits", std::nullopt, vertical_scale(392000, 393000), "",
       "Sending-end line voltage (V)", {}, {}, {"Sending-end line voltage (V)"}},
      {"-32999.9997: differences from -33000", std::nullopt, vertical_scale(-33000.00034, -32999.99966), "",
       "Sending-end line voltage (V)", {}, {}, {"Sending-end line voltage (V) + 33000"}},
      {"long titles wrap onto a second line at a blank", horizontal_scale(0, 10), vertical_scale(0, 10), long_title,
       long_title, {"0", "2", "4", "6", "8", "10"},
       {"Load reactive power in var (negative for a", "capacitive load) at the receiving end (var)"},
       {"Load reactive power in var (negative", "for a capacitive load) at the... (var)"}},
      {"beside wide tick labels the y title keeps one line, cut at a whole word before its unit", std::nullopt,
       vertical_scale(1.2e6, 1.9e6), "", long_title, {}, {}, {"Load reactive power in var... (var)"}},
  };
  for (const Row& row : rows) {
    std::string out;
    // The headline is the same in each row, so it too takes part in the layout check against the
    // labels and titles.
    plot_axes(out, row.x, row.y, row.x_title, row.y_title, "w = 1.833e+06 J/kg;  T2 = 423.3 K");
    EXPECT_EQ(framed_layout_faults(out), std::vector<std::string>{}) << row.name;
    std::vector<Figure> framed_axes;
    svg_frame("", "fig", framed_axes, FigureBody{"T", out, "C."});
    std::vector<std::string> x_labels, x_titles, y_titles;
    std::vector<svg_check::FigureText> y_labels, y_title_texts;
    // The texts are sorted by where and how they were written, comparing coordinates as strings:
    // baseline 298 is an x tick label, x 90 a y tick label (6 left of the plot), and class qvp-l
    // is a title, turned if it has no x. If the writer's positions or number format change, these
    // strings must follow, or the lists stay empty and the loop over y_labels has nothing to
    // compare.
    for (const svg_check::FigureText& t : svg_check::figure_texts(framed_axes.at(0).svg)) {
      if (t.y == "298") x_labels.push_back(t.text);
      if (t.css == "qvp-l" && t.x == "300.0") x_titles.push_back(t.text);
      if (t.css == "qvp-l" && t.x.empty()) {
        y_titles.push_back(t.text);
        y_title_texts.push_back(t);
      }
      if (t.x == "90") y_labels.push_back(t);
    }
    EXPECT_EQ(x_labels, row.x_labels) << row.name;
    EXPECT_EQ(x_titles, row.x_titles) << row.name;
    EXPECT_EQ(y_titles, row.y_titles) << row.name;
    // The y tick labels keep their size and stand clear of the turned title.
    for (const svg_check::FigureText& label : y_labels) {
      // The class carries the font size, so checking it makes sure that room was gained by other
      // wording and not by smaller type.
      EXPECT_EQ(label.css, "qvp-t") << row.name;
      for (const svg_check::FigureText& title : y_title_texts)
        EXPECT_FALSE(boxes_overlap(label.box, title.box, 3)) << row.name << ": " << label.text;
    }
  }
  std::string moved;
  plot_axes(moved, horizontal_scale(0, 3000), std::nullopt, "", "", "");
  EXPECT_NE(moved.find("<text class=\"qvp-t\" x=\"501.1\" y=\"298\" text-anchor=\"middle\">3000</text>"),
            std::string::npos);  // 504 would reach 520.9; 518 - 16.9
  // The height can be traced: -0.0003 lies 0.00004 above the lower end of a span of 0.00068, that
  // is 13.8 of the 234 pixels, so its grid line is at 264.2 and the baseline 5 below at 269.2.
  std::string offset;
  plot_axes(offset, std::nullopt, vertical_scale(32999.99966, 33000.00034), "", "", "");
  // "33000.0003" is 84.4 units at 14, wider than the room beside a title;
  // its difference from the middle tick is not.
  EXPECT_NE(offset.find("<text class=\"qvp-t\" x=\"90\" y=\"269.2\" text-anchor=\"end\">-0.0003</text>"),
            std::string::npos)
      << offset;
}

TEST(FigureAxes, HeadlineKeepsWhatFits) {
  struct Row {
    const char* name;
    std::string headline;
    std::string written;
  };
  // The steps run from mild to harsh: the whole headline if it fits, else the output before the
  // first semicolon, else that output cut with dots. The second row drops poa_direct entirely, so
  // no reader meets a value with some of its digits missing.
  const std::vector<Row> rows = {
      {"fits whole", "Vs = 3.92e+05 V;  delta_deg = 0.0363", "Vs = 3.92e+05 V;  delta_deg = 0.0363"},
      {"the leading output alone", "poa_global = 923.8 W/m^2;  poa_direct = 800 W/m^2", "poa_global = 923.8 W/m^2"},
      {"one long output cut", std::string(60, 'v'), std::string(41, 'v') + "..."},
  };
  for (const Row& row : rows) EXPECT_EQ(plot_headline_text(row.headline), row.written) << row.name;
}

// Wrapped texts break at blanks, never next to a number (so "0.0004 S"
// and "entry 2" stay whole), and the last line is cut at a whole word.
TEST(FigureTextWidths, WrappingKeepsNumbersWhole) {
  // This is the style of the axis titles, so the widths below are measured in the same face and
  // size as the titles that get wrapped in a plot.
  const TextStyle style = text_style("qvp-l");
  struct Row {
    const char* name;
    std::string text;
    double width;
    // The greatest number of lines allowed, not the number expected: the first row allows two and
    // gets one.
    std::size_t lines;
    std::vector<std::string> expected;
  };
  // In the third row the blanks on both sides of 0.0004 may not be broken, so the line ends after
  // "B" and the equals sign moves down with its number. With the same text and width, two lines
  // end in "(negative for a..." and one line in "power...": the cut falls on whatever line is the
  // last one allowed.
  const std::vector<Row> rows = {
      {"fits on one line", "Line current (A)", 400, 2, {"Line current (A)"}},
      {"breaks at the last blank that fits", "Load reactive power in var (negative for a capacitive load)", 300, 2,
       {"Load reactive power in var", "(negative for a capacitive load)"}},
      {"a number keeps its unit and its equals sign", "Susceptance B = 0.0004 S of the line", 200, 2,
       {"Susceptance B", "= 0.0004 S of the line"}},
      {"a number stays with what it numbers", "Power-curve wind speeds, entry 2", 240, 2,
       {"Power-curve wind speeds,", "entry 2"}},
      {"the last line is cut at a whole word", "Load reactive power in var (negative for a capacitive load)", 200, 2,
       {"Load reactive power in", "var (negative for a..."}},
      {"one line only: cut", "Load reactive power in var (negative for a capacitive load)", 200, 1,
       {"Load reactive power..."}},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = wrap_text(row.text, style, row.width, row.lines);
    EXPECT_EQ(lines, row.expected) << row.name;
    // The dots are part of the line when it is measured, so a cut has to leave room for them.
    for (const std::string& line : lines) EXPECT_LE(text_width(line, style), row.width) << row.name << ": " << line;
  }
}

// The widths the engine lays texts out with are never below what the faces
// draw (librsvg, the desktop's renderer, with the DejaVu faces), and not
// much above.
TEST(FigureTextWidths, NeverBelowWhatTheFacesDraw) {
  struct FaceRow {
    Face face;
    const char* family;
    const char* weight;
  };
  const FaceRow faces[] = {{Face::Sans, "DejaVu Sans", "normal"},
                           {Face::SansBold, "DejaVu Sans", "bold"},
                           {Face::Mono, "DejaVu Sans Mono", "normal"},
                           {Face::MonoBold, "DejaVu Sans Mono", "bold"}};
  // The samples mix digits, signs, very wide and very narrow letters, and characters outside
  // ASCII, where an estimate per character and a real face are most likely to part.
  const char* samples[] = {"0123456789", "-1.5e+05", "T_max", "mass_ideal", "Sending-end line voltage (V)",
                           "WWW mmm", "iiii lll", "T = 25 \u00b0C, \u03a9"};
  for (const FaceRow& face : faces)
    for (const char* sample : samples) {
      // At a size of 50 the renderer's rounding is small beside the widths. The id is needed
      // because the geometry is asked for this one element. The comparison means something only
      // where the DejaVu faces are installed, since the renderer would otherwise put another face
      // in their place.
      const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"200\">"
                                          "<text id=\"t\" x=\"10\" y=\"100\" font-size=\"50\" font-family=\"") +
                              face.family + "\" font-weight=\"" + face.weight + "\">" + sample + "</text></svg>";
      GError* error = nullptr;
      RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
      ASSERT_NE(handle, nullptr);
      // The viewport equals the SVG's own width and height, so the measured rectangle comes back
      // in the same units as the font size, without scaling.
      const RsvgRectangle viewport{0, 0, 2000, 200};
      RsvgRectangle ink{};
      RsvgRectangle logical{};
      ASSERT_TRUE(rsvg_handle_get_geometry_for_layer(handle, "#t", &viewport, &ink, &logical, &error));
      // The rectangles are plain structs filled by the call above, so they stay valid after the
      // handle is released.
      g_object_unref(handle);
      const double estimate = text_width(sample, TextStyle{face.face, 50});
      // The logical rectangle is compared, not the ink: it includes the space the text advances
      // over, which is what a neighbouring text has to keep clear of.
      EXPECT_GE(estimate, logical.width) << face.family << " " << face.weight << ": " << sample;
      // The fixed 25 units are half an em at this size. They give short samples some slack, where
      // a quarter of the width would be very little.
      EXPECT_LE(estimate, 1.25 * logical.width + 25) << face.family << " " << face.weight << ": " << sample;
    }
}

// ---------------------------------------------------------------------------
// Paths and legends

TEST(FigureDraw, PolylinePath) {
  const AxisScale x = horizontal_scale(0, 2);
  const AxisScale y = vertical_scale(0, 234);  // y pixel = 278 - value
  struct Row {
    const char* name;
    std::vector<PlotPoint> points;
    AxisScale x;
    std::string d;
  };
  // A point that cannot be drawn lifts the pen, so the next one starts with M instead of L. In the
  // second row that leaves two moves and no line, rather than a stroke from 96 to 504 across the
  // gap. A 0 on a log axis has no position and counts as such a point.
  const std::vector<Row> rows = {
      {"three points", {{true, 0, 78}, {true, 1, 128}, {true, 2, 178}}, x, "M96.0,200.0 L300.0,150.0 L504.0,100.0"},
      {"missing middle", {{true, 0, 78}, {false, 1, 128}, {true, 2, 178}}, x, "M96.0,200.0 M504.0,100.0"},
      {"nothing drawable", {{false, 0, 1}}, x, ""},
      {"no points", {}, x, ""},
      {"log x lifts at 0", {{true, 1, 78}, {true, 0, 78}, {true, 10, 78}}, horizontal_scale(1, 10, true),
       "M96.0,200.0 M504.0,200.0"},
  };
  for (const Row& row : rows) EXPECT_EQ(polyline_path(row.points, row.x, y), row.d) << row.name;

  // A change of sign: 150 pixels apart is a jump, 140 is a line; from 0 never.
  const AxisScale signed_y = vertical_scale(-117, 117);
  // One unit is again one pixel, with 0 at 161: 75 is drawn at 86 and -75 at 236, which makes the
  // 150. Without the lift, a curve that leaps from a large positive to a large negative value
  // would show a steep stroke that belongs to no data.
  EXPECT_EQ(polyline_path({{true, 0, 75}, {true, 1, -75}}, x, signed_y), "M96.0,86.0 M300.0,236.0");
  EXPECT_EQ(polyline_path({{true, 0, 70}, {true, 1, -70}}, x, signed_y), "M96.0,91.0 L300.0,231.0");
  EXPECT_EQ(polyline_path({{true, 0, 0}, {true, 1, -117}}, x, signed_y), "M96.0,161.0 L300.0,278.0");
}

TEST(FigureDraw, LegendRow) {
  // Placed by their widths: "Current" is 49.4 units at 13 (3.8 em), so its
  // swatch stands 71.4 left of 504; "Voltage" is 49.8.
  std::string out;
  // Entries are placed from the right edge leftwards and written in that order, last one first, so
  // on the page they still read Voltage, Current. Each text starts 16 right of its swatch: 444.8
  // after 428.8.
  legend_row(out, {{"Voltage", "qvp-c"}, {"Current", "qvp-c2"}});
  EXPECT_EQ(out,
            "<rect class=\"qvp-c2\" x=\"428.8\" y=\"28\" width=\"12\" height=\"10\"/>"
            "<text class=\"qvp-lt\" x=\"444.8\" y=\"37\">Current</text>"
            "<rect class=\"qvp-c\" x=\"353.2\" y=\"28\" width=\"12\" height=\"10\"/>"
            "<text class=\"qvp-lt\" x=\"369.2\" y=\"37\">Voltage</text>");

  std::string six;
  // The row holds four entries, and the later ones win: e3 is kept while e2 is dropped. The entry
  // with an empty label gets neither a text nor a swatch.
  legend_row(six, {{"e1", "a"}, {"e2", "b"}, {"", "skip"}, {"e3", "c"}, {"e4", "d"}, {"e5", "e"}, {"e6", "f"}});
  EXPECT_EQ(attributes(six, "text", "class").size(), 4u);
  EXPECT_EQ(six.find(">e2<"), std::string::npos);
  EXPECT_NE(six.find(">e3<"), std::string::npos);
  EXPECT_EQ(six.find("skip"), std::string::npos);

  std::string long_label;
  // The 34 characters are cut to 19 and three dots. The run of a's has no blank to stop at, so the
  // cut falls inside the word.
  legend_row(long_label, {{std::string(30, 'a') + " <b>", "qvp-c"}});
  EXPECT_NE(long_label.find("x=\"305.6\""), std::string::npos) << long_label;  // 504 - (176.4 + 22)
  EXPECT_NE(long_label.find(">" + std::string(19, 'a') + "...</text>"), std::string::npos);

  // Four long labels would reach past the plot's left edge: all are cut
  // further, to 12 characters (at whole words), and the row starts right of 96.
  std::string four;
  legend_row(four, {{"first series name", "a"}, {"second series name", "b"}, {"third series name", "c"},
                    {"fourth series name", "d"}});
  // The swatches are listed from right to left, so the last number, 209.8, belongs to the first
  // series, and it has to be greater than 96.
  EXPECT_EQ(attributes(four, "rect", "x"), (std::vector<std::string>{"426.1", "357.8", "272.5", "209.8"}));
  EXPECT_NE(four.find(">second...</text>"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The plot body

TEST(FigurePlot, Scales) {
  struct Row {
    const char* name;
    AxisScale scale;
    double lo;
    double hi;
    bool log;
  };
  // Linear ends are padded by 6 % of the span where the scale is discrete or for y: 1..11 gains
  // 0.6 at each end. Log ends are moved by a factor of 1.3. Equal zero ends first become -1..1,
  // then gain 0.12. For y, the scale turns logarithmic at a ratio of 2000 but is still linear at
  // 1000, as the first log row and the last row show.
  const std::vector<Row> rows = {
      {"equal zero ends", plot_x_scale(0, 0, false, false), -1.12, 1.12, false},
      {"discrete", plot_x_scale(1, 11, true, false), 0.4, 11.6, false},
      {"plain", plot_x_scale(1, 11, false, false), 1, 11, false},
      {"log needs positive ends", plot_x_scale(0, 10, false, true), 0, 10, false},
      {"log discrete", plot_x_scale(1, 100, true, true), 1 / 1.3, 130, true},
      {"log y", *plot_y_scale({1, 10, 2000}, std::nullopt), 1 / 1.3, 2600, true},
      {"flat y", *plot_y_scale({0, 0}, std::nullopt), -1.12, 1.12, false},
      {"ten values, nothing cut", *plot_y_scale({1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}, std::nullopt), 1 - 0.06 * 999,
       1000 + 0.06 * 999, false},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(row.scale.lo, row.lo, 1e-12) << row.name;
    // The tolerance is wider than for the lower end because these values reach 2600, where
    // neighbouring doubles are already about 5e-13 apart.
    EXPECT_NEAR(row.scale.hi, row.hi, 1e-9) << row.name;
    EXPECT_EQ(row.scale.log, row.log) << row.name;
  }
  // Nineteen values from 1 to 2.8 and one of 1000. The outlier is left out of the range, which
  // becomes 1..4.4 plus 6 % of 3.4, or 0.204, at each end. With ten values, as in the last row
  // above, the 1000 stays in.
  std::vector<double> twenty;
  for (int i = 0; i < 19; ++i) twenty.push_back(1.0 + 0.1 * i);
  twenty.push_back(1000);
  const AxisScale cut = *plot_y_scale(twenty, std::nullopt);
  EXPECT_NEAR(cut.lo, 0.796, 1e-9);
  EXPECT_NEAR(cut.hi, 4.604, 1e-9);
  // With no values there is no scale to give. The rows above can dereference the result because
  // each of them passes at least one value.
  EXPECT_EQ(plot_y_scale({}, std::nullopt), std::nullopt);
}

// Gives the points (i, slope * i) for i from 0 to points - 1, all of them drawable. A positive
// slope thus starts in the lower left corner of the plot and a negative one in the upper left,
// which the marker and band tests depend on.
PlotSeries line(std::string label, int points, double slope = 1) {
  PlotSeries s{std::move(label), {}};
  for (int i = 0; i < points; ++i) s.points.push_back({true, static_cast<double>(i), slope * i});
  return s;
}

TEST(FigurePlot, DotsLegendAndMarker) {
  PlotRequest request;
  request.series = {line("a", 12)};
  request.x_lo = 0;
  request.x_hi = 11;
  request.headline = "a = 1";
  std::string body = plot_body(request);
  EXPECT_EQ(count(body, "<circle class=\"qvp-d\""), 12u);
  EXPECT_EQ(body.find("qvp-lt"), std::string::npos);  // one series: no legend
  EXPECT_NE(body.find("<clipPath id=\"CLIPID\">"), std::string::npos);
  EXPECT_TRUE(framed_well_formed(body));

  // One point more than before is enough to drop the dots, until the x values are declared
  // discrete. x_hi stays at 11, so the last point of each line lies past the axis, yet its circle
  // is still written and counted among the 26.
  request.series = {line("a", 13), line("b", 13, 2)};
  body = plot_body(request);
  EXPECT_EQ(count(body, "<circle"), 0u);
  EXPECT_EQ(count(body, "<path class=\"qvp-c\""), 1u);
  EXPECT_EQ(count(body, "<path class=\"qvp-c2\""), 1u);
  EXPECT_EQ(count(body, "class=\"qvp-lt\""), 2u);
  request.discrete = true;
  EXPECT_EQ(count(plot_body(request), "<circle"), 26u);

  // The marker's label: beside the point where it fits and nothing is in
  // its way, else the nearest place where nothing is.
  PlotSeries floor_line{"a", {{true, 0, 0}, {true, 10, 0}, {false, 10, 10}, {true, 10, 10}}};  // a line along y 0
  struct Row {
    const char* name;
    PlotSeries series;
    std::pair<double, double> marker;
    std::string label;
    std::string anchor;
    double dy;  // the label's baseline below the point
  };
  // floor_line ends in a point at (10, 10) behind a lifted pen. It stretches the y range to 0..10
  // without drawing anything near the labels, so in the first four rows only the room decides the
  // place. SVG's y grows downwards: -10 puts the baseline above the point and 22 puts it below.
  const std::vector<Row> rows = {
      {"room on the right", floor_line, {1, 5}, "your point", "start", -10},
      {"near the right edge", floor_line, {9.5, 5}, "your point", "end", -10},
      {"fits on neither side: centred", floor_line, {5, 5}, std::string(38, 'w'), "middle", -10},
      {"near the top: under the point", floor_line, {5, 10}, std::string(38, 'w'), "middle", 22},
      {"a line through both places beside it: centred", line("a", 11, 1), {2, 2.5}, "your point", "middle", -10},
  };
  // The request is reused throughout the test, so the discrete flag set above must be cleared, or
  // the lines would carry dots that could get in the labels' way.
  request.discrete = false;
  request.x_lo = 0;
  request.x_hi = 10;
  for (const Row& row : rows) {
    request.series = {row.series};
    request.marker = row.marker;
    request.marker_label = row.label;
    body = plot_body(request);
    // The headline has the class qvp-mt as well and is written first, so the marker's label is the
    // last match. Taking the first y would read the headline's 20.
    EXPECT_EQ(attributes(body, "text class=\"qvp-mt\"", "text-anchor").back(), row.anchor) << row.name;
    // The point's height is read back from the circle that was drawn, so the test does not depend
    // on how the y range was padded. px_text then writes the sum in the same form as the writer.
    const double cy = std::stod(attributes(body, "circle class=\"qvp-m\"", "cy").at(0));
    EXPECT_EQ(attributes(body, "text class=\"qvp-mt\"", "y").back(), px_text(cy + row.dy)) << row.name;
    EXPECT_EQ(framed_layout_faults(body), std::vector<std::string>{}) << row.name;
  }
  // Crossed wherever it stands beside the point: the nearest clear place.
  request.series = {line("a", 11, 1), line("b", 11, -1)};
  // The two lines fan out from the origin and pass above and below the point. The exact place of
  // the label is left open; what is required is that the layout check finds no fault.
  request.marker = std::pair<double, double>{5, 0};
  request.marker_label = "your point";
  body = plot_body(request);
  EXPECT_EQ(framed_layout_faults(body), std::vector<std::string>{});
  EXPECT_TRUE(framed_well_formed(body));
}

TEST(FigurePlot, Bands) {
  PlotRequest request;
  request.series = {line("a", 5)};
  request.x_lo = 0;
  request.x_hi = 4;
  // A band reaches halfway to the neighbouring x values and ends at the axis at both sides. The
  // entry without a state leaves the stretch 1.5 to 2.5 empty. One unit is 102 pixels, so the
  // first band is 1.5 * 102 = 153 wide, and the second "open" band gets the same class as the
  // first.
  request.bands = {{0, "open"}, {1, "open"}, {2, std::nullopt}, {3, "shut"}, {4, "open"}};
  const std::string body = plot_body(request);
  // open: 0 .. 1.5, shut: 2.5 .. 3.5, open again: 3.5 .. 4
  EXPECT_NE(body.find("<rect class=\"qvp-s\" x=\"96.0\" y=\"44\" width=\"153.0\" height=\"234\"/>"), std::string::npos);
  EXPECT_NE(body.find("<rect class=\"qvp-s2\" x=\"351.0\" y=\"44\" width=\"102.0\" height=\"234\"/>"),
            std::string::npos);
  EXPECT_NE(body.find("<rect class=\"qvp-s\" x=\"453.0\" y=\"44\" width=\"51.0\" height=\"234\"/>"), std::string::npos);
  EXPECT_LT(body.find("qvp-s2"), body.find("qvp-f"));  // bands lie under the axes

  // The legend of the bands takes the first corner, from the lower left
  // round to the lower right, that no line crosses: the rising line leaves
  // the upper left clear, the falling one the lower left.
  struct Row {
    const char* name;
    double slope;
    const char* open_row;
    const char* shut_row;
  };
  // The rows of the legend are 16 apart, with baselines 63 and 79 at the top and 254 and 270 at
  // the bottom. The swatch stands 8 right of the plot's left edge.
  for (const Row& row : {Row{"rising", 1, "<rect class=\"qvp-s\" x=\"104.0\" y=\"54.0\" width=\"12\" height=\"10\"/>"
                                          "<text class=\"qvp-lt\" x=\"120.0\" y=\"63.0\">open</text>",
                             "<text class=\"qvp-lt\" x=\"120.0\" y=\"79.0\">shut</text>"},
                         Row{"falling", -1, "<rect class=\"qvp-s\" x=\"104.0\" y=\"245.0\" width=\"12\" height=\"10\"/>"
                                            "<text class=\"qvp-lt\" x=\"120.0\" y=\"254.0\">open</text>",
                             "<text class=\"qvp-lt\" x=\"120.0\" y=\"270.0\">shut</text>"}}) {
    // The bands stay in the request and only the line changes, so the legend's move is due to the
    // line alone.
    request.series = {line("a", 5, row.slope)};
    const std::string banded = plot_body(request);
    EXPECT_NE(banded.find(row.open_row), std::string::npos) << row.name << ": " << banded;
    EXPECT_NE(banded.find(row.shut_row), std::string::npos) << row.name;
    EXPECT_EQ(framed_layout_faults(banded), std::vector<std::string>{}) << row.name;
  }
}

// ---------------------------------------------------------------------------
// The bar chart

TEST(FigureBars, RangesAndBars) {
  const std::string zeros = bar_chart_single({"a", "b"}, {"", {0.0, 0.0}}, std::nullopt, "", "", "");
  // A bar of value 0 still gets a height of 0.5, so that the category leaves a mark on the page.
  const std::vector<std::string> heights = attributes(zeros, "rect class=\"qvp-b\"", "height");
  EXPECT_EQ(heights, (std::vector<std::string>{"0.5", "0.5"}));
  EXPECT_EQ(attributes(zeros, "rect class=\"qvp-b\"", "y").at(0), "161.0");  // the baseline y(0) of -1.12..1.12
  EXPECT_NE(zeros.find(">-1</text>"), std::string::npos);

  // Bars turn logarithmic at a ratio of 100000 but not at 10000, later than the y axis of a plot.
  // A log scale has no place for 0, which is why the label 0 tells the two apart.
  const std::string logarithmic = bar_chart_single({"a", "b"}, {"", {1.0, 100000.0}}, std::nullopt, "", "", "");
  EXPECT_NE(logarithmic.find(">1e+04</text>"), std::string::npos);  // decade ticks
  const std::string linear = bar_chart_single({"a", "b"}, {"", {1.0, 10000.0}}, std::nullopt, "", "", "");
  EXPECT_NE(linear.find(">0</text>"), std::string::npos);  // a linear scale holds 0
  EXPECT_EQ(logarithmic.find(">0</text>"), std::string::npos);

  // The highlight is an index counted from 0, so 1 picks "y". That bar keeps the ordinary class
  // and the others change to qvp-b4. The qvp-f at the head of the list is the frame's rectangle,
  // not a bar.
  const std::string highlighted = bar_chart_single({"x", "y", "z"}, {"", {1.0, 2.0, 3.0}}, 1, "", "", "");
  EXPECT_EQ(attributes(highlighted, "rect", "class"),
            (std::vector<std::string>{"qvp-f", "qvp-b4", "qvp-b", "qvp-b4"}));
  EXPECT_EQ(count(highlighted, "class=\"qvp-bt\""), 3u);

  // The single category has the whole 408 units to itself, yet its bar is 59.0 wide, from 270 to
  // 329: the width is limited so that one value does not fill the plot.
  const std::string one = bar_chart_single({"only"}, {"", {5.0}}, std::nullopt, "", "", "");
  EXPECT_NE(one.find("<rect class=\"qvp-b\" x=\"270.0\""), std::string::npos);
  EXPECT_NE(one.find("width=\"59.0\""), std::string::npos);

  const std::string negative = bar_chart_single({"a", "b"}, {"", {-2.0, 1.0}}, std::nullopt, "", "", "");
  EXPECT_TRUE(framed_well_formed(negative));
  // Without categories, or without a single value to show, the result is an empty string and not
  // an empty pair of axes.
  EXPECT_EQ(bar_chart_single({}, {"", {1.0}}, std::nullopt, "", "", ""), "");
  EXPECT_EQ(bar_chart_single({"a"}, {"", {std::nullopt}}, std::nullopt, "", "", ""), "");
}

TEST(FigureBars, LabelsAndLegend) {
  std::vector<std::string> nine;
  for (int i = 0; i < 9; ++i) nine.push_back("category" + std::to_string(i));
  BarSeries values{"first", std::vector<std::optional<double>>(9, 1.0)};
  const std::string nine_body = bar_chart_single(nine, values, std::nullopt, "", "", "");
  // Nine bands of 45.3 units leave room for four characters a label: cut
  // at the end they would all read "c...", so they are cut at the front.
  EXPECT_NE(nine_body.find(">..y0</text>"), std::string::npos);
  EXPECT_NE(nine_body.find(">..y8</text>"), std::string::npos);
  EXPECT_EQ(framed_layout_faults(nine_body), std::vector<std::string>{});

  // Fifteen bands are 27.2 units wide, and every second label is written: 0, 2 and so on to 14,
  // eight in all. The bars all have the value 1, so neither a value label nor a y tick can be
  // mistaken for 13 or 14.
  std::vector<std::string> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back(std::to_string(i));
  const std::string fifteen_body =
      bar_chart_single(fifteen, {"", std::vector<std::optional<double>>(15, 1.0)}, std::nullopt, "", "", "");
  EXPECT_EQ(count(fifteen_body, "y=\"298\" text-anchor=\"middle\""), 8u);
  EXPECT_NE(fifteen_body.find(">14</text>"), std::string::npos);
  EXPECT_EQ(fifteen_body.find(">13</text>"), std::string::npos);

  // With two series the numbers over the bars are left out, and a legend names the series instead,
  // the last one at the right as in legend_row.
  const std::string two = bar_chart_body(nine, {values, BarSeries{"second", values.values}}, {}, "", "", "");
  EXPECT_EQ(count(two, "class=\"qvp-bt\""), 0u);
  EXPECT_EQ(count(two, "<rect class=\"qvp-b2\""), 10u);  // nine bars and the swatch
  EXPECT_NE(two.find("<text class=\"qvp-lt\" x=\"448.0\" y=\"37\">second</text>"), std::string::npos);
  EXPECT_TRUE(framed_well_formed(two));
}

}  // namespace
}  // namespace qv::figures
