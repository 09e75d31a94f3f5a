/*
 * Chooses the input values at which a figure solves again. A range is laid around the user's
 * value, then filled with stepped, whole, geometric or linear samples, unless explicit values
 * replace it. The user's value is added when the spread misses it, so the result can be one longer
 * than asked. The thinning helpers work on any list or count by integer arithmetic.
 */
#include "figures/sweep.h"

#include <algorithm>
#include <cmath>

namespace qv::figures {

namespace {

constexpr int kRangeSteps = 8;              // a stepped input spans this many steps either side
constexpr double kWholeWideFrom = 10.0;     // whole numbers from here get a fixed span
constexpr double kWholeWideSpan = 20.0;     // ... of this much either side
constexpr double kWholeMinSpan = 4.0;       // smaller whole numbers at least this much
constexpr std::size_t kMaxExplicitValues = 64;
constexpr std::size_t kMaxHalfSteps = 8;     // at most 17 stepped values
constexpr double kSameValueTolerance = 1e-12;

}  // namespace

// The branches are ordered by precedence: a step wins over the logarithmic flag, that over wide,
// and wide over whole numbers. A logarithmic input at 0 or below falls through to the later cases.
std::pair<double, double> sweep_range(const SweptInput& input) {
  const double v = input.v;
  double lo = 0.0;
  double hi = 0.0;
  if (input.step) {
    lo = v - kRangeSteps * *input.step;
    hi = v + kRangeSteps * *input.step;
  } else if (input.logarithmic && v > 0.0) {
    lo = v / 10.0;
    hi = v * 10.0;
  } else if (input.wide) {
    const double a = v == 0.0 ? 3.0 : 2.0 * std::fabs(v);
    lo = v - a;
    hi = v + a;
  } else if (input.whole_number && v >= kWholeWideFrom) {
    lo = v - kWholeWideSpan;
    hi = v + kWholeWideSpan;
  } else if (input.whole_number) {
    // For v = 8 the span is 6, giving 2 to 14; for v = 3 it is the minimum 4, and the low end
    // stops at 0.
    const double a = std::max(std::ceil(0.75 * std::fabs(v)), kWholeMinSpan);
    hi = v + a;
    lo = v < 0.0 ? v - a : std::max(v - a, 0.0);
  } else if (v != 0.0) {
    // A negative value swaps the two products: -4 gives -1 and -7, so min and max put them in
    // order.
    lo = std::min(0.25 * v, 1.75 * v);
    hi = std::max(0.25 * v, 1.75 * v);
  } else {
    lo = -1.0;
    hi = 1.0;
  }
  if (input.min) lo = std::max(lo, *input.min);
  if (input.max) hi = std::min(hi, *input.max);
  // Bounds can close the range: whole v = 3 spans 0 to 7, a minimum of 10 lifts lo above hi, and
  // hi becomes 14.
  if (lo >= hi) hi = lo + (input.whole_number ? 4.0 : 1.0);
  return {lo, hi};
}

std::vector<double> sweep_values(const SweptInput& input, std::size_t n) {
  std::vector<double> values;
  if (input.explicit_values) {
    for (double x : *input.explicit_values) {
      if (values.size() == kMaxExplicitValues) break;
      if (std::isfinite(x)) values.push_back(x);
    }
  } else {
    const auto [lo, hi] = sweep_range(input);
    if (input.step) {
      const double s = *input.step;
      // Asking for 9 gives h = 4 and nine values; 16 or more gives h = 8 and seventeen, before
      // declared bounds drop some.
      const long h = static_cast<long>(n < 2 ? 1 : n < 16 ? n / 2 : kMaxHalfSteps);
      for (long k = -h; k <= h; ++k) {
        const double x = input.v + static_cast<double>(k) * s;
        if (x >= lo && x <= hi) values.push_back(x);
      }
    } else if (input.whole_number) {
      const double span = hi - lo;
      const double count = span < 0.0 ? 1.0 : span + 1.0;
      // Range 0 to 40 with n = 9 holds 41 numbers, so d = 5 and the values are 0, 5, ... 40.
      const double d = std::max(std::ceil(count / static_cast<double>(n)), 1.0);
      const auto how_many = static_cast<std::size_t>(std::ceil(count / d));
      for (std::size_t i = 0; i < how_many; ++i) values.push_back(lo + static_cast<double>(i) * d);
    } else if (input.logarithmic && lo > 0.0) {
      // A single value is handled apart because the spread divides by n - 1.
      if (n == 1) {
        values.push_back(lo);
      } else {
        for (std::size_t i = 0; i < n; ++i)
          values.push_back(lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(n - 1)));
      }
    } else {
      if (n == 1) {
        values.push_back(lo);
      } else {
        for (std::size_t i = 0; i < n; ++i)
          values.push_back(lo + static_cast<double>(i) * (hi - lo) / static_cast<double>(n - 1));
      }
    }
  }
  const double v = input.v;
  // The tolerance is relative, so a geometric value that rounding moved slightly off v is not
  // doubled. At v = 0 it is practically an exact match.
  const double tolerance = std::max(std::fabs(v), 1e-300) * kSameValueTolerance;
  const bool has_v = std::any_of(values.begin(), values.end(), [&](double x) { return std::fabs(x - v) <= tolerance; });
  // Sorting happens only after an insertion; explicit values that already hold v keep their given
  // order.
  if (!has_v) {
    values.push_back(v);
    std::sort(values.begin(), values.end());
  }
  return values;
}

std::vector<double> thin_evenly(const std::vector<double>& values, std::size_t n) {
  if (values.size() <= n) return values;
  std::vector<double> picked;
  if (n == 0) return picked;
  if (n == 1) return {values.front()};
  picked.reserve(n);
  // Ten values thinned to 4 take positions 0, 3, 6 and 9; i = n - 1 lands exactly on the last.
  for (std::size_t i = 0; i < n; ++i) picked.push_back(values[i * (values.size() - 1) / (n - 1)]);
  return picked;
}

// With m = 10 and n = 4 the result is 1, 4, 7, 10. When m is 0 the first branch returns an empty
// list.
std::vector<std::size_t> spread_indices(std::size_t m, std::size_t n) {
  std::vector<std::size_t> indices;
  if (n >= m) {
    for (std::size_t i = 1; i <= m; ++i) indices.push_back(i);
  } else if (n >= 2) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = i * (m - 1) / (n - 1) + 1;
      if (indices.empty() || indices.back() != k) indices.push_back(k);
    }
  } else {
    indices.push_back(m);
  }
  return indices;
}

}  // namespace qv::figures
