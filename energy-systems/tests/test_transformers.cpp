// Transformer procedures: the T-circuit load flow called directly, the five
// capabilities end to end through solve against rows computed by CPython in
// the bodies' order of operations, and their refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "modules/py_builtins.h"
#include "procedure_test_support.h"
#include "procedures/transformers.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

PyValue c(double re, double im) { return PyValue::from_complex(re, im); }

// The real and imaginary parts of a complex result element.
std::pair<double, double> parts(const PyValue& tuple, std::int64_t index) {
  const PyResult element = qv::get_item(tuple, i(index));
  if (!element.ok()) return {kNaN, kNaN};
  return qv::as_complex(element.value()).value_or(std::pair{kNaN, kNaN});
}

double modulus(std::pair<double, double> z) { return std::hypot(z.first, z.second); }

// ---------------------------------------------------------------------------
// The T-circuit load flow

// The transformer of the loading example: 630 kVA, vk 6 %, vkr 1.2 %, 1.5 kW
// no-load loss and 0.3 % no-load current, in per unit of its rating.
const double kVkr = 0.012;
const double kVx = std::sqrt(0.06 * 0.06 - 0.012 * 0.012);
const double kG = 1500.0 / 630000.0;
const double kB = -std::sqrt(0.003 * 0.003 - kG * kG);

TEST(TransformerLoadFlow, NoLoadWithoutMagnetisingBranchTakesNoStep) {
  const PyResult r = energy::transformer_load_flow(c(kVkr, kVx), c(0.0, 0.0), c(0.0, 0.0));
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(parts(r.value(), 0), (std::pair{1.0, 0.0}));
  EXPECT_EQ(modulus(parts(r.value(), 1)), 0.0);
  EXPECT_EQ(modulus(parts(r.value(), 2)), 0.0);
}

TEST(TransformerLoadFlow, NoLoadDrawsTheMagnetisingCurrent) {
  const PyResult r = energy::transformer_load_flow(c(kVkr, kVx), c(kG, kB), c(0.0, 0.0));
  ASSERT_TRUE(r.ok()) << r.error().message();
  const auto [re, im] = parts(r.value(), 0);
  EXPECT_NE(re, 1.0);
  EXPECT_LT(std::abs(re - 1.0), 1e-4);
  // With no load current the middle node is the load node, so the supply
  // current is exactly the branch current V2 y_m.
  const auto [i_re, i_im] = parts(r.value(), 1);
  EXPECT_EQ(i_re, re * kG - im * kB);
  EXPECT_EQ(i_im, re * kB + im * kG);
  EXPECT_EQ(modulus(parts(r.value(), 2)), 0.0);
}

TEST(TransformerLoadFlow, LoadsAndOverloads) {
  struct Case {
    const char* name;
    double p, q;  // per unit of 630 kVA
    double V2_modulus;
    const char* message;  // null when solved
  };
  const Case cases[] = {
      {"rated load", 400000.0 / 630000.0, 150000.0 / 630000.0, 0.9771887833, nullptr},
      {"heavy load", 3e6 / 630000.0, 9e5 / 630000.0, 0.7471407808, nullptr},
      {"capacitive load lifts the voltage", 400000.0 / 630000.0, -300000.0 / 630000.0, 1.0190323584, nullptr},
      {"beyond what it can deliver", 4e6 / 630000.0, 1.2e6 / 630000.0, 0.0,
       "the transformer cannot supply this load (no load-flow solution)"},
  };
  for (const Case& k : cases) {
    const PyResult r = energy::transformer_load_flow(c(kVkr, kVx), c(kG, kB), c(k.p, k.q));
    if (k.message) {
      ASSERT_FALSE(r.ok()) << k.name;
      EXPECT_EQ(r.error().kind(), qv::ErrorKind::Value) << k.name;
      EXPECT_EQ(r.error().message(), k.message) << k.name;
      continue;
    }
    ASSERT_TRUE(r.ok()) << k.name << ": " << r.error().message();
    EXPECT_NEAR(modulus(parts(r.value(), 0)), k.V2_modulus, 1e-9) << k.name;
  }
}

// ---------------------------------------------------------------------------
// Solved cases: every output equal to the last digit

TEST(TransformersSolve, ReferenceCases) {
  expect_reference_cases(
      {
#include "transformers_reference_cases.inc"
      },
      OutputsCompared::kInOrder);
}

// ---------------------------------------------------------------------------
// Refusals through solve: one table per capability

