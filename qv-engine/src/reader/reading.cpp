// Reading against one capability: the frame that runs the steps
// (reading_steps.h and the recognisers) in their order, the resolver that
// places the values they propose (resolver.h), then the asked
// output (asked_output.cpp) and the checks of the asked quantity
// (asked_checks.cpp), and the reading's assembly.
#include "reader/reading.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/angle_references.h"
#include "reader/annotate.h"
#include "reader/asked_checks.h"
#include "reader/asked_side.h"
#include "reader/place_heads.h"
#include "reader/asked_thing.h"
#include "reader/asked_unit.h"
#include "reader/comparison_signs.h"
#include "reader/assumed_values.h"
#include "reader/contrary_values.h"
#include "reader/declaration_words.h"
#include "reader/device_subjects.h"
#include "reader/default_kinds.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/method_reading.h"
#include "reader/pressure_references.h"
#include "reader/question_text.h"
#include "reader/reading_steps.h"
#include "reader/recognisers.h"
#include "reader/relative_times.h"
#include "reader/resolver.h"
#include "reader/result_records.h"
#include "reader/value_words.h"
#include "reader/words.h"

namespace qv {

float mention_threshold(const ReaderIndex& index) {
  return std::log(1.0f + static_cast<float>(index.capabilities.size()) / 15.0f);
}

namespace {

// How far from a word of an optional input a word saying its default is
// meant may stand, in its clause: "keep the default refractive index",
// "solar constant as usual (default)".
constexpr std::size_t kDefaultWordsBefore = 3;
constexpr std::size_t kDefaultWordsAfter = 4;

// Whether the question says the word beside a word that asks for a
// default (the lexicon's role "default_meant": "default", "standard"),
// within its clause: "the default glass properties", "with standard
// coefficients". The input the word means then keeps its default.
bool said_with_default(const ReadingWork& work, const std::string& word) {
  static const LexiconWords& defaults = role_words("default_meant");
  const auto at = work.annotation.word_tokens.find(word);
  if (at == work.annotation.word_tokens.end()) return false;
  const std::vector<AskToken>& t = work.tokens;
  const auto is_default = [&](const AskToken& w) {
    return w.kind == TokenKind::Word && defaults.contains(normalize_word(w.text));
  };
  for (std::size_t k : at->second) {
    for (std::size_t j = k; j > 0 && k - j < kDefaultWordsBefore && !ends_clause(t[j - 1]); --j)
      if (is_default(t[j - 1])) return true;
    for (std::size_t j = k + 1; j < t.size() && j - k <= kDefaultWordsAfter && !ends_clause(t[j]); ++j)
      if (is_default(t[j])) return true;
  }
  return false;
}

// Most words on either side of an input's name that may say it is nothing
// or left at its default ("armature resistance is negligible", "zero fault
// resistance").
constexpr std::size_t kWordsAroundName = 4;

// The words of an optional input's head written one after another and
// untaken ("fault resistance xyz", "fault resistance?"), however common
// they are: the input named whole, given no value. None where they are all
// the capability's own or the asked result's ("rotor speed" asked), or a
// word around them says the input is nothing or its default is meant.
template <typename Own>
std::optional<std::string> named_whole(const ReadingWork& work, const InputWords& input_words, const Own& own) {
  static const LexiconWords& defaults = role_words("default_meant");
  std::vector<std::string> head;
  for (const std::string& w : input_words.meaning_words)
    if (input_words.head_words.contains(w) && std::find(head.begin(), head.end(), w) == head.end()) head.push_back(w);
  if (head.size() < 2 || std::all_of(head.begin(), head.end(), own)) return std::nullopt;
  const std::vector<AskToken>& t = work.tokens;
  for (std::size_t k = 0; k + head.size() <= t.size(); ++k) {
    bool named = true;
    for (std::size_t h = 0; named && h < head.size(); ++h)
      named = t[k + h].kind == TokenKind::Word && !work.used[k + h] && normalize_word(t[k + h].text) == head[h];
    if (!named) continue;
    const std::size_t from = k > kWordsAroundName ? k - kWordsAroundName : 0;
    const std::size_t to = std::min(t.size(), k + head.size() + kWordsAroundName);
    for (std::size_t j = from; j < to; ++j) {
      const std::string w = normalize_word(t[j].text);
      if (t[j].kind == TokenKind::Word && (is_zero_word(w) || defaults.contains(w) || list_reading::list_words().none.contains(w)))
        return std::nullopt;
    }
    return join(head, " ");
  }
  return std::nullopt;
}

// The doubt of an optional input whose meaning the question mentions
// without giving it a value, unless it asks for its default. Words the question says of the capability
// itself (its name or topic: "fault", "shear"), of the asked output
// ("speed" of a synchronous speed) or of an input given a value mention no
// input.
template <typename Said, typename Own>
void mention_doubt(const ReadingWork& work, const InputDecl& input, const InputWords& input_words, const Said& said,
                   const Own& own, float threshold) {
  if (std::any_of(input_words.meaning_words.begin(), input_words.meaning_words.end(),
                  [&](const std::string& w) { return said(w) && said_with_default(work, w); }))
    return;
  if (const std::optional<std::string> named = named_whole(work, input_words, own)) {
    work.reading.doubts.push_back(make_doubt(Reason::OptionalMentioned, {*named, input.symbol}));
    return;
  }
  for (const std::string& w : input_words.meaning_words) {
    if (is_generic_noun(w) || !said(w) || own(w) || describes_default(input, w)) continue;
    auto weight = work.index.idf.find(w);
    if (weight == work.index.idf.end() || weight->second < threshold) continue;
    work.reading.doubts.push_back(make_doubt(Reason::OptionalMentioned, {w, input.symbol}));
    return;
  }
}

// Whether the word is one of the question's words (question_words), of a
// token that is no unit's and that no step took: the symbol of an
// assignment names its own input ("wind = 2 m/s" mentions no wind
// heat-loss coefficient).
bool said_untaken(const ReadingWork& work, const std::string& word) {
  const auto at = work.annotation.word_tokens.find(word);
  return at != work.annotation.word_tokens.end() &&
         std::any_of(at->second.begin(), at->second.end(),
                     [&](std::size_t k) { return !work.unit_token[k] && !work.used[k]; });
}

void assemble(ReadingWork& work, const std::optional<std::string>& target) {
  const std::optional<std::size_t> output = target ? output_index(work.procedure, *target) : std::nullopt;
  // A word of an input that took a value names that input: the "height" of
  // a target height placed on h2 mentions no obstacle height left unread.
  std::vector<const WordSet*> placed_words;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
    if (work.placed.contains(work.procedure.inputs[i].symbol)) placed_words.push_back(&work.words.inputs[i].words);
  const auto said = [&](const std::string& w) { return said_untaken(work, w); };
  const auto own = [&](const std::string& w) {
    return work.words.name_and_topic.contains(w) || (output && work.words.outputs[*output].terms.contains(w)) ||
           std::any_of(placed_words.begin(), placed_words.end(), [&](const WordSet* words) { return words->contains(w); });
  };
  const float threshold = mention_threshold(work.index);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    auto placed = work.placed.find(input.symbol);
    if (placed != work.placed.end()) {
      work.reading.inputs.emplace_back(input.symbol, std::move(placed->second));
      work.placed.erase(placed);
    } else if (input.required) {
      work.reading.needs.push_back(input.symbol);
    } else if (!is_choice_input(input)) {
      mention_doubt(work, input, work.words.inputs[i], said, own, threshold);
    }
  }
}

}  // namespace

