// The real window under a private X server: its settings, the palettes of
// both themes, and every road of the screens driven by real key presses,
// typing and clicks. Screenshots land in screenshots/ beside the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/jobs.h"
#include "figures/axes.h"
#include "figures/textbox.h"
#include "app/screens.h"
#include "search/ask.h"
#include "search/search.h"
#include "window_test_support.h"

namespace desktop {
namespace {

#define REQUIRE_DISPLAY(display)                                          \
  PrivateDisplay display;                                                 \
  if (!display.ready()) GTEST_SKIP() << "no Xvfb or xdotool on this machine"

std::uint32_t hex(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

bool has_result(App& app) {
  CapView* view = open_view(app);
  return view && view->result && !view->busy;
}

const ResultRow* row_of(App& app, std::string_view symbol) {
  CapView* view = open_view(app);
  if (!view || !view->result) return nullptr;
  for (const ResultRow& row : view->result->rows)
    if (row.symbol == symbol) return &row;
  return nullptr;
}

TEST(Window, ProgramSettingsAndNoFilesWritten) {
  REQUIRE_DISPLAY(display);
  const char* program = std::getenv("TESMIR_PROGRAM");
  if (!program) GTEST_SKIP() << "TESMIR_PROGRAM not set";
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("deskshell-home-" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  const pid_t pid = spawn_shell("HOME=" + home.string() + " XDG_CACHE_HOME= XDG_CONFIG_HOME= exec " + program +
                                " --open energy_systems/energy_three_phase_power");
  const std::string id = run_output("timeout 120 xdotool search --sync --class tesmir-energy-systems | head -1");
  ASSERT_FALSE(id.empty());
  const std::string window = id.substr(0, id.find('\n'));
  // The size limits and the icon come after the window appears: read until
  // they are there, or a minute has passed and the checks below say what is
  // missing.
  std::string info, props, icon;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    info = run_output("xwininfo -id " + window);
    props = run_output("xprop -id " + window + " WM_CLASS WM_NORMAL_HINTS WM_NAME");
    icon = run_output("xprop -id " + window + " -f _NET_WM_ICON 32c ' $0, $1' _NET_WM_ICON");
    const bool complete = props.find("minimum size") != std::string::npos &&
                          props.find("\"TESMIR Energy Systems\"") != std::string::npos &&
                          icon.find(" 256, 256") != std::string::npos;
    if (complete || std::chrono::steady_clock::now() > give_up) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  EXPECT_NE(info.find("Width: 1320"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 860"), std::string::npos) << info;
  EXPECT_NE(props.find("WM_CLASS(STRING) = \"tesmir-energy-systems\", \"tesmir-energy-systems\""), std::string::npos)
      << props;
  EXPECT_NE(props.find("minimum size: 760 by 520"), std::string::npos) << props;
  EXPECT_NE(props.find("\"TESMIR Energy Systems\""), std::string::npos) << props;
  EXPECT_NE(icon.find(" 256, 256"), std::string::npos) << icon;
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) written.push_back(entry.path());
  EXPECT_TRUE(written.empty()) << ::testing::PrintToString(written);
  std::filesystem::remove_all(home);
}

TEST(Window, WithoutADisplayTheProgramSaysSoAndExits1) {
  const char* program = std::getenv("TESMIR_PROGRAM");
  if (!program) GTEST_SKIP() << "TESMIR_PROGRAM not set";
  const std::string out = run_output("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(program) + " 2>&1; echo status=$?");
  EXPECT_EQ(out.rfind("TESMIR could not open its window: ", 0), 0u) << out;
  EXPECT_NE(out.find("status=1"), std::string::npos) << out;
}

TEST(Window, ThemesPaintTheirPalettes) {
  REQUIRE_DISPLAY(display);
  for (const char* theme : {"dark", "light"}) {
    DrivenWindow w({std::nullopt, std::string(theme), std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    const bool dark = std::string(theme) == "dark";
    const Palette& p = palette_for(dark);
    const auto shot = w.screenshot(std::string("theme-") + theme);
    // Below the side panel's topics, and at the central panel's right edge.
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), 100, 840), hex(p.panel)) << theme;
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), 1316, 840), hex(p.bg)) << theme;
    EXPECT_EQ(w.app().dark, dark);
  }
}

TEST(Screens, OpenComputesCopiesAndResets) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  const ResultRow* p = row_of(w.app(), "P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value_text, "27712.8");
  EXPECT_EQ(p->unit, "W");
  EXPECT_EQ(open_view(w.app())->result->outcome, "SOLVED");
  w.screenshot("open-three-phase");
  w.focus();
  auto copy = ui::marked("copy-P");
  ASSERT_TRUE(copy);
  w.click(*copy);
  if (have_tool("xclip")) {
    const std::string clip = w.command_output("xclip -o -selection clipboard");
    EXPECT_EQ(clip, copied_text(*row_of(w.app(), "P")));
    EXPECT_EQ(clip.rfind("27712.8129211", 0), 0u) << clip;
  }
  // Edit an input, then Reset: the worked example comes back and is computed.
  auto value = ui::marked("value-VL");
  ASSERT_TRUE(value);
  w.click(*value);
  w.type_text("ctrl+a", "230", [&] { return open_view(w.app())->form.fields.at(0).value; });
  EXPECT_EQ(open_view(w.app())->form.fields.at(0).value, "230");
  const std::uint64_t job = w.app().job;
  w.xdotool("key Escape");
  auto reset = ui::marked("reset");
  ASSERT_TRUE(reset);
  w.click(*reset);
  EXPECT_EQ(open_view(w.app())->form.fields.at(0).value, "400");
  EXPECT_GT(w.app().job, job);
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  EXPECT_EQ(row_of(w.app(), "P")->value_text, "27712.8");
}

TEST(Screens, TabMovesThroughTheFormAndEnterComputes) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "light", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  w.click(*ui::marked("value-VL"));
  // Tab leaves the voltage for its unit box, then the current's value box.
  w.xdotool("key Tab Tab");
  w.type_text("", "60", [&] { return open_view(w.app())->form.fields.at(1).value; });
  CapView* view = open_view(w.app());
  EXPECT_EQ(view->form.fields.at(0).value, "400");
  EXPECT_EQ(view->form.fields.at(1).symbol, "IL");
  EXPECT_EQ(view->form.fields.at(1).value, "60");
  const std::uint64_t job = w.app().job;
  w.xdotool("key Return");
  EXPECT_EQ(w.app().job, job + 1);
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  EXPECT_EQ(row_of(w.app(), "P")->value_text, "33255.4");
  w.screenshot("form-after-enter");
}

TEST(Screens, SearchWithKeysOpensAndComputesTheHighlightedHit) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({std::nullopt, "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  w.focus();
  App& app = w.app();
  w.type_text("ctrl+k", "power", [&] { return app.query; });
  EXPECT_EQ(app.query, "power");
  const std::vector<SearchHit> hits = search_capabilities(app.query, 60);
  ASSERT_GE(hits.size(), 3u);
  w.xdotool("key Down Down Up Down");
  EXPECT_EQ(app.search_selected, 2u);
  const auto shot = w.screenshot("search-highlight");
  // The highlighted row is tinted; the row above it is not.
  const auto row = ui::marked("hit-2");
  const auto above = ui::marked("hit-1");
  ASSERT_TRUE(row && above);
  const Palette& p = palette_for(true);
  const int x = static_cast<int>(row->Max.x) - 4;
  EXPECT_NE(DrivenWindow::pixel(shot, w.width(), x, static_cast<int>(row->Min.y) + 3), hex(p.panel));
  EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), x, static_cast<int>(above->Min.y) + 3), hex(p.panel));
  w.xdotool("key Return");
  CapView* view = open_view(app);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->key, hits[2].key);
  ASSERT_TRUE(w.frames_until([&] { return has_result(app); }));
  w.screenshot("search-opened");
  // Escape empties the box; the topic browser comes back.
  w.xdotool("key ctrl+k");
  w.xdotool("key Escape");
  EXPECT_EQ(app.query, "");
}

