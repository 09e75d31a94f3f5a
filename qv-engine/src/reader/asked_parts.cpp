// Checks of a part or a period said after the asked words ("the losses
// per phase", "the power in kW per cell", "hydrogen consumption per day"),
// once the reading's target is found (asked_parts.h).
#include "reader/asked_parts.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/text_case.h"
#include "base/text_pieces.h"
#include "model/units.h"
#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

namespace {

// Most tokens gone back over from a whole to the value it is named with
// ("a 5 kW PV array", "a 20-module string").
constexpr std::size_t kWholeValueTokens = 4;

// Whether a result's meaning is of one part: it names the part as a word of
// its own ("reactance per phase", "current in each phase", "cell voltage"),
// not as the end of a compound of the whole ("losses (three-phase)") nor in
// a symbol ("power N I V_cell" is the stack's).
bool holds_part(const std::string& meaning, const std::string& part) {
  for (std::size_t at = meaning.find(part); at != std::string::npos; at = meaning.find(part, at + 1)) {
    const std::size_t after = at + part.size();
    const bool starts =
        at == 0 || (!is_ascii_letter(static_cast<unsigned char>(meaning[at - 1])) && meaning[at - 1] != '_');
    const bool ends =
        after == meaning.size() || (!is_ascii_letter(static_cast<unsigned char>(meaning[after])) && meaning[after] != '_');
    if (starts && ends && (at == 0 || meaning[at - 1] != '-')) return true;
  }
  return false;
}

// Whether any meaning of the capability's inputs and results speaks of the
// part ("line resistance per phase", "stack voltage N V_cell"): its results
// are then of a whole made of such parts, or of one where they say so. A
// capability that never speaks of it (a single-diode model) gives the value
// of whatever its values are of, a module's too.
bool speaks_of_part(const ProcedureRecord& procedure, const std::string& part) {
  for (const InputDecl& input : procedure.inputs)
    if (to_lower_case(input.meaning).find(part) != std::string::npos) return true;
  for (const OutputDecl& output : procedure.outputs)
    if (to_lower_case(output.meaning).find(part) != std::string::npos) return true;
  return false;
}

// Whether the question names, with a value of its own, a whole made of
// parts that are devices of their own ("a 5 kW array", "a 20-module
// string"): its values are then the whole's, and a result per module or
// per cell is no result the capability gives. A whole named bare ("at a
// string current of 9 A", "on string 4") gives its values to no one.
bool names_valued_whole(const std::vector<AskToken>& tokens) {
  static const LexiconWords& wholes = role_words("asked_part_whole");
  static const LexiconWords& articles = role_words("article");
  for (std::size_t w = 0; w < tokens.size(); ++w) {
    if (tokens[w].kind != TokenKind::Word || !wholes.contains(normalize_word(tokens[w].text))) continue;
    for (std::size_t b = w, n = 0; b > 0 && n < kWholeValueTokens; --b, ++n) {
      const AskToken& t = tokens[b - 1];
      if (t.kind == TokenKind::Number) return true;
      if (ends_clause(t) || (t.kind == TokenKind::Word && is_connector_word(t.text) && !articles.contains(t.text)))
        break;
    }
  }
  return false;
}

// Whether the capability's name is of a whole made of parts that are
// devices of their own ("PV array output", "... of a fuel-cell or
// electrolyser stack"): its results are the whole's, as where the question
// names the whole with a value.
bool named_whole(const ProcedureRecord& procedure) {
  static const LexiconWords& wholes = role_words("asked_part_whole");
  const std::vector<std::string> words = cut_pieces(to_lower_case(procedure.name), ' ');
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return wholes.contains(normalize_word(w)); });
}



// Whether the token at k is taken by a unit the answer is asked or counted
// in ("in kg per day", "how many grams ... per hour"): that unit is read.
bool in_asked_unit_tokens(const Annotation& question, std::size_t k) {
  for (const std::optional<AskedUnit>* unit : {&question.asked_unit, &question.counted_unit}) {
    if (!*unit) continue;
    const AskedUnit& u = **unit;
    if ((k >= u.position && k < u.position + u.tokens) || (k >= u.per_position && k < u.per_position + u.per_tokens))
      return true;
  }
  return false;
}

