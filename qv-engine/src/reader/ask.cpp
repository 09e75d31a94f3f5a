// The question entry: the documented questions, the readings of the
// candidates and the choice among them.
//
// Sections (the ask result document is written in ask_result.cpp):
//   1. Documented questions
//   2. Readings: candidates, order, the debug listing
//   3. The choice among the readings
//   4. The entry
#include "reader/ask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "base/utf8.h"
#include "reader/annotate.h"
#include "reader/asked_checks.h"
#include "reader/asked_output.h"
#include "reader/asked_unit.h"
#include "reader/ask_result.h"
#include "reader/asides.h"
#include "reader/documented.h"
#include "reader/index.h"
#include "base/text.h"
#include "reader/declaration_words.h"
#include "reader/input_values.h"
#include "reader/lexicon.h"
#include "reader/method_names.h"
#include "reader/question_text.h"
#include "reader/recognisers.h"
#include "reader/reading_helpers.h"
#include "reader/reading_pool.h"
#include "reader/relation_reading.h"
#include "reader/scoring.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Documented questions

namespace {

struct DocumentedMatch {
  const DocumentedQuestion* question;
  RequestInputs values;
};

// JSON values equal as the matches compare them: objects by their members
// in any order, everything else structurally.
bool same_json(const JsonValue& a, const JsonValue& b) {
  if (a.is_object() && b.is_object()) {
    if (a.members().size() != b.members().size()) return false;
    for (const JsonMember& m : a.members()) {
      const JsonValue* other = b.find(m.key);
      if (!other || !same_json(m.value, *other)) return false;
    }
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    for (std::size_t i = 0; i < a.items().size(); ++i)
      if (!same_json(a.items()[i], b.items()[i])) return false;
    return true;
  }
  return a == b;
}

bool matches_agree(const DocumentedMatch& a, const DocumentedMatch& b) {
  if (a.question->target != b.question->target || a.values.size() != b.values.size()) return false;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    if (a.values[i].first != b.values[i].first) return false;
    if (!same_json(json_from_input_value(a.values[i].second), json_from_input_value(b.values[i].second)))
      return false;
  }
  return true;
}

std::string match_key(const DocumentedMatch& m) {
  return m.question->key.empty() ? "!" + m.question->outcome : m.question->key;
}

AskResult answer_documented(const NativeModel& model, const ReaderIndex& index,
                            const std::vector<DocumentedMatch>& matches, const std::vector<AskToken>& tokens) {
  std::vector<std::string> keys;
  for (const DocumentedMatch& m : matches) keys.push_back(match_key(m));
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  const bool agree = std::all_of(matches.begin(), matches.end(),
                                 [&](const DocumentedMatch& m) { return matches_agree(matches[0], m); });
  const DocumentedQuestion& first = *matches[0].question;
  if (keys.size() == 1 && agree && !first.key.empty()) {
    Reading reading;
    reading.capability = first.key;
    reading.inputs = clone_input_list(matches[0].values);
    reading.target = first.target;
    if (const ProcedureRecord* p = find_record(model.data.procedures, first.key)) {
      const ProcedureWords* words = find_procedure_words(index, p->key);
      reading.target = words ? read_asked_output(*p, *words, tokens).symbol : find_asked_output(*p, tokens);
    }
    return run_reading(model, reading, "form", {});
  }
  if (keys.size() == 1 && agree) {
    AskResult result =
        outcome_result(first.outcome.empty() ? kUnrecognizedFormat : first.outcome, Reason::DocumentedNotAnswered);
    result.append("reading", JsonValue::string("form"));
    return result;
  }
  std::vector<std::string> capability_keys;
  for (const std::string& k : keys)
    if (!k.starts_with("!")) capability_keys.push_back(k);
  AskResult result = outcome_result(kAmbiguous, Reason::DocumentedAmbiguous);
  result.append("alternatives", alternatives_json(alternatives_for(model.data, capability_keys)));
  result.append("reading", JsonValue::string("form"));
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Readings: candidates, order, the debug listing

namespace {

std::vector<QueryTerm> candidate_words(const std::vector<AskToken>& tokens, std::size_t start, std::size_t end) {
  std::vector<QueryTerm> terms;
  std::vector<std::string> taken;
  for (std::size_t k = start; k < end && taken.size() < kMaxCandidateWords; ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    std::string word = normalize_word(without_apostrophes(tokens[k].text));
    if (is_stop_word(word) || std::find(taken.begin(), taken.end(), word) != taken.end()) continue;
    taken.push_back(word);
    // A synonym engineers use scores the capabilities by the model's words;
    // a word shortened with an apostrophe ("I'm", "it'll") is a contraction,
    // no abbreviation a synonym stands for ("IM").
    const std::string& typed = tokens[k].text;
    const std::size_t mark = typed.find('\'');
    const bool contraction = mark != std::string::npos && !(mark + 2 == typed.size() && typed.back() == 's');
    static const std::vector<std::string> kNoSynonyms;
    for (const std::string& m : contraction ? kNoSynonyms : synonym_words(word))
      if (std::find(taken.begin(), taken.end(), m) == taken.end() && taken.size() < kMaxCandidateWords) {
        taken.push_back(m);
        terms.push_back({WordMatch{m, 1.0f}});
      }
    terms.push_back({WordMatch{std::move(word), 1.0f}});
  }
  return terms;
}

}  // namespace

std::size_t candidates_to_read(const std::vector<CapabilityScore>& candidates) {
  if (candidates.empty()) return 0;
  const float limit = kReadingCutOff * candidates[0].score;
  std::size_t n = 0;
  while (n < candidates.size() && n < kMaxVisitedCandidates && !(candidates[n].score < limit)) ++n;
  return n;
}

namespace {

// Whether a method or fault type named says the reading is another
// capability's.
bool barred_by_name(const Reading& r) {
  return std::any_of(r.doubts.begin(), r.doubts.end(), [](const Doubt& d) {
    return d.reason == Reason::MethodOfOther || d.reason == Reason::FaultTypeOfOther;
  });
}

// Whether a reading names its capability, by a method or fault type not
// barred, and gives a result the question asks.
bool named_gives_result(const Reading& r) { return r.names_capability && r.target && !barred_by_name(r); }

}  // namespace

void sort_readings(std::vector<Reading>& readings) {
  std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.capability < b.capability;
  });
  // A method or fault type named picks its capability: when the capability
  // it names gives a result the question asks, a reading the name says is
  // another's ("a double line-to-ground fault" of a line-to-line fault,
  // "isentropically" of isothermal compression) comes after every reading
  // it does not bar, whatever their words scored. A named method that
  // gives no asked result ("declination using the Erbs correlation") leaves
  // the order, and the reason, to the asked result's capability.
  if (std::any_of(readings.begin(), readings.end(), named_gives_result))
    std::stable_partition(readings.begin(), readings.end(), [](const Reading& r) { return !barred_by_name(r); });
}