TEST(Screens, CtrlKFocusesTheSearchBox) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  w.focus();
  w.click(*ui::marked("value-VL"));
  w.type_text("ctrl+k", "abc", [&] { return w.app().query; });
  EXPECT_EQ(w.app().query, "abc");
  EXPECT_EQ(open_view(w.app())->form.fields.at(0).value, "400") << "the key went to the form";
}

TEST(Screens, WorkedQuestionOpensAndComputes) {
  REQUIRE_DISPLAY(display);
  const CapData* cap = find_capability("energy_three_phase_power");
  ASSERT_NE(cap, nullptr);
  ASSERT_FALSE(cap->question.empty());
  DrivenWindow w({std::nullopt, "light", cap->question});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.app().ask_reading);
  EXPECT_FALSE(w.app().ask_notice);
  CapView* view = open_view(w.app());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->key, "energy_three_phase_power");
  // With an answer the reading is computed at once; without, the input still
  // needed waits for the user.
  if (w.app().ask_reading->has_answer) {
    ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
    EXPECT_TRUE(open_view(w.app())->result->solved);
  }
  w.screenshot("ask-worked-question");
}

TEST(Screens, UnreadQuestionShowsTheNoticeWithHits) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({std::nullopt, "light", std::string("zqxv glorp blorf wibble")});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.app().ask_notice);
  EXPECT_FALSE(w.app().ask_reading);
  EXPECT_FALSE(w.app().ask_notice->message.empty());
  w.screenshot("ask-not-read");
}

