// Currents said step by step (list_recognisers.h): "discharged at 10 A for
// one hour, then 20 A for one hour, then charged at 5 A for one hour", each
// with the sign its words say and the step's length said with them; and the
// step's length said in a word ("hourly", "30-minute steps").
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

using namespace list_reading;

namespace {

// Most tokens between a sign and the direction it is said of in a
// statement of how currents are counted ("positive = discharge", "positive
// current denotes discharge", "charge negative").
constexpr std::size_t kConventionSpan = 3;

// The time step input: a number input of a kind with a dimension whose
// meaning speaks of a step ("length of each time step").
const InputDecl* step_input(const ReadingWork& work) {
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !proposed(work, d.symbol) && kind_dimension(work.model, d.kind) &&
        d.meaning.find("step") != std::string::npos)
      return &d;
  return nullptr;
}

// A duration written at k: a number or a count word and a unit of time, as
// a unit ("15 min") or a word ("one hour", "2 hours"); the text to place
// ("1 h") and the end, or none.
std::optional<std::pair<std::string, std::size_t>> duration_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k >= tokens.size()) return std::nullopt;
  std::string number;
  if (tokens[k].kind == TokenKind::Number) {
    number = tokens[k].raw;
    if (const std::optional<UnitRun> unit = read_unit_after(tokens, k))
      if (unit->unit.dim == parse_unit("s").value().dim) return std::pair{number + " " + unit->text, k + 1 + unit->tokens};
  } else if (const auto count = list_words().counts.find(tokens[k].text); count != list_words().counts.end()) {
    number = std::to_string(count->second);
  } else {
    return std::nullopt;
  }
  if (k + 1 >= tokens.size()) return std::nullopt;
  const auto unit = list_words().time_units.find(tokens[k + 1].text);
  if (unit == list_words().time_units.end()) return std::nullopt;
  return std::pair{number + " " + unit->second, k + 2};
}

// A sign said of a current at k: -1 a charge, +1 a discharge, 0 none.
int sign_word_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (is_word_of(list_words().charge, tokens, k)) return -1;
  if (is_word_of(list_words().discharge, tokens, k)) return 1;
  return 0;
}

bool written_signed(const AskToken& t) { return t.raw.starts_with('-') || t.raw.starts_with('+'); }

// One step of a list of currents: its value, the sign said of it (before
// it, "charged at 15 A", or after it, "5 A charging", "15 A of charging",
// "-30 A (charging)"), its duration when said ("for one hour") and how it
// is joined to the step before.
struct Step {
  std::size_t value = 0, first = 0, end = 0;
  std::optional<ValueUnit> unit;  // none where the unit is written after a later value
  int said = 0;                   // the sign said of this step alone
  bool said_before = false;       // said before the value, so it holds for the steps after it
  bool said_of_all = false;       // "both charging", "all discharge": said of its whole group
  bool then_before = false;       // "then" before it: it opens a group of its own
  std::string duration;
};

// The sign said right after the value that ends at k: "charging", "of
// charging", "of regenerative charging", "(charging)", "(both charging)",
// ", all discharge"; the step gets it and its end moves past it.
void read_sign_after(const std::vector<AskToken>& tokens, std::size_t k, Step& step) {
  std::size_t m = k;
  const bool bracket = raw_is(tokens, m, "(");
  const bool comma = !bracket && raw_is(tokens, m, ",");
  if (bracket || comma) ++m;
  const bool of = is_word(tokens, m, "of");
  if (of) ++m;
  const bool all = is_word_of(list_words().every, tokens, m);
  if (all) ++m;
  if (comma && !all) return;
  // One word that says what kind of charge ("regenerative") after "of".
  if (of && !sign_word_at(tokens, m) && tokens.size() > m + 1 && tokens[m].kind == TokenKind::Word) ++m;
  const int sign = sign_word_at(tokens, m);
  if (!sign) return;
  ++m;
  // A sign word that opens the next step ("20 A discharged at 35 A") is
  // that step's.
  if (!bracket && !of && !all && (is_word(tokens, m, "at") || (m < tokens.size() && tokens[m].kind == TokenKind::Number)))
    return;
  if (bracket && !raw_is(tokens, m++, ")")) return;
  step.said = sign;
  step.said_of_all = all;
  step.end = m;
}

