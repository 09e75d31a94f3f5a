// Container builders, coerced inputs and the JSON bridges.
#include <gtest/gtest.h>

#include <cmath>

#include "base/json.h"
#include "model/coerce.h"
#include "runtime/py_containers.h"
#include "runtime/py_json.h"
#include "runtime/py_text.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

TEST(Containers, Builders) {
  struct Case {
    const char* what;
    PyResult got;
    const char* expected;
  };
  PyValue ab = new_str("ab");
  const Case cases[] = {
      {"set of 1, True, 1.0, 2", set_from_iterable(parse_literal("[1, True, 1.0, 2]")), "set([1, 2])"},
      {"set of aba", set_from_iterable(new_str("aba")), "set(['a', 'b'])"},
      {"set of an int", set_from_iterable(parse_literal("5")), "!Type: object is not iterable"},
      {"dict of pairs", dict_from_iterable(parse_literal("[(1, 2), (3, 4)]")), "{1: 2, 3: 4}"},
      {"dict of a triple", dict_from_iterable(parse_literal("[(1, 2, 3)]")),
       "!Value: dictionary update sequence element has the wrong length"},
      {"dict of [1]", dict_from_iterable(parse_literal("[1]")), "!Type: object is not iterable"},
      {"dict of ['ab']", dict_from_iterable(new_list({ab})), "{'a': 'b'}"},
      {"dict of a dict, keyword replaces",
       dict_from_iterable(parse_literal("{1: 'x', 2: 'y'}"), {{PyValue::from_float(1.0), new_str("z")}}),
       "{1: 'z', 2: 'y'}"},
      {"reversed", py_reversed(parse_literal("(1, 2, 3)")), "[3, 2, 1]"},
      {"enumerate", py_enumerate(new_str("ab")), "[(0, 'a'), (1, 'b')]"},
      {"'' in str", py_contains(new_str("abc"), new_str("")), "True"},
      {"'bc' in str", py_contains(new_str("abc"), new_str("bc")), "True"},
      {"1 in str", py_contains(new_str("abc"), PyValue::from_int(1)), "!Type: a str is required"},
      {"2.0 in list", py_contains(parse_literal("[1, 2]"), PyValue::from_float(2.0)), "True"},
      {"1.0 in dict keys", py_contains(parse_literal("{1: 5}"), PyValue::from_float(1.0)), "True"},
      {"5 in dict values", py_contains(parse_literal("{1: 5}"), PyValue::from_int(5)), "False"},
      {"5 in 5", py_contains(PyValue::from_int(5), PyValue::from_int(5)), "!Type: object is not iterable"},
  };
  for (const Case& c : cases) EXPECT_EQ(check_result(parse_expected(c.expected), c.got), "") << c.what;
}

TEST(Containers, SetItem) {
  struct Case {
    const char* container;
    const char* key;
    const char* after;  // the container afterwards, or the expected error
  };
  const Case cases[] = {
      {"[1, 2, 3]", "-1", "[1, 2, 9]"},
      {"[1, 2, 3]", "True", "[1, 9, 3]"},
      {"[1, 2, 3]", "3", "!Index"},
      {"[1, 2, 3]", "-4", "!Index"},
      {"[1, 2, 3]", "1.0", "!Type: an integer is required"},
      {"[1, 2, 3]", "100000000000000000000", "!Unsupported: an integer beyond 64 bits"},
      {"{1: 2}", "1.0", "{1: 9}"},
      {"{1: 2}", "'a'", "{1: 2, 'a': 9}"},
      {"(1, 2)", "0", "!Type: object does not support item assignment"},
  };
  for (const Case& c : cases) {
    PyValue container = parse_literal(c.container);
    Status s = set_item(container, parse_literal(c.key), PyValue::from_int(9));
    PyResult got = s.ok() ? PyResult(container) : PyResult(s.error());
    EXPECT_EQ(check_result(parse_expected(c.after), got), "") << c.container << "[" << c.key << "]";
  }
  // The stored key stays the first one.
  PyValue d = parse_literal("{1: 2}");
  ASSERT_TRUE(set_item(d, PyValue::from_float(1.0), PyValue::from_int(3)).ok());
  EXPECT_TRUE(d.dict_cell().items[0].first.is(Tag::Int));
}

