// The closed world around every value a reading places (value_words.h).
// The words bound to each value are read in words_around_values.cpp.
//
// Sections:
//   1. Whether a word is understood
//   2. The check
#include "reader/value_words.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/asked_output.h"
#include "reader/assumed_values.h"
#include "reader/asked_phrase.h"
#include "reader/words_around_values.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/contrary_values.h"
#include "reader/method_names.h"
#include "reader/number_form_words.h"
#include "reader/list_words.h"
#include "reader/qualifiers.h"
#include "reader/quantity_relations.h"
#include "reader/question_text.h"
#include "reader/recognisers.h"
#include "reader/reading.h"
#include "reader/reasons.h"
#include "reader/said_per.h"
#include "reader/recogniser_words.h"
#include "reader/stated_numbers.h"
#include "reader/value_of_asked_result.h"
#include "reader/value_phrases.h"
#include "reader/words.h"

namespace qv {

namespace {

// Fewest letters of a word that is read as part of a word of an input
// ("current" of "photocurrent").
constexpr std::size_t kLeastPartLength = 4;
// Most bytes of the variable of a term written apart from its number ("P",
// "P1", "P²" but its square): a longer word taken with a number is a name
// ("6 pole").
constexpr std::size_t kMostTermVariableBytes = 3;

// ---------------------------------------------------------------------------
// 1. Whether a word is understood

// What makes two inputs one kind of quantity: their kind and type, and for
// a plain number the dimension its meaning gives it in ("load increase in
// MW" is a power; a slip, a plain number).
struct InputKind {
  std::string_view kind;  // the input's own, as declared
  std::string_view type;
  std::optional<Dimension> given_in;
  bool operator==(const InputKind&) const = default;
};

InputKind input_kind(const InputDecl& input, const InputWords& words) {
  return {input.kind, input.type, words.given_in ? std::optional<Dimension>(words.given_in->dim) : std::nullopt};
}

// What a reading's values may be understood by: the naming words of each
// input and its kind, and the capability's own words.
struct Vocabulary {
  std::vector<const WordSet*> inputs;  // InputWords::naming, by input in declaration order
  const ProcedureWords* words = nullptr;  // whose inputs' naming words these are
  std::vector<InputKind> kinds;     // the kind of each input
  const WordSet* own = nullptr;      // name, key, topic, keywords (ProcedureWords::own)
  const WordSet* own_stems = nullptr;  // word_stem of each of own ("count" of "coulomb counting")
  const WordSet* things = nullptr;     // the words of its numbered things
  std::vector<const WordSet*> heads;  // the head words of each input's meaning ("ambient air temperature")
  const WordSet* choices = nullptr;    // the words of the choices of its inputs
  // Per token: read by a step as a name or a count (a method's or fault
  // type's name, "four-pole", "twin"), or as what a value is said to be
  // ("radius" of "40 m radius" read as a diameter).
  std::vector<bool> read;
};


Vocabulary reading_vocabulary(const ReadingWork& work) {
  Vocabulary v;
  v.words = &work.words;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    v.inputs.push_back(&work.words.inputs[i].naming);
    v.kinds.push_back(input_kind(input, work.words.inputs[i]));
  }
  // The capability's own words are made once per index with its words.
  v.choices = &work.words.choice_words;
  v.own = &work.words.own;
  v.own_stems = &work.words.own_stems;
  for (const InputWords& input : work.words.inputs) v.heads.push_back(&input.head_words);
  v.things = &work.words.thing_words;
  v.read.assign(work.tokens.size(), false);
  const QuestionNames& names = work.annotation.names;
  for (const auto* mentions : {&names.methods, &names.fault_types})
    for (const NameMention& m : *mentions)
      for (std::size_t k = m.first; k < m.end && k < v.read.size(); ++k) v.read[k] = true;
  for (std::size_t k : work.set_aside_tokens) v.read[k] = true;
  // So are the words a step read as restating the record or keeping the
  // defaults ("no coulombic losses", "except").
  for (std::size_t k : work.reading.words_read)
    if (k < v.read.size()) v.read[k] = true;
  for (std::size_t k : work.letter_tokens) v.read[k] = true;
  // The way a surface faces ("south-facing") is a value of its own, read
  // as a whole: its words say nothing of another value.
  for (const Span& span : work.annotation.spans)
    if (span.kind == SpanKind::Facing)
      for (std::size_t k = span.first; k < span.end && k < v.read.size(); ++k) v.read[k] = true;
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    if (!work.used[k] || work.tokens[k].kind != TokenKind::Word) continue;
    // Most words have no hyphen and are their own one piece.
    const std::string& text = work.tokens[k].text;
    const std::vector<std::string> pieces =
        text.find('-') == std::string::npos ? std::vector<std::string>{} : cut_pieces(text, '-');
    const auto count_or_zero = [&] {
      if (pieces.empty()) return !text.empty() && text.find('-') == std::string::npos && (is_zero_word(text) || is_count_word(text));
      return (pieces.size() == 1 && is_zero_word(pieces[0])) ||
             std::any_of(pieces.begin(), pieces.end(), [](const std::string& piece) { return is_count_word(piece); });
    };
    // A label a step read a list by ("C1 = 100 + 20P", "F2") is read too.
    const std::string& raw = work.tokens[k].raw;
    const bool label = std::any_of(raw.begin(), raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    // So is a word of the list roles a step took ("spacing", "apart").
    // A zero word says a value only as a word of its own: "no-load" is no
    // value of none.
    v.read[k] = v.read[k] || label || list_role_word(work.tokens[k].text) || count_or_zero();
  }
  return v;
}

// Whether a normalised word names the input: one of its words, a form of
// one ("tilted" of tilt) or a part of one ("current" of photocurrent).
// The stem of w (word_stem) is given, found once for every input asked.
bool names_input(const std::string& w, const std::string& stem, const InputWords& input) {
  const WordSet& words = input.naming;
  if (words.contains(w) || input.naming_stems.contains(stem)) return true;
  if (w.size() < kLeastPartLength) return false;
  return std::any_of(words.begin(), words.end(), [&](const std::string& x) {
    return x.size() > w.size() && (x.starts_with(w) || x.ends_with(w));
  });
}

bool names_input(const std::string& w, const InputWords& input) { return names_input(w, word_stem(w), input); }

// The inputs a value is read against: those it may be of, and whether it is
// known to be of them, so that a word of another input of their kind is no
// word of its ("ambient 25 °C" of a cell temperature, "rotor 0.4 Ω" of a
// stator resistance).
struct ValueInputs {
  std::vector<std::size_t> own;
  bool only = false;
  // The inputs a step placed the value on, where it is read against every
  // input ("90 MW of load trips off" of the load change): a word that says
  // the state of the quantity ("rated") agrees with these alone.
  std::vector<std::size_t> placed_on;
  // One value placed on every input of own ("2.2 pu pre and post"): a
  // bound word is said of one of them, not of the last value of a run.
  bool one_value = false;
};

bool of_own(const Vocabulary& v, const ValueInputs& of, const std::string& w) {
  if (of.own.empty()) return false;
  const std::string stem = word_stem(w);
  return std::any_of(of.own.begin(), of.own.end(),
                     [&](std::size_t i) { return names_input(w, stem, v.words->inputs[i]); });
}

// Whether a qualifier's meaning is a word of an input of the value's: one
// of its naming words, or of its meaning in order, stop words and all
// ("during" of "transfer limit during the fault", "0.3 pu during").
bool qualifies_own(const Vocabulary& v, const ValueInputs& of, const std::string& m) {
  return std::any_of(of.own.begin(), of.own.end(), [&](std::size_t i) {
    const std::vector<std::string>& closing = v.words->inputs[i].closing;
    return v.inputs[i]->contains(m) || std::find(closing.begin(), closing.end(), m) != closing.end();
  });
}

// Whether the word is a word of another input of the kind of the value's.
bool of_other_of_kind(const Vocabulary& v, const ValueInputs& of, const std::string& w) {
  if (!of.only) return false;
  for (std::size_t i = 0; i < v.inputs.size(); ++i) {
    if (std::find(of.own.begin(), of.own.end(), i) != of.own.end() || !v.inputs[i]->contains(w)) continue;
    if (std::any_of(of.own.begin(), of.own.end(), [&](std::size_t o) { return v.kinds[o] == v.kinds[i]; }))
      return true;
  }
  return false;
}

// Whether an input of the kind of the value's, other than its own, is
// named by one of the words.
bool named_in_other_of_kind(const Vocabulary& v, const ValueInputs& of, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < v.inputs.size(); ++i) {
    if (std::find(of.own.begin(), of.own.end(), i) != of.own.end()) continue;
    if (std::none_of(of.own.begin(), of.own.end(), [&](std::size_t o) { return v.kinds[o] == v.kinds[i]; })) continue;
    if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return names_input(w, v.words->inputs[i]); }))
      return true;
  }
  return false;
}

