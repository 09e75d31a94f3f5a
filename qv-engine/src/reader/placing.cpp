// Placing the values a question states on the inputs of one capability.
//
// Sections:
//   1. Declarations and kinds
//   2. Values written as assignments
//   3. Counts joined to a word
//   4. Ratings of two sides written with a slash
//   5. Stated lists
//   6. Numbers
//   7. Choices
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/question_text.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/reading_steps.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Declarations and kinds

bool is_number_input(const InputDecl& input) {
  return input.type.empty() || input.type == "number" || input.type == "integer";
}
bool is_choice_input(const InputDecl& input) { return input.type == "choice"; }
bool is_list_input(const InputDecl& input) {
  return input.type == "vector" || input.type == "matrix" || input.type == "edges";
}
bool is_text_input(const InputDecl& input) { return input.type == "text"; }

const Dimension* kind_dimension(const ModelData& model, std::string_view kind) {
  auto it = model.kinds.find(std::string(kind));
  if (it == model.kinds.end() || is_dimensionless(it->second.dim)) return nullptr;
  return &it->second.dim;
}

namespace {

// Fewest branches "i-j x" that a list of them written in running text has:
// one alone ("1-2 0.1") may be a range and a number.
constexpr std::size_t kLeastBranches = 2;

// Fewest rows of a matrix written as bracketed rows of numbers parted by
// blanks: one alone ("[1 2]") is no list this reader reads.
constexpr std::size_t kLeastRows = 2;

// SI prefixes that a unit text may put before a kind's own unit ("kvar").
constexpr std::array<std::string_view, 14> kSiPrefixes{"T", "G", "M", "k", "h", "da", "d",
                                                       "c", "m", "u", "\u00B5", "\u03BC", "n", "p"};

bool raw_is(const std::vector<AskToken>& tokens, std::size_t i, std::string_view raw) {
  return i < tokens.size() && tokens[i].raw == raw;
}

// Whether the word at k belongs to the words that name a number: a word
// of content, not a stop word.
bool is_naming_word(const AskToken& t) { return t.kind == TokenKind::Word && !is_stop_word(t.text); }

// The positions of the words that end right before the number (or list) at p, or
// before a link word or sign in front of it ("a mean wind speed of 7 m/s",
// "shape factor = 2"), nearest first: the number's name.
std::vector<std::size_t> name_before(const std::vector<AskToken>& tokens, std::size_t p) {
  std::vector<std::size_t> positions;
  std::size_t k = p;
  while (k > 0 && links_to_value(tokens[k - 1])) --k;
  for (; k > 0 && positions.size() < kMaxNamingWords && is_naming_word(tokens[k - 1]); --k) positions.push_back(k - 1);
  return positions;
}

// Whether a unit text is the own unit of a kind other than kind_name, alone
// or after one SI prefix: "kvar" is a reactive power, not a real one, and
// "kVA" an apparent power, though all three have one dimension.
bool names_another_kind(const ModelData& model, const UnitRun& unit, std::string_view kind_name) {
  const std::string_view unit_text = unit.text;
  bool named = false;
  for (const auto& [name, kind] : model.kinds) {
    if (kind.unit.empty() || !dimensions_equal(kind.dim, unit.unit.dim)) continue;
    bool names = unit_text == kind.unit;
    for (std::string_view prefix : kSiPrefixes)
      names = names || (unit_text.size() == prefix.size() + kind.unit.size() && unit_text.starts_with(prefix) &&
                        unit_text.ends_with(kind.unit));
    if (!names) continue;
    if (name == kind_name) return false;
    named = true;
  }
  return named;
}

}  // namespace

UnitFit unit_fit(const ModelData& model, const InputDecl& input, const std::optional<UnitRun>& unit,
                 const std::optional<ParsedUnit>* given_in) {
  const auto kind = model.kinds.find(input.kind);
  if (kind != model.kinds.end() && !is_dimensionless(kind->second.dim)) {
    if (!unit || !dimensions_equal(unit->unit.dim, kind->second.dim) || names_another_kind(model, *unit, input.kind))
      return {};
    return {true, true, 1.0};
  }
  if (!unit || is_dimensionless(unit->unit.dim)) return {true, false, 1.0};
  const std::optional<ParsedUnit> own = given_in ? std::nullopt : meaning_unit(input.meaning);
  const std::optional<ParsedUnit>& meaning = given_in ? *given_in : own;
  if (!meaning || !dimensions_equal(unit->unit.dim, meaning->dim) || unit->unit.offset != 0.0) return {};
  return {true, false, unit->unit.factor / meaning->factor};
}

