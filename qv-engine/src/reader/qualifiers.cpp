// Qualifiers: the words of a question that tell apart two inputs of one kind.
#include "reader/qualifiers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/text_pieces.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The words a question writes for a meaning's qualifier

namespace {

// A "qualifiers" row read once: the written word normalised, its meaning
// word, and whether it reaches only the value it names and the one named
// right after it (a row with "reach").
struct QualifierRow {
  std::string written;
  std::string_view meaning;
  bool next_value_only = false;
  std::string_view exact_case;  // the form as written where the row's case is exact ("z", not the impedance's "Z")
};

// Whether the row holds for the word as written (its raw text).
bool written_in_case(const QualifierRow& row, std::string_view raw) {
  return row.exact_case.empty() || raw == row.exact_case;
}

const std::vector<QualifierRow>& word_rows() {
  static const std::vector<QualifierRow> rows = [] {
    std::vector<QualifierRow> out;
    for (const JsonValue& row : reader_lexicon().section("qualifiers"))
      if (!row_text(row, "word").empty())
        out.push_back({normalize_word(row_text(row, "word")), row_text(row, "means"), row.find("reach") != nullptr,
                       row_text(row, "case") == "exact" ? row_text(row, "word") : std::string_view()});
    return out;
  }();
  return rows;
}

// The row of a normalised written word, by the lexicon's "qualifiers" rows
// ({"word": "sun", "means": "solar"}): the thing a value belongs to as
// engineers name it, and the word the model's meanings qualify its
// quantities with. None for a word without a row.
const QualifierRow* row_of(std::string_view word) {
  // Asked of every word of a question and of the words around each value:
  // found by the word, the first row of a word where two write it.
  static const std::unordered_map<std::string_view, const QualifierRow*> by_word = [] {
    std::unordered_map<std::string_view, const QualifierRow*> out;
    for (const QualifierRow& row : word_rows()) out.emplace(row.written, &row);
    return out;
  }();
  const auto it = by_word.find(word);
  return it == by_word.end() ? nullptr : it->second;
}

// Whether the value at p is the one the word at w names or the one named
// right after it: the word's own value right after it ("tilt 35"), or,
// after that value and its unit, one word and the value ("tilt 35 az 180":
// the azimuth is the surface's, "zen 35 az 200" the sun's). A comma, a
// second word or a second value between ends the reach: "a zenith angle of
// 40° and azimuths of 180° and 160°" tells neither azimuth.
bool within_pair_reach(const std::vector<AskToken>& tokens, std::size_t w, std::size_t p) {
  if (w >= p) return false;
  std::size_t k = w + 1;
  if (k == p) return true;
  if (tokens[k].kind != TokenKind::Number) return false;
  const std::optional<UnitRun> unit = read_unit_after(tokens, k);
  k += 1 + (unit ? unit->tokens : 0);
  return k + 1 == p && tokens[k].kind == TokenKind::Word && !is_stop_word(tokens[k].text);
}

}  // namespace

bool is_qualifier_word(std::string_view word) {
  static const LexiconWords words = [] {
    LexiconWords out;
    for (const JsonValue& row : reader_lexicon().section("qualifiers"))
      if (!row_text(row, "word").empty()) out.emplace(row_text(row, "means"));
    // The words of the higher and of the lower of two ratings written with
    // a slash.
    for (std::string_view role : {"higher_side", "lower_side"})
      for (const std::string& w : role_forms(role)) out.emplace(w);
    return out;
  }();
  return words.contains(word);
}

