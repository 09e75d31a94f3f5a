// Recognising what the numbers of a question are before they are placed:
// lists, counts joined to a word, numbers written inside a choice's name, and
// numbers glued to something that makes them no stated value.
//
// Sections:
//   1. Malformed numbers
//   2. Counts joined to a word
//   3. Stated lists
//   4. Numbers of choices written apart
#include "reader/recognisers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/question_text.h"
#include "reader/reading_steps.h"

namespace qv {

namespace {

// Fewest branches "i-j x" that a list of them written in running text has:
// one alone ("1-2 0.1") may be a range and a number.
constexpr std::size_t kLeastBranches = 2;

// Fewest rows of a matrix written as bracketed rows of numbers parted by
// blanks: one alone ("[1 2]") is no list this reader reads.
constexpr std::size_t kLeastRows = 2;

}  // namespace

// ---------------------------------------------------------------------------
// 1. Malformed numbers

void set_aside_malformed_numbers(ReadingWork& work) {
  for (const MalformedNumber& m : malformed_numbers(work.tokens, work.index.input_symbols)) {
    // A branch "1-2" of a branch list is read.
    if (std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(m.first),
                    work.used.begin() + static_cast<std::ptrdiff_t>(m.end), [](bool used) { return used; }))
      continue;
    work.reading.doubts.push_back(malformed_number_doubt(m));
    for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
  }
}

// ---------------------------------------------------------------------------
// 2. Counts joined to a word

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
// 4. Numbers of choices written apart

namespace {

// Most words that a choice's letters are written over ("Kasten-Young 1989").
constexpr std::size_t kMaxChoiceNameWords = 2;

}  // namespace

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

void take_choice_numbers(ReadingWork& work) {
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || work.placed.contains(input.symbol)) continue;
    for (const std::string& choice : input.choices)
      for (std::size_t p : choice_numbers(work.tokens, to_lower_case(choice))) work.used[p] = true;
  }
}

}  // namespace qv
