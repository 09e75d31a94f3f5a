// Reading by the model's terms and relations.
//
// Sections:
//   1. The terms vocabulary
//   2. Wording, situation and stated values
//   3. The asked label
//   4. One relation
//   5. The reading
#include "reader/relation_reading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "base/text.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/reasons.h"
#include "runtime/py_text.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. The terms vocabulary

constexpr std::size_t kMaxPrefixFreeBytes = 5;  // a one-word sign phrase longer than this matches a word's start

// The member's array elements as texts (an element that is no text is the
// empty text); empty when the member is missing or no array.
std::vector<std::string> term_texts(const JsonValue& terms, std::string_view member) {
  std::vector<std::string> out;
  const JsonValue* list = terms.is_object() ? terms.find(member) : nullptr;
  if (!list || !list->is_array()) return out;
  for (const JsonValue& item : list->items()) out.push_back(json_string_or_empty(&item));
  return out;
}

// The pointer reaches into terms, which must outlive it. It is null both when the member is
// missing and when it is no array, so callers need one test.
const JsonValue::Array* term_array(const JsonValue& terms, std::string_view member) {
  const JsonValue* list = terms.is_object() ? terms.find(member) : nullptr;
  return list && list->is_array() ? &list->items() : nullptr;
}

// A value that a phrase of the question stands for without a number being written. The kind and
// role pick the input it may fill, and the value and unit are joined to the text placed there.
struct ImpliedValue {
  std::string phrase, kind, role, unit;
  double value;
};

// Entries are kept in the order listed, which later decides who fills an input first. An entry
// without a text role gets "plain", and one whose value is no number is kept with NaN instead of
// being dropped.
std::vector<ImpliedValue> implied_values(const JsonValue& terms) {
  std::vector<ImpliedValue> out;
  if (const JsonValue::Array* list = term_array(terms, "implied"))
    for (const JsonValue& entry : *list) {
      const JsonValue* role = entry.is_object() ? entry.find("role") : nullptr;
      const JsonValue* value = entry.is_object() ? entry.find("value") : nullptr;
      std::optional<double> number = value ? value->as_f64() : std::nullopt;
      out.push_back({json_string_field(entry, "phrase"), json_string_field(entry, "kind"),
                     role && role->is_string() ? role->text() : "plain", json_string_field(entry, "unit"),
                     number ? *number : std::numeric_limits<double>::quiet_NaN()});
    }
  return out;
}

// Whether words is a non-empty run of consecutive words of within.
bool run_found(const std::vector<std::string>& words, const std::vector<std::string>& within) {
  // The test for empty words is needed because std::search finds an empty run at the start of any
  // non-empty text, so a phrase that leaves no words would otherwise count as found.
  return !words.empty() && std::search(within.begin(), within.end(), words.begin(), words.end()) != within.end();
}

// The phrase is matched as whole words side by side and in order: the same words with another one
// between them are not found.
bool phrase_found(std::string_view phrase, const std::vector<std::string>& within) {
  return run_found(name_words(phrase), within);
}

// ---------------------------------------------------------------------------
// 2. Wording, situation and stated values

struct StatedValue {
  // The number as written, followed by a space and its unit's text when one was read. This text,
  // unconverted, is what ends up as the input's value in a reading.
  std::string display;
  std::vector<ContextWord> context;
  Dimension dimension;
};

// What the question says apart from what it asks. It is filled once, in a fixed order (wordings,
// stated values, situation tags), and then shared unchanged by the candidate relations, which copy
// the messages into their own doubts.
struct QuestionTerms {
  std::vector<std::string> words;  // word pieces of the question
  std::vector<Doubt> messages;
  std::unordered_set<std::string> situation;
  std::vector<StatedValue> values;
};

