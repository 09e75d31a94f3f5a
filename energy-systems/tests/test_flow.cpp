// Power flow, dispatch and stability procedures: worked values and refusals
// end to end through solve, reference cases computed by CPython, the
// documented questions of these capabilities, and the bodies called directly
// for what the engine's input checks never let through.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "procedure_test_support.h"
#include "framework/procedure_support.h"
#include "procedures/flow.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// A list of rows of floats, as the dispatcher delivers a matrix input.
PyValue matrix(std::initializer_list<std::initializer_list<double>> rows) {
  // The braces make doubles of whole-number literals, so a bus written as 1 reaches the procedure
  // as 1.0. The bodies must therefore tell by value whether a bus is a whole number, which is why
  // the refusal tables try bus 1.5.
  std::vector<PyValue> values;
  for (const auto& row : rows) {
    std::vector<PyValue> items;
    for (double x : row) items.push_back(f(x));
    values.push_back(qv::new_list(std::move(items)));
  }
  return qv::new_list(std::move(values));
}

// ---------------------------------------------------------------------------
// Worked values through solve

struct SolveCase {
  // Shown in failure output to tell the rows of a table apart; it plays no part in the comparison.
  const char* name;
  const char* key;
  // The members of a JSON object without the enclosing braces, as solve_text takes them.
  const char* inputs;
  // Compared as text with the answer's outcome: "SOLVED" or "INVALID_INPUT" in the tables below.
  const char* outcome;
  const char* expected;  // the outputs when SOLVED, else the procedure's message
};

// The model data's name of each capability, which starts every refusal.
std::string procedure_name(std::string_view key) {
  // An unknown key gives an empty name instead of a null dereference, so a mistyped key shows up
  // as a message that does not match rather than as a crash.
  const qv::ProcedureRecord* record = record_of(key);
  return record ? record->name : "";
}

// Runs every row through solve and compares the outcome first, then either the outputs or the
// message. The checks are EXPECT, so one failing row does not hide the rows after it.
void expect_answers(const std::vector<SolveCase>& cases) {
  for (const SolveCase& c : cases) {
    const qv::Answer answer = solve_text(c.key, c.inputs);
    EXPECT_EQ(answer.outcome, c.outcome) << c.name << ": " << answer.message;
    // The branch follows the outcome that came back, not the one the row asks for. A row that
    // expects a refusal but gets solved fails twice, and the second failure prints the outputs
    // that were computed.
    if (answer.outcome == qv::kSolved) {
      EXPECT_EQ(outputs_text(answer), c.expected) << c.name;
    } else {
      // The capability's name, a colon and the final full stop are added here, so a row holds just
      // the sentence between them. A full stop typed into a row would be doubled and fail.
      EXPECT_EQ(answer.message, procedure_name(c.key) + ": " + c.expected + ".") << c.name;
    }
  }
}

// Two rows can be checked by hand. The charged line has half its shunt, 0.5, at each end, so at no
// load V2 = 1 / (1 - 0.5 * 0.5) = 1.3333, and the slack absorbs 0.5 + 0.5 * 1.7778 - 0.5 *
// 0.6667^2 = 1.16667 of reactive power. The two parallel lines of 0.5 act as one of 0.25, so sin(2
// delta) = 2 * 0.5 * 0.25 = 0.25, delta = 7.2388 degrees and V2 = cos(delta) = 0.99203.
TEST(FlowSolve, NewtonLoadFlow) {
  const char* key = "energy_newton_load_flow";
  // In the generator row the gens text names bus 3 before bus 2, yet Q_gen starts with bus 2's
  // -0.2856. Its power balance holds too: 0.4061 from the slack plus 0.5 from the generators, less
  // the loads of 0.9, leaves the loss of 0.0061. The island pair differs in the load alone:
  // without one the flat start already has zero mismatch, so the network is accepted although
  // buses 3 and 4 have no path to the slack.
  expect_answers({
      {"worked example: zero mismatch at the flat start", key, R"("lines": "1 2 0.0 0.5 0.0", "loads": "2 0.0 0.0")",
       "SOLVED", "V=[1.0,1.0] angle_deg=[0.0,0.0] P_slack=0.0 Q_slack=0.0 P_loss=0.0 Q_gen=[]"},
      {"charged lossless line at no load", key, R"("lines": "1 2 0 0.5 1", "loads": "2 0 0")", "SOLVED",
       "V=[1.0,1.33333333333] angle_deg=[0.0,0.0] P_slack=0.0 Q_slack=-1.16666666667 P_loss=0.0 Q_gen=[]"},
      {"first documented question", key,
       R"("lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.5 0.2; 3 0.4 0.15")",
       "SOLVED",
       "V=[1.0,0.972350610914,0.954996661252] angle_deg=[0.0,-1.99610334306,-3.36522247915] "
       "P_slack=0.917756803106 Q_slack=0.331613347535 P_loss=0.0177568031055 Q_gen=[]"},
      {"stiff network that stalls near 1e-13", key,
       R"("lines": "1 2 0.00005 0.0005 0; 2 3 0.00005 0.0005 0; 1 3 0.00005 0.0005 0", "loads": "2 0.9 0.3; 3 0.7 0.2")",
       "SOLVED",
       "V=[1.0,0.999824892475,0.999844900971] angle_deg=[0.0,-0.023113297401,-0.0212982834942] "
       "P_slack=1.60007069022 Q_slack=0.500706902222 P_loss=7.06902222254e-05 Q_gen=[]"},
      {"generators listed by ascending bus", key,
       R"("lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.5 0.2; 3 0.4 0.15",
          "gens": "3 0.3 1.02; 2 0.2 1.01", "V1": 1.04)",
       "SOLVED",
       "V=[1.04,1.01,1.02] angle_deg=[0.0,-0.584743377455,-0.905440126028] P_slack=0.406098619745 "
       "Q_slack=0.443020062848 P_loss=0.00609861974479 Q_gen=[-0.285612252233,0.132232548619]"},
      {"third documented question: diverges", key, R"("lines": "1 2 0.02 0.06 0.03", "loads": "2 50 20")",
       "INVALID_INPUT", "the load flow diverged (the network cannot carry this loading)"},
      {"two islands with a load", key, R"("lines": "1 2 0 0.5 0; 3 4 0 0.5 0", "loads": "2 0.5 0.1")", "INVALID_INPUT",
       "the system is singular: the network does not determine every unknown"},
      {"two islands without a load", key, R"("lines": "1 2 0 0.5 0; 3 4 0 0.5 0", "loads": "2 0 0")", "SOLVED",
       "V=[1.0,1.0,1.0,1.0] angle_deg=[0.0,0.0,0.0,0.0] P_slack=0.0 Q_slack=0.0 P_loss=0.0 Q_gen=[]"},
      {"parallel lines add up", key, R"("lines": "1 2 0 0.5 0; 1 2 0 0.5 0", "loads": "2 0.5 0")", "SOLVED",
       "V=[1.0,0.992029696267] angle_deg=[0.0,-7.23875609296] P_slack=0.5 Q_slack=0.0635083268963 P_loss=0.0 "
       "Q_gen=[]"},
  });
}

