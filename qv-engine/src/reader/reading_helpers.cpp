// Shared reading helpers (the context words around a value and their
// score are context_words.cpp's; the words of the question clause,
// clause_words.h).
//
// Sections:
//   1. Word roles
//   2. Noun phrases and the asked words
// (sets of words and the pieces of words are word_sets.cpp's)
#include "reader/reading_helpers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/text_case.h"
#include "reader/clause_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Word roles

using question_clause::clause_words;
using question_clause::in;

// Whether the clause at start opens as one that asks what a model gives
// ("what does", "what would"); its words after start + 1 unread.
bool opens_giving_clause(const std::vector<AskToken>& tokens, std::size_t start) {
  return in(clause_words().giving_openers, tokens[start].text) && tokens[start + 1].kind == TokenKind::Word &&
         (in(clause_words().asking_verbs, tokens[start + 1].text) ||
          in(clause_words().giving_auxiliaries, tokens[start + 1].text));
}

// Most tokens from a verb that asks to the asked head ("does the frequency
// move", "will the bus voltage drop").
constexpr std::size_t kMostWordsAfterAskingVerb = 3;

// The word a contraction opens ("what" of "what's", also of "whats" typed
// without its apostrophe), else the word.
std::string_view before_contraction(std::string_view word) {
  static const LexiconWords& run_on = role_words("run_on_question_word");
  if (run_on.contains(word)) return word.substr(0, word.size() - 1);
  return word.substr(0, std::min(word.find('\''), word.find("\u2019")));
}

// Most words a bracket between a label and its colon holds ("Find (Erbs
// decomposition): DNI").
constexpr std::size_t kMaxLabelRemarkWords = 6;

// The position after the colon of a label at k: the word, a bracket of
// words, then ":" ("Find:", "Required:", "Find (Erbs decomposition):").
std::optional<std::size_t> after_label_colon(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t p = k + 1;
  if (p < tokens.size() && tokens[p].raw == "(") {
    std::size_t q = p + 1;
    while (q < tokens.size() && q - p <= kMaxLabelRemarkWords && tokens[q].kind == TokenKind::Word) ++q;
    if (q >= tokens.size() || tokens[q].raw != ")") return std::nullopt;
    p = q + 1;
  }
  if (p < tokens.size() && tokens[p].kind == TokenKind::Symbol && tokens[p].raw == ":") return p + 1;
  return std::nullopt;
}

// Whether the word at k opens its sentence or line: the question's start,
// or a mark before it.
bool opens_sentence(const std::vector<AskToken>& tokens, std::size_t k) {
  return k == 0 || is_end_mark(tokens[k - 1], false);
}

// Whether the word at k is a label that asks ("Required: the line
// current"): one of the lexicon's "question_labels" opening its sentence
// or line, with its colon.
bool asking_label_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const WordSet labels = [] {
    WordSet out;
    for (const JsonValue& row : reader_lexicon().section("question_labels"))
      for (std::string_view form : row_texts(row, "forms")) out.insert(to_lower_case(form));
    return out;
  }();
  return labels.contains(tokens[k].text) && opens_sentence(tokens, k) && after_label_colon(tokens, k);
}

// Whether the word at k ends a request of the lexicon's "asking_phrases"
// before the noun it asks for, which a determiner opens: "I need the
// equation of time", "the client asks for the regulation".
bool request_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const std::vector<std::vector<std::string>> phrases = [] {
    std::vector<std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("asking_phrases"))
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<std::string> words;
        for (const AskToken& t : tokenize(form))
          if (t.kind == TokenKind::Word) words.push_back(t.text);
        if (!words.empty()) out.push_back(std::move(words));
      }
    return out;
  }();
  if (k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word || !in(clause_words().determiners, tokens[k + 1].text))
    return false;
  return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& words) {
    if (words.size() > k + 1) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
      if (tokens[k + 1 - words.size() + i].kind != TokenKind::Word || tokens[k + 1 - words.size() + i].text != words[i])
        return false;
    return true;
  });
}

// Whether the token at k is a word that asks: a question word, or "when"
// before a verb of asking. A question word after an article or before
// "of" is a noun ("the final state of charge"), and "which" after a
// preposition within a sentence opens what is said of a thing, not a
// question.
bool asks_at(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& t = tokens[k];
  if (t.kind != TokenKind::Word) return false;
  const std::string_view word = before_contraction(t.text);
  const bool after_word = k > 0 && tokens[k - 1].kind == TokenKind::Word;
  if (in(clause_words().question_words, word)) {
    if (in(clause_words().asking_words, word))
      return !(in(clause_words().relative_pronouns, word) && after_word &&
               in(clause_words().relative_prepositions, tokens[k - 1].text) && k > 1 && !is_end_mark(tokens[k - 2], false));
    // A command asks as a label at the start of its line ("Find: the wind
    // speed"); after a word ("power angle calc: gen 138 kV") or before what
    // it is of or for ("an estimate for the roof") it names a thing.
    static const LexiconWords& noun_openers = role_words("command_noun_complement");
    const bool noun = (after_word && in(clause_words().determiners, tokens[k - 1].text)) ||
                      (k + 1 < tokens.size() && noun_openers.contains(tokens[k + 1].text)) ||
                      (after_label_colon(tokens, k) && !opens_sentence(tokens, k));
    return !noun;
  }
  if (asking_label_at(tokens, k) || request_at(tokens, k)) return true;
  if (in(clause_words().article_verbs, word))
    return !(after_word && in(clause_words().determiners, tokens[k - 1].text)) && k + 1 < tokens.size() &&
           tokens[k + 1].kind == TokenKind::Word && in(clause_words().determiners, tokens[k + 1].text);
  return in(clause_words().time_askers, word) && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word &&
         in(clause_words().asking_verbs, tokens[k + 1].text);
}

}  // namespace

bool is_end_mark(const AskToken& t, bool clause) {
  if (t.kind != TokenKind::Symbol) return false;
  return t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";" || (clause && t.raw == ",");
}

