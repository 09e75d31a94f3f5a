// Swept inputs: the candidates among the inputs, probed for their effect
// on the answer and ordered into plans.
//
// Sections:
//   1. Numbers in texts and the candidates kept
//   2. Probing
//   3. Candidate lists
//   4. Input records, candidates and plans
#include "figures/probe.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/text.h"
#include "figures/logic.h"
#include "figures/read.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxCandidates = 10;
constexpr std::size_t kMaxSecondList = 8;
constexpr std::size_t kMaxVectorEntries = 64;
constexpr std::size_t kVectorCandidates = 6;
constexpr std::size_t kMaxMatrixEntries = 400;
constexpr std::size_t kMatrixCandidates = 4;
constexpr std::size_t kMaxTextBytes = 400;
constexpr std::size_t kTextNumbers = 2;
constexpr std::size_t kMaxTextNumberDigits = 6;
constexpr std::size_t kMaxGraphEdges = 200;
constexpr double kMaxWholeInput = 1e15;
constexpr std::size_t kMaxTrackedOutputs = 12;
constexpr std::size_t kMaxTextOutputs = 4;
constexpr std::uint64_t kSamplesPerCandidate = 10;  // one candidate goes on per this many samples
constexpr std::uint64_t kLowBudget = 9;              // at or below: the first candidate, unprobed
// Probing stops once fewer samples than this remain, both between candidates and between the rungs
// of one candidate.
constexpr std::uint64_t kMinProbeAllowance = 3;
// Compared with the values tried so far, failed solves included, and tested only before a rung
// starts, so the last rung may run past it. For x = 2.5 the rungs before the logarithmic one try
// 12 values, and its four more make 16.
constexpr std::size_t kMaxProbeValues = 14;
constexpr std::size_t kMaxIntegerStepProbes = 8;
constexpr int kIntegerStepReach = 40;
// Compared with a relative change between 0 and about 1, so it separates a real reaction from
// rounding noise in the solver.
constexpr double kNoEffect = 1e-9;
constexpr std::size_t kDisplayTextWidth = 24;

// How the values of a rung are spread. The style of the rung that first shows an effect is copied
// into the flags of the swept input, so it decides the scale of the later sweep as well as the
// probing.
enum class RungStyle { Plain = 0, Wide = 1, Logarithmic = 2, IntegerSteps = 3 };

// A group of changed values judged together: their largest effect decides whether the rung
// succeeds. The step is set only by the half and whole steps of rungs_for.
struct Rung {
  std::vector<double> values;
  RungStyle style = RungStyle::Plain;
  std::optional<double> step;
};

std::string record_label(const InputRecord& record) { return record.meaning.empty() ? record.symbol : record.meaning; }

// Halves go away from zero, 2.5 to 3 and -2.5 to -3, unlike rounding to even.
double round_half_away(double x) { return std::round(x); }

// ---------------------------------------------------------------------------
// 1. Numbers in texts and the candidates kept

// The whole numbers written in a text: maximal digit runs of at most six
// digits, not part of a decimal fraction.
std::vector<std::pair<std::size_t, std::size_t>> whole_numbers_in(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_ascii_digit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    // In "3.14" the run "3" is dropped by before_fraction and "14" by after_point. In "roll 12."
    // the 12 stays, because no digit follows the point.
    const bool after_point = start > 0 && text[start - 1] == '.';
    const bool before_fraction = i + 1 < text.size() && text[i] == '.' && is_ascii_digit(text[i + 1]);
    if (i - start <= kMaxTextNumberDigits && !after_point && !before_fraction) spans.emplace_back(start, i);
  }
  return spans;
}


