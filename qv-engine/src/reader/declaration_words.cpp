// The words of a procedure's declarations.
#include "reader/declaration_words.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/question_text.h"
#include "reader/reading.h"  // is_generic_noun
#include "reader/words.h"

namespace qv {

namespace {

// Words after "in" or "as a" that give the unit of a meaning rather than
// its quantity ("in degrees", "as a fraction"), beside the unit texts
// themselves ("in rpm").
constexpr std::array<std::string_view, 8> kUnitWords{"percent", "percentage", "fraction", "degrees",
                                                     "radians", "minutes",    "seconds",  "hours"};

// Words that a meaning gives its unit in ("angle in degrees"), for the unit
// texts they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kUnitWordTexts{
    {{"degrees", "deg"}, {"radians", "rad"}, {"hours", "h"}, {"minutes", "min"}, {"seconds", "s"}}};

// Counts spelled out in the hyphenated words of a capability ("three-phase").
constexpr std::array<std::pair<std::string_view, double>, 13> kSpelledCounts{{{"single", 1},
                                                                               {"one", 1},
                                                                               {"two", 2},
                                                                               {"three", 3},
                                                                               {"four", 4},
                                                                               {"five", 5},
                                                                               {"six", 6},
                                                                               {"seven", 7},
                                                                               {"eight", 8},
                                                                               {"nine", 9},
                                                                               {"ten", 10},
                                                                               {"eleven", 11},
                                                                               {"twelve", 12}}};

bool is_unit_word(std::string_view word) {
  return std::find(kUnitWords.begin(), kUnitWords.end(), word) != kUnitWords.end();
}

void add_content_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text)) set.insert(std::move(w));
}

// The content words of a text that have more than 2 characters, no "-",
// and are no generic noun.
void add_name_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text))
    if (utf8::length(w) > 2 && w.find('-') == std::string::npos && !is_generic_noun(w)) set.insert(std::move(w));
}

// The counts the texts give a word through a spelled count and a hyphen.
std::vector<std::pair<std::string, double>> spelled_counts(const std::vector<std::string_view>& texts) {
  std::vector<std::pair<std::string, double>> counts;
  for (std::string_view text : texts)
    for (const std::string& w : content_words(text)) {
      const std::size_t dash = w.find('-');
      if (dash == std::string::npos) continue;
      const std::string_view prefix = std::string_view(w).substr(0, dash);
      for (const auto& [word, count] : kSpelledCounts) {
        if (word != prefix) continue;
        std::pair<std::string, double> entry{normalize_word(w.substr(dash + 1)), count};
        if (std::find(counts.begin(), counts.end(), entry) == counts.end()) counts.push_back(std::move(entry));
      }
    }
  return counts;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. One declaration's words

WordSet declaration_words(std::string_view meaning, std::string_view symbol) {
  WordSet words;
  add_content_words(words, meaning);
  for (const std::string& piece : cut_pieces(to_lower_case(symbol), '_')) words.insert(normalize_word(piece));
  return words;
}

std::vector<std::string> opening_head(std::string_view text) {
  const std::vector<AskToken> tokens = tokenize(text);
  return read_noun_phrase(tokens, 0, tokens.size()).head;
}

std::string quantity_base(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  std::vector<const AskToken*> kept;
  std::size_t depth = 0;
  for (const AskToken& t : tokens) {
    if (t.kind == TokenKind::Group) continue;
    if (t.raw == "(") {
      ++depth;
    } else if (t.raw == ")") {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      kept.push_back(&t);
    }
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]->kind != TokenKind::Word || (kept[i]->text != "in" && kept[i]->text != "as")) continue;
    std::size_t j = i + 1;
    if (j < kept.size() && (kept[j]->text == "a" || kept[j]->text == "an")) ++j;
    if (j >= kept.size()) continue;
    const bool unit_word = is_unit_word(kept[j]->text) && (j + 1 == kept.size() || kept[j + 1]->raw == ",");
    std::string rest;
    for (std::size_t k = j; k < kept.size(); ++k) rest += kept[k]->raw;
    if (unit_word || parse_unit(rest).ok()) {
      kept.resize(i);
      break;
    }
  }
  std::string base;
  for (const AskToken* t : kept) {
    if (t->kind != TokenKind::Word) continue;
    if (!base.empty()) base += ' ';
    base += t->text;
  }
  return base;
}

