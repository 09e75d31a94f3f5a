// The output the asked terms name (output_terms.h): the head term against
// the outputs' words, of the outputs that hold the asked words whole, ties
// told apart by the question's other words, and one quantity in several
// units told apart by units.
#include "reader/output_terms.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/asked_phrase.h"
#include "reader/lexicon.h"
#include "reader/method_names.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"

namespace qv {

namespace {

const OutputDecl* find_output(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const OutputDecl& o : procedure.outputs)
    if (o.symbol == symbol) return &o;
  return nullptr;
}

}  // namespace

// The primary output when the procedure declares it, else its only output.
std::optional<std::string> primary_output(const ProcedureRecord& procedure) {
  if (find_output(procedure, procedure.primary)) return procedure.primary;
  if (procedure.outputs.size() == 1) return procedure.outputs[0].symbol;
  return std::nullopt;
}

// Outputs that tie: one quantity in several units is the one in the unit
// asked, else the primary, when it is one of them, else the first
// declared; none when the stated values are in another of its units than
// the primary's and no unit is asked, and none for different quantities.
std::optional<std::string> one_quantity(const ProcedureRecord& procedure, const ProcedureWords& words,
                                        const OutputList& tied, const Annotation& question) {
  if (tied.empty()) return std::nullopt;
  for (std::size_t o : tied)
    if (!same_quantity(words, tied[0], o)) return std::nullopt;
  const OutputList formed = by_number_form(procedure, tied, question);
  if (formed.size() == 1) return procedure.outputs[formed[0]].symbol;
  const OutputList asked = by_asked_unit(procedure, formed, question);
  if (asked.size() == 1) return procedure.outputs[asked[0]].symbol;
  // A unit said in words apart from any value ("I need it in seconds")
  // that the meaning of one of them is given in asks that one; said of two
  // ("seconds would suit better than minutes"), it leaves them tied.
  static const LexiconWords& spoken = role_words("spoken_unit");
  OutputList said_in;
  const std::vector<AskToken>& tokens = question.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || !spoken.contains(tokens[k].text)) continue;
    if (k > 0 && tokens[k - 1].kind == TokenKind::Number) continue;
    const std::string word = normalize_word(tokens[k].text);
    for (std::size_t o : asked)
      if (words.outputs[o].meaning_words.contains(word) && std::find(said_in.begin(), said_in.end(), o) == said_in.end())
        said_in.push_back(o);
  }
  if (said_in.size() == 1) return procedure.outputs[said_in[0]].symbol;
  if (said_in.size() > 1) return std::nullopt;
  // With no unit asked, the quantity comes in the unit the question writes
  // its values in: "powers in kW ... output?" is the output in kW.
  const OutputList stated = by_stated_unit(procedure, words, asked, question);
  if (stated.size() == 1) return procedure.outputs[stated[0]].symbol;
  for (std::size_t o : stated)
    if (procedure.outputs[o].symbol == procedure.primary) return procedure.primary;
  return procedure.outputs[stated[0]].symbol;
}

namespace {

bool named_by(const ProcedureWords& words, std::size_t o, const std::string& head) {
  const std::vector<std::string>& symbol = words.outputs[o].symbol_words;
  return head_is(words.outputs[o].head, head) || std::find(symbol.begin(), symbol.end(), head) != symbol.end();
}

std::optional<std::string> output_by_name(const ProcedureRecord& procedure, const ProcedureWords& words,
                                          const std::string& head) {
  if (!head_is(words.name_head, head) || procedure.outputs.empty()) return std::nullopt;
  return primary_output(procedure);
}

std::optional<std::string> output_by_clause(const ProcedureRecord& procedure, const ProcedureWords& words,
                                            const Annotation& question) {
  if (procedure.outputs.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = question.clause;
  // The name of a stated value ("air density 1.225") and the units of the
  // values ("m" of "60 m") say what the values are, not what is asked: they
  // make no "wind power density in W/m^2" of "the figure for the wind
  // power through a 60 m rotor ... air density 1.225 kg/m3".
  std::vector<bool> value_name(tokens.size(), false);
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Number) continue;
    for (std::size_t n : question.name_before_token(k))
      if (n < value_name.size()) value_name[n] = true;
    if (const std::optional<UnitRun>& unit = question.unit_after_token(k))
      for (std::size_t n = k + 1; n <= k + unit->tokens && n < value_name.size(); ++n) value_name[n] = true;
  }
  WordSet clause;
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || value_name[k] || names_own_model_only(words, question, k)) continue;
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (passed_over(w)) continue;
    for (const std::string& m : synonym_words(w)) clause.insert(m);
    clause.insert(std::move(w));
  }
  std::size_t best = 0;
  OutputList tied;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o) {
    const std::size_t score = count_shared_words(clause, words.outputs[o].clause_terms);
    if (score > best) {
      best = score;
      tied.clear();
    }
    if (score == best && score > 0) tied.push_back(o);
  }
  if (tied.size() == 1) return procedure.outputs[tied[0]].symbol;
  return one_quantity(procedure, words, tied, question);
}

