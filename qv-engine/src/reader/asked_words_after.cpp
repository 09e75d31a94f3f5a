// Checks of the words that close a question after its asked phrase, once
// its target is found: another result named last, a verb of change, a
// percent sign alone, a qualifier of another model (asked_words_after.h).
#include "reader/asked_words_after.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "base/text_pieces.h"
#include "model/units.h"
#include "reader/asked_output.h"
#include "reader/index.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/output_naming.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"
#include "reader/tied_outputs.h"
#include "reader/whole_names.h"
#include "reader/words.h"

namespace qv {

// A terse question that opens with the name of one result and asks
// another at its end ("Rotor power: a 0.3, D 80 m, ..., thrust?", "Thrust
// with a 0.3, ..., power?") asks two results: its opening is no topic
// where a word of it, of no input and not of the capability's own name, is
// held by another result than the target. The target is then not the one
// result asked. An opening that is the capability's name ("Actuator disc:
// ..., thrust?") names no result.
std::optional<Doubt> other_result_named_first(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (asked.head_positions.empty() || work.annotation.has_question_word) return std::nullopt;
  std::size_t first_value = 0;
  while (first_value < tokens.size() && tokens[first_value].kind != TokenKind::Number) ++first_value;
  if (first_value >= asked.head_positions.front()) return std::nullopt;
  const ProcedureWords& words = work.words;
  const auto an_input_word = [&](const std::string& w) {
    return std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& in) { return in.words.contains(w); });
  };
  // The opening runs up to a colon, a dash or a word that links it to the
  // values ("with", "for"); one that runs into a value is that value's
  // name ("oc test 400V"), no topic.
  std::size_t end = 0;
  while (end < first_value && tokens[end].kind == TokenKind::Word && !work.unit_token[end] &&
         !is_connector_word(tokens[end].text))
    ++end;
  const bool dash = tokens[end].raw == "-" && tokens[end].after_space;
  const bool linked = end < first_value && (tokens[end].kind == TokenKind::Word || tokens[end].raw == ":" || dash);
  if (!linked) return std::nullopt;
  // A word of the capability's own (its name or key, an input's, or one
  // the lexicon says for them) or of its own model ("Isotropic sky: ...")
  // names the capability, not a result.
  // The name's words are the capability's where the opening says half of
  // them or more ("Wind power with ...": the power in the wind); one word
  // of a name that lists results ("Regulation: short line ..." of a line's
  // "sending-end voltage, regulation and efficiency") names that result.
  std::size_t name_said = 0;
  for (std::size_t k = 0; k < end; ++k)
    name_said += words.name_content.contains(normalize_word(without_apostrophes(tokens[k].text))) ? 1 : 0;
  const bool opening_is_name = 2 * name_said >= words.name_content.size();
  const std::vector<std::string> key = cut_pieces(work.procedure.key, '_');
  const auto of_name = [&](const std::string& w) {
    return an_input_word(w) || std::find(key.begin(), key.end(), w) != key.end() ||
           (opening_is_name && words.name_content.contains(w));
  };
  const auto owns = [&](const std::string& w) {
    const std::vector<std::string>& means = synonym_words(w);
    return of_name(w) || (!means.empty() && std::all_of(means.begin(), means.end(), of_name));
  };
  for (std::size_t k = 0; k < end; ++k) {
    const std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (is_stop_word(w) || owns(w) || names_own_model_only(words, work.annotation, k) ||
        words.outputs[target].main_terms.contains(w))
      continue;
    for (std::size_t o = 0; o < words.outputs.size(); ++o)
      if (o != target && words.outputs[o].main_terms.contains(w) && !same_quantity(words, o, target))
        return make_doubt(Reason::OtherQuantity,
                          {tokens[k].raw, work.procedure.outputs[o].meaning, work.procedure.outputs[target].meaning});
  }
  return std::nullopt;
}

