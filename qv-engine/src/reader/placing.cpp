// Placing the values a question states on the inputs of one capability.
//
// Sections:
//   1. Declarations and kinds
//   2. Values written as assignments
//   3. Stated lists
//   4. Numbers
//   5. Choices
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/question_text.h"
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

bool raw_is(const std::vector<AskToken>& tokens, std::size_t i, std::string_view raw) {
  return i < tokens.size() && tokens[i].raw == raw;
}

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
      if (const Dimension* dim = kind_dimension(work.model, input.kind)) {
        if (unit && dimensions_equal(unit->unit.dim, *dim)) {
          for (std::size_t k = i + 3; k < i + 3 + unit->tokens && k < tokens.size(); ++k) work.used[k] = true;
          return quantity_text(value, *unit);
        }
        work.reading.doubts.push_back(input.symbol + " needs a unit of its kind");
        return std::nullopt;
      }
      if (unit && !is_dimensionless(unit->unit.dim)) {
        work.reading.doubts.push_back(input.symbol + " is a pure number, but a unit is written after it");
        return std::nullopt;
      }
      // A number that is not zero but reads as zero goes on as written,
      // for the solve driver to refuse: it is no zero the user stated.
      if (writes_vanishing_number(value.raw)) return value.raw;
      if (raw_is(tokens, i + 3, "%")) {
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
      if ((kind == TokenKind::Number || kind == TokenKind::Group) &&
          is_symbol_of_some_capability(work.index, tokens[i].text)) {
        work.used[i + 2] = true;
        ++work.reading.unread;
      }
      continue;
    }
    std::optional<InputValue> value = assigned_value(work, *input, i);
    if (!value) continue;
    if (work.placed.contains(input->symbol)) work.reading.doubts.push_back(input->symbol + " is given twice");
    place(work, input->symbol, std::move(*value));
    work.used[i] = work.used[i + 1] = work.used[i + 2] = true;
  }
}

// ---------------------------------------------------------------------------
// 3. Stated lists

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
      if (std::optional<JsonValue> list = read_number_list(t.raw))
        lists.push_back({p, std::move(*list)});
      else
        work.reading.doubts.emplace_back("a list that is not a list of numbers");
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

// Places the lists by the words before them; false when that does not
// give every list an input.
bool place_lists_by_context(ReadingWork& work, std::vector<StatedList>& lists,
                            const std::vector<const InputDecl*>& inputs) {
  std::vector<WordSet> input_words;
  for (const InputDecl* d : inputs) input_words.push_back(declaration_words(d->meaning, d->symbol));
  std::vector<std::vector<float>> matrix;
  bool any_score = false;
  for (const StatedList& list : lists) {
    const std::vector<ContextWord> context = context_words(work.tokens, list.position, 0);
    std::vector<float> row;
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      const float s = list_fits(list.value, *inputs[c]) ? context_score(context, input_words[c], work.index.idf) : 0.0f;
      any_score = any_score || s > 0.0f;
      row.push_back(s);
    }
    matrix.push_back(std::move(row));
  }
  const PairAssignment pairs = assign_best_pairs(matrix, 1.25f);
  if (pairs.pairs.size() == lists.size()) {
    for (const auto& [row, column] : pairs.pairs) place(work, inputs[column]->symbol, std::move(lists[row].value));
    return true;
  }
  if (any_score) work.reading.doubts.emplace_back("which list is which is not clear from the words before them");
  return false;
}

}  // namespace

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
// 4. Numbers

