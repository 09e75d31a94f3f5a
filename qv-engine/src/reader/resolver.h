// The resolver: the one place where values go on inputs. The reading's
// steps only propose a value for an input (propose, reading_work.h); after
// the last step the resolver decides among the proposals and places them,
// lists included, before the checks of the placed values (value_words.h,
// the sign and choice words) and of the asked output.
#pragma once

#include "reader/reading_work.h"

namespace qv {

// Places the proposals of the work's steps on their inputs (work.placed and
// work.placed_values).
void resolve_proposals(ReadingWork& work);

}  // namespace qv
