// Batteries, fuel cells, electrolysers and hydrogen storage.
//
// Sections:
//   1. Constants and small helpers
//   2. Electrochemical constants
//   3. Fuel cells and electrolysers
//   4. Hydrogen equation of state
//   5. Hydrogen density, state and root finder
//   6. Hydrogen tank and compression
//   7. Batteries
#include "procedures/storage.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/math_module.h"
#include "modules/py_builtins.h"
#include "numeric/pymath.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and small helpers

// A hydrogen fuel cell's voltage stays below the thermoneutral voltage on
// the lower heating value, LHV / (2F) = 1.253 V, so its efficiency stays
// below 1 and its heat positive.
constexpr double kFuelCellMaxVoltage = 1.25;
// An electrolysis cell runs between the reversible voltage and about 3 V.
constexpr double kElectrolysisMinVoltage = 1.23;
constexpr double kElectrolysisMaxVoltage = 3.0;
// The stack power bounds its own inputs: at most 100,000 cells of 5 V.
constexpr std::int64_t kStackMaxCells = 100000;
constexpr std::int64_t kStackMaxCellVoltage = 5;

constexpr double kJoulesPerKilowattHour = 3600000.0;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr double kWattsPerKilowatt = 1000.0;

// The range of states where the equation of state is used: gaseous hydrogen
// far above its critical temperature of 33.145 K.
constexpr double kHydrogenMinPressure = 1000.0;
constexpr double kHydrogenMaxPressure = 150000000.0;
constexpr std::int64_t kHydrogenMinTemperature = 200;
constexpr std::int64_t kHydrogenMaxTemperature = 700;
// The equation of state is fitted up to 1000 K; an isentropic outlet above
// it is refused.
constexpr std::int64_t kEquationOfStateMaxTemperature = 1000;
// The density bracket runs from this fraction of the ideal-gas density to
// the ideal-gas density itself.
constexpr double kDensityBracketLow = 0.001;
// Step limits of the root searches: a guard, since the false-position steps
// converge in tens of steps.
constexpr std::int64_t kRootFindSteps = 200;
// The isentropic outlet temperature is sought between T1 and this multiple.
constexpr std::int64_t kOutletBracketFactor = 20;
// A bracket narrower than this fraction of its larger end is converged.
constexpr double kRootRelativeWidth = 4e-16;

// A state of charge within this distance outside 0..1 still passes.
constexpr double kStateOfChargeTolerance = 1e-12;
// The largest pack: 10 ** 7 cells.
constexpr std::int64_t kPackCellLimitBase = 10;
constexpr std::int64_t kPackCellLimitExponent = 7;

const char* const kNoRoot = "no root in the interval";

// Python's `lower and upper` of two conditions, the second asked only when
// the first holds.
template <class Lower, class Upper>
qv::Result<bool> both(Lower lower, Upper upper) {
  QV_TRY(bool ok, truth(lower()));
  if (ok) {
    QV_TRY(ok, truth(upper()));
  }
  return ok;
}

Calc call(const PyValue& f, const Calc& x) {
  if (!x.ok()) return x;
  const std::array<PyValue, 1> args{x.value()};
  return qv::call_value(f, args);
}

// ---------------------------------------------------------------------------
// Coefficient tables of the equation of state (Leachman, Jacobsen,
// Penoncello and Lemmon, J. Phys. Chem. Ref. Data 38, 721 (2009), normal
// hydrogen). Every entry keeps its kind: the runtime's arithmetic differs
// between ints and floats.

PyValue float_list(std::span<const double> xs) {
  std::vector<PyValue> items;
  items.reserve(xs.size());
  for (double x : xs) items.push_back(PyValue::from_float(x));
  return qv::new_list(std::move(items));
}

PyValue int_list(std::span<const std::int64_t> ns) {
  std::vector<PyValue> items;
  items.reserve(ns.size());
  for (std::int64_t n : ns) items.push_back(PyValue::from_int(n));
  return qv::new_list(std::move(items));
}

PyResult build_gas_constant() { return PyValue::from_float(8.314472); }
PyResult build_critical_density() { return PyValue::from_float(15508.0); }
PyResult build_critical_temperature() { return PyValue::from_float(33.145); }
// The ideal-gas part: a1 + a2 tau + 1.5 ln tau + sum a_k ln(1 - exp(-v_k tau / Tc)).
PyResult build_ideal_a1() { return PyValue::from_float(-1.4579856475); }
PyResult build_ideal_a2() { return PyValue::from_float(1.888076782); }
PyResult build_ideal_ln_tau() { return PyValue::from_float(1.5); }
constexpr std::array<double, 5> kIdealA{1.616, -0.4117, -0.792, 0.758, 1.217};
constexpr std::array<std::int64_t, 5> kIdealV{531, 751, 1989, 2484, 6859};
PyResult build_ideal_a_list() { return float_list(kIdealA); }
PyResult build_ideal_v_list() { return int_list(kIdealV); }
// The nine power and exponential terms of the residual part, and the five
// Gaussian terms (phi and beta stored positive, negated in use). The lists
// the runtime's arithmetic reads are made from these; so are the doubles of
// residual_in_doubles.
constexpr std::array<double, 9> kResidualN{-6.93643, 0.01,     2.1101,    4.52059,  0.732564,
                                           -1.34086, 0.130985, -0.777414, 0.351944};