// The inputs of a documented question with some of them given again: in a
// request a later key replaces an earlier one.
#define LOADING_WITH(changes)                                                                                    \
  R"("sn": 630000, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400000, )" \
     R"("Q": 150000, )" changes

TEST(TransformersRefusals, Loading) {
  const char* vk_message =
      "need 0 < vkr < vk (short-circuit voltages as fractions or percentages, vk below 50%)";
  expect_refusals(
      "energy_transformer_loading",
      {
          {"zero rating", LOADING_WITH(R"("sn": 0)"), "the rating and the voltages must be a positive number"},
          {"equal rated voltages", LOADING_WITH(R"("V_lv": 20000)"),
           "the high-voltage side must have the higher rated voltage"},
          {"vkr above vk", LOADING_WITH(R"("vkr": 0.07)"), vk_message},
          {"vkr equal to vk", LOADING_WITH(R"("vkr": 0.06)"), vk_message},
          {"vkr zero", LOADING_WITH(R"("vkr": 0)"), vk_message},
          {"vk at 50%", LOADING_WITH(R"("vk": 0.5)"), vk_message},
          {"vk as a bare percentage", LOADING_WITH(R"("vk": 6)"), vk_message},
          {"negative no-load loss", LOADING_WITH(R"("P0": -1)"),
           "the no-load loss and current must be zero or positive"},
          {"no-load current below the loss", LOADING_WITH(R"("i0": 0.002)"),
           "the no-load current must cover the no-load loss (i0 >= P0/sn)"},
          {"negative load power", LOADING_WITH(R"("P": -1)"), "the load real power must be zero or positive"},
          {"overload", LOADING_WITH(R"("P": 4000000, "Q": 1200000)"),
           "the transformer cannot supply this load (no load-flow solution)"},
          // Just past the largest load the steps circle the vanished solution
          // without leaving the voltage window.
          {"just past the largest load", LOADING_WITH(R"("P": 3209800, "Q": 1203675)"),
           "the transformer load flow did not converge"},
      });
}

TEST(TransformersRefusals, MaxEfficiency) {
  const char* pf_message = "the power factor must lie in (0, 1]";
  expect_refusals("energy_transformer_max_efficiency",
                  {
                      {"no core loss", R"("S": 100000, "P_core": 0, "P_cu_fl": 2000, "pf": 1)",
                       "the rating and the losses must be a positive number"},
                      {"no core loss before a bad pf", R"("S": 100000, "P_core": 0, "P_cu_fl": 2000, "pf": 2)",
                       "the rating and the losses must be a positive number"},
                      {"pf zero", R"("S": 100000, "P_core": 500, "P_cu_fl": 2000, "pf": 0)", pf_message},
                      {"pf negative", R"("S": 100000, "P_core": 500, "P_cu_fl": 2000, "pf": -0.5)", pf_message},
                      {"pf above 1", R"("S": 100000, "P_core": 500, "P_cu_fl": 2000, "pf": 1.2)", pf_message},
                  });
}

TEST(TransformersRefusals, Tests) {
  const char* oc_power = "the open-circuit power must be below V I (power factor below 1)";
  const char* sc_power = "the short-circuit power must be below V I (power factor below 1)";
  expect_refusals(
      "energy_transformer_tests",
      {
          {"open-circuit power above V I", R"("Voc": 100, "Ioc": 1, "Poc": 160, "Vsc": 50, "Isc": 10, "Psc": 300)",
           oc_power},
          {"open-circuit power equal to V I", R"("Voc": 100, "Ioc": 1, "Poc": 100, "Vsc": 50, "Isc": 10, "Psc": 300)",
           oc_power},
          {"short-circuit power equal to V I", R"("Voc": 100, "Ioc": 1, "Poc": 60, "Vsc": 50, "Isc": 10, "Psc": 500)",
           sc_power},
          {"both powers too high", R"("Voc": 100, "Ioc": 1, "Poc": 160, "Vsc": 50, "Isc": 10, "Psc": 600)", oc_power},
          {"zero open-circuit voltage", R"("Voc": 0, "Ioc": 1, "Poc": 160, "Vsc": 50, "Isc": 10, "Psc": 300)",
           "the open-circuit readings must be a positive number"},
          {"negative short-circuit current before the open-circuit power",
           R"("Voc": 100, "Ioc": 1, "Poc": 160, "Vsc": 50, "Isc": -10, "Psc": 300)",
           "the short-circuit readings must be a positive number"},
          // 3 x 0.1 rounds above 0.3, so the power passes its test, yet the
          // readings leave no magnetizing current to find a reactance from.
          {"open-circuit power within rounding of V I",
           R"("Voc": 3, "Ioc": 0.1, "Poc": 0.3, "Vsc": 50, "Isc": 10, "Psc": 300)",
           "the open-circuit readings leave no magnetizing current (their power equals V I)"},
          // Z^2 - R^2 rounds below zero although P < V I: the square root's
          // own refusal.
          {"short-circuit power within rounding of V I, below zero",
           R"("Voc": 100, "Ioc": 1, "Poc": 60, "Vsc": 393.9, "Isc": 4.163, "Psc": 1639.8057)", "math domain error"},
      });
}