// A question that names the capability asks for its primary result, unless
// the words right after that name, before the first value, name results:
// "IM torque 400V 50Hz 4p ..." asks a torque, of which the capability
// gives several (the breakdown and the starting torque), and "IM current
// 400V ..., slip 0.04" a current, never the primary torque. A word no
// input holds and a result other than the target holds is asked; the
// target gives no answer to it alone. Words of the capability's own name
// ("induction motor") say nothing more.
std::optional<Doubt> result_named_after_name(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (asked.head_positions.empty() || work.annotation.has_question_word) return std::nullopt;
  // Only words that run from the name to a value, which read them as its
  // name, not a clause after the name.
  std::size_t value = asked.head_positions.back() + 1;
  while (value < tokens.size() && tokens[value].kind == TokenKind::Word && !work.unit_token[value] &&
         !is_stop_word(normalize_word(tokens[value].text)))
    ++value;
  if (value >= tokens.size() || tokens[value].kind != TokenKind::Number) return std::nullopt;
  // A word the capability's name says once, of the target, names the
  // target ("minimum isothermal compression work" of the real-gas work);
  // said of two results ("breakdown torque and starting torque") it names
  // neither.
  const std::vector<std::string> name = name_words(work.procedure.name);
  const auto the_names_own = [&](const std::string& w) {
    return std::count_if(name.begin(), name.end(), [&](const std::string& n) { return normalize_word(n) == w; }) == 1 &&
           work.words.outputs[target].main_terms.contains(w);
  };
  const ProcedureWords& words = work.words;
  const auto an_input_word = [&](const std::string& w) {
    return std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& in) { return in.words.contains(w); });
  };
  for (std::size_t k = asked.head_positions.back() + 1; k < value; ++k) {
    const std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (an_input_word(w) || the_names_own(w)) continue;
    std::vector<std::string> holding;
    for (std::size_t o = 0; o < words.outputs.size(); ++o)
      if (words.outputs[o].main_terms.contains(w) && !same_quantity(words, o, target))
        holding.push_back(work.procedure.outputs[o].symbol);
    if (holding.empty()) continue;
    if (words.outputs[target].main_terms.contains(w)) holding.insert(holding.begin(), work.procedure.outputs[target].symbol);
    if (holding.size() == 1)
      return make_doubt(Reason::OtherQuantity, {tokens[k].raw, work.procedure.outputs[*output_index(work.procedure, holding[0])].meaning,
                                                work.procedure.outputs[target].meaning});
    AskedOutput tie;
    tie.tied = std::move(holding);
    NounPhrase said;
    said.head = {tokens[k].raw};
    return unnamed_result_doubt(work.procedure, words, said, tie);
  }
  return std::nullopt;
}

// A question that names the capability asks for its primary result, unless
// the words it ends with, after its last value, name another of its results
// ("short line 11 kV, ..., X 2.5 ohm. % regulation?", where the asked
// clause was not found): the primary would be given in place of the result
// those words ask for.
std::optional<Doubt> other_result_named_last(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t k = tokens.size();
  while (k > 0 && tokens[k - 1].kind != TokenKind::Number && tokens[k - 1].kind != TokenKind::Group) --k;
  // Only where the asked words stand before the last value: the words
  // after it were not read as asking.
  if (k == 0 || asked.head_positions.empty() || asked.head_positions.back() >= k) return std::nullopt;
  // A fault's "fault current" is its primary, named by the fault's own rule.
  if (fault_current_output(work.procedure, work.annotation) == work.procedure.outputs[target].symbol)
    return std::nullopt;
  const ProcedureWords& words = work.words;
  const OutputWords& primary = words.outputs[target];
  const auto an_input_word = [&](const std::string& w) {
    return std::any_of(words.inputs.begin(), words.inputs.end(), [&](const InputWords& in) { return in.words.contains(w); });
  };
  // The words there that are no input's; another result that holds them
  // all, and holds one the primary does not, is what they ask.
  // Whether the words after the value's unit open after a mark and close
  // the question at its question mark ("..., rho 1.2 kg/m3, swept area?"):
  // a segment of their own that asks, not a remark of the value ("X 8 ohm
  // per phase?").
  std::size_t opening = k;
  while (opening < tokens.size() && work.unit_token[opening]) ++opening;
  const bool own_segment = opening + 1 < tokens.size() && tokens[opening].kind == TokenKind::Symbol &&
                           (tokens[opening].raw == "," || tokens[opening].raw == ";" || tokens[opening].raw == ":" ||
                            tokens[opening].raw == "." || tokens[opening].raw == "->") &&
                           tokens.back().kind == TokenKind::Symbol && tokens.back().raw == "?";
  std::vector<std::pair<std::string, std::string>> said;  // (normalised, as written)
  std::vector<std::string> all_said;                       // with the inputs' words
  for (; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || work.unit_token[k] || work.used[k]) continue;
    std::string w = normalize_word(without_apostrophes(tokens[k].text));
    if (is_stop_word(w)) continue;
    all_said.push_back(w);
    if (!an_input_word(w)) said.emplace_back(std::move(w), tokens[k].raw);
  }
  if (all_said.empty()) return std::nullopt;
  const auto unsaid_by_primary = std::find_if(said.begin(), said.end(), [&](const auto& w) { return !primary.terms.contains(w.first); });
  if (unsaid_by_primary != said.end())
    for (std::size_t o = 0; o < words.outputs.size(); ++o)
      if (o != target && std::all_of(said.begin(), said.end(), [&](const auto& w) { return words.outputs[o].main_terms.contains(w.first); }))
        return make_doubt(Reason::OtherQuantity,
                          {unsaid_by_primary->second, work.procedure.outputs[o].meaning, work.procedure.outputs[target].meaning});
  // The last word before the mark is the noun asked, though an input's
  // word ("power density" beside an air density): where it is no word of
  // the primary's head, another result whose head it is, or whose words
  // hold it where the primary's do not ("Betz limit"), with every word
  // said, is asked; the primary's remarks holding them all ("swept area"
  // of the power in the wind through the swept area) make it no answer.
  const auto heads = [&](const OutputWords& output, const std::string& w) {
    return std::any_of(output.head.begin(), output.head.end(), [&](const std::string& h) { return normalize_word(h) == w; });
  };
  const std::string& noun = all_said.back();
  if (!own_segment || heads(primary, noun)) return std::nullopt;
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    const OutputWords& other = words.outputs[o];
    if (o == target || !(heads(other, noun) || (other.terms.contains(noun) && !primary.terms.contains(noun))) ||
        !std::all_of(all_said.begin(), all_said.end(), [&](const std::string& w) { return other.terms.contains(w); }))
      continue;
    return make_doubt(Reason::OtherQuantity, {noun, work.procedure.outputs[o].meaning, work.procedure.outputs[target].meaning});
  }
  // A noun there that names no result of the capability and no input
  // ("..., rho 1.2 kg/m3, energy?", "..., current?") asks what it has not:
  // the primary named at the start is no answer to it. A unit alone ("...,
  // kg?") asks for the answer in it, which the asked unit's checks read.
  const std::string& written = said.empty() ? noun : said.back().second;
  if (!primary.terms.contains(noun) && !an_input_word(noun) && !passed_over(noun) && !parse_unit(written).ok())
    return make_doubt(Reason::AskedNotCapabilityWord, {written});
  return std::nullopt;
}

