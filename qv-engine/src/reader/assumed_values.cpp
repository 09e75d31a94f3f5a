// Values that restate what the capability assumes (assumed_values.h).
#include "reader/assumed_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "reader/lexicon.h"
#include "reader/question_text.h"
#include "reader/recogniser_words.h"
#include "reader/words.h"

namespace qv {

namespace {

// Two values in SI agree to this share of the larger: "25 degC" is 298.15 K
// whichever way it was written.
constexpr double kAgreement = 1e-9;
// Words on either side of a value (its units and other values' not
// counted), within its sentence, where a word of the assumption ties the
// value to it ("the curve was measured at 1.225 kg/m^3", "reference
// parameters at 1000 W/m^2 and 25 degC").
constexpr std::size_t kWordsAround = 6;
// Most describing words between a rating and the thing it rates ("a 33 kV
// three-phase short line"), and before it after the article ("a short 33
// kV line"): more are a clause of their own.
constexpr std::size_t kMostDescribingWords = 3;
constexpr std::size_t kMostWordsBeforeRating = 2;
// Most tokens between a value and the brackets around it ("(circuit C-12,
// 85 km)", "(we're up at about 3000 m)"): more are no aside of one thing.
constexpr std::size_t kMostTokensInBrackets = 12;
// Words of a clause before a condition that contradicts an assumption
// where a word may leave it out ("neglect load damping and secondary
// control").
constexpr std::size_t kConditionWordsBefore = 5;
// The most assumptions whose stated values one thread keeps read: a model
// has a few hundred at most.
constexpr std::size_t kMaxReadAssumptions = 4096;

// A value with its unit, in SI.
struct Quantity {
  double si = 0.0;
  ParsedUnit unit;
  std::size_t tokens = 0;  // the number's and its unit's
  std::optional<UnitRun> run;
};

// The quantity the tokens from p say when a unit follows the number at p.
std::optional<Quantity> quantity_at(const std::vector<AskToken>& tokens, std::size_t p) {
  if (tokens[p].kind != TokenKind::Number) return std::nullopt;
  std::optional<UnitRun> run = read_unit_after(tokens, p);
  if (!run) return std::nullopt;
  const double si = tokens[p].value * run->unit.factor + run->unit.offset;
  return Quantity{si, run->unit, 1 + run->tokens, std::move(run)};
}

// quantity_at of the question's own tokens, from the unit the annotation
// read after each token once (asked for many values of every reading).
std::optional<Quantity> quantity_said(const ReadingWork& work, std::size_t p) {
  if (p >= work.tokens.size() || work.tokens[p].kind != TokenKind::Number) return std::nullopt;
  const std::optional<UnitRun>& run = work.annotation.unit_after_token(p);
  if (!run) return std::nullopt;
  const double si = work.tokens[p].value * run->unit.factor + run->unit.offset;
  return Quantity{si, run->unit, 1 + run->tokens, run};
}

// quantity_at of a value written alone ("1.225 kg/m^3"), read once per
// thread: the values a reading leaves are asked again by the checks of
// every reading. Past the bound the reads are begun again; the reference
// handed out is good until the next call.
const std::optional<Quantity>& quantity_alone(const std::string& written) {
  thread_local std::unordered_map<std::string, std::optional<Quantity>> read;
  if (const auto it = read.find(written); it != read.end()) return it->second;
  if (read.size() >= kMaxReadAssumptions) read.clear();
  const std::vector<AskToken>& alone = tokens_of_text(written);
  return read.emplace(written, alone.empty() ? std::nullopt : quantity_at(alone, 0)).first->second;
}

bool agree(double a, double b) { return std::fabs(a - b) <= kAgreement * std::max(std::fabs(a), std::fabs(b)); }

bool is_mark(const AskToken& t, std::string_view marks) {
  return t.kind == TokenKind::Symbol && t.raw.size() == 1 && marks.find(t.raw[0]) != std::string_view::npos;
}

// Whether a piece of an assumption bounds a value rather than states one:
// "0.5 < rho < 1.6 kg/m^3", "pressure > 0 (default 101325 Pa)".
bool bounds(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  for (std::size_t k = first; k < end; ++k)
    if (tokens[k].kind == TokenKind::Symbol && tokens[k].raw.find_first_of("<>=") != std::string::npos) return true;
  return false;
}

// The values an assumption states with a unit: "reference conditions 1000
// W/m^2 and 25 degC" states two. A piece between commas that bounds a value
// states none; a number glued after a mark ("1/8 hPa") is no value alone.
std::vector<Quantity> stated_in(std::string_view assumption) {
  std::vector<Quantity> out;
  const std::vector<AskToken>& tokens = tokens_of_text(assumption);
  for (std::size_t first = 0; first < tokens.size();) {
    std::size_t end = first;
    while (end < tokens.size() && !is_mark(tokens[end], ",;")) ++end;
    if (!bounds(tokens, first, end))
      for (std::size_t p = first; p < end; ++p)
        if (p == first || tokens[p].after_space)
          if (std::optional<Quantity> q = quantity_at(tokens, p)) out.push_back(std::move(*q));
    first = end + 1;
  }
  return out;
}

// stated_in of an assumption, read once per thread: an assumption is the
// model's text, asked again for every value of every reading. Past the
// bound (many models read in one thread) the reads are dropped and begun
// again; the reference handed out is good until the next call.
const std::vector<Quantity>& assumed_quantities(const std::string& assumption) {
  thread_local std::unordered_map<std::string, std::vector<Quantity>> read;
  if (const auto it = read.find(assumption); it != read.end()) return it->second;
  if (read.size() >= kMaxReadAssumptions) read.clear();
  return read.emplace(assumption, stated_in(assumption)).first->second;
}

// Whether the token is a number the text written of a value opens with:
// the value's text is its tokens as written, the first one first, so a
// token that does not open it needs no text made. Of no tokens, any may.
bool opens_written(const AskToken& t, std::string_view written, std::size_t count) {
  return t.kind == TokenKind::Number && (count == 0 || written.starts_with(t.raw));
}

// Where the value written so stands in the question, or none.
std::optional<std::size_t> place_of(const std::vector<AskToken>& tokens, const std::string& written, std::size_t count) {
  for (std::size_t p = 0; p + count <= tokens.size(); ++p)
    if (opens_written(tokens[p], written, count) && written_text(tokens, p, p + count) == written) return p;
  return std::nullopt;
}

// The words of an assumption that say what it is of: its words but the
// stop words and the units of its values ("curve", "measured" of "curve
// measured at 1.225 kg/m^3"); with strict, only those that no input's
// meaning holds, which tie a value to the assumption and to no input.
std::vector<std::string> words_of(const ReadingWork& work, std::string_view assumption, bool strict) {
  const std::vector<AskToken>& tokens = tokens_of_text(assumption);
  std::vector<bool> unit(tokens.size(), false);
  for (std::size_t p = 0; p < tokens.size(); ++p)
    if (const std::optional<Quantity> q = quantity_at(tokens, p))
      for (std::size_t k = p; k < p + q->tokens && k < tokens.size(); ++k) unit[k] = true;
  std::vector<std::string> out;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || unit[k] || is_stop_word(tokens[k].text)) continue;
    std::string word = normalize_word(tokens[k].text);
    // The content words of each input's meaning are read once per index.
    if (strict && std::any_of(work.words.inputs.begin(), work.words.inputs.end(), [&](const InputWords& input) {
          return std::find(input.meaning_words.begin(), input.meaning_words.end(), word) != input.meaning_words.end();
        }))
      continue;
    out.push_back(std::move(word));
  }
  return out;
}

