// The shell's settings and pure rules: fonts, themes, layout widths, the
// texts of the result view and the About window, the command line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation.h"
#include "app/program.h"
#include "app/jobs.h"
#include "app/screens.h"
#include "ui/fonts.h"
#include "ui/theme.h"
#include "app/update.h"
#include "base/text_case.h"
#include "data/catalog.h"
#include "data/form.h"
#include "framework/lib.h"
#include "model/answer.h"
#include "search/search.h"
#include "gui_test_support.h"
#include "search/ask.h"

namespace desktop {
namespace {

using Names = std::vector<std::string>;

TEST(Fonts, FamiliesAfterInstall) {
  HeadlessGui gui;
  install_fonts();
  const ui::FontDefinitions& d = ui::font_definitions();
  const std::string toolkit(ui::kToolkitFont);
  EXPECT_EQ(d.families.at("proportional"), (Names{"sans", toolkit}));
  EXPECT_EQ(d.families.at("monospace"), (Names{"mono", toolkit, "sans"}));
  EXPECT_EQ(d.families.at("bold"), (Names{"bold", "sans", "sans", toolkit}));
  // A question quoted back is drawn in the oblique face, not a slanted copy
  // of the upright one.
  EXPECT_EQ(d.families.at("italic"), (Names{"sans-it", "sans", "sans", toolkit}));
  EXPECT_EQ(d.families.at("math"), (Names{"serif", "sans", toolkit}));
  EXPECT_EQ(d.families.at("math-it"), (Names{"serif-it", "serif", "sans", toolkit}));
  EXPECT_EQ(d.families.at("math-bf"), (Names{"serif-bf", "serif", "sans", toolkit}));
  EXPECT_EQ(d.families.count("serif-it"), 0u);
  for (const char* name : {"sans", "bold", "mono", "serif", "serif-it", "serif-bf", "sans-it"})
    EXPECT_EQ(d.fonts.count(name), 1u);
}

TEST(Fonts, InstallingTwiceGivesTheSameDefinitionsAndNoRebuild) {
  HeadlessGui gui;
  install_fonts();
  const ui::FontDefinitions first = ui::font_definitions();
  EXPECT_TRUE(ui::build_fonts());
  install_fonts();
  EXPECT_EQ(ui::font_definitions(), first);
  EXPECT_FALSE(ui::build_fonts());
}

TEST(Fonts, EveryFamilyHasAFontAtEverySize) {
  HeadlessGui gui;
  install_fonts();
  ui::build_fonts();
  for (const char* family : {"proportional", "monospace", "bold", "math", "math-it", "math-bf", "italic"})
    for (float size : {11.5f, 14.5f, 21.0f, 40.0f}) EXPECT_NE(ui::font(family, size), nullptr) << family << size;
}

// Every screen, drawn with the program's fonts, asks only for sizes of the
// type scale: none is drawn scaled from another bake.
TEST(TypeScale, ScreensDrawOnlyBakedSizes) {
  HeadlessGui gui;
  App app;
  // Computations run at once on this thread; the figure is a stand-in.
  app.services.start_thread = [](std::function<void()> body) {
    body();
    return true;
  };
  app.services.figures = [](const std::string&, bool) {
    FigureView view;
    view.slug = "f";
    view.title = "Figure";
    view.caption = "A caption";
    view.image = std::make_shared<const FigureImage>(FigureImage{1, 1, {0, 0, 0, 255}});
    return std::vector<FigureView>{view};
  };
  create_app(app, {std::nullopt, "dark", std::nullopt});
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ui::build_fonts();
      ImGui::NewFrame();
      update(app);
      ImGui::EndFrame();
    }
  };
  frames(2);  // the home page
  app.page = ModelHomePage{std::string(energy::model_id())};
  frames(2);
  select_capability(app, energy::model_id(), "energy_three_phase_power", true);
  frames(2);  // the capability with its result, explanation and figure
  ASSERT_TRUE(open_view(app) && open_view(app)->result);
  app.ask_text = find_capability("energy_three_phase_power")->question;
  submit_question(app);
  frames(2);  // the reading card
  app.ask_text = "zqxv glorp blorf wibble";
  submit_question(app);
  app.about_open = true;
  app.query = "power";
  frames(2);  // the notice, the search hits and the About window
  EXPECT_TRUE(ui::sizes_drawn_scaled().empty()) << ::testing::PrintToString(ui::sizes_drawn_scaled());
}

