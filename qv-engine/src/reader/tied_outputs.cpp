// Outputs that tie for the asked words, told apart by the question's other
// words and units (tied_outputs.h).
#include "reader/tied_outputs.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/text.h"
#include "base/text_case.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/asked_phrase.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/question_text.h"

namespace qv {

namespace {

// The words that say how a number of no unit is written ("total loss as a
// fraction", "total loss in percent"), each with the word an output's
// meaning says that form by: the lexicon's roles "number_form_fraction"
// and "number_form_percent", whose first form is that word.
struct NumberForm {
  const LexiconWords& said;
  const std::string& written;
};
const std::array<NumberForm, 2>& number_forms() {
  const auto form = [](std::string_view role) { return NumberForm{role_words(role), role_forms(role).front()}; };
  static const std::array<NumberForm, 2> forms{form("number_form_fraction"), form("number_form_percent")};
  return forms;
}

// Whether the meaning of the output, without its remarks, holds the word,
// itself or in another form; a hyphenated word ("line-to-line"), every
// piece of it that is no small word.
bool held_by(const ProcedureWords& words, std::size_t o, const std::string& w) {
  const auto held = [&](const std::string& x) {
    return words.outputs[o].main_terms.contains(x) || words.outputs[o].main_term_stems.contains(word_stem(x));
  };
  if (held(w)) return true;
  if (w.find('-') == std::string::npos) return false;
  bool any = false;
  for (const std::string& piece : cut_pieces(w, '-')) {
    const std::string n = normalize_word(piece);
    if (n.empty() || passed_over(n)) continue;
    if (!held(n)) return false;
    any = true;
  }
  return any;
}

// Of the tied outputs, those for which the most of the words said speak
// (speaks(o, w)), when any speaks for one; else all of them.
template <class Speaks>
OutputList most_said_by(const OutputList& tied, const WordSet& said, Speaks speaks) {
  std::size_t best = 0;
  OutputList kept;
  for (std::size_t o : tied) {
    const auto shared = static_cast<std::size_t>(
        std::count_if(said.begin(), said.end(), [&](const std::string& w) { return speaks(o, w); }));
    if (shared > best) {
      best = shared;
      kept.clear();
    }
    if (shared == best) kept.push_back(o);
  }
  return best > 0 ? kept : tied;
}

// Of the tied outputs, those whose meaning, without its remarks, holds the
// most of the words said, each itself or in another form of it ("does the
// line send" of the power "sent"), when any holds one; else all of them.
OutputList most_said(const ProcedureWords& words, const OutputList& tied, const WordSet& said) {
  return most_said_by(tied, said, [&](std::size_t o, const std::string& w) { return held_by(words, o, w); });
}

}  // namespace

// Whether the word at k is said of a value beside it: the words that
// name a value with its unit after it ("9.5 m/s wind", "9.5m/s wind") or
// a word right before a number ("wind 9.5 m/s", "cp = 0.45", "a power
// coefficient of 0.4"). It says what
// a stated value is, not which result is asked; a thing's number ("the
// bus 2 generator") is no value.
bool said_of_a_value(const Annotation& question, std::size_t k) {
  const std::vector<AskToken>& tokens = question.tokens;
  if (k < question.value_token.size() && question.value_token[k]) {
    std::size_t p = k;
    while (p > 0 && tokens[p - 1].kind == TokenKind::Word && !question.unit_token[p - 1]) --p;
    if (p > 0 && (question.unit_token[p - 1] || question.unit_after_token(p - 1))) return true;
  }
  std::size_t next = k + 1;
  if (next < tokens.size() && (tokens[next].raw == "=" || tokens[next].raw == ":" || tokens[next].text == "of" ||
                               tokens[next].text == "is"))
    ++next;
  return next < tokens.size() && (tokens[next].kind == TokenKind::Number || tokens[next].kind == TokenKind::Group);
}

namespace {

// The tokens whose words may tell tied outputs apart: the question clause
// where a question word opens it ("how much hydrogen is stored"); without
// one, the asked phrase's sentence from the phrase on, since the words
// before it state the values ("126m rotor, 9.5m/s wind, cp 0.45, power
// out?" asks nothing with "wind").
std::pair<std::size_t, std::size_t> asking_span(const Annotation& question) {
  const auto [start, end] = question.clause;
  const NounPhrase& phrase = question.asked_phrase;
  if (question.has_question_word || phrase.head_positions.empty()) return {start, end};
  // The words right before the head open the phrase ("Total cost per
  // hour?"): from the mark or value before them.
  std::size_t from = phrase.head_positions.front(), to = from;
  while (from > 0 && question.tokens[from - 1].kind == TokenKind::Word) --from;
  while (to < question.tokens.size() && !list_reading::is_sentence_end(question.tokens[to])) ++to;
  return {from, to};
}

// The content words of the output's meaning, without its remarks, before
// and after its first "of" ("cosine" and "angle incidence" of "cosine of
// the angle of incidence"); both empty where the meaning has no "of" after
// a word.
std::pair<std::vector<std::string>, std::vector<std::string>> around_first_of(const OutputDecl& output) {
  const std::vector<AskToken> tokens = tokenize(to_lower_case(without_remarks(output.meaning)));
  for (std::size_t k = 1; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || tokens[k].text != "of") continue;
    std::string before, after;
    for (std::size_t j = 0; j < tokens.size(); ++j) (j < k ? before : after) += (j == k ? "" : tokens[j].raw + " ");
    return {content_words(before), content_words(after)};
  }
  return {};
}

}  // namespace