namespace {

// A number as written with its unit: "8 m/s".
std::string quantity_text(const AskToken& number, const UnitRun& unit) { return number.raw + " " + unit.text; }

void place(ReadingWork& work, const std::string& symbol, InputValue value) {
  work.placed.insert_or_assign(symbol, std::move(value));
}

// ---------------------------------------------------------------------------
// 2. Values written as assignments

bool stands_alone(const std::vector<AskToken>& tokens, std::size_t i) {
  if (i + 1 >= tokens.size()) return true;
  const AskToken& next = tokens[i + 1];
  if (next.text == "and") return true;
  return next.raw.size() == 1 && std::string_view("!,.;?").find(next.raw[0]) != std::string_view::npos;
}

bool is_symbol_of_some_capability(const ReaderIndex& index, const std::string& lower) {
  return std::any_of(index.input_symbols.begin(), index.input_symbols.end(),
                     [&](const std::string& s) { return to_lower_case(s) == lower; });
}

// The value the assignment at i gives its input, or none (after adding the
// doubt, when there is one). Marks the unit or "%" after a number used.
std::optional<InputValue> assigned_value(ReadingWork& work, const InputDecl& input, std::size_t i) {
  const std::vector<AskToken>& tokens = work.tokens;
  const AskToken& value = tokens[i + 2];
  switch (value.kind) {
    case TokenKind::Number: {
      if (!is_number_input(input)) return std::nullopt;
      const std::optional<UnitRun> unit = read_unit_after(tokens, i + 2);
      const UnitFit fit = unit_fit(work.model, input, unit);
      if (kind_dimension(work.model, input.kind)) {
        if (fit.fits) {
          for (std::size_t k = i + 3; k < i + 3 + unit->tokens && k < tokens.size(); ++k) work.used[k] = true;
          return quantity_text(value, *unit);
        }
        work.reading.doubts.push_back(input.symbol + " needs a unit of its kind");
        return std::nullopt;
      }
      if (!fit.fits) {
        work.reading.doubts.push_back(input.symbol + " is a pure number, but a unit is written after it");
        return std::nullopt;
      }
      // A number that is not zero but reads as zero goes on as written,
      // for the solve driver to refuse: it is no zero the user stated.
      if (writes_vanishing_number(value.raw)) return value.raw;
      if (unit && !is_dimensionless(unit->unit.dim)) {
        for (std::size_t k = i + 3; k < i + 3 + unit->tokens && k < tokens.size(); ++k) work.used[k] = true;
        return value.value * fit.scale;
      }
      if (percent_after(tokens, i + 2)) {
        work.used[i + 3] = true;
        return value.value / 100.0;
      }
      return value.value;
    }
    case TokenKind::Group: {
      if (is_number_input(input)) return std::nullopt;
      if (std::optional<JsonValue> list = read_number_list(value.raw)) return std::move(*list);
      return std::nullopt;
    }
    case TokenKind::Word: {
      if (!is_choice_input(input) && !is_text_input(input)) return std::nullopt;
      if (stands_alone(tokens, i + 2)) return value.raw;
      work.reading.doubts.push_back(input.symbol + " is written as an expression this reader does not read");
      return std::nullopt;
    }
    case TokenKind::Symbol:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void read_assignments(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || !(tokens[i + 1].raw == "=" || tokens[i + 1].raw == ":")) continue;
    const InputDecl* input = nullptr;
    for (const InputDecl& d : work.procedure.inputs)
      if (to_lower_case(d.symbol) == tokens[i].text) {
        input = &d;
        break;
      }
    if (!input) {
      const TokenKind kind = tokens[i + 2].kind;
      if ((kind == TokenKind::Number || kind == TokenKind::Group) && !work.used[i + 2] &&
          is_symbol_of_some_capability(work.index, tokens[i].text)) {
        work.used[i + 2] = true;
        ++work.reading.unread;
      }
      continue;
    }
    if (work.used[i + 2]) continue;
    std::optional<InputValue> value = assigned_value(work, *input, i);
    if (!value) continue;
    if (work.placed.contains(input->symbol)) work.reading.doubts.push_back(input->symbol + " is given twice");
    place(work, input->symbol, std::move(*value));
    work.used[i] = work.used[i + 1] = work.used[i + 2] = true;
  }
}

// ---------------------------------------------------------------------------
// 3. Counts joined to a word

void place_counts(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<std::pair<std::string, double>>& own_counts = work.words.counts;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (work.used[p]) continue;
    const std::optional<std::size_t> word_at = joined_count_word(tokens, p);
    if (!word_at) continue;
    work.used[p] = true;
    const std::vector<std::string> pieces = cut_pieces(tokens[*word_at].text, '-');
    const std::string word = normalize_word(pieces.empty() ? tokens[*word_at].text : pieces[0]);
    const double count = tokens[p].value;
    std::vector<const InputDecl*> counting;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputDecl& d = work.procedure.inputs[i];
      if (is_number_input(d) && !work.placed.contains(d.symbol) && !kind_dimension(work.model, d.kind) &&
          work.words.inputs[i].counted == word)
        counting.push_back(&d);
    }
    // The capability's own words give the word another count: "three-phase"
    // against a "2-phase" load.
    const bool contradicted = std::any_of(own_counts.begin(), own_counts.end(),
                                          [&](const auto& c) { return c.first == word && c.second != count; });
    if (counting.size() == 1) {
      const InputDecl& input = *counting[0];
      place(work, input.symbol,
            input.type == "integer" ? InputValue(static_cast<std::int64_t>(count)) : InputValue(count));
    } else if (counting.size() > 1 || contradicted) {
      ++work.reading.unread;
    }
  }
}

// ---------------------------------------------------------------------------
// 4. Ratings of two sides written with a slash

namespace {

// The words that name a winding's side, the higher-voltage one first: a
// rating written "20 kV / 400 V" gives the high side first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSideWords{
    {{"high", "low"}, {"primary", "secondary"}}};

// A number with its unit of some dimension at p, not yet taken.
struct RatedNumber {
  std::size_t position;
  UnitRun unit;
};

std::optional<RatedNumber> rated_number_at(const ReadingWork& work, std::size_t p) {
  if (p >= work.tokens.size() || work.tokens[p].kind != TokenKind::Number || work.used[p]) return std::nullopt;
  if (p > 0 && work.tokens[p - 1].raw == "^") return std::nullopt;
  std::optional<UnitRun> unit = read_unit_after(work.tokens, p);
  if (!unit || is_dimensionless(unit->unit.dim)) return std::nullopt;
  return RatedNumber{p, std::move(*unit)};
}

double si_value(const AskToken& number, const UnitRun& unit) {
  return number.value * unit.unit.factor + unit.unit.offset;
}

// The two number inputs that a number in this unit fits, the high side's
// first, when exactly two do and their meanings name the two sides of one
// pair of side words; else none.
std::optional<std::pair<std::size_t, std::size_t>> side_inputs(const ReadingWork& work, const UnitRun& unit) {
  std::vector<std::size_t> fitting;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && unit_fit(work.model, d, unit, &work.words.inputs[i].given_in).as_text)
      fitting.push_back(i);
  }
  if (fitting.size() != 2) return std::nullopt;
  const WordSet& a = work.words.inputs[fitting[0]].main_words;
  const WordSet& b = work.words.inputs[fitting[1]].main_words;
  for (const auto& [high_word, low_word] : kSideWords) {
    const std::string high(high_word), low(low_word);
    if (a.contains(high) && b.contains(low) && !a.contains(low) && !b.contains(high))
      return std::pair{fitting[0], fitting[1]};
    if (b.contains(high) && a.contains(low) && !b.contains(low) && !a.contains(high))
      return std::pair{fitting[1], fitting[0]};
  }
  return std::nullopt;
}

}  // namespace

