// The cards that report outcomes: the result of the last computation, its
// explanation, how a question was read, and the notice of a question that
// was not read.
#include <cstdio>
#include <iterator>

#include "app/screens.h"
#include "base/text.h"
#include "base/utf8.h"
#include "data/display_unit.h"
#include "model/answer.h"
#include "search/ask.h"
#include "search/search.h"

namespace desktop {

namespace {

constexpr std::size_t kMaxShownValue = 1500;  // longer values are cut on screen only

void show_result_row(const ResultRow& row, std::size_t index, const Palette& palette) {
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float avail = ImGui::GetContentRegionAvail().x;
  std::string value = row.value_text;
  if (qv::utf8::length(value) > kMaxShownValue)
    value = std::string(value.substr(0, qv::utf8::offset_of(value, kMaxShownValue))) + " …";
  const ui::TextStyle symbol{ui::kMonospace, ui::kResultSymbolSize, palette.accent.u32(), false};
  const ui::TextStyle equals{ui::kMonospace, ui::kResultSymbolSize, palette.muted.u32(), false};
  const ui::TextStyle shown = ui::bold(ui::kValueSize, palette.text.u32());
  const ui::TextStyle unit{ui::kProportional, ui::kUnitSize, palette.text.u32(), false};
  ImGui::BeginGroup();
  ui::region(start.x + avail - 60.0f, [&] {
    ui::WrapRow line;
    // Runs sit on one baseline: smaller runs are moved down by the difference
    // of their ascents.
    auto run = [&](const std::string& text, const ui::TextStyle& style) {
      line.next(ui::text_size(text, style).x);
      const float drop = ui::font(shown.family, shown.size)->Ascent * shown.size /
                             ui::font(shown.family, shown.size)->FontSize -
                         ui::font(style.family, style.size)->Ascent * style.size /
                             ui::font(style.family, style.size)->FontSize;
      ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max(drop, 0.0f));
      ui::label_line(text, style);
    };
    run(row.symbol, symbol);
    run(" = ", equals);
    // A unit written without a gap ("30°") is part of the value's run.
    const bool attached = !row.unit.empty() && unit_gap(row.unit).empty();
    run(attached ? value + row.unit : value, shown);
    if (!row.unit.empty() && !attached) run(" " + row.unit, unit);
  });
  ImGui::EndGroup();
  ui::tooltip(row.exact_text);
  // The copy button at the right end of the line.
  ImGui::SameLine();
  ImGui::SetCursorScreenPos(ImVec2(start.x + avail - 52.0f, start.y));
  ImGui::PushID(static_cast<int>(index));
  if (ui::button("Copy", {{ui::kProportional, ui::kSmallSize}, {0, 0}, {6.0f, 3.0f}}))
    ImGui::SetClipboardText(copied_text(row).c_str());
  ui::mark("copy-" + row.symbol);
  ui::tooltip("Copy every digit");
  ImGui::PopID();
  if (!row.meaning.empty()) ui::label(row.meaning, ui::small(palette.muted.u32()));
}

}  // namespace

namespace {

struct OutcomeHeading {
  std::string_view code;
  std::string_view heading;
};

// One row for each outcome code of the engine, in the engine's order.
constexpr OutcomeHeading kOutcomeHeadings[] = {
    {qv::kSolved, "Answer"},
    {qv::kNeedsInput, "Not computed"},
    {qv::kAmbiguous, "More than one reading"},
    {qv::kOutOfScope, "Outside this model"},
    {qv::kUnrecognizedFormat, "Not understood"},
    {qv::kInvalidInput, "An input cannot be used"},
    {qv::kInternalError, "Not computed"},
};

constexpr bool headings_follow_the_engine() {
  if (std::size(kOutcomeHeadings) != std::size(qv::kOutcomeCodes)) return false;
  for (std::size_t i = 0; i < std::size(kOutcomeHeadings); ++i)
    if (kOutcomeHeadings[i].code != qv::kOutcomeCodes[i]) return false;
  return true;
}
static_assert(headings_follow_the_engine(), "one heading for each outcome code of the engine, in its order");

}  // namespace

std::string outcome_heading(std::string_view outcome) {
  for (const auto& [code, heading] : kOutcomeHeadings)
    if (outcome == code) return std::string(heading);
  return "Not computed";
}

std::string elapsed_text(double ms) {
  char buffer[64];
  if (ms < 1)
    std::snprintf(buffer, sizeof buffer, "%.2f ms", ms);
  else if (ms < 100)
    std::snprintf(buffer, sizeof buffer, "%.1f ms", ms);
  else
    std::snprintf(buffer, sizeof buffer, "%.0f ms", ms);
  return buffer;
}

std::string copied_text(const ResultRow& row) { return row.exact_text + std::string(unit_gap(row.unit)) + row.unit; }

