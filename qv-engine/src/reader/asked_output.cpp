// The output a question asks for, read against one capability
// (asked_output.h): by the asked phrase's words (read as written in
// asked_phrase.cpp) against the outputs' words (whether an output holds
// them, and whether a word names its quantity, in output_naming.cpp; the
// output the asked terms name in output_terms.cpp; whether the asked words
// fit another result in other_results.cpp), ties told apart by the
// question's other words.
#include "reader/asked_output.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/text.h"
#include "base/text_hash.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/annotate.h"
#include "reader/asked_phrase.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/output_naming.h"
#include "reader/output_terms.h"
#include "reader/question_text.h"
#include "reader/quotients.h"
#include "reader/tied_outputs.h"
#include "reader/reading_helpers.h"

namespace qv {

bool is_operator_word(std::string_view word) {
  static const LexiconWords& words = role_words("operator_word");
  return words.contains(word);
}

std::optional<ParsedUnit> output_unit(const OutputDecl& output) {
  if (std::optional<ParsedUnit> given = meaning_unit(output.meaning, true)) return given;
  if (TextResult<ParsedUnit> unit = parse_unit(output.unit); unit.ok() && !is_dimensionless(unit.value().dim))
    return unit.value();
  return std::nullopt;
}

std::optional<std::size_t> output_index(const ProcedureRecord& procedure, std::string_view symbol) {
  for (std::size_t i = 0; i < procedure.outputs.size(); ++i)
    if (procedure.outputs[i].symbol == symbol) return i;
  return std::nullopt;
}

namespace {

// Whether asked words of the capability's own name it, not one of its
// results: with the words after them ("plane of array irradiance") they
// say at least half of the words of its name without remarks ("Air
// mass"), or they fit no other result than the primary one.
// "Torque" of "induction motor breakdown torque and starting torque" fits
// the starting torque as well as the maximum one and names neither.
bool names_whole(const ProcedureRecord& procedure, const ProcedureWords& words, const std::vector<std::string>& asked,
                 const std::vector<std::string>& complement) {
  const std::optional<std::string> primary = primary_output(procedure);
  const std::optional<std::size_t> p = primary ? output_index(procedure, *primary) : std::nullopt;
  const std::vector<std::string> name = content_words(without_remarks(procedure.name));
  // A name that lists two results of one noun, each with its own word
  // before it ("breakdown torque and starting torque"), is named only with
  // one of those words: "induction motor torque" says neither.
  const auto asked_word = [&](const std::string& w) { return std::find(asked.begin(), asked.end(), w) != asked.end(); };
  for (const std::string& noun : asked) {
    std::vector<std::size_t> at;
    for (std::size_t k = 1; k < name.size(); ++k)
      if (name[k] == noun) at.push_back(k);
    if (at.size() > 1 && std::none_of(at.begin(), at.end(), [&](std::size_t k) { return asked_word(name[k - 1]); }))
      return false;
  }
  if (!p || !fits_another_output(words, *p, asked)) return true;
  const auto said = std::count_if(name.begin(), name.end(), [&](const std::string& w) {
    return std::find(asked.begin(), asked.end(), w) != asked.end() ||
           std::find(complement.begin(), complement.end(), w) != complement.end();
  });
  return 2 * static_cast<std::size_t>(said) >= name.size();
}

}  // namespace

namespace {

// The symbols of the outputs, in their order.
std::vector<std::string> symbols_of(const ProcedureRecord& procedure, const OutputList& outputs) {
  std::vector<std::string> out;
  for (std::size_t o : outputs) out.push_back(procedure.outputs[o].symbol);
  return out;
}

// Of several quantities in the unit a question counts in, the one what it
// counts names ("how many kg of hydrogen": the stored hydrogen mass, not
// the ideal-gas mass), one quantity in its units; none where the words
// after the unit name none or several alike, or where the question's
// clause says more of another ("how many kg of hydrogen as an ideal gas").
std::optional<std::string> counted_of(const ProcedureRecord& procedure, const ProcedureWords& words,
                                      const OutputList& in_unit, const Annotation& question, const NounPhrase& phrase) {
  OutputList named = by_complement(words, in_unit, phrase.complement);
  // With no words after the unit of its own, the words said after it name
  // what it counts when one result holds them all ("by how many hertz does
  // the frequency change"); a word no result holds names none of them.
  if (phrase.complement.empty()) {
    std::vector<std::string> after = said_with_asked(question.tokens, phrase);
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(phrase.head.size()));
    const std::vector<std::string> terms = asked_terms(after);
    named.clear();
    for (std::size_t o : in_unit)
      if (!terms.empty() && std::all_of(terms.begin(), terms.end(), [&](const std::string& t) {
            return words.outputs[o].terms.contains(t);
          }))
        named.push_back(o);
    if (named.empty()) return std::nullopt;
  }
  if (named.size() == in_unit.size()) return std::nullopt;
  const std::optional<std::string> one =
      named.size() == 1 ? procedure.outputs[named[0]].symbol : one_quantity(procedure, words, named, question);
  const std::optional<std::size_t> o = one ? output_index(procedure, *one) : std::nullopt;
  if (!o) return std::nullopt;
  // The same quantity in another unit says no other word of its own.
  OutputList apart{*o};
  for (std::size_t x : in_unit)
    if (!same_quantity(words, x, *o)) apart.push_back(x);
  return clause_says_another(words, apart, *o, question) ? std::nullopt : one;
}

// Whether the words after the asked phrase, up to the question mark that
// ends its sentence, state no value and hold a word that names a result
// which output p, and the same quantity in another unit, do not hold.
bool names_another_result_after(const ProcedureWords& words, const Annotation& question, const NounPhrase& phrase,
                                std::size_t p) {
  const std::vector<AskToken>& tokens = question.tokens;
  if (phrase.head_positions.empty()) return false;
  std::size_t first = phrase.head_positions.back();
  if (!phrase.complement_positions.empty()) first = std::max(first, phrase.complement_positions.back());
  const std::size_t end = list_reading::sentence_of(tokens, first).second;
  if (end >= tokens.size() || tokens[end].raw != "?") return false;
  std::vector<std::string> said;
  for (std::size_t k = first + 1; k < end; ++k) {
    if (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group) return false;
    if (tokens[k].kind == TokenKind::Word) said.push_back(tokens[k].text);
  }
  for (const AskedWord& a : asked_word_list(words, said)) {
    if (!names_some_output(words, a)) continue;
    bool held = false;
    for (std::size_t o = 0; o < words.outputs.size() && !held; ++o)
      held = (o == p || same_quantity(words, o, p)) && holds(words.outputs[o].terms, words.outputs[o].term_stems, a);
    if (!held) return true;
  }
  return false;
}

// The output the asked words name, before it is checked whole: a fault's
// quantity by the lexicon's words, the primary where the words name the
// capability, the result in a unit counted, else by the term path.
AskedOutput pick_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const Annotation& question, const NounPhrase& phrase,
                              const std::vector<std::string>& asked, const std::vector<AskedWord>& whole) {
  // A fault's current or voltage named by its qualifier ("the current to
  // ground", "the zero-sequence current"), else its plain fault current.
  if (!phrase.head_positions.empty()) {
    const std::size_t from = phrase.head_positions.front(), to = asked_phrase_end(question.tokens, phrase);
    if (std::optional<std::string> named = fault_quantity_output(procedure, question, from, to)) {
      // A phase's result of a fault on other phases than the capability's
      // is no result it gives.
      if (faults_other_phases(procedure, question, from, to, *named)) return {std::nullopt, false, true};
      return {named, true, true};
    }
  }
  // "The current" alone, of a fault that gives several, is none of them
  // until the words say which: the fault's, a phase's, a sequence's. The
  // verb after it ("what current flows") says none of them.
  if (const NounPhrase spoken = without_verb(words, phrase, question); asks_fault_current(spoken, question)) {
    if (says_the_fault(spoken))
      if (std::optional<std::string> faulted = fault_current_output(procedure, question)) return {faulted, true, true};
    if (std::vector<std::string> currents = fault_currents(procedure); currents.size() > 1)
      return {std::nullopt, false, true, std::move(currents)};
  }
  // A noun phrase made of the capability's own words names the capability
  // ("Air mass: zenith = 60"), unless its words single out one of the
  // results the name lists ("Slip of a 4-pole motor ..." of "synchronous
  // speed, rotor speed and slip"): then that result is asked. A primary
  // that does not hold the asked words whole is not what they name ("the
  // per-unit impedance" of "Base impedance and per-unit impedance" is no
  // per-unit reactance).
  const std::optional<std::string> primary = primary_output(procedure);
  const std::size_t p = primary ? output_index(procedure, *primary).value_or(procedure.outputs.size())
                                : procedure.outputs.size();
  if (!asked.empty() && !question.has_question_word && p < procedure.outputs.size() && matched_whole(words, p, whole) &&
      std::all_of(asked.begin(), asked.end(),
                  [&](const std::string& t) { return words.own.contains(t) || !synonym_words(t).empty(); }) &&
      names_whole(procedure, words, asked, asked_terms(phrase.complement))) {
    const OutputPick pick = output_by_terms(procedure, words, question, phrase, asked, whole);
    const std::optional<std::string> named = pick.symbol;
    // Asked with a mark after it ("..., cp 0.45, power?") or after the
    // values (after a comma, an arrow or a dash), a word that every one of
    // several results holds alike names none of them: the tie is named, not
    // the primary given. A title ("Critical clearing: Pm = 1") still names
    // the capability.
    const std::size_t last = std::max(phrase.head_positions.empty() ? 0 : phrase.head_positions.back(),
                                      phrase.complement_positions.empty() ? 0 : phrase.complement_positions.back());
    const bool asked_by_mark = !phrase.head_positions.empty() && last + 1 < question.tokens.size() &&
                               question.tokens[last + 1].raw == "?";
    const bool after_values =
        !phrase.head_positions.empty() &&
        std::any_of(question.tokens.begin(), question.tokens.begin() + static_cast<std::ptrdiff_t>(phrase.head_positions.front()),
                    [](const AskToken& t) { return t.kind == TokenKind::Number || t.kind == TokenKind::Group; });
    const bool held_alike = pick.tied.size() > 1 && std::all_of(pick.tied.begin(), pick.tied.end(), [&](std::size_t o) {
      return std::all_of(asked.begin(), asked.end(), [&](const std::string& t) { return words.outputs[o].terms.contains(t); });
    });
    if ((asked_by_mark || after_values) && held_alike) return {std::nullopt, false, false, symbols_of(procedure, pick.tied)};
    // A result the name lists is singled out by the head of its meaning
    // ("slip"), not by a piece of its symbol ("disc" of v_disc in "Actuator
    // disc: a = 0.25, ...", which names the capability).
    const auto meaning_head_asked = [&](const std::string& symbol) {
      const std::optional<std::size_t> o = output_index(procedure, symbol);
      return o && std::any_of(asked.begin(), asked.end(),
                              [&](const std::string& t) { return head_is(words.outputs[*o].head, t); });
    };
    if (named && named != primary && meaning_head_asked(*named)) return {named, false};
    // The last asked word that only describes the primary's head ("power"
    // of "power coefficient") and is the head of another result, last in
    // its name or followed only by a participle ("power extracted"), asks
    // that result: "rotor power?" is no power coefficient.
    if (const std::vector<std::string>& head = words.outputs[p].head; !phrase.head.empty()) {
      const std::string last = normalize_word(phrase.head.back());
      const auto heads = [&](const std::vector<std::string>& name) {
        const auto at = std::find(name.begin(), name.end(), last);
        return at != name.end() && std::all_of(at + 1, name.end(), [](const std::string& w) { return ends_as_past_participle(w); });
      };
      if (!heads(head) && std::find(head.begin(), head.end(), last) != head.end()) {
        OutputList headed;
        for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
          if (o != p && !same_quantity(words, o, p) && heads(words.outputs[o].head)) headed.push_back(o);
        if (headed.size() == 1) return {procedure.outputs[headed[0]].symbol, false};
        if (!headed.empty()) return {std::nullopt, false, false, symbols_of(procedure, headed)};
      }
    }
    // Words after the name, up to the question mark that closes its
    // sentence with no value between ("long line, sending end current
    // kA/m?"), are asked too: one that names a result the primary does
    // not hold says the primary is not what is asked.
    if (names_another_result_after(words, question, phrase, p)) return {std::nullopt, false, false};
    // The primary quantity, in the unit the question writes it in.
    OutputList same;
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (o == p || same_quantity(words, o, p)) same.push_back(o);
    return {same.size() > 1 ? one_quantity(procedure, words, same, question) : primary, true};
  }
  // A head that is the unit counted ("how many kVA") asks for the result
  // in that unit, when one quantity has it; with none, its words may name
  // one ("how many kWh ... per kg" of the kWh/kg figure).
  if (const std::optional<AskedUnit>& unit = question.counted_unit) {
    OutputList in_unit, exact;
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (const std::optional<ParsedUnit> u = output_unit(procedure.outputs[o]); u && dimensions_equal(u->dim, unit->unit.dim)) {
        in_unit.push_back(o);
        if (same_unit(*u, unit->unit)) exact.push_back(o);
      }
    // A flow counted with its time said apart ("how many kilograms of
    // water per hour") is the one result in that unit among those its
    // words name: another in the unit, or the one named in another unit
    // of the kind, is no answer in the unit counted.
    if (unit->per_tokens > 0) {
      const OutputList named = by_complement(words, in_unit, phrase.complement);
      const auto unnamed = [&](std::size_t o) {
        return !named.empty() && std::find(named.begin(), named.end(), o) == named.end();
      };
      std::erase_if(exact, unnamed);
      if (exact.size() == 1) return {procedure.outputs[exact[0]].symbol, false};
      return {std::nullopt, false, false, symbols_of(procedure, exact)};
    }
    if (exact.size() == 1) return {procedure.outputs[exact[0]].symbol, false};
    if (in_unit.size() == 1) return {procedure.outputs[in_unit[0]].symbol, false};
    if (std::optional<std::string> one = one_quantity(procedure, words, in_unit, question)) return {one, false};
    if (!in_unit.empty()) return {counted_of(procedure, words, in_unit, question, phrase), false};
  }
  // A kind asked in words ("how long will it last") is the one result of
  // that kind, or one quantity in its units; results of several tie, and
  // the word names nothing else.
  if (const std::optional<AskedKind>& kind = question.asked_kind) {
    OutputList of_kind;
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (const std::optional<ParsedUnit> u = output_unit(procedure.outputs[o]))
        if (std::any_of(kind->dimensions.begin(), kind->dimensions.end(),
                        [&](const Dimension& d) { return dimensions_equal(u->dim, d); }))
          of_kind.push_back(o);
    if (of_kind.size() == 1) return {procedure.outputs[of_kind[0]].symbol, false};
    if (std::optional<std::string> one = one_quantity(procedure, words, of_kind, question)) return {one, false};
    return {std::nullopt, false, false, symbols_of(procedure, of_kind)};
  }
  const OutputPick pick = output_by_terms(procedure, words, question, phrase, asked, whole);
  return {pick.symbol, false, false, symbols_of(procedure, pick.tied)};
}

}  // namespace

