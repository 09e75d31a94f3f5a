// The values of the typed spans (recognisers.h): clock times, UTC offsets,
// dates, values with a direction and complex values placed on the inputs
// whose meanings take them; and the sign and choice words said of no number
// checked against the values placed.
#include "reader/recognisers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/reasons.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/recogniser_words.h"
#include "reader/typed_spans.h"

namespace qv {

using namespace recognise;

namespace {

// How far, in powers of ten, a value may lie from the value its input takes
// in the capability's worked example and still be read as of its scale:
// the readings of a unit typed out of case ("mw": mW or MW) lie nine
// powers apart, so where one lies within three of every input it may go
// to, the other lies six or more away from them.
constexpr double kExampleScaleOrders = 3.0;

// The sign of a placed number, or of the number a text starts with; 0 for
// zero or anything else.
double value_sign(const InputValue& v) {
  double x = 0.0;
  if (const auto* f = std::get_if<double>(&v)) x = *f;
  if (const auto* i = std::get_if<std::int64_t>(&v)) x = static_cast<double>(*i);
  if (const auto* text = std::get_if<std::string>(&v))
    if (const auto split = split_quantity_view(*text, "")) x = split->first;
  return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

// Whether an input's meaning says it takes the value of a span: a clock
// time ("local clock time in decimal hours"), a UTC offset ("time zone as
// hours from UTC"), a day of the year.
// Most words between a pole and the "positive" or "negative" of an input's
// meaning that gives its sign ("negative in the morning").
constexpr std::size_t kSignWordReach = 3;

// A complex value's words must name one place this many times better than
// the next, as a number's must name one input (the numbers' own margin).
constexpr float kComplexMargin = 1.5f;

bool meaning_takes(const InputDecl& input, SpanKind kind) {
  const std::string meaning = to_lower_case(input.meaning);
  switch (kind) {
    case SpanKind::ClockTime: return meaning.find("clock") != std::string::npos && meaning.find("hour") != std::string::npos;
    case SpanKind::UtcOffset: return meaning.find("utc") != std::string::npos;
    case SpanKind::DayOfYear: return meaning.find("day of the year") != std::string::npos;
    case SpanKind::Facing:
      return meaning.find("surface") != std::string::npos && meaning.find("azimuth") != std::string::npos &&
             meaning.find("clockwise from north") != std::string::npos;
    default: return false;
  }
}

// The sign an input's meaning gives values towards pole: +1 for "north
// positive" (pole north), -1 for "south positive" or "north negative",
// 0 when its meaning says nothing of that pole. With named, an input named
// by a sign word said of no number ("discharge current") is positive that
// way: enough to refuse a value said the other way, not to place one.
double read_sign_convention(const InputDecl& input, std::string_view pole, bool named) {
  // A meaning that measures the input from the pole's side as a row says
  // it ("site altitude above sea level") or as the row names it ("time zone
  // as hours from UTC", "load reactive power"): that row's sign.
  const std::string meaning = to_lower_case(input.meaning);
  for (const WordRow& w : recogniser_words().directions) {
    if (row_text(*w.row, "pole") != pole) continue;
    const bool phrase = w.lower.find(' ') != std::string::npos && meaning.find(w.lower) != std::string::npos;
    const std::vector<std::string_view> measured = row_texts(*w.row, "positive_in");
    if (phrase || std::any_of(measured.begin(), measured.end(),
                              [&](std::string_view m) { return meaning.find(m) != std::string::npos; }))
      return row_number(*w.row, "sign");
  }
  const std::vector<AskToken>& words = tokens_of_text(input.meaning);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const JsonValue* row = find_row(recogniser_words().directions, words[k]);
    if (!row || row_text(*row, "pole") != pole) continue;
    // "north positive", "positive on discharge", "negative in the morning".
    for (std::size_t d = 1; d <= kSignWordReach; ++d)
      for (std::size_t j : {k + d, k - d}) {
        if (j >= words.size()) continue;
        const double sense = words[j].text == "positive" ? 1.0 : words[j].text == "negative" ? -1.0 : 0.0;
        if (sense != 0.0) return sense * row_number(*row, "sign");
      }
  }
  // The pole's own word naming the input ("discharge current"); a direction
  // in a meaning ("clockwise from north") says no sign.
  const bool free_pole = std::any_of(recogniser_words().directions.begin(), recogniser_words().directions.end(),
                                     [&](const WordRow& w) { return row_text(*w.row, "pole") == pole && row_flag(*w.row, "free"); });
  if (named && free_pole)
    for (const AskToken& w : words)
      if (w.text == pole) return 1.0;
  return 0.0;
}

// The sign convention of an input's meaning depends on the model alone:
// read once per meaning, pole and naming, not once per reading.
double sign_convention(const InputDecl& input, std::string_view pole, bool named = false) {
  thread_local std::unordered_map<std::string, double> read;
  std::string key = input.meaning;
  key.append(1, '\0').append(pole).append(1, named ? '1' : '0');
  const auto at = read.find(key);
  if (at != read.end()) return at->second;
  const double sign = read_sign_convention(input, pole, named);
  read.emplace(std::move(key), sign);
  return sign;
}

// The value of a number written as `text` in `unit` ("" for none) on a
// number input: its text with the unit for a kind with a dimension, a plain
// number for one without; none when the unit does not fit the input.
std::optional<InputValue> typed_value(const ReadingWork& work, const InputDecl& input, const std::string& text,
                                      double value, const std::optional<UnitRun>& unit) {
  const UnitFit fit = unit_fit(work, input, unit);
  if (!fit.fits) return std::nullopt;
  if (fit.as_text) return InputValue(text + " " + unit->text);
  if (input.type == "integer") return InputValue(static_cast<std::int64_t>(value));
  return InputValue(fit.scaled(value));
}

std::optional<UnitRun> unit_of_text(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const TextResult<ParsedUnit> unit = parse_unit(text);
  if (!unit.ok()) return std::nullopt;
  return UnitRun{text, 1, unit.value(), ""};
}

// The number inputs not yet placed that pass the test, in declaration order.
template <class Test>
std::vector<const InputDecl*> free_inputs(const ReadingWork& work, Test test) {
  std::vector<const InputDecl*> out;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !proposed(work, d.symbol) && test(d)) out.push_back(&d);
  return out;
}

// How many words back the word of a sun's event may stand from the clock
// time it tells ("the sun sets at about 18:40").
constexpr std::size_t kSunEventReach = 4;

// The inputs a clock form "h:mm" goes to: the clock time's, unless the
// words around it name a UTC offset's better ("a UTC offset of 1:30" is an
// offset of 1.5 hours, never a time of day), or an event of the sun's day
// ("sunset at 18:40"), which no input is. The name of universal time
// after the form says the scale the time is told in ("10:30 UTC", "10:30
// utc+1"), no offset.
// Whether a clock time is told of an event of the sun's day, by a word of
// it right before the time, stop words, commas and colons between ("sunset
// at 18:40", "the sun rises at 06:10", "at sunrise, 06:12"), or the event's
// noun right after it ("06:10 sunrise"): the time the event falls at, not
// the time a result is asked at.
bool told_of_sun_event(const ReadingWork& work, const Span& span) {
  static const LexiconWords& events = role_words("sun_event");
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t k = span.first;
  for (std::size_t steps = 0; k > 0 && steps < kSunEventReach; --k, ++steps) {
    const AskToken& t = tokens[k - 1];
    if (t.raw == "," || t.raw == ":" || (t.kind == TokenKind::Word && is_stop_word(t.text))) continue;
    break;
  }
  if (k > 0 && is_word_in(tokens[k - 1], events)) return true;
  return span.end < tokens.size() && is_word_in(tokens[span.end], events);
}

std::vector<const InputDecl*> clock_form_inputs(const ReadingWork& work, const Span& span) {
  static const LexiconWords& zone_words = role_words("utc");
  if (told_of_sun_event(work, span)) return {};
  std::vector<ContextWord> context =
      context_words(work.tokens, span.first, span.end - span.first - 1, &work.value_token);
  std::erase_if(context, [&](const ContextWord& w) {
    return w.position >= span.end && w.position < work.tokens.size() && is_word_in(work.tokens[w.position], zone_words);
  });
  const auto best_score = [&](SpanKind kind) {
    float best = 0.0f;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
      if (meaning_takes(work.procedure.inputs[i], kind))
        best = std::max(best, context_score(context, work.words.inputs[i].words, work.index.idf));
    return best;
  };
  const SpanKind kind =
      best_score(SpanKind::UtcOffset) > best_score(SpanKind::ClockTime) ? SpanKind::UtcOffset : SpanKind::ClockTime;
  return free_inputs(work, [&](const InputDecl& d) { return meaning_takes(d, kind); });
}

// Whether a time of day, a date or a clock's offset from UTC says only when
// the thing happened, to a capability none of whose inputs takes one: "at 9
// am on the design day" of an angle of incidence, "flagged hot modules on
// 14 July" of a module temperature, "10:15 (UTC+1)" of a motor's slip. A
// clock time may be a duration ("for 1:30") where an input is one: a time
// by its kind, or hours or a time by its meaning.
bool says_when_only(const ReadingWork& work, const Span& span) {
  // An offset from UTC says which clock a time is read on: where no input
  // takes an offset or a clock time, it says no more than the time does.
  if (span.kind == SpanKind::UtcOffset)
    return std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
      return meaning_takes(d, SpanKind::UtcOffset) || meaning_takes(d, SpanKind::ClockTime);
    });
  if (span.kind != SpanKind::ClockTime && span.kind != SpanKind::DayOfYear) return false;
  static const std::optional<ParsedUnit> second = [] {
    TextResult<ParsedUnit> s = parse_unit("s");
    return s.ok() ? std::optional<ParsedUnit>(s.value()) : std::nullopt;
  }();
  const auto may_be_a_duration = [&](const InputDecl& d) {
    const Dimension* dim = kind_dimension(work.model, d.kind);
    if (dim && dimensions_equal(*dim, second->dim)) return true;
    const std::string meaning = to_lower_case(d.meaning);
    return meaning.find("hour") != std::string::npos || meaning.find("minute") != std::string::npos ||
           meaning.find("time") != std::string::npos || meaning.find("duration") != std::string::npos;
  };
  return second && std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
           return meaning_takes(d, span.kind) || (span.kind == SpanKind::ClockTime && may_be_a_duration(d));
         });
}

