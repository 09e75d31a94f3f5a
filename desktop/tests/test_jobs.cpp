// Compute jobs and the messages they send: job numbers, stale results, the
// theme switch racing a computation, workers that fail or cannot start.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/jobs.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "gui_test_support.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

// A gate a fake computation waits at until the test opens it.
struct Gate {
  std::mutex mutex;
  std::condition_variable cv;
  // Guarded by mutex and never set back, so a gate released before anyone waits lets later waiters
  // straight through.
  bool open = false;
  void release() {
    {
      // The flag changes under the lock so that a waiter cannot test it, find it false and then
      // sleep through the notification. The inner block ends the lock before notify_all, so woken
      // threads need not queue for the mutex.
      std::lock_guard lock(mutex);
      open = true;
    }
    cv.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex);
    // The predicate is tested before sleeping and after each wake-up, which covers both an already
    // open gate and a spurious wake-up.
    cv.wait(lock, [&] { return open; });
  }
};

// The value goes into the single row as its text, so a test can tell from value_text which
// computation an accepted result came from.
ComputeResult solved(std::string value) {
  ComputeResult result;
  result.outcome = "SOLVED";
  result.solved = true;
  result.rows.push_back({"P", "", value, value, "W"});
  return result;
}

// A figure whose image tells which theme drew it: one pixel, red 1 for dark.
FigureView figure(std::string svg, bool dark) {
  // The svg string serves as a label rather than a drawing: tests compare it to see which message
  // the figures came from.
  FigureView view;
  view.slug = "f";
  view.title = "Figure";
  view.svg = std::move(svg);
  view.image = std::make_shared<const FigureImage>(FigureImage{1, 1, {std::uint8_t(dark ? 1 : 0), 0, 0, 255}});
  return view;
}

// A figure with no image counts as not dark, so a false answer alone does not prove that a light
// image is there.
bool drawn_dark(const ShownFigure& shown) { return shown.view.image && shown.view.image->pixels[0] == 1; }

