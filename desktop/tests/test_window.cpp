// The real window under a private X server: its settings, the palettes of
// both themes, and every road of the screens driven by real key presses,
// typing and clicks. Screenshots land in screenshots/ beside the tests.
#include <gtest/gtest.h>

#include <fstream>

#include "app/jobs.h"
#include "app/screens.h"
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

}  // namespace
}  // namespace desktop