// Whether one of the words stands within kWordsAround words of [first,
// end) in the same sentence, at `only_at` where that is a position; a stop
// word or a word of a unit ("W" of "W/m^2") is passed over.
bool tied_by(const ReadingWork& work, std::size_t first, std::size_t end, const std::vector<std::string>& words,
             std::size_t only_at = std::string::npos) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t seen = 0;
  const auto one_of = [&](std::size_t k) {
    if (tokens[k].kind != TokenKind::Word || work.unit_token[k] || is_stop_word(tokens[k].text)) return false;
    ++seen;
    return (only_at == std::string::npos || k == only_at) &&
           std::find(words.begin(), words.end(), normalize_word(tokens[k].text)) != words.end();
  };
  for (std::size_t k = first; k > 0 && seen < kWordsAround && !is_mark(tokens[k - 1], ".;?!:"); --k)
    if (one_of(k - 1)) return true;
  seen = 0;
  for (std::size_t k = end; k < tokens.size() && seen < kWordsAround && !is_mark(tokens[k], ".;?!:"); ++k)
    if (one_of(k)) return true;
  return false;
}

// How many number inputs of the capability with no value proposed could
// take a value in this unit.
std::size_t inputs_taking(const ReadingWork& work, const std::optional<UnitRun>& run) {
  return static_cast<std::size_t>(
      std::count_if(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
        return is_number_input(input) && !proposed(work, input.symbol) && unit_fit(work, input, run).fits;
      }));
}

// The assumption a value restates: one that states a value equal to it,
// with one of the assumption's words beside it; or none.
const std::string* restated(const ReadingWork& work, const Quantity& said, std::size_t first, std::size_t end) {
  for (const std::string& assumption : work.procedure.assumptions)
    for (const Quantity& assumed : assumed_quantities(assumption))
      if (assumed.unit.dim == said.unit.dim && agree(assumed.si, said.si) &&
          tied_by(work, first, end, words_of(work, assumption, false)))
        return &assumption;
  return nullptr;
}

// What a value left over says of the capability's assumptions: none, one it
// restates, or one of its kind that it contradicts.
struct Verdict {
  const std::string* assumption = nullptr;
  bool restates = false;
  std::size_t first = 0, end = 0;  // where the value is written
};

// The assumption a bare number restates: one that states a value of that
// number in the unit it is written in ("the 1.225 curve", "the standard
// curve (1.225)" of a curve measured at 1.225 kg/m^3), with one of the
// assumption's words beside it, where no input of the capability could
// still take a value of its kind; or none.
const std::string* restated_bare(const ReadingWork& work, double number, std::size_t first, std::size_t end) {
  for (const std::string& assumption : work.procedure.assumptions)
    for (const Quantity& assumed : assumed_quantities(assumption))
      if (agree((assumed.si - assumed.unit.offset) / assumed.unit.factor, number) &&
          inputs_taking(work, assumed.run) == 0 && tied_by(work, first, end, words_of(work, assumption, false)))
        return &assumption;
  return nullptr;
}

