// String methods called by name: the runtime's own rules (character
// positions, widths, ICU properties and case mapping) and translate. The
// comparison with CPython is in data/diff_methods.tsv.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "modules/py_methods.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

struct Case {
  const char* text;  // the receiver, as a literal
  const char* name;
  std::initializer_list<const char*> args;
  const char* expected;
};

void run_cases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    PyValue receiver = parse_literal(c.text);
    std::vector<PyValue> args;
    for (const char* a : c.args) args.push_back(parse_literal(a));
    PyResult got = call_method(receiver, c.name, args);
    EXPECT_EQ(check_result(parse_expected(c.expected), got), "")
        << c.text << "." << c.name << " with " << args.size() << " args";
  }
}

TEST(StrMethods, SearchAndPositions) {
  const Case cases[] = {
      {"'héllo'", "find", {"'l'"}, "2"},
      {"'héllo'", "find", {"'l'", "3"}, "3"},
      {"'héllo'", "find", {"'lo'", "-2"}, "3"},
      {"'abc'", "find", {"'c'", "-1"}, "2"},
      {"'abc'", "find", {"''", "3"}, "3"},
      {"'abc'", "find", {"''", "4"}, "-1"},
      {"'abc'", "find", {"'a'", "-10"}, "0"},
      {"'abc'", "find", {"'b'", "None"}, "1"},
      {"'abc'", "find", {"'b'", "True"}, "1"},
      {"'abc'", "find", {"'a'", "0", "1"}, "0"},  // the end is not read
      {"'abc'", "index", {"'z'"}, "!Value: substring not found"},
      {"'abc'", "find", {"'b'", "1.5"}, "!Type: an integer is required"},
      {"'abc'", "find", {"'b'", "100000000000000000000"}, "!Unsupported: an integer beyond 64 bits"},
      {"'abc'", "find", {"5"}, "!Type: a str is required"},
      {"'abc'", "find", {}, "!Type: missing argument"},
      {"'aaaa'", "count", {"'aa'"}, "2"},
      {"'abc'", "count", {"''"}, "4"},
      {"'héllo'", "count", {"''", "2"}, "4"},
      {"'abc'", "count", {"'a'", "9"}, "0"},
      {"'abcabc'", "count", {"'bc'", "2"}, "1"},
      {"'abc'", "endswith", {"('x', 'c')"}, "True"},
      {"'abc'", "endswith", {"('x', 1)"}, "!Type: a str is required"},
      {"'abc'", "endswith", {"'c'", "5"}, "False"},
      {"'abc'", "endswith", {"5", "5"}, "False"},  // the start is checked first
      {"'abc'", "endswith", {"'bc'", "1"}, "True"},
      {"'abc'", "endswith", {"'abc'", "1"}, "False"},
      {"'abc'", "endswith", {}, "!Type: missing argument"},
      {"'abc'", "startswith", {"'a'"}, "!Unsupported: str.startswith"},
  };
  run_cases(cases);
}

TEST(StrMethods, SplitJoinReplaceStrip) {
  const Case cases[] = {
      {"'  a  b '", "split", {}, "['a', 'b']"},
      {"''", "split", {}, "[]"},
      {"' \\u3000\\u2028 '", "split", {}, "[]"},
      {"'a\\u00a0b\\x1cc'", "split", {}, "['a', 'b\\x1cc']"},  // U+001C is no white space here
      {"'a,,b'", "split", {"','"}, "['a', '', 'b']"},
      {"'a b c'", "split", {"' '", "1"}, "['a', 'b', 'c']"},
      {"'abc'", "split", {"''"}, "['', 'a', 'b', 'c', '']"},
      {"'aXbXX'", "split", {"'XX'"}, "['aXb', '']"},
      {"'abc'", "split", {"None"}, "!Type: a str is required"},
      {"'abc'", "replace", {"''", "'-'"}, "'-a-b-c-'"},
      {"'aaa'", "replace", {"'aa'", "'b'"}, "'ba'"},
      {"'aaa'", "replace", {"'a'", "'b'", "1"}, "'bbb'"},  // no count
      {"'aaa'", "replace", {"'a'"}, "!Type: missing argument"},
      {"' '", "join", {"[1, 2]"}, "!Type: a str is required"},
      {"'-'", "join", {"'abc'"}, "'a-b-c'"},
      {"'-'", "join", {"{'x': 1, 'y': 2}"}, "'x-y'"},
      {"' '", "join", {}, "!Type: join"},
      {"' '", "join", {"5"}, "!Type: object is not iterable"},
      {"'\\u2003 a b\\n'", "strip", {}, "'a b'"},
      {"'xyaxy'", "strip", {"'yx'"}, "'a'"},
      {"'éaé'", "lstrip", {"'é'"}, "'aé'"},
      {"'éaé'", "rstrip", {"'é'"}, "'éa'"},
      {"'  '", "rstrip", {}, "''"},
      {"'abc'", "strip", {"None"}, "!Type: a str is required"},
  };
  run_cases(cases);
}