void show_result_card(const ComputeResult& result, const Palette& palette, bool figures_failed) {
  const Rgb heading = result.solved ? palette.good : palette.bad;
  ui::label(outcome_heading(result.outcome), ui::bold(ui::kSectionTitleSize, heading.u32()));
  if (!result.solved) {
    ui::label(result.message, ui::body());
    return;
  }
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    ui::frame({palette.inset.u32(), 0, 0, 8.0f, {12, 12, 8, 8}}, [&] { show_result_row(result.rows[i], i, palette); });
    ui::space(2);
  }
  const ui::TextStyle small = ui::small(palette.muted.u32());
  if (!result.equation.empty()) ui::label(result.equation, small);
  if (!result.assumptions.empty()) ui::label("Assumes: " + qv::join(result.assumptions, "; "), small);
  ui::label("Computed in " + elapsed_text(result.elapsed_ms) + " on this computer.", small);
  if (figures_failed) ui::label("The figures for these inputs could not be drawn.", ui::small(palette.bad.u32()));
}

void show_explanation_card(std::string_view explanation) {
  ui::label("What this means", ui::bold(ui::kSectionTitleSize));
  ui::label(explanation, ui::body());
}

std::vector<SearchHit> reading_alternatives(const AskReading& reading, std::string_view model_id,
                                            std::string_view key) {
  std::vector<SearchHit> hits;
  auto keep = [&](const SearchHit& hit) {
    if (!(hit.model_id == model_id && hit.key == key)) hits.push_back(hit);
  };
  keep(reading.hit);
  for (const SearchHit& hit : reading.alternatives) keep(hit);
  return hits;
}

namespace {


// A wrapping row of a small muted lead text and one link per hit; the
// clicked hit, if any.
std::optional<CapRef> link_row(std::string_view lead, const std::vector<SearchHit>& hits,
                               const std::function<std::string(const SearchHit&)>& text, const Palette& palette) {
  std::optional<CapRef> chosen;
  ui::WrapRow row;
  const ui::TextStyle small = ui::small(palette.muted.u32());
  row.next(ui::text_size(lead, small).x);
  ui::label_line(lead, small);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const std::string shown = text(hits[i]);
    const ui::TextStyle style = ui::small();
    row.next(ui::text_size(shown, style).x);
    if (ui::link(hits[i].key + "#" + std::to_string(i), shown, style, palette.accent.u32()))
      chosen = CapRef{hits[i].model_id, hits[i].key};
  }
  return chosen;
}

}  // namespace

std::optional<CapRef> show_reading_card(const AskReading& reading, const CapView& view, bool own_choice,
                                        std::string_view ask_text, const Palette& palette) {
  const std::string model_id(view.model ? view.model->id : energy::model_id());
  {
    ui::WrapRow row;
    const ui::TextStyle lead = ui::bold(ui::kBodySize);
    row.next(ui::text_size("Read as:", lead).x);
    ui::label_line("Read as:", lead);
    const ui::TextStyle title = ui::bold(ui::kBodySize, palette.accent.u32());
    row.next(ui::text_size(view.title, title).x);
    ui::label_line(view.title, title);
    if (!own_choice) {
      const ui::TextStyle small = ui::small(palette.muted.u32());
      row.next(ui::text_size("(your choice)", small).x);
      ui::label_line("(your choice)", small);
    }
  }
  ui::label("Your question: " + shown_question(ask_text), {ui::kProportional, ui::kBodySize, palette.muted.u32(), true});
  if (own_choice && !reading.has_answer && !reading.message.empty())
    ui::label(reading.message, ui::body(palette.bad.u32()));
  if (own_choice && !reading.inputs.empty()) {
    std::vector<std::string> read;
    for (const ReadInput& input : reading.inputs)
      read.push_back(input.unit.empty() ? input.symbol + " = " + input.value
                                        : input.symbol + " = " + input.value + " " + input.unit);
    ui::label("Read from the question: " + qv::join(read, ", ") + ".", ui::small(palette.muted.u32()));
  }
  const std::vector<SearchHit> others = reading_alternatives(reading, model_id, view.key);
  if (others.empty()) return std::nullopt;
  return link_row("Or read as:", others,
                  [&](const SearchHit& hit) {
                    return hit.model_id == model_id ? hit.name : hit.name + " (" + hit.model_name + ")";
                  },
                  palette);
}

std::optional<CapRef> show_ask_notice(const AskNotice& notice, std::string_view ask_text, const Palette& palette) {
  ui::label("Not read", ui::bold(ui::kBodySize));
  ui::label("Your question: " + shown_question(ask_text), {ui::kProportional, ui::kBodySize, palette.muted.u32(), true});
  ui::label(notice.message, ui::body(palette.bad.u32()));
  if (notice.closest.empty()) return std::nullopt;
  return link_row("Closest capabilities:", notice.closest,
                  [](const SearchHit& hit) { return hit.name + " (" + hit.topic + ")"; }, palette);
}

}  // namespace desktop
