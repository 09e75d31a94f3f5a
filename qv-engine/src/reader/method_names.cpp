// Method and fault-type names of a question, found by the lexicon's rows.
//
// Sections:
//   1. The rows
//   2. Finding names
//   3. The outputs they name

// What a reading makes of the names is method_reading.cpp.
#include "reader/method_names.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

#include "base/text.h"
#include "base/text_hash.h"
#include "base/text_case.h"
#include "base/text_pieces.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The rows

namespace {

std::vector<FormWord> form_words_of(std::string_view form) {
  std::vector<FormWord> words;
  // A year is no word in capitals: "1994" of "young 1994" matches the year
  // as written.
  for (const std::string& word : cut_pieces(form, ' '))
    words.push_back({to_lower_case(word), written_in_capitals(word) && !all_ascii_digits(word)});
  return words;
}

std::vector<NamedKind> rows_of(std::string_view section) {
  std::vector<NamedKind> rows;
  for (const JsonValue& row : reader_lexicon().section(section)) {
    NamedKind kind;
    for (std::string_view form : row_texts(row, "forms")) kind.forms.emplace_back(form);
    if (kind.forms.empty()) continue;
    for (const std::string& form : kind.forms) kind.form_words.push_back(form_words_of(form));
    kind.name = to_lower_case(kind.forms.front());
    kind.capability = std::string(row_text(row, "capability"));
    kind.input = std::string(row_text(row, "input"));
    kind.choice = std::string(row_text(row, "choice"));
    kind.fault_current = std::string(row_text(row, "fault_current"));
    kind.phases = static_cast<int>(row_number(row, "phases"));
    kind.to_ground = row_flag(row, "to_ground");
    kind.chosen_only = row_flag(row, "chosen_only");
    kind.ordinary_words = row_flag(row, "ordinary_words");
    rows.push_back(std::move(kind));
  }
  return rows;
}

}  // namespace

std::string faulted_phases(const NamedKind& row) {
  return row.fault_current.size() == 2 && row.fault_current[1] == 'a' ? "a" : "bc";
}

const std::vector<NamedKind>& method_rows() {
  static const std::vector<NamedKind> rows = rows_of("methods");
  return rows;
}

const std::vector<NamedKind>& fault_type_rows() {
  static const std::vector<NamedKind> rows = rows_of("fault_types");
  return rows;
}

// ---------------------------------------------------------------------------
// 2. Finding names

namespace {

// The lexicon's "method_nouns": words after a name that say it is a method
// ("Bourges' formula", "the Okafor algorithm").
using NounSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

const NounSet& method_nouns() {
  static const NounSet nouns = [] {
    NounSet out;
    for (const JsonValue& row : reader_lexicon().section("method_nouns"))
      for (std::string_view form : row_texts(row, "forms")) out.emplace(form);
    return out;
  }();
  return nouns;
}

// One piece of the question's words, with the token it comes from; an
// empty text stands for a token that ends every name (a comma, a number
// list, a bracket).
struct Piece {
  std::string text;
  std::size_t token;
  bool capitals = false;  // of a word written in capitals
  std::size_t last = token;  // the last token it takes: "2LG" takes two
};

// A letter in round brackets glued after a word at k, the word of a
// formula's name ("sec(z)"): the tokens it takes, or 0.
std::size_t bracketed_letter_after(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 3 >= tokens.size() || tokens[k].kind != TokenKind::Word) return 0;
  const AskToken &open = tokens[k + 1], &letter = tokens[k + 2], &close = tokens[k + 3];
  const bool glued = !open.after_space && !letter.after_space && !close.after_space;
  const bool one_letter = letter.kind == TokenKind::Word && letter.raw.size() == 1;
  return glued && open.raw == "(" && close.raw == ")" && one_letter ? 3 : 0;
}