// Drains until `done` holds or two seconds pass.
bool drain_until(App& app, const std::function<bool()>& done) {
  // 400 rounds of 5 ms make the two seconds. The condition is checked after each drain and before
  // the sleep, so messages already queued are handled without delay.
  for (int i = 0; i < 400; ++i) {
    drain_messages(app);
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

App app_with(Services services) {
  App app;
  app.services = std::move(services);
  return app;
}

// The answer echoes the form's first field, and the figures carry the request as their svg, so a
// full run yields a figure labelled "req". Jobs run on real detached threads unless a test
// replaces start_thread, hence the waiting in the tests that use them.
Services fake_services() {
  Services s;
  s.compute = [](const CapForm& form) { return std::pair{solved(form.fields.at(0).value), std::string("req")}; };
  s.figures = [](const std::string& request, bool dark) { return std::vector<FigureView>{figure(request, dark)}; };
  s.rasterise = [](const std::string&, bool dark) {
    return std::optional<FigureImage>(FigureImage{1, 1, {std::uint8_t(dark ? 1 : 0), 0, 0, 255}});
  };
  s.start_thread = start_detached_thread;
  return s;
}

// The reference is to the view open at this moment. A test that opens another capability
// afterwards has to ask open_view again.
CapView& open_three_phase(App& app, bool compute) {
  select_capability(app, "energy_systems", "energy_three_phase_power", compute);
  CapView* view = open_view(app);
  EXPECT_NE(view, nullptr);
  return *view;
}

TEST(Jobs, StaleResultIsDroppedAndTheScreenStaysBusy) {
  App app = app_with(fake_services());
  CapView& view = open_three_phase(app, false);
  const std::uint64_t current = app.job;
  // Set by hand because no job was started; it shows that a stale message does not end the wait
  // for the current one.
  view.busy = true;
  // Any number other than the current one is stale. Were current 0, the unsigned subtraction would
  // wrap to the largest value and still differ.
  app.tx->send(Computed{solved("old"), {}, current - 1, true, false});
  app.tx->send(Rerendered{{figure("x", true)}, current - 1, true});
  drain_messages(app);
  EXPECT_TRUE(view.busy);
  EXPECT_FALSE(view.result);
  EXPECT_TRUE(view.figures.empty());
  app.tx->send(Computed{solved("new"), {}, current, true, false});
  drain_messages(app);
  EXPECT_FALSE(view.busy);
  ASSERT_TRUE(view.result);
  EXPECT_EQ(view.result->rows.at(0).value_text, "new");
}

// Both messages are queued before a single drain. The re-render replaces the figure list, leaving
// one figure and not two, but does not touch the result, whose row still reads "first".
TEST(Jobs, TwoAcceptedMessagesInOneFrameLeaveTheLater) {
  App app = app_with(fake_services());
  CapView& view = open_three_phase(app, false);
  app.tx->send(Computed{solved("first"), {figure("a", true)}, app.job, true, false});
  app.tx->send(Rerendered{{figure("b", true)}, app.job, true});
  drain_messages(app);
  ASSERT_EQ(view.figures.size(), 1u);
  EXPECT_EQ(view.figures[0].view.svg, "b");
  EXPECT_EQ(view.result->rows.at(0).value_text, "first");
}

TEST(Jobs, MessageWithoutAnOpenScreenIsDropped) {
  App app = app_with(fake_services());
  app.tx->send(Computed{solved("x"), {}, app.job, true, false});
  drain_messages(app);
  open_three_phase(app, false);
  // A second drain with a screen now open shows that the message was consumed earlier and not kept
  // for the next screen.
  drain_messages(app);
  EXPECT_FALSE(open_view(app)->result);
}

TEST(Jobs, OpeningAnotherCapabilityDropsTheRunningComputation) {
  // Shared ownership, because the detached worker can still be using the gate when the test
  // returns.
  auto gate = std::make_shared<Gate>();
  Services services = fake_services();
  services.compute = [gate](const CapForm& form) {
    gate->wait();
    // The result carries the key of the form it was computed from, so it names its capability.
    return std::pair{solved(form.key), std::string("req")};
  };
  App app = app_with(services);
  open_three_phase(app, true);
  // A question opens another capability without computing it.
  select_capability(app, "energy_systems", "energy_per_unit_impedance", false);
  gate->release();
  // The expected outcome is that nothing changes, so there is no condition to poll for; the pause
  // gives the worker time to send its result.
  std::this_thread::sleep_for(200ms);
  drain_messages(app);
  CapView* view = open_view(app);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->key, "energy_per_unit_impedance");
  EXPECT_FALSE(view->result) << "the other capability's result was taken in";
}

// Both workers wait at one gate and may finish in either order. If the first one's result arrives
// first it is dropped and the screen stays busy, so the loop goes on until the second arrives.
TEST(Jobs, SecondStartMakesTheFirstStale) {
  auto gate = std::make_shared<Gate>();
  Services services = fake_services();
  services.compute = [gate](const CapForm& form) {
    gate->wait();
    return std::pair{solved(form.fields.at(0).value), std::string("req")};
  };
  App app = app_with(services);
  CapView& view = open_three_phase(app, false);
  start_compute_job(app);
  view.form.fields.at(0).value = "second";
  start_compute_job(app);
  gate->release();
  ASSERT_TRUE(drain_until(app, [&] { return !view.busy; }));
  EXPECT_EQ(view.result->rows.at(0).value_text, "second");
  // Leaves time for the first job's result to arrive after the second's, which must not overwrite
  // it.
  std::this_thread::sleep_for(100ms);
  drain_messages(app);
  EXPECT_EQ(view.result->rows.at(0).value_text, "second");
}

// No drain comes before the checks: the failure to start has to be put on the screen within the
// call that opens it, since no worker exists to send a message.
TEST(Jobs, WorkerThatCannotStartLeavesTheScreenUsable) {
  Services services = fake_services();
  services.start_thread = [](std::function<void()>) { return false; };
  App app = app_with(services);
  CapView& view = open_three_phase(app, true);
  EXPECT_FALSE(view.busy);
  ASSERT_TRUE(view.result);
  EXPECT_EQ(view.result->outcome, "INTERNAL_ERROR");
  EXPECT_EQ(view.result->message, kStoppedMessage);
}

TEST(Jobs, FaultInTheComputationBecomesInternalError) {
  Services services = fake_services();
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not fit the service's signature.
  services.compute = [](const CapForm&) -> std::pair<ComputeResult, std::string> {
    throw qv::ProgrammingFault("a list changed while it was read");
  };
  App app = app_with(services);
  CapView& view = open_three_phase(app, true);
  ASSERT_TRUE(drain_until(app, [&] { return !view.busy; }));
  EXPECT_EQ(view.result->outcome, "INTERNAL_ERROR");
  EXPECT_EQ(view.result->message, kStoppedMessage);
  EXPECT_TRUE(view.figures.empty());
}

// Computing and drawing fail separately: a fault in the figures sets figures_failed and leaves the
// outcome SOLVED, whereas a fault in the computation replaces the outcome.
TEST(Jobs, FaultWhileDrawingKeepsTheAnswer) {
  Services services = fake_services();
  services.figures = [](const std::string&, bool) -> std::vector<FigureView> { throw std::runtime_error("drawing"); };
  App app = app_with(services);
  CapView& view = open_three_phase(app, true);
  ASSERT_TRUE(drain_until(app, [&] { return !view.busy; }));
  EXPECT_EQ(view.result->outcome, "SOLVED");
  EXPECT_TRUE(view.figures_failed);
  EXPECT_TRUE(view.figures.empty());
}

// The theme switched while a computation runs, its figures drawn for the old
// theme: whichever message comes first, the screen ends with the new
// result's figures in the theme in force.
TEST(Jobs, ThemeSwitchDuringAComputationEndsInTheNewTheme) {
  HeadlessGui gui;
  for (bool rerender_first : {true, false}) {
    SCOPED_TRACE(rerender_first ? "re-render first" : "computation first");
    Services services = fake_services();
    services.start_thread = [](std::function<void()>) { return true; };  // workers run by hand below
    App app = app_with(services);
    app.dark = true;
    CapView& view = open_three_phase(app, false);
    app.tx->send(Computed{solved("old"), {figure("old", true)}, app.job, true, false});
    drain_messages(app);
    // Kept before the next start changes app.job: the re-render belongs to the result on screen,
    // the computation to the running job. When the computation comes first, the late re-render
    // still bears the old number and must not put the old figures over the new ones.
    const std::uint64_t shown_job = app.job;
    start_compute_job(app);  // runs with the dark theme
    const std::uint64_t running = app.job;
    switch_theme(app);  // now light: re-renders the old result's figures
    Rerendered rerendered{{figure("old", false)}, shown_job, false};
    Computed computed{solved("new"), {figure("new", true)}, running, true, false};
    if (rerender_first) {
      app.tx->send(rerendered);
      app.tx->send(computed);
    } else {
      app.tx->send(computed);
      app.tx->send(rerendered);
    }
    drain_messages(app);
    ASSERT_EQ(view.figures.size(), 1u);
    EXPECT_EQ(view.figures[0].view.svg, "new");
    EXPECT_EQ(view.result->rows.at(0).value_text, "new");
    // The new result's figures came in the old theme: drawn again for this one.
    app.tx->send(Rerendered{{figure("new", false)}, running, false});
    drain_messages(app);
    EXPECT_EQ(view.figures[0].view.svg, "new");
    // The pixel and the view's flag are checked separately, as the flag alone would not show which
    // image is displayed.
    EXPECT_FALSE(drawn_dark(view.figures[0]));
    EXPECT_FALSE(view.figures_dark);
  }
}

TEST(Jobs, AcceptingFiguresOfTheOtherThemeDrawsThemAgain) {
  App app = app_with(fake_services());
  app.dark = false;
  CapView& view = open_three_phase(app, false);
  app.tx->send(Computed{solved("x"), {figure("svg", true)}, app.job, true, false});
  // The figures must be there as well, since the flag alone could be false before any message is
  // taken in.
  ASSERT_TRUE(drain_until(app, [&] { return !view.figures.empty() && !view.figures_dark; }));
  EXPECT_FALSE(drawn_dark(view.figures[0]));
}

// The counter stands in for thread creation. The theme is switched once on the home page and once
// on a screen opened without computing, so neither switch has figures to draw again.
TEST(Jobs, ThemeSwitchWithoutFiguresStartsNoThread) {
  HeadlessGui gui;
  int started = 0;
  Services services = fake_services();
  services.start_thread = [&](std::function<void()>) { return ++started, true; };
  App app = app_with(services);
  switch_theme(app);
  open_three_phase(app, false);
  switch_theme(app);
  EXPECT_EQ(started, 0);
}

// Covers an unknown key under a known model and a known key under an unknown model. Though both
// ask for a computation, the home page stays and no job number is used up.
TEST(Jobs, UnknownCapabilityOrModelChangesNothing) {
  App app = app_with(fake_services());
  select_capability(app, "energy_systems", "energy_no_such_thing", true);
  select_capability(app, "other_model", "energy_three_phase_power", true);
  EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
  EXPECT_EQ(app.job, 0u);
}

TEST(Jobs, WorkerThreadsHaveTheirStack) {
  std::size_t stack = 0;
  auto gate = std::make_shared<Gate>();
  // The attributes are read inside the worker because pthread_self names the calling thread.
  // Capturing stack by reference relies on the test waiting at the gate, which opens only after
  // the size is written; the gate's mutex also makes that write visible here. The assertion comes
  // before the wait because a thread that never started would leave the gate shut for good.
  ASSERT_TRUE(start_detached_thread([&stack, gate] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    gate->release();
  }));
  gate->wait();
  EXPECT_GE(stack, kWorkerStackBytes);
}

}  // namespace
}  // namespace desktop