namespace {

// The meaning words of the rows by their member's word, read once.
using MeaningsByWord = std::unordered_map<std::string, std::vector<std::string>>;

MeaningsByWord meanings_by_word(std::string_view member) {
  MeaningsByWord out;
  for (const JsonValue& row : reader_lexicon().section("qualifiers"))
    out[std::string(row_text(row, member))].emplace_back(row_text(row, "means"));
  return out;
}

// The meaning words of the rows whose member ("before_value" or
// "after_value") is the word.
std::vector<std::string> row_meanings(std::string_view member, std::string_view word) {
  static const MeaningsByWord before = meanings_by_word("before_value");
  static const MeaningsByWord after = meanings_by_word("after_value");
  if (word.empty()) return {};
  const MeaningsByWord& rows = member == "before_value" ? before : after;
  const auto at = rows.find(std::string(word));
  return at == rows.end() ? std::vector<std::string>{} : at->second;
}

}  // namespace

std::vector<std::string> lead_word_meanings(std::string_view word) { return row_meanings("before_value", word); }

std::vector<std::string> trailing_word_meanings(std::string_view word) { return row_meanings("after_value", word); }

std::vector<std::string> other_end_meanings(std::string_view word) {
  static const LexiconWords& starts = role_words("range_start");
  static const LexiconWords& ends = role_words("range_end");
  const bool start = starts.contains(word);
  if (!start && !ends.contains(word)) return {};
  std::vector<std::string> out;
  for (const std::string& other : role_forms(start ? "range_end" : "range_start"))
    for (std::string& meaning : lead_word_meanings(other)) out.push_back(std::move(meaning));
  return out;
}

void add_qualifier_words(std::vector<ContextWord>& words, const std::vector<AskToken>* tokens, std::size_t value) {
  std::vector<ContextWord> out;
  out.reserve(words.size());
  for (ContextWord& w : words) {
    const QualifierRow* row = row_of(w.word);
    if (row && !row->exact_case.empty() && !(tokens && w.position < tokens->size() &&
                                             written_in_case(*row, (*tokens)[w.position].raw)))
      row = nullptr;
    const bool reaches = row && (!row->next_value_only || (tokens && within_pair_reach(*tokens, w.position, value)));
    out.push_back(std::move(w));
    if (reaches) out.push_back({std::string(row->meaning), out.back().weight, out.back().position});
  }
  words = std::move(out);
}

// ---------------------------------------------------------------------------
// 2. Qualifier spans beside a value

namespace {

bool is_sentence_mark(const AskToken& t) {
  return t.kind == TokenKind::Symbol && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// A number at p with a unit of some dimension: its unit, or none.
std::optional<UnitRun> rating_at(const std::vector<AskToken>& tokens, std::size_t p,
                                 const std::vector<std::optional<UnitRun>>* unit_after) {
  if (p >= tokens.size() || tokens[p].kind != TokenKind::Number) return std::nullopt;
  if (p > 0 && tokens[p - 1].raw == "^") return std::nullopt;
  std::optional<UnitRun> unit = unit_after ? (*unit_after)[p] : read_unit_after(tokens, p);
  if (!unit || is_dimensionless(unit->unit.dim)) return std::nullopt;
  return unit;
}

double si_value(const AskToken& number, const UnitRun& unit) {
  return number.value * unit.unit.factor + unit.unit.offset;
}

}  // namespace

std::vector<SlashRating> slash_ratings(const std::vector<AskToken>& tokens,
                                       const std::vector<std::optional<UnitRun>>* unit_after) {
  std::vector<SlashRating> out;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<UnitRun> high = rating_at(tokens, p, unit_after);
    if (!high) continue;
    const std::size_t slash = p + high->tokens + 1;
    if (slash >= tokens.size() || tokens[slash].raw != "/") continue;
    const std::optional<UnitRun> low = rating_at(tokens, slash + 1, unit_after);
    if (!low || !dimensions_equal(high->unit.dim, low->unit.dim)) continue;
    // Written the other way round ("400 V / 20 kV") the order may be a
    // step-up's primary first, or a slip: no side is told.
    if (!(si_value(tokens[p], *high) > si_value(tokens[slash + 1], *low))) continue;
    out.push_back({p, slash, slash + 1, role_forms("higher_side"), role_forms("lower_side")});
  }
  return out;
}

