// The words of a procedure's declarations as the readings compare them: of
// each input and output, of the capability's name, key and topic. They
// depend on the model alone, so the reader index holds them, read once per
// model, and every reading of every question looks them up.
//
// Sections:
//   1. One declaration's words
//   2. A procedure's words
//   3. The inputs a symbol names
//
// All functions are pure and never fail.
#pragma once

#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/pack.h"
#include "model/units.h"
#include "reader/reading_helpers.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. One declaration's words

// The words of an input or output declaration: the content words of its
// meaning and the normalised pieces of its lower-case symbol cut at "_".
WordSet declaration_words(std::string_view meaning, std::string_view symbol);

// The text without its remarks in parentheses ("maximum (pull-out) torque"
// gives "maximum  torque").
std::string without_remarks(std::string_view text);

// The head words of the noun phrase that opens text ("rotor speed" of
// "rotor speed in rpm"), its remarks in parentheses left out and cut before
// a formula that follows the quantity's name: "maximum torque" of "maximum
// (pull-out) torque", "absolute air mass" of "absolute air mass AM_relative
// p/101325 Pa", "electrical power" of "electrical power N I V_cell".
std::vector<std::string> opening_head(std::string_view text);

// The head words of the noun phrase of a whole meaning, remarks and formula
// included, each normalised: what two results are compared by when the
// choice among readings asks whether they are one quantity ("rotor speed"
// of "rotor speed in rpm"). Empty where the meaning opens with no noun
// phrase.
std::vector<std::string> meaning_head_words(std::string_view meaning);

// The quantity a meaning names, without remarks in parentheses, without a
// formula after its name and without a final unit phrase ("in rpm", "in
// degrees", "as a fraction"): "synchronous speed in rpm" and "synchronous
// speed in rad/s" both give "synchronous speed", and so do "electrical power
// N I V_cell" and "electrical power in kW" give "electrical power"; empty
// for a meaning of no words.
std::string quantity_base(std::string_view meaning);

// An output as a message names it: the quantity its meaning opens with,
// up to a comma, without remarks, a formula or the unit ("sunrise",
// "sunset hour angle"), else its symbol.
std::string result_name(const OutputDecl& output);

// The thing an input counts, normalised: the last head word of its meaning,
// or after a generic one ("number of poles") the first word of the
// complement; empty when the meaning has no head.
std::string counted_noun(std::string_view meaning);

// The word without one ending of its inflection ("-ally", "-ion", "-ing",
// "-ed", "-es", "-e", "-s"), so that the forms of one word meet: "connected"
// and "connection" give "connect", "rated" and "rating" give "rat",
// "isentropically" and "isentropic" give "isentropic"; a noun spelt apart
// from its verb meets it ("consumption" and "consumed" give "consum"), as
// a form the lexicon's "word_forms" rows list does ("sent" gives "send",
// "arrival" "arriv"). A
// stem keeps at least kLeastStemLength characters; a shorter word is its
// own.
inline constexpr std::size_t kLeastStemLength = 3;
std::string word_stem(std::string_view word);

// The unit a pure-number input's meaning gives its value in ("solar zenith
// angle in degrees", "load increase in MW"), when it names one of some
// dimension and the unit is all that follows "in" up to a comma, a
// parenthesis or the end; a unit word may be said "decimal" ("local clock
// time in decimal hours"). A unit with an offset ("in degC") counts only
// when offset_allowed: a pure number in it is no plain multiple of the SI
// value.
std::optional<ParsedUnit> meaning_unit(std::string_view meaning, bool offset_allowed = false);

// The unit an input's value is given in: meaning_unit, else the reciprocal
// of a unit the meaning ends "per" (its remarks aside): a "power temperature
// coefficient per K" takes values in 1/K, so "-0.4 %/K" is -0.004. An
// output's "work per kg" names its quantity, not its unit.
std::optional<ParsedUnit> input_meaning_unit(std::string_view meaning);

// One of several numbered things a declaration belongs to ("transformer
// 1" of "rating of transformer 1 (VA)", beside "transformer 2"): the
// normalised word and the number as written; an empty word for none.
struct NumberedThing {
  std::string word;
  std::string number;
  bool operator==(const NumberedThing&) const = default;
};

// The numbered things that a question names ("transformer 1"), each with
// the position of its number, in question order, of the things that the
// declarations of words name.
struct ThingMention {
  std::size_t position;
  NumberedThing thing;
};

// ---------------------------------------------------------------------------
// 2. A procedure's words