TEST(Theme, AccentsAndSelectionFills) {
  HeadlessGui gui;
  struct Case {
    bool dark;
    Rgb accent;
    Rgba selection;  // the accent scaled in all four channels
  };
  const Case cases[] = {
      {true, {0xff, 0x5c, 0x93}, {115, 41, 66, 115}},
      {false, {0xe0, 0x30, 0x6f}, {56, 12, 28, 64}},
  };
  for (const Case& c : cases) {
    apply_theme(c.dark);
    EXPECT_EQ(palette_for(c.dark).accent, c.accent);
    EXPECT_EQ(scaled_accent(c.accent, c.dark ? 0.45f : 0.25f), c.selection);
    // The renderer takes the straight colour of the same fill.
    const Rgba straight = straight_colour(c.selection);
    for (ImGuiCol role : {ImGuiCol_TextSelectedBg, ImGuiCol_Header}) {
      const ImVec4 fill = ImGui::GetStyle().Colors[role];
      EXPECT_NEAR(fill.x * 255, straight.r, 0.01) << c.dark << role;
      EXPECT_NEAR(fill.y * 255, straight.g, 0.01) << c.dark << role;
      EXPECT_NEAR(fill.z * 255, straight.b, 0.01) << c.dark << role;
      EXPECT_NEAR(fill.w * 255, c.selection.a, 0.01) << c.dark << role;
    }
    const ImVec4 check = ImGui::GetStyle().Colors[ImGuiCol_CheckMark];
    EXPECT_NEAR(check.x * 255, c.accent.r, 0.01);
    EXPECT_EQ(ImGui::GetStyle().ItemSpacing.x, 8.0f);
    EXPECT_EQ(ImGui::GetStyle().ItemSpacing.y, 7.0f);
  }
}

// What the renderer's blending makes of a straight colour over an opaque fill.
Rgb blended(ImU32 colour, Rgb below) {
  const int a = static_cast<int>((colour >> IM_COL32_A_SHIFT) & 0xff);
  auto mix = [&](int shift, std::uint8_t under) {
    const int c = static_cast<int>((colour >> shift) & 0xff);
    return static_cast<std::uint8_t>((c * a + under * (255 - a) + 127) / 255);
  };
  return {mix(IM_COL32_R_SHIFT, below.r), mix(IM_COL32_G_SHIFT, below.g), mix(IM_COL32_B_SHIFT, below.b)};
}

// The fills tint the panel as a premultiplied accent would: panel × (1 − f)
// + accent × f, clearly apart from the panel. Handed over unconverted they
// came out #1e151e, #d8d4db, #411e2e and #c0b4bd.
TEST(Theme, HighlightAndSelectionShowOverThePanel) {
  HeadlessGui gui;
  struct Case {
    const char* name;
    bool dark;
    bool selection;  // else the search highlight
    Rgb expected;
  };
  const Case cases[] = {
      {"dark highlight", true, false, {0x4a, 0x25, 0x37}},
      {"light highlight", false, false, {0xec, 0xd9, 0xe5}},
      {"dark selection", true, true, {0x80, 0x35, 0x52}},
      {"light selection", false, true, {0xea, 0xbd, 0xd2}},
  };
  for (const Case& c : cases) {
    const Palette& p = palette_for(c.dark);
    apply_theme(c.dark);
    const ImU32 fill = c.selection ? ImGui::GetColorU32(ImGuiCol_TextSelectedBg) : highlight_fill(p, c.dark);
    const Rgb shown = blended(fill, p.panel);
    EXPECT_NEAR(shown.r, c.expected.r, 1) << c.name;
    EXPECT_NEAR(shown.g, c.expected.g, 1) << c.name;
    EXPECT_NEAR(shown.b, c.expected.b, 1) << c.name;
  }
  EXPECT_EQ(straight_colour({0, 0, 0, 0}), (Rgba{}));
  EXPECT_EQ(straight_colour({200, 10, 0, 100}), (Rgba{255, 26, 0, 100}));  // at most 255
}

TEST(Theme, PalettesAreThePublishedColours) {
  EXPECT_EQ(kDarkPalette.bg, (Rgb{0x12, 0x11, 0x17}));
  EXPECT_EQ(kDarkPalette.inset, (Rgb{0x14, 0x13, 0x1a}));
  EXPECT_EQ(kLightPalette.card, (Rgb{0xff, 0xff, 0xff}));
  EXPECT_EQ(kLightPalette.bad, (Rgb{0xb4, 0x3a, 0x2a}));
}

