// Polynomial roots of the mpmath module: the Durand-Kerner (Weierstrass)
// simultaneous iteration in complex doubles, and the same iteration in big
// floats while the working precision is above 53 bits.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "runtime/py.h"
#include "modules/mpmath/pympf_module.h"

namespace qv {

// Limits of the extended way; beyond them the double-precision finder
// answers.
inline constexpr std::uint64_t kPolyrootsMaxExtraprec = 4096;
inline constexpr std::uint64_t kPolyrootsMaxSteps = 100000;
inline constexpr std::uint64_t kPolyrootsMaxPrecision = 1000;

// mpmath.polyroots(coefficients, maxsteps=, extraprec=, error=): reads the
// keywords and chooses the extended or the double-precision finder. The
// errors of iter_values, to_i64 and to_float unchanged.
PyResult mpmath_polyroots(std::span<const PyValue> args, std::span<const KeywordArg> keywords);

// All roots of the polynomial with these coefficients (highest power first)
// in complex doubles: a list, real roots first in ascending order as floats,
// then complex roots by increasing |im|; with `error` a tuple (list, error
// estimate). The iteration works on the polynomial rescaled by a power of
// two near its root scale, so the stopping tolerance is relative to the
// roots' size. Value "Input to polyroots must not be the zero polynomial"
// for a zero leading coefficient; Other "NoConvergence" when 4 max(maxsteps,
// 50) sweeps do not meet the tolerance; Unsupported "polyroots did not
// converge" for an infinite or NaN root; to_float's error for a coefficient.
PyResult polyroots_f64(std::span<const PyValue> coefficients, std::int64_t maxsteps, bool error);

// The same iteration at the working precision p plus extraprec bits: real
// roots as mpf values, complex roots as complex doubles. Not handled beyond
// kPolyrootsMaxExtraprec, kPolyrootsMaxSteps or (with two or more
// coefficients) kPolyrootsMaxPrecision, and for a coefficient that is not a
// plain number. Other "NoConvergence" when maxsteps sweeps do not meet the
// tolerance 2^(1-p); ZeroDivision for a zero leading coefficient.
HookResult polyroots_extended(std::span<const PyValue> coefficients, std::uint64_t maxsteps,
                              std::uint64_t extraprec, bool error);

// Stable sort ascending by |im| and then by re, both in the IEEE total order.
void sort_roots(std::vector<std::pair<double, double>>& roots);

}  // namespace qv
