/*
 * Draws the complex roots of an answer as labelled points, with the path of each root when one
 * input is varied. The output symbols shaped like complex numbers are collected first, then the
 * model is solved again through the shared sampler, whose budget may end the sweep early. Paths,
 * user points and the optional unit circle have to be known before the axes are chosen, because
 * they set the extents. The picture is then written in painting order: axes, clipped circle and
 * traces, markers with labels. Drawn traces are also kept as segments so that label placement can
 * avoid them.
 */
#include "figures/roots.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "figures/axes.h"
#include "figures/draw.h"
#include "figures/lineplot.h"
#include "figures/read.h"
#include "figures/placement.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::uint64_t kMinPathSamples = 2;
constexpr std::uint64_t kFewPathSamples = 9;
constexpr double kPathShare = 0.3;
constexpr std::uint64_t kMaxPathSamples = 31;

// Indexed with j % 4 in roots_figure, so a fifth root takes the first class again; a change of
// length needs the same change there.
const char* const kPathClasses[] = {"qvp-c", "qvp-c2", "qvp-c3", "qvp-c4"};

// Entry j of roots belongs to symbol j of the list being traced. A root that did not read is
// stored as empty, not dropped, so the positions stay aligned.
struct RootSample {
  double x = 0;
  std::vector<std::optional<std::complex<double>>> roots;
};

// The first entry with the symbol decides: when its value does not read as a complex number the
// result is none, and later entries are not tried.
std::optional<std::complex<double>> root_of(const std::vector<OutputEntry>& outputs, const std::string& symbol) {
  for (const OutputEntry& entry : outputs)
    if (entry.symbol == symbol) return complex_value(entry.value);
  return std::nullopt;
}

// The negated test also sends NaN to 0. The upper constant becomes 2^64 as a double, so what
// passes both tests fits the cast, which drops the fraction: 0.3 of 52 gives 15.
std::uint64_t saturating_share(double share, std::uint64_t a) {
  const double x = share * static_cast<double>(a);
  if (!(x >= 0)) return 0;
  if (x >= 18446744073709551615.0) return UINT64_MAX;
  return static_cast<std::uint64_t>(x);
}

// The path of each root as the swept input runs over its range, solved
// coarse to fine within the budget, in the order of the swept values.
std::vector<std::vector<PlotPoint>> root_paths(FigureSampler& sampler, const FigureContext& context,
                                               const SweptInput& swept, const std::vector<std::string>& roots) {
  std::vector<std::vector<PlotPoint>> paths(roots.size());
  // The allowance sizes the sweep once here; the loop asks the budget again before each solve,
  // since solves may cost more than estimated.
  const std::vector<double> values = sweep_values(swept, root_path_samples(sample_allowance(sampler)));
  std::vector<RootSample> samples;
  // Going coarse to fine, a budget that runs out midway leaves points spread over the range
  // instead of crowded at its start.
  for (std::size_t index : bisection_order(values.size())) {
    if (sampler_spent(sampler)) break;
    const std::optional<Answer> answer = sample_solve(sampler, sweep_input_text(*context.inputs, swept, values[index]));
    if (!answer) continue;
    const std::vector<OutputEntry> outputs = answer_outputs(sampler.model->data, sampler.key, *answer);
    RootSample sample{values[index], {}};
    for (const std::string& symbol : roots) sample.roots.push_back(root_of(outputs, symbol));
    samples.push_back(std::move(sample));
  }
  // Samples were solved out of order; without this sort the trace would jump back and forth along
  // the path.
  std::stable_sort(samples.begin(), samples.end(), [](const RootSample& a, const RootSample& b) { return a.x < b.x; });
  // A root missing from one sample adds no point to its own path, while the other roots of that
  // sample keep theirs.
  for (const RootSample& sample : samples)
    for (std::size_t j = 0; j < roots.size(); ++j)
      if (sample.roots[j]) paths[j].push_back(PlotPoint{true, sample.roots[j]->real(), sample.roots[j]->imag()});
  return paths;
}

}  // namespace

// An allowance of 5 gives 5, 20 gives 9 (its share is 6), 50 gives 15, and 400 gives 31 because
// the share of 120 is capped. Allowance 0 still gives 2, but root_paths then stops before solving.
std::size_t root_path_samples(std::uint64_t allowance) {
  const std::uint64_t m = std::max(std::min(allowance, kFewPathSamples), saturating_share(kPathShare, allowance));
  return static_cast<std::size_t>(std::min(std::max(m, kMinPathSamples), kMaxPathSamples));
}