namespace {

// How many rare words of a capability's name a question says when it names
// the capability.
constexpr long kNamingWords = 2;

bool question_names_capability(const ReadingWork& work) {
  if (names_own_kind(work.procedure, work.annotation)) return true;
  const WordSet& q = work.annotation.words;
  const float threshold = mention_threshold(work.index);
  // One shared word may be a coincidence ("water" of a water electrolyser
  // in a question about boiling water); two are the capability's name.
  const auto shared = std::count_if(work.words.told_by.begin(), work.words.told_by.end(), [&](const std::string& w) {
    auto weight = work.index.idf.find(w);
    return q.contains(w) && weight != work.index.idf.end() && weight->second >= threshold;
  });
  return shared >= kNamingWords;
}

// Whether the question says every word of the capability's name, its
// remarks aside ("the losses of the PV system" of "PV system losses"):
// it names the thing the capability's defaults are of.
bool says_whole_name(const ReadingWork& work) {
  const std::vector<std::string> name = content_words(without_remarks(work.procedure.name));
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](const std::string& w) {
    return work.annotation.words.contains(w) || work.annotation.words.contains(to_lower_case(w));
  });
}

// The word a question is when it is one word and no more ("losses?",
// "system") and no value is read: its answer would be the capability's
// defaults alone, which the word does not ask for.
std::optional<std::string> bare_word(const ReadingWork& work) {
  if (!work.reading.inputs.empty()) return std::nullopt;
  std::optional<std::string> word;
  for (const AskToken& t : work.tokens) {
    if (t.kind == TokenKind::Number || t.kind == TokenKind::Group) return std::nullopt;
    if (t.kind != TokenKind::Word || passed_over(normalize_word(t.text))) continue;
    if (word) return std::nullopt;
    word = t.raw;
  }
  return word;
}