namespace {

// Most results a message names; a capability with more says how many more.
constexpr std::size_t kMaxNamedResults = 8;

// The names of the outputs, each quantity once, joined with "or": "the
// maximum torque or the starting torque".
std::string result_names(const ProcedureRecord& procedure, const ProcedureWords& words,
                         const std::vector<std::string>& symbols) {
  std::vector<std::string> names;
  std::size_t more = 0;
  for (const std::string& symbol : symbols) {
    const std::optional<std::size_t> output = output_index(procedure, symbol);
    if (!output) continue;
    std::string name = "the " + words.outputs[*output].name;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    if (names.size() == kMaxNamedResults) {
      ++more;
      continue;
    }
    names.push_back(std::move(name));
  }
  if (more > 0) names.push_back(std::to_string(more) + " more");
  if (names.size() < 2) return names.empty() ? "" : names[0];
  return join(std::vector<std::string>(names.begin(), names.end() - 1), ", ") + " or " + names.back();
}

}  // namespace

Doubt unnamed_result_doubt(const ProcedureRecord& procedure, const ProcedureWords& words, const NounPhrase& phrase,
                           const AskedOutput& asked) {
  if (asked.tied.size() > 1)
    return make_doubt(Reason::AskedOutputTied, {join(phrase.head, " "), result_names(procedure, words, asked.tied)});
  std::vector<std::string> all;
  for (const OutputDecl& o : procedure.outputs) all.push_back(o.symbol);
  const std::string names = result_names(procedure, words, all);
  return make_doubt(Reason::NoResultNamed, {names.empty() ? "" : " (" + names + ")"});
}

