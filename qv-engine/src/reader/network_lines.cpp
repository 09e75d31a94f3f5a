// The lines of an AC network written in running text (network_lines.h).
//
// Sections:
//   1. The fields of a line: "r = 0.01", "x .1", "no shunt", "0.04 pu total
//      charging"
//   2. A line named by its buses, and runs of them
//   3. A line said alone
//   4. Charging left out of every line
#include "reader/network_lines.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "reader/annotation.h"
#include "reader/bus_values.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/question_text.h"

namespace qv::network_lines {

using namespace list_reading;

namespace {

// Most tokens between a line's branch word and its values where its buses
// are not written: "line to bus 2 with" (to, bus, 2, with), "a line of
// impedance".
constexpr std::size_t kMaxLoneLineGap = 5;
// Most words between a charging word and the word that says none after it:
// "shunt admittance is neglected" (admittance, is).
constexpr std::size_t kMaxChargingBeforeNone = 3;

}  // namespace

const Span* complex_at(const ReadingWork& work, std::size_t k) {
  const Span* span = work.annotation.span_at(k);
  return span && span->kind == SpanKind::Complex && span->first == k && span->text != "0" ? span : nullptr;
}

JsonValue written(const std::string& raw) {
  std::optional<JsonValue> v = number_as_written(raw);
  return v ? *v : JsonValue();
}

bool introduced_as_branches(const std::vector<AskToken>& tokens, std::size_t p) {
  for (std::size_t k = p; k > 0 && p - k < 2; --k)
    if (is_word_of(list_words().branch, tokens, k - 1)) return true;
  return false;
}

// ---------------------------------------------------------------------------
// 1. The fields of a line

namespace {

// Whether the token at k is a word of a lexicon role's words (role_words).
bool role_word_at(const LexiconWords& words, const std::vector<AskToken>& tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::Word && words.contains(tokens[k].text);
}

// Whether the question names the fields of a bracketed line value in the
// rows' order: "r" before "x".
bool names_r_then_x(const std::vector<AskToken>& tokens) {
  std::size_t r = tokens.size();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (is_word(tokens, k, "r") && r == tokens.size()) r = k;
    if (is_word(tokens, k, "x") && r < k) return true;
  }
  return false;
}

// The field of a line that the words from k name, 'r', 'x' or 'b', and the
// position after the name: "r", "series reactance", "total shunt b", "line
// charging"; none where they name no field or two.
struct LineFieldName {
  char field = 0;
  std::size_t end = 0;
};

std::optional<LineFieldName> line_field_name(const std::vector<AskToken>& tokens, std::size_t k);

// The fields of a line in the order the question first names them ("Lines
// (r, x, total b in pu)": "rxb").
std::string fields_in_named_order(const std::vector<AskToken>& tokens) {
  std::string order;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (const std::optional<LineFieldName> name = line_field_name(tokens, k)) {
      if (order.find(name->field) == std::string::npos) order += name->field;
      k = name->end - 1;
    }
  return order;
}

std::optional<LineFieldName> line_field_name(const std::vector<AskToken>& tokens, std::size_t k) {
  const ListWords& words = list_words();
  LineFieldName out{0, k};
  for (std::size_t m = k; m < tokens.size() && m < k + kMaxBranchNameTokens; ++m) {
    char field = 0;
    if (is_word_of(words.line_resistance, tokens, m)) field = 'r';
    else if (is_word_of(words.line_reactance, tokens, m)) field = 'x';
    else if (is_word_of(words.line_susceptance, tokens, m) || is_word_of(words.charging, tokens, m)) field = 'b';
    else if (!is_word_of(words.line_field_modifier, tokens, m)) break;
    if (field && out.field && field != out.field) return std::nullopt;
    if (field) out.field = field;
    out.end = m + 1;
  }
  if (!out.field) return std::nullopt;
  return out;
}

struct LineField {
  char field = 0;
  JsonValue value;
  std::size_t end = 0;
  std::optional<std::size_t> none_word;  // the "no" of "no shunt"
};

// The per-unit value at v of a line's field, unsigned: its end, or none.
std::optional<std::size_t> field_value_end(const ReadingWork& work, std::size_t v) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (v >= tokens.size() || tokens[v].kind != TokenKind::Number || work.used[v]) return std::nullopt;
  if (tokens[v].raw.starts_with('-') || tokens[v].raw.starts_with('+')) return std::nullopt;
  const PerUnitValue value = per_unit_value(tokens, v);
  if (value.dimensioned) return std::nullopt;
  return value.end;
}