void place_span_value(ReadingWork& work, const Span& span) {
  std::vector<const InputDecl*> inputs;
  double value = span.value;
  std::string written = span.text;  // a direction's number, signed towards its pole
  std::optional<UnitRun> unit;
  if (span.kind == SpanKind::Direction) {
    inputs = free_inputs(work, [&](const InputDecl& d) { return sign_convention(d, span.pole) != 0.0; });
    if (inputs.size() == 1 && sign_convention(*inputs[0], span.pole) < 0) {
      value = -value;
      written = written.starts_with("-") ? written.substr(1) : "-" + written;
    }
    // "S 33.9°": the number after the direction.
    std::size_t number = span.first;
    while (number + 1 < span.end && !is_number(work.tokens[number])) ++number;
    unit = work.annotation.unit_after_token(number);
    // "5 hours behind UTC": a unit said in a word the input's meaning says
    // its value is in ("hours from UTC") is no other unit.
    if (!unit && number + 1 < work.tokens.size()) {
      const std::vector<AskToken>& meaning = tokens_of_text(inputs.size() == 1 ? inputs[0]->meaning : "");
      const std::string word = normalize_word(work.tokens[number + 1].text);
      if (std::none_of(meaning.begin(), meaning.end(), [&](const AskToken& w) { return normalize_word(w.text) == word; }))
        unit = unit_word_after(work.tokens, number);
    }
    // "51.5 N": the letter is the direction, no newton.
    if (unit && number + 1 + unit->tokens >= span.end) unit.reset();
    // "2 hours after solar noon": a time is no hour angle "in degrees"; a
    // unit said in words the input is not measured in places nothing.
    if (!unit && inputs.size() == 1 &&
        !spoken_unit_fits(work.tokens, number, work.annotation.unit_after_token(number), inputs[0]->meaning))
      inputs.clear();
  } else if (span.kind == SpanKind::ClockTime) {
    inputs = clock_form_inputs(work, span);
  } else {
    inputs = free_inputs(work, [&](const InputDecl& d) { return meaning_takes(d, span.kind); });
  }
  std::optional<InputValue> placed;
  if (inputs.size() == 1) placed = typed_value(work, *inputs[0], written, value, unit);
  if (!placed) {
    if (!says_when_only(work, span)) leave_unplaced(work, written_text(work.tokens, span.first, span.end));
    return;
  }
  propose(work, inputs[0]->symbol, std::move(*placed), Proposer::TypedSpan, span.first, span.end);
  // A day number that the date agrees with ("21 June, day 172") says it
  // again; one that disagrees stays, unread.
  if (span.kind == SpanKind::DayOfYear)
    for (std::size_t p = 1; p < work.tokens.size(); ++p)
      if (is_number(work.tokens[p]) && !work.used[p] && work.tokens[p].value == span.value &&
          is_word(work.tokens[p - 1], "day"))
        work.used[p] = true;
}

