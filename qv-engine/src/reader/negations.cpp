// Words that say an input is zero: "neglecting load damping", "ignoring the
// fault resistance", "no wind (0 m/s)". The words after such a word name
// one input; where the capability takes that input as zero unless told
// otherwise, or the question states it as zero, the word is read and the
// input holds zero. Anything else leaves the word unread, and the reading
// says the word changes the meaning.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "reader/lexicon.h"
#include "reader/reading_steps.h"

namespace qv {

namespace {

// How many words after a zero word may name the input ("neglecting the
// load damping of the system" stops at "of": a stop word ends nothing, but
// four content words are more than any input's name).
constexpr std::size_t kMaxNamingWords = 3;

// Whether an optional input is zero when the question does not give it:
// its meaning says "default 0" (or "default 0%").
bool zero_by_default(const InputDecl& input) {
  static const std::regex kDefaultZero(R"(default:? 0(\.0+)?%?(?![\d.]))");
  return !input.required && std::regex_search(input.meaning, kDefaultZero);
}

bool is_zero_value(const InputValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d == 0.0;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i == 0;
  if (const std::string* text = std::get_if<std::string>(&value))
    if (auto q = split_quantity_view(*text, "")) return q->first == 0.0;
  return false;
}

// The content words right after position k, up to a number, a sign or a
// bracket, or kMaxNamingWords of them.
std::vector<std::string> naming_words_after(const std::vector<AskToken>& tokens, std::size_t k) {
  std::vector<std::string> words;
  for (std::size_t j = k + 1; j < tokens.size() && words.size() < kMaxNamingWords; ++j) {
    const AskToken& t = tokens[j];
    if (t.kind != TokenKind::Word) break;
    if (is_stop_word(t.text)) {
      if (words.empty()) continue;  // "neglecting the damping"
      break;
    }
    words.push_back(normalize_word(t.text));
  }
  return words;
}

// The inputs whose words hold every naming word.
std::vector<std::size_t> named_inputs(const ProcedureWords& words, const std::vector<std::string>& naming) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < words.inputs.size(); ++i) {
    const WordSet& own = words.inputs[i].words;
    if (std::all_of(naming.begin(), naming.end(), [&](const std::string& w) { return own.contains(w); }))
      found.push_back(i);
  }
  return found;
}

}  // namespace

void read_zero_words(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || !is_zero_word(tokens[k].text)) continue;
    const std::vector<std::string> naming = naming_words_after(tokens, k);
    if (naming.empty()) continue;
    // Of several inputs the words name ("wind" of the wind speed and of
    // the wind coefficient), the one stated as zero is meant; else one alone.
    const std::vector<std::size_t> named = named_inputs(work.words, naming);
    auto stated_zero = [&](std::size_t i) {
      const InputValue* value = proposed_value(work, work.procedure.inputs[i].symbol);
      return value && is_zero_value(*value);
    };
    const auto zero = std::find_if(named.begin(), named.end(), stated_zero);
    if (zero == named.end()) {
      if (named.size() != 1) continue;
      const InputDecl& input = work.procedure.inputs[named[0]];
      if (proposed(work, input.symbol) || !zero_by_default(input) || is_choice_input(input) ||
          is_list_input(input))
        continue;
      if (input.unit.empty())
        propose(work, input.symbol, 0.0, Proposer::ZeroWord, k, k + 1);
      else
        propose(work, input.symbol, "0 " + input.unit, Proposer::ZeroWord, k, k + 1);
    }
    work.reading.words_read.push_back(k);
    work.used[k] = true;
  }
}

}  // namespace qv