Verdict judge(const ReadingWork& work, const std::string& written) {
  // A capability that states no assumption has none a value says.
  if (work.procedure.assumptions.empty()) return {};
  const std::vector<AskToken>& alone = tokens_of_text(written);
  const std::optional<Quantity> said = quantity_alone(written);
  if (!said && alone.size() == 1 && alone[0].kind == TokenKind::Number)
    if (const std::optional<std::size_t> at = place_of(work.tokens, written, 1))
      if (const std::string* assumption = restated_bare(work, alone[0].value, *at, *at + 1))
        return {assumption, true, *at, *at + 1};
  // Only a value alone with its unit ("1.225 kg/m^3", never "rho = 1.2
  // kg/m^3"), that no input of the capability could still take.
  if (!said || said->tokens != alone.size() || inputs_taking(work, said->run) > 0) return {};
  const std::optional<std::size_t> at = place_of(work.tokens, written, alone.size());
  if (!at) return {};
  const std::size_t end = *at + alone.size();
  if (const std::string* assumption = restated(work, *said, *at, end)) return {assumption, true, *at, end};
  // One that contradicts an assumption of its kind needs a word of the
  // assumption beside it that no input's meaning holds ("measured at 1.20
  // kg/m^3" against a curve measured at 1.225 kg/m^3).
  for (const std::string& assumption : work.procedure.assumptions)
    for (const Quantity& assumed : assumed_quantities(assumption))
      if (assumed.unit.dim == said->unit.dim && tied_by(work, *at, end, words_of(work, assumption, true)))
        return {&assumption, false};
  return {};
}

// The values with a unit an input's meaning states the input at: from the
// lexicon's "at" word to the end of its piece ("wind speed at 10 m", "DC
// rating at 1000 W/m^2 and 25 degC", "(at 800 W/m^2, 20 degC air, 1 m/s
// wind)"). A default or an example ("default 101325 Pa") is said without
// "at" and is no condition; a piece ends at a bracket or a semicolon.
std::vector<Quantity> conditions_in(std::string_view meaning) {
  static const LexiconWords& at_words = role_words("at");
  std::vector<Quantity> out;
  const std::vector<AskToken>& tokens = tokens_of_text(meaning);
  bool in_condition = false;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (is_mark(tokens[p], "();")) in_condition = false;
    if (recognise::is_word_in(tokens[p], at_words)) in_condition = true;
    if (!in_condition) continue;
    if (std::optional<Quantity> q = quantity_at(tokens, p)) {
      p += q->tokens - 1;
      out.push_back(std::move(*q));
    }
  }
  return out;
}

// conditions_in of an input's meaning, read once per thread as
// assumed_quantities reads an assumption.
const std::vector<Quantity>& condition_quantities(const std::string& meaning) {
  thread_local std::unordered_map<std::string, std::vector<Quantity>> read;
  if (const auto it = read.find(meaning); it != read.end()) return it->second;
  if (read.size() >= kMaxReadAssumptions) read.clear();
  return read.emplace(meaning, conditions_in(meaning)).first->second;
}

// Whether the value at [first, end) says again a condition of `input`'s
// meaning: one of its condition values equals it.
bool is_condition_of(const InputDecl& input, const Quantity& said) {
  const std::vector<Quantity>& conditions = condition_quantities(input.meaning);
  return std::any_of(conditions.begin(), conditions.end(), [&](const Quantity& c) {
    return c.unit.dim == said.unit.dim && agree(c.si, said.si);
  });
}

// The input whose value placed the value at [first, end) stands beside and
// whose meaning states the condition the value says again ("a 5 kW array
// (rated at 1000 W/m^2 and 25 degC)" of a DC rating at 1000 W/m^2 and 25
// degC, "wind speed (at 10 m) of 2 m/s" of the wind speed at 10 m), or
// null. Beside: in one sentence, at most kWordsAround words apart, with no
// number between but other values of the same condition.
const InputDecl* condition_restated(const ReadingWork& work, const Quantity& said, std::size_t first,
                                    std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (const PlacedValue& placed : work.placed_values) {
    const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                    [&](const InputDecl& d) { return d.symbol == placed.symbol; });
    if (input == work.procedure.inputs.end() || !is_number_input(*input) || !is_condition_of(*input, said)) continue;
    const std::size_t from = std::min(end, placed.end), to = std::max(first, placed.first);
    if (first < placed.end && placed.first < end) continue;
    std::size_t words = 0;
    bool beside = true;
    for (std::size_t k = from; k < to && beside; ++k) {
      if (is_mark(tokens[k], ".;?!")) beside = false;
      if (tokens[k].kind == TokenKind::Word && !work.unit_token[k] && ++words > kWordsAround) beside = false;
      if (tokens[k].kind == TokenKind::Number) {
        const std::optional<Quantity> other = quantity_said(work, k);
        beside = other && is_condition_of(*input, *other);
        if (beside) k += other->tokens - 1;
      }
    }
    if (beside) return &*input;
  }
  return nullptr;
}

