// The compute bridge: the request a form sends, the answer text the engine
// writes, and the rows, equation and explanation the desktop reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "compute/bridge.h"
#include "data/catalog.h"
#include "data/form.h"
#include "figures/figures.h"
#include "framework/lib.h"

namespace desktop {
namespace {

// ExplanationTemplates copies this record before it changes the id; the other tests only read it.
const energy::ModelRecord& built_in_record() { return energy::model_records()[0]; }

// The form comes prefilled with the worked example: 400 V, 50 A, 0.8, star. A function that
// returns a value cannot use ASSERT_TRUE, so a missing key is reported by EXPECT_TRUE and the
// empty form keeps the return valid.
CapForm three_phase_form() {
  std::optional<CapForm> form = build_capability_screen("energy_three_phase_power");
  EXPECT_TRUE(form.has_value());
  return form.value_or(CapForm{});
}

// The SI unit comes before the typed value and unit: field("c", "", "3", "m") is a field without
// an SI unit whose unit box holds m.
FormField field(std::string symbol, std::string si_unit, std::string value, std::string unit,
                std::string type = "number") {
  FormField f;
  f.symbol = std::move(symbol);
  f.si_unit = std::move(si_unit);
  f.value = std::move(value);
  f.unit = std::move(unit);
  f.type = std::move(type);
  return f;
}

TEST(ComputeBridge, ThreePhaseWorkedExampleRequest) {
  // The optional pf_type is left out because its box starts empty. A form without a target writes
  // "target":null instead of dropping the key.
  EXPECT_EQ(form_request(three_phase_form()).text,
            R"({"key":"energy_three_phase_power","inputs":{"VL":"400 V","IL":"50 A","pf":"0.8",)"
            R"("connection":"star"},"target":null})");
}

TEST(ComputeBridge, WhichFieldsAreSentAndHow) {
  CapForm form;
  form.key = "k";
  form.fields = {
      field("a", "V", "  12 ", " kV "),         // trimmed value and unit
      field("b", "V", "12", "  "),              // blank unit box: value alone
      field("c", "", "3", "m"),                 // kind "number": value alone
      field("d", "1", "0.5", "%"),              // dimensionless: value alone
      field("e", "V", " \t\u00a0", "V"),        // only white space: not sent
      field("f", "", "1, 2, 3", ""),            // inner blanks stay
      field("g", "W", "7", "W"),                // the target: not sent
      field("a", "V", "13", "V"),               // a repeated symbol keeps its place
  };
  form.target = "g";
  // The repeated a shows both halves of the rule: it stays first in the object, and its text is
  // the later 13 V, not 12 kV.
  EXPECT_EQ(form_request(form).text,
            R"({"key":"k","inputs":{"a":"13 V","b":"12","c":"3","d":"0.5","f":"1, 2, 3"},"target":"g"})");
}

// A value box may carry its own unit: it counts when the unit box is blank
// or names the same unit, and refuses the field when the two disagree.
TEST(ComputeBridge, ValueBoxEndingInAUnit) {
  struct Case {
    const char* name;
    FormField field;
    const char* sent;     // the request's text; empty when refused
    const char* refusal;  // the refusal's beginning; empty when sent
  };
  // A value that ends in a readable unit is sent as typed when the unit box is blank or agrees, so
  // 400 volts with box V stays 400 volts. An ending that is no unit gets the box's unit appended,
  // 400 vlts V, and the engine judges it. 0.4 kV against V is refused although both are voltages,
  // because they differ by a factor of 1000 and either could be meant.
  const Case cases[] = {
      {"bare number, unit box", field("VL", "V", "400", "V"), "400 V", ""},
      {"unit in both boxes", field("VL", "V", "400 V", "V"), "400 V", ""},
      {"unit in the value box only", field("VL", "V", " 400 V ", " "), "400 V", ""},
      {"same unit written alike", field("VL", "V", "0.4 kV", "kV"), "0.4 kV", ""},
      {"exponent and prefix", field("VL", "V", "4e2 V", "V"), "4e2 V", ""},
      {"compound unit", field("rho", "kg/m^3", "1.2 kg/m^3", "kg/m^3"), "1.2 kg/m^3", ""},
      {"units disagree", field("VL", "V", "0.4 kV", "V"), "", "VL = '0.4 kV' but its unit box says V"},
      {"a unit of another kind", field("VL", "V", "400 A", "V"), "", "VL = '400 A' but its unit box says V"},
      {"text that is no unit goes to the engine", field("VL", "V", "400 vlts", "V"), "400 vlts V", ""},
      {"a unit said in words", field("VL", "V", "400 volts", "V"), "400 volts", ""},
      {"no number goes to the engine", field("VL", "V", "four hundred", "V"), "four hundred V", ""},
      {"no unit box", field("pf", "", "0.8 V", "V"), "0.8 V", ""},
      {"blank value box", field("VL", "V", "  ", "kV"), "", ""},
  };
  for (const Case& c : cases) {
    const FieldInput input = field_input(c.field);
    EXPECT_EQ(input.text, c.sent) << c.name;
    // rfind from position 0 can match only at the start, so this is a prefix test. An empty
    // expected refusal is a prefix of every text and proves nothing here; the next check therefore
    // compares whether both are empty.
    EXPECT_EQ(input.refusal.rfind(c.refusal, 0), 0u) << c.name << ": " << input.refusal;
    EXPECT_EQ(input.refusal.empty(), std::string_view(c.refusal).empty()) << c.name;
  }
  // The road refuses such a form without solving it, naming the field.
  CapForm form = three_phase_form();
  // Field 0 is VL with box V, so 400 V agrees and the form still solves. Field 1 is IL with box A,
  // so 50 mA disagrees. Solving in between shows that the refusal comes from the second edit
  // alone.
  form.fields.at(0).value = "400 V";
  EXPECT_EQ(compute_capability(built_in_record(), form).first.outcome, "SOLVED");
  form.fields.at(1).value = "50 mA";
  const ComputeResult refused = compute_capability(built_in_record(), form).first;
  EXPECT_EQ(refused.outcome, "INVALID_INPUT");
  EXPECT_EQ(refused.message, "IL = '50 mA' but its unit box says A: write the unit in one box only, or the same unit in both.");
  EXPECT_FALSE(refused.solved);
}

// An integer text keeps its digits exactly once a plus sign and leading zeros are gone, so thirty
// digits pass without rounding. A text with a point or an exponent becomes a double: 1e3 is
// written 1000.0. What is no complete number, or overflows a double as 1e999 does, stays a string.
// TRUE turns into a boolean only for a field of type boolean; a choice named TRUE stays text.
TEST(ComputeBridge, ExplanationValues) {
  struct Case {
    const char* text;
    const char* type;
    const char* json;
  } cases[] = {
      {"007", "number", "7"},
      {"+5", "number", "5"},
      {"-0012", "number", "-12"},
      {"000", "integer", "0"},
      {"123456789012345678901234567890", "integer", "123456789012345678901234567890"},
      {"2.50", "number", "2.5"},
      {"1e3", "number", "1000.0"},
      {".5", "number", "0.5"},
      {"-1.5e-3", "number", "-0.0015"},
      {"1e", "number", R"("1e")"},
      {"5 m", "number", R"("5 m")"},
      {"1e999", "number", R"("1e999")"},
      {"e5", "number", R"("e5")"},
      {"+", "number", R"("+")"},
      {"TRUE", "boolean", "true"},
      {"False", "boolean", "false"},
      {"TRUE", "choice", R"("TRUE")"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::json_write(explanation_value(c.text, c.type)), c.json) << c.text << " " << c.type;
}

TEST(ComputeBridge, NotJsonRequest) {
  const qv::NativeModel& model = energy::native_model();
  // A solved request first: the unreadable text must leave its record alone.
  answer_request(model, form_request(three_phase_form()).text);
  ASSERT_TRUE(last_solved().has_value());
  const std::string text = answer_request(model, "{not json");
  const std::string start = R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )";
  // Only the beginning is compared, because the parser's own words follow the colon.
  EXPECT_EQ(text.substr(0, start.size()), start) << text;
  auto parsed = qv::json_parse(text);
  ASSERT_TRUE(parsed.ok());
  // The answer to an unreadable request holds just outcome and message, with no value or rows.
  EXPECT_EQ(parsed.value().members().size(), 2u);
  EXPECT_TRUE(last_solved().has_value());
}

TEST(ComputeBridge, AnswerTextWritesWholeDoublesWithAFraction) {
  const std::string text = answer_request(
      energy::native_model(), R"({"key":"energy_synchronous_speed","inputs":{"f":"50 Hz","poles":"6"}})");
  // 120 * 50 / 6 is exactly 1000. The answer writes 1000.0, so a whole result still reads back as
  // a real number and not as an integer.
  EXPECT_NE(text.find(R"("value":1000.0,)"), std::string::npos) << text;
  // Position 1 is right behind the opening brace, so outcome has to be the first member.
  EXPECT_EQ(text.find(R"("outcome":"SOLVED")"), 1u) << text;
}

TEST(ComputeBridge, SolvedThreePhaseWorkedExample) {
  const CapForm form = three_phase_form();
  auto [result, request] = compute_capability(built_in_record(), form);
  // The request handed back beside the result is the very text form_request builds, so a caller
  // can use it as the record of what was asked.
  EXPECT_EQ(request, form_request(form).text);
  EXPECT_EQ(result.outcome, "SOLVED");
  EXPECT_TRUE(result.solved);
  EXPECT_EQ(result.message, "");
  ASSERT_FALSE(result.rows.empty());
  EXPECT_EQ(result.rows[0].symbol, "P");
  EXPECT_EQ(result.rows[0].meaning, "real power (three-phase total)");
  EXPECT_EQ(result.rows[0].unit, "W");
  // sqrt(3) * 400 * 50 * 0.8 = 27712.8129..., shown with six significant digits. The explanation
  // below quotes this shown text, not the exact one.
  EXPECT_EQ(result.rows[0].value_text, "27712.8");
  EXPECT_EQ(result.rows[0].exact_text, "27712.8129211");  // every digit the answer wrote
  EXPECT_NE(result.equation.find("Balanced three-phase power from line quantities: "), std::string::npos);
  EXPECT_FALSE(result.assumptions.empty());
  ASSERT_TRUE(result.explanation.has_value());
  EXPECT_NE(result.explanation->find("27712.8 W"), std::string::npos) << *result.explanation;
  EXPECT_GE(result.elapsed_ms, 0.0);

  // The thread keeps the solved answer under the request's figure key.
  ASSERT_TRUE(last_solved().has_value());
  EXPECT_EQ(last_solved()->answer.outcome, "SOLVED");
  // The key is derived from the parsed request, so the expected value goes through the same
  // function instead of being compared with the raw request text.
  EXPECT_EQ(last_solved()->request_key, qv::figures::figure_request_text(qv::json_parse(request).value()));
  EXPECT_GT(last_solved()->work, 0u);

  // A following invalid computation on the same thread empties it.
  CapForm bad = form;
  // 7 is a readable number but breaks the capability's condition 0 < pf <= 1, so the outcome is
  // INVALID_INPUT, not a format fault.
  for (FormField& f : bad.fields)
    if (f.symbol == "pf") f.value = "7";
  auto [invalid, bad_request] = compute_capability(built_in_record(), bad);
  EXPECT_EQ(invalid.outcome, "INVALID_INPUT");
  EXPECT_FALSE(invalid.solved);
  EXPECT_FALSE(invalid.message.empty());
  // A result that is not solved carries an outcome and a message and nothing to show: no rows, no
  // equation, no explanation.
  EXPECT_TRUE(invalid.rows.empty());
  EXPECT_TRUE(invalid.equation.empty());
  EXPECT_FALSE(invalid.explanation.has_value());
  // Unreadable text leaves the thread's record as it was (see NotJsonRequest), whereas a request
  // that was read and then refused clears it.
  EXPECT_FALSE(last_solved().has_value());
}

TEST(ComputeBridge, MissingRequiredInputNeedsInput) {
  CapForm form = three_phase_form();
  // A box of blanks counts as empty, so VL is left out of the request. The engine then asks for
  // the input with NEEDS_INPUT instead of calling a value wrong.
  form.fields[0].value = "  ";
  auto [result, request] = compute_capability(built_in_record(), form);
  EXPECT_EQ(result.outcome, "NEEDS_INPUT");
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(request.find("\"VL\""), std::string::npos);
}

TEST(ComputeBridge, LastSolvedIsPerThread) {
  answer_request(energy::native_model(), form_request(three_phase_form()).text);
  ASSERT_TRUE(last_solved().has_value());
  bool other_thread_empty = false;
  // This thread's record is asserted to be filled first, so an empty one in the new thread means
  // separate storage and not that nothing was solved. Joining before the check makes the write to
  // the captured flag complete and visible.
  std::thread([&] { other_thread_empty = !last_solved().has_value(); }).join();
  EXPECT_TRUE(other_thread_empty);
}

// Reading answer texts the engine could write, for a three-phase form.
TEST(ComputeBridge, ReadingRows) {
  // The meanings come from this capability: Q and P are among its outputs and VL among its inputs.
  // Names found in neither, such as flag or s, get an empty meaning.
  const CapForm form = three_phase_form();
  const qv::JsonValue no_inputs = qv::JsonValue::object();
  struct Case {
    const char* name;
    const char* answer;
    // When an answer has both values and a lone value, the rows come from values alone: the first
    // case yields six rows and none named value. The unit 1 is shown as blank. A malformed row
    // still gives a row: 7 has no symbol or value and reads none, while [5,1,2] keeps the value 1
    // and drops the symbol and unit that are not text.
    std::vector<std::vector<std::string>> rows;  // symbol, meaning, value, exact, unit
  } cases[] = {
      {"named results in order",
       R"({"outcome":"SOLVED","message":"","value":2.0,"unit":"W","values":[["Q",1.23456789,"var"],)"
       R"(["P",2.0,"W"],["flag",true,"1"],["n",null,"1"],["s","star",""],["v",[1,2],"V"]]})",
       {{"Q", "reactive power in var (positive lagging)", "1.23457", "1.23456789", "var"},
        {"P", "real power (three-phase total)", "2", "2.0", "W"},
        {"flag", "", "true", "true", ""},
        {"n", "", "none", "null", ""},
        {"s", "", "star", "star", ""},
        {"v", "", "[1, 2]", "[1,2]", "V"}}},
      {"value named by the answer's target",
       R"({"outcome":"SOLVED","message":"","value":12.5,"unit":"V","target":"VL"})",
       {{"VL", "line-to-line rms voltage", "12.5", "12.5", "V"}}},
      {"value without a target", R"({"outcome":"SOLVED","message":"","value":3,"unit":null})",
       {{"value", "", "3", "3", ""}}},
      {"neither values nor value", R"({"outcome":"SOLVED","message":"","value":null,"unit":null})", {}},
      {"short or odd value rows", R"({"outcome":"SOLVED","value":null,"values":[["x"],7,[5,1,2]]})",
       {{"x", "", "none", "null", ""}, {"", "", "none", "null", ""}, {"", "", "1", "1", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputeResult result = read_answer_text(built_in_record(), form, c.answer, no_inputs);
    EXPECT_TRUE(result.solved);
    // The assertion stops the test on a different count, before the loop indexes both lists.
    ASSERT_EQ(result.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const ResultRow& row = result.rows[i];
      // Comparing the five texts as one vector prints the whole row on a failure. The outer
      // parentheses keep the commas inside the braces from splitting the macro's arguments.
      EXPECT_EQ((std::vector<std::string>{row.symbol, row.meaning, row.value_text, row.exact_text, row.unit}),
                c.rows[i]);
    }
  }
  // The form's target names a lone value when the answer names none.
  CapForm targeted = form;
  targeted.target = "IL";
  const ComputeResult result =
      read_answer_text(built_in_record(), targeted, R"({"outcome":"SOLVED","value":4.0})", no_inputs);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0].symbol, "IL");
}

TEST(ComputeBridge, ReadingOutcomeEquationAndAssumptions) {
  const CapForm form = three_phase_form();
  const qv::JsonValue no_inputs = qv::JsonValue::object();
  // The equation line is the name, a colon and the equation, or the name alone when the equation
  // is missing or repeats it. An outcome that is not text, and an answer that is not JSON, become
  // INTERNAL_ERROR. An unknown outcome text passes through unchanged, and since the comparison is
  // exact, lower-case solved does not count as solved.
  struct Case {
    const char* answer;
    const char* outcome;
    const char* message;
    const char* equation;
  } cases[] = {
      {R"({"outcome":"SOLVED","name":"N","equation":"E"})", "SOLVED", "", "N: E"},
      {R"({"outcome":"SOLVED","name":"N","equation":"N"})", "SOLVED", "", "N"},
      {R"({"outcome":"SOLVED","name":"N"})", "SOLVED", "", "N"},
      {R"({"outcome":"SOLVED","equation":"E"})", "SOLVED", "", ": E"},
      {R"({"outcome":"NEEDS_INPUT","message":"m","name":"N","equation":"E"})", "NEEDS_INPUT", "m", ""},
      {R"({"outcome":7,"message":"m"})", "INTERNAL_ERROR", "m", ""},
      {R"(not json)", "INTERNAL_ERROR", "", ""},
      {R"({"outcome":"solved"})", "solved", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const ComputeResult result = read_answer_text(built_in_record(), form, c.answer, no_inputs);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.equation, c.equation);
    EXPECT_EQ(result.solved, result.outcome == "SOLVED");
  }
  const ComputeResult listed = read_answer_text(
      built_in_record(), form, R"({"outcome":"SOLVED","assumptions":["a",1,null,"b"]})", no_inputs);
  // Entries that are not text, here 1 and null, are dropped; the others keep their order.
  EXPECT_EQ(listed.assumptions, (std::vector<std::string>{"a", "b"}));
}

TEST(ComputeBridge, ExplanationTemplates) {
  const CapForm form = three_phase_form();
  // Templates can name inputs as well as outputs, and the answer texts below hold results only, so
  // the inputs have to come from the request.
  const qv::JsonValue inputs = form_request(form).explanation_inputs;
  // Every output the standard template names: the standard template.
  const char* full =
      R"({"outcome":"SOLVED","values":[["P",1.0,"W"],["Q",2.0,"var"],["S",3.0,"VA"],)"
      R"(["V_phase",4.0,"V"],["I_phase",5.0,"A"]]})";
  std::optional<std::string> standard = read_answer_text(built_in_record(), form, full, inputs).explanation;
  ASSERT_TRUE(standard.has_value());
  EXPECT_EQ(standard->rfind("This calculation determines", 0), 0u);
  // V_phase is 4.0 in the answer and 4 in the sentence: templates are filled with the shown text
  // of a value.
  EXPECT_NE(standard->find("phase voltage is 4 V"), std::string::npos);
  // Without the phase quantities the standard template cannot be filled.
  const char* partial = R"({"outcome":"SOLVED","values":[["P",1.0,"W"],["Q",2.0,"var"],["S",3.0,"VA"]]})";
  // P, Q and S are all that the short template names, so it can still be filled when V_phase and
  // I_phase are missing. A template is used whole or not at all, never with a gap in the sentence.
  EXPECT_EQ(read_answer_text(built_in_record(), form, partial, inputs).explanation,
            "The balanced three-phase load consumes 1 W of real power and 2 var of reactive power, drawing 3 VA "
            "apparent power from the supply.");
  // Neither can be filled: no explanation.
  const char* bare = R"({"outcome":"SOLVED","values":[["P",1.0,"W"]]})";
  EXPECT_FALSE(read_answer_text(built_in_record(), form, bare, inputs).explanation.has_value());
  // Another model id has no catalogue: meanings from the form only, no explanation.
  energy::ModelRecord other = built_in_record();
  other.id = "another_model";
  const ComputeResult foreign = read_answer_text(other, form, full, inputs);
  EXPECT_FALSE(foreign.explanation.has_value());
  // P is an output, and the form describes inputs only, so without a catalogue there is no text
  // for it.
  EXPECT_EQ(foreign.rows[0].meaning, "");
}

// Every capability with templates explains its worked example; those whose
// standard paragraph needs an optional input fall back on the short one.
TEST(ComputeBridge, EveryWorkedExampleWithTemplatesIsExplained) {
  const Catalog& catalog = catalog_for_model(0);
  std::size_t explained = 0;
  // Walking the template map instead of all capabilities leaves out the two that have no
  // templates; the next test covers those.
  for (const auto& [key, templates] : catalog.explain) {
    std::optional<CapForm> form = build_capability_screen(key);
    ASSERT_TRUE(form.has_value()) << key;
    const ComputeResult result = compute_capability(built_in_record(), *form).first;
    EXPECT_TRUE(result.solved) << key << ": " << result.message;
    EXPECT_TRUE(result.explanation.has_value()) << key;
    // The bool adds 0 or 1. The total is needed because an empty or shortened map would pass every
    // check inside the loop.
    explained += result.explanation.has_value();
  }
  // 79 capabilities less the two without templates.
  EXPECT_EQ(explained, 77u);
}

TEST(ComputeBridge, CapabilitiesWithoutExplainHaveNoExplanation) {
  // Here the catalogue is present and just the entry is missing, unlike the record with a foreign
  // id in ExplanationTemplates. The result is the same: the explanation is absent, not an empty
  // text.
  for (const char* key : {"energy_induction_max_torque", "energy_two_bus_load_flow"}) {
    SCOPED_TRACE(key);
    std::optional<CapForm> form = build_capability_screen(key);
    ASSERT_TRUE(form.has_value());
    auto [result, request] = compute_capability(built_in_record(), *form);
    EXPECT_FALSE(result.explanation.has_value());
  }
}

}  // namespace
}  // namespace desktop
