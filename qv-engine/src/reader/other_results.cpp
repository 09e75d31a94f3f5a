// Whether the asked words fit a result other than the one chosen
// (asked_output.h): one quantity in two units is one result; words that
// fit two results tell neither apart, and the reading says so rather
// than pick one.
#include <algorithm>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/lexicon.h"
#include "reader/output_naming.h"

namespace qv {

namespace {

// Fewest letters of an asked word read as a word of a meaning rather than
// a letter of a formula or a symbol.
constexpr std::size_t kLeastSpelledWordLetters = 3;

// Whether an output's meaning names it in words ("reactive power absorbed
// by the line"), not by a formula alone ("(V_s - V_r)/V_s in percent",
// which its symbol names): a word of more letters than a symbol's in the
// quantity its meaning gives, before the unit it is given in.
bool names_itself_in_words(const OutputWords& o) {
  return std::any_of(o.base_words.begin(), o.base_words.end(), [](const std::string& w) {
    return w.size() > kLeastSpelledWordLetters &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  });
}

// Whether output a gives output b's quantity in another unit: its meaning
// writes its unit, and its quantity says no word that b's does not, of b's
// dimension ("work in kWh/kg" of the "compression work per kg" in J/kg).
bool restates(const ProcedureWords& words, std::size_t a, std::size_t b) {
  const OutputWords& x = words.outputs[a];
  const OutputWords& y = words.outputs[b];
  if (!x.unit_given || !x.dim || !y.dim || is_dimensionless(*x.dim) || !dimensions_equal(*x.dim, *y.dim) || x.base.empty()) return false;
  const std::vector<std::string>& said = x.base_words;
  const std::vector<std::string>& other = y.base_words;
  return !said.empty() && std::all_of(said.begin(), said.end(), [&](const std::string& w) {
    return std::find(other.begin(), other.end(), w) != other.end();
  });
}

}  // namespace

// One quantity in two units: the same base, of the same numbered thing
// (the power of transformer 1 is not that of transformer 2), or one
// meaning that restates the other's in its own unit.
bool same_quantity(const ProcedureWords& words, std::size_t a, std::size_t b) {
  if (words.outputs[a].thing != words.outputs[b].thing) return false;
  if (!words.outputs[a].base.empty() && words.outputs[a].base == words.outputs[b].base) return true;
  return a != b && (restates(words, a, b) || restates(words, b, a));
}

// Whether the words the question asks with also fit an output other than
// the target that is not the target's quantity in another unit ("air mass"
// fits the absolute air mass as well as the relative one). Without asked
// words nothing tells the outputs apart.
bool fits_another_output(const ProcedureWords& words, std::size_t target, const std::vector<std::string>& asked) {
  if (asked.empty()) return true;
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    if (o == target || same_quantity(words, o, target)) continue;
    const WordSet& terms = words.outputs[o].terms;
    if (std::all_of(asked.begin(), asked.end(), [&](const std::string& t) { return terms.contains(t); })) return true;
  }
  return false;
}

bool fits_another_result(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t target,
                         const std::vector<std::string>& asked,
                         const std::function<bool(std::size_t)>& passed_over) {
  if (asked.empty()) return true;
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    if (o == target || same_quantity(words, o, target) || (passed_over && passed_over(o))) continue;
    // A lone word naming the kind both results are ("current" of the
    // photocurrent and of the saturation current) fits the other one too,
    // though the other's meaning writes its kind inside one word.
    const std::string& kind = procedure.outputs[o].kind;
    if (asked.size() == 1 && kind == procedure.outputs[target].kind && normalize_word(kind) == asked.front())
      return true;
    const WordSet& terms = words.outputs[o].terms;
    if (!std::all_of(asked.begin(), asked.end(), [&](const std::string& t) { return terms.contains(t); })) continue;
    // A lone word the other's meaning says only in a remark ("the solar
    // elevation (90 minus the zenith angle)"), where the target's own
    // words hold it before their noun, names the target ("zenith?"), not
    // the other; the noun alone ("angle?") names a kind both may be.
    const std::vector<std::string>& target_head = words.outputs[target].head;
    if (asked.size() == 1 && !words.outputs[o].main_terms.contains(asked.front()) &&
        words.outputs[target].main_terms.contains(asked.front()) && target_head.size() > 1 &&
        std::any_of(target_head.begin(), target_head.end() - 1,
                    [&](const std::string& h) { return normalize_word(to_lower_case(h)) == asked.front(); }))
      continue;
    // Words the target's meaning says and the other only spells in its
    // symbol ("loss" of Q_loss, the "reactive power absorbed") name the
    // target: "total losses" are the real losses. A letter is no such word
    // ("C" of a formula in one meaning and of a symbol in the other).
    const OutputWords& other = words.outputs[o];
    if (names_itself_in_words(other) && std::all_of(asked.begin(), asked.end(), [&](const std::string& t) {
          return utf8::length(t) >= kLeastSpelledWordLetters && words.outputs[target].main_terms.contains(t) &&
                 !other.meaning_words.contains(t);
        }))
      continue;
    if (asked.size() < 2 || !said_of_output(procedure.outputs[o].meaning, asked)) return true;
  }
  return false;
}

// Whether the word, beside another word of the asked head, only says that
// the quantity is what the thing gives ("output power", "power output"),
// not which quantity it is.
bool says_a_result(const std::vector<std::string>& head, std::string_view w) {
  static const LexiconWords& output_nouns = role_words("output_noun");
  return output_nouns.contains(w) && head.size() > 1;
}

}  // namespace qv