TEST(Containers, ValueFromCoerced) {
  CoercedValue::Edges edges{{"a", "b", 2.5}, {"b", "c", std::nullopt}};
  struct Case {
    CoercedValue input;
    const char* expected;
  };
  const Case cases[] = {
      {CoercedValue::from_float(-0.0), "-0.0"},
      {CoercedValue::from_int(-7), "-7"},
      {CoercedValue::from_text("kV"), "'kV'"},
      {CoercedValue::from_bool(true), "True"},
      {CoercedValue::from_vector({1.0, 2.5}), "[1.0, 2.5]"},
      {CoercedValue::from_matrix({{1.0, 2.0}, {3.0, 4.0}}), "[[1.0, 2.0], [3.0, 4.0]]"},
      {CoercedValue::from_edges(edges), "[('a', 'b', 2.5), ('b', 'c')]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_result(parse_expected(c.expected), value_from_coerced(c.input)), "") << c.expected;
  }
}

TEST(JsonBridge, ValueToJson) {
  struct Case {
    PyValue value;
    const char* json;
  };
  mpz_class ten4999;
  mpz_ui_pow_ui(ten4999.get_mpz_t(), 10, 4999);
  const Case cases[] = {
      {parse_literal("-0.0"), "0.0"},
      {parse_literal("nan"), "null"},
      {parse_literal("-inf"), "null"},
      {parse_literal("0.1"), "0.1"},
      {parse_literal("2.0"), "2.0"},
      {parse_literal("complex(1.0, 2.0)"), R"({"re":1.0,"im":2.0})"},
      {parse_literal("complex(inf, -0.0)"), R"({"re":null,"im":0.0})"},
      {parse_literal("{1: 'a', '1': 'b', 2: None}"), R"({"1":"b","2":null})"},
      {parse_literal("Fraction(1, 3)"), "0.3333333333333333"},
      {parse_literal("123456789012345678901234567890"), "123456789012345678901234567890"},
      {value_from_bigint(ten4999), "null"},
      {parse_literal("[True, (1, 'x\"'), set([3])]"), R"([true,[1,"x\""],[3]])"},
      {PyValue::none(), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(json_write(value_to_json(c.value)), c.json) << c.json;
  PyValue items[] = {PyValue::from_int(1), new_str("a")};
  auto arr = json_array_items(items);
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(json_write(arr[1]), "\"a\"");
}

TEST(JsonBridge, ValueFromJson) {
  struct Case {
    const char* json;
    const char* value;
  };
  const Case cases[] = {
      {R"({"b": [1, 2.5, "x", null, true], "a": 1e400})", "{'b': [1, 2.5, 'x', None, True], 'a': inf}"},
      {"-9223372036854775809", "-9223372036854775809"},
      {"1.0", "1.0"},
      {"-0.0", "-0.0"},
      {R"({"k": 1, "j": 2, "k": 3})", "{'k': 3, 'j': 2}"},
  };
  for (const Case& c : cases) {
    JsonParseResult r = json_parse(c.json);
    ASSERT_TRUE(r.ok()) << c.json;
    EXPECT_EQ(check_result(parse_expected(c.value), value_from_json(r.value())), "") << c.json;
    Result<PyValue, JsonParseError> direct = value_from_json_text(c.json);
    ASSERT_TRUE(direct.ok()) << c.json;
    EXPECT_EQ(check_result(parse_expected(c.value), direct.value()), "") << c.json;
  }
}

// Straight from the text: the same values as through the tree (numbers of
// every range, texts with escapes, repeated keys in small and large
// objects), and the reader's own errors.
TEST(JsonBridge, ValueFromJsonText) {
  std::string large = "{";
  for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
  large += "\"last\":[]}";
  const std::string texts[] = {
      R"([0,-0,123456789012345678,-999999999999999999,9223372036854775807,-9223372036854775808,9223372036854775808])",
      R"([1e400,-1e-400,0.1,1E2,-12.5e-3,123456789012345678901234567890])",
      "[" + std::string(4300, '9') + "," + std::string(4301, '9') + "]",
      R"({"a\u00e9":"x\n\"y\"","a\u00e9":{"b":null,"c":true,"b":false},"":""})",
      large,
  };
  for (const std::string& text : texts) {
    JsonParseResult tree = json_parse(text);
    ASSERT_TRUE(tree.ok()) << text;
    Result<PyValue, JsonParseError> direct = value_from_json_text(text);
    ASSERT_TRUE(direct.ok()) << text;
    EXPECT_EQ(py_repr(direct.value()), py_repr(value_from_json(tree.value()))) << text;
  }
  EXPECT_EQ(py_repr(value_from_json_text(large).value()).substr(0, 24), "{'k0': 25, 'k1': 26, 'k2");
  for (const char* bad : {"[1,]", "[\"\\udc00\"]", "{\"a\":1 \"b\":2}", ""}) {
    Result<PyValue, JsonParseError> direct = value_from_json_text(bad);
    ASSERT_FALSE(direct.ok()) << bad;
    EXPECT_EQ(direct.error().text(), json_parse(bad).error().text()) << bad;
  }
}

}  // namespace
}  // namespace qv