namespace {

// The words that change the question's meaning, each with the token it is
// a piece of, in the question's order. A hyphenated word that the model
// itself uses ("no-load") is one of its terms: its pieces are not read for
// the meaning words.
std::vector<std::pair<std::size_t, std::string>> meaning_words_said(const std::vector<AskToken>& tokens,
                                                                    const ReaderIndex& index) {
  static const LexiconWords& meaning = role_words("changes_meaning");
  std::vector<std::pair<std::size_t, std::string>> out;
  std::vector<std::string> pieces;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const AskToken& t = tokens[k];
    if (t.kind != TokenKind::Word) continue;
    if (t.text.find('-') != std::string::npos && index.idf.contains(normalize_word(without_apostrophes(t.text))))
      continue;
    pieces.clear();
    add_text_pieces(t.text, pieces);
    for (const std::string& piece : pieces)
      if (meaning.contains(piece)) {
        out.emplace_back(k, piece);
        break;
      }
  }
  return out;
}

// The doubt of the first meaning word said (meaning_words_said). A word
// that a reading read as part of a value ("no" of "no net injection") is
// passed over in that reading.
void add_meaning_doubt(Reading& r, const std::vector<std::pair<std::size_t, std::string>>& said) {
  for (const auto& [k, piece] : said)
    if (std::find(r.words_read.begin(), r.words_read.end(), k) == r.words_read.end()) {
      r.doubts.push_back(make_doubt(Reason::MeaningWord, {piece}));
      return;
    }
}

bool is_relation_key(const ModelData& model, std::string_view key) {
  return std::any_of(model.relations.begin(), model.relations.end(),
                     [&](const RelationRecord& r) { return r.key == key; });
}

// A complete reading of a formula is preferred to every procedure reading.
void keep_formula_readings(std::vector<Reading>& readings, const ModelData& model) {
  if (model.relations.empty()) return;
  const bool formula = std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
    return r.complete() && is_relation_key(model, r.capability);
  });
  if (formula) std::erase_if(readings, [&](const Reading& r) { return !is_relation_key(model, r.capability); });
}

// A text in double quotes, with backslash escapes for quotes, backslashes
// and control characters: its JSON string.
std::string quoted(std::string_view text) { return json_write(JsonValue::string(std::string(text))); }

std::string quoted_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i > 0 ? ", " : "") + quoted(texts[i]);
  return out + "]";
}

// The codes of the doubts, each with the words that filled its sentence:
// [words_describe_result("100", "IL"), no_result_named].
std::string doubt_codes(const std::vector<Doubt>& doubts) {
  std::string out = "[";
  for (std::size_t i = 0; i < doubts.size(); ++i) {
    const Doubt& d = doubts[i];
    out += (i > 0 ? ", " : "") + std::string(reason_name(d.reason));
    if (d.words.empty()) continue;
    std::string words;
    for (const std::string& w : d.words) words += (words.empty() ? "" : ", ") + quoted(w);
    out += "(" + words + ")";
  }
  return out + "]";
}

bool ask_debug_enabled() {
  const char* value = std::getenv("QV_ASK_DEBUG");
  return value && std::string_view(value) == "1";
}

}  // namespace

std::string debug_listing(const std::vector<Reading>& readings) {
  std::string out;
  for (std::size_t i = 0; i < readings.size() && i < kMaxDebugReadings; ++i) {
    const Reading& r = readings[i];
    std::string line = r.capability;
    if (line.size() < 40) line.append(40 - line.size(), ' ');
    char score[32];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
    line += " score " + std::string(score) + " complete " + (r.complete() ? "true" : "false") + " needs " +
            quoted_list(r.needs) + " unread " + std::to_string(r.unread) + " " + quoted_list(r.unplaced) + " doubt " +
            doubt_codes(r.doubts) + " target " + (r.target ? "Some(" + quoted(*r.target) + ")" : "None") + "\n";
    out += line;
  }
  return out;
}

// ---------------------------------------------------------------------------
// 3. The choice among the readings

namespace {

constexpr float kCloseRatio = 1.2f;
constexpr float kSameResultRatio = 2.0f;
constexpr float kPreferenceRatio = 1.5f;

// The normalised head words of the meaning of the reading's target output.
std::optional<std::vector<std::string>> output_phrase_words(const ModelData& model, const Reading& r) {
  const ProcedureRecord* p = find_record(model.procedures, r.capability);
  if (!p || !r.target) return std::nullopt;
  for (const OutputDecl& o : p->outputs) {
    if (o.symbol != *r.target) continue;
    std::vector<std::string> words = meaning_head_words(o.meaning);
    if (words.empty()) return std::nullopt;
    return words;
  }
  return std::nullopt;
}

bool competes(const ModelData& model, const Reading& best, const Reading& r) {
  if (r.score * kCloseRatio >= best.score) return true;
  if (r.score * kSameResultRatio < best.score) return false;
  if (best.target && r.target && *best.target == *r.target) return true;
  const auto a = output_phrase_words(model, best);
  const auto b = output_phrase_words(model, r);
  return a && b && *a == *b;
}

}  // namespace