// Of the tied outputs, those whose meaning has the asked head for its own
// ("power in the wind" rather than "wind power density", which its symbol
// only names), when any has.
OutputList by_meaning_head(const ProcedureWords& words, const OutputList& tied, const std::string& head) {
  OutputList kept;
  for (std::size_t o : tied)
    if (head_is(words.outputs[o].head, head)) kept.push_back(o);
  return kept.empty() ? tied : kept;
}

// The asked term that names the output: the one asked word, else the last
// of more than one character ("the wind speed at the disc", not "v").
std::optional<std::string> head_term(const std::vector<std::string>& asked) {
  if (asked.size() == 1) return asked[0];
  std::optional<std::string> head;
  for (const std::string& t : asked)
    if (utf8::length(t) > 1) head = t;
  return head;
}

// The outputs the head term names (by the head of their meaning or a piece
// of their symbol), with any output whose words hold more of the asked
// words than theirs: "the slack real power" of the "slack real power
// injection", not the "reactive power of each PV generator"; "the reactive
// power of the slack bus" is the "slack reactive power injection". Every
// output when the head names none (none_named). Only outputs that hold the
// asked words whole are kept.
OutputList named_candidates(const ProcedureRecord& procedure, const ProcedureWords& words, const std::string& head,
                            const std::vector<std::string>& asked, const std::vector<std::string>& complement,
                            const std::vector<AskedWord>& whole, bool& none_named) {
  OutputList candidates;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
    if (named_by(words, o, head)) candidates.push_back(o);
  const auto asked_held = [&](std::size_t o) {
    const WordSet& terms = words.outputs[o].terms;
    if (!terms.contains(head)) return std::size_t{0};
    const auto held = [&](const std::string& t) { return terms.contains(t); };
    return static_cast<std::size_t>(std::count_if(asked.begin(), asked.end(), held) +
                                    std::count_if(complement.begin(), complement.end(), held));
  };
  std::size_t named_best = 0;
  for (std::size_t o : candidates) named_best = std::max(named_best, asked_held(o));
  if (!candidates.empty())
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (asked_held(o) > named_best && std::find(candidates.begin(), candidates.end(), o) == candidates.end())
        candidates.push_back(o);
  std::erase_if(candidates, [&](std::size_t o) { return !matched_whole(words, o, whole); });
  none_named = candidates.empty();
  if (none_named)
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (matched_whole(words, o, whole)) candidates.push_back(o);
  return candidates;
}

// The dimension of the kind the head term names, when no output is named by
// it and it is the name of a kind of quantity this capability reads or
// gives ("voltage"): an output of another dimension that only holds the
// word is another quantity ("the voltage" is no "voltage regulation" in
// percent; "how much energy ... in Wh" may be the energy in Wh).
std::optional<Dimension> head_kind_dimension(const ProcedureRecord& procedure, const std::string& head) {
  std::optional<Dimension> dimension;
  const auto kind_unit = [&](const auto& decl) {
    if (!dimension && decl.kind == head)
      if (TextResult<ParsedUnit> unit = parse_unit(decl.unit); unit.ok() && !is_dimensionless(unit.value().dim))
        dimension = unit.value().dim;
  };
  std::for_each(procedure.inputs.begin(), procedure.inputs.end(), kind_unit);
  std::for_each(procedure.outputs.begin(), procedure.outputs.end(), kind_unit);
  return dimension;
}