// "[discharged] [at] 10 A [for one hour] [charging]" at k; a value whose
// unit is written after a later one ("10, 25 and 40 A") has none.
std::optional<Step> step_at(const ReadingWork& work, std::size_t k, const ListInput& currents) {
  const std::vector<AskToken>& tokens = work.tokens;
  Step step;
  step.first = k;
  if ((step.said = sign_word_at(tokens, k))) {
    step.said_before = true;
    ++k;
  }
  if (is_word(tokens, k, "at")) ++k;
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Number || work.used[k] || is_exponent(tokens, k))
    return std::nullopt;
  step.value = k;
  step.unit = value_unit_after(tokens, k);
  if (step.unit && !shift_into(*step.unit, currents)) return std::nullopt;
  k += 1 + (step.unit ? step.unit->tokens : 0);
  if (step.unit && is_word(tokens, k, "for"))
    if (const auto duration = duration_at(tokens, k + 1)) {
      step.duration = duration->first;
      k = duration->second;
    }
  step.end = k;
  if (!step.said) read_sign_after(tokens, k, step);
  return step;
}

// The words between two steps, from k: joiners (",", "and"), words that
// say one follows the other ("then", "finally") and stop words ("and is
// then charged"), or nothing between two values that each carry their
// unit ("10a 12a 8a"); the start of the next step and whether "then" was
// said, or none.
constexpr std::size_t kMaxStepGap = 5;

std::optional<std::pair<std::size_t, bool>> after_step_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  bool joined = false, then = false;
  std::size_t s = k;
  for (; s < tokens.size() && s < k + kMaxStepGap; ++s) {
    const AskToken& t = tokens[s];
    if (t.raw == "," || t.raw == ";" || t.text == "and") {
      joined = true;
    } else if (is_word_of(list_words().step_then, tokens, s)) {
      joined = then = true;
    } else if (!(t.kind == TokenKind::Word && is_stop_word(t.text) && !sign_word_at(tokens, s) && t.text != "at")) {
      break;
    }
  }
  if (!joined && s != k) return std::nullopt;
  return std::pair{s, then};
}

// The currents said step by step from p, each joined to the one before;
// the run ends at its last value with a unit.
std::vector<Step> step_run(const ReadingWork& work, std::size_t p, const ListInput& currents) {
  std::vector<Step> steps;
  for (std::optional<Step> step = step_at(work, p, currents); step;) {
    steps.push_back(*step);
    const auto next = after_step_joiner(work.tokens, step->end);
    if (!next) break;
    const bool glued = next->first == step->end;
    step = step_at(work, next->first, currents);
    if (step) step->then_before = next->second;
    if (step && glued && (!step->unit || !steps.back().unit)) break;
  }
  while (!steps.empty() && !steps.back().unit) steps.pop_back();
  return steps;
}

// The signs of the steps: each as its own words say; a sign said before a
// value holds for the steps after it ("discharged at 20 A, then 30 A");
// one said after the last of a group ("20 A and 35 A of discharge") or of
// all of it ("both charging") holds for the group, which "then" parts.
// A value written with its sign keeps it, its words only checked ("-30 A
// (charging)"). The values, or the step whose sign is not clear.
std::variant<JsonValue, std::size_t> signed_values(const std::vector<AskToken>& tokens, std::vector<Step>& steps,
                                                   const ListInput& currents) {
  for (std::size_t j = 0; j < steps.size(); ++j) {
    const Step& last = steps[j];
    if (!last.said || last.said_before || written_signed(tokens[last.value])) continue;
    for (std::size_t i = j; i > 0 && !steps[i].then_before && !steps[i - 1].said; --i) {
      // A value written with its sign keeps it ("40 A, -20 A and 10 A
      // discharge current"); whether a charge said after the last value
      // of a group holds for the values before it is not clear, unless it
      // is said of them all.
      if (written_signed(tokens[steps[i - 1].value])) {
        if (last.said_of_all && (last.said < 0) != tokens[steps[i - 1].value].raw.starts_with('-')) return i - 1;
        continue;
      }
      if (last.said < 0 && !last.said_of_all) return i - 1;
      steps[i - 1].said = last.said;
    }
  }
  JsonValue values = JsonValue::array();
  int held = 0;  // the sign said before an earlier value, holding on
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Step& st = steps[i];
    const ValueUnit unit = st.unit ? *st.unit : *std::find_if(steps.begin() + static_cast<std::ptrdiff_t>(i), steps.end(),
                                                              [](const Step& s) { return s.unit.has_value(); })->unit;
    const std::optional<JsonValue> v = number_as_written(tokens[st.value].raw, *shift_into(unit, currents));
    if (!v) return i;
    const bool is_signed = written_signed(tokens[st.value]);
    const bool negative = tokens[st.value].raw.starts_with('-');
    if (st.said_before) held = st.said;
    const int sign = st.said ? st.said : held;
    if (is_signed && sign && (st.said_before || !st.said || (sign < 0) != negative)) return i;
    if (!is_signed && i > 0 && !sign && steps[i - 1].said < 0 && !written_signed(tokens[steps[i - 1].value]))
      return i;  // "15 A charging, 20 A": whether the charge goes on is not clear
    values.push_back(sign < 0 && !is_signed ? negated(*v) : *v);
  }
  return values;
}