TEST(FlowSolve, DcPowerFlow) {
  const char* key = "energy_dc_power_flow";
  // The number of injections asked for follows from the highest bus named: lines that reach bus 4
  // need 3 values. In the last row the injections 0, 0.5 and -0.5 balance within the island of
  // buses 3 and 4, and the system is still singular because nothing ties that island's angles to
  // the slack.
  expect_answers({
      {"worked example", key, R"("lines": "1-2 0.1, 2-3 0.2", "P": "0, -1")", "SOLVED",
       "theta_deg=[0.0,-5.72957795131,-17.1887338539] flows=[1.0,1.0] P_slack=1.0"},
      {"first documented question", key, R"("lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "[0.5, -1.2]")", "SOLVED",
       "theta_deg=[0.0,-0.156261216854,-7.70888669812] flows=[0.0272727272727,0.672727272727,0.527272727273] "
       "P_slack=0.7"},
      {"parallel lines each carry a flow", key, R"("lines": "1-2 0.1, 2-3 0.2, 2-3 0.2", "P": "0, -1")", "SOLVED",
       "theta_deg=[0.0,-5.72957795131,-11.4591559026] flows=[1.0,0.5,0.5] P_slack=1.0"},
      {"injections summing to zero", key, R"("lines": "1-2 0.1", "P": "0")", "SOLVED",
       "theta_deg=[0.0,0.0] flows=[0.0] P_slack=0.0"},
      {"bus 4 named but three injections missing", key, R"("lines": "1-2 0.1, 1-4 0.2, 2-3 0.25", "P": "0.5, -1.2")",
       "INVALID_INPUT", "give the net injections of buses 2 to 4 (3 values); bus 1 is the slack"},
      {"third documented question", key, R"("lines": "1-2 0.1, 2-3 0.2", "P": "[0, -1, 2]")", "INVALID_INPUT",
       "give the net injections of buses 2 to 3 (2 values); bus 1 is the slack"},
      {"two islands", key, R"("lines": "1-2 0.1, 3-4 0.2", "P": "0, 0.5, -0.5")", "INVALID_INPUT",
       "the system is singular: the network does not determine every unknown"},
  });
}

