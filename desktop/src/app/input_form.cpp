// The input form: one cell per input, prefilled with the worked example, the
// choice of the quantity to find, and the row of actions.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "app/screens.h"
#include "base/text_case.h"

namespace desktop {

namespace {

// Floor applied by value_box_width: in a very narrow column the box keeps this width even if it
// then reaches past the column.
constexpr float kMinValueWidth = 60.0f;
constexpr float kUnitBoxWidth = 84.0f;
constexpr float kUnitGap = 8.0f;  // the item spacing between a value box and its unit box
// A value box with a unit box beside it leaves room for both, so that the
// pair ends where a value box alone (or a drop-down list) ends.
constexpr float kUnitAllowance = kUnitBoxWidth + kUnitGap;
// Used both to draw the boxes and by unit_box_hint, which subtracts it on both sides to find the
// room left for text.
const ImVec2 kBoxPadding{6.0f, 4.0f};
const ImU32 kComputeFill = IM_COL32(0xe0, 0x30, 0x6f, 0xff);  // the same in both themes

std::string field_choice_text(const FormField& field) { return field.symbol + " — " + field.meaning; }

// A one-line text box of the form; Enter in it requests a computation. An
// outline of `outline` (the theme's when 0) marks a box the computation
// refuses.
void text_box(const char* id, const char* hint, std::string& text, float width, bool focus, FormRequests& requests,
              ImU32 outline = 0) {
  // The focus call acts on the next widget submitted, so it has to come before the box itself.
  if (focus) ImGui::SetKeyboardFocusHere();
  ui::text_box(id, hint, text, width, kBoxPadding, outline);
  // The request is made on the frame in which editing ends, and only if Enter ended it; leaving
  // the box with Tab or a click changes the text but requests nothing.
  if (ImGui::IsItemDeactivated() && ui::enter_pressed()) requests.compute = true;
}

// Choosing here takes effect in the same frame, because show_input_form builds its list of visible
// cells after this row has been drawn.
void show_target_row(CapForm& form, std::string_view key) {
  ui::WrapRow row;
  const ui::TextStyle find = ui::bold(ui::kBodySize);
  row.next(ui::text_size("Find", find).x);
  ui::label_line("Find", find);
  std::string shown;
  // If no field carries the target's symbol, the bare symbol is shown; with no target the list's
  // preview stays empty.
  if (form.target) {
    shown = *form.target;
    for (const FormField& field : form.fields)
      if (field.symbol == *form.target) shown = field_choice_text(field);
  }
  // The last item at this point is the "Find" label, so its right edge has to be read before
  // another item is drawn. With the region ending at 500 and the label at 50, avail is 442 and the
  // list is 434 wide.
  const float avail = ui::region_right() - (ImGui::GetItemRectMax().x + 8.0f);
  const float width = std::min(avail - 8.0f, 460.0f);
  row.next(width);
  ImGui::SetNextItemWidth(width);
  // Text after ## is not displayed; the capability's key keeps the lists of different screens
  // apart in ImGui's state.
  const std::string id = "##target-" + std::string(key);
  // Drawing the list moves the cursor, so its corner is kept for the outline drawn at the end.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  if (ImGui::BeginCombo(id.c_str(), shown.c_str())) {
    for (const FormField& field : form.fields) {
      const bool selected = form.target && *form.target == field.symbol;
      if (ImGui::Selectable(field_choice_text(field).c_str(), selected) && !selected) form.target = field.symbol;
    }
    ImGui::EndCombo();
  }
  ui::field_outline(ImRect(at, ImVec2(at.x + width, at.y + ImGui::GetFrameHeight())));
}

// The meaning asks the row for at most 200 pixels, so its length alone does not push a long text
// off the symbol's line.
void show_field_label(const FormField& field, const Palette& palette) {
  ui::WrapRow row;
  const ui::TextStyle symbol{ui::kMonospace, ui::kMonospaceSize, palette.accent.u32()};
  row.next(ui::text_size(field.symbol, symbol).x);
  ui::label_line(field.symbol, symbol);
  const std::string meaning = meaning_text(field);
  const ui::TextStyle small = ui::small(palette.muted.u32());
  row.next(std::min(ui::text_size(meaning, small).x, 200.0f));
  ui::label(meaning, small);
}

// Edits the field in place. Booleans and choices get a drop-down list, other types a text box; a
// requested focus reaches text boxes only. The position in the ids keeps two fields apart even if
// their symbols match.
void show_field_inputs(FormField& field, std::size_t position, const std::optional<std::string>& focus,
                       FormRequests& requests, Rgb bad) {
  const float avail = ImGui::GetContentRegionAvail().x;
  const float width = value_box_width(field, avail);
  const std::string id = "##value-" + std::to_string(position) + "-" + field.symbol;
  if (field.type == "boolean" || field.type == "choice") {
    // Static, so the list is built once and the reference taken below stays valid while the
    // choices are drawn.
    static const std::vector<std::string> kBoolean = {"true", "false"};
    const std::vector<std::string>& options = field.type == "boolean" ? kBoolean : field.choices;
    // An empty value means that nothing has been chosen: a required field then asks for a choice,
    // an optional one shows that its default applies.
    const std::string shown =
        !field.value.empty() ? field.value : (field.required ? "— choose —" : "— default —");
    ImGui::SetNextItemWidth(width);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Computed before the list is drawn, because an open list submits items of its own and the
    // last item's rectangle would no longer be the box.
    const ImRect box(at, ImVec2(at.x + width, at.y + ImGui::GetFrameHeight()));
    ui::mark("value-" + field.symbol, box);
    if (ImGui::BeginCombo(id.c_str(), shown.c_str())) {
      // Only an optional field can be returned to the empty value; a required one offers no such
      // entry.
      if (!field.required && ImGui::Selectable("— default —", field.value.empty()) && !field.value.empty())
        field.value.clear();
      for (const std::string& option : options)
        if (ImGui::Selectable(option.c_str(), option == field.value) && option != field.value) field.value = option;
      ImGui::EndCombo();
    }
    ui::field_outline(box);
  } else {
    // The type is tested before the required flag, so a required vector or matrix still shows its
    // example, while a required field of another text type shows no hint.
    const char* hint = field.type == "vector"   ? "e.g. 1, 2, 3"
                       : field.type == "matrix" ? "e.g. [[1, 2], [3, 4]]"
                       : field.required         ? ""
                                                : "leave empty for the default";
    // A value box whose unit disagrees with the unit box is marked while it does.
    // (A bare number never is: most frames read no unit at all.)
    const bool refused = has_unit_box(field) && field.value.find_first_not_of("0123456789.+-eE \t") != std::string::npos &&
                         !field_input(field).refusal.empty();
    // "5e3" holds only characters of a number and is not checked, whereas "5 kW" goes to
    // field_input, whose refusal text turns the outline to the bad colour. The check reads the
    // text as it was before this frame's typing.
    text_box(id.c_str(), hint, field.value, width, focus && *focus == field.symbol, requests,
             refused ? bad.u32() : 0u);
    ui::mark("value-" + field.symbol);
    if (refused) ui::tooltip(field_input(field).refusal);
  }
  // value_box_width has already left kUnitAllowance free for such a field, so the unit box fits on
  // the same line.
  if (has_unit_box(field)) {
    ImGui::SameLine();
    const std::string unit_id = "##unit-" + std::to_string(position) + "-" + field.symbol;
    const std::string hint = unit_box_hint(field, [](std::string_view text) { return ui::text_size(text, ui::body()).x; });
    text_box(unit_id.c_str(), hint.c_str(), field.unit, kUnitBoxWidth, false, requests);
    ui::mark("unit-" + field.symbol);
    ui::tooltip("Unit (any unit of the same kind, e.g. " + field.si_unit + ")");
  }
}

// Nothing is computed or reset here: the buttons set flags in requests for the caller to act on.
// Reset stays available while a computation runs.
void show_action_row(bool busy, FormRequests& requests, const Palette& palette) {
  ui::WrapRow row;
  row.next(110.0f);
  ImGui::BeginDisabled(busy);
  if (ui::button("Compute", {ui::bold(ui::kButtonSize, IM_COL32(0xff, 0xff, 0xff, 0xff)), {110.0f, 30.0f}, {10, 5},
                             kComputeFill}))
    requests.compute = true;
  ui::mark("compute");
  ImGui::EndDisabled();
  // A disabled button normally reports no hover; the flag keeps the key hint visible while busy.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
  row.next(80.0f);
  if (ui::button("Reset", {{ui::kProportional, ui::kButtonSize}, {80.0f, 30.0f}})) requests.reset = true;
  ui::mark("reset");
  ui::tooltip("Back to the worked example");
  if (busy) {
    row.next(26.0f);
    ui::spinner(26.0f, palette.accent.u32());
  }
  const char* note = "Runs on this computer, offline.";
  const ui::TextStyle small = ui::small(palette.muted.u32());
  row.next(ui::text_size(note, small).x);
  // Centred on the buttons' line.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 8.0f);
  ui::label_line(note, small);
}

}  // namespace

