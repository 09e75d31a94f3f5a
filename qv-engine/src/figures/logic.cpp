#include "figures/logic.h"

#include <algorithm>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"

namespace qv::figures {

namespace {

bool is_name_char(char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; }
// The blanks between an assignment list's entries: is_blank's but the
// vertical tab, which does not part two assignments.
bool is_assignment_blank(char c) { return is_blank(c) && c != '\v'; }

constexpr std::string_view kOperatorWords[] = {"and", "or", "not", "xor", "nand", "nor", "xnor", "implies", "iff"};
constexpr char32_t kOperatorSymbols[] = {U'!', U'&', U'^', U'|', U'~', U'\u00AC', U'\u2192', U'\u2194',
                                         U'\u21D2', U'\u21D4', U'\u2227', U'\u2228', U'\u2295'};

}  // namespace

bool assignment_value_true(std::string_view value) {
  const std::string lower = ascii_lower(value);
  return lower == "true" || lower == "1" || lower == "t";
}

std::optional<std::vector<AssignmentEntry>> read_assignment_list(std::string_view text) {
  if (text.empty() || text.size() > kMaxLogicTextBytes) return std::nullopt;
  std::vector<AssignmentEntry> entries;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && (is_assignment_blank(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
    if (i == text.size()) {
      if (entries.empty()) return std::nullopt;
      return entries;
    }
    if (!(is_ascii_letter(text[i]) || text[i] == '_')) return std::nullopt;
    const std::size_t name_start = i;
    while (i < text.size() && is_name_char(text[i])) ++i;
    const std::string name(text.substr(name_start, i - name_start));
    while (i < text.size() && is_assignment_blank(text[i])) ++i;
    if (i == text.size() || (text[i] != '=' && text[i] != ':')) return std::nullopt;
    ++i;
    while (i < text.size() && is_assignment_blank(text[i])) ++i;
    const std::size_t value_start = i;
    while (i < text.size() && (is_ascii_letter(text[i]) || is_ascii_digit(text[i]))) ++i;
    if (i == value_start) return std::nullopt;
    const std::string value = ascii_lower(text.substr(value_start, i - value_start));
    if (value != "true" && value != "false" && value != "1" && value != "0" && value != "t" && value != "f")
      return std::nullopt;
    for (const AssignmentEntry& entry : entries)
      if (entry.name == name) return std::nullopt;
    if (entries.size() == kMaxLogicVariables) return std::nullopt;
    entries.push_back(AssignmentEntry{name, value_start, i});
  }
}

std::optional<FormulaScan> scan_formula(std::string_view text) {
  if (text.size() > kMaxLogicTextBytes || !utf8::valid(text)) return std::nullopt;
  FormulaScan scan;
  std::size_t operators = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (is_ascii_letter(c) || c == '_') {
      const std::size_t start = i;
      while (i < text.size() && is_name_char(text[i])) ++i;
      const std::string_view word = text.substr(start, i - start);
      const std::string lower = ascii_lower(word);
      if (std::find(std::begin(kOperatorWords), std::end(kOperatorWords), lower) != std::end(kOperatorWords))
        ++operators;
      else if (lower != "true" && lower != "false")
        scan.occurrences.push_back(VariableOccurrence{start, i, std::string(word)});
      continue;
    }
    if (c == '0' || c == '1') {
      ++i;
      if (i < text.size() && (text[i] == '.' || is_name_char(text[i])) && text[i] != '_') return std::nullopt;
      continue;
    }
    if (c == '(' || c == ')') {
      ++i;
      continue;
    }
    if (c == '-' || c == '=') {
      if (i + 1 < text.size() && text[i + 1] == '>') {
        ++operators;
        i += 2;
        continue;
      }
      return std::nullopt;
    }
    if (c == '<') {
      if (text.substr(i, 3) == "<->" || text.substr(i, 3) == "<=>") {
        ++operators;
        i += 3;
        continue;
      }
      return std::nullopt;
    }
    std::size_t next = i;
    const char32_t ch = utf8::decode(text, next);
    if (is_white_space(ch)) {
      i = next;
      continue;
    }
    if (std::find(std::begin(kOperatorSymbols), std::end(kOperatorSymbols), ch) != std::end(kOperatorSymbols)) {
      ++operators;
      i = next;
      continue;
    }
    return std::nullopt;
  }
  for (const VariableOccurrence& occurrence : scan.occurrences) scan.variables.push_back(occurrence.name);
  std::sort(scan.variables.begin(), scan.variables.end());
  scan.variables.erase(std::unique(scan.variables.begin(), scan.variables.end()), scan.variables.end());
  if (operators == 0 || scan.variables.empty() || scan.variables.size() > kMaxLogicVariables) return std::nullopt;
  return scan;
}

std::vector<std::uint8_t> row_bits(std::size_t n, std::uint64_t r) {
  std::vector<std::uint8_t> bits(n);
  for (std::size_t i = 0; i < n; ++i) bits[i] = static_cast<std::uint8_t>((r >> (n - 1 - i)) & 1u);
  return bits;
}

std::uint8_t variable_bit(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                          std::string_view name) {
  for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i)
    if (variables[i] == name) return bits[i];
  return 0;
}

std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                                 std::string_view true_literal, std::string_view false_literal) {
  std::string out;
  std::size_t from = 0;
  for (const VariableOccurrence& occurrence : occurrences) {
    out += text.substr(from, occurrence.start - from);
    out += variable_bit(variables, bits, occurrence.name) ? true_literal : false_literal;
    from = occurrence.end;
  }
  out += text.substr(from);
  return out;
}

std::string assignment_with_values(std::string_view text, const std::vector<AssignmentEntry>& entries,
                                   const std::vector<std::uint8_t>& bits) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const AssignmentEntry& entry = entries[k];
    const bool bit = k < bits.size() && bits[k] != 0;
    const std::string_view user = text.substr(entry.value_start, entry.value_end - entry.value_start);
    std::string literal;
    if (user == "0" || user == "1") {
      literal = bit ? "1" : "0";
    } else {
      const bool letter = user.size() == 1 && (ascii_lower(user) == "t" || ascii_lower(user) == "f");
      literal = letter ? (bit ? "t" : "f") : (bit ? "true" : "false");
      if (std::all_of(user.begin(), user.end(), is_ascii_upper))
        literal = to_upper_case(literal);
      else if (is_ascii_upper(user.front()))
        literal[0] = static_cast<char>(literal[0] - 'a' + 'A');
    }
    out += text.substr(from, entry.value_start - from);
    out += literal;
    from = entry.value_end;
  }
  out += text.substr(from);
  return out;
}

std::vector<std::string> assignment_texts(const std::vector<std::string>& variables,
                                          const std::vector<std::uint8_t>& bits) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i)
    texts.push_back(variables[i] + " = " + (bits[i] ? "1" : "0"));
  return texts;
}

}  // namespace qv::figures
