#include "figures/kinds.h"

#include <algorithm>

#include "figures/lineplot.h"

namespace qv::figures {

namespace {

constexpr std::uint64_t kMinLinePoints = 9;
constexpr std::size_t kMaxFirstLinePoints = 41;
constexpr std::size_t kMaxFurtherLinePoints = 29;
constexpr std::size_t kMinFurtherLinePoints = 5;
constexpr std::size_t kFiguresBeforeNoMoreLines = 3;

}  // namespace

std::size_t first_line_points(std::uint64_t allowance) {
  const std::uint64_t n = std::max(std::min(allowance, kMinLinePoints), allowance * 2 / 5);
  return static_cast<std::size_t>(std::min<std::uint64_t>(n, kMaxFirstLinePoints));
}

std::size_t further_line_points(std::uint64_t allowance) {
  const std::uint64_t n = std::max(std::min(allowance, kMinLinePoints), allowance * 3 / 5);
  return static_cast<std::size_t>(std::min<std::uint64_t>(n, kMaxFurtherLinePoints));
}

void offer_figure_kinds(const FigureContext& context, const std::vector<InputRecord>& records,
                        FigureSampler& sampler, std::string_view caption_suffix, std::string_view slug_prefix,
                        std::vector<Figure>& figures) {
  auto frame = [&](std::optional<FigureBody> body) {
    const std::size_t before = figures.size();
    svg_frame(caption_suffix, slug_prefix, figures, std::move(body));
    return figures.size() > before;
  };

  std::vector<SweepPlan> plans = plan_swept_inputs(context, records, sampler);

  bool first_drawn = false;
  if (sampler_spent(sampler)) {
    plans.clear();
  } else if (!plans.empty()) {
    const std::size_t n = first_line_points(sample_allowance(sampler));
    first_drawn = frame(line_plot_figure(sampler, context, plans.front().input, n));
  }

  std::size_t next = first_drawn ? 1 : 0;
  if (plans.size() > next && figures.size() < kFiguresBeforeNoMoreLines) {
    const std::size_t n = further_line_points(sample_allowance(sampler));
    if (n >= kMinFurtherLinePoints) {
      const bool drawn = frame(line_plot_figure(sampler, context, plans[next].input, n));
      const std::size_t again = further_line_points(sample_allowance(sampler));
      if (!drawn && next + 1 < plans.size() && figures.size() < kFiguresBeforeNoMoreLines &&
          again >= kMinFurtherLinePoints)
        frame(line_plot_figure(sampler, context, plans[next + 1].input, again));
    }
  }
}

}  // namespace qv::figures