std::vector<std::string> hyphen_pieces(std::string_view text) {
  std::vector<std::string> out;
  for (const std::string& piece : cut_pieces(text, '-')) out.push_back(without_apostrophes(piece));
  return out;
}

namespace {

// Words in brackets right after the head qualify it as a complement does:
// "internal EMF (line value)"; one word alone there is the quantity's
// symbol or another name of it ("incremental cost (lambda)").
bool bracketed_words(const std::vector<AskToken>& tokens, std::size_t p, std::size_t limit) {
  if (tokens[p].raw != "(") return false;
  std::size_t words = 0;
  for (std::size_t q = p + 1; q < limit && tokens[q].kind == TokenKind::Word; ++q) ++words;
  return words >= 2;
}

// A bus_complement_opener opens a complement only of a place of a
// network, and "by" or "at" only after a participle that closes the head
// ("supplied by", "injected at"): "the fault current at bus 3" says where
// the fault is, not whose current.
void complement_at(const std::vector<AskToken>& tokens, std::size_t p, std::size_t limit, NounPhrase& phrase) {
  if (p >= limit || !(in(clause_words().complement_openers, tokens[p].text) || bracketed_words(tokens, p, limit))) return;
  if (in(clause_words().participle_openers, tokens[p].text) &&
      (p == 0 || tokens[p - 1].kind != TokenKind::Word || !is_participle(tokens[p - 1].text)))
    return;
  const std::size_t before = phrase.complement.size();
  bool of_bus = false;
  // Words in brackets qualify the head whole, a connector among them too
  // ("internal EMF (per phase value)").
  const bool bracketed = tokens[p].raw == "(";
  for (std::size_t q = p + 1; q < limit && phrase.complement.size() < kMaxComplementWords; ++q) {
    if (tokens[q].kind != TokenKind::Word) break;
    std::string w = without_apostrophes(tokens[q].text);
    if (in(clause_words().complement_fillers, w) || (bracketed && is_connector_word(w))) continue;
    if (is_connector_word(w)) break;
    of_bus = of_bus || list_reading::is_bus_word(w);
    phrase.complement.push_back(std::move(w));
    phrase.complement_positions.push_back(q);
  }
  if (in(clause_words().bus_only_openers, tokens[p].text) && !of_bus) {
    phrase.complement.resize(before);
    phrase.complement_positions.resize(before);
  }
}

// The position after a bracket at p that holds words and commas only and
// is followed by a word that goes on with the head (no connector): a
// remark inside the asked head.
std::optional<std::size_t> remark_inside_head(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end) {
  if (tokens[p].raw != "(") return std::nullopt;
  std::size_t q = p + 1;
  // Words in small letters: a symbol in capitals ("(nNsVth)") ends the head.
  while (q < end && ((tokens[q].kind == TokenKind::Word && tokens[q].raw == tokens[q].text) || tokens[q].raw == ","))
    ++q;
  if (q == p + 1 || q + 1 >= end || tokens[q].raw != ")") return std::nullopt;
  const AskToken& next = tokens[q + 1];
  if (next.kind != TokenKind::Word || is_connector_word(without_apostrophes(next.text))) return std::nullopt;
  return q + 1;
}

}  // namespace

bool is_participle(const std::string& word) {
  constexpr std::size_t kLeastStem = 3;
  static const std::vector<std::string>& endings = role_forms("participle_ending");
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) {
    return word.size() >= e.size() + kLeastStem && word.ends_with(e);
  });
}

bool ends_as_past_participle(std::string_view word) {
  static const std::vector<std::string>& endings = role_forms("past_participle_ending");
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) { return word.ends_with(e); });
}

// ---------------------------------------------------------------------------
// 2. Noun phrases and the asked words

NounPhrase read_noun_phrase(const std::vector<AskToken>& tokens, std::size_t start, std::size_t limit) {
  NounPhrase phrase;
  const std::size_t end = std::min(limit, tokens.size());
  std::size_t p = start;
  bool headed = false;
  while (p < end && !headed) {
    const AskToken& t = tokens[p];
    if (t.kind == TokenKind::Word) {
      std::string w = without_apostrophes(t.text);
      ++p;
      // A symbol between magnitude bars ("|A|") is no article.
      if (in(clause_words().leading_fillers, w) && !t.between_bars) continue;
      phrase.head.push_back(std::move(w));
      phrase.head_positions.push_back(p - 1);
      headed = true;
    } else if (t.kind == TokenKind::Number || (t.kind == TokenKind::Symbol && (t.raw == "'" || t.raw == "%"))) {
      // A value before the head ("the 100 m wind speed") with its unit.
      const std::optional<UnitRun> unit = t.kind == TokenKind::Number ? read_unit_after(tokens, p) : std::nullopt;
      p += 1 + (unit ? unit->tokens : 0);
    } else {
      complement_at(tokens, p, end, phrase);
      return phrase;
    }
  }
  while (p < end) {
    const AskToken& t = tokens[p];
    // A thing's number inside the head ("transformer 2 real power", "bus 3
    // voltage") belongs to it: the head goes on past it. A number with a
    // unit is a value ("the voltage 60 s after"), and so is a number after
    // a word that names a value as well as a unit ("declination day 172
    // spencer": the day of the year, no thing called day 172) or a short
    // name values are typed after ("sun elevation lat 23 decl 20").
    static const LexiconWords& unit_or_name = role_words("unit_or_name");
    static const LexiconWords& value_names = role_words("glued_name");
    const auto names_value = [&](const AskToken& w) { return unit_or_name.contains(w.text) || value_names.contains(w.text); };
    if (t.kind == TokenKind::Number && !phrase.head.empty() && p + 1 < end && tokens[p + 1].kind == TokenKind::Word &&
        !is_connector_word(without_apostrophes(tokens[p + 1].text)) && all_ascii_digits(t.raw) &&
        !read_unit_after(tokens, p) && !names_value(tokens[p - 1])) {
      ++p;
      continue;
    }
    // A remark in brackets between the head's words ("the maximum
    // (breakdown) torque", "the minimum (reversible, isothermal) work")
    // restates them: the head goes on after it.
    if (const std::optional<std::size_t> after = remark_inside_head(tokens, p, end)) {
      p = *after;
      continue;
    }
    if (t.kind != TokenKind::Word) break;
    // A name before "=" and a value ("ghi z=60deg") names that value, no word asked.
    const TokenKind after_equals = p + 2 < tokens.size() && tokens[p + 1].raw == "=" ? tokens[p + 2].kind : t.kind;
    if (after_equals == TokenKind::Number || after_equals == TokenKind::Group) break;
    std::string w = without_apostrophes(t.text);
    // An article after a present participle before a superlative opens the
    // verb's object, which names the result: "the speed carrying the most energy".
    static const LexiconWords &article = role_words("article"), &most = role_words("superlative");
    const bool object = article.contains(w) && !phrase.head.empty() && is_participle(phrase.head.back()) &&
                        !ends_as_past_participle(phrase.head.back()) && p + 1 < end && most.contains(tokens[p + 1].text);
    if (object && ++p) continue;
    if (is_connector_word(w)) break;
    phrase.head.push_back(std::move(w));
    phrase.head_positions.push_back(p);
    ++p;
    if (phrase.head.size() == kMaxHeadWords) break;
  }
  if (p < end) complement_at(tokens, p, end, phrase);
  return phrase;
}

