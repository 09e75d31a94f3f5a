// Lists written in running text, as engineers write them: branches "i-j
// x", values said of buses, runs and pairs of values typed by their unit,
// one value said of every unit, cost curves and values named by their symbol
// and place ("R1 = 0.05 pu"). A list is read with every
// element as written, or the question is refused; each refusal names why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "reader/list_recognisers.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_refused;
using energy::testing::RefusedCase;
using energy::testing::output_value;
using energy::testing::text_of;

// One question the reader must solve, with the reading and result it must give. The fields are
// filled by position in brace lists, and the first five share one type, so swapping two of them
// would compile and quietly put a row's text in the wrong place. The pointers own nothing: a
// literal lives for the whole run, but a row made from a std::string's c_str() is valid just while
// that string is alive and unchanged.
struct ReadCase {
  // Goes into the trace that expect_read sets up and into no check, so it can be reworded freely.
  const char* form;
  // Handed to ask exactly as typed: letter case, blanks, commas and missing zeros are part of what
  // the row tests. A question split over several literals is joined with no blank between them, so
  // each broken line must carry its own blank or two words run together and a different question
  // is asked.
  const char* question;
  // Compared as exact text, because near relatives take the same inputs: the isotropic and Klucher
  // irradiance models both read dni, ghi and dhi, so the inputs alone would not show that the
  // wrong one was picked.
  const char* capability;
  // The asked output's symbol, used twice: compared with the result's own target, and used to look
  // up the number in the answer. Symbols that differ in their unit are different targets: the
  // power curve has P in watts and P_kW in kilowatts.
  const char* target;
  // An input that is left out here is not checked, so a row can name just the members its form is
  // about. Plain numbers stand for per-unit values, fractions and list elements, while a single
  // quantity with a unit is text such as "8 A".
  const char* inputs;  // members the ask result's inputs must hold, as JSON
  // It is in the target's own unit and often written as the sum it comes from, so that it can be
  // checked by hand: 0.35 * 0.5 / 0.85 is two reactance paths in parallel.
  double value;        // the target's row; NaN where the inputs read are what the case shows
};

// NaN can't collide with a real expected result, as zero could, since a slack injection or a final
// charge of zero is a valid answer. It compares unequal even to itself, so it has to be tested
// with std::isnan and not with ==.
constexpr double kInputsOnly = std::numeric_limits<double>::quiet_NaN();

// Whether an answer's output is a list of numbers (one per bus or generator).
bool list_output(const qv::JsonValue& answer, std::string_view symbol) {
  // The answer keeps its outputs in one array of entries, so the symbol has to be searched for and
  // can't be looked up as a member.
  const qv::JsonValue* values = answer.find("values");
  // A missing member comes back as a null pointer, so the null test must stay ahead of the call
  // through it. Either failure means there is no list to accept, and expect_read then fails the
  // row on its has_value check.
  if (!values || !values->is_array()) return false;
  // An entry counts when it has three elements and the first is the wanted symbol as text. The
  // size test comes first so that the indexes 0 and 1 exist, and the string test comes before the
  // text is read. The first match decides the result, and later entries are not looked at.
  for (const qv::JsonValue& entry : values->items())
    if (entry.items().size() == 3 && entry.items()[0].is_string() && entry.items()[0].text() == symbol) {
      // The second element is the output's value: a single number for most targets here, or an
      // array for one such as dP_gen, which holds a number for each generator.
      const qv::JsonValue& v = entry.items()[1];
      // The empty test matters because all_of is true for an empty range: without it an output of
      // [] would pass as a list of results. So [12.5, 60] is accepted, while [], a lone number and
      // a list holding a text or a null are not.
      return v.is_array() && !v.items().empty() &&
             std::all_of(v.items().begin(), v.items().end(), [](const qv::JsonValue& x) { return x.is_number(); });
    }
  // Reached when no entry carries the symbol. An output missing from the answer is thus not
  // mistaken for a list, and the row fails instead of passing without a value.
  return false;
}

// Every member of the expected inputs is read exactly so (lists element by
// element as JSON), and the answer is the expected one.
void expect_read(const ReadCase& c) {
  // Many rows run through the same assertions, so a failure's line number alone would not say
  // which question broke. The trace adds the row's form and its full question to each failure
  // reported until this function returns.
  SCOPED_TRACE(std::string(c.form) + ": " + c.question);
  // The question is asked once and every check below reads this one result, so the reading, the
  // chosen capability and the number are known to belong together.
  const qv::AskResult r = ask(c.question);
  // A fatal assertion returns from this helper but not from the test that called it, so the
  // caller's loop still goes on to its next row. It stops here because a refused question has no
  // solved inputs or answer worth comparing, and the message printed gives the reader's reason for
  // refusing.
  ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
  // This check and the next are non-fatal, so a wrong capability or target is reported along with
  // the inputs that were read, which usually show where the reading went astray.
  EXPECT_EQ(text_of(r, "capability"), c.capability);
  // Checked apart from the number, because a value can be right under the wrong symbol's name:
  // 2100 belongs to P in watts, and the same point of the curve is 2.1 under P_kW.
  EXPECT_EQ(text_of(r, "target"), c.target);
  // The parse result is dereferenced at once, so a row's inputs must be one valid JSON object. A
  // list too long for one line is split over two raw strings, which the compiler joins before the
  // text gets here.
  const qv::JsonValue expected = *qv::json_parse(c.inputs);
  const qv::JsonValue* read = r.find("inputs");
  // The loop below looks members up through this pointer, so a result without inputs must end the
  // helper here.
  ASSERT_TRUE(read);
  // The walk is over the expected members and not over those read. An expected input that is
  // absent fails, but an extra one that the reader found passes unnoticed; a row that cares about
  // such an input has to name it.
  for (const qv::JsonMember& m : expected.members()) {
    // Null when the reader did not fill this input. Both the condition and the message below allow
    // for that, so the failure prints "absent" and the remaining members are still compared.
    const qv::JsonValue* got = read->find(m.key);
    // Comparing the written JSON checks kind, order and nesting in one step: the text "0.1"
    // differs from the number 0.1, and [0.3, -0.9] from [-0.9, 0.3]. Branch lists are text, so
    // their digits count too: a question that types ".05" must be read as "1-2 .05", and "1-2
    // 0.05" would fail.
    EXPECT_TRUE(got && qv::json_write(*got) == qv::json_write(m.value))
        << m.key << ": " << (got ? qv::json_write(*got) : "absent") << " for " << qv::json_write(m.value);
  }
  const qv::JsonValue* answer = r.find("answer");
  // The lookup below dereferences the answer, so a solved result that carries none has to fail
  // here.
  ASSERT_TRUE(answer);
  // Holds a number when the target is a single value and is empty otherwise, which is why the next
  // line must run before the has_value assertion.
  const auto got = output_value(*answer, c.target);
  // The one way to pass without a single number, and it needs all three conditions. A row asking
  // the output of generator G2 expects dP_gen, has kInputsOnly as its value and gets a list, so it
  // ends here. If the row gave a real number, or the output were missing or not a list of numbers,
  // control would go on and the next assertion would fail.
  if (!got && std::isnan(c.value) && list_output(*answer, c.target)) return;  // one value per bus or generator
  // From here on the target must be one number, also for a kInputsOnly row: such a row leaves the
  // number unchecked but still needs an answer to exist.
  ASSERT_TRUE(got.has_value());
  // This must come before the comparison: no distance to NaN is within a tolerance, so a
  // kInputsOnly row would fail there whatever the answer.
  if (std::isnan(c.value)) return;
  // The tolerance is absolute up to a magnitude of 1 and relative above it. An expected 0.7 may be
  // off by 1e-9, and an expected 2100 by 2.1e-6. The floor of 1.0 keeps a result near zero from
  // needing an almost exact match.
  EXPECT_NEAR(*got, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)));
}

// Branches end up as one text, "i-j x" parted by "; ", in `network` for fault studies or `lines`
// for DC flow, whichever way the question joins buses to values. Bus values end up in the list P,
// which starts at bus 2 because bus 1 is the slack, and follows the bus numbers and not the order
// of mention: 0.3 pu at bus 3 and then 0.6 pu at bus 2, both loads, give [-0.6, -0.3].
TEST(ReaderLists, BranchesAndBusValuesAreReadAsWritten) {
  // The fault rows can be checked by hand with a source of 1 pu: 0.2 and 0.3 in series give 0.5,
  // so the current is 2.0. With a second source the paths are in parallel: 0.05 + 0.1 = 0.15
  // beside 0.4 gives 0.06 / 0.55, and its inverse is 275 / 30. For the Thevenin reactance, 0.25 +
  // 0.1 = 0.35 lies beside 0.5, and branch 2-3 adds nothing because it leads from bus 2 to a bus
  // without a source.
  const std::vector<ReadCase> cases = {
      {"branches parted by commas, a per-unit mark after the last",
       "What is the three-phase fault current in per unit at bus 2 of the network 0-1 0.2, 1-2 0.3?",
       "energy_symmetrical_fault", "If", R"({"network": "0-1 0.2; 1-2 0.3", "fault_bus": 2})", 2.0},
      {"a network written short as 'net' before its branches",
       "3ph fault at bus 2, net 0-1 .2, 1-2 .3 pu -> fault current pu?", "energy_symmetrical_fault", "If",
       R"({"network": "0-1 .2; 1-2 .3", "fault_bus": 2})", 2.0},
      {"an assignment of branches parted by commas",
       "DC power flow: lines = 1-2 0.1, 1-3 0.2, 2-3 0.25, P = [0.5, -1.2]. What is the slack bus injection?",
       "energy_dc_power_flow", "P_slack",
       R"({"lines": "1-2 0.1; 1-3 0.2; 2-3 0.25", "P": [0.5, -1.2]})", 0.7},
      {"sources and lines in two runs, en dashes, a branch labelled after its value",
       "Thevenin reactance at bus 2 for sources 0\u20131 0.25 pu and 0.5 pu (branch 0-2), and lines 1\u20132 0.1 "
       "and 2-3 0.3 pu.",
       "energy_symmetrical_fault", "X_th", R"({"network": "0-1 0.25; 0-2 0.5; 1-2 0.1; 2-3 0.3", "fault_bus": 2})",
       0.35 * 0.5 / 0.85},
      {"one value said of every branch of a ring",
       "DC power flow: four buses in a ring, 1-2, 2-3, 3-4 and 4-1, each line 0.1 pu reactance. Bus 1 is the slack, "
       "bus 2 generates 0.3 pu, bus 3 takes 0.9 pu and bus 4 takes 0.6 pu. What is the slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 2-3 0.1; 3-4 0.1; 4-1 0.1", "P": [0.3, -0.9, -0.6]})",
       1.2},
      {"one value said of every branch after it, branches linked to their values by 'is' and 'at'",
       "DC power flow: lines 1-2 and 2-3, 0.1 pu each; bus 2 draws 0.4 pu and bus 3 draws 0.6 pu. Line 1-3 is 0.2 "
       "pu. What is the slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 2-3 0.1; 1-3 0.2", "P": [-0.4, -0.6]})", 1.0},
      {"a run of loads said of as many buses listed after it, in order",
       "DC load flow: a 4-bus ring 1-2, 2-3, 3-4, 4-1, every line 0.1 pu reactance. Loads of 0.4, 0.6 and 0.2 pu on "
       "buses 2, 3 and 4; only the slack (bus 1) generates. Slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 2-3 0.1; 3-4 0.1; 4-1 0.1", "P": [-0.4, -0.6, -0.2]})",
       1.2},
      {"a run of injections at buses keeps its signs",
       "DC load flow: lines 1-2 0.1 pu, 2-3 0.1 pu. Injections of 0.4 and -0.6 pu at buses 2 and 3. Slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"P": [0.4, -0.6]})", 0.2},
      {"branches at their values",
       "DC power flow: lines 1-2 at 0.08 pu, 2-3 at 0.1 pu and 1-3 at 0.12 pu, bus 1 slack. Bus 2 draws 0.7 pu and "
       "bus 3 draws 0.3 pu. What is the slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.08; 2-3 0.1; 1-3 0.12", "P": [-0.7, -0.3]})", 1.0},
      {"branches named by their symbols, parted by blanks alone",
       "dc power flow, x12 .05 x23 .1 x34 .08 x14 .12 pu, P2 -0.6 P3 -0.4 P4 +0.3 pu, slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 .05; 2-3 .1; 3-4 .08; 1-4 .12", "P": [-0.6, -0.4, 0.3]})",
       0.7},
      {"a load drawn is a negative injection, no injection is zero, bus labels are no values",
       "DC power flow with bus 1 as slack: branches 1-2 0.2 pu and 2-3 0.2 pu; bus 2 has no net injection and bus 3 "
       "draws 0.8 pu. What is the slack bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.2; 2-3 0.2", "P": [0, -0.8]})", 0.8},
      {"signed injections after a heading, kept with their signs",
       "Line reactances: 1-2 0.1, 1-3 0.1, 2-3 0.1 pu. Net injections: bus 2 +0.9 pu, bus 3 -0.3 pu. DC power flow: "
       "find the slack injection.",
       "energy_dc_power_flow", "P_slack", R"({"P": [0.9, -0.3]})", -0.6},
      {"branches listed by their buses, then their reactances in the same order",
       "DC power flow: lines 1-2, 2-3 and 1-3 have series reactances of 0.2, 0.1 and 0.25 pu respectively; bus 2 "
       "draws 0.4 pu and bus 3 draws 0.9 pu. What is the slack bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.2; 2-3 0.1; 1-3 0.25", "P": [-0.4, -0.9]})", 1.3},
      {"branches named by their buses in words",
       "DC power flow: bus 1 to bus 2 has x = 0.12 pu and a line between buses 2 and 3 of 0.08 pu; bus 2 draws 0.3 pu "
       "and bus 3 injects 0.1 pu. What is the slack bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.12; 2-3 0.08", "P": [-0.3, 0.1]})", 0.2},
      {"a source and a line between buses named in words",
       "What is the three-phase fault current in per unit at bus 2 of the network 0-1 0.2 and a line between bus 1 "
       "and bus 2 of 0.3 pu?",
       "energy_symmetrical_fault", "If", R"({"network": "0-1 0.2; 1-2 0.3", "fault_bus": 2})", 2.0},
      {"a transformer and a cable named as branches by their buses",
       "Three-phase fault current in per unit at bus 3 of the network: source 0-1 0.08 pu, a transformer 1-2 of 0.1 pu "
       "and a cable 2-3 of 0.05 pu?",
       "energy_symmetrical_fault", "If", R"({"network": "0-1 0.08; 1-2 0.1; 2-3 0.05", "fault_bus": 3})",
       1.0 / 0.23},
      {"lines from bus to bus, their fields named",
       "Newton-Raphson load flow: slack bus 1 at 1.0 pu; a line from bus 1 to bus 2 with r = 0.01, x = 0.05 and a line "
       "from bus 2 to bus 3 with r = 0.02, x = 0.06, no line charging; loads of 0.3 + j0.1 pu at bus 2 and 0.2 + j0.1 "
       "pu at bus 3. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.05, 0], [2, 3, 0.02, 0.06, 0]], "loads": [[2, 0.3, 0.1], [3, 0.2, 0.1]]})",
       kInputsOnly},
      {"sources said with their bus and value, each the branch from the reference",
       "Grid infeed 0.05 pu to bus 1, a transformer 1-2 of 0.1 pu and a motor at bus 2 with 0.4 pu to ground. Find "
       "the three-phase fault current in per unit for a bolted fault at bus 2.",
       "energy_symmetrical_fault", "If", R"({"network": "1-2 0.1; 0-1 0.05; 0-2 0.4", "fault_bus": 2})", 275.0 / 30.0},
      {"sources named by their number, the number no value",
       "Reactances in pu: generator 1 to bus 1 0.2; generator 2 to bus 2 0.3; line 1-2 0.1. Find the fault current "
       "in per unit for a bolted three-phase fault at bus 2.",
       "energy_symmetrical_fault", "If", R"({"network": "1-2 0.1; 0-1 0.2; 0-2 0.3", "fault_bus": 2})", 1.0 / 0.15},
      {"a source whose bus is the end of a branch said joining two buses",
       "A source of 0.1 pu reactance feeds bus 1, which is linked to bus 2 by a cable of 0.2 pu; a generator of 0.3 "
       "pu is connected at bus 2. Find the bolted three-phase fault current in per unit at bus 2.",
       "energy_symmetrical_fault", "If", R"({"network": "1-2 0.2; 0-1 0.1; 0-2 0.3", "fault_bus": 2})", 1.0 / 0.15},
      {"branches said joining their buses",
       "DC power flow: bus 1 is the slack; buses 1 and 2 are joined by a line of 0.1 pu and bus 2 is connected to "
       "bus 3 through a line of 0.2 pu reactance. Bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. What is the slack "
       "bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 2-3 0.2", "P": [0.5, -1.2]})", 0.7},
      {"branches named by the reactance's symbol with their buses' digits",
       "DC power flow with bus 1 as slack: line reactances x12 = 0.1 pu, x23 = 0.2 pu and x13 = 0.4 pu; bus 2 draws "
       "0.3 pu and bus 3 injects 0.5 pu. What is the slack bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 2-3 0.2; 1-3 0.4", "P": [-0.3, 0.5]})", -0.2},
      {"loads said before their buses",
       "DC load flow: lines 1-2 0.1 pu and 1-3 0.2 pu, loads of 0.3 pu at bus 3 and 0.6 pu at bus 2. What is the slack "
       "bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"P": [-0.6, -0.3]})", 0.9},
      {"each branch's value named by its input's words or a link, a bus value after five words",
       "DC load flow with bus 1 as slack: lines 1-2 x = 0.1 pu, 1-3 has a reactance of 0.25 pu, 2-3 with 0.2 pu; bus 2 "
       "has a net generation of 0.5 pu and bus 3 draws 1.2 pu. Slack injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 1-3 0.25; 2-3 0.2", "P": [0.5, -1.2]})", 0.7},
      {"branch values in brackets, named or bare",
       "Thevenin reactance at bus 2 for the network 0-1 (x = 0.25 pu), 1-2 (0.1 pu) and 0-2 (0.5 pu)?",
       "energy_symmetrical_fault", "X_th", R"({"network": "0-1 0.25; 1-2 0.1; 0-2 0.5", "fault_bus": 2})",
       0.35 * 0.5 / 0.85},
      {"a bracketed list said of a range of buses",
       "DC power flow with lines 1-2 0.2, 2-3 0.2 and 3-4 0.2 pu and injections [0.5, -0.25, -0.75] pu at buses 2 to "
       "4; find the slack injection.",
       "energy_dc_power_flow", "P_slack", R"({"P": [0.5, -0.25, -0.75]})", 0.5},
      {"injections named by the input's symbol and their bus's number, with or without a mark",
       "DC load flow, bus 1 slack. Lines: 1-2 0.2 pu, 2-3 0.25 pu, 1-3 0.1 pu. P_2 = 0.3 pu, P3: -0.9 pu. Find the "
       "slack bus injection.",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.2; 2-3 0.25; 1-3 0.1", "P": [0.3, -0.9]})", 0.6},
      {"branches written as pure imaginary impedances, a per-unit mark after the last",
       "What is the three-phase fault current in per unit at bus 2 of the network 0-1 j0.2, 1-2 j0.3 pu?",
       "energy_symmetrical_fault", "If", R"({"network": "0-1 0.2; 1-2 0.3", "fault_bus": 2})", 2.0},
      {"pure imaginary branches typed without the leading zero, after a branch word",
       "DC power flow: lines 1-2 j.1, 1-3 j.2 and 2-3 j.25 pu; bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. What is "
       "the slack bus injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 1-3 0.2; 2-3 0.25", "P": [0.5, -1.2]})", 0.7},
      {"branch values glued to their field's name, with and without the leading zero",
       "DC load flow: lines 1-2 x0.1, 1-3 x.2, 2-3 x0.25 pu; bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. Slack "
       "injection?",
       "energy_dc_power_flow", "P_slack", R"({"lines": "1-2 0.1; 1-3 0.2; 2-3 0.25", "P": [0.5, -1.2]})", 0.7},
      {"injections named by symbol in a Given/Find layout, their role said after them",
       "Given (DC load flow): lines 1-2 0.1, 2-3 0.2 pu; P2 = 0.4, P3 = -1.1 (net injections).\nFind: slack "
       "injection.",
       "energy_dc_power_flow", "P_slack", R"({"P": [0.4, -1.1]})", 0.7},
      {"injections named by symbol, each value right after its symbol",
       "DC power flow, bus 1 slack: lines 1-2 0.1, 2-3 0.2, 1-3 0.25 pu; P2 -1.5 P3 -0.5 pu. What is the slack bus "
       "injection?",
       "energy_dc_power_flow", "P_slack", R"({"P": [-1.5, -0.5]})", 2.0},
  };
  // In the DC rows the slack balances the other buses, so the expected value is minus the sum of
  // P: [0.5, -1.2] gives 0.7, and [0.9, -0.3] gives -0.6. The reactances don't enter this sum, so
  // a misread branch would leave the answer right, and just the comparison of `lines` can catch
  // it. The rows that name P alone therefore test the bus values and not the branches.
  for (const ReadCase& c : cases) expect_read(c);
}

