// The unit a question asks its answer in (asked_unit.h): the kinds of a
// dimension tell a unit that is another quantity's own ("kvar" of a real
// power) from one the output may be converted to.
#include "reader/asked_unit.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/reasons.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most marks and words between the asked words and a clock said of them
// ("sunrise, in UTC").
constexpr std::size_t kMostClockWordsAfter = 3;
// Most words after the asked words to a word of the direction a power is
// asked in, and of the words named with it ("absorbed by the generator").
constexpr std::size_t kMostDirectionWordsAfter = 4;

// Most words a unit is named in after "in" ("miles per hour").
constexpr std::size_t kMostUnitWords = 3;

// The unit of the kind of an output's values: its own kind's, or the one
// its meaning gives them in ("reactive power of transformer 1 in var").
std::string output_kind_unit(const ModelData& model, const OutputDecl& output) {
  const auto own = model.kinds.find(output.kind);
  if (own != model.kinds.end() && !is_dimensionless(own->second.dim)) return own->second.unit;
  return meaning_kind_unit(model, output.meaning);
}

}  // namespace

std::optional<std::string> in_asked_unit(const ModelData& model, const ProcedureRecord& procedure,
                                         const ProcedureWords& words, const Annotation& question,
                                         const std::vector<bool>& taken, const std::string& target,
                                         Reading& reading) {
  const auto read_as_value = [&](const AskedUnit& unit) { return unit.position < taken.size() && taken[unit.position]; };
  const std::optional<AskedUnit>& asked = question.asked_unit;
  const std::optional<std::size_t> t = output_index(procedure, target);
  if (!asked || !t || read_as_value(*asked)) return target;
  // An input's own symbol, as written, in brackets glued to the asked
  // symbol ("v(h2)": the speed at the height h2) names the input, not a
  // unit to answer in; "in h" stays a unit, whatever an input is called.
  const std::vector<AskToken>& tokens = question.tokens;
  const std::size_t after = asked->position + asked->tokens;
  const bool bracketed = asked->position > 0 && after < tokens.size() && tokens[asked->position - 1].raw == "(" &&
                         !tokens[asked->position - 1].after_space && tokens[after].raw == ")";
  if (bracketed && std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                               [&](const InputDecl& input) { return input.symbol == asked->text; }))
    return target;
  // A second unit asked of another scale, or of another kind at the same
  // scale ("in kW in kvar"); the same unit written twice asks one
  // ("in kW (kilowatts)").
  const auto other_kind = [&](const AskedUnit& other) {
    const std::string a = kind_unit_named_by(model, asked->text, asked->unit.dim);
    const std::string b = kind_unit_named_by(model, other.text, other.unit.dim);
    return !a.empty() && !b.empty() && a != b;
  };
  if (const std::optional<AskedUnit>& other = question.other_asked_unit;
      other && !read_as_value(*other) && (!same_unit(other->unit, asked->unit) || other_kind(*other))) {
    reading.doubts.push_back(make_doubt(Reason::AskedInTwoUnits, {asked->text, other->text}));
    return target;
  }
  const std::string asked_kind = kind_unit_named_by(model, asked->text, asked->unit.dim);
  auto fits = [&](std::size_t o) {
    const std::optional<ParsedUnit> unit = output_unit(procedure.outputs[o]);
    if (!unit || !dimensions_equal(unit->dim, asked->unit.dim)) return false;
    const std::string kind = output_kind_unit(model, procedure.outputs[o]);
    return asked_kind.empty() || kind.empty() || kind == asked_kind;
  };
  std::optional<std::size_t> chosen;
  if (fits(*t)) {
    chosen = t;
    // Of one quantity declared in several units, the one in the asked unit
    // ("work ... in kWh/kg" of a work per kg in J/kg and "the same in kWh/kg").
    const auto exact = [&](std::size_t o) {
      return fits(o) && same_unit(*output_unit(procedure.outputs[o]), asked->unit);
    };
    if (!exact(*t))
      for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
        if (o != *t && same_quantity(words, o, *t) && exact(o)) {
          chosen = o;
          break;
        }
  } else {
    for (std::size_t o = 0; o < procedure.outputs.size() && !chosen; ++o)
      if (o != *t && same_quantity(words, o, *t) && fits(o)) chosen = o;
  }
  if (!chosen) {
    reading.doubts.push_back(make_doubt(Reason::AskedUnitNotGiven, {asked->text, result_name(procedure.outputs[*t])}));
    return target;
  }
  if (!same_unit(*output_unit(procedure.outputs[*chosen]), asked->unit)) reading.answer_unit = *asked;
  return procedure.outputs[*chosen].symbol;
}

