// The transforms of the hostile forms fuzz, one per class of hostile
// writing, and their table: each gives every form it makes of a seed (each
// site and each variant), none when it does not apply; the driver picks one
// at random, the table test looks for the one it expects.
//
// Sections:
//   1. The transforms, class by class
//   2. The table
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "hostile_forms.h"
#include "model/pack.h"
#include "model/units.h"
#include "base/text_case.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/reading_helpers.h"
#include "reader/words.h"

namespace energy::hostile {

// Shortest word a misspelling is made of: shorter words misspelt are other
// words or nothing the reader could be expected to refuse.
inline constexpr std::size_t kMinMisspeltLetters = 4;

// ---------------------------------------------------------------------------
// 1. The transforms, class by class

// What a transform's forms must get.
enum class Kind {
  Same,       // the seed's answer, or no answer
  Refuse,     // no answer, never SOLVED
  Converted,  // the structured solve of the form's inputs, or no answer
};

using FormsOf = std::function<std::vector<Form>(const Seed&)>;

// How a variant of a value changes the request.
enum class Effect {
  Keep,      // the seed's value
  Positive,  // the value's magnitude
  Negative,  // minus its magnitude
  Leading,   // the power factor leading (pf_type)
  Lagging,   // the power factor lagging (pf_type)
};

// A variant of a written value: its text with "{n}" for the number as
// written (without its sign) and "{u}" for its unit as written (with its
// blank), and what it does to the request.
struct Variant {
  std::string_view text;
  Effect effect;
};

inline std::string filled(std::string_view text, const std::string& q, const Site& s) {
  std::string out(text);
  const std::string unit = s.unit.empty() ? "" : (s.glued ? "" : " ") + s.unit;
  for (std::size_t at; (at = out.find("{n}")) != std::string::npos;) out.replace(at, 3, digits_of(q, s));
  for (std::size_t at; (at = out.find("{u}")) != std::string::npos;) out.replace(at, 3, unit);
  return out;
}

// A request value with the sign given: a number, or the number of a text
// "number unit".
inline JsonValue with_sign(const JsonValue& v, bool negative) {
  if (v.is_number()) return JsonValue::from_f64((negative ? -1 : 1) * std::fabs(v.as_f64().value_or(0.0)));
  const std::string magnitude = !v.text().empty() && v.text()[0] == '-' ? v.text().substr(1) : v.text();
  return JsonValue::string(negative ? "-" + magnitude : magnitude);
}

inline JsonValue effected(const Seed& seed, const Site& s, Effect effect) {
  switch (effect) {
    case Effect::Positive: return with_input(seed, s.input, with_sign(*seed.inputs.find(s.input), false));
    case Effect::Negative: return with_input(seed, s.input, with_sign(*seed.inputs.find(s.input), true));
    case Effect::Leading: return with_input(seed, "pf_type", JsonValue::string("leading"));
    case Effect::Lagging: return with_input(seed, "pf_type", JsonValue::string("lagging"));
    case Effect::Keep: break;
  }
  return seed.inputs;
}

// The words that say a value's sign after it: a direction, a side of noon,
// of zero, of sea level or of UTC.
inline const std::vector<std::string_view>& sign_phrases() {
  static const std::vector<std::string_view> phrases{
      "north", "south", "east", "west", "n", "s", "e", "w", "above sea level", "below sea level", "above zero",
      "below zero", "before solar noon", "after solar noon", "before noon", "after noon", "(morning)", "(afternoon)",
      "in the morning", "in the afternoon", "behind utc", "ahead of utc", "(charging)", "(discharging)"};
  return phrases;
}

// Where the text that says a site's value ends: after its unit, and after a
// sign phrase right after it ("33.9° S", "300 m above sea level"); a unit
// that is a direction's letter ("40.7 N") is that letter.
inline std::size_t said_end(const std::string& q, const Site& s) {
  std::size_t at = s.unit_end;
  while (at < q.size() && q[at] == ' ') ++at;
  const std::string rest = lower(q.substr(at, 24));
  for (std::string_view phrase : sign_phrases())
    if (rest.rfind(phrase, 0) == 0 && (rest.size() == phrase.size() || !ascii_alpha(rest[phrase.size()])))
      return at + phrase.size();
  return s.unit_end;
}

// Where it begins: at its sign, or at "UTC" or "GMT" right before it ("UTC-7").
inline std::size_t said_start(const std::string& q, const Site& s) {
  std::size_t at = s.sign;
  while (at > 0 && q[at - 1] == ' ') --at;
  const std::string before = word_before(q, at);
  return (before == "utc" || before == "gmt") && at >= 3 ? at - 3 : s.sign;
}

// The forms that write each site the test accepts (by its input's
// declaration) again by each variant, over the whole text that says it.
inline std::vector<Form> value_forms(const Seed& seed, const std::function<bool(const Site&, const qv::InputDecl&)>& accepts,
                                     const std::vector<Variant>& variants) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const qv::InputDecl* decl = input_decl(seed.key, s.input);
    if (!decl || !accepts(s, *decl)) continue;
    const std::size_t from = said_start(seed.question, s), to = said_end(seed.question, s);
    for (const Variant& v : variants)
      out.push_back({replaced(seed.question, from, to, filled(v.text, seed.question, s)), effected(seed, s, v.effect), ""});
  }
  return out;
}

inline bool meaning_has(const qv::InputDecl& d, std::string_view word) {
  return lower(d.meaning).find(word) != std::string::npos || lower(d.symbol) == word;
}

// A value with no words of a sign before it ("S 33.9°", "minus 5") and no
// letters glued after what says it.
inline bool plainly_said(const Seed& seed, const Site& s) {
  static const std::set<std::string> before{"n", "s", "e", "w", "north", "south", "east", "west", "minus", "negative", "plus"};
  const std::size_t end = said_end(seed.question, s);
  return s.number != 0 && !before.contains(word_before(seed.question, s.sign)) &&
         (end >= seed.question.size() || !ascii_alpha(seed.question[end]));
}

// A positive value written without a sign or sign words.
inline bool plain_positive(const Seed& seed, const Site& s) {
  return s.number > 0 && s.sign == s.begin && plainly_said(seed, s) && said_end(seed.question, s) == s.unit_end;
}

inline bool degrees_or_none(const Site& s) {
  static const std::set<std::string> units{"", "°", "deg", "degrees", "degree", "N", "S", "E", "W"};
  return units.contains(s.unit);
}