namespace {

// Whether the sentence holding the token at k ends with a question mark.
bool in_question_sentence(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::size_t end = list_reading::sentence_of(tokens, k).second;
  return end < tokens.size() && tokens[end].raw == "?";
}

}  // namespace

std::pair<std::size_t, std::size_t> find_question_clause(const std::vector<AskToken>& tokens) {
  std::size_t start = 0;
  std::optional<std::size_t> opener;  // "what", "which" or "how" of the sentence so far
  bool asked_with_mark = false;       // the clause so far is in a sentence that ends with "?"
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (is_end_mark(tokens[k], false)) opener.reset();
    if (!asks_at(tokens, k)) continue;
    // A request stated after a question ("What is the equation of time?
    // The warden wants the figures by the 15th.") is what the writer does
    // with the answer, not another question.
    const bool marked = in_question_sentence(tokens, k);
    if (asked_with_mark && !marked && request_at(tokens, k)) continue;
    // A verb after "what", "which" or "how" in the same sentence ends the
    // asked phrase ("what power does the model give"); it opens no clause.
    if (in(clause_words().asking_words, before_contraction(tokens[k].text)))
      opener = k;
    else if (opener)
      continue;
    start = k;
    asked_with_mark = marked;
  }
  std::size_t end = tokens.size();
  for (std::size_t k = start + 1; k < tokens.size(); ++k) {
    if (is_end_mark(tokens[k], false)) {
      end = k;
      break;
    }
  }
  return {start, end};
}

bool is_question_word(std::string_view word) { return in(clause_words().question_words, word); }

bool asks_amount_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& form : role_forms("amount_asked")) out.push_back(cut_pieces(form, ' '));
    return out;
  }();
  return std::any_of(forms.begin(), forms.end(), [&](const std::vector<std::string>& words) {
    if (words.empty() || k + 1 < words.size() || k >= tokens.size()) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
      if (tokens[k + 1 - words.size() + i].text != words[i]) return false;
    return true;
  });
}

namespace {

// has_question_word, given the start of the question clause
// (find_question_clause) already found.
bool clause_opens_asking(const std::vector<AskToken>& tokens, std::size_t start) {
  return start < tokens.size() && asks_at(tokens, start);
}

}  // namespace

bool has_question_word(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question) {
  return clause_opens_asking(tokens, (question ? *question : find_question_clause(tokens)).first);
}

namespace {

// Whether the words at k, before end, open with a percent sign apart from
// any number ("... . % regulation?"): it says the answer is asked in percent.
bool opens_with_percent(const std::vector<AskToken>& tokens, std::size_t k, std::size_t end) {
  return k + 1 < end && tokens[k].kind == TokenKind::Symbol && tokens[k].raw == "%" &&
         tokens[k + 1].kind == TokenKind::Word;
}

// A terse question that states its values, then an arrow and the words of
// what it asks ("a = 0.25, U = 12 m/s -> far wake velocity"): the words
// after the last arrow, when they are words only (an arrow between two
// lists of numbers pairs them), up to a comma before the unit the answer
// is asked in ("-> rotor angle at the limit, deg?") or a connector before
// the values it is asked from ("erbs -> dni from ghi 800, zen 25?").
std::optional<NounPhrase> phrase_after_arrow(const std::vector<AskToken>& tokens) {
  std::size_t end = tokens.size();
  while (end > 0 && is_end_mark(tokens[end - 1], false)) --end;
  for (std::size_t k = end; k > 0; --k) {
    std::optional<std::size_t> after = after_arrow(tokens, k - 1);
    if (!after) continue;
    if (*after >= end) return std::nullopt;
    // A percent sign apart before the words ("-> % voltage drop?") says
    // the answer is asked in percent: the words after it ask.
    if (opens_with_percent(tokens, *after, end)) ++*after;
    std::size_t j = *after;
    const auto values_after = [&](std::size_t k) {
      return std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(k), tokens.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const AskToken& t) { return t.kind == TokenKind::Number; });
    };
    while (j < end && tokens[j].kind == TokenKind::Word &&
           (j == *after || !is_connector_word(tokens[j].text) || !values_after(j)))
      ++j;
    if (j < end && j > *after && tokens[j].kind == TokenKind::Word) return read_noun_phrase(tokens, *after, j);
    if (j < end && j > *after && tokens[j].raw != ",") {
      // The unit asked written right after the words, or after their "in"
      // ("-> eff %?", "-> efficiency in %?"): the words end before it.
      const bool percent = tokens[j].raw == "%" && j + 1 == end;
      const std::optional<UnitRun> unit = percent ? std::nullopt : read_unit_after(tokens, j - 1);
      if (!percent && (!unit || j + unit->tokens != end)) return std::nullopt;
      if (in(clause_words().unit_asked, tokens[j - 1].text) && j - 1 > *after) --j;
      return read_noun_phrase(tokens, *after, j);
    }
    if (j < end) {
      if (j == *after || tokens[j].raw != "," || j + 1 >= end) return std::nullopt;
      const std::size_t unit_at = in(clause_words().unit_asked, tokens[j + 1].text) ? j + 1 : j;
      const std::optional<UnitRun> unit = read_unit_after(tokens, unit_at);
      if (!unit || unit_at + 1 + unit->tokens != end) return std::nullopt;
    }
    return read_noun_phrase(tokens, *after, j);
  }
  return std::nullopt;
}

