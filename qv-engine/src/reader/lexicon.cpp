// The question reader's lexicon: reading the document and checking that
// every row carries its example question.
#include "reader/lexicon.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text_case.h"
#include "reader/words.h"

// Turns the JSON document linked into the program between these two symbols into the word tables
// the reader looks things up in. reader_lexicon parses and checks it on first use; tables such as
// the synonyms, result names and word roles are static locals, each filled from its section on the
// first call, so later calls are plain lookups. The row_ helpers read one member of a row and give
// an empty or zero value where it is missing or of another type. Views and references handed out
// point into the document or these statics, which callers must not outlive.
extern "C" const char qv_reader_lexicon_begin[];
extern "C" const char qv_reader_lexicon_end[];

namespace qv {

namespace {

// Lexicon::section returns a reference to this for a section that is not there, so it has to be an
// object with static lifetime, not a temporary.
const JsonValue::Array kNoRows;

// Lexicon::parse relies on this check: it dereferences the row's "example" and reads its text
// without testing again.
bool is_row(const JsonValue& row) {
  if (!row.is_object()) return false;
  const JsonValue* example = row.find("example");
  const JsonValue* expect = row.find("expect");
  if (!example || !example->is_string() || example->text().empty()) return false;
  if (!expect || !expect->is_object()) return false;
  const JsonValue* outcome = expect->find("outcome");
  return outcome && outcome->is_string() && !outcome->text().empty();
}

}  // namespace

Result<Lexicon, std::string> Lexicon::parse(std::string_view text) {
  JsonParseResult parsed = json_parse(text);
  if (!parsed) return "the lexicon is not valid JSON: " + parsed.error().text();
  if (!parsed->is_object()) return std::string("the lexicon must be an object of sections");
  Lexicon lexicon;
  // The document goes to the heap before rows_ takes pointers to its rows. Moving the Lexicon out
  // of parse then moves only the owning pointer, and the rows stay where rows_ points.
  lexicon.doc_ = std::make_unique<JsonValue>(std::move(parsed).value());
  for (const JsonMember& member : lexicon.doc_->members()) {
    if (member.key == "about") continue;  // the document's own description
    if (!member.value.is_array()) return "lexicon section '" + member.key + "' must be a list of rows";
    std::size_t n = 0;
    for (const JsonValue& row : member.value.items()) {
      // Counted from 1 for the message: a fault in the second row of a section is reported as row
      // 2. Parsing stops at the first faulty row.
      ++n;
      if (!is_row(row))
        return "lexicon row " + std::to_string(n) + " of '" + member.key +
               "' needs an example question and an expect object with an outcome";
      lexicon.rows_.push_back({member.key, &row, row.find("example")->text(), row.find("expect")});
    }
  }
  return lexicon;
}

// An absent section reads as an empty list, so callers loop over it without a check, and a
// misspelled name shows up only as a table with no entries.
const JsonValue::Array& Lexicon::section(std::string_view name) const {
  const JsonValue* rows = doc_->find(name);
  return rows && rows->is_array() ? rows->items() : kNoRows;
}

const Lexicon& reader_lexicon() {
  static const Lexicon lexicon = [] {
    // The length comes from the distance between the two symbols, so the text needs no terminating
    // zero.
    const std::string_view text(qv_reader_lexicon_begin,
                                static_cast<std::size_t>(qv_reader_lexicon_end - qv_reader_lexicon_begin));
    Result<Lexicon, std::string> parsed = Lexicon::parse(text);
    // A throw leaves the static uninitialised, so the next call parses again and throws again
    // rather than handing out a half-built lexicon.
    if (!parsed) throw ProgrammingFault("the bundled reader lexicon is valid: " + parsed.error());
    return std::move(parsed).value();
  }();
  return lexicon;
}

const std::vector<std::string>& synonym_words(std::string_view normalized_word) {
  using Synonyms = std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>>;
  static const Synonyms synonyms = [] {
    Synonyms map;
    for (const JsonValue& row : reader_lexicon().section("synonyms")) {
      // Rows for the same word add to one list, in document order and with repeats kept. The
      // meanings are not looked up in turn, so a synonym of a synonym is not followed.
      std::vector<std::string>& means = map[normalize_word(to_lower_case(row_text(row, "word")))];
      for (const std::string& w : content_words(row_text(row, "means"))) means.push_back(w);
    }
    return map;
  }();
  static const std::vector<std::string> kNone;
  auto it = synonyms.find(normalized_word);
  return it == synonyms.end() ? kNone : it->second;
}

const std::vector<std::string>& result_word_meaning(std::string_view normalized_word) {
  // The rows of one word, by that word normalised; a longer run is read by
  // with_result_names.
  static const std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>> words = [] {
    std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>> out;
    for (const JsonValue& row : reader_lexicon().section("result_names")) {
      std::vector<std::string> written;
      for (const AskToken& t : tokenize(to_lower_case(row_text(row, "words"))))
        if (t.kind == TokenKind::Word && !is_stop_word(t.text)) written.push_back(normalize_word(t.text));
      // Stop words do not count towards the length. With emplace the first row of a word wins and
      // later ones are ignored, unlike the synonyms, whose rows are joined.
      if (written.size() == 1) out.emplace(written.front(), content_words(row_text(row, "means")));
    }
    return out;
  }();
  static const std::vector<std::string> kNone;
  const auto at = words.find(normalized_word);
  return at == words.end() ? kNone : at->second;
}

namespace {

// Goes through the words once from left to right and replaces each run that is a result name by
// the name's meaning. Words outside a name are copied as they were given; the normalised copies
// serve only for matching.
std::vector<std::string> read_result_names(const std::vector<std::string>& words) {
  struct ResultName {
    std::vector<std::string> words;
    std::vector<std::string> means;
  };
  static const std::vector<ResultName> names = [] {
    std::vector<ResultName> out;
    for (const JsonValue& row : reader_lexicon().section("result_names")) {
      // The words as written, a hyphenated one whole ("steady-state"), as
      // the asked head holds it.
      ResultName name{{}, content_words(row_text(row, "means"))};
      for (const AskToken& t : tokenize(to_lower_case(row_text(row, "words"))))
        if (t.kind == TokenKind::Word && !is_stop_word(t.text)) name.words.push_back(normalize_word(t.text));
      // One-word names are left to result_word_meaning. Dropping the empty ones too is what makes
      // front() below valid for each name kept.
      if (name.words.size() > 1) out.push_back(std::move(name));
    }
    // Longest first, so the search below takes the longest name that fits at a position: a
    // three-word name wins over a two-word one that opens it. The stable sort leaves names of
    // equal length in document order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ResultName& a, const ResultName& b) { return a.words.size() > b.words.size(); });
    return out;
  }();
  // The first words of the names: a word that is none opens no name.
  static const std::unordered_set<std::string> first_words = [] {
    std::unordered_set<std::string> out;
    for (const ResultName& name : names) out.insert(name.words.front());
    return out;
  }();
  std::vector<std::string> normal;
  for (const std::string& w : words) normal.push_back(normalize_word(to_lower_case(w)));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size();) {
    const std::vector<std::string>& first_means = synonym_words(normal[i]);
    // A shortcut that must accept whatever same_word accepts for a first word, synonyms included;
    // a stricter test here would hide names from the search below.
    if (!first_words.contains(normal[i]) && std::none_of(first_means.begin(), first_means.end(), [&](const std::string& m) {
          return first_words.contains(m);
        })) {
      out.push_back(words[i++]);
      continue;
    }
    // A word of a name matches as written or as the word the synonyms
    // give it ("max" of "maximum").
    const auto same_word = [](const std::string& name_word, const std::string& said) {
      if (name_word == said) return true;
      const std::vector<std::string>& means = synonym_words(said);
      return std::find(means.begin(), means.end(), name_word) != means.end();
    };
    const auto run = std::find_if(names.begin(), names.end(), [&](const ResultName& name) {
      // The length test has to come first: std::equal is given no end for the second range and
      // would read past normal for a name longer than the words left.
      return i + name.words.size() <= normal.size() &&
             std::equal(name.words.begin(), name.words.end(), normal.begin() + static_cast<std::ptrdiff_t>(i), same_word);
    });
    if (run == names.end()) {
      out.push_back(words[i++]);
      continue;
    }
    // The meaning goes straight to the output and is not searched for names again. With a
    // three-word name at place 1 of five words, places 1 to 3 are replaced and reading goes on at
    // place 4.
    out.insert(out.end(), run->means.begin(), run->means.end());
    i += run->words.size();
  }
  return out;
}

// Heads kept by with_result_names: every reading asks it of the same asked
// head, and of a few heads made of it.
constexpr std::size_t kKeptResultNameHeads = 4;

}  // namespace