// A step's length glued to its noun, with the count of steps before it
// when said: "30-minute steps", "one-hour intervals", "3 one-hour steps",
// "three consecutive one-hour intervals"; the length to place, the count
// (0 when none is said) and the tokens to take.
struct StepPhrase {
  std::string duration;
  std::size_t count = 0, first = 0, end = 0;
};

// Where the words after a glued duration end when they are its steps: a
// step noun ("30-minute steps"), or the values given step by step, a mean
// over each step said or not ("15-minute average currents", "10-minute
// averages of 12, 8 A"): a step's mean is that step's value, which its
// length multiplies. The mean word is the phrase's to take.
std::optional<std::size_t> steps_after(const std::vector<AskToken>& tokens, std::size_t k) {
  const ListWords& words = list_words();
  if (is_word_of(words.step_noun, tokens, k) || is_word_of(words.step_value_noun, tokens, k)) return k;
  if (is_word_of(words.step_mean, tokens, k) &&
      (is_word_of(words.step_noun, tokens, k + 1) || is_word_of(words.step_value_noun, tokens, k + 1)))
    return k + 1;
  return std::nullopt;
}

std::optional<StepPhrase> step_phrase_at(const ReadingWork& work, std::size_t k) {
  const std::vector<AskToken>& tokens = work.tokens;
  const ListWords& words = list_words();
  StepPhrase phrase;
  std::optional<std::size_t> noun;
  if (written_in_digits(tokens[k]) && !work.used[k] && raw_is(tokens, k + 1, "-") && !tokens[k + 1].after_space &&
      k + 3 < tokens.size() && !tokens[k + 2].after_space && (noun = steps_after(tokens, k + 3))) {
    const auto unit = words.time_units.find(tokens[k + 2].text);
    if (unit == words.time_units.end()) return std::nullopt;
    phrase.duration = tokens[k].raw + " " + unit->second;
    phrase.end = *noun;
  } else if (const std::size_t dash = tokens[k].text.find('-'); tokens[k].kind == TokenKind::Word &&
             dash != std::string::npos && (noun = steps_after(tokens, k + 1))) {
    const auto count = words.counts.find(tokens[k].text.substr(0, dash));
    const auto unit = words.time_units.find(tokens[k].text.substr(dash + 1));
    if (count == words.counts.end() || unit == words.time_units.end()) return std::nullopt;
    phrase.duration = std::to_string(count->second) + " " + unit->second;
    phrase.end = *noun;
  } else {
    return std::nullopt;
  }
  phrase.first = k;
  if (phrase.first > 0 && is_word_of(words.successive, tokens, phrase.first - 1)) --phrase.first;
  if (const std::size_t c = phrase.first; c > 0 && !work.used[c - 1]) {
    if (const auto count = words.counts.find(tokens[c - 1].text); count != words.counts.end())
      phrase.count = count->second;
    else if (written_in_digits(tokens[c - 1]) && tokens[c - 1].raw.size() < 4)
      phrase.count = static_cast<std::size_t>(std::stoul(tokens[c - 1].raw));
    if (phrase.count) --phrase.first;
  }
  return phrase;
}

// The step said in one word ("hourly currents") or glued to its steps
// ("30-minute steps"), when the step input has no value yet; a count of
// steps said with it ("3 one-hour steps") is checked against the currents.
void read_step_words(ReadingWork& work, const InputDecl* dt, const std::optional<ListInput>& currents) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::optional<StepPhrase> phrase = step_phrase_at(work, k);
    if (!phrase || !phrase->count || !currents) continue;
    const std::size_t n = placed_length(work, *currents->decl);
    if (n && n != phrase->count) {
      work.reading.doubts.push_back(make_doubt(Reason::ListLengthUnclear, {currents->decl->symbol}));
      return;
    }
    take(work, phrase->first, phrase->first + 1);
  }
  if (!dt || proposed(work, dt->symbol)) return;
  // A step written as a duration ("hourly steps of 1 h") is the number
  // step's to place.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (!work.used[k] && tokens[k].kind == TokenKind::Number && duration_at(tokens, k)) return;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (const auto word = list_words().step_words.find(tokens[k].text); word != list_words().step_words.end()) {
      take(work, k, k + 1);
      propose(work, dt->symbol, word->second, Proposer::WrittenList, k, k + 1);
      return;
    }
    if (const std::optional<StepPhrase> phrase = step_phrase_at(work, k)) {
      take(work, phrase->first, phrase->end);
      propose(work, dt->symbol, phrase->duration, Proposer::WrittenList, phrase->first, phrase->end);
      return;
    }
  }
}

