/*
 * Runs computations and figure drawing on detached threads and brings their results back into the
 * open view. start_compute_job hands a worker copies of the form, theme and services under a new
 * job number; the worker answers through the ResultChannel, and drain_messages checks the number
 * before changing the view. start_rerender takes the same path for a theme switch, matched by the
 * figures' job and theme. Workers never touch the App or its view, so the page may be replaced
 * while they run. Only the channel's queue is locked, so functions taking an App belong on the
 * thread that owns it.
 */
#include "app/jobs.h"

#include <pthread.h>

#include <cstdio>
#include <exception>
#include <utility>

#include "compute/rasterise.h"
#include "reader/scoring.h"

namespace desktop {

namespace {

// Figures are rasterised at twice their size, for sharp text when shown.
constexpr float kRenderScale = 2.0f;

void report_stop(const char* what) { std::fprintf(stderr, "a worker stopped unexpectedly: %s\n", what); }

// Thread entry point. An exception leaving it would terminate the whole process, so both handlers
// end here with a line on standard error.
void* run_body(void* arg) {
  // Takes over the heap object made by start_detached_thread, so it is freed whether the body
  // returns or throws.
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
  try {
    (*body)();
  } catch (const std::exception& e) {
    report_stop(e.what());
  } catch (...) {
    report_stop("an unknown exception");
  }
  return nullptr;
}

// Serves both a worker that threw and a thread that could not be started, so the user sees the
// same message for either.
ComputeResult stopped_result() {
  ComputeResult result;
  result.outcome = "INTERNAL_ERROR";
  result.message = std::string(kStoppedMessage);
  return result;
}

// Everything a compute thread owns.
struct ComputeJob {
  std::shared_ptr<ResultChannel> tx;
  CapForm form;
  std::uint64_t number = 0;
  bool dark = false;
  Services services;
};

// Answers for a failed computation too: the view's busy flag is cleared by this message, and
// without one the screen would keep waiting.
void compute_worker(ComputeJob job) {
  Computed message;
  message.job = job.number;
  message.dark = job.dark;
  try {
    auto [result, request] = job.services.compute(job.form);
    message.result = std::move(result);
    if (message.result.solved) {
      // A failure while drawing leaves the checked answer standing.
      try {
        message.figures = job.services.figures(request, job.dark);
      } catch (const std::exception& e) {
        report_stop(e.what());
        message.figures.clear();
        message.figures_failed = true;
      } catch (...) {
        report_stop("an unknown exception while drawing figures");
        message.figures.clear();
        message.figures_failed = true;
      }
    }
  } catch (const std::exception& e) {
    report_stop(e.what());
    // Replaces the whole message, so nothing half filled is sent, but keeps the job number,
    // without which drain_messages would drop it.
    message = Computed{stopped_result(), {}, job.number, job.dark, false};
  } catch (...) {
    report_stop("an unknown exception");
    message = Computed{stopped_result(), {}, job.number, job.dark, false};
  }
  job.tx->send(std::move(message));
  // Asked for after the send, so that the frame it causes finds the message in the queue. The
  // callback may be unset.
  if (job.services.request_repaint) job.services.request_repaint();
}

// Works on its own copies. A figure that cannot be rasterised keeps its place with a null image;
// if the rasteriser throws, run_body logs it, no message is sent and the figures on screen stay.
void rerender_figures_worker(std::vector<FigureView> figures, std::uint64_t job, bool dark, Services services,
                             std::shared_ptr<ResultChannel> tx) {
  for (FigureView& figure : figures) {
    auto image = services.rasterise(figure.svg, dark);
    figure.image = image ? std::make_shared<const FigureImage>(std::move(*image)) : nullptr;
  }
  tx->send(Rerendered{std::move(figures), job, dark});
  if (services.request_repaint) services.request_repaint();
}

// Without a texture store the figures are still kept, in order, with a null texture.
std::vector<ShownFigure> upload_all(App& app, std::vector<FigureView> views) {
  if (app.services.textures) return upload_figure_textures(*app.services.textures, std::move(views));
  std::vector<ShownFigure> shown;
  for (FigureView& view : views) shown.push_back({nullptr, std::move(view)});
  return shown;
}

}  // namespace

bool start_detached_thread(std::function<void()> body) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool started = false;
  // The thread is created only if both attributes were accepted; a default stack could be too
  // small for deep recursion.
  if (pthread_attr_setstacksize(&attr, kWorkerStackBytes) == 0 &&
      pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED) == 0) {
    // pthread_create passes a single pointer, so the body moves to the heap. run_body owns it once
    // the thread exists; otherwise it is deleted here.
    auto* owned = new std::function<void()>(std::move(body));
    pthread_t thread;
    if (pthread_create(&thread, &attr, run_body, owned) == 0)
      started = true;
    else
      delete owned;
  }
  pthread_attr_destroy(&attr);
  return started;
}