// The meaning of the input whose condition a value left over says again,
// as condition_restated finds it, for a value alone with its unit that no
// input of the capability could still take; or none.
std::optional<std::string> restated_condition(const ReadingWork& work, const std::string& written) {
  const std::vector<AskToken>& alone = tokens_of_text(written);
  const std::optional<Quantity> said = quantity_alone(written);
  if (!said || said->tokens != alone.size() || inputs_taking(work, said->run) > 0) return std::nullopt;
  const std::optional<std::size_t> at = place_of(work.tokens, written, alone.size());
  if (!at) return std::nullopt;
  if (const InputDecl* input = condition_restated(work, *said, *at, *at + alone.size())) return input->meaning;
  return std::nullopt;
}

}  // namespace

bool ties_assumed_value(const ReadingWork& work, std::size_t k) {
  return std::any_of(work.assumed_values.begin(), work.assumed_values.end(), [&](const AssumedValue& a) {
    return tied_by(work, a.first, a.end, words_of(work, *a.assumption, false), k);
  });
}

bool states_another_condition(const ReadingWork& work, std::size_t p, std::size_t noun) {
  const std::optional<Quantity> said = quantity_said(work, p);
  if (!said || noun >= work.tokens.size()) return false;
  const std::string thing = normalize_word(work.tokens[noun].text);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    const std::vector<Quantity>& conditions = condition_quantities(input.meaning);
    const bool of_its_kind = std::any_of(conditions.begin(), conditions.end(),
                                         [&](const Quantity& c) { return c.unit.dim == said->unit.dim; });
    if (!of_its_kind || is_condition_of(input, *said)) continue;
    const std::vector<std::string>& meaning = work.words.inputs[i].meaning_words;
    if (std::find(meaning.begin(), meaning.end(), thing) != meaning.end()) return true;
  }
  return false;
}

void take_assumed_values(ReadingWork& work) {
  if (work.procedure.assumptions.empty()) return;
  const std::vector<AskToken>& tokens = work.tokens;
  struct Restating {
    std::size_t first = 0, end = 0;
    const std::string* assumption = nullptr;
    bool taken = false;
  };
  std::vector<Restating> restating;
  const auto take_one = [&](Restating& r) {
    work.reading.assumed.push_back(written_text(tokens, r.first, r.end) + " (" + *r.assumption + ")");
    work.assumed_values.push_back({r.first, r.end, r.assumption});
    take(work, r.first, r.end);
    r.taken = true;
  };
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || work.used[p]) continue;
    const std::optional<UnitRun>& run = work.annotation.unit_after_token(p);
    if (!run) continue;
    const Quantity said{tokens[p].value * run->unit.factor + run->unit.offset, run->unit, 1 + run->tokens, run};
    const std::string* assumption = restated(work, said, p, p + said.tokens);
    if (!assumption) continue;
    Restating& r = restating.emplace_back(Restating{p, p + said.tokens, assumption, false});
    std::size_t of_its_kind = 0;
    for (std::size_t q = 0; q < tokens.size(); ++q) {
      const std::optional<UnitRun>& other = work.annotation.unit_after_token(q);
      if (tokens[q].kind == TokenKind::Number && !work.used[q] && other && other->unit.dim == said.unit.dim) ++of_its_kind;
    }
    if (of_its_kind > inputs_taking(work, run)) take_one(r);
  }
  // The values of one assumption said together ("reference parameters
  // (1000 W/m^2, 25 degC)") restate it together: where one is taken as the
  // assumption's, so is the other, whichever input its kind could go to
  // (the cell temperature the question may not state).
  static const LexiconWords& and_words = role_words("and");
  const auto listed_with = [&](const Restating& a, const Restating& b) {
    std::size_t k = a.end;
    if (k < tokens.size() && is_mark(tokens[k], ",")) ++k;
    if (k < tokens.size() && tokens[k].kind == TokenKind::Word && and_words.contains(tokens[k].text)) ++k;
    return k == b.first && k > a.end;
  };
  for (bool more = true; more;) {
    more = false;
    for (Restating& r : restating) {
      if (r.taken) continue;
      const bool beside_taken = std::any_of(restating.begin(), restating.end(), [&](const Restating& o) {
        return o.taken && o.assumption == r.assumption && (listed_with(o, r) || listed_with(r, o));
      });
      if (beside_taken && !work.used[r.first]) {
        take_one(r);
        more = true;
      }
    }
  }
}

void confirm_assumed_values(ReadingWork& work) {
  Reading& reading = work.reading;
  if (reading.unplaced.empty()) return;
  std::vector<std::string> left;
  for (std::string& written : reading.unplaced) {
    const Verdict verdict = judge(work, written);
    if (!verdict.assumption) {
      if (const std::optional<std::string> condition = restated_condition(work, written)) {
        --reading.unread;
        reading.assumed.push_back(written + " (" + *condition + ")");
        continue;
      }
      left.push_back(std::move(written));
      continue;
    }
    --reading.unread;
    if (verdict.restates) {
      reading.assumed.push_back(written + " (" + *verdict.assumption + ")");
      work.assumed_values.push_back({verdict.first, verdict.end, verdict.assumption});
    } else
      reading.doubts.push_back(make_doubt(Reason::AssumptionDiffers, {written, *verdict.assumption}));
  }
  reading.unplaced = std::move(left);
}

// ---------------------------------------------------------------------------
// Ratings said again

