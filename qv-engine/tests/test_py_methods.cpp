// Method calls by name: dispatch, number, list, tuple, dict and set methods,
// the symbolic methods through their hook slots, and the guards against
// containers that hold themselves. String methods: test_py_str_methods.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "differential.h"
#include "modules/py_methods.h"
#include "runtime/py_text.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::describe;
using testing::identical;
using testing::parse_expected;
using testing::parse_literal;

// receiver.name(args...) over a receiver given as a literal; the
// differential tables use it too.
std::vector<PyValue> literals(std::initializer_list<const char*> texts) {
  std::vector<PyValue> out;
  for (const char* t : texts) out.push_back(parse_literal(t));
  return out;
}

// (result, receiver afterwards), so that a table row sees both what a method
// returns and what it did to its receiver.
PyResult call_and_receiver(std::span<const PyValue> a) {
  QV_TRY(PyValue result, call_method(a[0], a[1].str(), a.subspan(2)));
  return new_tuple({std::move(result), a[0]});
}

QV_DIFF_OP("method", call_and_receiver);

struct Case {
  const char* receiver;
  const char* name;
  std::initializer_list<const char*> args;
  const char* result;    // the value, or !Kind: message
  const char* after;     // the receiver afterwards (nullptr: unchanged)
};

void run_cases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    PyValue receiver = parse_literal(c.receiver);
    std::vector<PyValue> args = literals(c.args);
    PyResult got = call_method(receiver, c.name, args);
    std::string what = std::string(c.receiver) + "." + c.name + "(" + std::to_string(args.size()) + " args)";
    EXPECT_EQ(check_result(parse_expected(c.result), got), "") << what;
    PyValue after = parse_literal(c.after ? c.after : c.receiver);
    EXPECT_TRUE(identical(receiver, after)) << what << ": receiver became " << describe(receiver);
  }
}

TEST(Methods, ListsTuplesNumbers) {
  const Case cases[] = {
      {"[]", "pop", {}, "!Index", nullptr},
      {"[]", "pop", {"'x'"}, "!Index", nullptr},
      {"[1, 2, 3]", "pop", {}, "3", "[1, 2]"},
      {"[1, 2, 3]", "pop", {"-1"}, "3", "[1, 2]"},
      {"[1, 2, 3]", "pop", {"True"}, "2", "[1, 3]"},
      {"[1, 2, 3]", "pop", {"3"}, "!Index", nullptr},
      {"[1, 2, 3]", "pop", {"-4"}, "!Index", nullptr},
      {"[1, 2, 3]", "pop", {"1.0"}, "!Type: an integer is required", nullptr},
      {"[]", "popleft", {}, "!Index", nullptr},
      {"[1, 2]", "popleft", {}, "1", "[2]"},
      {"[1, 2, 3]", "insert", {"-10", "0"}, "None", "[0, 1, 2, 3]"},
      {"[1, 2, 3]", "insert", {"-1", "0"}, "None", "[1, 2, 0, 3]"},
      {"[1, 2, 3]", "insert", {"10", "0"}, "None", "[1, 2, 3, 0]"},
      {"[1, 2, 3]", "insert", {"0"}, "!Type: insert() missing an argument", nullptr},
      {"[1, 2, 3]", "insert", {"'a'", "0"}, "!Type: an integer is required", nullptr},
      {"[1, 2, 3]", "insert", {"100000000000000000000", "0"}, "!Unsupported: an integer beyond 64 bits", nullptr},
      {"[1, 2]", "remove", {"3"}, "!Value: list.remove(x): x not in list", nullptr},
      {"[1, 2, 1]", "remove", {"1.0"}, "None", "[2, 1]"},
      {"[1, 2]", "discard", {"3"}, "None", nullptr},
      {"[1, 2, 1]", "discard", {"1"}, "None", "[2, 1]"},
      {"[1, 2, 1]", "index", {"1"}, "0", nullptr},
      {"['a']", "index", {"'b'"}, "!Value: 'b' is not in list", nullptr},
      {"[1, 2]", "index", {"2", "5"}, "1", nullptr},  // start is not read
      {"(1, 2)", "index", {"5"}, "!Value: 5 is not in list", nullptr},
      {"(1, 2, 2)", "count", {"2.0"}, "2", nullptr},
      {"[1, 1.0, 2]", "count", {"1"}, "2", nullptr},
      {"[1, 1.0, 2]", "count", {"True"}, "2", nullptr},
      {"[1]", "update", {"[1, 2, 2]"}, "None", "[1, 2]"},
      {"[1, 2]", "add", {"2.0"}, "None", nullptr},
      {"[1, 2]", "add", {"3"}, "None", "[1, 2, 3]"},
      {"[1]", "extend", {"'ab'"}, "None", "[1, 'a', 'b']"},
      {"[1]", "extend", {"{'k': 0}"}, "None", "[1, 'k']"},
      {"[1]", "extend", {"5"}, "!Type: object is not iterable", nullptr},
      {"[1]", "update", {"5"}, "!Type: object is not iterable", nullptr},
      {"[1, 2]", "append", {}, "!Type: append() missing an argument", nullptr},
      {"[1, 2]", "append", {"[3]", "'surplus'"}, "None", "[1, 2, [3]]"},
      {"[1, 2]", "clear", {}, "None", "[]"},
      {"[1, [2]]", "copy", {}, "[1, [2]]", nullptr},
      {"[1, 2, 3]", "reverse", {}, "None", "[3, 2, 1]"},
      {"[1, 2]", "sort", {}, "!Unsupported: method .sort", nullptr},
      {"(1, 2)", "append", {"3"}, "!Unsupported: method .append", nullptr},
      {"5", "foo", {}, "!Unsupported: method .foo", nullptr},
      {"None", "conjugate", {}, "!Unsupported: method .conjugate", nullptr},
      {"complex(2.0, 0.0)", "conjugate", {}, "complex(2.0, -0.0)", nullptr},
      {"complex(1.0, -3.0)", "conjugate", {}, "complex(1.0, 3.0)", nullptr},
      {"True", "conjugate", {}, "1", nullptr},
      {"10**400", "conjugate", {}, "10**400", nullptr},
      {"-2.5", "conjugate", {"'ignored'"}, "-2.5", nullptr},
      {"Fraction(1, 3)", "conjugate", {}, "Fraction(1, 3)", nullptr},
  };
  run_cases(cases);
}

