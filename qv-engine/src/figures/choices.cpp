#include "figures/choices.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/text_case.h"
#include "figures/bars.h"
#include "figures/read.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMinChoices = 2;
constexpr std::size_t kMaxChoices = 12;  // more bars than this read poorly
constexpr double kSameValue = 1e-12;
constexpr std::size_t kMaxTitleLabel = 60;
constexpr std::size_t kMaxMeaning = 50;       // in the title
constexpr std::size_t kMaxAxisMeaning = 104;  // on the axis, which takes two lines

}  // namespace

std::optional<FigureBody> choice_bars_figure(FigureSampler& sampler, const FigureContext& context) {
  if (context.series.empty()) return std::nullopt;
  const TrackedSeries& first = context.series.front();
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record || (record->type != "boolean" && record->type != "choice")) continue;
    const std::size_t n = record->choices.size();
    if (n < kMinChoices || n > kMaxChoices) continue;
    if (sample_allowance(sampler) < n - 1) continue;

    const std::string user = to_lower_case(strip_white_space(input_value_text(value).value_or("")));
    std::vector<std::optional<double>> values;
    std::optional<std::size_t> highlighted;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string& choice = record->choices[i];
      if (to_lower_case(choice) == user) {
        values.push_back(output_number(context.outputs, first));
        highlighted = i;
        continue;
      }
      const std::optional<Answer> answer = sample_solve(sampler, inputs_with_text(*context.inputs, name, choice));
      values.push_back(answer ? output_number(answer_outputs(sampler.model->data, sampler.key, *answer), first)
                              : std::nullopt);
    }
    double lo = INFINITY;
    double hi = -INFINITY;
    std::size_t present = 0;
    for (const std::optional<double>& v : values)
      if (v && !std::isnan(*v)) {
        ++present;
        lo = std::min(lo, *v);
        hi = std::max(hi, *v);
      }
    if (present < 2 || !(hi - lo > kSameValue * std::max(std::fabs(lo), std::fabs(hi)))) continue;

    const std::string label = output_label(context.outputs, first);
    const std::string meaning = shorten_text(record->meaning, kMaxMeaning);
    const std::string x_title = capitalize_first(shorten_text(record->meaning, kMaxAxisMeaning));
    const std::vector<std::string> list = value_list_text(record->choices, values);
    std::string caption = capitalize_first(strip_parenthetical(label)) + " for every choice of " + name +
                          ", every other input as you entered it (highlighted: your choice). ";
    for (std::size_t i = 0; i < list.size(); ++i) caption += (i ? "; " : "") + list[i];
    caption += ".";
    FigureBody body;
    body.title = shorten_text(strip_parenthetical(label), kMaxTitleLabel) + " for each choice of " +
                 lowercase_first_word(meaning);
    body.body = bar_chart_single(record->choices, BarSeries{"", values}, highlighted, x_title,
                                 label, context.answer_text);
    body.caption_start = std::move(caption);
    return body;
  }
  return std::nullopt;
}

}  // namespace qv::figures