// Whether the word is one of the head of the meaning of an input the value
// is not of, of any kind, or a form of one.
// (The heads' stems are the index's, found once: a word is of a head
// where its stem is the stem of one of the head's words.)
bool of_other_input(const Vocabulary& v, const ValueInputs& of, const std::string& w) {
  std::optional<std::string> stem;  // of w, found where a head is asked
  for (std::size_t i = 0; i < v.heads.size(); ++i) {
    if (std::find(of.own.begin(), of.own.end(), i) != of.own.end() || v.heads[i]->empty()) continue;
    if (!stem) stem = word_stem(w);
    if (v.heads[i]->contains(w) || v.words->inputs[i].head_stems.contains(*stem)) return true;
  }
  return false;
}

// Whether one normalised word (or piece of one) bound to a value is
// understood; a word with lexicon synonyms ("temp", "Isc", "LFP") is when
// the words it means are.
// Most synonyms followed from a word to what it means: two rows may mean
// each other ("beam" and "direct"), and a chain is never followed round.
constexpr int kMostSynonymSteps = 3;

bool word_understood(const Vocabulary& v, const ValueInputs& of, const std::string& w, bool beyond_name,
                     int synonym_steps = 0) {
  if (is_stop_word(w) || of_own(v, of, w) || v.choices->contains(w)) return true;
  // (Or when one of them names the input and none another of its kind:
  // "POA" of an effective irradiance.)
  const std::vector<std::string>& means = synonym_words(w);
  if (!means.empty() &&
      ((synonym_steps < kMostSynonymSteps &&
        std::all_of(means.begin(), means.end(),
                    [&](const std::string& m) {
                      return m != w && word_understood(v, of, m, beyond_name, synonym_steps + 1);
                    })) ||
       (std::any_of(means.begin(), means.end(), [&](const std::string& m) { return of_own(v, of, m); }) &&
        std::none_of(means.begin(), means.end(), [&](const std::string& m) { return of_other_of_kind(v, of, m); }))))
    return true;
  if (of_other_of_kind(v, of, w)) return false;
  // Right beside the value, a word of the head of another input's meaning
  // that is no word of the capability says that other quantity, whatever
  // its kind ("ambient 1000 W/m²" where the air temperature is the ambient
  // one, "90 MW rated" beside the ratings of a droop sharing).
  const bool of_capability = v.own->contains(w) || v.things->contains(w) || v.own_stems->contains(word_stem(w));
  if (!beyond_name && of.only && !of_capability && of_other_input(v, of, w)) return false;
  if (of_capability || is_generic_noun(w) || is_method_noun(w) || lexicon_value_words().contains(w))
    return true;
  const std::vector<std::string>& agreeing = agreeing_words(w);
  if (std::any_of(agreeing.begin(), agreeing.end(), [&](const std::string& a) { return of_own(v, of, a); })) return true;
  // Past the value's name, a word of an input of another kind names the
  // thing ("96 series cells averaging 0.65 V"); right beside the value it
  // says which quantity ("per phase 100 kV", "1000 W/m² ambient").
  if (beyond_name &&
      std::any_of(v.inputs.begin(), v.inputs.end(), [&](const WordSet* words) { return words->contains(w); }))
    return true;
  const std::vector<std::string>& meanings = qualifier_meanings(w);
  return !meanings.empty() &&
         std::all_of(meanings.begin(), meanings.end(), [&](const std::string& m) { return qualifies_own(v, of, m); });
}

bool phrase_understood(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const ValuePhrase& phrase,
                       bool complex_value, const Dimension* value_dim);

