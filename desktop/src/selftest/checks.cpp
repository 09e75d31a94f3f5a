// The self-test's checks: one capability on the window's road, the question
// reader on the worked questions, and the typesetter on the catalogue's
// trees.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "compute/bridge.h"
#include "compute/figure_views.h"
#include "data/form.h"
#include "framework/lib.h"
#include "math/fonts.h"
#include "math/paint.h"
#include "math/tree.h"
#include "reader/ask.h"
#include "selftest/selftest.h"

namespace desktop {
namespace {

// The reading's alternatives the ask bar keeps at most.
constexpr std::size_t kShownAlternatives = 6;
// The size the math faces are baked at for measuring: that of an equation,
// so every measurement scales one bake.
constexpr float kMathBakeSize = kSelftestEquationSize;
// The glyphs the catalogue's equations use: Latin, Greek, combining marks,
// punctuation, arrows, mathematical operators and brackets.
constexpr ImWchar kMathGlyphs[] = {0x0020, 0x024F, 0x0300, 0x036F, 0x0370, 0x03FF, 0x2000, 0x22FF, 0x2300, 0x23FF, 0};

}  // namespace

// ---------------------------------------------------------------------------
// One capability

CapabilityRun check_capability(std::size_t position, std::string_view key) {
  CapabilityRun run;
  std::optional<CapForm> form = build_capability_screen(key);
  if (!form) return run;
  run.has_form = true;
  const energy::ModelRecord& record = energy::model_records()[position];
  auto [result, request] = compute_capability(record, *form);
  run.outcome = std::move(result.outcome);
  run.message = std::move(result.message);
  run.solved = result.solved;
  if (!run.solved) return run;
  run.explained = result.explanation.has_value();
  for (const FigureView& figure : compute_figures(record.accessor, request, /*dark=*/false, /*scale=*/1.0f)) {
    run.figure_slugs.push_back(figure.slug);
    run.figure_drawn.push_back(figure.image != nullptr);
  }
  return run;
}

std::vector<SelftestModel> program_models() {
  std::vector<SelftestModel> models;
  const auto records = energy::model_records();
  for (std::size_t position = 0; position < records.size(); ++position) {
    SelftestModel model;
    model.id = std::string(records[position].id);
    model.row = find_index_model(model.id);
    model.check = [position](std::string_view key) { return check_capability(position, key); };
    models.push_back(std::move(model));
  }
  return models;
}

// ---------------------------------------------------------------------------
// Questions

AskPlacement place_worked_question(std::string_view question, std::string_view key) {
  energy::init_model_once();
  const qv::AskResult result = qv::answer_question(energy::native_model(), question);
  const qv::JsonValue* read = result.find("capability");
  // Without a capability the ask bar shows a notice, which places nothing.
  if (!read || !read->is_string()) return {};
  if (read->text() == key) return {true, true};
  // The alternatives the ask bar shows: the read capability and repeats
  // dropped, the first six kept.
  std::vector<std::string_view> shown;
  const qv::JsonValue* alternatives = result.find("alternatives");
  if (alternatives && alternatives->is_array()) {
    for (const qv::JsonValue& alternative : alternatives->items()) {
      const qv::JsonValue* other = alternative.find("capability");
      if (!other || !other->is_string() || other->text() == read->text()) continue;
      if (std::find(shown.begin(), shown.end(), other->text()) != shown.end()) continue;
      shown.push_back(other->text());
    }
  }
  if (shown.size() > kShownAlternatives) shown.resize(kShownAlternatives);
  return {false, std::find(shown.begin(), shown.end(), key) != shown.end()};
}

AskCounts count_ask(const Catalog& catalog, const AskPlacer& place) {
  AskCounts counts;
  for (const auto& [key, cap] : catalog.caps) {
    if (cap.question.empty()) continue;
    ++counts.example_questions;
    const AskPlacement placement = place(cap.question, key);
    if (placement.own) ++counts.read_as_own;
    if (placement.own || placement.in_top6) ++counts.own_in_top6;
  }
  return counts;
}

// ---------------------------------------------------------------------------
// Math

MathCounts count_math(const Catalog& catalog, std::string_view model_id, const math::TextMeasurer& fonts) {
  MathCounts counts;
  const std::string model(model_id);
  for (const auto& [key, cap] : catalog.caps) {
    if (!cap.eq.empty() || cap.math) ++counts.formulas;
    if (cap.math) {
      auto typeset = math::check_math_typesets(fonts, *cap.math, kSelftestEquationSize);
      if (typeset.ok())
        ++counts.typeset;
      else
        counts.failures.push_back(model + "/" + key + ": " + typeset.error());
    }
    counts.conditions += cap.conditions.size();
    for (const std::optional<qv::JsonValue>& tree : cap.cond_math) {
      if (!tree) continue;
      auto typeset = math::check_math_typesets(fonts, *tree, kSelftestConditionSize);
      if (typeset.ok())
        ++counts.conditions_typeset;
      else
        counts.failures.push_back(model + "/" + key + " (condition): " + typeset.error());
    }
  }
  return counts;
}

MathCounts count_math_with_program_fonts(const Catalog& catalog, std::string_view model_id) {
  // A context of its own, destroyed on every way out.
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context(ImGui::CreateContext(),
                                                                 [](ImGuiContext* c) { ImGui::DestroyContext(c); });
  ImGui::SetCurrentContext(context.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(1320, 860);
  io.DeltaTime = 1.0f / 60;
  io.Fonts->AddFontDefault();
  // The math families as the window names them, from the program's own
  // serif faces; the atlas keeps the bytes borrowed, as they live as long as
  // the program.
  for (auto [family, face] : {std::pair{"math", "serif"}, {"math-it", "serif-it"}, {"math-bf", "serif-bf"}}) {
    const std::string_view bytes = font_bytes(face);
    if (bytes.empty()) continue;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    std::snprintf(config.Name, sizeof config.Name, "%s", family);
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), kMathBakeSize,
                                   &config, kMathGlyphs);
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ImGui::NewFrame();
  MathCounts counts = count_math(catalog, model_id, math::ImGuiMathFonts::current());
  ImGui::EndFrame();
  return counts;
}

}  // namespace desktop
