// Annotating a question once (annotate.h).
//
// Sections:
//   1. The unit the answer is asked in
//   2. The annotation: numbers written in other forms (number_forms.cpp),
//      typed spans (typed_spans.cpp), what the question says
#include "reader/annotate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/text_case.h"
#include "base/utf8.h"
#include "model/units.h"
#include "reader/declaration_words.h"  // symbol_meaning
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/method_names.h"
#include "reader/number_forms.h"
#include "reader/qualifiers.h"
#include "reader/quantity_relations.h"
#include "reader/question_text.h"
#include "reader/typed_spans.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The unit the answer is asked in

namespace {

using list_reading::is_sentence_end;
using list_reading::sentence_of;

// Whether the word is a first word of a sentence that says how the answer
// is to be given ("Answer in watts.", "Express it in kWh."): the lexicon's
// "answer_sentence_opener".
bool opens_answer_sentence(std::string_view word) {
  static const LexiconWords& words = role_words("answer_sentence_opener");
  return words.contains(word);
}

// The unit a word after "in" names: one the unit reader reads, or one of
// the lexicon's asked units, words the unit reader leaves alone because
// after a number they say what a pure number is counted in ("30 degrees",
// "5 minutes"), while after "in" they can only name the answer's unit.
// The run's symbol beside it: the unit reader's text, a row's unit ("s"
// of "seconds").
struct NamedUnit {
  UnitRun run;
  std::string symbol;
};

std::optional<NamedUnit> one_unit_named_after(const Annotation& a, std::size_t in) {
  const std::vector<AskToken>& tokens = a.tokens;
  if (const std::optional<UnitRun>& run = a.unit_after_token(in)) return NamedUnit{*run, run->text};
  // The lexicon's asked units, each row with its words cut once.
  static const std::vector<std::pair<const JsonValue*, std::vector<std::string>>> asked_units = [] {
    std::vector<std::pair<const JsonValue*, std::vector<std::string>>> out;
    for (const JsonValue& row : reader_lexicon().section("asked_units"))
      out.emplace_back(&row, cut_pieces(row_text(row, "word"), ' '));
    return out;
  }();
  std::optional<NamedUnit> best;
  for (const auto& [row_of, words] : asked_units) {
    const JsonValue& row = *row_of;
    std::size_t n = 0;
    while (n < words.size() && in + 1 + n < tokens.size() && tokens[in + 1 + n].kind == TokenKind::Word &&
           tokens[in + 1 + n].text == words[n])
      ++n;
    if (n == 0 || n < words.size() || (best && best->run.tokens >= n)) continue;
    if (TextResult<ParsedUnit> unit = parse_unit(row_text(row, "unit")); unit.ok())
      best = NamedUnit{UnitRun{std::string(row_text(row, "word")), n, unit.value(), ""}, std::string(row_text(row, "unit"))};
  }
  return best;
}

// The unit named after "in" at in, with the unit it is said per: "in kWh
// per kg" is in kWh/kg, "in grams per hour" in g/h, whichever of the two
// the unit reader or the lexicon's asked units reads.
std::optional<UnitRun> unit_named_after(const Annotation& a, std::size_t in) {
  const std::vector<AskToken>& tokens = a.tokens;
  const std::optional<NamedUnit> named = one_unit_named_after(a, in);
  if (!named) return std::nullopt;
  const UnitRun& run = named->run;
  if (!run.per.empty()) return run;
  static const LexiconWords& per_words = role_words("per");
  const std::size_t per = in + 1 + run.tokens;
  if (per + 1 < tokens.size() && tokens[per].kind == TokenKind::Word && per_words.contains(tokens[per].text))
    if (const std::optional<NamedUnit> under = one_unit_named_after(a, per); under && under->run.per.empty())
      if (TextResult<ParsedUnit> whole = parse_unit(named->symbol + "/(" + under->symbol + ")"); whole.ok())
        return UnitRun{run.text + " per " + under->run.text, run.tokens + 1 + under->run.tokens, whole.value(), ""};
  return run;
}

// The first "in" and unit of some dimension in tokens [start, end).
std::optional<AskedUnit> unit_after_in(const Annotation& a, std::size_t start, std::size_t end) {
  for (std::size_t k = start; k < end && k < a.tokens.size(); ++k) {
    if (a.tokens[k].kind != TokenKind::Word || a.tokens[k].text != "in") continue;
    const std::optional<UnitRun> run = unit_named_after(a, k);
    if (run && !is_dimensionless(run->unit.dim)) return AskedUnit{run->text, run->unit, k + 1, run->tokens};
  }
  return std::nullopt;
}

// A unit in brackets right after the asked phrase says the unit of the
// answer as "in" does: "Find: turbine power (kW).", "rotor speed (rpm)".
std::optional<AskedUnit> unit_in_bracket_after(const Annotation& a, const NounPhrase& phrase) {
  const std::vector<AskToken>& tokens = a.tokens;
  std::size_t open = phrase.head_positions.back();
  if (!phrase.complement_positions.empty()) open = std::max(open, phrase.complement_positions.back());
  ++open;
  if (open >= tokens.size() || tokens[open].raw != "(") return std::nullopt;
  const std::optional<UnitRun> run = unit_named_after(a, open);
  const std::size_t close = open + 1 + (run ? run->tokens : 0);
  if (!run || is_dimensionless(run->unit.dim) || close >= tokens.size() || tokens[close].raw != ")") return std::nullopt;
  return AskedUnit{run->text, run->unit, open + 1, run->tokens};
}

// Where the question's last words end: before a closing question mark,
// or at the end of a text typed without any closing mark ("..., 25C,
// kWh/kg"); none (0) after another mark, a stop that may close a
// statement ("Find: |A|." names a constant, not amperes).
std::size_t closing_end(const std::vector<AskToken>& tokens) {
  if (tokens.empty()) return 0;
  const AskToken& last = tokens.back();
  if (last.kind != TokenKind::Symbol) return tokens.size();
  return last.raw == "?" ? tokens.size() - 1 : 0;
}

// A unit alone after the last comma, closing the question ("electrolyser
// 200 cells, 2000 A, kg/h?", or with no mark, "..., kg/h"): the unit the
// answer is asked in, as "in kg/h" says it, though the question names no
// result.
// A statement that asks ("Find: cell temperature, K.") closes with a stop:
// there the unit counts only right after the comma that ends the asked
// words, which a stop alone ("Find: |A|.") never makes a unit.
std::optional<AskedUnit> unit_closing_the_question(const Annotation& a) {
  const std::vector<AskToken>& tokens = a.tokens;
  std::size_t end = closing_end(tokens);
  const bool stop = end == 0 && !tokens.empty() && tokens.back().raw == ".";
  if (stop) end = tokens.size() - 1;
  if (end < 2) return std::nullopt;
  std::size_t comma = end - 1;
  while (comma > 0 && !(tokens[comma].kind == TokenKind::Symbol && tokens[comma].raw == ",")) --comma;
  const std::vector<std::size_t>& head = a.asked_phrase.head_positions;
  if (stop && (head.empty() || head.back() + 1 != comma)) return std::nullopt;
  const std::optional<UnitRun> run = unit_named_after(a, comma);
  if (comma == 0 || !run || is_dimensionless(run->unit.dim) || comma + 1 + run->tokens != end)
    return std::nullopt;
  return AskedUnit{run->text, run->unit, comma + 1, run->tokens};
}

// The units the sentences that say how to answer ask in ("Answer in
// watts."), one a sentence, in the order written.
std::vector<AskedUnit> answer_sentence_units(const Annotation& a) {
  const std::vector<AskToken>& tokens = a.tokens;
  std::vector<AskedUnit> out;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const bool opens_sentence = k == 0 || is_sentence_end(tokens[k - 1]);
    if (!opens_sentence || tokens[k].kind != TokenKind::Word ||
        !opens_answer_sentence(tokens[k].text))
      continue;
    if (std::optional<AskedUnit> unit = unit_after_in(a, k + 1, sentence_of(tokens, k).second)) out.push_back(*unit);
  }
  return out;
}