// The inputs a complex value goes to: a pair (resistance, reactance) named
// alike ("R1" and "X1", "R_pu" and "X_pu"), or, for a value without a real
// part, one input whose meaning is a reactance or a susceptance.
struct ComplexSlot {
  const InputDecl* real = nullptr;
  const InputDecl* imag = nullptr;
  std::size_t real_index = 0, imag_index = 0;
};

std::vector<ComplexSlot> complex_slots(const ReadingWork& work, bool pure_imaginary) {
  std::vector<ComplexSlot> out;
  const auto& inputs = work.procedure.inputs;
  for (std::size_t x = 0; x < inputs.size(); ++x) {
    const InputDecl& imag = inputs[x];
    if (!is_number_input(imag) || proposed(work, imag.symbol)) continue;
    if (pure_imaginary) {
      const std::string meaning = to_lower_case(imag.meaning);
      if (meaning.find("reactance") != std::string::npos || meaning.find("susceptance") != std::string::npos)
        out.push_back({nullptr, &imag, 0, x});
      continue;
    }
    if (imag.symbol.empty() || imag.symbol[0] != 'X') continue;
    for (std::size_t r = 0; r < inputs.size(); ++r)
      if (is_number_input(inputs[r]) && !proposed(work, inputs[r].symbol) &&
          inputs[r].symbol == "R" + imag.symbol.substr(1))
        out.push_back({&inputs[r], &imag, r, x});
  }
  return out;
}

// The place whose impedance the symbol right before a complex value names:
// "Zf = j0.1" is the impedance whose reactance is Xf, "Z1 0.02+j0.2" the one
// of R1 and X1. None where no symbol stands there or it names no place.
std::optional<std::size_t> slot_named_by_impedance(const ReadingWork& work, const std::vector<ComplexSlot>& slots,
                                                   const Span& span) {
  const std::vector<std::size_t> name = name_before(work.tokens, span.first);
  if (name.empty()) return std::nullopt;
  const std::string& symbol = work.tokens[name.front()].raw;
  if (symbol.size() < 2 || (symbol[0] != 'Z' && symbol[0] != 'z')) return std::nullopt;
  const std::string suffix = to_lower_case(symbol.substr(1));
  std::optional<std::size_t> named;
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (slots[s].imag->symbol.size() > 1 && slots[s].imag->symbol[0] == 'X' &&
        to_lower_case(slots[s].imag->symbol.substr(1)) == suffix) {
      if (named) return std::nullopt;  // two places of one name: the words decide
      named = s;
    }
  return named;
}

void place_complex_values(ReadingWork& work, const std::vector<const Span*>& spans, bool pure_imaginary) {
  if (spans.empty()) return;
  std::vector<ComplexSlot> slots = complex_slots(work, pure_imaginary);
  // An imaginary value in siemens is a susceptance by its unit alone: a
  // place whose unit it is not written in (a reactance in ohms) takes none
  // of them, and "Y = j0.25 mS" goes to the susceptance left. A value in
  // ohms keeps both places ("Y = j42 ohm" says two things and is refused).
  static const std::optional<UnitRun> siemens = unit_of_text("S");
  const bool in_siemens = pure_imaginary && siemens && std::all_of(spans.begin(), spans.end(), [&](const Span* span) {
    const std::optional<UnitRun> unit = unit_of_text(span->unit);
    return unit && dimensions_equal(unit->unit.dim, siemens->unit.dim);
  });
  if (in_siemens) std::erase_if(slots, [&](const ComplexSlot& slot) {
    return std::none_of(spans.begin(), spans.end(), [&](const Span* span) {
      const std::optional<UnitRun> unit = unit_of_text(span->unit);
      return unit_fit(work, *slot.imag, unit).fits && (!slot.real || unit_fit(work, *slot.real, unit).fits);
    });
  });
  // Each place is told by the words of its inputs that no other place has:
  // "rotor" and "referred" of the rotor's, where both name the stator.
  std::vector<WordSet> slot_words;
  for (const ComplexSlot& slot : slots) {
    WordSet words = work.words.inputs[slot.imag_index].words;
    if (slot.real)
      for (const std::string& w : work.words.inputs[slot.real_index].words) words.insert(w);
    slot_words.push_back(std::move(words));
  }
  std::vector<WordSet> distinct = slot_words;
  for (std::size_t a = 0; a < slot_words.size(); ++a)
    for (std::size_t b = 0; b < slot_words.size(); ++b)
      if (a != b)
        for (const std::string& w : slot_words[b]) distinct[a].erase(w);
  std::vector<std::vector<float>> matrix;
  for (const Span* span : spans) {
    const std::vector<ContextWord> context =
        context_words(work.tokens, span->first, span->end - span->first - 1, &work.value_token);
    std::vector<float> row;
    for (const WordSet& words : distinct) row.push_back(context_score(context, words, work.index.idf));
    if (const std::optional<std::size_t> named = slot_named_by_impedance(work, slots, *span)) {
      std::fill(row.begin(), row.end(), 0.0f);
      row[*named] = 1.0f;
    }
    matrix.push_back(std::move(row));
  }
  PairAssignment pairs = assign_best_pairs(matrix, kComplexMargin);
  pair_by_elimination(pairs, [&](std::size_t row, std::size_t column) { return matrix[row][column] > 0.0f; });
  // One value left for one place, the others placed by their words (or
  // none to place): no words needed.
  if (pairs.free_rows.size() == 1 && pairs.free_columns.size() == 1)
    pairs.pairs.emplace_back(pairs.free_rows[0], pairs.free_columns[0]);
  std::vector<bool> placed(spans.size(), false);
  for (const auto& [row, column] : pairs.pairs) {
    const Span& span = *spans[row];
    const ComplexSlot& slot = slots[column];
    const std::optional<UnitRun> unit = unit_of_text(span.unit);
    std::optional<InputValue> imag = typed_value(work, *slot.imag, span.imag_text, span.imag, unit);
    std::optional<InputValue> real =
        slot.real ? typed_value(work, *slot.real, span.text, span.value, unit) : std::optional<InputValue>();
    if (!imag || (slot.real && !real)) continue;
    propose(work, slot.imag->symbol, std::move(*imag), Proposer::ComplexValue, span.first, span.end);
    if (slot.real) propose(work, slot.real->symbol, std::move(*real), Proposer::ComplexValue, span.first, span.end);
    placed[row] = true;
  }
  for (std::size_t row = 0; row < spans.size(); ++row)
    if (!placed[row]) leave_unplaced(work, written_text(work.tokens, spans[row]->first, spans[row]->end));
}

}  // namespace