// Where words asked from first end before the unit the answer is asked in,
// which closes them right before close: "regulation %", "losses in kW",
// "efficiency (%)" end before the unit, its "in" or its bracket, where the
// asked unit is read as it is after other asked words. A unit of some
// dimension written bare ("speed m/s") is left: none, as where no unit
// ends right before close or a token before it is no word.
std::optional<std::size_t> end_before_asked_unit(const std::vector<AskToken>& tokens, std::size_t first,
                                                 std::size_t close) {
  for (std::size_t u = first + 1; u < close && u < tokens.size(); ++u) {
    const bool bracketed = tokens[u - 1].raw == "(" && tokens[close - 1].raw == ")";
    const std::optional<UnitRun> run = read_unit_after(tokens, u - 1);
    if (!run || u + run->tokens + (bracketed ? 1 : 0) != close) continue;
    std::size_t cut = bracketed ? u - 1 : u;
    const bool after_in =
        cut > first + 1 && tokens[cut - 1].kind == TokenKind::Word && in(clause_words().unit_asked, tokens[cut - 1].text);
    if (after_in) --cut;
    if (!after_in && !bracketed && !is_dimensionless(run->unit.dim)) return std::nullopt;
    for (std::size_t k = first; k < cut; ++k)
      if (tokens[k].kind != TokenKind::Word) return std::nullopt;
    return cut;
  }
  return std::nullopt;
}

// Whether a phrase where a terse question asks states a value instead: a
// name right before a value ("...: tilt 30°, DNI 800 W/m², albedo 0.2?"),
// where the question then asks with its opening words, or a symbol
// assigned there ("...: a = 0.2, v = 10 m/s?"), which leaves no head.
// Whether the token at k is a dash: the tokens carry every dash as "-", and
// one standing apart from the tokens on both sides is a dash, not a minus
// sign or a hyphen.
bool dash_at(const std::vector<AskToken>& tokens, std::size_t k) {
  return k + 1 < tokens.size() && tokens[k].raw == "-" && tokens[k].after_space && tokens[k + 1].after_space;
}

// The words that only say a value is not exact ("about", "approximately").
const LexiconWords& neutral_words() {
  static const LexiconWords words = lexicon_words("neutral_words");
  return words;
}

bool states_a_value(const std::vector<AskToken>& tokens, const NounPhrase& phrase) {
  const LexiconWords& neutral = neutral_words();
  if (phrase.head_positions.empty()) return true;
  std::size_t after = phrase.head_positions.back() + 1;
  // A word that only says the value is not exact goes with it ("ghi about
  // 300 W/m2").
  while (after < tokens.size() && tokens[after].kind == TokenKind::Word && neutral.contains(tokens[after].text)) ++after;
  return after < tokens.size() && tokens[after].kind == TokenKind::Number;
}

// A sentence that opens with the name of its topic, not with a quantity
// said of something, runs from those words into a value or a comma with
// no word that links them ("h2 adiabatic (isentropic) compression 1 bar
// ...", "log law, 6.2 m/s ...", "actuator disc a=0.25, ...", "reindl: tilt
// 35 ..."); "Hour angle at 14:30 ..." opens with what it asks.
// A word that only says the value is not exact ("about 11kv") runs into
// the value as the value's own: it links the topic to nothing. A word that
// links the topic to the values ("actuator disc with a 0.3, ...") makes a
// linked topic, whose words may name a quantity as well as a topic.
enum class Topic { none, named, linked };

Topic names_a_topic(const std::vector<AskToken>& tokens, std::size_t opening) {
  const LexiconWords& neutral = neutral_words();
  static const LexiconWords& topic_link = role_words("topic_link");
  static const LexiconWords& article = role_words("article");
  const auto value_follows = [&](std::size_t from) {
    for (std::size_t q = from; q < tokens.size() && !is_end_mark(tokens[q], true) && tokens[q].raw != ":"; ++q)
      if (tokens[q].kind == TokenKind::Number) return true;
    return false;
  };
  std::size_t depth = 0;
  for (std::size_t p = opening; p < tokens.size(); ++p) {
    const AskToken& t = tokens[p];
    if (t.raw == "(" || t.raw == ")") {
      depth = t.raw == "(" ? depth + 1 : (depth > 0 ? depth - 1 : 0);
      continue;
    }
    if (depth > 0) continue;
    if (t.kind == TokenKind::Number) return p > opening ? Topic::named : Topic::none;
    if (t.kind == TokenKind::Symbol) return (t.raw == "," || t.raw == ":") && p > opening ? Topic::named : Topic::none;
    // A symbol assigned its value ("actuator disc a=0.25, ...") starts the
    // values as a number does.
    if (t.kind == TokenKind::Word && p + 1 < tokens.size() && tokens[p + 1].raw == "=") return p > opening ? Topic::named : Topic::none;
    if (t.kind == TokenKind::Word && p + 1 < tokens.size() && tokens[p + 1].kind == TokenKind::Number &&
        neutral.contains(t.text))
      continue;
    // A word that links the topic to the values said of it ("actuator disc
    // with a 0.3, ...", "wind power for rho 1.225, ...") opens them, where
    // a value follows before the next mark.
    if (t.kind == TokenKind::Word && p > opening && topic_link.contains(t.text))
      return value_follows(p + 1) ? Topic::linked : Topic::none;
    // An article right before a number is a symbol typed before its value
    // ("actuator disc a 0.3, ..."): the values start there.
    if (t.kind == TokenKind::Word && p > opening && article.contains(t.text) && p + 1 < tokens.size() &&
        tokens[p + 1].kind == TokenKind::Number)
      return Topic::named;
    if (t.kind != TokenKind::Word || is_connector_word(t.text)) return Topic::none;
  }
  return Topic::none;
}

