/*
 * Picks numbers out of the answer's outputs and lays them out as one bar chart with a title and a
 * caption, or returns nothing when too few qualify. One builder groups whole outputs by their
 * unit, the other takes the members of a single object output. Both fill labels, bar values and
 * the caption list in one pass, so label and bar at the same index belong together. Labels are
 * shortened for the axis while the caption keeps the full names.
 */
#include "figures/values.h"

#include "figures/bars.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

// The limits act differently: a group above kMaxSideBySide is cut to its first 12 bars, while an
// object above kMaxNamedNumbers is passed over altogether.
constexpr std::size_t kMaxSideBySide = 12;
constexpr std::size_t kMaxValueLabel = 12;
constexpr std::size_t kMaxNamedNumbers = 30;
constexpr std::size_t kMaxKeyLabel = 10;

}  // namespace

std::optional<FigureBody> values_side_by_side(const FigureContext& context, std::size_t minimum) {
  std::vector<const OutputEntry*> numeric;
  for (const OutputEntry& entry : context.outputs)
    if (json_finite_number(entry.value)) numeric.push_back(&entry);
  if (numeric.empty()) return std::nullopt;
  std::vector<const OutputEntry*> group;
  for (const OutputEntry* candidate : numeric) {
    std::vector<const OutputEntry*> same;
    for (const OutputEntry* other : numeric)
      if (other->unit == candidate->unit) same.push_back(other);
    // The strict comparison keeps the earlier group on a tie: units m, s, s, m give two groups of
    // two, and m wins. As numeric is not empty, group ends with at least one entry, which the
    // front() calls below rely on.
    if (same.size() > group.size()) group = std::move(same);
  }
  if (group.size() < minimum) return std::nullopt;

  const std::size_t drawn = std::min(group.size(), kMaxSideBySide);
  std::vector<std::string> labels;
  BarSeries series;
  std::string list;
  for (std::size_t i = 0; i < drawn; ++i) {
    const OutputEntry& entry = *group[i];
    // Dereferenced without a test because only entries that passed this same conversion entered
    // the group.
    const double value = *json_finite_number(entry.value);
    labels.push_back(shorten_text(entry.symbol, kMaxValueLabel));
    series.values.emplace_back(value);
    list += (i ? "; " : "") + entry.symbol + " (" + (entry.meaning.empty() ? entry.symbol : entry.meaning) +
            ") = " + format_sig(value, kValueDigits);
  }
  std::vector<std::string> symbols;
  for (std::size_t i = 0; i < drawn; ++i) symbols.push_back(group[i]->symbol);
  const std::string y_title = shared_quantity_label(context, symbols, symbols, group.front()->unit);
  const bool single = group.size() == 1;
  FigureBody body;
  body.title = single ? computed_title(strip_parenthetical(
                            output_label(context.outputs, TrackedSeries{group.front()->symbol, std::nullopt})))
                      : "The computed values side by side";
  body.body = bar_chart_body(labels, {series}, {}, "", y_title, context.answer_text);
  body.caption_start = std::string(single ? "The answer" : "Every answer of one unit") + " for your inputs: " + list + ".";
  return body;
}

std::optional<FigureBody> named_numbers_figure(const FigureContext& context, std::size_t minimum) {
  for (const OutputEntry& entry : context.outputs) {
    if (!entry.value.is_object()) continue;
    if (entry.value.find("re") && entry.value.find("im")) continue;  // a complex number
    const JsonValue::Object& members = entry.value.members();
    // This counts all members, numeric or not; the numbers alone are counted after the loop. With
    // a minimum of 2, an object of one number and two texts passes here and is dropped there.
    if (members.size() < minimum || members.size() > kMaxNamedNumbers) continue;
    std::vector<std::string> labels;
    BarSeries series{entry.symbol, {}};
    std::string list;
    for (const JsonMember& member : members) {
      const std::optional<double> value = json_finite_number(member.value);
      if (!value) continue;
      // The separator depends on labels, not on a member index, because skipped members leave
      // gaps. It must therefore be chosen before this member's label is pushed.
      list += (labels.empty() ? "" : ", ") + member.key + " " + format_sig(*value, kValueDigits);
      labels.push_back(shorten_text(member.key, kMaxKeyLabel));
      series.values.emplace_back(*value);
    }
    if (labels.size() < minimum) continue;
    const std::string label = output_label(context.outputs, TrackedSeries{entry.symbol, std::nullopt});
    FigureBody body;
    body.title = computed_title(strip_parenthetical(label));
    body.body = bar_chart_body(labels, {series}, {}, "", label, context.answer_text);
    body.caption_start = capitalize_first(strip_parenthetical(label)) + " for your inputs: " + list + ".";
    return body;
  }
  return std::nullopt;
}

}  // namespace qv::figures
