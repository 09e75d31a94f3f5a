// The question reader's lexicon: the English it knows (quantity synonyms,
// method and model names, fault-type names, direction and sign words,
// number words) as one data document carried inside the engine.
//
// Sections:
//   1. Rows and their examples
//   2. The lexicon
//
// The document is an object of sections, each a list of row objects. Every
// row holds "example", a question in words, and "expect", an object with
// "outcome" and optionally "capability", "target", "inputs" (the members the
// ask result's inputs must hold, as written there) and "value" (the target's
// row in the answer). The stages that use a section read their own members
// of its rows; the lexicon itself only checks the example and expectation.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "base/text_hash.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Rows and their examples

struct LexiconRow {
  std::string section;
  const JsonValue* row = nullptr;  // the row object, owned by its Lexicon
  std::string example;             // a question that uses the row
  const JsonValue* expect = nullptr;  // what asking the example must give
};

// ---------------------------------------------------------------------------
// 2. The lexicon

class Lexicon {
 public:
  // Reads a lexicon document. Errors: "the lexicon is not valid JSON: …",
  // "the lexicon must be an object of sections", "lexicon section 'S' must
  // be a list of rows", "lexicon row N of 'S' needs an example question and
  // an expect object with an outcome".
  static Result<Lexicon, std::string> parse(std::string_view text);

  // The rows of one section in document order; none for a section the
  // document does not hold.
  const JsonValue::Array& section(std::string_view name) const;
  // Every row of every section, sections in document order.
  const std::vector<LexiconRow>& rows() const { return rows_; }

  Lexicon(Lexicon&&) = default;
  Lexicon& operator=(Lexicon&&) = default;

 private:
  Lexicon() = default;
  std::unique_ptr<JsonValue> doc_;  // behind a pointer, so rows_ survive moves
  std::vector<LexiconRow> rows_;
};

// The lexicon carried inside the engine, read once per process behind a
// once-initialiser and read-only afterwards (shared by every thread). A
// lexicon that does not read is a programming fault.
const Lexicon& reader_lexicon();

// The words a question word means, by the lexicon's "synonyms" rows
// ({"word": "temp", "means": "temperature"}): the normalised words of its
// meaning, none for a word without a row. The word is compared normalised
// (normalize_word), so "temps" finds the row of "temp".
const std::vector<std::string>& synonym_words(std::string_view normalized_word);

// The asked words with each run of them that a row of the lexicon's
// "result_names" writes ("optical air mass", "operating temperature") put
// as the words of the result it names ("air mass", "temperature"), the
// longest run first; the words compared normalised (normalize_word), a
// word also as the synonyms give it ("max" as "maximum"), the ones put in
// normalised. A word a run leaves out says nothing of which result is asked.
std::vector<std::string> with_result_names(const std::vector<std::string>& words);

// The words an asked word names a result by, by a "result_names" row of
// that one word ({"words": "loading", "means": "output over its rating"}):
// the normalised content words of its meaning, none for a word without
// such a row. Read only of the asked result, and only where no result of
// the capability holds the word itself (a transformer's "loading" result
// is named by its own word); elsewhere in the question the word is as
// written.
const std::vector<std::string>& result_word_meaning(std::string_view normalized_word);

// The words of the results a question word names the subject of without
// telling any result apart (the lexicon's "result_subjects": the angle of
// incidence is of the sun's beam, so "beam" and "radiation" after it name
// what the angle is of): the normalised "of" words of every row whose forms
// hold the normalised word, none for a word without a row.
const std::vector<std::string>& result_subject_of(std::string_view normalized_word);
// The words with each one left out that names what the word after it is of
// ("grid" of "grid frequency"), as written, compared normalised.
std::vector<std::string> without_subjects_named_before(std::vector<std::string> words);

// Whether a question word says that what it names is zero or left out (the
// lexicon's "zero_words": "neglecting", "no", "without").
bool is_zero_word(std::string_view word);

// The value of a number said in a word that needs no words after it (the
// lexicon's "number_words" without "before": "four" of "four-pole"), or none.
std::optional<double> number_word_value(std::string_view word);

// A set of words searched by a view, with no string built per search.
using LexiconWords = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// The forms of a section's rows as written (the "forms" of every row, or of
// the rows whose "role" is role): the words a stage tests a question's word
// against. A stage makes its set once, into a static, never per token.
LexiconWords lexicon_words(std::string_view section, std::string_view role = {});
// The same forms in document order, where the order matters.
std::vector<std::string> lexicon_forms(std::string_view section, std::string_view role = {});

// The words of one row of the lexicon's "word_roles" (the words that play
// one part in a question: "article" is "a", "an", "the"), as written. A
// role the lexicon does not hold is a programming fault. Made once per
// process; a stage keeps the reference in a static.
const LexiconWords& role_words(std::string_view role);
// The same words in document order.
const std::vector<std::string>& role_forms(std::string_view role);

// One row of the lexicon's "contrary_words": its sides, each the
// normalised words of one of the things the row tells apart ("maximum",
// "peak" on one side, "minimum" on another). A row of "forms" has each
// form for a side of its own.
using ContraryRow = std::vector<std::vector<std::string>>;
// The lexicon's "contrary_words" rows: words of which a quantity said with
// one side's is never the quantity said with another's ("line" and
// "phase", "sending" and "receiving"). Made once per process. Rows said
// only of values ("of_values_only": the irradiance's components, whose
// words also name a model's parts, "sky-diffuse model") are left out.
const std::vector<ContraryRow>& contrary_words();
// The rows whose words name which of the two things a value is when said
// before it too ("sending end 33 kV"; the row's "names_before"): not "line"
// nor "phase", which before a value name a thing ("a three-phase line with
// spacings of 4 m").
const std::vector<ContraryRow>& contrary_words_named_before();
// The rows none of whose words names a thing as well (the row's
// "names_thing"): not "line", which names the line a capability is of
// ("the line inductance" of a line's inductance per phase).
const std::vector<ContraryRow>& contrary_words_naming_no_thing();
// Whether a normalised word has a contrary that `says` holds: "sending" of
// a meaning that says "receiving", "peak" of one that says "average";
// among `rows`, every row by default.
template <typename Says>
bool contrary_said(const std::string& word, const Says& says, const std::vector<ContraryRow>& rows = contrary_words()) {
  for (const ContraryRow& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (std::find(row[i].begin(), row[i].end(), word) == row[i].end()) continue;
      for (std::size_t j = 0; j < row.size(); ++j)
        if (j != i && std::any_of(row[j].begin(), row[j].end(), says)) return true;
    }
  return false;
}
// The words a normalised word says a thing by, to tell it from its
// contrary: itself, the words a synonym gives it ("max": "maximum";
// "far-end": "receiving-end") and the pieces of each hyphenated one
// ("sending-end": "sending", "end"), but a noun counted ("phase" of
// "three-phase", which says no phase quantity). A word of the model's own
// (with_synonyms false) says no synonym: "most probable" is no maximum.
std::vector<std::string> words_said_by(const std::string& word, bool with_synonyms = true);

// The text of one member of a row, or "" when absent or no string.
std::string_view row_text(const JsonValue& row, std::string_view member);
// The texts of a member that is a string or a list of strings.
std::vector<std::string_view> row_texts(const JsonValue& row, std::string_view member);
// A row's boolean member (false when absent) and number member (0 when absent).
bool row_flag(const JsonValue& row, std::string_view member);
double row_number(const JsonValue& row, std::string_view member);

}  // namespace qv