namespace {

// Whether a free sign word at k says a sign where it stands: a word the
// row reads right after a number only ("0.9 lead") stands there, and none
// stands after a word its row names ("state of charge").
bool says_sign_here(const std::vector<AskToken>& tokens, std::size_t k, const JsonValue& row) {
  if (row_flag(row, "after_number")) return k > 0 && is_number(tokens[k - 1]);
  const std::vector<std::string_view> not_after = row_texts(row, "not_after");
  return k == 0 || std::find(not_after.begin(), not_after.end(), tokens[k - 1].text) == not_after.end();
}

}  // namespace

void check_sign_and_choice_words(ReadingWork& work) {
  // The words of a phrase read whole ("voltage leading the current") say
  // nothing of their own.
  std::size_t phrase_end = 0;
  // The choice inputs left without a choice, and their choices in lower
  // case, for the words written like one below: the check places nothing.
  std::vector<std::pair<const InputDecl*, std::vector<std::string>>> open_choices;
  for (const InputDecl& d : work.procedure.inputs) {
    if (!is_choice_input(d) || work.placed.contains(d.symbol)) continue;
    std::vector<std::string> lower;
    for (const std::string& choice : d.choices) lower.push_back(to_lower_case(choice));
    open_choices.emplace_back(&d, std::move(lower));
  }
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word || work.annotation.span_at(k) || k < phrase_end) continue;
    // A sign word said of no number ("charging at 5 A", "in the morning,
    // the hour angle is 30°") beside a value whose input takes that sign.
    const RowAt at = direction_at(work.tokens, k);
    if (at.row && at.length > 1) phrase_end = k + at.length;
    if (const JsonValue* row = at.row; row && row_flag(*row, "free") && says_sign_here(work.tokens, k, *row)) {
      std::string said = t.raw;
      for (std::size_t w = k + 1; w < k + at.length; ++w) said += " " + work.tokens[w].raw;
      const std::string_view pole = row_text(*row, "pole");
      // A value already written with the sign the word gives it ("-45°
      // (morning)") agrees with it.
      for (const InputDecl& d : work.procedure.inputs) {
        const auto placed = work.placed.find(d.symbol);
        if (is_choice_input(d)) continue;  // a choice's words are read below
        const double sign = sign_convention(d, pole, true) * row_number(*row, "sign");
        // A list keeps the signs written in it ("[10, 20, -5] A").
        if (placed != work.placed.end() && sign != 0.0 && !std::holds_alternative<JsonValue>(placed->second) &&
            value_sign(placed->second) != sign)
          work.reading.doubts.push_back(make_doubt(Reason::SignNotRead, {said, d.symbol}));
      }
      // The choice the word says ("inductive" of a lagging power factor)
      // against the one the question names ("0.9 leading (inductive load)").
      if (const std::string_view choice = row_text(*row, "choice"); !choice.empty())
        for (const InputDecl& d : work.procedure.inputs) {
          const auto placed = work.placed.find(d.symbol);
          const std::string* named = placed == work.placed.end() ? nullptr : std::get_if<std::string>(&placed->second);
          if (!is_choice_input(d) || !named || *named == choice ||
              std::find(d.choices.begin(), d.choices.end(), choice) == d.choices.end())
            continue;
          work.reading.doubts.push_back(
              make_doubt(Reason::ChoiceContradicted, {said, d.symbol, std::string(choice), *named}));
        }
    }
    // A word written like a choice of an input left without one
    // ("leadings"): the question says a choice this reader cannot tell.
    for (const auto& [d, lower] : open_choices)
      for (const std::string& choice : lower)
        if (misspells(t.text, choice)) {
          std::string choices;
          for (const std::string& c : d->choices) choices += (choices.empty() ? "" : ", ") + c;
          work.reading.doubts.push_back(make_doubt(Reason::NotAChoice, {t.raw, d->symbol, choices}));
          break;
        }
  }
}

