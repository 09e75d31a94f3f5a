// Explanation templates and the display of JSON values in sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/explain.h"

namespace qv {
namespace {

JsonValue parse(std::string_view text) {
  auto parsed = json_parse(text);
  if (!parsed.ok()) throw std::runtime_error("bad JSON in a test: " + std::string(text));
  return std::move(parsed).value();
}

constexpr const char* kNone = "<none>";

std::string shown(const std::optional<std::string>& text) { return text ? *text : kNone; }

TEST(Explain, FormatValue) {
  struct Row {
    const char* json;
    const char* text;
  };
  const std::vector<Row> rows = {
      {"null", kNone},
      {"true", "yes"},
      {"false", "no"},
      {"12.5", "12.5"},
      {"2.0", "2"},
      {"1234567.0", "1.23457e+06"},
      {"1234567", "1234567"},
      {"-0", "0"},
      {"1e-5", "1e-05"},
      {"\"text\"", "text"},
      {"[1, 2]", "[1, 2]"},
      {"[1, null]", kNone},
      {R"({"a": 1, "b": "x"})", "{a: 1, b: x}"},
      {R"({"a": null})", kNone},
      {R"({"re": 1.5, "im": -2})", "1.5 - 2i"},
      {R"({"im": 2, "re": 1})", "1 + 2i"},
      {R"({"re": 1.5, "im": -0.0})", "1.5 - 0i"},
      {R"({"re": 1.5, "im": 0.0})", "1.5 + 0i"},
      {R"({"re": 1, "im": "x"})", kNone},
      {R"({"re": 1, "im": 2, "k": 3})", "{re: 1, im: 2, k: 3}"},
  };
  for (const Row& row : rows) EXPECT_EQ(shown(format_value(parse(row.json))), row.text) << "case: " << row.json;
}

TEST(Explain, RenderExplanation) {
  const JsonValue values = parse(R"({
    "inputs": {"m": {"value": 3, "unit": "kg"}, "F": {"value": 1, "unit": "N"}, "bare": 5,
               "k": {"value": 2, "unit": null}},
    "outputs": {"F": {"value": 12.5, "unit": "N"}, "eta": {"value": 0.5, "unit": "1"},
                "z": {"value": {"re": 1.5, "im": -2}, "unit": ""}, "n": {"value": null, "unit": "N"},
                "w": {"value": 2, "unit": 7}}
  })");
  struct Row {
    const char* name;
    const char* template_text;
    const char* text;
  };
  const std::vector<Row> rows = {
      {"output with unit", "The force is {out:F}.", "The force is 12.5 N."},
      {"unit 1 counts as none", "Efficiency {out:eta}.", "Efficiency 0.5."},
      {"unit placeholder of unit 1", "in {unit:eta}", kNone},
      {"unit placeholder", "in {unit:F}", "in N"},
      {"in looks only at inputs", "{in:F}", "1 N"},
      {"in misses an output", "{in:eta}", kNone},
      {"val prefers outputs", "{val:F}", "12.5 N"},
      {"val falls back to inputs", "{val:m}", "3 kg"},
      {"null unit", "{in:k}", "2"},
      {"unit that is not text", "{out:w}", "2 7"},
      {"complex value", "z = {out:z}", "z = 1.5 - 2i"},
      {"null value", "{out:n}", kNone},
      {"entry that is no object", "{in:bare}", kNone},
      {"no placeholder", "a {b} c", "a {b} c"},
      {"key with a blank", "{in:x y}", "{in:x y}"},
      {"key starting with a digit", "{in:2x}", "{in:2x}"},
      {"unknown name", "{x:v}", "{x:v}"},
      {"unclosed", "{in:m", "{in:m"},
      {"failing placeholder, rest still scanned", "{in:zz} and {out:F", kNone},
      {"two placeholders", "{in:m} at {out:F}", "3 kg at 12.5 N"},
      {"no template text", "", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(shown(render_explanation(row.template_text, values)), row.text) << "case: " << row.name;

  // Missing or malformed members count as empty objects.
  EXPECT_EQ(shown(render_explanation("{out:F}", parse(R"({"outputs": [1]})"))), kNone);
  EXPECT_EQ(shown(render_explanation("plain", parse("null"))), "plain");
}

TEST(Explain, Placeholders) {
  auto p = parse_placeholder("unit:F_2} rest");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name, "unit");
  EXPECT_EQ(p->key, "F_2");
  EXPECT_EQ(p->length, 9u);
  EXPECT_FALSE(parse_placeholder("in:}"));
  EXPECT_FALSE(parse_placeholder("in:a-b}"));
  EXPECT_EQ(json_number_f64(parse("1e3")), 1000.0);
  EXPECT_FALSE(json_number_f64(parse("\"1\"")));
}

}  // namespace
}  // namespace qv