// Values all set aside as said of things the capability takes nothing of,
// and none placed ("the losses of the 11 kV network", "Given: a 10 km
// line. Find: the losses." of PV losses): the question is about those
// things, and the capability's defaults alone would answer it. The values
// are left unplaced, as unread.
void unplace_values_of_other_things(Reading& reading) {
  if (!reading.inputs.empty() || reading.set_aside.empty()) return;
  reading.unread += reading.set_aside.size();
  for (std::string& value : reading.set_aside) reading.unplaced.push_back(std::move(value));
  reading.set_aside.clear();
}

// The words beside each value, then what the values placed say against
// the capability: a level where a change goes, a complement, a contrary
// condition, a device it does not model, currents counted the other way,
// another kind of thing. The later checks speak only where the words
// beside the values raised no doubt.
void check_words_and_values(ReadingWork& work, const std::optional<std::string>& asked) {
  Reading& reading = work.reading;
  const std::size_t doubts_before = reading.doubts.size();
  // A time said against the one written ("the day after day 172"): the
  // value placed is not the time asked of.
  if (std::optional<Doubt> when = relative_time_doubt(work)) {
    reading.doubts.push_back(std::move(*when));
    return;
  }
  // An angle said against another line or plane than its input is
  // measured from ("zenith 48.2° from the horizontal"); the words of one
  // said against its own are read with it before the words beside the
  // values are, which speak first.
  std::optional<Doubt> reference = angle_reference_doubt(work);
  check_value_words(work, asked);
  if (reading.doubts.size() == doubts_before && reference) reading.doubts.push_back(std::move(*reference));
  // A pressure said against the atmosphere on an absolute one ("700 bar
  // gauge").
  if (reading.doubts.size() == doubts_before)
    if (std::optional<Doubt> gauge = gauge_pressure_doubt(work)) reading.doubts.push_back(std::move(*gauge));
  // A value written after a sign of comparison is a bound ("wind > 9 m/s").
  if (reading.doubts.size() == doubts_before)
    if (std::optional<Doubt> bound = comparison_sign_doubt(work)) reading.doubts.push_back(std::move(*bound));
  // A value that is the level of what an input is a change of, where no
  // word beside a value was doubted first.
  if (reading.doubts.size() == doubts_before)
    for (const PlacedValue& placed : work.placed_values)
      if (std::optional<Doubt> level = level_value_doubt(work, placed)) {
        reading.doubts.push_back(std::move(*level));
        break;
      }
  // A value named as the complement of its input (an availability on an
  // availability loss).
  if (reading.doubts.size() == doubts_before)
    for (const PlacedValue& placed : work.placed_values)
      if (std::optional<Doubt> complement = complement_value_doubt(work, placed)) {
        reading.doubts.push_back(std::move(*complement));
        break;
      }
  // A condition said under which the result is not the one the capability
  // assumes ("after secondary control" of the droop deviation).
  if (reading.doubts.size() == doubts_before)
    if (std::optional<Doubt> condition = contrary_condition_doubt(work)) reading.doubts.push_back(std::move(*condition));
  // A device named as the owner of the asked result or of a value that the
  // capability does not model ("a motor with 2% soiling" of PV losses).
  if (std::optional<Doubt> subject = subject_not_modelled(work)) reading.doubts.push_back(std::move(*subject));
  // Currents counted the other way than the input counts them, or a charge
  // said of no step read ("charge currents 20, 10 A").
  if (std::optional<Doubt> sign = current_sign_unread(work)) reading.doubts.push_back(std::move(*sign));
  // Another kind named of a thing an optional input, left at its default,
  // takes as of one kind ("a CdTe module" of the silicon band gap).
  if (reading.doubts.size() == doubts_before)
    if (std::optional<Doubt> kind = other_kind_doubt(work)) reading.doubts.push_back(std::move(*kind));
}

}  // namespace

