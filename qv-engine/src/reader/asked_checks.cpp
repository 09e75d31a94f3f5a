// Checks of the asked quantity, once the reading's values are placed and
// its target found (asked_checks.h).
#include "reader/asked_checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/annotate.h"
#include "reader/asked_phrase.h"
#include "reader/asked_parts.h"
#include "reader/asked_words_after.h"
#include "reader/device_subjects.h"
#include "reader/unmentioned_words.h"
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

// Most capabilities with the same inputs that are told apart by name.
constexpr std::size_t kMaxSameInputCapabilities = 64;

// What a reading's word score gains when its target is the capability's
// primary output: the result a question asks for most often.
constexpr float kPrimaryTargetScore = 1.5f;

// Fewest letters of a piece of a result's symbol that names its quantity
// in the asked complement ("aoi" of cos_aoi); shorter pieces ("h", "kw")
// are letters and units any result's symbol may hold.
constexpr std::size_t kLeastSymbolPieceLetters = 3;

// Fewest letters before a gerund's ending: "supplying", not "ring".
constexpr std::size_t kLeastGerundStem = 3;

}  // namespace

namespace {

struct AskedPhrase {
  const NounPhrase& phrase;
  const WordSet& words;  // head then complement, normalised, without stop words and generic nouns
};

// The asked phrase, empty when it has no head word. Its words are read once
// per annotation, and kept in it for every reading.
AskedPhrase asked_phrase_words(const Annotation& question) {
  static const NounPhrase no_phrase;
  static const WordSet no_words;
  const NounPhrase& phrase = question.asked_phrase;
  if (phrase.head.empty()) return {no_phrase, no_words};
  const WordSet& kept = question.read_once.kept(question.read_once.asked_words, [&] {
    WordSet words;
    // Another name of a result among the head words ("capacity factor",
    // "global" of a plane's total irradiance) says the words of its
    // meaning as well.
    const std::vector<std::string> named = with_result_names(phrase.head);
    for (const std::vector<std::string>* list : {&phrase.head, &phrase.complement, &named})
      for (const std::string& w : *list) {
        std::string n = normalize_word(w);
        if (passed_over(n)) continue;
        for (const std::string& m : synonym_words(n)) words.insert(m);
        if (list == &phrase.head)
          for (const std::string& m : result_word_meaning(n)) words.insert(m);
        words.insert(std::move(n));
      }
    return words;
  });
  return {phrase, kept};
}

const IndexedCapability* indexed_capability(const ReaderIndex& index, std::string_view key) {
  for (const IndexedCapability& c : index.capabilities)
    if (c.key == key) return &c;
  return nullptr;
}

// Check 1: the result is qualified by a word the question does not say.
// Returns the qualifier as the output's meaning writes it: the whole of a
// compound one of whose pieces is unsaid ("sending-end", not "end").
std::optional<std::string> unsaid_qualifier(const OutputWords& output, const WordSet& q) {
  const std::vector<std::string>& head = output.head;
  for (std::size_t i = 0; i + 1 < head.size(); ++i)
    for (const std::string& piece : cut_pieces(head[i], '-'))
      if (utf8::length(piece) > 2 && !passed_over(piece) && !q.contains(piece)) return head[i];
  return std::nullopt;
}

// The doubt that the asked phrase writes the target's quotient the other
// way up ("the ideal over real work" of the real over ideal work): a word
// only the target's numerator holds is said only in the asked denominator,
// or the other way round. The value asked is the inverse of the one given.
std::optional<Doubt> inverse_doubt(const ReadingWork& work, const NounPhrase& phrase, std::size_t target) {
  if (phrase.head_positions.empty()) return std::nullopt;
  const std::size_t end = std::min(work.annotation.clause.second, work.tokens.size());
  const std::optional<QuotientSides> asked = quotient_sides(work.tokens, phrase.head_positions.front(), end, false);
  if (!asked) return std::nullopt;
  const std::string& meaning = work.procedure.outputs[target].meaning;
  const std::vector<AskToken>& meaning_tokens = tokens_of_text(to_lower_case(meaning));
  const std::optional<QuotientSides> result = quotient_sides(meaning_tokens, 0, meaning_tokens.size(), true);
  if (!result) return std::nullopt;
  // Whether a word only one side of the result holds is said only on the
  // other side of the asked quotient.
  const auto crossed = [](const WordSet& own, const WordSet& other, const WordSet& asked_same,
                          const WordSet& asked_other) {
    return std::any_of(own.begin(), own.end(), [&](const std::string& w) {
      return !other.contains(w) && asked_other.contains(w) && !asked_same.contains(w);
    });
  };
  if (crossed(result->numerator, result->denominator, asked->numerator, asked->denominator) ||
      crossed(result->denominator, result->numerator, asked->denominator, asked->numerator))
    return make_doubt(Reason::AskedInverse, {asked->written, "the " + meaning});
  return std::nullopt;
}

// Whether the other capability's output is a quantity of the dimension of
// this reading's target.
bool same_kind_of_result(const ReadingWork& work, const ProcedureRecord& other, const std::string& symbol) {
  const std::optional<std::size_t> mine =
      work.reading.target ? output_index(work.procedure, *work.reading.target) : std::nullopt;
  const std::optional<std::size_t> theirs = output_index(other, symbol);
  if (!mine || !theirs) return true;
  const std::optional<ParsedUnit> a = output_unit(work.procedure.outputs[*mine]);
  const std::optional<ParsedUnit> b = output_unit(other.outputs[*theirs]);
  if (!a || !b) return a.has_value() == b.has_value();
  return dimensions_equal(a->dim, b->dim);
}

// Check 3: a word of the name (or of the key, which abbreviates it: "slg" of
// a single line-to-ground fault) that tells this capability from another
// with the same inputs, which the question does not say.
std::optional<Doubt> untold_difference(const ReadingWork& work, const WordSet& q, bool asks_result) {
  const ProcedureRecord& procedure = work.procedure;
  std::optional<SameInputs> computed;
  const std::vector<std::string>& keys = same_inputs_of(work.index, procedure, computed).either;
  if (keys.size() < 2) return std::nullopt;
  const WordSet& own = work.words.told_by;
  std::vector<std::string> target_head;
  if (const std::optional<std::size_t> o =
          work.reading.target ? output_index(procedure, *work.reading.target) : std::nullopt)
    for (const std::string& h : work.words.outputs[*o].head)
      if (std::string w = normalize_word(to_lower_case(h)); !passed_over(w)) target_head.push_back(std::move(w));
  const bool target_head_said = !target_head.empty() && std::all_of(target_head.begin(), target_head.end(),
                                                                     [&](const std::string& w) { return q.contains(w); });
  std::size_t taken = 0;
  for (const std::string& key : keys) {
    if (key == procedure.key) continue;
    if (taken++ == kMaxSameInputCapabilities) break;
    const ProcedureRecord* other = find_record(work.model.procedures, key);
    const ProcedureWords* theirs = find_procedure_words(work.index, key);
    if (!other || !theirs) continue;
    // The words that tell the two apart, one of them said, or none: nothing
    // to doubt. Asked first, as the cheapest: the asked output of the other
    // is read only where the doubt may stand.
    std::vector<std::string> differing;
    for (const std::string& w : own)
      if (!theirs->told_by.contains(w)) differing.push_back(w);
    if (differing.empty()) continue;
    if (std::any_of(differing.begin(), differing.end(), [&](const std::string& w) { return q.contains(w); })) continue;
    // A result the question asks for that the other does not give tells the
    // two apart ("Day length: ..." of sunrise and sunset, not of the hour angle).
    // Nor does one whose result for these words is another kind of quantity
    // ("stack power in W" of a stack's electrical power, not the hydrogen a
    // fuel-cell stack consumes).
    if (work.reading.target) {
      const std::optional<std::string>& result = read_asked_output_once(*other, *theirs, work.annotation).symbol;
      if (asks_result && !result) continue;
      if (result && !same_kind_of_result(work, *other, *result)) continue;
    }
    // The name of the result asked, said whole in the question, that no
    // result of the other is named by ("at what clock time is solar noon"
    // of sunrise and sunset, not of the hour angle) tells the two apart.
    if (target_head_said && std::none_of(theirs->outputs.begin(), theirs->outputs.end(), [&](const OutputWords& o) {
          return std::all_of(target_head.begin(), target_head.end(), [&](const std::string& w) {
            return std::any_of(o.head.begin(), o.head.end(),
                               [&](const std::string& h) { return normalize_word(to_lower_case(h)) == w; });
          });
        }))
      continue;
    std::sort(differing.begin(), differing.end());
    return make_doubt(Reason::UntoldDifference, {differing[0], other->name});
  }
  return std::nullopt;
}

// Check 6: the head words of the asked phrase against the capability's
// vocabulary (V). A short word passes when the capability writes it as a
// word of its texts ("AC output power"), not only as a symbol ("P"); a
// form of a word of the asked output passes as that word ("the water
// consumption" of "water consumed").
// A capability's vocabulary and the words a check adds to it, asked
// without copying the vocabulary for every reading.
struct VocabularyWith {
  const WordSet& vocabulary;
  // The sets added to it, read where they are kept rather than copied:
  // a reading asks of a few words only.
  std::vector<const WordSet*> added = {};
  bool contains(const std::string& w) const {
    return vocabulary.contains(w) ||
           std::any_of(added.begin(), added.end(), [&](const WordSet* words) { return words->contains(w); });
  }
};

// The words of the lexicon's names of a capability's methods ("isotropic
// sky", "physical model"), by capability key; none for a capability the
// lexicon names no method of. Read once.
const WordSet& capability_method_words(const std::string& key) {
  static const std::unordered_map<std::string, WordSet> by_key = [] {
    std::unordered_map<std::string, WordSet> out;
    for (const NamedKind& row : method_rows())
      for (const std::vector<FormWord>& form : row.form_words)
        for (const FormWord& w : form) out[row.capability].insert(normalize_word(w.text));
    return out;
  }();
  static const WordSet kNone;
  const auto found = by_key.find(key);
  return found == by_key.end() ? kNone : found->second;
}

std::optional<Doubt> head_word_doubt(const std::vector<std::string>& head, const VocabularyWith& v,
                                           const VocabularyWith& text_words, const WordSet& target_stems,
                                           const WordSet& target_keys, const WordSet& method_words) {
  // A noun of the way a result is worked out, said in the asked words
  // ("what does the physical IAM model give", "reindl model aoi?"), says how
  // the result is computed, not which one: the method itself is read apart.
  static const LexiconWords& way_of_working = role_words("way_of_working");
  for (const std::string& h : head) {
    const std::string w = normalize_word(h);
    if (passed_over(w) || way_of_working.contains(w) || says_a_result(head, w)) continue;
    // The asked output's own symbol beside its words restates them
    // ("reactive power Q", "magnetizing reactance Xm", "terminal V" of
    // V_terminal).
    if (head.size() > 1 && target_keys.contains(symbol_key(h))) continue;
    const std::vector<std::string>& means = synonym_words(w);
    // A word the lexicon names a result by ("loading": output over its
    // rating, "CF") passes where the capability's words hold what it means.
    const std::vector<std::string>& result_means = result_word_meaning(w);
    if (utf8::length(w) < 3 && !text_words.contains(w) && means.empty() && result_means.empty())
      return make_doubt(Reason::AskedAsSymbol, {w});
    bool passes = v.contains(w) || target_stems.contains(word_stem(w)) ||
                  (!means.empty() &&
                   std::all_of(means.begin(), means.end(), [&](const std::string& m) { return v.contains(m); })) ||
                  (!result_means.empty() && std::all_of(result_means.begin(), result_means.end(),
                                                        [&](const std::string& m) { return v.contains(m); }));
    // A hyphenated word passes when each of its pieces is known, a word of
    // the capability, of the result asked or of a name of its methods
    // ("isotropic-sky", "physical-model", "log-law"): one known piece beside
    // an unknown one ("gust-speed" of a wind speed) names another quantity,
    // as "gust speed" written apart does.
    if (!passes && h.find('-') != std::string::npos) {
      bool any_piece = false;
      passes = true;
      for (const std::string& piece : cut_pieces(h, '-')) {
        if (utf8::length(piece) <= 2 || passed_over(piece)) continue;
        any_piece = true;
        const std::string p = normalize_word(piece);
        const std::vector<std::string>& piece_means = synonym_words(p);
        const auto known = [&](const std::string& x) { return v.contains(x) || method_words.contains(x); };
        if (!known(p) && !target_stems.contains(word_stem(p)) &&
            (piece_means.empty() || !std::all_of(piece_means.begin(), piece_means.end(), known)))
          passes = false;
      }
      passes = passes && any_piece;
    }
    if (!passes) return make_doubt(Reason::AskedNotCapabilityWord, {to_lower_case(h)});  // as written, no stem
  }
  return std::nullopt;
}

// Whether the word at p is a name, a place's or a person's ("in London",
// "for Madrid"): written with a capital and then small letters, not the
// first word of a sentence, and no word of the model. It says where or
// whose, not what is asked.
bool is_proper_name(const ReadingWork& work, std::size_t p) {
  const AskToken& t = work.tokens[p];
  const std::vector<char32_t> chars = utf8::decode_all(t.raw);
  if (t.kind != TokenKind::Word || chars.size() < 2 || !is_upper_letter(chars[0]) ||
      !std::all_of(chars.begin() + 1, chars.end(), is_lower_letter))
    return false;
  if (p == 0 || list_reading::is_sentence_end(work.tokens[p - 1])) return false;
  const std::string w = normalize_word(t.text);
  return !work.index.idf.contains(w) && synonym_words(w).empty();
}

// Whether a word (or a piece of a hyphenated one) is the value the reading
// gave a choice input (after assembling), itself or by its synonym ("a wye load" placed
// the star connection, "a delta-connected load" the delta one): it says
// which thing the question is about, not what it asks.
bool names_placed_choice(const ReadingWork& work, std::string_view word) {
  const RequestInputs& inputs = work.reading.inputs;
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input)) continue;
    const auto placed = std::find_if(inputs.begin(), inputs.end(), [&](const auto& p) { return p.first == input.symbol; });
    if (placed == inputs.end()) continue;
    const std::string* value = std::get_if<std::string>(&placed->second);
    if (!value) continue;
    const std::string choice = to_lower_case(*value);
    for (const std::string& piece : cut_pieces(word, '-')) {
      const std::string w = normalize_word(piece);
      const std::vector<std::string>& means = synonym_words(w);
      if (w == choice || (means.size() == 1 && means[0] == choice)) return true;
    }
  }
  return false;
}

}  // namespace