// Whether a candidate stays: a whole value that names a node of the graph
// is not varied when its input is a number or a vector.
bool keep_swept_input(const std::set<std::string>& nodes, const std::vector<InputRecord>& records,
                      const SweptInput& candidate) {
  // A fraction cannot equal a node name written as a whole number. Values near the 64-bit limit
  // are kept too, since whole_number_text clamps there and its text would no longer stand for the
  // value.
  if (candidate.v != std::round(candidate.v) || std::fabs(candidate.v) > 9.2e18) return true;
  if (!nodes.contains(whole_number_text(candidate.v))) return true;
  // The type is that of the whole input, so a number found inside a text stays even when it equals
  // a node name.
  for (const InputRecord& record : records)
    if (record.symbol == candidate.name) return record.type != "number" && record.type != "vector";
  return true;
}

// ---------------------------------------------------------------------------
// 2. Probing

// The answer's numbers and texts that probing watches.
struct Watched {
  std::vector<TrackedSeries> tracked;
  // Runs parallel to tracked, as user_texts does to text_symbols. These are the values of the
  // unchanged inputs that each probe is compared with, and an empty entry means the answer had no
  // usable value there.
  std::vector<std::optional<double>> user_values;
  std::vector<std::string> text_symbols;
  std::vector<std::optional<std::string>> user_texts;
};

// Gives no text both for a missing symbol and for a value without a short text. Two such results
// compare equal in probe_candidate, while a text that appears or disappears counts as a change.
std::optional<std::string> text_of(const std::vector<OutputEntry>& outputs, const std::string& symbol) {
  for (const OutputEntry& entry : outputs)
    if (entry.symbol == symbol) return short_value_text(entry.value);
  return std::nullopt;
}

// Collects the baseline once per plan run, so that each probe costs one solve and no further solve
// of the original inputs.
Watched watched_outputs(const FigureContext& context) {
  Watched w;
  // When the first series points into a list, the series of the context are watched as they are.
  // Otherwise the finite numbers among the outputs are watched in output order, up to the limit,
  // so that a series can be found even if the preferred one does not react.
  if (!context.series.empty() && context.series.front().index) {
    w.tracked = context.series;
  } else {
    for (const OutputEntry& entry : context.outputs)
      if (json_finite_number(entry.value) && w.tracked.size() < kMaxTrackedOutputs)
        w.tracked.push_back(TrackedSeries{entry.symbol, std::nullopt});
  }
  for (const TrackedSeries& series : w.tracked) w.user_values.push_back(output_number(context.outputs, series));
  // The preferred text goes first and counts towards the limit. Since probe_candidate reports the
  // first changed text in this order, it wins over the others when both change under the same
  // value.
  if (context.text_output) w.text_symbols.push_back(*context.text_output);
  for (const OutputEntry& entry : context.outputs) {
    if (w.text_symbols.size() >= kMaxTextOutputs) break;
    if (!short_value_text(entry.value) || entry.symbol.ends_with("_exact")) continue;
    if (std::find(w.text_symbols.begin(), w.text_symbols.end(), entry.symbol) != w.text_symbols.end()) continue;
    w.text_symbols.push_back(entry.symbol);
  }
  for (const std::string& symbol : w.text_symbols) w.user_texts.push_back(text_of(context.outputs, symbol));
  return w;
}