// A year in round brackets at k after a word ("Young (1994)"): the tokens
// it takes, or 0.
std::size_t bracketed_year_after_word(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k == 0 || k + 2 >= tokens.size() || tokens[k - 1].kind != TokenKind::Word) return 0;
  const AskToken &open = tokens[k], &year = tokens[k + 1], &close = tokens[k + 2];
  const bool year_digits = year.kind == TokenKind::Number && year.raw.size() == 4 && all_ascii_digits(year.raw) &&
                           year.raw >= "1800" && year.raw <= "2099";
  return open.raw == "(" && close.raw == ")" && year_digits && !year.after_space && !close.after_space ? 3 : 0;
}

std::vector<Piece> question_pieces(const std::vector<AskToken>& tokens) {
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind == TokenKind::Word) {
      bool first = true;
      for (std::string_view piece : TextPieces(t.text, '-')) {
        std::string text = without_possessive(piece);
        // A number glued to a word is one piece: "2LG".
        if (first && !t.after_space && k > 0 && tokens[k - 1].kind == TokenKind::Number && !pieces.empty() &&
            pieces.back().token == k - 1)
          pieces.back().text += text, pieces.back().last = k;
        else
          pieces.push_back({std::move(text), k, written_in_capitals(t.raw), k});
        first = false;
      }
      if (const std::size_t taken = bracketed_letter_after(tokens, k)) {
        pieces.back().text += "(" + tokens[k + 2].text + ")";
        pieces.back().last = k + taken;
        k += taken;
      }
    } else if (const std::size_t year = bracketed_year_after_word(tokens, k)) {
      // A year in brackets after a name is the name's ("Gueymard (2003)"
      // is "Gueymard 2003").
      pieces.push_back({tokens[k + 1].raw, k, false, k + year - 1});
      k += year - 1;
    } else if (t.kind == TokenKind::Number) {
      pieces.push_back({to_lower_case(t.raw), k, false, k});
    } else if (!(t.kind == TokenKind::Symbol && (t.raw == "-" || t.raw == "/" || t.raw == "&"))) {
      // A dash, a slash or an ampersand joins the names of one method
      // ("Kasten & Young" is "Kasten-Young"); any other mark parts them.
      pieces.push_back({"", k, false, k});
    }
  }
  return pieces;
}

// How many pieces from i the form matches; 0 when it does not. A form's
// word written in capitals in the lexicon ("DISC") matches only a word
// written in capitals, so that a common word ("an actuator disc") is none.
std::size_t form_match(const std::vector<Piece>& pieces, std::size_t i, const std::vector<FormWord>& words) {
  if (words.empty() || i + words.size() > pieces.size()) return 0;
  for (std::size_t j = 0; j < words.size(); ++j) {
    if (pieces[i + j].text != words[j].text) return 0;
    if (words[j].capitals && !pieces[i + j].capitals) return 0;
  }
  return words.size();
}

// The year written after a name, bare or in brackets ("Spencer 1971",
// "Kasten (1966)"), and the end of the tokens it takes.
struct YearAfter {
  std::string year;
  std::size_t end;
};

std::optional<YearAfter> year_after(const std::vector<AskToken>& tokens, std::size_t end) {
  auto year_at = [&](std::size_t k) -> std::string {
    if (k >= tokens.size()) return "";
    std::string digits = tokens[k].raw;
    if (tokens[k].kind == TokenKind::Group && digits.size() == 6) digits = digits.substr(1, 4);
    else if (tokens[k].kind != TokenKind::Number) return "";
    const bool year = digits.size() == 4 && all_ascii_digits(digits) && digits >= "1800" && digits <= "2099";
    return year ? digits : "";
  };
  if (std::string y = year_at(end); !y.empty()) return YearAfter{y, end + 1};
  if (end + 2 < tokens.size() && tokens[end].raw == "(" && tokens[end + 2].raw == ")")
    if (std::string y = year_at(end + 1); !y.empty()) return YearAfter{y, end + 3};
  return std::nullopt;
}

// The years a row's forms are written with ("1966" of "kasten 1966").
std::vector<std::string> row_years(const NamedKind& row) {
  std::vector<std::string> years;
  for (const std::string& form : row.forms)
    for (const std::string& piece : cut_pieces(form, ' '))
      if (piece.size() == 4 && all_ascii_digits(piece)) years.push_back(piece);
  return years;
}

}  // namespace