namespace {

// The answer to a question no capability reads: OUT_OF_SCOPE for the
// reason given, with the closest capabilities.
AskResult not_read(const ModelData& data, Reason reason, const std::vector<std::string>& candidate_keys,
                   const std::vector<Doubt>& term_messages) {
  const std::string terms = term_messages.empty() ? "" : " (" + join(doubt_texts(term_messages), "; ") + ")";
  AskResult result = outcome_result(kOutOfScope, reason, {terms});
  const std::vector<std::string> keys(candidate_keys.begin(),
                                      candidate_keys.begin() +
                                          static_cast<std::ptrdiff_t>(std::min(candidate_keys.size(), kMaxAlternatives)));
  result.append("alternatives", alternatives_json(alternatives_for(data, keys)));
  return result;
}

// Whether a word of the asked quantity's head is no word of the model, no
// part of one and no synonym of one: "the kinetic energy", "the Carnot efficiency", "the LCOE"
// are nothing any capability computes. A verb of the lexicon after the
// head's noun ("the reactive power supplied by T2", "the power captured by
// the rotor") says what a thing does with the quantity, not what it is.
bool asks_unknown_word(const NounPhrase& phrase, const ReaderIndex& index) {
  for (std::size_t i = 0; i < phrase.head.size(); ++i) {
    const std::string written = without_apostrophes(phrase.head[i]);
    const std::string w = normalize_word(written);
    if (is_stop_word(written) || is_stop_word(w) || is_generic_noun(w) || w.find('-') != std::string::npos) continue;
    if (i > 0 && is_verb_word(written)) continue;
    if (index.idf.contains(w) || !synonym_words(w).empty()) continue;
    // A part of one of the model's words is no stranger ("rise" of sunrise).
    const bool part_of_a_word = std::any_of(index.vocabulary.begin(), index.vocabulary.end(),
                                            [&](const std::string& v) { return v.find(w) != std::string::npos; });
    if (!part_of_a_word) return true;
  }
  return false;
}

// Whether two runs of tokens are the same, field by field (a number's
// value bit by bit).
bool same_tokens(const std::vector<AskToken>& a, const std::vector<AskToken>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const AskToken& x, const AskToken& y) {
    return x.kind == y.kind && x.after_space == y.after_space &&
           std::bit_cast<std::uint64_t>(x.value) == std::bit_cast<std::uint64_t>(y.value) && x.text == y.text &&
           x.raw == y.raw;
  });
}

// Whether the best reading is of a capability the question is not about:
// the question does not name it, none of its values went to its inputs,
// and what it asks is no result of it ("the kinetic energy of a car" read as an
// electrolyser). Its form would only ask for values the question never
// meant to give.
bool outside_the_model(const Reading& r) {
  // A reading that placed fewer of the stated values than it left unread,
  // and names no result, took a value or two by their units alone ("a 2 kW
  // heater" as a dispatch's demand).
  const bool few_placed = r.inputs.size() < r.unread;
  if (r.names_capability || !(r.inputs.empty() || few_placed) || r.unread == 0) return false;
  return std::any_of(r.doubts.begin(), r.doubts.end(), [](const Doubt& d) {
    return d.reason == Reason::NoResultNamed || d.reason == Reason::AskedNotCapabilityWord ||
           d.reason == Reason::UnmentionedWord || d.reason == Reason::ComplementNotNamed;
  });
}

// Whether a doubt says the reading is not of the question's capability or
// not of its asked result: the asked quantity not whole in its outputs, a
// method or fault type not its own, a device it does not model.
bool doubts_capability(const Doubt& d) {
  switch (d.reason) {
    case Reason::NoResultNamed:
    case Reason::AskedOutputTied:
    case Reason::UnsaidQualifier:
    case Reason::UnmentionedWord:
    case Reason::UntoldDifference:
    case Reason::NoAskedQuantity:
    case Reason::BareWord:
    case Reason::DefaultsOfUnnamed:
    case Reason::AskedIsInput:
    case Reason::AskedAsSymbol:
    case Reason::AskedNotCapabilityWord:
    case Reason::ComplementNotNamed:
    case Reason::AskedUnitNotGiven:
    case Reason::AskedInTwoUnits:
    case Reason::AskedNotComputed:
    case Reason::AskedInverse:
    case Reason::AskedWhatIsNeeded:
    case Reason::AskedNotPartOf:
    case Reason::MethodNotOffered:
    case Reason::MethodOfOther:
    case Reason::MethodUnstated:
    case Reason::FaultTypeUnstated:
    case Reason::FaultTypeOfOther:
    case Reason::SubjectNotModelled:
      return true;
    default:
      return false;
  }
}

// Whether a reading leaves part of the question unread: a stated value on
// no input, or an asked result that is not whole among its outputs.
bool leaves_question_unread(const Reading& r) {
  return r.unread > 0 || std::any_of(r.doubts.begin(), r.doubts.end(), doubts_capability);
}

