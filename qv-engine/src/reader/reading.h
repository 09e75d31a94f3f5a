// Reading a question against one capability: which stated value goes to
// which input, which required inputs are still missing, which output the
// question asks for, and what in the question the capability cannot
// account for.
//
// The reading record (Reading) is declared with the work of a reading, in
// reading_work.h, since every step writes it; the asked output is
// asked_output.h.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/engine.h"  // RequestInputs
#include "model/pack.h"
#include "model/units.h"
#include "reader/annotation.h"
#include "reader/asked_output.h"
#include "reader/index.h"
#include "reader/reading_work.h"
#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

// The annotation of the question a capability reads: the one that reads
// "C" after a number as degrees Celsius where the capability reads no
// charge (reads_c_as_celsius) and the question writes such a "C", else the
// question as written.
const Annotation& annotation_read_by(const ModelData& model, const ProcedureRecord& procedure,
                                     const QuestionAnnotation& question);
// Reads the annotated question against one procedure of the model:
// assignments, stated lists, numbers and choices placed on the inputs, the
// target found, the asked quantity checked and the word score set. Every
// field but `score` is filled.
Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const QuestionAnnotation& question);
// Whether the names of methods and fault types said bar a reading of the
// capability (another capability's method or fault type named:
// MethodOfOther, FaultTypeOfOther) and leave it no doubt of a method or
// fault type unsaid (MethodUnstated, FaultTypeUnstated): what the first
// step of read_with_capability finds, which no later step changes, read
// alone. False where the question names no method or fault type.
bool barred_by_names(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                     const QuestionAnnotation& question);

// The same for the question's tokens, annotated here: for a reading of one
// capability alone.
Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const std::vector<AskToken>& tokens);

// The rarity a question word needs to count as mentioned: ln(1 + N / 15)
// in 32-bit floats, N the number of capabilities of the index.
float mention_threshold(const ReaderIndex& index);

}  // namespace qv