// The length said of every step after the last one: ", one hour each",
// "each held for one hour", "each for 15 min"; the length and the end.
constexpr std::size_t kMaxEachGap = 2;

std::optional<std::pair<std::string, std::size_t>> length_of_each(const std::vector<AskToken>& tokens, std::size_t k) {
  if (raw_is(tokens, k, ",")) ++k;
  if (const auto duration = duration_at(tokens, k); duration && is_word_of(list_words().every, tokens, duration->second))
    return std::pair{duration->first, duration->second + 1};
  if (!is_word_of(list_words().every, tokens, k)) return std::nullopt;
  for (std::size_t m = k + 1; m < tokens.size() && m <= k + 1 + kMaxEachGap; ++m) {
    if (const auto duration = duration_at(tokens, m)) return duration;
    if (tokens[m].kind != TokenKind::Word) return std::nullopt;
  }
  return std::nullopt;
}

// The currents input that counts a discharge positive, when still open.
std::optional<ListInput> step_currents(const ReadingWork& work) {
  for (const ListInput& in : open_vector_inputs(work))
    if (in.decl->meaning.find("positive on discharge") != std::string::npos) return in;
  return std::nullopt;
}

// Whether the direction word at k is a word of a quantity's name: of the
// asked words ("net charge removed"), or with a word beside it, or the
// two before it, as a meaning of the capability writes them ("state of
// charge", "charge delivered").
bool names_quantity(const ReadingWork& work, std::size_t k) {
  const NounPhrase& asked = work.annotation.asked_phrase;
  for (const std::vector<std::size_t>* at : {&asked.head_positions, &asked.complement_positions})
    if (std::find(at->begin(), at->end(), k) != at->end()) return true;
  const std::vector<AskToken>& tokens = work.tokens;
  const auto phrase = [&](std::size_t first, std::size_t end) {
    std::string out;
    for (std::size_t j = first; j < end; ++j) out += (j > first ? " " : "") + to_lower_case(tokens[j].text);
    return out;
  };
  std::vector<std::string> phrases;
  if (k >= 2) phrases.push_back(phrase(k - 2, k + 1));
  if (k >= 1) phrases.push_back(phrase(k - 1, k + 1));
  if (k + 1 < tokens.size()) phrases.push_back(phrase(k, k + 2));
  const auto said = [&](const std::string& meaning) {
    const std::string m = to_lower_case(meaning);
    return std::any_of(phrases.begin(), phrases.end(), [&](const std::string& p) { return m.find(p) != std::string::npos; });
  };
  return std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                     [&](const InputDecl& d) { return said(d.meaning); }) ||
         std::any_of(work.procedure.outputs.begin(), work.procedure.outputs.end(),
                     [&](const OutputDecl& o) { return said(o.meaning); });
}

// The sign a statement of how currents are counted gives the direction
// word at k ("positive = discharge" +1, "neg = charging" +1 for a charge
// counted negative, "charge positive" -1): +1 where it agrees with a
// discharge counted positive, -1 where it says the other way, 0 where no
// sign is said beside it within its clause.
int convention_at(const std::vector<AskToken>& tokens, std::size_t k, int direction) {
  static const LexiconWords& positive = role_words("sign_convention_positive");
  static const LexiconWords& negative = role_words("sign_convention_negative");
  const auto sign_of = [&](const AskToken& t) {
    if (t.kind == TokenKind::Word) return positive.contains(t.text) ? 1 : negative.contains(t.text) ? -1 : 0;
    return t.raw == "+" ? 1 : 0;
  };
  for (std::size_t b = k, n = 0; b > 0 && n < kConventionSpan && !ends_clause(tokens[b - 1]); --b, ++n)
    if (const int sign = sign_of(tokens[b - 1])) return sign * direction;
  for (std::size_t a = k + 1, n = 0; a < tokens.size() && n < kConventionSpan && !ends_clause(tokens[a]); ++a, ++n)
    if (const int sign = sign_of(tokens[a])) return sign * direction;
  return 0;
}

}  // namespace

