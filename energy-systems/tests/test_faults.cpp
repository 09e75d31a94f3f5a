// Fault procedures: the four capabilities end to end through solve, their
// documented questions, fault_analysis and the fault network reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "procedure_test_support.h"
#include "model/engine.h"
#include "procedures/faults.h"
#include "base/json.h"
#include "framework/lib.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// A network whose highest bus is 10^12 is refused within these; both are
// far above what the refusal takes, so a loaded machine does not fail it.
constexpr std::uint64_t kHugeBusStepBound = 1000;
constexpr std::chrono::seconds kHugeBusTimeBound{10};

qv::Answer solve_text(const std::string& request) {
  return qv::solve_request_text(energy::native_model(), request);
}

// ---------------------------------------------------------------------------
// End to end through solve

struct SolveCase {
  const char* name;
  const char* request;
  const char* outcome;
  const char* expected;  // the outputs when SOLVED, else the procedure's message
};

TEST(Faults, SolveRequests) {
  const SolveCase cases[] = {
      {"symmetrical worked example",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2}})", "SOLVED",
       "If=2.0 X_th=0.5 V=[0.6,0.0]"},
      {"symmetrical fault at bus 1",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":1}})", "SOLVED",
       "If=5.0 X_th=0.2 V=[0.0,0.0]"},
      {"symmetrical through Xf",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2,"Xf":0.3}})",
       "SOLVED", "If=1.25 X_th=0.5 V=[0.75,0.375]"},
      {"symmetrical Vf 1.05",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2; 1-2 0.3","fault_bus":2,"Vf":1.05}})",
       "SOLVED", "If=2.1 X_th=0.5 V=[0.63,0.0]"},
      {"symmetrical template network",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 0-2 0.15, 1-2 0.1, 2-3 0.25","fault_bus":3}})",
       "SOLVED", "If=2.85714285714 X_th=0.35 V=[0.809523809524,0.714285714286,0.0]"},
      {"symmetrical in amperes",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.1","fault_bus":1,"S_base":"100 MVA","V_base":"100 kV"}})",
       "SOLVED", "If=10.0 X_th=0.1 V=[0.0] If_A=5773.5026919"},
      {"symmetrical S_base without V_base",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.1","fault_bus":1,"S_base":"100 MVA"}})",
       "SOLVED", "If=10.0 X_th=0.1 V=[0.0]"},
      {"symmetrical parallel branches",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 0-1 0.2","fault_bus":1}})", "SOLVED",
       "If=10.0 X_th=0.1 V=[0.0]"},
      {"symmetrical island",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 2-3 0.1","fault_bus":1}})",
       "INVALID_INPUT", "the system is singular: the network does not determine every unknown"},
      {"symmetrical bus outside the network",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2; 1-2 0.3","fault_bus":5}})",
       "INVALID_INPUT", "the faulted bus must be one of 1..2"},
      {"symmetrical Vf too low",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2,"Vf":0.45}})",
       "INVALID_INPUT", "the prefault voltage must lie between 0.5 and 1.5 pu"},
      {"symmetrical Vf 1.5 allowed",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2,"Vf":1.5}})",
       "SOLVED", "If=3.0 X_th=0.5 V=[0.9,0.0]"},
      {"symmetrical negative Xf",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2,"Xf":-0.1}})",
       "INVALID_INPUT", "the fault reactance must be zero or positive"},
      {"symmetrical zero base power",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.1","fault_bus":1,"S_base":"0 MVA","V_base":"100 kV"}})",
       "INVALID_INPUT", "the base power and voltage must be a positive number"},
      {"symmetrical bus number of 2^63",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.1, 1-9223372036854775808 0.1","fault_bus":1}})",
       "INVALID_INPUT", "buses must be numbered 1 to n without gaps"},
      {"symmetrical bus number of 2^63 - 1",
       R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-9223372036854775807 0.1","fault_bus":1}})",
       "INVALID_INPUT", "buses must be numbered 1 to n without gaps"},

      {"slg worked example", R"({"key":"energy_slg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})", "SOLVED",
       "Ia=10.0 Ib=0.0 Ic=0.0 In=10.0 I1=3.33333333333 I2=3.33333333333 I0=3.33333333333 Va=0.0 Vb=1.0 Vc=1.0"},
      {"slg template", R"({"key":"energy_slg_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.35}})", "SOLVED",
       "Ia=3.52941176471 Ib=0.0 Ic=0.0 In=3.52941176471 I1=1.17647058824 I2=1.17647058824 I0=1.17647058824 "
       "Va=0.0 Vb=1.0637141953 Vc=1.0637141953"},
      {"slg through a fault impedance",
       R"({"key":"energy_slg_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.35,"Rf":0.1,"Xf":0.05,"Vf":1.05}})",
       "SOLVED",
       "Ia=3.01715279845 Ib=0.0 Ic=0.0 In=3.01715279845 I1=1.00571759948 I2=1.00571759948 I0=1.00571759948 "
       "Va=0.337327937792 Vb=1.12530834937 Vc=1.07759178478"},
      {"slg negative X0", R"({"key":"energy_slg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":-0.1}})", "INVALID_INPUT",
       "the sequence reactances must be a positive number"},
      {"slg Vf 1.6", R"({"key":"energy_slg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1,"Vf":1.6}})",
       "INVALID_INPUT", "the prefault voltage must lie between 0.5 and 1.5 pu"},

      {"ll worked example", R"({"key":"energy_ll_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})", "SOLVED",
       "Ia=0.0 Ib=8.66025403784 Ic=8.66025403784 In=0.0 I1=5.0 I2=5.0 I0=0.0 Va=1.0 Vb=0.5 Vc=0.5"},
      {"ll template", R"({"key":"energy_ll_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.35}})", "SOLVED",
       "Ia=0.0 Ib=3.46410161514 Ic=3.46410161514 In=0.0 I1=2.0 I2=2.0 I0=0.0 Va=1.0 Vb=0.5 Vc=0.5"},
      {"ll through a fault impedance",
       R"({"key":"energy_ll_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.35,"Rf":0.1,"Xf":0.05,"Vf":1.05}})",
       "SOLVED",
       "Ia=0.0 Ib=3.25330601081 Ic=3.25330601081 In=0.0 I1=1.8782971011 I2=1.8782971011 I0=0.0 Va=1.05 "
       "Vb=0.679313536762 Vc=0.394883677521"},
      {"ll negative X0", R"({"key":"energy_ll_fault","inputs":{"X1":0.1,"X2":0.1,"X0":-0.1}})", "INVALID_INPUT",
       "the sequence reactances must be a positive number"},
      {"ll Vf 0.4", R"({"key":"energy_ll_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1,"Vf":0.4}})", "INVALID_INPUT",
       "the prefault voltage must lie between 0.5 and 1.5 pu"},

      {"dlg worked example", R"({"key":"energy_dlg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})", "SOLVED",
       "Ia=0.0 Ib=10.0 Ic=10.0 In=10.0 I1=6.66666666667 I2=3.33333333333 I0=3.33333333333 Va=1.0 Vb=0.0 Vc=0.0"},
      {"dlg defaults given explicitly",
       R"({"key":"energy_dlg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1,"Rf":0.0,"Xf":0.0,"Vf":1.0}})", "SOLVED",
       "Ia=0.0 Ib=10.0 Ic=10.0 In=10.0 I1=6.66666666667 I2=3.33333333333 I0=3.33333333333 Va=1.0 Vb=0.0 Vc=0.0"},
      {"dlg template", R"({"key":"energy_dlg_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.35}})", "SOLVED",
       "Ia=0.0 Ib=3.80697712001 Ic=3.80697712001 In=3.15789473684 I1=2.52631578947 I2=1.47368421053 "
       "I0=1.05263157895 Va=1.10526315789 Vb=0.0 Vc=0.0"},
      {"dlg X0 0.58", R"({"key":"energy_dlg_fault","inputs":{"X1":0.25,"X2":0.25,"X0":0.58}})", "SOLVED",
       "Ia=0.0 Ib=3.62377342231 Ic=3.62377342231 In=2.12765957447 I1=2.35460992908 I2=1.64539007092 "
       "I0=0.709219858156 Va=1.23404255319 Vb=0.0 Vc=0.0"},
      {"dlg negative X0", R"({"key":"energy_dlg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":-0.1}})", "INVALID_INPUT",
       "the sequence reactances must be a positive number"},
      {"dlg negative Rf", R"({"key":"energy_dlg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1,"Rf":-0.01}})",
       "INVALID_INPUT", "the fault resistance and reactance must be zero or positive"},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const qv::Answer answer = solve_text(c.request);
    EXPECT_EQ(answer.outcome, c.outcome) << answer.message;
    if (answer.outcome == "SOLVED") {
      EXPECT_EQ(outputs_text(answer), c.expected);
    } else {
      const std::string ending = std::string(": ") + c.expected + ".";
      EXPECT_TRUE(answer.message.ends_with(ending)) << answer.message;
    }
  }
}