TEST(StrMethods, WidthFilling) {
  const Case cases[] = {
      {"'x'", "center", {"4"}, "' x  '"},
      {"'ab'", "center", {"5", "'*'"}, "'**ab*'"},
      {"'ab'", "center", {"6", "'*'"}, "'**ab**'"},
      {"'abc'", "center", {"6"}, "' abc  '"},
      {"'abc'", "ljust", {"2"}, "'abc'"},
      {"'a'", "rjust", {"3", "''"}, "'  a'"},
      {"'a'", "ljust", {"3", "'xyz'"}, "'axx'"},
      {"'é'", "rjust", {"3", "'ü'"}, "'üüé'"},
      {"'a'", "ljust", {}, "!Type: width"},
      {"'a'", "ljust", {"2.0"}, "!Type: an integer is required"},
      {"'a'", "ljust", {"2", "5"}, "!Type: a str is required"},
      {"'-42'", "zfill", {"5"}, "'-0042'"},
      {"'+é'", "zfill", {"4"}, "'+00é'"},
      {"'42'", "zfill", {"2"}, "'42'"},
      {"'a'", "zfill", {}, "!Type: zfill"},
      // A negative width counts as 0.
      {"'ab'", "ljust", {"-1"}, "'ab'"},
      {"'ab'", "rjust", {"-9223372036854775807"}, "'ab'"},
      {"'ab'", "center", {"-5", "'*'"}, "'ab'"},
      {"'-4'", "zfill", {"-3"}, "'-4'"},
  };
  run_cases(cases);
}

TEST(StrMethods, CaseAndProperties) {
  const Case cases[] = {
      {"'ΑΣ'", "lower", {}, "'ας'"},
      {"'ΑΣ Σ'", "lower", {}, "'ας σ'"},
      {"'straße'", "upper", {}, "'STRASSE'"},
      {"'ŉ'", "upper", {}, "'ʼN'"},
      {"'İ'", "lower", {}, "'i\\u0307'"},
      {"'hello  wORLD'", "title", {}, "'Hello  World'"},
      {"\"they're bill's\"", "title", {}, "\"They're Bill's\""},
      {"'a\\tb'", "title", {}, "'A\\tb'"},
      {"'ßa ΑΣ'", "title", {}, "'SSa Ας'"},
      {"'\\u01c5'", "isupper", {}, "True"},
      {"'\\u01c5'", "islower", {}, "True"},
      {"'中文'", "isupper", {}, "True"},
      {"'中文'", "islower", {}, "True"},
      {"'A1'", "isupper", {}, "True"},
      {"'Ab'", "isupper", {}, "False"},
      {"'1'", "islower", {}, "False"},
      {"''", "isdigit", {}, "False"},
      {"''", "isalpha", {}, "False"},
      {"''", "isspace", {}, "False"},
      {"''", "isupper", {}, "False"},
      {"''", "islower", {}, "False"},
      {"''", "isascii", {}, "True"},
      {"'0123'", "isdigit", {}, "True"},
      {"'\\u0663'", "isdigit", {}, "False"},
      {"'²'", "isdigit", {}, "False"},
      {"'é\\u0345'", "isalpha", {}, "True"},
      {"'a1'", "isalpha", {}, "False"},
      {"'\\x7f'", "isascii", {}, "True"},
      {"'é'", "isascii", {}, "False"},
      {"' \\u0085\\u202f'", "isspace", {}, "True"},
      {"'\\x1c'", "isspace", {}, "False"},
  };
  run_cases(cases);
}

TEST(StrMethods, Translate) {
  const Case cases[] = {
      {"'abc'", "translate", {"{97: 'xy', 98: None}"}, "'xyc'"},
      {"'abc'", "translate", {"{97.0: 65, True: 'one'}"}, "'Abc'"},
      {"'aé'", "translate", {"{233: 128512}"}, "'a\\U0001f600'"},
      {"'abc'", "translate", {"{97: -1}"}, "!Value: chr() arg not in range"},
      {"'abc'", "translate", {"{97: 4294967361}"}, "!Value: chr() arg not in range"},
      {"'abc'", "translate", {"{97: 55296}"}, "!Value: chr() arg not in range"},
      {"'abc'", "translate", {"{97: 1.5}"}, "!Type: character mapping must return integer, None or str"},
      {"'abc'", "translate", {"{97: True}"}, "!Type: character mapping must return integer, None or str"},
      {"'abc'", "translate", {"[]"}, "!Type: unsupported operand for translate"},
      {"''", "translate", {"5"}, "''"},
      {"'abc'", "translate", {}, "!Type: translate() missing an argument"},
  };
  run_cases(cases);
}

// Searches stay linear where a naive search takes n * m steps: a needle of
// m = 200,000 'a's and a 'b' in a text of a million 'a's would take 10^11
// comparisons that way. The searches take about 0.3 s, up to 1 s on a loaded
// machine; the bound is ten times that, while naive searches would take some
// 3 s each here.
TEST(StrMethods, SearchIsLinear) {
  std::string hay(1'000'000, 'a');
  std::string needle(200'000, 'a');
  needle += 'b';
  PyValue text = new_str(hay);
  std::vector<PyValue> args{new_str(needle)};
  auto started = std::chrono::steady_clock::now();
  for (const char* name : {"find", "count", "split", "endswith"}) {
    PyResult r = call_method(text, name, args);
    ASSERT_TRUE(r.ok()) << name;
  }
  PyResult found = call_method(new_str(hay + needle), "find", args);
  ASSERT_TRUE(found.ok());
  EXPECT_EQ(found->int_value(), 1'000'000);
  PyResult count = call_method(new_str(hay + needle + hay + needle), "count", args);
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(count->int_value(), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace qv