TEST(Screens, ThemeSwitchAndAbout) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  w.click(*ui::marked("theme"));
  EXPECT_FALSE(w.app().dark);
  const auto shot = w.screenshot("theme-switched");
  EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), 1316, 840), hex(palette_for(false).bg));
  w.click(*ui::marked("about"));
  EXPECT_TRUE(w.app().about_open);
  w.screenshot("about");
}


// Whether two colours differ by at most `tolerance` in each channel.
bool near_colour(std::uint32_t a, Rgb b, int tolerance = 2) {
  const int d[] = {static_cast<int>((a >> 16) & 0xff) - b.r, static_cast<int>((a >> 8) & 0xff) - b.g,
                   static_cast<int>(a & 0xff) - b.b};
  return std::abs(d[0]) <= tolerance && std::abs(d[1]) <= tolerance && std::abs(d[2]) <= tolerance;
}

std::string colour_text(std::uint32_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", c & 0xffffff);
  return text;
}

// The side panel's right edge is a handle: it lights up under the pointer
// and drags the panel between 250 and 560 points.
TEST(Screens, SidePanelEdgeResizesThePanel) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({std::nullopt, "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  w.focus();
  const float y = 400;
  w.hover(330, static_cast<int>(y));
  const auto shot = w.screenshot("side-edge-hovered");
  EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), 330, static_cast<int>(y)), hex(palette_for(true).accent))
      << colour_text(DrivenWindow::pixel(shot, w.width(), 330, static_cast<int>(y)));
  struct Case {
    float to;
    float width;
  };
  for (const Case c : {Case{500, 500}, Case{700, 560}, Case{100, 250}, Case{330, 330}}) {
    w.drag(ImVec2(ui::side_panel_width(), y), ImVec2(c.to, y));
    EXPECT_EQ(ui::side_panel_width(), c.width) << "dragged to " << c.to;
  }
  // At the smallest window the panel gives the centre its room back.
  w.resize(760, 520);
  w.drag(ImVec2(ui::side_panel_width(), 300), ImVec2(250, 300));
  EXPECT_EQ(ui::side_panel_width(), 250.0f);
  ImGuiWindow* central = DrivenWindow::toolkit_window("##central-panel");
  ASSERT_NE(central, nullptr);
  EXPECT_EQ(central->Size.x, 510.0f);
  w.screenshot("side-panel-narrowed-760");
}

// A question on the command line that leaves a required input to fill puts
// the keyboard in that input, as the ask bar does.
TEST(Screens, QuestionFromTheCommandLineFocusesTheMissingInput) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({std::nullopt, "light",
                  std::string("A delta-connected three-phase load has a line current of 100 A with pf = 0.9. The load "
                              "is leading. Find the reactive power.")});
  ASSERT_TRUE(w.ok()) << w.error();
  CapView* view = open_view(w.app());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->key, "energy_three_phase_power");
  EXPECT_EQ(view->form.fields.at(0).value, "");
  EXPECT_FALSE(view->busy);
  // The reading card says what to add, as the reader's message does.
  EXPECT_TRUE(ui::marked("reading-message"));
  EXPECT_NE(w.app().ask_reading->message.find("Add the line"), std::string::npos) << w.app().ask_reading->message;
  w.screenshot("ask-command-line-needs");
  w.focus();
  w.type_text("", "400", [&] { return open_view(w.app())->form.fields.at(0).value; });
  EXPECT_EQ(open_view(w.app())->form.fields.at(0).value, "400");
  w.xdotool("key Return");
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  EXPECT_EQ(open_view(w.app())->result->outcome, "SOLVED");
  ASSERT_NE(row_of(w.app(), "Q"), nullptr);
  w.screenshot("ask-command-line-filled");
}

