// The expression model, its total order, and the canonical sums and
// products.
//
// Sections:
//   1. The expression model
//   2. Term order, coefficients and free symbols
//   3. Canonical sums and products
#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "runtime/py_ops.h"
#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. The expression model

std::string_view func_name(FuncCode code) {
  // Indexed by the numeric value of the FuncCode, so the names must stay in the order of the
  // enumerators; a new code needs its name at the same position.
  static constexpr std::array<std::string_view, kFuncCodeCount> kNames = {
      "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs"};
  return kNames[static_cast<std::size_t>(code)];
}

Expr Expr::number(mpq_class q) {
  Expr x(ExprKind::Number);
  // GMP compares and reads rationals correctly only in lowest terms with a positive denominator,
  // so 2/4 is stored as 1/2 here. The denominator must not be zero.
  q.canonicalize();
  x.q_ = std::move(q);
  return x;
}

// The two-argument mpq_class constructor does not reduce; number() does, so ratio(2, -4) becomes
// -1/2. q must not be zero.
Expr Expr::ratio(long p, long q) { return number(mpq_class(p, q)); }

Expr Expr::symbol(std::string name) {
  Expr x(ExprKind::Symbol);
  x.name_ = std::make_shared<const std::string>(std::move(name));
  return x;
}

namespace {

// The ceiling of the 32-bit node size; sizes stick here instead of wrapping round to a small
// number.
constexpr std::uint64_t kSaturatedSize = std::numeric_limits<std::uint32_t>::max();

// The deepest child and the summed size of a node's children.
struct ChildMeasure {
  std::uint32_t deepest = 0;
  // Summed in 64 bits, since the 32-bit sizes of several large children could exceed 32 bits
  // together.
  std::uint64_t size = 0;
  void add(const Expr& child) {
    deepest = std::max(deepest, child.depth());
    size += child.size();
  }
};

}  // namespace

// Sets the depth and size of a new node from its children: a deepest child of 3 and sizes summing
// to 7 give depth 4 and size 8. A child already at kMaxNestingDepth makes it throw before either
// field is written.
void Expr::settle(std::uint32_t deepest_child, std::uint64_t children_size) {
  // The runtime's nesting guard, applied where the tree grows: no walk
  // below ever meets a deeper one.
  if (deepest_child >= static_cast<std::uint32_t>(kMaxNestingDepth))
    throw ProgrammingFault("maximum recursion depth exceeded while building an expression");
  depth_ = static_cast<std::uint16_t>(deepest_child + 1);
  // A subtree shared by several parents counts once per appearance, so this is the size of the
  // written-out tree, not of memory. Above a saturated child every ancestor is saturated too.
  size_ = static_cast<std::uint32_t>(std::min(children_size + 1, kSaturatedSize));
}

// Refuses a count above kMaxExprSize before charging anything, which also bounds the product
// below; otherwise the outcome is that of the work charge.
Status reserve_expr_nodes(std::uint64_t nodes) {
  if (nodes > kMaxExprSize) return PyError::overflow();
  return work_charge(nodes * kWorkStepsPerNode);
}

// Stores the terms as given, without flattening, sorting or merging; expr_add_all does that first.
// The children are measured before the vector is moved away.
Expr Expr::raw_add(std::vector<Expr> terms) {
  Expr x(ExprKind::Add);
  ChildMeasure m;
  for (const Expr& t : terms) m.add(t);
  x.settle(m.deepest, m.size);
  x.list_ = std::make_shared<const std::vector<Expr>>(std::move(terms));
  return x;
}

// Keeps the factors in the given order. A numeric coefficient has to be the first one, because
// split_coefficient looks only there, and the list must not be empty.
Expr Expr::raw_mul(std::vector<Expr> factors) {
  Expr x(ExprKind::Mul);
  ChildMeasure m;
  for (const Expr& f : factors) m.add(f);
  x.settle(m.deepest, m.size);
  x.list_ = std::make_shared<const std::vector<Expr>>(std::move(factors));
  return x;
}

Expr Expr::raw_pow(Expr base, Expr exponent) {
  Expr x(ExprKind::Pow);
  ChildMeasure m;
  m.add(base);
  m.add(exponent);
  // Must precede the moves below, and a throw here leaves no half-built node behind.
  x.settle(m.deepest, m.size);
  x.a_ = std::make_shared<const Expr>(std::move(base));
  x.b_ = std::make_shared<const Expr>(std::move(exponent));
  return x;
}