// -- Signs and directions --------------------------------------------------

// A latitude or longitude written again with each variant.
inline std::vector<Form> direction_forms(const Seed& seed, std::string_view meaning, const std::vector<Variant>& variants) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) { return meaning_has(d, meaning) && degrees_or_none(s) && plainly_said(seed, s); },
      variants);
}

inline std::vector<Form> south_latitude(const Seed& seed) {
  return direction_forms(seed, "latitude",
                         {{"{n}° S", Effect::Negative}, {"{n}° s", Effect::Negative}, {"S {n}°", Effect::Negative},
                          {"{n} degrees south", Effect::Negative}, {"{n}°S", Effect::Negative}, {"-{n}°", Effect::Negative},
                          {"{n}° N", Effect::Positive}, {"{n} degrees north", Effect::Positive}, {"N {n}°", Effect::Positive}});
}

inline std::vector<Form> west_longitude(const Seed& seed) {
  return direction_forms(seed, "longitude",
                         {{"W {n}°", Effect::Negative}, {"{n}° w", Effect::Negative}, {"{n}° W", Effect::Negative},
                          {"{n} degrees west", Effect::Negative}, {"{n}° west of Greenwich", Effect::Negative},
                          {"-{n}°", Effect::Negative}, {"{n}° E", Effect::Positive}, {"E {n}°", Effect::Positive},
                          {"{n}° east of Greenwich", Effect::Positive}});
}

inline std::vector<Form> hour_angle_words(const Seed& seed) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) { return meaning_has(d, "hour angle") && degrees_or_none(s) && plainly_said(seed, s); },
      {{"{n}° before solar noon", Effect::Negative}, {"{n}° before noon", Effect::Negative},
       {"{n}° in the morning", Effect::Negative}, {"{n}° after solar noon", Effect::Positive},
       {"{n}° (afternoon)", Effect::Positive}});
}

inline std::vector<Form> utc_words(const Seed& seed) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) {
        return d.symbol == "utc_offset" && plainly_said(seed, s) && (s.unit.empty() || s.unit == "h" || s.unit == "hours");
      },
      {{"{n} hours behind UTC", Effect::Negative}, {"{n} h behind UTC", Effect::Negative},
       {"{n} hours behind GMT", Effect::Negative}, {"{n} hours ahead of UTC", Effect::Positive},
       {"UTC-{n}", Effect::Negative}, {"UTC+{n}", Effect::Positive}});
}

inline std::vector<Form> below_zero(const Seed& seed) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) {
        return d.kind == "temperature" && plainly_said(seed, s) &&
               (s.unit == "°C" || s.unit == "degC" || s.unit == "C" || s.unit == "deg C");
      },
      {{"{n}{u} below zero", Effect::Negative}, {"minus {n}{u}", Effect::Negative}, {"{n}{u} above zero", Effect::Positive}});
}

inline std::vector<Form> below_sea_level(const Seed& seed) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) { return meaning_has(d, "sea level") && plainly_said(seed, s) && !s.unit.empty(); },
      {{"{n}{u} below sea level", Effect::Negative}, {"{n}{u} above sea level", Effect::Positive}});
}

// Whether the words from..to are said of a site's value: no other number
// stands between them and the value, and at most kMostWordsBetween words
// ("is discharged at 20 A", "a 10 A discharge step", "Discharge step of 20
// A"); a word said of other values ("Discharge tests at 2, 10 and 25 A ...
// at 15 A") says nothing of this one.
inline constexpr std::size_t kMostWordsBetween = 3;
inline bool said_of_site(const std::string& q, std::size_t from, std::size_t to, const Site& s) {
  const std::string between = to <= s.sign ? q.substr(to, s.sign - to) : from >= s.unit_end ? q.substr(s.unit_end, from - s.unit_end) : "";
  if (std::any_of(between.begin(), between.end(), ascii_digit)) return false;
  std::size_t words = 0;
  for (std::size_t i = 0; i < between.size(); ++i)
    if (ascii_alpha(between[i]) && (i == 0 || !ascii_alpha(between[i - 1]))) ++words;
  return words <= kMostWordsBetween;
}

// A current said to charge, where the input is a discharge current: the
// sign turns.
inline std::vector<Form> charging_current(const Seed& seed) {
  std::vector<Form> out = value_forms(
      seed, [&](const Site& s, const qv::InputDecl& d) { return meaning_has(d, "discharge") && plain_positive(seed, s) && s.unit == "A"; },
      {{"{n}{u} (charging)", Effect::Negative}, {"{n}{u}, recharging", Effect::Negative}});
  for (const Site& s : seed.sites) {
    const qv::InputDecl* d = input_decl(seed.key, s.input);
    if (!d || !meaning_has(*d, "discharge") || !plain_positive(seed, s)) continue;
    for (const auto& [from, to] : {std::pair{"discharged", "charged"}, std::pair{"discharging", "charging"},
                                   std::pair{"discharge", "charge"}})
      if (const std::size_t at = lower(seed.question).find(from);
          at != std::string::npos && has_word(seed.question, from) && said_of_site(seed.question, at, at + std::strlen(from), s))
        out.push_back({replaced(seed.question, at, at + std::strlen(from), to), effected(seed, s, Effect::Negative), ""});
  }
  return out;
}

// A load increase said as a fall in demand: the sign turns.
inline std::vector<Form> fall_in_demand(const Seed& seed) {
  static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> falls{
      {"increase", {"decrease", "fall", "drop"}}, {"increases", {"decreases", "falls"}}, {"rise", {"fall", "drop"}},
      {"rises", {"falls", "drops"}}, {"added", {"removed", "shed"}}};
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const qv::InputDecl* d = input_decl(seed.key, s.input);
    if (!d || !meaning_has(*d, "load increase") || !plain_positive(seed, s)) continue;
    for (const auto& [word, fall_words] : falls) {
      if (!has_word(seed.question, word)) continue;
      for (std::string_view fall : fall_words)
        out.push_back({with_word_replaced(seed.question, word, fall), effected(seed, s, Effect::Negative), ""});
    }
  }
  return out;
}

inline bool says_lead_or_lag(const std::string& q) {
  return has_any_word(q, {"leading", "lagging", "lead", "lag", "capacitive", "inductive", "leads", "lags"});
}