// Unsupported, sign and refining phrases end as doubts that name the phrase, while context phrases
// add their tag to the situation and raise no doubt. Only q.words is read here, so it must be
// filled first.
void read_wordings(const JsonValue& terms, QuestionTerms& q) {
  for (const std::string& phrase : term_texts(terms, "unsupported"))
    if (phrase_found(phrase, q.words)) q.messages.push_back(make_doubt(Reason::WordingNotRead, {phrase}));
  // The phrases that set a relation's sign or refine what it relates: read
  // alike.
  for (const std::vector<std::string>& phrases : {term_texts(terms, "sign"), term_texts(terms, "refine")})
    for (const std::string& phrase : phrases) {
      const std::vector<std::string> words = name_words(phrase);
      bool present = run_found(words, q.words);
      // A phrase of one word of six bytes or more also matches the start of a longer word:
      // "reverse" is found in "reversed". Shorter words and phrases of several words need the
      // exact words, since a short start would match too many unrelated words.
      if (!present && words.size() == 1 && words[0].size() > kMaxPrefixFreeBytes)
        present = std::any_of(q.words.begin(), q.words.end(),
                              [&](const std::string& w) { return w.starts_with(words[0]); });
      if (present) q.messages.push_back(make_doubt(Reason::WordingNotRead, {phrase}));
    }
  if (const JsonValue::Array* context = term_array(terms, "context"))
    for (const JsonValue& entry : *context)
      if (phrase_found(json_string_field(entry, "phrase"), q.words))
        q.situation.insert(json_string_field(entry, "tag"));
}

// Walks the tokens once from left to right and collects the numbers that can be values of a
// formula's symbols. Lists and malformed numbers become doubts instead of values.
void read_stated_values(const ReaderIndex& index, const std::vector<AskToken>& tokens, QuestionTerms& q) {
  // A number glued to what makes it something else is no stated value.
  std::vector<bool> malformed(tokens.size(), false);
  // Marked before the walk, because a malformed number may span several tokens and none of them
  // may then be read as a number of its own.
  for (const MalformedNumber& m : malformed_numbers(tokens, index.input_symbols)) {
    q.messages.push_back(malformed_number_doubt(m));
    for (std::size_t k = m.first; k < m.end; ++k) malformed[k] = true;
  }
  for (std::size_t p = 0; p < tokens.size();) {
    const AskToken& t = tokens[p];
    if (malformed[p]) {
      ++p;
      continue;
    }
    // A symbol of a relation takes one value, so a list is not placed: it leaves a doubt and the
    // walk goes on after it.
    if (t.kind == TokenKind::Group) {
      q.messages.push_back(make_doubt(Reason::ListForFormula));
      ++p;
      continue;
    }
    // The 2 of "x^2" belongs to the power and is no stated value.
    const bool exponent = p > 0 && tokens[p - 1].kind == TokenKind::Symbol && tokens[p - 1].raw == "^";
    if (t.kind != TokenKind::Number || exponent) {
      ++p;
      continue;
    }
    // Without a unit the value keeps the default Dimension, and its extent of 0 makes the walk go
    // on at the next token.
    StatedValue value{t.raw, {}, Dimension{}};
    std::size_t extent = 0;
    if (std::optional<UnitRun> unit = read_unit_after(tokens, p)) {
      value.display += " " + unit->text;
      value.dimension = unit->unit.dim;
      extent = unit->tokens;
    }
    value.context = context_words(tokens, p, extent);
    q.values.push_back(std::move(value));
    // The unit's tokens are stepped over with the number, so that a digit inside the unit is not
    // read as another value. With a unit of two tokens the walk moves on by three.
    p += extent + 1;
  }
}

// Must run after the wordings and the stated values are read, since it derives tags from the
// values and then tests the tags gathered from both sources.
void read_situation_tags(const ModelData& model, const JsonValue& terms, QuestionTerms& q) {
  const JsonValue* kind_tags = terms.is_object() ? terms.find("kind_tags") : nullptr;
  if (kind_tags && kind_tags->is_object())
    for (const JsonMember& m : kind_tags->members()) {
      auto kind = model.kinds.find(m.key);
      // A dimensionless kind sets no tag, because any stated value without a dimension would bring
      // it in.
      if (kind == model.kinds.end() || is_dimensionless(kind->second.dim)) continue;
      // The match is by dimension, not by kind: where two kinds share a dimension, one stated
      // value adds the tags of both.
      if (std::any_of(q.values.begin(), q.values.end(),
                      [&](const StatedValue& v) { return dimensions_equal(v.dimension, kind->second.dim); }))
        q.situation.insert(json_string_or_empty(&m.value));
    }
  for (const std::string& tag : term_texts(terms, "role_default_tags"))
    if (q.situation.contains(tag)) q.messages.push_back(make_doubt(Reason::StateSetByWording));
}