// The highlighted search hit and the selected title of the topic browser
// stand out from the panel in both themes by the accent's share.
TEST(Screens, HighlightAndSelectionShowInBothThemes) {
  REQUIRE_DISPLAY(display);
  for (const bool dark : {true, false}) {
    DrivenWindow w({"energy_systems/energy_three_phase_power", dark ? "dark" : "light", std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    const Palette& p = palette_for(dark);
    auto blend = [&](float share) {
      auto mix = [&](std::uint8_t panel, std::uint8_t accent) {
        return static_cast<std::uint8_t>(std::lround(panel * (1 - share) + accent * share));
      };
      return Rgb{mix(p.panel.r, p.accent.r), mix(p.panel.g, p.accent.g), mix(p.panel.b, p.accent.b)};
    };
    // The open capability is selected in its unfolded topic.
    const auto browser = ui::marked("browser-energy_three_phase_power");
    ASSERT_TRUE(browser);
    auto shot = w.screenshot(std::string("browser-selection-") + (dark ? "dark" : "light"));
    // Across its middle, between and after the letters, the fill shows.
    int filled = 0;
    for (int x = static_cast<int>(browser->Min.x); x < static_cast<int>(browser->Max.x); ++x)
      filled += near_colour(DrivenWindow::pixel(shot, w.width(), x, static_cast<int>(browser->GetCenter().y)),
                            blend(dark ? 0.45f : 0.25f));
    EXPECT_GE(filled, 8) << (dark ? "dark" : "light");
    w.focus();
    w.type_text("ctrl+k", "power", [&] { return w.app().query; });
    w.xdotool("key Down");
    shot = w.screenshot(std::string("search-highlight-") + (dark ? "dark" : "light"));
    const auto row = ui::marked("hit-1");
    ASSERT_TRUE(row);
    const int hx = static_cast<int>(row->Max.x) - 4;
    const int hy = static_cast<int>(row->Min.y) + 3;
    EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), hx, hy), blend(dark ? 0.22f : 0.1f)))
        << colour_text(DrivenWindow::pixel(shot, w.width(), hx, hy));
  }
}

// The brand goes home to the top of the page, wherever the page was scrolled.
TEST(Screens, BrandOpensTheHomePageAtItsTop) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  w.hover(800, 500);
  w.xdotool("click --repeat 40 5");
  ImGuiWindow* scroll = DrivenWindow::toolkit_window("##central-scroll");
  ASSERT_NE(scroll, nullptr);
  ASSERT_GT(scroll->Scroll.y, 200.0f);
  w.click(*ui::marked("brand"));
  EXPECT_TRUE(std::holds_alternative<HomePage>(w.app().page));
  scroll = DrivenWindow::toolkit_window("##central-scroll");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->Scroll.y, 0.0f);
  w.screenshot("brand-home-top");
}

// A value typed with its unit is read as that unit; one whose unit differs
// from the unit box is refused, named, and marked on the form.
TEST(Screens, ValueBoxWithItsUnit) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  const auto value = ui::marked("value-VL");
  ASSERT_TRUE(value);
  w.click(*value);
  w.type_text("ctrl+a", "400 V", [&] { return open_view(w.app())->form.fields.at(0).value; });
  w.xdotool("key Return");
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  EXPECT_EQ(open_view(w.app())->result->outcome, "SOLVED") << open_view(w.app())->result->message;
  EXPECT_EQ(row_of(w.app(), "P")->value_text, "27712.8");
  w.click(*value);
  w.type_text("ctrl+a", "0.4 kV", [&] { return open_view(w.app())->form.fields.at(0).value; });
  w.xdotool("key Return");
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  const ComputeResult& refused = *open_view(w.app())->result;
  EXPECT_EQ(refused.outcome, "INVALID_INPUT");
  EXPECT_EQ(refused.message.rfind("VL = '0.4 kV'", 0), 0u) << refused.message;
  w.hover(10, 500);  // the pointer off the box, which is not hovered then
  const auto shot = w.screenshot("value-box-refused");
  const auto box = ui::marked("value-VL");
  ASSERT_TRUE(box);
  // The box's outline is the colour of a bad outcome.
  const int y = static_cast<int>(box->GetCenter().y);
  EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), static_cast<int>(box->Min.x), y), palette_for(true).bad, 40))
      << colour_text(DrivenWindow::pixel(shot, w.width(), static_cast<int>(box->Min.x), y));
}