MeaningParts meaning_parts(const std::string& meaning) {
  MeaningParts out;
  bool in_tail = false;
  for (const AskToken& t : tokens_of_text(meaning)) {
    if (t.kind != TokenKind::Word) continue;
    if (!in_tail && !out.head.empty() && is_connector_word(t.text) && t.text != "the" && t.text != "a" &&
        t.text != "an") {
      in_tail = true;
      continue;
    }
    if (is_stop_word(t.text)) continue;
    (in_tail ? out.tail : out.head).push_back(normalize_word(t.text));
  }
  return out;
}

bool said_of_output(const std::string& meaning, const std::vector<std::string>& said) {
  const MeaningParts parts = meaning_parts(meaning);
  const auto holds = [&](const std::vector<std::string>& words) {
    return std::search(words.begin(), words.end(), said.begin(), said.end()) != words.end();
  };
  return holds(parts.tail) && !holds(parts.head);
}

namespace {

// The asked words with each word that a one-word row of the lexicon's
// "result_names" names a result by ("loading": output over its rating) put
// as the words it means, where no result of the capability holds the word
// itself: a result named by that word is named by it as written.
std::vector<std::string> with_result_word_meanings(const ProcedureWords& words, const std::vector<std::string>& head) {
  std::vector<std::string> out;
  for (const std::string& h : head) {
    const std::string w = normalize_word(to_lower_case(h));
    const std::vector<std::string>& means = result_word_meaning(w);
    const std::string stem = word_stem(w);
    if (means.empty() || std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
          return o.terms.contains(w) || o.term_stems.contains(stem);
        })) {
      out.push_back(h);
      continue;
    }
    out.insert(out.end(), means.begin(), means.end());
  }
  return out;
}