// Of the candidates, those that name the head and hold the most asked
// words: the head's own words first, then the words after it. A head that
// no candidate's words hold may be a form of a word of an output's own
// head: "the hydrogen consumption" of "hydrogen consumed".
OutputList best_scored(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& candidates,
                       const std::string& head, const std::vector<std::string>& asked,
                       const std::vector<std::string>& complement, bool none_named) {
  const std::optional<Dimension> head_dimension =
      none_named ? head_kind_dimension(procedure, head) : std::optional<Dimension>{};
  // A result given in per unit of the kind its own head names ("bus
  // voltage magnitudes (pu)") is of that kind, though its number has no
  // dimension; a percentage is another quantity.
  const auto per_unit_of_head = [&](std::size_t o) {
    const std::string& meaning = procedure.outputs[o].meaning;
    const bool per_unit = meaning.find("(pu)") != std::string::npos || meaning.find("in per unit") != std::string::npos;
    return per_unit && std::any_of(words.outputs[o].head.begin(), words.outputs[o].head.end(),
                                   [&](const std::string& w) { return normalize_word(w) == head; });
  };
  const auto of_head_kind = [&](std::size_t o) {
    if (!head_dimension) return true;
    const std::optional<ParsedUnit> unit = output_unit(procedure.outputs[o]);
    return (unit && dimensions_equal(unit->dim, *head_dimension)) || per_unit_of_head(o);
  };
  const bool held = std::any_of(candidates.begin(), candidates.end(),
                                [&](std::size_t o) { return words.outputs[o].terms.contains(head); });
  const std::string head_stem = word_stem(head);
  auto names_head = [&](std::size_t o) {
    if (held) return words.outputs[o].terms.contains(head) && of_head_kind(o);
    return std::any_of(words.outputs[o].head.begin(), words.outputs[o].head.end(),
                       [&](const std::string& w) { return word_stem(normalize_word(w)) == head_stem; });
  };
  std::size_t best = 0;
  OutputList tied;
  for (std::size_t o : candidates) {
    if (!names_head(o)) continue;
    const WordSet& terms = words.outputs[o].terms;
    const auto holds_term = [&](const std::string& t) { return terms.contains(t); };
    const auto score =
        static_cast<std::size_t>(std::count_if(asked.begin(), asked.end(), holds_term)) * (complement.size() + 1) +
        static_cast<std::size_t>(std::count_if(complement.begin(), complement.end(), holds_term));
    if (tied.empty() || score > best) {
      best = score;
      tied.clear();
    }
    if (score == best) tied.push_back(o);
  }
  return tied;
}

// Tied outputs of different quantities told apart by the question's other
// words, each test narrowing them only when it tells some apart.
OutputList tell_apart(const ProcedureRecord& procedure, const ProcedureWords& words, OutputList tied,
                      const Annotation& question, const NounPhrase& phrase, const std::string& head) {
  if (tied.size() > 1) tied = by_amount_asked(procedure, tied, question);
  if (tied.size() > 1) tied = by_numbered_thing(words, tied, question, phrase);
  if (tied.size() > 1) tied = by_meaning_head(words, tied, head);
  if (tied.size() > 1) tied = by_function_said(procedure, words, tied, question);
  if (tied.size() > 1) tied = by_complement(words, tied, phrase.complement);
  if (tied.size() > 1) tied = by_asked_unit(procedure, tied, question);
  if (tied.size() > 1) tied = by_leading_words(words, tied, question, phrase);
  if (tied.size() > 1) tied = by_subject(words, tied, question);
  if (tied.size() > 1) tied = by_clause_words(words, tied, question);
  // Last, the words right after the asked phrase, which may still qualify
  // it ("the internal EMF per phase").
  if (tied.size() > 1) {
    std::vector<std::string> after = said_with_asked(question.tokens, phrase);
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(phrase.head.size() + phrase.complement.size()));
    tied = by_complement(words, tied, after);
  }
  return tied;
}

// The words of an output's meaning after the lexicon's "worked_out_at"
// ("power at the given power coefficient"): the input it is worked out at,
// beside results that take no value of it. Empty where the meaning says
// none.
std::string given_input_words(const OutputDecl& output) {
  static const std::vector<std::string>& forms = role_forms("worked_out_at");
  const std::string meaning = to_lower_case(output.meaning);
  for (const std::string& form : forms)
    if (const std::size_t at = meaning.find(form + " "); at != std::string::npos)
      return meaning.substr(at + form.size() + 1);
  return {};
}

// Whether the question names the input whose meaning opens with the words
// (by its symbol as a word, or by those words in a row).
bool question_names_input(const ProcedureRecord& procedure, const Annotation& question, const std::string& words) {
  const std::vector<AskToken> said = tokenize(words);
  const std::vector<AskToken>& tokens = question.tokens;
  for (const InputDecl& input : procedure.inputs) {
    if (words.empty() || !to_lower_case(input.meaning).starts_with(words)) continue;
    const std::string symbol = to_lower_case(input.symbol);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind == TokenKind::Word && to_lower_case(tokens[k].raw) == symbol) return true;
      std::size_t n = 0;
      while (n < said.size() && k + n < tokens.size() && tokens[k + n].text == said[n].text) ++n;
      if (!said.empty() && n == said.size()) return true;
    }
  }
  return false;
}

// Of outputs the asked words hold alike ("the rotor power", "power out"),
// the one worked out at a given input the question states ("cp 0.45"),
// where the others take no value of it: the power at that coefficient, not
// the power in the wind it was stated beside. Words held by some of them
// and not all leave them tied.
OutputList by_given_input(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& tied,
                          const Annotation& question, const std::vector<std::string>& asked) {
  for (const std::string& t : asked) {
    const auto holds = [&](std::size_t o) { return words.outputs[o].terms.contains(t); };
    if (std::any_of(tied.begin(), tied.end(), holds) && !std::all_of(tied.begin(), tied.end(), holds)) return tied;
  }
  OutputList given;
  for (std::size_t o : tied) {
    const std::string input_words = given_input_words(procedure.outputs[o]);
    if (!input_words.empty() && question_names_input(procedure, question, input_words)) given.push_back(o);
  }
  return given.size() == 1 ? given : tied;
}

}  // namespace

