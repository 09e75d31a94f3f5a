// The words of numbers, from the lexicon: the per-unit marks, the words
// that are no number, the letters typed for digits, the number and count
// words and the words that say a value is none.
#include "reader/number_form_words.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/lexicon.h"

namespace qv {

bool is_per_unit_text(std::string_view text) {
  static const std::vector<std::string> marks = [] {
    std::vector<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("list_words"))
      if (json_string_field(row, "role") == "per_unit")
        for (std::string_view form : row_texts(row, "forms")) out.push_back(to_lower_case(form));
    return out;
  }();
  return std::find(marks.begin(), marks.end(), to_lower_case(text)) != marks.end();
}

namespace {

// The lexicon's non-number forms, lower case.
const std::vector<std::string>& non_number_forms() {
  static const std::vector<std::string> forms = [] {
    std::vector<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("non_numbers"))
      for (std::string_view form : row_texts(row, "forms")) out.push_back(to_lower_case(form));
    return out;
  }();
  return forms;
}

}  // namespace

bool is_non_number_text(const std::string& text) {
  const std::vector<std::string>& forms = non_number_forms();
  return std::find(forms.begin(), forms.end(), text) != forms.end();
}

bool lowers_to_non_number(std::string_view text) {
  // ASCII text lowers letter for letter: only a form of its length can be
  // its mapping, and none is longer than the longest form.
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const std::string& form : non_number_forms()) n = std::max(n, form.size());
    return n;
  }();
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return is_non_number_text(to_lower_case(text));
  if (text.size() > longest) return false;
  const std::vector<std::string>& forms = non_number_forms();
  return std::any_of(forms.begin(), forms.end(),
                     [&](const std::string& form) { return form.size() == text.size() && lower_case_is(text, form); });
}

// Whether a word is made of digits and letters that look like digits
// only ("OOO5", "l0", "O"), with at least one such letter.
bool digit_like_word(std::string_view raw) {
  static const std::string letters = [] {
    std::string out;
    for (const JsonValue& row : reader_lexicon().section("digit_letters"))
      for (std::string_view form : row_texts(row, "letters")) out += form;
    return out;
  }();
  bool letter = false;
  for (char ch : raw) {
    if (is_ascii_digit(static_cast<unsigned char>(ch))) {
      continue;
    } else if (letters.find(ch) != std::string::npos) {
      letter = true;
    } else {
      return false;
    }
  }
  return letter;
}

bool is_per_unit_mark(const AskToken& t) { return t.kind == TokenKind::Word && is_per_unit_text(t.text); }

bool is_non_number(const AskToken& t) {
  return (t.kind == TokenKind::Word || t.kind == TokenKind::Symbol) && is_non_number_text(t.text);
}

bool shortens_noun_after(const AskToken& t, const AskToken& next) {
  // The pairs of a non-number's form and a noun it shortens before ("inf bus").
  static const std::set<std::pair<std::string, std::string>> pairs = [] {
    std::set<std::pair<std::string, std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("non_numbers"))
      for (std::string_view form : row_texts(row, "forms"))
        for (std::string_view noun : row_texts(row, "shortens_before"))
          out.emplace(to_lower_case(form), to_lower_case(noun));
    return out;
  }();
  // Asked of nearly every word: one no form opens is passed without a copy.
  static const std::set<std::string> forms = [] {
    std::set<std::string> out;
    for (const auto& [form, noun] : pairs) out.insert(form);
    return out;
  }();
  return t.kind == TokenKind::Word && next.kind == TokenKind::Word && next.after_space && forms.contains(t.text) &&
         pairs.contains({t.text, next.text});
}

// Whether a word says a count: a number word or a count of the list roles
// ("four" of "four-pole", "twin", "two").
bool is_count_word(std::string_view word) {
  static const std::unordered_set<std::string> words = [] {
    std::unordered_set<std::string> out;
    for (const JsonValue& row : reader_lexicon().section("number_words"))
      for (std::string_view form : row_texts(row, "forms")) out.insert(to_lower_case(form));
    for (const JsonValue& row : reader_lexicon().section("list_words"))
      for (const char* member : {"counts", "bundle_counts"})
        if (const JsonValue* m = row.find(member); m && m->is_object())
          for (const JsonMember& entry : m->members()) out.insert(entry.key);
    return out;
  }();
  return words.contains(std::string(word));
}

std::optional<double> number_word_value_anywhere(std::string_view word) {
  static const std::unordered_map<std::string, double> values = [] {
    std::unordered_map<std::string, double> out;
    for (const JsonValue& row : reader_lexicon().section("number_words")) {
      const JsonValue* value = row.find("value");
      if (!value || !value->as_f64()) continue;
      for (std::string_view form : row_texts(row, "forms")) out.emplace(to_lower_case(form), *value->as_f64());
    }
    return out;
  }();
  const auto at = values.find(std::string(word));
  return at == values.end() ? std::nullopt : std::optional<double>(at->second);
}

std::optional<UnitRun> unit_ending(const std::vector<AskToken>& tokens) {
  for (std::size_t run = 1; run <= kMaxUnitTokens && run < tokens.size(); ++run) {
    const std::size_t number = tokens.size() - 1 - run;
    if (tokens[number].kind != TokenKind::Number) continue;
    std::optional<UnitRun> unit = read_unit_after(tokens, number);
    if (unit && unit->tokens == run && unit->per.empty()) return unit;
  }
  return std::nullopt;
}

}  // namespace qv
