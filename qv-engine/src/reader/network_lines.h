// The lines of an AC network written in running text (network_lines.cpp),
// read for the rows of the network (network_lists.cpp): a line named by its
// buses "1-2 r 0.01 x 0.1 b 0.02", "1-2: 0.01, 0.1, 0.02", "1-2 0.02 +
// j0.1 pu with 0.03 pu charging", and a line said alone, its buses not
// written ("a line with r = 0.02 pu, x = 0.08 pu"), whose ends the network's
// buses name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "reader/reading_work.h"

namespace qv::network_lines {

// Fewest branches of a run that no branch word introduces: one alone
// ("1-2 0.1") may be a range and a number.
inline constexpr std::size_t kLeastBareBranches = 2;
// Most tokens of the words that name a branch's value between the branch
// and the value: "has a reactance of" (has, a, reactance, of), "(x = ".
inline constexpr std::size_t kMaxBranchNameTokens = 4;

// Whether a branch word introduces the run at p: "a line 1-2", "tie line
// 1-2", "branches 1-2".
bool introduced_as_branches(const std::vector<AskToken>& tokens, std::size_t p);

struct LineRow {
  std::string from, to;               // empty for a line said alone
  std::vector<JsonValue> rx;          // r and x
  std::optional<JsonValue> charging;  // total shunt b, when written with the line
  std::size_t first = 0, end = 0;
  std::optional<std::size_t> none_word;  // the "no" of the line's "no shunt"
};

// A number as written ("0.02", ".1") as a JSON number; null where it is
// none.
JsonValue written(const std::string& raw);
// The complex value that starts at k with a real part ("0.02 + j0.1"), or
// none.
const Span* complex_at(const ReadingWork& work, std::size_t k);

// The lines of the question named by their buses, in runs ("lines 1-2
// ..., 2-3 ..."), their tokens taken; a lone line only where a branch word
// introduces it.
std::vector<LineRow> line_runs(ReadingWork& work);

// The lines said alone, each introduced by one branch word and its fields
// after it, the buses it joins not written ("a line with r = 0.02 pu, x =
// 0.08 pu", "through a line of impedance 0.02 + j0.1 pu", "the connecting
// line has r 0.05, x 0.25 and total charging 0.1 pu"), their tokens taken;
// their from and to empty, their first token the branch word. None where the question says branches run in
// parallel, or a line is counted more than one ("two lines with ...").
std::vector<LineRow> lone_lines(ReadingWork& work);

// The position of the words that leave every line's charging out: said
// of the network ("no line charging", "line charging neglected"), or of
// the last line where the lines before say no charging of their own ("2-3
// r 0.02 x 0.08, no line charging"), which then leaves that line's own
// charging unsaid.
std::optional<std::size_t> charging_left_out(const ReadingWork& work, std::vector<LineRow>& lines);

}  // namespace qv::network_lines