namespace {

// The first words of every form of a list of rows, so that a piece no name
// begins with is passed at once.
std::unordered_set<std::string> first_words_of(const std::vector<NamedKind>& rows) {
  std::unordered_set<std::string> words;
  for (const NamedKind& row : rows)
    for (const std::vector<FormWord>& form : row.form_words)
      if (!form.empty()) words.insert(form.front().text);
  return words;
}

const std::unordered_set<std::string>& first_words(const std::vector<NamedKind>& rows) {
  static const std::unordered_set<std::string> methods = first_words_of(method_rows());
  static const std::unordered_set<std::string> faults = first_words_of(fault_type_rows());
  if (&rows == &method_rows()) return methods;
  if (&rows == &fault_type_rows()) return faults;
  // Rows of another list (a test's): their words, found afresh.
  thread_local std::unordered_set<std::string> other;
  other = first_words_of(rows);
  return other;
}

// Whether the name spanning tokens [first, end) is said as the model the
// question chooses: a method noun or another word naming a model after it
// ("the short-line model", "short line approx", "long-line equations"),
// or a word choosing a model before it, an article or a label's colon
// between ("treat it as a medium line", "using a short line", "Model:
// short line"). Said otherwise ("a 200 km long line", "Medium line, 132
// kV") it names the thing, which a question may describe by a model other
// than the one it asks for.
bool said_as_model(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  static const LexiconWords& after = role_words("model_said_after");
  static const LexiconWords& before = role_words("model_chosen_before");
  static const LexiconWords& articles = role_words("article");
  const auto word_in = [&](std::size_t k, const LexiconWords& words) {
    return tokens[k].kind == TokenKind::Word && words.contains(normalize_word(to_lower_case(tokens[k].text)));
  };
  if (end < tokens.size() && tokens[end].kind == TokenKind::Word &&
      (is_method_noun(to_lower_case(tokens[end].text)) || word_in(end, after)))
    return true;
  std::size_t k = first;
  if (k > 0 && word_in(k - 1, articles)) --k;
  if (k > 0 && tokens[k - 1].kind == TokenKind::Symbol && tokens[k - 1].raw == ":") --k;
  return k > 0 && word_in(k - 1, before);
}

// The rows' names found in the question's pieces (question_pieces of its
// tokens).
std::vector<NameMention> names_in_pieces(const std::vector<AskToken>& tokens, const std::vector<Piece>& pieces,
                                         const std::vector<NamedKind>& rows) {
  const std::unordered_set<std::string>& starts = first_words(rows);
  std::vector<NameMention> mentions;
  for (std::size_t i = 0; i < pieces.size();) {
    if (!starts.contains(pieces[i].text)) {
      ++i;
      continue;
    }
    std::size_t longest = 0;
    for (const NamedKind& row : rows)
      for (const std::vector<FormWord>& form : row.form_words) longest = std::max(longest, form_match(pieces, i, form));
    if (longest == 0) {
      ++i;
      continue;
    }
    // Every row with a form of that length at i: one name may be the method
    // of several capabilities ("Spencer").
    for (const NamedKind& row : rows)
      for (const std::vector<FormWord>& form : row.form_words)
        if (form_match(pieces, i, form) == longest) {
          std::size_t end = pieces[i + longest - 1].last + 1;
          // A year after the name is its citation, or names another of its
          // versions ("Kasten 1967" is no Kasten 1966): then no mention.
          if (const std::optional<YearAfter> year = year_after(tokens, end)) {
            const std::vector<std::string> years = row_years(row);
            if (!years.empty() && std::find(years.begin(), years.end(), year->year) == years.end()) break;
            end = year->end;
          }
          if (row.chosen_only && !said_as_model(tokens, pieces[i].token, end)) continue;
          mentions.push_back({&row, pieces[i].token, end});
          break;
        }
    i += longest;
  }
  return mentions;
}

// The phases' letters a piece writes, each once ("bc" of "BC", "b" of
// "b"), with a ground's letter glued last ("bcg" of "BCG"): none where any
// other letter is in it or one repeats.
struct PhaseLetters {
  std::string letters;
  bool ground = false;
};

std::optional<PhaseLetters> phase_letters_of(std::string_view piece) {
  static const LexiconWords& letters = role_words("phase_letter");
  static const LexiconWords& grounds = role_words("fault_ground");
  PhaseLetters out;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const std::string_view c = piece.substr(i, 1);
    if (letters.contains(c) && out.letters.find(c) == std::string::npos) {
      out.letters += c;
      continue;
    }
    // A ground's letter only closes letters of phases: "ag", "bcg".
    if (i + 1 == piece.size() && i > 0 && grounds.contains(c)) {
      out.ground = true;
      continue;
    }
    return std::nullopt;
  }
  if (out.letters.empty()) return std::nullopt;
  return out;
}