namespace {

// How a value in one reading of its unit stands against the worked
// examples of the inputs it may go to: how many inputs the unit fits, and
// of how many of them the value lies within the example's scale. None
// where an input it fits has no example value to tell by.
struct ExampleScale {
  std::size_t inputs = 0;
  std::size_t of_scale = 0;
};

std::optional<ExampleScale> example_scale(const ReadingWork& work, double value, const std::string& reading) {
  const TextResult<ParsedUnit> unit = parse_unit(reading);
  if (!unit.ok()) return std::nullopt;
  const UnitRun run{reading, 1, unit.value(), ""};
  ExampleScale scale;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    if (!is_number_input(input)) continue;
    const UnitFit fit = unit_fit(work.model, input, run);
    if (!fit.fits) continue;
    const double size = fit.as_text ? value * unit.value().factor : fit.scaled(value);
    const std::optional<bool> near = near_worked_example(work, i, size, kExampleScaleOrders);
    if (!near) return std::nullopt;
    ++scale.inputs;
    if (*near) ++scale.of_scale;
  }
  return scale;
}

// The readings of a unit typed out of case, each against the examples;
// none where one reading cannot be told by them.
std::optional<std::vector<ExampleScale>> example_scales(const ReadingWork& work, std::size_t number,
                                                        const std::vector<std::string>& readings) {
  const double value = std::fabs(work.tokens[number].value);
  if (!std::isfinite(value) || value == 0.0) return std::nullopt;
  std::vector<ExampleScale> out;
  for (const std::string& reading : readings) {
    const std::optional<ExampleScale> scale = example_scale(work, value, reading);
    if (!scale) return std::nullopt;
    out.push_back(*scale);
  }
  return out;
}

// The one reading of a unit typed out of case ("400 mw": mW or MW) that
// puts the value within the scale of the worked example of an input it may
// go to, where the other readings put it within that of none: the case
// then changes nothing a writer could mean ("400 mw" of a line's load is
// 400 MW). None where two readings may be meant, or where an input the
// value may go to has no example value to tell them by.
std::optional<UnitRun> reading_by_example_scale(const ReadingWork& work, std::size_t number,
                                                const std::vector<std::string>& readings) {
  const std::optional<std::vector<ExampleScale>> scales = example_scales(work, number, readings);
  if (!scales) return std::nullopt;
  std::optional<UnitRun> chosen;
  for (std::size_t r = 0; r < readings.size(); ++r) {
    if ((*scales)[r].of_scale == 0) continue;
    if (chosen) return std::nullopt;
    chosen = UnitRun{readings[r], 1, parse_unit(readings[r]).value(), ""};
  }
  return chosen;
}

// The reading of a unit typed out of case that the capability leaves its
// writer: the reading of the greatest prefix ("MW" of "mw"), where it lies
// within the scale of the worked example of every input the unit may go to
// and every other reading within that of none. The readings lie three or
// more powers of ten apart ("2 mw" is 2 mW or 2 MW, nine apart), so where
// a line's load, a base power or a generator's rating takes megawatts of
// the example's scale, a milliwatt is no value those inputs could be meant
// to hold. The smaller reading is never taken so: three powers of ten
// about a test's loss of 60 W reach down to the "350 mw" nobody measures
// there either. None where an input the unit fits has no example, or the
// value lies far from an input's example: the case is left to the writer.
std::optional<UnitRun> unit_read_by_capability(const ReadingWork& work, std::size_t number,
                                               const std::vector<std::string>& readings) {
  const std::optional<std::vector<ExampleScale>> scales = example_scales(work, number, readings);
  if (!scales) return std::nullopt;
  std::optional<std::size_t> chosen;
  for (std::size_t r = 0; r < readings.size(); ++r) {
    const ExampleScale& scale = (*scales)[r];
    if (scale.of_scale == 0) continue;
    if (chosen || scale.of_scale != scale.inputs) return std::nullopt;
    chosen = r;
  }
  if (!chosen) return std::nullopt;
  const ParsedUnit unit = parse_unit(readings[*chosen]).value();
  for (const std::string& other : readings)
    if (parse_unit(other).value().factor > unit.factor) return std::nullopt;
  return UnitRun{readings[*chosen], 1, unit, ""};
}

// The reading of a unit typed out of case with the prefix of mega ("3mw",
// "100mva", "1.2mvar") in a capability of a topic the lexicon's
// "network_scale_topic" names (power systems: loads, ratings and bases of a
// network), where the other reading is of milli: no load, rating or base of
// a network is a milliwatt, so the case changes nothing its writer could
// mean. None elsewhere, or where the readings are of other prefixes.
std::optional<UnitRun> mega_of_network_scale(const ReadingWork& work, const std::vector<std::string>& readings) {
  static const LexiconWords& topics = role_words("network_scale_topic");
  const std::string& topic = work.procedure.topic;
  if (std::none_of(topics.begin(), topics.end(), [&](const std::string& t) { return topic.starts_with(t); }))
    return std::nullopt;
  constexpr double kMega = 1e6, kMilli = 1e-3;
  std::optional<UnitRun> mega;
  for (const std::string& reading : readings) {
    const TextResult<ParsedUnit> unit = parse_unit(reading);
    if (!unit.ok()) return std::nullopt;
    const TextResult<ParsedUnit> base = parse_unit(reading.substr(1));
    if (!base.ok() || base.value().factor == 0.0) return std::nullopt;
    const double prefix = unit.value().factor / base.value().factor;
    if (std::fabs(prefix / kMega - 1.0) < 1e-9) mega = UnitRun{reading, 1, unit.value(), ""};
    else if (std::fabs(prefix / kMilli - 1.0) >= 1e-9) return std::nullopt;
  }
  return readings.size() == 2 ? mega : std::nullopt;
}

