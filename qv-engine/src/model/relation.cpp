// The relation path of solve: read and check the given quantities, fill in
// defaults, decide which symbol to compute, solve for it, test the result
// against the relation's residual, warn when cancellation leaves too few
// reliable digits, and build the answer. Every failure is an answer.
#include <cmath>
#include <unordered_map>

#include "base/text_case.h"
#include "model/coerce.h"  // unit_read_error_answer
#include "model/relation.h"
#include "runtime/num.h"      // strip_white_space
#include "runtime/py_text.h"  // format_sig, quote_text, log10_split

namespace qv {

namespace {

// A relative error of the solved value above this gives the cancellation
// warning instead of the answer.
constexpr double kCancellationLimit = 1e-5;

using Kinds = KindTable;
using Labels = std::unordered_map<std::string, std::pair<std::string, std::string>>;

std::string blanks_for_underscores(std::string text) {
  for (char& c : text) {
    if (c == '_') c = ' ';
  }
  return text;
}

std::string underscores_for_blanks(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = '_';
  }
  return text;
}

std::string symbol_description(const RelationSymbol& s, const Kinds& kinds) {
  std::string role = s.role == "plain" ? "" : "/" + s.role;
  return s.name + " (" + blanks_for_underscores(s.kind) + role + ", " + relation_kind_unit(kinds, s.kind) + ")";
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

std::string label_of(const RelationSymbol& s) { return s.desc.empty() ? blanks_for_underscores(s.kind) : s.desc; }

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
  const std::string normal = blanks_for_underscores(to_lower_case(strip_white_space(text)));
  const std::string as_kind = underscores_for_blanks(normal);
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
  // A. Symbol descriptions.
  std::vector<std::string> descriptions;
  for (const RelationSymbol& s : relation.symbols) descriptions.push_back(symbol_description(s, kinds));
  const std::string described = joined(descriptions);

  SymbolValues values;
  std::vector<std::string> given_order;
  std::unordered_map<std::string, std::string> given_texts;
  std::vector<std::string> assumptions = relation.assumptions;

  // C. The inputs, in request order.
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
      return make_outcome_answer(kInvalidInput, given_name + " is a " + blanks_for_underscores(kind.name) +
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
    if (!values.contains(*name)) given_order.push_back(*name);
    values[*name] = si;
    given_texts[*name] = std::string(strip_white_space(format_sig(split->first, 6) + " " + split->second));
  }

  // D. The target.
  std::optional<std::string> target;
  if (target_text) {
    target = resolve_relation_symbol(relation.symbols, model.labels, *target_text);
    if (!target) {
      return make_outcome_answer(kInvalidInput, "target '" + echoed_text(*target_text) + "' is not a quantity of " + relation.key +
                                                    ". It has: " + described + ".");
    }
    if (values.contains(*target)) {
      return make_outcome_answer(kInvalidInput, *target + " is given as an input and asked for as the target.");
    }
  }

  // E. Defaults.
  for (const RelationSymbol& s : relation.symbols) {
    if (values.contains(s.name) || (target && *target == s.name) || !s.default_value) continue;
    const SymbolDefault& d = *s.default_value;
    auto unit = parse_unit(d.unit);
    if (!unit.ok()) continue;
    auto kind_it = kinds.find(s.kind);
    const bool difference = kind_it != kinds.end() && kind_it->second.difference;
    double si = d.value * unit->factor;
    if (!difference) si += unit->offset;
    values[s.name] = si;
    given_order.push_back(s.name);
    given_texts[s.name] = "default: " + d.assumption.value_or("");
    assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }

  // F. Open symbols and the target.
  std::vector<std::string> open;
  for (const RelationSymbol& s : relation.symbols) {
    if (!values.contains(s.name)) open.push_back(s.name);
  }
  if (!target) {
    if (open.size() == 1) {
      target = open.front();
    } else if (std::find(open.begin(), open.end(), relation.lhs) != open.end()) {
      target = relation.lhs;
    }
  }

  // G. Requests that cannot be solved yet.
  if (open.empty()) {
    return make_outcome_answer(kInvalidInput, "every quantity of " + relation.key +
                                                  " is given; leave out the one to compute (or pass target=).");
  }
  std::vector<std::string> others;
  for (const std::string& name : open) {
    if (!target || name != *target) others.push_back(name);
  }
  if (!target || !others.empty()) {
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
    return make_outcome_answer(kNeedsInput, relation.key + " needs " + joined(needed) + ". Example: solve(" +
                                                quote_text(relation.key) + ", " + joined(examples) + ").");
  }

  // H. Solving.
  std::vector<SiValue> si;
  for (const std::string& name : given_order) si.push_back(SiValue{name, values.at(name)});
  auto failure_answer = [&](std::string_view outcome, const SolveOutcome& failure) {
    Answer a = make_outcome_answer(outcome, relation.name + ": " + describe_solve_failure(relation.symbols, kinds, failure, given_texts));
    a.solved_for = *target;
    a.si = si;
    return a;
  };
  const SolveOutcome outcome = solve_for_target(relation, *target, values);
  const auto* solved = std::get_if<solve_outcome::Solved>(&outcome);
  if (!solved) {
    std::string_view code = kInvalidInput;
    if (std::holds_alternative<solve_outcome::Ambiguous>(outcome)) code = kAmbiguous;
    if (std::holds_alternative<solve_outcome::OutOfRange>(outcome) || std::holds_alternative<solve_outcome::Unreliable>(outcome)) {
      code = kOutOfScope;
    }
    return failure_answer(code, outcome);
  }

  // I. The final check.
  const double v = solved->value;
  SymbolValues with_target = values;
  with_target[*target] = v;
  auto residual = relation_residual(relation, with_target);
  if (!residual) return failure_answer(kInvalidInput, solve_outcome::NoRealValue{*target});
  const bool passes = residual_passes(residual->first, residual->second);
  const RelationSymbol& target_symbol = symbol_named(relation, *target);
  const std::string target_unit = relation_kind_unit(kinds, target_symbol.kind);
  const double relative_error = v == 0.0 ? 0.0 : solved->err / std::fabs(v);
  if (passes && relation.dimensions_consistent && relative_error > kCancellationLimit) {
    const double lead = std::floor(-log10_split(relative_error));
    const int digits = lead < 0 ? 0 : static_cast<int>(lead);
    const std::string label = label_of(target_symbol);
    const std::string suffix = target_unit.empty() || target_unit == "1" ? "" : " " + target_unit;
    std::string message;
    if (digits <= 1) {
      message = relation.name + ": with these inputs " + label + " (" + *target +
                ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs with more "
                "significant digits, or check that they are not almost equal by mistake.";
    } else {
      message = relation.name + ": with these inputs only about " + std::to_string(digits) + " significant digits of " +
                label + " (" + *target + ") are certain (nearly equal quantities cancel in the formula): " + label +
                " ≈ " + format_sig(v, static_cast<unsigned>(digits)) + suffix +
                ". Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
    }
    Answer a = make_outcome_answer(kOutOfScope, std::move(message));
    a.solved_for = *target;
    a.si = si;
    return a;
  }

  // J. The answer.
  if (!relation.requires_.empty()) {
    std::vector<std::string> situation;
    for (const std::string& r : relation.requires_) situation.push_back(blanks_for_underscores(r));
    assumptions.push_back("the situation is: " + joined(situation));
  }
  Answer a;
  if (passes && relation.dimensions_consistent) {
    a.outcome = std::string(kSolved);
    a.value = v;
  } else {
    a.outcome = std::string(kInternalError);
  }
  a.si = si;
  hold_texts(a, AnswerTexts{label_of(target_symbol), std::move(assumptions)});
  a.name = relation.name;
  a.equation = relation.equation;
  for (const std::string& name : given_order) {
    std::string unit;
    for (const RelationSymbol& s : relation.symbols) {
      if (s.name == name) unit = relation_kind_unit(kinds, s.kind);
    }
    auto text = given_texts.find(name);
    a.inputs.push_back(InputEcho{name, unit, values.at(name), text == given_texts.end() ? std::string() : text->second});
  }
  a.unit = target_unit;
  a.solved_for = *target;
  a.target = *target;
  return a;
}

}  // namespace qv