// In a sentence that opens with a value or a topic, not with what it
// asks, the words after the last comma ask when they state no value and
// are more than the answer's unit: "r 1.2 ohm, x 1.8 ohm, regulation?",
// "noct 47c, amb 10c, cell temp in kelvin?"; after "..., deg?" the
// question asks with its opening words, and "Day length in Oslo (...),
// UTC+1?" asks for what it opens with.

std::optional<NounPhrase> asked_after_comma(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::size_t end = tokens.size() - 1;
  std::size_t opening = k - 1;
  while (opening > 0 && !is_end_mark(tokens[opening - 1], false)) --opening;
  const bool opens_with_value =
      tokens[opening].kind == TokenKind::Number || states_a_value(tokens, read_noun_phrase(tokens, opening, k - 1));
  const Topic topic = opens_with_value ? Topic::none : names_a_topic(tokens, opening);
  if (!opens_with_value && topic == Topic::none) return std::nullopt;
  if (k < end && tokens[k].kind == TokenKind::Word && in(clause_words().ands, tokens[k].text)) ++k;
  // A percent sign before the words says how the answer is written ("...,
  // % efficiency?"), as one after them does.
  if (opens_with_percent(tokens, k, end)) ++k;
  if (k >= end || tokens[k].kind != TokenKind::Word ||
      (!tokens[k].between_bars && (is_connector_word(tokens[k].text) || in(clause_words().statement_openers, tokens[k].text))))
    return std::nullopt;
  if (const std::optional<UnitRun> unit = read_unit_after(tokens, k - 1); unit && k + unit->tokens >= end)
    return std::nullopt;
  NounPhrase phrase = read_noun_phrase(tokens, k, end);
  if (states_a_value(tokens, phrase)) return std::nullopt;
  // After a linked topic, only words after a comma that name a quantity and
  // no more ask ("..., rotor power?", "..., thrust in kN?"); words said of
  // something else ("..., all other losses at their defaults?") state a
  // condition, and the opening words ask.
  static const LexiconWords& unit_asked = role_words("unit_asked");
  if (topic == Topic::linked) {
    const std::size_t after = phrase.head.empty() ? k : phrase.head_positions.back() + 1;
    if (tokens[k - 1].raw != "," || phrase.head.empty() ||
        (after < end && !(tokens[after].kind == TokenKind::Word && unit_asked.contains(tokens[after].text))))
      return std::nullopt;
  }
  for (const JsonValue& row : reader_lexicon().section("asked_units"))
    if (phrase.head == cut_pieces(row_text(row, "word"), ' ')) return std::nullopt;
  // A degree said after the words ("critical clearing angle deg?") is the
  // unit asked, which the question clause reads with its words.
  static const LexiconWords& degree = role_words("degree");
  if (!phrase.head.empty() && degree.contains(phrase.head.back())) return std::nullopt;
  return phrase;
}

// The words between the last value with its unit and the closing "?",
// read as asked_after_comma reads the words after a comma; none where a
// mark or no word stands there.
std::optional<NounPhrase> asked_after_last_value(const std::vector<AskToken>& tokens) {
  const std::size_t end = tokens.size() - 1;
  // Only a run typed without a mark: a comma or colon before leaves the
  // words after it to ask.
  for (std::size_t k = 0; k < end; ++k)
    if (tokens[k].kind == TokenKind::Symbol && (tokens[k].raw == "," || tokens[k].raw == ":" || is_end_mark(tokens[k], false)))
      return std::nullopt;
  // The words may close with a percent sign apart, the answer's unit
  // ("... 1.5Mvar voltage drop %?"), as after a comma.
  const std::size_t words_end = end > 0 && tokens[end - 1].kind == TokenKind::Symbol && tokens[end - 1].raw == "%" &&
                                        tokens[end - 1].after_space
                                    ? end - 1
                                    : end;
  std::size_t k = words_end;
  while (k > 0 && tokens[k - 1].kind == TokenKind::Word) --k;
  // The words may open with the last value's unit ("1.8 ohm efficiency").
  std::size_t value = k;
  while (value > 0 && tokens[value - 1].kind != TokenKind::Number) {
    if (tokens[value - 1].kind != TokenKind::Word) return std::nullopt;
    --value;
  }
  if (value == 0 || k == words_end) return std::nullopt;
  const std::size_t number = value - 1;
  std::size_t first = number + 1;
  if (const std::optional<UnitRun> unit = read_unit_after(tokens, number)) first += unit->tokens;
  if (first >= words_end || first == 0 || tokens[first].kind != TokenKind::Word) return std::nullopt;
  // "eot day 200 spencer formula?": a method named last names no result.
  static const LexiconWords method_nouns = lexicon_words("method_nouns");
  for (std::size_t k = first; k < end; ++k)
    if (method_nouns.contains(tokens[k].text)) return std::nullopt;
  std::optional<NounPhrase> phrase = asked_after_comma(tokens, first);
  if (!phrase || phrase->head.empty()) return std::nullopt;
  return phrase;
}

// In "what does/would <result> <model's noun> give" with no "for" after the
// verb (start at "what", the clause ending at end) the asked phrase is the
// words before the method's noun: "What does the physical IAM model give
// at 80 degrees?" asks for the IAM, "what would the ASHRAE IAM formula
// give" too. Nothing when the verb has "for" after it (the quantity is
// there), no method's noun before it or the words state a value.
std::optional<NounPhrase> asked_before_model_noun(const std::vector<AskToken>& tokens, std::size_t start,
                                                  std::size_t end) {
  static const LexiconWords method_nouns = lexicon_words("method_nouns");
  if (start + 3 >= end || end > tokens.size() || !opens_giving_clause(tokens, start)) return std::nullopt;
  for (std::size_t k = start + 3; k < end; ++k) {
    if (tokens[k].kind != TokenKind::Word || !in(clause_words().giving_verbs, tokens[k].text)) continue;
    if ((k + 1 < end && in(clause_words().giving_links, tokens[k + 1].text)) || !method_nouns.contains(tokens[k - 1].text))
      return std::nullopt;
    NounPhrase phrase = read_noun_phrase(tokens, start + 2, k - 1);
    if (phrase.head.empty() || !phrase.complement.empty() || states_a_value(tokens, phrase)) return std::nullopt;
    return phrase;
  }
  return std::nullopt;
}