// Whether a phrase of the lexicon that says a current charges the store ("into the pack", "into the battery") opens at k: a current
// said to flow into it charges it, as "charging" says.
bool charge_phrase_at(const std::vector<AskToken>& tokens, std::size_t k) {
  static const std::vector<std::vector<std::string>> phrases = [] {
    std::vector<std::vector<std::string>> out;
    for (const JsonValue& row : reader_lexicon().section("list_words")) {
      if (row_text(row, "role") != "charge_into") continue;
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<std::string> words;
        for (std::size_t at = 0; at < form.size();) {
          const std::size_t end = std::min(form.find(' ', at), form.size());
          words.emplace_back(form.substr(at, end - at));
          at = end + 1;
        }
        if (words.size() > 1) out.push_back(std::move(words));
      }
    }
    return out;
  }();
  return std::any_of(phrases.begin(), phrases.end(), [&](const std::vector<std::string>& words) {
    if (k + words.size() > tokens.size()) return false;
    for (std::size_t j = 0; j < words.size(); ++j)
      if (tokens[k + j].kind != TokenKind::Word || to_lower_case(tokens[k + j].text) != words[j]) return false;
    return true;
  });
}

std::optional<Doubt> current_sign_unread(const ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* currents = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.meaning.find("positive on discharge") != std::string::npos && work.placed.contains(d.symbol)) currents = &d;
  if (currents == nullptr) return std::nullopt;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const int direction = charge_phrase_at(tokens, k) ? -1 : sign_word_at(tokens, k);
    if (direction == 0 || names_quantity(work, k)) continue;
    const int convention = convention_at(tokens, k, direction);
    // Counted the other way ("charge positive", "discharge negative"): the
    // values as written would count each step backwards.
    if (convention < 0) return make_doubt(Reason::SignNotRead, {written_text(tokens, k, k + 1), currents->symbol});
    // A charge said of no step ("charge currents 20, 10 A") leaves the
    // values as written, each a discharge.
    if (convention == 0 && direction < 0 && !work.used[k])
      return make_doubt(Reason::SignNotRead, {written_text(tokens, k, k + 1), currents->symbol});
  }
  return std::nullopt;
}

void read_steps(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::optional<ListInput> currents = step_currents(work);
  if (!currents) return;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<Step> steps = step_run(work, p, *currents);
    // A run that says no sign, no order and no length is a list typed by
    // its unit ("10, 25, 40, -20 A").
    if (steps.size() < kLeastTypedRun ||
        std::none_of(steps.begin(), steps.end(),
                     [](const Step& s) { return s.said || s.then_before || !s.duration.empty(); }))
      continue;
    std::size_t end = steps.back().end;
    take(work, steps.front().first, end);
    const std::variant<JsonValue, std::size_t> values = signed_values(tokens, steps, *currents);
    if (const std::size_t* unclear = std::get_if<std::size_t>(&values)) {
      const Step& st = steps[*unclear];
      const std::size_t value_end = st.value + 1 + (st.unit ? st.unit->tokens : 0);
      work.reading.doubts.push_back(make_doubt(Reason::StepSignUnclear, {written_text(tokens, st.value, value_end)}));
      return;
    }
    // Every step as long as the first, or the length said of each after
    // the last ("20 A, then 30 A, one hour each"; "... 10 A for one hour each").
    std::string length = steps[0].duration;
    const bool last_alone = std::all_of(steps.begin(), steps.end() - 1, [](const Step& s) { return s.duration.empty(); });
    if (last_alone && !steps.back().duration.empty() && is_word_of(list_words().every, tokens, end)) {
      length = steps.back().duration;
      ++end;
    } else if (std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.duration != length; })) {
      work.reading.doubts.push_back(make_doubt(Reason::StepsUnequal, {currents->decl->symbol}));
      return;
    } else if (const auto each = length.empty() ? length_of_each(tokens, end) : std::nullopt) {
      length = each->first;
      end = each->second;
    }
    take(work, steps.front().first, end);
    propose(work, currents->decl->symbol, std::get<JsonValue>(values), Proposer::WrittenList, steps.front().first, end);
    if (const InputDecl* dt = step_input(work); dt && !length.empty())
      propose(work, dt->symbol, length, Proposer::WrittenList, steps.front().first, end);
    return;
  }
}

void read_step_lengths(ReadingWork& work) {
  std::optional<ListInput> currents;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "vector" && d.meaning.find("positive on discharge") != std::string::npos)
      currents = ListInput{&d, std::nullopt};
  read_step_words(work, step_input(work), currents);
}

}  // namespace qv
