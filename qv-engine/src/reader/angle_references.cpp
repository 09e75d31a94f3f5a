// An angle said against the line or plane it is measured from
// (angle_references.h): the reading would place the number written on an
// input measured from another line, so it is read only where the two
// references give the value placed.
//
// Sections: 1. the references and their words; 2. the reference of an
// input and of a value's name; 3. a value's reference against its input's.
#include "reader/angle_references.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/text_case.h"
#include "base/text_hash.h"
#include "reader/lexicon.h"
#include "reader/reading_helpers.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"

namespace qv {

namespace {

// A reference and its complement add up to a right angle, in degrees: the
// horizontal and the vertical, a surface and its normal.
constexpr double kRightAngleDeg = 90.0;
// How near a placed angle must be to the one the reference gives, in
// degrees: the value placed is the number written or its complement, as
// the reading computed it.
constexpr double kSameAngleDeg = 1e-9;
// Words that may stand between a reference's words and a value they would
// name ("the zenith angle of 38°").
constexpr std::size_t kNamingWordsBeforeValue = 3;
// Most declaration meanings whose reference one thread keeps: a model's
// meanings are far fewer; past the bound a meaning's is found each time.
constexpr std::size_t kMaxKeptMeanings = 8192;

// ---------------------------------------------------------------------------
// 1. The references and their words

// One row of the lexicon's "angle_references": its forms split into their
// words, the angles measured from it ("zenith" from the vertical), and the
// reference that makes a right angle with it.
struct Reference {
  std::string name;
  std::vector<std::vector<std::string>> forms;
  std::vector<std::string> angles;
  std::string complement;
  // An angle from it says no side ("40° from the equator" is north or
  // south): never read, even on an input measured from it.
  bool sideless = false;
};

std::vector<std::vector<std::string>> split(const std::vector<std::string_view>& forms) {
  std::vector<std::vector<std::string>> out;
  for (std::string_view form : forms) {
    std::vector<std::string> words;
    for (const AskToken& t : tokenize(form)) words.push_back(t.text);
    if (!words.empty()) out.push_back(std::move(words));
  }
  return out;
}

const std::vector<Reference>& references() {
  static const std::vector<Reference> rows = [] {
    std::vector<Reference> out;
    for (const JsonValue& row : reader_lexicon().section("angle_references")) {
      Reference r{std::string(row_text(row, "reference")), split(row_texts(row, "forms")), {},
                  std::string(row_text(row, "complement")), row_flag(row, "sideless")};
      for (std::string_view angle : row_texts(row, "angles")) r.angles.push_back(normalize_word(angle));
      out.push_back(std::move(r));
    }
    return out;
  }();
  return rows;
}

// The count of tokens of the longest of the forms written from k, or 0.
std::size_t form_at(const std::vector<AskToken>& tokens, std::size_t k, const std::vector<std::vector<std::string>>& forms) {
  std::size_t longest = 0;
  for (const std::vector<std::string>& words : forms) {
    if (words.size() <= longest || k + words.size() > tokens.size()) continue;
    bool said = true;
    for (std::size_t i = 0; i < words.size() && said; ++i) said = tokens[k + i].text == words[i];
    if (said) longest = words.size();
  }
  return longest;
}

// A reference written from k: the row and the end of its words.
struct ReferenceAt {
  const Reference* reference = nullptr;
  std::size_t end = 0;
};

ReferenceAt reference_at(const std::vector<AskToken>& tokens, std::size_t k) {
  ReferenceAt best;
  for (const Reference& r : references())
    if (const std::size_t n = form_at(tokens, k, r.forms); n > 0 && k + n > best.end) best = {&r, k + n};
  return best;
}

// A reference said after the word that links an angle to it, from k:
// "from the horizontal", "measured off the normal", "below the horizon".
struct ReferencePhrase {
  std::size_t first = 0;
  std::size_t end = 0;
  const Reference* reference = nullptr;
  bool below = false;  // said below its reference or the other way round: another sign than the angle's own
};

// A phrase that runs on into a value is taken only where run_on says so:
// the reference of an asked result is said of it wherever a value follows
// ("the azimuth measured from south at 40 N").
std::optional<ReferencePhrase> reference_phrase_at(const std::vector<AskToken>& tokens, std::size_t k,
                                                   bool run_on = false) {
  static const std::vector<std::vector<std::string>> links = split([] {
    std::vector<std::string_view> forms;
    for (const std::string& f : role_forms("angle_reference_link")) forms.push_back(f);
    return forms;
  }());
  static const std::vector<std::vector<std::string>> below = split([] {
    std::vector<std::string_view> forms;
    for (const std::string& f : role_forms("angle_reference_reversed")) forms.push_back(f);
    return forms;
  }());
  static const LexiconWords& articles = role_words("article");
  const std::size_t linked = form_at(tokens, k, links), under = form_at(tokens, k, below);
  if (linked == 0 && under == 0) return std::nullopt;
  std::size_t p = k + std::max(linked, under);
  while (p < tokens.size() && recognise::is_word_in(tokens[p], articles)) ++p;
  const ReferenceAt at = reference_at(tokens, p);
  if (!at.reference) return std::nullopt;
  // Words that run on into a value name it ("... with a zenith of 38°"):
  // they are no reference of the value before them.
  for (std::size_t j = at.end; !run_on && j < tokens.size() && j < at.end + kNamingWordsBeforeValue + 1; ++j) {
    if (tokens[j].kind == TokenKind::Number) return std::nullopt;
    if (tokens[j].kind == TokenKind::Symbol && tokens[j].raw != "=" && tokens[j].raw != ":") break;
  }
  return ReferencePhrase{k, at.end, at.reference, under > linked};
}

// ---------------------------------------------------------------------------
// 2. The reference of an input and of a value's name

const Reference* reference_named(std::string_view name) {
  for (const Reference& r : references())
    if (r.name == name) return &r;
  return nullptr;
}

// The reference whose angles hold the word, or none.
const Reference* reference_of_angle(const std::string& word) {
  for (const Reference& r : references())
    if (std::find(r.angles.begin(), r.angles.end(), word) != r.angles.end()) return &r;
  return nullptr;
}

// The reference an input or a result is measured from: the one its
// meaning says after a link ("surface tilt from horizontal", "clockwise
// from north"), else the one of the angle it names ("solar zenith angle");
// none for one no reference is known of.
const Reference* read_meaning_reference(std::string_view text) {
  const std::vector<AskToken>& meaning = tokens_of_text(text);
  for (std::size_t k = 0; k < meaning.size(); ++k)
    if (const std::optional<ReferencePhrase> phrase = reference_phrase_at(meaning, k); phrase && !phrase->below)
      return phrase->reference;
  for (const AskToken& t : meaning)
    if (t.kind == TokenKind::Word)
      if (const Reference* r = reference_of_angle(normalize_word(t.text))) return r;
  return nullptr;
}

// read_meaning_reference of a declaration's meaning, which every reading
// asks again: kept per thread by the text (the references are the
// lexicon's, made once, so a kept one stays good).
const Reference* meaning_reference(std::string_view text) {
  thread_local std::unordered_map<std::string, const Reference*, TextHash, std::equal_to<>> kept;
  if (const auto found = kept.find(text); found != kept.end()) return found->second;
  const Reference* reference = read_meaning_reference(text);
  if (kept.size() < kMaxKeptMeanings) kept.emplace(std::string(text), reference);
  return reference;
}

// The reference the words naming the value say its angle is measured from
// ("zenith" of "zenith 48.2°"), or none.
const Reference* name_reference(const ReadingWork& work, std::size_t first) {
  for (std::size_t k : work.annotation.name_before_token(first))
    if (k < work.tokens.size() && work.tokens[k].kind == TokenKind::Word)
      if (const Reference* r = reference_of_angle(normalize_word(work.tokens[k].text))) return r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// 3. A value's reference against its input's

// The number the resolver placed on the input, or none where it placed
// a quantity with its unit ("48.2 deg" as written).
std::optional<double> placed_number(const ReadingWork& work, const std::string& symbol) {
  const auto found = work.placed.find(symbol);
  if (found == work.placed.end()) return std::nullopt;
  if (const double* d = std::get_if<double>(&found->second)) return *d;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*i);
  return std::nullopt;
}

// Whether the value placed is the angle written measured from the
// reference said, on an input measured from its own: the number written
// where the two are one, its complement where they make a right angle.
bool gives_value_placed(const Reference& said, const Reference* own, double written, std::optional<double> placed) {
  if (!own || said.sideless) return false;
  const double value = placed.value_or(written);
  if (&said == own) return std::fabs(value - written) <= kSameAngleDeg;
  if (said.complement == own->name && reference_named(said.complement) == own)
    return std::fabs(value - (kRightAngleDeg - written)) <= kSameAngleDeg;
  return false;
}

}  // namespace

std::optional<Doubt> angle_reference_doubt(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (const PlacedValue& placed : work.placed_values) {
    if (placed.first >= tokens.size() || tokens[placed.first].kind != TokenKind::Number) continue;
    std::size_t end = placed.end;
    while (end < tokens.size() && end < work.unit_token.size() && work.unit_token[end]) ++end;
    const std::optional<ReferencePhrase> phrase = reference_phrase_at(tokens, end);
    if (!phrase) continue;
    const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                    [&](const InputDecl& d) { return d.symbol == placed.symbol; });
    if (input == work.procedure.inputs.end()) continue;
    // Only an angle is measured from a line: "2 m above ground", "7.2 A
    // from the panel" say where or whence.
    const Reference* own = meaning_reference(input->meaning);
    if (!own) continue;
    const Reference* named = name_reference(work, placed.first);
    const bool agrees = !phrase->below && (!named || named == phrase->reference) &&
                        gives_value_placed(*phrase->reference, own, tokens[placed.first].value,
                                           placed_number(work, placed.symbol));
    if (!agrees)
      return make_doubt(Reason::UnknownValueWord,
                        {written_text(tokens, phrase->first, phrase->end), written_text(tokens, placed.first, end)});
    for (std::size_t k = phrase->first; k < phrase->end; ++k) {
      work.reading.words_read.push_back(k);
      if (k < work.used.size()) work.used[k] = true;
    }
  }
  return std::nullopt;
}

