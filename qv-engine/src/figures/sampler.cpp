/*
 * Rations the solves behind a figure call by count, by work steps and, as an outer stop, by time.
 * A solve's cost comes from a cached measurement or from the first sampled solve, and the work
 * budget exists only once that cost is known. From then on sample_solve runs under a work limit
 * and feeds the running totals from which sample_allowance estimates what still fits. The same
 * allowance sizes a sweep and decides whether a solve may start, so callers and solver agree.
 * Solved answers are flattened into output entries for drawing.
 */
#include "figures/sampler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "runtime/py_ops.h"

namespace qv::figures {

namespace {

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();
// Each sampled solve may use this share of the whole work budget, however
// cheap the measured solve was.
constexpr std::uint64_t kSolveShareOfBudget = 8;

// The test subtracts from the maximum instead of adding first, because the sum itself could
// already have wrapped.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return b > kU64Max - a ? kU64Max : a + b; }
std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > kU64Max / a) return kU64Max;
  return a * b;
}
// A double to an unsigned count: below 0 and NaN give 0, beyond the range
// the largest count.
std::uint64_t to_u64_saturating(double x) {
  // The negated comparison catches NaN as well. Both bounds must come before the cast, which is
  // undefined for a double outside the target range.
  if (!(x > 0.0)) return 0;
  if (x >= 18446744073709551616.0) return kU64Max;
  return static_cast<std::uint64_t>(x);
}

}  // namespace

FigureClock steady_figure_clock() {
  return [] {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  };
}

std::uint64_t sample_cap(std::optional<std::uint64_t> sample_budget) {
  if (!sample_budget) return kMaxSamples;
  return std::clamp<std::uint64_t>(*sample_budget, 1, kMaxSamples);
}

// The sampler keeps a pointer to the model, which must outlive it. The clock is read at once, so
// it must be callable. The input charge starts at 0 and has to be set before a cost is recorded or
// measured, since both add it in.
FigureSampler::FigureSampler(const NativeModel& model_, std::string key_, std::optional<std::string> target_,
                             std::uint64_t cap_, std::optional<double> time_per_solve_ms_, FigureClock clock_)
    : time_per_solve_ms(time_per_solve_ms_),
      model(&model_),
      key(std::move(key_)),
      target(std::move(target_)),
      cap(std::clamp<std::uint64_t>(cap_, 1, kMaxSamples)),
      clock(std::move(clock_)) {
  start = clock();
}

// An input named "U" with the text "3.5 kV" counts 1 + 6 = 7 bytes; a plain number counts 8
// whatever its digits.
std::uint64_t input_reading_charge(const RequestInputs& inputs) {
  std::uint64_t bytes = 0;
  for (const auto& [name, value] : inputs) {
    bytes = saturating_add(bytes, name.size());
    if (const auto* text = std::get_if<std::string>(&value))
      bytes = saturating_add(bytes, text->size());
    else if (const auto* json = std::get_if<JsonValue>(&value))
      bytes = saturating_add(bytes, json_write(*json).size());
    else
      bytes = saturating_add(bytes, sizeof(double));
  }
  return saturating_mul(bytes, kStepsPerInputByte);
}

// Once a cost is recorded, the first sampled solve already runs under a work limit instead of
// measuring. The started and spent counters stay as they are.
void FigureSampler::record_cached_cost(std::uint64_t steps) {
  cost = std::max(saturating_add(steps, input_charge), kMinSolveCost);
}

// A known time and a high cost override even a smaller requested cap; the work budget then does
// the limiting.
std::uint64_t FigureSampler::count_limit() const {
  if (time_per_solve_ms && cost && *cost >= kCostForFullCap) return kMaxSamples;
  return cap;
}

// With cost 2000, cap 400 and no time, the budget is 2000 x 400 x 3 / 2 = 1,200,000. With 1.5 ms a
// solve and cost 20,000 it is 300 x 20,000 = 6,000,000. A time of 0 divides to infinity and is
// held to 400 solves.
std::optional<std::uint64_t> FigureSampler::work_budget() const {
  if (!cost) return std::nullopt;
  std::uint64_t budget = 0;
  if (time_per_solve_ms) {
    const double solves = std::min(kWorkMilliseconds / *time_per_solve_ms, static_cast<double>(kMaxSamples));
    budget = to_u64_saturating(solves * static_cast<double>(*cost));
  } else {
    budget = saturating_mul(saturating_mul(*cost, cap), 3) / 2;
  }
  return std::min(budget, kMaxFigureWork);
}

std::uint64_t FigureSampler::elapsed_us() const {
  const std::uint64_t now = clock();
  // A clock reading behind the start counts as 0 instead of wrapping to a huge time.
  return now > start ? now - start : 0;
}