// Here a question goes through its machines or curve points one by one, and the values must be
// sorted into parallel lists: element i of R and element i of ratings belong to the same machine.
// A slip in one list would pair a droop with another machine's rating and still give a plausible
// frequency.
TEST(ReaderLists, ValuesSaidThingByThingGoToTheirInputsInTheThingsOrder) {
  // The frequency change is -dP divided by the sum of rating / (R * f0). For 400 MW at 0.05 and
  // 600 MW at 0.04 on 60 Hz that sum is 400 / 3 + 600 / 2.4 = 133.3 + 250 MW/Hz, so 90 MW lowers
  // the frequency by about 0.235 Hz. On 50 Hz, 300 MW at 5 % and 200 MW at 4 % give 120 + 100 =
  // 220. Percent droops are stored as fractions.
  const std::vector<ReadCase> cases = {
      {"each generator labelled, its rating by its unit and its droop by its symbol",
       "Governor droop: G1 400 MW, R = 0.05 pu; G2 600 MW, R = 0.04 pu; nominal 60 Hz; a load increase of 90 MW. Find "
       "the frequency change.",
       "energy_droop_sharing", "df", R"({"R": [0.05, 0.04], "ratings": [400, 600], "dP": 90.0})", -90.0 / (400.0 / 3.0 + 250.0)},
      {"things parted by \"and\", droops in percent",
       "Two machines: 300 MW with R = 5 % and 200 MW with R = 4 %; f0 = 50 Hz; load rise 60 MW. Frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.05, 0.04], "ratings": [300, 200]})", -60.0 / 220.0},
      // A thing's label said again where the result is asked names that
      // thing: the answer holds each generator's value in its place.
      {"the result asked of one labelled generator",
       "Given: G1: 250 MW, R = 0.04 pu; G2: 750 MW, R = 0.06 pu; f0 = 50 Hz; load step +120 MW, no load damping. "
       "Find: change in output of G2 (MW).",
       "energy_droop_sharing", "dP_gen", R"({"R": [0.04, 0.06], "ratings": [250, 750], "dP": 120.0})", kInputsOnly},
      {"the result asked of a unit labelled by a letter",
       "Given: unit A: 250 MW, R = 0.05; unit B: 350 MW, R = 0.06; load increase 45 MW; f0 = 50 Hz. Find: change in "
       "output of unit B (MW).",
       "energy_droop_sharing", "dP_gen", R"({"R": [0.05, 0.06], "ratings": [250, 350], "dP": 45.0})", kInputsOnly},
      {"points of a power curve parted by semicolons, each point's values by a comma",
       "Turbine power curve: 4 m/s, 0 kW; 7 m/s, 350 kW; 10 m/s, 1200 kW; 14 m/s, 2000 kW; 25 m/s, 2000 kW. Output in kW "
       "at 8.5 m/s by linear interpolation?",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 7, 10, 14, 25], "powers": [0, 350, 1200, 2000, 2000]})",
       775.0},
  };
  // The last row interpolates linearly: 8.5 m/s is halfway from 7 to 10, so the output is halfway
  // from 350 to 1200, which is 775 kW. The two rows that ask for one generator's output have a
  // list as their target, so expect_read takes its early return for them once the inputs have
  // matched.
  for (const ReadCase& c : cases) expect_read(c);
}

// The unit decides which list a run of values belongs to, not its place in the sentence: powers
// may be written before speeds, and times before currents. Where the unit is a multiple of the one
// the input takes, the values are converted into the input's unit.
TEST(ReaderLists, ListsTypedByTheirUnitGoToTheInputOfThatUnit) {
  // A conversion must move the decimal point without rounding, since the JSON text is compared:
  // 1500 W becomes 1.5 kW, and 0.1 MW becomes 100 kW. With 1.5 kW at 6 m/s and 2.7 kW at 8 m/s, 7
  // m/s gives 2.1 kW, expected as 2100 because the target there is P in watts. In the same way two
  // thirds of 100 kW is expected as 200000 / 3.
  const std::vector<ReadCase> cases = {
      {"two runs, the unit after the last value of each",
       "Power curve output in kW at 7 m/s: the curve gives 0, 100, 400 and 400 kW at 4, 6, 8 and 25 m/s.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 6, 8, 25], "powers": [0, 100, 400, 400]})", 250.0},
      {"a run in W where the input takes kW, the point moved and not rounded",
       "Power curve output at 7 m/s for a curve of 4, 6, 8 and 25 m/s and 0, 1500, 2700 and 2700 W.",
       "energy_power_curve_output", "P", R"({"speeds": [4, 6, 8, 25], "powers": [0, 1.5, 2.7, 2.7]})", 2100.0},
      {"bracketed lists with their units, the powers first",
       "Power curve output in kW at 5 m/s: [0, 50, 200] kW at [3, 6, 9] m/s.", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 6, 9], "powers": [0, 50, 200]})", 100.0 / 3.0},
      {"pairs written value by value",
       "Power curve output in kW at 6 m/s if the curve is 4 m/s 20 kW, 8 m/s 300 kW and 25 m/s 300 kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 8, 25], "powers": [20, 300, 300]})", 160.0},
      {"pairs in the other order, the new value in the same sentence before them",
       "By Peukert's law, what is the run time at 8 A of a battery that lasted 10 h at 4 A, 4 h at 10 A and 1.5 h "
       "at 25 A?",
       "energy_peukert", "runtime_h", R"({"currents": [4, 10, 25], "times": [10, 4, 1.5], "I": "8 A"})", kInputsOnly},
      {"pairs with their hours said in a word",
       "A battery lasted 20 hours at 5 A and 4 hours at 20 A. By Peukert's law, what is the run time at 10 A?",
       "energy_peukert", "runtime_h", R"({"currents": [5, 20], "times": [20, 4], "I": "10 A"})", kInputsOnly},
      {"a unit after every value, signs kept",
       "Coulomb counting for a 100 Ah battery at 50% state of charge with hourly steps of 1 h and currents of 20 A, "
       "-10 A, 30 A and -40 A: what is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, -10, 30, -40]})", 0.5},
      {"percent marks after every value, ratings in MW",
       "Three units rated 100, 200 and 300 MW with droops of 4%, 5% and 5% share a 60 MW load increase on a 50 Hz "
       "grid. What is the frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.04, 0.05, 0.05], "ratings": [100, 200, 300]})", kInputsOnly},
      {"a value paired per unit",
       "On a 50 Hz grid a 100 MW unit on 4% droop and a 400 MW unit on 5% droop share a 50 MW load increase. What is "
       "the frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.04, 0.05], "ratings": [100, 400]})", kInputsOnly},
      {"a count times one value, and the droop said once of them all",
       "Four 250 MW units with 5% droop share a 40 MW load increase on a 50 Hz grid. What is the frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.05, 0.05, 0.05, 0.05], "ratings": [250, 250, 250, 250]})", kInputsOnly},
      {"one value said of every unit by a word after it",
       "3 units 200/300/500MW, 5% droop each, 60Hz, +90MW load, new freq?", "energy_droop_sharing", "f",
       R"({"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500]})", kInputsOnly},
      {"one value said of every unit, stop words between the quantifier and it",
       "Two generators rated 300 MW and 500 MW share a 50 Hz system, each with a governor droop of 4 % on its own "
       "rating. The load rises by 60 MW. Frequency deviation?", "energy_droop_sharing", "df",
       R"({"R": [0.04, 0.04], "ratings": [300, 500]})", kInputsOnly},
      {"two values joined by an ampersand",
       "droop 5% and 6%, units 400MW & 200MW, 50Hz grid, +70MW load, freq deviation?", "energy_droop_sharing", "df",
       R"({"R": [0.05, 0.06], "ratings": [400, 200]})", kInputsOnly},
      {"one value said of every unit, the word after it before the list",
       "droop 4% all, gens 250 500 750 MW, 60Hz grid, load +150MW, freq change?", "energy_droop_sharing", "df",
       R"({"R": [0.04, 0.04, 0.04], "ratings": [250, 500, 750]})", kInputsOnly},
      {"steps said one by one, a charge negative and the next steps after it too",
       "Coulomb counting for a 40 Ah battery at 50% state of charge: discharged at 8 A for one hour, then charged at "
       "4 A for one hour, then 2 A for one hour. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [8, -4, -2], "dt": "1 h"})", 0.5 - 2.0 / 40.0},
      {"the step said in a word glued to its number",
       "Coulomb counting: a 100 Ah battery at 60% state of charge sees 30-minute steps of 20 A, 40 A and -20 A. "
       "What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, 40, -20], "dt": "30 min"})", 0.6 - 20.0 / 100.0},
      {"the step glued before the currents themselves, a mean over each step said or not",
       "Coulomb counting: a 100 Ah battery at 60% state of charge, 15-minute average currents of 20, 40 and -20 A. "
       "What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, 40, -20], "dt": "15 min"})", 0.6 - 10.0 / 100.0},
      {"the step glued before the step means of the currents",
       "A 40 Ah pack at 95% SOC: the logger gave 10-minute averages of 12, 8, 15 and 5 A. Final SOC?",
       "energy_coulomb_counting", "SOC", R"({"currents": [12, 8, 15, 5], "dt": "10 min"})", 0.95 - (40.0 / 6.0) / 40.0},
      {"the step glued before the readings",
       "A 60 Ah battery at 90% SOC saw 20-minute readings of 6, 9 and -3 A. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [6, 9, -3], "dt": "20 min"})", 0.9 - 4.0 / 60.0},
      {"a load said to fall is a negative increase",
       "Two 400 MW units with 5% droop on a 50 Hz grid: the load drops by 30 MW. What is the frequency deviation?",
       "energy_droop_sharing", "df", R"({"dP": -30.0})", 30.0 / (800.0 / (0.05 * 50.0))},
      {"load we lose is a negative increase, the verb before the value",
       "Two 400 MW units with 5% droop on a 50 Hz grid: if we lose 30 MW of load, what is the frequency deviation?",
       "energy_droop_sharing", "df", R"({"dP": -30.0})", 30.0 / (800.0 / (0.05 * 50.0))},
      {"a unit that trips is lost generation, a positive increase",
       "Two 400 MW units with 5% droop on a 50 Hz grid: a 30 MW unit trips. What is the frequency deviation?",
       "energy_droop_sharing", "df", R"({"dP": 30.0})", -30.0 / (800.0 / (0.05 * 50.0))},
      {"runs whose own units are said in brackets before them",
       "Power curve output at 6 m/s: speeds (m/s): 4, 7, 10, 14; powers (kW): 0, 100, 400, 900.",
       "energy_power_curve_output", "P", R"({"speeds": [4, 7, 10, 14], "powers": [0, 100, 400, 900]})",
       200000.0 / 3.0},
      {"a named bracketed list in MW where the input takes kW",
       "Power curve output at 6 m/s: speeds = [4, 7, 10, 14] m/s, powers = [0, 0.1, 0.4, 0.9] MW",
       "energy_power_curve_output", "P", R"({"speeds": [4, 7, 10, 14], "powers": [0, 100, 400, 900]})",
       200000.0 / 3.0},
  };
  // Two sign rules show in the numbers. A current is positive when it discharges: 8 - 4 - 2 = 2 Ah
  // out of 40 Ah takes 50% to 45%, and 20-minute steps of 6, 9 and -3 A take out 12 / 3 = 4 Ah.
  // The load step dP is positive when load rises or generation is lost: two 400 MW units at 5% on
  // 50 Hz give 800 / 2.5 = 320 MW/Hz, so 30 MW of load lost raises the frequency by 0.094 Hz, and
  // a 30 MW unit tripping lowers it by as much.
  for (const ReadCase& c : cases) expect_read(c);
}

// Runs parted by blanks or slashes alone, two runs a link joins into one
// table, and tables of pairs whose unit is said once for a column: every
// element in its place, the first column's values against the second's.
TEST(ReaderLists, RunsAndTablesOfPairsWrittenShortAreReadValueByValue) {
  // The same few digits can be a pair, a fraction, a range or a time, so these rows differ in what
  // settles the reading: a unit on each value, a unit said for the column, or the capability's own
  // list order. For "3/0 5/80 7/400 9/900" read as speed and power, 6 m/s is halfway from 5 to 7
  // and gives (80 + 400) / 2 = 240 kW. Read as fractions, the row would hold no curve at all.
  const std::vector<ReadCase> cases = {
      {"runs parted by blanks, linked by an arrow",
       "Output in kW at 7 m/s, curve 3 5 9 25 m/s -> 0 120 900 900 kW", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 5, 9, 25], "powers": [0, 120, 900, 900], "v": "7 m/s"})", 510.0},
      {"runs parted by slashes, linked by a word",
       "Power curve output in kW at 6 m/s: 4/8/12/25 m/s giving 50/450/1500/1500 kW.", "energy_power_curve_output",
       "P_kW", R"({"speeds": [4, 8, 12, 25], "powers": [50, 450, 1500, 1500]})", 250.0},
      {"runs parted by slashes, each value with its unit",
       "3 gens 200MW/300MW/500MW, droop 4%/5%/5%, 60hz, load +50 MW, new freq?", "energy_droop_sharing", "f",
       R"({"R": [0.04, 0.05, 0.05], "ratings": [200, 300, 500]})", kInputsOnly},
      {"runs parted by blanks, each value with its unit",
       "gens 200MW 300MW 500MW droop 5% 4% 4% 50hz, load step 60MW, new freq?", "energy_droop_sharing", "f",
       R"({"R": [0.05, 0.04, 0.04], "ratings": [200, 300, 500]})", kInputsOnly},
      {"runs parted by commas, linked by a slash", "Power curve output in kW at 10 m/s: 4, 8, 12 m/s / 0, 500, 1500 kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 8, 12], "powers": [0, 500, 1500]})", 1000.0},
      {"currents against times, each run in its own unit",
       "By Peukert's law, what is the run time at 12 A from tests at 4, 10, 25 A versus 30, 10, 3.2 h?",
       "energy_peukert", "runtime_h", R"({"currents": [4, 10, 25], "times": [30, 10, 3.2], "I": "12 A"})", kInputsOnly},
      {"pairs whose powers take the unit written after the last",
       "Power curve output in kW at 7 m/s for the curve 4 m/s 30, 6 m/s 210, 8 m/s 620 and 20 m/s 900 kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 6, 8, 20], "powers": [30, 210, 620, 900]})", 415.0},
      {"pairs written with colons, their units in brackets before them",
       "Power curve output in kW at 5 m/s, curve (m/s : kW) 2:0, 4:60, 8:700, 16:700.", "energy_power_curve_output",
       "P_kW", R"({"speeds": [2, 4, 8, 16], "powers": [0, 60, 700, 700]})", 220.0},
      {"bracketed pairs of bare numbers, their units in brackets after them",
       "Power curve output in kW at 9 m/s for (5, 100), (10, 900), (15, 1200) (m/s, kW).",
       "energy_power_curve_output", "P_kW", R"({"speeds": [5, 10, 15], "powers": [100, 900, 1200]})", 740.0},
      {"bracketed pairs, each value with its unit",
       "By Peukert's law, what is the run time at 6 A of a battery tested at (2 A, 40 h), (8 A, 7.5 h) and (20 A, 2.4 h)?",
       "energy_peukert", "runtime_h", R"({"currents": [2, 8, 20], "times": [40, 7.5, 2.4], "I": "6 A"})",
       kInputsOnly},
      {"pairs with the unit of one column in brackets after them",
       "Power curve output in kW at 5 m/s for the curve 3 m/s 0, 7 m/s 300 and 11 m/s 1000 (kW).",
       "energy_power_curve_output", "P_kW", R"({"speeds": [3, 7, 11], "powers": [0, 300, 1000]})", 150.0},
      // Typed glued, the pairs may be parted by blanks alone, and no pair of
      // them is a fraction ("5/80").
      {"glued pairs parted by blanks, a slash between the units after them",
       "Turbine output in kW at 6 m/s, curve 3/0 5/80 7/400 9/900 (m/s / kW).", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 5, 7, 9], "powers": [0, 80, 400, 900]})", 240.0},
      {"glued pairs parted by commas, the outputs' unit alone after the last",
       "pwr curve 3/0, 5/80, 7/300, 9/650, 12/900, 25/900 kW. output @ 11.2 m/s in kW?", "energy_power_curve_output",
       "P_kW", R"({"speeds": [3, 5, 7, 9, 12, 25], "powers": [0, 80, 300, 650, 900, 900]})", 2500.0 / 3.0},
      {"pairs joined by a hyphen, and the units", "Power curve output in kW at 10 m/s: 4-0, 8-500, 12-1500 (m/s-kW).",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 8, 12], "powers": [0, 500, 1500]})", 1000.0},
      {"pairs joined by a greater-than sign, parted by blanks",
       "Power curve output in kW at 5 m/s: 3>0 7>300 11>1000 (m/s>kW).", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 7, 11], "powers": [0, 300, 1000]})", 150.0},
      // One column's unit said after the last value, the other column's
      // settled by the capability's two lists in the order it takes them.
      {"glued pairs parted by blanks, the outputs' unit alone after the last",
       "Turbine output in kW at 7.5 m/s from the curve 4/0 6/150 9/700 12/1300 20/1300 kW?",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 6, 9, 12, 20], "powers": [0, 150, 700, 1300, 1300]})",
       425.0},
      {"pairs parted by a colon, the outputs' unit alone after the last",
       "Power curve output in kW at 10 m/s: 5:80, 8:500, 11:1100, 20:1100 kW.", "energy_power_curve_output", "P_kW",
       R"({"speeds": [5, 8, 11, 20], "powers": [80, 500, 1100, 1100]})", 900.0},
      {"pairs joined by a glued arrow, the outputs' unit alone after the last",
       "Power curve output in kW at 7 m/s: 3->0, 5->100, 10->900, 25->900 kW.", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 5, 10, 25], "powers": [0, 100, 900, 900]})", 420.0},
      {"pairs joined by an arrow apart, the outputs' unit alone after the last",
       "Power curve output in kW at 7 m/s: 3 -> 0, 5 -> 100, 10 -> 900, 25 -> 900 kW.", "energy_power_curve_output",
       "P_kW", R"({"speeds": [3, 5, 10, 25], "powers": [0, 100, 900, 900]})", 420.0},
      {"pairs with the speeds' unit on each, the outputs bare",
       "Power curve output in kW at 7 m/s for the curve 4 m/s 10, 6 m/s 200, 10 m/s 900, 20 m/s 900.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 6, 10, 20], "powers": [10, 200, 900, 900]})", 375.0},
      {"pairs of values with their units linked by a dash",
       "Power curve output in kW at 8 m/s: 4 m/s \u2013 20 kW, 7 m/s \u2013 400 kW, 10 m/s \u2013 1000 kW, 25 m/s "
       "\u2013 1000 kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 7, 10, 25], "powers": [20, 400, 1000, 1000]})", 600.0},
      // No unit at all: the columns are the capability's two lists in the
      // order it takes them, each in its input's unit.
      {"bare pairs written with colons, parted by blanks",
       "Power curve output in kW at 7 m/s: 3:0 6:250 9:900 25:900", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 6, 9, 25], "powers": [0, 250, 900, 900]})", 250.0 + 650.0 / 3.0},
      {"bare glued pairs written with slashes after the curve's word",
       "Turbine output in kW at 7 m/s, curve 3/0 5/80 7/400 9/900?", "energy_power_curve_output", "P_kW",
       R"({"speeds": [3, 5, 7, 9], "powers": [0, 80, 400, 900]})", 400.0},
      {"bare pairs joined by glued arrows beside other inputs",
       "Capacity factor for Weibull k 2 c 7 m/s and the curve 3->0, 6->300, 10->1200, 25->1200?", "energy_weibull_aep",
       "capacity_factor", R"({"speeds": [3, 6, 10, 25], "powers": [0, 300, 1200, 1200], "k": 2.0})", kInputsOnly},
      {"values with their units joined by a glued arrow",
       "By Peukert's law, what is the run time at 12 A from tests 4A->30h, 10A->10h, 25A->3.2h?", "energy_peukert",
       "runtime_h", R"({"currents": [4, 10, 25], "times": [30, 10, 3.2], "I": "12 A"})", kInputsOnly},
  };
  // Most of the curve rows are asked at a point between two entries, so that a pair shifted by one
  // place changes the number. At 11.2 m/s between 9 (650 kW) and 12 (900 kW) the result is 650 +
  // 250 * 2.2 / 3 = 833.3, and at 9 m/s between 5 (100) and 10 (900) it is 100 + 800 * 4 / 5 =
  // 740. The row asked at exactly 7 m/s must give that entry's own 400 kW.
  for (const ReadCase& c : cases) expect_read(c);
}