OutputList by_function_said(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& tied,
                            const Annotation& question) {
  OutputList kept;
  for (std::size_t a : tied) {
    const auto [function, argument] = around_first_of(procedure.outputs[a]);
    const bool of_another = !function.empty() && std::any_of(tied.begin(), tied.end(), [&](std::size_t b) {
      return b != a && !words.outputs[b].base_words.empty() && words.outputs[b].base_words == argument;
    });
    const bool said = std::any_of(function.begin(), function.end(),
                                  [&](const std::string& w) { return question.words.contains(w); });
    if (!of_another || said) kept.push_back(a);
  }
  return kept.empty() ? tied : kept;
}

// Of the tied outputs, those of a numbered thing the sentence of the asked
// phrase or the question clause names ("does transformer 1 deliver", "...
// 200 kvar. Apparent power delivered by transformer 2?"), when it names
// any of theirs. Both things named keep both.
OutputList by_numbered_thing(const ProcedureWords& words, const OutputList& tied, const Annotation& question,
                             const NounPhrase& phrase) {
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = question.clause;
  std::size_t phrase_start = tokens.size(), phrase_end = tokens.size();
  if (!phrase.head_positions.empty()) {
    phrase_start = phrase.head_positions.front();
    phrase_end = phrase_start;
    while (phrase_end < tokens.size() && !list_reading::is_sentence_end(tokens[phrase_end])) ++phrase_end;
  }
  // The things the asked phrase's sentence names, else those of the
  // question clause ("T1 is 500 kVA ...; T2 ... Reactive power of T1?").
  const std::vector<ThingMention> mentions = thing_mentions(words, tokens);
  const auto in_phrase = [&](const ThingMention& m) { return m.position >= phrase_start && m.position < phrase_end; };
  const bool phrase_names = std::any_of(mentions.begin(), mentions.end(), in_phrase);
  // Of the clause, a thing named before values of its own ("T1 1000 kVA,
  // uk 6 %; ... Apparent power?") is one the question describes, not the
  // one it asks of: the mention counts where no number follows it before
  // the asked phrase.
  const std::size_t asked_at = std::min(phrase_start, end);
  const auto values_after = [&](const ThingMention& m) {
    for (std::size_t k = m.position + 1; k < asked_at && k < tokens.size(); ++k)
      if (tokens[k].kind == TokenKind::Number) return true;
    return false;
  };
  OutputList kept;
  for (const ThingMention& m : mentions) {
    if (phrase_names ? !in_phrase(m) : (m.position < start || m.position >= end || values_after(m))) continue;
    for (std::size_t o : tied)
      if (words.outputs[o].thing == m.thing && std::find(kept.begin(), kept.end(), o) == kept.end()) kept.push_back(o);
  }
  return kept.empty() ? tied : kept;
}