// A verb of change that ends the asked words ("how much does the voltage
// drop?", read as the voltage's change) asks a change: a target whose words
// hold no change (the sending-end voltage itself) is no answer to it.
std::optional<Doubt> change_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  if (asked.head.size() < 2 || asked.head.back() != "change") return std::nullopt;
  const std::size_t k = asked.head_positions.back();
  if (k >= work.tokens.size()) return std::nullopt;
  const WordSet& terms = work.words.outputs[target].terms;
  std::vector<std::string> changes{"change", normalize_word(work.tokens[k].text)};
  for (const std::string& m : synonym_words("change")) changes.push_back(m);
  if (std::any_of(changes.begin(), changes.end(), [&](const std::string& w) { return terms.contains(w); }))
    return std::nullopt;
  return make_doubt(Reason::AskedNotCapabilityWord, {asked.head[asked.head.size() - 2] + " " + work.tokens[k].raw});
}

// The words that close the asked sentence after the asked phrase, where no
// value follows ("the reactance in pu on the old base?"), naming the input
// the target is the twin of: the input's meaning and the target's differ by
// a word ("old" and "new" of one per-unit reactance), and the closing words
// say the input's and not the target's. The question asks for the value it
// gave, not the result computed from it.
std::optional<Doubt> twin_input_named_after(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t last = asked.head_positions.back();
  if (!asked.complement_positions.empty()) last = std::max(last, asked.complement_positions.back());
  const std::size_t end = list_reading::sentence_of(tokens, asked.head_positions.front()).second;
  WordSet closing;
  for (std::size_t k = last + 1; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group) return std::nullopt;
    if (tokens[k].kind == TokenKind::Word) closing.insert(normalize_word(tokens[k].text));
  }
  if (closing.empty()) return std::nullopt;
  const ProcedureRecord& procedure = work.procedure;
  const WordSet& out = work.words.outputs[target].meaning_words;
  for (std::size_t i = 0; i < procedure.inputs.size(); ++i) {
    if (procedure.inputs[i].kind != procedure.outputs[target].kind) continue;
    const std::vector<std::string>& in = work.words.inputs[i].meaning_words;
    const WordSet in_set(in.begin(), in.end());
    std::size_t shared = 0;
    bool input_said = false, target_said = false;
    for (const std::string& w : in) {
      if (out.contains(w)) ++shared;
      else if (closing.contains(w)) input_said = true;
    }
    for (const std::string& w : out)
      if (!in_set.contains(w) && closing.contains(w)) target_said = true;
    // A twin: all but one word of each meaning shared.
    if (shared + 1 != in.size() || shared + 1 != out.size()) continue;
    if (input_said && !target_said) return make_doubt(Reason::AskedIsInput, {procedure.inputs[i].symbol});
  }
  return std::nullopt;
}

// A word passed over right before the asked head ("total", "new",
// "expected") is no word of the result's name where every result says it
// or none does; where a result of the asked quantity says it and the
// chosen one does not, it names that result: "the total POA irradiance
// (isotropic sky)" is no sky-diffuse part, however the words after the
// head are read.
std::optional<Doubt> filler_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  static const LexiconWords& fillers = role_words("asked_head_filler");
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const auto holds = [&](std::size_t o, const std::string& w) { return work.words.outputs[o].terms.contains(w); };
  for (std::size_t k = asked.head_positions.front(); k > 0; --k) {
    const AskToken& t = tokens[k - 1];
    if (t.kind != TokenKind::Word || !fillers.contains(LowerCaseText(t.text).view())) break;
    const std::string w = normalize_word(t.text);
    if (is_stop_word(w) || holds(target, w)) continue;
    // Only a result of the asked quantity, holding the head's words that
    // the chosen one holds, is named by it: "the total energy of the pack"
    // is not the total number of cells.
    const auto of_asked_quantity = [&](std::size_t o) {
      return std::all_of(asked.head.begin(), asked.head.end(), [&](const std::string& h) {
        const std::string n = normalize_word(h);
        return is_stop_word(n) || !holds(target, n) || holds(o, n);
      });
    };
    for (std::size_t o = 0; o < work.words.outputs.size(); ++o)
      if (holds(o, w) && of_asked_quantity(o))
        return make_doubt(Reason::OtherQuantity, {t.raw, work.procedure.outputs[o].meaning,
                                                  work.procedure.outputs[target].meaning});
  }
  return std::nullopt;
}