// The unit of time a word of a period names: an asked unit's row ("hour"
// as h) or the unit's own name ("day"); none for a period no unit gives
// ("year", "week").
std::optional<ParsedUnit> period_unit(const std::string& word) {
  std::string text = word;
  for (const JsonValue& row : reader_lexicon().section("asked_units"))
    if (row_text(row, "word") == word) text = std::string(row_text(row, "unit"));
  const TextResult<ParsedUnit> unit = parse_unit(text);
  if (!unit.ok() || !dimensions_equal(unit.value().dim, parse_unit("s").value().dim)) return std::nullopt;
  return unit.value();
}

// The unit of time a result's values are per ("h" of "hydrogen produced in
// kg/h", "s" of a mass flow in kg/s); none for a result that is no rate.
std::optional<ParsedUnit> output_period(const OutputDecl& output) {
  // The unit written after the meaning's last "in", money's too ("total
  // cost in $/h"), else the kind's.
  const std::size_t in = output.meaning.rfind(" in ");
  std::string text = in == std::string::npos ? output.unit : output.meaning.substr(in + 4);
  if (text.find(' ') != std::string::npos) text = output.unit;
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  const TextResult<ParsedUnit> unit = parse_unit(text.substr(slash + 1));
  if (!unit.ok() || !dimensions_equal(unit.value().dim, parse_unit("s").value().dim)) return std::nullopt;
  return unit.value();
}

}  // namespace

// A part said after the asked words ("the losses per phase", "the losses in
// each phase", "the power per cell") asks one part's value: a target whose
// meaning holds no such part, of a capability whose results are of a whole
// of such parts (the line's three-phase losses, the stack's power), answers
// the whole. Said in the words that close the question after its last
// value ("..., rho 1.225, per blade?"), apart from every value, it asks the
// part of whatever the result is of: refused even where the capability
// never speaks of the part (the wind's power through a whole rotor). Right
// after the asked words, only a part that is a device of its own ("per
// module" of a single-diode model) may be the thing a capability that
// never speaks of it computes for; another ("power per blade") is refused.
std::optional<Doubt> part_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  static const LexiconWords& parts = role_words("asked_part");
  static const LexiconWords& per = role_words("asked_part_lead");
  static const LexiconWords& devices = role_words("asked_part_device");
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t last = tokens.size();
  const std::size_t end = std::min(last, asked.head_positions.back() + 3);
  // The closing words: after the last value, or every word after the
  // asked ones where they stand after it ("...: real power, for each
  // phase?").
  std::size_t closing = last;
  while (closing > 0 && tokens[closing - 1].kind != TokenKind::Number && tokens[closing - 1].kind != TokenKind::Group)
    --closing;
  if (closing <= asked.head_positions.back()) closing = end;
  const std::string meaning = to_lower_case(work.procedure.outputs[target].meaning);
  for (std::size_t k = asked.head_positions.front(); k < last; ++k) {
    if (k == end) k = std::max(k, closing);
    if (k >= last) break;
    if (tokens[k].kind != TokenKind::Word) continue;
    std::string part, said = tokens[k].raw;
    const std::vector<std::string> pieces = cut_pieces(LowerCaseText(tokens[k].text).view(), '-');
    if (pieces.size() == 2 && per.contains(pieces[0])) part = pieces[1];
    else if (per.contains(LowerCaseText(tokens[k].text).view()) && k + 1 < last &&
             tokens[k + 1].kind == TokenKind::Word) {
      part = LowerCaseText(tokens[k + 1].text).view();
      said += " " + tokens[k + 1].raw;
    }
    if (part.empty() || !parts.contains(part)) continue;
    // In the closing words, a part right after a value, its number or its
    // unit, is the value's ("0.7 V per cell", "3 + j8 ohm per phase"), no
    // part asked: only one set apart by a mark or a word of no value asks.
    // The unit the answer is asked in is no value ("power in kW per cell").
    const bool closing_words = k >= end;
    if (closing_words) {
      const AskToken& before = tokens[k - 1];
      const bool after_mark = before.kind == TokenKind::Symbol && (before.raw == "," || before.raw == ";" || before.raw == ":");
      const bool after_word = before.kind == TokenKind::Word && !work.unit_token[k - 1] && !work.used[k - 1] &&
                              !work.value_token[k - 1];
      if (!after_mark && !after_word && !in_asked_unit_tokens(work.annotation, k - 1)) continue;
    }
    if (holds_part(meaning, part) ||
        (!closing_words && devices.contains(part) && !speaks_of_part(work.procedure, part) &&
         !names_valued_whole(tokens) && !named_whole(work.procedure)))
      return std::nullopt;
    return make_doubt(Reason::AskedNotCapabilityWord, {said});
  }
  return std::nullopt;
}

