// The relation path of solve: read and check the given quantities, fill in
// defaults, decide which symbol to compute, solve for it, test the result
// against the relation's residual, warn when cancellation leaves too few
// reliable digits, and build the answer. Every failure is an answer.
#include <cmath>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "model/coerce.h"  // unit_read_error_answer
#include "model/relation.h"
#include "runtime/py_text.h"  // format_sig, quote_text, log10_split

namespace qv {

namespace {

// A relative error of the solved value above this gives the cancellation
// warning instead of the answer.
constexpr double kCancellationLimit = 1e-5;

using Kinds = KindTable;
using Labels = std::unordered_map<std::string, std::pair<std::string, std::string>>;

std::string symbol_description(const RelationSymbol& s, const Kinds& kinds) {
  std::string role = s.role == "plain" ? "" : "/" + s.role;
  return s.name + " (" + replace_all(s.kind, '_', ' ') + role + ", " + relation_kind_unit(kinds, s.kind) + ")";
}

std::string label_of(const RelationSymbol& s) { return s.desc.empty() ? replace_all(s.kind, '_', ' ') : s.desc; }

const RelationSymbol& symbol_named(const RelationRecord& relation, const std::string& name) {
  for (const RelationSymbol& s : relation.symbols) {
    if (s.name == name) return s;
  }
  throw ProgrammingFault("a relation symbol was looked up that the relation does not have");
}

// The one symbol that satisfies pred, or none when zero or several do.
template <class Pred>
std::optional<std::string> unique_symbol(const std::vector<RelationSymbol>& symbols, Pred pred) {
  std::optional<std::string> found;
  for (const RelationSymbol& s : symbols) {
    if (!pred(s)) continue;
    if (found) return std::nullopt;
    found = s.name;
  }
  return found;
}

// What a request gives a relation: each symbol's SI value, the symbols in
// the order they were given (defaults last), the text each was given as, and
// the assumptions the answer states.
struct Givens {
  SymbolValues values;
  std::vector<std::string> order;
  std::unordered_map<std::string, std::string> texts;
  std::vector<std::string> assumptions;
};

// A. Symbol descriptions: every symbol with its kind, role and unit, as the
// refusals list them.
std::string described_symbols(const RelationRecord& relation, const Kinds& kinds) {
  std::vector<std::string> descriptions;
  for (const RelationSymbol& s : relation.symbols) descriptions.push_back(symbol_description(s, kinds));
  return join(descriptions, ", ");
}

// C. The inputs, in request order: each resolved to a symbol and read in the
// SI unit of its kind; the refusal of the first that cannot be.
std::optional<Answer> read_inputs(const ModelData& model, const RelationRecord& relation,
                                  const std::vector<std::pair<std::string, InputValue>>& inputs,
                                  const std::string& described, Givens& givens) {
  const Kinds& kinds = model.kinds;
  for (std::size_t at : effective_input_positions(inputs)) {
    const auto& [given_name, value] = inputs[at];
    auto name = resolve_relation_symbol(relation.symbols, model.labels, given_name);
    if (!name) {
      return make_outcome_answer(kInvalidInput, "'" + echoed_text(given_name) + "' is not an input of " + relation.key +
                                                    ". It takes: " + described + ".");
    }
    const RelationSymbol& symbol = symbol_named(relation, *name);
    auto kind_it = kinds.find(symbol.kind);
    if (kind_it == kinds.end()) return internal_error_answer();  // malformed model data
    const QuantityKind& kind = kind_it->second;
    auto split = split_quantity_text(value, kind.unit);
    if (!split) return unit_read_error_answer(value, kind, given_name);
    auto unit = parse_unit(split->second);
    if (!unit.ok()) return unit_read_error_answer(value, kind, given_name);
    if (!(unit->dim == kind.dim)) {
      return make_outcome_answer(kInvalidInput, given_name + " is a " + replace_all(kind.name, '_', ' ') +
                                                    ": its unit must be like " + kind.unit + ", not '" + split->second + "'.");
    }
    if (vanishes_to_zero(value, split->first, unit->factor)) {
      return make_outcome_answer(kInvalidInput, given_name + "=" + display_input_value(value) +
                                                    " is too small a number: it would read as zero.");
    }
    double si = split->first * unit->factor;
    if (!kind.difference) si += unit->offset;
    if (!std::isfinite(si)) {
      return make_outcome_answer(kInvalidInput,
                                 given_name + "=" + display_input_value(value) + " is not a finite number.");
    }
    if (!givens.values.contains(*name)) givens.order.push_back(*name);
    givens.values[*name] = si;
    givens.texts[*name] = std::string(strip_white_space(format_sig(split->first, 6) + " " + split->second));
  }
  return std::nullopt;
}

// D. The target, when the request names one: a symbol of the relation that
// is not also given.
std::optional<Answer> read_target(const ModelData& model, const RelationRecord& relation,
                                  const std::optional<std::string>& target_text, const std::string& described,
                                  const Givens& givens, std::optional<std::string>& target) {
  if (!target_text) return std::nullopt;
  target = resolve_relation_symbol(relation.symbols, model.labels, *target_text);
  if (!target) {
    return make_outcome_answer(kInvalidInput, "target '" + echoed_text(*target_text) + "' is not a quantity of " + relation.key +
                                                  ". It has: " + described + ".");
  }
  if (givens.values.contains(*target)) {
    return make_outcome_answer(kInvalidInput, *target + " is given as an input and asked for as the target.");
  }
  return std::nullopt;
}

// E. Defaults: every symbol neither given nor asked for that has a default
// takes it, with its assumption.
void fill_defaults(const RelationRecord& relation, const Kinds& kinds, const std::optional<std::string>& target,
                   Givens& givens) {
  for (const RelationSymbol& s : relation.symbols) {
    if (givens.values.contains(s.name) || (target && *target == s.name) || !s.default_value) continue;
    const SymbolDefault& d = *s.default_value;
    auto unit = parse_unit(d.unit);
    if (!unit.ok()) continue;
    auto kind_it = kinds.find(s.kind);
    const bool difference = kind_it != kinds.end() && kind_it->second.difference;
    double si = d.value * unit->factor;
    if (!difference) si += unit->offset;
    givens.values[s.name] = si;
    givens.order.push_back(s.name);
    givens.texts[s.name] = "default: " + d.assumption.value_or("");
    givens.assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }
}

// G. A request that needs more inputs: the open symbols besides the target
// (others) named with their units, and an example call.
Answer needs_input_answer(const RelationRecord& relation, const Kinds& kinds, const std::vector<std::string>& others,
                          const std::optional<std::string>& target) {
  std::vector<std::string> needed;
  for (const std::string& name : others) {
    const RelationSymbol& s = symbol_named(relation, name);
    needed.push_back(s.name + " (" + (s.desc.empty() ? s.kind : s.desc) + ", " + relation_kind_unit(kinds, s.kind) + ")");
  }
  std::vector<std::string> examples;
  const std::string left_out = target ? *target : relation.lhs;
  for (const RelationSymbol& s : relation.symbols) {
    if (s.name == left_out) continue;
    examples.push_back(s.name + "='... " + relation_kind_unit(kinds, s.kind) + "'");
  }
  return make_outcome_answer(kNeedsInput, relation.key + " needs " + join(needed, ", ") + ". Example: solve(" +
                                              quote_text(relation.key) + ", " + join(examples, ", ") + ").");
}

// F. Open symbols and the target: without a named target, the one open
// symbol or else the left-hand side when it is open. G: the answer of a
// request that cannot be solved yet, with every quantity given, no target,
// or more open than the target.
std::optional<Answer> settle_target(const RelationRecord& relation, const Kinds& kinds, const Givens& givens,
                                    std::optional<std::string>& target) {
  std::vector<std::string> open;
  for (const RelationSymbol& s : relation.symbols) {
    if (!givens.values.contains(s.name)) open.push_back(s.name);
  }
  if (!target) {
    if (open.size() == 1) {
      target = open.front();
    } else if (std::find(open.begin(), open.end(), relation.lhs) != open.end()) {
      target = relation.lhs;
    }
  }
  if (open.empty()) {
    return make_outcome_answer(kInvalidInput, "every quantity of " + relation.key +
                                                  " is given; leave out the one to compute (or pass target=).");
  }
  std::vector<std::string> others;
  for (const std::string& name : open) {
    if (!target || name != *target) others.push_back(name);
  }
  if (!target || !others.empty()) return needs_input_answer(relation, kinds, others, target);
  return std::nullopt;
}

// The outcome code of a failed solve: several values are AMBIGUOUS, a value
// out of range or unreliable is OUT_OF_SCOPE, anything else INVALID_INPUT.
std::string_view failure_outcome_code(const SolveOutcome& outcome) {
  if (std::holds_alternative<solve_outcome::Ambiguous>(outcome)) return kAmbiguous;
  if (std::holds_alternative<solve_outcome::OutOfRange>(outcome) || std::holds_alternative<solve_outcome::Unreliable>(outcome)) {
    return kOutOfScope;
  }
  return kInvalidInput;
}

// The answer of a failed solve: the relation's name and the sentence that
// says why, with the target and the SI inputs.
Answer failure_answer(const RelationRecord& relation, const Kinds& kinds, std::string_view outcome,
                      const SolveOutcome& failure, const Givens& givens, const std::string& target,
                      const std::vector<SiValue>& si) {
  Answer a = make_outcome_answer(outcome, relation.name + ": " + describe_solve_failure(relation.symbols, kinds, failure, givens.texts));
  a.solved_for = target;
  a.si = si;
  return a;
}

// I. The cancellation warning: a value whose relative error bound is too
// large is refused, with the digits that are certain when there are two or
// more.
Answer cancellation_answer(const RelationRecord& relation, const Kinds& kinds, const std::string& target, double v,
                           double relative_error, const std::vector<SiValue>& si) {
  const RelationSymbol& target_symbol = symbol_named(relation, target);
  const std::string target_unit = relation_kind_unit(kinds, target_symbol.kind);
  const double lead = std::floor(-log10_split(relative_error));
  const int digits = lead < 0 ? 0 : static_cast<int>(lead);
  const std::string label = label_of(target_symbol);
  const std::string suffix = target_unit.empty() || target_unit == "1" ? "" : " " + target_unit;
  std::string message;
  if (digits <= 1) {
    message = relation.name + ": with these inputs " + label + " (" + target +
              ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs with more "
              "significant digits, or check that they are not almost equal by mistake.";
  } else {
    message = relation.name + ": with these inputs only about " + std::to_string(digits) + " significant digits of " +
              label + " (" + target + ") are certain (nearly equal quantities cancel in the formula): " + label +
              " ≈ " + format_sig(v, static_cast<unsigned>(digits)) + suffix +
              ". Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
  }
  Answer a = make_outcome_answer(kOutOfScope, std::move(message));
  a.solved_for = target;
  a.si = si;
  return a;
}

// J. The answer: SOLVED with the value when the check passes and the
// relation's dimensions are consistent, else INTERNAL_ERROR; the inputs
// echoed in the order given.
Answer solved_answer(const RelationRecord& relation, const Kinds& kinds, const std::string& target, double v,
                     bool passes, Givens givens, const std::vector<SiValue>& si) {
  if (!relation.requires_.empty()) {
    std::vector<std::string> situation;
    for (const std::string& r : relation.requires_) situation.push_back(replace_all(r, '_', ' '));
    givens.assumptions.push_back("the situation is: " + join(situation, ", "));
  }
  const RelationSymbol& target_symbol = symbol_named(relation, target);
  Answer a;
  if (passes && relation.dimensions_consistent) {
    a.outcome = std::string(kSolved);
    a.value = v;
  } else {
    a.outcome = std::string(kInternalError);
  }
  a.si = si;
  hold_texts(a, AnswerTexts{label_of(target_symbol), std::move(givens.assumptions)});
  a.name = relation.name;
  a.equation = relation.equation;
  for (const std::string& name : givens.order) {
    std::string unit;
    for (const RelationSymbol& s : relation.symbols) {
      if (s.name == name) unit = relation_kind_unit(kinds, s.kind);
    }
    auto text = givens.texts.find(name);
    a.inputs.push_back(InputEcho{name, unit, givens.values.at(name), text == givens.texts.end() ? std::string() : text->second});
  }
  a.unit = relation_kind_unit(kinds, target_symbol.kind);
  a.solved_for = target;
  a.target = target;
  return a;
}

}  // namespace

std::optional<std::string> resolve_relation_symbol(const std::vector<RelationSymbol>& symbols, const Labels& labels,
                                                   std::string_view text) {
  for (const RelationSymbol& s : symbols) {
    if (s.name == text) return s.name;
  }
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    const std::string kind(text.substr(0, slash));
    std::string role(text.substr(slash + 1));
    if (role.empty()) role = "plain";
    return unique_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role == role; });
  }
  const std::string normal = replace_all(to_lower_case(strip_white_space(text)), '_', ' ');
  const std::string as_kind = replace_all(normal, ' ', '_');
  if (auto s = unique_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == as_kind; })) return s;
  if (auto label = labels.find(normal); label != labels.end()) {
    const auto& [kind, tag] = label->second;
    int both = 0;
    for (const RelationSymbol& s : symbols) {
      if (s.kind == kind && s.role == tag) ++both;
    }
    if (both == 1) return unique_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role == tag; });
    if (both > 1) return std::nullopt;
    return unique_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == kind; });
  }
  return unique_symbol(symbols, [&](const RelationSymbol& s) { return !s.desc.empty() && normal == to_lower_case(s.desc); });
}