void place_side_ratings(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<RatedNumber> high = rated_number_at(work, p);
    if (!high) continue;
    const std::size_t slash = p + high->unit.tokens + 1;
    if (!raw_is(tokens, slash, "/")) continue;
    const std::optional<RatedNumber> low = rated_number_at(work, slash + 1);
    if (!low || !dimensions_equal(high->unit.unit.dim, low->unit.unit.dim)) continue;
    const std::optional<std::pair<std::size_t, std::size_t>> sides = side_inputs(work, high->unit);
    if (!sides || !unit_fit(work.model, work.procedure.inputs[sides->first], low->unit).as_text) continue;
    // Written the other way round ("400 V / 20 kV") the order may be a
    // step-up's primary first, or a slip: the slash keeps its doubt.
    if (!(si_value(tokens[p], high->unit) > si_value(tokens[low->position], low->unit))) continue;
    const InputDecl& high_input = work.procedure.inputs[sides->first];
    const InputDecl& low_input = work.procedure.inputs[sides->second];
    if (work.placed.contains(high_input.symbol) || work.placed.contains(low_input.symbol)) continue;
    place(work, high_input.symbol, quantity_text(tokens[p], high->unit));
    place(work, low_input.symbol, quantity_text(tokens[low->position], low->unit));
    for (std::size_t k = p; k <= low->position; ++k) work.used[k] = true;
    p = low->position;
  }
}

// ---------------------------------------------------------------------------
// 5. Stated lists

namespace {

struct StatedList {
  std::size_t position;
  JsonValue value;
};

std::size_t list_depth(const JsonValue& list) {
  std::size_t depth = 1;
  for (const JsonValue* v = &list; v->is_array() && !v->items().empty() && v->items()[0].is_array();
       v = &v->items()[0])
    ++depth;
  return depth;
}

bool list_fits(const JsonValue& list, const InputDecl& input) {
  const std::size_t depth = list_depth(list);
  if (input.type == "vector") return depth == 1;
  return (input.type == "matrix" || input.type == "edges") && depth == 2;
}

// The numbers of a run that starts at p: separated by "," or "and" (or
// ", and"), the one after "and" the last, at most kMaxListElements.
std::vector<std::size_t> number_run(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> run{p};
  while (run.size() < kMaxListElements) {
    std::size_t s = run.back() + 1;
    const bool comma = raw_is(tokens, s, ",");
    if (comma) ++s;
    const bool last = s < tokens.size() && tokens[s].text == "and";
    if (last) {
      ++s;
      if (raw_is(tokens, s + 1, ",")) break;
    }
    if (!comma && !last) break;
    if (s >= tokens.size() || tokens[s].kind != TokenKind::Number || work.used[s]) break;
    run.push_back(s);
    if (last) break;
  }
  return run;
}

// The branch "i-j x" written at k ("1-2 0.1"): the bus numbers glued to
// their hyphen, the value after a blank; its token count, or 0.
std::size_t branch_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 3 >= tokens.size() || !written_in_digits(tokens[k])) return 0;
  const AskToken &dash = tokens[k + 1], &to = tokens[k + 2], &value = tokens[k + 3];
  if (dash.raw != "-" || dash.after_space || !written_in_digits(to) || to.after_space) return 0;
  if (value.kind != TokenKind::Number || !value.after_space) return 0;
  return 4;
}

// The numbers of a bracketed row parted by blanks ("[500 5.3 0.004]"), or
// none for any other text.
std::optional<JsonValue> blank_parted_row(std::string_view raw) {
  if (raw.size() < 2 || raw.front() != '[' || raw.back() != ']') return std::nullopt;
  const std::string_view inner = raw.substr(1, raw.size() - 2);
  std::string listed = "[";
  bool in_number = false, any = false;
  for (char c : inner) {
    const auto u = static_cast<unsigned char>(c);
    if (is_ascii_digit(u) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
      if (!in_number && any) listed += ", ";
      listed += c;
      in_number = any = true;
    } else if (c == ' ') {
      in_number = false;
    } else {
      return std::nullopt;
    }
  }
  listed += "]";
  return any ? read_number_list(listed) : std::nullopt;
}

// Rows written as brackets of numbers parted by blanks, the rows parted by
// ";" ("[500 5.3 0.004]; [400 5.5 0.006]"), two or more of one length,
// from p: the matrix and the position after its last row, or none.
std::optional<std::pair<JsonValue, std::size_t>> blank_parted_rows(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  JsonValue rows = JsonValue::array();
  std::size_t k = p;
  for (;;) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::Group || work.used[k]) break;
    std::optional<JsonValue> row = blank_parted_row(tokens[k].raw);
    if (!row || (!rows.items().empty() && row->items().size() != rows.items()[0].items().size())) break;
    rows.push_back(std::move(*row));
    ++k;
    if (!raw_is(tokens, k, ";") || rows.items().size() == kMaxListElements) break;
    ++k;
  }
  if (rows.items().size() < kLeastRows) return std::nullopt;
  // A ";" after the last row is the sentence's, not the list's.
  const std::size_t end = tokens[k - 1].raw == ";" ? k - 1 : k;
  return std::pair{std::move(rows), end};
}

std::vector<StatedList> collect_lists(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<StatedList> lists;
  const bool any_list_input = std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), is_list_input);
  const auto paren_groups = std::count_if(tokens.begin(), tokens.end(), [](const AskToken& t) {
    return t.kind == TokenKind::Group && t.raw.starts_with("(");
  });
  for (std::size_t p = 0; p < tokens.size();) {
    const AskToken& t = tokens[p];
    if (t.kind == TokenKind::Group && !work.used[p]) {
      if (t.raw.starts_with("(") && paren_groups >= 2)
        work.reading.doubts.emplace_back("points written as pairs are read only by a documented form");
      if (std::optional<JsonValue> list = read_number_list(t.raw)) {
        lists.push_back({p, std::move(*list)});
      } else if (auto rows = blank_parted_rows(work, p)) {
        lists.push_back({p, std::move(rows->first)});
        for (std::size_t k = p; k < rows->second; ++k) work.used[k] = true;
        p = rows->second;
        continue;
      } else {
        work.reading.doubts.emplace_back("a list that is not a list of numbers");
      }
      work.used[p] = true;
      ++p;
    } else if (t.kind == TokenKind::Number && !work.used[p] && any_list_input) {
      const std::vector<std::size_t> run = number_run(work, p);
      if (run.size() < 3) {
        ++p;
        continue;
      }
      JsonValue array = JsonValue::array();
      for (std::size_t k : run) {
        array.push_back(shortest_number(tokens[k].value));
        work.used[k] = true;
      }
      lists.push_back({p, std::move(array)});
      p = run.back() + 1;
    } else {
      ++p;
    }
  }
  return lists;
}

