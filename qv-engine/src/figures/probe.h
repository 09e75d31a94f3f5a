// Swept inputs: which of the user's inputs a figure varies. The candidates
// are plain and whole numbers, entries of vectors and matrices and numbers
// written inside a text; each is probed with a few changed values, and the
// ones the answer reacts to become plans, strongest first.
//
// Sections:
//   1. Input records
//   2. Plans
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/sampler.h"
#include "figures/sweep.h"
#include "model/engine.h"

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. Input records

// The records of the procedure's inputs in declaration order (of a
// relation's variables for a relation key); empty for an unknown key.
std::vector<InputRecord> input_records(const ModelData& model, std::string_view key);

// ---------------------------------------------------------------------------
// 2. Plans

// A swept input and the strength of the answer's reaction to it.
struct SweepPlan {
  SweptInput input;
  double effect = 0;
};

// The candidates of the user's inputs, in order: plain and whole numbers,
// then numbers inside texts and vector entries, at most 10 (matrix entries
// only when there is nothing else); numbers that name a node of a graph
// input are not varied.
std::vector<SweptInput> sweep_candidates(const FigureContext& context, const std::vector<InputRecord>& records);

// How many candidates are probed for an allowance: one per ten samples, at
// least one.
std::size_t probed_candidate_count(std::uint64_t allowance);

// Probes the candidates within the budget and returns the plans ordered by
// decreasing effect (candidate order on ties).
std::vector<SweepPlan> plan_swept_inputs(const FigureContext& context, const std::vector<InputRecord>& records,
                                         FigureSampler& sampler);

}  // namespace qv::figures