namespace {

// The unit of money an output's meaning gives it in ("total cost in $/h").
std::optional<list_reading::MoneyUnit> output_money(const OutputDecl& output) {
  const std::vector<AskToken>& tokens = tokens_of_text(output.meaning);
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Word && tokens[k].text == "in")
      if (std::optional<list_reading::MoneyUnit> money = list_reading::money_unit_at(tokens, k + 1)) return money;
  return std::nullopt;
}

// Whether the asked phrase is no more than the question's topic and the
// unit of money asked: none, the words of that unit ("how many dollars per
// hour"), or its opening words before its first value in a question
// without a question word ("econ dispatch units: ..."), as a unit asked
// alone reads them.
bool asked_phrase_is_topic(const Annotation& question) {
  const std::vector<AskToken>& tokens = question.tokens;
  const auto first_value = std::find_if(tokens.begin(), tokens.end(), [](const AskToken& t) {
    return t.kind == TokenKind::Number || t.kind == TokenKind::Group;
  });
  const auto opening = static_cast<std::size_t>(first_value - tokens.begin());
  const NounPhrase& phrase = question.asked_phrase;
  const list_reading::MoneyUnit& money = *question.asked_money;
  const auto in_topic = [&](std::size_t k) {
    const bool of_money = k >= money.position && k < money.position + money.tokens;
    return of_money || (!question.has_question_word && k < opening);
  };
  return std::all_of(phrase.head_positions.begin(), phrase.head_positions.end(), in_topic) &&
         std::all_of(phrase.complement_positions.begin(), phrase.complement_positions.end(), in_topic);
}

}  // namespace

void in_asked_money(const ProcedureRecord& procedure, const Annotation& question, AskedOutput& asked_output,
                    Reading& reading) {
  if (!question.asked_money || !asked_output.tied.empty()) return;
  const list_reading::MoneyUnit& asked = *question.asked_money;
  const std::optional<std::size_t> t =
      asked_output.symbol ? output_index(procedure, *asked_output.symbol) : std::nullopt;
  const auto refuse = [&] {
    if (t) reading.doubts.push_back(make_doubt(Reason::AskedUnitNotGiven, {asked.text, result_name(procedure.outputs[*t])}));
  };
  // Values given in another currency: the answer would be in theirs.
  const std::vector<AskToken>& tokens = question.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (const std::optional<list_reading::MoneyUnit> given = list_reading::money_unit_at(tokens, k);
        given && given->currency != asked.currency)
      return refuse();
  const auto fits = [&](std::size_t o) {
    std::optional<list_reading::MoneyUnit> money = output_money(procedure.outputs[o]);
    if (!money || asked.per_unread) return false;
    if (!asked.per) return true;  // "in dollars": a cost in the currency, per what the result is
    money->currency = asked.currency;
    return list_reading::same_money_unit(*money, asked);
  };
  // Where the asked words are only the topic, the unit names the result
  // as a unit asked alone does: they ask no input.
  const bool by_unit = asked_phrase_is_topic(question);
  if (t && fits(*t)) {
    asked_output.by_unit = asked_output.by_unit || by_unit;
    return;
  }
  std::vector<std::size_t> fitting;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
    if (fits(o)) fitting.push_back(o);
  if (fitting.size() != 1 || !by_unit) return refuse();
  asked_output.symbol = procedure.outputs[fitting[0]].symbol;
  asked_output.by_unit = true;
}

