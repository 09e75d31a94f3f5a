// What the recognisers share: token tests and the lexicon's direction
// and month words.
#include "reader/recogniser_words.h"

#include "base/text.h"
#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"

namespace qv::recognise {

namespace {

// Makes one WordRow per form, so several entries can point at the same lexicon row. The row is
// held by address, not copied, and recogniser_words keeps these entries for the rest of the
// program, so the lexicon's rows must stay where they are.
std::vector<WordRow> section_words(std::string_view section) {
  std::vector<WordRow> out;
  for (const JsonValue& row : reader_lexicon().section(section))
    for (std::string_view form : row_texts(row, "forms")) {
      // The form is split by tokenize so that it can be compared with a question token by token; a
      // form of several tokens gets several texts.
      std::vector<std::string> texts;
      for (const AskToken& t : tokenize(form)) texts.push_back(t.text);
      out.push_back({std::string(form), &row, to_lower_case(form), std::move(texts)});
    }
  return out;
}

}  // namespace

bool is_symbol_raw(const AskToken& t, std::string_view raw) { return t.kind == TokenKind::Symbol && t.raw == raw; }
bool is_number(const AskToken& t) { return t.kind == TokenKind::Number; }
bool is_word(const AskToken& t, std::string_view text) { return t.kind == TokenKind::Word && t.text == text; }
bool is_word_in(const AskToken& t, const LexiconWords& words) {
  return t.kind == TokenKind::Word && words.contains(t.text);
}
// The sign is part of a number's raw text: "5" passes, "-5" and "+5" do not. The test for empty
// comes before the first character is read.
bool unsigned_number(const AskToken& t) {
  return is_number(t) && !t.raw.empty() && t.raw[0] != '-' && t.raw[0] != '+';
}
// Both bounds are inclusive and count raw characters. With 1 and 2, "07" passes, "2024" is too
// long, and "+7" fails because of its sign.
bool digits_of(const AskToken& t, std::size_t least, std::size_t most) {
  return is_number(t) && t.raw.size() >= least && t.raw.size() <= most && all_ascii_digits(t.raw);
}

// Judges position k by the token before it, so k may be at most the number of tokens.
bool opens_value(const std::vector<AskToken>& tokens, std::size_t k) {
  // Has to come first: k is unsigned, and k - 1 would wrap round at 0.
  if (k == 0) return true;
  const AskToken& t = tokens[k - 1];
  static const LexiconWords& opening_words = role_words("opens_value");
  return links_to_value(t) || is_symbol_raw(t, "(") || is_symbol_raw(t, "[") || is_symbol_raw(t, ",") ||
         is_symbol_raw(t, ";") || is_word_in(t, opening_words);
}

bool ends_value(const AskToken& t) {
  return is_number(t) || t.kind == TokenKind::Group || is_symbol_raw(t, ")") || is_symbol_raw(t, "]");
}

AskToken number_token(std::string raw, double value, bool after_space) {
  // Copied before raw is moved from below, so that both fields hold the same spelling.
  std::string text = raw;
  return AskToken{std::move(text), std::move(raw), value, after_space, TokenKind::Number};
}

// Built on the first call and shared afterwards. The sets derived from the rows let direction_at
// and compass_point_at give up early on most words without walking the rows.
const RecogniserWords& recogniser_words() {
  static const RecogniserWords words = [] {
    RecogniserWords out{section_words("directions"), section_words("months"), section_words("compass_points"), {}, {}, {}, {}};
    for (const WordRow& r : out.directions) {
      if (r.word.size() == 1) {
        out.direction_letters.insert(r.word);
        // The lower-case letter is added as well, or direction_at would turn away a small letter
        // before its any_case test.
        out.direction_starts.insert(r.lower);
      } else if (!r.texts.empty()) {
        out.direction_starts.insert(r.texts.front());
      }
    }
    for (const WordRow& r : out.compass) {
      // A form with capitals is matched by its exact spelling, the others by their first token.
      if (r.word != r.lower) out.compass_capitals.insert(r.word);
      else if (!r.texts.empty()) out.compass_starts.insert(r.texts.front());
    }
    return out;
  }();
  return words;
}

// Compares one token with whole forms, and the first match in section order wins. One-letter forms
// need the exact case.
const JsonValue* find_row(const std::vector<WordRow>& rows, const AskToken& t) {
  if (t.kind != TokenKind::Word) return nullptr;
  for (const WordRow& r : rows)
    if (r.word.size() == 1 ? t.raw == r.word : t.text == r.lower) return r.row;
  return nullptr;
}

// Takes the longest form that stands at k; among forms of equal length the earlier row stays.
RowAt direction_at(const std::vector<AskToken>& tokens, std::size_t k, bool any_case) {
  RowAt best;
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return best;
  const RecogniserWords& words_of = recogniser_words();
  if (!words_of.direction_starts.contains(tokens[k].text) && !words_of.direction_letters.contains(tokens[k].raw))
    return best;
  for (const WordRow& r : words_of.directions) {
    const std::vector<std::string>& words = r.texts;
    // Also skips forms that run past the end: with 10 tokens and k at 9, a form of two gives 11.
    if (words.size() <= best.length || k + words.size() > tokens.size()) continue;
    bool stands = true;
    if (r.word.size() == 1)
      stands = tokens[k].raw == r.word || (any_case && tokens[k].text == r.lower);
    else
      for (std::size_t w = 0; stands && w < words.size(); ++w) stands = tokens[k + w].text == words[w];
    if (stands) best = {r.row, words.size()};
  }
  return best;
}

// Longest form first, as in direction_at, but forms with capitals are compared by raw spelling.
RowAt compass_point_at(const std::vector<AskToken>& tokens, std::size_t k) {
  RowAt best;
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return best;
  const RecogniserWords& words_of = recogniser_words();
  if (!words_of.compass_starts.contains(tokens[k].text) && !words_of.compass_capitals.contains(tokens[k].raw))
    return best;
  for (const WordRow& r : words_of.compass) {
    const std::vector<std::string>& words = r.texts;
    if (words.size() <= best.length || k + words.size() > tokens.size()) continue;
    const bool capitals = r.word != r.lower;
    bool stands = true;
    // Each token is compared with the whole capital form, so in practice such a form matches as a
    // single token.
    for (std::size_t w = 0; stands && w < words.size(); ++w)
      stands = capitals ? tokens[k + w].raw == r.word : tokens[k + w].text == words[w];
    if (stands) best = {r.row, words.size()};
  }
  return best;
}

const JsonValue* compass_point_of(std::string_view raw, std::string_view lower) {
  for (const WordRow& r : recogniser_words().compass)
    if (r.texts.size() == 1 && (r.word != r.lower ? raw == r.word : lower == r.lower)) return r.row;
  return nullptr;
}

// Looks at the token after p. A row whose unit does not parse is passed over and the search goes
// on; the result carries the lexicon's unit text, not the user's word.
std::optional<UnitRun> unit_word_after(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p + 1 >= tokens.size() || tokens[p + 1].kind != TokenKind::Word) return std::nullopt;
  for (const JsonValue& row : reader_lexicon().section("asked_units"))
    if (row_text(row, "word") == tokens[p + 1].text)
      if (TextResult<ParsedUnit> unit = parse_unit(row_text(row, "unit")); unit.ok())
        return UnitRun{std::string(row_text(row, "unit")), 1, unit.value(), ""};
  return std::nullopt;
}

}  // namespace qv::recognise
