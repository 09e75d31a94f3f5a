/*
 * Pairs rows with columns greedily by score, then by elimination. assign_best_pairs repeatedly
 * takes the highest open score and either pairs it or sets its row or column aside as doubted;
 * whatever is unpaired ends in the free lists. pair_by_elimination then shrinks those lists in
 * place, asking names instead of scores.
 */
#include "reader/pair_assignment.h"

#include <algorithm>

namespace qv {

PairAssignment assign_best_pairs(const std::vector<std::vector<float>>& rows, float margin) {
  return assign_best_pairs(rows, margin, nullptr);
}

PairAssignment assign_best_pairs(const std::vector<std::vector<float>>& rows, float margin,
                                 const RivalFilter& not_rival) {
  PairAssignment out;
  const std::size_t r_count = rows.size();
  const std::size_t c_count = rows.empty() ? 0 : rows[0].size();
  std::vector<bool> row_free(r_count, true), row_doubted(r_count, false);
  std::vector<bool> col_free(c_count, true), col_doubted(c_count, false);
  // A row shorter than the first reads as 0 there, which never pairs.
  auto at = [&](std::size_t r, std::size_t c) { return c < rows[r].size() ? rows[r][c] : 0.0f; };
  // Each step that finds an entry closes one row or column at least, which bounds the steps.
  for (std::size_t step = 0; r_count > 0 && c_count > 0 && step < r_count + c_count; ++step) {
    bool found = false;
    std::size_t br = 0, bc = 0;
    float best = 0.0f;
    for (std::size_t r = 0; r < r_count; ++r) {
      if (!row_free[r] || row_doubted[r]) continue;
      for (std::size_t c = 0; c < c_count; ++c) {
        if (!col_free[c] || col_doubted[c]) continue;
        const float s = at(r, c);
        if (s > 0.0f && (!found || s > best)) {
          found = true;
          best = s;
          br = r;
          bc = c;
        }
      }
    }
    if (!found) break;
    float row_rival = 0.0f, col_rival = 0.0f;
    // Taken and doubted columns count as rivals too. The filter is tested before use because
    // calling an empty std::function throws.
    for (std::size_t c = 0; c < c_count; ++c)
      if (c != bc && at(br, c) > row_rival && !(not_rival && not_rival(br, bc, br, c))) row_rival = at(br, c);
    for (std::size_t r = 0; r < r_count; ++r)
      if (r != br && at(r, bc) > col_rival && !(not_rival && not_rival(br, bc, r, bc))) col_rival = at(r, bc);
    // With margin 1.2, a best of 0.9 against a rival of 0.8 is doubted: 0.8 * 1.2 = 0.96. When
    // both rivals are too close, only the row is set aside.
    if (best < row_rival * margin) {
      row_doubted[br] = true;
    } else if (best < col_rival * margin) {
      col_doubted[bc] = true;
    } else {
      out.pairs.emplace_back(br, bc);
      row_free[br] = false;
      col_free[bc] = false;
    }
  }
  for (std::size_t r = 0; r < r_count; ++r)
    if (row_free[r]) out.free_rows.push_back(r);
  for (std::size_t c = 0; c < c_count; ++c)
    if (col_free[c]) out.free_columns.push_back(c);
  return out;
}

void pair_by_elimination(PairAssignment& assignment, const std::function<bool(std::size_t, std::size_t)>& names) {
  for (bool paired = true; paired;) {
    paired = false;
    for (std::size_t row : assignment.free_rows) {
      std::vector<std::size_t> columns;
      for (std::size_t c : assignment.free_columns)
        if (names(row, c)) columns.push_back(c);
      if (columns.size() != 1) continue;
      const std::size_t column = columns[0];
      if (std::any_of(assignment.free_rows.begin(), assignment.free_rows.end(),
                      [&](std::size_t other) { return other != row && names(other, column); }))
        continue;
      assignment.pairs.emplace_back(row, column);
      std::erase(assignment.free_rows, row);
      std::erase(assignment.free_columns, column);
      paired = true;
      // The erasure invalidates the loop's iterators, so the scan restarts on the shorter lists,
      // where another row may now have a single column.
      break;
    }
  }
}

}  // namespace qv