std::uint64_t sample_allowance(const FigureSampler& sampler) {
  if (sampler.elapsed_us() >= kClockLimitUs) return 0;
  const std::uint64_t limit = sampler.count_limit();
  std::uint64_t left = limit > sampler.started ? limit - sampler.started : 0;
  if (const std::optional<std::uint64_t> budget = sampler.work_budget()) {
    // The mean of the limited solves replaces the first cost once there is one, so the estimate
    // follows what samples really use. It is held to at least 1 because it divides below. With
    // 1,000,000 steps free and a mean of 4000, 250 solves fit.
    const std::uint64_t per_solve =
        sampler.limited_count != 0 ? std::max<std::uint64_t>(sampler.limited_work / sampler.limited_count, 1)
                                   : *sampler.cost;
    const std::uint64_t free_work = *budget > sampler.spent ? *budget - sampler.spent : 0;
    left = std::min(left, free_work / per_solve);
  }
  return left;
}

bool sampler_spent(const FigureSampler& sampler) { return sample_allowance(sampler) == 0; }

std::optional<Answer> sample_solve(FigureSampler& sampler, const RequestInputs& inputs) {
  // Cleared before the refusal below, so a refused call is not mistaken for one that was cut off.
  sampler.cut_off = false;
  if (sampler_spent(sampler)) return std::nullopt;
  const std::optional<std::uint64_t> budget = sampler.work_budget();
  sampler.started = saturating_add(sampler.started, 1);
  const std::uint64_t c0 = work_counter();

  Answer answer;
  if (!budget) {
    // The measuring solve: unlimited, its steps become the cost.
    answer = solve(*sampler.model, sampler.key, inputs, sampler.target);
    // The cost is taken whatever the outcome, so a failed first solve still sets the budget for
    // later ones.
    const std::uint64_t used = saturating_add(work_counter() - c0, sampler.input_charge);
    sampler.cost = std::max(used, kMinSolveCost);
    sampler.spent = *sampler.cost;
  } else {
    const std::uint64_t cost = *sampler.cost;
    const std::uint64_t remaining = *budget > sampler.spent ? *budget - sampler.spent : 0;
    // For cost 2000 and budget 1,200,000 the limit is max(3000, 150,000) = 150,000, or what
    // remains if that is less.
    std::uint64_t allowance = std::max(saturating_add(cost, cost / 2), *budget / kSolveShareOfBudget);
    allowance = std::max<std::uint64_t>(std::min(allowance, remaining), 1);
    {
      WorkBudget limit(allowance);
      answer = solve(*sampler.model, sampler.key, inputs, sampler.target);
      // Read inside the block, while the limit object still exists.
      sampler.cut_off = limit.exceeded();
    }
    // The input charge lies outside the solve's own limit, so spent can pass the budget;
    // subtractions from the budget check for that first.
    const std::uint64_t used = saturating_add(work_counter() - c0, sampler.input_charge);
    sampler.spent = saturating_add(sampler.spent, used);
    sampler.limited_work = saturating_add(sampler.limited_work, used);
    sampler.limited_count = saturating_add(sampler.limited_count, 1);
    if (sampler.cut_off) return std::nullopt;
  }
  if (answer.outcome != kSolved) return std::nullopt;
  return answer;
}

std::vector<OutputEntry> answer_outputs(const ModelData& model, std::string_view key, const Answer& answer) {
  std::vector<OutputEntry> entries;
  // A matching procedure settles the result even when the answer has no values: the list is then
  // empty and relations are not searched.
  if (const ProcedureRecord* procedure = find_record(model.procedures, key)) {
    for (const OutputValue& out : answer.values) {
      std::string meaning;
      for (const OutputDecl& decl : procedure->outputs)
        if (decl.symbol == out.symbol) {
          meaning = decl.meaning;
          break;
        }
      entries.push_back(OutputEntry{out.symbol, out.unit, std::move(meaning), out.value});
    }
    return entries;
  }
  if (!answer.value) return entries;
  const std::string symbol = answer.solved_for.value_or("");
  std::string meaning;
  // Without solved_for the entry keeps an empty symbol and meaning. Otherwise the first relation
  // with the key, and its first variable of that name, supply the meaning.
  if (answer.solved_for)
    for (const RelationRecord& relation : model.relations)
      if (relation.key == key) {
        for (const RelationSymbol& variable : relation.symbols)
          if (variable.name == symbol) {
            meaning = variable.desc;
            break;
          }
        break;
      }
  entries.push_back(OutputEntry{symbol, answer.unit.value_or(""), std::move(meaning), JsonValue::from_f64(*answer.value)});
  return entries;
}


}  // namespace qv::figures