TEST(Faults, MissingReactanceNeedsInput) {
  for (const char* key : {"energy_slg_fault", "energy_ll_fault", "energy_dlg_fault"}) {
    SCOPED_TRACE(key);
    const qv::Answer answer =
        solve_text(std::string(R"({"key":")") + key + R"(","inputs":{"X1":0.1,"X2":0.1}})");
    EXPECT_EQ(answer.outcome, "NEEDS_INPUT");
  }
}

TEST(Faults, StructuredExamplesSolve) {
  const char* requests[] = {
      R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1 0.2, 1-2 0.3","fault_bus":2}})",
      R"({"key":"energy_slg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})",
      R"({"key":"energy_ll_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})",
      R"({"key":"energy_dlg_fault","inputs":{"X1":0.1,"X2":0.1,"X0":0.1}})",
  };
  for (const char* request : requests) {
    const qv::Answer answer = solve_text(request);
    EXPECT_EQ(answer.outcome, "SOLVED") << request << ": " << answer.message;
  }
}

// Every documented question of the four capabilities that carries inputs
// solves with them; its check variants either solve or are refused with a
// message (a variant such as "1-1 0.2" breaks a network rule on purpose).
TEST(Faults, DocumentedQuestionsSolve) {
  const std::vector<std::string> keys = {"energy_symmetrical_fault", "energy_slg_fault", "energy_ll_fault",
                                         "energy_dlg_fault"};
  int solved = 0;
  for (const qv::JsonValue& form : energy::native_model().data.forms()) {
    const qv::JsonValue* key = form.find("key");
    if (!key || !key->is_string()) continue;
    if (std::find(keys.begin(), keys.end(), *key->as_string()) == keys.end()) continue;
    const qv::JsonValue* q = form.find("q");
    SCOPED_TRACE(q && q->is_string() ? *q->as_string() : "?");
    ASSERT_EQ(*form.find("outcome")->as_string(), "SOLVED");

    auto request_for = [&](const qv::JsonValue& inputs) {
      return qv::json_write(qv::JsonValue::object({{"key", *key}, {"inputs", inputs}}));
    };
    const qv::Answer answer = solve_text(request_for(*form.find("inputs")));
    EXPECT_EQ(answer.outcome, "SOLVED") << answer.message;
    ++solved;
    if (const qv::JsonValue* checks = form.find("checks")) {
      for (const qv::JsonValue& check : checks->items()) {
        const qv::Answer variant = solve_text(request_for(*check.find("inputs")));
        EXPECT_TRUE(variant.outcome == "SOLVED" || (variant.outcome == "INVALID_INPUT" && !variant.message.empty()))
            << *check.find("q")->as_string() << ": " << variant.outcome << " " << variant.message;
      }
    }
  }
  EXPECT_EQ(solved, 9);
}