constexpr std::array<double, 9> kResidualT{0.6844, 1.0, 0.989, 0.489, 0.803, 1.1444, 1.409, 1.754, 1.311};
constexpr std::array<std::int64_t, 9> kResidualD{1, 4, 1, 1, 2, 2, 3, 1, 3};
constexpr std::array<std::int64_t, 9> kResidualP{0, 0, 0, 0, 0, 0, 0, 1, 1};
constexpr std::array<double, 5> kGaussN{-0.0211716, 0.0226312, 0.032187, -0.0231752, 0.0557346};
constexpr std::array<double, 5> kGaussT{4.187, 5.646, 0.791, 7.249, 2.986};
constexpr std::array<std::int64_t, 5> kGaussD{2, 1, 3, 1, 1};
constexpr std::array<double, 5> kGaussPhi{1.685, 0.489, 0.103, 2.506, 1.607};
constexpr std::array<double, 5> kGaussCentreD{1.506, 0.156, 1.736, 0.67, 1.662};
constexpr std::array<double, 5> kGaussBeta{0.171, 0.2245, 0.1304, 0.2785, 0.3967};
constexpr std::array<double, 5> kGaussGamma{0.7164, 1.3444, 1.4517, 0.7204, 1.5445};

PyResult build_residual_n_list() { return float_list(kResidualN); }
PyResult build_residual_t_list() {
  // The second exponent is the integer 1.
  std::vector<PyValue> items;
  for (double t : kResidualT) items.push_back(items.size() == 1 ? PyValue::from_int(1) : PyValue::from_float(t));
  return qv::new_list(std::move(items));
}
PyResult build_residual_d_list() { return int_list(kResidualD); }
PyResult build_residual_p_list() { return int_list(kResidualP); }
PyResult build_gauss_n_list() { return float_list(kGaussN); }
PyResult build_gauss_t_list() { return float_list(kGaussT); }
PyResult build_gauss_d_list() { return int_list(kGaussD); }
PyResult build_gauss_phi_list() { return float_list(kGaussPhi); }
PyResult build_gauss_D_list() { return float_list(kGaussCentreD); }
PyResult build_gauss_beta_list() { return float_list(kGaussBeta); }
PyResult build_gauss_gamma_list() { return float_list(kGaussGamma); }

// The tuples of zip(lists...), each checked to hold `width` values.
qv::Result<std::vector<std::vector<PyValue>>> zipped_rows(std::span<const PyValue> lists) {
  QV_TRY(PyValue zipped, qv::py_zip(lists));
  QV_TRY(std::vector<PyValue> tuples, qv::iter_values(zipped));
  std::vector<std::vector<PyValue>> rows;
  rows.reserve(tuples.size());
  for (const PyValue& tuple : tuples) {
    QV_TRY(std::vector<PyValue> row, qv::iter_values(tuple));
    if (row.size() != lists.size()) return PyError::value("unpack");
    rows.push_back(std::move(row));
  }
  return rows;
}

// The values of a tuple of `count` values (the callers' unpacking).
qv::Result<std::vector<PyValue>> unpacked(const Calc& tuple, std::size_t count) {
  if (!tuple.ok()) return tuple.error();
  QV_TRY(std::vector<PyValue> parts, qv::iter_values(tuple.value()));
  if (parts.size() != count) return PyError::value("unpack");
  return parts;
}

// x ** y as the runtime's power of two floats gives it (float_power), for an
// exponent of at least 0: false where that would be an error or the result
// is not finite.
bool float_power_of(double x, double y, double& r) {
  if (y == 0.0) {
    r = 1.0;
    return true;
  }
  if (!std::isfinite(x) || (x < 0.0 && y != std::trunc(y))) return false;
  r = qv::float_pow(x, y);
  return std::isfinite(r);
}

// e^x as math.exp gives it: false where that would be an error or the
// argument or result is not finite.
bool float_exp_of(double x, double& r) {
  if (!std::isfinite(x)) return false;
  r = qv::float_exp(x);
  return std::isfinite(r);
}

// The steps the runtime's arithmetic of the residual part counts: twelve a
// power term, twenty-three a Gaussian one.
constexpr std::uint64_t kResidualSteps = 12 * kResidualN.size() + 23 * kGaussN.size();

