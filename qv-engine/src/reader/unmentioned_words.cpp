// The unknown-word check of a reading (unmentioned_words.h): a word of the
// question the capability does not mention refuses the reading, naming it.
#include "reader/unmentioned_words.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "base/text_pieces.h"
#include "model/units.h"
#include "reader/annotate.h"
#include "reader/asked_phrase.h"
#include "reader/asked_parts.h"
#include "reader/asked_words_after.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/output_naming.h"
#include "reader/question_text.h"
#include "reader/quotients.h"
#include "reader/reading_helpers.h"
#include "reader/recogniser_words.h"
#include "reader/reading.h"
#include "reader/value_phrases.h"

namespace qv {

namespace {

constexpr std::string_view kOperatorSymbols = "/+*|";

}  // namespace

bool capability_has_word(const IndexedCapability& capability, const std::string& word) {
  return std::any_of(capability.word_groups.begin(), capability.word_groups.end(),
                     [&](const WordGroup& g) { return g.words.contains(word); });
}

// Whether a capability of the same field has the word: a "motor" is a thing
// of the machines that the synchronous speed calls a machine.
bool field_has_word(const ReaderIndex& index, const IndexedCapability& capability, const std::string& word) {
  const auto field = index.field_words.find(topic_field(capability.topic));
  return field != index.field_words.end() && field->second.contains(word);
}

namespace {

// Whether a word has a synonym row whose words the capability's field all
// has: "temp" of a temperature, "H2" of hydrogen.
bool means_field_word(const ReaderIndex& index, const IndexedCapability& capability, const std::string& word) {
  const std::vector<std::string>& means = synonym_words(word);
  return !means.empty() &&
         std::all_of(means.begin(), means.end(), [&](const std::string& m) { return field_has_word(index, capability, m); });
}

// Whether a word has a qualifier row whose meaning words the capability
// itself has: "module" of the surface an angle of incidence is on ("the
// angle of incidence on the modules"), as "panel" is.
bool qualifies_capability_word(const IndexedCapability& capability, const std::string& word) {
  const std::vector<std::string>& means = qualifier_meanings(word);
  return !means.empty() &&
         std::all_of(means.begin(), means.end(), [&](const std::string& m) { return capability_has_word(capability, m); });
}

// The Ω sign and the ohm sign are units even where no number precedes them.
bool is_ohm_sign(std::string_view raw) { return raw == "\u03A9" || raw == "\u2126"; }

bool is_stated_value(const AskToken& t) { return t.kind == TokenKind::Number || t.kind == TokenKind::Group; }

}  // namespace

// Whether the word at p comes right before a stated value, a number or a
// list: such a word says what the value is ("drawing" of "a load drawing
// 20 A").
bool before_stated_value(const std::vector<AskToken>& tokens, std::size_t p) {
  return p + 1 < tokens.size() && is_stated_value(tokens[p + 1]);
}

// Whether the word at p comes right before a stated value or right after
// one and its unit, which says what the value is as well ("a 12.8 V
// module").
bool beside_stated_value(const ReadingWork& work, std::size_t p) {
  if (before_stated_value(work.tokens, p)) return true;
  // Through a preposition: "delivered at 33 kV", "starting from 0.6".
  static const LexiconWords& prepositions = role_words("preposition_before_value");
  if (p + 1 < work.tokens.size() && work.tokens[p + 1].kind == TokenKind::Word &&
      prepositions.contains(work.tokens[p + 1].text) &&
      before_stated_value(work.tokens, p + 1))
    return true;
  std::size_t k = p;
  while (k > 0 && work.unit_token[k - 1]) --k;
  return k < p && k > 0 && is_stated_value(work.tokens[k - 1]);
}

namespace {

// Whether the word at p is the question's verb: after its auxiliary
// ("does", "will") in the question clause [start, end), and last before
// the clause's end or a word that links on ("does the slack bus supply?",
// "does the motor run at", "what efficiency will it run at?"). It says
// what the subject does, not what is asked.
bool is_question_verb(const std::vector<AskToken>& tokens, std::size_t start, std::size_t end, std::size_t p) {
  static const LexiconWords& auxiliaries = role_words("question_auxiliary");
  const bool after_auxiliary =
      std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(start), tokens.begin() + static_cast<std::ptrdiff_t>(p),
                  [](const AskToken& t) { return auxiliaries.contains(t.text); });
  if (!after_auxiliary || p == 0 || auxiliaries.contains(tokens[p - 1].text)) return false;
  // A particle of the verb comes with it ("does the model end up using?",
  // "what energy do we end up with?"), and a participle may follow it.
  static const LexiconWords& particles = role_words("verb_particle");
  static const LexiconWords& participle = role_words("participle_ending");
  std::size_t after = p + 1;
  if (after < end && tokens[after].kind == TokenKind::Word && particles.contains(tokens[after].text)) {
    ++after;
    if (after < end && tokens[after].kind == TokenKind::Word &&
        std::any_of(participle.begin(), participle.end(), [&](const std::string& e) {
          return tokens[after].text.size() > e.size() + 2 && tokens[after].text.ends_with(e);
        }))
      ++after;
  }
  return after >= end || tokens[after].kind == TokenKind::Symbol ||
         (tokens[after].kind == TokenKind::Word && is_connector_word(tokens[after].text));
}



bool in_asked_phrase(const NounPhrase& phrase, std::size_t p) {
  return std::find(phrase.head_positions.begin(), phrase.head_positions.end(), p) != phrase.head_positions.end() ||
         std::find(phrase.complement_positions.begin(), phrase.complement_positions.end(), p) !=
             phrase.complement_positions.end();
}

}  // namespace