namespace {

// A word that may describe a thing between its article and its noun: no
// stop word, verb or connector ("three-phase", "short", "transmission").
bool describing_word(const ReadingWork& work, std::size_t k) {
  const AskToken& t = work.tokens[k];
  return t.kind == TokenKind::Word && !work.unit_token[k] && !is_stop_word(normalize_word(t.text)) &&
         !is_verb_word(t.text) && !is_connector_word(t.text);
}

// The position of the noun of the rated thing after a value ending at e,
// past describing words and other ratings ("300 km" of "a 500 kV, 300 km
// transmission line"); none where anything else comes first.
std::optional<std::size_t> rated_thing_after(const ReadingWork& work, std::size_t e, bool work_on_thing = false) {
  static const LexiconWords& things = role_words("rated_thing");
  static const LexiconWords& works = role_words("rated_work");
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t describing = 0;
  while (e < tokens.size()) {
    const std::size_t v = is_mark(tokens[e], ",") && e + 1 < tokens.size() ? e + 1 : e;
    if (const std::optional<Quantity> q = quantity_said(work, v)) {
      e = v + q->tokens;
      continue;
    }
    if (recognise::is_word_in(tokens[e], things) || (work_on_thing && recognise::is_word_in(tokens[e], works))) return e;
    if (!describing_word(work, e) || ++describing > kMostDescribingWords) return std::nullopt;
    ++e;
    // A describing word written with a hyphen ("earth-fault") is one.
    if (e + 1 < tokens.size() && is_mark(tokens[e], "-") && !tokens[e].after_space && !tokens[e + 1].after_space &&
        tokens[e + 1].kind == TokenKind::Word)
      e += 2;
  }
  return std::nullopt;
}

// Whether an article or owner opens the run of ratings and describing words
// that ends before p ("a short 33 kV", "the 150 km"), or the start of the
// message's text or of a sentence or clause does, as a terse message drops
// the article ("rural 22 kV spur (...)", "Re the feeder: 33 kV line, ...").
bool opened_by_article(const ReadingWork& work, std::size_t p) {
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& owners = role_words("owner");
  const std::vector<AskToken>& tokens = work.tokens;
  std::size_t describing = 0;
  for (std::size_t k = p; k > 0; --k) {
    const AskToken& t = tokens[k - 1];
    if (recognise::is_word_in(t, articles) || recognise::is_word_in(t, owners)) return true;
    if (is_mark(t, ".:;!?")) return k < p;
    if (work.unit_token[k - 1] || t.kind == TokenKind::Number || is_mark(t, ",")) continue;
    if (!describing_word(work, k - 1) || ++describing > kMostWordsBeforeRating) return false;
  }
  return true;
}

// Where a value left over stands: its number written so, on no placed value
// and nothing set aside; or none.
std::optional<std::size_t> left_over_at(const ReadingWork& work, const std::string& written, std::size_t count) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p + count <= tokens.size(); ++p) {
    if (!opens_written(tokens[p], written, count) || written_text(tokens, p, p + count) != written) continue;
    const bool placed = std::any_of(work.placed_values.begin(), work.placed_values.end(),
                                    [&](const PlacedValue& v) { return v.first <= p && p < v.end; });
    const bool aside = std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) !=
                       work.set_aside_tokens.end();
    if (!placed && !aside) return p;
  }
  return std::nullopt;
}

// Whether a value left over is written, on no placed value, among the
// tokens already set aside: a rating set aside with the ratings before it
// ("80 km" of "a 220 kV, 60 Hz, 80 km line", the run from "60 Hz" to
// "line" set aside whole).
bool set_aside_with_others(const ReadingWork& work, const std::string& written, std::size_t count) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p + count <= tokens.size(); ++p) {
    if (!opens_written(tokens[p], written, count) || written_text(tokens, p, p + count) != written) continue;
    const bool placed = std::any_of(work.placed_values.begin(), work.placed_values.end(),
                                    [&](const PlacedValue& v) { return v.first <= p && p < v.end; });
    if (!placed && std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) !=
                       work.set_aside_tokens.end())
      return true;
  }
  return false;
}

// The value placed on an input that is written as the same quantity (its
// number, with its unit or without), or null.
const PlacedValue* placed_as(const ReadingWork& work, const Quantity& said) {
  for (const PlacedValue& v : work.placed_values) {
    const std::optional<Quantity> q = quantity_said(work, v.first);
    if (q && v.end - v.first <= q->tokens && q->unit.dim == said.unit.dim && agree(q->si, said.si)) return &v;
  }
  return nullptr;
}

// The side words (the lexicon's "higher_side" and "lower_side": "primary",
// "secondary", ...) an input's meaning holds.
std::vector<std::string> side_words_of(const InputDecl& input) {
  static const LexiconWords& higher = role_words("higher_side");
  static const LexiconWords& lower = role_words("lower_side");
  std::vector<std::string> out;
  for (const std::string& w : content_words(input.meaning))
    if (higher.contains(w) || lower.contains(w)) out.push_back(w);
  return out;
}