// A power curve written as points (pairs in brackets, pairs joined by a
// mark) or as two lists named by the symbols of the capability's scalar
// quantities: the first of each pair is the speed and the second the power
// where the units say so, said once for the pairs or with every value; a
// list named by a symbol is the one list input of that symbol's quantity.
// Pairs whose units are not said, or disagree, and symbols of another
// quantity are refused.
TEST(ReaderLists, CurvesWrittenAsPointsOrNamedBySymbolsAreReadAsTheirTwoLists) {
  // Each row must fill both speeds and powers, in that order of meaning, even where the question
  // names the output's run first. Interpolation again shows the pairing: with 400 kW at 7 m/s and
  // 2200 kW at 11 m/s, 8 m/s is a quarter of the way and gives 850 kW. With 150 kW at 5 m/s and
  // 800 kW at 8 m/s, 7 m/s is two thirds of the way and gives 583.3 kW.
  const std::vector<ReadCase> read = {
      {"bracketed pairs, their units after 'in' in brackets",
       "Turbine output in kW at 8 m/s for the curve (4, 0), (7, 400), (11, 2200), (25, 2200) in (m/s, kW)?",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 7, 11, 25], "powers": [0, 400, 2200, 2200]})", 850.0},
      {"bracketed pairs, their units named after 'in'",
       "Turbine output in kW at 8 m/s for the curve (4, 0), (7, 400), (11, 2200), (25, 2200) in m/s and kW?",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 7, 11, 25], "powers": [0, 400, 2200, 2200]})", 850.0},
      {"bracketed pairs, their units named 'respectively'",
       "Mean turbine output in kW for Weibull k = 2, c = 7 m/s and the curve (3, 0), (6, 300), (10, 1200), "
       "(25, 1200) in m/s and kW respectively?",
       "energy_weibull_aep", "mean_power_kW", R"({"speeds": [3, 6, 10, 25], "powers": [0, 300, 1200, 1200]})",
       kInputsOnly},
      {"bracketed pairs, their units in brackets before them",
       "Power curve output in kW at 7 m/s, curve (m/s, kW): (3, 0), (6, 200), (9, 900), (25, 900).",
       "energy_power_curve_output", "P_kW", R"({"speeds": [3, 6, 9, 25], "powers": [0, 200, 900, 900]})",
       200.0 + 700.0 / 3.0},
      {"bracketed pairs, each value with its unit",
       "Power curve output in kW at 9 m/s: (4 m/s, 0 kW), (7 m/s, 500 kW), (11 m/s, 2000 kW), (25 m/s, 2000 kW).",
       "energy_power_curve_output", "P_kW", R"({"speeds": [4, 7, 11, 25], "powers": [0, 500, 2000, 2000]})", 1250.0},
      {"glued pairs parted by blanks, their units named after 'in'",
       "Power curve output in kW at 8 m/s: 3/0 5/100 7/350 10/1200 25/2000 in m/s and kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [3, 5, 7, 10, 25], "powers": [0, 100, 350, 1200, 2000]})",
       350.0 + 850.0 / 3.0},
      {"pairs joined by a hyphen, the powers' unit said against the speeds'",
       "Power curve output in kW at 7 m/s: 3-0, 5-150, 8-800, 25-2000 kW vs m/s.", "energy_power_curve_output",
       "P_kW", R"({"speeds": [3, 5, 8, 25], "powers": [0, 150, 800, 2000]})", 150.0 + 650.0 * 2.0 / 3.0},
      {"lists named by the speed's and the output's symbols",
       "Power curve output in kW at 8 m/s: v = [3, 6, 9, 25] m/s, P = [0, 250, 900, 2000] kW.",
       "energy_power_curve_output", "P_kW", R"({"speeds": [3, 6, 9, 25], "powers": [0, 250, 900, 2000]})",
       250.0 + 650.0 * 2.0 / 3.0},
      {"runs named by the symbols, the output's first",
       "Density-corrected output in kW at 8 m/s, rho 1.1 kg/m^3, for the curve P = 0, 80, 300, 2000 kW with "
       "v = 3, 5, 7, 25 m/s.",
       "energy_power_curve_density_corrected", "P_kW", R"({"speeds": [3, 5, 7, 25], "powers": [0, 80, 300, 2000]})",
       kInputsOnly},
  };
  // The readable forms run before the refused ones below, which are close variants of them: the
  // points "(4, 0), (7, 400), (11, 2200)" are solved with "in (m/s, kW)" after them and refused
  // with "in kW". A change that makes the reader more lenient must keep both halves passing.
  for (const ReadCase& c : read) expect_read(c);
  // Shared by the two rows on bracketed pairs whose units are missing or said for one column. They
  // borrow its characters through c_str(), so it is declared ahead of the table and must not be
  // changed while the table is in use.
  const std::string pairs_said = "points written as pairs are read with the units of their two values said";
  // Each of these has a plausible reading that the question does not prove. "3-0, 5-150 kW" may be
  // ranges, "m/s vs kW" after speed-first pairs puts the units on the wrong columns, and v given
  // in kW contradicts what v stands for. Solving one of them would give a confident number from a
  // guess. Speeds that go 4, 9, 7 are refused as well, since interpolation needs rising points.
  const std::vector<RefusedCase> refused{
      {"bracketed pairs with no unit", "Turbine output in kW at 8 m/s for the curve (4, 0), (7, 400), (11, 2200)?",
       pairs_said.c_str()},
      {"one unit said for two bare columns",
       "Turbine output in kW at 8 m/s for the curve (4, 0), (7, 400), (11, 2200) in kW?", pairs_said.c_str()},
      {"points of three numbers",
       "Turbine output in kW at 8 m/s for the curve (4, 0, 1), (7, 400, 2), (11, 2200, 3) in (m/s, kW)?", ""},
      {"a pair whose values disagree in kind",
       "Turbine output in kW at 8 m/s for the curve (4 m/s, 0 kW), (7 kW, 400 m/s), (11 m/s, 2200 kW)?", ""},
      {"the speeds' unit on the second column, said against the powers'",
       "Power curve output in kW at 7 m/s: 3-0, 5-150, 8-800, 25-2000 m/s vs kW.", ""},
      {"glued pairs, the speeds' unit on the second column",
       "Power curve output in kW at 7 m/s: 3/0, 5/150, 8/800, 25/2000 m/s vs kW.", ""},
      {"pairs joined by a hyphen with one unit, which may be ranges",
       "Power curve output in kW at 7 m/s: 3-0, 5-150, 8-800, 25-2000 kW.", ""},
      {"speeds that do not rise", "Turbine output in kW at 8 m/s for the curve (4, 0), (9, 400), (7, 2200) in (m/s, kW)?",
       "must increase"},
      {"lists named by symbols of the other quantity",
       "Power curve output in kW at 8 m/s: v = [0, 250, 900, 2000] kW, P = [3, 6, 9, 25] m/s.", "'v' says"},
      {"a symbol that is none of the capability's",
       "Annual energy in MWh for Weibull k = 2, c = 7 m/s and the curve v = [3, 6, 9, 25] m/s, "
       "P = [0, 250, 900, 2000] kW?",
       "'v' says"},
      {"lists named by symbols, with no units", "Power curve output in kW at 8 m/s: v = [3, 6, 9, 25], "
       "P = [0, 250, 900, 2000].", ""},
      {"lists of two lengths", "Power curve output in kW at 8 m/s: v = [3, 6, 9] m/s, P = [0, 250, 900, 2000] kW.",
       "one power for every wind speed"},
  };
  // When a new way of writing curves is added to the reader, a row that starts to be solved here
  // means the new rule is too wide, not that the row is out of date.
  for (const RefusedCase& c : refused) expect_refused(c);
}

// Currents said step by step: each step keeps the sign its own words say
// (before it, after it, or said of its whole group), "then" parts the
// groups, and the step's length and count may be said before or after.
TEST(ReaderLists, CurrentsSaidStepByStepKeepTheSignTheirWordsSay) {
  // The final charge is the initial one minus the sum of current times step length over the
  // capacity, with discharge positive. 100 Ah at 80% with one-hour steps of 10, 20 and -5 A loses
  // 25 Ah and ends at 0.55. 50 Ah at 60% with 15-minute steps of 40, -20 and 60 A loses 80 / 4 =
  // 20 Ah and ends at 0.2. One wrong sign changes the sum by twice that step.
  const std::vector<ReadCase> cases = {
      {"a sign word before each value, the count and length of the steps before them",
       "A 100 Ah battery at 80% state of charge: in three consecutive one-hour intervals it is discharged at 10 A, "
       "discharged at 20 A and then charged at 5 A. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [10, 20, -5], "dt": "1 h"})", 0.55},
      {"a charge said after the value that follows 'then', the values before it unsaid",
       "Coulomb counting: a 50 Ah battery at 90% state of charge, 30-minute steps of 10 A, 12 A and 8 A, then 5 A "
       "charging. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [10, 12, 8, -5], "dt": "30 min"})", 0.65},
      {"a sign word after each value",
       "Coulomb counting, a 50 Ah pack at 60% state of charge, 15-minute steps: 40 A discharge, 20 A charge, 60 A "
       "discharge. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [40, -20, 60], "dt": "15 min"})", 0.2},
      {"a sign said of both values of a group, and of the last of the next group",
       "A 400 Ah bank at 40% state of charge sees hourly currents of -80 A, -60 A (both charging), then 50 A and "
       "70 A discharging. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [-80, -60, 50, 70], "dt": "1 h"})", 0.45},
      {"a discharge said of all values, their unit after the last",
       "A 280 Ah module at 95% state of charge carried hourly currents of 30, 45, 50 and 20 A, all discharge. What is "
       "the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [30, 45, 50, 20], "dt": "1 h"})", 0.95 - 145.0 / 280.0},
      {"a sign said before the first value holding for the next, the length said of each after them",
       "A 100 Ah battery starts at 80% state of charge and is discharged at 20 A, then 30 A, then 10 A, one hour "
       "each. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, 30, 10], "dt": "1 h"})", 0.2},
      {"a value written with its sign and the word that says it",
       "Coulomb counting, 200 Ah bank at 95% state of charge, 15 min steps: 40 A, 60 A, -30 A (charging), 20 A. "
       "What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [40, 60, -30, 20]})", 0.95 - 22.5 / 200.0},
      {"a kind of charge between 'of' and its word, 'finally' before the last",
       "A 60 Ah module at 70% state of charge saw 40 A, 60 A and 20 A of discharge and finally 30 A of regenerative "
       "charging, in 15-minute steps. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [40, 60, 20, -30], "dt": "15 min"})", 0.325},
      {"values typed without joiners",
       "Coulomb counting, 50 Ah battery at 95% state of charge, 30 min steps: 10a 12a 8a then 5a charging. What is "
       "the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [10, 12, 8, -5]})", 0.7},
      {"a discharge said of a group keeps the sign written of one of its values",
       "Coulomb counting for a 100 Ah battery at 50% state of charge in 1 h steps of 20 A, -10 A and 30 A discharge "
       "current: what is the final state of charge?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, -10, 30]})", 0.1},
  };
  // The sign of a step comes from words as well as from a minus. "-80 A, -60 A (both charging)"
  // must not be negated a second time: -80 - 60 + 50 + 70 = -20 Ah raises a 400 Ah bank from 0.40
  // to 0.45. In the last row "discharge current" is said of the whole group, yet the written -10 A
  // stays negative, so 20 - 10 + 30 = 40 Ah takes 0.5 to 0.1.
  for (const ReadCase& c : cases) expect_read(c);
}

// Currents counted the other way than the input counts them ("charge
// positive", "discharge negative"), or a charge said of the whole list
// and of no step ("charge currents 20, 10 A"), would run every step
// backwards as written: refused, naming the word. Counted as the input
// counts them, or "charge" a word of a quantity's name, they read.
TEST(ReaderLists, CurrentsCountedTheOtherWayAreRefused) {
  // The common opening gives everything else the calculation needs, so the words about the
  // currents are what the refusal turns on. For 20, 20, 10 and 5 A over half-hour steps the charge
  // moved is 27.5 Ah: counted as discharge the battery ends at 0.225, and counted as charge at
  // 0.775. A silent guess between the two would be far off.
  const std::string battery = "Coulomb counting: SOC0 0.5, capacity 100 Ah, 30 min steps, ";
  // Most rows also give the word that the message must quote, so the person asking can see which
  // part of the question reverses the count. That word is taken as written: 'charge', 'charging',
  // 'discharge' or, for a direction of flow, 'into'.
  const std::vector<RefusedCase> refused{
      {"a charge said of the list", battery + "charge currents 20, 20, 10, 5 A. Final SOC?", "'charge' gives currents"},
      {"a charge said of the list after 'per step'", "Given: initial SOC 0.5; capacity 100 Ah; step length 30 min; "
       "charging currents per step: 20, 20, 10, 5 A. Find: the highest SOC reached.", "'charging' gives currents"},
      {"positive when charging", battery + "currents 20, 20, 10, 5 A, positive when charging. Final SOC?",
       "'charging' gives currents"},
      {"charge positive in brackets", battery + "currents 20, -20, 10, 5 A (charge positive). Final SOC?",
       "'charge' gives currents"},
      {"discharge negative", battery + "currents 20, -20, 10, 5 A (discharge negative). Final SOC?",
       "'discharge' gives currents"},
      {"positive = charge before the values", "Given: initial SOC 0.5; capacity 100 Ah; step length 30 min; currents "
       "per step (A, positive = charge): -20, -20, 10, -5. Find: the highest SOC reached.", "'charge' gives currents"},
      {"charging counted as positive", battery + "currents 20, -20, 10, 5 A, charging counted as positive. Final SOC?",
       "'charging' gives currents"},
      {"currents into the pack", "100 Ah pack at 50% soc, currents 20 A, 10 A into the pack for 1 h each, final soc?",
       "'into' gives currents"},
      {"currents flowing into the battery", battery + "currents of 20, 20, 10 and 5 A flowing into the battery. "
       "Final SOC?", "'into' gives currents"},
      {"one step into the bank", "100 Ah bank, soc 50%, 1 h steps: 20 A into the bank, then 10 A out of the bank. "
       "final soc?", ""},
  };
  // A refusal is expected even where the reversed meaning is plain, as in "positive when
  // charging": the reader names the word and leaves the signs to the person asking, instead of
  // negating the list itself.
  for (const RefusedCase& c : refused) expect_refused(c);
  // The counterpart of the refusals, with the same words used harmlessly. "Discharge positive" and
  // "a charging current is negative" state the input's own convention, so 20, -20, 10 and 5 A are
  // kept: 15 A over half-hour steps is 7.5 Ah, and 0.5 becomes 0.425. In "net charge delivered"
  // the word charge belongs to the asked quantity and says nothing about the list.
  const std::vector<ReadCase> read = {
      {"discharge positive", "Coulomb counting: SOC0 0.5, capacity 100 Ah, 30 min steps, currents 20, -20, 10, 5 A "
       "(discharge positive). Final SOC?",
       "energy_coulomb_counting", "SOC", R"({"currents": [20, -20, 10, 5]})", 0.425},
      {"a charging current negative", "Coulomb counting: SOC0 0.5, capacity 100 Ah, 30 min steps, currents 20, -20, "
       "10, 5 A, where a charging current is negative. Final SOC?", "energy_coulomb_counting", "SOC", R"({"currents": [20, -20, 10, 5]})", 0.425},
      {"neg = charging", "soc start 80%, 50ah pack, 15 min steps, currents 10, 25, 40, -20 a (neg = charging). "
       "final soc?", "energy_coulomb_counting", "SOC", R"({"currents": [10, 25, 40, -20]})", 0.8 - 13.75 / 50.0},
      {"charge a word of the asked quantity", "Given: capacity 2.5 Ah; initial SOC 1.0; time step 10 min; discharge "
       "currents 1.2, 2.0, 0.5, 1.5 A. Find: net charge delivered, in Ah.", "energy_coulomb_counting",
       "charge_out_Ah", R"({"currents": [1.2, 2, 0.5, 1.5]})", 5.2 / 6.0},
      {"currents out of the pack", "100 Ah pack at 50% soc, currents 20 A, 10 A out of the pack for 1 h each, "
       "final soc?", "energy_coulomb_counting", "SOC", R"({"currents": [20, 10]})", 0.2},
  };
  // These rows keep the refusal rule from growing too wide. If it reacted to the mere presence of
  // "charge" or "charging", each of the rows that hold those words would be refused, although its
  // numbers already follow the input's convention. The delivered charge is checked the same way:
  // 5.2 A in total over 10-minute steps is 5.2 / 6 Ah.
  for (const ReadCase& c : read) expect_read(c);
}