// The clearing rows follow the equal-area rule. With Pm 1 and both limits 2, delta0 = asin(1/2) =
// 30 degrees and delta_max = 150. With no transfer during the fault, cos(delta_cr) = (2.0944 -
// 1.7321) / 2 = 0.1812, so delta_cr = 79.56 degrees. With H = 5 s and f = 50 Hz the rotor needs
// sqrt(4 * 5 * 0.8650 / 314.16) = 0.2347 s to swing the 0.8650 rad from delta0.
TEST(FlowSolve, DispatchDroopTwoBusPowerAngleClearing) {
  // The columns are a, b, c, Pmin and Pmax. The minimum outputs add up to 200 + 150 + 100 = 450
  // and the maximum outputs to 450 + 350 + 225 = 1025, which is the range a demand has to fall in.
  const char* units3 = R"("costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225")";
  const std::string dispatch = "energy_economic_dispatch";
  // At 800 no limit binds: lambda 8.5 gives (8.5 - 5.3) / 0.008 = 400, (8.5 - 5.5) / 0.012 = 250
  // and (8.5 - 5.8) / 0.018 = 150. At 451, one above the total minimum, units 2 and 3 stay at 150
  // and 100, so unit 1 alone sets lambda = 5.3 + 0.008 * 201 = 6.908.
  const std::vector<std::pair<std::string, std::string>> dispatch_cases = {
      {std::string(units3) + R"(, "demand": 800)", "lambda_=8.5 P=[400.0,250.0,150.0] cost=6682.5"},
      {std::string(units3) + R"(, "demand": 451)", "lambda_=6.908 P=[201.0,150.0,100.0] cost=3956.904"},
  };
  for (const auto& [inputs, expected] : dispatch_cases)
    EXPECT_EQ(outputs_text(solve_text(dispatch, inputs)), expected) << inputs;

  // With unit 2 at 7.63, lambda 9.4 asks unit 1 for 512.5 and unit 2 for 147.5, so they are held
  // at 450 and 150 and unit 3 supplies the remaining 200. In the first droop row the units answer
  // with 500 / (0.05 * 50) = 200 and 300 / (0.04 * 50) = 150 MW per Hz, so a step of 100 lowers
  // the frequency by 100 / 350 = 0.2857 Hz. The lossless two-bus line can deliver Vs^2 / (2 X) = 2
  // MW, where the voltage has fallen to Vs / sqrt(2) = 1414.2.
  expect_answers({
      {"dispatch: unit 2 priced above the others", "energy_economic_dispatch",
       R"("costs": "500 5.3 0.004 200 450; 400 7.63 0.006 150 350; 200 5.8 0.009 100 225", "demand": 800)", "SOLVED",
       "lambda_=9.4 P=[450.0,150.0,200.0] cost=7094.5"},
      {"dispatch: one unit", "energy_economic_dispatch", R"("costs": "500 5.3 0.004 200 450", "demand": 300)",
       "SOLVED", "lambda_=7.7 P=[300.0] cost=2450.0"},
      {"droop: first documented question", "energy_droop_sharing",
       R"("R": [0.05, 0.04], "ratings": [500, 300], "dP": 100, "f0": "50 Hz")", "SOLVED",
       "df=-0.285714285714 f=49.7142857143 dP_gen=[57.1428571429,42.8571428571] dP_load_damping=0.0"},
      {"droop: with damping", "energy_droop_sharing",
       R"("R": [0.05, 0.05], "ratings": [500, 500], "dP": 100, "f0": "50 Hz", "D": 20)", "SOLVED",
       "df=-0.238095238095 f=49.7619047619 dP_gen=[47.619047619,47.619047619] dP_load_damping=4.7619047619"},
      {"droop: load decrease", "energy_droop_sharing",
       R"("R": [0.05, 0.05], "ratings": [500, 500], "dP": -100, "f0": "50 Hz")", "SOLVED",
       "df=0.25 f=50.25 dP_gen=[-50.0,-50.0] dP_load_damping=0.0"},
      {"two-bus: first documented question", "energy_two_bus_load_flow",
       R"("Vs": "33 kV", "R": "3 ohm", "X": "12 ohm", "P": "10 MW", "Q": "5 Mvar")", "SOLVED",
       "Vr=29790.0902554 delta_deg=-6.13133975661 I=216.681862604 P_loss=422559.266235 Q_loss=1690237.06494 "
       "voltage_drop_pct=9.72699922621"},
      {"two-bus: at the transfer limit", "energy_two_bus_load_flow",
       R"("Vs": "2 kV", "R": "0 ohm", "X": "1 ohm", "P": "2 MW", "Q": "0 var")", "SOLVED",
       "Vr=1414.21356237 delta_deg=-45.0 I=816.496580928 P_loss=0.0 Q_loss=2e+06 voltage_drop_pct=29.2893218813"},
      {"two-bus: capacitive load raises the voltage", "energy_two_bus_load_flow",
       R"("Vs": "2 kV", "R": "0 ohm", "X": "1 ohm", "P": "0 W", "Q": "-1 Mvar")", "SOLVED",
       "Vr=2414.21356237 delta_deg=0.0 I=239.146311738 P_loss=0.0 Q_loss=171572.875254 "
       "voltage_drop_pct=-20.7106781187"},
      {"two-bus: no load", "energy_two_bus_load_flow",
       R"("Vs": "33000 V", "R": "0 ohm", "X": "10 ohm", "P": "0 W", "Q": "0 var")", "SOLVED",
       "Vr=33000.0 delta_deg=0.0 I=0.0 P_loss=0.0 Q_loss=0.0 voltage_drop_pct=0.0"},
      {"power angle: worked example", "energy_power_angle",
       R"("V1": "100000 V", "V2": "100000 V", "X": "100 ohm", "P": "5e+07 W")", "SOLVED",
       "delta_deg=30.0 Pmax=1e+08 Q_sent=13397459.6216 Q_received=-13397459.6216 margin_pct=50.0"},
      {"power angle: first documented question", "energy_power_angle",
       R"("V1": "132 kV", "V2": "138 kV", "X": "50 ohm", "P": "150 MW")", "SOLVED",
       "delta_deg=24.3133028134 Pmax=364320000.0 Q_sent=48872375.9912 Q_received=-16472375.9912 "
       "margin_pct=58.8274044796"},
      {"power angle: reverse flow", "energy_power_angle",
       R"("V1": "100000 V", "V2": "100000 V", "X": "100 ohm", "P": "-5e+07 W")", "SOLVED",
       "delta_deg=-30.0 Pmax=1e+08 Q_sent=13397459.6216 Q_received=-13397459.6216 margin_pct=150.0"},
      {"clearing: worked example", "energy_critical_clearing",
       R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2)", "SOLVED",
       "delta0_deg=30.0 delta_max_deg=150.0 delta_cr_deg=79.5619584835"},
      {"clearing: with H and f", "energy_critical_clearing",
       R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2, "H": "5 s", "f": "50 Hz")", "SOLVED",
       "delta0_deg=30.0 delta_max_deg=150.0 delta_cr_deg=79.5619584835 t_cr=0.234667515348"},
      {"clearing: Pmax_post 3", "energy_critical_clearing",
       R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 3, "H": "5 s", "f": "50 Hz")", "SOLVED",
       "delta0_deg=30.0 delta_max_deg=160.528779366 delta_cr_deg=100.569226196 t_cr=0.280018305347"},
      {"clearing: during-fault transfer above 90 degrees", "energy_critical_clearing",
       R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0.5, "Pmax_post": 2)", "SOLVED",
       "delta0_deg=30.0 delta_max_deg=150.0 delta_cr_deg=92.7003338704"},
  });
}

// ---------------------------------------------------------------------------
// Reference cases computed by CPython in the bodies' order of operations

