// Numbers that name a thing rather than measure it (label_numbers.h).
#include "reader/label_numbers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/asides.h"
#include "reader/index.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/words.h"

namespace qv {

namespace {

// A name of fewer letters may be short for anything: "z 50" of a zenith.
constexpr std::size_t kLeastNameLetters = 3;

// Words that say what a value does or how it is known ("reads", "about",
// "rated"): after one, a number is a value of the thing before it.
bool says_a_value(const std::string& w) {
  static const LexiconWords bound = lexicon_words("bound_words");
  static const LexiconWords neutral = [] {
    // The things of the neutral words ("site", "station") name what a label
    // numbers; the others ("about", "nominal") go with a value.
    LexiconWords out = lexicon_words("neutral_words");
    for (const JsonValue& row : reader_lexicon().section("neutral_words")) {
      if (!row_flag(row, "thing")) continue;
      for (std::string_view f : row_texts(row, "forms")) out.erase(std::string(f));
    }
    return out;
  }();
  return is_verb_word(w) || bound.contains(w) || neutral.contains(w);
}

// Words that say when a value holds, how sure it is, or that it stands for
// another ("actually 200", "later 526"): a number after one is a value.
bool never_names_a_thing(const std::string& w) {
  static const LexiconWords& words = role_words("label_never");
  return words.contains(w);
}

// Whether a normalised word is the head of an input's meaning in some
// capability of the model ("day" of a day of the year): a number after it
// is of that quantity, though this capability takes none ("day 172" to a
// model of the sky that needs no day).
bool heads_an_input(const ReadingWork& work, const std::string& w) {
  for (const auto& [key, words] : work.index.procedure_words)
    for (const InputWords& input : words.inputs)
      if (input.head_noun == w) return true;
  return false;
}

// Whether the word before a label's noun names one of the capability's
// quantities ("day quexed 32", "day: quexed 32"), or an assignment's sign
// comes before it ("n = quexed 305"): the number may then be that
// quantity's value with a word between that the reader does not know.
bool follows_an_input_name(const ReadingWork& work, std::size_t noun) {
  if (noun == 0) return false;
  std::size_t before = noun - 1;
  if (work.tokens[before].raw == "=") return true;
  if (work.tokens[before].raw == ":" && before > 0) --before;
  if (work.tokens[before].kind != TokenKind::Word) return false;
  const std::string w = normalize_word(work.tokens[before].text);
  return !is_stop_word(w) && (is_capability_word(work, w) || heads_an_input(work, w));
}

// Most words of a phrase that says what a value does ("no less than").
constexpr std::size_t kMostValuePhraseWords = 4;

// Whether the words that end at a label's noun say what the number after
// it does ("at least 355", "in excess of 20"): then it is a value.
bool ends_a_value_phrase(const std::vector<AskToken>& tokens, std::size_t noun) {
  std::string phrase = normalize_word(tokens[noun].text);
  for (std::size_t n = 1; n < kMostValuePhraseWords && n <= noun; ++n) {
    const AskToken& t = tokens[noun - n];
    if (t.kind != TokenKind::Word) break;
    phrase = normalize_word(t.text) + " " + phrase;
    if (says_a_value(phrase)) return true;
  }
  return false;
}

// Whether a normalised word is a thing's word of the lexicon's context
// words, after which a whole number numbers the thing ("station 3", "hall
// 7", "bay 2"), a thing of equipment ("cable 3", "busbar 2": the things a
// value before them rates) or a device's name said in one word ("turbine
// 9", "inverter 4"; the device subjects' forms): its number is
// no value of an input the question leaves unsaid, as an unknown noun's
// might be.
bool numbers_a_thing(const std::string& w) {
  static const LexiconWords words = [] {
    LexiconWords out = lexicon_words("context_words", "thing");
    for (const LexiconWords& more : {lexicon_words("context_words", "label"), lexicon_words("context_words", "code"),
                                     role_words("rated_thing")})
      out.insert(more.begin(), more.end());
    for (const JsonValue& row : reader_lexicon().section("device_subjects"))
      for (std::string_view f : row_texts(row, "forms"))
        if (f.find_first_of(" -") == std::string_view::npos) out.insert(to_lower_case(f));
    return out;
  }();
  return words.contains(w);
}

// Whether an optional input that takes a number is left without a value
// and unnamed by the question's words: a number set aside might be its
// value, which would then be its default. A quantity's input counts too, for
// a bare number is read in its unit ("Gsc 1367" of the solar constant).
bool number_input_unsaid(const ReadingWork& work) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const InputWords& words = work.words.inputs[i];
    if (d.required || !is_number_input(d) || words.given_in || proposed(work, d.symbol)) continue;
    const bool named = std::any_of(work.tokens.begin(), work.tokens.end(), [&](const AskToken& t) {
      return t.kind == TokenKind::Word && words.naming.contains(normalize_word(t.text));
    });
    if (!named) return true;
  }
  return false;
}

