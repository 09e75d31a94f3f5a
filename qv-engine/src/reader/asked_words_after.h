// Checks of the words a question ends with, after or around its asked
// phrase, once the reading's target is found: each gives the doubt that
// keeps the target from being answered, or none.
#pragma once

#include <cstddef>
#include <optional>

#include "reader/reading_helpers.h"  // NounPhrase
#include "reader/reading_work.h"

namespace qv {

// Words after the last value that name another of the capability's results
// whole ("…, X 2.5 ohm. % regulation?" answered with the primary).
std::optional<Doubt> other_result_named_last(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// The opening words of a terse question that name another result than the
// one asked at its end ("Rotor power: a 0.3, ..., thrust?").
std::optional<Doubt> other_result_named_first(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// Words right after the capability's name, before the first value, that
// name another of its results or several ("IM torque 400V ..." of a
// breakdown and a starting torque), where the question only names the
// capability.
std::optional<Doubt> result_named_after_name(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A verb of change closing the asked words ("how much will the voltage
// drop?") where the target says nothing of a change.
std::optional<Doubt> change_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// Words closing the asked sentence that name the input the target is the
// twin of, not the target ("the reactance in pu on the old base").
std::optional<Doubt> twin_input_named_after(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A word passed over before the asked head that names another result of
// the capability and not the chosen one ("the total ... (isotropic sky)").
std::optional<Doubt> filler_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A percent sign asked alone ("…, %?") where the target is not in percent.
std::optional<Doubt> percent_asked_alone(const ReadingWork& work, std::size_t target);
// The asked phrase said in percent ("slip %?", "in %") where the target
// is not in percent.
std::optional<Doubt> percent_asked_of_other(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// Whether the word at k says the answer is written as a plain ratio: "in
// pu", "as a fraction", "in per unit", "..., per unit?", "(p.u.)".
bool writes_ratio(const std::vector<AskToken>& tokens, std::size_t k);
// A fault's current asked of a thing of the network that carries or gives
// a share of it ("the current in line 1-2", "contributed by the generator").
std::optional<Doubt> share_of_fault_current(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A second result asked beside the target: after "and" in the asked
// phrase ("the sending-end voltage and the regulation") or in a sentence of
// its own that asks ("... ? And the efficiency?", "Also the losses?").
std::optional<Doubt> another_result_asked(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A participle after a verb of being that closes the asked phrase and names
// another result ("how much power is lost").
std::optional<Doubt> predicate_names_other(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A sign asked of the answer ("as a positive number", "in absolute terms").
std::optional<Doubt> sign_asked(const ReadingWork& work, const NounPhrase& asked);
// A qualifier of another model in "what does <model> give for …".
std::optional<Doubt> qualifier_of_another(const ReadingWork& work, std::size_t target);

}  // namespace qv
