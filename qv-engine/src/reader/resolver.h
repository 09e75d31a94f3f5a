// The resolver: the one place where values go on inputs. The reading's
// steps only propose a value for an input (propose, reading_work.h); after
// the last step the resolver decides among the proposals and places them,
// lists included, before the checks of the placed values (value_words.h,
// the sign and choice words) and of the asked output.
//
// Its rules, one per conflict:
//   - Two proposals for one input agree when their values are one number,
//     text or list ("n = 305 (1 November)": day 305 twice); else the input
//     is given twice and the reading refuses naming both values ("vk = 7 %"
//     and "vk = 6 %" of one transformer). The later value stays placed, as
//     it did before there was a resolver, but the reading is in doubt.
//   - One number proposed for two inputs by two steps is not clear: the
//     reading refuses naming both inputs. One step that gives one number to
//     several inputs means all of them ("0.1 pu each", "two 220 kV buses").
#pragma once

#include "reader/reading_work.h"

namespace qv {

// Whether two proposed values are one value: numbers equal as numbers
// (305 and 305.0), texts equal, lists equal as JSON.
bool same_proposed_value(const InputValue& a, const InputValue& b);

// Places the proposals of the work's steps on their inputs (work.placed and
// work.placed_values), with a doubt for each conflict the rules above find.
void resolve_proposals(ReadingWork& work);

}  // namespace qv
