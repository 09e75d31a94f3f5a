#include "figures/context.h"

#include <cmath>

#include "base/text.h"
#include "base/utf8.h"
#include "figures/read.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr std::string_view kPlainNumberKind = "number";  // the kind of a bare number names no quantity
constexpr double kMaxSeriesRatio = 30.0;        // series further apart would flatten each other
constexpr std::size_t kMaxSeriesListItems = 6;  // a longer list output is not followed entry by entry
constexpr std::size_t kMaxJsonListItems = 400;
constexpr std::size_t kMaxLeadForJoin = 34;     // a longer lead text stands alone
constexpr std::size_t kMaxJoinedNumeric = 55;
constexpr std::size_t kMaxJoinedOther = 60;
constexpr std::size_t kMaxHeadline = 64;
constexpr std::size_t kCaptionInputs = 8;
constexpr std::size_t kMaxCaptionValue = 28;
constexpr std::string_view kJoin = ";  ";

std::size_t length(const std::string& text) { return utf8::length(text); }

}  // namespace

std::string shared_quantity_label(const FigureContext& context, const std::vector<std::string>& symbols,
                                  const std::vector<std::string>& names, std::string_view unit) {
  std::string_view kind;
  for (const std::string& symbol : symbols) {
    const std::string_view own = context.output_kind(symbol);
    if (own.empty() || own == kPlainNumberKind || (!kind.empty() && own != kind)) {
      kind = {};
      break;
    }
    kind = own;
  }
  return with_unit(kind.empty() ? join(names, ", ") : capitalize_first(replace_all(kind, '_', ' ')), unit);
}

std::string_view FigureContext::output_kind(std::string_view symbol) const {
  if (procedure)
    for (const OutputDecl& output : procedure->outputs)
      if (output.symbol == symbol) return output.kind;
  return {};
}

const InputRecord* FigureContext::record_of(std::string_view name) const {
  if (!records) return nullptr;
  for (const InputRecord& record : *records)
    if (record.symbol == name) return &record;
  return nullptr;
}

std::optional<CoercedValue> coerced_input(const InputRecord& record, const InputValue& value) {
  if (!record.declaration) return std::nullopt;
  CoerceResult coerced = coerce_input(*record.declaration, value);
  if (!coerced.ok()) return std::nullopt;
  return std::move(coerced).value();
}

std::vector<TrackedSeries> tracked_series(const std::vector<OutputEntry>& outputs, const std::string& primary) {
  std::vector<TrackedSeries> series;
  std::vector<std::size_t> numeric;
  for (std::size_t i = 0; i < outputs.size(); ++i)
    if (json_finite_number(outputs[i].value)) numeric.push_back(i);
  if (!numeric.empty()) {
    std::size_t first = numeric.front();
    for (std::size_t i : numeric)
      if (outputs[i].symbol == primary) {
        first = i;
        break;
      }
    series.push_back(TrackedSeries{outputs[first].symbol, std::nullopt});
    if (outputs[first].unit == "1") return series;
    const double a = *json_finite_number(outputs[first].value);
    for (std::size_t i : numeric) {
      if (series.size() >= kMaxScalarSeries) break;
      if (i == first || outputs[i].unit != outputs[first].unit) continue;
      const double b = *json_finite_number(outputs[i].value);
      if (a == 0.0 || b == 0.0) continue;
      if (std::max(std::fabs(a) / std::fabs(b), std::fabs(b) / std::fabs(a)) > kMaxSeriesRatio) continue;
      series.push_back(TrackedSeries{outputs[i].symbol, std::nullopt});
    }
    return series;
  }
  std::vector<const OutputEntry*> ordered;
  for (const OutputEntry& entry : outputs)
    if (entry.symbol == primary) ordered.push_back(&entry);
  for (const OutputEntry& entry : outputs)
    if (entry.symbol != primary) ordered.push_back(&entry);
  for (const OutputEntry* entry : ordered) {
    if (!entry->value.is_array()) continue;
    const auto& items = entry->value.items();
    if (items.empty() || items.size() > kMaxJsonListItems || !json_numbers(items)) continue;
    if (items.size() > kMaxSeriesListItems) continue;
    for (std::size_t k = 0; k < items.size() && k < kMaxSeries; ++k) series.push_back(TrackedSeries{entry->symbol, k});
    break;
  }
  return series;
}

std::optional<std::string> text_output_symbol(const std::vector<OutputEntry>& outputs) {
  for (const OutputEntry& entry : outputs) {
    if (!short_value_text(entry.value)) continue;
    if (entry.symbol.ends_with("_exact") || entry.symbol.find("form") != std::string::npos) continue;
    return entry.symbol;
  }
  return std::nullopt;
}

std::string answer_headline(const std::vector<OutputEntry>& outputs, const std::string& primary,
                            const std::vector<TrackedSeries>& series) {
  if (outputs.empty()) return "";
  const OutputEntry* lead = nullptr;
  for (const OutputEntry& entry : outputs)
    if (entry.symbol == primary && output_value_text(entry)) {
      lead = &entry;
      break;
    }
  if (!lead && !series.empty() && !series.front().index)
    for (const OutputEntry& entry : outputs)
      if (entry.symbol == series.front().symbol) {
        lead = &entry;
        break;
      }
  if (!lead) lead = &outputs.front();
  std::string text = output_value_text(*lead).value_or("");

  if (json_finite_number(lead->value)) {
    if (length(text) <= kMaxLeadForJoin) {
      for (const OutputEntry& other : outputs) {
        if (other.symbol == lead->symbol) continue;
        const std::optional<std::string> other_text = output_value_text(other);
        if (!other_text) continue;
        if (length(text) + length(*other_text) <= kMaxJoinedNumeric) text += std::string(kJoin) + *other_text;
        break;
      }
    }
  } else {
    for (const OutputEntry& other : outputs) {
      if (other.symbol == lead->symbol || !json_finite_number(other.value)) continue;
      const std::string other_text = output_value_text(other).value_or("");
      if (length(text) + length(other_text) <= kMaxJoinedOther)
        text += std::string(kJoin) + other_text;
      else
        text = other_text + std::string(kJoin) + text;
      break;
    }
  }
  return shorten_text(text, kMaxHeadline);
}

std::string caption_suffix(const RequestInputs& inputs) {
  if (inputs.empty()) return "";
  std::string suffix = " Your inputs: ";
  for (std::size_t i = 0; i < inputs.size() && i < kCaptionInputs; ++i) {
    if (i != 0) suffix += ", ";
    const std::optional<std::string> value = input_value_text(inputs[i].second);
    suffix += inputs[i].first + " = " + (value ? shorten_text(*value, kMaxCaptionValue) : "(list)");
  }
  return suffix + ".";
}

void fill_context_texts(FigureContext& context) {
  context.series = tracked_series(context.outputs, context.primary);
  context.text_output = text_output_symbol(context.outputs);
  context.answer_text = answer_headline(context.outputs, context.primary, context.series);
}

}  // namespace qv::figures