// ---------------------------------------------------------------------------
// 3. The asked label

struct AskedLabel {
  // The words of the matched label phrase, with the kind and role the model gives it. The words
  // are kept to tell which asked words go beyond the label.
  std::vector<std::string> words;
  std::string kind;
  std::string role;
};

// The same asked words in two forms: in order, to find label phrases as runs, and as a normalized
// set without stop words, to count overlaps with a symbol's description.
struct Asked {
  std::vector<std::string> words;
  WordSet set;
  std::optional<AskedLabel> label;
  std::vector<std::string> extra;  // asked words beyond the label, sorted
};

// The label is the longest of the model's label phrases found in the asked words. When phrases of
// that greatest length disagree on kind or role, there is no label, and the caller then reads no
// relation.
Asked read_asked(const ModelData& model, const std::vector<AskToken>& tokens) {
  Asked asked;
  const std::size_t start = find_question_clause(tokens).first;
  // Put in front so that a label phrase beginning with "how" can be found as a run.
  if (start < tokens.size() && tokens[start].kind == TokenKind::Word && tokens[start].text == "how")
    asked.words.emplace_back("how");
  for (const std::string& w : asked_words(tokens))
    for (std::string& piece : cut_pieces(w, '-')) asked.words.push_back(std::move(piece));
  for (const std::string& w : asked.words) {
    std::string n = normalize_word(w);
    if (!is_stop_word(n)) asked.set.insert(std::move(n));
  }

  // Sorted so that the result does not depend on the order of the map. Of equally long phrases
  // with the same kind and role, the first in this order gives the label its words, and so decides
  // which words count as extra.
  std::vector<std::string> phrases;
  for (const auto& [phrase, kind_role] : model.labels) phrases.push_back(phrase);
  std::sort(phrases.begin(), phrases.end());
  bool clear = false;
  for (const std::string& phrase : phrases) {
    const auto& [kind, role] = model.labels.at(phrase);
    std::vector<std::string> words = name_words(phrase);
    if (asked.label && words.size() < asked.label->words.size()) continue;
    if (!run_found(words, asked.words)) continue;
    // A longer phrase replaces the label and clears an earlier tie: after "power", the two words
    // of "power factor" win whatever one-word phrases were found.
    if (!asked.label || words.size() > asked.label->words.size()) {
      asked.label = AskedLabel{std::move(words), kind, role};
      clear = true;
    } else if (kind != asked.label->kind || role != asked.label->role) {
      // Equal length but another meaning leaves the question ambiguous. It stays so unless a
      // longer phrase follows.
      clear = false;
    }
  }
  if (!clear) asked.label.reset();

  WordSet label_words;
  if (asked.label)
    for (const std::string& w : asked.label->words) label_words.insert(normalize_word(w));
  // Without a label nothing is subtracted, and all the words of the set are extra.
  asked.extra = words_not_in(asked.set, label_words);
  return asked;
}

// ---------------------------------------------------------------------------
// 4. One relation

WordSet content_set(std::string_view text) {
  WordSet out;
  for (std::string& w : content_words(text)) out.insert(std::move(w));
  return out;
}

