// What a question says, found once for every reading of it: the question's
// tokens as read (a number written in another form rebuilt as one number
// token), typed spans over those tokens (a clock time, a UTC offset, a
// date, a value with a direction, a complex value, a value the reader
// cannot read), and what the stages after the recognisers find in them:
// the unit after each token, the tokens of values, the question clause and
// the asked phrase, the unit the answer is asked in, the names of methods
// and fault types, qualifier spans, the connection stated, malformed
// numbers. It is made once per question (annotate.h), before any
// capability is read; the readings only read it.
//
// Sections:
//   1. Spans
//   2. What the question says beside its spans
//   3. The annotation record
//   4. The question's annotation: a lone "C" read both ways
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/units.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Spans

enum class SpanKind : std::uint8_t {
  Number,      // a number written with a detached or spelled sign or thousands separators: "- 0.13", "1,500"
  ClockTime,   // "13:30", "1:30 pm", "13 h 30": value in decimal hours
  UtcOffset,   // "UTC-7", "UTC+5:30", "GMT+1": value in hours east of UTC
  DayOfYear,   // "21 June", "January 15": value the day number of a year of 365 days
  Direction,   // "33.9° S", "151.2 degrees east": value signed, positive towards `pole`
  Facing,      // "south-facing", "facing due south", "faces SW (225°)": value degrees clockwise from north
  Complex,     // "0.3 + j1.0 Ω", "j0.12": value the real part, imag the imaginary part
  Unreadable,  // a value the reader cannot read ("۱2", "- - 5"): text says what is written
  Contradicted,  // a value said with two opposite directions ("33.9° S (north)"): text says what is written
  UnitUnclear,  // a number with a unit whose case would tell two apart ("5 mw"): text the unit, unit its readings
};

struct Span {
  SpanKind kind = SpanKind::Number;
  std::size_t first = 0;  // the tokens [first, end) of the tokens as read
  std::size_t end = 0;
  double value = std::numeric_limits<double>::quiet_NaN();
  double imag = 0.0;  // Complex: the imaginary part
  // Direction: the pole its value is positive towards ("north", "east").
  std::string pole;
  // Complex: the unit written after it ("Ω"), or "".
  std::string unit;
  // The span as written: the number texts of its parts for the request
  // (Complex: real part, then imaginary part, each as written), or the
  // whole for a doubt (Unreadable).
  std::string text;
  std::string imag_text;
};

// ---------------------------------------------------------------------------
// 2. What the question says beside its spans

// A unit a question asks its answer in, as written and as read.
struct AskedUnit {
  std::string text;
  ParsedUnit unit;
  std::size_t position = 0;  // of the unit's first token
  std::size_t tokens = 0;    // how many tokens it takes
  // A unit of time said apart after a counted quantity ("how many grams ...
  // per hour"), which the unit is divided by: the position of its "per"
  // and how many tokens "per" and the unit take; 0 tokens for none.
  std::size_t per_position = 0;
  std::size_t per_tokens = 0;
};

// The kinds of quantity a question asks with words of its own ("how long":
// a duration or a length), from the lexicon's "asked_kinds".
struct AskedKind {
  std::vector<Dimension> dimensions;
  std::size_t position = 0;  // of the word that asks it ("long")
};

// One row of the lexicon's "methods" or "fault_types" (method_names.h).
struct NamedKind;

// A row's form found in the question: the row, and the tokens it spans.
struct NameMention {
  const NamedKind* row;
  std::size_t first;  // token positions [first, end)
  std::size_t end;
  std::string phases = {};  // the phases' letters a fault is named by ("bc" of "B-C-to-ground"), or ""
};

// The mentions of the lexicon's methods and of its fault types in a
// question (question_names, method_names.h).
struct QuestionNames {
  std::vector<NameMention> methods;
  std::vector<NameMention> fault_types;
};

// The qualifier words that the question gives the number at one position
// by its order, apart from its own words (qualifier_spans, qualifiers.h).
struct QualifierSpan {
  std::size_t position;            // of the number
  std::vector<std::string> words;  // normalised meaning words
};

// Two ratings of one dimension written with a slash, the higher first
// ("20 kV / 400 V"): the positions of the two numbers and of the slash,
// which is then no operator once both are placed (slash_ratings,
// qualifiers.h).
struct SlashRating {
  std::size_t high;
  std::size_t slash;
  std::size_t low;
  std::vector<std::string> high_words;  // the qualifier words of each side
  std::vector<std::string> low_words;
};

// How the question says the three phases are connected (stated_connection,
// quantity_relations.h).
enum class Connection { Unknown, Star, Delta };

// A number's own words as its tokens give them, the same to every reading
// (the placing reads them for each number it scores, stated_numbers.h).
struct NumberWords {
  bool percent = false;              // percent_after
  std::size_t extent = 0;            // value_extent
  std::vector<ContextWord> nearby;   // context_words, stopped at the tokens of other values
  std::vector<std::string> said;     // said_words
  bool relates = false;              // says_relation_word of said
  std::vector<std::size_t> name;     // name_before
  std::string name_end;              // last_piece_word of the name's first word ("load" of "load 1")
};