TEST(Layout, ColumnWidths) {
  EXPECT_FLOAT_EQ(page_column(1000).width, 986);
  EXPECT_FLOAT_EQ(page_column(1000).inset, 7);
  EXPECT_FLOAT_EQ(page_column(2000).width, 1180);
  EXPECT_FLOAT_EQ(page_column(2000).inset, 410);
  EXPECT_EQ(figure_columns(950), 2);
  EXPECT_EQ(figure_columns(899), 1);
  EXPECT_EQ(figure_columns(922), 2);
  // A figure's card gives up side padding, down to 4, so that the figure
  // keeps 350 points where the column allows.
  struct PaddingCase {
    float column;
    float padding;
  };
  for (const PaddingCase c : {PaddingCase{366, 8}, PaddingCase{382, 16}, PaddingCase{900, 16}, PaddingCase{340, 4}})
    EXPECT_FLOAT_EQ(figure_card_padding(c.column), c.padding) << c.column;
  struct FormCase {
    float width;
    int columns;
  };
  for (const FormCase c : {FormCase{700, 2}, FormCase{990, 3}, FormCase{659, 1}, FormCase{100, 1}, FormCase{5000, 3}})
    EXPECT_EQ(form_columns(c.width), c.columns) << c.width;
  EXPECT_EQ(home_columns(1180), 3);
  EXPECT_EQ(home_columns(720), 2);
  EXPECT_EQ(home_columns(700), 1);
}

TEST(Layout, ValueBoxWidths) {
  FormField with_unit;
  with_unit.si_unit = "V";
  FormField plain;
  plain.si_unit = "1";
  // A value box with its unit box (84 points, one item spacing after the
  // value box) ends where a value box alone ends.
  EXPECT_FLOAT_EQ(value_box_width(plain, 400) - value_box_width(with_unit, 400), 84 + 8);
  EXPECT_FLOAT_EQ(value_box_width(with_unit, 20), 60);
}

// The hint of an empty unit box fits inside it, for every input of the
// model, in the window's own font; the longest form that fits is taken.
TEST(Layout, UnitHintsFitTheirBoxes) {
  HeadlessGui gui;
  install_fonts();
  ui::build_fonts();
  const auto width_of = [](std::string_view text) { return ui::text_size(text, ui::body()).x; };
  const float room = 84 - 2 * 6;
  struct Case {
    const char* si_unit;
    const char* hint;
  };
  for (const Case& c : {Case{"V", "e.g. V"}, Case{"m/s", "e.g. m/s"}, Case{"kg/m^3", "kg/m^3"}}) {
    FormField field;
    field.si_unit = c.si_unit;
    EXPECT_EQ(unit_box_hint(field, width_of), c.hint) << c.si_unit;
  }
  for (const auto& procedure : energy::native_model().data.procedures) {
    const std::optional<CapForm> form = build_capability_screen(procedure.key);
    ASSERT_TRUE(form.has_value());
    for (const FormField& field : form->fields) {
      if (!has_unit_box(field)) continue;
      const std::string hint = unit_box_hint(field, width_of);
      EXPECT_FALSE(hint.empty()) << procedure.key << " " << field.symbol;
      EXPECT_LE(width_of(hint), room) << procedure.key << " " << field.symbol << ": " << hint;
    }
  }
}

// An optional input says so once.
TEST(Layout, OptionalSaidOnce) {
  struct Case {
    const char* meaning;
    bool required;
    const char* shown;
  };
  const Case cases[] = {
      {"air density", true, "air density"},
      {"power coefficient", false, "power coefficient (optional)"},
      {"rotor speed (rpm, optional)", false, "rotor speed (rpm, optional)"},
      {"line voltage for the surge-impedance loading (optional)", false,
       "line voltage for the surge-impedance loading (optional)"},
      {"Optional rows per generator", false, "Optional rows per generator"},
  };
  for (const Case& c : cases) {
    FormField field;
    field.meaning = c.meaning;
    field.required = c.required;
    EXPECT_EQ(meaning_text(field), c.shown) << c.meaning;
  }
  for (const auto& procedure : energy::native_model().data.procedures) {
    const std::optional<CapForm> form = build_capability_screen(procedure.key);
    ASSERT_TRUE(form.has_value());
    for (const FormField& field : form->fields)
      EXPECT_EQ(qv::to_lower_case(meaning_text(field)).find("optional) (optional"), std::string::npos)
          << procedure.key << " " << field.symbol;
  }
}