// The asked terms of the head (asked_terms), where a word that is the
// whole symbol of one of the results stands for that result alone: the
// lexicon's reading of it ("maximum power" of a module's "Pmax") is
// another capability's name, and "the steady-state limit Pmax" of a power
// transfer is its result written Pmax.
std::vector<std::string> own_symbols_as_written(const ProcedureRecord& procedure, const std::vector<std::string>& head) {
  std::vector<std::string> terms = asked_terms(head);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const std::vector<std::string>& means = synonym_words(terms[i]);
    // Most terms have no reading after them: the symbols are compared last.
    if (means.empty() || i + means.size() >= terms.size() ||
        !std::equal(means.begin(), means.end(), terms.begin() + static_cast<std::ptrdiff_t>(i + 1)))
      continue;
    const bool own_symbol = std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& o) {
      return normalize_word(to_lower_case(o.symbol)) == terms[i];
    });
    if (!own_symbol) continue;
    terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(i + 1),
                terms.begin() + static_cast<std::ptrdiff_t>(i + 1 + means.size()));
  }
  return terms;
}

// The output the asked head names, checked whole.
AskedOutput output_of_head(const ProcedureRecord& procedure, const ProcedureWords& words, const Annotation& question,
                           std::vector<std::string> head) {
  const NounPhrase& phrase = question.asked_phrase;
  // Only beside a word that names one of the results ("power output"):
  // "the density-corrected output" is the output asked. A letter names
  // none ("output W?": the "w" of a result given "in W/m^2").
  if (std::any_of(head.begin(), head.end(), [&](const std::string& h) {
        return utf8::length(h) > 1 && !says_a_result(phrase.head, normalize_word(h)) &&
               names_a_result(words, normalize_word(h));
      }))
    std::erase_if(head, [&](const std::string& h) { return says_a_result(phrase.head, normalize_word(h)); });
  const std::vector<AskedWord> whole = asked_word_list(words, head);
  AskedOutput out = pick_asked_output(procedure, words, question, phrase, own_symbols_as_written(procedure, head), whole);
  // Whatever path named it, an output is the one asked only when it holds
  // every asked word that names one of the results: the primary never
  // stands in for a result the question names otherwise.
  const std::optional<std::size_t> o = out.symbol ? output_index(procedure, *out.symbol) : std::nullopt;
  // Nor when one asked word only says which one it is, and neither it nor
  // the words said with it say what it is: "the absolute" names no air
  // mass, "the earth" no current; "the absolute (pressure-corrected) air
  // mass" does. Beside another word it may stand for the quantity ("the
  // sky diffuse", "direct normal?").
  // Several words name it in part where they are a phrase of what it is
  // said of, not of it: "the secondary voltage" is no "phase shift of the
  // secondary voltage".
  const auto named_in_part = [&] {
    if (out.names_capability) return false;
    std::vector<std::string> said;
    for (const std::string& h : with_result_word_meanings(words, phrase.head))
      if (std::string w = normalize_word(h); !passed_over(w)) said.push_back(std::move(w));
    if (said.empty()) return false;
    if (said.size() > 1) return said_of_output(procedure.outputs[*o].meaning, said);
    return !names_quantity(procedure, words, *o, said_with_asked(question.tokens, phrase),
                           asked_how_much(question.tokens, phrase));
  };
  if (o && !out.by_lexicon && !question.counted_unit && !question.asked_kind && (!matched_whole(words, *o, whole) || named_in_part()))
    out.symbol.reset();
  // Nor where its words say another noun after the asked ones ("wind power
  // density" of "the wind power"). A noun of a kind that several results
  // are ("sun angle") names none of them, even where it closes the words of
  // one ("solar zenith angle"): they are named.
  if (o && out.symbol && !out.by_lexicon && !question.counted_unit && !question.asked_kind) {
    const std::vector<std::string> asked = own_symbols_as_written(procedure, head);
    if (adds_head_noun(words, *o, asked)) return {std::nullopt, false, false};
    const OutputList alike = of_asked_kind_alike(procedure, words, asked, *o);
    if (std::any_of(alike.begin(), alike.end(), [&](std::size_t x) { return !same_quantity(words, x, *o); }))
      return {std::nullopt, false, false, symbols_of(procedure, alike)};
  }
  return out;
}

// The dimensions of the kind the word names, by the lexicon's
// "kind_words" ("angle": of degrees); none for another word. The rows are
// read once per process, by form.
const std::vector<Dimension>& kind_word_dimensions(const std::string& word) {
  static const std::unordered_map<std::string, std::vector<Dimension>, TextHash, std::equal_to<>> by_form = [] {
    std::unordered_map<std::string, std::vector<Dimension>, TextHash, std::equal_to<>> out;
    for (const JsonValue& row : reader_lexicon().section("kind_words"))
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<Dimension>& dims = out[std::string(form)];
        for (std::string_view unit : row_texts(row, "units"))
          if (TextResult<ParsedUnit> u = parse_unit(unit); u.ok()) dims.push_back(u.value().dim);
      }
    return out;
  }();
  static const std::vector<Dimension> kNone;
  const auto at = by_form.find(word);
  return at == by_form.end() ? kNone : at->second;
}

// Fewest letters of a symbol that names a result alone: one letter ("P",
// "V") is written for many quantities.
constexpr std::size_t kLeastSymbolLetters = 2;
// The small Greek letters, alpha to omega.
constexpr char32_t kSmallAlpha = 0x03B1;
constexpr char32_t kSmallOmega = 0x03C9;

// The outputs whose symbol, compared as symbols are (symbol_key), is key.
OutputList outputs_with_key(const ProcedureRecord& procedure, const std::string& key) {
  OutputList out;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
    if (symbol_key(procedure.outputs[o].symbol) == key) out.push_back(o);
  return out;
}

