// Every capability of the built-in catalogue opens with a worked example that
// computes: its form, prefilled from the catalogue, solves through the engine.
// A capability is covered the moment its procedure gets a body.
#include <gtest/gtest.h>

#include "data/catalog.h"
#include "data/form.h"
#include "framework/lib.h"
#include "framework/dispatch.h"
#include "model/engine.h"

namespace desktop {
namespace {

// The request a prefilled form sends: every field with a value, as its text
// with the unit after one blank when there is one.
qv::RequestInputs inputs_of(const CapForm& form) {
  qv::RequestInputs inputs;
  for (const FormField& field : form.fields) {
    if (field.value.empty()) continue;
    std::string text = field.value;
    if (!field.unit.empty() && field.unit != "1") text += " " + field.unit;
    inputs.emplace_back(field.symbol, qv::InputValue(std::move(text)));
  }
  return inputs;
}

TEST(WorkedExamples, EveryCapabilityWithABodySolves) {
  const Catalog& catalog = catalog_for_model(0);
  std::size_t solved = 0;
  for (const auto& [key, cap] : catalog.caps) {
    SCOPED_TRACE(key);
    const energy::ProcedureEntry* entry = energy::find_procedure(key);
    ASSERT_NE(entry, nullptr);
    auto form = build_capability_screen(key);
    ASSERT_TRUE(form.has_value());
    // Every input the worked example names is an input of the capability.
    for (const auto& [symbol, value] : cap.example) {
      bool known = false;
      for (const FormField& field : form->fields) known = known || field.symbol == symbol;
      EXPECT_TRUE(known) << symbol;
    }
    if (!entry->body) continue;
    const qv::Answer answer = qv::solve(energy::native_model(), key, inputs_of(*form), form->target);
    EXPECT_EQ(answer.outcome, "SOLVED") << answer.message;
    solved += answer.outcome == "SOLVED";
  }
  EXPECT_GE(solved, 1u);
}

}  // namespace
}  // namespace desktop
