// The words of a question: tokens, content words, normalised words, stop
// words and hyphen pieces.
//
// Sections:
//   1. Tokens
//   2. Words
//
// Letters, numbers and white space are base/text.h's classes (is_letter,
// is_unicode_number, is_upper_letter, is_white_space).
//
// Every piece of the question reader that looks at words goes through here:
// the reading of a question, the capability ranking of the search box, the
// reader index built from the capability texts and the matching of the
// documented questions. All functions are pure, take no locks and never fail.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Tokens

inline constexpr std::size_t kMaxQuestionChars = 2000;  // characters read; the rest is dropped
inline constexpr std::size_t kMaxQuestionTokens = 400;  // tokens made; the scan stops there

enum class TokenKind : unsigned char {
  Word,    // letters, numeric characters, "_", inner "-" and "'" before a letter
  Number,  // a decimal number with optional sign, fraction and exponent
  Group,   // "[ ... ]" taken whole, or "(n1, n2, ...)" of plain numbers
  Symbol,  // any other single character
};

struct AskToken {
  std::string text;  // lower case (full Unicode mapping); a "( )" group: its rebuilt list
  std::string raw;   // as typed, after character normalisation
  double value;      // a Number's decimal value; quiet NaN for other kinds
  bool after_space;  // first of the text, or white space just before it
  TokenKind kind;
  bool between_bars = false;  // a symbol written between magnitude bars ("|A|"): never a unit
};

// The tokens of the first kMaxQuestionChars characters of text, at most
// kMaxQuestionTokens of them, in text order. Typographic characters are
// normalised first: a no-break space becomes a space, "·", "×", "⋅" become
// "*", the hyphens, dashes, minus signs and their small and fullwidth forms
// "-", the small and fullwidth plus signs "+", curly quotes straight ones,
// "≤" and "≥" the two characters "<=" and ">=", and a subscript after a
// letter or digit is written on the line ("b₀" as "b0", "Vᵣ" as "V_r").
// An abbreviation of single
// letters with stops ("p.f.", "p.u.") is the word of its letters ("pf").
// A line break that no mark ends gives a ";" token (a line of a list is a
// part of its own), and a bullet opening a line ("- ", "* ", "• ") gives
// no token.
std::vector<AskToken> tokenize(std::string_view text);
// Whether the token at i is written exactly raw.
bool raw_is(const std::vector<AskToken>& tokens, std::size_t i, std::string_view raw);
// Whether a token is a mark that ends a clause: a comma, a semicolon, a
// colon or a mark that ends a sentence. What is said in one clause is not
// said of a value in the next.
bool ends_clause(const AskToken& t);

// The tokens of a text the reader reads again and again (a declaration's
// meaning, a lexicon phrase), kept per thread by the text: a reading asks
// them once per value and input, not once per question.
const std::vector<AskToken>& tokens_of_text(std::string_view text);
// The tokens [first, end) as typed: their raw texts, one blank where the
// question has white space between two of them.
std::string written_text(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end);

// ---------------------------------------------------------------------------
// 2. Words

// Whether word equals a stop word exactly (the lexicon's "stop_words"; no
// case folding, no normalising).
bool is_stop_word(std::string_view word);

// The form under which a lower-case word is compared: a lone Greek letter
// spelled out ("θ" gives "theta"), plurals made singular ("batteries" gives
// "battery", "cells" gives "cell", "losses" gives "loss"; "bus", "mass",
// "axis" stay; words under four characters and "times" stay). Case is not
// changed.
std::string normalize_word(std::string_view word);

// Whether normalize_word gives the word back as it is by its first test: a
// word of plain ASCII that does not end in "s" (no plural, no Greek
// letter). A caller may skip normalize_word's copy then. False for an
// empty word and where a longer look is needed.
bool stays_normal(std::string_view word);

// The normalised content words of text in order, duplicates kept: stop words
// dropped, apostrophes removed, and a hyphenated word followed by its pieces
// ("three-phase" gives "three-phase", "three", "phase").
std::vector<std::string> content_words(std::string_view text);

// For each Word token in order, its text cut at every "-" (empty pieces
// dropped) with every "'" removed; not normalised.
std::vector<std::string> word_pieces(const std::vector<AskToken>& tokens);
// The pieces word_pieces gives of one word token's text, appended to out.
void add_text_pieces(std::string_view text, std::vector<std::string>& out);
// The same pieces, each read as the one word the lexicon's synonyms give it
// ("wye" as "star"), and a hyphenated word with a synonym of its own read
// whole first ("Y-connected" as "star"); a piece without one as written.
std::vector<std::string> synonym_pieces(const std::vector<AskToken>& tokens);

// The word with every "'" removed ("ohm's" gives "ohms").
std::string without_apostrophes(std::string_view word);

// Whether a lower-case word is one of the words that end a noun phrase
// ("with", "of", "across", ...; the lexicon's "connector_words"): words
// that link, not words that name.
bool is_connector_word(std::string_view word);

// Whether a normalised lower-case word says something is a value or a
// collection but not what it is (the lexicon's "generic_nouns"), compared
// byte for byte.
bool is_generic_noun(std::string_view word);

// Whether a lower-case word is a verb of the lexicon's "verbs" rows: what a
// thing does with its value ("reads", "records", "shows", "sits").
bool is_verb_word(std::string_view word);
// Whether a normalised word is passed over when the asked words are read:
// a stop word or a generic noun.
bool passed_over(std::string_view word);

// A word with at least two characters, every one a capital or a digit.
bool written_in_capitals(std::string_view raw);

// Whether a symbol of the model is written as no word is: two characters or
// more, with "_", a digit or a capital ("Xs", "Vr", "IL_ref", "pdc0");
// "tilt", "wind" and "pdc" are written as words are, and a lone letter
// ("R", "P") is any word's.
bool written_as_symbol(std::string_view symbol);
// The same where the symbol is met in a question's text, whose first letter
// may be a sentence's capital: a capital counts only after the first letter
// ("IL_ref", "pdc0", "Rsh"; not "Vr", which "Vr." opening a sentence
// would be as well).
bool written_as_symbol_in_text(std::string_view symbol);

}  // namespace qv