// The outputs a symbol of the lexicon names: those whose words hold every
// word of its quantity ("delta": the declination; "T_c": the cell
// temperature). None where the words of an input that is a quantity (not a
// choice: "declination formula") hold them all as well and no output is
// named by exactly those words: the symbol may be that input's.
OutputList outputs_of_meaning(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const std::vector<std::string>& means) {
  OutputList out;
  bool exactly = false;
  const WordSet named(means.begin(), means.end());
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    const OutputWords& output = words.outputs[o];
    if (!std::all_of(means.begin(), means.end(), [&](const std::string& w) { return output.terms.contains(w); })) continue;
    out.push_back(o);
    exactly = exactly || WordSet(output.base_words.begin(), output.base_words.end()) == named;
  }
  bool of_an_input = false;
  for (std::size_t i = 0; i < words.inputs.size() && i < procedure.inputs.size(); ++i)
    of_an_input = of_an_input || (!is_choice_input(procedure.inputs[i]) &&
                                  std::all_of(means.begin(), means.end(), [&](const std::string& w) {
                                    return words.inputs[i].main_words.contains(w);
                                  }));
  if (of_an_input && !exactly) out.clear();
  return out;
}

// The words said after the token at k in the question's clause, up to its
// first number, in lower case; whether a per-unit mark ("pu", "p.u.", "per
// unit", "per-unit") is among them.
struct WordsAfter {
  std::vector<std::string> words;
  bool per_unit = false;
};

WordsAfter words_said_after(const Annotation& question, std::size_t k) {
  const std::vector<AskToken>& tokens = question.tokens;
  WordsAfter out;
  for (std::size_t n = k + 1; n < question.clause.second && n < tokens.size(); ++n) {
    if (tokens[n].kind == TokenKind::Number || tokens[n].kind == TokenKind::Group) break;
    out.per_unit = out.per_unit || list_reading::per_unit_mark(tokens, n - 1) > 0;
    if (tokens[n].kind == TokenKind::Word) out.words.push_back(to_lower_case(tokens[n].text));
  }
  // A hyphened word is the mark when its pieces, written apart after a
  // value, would be ("per-unit" as "1 per unit").
  for (const std::string& w : out.words)
    if (const std::vector<std::string> pieces = cut_pieces(w, '-'); pieces.size() == 2) {
      const std::vector<AskToken> apart = tokens_of_text("1 " + pieces[0] + " " + pieces[1]);
      out.per_unit = out.per_unit || list_reading::per_unit_mark(apart, 0) == 2;
    }
  return out;
}

// The output a question names by one Latin letter and the words after it
// that say each subscript of its symbol ("|Z| in per unit on the new base"
// of Z_pu_new, "R in pu on the new base" of R_pu_new): of the declared
// symbols that open with the letter and whose every subscript is said, the
// one with the most, when it is one output's and its words hold every other
// word said after the letter. None where an input's symbol says as many
// ("R in pu" of R_pu), where a subscript is a small word that says nothing
// of its own ("P_in" of "P in kW"), where none is said, or where a word
// said is none of the output's ("P, the power the turbine takes from the
// wind" is no P_wind).
std::optional<std::string> output_by_letter_and_subscripts(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                           const Annotation& question) {
  const NounPhrase& phrase = question.asked_phrase;
  if (phrase.head_positions.empty()) return std::nullopt;
  const std::size_t k = phrase.head_positions[0];
  const std::string& raw = question.tokens[k].raw;
  if (raw.size() != 1 || !is_ascii_letter(static_cast<unsigned char>(raw[0]))) return std::nullopt;
  const std::string letter = to_lower_case(raw);
  static const std::set<std::string>& per_unit_forms = list_reading::list_words().per_unit;
  const WordsAfter after = words_said_after(question, k);
  WordSet said;
  for (const std::string& w : after.words) {
    said.insert(w);
    for (const std::string& piece : cut_pieces(w, '-')) said.insert(piece);
  }
  // A subscript may be said right before the letter too, in the words
  // that run into it ("new R pu?" of R_pu_new, as "R pu new?"): a phone
  // writes the symbol's pieces apart, in either order.
  for (std::size_t n = k; n > question.clause.first && question.tokens[n - 1].kind == TokenKind::Word; --n)
    said.insert(to_lower_case(question.tokens[n - 1].text));
  const auto is_said = [&](const std::string& piece) {
    return said.contains(piece) || (after.per_unit && per_unit_forms.contains(piece));
  };
  // The subscripts said of a symbol that opens with the letter; none
  // where it opens otherwise or one of them is unsaid.
  const auto subscripts_said = [&](std::string_view symbol) -> std::optional<std::size_t> {
    const std::vector<std::string> pieces = cut_pieces(to_lower_case(symbol), '_');
    if (pieces.empty() || pieces[0] != letter) return std::nullopt;
    for (std::size_t i = 1; i < pieces.size(); ++i)
      if (utf8::length(pieces[i]) < 2 || is_stop_word(pieces[i]) || is_connector_word(pieces[i]) || !is_said(pieces[i]))
        return std::nullopt;
    return pieces.size() - 1;
  };
  std::size_t most = 0, with_most = 0;
  std::optional<std::size_t> output;
  const auto count = [&](std::string_view symbol, std::optional<std::size_t> as_output) {
    const std::optional<std::size_t> n = subscripts_said(symbol);
    if (!n || *n < most) return;
    if (*n > most) {
      most = *n;
      with_most = 0;
      output.reset();
    }
    ++with_most;
    if (as_output) output = as_output;
  };
  for (const InputDecl& input : procedure.inputs) count(input.symbol, std::nullopt);
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o) count(procedure.outputs[o].symbol, o);
  if (most == 0 || with_most != 1 || !output) return std::nullopt;
  // Every other word said after the letter is a word of the output's.
  const OutputWords& named = words.outputs[*output];
  const std::vector<std::string> subscripts = cut_pieces(to_lower_case(procedure.outputs[*output].symbol), '_');
  for (const std::string& w : after.words) {
    const std::vector<std::string> pieces = cut_pieces(w, '-');
    const bool held = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
      const std::string normal = normalize_word(piece);
      return is_stop_word(normal) || is_connector_word(normal) || named.terms.contains(normal) ||
             std::find(subscripts.begin(), subscripts.end(), piece) != subscripts.end();
    });
    if (!held) return std::nullopt;
  }
  return procedure.outputs[*output].symbol;
}