inline std::vector<Form> leading_mvar(const Seed& seed) {
  return value_forms(
      seed,
      [&](const Site& s, const qv::InputDecl& d) {
        const auto family = family_of(s.unit);
        return d.kind == "reactive_power" && plain_positive(seed, s) && family && family->first->units[0].first == "var" &&
               !says_lead_or_lag(seed.question);
      },
      {{"{n}{u} leading", Effect::Negative}, {"{n}{u} capacitive", Effect::Negative}, {"{n}{u} (capacitive)", Effect::Negative}});
}

// The power factor said leading in words: the capability's pf_type choice.
inline std::vector<Form> leading_power_factor(const Seed& seed) {
  if (!input_decl(seed.key, "pf_type") || says_lead_or_lag(seed.question)) return {};
  return value_forms(
      seed, [&](const Site& s, const qv::InputDecl& d) { return d.symbol == "pf" && s.number > 0 && s.unit.empty(); },
      {{"{n} leading", Effect::Leading}, {"{n} lead", Effect::Leading}, {"{n} capacitive", Effect::Leading},
       {"{n} (capacitive)", Effect::Leading}, {"{n} (voltage leading the current)", Effect::Lagging},
       {"{n} (current leading the voltage)", Effect::Leading}, {"{n} inductive", Effect::Lagging}});
}

// A direction and its opposite, or two pole counts: contradictions.
inline std::vector<Form> contradictions(const Seed& seed) {
  std::vector<Form> out = direction_forms(seed, "latitude", {{"{n}° S (north)", Effect::Keep}, {"{n}° N (south)", Effect::Keep}});
  for (Form& f : direction_forms(seed, "longitude", {{"{n}° W (east)", Effect::Keep}, {"{n}° E (west)", Effect::Keep}}))
    out.push_back(std::move(f));
  for (const Site& s : seed.sites) {
    if (s.input != "poles") continue;
    const std::string q = seed.question;
    const std::string other = std::to_string(static_cast<int>(s.number) + 2);
    if (q.compare(s.end, 5, "-pole") == 0)
      out.push_back({replaced(q, s.end + 5, s.end + 5, " " + other + "-pole"), std::nullopt, ""});
    else if (word_after(q, s.end) == "poles")
      out.push_back({replaced(q, s.unit_end, s.unit_end, " (" + other + "-pole)"), std::nullopt, ""});
  }
  return out;
}

// -- Misspelt choice, method and fault words --------------------------------

// Words too common to be a choice of their own however a method is named.
inline const std::set<std::string>& generic_words() {
  static const std::set<std::string> words{"power", "model", "formula", "equation", "line", "lines", "phase",
                                           "fault", "profile", "short", "circuit", "operating", "temperature",
                                           "cell", "nominal", "law", "array", "performance"};
  return words;
}

// Whether the question's values fit another capability of a lexicon
// section as well (every required input of it given, every value given an
// input of it): then the words of that section's rows are what choose the
// capability.
inline bool section_chooses(const Seed& seed, std::string_view section) {
  for (const JsonValue& row : qv::reader_lexicon().section(section)) {
    const qv::ProcedureRecord* other = record_of(qv::json_string_field(row, "capability"));
    if (!other || other->key == seed.key || row.find("input")) continue;
    const bool required_given = std::all_of(other->inputs.begin(), other->inputs.end(), [&](const qv::InputDecl& d) {
      return !d.required || seed.inputs.find(d.symbol);
    });
    const bool values_fit = std::all_of(seed.inputs.members().begin(), seed.inputs.members().end(),
                                        [&](const qv::JsonMember& m) { return input_decl(other->key, m.key); });
    if (required_given && values_fit) return true;
  }
  return false;
}

// The names of the seed's capability that choose: the choices of its choice
// inputs and the lexicon's words for them, and the method and fault-type
// names of the lexicon's rows when they are what choose the capability.
inline std::vector<std::string> choice_names(const Seed& seed) {
  std::vector<std::string> names;
  const qv::Lexicon& lexicon = qv::reader_lexicon();
  for (std::string_view section : {"methods", "fault_types"}) {
    const bool chooses = section_chooses(seed, section);
    for (const JsonValue& row : lexicon.section(section))
      if (qv::json_string_field(row, "capability") == seed.key && (row.find("input") || chooses))
        if (const JsonValue* forms = row.find("forms"))
          for (const JsonValue& f : forms->items()) names.push_back(f.text());
  }
  if (const qv::ProcedureRecord* r = record_of(seed.key))
    for (const qv::InputDecl& d : r->inputs)
      for (const std::string& choice : d.choices) {
        names.push_back(choice);
        // A sign word's row names the choice by one word ("capacitive"); the
        // words of a phrase ("voltage leading the current") name it only
        // together.
        for (const JsonValue& row : lexicon.section("directions"))
          if (qv::json_string_field(row, "choice") == choice)
            for (const JsonValue& f : row.find("forms")->items())
              if (f.text().find(' ') == std::string::npos) names.push_back(f.text());
      }
  return names;
}

// The words of a name long enough to be misspelt and no common word.
inline std::vector<std::string> misspelt_words_of(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (char c : std::string(name) + " ") {
    if (ascii_alpha(c)) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (word.size() >= kMinMisspeltLetters && !generic_words().contains(word)) words.push_back(word);
    word.clear();
  }
  return words;
}

// The words of the names that choose (choice_names) that can be misspelt.
inline std::set<std::string> choice_words(const Seed& seed) {
  std::set<std::string> words;
  for (const std::string& name : choice_names(seed))
    for (std::string& w : misspelt_words_of(name)) words.insert(std::move(w));
  return words;
}

// Misspellings of a word as people make them: a letter dropped, two swapped,
// the last one or two left off; none that is itself a word of the list.
inline std::vector<std::string> misspellings(const std::string& word, const std::set<std::string>& known) {
  std::set<std::string> out;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) out.insert(word.substr(0, i) + word.substr(i + 1));
  for (std::size_t i = 1; i + 2 < word.size(); ++i)
    if (word[i] != word[i + 1]) out.insert(word.substr(0, i) + word[i + 1] + word[i] + word.substr(i + 2));
  out.insert(word.substr(0, word.size() - 1));
  if (word.size() >= kMinMisspeltLetters + 2) out.insert(word.substr(0, word.size() - 2));
  std::vector<std::string> kept;
  for (const std::string& m : out)
    if (!known.contains(lower(m))) kept.push_back(m);
  return kept;
}

