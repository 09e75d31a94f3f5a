// The central page and the capability screen: a column of cards naming the
// capability, its equation and conditions, the form, the outcome, its
// explanation and the figures.
#include <algorithm>
#include <cmath>

#include "app/jobs.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "base/json.h"
#include "base/text_case.h"
#include "figures/axes.h"
#include "figures/textbox.h"
#include "math/paint.h"
#include "math/tree.h"

namespace desktop {

namespace {

constexpr float kCardGap = 10.0f;  // between two cards of the column, exactly
constexpr float kMaxColumn = 1180.0f;
constexpr float kCardPadding = 16.0f;
// A figure is shown at least this wide where the column allows: the figure
// engine writes no text smaller than kSmallestTextSize of its 520 units, so
// at 350 points that text is 9.4 points tall. At the smallest window the
// column holds 350 once its card gives up some of its padding.
constexpr float kReadableFigureWidth = 350.0f;
constexpr float kMinFigurePadding = 4.0f;
// With the 520-unit frame this holds as long as the smallest text is at least about 13.4 units,
// since 350 * 13.4 / 520 is just over 9 points. Lowering either the text size or the readable
// width too far stops the build.
static_assert(kReadableFigureWidth * qv::figures::kSmallestTextSize / qv::figures::kFrameWidth >= 9.0);

std::string upper(std::string_view text) { return qv::to_upper_case(text); }

}  // namespace

void card(const Palette& palette, const std::function<void()>& body) {
  ui::frame({palette.card.u32(), palette.border.u32(), 1.0f, 10.0f, {kCardPadding, kCardPadding, kCardPadding, kCardPadding}},
            body);
}

void section_heading(Rgb colour, std::string_view text) { ui::label(upper(text), ui::bold(ui::kCapsLabelSize, colour.u32())); }

// The 14 points held back leave 7 on each side while the column is below its maximum: 800
// available gives a width of 786 and a margin of 7. At 1300 the width stops at 1180 and the margin
// grows to 60.
PageColumn page_column(float available) {
  const float width = std::min(available - 14.0f, kMaxColumn);
  return {width, std::max((available - width) / 2.0f, 0.0f)};
}

int figure_columns(float available) { return available >= 900.0f ? 2 : 1; }
// The padding is whatever the column has left beyond the readable width, halved and kept within 4
// to 16. A column of 370 gets 10 a side; from 382 up it gets the full 16. Below 358 the padding
// stays at 4 and the figure itself drops under 350.
float figure_card_padding(float column) {
  return std::clamp((column - kReadableFigureWidth) / 2.0f, kMinFigurePadding, kCardPadding);
}
// One column for each full 330 points, so 700 gives two and 990 or more gives three. The lower
// bound keeps one column when less than 330 is available, where the division alone would give
// zero.
int form_columns(float available) { return std::clamp(static_cast<int>(std::floor(available / 330.0f)), 1, 3); }
int home_columns(float available) { return std::clamp(static_cast<int>(std::floor(available / 360.0f)), 1, 3); }

// `cap` may be null, in which case only the model and topic line and the title are drawn. A model
// without a row in the index is named by its id.
void show_heading_card(std::string_view model_id, const CapData* cap, std::string_view title,
                       std::string_view topic, const Palette& palette) {
  const IndexModel* row = find_index_model(model_id);
  const std::string display = row ? row->display : std::string(model_id);
  ui::label(upper(display + " · " + std::string(topic)), ui::bold(ui::kCapsLabelSize, palette.muted.u32()));
  ui::label(title, ui::bold(ui::kTitleSize));
  if (!cap) return;
  if (!cap->eq.empty() || cap->math) {
    ui::space(4);
    ui::frame({palette.inset.u32(), palette.border.u32(), 1.0f, 8.0f, {14, 14, 10, 10}},
              [&] { math::show_equation(*cap, palette.text.u32()); });
  }
  if (!cap->purpose.empty()) {
    ui::space(4);
    ui::label(cap->purpose, ui::body());
  }
  if (!cap->conditions.empty()) {
    ui::space(4);
    section_heading(palette.muted, "Holds when");
    for (std::size_t i = 0; i < cap->conditions.size(); ++i) {
      // The tree is optional for each condition: cond_math may be shorter than conditions, hold no
      // entry, or hold one that fails validation. The pointer then stays null and the condition's
      // plain text is still passed on.
      const qv::JsonValue* tree = nullptr;
      if (i < cap->cond_math.size() && cap->cond_math[i] && math::validate_math_node(*cap->cond_math[i]).ok())
        tree = &*cap->cond_math[i];
      math::show_condition_line(palette.text.u32(), palette.accent.u32(), tree, cap->conditions[i]);
    }
  }
}

void show_figure_card(const ShownFigure& figure, Rgb muted, Rgb bad) {
  ui::label(figure.view.title, ui::bold(ui::kCardTitleSize));
  if (!figure.texture) {
    ui::label("This figure could not be drawn.", ui::body(bad.u32()));
  } else {
    const float w = static_cast<float>(figure.texture->width());
    const float h = static_cast<float>(figure.texture->height());
    const float avail = ImGui::GetContentRegionAvail().x;
    // The image takes at most 0.8 points per texture pixel, so a texture 1000 pixels wide is drawn
    // no wider than 800, and less if the card is narrower. The height follows from the texture's
    // own ratio.
    const float width = std::min(avail, 0.5f * 1.6f * w);
    const float height = width * h / w;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((avail - width) / 2.0f, 0.0f));
    ImGui::Image(figure.texture->id(), ImVec2(width, height));
    ui::mark("figure-image");
  }
  if (!figure.view.caption.empty()) ui::label(figure.view.caption, ui::small(muted.u32()));
}