// A unit typed in lower case that reads as written with a prefix of milli
// ("0.5 mvar", "14 mm") where its mega reading is a unit of its dimension
// too: where the value as written lies far from the worked example of
// every input it may go to and the mega reading near one ("load 3 MW 1.2
// mvar"), the writer left the case to be guessed, and the value is refused
// by name rather than read a millionfold off.
void check_milli_typed_for_mega(ReadingWork& work) {
  for (std::size_t p = 0; p < work.tokens.size(); ++p) {
    if (!is_number(work.tokens[p]) || work.used[p]) continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    if (!unit || unit->tokens != 1 || unit->text.size() < 2 || unit->text[0] != 'm' || to_lower_case(unit->text) != unit->text)
      continue;
    const std::string mega = "M" + unit->text.substr(1);
    const TextResult<ParsedUnit> parsed = parse_unit(mega);
    if (!parsed.ok() || !dimensions_equal(parsed.value().dim, unit->unit.dim)) continue;
    const std::optional<UnitRun> chosen = reading_by_example_scale(work, p, {unit->text, mega});
    if (!chosen || chosen->text != mega) continue;
    take(work, p, p + 2);
    work.reading.doubts.push_back(make_doubt(Reason::UnitCaseUnclear, {unit->text, unit->text + " or " + mega}));
  }
}

// A unit typed small whose last letter is a second ("1.5 ms", "300 us")
// where the capability takes no time and an input of its takes the unit
// with that letter a siemens ("b 1.5 ms" of a line's shunt susceptance):
// the capability leaves the writer one reading, and the number is read in
// it. Where an input takes a time, or none takes siemens, the unit stays
// as typed.
void read_siemens_typed_small(ReadingWork& work) {
  const auto fits_some_input = [&](const UnitRun& run) {
    return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
      return is_number_input(input) && unit_fit(work, input, run).fits;
    });
  };
  for (std::size_t p = 0; p < work.tokens.size(); ++p) {
    if (!is_number(work.tokens[p]) || work.used[p]) continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    if (!unit || unit->tokens != 1 || unit->text.size() != 2 || unit->text.back() != 's' ||
        to_lower_case(unit->text) != unit->text)
      continue;
    const std::string siemens = unit->text.substr(0, 1) + "S";
    const TextResult<ParsedUnit> parsed = parse_unit(siemens);
    if (!parsed.ok()) continue;
    const UnitRun read{siemens, unit->tokens, parsed.value(), ""};
    if (fits_some_input(*unit) || !fits_some_input(read)) continue;
    if (work.run_unit.size() < work.tokens.size()) work.run_unit.resize(work.tokens.size());
    work.run_unit[p] = read;
  }
}

// A duration said in words after a bare number ("for 3 minutes", "lasting
// 10 seconds"; the lexicon's "durations" time units) where an input of the
// capability takes a time: the number is read in the unit the word names,
// as "3 min" is. Where an input that is a plain number says its values in
// that word ("hours of use"), the word stays what the number is counted in.
void read_durations_said_in_words(ReadingWork& work) {
  const std::map<std::string, std::string>& time_units = list_reading::list_words().time_units;
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p + 1 < tokens.size(); ++p) {
    if (!is_number(tokens[p]) || work.used[p] || work.annotation.unit_after_token(p) ||
        (p < work.run_unit.size() && work.run_unit[p]) || tokens[p + 1].kind != TokenKind::Word ||
        !tokens[p + 1].after_space || work.annotation.number_words[p].extent != 1)
      continue;
    const auto word = time_units.find(tokens[p + 1].text);
    if (word == time_units.end()) continue;
    const TextResult<ParsedUnit> parsed = parse_unit(word->second);
    if (!parsed.ok()) continue;
    const UnitRun read{word->second, 1, parsed.value(), ""};
    const std::string stem = word->first.ends_with("s") ? word->first.substr(0, word->first.size() - 1) : word->first;
    bool takes_time = false, counts_in_word = false;
    for (const InputDecl& input : work.procedure.inputs) {
      if (!is_number_input(input)) continue;
      if (kind_dimension(work.model, input.kind)) takes_time = takes_time || unit_fit(work, input, read).fits;
      else counts_in_word = counts_in_word || to_lower_case(input.meaning).find(stem) != std::string::npos;
    }
    if (!takes_time || counts_in_word) continue;
    if (work.run_unit.size() < tokens.size()) work.run_unit.resize(tokens.size());
    work.run_unit[p] = read;
  }
}

// Most words between the noun of a place and the "at" before its
// coordinate: "the site is at", "our test site is located at".
constexpr std::size_t kMostWordsBeforePlaceAt = 3;

// Most words between the pole letter after a coordinate and the noun of
// the place it is of: "our 35 N test site".
constexpr std::size_t kMostWordsBeforePlaceAfter = 2;

// Whether the word token t is a place's proper name: a capital and small
// letters after it ("Oslo", "Denver"), no stop word ("The").
bool proper_name(const AskToken& t) {
  if (t.kind != TokenKind::Word || t.raw.size() < 3 || is_stop_word(t.text)) return false;
  if (!is_ascii_upper(static_cast<unsigned char>(t.raw[0]))) return false;
  return std::all_of(t.raw.begin() + 1, t.raw.end(), [](char c) { return is_ascii_lower(static_cast<unsigned char>(c)); });
}

// Whether the number at p is said as a place's: right after "at" (a hedge
// between: "at about 59.9 N"), the noun of a place before it, only a verb
// of being or another place word between ("the site is at 122.4 W", "the
// site is located at 45.5 N"), or a place's proper name before the verb
// of being ("Oslo is at 59.9 N"). A device's power is said "at" as well,
// and may follow a place ("the heater at the site runs at 150 W"): of no
// place.
bool said_of_a_place(const std::vector<AskToken>& tokens, std::size_t p) {
  static const LexiconWords& at_words = role_words("at");
  static const LexiconWords& place_nouns = role_words("place_noun");
  static const LexiconWords& copulas = role_words("copula");
  static const LexiconWords& hedges = role_words("hedge");
  if (p >= 2 && is_word_in(tokens[p - 1], hedges)) --p;
  if (p < 2 || !is_word_in(tokens[p - 1], at_words)) return false;
  for (std::size_t back = 2; back <= kMostWordsBeforePlaceAt + 1 && back <= p; ++back) {
    const AskToken& t = tokens[p - back];
    if (t.kind != TokenKind::Word) return false;
    // "the Montreal-area site at": the last piece of a hyphenated word.
    const std::size_t dash = t.text.rfind('-');
    const std::string last = normalize_word(dash == std::string::npos ? t.text : t.text.substr(dash + 1));
    if (place_nouns.contains(last)) return true;
    if (!copulas.contains(t.text)) return false;
    if (back + 1 <= p && proper_name(tokens[p - back - 1])) return true;
  }
  return false;
}