Expr Expr::raw_func(FuncCode code, Expr argument) {
  Expr x(ExprKind::Func);
  x.code_ = code;
  x.settle(argument.depth(), argument.size());
  x.a_ = std::make_shared<const Expr>(std::move(argument));
  return x;
}

// Compares the shared pointers, not what they point to, so it takes constant time. True proves
// equality; false proves nothing, as equal trees may have been built separately, and numbers and
// constants give false.
bool Expr::shares_payload_with(const Expr& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case ExprKind::Symbol: return name_ == other.name_;
    case ExprKind::Add:
    case ExprKind::Mul: return list_ == other.list_;
    case ExprKind::Pow: return a_ == other.a_ && b_ == other.b_;
    case ExprKind::Func: return code_ == other.code_ && a_ == other.a_;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// 2. Term order, coefficients and free symbols

std::strong_ordering expr_cmp(const Expr& a, const Expr& b) {
  // Different kinds rank by the order of the ExprKind enumerators, so reordering that enum would
  // change the order of terms in every canonical sum and product.
  if (a.kind() != b.kind()) return a.kind() <=> b.kind();
  switch (a.kind()) {
    case ExprKind::Number: {
      const int c = cmp(a.rational(), b.rational());
      return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    case ExprKind::Symbol: {
      // Byte order of the UTF-8 names; a prefix is smaller.
      const std::string& x = a.name();
      const std::string& y = b.name();
      const int c = x.compare(y);
      return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    case ExprKind::Add:
    case ExprKind::Mul: {
      const auto& x = a.args();
      const auto& y = b.args();
      const std::size_t n = std::min(x.size(), y.size());
      // Lexicographic: the first differing child decides, and with a common prefix the shorter
      // list is smaller, so x + y comes before x + y + z.
      for (std::size_t i = 0; i < n; ++i) {
        if (auto c = expr_cmp(x[i], y[i]); c != 0) return c;
      }
      return x.size() <=> y.size();
    }
    case ExprKind::Pow: {
      if (auto c = expr_cmp(a.base(), b.base()); c != 0) return c;
      return expr_cmp(a.exponent(), b.exponent());
    }
    case ExprKind::Func: {
      if (a.code() != b.code()) return a.code() <=> b.code();
      return expr_cmp(a.argument(), b.argument());
    }
    default: return std::strong_ordering::equal;  // Pi, E, zoo, nan
  }
}

bool expr_equal(const Expr& a, const Expr& b) {
  // A shortcut that spares walking two copies of the same tree; the structural comparison settles
  // the rest.
  if (a.shares_payload_with(b)) return true;
  return expr_cmp(a, b) == 0;
}

// Splits a term into a number and a rest whose product is the term: 7 gives (7, 1), x gives (1,
// x), 3*x*y gives (3, x*y). Terms with equal rests are like terms in expr_add_all.
std::pair<mpq_class, Expr> split_coefficient(const Expr& term) {
  if (term.is(ExprKind::Number)) return {term.rational(), Expr::integer(1)};
  if (term.is(ExprKind::Mul) && term.args().front().is(ExprKind::Number)) {
    const auto& factors = term.args();
    // The lone factor is returned bare: a Mul of one factor would not compare equal to x, and 3*x
    // would not merge with x.
    if (factors.size() == 2) return {factors[0].rational(), factors[1]};
    return {factors[0].rational(), Expr::raw_mul(std::vector<Expr>(factors.begin() + 1, factors.end()))};
  }
  return {mpq_class(1), term};
}

void collect_free_symbols(const Expr& expr, std::vector<std::string>& names) {
  switch (expr.kind()) {
    case ExprKind::Symbol:
      // Names already in the list, including those the caller put there, are not repeated; new
      // ones are appended in the order first met.
      if (std::find(names.begin(), names.end(), expr.name()) == names.end()) names.push_back(expr.name());
      return;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& x : expr.args()) collect_free_symbols(x, names);
      return;
    case ExprKind::Pow:
      collect_free_symbols(expr.base(), names);
      collect_free_symbols(expr.exponent(), names);
      return;
    case ExprKind::Func: collect_free_symbols(expr.argument(), names); return;
    default: return;
  }
}

bool has_free_symbols(const Expr& expr) {
  switch (expr.kind()) {
    case ExprKind::Symbol: return true;
    case ExprKind::Add:
    case ExprKind::Mul:
      return std::any_of(expr.args().begin(), expr.args().end(), [](const Expr& x) { return has_free_symbols(x); });
    case ExprKind::Pow: return has_free_symbols(expr.base()) || has_free_symbols(expr.exponent());
    case ExprKind::Func: return has_free_symbols(expr.argument());
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// 3. Canonical sums and products

namespace {

bool is_zero_number(const Expr& x) { return x.is(ExprKind::Number) && sgn(x.rational()) == 0; }

void sort_stable(std::vector<Expr>& xs) { std::stable_sort(xs.begin(), xs.end(), ExprLess()); }

}  // namespace

// Multiplies e by c without collecting powers. Unless e is 1, it must carry no number of its own,
// as the rests of split_coefficient do, or the product would hold two numbers.
Expr scale_term(const mpq_class& c, Expr e) {
  if (sgn(c) == 0) return Expr::integer(0);
  if (e.is_integer(1)) return Expr::number(c);
  if (c == 1) return e;
  // A number is distributed over a sum: 2*(x + y) becomes 2*x + 2*y.
  if (e.is(ExprKind::Add)) {
    std::vector<Expr> terms;
    terms.reserve(e.args().size());
    for (const Expr& t : e.args()) terms.push_back(expr_mul_all({Expr::number(c), t}));
    return expr_add_all(std::move(terms));
  }
  std::vector<Expr> factors{Expr::number(c)};
  if (e.is(ExprKind::Mul)) {
    factors.insert(factors.end(), e.args().begin(), e.args().end());
  } else {
    factors.push_back(std::move(e));
  }
  return Expr::raw_mul(std::move(factors));
}

Expr expr_add_all(std::vector<Expr> terms) {
  std::vector<Expr> flat;
  flat.reserve(terms.size());
  for (Expr& t : terms) {
    if (t.is(ExprKind::Add)) {
      flat.insert(flat.end(), t.args().begin(), t.args().end());
    } else {
      flat.push_back(std::move(t));
    }
  }
  // The whole list is scanned before deciding, since a nan anywhere outranks zoo. Two zoo terms
  // give nan; a single one absorbs all other terms.
  std::size_t infinities = 0;
  for (const Expr& t : flat) {
    if (t.is(ExprKind::NaN)) return Expr::nan();
    if (t.is(ExprKind::ComplexInfinity)) ++infinities;
  }
  if (infinities >= 2) return Expr::nan();
  if (infinities == 1) return Expr::complex_infinity();

  mpq_class numeric_sum(0);
  // Maps each rest to its summed coefficient: for 2*x + 5 + 3*x the numeric sum is 5 and x maps to
  // 5, giving 5 + 5*x.
  std::map<Expr, mpq_class, ExprLess> like_terms;
  for (const Expr& t : flat) {
    if (t.is(ExprKind::Number)) {
      numeric_sum += t.rational();
      continue;
    }
    auto [c, rest] = split_coefficient(t);
    auto [it, inserted] = like_terms.try_emplace(std::move(rest), 0);
    it->second += c;
  }
  std::vector<Expr> out;
  if (sgn(numeric_sum) != 0) out.push_back(Expr::number(numeric_sum));
  for (auto& [rest, c] : like_terms) {
    // Cancelled terms vanish here; x - x leaves nothing, and the empty sum becomes 0 below.
    if (sgn(c) != 0) out.push_back(scale_term(c, rest));
  }
  if (out.empty()) return Expr::integer(0);
  if (out.size() == 1) return std::move(out.front());
  // The map ordered the rests, not the scaled terms: scaling turns a Symbol into a Mul, which
  // ranks by another kind, so the order must be made anew.
  sort_stable(out);
  return Expr::raw_add(std::move(out));
}

Expr expr_mul_all(std::vector<Expr> factors) {
  std::vector<Expr> flat;
  flat.reserve(factors.size());
  for (Expr& f : factors) {
    if (f.is(ExprKind::Mul)) {
      flat.insert(flat.end(), f.args().begin(), f.args().end());
    } else {
      flat.push_back(std::move(f));
    }
  }
  bool has_infinity = false;
  bool has_zero = false;
  for (const Expr& f : flat) {
    if (f.is(ExprKind::NaN)) return Expr::nan();
    if (f.is(ExprKind::ComplexInfinity)) has_infinity = true;
    if (is_zero_number(f)) has_zero = true;
  }
  // Zero times zoo is nan, so both flags are needed before either can decide the result.
  if (has_infinity) return has_zero ? Expr::nan() : Expr::complex_infinity();
  if (has_zero) return Expr::integer(0);

  mpq_class coefficient(1);
  // Exponents collected per base, in the order met.
  std::map<Expr, std::vector<Expr>, ExprLess> by_base;
  for (Expr& f : flat) {
    // Plain numbers go to the coefficient and never into by_base. Other factors add an exponent to
    // their base: x**2 * x**3 * x collects 2, 3 and 1 under x.
    if (f.is(ExprKind::Number)) {
      coefficient *= f.rational();
    } else if (f.is(ExprKind::Func) && f.code() == FuncCode::Exp) {
      // exp(u) counts as E to the power u, so it merges with E itself and with other exponentials:
      // exp(x)*exp(y) sums to the exponent x + y.
      by_base[Expr::e()].push_back(f.argument());
    } else if (f.is(ExprKind::Pow)) {
      by_base[f.base()].push_back(f.exponent());
    } else {
      by_base[std::move(f)].push_back(Expr::integer(1));
    }
  }
  std::vector<Expr> result;
  for (auto& [base, exponents] : by_base) {
    Expr p = expr_pow(base, expr_add_all(std::move(exponents)));
    // The power may come back as a number or a product. Its numbers are folded into the
    // coefficient and its other factors spliced in, so the result keeps one leading number and no
    // nested Mul.
    if (p.is(ExprKind::Number)) {
      coefficient *= p.rational();
    } else if (p.is(ExprKind::Mul)) {
      for (const Expr& g : p.args()) {
        if (g.is(ExprKind::Number)) {
          coefficient *= g.rational();
        } else {
          result.push_back(g);
        }
      }
    } else if (p.is(ExprKind::ComplexInfinity)) {
      return Expr::complex_infinity();
    } else {
      result.push_back(std::move(p));
    }
  }
  if (sgn(coefficient) == 0) return Expr::integer(0);
  // by_base is ordered by base, while these are finished powers and spliced factors, so they need
  // sorting themselves.
  sort_stable(result);
  if (result.empty()) return Expr::number(coefficient);
  if (result.size() == 1 && coefficient == 1) return std::move(result.front());
  // The coefficient is not 1 here, and it is distributed over a lone sum as in scale_term. With
  // further factors, as in 2*x*(x + y), the product stays unexpanded.
  if (result.size() == 1 && result.front().is(ExprKind::Add)) {
    std::vector<Expr> terms;
    for (const Expr& t : result.front().args()) terms.push_back(expr_mul_all({Expr::number(coefficient), t}));
    return expr_add_all(std::move(terms));
  }
  // Inserted after the sort, so the number is first whatever the order of kinds, where
  // split_coefficient expects it.
  if (coefficient != 1) result.insert(result.begin(), Expr::number(coefficient));
  return Expr::raw_mul(std::move(result));
}

Expr expr_mul(Expr a, Expr b) { return expr_mul_all({std::move(a), std::move(b)}); }

// Going through expr_mul_all negates a sum term by term and folds the -1 into an existing
// coefficient.
Expr expr_neg(Expr x) { return expr_mul_all({Expr::integer(-1), std::move(x)}); }

Expr expr_div(Expr a, Expr b) {
  // Division is multiplication by b ** -1, so expr_mul_all can add the exponents of bases shared
  // by a and b.
  Expr reciprocal = expr_pow(std::move(b), Expr::integer(-1));
  return expr_mul_all({std::move(a), std::move(reciprocal)});
}

Expr expr_sqrt(Expr x) { return expr_pow(std::move(x), Expr::ratio(1, 2)); }

}  // namespace qv::sym