// A percent sign alone closing the question after a mark ("short line
// 11 kV, ..., %?") asks a result written in percent: a target that is not
// (the primary sending-end voltage in volts) would answer another unit.
std::optional<Doubt> percent_asked_alone(const ReadingWork& work, std::size_t target) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t end = tokens.size();
  if (end > 0 && tokens[end - 1].kind == TokenKind::Symbol && tokens[end - 1].raw == "?") --end;
  if (end < 2 || tokens[end - 1].kind != TokenKind::Symbol || tokens[end - 1].raw != "%") return std::nullopt;
  const AskToken& before = tokens[end - 2];
  if (before.kind != TokenKind::Symbol || (before.raw != "," && before.raw != ":" && before.raw != ";" &&
                                           before.raw != "." && before.raw != "-" && before.raw != "->"))
    return std::nullopt;
  const OutputDecl& output = work.procedure.outputs[target];
  if (output.meaning.find("percent") != std::string::npos || output.symbol.ends_with("pct")) return std::nullopt;
  return make_doubt(Reason::AskedUnitNotGiven, {"%", output.meaning});
}

namespace {

// Whether the token writes percent: its sign or its word ("percent",
// "percentage").
bool writes_percent(const AskToken& token) {
  static const LexiconWords& percent = role_words("percent");
  if (token.kind == TokenKind::Symbol) return token.raw == "%";
  return token.kind == TokenKind::Word && (percent.contains(token.text) || token.text == "percentage");
}

bool is_value_token(const AskToken& token) {
  return token.kind == TokenKind::Number || token.kind == TokenKind::Group;
}

// The positions where the question says the form of its answer: after the
// asked phrase in its sentence before any value ("slip in %, of a motor
// ..."); the words that close the question after its last value and its
// unit, where the asked phrase stands before it ("Loading of ..., 800 kW,
// as a fraction?"); and every sentence that says how the answer is given
// ("Answer in per unit.", "Give it as a percentage.").
std::vector<std::size_t> answer_form_positions(const ReadingWork& work, const NounPhrase& asked) {
  static const LexiconWords& courtesy = role_words("courtesy");
  static const LexiconWords& answer_opener = role_words("answer_sentence_opener");
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> at;
  std::size_t last = asked.head_positions.back();
  if (!asked.complement_positions.empty()) last = std::max(last, asked.complement_positions.back());
  const std::size_t end = list_reading::sentence_of(tokens, asked.head_positions.front()).second;
  for (std::size_t k = last + 1; k < end && k < tokens.size() && !is_value_token(tokens[k]); ++k) at.push_back(k);
  std::size_t closing = tokens.size();
  while (closing > 0 && !is_value_token(tokens[closing - 1])) --closing;
  while (closing < tokens.size() && closing > 0 && work.unit_token[closing]) ++closing;  // the value's own unit
  if (closing > 0 && asked.head_positions.back() < closing)
    for (std::size_t k = std::max(closing, last + 1); k < tokens.size(); ++k) at.push_back(k);
  for (std::size_t first = 0; first < tokens.size();) {
    const std::size_t stop = list_reading::sentence_of(tokens, first).second;
    std::size_t opener = first;
    while (opener < stop && tokens[opener].kind == TokenKind::Word && courtesy.contains(tokens[opener].text)) ++opener;
    if (opener < stop && tokens[opener].kind == TokenKind::Word && answer_opener.contains(tokens[opener].text))
      for (std::size_t k = opener + 1; k < stop; ++k) at.push_back(k);
    first = std::max(stop, first) + 1;
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

}  // namespace

// Whether the token asks a plain ratio: "fraction", "decimal", "pu",
// "per-unit", or "unit" after "per", after "in" or "as" (and an article)
// or after a comma that closes the question, or alone in brackets: "as a
// fraction", "in per unit", "as a per-unit value", "..., per unit?",
// "(p.u.)", "as a fraction of the
// rating"; "as a fraction of 0.75" names a value.
bool writes_ratio(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& token = tokens[k];
  if (token.kind != TokenKind::Word) return false;
  std::size_t before = k;
  if (token.text == "unit" && k > 0 && tokens[k - 1].text == "per")
    --before;
  else if (token.text == "per-unit")
    ;
  else if (token.text != "fraction" && token.text != "decimal" && token.text != "pu" && token.text != "p.u.")
    return false;
  // "in decimal hours" asks hours written with a decimal point.
  if (token.text == "decimal" && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word) return false;
  if (before > 0 && (tokens[before - 1].text == "a" || tokens[before - 1].text == "an")) --before;
  const bool after_in_or_as = before > 0 && (tokens[before - 1].text == "as" || tokens[before - 1].text == "in");
  // Or set apart by a comma, closing the question ("..., per unit?").
  const bool closing = before > 0 && tokens[before - 1].raw == "," &&
                       (k + 1 == tokens.size() || (k + 2 == tokens.size() && tokens[k + 1].kind == TokenKind::Symbol));
  // Or alone in brackets after the asked words ("voltage (p.u.)?").
  const bool bracketed = before > 0 && tokens[before - 1].raw == "(" && k + 1 < tokens.size() && tokens[k + 1].raw == ")";
  return (after_in_or_as || closing || bracketed) &&
         !(k + 2 < tokens.size() && tokens[k + 1].text == "of" && is_value_token(tokens[k + 2]));
}

// The asked phrase said in percent ("slip %?", "efficiency in %?", "slip
// (%)", "as a percentage", "percent slip"): its percent sign or word right
// before the head, or where the question says its answer's form (a percent
// after a number is that value's own). A result not written in percent
// (the slip as a fraction) would be given in another unit than asked; and
// a result in percent asked as a plain ratio ("regulation in per unit?",
// "..., 400 kvar, as a decimal?", "Answer as a fraction.") likewise: the
// value carries no unit to convert, so the question is refused.
std::optional<Doubt> percent_asked_of_other(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  const OutputDecl& output = work.procedure.outputs[target];
  const bool in_percent = output.meaning.find("percent") != std::string::npos ||
                          output.meaning.find('%') != std::string::npos || output.symbol.ends_with("pct");
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::vector<std::size_t> form = answer_form_positions(work, asked);
  // The result asked as a plain ratio ("as a fraction", "in per unit"),
  // where the ratio is no value's ("0.5 per unit" is a value).
  const auto asked_as_ratio = [&]() -> std::optional<Doubt> {
    for (const std::size_t k : form) {
      const bool of_value = is_value_token(tokens[k - 1]) ||
                            (k > 1 && tokens[k - 1].text == "per" && is_value_token(tokens[k - 2]));
      if (writes_ratio(tokens, k) && !of_value)
        return make_doubt(Reason::AskedUnitNotGiven,
                          {tokens[k].text == "unit" ? tokens[k - 1].raw + " " + tokens[k].raw : tokens[k].raw, output.meaning});
    }
    return std::nullopt;
  };
  if (in_percent) return asked_as_ratio();
  // A result of a dimension asked as a plain ratio ("the sending-end
  // voltage in per unit?", "losses as a fraction?") would need a base the
  // capability does not take: the value in its own unit is no answer.
  const OutputWords& words = work.words.outputs[target];
  if (words.dim && !dimensions_equal(*words.dim, Dimension{}))
    if (std::optional<Doubt> ratio = asked_as_ratio()) return ratio;
  const std::size_t first = asked.head_positions.front();
  bool said = first > 0 && writes_percent(tokens[first - 1]) && (first < 2 || !is_value_token(tokens[first - 2]));
  for (const std::size_t k : asked.head_positions) said = said || writes_percent(tokens[k]);
  // "in percent" read as the asked phrase's complement says the form too.
  for (const std::size_t k : asked.complement_positions) said = said || writes_percent(tokens[k]);
  for (const std::size_t k : form) said = said || (writes_percent(tokens[k]) && !is_value_token(tokens[k - 1]));
  if (!said) return std::nullopt;
  return make_doubt(Reason::AskedUnitNotGiven, {"%", output.meaning});
}

// A sign asked of the answer ("the declination as a positive number", "in
// absolute terms", "ignoring the sign"; the lexicon's "sign_asked") where
// the question says the form of its answer: the result carries its own
// sign, which may be the other, so it is no answer as asked.
std::optional<Doubt> sign_asked(const ReadingWork& work, const NounPhrase& asked) {
  if (asked.head_positions.empty()) return std::nullopt;
  static const std::vector<std::vector<std::string>> forms = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& f : role_forms("sign_asked")) out.push_back(cut_pieces(f, ' '));
    return out;
  }();
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> at = answer_form_positions(work, asked);
  at.insert(at.end(), asked.complement_positions.begin(), asked.complement_positions.end());
  for (const std::size_t k : at)
    for (const std::vector<std::string>& form : forms) {
      if (k + form.size() > tokens.size()) continue;
      bool whole = true;
      for (std::size_t i = 0; i < form.size() && whole; ++i)
        whole = tokens[k + i].kind == TokenKind::Word && tokens[k + i].text == form[i];
      if (whole) return make_doubt(Reason::AskedNotCapabilityWord, {written_text(tokens, k, k + form.size())});
    }
  return std::nullopt;
}

