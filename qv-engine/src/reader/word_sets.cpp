// Sets of words and the pieces of words the readings compare.
#include "reader/word_sets.h"

#include <algorithm>

#include "base/text_case.h"
#include "reader/reading_helpers.h"  // hyphen_pieces
#include "reader/words.h"

namespace qv {

std::vector<std::string> name_words(std::string_view name) {
  std::string text = to_lower_case(name);
  std::replace(text.begin(), text.end(), '-', ' ');
  std::replace(text.begin(), text.end(), '_', ' ');
  std::vector<std::string> out;
  for (const AskToken& t : tokenize(text)) {
    // A digit standing alone once the marks are blanks is a number token, so "T_2" gives only t,
    // while "R1_a" gives r1 and a.
    if (t.kind != TokenKind::Word) continue;
    // The tokenizer turns typographic dashes into "-" after the replacement above, so a word can
    // still hold hyphens here.
    for (std::string& piece : hyphen_pieces(t.text))
      if (!piece.empty()) out.push_back(std::move(piece));
  }
  return out;
}

std::vector<std::string> cut_pieces(std::string_view text, char separator) {
  std::vector<std::string> out;
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t cut = text.find(separator, from);
    if (cut == std::string_view::npos) cut = text.size();
    if (cut > from) out.emplace_back(text.substr(from, cut - from));
    // Past the last piece this steps to size + 1, which ends the loop: "a--b" goes from 0 to 2, 3
    // and 5.
    from = cut + 1;
  }
  return out;
}

std::string last_piece_word(std::string_view word) {
  const std::vector<std::string> pieces = cut_pieces(word, '-');
  // The view into pieces lasts only for this call; normalize_word returns a string of its own.
  return normalize_word(pieces.empty() ? word : std::string_view(pieces.back()));
}

std::size_t count_shared_words(const WordSet& a, const WordSet& b) {
  std::size_t n = 0;
  for (const std::string& w : a) n += b.contains(w) ? 1 : 0;
  return n;
}

std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b) {
  std::vector<std::string> out;
  for (const std::string& w : a)
    if (w != "how" && !b.contains(w)) out.push_back(w);
  // An unordered set has no fixed order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace qv