// A fault named by its phases' letters, from piece `first` to piece `last`
// (phase_fault_mentions).
struct PhaseFault {
  std::size_t first = 0;
  std::size_t last = 0;
  std::string letters;
  bool ground = false;
};

// The fault named by phases' letters from piece i, or none.
std::optional<PhaseFault> phase_fault_at(const std::vector<Piece>& pieces, std::size_t i) {
  static const LexiconWords& phase_words = role_words("phase_name");
  static const LexiconWords& joiners = role_words("phase_joiner");
  static const LexiconWords& grounds = role_words("fault_ground");
  static const LexiconWords& fault_nouns = role_words("fault_noun");
  // A ground's letter said alone ("to g") may be anything: it grounds only
  // in the word of the letters ("AB-G", "b-c-g").
  const auto ground_at = [&](std::size_t j, std::size_t token) {
    return j < pieces.size() && grounds.contains(pieces[j].text) &&
           (pieces[j].text.size() > 1 || pieces[j].token == token);
  };
  PhaseFault f{i, i, "", false};
  std::size_t j = i;
  const bool named_phase = phase_words.contains(pieces[j].text);
  if (named_phase) ++j;
  bool apart = false;  // letters written in words apart
  bool glued = false;  // letters glued in one piece ("ab")
  while (j < pieces.size()) {
    const std::optional<PhaseLetters> got = phase_letters_of(pieces[j].text);
    if (!got) break;
    for (char c : got->letters)
      if (f.letters.find(c) == std::string::npos) f.letters += c;
    glued = glued || got->letters.size() > 1;
    apart = apart || pieces[j].token != pieces[i].token;
    f.ground = f.ground || got->ground;
    f.last = j++;
    if (f.ground) break;
    // "b and c", "a to b", "phase b and phase c"; "b-c" is cut to pieces.
    std::size_t next = j;
    if (next < pieces.size() && joiners.contains(pieces[next].text)) ++next;
    if (next < pieces.size() && phase_words.contains(pieces[next].text)) ++next;
    if (next < pieces.size() && phase_letters_of(pieces[next].text)) {
      j = next;
      continue;
    }
    // "to ground", "and earth", "-G".
    std::size_t g = j;
    if (g < pieces.size() && joiners.contains(pieces[g].text)) ++g;
    if (ground_at(g, pieces[f.last].token)) {
      f.ground = true;
      f.last = g;
    }
    break;
  }
  if (f.letters.empty()) return std::nullopt;
  const bool fault_after = f.last + 1 < pieces.size() && fault_nouns.contains(pieces[f.last + 1].text);
  const bool one_word = pieces[f.first].token == pieces[f.last].token && f.first != f.last;
  // A lone letter may be an article ("a ground fault"): a fault's word
  // after the letters, or their being one word, says they are phases;
  // letters in words apart are phases after the word "phase".
  if (apart && !named_phase) return std::nullopt;
  if (!one_word && !named_phase && !fault_after) return std::nullopt;
  if (!f.ground && !fault_after) return std::nullopt;
  if (!glued && f.letters.size() == 1 && !named_phase && !one_word) return std::nullopt;
  // Letters glued in one word without ground may be a word of their own
  // ("AC fault" of an AC side).
  if (glued && !f.ground && !one_word && !named_phase) return std::nullopt;
  return f;
}

