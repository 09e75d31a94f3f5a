// The kind an optional input's default is of, and the question that names
// another kind while leaving the input at its default (default_kinds.h).
#include "reader/default_kinds.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/words.h"

namespace qv {

namespace {

// Fewest letters of a word that says an optional input's default: shorter
// ones are the letters of its formula ("r e^(-1/4)"), no word of a thing.
constexpr std::size_t kLeastDefaultWordBytes = 3;

// How many words right before a kind's form may leave it out ("no arc",
// "without any intercooling"), within its clause.
constexpr std::size_t kLeftOutWordsBefore = 2;

// One row of the lexicon's "other_kinds".
struct OtherKind {
  std::vector<std::vector<std::string>> forms;  // each its tokens' texts, words normalised
  std::string kind;                             // the default's kind, normalised ("silicon")
  std::vector<std::string> names;               // meanings opening with one are of the kind, lower case
  // Whether the other kind changes every input of the kind, so each left at
  // its default answers for the default kind (a CdTe module's band gap and
  // its temperature coefficient both differ from silicon's), rather than
  // one given value saying the thing (a fault through a resistance leaves
  // its reactance at none).
  bool each_input = false;
};

// A token's text as a form's is compared: a word normalised ("arcs" as
// "arc"), a mark as written (the hyphen of "thin-film").
std::string form_text(const AskToken& t) { return t.kind == TokenKind::Word ? normalize_word(t.text) : t.text; }

const std::vector<OtherKind>& other_kinds() {
  static const std::vector<OtherKind> rows = [] {
    std::vector<OtherKind> out;
    for (const JsonValue& row : reader_lexicon().section("other_kinds")) {
      OtherKind kind{{}, normalize_word(row_text(row, "kind")), {}, row_flag(row, "each_input")};
      for (std::string_view name : row_texts(row, "names")) kind.names.emplace_back(name);
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<std::string> texts;
        for (const AskToken& t : tokenize(form)) texts.push_back(form_text(t));
        if (!texts.empty()) kind.forms.push_back(std::move(texts));
      }
      out.push_back(std::move(kind));
    }
    return out;
  }();
  return rows;
}

// Whether an optional input is of the row's kind by default.
bool of_kind_by_default(const InputDecl& input, const OtherKind& row) {
  if (input.required) return false;
  if (describes_default(input, row.kind)) return true;
  const std::string meaning = to_lower_case(input.meaning);
  return std::any_of(row.names.begin(), row.names.end(), [&](const std::string& n) { return meaning.starts_with(n); });
}

// The head of an input's meaning, before its bracket: "band gap at 25
// degC in eV" of "band gap at 25 degC in eV (default 1.121, silicon)".
std::string meaning_head(const InputDecl& input) {
  const std::size_t bracket = input.meaning.find(" (");
  return input.meaning.substr(0, bracket);
}

// Whether a word within its clause right before token k leaves out what
// the form at k names ("no arc", "without an arc").
bool left_out_before(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& left_out = role_words("condition_left_out");
  for (std::size_t b = k, n = 0; b > 0 && n < kLeftOutWordsBefore; --b, ++n) {
    const AskToken& before = tokens[b - 1];
    if (before.kind != TokenKind::Word) return false;
    if (is_zero_word(before.text) || left_out.contains(before.text)) return true;
  }
  return false;
}

// The token where a form of the row is said, and not left out; none. The
// tokens' form_text are given, one per token.
std::optional<std::size_t> said_form(const std::vector<AskToken>& tokens, const std::vector<std::string>& texts,
                                     const std::vector<std::string>& form) {
  for (std::size_t k = 0; k + form.size() <= tokens.size(); ++k) {
    bool same = true;
    for (std::size_t j = 0; same && j < form.size(); ++j) same = texts[k + j] == form[j];
    if (same && !left_out_before(tokens, k)) return k;
  }
  return std::nullopt;
}

}  // namespace

bool describes_default(const InputDecl& input, const std::string& w) {
  static const LexiconWords& defaults = role_words("default_meant");
  if (w.size() < kLeastDefaultWordBytes) return false;
  // Each meaning's words, at their first saying, with whether a word of the
  // default came before: made once a meaning per thread, as every reading
  // asks it of every input again.
  thread_local std::unordered_map<std::string, std::unordered_map<std::string, bool>> said_after_default;
  auto [at, fresh] = said_after_default.try_emplace(input.meaning);
  if (fresh) {
    bool after_default = false;
    for (const AskToken& t : tokenize(input.meaning)) {
      if (t.kind != TokenKind::Word) continue;
      std::string word = normalize_word(t.text);
      const bool is_default = defaults.contains(word);
      at->second.try_emplace(std::move(word), after_default);
      after_default = after_default || is_default;
    }
  }
  const auto word = at->second.find(w);
  return word != at->second.end() && word->second;
}

std::optional<Doubt> other_kind_doubt(const ReadingWork& work) {
  std::vector<std::string> texts;  // form_text of each token, read once a form is looked for
  for (const OtherKind& row : other_kinds()) {
    // The input named: the first of the kind, or where the kind changes
    // each input, the first left at its default. Given: one input of the
    // kind has a value, or with each changed, every one has.
    const InputDecl* first = nullptr;
    std::size_t of_kind = 0, placed = 0;
    for (const InputDecl& input : work.procedure.inputs) {
      if (!of_kind_by_default(input, row)) continue;
      ++of_kind;
      const bool has_value = work.placed.contains(input.symbol);
      placed += has_value ? 1 : 0;
      if (first == nullptr && !(row.each_input && has_value)) first = &input;
    }
    const bool given = row.each_input ? placed == of_kind : placed > 0;
    if (first == nullptr || given) continue;
    if (texts.size() != work.tokens.size())
      for (const AskToken& t : work.tokens) texts.push_back(form_text(t));
    for (const std::vector<std::string>& form : row.forms)
      if (const std::optional<std::size_t> k = said_form(work.tokens, texts, form))
        return make_doubt(Reason::OtherKindThanDefault, {written_text(work.tokens, *k, *k + form.size()), row.kind,
                                                         first->symbol, meaning_head(*first)});
  }
  return std::nullopt;
}

}  // namespace qv
