/*
 * Turns a request text into figure views in two halves that meet in one JSON text. The engine half
 * parses the request, builds the figures and writes them as an array; the desktop half parses that
 * array and rasterises each SVG. The second half needs nothing but the text, so it can run again
 * for another theme or scale without a solve. Reuse of an earlier solve goes through the thread's
 * last_solved cell, so it depends on the computation having run on the same thread.
 */
#include "compute/figure_views.h"


#include "compute/bridge.h"
#include "figures/figures.h"

namespace desktop {

namespace {

// This thread's solved answer of the same request, when it has one.
std::optional<qv::figures::CachedSolve> cached_solve_for(const std::string& request_key) {
  const std::optional<LastSolved>& last = last_solved();
  // An answer left by a different request must not feed these figures, so a mismatch counts as
  // having no solve at all.
  if (!last || last->request_key != request_key) return std::nullopt;
  return qv::figures::CachedSolve{last->answer, last->work};
}

}  // namespace

qv::RequestInputs figure_request_inputs(const qv::JsonValue& request) {
  qv::RequestInputs inputs = qv::request_inputs(request);
  // A request with 70 inputs keeps its first 64. Only this list is cut: the request key is still
  // made from the whole request.
  if (inputs.size() > kMaxFigureInputs) inputs.resize(kMaxFigureInputs);
  return inputs;
}

std::string figures_for_request(const qv::NativeModel& model, std::string_view request_text) {
  std::vector<qv::figures::Figure> figures;
  const qv::JsonParseResult parsed = qv::json_parse(request_text);
  if (parsed.ok()) {
    const qv::JsonValue& request = parsed.value();
    const qv::RequestInputs inputs = figure_request_inputs(request);
    const std::optional<std::uint64_t> budget = qv::figures::request_sample_budget(request);
    const std::optional<double> time_limit = qv::figures::request_time_per_solve(request);
    std::optional<qv::figures::CachedSolve> cached = cached_solve_for(qv::figures::figure_request_text(request));
    const RequestedCapability requested = requested_capability(request);
    figures = qv::figures::build_figures(model, requested.key, inputs, requested.target, budget, time_limit,
                                         std::move(cached));
  }
  // Built even when the parse failed, so that case gives "[]".
  qv::JsonValue document = qv::JsonValue::array();
  for (const qv::figures::Figure& figure : figures) document.push_back(qv::figures::figure_to_json(figure));
  return qv::json_write(document);
}

std::vector<FigureView> compute_figures(NativeModelAccessor model, std::string_view request_text, bool dark,
                                        float scale) {
  return figure_views_of_document(figures_for_request(model(), request_text), dark, scale);
}

std::vector<FigureView> figure_views_of_document(std::string_view document, bool dark, float scale) {
  std::vector<FigureView> views;
  const qv::JsonParseResult parsed = qv::json_parse(document);
  if (!parsed.ok() || !parsed.value().is_array()) return views;
  for (const qv::JsonValue& element : parsed.value().items()) {
    FigureView view;
    view.svg = qv::json_string_field(element, "svg");
    view.slug = qv::json_string_field(element, "slug");
    view.title = qv::json_string_field(element, "title");
    view.caption = qv::json_string_field(element, "caption");
    // A figure that cannot be rasterised keeps its place in the list, with its texts and a null
    // image.
    if (std::optional<FigureImage> image = rasterise_svg(view.svg, dark, scale))
      view.image = std::make_shared<const FigureImage>(std::move(*image));
    views.push_back(std::move(view));
  }
  return views;
}

}  // namespace desktop
