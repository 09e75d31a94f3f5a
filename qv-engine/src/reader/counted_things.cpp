// Counts of things set aside, and the checks of values said of things
// counted more than once (recognisers.h): counts of things the capability
// counts nowhere ("(2 inverters, 36 modules each)") are no values;
// a value placed on an input said of several things the capability has one
// input for ("two 80 m rotors"), and a count of the thing the capability's
// result is of, said apart from any value ("4 stacks"): the result would be
// one thing's where the question asks of all.
#include "reader/recognisers.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/lexicon.h"
#include "reader/number_form_words.h"
#include "reader/reasons.h"
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/recogniser_words.h"
#include "reader/said_of_two.h"

namespace qv {

using recognise::is_word_in;

void check_counts_of_things_sized(ReadingWork& work) {
  static const LexiconWords& one_of = role_words("asked_part_lead");
  const std::vector<AskToken>& tokens = work.tokens;
  // The values placed with their words, and the counts joined to their
  // noun ("80 cells" of a stack), each as the tokens it is written with.
  std::vector<PlacedValue> values = work.placed_values;
  for (const Proposal& p : work.proposals)
    if (p.by == Proposer::Count && p.first < p.end && work.placed.contains(p.symbol))
      values.push_back({p.first, p.end, p.symbol});
  for (const PlacedValue& placed : values) {
    if (placed.first >= tokens.size() || tokens[placed.first].kind != TokenKind::Number) continue;
    const std::optional<CountedThings> counted = counted_things(tokens, placed.first, placed.end);
    if (!counted) continue;
    // A count some step read (the number of units an input takes) is no
    // doubt; one set aside as a count of things counted nowhere is.
    const bool set_aside = std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), counted->count) !=
                           work.set_aside_tokens.end();
    if (work.used[counted->count] && !set_aside) continue;
    const auto input = std::find_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                    [&](const InputDecl& d) { return d.symbol == placed.symbol; });
    if (input == work.procedure.inputs.end()) continue;
    const auto of_kind = std::count_if(work.procedure.inputs.begin(), work.procedure.inputs.end(),
                                       [&](const InputDecl& d) { return d.kind == input->kind && d.type == input->type; });
    if (static_cast<std::size_t>(of_kind) >= counted->how_many) continue;
    // "each rotor", "per turbine": the question asks of one of them.
    const std::string thing = normalize_word(tokens[counted->noun].text);
    bool of_one = false;
    for (std::size_t k = 0; k + 1 < tokens.size() && !of_one; ++k)
      of_one = recognise::is_word_in(tokens[k], one_of) && tokens[k + 1].kind == TokenKind::Word &&
               normalize_word(tokens[k + 1].text) == thing;
    if (of_one) continue;
    work.reading.doubts.push_back(make_doubt(Reason::MeaningWord, {tokens[counted->count].raw}));
    return;
  }
}

namespace {

// The count said in digits or a word at p of the plural noun after it ("5
// stacks", "two turbines"): at least two, or none.
std::optional<double> count_of_plural(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p + 1 >= tokens.size() || tokens[p + 1].kind != TokenKind::Word) return std::nullopt;
  // Asked at every word: a noun that is its own normal form (no "s" at its
  // end, plain letters) is no plural, and no count before it is read.
  if (stays_normal(tokens[p + 1].text)) return std::nullopt;
  std::optional<double> count;
  if (tokens[p].kind == TokenKind::Number && written_in_digits(tokens[p]) && all_ascii_digits(tokens[p].raw))
    count = tokens[p].value;
  else if (tokens[p].kind == TokenKind::Word)
    count = number_word_value(tokens[p].text);
  if (!count || !(*count >= 2.0)) return std::nullopt;
  // The noun's singular is read only after a count: most words follow none.
  const AskToken& noun = tokens[p + 1];
  if (normalize_word(noun.text) == noun.text || is_stop_word(noun.text)) return std::nullopt;
  return count;
}

// Whether the question asks of one of the things the noun names: a word of
// one of them ("each stack", "one inverter", "per turbine") before it, a
// word at most between, or three after "of" ("one of our two turbines").
bool asks_of_one(const std::vector<AskToken>& tokens, const std::string& thing) {
  static const LexiconWords& one_of = role_words("asked_part_lead");
  static const LexiconWords& single = role_words("one_of_things");
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!is_word_in(tokens[k], one_of) && !is_word_in(tokens[k], single)) continue;
    // "one of our two turbines": the count and its owner between.
    const bool one_of_them = tokens[k + 1].text == "of";
    for (std::size_t n = k + 1; n < tokens.size() && n <= k + (one_of_them ? 4 : 2); ++n)
      if (tokens[n].kind == TokenKind::Word && normalize_word(tokens[n].text) == thing) return true;
  }
  return false;
}