// Outlines on whole pixels; names cut with an ellipsis between characters.
TEST(Layout, PixelBoxesAndEllipses) {
  const ImRect box = ui::pixel_box(ImVec2(357.03125f, 58.5f), ImVec2(1283.4f, 188.49f));
  EXPECT_EQ(box.Min.x, 357.0f);
  EXPECT_EQ(box.Min.y, 59.0f);
  EXPECT_EQ(box.Max.x, 1283.0f);
  EXPECT_EQ(box.Max.y, 188.0f);
  // One unit per byte, so a two-byte letter is two wide.
  const auto bytes = [](std::string_view text) { return static_cast<float>(text.size()); };
  const std::string ellipsis = "…";  // three bytes
  struct Case {
    const char* text;
    float width;
    std::string shown;
  };
  const Case cases[] = {
      {"fits", 4, "fits"},
      {"equal-area criterion", 13, "equal-area" + ellipsis},
      {"angle and time", 12, "angle and" + ellipsis},  // no blank before the ellipsis
      {"Δδ max", 6, "Δ" + ellipsis},                   // never half a letter
      {"abc", 2, ellipsis},                           // nothing fits: the ellipsis alone
      {"synchronous speed of a motor", 22, "synchronous speed" + ellipsis},  // a whole word before a cut one
  };
  for (const Case& c : cases) EXPECT_EQ(ui::fit_with_ellipsis(c.text, c.width, bytes), c.shown) << c.text;
}

// Wrapped text breaks at blanks only, never inside a number, and keeps a
// number with its unit; a word too wide alone is cut between characters.
TEST(Layout, WrapKeepsNumbersWhole) {
  const auto bytes = [](std::string_view text) { return static_cast<float>(text.size()); };
  using Lines = std::vector<std::string_view>;
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"the enthalpy is 1.83321e+06 J/kg here", 20, {"the enthalpy is", "1.83321e+06 J/kg", "here"}},
      {"B = 0.0004 S and more", 8, {"B =", "0.0004 S", "and more"}},
      {"elevation_deg = 69.34 at noon", 16, {"elevation_deg =", "69.34 at noon"}},
      {"x is −0.5 pu ok", 9, {"x is", "−0.5 pu", "ok"}},
      {"is 5. The next", 6, {"is 5.", "The", "next"}},           // a number that ends its sentence
      {"12345 kWh/kg", 8, {"12345", "kWh/kg"}},                 // wider than a line: parted at its blank
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},                // one word wider than a line
      {"a  b\n\nc", 10, {"a  b", "", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::wrap_lines(c.text, c.width, bytes), c.lines) << c.text;
}

TEST(ResultView, OutcomeHeadings) {
  // Every code the engine emits has its row; codes it never emits, and any
  // other text, read "Not computed".
  const std::pair<std::string_view, const char*> cases[] = {
      {"SOLVED", "Answer"},
      {"NEEDS_INPUT", "Not computed"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"INVALID_INPUT", "An input cannot be used"},
      {"INTERNAL_ERROR", "Not computed"},
      {"NO_SOLUTION", "Not computed"},
      {"MISSING_INPUT", "Not computed"},
      {"solved", "Not computed"},
  };
  for (const auto& [outcome, heading] : cases) EXPECT_EQ(outcome_heading(outcome), heading) << outcome;
  for (std::string_view code : qv::kOutcomeCodes)
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.first == code; }))
        << code << " has no case here";
}

// "Read from the question:" lists the inputs in the order the question
// states them, whatever order the reading's request has.
TEST(ResultView, ReadInputsInTheQuestionsOrder) {
  using Symbols = std::vector<std::string>;
  struct Case {
    const char* question;
    std::vector<ReadInput> inputs;
    Symbols order;
  };
  const Case cases[] = {
      {"Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star",
       {{"IL", "50", "A"}, {"VL", "400", "V"}, {"connection", "star", ""}, {"pf", "0.8", ""}},
       {"VL", "IL", "pf", "connection"}},
      {"A 6-pole motor runs at 960 rpm on a 50 Hz supply. What is the slip?",
       {{"f", "50", "Hz"}, {"poles", "6", ""}, {"n_r", "960", "rpm"}},
       {"poles", "n_r", "f"}},
      // One value twice: each input takes its own place, in the request's order.
      {"A line of 0.1 ohm resistance and 0.1 ohm reactance carries 2 A.",
       {{"I", "2", "A"}, {"R", "0.1", "ohm"}, {"X", "0.1", "ohm"}},
       {"R", "X", "I"}},
      // An input the question does not write keeps its place.
      {"On 21 June at latitude 40, with a tilt of 30, what is the irradiance?",
       {{"tilt", "30", ""}, {"day", "172", ""}, {"lat", "40", ""}},
       {"lat", "day", "tilt"}},
      {"x: 5, y = 4, yx = 3", {{"yx", "3", ""}, {"y", "4", ""}, {"x", "5", ""}}, {"x", "y", "yx"}},
  };
  for (const Case& c : cases) {
    Symbols got;
    for (const ReadInput& input : in_question_order(c.inputs, c.question)) got.push_back(input.symbol);
    EXPECT_EQ(got, c.order) << c.question;
  }
}