namespace {

// The outputs of one quantity that the asked unit's dimension and kind
// fit; none where results of two quantities fit, or an asked word names
// another quantity. Across things, the one quantity may be of several
// numbered things of one word ("real power of transformer 1", "... of
// transformer 2").
std::vector<std::size_t> outputs_of_unit_kind(const ModelData& model, const ProcedureRecord& procedure,
                                              const ProcedureWords& words, const Annotation& question,
                                              const std::optional<AskedUnit>& asked, bool across_things) {
  if (!asked) return {};
  const auto alike = [&](std::size_t a, std::size_t b) {
    if (same_quantity(words, a, b)) return true;
    const OutputWords& x = words.outputs[a];
    const OutputWords& y = words.outputs[b];
    return across_things && !x.thing.word.empty() && x.thing.word == y.thing.word && !x.base.empty() &&
           x.base == y.base;
  };
  const std::string asked_kind = kind_unit_named_by(model, asked->text, asked->unit.dim);
  std::vector<std::size_t> fitting;
  for (std::size_t o = 0; o < procedure.outputs.size(); ++o) {
    const std::optional<ParsedUnit> unit = output_unit(procedure.outputs[o]);
    if (!unit || !dimensions_equal(unit->dim, asked->unit.dim)) continue;
    const std::string kind = output_kind_unit(model, procedure.outputs[o]);
    if (asked_kind.empty() || kind.empty() || kind == asked_kind) fitting.push_back(o);
  }
  if (fitting.empty() || !std::all_of(fitting.begin(), fitting.end(),
                                      [&](std::size_t o) { return alike(fitting[0], o); }))
    return {};
  // An asked word outside the unit that is the quantity noun of a result
  // of another quantity ("voltage, ..., kW?") says another thing is asked.
  const NounPhrase& phrase = question.asked_phrase;
  for (std::size_t i = 0; i < phrase.head.size() && i < phrase.head_positions.size(); ++i) {
    if (phrase.head_positions[i] >= asked->position) continue;
    const std::string w = normalize_word(phrase.head[i]);
    for (std::size_t o = 0; o < procedure.outputs.size(); ++o)
      if (!words.outputs[o].head.empty() && normalize_word(words.outputs[o].head.back()) == w &&
          !alike(fitting[0], o) && !words.outputs[fitting[0]].terms.contains(w))
        return {};
  }
  return fitting;
}

std::optional<std::string> output_of_unit_kind(const ModelData& model, const ProcedureRecord& procedure,
                                               const ProcedureWords& words, const Annotation& question,
                                               const std::optional<AskedUnit>& asked) {
  // The one quantity whose values are of the unit's dimension and kind, as
  // output_by_unit_alone reads a unit alone.
  const std::vector<std::size_t> fitting = outputs_of_unit_kind(model, procedure, words, question, asked, false);
  if (fitting.empty()) return std::nullopt;
  for (std::size_t o : fitting)
    if (same_unit(*output_unit(procedure.outputs[o]), asked->unit)) return procedure.outputs[o].symbol;
  for (std::size_t o : fitting)
    if (procedure.outputs[o].symbol == procedure.primary) return procedure.primary;
  if (fitting.size() == 1) return procedure.outputs[fitting[0]].symbol;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> output_by_unit_alone(const ModelData& model, const ProcedureRecord& procedure,
                                                const ProcedureWords& words, const Annotation& question) {
  return output_of_unit_kind(model, procedure, words, question, question.unit_alone);
}

void check_counted_kind(const ModelData& model, const ProcedureRecord& procedure, const Annotation& question,
                        const std::string& target, Reading& reading) {
  const std::optional<AskedUnit>& counted = question.counted_unit;
  const std::optional<std::size_t> t = output_index(procedure, target);
  if (!counted || !t) return;
  const std::string counted_kind = kind_unit_named_by(model, counted->text, counted->unit.dim);
  const std::string kind = output_kind_unit(model, procedure.outputs[*t]);
  if (!counted_kind.empty() && !kind.empty() && kind != counted_kind)
    reading.doubts.push_back(make_doubt(Reason::AskedUnitNotGiven, {counted->text, result_name(procedure.outputs[*t])}));
}

void check_counted_need(const Annotation& question, const AskedOutput& asked_output, Reading& reading) {
  const std::optional<AskedUnit>& counted = question.counted_unit;
  const std::vector<AskToken>& tokens = question.tokens;
  // A quantity asked by its words with a word of supplying after them ("how
  // much reactive power do we need to add", "what reactive power must be
  // installed") asks what is to be brought to the thing described, as a
  // unit counted with a word of need does.
  const NounPhrase& phrase = question.asked_phrase;
  if (!counted && asked_output.symbol && !phrase.head_positions.empty()) {
    static const LexiconWords& supplied = role_words("supplied");
    static const LexiconWords& leads = role_words("supply_lead");
    const std::size_t head = phrase.head_positions.back();
    const std::size_t end = list_reading::sentence_of(tokens, head).second;
    // The word of supplying is led by what must be done ("need to add",
    // "must be added", "must we install"), not said of a sum ("does that
    // add up to").
    const auto led = [&](std::size_t k) {
      return (k >= 1 && recognise::is_word_in(tokens[k - 1], leads)) ||
             (k >= 2 && recognise::is_word_in(tokens[k - 2], leads));
    };
    for (std::size_t k = head + 1; k < end && k < tokens.size(); ++k)
      if (recognise::is_word_in(tokens[k], supplied) && led(k)) {
        reading.doubts.push_back(make_doubt(Reason::MeaningWord, {tokens[k].raw}));
        return;
      }
  }
  // What the unit counts, said ("kg of hydrogen"), names the result.
  if (!counted || !asked_output.symbol || !question.asked_phrase.complement_positions.empty()) return;
  static const LexiconWords& needed = role_words("needed");
  const auto [first, end] = list_reading::sentence_of(tokens, counted->position);
  for (std::size_t k = first; k < end; ++k)
    if (recognise::is_word_in(tokens[k], needed)) {
      reading.doubts.push_back(make_doubt(Reason::AskedWhatIsNeeded, {counted->text, tokens[k].raw}));
      return;
    }
}

namespace {

// Whether the words after "in" at k, up to the stop at end, close the text
// after its last value, in the sentence that gives it ("..., rho 1.225 kg/m3,
// in horsepower."): they ask the answer's unit as "in horsepower?" does. A
// name written with a capital ("in Madrid.") is a place's, unless it is a
// unit's name the lexicon knows no reader reads ("in Horsepower.", "in
// MPH."), and a statement after the values ("Data as in annex B." after
// "Find ...") is no sentence of them.
bool closes_after_values(const std::vector<AskToken>& tokens, std::size_t k, std::size_t end) {
  static const LexiconWords& unread_units = role_words("unread_unit");
  if (end + 1 != tokens.size() || tokens[end].raw != "." || k + 1 >= end) return false;
  if (tokens[k + 1].raw.empty() || (!is_ascii_lower(static_cast<unsigned char>(tokens[k + 1].raw[0])) &&
                                    !recognise::is_word_in(tokens[k + 1], unread_units)))
    return false;
  const std::size_t first = list_reading::sentence_of(tokens, k).first;
  for (std::size_t j = first; j < k; ++j)
    if (tokens[j].kind == TokenKind::Number || tokens[j].kind == TokenKind::Group) return true;
  return false;
}

// A unit after "in" that closes a sentence of no value ("... density 1.225
// kg/m3? I need it in kW.", "Results in MW please? ..."), not read as the
// asked unit: the sentence says what the answer is to be given in, or
// what the values were given in; either way a result not in that very
// unit is not shown as asked, and the question is refused by the unit. A
// pure number's form ("in %") is left to the checks of the asked words.
std::optional<Doubt> unit_closing_a_sentence_of_no_value(const OutputDecl& output, const Annotation& question,
                                                         std::size_t in, std::size_t end) {
  const std::vector<AskToken>& tokens = question.tokens;
  const std::optional<UnitRun>& run = question.unit_after_token(in);
  // A percent or a per unit is a form of a pure number, which the checks
  // of the asked words read with the result's meaning (asked_words_after).
  static const LexiconWords& courtesy = role_words("courtesy");
  if (!run || is_dimensionless(run->unit.dim)) return std::nullopt;
  std::size_t after = in + 1 + run->tokens;  // past a courtesy closing it: "in kN please."
  while (after < end && recognise::is_word_in(tokens[after], courtesy)) ++after;
  if (after != end) return std::nullopt;
  const std::size_t first = list_reading::sentence_of(tokens, in).first;
  for (std::size_t j = first; j < end; ++j)
    if (tokens[j].kind == TokenKind::Number || tokens[j].kind == TokenKind::Group) return std::nullopt;
  const std::optional<ParsedUnit> unit = output_unit(output);
  if (unit && same_unit(*unit, run->unit)) return std::nullopt;
  return make_doubt(Reason::AskedUnitNotGiven, {run->text, result_name(output)});
}

// The doubt that the asked head closes the question with a unit typed bare
// ("eot secs?", "power kw?", "losses w?") that the result is not given in:
// no unit read it as the asked one, yet it says the unit the answer is
// wanted in, and the result's own unit would be another than asked.
std::optional<Doubt> bare_unit_closing_the_head(const OutputDecl& output, const Annotation& question) {
  const std::vector<AskToken>& tokens = question.tokens;
  std::size_t end = tokens.size();
  if (end > 0 && tokens[end - 1].raw == "?") --end;
  if (end == tokens.size() || end < 3) return std::nullopt;
  // The asked words after the last comma: words, then the unit.
  std::size_t first = end;
  while (first > 0 && tokens[first - 1].kind == TokenKind::Word) --first;
  if (first == 0 || tokens[first - 1].raw != ",") return std::nullopt;
  for (std::size_t k = first + 1; k < end; ++k) {
    // A unit after a word that names nothing ("work per kg?") is what the
    // result is per or of, no unit it is asked in.
    if (is_stop_word(normalize_word(tokens[k - 1].text))) continue;
    std::optional<UnitRun> run = question.unit_after_token(k - 1);
    if (!run) run = recognise::unit_word_after(tokens, k - 1);  // "mins", "hrs"
    if (!run || k + run->tokens != end || is_dimensionless(run->unit.dim) || question.unit_token[k]) continue;
    const std::optional<ParsedUnit> unit = output_unit(output);
    if (unit && same_unit(*unit, run->unit)) return std::nullopt;
    return make_doubt(Reason::AskedUnitNotGiven, {run->text, result_name(output)});
  }
  return std::nullopt;
}

// A clock named of the asked time wherever it is written around the
// asked words: in them ("the UTC sunrise"), right after them ("sunrise
// UTC?"), in brackets ("Find: sunrise (UTC).") or after a comma
// ("sunrise, in GMT, at ..."). A time whose meaning names no such clock is
// on another (the local one) and is not given on it. A clock followed by
// an offset ("UTC+1") or running on into another name ("sunrise, solar
// noon") says nothing of the asked time.
std::optional<Doubt> clock_around_asked(const OutputDecl& output, const Annotation& question) {
  static const LexiconWords& clocks = role_words("other_clock");
  static const LexiconWords& between = role_words("clock_asked_between");
  static const LexiconWords& time_words = role_words("clock_result");
  const std::vector<std::string> meaning = content_words(output.meaning);
  if (std::none_of(meaning.begin(), meaning.end(), [&](const std::string& w) { return time_words.contains(w); }))
    return std::nullopt;
  const std::vector<AskToken>& tokens = question.tokens;
  const NounPhrase& asked = question.asked_phrase;
  const std::optional<std::size_t> last = asked.last_position();
  if (!last) return std::nullopt;
  std::vector<std::size_t> at(asked.head_positions.begin(), asked.head_positions.end());
  at.insert(at.end(), asked.complement_positions.begin(), asked.complement_positions.end());
  for (std::size_t k = *last + 1, n = 0; k < tokens.size() && n < kMostClockWordsAfter; ++k, ++n) {
    if (tokens[k].kind == TokenKind::Word && recognise::is_word_in(tokens[k], clocks)) {
      at.push_back(k);
      break;
    }
    if (tokens[k].raw != "(" && tokens[k].raw != "," && !recognise::is_word_in(tokens[k], between)) break;
  }
  for (std::size_t k : at) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::Word || !recognise::is_word_in(tokens[k], clocks)) continue;
    const std::string clock = normalize_word(tokens[k].text);
    if (std::find(meaning.begin(), meaning.end(), clock) != meaning.end()) continue;
    if (k + 1 < tokens.size()) {
      const AskToken& next = tokens[k + 1];
      if (next.kind == TokenKind::Number || next.raw == "+" || next.raw == "-" || next.raw == "\u2212") continue;
      if (next.kind == TokenKind::Word && !is_stop_word(normalize_word(next.text)) && k > *last) continue;
    }
    // Named with the word of time after it ("in solar time").
    const std::size_t end = k + 1 < tokens.size() && recognise::is_word_in(tokens[k + 1], time_words) ? k + 2 : k + 1;
    return make_doubt(Reason::AskedUnitNotGiven, {written_text(tokens, k, end), result_name(output)});
  }
  return std::nullopt;
}

// The direction a word says a power flows in, of the thing it is said of:
// 1 sent out ("generated", "supplied", "exported"), -1 taken in
// ("absorbed", "consumed", "drawn"), 0 neither (the lexicon's
// "power_sent_out" and "power_taken_in").
int power_direction(std::string_view word) {
  static const LexiconWords& out = role_words("power_sent_out");
  static const LexiconWords& in = role_words("power_taken_in");
  const std::string w = normalize_word(word);
  return out.contains(w) ? 1 : in.contains(w) ? -1 : 0;
}

// Whether a word in [first, end) names the source a load is fed from
// ("generator", "grid", "supply": the lexicon's "power_source_actor").
bool source_said(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  static const LexiconWords& sources = role_words("power_source_actor");
  for (std::size_t k = first; k < end && k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Word && sources.contains(normalize_word(tokens[k].text))) return true;
  return false;
}

// A power asked with a word of its direction right after the asked words
// ("the reactive power absorbed by the generator", "Q generated by the
// load"): the sign the words ask is the result's only where its meaning
// says the same direction ("reactive power output"). Said against it, or
// of a result whose meaning gives its sign by another convention ("positive
// lagging") the reading does not turn into a direction, it is refused,
// naming the words.
std::optional<Doubt> power_direction_asked(const OutputDecl& output, const Annotation& question) {
  static const LexiconWords& signed_words = role_words("power_sign_convention");
  const std::vector<std::string> meaning = content_words(output.meaning);
  if (std::find(meaning.begin(), meaning.end(), "power") == meaning.end()) return std::nullopt;
  int own = 0;
  bool convention = false;
  for (const std::string& w : meaning) {
    if (own == 0) own = power_direction(w);
    convention = convention || signed_words.contains(w);
  }
  if (own == 0 && !convention) return std::nullopt;
  // A sign by the lagging current ("positive lagging") is the power a
  // lagging load takes in; said of the source that feeds it, the words
  // would ask the other party's, which the reading does not tell apart.
  static const LexiconWords& lagging = role_words("power_sign_lagging");
  const bool by_load = own == 0 && std::any_of(meaning.begin(), meaning.end(), [&](const std::string& w) {
    return lagging.contains(w);
  });
  if (by_load) own = -1;
  const std::vector<AskToken>& tokens = question.tokens;
  const std::optional<std::size_t> last = question.asked_phrase.last_position();
  if (!last) return std::nullopt;
  const std::size_t first = question.asked_phrase.head_positions.empty()
                                ? *last
                                : *std::min_element(question.asked_phrase.head_positions.begin(),
                                                    question.asked_phrase.head_positions.end());
  for (std::size_t k = first; k < tokens.size() && k <= *last + kMostDirectionWordsAfter; ++k) {
    if (tokens[k].kind != TokenKind::Word) break;
    const int said = power_direction(tokens[k].text);
    if (said == 0) continue;
    if (said == own && !(by_load && source_said(tokens, first, std::min(tokens.size(), k + kMostDirectionWordsAfter + 1))))
      continue;
    std::size_t end = k + 1;
    while (end < tokens.size() && end <= k + kMostDirectionWordsAfter && tokens[end].kind == TokenKind::Word) ++end;
    if (own == 0 || (by_load && source_said(tokens, first, end))) return make_doubt(Reason::SignNotRead, {written_text(tokens, k, end), result_name(output)});
    return make_doubt(Reason::ConventionContrary, {written_text(tokens, k, end), result_name(output)});
  }
  return std::nullopt;
}

}  // namespace