// Whether a word of a mean ("mean", "average") is no neutral word beside
// the value: of a value no input is told for, or of an input of a kind the
// phrase is not read beside (or, of a kind read only toward a result of its
// own kind, where the asked result is of another kind or unknown); where
// the question asks a mean of its result (the mean of a result is no result
// of the mean input: the mean power in the wind is not the power at the
// mean speed); or where some capability of
// the model takes one of the value's inputs (the same symbol, kind and
// meaning) and gives a result of that input's kind named by a word of the
// phrase: the value so named may be that result ("mean wind speed" of a
// Weibull scale, "mean spacing" of the geometric mean distance).
// Whether the input is a list given per step (a word of its meaning and of
// an input of time of the capability, the step's length: "current in each
// time step", "length of each time step"), or that step's length: a mean
// said of it ("15-minute average currents") is the mean over each step.
bool given_per_step(const ReadingWork& work, std::size_t input, const std::string& step) {
  const bool length = work.procedure.inputs[input].kind == "time";
  if ((!length && work.procedure.inputs[input].type != "vector") || !work.words.inputs[input].words.contains(step))
    return false;
  for (std::size_t j = 0; j < work.procedure.inputs.size(); ++j)
    if (j != input && work.words.inputs[j].words.contains(step) &&
        (length ? work.procedure.inputs[j].type == "vector" : work.procedure.inputs[j].kind == "time"))
      return true;
  return false;
}

bool mean_not_neutral(const ReadingWork& work, const ValueInputs& of, const ValuePhrase& phrase) {
  const std::vector<std::size_t>& own = of.only ? of.own : of.placed_on;
  if (own.empty()) return true;
  std::vector<std::string> named;
  for (const std::string& w : phrase.words)
    if (!is_stop_word(w)) named.push_back(normalize_word(w));
  const NounPhrase& asked = work.annotation.asked_phrase;
  for (const std::vector<std::string>* words : {&asked.head, &asked.complement})
    for (const std::string& w : *words)
      if (std::find(named.begin(), named.end(), normalize_word(w)) != named.end()) return true;
  for (std::size_t o : own) {
    const InputDecl& input = work.procedure.inputs[o];
    const auto among = [&](const std::vector<std::string>& kinds) {
      return std::find(kinds.begin(), kinds.end(), input.kind) != kinds.end();
    };
    if (!among(phrase.of_kinds) && !(phrase.over_counted && counted_thing_of(work, o)) &&
        !(!phrase.over_steps.empty() && given_per_step(work, o, phrase.over_steps))) {
      if (!among(phrase.to_own_kind) || !work.reading.target) return true;
      const auto asked = std::find_if(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                                      [&](const OutputDecl& d) { return d.symbol == *work.reading.target; });
      if (asked == work.procedure.outputs.end() || asked->kind != input.kind) return true;
    }
    for (const ProcedureRecord& procedure : work.model.procedures) {
      const bool takes = std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
        return d.symbol == input.symbol && d.kind == input.kind && d.meaning == input.meaning;
      });
      const ProcedureWords* words = takes ? find_procedure_words(work.index, procedure.key) : nullptr;
      if (!words) continue;
      const std::size_t n = std::min(procedure.outputs.size(), words->outputs.size());
      for (std::size_t j = 0; j < n; ++j)
        if (procedure.outputs[j].kind == input.kind &&
            std::any_of(named.begin(), named.end(), [&](const std::string& w) {
              return words->outputs[j].meaning_words.contains(w);
            }))
          return true;
    }
  }
  return false;
}

// Whether a normalised word is a neutral word of the lexicon written in
// another form ("transformer's", "modules"), understood beside the value;
// a thing of the lexicon is wherever a thing may be named ("conductors
// spaced 3.5 m").
bool neutral_form(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const std::string& w,
                  bool thing_place) {
  const auto& by_word = phrase_index().neutral_by_word;
  const auto neutral = [&](const std::string& form, bool thing_only) {
    const auto at = by_word.find(form);
    return at != by_word.end() && std::any_of(at->second.begin(), at->second.end(), [&](const ValuePhrase* phrase) {
             return (thing_place && phrase->thing) || (!thing_only && phrase_understood(work, v, of, *phrase, false, nullptr));
           });
  };
  // A word written for a thing's noun ("xfmr", "trafo") is that thing.
  const std::vector<std::string>& means = synonym_words(w);
  return neutral(w, false) ||
         (!means.empty() && std::all_of(means.begin(), means.end(), [&](const std::string& m) { return neutral(m, true); }));
}

// Whether a word said of the thing a value is of (BoundWord::of_thing)
// describes that thing and says nothing of the value: a word of its state
// or size (the lexicon's "state_of_thing", "thing_described": "the new
// mast") or of what kind of thing it is ("thing_kind": "the standby
// alternator", "a pole-mount transformer"), where no input of the
// capability is called by it. A word nobody listed is none ("the remote
// substation", "the downstream turbine" say which thing).
bool describes_thing(const ReadingWork& work, const std::string& text) {
  static const LexiconWords& state = role_words("state_of_thing");
  static const LexiconWords& described = role_words("thing_described");
  static const LexiconWords& kind = role_words("thing_kind");
  const std::string w = normalize_word(text);
  return (state.contains(w) || described.contains(w) || kind.contains(w) || kind.contains(text)) &&
         std::none_of(work.words.inputs.begin(), work.words.inputs.end(),
                      [&](const InputWords& input) { return names_input(w, input); });
}

// Whether a word beside a value restates what the capability assumes of
// the value's input: an assumption of its record holds the word right
// before a word of that input ("lossless transfer reactance" of a transfer
// reactance: "through a lossless transfer reactance of 60 ohm").
bool restates_assumption(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const std::string& w) {
  // A word of an input says that input, never an assumption.
  if (!of.only || of.own.empty() ||
      std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                  [&](const InputWords& input) { return names_input(w, input); }))
    return false;
  for (const std::string& assumption : work.procedure.assumptions) {
    std::vector<std::string> words;
    for (const AskToken& t : tokens_of_text(assumption))
      if (t.kind == TokenKind::Word && !is_stop_word(t.text)) words.push_back(normalize_word(t.text));
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
      if (words[i] == w && of_own(v, of, words[i + 1])) return true;
  }
  return false;
}

// Whether the word token at k is understood: taken by a step, in the
// asked head, whole, or every piece of it cut at "-" and "_"
// ("line-to-neutral", "IL_ref").
bool tells_quantities_apart(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const std::string& w);

// Whether the word tells apart two quantities of an input's kind.
bool tells_apart_of_kind(const ReadingWork& work, const Vocabulary& v, const std::string& w) {
  for (std::size_t i = 0; i < v.kinds.size(); ++i)
    if (tells_quantities_apart(work, v, {{i}, true, {}}, w)) return true;
  return false;
}