// The one reading that reads the whole question (every stated value on one
// of its inputs, none of its required inputs without one, the asked result
// whole among its outputs) where the best-scored reading leaves part of it
// unread: the words scored the other capability higher, but its reading
// shows it is not the question's ("s = 0.025 ... the line current" read as
// the breakdown torque, which leaves the slip over). Null where the first
// reading reads the whole question, or where none or several others do:
// the words' scores decide then. Any other doubt of the reading chosen
// (a value's words not known) still refuses, now with its own reasons.
const Reading* reads_whole_question(const std::vector<Reading>& readings) {
  if (readings.empty() || !leaves_question_unread(readings[0])) return nullptr;
  const Reading* whole = nullptr;
  for (const Reading& r : readings) {
    if (!r.needs.empty() || leaves_question_unread(r)) continue;
    if (whole) return nullptr;
    whole = &r;
  }
  return whole;
}

}  // namespace

bool later_readings_change_nothing(std::vector<Reading>& readings, float most_of_its_result, float most) {
  sort_readings(readings);
  const auto best = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  // No later reading competes with the best complete one (competes), nor
  // comes before it or the first.
  if (best == readings.end() || !(best->score > 0.0f) || !(most_of_its_result * kSameResultRatio < best->score) ||
      !(most * kCloseRatio < best->score))
    return false;
  // A later reading that names its capability would put the readings
  // barred by a name after the others.
  if (std::any_of(readings.begin(), readings.end(), barred_by_name) &&
      std::none_of(readings.begin(), readings.end(), named_gives_result))
    return false;
  // A later reading that reads the whole question would be a second one
  // where the first leaves part of it unread (reads_whole_question).
  if (!leaves_question_unread(readings[0])) return true;
  return std::count_if(readings.begin(), readings.end(),
                       [](const Reading& r) { return r.needs.empty() && !leaves_question_unread(r); }) >= 2;
}

bool barred_readings_change_nothing(std::vector<Reading>& readings, float most) {
  sort_readings(readings);
  if (readings.empty()) return false;
  // A complete first reading is the best one, shown alone or with the
  // complete readings that compete with it: a barred reading that scores
  // less comes after it and is none of those.
  if (readings[0].complete() && most < readings[0].score) return true;
  if (std::none_of(readings.begin(), readings.end(), named_gives_result)) return false;
  if (std::any_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); })) return true;
  const Reading* whole = reads_whole_question(readings);
  const std::string& shown = (whole ? *whole : readings[0]).capability;
  const auto listed = [&](const Reading& r) { return r.capability != shown; };
  const auto open_listed = static_cast<std::size_t>(std::count_if(
      readings.begin(), readings.end(), [&](const Reading& r) { return !barred_by_name(r) && listed(r); }));
  const std::size_t barred_listed = open_listed >= kMaxAlternatives ? 0 : kMaxAlternatives - open_listed;
  const auto barred_above = static_cast<std::size_t>(std::count_if(readings.begin(), readings.end(), [&](const Reading& r) {
    return barred_by_name(r) && listed(r) && r.score > most;
  }));
  return barred_above >= barred_listed;
}

namespace {

// With no complete reading, a fault whose type the question does not say
// could be any of the fault capabilities that read it: ambiguous.
std::optional<AskResult> fault_type_untold(const NativeModel& model, const std::vector<Reading>& readings) {
  const ModelData& data = model.data;
  const Reading& first = readings[0];
  const auto best = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  const auto type_unsaid = [](const Reading& r) {
    return std::any_of(r.doubts.begin(), r.doubts.end(),
                       [](const Doubt& d) { return d.reason == Reason::FaultTypeUnstated; });
  };
  const auto is_fault = [](const Reading& r) {
    const std::vector<NamedKind>& rows = fault_type_rows();
    return std::any_of(rows.begin(), rows.end(), [&](const NamedKind& k) { return k.capability == r.capability; });
  };
  const auto unsaid = std::find_if(readings.begin(), readings.end(), type_unsaid);
  if (best == readings.end() && is_fault(first) && unsaid != readings.end()) {
    std::vector<std::string> keys;
    for (const Reading& r : readings)
      if (type_unsaid(r)) keys.push_back(r.capability);
    AskResult result = run_reading(model, *unsaid, "reader", alternatives_for(data, {keys.begin() + 1, keys.end()}));
    make_ambiguous(result, names_or(data, keys));
    return result;
  }
  return std::nullopt;
}

// With no complete reading, readings complete but for the words that tell
// their capabilities apart: the one model that computes from the stated
// values, or a choice among them.
std::optional<AskResult> model_untold(const NativeModel& model, const std::vector<Reading>& readings) {
  const ModelData& data = model.data;
  const Reading& first = readings[0];
  const auto best = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  // Readings complete but for the words that tell their capabilities apart
  // (two transposition models of the same inputs, no model named): the
  // question could be any of them.
  const auto untold = [](const Reading& r) {
    return r.needs.empty() && r.unread == 0 && !r.doubts.empty() &&
           std::all_of(r.doubts.begin(), r.doubts.end(),
                       [](const Doubt& d) {
                         return d.reason == Reason::UntoldDifference || d.reason == Reason::MethodUnstated;
                       });
  };
  // One of several models of one quantity, none named, with at least one
  // of them complete but for its name: the question could be any of them.
  const auto model_unsaid = [](const Reading& r) {
    return std::any_of(r.doubts.begin(), r.doubts.end(),
                       [](const Doubt& d) { return d.reason == Reason::MethodUnstated; });
  };
  const auto complete_but_named = std::find_if(readings.begin(), readings.end(), untold);
  if (best == readings.end() && complete_but_named != readings.end() && (untold(first) || model_unsaid(first))) {
    const auto topic_of = [&](const Reading& r) {
      const ProcedureRecord* p = find_record(data.procedures, r.capability);
      return p ? p->topic : std::string();
    };
    // A model of the same quantity that lacks only a choice (a module's
    // mounting) computes from the stated values as well; one that lacks a
    // number (a NOCT, a roughness length) does not.
    const auto lacks_only_choices = [&](const Reading& r) {
      const ProcedureRecord* p = find_record(data.procedures, r.capability);
      return p && r.unread == 0 && std::all_of(r.needs.begin(), r.needs.end(), [&](const std::string& need) {
               return std::any_of(p->inputs.begin(), p->inputs.end(),
                                  [&](const InputDecl& i) { return i.symbol == need && i.type == "choice"; });
             }) &&
             std::all_of(r.doubts.begin(), r.doubts.end(), [](const Doubt& d) {
               return d.reason == Reason::MethodUnstated || d.reason == Reason::UntoldDifference;
             });
    };
    // One whose values are all placed but whose result the asked words do
    // not tell (its outputs tie) computes from them as well: the words that
    // would tell the two apart are not there.
    const auto values_complete = [](const Reading& r) { return r.needs.empty() && r.unread == 0 && !r.target; };
    const std::string topic = topic_of(*complete_but_named);
    std::vector<std::string> keys{complete_but_named->capability};
    for (const Reading& r : readings)
      if (&r != &*complete_but_named &&
          (untold(r) ||
           (model_unsaid(r) && topic_of(r) == topic && (lacks_only_choices(r) || values_complete(r)))))
        keys.push_back(r.capability);
    // The one model that computes from the stated values is the question's.
    if (keys.size() == 1 && std::all_of(complete_but_named->doubts.begin(), complete_but_named->doubts.end(),
                                        [](const Doubt& d) { return d.reason == Reason::MethodUnstated; })) {
      Reading named = *complete_but_named;
      named.doubts.clear();
      return run_reading(model, named, "reader", {});
    }
    if (keys.size() > 1) {
      AskResult result =
          run_reading(model, *complete_but_named, "reader", alternatives_for(data, {keys.begin() + 1, keys.end()}));
      make_ambiguous(result, names_or(data, keys));
      return result;
    }
  }
  return std::nullopt;
}

}  // namespace