// The pointer is borrowed from app.page and is valid until the page is replaced; null means that
// another kind of page is open.
CapView* open_view(App& app) {
  auto* view = std::get_if<std::unique_ptr<CapView>>(&app.page);
  return view ? view->get() : nullptr;
}

void start_compute_job(App& app) {
  CapView* view = open_view(app);
  if (!view) return;
  // Taking a new number also disowns a computation still running: after jobs 4 and 5 are started,
  // the message of 4 is dropped and busy lasts until 5 arrives.
  const std::uint64_t number = ++app.job;
  view->busy = true;
  ComputeJob job{app.tx, view->form, number, app.dark, app.services};
  if (!app.services.start_thread([job = std::move(job)]() mutable { compute_worker(std::move(job)); })) {
    // Without a worker the screen would wait for ever: say so and stay usable.
    view->busy = false;
    view->result = stopped_result();
    view->figures.clear();
  }
}

bool start_rerender(App& app) {
  CapView* view = open_view(app);
  if (!view || view->figures.empty() || view->figures_dark == app.dark) return false;
  std::vector<FigureView> copies;
  for (const ShownFigure& figure : view->figures) copies.push_back(figure.view);
  // Sent under the number of the figures' own job, and app.job is left alone, so a computation in
  // progress keeps its claim to the view.
  return app.services.start_thread([copies = std::move(copies), job = view->figures_job, dark = app.dark,
                                    services = app.services, tx = app.tx]() mutable {
    rerender_figures_worker(std::move(copies), job, dark, std::move(services), std::move(tx));
  });
}

void drain_messages(App& app) {
  CapView* view = open_view(app);
  const std::uint64_t job = app.job;
  while (std::optional<AppMessage> message = app.rx->try_receive()) {
    // Goes on instead of returning, so the queue is emptied even when no capability screen is
    // open.
    if (!view) continue;
    if (auto* computed = std::get_if<Computed>(&*message)) {
      if (computed->job != job) continue;
      view->busy = false;
      view->result = std::move(computed->result);
      // Inputs computed since the question answer for themselves.
      if (computed->job != view->asked_answer_job) view->asked_answer.reset();
      view->figures = upload_all(app, std::move(computed->figures));
      view->figures_dark = computed->dark;
      view->figures_job = computed->job;
      view->figures_failed = computed->figures_failed;
      // Started before a theme switch: draw its figures in the theme in force.
      start_rerender(app);
    } else if (auto* rerendered = std::get_if<Rerendered>(&*message)) {
      // Figures of an older result, or for a theme no longer in force, are
      // not shown.
      if (view->figures.empty() || rerendered->job != view->figures_job || rerendered->dark != app.dark) continue;
      view->figures = upload_all(app, std::move(rerendered->figures));
      view->figures_dark = rerendered->dark;
    }
  }
}

void warm_up_worker() {
  energy::init_model_once();
  (void)qv::rank_capabilities(energy::native_model().data, "energy", 1);
}

void ResultChannel::send(AppMessage message) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(message));
}

// Returns at once when the queue is empty, so a frame can poll without waiting for a worker.
// Messages come out in the order they were sent.
std::optional<AppMessage> ResultChannel::try_receive() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  AppMessage message = std::move(queue_.front());
  queue_.pop_front();
  return message;
}

// Leaves request_repaint and textures unset here; the code above tests both before use. Both
// drawing functions share kRenderScale, so a theme switch keeps the figures' size.
Services default_services() {
  Services services;
  services.compute = [](const CapForm& form) { return compute_capability(energy::model_records()[0], form); };
  services.figures = [](const std::string& request, bool dark) {
    return compute_figures(energy::model_records()[0].accessor, request, dark, kRenderScale);
  };
  services.rasterise = [](const std::string& svg, bool dark) { return rasterise_svg(svg, dark, kRenderScale); };
  services.start_thread = start_detached_thread;
  return services;
}

}  // namespace desktop