// The unit the question asks its answer in: "in" and a unit of some
// dimension, in the sentence of the asked phrase ("PVWatts: ... . DC power
// in kW?"), in the question clause ("how hot, in kelvin?") or in a
// sentence that says how to answer ("Answer in watts."); the first one
// written. None for a unit without dimension ("in %", "in pu"), which says
// how a number is written, not what it is. Else a unit alone closing the
// question after a comma.
std::optional<AskedUnit> asked_unit_of(const Annotation& a) {
  const std::vector<AskToken>& tokens = a.tokens;
  const NounPhrase& phrase = a.asked_phrase;
  if (!phrase.head_positions.empty()) {
    const std::size_t end = sentence_of(tokens, phrase.head_positions.front()).second;
    if (std::optional<AskedUnit> unit = unit_after_in(a, phrase.head_positions.front(), end)) return unit;
    if (std::optional<AskedUnit> unit = unit_in_bracket_after(a, phrase)) return unit;
  }
  if (std::optional<AskedUnit> unit = unit_after_in(a, a.clause.first, a.clause.second)) return unit;
  // A sentence that ends in a question mark asks ("... . DC power in kW?").
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Symbol && tokens[k].raw == "?")
      if (std::optional<AskedUnit> unit = unit_after_in(a, sentence_of(tokens, k > 0 ? k - 1 : 0).first, k))
        return unit;
  const std::vector<AskedUnit> answer_units = answer_sentence_units(a);
  if (!answer_units.empty()) return answer_units.front();
  return unit_closing_the_question(a);
}