// An optional field is labelled as such unless its meaning already says so in any letter case:
// "Margin" becomes "Margin (optional)", "Optional margin" stays as it is.
std::string meaning_text(const FormField& field) {
  if (field.required || qv::to_lower_case(field.meaning).find("optional") != std::string::npos) return field.meaning;
  return field.meaning + " (optional)";
}

// Tries the longer hint first, then the bare unit, then gives up with an empty hint. The room is
// 84 - 2 * 6 = 72 pixels. Taking the measure as a function keeps the choice independent of the
// fonts.
std::string unit_box_hint(const FormField& field, const std::function<float(std::string_view)>& width_of) {
  const float room = kUnitBoxWidth - 2 * kBoxPadding.x;
  for (std::string hint : {"e.g. " + field.si_unit, field.si_unit})
    if (width_of(hint) <= room) return hint;
  return "";
}

// With 300 available, a field with a unit box gets 300 - 92 - 8 = 200, and 200 + 8 + 84 ends at
// 292, exactly where a box without a unit ends. With 120 available the 20 left over is raised to
// 60.
float value_box_width(const FormField& field, float available) {
  const float unit = has_unit_box(field) ? kUnitAllowance : 0.0f;
  return std::max(available - unit - 8.0f, kMinValueWidth);
}

void show_input_form(CapForm& form, std::string_view key, bool busy, const std::optional<std::string>& focus,
                     FormRequests& requests, const Palette& palette) {
  ui::label("Compute", ui::bold(ui::kSectionTitleSize));
  ui::label(form.target_choice
                ? "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute."
                : "Fill in the inputs (prefilled with a worked example), then press Compute.",
            ui::small(palette.muted.u32()));
  ui::space(6);
  if (form.target_choice) {
    show_target_row(form, key);
    ui::space(4);
  }
  // Holds indices into form.fields, so edits reach the form itself and a cell keeps its ImGui id
  // when another target moves it to a different column.
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    if (!form.target || form.fields[i].symbol != *form.target) shown.push_back(i);
  const int n = form_columns(ImGui::GetContentRegionAvail().x);
  // Needs a column count of at least 1 to advance. Five cells in two columns start rows at 0, 2
  // and 4; the last row's second cell finds k = 5 and stays empty.
  for (std::size_t first = 0; first < shown.size(); first += static_cast<std::size_t>(n)) {
    ui::columns(n, [&](int j) {
      const std::size_t k = first + static_cast<std::size_t>(j);
      if (k >= shown.size()) return;
      FormField& field = form.fields[shown[k]];
      ImGui::PushID(static_cast<int>(shown[k]));
      show_field_label(field, palette);
      show_field_inputs(field, shown[k], focus, requests, palette.bad);
      ImGui::PopID();
    });
    ui::space(4);
  }
  ui::space(6);
  show_action_row(busy, requests, palette);
}

}  // namespace desktop
