// The built-in model data document as the loader reads it: its counts, the
// rules that tie its parts together (form groups, structured examples, the
// readings of the documented questions) and one record text for text.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "framework/model_data.h"
#include "model/pack.h"
#include "model/units.h"

namespace {

using qv::JsonValue;

const JsonValue& member(const JsonValue& object, std::string_view name) {
  static const JsonValue missing;
  const JsonValue* v = object.find(name);
  return v != nullptr ? *v : missing;
}

std::string text_of(const JsonValue& v) {
  const std::string* s = v.as_string();
  return s != nullptr ? *s : std::string("<not a string>");
}

std::vector<std::string> member_names(const JsonValue& object) {
  std::vector<std::string> out;
  if (!object.is_object()) return out;
  for (const qv::JsonMember& m : object.members()) out.push_back(m.key);
  return out;
}

// The argument names of a structured example "solve('key', a=1, b='2 V',
// c=[1, 2])": the names before each top-level "=", skipping quoted texts and
// bracketed lists. The key itself goes to *key.
std::vector<std::string> example_argument_names(std::string_view example, std::string* key) {
  std::vector<std::string> names;
  const std::string_view head = "solve('";
  if (example.substr(0, head.size()) != head || example.empty() || example.back() != ')') return names;
  std::size_t i = head.size();
  const std::size_t key_end = example.find('\'', i);
  if (key_end == std::string_view::npos) return names;
  *key = std::string(example.substr(i, key_end - i));
  i = key_end + 1;
  int depth = 0;
  bool quoted = false;
  std::string current;
  bool reading_name = false;
  for (; i + 1 < example.size(); ++i) {
    const char c = example[i];
    if (quoted) {
      quoted = c != '\'';
      continue;
    }
    if (c == '\'') {
      quoted = true;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == ',' && depth == 0) {
      reading_name = true;
      current.clear();
    } else if (reading_name && c == '=') {
      names.push_back(current);
      reading_name = false;
    } else if (reading_name && c != ' ') {
      current.push_back(c);
    }
  }
  return names;
}

TEST(ModelData, EmbeddedTextIsTheDocument) {
  const std::string_view text = energy::model_data_text();
  ASSERT_GT(text.size(), 100000u);
  EXPECT_EQ(text.front(), '{');
  EXPECT_EQ(text.data()[text.size()], '\0') << "the embedded text ends with a NUL";
  EXPECT_EQ(text.data(), energy::model_data_text().data()) << "one copy, the same on every call";
  const qv::JsonParseResult parsed = qv::json_parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().text();
  EXPECT_TRUE(parsed.value().is_object());
}

const qv::ModelData& pack() {
  static const qv::ModelData data = [] {
    qv::TextResult<qv::ModelData> r = qv::load_pack(energy::model_data_text());
    if (!r.ok()) {
      ADD_FAILURE() << "the model data does not load: " << r.message();
      return qv::ModelData{};
    }
    return std::move(r).value();
  }();
  return data;
}

TEST(ModelData, LoadsWithItsIdentityAndCounts) {
  const qv::ModelData& data = pack();
  EXPECT_EQ(data.model, "energy_systems");
  EXPECT_EQ(data.distribution, "energy-systems-tesmir");
  EXPECT_EQ(data.version, "1.0.3");
  EXPECT_EQ(data.kinds.size(), 57u);
  EXPECT_TRUE(data.relations.empty());
  EXPECT_EQ(data.procedures.size(), 79u);
  EXPECT_EQ(data.labels.size(), 317u);
  EXPECT_EQ(data.forms().size(), 250u);
  ASSERT_TRUE(data.terms().is_object());
  EXPECT_EQ(member(data.terms(), "context").items().size(), 442u);
  EXPECT_EQ(member(data.terms(), "implied").items().size(), 20u);
  EXPECT_EQ(member(data.terms(), "kind_tags").members().size(), 6u);
}

TEST(ModelData, KindsOfNote) {
  const qv::ModelData& data = pack();
  struct Case {
    const char* kind;
    std::array<std::int64_t, 8> dim;  // mass, length, time, current, temperature, amount, luminous intensity, angle
    const char* unit;
    bool difference;
  };
  const Case cases[] = {
      {"temperature", {0, 0, 0, 0, 1, 0, 0, 0}, "K", false},
      {"temperature_difference", {0, 0, 0, 0, 1, 0, 0, 0}, "K", true},
      {"efficiency", {0, 0, 0, 0, 0, 0, 0, 0}, "1", false},
      {"angular_frequency", {0, 0, -1, 0, 0, 0, 0, 1}, "rad/s", false},
      {"capacitance", {-1, -2, 4, 2, 0, 0, 0, 0}, "F", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto it = data.kinds.find(c.kind);
    ASSERT_NE(it, data.kinds.end());
    for (std::size_t i = 0; i < c.dim.size(); ++i) {
      EXPECT_EQ(it->second.dim.exponents[i], (qv::Rational64{c.dim[i], 1})) << "exponent " << i;
    }
    EXPECT_EQ(it->second.unit, c.unit);
    EXPECT_EQ(it->second.difference, c.difference);
  }
  const auto plain = std::count_if(data.labels.begin(), data.labels.end(),
                                   [](const auto& label) { return label.second.second == "plain"; });
  EXPECT_EQ(plain, 92);
  const auto gravity = data.labels.find("acceleration due to gravity");
  ASSERT_NE(gravity, data.labels.end());
  EXPECT_EQ(gravity->second, (std::pair<std::string, std::string>{"acceleration", "gravity"}));
}

TEST(ModelData, ProceduresAreSortedNativeRecords) {
  const qv::ModelData& data = pack();
  ASSERT_FALSE(data.procedures.empty());
  EXPECT_EQ(data.procedures.front().key, "energy_actuator_disc");
  EXPECT_EQ(qv::find_record(data.procedures, "energy_actuator_disc"), &data.procedures.front());
  std::string previous;
  for (const qv::ProcedureRecord& p : data.procedures) {
    SCOPED_TRACE(p.key);
    EXPECT_LT(previous, p.key) << "sorted by key, no duplicate";
    previous = p.key;
    EXPECT_EQ(p.key.rfind("energy_", 0), 0u);
    EXPECT_TRUE(p.native);
    EXPECT_TRUE(p.conditions.empty());
    EXPECT_TRUE(p.equations.empty());
    EXPECT_FALSE(p.name.empty());
    EXPECT_FALSE(p.topic.empty());
    EXPECT_FALSE(p.method.empty());
    EXPECT_FALSE(p.assumptions.empty());
    EXPECT_FALSE(p.inputs.empty());
    std::set<std::string> outputs;
    for (const qv::OutputDecl& o : p.outputs) {
      outputs.insert(o.symbol);
      EXPECT_FALSE(o.expr.has_value()) << o.symbol;
      EXPECT_TRUE(o.kind == "number" || data.kinds.count(o.kind) == 1) << o.symbol << ": " << o.kind;
      EXPECT_FALSE(o.meaning.empty()) << o.symbol;
    }
    EXPECT_EQ(outputs.count(p.primary), 1u) << "the primary output is an output";
    for (const qv::InputDecl& in : p.inputs) {
      EXPECT_TRUE(in.kind == "number" || data.kinds.count(in.kind) == 1) << in.symbol << ": " << in.kind;
      EXPECT_FALSE(in.meaning.empty()) << in.symbol;
      EXPECT_EQ(in.type == "choice", !in.choices.empty()) << in.symbol;
    }
  }
}

TEST(ModelData, DeclaredBoundsOfNote) {
  const qv::ModelData& data = pack();
  struct Case {
    const char* key;
    const char* symbol;
    std::optional<std::string> min, max;
    std::optional<std::uint64_t> min_length, max_length;
  };
  const Case cases[] = {
      {"energy_symmetrical_fault", "network", {}, {}, 1, 40},
      {"energy_symmetrical_fault", "fault_bus", "1", "99", {}, {}},
      {"energy_line_parameters", "n_bundle", "1", "4", {}, {}},
      {"energy_fuel_cell_stack", "N", "1", "100000", {}, {}},
      {"energy_solar_declination", "n", "1", "366", {}, {}},
      {"energy_weibull_aep", "speeds", {}, {}, 2, 60},
      {"energy_coulomb_counting", "currents", {}, {}, 1, 50},
      {"energy_three_phase_power", "pf", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.symbol);
    const qv::ProcedureRecord* p = qv::find_record(data.procedures, c.key);
    ASSERT_NE(p, nullptr);
    const auto in = std::find_if(p->inputs.begin(), p->inputs.end(),
                                 [&](const qv::InputDecl& d) { return d.symbol == c.symbol; });
    ASSERT_NE(in, p->inputs.end());
    EXPECT_EQ(in->min ? std::optional<std::string>(in->min->text) : std::nullopt, c.min);
    EXPECT_EQ(in->max ? std::optional<std::string>(in->max->text) : std::nullopt, c.max);
    EXPECT_EQ(in->min_length, c.min_length);
    EXPECT_EQ(in->max_length, c.max_length);
  }
}

TEST(ModelData, StructuredExamplesNameOnlyDeclaredInputs) {
  for (const qv::ProcedureRecord& p : pack().procedures) {
    SCOPED_TRACE(p.key);
    std::set<std::string> declared;
    for (const qv::InputDecl& in : p.inputs) declared.insert(in.symbol);
    std::string example_key;
    const std::vector<std::string> names = example_argument_names(p.structured_example, &example_key);
    EXPECT_EQ(example_key, p.key);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_EQ(declared.count(name), 1u) << name;
  }
}

TEST(ModelData, FormsFollowTheProcedureOrderAndGrouping) {
  const qv::ModelData& data = pack();
  std::map<std::string, int> outcomes;
  for (const JsonValue& f : data.forms()) ++outcomes[text_of(member(f, "outcome"))];
  EXPECT_EQ(outcomes["SOLVED"], 149);
  EXPECT_EQ(outcomes["INVALID_INPUT"], 72);
  EXPECT_EQ(outcomes["NEEDS_INPUT"], 27);
  EXPECT_EQ(outcomes["UNRECOGNIZED_FORMAT"], 2);
  EXPECT_EQ(outcomes.size(), 4u);

  // Each procedure's group is its templates, then its questions that are not
  // already among them, in the order of the procedures.
  std::size_t next = 0;
  for (const qv::ProcedureRecord& p : data.procedures) {
    std::vector<std::string> group = p.templates;
    for (const std::string& q : p.questions) {
      if (std::find(group.begin(), group.end(), q) == group.end()) group.push_back(q);
    }
    for (const std::string& q : group) {
      SCOPED_TRACE(p.key + ": " + q);
      ASSERT_LT(next, data.forms().size());
      const JsonValue& f = data.forms()[next++];
      EXPECT_EQ(text_of(member(f, "q")), q);
      if (text_of(member(f, "outcome")) == "SOLVED") {
        EXPECT_EQ(text_of(member(f, "key")), p.key);
      }
    }
  }
  EXPECT_EQ(next, data.forms().size());
}

// Every value read from a solved question (and from its checks) is one that
// the request would accept for the declared input: a number for a plain
// number, a declared choice, a text for a list, and for a quantity a number
// with a unit of the unit table that has the kind's dimension.
TEST(ModelData, SolvedFormsReadDeclaredInputs) {
  const qv::ModelData& data = pack();
  std::size_t checks = 0;
  for (const JsonValue& f : data.forms()) {
    const std::string q = text_of(member(f, "q"));
    SCOPED_TRACE(q);
    if (text_of(member(f, "outcome")) != "SOLVED") {
      EXPECT_EQ(member_names(f), (std::vector<std::string>{"outcome", "q"}));
      continue;
    }
    EXPECT_EQ(member_names(f), (std::vector<std::string>{"checks", "inputs", "key", "outcome", "q"}));
    const qv::ProcedureRecord* p = qv::find_record(data.procedures, text_of(member(f, "key")));
    ASSERT_NE(p, nullptr);
    std::vector<const JsonValue*> readings{&f};
    const JsonValue::Array& variants = member(f, "checks").items();
    EXPECT_GE(variants.size(), 1u);
    EXPECT_LE(variants.size(), 12u);
    checks += variants.size();
    for (const JsonValue& c : variants) {
      EXPECT_NE(text_of(member(c, "q")), q) << "a check changes one number";
      readings.push_back(&c);
    }
    for (const JsonValue* r : readings) {
      const JsonValue& inputs = member(*r, "inputs");
      const std::vector<std::string> names = member_names(inputs);
      EXPECT_FALSE(names.empty());
      EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "inputs in code-point order";
      for (const std::string& name : names) {
        const auto decl = std::find_if(p->inputs.begin(), p->inputs.end(),
                                       [&](const qv::InputDecl& d) { return d.symbol == name; });
        ASSERT_NE(decl, p->inputs.end()) << name;
        const JsonValue& value = member(inputs, name);
        if (decl->type == "choice") {
          EXPECT_NE(std::find(decl->choices.begin(), decl->choices.end(), text_of(value)), decl->choices.end())
              << name;
        } else if (decl->type != "number" && decl->type != "integer") {
          EXPECT_TRUE(value.is_string()) << name;
        } else if (decl->kind == "number") {
          EXPECT_TRUE(value.is_number()) << name;
        } else {
          const qv::QuantityKind& kind = data.kinds.at(decl->kind);
          const auto split = qv::split_quantity_str(text_of(value), kind.unit);
          ASSERT_TRUE(split.has_value()) << name << " = " << text_of(value);
          const qv::TextResult<qv::ParsedUnit> unit = qv::parse_unit(split->second);
          ASSERT_TRUE(unit.ok()) << name << " = " << text_of(value) << ": " << unit.message();
          EXPECT_TRUE(qv::same_dimension(unit.value(), kind)) << name << " = " << text_of(value);
        }
      }
    }
  }
  EXPECT_GT(checks, 700u);
}

// The record of the three-phase power capability and its first documented
// question, text for text.
TEST(ModelData, ThreePhasePowerRecord) {
  const qv::ProcedureRecord* record = qv::find_record(pack().procedures, "energy_three_phase_power");
  ASSERT_NE(record, nullptr);
  const qv::ProcedureRecord& p = *record;
  EXPECT_EQ(p.name, "Balanced three-phase power from line quantities");
  EXPECT_EQ(p.topic, "three-phase power / balanced systems");
  EXPECT_TRUE(p.native);
  EXPECT_EQ(p.primary, "P");
  EXPECT_EQ(p.assumptions, (std::vector<std::string>{"balanced load", "0 < pf <= 1"}));
  EXPECT_TRUE(p.keywords.empty());
  EXPECT_EQ(p.method,
            "S = sqrt(3) V_L I_L, P = S pf, Q = S sin(acos pf); star: V_ph = V_L/sqrt(3), I_ph = I_L; "
            "delta: V_ph = V_L, I_ph = I_L/sqrt(3)");
  EXPECT_EQ(p.structured_example,
            "solve('energy_three_phase_power', VL='400 V', IL='50 A', pf=0.8, connection='star')");
  EXPECT_EQ(p.questions,
            (std::vector<std::string>{"Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star",
                                      "Three-phase power: VL = 400 V, IL = 50 A, pf = 1.2, connection = star",
                                      "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8"}));
  EXPECT_EQ(p.templates,
            (std::vector<std::string>{
                "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star",
                "Three-phase power: VL = 11 kV, IL = 100 A, pf = 0.9, connection = delta, pf_type = leading"}));

  struct Input {
    const char* symbol;
    const char* kind;
    const char* type;
    bool required;
    std::vector<std::string> choices;
    const char* meaning;
  };
  const Input inputs[] = {
      {"VL", "voltage", "number", true, {}, "line-to-line rms voltage"},
      {"IL", "current", "number", true, {}, "line current (rms)"},
      {"pf", "number", "number", true, {}, "power factor (0 < pf <= 1)"},
      {"connection", "number", "choice", true, {"star", "delta"}, "connection of the load (star = wye)"},
      {"pf_type", "number", "choice", false, {"lagging", "leading"},
       "lagging (inductive, default) or leading (capacitive)"},
  };
  ASSERT_EQ(p.inputs.size(), std::size(inputs));
  for (std::size_t i = 0; i < p.inputs.size(); ++i) {
    SCOPED_TRACE(inputs[i].symbol);
    const qv::InputDecl& in = p.inputs[i];
    EXPECT_EQ(in.symbol, inputs[i].symbol);
    EXPECT_EQ(in.kind, inputs[i].kind);
    EXPECT_EQ(in.type, inputs[i].type);
    EXPECT_EQ(in.required, inputs[i].required);
    EXPECT_EQ(in.choices, inputs[i].choices);
    EXPECT_EQ(in.meaning, inputs[i].meaning);
    EXPECT_FALSE(in.min || in.max || in.min_length || in.max_length);
  }

  struct Output {
    const char* symbol;
    const char* kind;
    const char* meaning;
  };
  const Output outputs[] = {
      {"P", "power", "real power (three-phase total)"},
      {"Q", "reactive_power", "reactive power in var (positive lagging)"},
      {"S", "apparent_power", "apparent power in VA"},
      {"V_phase", "voltage", "voltage across each phase of the load"},
      {"I_phase", "current", "current in each phase of the load"},
  };
  ASSERT_EQ(p.outputs.size(), std::size(outputs));
  for (std::size_t i = 0; i < p.outputs.size(); ++i) {
    SCOPED_TRACE(outputs[i].symbol);
    EXPECT_EQ(p.outputs[i].symbol, outputs[i].symbol);
    EXPECT_EQ(p.outputs[i].kind, outputs[i].kind);
    EXPECT_EQ(p.outputs[i].meaning, outputs[i].meaning);
    EXPECT_FALSE(p.outputs[i].expr.has_value());
  }

  const char* const question = "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star";
  const JsonValue* form = nullptr;
  for (const JsonValue& f : pack().forms()) {
    if (text_of(member(f, "q")) == question) form = &f;
  }
  ASSERT_NE(form, nullptr);
  const auto reading = [](const char* vl, const char* il, const char* pf) {
    JsonValue in = JsonValue::object();
    in.append("IL", JsonValue::string(il));
    in.append("VL", JsonValue::string(vl));
    in.append("connection", JsonValue::string("star"));
    in.append("pf", JsonValue::number_text(pf));
    return in;
  };
  EXPECT_EQ(text_of(member(*form, "outcome")), "SOLVED");
  EXPECT_EQ(text_of(member(*form, "key")), "energy_three_phase_power");
  EXPECT_EQ(member(*form, "inputs"), reading("400 V", "50 A", "0.8"));
  const struct {
    const char* q;
    JsonValue inputs;
  } checks[] = {
      {"Three-phase power: VL = 401 V, IL = 50 A, pf = 0.8, connection = star", reading("401 V", "50 A", "0.8")},
      {"Three-phase power: VL = 400 V, IL = 51 A, pf = 0.8, connection = star", reading("400 V", "51 A", "0.8")},
      {"Three-phase power: VL = 400 V, IL = 50 A, pf = 1.20, connection = star", reading("400 V", "50 A", "1.2")},
  };
  const JsonValue::Array& variants = member(*form, "checks").items();
  ASSERT_EQ(variants.size(), std::size(checks));
  for (std::size_t i = 0; i < variants.size(); ++i) {
    SCOPED_TRACE(checks[i].q);
    EXPECT_EQ(member_names(variants[i]), (std::vector<std::string>{"inputs", "q"}));
    EXPECT_EQ(text_of(member(variants[i], "q")), checks[i].q);
    EXPECT_EQ(member(variants[i], "inputs"), checks[i].inputs);
  }
}

}  // namespace