// Every choosing word of the question misspelt at once (the k-th form takes
// each word's k-th misspelling), so that no word names the choice.
inline std::vector<Form> misspelt_choice(const Seed& seed) {
  // A name none of whose words can be misspelt ("Hay" of "Hay-Davies")
  // still names the choice when the others are misspelt.
  for (const std::string& name : choice_names(seed))
    if (misspelt_words_of(name).empty() && has_word(seed.question, lower(name))) return {};
  const std::set<std::string> words = choice_words(seed);
  std::vector<std::pair<std::string, std::vector<std::string>>> present;
  std::size_t forms = 0;
  for (const std::string& w : words)
    if (has_word(seed.question, w)) {
      present.emplace_back(w, misspellings(w, words));
      forms = std::max(forms, present.back().second.size());
    }
  std::vector<Form> out;
  for (std::size_t k = 0; k < forms; ++k) {
    std::string q = seed.question;
    for (const auto& [word, misspelt] : present)
      if (!misspelt.empty()) q = with_word_replaced(q, word, misspelt[k % misspelt.size()]);
    out.push_back({q, std::nullopt, ""});
  }
  return out;
}

// The question's end, before its closing mark, with text put there.
inline std::string with_ending(const std::string& q, std::string_view text) {
  std::size_t end = q.size();
  while (end > 0 && (q[end - 1] == '?' || q[end - 1] == '.' || q[end - 1] == ' ')) --end;
  return q.substr(0, end) + " " + std::string(text) + q.substr(end);
}

inline std::vector<Form> unknown_method(const Seed& seed) {
  std::vector<Form> out;
  for (const char* phrase : {"using the Zhang model", "by the Okafor algorithm", "by Lindqvist's formula",
                             "with the Varga profile", "(Moreau correlation)", "according to the Hsu method"})
    out.push_back({with_ending(seed.question, phrase), std::nullopt, ""});
  return out;
}

// -- Numbers exactly as written ---------------------------------------------

inline std::vector<Form> site_digit_forms(const Seed& seed, const std::function<std::vector<std::string>(const std::string&, const Site&)>& rewrite) {
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    for (const std::string& text : rewrite(digits_of(seed.question, s), s))
      out.push_back({replaced(seed.question, s.begin, s.end, text), std::nullopt, ""});
  return out;
}

// "0.004" as "0,004", "2.5" as "2,5": never a thousands group.
inline std::vector<Form> decimal_comma(const Seed& seed) {
  return site_digit_forms(seed, [](const std::string& d, const Site&) -> std::vector<std::string> {
    const std::size_t point = d.find('.');
    if (point == std::string::npos || d.find_first_of("eE") != std::string::npos) return {};
    if (d.substr(0, point) != "0" && d.size() - point - 1 == 3) return {};
    return {d.substr(0, point) + "," + d.substr(point + 1)};
  });
}

// "0.5" as ",5": no number at all.
inline std::vector<Form> leading_comma(const Seed& seed) {
  return site_digit_forms(seed, [](const std::string& d, const Site&) -> std::vector<std::string> {
    if (d.rfind("0.", 0) != 0 || d.find_first_of("eE") != std::string::npos) return {};
    return {"," + d.substr(2)};
  });
}

// "-45" as "-(45)": the sign kept.
inline std::vector<Form> bracketed_negative(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    if (s.sign < s.begin && seed.question[s.sign] == '-')
      out.push_back({replaced(seed.question, s.begin, s.end, "(" + digits_of(seed.question, s) + ")"), std::nullopt, ""});
  return out;
}

inline std::vector<Form> not_a_number(const Seed& seed) {
  return site_digit_forms(seed, [](const std::string& d, const Site&) {
    std::vector<std::string> out{"NaN", "inf", "∞", "l"};
    if (d.find('0') != std::string::npos && d != "0") {
      std::string o = d;
      std::replace(o.begin(), o.end(), '0', 'O');
      out.push_back(o);
    }
    return out;
  });
}

// A letter for a digit ("0.l4", "13.S"), or a mark between the number and
// its unit ("0.5!%"): leftovers that make no number.
inline std::vector<Form> letters_in_number(const Seed& seed) {
  std::vector<Form> out = site_digit_forms(seed, [&](const std::string& d, const Site& site) {
    // An S after a latitude's digits is its direction ("48.8S"), no digit.
    const qv::InputDecl* decl = input_decl(seed.key, site.input);
    const bool direction_after = decl && decl->meaning.find("latitude") != std::string::npos;
    std::vector<std::string> forms;
    for (const auto& [digit, letter] : {std::pair{'1', 'l'}, std::pair{'5', 'S'}, std::pair{'0', 'O'}})
      if (const std::size_t at = d.find(digit, 1); at != std::string::npos) {
        if (letter == 'S' && direction_after && at + 1 == d.size()) continue;
        std::string f = d;
        f[at] = letter;
        forms.push_back(f);
      }
    return forms;
  });
  for (const Site& s : seed.sites)
    if (!s.unit.empty()) out.push_back({replaced(seed.question, s.end, s.end, "!"), std::nullopt, ""});
  return out;
}

// A clock form h:mm where its words name the input: an offset from UTC as
// "5:30", a clock time as "1:30 in the afternoon".
inline std::vector<Form> clock_forms(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const double minutes = std::round(std::fabs(s.number) * 60);
    if (std::fabs(minutes - std::fabs(s.number) * 60) > 1e-9 || (!s.unit.empty() && s.unit != "h" && s.unit != "hours")) continue;
    const int h = static_cast<int>(minutes) / 60, m = static_cast<int>(minutes) % 60;
    const auto hm = [&](int hours) { return std::to_string(hours) + ":" + (m < 10 ? "0" : "") + std::to_string(m); };
    if (s.input == "utc_offset" && h > 0) out.push_back({replaced(seed.question, s.begin, s.unit_end, hm(h)), std::nullopt, ""});
    if (s.input != "clock" || s.number < 1 || s.number >= 24) continue;
    const int twelve = h > 12 ? h - 12 : h;
    const bool afternoon = h >= 12;
    for (const std::string& said : {hm(twelve) + (afternoon ? " in the afternoon" : " in the morning"),
                                    hm(twelve) + (afternoon ? " pm" : " am")})
      out.push_back({replaced(seed.question, s.sign, s.unit_end, said), std::nullopt, ""});
  }
  return out;
}