TEST(FlowSolve, ReferenceCases) {
  // The include is expanded inside the braces, so the included file may hold nothing but elements
  // of this initializer list; a declaration there would not compile.
  expect_reference_cases(
      {
#include "flow_reference_cases.inc"
      },
      OutputsCompared::kInOrderNumbers);
}

// ---------------------------------------------------------------------------
// Refusals through solve: one table per capability, in the order the checks
// run (an earlier rule wins over a later one in the same request)

TEST(FlowRefusals, NewtonLoadFlow) {
  expect_refusals(
      "energy_newton_load_flow",
      {
          {"slack voltage before bad lines", R"("lines": "2 2 0 0.5 0", "loads": "2 0 0", "V1": 0.79)",
           "the slack voltage must lie between 0.8 and 1.2 pu"},
          {"slack voltage too high", R"("lines": "1 2 0 0.5 0", "loads": "2 0 0", "V1": 1.21)",
           "the slack voltage must lie between 0.8 and 1.2 pu"},
          {"line row of four values", R"("lines": "1 2 0 0.5", "loads": "2 0 0")",
           "each line row is: from bus, to bus, r, x, total shunt b (per unit)"},
          {"line from a bus to itself", R"("lines": "2 2 0 0.5 0", "loads": "2 0 0")",
           "line buses must be different whole numbers from 1"},
          {"line bus 1.5", R"("lines": "1 1.5 0 0.5 0", "loads": "2 0 0")",
           "line buses must be different whole numbers from 1"},
          {"line bus 0", R"("lines": "0 1 0 0.5 0", "loads": "2 0 0")",
           "line buses must be different whole numbers from 1"},
          {"zero reactance", R"("lines": "1 2 0 0 0", "loads": "2 0 0")",
           "line r and b must not be negative and x must be positive"},
          {"negative shunt", R"("lines": "1 2 0 0.5 -1", "loads": "2 0 0")",
           "line r and b must not be negative and x must be positive"},
          {"a gap: buses 1 and 3", R"("lines": "1 3 0 0.5 0", "loads": "2 0 0")",
           "buses must be numbered 1 to n without gaps"},
          {"bus 1000000000 fails at once", R"("lines": "1 1000000000 0 0.5 0", "loads": "2 0 0")",
           "buses must be numbered 1 to n without gaps"},
          {"bus 2^63", R"("lines": "1 2 0 0.5 0; 2 9223372036854775808 0 0.5 0", "loads": "2 0 0")",
           "buses must be numbered 1 to n without gaps"},
          {"bus 1e300", R"("lines": "1 2 0 0.5 0; 2 1e300 0 0.5 0", "loads": "2 0 0")",
           "buses must be numbered 1 to n without gaps"},
          {"numbering before load rows", R"("lines": "1 3 0 0.5 0", "loads": "1 0 0")",
           "buses must be numbered 1 to n without gaps"},
          {"load on bus 1", R"("lines": "1 2 0 0.5 0", "loads": "1 0 0")",
           "each load row is: bus (2..n), P, Q in per unit"},
          {"load beyond n", R"("lines": "1 2 0 0.5 0", "loads": "3 0 0")",
           "each load row is: bus (2..n), P, Q in per unit"},
          {"load row of two values", R"("lines": "1 2 0 0.5 0", "loads": "2 0")",
           "each load row is: bus (2..n), P, Q in per unit"},
          {"load rows before generator rows", R"("lines": "1 2 0 0.5 0", "loads": "3 0 0", "gens": "1 0 1")",
           "each load row is: bus (2..n), P, Q in per unit"},
          {"generator on bus 1", R"("lines": "1 2 0 0.5 0", "loads": "2 0 0", "gens": "1 0 1")",
           "each generator row is: bus (2..n), P, V (per unit)"},
          {"second generator row before its voltage",
           R"("lines": "1 2 0 0.5 0; 2 3 0 0.5 0", "loads": "2 0 0", "gens": "3 0 1; 3 0 1.5")",
           "one generator row per bus"},
          {"generator voltage 1.25", R"("lines": "1 2 0 0.5 0", "loads": "2 0 0", "gens": "2 0 1.25")",
           "generator voltages must lie between 0.8 and 1.2 pu"},
      });
}

// The lines are checked for self-loops and reactances before the numbering, and the numbering
// before the number of injections. In the row with bus 3 missing, three injections are the right
// count for buses 2 to 4, so the gap alone can be the reason. In the last row the lines name buses
// 1 and 3, and the numbering message wins although three injections would be one too many for n =
// 3. Bus 0 is refused as well: this network has no reference node.
TEST(FlowRefusals, DcPowerFlow) {
  expect_refusals("energy_dc_power_flow",
                  {
                      {"self-loop", R"("lines": "1-2 0.1, 2-2 0.2", "P": "0, -1")",
                       "a line must join two different buses"},
                      {"zero reactance", R"("lines": "1-2 0, 2-3 0.2", "P": "0, -1")",
                       "line reactances must be positive"},
                      {"self-loop before a later zero reactance", R"("lines": "3-3 0.1, 1-2 0", "P": "0, -1")",
                       "a line must join two different buses"},
                      {"bus 3 missing", R"("lines": "1-2 0.1, 2-4 0.2", "P": "0, -1, 0")",
                       "buses must be numbered 1 to n without gaps, every bus on a line"},
                      {"bus 0", R"("lines": "0-1 0.1, 1-2 0.2", "P": "0")",
                       "buses must be numbered 1 to n without gaps, every bus on a line"},
                      {"bus 1000000000", R"("lines": "1-1000000000 0.1", "P": "0")",
                       "buses must be numbered 1 to n without gaps, every bus on a line"},
                      {"bus 2^63", R"("lines": "1-2 0.1, 2-9223372036854775808 0.1", "P": "0, 0")",
                       "buses must be numbered 1 to n without gaps, every bus on a line"},
                      {"numbering before the injection count", R"("lines": "1-3 0.1", "P": "0, 0, 0")",
                       "buses must be numbered 1 to n without gaps, every bus on a line"},
                  });
}

