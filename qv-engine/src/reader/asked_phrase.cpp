// The asked phrase as the question writes it (asked_phrase.h): where it
// ends, the words said with it, whether it asks how much or a fault's
// current, and the head words that name the asked quantity.
#include "reader/asked_phrase.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/output_naming.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"

namespace qv {

namespace {

// Words that open what the question says of its values, not of the asked
// quantity ("... current with a positive-sequence reactance of 0.2 pu"): the
// lexicon's "asked_phrase_condition".
bool opens_condition(std::string_view word) {
  static const LexiconWords& words = role_words("asked_phrase_condition");
  return words.contains(word);
}
// Most words after the asked phrase that may still qualify it ("the
// current to ground").
constexpr std::size_t kMaxTrailingWords = 4;

// Whether an asked word, normalised, is left out of the asked terms: a stop
// word or generic noun; a per-unit mark, which says the unit ("the fault
// current in pu"), not which result (an output whose meaning writes "(pu)"
// is not named by it); a method's noun, which says how the result is
// computed ("the Klucher model POA irradiance"), not what it is.
bool no_asked_term(const std::string& t) {
  return passed_over(t) || list_reading::list_words().per_unit.contains(t) || is_method_noun(t);
}

}  // namespace

// The words of the asked phrase's head, normalised, each hyphenated word
// followed by its pieces, without stop words and generic nouns.
std::vector<std::string> asked_terms(const std::vector<std::string>& words) {
  std::vector<std::string> terms;
  for (const std::string& w : words) {
    terms.push_back(normalize_word(w));
    if (w.find('-') != std::string::npos)
      for (const std::string& piece : cut_pieces(w, '-')) terms.push_back(normalize_word(piece));
  }
  std::erase_if(terms, no_asked_term);
  // A synonym engineers use stands for the model's words, right after it:
  // "cell temp" asks for the "temperature".
  std::vector<std::string> with_meanings;
  for (std::string& t : terms) {
    const std::vector<std::string>& means = synonym_words(t);
    with_meanings.push_back(std::move(t));
    with_meanings.insert(with_meanings.end(), means.begin(), means.end());
  }
  terms = std::move(with_meanings);
  return terms;
}

bool head_is(const std::vector<std::string>& head, const std::string& word) {
  return !head.empty() && normalize_word(head.back()) == word;
}

// The end of the asked phrase with the words right after it that qualify
// it, up to a value or a word that opens a condition.
std::size_t asked_phrase_end(const std::vector<AskToken>& tokens, const NounPhrase& phrase) {
  std::size_t k = phrase.head_positions.back();
  if (!phrase.complement_positions.empty()) k = std::max(k, phrase.complement_positions.back());
  // An article or a stop word counts no word: "the voltage on the healthy
  // phase b" is qualified as "the voltage on healthy phase b" is, and "what
  // voltage is left on the healthy phase a" as "the voltage left on it".
  static const LexiconWords& articles = role_words("article");
  std::size_t taken = 0;
  for (++k; k < tokens.size() && taken < kMaxTrailingWords; ++k) {
    if (tokens[k].kind != TokenKind::Word || opens_condition(tokens[k].text)) break;
    if (!articles.contains(tokens[k].text) && !is_stop_word(tokens[k].text)) ++taken;
  }
  return k;
}

// The words of the asked phrase, head and complement, with the words right
// after it up to a value or a word that opens a condition, past a remark
// in brackets: "the absolute (pressure-corrected) air mass", "how many
// minutes is the equation of time".
std::vector<std::string> said_with_asked(const std::vector<AskToken>& tokens, const NounPhrase& phrase) {
  std::vector<std::string> said = phrase.head;
  said.insert(said.end(), phrase.complement.begin(), phrase.complement.end());
  if (phrase.head_positions.empty()) return said;
  std::size_t k = phrase.head_positions.back();
  if (!phrase.complement_positions.empty()) k = std::max(k, phrase.complement_positions.back());
  std::size_t depth = 0;
  for (std::size_t taken = 0, p = k + 1; p < tokens.size() && taken < kMaxTrailingWords; ++p) {
    const AskToken& t = tokens[p];
    if (t.raw == "(" || t.raw == ")") {
      depth = t.raw == "(" ? depth + 1 : (depth > 0 ? depth - 1 : 0);
      continue;
    }
    if (depth > 0) continue;
    if (t.kind != TokenKind::Word ||
        opens_condition(t.text))
      break;
    said.push_back(t.text);
    ++taken;
  }
  return said;
}

// Whether the asked phrase follows "how much" or "how many".
bool asked_how_much(const std::vector<AskToken>& tokens, const NounPhrase& phrase) {
  if (phrase.head_positions.empty() || phrase.head_positions.front() < 2) return false;
  const std::size_t k = phrase.head_positions.front();
  return asks_amount_at(tokens, k - 1);
}

// Whether the asked phrase is a fault's current and no more ("the fault
// current", "the magnitude of the fault current"): not a phase's, a
// sequence's or the neutral's.
bool asks_fault_current(const NounPhrase& phrase, const Annotation& question) {
  static const LexiconWords& fault_current_words = role_words("fault_current_word");
  // The words of a fault type ("the line-to-line fault current") say which
  // fault, not which of its currents.
  const std::vector<NameMention>& types = question.names.fault_types;
  const auto of_a_type = [&](std::size_t p) {
    return std::any_of(types.begin(), types.end(), [&](const NameMention& m) { return p >= m.first && p < m.end; });
  };
  std::vector<std::string> said;
  for (std::size_t i = 0; i < phrase.head.size(); ++i)
    if (!of_a_type(phrase.head_positions[i])) said.push_back(phrase.head[i]);
  for (std::size_t i = 0; i < phrase.complement.size(); ++i)
    if (!of_a_type(phrase.complement_positions[i])) said.push_back(phrase.complement[i]);
  const auto of_fault_current = [](const std::string& w) {
    return fault_current_words.contains(w);
  };
  // Each said word, normalised, is an asked term unless left out: one of
  // another word settles it before the terms are made (most asked phrases).
  for (const std::string& w : said)
    if (const std::string t = normalize_word(w); !of_fault_current(t) && !no_asked_term(t)) return false;
  const std::vector<std::string> words = asked_terms(said);
  return std::find(words.begin(), words.end(), "current") != words.end() &&
         std::all_of(words.begin(), words.end(), of_fault_current);
}

// Whether the asked phrase says the fault's own current: "fault" or "short
// circuit" beside "current".
bool says_the_fault(const NounPhrase& phrase) {
  std::vector<std::string> said = phrase.head;
  said.insert(said.end(), phrase.complement.begin(), phrase.complement.end());
  const std::vector<std::string> words = asked_terms(said);
  const auto has = [&](std::string_view w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  return has("fault") || (has("short") && has("circuit"));
}


// Whether a result of the capability, or its name ("frequency deviation"),
// is named by the word.
bool names_a_result(const ProcedureWords& words, const std::string& word) {
  return head_is(words.name_head, word) || std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
           return o.terms.contains(word);
         });
}