// Whether a value said of a side ("referred to the 480 V side") names the
// side the capability's other values are on: the value is placed on the
// rating of one side ("rated primary voltage"), and the inputs whose
// meanings name a side name that one alone ("referred to the primary").
bool names_the_values_side(const ReadingWork& work, std::size_t noun, const std::string& symbol) {
  static const LexiconWords& sides = role_words("side_noun");
  if (noun >= work.tokens.size() || !recognise::is_word_in(work.tokens[noun], sides)) return false;
  const InputDecl* rating = nullptr;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.symbol == symbol) rating = &d;
  const std::vector<std::string> own = rating ? side_words_of(*rating) : std::vector<std::string>{};
  if (own.size() != 1) return false;
  bool referred = false;
  for (const InputDecl& d : work.procedure.inputs) {
    if (&d == rating || d.kind == rating->kind) continue;
    for (const std::string& w : side_words_of(d)) {
      if (w != own.front()) return false;
      referred = true;
    }
  }
  return referred;
}

// The noun of the thing the value of n tokens at p rates ("a 33 kV line"),
// or none where it is no rating.
// A rating of a dimension no input takes may be said of the work done on
// the thing (the lexicon's "rated_work": "the Westgate 230 kV
// interconnection study", "the 66 kV rebuild"), as of the thing itself.
std::optional<std::size_t> rating_of_thing(const ReadingWork& work, std::size_t p, std::size_t n,
                                           bool of_no_input = false) {
  const std::optional<std::size_t> noun = rated_thing_after(work, p + n, of_no_input);
  return noun && opened_by_article(work, p) ? noun : std::nullopt;
}

// Whether the value of n tokens at p stands in brackets after a word or a
// unit ("the feeder to the quarry (about 15 km, R 5.5 ohm ...)", "our
// site (about 2,100 m)", "700 hPa (we're up at about 3000 m)"), within one
// sentence: said of what the brackets follow.
// The value stands bare in its part of the brackets (between the bracket
// or a comma and the next), with no word but a stop word or a hedge
// ("about 15 km"): a word there would name it ("NOCT 47 degC, power
// coefficient -0.38 %/K" are the module's values, which another capability
// takes), and a value typed by its span ("40.4 N", a latitude; "1,500 m"
// is a number's form alone) is none of a thing's size.
bool in_brackets_after_words(const ReadingWork& work, std::size_t p, std::size_t n) {
  static const LexiconWords& hedges = role_words("hedge");
  const std::vector<AskToken>& tokens = work.tokens;
  if (const Span* span = work.annotation.span_at(p); span != nullptr && span->kind != SpanKind::Number) return false;
  const auto ends_sentence = [](const AskToken& t) { return is_mark(t, ".?!)("); };
  std::size_t open = p, steps = 0;
  while (open > 0 && steps++ < kMostTokensInBrackets && !ends_sentence(tokens[open - 1])) --open;
  if (open < 2 || !is_mark(tokens[open - 1], "(") || tokens[open - 2].kind != TokenKind::Word) return false;
  for (std::size_t k = p; k > open && !is_mark(tokens[k - 1], ","); --k)
    if (tokens[k - 1].kind != TokenKind::Word ||
        !(is_stop_word(normalize_word(tokens[k - 1].text)) || recognise::is_word_in(tokens[k - 1], hedges)))
      return false;
  std::size_t close = p + n;
  for (steps = 0; close < tokens.size() && steps < kMostTokensInBrackets && !ends_sentence(tokens[close]); ++steps)
    ++close;
  return close < tokens.size() && is_mark(tokens[close], ")") &&
         (p + n == close || is_mark(tokens[p + n], ","));
}

// Whether every input of a quantity (no plain number, list or choice) has
// a value placed: none is left at a default that a value set aside could
// stand for (a site's altitude for the pressure a capability assumes).
bool every_quantity_placed(const ReadingWork& work) {
  return std::all_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
    return !is_number_input(input) || input.kind == "number" || work.placed.contains(input.symbol);
  });
}

// Whether a value of the dimension is an input's quantity per length
// ("0.5 ohm/km" of a line's resistance): with a length it gives a value of
// that input, which a value stated as well may contradict.
bool per_length_of_an_input(const ReadingWork& work, const Dimension& dim) {
  Dimension length;
  length[BaseDimension::Length] = Rational64{1, 1};
  const std::optional<Dimension> total = multiply_dimensions(dim, length);
  return total && takes_dimension(work, *total);
}

// Whether a dimension is a rate or a coefficient, every base to a power of
// zero or less ("-0.4 %/K", "50 Hz"): a parameter of a thing, which some
// capability takes, rather than its size or rating.
bool a_rate(const Dimension& dim) {
  return std::all_of(dim.exponents.begin(), dim.exponents.end(), [](const Rational64& e) { return e.num <= 0; });
}

// How many number inputs could take a value in the unit: all of them, or
// those with no value placed.
std::size_t inputs_fitting(const ReadingWork& work, const std::optional<UnitRun>& run, bool unplaced_only) {
  return static_cast<std::size_t>(
      std::count_if(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& input) {
        return is_number_input(input) && !(unplaced_only && work.placed.contains(input.symbol)) &&
               unit_fit(work, input, run).fits;
      }));
}