AskResult choose_reading(const NativeModel& model, const std::vector<Reading>& readings,
                         const std::vector<std::string>& candidate_keys, const std::vector<Doubt>& term_messages,
                         bool asks_unknown_quantity) {
  const ModelData& data = model.data;
  if (readings.empty()) return not_read(data, Reason::NoReading, candidate_keys, term_messages);
  const Reading& first = readings[0];
  auto best = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  if (std::optional<AskResult> untold = fault_type_untold(model, readings)) return std::move(*untold);
  if (std::optional<AskResult> untold = model_untold(model, readings)) return std::move(*untold);
  // A word that changes the meaning is the reason to give, not the scope.
  const bool meaning_changed = std::any_of(first.doubts.begin(), first.doubts.end(),
                                           [](const Doubt& d) { return d.reason == Reason::MeaningWord; });
  // A question that names the capability of its best reading (its method,
  // its fault type, its name) is of the model, whatever word it asks in.
  if (best == readings.end() && !meaning_changed && !first.names_capability &&
      (outside_the_model(first) || asks_unknown_quantity))
    return not_read(data, asks_unknown_quantity ? Reason::AskedUnknownQuantity : Reason::OutsideTheModel,
                    candidate_keys, term_messages);
  // The best-scored reading that places every value and lacks only the
  // words telling which of its results is asked ("hydrogen use" of a fuel
  // cell: consumed or fed) is the question's capability: a lower one that
  // gives a result of those words ("hydrogen produced" of an electrolyser)
  // answers another question.
  const bool only_result_untold =
      first.needs.empty() && first.unread == 0 && !first.doubts.empty() &&
      std::all_of(first.doubts.begin(), first.doubts.end(),
                  [](const Doubt& d) { return d.reason == Reason::AskedOutputTied; });
  if (only_result_untold && best != readings.end())
    return run_reading(model, first, "reader", alternatives_for(data, {best->capability}));
  // The one reading that reads the whole question where the best-scored
  // leaves part of it unread is the question's: answered when complete, else
  // refused with its own reasons. (No other is complete: a complete reading
  // reads the whole question.)
  const Reading* whole = reads_whole_question(readings);
  if (whole && whole->complete()) return run_reading(model, *whole, "reader", {});
  if (best == readings.end()) {
    const Reading& shown = whole ? *whole : first;
    std::vector<std::string> keys;
    for (const Reading& r : readings)
      if (r.capability != shown.capability && keys.size() < kMaxAlternatives) keys.push_back(r.capability);
    return run_reading(model, shown, "reader", alternatives_for(data, keys));
  }
  std::vector<std::string> competitors;
  for (auto r = best + 1; r != readings.end(); ++r)
    if (r->complete() && competes(data, *best, *r)) competitors.push_back(r->capability);
  if (!competitors.empty()) {
    AskResult result = run_reading(model, *best, "reader", alternatives_for(data, competitors));
    std::vector<std::string> keys{best->capability};
    keys.insert(keys.end(), competitors.begin(), competitors.end());
    make_ambiguous(result, names_or(data, keys));
    return result;
  }
  if (first.capability == best->capability || best->score * kPreferenceRatio > first.score)
    return run_reading(model, *best, "reader", {});
  AskResult result = run_reading(model, first, "reader", alternatives_for(data, {best->capability}));
  make_ambiguous(result, names_or(data, {first.capability, best->capability}));
  return result;
}

// ---------------------------------------------------------------------------
// 4. The entry

