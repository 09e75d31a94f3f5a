// The names a question gives a capability's method or model ("Spencer's
// formula", "the Kasten-Young model", "by Erbs") and a fault's type ("SLG",
// "phase-to-earth", "2LG"), found by the lexicon's rows, and the outputs
// they name. What a reading does with them is method_reading.h.
//
// Sections:
//   1. Names found in a question
//   2. The outputs they name
//
// All functions are pure and never fail.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/words.h"

namespace qv {

struct ProcedureWords;

// ---------------------------------------------------------------------------
// 1. Names found in a question

// One row of the lexicon's "methods" or "fault_types": the forms it is
// written in (lower-case word pieces joined by blanks), the capability it
// belongs to and, for a method that is one choice of a capability, the
// choice input and its choice; for a fault type, the output its "fault
// current" is.
// One word of a form, lower-cased once when the rows are read; a word the
// lexicon writes in capitals ("DISC") matches only a word so written.
struct FormWord {
  std::string text;
  bool capitals = false;
};

struct NamedKind {
  std::vector<std::string> forms;
  std::vector<std::vector<FormWord>> form_words;  // one list per form, in order
  std::string name;  // the first form, as the reader quotes it
  std::string capability;
  std::string input;
  std::string choice;
  std::string fault_current;
  // For a fault type, how many phases it joins and whether to ground, as a
  // fault named by its phases' letters says it ("B-C-to-ground" joins two
  // phases and ground); 0 phases for a method.
  int phases = 0;
  bool to_ground = false;
  // A method's name that also describes the thing it models ("short line",
  // "long line"): a mention only where the question says it as the model
  // it chooses (said_as_model), since "a 200 km long line" or "Medium line,
  // 132 kV" at the head of a question names the line, not the method.
  bool chosen_only = false;
  // A name made of ordinary English words ("distributed parameters",
  // "short line"): a word written like one of them alone, or the name's
  // first word joined to another ("short-circuit"), is that other word, no
  // misspelt or unknown method; the whole name written with a word wrong is
  // (misspelt_ordinary_names).
  bool ordinary_words = false;
};

// The phases a fault type's results are of, in order: its fault current's
// phase alone for a fault of one phase ("a" of "Ia"), else "bc".
std::string faulted_phases(const NamedKind& row);

// The rows of the lexicon's "methods" and "fault_types", read once.
const std::vector<NamedKind>& method_rows();
const std::vector<NamedKind>& fault_type_rows();

// The mentions of the rows' forms in the question, in question order, the
// longest form at each place ("double line to ground" before "line to
// ground"). The question's words are compared as lower-case pieces cut at
// hyphens and dashes, without a final "'s" ("Spencer's"); a number glued to
// a word is one piece ("2LG").
std::vector<NameMention> find_names(const std::vector<AskToken>& tokens, const std::vector<NamedKind>& rows);

// The mentions of the lexicon's methods and of its fault types in a
// question: find_names of each (QuestionNames, annotation.h). A fault named
// by the letters of the phases it joins ("B-C-to-ground", "AB-G", "bcg
// fault", "phase b and c to earth", "a-b fault", "phase a to ground") is a
// mention of the fault type that joins as many phases, to ground or not
// (the rows' "phases" and "to_ground"; three phases are the balanced fault
// either way), and no other form is read inside it ("ground fault" of
// "B-C-to-ground fault"). Letters with neither ground nor a word of a fault
// after them ("phases a and b") name no fault; a lone letter or letters
// glued in one word ("ab") need a fault's word after them, and letters
// written apart the word "phase" before them.
QuestionNames question_names(const std::vector<AskToken>& tokens);

// A name of ordinary words (a row's "ordinary_words") written with some
// of its words misspelt: each word of one of its forms in order, as it is or
// written like it (written_like(written, word)), one at least not as it is
// ("distribute parmaeters", "shrt line"); for a row said only as the model
// the question chooses, only where said so ("using the lng-line model", not
// "a 300 km lng line"). Of the rows row_wanted keeps; the row and the
// words written wrong, in order.
struct MisspeltForm {
  const NamedKind* row;
  std::vector<std::string> written;
};
std::vector<MisspeltForm> misspelt_ordinary_names(
    const std::vector<AskToken>& tokens, const std::vector<NamedKind>& rows,
    const std::function<bool(std::string_view written, std::string_view word)>& written_like,
    const std::function<bool(const NamedKind& row)>& row_wanted);

// A word's piece without its apostrophes and a final possessive "s"
// ("spencer's" and "kasten'" give "spencer" and "kasten").
std::string without_possessive(std::string_view piece);

// ---------------------------------------------------------------------------
// 2. The outputs they name


// The output of a fault capability that the asked phrase names by a
// current or voltage and one of the lexicon's "fault_quantities" qualifiers
// written after the phrase begins ("the positive-sequence current", "the
// current in phase b", "the neutral (ground) current"): none when the
// phrase names no qualifier, or the capability gives no such output.
std::optional<std::string> fault_quantity_output(const ProcedureRecord& procedure, const Annotation& question,
                                                 std::size_t from, std::size_t to);

// Whether a fault capability's result of one phase (output, "Vc") is
// asked of a fault the question puts on other phases than the capability
// takes ("a fault between phases a and b", "on phase c" of a fault on
// phase a): the phases named outside the asked phrase [from, to) are read.
bool faults_other_phases(const ProcedureRecord& procedure, const Annotation& question, std::size_t from,
                         std::size_t to, const std::string& output);

// Whether the question names a method or fault type that is this
// capability's own: it then tells the capability from its neighbours.
bool names_own_kind(const ProcedureRecord& procedure, const Annotation& question);

// Whether the token at k is a word of the name the question gives the
// capability's own model ("isotropic sky" of the isotropic plane-of-array
// model) that its own name does not hold: the model's name says how all its
// results are computed, never which of them is asked ("isotropic sky ...:
// total on the plane?" asks the total, not the sky-diffuse part). A word
// its name holds ("isothermal" of the isothermal work) names the capability
// as its name does; a model of another capability named ("as an ideal
// gas") is no name of this one's model.
bool names_own_model_only(const ProcedureWords& words, const Annotation& question, std::size_t k);

// Whether a lower-case word says that the name before it is a method (the
// lexicon's "method_nouns": "formula", "model", "correlation", ..., or
// their plurals): it says how, not what.
bool is_method_noun(std::string_view word);

// The output a question's "fault current" asks for, of a fault capability
// whose type the question names: the faulted phase's current of that type.
std::optional<std::string> fault_current_output(const ProcedureRecord& procedure, const Annotation& question);

// The currents a fault capability gives, one per row of the lexicon's
// "fault_quantities" (the phases', the sequences', the neutral's), in the
// rows' order: what "the current" alone may be. Empty for another
// capability.
std::vector<std::string> fault_currents(const ProcedureRecord& procedure);

// Whether the output is a current a fault capability gives: one of
// fault_currents, the fault current a fault type names, or a result in
// amperes. False for another capability.
bool is_fault_current_result(const ProcedureRecord& procedure, const OutputDecl& output);

}  // namespace qv