// A unit written once after a run of values, each named by its own words,
// is the unit of every bare value of the run; a value named as an input of
// pure numbers keeps none.
TEST(ReaderLists, NamedValuesTakeTheUnitWrittenAfterTheirRun) {
  // The values are expected as text with the unit as it was typed, "W/m^2" in one row and "W/m2"
  // in the other, so the unit is carried to each value and not rewritten. Albedo is expected as a
  // bare number both when it stands before the run and when it comes right after the unit.
  const std::vector<ReadCase> cases = {
      {"symbols, the last joined by 'and', a pure number before them",
       "Isotropic POA global irradiance for surface tilt 30\u00b0 and surface azimuth 180\u00b0, solar zenith 40\u00b0 "
       "and solar azimuth 160\u00b0: albedo 0.25, DNI 800, GHI 700 and DHI 120 W/m^2.",
       "energy_poa_isotropic", "poa_global",
       R"({"dni": "800 W/m^2", "ghi": "700 W/m^2", "dhi": "120 W/m^2", "albedo": 0.25})", kInputsOnly},
      {"names of two words, the run in another model",
       "Klucher POA global irradiance for surface tilt 30\u00b0 and surface azimuth 180\u00b0, solar zenith 40\u00b0 and "
       "solar azimuth 160\u00b0, beam normal 800, global horizontal 700, diffuse horizontal 120 W/m2, albedo 0.2.",
       "energy_poa_klucher", "poa_global", R"({"dni": "800 W/m2", "ghi": "700 W/m2", "dhi": "120 W/m2", "albedo": 0.2})",
       kInputsOnly},
  };
  // kInputsOnly fits here, because what is tested is where the unit goes. A value that had lost
  // its unit would show at once, as 800 or "800" is not the expected "800 W/m^2".
  for (const ReadCase& c : cases) expect_read(c);
}

// Values named by a list of qualifiers go to the inputs the qualifiers name
// with the noun they share: one value said of every name, values listed
// before their names in brackets, names after the first written without
// their noun (a spelled sign there is such a name, not a sign).
TEST(ReaderLists, ValuesNamedByAListOfQualifiersGoToTheInputsTheyName) {
  // The hard part is a noun or phrase that is said once and belongs to several values. In "pmax
  // before fault 2.2, during 0.5, after 1.8" the word pmax must carry over to the second and third
  // values, and the phase words decide between Pmax_pre, Pmax_fault and Pmax_post. Order can't be
  // relied on: one row says after, before, during.
  const std::vector<ReadCase> cases = {
      {"one value said of each of three names",
       "Single line-to-ground fault current with positive, negative and zero-sequence reactances of 0.2 pu each?",
       "energy_slg_fault", "Ia", R"({"X1": 0.2, "X2": 0.2, "X0": 0.2})", 3.0 / 0.6},
      {"one value said of two names, the third named alone",
       "For a line-to-line fault where the positive and negative sequence reactances are 0.2 pu and the zero sequence "
       "reactance is 0.1 pu, what is the fault current?",
       "energy_ll_fault", "Ib", R"({"X1": 0.2, "X2": 0.2, "X0": 0.1})", kInputsOnly},
      {"the unit of an earlier value names nothing",
       "Critical clearing angle: mechanical input 1.0 pu, pre-fault limit 2.0 pu, 0.5 pu during the fault, post-fault "
       "limit 1.5 pu?",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 1.0, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.5})",
       kInputsOnly},
      {"the phrase of each value said before it, its object left out after the first",
       "critical clearing angle? pm 1.0pu, pmax before fault 2.2, during 0.5, after 1.8",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.8})",
       kInputsOnly},
      {"phrases before their values in another order, articles and objects of their own",
       "Critical clearing angle: Pm 0.8 pu; transfer limit after clearing 1.5 pu, before the fault 1.8 pu and during "
       "the fault 0.4 pu.",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5})",
       kInputsOnly},
      {"each phrase linked to its value by a sign, one line each, an article before one object",
       "Given:\n  Pm = 0.7 pu\n  transfer limit before the fault = 2.3 pu\n  limit during fault: 0.6 pu\n  limit after "
       "clearing = 1.6 pu\nFind: critical clearing angle.",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 0.7, "Pmax_pre": 2.3, "Pmax_fault": 0.6, "Pmax_post": 1.6})",
       kInputsOnly},
      {"a phase word alone after each value, a stop word of its input's meaning",
       "Critical clearing angle: mechanical power 0.9 pu, transfer limit 2.1 pu before, 0.25 pu during, 1.7 pu after.",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 0.9, "Pmax_pre": 2.1, "Pmax_fault": 0.25, "Pmax_post": 1.7})",
       kInputsOnly},
      {"a phase word after a value between named ones",
       "critical clearing angle? pm 0.85 pu, pmax pre 2.4 pu, 0 during, post 1.9 pu",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 0.85, "Pmax_pre": 2.4, "Pmax_fault": 0.0, "Pmax_post": 1.9})",
       kInputsOnly},
      {"the clearing said as a clause before the value",
       "Critical clearing angle: Pm 0.75 pu, pre-fault limit 1.9 pu, limit during the fault 0.35 pu, after the fault is "
       "cleared 1.45 pu.",
       "energy_critical_clearing", "delta_cr_deg",
       R"({"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0.35, "Pmax_post": 1.45})", kInputsOnly},
      {"a transfer capability for the transfer limit, each phase after its value",
       "Critical clearing angle: Pm 0.9 pu; transfer capability 2.0 pu before the fault, 0.3 pu during it and 1.5 pu "
       "after it.",
       "energy_critical_clearing", "delta_cr_deg", R"({"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.3, "Pmax_post": 1.5})",
       kInputsOnly},
      {"names in one order, values after them 'respectively'",
       "At the fault point the zero-, positive- and negative-sequence reactances are 0.07, 0.19 and 0.21 pu "
       "respectively. Phase b current of a line-to-line fault?",
       "energy_ll_fault", "Ib", R"({"X1": 0.19, "X2": 0.21, "X0": 0.07})", kInputsOnly},
      {"two lists paired 'respectively'",
       "Three units rated 150 MW, 250 MW and 400 MW with droops of 6 %, 5 % and 4 % respectively share a 60 Hz grid; "
       "the load steps up by 70 MW. Frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.06, 0.05, 0.04], "ratings": [150, 250, 400]})", kInputsOnly},
      {"two values for two names, each the name in its place",
       "Single line-to-ground fault current with positive and negative sequence reactances of 0.1 pu and 0.2 pu and "
       "a zero-sequence reactance of 0.05 pu?",
       "energy_slg_fault", "Ia", R"({"X1": 0.1, "X2": 0.2, "X0": 0.05})", 3.0 / 0.35},
      {"names in brackets after the values",
       "Double line-to-ground fault: sequence reactances 0.12, 0.14 and 0.3 pu (positive, negative and zero). "
       "Positive-sequence current?",
       "energy_dlg_fault", "I1", R"({"X1": 0.12, "X2": 0.14, "X0": 0.3})", kInputsOnly},
      {"names after the first without their noun, 'negative' a name",
       "Single line-to-ground fault current with zero-sequence reactance 0.1 pu, negative 0.2 pu and positive 0.3 pu?",
       "energy_slg_fault", "Ia", R"({"X1": 0.3, "X2": 0.2, "X0": 0.1})", 3.0 / 0.6},
  };
  // The rows with a number show that all three sequence values arrived. A single line-to-ground
  // current is 3 / (X1 + X2 + X0): 3 / 0.6 = 5 for 0.2 each, and 3 / 0.35 for 0.1, 0.2 and 0.05.
  // That sum is the same for any order of the three, so it can't reveal X1 and X0 swapped. The
  // comparison of the inputs does that.
  for (const ReadCase& c : cases) expect_read(c);
}

// Values of one test parted by joiners, each in a unit of its own
// dimension, go to the inputs that the group's name tells from the others.
TEST(ReaderLists, GroupsOfValuesGoToTheInputsTheirNameTells) {
  // A voltage, a current and a power can be told apart by unit, but there are two of each, so the
  // name of the test must choose between Voc, Ioc, Poc and Vsc, Isc, Psc. The first row puts the
  // short-circuit group first and the open-circuit one in brackets, so filling the inputs by
  // position would swap the tests.
  const std::vector<ReadCase> cases = {
      {"two groups named by their tests, the second in brackets",
       "Equivalent series resistance from a short-circuit test reading 60 V, 10 A and 300 W (the open-circuit test "
       "read 2400 V, 0.8 A and 180 W).",
       "energy_transformer_tests", "Req",
       R"({"Voc": "2400 V", "Ioc": "0.8 A", "Poc": "180 W", "Vsc": "60 V", "Isc": "10 A", "Psc": "300 W"})", 3.0},
      {"groups named by abbreviations, parted by a semicolon",
       "Transformer test data: OC 2300 V, 0.5 A, 350 W; SC 150 V, 12 A, 700 W. Short-circuit power factor?",
       "energy_transformer_tests", "pf_sc",
       R"({"Voc": "2300 V", "Ioc": "0.5 A", "Poc": "350 W", "Vsc": "150 V", "Isc": "12 A", "Psc": "700 W"})",
       700.0 / (150.0 * 12.0)},
      {"values written with their quantities' letters",
       "Transformer tests: no-load test: V = 415 V, I = 1.8 A, P = 120 W; short-circuit test: V = 22 V, I = 15 A, P = "
       "260 W. Short-circuit power factor?",
       "energy_transformer_tests", "pf_sc",
       R"({"Voc": "415 V", "Ioc": "1.8 A", "Poc": "120 W", "Vsc": "22 V", "Isc": "15 A", "Psc": "260 W"})",
       260.0 / (22.0 * 15.0)},
  };
  // The expected numbers use the short-circuit group alone. Req is Psc / Isc^2 = 300 / 10^2 = 3
  // ohm, and the power factor is Psc / (Vsc * Isc) = 700 / 1800, about 0.389. With the groups
  // swapped, the first row would give 180 / 0.8^2, about 281 ohm.
  for (const ReadCase& c : cases) expect_read(c);
}

// Runs whose order the model's inputs give: spacings on the distances
// named alike but for their labels (by a spacing word or the words their
// meanings share), a pair said of one thing on its
// resistance and reactance (R then X), and a bundle's count said in a word.
TEST(ReaderLists, RunsGoToTheirInputsInTheInputsOrder) {
  // These values share one unit and often one name, so just the order is left to tell them apart.
  // Three spacings go to D_ab, D_bc and D_ca in turn, and a stator or rotor pair goes to its
  // resistance and then its reactance. "9 m between adjacent phases" is one value for two inputs,
  // D_ab and D_bc, while the outer 18 m is D_ca.
  const std::vector<ReadCase> cases = {
      {"spacings named before the run, the unit after the last",
       "Series reactance in ohm/km at 60 Hz for a line with phase spacings of 4, 5 and 6 m and a conductor radius of "
       "12 mm.",
       "energy_line_parameters", "X_ohm_per_km", R"({"D_ab": "4 m", "D_bc": "5 m", "D_ca": "6 m", "r": "12 mm"})",
       kInputsOnly},
      {"spacings parted by blanks alone, each with its unit", "gmd? spacings 5.5m 6m 9.5m",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "5.5 m", "D_bc": "6 m", "D_ca": "9.5 m"})", kInputsOnly},
      {"spacings said after the run, in feet",
       "Geometric mean distance of a line with conductors 20 ft, 20 ft and 40 ft apart?",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "20 ft", "D_bc": "20 ft", "D_ca": "40 ft"})", kInputsOnly},
      {"pairs of the stator and the rotor of an equivalent circuit, resistance first",
       "Power factor of a 400 V 50 Hz 4-pole star-connected induction motor at 4% slip, equivalent circuit: stator "
       "0.5 \u03a9 and 1 \u03a9, rotor 0.4 \u03a9 and 1.2 \u03a9, magnetizing reactance 30 \u03a9?",
       "energy_induction_motor", "pf", R"({"R1": "0.5 \u03a9", "X1": "1 \u03a9", "R2": "0.4 \u03a9", "X2": "1.2 \u03a9"})",
       kInputsOnly},
      {"a remark in brackets between the rotor and its pair",
       "Power factor of a 400 V 50 Hz 4-pole star-connected induction motor at 4% slip: stator 0.5 \u03a9 resistance and "
       "1 \u03a9 reactance, rotor (referred) 0.4 \u03a9 and 1.2 \u03a9, magnetizing reactance 30 \u03a9?",
       "energy_induction_motor", "pf", R"({"R1": "0.5 \u03a9", "X1": "1 \u03a9", "R2": "0.4 \u03a9", "X2": "1.2 \u03a9"})",
       kInputsOnly},
      {"spacings said of the adjacent and the outer phases",
       "Capacitance to neutral in nF/km of a 60 Hz line with 9 m between adjacent phases and 18 m between the outer "
       "ones, conductor radius 1.4 cm.",
       "energy_line_parameters", "C_nF_per_km", R"({"D_ab": "9 m", "D_bc": "9 m", "D_ca": "18 m", "r": "1.4 cm"})",
       kInputsOnly},
      {"things said in order by their ratings, each with its values in brackets",
       "Two transformers in parallel: a 1000 kVA transformer (short-circuit voltage 6%, 1% resistive) and a 500 kVA "
       "one (short-circuit voltage 5%, 1.5% resistive) on a 400 V bus feed 900 kW and 300 kvar. What is the real "
       "power of transformer 2?",
       "energy_parallel_transformers", "P2",
       R"({"S1": "1000 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "500 kVA", "vk2": 0.05, "vkr2": 0.015})", kInputsOnly},
      {"things said in order, each bracket's values named by symbols",
       "A 1600 kVA transformer (uk 6.5 %, ur 0.9 %) operates in parallel with an 800 kVA one (ur 1.3 %, uk 5 %) on a 400 V "
       "bus; the load is 1.4 MW and 550 kvar. Reactive power of transformer 1?",
       "energy_parallel_transformers", "Q1",
       R"({"S1": "1600 kVA", "vk1": 0.065, "vkr1": 0.009, "S2": "800 kVA", "vk2": 0.05, "vkr2": 0.013})", kInputsOnly},
      {"things said in order, symbols joined to their values by signs",
       "Paralleled units: a 2 MVA unit (uk = 7 %, ukr = 1 %) and a 1.25 MVA unit (uk = 6 %, ukr = 1.1 %) share 2.5 MW "
       "and 1 Mvar on a 690 V bus. Apparent power delivered by transformer 2?",
       "energy_parallel_transformers", "S2_share",
       R"({"S1": "2 MVA", "vk1": 0.07, "vkr1": 0.01, "S2": "1.25 MVA", "vk2": 0.06, "vkr2": 0.011})", kInputsOnly},
      {"spacings parted by blanks alone, the unit after the last", "gmd? spacings 3 3 6 m",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "3 m", "D_bc": "3 m", "D_ca": "6 m"})", kInputsOnly},
      {"bare spacings in feet said after the run", "capacitance nF/km at 60 hz, conductors 20 20 40 ft apart, "
       "radius 1.5 cm", "energy_line_parameters", "C_nF_per_km",
       R"({"D_ab": "20 ft", "D_bc": "20 ft", "D_ca": "40 ft", "r": "1.5 cm"})", kInputsOnly},
      {"spacings parted by slashes, the unit after the last", "gmd? spacings 6/6/12 m",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m"})", kInputsOnly},
      {"spacings parted by slashes, each with its unit", "gmd? spacings 3m/5m/8m",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "3 m", "D_bc": "5 m", "D_ca": "8 m"})", kInputsOnly},
      {"spacings parted by slashes and blanks, said flat",
       "line capacitance nF/km? flat 7 m / 7 m / 14 m, conductor radius 1.5cm, gmr 1.2cm, 60Hz",
       "energy_line_parameters", "C_nF_per_km", R"({"D_ab": "7 m", "D_bc": "7 m", "D_ca": "14 m"})", kInputsOnly},
      {"a run named by the phases before it, past a link", "gmd of phases at 7 m, 7.5 m and 11 m?",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "7 m", "D_bc": "7.5 m", "D_ca": "11 m"})", kInputsOnly},
      {"a run said to be between them", "Hi Bruno, the new 110 kV tower puts the phases in a triangle with 2.8 m, "
       "3.1 m and 4.2 m between them. What's the GMD? Ta, Helen",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "2.8 m", "D_bc": "3.1 m", "D_ca": "4.2 m"})", kInputsOnly},
      {"a twin bundle has two subconductors",
       "Surge impedance loading of a 400 kV, 50 Hz line with a twin-conductor bundle (40 cm subconductor spacing), "
       "conductor radius 15 mm and GMR 12 mm, phases spaced 11 m, 11 m and 22 m.",
       "energy_line_parameters", "SIL_MW", R"({"n_bundle": 2, "spacing": "40 cm", "D_ca": "22 m"})", kInputsOnly},
  };
  // In the transformer rows the order of the machines sets the number in the symbol, while the
  // words or symbols in each bracket set the quantity. "(ur 1.3 %, uk 5 %)" for the second unit
  // must give vk2 0.05 and vkr2 0.013 although ur is written first. Percentages become fractions,
  // but ratings and spacings keep their typed units, so feet stay feet.
  for (const ReadCase& c : cases) expect_read(c);
}