// Rows left free whose words name exactly one free column, which no other
// free row's words name, take it, once the rows that the words tell apart
// have their columns: "speeds [...] and powers [...]", where "powers" fits
// the power-curve speeds as well, once the speeds have their input; of
// three transfer limits, the one "during the fault" once the pre-fault and
// post-fault limits are placed. names(row, column) says whether the row's
// words name the column. Repeated while it pairs rows.
template <class Names>
void pair_by_elimination(PairAssignment& assignment, Names names) {
  for (bool paired = true; paired;) {
    paired = false;
    for (std::size_t row : assignment.free_rows) {
      std::vector<std::size_t> columns;
      for (std::size_t c : assignment.free_columns)
        if (names(row, c)) columns.push_back(c);
      if (columns.size() != 1) continue;
      const std::size_t column = columns[0];
      if (std::any_of(assignment.free_rows.begin(), assignment.free_rows.end(),
                      [&](std::size_t other) { return other != row && names(other, column); }))
        continue;
      assignment.pairs.emplace_back(row, column);
      std::erase(assignment.free_rows, row);
      std::erase(assignment.free_columns, column);
      paired = true;
      break;
    }
  }
}

// Places the lists by the words before them; false when that does not
// give every list an input.
bool place_lists_by_context(ReadingWork& work, std::vector<StatedList>& lists,
                            const std::vector<const InputDecl*>& inputs) {
  std::vector<const WordSet*> input_words;
  for (const InputDecl* d : inputs)
    input_words.push_back(&work.words.inputs[static_cast<std::size_t>(d - work.procedure.inputs.data())].words);
  std::vector<std::vector<float>> matrix;
  bool any_score = false;
  for (const StatedList& list : lists) {
    std::vector<ContextWord> context = context_words(work.tokens, list.position, 0, &work.value_token);
    // A word of the capability's name says what is computed, not which list
    // is which ("a load flow with lines [...]"), unless it names the list
    // right before it ("loads [...]").
    const std::vector<std::size_t> own_name = name_before(work.tokens, list.position);
    std::erase_if(context, [&](const ContextWord& w) {
      return work.words.name_and_topic.contains(w.word) &&
             std::find(own_name.begin(), own_name.end(), w.position) == own_name.end();
    });
    std::vector<float> row;
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      const float s = list_fits(list.value, *inputs[c]) ? context_score(context, *input_words[c], work.index.idf) : 0.0f;
      any_score = any_score || s > 0.0f;
      row.push_back(s);
    }
    matrix.push_back(std::move(row));
  }
  PairAssignment pairs = assign_best_pairs(matrix, 1.25f);
  pair_by_elimination(pairs, [&](std::size_t row, std::size_t column) { return matrix[row][column] > 0.0f; });
  if (pairs.pairs.size() == lists.size()) {
    for (const auto& [row, column] : pairs.pairs) place(work, inputs[column]->symbol, std::move(lists[row].value));
    return true;
  }
  if (any_score) work.reading.doubts.emplace_back("which list is which is not clear from the words before them");
  return false;
}

}  // namespace

void read_branch_lists(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* edges = nullptr;
  std::size_t edge_inputs = 0;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "edges") {
      ++edge_inputs;
      edges = &d;
    }
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<std::size_t> branches;
    for (std::size_t k = p; branch_at(tokens, k) > 0 && !work.used[k];) {
      branches.push_back(k);
      k += 4;
      if (!raw_is(tokens, k, ";")) break;
      ++k;
    }
    if (branches.size() < kLeastBranches) continue;
    const std::size_t end = branches.back() + 4;
    for (std::size_t k = p; k < end; ++k) work.used[k] = true;
    if (edge_inputs != 1 || work.placed.contains(edges->symbol)) {
      ++work.reading.unread;
    } else {
      std::string text;
      for (std::size_t k : branches) {
        if (!text.empty()) text += "; ";
        text += tokens[k].raw + "-" + tokens[k + 2].raw + " " + tokens[k + 3].raw;
      }
      place(work, edges->symbol, std::move(text));
    }
    p = end - 1;
  }
}

void read_stated_lists(ReadingWork& work) {
  if (work.tokens.empty()) return;
  std::vector<StatedList> lists = collect_lists(work);
  if (lists.empty()) return;
  std::vector<const InputDecl*> inputs;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_list_input(d) && !work.placed.contains(d.symbol)) inputs.push_back(&d);
  if (inputs.empty()) {
    work.reading.unread += lists.size();
    return;
  }
  if (lists.size() >= 2 && place_lists_by_context(work, lists, inputs)) return;
  std::size_t k = 0;
  for (StatedList& list : lists) {
    bool placed = false;
    for (std::size_t i = k; i < inputs.size(); ++i) {
      if (list_fits(list.value, *inputs[i])) {
        place(work, inputs[i]->symbol, std::move(list.value));
        k = i + 1;
        placed = true;
        break;
      }
      if (inputs[i]->required) {
        k = i;
        break;
      }
    }
    if (!placed) ++work.reading.unread;
  }
}

// ---------------------------------------------------------------------------
// 6. Numbers

