// Quotients written in words, in a question and in a result's meaning, and
// the result a question's quotient names (quotients.h).
#include "reader/quotients.h"

#include <algorithm>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/text_hash.h"
#include "reader/lexicon.h"
#include "reader/reading_helpers.h"

namespace qv {

// Meanings whose sides are kept per thread; a model's meanings are few,
// and past the bound (many models read in one thread) a meaning is read
// anew each time.
constexpr std::size_t kMaxKeptMeaningSides = 4096;

namespace {

// The lexicon's quotient forms ("divided by", "over"), each cut into its
// words once.
const std::vector<std::vector<std::string>>& quotient_form_words() {
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& form : role_forms("quotient")) out.push_back(cut_pieces(form, ' '));
    return out;
  }();
  return forms;
}

}  // namespace

std::optional<QuotientSides> quotient_sides(const std::vector<AskToken>& tokens, std::size_t start,
                                            std::size_t end, bool whole) {
  static const std::vector<std::vector<std::string>>& quotient = quotient_form_words();
  static const LexiconWords& ratio = role_words("ratio");
  static const LexiconWords& ratio_to = role_words("ratio_to");
  static const LexiconWords& article = role_words("article");
  const auto stops = [&](std::size_t k) { return !whole && tokens[k].kind != TokenKind::Word; };
  bool ratio_named = false;
  for (std::size_t k = start; k < end && !stops(k); ++k)
    if (tokens[k].kind == TokenKind::Word && ratio.contains(tokens[k].text)) ratio_named = true;
  // The words of a quotient form that start at k, or 0.
  const auto form_at = [&](std::size_t k) -> std::size_t {
    for (const std::vector<std::string>& parts : quotient) {
      if (k + parts.size() > end) continue;
      bool all = true;
      for (std::size_t i = 0; i < parts.size() && all; ++i)
        all = tokens[k + i].kind == TokenKind::Word && tokens[k + i].text == parts[i];
      if (all) return parts.size();
    }
    return ratio_named && tokens[k].kind == TokenKind::Word && ratio_to.contains(tokens[k].text) ? 1 : 0;
  };
  std::vector<std::string> before, after, written;
  bool marked = false;
  for (std::size_t k = start; k < end && !stops(k);) {
    if (tokens[k].kind != TokenKind::Word) {
      ++k;
      continue;
    }
    const std::string& w = tokens[k].text;
    // An article opens a side ("the ratio of the real-gas to the ideal-gas
    // work"); it ends none.
    if (article.contains(w)) {
      written.push_back(w);
      ++k;
      continue;
    }
    if (!marked) {
      if (const std::size_t n = form_at(k)) {
        marked = true;
        for (std::size_t i = k; i < k + n; ++i) written.push_back(tokens[i].text);
        k += n;
        continue;
      }
      // "of" after the ratio opens its first side ("the ratio of A to B");
      // another word that ends a noun phrase ends it before any quotient.
      const bool of_ratio = k > start && ratio.contains(tokens[k - 1].text);
      if (!whole && is_connector_word(w) && !of_ratio) return std::nullopt;
      if (!ratio.contains(w)) before.push_back(w);
    } else {
      if (!whole && is_connector_word(w)) break;
      if (!ratio.contains(w)) after.push_back(w);
    }
    written.push_back(w);
    ++k;
  }
  if (!marked || before.empty() || after.empty()) return std::nullopt;
  QuotientSides sides;
  for (const std::string& w : content_words(join(before, " "))) sides.numerator.insert(w);
  for (const std::string& w : content_words(join(after, " "))) sides.denominator.insert(w);
  sides.numerator_words = std::move(before);
  sides.denominator_words = std::move(after);
  sides.ratio_named = ratio_named;
  sides.written = join(written, " ");
  return sides;
}

bool is_quotient_word(std::string_view word) {
  static const std::vector<std::vector<std::string>>& quotient = quotient_form_words();
  if (role_words("ratio").contains(word) || role_words("ratio_to").contains(word)) return true;
  return std::any_of(quotient.begin(), quotient.end(), [&](const std::vector<std::string>& parts) {
    return std::find(parts.begin(), parts.end(), word) != parts.end();
  });
}

