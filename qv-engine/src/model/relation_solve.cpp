// Solving a relation for its target: each explicit form gives at most one
// candidate, which must be real, satisfy the target's sign, pass the
// residual test after Newton polishing, and differ from the candidates
// already found; then one value, or the reason there is none or several.
#include <cmath>
#include <limits>

#include "base/text.h"
#include "model/relation.h"
#include "runtime/py_text.h"  // format_sig

namespace qv {

namespace {

// Tuning constants of the solve.
constexpr double kResidualTolerance = 1e-9;     // a residual this small passes outright
constexpr double kResidualNoiseFactor = 4.0;    // or one within 4 times its error bound
constexpr double kImaginaryTolerance = 1e-9;    // relative size of a negligible imaginary part
constexpr double kSameRootTolerance = 1e-6;     // two candidates this close are one
constexpr double kSmallestNormal = 2.2250738585072014e-308;
constexpr double kDoubleRangeDigits = 307;      // beyond 1e307 or below 1e-307 a value is out of range
constexpr int kPolishSteps = 6;
constexpr double kPolishStepScale = 1e-7;       // the finite-difference step relative to x
constexpr double kPolishMaxMove = 1e-3;         // a Newton step may move x by this much relative to x

constexpr double kInf = std::numeric_limits<double>::infinity();

const RelationSymbol* find_symbol(const std::vector<RelationSymbol>& symbols, const std::string& name) {
  for (const RelationSymbol& s : symbols) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool violates(const std::string& sign, double v) {
  if (std::isnan(v)) return false;
  if (sign == "positive") return !(v > 0.0);
  if (sign == "nonnegative") return !(v >= 0.0);
  return false;
}

bool finite_parts(const Cx& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

std::optional<Cx> complex_value(const ExprNode& node, const SymbolValues& values) {
  auto z = eval_complex(node, values);
  if (!z.ok()) return std::nullopt;
  return *z;
}

// A Newton polish of x on the residual terms; the estimate of x's error.
double polish(const RelationRecord& relation, const SymbolValues& values, const std::string& target, double& x) {
  const double x0 = x;
  auto F = [&](double t) { return residual_sum(relation.residual_terms, values, target, t); };
  auto start = F(x0);
  if (!start) return kInf;
  double f = start->first;
  double noise = start->second;
  double d = 0.0;
  for (int step = 0; step < kPolishSteps; ++step) {
    const double h = std::max(std::fabs(x), 1e-300) * kPolishStepScale;
    auto up = F(x + h);
    auto down = F(x - h);
    if (!up || !down) {
      x = x0;
      return kInf;
    }
    d = (up->first - down->first) / (2 * h);
    if (f == 0.0 || 2 * noise >= std::fabs(f) || d == 0.0 || !std::isfinite(d)) break;
    const double x1 = x - f / d;
    if (!std::isfinite(x1) || std::fabs(x1 - x) > std::max(std::fabs(x), 1e-300) * kPolishMaxMove) break;
    auto at1 = F(x1);
    if (!at1) {
      x = x0;
      return kInf;
    }
    if (std::fabs(at1->first) >= std::fabs(f)) break;
    x = x1;
    f = at1->first;
    noise = at1->second;
  }
  if (d == 0.0 || !std::isfinite(d)) return kInf;
  return (noise + std::fabs(f)) / std::fabs(d);
}

double min_ignoring_nan(double a, double b) {
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return std::min(a, b);
}

// What the forms of a target have given so far: the admitted values with
// their error estimates, the values of the wrong sign, and why a form gave
// no value (out of range, of an impossible sign, unreliable).
struct CandidateSearch {
  std::vector<double> accepted;
  std::vector<double> estimates;
  std::vector<double> rejected;
  std::optional<double> out_of_range;
  std::optional<std::pair<double, double>> impossible_sign;
  bool unreliable = false;
};

// The expression of a form the value is taken from, and that value.
struct Choice {
  const ExprNode* expr = nullptr;
  Cx z{};
};

// The form if its value is determined, else its first variant whose value
// is; null when none is.
const ExprNode* determined_expression(const FormVariant& fv, const SymbolValues& values) {
  if (value_is_determined(fv.form, values)) return &fv.form;
  for (const ExprNode& v : fv.variants) {
    if (value_is_determined(v, values)) return &v;
  }
  return nullptr;
}

// 5. Choosing an expression: the form when its value z0 is finite, else its
// alternative, else its first variant with a finite value; none when no
// expression of the form has one.
std::optional<Choice> finite_choice(const FormVariant& fv, const Cx& z0, const SymbolValues& values) {
  if (finite_parts(z0)) return Choice{&fv.form, z0};
  if (fv.alt) {
    auto za = complex_value(*fv.alt, values);
    if (za && finite_parts(*za)) return Choice{&*fv.alt, *za};
  }
  for (const ExprNode& v : fv.variants) {
    auto zv = complex_value(v, values);
    if (zv && finite_parts(*zv)) return Choice{&v, *zv};
  }
  return std::nullopt;
}

// 6. No finite value: a determined expression whose magnitude lies beyond
// the double range tells why (out of range, or of a sign the target cannot
// have); without one, a form with log1p is unreliable.
void note_no_finite_value(const FormVariant& fv, const std::string& sign, const SymbolValues& values,
                          CandidateSearch& search) {
  const ExprNode* E = determined_expression(fv, values);
  if (!E) {
    if (contains_log1p(fv.form)) search.unreliable = true;
    return;
  }
  auto m = log10_estimate(*E, values);
  if (!m || *m <= kDoubleRangeDigits) return;
  auto s = sign_of(*E, values);
  if (!s) {
    search.unreliable = true;
  } else if (violates(sign, *s)) {
    search.impossible_sign = std::pair{*s, *m};
  } else {
    search.out_of_range = *m;
  }
}

// 7. The most accurate variant: one whose relative error bound is below the
// chosen expression's takes its place.
void prefer_most_accurate(const FormVariant& fv, const SymbolValues& values, Choice& choice) {
  for (const ExprNode& v : fv.variants) {
    auto bv = eval_bounded(v, values);
    auto bc = eval_bounded(*choice.expr, values);
    if (!bv.ok() || !bc.ok()) continue;
    const double mc = cx_abs(bc->re, bc->im);
    const double rel_chosen = mc == 0.0 ? kInf : bc->err / mc;
    const double mv = cx_abs(bv->re, bv->im);
    if (std::isfinite(bv->re) && std::isfinite(bv->im) && mv > 0.0 && bv->err / mv < rel_chosen) {
      choice = Choice{&v, Cx{bv->re, bv->im}};
    }
  }
}

// 8. A determined expression: an undetermined choice gives way to the first
// determined variant with a finite value.
void prefer_determined(const FormVariant& fv, const SymbolValues& values, Choice& choice) {
  if (value_is_determined(*choice.expr, values)) return;
  for (const ExprNode& v : fv.variants) {
    if (!value_is_determined(v, values)) continue;
    auto zv = complex_value(v, values);
    if (zv && finite_parts(*zv)) {
      choice = Choice{&v, *zv};
      return;
    }
  }
}

// 9. and 10. A value below the double range, or an exact zero that stands
// for one or cannot be trusted: noted in search, and true, which ends the
// form without a candidate.
bool ends_below_range(const FormVariant& fv, const std::string& sign, const SymbolValues& values, const Choice& choice,
                      CandidateSearch& search) {
  const Cx& z = choice.z;
  if (z.im == 0.0 && z.re != 0.0 && std::fabs(z.re) < kSmallestNormal) {
    search.out_of_range = std::log10(std::fabs(z.re));
    return true;
  }
  if (z.re != 0.0 || z.im != 0.0) return false;
  if (!value_is_determined(*choice.expr, values) && contains_log1p(*choice.expr)) {
    const ExprNode* D = determined_expression(fv, values);
    if (!D) {
      search.unreliable = true;
      return true;
    }
    if (sign == "positive") {
      auto m = log10_estimate(*D, values);
      if (m && *m < -kDoubleRangeDigits) {
        search.out_of_range = *m;
      } else {
        search.unreliable = true;
      }
      return true;
    }
  } else if (sign == "positive") {
    auto m = log10_estimate(*choice.expr, values);
    if (m && *m < -kDoubleRangeDigits) {
      search.out_of_range = *m;
      return true;
    }
  }
  return false;
}

// 12. to 14. The candidate of a real choice: zero when its error bound
// covers it, else polished; admitted when its sign fits, the relation holds
// at it and it differs from the candidates already admitted.
void admit_candidate(const RelationRecord& relation, const std::string& target, const std::string& sign,
                     const SymbolValues& values, const Choice& choice, CandidateSearch& search) {
  double x = choice.z.re == 0.0 ? 0.0 : choice.z.re;
  auto b = eval_bounded(*choice.expr, values);
  double N = kInf;
  if (x != 0.0 && b.ok() && b->err >= std::fabs(x)) {
    x = 0.0;
  } else if (x != 0.0) {
    N = polish(relation, values, target, x);
  }
  if (violates(sign, x)) {
    search.rejected.push_back(x);
    return;
  }
  SymbolValues with_target = values;
  with_target[target] = x;
  auto residual = relation_residual(relation, with_target);
  if (!residual || !residual_passes(residual->first, residual->second)) return;
  bool same = false;
  for (double v : search.accepted) {
    if (std::fabs(x - v) <= std::max(std::fabs(v), 1.0) * kSameRootTolerance) same = true;
  }
  if (same) return;
  search.accepted.push_back(x);
  search.estimates.push_back(min_ignoring_nan(b.ok() ? b->err : kInf, N));
}

// One form of the target, in the steps above; a form whose value cannot be
// evaluated at all gives nothing, nor does a complex value (11).
void consider_form(const RelationRecord& relation, const FormVariant& fv, const std::string& target,
                   const std::string& sign, const SymbolValues& values, CandidateSearch& search) {
  auto z0 = complex_value(fv.form, values);
  if (!z0) return;
  std::optional<Choice> choice = finite_choice(fv, *z0, values);
  if (!choice) {
    note_no_finite_value(fv, sign, values, search);
    return;
  }
  prefer_most_accurate(fv, values, *choice);
  prefer_determined(fv, values, *choice);
  if (ends_below_range(fv, sign, values, *choice, search)) return;
  // 11. A complex value.
  if (std::fabs(choice->z.im) > std::max(std::fabs(choice->z.re), 1.0) * kImaginaryTolerance) return;
  admit_candidate(relation, target, sign, values, *choice, search);
}

// The outcome once every form is considered: the one value (zero when its
// error covers it), several, or why there is none.
SolveOutcome search_outcome(const CandidateSearch& search, const std::string& target, const std::string& sign) {
  using namespace solve_outcome;
  if (search.accepted.empty()) {
    if (search.out_of_range) return OutOfRange{*search.out_of_range, target};
    if (search.impossible_sign) return ImpossibleSign{search.impossible_sign->first, search.impossible_sign->second, target};
    if (search.unreliable) return Unreliable{target};
    if (!search.rejected.empty()) return Inadmissible{target, search.rejected};
    return NoRealValue{target};
  }
  if (search.accepted.size() == 1) {
    const double x = search.accepted[0];
    const double err = search.estimates[0];
    if (!std::isfinite(err) || err < std::fabs(x)) return Solved{x, err};
    if (sign == "positive") return Inadmissible{target, {0.0}};
    return Solved{0.0, err};
  }
  return Ambiguous{target, search.accepted};
}

}  // namespace

bool residual_passes(double r, double b) { return r <= kResidualTolerance || r <= kResidualNoiseFactor * b; }

std::optional<std::pair<double, double>> relation_residual(const RelationRecord& relation, const SymbolValues& values) {
  double sre = 0.0;
  double sim = 0.0;
  double A = 0.0;
  double E = 0.0;
  for (const ExprNode& term : relation.residual_terms) {
    auto v = eval_bounded(term, values);
    if (!v.ok() || !std::isfinite(v->re) || !std::isfinite(v->im)) return std::nullopt;
    sre += v->re;
    sim += v->im;
    A += cx_abs(v->re, v->im);
    E += v->err;
  }
  double R = 0.0;
  for (const ExprNode& term : relation.residual_bounded) {
    auto z = eval_complex(term, values);
    if (!z.ok() || !finite_parts(*z)) return std::nullopt;
    R += cx_abs(z->re, z->im);
  }
  const double scale = (std::isnan(R) || A > R) ? A : R;
  if (scale > 0.0) return std::pair{cx_abs(sre, sim) / scale, E / scale};
  return std::pair{0.0, 0.0};
}

SolveOutcome solve_for_target(const RelationRecord& relation, const std::string& target, const SymbolValues& values) {
  for (const RelationSymbol& s : relation.symbols) {
    auto it = values.find(s.name);
    if (it != values.end() && violates(s.sign, it->second)) return solve_outcome::SignOfInput{it->second, s.name};
  }
  const RelationSymbol* target_symbol = find_symbol(relation.symbols, target);
  const std::string sign = target_symbol ? target_symbol->sign : std::string("any");
  auto forms = relation.forms.find(target);
  if (forms == relation.forms.end() || forms->second.empty()) return solve_outcome::NoRealValue{target};

  CandidateSearch search;
  for (const FormVariant& fv : forms->second) consider_form(relation, fv, target, sign, values, search);
  return search_outcome(search, target, sign);
}

std::string relation_kind_unit(const KindTable& kinds, const std::string& kind) {
  auto it = kinds.find(kind);
  return it == kinds.end() ? std::string() : it->second.unit;
}

std::string value_with_unit(double x, const std::string& unit) {
  std::string out = format_sig(x, 4);
  if (!unit.empty()) out += " " + unit;
  return out;
}

std::string describe_solve_failure(const std::vector<RelationSymbol>& symbols,
                                   const KindTable& kinds,
                                   const SolveOutcome& failure,
                                   const std::unordered_map<std::string, std::string>& given_texts) {
  using namespace solve_outcome;
  const std::string name = std::visit(
      [](const auto& f) -> std::string {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, SignOfInput>) {
          return f.symbol;
        } else if constexpr (std::is_same_v<T, Solved>) {
          return std::string();
        } else {
          return f.target;
        }
      },
      failure);
  const RelationSymbol* symbol = find_symbol(symbols, name);
  std::string label;
  std::string sign = "any";
  std::string unit;
  if (symbol) {
    label = symbol->desc;
    if (label.empty()) {
      label = replace_all(symbol->kind, '_', ' ');
    }
    sign = symbol->sign;
    unit = relation_kind_unit(kinds, symbol->kind);
    if (unit == "1") unit.clear();
  }
  const std::string suffix = unit.empty() ? "" : " " + unit;
  const std::string requirement = sign == "positive" ? "greater than zero" : sign == "nonnegative" ? "zero or more" : "valid";
  const std::string closing = "These inputs cannot all hold at once: check each value and its unit.";
  auto exponent = [](double magnitude) { return std::to_string(static_cast<long long>(std::floor(magnitude))); };
  if (auto* f = std::get_if<SignOfInput>(&failure)) {
    auto text = given_texts.find(f->symbol);
    return label + " (" + name + ") must be " + requirement + ", but it was given as " +
           (text == given_texts.end() ? std::string() : text->second) + ". Check this input.";
  }
  if (auto* f = std::get_if<Inadmissible>(&failure)) {
    return "with these inputs, " + label + " (" + name + ") would come out as " + value_with_unit(f->rejected.front(), unit) +
           ", which is impossible: it must be " + requirement + ". " + closing;
  }
  if (std::holds_alternative<NoRealValue>(failure)) {
    return "with these inputs, no real value of " + label + " (" + name +
           ") satisfies the formula (it would need, for example, the square root or logarithm of a negative number, or a "
           "division by zero). " +
           closing;
  }
  if (auto* f = std::get_if<Ambiguous>(&failure)) {
    std::string values;
    for (double v : f->values) values += (values.empty() ? "" : ", ") + value_with_unit(v, unit);
    return "these inputs allow " + std::to_string(f->values.size()) + " values of " + label + " (" + name + "): " + values +
           ". The formula alone cannot choose between them; use a capability or a condition that tells them apart.";
  }
  if (auto* f = std::get_if<OutOfRange>(&failure)) {
    if (f->magnitude >= 0) {
      return "with these inputs, " + label + " (" + name + ") comes out at about 1e" + exponent(f->magnitude) + suffix +
             ", larger than the largest number this program can represent (about 1e308).";
    }
    return "with these inputs, " + label + " (" + name + ") comes out at about 1e" + exponent(f->magnitude) + suffix +
           ", smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.";
  }
  if (std::holds_alternative<Unreliable>(failure)) {
    return "with these inputs " + label + " (" + name +
           ") cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result "
           "survives in double precision. Check each value and its unit.";
  }
  if (auto* f = std::get_if<ImpossibleSign>(&failure)) {
    return "with these inputs, " + label + " (" + name + ") would come out at about " + (f->sign < 0 ? "-" : "") + "1e" +
           exponent(f->magnitude) + suffix + ", which is impossible: it must be " + requirement + ". " + closing;
  }
  return std::string();
}

}  // namespace qv
