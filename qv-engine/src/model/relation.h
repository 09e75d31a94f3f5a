// The relation solver: a capability defined by one equation among named
// quantities, solved for the quantity that is asked for (or the one left
// open) from the model data's explicit forms of the equation.
//
// Sections:
//   1. The relation path of solve (relation.cpp)
//   2. Solving for the target (relation_solve.cpp)
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "model/answer.h"
#include "model/expr.h"
#include "model/pack.h"
#include "model/units.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The relation path of solve

// Which symbol a given input name or target text designates: its own name,
// kind/role, the kind's name, a label, or a description; none otherwise.
std::optional<std::string> resolve_relation_symbol(const std::vector<RelationSymbol>& symbols,
                                                   const std::unordered_map<std::string, std::pair<std::string, std::string>>& labels,
                                                   std::string_view text);

// The answer to a request for a relation model. Never fails.
Answer solve_relation(const ModelData& model, const RelationRecord& relation,
                      const std::vector<std::pair<std::string, InputValue>>& inputs,
                      const std::optional<std::string>& target);

// ---------------------------------------------------------------------------
// 2. Solving for the target

namespace solve_outcome {
struct Solved {
  double value;
  double err;
};
struct SignOfInput {
  double value;
  std::string symbol;
};
struct Inadmissible {
  std::string target;
  std::vector<double> rejected;
};
struct NoRealValue {
  std::string target;
};
struct Ambiguous {
  std::string target;
  std::vector<double> values;
};
struct OutOfRange {
  double magnitude;
  std::string target;
};
struct Unreliable {
  std::string target;
};
struct ImpossibleSign {
  double sign;
  double magnitude;
  std::string target;
};
}  // namespace solve_outcome

using SolveOutcome = std::variant<solve_outcome::Solved, solve_outcome::SignOfInput, solve_outcome::Inadmissible,
                                  solve_outcome::NoRealValue, solve_outcome::Ambiguous, solve_outcome::OutOfRange,
                                  solve_outcome::Unreliable, solve_outcome::ImpossibleSign>;

// The target's value from the relation's forms, or why there is none or more
// than one. values holds every symbol with a value, not the target.
SolveOutcome solve_for_target(const RelationRecord& relation, const std::string& target, const SymbolValues& values);

// (residual, error bound) of the relation at values (every symbol set);
// none when a term is not finite.
std::optional<std::pair<double, double>> relation_residual(const RelationRecord& relation, const SymbolValues& values);

// Whether a (residual, bound) pair passes: r <= 1e-9 or r <= 4 b.
bool residual_passes(double r, double b);

// The sentence the user reads for a failed solve.
std::string describe_solve_failure(const std::vector<RelationSymbol>& symbols,
                                   const KindTable& kinds,
                                   const SolveOutcome& failure,
                                   const std::unordered_map<std::string, std::string>& given_texts);

// format_sig(x, 4), then a blank and the unit when there is one.
std::string value_with_unit(double x, const std::string& unit);

// The kind's SI unit text, or empty when the kind is not in the table.
std::string relation_kind_unit(const KindTable& kinds, const std::string& kind);

}  // namespace qv