namespace {

// Whether the head's last word is another form of a word of a result whose
// words hold the head's other words too: "reactive power arrives" of the
// reactive power "arriving at the infinite bus". It says which of them is
// asked; "consumption" after "specific electricity" names none.
bool last_word_in_form(const ProcedureWords& words, const std::vector<std::string>& head) {
  const std::string last = normalize_word(head.back());
  return std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
    return holds_form(o.terms, o.term_stems, last) &&
           std::all_of(head.begin(), head.end() - 1, [&](const std::string& h) {
             const std::string w = normalize_word(h);
             return passed_over(w) || o.terms.contains(w);
           });
  });
}

}  // namespace

std::vector<std::string> asked_head(const ProcedureWords& words, const NounPhrase& phrase,
                                    const Annotation& question) {
  static const LexiconWords& copulas = role_words("copula");
  std::vector<std::string> head = phrase.head;
  // A word names a result itself or by what the lexicon says it is written
  // for ("coeff" of a coefficient).
  const auto names_result = [&](const std::string& raw) {
    const std::string w = normalize_word(raw);
    const std::vector<std::string>& means = synonym_words(w);
    return names_a_result(words, w) ||
           std::any_of(means.begin(), means.end(), [&](const std::string& m) { return names_a_result(words, m); });
  };
  // An aspect word is never a verb: "the bus voltage magnitudes" are no
  // voltage angles.
  if (head.size() < 2 || names_result(head.back()) || !names_a_result(words, normalize_word(head[head.size() - 2])) ||
      last_word_in_form(words, head) || is_aspect_word(normalize_word(head.back())))
    return head;
  // The last word that with the one before it is another name of a result
  // ("the power captured" of a rotor's power at its coefficient) is no verb.
  if (const std::vector<std::string> last_two(head.end() - 2, head.end()); with_result_names(last_two) != last_two)
    return head;
  // A participle after the result's words says what is done with it
  // ("the absolute air mass used in the model", "the heat generated").
  if (head.back().size() >= 4 && ends_as_past_participle(head.back())) {
    head.pop_back();
    return head;
  }
  if (!question.has_question_word) return head;
  // A word of change in its plain form after the quantity's words is the
  // noun of its change ("Find: voltage drop.", "the frequency rise"), never
  // a verb dropped: the level is not what is asked. With its "s" it is the
  // verb ("what irradiance falls on the plane").
  static const LexiconWords& change_words = role_words("change_verb");
  if (change_words.contains(head.back()) && !head.back().ends_with('s')) return head;
  for (std::size_t k = question.clause.first; k < phrase.head_positions.front(); ++k)
    if (copulas.contains(question.tokens[k].text)) return head;
  head.pop_back();
  return head;
}

NounPhrase without_verb(const ProcedureWords& words, const NounPhrase& phrase, const Annotation& question) {
  NounPhrase out = phrase;
  const std::size_t kept = asked_head(words, phrase, question).size();
  if (kept < out.head.size()) {
    out.head.resize(kept);
    out.head_positions.resize(std::min(kept, out.head_positions.size()));
  }
  return out;
}

}  // namespace qv
