// The words and small token readers that the recognisers of lists share
// (list_recognisers.cpp, network_lists.cpp, bus_values.cpp): the lexicon's
// "list_words" by role, joiners of list elements, sentences, per-unit marks
// and buses.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "model/pack.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv::list_reading {

// The lexicon's "list_words" rows by role: the forms of each role, the
// counts ("two" 2, "both" 2), units of time said in words ("hour" h) and
// steps said in a word ("hourly" 1 h).
struct ListWords {
  std::set<std::string> branch, injection, load, flow, none, bus, slack, every, unit_noun, per_unit, fall, rise,
      charging, generator, money, charge, discharge, step_noun, step_mean, step_value_noun, step_then, successive, real_power, reactive_power, spacing, bundle, bundle_member, in_a_row, adjacent, outer, equilateral, impedance_order, run_link,
      branch_link, glued_pair_link, pair_link, units_said, line_resistance, line_reactance, line_susceptance, line_field_modifier,
      pair,       // "pair" of "a pair of": a count of two
      parallel;   // branches said to run side by side between the same buses
  std::map<std::string, std::size_t> counts;
  std::map<std::string, std::size_t> bundle_counts;  // "twin" 2: subconductors of a bundle
  std::map<std::string, std::string> time_units;
  std::map<std::string, std::string> step_words;
  std::map<std::string, std::string> currencies;  // "usd" "$": the sign of the currency a word names
};
// Read once from the lexicon, shared by every thread.
const ListWords& list_words();

// Whether the token at k is a word of the forms (as written or normalised);
// whether it is the word itself.
bool is_word_of(const std::set<std::string>& forms, const std::vector<AskToken>& tokens, std::size_t k);
// Whether some token is a word of one of the sets of forms.
bool says_word_of(std::initializer_list<const std::set<std::string>*> sets, const std::vector<AskToken>& tokens);
bool is_word(const std::vector<AskToken>& tokens, std::size_t k, std::string_view word);
// Whether a word is the one that lists values together (the lexicon's role
// "and"), as written; whether the token at k is that word.
bool is_and(std::string_view word);
bool is_and_word(const std::vector<AskToken>& tokens, std::size_t k);

// ".", "?", "!" or ";"; the sentence [first, end) that holds the token at k.
bool is_sentence_end(const AskToken& t);
std::pair<std::size_t, std::size_t> sentence_of(const std::vector<AskToken>& tokens, std::size_t k);

// A joiner of list elements at k (",", ";", "and", "&", ", and"): the position
// after it, or none; whether a token is "," or "and".
std::optional<std::size_t> after_joiner(const std::vector<AskToken>& tokens, std::size_t k);
bool is_joiner(const AskToken& t);

// The positions of a run of two or more numbers listed together from p
// ("0.15, 0.15 and 0.05 pu", "4 m, 4 m and 8 m"), each with its unit, its
// per-unit mark or none; a single number gives itself alone. A reading
// passes the units after the tokens as the annotation read them
// (read_unit_after of each, made once per question), not read again.
std::vector<std::size_t> listed_run(const std::vector<AskToken>& tokens, std::size_t p,
                                    const std::vector<std::optional<UnitRun>>* unit_after = nullptr);
// The values listed together with the one at p ("0.15, 0.15 and 0.05 pu"),
// which share the words before the first and after the last: the positions
// of their numbers, p alone when it is listed with none.
std::vector<std::size_t> listed_with(const std::vector<AskToken>& tokens, std::size_t p,
                                     const std::vector<std::optional<UnitRun>>& unit_after);
// The items of a list of names written before position p, in order, each
// its words ("positive-, negative- and zero-sequence reactances of" gives
// [positive], [negative], [zero-sequence, reactances]); the links right
// before p ("of", "are", ":") passed over.
std::vector<std::vector<std::size_t>> listed_names_before(const std::vector<AskToken>& tokens, std::size_t p);

// The per-unit mark after the token at p ("pu", "p.u.", "per unit"): its
// token count, 0 for none.
std::size_t per_unit_mark(const std::vector<AskToken>& tokens, std::size_t p);
// How the number at p is marked: per unit (or bare), or in a unit of some
// dimension; end is past the number and its mark.
struct PerUnitValue {
  std::size_t end = 0;
  bool dimensioned = false;
};
PerUnitValue per_unit_value(const std::vector<AskToken>& tokens, std::size_t p);

// Whether a lower-case word names a bus of a network ("bus", "node").
bool is_bus_word(std::string_view word);
// "bus N" at k: a bus word and the bus's number; the number.
bool bus_at(const std::vector<AskToken>& tokens, std::size_t k);
std::size_t bus_number(const std::vector<AskToken>& tokens, std::size_t k);

// A currency sign or name ("$", "€", "USD", "dollars").
bool is_money(const AskToken& t);

// A unit of money written from k: a currency alone ("in $", "in euros") or
// per a unit of some dimension ("$/h", "€ per hour", "USD/MWh"). The
// currency is its sign ("$" of "USD" and "dollars", by the lexicon's money
// row); per is none for a currency alone, and per_unread is set where a
// "/" or "per" follows that no unit of a dimension ends ("$/unit"; the
// unit then ends past the word after the link, or the link): such a unit fits no result. None where no currency stands at k.
struct MoneyUnit {
  std::string currency;
  std::optional<ParsedUnit> per;
  bool per_unread = false;
  std::string text;        // the raw texts of its tokens, joined
  std::size_t position = 0;
  std::size_t tokens = 0;
};
std::optional<MoneyUnit> money_unit_at(const std::vector<AskToken>& tokens, std::size_t k);
// Whether two units of money are one: the same currency, per the same unit
// or both per none (a rate in $/h is no rate in $/min: no scale is
// converted).
bool same_money_unit(const MoneyUnit& a, const MoneyUnit& b);

// A number's JSON text with its sign turned ("0" stays).
JsonValue negated(const JsonValue& number);

// The first bus of a vector input that holds one value per bus from it to
// the last bus of the network ("net injections of buses 2..n"); 0 for
// another input.
std::size_t first_bus_of(const InputDecl& input);

}  // namespace qv::list_reading