std::vector<std::string> with_result_names(const std::vector<std::string>& words) {
  // The result depends on the words alone: the last few heads read are
  // kept, per thread, and compared whole.
  struct Kept {
    std::vector<std::string> words;
    std::vector<std::string> named;
  };
  // One set of heads per thread, so no lock is needed. Unused entries hold empty lists, so an
  // empty head matches one of them and gets an empty result, just as reading it would give.
  thread_local std::array<Kept, kKeptResultNameHeads> kept;
  thread_local std::size_t next = 0;
  for (const Kept& k : kept)
    if (k.words == words) return k.named;
  std::vector<std::string> named = read_result_names(words);
  // The places are reused in turn: the fifth head read overwrites the first, whether or not that
  // one was asked for since.
  kept[next++ % kKeptResultNameHeads] = {words, named};
  return named;
}

const std::vector<std::string>& result_subject_of(std::string_view normalized_word) {
  using Subjects = std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>>;
  static const Subjects subjects = [] {
    Subjects map;
    for (const JsonValue& row : reader_lexicon().section("result_subjects")) {
      const std::vector<std::string> of = content_words(row_text(row, "of"));
      for (std::string_view form : row_texts(row, "forms")) {
        // A form listed in several rows gathers the subjects of them all.
        std::vector<std::string>& words = map[normalize_word(to_lower_case(form))];
        words.insert(words.end(), of.begin(), of.end());
      }
    }
    return map;
  }();
  static const std::vector<std::string> kNone;
  const auto at = subjects.find(normalized_word);
  return at == subjects.end() ? kNone : at->second;
}

