// The model data loader on small fixture documents: the lenient reading
// rules, the exact failure texts, and malformed input that must not crash.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>
#include <string>

#include "model/pack.h"

namespace qv {
namespace {

std::string fixture(const char* name) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const ModelData& small_model() {
  static const ModelData data = [] {
    auto loaded = load_pack(fixture("pack_small.json"));
    if (!loaded.ok()) throw std::runtime_error("pack_small.json: " + loaded.message());
    return std::move(loaded).value();
  }();
  return data;
}

Dimension dim(std::array<Rational64, kDimensionCount> e) { return Dimension{e}; }
constexpr Rational64 R0{0, 1};
constexpr Rational64 R1{1, 1};

TEST(Pack, KindsAndTheirDimensions) {
  const ModelData& data = small_model();
  EXPECT_EQ(data.kinds.size(), 7u);
  const auto& speed = data.kinds.at("speed");  // the later duplicate replaces the earlier
  EXPECT_EQ(speed.unit, "m/s");
  EXPECT_EQ(speed.dim, dim({R0, R1, Rational64{-1, 1}, R0, R0, R0, R0, R0}));
  EXPECT_EQ(data.kinds.at("root_mass").dim, dim({R1, Rational64{1, 2}, R0, R0, R0, R0, R0, R0}));
  // A number in dim is skipped and the next text moves up.
  EXPECT_EQ(data.kinds.at("skipped_number").dim, dim({Rational64{2, 1}, R0, R0, R0, R0, R0, R0, R0}));
  EXPECT_FALSE(data.kinds.at("skipped_number").difference);  // "yes" is no boolean
  // Texts beyond the eighth are ignored, even ones that would not read.
  EXPECT_EQ(data.kinds.at("long_dim").dim, dim({R0, R0, R0, R0, R0, R0, R0, R1}));
  EXPECT_TRUE(data.kinds.at("temperature_difference").difference);
  EXPECT_FALSE(data.kinds.at("temperature").difference);
  EXPECT_EQ(data.kinds.at("temperature").dim, data.kinds.at("temperature_difference").dim);
  EXPECT_TRUE(data.kinds.at("efficiency").dim.is_dimensionless());
}

TEST(Pack, ProcedureRecords) {
  const ModelData& data = small_model();
  ASSERT_EQ(data.procedures.size(), 3u);
  const ProcedureRecord& p = data.procedures[0];
  EXPECT_EQ(p.key, "fixture_first");
  EXPECT_EQ(p.name, "First procedure");
  EXPECT_EQ(p.topic, "Fixtures / First");
  EXPECT_EQ(p.primary, "v");
  EXPECT_TRUE(p.native);
  EXPECT_FALSE(data.procedures[1].native);  // the string "true" is no boolean
  EXPECT_EQ(p.assumptions, std::vector<std::string>{"still air"});
  EXPECT_EQ(p.structured_example, "solve('fixture_first', d='100 m', t='10 s')");

  ASSERT_EQ(p.inputs.size(), 5u);
  const InputDecl& d = p.inputs[0];
  EXPECT_TRUE(d.required);  // absent: required
  ASSERT_TRUE(d.min && d.max);
  EXPECT_EQ(d.min->value, 1.0);
  EXPECT_EQ(d.min->text, "1");
  EXPECT_EQ(d.max->value, 0.5);
  EXPECT_EQ(d.max->text, "0.5");
  const InputDecl& t = p.inputs[1];
  EXPECT_TRUE(t.required);  // "no" is no boolean
  EXPECT_FALSE(t.min);      // a string bound
  EXPECT_FALSE(t.max);      // 1e400 is not finite
  const InputDecl& n = p.inputs[2];
  EXPECT_FALSE(n.required);
  EXPECT_EQ(n.min->text, "-3");
  EXPECT_EQ(n.max->text, "1.0");
  EXPECT_EQ(n.min_length, std::optional<std::uint64_t>(20));
  EXPECT_FALSE(n.max_length);  // 20.0
  const InputDecl& c = p.inputs[3];
  EXPECT_EQ(c.choices, (std::vector<std::string>{"star", "delta"}));
  EXPECT_FALSE(c.min_length);  // -1
  EXPECT_FALSE(c.max_length);  // 1e2
  EXPECT_EQ(p.inputs[4].symbol, "");  // a non-object element reads with defaults
  EXPECT_TRUE(p.inputs[4].required);

  ASSERT_EQ(p.outputs.size(), 3u);
  EXPECT_FALSE(p.outputs[0].expr);
  ASSERT_TRUE(p.outputs[1].expr);
  EXPECT_EQ(eval_complex(*p.outputs[1].expr, {{"v", 3}})->re, 6);
  EXPECT_FALSE(p.outputs[2].expr);
  ASSERT_EQ(p.conditions.size(), 1u);
  EXPECT_EQ(p.conditions[0].op, ">");
  EXPECT_EQ(p.conditions[0].diff.kind(), ExprKind::Symbol);
  ASSERT_EQ(p.equations.size(), 1u);
  EXPECT_EQ(eval_complex(p.equations[0].rhs, {{"d", 100}, {"t", 10}})->re, 10);
}

TEST(Pack, DocumentMembers) {
  const ModelData& data = small_model();
  EXPECT_EQ(data.model, "fixture_model");
  EXPECT_EQ(data.distribution, "fixture-dist");
  EXPECT_EQ(data.version, "0.0.1");
  EXPECT_TRUE(data.relations.empty());
  EXPECT_EQ(data.forms().size(), 2u);
  EXPECT_EQ(json_string_field(data.forms()[1], "outcome"), "SOLVED");
  ASSERT_TRUE(data.terms().is_object());
  EXPECT_EQ(data.terms().members().front().key, "context");
  ASSERT_EQ(data.labels.size(), 2u);
  EXPECT_EQ(data.labels.at("top speed"), (std::pair<std::string, std::string>("speed", "maximum")));
  EXPECT_EQ(data.labels.at("warmth"), (std::pair<std::string, std::string>("temperature", "")));

  auto bare = load_pack(R"({"kinds": {}, "relations": []})");
  ASSERT_TRUE(bare.ok()) << bare.message();
  EXPECT_TRUE(bare->terms().is_null());
  EXPECT_TRUE(bare->procedures.empty() && bare->forms().empty() && bare->labels.empty());
  EXPECT_EQ(bare->model, "");
}

// The forms and terms are made from the read document on first use, once
// for every thread and every copy; a copy given other forms keeps them to
// itself.
TEST(Pack, WrittenSectionsAreMadeOnceAndShared) {
  auto loaded = load_pack(fixture("pack_small.json"));
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  const ModelData model = std::move(loaded).value();
  const ModelData copy = model;
  std::vector<std::size_t> sizes(4);
  std::vector<std::thread> readers;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    readers.emplace_back([&, i] { sizes[i] = (i % 2 ? copy : model).forms().size(); });
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(sizes, std::vector<std::size_t>(4, 2u));
  EXPECT_EQ(&model.forms(), &copy.forms());
  EXPECT_EQ(&model.terms(), &copy.terms());

  ModelData changed = model;
  changed.set_forms({});
  EXPECT_TRUE(changed.forms().empty());
  EXPECT_EQ(model.forms().size(), 2u);
  EXPECT_EQ(changed.terms(), model.terms());
}

TEST(Pack, FindRecord) {
  const auto& procedures = small_model().procedures;
  const ProcedureRecord* first = find_record(procedures, "fixture_first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "First procedure");  // the first of equal keys
  EXPECT_EQ(find_record(procedures, "fixture_second"), &procedures[1]);
  EXPECT_EQ(find_record(procedures, "fixture"), nullptr);
  EXPECT_EQ(find_record(procedures, ""), nullptr);
}

TEST(Pack, RelationRecords) {
  auto loaded = load_pack(fixture("pack_relation.json"));
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  ASSERT_EQ(loaded->relations.size(), 1u);
  const RelationRecord& r = loaded->relations[0];
  EXPECT_EQ(r.key, "continuity");
  EXPECT_EQ(r.lhs, "Q");
  ASSERT_EQ(r.symbols.size(), 3u);
  EXPECT_EQ(r.symbols[0].name, "v");
  EXPECT_EQ(r.symbols[0].role, "plain");  // empty means plain
  EXPECT_EQ(r.symbols[0].sign, "any");
  EXPECT_EQ(r.symbols[0].desc, "flow speed");
  EXPECT_FALSE(r.symbols[0].default_value);
  const auto& q_default = r.symbols[1].default_value;
  ASSERT_TRUE(q_default);
  EXPECT_EQ(q_default->value, 2.5);  // a trimmed text
  EXPECT_EQ(q_default->assumption, std::optional<std::string>("design flow"));
  EXPECT_EQ(q_default->unless, std::vector<std::string>{"v"});
  EXPECT_EQ(r.symbols[1].sign, "positive");
  ASSERT_TRUE(r.symbols[2].default_value);
  EXPECT_EQ(r.symbols[2].default_value->value, 3);
  EXPECT_FALSE(r.symbols[2].default_value->assumption);  // 4 is no text
  EXPECT_EQ(r.symbols[2].role, "cross");
  ASSERT_EQ(r.forms.size(), 2u);
  ASSERT_EQ(r.forms.at("v").size(), 2u);  // the later "v" replaces the earlier
  EXPECT_FALSE(r.forms.at("v")[0].alt);
  EXPECT_FALSE(r.forms.at("Q")[0].alt);  // 5 is no object
  EXPECT_EQ(r.requires_, std::vector<std::string>{"Q"});
  EXPECT_TRUE(r.dimensions_consistent);
  EXPECT_EQ(r.residual_terms.size(), 2u);
  EXPECT_EQ(r.family, "fluids");
}

// One edit of a fixture document and the failure it must cause.
struct Mutation {
  const char* name;
  const char* find;
  const char* replace;
  const char* message;
};

void expect_failures(const char* fixture_name, std::span<const Mutation> cases) {
  const std::string base = fixture(fixture_name);
  for (const auto& c : cases) {
    std::string doc = base;
    auto at = doc.find(c.find);
    ASSERT_NE(at, std::string::npos) << c.name << ": the fixture has no " << c.find;
    doc.replace(at, std::strlen(c.find), c.replace);
    auto loaded = load_pack(doc);
    ASSERT_FALSE(loaded.ok()) << c.name;
    EXPECT_EQ(loaded.message(), c.message) << c.name;
  }
}

TEST(Pack, DocumentFailures) {
  const Mutation cases[] = {
      {"no kinds", R"("kinds": {)", R"("kinds_": {)", "no kinds"},
      {"kinds not an object", R"("kinds": {)", R"("kinds": [], "k": {)", "no kinds"},
      {"bad dimension", R"("0", "1", "-1", "0", "0", "0", "0", "0")", R"("a")", "bad dimension of speed"},
      {"zero denominator", R"(["1", "1/2"])", R"(["1", "1/0"])", "bad dimension of root_mass"},
      {"no relations", R"("relations": [])", R"("relations_": [])", "no relations"},
      {"relations not an array", R"("relations": [])", R"("relations": {})", "no relations"},
      {"output expression", R"("expr": null)", R"("expr": {})", "unknown expression node"},
      {"condition without diff", R"("diff": {"s": "t"}, )", "", "an expression node must be an object"},
      {"equation without rhs", R"("lhs": {"s": "v"}, "rhs")", R"("lhs": {"s": "v"}, "rhs_")",
       "an expression node must be an object"},
      {"bad number in an equation", R"({"n": -1})", R"({"n": 1e999})", "bad number"},
  };
  expect_failures("pack_small.json", cases);
}

TEST(Pack, RelationFailures) {
  const Mutation cases[] = {
      {"no symbols", R"("symbols": {)", R"("symbols": 1, "s": {)", "no symbols"},
      {"no forms", R"("forms": {)", R"("forms_": {)", "no forms"},
      {"bad forms", R"("Q": [{"form": {"*": [{"s": "v"}, {"s": "A"}]}, "terms": [], "bounded_terms": [], "alt": 5}])",
       R"("Q": 5)", "bad forms"},
      {"form missing", R"({"form": {"s": "Q"}, )", "{", "an expression node must be an object"},
      {"terms missing", R"("terms": [{"s": "Q"}], )", "", "expected a list"},
      {"bounded terms not a list", R"("bounded_terms": [], "alt": 5)", R"("bounded_terms": 5)", "expected a list"},
      {"residual terms missing", R"("residual_terms")", R"("residual_terms_")", "expected a list"},
      {"bad variant", R"("variants": [{"s": "Q"}])", R"("variants": [{"s": 1}])", "bad symbol"},
      {"default without value", R"("value": 3)", R"("valeur": 3)", "continuity: bad default"},
      {"default of another type", R"("value": 3)", R"("value": [3])", "continuity: bad default"},
      {"default text", R"("value": " 2.5 ")", R"("value": "2,5")", "invalid float literal"},
      {"default empty text", R"("value": " 2.5 ")", R"("value": "  ")", "cannot parse float from empty string"},
      // The solver relies on every ordered name and every kind existing.
      {"missing symbol", R"("order": ["v", )", R"("order": ["v", "w", )", "continuity: no symbol w among its symbols"},
      {"unknown kind", R"("kind": "speed")", R"("kind": "velocity")",
       "continuity: symbol v has the unknown kind 'velocity'"},
      {"symbol without kind", R"("kind": "speed", )", "", "continuity: symbol v has the unknown kind ''"},
  };
  expect_failures("pack_relation.json", cases);
}

TEST(Pack, SpecialDefaultTexts) {
  const std::string base = fixture("pack_relation.json");
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"\"-inf\"", -INFINITY}, {"\"Infinity\"", INFINITY}, {"\"1e3\"", 1000}, {"\".5\"", 0.5}};
  for (const auto& c : cases) {
    std::string doc = base;
    doc.replace(doc.find(R"(" 2.5 ")"), 7, c.text);
    auto loaded = load_pack(doc);
    ASSERT_TRUE(loaded.ok()) << c.text << ": " << loaded.message();
    EXPECT_EQ(loaded->relations[0].symbols[1].default_value->value, c.value) << c.text;
  }
}

TEST(Pack, MalformedDocumentsFailWithoutCrashing) {
  auto syntax = load_pack(R"({"kinds": {,}})");
  ASSERT_FALSE(syntax.ok());
  EXPECT_NE(syntax.message().find("line 1"), std::string::npos) << syntax.message();
  EXPECT_FALSE(load_pack("").ok());
  EXPECT_EQ(load_pack("[]").message(), "no kinds");
  EXPECT_EQ(load_pack("null").message(), "no kinds");
  EXPECT_EQ(load_pack(R"({"kinds": {"a": {"dim": ["a"]}}, "relations": []})").message(), "bad dimension of a");
  EXPECT_EQ(load_pack(R"({"kinds": {}})").message(), "no relations");
  EXPECT_EQ(load_pack(R"({"kinds": {}, "relations": [5]})").message(), "no symbols");
  EXPECT_TRUE(load_pack(R"({"kinds": {"a": 5}, "relations": [], "procedures": [1, {"inputs": 3}]})").ok());

  // Every prefix of a fixture, and random byte edits of it, load or fail
  // with a message; none may crash.
  const std::string base = fixture("pack_relation.json");
  for (std::size_t cut = 0; cut < base.size(); cut += 7) {
    auto loaded = load_pack(base.substr(0, cut));
    EXPECT_FALSE(loaded.ok());
  }
  std::mt19937 random(12);
  const char replacements[] = "{}[]\",:0-9e ax\\";
  for (int round = 0; round < 400; ++round) {
    std::string doc = base;
    for (int edit = 0; edit < 3; ++edit)
      doc[random() % doc.size()] = replacements[random() % (sizeof replacements - 1)];
    auto loaded = load_pack(doc);
    if (!loaded.ok()) {
      EXPECT_FALSE(loaded.message().empty());
    }
  }
}

}  // namespace
}  // namespace qv
