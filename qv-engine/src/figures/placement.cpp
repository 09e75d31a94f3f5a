#include "figures/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "figures/axes.h"

namespace qv::figures {

namespace {

constexpr double kMarkerGap = 10;        // between the point and a label beside it
constexpr double kLabelClearance = 2;    // room kept between the label and a line or another text
constexpr double kLabelBelow = 22;       // baseline below the point's centre for a label under it
constexpr double kLabelAbove = -10;      // and for one over it
constexpr double kLabelRowStep = 12;     // further rows, up or down
constexpr double kLabelColumnStep = 8;   // further places across
constexpr double kNearTheTop = 30;       // a point this close to the top has its label under it
constexpr double kPlotMiddle = 300;      // a label that fits on neither side is centred here

// The places a label may take, in order: first beside the
// point, above it (below it near the top): right of it, left of it, or
// centred over the plot; then the same under it (over it); then rows
// further up and down across the whole plot, nearest first.
constexpr std::size_t kPlacesBesideThePoint = 6;
std::vector<LabelPlace> label_places(double cx, double cy, double w) {
  const double middle = std::min(kPlotRight - w / 2, std::max(kPlotLeft + w / 2, kPlotMiddle));
  std::vector<double> beside{cy + kLabelAbove, cy + kLabelBelow};
  if (cy < kPlotTop + kNearTheTop) std::swap(beside[0], beside[1]);
  std::vector<LabelPlace> places;
  for (double baseline : beside) {
    places.push_back({Anchor::Start, cx + kMarkerGap, baseline});
    places.push_back({Anchor::End, cx - kMarkerGap, baseline});
    places.push_back({Anchor::Middle, middle, baseline});
  }
  for (double step = 0; cy + kLabelAbove - step > kPlotTop || cy + kLabelBelow + step < kPlotBottom + kNearTheTop;
       step += kLabelRowStep)
    for (double baseline : {cy + kLabelAbove - step, cy + kLabelBelow + step})
      for (double left = kPlotLeft + kLabelClearance; left + w <= kPlotRight - kLabelClearance; left += kLabelColumnStep)
        places.push_back({Anchor::Start, left, baseline});
  return places;
}

// How much is in the way of a label box: the lines it crosses and the texts
// it covers.
std::size_t obstruction(const TextBox& box, const std::vector<PixelSegment>& lines,
                        const std::vector<TextBox>& texts) {
  TextBox room = box;
  room.left -= kLabelClearance;
  room.right += kLabelClearance;
  room.top -= kLabelClearance;
  room.bottom += kLabelClearance;
  std::size_t n = 0;
  for (const PixelSegment& s : lines) n += segment_crosses_box(s.x1, s.y1, s.x2, s.y2, room);
  for (const TextBox& t : texts) n += boxes_overlap(room, t);
  return n;
}

// How far the box lies from the point.
double distance_to(const TextBox& box, double cx, double cy) {
  const double dx = std::max({box.left - cx, 0.0, cx - box.right});
  const double dy = std::max({box.top - cy, 0.0, cy - box.bottom});
  return std::hypot(dx, dy);
}

}  // namespace

LabelPlace place_point_label(double cx, double cy, std::string_view label, const TextStyle& style,
                             const std::vector<PixelSegment>& lines, const std::vector<TextBox>& texts) {
  const std::vector<LabelPlace> places = label_places(cx, cy, text_width(label, style));
  // A label too long for any place inside the plot keeps the first.
  LabelPlace chosen = places.front();
  std::optional<std::tuple<std::size_t, std::size_t, double>> best;  // in the way, rank beside the point, distance
  for (std::size_t i = 0; i < places.size(); ++i) {
    const LabelPlace& place = places[i];
    const TextBox box = text_box(place.x, place.baseline, place.anchor, label, style);
    if (!box_within(box, kPlotLeft + kLabelClearance, kPlotTop + kLabelClearance, kPlotRight - kLabelClearance,
                    kPlotBottom - kLabelClearance))
      continue;
    const std::tuple<std::size_t, std::size_t, double> score{obstruction(box, lines, texts),
                                                            std::min(i, kPlacesBesideThePoint),
                                                            distance_to(box, cx, cy)};
    if (!best || score < *best) {
      best = score;
      chosen = place;
      chosen.clear = std::get<0>(score) == 0;
    }
  }
  return chosen;
}

const char* anchor_name(Anchor anchor) {
  return anchor == Anchor::Start ? "start" : anchor == Anchor::End ? "end" : "middle";
}

}  // namespace qv::figures