namespace {

// Words that name one quantity of a kind and so exclude another of the same
// kind: a radius is no diameter, an area no length, a peak no mean.
constexpr std::array<std::string_view, 15> kQuantityNames{
    "radius", "diameter", "circumference", "perimeter", "area", "length",    "width",        "height",
    "thickness", "peak", "rms",           "mean",      "average", "amplitude", "instantaneous"};

// The word that says a value was taken at the place or time the next
// value gives ("a pressure of 1013 hPa measured at a height of 0 m").
constexpr std::string_view kMeasuredWord = "measured";

struct StatedNumber {
  std::size_t position = 0;
  std::optional<UnitRun> unit;
  bool percent = false;
  std::size_t extent = 0;            // tokens of its unit or percent mark (value_extent)
  std::vector<ContextWord> context;  // its words, without those of the asked phrase
  std::vector<ContextWord> nearby;   // every word around it
  std::vector<std::string> names;    // its own words that name a quantity ("40 m radius")
  std::vector<std::size_t> name;     // the positions of its name before it (name_before)
  std::string name_end;              // the last word of its name before it, normalised ("load" of "load 1")
  // Its words and the name of the value measured at it ("pressure" of "a
  // pressure of 1013 hPa measured at 0 m"), which tell inputs apart but
  // describe no result.
  std::vector<ContextWord> scored;
  const NumberedThing* thing = nullptr;  // the named thing it is said of ("transformer 1 is rated 630 kVA")
};

// The number at p with its unit, percent mark and extent; its words are
// read by the caller.
StatedNumber stated_number(const std::vector<AskToken>& tokens, std::size_t p) {
  StatedNumber n;
  n.position = p;
  n.unit = read_unit_after(tokens, p);
  n.percent = percent_after(tokens, p);
  n.extent = value_extent(tokens, p);
  return n;
}

// The thing named last before the number at p in its sentence, or none.
const NumberedThing* thing_in_scope(const std::vector<AskToken>& tokens, const std::vector<ThingMention>& mentions,
                                    std::size_t p) {
  const NumberedThing* thing = nullptr;
  for (const ThingMention& m : mentions) {
    if (m.position >= p) break;
    const bool same_sentence = std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(m.position),
                                            tokens.begin() + static_cast<std::ptrdiff_t>(p), [](const AskToken& t) {
                                              return t.raw == ";" || t.raw == "." || t.raw == "?" || t.raw == "!";
                                            });
    thing = same_sentence ? &m.thing : nullptr;
  }
  return thing;
}

// Whether a number said of a thing may go to the input: one of no numbered
// thing or of that thing.
bool of_its_thing(const StatedNumber& n, const InputWords& input) {
  return !n.thing || input.thing.word.empty() || input.thing == *n.thing;
}

bool is_whole(double x) { return std::isfinite(x) && x == std::trunc(x); }

bool has_pure_unit(const StatedNumber& n) { return !n.unit || is_dimensionless(n.unit->unit.dim); }

bool is_quantity_name(std::string_view word) {
  return std::find(kQuantityNames.begin(), kQuantityNames.end(), word) != kQuantityNames.end();
}

// The quantity names among a number's own words: the words that follow its
// unit ("40 m radius") and those of its name before it, up to a word of no
// content.
std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent) {
  std::vector<std::size_t> own = name_before(tokens, p);
  const std::size_t after = p + extent + 1;
  for (std::size_t k = after; k < tokens.size() && k < after + kMaxNamingWords && is_naming_word(tokens[k]); ++k)
    own.push_back(k);
  std::vector<std::string> names;
  for (std::size_t k : own)
    for (const std::string& piece : cut_pieces(tokens[k].text, '-')) {
      std::string w = normalize_word(piece);
      if (is_quantity_name(w)) names.push_back(std::move(w));
    }
  return names;
}

// Whether only stop words and commas stand between the numbers a and b (a
// first): "0 m and at 2 m".
bool joined_by_stop_words(const std::vector<AskToken>& tokens, const StatedNumber& a, const StatedNumber& b) {
  for (std::size_t k = a.position + a.extent + 1; k < b.position; ++k)
    if (tokens[k].raw != "," && !(tokens[k].kind == TokenKind::Word && is_stop_word(tokens[k].text))) return false;
  return true;
}

// A value "measured at" the next one names it: in "a pressure of 1013 hPa
// measured at a height of 0 m" the height is the pressure's. The next
// number takes the words of the value's name as its own, when only words
// stand between the two, "measured" among them, and no number joined to it
// ("measured at 0 m and at 2 m") may be the place as well.
void name_where_measured(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers) {
  for (std::size_t r = 1; r < numbers.size(); ++r) {
    const StatedNumber& measured = numbers[r - 1];
    bool said = false, only_words = true;
    for (std::size_t k = measured.position + measured.extent + 1; k < numbers[r].position; ++k) {
      only_words = only_words && tokens[k].kind == TokenKind::Word;
      said = said || tokens[k].text == kMeasuredWord;
    }
    if (!said || !only_words) continue;
    if (r + 1 < numbers.size() && joined_by_stop_words(tokens, numbers[r], numbers[r + 1])) continue;
    for (std::size_t k : measured.name)
      for (const std::string& piece : cut_pieces(tokens[k].text, '-'))
        numbers[r].scored.push_back({normalize_word(piece), 1.0f, k});
  }
}

// Whether the numbers a and b (a first) are listed together: only ",",
// "and" or ", and" between a's unit and b.
bool listed_together(const std::vector<AskToken>& tokens, const StatedNumber& a, const StatedNumber& b) {
  std::size_t k = a.position + a.extent + 1;
  if (raw_is(tokens, k, ",")) ++k;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && tokens[k].text == "and") ++k;
  return k > a.position + a.extent + 1 && k == b.position;
}

bool has_dimension(const StatedNumber& n) { return n.unit && !is_dimensionless(n.unit->unit.dim); }

// Values of different kinds listed together are described by the words
// around the list: "a 400 V, 60 kWh pack", "an open-circuit test gives
// 230 V, 2 A and 100 W", "on its old base of 50 MVA and 11 kV". Each takes
// the words before the first and after the last. Values of one kind listed
// together keep their own words: the list's words would not tell them
// apart, and neither would the reader.
void share_listed_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers) {
  for (std::size_t first = 0; first < numbers.size();) {
    std::size_t last = first;
    while (has_dimension(numbers[last]) && last + 1 < numbers.size() &&
           has_dimension(numbers[last + 1]) && listed_together(tokens, numbers[last], numbers[last + 1]) &&
           std::none_of(numbers.begin() + static_cast<std::ptrdiff_t>(first),
                        numbers.begin() + static_cast<std::ptrdiff_t>(last) + 1, [&](const StatedNumber& n) {
                          return dimensions_equal(n.unit->unit.dim, numbers[last + 1].unit->unit.dim);
                        }))
      ++last;
    if (last > first) {
      std::vector<ContextWord> shared;
      for (const ContextWord& w : numbers[first].nearby)
        if (w.position < numbers[first].position) shared.push_back(w);
      for (const ContextWord& w : numbers[last].nearby)
        if (w.position > numbers[last].position) shared.push_back(w);
      for (std::size_t k = first; k <= last; ++k) numbers[k].nearby = shared;
    }
    first = last + 1;
  }
}