// A second unit of some dimension asked, other than the first or written
// otherwise (a kvar is the scale of a kW, but of another kind, which the
// answer's reading tells): after the first in its sentence ("dc output in
// kW in MW?"), or in a sentence that says how to answer ("How much heat
// (in joules) ...? Answer in kJ."): which one the answer is in is not
// clear.
std::optional<AskedUnit> other_asked_unit_of(const Annotation& a) {
  if (!a.asked_unit) return std::nullopt;
  const auto other_than_asked = [&](const AskedUnit& u) {
    return !same_unit(u.unit, a.asked_unit->unit) || u.text != a.asked_unit->text;
  };
  const std::size_t after = a.asked_unit->position + a.asked_unit->tokens;
  const std::optional<AskedUnit> other =
      unit_after_in(a, after, sentence_of(a.tokens, a.asked_unit->position).second);
  if (other && other_than_asked(*other)) return other;
  for (const AskedUnit& unit : answer_sentence_units(a))
    if (other_than_asked(unit)) return unit;
  return std::nullopt;
}

// Fewest characters of a unit that asks without "how many" ("kW?"): one
// letter is a symbol.
constexpr std::size_t kLeastUnitHeadLetters = 2;
// Most letters of a unit typed as a small word that is said as a noun too
// ("rpm", "bar", "kwh"): a longer one is a unit's name ("kelvin").
constexpr std::size_t kMostNounUnitLetters = 3;

// The asked phrase without a symbol that closes it and restates its
// other words ("Find: angle of incidence θ", "the zenith angle theta_z"):
// a Greek letter or a symbol of two letters or more, of the lexicon's
// "symbols", whose quantity's words the phrase already says names no more
// than they do. A symbol that says more ("angle θz" of a zenith angle) or
// stands alone is kept.
NounPhrase without_restating_symbol(const std::vector<AskToken>& tokens, NounPhrase phrase) {
  const std::optional<std::size_t> last = phrase.last_position();
  // One Latin letter ("slip s") may be an input's symbol in the result's
  // formula as well: it is kept, and read as before.
  if (!last || tokens[*last].kind != TokenKind::Word || utf8::length(normalize_word(tokens[*last].text)) < 2)
    return phrase;
  const bool in_complement = !phrase.complement_positions.empty() && phrase.complement_positions.back() == *last;
  if (!in_complement && (phrase.head_positions.size() < 2 || phrase.head_positions.back() != *last)) return phrase;
  const std::optional<SymbolMeaning> meaning = symbol_meaning(tokens, *last);
  if (!meaning || meaning->means.empty() || !meaning->base.empty()) return phrase;
  std::vector<std::string> said;
  for (const auto* words : {&phrase.head, &phrase.complement})
    for (const std::string& w : *words) said.push_back(normalize_word(w));
  const auto own = std::find(said.begin(), said.end(), normalize_word(tokens[*last].text));
  if (own == said.end()) return phrase;
  said.erase(own);
  const bool restates = std::all_of(meaning->means.begin(), meaning->means.end(), [&](const std::string& m) {
    return std::find(said.begin(), said.end(), m) != said.end();
  });
  if (!restates) return phrase;
  std::vector<std::string>& words = in_complement ? phrase.complement : phrase.head;
  std::vector<std::size_t>& positions = in_complement ? phrase.complement_positions : phrase.head_positions;
  words.pop_back();
  positions.pop_back();
  return phrase;
}

