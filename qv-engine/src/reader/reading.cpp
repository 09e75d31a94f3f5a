// Reading against one capability: the frame, the asked output and the
// checks of the asked quantity. The steps that place values live in
// placing.cpp.
//
// Sections:
//   1. Word tables and declaration helpers
//   2. The asked output
//   3. The reading and its assembly
//   4. Checks of the asked quantity
#include "reader/reading.h"

#include <algorithm>
#include <cmath>

#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/reading_helpers.h"
#include "reader/reading_steps.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Word tables and declaration helpers

const std::array<std::string_view, 26> kGenericNouns{
    "set",    "data",   "list",    "item",    "value",     "given",      "score",       "point",      "these",
    "those",  "above",  "below",   "entry",   "group",     "sample",     "number",      "series",     "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement"};

bool is_generic_noun(std::string_view word) {
  return std::find(kGenericNouns.begin(), kGenericNouns.end(), word) != kGenericNouns.end();
}

namespace {

// Words that ask for a combination of quantities rather than a quantity.
constexpr std::array<std::string_view, 30> kOperatorWords{
    "divided",  "divide",   "ratio",    "times",       "plus",       "minus",    "multiplied", "multiply",
    "product",  "squared",  "square",   "root",        "twice",      "double",   "triple",     "half",
    "adding",   "add",      "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent",  "percentage", "fraction", "proportion", "total",     "combined"};

constexpr std::string_view kOperatorSymbols = "/+*|";

// Most capabilities with the same inputs that are told apart by name.
constexpr std::size_t kMaxSameInputCapabilities = 64;

bool is_operator_word(std::string_view word) {
  return std::find(kOperatorWords.begin(), kOperatorWords.end(), word) != kOperatorWords.end();
}

bool passed_over(std::string_view word) { return is_stop_word(word) || is_generic_noun(word); }

std::string without_apostrophes(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '\'') out += c;
  return out;
}

void add_content_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text)) set.insert(std::move(w));
}

// The head words of the noun phrase that opens text.
std::vector<std::string> opening_head(std::string_view text) {
  const std::vector<AskToken> tokens = tokenize(text);
  return read_noun_phrase(tokens, 0, tokens.size()).head;
}

const OutputDecl* find_output(const ProcedureRecord& procedure, std::string_view symbol) {
  for (const OutputDecl& o : procedure.outputs)
    if (o.symbol == symbol) return &o;
  return nullptr;
}

// Every piece of the question's words, normalised, as a set.
WordSet question_word_set(const std::vector<AskToken>& tokens) {
  WordSet q;
  for (const std::string& piece : word_pieces(tokens)) q.insert(normalize_word(piece));
  return q;
}

}  // namespace

WordSet declaration_words(std::string_view meaning, std::string_view symbol) {
  WordSet words;
  add_content_words(words, meaning);
  for (const std::string& piece : cut_pieces(to_lower_case(symbol), '_')) words.insert(normalize_word(piece));
  return words;
}

bool written_in_capitals(std::string_view raw) {
  const std::vector<char32_t> chars = utf8::decode_all(raw);
  if (chars.size() < 2) return false;
  return std::all_of(chars.begin(), chars.end(),
                     [](char32_t c) { return is_upper_letter(c) || (c >= '0' && c <= '9'); });
}

float mention_threshold(const ReaderIndex& index) {
  return std::log(1.0f + static_cast<float>(index.capabilities.size()) / 15.0f);
}

// ---------------------------------------------------------------------------
// 2. The asked output

namespace {

// The terms by which an output is recognised.
WordSet output_terms(const OutputDecl& output) {
  const std::string lower = to_lower_case(output.symbol);
  WordSet terms = declaration_words(output.meaning, output.symbol);
  terms.insert(normalize_word(lower));
  return terms;
}

bool named_by(const OutputDecl& output, const std::string& head) {
  const std::vector<std::string> meaning_head = opening_head(output.meaning);
  if (!meaning_head.empty() && normalize_word(meaning_head.back()) == head) return true;
  for (const std::string& piece : cut_pieces(to_lower_case(output.symbol), '_'))
    if (normalize_word(piece) == head) return true;
  return false;
}

std::optional<std::string> output_by_name(const ProcedureRecord& procedure, const std::string& head) {
  const std::vector<std::string> name_head = opening_head(procedure.name);
  if (name_head.empty() || normalize_word(name_head.back()) != head || procedure.outputs.empty()) return std::nullopt;
  if (find_output(procedure, procedure.primary)) return procedure.primary;
  if (procedure.outputs.size() == 1) return procedure.outputs[0].symbol;
  return std::nullopt;
}

std::optional<std::string> output_by_clause(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens) {
  if (procedure.outputs.empty()) return std::nullopt;
  const auto [start, end] = find_question_clause(tokens);
  WordSet clause;
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (!passed_over(w)) clause.insert(std::move(w));
  }
  std::vector<std::pair<std::size_t, std::size_t>> scored;  // (score, output)
  for (std::size_t i = 0; i < procedure.outputs.size(); ++i) {
    const OutputDecl& o = procedure.outputs[i];
    WordSet terms;
    add_content_words(terms, o.meaning);
    terms.insert(normalize_word(to_lower_case(o.symbol)));
    scored.emplace_back(count_shared_words(clause, terms), i);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (scored[0].first == 0) return std::nullopt;
  if (scored.size() > 1 && scored[0].first <= scored[1].first) return std::nullopt;
  return procedure.outputs[scored[0].second].symbol;
}

}  // namespace