bool token_understood(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, std::size_t k,
                      const NounPhrase& asked, const BoundWord& place) {
  const bool beyond_name = place.beyond_name;
  if (v.read[k] || ties_assumed_value(work, k)) return true;
  if (asked_symbol_before_value_name(work, k)) return true;
  // A result's symbol spelled as a little word ("Vs", "Is") names that result.
  if (const std::string& little = work.tokens[k].text;
      !beyond_name && is_output_symbol(work, k) && (is_stop_word(little) || is_connector_word(little)))
    return false;
  // A symbol says which input the value is: it is understood where it names
  // the value's input alone, never where it names another or could name
  // two ("gamma" of the sun's and the surface's azimuth); before a list, it
  // names the quantity of its values ("P = [0, 250, 900] kW").
  if (!beyond_name)
    if (const std::optional<bool> names_list = symbol_names_list(work, k, of.placed_on)) return *names_list;
  if (!beyond_name)
    if (const SymbolNames& named = symbols_named_at(work, k); named.symbol)
      return named.inputs.size() == 1 &&
             std::find(of.own.begin(), of.own.end(), named.inputs[0]) != of.own.end();
  if (spells_input_symbol(work, of.own, k)) return true;
  // A word glued to the number before it that is no unit is part of how
  // that number is written: the variable of a term ("20P", "0.05P^2"), or
  // one written apart that a step took with its number ("7.2 P + 0.004 P²").
  if (k > 0 && work.tokens[k - 1].kind == TokenKind::Number &&
      (!work.tokens[k].after_space ||
       (work.used[k] && work.used[k - 1] &&
        work.tokens[k].text.size() - (work.tokens[k].text.ends_with("\u00b2") ? 2 : 0) <= kMostTermVariableBytes)))
    return true;
  // The asked head names the result ("the 100 m wind speed"); its
  // complement right before a value names the value ("a doubled 120 m
  // rotor"), which is read here.
  if (std::find(asked.head_positions.begin(), asked.head_positions.end(), k) != asked.head_positions.end()) return true;
  // The unit the answer is asked in says nothing of a value ("..., 60hz,
  // sync speed rpm?").
  if (const std::optional<AskedUnit>& unit = work.annotation.asked_unit;
      unit && k >= unit->position && k < unit->position + unit->tokens)
    return true;
  const std::string text = without_apostrophes(work.tokens[k].text);
  // The noun after a method's name that a step read ("day 45 spencer
  // formula") says the name is a method: it is said of the method, not of
  // the value before the name.
  const std::vector<NameMention>& methods = work.annotation.names.methods;
  if (is_method_noun(text) &&
      std::any_of(methods.begin(), methods.end(), [&](const NameMention& m) { return m.end == k; }))
    return true;
  // A word of the capability's own that names one of its results, and
  // tells two quantities of the value's kind apart elsewhere, says the value
  // is that quantity ("cell 25 °C" beside a model of the module's (T_cell)
  // temperature is the cell's, no air temperature): it is understood only
  // as a word of the value's own input.
  const std::string normal = normalize_word(text);
  if (of.only && !beyond_name && v.own->contains(normal) && !of_own(v, of, normal) && word_of_a_result(work, normal) &&
      tells_apart_of_kind(work, v, normal))
    return false;
  if (word_understood(v, of, normal, beyond_name) ||
      neutral_form(work, v, of, normal, place.after || beyond_name || work.used[k]))
    return true;
  if (place.of_thing && describes_thing(work, text)) return true;
  if (restates_assumption(work, v, of, normal)) return true;
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), '_', '-');
  const std::vector<std::string> pieces = cut_pieces(spaced, '-');
  // A compound written with a hyphen ("sub-conductors") is the compound.
  if (pieces.size() > 1) {
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    if (word_understood(v, of, normalize_word(joined), beyond_name)) return true;
  }
  // A piece that says none ("no" of "no-load") makes another quantity of
  // the rest: the whole word must be the input's. A piece the lexicon reads
  // as neutral beside the value ("end" of "sending-end") says no more
  // joined than apart, where another piece names the input.
  if (pieces.size() < 2) return false;
  bool names = false;
  for (const std::string& piece : pieces) {
    if (is_zero_word(to_lower_case(piece))) return false;
    const std::string w = normalize_word(piece);
    if (word_understood(v, of, w, beyond_name))
      names = true;
    else if (!neutral_form(work, v, of, w, false))
      return false;
  }
  return names;
}

// Whether the word tells apart two inputs of the value's kind in some
// capability of the model, being a word of one and not of the other: such
// a word says which quantity ("cell" of a cell temperature against the air
// temperature), and is no neutral word beside a value of that kind.
bool tells_quantities_apart(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const std::string& w) {
  if (!of.only) return false;
  const auto told = work.index.kinds_told_apart.find(w);
  if (told == work.index.kinds_told_apart.end()) return false;
  return std::any_of(told->second.begin(), told->second.end(), [&](const InputQuantityKind& k) {
    return std::any_of(of.own.begin(), of.own.end(), [&](std::size_t o) {
      return v.kinds[o].kind == k.kind && v.kinds[o].type == k.type && v.kinds[o].given_in == k.given_in;
    });
  });
}

// Whether the word at k is the symbol of an impedance or an admittance,
// the name of a value written as a complex number ("Z = 0.01 + j0.1 pu",
// "Y = j600 uS"): 'Z' or 'Y' alone, or with the subscript of the inputs
// its parts go on ("Zf" of Rf and Xf) or a word of theirs ("Z_line" of the
// line's resistance and reactance).
bool names_complex_value(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, std::size_t k) {
  const std::string& raw = work.tokens[k].raw;
  // A small 'z' alone is the impedance's too, as phones type it.
  if (raw.empty() || (raw[0] != 'Z' && raw[0] != 'Y' && !(raw[0] == 'z' && raw.size() == 1))) return false;
  std::string subscript = raw.substr(raw.size() > 1 && raw[1] == '_' ? 2 : 1);
  if (subscript.empty()) return true;
  const bool letters = std::all_of(subscript.begin(), subscript.end(),
                                   [](char ch) { return is_ascii_letter(static_cast<unsigned char>(ch)); });
  if (!letters && !all_ascii_digits(subscript)) return false;
  const std::string lower = to_lower_case(subscript);
  return of_own(v, of, normalize_word(lower)) ||
         std::any_of(of.own.begin(), of.own.end(), [&](std::size_t i) {
           const std::string& symbol = work.procedure.inputs[i].symbol;
           return symbol.size() > 1 && to_lower_case(symbol.substr(1)) == lower;
         });
}