// The residual part (alpha_r and its two derivatives) in doubles, for two
// float arguments above zero: the runtime's operations on the same values
// in the same order, so the same doubles, and the same steps counted. The
// density and state searches evaluate it dozens of times a call. None
// wherever the runtime's path could differ (another kind of argument, a
// power or exponential out of range, a work limit in reach): helmholtz_residual
// then takes that path.
std::optional<std::array<double, 3>> residual_in_doubles(const PyValue& delta_value, const PyValue& tau_value) {
  if (!delta_value.is(Tag::Float) || !tau_value.is(Tag::Float)) return std::nullopt;
  const double delta = delta_value.float_value();
  const double tau = tau_value.float_value();
  if (!(delta > 0.0 && std::isfinite(delta) && tau > 0.0 && std::isfinite(tau))) return std::nullopt;
  const std::uint64_t counted = qv::work_counter();
  const std::uint64_t limit = qv::work_limit();
  if (counted > limit || limit - counted < kResidualSteps) return std::nullopt;

  double alpha_r = 0.0;
  double alpha_r_delta = 0.0;
  double alpha_r_tau = 0.0;
  for (std::size_t k = 0; k < kResidualN.size(); ++k) {
    const double d = static_cast<double>(kResidualD[k]);
    const double p = static_cast<double>(kResidualP[k]);
    const double t = kResidualT[k];
    double delta_p = 0.0, e = 1.0, delta_d = 0.0, tau_t = 0.0;
    if (!float_power_of(delta, p, delta_p)) return std::nullopt;
    if (kResidualP[k] != 0 && !float_exp_of(-delta_p, e)) return std::nullopt;
    if (!float_power_of(delta, d, delta_d) || !float_power_of(tau, t, tau_t)) return std::nullopt;
    const double term = ((kResidualN[k] * delta_d) * tau_t) * e;
    alpha_r = alpha_r + term;
    alpha_r_delta = alpha_r_delta + (term * (d - p * delta_p)) / delta;
    alpha_r_tau = alpha_r_tau + (term * t) / tau;
  }
  for (std::size_t k = 0; k < kGaussN.size(); ++k) {
    const double d = static_cast<double>(kGaussD[k]);
    const double t = kGaussT[k];
    const double phi = kGaussPhi[k];
    const double D = kGaussCentreD[k];
    const double beta = kGaussBeta[k];
    const double gamma = kGaussGamma[k];
    double delta_d = 0.0, tau_t = 0.0, square_delta = 0.0, square_tau = 0.0, e = 0.0;
    if (!float_power_of(delta, d, delta_d) || !float_power_of(tau, t, tau_t) ||
        !float_power_of(delta - D, 2.0, square_delta) || !float_power_of(tau - gamma, 2.0, square_tau) ||
        !float_exp_of(((-phi) * square_delta) - (beta * square_tau), e))
      return std::nullopt;
    const double g = ((kGaussN[k] * delta_d) * tau_t) * e;
    alpha_r = alpha_r + g;
    alpha_r_delta = alpha_r_delta + g * ((d / delta) - ((2.0 * phi) * (delta - D)));
    alpha_r_tau = alpha_r_tau + g * ((t / tau) - ((2.0 * beta) * (tau - gamma)));
  }
  if (!std::isfinite(alpha_r) || !std::isfinite(alpha_r_delta) || !std::isfinite(alpha_r_tau)) return std::nullopt;
  if (!qv::work_charge(kResidualSteps).ok()) return std::nullopt;  // not reached: the limit was checked
  return std::array<double, 3>{alpha_r, alpha_r_delta, alpha_r_tau};
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Electrochemical constants

// CODATA 2018 Faraday constant; molar masses from the IUPAC standard atomic
// weights (H 1.00794, O 15.9994); heating values of hydrogen at 25 degC.
PyResult faraday_const_init() { return PyValue::from_float(96485.33212); }
PyResult molar_mass_h2_const_init() { return PyValue::from_float(0.00201588); }
PyResult molar_mass_o2_const_init() { return PyValue::from_float(0.0319988); }
PyResult molar_mass_h2o_const_init() { return PyValue::from_float(0.01801528); }
PyResult hhv_h2_const_init() { return PyValue::from_float(285826.0); }
PyResult lhv_h2_const_init() { return PyValue::from_float(241826.0); }

PyResult faraday_const() { return ThreadConstant<faraday_const_init>::get(); }
PyResult molar_mass_h2_const() { return ThreadConstant<molar_mass_h2_const_init>::get(); }
PyResult molar_mass_o2_const() { return ThreadConstant<molar_mass_o2_const_init>::get(); }
PyResult molar_mass_h2o_const() { return ThreadConstant<molar_mass_h2o_const_init>::get(); }
PyResult hhv_h2_const() { return ThreadConstant<hhv_h2_const_init>::get(); }
PyResult lhv_h2_const() { return ThreadConstant<lhv_h2_const_init>::get(); }

// ---------------------------------------------------------------------------
// 3. Fuel cells and electrolysers

namespace {

// N must be a bool, int or big int of at least 1.
Calc at_least_one_cell(const PyValue& N) { return is_whole_number(N) ? Calc(1) <= N : Calc(false); }

}  // namespace

PyResult energy_fuel_cell_stack(PyValue I, PyValue N, PyValue V_cell, PyValue utilization) {
  QV_CHECK(check_positive("the current and the cell voltage", qv::new_tuple({I, V_cell})));
  QV_CHECK(require(at_least_one_cell(N), "the number of cells must be a whole number >= 1"));
  QV_CHECK(require(Calc(V_cell) < kFuelCellMaxVoltage,
                   "a hydrogen fuel cell's voltage must stay below the thermoneutral (LHV) voltage of about 1.25 V"));
  QV_CHECK(require(in_range(utilization, 0, 1, Ends::OpenBelow), "the fuel utilization must lie in (0, 1]"));

  // n_H2 = N I / (2 F), two electrons per molecule; P = N I V_cell
  const Calc n_H2 = (Calc(N) * I) / (Calc(2) * faraday_const());
  const Calc P = (Calc(N) * I) * V_cell;
  return outputs({
      {"H2_kg_s", n_H2 * molar_mass_h2_const()},
      {"H2_g_h", (n_H2 * molar_mass_h2_const()) * kJoulesPerKilowattHour},
      {"H2_fed_kg_s", (n_H2 * molar_mass_h2_const()) / utilization},
      {"O2_kg_s", (n_H2 / 2) * molar_mass_o2_const()},
      {"H2O_kg_s", n_H2 * molar_mass_h2o_const()},
      {"efficiency_LHV", P / (n_H2 * lhv_h2_const())},
      {"efficiency_HHV", P / (n_H2 * hhv_h2_const())},
      {"heat_LHV", (n_H2 * lhv_h2_const()) - P},
  });
}

PyResult energy_electrolyser(PyValue I, PyValue N, PyValue V_cell, PyValue faradaic) {
  QV_CHECK(check_positive("the current", qv::new_tuple({I})));
  QV_CHECK(require(at_least_one_cell(N), "the number of cells must be a whole number >= 1"));
  QV_CHECK(require(in_range(V_cell, kElectrolysisMinVoltage, kElectrolysisMaxVoltage),
                   "an electrolysis cell operates between the reversible voltage 1.23 V and about 3 V"));
  QV_CHECK(require(in_range(faradaic, 0, 1, Ends::OpenBelow), "the Faradaic efficiency must lie in (0, 1]"));

  // n_H2 = eta_F N I / (2 F); P = N I V_cell drawn
  const Calc n_H2 = ((Calc(faradaic) * N) * I) / (Calc(2) * faraday_const());
  const Calc P = (Calc(N) * I) * V_cell;
  return outputs({
      {"H2_kg_s", n_H2 * molar_mass_h2_const()},
      {"H2_kg_h", (n_H2 * molar_mass_h2_const()) * kSecondsPerHour},
      {"O2_kg_s", (n_H2 / 2) * molar_mass_o2_const()},
      {"H2O_kg_s", n_H2 * molar_mass_h2o_const()},
      {"specific_energy_kWh_per_kg", (P / (n_H2 * molar_mass_h2_const())) / kJoulesPerKilowattHour},
      {"efficiency_HHV", (n_H2 * hhv_h2_const()) / P},
      {"efficiency_LHV", (n_H2 * lhv_h2_const()) / P},
  });
}

PyResult energy_stack_electrical_power(PyValue I, PyValue N, PyValue V_cell) {
  QV_CHECK(check_positive("the current and the cell voltage", qv::new_tuple({I, V_cell})));
  QV_CHECK(require(is_whole_number(N) ? in_range(N, 1, kStackMaxCells) : Calc(false),
                   "the number of cells must be a whole number from 1 to 100,000"));
  QV_CHECK(require(Calc(V_cell) <= kStackMaxCellVoltage, "the cell voltage must be at most 5 V"));

  // Each output from the inputs afresh: P_kW does not reuse P.
  return outputs({
      {"P", (Calc(N) * I) * V_cell},
      {"P_kW", ((Calc(N) * I) * V_cell) / kWattsPerKilowatt},
      {"V_stack", Calc(N) * V_cell},
  });
}

// ---------------------------------------------------------------------------
// 4. Hydrogen equation of state

PyResult gas_constant_const() { return ThreadConstant<build_gas_constant>::get(); }
PyResult h2_critical_density_const() { return ThreadConstant<build_critical_density>::get(); }
PyResult h2_critical_temperature_const() { return ThreadConstant<build_critical_temperature>::get(); }

PyResult helmholtz_residual(const PyValue& delta, const PyValue& tau) {
  if (const std::optional<std::array<double, 3>> r = residual_in_doubles(delta, tau))
    return qv::new_tuple({PyValue::from_float((*r)[0]), PyValue::from_float((*r)[1]), PyValue::from_float((*r)[2])});
  return helmholtz_residual_by_runtime(delta, tau);
}

PyResult helmholtz_residual_by_runtime(const PyValue& delta, const PyValue& tau) {
  Calc alpha_r = 0.0;
  Calc alpha_r_delta = 0.0;
  Calc alpha_r_tau = 0.0;

  // N delta^d tau^t exp(-delta^p); the exponential only where p is not 0
  QV_TRY(PyValue n_list, ThreadConstant<build_residual_n_list>::get());
  QV_TRY(PyValue t_list, ThreadConstant<build_residual_t_list>::get());
  QV_TRY(PyValue d_list, ThreadConstant<build_residual_d_list>::get());
  QV_TRY(PyValue p_list, ThreadConstant<build_residual_p_list>::get());
  const std::array<PyValue, 4> power_lists{n_list, t_list, d_list, p_list};
  QV_TRY(std::vector<std::vector<PyValue>> power_terms, zipped_rows(power_lists));
  for (const std::vector<PyValue>& row : power_terms) {
    const PyValue& N = row[0];
    const PyValue& t = row[1];
    const PyValue& d = row[2];
    const PyValue& p = row[3];
    const Calc e = qv::py_truth(p) ? exp(-pow(delta, p)) : Calc(1.0);
    const Calc term = ((Calc(N) * pow(delta, d)) * pow(tau, t)) * e;
    alpha_r = alpha_r + term;
    alpha_r_delta = alpha_r_delta + (term * (Calc(d) - Calc(p) * pow(delta, p))) / delta;
    alpha_r_tau = alpha_r_tau + (term * t) / tau;
  }

  // N delta^d tau^t exp(-phi (delta - D)^2 - beta (tau - gamma)^2)
  QV_TRY(PyValue gn_list, ThreadConstant<build_gauss_n_list>::get());
  QV_TRY(PyValue gt_list, ThreadConstant<build_gauss_t_list>::get());
  QV_TRY(PyValue gd_list, ThreadConstant<build_gauss_d_list>::get());
  QV_TRY(PyValue phi_list, ThreadConstant<build_gauss_phi_list>::get());
  QV_TRY(PyValue D_list, ThreadConstant<build_gauss_D_list>::get());
  QV_TRY(PyValue beta_list, ThreadConstant<build_gauss_beta_list>::get());
  QV_TRY(PyValue gamma_list, ThreadConstant<build_gauss_gamma_list>::get());
  const std::array<PyValue, 7> gauss_lists{gn_list, gt_list, gd_list, phi_list, D_list, beta_list, gamma_list};
  QV_TRY(std::vector<std::vector<PyValue>> gauss_terms, zipped_rows(gauss_lists));
  for (const std::vector<PyValue>& row : gauss_terms) {
    const PyValue& N = row[0];
    const PyValue& t = row[1];
    const PyValue& d = row[2];
    const PyValue& phi = row[3];
    const PyValue& D = row[4];
    const PyValue& beta = row[5];
    const PyValue& gamma = row[6];
    const Calc g = ((Calc(N) * pow(delta, d)) * pow(tau, t)) *
                   exp(((-Calc(phi)) * pow(Calc(delta) - D, 2)) - (Calc(beta) * pow(Calc(tau) - gamma, 2)));
    alpha_r = alpha_r + g;
    alpha_r_delta = alpha_r_delta + g * ((Calc(d) / delta) - ((Calc(2) * phi) * (Calc(delta) - D)));
    alpha_r_tau = alpha_r_tau + g * ((Calc(t) / tau) - ((Calc(2) * beta) * (Calc(tau) - gamma)));
  }

  QV_TRY(PyValue a, alpha_r);
  QV_TRY(PyValue a_delta, alpha_r_delta);
  QV_TRY(PyValue a_tau, alpha_r_tau);
  return qv::new_tuple({std::move(a), std::move(a_delta), std::move(a_tau)});
}

PyResult helmholtz_ideal(const PyValue& delta, const PyValue& tau) {
  // alpha_0 = ln delta + a1 + a2 tau + 1.5 ln tau + sum a_k ln(1 - exp(-v_k tau / Tc))
  const Calc a2 = ThreadConstant<build_ideal_a2>::get();
  Calc alpha_0 = ((log(delta) + ThreadConstant<build_ideal_a1>::get()) + a2 * tau) +
                 Calc(ThreadConstant<build_ideal_ln_tau>::get()) * log(tau);
  Calc alpha_0_tau = a2 + Calc(ThreadConstant<build_ideal_ln_tau>::get()) / tau;

  QV_TRY(PyValue a_list, ThreadConstant<build_ideal_a_list>::get());
  QV_TRY(PyValue v_list, ThreadConstant<build_ideal_v_list>::get());
  const std::array<PyValue, 2> lists{a_list, v_list};
  QV_TRY(std::vector<std::vector<PyValue>> pairs, zipped_rows(lists));
  for (const std::vector<PyValue>& pair : pairs) {
    const PyValue& a = pair[0];
    const PyValue& v = pair[1];
    const Calc Tc = h2_critical_temperature_const();
    alpha_0 = alpha_0 + Calc(a) * log(Calc(1) - exp(-((Calc(v) * tau) / Tc)));
    alpha_0_tau = alpha_0_tau + (Calc(a) * (Calc(v) / Tc)) / (exp((Calc(v) * tau) / Tc) - 1);
  }

  QV_TRY(PyValue a0, alpha_0);
  QV_TRY(PyValue a0_tau, alpha_0_tau);
  return qv::new_tuple({std::move(a0), std::move(a0_tau)});
}

// ---------------------------------------------------------------------------
// 5. Hydrogen density, state and root finder

PyResult check_hydrogen_state_range(const PyValue& p, const PyValue& T) {
  QV_CHECK(require(in_range(p, kHydrogenMinPressure, kHydrogenMaxPressure),
                   "the pressure must lie between 1 kPa and 1500 bar"));
  QV_CHECK(require(in_range(T, kHydrogenMinTemperature, kHydrogenMaxTemperature),
                   "the temperature must lie between 200 K and 700 K (gaseous hydrogen)"));
  return PyValue::none();
}

PyResult hydrogen_root_find(const PyValue& f, PyValue a, PyValue b, const PyValue& n) {
  QV_TRY(PyValue fa, call(f, a));
  QV_TRY(PyValue fb, call(f, b));
  const PyValue zero = PyValue::from_int(0);
  if (qv::values_equal(fa, zero)) return a;
  if (qv::values_equal(fb, zero)) return b;
  // A NaN compares false: it counts as not positive.
  QV_TRY(bool fa_positive, qv::py_lt(zero, fa));
  QV_TRY(bool fb_positive, qv::py_lt(zero, fb));
  QV_CHECK(require(fa_positive != fb_positive, kNoRoot));

  // side: which end was replaced last (-1 b, 1 a, 0 none); an end kept twice
  // in a row has its function value halved (the Illinois step).
  int side = 0;
  PyValue c = PyValue::none();
  QV_TRY(std::int64_t steps, qv::to_i64(n));
  for (std::int64_t step = 0; step < steps; ++step) {
    // the false-position point, or the midpoint when it leaves the bracket
    QV_TRY(c, (Calc(a) * fb - Calc(b) * fa) / (Calc(fb) - fa));
    QV_TRY(bool inside, both([&] { return min_of(a, b) < c; }, [&] { return Calc(c) < max_of(a, b); }));
    if (!inside) {
      QV_TRY(c, Calc(0.5) * (Calc(a) + b));
    }
    QV_TRY(PyValue fc, call(f, c));
    if (qv::values_equal(fc, zero)) return c;
    QV_TRY(bool narrow, truth(abs(Calc(b) - a) <= Calc(kRootRelativeWidth) * max_of(abs(a), abs(b))));
    if (narrow) return c;
    QV_TRY(bool fc_positive, qv::py_lt(zero, fc));
    QV_TRY(fb_positive, qv::py_lt(zero, fb));
    if (fc_positive == fb_positive) {
      b = c;
      fb = fc;
      if (side == -1) {
        QV_TRY(fa, qv::py_mul(fa, PyValue::from_float(0.5)));
      }
      side = -1;
    } else {
      a = c;
      fa = fc;
      if (side == 1) {
        QV_TRY(fb, qv::py_mul(fb, PyValue::from_float(0.5)));
      }
      side = 1;
    }
  }
  return c;
}

PyValue density_closure(PyValue T, PyValue p) {
  return native_function([T = std::move(T), p = std::move(p)](std::span<const PyValue> args) -> PyResult {
    const PyValue rho = args.empty() ? PyValue::none() : args[0];
    const Calc delta = Calc(rho) / h2_critical_density_const();
    const Calc tau = Calc(h2_critical_temperature_const()) / T;
    if (!delta.ok()) return delta;
    if (!tau.ok()) return tau;
    // p(rho, T) = rho R T (1 + delta d alpha_r / d delta), relative to p
    const Calc residual = helmholtz_residual(delta.value(), tau.value());
    const Calc model_pressure = ((Calc(rho) * gas_constant_const()) * T) * (Calc(1) + delta * residual[1]);
    return model_pressure / p - 1.0;
  });
}

PyResult hydrogen_density(const PyValue& p, const PyValue& T) {
  QV_TRY(PyValue rho_ideal, Calc(p) / (Calc(gas_constant_const()) * T));
  const PyValue closure = density_closure(T, p);
  QV_TRY(PyValue low, Calc(rho_ideal) * kDensityBracketLow);
  return hydrogen_root_find(closure, low, rho_ideal, PyValue::from_int(kRootFindSteps));
}

PyResult hydrogen_state(const PyValue& p, const PyValue& T) {
  QV_TRY(PyValue rho, hydrogen_density(p, T));
  QV_TRY(PyValue delta, Calc(rho) / h2_critical_density_const());
  QV_TRY(PyValue tau, Calc(h2_critical_temperature_const()) / T);
  QV_TRY(std::vector<PyValue> residual, unpacked(helmholtz_residual(delta, tau), 3));
  QV_TRY(std::vector<PyValue> ideal, unpacked(helmholtz_ideal(delta, tau), 2));
  const PyValue& alpha_r = residual[0];
  const PyValue& alpha_r_delta = residual[1];
  const PyValue& alpha_r_tau = residual[2];
  const PyValue& alpha_0 = ideal[0];
  const PyValue& alpha_0_tau = ideal[1];
  const Calc R = gas_constant_const();
  // s = R (tau (alpha_0_tau + alpha_r_tau) - alpha_0 - alpha_r) / M
  const Calc s = (R * ((Calc(tau) * (Calc(alpha_0_tau) + alpha_r_tau) - alpha_0) - alpha_r)) / molar_mass_h2_const();
  // h = R T (1 + tau (alpha_0_tau + alpha_r_tau) + delta alpha_r_delta) / M
  const Calc h = ((Calc(gas_constant_const()) * T) *
                  ((Calc(1) + Calc(tau) * (Calc(alpha_0_tau) + alpha_r_tau)) + Calc(delta) * alpha_r_delta)) /
                 molar_mass_h2_const();
  return tuple_of({s, h});
}

PyValue isentropic_closure(PyValue p2, PyValue s1) {
  return native_function([p2 = std::move(p2), s1 = std::move(s1)](std::span<const PyValue> args) -> PyResult {
    const PyValue T = args.empty() ? PyValue::none() : args[0];
    return Calc(hydrogen_state(p2, T))[0] - s1;
  });
}

// ---------------------------------------------------------------------------
// 6. Hydrogen tank and compression

PyResult energy_hydrogen_tank(PyValue V, PyValue p, PyValue T) {
  QV_CHECK(check_positive("the tank volume", qv::new_tuple({V})));
  QV_CHECK(check_hydrogen_state_range(p, T));
  const Calc rho_n = hydrogen_density(p, T);
  const Calc rho = rho_n * molar_mass_h2_const();
  // The ideal gas: rho = p M / (R T)
  const Calc rho_ideal = (Calc(p) / (Calc(gas_constant_const()) * T)) * molar_mass_h2_const();
  const Calc mass = rho * V;
  return outputs({
      {"rho", rho},
      {"Z", Calc(p) / ((rho_n * gas_constant_const()) * T)},
      {"mass", mass},
      {"rho_ideal", rho_ideal},
      {"mass_ideal", rho_ideal * V},
      {"ideal_over_real", rho_ideal / rho},
      {"energy_LHV_kWh", ((mass / molar_mass_h2_const()) * lhv_h2_const()) / kJoulesPerKilowattHour},
  });
}

PyResult energy_hydrogen_isothermal_compression(PyValue p1, PyValue p2, PyValue T) {
  QV_CHECK(check_hydrogen_state_range(p1, T));
  QV_CHECK(check_hydrogen_state_range(p2, T));
  QV_CHECK(require(Calc(p1) < p2, "the final pressure must exceed the initial pressure"));
  const Calc tau = Calc(h2_critical_temperature_const()) / T;
  QV_TRY(PyValue tau_value, tau);

  // g / (R T) = ln delta + alpha_r + delta d alpha_r / d delta, less the terms
  // in T alone, which cancel in the difference
  std::vector<Calc> g;
  for (const PyValue& p : {p1, p2}) {
    QV_TRY(PyValue rho, hydrogen_density(p, T));
    QV_TRY(PyValue delta, Calc(rho) / h2_critical_density_const());
    QV_TRY(std::vector<PyValue> residual, unpacked(helmholtz_residual(delta, tau_value), 3));
    const PyValue& alpha_r = residual[0];
    const PyValue& alpha_r_delta = residual[1];
    g.push_back((((log(delta) + alpha_r) + Calc(delta) * alpha_r_delta) * gas_constant_const()) * T);
  }
  const Calc w = (g[1] - g[0]) / molar_mass_h2_const();
  const Calc w_ideal = ((Calc(gas_constant_const()) * T) * log(Calc(p2) / p1)) / molar_mass_h2_const();
  return outputs({
      {"w", w},
      {"w_kWh_per_kg", w / kJoulesPerKilowattHour},
      {"w_ideal", w_ideal},
      {"real_over_ideal", w / w_ideal},
  });
}

PyResult energy_hydrogen_isentropic_compression(PyValue p1, PyValue T1, PyValue p2) {
  // Only the inlet is range-checked; the outlet pressure by its own bound and
  // the outlet temperature by the search bracket and the 1000 K limit.
  QV_CHECK(check_hydrogen_state_range(p1, T1));
  QV_CHECK(require(Calc(p1) < p2, "the final pressure must exceed the initial pressure"));
  QV_CHECK(require(Calc(p2) <= kHydrogenMaxPressure, "the final pressure must not exceed 1500 bar"));
  QV_TRY(std::vector<PyValue> inlet, unpacked(hydrogen_state(p1, T1), 2));
  const PyValue& s1 = inlet[0];
  const PyValue& h1 = inlet[1];

  // s(p2, T2) = s(p1, T1); the entropy rises with T along the outlet isobar
  const PyValue f = isentropic_closure(p2, s1);
  QV_TRY(PyValue T_high, Calc(kOutletBracketFactor) * T1);
  QV_TRY(PyValue T2, hydrogen_root_find(f, T1, T_high, PyValue::from_int(kRootFindSteps)));
  QV_CHECK(require(Calc(T2) <= kEquationOfStateMaxTemperature,
                   "the outlet temperature leaves the range of the equation of state (1000 K)"));
  const Calc h2 = Calc(hydrogen_state(p2, T2))[1];
  return outputs({
      {"T2", T2},
      {"w", h2 - h1},
      {"w_kWh_per_kg", (h2 - h1) / kJoulesPerKilowattHour},
  });
}

// ---------------------------------------------------------------------------
// 7. Batteries

PyResult energy_coulomb_counting(PyValue SOC0, PyValue Q, PyValue currents, PyValue dt) {
  QV_CHECK(require(is_real_number(SOC0) ? in_range(SOC0, 0, 1) : Calc(false),
                   "the initial state of charge must lie between 0 and 1 (or 0 and 100%)"));
  QV_CHECK(check_positive("the capacity and the time step", qv::new_tuple({Q, dt})));
  QV_TRY(PyValue count, qv::py_len(currents));
  QV_CHECK(require(Calc(1) <= count, "give at least one current"));

  // SOC_k = SOC0 - (I_1 + ... + I_k) dt / Q, each from the running charge
  Calc SOC = SOC0;
  Calc SOC_min = SOC0;
  Calc SOC_max = SOC0;
  Calc q = 0.0;
  QV_TRY(qv::ValueIter walk, qv::iter_begin(currents));
  while (qv::OptValue I = walk.next()) {
    QV_CHECK(check_finite("each current", *I));
    q = q + Calc(*I) * dt;
    SOC = Calc(SOC0) - q / Q;
    const Calc lowest = min_of(SOC_min, SOC);
    const Calc highest = max_of(SOC_max, SOC);
    SOC_min = lowest;
    SOC_max = highest;
  }
  QV_TRY(bool within, both([&] { return -Calc(kStateOfChargeTolerance) <= SOC_min; },
                           [&] { return SOC_max <= Calc(1) + kStateOfChargeTolerance; }));
  QV_CHECK(require(within, "the state of charge leaves the range 0 to 100% (more charge than the capacity)"));
  return outputs({
      {"SOC", SOC},
      {"SOC_min", SOC_min},
      {"SOC_max", SOC_max},
      {"charge_out", q},
      {"charge_out_Ah", q / kSecondsPerHour},
  });
}

namespace {

// The runtime's sum of a list built from values, from the int 0.
Calc sum_of(std::vector<PyValue> items) { return qv::py_sum(qv::new_list(std::move(items))); }

}  // namespace

PyResult energy_peukert(PyValue currents, PyValue times, PyValue I) {
  QV_TRY(PyValue tests, qv::py_len(currents));
  QV_TRY(PyValue run_times, qv::py_len(times));
  bool enough = qv::values_equal(tests, run_times);
  if (enough) {
    QV_TRY(enough, truth(Calc(2) <= tests));
  }
  QV_CHECK(require(enough, "give at least two discharge tests (a current and its run time each)"));
  const std::array<PyValue, 2> test_lists{currents, times};
  QV_TRY(std::vector<std::vector<PyValue>> test_pairs, zipped_rows(test_lists));
  for (const std::vector<PyValue>& test : test_pairs) {
    QV_TRY(bool positive, both([&] { return Calc(0) < test[0]; }, [&] { return Calc(0) < test[1]; }));
    QV_CHECK(require(positive, "test currents and run times must be positive"));
  }
  QV_TRY(PyValue distinct, qv::set_from_iterable(currents));
  QV_TRY(PyValue distinct_count, qv::py_len(distinct));
  QV_CHECK(require(qv::values_equal(distinct_count, tests), "the test currents must be different"));
  QV_CHECK(check_positive("the new discharge current", qv::new_tuple({I})));

  // ln t = ln C_p - k ln I, fitted by least squares
  QV_TRY(std::vector<PyValue> current_values, qv::iter_values(currents));
  QV_TRY(std::vector<PyValue> time_values, qv::iter_values(times));
  std::vector<PyValue> x;
  std::vector<PyValue> y;
  for (const PyValue& c : current_values) {
    QV_TRY(PyValue ln_c, qv::math_call("log", c));
    x.push_back(std::move(ln_c));
  }
  for (const PyValue& t : time_values) {
    QV_TRY(PyValue ln_t, qv::math_call("log", t));
    y.push_back(std::move(ln_t));
  }
  const Calc n = PyValue::from_int(static_cast<std::int64_t>(x.size()));
  QV_TRY(PyValue mean_x, sum_of(x) / n);
  QV_TRY(PyValue mean_y, sum_of(y) / n);
  std::vector<PyValue> products;
  std::vector<PyValue> squares;
  for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
    QV_TRY(PyValue product, (Calc(x[k]) - mean_x) * (Calc(y[k]) - mean_y));
    products.push_back(std::move(product));
  }
  for (const PyValue& a : x) {
    QV_TRY(PyValue square, pow(Calc(a) - mean_x, 2));
    squares.push_back(std::move(square));
  }
  const Calc S_xy = sum_of(std::move(products));
  const Calc S_xx = sum_of(std::move(squares));
  const Calc slope = S_xy / S_xx;
  const Calc intercept = Calc(mean_y) - (slope * mean_x);
  const Calc k = -slope;
  QV_CHECK(require(Calc(0) < k, "the run time must fall as the current rises (Peukert exponent k > 0)"));

  // t(I) = exp(ln C_p - k ln I), in logarithmic form rather than C_p I^-k
  const Calc runtime = exp(intercept + (slope * log(I)));
  return outputs({
      {"k", k},
      {"C_p", exp(intercept)},
      {"runtime_h", runtime},
      {"capacity_Ah", Calc(I) * runtime},
  });
}