const Annotation& annotation_read_by(const ModelData& model, const ProcedureRecord& procedure,
                                     const QuestionAnnotation& question) {
  // Most questions write no "C" that may read as Celsius: their one
  // annotation is every capability's, and the capability's units need not
  // be looked at.
  if (!question.c_as_celsius) return question.as_written;
  return question.read_by(reads_c_as_celsius(model, procedure));
}

Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const QuestionAnnotation& question) {
  const Annotation& annotation = annotation_read_by(model, procedure, question);
  const std::vector<AskToken>& tokens = annotation.tokens;
  // The index holds the words of the model's procedures; one from elsewhere
  // has its words read here.
  std::optional<ProcedureWords> read_here;
  const ProcedureWords* words = find_procedure_words(index, procedure.key);
  if (!words) words = &read_here.emplace(procedure_words(procedure));
  Reading reading;
  reading.capability = procedure.key;
  ReadingWork work{annotation, tokens, annotation.unit_token, annotation.value_token,
                   index,      model,  procedure,             *words,
                   std::vector<bool>(tokens.size(), false), {}, reading};
  read_method_names(work);
  read_written_lists(work);
  read_branch_lists(work);
  place_typed_spans(work);
  set_aside_malformed_numbers(work);
  if (tokens.size() > 2) read_assignments(work);
  place_counts(work);
  set_aside_counted_things(work);
  set_aside_things_sized(work);
  set_aside_extents(work);
  set_aside_named_conditions(work);
  set_aside_restated_formulas(work);
  take_choice_numbers(work);
  read_stated_lists(work);
  take_assumed_values(work);
  place_facings(work);
  place_numbers(work);
  place_choices(work);
  read_zero_words(work);
  read_restated_conventions(work);
  read_stated_conventions(work);
  read_defaults_except(work);
  resolve_proposals(work);
  confirm_assumed_values(work);
  set_aside_restated_ratings(work);
  check_sign_and_choice_words(work);
  check_counts_of_things_sized(work);
  check_counts_of_subject(work);
  check_statistic_asked(work);
  AskedOutput asked = read_here ? read_asked_output(procedure, *words, annotation)
                                : read_asked_output_once(procedure, *words, annotation);
  // Results of two things alike, one named by what was said of it ("the
  // old unit", "the 800 kVA transformer").
  if (!asked.symbol && asked.tied.size() > 1)
    if (std::optional<std::string> of_thing = output_of_thing_said(work, asked.tied)) {
      asked.symbol = std::move(of_thing);
      asked.tied.clear();
    }
  if (!asked.symbol && asked.tied.empty())
    if (std::optional<std::string> at_place = output_at_stated_place(procedure, *words, annotation, work.placed_values, model)) {
      asked.symbol = std::move(at_place);
      asked.by_place = true;
    }
  // A unit counted in ("how many kW") whose kind is one result's names it
  // where the words after it name none.
  if (!asked.symbol && asked.tied.empty() && annotation.counted_unit) {
    if (std::optional<std::string> counted = output_by_counted_unit(model, procedure, *words, annotation)) {
      asked.symbol = std::move(counted);
      asked.by_unit = true;
    } else if (std::optional<std::string> of_thing =
                   output_of_thing_said(work, outputs_counted_alike(model, procedure, *words, annotation))) {
      // Of results of two things alike ("how many kW does the old unit
      // carry"), the one of the thing named.
      asked.symbol = std::move(of_thing);
      asked.by_unit = true;
    }
  }
  // A unit asked alone names the result, over one the question's other
  // words chose ("lagging, kW?" is no reactive power): no word asks.
  if (asked.tied.empty())
    if (std::optional<std::string> by_unit = output_by_unit_alone(model, procedure, *words, annotation)) {
      asked = AskedOutput{};
      asked.symbol = std::move(by_unit);
      asked.by_unit = true;
    }
  // A word beside a value may depend on what is asked of it (a mean speed
  // gives a speed elsewhere, never a power).
  reading.target = asked.symbol;
  // A result of one value per thing asked of one of them ("the 750 MW
  // unit"): a rating or ordinal not read leaves its own doubt standing.
  if (asked.symbol) (void)read_thing_of_listed_result(work, *asked.symbol);
  if (asked.symbol) {
    set_aside_records_of_result(work, *asked.symbol);
    if (std::optional<Doubt> record = record_placed_on_input(work, *asked.symbol))
      reading.doubts.push_back(std::move(*record));
  }
  check_words_and_values(work, asked.symbol);
  if (asked.symbol) asked.symbol = in_asked_unit(model, procedure, *words, annotation, work.used, *asked.symbol, reading);
  if (asked.symbol) check_counted_kind(model, procedure, annotation, *asked.symbol, reading);
  in_asked_money(procedure, annotation, asked, reading);
  check_counted_need(annotation, asked, reading);
  if (asked.symbol) check_unread_asked_unit(work.index, procedure, annotation, *asked.symbol, reading);
  assemble(work, asked.symbol);
  reading.target = asked.symbol;
  if (!reading.target) reading.doubts.push_back(unnamed_result_doubt(procedure, *words, annotation.asked_phrase, asked));
  check_asked_quantity(work, asked);
  if (std::optional<Doubt> reference = asked_reference_doubt(work)) reading.doubts.push_back(std::move(*reference));
  if (std::optional<Doubt> side = asked_side_doubt(work)) reading.doubts.push_back(std::move(*side));
  if (std::optional<Doubt> place = asked_place_doubt(work)) reading.doubts.push_back(std::move(*place));
  unplace_values_of_other_things(reading);
  if (const std::optional<std::string> word = bare_word(work)) reading.doubts.push_back(make_doubt(Reason::BareWord, {*word}));
  reading.names_capability = question_names_capability(work);
  // With no value read, the answer is the capability's defaults alone:
  // only a question that names the capability asks for them ("PVWatts'
  // default losses"); "Given: a distribution transformer. Find: its
  // losses." asks the losses of something else.
  if (reading.inputs.empty() && reading.needs.empty() && reading.unread == 0 && !reading.names_capability &&
      !says_whole_name(work))
    reading.doubts.push_back(make_doubt(Reason::DefaultsOfUnnamed, {}));
  return reading;
}

