// A pressure said against the atmosphere on an input of an absolute
// pressure (pressure_references.h).
#include "reader/pressure_references.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reader/lexicon.h"
#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

namespace {

// The forms of the lexicon's "gauge_pressure", each as its words, longest
// first.
const std::vector<std::vector<std::string>>& gauge_forms() {
  // Built on the first call and kept, so the lexicon's forms are tokenized once however many
  // values are checked.
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& form : role_forms("gauge_pressure")) {
      std::vector<std::string> words;
      for (const AskToken& t : tokenize(form)) words.push_back(t.text);
      if (!words.empty()) out.push_back(std::move(words));
    }
    // gauge_form_at returns the first form that matches, so a longer form must come before a
    // shorter one that begins it, or the doubt would quote only part of the wording.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return out;
  }();
  return forms;
}

// The count of tokens of the gauge form written from k, or 0.
std::size_t gauge_form_at(const std::vector<AskToken>& tokens, std::size_t k) {
  for (const std::vector<std::string>& words : gauge_forms()) {
    // A form that would run past the last token is skipped, not the end of the search: with 10
    // tokens and k = 9 a two-word form cannot fit, but a one-word form still can.
    if (k + words.size() > tokens.size()) continue;
    bool said = true;
    for (std::size_t i = 0; i < words.size() && said; ++i)
      said = tokens[k + i].kind == TokenKind::Word && tokens[k + i].text == words[i];
    if (said) return words.size();
  }
  return 0;
}

}  // namespace

std::optional<Doubt> gauge_pressure_doubt(const ReadingWork& work) {
  static const LexiconWords& gauge_words = role_words("gauge_pressure");
  const std::vector<AskToken>& tokens = work.tokens;
  for (const PlacedValue& placed : work.placed_values) {
    const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                    [&](const InputDecl& d) { return d.symbol == placed.symbol; });
    if (input == work.procedure.inputs.end() || input->kind != "pressure") continue;
    // The placed span may end before its unit does, so the end moves over the tokens marked as
    // unit; the gauge words are looked for only after them.
    std::size_t end = placed.end;
    while (end < tokens.size() && end < work.unit_token.size() && work.unit_token[end]) ++end;
    // "(gauge)" says it in brackets.
    const std::size_t at = end < tokens.size() && tokens[end].raw == "(" ? end + 1 : end;
    // Here `at` may equal tokens.size(); no form is empty, so none fits there and the count is 0.
    const std::size_t n = gauge_form_at(tokens, at);
    if (n == 0) continue;
    const std::vector<AskToken>& meaning = tokens_of_text(input->meaning);
    // One shared word in the meaning is enough to pass the value over, while after the value a
    // whole form must stand.
    if (std::any_of(meaning.begin(), meaning.end(), [&](const AskToken& t) { return gauge_words.contains(t.text); }))
      continue;
    // With "1013", "hPa", "(", "gauge" as tokens 0 to 3, end is 2 and at is 3: the doubt quotes
    // "gauge" and then "1013 hPa", without the bracket.
    return make_doubt(Reason::UnknownValueWord,
                      {written_text(tokens, at, at + n), written_text(tokens, placed.first, end)});
  }
  return std::nullopt;
}

}  // namespace qv