namespace {

// Whether the word is one of the lexicon's contrary words that say which
// of two results of one kind a result is, never what thing it is of
// ("ideal" against "real", "peak" against "average", "net" against
// "gross"; not "line", "sending" or "primary", which name things too).
bool tells_results_apart(const std::string& word) {
  for (const ContraryRow& row : contrary_words_naming_no_thing())
    for (const std::vector<std::string>& side : row)
      if (std::find(side.begin(), side.end(), word) != side.end()) return true;
  return false;
}

// Whether the asked phrase says itself which of two results of one kind
// it asks ("what is the ideal-gas work per kg?"): a word of another
// sentence ("I compare real and ideal gas compression") does not undo it.
bool asked_phrase_tells_apart(const Annotation& question) {
  const NounPhrase& phrase = question.asked_phrase;
  const auto tells = [](const std::string& word) {
    for (const std::string& piece : cut_pieces(word, '-'))
      if (tells_results_apart(normalize_word(to_lower_case(piece)))) return true;
    return false;
  };
  return std::any_of(phrase.head.begin(), phrase.head.end(), tells) ||
         std::any_of(phrase.complement.begin(), phrase.complement.end(), tells);
}

// Per token, whether it is a word of a stated value's name ("mean air
// density" of "mean air density is 1.21"): it says what the value is.
std::vector<bool> value_names(const Annotation& question) {
  std::vector<bool> named(question.tokens.size(), false);
  for (const NumberWords& number : question.number_words)
    for (std::size_t k : number.name)
      if (k < named.size()) named[k] = true;
  return named;
}

}  // namespace

