/*
 * Turns one solved request into a list of figures, and reads and writes the JSON around such
 * requests. build_figures settles the inputs, sets up one sampler, obtains the answer, fills a
 * FigureContext and hands it to offer_figure_kinds, which gets the list to add to. Cost and limits
 * live in that sampler, so solves for the answer and for the figures draw on the same budget. The
 * JSON helpers keep no state and answer none for a member they cannot use.
 */
#include "figures/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "figures/kinds.h"
#include "figures/probe.h"
#include "model/coerce.h"

namespace qv::figures {

// With a = 1, b = 2, a = 3 the positions are 2 and 1, so the result is a = 3, b = 2.
RequestInputs inputs_as_read(const RequestInputs& inputs) {
  RequestInputs read;
  const auto positions = effective_input_positions(inputs);
  read.reserve(positions.size());
  for (std::size_t at : positions) read.push_back(inputs[at]);
  return read;
}

std::string slug_prefix(std::string_view key) {
  std::string prefix(key);
  for (char& c : prefix)
    if (c == '_') c = '-';
  return prefix;
}

std::vector<Figure> build_figures(const NativeModel& model, std::string_view key, const RequestInputs& given,
                                  const std::optional<std::string>& target,
                                  std::optional<std::uint64_t> sample_budget,
                                  std::optional<double> time_per_solve_ms, std::optional<CachedSolve> cached,
                                  FigureClock clock) {
  std::vector<Figure> figures;
  // NaN, infinity, zero and negative measures become absent here, so the sampler never receives
  // one.
  if (time_per_solve_ms && !(std::isfinite(*time_per_solve_ms) && *time_per_solve_ms > 0.0))
    time_per_solve_ms.reset();
  // Every figure, sample and caption works from the inputs the answer used.
  const RequestInputs inputs = inputs_as_read(given);
  FigureSampler sampler(model, std::string(key), target, sample_cap(sample_budget), time_per_solve_ms,
                        std::move(clock));
  // Set before the first solve below.
  sampler.input_charge = input_reading_charge(inputs);

  std::optional<Answer> answer;
  // A cached answer with another outcome is ignored and the request is solved again.
  if (cached && cached->answer.outcome == kSolved) {
    sampler.record_cached_cost(cached->work_steps);
    answer = std::move(cached->answer);
  } else {
    answer = sample_solve(sampler, inputs);
  }
  if (!answer) return figures;

  FigureContext context;
  context.outputs = answer_outputs(model.data, key, *answer);
  if (context.outputs.empty()) return figures;
  // Without a procedure the primary is the variable the answer was solved for, or empty when it
  // names none.
  if (const ProcedureRecord* procedure = find_record(model.data.procedures, key)) {
    context.primary = procedure->primary;
    context.procedure = procedure;
  } else
    context.primary = answer->solved_for.value_or("");
  // The context keeps pointers to these locals, so it must not outlive this call.
  context.inputs = &inputs;
  const std::vector<InputRecord> records = input_records(model.data, key);
  context.records = &records;
  // Reads primary and outputs, so both must be set by now.
  fill_context_texts(context);
  const std::string suffix = caption_suffix(inputs);
  const std::string prefix = slug_prefix(key);

  offer_figure_kinds(context, sampler, suffix, prefix, figures);
  return figures;
}

// The members are taken in a fixed order, so their order in the request object does not change the
// text.
std::string figure_request_text(const JsonValue& request) {
  JsonValue triple = JsonValue::array();
  for (std::string_view member : {"key", "inputs", "target"}) {
    const JsonValue* value = request.find(member);
    triple.push_back(value ? *value : JsonValue::null());
  }
  return json_write(triple);
}

std::optional<std::uint64_t> request_sample_budget(const JsonValue& request) {
  const JsonValue* budget = request.find("budget");
  if (!budget || !budget->is_number()) return std::nullopt;
  const std::string& text = budget->number_text();
  // Needed before the conversion, which would read 400.0 as 400 and stop at the point.
  if (text.empty() || !std::all_of(text.begin(), text.end(), is_ascii_digit))
    return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A run of digits above 18446744073709551615 ends here as none instead of wrapping round.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> request_time_per_solve(const JsonValue& request) {
  const JsonValue* ms = request.find("ms");
  if (!ms) return std::nullopt;
  const std::optional<double> t = ms->as_f64();
  if (!t || !std::isfinite(*t) || *t <= 0.0) return std::nullopt;
  return t;
}

JsonValue figure_to_json(const Figure& figure) {
  JsonValue object = JsonValue::object();
  object.append("slug", JsonValue::string(figure.slug));
  object.append("title", JsonValue::string(figure.title));
  object.append("svg", JsonValue::string(figure.svg));
  object.append("caption", JsonValue::string(figure.caption));
  return object;
}

}  // namespace qv::figures