// A number that names its quantity fits no input whose words name another
// (a radius is no diameter), nor one whose meaning names more than it does
// (a "conductor radius" is no "geometric mean radius").
bool number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input, const InputWords& words) {
  const UnitFit fit = unit_fit(work.model, input, n.unit, &words.given_in);
  if (!fit.fits) return false;
  for (const std::string& name : n.names)
    if (!words.words.contains(name)) return false;
  if (!n.names.empty())
    for (std::string_view name : kQuantityNames)
      if (words.main_words.contains(std::string(name)) &&
          std::find(n.names.begin(), n.names.end(), name) == n.names.end())
        return false;
  return input.type != "integer" || (is_whole(work.tokens[n.position].value * fit.scale) && !n.percent);
}

// Whether the meaning says the value is given in percent (the word itself;
// "percentage" alone may mean a fraction as well).
bool meaning_asks_percent(std::string_view meaning) {
  for (const AskToken& t : tokenize(meaning))
    if (t.kind == TokenKind::Word)
      for (std::string_view piece : word_pieces({t}))
        if (piece == "percent") return true;
  return false;
}

std::int64_t saturating_int(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (x >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (x < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(x));
}

InputValue number_value(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                        const std::optional<ParsedUnit>& given_in) {
  const AskToken& token = work.tokens[n.position];
  if (kind_dimension(work.model, input.kind)) return quantity_text(token, *n.unit);
  if (writes_vanishing_number(token.raw)) return token.raw;  // refused by the solve driver, as above
  if (n.percent && !meaning_asks_percent(input.meaning)) return token.value / 100.0;
  const double value = token.value * unit_fit(work.model, input, n.unit, &given_in).scale;
  if (input.type == "integer") return saturating_int(value);
  return value;
}

// A number no word places, taken by the one required bare value left.
bool lone_number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                      const InputWords& input_words) {
  if (kind_dimension(work.model, input.kind) || !has_pure_unit(n)) return false;
  if (input.type == "integer" && !is_whole(work.tokens[n.position].value)) return false;
  for (const std::string& w : input_words.meaning_words)
    if (!is_generic_noun(w) && utf8::length(w) != 1) return false;
  for (const OutputWords& o : work.words.outputs)
    if (context_score(n.nearby, o.meaning_words, work.index.idf) > 0.0f) return false;
  return true;
}

struct NumberTable {
  std::vector<StatedNumber> numbers;             // rows
  std::vector<const InputDecl*> inputs;          // columns
  std::vector<const InputWords*> input_words;    // per column
  std::vector<std::vector<bool>> fits;           // [row][column]
};

// For each number and input it fits, the number's words that are words of
// the input's meaning outside its remarks or of its symbol (main), those
// of the head of its meaning (head), and whether its name right before it
// ends with the noun that head ends with (noun: "load 1" names the load,
// and only in part the load power factor).
struct WordMatch {
  WordSet main;
  WordSet head;
  bool noun = false;
};
using WordMatches = std::vector<std::vector<WordMatch>>;

WordMatches word_matches(const NumberTable& table) {
  WordMatches matches(table.numbers.size(), std::vector<WordMatch>(table.inputs.size()));
  for (std::size_t r = 0; r < table.numbers.size(); ++r)
    for (std::size_t c = 0; c < table.inputs.size(); ++c) {
      if (!table.fits[r][c]) continue;
      for (const ContextWord& w : table.numbers[r].scored) {
        if (table.input_words[c]->main_words.contains(w.word)) matches[r][c].main.insert(w.word);
        if (table.input_words[c]->head_words.contains(w.word)) matches[r][c].head.insert(w.word);
      }
      const std::string& noun = table.input_words[c]->head_noun;
      matches[r][c].noun = !noun.empty() && table.numbers[r].name_end == noun;
    }
  return matches;
}

bool within(const WordSet& a, const WordSet& b) {
  return a.size() <= b.size() && std::all_of(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); });
}

// Whether match a says less than match b: every word of a, of the head and
// of the whole, is one of b's, and b has more ("stator resistance" names
// the stator resistance, and only in part the rotor resistance "referred to
// the stator"), or the same words, with the number named by b's noun alone.
bool says_less(const WordMatch& a, const WordMatch& b) {
  return within(a.main, b.main) && within(a.head, b.head) &&
         (a.main.size() < b.main.size() || a.head.size() < b.head.size() || (!a.noun && b.noun));
}

// The entry (r2, c2) is no runner-up of the best (r, c) when the number's
// words say less of it: of another input (r2 = r), or of the same input
// said by another number (c2 = c), or when the other number's words fit
// another input it fits better.
bool no_rival_by_words(const NumberTable& table, const WordMatches& matches, std::size_t r, std::size_t c,
                       std::size_t r2, std::size_t c2) {
  if (r == r2) return says_less(matches[r][c2], matches[r][c]);
  if (says_less(matches[r2][c2], matches[r][c])) return true;
  for (std::size_t other = 0; other < table.inputs.size(); ++other)
    if (other != c2 && table.fits[r2][other] && says_less(matches[r2][c2], matches[r2][other])) return true;
  return false;
}

// A number with a unit of a dimension that fits exactly one free input,
// which no other free number fits, goes to that input whatever its words:
// "20 A" to the only current input. Repeated while it places numbers, since
// each one placed frees others of a choice.
void place_by_unit_alone(const NumberTable& table, PairAssignment& assignment) {
  for (bool placed = true; placed;) {
    placed = false;
    for (std::size_t row : assignment.free_rows) {
      if (has_pure_unit(table.numbers[row])) continue;
      std::vector<std::size_t> columns;
      for (std::size_t c : assignment.free_columns)
        if (table.fits[row][c]) columns.push_back(c);
      if (columns.size() != 1) continue;
      const std::size_t column = columns[0];
      const bool shared = std::any_of(assignment.free_rows.begin(), assignment.free_rows.end(),
                                      [&](std::size_t other) { return other != row && table.fits[other][column]; });
      if (shared) continue;
      assignment.pairs.emplace_back(row, column);
      std::erase(assignment.free_rows, row);
      std::erase(assignment.free_columns, column);
      placed = true;
      break;
    }
  }
}