std::optional<std::string> find_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens) {
  std::vector<std::string> asked;
  for (const std::string& w : asked_words(tokens)) {
    asked.push_back(normalize_word(w));
    if (w.find('-') != std::string::npos)
      for (const std::string& piece : cut_pieces(w, '-')) asked.push_back(normalize_word(piece));
  }
  std::erase_if(asked, [](const std::string& t) { return passed_over(t); });

  std::optional<std::string> head;
  if (asked.size() == 1) {
    head = asked[0];
  } else {
    for (const std::string& t : asked)
      if (utf8::length(t) > 1) head = t;
  }
  if (!head) return output_by_clause(procedure, tokens);

  std::vector<const OutputDecl*> candidates;
  for (const OutputDecl& o : procedure.outputs)
    if (named_by(o, *head)) candidates.push_back(&o);
  if (candidates.empty())
    for (const OutputDecl& o : procedure.outputs) candidates.push_back(&o);

  std::optional<std::size_t> best;
  const OutputDecl* best_output = nullptr;
  bool tied = false;
  for (const OutputDecl* o : candidates) {
    const WordSet terms = output_terms(*o);
    if (!terms.contains(*head)) continue;
    const std::size_t score = static_cast<std::size_t>(
        std::count_if(asked.begin(), asked.end(), [&](const std::string& t) { return terms.contains(t); }));
    if (!best || score > *best) {
      best = score;
      best_output = o;
      tied = false;
    } else if (score == *best) {
      tied = true;
    }
  }
  if (best) {
    if (tied) return std::nullopt;
    return best_output->symbol;
  }
  return output_by_name(procedure, *head);
}

// ---------------------------------------------------------------------------
// 3. The reading and its assembly

namespace {

// The doubt of an optional input whose meaning the question mentions
// without giving it a value.
void mention_doubt(const ReadingWork& work, const InputDecl& input, const WordSet& q, float threshold) {
  for (const std::string& w : content_words(input.meaning)) {
    if (is_generic_noun(w) || !q.contains(w)) continue;
    auto weight = work.index.idf.find(w);
    if (weight == work.index.idf.end() || weight->second < threshold) continue;
    work.reading.doubts.push_back("the question mentions '" + w + "' of the optional input " + input.symbol +
                                  ", which is not read");
    return;
  }
}

void assemble(ReadingWork& work) {
  const WordSet q = question_word_set(work.tokens);
  const float threshold = mention_threshold(work.index);
  for (const InputDecl& input : work.procedure.inputs) {
    auto placed = work.placed.find(input.symbol);
    if (placed != work.placed.end()) {
      work.reading.inputs.emplace_back(input.symbol, std::move(placed->second));
      work.placed.erase(placed);
    } else if (input.required) {
      work.reading.needs.push_back(input.symbol);
    } else if (!is_choice_input(input)) {
      mention_doubt(work, input, q, threshold);
    }
  }
}

}  // namespace

Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const std::vector<AskToken>& tokens) {
  Reading reading;
  reading.capability = procedure.key;
  ReadingWork work{index, model, procedure, tokens, std::vector<bool>(tokens.size(), false), {}, reading};
  if (tokens.size() > 2) read_assignments(work);
  read_stated_lists(work);
  place_numbers(work);
  place_choices(work);
  assemble(work);
  reading.target = find_asked_output(procedure, tokens);
  if (!reading.target) reading.doubts.emplace_back("the question does not name a result this capability gives");
  check_asked_quantity(work);
  return reading;
}

// ---------------------------------------------------------------------------
// 4. Checks of the asked quantity