// Names listed before as many values go with them in their order, the
// unit after the last being every value's; the noun the last name ends with
// is the others' too.
TEST(ReaderLists, NamesListedBeforeAsManyValuesTakeThemInOrder) {
  // Holds what the irradiance model needs besides the three irradiances and the albedo, so that
  // the questions built on it differ in that list alone. It ends in a comma and a blank because
  // the names follow it directly.
  const std::string plane = "Isotropic POA: tilt 30\u00b0, surface azimuth 180\u00b0, sun zenith 40\u00b0, sun azimuth "
                            "170\u00b0, ";
  // Names GHI before DNI, unlike the other rows, so 750 must go to ghi and 700 to dni. The
  // finished question is kept in a variable because the table stores a bare pointer: a temporary
  // string would be gone by the time the row is asked.
  const std::string reordered = plane + "GHI, DNI and DHI are 750, 700 and 120 W/m\u00b2, albedo 0.2?";
  // The comma before "and" must not be counted as parting off a fourth, empty name. Like the
  // string above, it has to outlive the table that points into it.
  const std::string serial_comma = plane + "DNI, GHI, and DHI 750, 700 and 120 W/m\u00b2 respectively, albedo 0.2?";
  // Name and value are matched by position in the two lists, and the single unit after the last
  // value is given to all three. The last row leaves "irradiance" out after the first two names,
  // so "direct normal" has to borrow the noun to be known as dni. It also has other angles in
  // degrees before the list, which must not be counted among its values.
  const std::vector<ReadCase> cases = {
      {"short names and a link", "A south-facing array (azimuth 180\u00b0) is tilted at 35\u00b0. The sun is at zenith "
       "40\u00b0, azimuth 170\u00b0, and DNI, GHI and DHI are 750, 700 and 120 W/m\u00b2. With a ground albedo of 0.2, find "
       "the plane-of-array irradiance using the isotropic sky model.",
       "energy_poa_isotropic", "poa_global", R"({"dni": "750 W/m\u00b2", "ghi": "700 W/m\u00b2", "dhi": "120 W/m\u00b2"})",
       kInputsOnly},
      {"names in another order than the inputs'", reordered.c_str(), "energy_poa_isotropic", "poa_global",
       R"({"dni": "700 W/m\u00b2", "ghi": "750 W/m\u00b2", "dhi": "120 W/m\u00b2"})", kInputsOnly},
      {"a serial comma and 'respectively'", serial_comma.c_str(), "energy_poa_isotropic", "poa_global",
       R"({"dni": "750 W/m\u00b2", "ghi": "700 W/m\u00b2", "dhi": "120 W/m\u00b2"})", kInputsOnly},
      {"the noun of the last name shared", "Using the Klucher model, compute the total irradiance on a surface tilted "
       "45 degrees and facing south (180 degrees) when the sun's zenith angle is 38 degrees and its azimuth is 200 "
       "degrees. The direct normal, global horizontal and diffuse horizontal irradiances are 690, 664 and 120 W/m^2, "
       "and the albedo is 0.2.", "energy_poa_klucher", "poa_global",
       R"({"dni": "690 W/m^2", "ghi": "664 W/m^2", "dhi": "120 W/m^2"})", kInputsOnly},
  };
  // The rows must run while `reordered` and `serial_comma` are still in scope, since two of them
  // point into those strings.
  for (const ReadCase& c : cases) expect_read(c);
  // As many names as values, but a value without a unit: not read so.
  const qv::AskResult r = ask(plane + "DNI, GHI and DHI are 750, 700 and 120, albedo 0.2?");
  // The same names and numbers as in the readable rows, but no unit is written after 120. The
  // values then have no unit to take, and the question must not be solved on an assumed one. It
  // checks the outcome and leaves the wording of the message open.
  EXPECT_NE(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
}

// Each unit becomes one row [a, b, c, Pmin, Pmax] for the cost a + bP + cP^2, however the question
// orders or spells the terms. "0.012p2+6.8p+210 (50-250MW)" gives [210, 6.8, 0.012, 50, 250]: the
// power of P decides the place and not the order of writing. A minus belongs to its term, so "200
// - 7P" gives -7 for b.
TEST(ReaderLists, CostCurvesAreReadAsRowsOfTheirCoefficientsAndLimits) {
  // Money units can replace P: $/h marks a, $/MWh marks b and $/MW^2h marks c. Limits given in kW
  // are converted to MW, so 20000-200000 kW becomes 20 and 200. Limits listed after all the curves
  // are dealt out in the curves' order, and for "100-400 and 80-350 MW" the unit written last
  // holds for both ranges.
  const std::vector<ReadCase> cases = {
      {"polynomials with their limits in brackets, a sign kept with its term",
       "Economic dispatch of 500 MW: F1 = 200 - 7P + 0.008P\u00b2 (50-300 MW), F2 = 180 + 6.3P + 0.009P\u00b2 "
       "(50\u2013300 MW). What is the total cost?",
       "energy_economic_dispatch", "cost", R"({"costs": [[200, -7, 0.008, 50, 300], [180, 6.3, 0.009, 50, 300]]})",
       kInputsOnly},
      {"squares typed as p2",
       "econ dispatch: 220+6.5p+0.009p2 (60-320MW), 160+7.2p+0.006p2 (40-280MW), demand 380MW, lambda?",
       "energy_economic_dispatch", "lambda_",
       R"({"costs": [[220, 6.5, 0.009, 60, 320], [160, 7.2, 0.006, 40, 280]], "demand": 380.0})", kInputsOnly},
      {"the count of units in digits, squares typed as p2",
       "econ dispatch 2 units: 220+6.5p+0.009p2 (60-320MW), 160+7.2p+0.006p2 (40-280MW), demand 380MW, lambda?",
       "energy_economic_dispatch", "lambda_",
       R"({"costs": [[220, 6.5, 0.009, 60, 320], [160, 7.2, 0.006, 40, 280]], "demand": 380.0})", kInputsOnly},
      {"a square typed as p2 written first",
       "economic dispatch: 0.012p2+6.8p+210 (50-250MW), 0.007p2+7.1p+190 (50-350MW), load 420MW, lambda?",
       "energy_economic_dispatch", "lambda_",
       R"({"costs": [[210, 6.8, 0.012, 50, 250], [190, 7.1, 0.007, 50, 350]]})", kInputsOnly},
      {"terms in another order, squares written with a caret, limits in words",
       "Economic dispatch of 400 MW between two units: C1 = 0.05P^2 + 20P + 100 $/h between 50 and 300 MW, and C2 = "
       "120 + 18P + 0.07P^2 $/h with limits 40 to 250 MW. What is the total cost?",
       "energy_economic_dispatch", "cost", R"({"costs": [[100, 20, 0.05, 50, 300], [120, 18, 0.07, 40, 250]]})",
       kInputsOnly},
      {"coefficients told apart by their money units, limits in kW",
       "Economic dispatch for 300 MW. Unit A: 100 $/h, 10 $/MWh, 0.01 $/MW\u00b2h, 20000-200000 kW. Unit B: 80 "
       "$/h, 12 $/MWh, 0.02 $/MW^2h, 30000-250000 kW. What is the total cost?",
       "energy_economic_dispatch", "cost", R"({"costs": [[100, 10, 0.01, 20, 200], [80, 12, 0.02, 30, 250]]})",
       kInputsOnly},
      {"coefficients named a, b and c, limits as bounds on P, units numbered",
       "Fuel costs C = a + bP + cP^2 ($/h): unit 1 a = 120, b = 9.1, c = 0.006 with 40 <= P <= 300 MW; unit 2 c = "
       "0.011, b = 8.7, a = 90 with 30 ≤ P2 ≤ 250 MW. The load is 420 MW. What is the system lambda?",
       "energy_economic_dispatch", "lambda_", R"({"costs": [[120, 9.1, 0.006, 40, 300], [90, 8.7, 0.011, 30, 250]],)"
       R"( "demand": 420.0})", 12.22},
      {"named coefficients with their money units, limits in words",
       "Economic dispatch for 300 MW. Unit 1: a = 100 $/h, b = 10 $/MWh, c = 0.01 $/MW^2h, 20 to 200 MW. Unit 2: a "
       "= 80, b = 12, c = 0.02, 30 to 250 MW. What is the total cost?",
       "energy_economic_dispatch", "cost", R"({"costs": [[100, 10, 0.01, 20, 200], [80, 12, 0.02, 30, 250]]})",
       kInputsOnly},
      {"limits listed together after the curves, in the curves' order",
       "Economic dispatch of 600 MW: C1 = 300 + 6.0P + 0.005P^2, C2 = 250 + 6.5P + 0.007P^2 and C3 = 150 + 7.0P + "
       "0.01P^2 ($/h), with limits 100-400 MW, 80-300 MW and 50-200 MW respectively. What is the system lambda?",
       "energy_economic_dispatch", "lambda_",
       R"({"costs": [[300, 6, 0.005, 100, 400], [250, 6.5, 0.007, 80, 300], [150, 7, 0.01, 50, 200]]})", kInputsOnly},
      {"ranges listed with their unit written once after the last",
       "ED 2 units: 400 + 6.2P + 0.0045P^2 and 350 + 6.8P + 0.0035P^2 $/h, limits 100-400 and 80-350 MW, demand "
       "620 MW, lambda?",
       "energy_economic_dispatch", "lambda_",
       R"({"costs": [[400, 6.2, 0.0045, 100, 400], [350, 6.8, 0.0035, 80, 350]], "demand": 620.0})", kInputsOnly},
      {"the optimal output of a unit is the economic dispatch's unit outputs",
       "Given: unit 1 cost 150 + 6.6P + 0.007P^2 $/h, limits 40-280 MW; unit 2 cost 170 + 6.9P + 0.006P^2 $/h, "
       "limits 60-320 MW; demand 420 MW.\nFind: the optimal output of unit 1.",
       "energy_economic_dispatch", "P",
       R"({"costs": [[150, 6.6, 0.007, 40, 280], [170, 6.9, 0.006, 60, 320]], "demand": 420.0})", kInputsOnly},
  };
  // The row with a number can be checked by hand. At equal marginal cost, 9.1 + 0.012 P1 = 8.7 +
  // 0.022 P2 with P1 + P2 = 420 gives P1 = 260 and P2 = 160, so lambda is 9.1 + 3.12 = 12.22. Both
  // outputs lie inside their limits, 40 to 300 and 30 to 250, so no limit changes the result. It
  // also shows that unit 2, written as c, b, a, was put back in order.
  for (const ReadCase& c : cases) expect_read(c);
}

// Here the number glued to the symbol, or written after "_", is the place in the list: R1 and R_1
// both mean the first element of R. The ratings come as a plain run, so the two lists are built in
// different ways and must still line up.
TEST(ReaderLists, ValuesNamedBySymbolAndPlaceAreReadInTheirOrder) {
  // For the first row, 250 / (0.05 * 50) = 100 and 750 / (0.06 * 50) = 250 MW/Hz, and the load
  // damping adds 20, so 80 MW lowers the frequency by 80 / 370 Hz. Missing D would give 80 / 350.
  // For the second, 400 / 2.4 + 600 / 3 = 22000 / 60 MW/Hz.
  const std::vector<ReadCase> cases = {
      {"per-unit droops numbered after their symbol",
       "Given: R1 = 0.05 pu, R2 = 0.06 pu (on own ratings); ratings 250 MW and 750 MW; f0 = 50 Hz; load increase 80 "
       "MW; load damping D = 20 MW/Hz.\nFind: the frequency change.",
       "energy_droop_sharing", "df", R"({"R": [0.05, 0.06], "ratings": [250, 750], "D": 20.0})", -80.0 / 370.0},
      {"droops in percent, the place after '_'",
       "Two generators rated 400 MW and 600 MW with R_1 = 4 % and R_2 = 5 % share a 120 MW load increase on a 60 Hz "
       "system. What is the new frequency?",
       "energy_droop_sharing", "f", R"({"R": [0.04, 0.05], "ratings": [400, 600]})", 60.0 - 120.0 / (22000.0 / 60.0)},
  };
  // The second row asks for f and not df, so the expected value starts from 60 Hz and takes off
  // 120 / 366.7 = 0.327 Hz. This catches a reader that finds the right inputs but answers with the
  // change instead of the new frequency.
  for (const ReadCase& c : cases) expect_read(c);
}

// Three kinds of rows are built from the text: a line is [from, to, r, x, b], a load is [bus, P,
// Q], and a generator is [bus, P, V]. The slack's voltage goes to V1 on its own. Loads are stored
// as positive consumption, unlike the DC flow's P, where a load is negative: 0.3 + j0.1 pu at bus
// 2 gives [2, 0.3, 0.1].
TEST(ReaderLists, AcNetworkRowsAreReadAsWritten) {
  // The fifth field of a line must come from something the question says: a charging value, or
  // words such as "no charging", "no shunt" or "line charging neglected", which give 0. A single
  // "no charging" after the last line holds for the lines before it too, but when one line has its
  // own "no shunt" and the next its own b, each keeps what is said of it.
  const std::vector<ReadCase> cases = {
      {"complex line impedances with their charging, loads after their buses",
       "Newton-Raphson load flow with bus 1 as slack at 1.02 pu. Lines: 1-2 0.02 + j0.08 pu with 0.02 pu total "
       "charging; 2-3 0.03 + j0.09 pu with 0.01 pu. Loads: bus 2 0.3 + j0.1 pu, bus 3 0.2 - j0.05 pu. What is the "
       "total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.08, 0.02], [2, 3, 0.03, 0.09, 0.01]], "loads": [[2, 0.3, 0.1], [3, 0.2, -0.05]],)"
       R"( "V1": 1.02})",
       kInputsOnly},
      {"bare fields after a colon, in the order a header names them",
       "Newton-Raphson load flow. Lines (r, x, total b in pu): 1-2: 0.015, 0.07, 0.02; 2-3: 0.01, 0.06, 0.01. Slack "
       "bus 1 at 1.0 pu; loads 0.3 + j0.1 pu at bus 2 and 0.5 + j0.2 pu at bus 3. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.015, 0.07, 0.02], [2, 3, 0.01, 0.06, 0.01]], "loads": [[2, 0.3, 0.1], [3, 0.5, 0.2]],)"
       R"( "V1": 1.0})",
       kInputsOnly},
      {"a generator's bus called by its kind, a load's bus by its own",
       "Newton-Raphson load flow with slack bus 1 at 1.03 pu; bus 2 PV bus with P = 0.4 pu and V = 1.01 pu; bus 3 PQ "
       "load 0.7 + j0.2 pu; lines 1-2 r 0.02 x 0.06 b 0.02, 2-3 r 0.01 x 0.05 b 0.02 pu. Reactive power of the "
       "generator at bus 2?",
       "energy_newton_load_flow", "Q_gen",
       R"({"loads": [[3, 0.7, 0.2]], "gens": [[2, 0.4, 1.01]], "V1": 1.03})", kInputsOnly},
      {"the slack's voltage by its symbol, a generator named by its bus with a hyphen",
       "Newton-Raphson load flow: slack bus 1, V1 = 1.02 pu; generator at bus 2 producing 0.3 pu at 1.01 pu; load "
       "0.6 + j0.25 pu at bus 3; lines 1-2 r 0.02 x 0.06 b 0.02, 2-3 r 0.01 x 0.05 b 0.02 pu. Reactive power output "
       "of the bus-2 generator?",
       "energy_newton_load_flow", "Q_gen", R"({"gens": [[2, 0.3, 1.01]], "V1": 1.02})", kInputsOnly},
      {"loads typed short: buses with their numbers glued, parts without their leading zeros",
       "nr load flow, slack 1.01pu, lines 1-2 r.03 x.07, 2-3 r.02 x.05 no charging, loads bus2 .35+j.12 bus3 "
       ".55-j.05 pu, total losses?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.03, 0.07, 0], [2, 3, 0.02, 0.05, 0]], "loads": [[2, 0.35, 0.12], [3, 0.55, -0.05]],)"
       R"( "V1": 1.01})",
       kInputsOnly},
      {"the count of buses glued to its word, line impedances without leading zeros",
       "NR load flow 3bus, slack 1.0 pu: lines 1-2 .02+j.06, 2-3 .01+j.04 no shunt; loads bus 2 .3+j.1, bus 3 "
       ".45+j.2 pu; total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.06, 0], [2, 3, 0.01, 0.04, 0]], "loads": [[2, 0.3, 0.1], [3, 0.45, 0.2]]})",
       kInputsOnly},
      {"the slack's voltage by its symbol alone, no slack word",
       "Newton-Raphson load flow: line 1-2 r .02 x .08 b .02 pu, load bus 2 .5+j.2 pu, V1 1.03; slack P?",
       "energy_newton_load_flow", "P_slack",
       R"({"lines": [[1, 2, 0.02, 0.08, 0.02]], "loads": [[2, 0.5, 0.2]], "V1": 1.03})", kInputsOnly},
      {"bracketed r, x and b named in order, a generator with its power and voltage",
       "AC load flow: slack bus 1 at 1.0 pu, a generator at bus 2 producing 0.5 pu at 1.03 pu and a load of 0.9 + "
       "j0.3 pu at bus 3. Lines 1-2 (0.01, 0.1, 0.02) and 2-3 (0.02, 0.12, 0.02) given as r, x and total shunt b. "
       "What is the total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.1, 0.02], [2, 3, 0.02, 0.12, 0.02]], "loads": [[3, 0.9, 0.3]],)"
       R"( "gens": [[2, 0.5, 1.03]], "V1": 1.0})",
       kInputsOnly},
      {"a line's fields named with '=', a bus per line with its load's P and Q and its generator's P and V named",
       "Newton-Raphson load flow:\n Bus 1: slack, |V| = 1.03 pu\n Bus 2: load P = 0.6, Q = 0.25\n Bus 3: PV "
       "generator, P = 0.3 pu, |V3| = 1.01 pu\nLines: 1-2 r = 0.01, x = 0.04, no charging; 2-3 r = 0.02, x = 0.06, "
       "no charging; 1-3 r = 0.015, x = 0.05, no charging.\nTotal real losses?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.04, 0], [2, 3, 0.02, 0.06, 0], [1, 3, 0.015, 0.05, 0]], "loads": [[2, 0.6, 0.25]],)"
       R"( "gens": [[3, 0.3, 1.01]], "V1": 1.03})",
       kInputsOnly},
      {"fields glued to their names, one 'no charging' after the last line said of all, the count of buses",
       "nr load flow 3 bus, slack bus 1 at 1.0 pu, lines 1-2 r.01 x.05, 2-3 r.02 x.08 no charging, loads bus 2 "
       "0.5+j0.2, bus 3 0.6+j0.25 pu, total real losses?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.05, 0], [2, 3, 0.02, 0.08, 0]], "loads": [[2, 0.5, 0.2], [3, 0.6, 0.25]], "V1": 1.0})",
       kInputsOnly},
      {"a generator after its bus with its values named, a load after its bus and a load word",
       "AC load flow with slack bus 1 at 1.0 pu. Lines 1-2 r 0.02 x 0.1 b 0.01 and 2-3 r 0.01 x 0.07 b 0.02. Bus 2 PV "
       "generator with P = 0.4 pu and |V| = 1.02 pu; bus 3 load 0.9 + j0.3 pu. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.1, 0.01], [2, 3, 0.01, 0.07, 0.02]], "loads": [[3, 0.9, 0.3]],)"
       R"( "gens": [[2, 0.4, 1.02]], "V1": 1.0})",
       kInputsOnly},
      {"a load's P and Q named after their values, the slack's voltage without its bus number",
       "Load flow by Newton-Raphson, slack held at 0.98 pu. Line 1-2: r 0.03, x 0.09, b 0.02 pu. The bus 2 load is "
       "0.55 pu P and 0.15 pu Q. Real power from the slack?",
       "energy_newton_load_flow", "P_slack",
       R"({"lines": [[1, 2, 0.03, 0.09, 0.02]], "loads": [[2, 0.55, 0.15]], "V1": 0.98})", kInputsOnly},
      {"loads on lines of their own under one label, a line's own 'no shunt' beside another's b",
       "NR load flow, slack bus 1 held at 1.0 pu. Line 1-2: r 0.03, x 0.09, no shunt; line 2-3: r 0.01, x 0.05, "
       "shunt b 0.01 pu. Loads:\nbus 2: 0.4 + j0.1 pu\nbus 3: 0.2 + j0.05 pu\nTotal loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.03, 0.09, 0], [2, 3, 0.01, 0.05, 0.01]], "loads": [[2, 0.4, 0.1], [3, 0.2, 0.05]],)"
       R"( "V1": 1.0})",
       kInputsOnly},
      {"a load carried by its bus, the charging written after its value",
       "Newton-Raphson load flow: slack bus 1 at 1.02 pu, one line 1-2 with r = 0.04, x = 0.15 and 0.02 pu total "
       "charging; bus 2 carries a load of 0.35 + j0.1 pu. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.04, 0.15, 0.02]], "loads": [[2, 0.35, 0.1]], "V1": 1.02})", kInputsOnly},
      {"a line said alone between the two buses named, its charging neglected after its name",
       "Two-bus system: the slack bus 1 at 1.03 pu feeds bus 2 through a line of impedance 0.03 + j0.12 pu, line "
       "charging neglected; bus 2 carries a load of 0.7 + j0.2 pu. Voltage magnitude at bus 2 by Newton-Raphson?",
       "energy_newton_load_flow", "V",
       R"({"lines": [[1, 2, 0.03, 0.12, 0]], "loads": [[2, 0.7, 0.2]], "V1": 1.03})", kInputsOnly},
      {"a line said alone with its fields named, an article before its charging",
       "Newton-Raphson load flow: the connecting line has r = 0.01 pu, x = 0.07 pu and a total shunt susceptance of "
       "0.05 pu; bus 1 is the slack at 1.0 pu and bus 2 takes a load of 0.4 + j0.3 pu. Slack real power?",
       "energy_newton_load_flow", "P_slack",
       R"({"lines": [[1, 2, 0.01, 0.07, 0.05]], "loads": [[2, 0.4, 0.3]], "V1": 1.0})", kInputsOnly},
      {"a line said alone to the one bus named, from a slack of no number",
       "AC load flow (Newton-Raphson): slack held at 1.01 pu, one feeder to bus 2 with r 0.02, x 0.09 and no shunt "
       "charging, and a load of 0.3 + j0.1 pu at bus 2. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.09, 0]], "loads": [[2, 0.3, 0.1]], "V1": 1.01})", kInputsOnly},
      {"the slack's voltage in brackets after its word, a load said in a clause after its bus",
       "Newton-Raphson load flow: bus 1 (slack, 1.04 pu); lines 1-2 r 0.01 x 0.05 and 2-3 r 0.02 x 0.06, no "
       "charging; load bus 2, which draws 0.3 + j0.1 pu, and load bus 3, which carries a load of 0.4 + j0.2 pu. Find "
       "the total real power loss.",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.05, 0], [2, 3, 0.02, 0.06, 0]], "loads": [[2, 0.3, 0.1], [3, 0.4, 0.2]],)"
       R"( "V1": 1.04})",
       kInputsOnly},
      {"fields named in brackets after each line, bare fields in the rows' order after another",
       "Newton-Raphson load flow: lines 1-2 (r = 0.02, x = 0.06, total shunt b = 0.03 pu) and 1-3 (0.08, 0.24, "
       "0.025). Bus 1 is the slack at 1.0 pu; loads are 0.5 + j0.2 pu at bus 2 and 0.6 + j0.25 pu at bus 3. Total "
       "real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.06, 0.03], [1, 3, 0.08, 0.24, 0.025]], "loads": [[2, 0.5, 0.2], [3, 0.6, 0.25]],)"
       R"( "V1": 1.0})",
       kInputsOnly},
      {"fields typed with their values glued, charging as b0",
       "NR loadflow: lines 1-2 r0.01 x0.1 b0, 2-3 r.02 x.15 b0.01; loads bus2 0.4+j0.1, bus3 0.8+j0.3 pu; slack "
       "1.0pu. total losses?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.1, 0], [2, 3, 0.02, 0.15, 0.01]], "loads": [[2, 0.4, 0.1], [3, 0.8, 0.3]],)"
       R"( "V1": 1.0})",
       kInputsOnly},
      {"the slack placed on its bus by 'at', its voltage after a copula",
       "Newton-Raphson load flow: the slack at bus 1 is held at 1.05 pu; line 1-2 r = 0.02, x = 0.1 pu, no "
       "charging; load at bus 2 0.5 + j0.2 pu. Total real power loss?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.1, 0]], "loads": [[2, 0.5, 0.2]], "V1": 1.05})", kInputsOnly},
      {"the slack's voltage said in a clause after a comma",
       "A slack bus 1, held at 1.0 pu, supplies a load of 0.8 + j0.4 pu at bus 2 through a line with r = 0.02 pu "
       "and x = 0.1 pu (shunt admittance neglected). Using a Newton-Raphson load flow, find the total real power "
       "loss.",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.02, 0.1, 0]], "loads": [[2, 0.8, 0.4]], "V1": 1.0})", kInputsOnly},
      {"the slack's voltage typed as one word",
       "NR load flow: lines 1-2 r .01 x .05, 2-3 r .02 x .08, no shunt; loads bus2 0.6+j0.25, bus3 0.4+j0.15 pu; "
       "Vslack 1.02. total losses?",
       "energy_newton_load_flow", "P_loss",
       R"({"lines": [[1, 2, 0.01, 0.05, 0], [2, 3, 0.02, 0.08, 0]], "loads": [[2, 0.6, 0.25], [3, 0.4, 0.15]],)"
       R"( "V1": 1.02})",
       kInputsOnly},
      {"a bus called by its kind before the load it takes",
       "AC load flow by Newton-Raphson: slack bus 1 at 1.0 pu, line 1-2 r 0.02 x 0.1 b 0.01 pu; bus 2 is a PQ bus "
       "taking 0.5 pu real and 0.1 pu reactive power. Total real power loss?",
       "energy_newton_load_flow", "P_loss", R"({"lines": [[1, 2, 0.02, 0.1, 0.01]], "loads": [[2, 0.5, 0.1]]})",
       kInputsOnly},
  };
  // The expected numbers are left out, as a load flow is solved by iteration and has no short sum
  // to write here. What could go wrong is visible in the rows themselves: a minus in "0.2 - j0.05"
  // must reach Q as -0.05, glued fields such as "r.02 x.15 b0.01" must be split, and a line with
  // no bus pair, as in a two-bus system, must be given the buses 1 and 2.
  for (const ReadCase& c : cases) expect_read(c);
}

