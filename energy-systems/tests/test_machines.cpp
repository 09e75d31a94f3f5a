// Machine procedures: the synchronous generator, the induction motor and its
// maximum torque, and the synchronous speed, end to end through solve
// against rows computed by CPython in the bodies' order of operations; their
// refusals through solve; and the checks the request's own limits keep from
// the bodies, called directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "procedure_test_support.h"
#include "procedures/machines.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// ---------------------------------------------------------------------------
// Solved cases: every output equal to the last digit

TEST(MachinesSolve, ReferenceCases) {
  expect_reference_cases(
      {
#include "machines_reference_cases.inc"
      },
      OutputsCompared::kInOrder);
}

// The rotor speed in rpm reaches the body in rad/s; the slip it implies
// comes back to the rpm the question gave.
TEST(MachinesSolve, RotorSpeedInRpm) {
  const qv::Answer answer = solve_text("energy_synchronous_speed", R"("f": "60 Hz", "poles": 6, "n_r": "1150 rpm")");
  ASSERT_EQ(answer.outcome, qv::kSolved) << answer.message;
  EXPECT_EQ(output_of(answer, "n_rotor_rpm"), 1150.0);
  EXPECT_EQ(output_of(answer, "slip"), 0.0416666666667);
  EXPECT_EQ(output_of(answer, "slip_frequency"), 2.5);
}

// ---------------------------------------------------------------------------
// Refusals through solve: one table per capability

const char* const kPositiveVoltageCurrentReactance =
    "the terminal voltage, the current and the synchronous reactance must be a positive number";
const char* const kPfMessage = "the power factor must lie in (0, 1]";

TEST(MachinesRefusals, SynchronousGenerator) {
  expect_refusals("energy_synchronous_generator",
                  {
                      {"no synchronous reactance", R"("VL": 480, "IL": 60, "pf": 0.8, "Xs": 0)",
                       kPositiveVoltageCurrentReactance},
                      {"no reactance before a bad pf", R"("VL": 480, "IL": 60, "pf": 1.2, "Xs": 0)",
                       kPositiveVoltageCurrentReactance},
                      {"zero current", R"("VL": 480, "IL": 0, "pf": 0.8, "Xs": 1)", kPositiveVoltageCurrentReactance},
                      {"negative armature resistance", R"("VL": 480, "IL": 60, "pf": 0.8, "Xs": 1, "Ra": -0.1)",
                       "the armature resistance must be zero or positive"},
                      {"pf above 1", R"("VL": 480, "IL": 60, "pf": 1.2, "Xs": 1)", kPfMessage},
                      {"pf 2", R"("VL": 480, "IL": 60, "pf": 2, "Xs": 1, "pf_type": "leading")", kPfMessage},
                      {"pf zero", R"("VL": 480, "IL": 60, "pf": 0, "Xs": 1)", kPfMessage},
                  });
}

// The inputs of a documented question with some of them given again: in a
// request a later key replaces an earlier one.
#define MOTOR_WITH(changes)                                                                                         \
  R"("VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, )" \
     R"("connection": "star", )" changes

const char* const kPolesMessage = "the number of poles must be an even whole number (2, 4, 6, ...)";
const char* const kLineVoltageFrequency = "the line voltage and frequency must be a positive number";
const char* const kStator = "the stator resistance and reactance must be zero or positive";
const char* const kRotor = "the rotor resistance and reactance and the magnetizing reactance must be a positive number";

TEST(MachinesRefusals, InductionMotor) {
  const char* slip_message = "the slip must lie in (0, 1] (motoring)";
  expect_refusals("energy_induction_motor",
                  {
                      {"odd poles", MOTOR_WITH(R"("poles": 5)"), kPolesMessage},
                      {"three poles", MOTOR_WITH(R"("poles": 3)"), kPolesMessage},
                      {"zero slip", MOTOR_WITH(R"("slip": 0)"), slip_message},
                      {"generating", MOTOR_WITH(R"("slip": -0.02)"), slip_message},
                      {"slip just above 1", MOTOR_WITH(R"("slip": 1.0000001)"), slip_message},
                      {"zero voltage", MOTOR_WITH(R"("VL": 0)"), kLineVoltageFrequency},
                      {"zero frequency", MOTOR_WITH(R"("f": 0)"), kLineVoltageFrequency},
                      {"zero voltage before a zero slip", MOTOR_WITH(R"("VL": 0, "slip": 0)"), kLineVoltageFrequency},
                      {"negative stator resistance", MOTOR_WITH(R"("R1": -0.1)"), kStator},
                      {"zero rotor resistance", MOTOR_WITH(R"("R2": 0)"), kRotor},
                      {"zero rotor reactance", MOTOR_WITH(R"("X2": 0)"), kRotor},
                      {"zero magnetizing reactance", MOTOR_WITH(R"("Xm": 0)"), kRotor},
                      {"negative rotational loss", MOTOR_WITH(R"("P_rot": -1)"),
                       "the rotational loss must be zero or positive"},
                  });
}