// Of the tied outputs, those whose terms hold the most words of the asked
// phrase's complement ("the power in the wind"), when any holds one.
OutputList by_complement(const ProcedureWords& words, const OutputList& tied,
                         const std::vector<std::string>& complement) {
  const std::vector<std::string> asked = asked_terms(complement);
  std::size_t best = 0;
  OutputList kept;
  for (std::size_t o : tied) {
    const WordSet& terms = words.outputs[o].terms;
    const auto shared = static_cast<std::size_t>(
        std::count_if(asked.begin(), asked.end(), [&](const std::string& w) { return terms.contains(w); }));
    if (shared > best) {
      best = shared;
      kept.clear();
    }
    if (shared == best) kept.push_back(o);
  }
  return best > 0 ? kept : tied;
}

// Of the tied outputs, those whose meaning says the form the question
// clause asks the number in ("the total loss as a fraction" is no total
// loss in percent); all of them when the clause says no form, or one no
// tied output is written in.
OutputList by_number_form(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question) {
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = question.clause;
  OutputList kept;
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    for (const auto& [said, written] : number_forms()) {
      if (!said.contains(tokens[k].text)) continue;
      for (std::size_t o : tied) {
        const std::vector<std::string> meaning = content_words(procedure.outputs[o].meaning);
        if (std::find(meaning.begin(), meaning.end(), written) != meaning.end() &&
            std::find(kept.begin(), kept.end(), o) == kept.end())
          kept.push_back(o);
      }
    }
  }
  return kept.empty() ? tied : kept;
}

// Of the tied outputs, those whose values are in the unit the question
// asks the answer in, else those whose values can be in it ("how much
// hydrogen in kg/h": not the energy per kg), when any can.
OutputList by_asked_unit(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question) {
  const std::optional<AskedUnit>& asked = question.asked_unit;
  if (!asked) return tied;
  OutputList exact, dimension;
  for (std::size_t o : tied) {
    const std::optional<ParsedUnit> unit = output_unit(procedure.outputs[o]);
    if (!unit || !dimensions_equal(unit->dim, asked->unit.dim)) continue;
    dimension.push_back(o);
    if (same_unit(*unit, asked->unit)) exact.push_back(o);
  }
  if (!exact.empty()) return exact;
  return dimension.empty() ? tied : dimension;
}

// Of outputs that are one quantity in several units, the one in the unit
// in which the capability takes its inputs of that kind and the question
// states them ("powers ... kW" of a power curve taken in kW: the output in
// kW), when exactly one is; else all of them. A value in that unit that
// no input takes in it says nothing of the answer's unit ("a 5 kW array"),
// but a temperature scale with its own zero does: temperatures written in
// °C are answered in °C.
OutputList by_stated_unit(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& tied,
                          const Annotation& question) {
  const std::vector<AskToken>& tokens = question.tokens;
  OutputList kept;
  for (std::size_t o : tied) {
    const std::optional<ParsedUnit> unit = output_unit(procedure.outputs[o]);
    if (!unit || (unit->offset == 0.0 && std::none_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& in) {
                    return in.given_in && same_unit(*in.given_in, *unit);
                  })))
      continue;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind != TokenKind::Number && tokens[k].kind != TokenKind::Group) continue;
      const std::optional<UnitRun>& stated = question.unit_after_token(k);
      if (stated && same_unit(stated->unit, *unit)) {
        kept.push_back(o);
        break;
      }
    }
  }
  return kept.size() == 1 ? kept : tied;
}