namespace {

// The one input the target output is asked at, where the target's meaning
// puts it at a place ("wind speed at h2", h2 a hub height): the words of
// that place said before the result's own words ("the hub-height wind
// speed") say where the result is asked, as "at hub height" after them
// does, not that the input is asked. None where the target is at no place
// or more than one input is a place of a result.
std::optional<std::size_t> place_of_target(const ReadingWork& work, std::size_t target) {
  static const LexiconWords& place_words = role_words("result_place");
  const std::vector<AskToken>& meaning = tokens_of_text(without_remarks(work.procedure.outputs[target].meaning));
  if (std::none_of(meaning.begin(), meaning.end(),
                   [&](const AskToken& t) { return t.kind == TokenKind::Word && place_words.contains(t.text); }))
    return std::nullopt;
  std::optional<std::size_t> place;
  for (std::size_t i = 0; i < work.words.inputs.size(); ++i)
    if (work.words.inputs[i].result_at) {
      if (place) return std::nullopt;
      place = i;
    }
  return place;
}

// The reading's word score, by the asked words its target holds, and the
// doubt that the asked words name an input better than the target.
void score_target_words(ReadingWork& work, const AskedPhrase& asked, std::size_t target, bool names_capability) {
  Reading& reading = work.reading;
  const ProcedureRecord& procedure = work.procedure;
  const ProcedureWords& words = work.words;
  const WordSet& target_terms = words.outputs[target].clause_terms;
  const std::size_t shared = count_shared_words(asked.words, target_terms);
  reading.word_score =
      static_cast<float>(shared) + (procedure.outputs[target].symbol == procedure.primary ? kPrimaryTargetScore : 0.0f);
  // A word of the capability's name that the target does not say names
  // the capability, not an input: "the density-corrected power curve
  // output" asks for the output, whatever the power-curve speeds are
  // called.
  // A word of the complement right before a stated value says what the
  // value is ("the cost of the dispatch of units [...]"), not what is asked.
  // So are all its words where it runs into a value through a link word
  // ("the module temperature for a plane-of-array irradiance of 850 W/m²").
  // The form the answer is written in ("in pu") names neither.
  static const LexiconWords& link = role_words("link");
  const std::vector<std::size_t>& at = asked.phrase.complement_positions;
  const bool runs_into_value = !at.empty() && at.back() + 1 < work.tokens.size() &&
                               recognise::is_word_in(work.tokens[at.back() + 1], link) &&
                               before_stated_value(work.tokens, at.back() + 1);
  WordSet naming_values;
  for (std::size_t i = 0; i < asked.phrase.complement.size(); ++i)
    if (runs_into_value || before_stated_value(work.tokens, asked.phrase.complement_positions[i]) ||
        names_placed_choice(work, asked.phrase.complement[i]) ||
        writes_ratio(work.tokens, asked.phrase.complement_positions[i])) {
      const std::string w = normalize_word(asked.phrase.complement[i]);
      for (const std::string& m : synonym_words(w)) naming_values.insert(m);
      naming_values.insert(w);
    }
  auto said_of_input = [&](const WordSet& input_words) {
    std::size_t n = 0;
    for (const std::string& w : asked.words)
      if (input_words.contains(w) && !naming_values.contains(w) &&
          (!words.name_and_topic.contains(w) || target_terms.contains(w)))
        ++n;
    return n;
  };
  // The place the target is asked at, said before the result's own words
  // ("the hub-height wind speed"), is no input asked.
  const std::optional<std::size_t> place = shared > 0 ? place_of_target(work, target) : std::nullopt;
  // Asked by an input's symbol alone at the end of the question ("...: NOCT?"
  // where the model is named after that input), the question asks for the
  // input, though the symbol names the capability too.
  const auto ends_question = [&](std::size_t k) {
    for (std::size_t j = k + 1; j < work.tokens.size(); ++j)
      if (work.tokens[j].kind != TokenKind::Symbol) return false;
    return true;
  };
  if (names_capability && asked.phrase.head.size() == 1 && asked.phrase.complement.empty() &&
      asked.phrase.head_positions.size() == 1 && ends_question(asked.phrase.head_positions.front()))
    for (const InputDecl& input : procedure.inputs)
      if (to_lower_case(input.symbol) == to_lower_case(asked.phrase.head.front()) &&
          input.symbol != procedure.outputs[target].symbol) {
        reading.doubts.push_back(make_doubt(Reason::AskedIsInput, {input.symbol}));
        return;
      }
  if (!names_capability)
    for (std::size_t i = 0; i < procedure.inputs.size(); ++i) {
      if (i != place && said_of_input(words.inputs[i].words) > shared) {
        reading.doubts.push_back(make_doubt(Reason::AskedIsInput, {procedure.inputs[i].symbol}));
        break;
      }
    }
}

// The symbols, compared as symbols are (symbol_key), that restate output o
// beside the words that name it: its symbol, and the symbol's first piece
// before "_" ("V" of V_terminal, "Zc" of Zc_mag) where no input is written
// so and no output of another quantity has it for its whole symbol ("P"
// of P_kW beside the turbine output P; not "P" of P_betz where P is the
// power at the given coefficient).
WordSet restating_keys(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t o) {
  const std::string& symbol = procedure.outputs[o].symbol;
  WordSet keys{symbol_key(symbol)};
  const std::size_t cut = symbol.find('_');
  if (cut == std::string::npos || cut == 0) return keys;
  const std::string first = symbol_key(symbol.substr(0, cut));
  if (std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& i) { return i.symbol_key == first; }))
    return keys;
  for (std::size_t k = 0; k < procedure.outputs.size(); ++k)
    if (symbol_key(procedure.outputs[k].symbol) == first && !same_quantity(words, k, o)) return keys;
  keys.insert(first);
  return keys;
}