// What the readings read of a question's annotation once and keep, for
// the readings of other capabilities to ask again: what read_asked_output
// found of capabilities, by the procedure and its words (the reader
// index's), which the checks of one reading ask of capabilities that take
// the same inputs, whose own readings ask it too; and the words of the
// asked phrase (asked_checks.cpp), the same for every reading. A copy of
// the annotation starts with none, since a copy is made to be changed
// ("without" the asked complement).
struct ProcedureRecord;
struct ProcedureWords;
struct AskedOutput;
// What the check of unmentioned words asks of a word token whatever the
// capability: the same for every reading of the question.
struct TokenPieces {
  bool read = false;         // whether the fields below are found yet
  bool method_noun = false;  // is_method_noun
  bool neutral = false;      // in_neutral_phrase
  bool capitals = false;     // written in capitals, possessive aside
  struct Piece {
    std::string text;           // normalised, apostrophes dropped
    bool operator_word = false;  // is_operator_word
    bool says_nothing = false;  // a connector or a generic noun
  };
  std::vector<Piece> pieces;  // its pieces cut at '-', less stop words and single letters
  // The words the lexicon's synonyms give a hyphenated word whole
  // ("direct-on-line": "starting"); none for another word.
  std::vector<std::string> whole_means;
};
struct ReadOnce {
  std::map<std::pair<const ProcedureRecord*, const ProcedureWords*>, std::shared_ptr<const AskedOutput>> asked_outputs;
  std::optional<WordSet> asked_words;
  // The name of a method the model does not know (unknown_method), as
  // read without and with names typed in lower case: the same for every
  // capability that reads the question's names alike.
  std::optional<std::optional<std::string>> unknown_method[2];
  // A word written like a name of the rows given, of a topic
  // (misspelt_name, method_reading.cpp), by the rows and the topic: the
  // same for every capability of that topic.
  std::map<std::pair<const void*, std::string>, std::optional<std::string>> misspelt_names;
  // Per token, found as asked (word_pieces, asked_checks.cpp).
  std::vector<TokenPieces> token_pieces;
  // The question's words as a choice is read from them (place_choices,
  // placing.cpp): the same for every capability that takes a choice.
  struct ChoicePieces {
    std::vector<std::string> pieces;   // synonym_pieces
    std::vector<std::string> told;     // the choices sign words tell
    std::vector<std::string> written;  // word_pieces, a piece a synonym kept emptied
  };
  std::optional<ChoicePieces> choice_pieces;
  // The words that say whose the asked quantity is (whose_asked,
  // tied_outputs.cpp).
  std::optional<WordSet> whose_asked;

  // The readings of one question's candidates run on several threads at
  // once (reading_pool.h), so every memo above is looked at and filled
  // through these, under `lock`. What a memo keeps is made with the lock
  // let go (making it may ask another memo) and depends on the question
  // alone, so which reading makes it first changes nothing; the first made
  // is kept. A memo once kept is never changed or moved while the readings
  // run, so the reference returned stays good without the lock.
  template <class T, class Make>
  const T& kept(std::optional<T>& memo, Make&& make) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      if (memo) return *memo;
    }
    T made = make();
    const std::lock_guard<std::mutex> hold(lock);
    if (!memo) memo.emplace(std::move(made));
    return *memo;
  }
  template <class Key, class Value, class Make>
  const Value& kept(std::map<Key, Value>& memo, const std::type_identity_t<Key>& key, Make&& make) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      if (const auto at = memo.find(key); at != memo.end()) return at->second;
    }
    Value made = make();
    const std::lock_guard<std::mutex> hold(lock);
    return memo.emplace(key, std::move(made)).first->second;
  }
  // The token's pieces (word_pieces) among `count` tokens: made by `make`
  // into a blank one the first time any reading asks.
  template <class Make>
  const TokenPieces& kept_pieces(std::size_t count, std::size_t k, Make&& make) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      if (token_pieces.size() != count) token_pieces.assign(count, TokenPieces{});
      if (token_pieces[k].read) return token_pieces[k];
    }
    TokenPieces made;
    make(made);
    made.read = true;
    const std::lock_guard<std::mutex> hold(lock);
    if (!token_pieces[k].read) token_pieces[k] = std::move(made);
    return token_pieces[k];
  }

  ReadOnce() = default;
  ReadOnce(const ReadOnce&) {}
  ReadOnce& operator=(const ReadOnce&) {
    const std::lock_guard<std::mutex> hold(lock);
    clear();
    return *this;
  }
  // An annotation is moved only while it is made, before any reading: the
  // memos move with it, the lock stays.
  ReadOnce(ReadOnce&& other) noexcept { take(other); }
  ReadOnce& operator=(ReadOnce&& other) noexcept {
    take(other);
    return *this;
  }

 private:
  void clear() {
    asked_outputs.clear();
    asked_words.reset();
    unknown_method[0].reset();
    unknown_method[1].reset();
    misspelt_names.clear();
    token_pieces.clear();
    choice_pieces.reset();
    whose_asked.reset();
  }
  void take(ReadOnce& other) {
    asked_outputs = std::move(other.asked_outputs);
    asked_words = std::move(other.asked_words);
    unknown_method[0] = std::move(other.unknown_method[0]);
    unknown_method[1] = std::move(other.unknown_method[1]);
    misspelt_names = std::move(other.misspelt_names);
    token_pieces = std::move(other.token_pieces);
    choice_pieces = std::move(other.choice_pieces);
    whose_asked = std::move(other.whose_asked);
  }

  std::mutex lock;
};