TEST(Methods, ListSharingAndSelfExtension) {
  PyValue list = parse_literal("[1]");
  PyValue alias = list;
  ASSERT_TRUE(call_method(list, "extend", std::span<const PyValue>(&list, 1)).ok());
  EXPECT_TRUE(identical(alias, parse_literal("[1, 1]"))) << "extend with itself doubles, seen through every holder";

  PyValue inner = parse_literal("[2]");
  PyValue outer = new_list({inner});
  PyResult copy = call_method(outer, "copy", {});
  ASSERT_TRUE(copy.ok());
  PyValue three = PyValue::from_int(3);
  ASSERT_TRUE(call_method(*copy, "append", std::span<const PyValue>(&three, 1)).ok());
  EXPECT_EQ(py_repr(outer), "[[2]]") << "appending to a copy leaves the original";
  EXPECT_TRUE(copy->list_cell().items[0].same_body(inner)) << "a copy shares its elements";
}

TEST(Methods, DictsAndSets) {
  const Case cases[] = {
      {"{'a': 1}", "get", {"'b'"}, "None", nullptr},
      {"{'a': 1}", "get", {"'b'", "0"}, "0", nullptr},
      {"{1: 'x'}", "get", {"1.0"}, "'x'", nullptr},
      {"{'a': 1}", "get", {}, "!Type: get() missing an argument", nullptr},
      {"{'a': 1}", "pop", {"'b'"}, "!Key: 'b'", nullptr},
      {"{'a': 1}", "pop", {"'b'", "0"}, "0", nullptr},
      {"{'a': 1, 'b': 2, 'c': 3}", "pop", {"'b'"}, "2", "{'a': 1, 'c': 3}"},
      {"{'a': 1, 'b': 2}", "update", {"{'a': 5, 'z': 0}"}, "None", "{'a': 5, 'b': 2, 'z': 0}"},
      {"{'a': 1}", "update", {"[('a', 5)]"}, "!Unsupported: dict.update with a non-dict", nullptr},
      {"{'a': 1, 'b': 2}", "keys", {}, "['a', 'b']", nullptr},
      {"{'a': 1, 'b': 2}", "values", {}, "[1, 2]", nullptr},
      {"{'a': 1, 'b': 2}", "items", {}, "[('a', 1), ('b', 2)]", nullptr},
      {"{'a': 1}", "copy", {}, "{'a': 1}", nullptr},
      {"{'a': 1}", "clear", {}, "None", "{}"},
      {"{'a': 1}", "setdefault", {"'a'"}, "!Unsupported: method .setdefault", nullptr},
      {"set([3, 1, 2])", "pop", {}, "3", "set([1, 2])"},
      {"set([])", "pop", {}, "!Key: 'pop from an empty set'", nullptr},
      {"set([1, 2])", "remove", {"5"}, "!Key: 5", nullptr},
      {"set([1, 2])", "remove", {"1.0"}, "None", "set([2])"},
      {"set([1, 2])", "discard", {"5"}, "None", nullptr},
      {"set([1, 2])", "add", {"2.0"}, "None", nullptr},
      {"set([1, 2])", "add", {"0"}, "None", "set([1, 2, 0])"},
      {"set([1, 2])", "add", {}, "!Type: add() missing an argument", nullptr},
      {"set([1, 2])", "union", {"[2, 3]", "(3, 4)"}, "set([1, 2, 3, 4])", nullptr},
      {"set([1, 2])", "update", {"[2, 3]", "'a'"}, "None", "set([1, 2, 3, 'a'])"},
      {"set([1, 2, 3])", "intersection", {"[2, 3]", "[3]"}, "set([3])", nullptr},
      {"set([1, 2])", "intersection", {}, "set([1, 2])", nullptr},
      {"set([1, 2, 3])", "intersection_update", {"[3, 1]"}, "None", "set([1, 3])"},
      {"set([1, 2, 3])", "difference", {"[2]", "[5, 3]"}, "set([1])", nullptr},
      {"set([1, 2, 3])", "difference_update", {"[2]"}, "None", "set([1, 3])"},
      {"set([1, 2])", "symmetric_difference", {"[2, 3, 3]"}, "set([1, 3])", nullptr},
      {"set([1, 2])", "symmetric_difference", {}, "!Type: symmetric_difference() missing an argument", nullptr},
      {"set([1, 2])", "union", {"5"}, "!Type: object is not iterable", nullptr},
      {"set([1, 2])", "frobnicate", {"5"}, "!Type: object is not iterable", nullptr},
      {"set([1, 2])", "frobnicate", {}, "!Unsupported: method set.frobnicate", nullptr},
      {"set([1, 2])", "pop", {"5"}, "!Type: object is not iterable", nullptr},
      {"set([])", "issubset", {"[]"}, "True", nullptr},
      {"set([1, 2])", "issubset", {"[2, 1, 0]"}, "True", nullptr},
      {"set([1, 2])", "issubset", {"[2]"}, "False", nullptr},
      {"set([])", "issubset", {}, "!Type: issubset() missing an argument", nullptr},
      {"set([1, 2])", "issuperset", {"[2.0]"}, "True", nullptr},
      {"set([1, 2])", "issuperset", {"[3]"}, "False", nullptr},
      {"set([1, 2])", "isdisjoint", {"[3]"}, "True", nullptr},
      {"set([1, 2])", "isdisjoint", {"[3, 1]"}, "False", nullptr},
      {"set([1, 2])", "copy", {}, "set([1, 2])", nullptr},
      {"set([1, 2])", "clear", {}, "None", "set([])"},
  };
  run_cases(cases);
}