// The asked head without the name of this capability's own fault type
// ("SLG fault Vb?", "L-L fault Ic?"): it says which fault the result is
// of, as the capability's name does, where the head names a result beside
// it. A head that is the fault's name and no more ("LLG fault -> earth
// current?" read at its first clause) is kept whole, and refused: it names
// no result. Another capability's fault type stays, and is refused too.
std::vector<std::string> without_own_fault_type(const ReadingWork& work, const AskedPhrase& asked,
                                                std::vector<std::string> head) {
  static const LexiconWords& fault_words = role_words("fault_current_word");
  const std::vector<std::size_t>& at = asked.phrase.head_positions;
  WordSet named;
  for (const NameMention& m : work.annotation.names.fault_types)
    if (m.row->capability == work.procedure.key)
      for (std::size_t p = m.first; p < m.end; ++p)
        if (std::find(at.begin(), at.end(), p) != at.end()) named.insert(to_lower_case(work.tokens[p].raw));
  if (named.empty()) return head;
  std::vector<std::string> rest;
  for (const std::string& h : head)
    if (!named.contains(to_lower_case(h))) rest.push_back(h);
  const bool names_result = std::any_of(rest.begin(), rest.end(), [&](const std::string& h) {
    return !fault_words.contains(normalize_word(to_lower_case(h)));
  });
  return names_result ? rest : head;
}