// Demands equal to a total are refused too: at 450 every unit sits at its minimum and at 1025 at
// its maximum, so no free unit fixes lambda, while 449 falls outside the range. The same happens
// between the totals: for the units "0 1 0.5 0 10" and "0 100 0.5 5 10" a demand of 15 puts the
// first at its maximum, with incremental cost 11, and the second at its minimum, with 105, so any
// lambda between them would do.
TEST(FlowRefusals, EconomicDispatch) {
  const char* three = "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225";
  // The costs go in as a quoted JSON string and the demand as a bare JSON number, so a demand
  // passed here must be written as a number.
  auto with = [](const std::string& costs, const std::string& demand) {
    return R"("costs": ")" + costs + R"(", "demand": )" + demand;
  };
  // The inputs are held as std::string because with() builds them while the table is filled; a
  // const char* into its result would dangle. The last two rows fix the order of the checks: a
  // zero c in the first row is reported before reversed limits in the second, and reversed limits
  // before a demand far out of range.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {with("500 5.3 0.004 200 450; 400 5.5 0.006 150 350", "900"),
       "the demand must lie between the total minimum and total maximum output"},
      {with(three, "449"), "the demand must lie between the total minimum and total maximum output"},
      {with(three, "450"), "every unit is at a limit: the incremental cost is not unique"},
      {with(three, "1025"), "every unit is at a limit: the incremental cost is not unique"},
      {with("0 1 0.5 0 10; 0 100 0.5 5 10", "15"), "every unit is at a limit: the incremental cost is not unique"},
      {with("500 5.3 0 200 450", "300"), "the quadratic cost coefficient c must be positive"},
      {with("500 5.3 -0.1 200 450", "300"), "the quadratic cost coefficient c must be positive"},
      {with("500 5.3 0.004 450 450", "450"), "each generator needs 0 <= Pmin < Pmax"},
      {with("500 5.3 0.004 -1 450", "300"), "each generator needs 0 <= Pmin < Pmax"},
      {with("500 5.3 0.004 200", "300"), "each generator row is: a, b, c, Pmin, Pmax (cost a + b P + c P^2 in $/h, P in MW)"},
      {with("500 5.3 0 200 450; 400 5.5 0.006 350 150", "300"), "the quadratic cost coefficient c must be positive"},
      {with("500 5.3 0.004 200 450; 400 5.5 0.006 350 150", "9000"), "each generator needs 0 <= Pmin < Pmax"},
  };
  const std::string name = procedure_name("energy_economic_dispatch");
  // The name and the full stop are added as in expect_answers, and the inputs label a failure
  // since these rows carry no name.
  for (const auto& [inputs, message] : cases) {
    const qv::Answer answer = solve_text("energy_economic_dispatch", inputs);
    EXPECT_EQ(answer.outcome, qv::kInvalidInput) << inputs;
    EXPECT_EQ(answer.message, name + ": " + message + ".") << inputs;
  }
}

// The zero droop comes with a frequency of 0 Hz to show that the generators' values are checked
// first. Both must be refused before any division, because the stiffness of a unit is its rating
// over the product of droop and frequency.
TEST(FlowRefusals, DroopSharing) {
  expect_refusals("energy_droop_sharing",
                  {
                      {"two droops, one rating", R"("R": [0.05, 0.05], "ratings": [500], "dP": 100, "f0": "50 Hz")",
                       "give one droop and one rating per generator"},
                      {"zero droop before a bad frequency",
                       R"("R": [0.05, 0], "ratings": [500, 500], "dP": 100, "f0": "0 Hz")",
                       "droops and ratings must be positive"},
                      {"negative rating", R"("R": [0.05], "ratings": [-500], "dP": 100, "f0": "50 Hz")",
                       "droops and ratings must be positive"},
                      {"zero frequency", R"("R": [0.05], "ratings": [500], "dP": 100, "f0": "0 Hz")",
                       "the frequency must be a positive number"},
                      {"negative damping", R"("R": [0.05], "ratings": [500], "dP": 100, "f0": "50 Hz", "D": -1)",
                       "the load damping D must be zero or positive"},
                  });
}

// The one-watt row is the counterpart of the solved case at exactly 2 MW: the limit itself is
// allowed and 2000001 W is not, so any tolerance added to the test for a solution would break one
// of the two. The other rows fix the order: sending voltage, signs of R and X, zero impedance,
// then the sign of the load, each shown with a later rule broken as well, except the last.
TEST(FlowRefusals, TwoBusLoadFlow) {
  expect_refusals(
      "energy_two_bus_load_flow",
      {
          {"third documented question", R"("Vs": "33 kV", "R": "3 ohm", "X": "12 ohm", "P": "100 MW", "Q": "50 Mvar")",
           "the load exceeds what the line can deliver: the load flow has no solution"},
          {"one watt beyond the limit", R"("Vs": "2 kV", "R": "0 ohm", "X": "1 ohm", "P": "2000001 W", "Q": "0 var")",
           "the load exceeds what the line can deliver: the load flow has no solution"},
          {"zero sending voltage first", R"("Vs": "0 V", "R": "-1 ohm", "X": "1 ohm", "P": "1 W", "Q": "0 var")",
           "the sending-end voltage must be a positive number"},
          {"negative resistance", R"("Vs": "2 kV", "R": "-1 ohm", "X": "-1 ohm", "P": "1 W", "Q": "0 var")",
           "the line resistance and reactance must be zero or positive"},
          {"zero impedance", R"("Vs": "2 kV", "R": "0 ohm", "X": "0 ohm", "P": "-1 W", "Q": "0 var")",
           "the line impedance must not be zero"},
          {"negative load", R"("Vs": "2 kV", "R": "0 ohm", "X": "1 ohm", "P": "-1 W", "Q": "0 var")",
           "the load real power must be zero or positive"},
      });
}