// Of the tied outputs, those whose meaning, without its remarks, holds the
// most of the words the asked phrase passes over before its head ("the
// total cost": the total cost, not the incremental cost), when any holds
// one. They say what the result is, whatever words the inputs share.
OutputList by_leading_words(const ProcedureWords& words, const OutputList& tied, const Annotation& question,
                            const NounPhrase& phrase) {
  if (phrase.head_positions.empty()) return tied;
  const std::vector<AskToken>& tokens = question.tokens;
  WordSet leading;
  const std::size_t start = asking_span(question).first;
  for (std::size_t k = start; k < phrase.head_positions.front() && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || said_of_a_value(question, k) || names_own_model_only(words, question, k)) continue;
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (!passed_over(w)) leading.insert(std::move(w));
  }
  return most_said(words, tied, leading);
}

// Of the tied outputs, those whose meaning, without its remarks, holds the
// most words of the question's subject, the words after its "does" ("how
// much real power does the slack bus supply": the slack's), input words
// or not: they say whose the asked quantity is.
OutputList by_subject(const ProcedureWords& words, const OutputList& tied, const Annotation& question) {
  static const LexiconWords& auxiliaries = role_words("subject_auxiliary");
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = asking_span(question);
  const std::vector<bool>& unit = question.unit_token;
  WordSet subject;
  bool after_auxiliary = false;
  std::string before;  // the subject's word right before, for a compound written apart
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || unit[k] || said_of_a_value(question, k)) {
      before.clear();
      continue;
    }
    if (auxiliaries.contains(tokens[k].text)) {
      after_auxiliary = true;
      before.clear();
      continue;
    }
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (!after_auxiliary) continue;
    // A verb said in other words ("does it use" of the hydrogen consumed)
    // says what its synonym says, though the verb alone names nothing.
    for (const std::string& m : synonym_words(w)) subject.insert(m);
    if (passed_over(w)) continue;
    // Two words that a tied output's meaning writes as one ("does the sun
    // set" of the sunset) say that word, not each their own: "sun" alone
    // would speak for "solar noon".
    const std::string joined = before + w;
    if (!before.empty() && std::any_of(tied.begin(), tied.end(), [&](std::size_t o) { return held_by(words, o, joined); })) {
      subject.erase(before);
      subject.insert(joined);
      before.clear();
      continue;
    }
    before = w;
    subject.insert(std::move(w));
  }
  return most_said(words, tied, subject);
}

// The content word right before the word at k, normalised ("far" of "the
// far end"); empty where an article, a stop word, a unit or no word is.
std::string word_before(const Annotation& question, std::size_t k) {
  if (k == 0 || question.tokens[k - 1].kind != TokenKind::Word || question.unit_token[k - 1]) return "";
  std::string w = normalize_word(without_apostrophes(question.tokens[k - 1].text));
  return passed_over(w) ? "" : w;
}

// Of the tied outputs, those whose meaning, without its remarks, holds the
// most words of the question clause that are words of no input: "how much
// hydrogen is stored" asks for the stored mass, not the density; "the total
// irradiance on the plane" for the total one. Words of the inputs describe
// the values stated ("a lagging power factor"), not the result, in a clause
// a question word opens; so do the words said of a value anywhere.
OutputList by_amount_asked(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question) {
  static const LexiconWords& yes_no = role_words("asks_yes_no");
  static const LexiconWords& whether = role_words("whether");
  const std::vector<AskToken>& tokens = question.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    if (whether.contains(tokens[k].text)) return tied;
    const bool opens = k == 0 || (tokens[k - 1].kind == TokenKind::Symbol &&
                                  (tokens[k - 1].raw == "." || tokens[k - 1].raw == "?" || tokens[k - 1].raw == "!" ||
                                   tokens[k - 1].raw == ":" || tokens[k - 1].raw == ";"));
    if (opens && yes_no.contains(tokens[k].text)) return tied;
  }
  OutputList amounts;
  for (std::size_t o : tied) {
    const std::vector<AskToken>& meaning = tokens_of_text(to_lower_case(procedure.outputs[o].meaning));
    const bool flag = !meaning.empty() &&
                      std::find(kTruthWords.begin(), kTruthWords.end(), meaning.front().text) != kTruthWords.end();
    if (!flag) amounts.push_back(o);
  }
  return amounts.empty() ? tied : amounts;
}

