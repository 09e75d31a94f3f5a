// Figures of the real capabilities: the worked example of every capability
// with a body is illustrated by at least one figure on a stopped clock, and
// every figure is well-formed XML that librsvg renders to a non-empty image.
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <string>
#include <vector>

#include "figures/figures.h"
#include "framework/lib.h"
#include "framework/procedures.h"
#include "model/engine.h"
#include "procedure_test_support.h"
#include "runtime/py_ops.h"

namespace {

using namespace energy::testing;

bool well_formed_xml(const std::string& text) {
  xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

// How many pixels of the 520 x 340 rendering are not fully transparent;
// -1 when librsvg refuses the document.
long rendered_pixels(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    g_clear_error(&error);
    return -1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 520, 340);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 520, 340};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  g_clear_error(&error);
  cairo_surface_flush(surface);
  long painted = 0;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < 340; ++row)
    for (int col = 0; col < 520; ++col) painted += data[row * stride + col * 4 + 3] != 0;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return ok ? painted : -1;
}

// The figures of a request as the desktop makes them: the answer's own solve
// is the cached one, the clock stands still.
std::vector<qv::figures::Figure> figures_of(std::string_view key, const qv::JsonValue& inputs) {
  qv::JsonValue request = qv::JsonValue::object();
  request.set("key", qv::JsonValue::string(std::string(key)));
  request.set("inputs", inputs);
  const qv::RequestInputs request_inputs = qv::request_inputs(request);
  const std::uint64_t before = qv::work_counter();
  qv::Answer answer = qv::solve(energy::native_model(), key, request_inputs, std::nullopt);
  const std::uint64_t steps = qv::work_counter() - before;
  if (answer.outcome != qv::kSolved) return {};
  return qv::figures::build_figures(energy::native_model(), key, request_inputs, std::nullopt, std::nullopt,
                                    std::nullopt, qv::figures::CachedSolve{std::move(answer), steps},
                                    [] { return std::uint64_t{0}; });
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

}  // namespace