std::vector<std::string> without_subjects_named_before(std::vector<std::string> words) {
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::vector<std::string>& of = result_subject_of(normalize_word(words[i]));
    // After an erase the next word has moved into place i, so i steps back to be tested there
    // again. At i = 0 the unsigned value wraps and the loop's ++i brings it back to 0. The last
    // word has none after it and is never removed.
    if (std::find(of.begin(), of.end(), normalize_word(words[i + 1])) != of.end()) words.erase(words.begin() + i--);
  }
  return words;
}

bool is_zero_word(std::string_view word) {
  static const std::unordered_set<std::string, TextHash, std::equal_to<>> words = [] {
    std::unordered_set<std::string, TextHash, std::equal_to<>> out;
    // Words are stored as the document writes them, with no lower-casing or normalising, so the
    // caller's word has to match that form exactly.
    for (const JsonValue& row : reader_lexicon().section("zero_words")) out.emplace(row_text(row, "word"));
    return out;
  }();
  return words.contains(word);
}

std::optional<double> number_word_value(std::string_view word) {
  // The first row of a form that says its value without a word before it.
  static const std::unordered_map<std::string, std::optional<double>, TextHash, std::equal_to<>> values = [] {
    std::unordered_map<std::string, std::optional<double>, TextHash, std::equal_to<>> out;
    for (const JsonValue& row : reader_lexicon().section("number_words")) {
      // A row with a "before" member gives its value only after certain words, which a lookup of a
      // single word cannot see.
      if (row.find("before")) continue;
      const JsonValue* value = row.find("value");
      if (!value || !value->is_number()) continue;
      for (std::string_view form : row_texts(row, "forms")) out.emplace(std::string(form), value->as_f64());
    }
    return out;
  }();
  const auto at = values.find(word);
  return at == values.end() ? std::nullopt : at->second;
}

// An empty role takes the rows of the whole section. The list is built anew on each call, so
// callers that ask often keep the result in a static.
std::vector<std::string> lexicon_forms(std::string_view section, std::string_view role) {
  std::vector<std::string> out;
  for (const JsonValue& row : reader_lexicon().section(section))
    if (role.empty() || row_text(row, "role") == role)
      for (std::string_view form : row_texts(row, "forms")) out.emplace_back(form);
  return out;
}

LexiconWords lexicon_words(std::string_view section, std::string_view role) {
  const std::vector<std::string> forms = lexicon_forms(section, role);
  return LexiconWords(forms.begin(), forms.end());
}

namespace {

// The same forms held twice: as a list in document order for role_forms, and as a set for the
// lookups of role_words.
struct RoleRow {
  std::vector<std::string> forms;
  LexiconWords words;
};

const RoleRow& role_row(std::string_view role) {
  using Roles = std::unordered_map<std::string, RoleRow, TextHash, std::equal_to<>>;
  static const Roles roles = [] {
    Roles map;
    for (const JsonValue& row : reader_lexicon().section("word_roles")) {
      // Rows that share a role are merged into one entry.
      RoleRow& r = map[std::string(row_text(row, "role"))];
      for (std::string_view form : row_texts(row, "forms")) {
        r.forms.emplace_back(form);
        r.words.emplace(form);
      }
    }
    return map;
  }();
  auto it = roles.find(role);
  // An unknown role is a mistake in the program or the document and throws, where an unknown
  // section merely reads as empty.
  if (it == roles.end()) throw ProgrammingFault("the reader lexicon has the word role '" + std::string(role) + "'");
  return it->second;
}

}  // namespace