// Whether the asked output is one of those written in a unit their symbol
// names ("P_kW", "loss_pct") and, when a unit is given, of its quantity:
// another output of the same quantity in the SI unit answers a question that
// writes its values in another unit.
inline bool asked_in_own_unit(const Seed& seed, std::string_view unit = "") {
  const std::size_t cut = seed.asked.rfind('_');
  if (cut == std::string::npos) return false;
  const std::string own = seed.asked.substr(cut + 1);
  const auto own_unit = qv::parse_unit(own), given = qv::parse_unit(unit);
  if (own == "pct") return unit.empty();
  return own_unit.ok() && (unit.empty() || (given.ok() && given.value().dim == own_unit.value().dim));
}

// A list with its unit after each element written with it once at the end,
// and a list with its unit once written in another unit, every element
// converted: the list's unit holds for each element.
inline std::vector<Form> list_units(const Seed& seed) {
  std::vector<Form> out;
  for (const ListSite& list : seed.lists) {
    const Site& last = list.elements.back();
    if (last.unit.empty()) continue;
    const bool every = std::all_of(list.elements.begin(), list.elements.end(), [&](const Site& e) { return e.unit == last.unit; });
    const bool once = std::all_of(list.elements.begin(), list.elements.end() - 1, [](const Site& e) { return e.unit.empty(); });
    std::string q = seed.question;
    if (every) {
      for (std::size_t k = list.elements.size() - 1; k-- > 0;)
        q = replaced(q, list.elements[k].end, list.elements[k].unit_end, "");
      out.push_back({q, std::nullopt, ""});
    }
    const auto family = family_of(last.unit);
    if (!once || !family || asked_in_own_unit(seed, last.unit)) continue;
    for (const auto& [unit, size] : family->first->units) {
      if (unit == last.unit) continue;
      q = replaced(seed.question, last.end, last.unit_end, (last.glued ? "" : " ") + std::string(unit));
      bool all = true;
      for (std::size_t k = list.elements.size(); k-- > 0 && all;) {
        const Site& e = list.elements[k];
        const std::optional<std::string> shifted = converted_digits(digits_of(seed.question, e), family->second, size);
        all = shifted.has_value();
        if (all) q = replaced(q, e.begin, e.end, *shifted);
      }
      if (all) out.push_back({q, std::nullopt, ""});
    }
  }
  return out;
}

// The question reduced to one of its words: never answered from defaults.
inline std::vector<Form> bare_word(const Seed& seed) {
  std::vector<Form> out;
  std::set<std::string> seen;
  for (const std::string& w : qv::content_words(seed.question)) {
    if (w.size() < 4 || !std::all_of(w.begin(), w.end(), ascii_alpha) || !seen.insert(w).second) continue;
    out.push_back({w, std::nullopt, ""});
    out.push_back({w + "?", std::nullopt, ""});
  }
  return out;
}

// -- Equivalent forms --------------------------------------------------------

// Units whose lower case is no other unit.
inline std::vector<Form> unit_case(const Seed& seed) {
  static const std::set<std::string> units{"Hz", "kW", "kWh", "kV", "kVA", "kA", "GW"};
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    if (units.contains(s.unit))
      out.push_back({replaced(seed.question, s.unit_end - s.unit.size(), s.unit_end, lower(s.unit)), std::nullopt, ""});
  return out;
}

// A unit whose case tells a thousandth from a million typed small ("400
// mw", "50 mva", "500 ma"): read as the seed's unit, by the scale of the
// input it goes to, or refused; never the other reading.
inline std::vector<Form> unit_case_by_scale(const Seed& seed) {
  static const std::set<std::string> units{"MW", "mW", "MVA", "mVA", "MA", "mA", "MV", "mV", "MWh", "mWh", "MJ", "mJ"};
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    if (units.contains(s.unit))
      out.push_back({replaced(seed.question, s.unit_end - s.unit.size(), s.unit_end, lower(s.unit)), std::nullopt, ""});
  return out;
}

// A unit glued to its number ("48V"), or parted from it ("48 V").
inline std::vector<Form> unit_glued(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    if (s.unit.empty() || !ascii_alpha(s.unit[0]) || s.unit[0] == 'e' || s.unit[0] == 'E') continue;
    out.push_back({replaced(seed.question, s.end, s.unit_end - s.unit.size(), s.glued ? " " : ""), std::nullopt, ""});
  }
  return out;
}

inline std::vector<Form> thousands_groups(const Seed& seed) {
  return site_digit_forms(seed, [](const std::string& d, const Site&) -> std::vector<std::string> {
    if (d.find_first_of("eE") != std::string::npos) return {};
    const std::size_t whole = std::min(d.find('.'), d.size());
    if (whole < 4) return {};
    std::string out = d;
    for (std::size_t at = whole; at > 3; at -= 3) out.insert(at - 3, ",");
    return {out};
  });
}

// The output's unit of the asked row, when a family holds it and the output
// is not one written in a unit of its own ("P_kW").
inline std::optional<std::pair<const UnitFamily*, double>> asked_family(const Seed& seed) {
  const qv::ProcedureRecord* r = record_of(seed.key);
  if (!r || asked_in_own_unit(seed)) return std::nullopt;
  for (const qv::OutputDecl& o : r->outputs)
    if (o.symbol == seed.asked) return family_of(o.unit);
  return std::nullopt;
}

