// A number a question states, as one reading sees it: its unit, its own
// words and the words around it, the thing it is said of, and what the
// numbers beside it say of it (a place where another was measured, the
// place of the asked result, the ends of a range, values listed together).
// The placing (placing.cpp) scores them against the inputs.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/declaration_words.h"
#include "reader/qualifiers.h"
#include "reader/reading_helpers.h"
#include "reader/reading_work.h"

namespace qv {

// Words that name one quantity of a kind and so exclude another of the same
// kind: a radius is no diameter, an area no length, a peak no mean.
inline constexpr std::array<std::string_view, 15> kQuantityNames{
    "radius", "diameter", "circumference", "perimeter", "area", "length",    "width",        "height",
    "thickness", "peak", "rms",           "mean",      "average", "amplitude", "instantaneous"};

// (a word near a value, a word of an input's meaning): the value is another
// quantity than the input, of the same kind and unit. The sun's elevation
// (its altitude, an angle above the horizon) is no zenith angle; a
// displacement height (a share of the obstacles' height) is no obstacle
// height; a time constant (a resistance times a capacitance) is no time
// since a step.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOtherQuantityThan{
    {{"elevation", "zenith"},
     {"altitude", "zenith"},
     {"horizon", "zenith"},
     {"displacement", "obstacle"},
     {"constant", "since"}}};

// The word of an input's meaning that makes it the place of a measurement
// ("measurement height", "height of the pressure measurement").
inline constexpr std::string_view kMeasurementWord = "measurement";

// A number the question states, with what one reading makes of it and of
// its words.
struct StatedNumber {
  std::size_t position = 0;
  std::optional<UnitRun> unit;
  bool percent = false;
  std::size_t extent = 0;            // tokens of its unit or percent mark (value_extent)
  std::vector<ContextWord> context;  // its words, without those of the asked phrase
  std::vector<ContextWord> nearby;   // every word around it
  std::vector<std::string> names;    // its own words that name a quantity ("40 m radius")
  std::vector<std::string> not_of;   // words of the inputs its words say it is not (kOtherQuantityThan)
  std::vector<std::string> said;     // the words of its own name (said_words)
  bool relates = true;               // said holds a word some relation needs (says_relation_word): false, none
  std::vector<std::string> spans;    // qualifier words the question gives it by its place (qualifier_spans)
  std::size_t listed_group = 0;      // the first of the values of other kinds it is listed with (share_listed_words)
  bool listed_alike = false;         // listed with values of its own kind only (share_listed_words)
  std::vector<std::size_t> name;     // the positions of its name before it (name_before)
  std::string name_end;              // the last word of its name before it, normalised ("load" of "load 1")
  // Its words and the name of the value measured at it ("pressure" of "a
  // pressure of 1013 hPa measured at 0 m"), which tell inputs apart but
  // describe no result.
  std::vector<ContextWord> scored;
  const NumberedThing* thing = nullptr;  // the named thing it is said of ("transformer 1 is rated 630 kVA")
  bool measurement_place = false;  // where another stated value was measured ("5 m/s at 10 m")
  std::optional<std::size_t> measured_row;  // the row of that value
  bool result_place = false;       // where the asked result is ("wind speed at 80 m", "the 100 m wind speed")
  std::string lead_word;           // the word said right before it that the lexicon reads ("from", "facing")
  std::string trailing_word;       // the word said right after it that the lexicon reads ("before", "during")
  WordSet said_of_thing;           // qualifiers before it said of the thing named after it ("new" of "a new 40 MVA motor")
};

// The number at p with its unit (written after it, or given it by the run
// of named values it ends a name of), percent mark and extent; its words
// are read by the caller.
StatedNumber stated_number(const ReadingWork& work, std::size_t p);

// The thing named last before the number at p in its sentence, or none.
const NumberedThing* thing_in_scope(const std::vector<AskToken>& tokens, const std::vector<ThingMention>& mentions,
                                    std::size_t p);

// Whether a number said of a thing may go to the input: one of no numbered
// thing or of that thing.
bool of_its_thing(const StatedNumber& n, const InputWords& input);

// Whether x is a finite whole number.
bool is_whole(double x);

// Whether the number has no unit or one without dimension ("%", "pu").
bool has_pure_unit(const StatedNumber& n);

// Whether the number has a unit of some dimension.
bool has_dimension(const StatedNumber& n);

// Whether a normalised word is one of kQuantityNames.
bool is_quantity_name(std::string_view word);

// Whether a normalised quantity name is a word of a mean over time that the
// lexicon's neutral rows ("unless_computed") say is the quantity itself
// beside a value of the kind (their "of_kinds" and "to_own_kind": a mean
// wind speed is a wind speed, where a mean voltage is no rms voltage).
bool mean_of_kind(std::string_view word, std::string_view kind);