// Whether a lexicon phrase is understood beside the value: a neutral one
// unless a word of it names another input of its kind ("nominal" beside a
// temperature, where the nominal operating cell temperature is an input); a
// bound when its words are the input's own ("maximum" of a maximum power
// transfer); a name when its meaning is; a verb always.
bool phrase_understood(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, const ValuePhrase& phrase,
                       bool complex_value, const Dimension* value_dim) {
  switch (phrase.kind) {
    case PhraseKind::Verb: return true;
    // A name of several words is understood where the words it means would
    // be, written there, each alone or as a phrase of one word ("far end"
    // beside a load as "receiving end" is).
    case PhraseKind::Name:
      return std::all_of(phrase.means.begin(), phrase.means.end(), [&](const std::string& m) {
        if (word_understood(v, of, m, false)) return true;
        const auto at = phrase_index().by_first.find(m);
        return at != phrase_index().by_first.end() &&
               std::any_of(at->second.begin(), at->second.end(), [&](const ValuePhrase* said) {
                 return said->words.size() == 1 && said->kind != PhraseKind::Name &&
                        phrase_understood(work, v, of, *said, complex_value, value_dim);
               });
      });
    case PhraseKind::Bound:
      if (!of.placed_on.empty())
        return phrase_understood(work, v, {of.placed_on, true, {}}, phrase, complex_value, value_dim);
      // Of a value no step told the input of, it says nothing known.
      if (!of.only) return false;
      // (Its remarks count: "old base (equipment rating)" is a rating; but
      // not where another input of the value's kind is named by the phrase:
      // "ambient" is the ambient air temperature's, not the NOCT's, whose
      // remarks say the air of its test.)
      if (std::any_of(phrase.agrees_with.begin(), phrase.agrees_with.end(), [&](const std::string& w) {
            return of_own(v, of, w) || (std::any_of(of.own.begin(), of.own.end(),
                                                    [&](std::size_t i) { return v.words->inputs[i].words.contains(w); }) &&
                                        !named_in_other_of_kind(v, of, phrase.agrees_with));
          }))
        return true;
      // (A value written without its unit is of its input's dimension, a
      // plain number of the one its meaning gives it in: "over 8760
      // hours" of the hours in a period, "over four 30-minute steps".)
      if (!value_dim && of.own.size() == 1)
        value_dim = v.kinds[of.own[0]].given_in ? &*v.kinds[of.own[0]].given_in
                                                : kind_dimension(work.model, v.kinds[of.own[0]].kind);
      if (value_dim && std::any_of(phrase.not_beside.begin(), phrase.not_beside.end(), [&](const std::string& kind) {
            const Dimension* dim = kind_dimension(work.model, kind);
            return dim && dimensions_equal(*dim, *value_dim);
          }))
        return true;
      // A bound that agrees with no input is no value of any: its words in
      // an input's meaning state the input's own limit ("power coefficient,
      // at most 16/27"), and "at most 0.45" is still a bound on it.
      if (phrase.agrees_with.empty()) return false;
      break;
    case PhraseKind::Neutral:
      // A name of complex values beside a real one says nothing, unless a
      // qualifier row reads its words as a word of the value's own input
      // ("6 % impedance" of a transformer's short-circuit voltage).
      if (phrase.complex_only && !complex_value)
        return std::all_of(phrase.words.begin(), phrase.words.end(), [&](const std::string& word) {
          const std::string w = normalize_word(word);
          const std::vector<std::string>& meanings = qualifier_meanings(w);
          return is_stop_word(w) || (!meanings.empty() && std::all_of(meanings.begin(), meanings.end(), [&](const std::string& m) {
                   return of_own(v, of, m) || qualifies_own(v, of, m);
                 }));
        });
      // (An input that is a mean itself is named by it: "average cell voltage".)
      if (phrase.unless_computed &&
          !std::all_of(phrase.words.begin(), phrase.words.end(),
                       [&](const std::string& w) { return is_stop_word(w) || of_own(v, of, normalize_word(w)); }) &&
          mean_not_neutral(work, of, phrase))
        return false;
      break;
  }
  // A bound of stop words alone ("up to") is no word of any input.
  bool content = false;
  const bool each = std::all_of(phrase.words.begin(), phrase.words.end(), [&](const std::string& word) {
    const std::string w = normalize_word(word);
    if (is_stop_word(w)) return true;
    content = true;
    if (of_own(v, of, w)) return true;
    return phrase.kind == PhraseKind::Neutral && !of_other_of_kind(v, of, w) && !tells_quantities_apart(work, v, of, w);
  });
  return each && (content || phrase.kind == PhraseKind::Neutral);
}

// The lexicon's bound or state phrase of the one word at t ("ambient",
// "rated"), or null.
const ValuePhrase* one_word_bound(const AskToken& t) {
  if (t.kind != TokenKind::Word) return nullptr;
  for (const ValuePhrase* phrase : phrases_by(phrase_index().by_first, t))
    if (phrase->kind == PhraseKind::Bound && phrase->words.size() == 1) return phrase;
  return nullptr;
}

// Whether the input of the first value placed after the word at k agrees
// with the bound or state phrase; no when no value placed follows it.
bool bound_agrees_with_next(const ReadingWork& work, const Vocabulary& v, std::size_t k, const ValuePhrase& phrase,
                            bool complex_value, const Dimension* value_dim) {
  const PlacedValue* next = nullptr;
  for (const PlacedValue& placed : work.placed_values)
    if (placed.first > k && (!next || placed.first < next->first)) next = &placed;
  if (!next) return false;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
    if (work.procedure.inputs[i].symbol == next->symbol)
      return phrase_understood(work, v, {{i}, true, {}}, phrase, complex_value, value_dim);
  return false;
}

// Whether a word left hanging after a stop word ("on day 172 under?") is
// understood: a word of the list roles, a qualifier of the input ("1.4 pu
// after"), or a state or bound word that the input of the value after it
// agrees with ("700 W/m^2 and ambient 293 K": whatever the other values
// of the list are).
bool dangling_word_known(const ReadingWork& work, const Vocabulary& v, const ValueInputs& inputs, std::size_t k,
                         bool complex_value, const Dimension* value_dim) {
  if (const ValuePhrase* state = one_word_bound(work.tokens[k]))
    return bound_agrees_with_next(work, v, k, *state, complex_value, value_dim);
  const std::string word = normalize_word(work.tokens[k].text);
  const std::vector<std::string>& meanings = qualifier_meanings(word);
  return lexicon_value_words().contains(word) ||
         (!meanings.empty() &&
          std::all_of(meanings.begin(), meanings.end(), [&](const std::string& m) {
            return of_own(v, inputs, m) || qualifies_own(v, inputs, m);
          }));
}

