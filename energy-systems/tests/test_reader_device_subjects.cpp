// The device a question is about: a result or a value said of a device the
// capability does not model (a battery's, a motor's or a transformer's
// losses asked of the PV system losses) is refused, saying the device;
// a device the capability models, or one only mentioned beside the one
// asked about, keeps reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_refused;
using energy::testing::RefusedCase;
using energy::testing::output_value;
using energy::testing::text_of;

TEST(ReaderDeviceSubjects, ADeviceTheCapabilityDoesNotModelIsRefused) {
  const std::vector<RefusedCase> cases{
      {"a value linked to the device by 'with'", "Battery bank with 3% mismatch: its losses?", "about the Battery bank"},
      {"a value's name after 'with'", "Distribution transformer with soiling 2%: total loss?",
       "about the transformer"},
      {"the device opening the asked phrase's complement",
       "What are the total losses of a battery with 2% soiling and 1% mismatch?", "about the battery"},
      {"the device before the asked head", "Transformer losses: soiling 2%, wiring 1%?", "about the Transformer"},
      {"a possessive before the value", "The wind turbine's soiling is 3% and its mismatch 2%: total losses?",
       "about the wind turbine"},
      {"the device the question opens with", "A 500 kVA transformer: soiling 2%, mismatch 1%. Total losses?",
       "about the transformer"},
      {"a battery's cell temperature",
       "What is the cell temperature of a battery pack at 800 W/m2 and 30 C ambient with NOCT 45 C?",
       "about the battery pack"},
      {"a motor's DC power from irradiance",
       "Motor with a 4 kW rating at 1000 W/m2 and 25 C cell temperature, gamma -0.4%/C: DC power?", "about the Motor"},
      {"a motor's maximum-efficiency load",
       "Transformer with 1.5 kW core loss and 5 kW copper loss at full load: maximum efficiency load of the motor?",
       "about the motor"},
      {"a generator's losses by 'its'", "Generator with 2% mismatch: its losses?", "about the Generator"},
      {"a value's name linked to the device by 'of'",
       "The soiling of the transformer is 2% and its mismatch 1%: total losses?", "about the transformer"},
      {"the device of the asked complement behind a modelled head word",
       "What is the cell temperature of a battery at 800 W/m2 and 30 C ambient, NOCT 45 C?", "about the battery"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

// A device no capability models (a heat pump, a boiler, a flywheel, a
// genset's engine set) is no device of any capability that models named
// devices: a value or result said of one is refused, not read as the PV
// system's, whatever its values fit.
TEST(ReaderDeviceSubjects, ADeviceNoCapabilityModelsIsRefused) {
  const std::vector<RefusedCase> cases{
      {"a heat pump with values linked by 'with'", "A heat pump with 2% soiling and 3% mismatch: total losses?",
       "about the heat pump"},
      {"a genset's losses by 'its'", "Diesel genset with 2% wiring loss: its total losses?", "about the genset"},
      {"a flywheel opening the question", "A flywheel: soiling 2%, wiring 1%. Total losses?", "about the flywheel"},
      {"a chiller plant, a value's name linked by 'of'",
       "The mismatch of the chiller plant is 2% and its wiring 1%: total losses?", "about the chiller plant"},
      {"a solar thermal collector's cell temperature",
       "What is the cell temperature of a solar thermal collector at 800 W/m2 and 25 C ambient with NOCT 45 C?",
       "about the solar thermal collector"},
      {"a supercapacitor's pack", "Supercapacitor with 2% mismatch: total losses?", "about the Supercapacitor"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
  // Named beside the device asked about, it changes nothing.
  const struct {
    const char* name;
    const char* question;
    const char* target;
  } read[] = {
      {"a boiler's pump driven by a motor", "A boiler feed pump driven by a 4-pole induction motor at 1450 rpm on 50 "
                                            "Hz: slip?", "slip"},
      {"a PV array feeding a heat pump", "A PV array with 2% soiling feeds a heat pump. Total losses?",
       "total_loss_pct"},
  };
  for (const auto& c : read) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
  }
}

TEST(ReaderDeviceSubjects, ADeviceTheCapabilityModelsKeepsReading) {
  const struct {
    const char* name;
    const char* question;
    const char* capability;
    const char* target;
  } cases[] = {
      {"another device after the one asked about",
       "PV system with a battery bank: soiling 2%, mismatch 1%, total losses?", "energy_pvwatts_losses",
       "total_loss_pct"},
      {"values said of the PV array, not of the battery it feeds",
       "A PV array with 2% soiling feeds a battery bank. Total losses?", "energy_pvwatts_losses", "total_loss_pct"},
      {"a part of the PV system", "The inverter of our solar plant sees 2% wiring and 1% mismatch loss: total losses?",
       "energy_pvwatts_losses", "total_loss_pct"},
      {"a machine driving another thing", "A pump driven by a 4-pole induction motor at 1450 rpm on 50 Hz: slip?",
       "energy_synchronous_speed", "slip"},
      {"the electrolyser's cells", "Electrolyser with 50 cells in series at 1.75 V each and 300 A: what is its efficiency on the higher heating value?",
       "energy_electrolyser", "efficiency_HHV"},
      {"a fuel cell's stack", "A fuel cell stack with 40 cells at 0.7 V and 100 A: electrical power?",
       "energy_stack_electrical_power", "P"},
      {"a module's cell temperature", "A module with a NOCT of 45 C at 800 W/m2 and 25 C ambient: cell temperature?",
       "energy_cell_temperature_noct", "T_cell_C"},
      {"a turbine's rotor", "A 2 MW turbine with rotor diameter 80 m at 10 m/s wind and air density 1.225 kg/m3: power in the wind?",
       "energy_wind_power", "P_wind"},
      {"a device that only describes another thing",
       "Battery charger feeding a module drawing 3 A: voltage of the module with IL 6.5 A, I0 1e-10 A, Rs 0.3 ohm, "
       "Rsh 300 ohm, nNsVth 1.6 V?",
       "energy_single_diode_voltage", "V"},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name;
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
  }
  // The values read are the PV system's own, whatever else is named.
  const qv::AskResult r = ask("PV system with a battery bank: soiling 2%, mismatch 1%, total losses?");
  const qv::JsonValue* answer = r.find("answer");
  ASSERT_TRUE(answer);
  const auto total = output_value(*answer, "total_loss_pct");
  ASSERT_TRUE(total.has_value());
  // Ten losses multiplied, eight of them at their defaults.
  const double kept = 0.98 * 0.97 * 1.0 * 0.99 * 0.98 * 0.995 * 0.985 * 0.99 * 1.0 * 0.97;
  EXPECT_NEAR(*total, 100.0 * (1.0 - kept), 1e-9);
}

}  // namespace
