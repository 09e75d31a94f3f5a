// The unit a question asks its answer in, against the output read: the
// output in that unit, or of the same quantity in it, or a doubt naming it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/asked_output.h"
#include "reader/index.h"
#include "reader/reading_work.h"  // Reading

namespace qv {

// The target in the unit the question asks its answer in: the target when
// its values are in that unit, or in another of its dimension (the answer
// is then converted: "the day length in minutes" of an output in hours);
// else the output of the same quantity whose values have that dimension
// ("the synchronous speed in rad/s", not the rpm figure); else none, with
// the doubt that names the unit. A unit that is another kind's own, though
// of the dimension, is no unit of the output: "losses in kvar" are no real
// losses, "the torque in J" no energy. A unit a step read as a value's own
// (taken, by the tokens `taken`: "(4, 0), (7, 400) in m/s and kW", the
// columns of a table) asks nothing.
std::optional<std::string> in_asked_unit(const ModelData& model, const ProcedureRecord& procedure,
                                         const ProcedureWords& words, const Annotation& question,
                                         const std::vector<bool>& taken, const std::string& target,
                                         Reading& reading);

// The output a question asks for by a unit alone, where its words name
// none ("3ph 11 kV 120 A pf 0.9 delta, kvar?", "pvwatts ... -> kW?"): the
// one quantity whose values are of the unit's dimension and kind ("kvar"
// a reactive power, "kW" a real one, "kVA" an apparent one), in that unit
// where it is given in several, else the primary of them. None where
// results of two quantities fit ("kW?" of a wind turbine's power in the
// wind and its power at a coefficient): the unit names neither.
std::optional<std::string> output_by_unit_alone(const ModelData& model, const ProcedureRecord& procedure,
                                                const ProcedureWords& words, const Annotation& question);

// The result in the unit of money the question asks its answer in ("total
// cost in $/h", "..., total $/h?"): the target where its meaning gives it
// in that unit (its currency aside: the costs given set it); else, where
// the asked phrase names nothing but the question's topic or nothing at
// all ("econ dispatch units: ... total $/h?"), the one result in that
// unit; else the target with the doubt that names the unit. A money unit
// of another currency than one the question gives values in, or of
// another scale ("$/kWh" of a result in $/MWh), fits no result: "total
// $/h" never answers the units' outputs in MW, "cost per hour in kW" no
// cost.
// The asked output is changed in place (read by its unit where the unit
// named it); a result read already by words tied to several is left.
void in_asked_money(const ProcedureRecord& procedure, const Annotation& question, AskedOutput& asked_output,
                    Reading& reading);

// The doubt that a unit counted in ("how many kW of reactive power") is of
// another kind than the result read ("kW" is no unit of a reactive power):
// the answer would be in another unit than the one counted.
void check_counted_kind(const ModelData& model, const ProcedureRecord& procedure, const Annotation& question,
                        const std::string& target, Reading& reading);

// The doubt that a unit counted with a word of what must be supplied in
// its sentence ("how many kvar do we need?", "how many kW are required",
// "what kVA should we install", "required kvar?") asks for what is to be
// added to the thing described, not for a result of it: refused where
// nothing counted is said; what the unit counts, said, names the result
// ("how many kg of hydrogen do we need to fill it") and keeps it. A
// quantity asked by its words with a word of supplying after them in its
// sentence ("how much reactive power must we add?") is refused as well,
// naming that word.
void check_counted_need(const Annotation& question, const AskedOutput& asked_output, Reading& reading);

// The doubt that the question asks its answer in words after "in" that
// close an asking sentence, that no unit reader reads and the model does
// not know ("in horsepower?", "in knots?", "... in miles per hour?"): the
// answer would be given in another unit than the one asked. So is a unit
// typed bare after the asked words that close the question ("eot secs?",
// "day length mins?") where the result is in another.
void check_unread_asked_unit(const ReaderIndex& index, const ProcedureRecord& procedure, const Annotation& question,
                             const std::string& target, Reading& reading);

// The output a question counts in a unit of, where the words after the
// unit name none ("how many kW is the plant drawing" of a real, reactive
// and apparent power), read as a unit alone is: the one quantity of the
// unit's dimension and kind. None where results of two quantities fit.
std::optional<std::string> output_by_counted_unit(const ModelData& model, const ProcedureRecord& procedure,
                                                  const ProcedureWords& words, const Annotation& question);

// The outputs of one quantity a unit counted in fits alike, two or more
// ("how many kW" of the real power of transformer 1 and of transformer
// 2), for the thing they are of to be told apart; none otherwise.
std::vector<std::string> outputs_counted_alike(const ModelData& model, const ProcedureRecord& procedure,
                                               const ProcedureWords& words, const Annotation& question);

}  // namespace qv