// Whether the values listed with the one at p (two or more) were each read
// in their written order against an order of names or of items and placed
// so: by a step that reads a run whole (a list on a vector input, values
// named by a list of names, branches listed before their values), or each value on the input that the name in
// its place names ("positive-, negative- and zero-sequence reactances are
// 0.25, 0.3 and 0.1 pu"). A word after the run that says the values go in
// that order ("respectively") says what the reading did; beside values
// placed otherwise it is not understood.
bool run_read_in_order(const ReadingWork& work, std::size_t p) {
  const auto read_whole = [&](std::size_t q) {
    return std::any_of(work.proposals.begin(), work.proposals.end(), [&](const Proposal& proposal) {
      return (proposal.by == Proposer::WrittenList || proposal.by == Proposer::NamedList ||
              proposal.by == Proposer::NetworkList) &&
             proposal.first <= q &&
             q < proposal.end && work.placed.contains(proposal.symbol);
    });
  };
  // A value of the rows of a matrix read in the order written (cost curves
  // with their limits listed after them).
  if (std::any_of(work.proposals.begin(), work.proposals.end(), [&](const Proposal& proposal) {
        const JsonValue* rows = std::get_if<JsonValue>(&proposal.value);
        return rows && rows->is_array() && !rows->items().empty() && rows->items().front().is_array() &&
               read_whole(p) && proposal.first <= p && p < proposal.end;
      }))
    return true;
  const std::vector<std::size_t> run = list_reading::listed_with(work.tokens, p, work.annotation.unit_after);
  if (run.size() < 2) return false;
  const auto named_in_place = [&](std::size_t q) {
    const auto span = std::find_if(work.annotation.qualifier_spans.begin(), work.annotation.qualifier_spans.end(),
                                   [&](const QualifierSpan& s) { return s.position == q; });
    if (span == work.annotation.qualifier_spans.end()) return false;
    for (const PlacedValue& placed : work.placed_values) {
      if (placed.first != q) continue;
      for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
        if (work.procedure.inputs[i].symbol == placed.symbol)
          return std::any_of(span->words.begin(), span->words.end(), [&](const std::string& w) {
            return !is_stop_word(w) && names_input(w, work.words.inputs[i]);
          });
    }
    return false;
  };
  return std::all_of(run.begin(), run.end(), read_whole) || std::all_of(run.begin(), run.end(), named_in_place);
}