// A question the reader must turn down, with the reason it must give. It is checked in the loop of
// the test below, which tests the outcome and the message separately.
struct RefusalCase {
  // Names what makes the question unclear and is printed with each failure. It takes the place of
  // the trace that expect_read uses.
  const char* trap;
  // Most of these lie one small change away from a question that is solved elsewhere in these
  // tests, so the refusal can be put down to that change.
  const char* question;
  // Searched for as a substring, so it can be short, but it should hold the part that pins down
  // the cause, such as the quoted value or the bus number. Rewording a message in the reader
  // breaks the rows that quote it.
  const char* says;  // a piece of the message that names why
};

// Lists whose length, pairing, sign or owner is not clear are refused, and
// the message says what is not clear.
TEST(ReaderLists, UnclearListsAreRefusedWithTheirReason) {
  // A wrong guess here would give a wrong number that looks right. "We lose 40 MW" on two 400 MW
  // units at 5% and 50 Hz means +0.125 Hz if load is lost and -0.125 Hz if generation is lost,
  // since 40 / 320 has the same size either way. Likewise, loads said of no bus could belong to
  // any of them, and a line without its charging is not taken to have none.
  const std::vector<RefusalCase> cases = {
      {"two transfer capabilities with no phase said of either", "Critical clearing angle: Pm 0.8 pu; the transfer "
       "capability is 1.9 pu and 1.3 pu, 0.4 pu during the fault.", "it is not clear what '1.9' and '1.3'"},
      {"units labelled out of their written order", "Economic dispatch of 450 MW: unit 2: C = 250 + 6.2P + 0.007P^2 "
       "$/h, 60 to 300 MW; unit 1: C = 180 + 6.9P + 0.006P^2 $/h, 50 to 280 MW. How much does unit 1 generate?",
       "its unit is labelled 2"},
      {"a label of too many digits is no label", "Economic dispatch for 500 MW: unit 99999999999999999999999: C = 300 "
       "+ 5.8P + 0.008P^2 $/h, 100 to 350 MW; unit 1: C = 400 + 6P + 0.005P^2 $/h, 100 to 400 MW. Total cost?",
       "is not understood"},
      {"curves named out of their written order", "ED: G2 250+6.2P+.007P^2 (60-300), G1 180+6.9P+.006P^2 (50-280), "
       "450MW, lambda?", "its unit is labelled 2"},
      {"a value said of all units with a word after it that names no unit", "3 gens 200/300/500MW, 5% droop, all "
       "online ones, load +90MW, 60Hz, new freq?", "it is not clear what '5%'"},
      {"more branches listed than values after them", "DC power flow: lines 1-2, 2-3 and 1-3 have reactances of "
       "0.2 and 0.1 pu; bus 2 draws 0.4 pu and bus 3 draws 0.9 pu. What is the slack bus injection?",
       "'1-2' is not a number"},
      {"a line between a bus and itself", "DC power flow: lines 1-2 0.1 pu and a line between buses 2 and 2 of 0.2 "
       "pu; bus 2 draws 0.3 pu. What is the slack bus injection?", "it is not clear what"},
      {"a source said of two buses", "A generator of 0.2 pu feeds bus 1 and bus 2, line 1-2 0.1 pu. Bolted "
       "three-phase fault current at bus 2 in per unit?", "it is not clear what '0.2'"},
      {"a source's value in ohms", "A generator of 15 ohm feeds bus 1, which is connected to bus 2 by a line of 0.3 "
       "pu. Find the fault current in per unit for a bolted three-phase fault at bus 2.", "it is not clear what '15 ohm'"},
      {"two sources said at one bus", "A generator of 0.2 pu feeds bus 1 and another generator of 0.25 pu also feeds "
       "bus 1, which is connected to bus 2 by a line of 0.3 pu. Find the fault current in per unit for a bolted "
       "three-phase fault at bus 2.", "0-1 is given twice"},
      {"a reactance's symbol glued to three digits", "DC power flow: line reactances x112 = 0.1 pu and x23 = 0.2 pu; "
       "bus 2 draws 0.3 pu and bus 3 draws 0.5 pu. What is the slack bus injection?", "it is not clear what"},
      {"a line said alone in a network of three buses", "Newton-Raphson load flow: slack bus 1 at 1.0 pu, a line "
       "with r = 0.02 and x = 0.1 pu and no charging, loads of 0.5 + j0.2 pu at bus 2 and 0.3 + j0.1 pu at bus 3. "
       "Slack real power?", "which buses 'line with r = 0.02 and x = 0.1 pu"},
      {"a line said alone beside lines named by their buses", "Newton-Raphson load flow: slack bus 1 at 1.0 pu; line "
       "1-2 r 0.01 x 0.05; a line with r 0.02 and x 0.08 to bus 3; no line charging; loads 0.5 + j0.2 pu at bus 2 "
       "and 0.3 + j0.1 pu at bus 3. Slack real power?", "which buses 'line with r 0.02 and x 0.08' joins"},
      {"lines counted, each said alone", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: two lines with r = 0.02 "
       "and x = 0.1 pu and no charging feed bus 2, load at bus 2 0.5 + j0.2 pu. Slack real power?",
       "it is not clear what"},
      {"a line said alone in ohms", "Newton-Raphson load flow: slack bus 1 at 1.0 pu feeds bus 2 through a line "
       "with r = 2 ohm and x = 8 ohm and no charging; load at bus 2 0.5 + j0.2 pu. Slack real power?",
       "it is not clear what"},
      {"fewer limits listed after the curves than curves", "Economic dispatch of 600 MW: C1 = 300 + 6.0P + "
       "0.005P^2, C2 = 250 + 6.5P + 0.007P^2 and C3 = 150 + 7.0P + 0.01P^2 ($/h), with limits 100-400 MW and 80-300 "
       "MW. What is the system lambda?", "the cost curve"},
      {"bare pairs whose first column falls are no table keyed by it",
       "Power curve output in kW at 7 m/s: 25:1500 12:1500 8:500 4:0", "is not a number"},
      {"bare pairs of a time are no table whose order says its lists",
       "By Peukert's law, run time at 15 A? tests 2/48 10/8.5 20/3.9", "is not a number"},
      {"bare pairs a hyphen links may be ranges",
       "Power curve output in kW at 7 m/s: 3-0 6-250 9-900 25-900", "is not a number"},
      {"a branch given twice", "DC power flow with lines 1-2 0.1, 2-3 0.2 and 1-2 0.3 pu; bus 2 draws 0.5 pu and bus 3 "
       "draws 0.5 pu. What is the slack bus injection?", "1-2 is given twice"},
      {"branches in ohms where per unit is taken", "DC power flow with lines 1-2 4 ohm and 2-3 5 ohm; bus 2 draws 0.5 "
       "pu and bus 3 draws 0.5 pu. What is the slack bus injection?", "not written in per unit"},
      {"pure imaginary branches in ohms", "DC power flow with lines 1-2 j4 ohm and 2-3 j5 ohm; bus 2 draws 0.5 pu "
       "and bus 3 draws 0.5 pu. What is the slack bus injection?", "not written in per unit"},
      {"a branch impedance with a resistance is no reactance", "Three-phase fault current in per unit at bus 2 of "
       "the network 0-1 0.01+j0.2, 1-2 j0.3 pu?", "it is not clear what '0.01+j0.2'"},
      {"a branch value glued to a name the branches' input has not", "DC power flow with lines 1-2 r0.05 and 2-3 "
       "r0.1 pu; bus 2 draws 0.5 pu and bus 3 draws 0.5 pu. What is the slack bus injection?",
       "'r0.05' is not a number"},
      {"a branch value glued to its name, in ohms", "DC power flow with lines 1-2 x4.5 ohm and 2-3 x5.5 ohm; bus 2 "
       "draws 0.5 pu and bus 3 draws 0.5 pu. What is the slack bus injection?", "not written in per unit"},
      {"a branch value in ohms named in brackets", "DC power flow with lines 1-2 (x = 4 ohm) and 2-3 (x = 5 ohm); bus "
       "2 draws 0.5 pu and bus 3 draws 0.5 pu. What is the slack bus injection?", "not written in per unit"},
      {"branch values after a name the branches' input has not", "DC power flow with lines 1-2 r 0.01 x 0.1 and 2-3 r "
       "0.01 x 0.1; bus 2 draws 0.5 pu and bus 3 draws 0.5 pu. What is the slack bus injection?",
       "it is not clear what"},
      {"a bus of the network without a value", "DC power flow with lines 1-2 0.1 pu, 2-3 0.1 pu and 3-4 0.1 pu; bus 2 "
       "draws 0.5 pu and bus 4 draws 0.5 pu. What is the slack bus injection?", "no value is given for bus 3"},
      {"a bus given two values", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; bus 2 draws 0.5 pu, bus 3 draws "
       "0.2 pu and bus 3 draws 0.4 pu. What is the slack bus injection?", "bus 3 is given more than one value"},
      {"the slack bus given an injection", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; bus 1 injects 1 pu, "
       "bus 2 draws 0.5 pu and bus 3 draws 0.5 pu. What is the slack bus injection?", "bus 1 is no bus of the network"},
      {"a bus outside the network", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; bus 2 draws 0.5 pu, bus 3 "
       "draws 0.5 pu and bus 5 draws 0.1 pu. What is the slack bus injection?", "bus 5 is no bus of the network"},
      {"another slack bus than the capability's", "DC power flow with bus 3 as the slack bus: lines 1-2 0.1 pu and 2-3 "
       "0.1 pu, bus 1 draws 0.5 pu and bus 2 draws 0.5 pu. What is the slack bus injection?", "the slack bus is bus 3"},
      {"a field's letter glued to whole digits other than 0 may be an indexed symbol", "NR load flow: line 1-2 "
       "r0.01 x1 b0; load bus 2 0.4+j0.1 pu; slack 1.0 pu. total losses?", "not clear"},
      {"one value after branches listed without a word saying it is every branch's", "DC power flow: lines 1-2, 2-3 "
       "and 1-3 0.1 pu. Bus 2 draws 0.7 pu and bus 3 draws 0.3 pu. What is the slack injection?", "not clear"},
      {"two values said of every branch", "DC power flow: lines 1-2, 2-3 and 1-3, each 0.1 and 0.2 pu. Bus 2 draws "
       "0.7 pu and bus 3 draws 0.3 pu. What is the slack injection?", "is not a number"},
      {"a run of loads said of more buses than values", "DC load flow: lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 pu. Loads "
       "of 0.4 and 0.6 pu at buses 2, 3 and 4. Slack injection?", "how many values P holds is not clear"},
      {"a run of values at buses of no role", "DC load flow: lines 1-2 0.1 pu, 2-3 0.1 pu. 0.4 and -0.6 pu at buses 2 "
       "and 3. Slack injection?", "how many values P holds is not clear"},
      {"a bare run of loads said of no bus", "DC load flow: lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 pu, bus 1 slack. "
       "Loads of 0.4, 0.6 and 0.2 pu. Slack injection?", "are said of loads but of no bus each"},
      {"a bracketed list of loads said of no bus", "DC power flow: lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 pu. The "
       "loads are [0.4, 0.6, 0.2] pu. What is the slack injection?", "are said of loads but of no bus each"},
      {"a run under a heading of load", "DC power flow, lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 pu. Load (pu): 0.4, "
       "0.6, 0.2. Slack bus injection?", "are said of loads but of no bus each"},
      {"a run named by its symbol, said of load after it", "DC power flow: lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 "
       "pu. P = 0.4, 0.6, 0.2 pu of load. What is the slack injection?", "are said of loads but of no bus each"},
      {"a run of injections said drawn after it", "DC power flow: lines 1-2 0.1, 2-3 0.1, 3-4 0.1 pu. Injections: 0.4, "
       "0.6 and 0.2 pu drawn. Slack injection?", "are said of loads but of no bus each"},
      {"a run of power said consumed before it", "DC power flow, lines 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.1 pu, bus 1 slack. "
       "Power consumed: 0.4, 0.6 and 0.2 pu. Slack injection?", "are said of loads but of no bus each"},
      {"a run of loads one written with a sign", "DC load flow: lines 1-2 0.1 pu, 2-3 0.1 pu. Loads of 0.4 and -0.6 pu "
       "at buses 2 and 3. Slack injection?", "the load at bus 3 is written with a sign"},
      {"a bracket of named fields without r or x is no line", "NR load flow: lines 1-2 (r 0.02, x 0.08, b 0.02) and "
       "2-3 (r 0.01) pu; loads: bus 2 0.6 + j0.25 pu, bus 3 0.8 + j0.3 pu; slack V1 = 1.05 pu. Total real power "
       "loss?", "not clear"},
      {"another slack placed on its bus by 'at'", "DC power flow with the slack at bus 3: lines 1-2 0.1 pu and 2-3 "
       "0.1 pu, bus 1 draws 0.5 pu and bus 2 draws 0.5 pu. What is the slack bus injection?", "the slack bus is bus 3"},
      {"a comma after the slack's bus before a load is no voltage of it", "Newton-Raphson load flow: slack bus 1, 0.5 "
       "+ j0.2 pu at bus 2; line 1-2 r = 0.02, x = 0.1 pu, no charging. Total real power loss?", "not clear"},
      {"a load written with a sign", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; bus 2 draws -0.5 pu and bus 3 "
       "draws 0.5 pu. What is the slack bus injection?", "written with a sign"},
      {"bus values of no role", "DC load flow with lines 1-2 0.1 pu and 2-3 0.1 pu: bus 2 0.5 pu, bus 3 0.5 pu. What is "
       "the slack bus injection?", "Add the net injections"},
      {"loads named by the injection's symbol", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; loads P2 = 0.5 "
       "pu, P3 = 0.3 pu. What is the slack bus injection?", "its direction is not clear"},
      {"the slack's injection named by symbol", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 pu; P1 = 0.8, P2 = "
       "-0.5 pu, P3 = -0.3 pu. What is the slack bus injection?", "bus 1 is no bus of the network"},
      {"injections named by symbol in megawatts", "DC power flow: lines 1-2 0.1 pu, 2-3 0.2 pu; P2 = 20 MW, P3 = -60 "
       "MW. Slack injection?", "not written in per unit"},
      {"injections named by symbol in megawatts, no sign of equality", "DC power flow: lines 1-2 0.1 pu, 2-3 0.2 pu; "
       "P2 20 MW, P3 -60 MW. Slack injection?", "not written in per unit"},
      {"the slack's injection named by symbol, no sign of equality", "DC power flow with lines 1-2 0.1 pu and 2-3 0.1 "
       "pu; P1 0.8, P2 -0.5 pu, P3 -0.3 pu. What is the slack bus injection?", "bus 1 is no bus of the network"},
      {"voltage magnitudes, which the DC flow does not compute", "DC power flow: lines 1-2 0.1 pu, 2-3 0.2 pu; P2 = "
       "0.2, P3 = -0.6 pu. Find the bus voltage magnitudes.", "does not say which of its results"},
      {"things labelled out of their order", "Given: G2: 600 MW, R = 0.04 pu; G1: 400 MW, R = 0.05 pu; f0 = 60 Hz; "
       "load increase 90 MW.\nFind: the frequency change.", "which values of ratings go together is not clear"},
      {"the result asked of a label no thing has", "Given: G1: 250 MW, R = 0.04 pu; G2: 750 MW, R = 0.06 pu; f0 = 50 "
       "Hz; load step +120 MW. Find: change in output of G3 (MW).", "'g3'"},
      {"one more labelled thing with only one of its values", "Governor droop: G1: 400 MW, R = 0.05 pu; G2: 600 MW, R "
       "= 0.04 pu; G3: 300 MW; f0 = 60 Hz; load increase 90 MW. Frequency change?", "go together is not clear"},
      {"a thing's value in a unit its input does not take", "Governor droop: G1 400 MW with R = 0.05 pu, G2 600 MW "
       "with R = 4 MW; f0 = 60 Hz; load increase 90 MW. Frequency change?", "go together is not clear"},
      {"the ratings said together and the droops after them", "Governor droop: G1 400 MW, G2 600 MW; R = 0.05, R = "
       "0.04; f0 = 60 Hz; load increase 90 MW. Frequency change?", "it is not clear what '400 MW'"},
      {"a list longer than its buses", "DC power flow with lines 1-2 0.1 and 2-3 0.1 pu and injections [0.5, -0.2, "
       "-0.3] pu at buses 2 and 3; find the slack injection.", "how many values P holds is not clear"},
      // Two glued pairs parted by a blank may be a ratio and a range; a
      // hyphen between bare numbers with no units said is a range.
      {"two glued pairs parted by a blank alone", "Power curve output in kW at 5 m/s: 3/0 7/300 (m/s / kW).",
       "'7/300' is not a number"},
      {"pairs joined by a hyphen with no units said", "Power curve output in kW at 5 m/s: 3-0 7-300 11-1000.",
       "'3-0' is not a number"},
      // A column without its unit is settled only by the other column's
      // unit on the list the capability takes in that place, never by a
      // hyphen (ranges), nor where hours and minutes may be written.
      {"pairs joined by a hyphen, one column's unit said", "Power curve output in kW at 5 m/s: 3-0 7-300 11-1000 kW.",
       "'3-0' is not a number"},
      {"the speeds' unit after the last of glued pairs", "Turbine output in kW at 7.5 m/s from the curve 0/4 150/6 "
       "700/9 1300/12 m/s?", "'0/4' is not a number"},
      {"a speed unit on the column where the capability takes outputs", "Turbine output in kW at 7.5 m/s from the "
       "curve 4/0 6/150 9/700 12/1300 km/h?", "'4/0' is not a number"},
      {"glued pairs of a column in hours", "By Peukert's law, what is the run time at 6 A of a battery tested at 40/2, "
       "25/3.5 and 12/8 h?", "'40/2' is not a number"},
      {"pairs by a colon of a column in hours", "By Peukert's law, what is the run time at 6 A of a battery tested "
       "5:20, 8:30 and 10:15 h?", "it is not clear what '5:20'"},
      {"a dash between values of one unit and bare values", "Power curve output in kW at 8 m/s: 4 m/s - 20, 7 m/s - "
       "400, 10 m/s - 1000 kW.", "'- 20' is not a number"},
      {"two runs of one unit for one input", "Power curve output at 7 m/s: 4, 6 and 8 m/s give 0, 100 and 400 kW, "
       "and 10, 12 and 25 m/s give 600, 700 and 700 kW.", "which values of speeds go together is not clear"},
      {"'both' said of three units", "Frequency deviation on a 50 Hz grid after a 60 MW load increase, with units of "
       "100, 200 and 300 MW, both on 5% droop?", "how many values R holds is not clear"},
      {"a cost curve without its limits", "Economic dispatch of 500 MW: F1 = 200 + 7P + 0.008P\u00b2, F2 = 180 + 6.3P + "
       "0.009P\u00b2, limits 50-300 MW each. What is the total cost?", "the cost curve '1' is not understood"},
      {"a coefficient named against its money unit", "Economic dispatch of 500 MW: unit 1 a = 200 $/MWh, b = 7, c = "
       "0.008, 50-300 MW; unit 2 a = 180, b = 6.3, c = 0.009, 50-300 MW. What is the total cost?",
       "it is not clear what"},
      {"values named by their places out of order", "Two generators rated 400 MW and 600 MW with R2 = 4 % and R1 = 5 "
       "% share a 120 MW load increase on a 60 Hz system. What is the new frequency?",
       "how many values R holds is not clear"},
      {"a bracket naming one value of a thing twice", "A 1600 kVA transformer (uk 6.5 %, vk 0.9 %) operates in parallel "
       "with an 800 kVA one (ur 1.3 %, uk 5 %) on a 400 V bus; the load is 1.4 MW and 550 kvar. Reactive power of "
       "transformer 1?", "it is not clear what"},
      {"one value named by its place", "Two generators rated 400 MW and 600 MW with R1 = 4 % share a 120 MW load "
       "increase on a 60 Hz system. What is the new frequency?", "how many values R holds is not clear"},
      {"curves of another count than the units said", "Economic dispatch of 500 MW among three units: F1 = 200 + 7P + "
       "0.008P\u00b2 (50-300 MW), F2 = 180 + 6.3P + 0.009P\u00b2 (50-300 MW). What is the total cost?",
       "how many values costs holds is not clear"},
      {"a fall said beside a rise", "Two 400 MW units with 5% droop on a 50 Hz grid: 40 MW of load is shed and 10 MW "
       "added. What is the frequency deviation?", "whether dP rises or falls is not clear"},
      // A fall right beside the value, said of no load and no unit: a fall
      // of load and one of generation have opposite signs.
      {"a loss of power said of nothing", "Two 400 MW units with 5% droop on a 50 Hz grid: we lose 40 MW. What is the "
       "frequency deviation?", "whether dP rises or falls is not clear"},
      {"power shed said of nothing", "Two 400 MW units with 5% droop on a 50 Hz grid: 40 MW is shed. What is the "
       "frequency deviation?", "whether dP rises or falls is not clear"},
      {"a drop said of nothing", "Two 400 MW units with 5% droop on a 60 Hz grid and a 40 MW drop: new frequency?",
       "whether dP rises or falls is not clear"},
      {"a fall said of a load written with a sign", "Two 400 MW units with 5% droop on a 50 Hz grid: the load drops by "
       "-30 MW. What is the frequency deviation?", "whether dP rises or falls is not clear"},
      {"a line without its charging", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: lines 1-2 0.02 + j0.1 pu and "
       "2-3 0.02 + j0.1 pu; loads of 0.5 + j0.2 pu at bus 2 and 0.4 + j0.1 pu at bus 3. What is the total real power "
       "loss?", "the shunt charging of line 1-2 is not clear"},
      {"a bus of the AC network without a load or generator", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: lines "
       "1-2 0.02 + j0.1 pu and 2-3 0.02 + j0.1 pu, no line charging; a load of 0.5 + j0.2 pu at bus 3. What is the "
       "total real power loss?", "no value is given for bus 2"},
      {"a line's field named twice", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r = 0.01, r = 0.02, x "
       "= 0.1, b = 0; load at bus 2 0.5 + j0.2 pu. Total real power loss?", "it is not clear what"},
      {"a line's fields in ohms", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r = 2 ohm, x = 8 ohm, b "
       "= 0; load at bus 2 0.5 + j0.2 pu. Total real power loss?", "it is not clear what"},
      {"half the charging named", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r 0.02 x 0.08 and half "
       "shunt b 0.01; load at bus 2 0.5 + j0.2 pu. Voltage magnitude at bus 2?", "the shunt charging of line 1-2"},
      {"another count of buses than the lines join", "nr load flow 3 bus, slack bus 1 at 1.0 pu: line 1-2 r .02 x "
       ".08, no charging; load at bus 2 0.5 + j0.2 pu. Total real power loss?", "how many values lines holds"},
      {"a bus's P and Q with no load word", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r 0.02, x 0.08, "
       "b 0.01; bus 2: P = 0.5, Q = 0.2 pu. Total real power loss?", "no value is given for bus 2"},
      {"bare line fields more than the header names", "Newton-Raphson load flow, slack bus 1 at 1.0 pu. Lines (r, x "
       "in pu): 1-2: 0.02, 0.06, 0.03; 2-3: 0.01, 0.05, 0.02; loads 0.3 + j0.1 pu at bus 2 and 0.5 + j0.2 pu at bus "
       "3. Total real power loss?", "'1-2' is not a number"},
      {"bare line fields under a header naming x first", "Newton-Raphson load flow, slack bus 1 at 1.0 pu. Lines (x, "
       "r, b in pu): 1-2: 0.06, 0.02, 0.03; 2-3: 0.05, 0.01, 0.02; loads 0.3 + j0.1 pu at bus 2 and 0.5 + j0.2 pu at "
       "bus 3. Total real power loss?", "'1-2' is not a number"},
      {"a generator named by a hyphened bus outside the network", "Newton-Raphson load flow: slack bus 1, V1 = 1.02 "
       "pu; generator at bus 2 producing 0.3 pu at 1.01 pu; load 0.6 + j0.25 pu at bus 3; lines 1-2 r 0.02 x 0.06 b "
       "0.02, 2-3 r 0.01 x 0.05 b 0.02 pu. Reactive power output of the bus-4 generator?", "'bus-4' is not a number"},
      {"a voltage by a symbol no input has", "Newton-Raphson load flow: line 1-2 r .02 x .08 b .02 pu, load bus 2 "
       ".5+j.2 pu, V2 1.03; slack P?", "it is not clear what '1.03' is for"},
      {"the total asked by its money unit after units named in digits: the count before 'units' leaves them no "
       "topic, and the outputs are no rate of money", "econ dispatch 2 units: "
       "110+7.5p+0.015p2 (40-260MW), 140+7.1p+0.02p2 (50-240MW), load 380MW. total $/h?", "asked in '$/h'"},
      {"a count of units in digits other than the curves", "econ dispatch 3 units: 220+6.5p+0.009p2 (60-320MW), "
       "160+7.2p+0.006p2 (40-280MW), demand 380MW, lambda?", "how many values costs holds is not clear"},
      {"a 2 glued to another variable than the linear term's", "economic dispatch: 220+6.5p1+0.009p2 (60-320MW), "
       "160+7.2p+0.006p2 (40-280MW), demand 380MW, lambda?", "the cost curve '1' is not understood"},
      {"a glued count of buses other than the lines join", "NR load flow 4bus, slack 1.0 pu: lines 1-2 .02+j.06, 2-3 "
       ".01+j.04 no shunt; loads bus 2 .3+j.1, bus 3 .45+j.2 pu; total real power loss?",
       "how many values lines holds"},
      {"an imaginary part apart from its j", "NR load flow, slack 1.0 pu: lines 1-2 .02+j.06, 2-3 .01+j.04 no shunt; "
       "loads bus 2 .3+j .1, bus 3 .45+j.2 pu; total real power loss?", "'.3+j' is not a number"},
      {"a generator's voltage in kV", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: lines 1-2 r 0.02 x 0.08 b "
       "0.01 and 2-3 r 0.02 x 0.08 b 0.01; PV generator at bus 2: P = 0.5, V = 11 kV; load at bus 3 0.5 + j0.2 pu. "
       "Total real power loss?", "no value is given for bus 2"},
      {"the slack's power given", "Newton-Raphson load flow: the slack supplies 0.9 pu; line 1-2 r 0.02, x 0.08, b "
       "0.01; load at bus 2 0.5 + j0.2 pu. Voltage magnitude at bus 2?", "bus 1 is no bus of the network"},
      {"a load's real power written negative", "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r 0.02, x "
       "0.08, b 0.01; load at bus 2 -0.5 - j0.2 pu. Voltage magnitude at bus 2?", "written with a sign"},
      {"the slack's reactive power is not the generators'", "Newton-Raphson load flow, slack bus 1 at 1.0 "
       "pu: line 1-2 r 0.02, x 0.08, b 0.01; load at bus 2 0.5 + j0.2 pu. How much reactive power does the slack "
       "supply?", "could be the slack reactive power injection or the reactive power of each pv generator"},
      {"the generators' reactive power where no generator is given", "Newton-Raphson load flow, slack bus 1 at 1.0 "
       "pu: line 1-2 r 0.02, x 0.08, b 0.01; load at bus 2 0.5 + j0.2 pu. What is the generators' reactive power?",
       "'generator' refers to gens, which is given no value"},
      {"steps of different lengths", "Coulomb counting for a 40 Ah battery at 50% state of charge: discharged at 8 A "
       "for 1 h, then 4 A for 30 min. What is the final state of charge?", "the steps of currents are not all of one "
       "length"},
      {"a value of a run named by nothing", "Isotropic POA global irradiance for surface tilt 30\u00b0 and surface "
       "azimuth 180\u00b0, solar zenith 40\u00b0 and solar azimuth 160\u00b0: albedo 0.25, DNI 800, 700 and DHI 120 "
       "W/m^2.", "it is not clear what"},
      {"fewer names in brackets than values", "Single line-to-ground fault current: sequence reactances 0.2, 0.3 "
       "and 0.1 pu (positive, negative)?", "which input each value listed as 'positive, negative' goes to"},
      {"a name in brackets that names no input", "Single line-to-ground fault current: sequence reactances 0.2, 0.3 "
       "and 0.1 pu (positive, reverse and zero)?", "listed as 'positive, reverse and zero'"},
      {"a test named twice", "Transformer test data: OC 2300 V, 0.5 A, 350 W; OC 150 V, 12 A, 700 W. Short-circuit "
       "power factor?", "which inputs the values '150 V, 12 A, 700 W' go to is not clear"},
      {"a test's values written with letters of other inputs", "Transformer tests: OC test: V = 400 V, P = 1.5 A, "
       "I = 120 W; SC test: V = 20 V, I = 10 A, P = 150 W. Core-loss resistance?", "it is not clear what 'V = 400 V'"},
      {"values written with letters under no test's name", "Transformer tests: V = 400 V, I = 1.5 A, P = 120 W; V = "
       "20 V, I = 10 A, P = 150 W. Core-loss resistance?", "it is not clear what 'V = 400 V'"},
      {"a run of two tests under one name", "Transformer test data: open-circuit 2300 V, 0.5 A, 350 W, 150 V, 12 A, "
       "700 W. Short-circuit power factor?", "which inputs the values '2300 V, 0.5 A, 350 W' go to is not clear"},
      {"fewer spacings than distances", "GMD of a three-phase line with phase spacings of 4 m and 8 m?",
       "it is not clear what"},
      {"two spacings parted by blanks alone", "gmd? spacings 4m 8m", "it is not clear what"},
      {"two bare spacings, the unit after the last", "gmd? spacings 4 8 m", "it is not clear what"},
      {"bare spacings with no unit after the last", "gmd? spacings 3 3 6", "it is not clear what"},
      {"bare spacings the last of which is per unit", "gmd? spacings 3 3 6 pu", "it is not clear what"},
      {"two spacings parted by a slash", "gmd? spacings 4/8 m", "is not a number"},
      {"a slash glued to one side only", "gmd? spacings 6m /6m /12m", ""},
      {"a pair whose words say no order", "Short 33 kV line, 10 MW at 0.8 pf lagging, line impedances 2 \u03a9 and "
       "5 \u03a9 per phase. Sending-end voltage?", "it is not clear what"},
      {"a pair said of no thing of the model", "Power factor of a 400 V 50 Hz 4-pole star-connected induction motor "
       "at 4% slip: stator 0.5 \u03a9 and 1 \u03a9, 0.4 \u03a9 and 1 \u03a9, magnetizing reactance 30 \u03a9?",
       "it is not clear what"},
      {"the adjacent phases given two spacings", "Inductance per km of a 50 Hz line with 4 m between adjacent "
       "phases and 5 m between adjacent phases, conductor outer radius 12 mm?",
       "which inputs the values '4 m, 5 m' go to is not clear"},
      {"a thing's values in brackets that no word tells apart", "Two transformers in parallel: a 1000 kVA "
       "transformer (short-circuit voltage 6%, 1% resistive) and a 500 kVA one (5%, 1.5%) on a 400 V bus feed 900 kW "
       "and 300 kvar. What is the real power of transformer 2?", "it is not clear what"},
      {"a charge written with a sign", "Coulomb counting for a 40 Ah battery at 50% state of charge: discharged at 8 A "
       "for 1 h, then charged at -4 A for 1 h. What is the final state of charge?",
       "whether '-4 A' charges or discharges is not clear"},
      {"a charge said after the last value of a group, not of them all", "Coulomb counting, 50 Ah battery at 60% "
       "state of charge, one-hour steps with currents of 10 A and 20 A charging. What is the final state of charge?",
       "whether '10 A' charges or discharges is not clear"},
      {"a value unsaid after a charge said after the one before", "Coulomb counting, 50 Ah battery at 60% state of "
       "charge, one-hour steps: 10 A, then 15 A charging, 20 A. What is the final state of charge?",
       "whether '20 A' charges or discharges is not clear"},
      {"a value's written sign against its word", "Coulomb counting, 200 Ah bank at 95% state of charge, 15 min "
       "steps: 40 A, 60 A, -30 A (discharging), 20 A. What is the final state of charge?",
       "whether '-30 A' charges or discharges is not clear"},
      {"linked runs of two lengths", "Power curve output at 7 m/s: 3 5 9 12 m/s -> 0 120 900 kW",
       "how many values speeds holds is not clear"},
      {"linked runs of two lengths, parted by commas", "Power curve output at 7 m/s: 3, 5, 9, 12 m/s against 0, 120, "
       "900 kW", "how many values powers holds is not clear"},
      {"two numbers side by side are no run", "Power curve output at 7 m/s: 5 9 m/s -> 120 900 kW",
       "it is not clear what"},
      {"a column of pairs in two units", "Power curve output at 7 m/s for the curve 4 m/s 30, 6 m/s 210 kW, 8 m/s "
       "620 and 20 m/s 900 W.", "it is not clear what"},
      {"pairs whose bare column has no unit said", "Power curve output at 7 m/s for the points (4, 30), (6, 210) and "
       "(8, 620).", "it is not clear what"},
      {"more currents than the steps counted", "A 100 Ah battery at 80% state of charge: in three one-hour steps it "
       "delivers 10 A, 20 A, 30 A and 5 A. What is the final state of charge?",
       "how many values currents holds is not clear"},
      // A list's numbers go on as written: a list in a unit other than its
      // input's, or of another quantity of the same dimension (kvar or kVA
      // where kW is taken), is refused wherever its unit is said.
      {"a pair of the curve in kvar", "Power output at 9 m/s of a turbine whose curve is 4 m/s 0 kW, 7 m/s 150 kW, "
       "10 m/s 420 kvar and 13 m/s 600 kW?", "it is not clear what"},
      {"a run of the curve in kVA", "Power curve output at 8 m/s: the turbine gives 0, 90, 350 and 800 kVA at 4, 6, 9 "
       "and 12 m/s.", "the values in 'kVA' do not fit powers"},
      {"a named bracketed list in km/h", "Power curve output at 6 m/s with speeds = [4, 7, 10, 14] km/h and powers = "
       "[0, 100, 400, 900] kW.", "the values in 'km/h' do not fit speeds"},
      {"a list's unit in brackets before it", "Power curve output at 6 m/s: speeds (km/h) [4, 7, 10, 14] and powers "
       "(kW) [0, 100, 400, 900].", "the values in 'km/h' do not fit speeds"},
      {"a list's unit in brackets after it", "Power curve output at 6 m/s: wind speeds [4, 7, 10, 14] (km/h), powers "
       "[0, 100, 400, 900] (kW).", "the values in 'km/h' do not fit speeds"},
      {"a run's unit in brackets before its colon", "Power curve output at 6 m/s: speeds (km/h): 4, 7, 10, 14; powers "
       "(kW): 0, 100, 400, 900.", "the values in 'km/h' do not fit speeds"},
      // A unit between two lists could close the first or open the second.
      {"a unit between two runs", "Power curve output: wind speeds 4, 8, 12, 16 kW 0, 250, 900, 1500, at 10 m/s?",
       "which list is which is not clear"},
      {"a unit between two runs parted by blanks", "density-corrected power curve: v 5 7 9 11 kW 20 200 700 1300, "
       "wind 8 m/s, rho 1.1, output kW?", "which list is which is not clear"},
      {"a unit between two bracketed lists", "Power curve output: wind speeds [4, 8, 12, 16] kW [0, 250, 900, "
       "1500], at 10 m/s?", "which list is which is not clear"},
      // A list named by one list input's symbol in the unit of another.
      {"speeds named in kW", "Power curve output at 9 m/s: speeds 0, 200, 800, 1600 kW and powers 4, 7, 10, 13 m/s.",
       "which list is which is not clear"},
      {"a unit between a named run and a name", "Power curve output at 9 m/s: speeds 5, 8, 11, 14 kW powers 0, 100, "
       "700, 1900.", "which list is which is not clear"},
      {"cost limits in Mvar", "Economic dispatch of 450 MW: unit 1: C = 250 + 6.2P + 0.007P^2 $/h, 60 to 300 Mvar; "
       "unit 2: C = 180 + 6.9P + 0.006P^2 $/h, 50 to 280 MW. How much does unit 1 generate?", "it is not clear what"},
  };
  // One long table and one loop: the rows share no state, so they can be added or reordered
  // freely. Both checks in the body are non-fatal, so one bad row does not hide the ones after it.
  for (const RefusalCase& c : cases) {
    // Each row is asked afresh, and the two checks below look at this same result.
    const qv::AskResult r = ask(c.question);
    // Any outcome but "SOLVED" is accepted, because the reader can turn a question down in more
    // than one way. The message check below tells apart a refusal for the right reason from one
    // for some other cause.
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.trap << ": " << c.question;
    // Without this check a row would also pass if the reader failed on something unrelated, such
    // as a word it did not know, and the rule under test could be gone unnoticed. The full message
    // is printed so that a changed wording is easy to tell from a changed reason.
    EXPECT_NE(text_of(r, "message").find(c.says), std::string::npos)
        << c.trap << ": " << text_of(r, "message");
  }
}

}  // namespace