// ---------------------------------------------------------------------------
// 3. The annotation record

struct Annotation {
  std::vector<AskToken> tokens;  // the question's tokens as read
  std::vector<Span> spans;       // in question order, never overlapping
  // For each token, the index of the span that covers it, or none.
  std::vector<std::optional<std::size_t>> span_of;

  // What the stages after the recognisers find in the tokens, each as the
  // function named gives it for these tokens (annotate.cpp).
  std::vector<std::optional<UnitRun>> unit_after;  // per token: read_unit_after
  std::vector<bool> unit_token;                     // per token: unit_tokens
  std::vector<bool> value_token;                    // per token: tokens_of_values
  std::pair<std::size_t, std::size_t> question_clause{0, 0};  // find_question_clause
  std::pair<std::size_t, std::size_t> clause{0, 0};  // asked_clause: the question clause, or the request a placeholder stands for
  bool has_question_word = false;                    // has_question_word
  // Whether a word says how conductors are arranged ("adjacent", "outer",
  // "equilateral"; list_reading::says_word_of those list words).
  bool says_arrangement = false;
  NounPhrase asked_phrase;                           // asked_phrase
  std::optional<AskedUnit> asked_unit;               // the unit the answer is asked in ("in kW")
  std::optional<AskedUnit> other_asked_unit;         // a second, other one after it ("in kW in MW")
  std::optional<AskedUnit> counted_unit;             // the unit a question counts in ("how many kVA")
  std::optional<AskedKind> asked_kind;               // the kind asked in words ("how long")
  // The unit of money the answer is asked in ("in $/h", "how many euros",
  // "..., total $/h?"), which no unit of a dimension is.
  std::optional<list_reading::MoneyUnit> asked_money;
  // The unit a question asks by, with no word of a result: after a mark,
  // closing the question ("3ph 11 kV 120 A pf 0.9, kvar?", "... -> kW?").
  std::optional<AskedUnit> unit_alone;
  WordSet words;                                     // question_words
  // Each word of question_words by the tokens it is a word of, in order.
  std::unordered_map<std::string, std::vector<std::size_t>> word_tokens;
  QuestionNames names;                               // question_names
  std::vector<QualifierSpan> qualifier_spans;        // qualifier_spans
  std::vector<SlashRating> slash_ratings;            // slash_ratings
  Connection connection = Connection::Unknown;       // stated_connection
  // Per token, for a number: the qualifier words of its sentence before it
  // (sentence_qualifiers); empty for another token.
  std::vector<std::vector<ContextWord>> sentence_qualifiers;
  // Per token, for a number: its own words (NumberWords); empty for another token.
  std::vector<NumberWords> number_words;
  std::vector<MalformedNumber> malformed_numbers;  // malformed_numbers, with the model's input symbols
  // Kept as the readings ask (read_asked_output_once, the asked phrase's
  // words); no part of what the question says.
  mutable ReadOnce read_once;

  const Span* span_at(std::size_t token) const {
    return token < span_of.size() && span_of[token] ? &spans[*span_of[token]] : nullptr;
  }
  // The unit written after the token at i (read_unit_after); none past the
  // tokens.
  const std::optional<UnitRun>& unit_after_token(std::size_t i) const {
    static const std::optional<UnitRun> none;
    return i < unit_after.size() ? unit_after[i] : none;
  }
  // The words before the token at p that name it (name_before): a
  // number's kept, any other token's found.
  std::vector<std::size_t> name_before_token(std::size_t p) const {
    if (p < number_words.size() && tokens[p].kind == TokenKind::Number) return number_words[p].name;
    return name_before(tokens, p);
  }
};

// ---------------------------------------------------------------------------
// 4. The question's annotation: a lone "C" read both ways

// A lone "C" after a number ("15 C") is a charge in coulombs as written, and
// degrees Celsius to a capability that reads no charge (reads_c_as_celsius,
// recognisers.h). A question that has one is annotated both ways, since
// the unit read changes what the tokens around it are ("5 C·m" is one unit
// in coulombs, "degC" and two more tokens in Celsius); each reading takes
// the annotation its capability reads.
struct QuestionAnnotation {
  Annotation as_written;
  std::optional<Annotation> c_as_celsius;  // none when no "C" reads as Celsius

  const Annotation& read_by(bool c_is_celsius) const {
    return c_is_celsius && c_as_celsius ? *c_as_celsius : as_written;
  }
};

}  // namespace qv
