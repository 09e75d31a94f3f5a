// Figure requests and figure views: the figures of a solved computation,
// from its request text to rasterised views for the capability screen.
//
// Sections:
//   1. The view
//   2. The road (compute_figures) and its engine side (figures_for_request)
//   3. Steps, named for their tests
//
// The figures cross from the figure engine to the desktop as one JSON text,
// the figures document, as an answer crosses as an answer text. Runs on the
// compute worker right after compute_capability on the same thread (whose
// last_solved answer it reuses, so the request is solved once), on the
// re-render worker and on self-test threads; never on the GUI thread.
// Nothing fails towards the caller: the worst result is an empty list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "compute/rasterise.h"
#include "model/engine.h"

namespace desktop {

// ---------------------------------------------------------------------------
// 1. The view

// One figure as the desktop holds it. The image is shared and never
// changed, so a view moves between threads and lists without copying its
// pixels; svg is the engine's text before normalising and recolouring, from
// which a theme switch renders again.
struct FigureView {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;
  std::shared_ptr<const FigureImage> image;  // none when svg could not be read
};

// ---------------------------------------------------------------------------
// 2. The road

// The model's accessor (the model record's), called once at the start.
using NativeModelAccessor = const qv::NativeModel& (*)();

// The figures of a request text (the compute request, unchanged), each
// rasterised for the theme at scale; one view per figure of the document, in
// its order. Empty for a text that is not JSON or a request that does not
// solve.
std::vector<FigureView> compute_figures(NativeModelAccessor model, std::string_view request_text, bool dark,
                                        float scale);

// The engine side: the figures document of a request text, a compact JSON
// array of {"slug", "title", "svg", "caption"} in the engine's order ("[]"
// for a text that is not JSON). Reads at most kMaxFigureInputs inputs, the
// optional "budget" and "ms", and reuses this thread's last solved answer
// when its request key equals the request's.
std::string figures_for_request(const qv::NativeModel& model, std::string_view request_text);

// ---------------------------------------------------------------------------
// 3. Steps

// The views of a figures document, each figure rasterised for the theme at
// scale: empty unless the document is a JSON array (white space may
// follow); a member that is missing or not a text reads as empty.
std::vector<FigureView> figure_views_of_document(std::string_view document, bool dark, float scale);

// Inputs beyond this many are not passed to the figure engine.
inline constexpr std::size_t kMaxFigureInputs = 64;

// The inputs of a parsed request as the solve driver reads them, the first
// kMaxFigureInputs only.
qv::RequestInputs figure_request_inputs(const qv::JsonValue& request);

}  // namespace desktop