// In "what does/would <model> give for <quantity>" (start at "what",
// the clause ending at end) the asked phrase is the quantity after "for":
// "What does the Faiman model give for the module temperature?". Nothing
// when the clause is written otherwise, or the words after "for" state a
// value ("give for a wind speed of 8 m/s"), a condition, not what is asked.
std::optional<NounPhrase> asked_after_giving_verb(const std::vector<AskToken>& tokens, std::size_t start,
                                                  std::size_t end) {
  if (std::optional<NounPhrase> named = asked_before_model_noun(tokens, start, end)) return named;
  if (const std::optional<std::pair<std::size_t, std::size_t>> model = giving_model_span(tokens, start, end)) {
    const std::size_t k = model->second;
    NounPhrase phrase = read_noun_phrase(tokens, k + 2, end);
    if (phrase.head.empty() || states_a_value(tokens, phrase)) return std::nullopt;
    const std::size_t after = phrase.head_positions.back() + 1;
    if (after + 1 < end && tokens[after].text == "of" && tokens[after + 1].kind == TokenKind::Number)
      return std::nullopt;
    return phrase;
  }
  return std::nullopt;
}

// Whether an asked phrase names no quantity, standing for one asked about
// before it: empty, or opening with a placeholder ("it", "the number") or
// a connector ("the value in degrees" leaves "in degrees").
bool stands_for_earlier(const NounPhrase& phrase) {
  return phrase.head.empty() || in(clause_words().placeholders, phrase.head.front()) || is_connector_word(phrase.head.front());
}

// The phrase a request at k asks for, read to the end of its sentence.
NounPhrase requested_phrase(const std::vector<AskToken>& tokens, std::size_t k) {
  const std::size_t end = list_reading::sentence_of(tokens, k).second;
  return read_noun_phrase(tokens, after_label_colon(tokens, k).value_or(k + 1), end);
}

// A message that asks twice, first naming what it wants ("I need the sun's
// declination on day 15."), then with a placeholder ("Could you send me
// the value in degrees?"): the position of the last request before the
// sentence of the question clause (start, end) when the clause's phrase
// stands for an earlier one and that request names a quantity. Nothing
// otherwise.
std::optional<std::size_t> request_named_before(const std::vector<AskToken>& tokens, std::size_t start,
                                                std::size_t end) {
  if (!clause_opens_asking(tokens, start) || asked_after_giving_verb(tokens, start, end) ||
      !stands_for_earlier(read_noun_phrase(tokens, after_label_colon(tokens, start).value_or(start + 1), end)))
    return std::nullopt;
  for (std::size_t k = list_reading::sentence_of(tokens, start).first; k > 0; --k) {
    if (!asks_at(tokens, k - 1)) continue;
    const NounPhrase phrase = requested_phrase(tokens, k - 1);
    if (stands_for_earlier(phrase) || states_a_value(tokens, phrase)) return std::nullopt;
    return k - 1;
  }
  return std::nullopt;
}

NounPhrase asked_phrase_as_written(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question);

// "How high is the sun?", "how high will the sun be above the horizon?":
// an extent asked after "how" (the lexicon's role "extent") is said of
// the subject after the verb, and the two are asked together where the
// lexicon's "result_names" name them so ("high sun": the solar
// elevation). Any other subject leaves the extent asked alone, which
// names no result: "how high is the zenith angle" is not the sun's
// height, nor is "how high is it".
NounPhrase with_subject_of_extent(const std::vector<AskToken>& tokens, NounPhrase phrase) {
  static const LexiconWords& extent = role_words("extent");
  static const LexiconWords& verbs = role_words("asked_clause_verb");
  if (phrase.head.size() != 1 || !extent.contains(phrase.head[0])) return phrase;
  const std::size_t k = phrase.head_positions[0];
  if (k == 0 || !in(clause_words().extent_askers, tokens[k - 1].text) || k + 2 >= tokens.size() ||
      !verbs.contains(tokens[k + 1].text))
    return phrase;
  const NounPhrase subject = read_noun_phrase(tokens, k + 2, list_reading::sentence_of(tokens, k).second);
  NounPhrase said_of = phrase;
  said_of.head.insert(said_of.head.end(), subject.head.begin(), subject.head.end());
  said_of.head_positions.insert(said_of.head_positions.end(), subject.head_positions.begin(),
                                subject.head_positions.end());
  const std::vector<std::string> named = with_result_names(said_of.head);
  return named.size() == said_of.head.size() && std::equal(named.begin(), named.end(), said_of.head.begin())
             ? phrase
             : said_of;
}

}  // namespace

// "How much does the frequency move?", "by how much will the voltage
// drop?": a verb of change (the lexicon's role "change_verb") that ends the
// asked head after "how much" and a verb that asks ("does", "will") asks
// the quantity's change, read as the noun "change"; "the percent voltage
// drop" is a noun, "when does the sun rise" asks a time.
NounPhrase asked_phrase(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question) {
  static const LexiconWords& change_verbs = role_words("change_verb");
  static const LexiconWords& asking = role_words("asks_yes_no");
  NounPhrase phrase = with_subject_of_extent(tokens, asked_phrase_as_written(tokens, question));
  if (phrase.head.size() < 2 || !change_verbs.contains(phrase.head.back())) return phrase;
  const std::size_t first = phrase.head_positions.front();
  // "how much does", "by how much will": an amount is asked ("when does
  // the sun rise" asks a time).
  for (std::size_t k = first; k > 0 && k + kMostWordsAfterAskingVerb > first; --k)
    if (tokens[k - 1].kind == TokenKind::Word && asking.contains(tokens[k - 1].text)) {
      if (k >= 3 && in(clause_words().change_amount_askers, tokens[k - 3].text + " " + tokens[k - 2].text))
        phrase.head.back() = "change";
      break;
    }
  return phrase;
}

