// The work steps of each power, line and fault body on its worked example
// and on a refusal: the count of + - * / < <= operations the body performs.
// The figures were taken from the bodies as they were before they were
// written on the arithmetic kit; an equal count (with the equal outputs of
// the reference cases) shows that no operation was added, dropped or
// regrouped.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "procedure_test_support.h"
#include "procedures/faults.h"
#include "procedures/lines.h"
#include "procedures/power.h"
#include "runtime/py_ops.h"

namespace {

using qv::PyResult;
using qv::PyValue;
using namespace energy::testing;

// A branch (from, to, reactance) as the engine hands it over.
PyValue branch(const char* from, const char* to, double x) { return qv::new_tuple({s(from), s(to), f(x)}); }

TEST(BodyWork, EachBodyTakesTheStepsItTookBeforeTheKit) {
  struct Row {
    const char* name;
    std::function<PyResult()> body;
    std::uint64_t steps;
  };
  const std::vector<Row> rows = {
      {"three-phase power, star",
       [] { return energy::energy_three_phase_power(f(400), f(50), f(0.8), s("star"), s("lagging")); }, 14},
      {"three-phase power, delta leading",
       [] { return energy::energy_three_phase_power(f(11000), f(100), f(0.9), s("delta"), s("leading")); }, 14},
      {"three-phase power, pf refused",
       [] { return energy::energy_three_phase_power(f(400), f(50), f(1.2), s("star"), s("lagging")); }, 4},
      {"per-unit impedance", [] { return energy::energy_per_unit_impedance(f(5), f(20), f(100e6), f(132e3)); }, 17},
      {"per-unit impedance, no resistance",
       [] { return energy::energy_per_unit_impedance(i(0), f(20), f(100e6), f(132e3)); }, 17},
      {"change of base",
       [] { return energy::energy_per_unit_change_of_base(i(0), f(0.1), f(50e6), f(132e3), f(100e6), f(138e3)); }, 14},
      {"short line", [] { return energy::energy_short_line(f(33e3), f(10e6), f(0.8), f(5), f(20), s("lagging")); }, 32},
      {"medium line",
       [] { return energy::energy_medium_line(f(132e3), f(50e6), f(0.8), f(10), f(40), f(0.0003), s("lagging")); }, 47},
      {"long line",
       [] { return energy::energy_long_line(f(400e3), f(500e6), f(0.95), f(10), f(120), f(0.0012), s("lagging")); },
       50},
      {"line parameters, solid conductor",
       [] {
         return energy::energy_line_parameters(f(5), f(5), f(5), f(0.01), f(50), none(), i(1), none(), f(400e3));
       },
       45},
      {"line parameters, bundle of four",
       [] {
         return energy::energy_line_parameters(f(8), f(8), f(16), f(0.015), f(50), f(0.012), i(4), f(0.45), none());
       },
       44},
      {"geometric mean distance", [] { return energy::energy_geometric_mean_distance(f(4), f(4), f(8)); }, 21},
      {"symmetrical fault",
       [] {
         return energy::energy_symmetrical_fault(
             qv::new_list({branch("0", "1", 0.2), branch("1", "2", 0.3), branch("0", "2", 0.4)}), i(2), f(1), f(0.05), f(100e6),
                                                 f(132e3));
       },
       58},
      {"slg fault", [] { return energy::energy_slg_fault(f(0.1), f(0.1), f(0.05), f(0.01), f(0.02), f(1)); }, 76},
      {"ll fault", [] { return energy::energy_ll_fault(f(0.1), f(0.12), f(0.05), f(0.0), f(0.02), f(1.05)); }, 73},
      {"dlg fault", [] { return energy::energy_dlg_fault(f(0.1), f(0.12), f(0.05), f(0.01), f(0.0), f(0.95)); }, 93},
      {"dlg fault, prefault refused",
       [] { return energy::energy_dlg_fault(f(0.1), f(0.12), f(0.05), f(0.01), f(0.0), f(1.6)); }, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::uint64_t before = qv::work_counter();
    const PyResult result = row.body();
    EXPECT_EQ(qv::work_counter() - before, row.steps);
  }
}

}  // namespace