void check_unread_asked_unit(const ReaderIndex& index, const ProcedureRecord& procedure, const Annotation& question,
                             const std::string& target, Reading& reading) {
  const std::vector<AskToken>& tokens = question.tokens;
  const std::optional<std::size_t> t = output_index(procedure, target);
  if (t)
    for (auto check : {clock_around_asked, power_direction_asked})
      if (std::optional<Doubt> doubt = check(procedure.outputs[*t], question)) {
        reading.doubts.push_back(std::move(*doubt));
        return;
      }
  if (question.asked_unit || question.counted_unit || !t) return;
  if (std::optional<Doubt> doubt = bare_unit_closing_the_head(procedure.outputs[*t], question)) {
    reading.doubts.push_back(std::move(*doubt));
    return;
  }
  static const LexiconWords& unit_asked = role_words("unit_asked");
  static const LexiconWords& percent = role_words("percent");
  static const LexiconWords& spoken = role_words("spoken_unit");
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!recognise::is_word_in(tokens[k], unit_asked)) continue;
    const std::size_t end = list_reading::sentence_of(tokens, k).second;
    // The words after "in" close a sentence that asks (its mark a "?", or
    // the question's last words with no mark after them); a statement's
    // "in annex B." asks nothing.
    if (std::optional<Doubt> doubt = unit_closing_a_sentence_of_no_value(procedure.outputs[*t], question, k, end)) {
      reading.doubts.push_back(std::move(*doubt));
      return;
    }
    const bool asks = end == tokens.size() || tokens[end].raw == "?" || closes_after_values(tokens, k, end);
    // A clock named after "in" ("sunrise in UTC?", "in GMT"): a time
    // whose meaning names no such clock is on another (the local one), and
    // is not given on it.
    static const LexiconWords& clocks = role_words("other_clock");
    if (asks && end > k + 1 && recognise::is_word_in(tokens[k + 1], clocks) &&
        to_lower_case(procedure.outputs[*t].meaning).find(to_lower_case(tokens[k + 1].text)) == std::string::npos) {
      reading.doubts.push_back(make_doubt(Reason::AskedUnitNotGiven,
                                          {written_text(tokens, k + 1, end), result_name(procedure.outputs[*t])}));
      return;
    }
    if (!asks || end <= k + 1 || end - k - 1 > kMostUnitWords || question.unit_after_token(k)) continue;
    bool words = true;
    for (std::size_t j = k + 1; j < end && words; ++j)
      words = tokens[j].kind == TokenKind::Word && !question.unit_token[j];
    const std::string first_word = normalize_word(tokens[k + 1].text);
    if (!words || is_stop_word(first_word) || index.idf.contains(first_word) || !synonym_words(first_word).empty() ||
        recognise::is_word_in(tokens[k + 1], percent) || recognise::is_word_in(tokens[k + 1], spoken))
      continue;
    reading.doubts.push_back(make_doubt(Reason::AskedUnitNotGiven,
                                        {written_text(tokens, k + 1, end), result_name(procedure.outputs[*t])}));
    return;
  }
}

std::optional<std::string> output_by_counted_unit(const ModelData& model, const ProcedureRecord& procedure,
                                                  const ProcedureWords& words, const Annotation& question) {
  return output_of_unit_kind(model, procedure, words, question, question.counted_unit);
}

std::vector<std::string> outputs_counted_alike(const ModelData& model, const ProcedureRecord& procedure,
                                               const ProcedureWords& words, const Annotation& question) {
  std::vector<std::string> symbols;
  for (std::size_t o : outputs_of_unit_kind(model, procedure, words, question, question.counted_unit, true))
    symbols.push_back(procedure.outputs[o].symbol);
  if (symbols.size() < 2) symbols.clear();
  return symbols;
}

}  // namespace qv
