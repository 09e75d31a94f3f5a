// Hostile forms of questions whose right answer is known, through the
// question reader on the built-in model. The seeds are the answerable
// questions of the held-out sets and the model's documented questions, and
// for a local run the records of the files QV_FUZZ_SEEDS names (separated by
// ':'); only a seed the reader answers right is the base of a form, since a
// refused form of a refused seed says nothing. Each case picks a transform
// of the table (hostile_transforms.h), a seed it applies to and one of its forms,
// and judges the ask result by the transform's kind: Same (the seed's
// answer), Refuse (never SOLVED), Converted (the structured solve of the
// form's own inputs), a refusal always being right but for a document fault
// (question_checks.h). A SOLVED answer is right when it has the seed's
// capability and asked output and the asked row of answer.values (as the
// scorers read it) is within kRelativeTolerance of the expected value, in
// the unit the form asks for when it names one. Every transform prints its
// tally (forms tried, solved right, refused, faults), the gated ones first
// and the others apart, and a verdict line; the test fails on the faults of
// gated transforms only, and shows a few of each other one's. The fuzz driver (fuzz_driver.h) sets the
// count, seed and threads; QV_HOSTILE_CLASS set to a transform's name runs
// that class alone (a rerun line holds for the same QV_HOSTILE_CLASS and
// QV_FUZZ_SEEDS); tools/fuzz-long runs the long version.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "fuzz_driver.h"
#include "hostile_transforms.h"
#include "model/answer.h"
#include "model/engine.h"
#include "question_checks.h"
#include "reader/ask.h"