// Whether the capability's name says one of the thing: the word written
// alone in the singular ("stack" of "Hydrogen fuel-cell stack"), neither
// joined by a hyphen to another ("fuel-cell" says no cell) nor after a
// count ("two transformers", "three-phase").
bool names_one(std::string_view name, const std::string& thing) {
  const std::vector<AskToken>& words = tokens_of_text(name);
  const auto hyphen = [&](std::size_t k) { return k < words.size() && words[k].raw == "-"; };
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (words[k].kind != TokenKind::Word || words[k].text != thing || hyphen(k + 1) || (k > 0 && hyphen(k - 1)))
      continue;
    if (k > 0 && (words[k - 1].kind == TokenKind::Number || number_word_value(words[k - 1].text))) continue;
    return true;
  }
  return false;
}

// Whether the token at p is in a sentence that asks: the first mark that
// ends a sentence after it is a "?" ("... for two turbines?"), where a
// count told in a sentence of its own ("the site has 5 turbines.") is the
// site's, not what is asked of.
bool in_question(const std::vector<AskToken>& tokens, std::size_t p) {
  for (std::size_t k = p + 1; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Symbol) continue;
    if (tokens[k].raw == "?") return true;
    if (tokens[k].raw == "." || tokens[k].raw == "!") return false;
  }
  return false;
}

// Whether the count at p is a value some step read or placed (the cells of
// a stack an input counts), no count of things the question is of.
bool count_read_as_value(const ReadingWork& work, std::size_t p) {
  const bool set_aside = std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) !=
                         work.set_aside_tokens.end();
  if (work.used[p] && !set_aside) return true;
  const auto within = [&](std::size_t first, std::size_t end) { return first <= p + 1 && p < end; };
  return std::any_of(work.placed_values.begin(), work.placed_values.end(),
                     [&](const PlacedValue& v) { return within(v.first, v.end); }) ||
         std::any_of(work.proposals.begin(), work.proposals.end(),
                     [&](const Proposal& v) { return v.by == Proposer::Count && within(v.first, v.end); });
}

// Whether a word that asks of one of the things ("one of the five
// turbines", "each of the rotors") comes a few words before the plural
// noun at k, with "of" after it.
bool one_of_those_before(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& one_of = role_words("asked_part_lead");
  static const LexiconWords& single = role_words("one_of_things");
  constexpr std::size_t kMostWordsBetween = 3;  // "of our five" before "turbines"
  for (std::size_t j = k > kMostWordsBetween + 1 ? k - kMostWordsBetween - 1 : 0; j + 1 < k; ++j)
    if ((is_word_in(tokens[j], one_of) || is_word_in(tokens[j], single)) && tokens[j + 1].text == "of") return true;
  return false;
}

// The plural word of a sentence that asks which names the thing the
// capability's result is one of ("do the discs extract?" of "Actuator
// disc", "the rotors" of a rotor's result), where the question counts two
// or more things that no input takes ("each of two rotors"): its position,
// or none. The result would be one thing's where the question asks of all.
std::optional<std::size_t> asked_of_things_counted(const ReadingWork& work) {
  static const LexiconWords& whole_things = role_words("whole_thing");
  const std::vector<AskToken>& tokens = work.tokens;
  bool counted = false;
  for (std::size_t p = 0; p + 1 < tokens.size() && !counted; ++p)
    counted = count_of_plural(tokens, p) && !count_read_as_value(work, p);
  if (!counted) return std::nullopt;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word || is_stop_word(tokens[k].text) || !in_question(tokens, k)) continue;
    const std::string one = normalize_word(tokens[k].text);
    // No plural, one of them asked, or the count's own noun ("in 3 stacks").
    if (one == tokens[k].text || one_of_those_before(tokens, k) || (k > 0 && count_of_plural(tokens, k - 1)))
      continue;
    if (names_one(work.procedure.name, one) || (whole_things.contains(one) && whole_things.contains(tokens[k].text)))
      return k;
  }
  return std::nullopt;
}

}  // namespace