const LexiconWords& role_words(std::string_view role) { return role_row(role).words; }

const std::vector<std::string>& role_forms(std::string_view role) { return role_row(role).forms; }

// The view points into the row's own text. A missing member and an empty text look the same to the
// caller.
std::string_view row_text(const JsonValue& row, std::string_view member) {
  const JsonValue* v = row.find(member);
  return v && v->is_string() ? std::string_view(v->text()) : std::string_view();
}

// Only a JSON true counts: a missing member, the number 1 and the text "true" all give false.
bool row_flag(const JsonValue& row, std::string_view member) {
  const JsonValue* v = row.find(member);
  return v && v->is_bool() && v->as_bool();
}

double row_number(const JsonValue& row, std::string_view member) {
  const JsonValue* v = row.find(member);
  return v && v->is_number() ? v->as_f64().value_or(0.0) : 0.0;
}

// Accepts a single text as well as a list: "forms": "a" and "forms": ["a", 3] both give just "a",
// since items that are not texts are passed over.
std::vector<std::string_view> row_texts(const JsonValue& row, std::string_view member) {
  std::vector<std::string_view> texts;
  const JsonValue* v = row.find(member);
  if (!v) return texts;
  if (v->is_string()) texts.push_back(v->text());
  if (v->is_array())
    for (const JsonValue& item : v->items())
      if (item.is_string()) texts.push_back(item.text());
  return texts;
}

namespace {

// The rows of "contrary_words" without those that lack the flag `only`
// has, nor those that have the flag `without` has (either may be empty).
std::vector<ContraryRow> contrary_rows(std::string_view only, std::string_view without) {
  std::vector<ContraryRow> out;
  for (const JsonValue& row : reader_lexicon().section("contrary_words")) {
    if ((!only.empty() && !row_flag(row, only)) || (!without.empty() && row_flag(row, without))) continue;
    ContraryRow sides;
    // Each form is a side of one word, while an entry of "sides" is one side of several words:
    // forms a and b with sides [[c, d]] give {a}, {b}, {c, d}.
    for (std::string_view form : row_texts(row, "forms")) sides.push_back({normalize_word(to_lower_case(form))});
    if (const JsonValue* listed = row.find("sides"); listed && listed->is_array())
      for (const JsonValue& side : listed->items()) {
        std::vector<std::string> words;
        for (const JsonValue& form : side.is_array() ? side.items() : kNoRows)
          if (form.is_string()) words.push_back(normalize_word(to_lower_case(form.text())));
        sides.push_back(std::move(words));
      }
    out.push_back(std::move(sides));
  }
  return out;
}

}  // namespace

const std::vector<ContraryRow>& contrary_words() {
  static const std::vector<ContraryRow> rows = contrary_rows("", "of_values_only");
  return rows;
}

const std::vector<ContraryRow>& contrary_words_named_before() {
  static const std::vector<ContraryRow> rows = contrary_rows("names_before", "");
  return rows;
}

const std::vector<ContraryRow>& contrary_words_naming_no_thing() {
  static const std::vector<ContraryRow> rows = [] {
    std::vector<ContraryRow> out = contrary_rows("", "names_thing");
    const std::vector<ContraryRow> of_values = contrary_rows("of_values_only", "");
    // Rows are compared by their words, since a ContraryRow carries no flags: a row with the same
    // sides as one flagged "of_values_only" goes too, even if it lacks the flag itself.
    std::erase_if(out, [&](const ContraryRow& row) { return std::find(of_values.begin(), of_values.end(), row) != of_values.end(); });
    return out;
  }();
  return rows;
}

std::vector<std::string> words_said_by(const std::string& word, bool with_synonyms) {
  std::vector<std::string> out{word};
  if (with_synonyms)
    for (const std::string& m : synonym_words(word)) out.push_back(m);
  // n is fixed before any piece is added, so the word and its synonyms are split but the pieces
  // appended behind them are not visited.
  for (std::size_t k = 0, n = out.size(); k < n; ++k) {
    if (out[k].find('-') == std::string::npos) continue;
    const std::string whole = out[k];  // kept apart: the pieces go on out
    std::string_view rest = whole;
    bool counted = false;
    while (!rest.empty()) {
      const std::size_t dash = rest.find('-');
      const std::string_view piece = rest.substr(0, dash);
      // The piece right after a number word is left out, as it is what the number counts. If
      // "three" is a number word, "three-phase-fault" adds "three" and "fault" but not "phase".
      if (!piece.empty() && !counted) out.push_back(normalize_word(piece));
      counted = number_word_value(piece).has_value();
      rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
    }
  }
  return out;
}

}  // namespace qv