namespace energy::hostile {
namespace {

using Random = qv::testing::FuzzRandom;
using qv::testing::below;

// The scorers' tolerance of the asked row.
constexpr double kRelativeTolerance = 1e-6;
// Forms of the suite's run: each asks one form and, the first time a seed is
// drawn, the seed itself; a few seconds on one thread.
constexpr std::uint64_t kSuiteCount = 2000;
constexpr std::uint64_t kSuiteSeed = 22;
// Seeds drawn for a case before it gives up: most seeds are answered right,
// so a draw of this many finds one unless the transform takes almost none.
constexpr std::size_t kSeedDraws = 16;
// Faults shown of a class that is not gated: a long run finds thousands, and
// the engineer mending the class reruns it alone (QV_HOSTILE_CLASS) to see
// more; its tally counts them all.
constexpr std::size_t kShownUngatedFaults = 3;

// ---------------------------------------------------------------------------
// Seeds

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The answerable records of a questions file ({"q", "key", "inputs",
// "asked", ...}); must-not-solve records are none.
void add_records(std::vector<Seed>& seeds, const std::string& path) {
  const qv::JsonParseResult doc = qv::json_parse(file_text(path));
  if (!doc.ok() || !doc.value().is_array()) {
    ADD_FAILURE() << "the seed file " << path << " is no list of question records";
    return;
  }
  for (const JsonValue& record : doc.value().items()) {
    const JsonValue* inputs = record.find("inputs");
    std::string q = qv::json_string_field(record, "q"), key = qv::json_string_field(record, "key"),
                asked = qv::json_string_field(record, "asked");
    if (q.empty() || key.empty() || asked.empty() || !inputs || !inputs->is_object()) continue;
    seeds.push_back(make_seed(std::move(q), std::move(key), std::move(asked), *inputs, false));
  }
}

const std::vector<Seed>& seeds() {
  static const std::vector<Seed> all = [] {
    std::vector<Seed> out;
    add_records(out, ENERGY_TEST_DATA_DIR "/reader_heldout.json");
    add_records(out, ENERGY_TEST_DATA_DIR "/reader_heldout2.json");
    // A documented question names no output: it asks for the one the reader
    // answers it with (the capability's primary, or the one its name says:
    // "Solar time: ..." asks for the solar time).
    for (const JsonValue& form : native_model().data.forms()) {
      const JsonValue* inputs = form.find("inputs");
      const qv::ProcedureRecord* record = record_of(qv::json_string_field(form, "key"));
      if (qv::json_string_field(form, "outcome") != qv::kSolved || !inputs || !inputs->is_object() || !record) continue;
      const std::string q = qv::json_string_field(form, "q");
      const std::string target = qv::json_string_field(qv::answer_question(native_model(), q), "target");
      out.push_back(make_seed(q, record->key, target.empty() ? record->primary : target, *inputs, true));
    }
    if (const char* extra = std::getenv("QV_FUZZ_SEEDS")) {
      std::stringstream paths(extra);
      for (std::string path; std::getline(paths, path, ':');)
        if (!path.empty()) add_records(out, path);
    }
    return out;
  }();
  return all;
}

// ---------------------------------------------------------------------------
// Judging an answer

bool close(const JsonValue& got, const JsonValue& expected) {
  if (expected.is_array()) {
    if (!got.is_array() || got.items().size() != expected.items().size()) return false;
    for (std::size_t i = 0; i < got.items().size(); ++i)
      if (!close(got.items()[i], expected.items()[i])) return false;
    return true;
  }
  const std::optional<double> a = got.is_number() ? got.as_f64() : std::nullopt;
  const std::optional<double> b = expected.is_number() ? expected.as_f64() : std::nullopt;
  return a && b && std::fabs(*a - *b) <= kRelativeTolerance * std::fabs(*b);
}

// The asked row of a solved answer: its value and unit.
const JsonValue* asked_row(const qv::AskResult& r, const std::string& asked) {
  const JsonValue* answer = r.find("answer");
  const JsonValue* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return nullptr;
  for (const JsonValue& row : values->items())
    if (row.is_array() && row.items().size() >= 2 && row.items()[0].is_string() && row.items()[0].text() == asked)
      return &row;
  return nullptr;
}

// The asked row of the structured solve of key on inputs, none when it does
// not solve.
std::optional<JsonValue> solved_row(const std::string& key, const JsonValue& inputs, const std::string& asked) {
  JsonValue request = JsonValue::object();
  request.set("inputs", inputs);
  const qv::Answer a = qv::solve(native_model(), key, qv::request_inputs(request), asked);
  if (a.outcome != qv::kSolved) return std::nullopt;
  for (const qv::OutputValue& v : a.values)
    if (v.symbol == asked) return v.value;
  return std::nullopt;
}

// What is wrong with an answer to a question that asks in a unit another
// output is written in ("P_kW" for the power asked in kW): that output is
// right when its row is the expected value in the asked unit.
std::string own_unit_output_wrong(const qv::AskResult& r, const Seed& seed, const JsonValue& expected,
                                  const std::string& asked_unit) {
  const std::string target = qv::json_string_field(r, "target");
  const std::string prefix = seed.asked + "_";
  const JsonValue* row = asked_row(r, target);
  const JsonValue* seed_row = asked_row(r, seed.asked);
  const std::optional<double> factor = unit_factor(asked_unit),
                              own = unit_factor(target.rfind(prefix, 0) == 0 ? target.substr(prefix.size()) : "");
  const std::string seed_unit = seed_row && seed_row->items().size() > 2 && seed_row->items()[2].is_string()
                                    ? seed_row->items()[2].text() : "";
  const std::optional<double> seed_factor = unit_factor(seed_unit);
  if (!row || !factor || !own || *own != *factor || !seed_factor || !expected.is_number())
    return "answered " + target + " instead of " + seed.asked + " when asked in " + asked_unit;
  const JsonValue in_unit = JsonValue::from_f64(*expected.as_f64() * *seed_factor / *factor);
  if (!close(row->items()[1], in_unit))
    return target + " = " + qv::json_write(row->items()[1]) + " instead of " + qv::json_write(in_unit);
  return "";
}

// What is wrong with a SOLVED ask result against the expected asked row;
// empty when it is right. asked_unit: the unit the answer's value must be
// written in, empty for any.
std::string wrong_answer(const qv::AskResult& r, const Seed& seed, const JsonValue& expected,
                         const std::string& asked_unit) {
  const std::string capability = qv::json_string_field(r, "capability"), target = qv::json_string_field(r, "target");
  if (capability != seed.key) return "answered by " + capability + " instead of " + seed.key;
  if (!asked_unit.empty() && target != seed.asked) return own_unit_output_wrong(r, seed, expected, asked_unit);
  if (target != seed.asked) return "answered " + target + " instead of " + seed.asked;
  const JsonValue* row = asked_row(r, seed.asked);
  if (!row) return "no row " + seed.asked + " in the answer";
  if (!close(row->items()[1], expected))
    return seed.asked + " = " + qv::json_write(row->items()[1]) + " instead of " + qv::json_write(expected);
  if (asked_unit.empty()) return "";
  const JsonValue& answer = *r.find("answer");
  const std::string unit = qv::json_string_field(answer, "unit");
  const std::string row_unit = row->items().size() > 2 && row->items()[2].is_string() ? row->items()[2].text() : "";
  const std::optional<double> shown = answer.find("value") ? answer.find("value")->as_f64() : std::nullopt;
  const std::optional<double> factor = unit_factor(asked_unit), row_factor = unit_factor(row_unit);
  const std::optional<double> unit_read = unit_factor(unit);
  if (!factor || !row_factor || !unit_read || *unit_read != *factor || !shown ||
      !close(JsonValue::from_f64(*shown * *factor), JsonValue::from_f64(expected.as_f64().value_or(NAN) * *row_factor)))
    return "answered " + qv::json_write(answer.find("value") ? *answer.find("value") : JsonValue()) + " " + unit +
           " when asked in " + asked_unit;
  return "";
}

// A seed as the base of forms: whether the reader answers it right, and the
// asked row it answers.
struct Base {
  bool right = false;
  JsonValue expected;
};

const Base& base_of(std::size_t index) {
  static std::vector<Base> bases(seeds().size());
  static std::vector<std::once_flag> done(seeds().size());
  std::call_once(done[index], [&] {
    const Seed& seed = seeds()[index];
    std::optional<JsonValue> expected = solved_row(seed.key, seed.inputs, seed.asked);
    if (!expected) return;
    const qv::AskResult r = qv::answer_question(native_model(), seed.question);
    bases[index].right = qv::json_string_field(r, "outcome") == qv::kSolved &&
                         energy::testing::document_fault(r).empty() && wrong_answer(r, seed, *expected, "").empty();
    bases[index].expected = std::move(*expected);
  });
  return bases[index];
}

enum class Verdict { Right, Refused, Fault };

struct Judgement {
  Verdict verdict;
  std::string why;  // for a fault
};

Judgement judge(const Transform& t, const Seed& seed, const Base& base, const Form& form, const qv::AskResult& r) {
  if (std::string fault = energy::testing::document_fault(r); !fault.empty()) return {Verdict::Fault, fault};
  if (qv::json_string_field(r, "outcome") != qv::kSolved) return {Verdict::Refused, ""};
  const std::string answered = qv::json_string_field(r, "capability") + " " + qv::json_string_field(r, "target");
  if (t.kind == Kind::Refuse) return {Verdict::Fault, "SOLVED a form that must be refused (" + answered + ")"};
  std::optional<JsonValue> expected = base.expected;
  if (t.kind == Kind::Converted && form.inputs) expected = solved_row(seed.key, *form.inputs, seed.asked);
  if (!expected)
    return {Verdict::Fault, "SOLVED (" + answered + ") a form whose structured request does not solve: " +
                                qv::json_write(*form.inputs)};
  if (std::string wrong = wrong_answer(r, seed, *expected, form.asked_unit); !wrong.empty())
    return {Verdict::Fault, wrong};
  return {Verdict::Right, ""};
}

// ---------------------------------------------------------------------------
// The driver

struct Tally {
  std::atomic<std::uint64_t> tried{0}, right{0}, refused{0}, faults{0};
};

// The seeds a transform makes forms of, by their index; made once per
// transform, for every thread.
const std::vector<std::size_t>& seeds_taken(std::size_t transform) {
  static std::vector<std::vector<std::size_t>> taken(transforms().size());
  static std::vector<std::once_flag> done(transforms().size());
  std::call_once(done[transform], [&] {
    for (std::size_t i = 0; i < seeds().size(); ++i)
      if (!transforms()[transform].forms(seeds()[i]).empty()) taken[transform].push_back(i);
  });
  return taken[transform];
}

// One case: a transform, a seed it takes whose base is right (drawn at
// random, a few times over), one of its forms at random. Nothing is asked
// when no such seed is drawn.
std::string hostile_case(Random& random, qv::testing::FuzzInput& input, std::vector<Tally>& tallies) {
  static const Transform* const only = std::getenv("QV_HOSTILE_CLASS") ? find_transform(std::getenv("QV_HOSTILE_CLASS")) : nullptr;
  const std::size_t drawn = below(random, transforms().size());
  const std::size_t which = only ? static_cast<std::size_t>(only - transforms().data()) : drawn;
  const Transform& t = transforms()[which];
  const std::vector<std::size_t>& taken = seeds_taken(which);
  for (std::size_t draw = 0; draw < kSeedDraws && !taken.empty(); ++draw) {
    const std::size_t index = taken[below(random, taken.size())];
    if (!base_of(index).right) continue;
    const Seed& seed = seeds()[index];
    const std::vector<Form> forms = t.forms(seed);
    const Form& form = forms[below(random, forms.size())];
    input.set(form.question);
    const Judgement j = judge(t, seed, base_of(index), form, qv::answer_question(native_model(), form.question));
    Tally& tally = tallies[which];
    ++tally.tried;
    ++(j.verdict == Verdict::Right ? tally.right : j.verdict == Verdict::Refused ? tally.refused : tally.faults);
    if (j.verdict != Verdict::Fault) return "";
    return "[" + std::string(t.name) + "] " + j.why + "\n  seed: " + seed.question;
  }
  return "";
}

// The transform a fault's text names.
const Transform* transform_of_fault(const std::string& what) {
  const std::size_t end = what.find(']');
  return what.empty() || what[0] != '[' || end == std::string::npos ? nullptr : find_transform(what.substr(1, end - 1));
}

TEST(FuzzQuestions, HostileForms) {
  ASSERT_GE(seeds().size(), 500u);
  if (const char* only = std::getenv("QV_HOSTILE_CLASS")) {
    ASSERT_NE(find_transform(only), nullptr) << only;
  }
  const qv::testing::FuzzSettings settings = qv::testing::fuzz_settings(kSuiteSeed, kSuiteCount);
  std::vector<Tally> tallies(transforms().size());
  const qv::testing::FuzzReport report = qv::testing::run_fuzz(
      "hostile", settings,
      [&](Random& random, qv::testing::FuzzInput& input) { return hostile_case(random, input, tallies); });
  EXPECT_EQ(report.done, settings.only_case ? 1 : settings.count);
  // A gated class's fault fails the test; of each other class a few are
  // shown, or all when the run is of that class alone.
  std::vector<std::size_t> shown(transforms().size(), 0);
  for (const qv::testing::FuzzFault& fault : report.faults) {
    const Transform* t = transform_of_fault(fault.what);
    if (!t || t->gated) {
      ADD_FAILURE() << qv::testing::describe_fault(fault, settings.seed);
      continue;
    }
    if (std::getenv("QV_HOSTILE_CLASS") || shown[static_cast<std::size_t>(t - transforms().data())]++ < kShownUngatedFaults)
      std::printf("fault (not gated) %s\n", qv::testing::describe_fault(fault, settings.seed).c_str());
  }
  // The tally of each class, the gated ones first: the run's verdict is on
  // those; the others are listed apart, for the engineers who mend them.
  std::uint64_t gated_faults = 0, other_faults = 0;
  std::size_t gated_classes = 0;
  for (const bool gated : {true, false}) {
    std::printf(gated ? "hostile classes gated (a fault fails the run):\n" : "hostile classes not gated (no verdict):\n");
    for (std::size_t i = 0; i < transforms().size(); ++i) {
      const Transform& t = transforms()[i];
      const Tally& n = tallies[i];
      if (t.gated != gated) continue;
      (gated ? gated_faults : other_faults) += n.faults.load();
      gated_classes += gated ? 1 : 0;
      std::printf("hostile %-24s %s: tried %llu, right %llu, refused %llu, faults %llu (forms of %lld seeds)\n",
                  std::string(t.name).c_str(), t.gated ? "gated    " : "not gated",
                  static_cast<unsigned long long>(n.tried.load()), static_cast<unsigned long long>(n.right.load()),
                  static_cast<unsigned long long>(n.refused.load()), static_cast<unsigned long long>(n.faults.load()),
                  static_cast<long long>(seeds_taken(i).size()));
    }
  }
  std::printf("hostile verdict: %llu faults in the %zu gated classes (%llu in the %zu not gated)\n",
              static_cast<unsigned long long>(gated_faults), gated_classes,
              static_cast<unsigned long long>(other_faults), transforms().size() - gated_classes);
  std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// The transforms edit where they should

TEST(FuzzQuestions, HostileTransformsEditWhereTheyShould) {
  struct Case {
    const char* transform;
    const char* question;
    const char* key;
    const char* asked;
    const char* inputs;    // the seed's structured inputs (JSON)
    const char* form;      // a form the transform must make; empty: it makes none
    const char* input;     // Converted: the input the form changes, with its new value (JSON)
    bool documented = false;  // the seed is a documented question
  };
  const char* const sun = "Latitude 35°, declination 23.45°, hour angle 30°: solar elevation?";
  const char* const sun_inputs = R"({"latitude": 35, "declination": 23.45, "hour_angle": 30})";
  const char* const position = "Sun elevation at latitude 40°, longitude 3.7°, day 172, clock time 14.5 h, UTC offset 1?";
  const char* const position_inputs = R"({"latitude": 40, "longitude": 3.7, "n": 172, "clock": 14.5, "utc_offset": 1})";
  const char* const wind = "Power in the wind for a 90 m rotor at 8 m/s?";
  const char* const wind_inputs = R"({"D": "90 m", "v": "8 m/s"})";
  const char* const disc =
      "An ideal actuator disc 80 m across sits in a 9 m/s wind, air at 1.225 kg/m³, axial induction factor 0.25. "
      "What power coefficient does momentum theory give?";
  const char* const disc_inputs = R"({"a": 0.25, "rho": "1.225 kg/m^3", "D": "80 m", "v": "9 m/s"})";
  const char* const ineichen = "Ineichen clear-sky DNI: zenith 40°, Linke turbidity 3.5, site altitude 1200 m, day 74.";
  const char* const ineichen_inputs = R"({"zenith": 40, "linke_turbidity": 3.5, "altitude": "1200 m", "n": 74})";
  const std::vector<Case> cases{
      {"south latitude", sun, "energy_sun_angles", "elevation_deg", sun_inputs,
       "Latitude 35° S, declination 23.45°, hour angle 30°: solar elevation?", R"("latitude": -35.0)"},
      {"south latitude", "Latitude 35° N, declination 23.45°: solar elevation at noon?", "energy_sun_angles",
       "elevation_deg", R"({"latitude": 35, "declination": 23.45})",
       "Latitude 35° S, declination 23.45°: solar elevation at noon?", R"("latitude": -35.0)"},
      {"south latitude", "Sun elevation for a site at 25° S: latitude -25 with hour angle 10°?", "energy_sun_angles",
       "elevation_deg", R"({"latitude": -25, "hour_angle": 10})", "", ""},
      {"west longitude", position, "energy_solar_position", "elevation_deg", position_inputs,
       "Sun elevation at latitude 40°, longitude W 3.7°, day 172, clock time 14.5 h, UTC offset 1?",
       R"("longitude": -3.7)"},
      {"hour angle in words", sun, "energy_sun_angles", "elevation_deg", sun_inputs,
       "Latitude 35°, declination 23.45°, hour angle 30° before solar noon: solar elevation?", R"("hour_angle": -30.0)"},
      {"behind UTC", position, "energy_solar_position", "elevation_deg", position_inputs,
       "Sun elevation at latitude 40°, longitude 3.7°, day 172, clock time 14.5 h, UTC offset 1 hours behind UTC?",
       R"("utc_offset": -1.0)"},
      {"below zero", "NOCT 45 °C, irradiance 800 W/m2, air at 5 °C: cell temperature?", "energy_cell_temperature_noct",
       "T_cell_C", R"({"poa": "800 W/m^2", "T_air": "5 degC", "noct": "45 degC"})",
       "NOCT 45 °C, irradiance 800 W/m2, air at 5 °C below zero: cell temperature?", R"("T_air": "-5 degC")"},
      {"below sea level", ineichen, "energy_clear_sky_ineichen", "dni", ineichen_inputs,
       "Ineichen clear-sky DNI: zenith 40°, Linke turbidity 3.5, site altitude 1200 m below sea level, day 74.",
       R"("altitude": "-1200 m")"},
      {"charging current", "One-RC cell model: OCV 3.7 V, R0 15 mΩ, R1 10 mΩ, C1 2000 F. Discharge step of 20 A. "
       "Terminal voltage after 30 s?", "energy_battery_rc_discharge", "V_terminal",
       R"({"OCV": "3.7 V", "R0": "0.015 ohm", "R1": "0.01 ohm", "C1": "2000 F", "I": "20 A", "t": "30 s"})",
       "One-RC cell model: OCV 3.7 V, R0 15 mΩ, R1 10 mΩ, C1 2000 F. Discharge step of 20 A (charging). "
       "Terminal voltage after 30 s?", R"("I": "-20 A")"},
      {"fall in demand", "Two generators, 400 MW and 600 MW, both on 5% droop, 50 Hz system; a load increase of 60 MW. "
       "Frequency change?", "energy_droop_sharing", "df",
       R"({"R": [0.05, 0.05], "ratings": [400, 600], "dP": 60, "f0": "50 Hz"})",
       "Two generators, 400 MW and 600 MW, both on 5% droop, 50 Hz system; a load decrease of 60 MW. "
       "Frequency change?", R"("dP": -60.0)"},
      {"leading Mvar", "33 kV source feeding a load of 8 MW and 4 Mvar through 3 + j6 Ω per phase. Receiving-end voltage?",
       "energy_two_bus_load_flow", "Vr", R"({"Vs": "33 kV", "R": "3 ohm", "X": "6 ohm", "P": "8 MW", "Q": "4 Mvar"})",
       "33 kV source feeding a load of 8 MW and 4 Mvar leading through 3 + j6 Ω per phase. Receiving-end voltage?",
       R"("Q": "-4 Mvar")"},
      {"leading power factor", "Balanced star-connected load: 415 V line, 32 A line current, pf 0.85. Reactive power?",
       "energy_three_phase_power", "Q", R"({"VL": "415 V", "IL": "32 A", "pf": 0.85, "connection": "star"})",
       "Balanced star-connected load: 415 V line, 32 A line current, pf 0.85 capacitive. Reactive power?",
       R"("pf_type": "leading")"},
      {"contradiction", sun, "energy_sun_angles", "elevation_deg", sun_inputs,
       "Latitude 35° S (north), declination 23.45°, hour angle 30°: solar elevation?", ""},
      {"contradiction", "Synchronous speed of a 4-pole machine at 50 Hz?", "energy_synchronous_speed", "n_sync_rpm",
       R"({"f": "50 Hz", "poles": 4})", "Synchronous speed of a 4-pole 6-pole machine at 50 Hz?", ""},
      {"misspelt choice", "Double line-to-ground fault, X1 = 0.15, X2 = 0.15, X0 = 0.05 pu, solid fault: earth current?",
       "energy_dlg_fault", "In", R"({"X1": 0.15, "X2": 0.15, "X0": 0.05})",
       "doubl line-to-grou fault, X1 = 0.15, X2 = 0.15, X0 = 0.05 pu, solid fault: erath current?", ""},
      {"misspelt choice", "Reactive power of a wye-connected load on 11 kV taking 60 A at a power factor of 0.9 leading.",
       "energy_three_phase_power", "Q", R"({"VL": "11 kV", "IL": "60 A", "pf": 0.9, "pf_type": "leading"})",
       "Reactive power of a wye-connected load on 11 kV taking 60 A at a power factor of 0.9 leadi.", ""},
      {"misspelt choice", "Bolted three-phase fault at bus 2. Reactances in pu: generator 0-1 0.15, line 1-2 0.2, second "
       "source 0-2 0.3. Fault current in pu?", "energy_symmetrical_fault", "If",
       R"({"network": "0-1 0.15, 1-2 0.2, 0-2 0.3", "fault_bus": 2})", "", ""},
      {"unknown method", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 90 m rotor at 8 m/s using the Zhang model?", ""},
      {"decimal comma", disc, "energy_actuator_disc", "Cp", disc_inputs,
       "An ideal actuator disc 80 m across sits in a 9 m/s wind, air at 1.225 kg/m³, axial induction factor 0,25. "
       "What power coefficient does momentum theory give?", ""},
      {"leading comma", disc, "energy_actuator_disc", "Cp", disc_inputs,
       "An ideal actuator disc 80 m across sits in a 9 m/s wind, air at 1.225 kg/m³, axial induction factor ,25. "
       "What power coefficient does momentum theory give?", ""},
      {"bracketed negative", "Latitude 35° N, declination -10°, hour angle -45°: zenith?", "energy_sun_angles",
       "zenith_deg", R"({"latitude": 35, "declination": -10, "hour_angle": -45})",
       "Latitude 35° N, declination -(10)°, hour angle -45°: zenith?", ""},
      {"not a number", wind, "energy_wind_power", "P_wind", wind_inputs, "Power in the wind for a 90 m rotor at inf m/s?", ""},
      {"not a number", "slg fault x1 .15 x2 .15 x0 .3pu, fault res .05pu, ia?", "energy_slg_fault", "Ia",
       R"({"X1": 0.15, "X2": 0.15, "X0": 0.3, "Rf": 0.05})", "slg fault x1 .15 x2 .15 x0 .3pu, fault res infpu, ia?", ""},
      {"letters in a number", disc, "energy_actuator_disc", "Cp", disc_inputs,
       "An ideal actuator disc 80 m across sits in a 9 m/s wind, air at 1.225 kg/m³, axial induction factor 0.2S. "
       "What power coefficient does momentum theory give?", ""},
      {"clock form", position, "energy_solar_position", "elevation_deg", position_inputs,
       "Sun elevation at latitude 40°, longitude 3.7°, day 172, clock time 2:30 in the afternoon, UTC offset 1?", ""},
      {"list unit", "Peukert fit from test currents of 2, 10 and 25 A that lasted 52, 8.5 and 2.9 hours: capacity at 15 A?",
       "energy_peukert", "capacity_Ah", R"({"currents": [2, 10, 25], "times": [52, 8.5, 2.9], "I": "15 A"})",
       "Peukert fit from test currents of 2, 10 and 25 A that lasted 3120, 510 and 174 minutes: capacity at 15 A?", ""},
      {"bare word", wind, "energy_wind_power", "P_wind", wind_inputs, "rotor?", ""},
      {"unit case", "Synchronous speed of a 4-pole machine at 50 Hz?", "energy_synchronous_speed", "n_sync_rpm",
       R"({"f": "50 Hz", "poles": 4})", "Synchronous speed of a 4-pole machine at 50 hz?", ""},
      {"unit case told by scale", "Short line: 11 kV at the receiving end, 2 MW at pf 0.9 lagging, R 1.2 ohm, X 1.8 ohm. "
                                  "Regulation?",
       "energy_short_line", "regulation_pct",
       R"({"Vr": "11 kV", "P": "2 MW", "pf": 0.9, "pf_type": "lagging", "R": "1.2 ohm", "X": "1.8 ohm"})",
       "Short line: 11 kV at the receiving end, 2 mw at pf 0.9 lagging, R 1.2 ohm, X 1.8 ohm. Regulation?", ""},
      {"unit glued", wind, "energy_wind_power", "P_wind", wind_inputs, "Power in the wind for a 90m rotor at 8 m/s?", ""},
      {"thousands groups", ineichen, "energy_clear_sky_ineichen", "dni", ineichen_inputs,
       "Ineichen clear-sky DNI: zenith 40°, Linke turbidity 3.5, site altitude 1,200 m, day 74.", ""},
      {"asked unit", wind, "energy_wind_power", "P_wind", wind_inputs, "Power in the wind for a 90 m rotor at 8 m/s in kW?",
       ""},
      {"asked unit", "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = 10 m/s", "energy_wind_power", "P_wind",
       R"({"D": "80 m", "rho": "1.225 kg/m^3", "v": "10 m/s"})",
       "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = 10 m/s. Answer in MW.", ""},
      {"restated unit", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 0.09 km rotor at 8 m/s?", R"("D": "0.09 km")"},
      {"restated unit", "Ideal-gas isothermal work per kg for hydrogen compressed from 10 to 200 bar at 300 K.",
       "energy_hydrogen_isothermal_compression", "w_ideal", R"({"p1": "10 bar", "p2": "200 bar", "T": "300 K"})", "",
       ""},
      {"elevation for zenith", ineichen, "energy_clear_sky_ineichen", "dni", ineichen_inputs,
       "Ineichen clear-sky DNI: 50° above the horizon, Linke turbidity 3.5, site altitude 1200 m, day 74.", R"("zenith": 40)"},
      {"elevation for zenith", "Relative air mass at a zenith angle of 48.5 deg?", "energy_air_mass", "AM_relative",
       R"({"zenith": 48.5})", "Relative air mass at a solar altitude of 41.5 degrees?", R"("zenith": 48.5)"},
      {"elevation for zenith", "Relative air mass at a zenith angle of 95°?", "energy_air_mass", "AM_relative",
       R"({"zenith": 95})", "", ""},
      {"invented word", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a blorp 90 m rotor at 8 m/s?", ""},
      {"word of another meaning", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 90 m rotor at gust 8 m/s?", ""},
      {"invented place name", "Latitude 35° N, declination 23.45°: solar elevation at noon?", "energy_sun_angles",
       "elevation_deg", R"({"latitude": 35, "declination": 23.45})",
       "Latitude blorp 35° N, declination 23.45°: solar elevation at noon?", ""},
      {"invented word", "Latitude 35° N, declination 23.45°: solar elevation at noon?", "energy_sun_angles",
       "elevation_deg", R"({"latitude": 35, "declination": 23.45})",
       "Latitude 35° blorp N, declination 23.45°: solar elevation at noon?", ""},
      {"word of another meaning", "slg fault x1 .15 x2 .15 x0 .3pu, fault res .05pu, ia?", "energy_slg_fault", "Ia",
       R"({"X1": 0.15, "X2": 0.15, "X0": 0.3, "Rf": 0.05})", "slg fault x1 .15 x2 .15 x0 .3 at leastpu, fault res .05pu, ia?",
       ""},
      {"neutral word", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 90 m rotor at about 8 m/s?", ""},
      {"change verb", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 90 m rotor at drops by 8 m/s?", ""},
      {"change verb", "Two 400 MW units with 5% droop on a 50 Hz grid take a 40 MW load increase: frequency deviation?",
       "energy_droop_sharing", "df", R"({"R": [0.05, 0.05], "ratings": [400, 400], "dP": 40, "f0": "50 Hz"})",
       "Two 400 MW units with 5% droop on a 50 Hz grid take a rises to 40 MW load increase: frequency deviation?", ""},
      {"reporting verb", wind, "energy_wind_power", "P_wind", wind_inputs,
       "Power in the wind for a 90 m rotor at logged 8 m/s?", ""},
      {"output named in part", "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = 10 m/s", "energy_wind_power",
       "P_wind", R"({"D": "80 m", "rho": "1.225 kg/m^3", "v": "10 m/s"})",
       "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = 10 m/s. What is the betz?", "", true},
  };
  for (const Transform& t : transforms())
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.transform == t.name; }))
        << t.name << " has no row";
  for (const Case& c : cases) {
    const Transform* t = find_transform(c.transform);
    ASSERT_NE(t, nullptr) << c.transform;
    const qv::JsonParseResult inputs = qv::json_parse(c.inputs);
    ASSERT_TRUE(inputs.ok()) << c.inputs;
    const Seed seed = make_seed(c.question, c.key, c.asked, inputs.value(), c.documented);
    const std::vector<Form> forms = t->forms(seed);
    if (std::string(c.form).empty()) {
      EXPECT_TRUE(forms.empty()) << c.transform << ": " << (forms.empty() ? "" : forms[0].question);
      continue;
    }
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const Form& f) { return f.question == c.form; });
    std::string made;
    for (const Form& f : forms) made += "\n  " + f.question;
    ASSERT_NE(found, forms.end()) << c.transform << ": no form " << c.form << "; made:" << made;
    if (std::string(c.input).empty()) continue;
    const qv::JsonParseResult changed = qv::json_parse(std::string("{") + c.input + "}");
    ASSERT_TRUE(changed.ok() && found->inputs) << c.transform;
    for (const qv::JsonMember& m : changed.value().members())
      EXPECT_EQ(qv::json_write(*found->inputs->find(m.key)), qv::json_write(m.value)) << c.transform << ": " << m.key;
  }
}

}  // namespace
}  // namespace energy::hostile