Answer solve_relation(const ModelData& model, const RelationRecord& relation,
                      const std::vector<std::pair<std::string, InputValue>>& inputs,
                      const std::optional<std::string>& target_text) {
  const Kinds& kinds = model.kinds;
  const std::string described = described_symbols(relation, kinds);
  Givens givens;
  givens.assumptions = relation.assumptions;
  if (auto refused = read_inputs(model, relation, inputs, described, givens)) return std::move(*refused);
  std::optional<std::string> target;
  if (auto refused = read_target(model, relation, target_text, described, givens, target)) return std::move(*refused);
  fill_defaults(relation, kinds, target, givens);
  if (auto refused = settle_target(relation, kinds, givens, target)) return std::move(*refused);

  // H. Solving.
  std::vector<SiValue> si;
  for (const std::string& name : givens.order) si.push_back(SiValue{name, givens.values.at(name)});
  const SolveOutcome outcome = solve_for_target(relation, *target, givens.values);
  const auto* solved = std::get_if<solve_outcome::Solved>(&outcome);
  if (!solved) return failure_answer(relation, kinds, failure_outcome_code(outcome), outcome, givens, *target, si);

  // I. The final check.
  const double v = solved->value;
  SymbolValues with_target = givens.values;
  with_target[*target] = v;
  auto residual = relation_residual(relation, with_target);
  if (!residual) {
    return failure_answer(relation, kinds, kInvalidInput, solve_outcome::NoRealValue{*target}, givens, *target, si);
  }
  const bool passes = residual_passes(residual->first, residual->second);
  const double relative_error = v == 0.0 ? 0.0 : solved->err / std::fabs(v);
  if (passes && relation.dimensions_consistent && relative_error > kCancellationLimit) {
    return cancellation_answer(relation, kinds, *target, v, relative_error, si);
  }
  return solved_answer(relation, kinds, *target, v, passes, std::move(givens), si);
}

}  // namespace qv