// Builds the rungs in the order they are tried. probe_candidate stops at the first one with an
// effect, so moving a rung changes which scale and step a figure gets, not just the cost of
// probing.
std::vector<Rung> rungs_for(const SweptInput& c) {
  const double x = c.v;
  const bool scalar = c.kind == SweptInput::Kind::Input;
  std::vector<Rung> rungs;
  if (!c.whole_number && x != 0) {
    // For x = 10 the three rungs try 6 and 14, then 9 and 11, then 9.9 and 10.1. The narrower ones
    // help when the farther values cannot be solved.
    rungs.push_back({{0.6 * x, 1.4 * x}, RungStyle::Plain, std::nullopt});
    rungs.push_back({{0.9 * x, 1.1 * x}, RungStyle::Plain, std::nullopt});
    rungs.push_back({{0.99 * x, 1.01 * x}, RungStyle::Plain, std::nullopt});
  } else if (!c.whole_number) {
    // Factors of zero would give zero again, so absolute distances are used here.
    rungs.push_back({{-0.5, 0.5}, RungStyle::Plain, std::nullopt});
    rungs.push_back({{-0.05, 0.05}, RungStyle::Plain, std::nullopt});
  } else {
    // The distance is at least 1, otherwise a small number would be probed with itself: x = 1
    // gives 0.4, rounded to 0 and raised to 1, while x = 10 gives 4 and so 6 and 14.
    const double h = std::max(round_half_away(0.4 * std::fabs(x)), 1.0);
    rungs.push_back({{x - h, x + h}, RungStyle::Plain, std::nullopt});
    for (double d : {1.0, 2.0, 3.0, 4.0, 6.0}) rungs.push_back({{x - d, x + d}, RungStyle::Plain, std::nullopt});
  }
  // Only multiples of one half up to 50 in size qualify. For 2.5 the probes are 2 and 3 with step
  // 0.5, then 1.5 and 3.5 with step 1. They serve an answer that exists just at such values, where
  // the factors above miss.
  if (!c.whole_number && std::fabs(x) <= 50 && 2 * x == std::round(2 * x) && !c.text && scalar) {
    rungs.push_back({{x - 0.5, x + 0.5}, RungStyle::Plain, 0.5});
    rungs.push_back({{x - 1, x + 1}, RungStyle::Plain, 1.0});
  }
  if (!c.whole_number) {
    // Twice the size reaches across zero: x = 5 gives w = 10 and the probes -5 and 15. Zero has no
    // size of its own and uses 3.
    const double w = x == 0 ? 3 : 2 * std::fabs(x);
    rungs.push_back({{x - w, x + w}, RungStyle::Wide, std::nullopt});
  }
  // A logarithmic spread needs x > 0. For x = 3 the probes are 0.3, 30, 1 and 9.
  if (!c.whole_number && x > 0 && !c.text && !c.column_count)
    rungs.push_back({{x / 10, 10 * x, x / 3, 3 * x}, RungStyle::Logarithmic, std::nullopt});
  // Neighbours alternate below and above x, nearest first: 100 gives 99, 101, 98, 102 and so on.
  // More values are listed than probe_candidate tries, because those outside the input's limits
  // are skipped without counting.
  if (c.whole_number && std::fabs(x) >= 10 && !c.text && scalar) {
    Rung steps{{}, RungStyle::IntegerSteps, std::nullopt};
    for (int k = 1; k <= kIntegerStepReach; ++k) {
      steps.values.push_back(x - k);
      steps.values.push_back(x + k);
    }
    rungs.push_back(std::move(steps));
  }
  return rungs;
}