// A qualifier of another result of the target's dimension that the
// question says and the target's words lack: that result may be the one
// asked. Said in the model that "what does <model> give for <quantity>"
// names ("what does the ideal-gas estimate give for the isothermal
// compression work?", of the real-gas work the asked words fit), or
// anywhere else a law or model is named as what gives the answer ("what
// hydrogen mass would the ideal gas law give?", "according to the ideal
// gas law, how much is stored?", "assume ideal gas behaviour"), but for
// the words said of a stated value and the words of the capability's own
// name, which every result shares. The qualifiers are the words of the
// other result's meaning's head before its noun.
std::optional<Doubt> qualifier_of_another(const ReadingWork& work, std::size_t target) {
  const ProcedureWords& words = work.words;
  const OutputWords& asked = words.outputs[target];
  if (!asked.dim) return std::nullopt;
  // The words said are gathered only for a capability with another result
  // of the target's dimension whose head has a qualifier: most have none.
  std::optional<WordSet> said;
  const auto said_words = [&]() -> const WordSet& {
    if (said) return *said;
    said.emplace();
    const auto [start, end] = work.annotation.clause;
    const std::optional<std::pair<std::size_t, std::size_t>> model = giving_model_span(work.tokens, start, end);
    const auto say = [&](std::size_t k) {
      for (std::string_view piece : TextPieces(work.tokens[k].text, '-')) said->insert(normalize_word(piece));
    };
    if (model) {
      for (std::size_t k = model->first; k < model->second; ++k)
        if (work.tokens[k].kind == TokenKind::Word) say(k);
    } else if (!asked_phrase_tells_apart(work.annotation)) {
      const std::vector<bool> named = value_names(work.annotation);
      for (std::size_t k = 0; k < work.tokens.size(); ++k)
        if (work.tokens[k].kind == TokenKind::Word && !work.unit_token[k] && !named[k] &&
            !said_of_a_value(work.annotation, k) && !work.words.name_and_topic.contains(normalize_word(work.tokens[k].text)))
          for (std::string_view piece : TextPieces(work.tokens[k].text, '-'))
            if (const std::string w = normalize_word(piece); tells_results_apart(w)) said->insert(w);
    }
    return *said;
  };
  for (std::size_t o = 0; o < words.outputs.size(); ++o) {
    const OutputWords& other = words.outputs[o];
    if (o == target || !other.dim || !dimensions_equal(*other.dim, *asked.dim) || same_quantity(words, o, target))
      continue;
    for (std::size_t i = 0; i + 1 < other.head.size(); ++i)
      for (std::string_view raw_piece : TextPieces(other.head[i], '-')) {
        const std::string piece = normalize_word(raw_piece);
        if (utf8::length(piece) <= 2 || passed_over(piece) || !said_words().contains(piece) || asked.terms.contains(piece))
          continue;
        return make_doubt(Reason::OtherQuantity, {raw_piece, work.procedure.outputs[o].meaning, work.procedure.outputs[target].meaning});
      }
  }
  return std::nullopt;
}

// The fault's current flows into the fault; a branch or a source of the
// network carries or gives only a share of it. A thing named after the
// asked head, in the question clause and before its first value ("the
// current in line 1-2", "the current that flows through the feeder", "the
// current contributed by the generator at bus 1", "what current does the
// motor feed"), asks that share, which a fault capability does not give. A place on the thing
// ("at the generator terminals") says where the fault is, and the words of
// a fault type ("line-to-line") name the fault.
std::optional<Doubt> share_of_fault_current(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  static const LexiconWords& carriers = role_words("fault_current_carrier");
  static const LexiconWords& places = role_words("place_on_thing");
  if (asked.head_positions.empty() || !is_fault_current_result(work.procedure, work.procedure.outputs[target]))
    return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t end = std::min(work.annotation.clause.second, tokens.size());
  const std::vector<NameMention>& types = work.annotation.names.fault_types;
  const auto of_a_type = [&](std::size_t k) {
    return std::any_of(types.begin(), types.end(), [&](const NameMention& m) { return k >= m.first && k < m.end; });
  };
  const auto word_in = [&](const LexiconWords& forms, std::size_t k) {
    return forms.contains(LowerCaseText(tokens[k].text).view());
  };
  for (std::size_t k = asked.head_positions.front(); k < end; ++k) {
    if (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group) break;
    if (tokens[k].kind != TokenKind::Word || work.used[k] || of_a_type(k) || !word_in(carriers, k)) continue;
    if (k + 1 < end && tokens[k + 1].kind == TokenKind::Word && word_in(places, k + 1)) continue;
    return make_doubt(Reason::ComplementNotNamed, {tokens[k].raw});
  }
  return std::nullopt;
}