// A unit of some dimension closing the asked phrase's head, after words of
// its own and right before the question's closing mark ("..., h2
// consumption kg/s?", "sending end kV?"): the unit the answer is asked
// in, as "in kg/s" says it, and no word of the head. One letter is a
// symbol ("dc output W?" keeps its "W"), a unit of time a word of the
// clock ("what hour h?"), a small word a noun ("rotor rpm?"), and a head
// with a complement is left as read.
std::optional<AskedUnit> unit_closing_the_head(const Annotation& a) {
  static const Dimension kTime = parse_unit("s").value().dim;
  const NounPhrase& phrase = a.asked_phrase;
  const std::size_t end = closing_end(a.tokens);
  if (end == 0 || phrase.head_positions.size() < 2 || !phrase.complement_positions.empty()) return std::nullopt;
  for (std::size_t i = 1; i < phrase.head_positions.size(); ++i) {
    const std::size_t first = phrase.head_positions[i];
    const std::optional<UnitRun> run = unit_named_after(a, first - 1);
    if (!run || first + run->tokens != end || is_dimensionless(run->unit.dim) ||
        utf8::length(run->text) < kLeastUnitHeadLetters || dimensions_equal(run->unit.dim, kTime))
      continue;
    // A unit spelt as a small word ("rpm", "bar") is said as a noun too
    // ("rotor rpm?" asks the rotor speed): it stays a word of the head. A
    // unit's name longer than that, a name the lexicon's asked units give
    // or a symbol read so as typed and in no other case ("kelvin", "kvar";
    // not "mvar"), names no quantity: it is the unit.
    const std::string& raw = a.tokens[first].raw;
    const bool unit_name =
        utf8::length(raw) > kMostNounUnitLetters && (!parse_unit(raw).ok() || unit_case_readings(raw).empty());
    if (run->tokens == 1 && utf8::length(raw) > kLeastUnitHeadLetters && !unit_name &&
        std::all_of(raw.begin(), raw.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      return std::nullopt;
    const bool worded = std::any_of(phrase.head.begin(), phrase.head.begin() + static_cast<std::ptrdiff_t>(i),
                                    [](const std::string& w) { return !passed_over(normalize_word(w)); });
    if (!worded) return std::nullopt;
    return AskedUnit{run->text, run->unit, first, run->tokens};
  }
  return std::nullopt;
}

// The unit of time a flow counted in its quantity's unit is said per,
// apart from it: "per" and a unit of time after the asked phrase, in its
// sentence with no value between ("how many grams of hydrogen per hour",
// "how many kilograms of hydrogen does it produce per hour").
struct PerTime {
  ParsedUnit unit;
  std::size_t position = 0;  // of "per"
  std::size_t tokens = 0;    // "per" and the unit
};

std::optional<PerTime> per_time_after(const Annotation& a, std::size_t from) {
  static const LexiconWords& per = role_words("per");
  static const Dimension kTime = parse_unit("s").value().dim;
  const std::vector<AskToken>& tokens = a.tokens;
  const std::size_t end = std::min(sentence_of(tokens, from).second, tokens.size());
  for (std::size_t k = from; k + 1 < end; ++k) {
    if (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group) return std::nullopt;
    if (tokens[k].kind != TokenKind::Word || !per.contains(tokens[k].text)) continue;
    // A unit of time said in words ("per hour") names it after "per" as after "in".
    const std::optional<UnitRun> run = unit_named_after(a, k);
    if (run && run->tokens == 1 && run->per.empty() && dimensions_equal(run->unit.dim, kTime))
      return PerTime{run->unit, k, 1 + run->tokens};
    return std::nullopt;
  }
  return std::nullopt;
}

// The counted unit at first with the unit of time said apart after it
// (per_time_after, from the token after), when it counts a mass, an
// amount or a volume: "how many grams ... per hour" counts in g/h. An energy per a time is no flow a result is given
// as ("kWh per year" may be an energy over a period or a mean power).
std::optional<AskedUnit> counted_flow(const Annotation& a, const UnitRun& run, std::size_t first, std::size_t after) {
  static const std::array<Dimension, 3> kFlowing = {parse_unit("kg").value().dim, parse_unit("mol").value().dim,
                                                    parse_unit("m^3").value().dim};
  if (!run.per.empty() || std::none_of(kFlowing.begin(), kFlowing.end(),
                                       [&](const Dimension& d) { return dimensions_equal(run.unit.dim, d); }))
    return std::nullopt;
  const std::optional<PerTime> time = per_time_after(a, after);
  if (!time) return std::nullopt;
  const std::optional<Dimension> dim = divide_dimensions(run.unit.dim, time->unit.dim);
  if (!dim) return std::nullopt;
  return AskedUnit{run.text, ParsedUnit{*dim, run.unit.factor / time->unit.factor, 0.0}, first, run.tokens,
                   time->position, time->tokens};
}

// The unit a question counts in ("how many kVA does ..."), when the asked
// phrase's head is its words and no more. It tells the asked result by its
// unit; it is no unit the answer is asked in, which may go on ("how many
// kWh ... per kg").
std::optional<AskedUnit> counted_unit_of(const Annotation& a) {
  const NounPhrase& phrase = a.asked_phrase;
  if (phrase.head_positions.empty() || phrase.head_positions.front() < 1) return std::nullopt;
  const std::size_t first = phrase.head_positions.front();
  const bool how_many = first >= 2 && asks_amount_at(a.tokens, first - 1);
  // A head that is a unit and no more, not a stated number's ("what kWh per
  // kg?", "..., kWh per kg of H2?"), counts in it as "how many" does.
  const bool unit_head = !how_many && a.tokens[first - 1].kind != TokenKind::Number &&
                         a.tokens[first - 1].kind != TokenKind::Group && !a.unit_token[first];
  if (!how_many && !unit_head) return std::nullopt;
  const std::optional<UnitRun>& run = a.unit_after_token(first - 1);
  if (!run || is_dimensionless(run->unit.dim)) return std::nullopt;
  // A flow's unit with the thing it counts and its time after it, in the
  // short form of a note ("kg H2 per hour?"), counts as "kg of H2 per
  // hour" does: the words after the unit are the thing counted.
  if (phrase.head_positions.back() >= first + run->tokens) {
    if (!unit_head || utf8::length(run->text) < kLeastUnitHeadLetters) return std::nullopt;
    return counted_flow(a, *run, first, phrase.head_positions.back() + 1);
  }
  // Without "how many", one letter is a symbol ("Find: V."), and a unit of
  // time a word of the clock or the calendar ("which is day 100", "what
  // hour"), never a unit counted in.
  static const Dimension kTime = parse_unit("s").value().dim;
  if (unit_head && (utf8::length(run->text) < kLeastUnitHeadLetters || dimensions_equal(run->unit.dim, kTime)))
    return std::nullopt;
  if (how_many)
    if (std::optional<AskedUnit> flow = counted_flow(a, *run, first, first + run->tokens)) return flow;
  return AskedUnit{run->text, run->unit, first, run->tokens};
}

// The unit of money the answer is asked in: after "in" in the sentences
// a unit is asked in ("What is the total cost in $/h?", "Answer in
// euros."), counted ("how many dollars per hour"), or closing the question
// ("..., total $/h?", "total cost ($/h)?") where no number is before it:
// "at 30 $/MWh?" is the number's unit, "$30" an amount.
std::optional<list_reading::MoneyUnit> asked_money_of(const Annotation& a) {
  using list_reading::money_unit_at;
  const std::vector<AskToken>& tokens = a.tokens;
  const auto is_value = [&](std::size_t k) {
    return k < tokens.size() && (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group);
  };
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  if (!a.asked_phrase.head_positions.empty()) ranges.push_back(sentence_of(tokens, a.asked_phrase.head_positions.front()));
  ranges.push_back(a.clause);
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const bool asks = tokens[k].raw == "?";
    const bool answers = (k == 0 || is_sentence_end(tokens[k - 1])) && tokens[k].kind == TokenKind::Word &&
                         opens_answer_sentence(tokens[k].text);
    if (asks || answers) ranges.push_back(sentence_of(tokens, asks && k > 0 ? k - 1 : k));
  }
  for (const auto& [first, end] : ranges)
    for (std::size_t k = first; k < end && k < tokens.size(); ++k) {
      const bool in = tokens[k].kind == TokenKind::Word && tokens[k].text == "in";
      const bool how_many = !in && k >= 1 && asks_amount_at(tokens, k);
      if (!in && !how_many) continue;
      if (std::optional<list_reading::MoneyUnit> money = money_unit_at(tokens, k + 1); money && !is_value(k + 2))
        return money;
    }
  // A unit of money closing the question, in brackets or not.
  const std::size_t end = closing_end(tokens);
  for (std::size_t k = 0; k < end; ++k) {
    std::optional<list_reading::MoneyUnit> money = money_unit_at(tokens, k);
    if (!money) continue;
    std::size_t after = k + money->tokens;
    std::size_t before = k;
    if (before > 0 && tokens[before - 1].raw == "(" && after < end && tokens[after].raw == ")") {
      --before;
      ++after;
    }
    if (after == end && !(before > 0 && is_value(before - 1))) return money;
  }
  return std::nullopt;
}

// Most tokens a unit asked alone is written in ("kg / h").
constexpr std::size_t kMaxUnitAloneTokens = 3;
// The marks after which a unit closing the question stands alone: a
// comma, a semicolon, a colon, a stop, an arrow's head, a dash; a degree
// sign ("15 °C?") is a number's unit.
constexpr std::array<std::string_view, 9> kMarksBeforeUnitAlone{",", ";", ":", ".", ">", "\u2192", "-", "\u2013", "\u2014"};

// Whether the token at `before` closes a value's own unit ("60Hz" of
// "... 4 pole 60Hz rpm?", the "s" of "7.2 m/s kW?") and the token after it
// belongs to no value: a unit there cannot be that value's, so, closing a
// question typed without marks, it is the unit the answer is asked in.
bool unit_after_a_value_unit(const Annotation& a, std::size_t before) {
  return before + 1 < a.tokens.size() && a.unit_token[before] && !a.unit_token[before + 1] &&
         a.tokens[before].kind != TokenKind::Number && a.tokens[before + 1].kind == TokenKind::Word;
}

// The unit a question asks by alone: the tokens between a mark (a comma,
// an arrow, a colon, a stop or a dash) and the closing question mark are
// one unit of some dimension and no more, and the asked phrase, if any,
// is written within them ("..., kvar?", "... -> kW?", "... . kg/h?") or is
// the opening words of a question without a question word, before its
// first value, which name its topic ("delta load 480 V, ..., kvar?"). A
// unit after a number is that number's ("... 3 MW?"), never asked, but a
// unit of two letters at least after a number's own unit stands alone as
// after a mark ("sync speed 4 pole 60Hz rpm?", "... wind 7.2 m/s kW?"). Where
// no words name a result, a unit after "in" closing the question asks
// alone too ("3ph fault at bus 3 in amps?"). A question without a
// question word may state more after its mark ("fault at bus 3 in amps?
// network 0-1 .15, ..."): the mark closes what it asks.
std::optional<AskedUnit> unit_alone_of(const Annotation& a) {
  const std::vector<AskToken>& tokens = a.tokens;
  const std::optional<std::size_t> mark = last_question_mark(tokens);
  if (tokens.size() < 3 || !mark || (*mark + 1 != tokens.size() && a.has_question_word)) return std::nullopt;
  const std::size_t last = *mark;
  const NounPhrase& phrase = a.asked_phrase;
  for (std::size_t n = 1; n <= kMaxUnitAloneTokens && n + 1 < last; ++n) {
    const std::size_t before = last - n - 1;
    const bool in_unworded = phrase.head_positions.empty() && tokens[before].kind == TokenKind::Word &&
                             tokens[before].text == "in";
    const bool after_mark =
        tokens[before].kind == TokenKind::Symbol &&
        std::find(kMarksBeforeUnitAlone.begin(), kMarksBeforeUnitAlone.end(), tokens[before].raw) != kMarksBeforeUnitAlone.end();
    const bool after_value_unit = unit_after_a_value_unit(a, before);
    if (!in_unworded && !after_mark && !after_value_unit) continue;
    const std::optional<UnitRun> run = unit_named_after(a, before);
    if (!run || run->tokens != n || is_dimensionless(run->unit.dim)) continue;
    if (after_value_unit && utf8::length(run->text) < kLeastUnitHeadLetters) continue;
    const auto first_value = std::find_if(tokens.begin(), tokens.end(), [](const AskToken& t) {
      return t.kind == TokenKind::Number || t.kind == TokenKind::Group;
    });
    const auto opening = static_cast<std::size_t>(first_value - tokens.begin());
    const auto within = [&](std::size_t k) { return (k > before && k < last) || (!a.has_question_word && k < opening); };
    if (!std::all_of(phrase.head_positions.begin(), phrase.head_positions.end(), within) ||
        !std::all_of(phrase.complement_positions.begin(), phrase.complement_positions.end(), within))
      return std::nullopt;
    return AskedUnit{run->text, run->unit, before + 1, run->tokens};
  }
  return std::nullopt;
}

// The kinds of quantity a head of one word after "how" asks ("how long
// will it last": a duration or a length), by the lexicon's "asked_kinds":
// the head names no quantity, the kind does.
std::optional<AskedKind> asked_kind_of(const Annotation& a) {
  const NounPhrase& phrase = a.asked_phrase;
  if (phrase.head.size() != 1 || phrase.head_positions.front() < 1) return std::nullopt;
  const std::size_t k = phrase.head_positions.front();
  for (const JsonValue& row : reader_lexicon().section("asked_kinds"))
    for (std::string_view form : row_texts(row, "forms")) {
      const std::vector<std::string> words = cut_pieces(form, ' ');
      if (words.size() < 2 || words.size() > k + 1 || words.back() != a.tokens[k].text) continue;
      bool said = true;
      for (std::size_t i = 0; i + 1 < words.size(); ++i)
        said = said && a.tokens[k + 1 - words.size() + i].text == words[i];
      if (!said) continue;
      AskedKind kind{{}, k};
      for (std::string_view unit : row_texts(row, "units"))
        if (TextResult<ParsedUnit> u = parse_unit(unit); u.ok()) kind.dimensions.push_back(u.value().dim);
      return kind;
    }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 2. The annotation

// read_unit_after of every token.
std::vector<std::optional<UnitRun>> units_after(const std::vector<AskToken>& tokens) {
  std::vector<std::optional<UnitRun>> out(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) out[i] = read_unit_after(tokens, i);
  return out;
}

// Whether two lists of tokens are the same, token for token, in all that
// any reading of them reads.
bool same_tokens(const std::vector<AskToken>& a, const std::vector<AskToken>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const AskToken& x, const AskToken& y) {
    return x.kind == y.kind && x.after_space == y.after_space && x.between_bars == y.between_bars &&
           std::bit_cast<std::uint64_t>(x.value) == std::bit_cast<std::uint64_t>(y.value) && x.text == y.text &&
           x.raw == y.raw;
  });
}