// A field's letter of the lexicon's "glued_line_field" row typed with its
// value glued to it: "r0.01", "x0.1" (the word "r0" and the fraction glued
// after it) or "b0", no charging. Whole digits alone other than 0 may be a
// symbol's index ("x1"): none then.
std::optional<LineField> glued_line_field(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[k].kind != TokenKind::Word) return std::nullopt;
  const std::string& word = tokens[k].text;
  const std::size_t digits = word.find_first_of("0123456789");
  if (digits == std::string::npos || digits == 0 || !all_ascii_digits(word.substr(digits))) return std::nullopt;
  const std::string letters = word.substr(0, digits);
  static const LexiconWords& glued_letters = role_words("glued_line_field");
  if (!glued_letters.contains(letters)) return std::nullopt;
  const ListWords& words = list_words();
  const char field = words.line_resistance.contains(letters)   ? 'r'
                     : words.line_reactance.contains(letters)  ? 'x'
                     : words.line_susceptance.contains(letters) ? 'b'
                                                                : 0;
  if (!field) return std::nullopt;
  std::string value = word.substr(digits);
  std::size_t end = k + 1;
  if (end < tokens.size() && tokens[end].kind == TokenKind::Number && !tokens[end].after_space &&
      tokens[end].raw.starts_with('.') && !work.used[end])
    value += tokens[end++].raw;
  else if (value != "0")
    return std::nullopt;
  end += per_unit_mark(tokens, end - 1);
  return LineField{field, written(value), end, std::nullopt};
}

// One field of a line said by its name at k: "r = 0.01", "x 0.1", "total
// shunt b of 0.02 pu", "0.04 pu total charging", "no shunt" (b 0), "b0".
std::optional<LineField> line_field(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  static const LexiconWords& articles = role_words("article");
  // "and a total shunt susceptance of 0.03 pu"
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && articles.contains(tokens[k].text)) ++k;
  if (k >= tokens.size() || work.used[k]) return std::nullopt;
  if (std::optional<LineField> glued = glued_line_field(work, k)) return glued;
  if (const std::optional<LineFieldName> name = line_field_name(tokens, k)) {
    std::size_t v = name->end;
    static const LexiconWords& link = role_words("line_value_link");
    if (raw_is(tokens, v, "=") || raw_is(tokens, v, ":") || role_word_at(link, tokens, v)) ++v;
    const std::optional<std::size_t> end = field_value_end(work, v);
    if (!end) return std::nullopt;
    return LineField{name->field, written(tokens[v].raw), *end, std::nullopt};
  }
  if (is_word_of(list_words().none, tokens, k)) {
    const std::optional<LineFieldName> name = line_field_name(tokens, k + 1);
    if (!name || name->field != 'b') return std::nullopt;
    return LineField{'b', written("0"), name->end, k};
  }
  const std::optional<std::size_t> end = field_value_end(work, k);
  if (!end) return std::nullopt;
  const std::optional<LineFieldName> name = line_field_name(tokens, *end);
  if (!name) return std::nullopt;
  return LineField{name->field, written(tokens[k].raw), name->end, std::nullopt};
}

// The fields of a line said by their names from v, each once, r and x
// among them ("r = 0.02, x = 0.08 and b = 0.03 pu", "r .01 x .1"): r and x
// on the row, b as its charging, and the row's end; false where a field
// is named twice or r or x is not said.
bool named_line_fields(const ReadingWork& work, std::size_t v, LineRow& row) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::map<char, JsonValue> fields;
  std::optional<std::size_t> none_word;
  for (std::optional<LineField> f = line_field(work, v); f;) {
    if (!fields.emplace(f->field, f->value).second) return false;
    if (f->none_word) none_word = f->none_word;
    v = f->end;
    f = line_field(work, v);
    if (!f)
      if (const std::optional<std::size_t> s = after_joiner(tokens, v)) {
        f = line_field(work, *s);
        if (f && fields.contains(f->field)) f = std::nullopt;  // the next line's fields
      }
  }
  if (!fields.contains('r') || !fields.contains('x')) return false;
  row.rx = {fields['r'], fields['x']};
  if (fields.contains('b')) row.charging = fields['b'];
  row.none_word = none_word;
  row.end = v;
  return true;
}