// The doubt that a head word of the asked phrase names nothing this
// capability knows.
void check_head_words(ReadingWork& work, const AskedPhrase& asked, std::optional<std::size_t> target) {
  const ProcedureWords& words = work.words;
  VocabularyWith v{words.vocabulary}, text_words{words.vocabulary};
  static const WordSet kNoStems;
  const WordSet& target_stems = target ? words.outputs[*target].term_stems : kNoStems;
  WordSet target_keys;
  if (target) {
    target_keys = restating_keys(work.procedure, words, *target);
    v.added.push_back(&words.outputs[*target].terms);
    text_words.added.push_back(&words.outputs[*target].meaning_words);
    // The words of the place the target is asked at ("hub-height" of a
    // wind speed at the hub) say where, beside the result's own words.
    if (const std::optional<std::size_t> place = place_of_target(work, *target))
      if (count_shared_words(asked.words, words.outputs[*target].clause_terms) > 0)
        v.added.push_back(&words.inputs[*place].words);
  } else {
    // Without a target the asked words may name results this capability
    // gives, which the doubt of the unnamed result lists.
    for (const OutputWords& o : words.outputs) v.added.push_back(&o.terms);
  }
  // A head that is the unit counted ("how many kVA") or the kind asked
  // ("how long") names no word.
  // A word of what the head word after it is of ("the grid frequency") names it.
  std::vector<std::string> head =
      without_subjects_named_before(with_result_names(asked_head(words, asked.phrase, work.annotation)));
  // A noun of the target's kind after its words ("the elevation angle",
  // "the h2 feed rate kg/s") says its kind.
  if (target && head.size() > 1)
    head.erase(std::remove_if(head.begin() + 1, head.end(),
                              [&](const std::string& h) {
                                return of_kind_word(work.procedure.outputs[*target], normalize_word(h));
                              }),
               head.end());
  // So does one alone before its quantity's words ("the rate of hydrogen
  // consumption").
  if (target && head.size() == 1 && !asked.phrase.complement.empty() &&
      of_kind_word(work.procedure.outputs[*target], normalize_word(head[0])))
    head.clear();
  // A numbered thing named in one word ("T2", "tx2") says whose result is
  // asked, which the tied outputs are told apart by: no word of a result.
  for (const ThingMention& m : thing_mentions(words, work.tokens)) {
    const std::vector<std::size_t>& at = asked.phrase.head_positions;
    if (work.tokens[m.position].kind != TokenKind::Word || std::find(at.begin(), at.end(), m.position) == at.end())
      continue;
    const std::string said = to_lower_case(work.tokens[m.position].raw);
    head.erase(std::remove_if(head.begin(), head.end(), [&](const std::string& h) { return to_lower_case(h) == said; }),
               head.end());
  }
  head = without_own_fault_type(work, asked, std::move(head));
  // The device the capability models, said before the result's noun ("the
  // module current" of the single-diode model's terminal current), says
  // whose result is asked, no word of the result.
  for (std::size_t i = 0; i + 1 < asked.phrase.head_positions.size(); ++i) {
    const std::size_t k = asked.phrase.head_positions[i];
    if (!per_device_modelled(work, k)) continue;
    const std::string said = to_lower_case(work.tokens[k].raw);
    const auto at = std::find_if(head.begin(), head.end(), [&](const std::string& h) { return to_lower_case(h) == said; });
    if (at != head.end() && at + 1 != head.end()) head.erase(at);
  }
  if (!work.annotation.counted_unit && !work.annotation.asked_kind)
    if (auto doubt = head_word_doubt(head, v, text_words, target_stems, target_keys,
                                     capability_method_words(work.procedure.key)))
      work.reading.doubts.push_back(std::move(*doubt));
}

