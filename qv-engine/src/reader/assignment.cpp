// One scored assignment of stated values to inputs, and the decision on it.
//
// Sections:
//   1. Weights
//   2. The feature table's scores
//   3. The best assignment
//   4. The decision
#include "reader/assignment.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// 1. Weights
//
// Every score is in the unit of the words' score: the idf-weighted context
// score of the value's words against the input's words (about 0.3 for a
// common word at a distance, up to a few for a rare word next to the value).

namespace {

// The words' score counts as it is: it is the unit the others are set against.
constexpr float kWordsWeight = 1.0f;

// A phrase after the value that ends one input's meaning word for word ("4 m
// between phases a and b") names that input beyond any count of shared
// words, whose stop words ("a") and letters ("b") would not tell it apart.
// So does the input's own symbol written right before the value ("IL_ref
// 8.5 A"), as an assignment without its "=".
constexpr float kClosingPhraseScore = 1000.0f;

// A value whose unit fits an input but whose words name none: it goes there
// only when no other assignment places it (the only current input for
// "20 A"), so its score is below that of any one shared word (a word scores
// at least about 0.25) and two such places tie.
constexpr float kUnitAloneScore = 0.01f;

// A value whose only words of the input are words of every input it fits
// ("0.8 pu" of four quantities all in per unit): they tell none apart, and
// it goes there only when no other assignment places it, as a unit alone.
constexpr float kSharedWordsScore = 0.01f;

// A pure number without words on the one bare value of a capability ("x",
// described as "value"): as weak as a unit alone, for the same reason.
constexpr float kBareValueScore = 0.01f;

// A value whose words name another input it fits more fully ("stator
// resistance" against a rotor resistance "referred to the stator") goes to
// this one at half its words' score, so that the input its words name
// fully takes it when free, and it goes here only when another value
// takes that one by the margin.
constexpr float kOutnamedFactor = 0.5f;

// A value that says where the asked result is ("wind speed at 80 m") is
// the input an output's meaning puts its result at ("wind speed at h2")
// more surely than any words around it say: the asked phrase's words
// describe the result, not the value, and would name another input as
// well ("air density at a 100 m hub" beside the height of the pressure
// measurement). It scores as a few rare words next to the value.
constexpr float kResultPlaceScore = 3.0f;

// A value at which another was measured ("5 m/s at 10 m", "6.2 m/s measured
// at 40 m") is a measurement's place as surely as two rare words say it;
// of two such places the name of the value measured there tells which
// ("pressure 1013 hPa measured at 0 m" against the temperature's height).
constexpr float kMeasurementPlaceScore = 2.0f;

// A value the word before it leads to is the input whose meaning that
// word names, as surely as the asked result's place is: an end of a range
// ("from 30 bar to 700 bar": "initial", "final", "target"; a value at one
// end may not go to the other end's input at all, number_features), the
// direction a surface faces ("facing 190°": its azimuth). A word that names
// every input of its kind ("a 90 m height" of the target, measurement and
// obstacle heights) does not tell them apart, and the lead word must
// outweigh it by the margin.
constexpr float kLeadWordScore = 3.0f;

// How much more the best assignment must score than any other over the
// values the two place differently: a value whose words fit one input 1.4
// times as well as another is not placed; one that fits 1.5 times as well
// is. Below this, a word at a distance decides between two inputs of one
// kind, which is a guess.
constexpr float kDecisionMargin = 1.5f;

}  // namespace

// ---------------------------------------------------------------------------
// 2. The feature table's scores