// For 100 kV at both ends and 100 ohm the limit is 1e5 * 1e5 / 100 = 100 MW. Exactly 100 MW is
// refused too, since at 90 degrees no margin is left. The reactance has to be checked before the
// power because the limit divides by it.
TEST(FlowRefusals, PowerAngle) {
  expect_refusals("energy_power_angle",
                  {
                      {"third documented question", R"("V1": "100 kV", "V2": "100 kV", "X": "100 ohm", "P": "150 MW")",
                       "the power exceeds the steady-state limit V1 V2/X"},
                      {"at the limit", R"("V1": "100 kV", "V2": "100 kV", "X": "100 ohm", "P": "100 MW")",
                       "the power exceeds the steady-state limit V1 V2/X"},
                      {"zero reactance before the power", R"("V1": "100 kV", "V2": "100 kV", "X": "0 ohm", "P": "1 GW")",
                       "the voltages and the reactance must be a positive number"},
                  });
}

// Two messages depend on the equal-area cosine. With a fault limit of 0.9 and a post-fault limit
// of 1.01 it comes to about 2.43, which no angle has, so no clearing angle exists. With 0.5 and
// 1.1 it is about 0.976, an angle of 12.6 degrees, below the initial 30. In the terminal-fault row
// the two angles are close, about 72.19 against 72.25 degrees, and the angle is refused before any
// clearing time is worked out.
TEST(FlowRefusals, CriticalClearing) {
  expect_refusals(
      "energy_critical_clearing",
      {
          {"negative during-fault limit first", R"("Pm": 1, "Pmax_pre": 1, "Pmax_fault": -0.1, "Pmax_post": 2)",
           "the during-fault limit must be zero or positive"},
          {"zero mechanical power", R"("Pm": 0, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2)",
           "the mechanical power and the pre- and post-fault limits must be a positive number"},
          {"Pm equal to Pmax_pre", R"("Pm": 2, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 3)",
           "the mechanical power must be below the pre- and post-fault transfer limits"},
          {"third documented question", R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 1.5, "Pmax_post": 2)",
           "the during-fault transfer limit must be below the mechanical power (otherwise the rotor does not "
           "accelerate)"},
          {"decelerating area too small", R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0.9, "Pmax_post": 1.01)",
           "no clearing angle keeps the system stable (the decelerating area is too small)"},
          {"clearing angle below the initial angle", R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0.5, "Pmax_post": 1.1)",
           "the system cannot stay stable: the clearing angle would lie below the initial angle"},
          {"the same with a terminal fault, H and f",
           R"("Pm": 1, "Pmax_pre": 1.05, "Pmax_fault": 0, "Pmax_post": 1.01, "H": "5 s", "f": "50 Hz")",
           "the system cannot stay stable: the clearing angle would lie below the initial angle"},
          {"only H", R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2, "H": "5 s")",
           "the clearing time needs both H and f"},
          {"only f", R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2, "f": "50 Hz")",
           "the clearing time needs both H and f"},
          {"clearing time with transfer during the fault",
           R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0.5, "Pmax_post": 2, "H": "5 s", "f": "50 Hz")",
           "a closed-form clearing time exists only for a fault with zero transfer (Pmax_fault = 0)"},
      });
  // The label names the symbols H and f, so this text starts with a capital.
  expect_answers({{"zero H", "energy_critical_clearing",
                   R"("Pm": 1, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2, "H": "0 s", "f": "50 Hz")",
                   "INVALID_INPUT", "H and f must be a positive number"}});
}

// ---------------------------------------------------------------------------
// The bodies called directly: inputs the engine's coercion never delivers

TEST(FlowBodies, NewtonInputsBeyondTheEngine) {
  // A lossless line between buses 1 and 2 with no shunt. Without loads both buses keep the slack
  // voltage, which makes the expected outputs easy to see.
  const PyValue one_line = matrix({{1, 2, 0, 0.5, 0}});
  const PyValue no_rows = qv::new_list({});
  struct Case {
    const char* name;
    // Holds the finished result: the calls run while the table is being built, before the loop
    // makes its first comparison.
    PyResult result;
    const char* expected;
  };
  // The NaN rows guard the way the range checks are written. Every ordered comparison with NaN is
  // false, so a test of the form "refuse if below 0.8 or above 1.2" would let it through, while
  // "accept if within the range" refuses it. The last row shows that the lower limit of 0.8
  // belongs to the allowed range. For no lines at all the message is the one Python's min() gives
  // for an empty sequence.
  const Case cases[] = {
      {"no loads at all", energy::energy_newton_load_flow(one_line, no_rows, none(), f(1.0)),
       "{'V': [1.0, 1.0], 'angle_deg': [0.0, 0.0], 'P_slack': 0.0, 'Q_slack': 0.0, 'P_loss': 0.0, 'Q_gen': []}"},
      {"an empty generator list", energy::energy_newton_load_flow(one_line, no_rows, no_rows, f(1.0)),
       "{'V': [1.0, 1.0], 'angle_deg': [0.0, 0.0], 'P_slack': 0.0, 'Q_slack': 0.0, 'P_loss': 0.0, 'Q_gen': []}"},
      {"no lines", energy::energy_newton_load_flow(no_rows, no_rows, none(), f(1.0)),
       "error: min() arg is an empty sequence"},
      {"a line bus that is not finite",
       energy::energy_newton_load_flow(matrix({{1, kInf, 0, 0.5, 0}}), no_rows, none(), f(1.0)),
       "error: line buses must be different whole numbers from 1"},
      {"a load bus that is not a number",
       energy::energy_newton_load_flow(one_line, matrix({{kNaN, 0, 0}}), none(), f(1.0)),
       "error: each load row is: bus (2..n), P, Q in per unit"},
      {"a slack voltage that is not a number", energy::energy_newton_load_flow(one_line, no_rows, none(), f(kNaN)),
       "error: the slack voltage must lie between 0.8 and 1.2 pu"},
      {"slack voltage 0.8 allowed", energy::energy_newton_load_flow(one_line, no_rows, none(), f(0.8)),
       "{'V': [0.8, 0.8], 'angle_deg': [0.0, 0.0], 'P_slack': 0.0, 'Q_slack': 0.0, 'P_loss': 0.0, 'Q_gen': []}"},
  };
  // shown_message turns a result into either the text of its outputs or "error: " and the message,
  // so one column of expected text serves both kinds of row.
  for (const Case& c : cases) EXPECT_EQ(shown_message(c.result), c.expected) << c.name;
}

