// The lists that engineers write in running text, recognised before the
// numbers left are placed: branches of a network ("lines 1-2 0.1 pu, 1-3
// 0.2 pu and 2-3 0.25 pu"), values said of buses ("bus 3 draws 1 pu"),
// runs and pairs of values typed by their unit ("at 3, 5, 8 and 12 m/s",
// "20 h at 5 A and 8.5 h at 10 A"), one value said of every unit ("Two 500
// MW units", "both on 5% droop") and quadratic cost curves with their
// limits ("500 + 5.3P + 0.004P² (200-450 MW)").
//
// Every element of a list read here is the number as written, with its
// sign; a load said of a bus is a negative injection. A list whose length,
// pairing or owner is not clear is refused with a doubt that names why,
// and its numbers are taken, so that no later step places one of them
// alone.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "reader/reading_work.h"

namespace qv {

// Every recogniser below, in order; run by the reading after the branch
// lists written with ";" and before malformed numbers are set aside. The
// recognisers of vector, matrix and edges inputs run only for a capability
// that has one.
void read_written_lists(ReadingWork& work);

// Branches "i-j x" in running text, parted by ",", ";" or "and", the value
// in per unit or bare, or written "x pu (branch i-j)"; placed as written on
// the capability's one edges input. A branch named again later ("the flow
// on line 1-4") is taken as a mention.
void read_branch_runs(ReadingWork& work);
// Values said of buses ("bus 2 +0.5 pu", "0.6 pu at bus 2", "bus 2 has no
// net injection", "[0.3, -0.8] pu at buses 2 to 3"), placed on a vector
// input that holds one value per bus from a first bus to the last bus of
// the network read.
void read_bus_values(ReadingWork& work);
// In a question about a network, "bus N" names a node: its number is no
// value of another input. An input that takes a bus by its number gets the
// one bus named, or the one named with the input's words ("fault at bus
// 2").
void read_bus_labels(ReadingWork& work);
// Runs and pairs of values whose unit (or percent mark) says which vector
// input they go to.
void read_typed_lists(ReadingWork& work);
// One value said of every one of several units: "Two 500 MW units",
// "both on 5% droop", "each rated 300 MW".
void read_every_unit_values(ReadingWork& work);
// A change whose input is negative for a fall ("load increase (negative
// for a load decrease)") said to fall: "90 MW of load trips off" is -90.
void read_falling_changes(ReadingWork& work);
// The rows of an AC network: lines "i-j r + jx pu with b pu charging" or
// "i-j (r, x, b)", loads "P + jQ pu at bus N" and voltage-controlled
// generators "at bus N producing P pu at V pu"; every bus but the slack
// needs a load or a generator, and every line its charging or a "no
// charging" said of them all.
void read_network_rows(ReadingWork& work);
// Currents said step by step (step_lists.cpp) ("discharged at 10 A for one hour, then 20 A
// for one hour, then charged at 5 A for one hour", "10a 12a then 5a
// charging"), a charge negative where the input counts a discharge
// positive, and the step's length when said with them; run before the
// lists typed by their unit, so that no sign said of a step is lost.
void read_steps(ReadingWork& work);
// After the values are placed, of an input of currents counted positive on
// discharge: the doubt SignNotRead where the question counts them the other
// way ("positive = charge", "discharge negative") or says a charge of no
// step it read ("charge currents 20, 10 A", "positive when charging");
// none otherwise. A direction that closes a name of the capability's
// ("state of charge") says none.
std::optional<Doubt> current_sign_unread(const ReadingWork& work);
// The step's length said in a word ("hourly", "30-minute steps", "three
// one-hour intervals"), and the count of steps said with it checked
// against the currents read.
void read_step_lengths(ReadingWork& work);
// Quadratic cost curves "a + bP + cP²" with their output limits, placed as
// the rows of a matrix input whose rows are a, b, c, Pmin and Pmax.
void read_cost_curves(ReadingWork& work);
// Values of a vector input named by its symbol and their place in it, the
// places 1, 2, ... in the order written ("R1 = 0.05 pu, R2 = 0.06 pu" of R,
// "R_1: 4 %"): the list in that order; places out of order, a value in a
// unit the input does not take or one value alone refused.
void read_indexed_values(ReadingWork& work);
// Values of several vector inputs said thing by thing, one of each input
// for each thing in the same order, each named by its input's symbol or
// typed by a unit only that input takes ("G1: 250 MW, R = 0.04 pu; G2: 750
// MW, R = 0.05 pu"): each input's list in the things' order. Things
// labelled out of their order ("G2 ... G1") or a value in a unit its input
// does not take are refused.
void read_values_thing_by_thing(ReadingWork& work);
// Where lists of one value per unit are read, "unit 2" names the second
// unit ("unit 2: a = 180, ...", "the output of unit 2"): its number is no
// value. A name after it that the lists took is theirs ("unit 1 a = 500"),
// no unit of the number.
void take_unit_places(ReadingWork& work);

// Lists of values said of several number inputs (named_lists.cpp), run by
// read_written_lists for every capability.
void read_named_lists(ReadingWork& work);
// Values of one test or one unit parted by joiners, each in a unit of its
// own dimension ("a no-load test reading 400 V, 1.5 A and 120 W", "OC 2300
// V, 0.5 A, 350 W"): each goes to the input of its unit that the words of
// the group's name tell from the others ("no-load", "OC": the open-circuit
// test's), every one or none.
void read_value_groups(ReadingWork& work);
// Values said of a numbered thing by a symbol of its inputs without the
// thing's number ("T1 is rated 1000 kVA with vk = 6 % and vkr = 1 %; T2
// ..."): each goes to the thing's input the symbol names, every one or
// none, where each thing is named alone before its values.
void read_symbols_of_things(ReadingWork& work);
// Runs in the order of their inputs: spacings ("phase spacings of 4 m, 4 m
// and 8 m", "conductors 20 ft, 20 ft and 40 ft apart") on the distances
// named alike but for their labels, in declaration order; a pair of one
// unit said of one thing ("stator 0.3 Ω and 0.8 Ω") on the resistance and
// reactance of that thing, R then X as an impedance is written.
void read_ordered_runs(ReadingWork& work);
// Spacings said by the arrangement of three distances named alike but for
// their labels: "7 m between adjacent phases and 14 m between the outer
// ones" (the neighbours a-b and b-c, then c-a), "5 m equilateral spacing"
// (all three); a distance given two values is refused.
void read_arranged_spacings(ReadingWork& work);
// The subconductors of a bundle said in a word before it ("twin bundles",
// "a twin-conductor bundle": 2), the lexicon's bundle counts, on the one
// count input whose words name a bundle.
void read_bundle_counts(ReadingWork& work);
// Things of a model numbered alike ("transformer 1", "transformer 2") said
// one after another by their ratings, each with its values in brackets ("a
// 2 MVA transformer (impedance 7%, of which 0.9% resistive) ... a 1.25 MVA
// one (...)"): the numbered things in the order said, each value on the
// member of its thing whose words it alone holds, the one left on the one
// left; every thing or none.
void read_things_in_order(ReadingWork& work);
// Things of a model numbered alike said one after another as groups, each
// opened by its rating and followed by its values of no dimension ("800kva
// uk 6% ur 1.1%, 500kva uk 5% ur 1.3%", "1MVA 6%/1.2% and 800kVA
// 5.5%/1.1%", "800kVA 5% (r 1%) + 500kVA 6% (r 1.1%)"): the numbered things
// in the order said (thing_groups.cpp). Each value goes to the member its
// symbol or words name; a value named by none to the one member left; a
// group named by none to the members in the order another group of the
// same form named them, or, written as one pair parted by a slash, in the
// order of the members' declaration ("uk/ur"). Every group complete and
// every thing read, or none; a thing named out of the groups' order ("T2
// 800 kVA ..., T1 ...") is refused.
void read_rating_groups(ReadingWork& work);

// What the readers of numbered things share (named_lists.cpp): the
// numbered things of the inputs, each with its rating input and its inputs
// of no dimension, one noun for all, false where fewer than two or one is
// proposed already; the value at p as an input of no dimension takes it
// (a percent as its fraction where the meaning does not ask percent); the
// thing's input that the symbol at k names ("uk" of vk1), none for none or
// several.
using ThingInputs = std::map<std::string, std::pair<std::optional<std::size_t>, std::vector<std::size_t>>>;
bool numbered_things(const ReadingWork& work, ThingInputs& things, std::string& noun);
std::optional<InputValue> plain_value(const ReadingWork& work, std::size_t input, std::size_t p);
std::optional<std::size_t> thing_input_of_symbol(const ReadingWork& work, const NumberedThing& thing, std::size_t k);
// The unit written once after a run of named values: read_shared_units
// (shared_units.h), run last.

// The JSON number of a number written raw ("+0.5", ".5", "1.5e3"), its
// decimal point moved by shift places (-2 for a percent), written exactly:
// no rounding happens. None when raw is no plain decimal number.
std::optional<JsonValue> number_as_written(std::string_view raw, int shift = 0);

// What the recognisers of lists typed by their unit and of values said step
// by step (step_lists.cpp) share.
namespace list_reading {

// Fewest values of a run typed by its unit: two ("units of 1000 MW and
// 1500 MW"), since the unit tells which list the run is.
constexpr std::size_t kLeastTypedRun = 2;

// A vector input and the unit its meaning gives its values in ("in kW");
// none for pure numbers.
struct ListInput {
  const InputDecl* decl = nullptr;
  std::optional<ParsedUnit> unit;
  // The unit as written and the model whose kinds tell a value in a unit
  // of another kind of its dimension ("kvar" of outputs "in kW"), which is
  // another quantity; no model, no such check.
  std::string unit_text = {};
  const ModelData* model = nullptr;
};
// The list input of the input, its values in the unit, as its meaning
// writes it.
ListInput list_input(const ModelData& model, const InputDecl& d, std::optional<ParsedUnit> unit);

// The unit written after a value: its text ("%" for a percent mark) and
// what it reads as (none for a percent mark).
struct ValueUnit {
  std::string text;
  std::optional<ParsedUnit> unit;
  std::size_t tokens = 0;
};

// The vector inputs still open, but those that hold one value per bus.
std::vector<ListInput> open_vector_inputs(const ReadingWork& work);
// The unit written after the value at p ("40 A", "5 %", "50 hours"), or none.
std::optional<ValueUnit> value_unit_after(const std::vector<AskToken>& tokens, std::size_t p);
// The places the decimal point moves to take a value in the unit into the
// input's unit, or none when the value does not fit the input.
std::optional<int> shift_into(const ValueUnit& u, const ListInput& input);
// Whether the number at p is an exponent ("10^3").
bool is_exponent(const std::vector<AskToken>& tokens, std::size_t p);
// The length of a list already proposed for a vector input, or 0.
std::size_t placed_length(const ReadingWork& work, const InputDecl& input);

// The one open input a value in the unit fits, or none (no input, or
// several, several then set).
std::optional<std::size_t> fitting_input(const ValueUnit& u, const std::vector<ListInput>& inputs, bool& several);

// A list read for one input: its values as written, moved into the
// input's unit, and the tokens it spans.
struct TypedList {
  std::size_t input = 0;
  JsonValue values = JsonValue::array();
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  bool readable = true;  // every value reads as a plain decimal number
  bool unpaired = false;  // linked to a list of another length
};

// Adds the value written raw in the unit to the list, moved into its
// input's unit; a value that is no plain decimal number makes the list
// unreadable.
void add_value(TypedList& list, std::string_view raw, const ValueUnit& unit, const ListInput& input);

// Tables of pairs (pair_tables.cpp). Whether the tokens [first, end) are
// a link said between two runs ("->", "/", "giving", "against").
bool is_run_link(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end);
// Pairs of values whose every value has its unit ("20 h at 5 A and 8.5 h
// at 10 A"): two lists, one for each input the units fit.
void read_value_pairs(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists);
// Tables of pairs whose unit is said once for a column ("3 m/s 0, 5 m/s
// 100 and 25 m/s 1500 kW", "(m/s : kW) 3:0, 6:300"), and pairs in brackets
// with their units: two lists, their tokens taken.
void read_pairs_of_one_unit(ReadingWork& work, const std::vector<ListInput>& inputs, std::vector<TypedList>& lists);

}  // namespace list_reading

}  // namespace qv
