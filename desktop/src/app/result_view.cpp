// The cards that report outcomes: the result of the last computation, its
// explanation, how a question was read, and the notice of a question that
// was not read.
#include <algorithm>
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

// The mark beside the value of the output a question asked for.
constexpr std::string_view kAskedMark = "asked";

// Draws one result as a line of text runs with a copy button at its right end and the meaning
// below. The screen may shorten the value; the tooltip and the button work from the exact text.
void show_result_row(const ResultRow& row, std::size_t index, const Palette& palette, bool asked) {
  // Corner and width are taken before anything is drawn, since the copy button is placed from them
  // afterwards.
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float avail = ImGui::GetContentRegionAvail().x;
  std::string value = row.value_text;
  // The limit counts characters, and offset_of turns it into a byte position, so the cut never
  // falls inside a multi-byte character.
  if (qv::utf8::length(value) > kMaxShownValue)
    value = std::string(value.substr(0, qv::utf8::offset_of(value, kMaxShownValue))) + " …";
  const ui::TextStyle symbol{ui::kMonospace, ui::kResultSymbolSize, palette.accent.u32()};
  const ui::TextStyle equals{ui::kMonospace, ui::kResultSymbolSize, palette.muted.u32()};
  const ui::TextStyle shown = ui::bold(ui::kValueSize, palette.text.u32());
  const ui::TextStyle unit{ui::kProportional, ui::kUnitSize, palette.text.u32()};
  // The group makes the whole line one item, so the tooltip set after EndGroup covers all of its
  // runs.
  ImGui::BeginGroup();
  // The text stops 60 pixels short of the right edge and the button starts 52 short of it, which
  // leaves a gap of 8.
  ui::region(start.x + avail - 60.0f, [&] {
    ui::WrapRow line;
    // Runs sit on one baseline: smaller runs are moved down by the difference
    // of their ascents.
    auto run = [&](const std::string& text, const ui::TextStyle& style) {
      line.next(ui::text_size(text, style).x);
      // A font's Ascent belongs to its own FontSize, so it is scaled to the size drawn. If the
      // value's ascent is 20 and a unit's is 13, the unit moves down by 7; a run with a taller
      // ascent is not moved up.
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
    // "30" with "°" becomes one bold run, while "5" with "kW" gives a bold value followed by a
    // separate run in the unit's own style.
    run(attached ? value + row.unit : value, shown);
    if (!row.unit.empty() && !attached) run(" " + row.unit, unit);
    if (asked) {
      run(" " + std::string(kAskedMark), ui::small(palette.accent.u32()));
      ui::mark("asked-" + row.symbol);
    }
  });
  ImGui::EndGroup();
  ui::tooltip(row.exact_text);
  // The copy button at the right end of the line.
  ImGui::SameLine();
  // Uses the line's starting height, so the button stays at the top even when the text has wrapped
  // onto more lines.
  ImGui::SetCursorScreenPos(ImVec2(start.x + avail - 52.0f, start.y));
  // The buttons share the label "Copy", so the row's index is what tells them apart for ImGui.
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

// Runs at compile time. The sizes are compared first, so the loop cannot index past the shorter
// table; a code added, removed or moved on one side alone then stops the build.
constexpr bool headings_follow_the_engine() {
  if (std::size(kOutcomeHeadings) != std::size(qv::kOutcomeCodes)) return false;
  for (std::size_t i = 0; i < std::size(kOutcomeHeadings); ++i)
    if (kOutcomeHeadings[i].code != qv::kOutcomeCodes[i]) return false;
  return true;
}
static_assert(headings_follow_the_engine(), "one heading for each outcome code of the engine, in its order");

}  // namespace

// A code without a row in the table falls back to the general heading.
std::string outcome_heading(std::string_view outcome) {
  for (const auto& [code, heading] : kOutcomeHeadings)
    if (outcome == code) return std::string(heading);
  return "Not computed";
}

// Fewer decimals for longer times: 0.5 gives "0.50 ms", 12.34 gives "12.3 ms" and 250 gives "250
// ms". The limits test the unrounded time, so 99.96 still prints as "100.0 ms".
std::string elapsed_text(double ms) {
  char buffer[64];
  // snprintf cuts the text at the buffer's size, so a huge time cannot overrun it.
  if (ms < 1)
    std::snprintf(buffer, sizeof buffer, "%.2f ms", ms);
  else if (ms < 100)
    std::snprintf(buffer, sizeof buffer, "%.1f ms", ms);
  else
    std::snprintf(buffer, sizeof buffer, "%.0f ms", ms);
  return buffer;
}

// Takes the exact text, not the shortened one on screen, and lets unit_gap decide on the space
// before the unit, as the drawn row does.
std::string copied_text(const ResultRow& row) { return row.exact_text + std::string(unit_gap(row.unit)) + row.unit; }

// Puts the asked output first and keeps the others in their order: for rows A, B, C with C asked
// the result is 2, 0, 1. With nothing asked, or a symbol no row has, it is 0, 1, 2. Expects the
// asked symbol to occur in one row at most.
std::vector<std::size_t> result_row_order(const std::vector<ResultRow>& rows, const std::optional<std::string>& asked) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (asked && rows[i].symbol == *asked) order.push_back(i);
  // Skips only the index already at the front. When the first loop found nothing, index 0 goes in
  // here and becomes the front, and the later indices all differ from it.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (order.empty() || order.front() != i) order.push_back(i);
  return order;
}