// Whether the word at p is in the asked phrase's complement and names what
// a result of this capability is of without telling results apart ("the
// angle of incidence of the beam radiation": the angle is the beam's).
bool names_subject_of_result(const ReadingWork& work, const NounPhrase& phrase, std::size_t p,
                             const std::string& piece) {
  if (std::find(phrase.complement_positions.begin(), phrase.complement_positions.end(), p) ==
      phrase.complement_positions.end())
    return false;
  const std::vector<std::string>& of = result_subject_of(piece);
  return std::any_of(of.begin(), of.end(), [&](const std::string& w) { return work.words.result_vocabulary.contains(w); });
}

namespace {



// Whether the word at p, outside the asked phrase, runs through a word or
// two into a stated value, and the reading has placed every stated value:
// the word is part of that value's name ("times" of "thermal voltage times
// ideality 0.03 V"), not of what is asked ("twice the fill factor of a cell
// with ...").
bool names_a_placed_value(const ReadingWork& work, const NounPhrase& phrase, std::size_t p) {
  constexpr std::size_t kNameWords = 3;
  if (work.reading.unread != 0 || !work.reading.needs.empty() || in_asked_phrase(phrase, p)) return false;
  std::size_t k = p + 1;
  while (k < work.tokens.size() && k <= p + kNameWords && work.tokens[k].kind == TokenKind::Word &&
         !is_operator_word(work.tokens[k].text) && !in_asked_phrase(phrase, k))
    ++k;
  return k > p + 1 && k < work.tokens.size() && is_stated_value(work.tokens[k]);
}

// What the check below asks of the word token at k that no capability
// changes, found once per annotation as the readings ask.
const TokenPieces& word_pieces(const Annotation& question, std::size_t k) {
  return question.read_once.kept_pieces(question.tokens.size(), k, [&](TokenPieces& token) {
    const AskToken& t = question.tokens[k];
    token.method_noun = is_method_noun(t.text);
    token.neutral = in_neutral_phrase(question.tokens, k);
    token.capitals = written_in_capitals(without_possessive(t.raw));
    if (t.text.find('-') != std::string::npos) token.whole_means = synonym_words(normalize_word(t.text));
    for (std::string_view raw_piece : TextPieces(t.text, '-')) {
      std::string piece = normalize_word(without_apostrophes(raw_piece));
      if (is_stop_word(piece) || utf8::length(piece) < 2) continue;
      const bool operator_word = is_operator_word(piece);
      const bool says_nothing = is_connector_word(piece) || is_generic_noun(piece);
      token.pieces.push_back({std::move(piece), operator_word, says_nothing});
    }
  });
}

// The words of the asked head that the lexicon reads as another name of
// a result ("capacity factor"), read as that name's meaning.
WordSet renamed_head_words(const NounPhrase& phrase) {
  WordSet renamed;
  const std::vector<std::string> named = with_result_names(phrase.head);
  for (const std::string& w : phrase.head)
    if (std::find(named.begin(), named.end(), w) == named.end()) renamed.insert(normalize_word(w));
  return renamed;
}

// Whether the token is a hyphenated word the lexicon knows whole
// ("direct-on-line" of a motor's start) and the capability has every word
// it means: read as those words then, its pieces ("direct") aside.
bool known_whole(const IndexedCapability& capability, const TokenPieces& token) {
  return !token.whole_means.empty() &&
         std::all_of(token.whole_means.begin(), token.whole_means.end(),
                     [&](const std::string& w) { return capability_has_word(capability, w); });
}

// The position of the asked head's last word where the head is read
// without it, cut as a verb, or as another word, the result it names
// ("supplied" by a bus read as its injection): no word to know apart
// there. The end of the tokens where the head is read as written.
std::size_t head_word_read_apart(const ReadingWork& work, const NounPhrase& phrase) {
  const std::vector<std::string> head_read = asked_head(work.words, phrase, work.annotation);
  const bool apart =
      head_read.size() < phrase.head.size() || (!head_read.empty() && head_read.back() != phrase.head.back());
  return apart ? phrase.head_positions.back() : work.tokens.size();
}

}  // namespace

