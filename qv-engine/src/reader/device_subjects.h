// The device a question is about, against the devices the capability
// models: "a motor with 2% soiling: losses?" asks a motor's losses, which
// the losses of a PV system are not, however well its values fit.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// The doubt SubjectNotModelled where a device the lexicon's
// "device_subjects" rows name is plainly the owner of the asked result or
// of a placed value, and no row that names it lists the capability read:
//   - a device in the asked phrase: before its head noun ("transformer
//     losses", "the motor's total loss") or opening its complement ("the
//     losses of a battery"), the last of a run of nouns there ("the PV
//     plant's transformer");
//   - the device a placed value is said of: the first met going back from
//     the value within its clause, in the value's name ("battery capacity
//     100 Ah") or right before a word that links a thing to its values
//     ("motor with 2% soiling", "the wind turbine's soiling is 3%");
//   - where the asked phrase names no device, the device the question
//     opens with ("Battery bank: soiling 2%; its losses?").
// None for a capability no row lists (it models whatever its words fit),
// and none for a word no row names: an unknown noun never refuses.
std::optional<Doubt> subject_not_modelled(const ReadingWork& work);

// Whether the word at k is the device the capability models one of, and
// of no other: a one-word form of a "device_subjects" row that lists the
// capability ("module" of the single-diode model), where no input's
// meaning names another device ("array DC rating", "pack energy", "cell
// voltage"). A value said per that device is one device's, as the
// capability's values are; beside a whole of such devices it is a part's.
bool per_device_modelled(const ReadingWork& work, std::size_t k);

}  // namespace qv