// Whether the words after the pole letter at `letter` end in the noun of a
// place ("our 35 N test site", "the 48 N plant"): the coordinate is that
// place's.
bool place_named_after(const std::vector<AskToken>& tokens, std::size_t letter) {
  static const LexiconWords& place_nouns = role_words("place_noun");
  for (std::size_t k = letter + 1; k <= letter + kMostWordsBeforePlaceAfter && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || is_stop_word(tokens[k].text)) return false;
    if (place_nouns.contains(normalize_word(tokens[k].text))) return true;
  }
  return false;
}

// Whether the number at p stands right after "at", a hedge between or not,
// and no verb of being before it: "at 45.5 N with declination 5 deg", "at
// about 60 N". What "is at" a value is a place only where it is named one
// (said_of_a_place): "she is at 50 N" is no site.
bool said_at(const std::vector<AskToken>& tokens, std::size_t p) {
  static const LexiconWords& at_words = role_words("at");
  static const LexiconWords& hedges = role_words("hedge");
  static const LexiconWords& copulas = role_words("copula");
  if (p >= 2 && is_word_in(tokens[p - 1], hedges)) --p;
  if (p < 1 || !is_word_in(tokens[p - 1], at_words)) return false;
  return p < 2 || !is_word_in(tokens[p - 2], copulas);
}

// Whether the number at p opens brackets right after a place's proper name
// said after a small word that is no article: "in Perth (115.86 E, UTC+8)",
// "for Oslo (59.9 N)". A name opening its sentence or after an article may
// be a thing's written with its capital ("The Clamp (50 N)").
bool bracketed_after_a_name(const std::vector<AskToken>& tokens, std::size_t p) {
  static const LexiconWords& articles = role_words("article");
  return p >= 3 && is_symbol_raw(tokens[p - 1], "(") && proper_name(tokens[p - 2]) &&
         tokens[p - 3].kind == TokenKind::Word && is_stop_word(tokens[p - 3].text) &&
         !is_word_in(tokens[p - 3], articles);
}

// "the site at 51.5 N", "the site is at 122.4 W", "at 45.5 N", "Perth
// (115.86 E)": a number with a capital pole letter alone after it, no
// degree mark and no other coordinate beside it (a pair is read with the
// spans), said as a place's, is a coordinate by what the capability takes:
// one free input whose meaning signs the pole (a latitude, a longitude),
// the value within the coordinate's range, and no input that takes the
// unit the letter also writes (newtons, siemens, watts). Elsewhere it stays
// that unit, which no latitude takes. After "at" alone or in brackets after
// a name a letter that writes watts needs a place ("runs at 150 W", "the
// Heater (150 W)" are a device's power); a latitude's letter or one that
// writes no unit ("at 30 E", "Perth (115.86 E)") is the coordinate.
void read_lone_pole_letters(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p + 1 < tokens.size(); ++p) {
    if (!unsigned_number(tokens[p]) || work.used[p] || work.used[p + 1] || work.annotation.span_at(p) ||
        work.annotation.span_at(p + 1))
      continue;
    // A noun after the letter is what the value is of ("at 150 W lamps"),
    // a place's noun the place the coordinate is of ("our 35 N site").
    const bool noun_after = p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Word &&
                            !is_stop_word(tokens[p + 2].text) && !is_connector_word(tokens[p + 2].text);
    const RowAt at = direction_at(tokens, p + 1);
    if (!at.row || at.length != 1 || tokens[p + 1].raw.size() != 1 || row_flag(*at.row, "free") ||
        !within_coordinate_range(*at.row, tokens[p].value))
      continue;
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    const bool said_bare = (said_at(tokens, p) || bracketed_after_a_name(tokens, p)) &&
                           (names_a_latitude(*at.row) || !unit);
    if (noun_after ? !place_named_after(tokens, p + 1) : !said_of_a_place(tokens, p) && !said_bare)
      continue;
    // The letter opens no longer unit ("5 N m", "2 S/m").
    if (unit && unit->tokens != 1) continue;
    if (unit && std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
          return is_number_input(d) && unit_fit(work, d, unit).fits;
        }))
      continue;
    const std::string pole(row_text(*at.row, "pole"));
    if (free_inputs(work, [&](const InputDecl& d) { return sign_convention(d, pole) != 0.0; }).size() != 1) continue;
    const double sign = row_number(*at.row, "sign");
    work.used[p] = work.used[p + 1] = true;
    place_span_value(work, Span{SpanKind::Direction, p, p + 2, sign * tokens[p].value, 0.0, pole, "",
                                (sign < 0 ? "-" : "") + tokens[p].raw, ""});
  }
}

}  // namespace