TEST(ResultView, ElapsedAndCopiedTexts) {
  EXPECT_EQ(elapsed_text(0.5), "0.50 ms");
  EXPECT_EQ(elapsed_text(12.345), "12.3 ms");
  EXPECT_EQ(elapsed_text(250.4), "250 ms");
  EXPECT_EQ(copied_text({"P", "", "1234.57", "1234.56789", "W"}), "1234.56789 W");
  EXPECT_EQ(copied_text({"n", "", "3", "3", ""}), "3");
}

TEST(ResultView, ReadingAlternativesLeaveOutTheOpenScreen) {
  AskReading reading;
  reading.hit.model_id = "energy_systems";
  reading.hit.key = "a";
  SearchHit b = reading.hit;
  b.key = "b";
  reading.alternatives = {b};
  auto keys = [](const std::vector<SearchHit>& hits) {
    std::vector<std::string> out;
    for (const SearchHit& h : hits) out.push_back(h.key);
    return out;
  };
  EXPECT_EQ(keys(reading_alternatives(reading, "energy_systems", "a")), (Names{"b"}));
  EXPECT_EQ(keys(reading_alternatives(reading, "energy_systems", "b")), (Names{"a"}));
}

TEST(About, CountsAndThousands) {
  EXPECT_EQ(group_thousands(79), "79");
  EXPECT_EQ(group_thousands(1234), "1,234");
  EXPECT_EQ(group_thousands(1234567), "1,234,567");
  EXPECT_EQ(group_thousands(0), "0");
  EXPECT_EQ(about_count_line().rfind("79 capabilities in 10 topics (model version 1.0.3).", 0), 0u);
}

TEST(CommandLine, OptionValues) {
  struct Case {
    Names args;
    std::optional<std::string> open, theme, ask;
  };
  const Case cases[] = {
      {{"--open", "energy_systems/x", "--theme", "light"}, "energy_systems/x", "light", std::nullopt},
      {{"--open", "a", "--open", "b"}, "a", std::nullopt, std::nullopt},
      {{"--open", "--ask", "q"}, "--ask", std::nullopt, "q"},
      {{"--theme"}, std::nullopt, std::nullopt, std::nullopt},
      {{"--ask", ""}, std::nullopt, std::nullopt, ""},
      {{"--open=x"}, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Options o = options_of(c.args);
    EXPECT_EQ(o.open, c.open) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.theme, c.theme) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.ask, c.ask) << ::testing::PrintToString(c.args);
  }
}

TEST(CreateApp, OpenAndThemeOptions) {
  struct Case {
    Options options;
    const char* page;  // "home", "model", or a capability key
    bool dark;
  };
  const Case cases[] = {
      {{"energy_systems/energy_three_phase_power", "light", std::nullopt}, "energy_three_phase_power", false},
      {{"energy_systems", "Dark", std::nullopt}, "model", true},
      {{"energy_systems/", "dark", std::nullopt}, "model", true},
      {{"other/energy_three_phase_power", std::nullopt, std::nullopt}, "home", true},
      {{"energy_systems/energy_nothing", std::nullopt, std::nullopt}, "home", true},
  };
  for (const Case& c : cases) {
    HeadlessGui gui;
    App app;
    app.services.start_thread = [](std::function<void()>) { return true; };
    create_app(app, c.options);
    EXPECT_EQ(app.dark, c.dark);
    const std::string page = std::holds_alternative<HomePage>(app.page)        ? "home"
                             : std::holds_alternative<ModelHomePage>(app.page) ? "model"
                                                                               : open_view(app)->key;
    EXPECT_EQ(page, c.page) << c.options.open.value_or("");
    if (CapView* view = open_view(app)) {
      EXPECT_TRUE(view->busy);
    }
  }
}

}  // namespace
}  // namespace desktop
