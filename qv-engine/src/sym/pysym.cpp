// Expr values of the runtime (tag 15) and the runtime's slots that reach
// them: the text form, truth, the float value, equality and exact numbers.
// The runtime never includes this layer; the slots are filled the first
// time an Expr value is made.
#include <cmath>
#include <mutex>

#include "sym/sym.h"

namespace qv::sym {

namespace {

struct ExprBody : Body {
  explicit ExprBody(Expr e) : expr(std::move(e)) {}
  Expr expr;
};

std::string expr_value_text(const PyValue& v) { return expr_to_text(expr_of(v)); }

bool expr_value_truth(const PyValue& v) {
  const Expr& e = expr_of(v);
  return !(e.is(ExprKind::Number) && sgn(e.rational()) == 0);
}

std::optional<double> expr_value_to_double(const PyValue& v) { return expr_eval_f64(expr_of(v), nullptr); }

OptValue exact_value_of(const PyValue& v) {
  if (v.is(Tag::Expr)) return v;
  auto e = exact_expr_of(v);
  if (!e) return std::nullopt;
  return expr_into_value(std::move(*e));
}

bool expr_values_equal(const PyValue& a, const PyValue& b) {
  auto x = exact_expr_of(a);
  auto y = exact_expr_of(b);
  return x && y && expr_equal(*x, *y);
}

std::optional<mpq_class> expr_value_number(const PyValue& v) {
  const Expr& e = expr_of(v);
  if (!e.is(ExprKind::Number)) return std::nullopt;
  return e.rational();
}

}  // namespace

const Expr& expr_of(const PyValue& v) { return static_cast<ExprBody*>(v.body())->expr; }

PyValue expr_into_value(Expr expr) {
  install_sym_hooks();
  return new_module_value(Tag::Expr, new ExprBody(std::move(expr)));
}

std::optional<Expr> exact_expr_of(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Bool: return Expr::integer(v.bool_value() ? 1 : 0);
    case Tag::Int: return Expr::number(mpq_class(mpz_class(static_cast<long>(v.int_value()))));
    case Tag::BigInt: return Expr::number(mpq_class(v.bigint()));
    case Tag::Fraction: return Expr::number(v.fraction());
    case Tag::Float: {
      if (!std::isfinite(v.float_value())) return std::nullopt;
      auto q = fraction_from_float(v.float_value());
      if (!q.ok()) return std::nullopt;
      return Expr::number(std::move(q).value());
    }
    case Tag::Expr: return expr_of(v);
    default: return std::nullopt;
  }
}

void install_sym_hooks() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    SymHooks& hooks = sym_hooks();
    hooks.to_text = &expr_value_text;
    hooks.expr_truth = &expr_value_truth;
    hooks.expr_to_double = &expr_value_to_double;
    hooks.exact_of_value = &exact_value_of;
    hooks.expr_equal = &expr_values_equal;
    hooks.expr_number = &expr_value_number;
  });
}

}  // namespace qv::sym