float placement_score(const PlacementFeatures& f) {
  if (!f.fits) return 0.0f;
  if (f.closing_phrase || f.symbol_named) return kClosingPhraseScore;
  float score = kWordsWeight * f.words;
  if (f.result_place) score += kResultPlaceScore;
  if (f.measurement_place) score += kMeasurementPlaceScore;
  if (f.lead_word) score += kLeadWordScore;
  if (f.unit_alone) score += kUnitAloneScore;
  else if (f.shared_words && f.words == 0.0f) score += kSharedWordsScore;
  else if (f.bare_value && f.words == 0.0f) score += kBareValueScore;
  // Words that tell none of the inputs apart ("fault" of the pre-fault,
  // fault and post-fault limits) name none more fully than another.
  return f.outnamed && f.words > 0.0f ? kOutnamedFactor * score : score;
}

// ---------------------------------------------------------------------------
// 3. The best assignment

namespace {

// The assignment of rows to columns that maximises the sum of the scores,
// by the Hungarian method on the negated scores (an entry at or below 0
// costs 0, which is no pair). The method runs over the shorter side, so
// that many stated numbers against a few inputs cost (inputs² × numbers),
// not (numbers³). The scores are held row after row in one block (rows ×
// columns entries), made once per assignment asked. Returns the column of
// each row.
std::vector<std::optional<std::size_t>> hungarian(const std::vector<float>& scores, std::size_t rows,
                                                  std::size_t columns) {
  std::vector<std::optional<std::size_t>> out(rows);
  if (rows == 0 || columns == 0) return out;
  const bool transposed = rows > columns;
  const std::size_t n = transposed ? columns : rows;  // the side assigned, n <= m
  const std::size_t m = transposed ? rows : columns;
  auto score = [&](std::size_t i, std::size_t j) {  // 1-based, on the side assigned
    return transposed ? scores[(j - 1) * columns + (i - 1)] : scores[(i - 1) * columns + (j - 1)];
  };
  auto cost = [&](std::size_t i, std::size_t j) -> double {
    const float s = score(i, j);
    return s > 0.0f ? -static_cast<double>(s) : 0.0;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> u(n + 1, 0.0), v(m + 1, 0.0), minv(m + 1);
  std::vector<std::size_t> p(m + 1, 0), way(m + 1, 0);  // p[j]: the assigned side's index at j
  std::vector<bool> used(m + 1);
  for (std::size_t i = 1; i <= n; ++i) {
    p[0] = i;
    std::size_t j0 = 0;
    std::fill(minv.begin(), minv.end(), kInf);
    std::fill(used.begin(), used.end(), false);
    do {
      used[j0] = true;
      const std::size_t i0 = p[j0];
      double delta = kInf;
      std::size_t j1 = 0;
      for (std::size_t j = 1; j <= m; ++j) {
        if (used[j]) continue;
        const double cur = cost(i0, j) - u[i0] - v[j];
        if (cur < minv[j]) {
          minv[j] = cur;
          way[j] = j0;
        }
        if (minv[j] < delta) {
          delta = minv[j];
          j1 = j;
        }
      }
      for (std::size_t j = 0; j <= m; ++j) {
        if (used[j]) {
          u[p[j]] += delta;
          v[j] -= delta;
        } else {
          minv[j] -= delta;
        }
      }
      j0 = j1;
    } while (p[j0] != 0);
    do {
      const std::size_t j1 = way[j0];
      p[j0] = p[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  for (std::size_t j = 1; j <= m; ++j) {
    const std::size_t i = p[j];
    if (i == 0 || score(i, j) <= 0.0f) continue;
    if (transposed) out[j - 1] = i - 1;
    else out[i - 1] = j - 1;
  }
  return out;
}

// The best assignment of the scores with one cell read as 0 (the pair a
// rival reading may not make), without copying the table for each rival.
std::vector<std::optional<std::size_t>> best_assignment_without(const std::vector<std::vector<float>>& scores,
                                                                std::size_t zero_row, std::size_t zero_column) {
  // Rows and columns without a positive entry never pair: the method runs
  // on the others alone (a long question states many values that fit no input).
  const std::size_t rows = scores.size();
  const std::size_t columns = rows == 0 ? 0 : scores[0].size();
  const auto score = [&](std::size_t r, std::size_t c) {
    return r == zero_row && c == zero_column ? 0.0f : scores[r][c];
  };
  std::vector<std::size_t> live_rows, live_columns;
  std::vector<bool> column_live(columns, false);
  for (std::size_t r = 0; r < rows; ++r) {
    bool any = false;
    for (std::size_t c = 0; c < columns; ++c)
      if (score(r, c) > 0.0f) any = column_live[c] = true;
    if (any) live_rows.push_back(r);
  }
  for (std::size_t c = 0; c < columns; ++c)
    if (column_live[c]) live_columns.push_back(c);
  std::vector<float> live(live_rows.size() * live_columns.size());
  for (std::size_t i = 0; i < live_rows.size(); ++i)
    for (std::size_t j = 0; j < live_columns.size(); ++j)
      live[i * live_columns.size() + j] = score(live_rows[i], live_columns[j]);
  const std::vector<std::optional<std::size_t>> paired = hungarian(live, live_rows.size(), live_columns.size());
  std::vector<std::optional<std::size_t>> out(rows);
  for (std::size_t i = 0; i < live_rows.size(); ++i)
    if (paired[i]) out[live_rows[i]] = live_columns[*paired[i]];
  return out;
}

}  // namespace

std::vector<std::optional<std::size_t>> best_assignment(const std::vector<std::vector<float>>& scores) {
  return best_assignment_without(scores, static_cast<std::size_t>(-1), static_cast<std::size_t>(-1));
}

// ---------------------------------------------------------------------------
// 4. The decision

AssignmentDecision decide_assignment(const std::vector<std::vector<float>>& scores, float margin) {
  AssignmentDecision out;
  const std::size_t rows = scores.size();
  const std::size_t columns = rows == 0 ? 0 : scores[0].size();
  const std::vector<std::optional<std::size_t>> best = best_assignment(scores);
  std::vector<bool> column_taken(columns, false);
  for (std::size_t r = 0; r < rows; ++r) {
    if (!best[r]) {
      out.free_rows.push_back(r);
      continue;
    }
    // A pair whose row and column have no other positive entry has no rival.
    bool alone = true;
    for (std::size_t k = 0; k < columns && alone; ++k) alone = k == *best[r] || !(scores[r][k] > 0.0f);
    for (std::size_t k = 0; k < rows && alone; ++k) alone = k == r || !(scores[k][*best[r]] > 0.0f);
    if (alone) {
      out.pairs.emplace_back(r, *best[r]);
      column_taken[*best[r]] = true;
      continue;
    }
    // The best assignment without this pair, and the two scored over the
    // rows they place differently.
    const std::vector<std::optional<std::size_t>> rival = best_assignment_without(scores, r, *best[r]);
    // A rival that leaves more values unplaced is no complete reading of
    // them: the value it drops may go nowhere else ("3.6 V" of a cell is no
    // pack voltage, so the "400 V" that fits both is the pack's).
    double own = 0.0, other = 0.0;
    std::size_t own_placed = 0, other_placed = 0;
    for (std::size_t k = 0; k < rows; ++k) {
      if (best[k] == rival[k]) continue;
      if (best[k]) {
        own += scores[k][*best[k]];
        ++own_placed;
      }
      if (rival[k]) {
        other += scores[k][*rival[k]];
        ++other_placed;
      }
    }
    if (other_placed < own_placed || own >= static_cast<double>(margin) * other) {
      out.pairs.emplace_back(r, *best[r]);
      column_taken[*best[r]] = true;
    } else {
      out.free_rows.push_back(r);
      out.contested_rows.push_back(r);
    }
  }
  for (std::size_t c = 0; c < columns; ++c)
    if (!column_taken[c]) out.free_columns.push_back(c);
  return out;
}

namespace {

std::vector<std::vector<float>> table_scores(const FeatureTable& table) {
  std::vector<std::vector<float>> scores;
  for (const std::vector<PlacementFeatures>& row : table) {
    std::vector<float>& out = scores.emplace_back();
    for (const PlacementFeatures& f : row) out.push_back(placement_score(f));
  }
  return scores;
}

}  // namespace

AssignmentDecision decide_assignment(const FeatureTable& table) {
  return decide_assignment(table_scores(table), kDecisionMargin);
}

bool pair_with_two(const FeatureTable& table, const std::vector<std::string>& kinds, std::size_t row,
                   AssignmentDecision& decision) {
  const std::vector<std::vector<float>> scores = table_scores(table);
  if (row >= scores.size()) return false;
  const std::vector<float>& own = scores[row];
  std::optional<std::size_t> paired;
  for (const auto& [r, c] : decision.pairs)
    if (r == row) paired = c;
  const bool free_row = std::binary_search(decision.free_rows.begin(), decision.free_rows.end(), row);
  if (!paired && !free_row) return false;
  // The free columns the row scores on that no other free row scores on,
  // best first.
  std::vector<std::size_t> ranked;
  for (std::size_t c : decision.free_columns) {
    if (!(own[c] > 0.0f)) continue;
    const bool rival = std::any_of(decision.free_rows.begin(), decision.free_rows.end(),
                                   [&](std::size_t r) { return r != row && scores[r][c] > 0.0f; });
    if (!rival) ranked.push_back(c);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) { return own[a] > own[b]; });
  if (!paired && ranked.empty()) return false;
  const std::string& kind = kinds[paired ? *paired : ranked[0]];
  std::erase_if(ranked, [&](std::size_t c) { return kinds[c] != kind; });
  const std::size_t wanted = paired ? 1 : 2;
  if (ranked.size() < wanted) return false;
  if (!paired && !(own[ranked[1]] * kDecisionMargin > own[ranked[0]])) return false;
  if (ranked.size() > wanted && own[ranked[wanted]] * kDecisionMargin > own[ranked[wanted - 1]]) return false;
  for (std::size_t i = 0; i < wanted; ++i) {
    decision.pairs.emplace_back(row, ranked[i]);
    std::erase(decision.free_columns, ranked[i]);
  }
  std::erase(decision.free_rows, row);
  std::erase(decision.contested_rows, row);
  std::stable_sort(decision.pairs.begin(), decision.pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return true;
}

bool pair_equal_rivals(const FeatureTable& table, const std::vector<std::optional<std::size_t>>& same_value,
                       const std::vector<bool>& restates, AssignmentDecision& decision) {
  if (decision.contested_rows.empty()) return false;
  const std::vector<std::vector<float>> scores = table_scores(table);
  const std::vector<std::optional<std::size_t>> best = best_assignment(scores);
  bool paired = false;
  for (std::size_t r : std::vector<std::size_t>(decision.contested_rows)) {
    if (r >= best.size() || !best[r] || !same_value[r]) continue;
    const std::size_t c = *best[r];
    const std::vector<std::optional<std::size_t>> rival = best_assignment_without(scores, r, c);
    std::vector<std::size_t> differ;
    for (std::size_t k = 0; k < best.size(); ++k)
      if (best[k] != rival[k]) differ.push_back(k);
    if (differ.size() != 2) continue;
    const std::size_t other = differ[0] == r ? differ[1] : differ[0];
    if (rival[r] || best[other] || rival[other] != c || same_value[other] != same_value[r]) continue;
    if (std::find(decision.free_columns.begin(), decision.free_columns.end(), c) == decision.free_columns.end()) continue;
    const std::size_t taker = restates[r] && !restates[other] ? other : r;
    decision.pairs.emplace_back(taker, c);
    std::erase(decision.free_columns, c);
    std::erase(decision.free_rows, taker);
    std::erase(decision.contested_rows, r);
    paired = true;
  }
  std::stable_sort(decision.pairs.begin(), decision.pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return paired;
}

}  // namespace qv