// A bundle's count said in any of the ways engineers write it goes to the
// one input that counts its subconductors: a count joined to the bundle or
// its member, a bundle's count after it, a count per phase.
TEST(ReaderLists, ABundlesCountIsReadInEachWayItIsWritten) {
  // Everything the line calculation needs apart from the bundle. It ends in "; " so that the
  // bundle's words can be put straight after it.
  const std::string line = "phases 11 m, 11 m and 22 m apart, subconductor radius 16 mm, GMR 12.5 mm, 50 Hz; ";
  // The closing request, kept apart from the line data because the bundle's words go between the
  // two.
  const std::string ask_l = "inductance per phase in mH/km?";
  // Each pair holds the words put into the question and the inputs they must give. "One conductor
  // per phase" gives n_bundle 1 and expects no spacing, while the others give a count and the
  // distance as typed. The distance between subconductors must go to `spacing` and not be taken
  // for one of the phase spacings, which are already given as 11, 11 and 22 m.
  const std::vector<std::pair<std::string, std::string>> said = {
      {"2-conductor bundle, 0.45 m between subconductors; ", R"({"n_bundle": 2, "spacing": "0.45 m"})"},
      {"two-conductor bundles 0.45 m apart; ", R"({"n_bundle": 2, "spacing": "0.45 m"})"},
      {"4-conductor bundle with 45 cm between neighbouring subconductors; ", R"({"n_bundle": 4, "spacing": "45 cm"})"},
      {"a bundle of two at 40 cm; ", R"({"n_bundle": 2, "spacing": "40 cm"})"},
      {"one conductor per phase; ", R"({"n_bundle": 1})"},
      {"single conductor per phase; ", R"({"n_bundle": 1})"},
      {"twin bundles 40 cm apart; ", R"({"n_bundle": 2, "spacing": "40 cm"})"},
  };
  // Binds by reference to the strings held in the vector, so the pointers taken from them below
  // stay valid for the whole pass.
  for (const auto& [words, inputs] : said) {
    // Needs a name of its own: the row built on the next line keeps a pointer into this string,
    // and expect_read asks it and prints it in its trace.
    const std::string question = "Line with " + line + words + ask_l;
    // The row is built for this one call. The words themselves serve as its form, so a failure
    // shows at once which way of saying the count was not read.
    expect_read({words.c_str(), question.c_str(), "energy_line_parameters", "L_mH_per_km", inputs.c_str(), kInputsOnly});
  }
  // A count the line cannot have is refused, never read as another.
  const qv::AskResult r = ask("Line with " + line + "5-conductor bundle, 45 cm between subconductors; " + ask_l);
  // The bundle is written just as in the readable rows, with "5-conductor" in place of
  // "4-conductor", so the count alone is what must stop it. Reading it as 4, or dropping it and
  // assuming a single conductor, would give an inductance for a line that was not described.
  EXPECT_NE(text_of(r, "outcome"), "SOLVED");
}