namespace {

// The words of the asking clause that may say which result is asked, each
// with the words said right before it.
using ClauseWords = std::map<std::string, std::set<std::string>>;

ClauseWords asking_clause_words(const ProcedureWords& words, const Annotation& question) {
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = asking_span(question);
  const std::vector<bool>& unit = question.unit_token;
  // Without a question word the span is the asked phrase's own: its words
  // of an input say whose the result is ("reactive output of the bus-2
  // generator"), as the values' words beside them do not.
  const bool in_phrase = !question.has_question_word;
  ClauseWords clause;
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || unit[k] || said_of_a_value(question, k) || names_own_model_only(words, question, k))
      continue;
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (passed_over(w) || (!in_phrase && words.input_vocabulary.contains(w))) continue;
    clause[w].insert(word_before(question, k));
  }
  return clause;
}

}  // namespace

OutputList by_clause_words(const ProcedureWords& words, const OutputList& tied, const Annotation& question) {
  ClauseWords qualified = asking_clause_words(words, question);
  WordSet clause;
  for (const auto& [w, before] : qualified) clause.insert(w);
  // A word said with a qualifier ("the far end", "the receiving end")
  // speaks for a result whose meaning holds the qualifier too ("the
  // generator end" is not "the far end").
  return most_said_by(tied, clause, [&](std::size_t o, const std::string& w) {
    const std::set<std::string>& before = qualified[w];
    return held_by(words, o, w) &&
           std::any_of(before.begin(), before.end(), [&](const std::string& b) { return b.empty() || held_by(words, o, b); });
  });
}

bool clause_says_another(const ProcedureWords& words, const OutputList& tied, std::size_t pick, const Annotation& question) {
  const ClauseWords clause = asking_clause_words(words, question);
  return std::any_of(tied.begin(), tied.end(), [&](std::size_t o) {
    return o != pick && std::any_of(clause.begin(), clause.end(), [&](const auto& said) {
             return held_by(words, o, said.first) && !held_by(words, pick, said.first);
           });
  });
}

namespace {

WordSet read_whose_asked(const Annotation& question) {
  // The subject after "does" and the agent after "by" ("supplied by the
  // slack bus").
  static const LexiconWords& auxiliaries = role_words("subject_auxiliary");
  static const LexiconWords& agent = role_words("agent_word");
  const std::vector<AskToken>& tokens = question.tokens;
  const auto [start, end] = asking_span(question);
  WordSet said;
  bool opened = false;
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || question.unit_token[k] || said_of_a_value(question, k)) continue;
    if (auxiliaries.contains(tokens[k].text) || agent.contains(tokens[k].text)) {
      opened = true;
      continue;
    }
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (opened && !passed_over(w)) said.insert(std::move(w));
  }
  return said;
}

}  // namespace

const WordSet& whose_asked(const Annotation& question) {
  ReadOnce& once = question.read_once;
  return once.kept(once.whose_asked, [&] { return read_whose_asked(question); });
}

bool another_said_instead(const ProcedureWords& words, const OutputList& tied, std::size_t pick, const WordSet& said) {
  for (std::size_t o : tied) {
    if (o == pick) continue;
    bool other = false, own = false;
    for (const std::string& w : said) {
      const bool by_other = held_by(words, o, w), by_pick = held_by(words, pick, w);
      other = other || (by_other && !by_pick);
      own = own || (by_pick && !by_other);
    }
    if (other && !own) return true;
  }
  return false;
}

}  // namespace qv