// A period said with "per" after the asked words ("hydrogen consumption per
// day", "the total cost per year") asks the result as a rate over it: a
// target over another period (a mass flow in kg/s) or of no period at all
// (a power, a temperature) would answer another unit or quantity, and is
// refused. A period the target's unit is over ("cost per hour" of $/h),
// or its meaning names, is the target's own.
std::optional<Doubt> period_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target) {
  static const LexiconWords& leads = role_words("asked_part_lead");
  static const LexiconWords& periods = role_words("asked_period");
  static const LexiconWords& articles = role_words("asked_period_article");
  if (asked.head_positions.empty()) return std::nullopt;
  const std::vector<AskToken>& tokens = work.tokens;
  const OutputDecl& output = work.procedure.outputs[target];
  for (std::size_t k = asked.head_positions.front(); k + 1 < tokens.size(); ++k) {
    const AskToken& lead = tokens[k];
    const AskToken& period = tokens[k + 1];
    if (lead.kind != TokenKind::Word || period.kind != TokenKind::Word) continue;
    // "a day" asks a rate where it closes its clause ("how much does it
    // use a day?"), not where a day is said of something ("on a day with
    // 25 C air").
    const bool closes = k + 2 == tokens.size() || ends_clause(tokens[k + 2]);
    const LowerCaseText lead_word(lead.text);
    if (!leads.contains(lead_word.view()) && !(closes && articles.contains(lead_word.view()))) continue;
    const std::string word = std::string(LowerCaseText(period.text).view());
    if (!periods.contains(word) || in_asked_unit_tokens(work.annotation, k + 1) || work.unit_token[k + 1]) continue;
    // Right after a value, its number or its unit, the period is the
    // value's ("5 kg per day"), no period asked.
    if (k > 0 && (tokens[k - 1].kind == TokenKind::Number || work.unit_token[k - 1] || work.value_token[k - 1]))
      continue;
    if (holds_part(to_lower_case(output.meaning), normalize_word(word))) return std::nullopt;
    const std::optional<ParsedUnit> asked_period = period_unit(normalize_word(word));
    const std::optional<ParsedUnit> own = output_period(output);
    if (asked_period && own && std::abs(asked_period->factor - own->factor) <= 1e-9 * own->factor) return std::nullopt;
    return make_doubt(Reason::AskedNotCapabilityWord, {lead.raw + " " + period.raw});
  }
  return std::nullopt;
}

bool period_of_target(const ReadingWork& work, std::size_t k, std::size_t target) {
  static const LexiconWords& leads = role_words("asked_part_lead");
  const std::vector<AskToken>& tokens = work.tokens;
  if (k == 0 || k >= tokens.size() || tokens[k].kind != TokenKind::Word || tokens[k - 1].kind != TokenKind::Word ||
      !leads.contains(LowerCaseText(tokens[k - 1].text).view()))
    return false;
  const std::optional<ParsedUnit> said = period_unit(normalize_word(LowerCaseText(tokens[k].text).view()));
  const std::optional<ParsedUnit> own = output_period(work.procedure.outputs[target]);
  return said && own && std::abs(said->factor - own->factor) <= 1e-9 * own->factor;
}

}  // namespace qv