// ---------------------------------------------------------------------------
// fault_analysis

struct AnalysisCase {
  const char* name;
  const char* kind;
  double X1, X2, X0, Rf, Xf, Vf;
  const char* expected;  // the dict's repr, or "error: <message>"
};

TEST(FaultAnalysis, Cases) {
  const char* reactances = "error: the sequence reactances must be a positive number";
  const char* prefault = "error: the prefault voltage must lie between 0.5 and 1.5 pu";
  const AnalysisCase cases[] = {
      {"dlg with a fault resistance", "dlg", 0.2, 0.2, 0.1, 0.05, 0.0, 1.0,
       "{'Ia': 0.0, 'Ib': 6.58319506533, 'Ic': 3.48734035217, 'In': 6.0, 'I1': 3.35410196625, "
       "'I2': 1.80277563773, 'I0': 2.0, 'Va': 0.848528137424, 'Vb': 0.3, 'Vc': 0.3}"},
      {"dlg X0 0.24", "dlg", 0.1, 0.1, 0.24, 0.0, 0.0, 1.0,
       "{'Ia': 0.0, 'Ib': 9.03816718764, 'Ic': 9.03816718764, 'In': 5.1724137931, 'I1': 5.86206896552, "
       "'I2': 4.13793103448, 'I0': 1.72413793103, 'Va': 1.24137931034, 'Vb': 0.0, 'Vc': 0.0}"},
      {"another kind computes dlg", "three-phase", 0.1, 0.1, 0.1, 0.0, 0.0, 1.0,
       "{'Ia': 0.0, 'Ib': 10.0, 'Ic': 10.0, 'In': 10.0, 'I1': 6.66666666667, 'I2': 3.33333333333, "
       "'I0': 3.33333333333, 'Va': 1.0, 'Vb': 0.0, 'Vc': 0.0}"},
      {"ll ignores X0", "ll", 0.1, 0.1, 7.0, 0.0, 0.0, 1.0,
       "{'Ia': 0.0, 'Ib': 8.66025403784, 'Ic': 8.66025403784, 'In': 0.0, 'I1': 5.0, 'I2': 5.0, 'I0': 0.0, "
       "'Va': 1.0, 'Vb': 0.5, 'Vc': 0.5}"},
      {"Vf 0.5 allowed", "slg", 0.1, 0.1, 0.1, 0.0, 0.0, 0.5,
       "{'Ia': 5.0, 'Ib': 0.0, 'Ic': 0.0, 'In': 5.0, 'I1': 1.66666666667, 'I2': 1.66666666667, "
       "'I0': 1.66666666667, 'Va': 0.0, 'Vb': 0.5, 'Vc': 0.5}"},
      {"Vf 1.5 allowed", "slg", 0.1, 0.1, 0.1, 0.0, 0.0, 1.5,
       "{'Ia': 15.0, 'Ib': 0.0, 'Ic': 0.0, 'In': 15.0, 'I1': 5.0, 'I2': 5.0, 'I0': 5.0, 'Va': 0.0, "
       "'Vb': 1.5, 'Vc': 1.5}"},
      {"X1 zero", "slg", 0.0, 0.1, 0.1, 0.0, 0.0, 1.0, reactances},
      {"X0 negative", "ll", 0.1, 0.1, -0.1, 0.0, 0.0, 1.0, reactances},
      {"X2 infinite", "slg", 0.1, kInf, 0.1, 0.0, 0.0, 1.0, reactances},
      {"X0 NaN", "dlg", 0.1, 0.1, kNaN, 0.0, 0.0, 1.0, reactances},
      {"reactance reported before voltage", "slg", 0.1, 0.1, -0.1, 0.0, 0.0, 2.0, reactances},
      {"Rf negative", "slg", 0.1, 0.1, 0.1, -0.01, 0.0, 1.0,
       "error: the fault resistance and reactance must be zero or positive"},
      {"Xf infinite", "slg", 0.1, 0.1, 0.1, 0.0, kInf, 1.0,
       "error: the fault resistance and reactance must be zero or positive"},
      {"Vf 0.49", "slg", 0.1, 0.1, 0.1, 0.0, 0.0, 0.49, prefault},
      {"Vf 1.51", "ll", 0.1, 0.1, 0.1, 0.0, 0.0, 1.51, prefault},
      {"Vf NaN", "dlg", 0.1, 0.1, 0.1, 0.0, 0.0, kNaN, prefault},
  };
  for (const AnalysisCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown_message(energy::fault_analysis(s(c.kind), f(c.X1), f(c.X2), f(c.X0), f(c.Rf), f(c.Xf), f(c.Vf))),
              c.expected);
  }
}

