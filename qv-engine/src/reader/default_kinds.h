// The kind an optional input's default is of: the band gap defaults to
// silicon's, a conductor's geometric mean radius to a solid round one's, a
// fault's own impedance to none (a bolted fault). A question that names its
// thing as of that kind names the default ("a silicon module"); one that
// names another kind ("a CdTe module", "stranded conductors", "a fault
// through an arc") and gives the input no value is refused, the input
// named: the default would answer for a thing the question is not about.
#pragma once

#include <optional>
#include <string>

#include "model/pack.h"
#include "reader/reading_work.h"

namespace qv {

// Whether a normalised word is one the meaning of an optional input says
// its default with and not its name ("silicon" of "band gap at 25 degC in
// eV (default 1.121, silicon)", "solid" of "(default r e^(-1/4), a solid
// round conductor)"): a question that says it names the default, no value
// left out ("solid round conductors of 12 mm radius").
bool describes_default(const InputDecl& input, const std::string& w);

// After the values are placed: the doubt OtherKindThanDefault where the
// question names, by a form of a row of the lexicon's "other_kinds", a
// kind other than the row's "kind" that an optional input of the
// capability is of by default (its meaning says the kind after its
// default, or opens with one of the row's "names"), and no input of that
// default kind has a value (with the row's "each_input", where one of them
// has none: the other kind changes each). Not where a word right before the form leaves
// it out ("no arc", "without intercooling"). None otherwise.
std::optional<Doubt> other_kind_doubt(const ReadingWork& work);

}  // namespace qv
