/*
 * Decides which figures accompany an answer by offering every kind in a fixed order to one shared
 * list. Kinds that solve again draw on the same sampler, so earlier ones leave less for later
 * ones, and the allowance is read anew before each line plot. Later steps look at how many figures
 * exist already, which makes the order of the calls part of the result.
 */
#include "figures/kinds.h"

#include <algorithm>

#include "figures/choices.h"
#include "figures/genotype.h"
#include "figures/grid.h"
#include "figures/heatmap.h"
#include "figures/letters.h"
#include "figures/lineplot.h"
#include "figures/lists.h"
#include "figures/network.h"
#include "figures/plane.h"
#include "figures/roots.h"
#include "figures/truth.h"
#include "figures/values.h"

namespace qv::figures {

namespace {

constexpr std::uint64_t kMinLinePoints = 9;
constexpr std::size_t kMaxFirstLinePoints = 41;
constexpr std::size_t kMaxFurtherLinePoints = 29;
constexpr std::size_t kMinFurtherLinePoints = 5;
constexpr std::size_t kFiguresBeforeNoMoreLines = 3;
constexpr std::size_t kMaxStructuralFigures = 2;  // the structural kinds never crowd out the rest
constexpr std::size_t kFiguresBeforeNoPrefixes = 2;
constexpr std::size_t kFiguresBeforeNoFallback = 2;
constexpr std::size_t kNamedNumbersAmongStructural = 2;

// The heat map asks this of both its inputs, so text inputs and other kinds of sweep never reach
// it.
bool plain_scalar(const SweptInput& input) { return input.kind == SweptInput::Kind::Input && !input.text; }

}  // namespace

std::size_t first_line_points(std::uint64_t allowance) {
  // Small allowances go wholly to this plot, larger ones only to two fifths: 5 gives 5 points, 50
  // gives 20, and 200 would give 80 but is capped at 41.
  const std::uint64_t n = std::max(std::min(allowance, kMinLinePoints), allowance * 2 / 5);
  return static_cast<std::size_t>(std::min<std::uint64_t>(n, kMaxFirstLinePoints));
}

std::size_t further_line_points(std::uint64_t allowance) {
  // Takes a larger share than the first plot but has a lower cap: 20 gives 12 points, 100 would
  // give 60 and is cut to 29.
  const std::uint64_t n = std::max(std::min(allowance, kMinLinePoints), allowance * 3 / 5);
  return static_cast<std::size_t>(std::min<std::uint64_t>(n, kMaxFurtherLinePoints));
}

void offer_figure_kinds(const FigureContext& context, FigureSampler& sampler, std::string_view caption_suffix,
                        std::string_view slug_prefix, std::vector<Figure>& figures) {
  // Tells whether the list grew, since a missing body or one the frame does not take adds nothing.
  auto frame = [&](std::optional<FigureBody> body) {
    const std::size_t before = figures.size();
    svg_frame(caption_suffix, slug_prefix, figures, std::move(body));
    return figures.size() > before;
  };

  // 1 and 2: the swept inputs, and the first line plot for the strongest.
  std::vector<SweepPlan> plans = plan_swept_inputs(context, *context.records, sampler);
  bool first_drawn = false;
  // Planning has itself used the sampler. When nothing is left the plans are dropped, which also
  // switches off the heat map and further line plots below and passes no swept input to the roots
  // figure.
  if (sampler_spent(sampler)) {
    plans.clear();
  } else if (!plans.empty()) {
    const std::size_t n = first_line_points(sample_allowance(sampler));
    first_drawn = frame(line_plot_figure(sampler, context, plans.front().input, n));
  }

  // 3 to 5: kinds that decide for themselves whether they fit.
  frame(choice_bars_figure(sampler, context));
  frame(truth_table_figure(sampler, context));
  for (FigureBody& body : genotype_figures(sampler, context)) frame(std::move(body));

  // 6: the structural kinds, every one computed, the first two kept.
  std::vector<std::optional<FigureBody>> structural;
  structural.push_back(network_figure(context));
  structural.push_back(plane_figure(context));
  structural.push_back(roots_figure(sampler, context, plans.empty() ? nullptr : &plans.front().input));
  structural.push_back(list_entries_figure(context));
  structural.push_back(matrix_heat_map_figure(context));
  structural.push_back(named_numbers_figure(context, kNamedNumbersAmongStructural));
  structural.push_back(letter_shift_figure(context));
  std::size_t kept = 0;
  // The order of the pushes above is the priority. A body counts as kept once it is offered,
  // whether or not the frame takes it.
  for (std::optional<FigureBody>& body : structural)
    if (body && kept < kMaxStructuralFigures) {
      ++kept;
      frame(std::move(body));
    }

  // 7: the heat map over the first two inputs when the first carries a text.
  if (plans.size() >= 2 && plans[0].input.text_output && plain_scalar(plans[0].input) && plain_scalar(plans[1].input))
    frame(two_input_heat_map(sampler, context, plans[0].input, plans[1].input));

  // 8: further line plots while the list is short.
  const std::size_t next = first_drawn ? 1 : 0;
  // If the first plot was not drawn, the strongest input is tried again here, with the point count
  // of a further plot.
  if (plans.size() > next && figures.size() < kFiguresBeforeNoMoreLines) {
    const std::size_t n = further_line_points(sample_allowance(sampler));
    if (n >= kMinFurtherLinePoints) {
      const bool drawn = frame(line_plot_figure(sampler, context, plans[next].input, n));
      // Read again because the plot just tried may have used solves. The next input gets its turn
      // only if that plot was not drawn.
      const std::size_t again = further_line_points(sample_allowance(sampler));
      if (!drawn && next + 1 < plans.size() && figures.size() < kFiguresBeforeNoMoreLines &&
          again >= kMinFurtherLinePoints)
        frame(line_plot_figure(sampler, context, plans[next + 1].input, again));
    }
  }

  // 9: growing prefixes of a text input.
  if (figures.size() < kFiguresBeforeNoPrefixes && !context.series.empty()) frame(prefix_figure(sampler, context));

  // 10: the fallbacks, numbers the answer already holds.
  if (figures.size() < kFiguresBeforeNoFallback) frame(values_side_by_side(context, 2));
  // The last two offers pass 1 where the earlier ones passed 2, and each is made only while there
  // is no figure at all.
  if (figures.empty()) frame(named_numbers_figure(context, 1));
  if (figures.empty()) frame(values_side_by_side(context, 1));
}

}  // namespace qv::figures
