// What the recognisers of a question's values share: tests of one token
// (a number, a word, a mark), the token of a number rebuilt, and the rows
// of the lexicon they read (directions, months).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/json.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"  // UnitRun
#include "reader/words.h"

namespace qv::recognise {

bool is_symbol_raw(const AskToken& t, std::string_view raw);
bool is_number(const AskToken& t);
bool is_word(const AskToken& t, std::string_view text);
// Whether t is a word of a lexicon row's words (role_words).
bool is_word_in(const AskToken& t, const LexiconWords& words);
// A number written without a sign.
bool unsigned_number(const AskToken& t);
// Digits only, of least to most: the parts of a clock time or of a number
// written with thousands separators.
bool digits_of(const AskToken& t, std::size_t least, std::size_t most);

// A token that says the number after it begins a value: the question's
// start, a link ("of", "is", "=", ":"), or an opening mark.
bool opens_value(const std::vector<AskToken>& tokens, std::size_t k);

// A token that ends a value before a sign: a number, a list or a closing
// mark ("5 - 3", "(2) - 1"): the sign after it is an operator.
bool ends_value(const AskToken& t);

AskToken number_token(std::string raw, double value, bool after_space);

// A word of a lexicon section's rows ("forms"), with its row.
struct WordRow {
  std::string word;
  const JsonValue* row;
  std::string lower;  // the word in lower case, made once
  std::vector<std::string> texts;  // the form's tokens' texts, tokenized once
};

// The direction and sign words and the months of the lexicon, read once.
// A set of texts that tells nearly every text outside it by its first
// byte and length, before hashing it: every word of a question is asked
// whether it starts a direction or a compass point, and nearly none does.
class ShapedTextSet {
 public:
  void insert(const std::string& text) {
    if (!text.empty()) lengths_[static_cast<unsigned char>(text.front())] |= length_bit(text.size());
    texts_.insert(text);
  }
  bool contains(const std::string& text) const {
    return !text.empty() && (lengths_[static_cast<unsigned char>(text.front())] & length_bit(text.size())) != 0 &&
           texts_.contains(text);
  }

 private:
  static std::uint64_t length_bit(std::size_t size) { return std::uint64_t{1} << (size < 63 ? size : 63); }
  std::array<std::uint64_t, 256> lengths_{};  // per first byte, a bit per length (63: that or longer)
  std::unordered_set<std::string> texts_;
};

struct RecogniserWords {
  std::vector<WordRow> directions;  // "forms", "pole", "sign"
  std::vector<WordRow> months;      // "forms", "month"
  std::vector<WordRow> compass;     // "forms", "degrees"
  // The texts a direction form may start at (the first token's text, a
  // form of one letter in lower case) and the forms of one letter as
  // written: a word that is neither starts none.
  ShapedTextSet direction_starts;
  ShapedTextSet direction_letters;
  // The texts a compass form may start at: the first token's text of a
  // form in lower case, and a form in capitals as written. Every word of
  // a question is tried, and nearly none starts one.
  ShapedTextSet compass_starts;
  ShapedTextSet compass_capitals;
};
const RecogniserWords& recogniser_words();

// The row whose form is the token: a form of one letter compared as
// written ("S"), a longer one in lower case ("south", "South"); none.
const JsonValue* find_row(const std::vector<WordRow>& rows, const AskToken& t);

// The direction row whose form stands at token k, and how many tokens it
// takes: the longest form that stands there, a form of one letter compared
// as written ("S") or, with any_case, in either case ("33.9° s"), a longer
// one word by word in lower case ("behind UTC", "west of Greenwich").
struct RowAt {
  const JsonValue* row = nullptr;
  std::size_t length = 0;
};
RowAt direction_at(const std::vector<AskToken>& tokens, std::size_t k, bool any_case = false);

// The compass point (the lexicon's "compass_points") whose form stands at
// token k, and how many tokens it takes: the longest form, a form in
// capitals compared as written ("SW"), a word in lower case ("south-west").
RowAt compass_point_at(const std::vector<AskToken>& tokens, std::size_t k);
// The compass point a word of one token is, as written ("SW") or in lower
// case ("south-west"); none.
const JsonValue* compass_point_of(std::string_view raw, std::string_view lower);

// A unit said as a word of the lexicon's "asked_units" right after the
// number at p ("5 hours"), read as that row's unit; none for another word.
std::optional<UnitRun> unit_word_after(const std::vector<AskToken>& tokens, std::size_t p);

}  // namespace qv::recognise