// The question's tokens as read and the typed spans over them. A number
// written with a sign apart from it ("- 0.13", "negative 0.13", after a link
// or at a value's start) or with thousands separators ("1,500") becomes one
// number token; "5 - 3", digits of another script ("۱2", "１２") and clock
// times, UTC offsets or dates out of their range are spans of values the
// reader cannot read. Direction words and months are the lexicon's
// "directions" and "months". With c_is_celsius, a lone "C" after a number
// ("15 C") is read as degrees Celsius ("15 degC"); a "C rate" stays as
// written. read_celsius is set to whether some "C" was read so.
// units_after[i] is read_unit_after(tokens, i) for every token.
Annotation read_forms(const std::vector<AskToken>& tokens, bool c_is_celsius, const std::set<std::string>& lower_symbols,
                      const std::vector<std::optional<UnitRun>>& units_after, bool& read_celsius) {
  Annotation out;
  out.tokens.reserve(tokens.size());  // most tokens are kept as they are
  read_celsius = read_number_forms(tokens, c_is_celsius, lower_symbols, units_after, out);
  // Where no number is written in another form (nearly every question) the
  // tokens are the question's, and so are the units after them.
  if (same_tokens(tokens, out.tokens)) out.unit_after = units_after;
  read_typed_spans(out);
  return out;
}