// The doubt that a word of the asked phrase's complement names a thing
// this capability's results do not belong to.
void check_complement(ReadingWork& work, const AskedPhrase& asked, std::optional<std::size_t> target) {
  const Reading& reading = work.reading;
  const ProcedureWords& words = work.words;
  // A unit the answer is asked in ("in kW") is no result the question asks
  // about; the result vocabulary (W) holds the words of the choices as well
  // ("a delta-connected load"), and a form of one of its words is one of
  // them ("connected" of a connection, "compressed" of a compression).
  WordSet unit_words;
  for (std::size_t k = 0; k < work.tokens.size(); ++k)
    if (work.unit_token[k]) unit_words.insert(work.tokens[k].text);
  if (const std::optional<AskedUnit>& unit = work.annotation.asked_unit)
    for (std::size_t k = unit->position; k < unit->position + unit->tokens; ++k)
      unit_words.insert(work.tokens[k].text);
  const NounPhrase& phrase = asked.phrase;
  // A complement that runs on into the stated values ("a module carrying
  // 5 A", "a cell with photocurrent 9.5 A", "a machine with 0.8 pu
  // mechanical power") names the thing those values describe: when this
  // reading places every one of them and needs no other, the thing is
  // the one it computes for, whatever the thing is called. The asked
  // words must name the result whole: a result read from some of them
  // ("geometric mean spacing" read as the ratio to the mean spacing) is
  // no proof that the thing is this capability's.
  const std::size_t last = phrase.complement_positions.back();
  const bool runs_into_values =
      beside_stated_value(work, last) ||
      (last + 1 < work.tokens.size() && work.tokens[last + 1].kind == TokenKind::Word &&
       work.tokens[last + 1].text == "with");
  const auto names_target_whole = [&] {
    if (!target || phrase.head.empty()) return false;
    const OutputWords& out = words.outputs[*target];
    return std::all_of(phrase.head.begin(), phrase.head.end(), [&](const std::string& h) {
      const std::string w = normalize_word(h);
      return passed_over(w) || says_a_result(phrase.head, w) || out.meaning_words.contains(w) || out.terms.contains(w);
    });
  };
  if (runs_into_values && reading.unread == 0 && reading.needs.empty() && !reading.inputs.empty() &&
      names_target_whole())
    return;
  for (std::size_t i = 0; i < phrase.complement.size(); ++i) {
    // A word right before a stated value says what the value is ("a load
    // drawing 20 A"), not what the result belongs to.
    if (before_stated_value(work.tokens, phrase.complement_positions[i])) continue;
    // A word taken as a value ("four-pole") is no owner of the result.
    if (phrase.complement_positions[i] < work.used.size() && work.used[phrase.complement_positions[i]]) continue;
    if (is_proper_name(work, phrase.complement_positions[i])) continue;
    // The form the answer is written in ("in pu", "as a fraction") is no owner.
    if (writes_ratio(work.tokens, phrase.complement_positions[i])) continue;
    const std::string& word = phrase.complement[i];
    // A participle after a noun of the complement that passed ("the wind
    // passing through a rotor") says what that noun does, not whose result.
    if (i > 0 && is_participle(word)) continue;
    // A gerund opening the complement with a noun after it says what the
    // result is spent on ("the total cost of supplying a demand"); the noun
    // is still checked.
    static const std::vector<std::string>& gerund = role_forms("gerund_ending");
    if (i == 0 && phrase.complement.size() > 1 && std::any_of(gerund.begin(), gerund.end(), [&](const std::string& e) {
          return word.size() >= e.size() + kLeastGerundStem && word.ends_with(e);
        }))
      continue;
    // A capital letter that ends the asked phrase, the letter the result's
    // symbol opens with, is the writer's symbol for it ("the equation of
    // time E, in seconds"), not a thing it belongs to ("phase B").
    const std::string& raw = work.tokens[phrase.complement_positions[i]].raw;
    const std::optional<std::string>& symbol = reading.target;
    if (i + 1 == phrase.complement.size() && raw.size() == 1 && raw[0] >= 'A' && raw[0] <= 'Z' && symbol &&
        !symbol->empty() && ascii_lower((*symbol)[0]) == ascii_lower(raw[0]))
      continue;
    for (const std::string& piece : cut_pieces(word, '-')) {
      const std::vector<std::string>& means = synonym_words(normalize_word(piece));
      // A piece of a result's symbol of three letters or more is the
      // writer's short name of that result's quantity ("cos of aoi" of
      // cos_aoi), no thing the result belongs to.
      const auto symbol_piece = [&](const std::string& w) {
        return utf8::length(w) >= kLeastSymbolPieceLetters &&
               std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
                 return std::find(o.symbol_words.begin(), o.symbol_words.end(), w) != o.symbol_words.end();
               });
      };
      if (passed_over(piece) || words.result_vocabulary.contains(normalize_word(piece)) ||
          symbol_piece(normalize_word(piece)) ||
          names_subject_of_result(work, phrase, phrase.complement_positions[i], normalize_word(piece)) ||
          unit_words.contains(word) || words.result_stems.contains(word_stem(piece)) ||
          (!means.empty() && std::all_of(means.begin(), means.end(), [&](const std::string& m) {
            return words.result_vocabulary.contains(m);
          })))
        continue;
      work.reading.doubts.push_back(make_doubt(Reason::ComplementNotNamed, {piece}));
      return;
    }
  }
}

}  // namespace