// The output a question names by its symbol alone, its asked head one token
// and no word of the capability's: an output's own symbol whole, in any case
// and with or without "_" ("P_ac" of pac, "P_mp" of Pmp); an output's symbol
// with a word of its meaning as the subscript ("GHI_clear" of the clear-sky
// ghi); else a symbol of the lexicon whose quantity is one result's
// ("delta", "T_c", "omega"), one quantity in several units told apart by
// the unit asked; else a base and a subscript that say a result
// (subscript_names: "T_out" of the outlet temperature T2). A name after it
// ("omega (hour angle)") that names a result must name that one whole. None where the symbol is also an
// input's (it is the input), where it names results of several
// quantities, or where it names none.
std::optional<std::string> output_by_symbol(const ProcedureRecord& procedure, const ProcedureWords& words,
                                            const Annotation& question) {
  const NounPhrase& phrase = question.asked_phrase;
  if (phrase.head_positions.size() != 1) return std::nullopt;
  const std::size_t k = phrase.head_positions[0];
  // A symbol opening with a small Greek letter is read with the letter's
  // name ("δ": delta, "δmax": delta_max), a symbol of its own as one of
  // several letters is; a capital delta writes a change ("ΔP"), no
  // quantity alone.
  const std::string& written = question.tokens[k].raw;
  std::size_t after_first = 0;
  const char32_t first = written.empty() ? 0 : utf8::decode(written, after_first);
  const std::string raw = first >= kSmallAlpha && first <= kSmallOmega ? normalize_word(written) : written;
  const std::string key = symbol_key(raw);
  // One Latin letter alone ("What is P?") may be any quantity written so: it
  // names none (output_by_letter_and_subscripts reads the words after it).
  if (utf8::length(key) < kLeastSymbolLetters || std::any_of(words.inputs.begin(), words.inputs.end(),
                                 [&](const InputWords& input) { return input.symbol_key == key; }))
    return std::nullopt;
  OutputList named = outputs_with_key(procedure, key);
  if (const std::size_t cut = raw.find('_'); named.empty() && cut != std::string::npos && cut > 0) {
    const std::string subscript = normalize_word(to_lower_case(raw.substr(cut + 1)));
    for (std::size_t o : outputs_with_key(procedure, symbol_key(raw.substr(0, cut))))
      if (holds_form(words.outputs[o].terms, words.outputs[o].term_stems, subscript)) named.push_back(o);
  }
  if (named.empty())
    if (const std::optional<SymbolMeaning> meaning = symbol_meaning(question.tokens, k))
      named = outputs_of_meaning(procedure, words, meaning->means);
  // A base and a subscript that says which of the results ("T_out" of the
  // outlet temperature T2); none where an input fits as well.
  if (named.empty())
    if (SubscriptNames by_subscript = subscript_names(words, raw); by_subscript.inputs.empty())
      named = std::move(by_subscript.outputs);
  if (named.empty() || !std::all_of(named.begin(), named.end(), [&](std::size_t o) { return same_quantity(words, named[0], o); }))
    return std::nullopt;
  for (const AskedWord& a : asked_word_list(words, phrase.complement))
    if (names_some_output(words, a) && !std::any_of(named.begin(), named.end(), [&](std::size_t o) {
          return holds(words.outputs[o].terms, words.outputs[o].term_stems, a);
        }))
      return std::nullopt;
  if (named.size() == 1) return procedure.outputs[named[0]].symbol;
  return one_quantity(procedure, words, named, question);
}

// The output a terse question (no question word) names by the capability's name and then one
// result's whole symbol, written exactly so ("single diode V at I=5A" of
// the terminal voltage V): the name's words say which capability, the
// symbol which result. None where a word before it names a result ("wind
// power P" may be any power of the wind), where an input or another output
// is written as the symbol, or where the symbol is in another case.
std::optional<std::string> own_symbol_after_name(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                 const Annotation& question) {
  const NounPhrase& phrase = question.asked_phrase;
  if (question.has_question_word || phrase.head_positions.size() < 2 || !phrase.complement.empty()) return std::nullopt;
  const std::string& raw = question.tokens[phrase.head_positions.back()].raw;
  const std::string key = symbol_key(raw);
  const OutputList named = outputs_with_key(procedure, key);
  if (named.size() != 1 || procedure.outputs[named[0]].symbol != raw ||
      std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& i) { return i.symbol_key == key; }))
    return std::nullopt;
  // A word of the name, whole or a piece of a hyphenated one, or a word
  // whose meaning is ("h2" of "hydrogen").
  const auto in_name = [&](const std::string& w) {
    return std::any_of(words.name_content.begin(), words.name_content.end(), [&](const std::string& n) {
      const std::vector<std::string> pieces = cut_pieces(n, '-');
      return n == w || std::find(pieces.begin(), pieces.end(), w) != pieces.end();
    });
  };
  const auto of_name = [&](const std::string& w) {
    const std::vector<std::string>& means = synonym_words(w);
    return in_name(w) || (!means.empty() && std::all_of(means.begin(), means.end(), in_name));
  };
  for (std::size_t i = 0; i + 1 < phrase.head.size(); ++i) {
    const std::string w = normalize_word(to_lower_case(phrase.head[i]));
    if (passed_over(w)) continue;
    const std::vector<std::string> pieces = cut_pieces(w, '-');
    if (!std::all_of(pieces.begin(), pieces.end(), of_name) || names_a_result(words, w)) return std::nullopt;
  }
  return procedure.outputs[named[0]].symbol;
}

}  // namespace