namespace {

// The first of the words that names a result of the capability which
// output target, and the same quantity in another unit, do not hold;
// with every_word, a word of the quantity any capability's result names
// too.
std::optional<std::string> word_not_held(const ReadingWork& work, std::size_t target,
                                         const std::vector<std::string>& said, bool every_word) {
  const ProcedureWords& words = work.words;
  for (const AskedWord& a : asked_word_list(words, said)) {
    if (!names_some_output(words, a) && !(every_word && work.index.result_words.contains(a.word))) continue;
    bool held = false;
    for (std::size_t o = 0; o < words.outputs.size() && !held; ++o)
      held = (o == target || same_quantity(words, o, target)) && holds(words.outputs[o].terms, words.outputs[o].term_stems, a);
    if (!held) return a.word;
  }
  return std::nullopt;
}

// The number of words of a form of the lexicon's role that stands at [k, k
// + its words) of the tokens, below end; 0 for none.
std::size_t form_at(const LexiconWords& forms, const std::vector<AskToken>& tokens, std::size_t k, std::size_t end) {
  std::string joined;
  for (std::size_t n = 1; n <= 2 && k + n <= end; ++n) {
    const AskToken& t = tokens[k + n - 1];
    if (t.kind != TokenKind::Word) break;
    if (n > 1) joined += ' ';
    joined += LowerCaseText(t.text).view();
    if (forms.contains(joined)) return n;
  }
  return 0;
}

const LexiconWords& adding_openers() {
  static const LexiconWords& forms = role_words("adding_ask");
  return forms;
}

const LexiconWords& adding_words() {
  static const LexiconWords& forms = role_words("adding_word");
  return forms;
}

// What one piece of the text, [from, to), asks beside the target, none
// where it asks nothing. It asks where it closes with a question mark
// (marked), opens with a question word or with an adding opener ("And
// the efficiency?", "What about the losses?"), or holds an adding word
// anywhere ("I also need the power.", "Efficiency too?"); a piece that
// names the capability ("Could you run a DC power flow on the feeder?")
// asks for it to be run. One that adds or opens with a question word and
// is marked, or one joined to the asked phrase (every_word), asks
// something more whatever it names; another asks only a result of the
// capability.
std::optional<std::string> asked_in_piece(const ReadingWork& work, std::size_t target, std::size_t from,
                                          std::size_t to, bool marked, bool every_word) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (to <= from) return std::nullopt;
  bool adding = form_at(adding_openers(), tokens, from, to) > 0;
  std::vector<std::string> said, normal;
  for (std::size_t k = from; k < to; ++k) {
    if (const std::size_t n = std::max(form_at(adding_words(), tokens, k, to), k == from ? form_at(adding_openers(), tokens, k, to) : 0); n > 0) {
      adding = true;
      k += n - 1;
      continue;
    }
    if (tokens[k].kind != TokenKind::Word) continue;
    normal.push_back(normalize_word(LowerCaseText(tokens[k].text).view()));
    if (!work.unit_token[k] && !work.used[k] && !is_question_word(LowerCaseText(tokens[k].text).view()))
      said.push_back(tokens[k].text);
  }
  const bool questioned =
      tokens[from].kind == TokenKind::Word && is_question_word(LowerCaseText(tokens[from].text).view());
  if (!marked && !adding && !questioned) return std::nullopt;
  // Opened by a question word, what it asks is the noun phrase after it,
  // not the words of its conditions ("How high is the sun at solar noon?").
  if (questioned) {
    const NounPhrase phrase = read_noun_phrase(tokens, from + 1, to);
    said = phrase.head;
    said.insert(said.end(), phrase.complement.begin(), phrase.complement.end());
  }
  if (questioned)
    if (std::optional<std::string> whole = other_result_named_whole(work, target, said)) return whole;
  const std::vector<std::string>& name = work.words.name_head;
  if (!name.empty() && std::all_of(name.begin(), name.end(), [&](const std::string& w) {
        return std::find(normal.begin(), normal.end(), w) != normal.end();
      }))
    return std::nullopt;
  return word_not_held(work, target, said, every_word || (marked && (adding || questioned)));
}

}  // namespace

