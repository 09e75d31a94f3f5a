// Sets of words and the pieces of words the readings compare: the words of
// a symbol or label, the pieces of a hyphenated word, the words two sets
// share. All functions are pure and never fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qv {

using WordSet = std::unordered_set<std::string>;

// The words of a symbol or label: lower case, "-" and "_" as blanks,
// apostrophes removed, not normalised ("V_cell" gives v, cell).
std::vector<std::string> name_words(std::string_view name);

// The non-empty pieces of text cut at every separator ("a--b" gives a, b).
std::vector<std::string> cut_pieces(std::string_view text, char separator);

// The last piece of a word cut at "-", normalised: "factor" of
// "power-factor", "load" of "load"; the word itself, normalised, when it
// has no piece.
std::string last_piece_word(std::string_view word);

// The number of words of a that b holds.
std::size_t count_shared_words(const WordSet& a, const WordSet& b);

// The words of a that b does not hold, "how" left out, sorted.
std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b);

}  // namespace qv