// Three conductors in a row with one spacing said between neighbours: the
// outer pair is twice that apart. An outer spacing the question says itself
// is read as written, and an arrangement not in a row derives nothing.
TEST(ReaderLists, NeighboursInARowSetTheOuterSpacingTwiceAsFar) {
  // The geometric mean distance is the cube root of the three spacings' product: for 6, 6 and 12 m
  // it is 6 times the cube root of 2, about 7.56 m. The derived outer spacing keeps the unit of
  // the one it comes from, so "6 m" gives "12 m" and "4.5 m" gives "9 m". In the last row the 7 m
  // is typed in the question and agrees with the rule.
  const std::vector<ReadCase> cases = {
      {"a flat arrangement", "A transposed three-phase line has its conductors in a flat horizontal arrangement with "
       "6 m between adjacent phases. Determine the geometric mean distance between phases.",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m"})", 6.0 * std::cbrt(2.0)},
      {"arranged vertically", "The phases of a line are arranged vertically with 4.5 m between adjacent phases. Find "
       "the geometric mean distance.",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "4.5 m", "D_bc": "4.5 m", "D_ca": "9 m"})", kInputsOnly},
      {"the outer spacing said too", "flat config, 3.5m between adjacent phases so 7m outer-to-outer, gmd?",
       "energy_geometric_mean_distance", "GMD", R"({"D_ab": "3.5 m", "D_bc": "3.5 m", "D_ca": "7 m"})", kInputsOnly},
  };
  // The row with a number would fail if the outer spacing were set equal to the others, since the
  // mean would then be 6 m and not 7.56 m.
  for (const ReadCase& c : cases) expect_read(c);
  const qv::AskResult r = ask("The phases sit at the corners of a triangle with 6 m between adjacent phases. GMD?");
  // In a triangle the third distance can't be had from "6 m between adjacent phases" by the rule
  // for a row: doubling it would say 12 m. The question must therefore stay unsolved instead of
  // taking the rule, or a guess at equal sides, as given.
  EXPECT_NE(text_of(r, "outcome"), "SOLVED");
}
namespace {

// One value said of every branch is the field the list holds only: a
// resistance, susceptance or charging named after it is none of a DC
// power flow's reactances and is refused; a reactance named so is read.
TEST(ReaderLists, AValueOfEveryBranchOfAnotherFieldIsNoReactance) {
  // The rest of each question, shared by both tables: it makes the slack, the loads and the asked
  // angle clear, so that the words about the lines decide the outcome. It starts with a blank
  // because it follows a sentence's full stop.
  const std::string loads = " Bus 1 slack, loads of 0.5 and 0.3 pu on buses 2 and 3. Angle at bus 2?";
  // In each of these the number would fit as a reactance in per unit, and the word after it is the
  // only sign that it is not one. Taking 0.05 pu of resistance as x would give an angle with no
  // hint that anything was wrong.
  const char* const refused[] = {
      "Three buses in a triangle, 1-2, 2-3, 1-3, each line 0.05 pu resistance.",
      "Three buses in a triangle, 1-2, 2-3, 1-3, each line 0.05 pu susceptance.",
      "DC power flow: lines 1-2, 2-3 and 1-3, every line 0.1 pu R.",
      "DC power flow: lines 1-2, 2-3 and 1-3, each line 0.2 pu charging.",
      "DC power flow: lines 1-2, 2-3 and 1-3, each line 0.2 pu shunt susceptance.",
  };
  // The loop goes through all five even if one fails, and prints the text of the lines to show
  // which word slipped through.
  for (const char* lines : refused) {
    // A character pointer plus a std::string gives a new string that lives until the call ends,
    // which is long enough because the result is used and not the question.
    const qv::AskResult r = ask(lines + loads);
    // Just the outcome is fixed here, since the message may name the foreign field in different
    // ways for resistance, susceptance and charging.
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << lines;
  }
  // The same wording with "reactance", "x" or no name at all after the value. The last row matters
  // most: a value with no name is taken as the one field the list holds, so the rule above must
  // react to a foreign name and not to a missing one.
  const char* const read[] = {
      "Three buses in a triangle, 1-2, 2-3, 1-3, each line 0.05 pu reactance.",
      "DC power flow: lines 1-2, 2-3 and 1-3, every line 0.05 pu x.",
      "DC power flow: lines 1-2, 2-3 and 1-3, each line 0.05 pu.",
  };
  // All three must give the same network, so one expected text serves the whole loop.
  for (const char* lines : read) {
    const qv::AskResult r = ask(lines + loads);
    // Non-fatal, so the branch text is compared as well, and the reader's message is printed for a
    // question that was turned down.
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << lines << "\n" << text_of(r, "message");
    // The expected text is JSON, so the quotes around the branches belong to it. The single 0.05
    // must appear on each of the three branches, in the order in which the question lists them.
    EXPECT_EQ(energy::testing::input_text(r, "lines"), "\"1-2 0.05; 2-3 0.05; 1-3 0.05\"") << lines;
  }
}

}  // namespace

// A bus value said both a load and an injection ("bus 2 load 0.6 pu
// generated") is neither, and the question is refused; the participles of
// an injection said alone ("bus 2 generated 0.3 pu", "0.3 pu injected")
// keep its sign.
TEST(ReaderLists, AValueSaidALoadAndAnInjectionIsNeither) {
  // Opening for the DC questions, where a load is a negative element of P and an injection a
  // positive one, so a contradiction is about the sign.
  const std::string dc = "DC power flow: lines 1-2 0.1, 2-3 0.2 pu; ";
  // Opening for the Newton-Raphson questions, where loads and generators go to different inputs,
  // so the same contradiction is about which input is filled. It says "no charging" so that a
  // missing shunt value can't be the cause of a refusal.
  const std::string nr = "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r 0.02 x 0.1 pu, no charging; ";
  // Each row ties one value to words of both directions. For "bus 2 load 0.6 pu generated" beside
  // a 0.3 pu load at bus 3, the slack would supply 0.9 pu if the load counts and take 0.3 pu if
  // the generation counts. Neither word outranks the other, whichever of them stands before the
  // value.
  const RefusedCase refused[] = {
      {"a load said generated", dc + "bus 2 load 0.6 pu generated, bus 3 load 0.3 pu. Slack injection?", ""},
      {"a load said generated beside a draw", dc + "bus 2 load 0.6 pu generated, bus 3 draws 0.3 pu. Slack injection?",
       ""},
      {"a generation said consumed", dc + "bus 2 generation 0.4 pu consumed and bus 3 draws 0.5 pu. Slack power?", ""},
      {"an injection said drawn", dc + "bus 2 injects 0.5 pu drawn, bus 3 load 0.2 pu. Slack injection?", ""},
      {"a draw said of generation", dc + "bus 2 draws 0.3 pu generation and bus 3 consumes 0.2 pu. Slack injection?",
       ""},
      {"an AC load said generated", nr + "bus 2 load 0.5 + j0.2 pu generated. Total loss?", ""},
      {"an AC load said injected", nr + "load at bus 2 of 0.4 + j0.1 pu injected. Losses?", ""},
  };
  // The refused rows come first and the read ones below are their near neighbours: "bus 2 injects
  // 0.5 pu drawn" is refused, while "bus 3 load 0.2 pu drawn" is read, because there both words
  // say the same direction.
  for (const RefusedCase& c : refused) expect_refused(c);
  // A small type of its own is used because these questions are put together at run time. It holds
  // the question as a std::string, which keeps the joined text alive in the table; a plain
  // pointer, as in ReadCase, would be left pointing at a temporary that is gone.
  const struct {
    const char* name;
    // Owns its text, unlike the two fields around it, which point at literals.
    std::string question;
    // The whole list P as compact JSON with no blanks, compared as text: "[0.3, -0.5]" would not
    // match. The first element is bus 2 and the second bus 3.
    const char* injections;
  } read[] = {
      {"an injection said generated, a load consumed",
       dc + "bus 2 generated 0.3 pu and bus 3 consumed 0.5 pu. What is the slack bus injection?", "[0.3,-0.5]"},
      {"participles after the values", dc + "bus 2: 0.3 pu injected, bus 3: 0.5 pu drawn. Slack injection?",
       "[0.3,-0.5]"},
      {"a load said drawn, an injection of generation",
       dc + "bus 2 injects 0.3 pu of generation and bus 3 load 0.2 pu drawn. What is the slack bus injection?",
       "[0.3,-0.2]"},
  };
  // By reference, so the strings in the table are not copied on each pass.
  for (const auto& c : read) {
    const qv::AskResult r = ask(c.question);
    // Non-fatal, so for a question that was turned down the reader's message is printed and the
    // list is still compared.
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    // Comparing the signs is the point of the test: in the first row "generated" must keep +0.3
    // and "consumed" must turn 0.5 into -0.5. The answer itself is not checked, but it would
    // follow as minus the sum, 0.2 pu from the slack.
    EXPECT_EQ(energy::testing::input_text(r, "P"), c.injections) << c.name;
  }
}