PyResult energy_battery_rc_discharge(PyValue OCV, PyValue R0, PyValue R1, PyValue C1, PyValue I, PyValue t) {
  QV_CHECK(check_positive("the open-circuit voltage, R1 and C1", qv::new_tuple({OCV, R1, C1})));
  QV_CHECK(check_nonnegative("R0, the current and the time", qv::new_tuple({R0, I, t})));
  const Calc tau = Calc(R1) * C1;
  const Calc e1 = exp((-Calc(t)) / tau);
  // V_rc = I R1 (1 - e^(-t/tau)); V_t = OCV - I R0 - V_rc
  const Calc V_rc = (Calc(I) * R1) * (Calc(1) - e1);
  const Calc V_terminal = (Calc(OCV) - (Calc(I) * R0)) - V_rc;
  QV_CHECK(require(Calc(0) < V_terminal,
                   "the terminal voltage would fall to zero: the current is too large for this cell model"));
  // E = integral of I V_t dt; heat = I² R0 t + integral of V_rc² / R1 dt
  const Calc E_delivered =
      Calc(I) * (((Calc(OCV) - (Calc(I) * R0)) - (Calc(I) * R1)) * t + ((Calc(I) * R1) * tau) * (Calc(1) - e1));
  const Calc heat = ((Calc(I) * I) * R0) * t +
                    ((Calc(I) * I) * R1) * ((Calc(t) - (Calc(2) * tau) * (Calc(1) - e1)) +
                                            (tau / 2) * (Calc(1) - exp(((-Calc(2)) * t) / tau)));
  return outputs({
      {"V_terminal", V_terminal},
      {"V_rc", V_rc},
      {"E_delivered", E_delivered},
      {"E_Wh", E_delivered / kSecondsPerHour},
      {"heat", heat},
      {"tau", tau},
  });
}