// The values of a line from v, after what names the line: its fields
// named ("r = 0.01, x = 0.1, b = 0.02", "has r .01 x .1", "with r 0.05"),
// "r + jx [pu] [with b pu ...]", "(r, x[, b])" where the question names r
// before x, or ": r, x[, b]" in the order the question names the fields;
// the row's end set. False for anything else.
bool line_values(const ReadingWork& work, std::size_t v, LineRow& row) {
  static const LexiconWords& link = role_words("line_value_link");
  static const LexiconWords& fields_opener = role_words("line_fields_opener");
  static const LexiconWords& charging_opener = role_words("line_charging_opener");
  static const LexiconWords& charging_filler = role_words("line_charging_filler");
  const std::vector<AskToken>& tokens = work.tokens;
  if (role_word_at(link, tokens, v)) ++v;
  if (v >= tokens.size()) return false;
  std::size_t named_from = v;
  if (raw_is(tokens, v, ":") || role_word_at(fields_opener, tokens, v)) ++named_from;
  if (named_line_fields(work, named_from, row)) return true;
  // The fields named in brackets after the line ("1-2 (r = 0.02, x = 0.06,
  // b = 0.03 pu)"): the bracket closes right after them.
  if (raw_is(tokens, v, "(")) {
    LineRow bracketed = row;
    if (named_line_fields(work, v + 1, bracketed) && raw_is(tokens, bracketed.end, ")")) {
      ++bracketed.end;
      row = bracketed;
      return true;
    }
  }
  if (const Span* z = complex_at(work, v)) {
    row.rx = {written(z->text), written(z->imag_text)};
    v = z->end;
    v += per_unit_mark(tokens, v - 1);
  } else if (tokens[v].kind == TokenKind::Group && names_r_then_x(tokens)) {
    const std::optional<JsonValue> values = read_number_list(tokens[v].raw);
    if (!values || values->items().size() < 2 || values->items().size() > 3 || !values->items()[0].is_number())
      return false;
    row.rx = {values->items()[0], values->items()[1]};
    if (values->items().size() == 3) row.charging = values->items()[2];
    ++v;
  } else if (raw_is(tokens, v, ":")) {
    // "1-2: 0.01, 0.05, 0.02": bare values parted by commas, the fields in
    // the order the question names them, r and x first ("Lines (r, x, b in
    // pu)"); a row of more values than that is no line.
    std::vector<JsonValue> values;
    std::size_t m = v + 1;
    for (;;) {
      const std::optional<std::size_t> end = field_value_end(work, m);
      if (!end) return false;
      values.push_back(written(tokens[m].raw));
      m = *end;
      const bool more = raw_is(tokens, m, ",") && m + 1 < tokens.size() && tokens[m + 1].kind == TokenKind::Number &&
                        !bus_pair_at(tokens, m + 1);
      if (!more) break;
      if (values.size() == 3) return false;
      ++m;
    }
    const std::string named = fields_in_named_order(tokens);
    if (values.size() < 2 || named.substr(0, values.size()) != std::string("rxb").substr(0, values.size()))
      return false;
    row.rx = {values[0], values[1]};
    if (values.size() == 3) row.charging = values[2];
    v = m;
  } else {
    return false;
  }
  if (role_word_at(charging_opener, tokens, v) && v + 1 < tokens.size() && tokens[v + 1].kind == TokenKind::Number) {
    row.charging = written(tokens[v + 1].raw);
    v += 2 + per_unit_mark(tokens, v + 1);
    // "... with 0.03 pu total line charging"
    while (is_word_of(list_words().charging, tokens, v) || is_word_of(list_words().branch, tokens, v) ||
           role_word_at(charging_filler, tokens, v))
      ++v;
  }
  row.end = v;
  return true;
}

// A line named by its buses at k ("1-2", "from bus 1 to bus 2") and its
// values after it (line_values).
std::optional<LineRow> line_row(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (work.used[k]) return std::nullopt;
  const std::optional<BranchEnds> ends = branch_ends_at(tokens, k);
  if (!ends) return std::nullopt;
  LineRow row{ends->from, ends->to, {}, std::nullopt, k, 0, std::nullopt};
  if (!line_values(work, ends->end, row)) return std::nullopt;
  return row;
}

