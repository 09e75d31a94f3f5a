// The words of the question clause and the asked phrase that
// reading_helpers.cpp reads them by: each a row of the lexicon's
// "word_roles", looked up once per process.
#pragma once

#include <string_view>

#include "reader/lexicon.h"

namespace qv::question_clause {

// The words of the asked phrase and of the question clause, each a row of
// the lexicon's "word_roles" (as written, lower case, never normalised):
//   asked_head_filler       passed over before the first head word ("the
//                           resulting power")
//   complement_opener       open a complement of the head ("the thrust on
//                           the disc"); complement_filler passed over in it
//   bus_complement_opener   open a complement only of a place of a network:
//                           "the reactive power from the slack bus", "the
//                           real power supplied by the slack bus"; else they
//                           name a source, an agent or a condition ("DNI
//                           from the DISC model", "efficiency at full
//                           load"), which is no complement
//   question_word           ask or command ("what", "determine")
//   verb_before_article     ask only before an article ("... and report the
//                           slack real power"); elsewhere they are nouns
//                           ("Report due on Wednesday")
//   asking_word             question words that ask rather than command: a
//                           question-word verb after one of them in the same
//                           sentence belongs to its clause
//   when_asking_verb        "when" asks before one ("when is sunrise"); it
//                           states a condition otherwise ("when the load is
//                           20 A")
//   statement_opener        a question without a question word that opens
//                           with one states something rather than naming what
//                           it asks
//   giving_verb             "what does <model> <verb> for <quantity>" asks for
//                           the quantity after "for": the words before the
//                           verb name the model that gives it
//   placeholder             stand for a thing asked about elsewhere in a
//                           message ("Could you compute it?", "What value is
//                           that?"); a modal first ("What value should it
//                           be?") leaves the same
//   noun_determiner         make a question word after them a noun ("the
//                           state", "an estimate")
//   relative_preposition    before "which" within a sentence make it open what
//                           is said of a thing, not a question: "6%, of which
//                           1% resistive", "the load at which efficiency is a
//                           maximum"
struct ClauseWords {
  const LexiconWords& leading_fillers = role_words("asked_head_filler");
  const LexiconWords& complement_openers = role_words("complement_opener");
  const LexiconWords& bus_only_openers = role_words("bus_complement_opener");
  const LexiconWords& complement_fillers = role_words("complement_filler");
  const LexiconWords& question_words = role_words("question_word");
  const LexiconWords& article_verbs = role_words("verb_before_article");
  const LexiconWords& asking_words = role_words("asking_word");
  const LexiconWords& asking_verbs = role_words("when_asking_verb");
  const LexiconWords& statement_openers = role_words("statement_opener");
  const LexiconWords& giving_verbs = role_words("giving_verb");
  const LexiconWords& placeholders = role_words("placeholder");
  const LexiconWords& determiners = role_words("noun_determiner");
  const LexiconWords& relative_prepositions = role_words("relative_preposition");
  // "what does/would <model> give for <quantity>": the word that opens
  // the clause, the auxiliary besides the verbs that ask, the word after
  // the verb of giving.
  const LexiconWords& giving_openers = role_words("giving_clause_opener");
  const LexiconWords& giving_auxiliaries = role_words("giving_clause_auxiliary");
  const LexiconWords& giving_links = role_words("giving_clause_link");
  // "Solve <the equation> for <the quantity>".
  const LexiconWords& solving_verbs = role_words("solving_verb");
  const LexiconWords& solved_links = role_words("solved_for");
  const LexiconWords& unit_asked = role_words("unit_asked");
  const LexiconWords& relative_pronouns = role_words("relative_pronoun");
  // "when" asks only before a verb that asks ("when does the sun rise").
  const LexiconWords& time_askers = role_words("time_question_word");
  // "supplied by", "injected at": a complement only after a participle.
  const LexiconWords& participle_openers = role_words("participle_complement_opener");
  const LexiconWords& ands = role_words("and");
  // "how high is the sun": the extent asked of the subject after the verb.
  const LexiconWords& extent_askers = role_words("extent_question_word");
  // "how much does the frequency move": the change of a quantity asked.
  const LexiconWords& change_amount_askers = role_words("change_amount_asked");
  // "the value for", "what figure should we use for": the quantity after it.
  const LexiconWords& generic_named_links = role_words("generic_noun_link");
  const LexiconWords& generic_askers = role_words("generic_question_word");
};

// Made once per process, on first use.
inline const ClauseWords& clause_words() {
  static const ClauseWords words;
  return words;
}

inline bool in(const LexiconWords& words, std::string_view word) { return words.contains(word); }

}  // namespace qv::question_clause