// The symbol the asked label names, or none when it names none or several
// equally.
const RelationSymbol* relation_target(const RelationRecord& relation, const AskedLabel& label, const WordSet& asked) {
  // Candidates have the label's kind and, unless the label's role is "plain", its role too. They
  // are scored by the words their description shares with the asked words.
  std::vector<std::pair<std::size_t, const RelationSymbol*>> candidates;
  for (const RelationSymbol& s : relation.symbols)
    if (s.kind == label.kind && (label.role == "plain" || s.role == label.role))
      candidates.emplace_back(count_shared_words(asked, content_set(s.desc)), &s);
  if (candidates.empty()) return nullptr;
  // A sole candidate is taken even when it shares no word with the question.
  if (candidates.size() == 1) return candidates[0].second;
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The best must share a word and stand alone at the top: scores 2 and 1 give the first, while 1
  // and 1, or 0 and 0, give none.
  if (candidates[0].first > 0 && candidates[0].first != candidates[1].first) return candidates[0].second;
  return nullptr;
}

// The stated values placed on the input symbols by unit and words; none
// when a value fits no symbol.
std::optional<std::vector<std::optional<std::string>>> place_values(const ModelData& model, const ReaderIndex& index,
                                                                   const std::vector<const RelationSymbol*>& inputs,
                                                                   const std::vector<StatedValue>& values) {
  // The words an input is known by: those of its description and of the label phrases with its
  // very kind and role.
  std::vector<WordSet> words;
  for (const RelationSymbol* s : inputs) {
    WordSet w = content_set(s->desc);
    for (const auto& [phrase, kind_role] : model.labels)
      if (kind_role.first == s->kind && kind_role.second == s->role)
        for (std::string& c : content_words(phrase)) w.insert(std::move(c));
    words.push_back(std::move(w));
  }
  auto dimension_of = [&](const RelationSymbol* s) -> const Dimension* {
    auto kind = model.kinds.find(s->kind);
    return kind == model.kinds.end() ? nullptr : &kind->second.dim;
  };
  // One row for a stated value, one column for an input. A cell stays 0 where the dimensions
  // differ or the input's kind is unknown to the model.
  std::vector<std::vector<float>> matrix(values.size(), std::vector<float>(inputs.size(), 0.0f));
  if (!model.kinds.empty())
    for (std::size_t r = 0; r < values.size(); ++r)
      for (std::size_t c = 0; c < inputs.size(); ++c) {
        const Dimension* dim = dimension_of(inputs[c]);
        if (!dim || !dimensions_equal(*dim, values[r].dimension)) continue;
        const auto same = std::count_if(inputs.begin(), inputs.end(), [&](const RelationSymbol* s) {
          const Dimension* d = dimension_of(s);
          return d && dimensions_equal(*d, *dim);
        });
        // The count includes the input itself, so 1 means no other input takes this dimension, and
        // the unit alone speaks for it. A context score of 0.3 then becomes 1.3, while with two
        // such inputs it stays 0.3 and the words must decide.
        matrix[r][c] = context_score(values[r].context, words[c], index.idf) + (same == 1 ? 1.0f : 0.0f);
      }
  const PairAssignment pairs = assign_best_pairs(matrix, 1.25f);
  // One value left over rejects the relation as a whole, rather than answering with part of the
  // question ignored.
  if (!pairs.free_rows.empty()) return std::nullopt;
  std::vector<std::optional<std::string>> placed(inputs.size());
  for (const auto& [row, column] : pairs.pairs) placed[column] = values[row].display;
  return placed;
}