namespace {

struct AskedPhrase {
  NounPhrase phrase;
  WordSet words;  // head then complement, normalised, without stop words and generic nouns
};

AskedPhrase asked_phrase(const std::vector<AskToken>& tokens) {
  AskedPhrase out;
  if (asked_words(tokens).empty()) return out;
  const auto [start, end] = find_question_clause(tokens);
  const bool opener = start < tokens.size() && tokens[start].kind == TokenKind::Word && is_question_word(tokens[start].text);
  out.phrase = read_noun_phrase(tokens, opener ? start + 1 : start, end);
  for (const auto* list : {&out.phrase.head, &out.phrase.complement})
    for (const std::string& w : *list) {
      std::string n = normalize_word(w);
      if (!passed_over(n)) out.words.insert(std::move(n));
    }
  return out;
}

const IndexedCapability* indexed_capability(const ReaderIndex& index, std::string_view key) {
  for (const IndexedCapability& c : index.capabilities)
    if (c.key == key) return &c;
  return nullptr;
}

bool capability_has_word(const IndexedCapability& capability, const std::string& word) {
  return std::any_of(capability.word_groups.begin(), capability.word_groups.end(),
                     [&](const WordGroup& g) { return g.words.contains(word); });
}

// Check 1: the result is qualified by a word the question does not say.
std::optional<std::string> unsaid_qualifier(const OutputDecl& output, const WordSet& q) {
  const std::vector<std::string> head = opening_head(output.meaning);
  for (std::size_t i = 0; i + 1 < head.size(); ++i)
    for (const std::string& piece : cut_pieces(head[i], '-'))
      if (utf8::length(piece) > 2 && !passed_over(piece) && !q.contains(piece)) return piece;
  return std::nullopt;
}

// Check 2: a word of the question that this capability does not mention.
std::optional<std::string> unmentioned_word(const ReadingWork& work, const IndexedCapability& capability) {
  const ReaderIndex& index = work.index;
  for (const AskToken& t : work.tokens) {
    if (t.kind != TokenKind::Word || !written_in_capitals(t.raw)) continue;
    const std::vector<char32_t> chars = utf8::decode_all(t.raw);
    if (!std::any_of(chars.begin(), chars.end(), is_letter)) continue;
    std::string w = normalize_word(t.text);
    if (index.idf.contains(w) && !capability_has_word(capability, w)) return w;
  }
  const float threshold = mention_threshold(index);
  const auto [start, end] = find_question_clause(work.tokens);
  for (std::size_t k = start; k < end && k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind == TokenKind::Symbol) {
      if (t.raw.size() == 1 && kOperatorSymbols.find(t.raw[0]) != std::string_view::npos) return t.raw;
      continue;
    }
    if (t.kind != TokenKind::Word) continue;
    const bool capitals = written_in_capitals(t.raw);
    for (const std::string& raw_piece : cut_pieces(t.text, '-')) {
      std::string piece = normalize_word(without_apostrophes(raw_piece));
      if (is_stop_word(piece) || utf8::length(piece) < 2) continue;
      if (capitals || is_operator_word(piece)) {
        if (!capability_has_word(capability, piece)) return piece;
        continue;
      }
      auto weight = index.idf.find(piece);
      if (weight != index.idf.end() && weight->second >= threshold && !capability_has_word(capability, piece))
        return piece;
    }
  }
  return std::nullopt;
}

WordSet name_word_set(std::string_view text) {
  WordSet out;
  for (std::string& w : content_words(text))
    if (utf8::length(w) > 2 && w.find('-') == std::string::npos && !is_generic_noun(w)) out.insert(std::move(w));
  return out;
}

