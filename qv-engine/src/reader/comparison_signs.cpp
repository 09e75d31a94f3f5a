// A value written after a sign of comparison (comparison_signs.h): the
// reading would place a bound as the value, so it is refused, the sign
// named.
#include "reader/comparison_signs.h"

#include <string_view>

#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most signs written together before a value ("<=", ": >=").
constexpr std::size_t kMostSignsBefore = 3;

bool is_comparison(std::string_view raw) { return raw == "<" || raw == ">"; }
bool is_link_sign(std::string_view raw) { return raw == "=" || raw == ":"; }

}  // namespace

std::optional<Doubt> comparison_sign_doubt(const ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  // Every value a step proposed with its tokens: a count read with its
  // noun ("> 4 poles") as much as a number placed by its words.
  for (const Proposal& placed : work.proposals) {
    if (placed.first >= placed.end || placed.first >= tokens.size() || tokens[placed.first].kind != TokenKind::Number)
      continue;
    for (std::size_t k = placed.first, n = 0; k > 0 && n < kMostSignsBefore; --k, ++n) {
      const AskToken& t = tokens[k - 1];
      if (t.kind != TokenKind::Symbol || !(is_comparison(t.raw) || is_link_sign(t.raw))) break;
      if (!is_comparison(t.raw)) continue;
      // "20 -> 700 bar" is a change from one value to the next, no bound.
      const bool arrow = t.raw == ">" && k >= 2 && !t.after_space && tokens[k - 2].raw == "-";
      if (arrow || (k - 1 < work.used.size() && work.used[k - 1])) break;
      std::size_t end = placed.end;
      while (end < tokens.size() && end < work.unit_token.size() && work.unit_token[end]) ++end;
      return make_doubt(Reason::UnknownValueWord,
                        {written_text(tokens, k - 1, placed.first), written_text(tokens, placed.first, end)});
    }
  }
  return std::nullopt;
}

}  // namespace qv