// A title too long for the side panel ends in an ellipsis and shows whole
// in a tooltip.
TEST(Screens, LongTitlesInTheTopicBrowser) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_critical_clearing", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  const auto title = ui::marked("browser-energy_critical_clearing");
  ASSERT_TRUE(title);
  EXPECT_LE(title->Max.x, ui::side_panel_width());
  w.focus();
  w.hover(static_cast<int>(title->GetCenter().x), static_cast<int>(title->GetCenter().y));
  EXPECT_NE(DrivenWindow::toolkit_window("##Tooltip"), nullptr);
  w.screenshot("browser-long-title");
}

// Card outlines cover one column of pixels, in the outline colour, between
// the page and the card.
TEST(Screens, CardOutlinesAreOnePixel) {
  REQUIRE_DISPLAY(display);
  for (const bool dark : {true, false}) {
    DrivenWindow w({"energy_systems/energy_three_phase_power", dark ? "dark" : "light", std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    const Palette& p = palette_for(dark);
    const auto card = ui::marked("heading-card");
    ASSERT_TRUE(card);
    const auto shot = w.screenshot(std::string("card-outline-") + (dark ? "dark" : "light"));
    const int x = static_cast<int>(std::round(card->Min.x));
    const int y = static_cast<int>(card->GetCenter().y);
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), x - 1, y), hex(p.bg));
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), x, y), hex(p.border))
        << colour_text(DrivenWindow::pixel(shot, w.width(), x, y));
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), x + 1, y), hex(p.card));
  }
}

// A megabyte pasted into the ask bar leaves a question a little longer than
// the reader takes: it is refused, and the notice quotes it shortened.
TEST(Screens, HugePasteIntoTheAskBar) {
  REQUIRE_DISPLAY(display);
  if (!have_tool("xclip")) GTEST_SKIP() << "no xclip";
  DrivenWindow w({std::nullopt, "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  w.focus();
  const std::string file = std::filesystem::temp_directory_path() / ("deskshell-paste-" + std::to_string(getpid()));
  {
    std::ofstream out(file);
    for (int i = 0; i < 1 << 20; i += 16) out << "wind power 12 m ";
  }
  // xclip serves the selection until another program takes it.
  const pid_t server = spawn_shell("xclip -selection clipboard -loops 1 < " + file);
  w.frames(10);
  w.click(*ui::marked("ask"));
  w.xdotool("key ctrl+v");
  EXPECT_GT(w.app().ask_text.size(), 2000u);
  EXPECT_LE(w.app().ask_text.size(), ask_bar_text(std::string(1 << 20, 'x')).size());
  w.xdotool("key Return");
  ASSERT_TRUE(w.app().ask_notice);
  EXPECT_EQ(shown_question(w.app().ask_text).size(), 200u + std::string_view("…").size());
  w.screenshot("ask-huge-paste");
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  std::filesystem::remove(file);
}

// Both themes at the smallest window and at a full-HD screen: the home
// page, a capability with its answer, one with its figures, and a question
// the model does not read.
TEST(Window, SmallestAndFullHdInBothThemes) {
  REQUIRE_DISPLAY(display);
  struct Size {
    int width, height;
  };
  struct Page {
    const char* name;
    Options options;
    const char* card;  // the page's first card
    bool computes;
  };
  const Page pages[] = {
      {"home", {std::nullopt, std::nullopt, std::nullopt}, "home-header-card", false},
      {"three-phase", {"energy_systems/energy_three_phase_power", std::nullopt, std::nullopt}, "heading-card", true},
      {"figures", {"energy_systems/energy_wind_power", std::nullopt, std::nullopt}, "heading-card", true},
      {"refused", {std::nullopt, std::nullopt, "Who won the football match yesterday?"},
       "notice-card", false},
  };
  for (const Page& page : pages) {
    for (const bool dark : {true, false}) {
      Options options = page.options;
      options.theme = dark ? "dark" : "light";
      DrivenWindow w(options);
      ASSERT_TRUE(w.ok()) << w.error();
      if (page.computes) { ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); })); }
      for (const Size size : {Size{760, 520}, Size{1920, 1080}}) {
        w.resize(size.width, size.height);
        const std::string name = std::string("size-") + page.name + "-" + std::to_string(size.width) + "-" +
                                 (dark ? "dark" : "light");
        w.screenshot(name);
        EXPECT_EQ(w.width(), size.width) << name;
        // The page column fits beside the side panel; its cards stay inside.
        const auto card = ui::marked(page.card);
        ASSERT_TRUE(card) << name;
        EXPECT_GE(card->Min.x, ui::side_panel_width()) << name;
        EXPECT_LE(card->Max.x, static_cast<float>(size.width)) << name;
        if (const auto figures = ui::marked("figures-heading")) {
          // The figures themselves, scrolled to the top of the page.
          ImGuiWindow* scroll = DrivenWindow::toolkit_window("##central-scroll");
          ASSERT_NE(scroll, nullptr);
          ImGui::SetScrollY(scroll, scroll->Scroll.y + figures->Min.y - scroll->Pos.y - 10.0f);
          w.frames(3);
          w.screenshot(name + "-scrolled");
          ImGui::SetScrollY(scroll, 0.0f);
          w.frames(3);
        }
      }
    }
  }
}