void check_counts_of_subject(ReadingWork& work) {
  static const LexiconWords& whole_things = role_words("whole_thing");
  const std::vector<AskToken>& tokens = work.tokens;
  if (const std::optional<std::size_t> plural = asked_of_things_counted(work)) {
    work.reading.doubts.push_back(make_doubt(Reason::MeaningWord, {tokens[*plural].raw}));
    return;
  }
  // A value placed said of such a thing ("an 80 m rotor"): the result is
  // that one thing's, whatever the capability's name says.
  const bool value_of_whole_thing =
      std::any_of(work.placed_values.begin(), work.placed_values.end(), [&](const PlacedValue& v) {
        std::size_t noun = v.end;
        while (noun < tokens.size() && work.unit_token[noun]) ++noun;
        return noun < tokens.size() && is_word_in(tokens[noun], whole_things);
      });
  for (std::size_t p = 0; p + 1 < tokens.size(); ++p) {
    const std::optional<double> count = count_of_plural(tokens, p);
    if (!count) continue;
    // A count some step read (the cells of a stack an input counts) is the
    // question's value, no count of what is asked.
    const bool set_aside = std::find(work.set_aside_tokens.begin(), work.set_aside_tokens.end(), p) !=
                           work.set_aside_tokens.end();
    if (work.used[p] && !set_aside) continue;
    const auto within = [&](std::size_t first, std::size_t end) { return first <= p + 1 && p < end; };
    if (std::any_of(work.placed_values.begin(), work.placed_values.end(),
                    [&](const PlacedValue& v) { return within(v.first, v.end); }) ||
        std::any_of(work.proposals.begin(), work.proposals.end(),
                    [&](const Proposal& v) { return v.by == Proposer::Count && within(v.first, v.end); }))
      continue;
    // The thing the capability's name says one of ("stack" of "Hydrogen
    // fuel-cell stack"); a name of several ("parallel transformers") is of
    // all of them.
    const std::string thing = normalize_word(tokens[p + 1].text);
    const bool of_result = work.words.name_content.contains(thing) ? names_one(work.procedure.name, thing)
                                                                   : is_word_in(tokens[p + 1], whole_things) &&
                                                                         value_of_whole_thing && in_question(tokens, p);
    if (!of_result || asks_of_one(tokens, thing)) continue;
    work.reading.doubts.push_back(make_doubt(Reason::MeaningWord, {tokens[p].raw}));
    return;
  }
}

std::optional<UnreadCount> unread_count(const ReadingWork& work) {
  // The fewest letters of a part of a counted noun that names it
  // ("conductor" of "subconductor").
  constexpr std::size_t kLeastCountedPartLength = 4;
  const std::vector<AskToken>& tokens = work.tokens;
  // Most capabilities count nothing a word could name: no word is asked.
  const auto counts = [&](std::size_t i) {
    const InputDecl& d = work.procedure.inputs[i];
    return !work.words.inputs[i].counted.empty() && is_number_input(d) && !kind_dimension(work.model, d.kind);
  };
  bool counts_any = false;
  for (std::size_t i = 0; i < work.procedure.inputs.size() && !counts_any; ++i) counts_any = counts(i);
  if (!counts_any) return std::nullopt;
  // The count input whose counted noun a word is, or a part of ("conductor"
  // of the subconductors of a bundle).
  const auto counting = [&](std::string_view noun) -> const InputDecl* {
    const std::string w = normalize_word(to_lower_case(noun));
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
      const InputDecl& d = work.procedure.inputs[i];
      const std::string& counted = work.words.inputs[i].counted;
      if (!counts(i)) continue;
      if (counted == w || (w.size() >= kLeastCountedPartLength && counted.size() > w.size() && counted.ends_with(w))) return &d;
    }
    return nullptr;
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::string_view noun;
    std::size_t end = k + 1;
    if (tokens[k].kind == TokenKind::Word) {
      if (tokens[k].text.find('-') == std::string::npos && !is_count_word(tokens[k].text)) continue;
      const std::vector<std::string> pieces = cut_pieces(tokens[k].text, '-');
      if (pieces.empty() || !is_count_word(pieces[0])) continue;
      if (pieces.size() > 1) {
        if (const InputDecl* d = counting(pieces[1]); d && !work.placed.contains(d->symbol))
          return UnreadCount{written_text(tokens, k, k + 1), d->symbol};
        continue;
      }
      if (k + 1 >= tokens.size() || tokens[k + 1].kind != TokenKind::Word) continue;
      noun = tokens[k + 1].text;
      end = k + 2;
    } else if (const std::optional<std::size_t> word = joined_count_word(tokens, k)) {
      noun = tokens[*word].text;
      end = *word + 1;
    } else {
      continue;
    }
    if (const InputDecl* d = counting(noun); d && !work.placed.contains(d->symbol))
      return UnreadCount{written_text(tokens, k, end), d->symbol};
  }
  return std::nullopt;
}