namespace {

// The asked terms that may tell the target from another result: a word of
// what the capability is about before the asked noun, that the target's
// meaning says only of what it is by or of, tells nothing ("line loss": the
// reactive power absorbed by the line is no more the line's loss than the
// real power loss is).
std::vector<std::string> telling_terms(const ProcedureRecord& procedure, const ProcedureWords& words,
                                       std::size_t target, const std::vector<std::string>& head) {
  std::vector<std::string> terms = asked_terms(head);
  if (terms.size() < 2) return terms;
  const MeaningParts parts = meaning_parts(procedure.outputs[target].meaning);
  const auto only_of = [&](const std::string& t) {
    return &t != &terms.back() && words.name_and_topic.contains(t) &&
           std::find(parts.tail.begin(), parts.tail.end(), t) != parts.tail.end() &&
           std::find(parts.head.begin(), parts.head.end(), t) == parts.head.end();
  };
  std::vector<std::string> out;
  for (const std::string& t : terms)
    if (!only_of(t)) out.push_back(t);
  return out;
}

}  // namespace

namespace {

// A word of the asked head before its noun whose contrary (the lexicon's
// "contrary_words": line and phase, sending and receiving, primary and
// secondary) the target's meaning says and it does not: "the line voltage"
// is no voltage across each phase. The doubt names the quantity asked as an
// input says it where one does ("the line-to-line rms voltage").
std::optional<Doubt> contrary_doubt(const ReadingWork& work, const std::vector<std::string>& head, std::size_t target) {
  if (head.size() < 2) return std::nullopt;
  const OutputWords& out = work.words.outputs[target];
  const std::string noun = normalize_word(head.back());
  for (std::size_t i = 0; i + 1 < head.size(); ++i) {
    const std::string said = normalize_word(head[i]);
    if (!says_contrary(out, said)) continue;
    std::string asked_as = said + " " + noun;
    for (std::size_t k = 0; k < work.procedure.inputs.size(); ++k)
      if (work.words.inputs[k].words.contains(said) && work.words.inputs[k].head_noun == noun) {
        asked_as = work.procedure.inputs[k].meaning;
        break;
      }
    return make_doubt(Reason::OtherQuantity, {join(head, " "), asked_as, work.procedure.outputs[target].meaning});
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The optional list input whose rows the target gives one value each of
// ("reactive power of each PV generator" of the generators' rows), when
// the reading gives it no rows: the result would be of nothing asked.
std::optional<std::string> rows_not_given(const ReadingWork& work, std::size_t target) {
  const std::string& meaning = work.procedure.outputs[target].meaning;
  const std::size_t each = meaning.find("of each ");
  if (each == std::string::npos) return std::nullopt;
  std::string rest = meaning.substr(each + 8);
  rest = rest.substr(0, rest.find_first_of(",("));
  const std::vector<std::string> things = content_words(rest);
  if (things.empty()) return std::nullopt;
  for (const InputDecl& d : work.procedure.inputs) {
    if (d.required || (d.type != "matrix" && d.type != "vector")) continue;
    const std::vector<std::string> own = content_words(d.meaning);
    const bool of_them = std::all_of(things.begin(), things.end(), [&](const std::string& w) {
      return std::find(own.begin(), own.end(), w) != own.end();
    });
    const bool given = std::any_of(work.reading.inputs.begin(), work.reading.inputs.end(),
                                   [&](const auto& input) { return input.first == d.symbol; });
    if (of_them && !given) return d.symbol;
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The noun closing the asked head that names a kind of quantity of the
// model ("energy", "current") whose dimension the target's values are not
// of, where neither the target's own words nor a compound of the
// capability's name say it: "the energy in the wind" asks an energy, never the power the
// capability gives.
std::optional<Doubt> kind_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  // A verb said after the noun ("the power captured", "energy stored")
  // says what the thing does with it; the noun before it is the kind asked.
  auto last = asked.head.rbegin();
  while (last != asked.head.rend() && std::next(last) != asked.head.rend() && is_verb_word(to_lower_case(*last))) ++last;
  if (last == asked.head.rend()) return std::nullopt;
  // A noun of the name of the capability's own model ("power" of "power
  // law") says how every result is computed, no kind asked.
  const std::size_t at = static_cast<std::size_t>(asked.head.rend() - last) - 1;
  if (at < asked.head_positions.size()) {
    const std::size_t p = asked.head_positions[at];
    const std::vector<NameMention>& models = work.annotation.names.methods;
    if (std::any_of(models.begin(), models.end(), [&](const NameMention& m) {
          return m.row->capability == work.procedure.key && m.first <= p && p < m.end;
        }))
      return std::nullopt;
  }
  const std::string noun = normalize_word(to_lower_case(*last));
  const auto kind = work.model.kinds.find(noun);
  const OutputWords& out = work.words.outputs[target];
  if (kind == work.model.kinds.end()) return std::nullopt;
  // A result of no unit whose meaning's head is a noun of a pure number (a
  // "power coefficient", a "tip speed ratio", a "capacity factor") is that
  // number, not the quantity its first words name: a noun asked of a kind
  // with a unit ("the power captured") never names it.
  if (!out.dim || out.dim->is_dimensionless()) {
    static const LexiconWords& number_nouns = role_words("number_noun");
    if (kind->second.dim.is_dimensionless() || out.head.empty()) return std::nullopt;
    const std::string own = normalize_word(to_lower_case(out.head.back()));
    if (own == noun || !number_nouns.contains(own)) return std::nullopt;
    return make_doubt(Reason::OtherQuantity, {join(asked.head, " "), noun + " asked", work.procedure.outputs[target].meaning});
  }
  if (dimensions_equal(kind->second.dim, *out.dim)) return std::nullopt;
  if (out.terms.contains(noun) || out.meaning_words.contains(noun)) return std::nullopt;
  // A piece of a hyphenated word of the capability's name ("equal-area
  // criterion") names the capability, not the kind asked; a word of the
  // name alone may be of another result ("power" of a stack's hydrogen).
  const WordSet& name = work.words.name_content;
  if (std::any_of(name.begin(), name.end(), [&](const std::string& w) {
        if (w.find('-') == std::string::npos) return false;
        const std::vector<std::string> pieces = cut_pieces(w, '-');
        return std::find(pieces.begin(), pieces.end(), noun) != pieces.end();
      }))
    return std::nullopt;
  return make_doubt(Reason::OtherQuantity, {join(asked.head, " "), noun + " asked", work.procedure.outputs[target].meaning});
}

// Whether the asked head of a terse question (no question word) is one
// token written exactly as the target's whole symbol, in its case ("..., Q?"
// of the reactive power Q, "Z?" of the compressibility factor Z, "V at I =
// 5 A?" of the terminal voltage V), that no input and no other output is
// written as: the symbol names the result whole, its qualifiers said. A
// letter in another case ("q", "z") may be another quantity and names
// none, and so does one asked in a sentence ("What is P?").
bool asked_as_own_symbol(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  if (work.annotation.has_question_word || asked.head_positions.size() != 1 || !asked.complement.empty()) return false;
  const std::string& symbol = work.procedure.outputs[target].symbol;
  if (work.tokens[asked.head_positions[0]].raw != symbol) return false;
  const std::string key = symbol_key(symbol);
  const auto keyed = [&](const std::string& s) { return symbol_key(s) == key; };
  return std::none_of(work.words.inputs.begin(), work.words.inputs.end(),
                      [&](const InputWords& i) { return i.symbol_key == key; }) &&
         std::count_if(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                       [&](const OutputDecl& o) { return keyed(o.symbol); }) == 1;
}

// Of the results other than the target, whether one has the unsaid
// qualifier piece too ("internal" of a machine's line EMF beside its EMF
// per phase) and is told from the target by a word of the question clause
// the target's meaning holds and its does not ("phase"): no result the
// qualifier would have told apart.
std::function<bool(std::size_t)> told_apart_sharing(const ReadingWork& work, std::size_t target, std::string piece) {
  return [&work, target, piece = std::move(piece)](std::size_t o) {
    const std::vector<std::string>& head = work.words.outputs[o].head;
    const WordSet& own = work.words.outputs[target].meaning_words;
    const WordSet& other = work.words.outputs[o].meaning_words;
    const auto [start, end] = work.annotation.clause;
    bool told = false;
    for (std::size_t k = start; k < end && k < work.tokens.size() && !told; ++k) {
      const std::string w = normalize_word(work.tokens[k].text);
      told = work.tokens[k].kind == TokenKind::Word && own.contains(w) && !other.contains(w);
    }
    return told && std::find(head.begin(), head.end(), piece) != head.end();
  };
}

}  // namespace

void check_statistic_asked(ReadingWork& work) {
  static const LexiconWords& statistics = role_words("statistic_of");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Word && statistics.contains(LowerCaseText(tokens[k].text).view()) &&
        tokens[k + 1].kind == TokenKind::Word && LowerCaseText(tokens[k + 1].text).view() == "of") {
      work.reading.doubts.push_back(make_doubt(Reason::MeaningWord, {tokens[k].raw}));
      return;
    }
}

void check_asked_quantity(ReadingWork& work, const AskedOutput& asked_output) {
  Reading& reading = work.reading;
  const ProcedureRecord& procedure = work.procedure;
  const ProcedureWords& words = work.words;
  const WordSet& q = work.annotation.words;
  std::optional<std::size_t> target;
  if (reading.target) target = output_index(procedure, *reading.target);
  const AskedPhrase asked = asked_phrase_words(work.annotation);
  // A question that names the capability asks for its primary output: its
  // words are no qualifier left unsaid and no quantity of their own.
  const bool names_capability = asked_output.names_capability;

  // A result asked by its symbol of three letters or more ("GMD of a
  // three-phase line") is named whole: its qualifiers are said.
  // A unit asked alone named it by its dimension and kind as a symbol does:
  // its words are no qualifier left unsaid.
  const bool own_symbol = target && asked_as_own_symbol(work, asked.phrase, *target);
  const bool by_symbol = asked_output.by_symbol || asked_output.by_unit || asked_output.by_place || own_symbol ||
                         (target && procedure.outputs[*target].symbol.size() >= 3 &&
                          asked.words.contains(normalize_word(to_lower_case(procedure.outputs[*target].symbol))));
  if (target && !names_capability && !by_symbol)
    if (auto piece = unsaid_qualifier(words.outputs[*target], q))
      if (fits_another_result(procedure, words, *target, telling_terms(procedure, words, *target, asked.phrase.head),
                              told_apart_sharing(work, *target, *piece)))
        reading.doubts.push_back(make_doubt(Reason::UnsaidQualifier, {*piece}));

  if (const IndexedCapability* capability = indexed_capability(work.index, procedure.key))
    if (auto word = unmentioned_word(work, *capability, asked.phrase, asked_output.by_quotient && target))
      reading.doubts.push_back(make_doubt(Reason::UnmentionedWord, {*word}));

  // A method or fault type of this capability's own, named, tells it apart.
  if (!names_own_kind(procedure, work.annotation))
    if (auto doubt = untold_difference(work, q, target && !names_capability)) reading.doubts.push_back(std::move(*doubt));

  // A fragment after a mark whose head is stop words alone ("...: on the
  // plane?", its "on" read as the head) names no quantity either: a result
  // picked by other words (the model's "sky") is not the one asked.
  const std::vector<std::size_t>& at = asked.phrase.head_positions;
  const bool after_mark = !at.empty() && at.front() > 0 && at.front() <= work.tokens.size() &&
                          work.tokens[at.front() - 1].kind == TokenKind::Symbol &&
                          (work.tokens[at.front() - 1].raw == ":" || work.tokens[at.front() - 1].raw == "," ||
                           work.tokens[at.front() - 1].raw == "->");
  const bool stop_words_only =
      std::all_of(asked.phrase.head.begin(), asked.phrase.head.end(), [](const std::string& w) { return is_stop_word(w); });
  // So does a head that is only the name the question gives the
  // capability's own model ("Isotropic sky, tilt 30°, ..., on the panel?"):
  // that name says how every result is computed, never which is asked.
  const std::vector<NameMention>& models = work.annotation.names.methods;
  const bool model_name_only =
      !at.empty() && std::any_of(models.begin(), models.end(), [&](const NameMention& m) {
        return m.row->capability == procedure.key && at.front() >= m.first && at.back() < m.end &&
               std::any_of(at.begin(), at.end(), [&](std::size_t k) { return names_own_model_only(words, work.annotation, k); });
      });
  const bool bare = asked.phrase.head.empty() ||
                    ((model_name_only || (after_mark && stop_words_only)) && !asked_output.by_symbol && !names_capability);
  if (bare && !asked_output.by_unit && !asked_output.by_place) reading.doubts.push_back(make_doubt(Reason::NoAskedQuantity));

  // A result's symbol that is also a word ("mass") names no qualifier: one
  // said of another result is read all the same.
  if (target && !asked_output.by_symbol)
    if (auto doubt = qualifier_of_another(work, *target)) reading.doubts.push_back(std::move(*doubt));

  if (target && names_capability)
    if (auto doubt = other_result_named_last(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target && names_capability)
    if (auto doubt = result_named_after_name(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target && !names_capability)
    if (auto doubt = other_result_named_first(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));

  if (target)
    if (auto doubt = percent_asked_alone(work, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = percent_asked_of_other(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = sign_asked(work, asked.phrase)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = share_of_fault_current(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = another_result_asked(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = predicate_names_other(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = change_not_held(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = part_not_held(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target && !asked_output.by_symbol)
    if (auto doubt = twin_input_named_after(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target)
    if (auto doubt = period_not_held(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target && !asked_output.by_symbol)
    if (auto doubt = filler_not_held(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));
  if (target && !asked_output.by_symbol && !asked_output.by_unit)
    if (auto doubt = kind_not_held(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));

  if (target)
    if (std::optional<std::string> rows = rows_not_given(work, *target)) reading.needs.push_back(*rows);

  // Asked by a unit alone, the opening words name the topic ("star load
  // 400 V, ..., kvar?"): no input is asked by them.
  if (target) score_target_words(work, asked, *target, names_capability || asked_output.by_unit || asked_output.by_subscripts);

  if (target && !names_capability && !asked_output.by_symbol && !asked_output.by_unit && !asked_output.by_place)
    if (auto doubt = contrary_doubt(work, asked.phrase.head, *target)) reading.doubts.push_back(std::move(*doubt));

  if (target)
    if (auto doubt = inverse_doubt(work, asked.phrase, *target)) reading.doubts.push_back(std::move(*doubt));

  // A quotient's sides are checked word by word where they named the result.
  const bool by_quotient = asked_output.by_quotient && target;
  if (!names_capability && !asked_output.by_symbol && !asked_output.by_unit && !asked_output.by_place && !by_quotient &&
      !own_symbol)
    check_head_words(work, asked, target);

  if (!asked.phrase.complement.empty() && !asked_output.by_lexicon && !by_quotient && !asked_output.by_subscripts)
    check_complement(work, asked, target);
}

float most_word_score(const ProcedureRecord& procedure, const ProcedureWords& words, const Annotation& annotation) {
  const AskedPhrase asked = asked_phrase_words(annotation);
  float most = 0.0f;
  for (std::size_t o = 0; o < procedure.outputs.size() && o < words.outputs.size(); ++o)
    most = std::max(most, static_cast<float>(count_shared_words(asked.words, words.outputs[o].clause_terms)) +
                              (procedure.outputs[o].symbol == procedure.primary ? kPrimaryTargetScore : 0.0f));
  return most;
}

}  // namespace qv