namespace {

// The words of the model in "what does <model> give for <quantity>" that
// some output holds ("the ideal-gas estimate" of the ideal-gas work): they
// say which result the quantity is, as words before it would ("the
// ideal-gas isothermal work"). A method's noun ("model", "estimate") or a
// name no output holds ("Faiman") says nothing of which.
std::vector<std::string> model_qualifiers(const ProcedureWords& words, const Annotation& question) {
  std::vector<std::string> out;
  const auto [start, end] = question.clause;
  const std::optional<std::pair<std::size_t, std::size_t>> model = giving_model_span(question.tokens, start, end);
  if (!model) return out;
  for (std::size_t k = model->first; k < model->second; ++k) {
    const AskToken& t = question.tokens[k];
    if (t.kind != TokenKind::Word) continue;
    const std::vector<AskedWord> said = asked_word_list(words, {t.text});
    if (said.size() == 1 && names_some_output(words, said[0])) out.push_back(t.text);
  }
  return out;
}

// The output the asked words name, by its head, its symbol or the words
// before a noun of a kind.
AskedOutput output_by_words(const ProcedureRecord& procedure, const ProcedureWords& words,
                            const Annotation& question) {
  std::vector<std::string> head =
      with_result_word_meanings(words, with_result_names(asked_head(words, question.asked_phrase, question)));
  if (const std::vector<std::string> qualifiers = model_qualifiers(words, question); !qualifiers.empty())
    head.insert(head.begin(), qualifiers.begin(), qualifiers.end());
  AskedOutput out = output_of_head(procedure, words, question, head);
  // A symbol asked alone names its output whole, whichever path reads it
  // ("Find: FF" of the fill factor, whose symbol its words hold).
  if (out.tied.empty())
    if (std::optional<std::string> symbol = output_by_symbol(procedure, words, question);
        symbol && (!out.symbol || out.symbol == symbol)) {
      out.symbol = std::move(symbol);
      out.by_symbol = true;
      return out;
    }
  if (out.tied.empty() && !out.symbol)
    if (std::optional<std::string> symbol = own_symbol_after_name(procedure, words, question)) {
      out.symbol = std::move(symbol);
      out.by_symbol = true;
      return out;
    }
  // The letter and subscripts name the output whole where the head names
  // it too ("R pu new?"): its pieces are the symbol's, no input's words.
  if (out.tied.empty())
    if (std::optional<std::string> symbol = output_by_letter_and_subscripts(procedure, words, question);
        symbol && (!out.symbol || out.symbol == symbol)) {
      out.symbol = std::move(symbol);
      out.by_symbol = true;
      out.by_subscripts = true;
      return out;
    }
  // A noun of a kind of quantity after a result's own words ("the elevation
  // angle" of a "solar elevation in degrees") says what kind it is: where
  // the whole head names no result, the words before it name the one
  // asked, when it is of that kind; another result is never given for it.
  if (out.symbol || !out.tied.empty()) return out;
  // A noun of a kind alone with its quantity's words after it ("the rate
  // of hydrogen consumption") says the kind as it would after them ("the
  // hydrogen consumption rate").
  const NounPhrase& phrase = question.asked_phrase;
  if (head.size() == 1 && phrase.head.size() == 1 && !phrase.complement.empty()) {
    AskedOutput of = output_of_head(procedure, words, question, phrase.complement);
    const std::optional<std::size_t> o = of.symbol ? output_index(procedure, *of.symbol) : std::nullopt;
    return o && of_kind_word(procedure.outputs[*o], normalize_word(head[0])) ? of : out;
  }
  if (head.size() < 2) return out;
  AskedOutput before = output_of_head(procedure, words, question, {head.begin(), head.end() - 1});
  const std::optional<std::size_t> o = before.symbol ? output_index(procedure, *before.symbol) : std::nullopt;
  return o && of_kind_word(procedure.outputs[*o], normalize_word(head.back())) ? before : out;
}

}  // namespace

AskedOutput read_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const Annotation& question) {
  // A quotient of two quantities of one kind names the result that is that
  // quotient, side by side.
  const std::optional<QuotientOutput> quotient = output_by_quotient(procedure, words, question);
  if (quotient && (quotient->symbol || !quotient->tied.empty())) {
    AskedOutput out;
    out.symbol = quotient->symbol;
    out.tied = quotient->tied;
    out.by_quotient = true;
    return out;
  }
  // A complement that runs into a stated value says what the value is
  // ("gmd for phase spacings 3m, 4m and 5m?"), not which result is asked.
  const NounPhrase& phrase = question.asked_phrase;
  const std::size_t after = phrase.complement_positions.empty() ? 0 : phrase.complement_positions.back() + 1;
  AskedOutput out;
  if (after > 0 && after < question.tokens.size() && (question.tokens[after].kind == TokenKind::Number ||
                                                     question.tokens[after].kind == TokenKind::Group)) {
    Annotation without = question;
    without.asked_phrase.complement.clear();
    without.asked_phrase.complement_positions.clear();
    out = output_by_words(procedure, words, without);
  } else {
    out = output_by_words(procedure, words, question);
  }
  // Where its sides name none, the asked words may name a result that is a
  // quotient ("the ratio of the GMD to the arithmetic mean of the three
  // spacings"), never a quantity on one of its sides ("the real-gas work
  // over the ideal-gas work" is no real-gas work).
  if (quotient && out.symbol)
    if (const std::optional<std::size_t> o = output_index(procedure, *out.symbol); !o || !is_quotient(procedure.outputs[*o]))
      out.symbol.reset();
  // A result that is a quotient is named by its numerator's words or by a
  // quotient word, never by its divisor's words alone: "the geometric mean
  // spacing" is no "GMD divided by the arithmetic mean spacing". The unit a
  // meaning ends with ("energy over the period in MWh") is no divisor.
  if (out.symbol && !out.by_symbol && !out.by_subscripts)
    if (const std::optional<std::size_t> o = output_index(procedure, *out.symbol); o && is_quotient(procedure.outputs[*o])) {
      std::string_view text = procedure.outputs[*o].meaning;
      if (const std::size_t unit = text.rfind(" in "); unit != std::string_view::npos) text = text.substr(0, unit);
      const std::vector<AskToken>& meaning = tokens_of_text(text);
      if (const std::optional<QuotientSides> sides = quotient_sides(meaning, 0, meaning.size(), true)) {
        bool numerator = false;
        bool divisor = false;
        for (const std::vector<std::string>* said : {&phrase.head, &phrase.complement})
          for (const std::string& word : *said) {
            const std::string w = normalize_word(word);
            numerator = numerator || is_quotient_word(w) || sides->numerator.contains(w);
            divisor = divisor || sides->denominator.contains(w);
          }
        if (divisor && !numerator) out.symbol.reset();
      }
    }
  return out;
}