// Tests both sides of the limit: 201 buses are refused and 200 must still solve.
TEST(FlowBodies, NewtonRefusesMoreThan200Buses) {
  // Builds a radial network in which bus k hangs on bus k - 1, so a chain of n buses has n - 1
  // lines and is numbered without gaps. The numbering check therefore passes and the size limit is
  // what refuses the larger chain.
  auto chain = [](int buses) {
    std::vector<PyValue> rows;
    for (int k = 2; k <= buses; ++k)
      rows.push_back(qv::new_list({f(k - 1), f(k), f(0.001), f(0.01), f(0.0)}));
    return qv::new_list(std::move(rows));
  };
  const PyValue load = matrix({{2, 0.1, 0.05}});
  EXPECT_EQ(shown_message(energy::energy_newton_load_flow(chain(201), load, none(), f(1.0))),
            "error: the load flow handles at most 200 buses");
  // Success is all that is asked here; the load is a small one on bus 2, next to the slack, so the
  // size of the network is what is being tried and not its loading.
  const PyResult largest = energy::energy_newton_load_flow(chain(200), load, none(), f(1.0));
  ASSERT_TRUE(largest.ok()) << shown_message(largest);
}

// The empty list, the short tuple and the names that are no numbers are refused one by one with
// their own messages. When both names are bad, the from-bus is the one reported.
TEST(FlowBodies, DcPowerFlowInputsBeyondTheEngine) {
  // A line arrives as a tuple of two bus names, which are strings, and a float reactance; the body
  // turns the names into numbers itself.
  auto edge = [](const char* from, const char* to, double x) { return qv::new_tuple({s(from), s(to), f(x)}); };
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  // In the solved row bus 2 injects 0.2 through a reactance of 0.5, so its angle is 0.1 rad =
  // 5.7296 degrees. The flow is counted from the first bus to the second and is therefore -0.2,
  // and the slack takes up the same 0.2.
  const Case cases[] = {
      {"no lines", energy::energy_dc_power_flow(qv::new_list({}), qv::new_list({})), "error: give at least one line"},
      {"a line without its reactance",
       energy::energy_dc_power_flow(qv::new_list({qv::new_tuple({s("1"), s("2")})}), qv::new_list({f(0)})),
       "error: each line is 'i-j x' with its reactance in per unit"},
      {"a bus name that is no number",
       energy::energy_dc_power_flow(qv::new_list({edge("1", "b", 0.1)}), qv::new_list({f(0)})),
       "error: bus names must be whole numbers 1, 2, 3, ... (got 'b')"},
      {"the from-bus before the to-bus",
       energy::energy_dc_power_flow(qv::new_list({edge("a", "b", 0.1)}), qv::new_list({f(0)})),
       "error: bus names must be whole numbers 1, 2, 3, ... (got 'a')"},
      {"a two-bus network", energy::energy_dc_power_flow(qv::new_list({edge("1", "2", 0.5)}), qv::new_list({f(0.2)})),
       "{'theta_deg': [0.0, 5.72957795131], 'flows': [-0.2], 'P_slack': -0.2}"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown_message(c.result), c.expected) << c.name;
}

TEST(FlowBodies, DispatchDroopAndClearingBeyondTheEngine) {
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  // The 60 Hz row has a stiffness of 500 / (0.05 * 60) = 166.67 MW per Hz, so a step of 100 gives
  // -0.6 Hz. With no step the change must print as 0.0: a negation that leaves -0.0 would fail the
  // text comparison. An infinite frequency is refused although it is greater than zero, and the
  // NaN rows need comparisons that refuse when they are false.
  const Case cases[] = {
      {"dispatch without units", energy::energy_economic_dispatch(qv::new_list({}), f(100)),
       "error: give at least one generator"},
      {"droop with two empty vectors",
       energy::energy_droop_sharing(qv::new_list({}), qv::new_list({}), f(100), f(50), f(0)),
       "error: give one droop and one rating per generator"},
      {"droop with an infinite frequency",
       energy::energy_droop_sharing(qv::new_list({f(0.05)}), qv::new_list({f(500)}), f(100), f(kInf), f(0)),
       "error: the frequency must be a positive number"},
      {"droop with a single generator at 60 Hz",
       energy::energy_droop_sharing(qv::new_list({f(0.05)}), qv::new_list({f(500)}), f(100), f(60), f(0)),
       "{'df': -0.6, 'f': 59.4, 'dP_gen': [100.0], 'dP_load_damping': 0.0}"},
      {"droop with no load step",
       energy::energy_droop_sharing(qv::new_list({f(0.05)}), qv::new_list({f(500)}), f(0), f(50), f(0)),
       "{'df': 0.0, 'f': 50.0, 'dP_gen': [0.0], 'dP_load_damping': 0.0}"},
      {"power angle with a NaN power", energy::energy_power_angle(f(1e5), f(1e5), f(100), f(kNaN)),
       "error: the power exceeds the steady-state limit V1 V2/X"},
      {"clearing with a NaN mechanical power",
       energy::energy_critical_clearing(f(kNaN), f(2), f(0), f(2), none(), none()),
       "error: the mechanical power and the pre- and post-fault limits must be a positive number"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown_message(c.result), c.expected) << c.name;
}

// ---------------------------------------------------------------------------
// Numbering of network buses

TEST(FlowNetwork, BusesNumberedWithoutGaps) {
  // The field ends lists the buses at the ends of the lines in one flat list, where a bus may
  // occur many times; n is the highest number expected. reference_allowed says whether node 0 may
  // appear beside 1 to n.
  struct Case {
    const char* name;
    std::vector<PyValue> ends;
    std::int64_t n;
    bool reference_allowed;
    bool expected;
  };
  // Node 0 never stands in for a missing bus: with the ends 0 and 2 and n = 2, bus 1 is still a
  // gap. In the last row n is 1000000000 for just two ends, so the answer must come from the ends
  // given and not from storage or a loop of size n.
  const std::vector<Case> cases = {
      {"1..3 in any order", {i(3), i(1), i(2), i(3)}, 3, false, true},
      {"a gap", {i(1), i(3)}, 3, false, false},
      {"the reference node refused", {i(0), i(1), i(1), i(2)}, 2, false, false},
      {"the reference node allowed", {i(0), i(1), i(1), i(2)}, 2, true, true},
      {"a gap beside the reference", {i(0), i(2)}, 2, true, false},
      {"a huge bus number", {i(1), i(1000000000)}, 1000000000, false, false},
  };
  for (const Case& c : cases) {
    const qv::Result<bool> numbered = energy::buses_numbered_without_gaps(c.ends, i(c.n), c.reference_allowed);
    // Must stop the test on an error, because the next line reads the value out of the result.
    ASSERT_TRUE(numbered.ok()) << c.name;
    EXPECT_EQ(*numbered, c.expected) << c.name;
  }
}

// A system of floats is solved without a value per entry; its solution must
// be the general path's to the bit. An int right-hand side entry of the same
// value sends the same system down the general path.
TEST(FlowNetwork, FloatSystemsSolveAsTheGeneralPath) {
  // A fixed starting state makes the same systems on every run, so a failing order and trial can
  // be repeated.
  std::uint64_t state = 20261213;
  // A linear congruential step modulo 2^64, where unsigned overflow wraps by definition. Shifting
  // right by 11 keeps the top 53 bits, as many as a double holds exactly; dividing by 2^53 gives a
  // value from 0 up to but not including 1, and the last step moves it to the range from -0.5 to
  // 0.5.
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5;
  };
  for (int order : {1, 2, 5, 12, 30}) {
    for (int trial = 0; trial < 4; ++trial) {
      // floats and mixed hold equal numbers and differ in the type of their first entry alone, so
      // any difference between the two solutions comes from the path taken.
      std::vector<PyValue> rows, floats, mixed;
      for (int r = 0; r < order; ++r) {
        std::vector<PyValue> row;
        // Even trials add 3 to the diagonal, so that each diagonal entry lies between 2.5 and 3.5
        // and outweighs any other single entry. Odd trials leave it as small as the rest, so the
        // largest entry of a column is often off the diagonal.
        for (int c = 0; c < order; ++c) row.push_back(f(next() + (r == c && trial % 2 == 0 ? 3.0 : 0.0)));
        rows.push_back(qv::new_list(std::move(row)));
        // The first entry is zero because 0 and 0.0 are the same value exactly; an int in place of
        // a random fraction would change the system.
        const double rhs = r == 0 ? 0.0 : next();
        floats.push_back(f(rhs));
        // This one int is what sends the system down the general path; made a float, both calls
        // would take the same path and the comparison would prove nothing.
        mixed.push_back(r == 0 ? i(0) : f(rhs));
      }
      // Both calls share this matrix, so solve_linear must not change its rows in place: the
      // second call would then start from a different system.
      const PyValue A = qv::new_list(std::move(rows));
      const PyResult fast = energy::solve_linear(A, qv::new_list(std::move(floats)));
      const PyResult general = energy::solve_linear(A, qv::new_list(std::move(mixed)));
      EXPECT_EQ(shown_message(fast), shown_message(general)) << "order " << order << " trial " << trial;
    }
  }
  // A singular system of floats fails with the general path's message.
  EXPECT_EQ(shown_message(energy::solve_linear(matrix({{1, 2}, {2, 4}}), qv::new_list({f(1), f(2)}))),
            "error: the system is singular: the network does not determine every unknown");
}

// ---------------------------------------------------------------------------
// The documented questions of these capabilities

const std::vector<std::string> kFlowKeys = {"energy_newton_load_flow", "energy_dc_power_flow",
                                            "energy_economic_dispatch", "energy_droop_sharing",
                                            "energy_two_bus_load_flow", "energy_power_angle",
                                            "energy_critical_clearing"};

// The returned count is compared as well as the answers, so the test cannot pass by finding no
// questions. Adding or removing a solved question of a listed capability, or changing the list of
// keys, means updating the 13.
TEST(FlowDocumentedQuestions, SolvedFormsSolveAndTheirVariationsAnswer) {
  // the solved documented questions of the seven capabilities
  EXPECT_EQ(expect_solved_forms_and_variations(kFlowKeys), 13u);
}

}  // namespace