// "no line charging", "without shunt charging", "neglecting the charging",
// "line charging neglected":
// every line's shunt b is 0. The position of the word that says none.
// A line's own "no shunt", read with its row, says nothing of the others.
std::optional<std::size_t> no_charging(const ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (work.used[k] || !is_word_of(list_words().none, tokens, k)) continue;
    for (std::size_t m = k + 1; m < tokens.size() && m <= k + 3; ++m)
      if (is_word_of(list_words().charging, tokens, m)) return k;
    // "line charging neglected", "shunt admittance is neglected": the
    // words between are words, no value or sign.
    for (std::size_t m = k; m > 0 && k - m < kMaxChargingBeforeNone && tokens[m - 1].kind == TokenKind::Word; --m)
      if (is_word_of(list_words().charging, tokens, m - 1)) return k;
  }
  return std::nullopt;
}
}  // namespace

// ---------------------------------------------------------------------------
// 2. A line named by its buses, and runs of them

// The lines of the question, in runs ("lines 1-2 ..., 2-3 ..."), their
// tokens taken; a lone line only where a branch word introduces it.
std::vector<LineRow> line_runs(ReadingWork& work) {
  static const LexiconWords& branch_article = role_words("line_run_article");
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<LineRow> lines;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<LineRow> run;
    for (std::optional<LineRow> row = line_row(work, p); row;) {
      run.push_back(*row);
      std::optional<std::size_t> s = after_joiner(tokens, row->end);
      if (!s) break;
      while (is_word_of(list_words().branch, tokens, *s) || role_word_at(branch_article, tokens, *s)) ++*s;
      row = *s < tokens.size() ? line_row(work, *s) : std::nullopt;
    }
    if (run.empty()) continue;
    if (run.size() < kLeastBareBranches && !introduced_as_branches(tokens, p)) continue;
    for (const LineRow& r : run) take(work, r.first, r.end);
    p = run.back().end - 1;
    lines.insert(lines.end(), run.begin(), run.end());
  }
  return lines;
}

// ---------------------------------------------------------------------------
// 3. A line said alone

namespace {

// Whether the branch word at k is said of more than one line: plural
// ("lines"), counted ("two lines", "2 lines").
bool said_of_several(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::string word = to_lower_case(tokens[k].raw);
  if (normalize_word(word) != word) return true;
  if (k == 0) return false;
  if (tokens[k - 1].kind == TokenKind::Number) return true;
  const auto count = list_words().counts.find(to_lower_case(tokens[k - 1].raw));
  return count != list_words().counts.end() && count->second > 1;
}

// The line said alone whose branch word is at k: its values after the
// words between ("a line to bus 2 with r 0.05, x 0.25", "line of
// impedance 0.02 + j0.1 pu", "line (r = 0.02, x = 0.08)"), or none.
std::optional<LineRow> lone_line_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (work.used[k] || !is_word_of(list_words().branch, tokens, k) || branch_ends_at(tokens, k + 1)) return std::nullopt;
  for (std::size_t m = k + 1, gap = 0; m < tokens.size() && gap <= kMaxLoneLineGap; ++m, ++gap) {
    LineRow row{"", "", {}, std::nullopt, m, 0, std::nullopt};
    if (line_values(work, m, row)) return row;
    if (bus_at(tokens, m)) {
      ++m;
      continue;
    }
    const AskToken& t = tokens[m];
    const bool word = t.kind == TokenKind::Word && !is_joiner(t) && !is_word_of(list_words().branch, tokens, m);
    if (!word && t.raw != "(") return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<LineRow> lone_lines(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (says_word_of({&list_words().parallel}, tokens)) return {};
  std::vector<std::pair<std::size_t, LineRow>> found;  // the branch word, the line
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (std::optional<LineRow> row = lone_line_at(work, k)) {
      if (said_of_several(tokens, k)) return {};
      found.emplace_back(k, *row);
      k = row->end - 1;
    }
  std::vector<LineRow> lines;
  for (auto& [branch_word, row] : found) {
    take(work, branch_word, branch_word + 1);
    take(work, row.first, row.end);
    row.first = branch_word;  // the line as it is said, from its branch word
    lines.push_back(std::move(row));
  }
  return lines;
}

// ---------------------------------------------------------------------------
// 4. Charging left out of every line

std::optional<std::size_t> charging_left_out(const ReadingWork& work, std::vector<LineRow>& lines) {
  if (const std::optional<std::size_t> none = no_charging(work)) return none;
  const bool others_silent = std::all_of(lines.begin(), lines.end() - 1, [](const LineRow& r) { return !r.charging; });
  if (lines.size() < 2 || !lines.back().none_word || !others_silent) return std::nullopt;
  const std::optional<std::size_t> none = lines.back().none_word;
  lines.back().charging.reset();
  lines.back().none_word.reset();
  return none;
}

}  // namespace qv::network_lines