#define TORQUE_WITH(changes)                                                                                        \
  R"("VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, )" \
     R"("connection": "star", )" changes

TEST(MachinesRefusals, InductionMaxTorque) {
  expect_refusals("energy_induction_max_torque",
                  {
                      {"odd poles", TORQUE_WITH(R"("poles": 5)"), kPolesMessage},
                      {"zero voltage before a negative resistance", TORQUE_WITH(R"("VL": 0, "R1": -1)"),
                       kLineVoltageFrequency},
                      {"negative stator resistance before no Xm", TORQUE_WITH(R"("R1": -1, "Xm": 0)"), kStator},
                      {"zero magnetizing reactance", TORQUE_WITH(R"("Xm": 0)"), kRotor},
                  });
}

TEST(MachinesRefusals, SynchronousSpeed) {
  const char* slip_range = "the slip must lie between -1 and 2";
  const char* both = "give the slip or the rotor speed, not both";
  expect_refusals("energy_synchronous_speed",
                  {
                      {"odd poles", R"("f": 50, "poles": 5)",
                       "the number of poles must be an even whole number from 2 to 200"},
                      {"slip -1", R"("f": 50, "poles": 4, "s": -1)", slip_range},
                      {"slip 2", R"("f": 50, "poles": 4, "s": 2)", slip_range},
                      {"slip and rotor speed", R"("f": 50, "poles": 4, "s": 0.03, "n_r": 150)", both},
                      {"both, with a slip out of range", R"("f": 50, "poles": 4, "s": 5, "n_r": 150)", both},
                      {"zero frequency before odd poles", R"("f": 0, "poles": 5)",
                       "the frequency must be a positive number"},
                  });
}

// ---------------------------------------------------------------------------
// The bodies' own checks of values the request refuses first

std::string message_of(const PyResult& r) {
  if (r.ok()) return "solved";
  return r.error().message();
}

TEST(MachinesBodies, ChecksBehindTheRequestLimits) {
  const auto motor = [](PyValue poles, PyValue slip) {
    return energy::energy_induction_motor(f(460), f(60), poles, f(0.641), f(1.106), f(0.332), f(0.464), f(26.3),
                                          slip, s("star"), f(0.0));
  };
  const auto torque = [](PyValue poles) {
    return energy::energy_induction_max_torque(f(460), f(60), poles, f(0.641), f(1.106), f(0.332), f(0.464), f(26.3),
                                               s("delta"));
  };
  const auto speed = [](PyValue poles, PyValue slip, PyValue n_r) {
    return energy::energy_synchronous_speed(f(50), poles, slip, n_r);
  };
  const PyValue none = PyValue::none();
  struct Case {
    const char* name;
    PyResult result;
    const char* message;
  };
  const Case cases[] = {
      {"motor, zero poles", motor(i(0), f(0.02)), kPolesMessage},
      {"motor, negative poles", motor(i(-2), f(0.02)), kPolesMessage},
      {"motor, poles as a float", motor(f(4.0), f(0.02)), kPolesMessage},
      {"motor, slip not a number", motor(i(4), f(kNaN)), "the slip must lie in (0, 1] (motoring)"},
      {"motor, 2 poles", motor(i(2), f(0.02)), "solved"},
      {"max torque, zero poles", torque(i(0)), kPolesMessage},
      {"speed, 202 poles", speed(i(202), none, none),
       "the number of poles must be an even whole number from 2 to 200"},
      {"speed, poles as a float", speed(f(4.0), none, none),
       "the number of poles must be an even whole number from 2 to 200"},
      {"speed, slip not finite", speed(i(4), f(kInf), none), "the slip must be a finite number"},
      {"speed, slip a bool", speed(i(4), PyValue::from_bool(true), none), "the slip must be a finite number"},
      {"speed, rotor speed not a number", speed(i(4), none, f(kNaN)), "the rotor speed must be a finite number"},
  };
  for (const Case& k : cases) EXPECT_EQ(message_of(k.result), k.message) << k.name;
}

}  // namespace