bool barred_by_names(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                     const QuestionAnnotation& question) {
  const Annotation& annotation = annotation_read_by(model, procedure, question);
  const std::vector<NameMention>& methods = annotation.names.methods;
  const std::vector<NameMention>& faults = annotation.names.fault_types;
  if (methods.empty() && faults.empty()) return false;
  // Most questions are told without a reading of their names: a method of
  // another capability named bars it unless a fault capability's type is
  // left unsaid; with no method of another, only fault types named, none of
  // them its own, can bar it.
  const std::vector<NamedKind>& fault_rows = fault_type_rows();
  const auto own = [&](const NamedKind& row) { return row.capability == procedure.key; };
  const bool of_fault_types = std::any_of(fault_rows.begin(), fault_rows.end(), own);
  const bool method_of_other = names_method_of_other(index, procedure.key, methods);
  if (method_of_other && (!of_fault_types || !faults.empty())) return true;
  if (!method_of_other && (!of_fault_types || faults.empty() ||
                           std::any_of(faults.begin(), faults.end(), [&](const NameMention& m) { return own(*m.row); })))
    return false;
  std::optional<ProcedureWords> read_here;
  const ProcedureWords* words = find_procedure_words(index, procedure.key);
  if (!words) words = &read_here.emplace(procedure_words(procedure));
  Reading reading;
  reading.capability = procedure.key;
  const std::vector<AskToken>& tokens = annotation.tokens;
  ReadingWork work{annotation, tokens, annotation.unit_token, annotation.value_token,
                   index,      model,  procedure,             *words,
                   std::vector<bool>(tokens.size(), false), {}, reading};
  read_method_names(work);
  const auto has = [&](Reason reason) {
    return std::any_of(reading.doubts.begin(), reading.doubts.end(), [&](const Doubt& d) { return d.reason == reason; });
  };
  return (has(Reason::MethodOfOther) || has(Reason::FaultTypeOfOther)) && !has(Reason::MethodUnstated) &&
         !has(Reason::FaultTypeUnstated);
}

Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const std::vector<AskToken>& tokens) {
  return read_with_capability(index, model, procedure, annotate_question(tokens, index.input_symbols, index.lower_input_symbols));
}

}  // namespace qv