// Whether the words beside the value of n tokens at p (on to the number or
// clause mark after it, back over at most kMostWordsBeforeRating + 1
// tokens) name the input `symbol`: one of its words ("at the receiving
// end" of a receiving-end voltage) and no word of a result that the input
// does not hold ("at the sending end" names none). A value said bare ("it
// supplies 60 MW at 132 kV") names it too: its words are verbs, stop words
// and words of the capability's inputs alone, so it says no other thing it
// could be of (the caller holds that one input alone takes its kind); not
// where `bare` is false (more inputs take its kind): a word must name it.
bool beside_words_name(const ReadingWork& work, std::size_t p, std::size_t n, const std::string& symbol,
                       bool bare = true) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputWords* own = nullptr;
  for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i)
    if (work.procedure.inputs[i].symbol == symbol) own = &work.words.inputs[i];
  if (!own) return false;
  bool named = false, other = false, foreign = false;
  const auto of_an_output = [&](const std::string& w) {
    return std::any_of(work.words.outputs.begin(), work.words.outputs.end(),
                       [&](const OutputWords& o) { return o.meaning_words.contains(w); });
  };
  // A phrase of two words the lexicon gives in the model's words ("source
  // end": sending end, "far end": receiving end) is read in those words:
  // whether they name the input or another result. Returns whether the
  // words at k were such a phrase.
  const auto read_phrase = [&](std::size_t k) {
    if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::Word || tokens[k + 1].kind != TokenKind::Word)
      return false;
    const std::vector<std::string>& means = synonym_words(normalize_word(tokens[k].text + " " + tokens[k + 1].text));
    if (means.empty()) return false;
    for (const std::string& m : means) {
      if (own->words.contains(m) || own->head_words.contains(m))
        named = true;
      else
        other = other || of_an_output(m);
    }
    return true;
  };
  const auto read = [&](std::size_t k) {
    if (work.unit_token[k]) return;
    if (tokens[k].kind != TokenKind::Word) {
      foreign = foreign || tokens[k].kind == TokenKind::Symbol;
      return;
    }
    const std::string w = normalize_word(tokens[k].text);
    if (is_stop_word(w)) return;
    if (own->words.contains(w) || own->head_words.contains(w)) {
      named = true;
      return;
    }
    other = other || of_an_output(w);
    foreign = foreign || !(is_verb_word(tokens[k].text) || work.words.input_vocabulary.contains(w));
  };
  std::size_t from = p;
  for (std::size_t steps = 0; from > 0 && steps <= kMostWordsBeforeRating && tokens[from - 1].kind != TokenKind::Number &&
                              !ends_clause(tokens[from - 1]);
       ++steps)
    --from;
  std::size_t to = p + n;
  while (to < tokens.size() && tokens[to].kind != TokenKind::Number && !ends_clause(tokens[to])) ++to;
  for (std::size_t k = from; k < to; ++k) {
    if (k == p) k = p + n;
    if (k >= to) break;
    if (k + 1 != p && k + 1 < to && read_phrase(k))
      ++k;
    else
      read(k);
  }
  return !other && (named || (bare && !foreign));
}

}  // namespace

bool rates_a_thing(const ReadingWork& work, std::size_t p, std::size_t n) { return rating_of_thing(work, p, n).has_value(); }

void set_aside_restated_ratings(ReadingWork& work) {
  Reading& reading = work.reading;
  if (reading.unplaced.empty() || work.placed_values.empty()) return;
  std::vector<std::string> left;
  for (std::string& written : reading.unplaced) {
    const std::vector<AskToken>& alone = tokens_of_text(written);
    std::optional<Quantity> said = quantity_alone(written);
    if (said && (said->tokens != alone.size() || said->unit.dim.is_dimensionless())) said.reset();
    const std::optional<std::size_t> at = said ? left_over_at(work, written, alone.size()) : std::nullopt;
    if (said && !at && set_aside_with_others(work, written, alone.size())) {
      --reading.unread;
      continue;
    }
    const PlacedValue* placed_value = at ? placed_as(work, *said) : nullptr;
    // Either the value left over rates the thing and the one placed says it
    // again, or the other way round where one input alone takes its kind
    // (the rating placed may not say which of two the one left over is) and
    // the words beside the one left over name that input: the input has
    // that quantity both ways.
    // A rating of a dimension no input takes ("150 km" of "a 150 km, 132 kV
    // line" where the line's totals are given) says nothing the answer needs.
    const bool of_no_input = at && !takes_dimension(work, said->unit.dim);
    std::optional<std::size_t> noun =
        placed_value || of_no_input ? rating_of_thing(work, *at, said->tokens, of_no_input) : std::nullopt;
    // So does one of a dimension no input takes in brackets after what it
    // is said of ("the 110 kV feeder (circuit C-12, 85 km)", "our site
    // (about 2,100 m)"), where no input of a quantity is left at a default.
    if (!noun && of_no_input && !per_length_of_an_input(work, said->unit.dim) && !a_rate(said->unit.dim) &&
        in_brackets_after_words(work, *at, said->tokens) && every_quantity_placed(work))
      noun = *at + said->tokens - 1;
    if (!noun && placed_value && names_the_values_side(work, *at + said->tokens, placed_value->symbol))
      noun = *at + said->tokens;
    const std::optional<std::size_t> placed_noun =
        placed_value && !noun && inputs_fitting(work, said->run, false) == 1 &&
                beside_words_name(work, *at, said->tokens, placed_value->symbol)
            ? rating_of_thing(work, placed_value->first, said->tokens)
            : std::nullopt;
    // Or the value is said again in words that name the input it is placed
    // on ("480/120 V ... to hold 120 V on the secondary"), every input of its
    // kind having a value: one value said twice.
    const bool said_again = placed_value && !noun && !placed_noun && inputs_fitting(work, said->run, true) == 0 &&
                            beside_words_name(work, *at, said->tokens, placed_value->symbol, false);
    if ((!noun && !placed_noun && !said_again) || (!of_no_input && inputs_fitting(work, said->run, true) > 0)) {
      left.push_back(std::move(written));
      continue;
    }
    --reading.unread;
    if (said_again) {
      for (std::size_t k = *at; k < *at + said->tokens; ++k) work.set_aside_tokens.push_back(k);
      reading.set_aside.push_back(written);
      continue;
    }
    if (placed_noun) {
      // The rating placed gives way to the value left over, whose own words
      // are then checked against the input ("33 kV at the receiving end" is
      // the receiving-end voltage, "at the sending end" no value of it):
      // the rating, its describing words and its thing are set aside.
      PlacedValue& moved = work.placed_values[static_cast<std::size_t>(placed_value - work.placed_values.data())];
      const std::size_t rating = moved.first;
      moved.end = *at + (moved.end - moved.first);
      moved.first = *at;
      for (std::size_t k = rating; k <= *placed_noun; ++k) work.set_aside_tokens.push_back(k);
      reading.set_aside.push_back(written_text(work.tokens, rating, *placed_noun + 1));
      continue;
    }
    const std::size_t end = *noun + 1;
    for (std::size_t k = *at; k < end; ++k) work.set_aside_tokens.push_back(k);
    reading.set_aside.push_back(written_text(work.tokens, *at, end));
  }
  reading.unplaced = std::move(left);
}

