// The self-test's checks: one capability on the window's road, the question
// reader on the worked questions, and the typesetter on the catalogue's
// trees.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>

#include "ui/fonts.h"
#include "ui/ui.h"
#include "compute/bridge.h"
#include "compute/figure_views.h"
#include "data/form.h"
#include "framework/lib.h"
#include "math/paint.h"
#include "math/tree.h"
#include "search/ask.h"
#include "selftest/selftest.h"

namespace desktop {
namespace {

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
  const AskOutcome outcome = ask_question(question);
  // A notice places nothing.
  const AskReading* reading = std::get_if<AskReading>(&outcome);
  if (!reading) return {};
  const auto is_own = [key](const SearchHit& hit) { return hit.model_id == energy::model_id() && hit.key == key; };
  if (is_own(reading->hit)) return {true, true, reading->outcome == "SOLVED"};
  return {false, std::any_of(reading->alternatives.begin(), reading->alternatives.end(), is_own), false};
}

AskCounts count_ask(const Catalog& catalog, const AskPlacer& place) {
  AskCounts counts;
  for (const auto& [key, cap] : catalog.caps) {
    if (cap.question.empty()) continue;
    ++counts.example_questions;
    const AskPlacement placement = place(cap.question, key);
    if (placement.own) ++counts.read_as_own;
    if (placement.own && placement.solved) ++counts.solved_as_own;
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
  // A context of its own, released on every way out; the toolkit's fonts
  // exist only from the first frame on.
  struct OwnContext {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    OwnContext() { ImGui::SetCurrentContext(context); }
    ~OwnContext() {
      ui::release_layer();
      ImGui::DestroyContext(context);
      ImGui::SetCurrentContext(previous);
    }
  } own;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(1320, 860);
  io.DeltaTime = 1.0f / 60;
  // The program's font definitions, but only prose and the math families baked and at
  // the one size of an equation: the window's full atlas (every family at
  // every size it draws) takes seconds to bake, and a measurement scales the
  // glyph advances of whichever bake it finds.
  install_fonts();
  const ui::FontDefinitions& definitions = ui::font_definitions();
  // The proportional family first: the atlas's first font sets prose.
  for (std::string_view family : {ui::kProportional, std::string_view("math"), std::string_view("math-it"),
                                   std::string_view("math-bf")}) {
    auto names = definitions.families.find(std::string(family));
    if (names == definitions.families.end()) continue;
    bool merge = false;
    for (const std::string& name : names->second) {
      auto bytes = definitions.fonts.find(name);
      if (bytes == definitions.fonts.end() || !bytes->second.data) continue;
      ImFontConfig config;
      config.MergeMode = merge;
      config.FontDataOwnedByAtlas = false;  // the program's own bytes
      std::snprintf(config.Name, sizeof config.Name, "%.*s", static_cast<int>(family.size()), family.data());
      io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes->second.data),
                                     static_cast<int>(bytes->second.size), kSelftestEquationSize, &config,
                                     kMathGlyphs);
      merge = true;
    }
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
