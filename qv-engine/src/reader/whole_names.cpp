#include "reader/whole_names.h"

#include <algorithm>

#include "base/text_case.h"
#include "reader/asked_output.h"
#include "reader/words.h"

namespace qv {

// A piece that asks by itself ("What is the slip, and what is the rotor
// frequency?") names a second result where its words are the opening of
// that result's meaning and no other word, even where the target holds
// them too: a word of the target's symbol ("slip_frequency") is not its
// name. The target's own opening said whole in the piece names the target.
std::optional<std::string> other_result_named_whole(const ReadingWork& work, std::size_t target,
                                                    const std::vector<std::string>& said) {
  const ProcedureWords& words = work.words;
  std::vector<std::string> normal;
  for (const std::string& w : said) normal.push_back(normalize_word(to_lower_case(w)));
  if (normal.empty()) return std::nullopt;
  const auto all_said = [&](const std::vector<std::string>& head) {
    return !head.empty() && std::all_of(head.begin(), head.end(), [&](const std::string& w) {
      return std::find(normal.begin(), normal.end(), normalize_word(w)) != normal.end();
    });
  };
  if (all_said(words.outputs[target].head)) return std::nullopt;
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    const OutputWords& other = words.outputs[o];
    if (o == target || same_quantity(words, o, target) || !all_said(other.head)) continue;
    if (std::all_of(normal.begin(), normal.end(), [&](const std::string& w) { return other.terms.contains(w); }))
      return other.head.front();
  }
  return std::nullopt;
}

}  // namespace qv