TEST(Methods, ItemsIsACopy) {
  PyValue dict = parse_literal("{'a': 1}");
  PyResult items = call_method(dict, "items", {});
  ASSERT_TRUE(items.ok());
  ASSERT_TRUE(call_method(*items, "clear", {}).ok());
  EXPECT_EQ(py_repr(dict), "{'a': 1}");
}

// A dict updated with itself is left as it was (its own read borrow does not
// meet the write of the update).
TEST(Methods, DictUpdateWithItself) {
  PyValue dict = parse_literal("{'a': 1, 'b': [2]}");
  PyResult r = call_method(dict, "update", std::span<const PyValue>(&dict, 1));
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->is_none());
  EXPECT_TRUE(identical(dict, parse_literal("{'a': 1, 'b': [2]}")));
}

// A list that comes to hold itself: repr and equality stop with a fault
// instead of exhausting the stack, and leave no borrow behind.
TEST(Methods, ListHoldingItself) {
  PyValue a = parse_literal("[1]");
  ASSERT_TRUE(call_method(a, "append", std::span<const PyValue>(&a, 1)).ok());
  PyValue b = parse_literal("[1]");
  const std::vector<PyValue> insert_args{PyValue::from_int(1), b};
  ASSERT_TRUE(call_method(b, "insert", insert_args).ok());  // b = [1, b]
  EXPECT_TRUE(a.list_cell().items[1].same_body(a));
  EXPECT_THROW((void)py_repr(a), ProgrammingFault);
  EXPECT_THROW((void)values_equal(a, b), ProgrammingFault);
  EXPECT_THROW((void)py_compare(a, b), ProgrammingFault);
  EXPECT_THROW((void)call_method(a, "index", std::span<const PyValue>(&b, 1)), ProgrammingFault);
  PyValue t = new_tuple({a});
  EXPECT_THROW((void)values_equal(t, new_tuple({b})), ProgrammingFault);
  // Borrows were released on the way out: the lists still change.
  PyValue one = PyValue::from_int(1);
  EXPECT_TRUE(call_method(a, "append", std::span<const PyValue>(&one, 1)).ok());
  EXPECT_TRUE(call_method(b, "reverse", {}).ok());
  // Nesting within the limit still compares and prints.
  PyValue deep = parse_literal("[]");
  for (int i = 0; i < 500; ++i) deep = new_list({deep});
  EXPECT_TRUE(values_equal(deep, deep));
  EXPECT_EQ(py_repr(deep).size(), 1002u);
  // Break the cycles so the lists are freed.
  ASSERT_TRUE(call_method(a, "clear", {}).ok());
  ASSERT_TRUE(call_method(b, "clear", {}).ok());
}