// The faults the question names by their phases' letters, each with the
// row of the type that joins as many phases; their pieces are emptied, so
// that no other form is read inside them.
std::vector<NameMention> phase_fault_mentions(std::vector<Piece>& pieces, const std::vector<NamedKind>& rows) {
  std::vector<NameMention> mentions;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].text.empty()) continue;
    const std::optional<PhaseFault> f = phase_fault_at(pieces, i);
    if (!f) continue;
    const int phases = static_cast<int>(f->letters.size());
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const NamedKind& r) {
      return r.phases == phases && (phases == 3 || r.to_ground == f->ground);
    });
    // A fault of one phase named on another phase than the one its results
    // are of is left to the other words ("phase b to ground").
    if (row == rows.end() || (phases == 1 && f->letters != faulted_phases(*row))) continue;
    std::string letters = f->letters;
    std::sort(letters.begin(), letters.end());
    mentions.push_back({&*row, pieces[f->first].token, pieces[f->last].last + 1, letters});
    for (std::size_t k = f->first; k <= f->last; ++k) pieces[k].text.clear();
    i = f->last;
  }
  return mentions;
}

}  // namespace

std::vector<NameMention> find_names(const std::vector<AskToken>& tokens, const std::vector<NamedKind>& rows) {
  return names_in_pieces(tokens, question_pieces(tokens), rows);
}

std::vector<MisspeltForm> misspelt_ordinary_names(
    const std::vector<AskToken>& tokens, const std::vector<NamedKind>& rows,
    const std::function<bool(std::string_view written, std::string_view word)>& written_like,
    const std::function<bool(const NamedKind& row)>& row_wanted) {
  std::vector<MisspeltForm> found;
  // Most topics have no name of ordinary words: the question's pieces are
  // cut only for one that has.
  if (std::none_of(rows.begin(), rows.end(), [&](const NamedKind& row) { return row.ordinary_words && row_wanted(row); }))
    return found;
  const std::vector<Piece> pieces = question_pieces(tokens);
  // A word written like another keeps its first letter and is about as
  // long: most pieces are told from a form's word by that alone, before the
  // costlier comparison.
  const auto may_be_written_like = [](const std::string& piece, const std::string& word) {
    return !piece.empty() && !word.empty() && piece.front() == word.front() && piece.size() + 3 > word.size() &&
           word.size() + 3 > piece.size();
  };
  for (const NamedKind& row : rows) {
    if (!row.ordinary_words || !row_wanted(row)) continue;
    for (const std::vector<FormWord>& form : row.form_words)
      for (std::size_t i = 0; i + form.size() <= pieces.size() && !form.empty(); ++i) {
        std::vector<std::string> written;
        bool each = true;
        for (std::size_t j = 0; j < form.size() && each; ++j) {
          const std::string& piece = pieces[i + j].text;
          if (piece == form[j].text) continue;
          each = may_be_written_like(piece, form[j].text) && written_like(piece, form[j].text);
          if (each) written.push_back(piece);
        }
        if (!each || written.empty()) continue;
        const std::size_t end = pieces[i + form.size() - 1].last + 1;
        if (row.chosen_only && !said_as_model(tokens, pieces[i].token, end)) continue;
        found.push_back({&row, std::move(written)});
      }
  }
  return found;
}

std::string without_possessive(std::string_view piece) {
  std::string out(piece);
  if (out.size() > 2 && out.ends_with("'s")) out.resize(out.size() - 2);
  std::erase(out, '\'');
  return out;
}

QuestionNames question_names(const std::vector<AskToken>& tokens) {
  // Both kinds of name are found in the same pieces, read once.
  const std::vector<Piece> pieces = question_pieces(tokens);
  std::vector<Piece> fault_pieces = pieces;
  std::vector<NameMention> faults = phase_fault_mentions(fault_pieces, fault_type_rows());
  std::vector<NameMention> named = names_in_pieces(tokens, fault_pieces, fault_type_rows());
  faults.insert(faults.end(), named.begin(), named.end());
  std::stable_sort(faults.begin(), faults.end(),
                   [](const NameMention& a, const NameMention& b) { return a.first < b.first; });
  return {names_in_pieces(tokens, pieces, method_rows()), std::move(faults)};
}