// Climbs the rungs until one changes a watched number or text, then returns the candidate with
// that rung's settings and the effect. Returns nothing when no rung shows an effect or the samples
// run low first. The candidate is taken by value because it is altered and moved into the plan.
std::optional<SweepPlan> probe_candidate(SweptInput c, const FigureContext& context, const Watched& watched,
                                         FigureSampler& sampler) {
  const auto [lo, hi] = sweep_range(c);
  std::size_t solved = 0;
  for (const Rung& rung : rungs_for(c)) {
    if (sample_allowance(sampler) < kMinProbeAllowance) break;
    // Integer steps are exempt from this limit and have their own, so they still get a turn after
    // the twelve values a whole number may use before them.
    if (rung.style != RungStyle::IntegerSteps && solved >= kMaxProbeValues) break;
    // -1 means that no probe gave a comparable number, which differs from 0, compared and
    // unchanged.
    std::vector<double> change(watched.tracked.size(), -1.0);
    bool text_changed = false;
    std::optional<std::string> first_changed_text;
    std::size_t step_probes = 0;
    for (double v : rung.values) {
      if (rung.style == RungStyle::IntegerSteps) {
        if (step_probes >= kMaxIntegerStepProbes || sample_allowance(sampler) < kMinProbeAllowance) break;
        // Integer steps are checked against the input's declared limits, not against lo and hi as
        // the other whole-number rungs are.
        if ((c.min && v < *c.min) || (c.max && v > *c.max)) continue;
        ++step_probes;
      } else if (c.whole_number && (v < lo || v > hi || v == c.v)) {
        continue;
      }
      ++solved;
      const std::optional<Answer> answer = sample_solve(sampler, sweep_input_text(*context.inputs, c, v));
      // A value without an answer says nothing about the effect; the rung goes on with its other
      // values.
      if (!answer) continue;
      const std::vector<OutputEntry> outputs = answer_outputs(sampler.model->data, sampler.key, *answer);
      for (std::size_t t = 0; t < watched.tracked.size(); ++t) {
        const std::optional<double> a = output_number(outputs, watched.tracked[t]);
        const std::optional<double>& b = watched.user_values[t];
        if (!a || !b) continue;
        // Dividing by the sum of both sizes keeps the result between 0 and about 1 whichever value
        // is larger: 12 against 10 gives 2 / 22, about 0.09, and 3 against -3 gives 1. The tiny
        // term prevents 0 / 0 when both are zero.
        const double relative = std::fabs(*a - *b) / (std::fabs(*a) + std::fabs(*b) + 1e-300);
        // Huge finite values can still overflow: 1e308 against -1e308 gives infinity over
        // infinity, a NaN that must not enter the maximum.
        if (!std::isnan(relative)) change[t] = std::max(change[t], relative);
      }
      for (std::size_t t = 0; t < watched.text_symbols.size(); ++t)
        if (text_of(outputs, watched.text_symbols[t]) != watched.user_texts[t]) {
          text_changed = true;
          if (!first_changed_text) first_changed_text = watched.text_symbols[t];
        }
    }
    double effect = 0;
    for (double d : change) effect = std::max(effect, d);
    // A numeric change reaches about 1 at most, so a changed text lifts the effect to the top: 0.2
    // becomes 1.2 and ranks above a purely numeric reaction.
    if (text_changed) effect += 1;
    // Moves on to the next rung; the samples spent on this one are not returned.
    if (!(effect > kNoEffect)) continue;

    c.wide = rung.style == RungStyle::Wide;
    c.logarithmic = rung.style == RungStyle::Logarithmic;
    c.integer_steps = rung.style == RungStyle::IntegerSteps;
    c.step = rung.step;
    // The series: the context's when its first one reacts (or is a list
    // entry), else the watched output that changed most.
    const auto first_changed = [&] {
      if (context.series.empty()) return false;
      for (std::size_t t = 0; t < watched.tracked.size(); ++t)
        if (watched.tracked[t] == context.series.front()) return change[t] > kNoEffect;
      return false;
    };
    // A list series is kept even if its first entry did not move, since its entries belong
    // together in one figure.
    if (!context.series.empty() && (first_changed() || context.series.front().index)) {
      c.series = context.series;
    } else {
      std::optional<std::size_t> best;
      // With >= the later output wins a tie. If only texts changed there is no best, and the
      // series stays empty.
      for (std::size_t t = 0; t < watched.tracked.size(); ++t)
        if (change[t] > kNoEffect && (!best || change[t] >= change[*best])) best = t;
      c.series.clear();
      if (best) c.series.push_back(watched.tracked[*best]);
    }
    c.text_output = first_changed_text ? first_changed_text : context.text_output;
    return SweepPlan{std::move(c), effect};
  }
  return std::nullopt;
}


// ---------------------------------------------------------------------------
// 3. Candidate lists

// The candidates in their three lists (plain and whole numbers; numbers in
// texts and vector entries; matrix entries) and the node names of the
// graphs among the inputs.
struct CandidateLists {
  std::vector<SweptInput> first;
  std::vector<SweptInput> second;
  std::vector<SweptInput> third;
  std::set<std::string> nodes;
  // Counted over all graph inputs together, so several graphs share the one limit on edges.
  std::size_t edges_seen = 0;
};