// Shows the answer worked out for the question in place of the computed row, provided both carry
// the asked symbol; other rows are copied unchanged.
std::vector<ResultRow> shown_result_rows(const std::vector<ResultRow>& rows, const std::optional<std::string>& asked,
                                         const std::optional<ResultRow>& answer) {
  std::vector<ResultRow> shown;
  for (std::size_t i : result_row_order(rows, asked)) {
    shown.push_back(rows[i]);
    if (!asked || !answer || rows[i].symbol != *asked || answer->symbol != *asked) continue;
    // Saved before the row is overwritten, because the question's answer may come without a
    // meaning of its own.
    const std::string meaning = shown.back().meaning;
    shown.back() = *answer;
    if (shown.back().meaning.empty()) shown.back().meaning = meaning;
  }
  return shown;
}

// An outcome that is not solved shows its message and stops there, so rows, assumptions, time and
// the note on figures appear only under a solved result.
void show_result_card(const ComputeResult& result, const Palette& palette, bool figures_failed,
                      const std::optional<std::string>& asked_output, const std::optional<ResultRow>& asked_answer) {
  const Rgb heading = result.solved ? palette.good : palette.bad;
  ui::label(outcome_heading(result.outcome), ui::bold(ui::kSectionTitleSize, heading.u32()));
  if (!result.solved) {
    ui::label(result.message, ui::body());
    return;
  }
  const std::vector<ResultRow> rows = shown_result_rows(result.rows, asked_output, asked_answer);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Matched by symbol, since shown_result_rows may have changed the order and k is no longer the
    // row's place in result.rows.
    const bool asked = asked_output && rows[k].symbol == *asked_output;
    ui::frame({palette.inset.u32(), 0, 0, 8.0f, {12, 12, 8, 8}}, [&] { show_result_row(rows[k], k, palette, asked); });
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

// Lists the reading's own hit first, then its alternatives, leaving out the capability now open.
// After the user switches to an alternative, the original reading therefore appears as a link and
// offers the way back.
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
    // The index in the id keeps two hits apart when different models use the same key.
    if (ui::link(hits[i].key + "#" + std::to_string(i), shown, style, palette.accent.u32()))
      chosen = CapRef{hits[i].model_id, hits[i].key};
  }
  return chosen;
}

}  // namespace

namespace {

// Widened through unsigned char because a plain char may be negative for bytes above 127. Such
// bytes do not join a word, so a sign like "°" counts as a boundary.
bool joins_a_word(char c) {
  const auto u = static_cast<unsigned char>(c);
  return qv::is_ascii_letter(u) || qv::is_ascii_digit(u) || c == '_';
}

// Where `question` writes `symbol` as a word followed by "=" or ":".
std::optional<std::size_t> symbol_place(std::string_view question, std::string_view symbol) {
  // An empty symbol would be found at every position, so it is turned away first.
  if (symbol.empty()) return std::nullopt;
  for (std::size_t at = question.find(symbol); at != std::string_view::npos; at = question.find(symbol, at + 1)) {
    // Rejects a match that ends a longer name: "T" is not found in "dT = 5".
    if (at > 0 && joins_a_word(question[at - 1])) continue;
    std::size_t after = at + symbol.size();
    // Rejects a match that begins a longer name, such as "T" in "T2 = 5".
    if (after < question.size() && joins_a_word(question[after])) continue;
    while (after < question.size() && qv::is_blank(question[after])) ++after;
    // Blanks before the sign are passed over, so "T = 300" gives the position of "T", while "T
    // 300" does not count and the search goes on.
    if (after < question.size() && (question[after] == '=' || question[after] == ':')) return at;
  }
  return std::nullopt;
}

// Where `question` writes `value` as a word of its own (not inside a longer
// number or word), passing over the places in `taken`.
std::optional<std::size_t> value_place(std::string_view question, std::string_view value,
                                       const std::vector<std::size_t>& taken) {
  if (value.empty()) return std::nullopt;
  for (std::size_t at = question.find(value); at != std::string_view::npos; at = question.find(value, at + 1)) {
    // The point is tested as well, so "5" is not found inside "0.5".
    if (at > 0 && (joins_a_word(question[at - 1]) || question[at - 1] == '.')) continue;
    const std::size_t after = at + value.size();
    if (after < question.size() && joins_a_word(question[after])) continue;
    // A point counts as part of the number only if a digit follows: "5" is refused in "5.2" but
    // accepted at the end of a sentence, "5.".
    if (after + 1 < question.size() && question[after] == '.' && qv::is_ascii_digit(static_cast<unsigned char>(question[after + 1]))) continue;
    // Lets two inputs of equal value claim successive places instead of both pointing at the
    // first.
    if (std::find(taken.begin(), taken.end(), at) != taken.end()) continue;
    return at;
  }
  return std::nullopt;
}

}  // namespace