// Whether the number is written in a unit that no value of the output
// has: 50 MW is no reactive power, 1000 W/m^2 no cell temperature in degC.
// A plain number's result has the unit its meaning gives, if any. A number
// without a unit could be any result.
bool unit_names_another_kind(const ReadingWork& work, const StatedNumber& n, std::size_t output) {
  if (!has_dimension(n)) return false;
  const OutputDecl& decl = work.procedure.outputs[output];
  if (kind_dimension(work.model, decl.kind)) {
    InputDecl as_input;
    as_input.kind = decl.kind;
    return !unit_fit(work.model, as_input, n.unit).fits;
  }
  const std::optional<Dimension>& given = work.words.outputs[output].dim;
  return !given || !dimensions_equal(*given, n.unit->unit.dim);
}

// Whether the words around a placed number fit an output better than the
// input it went to. Only an output that the number's words name (the head
// noun of its meaning is among them) can be the result they describe: "a
// load draws 20 A" names no current of the load.
bool words_describe_result(const ReadingWork& work, const StatedNumber& n, const WordSet& input_words) {
  WordSet named;
  for (const ContextWord& w : n.context) named.insert(w.word);
  const float own = context_score(n.context, input_words, work.index.idf);
  for (std::size_t i = 0; i < work.words.outputs.size(); ++i) {
    const OutputWords& o = work.words.outputs[i];
    if (o.head.empty() || !named.contains(normalize_word(o.head.back()))) continue;
    // A number in a unit no value of the output has describes it only when
    // its words say the output's whole name ("the reactive power sent is
    // 5 MW"), not a word they share with it ("50 MW is sent").
    if (unit_names_another_kind(work, n, i) &&
        !std::all_of(o.head.begin(), o.head.end(), [&](const std::string& h) {
          const std::vector<std::string> pieces = cut_pieces(h, '-');
          return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
            const std::string w = normalize_word(piece);
            return is_stop_word(w) || named.contains(w);
          });
        }))
      continue;
    if (context_score(n.context, o.words, work.index.idf) > own) return true;
  }
  return false;
}

// A word that the model never writes, which is a form of exactly one word
// of the capability's inputs, reads as that word: "a plane tilted 25
// degrees" names the tilt. A word the model writes keeps its own meaning.
void read_forms_of_input_words(const ReadingWork& work, std::vector<ContextWord>& context) {
  for (ContextWord& w : context) {
    if (work.index.idf.contains(w.word)) continue;
    const auto form = work.words.input_word_by_stem.find(word_stem(w.word));
    if (form != work.words.input_word_by_stem.end() && !form->second.empty()) w.word = form->second;
  }
}

// The words after a number and its unit, lower case, up to the next value
// or sign, without a final "and" or "or" that links the next value: "between
// phases a and b" of "4 m between phases a and b, 5 m ...".
std::vector<std::string> words_after(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent) {
  std::vector<std::string> words;
  for (std::size_t k = p + extent + 1; k < tokens.size() && tokens[k].kind == TokenKind::Word; ++k)
    words.push_back(tokens[k].text);
  while (!words.empty() && (words.back() == "and" || words.back() == "or")) words.pop_back();
  return words;
}

// Numbers followed by a phrase that ends the meaning of exactly one free
// input, word for word, and of no other that the number fits: "4 m between
// phases a and b" is the distance "between phases a and b", though "a" is
// a stop word and "b" names the distance between phases b and c as well.
// The phrase opens with a word that links (between, of, at, ...), so that
// it says what the value belongs to; an input two numbers name so is left
// to the words around them.
void place_by_closing_phrase(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (number position, input index)
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    std::size_t extent = 0;  // the number's unit or percent mark, as the unit tokens hold it
    while (p + extent + 1 < tokens.size() && work.unit_token[p + extent + 1]) ++extent;
    const std::vector<std::string> phrase = words_after(tokens, p, extent);
    if (phrase.size() < 2 || !is_connector_word(phrase.front())) continue;
    std::optional<StatedNumber> n;
    std::optional<std::size_t> named;
    bool several = false;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputDecl& d = work.procedure.inputs[i];
      const std::vector<std::string>& meaning = work.words.inputs[i].closing;
      if (!is_number_input(d) || meaning.size() <= phrase.size() ||
          !std::equal(phrase.rbegin(), phrase.rend(), meaning.rbegin()))
        continue;
      if (!n) {
        n = stated_number(tokens, p);
        n->names = quantity_names(tokens, p, n->extent);
      }
      if (!number_fits(work, *n, d, work.words.inputs[i])) continue;
      several = several || named;
      named = i;
    }
    if (named && !several) pairs.emplace_back(p, *named);
  }
  for (const auto& [p, i] : pairs) {
    const auto same_input = [&](const auto& other) { return other.second == i; };
    const InputDecl& input = work.procedure.inputs[i];
    if (std::count_if(pairs.begin(), pairs.end(), same_input) != 1 || work.placed.contains(input.symbol)) continue;
    StatedNumber n = stated_number(tokens, p);
    place(work, input.symbol, number_value(work, n, input, work.words.inputs[i].given_in));
    work.used[p] = true;
  }
}

// The numbers the question states, with their words, and the number
// inputs not yet placed: the rows and columns of the placing.
NumberTable number_table(const ReadingWork& work, const std::vector<ThingMention>& mentions) {
  const std::vector<AskToken>& tokens = work.tokens;
  // The words of the asked phrase describe the result, not the numbers near
  // them: "what is the rotor speed at 40 m", "the terminal voltage after 30 s";
  // so do those of the unit it is asked in, "per unit" of "the fault current
  // in per unit". A complement that links to the number after it is that
  // number's name: "the power density for a Weibull shape factor of 2".
  const NounPhrase asked = asked_phrase(tokens);
  const std::size_t asked_unit = asked.head_positions.empty() ? 0 : asked.head_positions.back() + 1;
  const bool asked_per_unit = asked_unit > 0 && asked_unit + 2 < tokens.size() && tokens[asked_unit].text == "in" &&
                              tokens[asked_unit + 1].text == "per" && tokens[asked_unit + 2].text == "unit";
  auto of_asked_phrase = [&](std::size_t position, const std::vector<std::size_t>& name) {
    const auto& head = asked.head_positions;
    const auto& complement = asked.complement_positions;
    if (std::find(head.begin(), head.end(), position) != head.end()) return true;
    if (asked_per_unit && position >= asked_unit && position <= asked_unit + 2) return true;
    if (std::find(complement.begin(), complement.end(), position) == complement.end()) return false;
    return std::find(name.begin(), name.end(), position) == name.end();
  };
  NumberTable table;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    StatedNumber n = stated_number(tokens, p);
    n.nearby = context_words(tokens, p, n.extent, &work.value_token);
    read_forms_of_input_words(work, n.nearby);
    n.names = quantity_names(tokens, p, n.extent);
    n.name = name_before(tokens, p);
    if (!n.name.empty()) n.name_end = last_piece_word(tokens[n.name.front()].text);
    n.thing = thing_in_scope(tokens, mentions, p);
    table.numbers.push_back(std::move(n));
  }
  share_listed_words(tokens, table.numbers);
  for (StatedNumber& n : table.numbers) {
    for (const ContextWord& w : n.nearby)
      if (!of_asked_phrase(w.position, n.name)) n.context.push_back(w);
    n.scored = n.context;
  }
  name_where_measured(tokens, table.numbers);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d) || work.placed.contains(d.symbol)) continue;
    table.inputs.push_back(&d);
    table.input_words.push_back(&work.words.inputs[i]);
  }
  return table;
}

}  // namespace