// Collects the end points as texts, which is how keep_swept_input compares them. A graph that
// cannot be coerced adds no names, so it holds back no candidate.
void add_graph_nodes(CandidateLists& lists, const InputRecord& record, const InputValue& value) {
  CoerceResult coerced = coerce_input(*record.declaration, value);
  if (!coerced.ok()) return;
  if (const auto* edges = std::get_if<CoercedValue::Edges>(&coerced.value().value))
    for (const CoercedEdge& edge : *edges) {
      if (lists.edges_seen++ >= kMaxGraphEdges) break;
      lists.nodes.insert(edge.from);
      lists.nodes.insert(edge.to);
    }
}

// A number (with its unit) or a whole number (without one, at most
// kMaxWholeInput) as written.
void add_number_candidate(CandidateLists& lists, const InputRecord& record, const InputValue& value,
                          const SweptInput& base) {
  const std::optional<std::string> text = input_value_text(value);
  if (!text) return;
  const std::optional<std::pair<double, std::string>> quantity = parse_quantity_text(*text);
  if (!quantity) return;
  SweptInput c = base;
  c.v = quantity->first;
  c.min = record.min;
  c.max = record.max;
  c.display_name = record_label(record);
  // The sweep writes whole numbers without a unit, so an integer input given with one is left out
  // instead of losing it.
  if (record.type == "integer") {
    if (!quantity->second.empty() || c.v != std::round(c.v) || std::fabs(c.v) > kMaxWholeInput) return;
    c.whole_number = true;
  } else {
    // The unit the user typed is written back with each swept value; without one the request stays
    // bare, and only the label borrows the unit of the input's kind.
    c.request_unit = quantity->second;
    c.label_unit = quantity->second.empty() ? record.unit : quantity->second;
  }
  lists.first.push_back(std::move(c));
}

// The first entries of a vector (second list) or of a matrix (third list).
void add_entry_candidates(CandidateLists& lists, const InputRecord& record, const InputValue& value,
                          const SweptInput& base) {
  CoerceResult coerced = coerce_input(*record.declaration, value);
  if (!coerced.ok()) return;
  const std::string label = record_label(record);
  if (const auto* vector = std::get_if<std::vector<double>>(&coerced.value().value)) {
    // An oversized vector yields no candidates at all, not its first few, because each probe has
    // to write out all the entries.
    if (vector->empty() || vector->size() > kMaxVectorEntries) return;
    for (std::size_t i = 0; i < vector->size() && i < kVectorCandidates; ++i) {
      SweptInput c = base;
      c.kind = SweptInput::Kind::Entry;
      c.index = i;
      // Each candidate carries all the values, since sweep_input_text rewrites the whole vector
      // with the entry at index replaced.
      c.current_values = *vector;
      c.v = (*vector)[i];
      c.label_unit = record.unit;
      c.display_name = label + ", entry " + std::to_string(i + 1);
      lists.second.push_back(std::move(c));
    }
  } else if (const auto* matrix = std::get_if<CoercedValue::Matrix>(&coerced.value().value)) {
    if (matrix->empty() || matrix->front().empty()) return;
    const std::size_t columns = matrix->front().size();
    if (matrix->size() * columns > kMaxMatrixEntries) return;
    std::vector<double> flat;
    // Rows are laid end to end, so k counts along the first row before the second. With 3 columns,
    // k = 3 is labelled row 2 column 1.
    for (const auto& row : *matrix) flat.insert(flat.end(), row.begin(), row.end());
    for (std::size_t k = 0; k < flat.size() && k < kMatrixCandidates; ++k) {
      SweptInput c = base;
      c.kind = SweptInput::Kind::Entry;
      c.index = k;
      c.column_count = columns;
      c.current_values = flat;
      c.v = flat[k];
      c.label_unit = record.unit;
      c.display_name = label + ", row " + std::to_string(k / columns + 1) + " column " + std::to_string(k % columns + 1);
      lists.third.push_back(std::move(c));
    }
  }
}