struct InputWords {
  WordSet words;                           // declaration_words
  WordSet main_words;                      // declaration_words of the meaning without its remarks
  WordSet head_words;                      // opening_head of the meaning, normalised, with hyphen pieces
  std::vector<std::string> meaning_words;  // content words of the meaning, in order
  std::string counted;                     // counted_noun
  std::optional<ParsedUnit> given_in;      // meaning_unit
  std::string head_noun;                   // the last word of opening_head, normalised ("factor" of a power factor)
  std::vector<std::string> closing;        // lower-case words of the meaning without its remarks, in order
  NumberedThing thing;                     // of the meaning, or of the input before one said to be "its"
  // The words that name the input beside a value: the content words of its
  // meaning but those of a part that states a number (a condition or a
  // limit), and the pieces of its symbol and the whole symbol, normalised.
  WordSet naming;
  // Whether an output's meaning puts its result at or on the input ("wind
  // speed at h2", "air density at hub height").
  bool result_at = false;
  std::optional<ParsedUnit> meaning_unit = std::nullopt;  // of the meaning, read once for every reading
  std::string symbol_key;     // symbol_key of its symbol
  bool symbol_form = false;   // its symbol is written as no word is ("IL", "Vr", "T_air"; not "tilt", "R")
  WordSet naming_stems = {};  // word_stem of each of naming
  WordSet head_stems = {};    // word_stem of each of head_words
  bool zero_by_default = false;  // zero_by_default of the declaration
  // The size of the value the input takes in the capability's worked
  // example, in the SI unit of its kind ("P='5e+07 W'" gives 5e7); none
  // where the example gives no value of it, zero, or one in no unit read.
  std::optional<double> example_size = std::nullopt;
  std::string symbol = {};  // as declared, in its case
  WordSet meaning_pieces = {};  // each of meaning_words and its hyphen pieces, normalised
};

struct OutputWords {
  WordSet words;                  // declaration_words
  WordSet terms;                  // words and the whole lower-case symbol, normalised
  WordSet clause_terms;           // content words of the meaning and the whole lower-case symbol
  WordSet meaning_words;          // content words of the meaning
  // What the meaning's words say, each by itself and by the pieces of a
  // hyphenated one (words_said_by without synonyms): the words a contrary
  // of an asked word is looked for among (says_contrary), found once.
  WordSet meaning_says;
  // The texts of the meaning's word tokens as written, lower case, no
  // normalising: what a check of the asked side finds the meaning says.
  WordSet meaning_tokens;
  std::vector<std::string> head;  // opening_head of the meaning
  std::vector<std::string> meaning_head;  // meaning_head_words of the meaning
  std::string base;               // quantity_base of the meaning
  std::vector<std::string> base_words;  // content_words of base, read once for every reading
  std::string name;               // result_name
  std::vector<std::string> symbol_words;  // pieces of the lower-case symbol between '_', normalised
  WordSet main_terms;             // terms of the meaning without its remarks
  WordSet term_stems;             // word_stem of each of terms
  WordSet main_term_stems;        // word_stem of each of main_terms
  // The dimension of its values: of the unit its meaning gives them in ("in
  // kg/h"), else of its kind's unit; none for a plain number.
  std::optional<Dimension> dim;
  bool unit_given = false;  // the meaning gives the unit ("in kWh/kg")
  NumberedThing thing;  // of the meaning
  std::string symbol;   // as declared, in its case
  // The words of head before its noun and their hyphen pieces, normalised,
  // no stop word: the thing the result is of ("module" of a module
  // temperature, "back", "module" of a back-of-module one); empty for a
  // head of one word.
  WordSet head_thing_words;
};

struct ProcedureWords {
  std::string key;                   // the capability's
  std::vector<InputWords> inputs;    // in declaration order
  std::vector<OutputWords> outputs;  // in declaration order
  WordSet own;                       // content words of the name, the key ("_" as blanks), topic, keywords
  WordSet name_and_topic;            // content words of the name and the topic
  WordSet name_content;              // content words of the name
  WordSet told_by;                   // words of more than 2 letters of the name and key (no "-", no generic noun)
  WordSet vocabulary;                // content words of the name, topic and keywords
  WordSet result_vocabulary;         // name, every meaning, keywords, output symbols and choice words
  WordSet result_stems;              // word_stem of each word of the result vocabulary
  WordSet input_vocabulary;          // words of every input and of its choices
  WordSet choice_words;              // words of the choices of its inputs, normalised
  WordSet own_stems;                 // word_stem of each of own ("count" of "coulomb counting")
  WordSet thing_words;               // the word of each of things
  // The word of the inputs' words (declaration_words) that has a stem, by
  // that stem; empty when several words of the inputs have it.
  std::unordered_map<std::string, std::string> input_word_by_stem;
  std::vector<std::string> name_head;  // opening_head of the name
  // The counts the capability's own words give a word ("three-phase" in its
  // name gives "phase" the count 3); each (word, count) once.
  std::vector<std::pair<std::string, double>> counts;
  std::vector<NumberedThing> things;  // of the declarations, each once
  WordSet symbols;                    // the input and output symbols, lower case, normalised
  // The words of the name that the lexicon knows as things a value is said
  // of ("inverter" of "Inverter output (PVWatts)"), normalised.
  WordSet subject_things;
};