// The symbolic methods through stand-in hook slots.
struct FakeSym : Body {
  std::vector<mpq_class> coefficients;
  std::optional<std::size_t> symbolic;
};

TEST(Methods, SymbolicThroughHooks) {
  SymHooks saved = sym_hooks();
  SymHooks& h = sym_hooks();
  h.poly_coefficients = [](const PyValue& p) { return static_cast<FakeSym*>(p.body())->coefficients; };
  h.poly_symbolic_length = [](const PyValue& p) { return static_cast<FakeSym*>(p.body())->symbolic; };
  h.expr_number = [](const PyValue&) -> std::optional<mpq_class> { return std::nullopt; };
  // Number nodes stand in as Fractions here.
  h.exact_of_value = [](const PyValue& v) -> OptValue { return new_fraction(*to_ratio(v)); };
  h.expr_has = [](const PyValue&, const PyValue&) { return true; };
  auto poly = [](std::vector<mpq_class> c, std::optional<std::size_t> symbolic = std::nullopt) {
    auto* body = new FakeSym;
    body->coefficients = std::move(c);
    body->symbolic = symbolic;
    return new_module_value(Tag::Poly, body);
  };
  PyValue p = poly({1, 0, mpq_class(1, 2)});  // 1 + x**2/2
  PyValue zero = poly({});
  PyValue irrational = poly({}, 3);
  PyValue expr = new_module_value(Tag::Expr, new FakeSym);
  struct Row {
    const char* what;
    PyResult got;
    const char* expected;
  };
  const Row rows[] = {
      {"degree", call_method(p, "degree", {}), "2"},
      {"degree of zero", call_method(zero, "degree", {}), "-inf"},
      {"eval at an int is exact", call_method(p, "eval", literals({"3"})), "Fraction(11, 2)"},
      {"eval at a float", call_method(p, "eval", literals({"3.0"})), "5.5"},
      {"eval at a str", call_method(p, "eval", literals({"'x'"})), "!Type: a number is required"},
      {"eval without a point", call_method(p, "eval", {}), "!Type: eval() needs a point"},
      {"unknown", call_method(p, "roots", {}), "!Unsupported: polynomial method .roots"},
      {"irrational degree", call_method(irrational, "degree", {}), "2"},
      {"irrational diff", call_method(irrational, "diff", {}),
       "!Unsupported: method .diff of a polynomial with irrational coefficients"},
      {"subs without arguments", call_method(expr, "subs", {}), "!Type: .subs() missing an argument"},
      {"subs with one non-dict", call_method(expr, "subs", literals({"1"})), "!Type: subs() arguments"},
      {"has skips non-Exprs", call_method(expr, "has", literals({"1", "'x'"})), "False"},
      {"has", call_method(expr, "has", std::span<const PyValue>(&expr, 1)), "True"},
      {"unknown expression method", call_method(expr, "factor", {}), "!Unsupported: expression method .factor"},
  };
  for (const Row& r : rows) EXPECT_EQ(check_result(parse_expected(r.expected), r.got), "") << r.what;
  sym_hooks() = saved;
}

}  // namespace
}  // namespace qv