// The first word bound to the value written at [first, end) (a run of
// values listed together: from the first one's first token to the last
// one's end) that is not understood, as written, with the words next to it
// that are not understood either ("dew point"); none when every one is.
std::optional<std::string> unknown_word(const ReadingWork& work, const Vocabulary& v, const ValueInputs& of, std::size_t first,
                                        std::size_t end, const NounPhrase& asked, std::optional<std::vector<BoundWord>> read_before = {}) {
  std::vector<BoundWord> bound = read_before ? std::move(*read_before) : words_before(work, first);
  bool named = false;
  for (BoundWord& w : bound) {
    w.beyond_name = named;
    named = named || (!w.phrase && (of_own(v, of, normalize_word(without_apostrophes(work.tokens[w.first].text))) ||
                                    lexicon_value_words().contains(normalize_word(work.tokens[w.first].text))));
  }
  std::reverse(bound.begin(), bound.end());
  const std::size_t run_end = value_end(work, end), own_end = value_end(work, first + 1);
  const std::vector<BoundWord> after = words_after(work, run_end);
  // A value named after it by its input's words ("the impedance is 0.012 pu
  // resistance") is a part of the subject before the link, which names the
  // whole. The words of a place the value is said across or between
  // ("3 m between phases") name no part of it, nor does the thing it is
  // said per ("ohm per phase").
  const bool named_after = std::any_of(after.begin(), after.end(), [&](const BoundWord& w) {
    return !w.phrase && !w.place && !w.per_thing && !w.period &&
           of_own(v, of, normalize_word(without_apostrophes(work.tokens[w.first].text)));
  });
  // A part or a multiple before the link ("half of 950 W/m² plane-of-array")
  // says the value meant is not the one written: it is read, not dropped.
  if (named_after) std::erase_if(bound, [&](const BoundWord& w) { return w.subject && !says_part_of_value(work, w); });
  mark_words_of_thing_rated(work, bound, after);
  for (BoundWord w : after) {
    w.after = true;
    bound.push_back(w);
  }
  // What the value is said to be after a stop word ("250 W per phase"); a
  // unit is none, though its letters spell one ("8.2 A i0 4e-10 A").
  const std::vector<std::size_t> name = work.annotation.name_before_token(first);
  for (std::size_t k : said_positions(work.tokens, first, run_end - first - 1, name))
    if (k > first && is_stop_word(work.tokens[k - 1].text) && !work.unit_token[k - 1] &&
        !is_stop_word(work.tokens[k].text) &&
        std::none_of(bound.begin(), bound.end(), [&](const BoundWord& w) { return w.first <= k && k < w.end; }))
      bound.push_back({k, k + 1, nullptr, false, true, false});
  const Span* span = work.annotation.span_at(first);
  const bool complex_value = span && span->kind == SpanKind::Complex;
  const std::optional<UnitRun>& unit = work.annotation.unit_after_token(first);
  const Dimension* value_dim = unit ? &unit->unit.dim : nullptr;
  if (std::optional<std::string> said = unit_per_unsaid(work, of.own, of.only, first, unit && of_own(v, of, unit->per)))
    return said;
  if (std::optional<std::string> said = bound_before_equals(work, of.own, first)) return said;
  // The words that said the value another quantity, read with it as that
  // one ("40 m radius" of a diameter), when the placing read it and says so
  // in its conversions; a word a step only took with a value is not read.
  std::optional<std::vector<std::size_t>> said;  // read where a word a step took is asked of, once
  const auto said_with_value = [&](std::size_t k) {
    if (!said) said = said_positions(work.tokens, first, own_end - first - 1, name);
    return std::find(said->begin(), said->end(), k) != said->end();
  };
  std::optional<std::vector<std::string>> converted;  // the words the conversions read, in lower case, once
  const auto converted_as = [&](std::size_t k) {
    if (!converted && converted.emplace().empty())
      for (const std::string& c : work.reading.conversions)
        if (const std::size_t read_as = c.find(" read as "); read_as != std::string::npos)
          for (const AskToken& t : tokenize(c.substr(0, read_as))) converted->push_back(to_lower_case(t.raw));
    return std::find(converted->begin(), converted->end(), to_lower_case(work.tokens[k].raw)) != converted->end();
  };
  const auto read_with_value = [&](const BoundWord& w) {
    if (!of.only) return false;
    for (std::size_t k = w.first; k < w.end; ++k)
      if (!work.used[k] || !said_with_value(k) || !converted_as(k)) return false;
    return true;
  };
  // A number word that says the value again ("unity power factor of 1").
  const auto says_the_value = [&](const BoundWord& w) {
    if (w.phrase || w.end != w.first + 1 || work.tokens[first].kind != TokenKind::Number) return false;
    const std::optional<double> said_value = number_word_value_anywhere(work.tokens[w.first].text);
    return said_value && *said_value == work.tokens[first].value;
  };
  // "40° from the vertical" of a zenith angle: the phrase names the angle.
  const AnglePhraseSaid angle = angle_phrase_after(work.tokens, first, own_end - first - 1);
  const auto known_of = [&](const BoundWord& w, const ValueInputs& inputs) {
    if (read_with_value(w) || says_the_value(w)) return true;
    if (angle.end > 0 && w.first >= angle.first && w.end <= angle.end && of_own(v, inputs, angle.says)) return true;
    // A word left hanging is understood only as a word of the list roles
    // ("0.2 pu each") or a qualifier of the input ("1.4 pu after").
    if (w.dangling) return dangling_word_known(work, v, inputs, w.first, complex_value, value_dim);
    if (w.period) return said_per_period(work, inputs.own, w.first);
    // "half of 3e-4 S" is no value of an input whose meaning says "half".
    if (!w.after && w.end + 1 == first && work.tokens[w.end].text == "of" && says_part_of_value(work, w)) return false;
    if (bound_of_value_itself(work, w, first, w.first > 0 && of_own(v, inputs, normalize_word(work.tokens[w.first - 1].text))))
      return false;
    if (w.per_thing)
      return said_per_thing(work, inputs.own, inputs.only, w.first, of_own(v, inputs, normalize_word(work.tokens[w.first].text)));
    if (w.phrase && phrase_understood(work, v, inputs, *w.phrase, complex_value, value_dim)) return true;
    // A place is named before its coordinates ("Delhi 28.6N"); a word after
    // them is read as any other word, and so is one before the coordinate's
    // name, which says what kind of it ("geomagnetic latitude 40N").
    if (!w.phrase && ((!w.after && !w.beyond_name && names_place_beside(work, first, w.first, w.end)) ||
                      names_owner(work, w.first, first, end) ||
                      (w.end == w.first + 1 && names_named_thing(work, w.first, first, end))))
      return true;
    // A phrase of the asked result's own words says what is asked, not what
    // the value is ("max efficiency of a 500 kVA transformer", "rho 1.2 mean
    // wind speed?"), as each plain word of it does.
    const auto& heads = asked.head_positions;
    if (w.phrase && std::count_if(heads.begin(), heads.end(), [&](std::size_t k) { return w.first <= k && k < w.end; }) ==
                        static_cast<std::ptrdiff_t>(w.end - w.first))
      return true;
    if (complex_value && !w.phrase && w.end == w.first + 1 && names_complex_value(work, v, inputs, w.first))
      return true;
    // A name the phrase does not fit is read word by word.
    if (w.phrase && w.phrase->kind != PhraseKind::Name) return false;
    for (std::size_t k = w.first; k < w.end; ++k)
      if (!token_understood(work, v, inputs, k, asked, w)) return false;
    return true;
  };
  // Words shared by values listed together are understood when they are of
  // any one of them ("cell temperature 55 °C, 300 W module").
  const auto known = [&](const BoundWord& w) {
    static const LexiconWords& in_order = role_words("in_order");
    if (w.after && w.end == w.first + 1 && recognise::is_word_in(work.tokens[w.first], in_order))
      return run_read_in_order(work, first);
    if (w.after && says_diameter(work, of.own, of.only, w, value_dim)) return true;
    if (!of.only || of.own.size() < 2) return known_of(w, of);
    // A bound or state is said of the value next to it at least ("ambient
    // 1000 W/m² and 30 °C", "48 V, 10 kWh rated").
    const auto of_one = [&](std::size_t i) { return known_of(w, {{i}, true, {}}); };
    if (w.phrase && w.phrase->kind == PhraseKind::Bound && !of.one_value)
      return of_one(w.after ? of.own.back() : of.own.front());
    return std::any_of(of.own.begin(), of.own.end(), of_one);
  };
  for (std::size_t i = 0; i < bound.size(); ++i) {
    if (known(bound[i])) continue;
    std::size_t last = i;
    if (!bound[i].phrase)
      while (last + 1 < bound.size() && !bound[last + 1].phrase && bound[last + 1].first == bound[last].end &&
             !known(bound[last + 1]))
        ++last;
    return written_text(work.tokens, bound[i].first, bound[last].end);
  }
  return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. The check

namespace {

// Every input, which a value other steps place (lists, runs of values,
// counts, values read with another) may be of.
ValueInputs every_input(const ReadingWork& work) {
  ValueInputs every{{}, false, {}};
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) every.own.push_back(i);
  return every;
}

// Every input, with those a step placed the value over these tokens on.
ValueInputs every_input_placed_at(const ReadingWork& work, std::size_t first, std::size_t end) {
  ValueInputs of = every_input(work);
  for (const Proposal& p : work.proposals)
    if (p.first < p.end && p.first < end && first < p.end)
      for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
        if (work.procedure.inputs[i].symbol == p.symbol) of.placed_on.push_back(i);
  return of;
}

// A word no input's words understand, and the first token of the value it
// is said of.
struct UnknownAt {
  std::string word;
  std::size_t first = 0;
};

// A value written in a span of its own (a complex value, a clock time,
// a date) is one value. A time or date no step placed says when, not
// what, or is a value left unread, which the reading says already.
std::optional<UnknownAt> unknown_span_word(const ReadingWork& work, const Vocabulary& v,
                                           const NounPhrase& result_named, std::vector<bool>& checked) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (const Span& span : work.annotation.spans) {
    if (span.first >= tokens.size() || checked[span.first]) continue;
    for (std::size_t k = span.first; k < span.end && k < tokens.size(); ++k) checked[k] = true;
    if (span.kind == SpanKind::ClockTime || span.kind == SpanKind::DayOfYear || span.kind == SpanKind::Facing) continue;
    if (std::optional<std::string> word = unknown_word(work, v, every_input_placed_at(work, span.first, span.end),
                                                       span.first, span.end, result_named))
      return UnknownAt{*word, span.first};
  }
  return std::nullopt;
}