// The asked phrase where the words read as asking lie inside the name of a
// fault type ("double line to ground fault ..., neutral current?" read
// "double line"): the name says which fault, never which of its currents
// or voltages is asked, where the words are a piece of it. The words after
// the last mark before the closing question mark ask, where they are past
// the name; otherwise no words ask.
NounPhrase asked_beside_names(const std::vector<AskToken>& tokens, const QuestionNames& names, NounPhrase phrase) {
  if (phrase.head_positions.empty()) return phrase;
  const auto inside = [&](std::size_t k) {
    return std::any_of(names.fault_types.begin(), names.fault_types.end(),
                       [&](const NameMention& m) { return k >= m.first && k < m.end; });
  };
  if (!std::all_of(phrase.head_positions.begin(), phrase.head_positions.end(), inside)) return phrase;
  // The whole name said as the asked words ("Three-phase fault: ...")
  // names the calculation, as a capability's name does.
  const auto holds = [&](std::size_t k) {
    return std::find(phrase.head_positions.begin(), phrase.head_positions.end(), k) != phrase.head_positions.end();
  };
  for (const NameMention& m : names.fault_types) {
    bool whole = true;
    for (std::size_t k = m.first; k < m.end; ++k) whole = whole && (tokens[k].kind != TokenKind::Word || holds(k));
    if (whole) return phrase;
  }
  std::size_t end = tokens.size();
  while (end > 0 && !(tokens[end - 1].kind == TokenKind::Symbol && tokens[end - 1].raw == "?")) --end;
  if (end == 0) return NounPhrase{};
  --end;
  std::size_t k = end;
  while (k > 0 && tokens[k - 1].kind == TokenKind::Word) --k;
  const bool after_mark = k > 0 && tokens[k - 1].kind == TokenKind::Symbol && tokens[k - 1].raw != "?" &&
                          tokens[k - 1].raw != "(" && tokens[k - 1].raw != ")";
  if (!after_mark || k == end || inside(k) || k <= phrase.head_positions.back()) return NounPhrase{};
  NounPhrase after = read_noun_phrase(tokens, k, end);
  return after.head.empty() ? NounPhrase{} : after;
}

