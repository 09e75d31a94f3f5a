// The resolver (resolver.h).
#include "reader/resolver.h"

namespace qv {

void resolve_proposals(ReadingWork& work) {
  for (const Proposal& p : work.proposals) {
    work.placed.insert_or_assign(p.symbol, p.value);
    if (p.first < p.end) work.placed_values.push_back({p.first, p.end, p.symbol});
  }
}

}  // namespace qv