std::optional<Doubt> asked_reference_doubt(const ReadingWork& work) {
  const TargetOutput target = target_output(work);
  if (!target.decl) return std::nullopt;
  const NounPhrase& asked = work.annotation.asked_phrase;
  const std::optional<std::size_t> end_of_asked = asked.last_position();
  if (!end_of_asked) return std::nullopt;
  const Reference* own = meaning_reference(target.decl->meaning);
  if (!own) return std::nullopt;
  const std::size_t last = *end_of_asked;
  const std::vector<AskToken>& tokens = work.tokens;
  // The reference said of the result: within the asked phrase ("the sun
  // azimuth measured from south at ..."), right after it, or in the words
  // that close the question after its last value ("Solar azimuth at ...,
  // 16:00, measured from south?").
  std::size_t closing = tokens.size();
  while (closing > 0 && tokens[closing - 1].kind != TokenKind::Number && tokens[closing - 1].kind != TokenKind::Group)
    --closing;
  const std::size_t first = asked.head_positions.empty() ? last + 1 : asked.head_positions.front() + 1;
  // A comma or a bracket may set it apart ("the azimuth of the sun,
  // measured from due south, at ...", "azimuth (from south)").
  const auto sets_apart = [&](std::size_t k) { return tokens[k].raw == "," || tokens[k].raw == "("; };
  for (std::size_t k = std::min(first, last + 1); k < tokens.size(); ++k) {
    if (k < closing && (k > last + 1 + kNamingWordsBeforeValue ||
                        (k > last && tokens[k].kind != TokenKind::Word && !(k == last + 1 && sets_apart(k))))) {
      if (closing <= last) break;
      k = closing;
      if (k >= tokens.size()) break;
    }
    if (tokens[k].kind != TokenKind::Word) continue;
    const std::optional<ReferencePhrase> phrase = reference_phrase_at(tokens, k, true);
    if (!phrase) continue;
    if (phrase->below || phrase->reference->sideless || phrase->reference != own)
      return make_doubt(Reason::ComplementNotNamed, {written_text(tokens, phrase->first, phrase->end)});
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qv