namespace {

struct StatedNumber {
  std::size_t position;
  std::optional<UnitRun> unit;
  bool percent = false;
  std::vector<ContextWord> context;
};

bool is_whole(double x) { return std::isfinite(x) && x == std::trunc(x); }

bool has_pure_unit(const StatedNumber& n) { return !n.unit || is_dimensionless(n.unit->unit.dim); }

bool number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input) {
  const double value = work.tokens[n.position].value;
  if (const Dimension* dim = kind_dimension(work.model, input.kind)) {
    if (!n.unit || !dimensions_equal(n.unit->unit.dim, *dim)) return false;
  } else if (!has_pure_unit(n)) {
    return false;
  }
  return input.type != "integer" || (is_whole(value) && !n.percent);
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

InputValue number_value(const ReadingWork& work, const StatedNumber& n, const InputDecl& input) {
  const AskToken& token = work.tokens[n.position];
  if (kind_dimension(work.model, input.kind)) return quantity_text(token, *n.unit);
  if (writes_vanishing_number(token.raw)) return token.raw;  // refused by the solve driver, as above
  if (n.percent && !meaning_asks_percent(input.meaning)) return token.value / 100.0;
  if (input.type == "integer") return saturating_int(token.value);
  return token.value;
}

// A number no word places, taken by the one required bare value left.
bool lone_number_fits(const ReadingWork& work, const StatedNumber& n, const InputDecl& input) {
  if (kind_dimension(work.model, input.kind) || !has_pure_unit(n)) return false;
  if (input.type == "integer" && !is_whole(work.tokens[n.position].value)) return false;
  for (const std::string& w : content_words(input.meaning))
    if (!is_generic_noun(w) && utf8::length(w) != 1) return false;
  for (const OutputDecl& o : work.procedure.outputs) {
    WordSet words;
    for (std::string& w : content_words(o.meaning)) words.insert(std::move(w));
    if (context_score(n.context, words, work.index.idf) > 0.0f) return false;
  }
  return true;
}

}  // namespace

void place_numbers(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<StatedNumber> numbers;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) continue;
    StatedNumber n{p, read_unit_after(tokens, p), raw_is(tokens, p + 1, "%"), {}};
    const std::size_t extent = n.percent ? 1 : n.unit ? n.unit->tokens : 0;
    n.context = context_words(tokens, p, extent);
    numbers.push_back(std::move(n));
  }
  std::vector<const InputDecl*> inputs;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !work.placed.contains(d.symbol)) inputs.push_back(&d);
  if (numbers.empty()) return;

  std::vector<WordSet> input_words;
  for (const InputDecl* d : inputs) input_words.push_back(declaration_words(d->meaning, d->symbol));
  std::vector<std::vector<float>> matrix(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
  for (std::size_t r = 0; r < numbers.size(); ++r)
    for (std::size_t c = 0; c < inputs.size(); ++c)
      if (number_fits(work, numbers[r], *inputs[c]))
        matrix[r][c] = context_score(numbers[r].context, input_words[c], work.index.idf);
  PairAssignment assignment = assign_best_pairs(matrix, 1.5f);

  if (assignment.free_rows.size() == 1) {
    const std::size_t row = assignment.free_rows[0];
    std::optional<std::size_t> column;
    std::size_t required = 0;
    for (std::size_t c : assignment.free_columns)
      if (inputs[c]->required) {
        ++required;
        column = c;
      }
    const bool all_zero = std::all_of(matrix[row].begin(), matrix[row].end(), [](float s) { return s == 0.0f; });
    if (required == 1 && all_zero && lone_number_fits(work, numbers[row], *inputs[*column])) {
      assignment.pairs.emplace_back(row, *column);
      assignment.free_rows.clear();
    }
  }

  for (const auto& [row, column] : assignment.pairs) {
    const StatedNumber& n = numbers[row];
    const InputDecl& input = *inputs[column];
    const float own = context_score(n.context, input_words[column], work.index.idf);
    for (const OutputDecl& o : work.procedure.outputs) {
      if (context_score(n.context, declaration_words(o.meaning, o.symbol), work.index.idf) > own) {
        work.reading.doubts.push_back("the words before " + tokens[n.position].raw + " describe a result, not " +
                                      input.symbol);
        break;
      }
    }
    place(work, input.symbol, number_value(work, n, input));
  }
  work.reading.unread += assignment.free_rows.size();
}

// ---------------------------------------------------------------------------
// 5. Choices

void place_choices(ReadingWork& work) {
  const std::vector<std::string> pieces = word_pieces(work.tokens);
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || work.placed.contains(input.symbol)) continue;
    std::vector<const std::string*> matching;
    for (const std::string& choice : input.choices) {
      const std::vector<std::string> words = name_words(choice);
      if (words.empty()) continue;
      if (std::search(pieces.begin(), pieces.end(), words.begin(), words.end()) != pieces.end())
        matching.push_back(&choice);
    }
    if (matching.size() == 1)
      place(work, input.symbol, *matching[0]);
    else if (matching.size() > 1)
      work.reading.doubts.push_back("several values of " + input.symbol + " are written");
  }
}

}  // namespace qv
