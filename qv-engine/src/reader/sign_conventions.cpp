// A sign convention the question states ("currents 20, -10 A (discharge
// +)", "negative = charging", "longitude 74 with west positive"), read
// against the one its input's meaning states (reading_steps.h).
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "reader/lexicon.h"
#include "reader/reading_steps.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"

namespace qv {

using recognise::direction_at;
using recognise::recogniser_words;
using recognise::RowAt;
using recognise::WordRow;

namespace {

// How many tokens a sense ("positive", "+") may stand from the pole it is
// said of ("positive for a capacitive load"): more are another phrase.
constexpr std::size_t kSenseReach = 3;

// The sense said at k: +1 for a word of "positive" or a "+" standing
// alone, -1 for one of "negative" or a "-" standing alone, 0 for none. A
// sign beside a number ("450 kW + 200 kvar", "10 - 20 A") or glued to
// what follows ("-5", "+j0.3") is the value's, no sense; one stands alone
// only in a remark's own marks, an "=" or ":" beside it ("+ = discharge")
// or a bracket around it ("(dischg +)"): a dash between two phrases ("0.9
// lag - efficiency?") is no sign.
double sense_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& positive = role_words("sense_positive");
  static const LexiconWords& negative = role_words("sense_negative");
  const AskToken& t = tokens[k];
  if (t.kind == TokenKind::Word) return positive.contains(t.text) ? 1.0 : negative.contains(t.text) ? -1.0 : 0.0;
  if (t.kind != TokenKind::Symbol || (t.raw != "+" && t.raw != "-")) return 0.0;
  const bool number_beside = (k > 0 && tokens[k - 1].kind == TokenKind::Number) ||
                             (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Number);
  const bool glued_on = k + 1 < tokens.size() && !tokens[k + 1].after_space && tokens[k + 1].kind == TokenKind::Word;
  const auto is_raw = [&](std::size_t j, std::string_view raw) { return j < tokens.size() && tokens[j].raw == raw; };
  const bool marked = is_raw(k + 1, "=") || is_raw(k + 1, ":") || is_raw(k + 1, ")") ||
                      (k > 0 && (is_raw(k - 1, "=") || is_raw(k - 1, ":") || is_raw(k - 1, "(")));
  if (number_beside || glued_on || !marked) return 0.0;
  return t.raw == "+" ? 1.0 : -1.0;
}

// A direction's pole said at k: its name, the sign the word gives values
// towards it, and how many tokens the word takes. A word of a direction
// row ("west": east, -1; "charging": discharge, -1), or the pole's own
// word in any of its forms ("discharge", "discharging", "dischg": +1).
// Signs said of a number ("below zero") are the number's.
struct PoleSaid {
  std::string pole;
  double sign = 0.0;
  std::size_t length = 0;
};

std::optional<PoleSaid> pole_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (tokens[k].kind != TokenKind::Word) return std::nullopt;
  if (const RowAt at = direction_at(tokens, k); at.row && !row_flag(*at.row, "of_number"))
    return PoleSaid{std::string(row_text(*at.row, "pole")), row_number(*at.row, "sign"), at.length};
  const std::string word = normalize_word(tokens[k].text);
  const std::vector<std::string>& meant = synonym_words(word);
  for (const WordRow& r : recogniser_words().directions) {
    const std::string_view pole = row_text(*r.row, "pole");
    if (row_flag(*r.row, "of_number") || pole.find(' ') != std::string_view::npos) continue;
    bool named = word.starts_with(pole);
    for (const std::string& m : meant) named = named || m == pole;
    if (named) return PoleSaid{std::string(pole), 1.0, 1};
  }
  return std::nullopt;
}

// Whether the tokens strictly between a and b only link a sense to its
// pole: stop words and "=" or ":", no value and no end of a phrase.
bool linked(const std::vector<AskToken>& tokens, std::size_t a, std::size_t b) {
  for (std::size_t k = a + 1; k < b; ++k) {
    const AskToken& t = tokens[k];
    if (t.kind == TokenKind::Word ? !is_stop_word(t.text) : (t.raw != "=" && t.raw != ":")) return false;
  }
  return true;
}

// A convention said in the tokens: the sense, the pole it is said of and
// the tokens it takes; the nearest pole to the sense, after it first.
struct ConventionSaid {
  PoleSaid pole;
  double sense = 0.0;
  std::size_t first = 0, end = 0;
};

std::optional<ConventionSaid> convention_at(const std::vector<AskToken>& tokens, std::size_t k) {
  const double sense = sense_at(tokens, k);
  if (sense == 0.0) return std::nullopt;
  for (std::size_t d = 1; d <= kSenseReach; ++d) {
    if (const std::size_t j = k + d; j < tokens.size() && linked(tokens, k, j))
      if (const std::optional<PoleSaid> pole = pole_at(tokens, j)) return ConventionSaid{*pole, sense, k, j + pole->length};
    if (d > k) continue;
    const std::size_t j = k - d;
    if (const std::optional<PoleSaid> pole = pole_at(tokens, j);
        pole && j + pole->length <= k && linked(tokens, j + pole->length - 1, k))
      return ConventionSaid{*pole, sense, j, k + 1};
  }
  return std::nullopt;
}

// The sign an input's meaning gives values towards the pole ("current in
// each time step in A (positive on discharge)": +1 towards discharge;
// "longitude in degrees, east positive": +1 towards east), 0 where it says
// none.
double meaning_convention(const InputDecl& input, const std::string& pole) {
  const std::vector<AskToken>& tokens = tokens_of_text(input.meaning);
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (const std::optional<ConventionSaid> said = convention_at(tokens, k); said && said->pole.pole == pole)
      return said->sense * said->pole.sign;
  return 0.0;
}

}  // namespace

void read_stated_conventions(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (work.used[k]) continue;
    const std::optional<ConventionSaid> said = convention_at(tokens, k);
    if (!said) continue;
    const double sign = said->sense * said->pole.sign;
    std::string written;
    for (std::size_t w = said->first; w < said->end; ++w) written += (w > said->first ? " " : "") + tokens[w].raw;
    bool agreed = false;
    bool contrary = false;
    for (const InputDecl& d : work.procedure.inputs) {
      const double own = meaning_convention(d, said->pole.pole);
      if (own == 0.0) continue;
      if (own == sign) {
        agreed = true;
      } else {
        contrary = true;
        work.reading.doubts.push_back(make_doubt(Reason::ConventionContrary, {written, d.symbol}));
      }
    }
    // A convention the capability's own restates says nothing new.
    if (agreed && !contrary)
      for (std::size_t w = said->first; w < said->end; ++w) {
        work.used[w] = true;
        work.reading.words_read.push_back(w);
      }
    k = said->end - 1;
  }
}

}  // namespace qv