#define PERFORMANCE_WITH(changes)                                                                                   \
  R"("S": 10000, "V1": 1000, "V2": 100, "Req": 1, "Xeq": 0, "Rc": 1e9, "Xm": 1e9, "load": 1, "pf": 1, )" changes

TEST(TransformersRefusals, Performance) {
  const char* load_message = "the load must lie between 0 and 2 times the rating (a fraction, or a percentage)";
  const char* pf_message = "the power factor must lie in (0, 1]";
  expect_refusals(
      "energy_transformer_performance",
      {
          {"zero rating", PERFORMANCE_WITH(R"("S": 0)"), "the rating and the rated voltages must be a positive number"},
          {"negative series resistance", PERFORMANCE_WITH(R"("Req": -1)"),
           "the series resistance and reactance must be zero or positive"},
          {"negative series reactance", PERFORMANCE_WITH(R"("Xeq": -1)"),
           "the series resistance and reactance must be zero or positive"},
          {"no core-loss resistance before a bad load", PERFORMANCE_WITH(R"("Rc": 0, "load": 3)"),
           "the core-loss resistance and the magnetizing reactance must be a positive number"},
          {"no magnetizing reactance", PERFORMANCE_WITH(R"("Xm": 0)"),
           "the core-loss resistance and the magnetizing reactance must be a positive number"},
          {"three times the rating", PERFORMANCE_WITH(R"("load": 3)"), load_message},
          {"no load", PERFORMANCE_WITH(R"("load": 0)"), load_message},
          {"negative load", PERFORMANCE_WITH(R"("load": -0.5)"), load_message},
          {"a percentage as a bare number", PERFORMANCE_WITH(R"("load": 50)"), load_message},
          {"bad load before a bad pf", PERFORMANCE_WITH(R"("load": 3, "pf": 2)"), load_message},
          {"pf zero", PERFORMANCE_WITH(R"("pf": 0)"), pf_message},
          {"pf negative", PERFORMANCE_WITH(R"("pf": -0.8)"), pf_message},
          {"pf above 1", PERFORMANCE_WITH(R"("pf": 1.2, "pf_type": "leading")"), pf_message},
      });
}

#define PARALLEL_WITH(changes)                                                                                 \
  R"("S1": 500000, "vk1": 0.05, "vkr1": 0.01, "S2": 500000, "vk2": 0.05, "vkr2": 0.01, "V_lv": 400, "P": 600000, )" \
     R"("Q": 200000, )" changes

TEST(TransformersRefusals, Parallel) {
  const char* vk_message = "need 0 <= vkr < vk below 50% for each transformer";
  const char* positive = "the ratings and the voltage must be a positive number";
  expect_refusals("energy_parallel_transformers",
                  {
                      {"vkr above vk", PARALLEL_WITH(R"("vkr1": 0.06)"), vk_message},
                      {"vkr equal to vk", PARALLEL_WITH(R"("vkr1": 0.05)"), vk_message},
                      {"vk at 50%", PARALLEL_WITH(R"("vk1": 0.5)"), vk_message},
                      {"vk as a bare percentage", PARALLEL_WITH(R"("vk1": 5)"), vk_message},
                      {"negative vkr of the second unit", PARALLEL_WITH(R"("vkr2": -0.01)"), vk_message},
                      {"zero rating before bad short-circuit data",
                       PARALLEL_WITH(R"("S1": 0, "vkr1": 0.06)"), positive},
                      {"negative second rating", PARALLEL_WITH(R"("S2": -500000)"), positive},
                      {"zero voltage", PARALLEL_WITH(R"("V_lv": 0)"), positive},
                  });
}

}  // namespace