namespace {

// Whether the quotient compares two quantities of one kind: a ratio named,
// or a word said on both sides ("the real-gas work over the ideal-gas
// work").
bool of_one_kind(const QuotientSides& asked) {
  return asked.ratio_named || std::any_of(asked.numerator.begin(), asked.numerator.end(), [&](const std::string& w) {
           return asked.denominator.contains(w);
         });
}

// Whether the word is one the capability's name says of all its results
// and none names as its own noun: "isothermal" of a "Minimum (isothermal)
// work to compress hydrogen" ("the ratio of real-gas to ideal-gas
// isothermal work").
bool said_of_every_result(const ProcedureWords& words, const std::string& w) {
  return words.name_and_topic.contains(w) && std::none_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
           return !o.head.empty() && normalize_word(o.head.back()) == w;
         });
}

// Whether every word written on one side of the asked quotient is held by
// the same side of the result's, itself or by a piece of it ("real" of
// "real-gas"), or by the result's other side where the asked other side
// says it too: "the real over ideal work" writes the work once for both.
bool side_held(const ProcedureWords& words, const std::vector<std::string>& written, const WordSet& own,
               const WordSet& other, const WordSet& asked_other) {
  return std::all_of(written.begin(), written.end(), [&](const std::string& raw) {
    const std::string w = normalize_word(raw);
    if (passed_over(w) || said_of_every_result(words, w)) return true;
    std::vector<std::string> forms{w};
    if (w.find('-') != std::string::npos)
      for (const std::string& piece : cut_pieces(w, '-')) forms.push_back(normalize_word(piece));
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& f) {
      return own.contains(f) || (other.contains(f) && asked_other.contains(f));
    });
  });
}

// Whether every word that only one side of the result's quotient holds is
// said on that side of the asked one.
bool sides_told(const WordSet& own, const WordSet& other, const WordSet& asked_own) {
  return std::all_of(own.begin(), own.end(),
                     [&](const std::string& w) { return other.contains(w) || asked_own.contains(w); });
}

}  // namespace

namespace {

// The sides of the output's meaning, without its remarks ("(= Z)"). The
// sides depend on the meaning's text alone: each is read once per thread,
// and the reference stays good until the next call.
const std::optional<QuotientSides>& meaning_sides(const OutputDecl& output) {
  thread_local std::unordered_map<std::string, std::optional<QuotientSides>, TextHash, std::equal_to<>> kept;
  thread_local std::optional<QuotientSides> unkept;
  if (const auto at = kept.find(output.meaning); at != kept.end()) return at->second;
  const std::vector<AskToken>& meaning = tokens_of_text(to_lower_case(without_remarks(output.meaning)));
  std::optional<QuotientSides> sides = quotient_sides(meaning, 0, meaning.size(), true);
  if (kept.size() < kMaxKeptMeaningSides) return kept.emplace(output.meaning, std::move(sides)).first->second;
  unkept = std::move(sides);
  return unkept;
}

}  // namespace

bool is_quotient(const OutputDecl& output) { return meaning_sides(output).has_value(); }

std::optional<QuotientOutput> output_by_quotient(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                const Annotation& question) {
  const NounPhrase& phrase = question.asked_phrase;
  if (phrase.head_positions.empty()) return std::nullopt;
  const std::size_t end = std::min(question.clause.second, question.tokens.size());
  const std::optional<QuotientSides> asked = quotient_sides(question.tokens, phrase.head_positions.front(), end, false);
  if (!asked) return std::nullopt;
  // Two quantities of other kinds are a quotient where the quotient word
  // follows the asked noun ("the GMD over the largest spacing"); further on
  // it may say when or where ("carries the most energy over the year").
  const std::size_t next = phrase.head_positions.back() + 1;
  if (!of_one_kind(*asked) && (next >= end || !is_quotient_word(question.tokens[next].text))) return std::nullopt;
  QuotientOutput out;
  for (const OutputDecl& output : procedure.outputs) {
    const std::optional<QuotientSides>& result = meaning_sides(output);
    if (!result) continue;
    if (side_held(words, asked->numerator_words, result->numerator, result->denominator, asked->denominator) &&
        side_held(words, asked->denominator_words, result->denominator, result->numerator, asked->numerator) &&
        sides_told(result->numerator, result->denominator, asked->numerator) &&
        sides_told(result->denominator, result->numerator, asked->denominator))
      out.tied.push_back(output.symbol);
  }
  if (out.tied.size() == 1) {
    out.symbol = out.tied[0];
    out.tied.clear();
  }
  return out;
}

}  // namespace qv