// The words of one procedure.
ProcedureWords procedure_words(const ProcedureRecord& procedure);

// The value an input takes in the capability's worked example
// ("solve('energy_wind_power', rho='1.225 kg/m^3', ...)"), as written
// there without its quotes ("1.225 kg/m^3", "5e+07 W", "[10, 20]"); empty
// when the example does not give it.
std::string worked_example_value(const ProcedureRecord& procedure, std::string_view symbol);

// The question's mentions of the numbered things of a procedure's
// declarations: the thing's word right before one of its numbers.
std::vector<ThingMention> thing_mentions(const ProcedureWords& words, const std::vector<AskToken>& tokens);

// ---------------------------------------------------------------------------
// 3. The inputs a symbol names

// The form two symbols are compared in: lower case, without "_" ("V_R",
// "v_r" and "Vr" all give "vr").
std::string symbol_key(std::string_view symbol);

// Whether an optional input is zero when the question does not give it:
// its meaning says "default 0" (or "default 0%"). Kept for each input as
// InputWords::zero_by_default.
bool zero_by_default(const InputDecl& input);

// What a word of the question says as a symbol of one capability. `symbol`
// is false for a word that is no symbol the reader knows; `inputs` holds
// the inputs it names (indices in declaration order): none where it names
// a quantity the capability does not take or computes, several where it
// could be any of them (the reader never picks one).
struct SymbolNames {
  bool symbol = false;
  std::vector<std::size_t> inputs;
};

// The inputs the word token t names as a symbol: an input's own symbol,
// written in any case and with or without "_" ("V_R", "I_L", "il" of Vr
// and IL), where that symbol is written as no word is; else a symbol of
// the lexicon's "symbols" rows, which name a quantity by the words of its
// meaning ("beta" the tilt, "theta_z" the zenith angle) and may take a
// subscript that is a word ("gamma_sun": the azimuth the sun's words
// qualify): the inputs whose meaning holds every one of those words, and
// none when an output is named by exactly those words (the result's own
// symbol, "T_c" of a cell temperature computed from a NOCT). A row may
// hold only where the question says a word beside the symbol ("IL" of the
// photocurrent at reference conditions where it says "reference"); else
// the letters an input's symbol begins with and a subscript of the
// lexicon's "subscripts" rows ("P_R" of P, the load's power at the
// receiving end; "T_in" of T1, the inlet temperature): the one input whose
// meaning says what the subscript means, none where no input's or several
// inputs' do, or where a result's symbol and meaning fit as well. The
// token read is question[k].
SymbolNames symbol_names(const ProcedureWords& words, const std::vector<AskToken>& question, std::size_t k);

// The declarations a symbol written as a base and a subscript may name
// ("P_R", "T_out", "V_sending"): the inputs and the outputs (indices in
// declaration order) whose symbol begins with the base and whose meaning
// holds the words of one of the subscript's meanings, by the lexicon's
// "subscripts" rows, or the subscript itself where it is a word of three
// letters or more. A base is compared in its case where some symbol of
// the capability begins with it so, else in either case. Both empty for a
// word with no subscript, or with one that says nothing.
struct SubscriptNames {
  std::vector<std::size_t> inputs, outputs;
};
SubscriptNames subscript_names(const ProcedureWords& words, std::string_view raw);

// The words of the quantity a symbol of the lexicon's "symbols" rows names,
// the word token question[k] written as one of its forms ("theta_z": the
// zenith angle) or with a word as the subscript of one ("gamma_sun": the
// azimuth, and "solar"); base is that form ("gamma"), empty for a form
// whole. None for a word no row names.
struct SymbolMeaning {
  std::vector<std::string> means;
  std::string base;
  // The other quantities it may name, where its subscript has several
  // meanings ("p_in": the inlet pressure, or the initial one); means is
  // the first.
  std::vector<std::vector<std::string>> other_means = {};
};
std::optional<SymbolMeaning> symbol_meaning(const std::vector<AskToken>& question, std::size_t k);

// The symbol_keys a written symbol stands for: its own, and with the letter
// of a lexicon row's letter_of written for the row's form at its start
// ("uk" for "vk", "ukr" for "vkr").
std::vector<std::string> letter_spellings(std::string_view written);

}  // namespace qv