// ---------------------------------------------------------------------------
// 3. The outputs they name

namespace {

// A row of the lexicon's "fault_quantities": the forms of a qualifier and
// the current and voltage outputs it names.
struct FaultQuantity {
  std::vector<std::vector<FormWord>> form_words;
  std::string current;
  std::string voltage;
  // The phase the fault leaves healthy ("the healthy phase"): named only of
  // a fault that leaves one phase so, never guessed of one that leaves two.
  bool healthy = false;
};

// The one phase a fault of this capability leaves healthy, or none where
// it leaves two or none or the capability is of no such fault.
std::optional<char> healthy_phase(const ProcedureRecord& procedure) {
  for (const NamedKind& r : fault_type_rows())
    if (r.capability == procedure.key && r.fault_current.size() == 2) {
      const std::string faulted = faulted_phases(r);
      if (faulted.size() != 2) return std::nullopt;
      for (char c : std::string_view("abc"))
        if (faulted.find(c) == std::string::npos) return c;
    }
  return std::nullopt;
}

const std::vector<FaultQuantity>& fault_quantity_rows() {
  static const std::vector<FaultQuantity> rows = [] {
    std::vector<FaultQuantity> out;
    for (const JsonValue& row : reader_lexicon().section("fault_quantities")) {
      FaultQuantity q{{}, std::string(row_text(row, "current")), std::string(row_text(row, "voltage")),
                      row_flag(row, "healthy")};
      for (std::string_view form : row_texts(row, "forms")) q.form_words.push_back(form_words_of(form));
      out.push_back(std::move(q));
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::optional<std::string> fault_quantity_output(const ProcedureRecord& procedure, const Annotation& question,
                                                 std::size_t from, std::size_t to) {
  const std::vector<AskToken>& tokens = question.tokens;
  const std::vector<NamedKind>& types = fault_type_rows();
  if (std::none_of(types.begin(), types.end(), [&](const NamedKind& r) { return r.capability == procedure.key; }))
    return std::nullopt;
  if (to <= from) to = tokens.size();  // a phrase past the question clause runs to the end
  const std::vector<AskToken> phrase(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(from, tokens.size())),
                                     tokens.begin() + static_cast<std::ptrdiff_t>(std::min(to, tokens.size())));
  // The quantity: the phrase's first word that is a current or a voltage.
  static const LexiconWords& quantity_words = role_words("fault_quantity");
  std::string quantity;
  for (const AskToken& t : phrase)
    if (t.kind == TokenKind::Word && quantity_words.contains(t.text)) {
      quantity = t.text;
      break;
    }
  if (quantity.empty()) return std::nullopt;
  // The words of a fault type ("line-to-ground") qualify no quantity.
  std::vector<Piece> pieces = question_pieces(phrase);
  for (const NameMention& m : question.names.fault_types)
    for (Piece& piece : pieces)
      if (piece.token + from >= m.first && piece.token + from < m.end) piece.text.clear();
  // The first qualifier written, of a quantity the capability gives.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (const FaultQuantity& row : fault_quantity_rows()) {
      std::string symbol = quantity == "current" ? row.current : row.voltage;
      if (row.healthy) {
        const std::optional<char> phase = healthy_phase(procedure);
        if (!phase) continue;
        symbol = std::string(1, quantity == "current" ? 'I' : 'V') + *phase;
      }
      if (symbol.empty()) continue;
      for (const std::vector<FormWord>& form : row.form_words)
        if (form_match(pieces, i, form) > 0)
          for (const OutputDecl& o : procedure.outputs)
            if (o.symbol == symbol) return o.symbol;
    }
  return std::nullopt;
}

namespace {

// Whether the token at k is a phase's letter the question names as such:
// after "phase"/"phases"/"between", before "phase", or after "and" that
// follows such a letter ("phases a and b", "between c and a").
bool names_phase_letter(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& letters = role_words("phase_letter");
  const auto is_letter = [&](std::size_t i) {
    return tokens[i].kind == TokenKind::Word && letters.contains(tokens[i].text);
  };
  const auto word_at = [&](std::size_t i, std::string_view w) {
    return i < tokens.size() && tokens[i].kind == TokenKind::Word && tokens[i].text == w;
  };
  if (!is_letter(k)) return false;
  if (k > 0 && (word_at(k - 1, "phase") || word_at(k - 1, "phases") || word_at(k - 1, "between"))) return true;
  if (word_at(k + 1, "phase")) return true;
  return k >= 2 && word_at(k - 1, "and") && is_letter(k - 2) && names_phase_letter(tokens, k - 2);
}

}  // namespace

bool faults_other_phases(const ProcedureRecord& procedure, const Annotation& question, std::size_t from,
                         std::size_t to, const std::string& output) {
  // Only a result of one phase depends on which phases are faulted.
  if (output.size() != 2 || (output[0] != 'I' && output[0] != 'V') || output[1] < 'a' || output[1] > 'c')
    return false;
  // The fault's own current is its first faulted phase's: a fault of one
  // phase is on phase a, one of two phases on b and c.
  std::string faulted;
  for (const NamedKind& r : fault_type_rows())
    if (r.capability == procedure.key && r.fault_current.size() == 2) {
      faulted = faulted_phases(r);
      break;
    }
  if (faulted.empty()) return false;
  const std::vector<AskToken>& tokens = question.tokens;
  if (to <= from) to = tokens.size();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (k >= from && k < to) continue;
    if (names_phase_letter(tokens, k) && faulted.find(tokens[k].text[0]) == std::string::npos) return true;
  }
  return false;
}

bool names_own_kind(const ProcedureRecord& procedure, const Annotation& question) {
  const QuestionNames& names = question.names;
  for (const std::vector<NameMention>* mentions : {&names.methods, &names.fault_types})
    for (const NameMention& m : *mentions)
      if (m.row->capability == procedure.key) return true;
  return false;
}

bool names_own_model_only(const ProcedureWords& words, const Annotation& question, std::size_t k) {
  const bool in_own = std::any_of(question.names.methods.begin(), question.names.methods.end(), [&](const NameMention& m) {
    return k >= m.first && k < m.end && m.row->capability == words.key;
  });
  return in_own && !words.own.contains(normalize_word(to_lower_case(question.tokens[k].text)));
}

bool is_method_noun(std::string_view word) {
  // The plural says the same ("the exact long-line equations").
  const NounSet& nouns = method_nouns();
  if (nouns.contains(word)) return true;
  if (stays_normal(word)) return false;  // its normal form is the word, not found
  const std::string normal = normalize_word(word);
  return normal != word && nouns.contains(normal);
}

std::vector<std::string> fault_currents(const ProcedureRecord& procedure) {
  const std::vector<NamedKind>& types = fault_type_rows();
  if (std::none_of(types.begin(), types.end(), [&](const NamedKind& r) { return r.capability == procedure.key; }))
    return {};
  std::vector<std::string> out;
  for (const FaultQuantity& row : fault_quantity_rows())
    if (!row.current.empty() && std::find(out.begin(), out.end(), row.current) == out.end() &&
        std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                    [&](const OutputDecl& o) { return o.symbol == row.current; }))
      out.push_back(row.current);
  return out;
}

bool is_fault_current_result(const ProcedureRecord& procedure, const OutputDecl& output) {
  const std::vector<NamedKind>& types = fault_type_rows();
  bool of_a_fault = false;
  for (const NamedKind& r : types)
    if (r.capability == procedure.key) {
      if (r.fault_current == output.symbol) return true;
      of_a_fault = true;
    }
  if (!of_a_fault) return false;
  const std::vector<std::string> currents = fault_currents(procedure);
  return output.kind == "current" || std::find(currents.begin(), currents.end(), output.symbol) != currents.end();
}

std::optional<std::string> fault_current_output(const ProcedureRecord& procedure, const Annotation& question) {
  for (const NameMention& m : question.names.fault_types)
    if (m.row->capability == procedure.key && !m.row->fault_current.empty()) return m.row->fault_current;
  return std::nullopt;
}

}  // namespace qv