std::vector<QualifierSpan> qualifier_spans(const std::vector<AskToken>& tokens, const std::vector<SlashRating>& ratings,
                                           const std::vector<std::optional<UnitRun>>* unit_after) {
  std::vector<QualifierSpan> spans;
  // Names listed as the values are, each value the name in its place:
  // "positive-, negative- and zero-sequence reactances of 0.15, 0.15 and
  // 0.05 pu".
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || (p > 0 && tokens[p - 1].kind == TokenKind::Number)) continue;
    const std::vector<std::size_t> run = list_reading::listed_run(tokens, p, unit_after);
    if (run.size() < 2) continue;
    const std::vector<std::vector<std::size_t>> names = list_reading::listed_names_before(tokens, p);
    if (names.size() == run.size())
      for (std::size_t i = 0; i < run.size(); ++i) {
        QualifierSpan span{run[i], {}};
        for (std::size_t k : names[i])
          for (const std::string& piece : cut_pieces(tokens[k].text, '-')) span.words.push_back(normalize_word(piece));
        spans.push_back(std::move(span));
      }
    p = run.back();
  }
  for (const SlashRating& s : ratings) {
    spans.push_back({s.high, s.high_words});
    spans.push_back({s.low, s.low_words});
  }
  return spans;
}

std::vector<std::vector<ContextWord>> sentence_qualifiers(const std::vector<AskToken>& tokens) {
  // The qualifier words each word gives, read once: every number of a
  // sentence takes those of the words before it, so reading them again for
  // each number read a long list of values word by word many times.
  // (A word whose row reaches only the value after its own gives its
  // meaning to that value alone: `near`.)
  std::vector<std::vector<ContextWord>> of_token(tokens.size()), near(tokens.size());
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    // Each word and the word its row gives (add_qualifier_words without
    // the tokens: a row of exact case or of near reach gives none there),
    // the qualifier words among them kept.
    for (std::string_view piece : TextPieces(tokens[k].text, '-')) {
      std::string w = normalize_word(piece);
      if (is_stop_word(w)) continue;
      const QualifierRow* row = row_of(w);
      if (row && row->next_value_only && written_in_case(*row, tokens[k].raw))
        near[k].push_back({std::string(row->meaning), 1.0f, k});
      if (is_qualifier_word(w)) of_token[k].push_back({std::move(w), 1.0f, k});
      if (row && row->exact_case.empty() && !row->next_value_only && is_qualifier_word(row->meaning))
        of_token[k].push_back({std::string(row->meaning), 1.0f, k});
    }
  }
  std::vector<std::vector<ContextWord>> out(tokens.size());
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number) continue;
    for (std::size_t k = p; k > 0 && !is_sentence_mark(tokens[k - 1]); --k) {
      out[p].insert(out[p].end(), of_token[k - 1].begin(), of_token[k - 1].end());
      if (!near[k - 1].empty() && within_pair_reach(tokens, k - 1, p))
        out[p].insert(out[p].end(), near[k - 1].begin(), near[k - 1].end());
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// 3. Which input a value's qualifiers tell it is not

bool qualified_as_other(const WordSet& own, const std::vector<ContextWord>& sentence, const QualifiedInput& a,
                        const QualifiedInput& b) {
  const auto only_a = [&](const std::string& w) { return a.words.contains(w) && !b.words.contains(w); };
  const auto only_b = [&](const std::string& w) { return b.words.contains(w) && !a.words.contains(w); };
  const bool says_a = std::any_of(own.begin(), own.end(), only_a);
  const bool says_b = std::any_of(own.begin(), own.end(), only_b);
  if (says_a || says_b) return says_b && !says_a;
  for (const ContextWord& w : sentence) {
    if (a.head.contains(w.word) && !b.head.contains(w.word)) return false;
    if (b.head.contains(w.word) && !a.head.contains(w.word)) return true;
  }
  return false;
}

}  // namespace qv