// Escape closes what is open over the page, one thing a press: the open
// drop-down list, then the About window; the form and the search keep what
// they hold.
TEST(Screens, EscapeClosesTheDropDownThenAbout) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_air_mass", "light", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  w.type_text("ctrl+k", "air", [&] { return w.app().query; });
  const std::vector<FormField>& fields = open_view(w.app())->form.fields;
  const auto model = std::find_if(fields.begin(), fields.end(), [](const FormField& f) { return f.type == "choice"; });
  ASSERT_NE(model, fields.end());
  const std::size_t at = static_cast<std::size_t>(model - fields.begin());
  const std::string chosen = model->value;
  const auto box = ui::marked("value-" + model->symbol);
  ASSERT_TRUE(box);
  w.click(*box);
  ASSERT_EQ(GImGui->OpenPopupStack.Size, 1) << "the drop-down list opened";
  w.screenshot("escape-list-open");
  w.xdotool("key Escape");
  EXPECT_EQ(GImGui->OpenPopupStack.Size, 0) << "Escape closed the list";
  w.click(*ui::marked("about"));
  ASSERT_TRUE(w.app().about_open);
  w.xdotool("key Escape");
  EXPECT_FALSE(w.app().about_open) << "the next Escape closed About";
  EXPECT_EQ(open_view(w.app())->form.fields.at(at).value, chosen) << "the list chose nothing";
  EXPECT_EQ(w.app().query, "air") << "the search kept its words";
}

// The contrast ratio of two colours by their relative luminance (1 to 21).
double contrast(std::uint32_t a, std::uint32_t b) {
  auto luminance = [](std::uint32_t c) {
    auto linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((c >> 16) & 0xff) + 0.7152 * linear((c >> 8) & 0xff) + 0.0722 * linear(c & 0xff);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Cards stand exactly ten points apart, on the capability screen and on
// the home page.
TEST(Screens, CardsStandTenPointsApart) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "dark", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.frames(3);
  const char* column[] = {"heading-card", "form-card", "result-card", "explanation-card"};
  for (std::size_t i = 0; i + 1 < std::size(column); ++i) {
    const auto above = ui::marked(column[i]);
    const auto below = ui::marked(column[i + 1]);
    ASSERT_TRUE(above && below) << column[i];
    EXPECT_FLOAT_EQ(below->Min.y - above->Max.y, 10.0f) << column[i] << " to " << column[i + 1];
  }
  w.focus();
  w.click(*ui::marked("brand"));
  w.frames(2);
  const auto header = ui::marked("home-header-card");
  const auto first = ui::marked("topic-card-0");
  ASSERT_TRUE(header && first);
  EXPECT_FLOAT_EQ(first->Min.y - header->Max.y, 10.0f);
}

// The form's boxes end on one line: a value box with its unit box, and a
// value box alone or a drop-down list below it in the same column.
TEST(Screens, FormBoxesEndOnOneLine) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "light", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.screenshot("form-boxes-light");
  // Two columns at this width: VL, pf and pf_type in the first; IL and
  // connection in the second.
  const std::pair<const char*, const char*> columns[] = {
      {"unit-VL", "value-pf"}, {"unit-VL", "value-pf_type"}, {"unit-IL", "value-connection"}};
  for (const auto& [unit, list] : columns) {
    const auto a = ui::marked(unit);
    const auto b = ui::marked(list);
    ASSERT_TRUE(a && b) << unit;
    EXPECT_FLOAT_EQ(a->Max.x, b->Max.x) << unit << " and " << list;
  }
}