namespace {

// The asked phrase of a terse question that states its values, then asks
// after its last comma, a mark, a colon or a dash; an empty phrase where
// one word alone asks nothing; none where the question is written
// otherwise.
std::optional<NounPhrase> asked_in_terse_question(const std::vector<AskToken>& tokens) {
  if (tokens.empty() || tokens.back().raw != "?") return std::nullopt;
  bool comma_seen = false;
  for (std::size_t k = tokens.size() - 1; k > 0; --k) {
    const std::string& raw = tokens[k - 1].raw;
    if (raw == "," && tokens[k - 1].kind == TokenKind::Symbol && !comma_seen) {
      comma_seen = true;
      if (std::optional<NounPhrase> phrase = asked_after_comma(tokens, k)) return *phrase;
      continue;
    }
    if (is_end_mark(tokens[k - 1], false)) {
      const std::size_t first = opens_with_percent(tokens, k, tokens.size() - 1) ? k + 1 : k;
      if (first + 1 < tokens.size() && tokens[first].kind == TokenKind::Word) {
        NounPhrase phrase = read_noun_phrase(tokens, first, tokens.size() - 1);
        if (!states_a_value(tokens, phrase)) return phrase;
      }
      // One word alone that is no noun ("total?") asks nothing the
      // topic before the values names.
      if (k + 2 == tokens.size() && tokens[k].kind == TokenKind::Word) return NounPhrase{};
      break;
    }
    const bool dash = dash_at(tokens, k - 1) && tokens[k].kind == TokenKind::Word;
    // A colon glued between numbers is a clock time's ("at 13:00 local
    // time?"): the question asks before it, not after it.
    if (raw == ":" && tokens[k].kind == TokenKind::Number && !tokens[k].after_space) break;
    if (raw == ":" || dash) {
      // Values after the colon ("Phase current of a delta load: 400 V
      // line voltage, 50 A line current?") leave the question asking with
      // its opening words; a value's name after it asks nothing.
      if (tokens[k].kind != TokenKind::Word) break;
      NounPhrase phrase = read_noun_phrase(tokens, k, tokens.size() - 1);
      if (!states_a_value(tokens, phrase)) return phrase;
      break;
    }
  }
  return std::nullopt;
}

// "What number should I use for the power in the wind?", "what figure do
// you get for the DC power?": a head of generic nouns alone ("number",
// "figure") names no quantity; the words after it up to "for", words that
// name nothing ("should I use", "do you get"), make it stand for the
// phrase after "for", which names what is asked. Where that phrase states
// a value ("for a 90 m rotor"), nothing names the asked quantity: the
// phrase is left empty, and no word of a stated value's own name ("air
// density 1.225") is read as it.
std::optional<NounPhrase> named_after_generic_head(const std::vector<AskToken>& tokens, std::size_t first,
                                                   std::size_t end) {
  constexpr std::size_t kMostWordsBeforeFor = 4;
  for (std::size_t k = first; k < end && k <= first + kMostWordsBeforeFor; ++k) {
    if (tokens[k].kind != TokenKind::Word) return std::nullopt;
    if (in(clause_words().generic_named_links, tokens[k].text)) {
      if (k == first) return std::nullopt;
      NounPhrase named = read_noun_phrase(tokens, k + 1, end);
      return named.head.empty() || states_a_value(tokens, named) ? NounPhrase{} : named;
    }
    if (!is_stop_word(tokens[k].text)) return std::nullopt;
  }
  return std::nullopt;
}

// named_after_generic_head for the clause's own phrase, where its head is
// generic nouns alone, or for a generic noun right after "what" ("what
// value should we use for ...").
std::optional<NounPhrase> named_after_generic(const std::vector<AskToken>& tokens, std::size_t start,
                                              std::size_t end, const NounPhrase& phrase) {
  if (start + 1 < end && in(clause_words().generic_askers, tokens[start].text) && is_generic_noun(tokens[start + 1].text))
    return named_after_generic_head(tokens, start + 2, end);
  if (phrase.head.empty() || !phrase.complement.empty() ||
      !std::all_of(phrase.head.begin(), phrase.head.end(), [](const std::string& w) { return is_generic_noun(w); }))
    return std::nullopt;
  return named_after_generic_head(tokens, phrase.head_positions.back() + 1, end);
}

NounPhrase asked_phrase_as_written(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question) {
  const auto [start, end] = question ? *question : find_question_clause(tokens);
  // "Solve" takes the equation; what is asked follows its "for" ("Solve the
  // single-diode equation for the voltage at 2 A", "solve for V").
  if (start < end && in(clause_words().solving_verbs, tokens[start].text))
    for (std::size_t k = start + 1; k + 1 < end; ++k)
      if (tokens[k].kind == TokenKind::Word && in(clause_words().solved_links, tokens[k].text))
        return read_noun_phrase(tokens, k + 1, end);
  if (clause_opens_asking(tokens, start)) {
    if (std::optional<NounPhrase> given = asked_after_giving_verb(tokens, start, end)) return *given;
    if (std::optional<std::size_t> request = request_named_before(tokens, start, end))
      return requested_phrase(tokens, *request);
    NounPhrase phrase = read_noun_phrase(tokens, after_label_colon(tokens, start).value_or(start + 1), end);
    return named_after_generic(tokens, start, end, phrase).value_or(std::move(phrase));
  }
  if (std::optional<NounPhrase> arrowed = phrase_after_arrow(tokens)) return *arrowed;
  // A terse question states its values, then asks after a colon, a dash
  // or the end of a sentence: "NOCT 46 °C, POA 600 W/m2: cell temperature?",
  // "GHI 600 W/m², day 100 — diffuse horizontal?", "... 0.2 pu. Fault
  // current in kA?".
  if (std::optional<NounPhrase> terse = asked_in_terse_question(tokens)) return *terse;
  // Words typed right after the last value and its unit in a run without
  // marks ("short line Vr 11 kV ... X 1.8 ohm efficiency?") ask, as the
  // words after a last comma do: the opening words name the topic.
  if (!tokens.empty() && tokens.back().raw == "?")
    if (std::optional<NounPhrase> phrase = asked_after_last_value(tokens)) return *phrase;
  // A terse question may ask first and state more after its question mark
  // ("... 0.3 pu. fault current in amps? 100MVA base, 33kV"): the text up
  // to the mark asks as a whole question ending there does.
  if (const std::optional<std::size_t> mark = last_question_mark(tokens); mark && *mark + 1 < tokens.size()) {
    const std::vector<AskToken> asking(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*mark) + 1);
    if (std::optional<NounPhrase> terse = asked_in_terse_question(asking)) return *terse;
    if (std::optional<NounPhrase> phrase = asked_after_last_value(asking)) return *phrase;
  }
  // A percent sign apart opening the words asked up to the question mark
  // ("% voltage drop? Vs 11 kV ...") says the answer is asked in percent,
  // as after a comma: the words after it ask.
  if (end < tokens.size() && tokens[end].raw == "?" && opens_with_percent(tokens, start, end)) {
    NounPhrase asked = read_noun_phrase(tokens, start + 1, end);
    if (!asked.head.empty() && !states_a_value(tokens, asked)) return asked;
  }
  if (tokens.empty() || tokens[0].kind != TokenKind::Word || in(clause_words().statement_openers, tokens[0].text)) return {};
  // A topic, a colon or a dash, then what is asked up to a question mark
  // ("reindl: whats the incidence angle? tilt 15 ..."): the words before
  // the colon name the topic, not what the question asks.
  if (end < tokens.size() && tokens[end].raw == "?")
    for (std::size_t c = start + 1; c + 1 < end; ++c) {
      const bool dash = dash_at(tokens, c);
      if (tokens[c].kind != TokenKind::Symbol || (tokens[c].raw != ":" && !dash)) continue;
      if (tokens[c + 1].kind != TokenKind::Word) break;
      // Values after the colon ("Far-wake speed: a 0.2, ...?") leave the
      // question asking with its opening words.
      NounPhrase asked = read_noun_phrase(tokens, c + 1, end);
      if (!states_a_value(tokens, asked)) return asked;
      break;
    }
  // A topic, a comma, then what is asked up to the colon that opens the
  // values ("isotropic sky, beam part on the panel: tilt 25 ..."): the
  // topic names the model, the words after the comma what is asked.
  if (std::size_t comma = start; comma < tokens.size()) {
    while (comma < tokens.size() && tokens[comma].kind == TokenKind::Word) ++comma;
    std::size_t colon = comma + 1;
    while (colon < tokens.size() && tokens[colon].kind == TokenKind::Word) ++colon;
    // The words may close with the unit the answer is asked in ("long
    // line, regulation %? Vr ...", "..., losses in kW: ..."): they end
    // before it.
    std::size_t words_end = colon;
    if (comma < tokens.size() && tokens[comma].raw == "," && colon < tokens.size() && tokens[colon].raw != ":" &&
        tokens[colon].raw != "?")
      for (std::size_t close = colon; close < tokens.size() && close <= colon + kMaxUnitTokens; ++close)
        if (tokens[close].raw == ":" || tokens[close].raw == "?") {
          if (const std::optional<std::size_t> cut = end_before_asked_unit(tokens, comma + 1, close)) {
            words_end = *cut;
            colon = close;
          }
          break;
        }
    if (comma > start && colon > comma + 1 && colon < tokens.size() && tokens[comma].raw == "," &&
        (tokens[colon].raw == ":" || tokens[colon].raw == "?")) {
      NounPhrase asked = read_noun_phrase(tokens, comma + 1, words_end);
      if (!asked.head.empty() && !states_a_value(tokens, asked)) return asked;
    }
  }
  NounPhrase phrase = read_noun_phrase(tokens, start, end);
  // A terse question that opens with what it asks and runs on into its
  // values ("erbs dhi ghi 300 W/m2 ..."): the word right before the first
  // value names that value, not what is asked; a verb or a neutral word
  // between the name and the value goes with the value ("erbs dhi ghi
  // shows 300 W/m2", "... ghi about 300 W/m2").
  if (phrase.complement.empty() && phrase.head.size() > 1 && states_a_value(tokens, phrase)) {
    const LexiconWords& neutral = neutral_words();
    while (phrase.head.size() > 2 && (is_verb_word(phrase.head.back()) || neutral.contains(phrase.head.back()))) {
      phrase.head.pop_back();
      phrase.head_positions.pop_back();
    }
    phrase.head.pop_back();
    phrase.head_positions.pop_back();
  }
  return phrase;
}

}  // namespace

