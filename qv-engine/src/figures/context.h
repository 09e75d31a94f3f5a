// The figure context: what every figure kind reads, built once per
// build_figures call after the user's answer is known: the outputs, the
// series that plots follow, the headline that states the result, an output
// with a short text value, and the sentence of the user's inputs that ends
// every caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/sampler.h"
#include "figures/sweep.h"
#include "model/coerce.h"
#include "model/engine.h"

namespace qv::figures {

// Plots follow at most this many series, and at most three scalar ones.
inline constexpr std::size_t kMaxSeries = 4;
inline constexpr std::size_t kMaxScalarSeries = 3;

// One input declaration as the figures read it.
struct InputRecord {
  std::string symbol;
  std::string kind;
  std::string meaning;
  std::string type;  // "number" when declared empty
  std::string unit;  // the SI unit of the kind; empty for "number" or an unknown kind
  std::vector<std::string> choices;  // "true" and "false" for a boolean
  std::optional<double> min;
  std::optional<double> max;
  const InputDecl* declaration = nullptr;  // for coercing vectors, matrices and edges
};

struct FigureContext {
  std::string primary;               // the output to illustrate first
  std::vector<OutputEntry> outputs;  // of the user's answer, in its order
  std::vector<TrackedSeries> series;
  std::string answer_text;           // the headline of plots, at most 64 characters
  std::optional<std::string> text_output;
  const RequestInputs* inputs = nullptr;  // the user's, in request order
  const std::vector<InputRecord>* records = nullptr;  // the capability's inputs, in declaration order
  const ProcedureRecord* procedure = nullptr;         // none when the key names no procedure

  // The record of the input of that name; none when it has none.
  const InputRecord* record_of(std::string_view name) const;
  // The quantity kind of the output of that name; empty when it has none.
  std::string_view output_kind(std::string_view symbol) const;
};

// The input coerced by its declaration; none without a declaration or when
// the coercion refuses it (its message is not wanted).
std::optional<CoercedValue> coerced_input(const InputRecord& record, const InputValue& value);

// The tracked series: the primary numeric output (else the first), with the
// other numeric outputs of its unit within a factor 30 of it; with no
// numeric output, the first entries of a short list output.
std::vector<TrackedSeries> tracked_series(const std::vector<OutputEntry>& outputs, const std::string& primary);
// The first output with a short text value whose symbol neither ends with
// "_exact" nor contains "form".
std::optional<std::string> text_output_symbol(const std::vector<OutputEntry>& outputs);
// The headline: the leading output's value text, joined by ";  " to another
// output's when both fit; at most 64 characters.
std::string answer_headline(const std::vector<OutputEntry>& outputs, const std::string& primary,
                            const std::vector<TrackedSeries>& series);
// " Your inputs: a = 3 m, n = 2." for the first eight inputs; empty without
// inputs.
std::string caption_suffix(const RequestInputs& inputs);

// The y title of several outputs drawn on one axis: the quantity kind they
// share ("Irradiance"), else their names joined by ", " ("Cp, Ct"), then
// " ({unit})" when a unit is given. `symbols` are the outputs' symbols,
// `names` what the figure calls them.
std::string shared_quantity_label(const FigureContext& context, const std::vector<std::string>& symbols,
                                  const std::vector<std::string>& names, std::string_view unit);

// Fills series, text_output and answer_text from primary and outputs.
void fill_context_texts(FigureContext& context);

}  // namespace qv::figures