namespace {

// The most each of the first n candidates' readings can score: its
// capability's score and the most word score its outputs can be given;
// zero for a candidate that is read as no procedure.
std::vector<float> most_reading_scores(const ReaderIndex& index, const ModelData& data,
                                       const std::vector<CapabilityScore>& candidates, std::size_t n,
                                       const QuestionAnnotation& annotation) {
  std::vector<float> most(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const ProcedureRecord* procedure = find_record(data.procedures, index.capabilities[candidates[i].capability].key);
    if (!procedure) continue;
    std::optional<ProcedureWords> read_here;
    const ProcedureWords* words = find_procedure_words(index, procedure->key);
    if (!words) words = &read_here.emplace(procedure_words(*procedure));
    const Annotation& read_by = annotation_read_by(data, *procedure, annotation);
    most[i] = candidates[i].score + most_word_score(*procedure, *words, read_by);
  }
  return most;
}

// Whether a reading of a capability could give the result `best` gives, as
// competes compares two results: one of its outputs has the best's target
// symbol, or the head words of the best target's meaning (none where
// `best_head` is).
bool may_give_result_of(const ProcedureWords& words, const Reading& best,
                        const std::optional<std::vector<std::string>>& best_head) {
  if (!best.target) return false;
  return std::any_of(words.outputs.begin(), words.outputs.end(), [&](const OutputWords& o) {
    return o.symbol == *best.target || (best_head && o.meaning_head == *best_head);
  });
}

// The head words of the meaning of the reading's target output
// (output_phrase_words), as the index keeps them for its capability.
std::optional<std::vector<std::string>> target_head_words(const ReaderIndex& index, const ModelData& data,
                                                          const Reading& r) {
  const ProcedureWords* words = find_procedure_words(index, r.capability);
  if (!words || !find_record(data.procedures, r.capability)) return output_phrase_words(data, r);
  if (!r.target) return std::nullopt;
  for (const OutputWords& o : words->outputs)
    if (o.symbol == *r.target) return o.meaning_head.empty() ? std::nullopt : std::optional(o.meaning_head);
  return std::nullopt;
}

// Whether the readings of the candidates not read, each scoring at most
// its most score, would change nothing
// (later_readings_change_nothing): a reading that cannot give the best
// complete reading's result competes only where it scores close to it, so
// only the readings that can are held to the wider bound.
bool later_candidates_change_nothing(const ReaderIndex& index, const ModelData& data,
                                     const std::vector<CapabilityScore>& candidates,
                                     const std::vector<float>& most_scores, const std::vector<std::size_t>& unread,
                                     std::vector<Reading>& readings) {
  sort_readings(readings);
  const auto best = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
  if (best == readings.end()) return false;
  float most = 0.0f;
  for (std::size_t j : unread) most = std::max(most, most_scores[j]);
  if (!(most * kCloseRatio < best->score)) return false;
  std::optional<std::optional<std::vector<std::string>>> best_head;  // read once, where a candidate needs it
  float most_of_its_result = 0.0f;
  for (std::size_t j : unread) {
    if (most_scores[j] * kSameResultRatio < best->score) continue;
    const std::string& key = index.capabilities[candidates[j].capability].key;
    const ProcedureRecord* procedure = find_record(data.procedures, key);
    if (!procedure) continue;  // read as no procedure: never read
    std::optional<ProcedureWords> read_here;
    const ProcedureWords* words = find_procedure_words(index, key);
    if (!words) words = &read_here.emplace(procedure_words(*procedure));
    if (!best_head) best_head = target_head_words(index, data, *best);
    if (may_give_result_of(*words, *best, *best_head)) most_of_its_result = std::max(most_of_its_result, most_scores[j]);
  }
  return later_readings_change_nothing(readings, most_of_its_result, most);
}

// Whether the reading of a capability names no result: the asked words name
// none of its outputs, and neither the thing said (of tied outputs each of
// a numbered thing) nor an asked unit, money or place (of none tied) names
// one. What names the result is read from the question and the capability
// alone, before any value is placed, so this is known without the reading;
// the reading then doubts that no result is named, or that the asked words
// tie several. False for a capability whose words the index does not keep.
bool names_no_result(const ReaderIndex& index, const ModelData& data, const ProcedureRecord& procedure,
                     const QuestionAnnotation& question) {
  const ProcedureWords* words = find_procedure_words(index, procedure.key);
  if (!words) return false;
  const Annotation& annotation = annotation_read_by(data, procedure, question);
  const AskedOutput& asked = read_asked_output_once(procedure, *words, annotation);
  if (asked.symbol) return false;
  if (asked.tied.size() > 1)
    return std::any_of(asked.tied.begin(), asked.tied.end(), [&](const std::string& symbol) {
      const std::optional<std::size_t> o = output_index(procedure, symbol);
      return !o || words->outputs[*o].thing.word.empty();
    });
  // With one output tied nothing else is asked (read_with_capability).
  return !asked.tied.empty() ||
         (!annotation.counted_unit && !annotation.asked_money && !has_output_at_place(procedure) &&
          !output_by_unit_alone(data, procedure, *words, annotation));
}

// Whether a candidate's reading, scoring at most `most`, changes nothing
// whatever is read after it, so need not be made: a complete reading in
// hand scores above it and its capability names no result. Its reading is
// then never complete, and its doubt that no result is named leaves the
// question unread: it is not the one reading that reads the whole question
// (reads_whole_question). It gives no result, so it names no capability
// that puts the readings barred by a name last (sort_readings); it comes
// after the best complete reading whatever else is read (the best one's
// score only grows), so it is not the first reading either, and the answer
// is the one the other readings give.
bool reading_changes_nothing(const ReaderIndex& index, const ModelData& data, const ProcedureRecord& procedure,
                             const QuestionAnnotation& question, float most, const std::vector<Reading>& readings) {
  const bool below_a_complete = std::any_of(readings.begin(), readings.end(),
                                            [&](const Reading& r) { return r.complete() && most < r.score; });
  return below_a_complete && names_no_result(index, data, procedure, question);
}

// While a complete reading is in hand, the loop reads alone until it has
// made this many readings, its first among them: over the running text, of
// the questions that read on after a complete reading, more than half are
// settled by the first reading after it and most of the rest by the
// second, where a round of readings waits for the slowest of several the
// loop drops.
constexpr std::size_t kReadAloneWithComplete = 2;

// A candidate's reading made ahead of the loop that takes it, on one of
// the pool's threads: the reading, or the exception reading it threw,
// thrown again where the loop takes it (where it would have been thrown).
struct ReadAhead {
  std::optional<Reading> reading;
  std::exception_ptr error;
};

// Reads the candidates in turn, each against the annotation, into
// readings (which may hold the relations' readings already), until those
// not read yet cannot change the answer. Candidates another capability's
// method or fault type named bars are read last, and only while the
// readings made leave the others a say (barred_readings_change_nothing);
// one whose reading changes nothing whatever is read after it
// (reading_changes_nothing) is passed over. The debug listing shows them
// all.
//
// Most questions are settled by their first reading, which is read alone.
// Where the loop must read on, the next candidates it would read (as many
// as the pool reads at once) are read together on the pool's threads (when
// a round is worth more than the readings it may drop, below), and
// the loop then takes their readings in turn as if it read each there,
// asking first whether it is settled, as it always does: a reading made
// ahead that the loop does not reach is dropped. The readings are thus the
// very ones reading in turn makes, in the same order. The debug listing
// reads in turn.
void read_candidates(const NativeModel& model, const ReaderIndex& index, const std::vector<CapabilityScore>& candidates,
                     const QuestionAnnotation& annotation, const std::vector<Doubt>& term_messages,
                     const std::vector<std::pair<std::size_t, std::string>>& meaning_words, bool debugging,
                     std::vector<Reading>& readings) {
  const ModelData& data = model.data;
  const std::size_t to_read = candidates_to_read(candidates);
  std::vector<float> most_scores;  // the most each candidate's reading can score, once a reading is complete
  const auto reading_of = [&](std::size_t i, const ProcedureRecord& procedure) {
    Reading reading = read_with_capability(index, data, procedure, annotation);
    reading.score = candidates[i].score + reading.word_score;
    for (const Doubt& m : term_messages)
      if (m.reason == Reason::WordingNotRead || m.reason == Reason::StateSetByWording) reading.doubts.push_back(m);
    add_meaning_doubt(reading, meaning_words);
    return reading;
  };
  const auto procedure_of = [&](std::size_t i) {
    return find_record(data.procedures, index.capabilities[candidates[i].capability].key);
  };
  std::vector<std::optional<bool>> barred_at(to_read);  // barred_by_names, once asked
  const auto is_barred = [&](std::size_t i, const ProcedureRecord& procedure) {
    if (!barred_at[i]) barred_at[i] = barred_by_names(index, data, procedure, annotation);
    return *barred_at[i];
  };
  const std::size_t together = debugging ? 1 : reading_threads();
  std::vector<ReadAhead> ahead(to_read);
  // Whether the loop passes over candidate i's reading, with a complete
  // reading in hand (reading_changes_nothing): once it would, it always
  // would, for the readings in hand only grow.
  const auto passed_over = [&](std::size_t i, const ProcedureRecord& procedure, bool any_complete) {
    return !debugging && any_complete &&
           reading_changes_nothing(index, data, procedure, annotation, most_scores[i], readings);
  };
  // Reads ahead the candidates from i on that the loop would read next.
  const auto read_ahead_from = [&](std::size_t i, bool any_complete) {
    std::vector<std::pair<std::size_t, const ProcedureRecord*>> next;
    for (std::size_t j = i; j < to_read && next.size() < together; ++j)
      if (const ProcedureRecord* procedure = procedure_of(j);
          procedure && !is_barred(j, *procedure) && !passed_over(j, *procedure, any_complete))
        next.emplace_back(j, procedure);
    run_jobs(next.size(), [&](std::size_t k) {
      ReadAhead& made = ahead[next[k].first];
      try {
        made.reading = reading_of(next[k].first, *next[k].second);
      } catch (...) {
        made.error = std::current_exception();
      }
    });
  };
  std::vector<std::size_t> barred;
  bool settled = false;
  std::size_t read_here = 0;  // candidates read by this loop so far
  for (std::size_t i = 0; i < to_read; ++i) {
    const bool any_complete =
        std::any_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); });
    // The debug listing shows every reading, even those that change nothing.
    if (!debugging && any_complete) {
      if (most_scores.empty()) most_scores = most_reading_scores(index, model.data, candidates, to_read, annotation);
      // A barred reading is never complete: those not read are held to
      // the barred phase's test, the others to the later candidates' one.
      std::vector<std::size_t> unread;
      for (std::size_t j = i; j < to_read; ++j) unread.push_back(j);
      float most_barred = 0.0f;
      for (std::size_t j : barred) most_barred = std::max(most_barred, most_scores[j]);
      settled = later_candidates_change_nothing(index, data, candidates, most_scores, unread, readings) &&
                (barred.empty() || barred_readings_change_nothing(readings, most_barred));
      if (settled) break;
    }
    const ProcedureRecord* procedure = procedure_of(i);
    if (!procedure) continue;
    if (!debugging && is_barred(i, *procedure)) {
      barred.push_back(i);
      continue;
    }
    if (passed_over(i, *procedure, any_complete)) continue;
    // A complete reading in hand is most often settled by one or two more
    // readings, read alone: a round would wait for readings the loop
    // drops. Without one (nothing is settled before one is made) or once
    // those have not settled it, the loop reads on in rounds.
    if (read_here > (any_complete ? kReadAloneWithComplete : 0) && together > 1 && !ahead[i].reading &&
        !ahead[i].error)
      read_ahead_from(i, any_complete);
    ++read_here;
    if (ahead[i].error) std::rethrow_exception(ahead[i].error);
    readings.push_back(ahead[i].reading ? std::move(*ahead[i].reading) : reading_of(i, *procedure));
  }
  if (!settled && !barred.empty()) {
    // Those that can score most are read first, until the rest can change
    // nothing.
    if (most_scores.empty()) most_scores = most_reading_scores(index, model.data, candidates, to_read, annotation);
    std::stable_sort(barred.begin(), barred.end(),
                     [&](std::size_t a, std::size_t b) { return most_scores[a] > most_scores[b]; });
    for (std::size_t next = 0;
         next < barred.size() && !barred_readings_change_nothing(readings, most_scores[barred[next]]); ++next)
      readings.push_back(reading_of(barred[next], *procedure_of(barred[next])));
  }
}

