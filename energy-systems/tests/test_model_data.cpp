// The built-in model data document: its shape, its counts and the rules that
// tie its parts together (form groups, structured examples, input readings).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "model_data.h"

namespace {

using qv::JsonValue;

const JsonValue& document() {
  static const JsonValue doc = [] {
    qv::JsonParseResult r = qv::json_parse(energy::model_data_text());
    if (!r.ok()) {
      ADD_FAILURE() << "the model data does not parse: " << r.error().text();
      return JsonValue::object();
    }
    return std::move(r).value();
  }();
  return doc;
}

const JsonValue& member(const JsonValue& object, std::string_view name) {
  static const JsonValue missing;
  const JsonValue* v = object.find(name);
  return v != nullptr ? *v : missing;
}

std::string text_of(const JsonValue& v) {
  const std::string* s = v.as_string();
  return s != nullptr ? *s : std::string("<not a string>");
}

std::vector<std::string> texts_of(const JsonValue& v) {
  std::vector<std::string> out;
  if (!v.is_array()) return out;
  for (const JsonValue& item : v.items()) out.push_back(text_of(item));
  return out;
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
  ASSERT_TRUE(document().is_object());
}

TEST(ModelData, IdentityAndCounts) {
  const JsonValue& doc = document();
  EXPECT_EQ(text_of(member(doc, "model")), "energy_systems");
  EXPECT_EQ(text_of(member(doc, "distribution")), "energy-systems-tesmir");
  EXPECT_EQ(text_of(member(doc, "version")), "1.0.3");
  ASSERT_TRUE(member(doc, "kinds").is_object());
  EXPECT_EQ(member(doc, "kinds").members().size(), 57u);
  ASSERT_TRUE(member(doc, "relations").is_array());
  EXPECT_TRUE(member(doc, "relations").items().empty());
  ASSERT_TRUE(member(doc, "labels").is_object());
  EXPECT_EQ(member(doc, "labels").members().size(), 317u);
  ASSERT_TRUE(member(doc, "procedures").is_array());
  EXPECT_EQ(member(doc, "procedures").items().size(), 79u);
  ASSERT_TRUE(member(doc, "forms").is_array());
  EXPECT_EQ(member(doc, "forms").items().size(), 250u);
}

TEST(ModelData, KindsOfNote) {
  const JsonValue& kinds = member(document(), "kinds");
  struct Case {
    const char* kind;
    std::vector<std::string> dim;  // mass, length, time, current, temperature, amount, luminous intensity, angle
    const char* unit;
    bool difference;
  };
  const Case cases[] = {
      {"temperature", {"0", "0", "0", "0", "1", "0", "0", "0"}, "K", false},
      {"temperature_difference", {"0", "0", "0", "0", "1", "0", "0", "0"}, "K", true},
      {"efficiency", {"0", "0", "0", "0", "0", "0", "0", "0"}, "1", false},
      {"angular_frequency", {"0", "0", "-1", "0", "0", "0", "0", "1"}, "rad/s", false},
      {"capacitance", {"-1", "-2", "4", "2", "0", "0", "0", "0"}, "F", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const JsonValue& k = member(kinds, c.kind);
    EXPECT_EQ(texts_of(member(k, "dim")), c.dim);
    EXPECT_EQ(text_of(member(k, "unit")), c.unit);
    EXPECT_EQ(member(k, "difference").as_bool().value_or(false), c.difference);
  }
}

TEST(ModelData, ProceduresAreSortedNativeRecords) {
  const JsonValue::Array& procs = member(document(), "procedures").items();
  ASSERT_FALSE(procs.empty());
  EXPECT_EQ(text_of(member(procs.front(), "key")), "energy_actuator_disc");
  std::string previous;
  for (const JsonValue& p : procs) {
    const std::string key = text_of(member(p, "key"));
    SCOPED_TRACE(key);
    EXPECT_LT(previous, key) << "sorted by key, no duplicate";
    previous = key;
    EXPECT_EQ(key.rfind("energy_", 0), 0u);
    EXPECT_EQ(member(p, "native").as_bool(), std::optional<bool>(true));
    EXPECT_TRUE(member(p, "conditions").is_array() && member(p, "conditions").items().empty());
    EXPECT_TRUE(member(p, "equations").is_array() && member(p, "equations").items().empty());
    for (const char* field : {"name", "topic", "method", "primary", "structured_example"}) {
      EXPECT_FALSE(text_of(member(p, field)).empty()) << field;
    }
    std::set<std::string> outputs;
    for (const JsonValue& o : member(p, "outputs").items()) {
      outputs.insert(text_of(member(o, "symbol")));
      ASSERT_NE(o.find("expr"), nullptr);
      EXPECT_TRUE(o.find("expr")->is_null()) << text_of(member(o, "symbol"));
    }
    EXPECT_EQ(outputs.count(text_of(member(p, "primary"))), 1u) << "the primary output is an output";
    EXPECT_FALSE(member(p, "inputs").items().empty());
  }
}

TEST(ModelData, StructuredExamplesNameOnlyDeclaredInputs) {
  for (const JsonValue& p : member(document(), "procedures").items()) {
    const std::string key = text_of(member(p, "key"));
    SCOPED_TRACE(key);
    std::set<std::string> declared;
    for (const JsonValue& in : member(p, "inputs").items()) declared.insert(text_of(member(in, "symbol")));
    std::string example_key;
    const std::vector<std::string> names =
        example_argument_names(text_of(member(p, "structured_example")), &example_key);
    EXPECT_EQ(example_key, key);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_EQ(declared.count(name), 1u) << name;
  }
}

TEST(ModelData, FormsFollowTheProcedureOrderAndGrouping) {
  const JsonValue& doc = document();
  const JsonValue::Array& forms = member(doc, "forms").items();
  std::map<std::string, int> outcomes;
  for (const JsonValue& f : forms) ++outcomes[text_of(member(f, "outcome"))];
  EXPECT_EQ(outcomes["SOLVED"], 149);
  EXPECT_EQ(outcomes["INVALID_INPUT"], 72);
  EXPECT_EQ(outcomes["NEEDS_INPUT"], 27);
  EXPECT_EQ(outcomes["UNRECOGNIZED_FORMAT"], 2);
  EXPECT_EQ(outcomes.size(), 4u);

  // Each procedure's group is its templates, then its questions that are not
  // already among them, in the order of the procedures.
  std::size_t next = 0;
  for (const JsonValue& p : member(doc, "procedures").items()) {
    const std::string key = text_of(member(p, "key"));
    std::vector<std::string> group = texts_of(member(p, "templates"));
    for (const std::string& q : texts_of(member(p, "questions"))) {
      if (std::find(group.begin(), group.end(), q) == group.end()) group.push_back(q);
    }
    for (const std::string& q : group) {
      SCOPED_TRACE(key + ": " + q);
      ASSERT_LT(next, forms.size());
      const JsonValue& f = forms[next++];
      EXPECT_EQ(text_of(member(f, "q")), q);
      if (text_of(member(f, "outcome")) == "SOLVED") {
        EXPECT_EQ(text_of(member(f, "key")), key);
      }
    }
  }
  EXPECT_EQ(next, forms.size());
}

TEST(ModelData, SolvedFormsReadDeclaredInputs) {
  const JsonValue& doc = document();
  std::map<std::string, std::set<std::string>> declared;
  for (const JsonValue& p : member(doc, "procedures").items()) {
    for (const JsonValue& in : member(p, "inputs").items()) {
      declared[text_of(member(p, "key"))].insert(text_of(member(in, "symbol")));
    }
  }
  std::size_t checks = 0;
  for (const JsonValue& f : member(doc, "forms").items()) {
    const std::string q = text_of(member(f, "q"));
    SCOPED_TRACE(q);
    if (text_of(member(f, "outcome")) != "SOLVED") {
      EXPECT_EQ(member_names(f), (std::vector<std::string>{"outcome", "q"}));
      continue;
    }
    EXPECT_EQ(member_names(f), (std::vector<std::string>{"checks", "inputs", "key", "outcome", "q"}));
    const std::set<std::string>& symbols = declared[text_of(member(f, "key"))];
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
      const std::vector<std::string> names = member_names(member(*r, "inputs"));
      EXPECT_FALSE(names.empty());
      EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "inputs in code-point order";
      for (const std::string& name : names) EXPECT_EQ(symbols.count(name), 1u) << name;
    }
  }
  EXPECT_GT(checks, 700u);
}

// The record of the three-phase power capability and its first documented
// question, text for text.
TEST(ModelData, ThreePhasePowerRecord) {
  const JsonValue* record = nullptr;
  for (const JsonValue& p : member(document(), "procedures").items()) {
    if (text_of(member(p, "key")) == "energy_three_phase_power") record = &p;
  }
  ASSERT_NE(record, nullptr);
  const JsonValue& p = *record;
  EXPECT_EQ(text_of(member(p, "name")), "Balanced three-phase power from line quantities");
  EXPECT_EQ(text_of(member(p, "topic")), "three-phase power / balanced systems");
  EXPECT_EQ(text_of(member(p, "primary")), "P");
  EXPECT_EQ(texts_of(member(p, "assumptions")), (std::vector<std::string>{"balanced load", "0 < pf <= 1"}));
  EXPECT_TRUE(member(p, "keywords").items().empty());
  EXPECT_EQ(text_of(member(p, "method")),
            "S = sqrt(3) V_L I_L, P = S pf, Q = S sin(acos pf); star: V_ph = V_L/sqrt(3), I_ph = I_L; "
            "delta: V_ph = V_L, I_ph = I_L/sqrt(3)");
  EXPECT_EQ(text_of(member(p, "structured_example")),
            "solve('energy_three_phase_power', VL='400 V', IL='50 A', pf=0.8, connection='star')");
  EXPECT_EQ(texts_of(member(p, "questions")),
            (std::vector<std::string>{"Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star",
                                      "Three-phase power: VL = 400 V, IL = 50 A, pf = 1.2, connection = star",
                                      "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8"}));
  EXPECT_EQ(texts_of(member(p, "templates")),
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
  const JsonValue::Array& declared = member(p, "inputs").items();
  ASSERT_EQ(declared.size(), std::size(inputs));
  for (std::size_t i = 0; i < declared.size(); ++i) {
    SCOPED_TRACE(inputs[i].symbol);
    EXPECT_EQ(text_of(member(declared[i], "symbol")), inputs[i].symbol);
    EXPECT_EQ(text_of(member(declared[i], "kind")), inputs[i].kind);
    EXPECT_EQ(text_of(member(declared[i], "type")), inputs[i].type);
    EXPECT_EQ(member(declared[i], "required").as_bool().value_or(true), inputs[i].required);
    EXPECT_EQ(texts_of(member(declared[i], "choices")), inputs[i].choices);
    EXPECT_EQ(text_of(member(declared[i], "meaning")), inputs[i].meaning);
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
  const JsonValue::Array& produced = member(p, "outputs").items();
  ASSERT_EQ(produced.size(), std::size(outputs));
  for (std::size_t i = 0; i < produced.size(); ++i) {
    SCOPED_TRACE(outputs[i].symbol);
    EXPECT_EQ(text_of(member(produced[i], "symbol")), outputs[i].symbol);
    EXPECT_EQ(text_of(member(produced[i], "kind")), outputs[i].kind);
    EXPECT_EQ(text_of(member(produced[i], "meaning")), outputs[i].meaning);
  }

  const char* const question = "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star";
  const JsonValue* form = nullptr;
  for (const JsonValue& f : member(document(), "forms").items()) {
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