// The answer is one result. A second one asked beside it ("the sending-end
// voltage and the regulation", "... ? And the efficiency?", "Also the
// losses?", "Efficiency too?", "What is the slip, and what is the rotor
// frequency?") would be dropped in silence: the question is refused,
// naming both. Words said again of the result asked ("... ? In kV?") ask
// nothing else.
std::optional<Doubt> another_result_asked(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const auto [start, end] = work.annotation.clause;
  const std::pair<std::size_t, std::size_t> question = work.annotation.question_clause;
  std::string asked_said;
  for (std::size_t k : asked.head_positions) asked_said += (asked_said.empty() ? "" : " ") + tokens[k].raw;
  const auto is_value = [&](std::size_t k) {
    return tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group;
  };
  const auto two = [&](const std::string& other) { return make_doubt(Reason::TwoResultsAsked, {asked_said, other}); };
  // In the asked clause: an adding opener right after the asked phrase
  // ("and", ", plus"), up to a value or the clause's end.
  std::size_t k = asked.head_positions.back();
  if (!asked.complement_positions.empty()) k = std::max(k, asked.complement_positions.back());
  const std::size_t clause_end = std::min(end, tokens.size());
  for (++k; k < clause_end && tokens[k].raw == ",";) ++k;
  static const LexiconWords& condition = role_words("asked_phrase_condition");
  if (const std::size_t n = form_at(adding_openers(), tokens, k, clause_end); n > 0 && k + n < clause_end) {
    // "And" that joins what the result is of ("the heat in R0 and R1")
    // adds no result: its first word is an input's.
    const AskToken& first = tokens[k + n];
    const std::string word = normalize_word(LowerCaseText(first.text).view());
    if (first.kind != TokenKind::Word || work.words.input_vocabulary.contains(word) ||
        work.words.symbols.contains(word))
      return std::nullopt;
    std::size_t to = k;
    while (to < clause_end && !is_value(to) && !is_end_mark(tokens[to], false) &&
           !(to > k + n && condition.contains(LowerCaseText(tokens[to].text).view())))
      ++to;
    if (std::optional<std::string> other = asked_in_piece(work, target, k, to, false, true)) return two(*other);
  }
  // Every sentence outside the asked clause, and the words of the asked
  // clause's sentence before it, that hold no value, or that ask with a
  // question word and a question mark ("What is the declination on day
  // 100? And the equation of time?").
  for (std::size_t from = 0; from < tokens.size();) {
    std::size_t to = from;
    while (to < tokens.size() && !is_end_mark(tokens[to], false)) ++to;
    const bool marked = to < tokens.size() && tokens[to].raw == "?";
    const bool holds_asked = std::any_of(asked.head_positions.begin(), asked.head_positions.end(),
                                         [&](std::size_t p) { return p >= from && p <= to; });
    const std::size_t piece_end = holds_asked ? std::max(from, std::min(start, to)) : to;
    bool has_value = false;
    for (std::size_t p = from; p < piece_end; ++p) has_value = has_value || is_value(p);
    const bool questioned = from < piece_end && tokens[from].kind == TokenKind::Word &&
                            is_question_word(LowerCaseText(tokens[from].text).view());
    // Before the asked clause in its sentence, a clause of its own: closed
    // by a comma or an adding opener ("What is the slip, and what is ...").
    const bool joined = piece_end > from && piece_end == start &&
                        (tokens[start - 1].raw == "," || form_at(adding_openers(), tokens, start - 1, start) > 0);
    // The sentence that asks is none, where the asked clause is a request
    // it stands for ("How much of it was absorbed by load damping?").
    const bool asking = to >= question.first && from < question.second;
    const bool outside = holds_asked ? questioned && joined : (to < start || from >= end) && !asking;
    if (outside && (!has_value || (questioned && marked && !holds_asked)))
      if (std::optional<std::string> other = asked_in_piece(work, target, from, piece_end, marked && !holds_asked, false))
        return two(*other);
    from = to + 1;
  }
  return std::nullopt;
}

// The predicate after the asked phrase says which quantity is asked as
// much as the phrase does: "how much power is lost" asks the loss, not the
// power sent. A participle right after a verb of being there that names
// another result of the capability, one the target does not hold, refuses
// the target.
std::optional<Doubt> predicate_names_other(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  static const LexiconWords& copula = role_words("copula");
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t k = asked.head_positions.back();
  if (!asked.complement_positions.empty()) k = std::max(k, asked.complement_positions.back());
  if (k + 2 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word || tokens[k + 2].kind != TokenKind::Word ||
      !copula.contains(LowerCaseText(tokens[k + 1].text).view()))
    return std::nullopt;
  const std::string said = std::string(LowerCaseText(tokens[k + 2].text).view());
  const std::optional<std::string> other = word_not_held(work, target, {said}, false);
  if (!other) return std::nullopt;
  const ProcedureWords& words = work.words;
  for (const AskedWord& a : asked_word_list(words, {said}))
    for (std::size_t o = 0; o < words.outputs.size(); ++o)
      if (holds(words.outputs[o].terms, words.outputs[o].term_stems, a))
        return make_doubt(Reason::OtherQuantity,
                          {tokens[k + 2].raw, work.procedure.outputs[o].meaning, work.procedure.outputs[target].meaning});
  return std::nullopt;
}

}  // namespace qv