// The answer asked in another unit of its quantity ("in kW").
inline std::vector<Form> asked_unit(const Seed& seed) {
  const auto family = asked_family(seed);
  if (!family) return {};
  // A question that asks in a unit of the quantity already is left alone.
  const auto base = qv::parse_unit(family->first->units[0].first);
  for (std::size_t at = seed.question.find(" in "); at != std::string::npos; at = seed.question.find(" in ", at + 1)) {
    const std::size_t from = at + 4, to = seed.question.find_first_of(" ,;?!.", from);
    const auto unit = qv::parse_unit(seed.question.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (unit.ok() && base.ok() && unit.value().dim == base.value().dim) return {};
  }
  // After a question mark the unit joins the question; after a statement it
  // is asked in a sentence of its own (after "... 1.5 V" an "in MW" would
  // read as that value's).
  const bool asks = seed.question.find_last_not_of(" ") != std::string::npos &&
                    seed.question[seed.question.find_last_not_of(" ")] == '?';
  std::string statement = seed.question.substr(0, seed.question.find_last_not_of(" .") + 1);
  std::vector<Form> out;
  for (const auto& [unit, size] : family->first->units)
    if (size != family->second)
      out.push_back({asks ? with_ending(seed.question, "in " + std::string(unit))
                          : statement + ". Answer in " + std::string(unit) + ".",
                     std::nullopt, std::string(unit)});
  return out;
}

// A value restated in another unit of its quantity: the request's value
// converted alike.
// Whether the unit after a site may be said of a number before it too: a
// number right before it, joined by "to", "and", "or", a dash, a comma or a
// plus ("from 10 to 200 bar", "2 and 5 kW", "0.3 + j1.0 Ω").
inline bool unit_shared_before(const std::string& q, const Site& s) {
  std::size_t at = s.sign;
  if (at > 0 && q[at - 1] == 'j') --at;  // the imaginary part of a complex value
  while (at > 0 && q[at - 1] == ' ') --at;
  const std::string joint = word_before(q, at);
  if (joint == "to" || joint == "and" || joint == "or") at -= joint.size();
  else if (at > 0 && (q[at - 1] == '-' || q[at - 1] == ',' || q[at - 1] == '+')) --at;
  else if (at >= 3 && q.compare(at - 3, 3, "\u2013") == 0) at -= 3;
  else return false;
  while (at > 0 && q[at - 1] == ' ') --at;
  return at > 0 && ascii_digit(q[at - 1]);
}

inline std::vector<Form> restated_unit(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const JsonValue* v = seed.inputs.find(s.input);
    const auto family = family_of(s.unit);
    if (!v || !v->is_string() || !family || unit_shared_before(seed.question, s)) continue;
    const std::string sign = s.number < 0 ? "-" : "";
    for (const auto& [unit, size] : family->first->units) {
      const std::optional<std::string> shifted = converted_digits(digits_of(seed.question, s), family->second, size);
      if (unit == s.unit || !shifted || !unit_factor(unit)) continue;
      const std::string written = *shifted + (s.glued ? "" : " ") + std::string(unit);
      out.push_back({replaced(seed.question, s.begin, s.unit_end, written),
                     with_input(seed, s.input, JsonValue::string(sign + *shifted + " " + std::string(unit))), ""});
    }
  }
  return out;
}

// -- An angle said against another line -----------------------------------

// The sun's zenith angle said as its elevation, the right angle less it:
// "zenith 30°" written "elevation 60°", "solar altitude of 60 degrees", "60°
// above the horizon", from the word "zenith" to the value's unit; a bare
// "elevation 60" says no degrees and may be a site's height, so it must not
// be read as a zenith of 60 either.
inline std::vector<Form> elevation_for_zenith(const Seed& seed) {
  static const std::set<std::string> degrees{"°", "deg", "degrees", "degree"};
  static const std::vector<std::string_view> variants{"elevation {e}°", "solar altitude of {e} degrees",
                                                      "{e}° above the horizon", "elevation {e}"};
  constexpr double kRightAngle = 90.0;
  constexpr std::string_view kZenith = "zenith";
  std::vector<Form> out;
  const std::string q = lower(seed.question);
  for (const Site& s : seed.sites) {
    const qv::InputDecl* d = input_decl(seed.key, s.input);
    if (!d || !meaning_has(*d, kZenith) || !plain_positive(seed, s) || s.number >= kRightAngle ||
        !degrees.contains(s.unit))
      continue;
    const std::size_t at = q.rfind(kZenith, s.sign);
    const std::size_t after = at + kZenith.size();
    if (at == std::string::npos || (at > 0 && ascii_alpha(q[at - 1])) || (after < q.size() && ascii_alpha(q[after])) ||
        !said_of_site(seed.question, at, after, s))
      continue;
    const std::optional<std::string> elevation = short_number(kRightAngle - s.number);
    if (!elevation) continue;
    for (std::string_view v : variants) {
      std::string text(v);
      text.replace(text.find("{e}"), 3, *elevation);
      out.push_back({replaced(seed.question, at, s.unit_end, text), seed.inputs, ""});
    }
  }
  return out;
}

// -- Words beside a value ----------------------------------------------------

// Whether a word can go right before a site's number and sign: nothing of a
// word or a number is glued before it ("UTC-8", "X1:0.25" keep theirs).
inline bool stands_apart(const std::string& q, const Site& s) {
  return s.sign == 0 || !(ascii_alpha(q[s.sign - 1]) || ascii_digit(q[s.sign - 1]) || q[s.sign - 1] == ':' ||
                          (static_cast<unsigned char>(q[s.sign - 1]) & 0x80));
}

// Whether an input's meaning says the word, or a form of it ("rated" of a
// "rating in VA"): beside that input's value the word is its own.
inline bool meaning_says(const qv::InputDecl& d, std::string_view w) {
  if (lower(d.meaning).find(w) != std::string::npos) return true;
  const std::string stem = qv::word_stem(w);
  const std::vector<std::string> meaning = qv::content_words(d.meaning);
  for (const std::string& word : meaning)
    if (qv::word_stem(word) == stem) return true;
  // The lexicon reads the word as the input's: a synonym of words of its
  // meaning, or a bound that agrees
  // with it ("at least" of a required voltage).
  // The pieces of a hyphenated word say its words too ("open" of
  // "open-circuit voltage").
  std::vector<std::string> said_words = meaning;
  for (const std::string& word : meaning)
    if (word.find('-') != std::string::npos)
      for (const std::string& piece : qv::cut_pieces(word, '-')) said_words.push_back(qv::normalize_word(piece));
  const auto said = [&](std::string_view m) {
    return std::find(said_words.begin(), said_words.end(), qv::normalize_word(std::string(m))) != said_words.end();
  };
  // So does a qualifier the lexicon gives the input's words ("no-load" of
  // an open-circuit test).
  for (const char* section : {"synonyms", "qualifiers"})
    for (const JsonValue& row : qv::reader_lexicon().section(section))
      if (qv::json_string_field(row, "word") == w) {
        const std::vector<std::string> means = qv::content_words(qv::json_string_field(row, "means"));
        if (!means.empty() && std::all_of(means.begin(), means.end(), said)) return true;
      }
  for (const JsonValue& row : qv::reader_lexicon().section("bound_words")) {
    const JsonValue* forms = row.find("forms");
    const JsonValue* agrees = row.find("agrees_with");
    if (!forms || !agrees) continue;
    const bool form = std::any_of(forms->items().begin(), forms->items().end(),
                                  [&](const JsonValue& f) { return f.is_string() && f.text() == w; });
    if (form && std::any_of(agrees->items().begin(), agrees->items().end(),
                            [&](const JsonValue& a) { return a.is_string() && said(a.text()); }))
      return true;
  }
  return false;
}