std::string counted_noun(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  const NounPhrase phrase = read_noun_phrase(tokens, 0, tokens.size());
  if (phrase.head.empty()) return {};
  const std::string last = normalize_word(phrase.head.back());
  if (is_generic_noun(last) && !phrase.complement.empty()) return normalize_word(phrase.complement.front());
  return last;
}

std::optional<ParsedUnit> meaning_unit(std::string_view meaning) {
  const std::vector<AskToken> tokens = tokenize(meaning);
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || tokens[i].text != "in") continue;
    std::optional<ParsedUnit> unit;
    std::size_t end = i + 1;
    if (const std::optional<UnitRun> run = read_unit_after(tokens, i)) {
      unit = run->unit;
      end = i + 1 + run->tokens;
    } else {
      for (const auto& [word, text] : kUnitWordTexts)
        if (tokens[i + 1].text == word) {
          if (TextResult<ParsedUnit> parsed = parse_unit(text); parsed.ok()) unit = parsed.value();
          end = i + 2;
        }
    }
    // "W s/(m^3 K)" is no watt: the unit must end the meaning or its clause.
    const bool complete = end >= tokens.size() || tokens[end].raw == "," || tokens[end].raw == "(";
    if (unit && complete && !is_dimensionless(unit->dim) && unit->offset == 0.0) return unit;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 2. A procedure's words

ProcedureWords procedure_words(const ProcedureRecord& procedure) {
  ProcedureWords out;
  for (const InputDecl& d : procedure.inputs)
    out.inputs.push_back({declaration_words(d.meaning, d.symbol), content_words(d.meaning), counted_noun(d.meaning),
                          meaning_unit(d.meaning)});
  for (const OutputDecl& d : procedure.outputs) {
    OutputWords o;
    o.words = declaration_words(d.meaning, d.symbol);
    const std::string whole = normalize_word(to_lower_case(d.symbol));
    o.terms = o.words;
    o.terms.insert(whole);
    add_content_words(o.meaning_words, d.meaning);
    o.clause_terms = o.meaning_words;
    o.clause_terms.insert(whole);
    o.head = opening_head(d.meaning);
    o.base = quantity_base(d.meaning);
    out.outputs.push_back(std::move(o));
  }

  add_content_words(out.name_and_topic, procedure.name);
  add_content_words(out.name_and_topic, procedure.topic);
  out.vocabulary = out.name_and_topic;
  for (const std::string& k : procedure.keywords) add_content_words(out.vocabulary, k);
  out.own = out.vocabulary;
  add_content_words(out.own, replace_all(procedure.key, '_', ' '));

  add_name_words(out.told_by, procedure.name);
  add_name_words(out.told_by, replace_all(procedure.key, '_', ' '));

  WordSet& w = out.result_vocabulary;
  add_content_words(w, procedure.name);
  for (const OutputDecl& o : procedure.outputs) {
    add_content_words(w, o.meaning);
    w.insert(normalize_word(to_lower_case(o.symbol)));
  }
  for (const InputDecl& i : procedure.inputs) {
    add_content_words(w, i.meaning);
    for (const std::string& choice : i.choices)
      for (std::string& word : name_words(choice)) w.insert(normalize_word(word));
  }
  for (const std::string& k : procedure.keywords) add_content_words(w, k);

  out.name_head = opening_head(procedure.name);

  std::vector<std::string_view> texts{procedure.name, procedure.topic};
  for (const InputDecl& d : procedure.inputs) texts.push_back(d.meaning);
  for (const OutputDecl& d : procedure.outputs) texts.push_back(d.meaning);
  out.counts = spelled_counts(texts);
  return out;
}

}  // namespace qv
