// Entries of a list answer: one list plotted against another that rises
// strictly, or every entry of the first list (with up to two similar lists)
// as grouped bars, or as lines over the entry number for long lists. Reads
// the answer only; makes no solve.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"

namespace qv::figures {

// One output whose value is a list of 2..400 finite numbers.
struct NumberList {
  const OutputEntry* output = nullptr;
  std::vector<double> values;
};

// The number lists of the outputs, in output order.
std::vector<NumberList> number_lists(const std::vector<OutputEntry>& outputs);

// At most `count` lists that go with the reference (itself included, in its
// place): as long as it, of the same unit, whole-numbered exactly when it
// is, with a symbol that shares 3 leading or trailing characters with its
// own, equals it, or both symbols shorter than 3 bytes.
std::vector<const NumberList*> companion_lists(const std::vector<NumberList>& lists, const NumberList& reference,
                                               std::size_t count);

// The figure; none when no output holds a number list.
std::optional<FigureBody> list_entries_figure(const FigureContext& context);

}  // namespace qv::figures