// Whether the token after a label's number at p lets it stand as a label:
// the end, a mark that ends a clause or opens a bracket, or a word that no
// input of the capability is named by nor counts ("hall 2 runs"; not "panel
// 60 cells").
bool label_ends(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p + 1 >= tokens.size()) return true;
  const AskToken& next = tokens[p + 1];
  // A colon with a blank after it opens what is said of the thing ("unit 3:
  // Pm is 1.1 pu"); glued on, it writes a ratio or a time ("3:1").
  const bool colon_apart = next.raw == ":" && (p + 2 >= tokens.size() || tokens[p + 2].after_space);
  if (next.kind == TokenKind::Symbol)
    return next.raw == "," || next.raw == ";" || next.raw == ")" || next.raw == "?" || next.raw == "!" || colon_apart ||
           (next.raw == "(" && next.after_space) || (next.raw == "." && !(p + 2 < tokens.size() && !tokens[p + 2].after_space));
  if (next.kind != TokenKind::Word || work.unit_token[p + 1]) return false;
  const std::string w = normalize_word(next.text);
  return is_stop_word(w) || !is_capability_word(work, w);
}

// The last token of a label's number at p with how many there are said
// after it ("unit 2 of 4", "run 3 of 12"): a whole number after the
// lexicon's "of" that stands as a label's would; p where none is.
std::size_t with_how_many(const ReadingWork& work, std::size_t p) {
  static const LexiconWords& of = role_words("label_of");
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t n = p + 2;
  if (n >= tokens.size() || tokens[p + 1].kind != TokenKind::Word || !of.contains(tokens[p + 1].text) ||
      tokens[n].kind != TokenKind::Number || !written_in_digits(tokens[n]) || !all_ascii_digits(tokens[n].raw) ||
      work.used[n] || work.annotation.unit_after_token(n) || percent_after(tokens, n) || !label_ends(work, n))
    return p;
  return n;
}

}  // namespace

bool names_the_thing(const ReadingWork& work, const InputDecl& input, const std::string& thing) {
  const auto at = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                               [&](const InputDecl& d) { return &d == &input; });
  if (at == work.procedure.inputs.end()) return false;
  const InputWords& words = work.words.inputs[static_cast<std::size_t>(at - work.procedure.inputs.begin())];
  return words.words.contains(thing) && !only_in_compounds(input.meaning, thing);
}

std::optional<std::string> thing_numbered_at(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p == 0 || p >= tokens.size() || tokens[p].kind != TokenKind::Number || !written_in_digits(tokens[p]) ||
      !all_ascii_digits(tokens[p].raw) || (!tokens[p].after_space && tokens[p - 1].raw != "#") ||
      work.annotation.unit_after_token(p) || percent_after(tokens, p) || !label_ends(work, p))
    return std::nullopt;
  const std::optional<std::size_t> noun = thing_name_before(tokens, p);
  if (!noun || work.unit_token[*noun]) return std::nullopt;
  const std::string& text = tokens[*noun].text;
  const std::string w = normalize_word(text);
  if (w != text || !numbers_a_thing(w) || follows_an_input_name(work, *noun) || ends_a_value_phrase(tokens, *noun))
    return std::nullopt;
  return w;
}

bool set_aside_label_number(ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  // How many there are, set aside with a label before ("unit 2 of 4").
  if (std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) != work.set_aside_tokens.end())
    return true;
  if (p == 0 || p >= tokens.size() || tokens[p].kind != TokenKind::Number || !written_in_digits(tokens[p]) ||
      !all_ascii_digits(tokens[p].raw) || (!tokens[p].after_space && tokens[p - 1].raw != "#") ||
      work.annotation.unit_after_token(p) || percent_after(tokens, p) || !label_ends(work, p))
    return false;
  const std::optional<std::size_t> noun = thing_name_before(tokens, p);
  if (!noun || work.used[*noun] || work.unit_token[*noun]) return false;
  const std::string& text = tokens[*noun].text;
  const std::string w = normalize_word(text);
  // A plural or a verb's "-s" form ("bays 3 and 4", "faces 180") is no
  // thing's name, and a name of a letter or two may be short for anything
  // ("z 50" of a zenith).
  // A mark between says the number is the thing's, though its name is a
  // verb's form too ("run #1207", "test no. 4").
  const bool marked = past_label_mark(tokens, *noun + 1) != *noun + 1;
  // A thing's number that no input's meaning names the thing of is the
  // thing's, though the capability says the thing's word elsewhere ("unit"
  // of "per unit", "mast" of a measurement) or another capability numbers
  // that thing by an input ("bus 7" of a fault computed from the sequence
  // reactances at it, where a network's faulted bus is an input).
  const std::optional<std::string> thing = thing_numbered_at(work, p);
  const bool of_no_input =
      thing && std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
        return names_the_thing(work, d, *thing);
      });
  if (w != text || utf8::length_lossy(w) < kLeastNameLetters || is_stop_word(w) || is_connector_word(w) ||
      (says_a_value(w) && !marked) || never_names_a_thing(w) || (is_capability_word(work, w) && !of_no_input) ||
      (heads_an_input(work, w) && !of_no_input) || follows_an_input_name(work, *noun) || ends_a_value_phrase(tokens, *noun) ||
      (number_input_unsaid(work) && !numbers_a_thing(w)))
    return false;
  const std::size_t end = with_how_many(work, p) + 1;
  for (std::size_t k = *noun; k < end; ++k) work.set_aside_tokens.push_back(k);
  for (std::size_t k = *noun + 1; k < end; ++k) {
    work.used[k] = true;
    // The mark "no." says no "no".
    if (tokens[k].kind == TokenKind::Word) work.reading.words_read.push_back(k);
  }
  work.reading.set_aside.push_back(written_text(tokens, *noun, end));
  return true;
}

}  // namespace qv