void place_typed_spans(ReadingWork& work) {
  // The "1" of a reciprocal unit ("-0.0003 1/K") belongs to the unit.
  for (std::size_t p = 0; p < work.tokens.size(); ++p)
    if (is_number(work.tokens[p]) && work.unit_token[p]) work.used[p] = true;
  std::vector<const Span*> complex, imaginary;
  for (const Span& span : work.annotation.spans) {
    if (span.kind == SpanKind::Number) continue;
    // A span that an earlier step read whole (a cost curve "100 + 20P") is
    // read; digits after a comma that opens them (",6": a decimal comma's)
    // are no number, whichever step took them (a list reading ",6 A" as
    // 6 A). A list of digits ("0,90,310") is a list's.
    const bool leading_comma = span.kind == SpanKind::Unreadable && span.text.starts_with(',');
    if (!leading_comma &&
        std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(span.first),
                    work.used.begin() + static_cast<std::ptrdiff_t>(span.end), [](bool used) { return used; }))
      continue;
    for (std::size_t k = span.first; k < span.end; ++k) work.used[k] = true;
    switch (span.kind) {
      case SpanKind::Unreadable:
        if (symbol_glued_to_plain_number(work, span.first, span.end)) {
          for (std::size_t k = span.first; k < span.end; ++k) work.used[k] = false;
          break;
        }
        work.reading.doubts.push_back(malformed_number_doubt({span.first, span.end, span.text}));
        break;
      case SpanKind::Contradicted: work.reading.doubts.push_back(make_doubt(Reason::DirectionsDisagree, {span.text})); break;
      case SpanKind::UnitUnclear:
        if (std::optional<UnitRun> read = unit_read_by_capability(work, span.first, unit_case_readings(span.text));
            read || (read = mega_of_network_scale(work, unit_case_readings(span.text)))) {
          work.used[span.first] = false;
          if (work.run_unit.size() < work.tokens.size()) work.run_unit.resize(work.tokens.size());
          work.run_unit[span.first] = *read;
        } else {
          work.reading.doubts.push_back(make_doubt(Reason::UnitCaseUnclear, {span.text, span.unit}));
        }
        break;
      case SpanKind::Complex: (span.text == "0" ? imaginary : complex).push_back(&span); break;
      case SpanKind::Facing: break;  // place_facings, once the lists and assignments are read
      default: place_span_value(work, span); break;
    }
  }
  place_complex_values(work, complex, false);
  place_complex_values(work, imaginary, true);
  check_milli_typed_for_mega(work);
  read_siemens_typed_small(work);
  read_durations_said_in_words(work);
  read_lone_pole_letters(work);
}

namespace {

// Degrees that say again the way a surface faces: those right after it,
// named as an azimuth or not ("faces south-west, azimuth 225 degrees from
// north"), and those named as the surface's azimuth elsewhere ("faces due
// south (surface azimuth 180°, measured clockwise from north)"). The same
// degrees are read with it; others say two directions, and are no sun's
// azimuth.
// Most tokens between a facing and the bracket that says of the surface it
// faces: "south-facing array (", "south-facing vertical facade (".
constexpr std::size_t kMostWordsBeforeBracket = 2;

// Whether the token at p stands in brackets opened right after `end`, a
// noun or two between: "south-facing facade (tilt 90°, azimuth 180°)".
bool in_brackets_after(const std::vector<AskToken>& tokens, std::size_t end, std::size_t p) {
  std::size_t open = end;
  while (open < tokens.size() && open < end + kMostWordsBeforeBracket && tokens[open].kind == TokenKind::Word) ++open;
  if (open >= tokens.size() || open >= p || tokens[open].raw != "(") return false;
  for (std::size_t k = open + 1; k < p; ++k)
    if (tokens[k].raw == ")" || tokens[k].raw == "(") return false;
  return true;
}

void take_restated_facing(ReadingWork& work, const Span& span) {
  static const LexiconWords& azimuth_words = role_words("azimuth_name");
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t k = span.end;
  while (k < tokens.size() && (is_word_in(tokens[k], azimuth_words) || (tokens[k].kind == TokenKind::Symbol &&
                                                                          (tokens[k].raw == "," || tokens[k].raw == "(" ||
                                                                           tokens[k].raw == ":" || tokens[k].raw == "="))))
    ++k;
  if (k > span.end && k < tokens.size() && is_number(tokens[k]) && !work.used[k]) {
    work.used[k] = true;
    if (tokens[k].value != span.value)
      work.reading.doubts.push_back(make_doubt(Reason::DirectionsDisagree, {written_text(tokens, span.first, k + 1)}));
  }
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (!is_number(tokens[p]) || work.used[p]) continue;
    const std::vector<std::size_t>& name = work.annotation.number_words[p].name;
    const auto names = [&](std::string_view w) {
      return std::any_of(name.begin(), name.end(), [&](std::size_t n) { return tokens[n].text == w; });
    };
    // Named as an azimuth, the surface's by its own name ("surface azimuth
    // 180°") or in brackets beside the facing surface ("a south-facing
    // array (azimuth 180°)"); "the sun is at zenith 37° and azimuth 165°"
    // is not.
    if (!(names("azimuth") || names("az")) || !(names("surface") || in_brackets_after(tokens, span.end, p))) continue;
    work.used[p] = true;
    if (tokens[p].value != span.value)
      work.reading.doubts.push_back(make_doubt(Reason::DirectionsDisagree, {written_text(tokens, span.first, span.end)}));
  }
}

// Degrees named as the surface's azimuth that disagree with the way it
// faces ("a south-facing roof ... surface azimuth 170°"), whichever step
// placed them.
void check_facing_agrees(ReadingWork& work, const Span& span) {
  for (const InputDecl& d : work.procedure.inputs) {
    if (!meaning_takes(d, SpanKind::Facing)) continue;
    const InputValue* value = proposed_value(work, d.symbol);
    const double* degrees = value ? std::get_if<double>(value) : nullptr;
    if (value && (!degrees || *degrees != span.value))
      work.reading.doubts.push_back(make_doubt(Reason::DirectionsDisagree, {written_text(work.tokens, span.first, span.end)}));
  }
}

}  // namespace

void place_facings(ReadingWork& work) {
  for (const Span& span : work.annotation.spans) {
    if (span.kind != SpanKind::Facing) continue;
    const std::vector<const InputDecl*> inputs = free_inputs(work, [&](const InputDecl& d) {
      return meaning_takes(d, SpanKind::Facing);
    });
    if (inputs.empty()) {
      // The surface's azimuth an earlier step took ("surface_azimuth =
      // 170") agrees or not.
      check_facing_agrees(work, span);
      continue;
    }
    if (inputs.size() != 1) {
      leave_unplaced(work, written_text(work.tokens, span.first, span.end));
      continue;
    }
    // Made from words, not written as a number: no words beside it to check.
    propose(work, inputs[0]->symbol, span.value, Proposer::TypedSpan);
    take_restated_facing(work, span);
  }
}

}  // namespace qv