// Text boxes show a one-pixel outline that stands out from the card in both
// themes; the box that holds the keyboard has a ring in the accent and a
// two-pixel caret in the theme's caret colour.
TEST(Screens, TextBoxesShowAnOutlineARingAndTheCaret) {
  REQUIRE_DISPLAY(display);
  for (const bool dark : {true, false}) {
    const std::string theme = dark ? "dark" : "light";
    DrivenWindow w({"energy_systems/energy_three_phase_power", theme, std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
    const Palette& p = palette_for(dark);
    const auto box = ui::marked("value-VL");
    ASSERT_TRUE(box);
    const int left = static_cast<int>(std::round(box->Min.x));
    const int y = static_cast<int>(box->GetCenter().y);
    w.hover(10, 500);
    auto shot = w.screenshot("text-box-" + theme);
    EXPECT_EQ(DrivenWindow::pixel(shot, w.width(), left - 1, y), hex(p.card)) << theme;
    const std::uint32_t outline = DrivenWindow::pixel(shot, w.width(), left, y);
    EXPECT_GE(contrast(outline, hex(p.card)), 1.5) << theme << " " << colour_text(outline);
    w.focus();
    w.click(*box);
    w.xdotool("key End");
    shot = w.screenshot("text-box-focused-" + theme);
    EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), left - 1, y), p.accent, 8))
        << theme << " ring " << colour_text(DrivenWindow::pixel(shot, w.width(), left - 1, y));
    // The caret after the text, two pixels wide in the caret colour, blinks:
    // it is seen both on and off within ten seconds (a blink is half a
    // second each way; a loaded machine takes its screenshots slowly).
    const Rgb caret = dark ? Rgb{192, 222, 255} : Rgb{0, 83, 125};
    const float text = ui::text_size(open_view(w.app())->form.fields.at(0).value, ui::body()).x;
    const int x = static_cast<int>(std::floor(box->Min.x + 6.0f + text));
    int on = 0, off = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((on == 0 || off == 0) && std::chrono::steady_clock::now() < end) {
      shot = w.screenshot("text-box-caret-" + theme);
      const bool first = near_colour(DrivenWindow::pixel(shot, w.width(), x, y), caret, 12);
      const bool second = near_colour(DrivenWindow::pixel(shot, w.width(), x + 1, y), caret, 12);
      EXPECT_EQ(first, second) << theme << ": the caret is two pixels wide";
      (first && second ? on : off) += 1;
      // Off, no caret at all: not the toolkit's own one-pixel caret either.
      if (!first) {
        EXPECT_FALSE(near_colour(DrivenWindow::pixel(shot, w.width(), x, y), p.text, 40))
            << theme << " " << colour_text(DrivenWindow::pixel(shot, w.width(), x, y));
      }
    }
    EXPECT_GT(on, 0) << theme;
    EXPECT_GT(off, 0) << theme;
  }
}

// A button under the pointer darkens its outline and grows by a point; held
// down, it darkens its fill and its outline turns black.
TEST(Screens, ButtonsShowHoverAndPress) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({"energy_systems/energy_three_phase_power", "light", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.focus();
  const auto reset = ui::marked("reset");
  ASSERT_TRUE(reset);
  const int left = static_cast<int>(std::round(reset->Min.x));
  const int y = static_cast<int>(reset->GetCenter().y);
  const int inside = left + 5;
  w.hover(inside, y);
  auto shot = w.screenshot("button-hovered");
  EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), left - 1, y), Rgb{105, 105, 105}, 12))
      << colour_text(DrivenWindow::pixel(shot, w.width(), left - 1, y));
  EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), inside, y), Rgb{220, 220, 220}))
      << colour_text(DrivenWindow::pixel(shot, w.width(), inside, y));
  w.xdotool("mousedown 1");
  shot = w.screenshot("button-pressed");
  EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), left - 1, y), Rgb{0, 0, 0}, 12))
      << colour_text(DrivenWindow::pixel(shot, w.width(), left - 1, y));
  EXPECT_TRUE(near_colour(DrivenWindow::pixel(shot, w.width(), inside, y), Rgb{165, 165, 165}))
      << colour_text(DrivenWindow::pixel(shot, w.width(), inside, y));
  // Let go away from the button: no reset.
  w.hover(10, 500);
  w.xdotool("mouseup 1");
}