// Check 3: a word of the name that tells this capability from another with
// the same inputs, which the question does not say.
std::optional<std::string> untold_difference(const ReadingWork& work, const WordSet& q) {
  const ProcedureRecord& procedure = work.procedure;
  std::vector<std::string> keys;
  auto collect = [&](InputSignature signature) {
    auto it = work.index.by_signature.find(signature);
    if (it == work.index.by_signature.end()) return;
    for (const std::string& key : it->second)
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  collect(input_signature(procedure.inputs, true));
  InputSignature all = input_signature(procedure.inputs, false);
  all.push_back(kAllInputsMarker);
  collect(std::move(all));
  if (keys.size() < 2) return std::nullopt;
  const WordSet own = name_word_set(procedure.name);
  std::size_t taken = 0;
  for (const std::string& key : keys) {
    if (key == procedure.key) continue;
    if (taken++ == kMaxSameInputCapabilities) break;
    const ProcedureRecord* other = find_record(work.model.procedures, key);
    if (!other) continue;
    const WordSet theirs = name_word_set(other->name);
    std::vector<std::string> differing;
    for (const std::string& w : own)
      if (!theirs.contains(w)) differing.push_back(w);
    if (differing.empty()) continue;
    if (std::any_of(differing.begin(), differing.end(), [&](const std::string& w) { return q.contains(w); })) continue;
    std::sort(differing.begin(), differing.end());
    return "the question does not say '" + differing[0] + "', which tells this capability from " + other->name;
  }
  return std::nullopt;
}

// The capability's vocabulary (V) and result vocabulary (W).
WordSet vocabulary(const ProcedureRecord& procedure, const OutputDecl* target) {
  WordSet v;
  add_content_words(v, procedure.name);
  add_content_words(v, procedure.topic);
  for (const std::string& k : procedure.keywords) add_content_words(v, k);
  if (target) {
    for (const std::string& w : output_terms(*target)) v.insert(w);
  }
  return v;
}

WordSet result_vocabulary(const ProcedureRecord& procedure) {
  WordSet w;
  add_content_words(w, procedure.name);
  for (const OutputDecl& o : procedure.outputs) {
    add_content_words(w, o.meaning);
    w.insert(normalize_word(to_lower_case(o.symbol)));
  }
  for (const InputDecl& i : procedure.inputs) add_content_words(w, i.meaning);
  for (const std::string& k : procedure.keywords) add_content_words(w, k);
  return w;
}

// Check 6: the head words of the asked phrase against the vocabulary.
std::optional<std::string> head_word_doubt(const std::vector<std::string>& head, const WordSet& v) {
  for (const std::string& h : head) {
    const std::string w = normalize_word(h);
    if (passed_over(w)) continue;
    if (utf8::length(w) < 3) return "the asked quantity is written as the symbol '" + w + "'";
    bool passes = v.contains(w);
    if (!passes && h.find('-') != std::string::npos)
      for (const std::string& piece : cut_pieces(h, '-')) {
        if (utf8::length(piece) <= 2 || passed_over(piece)) continue;
        if (v.contains(normalize_word(piece))) passes = true;
      }
    if (!passes) return "the asked '" + w + "' is not a word of this capability";
  }
  return std::nullopt;
}

}  // namespace

void check_asked_quantity(ReadingWork& work) {
  Reading& reading = work.reading;
  const ProcedureRecord& procedure = work.procedure;
  const WordSet q = question_word_set(work.tokens);
  const OutputDecl* target = reading.target ? find_output(procedure, *reading.target) : nullptr;

  if (target)
    if (auto piece = unsaid_qualifier(*target, q))
      reading.doubts.push_back("the result is the '" + *piece + "' one, which the question does not say");

  if (const IndexedCapability* capability = indexed_capability(work.index, procedure.key))
    if (auto word = unmentioned_word(work, *capability))
      reading.doubts.push_back("the question asks about '" + *word + "', which this capability does not mention");

  if (auto doubt = untold_difference(work, q)) reading.doubts.push_back(std::move(*doubt));

  const AskedPhrase asked = asked_phrase(work.tokens);
  if (asked.phrase.head.empty()) reading.doubts.emplace_back("the question does not say which quantity it asks for");

  if (target) {
    WordSet b;
    add_content_words(b, target->meaning);
    b.insert(normalize_word(to_lower_case(target->symbol)));
    const std::size_t shared = count_shared_words(asked.words, b);
    reading.word_score = static_cast<float>(shared) + (target->symbol == procedure.primary ? 1.5f : 0.0f);
    for (const InputDecl& input : procedure.inputs) {
      if (count_shared_words(asked.words, declaration_words(input.meaning, input.symbol)) > shared) {
        reading.doubts.push_back("the asked quantity is the input " + input.symbol);
        break;
      }
    }
  }

  if (auto doubt = head_word_doubt(asked.phrase.head, vocabulary(procedure, target)))
    reading.doubts.push_back(std::move(*doubt));

  if (!asked.phrase.complement.empty()) {
    const WordSet w = result_vocabulary(procedure);
    for (const std::string& word : asked.phrase.complement)
      for (const std::string& piece : cut_pieces(word, '-')) {
        if (passed_over(piece) || w.contains(piece)) continue;
        reading.doubts.push_back("the question asks about a result of '" + piece +
                                 "', which this capability does not name");
        return;
      }
  }
}

}  // namespace qv
