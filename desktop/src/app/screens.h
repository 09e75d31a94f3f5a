// The screens of the window, drawn every frame from the App on the GUI
// thread. Screens report what was clicked and act after drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state.h"
#include "ui/theme.h"
#include "ui/ui.h"
#include "data/family_index.h"

namespace desktop {

// Card style: 1-point border outline, card fill, corner radius 10, inner
// margin 16; the card is as wide as the region.
void card(const Palette& palette, const std::function<void()>& body);

// One label in upper case, bold at 11.5 points.
void section_heading(Rgb colour, std::string_view text);

// Column width and left inset of the central page for an available width.
struct PageColumn {
  float width;
  float inset;
};
PageColumn page_column(float available);

// Figure columns per row for an available width.
int figure_columns(float available);
// The side padding of a figure's card in a column this wide: the card's
// usual 16, less where that would show the figure narrower than it must be
// for its smallest text to stay 9 points tall, down to 4.
float figure_card_padding(float column);
// Input form columns per row for an available width in the card.
int form_columns(float available);
// Model home columns per row for an available width.
int home_columns(float available);

// Central page: the question notice, then the home page or the capability
// screen.
void show_central_page(App& app, const Palette& palette);

// Capability screen parts.
void show_heading_card(std::string_view model_id, const CapData* cap, std::string_view title,
                       std::string_view topic, const Palette& palette);
void show_figure_card(const ShownFigure& figure, Rgb muted, Rgb bad);

// Input form. `compute` and `reset` are the frame's requests.
struct FormRequests {
  bool compute = false;
  bool reset = false;
};
void show_input_form(CapForm& form, std::string_view key, bool busy, const std::optional<std::string>& focus,
                     FormRequests& requests, const Palette& palette);
// The meaning shown beside an input: " (optional)" follows the meaning of
// an optional input unless the meaning already says so.
std::string meaning_text(const FormField& field);
// The hint of an empty unit box: "e.g. {}" with the SI unit when its width
// (by `width_of`) fits inside the box, else the unit alone, else none; the
// whole sentence "Unit (any unit of the same kind, e.g. {})" is the box's
// tooltip.
std::string unit_box_hint(const FormField& field, const std::function<float(std::string_view)>& width_of);
// The value box width for a field of the form at an available width.
float value_box_width(const FormField& field, float available);

// Result view.
std::string outcome_heading(std::string_view outcome);
std::string elapsed_text(double ms);
// The text "Copy every digit" puts on the clipboard.
std::string copied_text(const ResultRow& row);
// The order in which the result card shows its rows: the asked output's row
// first when it has one, then the others in their order.
std::vector<std::size_t> result_row_order(const std::vector<ResultRow>& rows, const std::optional<std::string>& asked);
// The rows as the result card shows them, in result_row_order: the asked
// output's row is the question's own answer where one is given for it (the
// asked output in the asked unit), the computed row otherwise.
std::vector<ResultRow> shown_result_rows(const std::vector<ResultRow>& rows, const std::optional<std::string>& asked,
                                         const std::optional<ResultRow>& answer);
void show_result_card(const ComputeResult& result, const Palette& palette, bool figures_failed,
                      const std::optional<std::string>& asked_output = std::nullopt,
                      const std::optional<ResultRow>& asked_answer = std::nullopt);
void show_explanation_card(std::string_view explanation);
std::vector<SearchHit> reading_alternatives(const AskReading& reading, std::string_view model_id,
                                            std::string_view key);
// The inputs of a reading in the order the question states them: each is
// found where the question writes its symbol before "=" or ":", else where
// it writes its value as a word of its own (a place taken by an earlier
// input is passed over); the inputs found take, in the question's order,
// the places they held among the inputs, and the others keep theirs.
std::vector<ReadInput> in_question_order(const std::vector<ReadInput>& inputs, std::string_view question);
std::optional<CapRef> show_reading_card(const AskReading& reading, const CapView& view, bool own_choice,
                                        std::string_view ask_text, const Palette& palette);
std::optional<CapRef> show_ask_notice(const AskNotice& notice, std::string_view ask_text, const Palette& palette);

// Model home page.
void show_model_home(App& app, const Palette& palette, std::string_view model_id);

// Side panel: the search box and its keys, and the hits or the topic
// browser.
void search_panel(App& app, const Palette& palette);
// The fill of the highlighted row as the renderer takes it: the straight
// colour of the accent scaled for the theme (0.22 dark, 0.1 light).
ImU32 highlight_fill(const Palette& palette, bool dark);

// Topic browser of the side panel.
void show_topic_browser(App& app, const Palette& palette);
std::size_t capability_count(const IndexModel& row);

// Top bar and About.
void top_bar(Rgb accent, App& app);
// The ask box and the Ask button, in the top bar's row.
void ask_box(App& app);
void about_contents(Rgb muted, Rgb accent);
std::string group_thousands(unsigned long long count);
std::string about_count_line();
// The theme switch's click: flips the theme (the toolkit's look follows
// from the next frame) and has the shown figures drawn again for it.
void switch_theme(App& app);

}  // namespace desktop