std::optional<FigureBody> roots_figure(FigureSampler& sampler, const FigureContext& context,
                                       const SweptInput* swept) {
  // Having both keys is enough here, while root_of also needs finite numbers. A root unreadable at
  // the user's inputs can therefore have a path but no marker.
  std::vector<std::string> roots;
  for (const OutputEntry& entry : context.outputs)
    if (entry.value.is_object() && entry.value.find("re") && entry.value.find("im") &&
        std::find(roots.begin(), roots.end(), entry.symbol) == roots.end())
      roots.push_back(entry.symbol);
  if (roots.empty()) return std::nullopt;

  struct UserRoot {
    std::string symbol;
    std::complex<double> z;
  };
  std::vector<UserRoot> user;
  for (const std::string& symbol : roots)
    if (const std::optional<std::complex<double>> z = root_of(context.outputs, symbol)) user.push_back({symbol, *z});

  // Without a swept input there is one empty path per root, so the loops below need no separate
  // case.
  const std::vector<std::vector<PlotPoint>> paths =
      swept ? root_paths(sampler, context, *swept, roots) : std::vector<std::vector<PlotPoint>>(roots.size());

  bool circle = false;
  for (const OutputEntry& entry : context.outputs)
    if (entry.meaning.find("radius") != std::string::npos || entry.symbol == "radius") circle = true;

  // Seeding with 0 keeps the origin in view and the lists nonempty even when no root reads.
  std::vector<double> xs{0};
  std::vector<double> ys{0};
  for (const auto& path : paths)
    for (const PlotPoint& p : path) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
  for (const UserRoot& root : user) {
    xs.push_back(root.z.real());
    ys.push_back(root.z.imag());
  }
  // Both ends of the unit circle join the extents, so it is not cut off when the roots lie close
  // to 0.
  if (circle) {
    xs.insert(xs.end(), {-1, 1});
    ys.insert(ys.end(), {-1, 1});
  }
  const auto [sx, sy] = equal_axes(xs, ys);

  std::string out;
  plot_axes(out, sx, sy, "Real part", "Imaginary part", context.answer_text);
  open_plot_clip(out);
  // The radius is measured along x alone, which is right for y too only because equal_axes gives
  // both axes one scale.
  if (circle)
    out += "<circle class=\"qvp-c4\" stroke-dasharray=\"5 4\" cx=\"" + px_text(sx.map(0)) + "\" cy=\"" +
           px_text(sy.map(0)) + "\" r=\"" + px_text(std::fabs(sx.map(1) - sx.map(0))) + "\"/>";
  std::vector<PixelSegment> lines;
  for (std::size_t j = 0; j < paths.size(); ++j) {
    const std::string d = polyline_path(paths[j], sx, sy);
    if (!d.empty()) out += std::string("<path class=\"") + kPathClasses[j % 4] + "\" d=\"" + d + "\"/>";
    const std::vector<PixelSegment> drawn = polyline_segments(paths[j], sx, sy);
    lines.insert(lines.end(), drawn.begin(), drawn.end());
  }
  out += "</g>";
  // Each root's label where no trace crosses it and no label placed before
  // lies under it.
  std::string list;
  std::vector<TextBox> placed;
  const TextStyle style = text_style("qvp-mt");
  for (std::size_t k = 0; k < user.size(); ++k) {
    const double px = sx.map(user[k].z.real());
    const double py = sy.map(user[k].z.imag());
    const std::string label = user[k].symbol + " = " + complex_text(user[k].z.real(), user[k].z.imag());
    const LabelPlace place = place_point_label(px, py, label, style, lines, placed);
    placed.push_back(text_box(place.x, place.baseline, place.anchor, label, style));
    out += "<circle class=\"qvp-m\" cx=\"" + px_text(px) + "\" cy=\"" + px_text(py) + "\" r=\"6\"/><text class=\"qvp-mt\" x=\"" +
           px_text(place.x) + "\" y=\"" + px_text(place.baseline) + "\" text-anchor=\"" + anchor_name(place.anchor) +
           "\">" + xml_escape(label) + "</text>";
    list += (k ? ", " : "") + label;
  }

  FigureBody body;
  body.title = "The roots in the complex plane";
  if (swept) body.title += " as " + sweep_entry_name(*swept) + " varies";
  body.body = std::move(out);
  // With no root readable at the user's inputs the first sentence is left
  // out rather than left empty.
  body.caption_start = list.empty() ? "" : "Your inputs give " + list + ".";
  if (swept) {
    const auto [lo, hi] = sweep_range(*swept);
    body.caption_start += std::string(list.empty() ? "" : " ") + "The lines trace each root as " +
                          sweep_entry_name(*swept) + " runs from " + format_sig(lo, kValueDigits) + " to " +
                          format_sig(hi, kValueDigits) + " (the other inputs as entered).";
  }
  if (circle) body.caption_start += std::string(body.caption_start.empty() ? "" : " ") + "Dashed: the unit circle.";
  return body;
}

}  // namespace qv::figures
