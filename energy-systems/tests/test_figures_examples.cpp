// Figures of the real capabilities: the worked example of every capability
// with a body is illustrated by at least one figure on a stopped clock,
// every figure is well-formed XML that librsvg renders to a non-empty image,
// its texts can be read (none off the frame or over another, no axis
// repeating a tick label, no curve through a text, none astride the plot's
// frame, no title or axis title cut inside a word, the marked point's label
// with its value), and the same inputs draw the same figures whatever the
// clock says.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "base/text.h"
#include "figures/text.h"
#include "framework/lib.h"
#include "framework/dispatch.h"
#include "model/engine.h"
#include "procedure_test_support.h"
#include "runtime/py_ops.h"
#include "svg_check.h"

namespace {

using namespace energy::testing;

using qv::svg_check::layout_faults;
using qv::svg_check::rendered_pixels;
using qv::svg_check::well_formed_xml;

// A word without the brackets, quotes and separators around it.
std::string bare_word(std::string_view word) {
  constexpr std::string_view kAround = "()[]{},;:.'\"";
  while (!word.empty() && kAround.find(word.front()) != std::string_view::npos) word.remove_prefix(1);
  while (!word.empty() && kAround.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
  return std::string(word);
}

qv::figures::FigureClock stopped_clock() {
  return [] { return std::uint64_t{0}; };
}

// The figures of a request as the desktop makes them: the answer's own solve
// is the cached one; the clock stands still unless one is given.
std::vector<qv::figures::Figure> figures_of(std::string_view key, const qv::JsonValue& inputs,
                                            qv::figures::FigureClock clock = stopped_clock()) {
  qv::JsonValue request = qv::JsonValue::object();
  request.set("key", qv::JsonValue::string(std::string(key)));
  request.set("inputs", inputs);
  const qv::RequestInputs request_inputs = qv::request_inputs(request);
  const std::uint64_t before = qv::work_counter();
  qv::Answer answer = qv::solve(energy::native_model(), key, request_inputs, std::nullopt);
  const std::uint64_t steps = qv::work_counter() - before;
  if (answer.outcome != qv::kSolved) return {};
  return qv::figures::build_figures(energy::native_model(), key, request_inputs, std::nullopt, std::nullopt,
                                    std::nullopt, qv::figures::CachedSolve{std::move(answer), steps}, std::move(clock));
}

TEST(FiguresOfExamples, ThreePhasePowerGivesALinePlot) {
  const qv::ProcedureRecord* record = record_of("energy_three_phase_power");
  ASSERT_NE(record, nullptr);
  const auto figures = figures_of("energy_three_phase_power", inputs_of_example(record->structured_example));
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures[0].slug, "energy-three-phase-power-live-1");
  EXPECT_NE(figures[0].title.find(" varies"), std::string::npos) << figures[0].title;
  EXPECT_NE(figures[0].svg.find("<path class=\"qvp-c\""), std::string::npos);
}

const qv::figures::Figure* network_figure(const std::vector<qv::figures::Figure>& figures) {
  for (const qv::figures::Figure& figure : figures)
    if (figure.title.starts_with("The network of ")) return &figure;
  return nullptr;
}

TEST(FiguresOfExamples, DcPowerFlowDrawsItsNetwork) {
  const auto example = figures_of("energy_dc_power_flow", inputs_of_example(record_of("energy_dc_power_flow")->structured_example));
  const qv::figures::Figure* network = network_figure(example);
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->title, "The network of lines (3 nodes, 2 edges)");
  // The flows are whole floats (1.0): they name no bus, so nothing is filled.
  EXPECT_EQ(network->caption.find("Filled"), std::string::npos) << network->caption;
  EXPECT_NE(network->caption.find(" Under each node: its theta_deg."), std::string::npos);

