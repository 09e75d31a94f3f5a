// The question's mentions of the numbered things of a procedure's
// declarations (declaration_words.h): "transformer 2", "T2" as on a
// single-line diagram, and the thing called by another word for it with
// its number ("trafo 2", "xfmr 1", "tx2", "unit 2").
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

namespace {

// The thing a word names in short, its word's first letter in capitals and
// its number written together ("T1" of "transformer 1", as on a single-line
// diagram), where no other thing's word starts with that letter and the
// word is no symbol of the declarations.
std::optional<NumberedThing> thing_in_short(const ProcedureWords& words, const AskToken& t) {
  const std::string& raw = t.raw;
  if (t.kind != TokenKind::Word || raw.size() < 2 || raw[0] < 'A' || raw[0] > 'Z' ||
      !all_ascii_digits(std::string_view(raw).substr(1)))
    return std::nullopt;
  const char letter = static_cast<char>(raw[0] - 'A' + 'a');
  std::optional<NumberedThing> found;
  for (const NumberedThing& thing : words.things) {
    if (thing.word.empty() || thing.word[0] != letter) continue;
    if (found && found->word != thing.word) return std::nullopt;
    if (thing.number == raw.substr(1)) found = thing;
  }
  if (found && words.symbols.contains(normalize_word(t.text))) return std::nullopt;
  return found;
}

// The thing's word a word calls it by (normalised): the word itself, else
// the one word the lexicon's synonyms give it ("trafo" of "transformer"),
// else, for a noun any one of several things is called by ("unit"), each
// thing's word where all the things are of one word; empty for none.
std::string thing_word_of(const ProcedureWords& words, const std::string& word) {
  static const LexiconWords& any_thing = role_words("numbered_thing_noun");
  const std::vector<std::string>& means = synonym_words(word);
  if (means.size() == 1) return means[0];
  if (!any_thing.contains(word)) return word;
  std::string only;
  for (const NumberedThing& thing : words.things) {
    if (thing.word.empty()) continue;
    if (!only.empty() && only != thing.word) return word;
    only = thing.word;
  }
  return only.empty() ? word : only;
}

// The thing a word names with its number glued to it ("tx2", "trafo1"):
// the word's letters call a thing's word by thing_word_of and its digits
// are that thing's number; the declarations' symbols are no such word.
std::optional<NumberedThing> thing_glued(const ProcedureWords& words, const AskToken& t) {
  if (t.kind != TokenKind::Word) return std::nullopt;
  const std::string& raw = t.raw;
  std::size_t digits = raw.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(raw[digits - 1]))) --digits;
  if (digits == 0 || digits == raw.size() || words.symbols.contains(normalize_word(t.text))) return std::nullopt;
  const std::string letters = normalize_word(to_lower_case(raw.substr(0, digits)));
  NumberedThing thing{thing_word_of(words, letters), raw.substr(digits)};
  if (thing.word == letters) return std::nullopt;  // the thing's own word glued: a symbol's way of writing
  if (std::find(words.things.begin(), words.things.end(), thing) == words.things.end()) return std::nullopt;
  return thing;
}

}  // namespace

std::vector<ThingMention> thing_mentions(const ProcedureWords& words, const std::vector<AskToken>& tokens) {
  std::vector<ThingMention> mentions;
  if (words.things.empty()) return mentions;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::optional<NumberedThing> thing = thing_in_short(words, tokens[k]);
    if (!thing) thing = thing_glued(words, tokens[k]);
    if (thing) {
      mentions.push_back({k, std::move(*thing)});
      continue;
    }
    if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::Word || !written_in_digits(tokens[k + 1])) continue;
    NumberedThing said{thing_word_of(words, normalize_word(tokens[k].text)), tokens[k + 1].raw};
    if (std::find(words.things.begin(), words.things.end(), said) != words.things.end())
      mentions.push_back({k + 1, std::move(said)});
  }
  return mentions;
}

}  // namespace qv
