// The lexicon's words beside values (value_phrases.h).
//
// Sections:
//   1. The phrases beside values
//   2. The words beside values
#include "reader/value_phrases.h"

#include <algorithm>

#include "base/text_case.h"
#include "reader/lexicon.h"

namespace qv {

namespace {

void add_words_of(WordSet& out, std::string_view text) {
  for (const AskToken& t : tokenize(text))
    if (t.kind == TokenKind::Word) out.insert(normalize_word(t.text));
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The phrases beside values

// The phrases of the lexicon's "neutral_words", "bound_words" and "verbs"
// rows and the synonyms of more than one word, longest first, so that "no
// more than" is read before "more than".
const std::vector<ValuePhrase>& value_phrases() {
  static const std::vector<ValuePhrase> phrases = [] {
    std::vector<ValuePhrase> out;
    const auto add = [&](std::string_view form, PhraseKind kind, const JsonValue& row, std::string_view means) {
      // The side of the value the row's phrase is read on: both unless its
      // "side" says one.
      const bool before = row_text(row, "side") != "after";
      const bool after = row_text(row, "side") != "before";
      ValuePhrase phrase{{}, kind, before, after, content_words(means), {}, false, false, {}, false, {}, {}, false, {}};
      for (const AskToken& t : tokenize(form)) phrase.words.push_back(t.text);
      for (std::string_view w : row_texts(row, "agrees_with")) phrase.agrees_with.push_back(normalize_word(w));
      phrase.complex_only = row_text(row, "values") == "complex";
      phrase.thing = row_flag(row, "thing");
      for (std::string_view kind : row_texts(row, "not_beside")) phrase.not_beside.emplace_back(kind);
      phrase.unless_computed = row_flag(row, "unless_computed");
      for (std::string_view kind : row_texts(row, "of_kinds")) phrase.of_kinds.emplace_back(kind);
      for (std::string_view kind : row_texts(row, "to_own_kind")) phrase.to_own_kind.emplace_back(kind);
      phrase.over_counted = row_flag(row, "over_counted");
      if (!row_text(row, "over_steps").empty()) phrase.over_steps = normalize_word(row_text(row, "over_steps"));
      if (!phrase.words.empty()) out.push_back(std::move(phrase));
    };
    for (const auto& [section, kind] : {std::pair{"neutral_words", PhraseKind::Neutral},
                                        std::pair{"bound_words", PhraseKind::Bound}, std::pair{"verbs", PhraseKind::Verb}})
      for (const JsonValue& row : reader_lexicon().section(section))
        for (std::string_view form : row_texts(row, "forms")) add(form, kind, row, "");
    for (const JsonValue& row : reader_lexicon().section("synonyms"))
      if (tokenize(row_text(row, "word")).size() > 1) add(row_text(row, "word"), PhraseKind::Name, row, row_text(row, "means"));
    std::stable_sort(out.begin(), out.end(),
                     [](const ValuePhrase& a, const ValuePhrase& b) { return a.words.size() > b.words.size(); });
    return out;
  }();
  return phrases;
}

const PhraseIndex& phrase_index() {
  static const PhraseIndex index = [] {
    PhraseIndex out;
    for (const ValuePhrase& phrase : value_phrases()) {
      out.by_first[phrase.words.front()].push_back(&phrase);
      out.by_last[phrase.words.back()].push_back(&phrase);
      if (phrase.kind == PhraseKind::Neutral && !phrase.complex_only && phrase.words.size() == 1)
        out.neutral_by_word[normalize_word(phrase.words[0])].push_back(&phrase);
    }
    return out;
  }();
  return index;
}

// The phrases that may stand with the word token t first or last; none for
// another token.
const std::vector<const ValuePhrase*>& phrases_by(const std::unordered_map<std::string, std::vector<const ValuePhrase*>>& by,
                                                  const AskToken& t) {
  static const std::vector<const ValuePhrase*> none;
  if (t.kind != TokenKind::Word) return none;
  const auto at = by.find(t.text);
  return at == by.end() ? none : at->second;
}

bool in_neutral_phrase(const std::vector<AskToken>& tokens, std::size_t k) {
  // (The phrases are sorted longest first.)
  const std::size_t longest = value_phrases().empty() ? 0 : value_phrases().front().words.size();
  for (std::size_t first = k + 1; first-- > 0 && k - first < longest;) {
    for (const ValuePhrase* phrase : phrases_by(phrase_index().by_first, tokens[first])) {
      const std::size_t n = phrase->words.size();
      if (phrase->kind != PhraseKind::Neutral || n < 2 || first + n <= k || first + n > tokens.size()) continue;
      bool whole = true;
      for (std::size_t i = 0; i < n && whole; ++i)
        whole = tokens[first + i].kind == TokenKind::Word && tokens[first + i].text == phrase->words[i];
      if (whole) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// 2. The words beside values

// Words the lexicon reads beside a value in any capability, normalised:
// the signs said in words ("capacitive", "in the morning"), the words of
// the list roles (their forms and the words of their counts, durations and
// steps), months, clock words ("am") and units said in words. Not number
// words ("half 1 pu" is no 1 pu) nor zero words, which say a value of their
// own and are understood only where a step read them, nor the things a
// unit is per, which the unit reads ("V/cell").
const WordSet& lexicon_value_words() {
  static const WordSet words = [] {
    WordSet out;
    const auto add_row = [&](const JsonValue& row) {
      // The words that say a value is none ("no", "without") say a value
      // of their own; those of a row that agrees with some inputs alone
      // (agreeing_words) are understood beside those inputs' values only.
      if (row_text(row, "role") != "none" && !row.find("agrees_with"))
        for (std::string_view form : row_texts(row, "forms")) add_words_of(out, form);
      for (const char* member : {"counts", "bundle_counts", "time_units", "step_words"})
        if (const JsonValue* m = row.find(member); m && m->is_object())
          for (const JsonMember& entry : m->members()) add_words_of(out, entry.key);
    };
    // A direction of a place ("S", "east") is read in its value's span;
    // beside a value that it is not a span of, its sign is not read.
    for (const JsonValue& row : reader_lexicon().section("directions"))
      if (row_flag(row, "free")) add_row(row);
    for (const char* section : {"list_words", "months"})
      for (const JsonValue& row : reader_lexicon().section(section)) add_row(row);
    for (const JsonValue& row : reader_lexicon().section("asked_units")) add_words_of(out, row_text(row, "word"));
    for (const JsonValue& row : reader_lexicon().section("clock_words"))
      for (std::string_view form : row_texts(row, "forms")) add_words_of(out, form);
    return out;
  }();
  return words;
}


// The words of the list roles that say the value is a change ("drops",
// "rises", "shed"), normalised, with the words of the inputs they agree
// with: the change of a quantity is no value of it ("wind drops 8 m/s" is
// no wind of 8 m/s), only of an input that is a change ("a load increase").
const std::vector<std::string>& agreeing_words(const std::string& word) {
  static const std::unordered_map<std::string, std::vector<std::string>> agreeing = [] {
    std::unordered_map<std::string, std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("list_words")) {
      if (!row.find("agrees_with")) continue;
      WordSet forms;
      for (std::string_view form : row_texts(row, "forms")) add_words_of(forms, form);
      for (const std::string& form : forms)
        for (std::string_view w : row_texts(row, "agrees_with")) out[form].push_back(normalize_word(w));
    }
    return out;
  }();
  static const std::vector<std::string> none;
  const auto at = agreeing.find(word);
  return at == agreeing.end() ? none : at->second;
}

// Whether a word is one of the list roles' ("spacing", "each", "load").
bool list_role_word(std::string_view word) {
  static const WordSet words = [] {
    WordSet out;
    for (const JsonValue& row : reader_lexicon().section("list_words"))
      for (std::string_view form : row_texts(row, "forms")) add_words_of(out, form);
    return out;
  }();
  return words.contains(normalize_word(word));
}

// The meaning words that a qualifier row gives a written word, normalised
// ("sun": solar, "facing": azimuth, "initially": initial); none for a word
// without a row.
const std::vector<std::string>& qualifier_meanings(const std::string& word) {
  static const std::unordered_map<std::string, std::vector<std::string>> meanings = [] {
    std::unordered_map<std::string, std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("qualifiers")) {
      // A row of exact case ("z", not the impedance's "Z") is read where
      // the word's case is known (qualifiers.cpp), not here.
      if (row_text(row, "case") == "exact") continue;
      for (const char* member : {"word", "before_value", "after_value"}) {
        std::vector<std::string>& of = out[normalize_word(to_lower_case(row_text(row, member)))];
        std::vector<std::string> means = content_words(row_text(row, "means"));
        // A meaning of a stop word alone ("during" of "the limit during the
        // fault") is that word, read in the meaning's words in order.
        if (means.empty() && !row_text(row, "means").empty())
          means.push_back(normalize_word(to_lower_case(row_text(row, "means"))));
        for (std::string& m : means) of.push_back(std::move(m));
      }
    }
    return out;
  }();
  static const std::vector<std::string> none;
  const auto at = meanings.find(word);
  return at == meanings.end() ? none : at->second;
}

}  // namespace qv