// Reorders the inputs to follow the question's wording. Inputs with no place found keep their
// slot, and the others are sorted among the slots they held: with a at 20, b not found and c at 5,
// the order a, b, c becomes c, b, a.
std::vector<ReadInput> in_question_order(const std::vector<ReadInput>& inputs, std::string_view question) {
  std::vector<std::optional<std::size_t>> place(inputs.size());
  std::vector<std::size_t> taken;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if ((place[i] = symbol_place(question, inputs[i].symbol))) taken.push_back(*place[i]);
  // A second pass, for inputs whose symbol was not written out; it runs after every symbol has
  // been placed, so it can pass over the places already taken.
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (!place[i] && (place[i] = value_place(question, inputs[i].value, taken))) taken.push_back(*place[i]);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (place[i]) found.push_back(i);
  std::vector<std::size_t> by_place = found;
  // Sorts the indices, not the inputs, so place can still be looked up by the original index.
  std::stable_sort(by_place.begin(), by_place.end(), [&](std::size_t a, std::size_t b) { return *place[a] < *place[b]; });
  std::vector<ReadInput> ordered = inputs;
  // Reads from inputs and writes to ordered, so an input already moved cannot be overwritten
  // before it is copied.
  for (std::size_t k = 0; k < found.size(); ++k) ordered[found[k]] = inputs[by_place[k]];
  return ordered;
}

// own_choice is true while the open capability is the reading's own. For one the user picked
// instead, the message and the inputs read are left out, as they belong to the reading's choice.
// Returns the alternative clicked in this frame, if any, for the caller to open.
std::optional<CapRef> show_reading_card(const AskReading& reading, const CapView& view, bool own_choice,
                                        std::string_view ask_text, const Palette& palette) {
  // A view without a model record is treated as belonging to this program's model.
  const std::string model_id(view.model ? view.model->id : energy::model_id());
  {
    // The row has a block of its own, so it has ended before the labels below are drawn.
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
  ui::label("Your question: " + shown_question(ask_text), {ui::kItalic, ui::kBodySize, palette.muted.u32()});
  // The message is for a question read without an answer; once there is one, the result speaks for
  // it.
  if (own_choice && !reading.has_answer && !reading.message.empty()) {
    ui::label(reading.message, ui::body(palette.bad.u32()));
    ui::mark("reading-message");
  }
  if (own_choice && !reading.inputs.empty()) {
    std::vector<std::string> read;
    for (const ReadInput& input : in_question_order(reading.inputs, qv::strip_blanks(ask_text)))
      read.push_back(input.unit.empty() ? input.symbol + " = " + input.value
                                        : input.symbol + " = " + input.value + " " + input.unit);
    ui::label("Read from the question: " + qv::join(read, ", ") + ".", ui::small(palette.muted.u32()));
  }
  const std::vector<SearchHit> others = reading_alternatives(reading, model_id, view.key);
  if (others.empty()) return std::nullopt;
  return link_row("Or read as:", others,
                  [&](const SearchHit& hit) {
                    // The model's name is added only for hits of another model, where the
                    // capability's name alone would mislead.
                    return hit.model_id == model_id ? hit.name : hit.name + " (" + hit.model_name + ")";
                  },
                  palette);
}

// Returns the clicked suggestion, or nothing when there is no click or nothing close was found.
// Each suggestion carries its topic, which helps to tell similar names apart.
std::optional<CapRef> show_ask_notice(const AskNotice& notice, std::string_view ask_text, const Palette& palette) {
  ui::label("Not read", ui::bold(ui::kBodySize));
  ui::label("Your question: " + shown_question(ask_text), {ui::kItalic, ui::kBodySize, palette.muted.u32()});
  ui::label(notice.message, ui::body(palette.bad.u32()));
  if (notice.closest.empty()) return std::nullopt;
  return link_row("Closest capabilities:", notice.closest,
                  [](const SearchHit& hit) { return hit.name + " (" + hit.topic + ")"; }, palette);
}

}  // namespace desktop
