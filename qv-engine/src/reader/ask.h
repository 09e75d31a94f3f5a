// The question entry: a question typed in words answered end to end, and
// the ask result document it returns.
//
// Sections:
//   1. The ask result document
//   2. The question entry
//
// The entry never fails towards its caller: every question ends in an ask
// result with an outcome code and a message. It may run on several threads
// at once; the model and its reader index are read-only and shared.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "model/engine.h"
#include "reader/reading.h"
#include "reader/scoring.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The ask result document

// A JSON object whose members keep their order. Short shape: "outcome",
// "reason", "capability" (null), "inputs" ({}), "target" (null),
// "message". Reading shape: "capability", "name", "kind", "inputs",
// "target", "request", "reading", ["alternatives"], ["conversions"],
// ["assumed"] (the stated values that restate an assumption), then
// "outcome", "reason", "needs", "unplaced", "reasons", "message" for an
// incomplete reading, "outcome", "message", "answer" for a solved one, or
// "outcome", "reason" ("solve_refused"), "message", "answer" for one the
// solve driver refuses. "reason" is the name of the Reason code (reasons.h)
// of the outcome; "reasons" those of every problem of an incomplete
// reading, in the order its message says them; "unplaced" the stated
// values it placed on no input, as written. An AMBIGUOUS result keeps the
// members of the reading it shows, its reason "several_readings". Any
// result ends with "set_aside" where the question's message says numbers
// of other things (codes, dates, labels, counts: "PO 4471", "on the 20th"),
// as written: they were read as no value.
using AskResult = JsonValue;

// Another capability the question could mean.
struct Alternative {
  std::string capability;
  std::string name;
};

struct CapabilityInfo {
  std::string name;
  std::string kind;  // "formula", "procedure", or empty for an unknown key
};

// The name and kind of a capability: relations searched first, then
// procedures; empty texts for a key the model does not hold.
CapabilityInfo capability_info(const ModelData& model, std::string_view key);

// One alternative per key, in order, repeats kept.
std::vector<Alternative> alternatives_for(const ModelData& model, const std::vector<std::string>& keys);

// An ask result of the short shape for a question not read, its message
// the reason's sentence filled with the words.
AskResult outcome_result(std::string_view code, Reason reason, std::initializer_list<std::string_view> words = {});

// The reading made a request and, when complete, run through the solve
// driver; an incomplete reading answers NEEDS_INPUT with what it needs and
// what it could not read, without solving. reading_word is "reader" or
// "form".
AskResult run_reading(const NativeModel& model, const Reading& reading, std::string_view reading_word,
                      const std::vector<Alternative>& alternatives);

// ---------------------------------------------------------------------------
// 2. The question entry

inline constexpr std::size_t kMaxDocumentedMatches = 17;
inline constexpr std::size_t kMaxCandidateWords = 60;
inline constexpr std::size_t kMaxVisitedCandidates = 12;
inline constexpr float kReadingCutOff = 0.3f;
inline constexpr std::size_t kMaxAlternatives = 4;
inline constexpr std::size_t kMaxDebugReadings = 8;


// Answers a question typed in words: rejected when too long or empty,
// answered from a documented question it restates, or read against the
// best-scoring capabilities and answered by the one reading chosen (or
// AMBIGUOUS, OUT_OF_SCOPE, UNRECOGNIZED_FORMAT, NEEDS_INPUT). With the
// environment variable QV_ASK_DEBUG set to exactly "1" the first readings
// are listed on standard error.
AskResult answer_question(const NativeModel& model, std::string_view question);

// How many of the candidates, best first, are read: at most
// kMaxVisitedCandidates, stopping at the first that scores below
// kReadingCutOff times the best.
std::size_t candidates_to_read(const std::vector<CapabilityScore>& candidates);

// Readings by score, highest first; equal scores by capability key in byte
// order (a key that begins another comes first).
void sort_readings(std::vector<Reading>& readings);

// Whether readings still to be made, each scoring at most `most`, and
// those of them that could give the best complete reading's result at most
// `most_of_its_result`, would leave choose_reading's answer as it is on the
// readings made (sorted here): the best complete reading scores more than
// twice as much as any that could give its result and more than 1.2 times
// as much as any other (no later one competes with it or comes before it),
// no name bars a reading that a later one could put after the others, and
// no later one could be a second reading of the whole question where the
// first leaves part of it unread.
bool later_readings_change_nothing(std::vector<Reading>& readings, float most_of_its_result, float most);

// Whether readings barred by a name (another capability's method or fault
// type, with no doubt of one unsaid), each scoring at most `most`, would
// leave choose_reading's answer as it is on the readings made (sorted
// here): a reading names its capability and gives a result, which puts
// every barred reading after the others, so none is the first or the one
// shown; none is complete, reads the whole question or competes; and where
// no reading is complete, the alternatives listed are the readings not
// barred and the barred ones made that score more than `most`. So too
// where the first reading is complete and scores more than `most`: a
// barred reading, never complete, comes after it, and the answer is the
// first's whatever the readings after it are.
bool barred_readings_change_nothing(std::vector<Reading>& readings, float most);

// The choice among readings sorted best first (the candidates and term
// messages only shape the answer when there is no reading): one reading
// run, AMBIGUOUS between close complete readings or between an incomplete
// reading and a much weaker complete one, NEEDS_INPUT for the best
// incomplete reading, OUT_OF_SCOPE without any, or when no reading is
// complete and the question asks for a quantity no capability knows, or the
// best reading is of a capability the question neither names nor gives
// values to.
AskResult choose_reading(const NativeModel& model, const std::vector<Reading>& readings,
                         const std::vector<std::string>& candidate_keys, const std::vector<Doubt>& term_messages,
                         bool asks_unknown_quantity = false);

// The listing of the readings that QV_ASK_DEBUG prints: the first
// kMaxDebugReadings, one line each.
std::string debug_listing(const std::vector<Reading>& readings);

}  // namespace qv