void place_numbers(ReadingWork& work) {
  // The number of a thing the question names ("transformer 1") is no
  // value; the values after it, up to the next such thing or the end of
  // its sentence, are that thing's.
  const std::vector<ThingMention> mentions = thing_mentions(work.words, work.tokens);
  for (const ThingMention& m : mentions) work.used[m.position] = true;
  place_by_closing_phrase(work);
  const std::vector<AskToken>& tokens = work.tokens;
  NumberTable table = number_table(work, mentions);
  if (table.numbers.empty()) return;

  const std::size_t rows = table.numbers.size(), columns = table.inputs.size();
  std::vector<std::vector<float>> matrix(rows, std::vector<float>(columns, 0.0f));
  table.fits.assign(rows, std::vector<bool>(columns, false));
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < columns; ++c)
      if (number_fits(work, table.numbers[r], *table.inputs[c], *table.input_words[c]) &&
          of_its_thing(table.numbers[r], *table.input_words[c])) {
        table.fits[r][c] = true;
        matrix[r][c] = context_score(table.numbers[r].scored, table.input_words[c]->words, work.index.idf);
      }
  const WordMatches matches = word_matches(table);
  PairAssignment assignment =
      assign_best_pairs(matrix, 1.5f, [&](std::size_t r, std::size_t c, std::size_t r2, std::size_t c2) {
        return no_rival_by_words(table, matches, r, c, r2, c2);
      });
  if (assignment.free_rows.size() == 1) {
    const std::size_t row = assignment.free_rows[0];
    std::optional<std::size_t> column;
    std::size_t required = 0;
    for (std::size_t c : assignment.free_columns)
      if (table.inputs[c]->required) {
        ++required;
        column = c;
      }
    const bool all_zero = std::all_of(matrix[row].begin(), matrix[row].end(), [](float s) { return s == 0.0f; });
    if (required == 1 && all_zero &&
        lone_number_fits(work, table.numbers[row], *table.inputs[*column], *table.input_words[*column])) {
      assignment.pairs.emplace_back(row, *column);
      assignment.free_rows.clear();
      std::erase(assignment.free_columns, *column);
    }
  }
  place_by_unit_alone(table, assignment);
  // Only words of an input's meaning outside its remarks name it here.
  pair_by_elimination(assignment,
                      [&](std::size_t row, std::size_t column) { return !matches[row][column].main.empty(); });

  for (const auto& [row, column] : assignment.pairs) {
    const StatedNumber& n = table.numbers[row];
    const InputDecl& input = *table.inputs[column];
    if (words_describe_result(work, n, table.input_words[column]->words))
      work.reading.doubts.push_back("the words before " + tokens[n.position].raw + " describe a result, not " +
                                    input.symbol);
    place(work, input.symbol, number_value(work, n, input, table.input_words[column]->given_in));
  }
  work.reading.unread += assignment.free_rows.size();
}

// ---------------------------------------------------------------------------
// 7. Choices

namespace {

// Most words that a choice's letters are written over ("Kasten-Young 1989").
constexpr std::size_t kMaxChoiceNameWords = 2;

// A choice whose name is letters and digits glued ("kasten1966") is written
// apart in a question as words and a number: "Kasten 1966", "Kasten-Young
// 1989". The positions of the numbers of such writings; none for a choice
// of another form.
std::vector<std::size_t> choice_numbers(const std::vector<AskToken>& tokens, std::string_view choice) {
  const std::size_t digits = choice.find_first_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return {};
  const std::string_view letters = choice.substr(0, digits), number = choice.substr(digits);
  const auto is_lower_letter = [](char c) { return is_ascii_lower(static_cast<unsigned char>(c)); };
  if (!std::all_of(letters.begin(), letters.end(), is_lower_letter) || !all_ascii_digits(number))
    return {};
  std::vector<std::size_t> out;
  for (std::size_t p = 1; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || tokens[p].raw != number) continue;
    std::string written;
    for (std::size_t k = p; k > 0 && p - k < kMaxChoiceNameWords && tokens[k - 1].kind == TokenKind::Word; --k) {
      written = replace_all(tokens[k - 1].text, "-", "") + written;
      if (written == letters) {
        out.push_back(p);
        break;
      }
    }
  }
  return out;
}

}  // namespace

void take_choice_numbers(ReadingWork& work) {
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || work.placed.contains(input.symbol)) continue;
    for (const std::string& choice : input.choices)
      for (std::size_t p : choice_numbers(work.tokens, to_lower_case(choice))) work.used[p] = true;
  }
}

void place_choices(ReadingWork& work) {
  const std::vector<std::string> pieces = word_pieces(work.tokens);
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || work.placed.contains(input.symbol)) continue;
    std::vector<const std::string*> matching;
    for (const std::string& choice : input.choices) {
      const std::vector<std::string> words = name_words(choice);
      if (words.empty()) continue;
      if (std::search(pieces.begin(), pieces.end(), words.begin(), words.end()) != pieces.end() ||
          !choice_numbers(work.tokens, to_lower_case(choice)).empty())
        matching.push_back(&choice);
    }
    if (matching.size() == 1)
      place(work, input.symbol, *matching[0]);
    else if (matching.size() > 1)
      work.reading.doubts.push_back("several values of " + input.symbol + " are written");
  }
}

}  // namespace qv