// Whether a word of the question says how conductors are arranged (the
// list words of adjacent, outer and equilateral spacing), as
// list_reading::says_word_of reads the three lists: the word or its
// normal form. The lists are made one hash set once.
bool says_arrangement(const std::vector<AskToken>& tokens) {
  static const LexiconWords words = [] {
    const list_reading::ListWords& list = list_reading::list_words();
    LexiconWords out;
    for (const std::set<std::string>* forms : {&list.adjacent, &list.outer, &list.equilateral})
      out.insert(forms->begin(), forms->end());
    return out;
  }();
  for (const AskToken& t : tokens)
    if (t.kind == TokenKind::Word &&
        (words.contains(t.text) || (!stays_normal(t.text) && words.contains(normalize_word(t.text)))))
      return true;
  return false;
}

namespace {

// Most tokens of the unit of a value a place noun follows ("10 m", "33 ft",
// "1.2 kg / m ^ 3").
constexpr std::size_t kMaxUnitTokensBeforeName = 6;

// Whether the words named before a value are the noun of a place said with
// the value before them ("the wind speed at 10 m height is 6 m/s": "height"
// is the 10 m's, so the 6 m/s is named by the words before the place): the
// place nouns of the lexicon right after a number and its unit.
bool place_noun_of_value_before(const std::vector<AskToken>& tokens, const std::vector<std::optional<UnitRun>>& unit_after,
                                const std::vector<std::size_t>& name) {
  static const LexiconWords& places = role_words("place_noun");
  // The name runs back from the value: the place nouns nearest it, then the
  // unit of the number before them, which the name holds as words.
  std::size_t nouns = 0;
  while (nouns < name.size() && places.contains(tokens[name[nouns]].text)) ++nouns;
  if (nouns == 0) return false;
  const std::size_t first = name[nouns - 1];
  for (std::size_t q = first; q-- > 0;) {
    if (tokens[q].kind == TokenKind::Number) return unit_after[q] && q + 1 + unit_after[q]->tokens == first;
    if (first - q > kMaxUnitTokensBeforeName) return false;
  }
  return false;
}

}  // namespace