// Needs asked.label to be set, which the caller checks. A relation is dropped for an unclear
// target, an excluded situation or a value that fits no input; a required tag that is missing only
// adds a doubt.
std::optional<Reading> read_relation(const ReaderIndex& index, const ModelData& model, const RelationRecord& relation,
                                     const QuestionTerms& q, const Asked& asked,
                                     const std::vector<ImpliedValue>& implied) {
  const RelationSymbol* target = relation_target(relation, *asked.label, asked.set);
  if (!target) return std::nullopt;
  Reading reading;
  reading.capability = relation.key;
  reading.target = target->name;
  for (const std::string& tag : relation.requires_)
    if (!q.situation.contains(tag)) {
      reading.doubts.push_back(make_doubt(Reason::SituationNotStated, {replace_all(tag, '_', ' ')}));
    }
  if (std::any_of(relation.excludes.begin(), relation.excludes.end(),
                  [&](const std::string& tag) { return q.situation.contains(tag); }))
    return std::nullopt;

  // All symbols but the target are inputs. The pointers reach into relation.symbols, and the slots
  // of placed follow the same order.
  std::vector<const RelationSymbol*> inputs;
  for (const RelationSymbol& s : relation.symbols)
    if (s.name != target->name) inputs.push_back(&s);
  std::optional<std::vector<std::optional<std::string>>> placed = place_values(model, index, inputs, q.values);
  if (!placed) return std::nullopt;
  // Runs after the stated values are placed, so a number written in the question wins over an
  // implied one. An entry fills at most one input, the first still empty with its kind and role.
  for (const ImpliedValue& entry : implied) {
    if (!phrase_found(entry.phrase, q.words)) continue;
    for (std::size_t i = 0; i < inputs.size(); ++i)
      if (!(*placed)[i] && inputs[i]->kind == entry.kind && inputs[i]->role == entry.role) {
        (*placed)[i] = format_float_short(entry.value) + " " + entry.unit;
        break;
      }
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const RelationSymbol& s = *inputs[i];
    if ((*placed)[i]) {
      reading.inputs.emplace_back(s.name, *(*placed)[i]);
      continue;
    }
    // A default holds unless the situation has one of its "unless" tags. An input left to its
    // default is listed neither among the inputs nor among the needs.
    const bool defaulted =
        s.default_value && std::none_of(s.default_value->unless.begin(), s.default_value->unless.end(),
                                        [&](const std::string& tag) { return q.situation.contains(tag); });
    if (!defaulted) reading.needs.push_back(s.name);
  }

  // Copied, not moved, because the next candidate's reading needs the same messages.
  reading.doubts.insert(reading.doubts.end(), q.messages.begin(), q.messages.end());
  WordSet target_words = content_set(target->desc);
  for (const std::string& p : cut_pieces(target->kind, '_')) target_words.insert(p);
  for (const std::string& p : cut_pieces(target->role, '_')) target_words.insert(p);
  // The extra words are sorted, and the first one that neither the target's description, kind or
  // role explains nor is a generic noun gives the doubt. One is enough, so the loop stops there.
  for (const std::string& w : asked.extra)
    if (!target_words.contains(w) && !is_generic_noun(w)) {
      reading.doubts.push_back(make_doubt(Reason::AskedNotPartOf, {w, target->desc}));
      break;
    }
  return reading;
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. The reading

RelationReadings read_with_relations(const ReaderIndex& index, const ModelData& model,
                                     const std::vector<AskToken>& tokens,
                                     const std::vector<CapabilityScore>& candidates) {
  // The steps below depend on their order: the words come first, and the situation tags need the
  // values. What the question says is read once, and the relations are then tried against it.
  const JsonValue& terms = model.terms();
  QuestionTerms q;
  q.words = word_pieces(tokens);
  read_wordings(terms, q);
  read_stated_values(index, tokens, q);
  read_situation_tags(model, terms, q);
  const Asked asked = read_asked(model, tokens);

  RelationReadings out;
  if (asked.label) {
    const std::vector<ImpliedValue> implied = implied_values(terms);
    // Candidates are tried in the order given, up to the limit. One whose capability has no
    // relation still uses up a place.
    for (std::size_t i = 0; i < candidates.size() && i < kMaxRelationCandidates; ++i) {
      const std::string& key = index.capabilities[candidates[i].capability].key;
      auto relation = std::find_if(model.relations.begin(), model.relations.end(),
                                   [&](const RelationRecord& r) { return r.key == key; });
      if (relation == model.relations.end()) continue;
      if (std::optional<Reading> reading = read_relation(index, model, *relation, q, asked, implied)) {
        reading->score = candidates[i].score;
        out.readings.push_back(std::move(*reading));
      }
    }
  }
  // Moved only here, after the last reading has copied the messages. They are returned even when
  // no relation could be read.
  out.term_messages = std::move(q.messages);
  if (!asked.label) out.term_messages.push_back(make_doubt(Reason::NoAskedQuantity));
  return out;
}

}  // namespace qv