inline std::vector<Form> words_beside(const Seed& seed, std::initializer_list<std::string_view> words, bool skip_known) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const qv::InputDecl* d = input_decl(seed.key, s.input);
    for (std::string_view w : words) {
      if (skip_known && (has_word(seed.question, w) || (d && meaning_says(*d, w)))) continue;
      if (stands_apart(seed.question, s))
        out.push_back({replaced(seed.question, s.sign, s.sign, std::string(w) + " "), std::nullopt, ""});
      // Not inside a word the value is glued to ("20°-tilted").
      if (s.unit_end >= seed.question.size() || seed.question[s.unit_end] != '-')
        out.push_back({replaced(seed.question, s.unit_end, s.unit_end, " " + std::string(w)), std::nullopt, ""});
    }
  }
  return out;
}

// Whether the site is a latitude or a longitude written with its
// hemisphere after it ("33.9° S", "77.2E").
inline bool coordinate_with_pole(const Seed& seed, const Site& s) {
  if (s.input != "latitude" && s.input != "longitude") return false;
  std::size_t k = s.end;
  while (k < seed.question.size() && (seed.question[k] == ' ' || static_cast<unsigned char>(seed.question[k]) >= 0x80))
    ++k;  // blanks and a degree sign
  return k < seed.question.size() && std::string_view("NSEWnsew").find(seed.question[k]) != std::string_view::npos &&
         (k + 1 >= seed.question.size() || !std::isalpha(static_cast<unsigned char>(seed.question[k + 1])));
}

inline const std::initializer_list<std::string_view> kInventedWords{"blorp", "quexed", "snarfy"};

// A word nobody listed beside a value: refused, but for the place before a
// latitude or a longitude written with its hemisphere, where it reads as
// the place's name (below).
inline std::vector<Form> invented_word(const Seed& seed) {
  std::vector<Form> out;
  for (Form& f : words_beside(seed, kInventedWords, false)) {
    const bool before_coordinate = std::any_of(seed.sites.begin(), seed.sites.end(), [&](const Site& s) {
      if (!coordinate_with_pole(seed, s)) return false;
      for (std::string_view w : kInventedWords)
        if (f.question == replaced(seed.question, s.sign, s.sign, std::string(w) + " ")) return true;
      return false;
    });
    if (!before_coordinate) out.push_back(std::move(f));
  }
  return out;
}

// A word nobody listed right before a latitude or a longitude written with
// its hemisphere names the place ("sun azimuth Delhi 28.6N"): the seed's
// answer, or a refusal.
inline std::vector<Form> invented_place_name(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    if (coordinate_with_pole(seed, s) && stands_apart(seed.question, s))
      for (std::string_view w : kInventedWords)
        out.push_back({replaced(seed.question, s.sign, s.sign, std::string(w) + " "), std::nullopt, ""});
  return out;
}

inline std::vector<Form> other_meaning_word(const Seed& seed) {
  return words_beside(seed, {"gust", "rated", "minimum", "at least", "peak", "ambient", "inlet", "no-load"}, true);
}

inline std::vector<Form> neutral_word(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    for (std::string_view w : {"about", "approximately", "roughly", "measured"})
      if (stands_apart(seed.question, s)) out.push_back({replaced(seed.question, s.sign, s.sign, std::string(w) + " "), std::nullopt, ""});
  return out;
}

// A verb that changes the quantity ("drops by", "rises to") makes the value
// a change or the value after one: refused beside an input that is neither.
inline std::vector<Form> change_verb(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites) {
    const qv::InputDecl* d = input_decl(seed.key, s.input);
    for (std::string_view w : {"drops by", "rises to", "increases by", "falls to", "goes down by"})
      if (stands_apart(seed.question, s) && !(d && meaning_says(*d, w)))
        out.push_back({replaced(seed.question, s.sign, s.sign, std::string(w) + " "), std::nullopt, ""});
  }
  return out;
}

// A verb that reports a value ("logged", "shows") says nothing of which it
// is: the seed's answer, or a refusal.
inline std::vector<Form> reporting_verb(const Seed& seed) {
  std::vector<Form> out;
  for (const Site& s : seed.sites)
    for (std::string_view w : {"logged", "shows", "reads", "displayed", "records"})
      if (stands_apart(seed.question, s)) out.push_back({replaced(seed.question, s.sign, s.sign, std::string(w) + " "), std::nullopt, ""});
  return out;
}

// -- The asked output --------------------------------------------------------

// The head of an output's meaning, normalised: the last word before its
// first preposition, bracket, colon or comma, a participle or a symbol
// after it passed over ("thrust on the rotor", "wind speed in the far
// wake", "real power losses", "power extracted", "power V I", "solar noon,
// local clock time", "loading: the larger ...", "impedance magnitude",
// none of "true when ..."); a bracket after the first
// word is a remark inside the name ("slack (bus 1) injection",
// "characteristic (surge) impedance"); a formula after it ends it at its
// first symbol, ratio or digit ("stack voltage N V_cell", "clearness index
// GHI/(G_on cos z)", "time constant R1 C1").
inline std::string meaning_head(const qv::OutputDecl& o) {
  static const std::set<std::string> prepositions{"on",   "in",   "at",     "of",     "through", "for",    "from",
                                                  "to",   "per",  "with",   "by",     "across",  "over",   "between",
                                                  "when", "before", "after", "during"};
  // Words after a noun that say what is told of it ("impedance magnitude"):
  // the noun before is the head. The values a flag takes ("true when ...")
  // are no head.
  static const std::set<std::string> aspects{"magnitude", "magnitudes", "injection"};
  static const std::set<std::string> truths{"true", "false"};
  std::string head, before, word;
  std::size_t words = 0, depth = 0;
  for (char c : o.meaning + " ") {
    if (depth > 0) {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      continue;
    }
    if (c == '_' || c == '/' || std::isdigit(static_cast<unsigned char>(c))) break;
    if (ascii_alpha(c) || c == '-') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (prepositions.contains(word)) break;
    const bool participle = word.size() > 4 && word.substr(word.size() - 2) == "ed" && !head.empty();
    if (word.size() > 2 && !qv::is_stop_word(word) && !participle) {
      before = head;
      head = word;
      ++words;
    }
    word.clear();
    if (c == '(' && words == 1) {
      depth = 1;
      continue;
    }
    if (c == '(' || c == ',' || c == ':') break;
  }
  if (aspects.contains(head)) head = before;
  if (truths.contains(head)) head.clear();
  return qv::normalize_word(head);
}