namespace {

// Whether the token before the number at p leaves it a count of its own:
// the start of the question or of a sentence, an opening bracket, a comma
// or colon, or a word such as "of" or "our" ("one of 4 units", "(2
// inverters, 36 modules each)", "... about the heat. 3 complaints so
// far"); not a name it numbers ("bus 2 consumes").
bool opens_count(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p == 0) return true;
  const AskToken& before = tokens[p - 1];
  if (before.kind == TokenKind::Symbol)
    return before.raw == "(" || before.raw == "," || before.raw == ":" ||
           (tokens[p].after_space && (before.raw == "." || before.raw == "?" || before.raw == "!" || before.raw == ";"));
  return before.kind == TokenKind::Word && is_stop_word(before.text);
}

// Whether a value of the capability could be a count of the word: an input
// without a unit named by it (a quantity with one is no count: "2
// inverters" of an inverter's rating in kW), or an optional whole number
// left without a value, which a count set aside would leave at its default
// ("4 conductors per phase" of a bundle).
bool may_count(const ReadingWork& work, const std::string& word) {
  const std::string stem = word_stem(word);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const InputWords& words = work.words.inputs[i];
    if (!is_number_input(d) || kind_dimension(work.model, d.kind)) continue;
    if (words.counted == word || words.naming.contains(word) || words.naming_stems.contains(stem)) return true;
    if (!d.required && d.type == "integer" && !proposed(work, d.symbol)) return true;
  }
  return false;
}

// Whether a plain-number result of the capability counts the word's things,
// its meaning's head being their noun ("cells in series" of "14 cells"): a
// count of them that the question states may be the result or fix it, so
// it is no aside. A result that only names them ("bus voltage angles,
// buses 1..n") counts none.
bool counted_by_a_result(const ReadingWork& work, const std::string& word) {
  return std::any_of(work.words.outputs.begin(), work.words.outputs.end(), [&](const OutputWords& out) {
    return !out.dim && std::find(out.meaning_head.begin(), out.meaning_head.end(), word) != out.meaning_head.end();
  });
}

}  // namespace

void set_aside_counted_things(ReadingWork& work) {
  static const LexiconWords& per = role_words("per");
  static const LexiconWords& spoken_units = role_words("spoken_unit");
  static const LexiconWords& whole_things = role_words("whole_thing");
  const std::vector<AskToken>& tokens = work.tokens;
  // One word between the count and its plural, written apart, that is no
  // word of the capability: what kind of things are counted ("the 2
  // cleaning crews", "4 IV-curve tracers").
  const auto describes_counted = [&](std::size_t k) {
    const AskToken& t = tokens[k];
    return t.kind == TokenKind::Word && t.after_space && !work.unit_token[k] && !is_stop_word(t.text) &&
           !spoken_units.contains(t.text) && normalize_word(t.text) == t.text &&
           !is_capability_word(work, normalize_word(t.text));
  };
  for (std::size_t p = 0; p + 1 < tokens.size(); ++p) {
    if (work.used[p] || !written_in_digits(tokens[p]) || !all_ascii_digits(tokens[p].raw) || !(tokens[p].value >= 1.0) ||
        !opens_count(tokens, p) || work.annotation.unit_after_token(p) || percent_after(tokens, p))
      continue;
    std::size_t at = p + 1;
    if (at + 1 < tokens.size() && describes_counted(at) && tokens[at + 1].kind == TokenKind::Word &&
        normalize_word(tokens[at + 1].text) != tokens[at + 1].text)
      ++at;
    const AskToken& noun = tokens[at];
    if (noun.kind != TokenKind::Word || !noun.after_space || work.unit_token[at] || is_stop_word(noun.text) ||
        spoken_units.contains(noun.text))
      continue;
    const std::string word = normalize_word(noun.text);
    // A plural only: a word alone after a number may be a unit the reader
    // does not know, or a name the number is of.
    if (word == noun.text) continue;
    if (at + 1 < tokens.size() && tokens[at + 1].kind == TokenKind::Word && per.contains(tokens[at + 1].text)) continue;
    if (may_count(work, word) || counted_by_a_result(work, word)) continue;
    // With a word between, the plural too is none of the capability's and
    // no thing a result is of: "the 2 identical stacks" asks of both,
    // which the check of counts of the result's thing reads.
    if (at > p + 1 && (is_capability_word(work, word) || recognise::is_word_in(noun, whole_things))) continue;
    work.used[p] = true;

    for (std::size_t k = p; k <= at; ++k) work.set_aside_tokens.push_back(k);
    work.reading.set_aside.push_back(written_text(tokens, p, at + 1));
  }
}

}  // namespace qv