// The value tokens no step placed and no span holds, each read against
// every input.
std::optional<UnknownAt> unknown_loose_value_word(const ReadingWork& work, const Vocabulary& v,
                                                  const NounPhrase& result_named, const std::vector<bool>& checked) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    // A number of a method's name ("Kasten and Young 1989") is no value.
    if (v.read[p]) continue;
    // A number glued to a word that is no unit is part of a name ("2LG"),
    // but for a count placed on the input that counts the word glued to it
    // ("4p" of the poles), which is a value as a count joined to its word
    // is.
    const bool count_read = std::any_of(work.proposals.begin(), work.proposals.end(), [&](const Proposal& v) {
      return v.by == Proposer::Count && v.first == p && v.end == p + 2;
    });
    const std::optional<std::size_t> glued_count = count_read ? glued_count_word(tokens, p) : std::nullopt;
    const bool glued = p + 1 < tokens.size() && tokens[p + 1].kind == TokenKind::Word && !tokens[p + 1].after_space &&
                       !work.unit_token[p + 1] && !glued_count;
    if (checked[p] || !is_value_token(tokens[p]) || work.unit_token[p] || (p > 0 && tokens[p - 1].raw == "^") || glued)
      continue;
    // A count joined to its word ("4-pole") ends with the word.
    const std::optional<std::size_t> counted = glued_count ? glued_count : joined_count_word(tokens, p);
    const std::size_t end = counted ? *counted + 1 : p + 1;
    if (std::optional<std::string> word = unknown_word(work, v, every_input_placed_at(work, p, end), p, end, result_named))
      return UnknownAt{*word, p};
  }
  return std::nullopt;
}

}  // namespace

void check_value_words(ReadingWork& work, const std::optional<std::string>& target) {
  for (const PlacedValue& placed : work.placed_values)
    if (std::optional<Doubt> doubt = contrary_value_doubt(work, placed)) {
      work.reading.doubts.push_back(std::move(*doubt));
      return;
    }
  if (std::optional<Doubt> doubt = connection_not_taken(work)) {
    work.reading.doubts.push_back(std::move(*doubt));
    return;
  }
  const std::vector<AskToken>& tokens = work.tokens;
  const Vocabulary v = reading_vocabulary(work);
  const NounPhrase& asked = work.annotation.asked_phrase;
  // The words the asked head ends with that name no part of the result (a
  // verb or a participle after it: "the terminal voltage quexed 20 s
  // after") are said of the value after them and read as its words.
  NounPhrase result_named = asked;
  result_named.head_positions.resize(
      std::min(asked_head(work.words, asked, work.annotation).size(), asked.head_positions.size()));
  // The inputs of a placed value, by its first token: two where one value
  // is said of two ("2.2 pu pre and post").
  std::map<std::size_t, std::vector<std::size_t>> input_at;
  for (const PlacedValue& placed : work.placed_values)
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
      if (work.procedure.inputs[i].symbol == placed.symbol) input_at[placed.first].push_back(i);
  const auto report = [&](const std::string& word, std::size_t first) {
    work.reading.doubts.push_back(make_doubt(Reason::UnknownValueWord, {word, written_value(work, first)}));
  };
  // A name cut off its value is read as what it names, never dropped.
  for (const PlacedValue& placed : work.placed_values)
    for (std::size_t p = placed.first; p < placed.end && p < tokens.size(); ++p)
      if (value_name_split_off(tokens, p) && !split_name_names_input(work, p, placed.symbol)) {
        report(tokens[p - 1].raw, placed.first);
        return;
      }
  if (const std::optional<UnreadCount> count = unread_count(work)) {
    work.reading.doubts.push_back(make_doubt(Reason::OptionalMentioned, {count->written, count->symbol}));
    return;
  }
  std::vector<bool> checked(tokens.size(), false);
  // The number of a choice written apart ("Gueymard 1993") is the choice's.
  for (const InputDecl& input : work.procedure.inputs)
    for (const std::string& choice : input.choices)
      for (std::size_t p : choice_numbers(tokens, to_lower_case(choice))) checked[p] = true;
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.first >= tokens.size() || checked[placed.first]) continue;
    std::vector<std::size_t> run = list_reading::listed_with(tokens, placed.first, work.annotation.unit_after);
    std::erase_if(run, [&](std::size_t p) { return p != placed.first && joined_count_word(tokens, p); });
    ValueInputs of{{}, true, {}};
    for (std::size_t p : run) {
      checked[p] = true;
      const auto at = input_at.find(p);
      if (at == input_at.end()) of = every_input(work);
      else
        for (std::size_t i : at->second)
          if (of.only && std::find(of.own.begin(), of.own.end(), i) == of.own.end()) of.own.push_back(i);
    }
    of.one_value = of.only && run.size() == 1 && of.own.size() > 1;
    std::size_t end = run.size() > 1 ? run.back() + 1 : placed.end;
    // The last of values listed together may end with its span's own words
    // ("35.7 N, 139.7 E"): they are that value's, not words after the run.
    if (const Span* last = run.size() > 1 ? work.annotation.span_at(run.back()) : nullptr) end = std::max(end, last->end);
    std::optional<std::vector<BoundWord>> before;
    if (of.only && of.own.size() == 1 && target &&
        value_names_asked_result(work, *(before = words_before(work, run.front())), run.front(), of.own[0], asked, *target)) {
      work.reading.doubts.push_back(make_doubt(Reason::WordsDescribeResult,
                                               {written_value(work, placed.first), work.procedure.inputs[of.own[0]].symbol}));
      return;
    }
    if (std::optional<std::string> word = unknown_word(work, v, of, run.front(), end, result_named, std::move(before))) {
      report(*word, placed.first);
      return;
    }
  }
  std::optional<UnknownAt> unknown = unknown_span_word(work, v, result_named, checked);
  if (!unknown) unknown = unknown_loose_value_word(work, v, result_named, checked);
  if (unknown) report(unknown->word, unknown->first);
}

}  // namespace qv