  // The angles are in bus order: typed in another order, bus 1 (the third
  // node met, lower left) still shows the slack's angle 0.
  qv::JsonValue inputs = qv::JsonValue::object();
  inputs.set("lines", qv::JsonValue::string("2-3 0.2, 1-2 0.1"));
  inputs.set("P", qv::JsonValue::string("0, -1"));
  const auto reordered_figures = figures_of("energy_dc_power_flow", inputs);
  const qv::figures::Figure* reordered = network_figure(reordered_figures);
  ASSERT_NE(reordered, nullptr);
  EXPECT_NE(reordered->svg.find("<text class=\"qvp-bt\" x=\"182.0\" y=\"224.0\" text-anchor=\"middle\">1</text>"
                                "<text class=\"qvp-vt\" x=\"182.0\" y=\"247.5\" text-anchor=\"middle\">0</text>"),
            std::string::npos);
  EXPECT_NE(reordered->svg.find(">2</text><text class=\"qvp-vt\" x=\"300.0\" y=\"84.0\" text-anchor=\"middle\">-5.73</text>"),
            std::string::npos);
}

TEST(FiguresOfExamples, SymmetricalFaultRingsTheFaultedBus) {
  const auto figures =
      figures_of("energy_symmetrical_fault", inputs_of_example(record_of("energy_symmetrical_fault")->structured_example));
  const qv::figures::Figure* network = network_figure(figures);
  ASSERT_NE(network, nullptr);
  EXPECT_NE(network->caption.find(" Ringed: nodes named in the inputs (2)."), std::string::npos) << network->caption;
  EXPECT_NE(network->svg.find("<circle class=\"qvp-k\" cx=\"182.0\" cy=\"219.5\" r=\"18.0\"/>"), std::string::npos);
}

TEST(FiguresOfExamples, EveryWorkedExampleIsIllustrated) {
  const std::vector<const qv::ProcedureRecord*> records = records_with_bodies();
  for (const qv::ProcedureRecord* record : records) {
    SCOPED_TRACE(record->key);
    const auto figures = figures_of(record->key, inputs_of_example(record->structured_example));
    EXPECT_FALSE(figures.empty()) << record->structured_example;
    for (const qv::figures::Figure& figure : figures) {
      EXPECT_TRUE(well_formed_xml(figure.svg)) << figure.slug;
      EXPECT_GT(rendered_pixels(figure.svg), 1000) << figure.slug;
      EXPECT_FALSE(figure.title.empty());
      EXPECT_FALSE(figure.caption.empty());
    }
  }
  EXPECT_FALSE(records.empty());
}

// The words a capability's figures may name: of its name and of the
// symbols and meanings of its inputs and outputs, without the brackets and
// separators around them.
std::set<std::string> capability_words(const qv::ProcedureRecord& record) {
  std::vector<std::string> texts{record.name};
  for (const qv::InputDecl& input : record.inputs) texts.insert(texts.end(), {input.symbol, input.meaning});
  for (const qv::OutputDecl& output : record.outputs) texts.insert(texts.end(), {output.symbol, output.meaning});
  std::set<std::string> words;
  for (const std::string& text : texts)
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t blank = std::min(text.find(' ', at), text.size());
      words.insert(bare_word(std::string_view(text).substr(at, blank - at)));
      at = blank + 1;
    }
  return words;
}

// What is wrong with a text cut to "...": the word before the cut must be
// one of the capability's whole words, or a number.
std::optional<std::string> cut_inside_a_word(const std::string& text, const std::set<std::string>& words) {
  const std::size_t cut = text.find("...");
  if (cut == std::string::npos) return std::nullopt;
  const std::size_t start = text.find_last_of(' ', cut == 0 ? 0 : cut - 1);
  const std::string word = bare_word(text.substr(start == std::string::npos ? 0 : start + 1,
                                                 cut - (start == std::string::npos ? 0 : start + 1)));
  // A number stands for itself: the figures number the entries they vary.
  if (word.empty() || qv::all_ascii_digits(word) || words.count(word) ||
      words.count(qv::figures::lowercase_first_char(word)))
    return std::nullopt;
  return "cut inside a word: '" + text + "'";
}