// A question that asks for one output opens its capability with that
// output's row first and marked; opened from the form, the answer keeps its
// own order and no mark.
TEST(Screens, TheAskedOutputLeadsTheResultCard) {
  REQUIRE_DISPLAY(display);
  const std::string question = "A 6-pole motor runs at 960 rpm on a 50 Hz supply. What is the slip?";
  for (const bool asked : {true, false}) {
    DrivenWindow w(asked ? Options{std::nullopt, "dark", question}
                         : Options{"energy_systems/energy_synchronous_speed", "dark", std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
    w.screenshot(asked ? "asked-output-first" : "asked-output-form");
    if (asked) {
      const auto slip = ui::marked("copy-slip");
      const auto speed = ui::marked("copy-n_sync_rpm");
      ASSERT_TRUE(slip && speed);
      EXPECT_LT(slip->Min.y, speed->Min.y);
      EXPECT_TRUE(ui::marked("asked-slip"));
    } else {
      EXPECT_FALSE(open_view(w.app())->asked_output);
      for (const ResultRow& row : open_view(w.app())->result->rows) EXPECT_FALSE(ui::marked("asked-" + row.symbol));
    }
  }
}

// A question that asks its answer in a unit of its own ("... in kW?") has
// the result card lead with the asked output in that unit, as the reader
// answered it; inputs computed again from the form answer in the output's
// own unit.
TEST(Screens, TheAnswerLeadsInTheAskedUnit) {
  REQUIRE_DISPLAY(display);
  DrivenWindow w({std::nullopt, "light",
                  std::string("What is the power in kW of the wind through an 80 m rotor at 12 m/s with air density "
                              "1.225 kg/m3?")});
  ASSERT_TRUE(w.ok()) << w.error();
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  w.screenshot("asked-unit-first");
  CapView* view = open_view(w.app());
  ASSERT_TRUE(view->asked_answer);
  const std::vector<ResultRow> shown = shown_result_rows(view->result->rows, view->asked_output, view->asked_answer);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].symbol, "P_wind");
  EXPECT_EQ(shown[0].unit, "kW");
  EXPECT_NEAR(std::stod(shown[0].exact_text), 5320.0987, 1e-3);
  ASSERT_NE(row_of(w.app(), "P_wind"), nullptr);
  EXPECT_EQ(row_of(w.app(), "P_wind")->unit, "W") << "the computed row keeps the output's own unit";
  const auto asked = ui::marked("asked-P_wind");
  const auto copy = ui::marked("copy-P_wind");
  ASSERT_TRUE(asked && copy);
  w.focus();
  w.xdotool("key ctrl+Return");
  ASSERT_TRUE(w.frames_until([&] { return has_result(w.app()); }));
  EXPECT_FALSE(open_view(w.app())->asked_answer) << "a computation of the form answers for itself";
}

// At the smallest window a figure is shown wide enough that its smallest
// text, which the figure engine writes no smaller than kSmallestTextSize of
// the figure's 520 units, stays at least 9 points tall; in both themes.
TEST(Window, FiguresAtTheSmallestWindowKeepTheirTextReadable) {
  REQUIRE_DISPLAY(display);
  for (const bool dark : {true, false}) {
    DrivenWindow w({"energy_systems/energy_wind_power", dark ? "dark" : "light", std::nullopt});
    ASSERT_TRUE(w.ok()) << w.error();
    ASSERT_TRUE(w.frames_until([&] {
      CapView* view = open_view(w.app());
      return view && view->result && !view->busy && !view->figures.empty();
    }));
    w.resize(760, 520);
    ImGuiWindow* scroll = DrivenWindow::toolkit_window("##central-scroll");
    ASSERT_NE(scroll, nullptr);
    ImGui::SetScrollY(scroll, scroll->ScrollMax.y);  // the last figure in view
    w.frames(3);
    w.screenshot(std::string("figures-760-") + (dark ? "dark" : "light"));
    const std::optional<ImRect> image = ui::marked("figure-image");
    ASSERT_TRUE(image) << (dark ? "dark" : "light");
    const float smallest_text = image->GetWidth() * static_cast<float>(qv::figures::kSmallestTextSize) /
                                static_cast<float>(qv::figures::kFrameWidth);
    EXPECT_GE(smallest_text, 9.0f) << "a figure " << image->GetWidth() << " wide";
    EXPECT_LE(image->Max.x, 760.0f);
  }
}

}  // namespace
}  // namespace desktop