TEST(FaultAnalysis, ChopSmallAndPhaseValues) {
  EXPECT_EQ(shown_message(energy::chop_small(f(1e-12), f(1.0))), "0.0");  // at the threshold
  EXPECT_EQ(shown_message(energy::chop_small(f(2e-12), f(1.0))), "2e-12");
  EXPECT_EQ(shown_message(energy::chop_small(f(1e-313), f(0.0))), "0.0");  // the scale floor
  EXPECT_EQ(shown_message(energy::rotation_operator_const()), "(-0.4999999999999998+0.8660254037844387j)");
  // A positive-sequence unit phasor: phases b and c lag by 120 and 240 degrees.
  EXPECT_EQ(shown_message(energy::sequence_to_phase(PyValue::from_int(0), f(1.0), PyValue::from_int(0))),
            "(1.0, (-0.5000000000000003-0.8660254037844384j), (-0.4999999999999998+0.8660254037844387j))");
}

// ---------------------------------------------------------------------------
// The fault network reader

// A network as the engine hands it over: (from, to, reactance) per branch,
// or (from, to) for a branch typed without a reactance.
PyValue network(std::vector<std::vector<const char*>> branches) {
  std::vector<PyValue> items;
  for (const auto& branch : branches) {
    std::vector<PyValue> parts{s(branch[0]), s(branch[1])};
    if (branch.size() > 2) parts.push_back(f(std::stod(branch[2])));
    items.push_back(qv::new_tuple(std::move(parts)));
  }
  return qv::new_list(std::move(items));
}

struct NetworkCase {
  const char* name;
  std::vector<std::vector<const char*>> branches;
  const char* expected;
};