OutputPick output_by_terms(const ProcedureRecord& procedure, const ProcedureWords& words,
                           const Annotation& question, const NounPhrase& phrase,
                           const std::vector<std::string>& asked, const std::vector<AskedWord>& whole) {
  const std::optional<std::string> head = head_term(asked);
  if (!head) return {output_by_clause(procedure, words, question), {}};
  const std::vector<std::string> complement = asked_terms(phrase.complement);
  bool none_named = false;
  const OutputList candidates = named_candidates(procedure, words, *head, asked, complement, whole, none_named);
  OutputList tied = best_scored(procedure, words, candidates, *head, asked, complement, none_named);
  // One quantity in several units is told apart by the unit words of the
  // asked phrase ("the declination in radians") and then by units, not by
  // the question's other words.
  if (tied.size() > 1 &&
      std::all_of(tied.begin(), tied.end(), [&](std::size_t o) { return same_quantity(words, tied[0], o); })) {
    tied = by_complement(words, tied, phrase.complement);
    if (tied.size() > 1) tied = by_clause_words(words, tied, question);
    return {tied.size() == 1 ? procedure.outputs[tied[0]].symbol : one_quantity(procedure, words, tied, question), {}};
  }
  tied = tell_apart(procedure, words, std::move(tied), question, phrase, *head);
  if (tied.size() > 1) tied = by_given_input(procedure, words, tied, question, asked);
  if (tied.size() == 1) {
    // Every output that holds the asked words whole, named by its head or
    // not, may be the one the words of whose it is say.
    if (const WordSet& said = whose_asked(question); !said.empty()) {
      OutputList holding;
      for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
        if (matched_whole(words, o, whole) && std::all_of(asked.begin(), asked.end(), [&](const std::string& t) {
              return words.outputs[o].terms.contains(t);
            }))
          holding.push_back(o);
      if (another_said_instead(words, holding, tied[0], said)) return {std::nullopt, holding};
    }
    return {procedure.outputs[tied[0]].symbol, {}};
  }
  if (!tied.empty()) {
    if (std::optional<std::string> one = one_quantity(procedure, words, tied, question)) return {one, {}};
    return {std::nullopt, tied};
  }
  return {output_by_name(procedure, words, *head), {}};
}

OutputList of_asked_kind_alike(const ProcedureRecord& procedure, const ProcedureWords& words,
                               const std::vector<std::string>& asked, std::size_t chosen) {
  if (asked.empty()) return {chosen};
  const std::string& kind = asked.back();
  OutputList of_kind;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
    if (of_kind_word(procedure.outputs[o], kind)) of_kind.push_back(o);
  if (of_kind.size() < 2 || std::find(of_kind.begin(), of_kind.end(), chosen) == of_kind.end()) return {chosen};
  // A word tells them apart where the head of the meaning of some of them
  // holds it, itself or a word it is written for, and of others does not:
  // "zenith" does, "sun" of no "solar zenith angle" does not. The kind
  // noun itself tells none apart ("angle" closes only the zenith's words).
  const auto in_head = [&](std::size_t o, const std::string& t) {
    const std::vector<std::string>& head = words.outputs[o].head;
    const auto has = [&](const std::string& w) {
      return std::any_of(head.begin(), head.end(), [&](const std::string& h) { return normalize_word(to_lower_case(h)) == w; });
    };
    const std::vector<std::string>& means = synonym_words(t);
    return has(t) || (!means.empty() && std::all_of(means.begin(), means.end(), has));
  };
  OutputList alike;
  for (std::size_t o : of_kind) {
    const bool apart = std::any_of(asked.begin(), asked.end() - 1, [&](const std::string& t) {
      return in_head(chosen, t) != in_head(o, t);
    });
    if (!apart) alike.push_back(o);
  }
  return alike;
}

bool adds_head_noun(const ProcedureWords& words, std::size_t o, const std::vector<std::string>& asked) {
  const std::optional<std::string> last = head_term(asked);
  if (!last) return false;
  std::vector<std::string> head;
  for (const std::string& w : words.outputs[o].head) head.push_back(normalize_word(to_lower_case(w)));
  const auto at = std::find(head.rbegin(), head.rend(), *last);
  if (at == head.rend() || at == head.rbegin()) return false;
  static const LexiconWords& other_quantity_nouns = role_words("quantity_of_quantity_noun");
  const std::string& next = *(at - 1);
  return other_quantity_nouns.contains(next) && std::find(asked.begin(), asked.end(), next) == asked.end();
}

}  // namespace qv