// Fills what the later stages find in the annotation's tokens.
void find_what_is_said(Annotation& a, const std::set<std::string>& symbols) {
  const std::vector<AskToken>& tokens = a.tokens;
  if (a.unit_after.size() != tokens.size()) a.unit_after = units_after(tokens);  // unless read with the forms
  a.unit_token = unit_tokens(tokens, a.unit_after);
  // A unit typed out of case ("2mw") is the unit of its number whichever
  // reading a capability gives it.
  std::vector<bool> unclear_unit_after(tokens.size(), false);
  for (const Span& span : a.spans)
    if (span.kind == SpanKind::UnitUnclear && span.first + 1 < tokens.size()) {
      unclear_unit_after[span.first] = true;
      a.unit_token[span.first + 1] = true;
    }
  a.value_token = tokens_of_values(tokens, a.unit_token);
  // The question clause is found once: the asked clause, the question
  // word and the asked phrase are all read from it.
  a.question_clause = find_question_clause(tokens);
  a.clause = asked_clause(tokens, a.question_clause);
  a.has_question_word = has_question_word(tokens, a.question_clause);
  a.says_arrangement = says_arrangement(tokens);
  a.names = question_names(tokens);
  a.asked_phrase =
      without_restating_symbol(tokens, asked_beside_names(tokens, a.names, asked_phrase(tokens, a.question_clause)));
  a.asked_unit = asked_unit_of(a);
  // A unit closing the asked head, where no other unit is asked, is the
  // answer's unit, read as "in kg/s" is: the phrase's complement, no word
  // of its head.
  if (!a.asked_unit)
    if (std::optional<AskedUnit> closing = unit_closing_the_head(a)) {
      NounPhrase& phrase = a.asked_phrase;
      const auto cut = static_cast<std::ptrdiff_t>(
          std::find_if(phrase.head_positions.begin(), phrase.head_positions.end(),
                       [&](std::size_t k) { return k >= closing->position; }) -
          phrase.head_positions.begin());
      phrase.complement.assign(phrase.head.begin() + cut, phrase.head.end());
      phrase.complement_positions.assign(phrase.head_positions.begin() + cut, phrase.head_positions.end());
      phrase.head.erase(phrase.head.begin() + cut, phrase.head.end());
      phrase.head_positions.erase(phrase.head_positions.begin() + cut, phrase.head_positions.end());
      a.asked_unit = std::move(closing);
    }
  a.other_asked_unit = other_asked_unit_of(a);
  a.counted_unit = counted_unit_of(a);
  a.asked_money = asked_money_of(a);
  a.asked_kind = asked_kind_of(a);
  a.unit_alone = unit_alone_of(a);
  // A unit asked alone is the unit the answer is asked in, as "in" says it.
  if (!a.asked_unit) a.asked_unit = a.unit_alone;
  // question_words of the tokens is the words of each token (its pieces
  // normalised, and their synonyms), together; a token is listed once
  // under each of its words.
  std::vector<std::string> pieces;
  const auto add_word = [&](const std::string& w, std::size_t k) {
    std::vector<std::size_t>& at = a.word_tokens[w];
    if (!at.empty() && at.back() == k) return;
    // A word listed under a token already is among the words already.
    const bool first_token = at.empty();
    at.push_back(k);
    if (first_token) a.words.insert(w);
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    pieces.clear();
    add_text_pieces(tokens[k].text, pieces);
    for (const std::string& piece : pieces) {
      const std::string word = normalize_word(piece);
      for (const std::string& m : synonym_words(word)) add_word(m, k);
      add_word(word, k);
    }
  }
  a.slash_ratings = slash_ratings(tokens, &a.unit_after);
  a.qualifier_spans = qualifier_spans(tokens, a.slash_ratings, &a.unit_after);
  a.connection = stated_connection(tokens);
  a.sentence_qualifiers = sentence_qualifiers(tokens);
  a.number_words.resize(tokens.size());
  // The way a surface faces ("faces south") is a value of its own: its
  // words say nothing of the numbers beside it ("tilted at 30 degrees faces
  // south" names no azimuth of the 30).
  const auto in_facing = [&](std::size_t k) {
    const Span* span = a.span_at(k);
    return span && span->kind == SpanKind::Facing;
  };
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number) continue;
    NumberWords& n = a.number_words[p];
    n.percent = percent_after(tokens, p);
    n.extent = unclear_unit_after[p] ? 1 : value_extent(tokens, p, a.unit_after[p]);
    n.nearby = context_words(tokens, p, n.extent, &a.value_token);
    std::erase_if(n.nearby, [&](const ContextWord& w) { return in_facing(w.position); });
    n.said = said_words(tokens, p, n.extent);
    n.relates = says_relation_word(n.said);
    n.name = name_before(tokens, p);
    if (place_noun_of_value_before(tokens, a.unit_after, n.name)) n.name.clear();
    if (!n.name.empty()) n.name_end = last_piece_word(tokens[n.name.front()].text);
  }
  a.malformed_numbers = malformed_numbers(tokens, symbols, &a.unit_after);
}

}  // namespace

QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols) {
  std::set<std::string> lower;
  for (const std::string& s : symbols) lower.insert(to_lower_case(s));
  return annotate_question(tokens, symbols, lower);
}

QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols,
                                     const std::set<std::string>& lower_symbols) {
  QuestionAnnotation out;
  bool read_celsius = false;
  const std::vector<std::optional<UnitRun>> units = units_after(tokens);  // for both readings of a "C"
  Annotation celsius = read_forms(tokens, true, lower_symbols, units, read_celsius);
  find_what_is_said(celsius, symbols);
  if (!read_celsius) {
    out.as_written = std::move(celsius);  // no "C" to read otherwise
    return out;
  }
  bool read_none = false;
  out.as_written = read_forms(tokens, false, lower_symbols, units, read_none);
  find_what_is_said(out.as_written, symbols);
  out.c_as_celsius = std::move(celsius);
  return out;
}

Annotation annotate_as_read(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols) {
  Annotation a;
  a.tokens = tokens;
  a.span_of.resize(tokens.size());
  find_what_is_said(a, symbols);
  return a;
}

WordSet question_words(const std::vector<AskToken>& tokens) {
  WordSet q;
  for (const std::string& piece : word_pieces(tokens)) {
    const std::string word = normalize_word(piece);
    for (const std::string& m : synonym_words(word)) q.insert(m);
    q.insert(word);
  }
  return q;
}

}  // namespace qv