// Whether the quantity's name is a state the lexicon's "bound_words" say a
// quantity of the input's meaning is taken in (their "agrees_with"): "peak"
// beside a total demand or a load is the demand or load at its peak, the
// one a dispatch or a network is worked out for.
bool state_of_input(std::string_view word, const WordSet& meaning);

// Whether the input is of a thing another input of the capability counts:
// the noun that whole-number input counts ("number of cells in series",
// not the noun of a quantity: "day of the year") is a head word of its
// meaning ("cell voltage"). A mean over those things is one thing's
// value ("an average cell voltage of 1.9 V" of a stack's cells).
bool counted_thing_of(const ReadingWork& work, std::size_t input);

// Whether a normalised quantity name is a word of a mean that the lexicon's
// neutral rows say is a value of one of the things counted ("over_counted")
// and the input is of such a thing (counted_thing_of).
bool mean_over_counted(const ReadingWork& work, std::string_view word, std::size_t input);

// The noun a number said in a word stands before, where its lexicon row
// says the word is of that noun alone ("of_head": "full" of "at full
// load"), normalised, with the count of the noun's tokens; none for a
// number written in digits or said by another row.
struct HeadSaid {
  std::string noun;
  std::size_t tokens = 0;
};
std::optional<HeadSaid> head_said_by_word(const ReadingWork& work, std::size_t p);

// The quantity names among a number's own words: the words that follow its
// unit ("40 m radius") and those of its name before it, up to a word of no
// content.
std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent);
// The same, with name the words before p that name it (name_before of p),
// found already.
std::vector<std::string> quantity_names(const std::vector<AskToken>& tokens, std::size_t p, std::size_t extent,
                                        std::vector<std::size_t> name);

// The place where a value was measured takes, as its own words, the words
// of that value's name and of its unit's kind, and is marked the place of a
// measurement: in "a pressure of 1013 hPa measured at a height of 0 m", in
// "98.5 kPa at 10 m", "3 m/s wind at 10 m", "the wind at 10 m is 4 m/s"
// and "WS (10 m) = 2 m/s" the height is the pressure's or the wind's. The
// place follows the value with only words between, "measured" among them
// or "at" after at most a name (a parenthesis may open right before a
// measured place: "measured at ground level (0 m)"), or it follows "at" or
// opens a bracket after a name and the value follows it after "is", "=" or
// "reads". The value may be one a step before the placing placed ("p =
// 1013 hPa measured at 0 m"), which `placed` holds. No number of its own
// dimension joined to it ("measured at 0 m and at 2 m") may be the place as
// well.
void name_where_measured(const ModelData& model, const std::vector<AskToken>& tokens,
                         const std::vector<StatedNumber>& placed, std::vector<StatedNumber>& numbers);

// The values that say where the asked result is: one after "at" or "on"
// right after the asked phrase's head, with the values of other kinds
// listed with it ("wind speed at 80 m", "air density at a 100 m hub",
// "per-unit resistance on a 1000 kVA, 480 V base"), or one written right
// before its head ("the 100 m wind speed").
void mark_result_places(const std::vector<AskToken>& tokens, const NounPhrase& asked,
                        std::vector<StatedNumber>& numbers);

// The word said right before each value, articles passed over, when the
// lexicon's before_value rows read it: "facing 190°" (the direction a
// surface faces), and the ends of a range of one kind, "from 30 bar to 700
// bar", "from 1 bar, 20 °C to 5 bar", "6.2 m/s measured at 40 m to a 100 m
// hub". A value after "from" is an end only with a value of its kind after
// "to" later in its sentence; a value after "to", with one of its kind
// before it in its sentence. And the word right after each value and its
// unit that the after_value rows read: "2.0 pu before the fault".
void mark_lead_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers);

// Values of different kinds listed together are described by the words
// around the list: "a 400 V, 60 kWh pack", "an open-circuit test gives
// 230 V, 2 A and 100 W", "on its old base of 50 MVA and 11 kV". Each takes
// the words before the first and after the last. Values of one kind only
// listed together take the words before the first alike, whatever the
// order they are written in ("an inverter with 5 kW and 4.8 kW"): those
// words do not tell them apart, and the reader does not guess which is
// which; the words after the last are its own ("0.3 ohm and 0.8 ohm
// leakage reactance"). Two of them whose words each name one input, a
// different one, are each their own word's ("NOCT 44 °C, 20 °C air"):
// named_input gives the one input of the value's kind that words name, or
// none where they name none or several.
using NamedInput = std::function<std::optional<std::size_t>(const std::vector<ContextWord>&, const StatedNumber&)>;
void share_listed_words(const std::vector<AskToken>& tokens, std::vector<StatedNumber>& numbers,
                        const NamedInput& named_input = {});

}  // namespace qv