// The first whole numbers written in a short text that is neither an
// assignment list nor a formula.
void add_text_candidates(CandidateLists& lists, const InputRecord& record, const InputValue& value,
                         const SweptInput& base) {
  const std::optional<std::string> text = input_value_text(value);
  // Assignment lists and formulas are left alone because a number in them is part of a structure,
  // not a quantity in a sentence.
  if (!text || text->size() > kMaxTextBytes || read_assignment_list(*text) || scan_formula(*text)) return;
  const auto spans = whole_numbers_in(*text);
  for (std::size_t i = 0; i < spans.size() && i < kTextNumbers; ++i) {
    SweptInput c = base;
    const std::string digits = text->substr(spans[i].first, spans[i].second - spans[i].first);
    // whole_numbers_in allows six digits at most, so the conversion is exact and cannot overflow.
    c.v = std::stod(digits);
    c.whole_number = true;
    // The byte range is half open: in "roll 12 dice" it is 5 to 7. The full text is kept so that
    // each swept value can be spliced into the original wording.
    c.text = NumberInText{*text, spans[i].first, spans[i].second};
    c.display_name =
        "the number " + digits + " in " + record_label(record) + " (" + shorten_text(*text, kDisplayTextWidth) + ")";
    lists.second.push_back(std::move(c));
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. Input records, candidates and plans

std::vector<InputRecord> input_records(const ModelData& model, std::string_view key) {
  std::vector<InputRecord> records;
  // A procedure takes precedence over a relation with the same key.
  if (const ProcedureRecord* procedure = find_record(model.procedures, key)) {
    for (const InputDecl& decl : procedure->inputs) {
      InputRecord record;
      record.symbol = decl.symbol;
      record.kind = decl.kind;
      record.meaning = decl.meaning;
      record.type = decl.type.empty() ? "number" : decl.type;
      if (decl.kind != "number")
        if (auto kind = model.kinds.find(decl.kind); kind != model.kinds.end()) record.unit = kind->second.unit;
      record.choices = record.type == "boolean" ? std::vector<std::string>{"true", "false"} : decl.choices;
      if (decl.min) record.min = decl.min->value;
      if (decl.max) record.max = decl.max->value;
      // Points into the procedure's own declarations, so the records must not outlive the model.
      // Records of relation variables leave it unset, which is why sweep_candidates tests it
      // before coercing.
      record.declaration = &decl;
      records.push_back(std::move(record));
    }
    return records;
  }
  for (const RelationRecord& relation : model.relations) {
    if (relation.key != key) continue;
    for (const RelationSymbol& variable : relation.symbols) {
      InputRecord record;
      record.symbol = variable.name;
      record.kind = variable.kind;
      record.meaning = variable.desc;
      record.type = "number";
      if (auto kind = model.kinds.find(variable.kind); kind != model.kinds.end()) record.unit = kind->second.unit;
      // Both signs give the lower bound 0; the record does not tell a strictly positive variable
      // from a nonnegative one.
      if (variable.sign == "nonnegative" || variable.sign == "positive") record.min = 0.0;
      records.push_back(std::move(record));
    }
    break;
  }
  return records;
}

// Sorts the inputs into the three lists in request order, joins the lists up to the limits and
// then drops the node names. The context's inputs must be set, and a name without a record is
// ignored.
std::vector<SweptInput> sweep_candidates(const FigureContext& context, const std::vector<InputRecord>& records) {
  CandidateLists lists;
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = nullptr;
    for (const InputRecord& r : records)
      if (r.symbol == name) {
        record = &r;
        break;
      }
    if (!record) continue;
    SweptInput base;
    base.name = name;
    if (record->type == "edges" && record->declaration)
      add_graph_nodes(lists, *record, value);
    else if (record->type == "number" || record->type == "integer")
      add_number_candidate(lists, *record, value, base);
    else if ((record->type == "vector" || record->type == "matrix") && record->declaration)
      add_entry_candidates(lists, *record, value, base);
    else if (record->type == "text")
      add_text_candidates(lists, *record, value, base);
  }
  std::vector<SweptInput> candidates = std::move(lists.first);
  if (candidates.size() < kMaxCandidates) {
    // With 7 plain numbers 3 places remain; with 1 there would be 9, but the second list is held
    // to 8.
    const std::size_t room = std::min(kMaxCandidates - candidates.size(), kMaxSecondList);
    for (std::size_t i = 0; i < lists.second.size() && i < room; ++i) candidates.push_back(std::move(lists.second[i]));
  }
  if (candidates.empty()) candidates = std::move(lists.third);
  if (candidates.size() > kMaxCandidates) candidates.resize(kMaxCandidates);
  // Runs after all inputs are read, because a graph may come later in the request than the number
  // that names its node. Places freed here are not refilled.
  if (!lists.nodes.empty())
    std::erase_if(candidates, [&](const SweptInput& c) { return !keep_swept_input(lists.nodes, records, c); });
  return candidates;
}

// An allowance of 45 probes 4 candidates; 5 would give 0 and is raised to 1.
std::size_t probed_candidate_count(std::uint64_t allowance) {
  return static_cast<std::size_t>(std::max<std::uint64_t>(1, allowance / kSamplesPerCandidate));
}

std::vector<SweepPlan> plan_swept_inputs(const FigureContext& context, const std::vector<InputRecord>& records,
                                         FigureSampler& sampler) {
  std::vector<SweptInput> candidates = sweep_candidates(context, records);
  // Cutting the list first leaves each remaining candidate enough samples for several rungs, at
  // the price of never looking at the later ones.
  const std::size_t keep = probed_candidate_count(sample_allowance(sampler));
  if (candidates.size() > keep) candidates.resize(keep);
  std::vector<SweepPlan> plans;
  if (candidates.empty()) return plans;

  const std::uint64_t now = sample_allowance(sampler);
  // Probing would use up the samples the figure itself needs, so the first candidate is taken on
  // trust, with the context's series and a nominal effect of 1.
  if (now <= kLowBudget) {
    SweptInput c = std::move(candidates.front());
    c.series = context.series;
    c.text_output = context.text_output;
    if (c.whole_number && c.kind == SweptInput::Kind::Input && !c.text && c.v >= 16 && now <= 2) {
      std::vector<double> values;
      const double floor_value = c.min.value_or(0.0);
      // Fractions of the value, all below it, with rounding duplicates dropped: 16 gives 8, 4, 12,
      // 2, 6, 1 and 14, and the last factor gives 0.5, rounded to 1 again. Values under the
      // input's minimum, or under 0 without one, are left out.
      for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
        const double value = round_half_away(f * c.v);
        if (value >= floor_value && value < c.v && std::find(values.begin(), values.end(), value) == values.end())
          values.push_back(value);
      }
      c.explicit_values = std::move(values);
      c.logarithmic = true;
    } else if (!c.whole_number && c.v != 0 && now <= 5) {
      // Two points around the user's value, 7 and 13 for 10. Zero is excluded because both factors
      // would return it.
      c.explicit_values = std::vector<double>{0.7 * c.v, 1.3 * c.v};
    }
    plans.push_back(SweepPlan{std::move(c), 1.0});
    return plans;
  }

  const Watched watched = watched_outputs(context);
  for (SweptInput& c : candidates) {
    // Candidates not reached get no plan, so the result may be shorter than the list even when
    // they would have had an effect.
    if (sample_allowance(sampler) < kMinProbeAllowance) break;
    if (std::optional<SweepPlan> plan = probe_candidate(std::move(c), context, watched, sampler))
      plans.push_back(std::move(*plan));
  }
  // A stable sort is needed to keep the candidate order among equal effects.
  std::stable_sort(plans.begin(), plans.end(), [](const SweepPlan& a, const SweepPlan& b) { return a.effect > b.effect; });
  return plans;
}

}  // namespace qv::figures