// The marked point's label holds the value the caption gives it (the
// caption's "gives y = v." names "y = v"), whole: a label that does not
// fit gives way to the value alone rather than end in a cut.
std::optional<std::string> marker_without_its_value(const qv::figures::Figure& figure) {
  const std::string& caption = figure.caption;
  const std::size_t marked = caption.find(" Marked: your ");
  const std::size_t gives = caption.find(" gives ", marked);
  if (marked == std::string::npos || gives == std::string::npos) return std::nullopt;
  const std::size_t end = std::min(caption.find(". ", gives), caption.size() - 1);  // a sentence ends the value
  const std::string value = caption.substr(gives + 7, end - gives - 7);
  for (const qv::svg_check::FigureText& t : qv::svg_check::figure_texts(figure.svg)) {
    if (t.css != "qvp-mt" || t.y == "20") continue;
    if (t.text.find("...") != std::string::npos) return "the marker label is cut: '" + t.text + "'";
    if (t.text.find(value) != std::string::npos) return std::nullopt;
  }
  return "no marker label holds '" + value + "'";
}

// The y title as read: its lines joined by a blank.
std::string y_title(const qv::figures::Figure& figure) {
  std::string title;
  for (const qv::svg_check::FigureText& t : qv::svg_check::figure_texts(figure.svg))
    if (t.css == "qvp-l" && t.x.empty()) title += (title.empty() ? "" : " ") + t.text;
  return title;
}

// The y title names what is drawn with its unit: one output by its
// meaning, several by the quantity they share, else by their symbols; a
// unit the meaning names already is not repeated.
TEST(FiguresOfExamples, TheYTitleNamesTheQuantityAndItsUnit) {
  struct Row {
    const char* key;
    std::size_t figure;
    const char* y_title;
  };
  const Row rows[] = {
      {"energy_poa_isotropic", 0, "Irradiance (W/m^2)"},
      {"energy_hydrogen_tank", 0, "Mass (kg)"},
      {"energy_actuator_disc", 0, "Cp, Ct"},
      {"energy_three_phase_power", 0, "Real power (three-phase total) (W)"},
      {"energy_transformer_max_efficiency", 0, "Apparent power at maximum efficiency in VA"},
  };
  for (const Row& row : rows) {
    const auto figures = figures_of(row.key, inputs_of_example(record_of(row.key)->structured_example));
    ASSERT_GT(figures.size(), row.figure) << row.key;
    EXPECT_EQ(y_title(figures[row.figure]), row.y_title) << row.key;
  }
}

TEST(FiguresOfExamples, EveryWorkedExampleCanBeReadAndIsTheSameEveryTime) {
  for (const qv::ProcedureRecord* record : records_with_bodies()) {
    SCOPED_TRACE(record->key);
    const qv::JsonValue inputs = inputs_of_example(record->structured_example);
    const auto figures = figures_of(record->key, inputs);
    const std::set<std::string> words = capability_words(*record);
    for (const qv::figures::Figure& figure : figures) {
      for (const std::string& fault : layout_faults(figure.svg)) ADD_FAILURE() << figure.slug << ": " << fault;
      if (const auto fault = cut_inside_a_word(figure.title, words)) ADD_FAILURE() << figure.slug << ": title " << *fault;
      for (const qv::svg_check::FigureText& t : qv::svg_check::figure_texts(figure.svg))
        if (t.css == "qvp-l")
          if (const auto fault = cut_inside_a_word(t.text, words)) ADD_FAILURE() << figure.slug << ": " << *fault;
      if (const auto fault = marker_without_its_value(figure)) ADD_FAILURE() << figure.slug << ": " << *fault;
      const std::string y = y_title(figure);
      if (y == "Value" || y.starts_with("Value (")) ADD_FAILURE() << figure.slug << ": the y title names no quantity";
    }

    // Again, on a slow machine's clock: a millisecond passes between any
    // two readings, so time runs as the work does, but far short of the
    // outer limit. Not a byte changes. (The real clock would meet that
    // limit on a machine slow enough, as an instrumented build under load
    // can be, so it is no test of this.)
    std::uint64_t ticks = 0;
    const auto slow = figures_of(record->key, inputs, [&ticks] { return ticks += 1000; });
    ASSERT_EQ(slow.size(), figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) EXPECT_EQ(slow[i].svg, figures[i].svg) << figures[i].slug;
    EXPECT_LT(ticks, qv::figures::kClockLimitUs);
  }
}

}  // namespace