// The lexicon's "contrary_conditions": a condition said anywhere in the
// question ("after secondary control", "with AGC", "delta-connected")
// under which the result is not the one an assumption of the capability,
// or a part of one after a comma, opening with the row's "assumption"
// gives ("primary control only", "star connection"). Not where a word right
// before it leaves the condition out or puts it later ("neglecting AGC",
// "no secondary control", "before the AGC acts").
std::optional<Doubt> contrary_condition_doubt(const ReadingWork& work) {
  struct Condition {
    std::vector<std::vector<std::string>> forms;  // each its words, lower case
    std::string assumption;
    // The capabilities that take the row's "assumption" without saying it
    // among their assumptions (a model of one gas is of no other): the row
    // holds for these alone, whatever their assumptions read.
    std::vector<std::string> capabilities;
  };
  static const std::vector<Condition> conditions = [] {
    std::vector<Condition> out;
    for (const JsonValue& row : reader_lexicon().section("contrary_conditions")) {
      Condition condition{{}, std::string(row_text(row, "assumption")), {}};
      for (std::string_view key : row_texts(row, "capabilities")) condition.capabilities.emplace_back(key);
      for (std::string_view form : row_texts(row, "forms")) {
        std::vector<std::string> form_words;
        for (const AskToken& token : tokenize(form)) form_words.push_back(token.text);
        condition.forms.push_back(std::move(form_words));
      }
      out.push_back(std::move(condition));
    }
    return out;
  }();
  static const LexiconWords& left_out = role_words("condition_left_out");
  static const LexiconWords& articles = role_words("article");
  const std::vector<AskToken>& tokens = work.tokens;
  for (const Condition& condition : conditions) {
    // An assumption may list several conditions ("cylindrical rotor (no
    // saliency), star connection, unsaturated"): the row's may open any.
    const auto opens_a_part = [&](const std::string& a) {
      for (std::size_t from = 0; from < a.size();) {
        if (std::string_view(a).substr(from).starts_with(condition.assumption)) return true;
        const std::size_t comma = a.find(", ", from);
        if (comma == std::string::npos) break;
        from = comma + 2;
      }
      return false;
    };
    const std::string* assumed = nullptr;
    if (!condition.capabilities.empty()) {
      if (std::find(condition.capabilities.begin(), condition.capabilities.end(), work.procedure.key) !=
          condition.capabilities.end())
        assumed = &condition.assumption;
    } else {
      const auto found =
          std::find_if(work.procedure.assumptions.begin(), work.procedure.assumptions.end(), opens_a_part);
      if (found != work.procedure.assumptions.end()) assumed = &*found;
    }
    if (assumed == nullptr) continue;
    for (const std::vector<std::string>& form : condition.forms)
      for (std::size_t k = 0; !form.empty() && k + form.size() <= tokens.size(); ++k) {
        if (!std::equal(form.begin(), form.end(), tokens.begin() + static_cast<std::ptrdiff_t>(k),
                        [](const std::string& w, const AskToken& t) { return w == t.text; }))
          continue;
        // "neglecting AGC", "before the AGC acts", "no load damping or
        // secondary control": within the clause, a few words back.
        bool left = false;
        for (std::size_t b = k, n = 0; b > 0 && n < kConditionWordsBefore && !left; --b, ++n) {
          const AskToken& before = tokens[b - 1];
          if (before.kind != TokenKind::Word) break;
          left = is_zero_word(before.text) || left_out.contains(before.text);
        }
        if (left) continue;
        const std::size_t first = k > 0 && articles.contains(tokens[k - 1].text) ? k - 1 : k;
        return make_doubt(Reason::AssumptionDiffers, {written_text(tokens, first, k + form.size()), *assumed});
      }
  }
  return std::nullopt;
}

}  // namespace qv