std::optional<std::size_t> last_question_mark(const std::vector<AskToken>& tokens) {
  for (std::size_t k = tokens.size(); k > 0; --k)
    if (tokens[k - 1].kind == TokenKind::Symbol && tokens[k - 1].raw == "?") return k - 1;
  return std::nullopt;
}

std::vector<std::string> asked_words(const std::vector<AskToken>& tokens) { return asked_phrase(tokens).head; }

std::pair<std::size_t, std::size_t> asked_clause(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question) {
  const auto [start, end] = question ? *question : find_question_clause(tokens);
  if (std::optional<std::size_t> request = request_named_before(tokens, start, end))
    return {*request, list_reading::sentence_of(tokens, *request).second};
  return {start, end};
}

std::optional<std::pair<std::size_t, std::size_t>> giving_model_span(const std::vector<AskToken>& tokens,
                                                                     std::size_t start, std::size_t end) {
  if (start + 2 >= end || end > tokens.size() || !opens_giving_clause(tokens, start)) return std::nullopt;
  for (std::size_t k = start + 2; k + 2 < end; ++k)
    if (tokens[k].kind == TokenKind::Word && in(clause_words().giving_verbs, tokens[k].text) &&
        in(clause_words().giving_links, tokens[k + 1].text))
      return std::pair{start + 2, k};
  return std::nullopt;
}

}  // namespace qv