namespace {

// Draws the cards from top to bottom and only records what the user asked for, in `requests` and
// `chosen_reading`. The requests are carried out after the last card, so the form, result and
// figures do not change under the cards still being drawn.
void show_capability(App& app, CapView& view, const Palette& palette) {
  // Taking the value out clears it in the app, so a focus request reaches the form for one frame
  // only and does not pull the focus back on later ones.
  const std::optional<std::string> focus = std::exchange(app.focus_field, std::nullopt);
  const std::optional<AskReading> reading = app.ask_reading;
  const std::string model_id(view.model ? view.model->id : energy::model_id());
  FormRequests requests;
  std::optional<CapRef> chosen_reading;

  if (app.asked && app.asked->first == model_id && app.asked->second == view.key && reading) {
    // The reading card appears only when the last question led to this capability and the reading
    // names it, either as its main hit (`own`) or among the alternatives.
    const bool own = reading->hit.model_id == model_id && reading->hit.key == view.key;
    bool listed = own;
    for (const SearchHit& hit : reading->alternatives)
      if (hit.model_id == model_id && hit.key == view.key) listed = true;
    if (listed) {
      card(palette, [&] { chosen_reading = show_reading_card(*reading, view, own, app.ask_text, palette); });
      ui::mark("reading-card");
      ui::gap(kCardGap);
    }
  }
  card(palette, [&] { show_heading_card(model_id, view.cap, view.title, view.topic, palette); });
  ui::mark("heading-card");
  ui::gap(kCardGap);
  card(palette, [&] { show_input_form(view.form, view.key, view.busy, focus, requests, palette); });
  ui::mark("form-card");
  ui::gap(kCardGap);
  if (view.result) {
    card(palette, [&] {
      show_result_card(*view.result, palette, view.figures_failed, view.asked_output, view.asked_answer);
    });
    ui::mark("result-card");
    ui::gap(kCardGap);
    if (view.result->solved && view.result->explanation) {
      card(palette, [&] { show_explanation_card(*view.result->explanation); });
      ui::mark("explanation-card");
      ui::gap(kCardGap);
    }
  }
  if (!view.figures.empty()) {
    section_heading(palette.muted, "Figures for these inputs");
    ui::mark("figures-heading");
    const int n = figure_columns(ImGui::GetContentRegionAvail().x);
    for (std::size_t first = 0; first < view.figures.size(); first += static_cast<std::size_t>(n)) {
      ui::columns(n, [&](int j) {
        const std::size_t i = first + static_cast<std::size_t>(j);
        // The last row may be short: three figures in two columns leave the second cell of row two
        // with index 3, which is past the end and stays blank.
        if (i >= view.figures.size()) return;
        const float side = figure_card_padding(ImGui::GetContentRegionAvail().x);
        ui::frame({palette.card.u32(), palette.border.u32(), 1.0f, 10.0f, {side, side, kCardPadding, kCardPadding}},
                  [&] { show_figure_card(view.figures[i], palette.muted, palette.bad); });
      });
      ui::gap(8);
    }
  } else if (view.result && view.result->solved && !view.busy && !view.figures_failed) {
    // Shown only once the inputs are solved, nothing is running and drawing has not failed, so it
    // does not flash up while a computation is under way.
    ui::label("No figure is drawn for these inputs.", ui::small(palette.muted.u32()));
  }

  if (requests.reset) {
    for (FormField& field : view.form.fields) {
      field.value = field.example_value;
      field.unit = field.example_unit;
    }
    view.form.target = view.form.default_target;
  }
  // A reset also computes. The example values and default target are put back above first, so the
  // form already holds them when the job starts.
  if (requests.compute || requests.reset) start_compute_job(app);
  // Kept last because it may open another capability; `view` is not used after it.
  if (chosen_reading) open_with_reading(app, chosen_reading->first, chosen_reading->second);
}

}  // namespace

void show_central_page(App& app, const Palette& palette) {
  if (app.ask_notice) {
    std::optional<CapRef> chosen;
    // A copy, so the card draws from a notice that does not depend on the app's optional, which is
    // cleared below.
    const AskNotice notice = *app.ask_notice;
    card(palette, [&] { chosen = show_ask_notice(notice, app.ask_text, palette); });
    ui::mark("notice-card");
    ui::gap(kCardGap);
    if (chosen) {
      app.ask_notice.reset();
      // The page is examined only after this call, so the code below works with the page as the
      // choice left it.
      select_capability(app, chosen->first, chosen->second, true);
    }
  }
  if (std::holds_alternative<HomePage>(app.page)) {
    show_model_home(app, palette, energy::model_id());
  } else if (auto* home = std::get_if<ModelHomePage>(&app.page)) {
    // The id is copied because `home` points into app.page; if the home page's drawing switches
    // the page, a reference into it would dangle.
    const std::string id = home->model_id;
    show_model_home(app, palette, id);
  } else if (CapView* view = open_view(app)) {
    show_capability(app, *view, palette);
  }
  ui::space(24);
}

}  // namespace desktop