namespace {

// Most words between "at" and the number of the place it states ("at the
// 140 m hub", "at a 150 m hub").
constexpr std::size_t kMostWordsBeforePlace = 1;

// The input whose symbol closes an output's meaning after a word of the
// place a result is asked at (the lexicon's role "result_place": "wind
// speed at h2" gives h2); empty for another meaning.
std::string place_input_of(const OutputDecl& output) {
  static const LexiconWords& place = role_words("result_place");
  const std::vector<AskToken>& tokens = tokens_of_text(output.meaning);
  if (tokens.size() < 2 || !place.contains(tokens[tokens.size() - 2].text)) return "";
  return tokens.back().raw;
}

}  // namespace

bool has_output_at_place(const ProcedureRecord& procedure) {
  return std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                     [](const OutputDecl& o) { return !place_input_of(o).empty(); });
}

std::optional<std::string> output_at_stated_place(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                  const Annotation& question, const std::vector<PlacedValue>& placed,
                                                  const ModelData& model) {
  const std::vector<AskToken>& tokens = question.tokens;
  const NounPhrase& phrase = question.asked_phrase;
  // The input whose symbol the token at n writes ("h2"); empty for none.
  const auto input_written_at = [&](std::size_t n) {
    for (std::size_t i = 0; i < words.inputs.size() && i < procedure.inputs.size(); ++i)
      if (n < tokens.size() && tokens[n].kind == TokenKind::Word && words.inputs[i].symbol_key == symbol_key(tokens[n].raw))
        return procedure.inputs[i].symbol;
    return std::string();
  };
  // The place the question states: the input of the value, or the input
  // written by its symbol, after a word of the place ("at") in its
  // question clause ("v at 80 m", "v at h2"); else the input written by
  // its symbol in brackets right after the asked head ("v(h2)").
  static const LexiconWords& at_place_words = role_words("result_place");
  std::string place;
  const auto [start, end] = question.clause;
  // The place said right after the asked words first ("6.2 m/s at 30 m.
  // v at 100 m?": the 100 m), then the first in the clause.
  const std::size_t head = phrase.head_positions.empty() ? start : std::max(start, phrase.head_positions.back());
  const auto place_from = [&](std::size_t from) {
    for (std::size_t k = from; k < end && k < tokens.size() && place.empty(); ++k) {
      if (tokens[k].kind != TokenKind::Word || !at_place_words.contains(tokens[k].text)) continue;
      std::size_t n = k + 1;
      while (n < tokens.size() && n <= k + 1 + kMostWordsBeforePlace && tokens[n].kind == TokenKind::Word &&
             is_stop_word(tokens[n].text))
        ++n;
      for (const PlacedValue& value : placed)
        if (value.first == n && n < tokens.size() && tokens[n].kind == TokenKind::Number) place = value.symbol;
      if (place.empty()) place = input_written_at(n);
    }
  };
  place_from(head);
  if (place.empty()) place_from(start);
  if (const std::size_t h = phrase.head_positions.empty() ? tokens.size() : phrase.head_positions.back();
      place.empty() && h + 3 < tokens.size() && tokens[h + 1].raw == "(" && !tokens[h + 1].after_space &&
      tokens[h + 3].raw == ")")
    place = input_written_at(h + 2);
  if (place.empty()) return std::nullopt;
  std::optional<std::size_t> at_place;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
    if (place_input_of(procedure.outputs[o]) == place) {
      if (at_place) return std::nullopt;
      at_place = o;
    }
  if (!at_place) return std::nullopt;
  // The asked words name no other thing: a placeholder ("whats it"), the
  // letter the output's symbol opens with ("v" of v2), the output's own
  // words or the capability's name ("what would the log profile give");
  // never an input, another result, a kind of quantity ("what power at 80
  // m" of a power law), a quantity of another capability ("what
  // roughness") or a word the capability does not know ("what gust").
  // Nor do words that ask what it comes to there ("what would we see",
  // "what does a log-law extrapolation give").
  static const LexiconWords& place_asking = role_words("place_asking");
  // A hyphenated word is checked by its pieces ("log-law").
  const OutputDecl& output = procedure.outputs[*at_place];
  std::vector<std::string> said;
  for (const std::string& raw : phrase.head)
    for (std::string& piece : cut_pieces(raw, '-'))
      if (!piece.empty()) said.push_back(std::move(piece));
  for (const std::string& raw : said) {
    const std::string w = normalize_word(raw);
    if (passed_over(w) || words.outputs[*at_place].terms.contains(w) || place_asking.contains(w)) continue;
    if (utf8::length(w) == 1 && to_lower_case(output.symbol.substr(0, 1)) == w) continue;
    if (names_a_result(words, w) || std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& input) {
          return input.words.contains(w) || input.symbol_key == symbol_key(raw);
        }))
      return std::nullopt;
    const bool a_kind = model.kinds.find(w) != model.kinds.end() || !kind_word_dimensions(w).empty();
    if (a_kind || !words.name_and_topic.contains(w)) return std::nullopt;
  }
  return output.symbol;
}

bool of_kind_word(const OutputDecl& output, const std::string& word) {
  const std::vector<Dimension>& kinds = kind_word_dimensions(word);
  const std::optional<ParsedUnit> unit = kinds.empty() ? std::nullopt : output_unit(output);
  return unit && std::any_of(kinds.begin(), kinds.end(), [&](const Dimension& d) { return dimensions_equal(unit->dim, d); });
}

const AskedOutput& read_asked_output_once(const ProcedureRecord& procedure, const ProcedureWords& words,
                                          const Annotation& question) {
  ReadOnce& once = question.read_once;
  return *once.kept(once.asked_outputs, {&procedure, &words}, [&] {
    return std::make_shared<const AskedOutput>(read_asked_output(procedure, words, question));
  });
}

AskedOutput read_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const std::vector<AskToken>& tokens) {
  return read_asked_output(procedure, words, annotate_as_read(tokens));
}

AskedOutput read_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens) {
  return read_asked_output(procedure, procedure_words(procedure), tokens);
}

std::optional<std::string> find_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens) {
  return read_asked_output(procedure, tokens).symbol;
}

}  // namespace qv