PyResult energy_battery_pack_sizing(PyValue V_target, PyValue E_target, PyValue V_cell, PyValue Q_cell) {
  QV_CHECK(check_positive("the target voltage and energy and the cell voltage and capacity",
                          qv::new_tuple({V_target, E_target, V_cell, Q_cell})));
  // N_s = ceil(V / V_cell); N_p = ceil(E / (N_s V_cell Q_cell)), at least 1
  QV_TRY(PyValue voltage_ratio, Calc(V_target) / V_cell);
  QV_TRY(PyValue series_ceiling, ceil_tolerant(voltage_ratio));
  QV_TRY(PyValue N_s, max_of(1, series_ceiling));
  QV_TRY(PyValue energy_ratio, Calc(E_target) / ((Calc(N_s) * V_cell) * Q_cell));
  QV_TRY(PyValue parallel_ceiling, ceil_tolerant(energy_ratio));
  QV_TRY(PyValue N_p, max_of(1, parallel_ceiling));
  QV_CHECK(require(Calc(N_s) * N_p <= pow(Calc(kPackCellLimitBase), kPackCellLimitExponent),
                   "more than ten million cells"));
  return outputs({
      {"N_series", N_s},
      {"N_parallel", N_p},
      {"N_cells", Calc(N_s) * N_p},
      {"V_pack", Calc(N_s) * V_cell},
      {"E_pack_kWh", (((Calc(N_s) * N_p) * V_cell) * Q_cell) / kJoulesPerKilowattHour},
      {"Q_pack_Ah", (Calc(N_p) * Q_cell) / kSecondsPerHour},
  });
}

}  // namespace energy