// Check 2: a word of the question that this capability does not mention.
// The tokens of a unit are neither words nor operators ("m/s", "kW"), and
// a form of one of the capability's own words is one of them ("rated" of
// a rating). Operator words and words in capitals are compared as written.
namespace {

// (Not in a capability that takes a list: there "p2", "x12" may say a
// bus's or a branch's value, which its own steps read.)
std::optional<std::string> symbol_glued_to_digits(const ReadingWork& work) {
  if (std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                  [](const InputDecl& d) { return is_list_input(d); }))
    return std::nullopt;
  const auto symbol_of_capability = [&](const std::string& lower) {
    return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                       [&](const InputDecl& d) { return to_lower_case(d.symbol) == lower; }) ||
           std::any_of(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                       [&](const OutputDecl& d) { return to_lower_case(d.symbol) == lower; });
  };
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word || work.used[k] || work.unit_token[k]) continue;
    const std::size_t digits = t.raw.find_first_of("0123456789");
    if (digits == 0 || digits == std::string::npos ||
        !std::all_of(t.raw.begin() + static_cast<std::ptrdiff_t>(digits), t.raw.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
      continue;
    const std::string whole = to_lower_case(t.raw);
    if (symbol_of_capability(whole) || !synonym_words(whole).empty()) continue;
    if (symbol_of_capability(to_lower_case(t.raw.substr(0, digits)))) return whole;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unmentioned_word(const ReadingWork& work, const IndexedCapability& capability,
                                            const NounPhrase& phrase, bool quotient_read) {
  const ReaderIndex& index = work.index;
  const std::optional<std::size_t> target =
      work.reading.target ? output_index(work.procedure, *work.reading.target) : std::nullopt;
  // A unit asked alone ("..., kvar?") or counted in ("how many kilograms")
  // is a unit, not a word.
  const auto within = [](const std::optional<AskedUnit>& unit, std::size_t k) {
    return unit && ((k >= unit->position && k < unit->position + unit->tokens) ||
                    (k >= unit->per_position && k < unit->per_position + unit->per_tokens));
  };
  const auto in_unit_alone = [&](std::size_t k) {
    return within(work.annotation.unit_alone, k) || within(work.annotation.counted_unit, k);
  };
  // The symbol of one of the capability's own inputs ("V1 1.05") names it.
  const auto own_symbol = [&](const std::string& text) {
    return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                       [&](const InputDecl& d) { return to_lower_case(d.symbol) == text; });
  };
  // An input's symbol with digits glued on ("d10", "k12") that is no
  // symbol of the capability itself (as "z0" or "h1" are) is a value
  // typed without its blank or a symbol mistyped: never left unread, which
  // would leave that input at its default.
  if (const std::optional<std::string> glued = symbol_glued_to_digits(work)) return glued;
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    // A name a step has taken (a method's, a fault type's) is read already.
    if (t.kind != TokenKind::Word || work.unit_token[k] || in_unit_alone(k) || work.used[k] || !written_in_capitals(t.raw))
      continue;
    const std::vector<char32_t> chars = utf8::decode_all(t.raw);
    if (!std::any_of(chars.begin(), chars.end(), is_letter)) continue;
    std::string w = normalize_word(t.text);
    // A neutral word of the lexicon written in capitals ("CET", "UTC") says
    // nothing of a value or of what is asked, whatever it names elsewhere.
    if (phrase_index().neutral_by_word.contains(w)) continue;
    if (index.idf.contains(w) && !own_symbol(t.text) && !capability_has_word(capability, w) &&
        !means_field_word(index, capability, w) && !qualifies_capability_word(capability, w))
      return w;
  }
  const float threshold = mention_threshold(index);
  const auto [start, end] = work.annotation.clause;
  const WordSet renamed = renamed_head_words(phrase);
  const std::size_t verb_after_head = head_word_read_apart(work, phrase);
  for (std::size_t k = start; k < end && k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (work.unit_token[k] || in_unit_alone(k) || is_ohm_sign(t.raw)) continue;
    if (t.kind == TokenKind::Symbol) {
      // A sign that a step read as part of a value ("20 kV / 400 V") is none.
      if (work.used[k]) continue;
      // A slash between two words written together parts names, not
      // quantities ("glass/glass", "Snell/Fresnel").
      const bool between_words = k > 0 && k + 1 < work.tokens.size() && t.raw == "/" && !t.after_space &&
                                 work.tokens[k - 1].kind == TokenKind::Word &&
                                 work.tokens[k + 1].kind == TokenKind::Word && !work.tokens[k + 1].after_space;
      if (between_words) continue;
      if (t.raw.size() == 1 && kOperatorSymbols.find(t.raw[0]) != std::string_view::npos) return t.raw;
      continue;
    }
    // A method's word says how the result is computed, not what it is; a
    // neutral phrase outside the asked phrase says nothing of either ("3 m
    // above the ground").
    if (t.kind != TokenKind::Word || work.used[k] || (target && period_of_target(work, k, *target))) continue;
    const TokenPieces& token = word_pieces(work.annotation, k);
    if (token.method_noun) continue;
    if (!in_asked_phrase(phrase, k) && token.neutral) continue;
    if (known_whole(capability, token)) continue;
    // A name in capitals is so in its possessive too ("SPA's series").
    const bool capitals = token.capitals;
    for (const TokenPieces::Piece& cut : token.pieces) {
      const std::string& piece = cut.text;
      // The words of a quotient that named the result ("the ratio of ... to
      // ...") are read with it.
      if (quotient_read && is_quotient_word(piece)) continue;
      if (capitals || cut.operator_word) {
        // An operator among the words that name a stated value ("thermal
        // voltage times ideality 0.03 V") is part of the value's name, not a
        // sum or product asked, once the reading has placed every value.
        if (!capitals && names_a_placed_value(work, phrase, k)) continue;
        if (capitals && (own_symbol(t.text) || phrase_index().neutral_by_word.contains(piece))) continue;
        if (!capability_has_word(capability, piece) && !means_field_word(index, capability, piece) &&
            !qualifies_capability_word(capability, piece))
          return piece;
        continue;
      }
      // A connector, or a word that says only that something is a value or
      // a count, not what it is ("the total number of cells"), names
      // nothing unknown.
      if (cut.says_nothing || names_subject_of_result(work, phrase, k, piece)) continue;
      if (in_asked_phrase(phrase, k) && renamed.contains(piece)) continue;
      // A noun of the target's kind in the asked phrase says its kind ("the
      // beam component on the plane"), read with it.
      if (in_asked_phrase(phrase, k) && target && of_kind_word(work.procedure.outputs[*target], piece)) continue;
      // A word right beside a stated value says what the value is ("a
      // generator supplies 100 MW", "when fed 52 kW", "a 12.8 V module"),
      // not what is asked.
      if (beside_stated_value(work, k) || is_question_verb(work.tokens, start, end, k)) continue;
      // The verb the asked head drops after the result's words ("how much
      // current flows from ...") says what the result does, not what it is.
      if (k == verb_after_head) continue;
      // The word that asks a kind ("how long") names the kind, read already.
      if (work.annotation.asked_kind && k == work.annotation.asked_kind->position) continue;
      // A thing said with its values ("a cell string with light-generated
      // current 8 A") is the thing those values describe.
      if (k + 1 < end && work.tokens[k + 1].text == "with" && names_a_placed_value(work, phrase, k)) continue;
      // A word outside the asked phrase that names no result of any
      // capability says what the question's values and things are ("a
      // high-altitude site", "a load step"): what is asked is checked on
      // the asked phrase.
      if (!in_asked_phrase(phrase, k) && !index.result_words.contains(piece)) continue;
      auto weight = index.idf.find(piece);
      if (weight != index.idf.end() && weight->second >= threshold && !field_has_word(index, capability, piece) &&
          !work.words.result_stems.contains(word_stem(piece)) && !means_field_word(index, capability, piece) &&
          !qualifies_capability_word(capability, piece))
        return piece;
    }
  }
  return std::nullopt;
}

}  // namespace qv
