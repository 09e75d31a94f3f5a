/*
 * Checks the data bundled with the desktop: the catalogue of capabilities, the index of topics,
 * and the forms built for the screens. The reading tests change one spot in a small valid JSON
 * text and ask whether it still reads, so the outcome can be traced to that one edit. The built-in
 * tests then compare the bundled data with itself and with the native model: index titles with
 * catalogue names, catalogue entries with procedures, prefilled units with meanings and SI values.
 * Counts and versions are written out as numbers, so a change to the bundled data has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "base/text.h"
#include "data/catalog.h"
#include "data/family_index.h"
#include "data/form.h"
#include "app/program.h"
#include "framework/lib.h"
#include "model/units.h"

namespace desktop {
namespace {

// A small catalogue around one capability; each reading case edits a copy.
constexpr std::string_view kCatalogue = R"({
  "id": "m", "dist": "d", "display": "M", "version": "1",
  "caps": {
    "k": {"name": "K", "kind": "procedure", "purpose": "p",
          "eq": [["P = V", 0], ["L", 2], ["3", 7]],
          "math": ["g", [["i", "P"]]],
          "conditions": ["a", "b"], "cond_math": [null, ["g", [["i", "b"]]]],
          "outputs": [{"symbol": "P", "meaning": "power", "unit": "W"}, ["Q"]],
          "question": "q", "example": {"V": ["400", ""], "I": ["5", "A"]}}
  },
  "explain": {"k": {"standard": "s {out:P}", "short": null}}
})";

// Replaces the first occurrence in a fresh copy, so cases cannot affect each other. A pattern that
// is not found fails the test, since the case would otherwise run on the unedited text; the second
// check keeps replace from throwing on npos.
std::string edited(std::string_view from, std::string_view to) {
  std::string text(kCatalogue);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Catalog, ReadsEveryField) {
  auto read = read_catalog(kCatalogue);
  ASSERT_TRUE(read.ok()) << read.error();
  const Catalog& c = read.value();
  EXPECT_EQ(c.id, "m");
  EXPECT_EQ(c.display, "M");
  const CapData& k = c.caps.at("k");
  ASSERT_EQ(k.eq.size(), 3u);
  EXPECT_EQ(k.eq[1].text, "L");
  EXPECT_EQ(k.eq[1].style, 2);
  EXPECT_EQ(k.eq[2].style, 7);  // read, drawn as plain
  ASSERT_TRUE(k.math.has_value());
  ASSERT_EQ(k.cond_math.size(), 2u);
  // A null holds the place of a condition that has no formula, so that cond_math[i] belongs to
  // conditions[i].
  EXPECT_FALSE(k.cond_math[0].has_value());
  EXPECT_TRUE(k.cond_math[1].has_value());
  ASSERT_EQ(k.outputs.size(), 2u);
  EXPECT_EQ(k.outputs[0].unit, "W");
  EXPECT_EQ(k.outputs[1].symbol, "Q");  // array form, trailing fields defaulted
  EXPECT_EQ(k.outputs[1].meaning, "");
  EXPECT_EQ(k.example.at("I").unit, "A");
  EXPECT_FALSE(k.target.has_value());
  EXPECT_EQ(c.explain.at("k").standard, "s {out:P}");
  // The JSON key is "short" and the member is brief. A null template reads as absent, not as an
  // empty text.
  EXPECT_FALSE(c.explain.at("k").brief.has_value());
}

// A field given twice is refused, but an unknown key is skipped even when repeated. null stands
// for absent in optional fields such as math and target and is refused for conditions and
// question; inside a condition any JSON is kept. A capability may also be an array of its fields
// in order: ["K"] is enough, since the rest have defaults, while [] lacks the required name and
// twelve elements are one too many.
TEST(Catalog, ReadingRules) {
  struct Case {
    const char* name;
    std::string text;
    bool reads;
  };
  // The style has to be a small whole number: 7 reads, while -1, 1.5 and 300 do not. In
  // "capability as array", k becomes ["K"] and the remainder of its old object moves to a new key
  // x, which keeps the text valid JSON.
  const Case cases[] = {
      {"duplicate name", edited(R"("name": "K",)", R"("name": "K", "name": "K2",)"), false},
      {"unknown keys skipped", edited(R"("name": "K",)", R"("name": "K", "extra": [null, {"x": 1}], "extra": 2,)"),
       true},
      {"unknown document key", edited(R"("dist": "d",)", R"("dist": "d", "topics": null,)"), true},
      {"null math absent", edited(R"("math": ["g", [["i", "P"]]])", R"("math": null)"), true},
      {"null target absent", edited(R"("question": "q",)", R"("question": "q", "target": null,)"), true},
      {"null conditions", edited(R"("conditions": ["a", "b"])", R"("conditions": null)"), false},
      {"null question", edited(R"("question": "q")", R"("question": null)"), false},
      {"null inside a condition", edited(R"("conditions": ["a", "b"])", R"("conditions": ["a", [null]])"), true},
      {"missing name", edited(R"("name": "K",)", ""), false},
      {"missing purpose", edited(R"("purpose": "p",)", ""), true},
      {"missing display", edited(R"("display": "M",)", ""), false},
      {"style 300", edited(R"(["3", 7])", R"(["3", 300])"), false},
      {"style -1", edited(R"(["3", 7])", R"(["3", -1])"), false},
      {"style 1.5", edited(R"(["3", 7])", R"(["3", 1.5])"), false},
      {"run of three", edited(R"(["3", 7])", R"(["3", 7, 0])"), false},
      {"example of one", edited(R"(["5", "A"])", R"(["5"])"), false},
      {"example unit a number", edited(R"(["5", "A"])", R"(["5", 1])"), false},
      {"capability as array", edited(R"({"name": "K", "kind")", R"(["K"], "x": {"name": "X", "kind")"), true},
      {"capability as empty array", edited(R"("caps": {)", R"("caps": {"e": [],)"), false},
      {"capability array too long", edited(R"("caps": {)", R"("caps": {"e": ["E",1,2,3,4,5,6,7,8,9,10,11],)"),
       false},
      {"output array too long", edited(R"(["Q"])", R"(["Q", "m", "u", "x"])"), false},
      {"trailing garbage", std::string(kCatalogue) + " x", false},
      {"trailing white space", std::string(kCatalogue) + " \t\r\n", true},
      {"document an array", "[]", false},
      {"empty text", "", false},
  };
  // Only acceptance is compared here; the wording of faults is the subject of FaultNamesThePlace.
  for (const auto& c : cases) EXPECT_EQ(read_catalog(c.text).ok(), c.reads) << c.name;
}

TEST(Catalog, NestingLimit) {
  // The depth has to be above 3. At 3 no tree would be left after "math":, and below that the
  // negative count would turn into a huge string length.
  auto nested = [](int depth) {
    // The document counts as the first level; the rest nest in "math".
    std::string tree = std::string(depth - 3, '[') + std::string(depth - 3, ']');
    // The document, caps and k take three levels, so depth 127 puts 124 nested arrays into math
    // and is the deepest text that reads. One more array makes 128 and is refused.
    return edited(R"(["g", [["i", "P"]]])", tree);
  };
  EXPECT_TRUE(read_catalog(nested(127)).ok());
  EXPECT_FALSE(read_catalog(nested(128)).ok());
}

TEST(Catalog, LaterMapEntryWins) {
  // Keys of a map follow another rule than fields of a struct: a repeated key replaces the earlier
  // entry instead of being a fault. The extra k is inserted in front of the original, so reading
  // the name K back shows that the later one was kept.
  auto read = read_catalog(edited(R"("caps": {)", R"("caps": {"k": {"name": "first"},)"));
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().caps.at("k").name, "K");
  auto example = read_catalog(edited(R"("I": ["5", "A"])", R"("I": ["5", "A"], "I": ["6", ""])"));
  ASSERT_TRUE(example.ok());
  EXPECT_EQ(example.value().caps.at("k").example.at("I").value, "6");
}

TEST(Catalog, FaultNamesThePlace) {
  auto read = read_catalog(edited(R"("name": "K",)", R"("name": "K", "name": "K2",)"));
  ASSERT_FALSE(read.ok());
  // The fault lists the keys on the way from the document to the struct, then the reason, so the
  // entry can be found in a large catalogue.
  EXPECT_EQ(read.error(), "caps: k: duplicate field `name` in struct CapData");
  auto empty = read_catalog(edited(R"("caps": {)", R"("caps": {"e": [],)"));
  ASSERT_FALSE(empty.ok());
  // The length given is the number of elements the array had when a required one was missing, here
  // none; 11 is the full length of the array form.
  EXPECT_EQ(empty.error(), "caps: e: invalid length 0, expected struct CapData with 11 elements");
}

TEST(Catalog, UnreadableTextGivesTheEmptyCatalogueAndSaysSo) {
  ::testing::internal::CaptureStderr();
  // An unreadable catalogue does not stop the program: the fault goes to stderr and an empty
  // catalogue is returned. The text lacks the required name of k.
  Catalog c = load_catalog_text(edited(R"("name": "K",)", ""));
  // Fetching the text also ends the capture, so the second load below has to start a capture of
  // its own.
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(c.id.empty() && c.display.empty() && c.caps.empty() && c.explain.empty());
  EXPECT_EQ(said, "the bundled catalogue is valid: caps: k: missing field `name` in struct CapData\n");

  ::testing::internal::CaptureStderr();
  Catalog fine = load_catalog_text(kCatalogue);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fine.caps.size(), 1u);
}

TEST(Catalog, BuiltInCatalogue) {
  ::testing::internal::CaptureStderr();
  const Catalog& c = catalog_for_model(0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // A second call returns the same object, not an equal copy, so a reference such as c may be kept
  // across calls.
  EXPECT_EQ(&c, &catalog_for_model(0));
  EXPECT_EQ(c.id, "energy_systems");
  EXPECT_EQ(c.dist, "energy-systems-tesmir");
  EXPECT_EQ(c.display, "Energy Systems");
  EXPECT_EQ(c.version, "1.0.3");
  EXPECT_EQ(c.caps.size(), 79u);
  EXPECT_TRUE(c.caps.at("energy_pvwatts_losses").example.empty());
  EXPECT_EQ(c.explain.count("energy_induction_max_torque"), 0u);
  EXPECT_EQ(c.explain.count("energy_two_bus_load_flow"), 0u);
  for (const auto& [key, cap] : c.caps) {
    EXPECT_EQ(cap.kind, "procedure") << key;
    EXPECT_FALSE(cap.question.empty()) << key;
    EXPECT_TRUE(cap.math.has_value()) << key;
    EXPECT_FALSE(cap.target.has_value()) << key;
    // A capability either has no condition formulas at all or one entry per condition, because the
    // two lists are matched by index.
    if (!cap.cond_math.empty()) {
      EXPECT_EQ(cap.cond_math.size(), cap.conditions.size()) << key;
    }
  }
  // The number of models is the first index past the end. It is a caller's mistake, so it throws
  // instead of giving an empty catalogue.
  EXPECT_THROW(catalog_for_model(energy::model_records().size()), qv::ProgrammingFault);
}

// The three-phase power entry as the catalogue describes it, and the power
// in the wind's runs.
TEST(Catalog, BuiltInThreePhaseEntry) {
  const CapData& cap = catalog_for_model(0).caps.at("energy_three_phase_power");
  EXPECT_EQ(cap.name, "Balanced three-phase power from line quantities");
  // A formula is cut into runs wherever the style changes: VL is the text ending in V with style
  // 0, then L with style 2. Joined in order, the runs give the whole line, so the blanks inside a
  // text, as in " I", are part of it.
  const std::vector<std::pair<std::string, int>> runs = {
      {"P = √3 V", 0}, {"L", 2}, {" I", 0}, {"L", 2}, {"cosϕ,    Q = √3 V", 0}, {"L", 2}, {" I", 0}, {"L", 2},
      {"sinϕ", 0}};
  ASSERT_EQ(cap.eq.size(), runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(cap.eq[i].text, runs[i].first) << i;
    EXPECT_EQ(cap.eq[i].style, runs[i].second) << i;
  }
  ASSERT_EQ(cap.conditions.size(), 2u);
  // Conditions are kept as JSON values because some may be trees, so the expected text is wrapped
  // in a JSON string before comparing.
  EXPECT_EQ(cap.conditions[0], qv::JsonValue::string("balanced load"));
  EXPECT_EQ(cap.conditions[1], qv::JsonValue::string("0 < pf <= 1"));
  ASSERT_EQ(cap.cond_math.size(), 2u);
  // "balanced load" is plain words and has no formula; the inequality for pf has one.
  EXPECT_FALSE(cap.cond_math[0].has_value());
  EXPECT_TRUE(cap.cond_math[1].has_value());
  const std::vector<std::pair<std::string, std::string>> units = {
      {"P", "W"}, {"Q", "var"}, {"S", "VA"}, {"V_phase", "V"}, {"I_phase", "A"}};
  // The order matters as well as the set: BuiltInEntriesMatchTheirProcedures holds outputs and
  // procedure together by position.
  ASSERT_EQ(cap.outputs.size(), units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(cap.outputs[i].symbol, units[i].first);
    EXPECT_EQ(cap.outputs[i].unit, units[i].second) << units[i].first;
  }
  EXPECT_EQ(cap.question, "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star");
  EXPECT_EQ(cap.example.at("connection").value, "star");
  EXPECT_EQ(cap.example.at("pf").unit, "");

  const CapData& wind = catalog_for_model(0).caps.at("energy_wind_power");
  ASSERT_EQ(wind.eq.size(), 2u);
  EXPECT_EQ(wind.eq[0].text, "P = 1/2ρ A v");
  EXPECT_EQ(wind.eq[1].text, "3");
  EXPECT_EQ(wind.eq[1].style, 1);
}

// An index around the model's own row and a row of another model.
constexpr std::string_view kIndex = R"([
  {"id": "other", "display": "O", "field": "F", "summary": "S", "version": "1", "topics": []},
  {"id": "energy_systems", "display": "E", "field": "F", "summary": "S", "version": "2",
   "topics": [{"name": "T1", "caps": [["a", "A", "procedure"], ["b", "B", "procedure"]]},
              ["T2", [["b", "B", "procedure"]]]]}
])";

// Works as edited does, on the index text. Since the first occurrence is replaced, a pattern has
// to be long enough to miss the row of the other model: with "version": "2" at its end it can
// match only in the energy_systems row.
std::string index_edited(std::string_view from, std::string_view to) {
  std::string text(kIndex);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(FamilyIndex, KeepsOnlyThisProgramsModels) {
  auto rows = load_family_index_text(kIndex);
  ASSERT_EQ(rows.size(), 1u);
  // The row other is well formed and stands first, yet it is dropped, so row 0 is the program's
  // own model.
  EXPECT_EQ(rows[0].id, "energy_systems");
  ASSERT_EQ(rows[0].topics.size(), 2u);
  // T1 is written as an object and T2 as an array; both forms read into the same type.
  EXPECT_EQ(rows[0].topics[1].name, "T2");
  EXPECT_EQ(rows[0].topics[0].caps[1].title, "B");
  // An index with no row for this program is a valid text with an empty result, not a fault.
  EXPECT_TRUE(load_family_index_text(R"([{"id": "x", "display": "", "field": "", "summary": "", "version": "",
                                          "topics": []}])")
                  .empty());
}

TEST(FamilyIndex, ReadingRules) {
  struct Case {
    const char* name;
    std::string text;
    bool reads;
  };
  // An entry takes exactly three texts and a topic array exactly two elements; one fewer or one
  // more is refused. Unknown keys are skipped and repeated fields refused, as in the catalogue.
  // The array form of a row is tried on the other model's row: it has to read even though
  // load_family_index_text drops that row later.
  const Case cases[] = {
      {"missing field", index_edited(R"("field": "F", "summary": "S", "version": "2")", R"("summary": "S", "version": "2")"),
       false},
      {"entry of two", index_edited(R"(["a", "A", "procedure"])", R"(["a", "A"])"), false},
      {"entry of four", index_edited(R"(["a", "A", "procedure"])", R"(["a", "A", "procedure", "x"])"), false},
      {"unknown keys skipped", index_edited(R"("name": "T1",)", R"("name": "T1", "x": null, "x": 1,)"), true},
      {"duplicate key", index_edited(R"("name": "T1",)", R"("name": "T1", "name": "T3",)"), false},
      {"null value", index_edited(R"("version": "2")", R"("version": null)"), false},
      {"topic array too short", index_edited(R"(["T2", [["b", "B", "procedure"]]])", R"(["T2"])"), false},
      {"topic array too long", index_edited(R"(["T2", [["b", "B", "procedure"]]])", R"(["T2", [], 1])"), false},
      {"row as array", index_edited(R"({"id": "other", "display": "O", "field": "F", "summary": "S", "version": "1", "topics": []})",
                                    R"(["other", "O", "F", "S", "1", []])"),
       true},
      {"not an array", "{}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(read_family_index(c.text).ok(), c.reads) << c.name;
}

TEST(FamilyIndex, BrokenIndexStopsWithAMessage) {
  // A broken index throws, whereas a broken catalogue is reported and replaced by an empty one.
  try {
    load_family_index_text(index_edited(R"("field": "F", "summary": "S", "version": "2")", R"("summary": "S", "version": "2")"));
    // Reached only when the call above returned without throwing.
    FAIL() << "no fault";
  } catch (const qv::ProgrammingFault& fault) {
    // rfind from position 0 tests that the message starts with this text; the reason may stand
    // anywhere behind it.
    EXPECT_EQ(std::string(fault.what()).rfind("the bundled index is valid: ", 0), 0u) << fault.what();
    EXPECT_NE(std::string(fault.what()).find("missing field `field`"), std::string::npos) << fault.what();
  }
  try {
    // The row has five elements and ends before topics, the sixth, so the fault names the length
    // the array form needs.
    load_family_index_text(R"([["energy_systems", "E", "F", "S", "2"]])");
    FAIL() << "no fault";
  } catch (const qv::ProgrammingFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("expected struct IndexModel with 6 elements"), std::string::npos);
  }
}

TEST(FamilyIndex, WindowTitleFromTheModelsRow) {
  // The title is TESMIR and the display name of the first row, here E. Without a row it is TESMIR
  // alone, and window_title applies the same rule to the built-in index.
  EXPECT_EQ(window_title_of(load_family_index_text(kIndex)), "TESMIR E");
  // Rows of other models only: they are dropped and the title falls back.
  const auto others = load_family_index_text(R"([{"id": "x", "display": "X", "field": "", "summary": "", "version": "",
                                                  "topics": []}])");
  EXPECT_TRUE(others.empty());
  EXPECT_EQ(window_title_of(others), "TESMIR");
  EXPECT_EQ(window_title(), "TESMIR Energy Systems");
}

TEST(FamilyIndex, BuiltInIndex) {
  const auto& index = family_index();
  ASSERT_EQ(index.size(), 1u);
  const IndexModel& row = index[0];
  EXPECT_EQ(row.display, "Energy Systems");
  EXPECT_EQ(row.field, "Engineering");
  EXPECT_EQ(row.version, "1.0.3");
  ASSERT_EQ(row.topics.size(), 10u);
  EXPECT_EQ(row.topics[0].name, "Batteries");
  EXPECT_EQ(row.topics[0].caps[0].key, "energy_battery_pack_sizing");
  // 4 + 3 + 3 + 4 + 14 + 18 + 18 + 1 + 5 + 9 = 79, the number of capabilities in the catalogue. A
  // capability moved to another topic changes two counts and leaves the total as it is.
  const std::pair<const char*, std::size_t> counts[] = {
      {"Batteries", 4},      {"Fuel cells", 3},     {"Hydrogen", 3},          {"Machines", 4},     {"Photovoltaics", 14},
      {"Power systems", 18}, {"Solar resource", 18}, {"Three-phase power", 1}, {"Transformers", 5}, {"Wind power", 9}};
  std::size_t total = 0;
  const Catalog& catalog = catalog_for_model(0);
  // The assertion on the size above makes these ten indexes valid.
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(row.topics[i].name, counts[i].first);
    EXPECT_EQ(row.topics[i].caps.size(), counts[i].second) << counts[i].first;
    for (const auto& cap : row.topics[i].caps) {
      ++total;
      EXPECT_EQ(cap.kind, "procedure");
      // Titles are the catalogue's names.
      auto found = catalog.caps.find(cap.key);
      // An unknown key gives end(), so the test has to stop here before found is dereferenced.
      ASSERT_NE(found, catalog.caps.end()) << cap.key;
      EXPECT_EQ(cap.title, found->second.name);
    }
  }
  EXPECT_EQ(total, 79u);
  EXPECT_EQ(topic_of("energy_systems", "energy_three_phase_power"), "Three-phase power");
  // An unknown capability and an unknown model both give an empty topic, so a caller has to expect
  // an empty text and not a fault.
  EXPECT_EQ(topic_of("energy_systems", "nothing"), "");
  EXPECT_EQ(topic_of("other", "energy_three_phase_power"), "");
}

TEST(FamilyIndex, FirstTopicListingTheKeyIsItsTopic) {
  auto rows = load_family_index_text(kIndex);
  // "b" stands under T1 and T2; the first is its topic.
  ASSERT_EQ(rows.size(), 1u);
  std::string topic;
  // The check topic.empty() keeps the first hit; without it, b under T2 would overwrite T1.
  for (const auto& t : rows[0].topics)
    for (const auto& c : t.caps)
      if (topic.empty() && c.key == "b") topic = t.name;
  EXPECT_EQ(topic, "T1");
}

TEST(Form, ThreePhasePowerForm) {
  auto form = build_capability_screen("energy_three_phase_power");
  ASSERT_TRUE(form.has_value());
  EXPECT_EQ(form->key, "energy_three_phase_power");
  EXPECT_EQ(form->model_id, "energy_systems");
  EXPECT_FALSE(form->target.has_value());
  EXPECT_FALSE(form->default_target.has_value());
  EXPECT_FALSE(form->target_choice);
  // One expected value serves both the box and the stored example, since the two are equal until
  // the user edits the form.
  struct Expected {
    const char* symbol;
    const char* si_unit;
    const char* type;
    std::vector<std::string> choices;
    const char* value;
    const char* unit;
    bool required;
  };
  // pf, connection and pf_type have an empty SI unit, so their unit boxes are empty too. pf_type
  // is the one optional input: it starts blank although its two choices are known, so no choice is
  // made on the user's behalf.
  const Expected expected[] = {
      {"VL", "V", "number", {}, "400", "V", true},
      {"IL", "A", "number", {}, "50", "A", true},
      {"pf", "", "number", {}, "0.8", "", true},
      {"connection", "", "choice", {"star", "delta"}, "star", "", true},
      {"pf_type", "", "choice", {"lagging", "leading"}, "", "", false},
  };
  ASSERT_EQ(form->fields.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const FormField& f = form->fields[i];
    const Expected& e = expected[i];
    EXPECT_EQ(f.symbol, e.symbol);
    EXPECT_EQ(f.si_unit, e.si_unit) << e.symbol;
    EXPECT_EQ(f.type, e.type) << e.symbol;
    EXPECT_EQ(f.choices, e.choices) << e.symbol;
    EXPECT_EQ(f.value, e.value) << e.symbol;
    EXPECT_EQ(f.unit, e.unit) << e.symbol;
    // The example is stored beside the current value. Editing changes value and unit and leaves
    // these two as they were built.
    EXPECT_EQ(f.example_value, e.value) << e.symbol;
    EXPECT_EQ(f.example_unit, e.unit) << e.symbol;
    EXPECT_EQ(f.required, e.required) << e.symbol;
    EXPECT_FALSE(f.meaning.empty()) << e.symbol;
  }
}

TEST(Form, LossesFormStartsEmpty) {
  auto form = build_capability_screen("energy_pvwatts_losses");
  ASSERT_TRUE(form.has_value());
  // The catalogue entry of this capability has no example, so there is nothing to prefill. The
  // blank form is still usable, because none of its ten inputs is required.
  ASSERT_EQ(form->fields.size(), 10u);
  for (const auto& f : form->fields) {
    EXPECT_FALSE(f.required) << f.symbol;
    EXPECT_EQ(f.value, "") << f.symbol;
    EXPECT_EQ(f.unit, "") << f.symbol;
  }
}

TEST(Form, UnknownKeyAndIndependentForms) {
  EXPECT_FALSE(build_capability_screen("energy_no_such_capability").has_value());
  auto a = build_capability_screen("energy_wind_power");
  auto b = build_capability_screen("energy_wind_power");
  ASSERT_TRUE(a && b);
  // The edit must reach neither the example text of the same field nor the second form: each build
  // returns fields of its own.
  a->fields[0].value = "edited";
  EXPECT_NE(a->fields[0].example_value, "edited");
  EXPECT_EQ(b->fields[0].value, b->fields[0].example_value);
  EXPECT_EQ(kind_si_unit(energy::native_model().data, "power"), "W");
  // A kind without a dimension gives an empty unit, not "1"; form fields such as pf show that
  // empty text as their SI unit.
  EXPECT_EQ(kind_si_unit(energy::native_model().data, "number"), "");
}

// The units an input's meaning names for it: a parenthesised item, or an
// item's alternative after "or", that is a unit of the input's kind by
// itself ("rotor speed (rpm, optional)", "(Wh or kWh)"), and the unit after
// "in" ("base power in VA").
std::vector<std::string> units_named(const FormField& field) {
  // The field's SI unit stands for the kind of quantity. If it cannot be read, no word can match
  // and the list stays empty.
  const auto kind = qv::parse_unit(field.si_unit);
  std::vector<std::string> named;
  // Keeps a word only if it reads as a unit and has the dimension of the input. In "(rpm,
  // optional)" rpm passes for rad/s, while optional is no unit and drops out without a fault.
  // Closing commas, brackets and semicolons are removed first, since they would make a good unit
  // unreadable.
  auto consider = [&](std::string word) {
    while (!word.empty() && (word.back() == ',' || word.back() == ')' || word.back() == ';')) word.pop_back();
    const auto unit = qv::parse_unit(word);
    if (kind.ok() && unit.ok() && unit.value().dim == kind.value().dim) named.push_back(word);
  };
  // The group excludes brackets of both sorts, so of nested parentheses only the innermost pair
  // matches.
  const std::regex item(R"(\(([^()]*)\))");
  const std::string& m = field.meaning;
  for (std::sregex_iterator it(m.begin(), m.end(), item), end; it != end; ++it) {
    std::string inside = (*it)[1];
    // Cuts the bracket's text at commas. The last piece ends at the end of the text; start then
    // becomes size + 1 and the loop ends. With < instead of <=, an empty piece behind a closing
    // comma would be skipped, which consider rejects anyway.
    for (std::size_t start = 0; start <= inside.size();) {
      std::size_t comma = inside.find(',', start);
      if (comma == std::string::npos) comma = inside.size();
      std::string piece = inside.substr(start, comma - start);
      // Takes off the alternatives from the left: "Wh or kWh" gives Wh here, and kWh is left over
      // for the call after the loop. The 4 is the length of " or " with both blanks.
      for (std::size_t or_at; (or_at = piece.find(" or ")) != std::string::npos;) {
        consider(std::string(qv::strip_white_space(piece.substr(0, or_at))));
        piece = piece.substr(or_at + 4);
      }
      consider(std::string(qv::strip_white_space(piece)));
      start = comma + 1;
    }
  }
  // The \b stops the "in" at the end of a longer word, as in "min ", from counting. The unit ends
  // at a blank, comma, semicolon or bracket, so "in VA" gives VA.
  const std::regex in_unit(R"(\bin ([^ ,;()]+))");
  for (std::sregex_iterator it(m.begin(), m.end(), in_unit), end; it != end; ++it) consider((*it)[1]);
  return named;
}

// No form's unit box contradicts the unit its input's meaning names: a user
// who types a speed in rpm where the meaning says rpm must not have it read
// as rad/s. A decimal multiple of the named unit agrees: the worked
// question writes a rating "in VA" as 500 kVA, and the box says so. The
// rule's own cases first.
TEST(Form, UnitBoxesAgreeWithTheUnitsMeaningsName) {
  struct Case {
    const char* meaning;
    const char* si_unit;
    std::vector<std::string> named;
  };
  // A piece has to be a unit as a whole: "default 101325 Pa" has a number and words in front of Pa
  // and names nothing, and so does "20 degC air". In "old base (equipment rating) in VA" the
  // bracket gives nothing and the word after "in" gives VA.
  const Case cases[] = {
      {"rotor speed (rpm, optional)", "rad/s", {"rpm"}},
      {"required pack energy (Wh or kWh)", "J", {"Wh", "kWh"}},
      {"capacity (Ah, mAh, C)", "C", {"Ah", "mAh", "C"}},
      {"old base (equipment rating) in VA", "VA", {"VA"}},
      {"site pressure (default 101325 Pa)", "Pa", {}},
      {"nominal operating cell temperature (at 800 W/m^2, 20 degC air, 1 m/s wind)", "K", {}},
      {"line current (rms)", "A", {}},
  };
  for (const Case& c : cases) {
    FormField f;
    f.meaning = c.meaning;
    f.si_unit = c.si_unit;
    EXPECT_EQ(units_named(f), c.named) << c.meaning;
  }
  std::size_t checked = 0;
  for (const auto& procedure : energy::native_model().data.procedures) {
    const std::optional<CapForm> form = build_capability_screen(procedure.key);
    ASSERT_TRUE(form.has_value()) << procedure.key;
    for (const FormField& f : form->fields) {
      // Without a unit box there is nothing prefilled that could contradict the meaning.
      if (!has_unit_box(f)) continue;
      const std::vector<std::string> named = units_named(f);
      // Most checks would be empty here: a meaning that names no unit cannot be contradicted.
      if (named.empty()) continue;
      ++checked;
      // Named alike, as the same unit ("MJ/MVA, i.e. seconds" for s), or as
      // the named unit with a decimal prefix (kVA for VA).
      const auto prefilled = qv::parse_unit(f.unit);
      // Agreeing with one of the named units is enough: a meaning that says "Wh or kWh" accepts
      // either in the box.
      const bool agrees = prefilled.ok() && std::any_of(named.begin(), named.end(), [&](const std::string& n) {
        // units_named returns only words that parse_unit has read, so value() can be used without
        // asking ok() again.
        const auto unit = qv::parse_unit(n);
        // The box must be the named unit with exactly one letter in front, taken from the list
        // below. For kVA and VA the sizes are 3 and 2 and the letter is k.
        const bool prefixed = f.unit.size() == n.size() + 1 && f.unit.ends_with(n) &&
                              std::string_view("kMGmuc").find(f.unit[0]) != std::string_view::npos;
        // Dimension and offset have to agree even for a prefixed unit. degC and K share dimension
        // and factor and differ in offset, so one in the box does not agree with the other in the
        // meaning.
        return unit.value().dim == prefilled.value().dim && unit.value().offset == prefilled.value().offset &&
               (unit.value().factor == prefilled.value().factor || prefixed);
      });
      EXPECT_TRUE(agrees) << procedure.key << " " << f.symbol << ": \"" << f.meaning << "\" prefilled " << f.unit;
    }
  }
  // Without this count the test would pass when no meaning yielded a unit at all.
  EXPECT_GT(checked, 0u);
}

// A worked example is prefilled in the units its worked question writes
// (700 bar, 400 kV, 1 MW, 10 mohm, 25 degC) and means the same SI value as
// before, read as the engine reads the request: the value the form sends,
// converted by the unit reader, is exactly the SI value of the example.
// Every prefilled unit other than its field's SI unit is in the table.
TEST(Form, PrefillsInTheWorkedQuestionsUnitsKeepTheSiValues) {
  // The SI value is kept as text and read by std::stod when it is compared, so it is the double
  // nearest to the digits written here.
  struct Prefill {
    const char* symbol;
    const char* value;
    const char* unit;
    const char* in_si;
  };
  // The SI column is worked out by hand from the unit: 10 kWh is 10 * 3600000 = 36000000 J, 100 Ah
  // is 100 * 3600 = 360000 C, and 25 degC is 25 + 273.15 = 298.15 K. Some rows, such as Xm in ohm,
  // are in SI units already; they are listed to hold the way the number is written, 1e12.
  const std::vector<std::pair<std::string, std::vector<Prefill>>> table = {
      {"energy_battery_pack_sizing", {{"E_target", "10", "kWh", "36000000"}, {"Q_cell", "100", "Ah", "360000"}}},
      {"energy_battery_rc_discharge", {{"R0", "10", "mohm", "0.01"}, {"R1", "20", "mohm", "0.02"}}},
      {"energy_cell_temperature_faiman", {{"T_air", "25", "degC", "298.15"}}},
      {"energy_cell_temperature_noct", {{"T_air", "25", "degC", "298.15"}, {"noct", "45", "degC", "318.15"}}},
      {"energy_cell_temperature_sapm", {{"T_air", "10", "degC", "283.15"}}},
      {"energy_coulomb_counting", {{"Q", "50", "Ah", "180000"}, {"dt", "1", "h", "3600"}}},
      {"energy_desoto_parameters", {{"T_cell", "45", "degC", "318.15"}}},
      {"energy_hub_air_density", {{"p", "1013", "hPa", "101300"}}},
      {"energy_hydrogen_isentropic_compression", {{"p1", "30", "bar", "3000000"}, {"p2", "100", "bar", "10000000"}}},
      {"energy_hydrogen_isothermal_compression", {{"p1", "1", "bar", "100000"}, {"p2", "2", "bar", "200000"}}},
      {"energy_hydrogen_tank", {{"p", "700", "bar", "70000000"}}},
      {"energy_induction_max_torque", {{"Xm", "1e12", "ohm", "1000000000000"}}},
      {"energy_induction_motor", {{"Xm", "1e12", "ohm", "1000000000000"}}},
      {"energy_line_parameters", {{"r", "1", "cm", "0.01"}, {"gmr", "5", "mm", "0.005"}}},
      // 400 uS would be 0.00039999999999999996 S: B stays 0.0004 S.
      {"energy_long_line", {{"Vr", "400", "kV", "400000"}, {"P", "1", "MW", "1000000"}, {"B", "0.0004", "S", "0.0004"}}},
      {"energy_medium_line",
       {{"Vr", "132", "kV", "132000"}, {"P", "50", "MW", "50000000"}, {"B", "500", "uS", "0.0005"}}},
      {"energy_parallel_transformers",
       {{"S1", "500", "kVA", "500000"},
        {"S2", "500", "kVA", "500000"},
        {"P", "600", "kW", "600000"},
        {"Q", "200", "kvar", "200000"}}},
      {"energy_per_unit_change_of_base",
       {{"S_old", "50", "MVA", "50000000"},
        {"V_old", "132", "kV", "132000"},
        {"S_new", "100", "MVA", "100000000"},
        {"V_new", "138", "kV", "138000"}}},
      {"energy_per_unit_impedance", {{"S_base", "100", "MVA", "100000000"}, {"V_base", "132", "kV", "132000"}}},
      {"energy_power_angle", {{"V1", "100", "kV", "100000"}, {"V2", "100", "kV", "100000"}, {"P", "50", "MW", "50000000"}}},
      {"energy_pv_array_output",
       {{"T_air", "25", "degC", "298.15"}, {"noct", "45", "degC", "318.15"}, {"pdc0", "10", "kW", "10000"}}},
      {"energy_pv_module_at_conditions", {{"T_cell", "45", "degC", "318.15"}}},
      {"energy_pvwatts_dc", {{"T_cell", "45", "degC", "318.15"}, {"pdc0", "5", "kW", "5000"}}},
      {"energy_pvwatts_inverter", {{"pdc", "2", "kW", "2000"}, {"pdc0", "5", "kW", "5000"}}},
      {"energy_short_line", {{"Vr", "33", "kV", "33000"}, {"P", "10", "MW", "10000000"}}},
      {"energy_transformer_loading",
       {{"sn", "630", "kVA", "630000"},
        {"V_hv", "20", "kV", "20000"},
        {"P0", "1.5", "kW", "1500"},
        {"P", "400", "kW", "400000"},
        {"Q", "150", "kvar", "150000"}}},
      {"energy_transformer_max_efficiency", {{"S", "100", "kVA", "100000"}}},
      {"energy_transformer_performance",
       {{"S", "10", "kVA", "10000"}, {"Rc", "1e6", "ohm", "1000000"}, {"Xm", "1e9", "ohm", "1000000000"}}},
      {"energy_two_bus_load_flow", {{"Vs", "33", "kV", "33000"}, {"P", "0", "MW", "0"}}},
  };
  const qv::ModelData& data = energy::native_model().data;
  // Finds the quantity kind of an input by capability key and symbol. The result is null when the
  // capability, the symbol or the kind is unknown; otherwise it points into the model's data and
  // must not outlive it.
  auto kind_of = [&](const std::string& key, const std::string& symbol) -> const qv::QuantityKind* {
    for (const auto& procedure : data.procedures)
      if (procedure.key == key)
        for (const auto& input : procedure.inputs)
          if (input.symbol == symbol) {
            auto it = data.kinds.find(input.kind);
            return it == data.kinds.end() ? nullptr : &it->second;
          }
    return nullptr;
  };
  std::set<std::pair<std::string, std::string>> listed;
  for (const auto& [key, prefills] : table) {
    const std::optional<CapForm> form = build_capability_screen(key);
    ASSERT_TRUE(form.has_value()) << key;
    for (const Prefill& p : prefills) {
      SCOPED_TRACE(key + " " + p.symbol);
      // Collects what the table covers, so that the walk over all forms below can find a prefilled
      // unit that has no row.
      listed.emplace(key, p.symbol);
      const auto field = std::find_if(form->fields.begin(), form->fields.end(),
                                      [&](const FormField& f) { return f.symbol == p.symbol; });
      // The iterator is dereferenced in the next lines, so a symbol missing from the form has to
      // end the test here.
      ASSERT_NE(field, form->fields.end());
      EXPECT_EQ(field->value, p.value);
      EXPECT_EQ(field->unit, p.unit);
      const qv::QuantityKind* kind = kind_of(key, p.symbol);
      ASSERT_NE(kind, nullptr);
      // From here the value takes the road of a request: field_input joins the boxes to "10 kWh",
      // the split gives the number and the unit text, and the unit is parsed and converted for the
      // input's kind. A fault in any of these steps would show as a different SI value.
      const auto sent = qv::split_quantity_str(field_input(*field).text, kind->unit);
      ASSERT_TRUE(sent.has_value());
      const auto unit = qv::parse_unit(sent->second);
      ASSERT_TRUE(unit.ok()) << sent->second;
      // The two doubles must be equal to the last bit, not just close. A prefill that changes the
      // value by rounding therefore fails, which is why B of the long line stays in S.
      EXPECT_EQ(qv::convert_to_si(sent->first, unit.value(), *kind), std::stod(p.in_si));
    }
  }
  // The loop above proves the rows of the table; this one proves that the table has no gaps.
  for (const auto& procedure : data.procedures) {
    const std::optional<CapForm> form = build_capability_screen(procedure.key);
    ASSERT_TRUE(form.has_value());
    for (const FormField& f : form->fields) {
      // Left out are blank boxes, whose unit converts no value, fields without a unit box, and
      // prefills already in the SI unit, where nothing is converted.
      if (!f.value.empty() && has_unit_box(f) && f.unit != f.si_unit) {
        EXPECT_TRUE(listed.count({procedure.key, f.symbol})) << procedure.key << " " << f.symbol << " in " << f.unit;
      }
    }
  }
}

// The built-in catalogue describes the model's own capabilities: every entry
// lists the outputs of its procedure in the procedure's order, and every
// placeholder of its templates names one of its inputs ({in:}) or outputs
// ({out:}), or either ({val:}). A template copied from another capability
// names symbols this one does not have, and would never be filled.
TEST(Catalog, BuiltInEntriesMatchTheirProcedures) {
  const Catalog& catalog = catalog_for_model(0);
  const auto& procedures = energy::native_model().data.procedures;
  // Equal sizes alone would not show a match. Together with the lookup of each procedure below
  // they mean that neither side has an entry the other lacks.
  ASSERT_EQ(catalog.caps.size(), procedures.size());
  // Group 1 is the sort of placeholder and group 2 the symbol, which runs up to the closing brace.
  const std::regex placeholder(R"(\{(out|in|val):([^}]+)\})");
  for (const auto& procedure : procedures) {
    const CapData* cap = find_capability(procedure.key);
    ASSERT_NE(cap, nullptr) << procedure.key;
    // The loop below indexes both lists with the size of the first, so different lengths have to
    // stop the test before it.
    ASSERT_EQ(cap->outputs.size(), procedure.outputs.size()) << procedure.key;
    for (std::size_t i = 0; i < cap->outputs.size(); ++i)
      EXPECT_EQ(cap->outputs[i].symbol, procedure.outputs[i].symbol) << procedure.key;
    auto is_input = [&](const std::string& s) {
      return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const auto& in) { return in.symbol == s; });
    };
    auto is_output = [&](const std::string& s) {
      return std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                         [&](const auto& out) { return out.symbol == s; });
    };
    const auto explain = catalog.explain.find(procedure.key);
    // A capability without templates has no placeholders to check and is no fault.
    if (explain == catalog.explain.end()) continue;
    // The braces make a list holding copies of the two optional texts. The list lives as long as
    // the loop, so the regex iterators into a text stay valid.
    for (const auto& text : {explain->second.brief, explain->second.standard}) {
      // Either template may be absent on its own, as the null "short" in the small catalogue
      // shows.
      if (!text) continue;
      for (std::sregex_iterator m(text->begin(), text->end(), placeholder), end; m != end; ++m) {
        const std::string kind = (*m)[1], symbol = (*m)[2];
        // The pattern admits three sorts only, so what is neither in nor out is val and may name
        // an input or an output. {out:VL} would fail for three-phase power, since VL is an input
        // there, while {val:VL} would pass.
        const bool known = kind == "in" ? is_input(symbol) : kind == "out" ? is_output(symbol)
                                                                            : is_input(symbol) || is_output(symbol);
        EXPECT_TRUE(known) << procedure.key << ": {" << kind << ":" << symbol << "}";
      }
    }
  }
}

}  // namespace
}  // namespace desktop
