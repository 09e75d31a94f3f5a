// The desktop's state: the page the central panel shows, the open capability
// screen, the messages workers send back, and what a search or a question
// leaves behind (their hits and readings are search/search.h's and
// search/ask.h's).
//
// Sections:
//   1. Capability references
//   2. Worker messages and the result channel
//   3. The capability screen and the page
//   4. The App
//
// Everything here lives on the GUI thread; workers reach it only through the
// result channel.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "compute/bridge.h"
#include "compute/figure_views.h"
#include "compute/textures.h"
#include "data/catalog.h"
#include "data/form.h"
#include "framework/lib.h"
#include "search/ask.h"
#include "search/search.h"

namespace desktop {

// ---------------------------------------------------------------------------
// 1. Capability references

// A model id and a capability key.
using CapRef = std::pair<std::string, std::string>;

// ---------------------------------------------------------------------------
// 2. Worker messages and the result channel

struct Computed {
  ComputeResult result;
  std::vector<FigureView> figures;
  std::uint64_t job = 0;
  bool dark = false;
  bool figures_failed = false;  // the answer stands; its figures could not be drawn
};

// Figures drawn again for another theme. `job` is the job whose result the
// figures belong to.
struct Rerendered {
  std::vector<FigureView> figures;
  std::uint64_t job = 0;
  bool dark = false;
};

using AppMessage = std::variant<Computed, Rerendered>;

// Unbounded, many senders and one receiver; sending never blocks.
class ResultChannel {
 public:
  void send(AppMessage message);
  std::optional<AppMessage> try_receive();

 private:
  std::mutex mutex_;
  std::deque<AppMessage> queue_;
};

// A shown figure: its texture (none without an image) and its view.
using ShownFigure = FigureTexturePair;

// ---------------------------------------------------------------------------
// 3. The capability screen and the page

struct CapView {
  std::string key;
  std::string title;
  std::string topic;
  CapForm form;
  std::vector<ShownFigure> figures;
  std::optional<ComputeResult> result;
  const energy::ModelRecord* model = nullptr;
  const CapData* cap = nullptr;
  bool figures_dark = false;
  bool busy = false;
  std::uint64_t figures_job = 0;  // the job whose result the figures belong to
  bool figures_failed = false;
  // The output the question that opened this screen asks for: its row leads
  // the result card, marked. None on a screen opened any other way.
  std::optional<std::string> asked_output;
  // The question's answer to that output, in the unit it asks ("... in
  // kW?"), and the job that computes the question's own inputs: the answer
  // stands beside that job's result only.
  std::optional<ResultRow> asked_answer;
  std::uint64_t asked_answer_job = 0;
};

struct HomePage {};
struct ModelHomePage {
  std::string model_id;
};
using Page = std::variant<HomePage, ModelHomePage, std::unique_ptr<CapView>>;

// ---------------------------------------------------------------------------
// 4. The App

// How the App reaches the world outside the GUI thread. The defaults are the
// real ones; tests put in slow or failing stand-ins.
struct Services {
  // One computation of a form for a theme: the result and its figures. May
  // throw; the worker turns that into an INTERNAL_ERROR answer.
  std::function<std::pair<ComputeResult, std::string>(const CapForm&)> compute;
  std::function<std::vector<FigureView>(const std::string& request, bool dark)> figures;
  std::function<std::optional<FigureImage>(const std::string& svg, bool dark)> rasterise;
  // Starts a detached worker; false when the thread could not be started.
  std::function<bool(std::function<void()>)> start_thread;
  // Asks the window for a frame; callable from any thread.
  std::function<void()> request_repaint;
  // Makes the figures' textures on the GUI thread; none where there is no
  // GUI (tests without a window): the figures are then shown without.
  TextureMaker* textures = nullptr;
};

Services default_services();

struct App {
  Page page = HomePage{};
  std::shared_ptr<ResultChannel> tx = std::make_shared<ResultChannel>();
  std::shared_ptr<ResultChannel> rx = tx;
  std::string query;
  std::string ask_text;
  std::optional<AskReading> ask_reading;
  std::optional<AskNotice> ask_notice;
  std::optional<std::string> focus_field;
  std::optional<CapRef> asked;
  std::optional<CapRef> reveal;
  std::size_t search_selected = 0;
  std::uint64_t job = 0;
  bool dark = true;
  bool focus_search = false;
  bool about_open = false;
  bool scroll_to_top = false;
  // The toolkit's look is changed between frames: a change inside a frame
  // would be undone by the colours the panels pushed.
  bool theme_pending = false;
  Services services = default_services();
};

// The open capability screen, or null.
CapView* open_view(App& app);

}  // namespace desktop
