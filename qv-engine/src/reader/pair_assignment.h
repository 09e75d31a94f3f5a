// Rows of scores assigned to columns one to one: values to the inputs
// they may be, lists to the lists a capability takes.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace qv {

struct PairAssignment {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column) in the order made
  std::vector<std::size_t> free_rows;                       // ascending, doubted rows included
  std::vector<std::size_t> free_columns;
};

// Rows assigned to columns one to one by best score first; a best entry
// that its row's or its column's runner-up times margin beats marks that
// row or column doubted instead. Scores at or below 0 never pair.
PairAssignment assign_best_pairs(const std::vector<std::vector<float>>& rows, float margin);

// The same, where not_rival(best row, best column, rival row, rival column)
// tells an entry that is no runner-up of the best one: its close score
// does not make the best doubted.
using RivalFilter = std::function<bool(std::size_t, std::size_t, std::size_t, std::size_t)>;
PairAssignment assign_best_pairs(const std::vector<std::vector<float>>& rows, float margin,
                                 const RivalFilter& not_rival);

// Rows left free whose words name exactly one free column, which no other
// free row's words name, take it, once the rows that the words tell apart
// have their columns: "speeds [...] and powers [...]", where "powers" fits
// the power-curve speeds as well, once the speeds have their input; of
// three transfer limits, the one "during the fault" once the pre-fault and
// post-fault limits are placed. names(row, column) says whether the row's
// words name the column. Repeated while it pairs rows.
void pair_by_elimination(PairAssignment& assignment, const std::function<bool(std::size_t, std::size_t)>& names);

}  // namespace qv