TEST(FaultNetwork, Reader) {
  const char* gaps = "error: buses must be numbered 1 to n without gaps";
  const char* self_loop = "error: a branch must join two different nodes";
  const NetworkCase cases[] = {
      {"two buses", {{"0", "1", "0.2"}, {"1", "2", "0.3"}}, "([(0, 1, 0.2), (1, 2, 0.3)], 2)"},
      {"one bus", {{"0", "1", "0.1"}}, "([(0, 1, 0.1)], 1)"},
      {"template network",
       {{"0", "1", "0.2"}, {"0", "2", "0.15"}, {"1", "2", "0.1"}, {"2", "3", "0.25"}},
       "([(0, 1, 0.2), (0, 2, 0.15), (1, 2, 0.1), (2, 3, 0.25)], 3)"},
      {"ends kept as typed", {{"1", "0", "0.2"}}, "([(1, 0, 0.2)], 1)"},
      {"parallel branches kept", {{"0", "1", "0.2"}, {"0", "1", "0.2"}}, "([(0, 1, 0.2), (0, 1, 0.2)], 1)"},
      {"no reactance", {{"0", "1"}},
       "error: each branch is 'i-j x' with its reactance in per unit; node 0 is the reference"},
      {"bus to itself", {{"1", "1", "0.2"}}, self_loop},
      {"zero reactance", {{"0", "1", "0"}}, "error: branch reactances must be positive"},
      {"negative reactance", {{"0", "1", "-0.2"}}, "error: branch reactances must be positive"},
      {"NaN reactance", {{"0", "1", "nan"}}, "error: branch reactances must be positive"},
      {"letter bus", {{"0", "a", "0.2"}}, "error: bus names must be whole numbers 1, 2, 3, ... (got 'a')"},
      {"negative bus", {{"0", "-1", "0.2"}}, "error: bus names must be whole numbers 1, 2, 3, ... (got '-1')"},
      {"a gap", {{"0", "1", "0.2"}, {"1", "3", "0.3"}}, gaps},
      {"a far bus", {{"0", "1000000000000", "0.1"}}, gaps},
      {"bus 2^63 - 1", {{"0", "9223372036854775807", "0.1"}}, gaps},
      {"bus 2^63", {{"0", "1", "0.1"}, {"1", "9223372036854775808", "0.1"}}, gaps},
      {"bus of 40 digits", {{"0", "1234567890123456789012345678901234567890", "0.1"}}, gaps},
      {"no source", {{"1", "2", "0.2"}}, "error: at least one branch must connect to the reference node 0 (a source)"},
      {"branch rule before the gap rule", {{"1", "1", "0.2"}, {"0", "5", "0.1"}}, self_loop},
      {"second branch's rule before the gap rule", {{"0", "1", "0.2"}, {"2", "2", "0.3"}}, self_loop},
  };
  for (const NetworkCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown_message(energy::parse_fault_network(network(c.branches))), c.expected);
  }
}

TEST(FaultNetwork, AReactanceTextIsReadAsAFloat) {
  PyValue typed = qv::new_list({qv::new_tuple({s("0"), s("1"), s("0.25")})});
  EXPECT_EQ(shown_message(energy::parse_fault_network(typed)), "([(0, 1, 0.25)], 1)");
  PyValue bad = qv::new_list({qv::new_tuple({s("0"), s("1"), s("x")})});
  EXPECT_EQ(shown_message(energy::parse_fault_network(bad)), "error: could not convert string to float: 'x'");
}

// The gap rule counts buses and never walks up to the highest number, so a
// huge one is refused at once. A walk in counted steps would pass the step
// bound (the refusal takes a handful); a native walk would pass the clock's,
// which is kept generous: the refusal takes a few milliseconds once the model
// is loaded, so only a walk of 10^12 buses comes near it.
TEST(FaultNetwork, AHugeBusIsRefusedAtOnce) {
  energy::native_model();  // loaded before the count and the clock
  const std::uint64_t before = qv::work_counter();
  const auto start = std::chrono::steady_clock::now();
  const qv::Answer answer = solve_text(
      R"({"key":"energy_symmetrical_fault","inputs":{"network":"0-1000000000000 0.1","fault_bus":1}})");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const std::uint64_t steps = qv::work_counter() - before;
  EXPECT_EQ(answer.outcome, "INVALID_INPUT");
  EXPECT_TRUE(answer.message.ends_with(": buses must be numbered 1 to n without gaps.")) << answer.message;
  EXPECT_LT(steps, kHugeBusStepBound);
  EXPECT_LT(elapsed, kHugeBusTimeBound);
}

}  // namespace