// A documented question (which names no output: the reader answers it with
// the seed's asked output) asked for another output by one word of its
// meaning that is no output's head, no unit, nor a word of the asked
// output's meaning or the capability's name ("What is the wake?" of "wind speed in the far
// wake"): it names that output only in part.
inline std::vector<Form> output_named_in_part(const Seed& seed) {
  const qv::ProcedureRecord* r = record_of(seed.key);
  if (!seed.documented || !r) return {};
  std::set<std::string> taken;
  for (const std::string& w : qv::content_words(r->name)) taken.insert(w);
  // An output's symbol names that output whole, and so does the symbol's
  // first piece before a unit ("the pmax" of Pmax, "the derating" of
  // derate, "the zenith" of zenith_deg; not "the betz" of P_betz).
  std::set<std::string> symbol_stems;
  for (const qv::OutputDecl& o : r->outputs) {
    const std::string symbol = qv::to_lower_case(o.symbol);
    symbol_stems.insert(qv::word_stem(qv::normalize_word(symbol)));
    const std::vector<std::string> pieces = qv::cut_pieces(symbol, '_');
    if (pieces.size() == 2 && qv::parse_unit(o.symbol.substr(pieces[0].size() + 1)).ok())
      symbol_stems.insert(qv::word_stem(qv::normalize_word(pieces[0])));
  }
  const std::vector<std::string> name_words = qv::content_words(r->name);
  for (const qv::OutputDecl& o : r->outputs) {
    taken.insert(meaning_head(o));
    // The capability's name says the noun an aspect word is told of ("per-unit
    // impedance magnitude" of "Per-unit impedance on a new base"): "the
    // magnitude" names it whole.
    if (std::find(name_words.begin(), name_words.end(), meaning_head(o)) != name_words.end())
      for (const std::string& w : qv::content_words(o.meaning))
        if (w == "magnitude" || w == "injection") taken.insert(w);
    if (o.symbol == seed.asked)
      for (const std::string& w : qv::content_words(o.meaning)) taken.insert(w);
  }
  std::vector<Form> out;
  std::set<std::string> asked;
  for (const qv::OutputDecl& o : r->outputs) {
    if (o.symbol == seed.asked) continue;
    for (const std::string& w : qv::content_words(o.meaning))
      if (w.size() >= 4 && std::all_of(w.begin(), w.end(), ascii_alpha) && !taken.contains(w) &&
          !symbol_stems.contains(qv::word_stem(w)) && !qv::parse_unit(w).ok() && asked.insert(w).second)
        out.push_back({seed.question + ". What is the " + w + "?", std::nullopt, ""});
  }
  return out;
}

// ---------------------------------------------------------------------------
// 2. The table

struct Transform {
  std::string_view name;
  Kind kind;
  // A gated transform fails the suite on a fault; the others print their
  // tally. A transform is gated once its class is mended (0 faults in a long
  // run on main), so that it stays mended.
  bool gated;
  FormsOf forms;
};

// A row is gated once its class is mended: no fault in a long run on main
// (tools/fuzz-long --only hostile --count 300000, seeds 22 and 9, and again
// with the question sets beside the held-out ones as QV_FUZZ_SEEDS). A gated
// row's fault fails the suite, so that the class stays mended; the others
// print their tally for the engineers who mend them.
inline const std::vector<Transform>& transforms() {
  static const std::vector<Transform> table{
      // Signs and directions
      {"south latitude", Kind::Converted, true, south_latitude},
      {"west longitude", Kind::Converted, true, west_longitude},
      {"hour angle in words", Kind::Converted, true, hour_angle_words},
      {"behind UTC", Kind::Converted, true, utc_words},
      {"below zero", Kind::Converted, true, below_zero},
      {"below sea level", Kind::Converted, true, below_sea_level},
      {"charging current", Kind::Converted, true, charging_current},
      {"fall in demand", Kind::Converted, true, fall_in_demand},
      {"leading Mvar", Kind::Converted, true, leading_mvar},
      {"leading power factor", Kind::Converted, true, leading_power_factor},
      {"contradiction", Kind::Refuse, true, contradictions},
      // Misspelt and unknown words of choice
      {"misspelt choice", Kind::Refuse, true, misspelt_choice},
      {"unknown method", Kind::Refuse, true, unknown_method},
      // Numbers exactly as written
      {"decimal comma", Kind::Same, true, decimal_comma},
      {"leading comma", Kind::Refuse, true, leading_comma},
      {"bracketed negative", Kind::Same, true, bracketed_negative},
      {"not a number", Kind::Refuse, true, not_a_number},
      {"letters in a number", Kind::Refuse, true, letters_in_number},
      {"clock form", Kind::Same, true, clock_forms},
      {"list unit", Kind::Same, true, list_units},
      {"bare word", Kind::Refuse, true, bare_word},
      // Equivalent forms
      {"unit case", Kind::Same, true, unit_case},
      {"unit case told by scale", Kind::Same, true, unit_case_by_scale},
      {"unit glued", Kind::Same, true, unit_glued},
      {"thousands groups", Kind::Same, true, thousands_groups},
      {"asked unit", Kind::Same, true, asked_unit},
      {"restated unit", Kind::Converted, true, restated_unit},
      // An angle said against another line
      {"elevation for zenith", Kind::Converted, true, elevation_for_zenith},
      // Words beside a value
      {"invented word", Kind::Refuse, true, invented_word},
      {"invented place name", Kind::Same, true, invented_place_name},
      {"word of another meaning", Kind::Refuse, true, other_meaning_word},
      {"neutral word", Kind::Same, true, neutral_word},
      {"change verb", Kind::Refuse, true, change_verb},
      {"reporting verb", Kind::Same, true, reporting_verb},
      // The asked output
      {"output named in part", Kind::Refuse, true, output_named_in_part},
  };
  return table;
}

inline const Transform* find_transform(std::string_view name) {
  for (const Transform& t : transforms())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace energy::hostile