AskResult read_question(const NativeModel& model, std::string_view question, std::vector<Aside>& asides) {
  const ModelData& data = model.data;
  if (utf8::length_lossy(question) > kMaxQuestionChars)
    return outcome_result(kInvalidInput, Reason::QuestionTooLong, {std::to_string(kMaxQuestionChars)});
  const std::vector<AskToken> written = tokenize(question);
  if (written.size() >= kMaxQuestionTokens) return outcome_result(kInvalidInput, Reason::QuestionTooManyWords);
  const std::shared_ptr<const ReaderIndex> index = reader_index(data);
  // A message's greeting, sign-off and the numbers of other things ("PO
  // 4471", "the 3 pm call") are no part of the question.
  const KnownWords known{[&](std::string_view word) {
                           const std::string normal = normalize_word(word);
                           return index->idf.contains(normal) || !synonym_words(normal).empty();
                         },
                         [&](std::string_view symbol) { return index->input_symbols.contains(std::string(symbol)); }};
  const std::vector<AskToken> tokens = without_asides(written, known, &asides);
  if (tokens.empty()) return outcome_result(kUnrecognizedFormat, Reason::NoQuestion);

  const auto [start, end] = trim_question(tokens);
  const std::vector<AskToken> span(tokens.begin() + static_cast<std::ptrdiff_t>(start),
                                   tokens.begin() + static_cast<std::ptrdiff_t>(end));

  std::vector<DocumentedMatch> matches;
  if (const auto same_length = index->documented_by_length.find(span.size());
      same_length != index->documented_by_length.end())
    for (const std::size_t k : same_length->second) {
      const DocumentedQuestion& q = index->documented_questions[k];
      if (std::optional<RequestInputs> values = match_documented_question(q, span))
        matches.push_back({&q, std::move(*values)});
      if (matches.size() == kMaxDocumentedMatches) break;
    }
  // A documented question that no capability answers gives way to one of a
  // capability that matches too: what it documents is that capability's
  // answer to these values (an input out of range, refused with its reason).
  if (std::any_of(matches.begin(), matches.end(), [](const DocumentedMatch& m) { return !m.question->key.empty(); }))
    std::erase_if(matches, [](const DocumentedMatch& m) { return m.question->key.empty(); });
  if (!matches.empty()) return answer_documented(model, *index, matches, tokens);

  const std::vector<CapabilityScore> candidates = score_capabilities(*index, candidate_words(tokens, start, end));
  if (candidates.empty())
    return outcome_result(kUnrecognizedFormat, Reason::NoCapabilityMatches);

  std::vector<Reading> readings;
  std::vector<Doubt> term_messages;
  if (!data.relations.empty()) {
    RelationReadings relation_readings = read_with_relations(*index, data, tokens, candidates);
    readings = std::move(relation_readings.readings);
    term_messages = std::move(relation_readings.term_messages);
  }
  const std::vector<std::pair<std::size_t, std::string>> meaning_words = meaning_words_said(tokens, *index);
  for (Reading& r : readings) add_meaning_doubt(r, meaning_words);
  // What the question says is read once, for every candidate's reading.
  const QuestionAnnotation annotation = annotate_question(tokens, index->input_symbols, index->lower_input_symbols);
  const bool debugging = ask_debug_enabled();
  read_candidates(model, *index, candidates, annotation, term_messages, meaning_words, debugging, readings);
  sort_readings(readings);
  keep_formula_readings(readings, data);
  if (debugging) {
    const NounPhrase& phrase = annotation.as_written.asked_phrase;
    std::cerr << "asked phrase " << quoted_list(phrase.head) << " of " << quoted_list(phrase.complement) << "\n"
              << debug_listing(readings) << std::flush;
  }
  std::vector<std::string> candidate_keys;
  for (std::size_t i = 0; i < candidates.size() && i < kMaxAlternatives; ++i)
    candidate_keys.push_back(index->capabilities[candidates[i].capability].key);
  // The annotation's tokens are these where no number was written in another
  // form (nearly every question), and its asked phrase theirs.
  const Annotation& as_written = annotation.as_written;
  const NounPhrase phrase = same_tokens(tokens, as_written.tokens) ? as_written.asked_phrase : asked_phrase(tokens);
  return choose_reading(model, readings, candidate_keys, term_messages, asks_unknown_word(phrase, *index));
}

}  // namespace

AskResult answer_question(const NativeModel& model, std::string_view question) {
  std::vector<Aside> asides;
  AskResult result = read_question(model, question, asides);
  // The numbers a message says of other things, shown as set aside so the
  // writer sees that none of them was read as a value.
  std::vector<std::string> set_aside;
  for (const Aside& aside : asides)
    if (std::any_of(aside.text.begin(), aside.text.end(), is_ascii_digit)) set_aside.push_back(aside.text);
  // The reading's own, the counts of things its capability counts nowhere,
  // follow the message's.
  if (const JsonValue* read = result.find("set_aside")) {
    for (const JsonValue& text : read->items()) set_aside.push_back(text.text());
    std::erase_if(result.members(), [](const JsonMember& m) { return m.key == "set_aside"; });
  }
  if (!set_aside.empty()) result.append("set_aside", strings_json(set_aside));
  return result;
}

}  // namespace qv
