// The re module: translation, compilation and cache, pattern operations,
// match objects; registers the operations of the re differential table.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "differential.h"
#include "modules/re/pyre.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

// A match as the tables write it: ((start, end), groups(), (span(1), ...)).
// Every other value is itself.
PyResult project(PyResult r) {
  if (!r.ok() || !r->is(Tag::Match)) return r;
  const ReMatch& m = match_of(*r);
  QV_TRY(PyValue span, match_call(m, "span", {}));
  QV_TRY(PyValue groups, match_call(m, "groups", {}));
  std::vector<PyValue> spans;
  for (std::int64_t g = 1; g < static_cast<std::int64_t>(m.spans.size()); ++g) {
    PyValue arg = PyValue::from_int(g);
    QV_TRY(PyValue s, match_call(m, "span", std::span<const PyValue>(&arg, 1)));
    spans.push_back(std::move(s));
  }
  return new_tuple({std::move(span), std::move(groups), new_tuple(std::move(spans))});
}

// Compiles a pattern and calls one of its methods.
PyResult call_pattern(std::string_view pattern, std::int64_t flags, std::string_view method,
                      std::span<const PyValue> args) {
  QV_TRY(PyValue p, re_compile(pattern, flags));
  return pattern_call(pattern_of(p), method, args);
}

// Tables pass the pattern, then the method's arguments: (text, pos or
// maxsplit), or for sub (repl, text).
PyResult diff_call(const char* method, std::span<const PyValue> a) {
  std::vector<PyValue> args(a.begin() + 1, a.end());
  return project(call_pattern(a[0].str(), 0, method, args));
}

// Whether a pattern compiles: None, or its error.
QV_DIFF_OP("re_compile", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(PyValue compiled, re_compile(a[0].str(), 0));
  return PyValue::none();
});
QV_DIFF_OP("re_search", [](std::span<const PyValue> a) { return diff_call("search", a); });
QV_DIFF_OP("re_match", [](std::span<const PyValue> a) { return diff_call("match", a); });
QV_DIFF_OP("re_fullmatch", [](std::span<const PyValue> a) { return diff_call("fullmatch", a); });
QV_DIFF_OP("re_findall", [](std::span<const PyValue> a) { return diff_call("findall", a); });
QV_DIFF_OP("re_split", [](std::span<const PyValue> a) { return diff_call("split", a); });
QV_DIFF_OP("re_sub", [](std::span<const PyValue> a) { return diff_call("sub", a); });

std::string translated(std::string_view text, bool multiline = false) {
  auto r = translate_pattern(text, multiline);
  return r.ok() ? *r : "!" + r.error().message();
}

TEST(ReTranslate, Table) {
  struct Case {
    const char* text;
    bool multiline;
    const char* expected;
  };
  const Case cases[] = {
      {R"(x{,3})", false, R"(x{0,3})"},
      {R"(x{2})", false, R"(x{2})"},
      {R"(x{2,})", false, R"(x{2,})"},
      {R"(x{2,5})", false, R"(x{2,5})"},
      {R"(x{,})", false, R"(x\{,\})"},
      {R"(x{})", false, R"(x\{\})"},
      {R"(x{a})", false, R"(x\{a\})"},
      {R"(x{1,2,3})", false, R"(x\{1,2,3\})"},
      {R"(x{ 2})", false, R"(x\{ 2\})"},
      {R"(x{2)", false, R"(x\{2)"},
      {R"([]])", false, R"([\]])"},
      {R"([]a])", false, R"([\]a])"},
      {R"([^]a])", false, R"([^\]a])"},
      {R"([a[b])", false, R"([a\[b])"},
      {R"([{}])", false, R"([{}])"},
      {R"(a\Z)", false, R"(a\z)"},
      {R"([\Z])", false, "!re.error: bad escape \\Z at position 1"},
      {R"(a$)", false, R"(a(?:\z|(?=\n\z)))"},
      {R"(a$)", true, R"(a$)"},
      {R"([$]$)", false, R"([$](?:\z|(?=\n\z)))"},
      {R"(a\\)", false, R"(a\\)"},
      {R"(\d+\.\w)", false, R"(\d+\.\w)"},
      {"é{2}ü", false, "é{2}ü"},
      {R"(ab\)", false, "!re.error: bad escape (end of pattern)"},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.text, c.multiline), c.expected) << c.text;
}

// The engine's form with the callouts that count a search's steps: after
// each quantifier, and at the end of each branch of a group with
// alternatives; never inside a class, a comment, inline flags or a
// condition.
TEST(ReTranslate, StepCallouts) {
  struct Case {
    const char* text;
    bool verbose;
    const char* expected;
  };
  const Case cases[] = {
      {"(a|a)*c", false, "(a(?C)|a(?C))*(?C)c"},
      {"(?:x|y)z", false, "(?:x(?C)|y(?C))z"},
      {"a|b", false, "a|b"},
      {"a+?b{2,}+c??", false, R"(a+?(?C)b{2,}+(?C)c??(?C))"},
      {"x{,3}x{a}", false, R"(x{0,3}(?C)x\{a\})"},
      {"(?i)a*", false, "(?i)a*(?C)"},
      {"(?i:a|b)", false, "(?i:a(?C)|b(?C))"},
      {"(?#a|b*)c", false, "c"},
      {R"(a(?#x\)y)*)", false, "a*(?C)"},
      {"(a)?(?(1)a|b)", false, "(a)?(?C)(?(1)a(?C)|b(?C))"},
      {"(?P<n>a?)(?P=n)", false, "(?P<n>a?(?C))(?P=n)"},
      {"(?<=ab|cd)e", false, "(?<=ab(?C)|cd(?C))e"},
      {R"([a|*(]\*\|)", false, R"([a|*(]\*\|)"},
      {"((a|b)|c)", false, "((a(?C)|b(?C))(?C)|c(?C))"},
      // Under the verbose flag a comment is copied as it stands, brackets
      // and all.
      {"a # [x|(y*\n|b*", true, "a # [x|(y*\n|b*(?C)"},
      {"(?x)a # [x\n$", false, "(?x)a # [x\n(?:\\z|(?=\\n\\z))"},
      {"a#b*", false, "a#b*(?C)"},
  };
  for (const auto& c : cases) {
    auto r = translate_pattern(c.text, false, nullptr, c.verbose, true);
    EXPECT_EQ(r.ok() ? *r : "!" + r.error().message(), c.expected) << c.text;
  }
}

TEST(ReCompile, FlagsAndErrors) {
  struct Case {
    const char* text;
    std::int64_t flags;
    const char* expected;  // "" when it compiles
  };
  const Case cases[] = {
      {"", 0, ""},
      {R"(a\\)", 0, ""},
      {"a", 1, "re flags 1"},
      {"a", 130, "re flags 130"},
      {"a", 2 | 8 | 16 | 64, ""},
      {"a", 90, ""},
      {R"(ab\)", 0, "re.error: bad escape (end of pattern)"},
      {"(a", 0, "re.error: missing ), unterminated subpattern at position 0"},
      {"[a", 0, "re.error: unterminated character set at position 0"},
  };
  for (const auto& c : cases) {
    auto r = re_compile(c.text, c.flags);
    EXPECT_EQ(r.ok() ? "" : r.error().message(), c.expected) << c.text << " flags " << c.flags;
  }
  // The flag bits reach the engine as a prefix.
  EXPECT_FALSE(call_pattern("A", 0, "search", std::vector{new_str("a")})->is(Tag::Match));
  EXPECT_TRUE(call_pattern("A", 2, "search", std::vector{new_str("a")})->is(Tag::Match));
  EXPECT_TRUE(call_pattern("^b", 8, "search", std::vector{new_str("a\nb")})->is(Tag::Match));
  EXPECT_TRUE(call_pattern("a.b", 16, "search", std::vector{new_str("a\nb")})->is(Tag::Match));
  EXPECT_TRUE(call_pattern("a b", 64, "fullmatch", std::vector{new_str("ab")})->is(Tag::Match));
}

TEST(ReCompile, CachePerThreadAndErrorsNotCached) {
  PyValue a = *re_compile(R"(\d+)");
  PyValue b = *re_compile(R"(\d+)");
  EXPECT_TRUE(a.same_body(b));
  EXPECT_FALSE(a.same_body(*re_compile(R"(\d+)", 2)));
  std::thread([&] {
    auto r = re_compile(R"(\d+)");
    EXPECT_FALSE(r->same_body(a));
  }).join();
  std::size_t entries = pattern_cache().entries.size();
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto r = re_compile("(a");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ErrorKind::Other);
    EXPECT_TRUE(r.error().message().starts_with("re.error: ")) << r.error().message();
  }
  EXPECT_EQ(pattern_cache().entries.size(), entries);
}

// The cache keeps the 512 latest patterns of its thread, as CPython's does:
// a thread that compiles many distinct patterns holds only those.
TEST(ReCompile, CacheIsBounded) {
  std::thread([] {
    PyValue first = *re_compile("p0");
    PyValue last;
    for (int k = 1; k < 700; ++k) last = *re_compile("p" + std::to_string(k));
    EXPECT_EQ(pattern_cache().entries.size(), PatternCache::kMaxEntries);
    EXPECT_EQ(pattern_cache().order.size(), PatternCache::kMaxEntries);
    EXPECT_TRUE(re_compile("p699")->same_body(last));
    // The oldest was dropped; the value that refers to it keeps it alive.
    EXPECT_FALSE(re_compile("p0")->same_body(first));
    EXPECT_EQ(pattern_of(first).text, "p0");
    EXPECT_EQ(pattern_cache().entries.size(), PatternCache::kMaxEntries);
  }).join();
}

// One row: pattern and flags, method, arguments as a literal list, expected
// result (a match projected as ((start, end), groups, group spans)).
struct OpCase {
  const char* pattern;
  std::int64_t flags;
  const char* method;
  const char* args;
  const char* expected;
};

void run_op_cases(std::span<const OpCase> cases) {
  for (const auto& c : cases) {
    PyValue args = parse_literal(c.args);
    const auto& items = args.list_cell().items;
    PyResult got = project(call_pattern(c.pattern, c.flags, c.method, items));
    EXPECT_EQ(check_result(parse_expected(c.expected), got), "")
        << c.pattern << " ." << c.method << c.args;
  }
}

TEST(RePattern, Operations) {
  const OpCase cases[] = {
      // `$` is the end or just before a final newline.
      {"a$", 0, "search", R"(['xa'])", "((1, 2), (), ())"},
      {"a$", 0, "search", R"(['xa\n'])", "((1, 2), (), ())"},
      {"a$", 0, "search", R"(['a\nb'])", "None"},
      {"a$", 8, "search", R"(['a\nb'])", "((0, 1), (), ())"},
      {R"(a\Z)", 0, "search", R"(['xa\n'])", "None"},
      // Positions: beyond the end searches from the end, negative counts as 0.
      {"x*", 0, "search", "['abc', 10]", "((3, 3), (), ())"},
      {"a", 0, "search", "['abc', -5]", "((0, 1), (), ())"},
      {"b", 0, "match", "['ab', 1]", "((1, 2), (), ())"},
      {"a", 0, "match", "['ba']", "None"},
      {"a", 0, "search", "['ba']", "((1, 2), (), ())"},
      {"a", 0, "match", "['bca', 1]", "None"},
      {R"(\d+)", 0, "fullmatch", "['12']", "((0, 2), (), ())"},
      {R"(\d+)", 0, "fullmatch", "['12a']", "None"},
      {R"(\d+)", 0, "fullmatch", "['']", "None"},
      {R"(\d+)", 0, "fullmatch", "['a12', 1]", "((1, 3), (), ())"},
      {R"(\d+)", 0, "fullmatch", "['a12b', 1]", "None"},
      {"a|ab", 0, "fullmatch", "['ab']", "((0, 2), (), ())"},
      {"a|ab", 0, "fullmatch", "['xab', 1]", "((1, 3), (), ())"},
      // Assertions see the text before the position.
      {R"(\Ab)", 0, "search", "['ab', 1]", "None"},
      {R"(\bb)", 0, "search", "['ab', 1]", "None"},
      {R"((?<=a)b)", 0, "match", "['ab', 1]", "((1, 2), (), ())"},
      // Positions count characters.
      {"b", 0, "search", "['éb']", "((1, 2), (), ())"},
      {"b", 0, "search", "['ébéb', 2]", "((3, 4), (), ())"},
      {R"(\w+)", 0, "findall", "['été 日本']", "['été', '日本']"},
      // findall: by group count; absent groups give "".
      {"(a)(b)?", 0, "findall", "['aab']", "[('a', ''), ('a', 'b')]"},
      {"a(b)?", 0, "findall", "['aab']", "['', 'b']"},
      {"ab", 0, "findall", "['aab']", "['ab']"},
      {"x*", 0, "findall", "['axb']", "['', 'x', '']"},
      {"", 0, "findall", "['ab']", "['', '', '']"},
      {"x*", 0, "findall", "['axb', 1]", "['x', '', '']"},
      {"[A-Za-z_]+", 0, "findall", "['sin(x)+y_2']", "['sin', 'x', 'y_']"},
      // split
      {R"([;,]\s*)", 0, "split", "['1; 2,3']", "['1', '2', '3']"},
      {"(,)", 0, "split", "['a,b']", "['a', ',', 'b']"},
      {"(x)?,", 0, "split", "['a,b']", "['a', None, 'b']"},
      {",", 0, "split", "['a,b,c', 1]", "['a', 'b,c']"},
      {",", 0, "split", "['a,b,c', -1]", "['a', 'b', 'c']"},
      {"x*", 0, "split", "['axb']", "['', 'a', 'b', '']"},
      // sub and its templates
      {R"((\d)\s*(?![eE][-+]?\d)([A-Za-z(]))", 0, "sub", R"(['\\1*\\2', '2x'])", "'2*x'"},
      {R"((\d)\s*(?![eE][-+]?\d)([A-Za-z(]))", 0, "sub", R"(['\\1*\\2', '2e5'])", "'2e5'"},
      {R"((\d)\s*(?![eE][-+]?\d)([A-Za-z(]))", 0, "sub", R"(['\\1*\\2', '3 ('])", "'3*('"},
      {R"(\)\s*([A-Za-z0-9(]))", 0, "sub", R"([')*\\1', '(a) (b)'])", "'(a)*(b)'"},
      {"a", 0, "sub", R"(['x\\', 'bab'])", "!Other: re.error: bad escape (end of pattern)"},
      {"a", 0, "sub", R"(['\\', 'bab'])", "!Other: re.error: bad escape (end of pattern)"},
      {"a", 0, "sub", R"(['\\.', 'a'])", R"('\\.')"},
      {"a", 0, "sub", R"(['\\n\\t\\\\', 'a'])", R"('\n\t\\')"},
      {"(a)(b)", 0, "sub", R"(['\\2\\1\\0', 'ab'])", "'baab'"},
      {"(a)", 0, "sub", R"(['\\10', 'a'])", "!Other: re.error: invalid group reference 10"},
      {"(a)(b)", 0, "sub", R"(['\\9', 'ab'])", "!Other: re.error: invalid group reference 9"},
      {"a", 0, "sub", R"(['\\b', 'a'])", R"(!Other: re.error: bad escape \b)"},
      {"(?P<n>a)", 0, "sub", R"(['<\\g<n>\\g<1>\\g<+1>\\g<0>>', 'a'])", "'<aaaa>'"},
      {"(?P<n>a)(x)?", 0, "sub", R"(['[\\2]', 'a'])", "'[]'"},
      {"a", 0, "sub", R"(['\\g<name', 'a'])", "!Other: re.error: missing >"},
      {"a", 0, "sub", R"(['\\g<>', 'a'])", "!Other: re.error: unknown group name ''"},
      {"a", 0, "sub", R"(['\\g<x>', 'a'])", "!Other: re.error: unknown group name 'x'"},
      {"a", 0, "sub", R"(['\\g<2>', 'a'])", "!Other: re.error: invalid group reference 2"},
      // "\g>" gives a clean error instead of a name that ends before it begins.
      {"a", 0, "sub", R"(['\\g>', 'a'])", "!Other: re.error: missing <"},
      {"a", 0, "sub", R"(['\\g>', 'b'])", "'b'"},
      {"a", 0, "sub", "[5, 'bcd']", "'bcd'"},
      {"a", 0, "sub", "[5, 'bad']", "!Type: repl must be a str or a function"},
      {"a", 0, "sub", "['x', 'aba', 1]", "'xbx'"},
      // Argument checks, in order.
      {"a", 0, "finditer", "['a']", "!Unsupported: re.finditer"},
      {"a", 0, "search", "[]", "!Type: search()"},
      {"a", 0, "sub", "['x']", "!Type: sub()"},
      {"a", 0, "search", "[5]", "!Type: a str is required"},
      {"a", 0, "search", "['a', 2.5]", "!Type: an integer is required"},
      {"a", 0, "search", "['a', 2**64]", "!Unsupported: an integer beyond 64 bits"},
      {"a", 0, "search", "['ba', True]", "((1, 2), (), ())"},
      // The engine's work is bounded.
      {"(a+)+$", 0, "search", "['aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab']", "!Other: re.error: match limit exceeded"},
      // Under the verbose flag a final comment does not swallow the wrapper.
      {"a  # letter", 64, "match", "['ab']", "((0, 1), (), ())"},
      {"a  # letter", 64, "fullmatch", "['a']", "((0, 1), (), ())"},
      {"a  # letter", 64, "fullmatch", "['ba', 1]", "((1, 2), (), ())"},
      {"(?x) a  # letter", 0, "fullmatch", "['a']", "((0, 1), (), ())"},
      {"(?x) a  # letter", 0, "match", "['ab']", "((0, 1), (), ())"},
      {"(?i)(?x) a  # letter", 0, "fullmatch", "['A']", "((0, 1), (), ())"},
      {"(?:(?x) a )b", 0, "fullmatch", "['ab']",
       "!Other: re.error: global flags not at the start of the expression at position 3"},
      {"a\n", 0, "fullmatch", "['a\\n']", "((0, 2), (), ())"},
  };
  run_op_cases(cases);
}

// One operation may take a bounded number of steps over all its start
// positions and successive searches. Each start position here stays well
// under the engine's own limit, but over 57 KB the searches took 8 to 12 s
// (CPython takes seconds on a tenth of it); the budget ends each in about a
// tenth of a second, while a long operation that does not backtrack runs.
TEST(RePattern, StepBudgetSpansAllStartPositions) {
  std::string runs;
  for (int k = 0; k < 3000; ++k) runs += std::string(18, 'a') + "b";
  const PyValue subject = new_str(runs + "c");
  const std::string nested = [] {
    std::string p;
    for (int k = 0; k < 17; ++k) p += "(?:a|a)";
    return p + "c";
  }();
  struct Case {
    std::string pattern;
    const char* method;
    std::vector<PyValue> args;
    const char* expected;  // an error message, or "" for a result
  };
  const PyValue one = PyValue::from_int(1);
  const Case cases[] = {
      {"(a|a)*c", "search", {subject}, "re.error: match limit exceeded"},
      {"(a|a)*c", "search", {subject, one}, "re.error: match limit exceeded"},
      {"(a|a)*c", "findall", {subject}, "re.error: match limit exceeded"},
      {"(a|a)*c", "findall", {subject, one}, "re.error: match limit exceeded"},
      {"(a|a)*c", "split", {subject}, "re.error: match limit exceeded"},
      {"(a|a)*c", "sub", {new_str("x"), subject}, "re.error: match limit exceeded"},
      {nested, "search", {subject}, "re.error: match limit exceeded"},
      {R"(\w+?b)", "findall", {subject}, ""},
      {"b", "split", {subject}, ""},
      {"(a|a)*b", "sub", {new_str("x"), subject}, ""},
  };
  for (const auto& c : cases) {
    PyResult r = call_pattern(c.pattern, 0, c.method, c.args);
    EXPECT_EQ(r.ok() ? "" : r.error().message(), c.expected) << c.pattern << " ." << c.method;
  }
  // The operations that run show that the budget leaves them their answer.
  auto split = call_pattern("b", 0, "split", std::vector{subject});
  EXPECT_EQ(split->list_cell().items.size(), 3001u);
  auto sub = call_pattern("(a|a)*b", 0, "sub", std::vector{new_str("x"), subject});
  EXPECT_EQ(sub->str(), std::string(3000, 'x') + "c");
}

TEST(ReMatch, Methods) {
  struct Case {
    const char* pattern;
    const char* subject;
    const char* method;
    const char* args;
    const char* expected;
  };
  const Case cases[] = {
      {"(a)(b)?", "xa", "group", "[]", "'a'"},
      {"(a)(b)?", "xa", "group", "[1]", "'a'"},
      {"(a)(b)?", "xa", "group", "[2]", "None"},
      {"(a)(b)?", "xa", "group", "[1, 2]", "('a', None)"},
      {"(a)(b)?", "xa", "group", "[1, 3]", "!Index"},
      {"(a)(b)?", "xa", "groups", "[]", "('a', None)"},
      {"(a)(b)?", "xa", "groups", "['']", "('a', '')"},
      {"(a)(b)?", "xa", "span", "[]", "(1, 2)"},
      {"(a)(b)?", "xa", "span", "[2]", "(-1, -1)"},
      {"(a)(b)?", "xa", "start", "[2]", "-1"},
      {"(a)(b)?", "xa", "end", "[1]", "2"},
      {"(a)(b)?", "xa", "group", "[3]", "!Index"},
      {"(a)(b)?", "xa", "group", "[-1]", "!Index"},
      {"(a)(b)?", "xa", "group", "[True]", "!Index"},
      {"(a)(b)?", "xa", "group", "[1.0]", "!Index"},
      {"(a)(b)?", "xa", "group", "['x']", "!Index"},
      {"(a)(b)?", "xa", "lastindex", "[]", "!Unsupported: Match.lastindex"},
      {"b", "éb", "start", "[]", "1"},
      {"b", "éb", "end", "[]", "2"},
      {R"((?P<key>\w+)=(?P<value>\w+))", "a=b", "groupdict", "[]", "{'key': 'a', 'value': 'b'}"},
      {R"((?P<zz>\w+)=(?P<aa>\w+))", "a=b", "groupdict", "[]", "{'zz': 'a', 'aa': 'b'}"},
      {R"((?P<key>\w+)=(?P<value>\w+)?)", "a=", "groupdict", "[0]", "{'key': 'a', 'value': 0}"},
      {R"((?P<key>\w+)=(?P<value>\w+))", "a=b", "group", "['value']", "'b'"},
      {R"((?P<key>\w+)=(?P<value>\w+))", "a=b", "start", "['value']", "2"},
      {"a", "a", "groupdict", "[]", "{}"},
      {"a", "a", "groups", "[]", "()"},
  };
  for (const auto& c : cases) {
    PyValue subject = new_str(c.subject);
    PyResult m = call_pattern(c.pattern, 0, "search", std::vector{subject});
    ASSERT_TRUE(m.ok() && m->is(Tag::Match)) << c.pattern;
    PyValue args = parse_literal(c.args);
    PyResult got = match_call(match_of(*m), c.method, args.list_cell().items);
    EXPECT_EQ(check_result(parse_expected(c.expected), got), "") << c.pattern << " ." << c.method << c.args;
  }
  // Subscripting goes through match_group, and the match shares its subject.
  PyValue subject = new_str("xa");
  PyValue m = *call_pattern("(a)", 0, "search", std::vector{subject});
  EXPECT_EQ(match_group(match_of(m), PyValue::from_int(3)).error().kind(), ErrorKind::Index);
  EXPECT_TRUE(match_of(m).subject.same_body(subject));
}

// A replacement function for sub: returns a fixed value, or fails.
struct ReplFunction : FunctionBody {
  explicit ReplFunction(PyResult r) : result(std::move(r)) {}
  PyResult call(std::span<const PyValue> args) override {
    ++calls;
    if (args.size() == 1 && args[0].is(Tag::Match)) seen.push_back(*match_call(match_of(args[0]), "group", {}));
    return result;
  }
  PyResult result;
  int calls = 0;
  std::vector<PyValue> seen;
};

TEST(RePattern, SubWithFunction) {
  struct Case {
    const char* returns;
    const char* expected;
  };
  const Case cases[] = {
      {"7", "'x7y7'"},
      {"None", "'xNoneyNone'"},
      {"'-'", "'x-y-'"},
      {"!Value: bad", "!Value: bad"},
  };
  for (const auto& c : cases) {
    auto expected_return = parse_expected(c.returns);
    auto body = new ReplFunction(expected_return.is_error
                                     ? PyResult(PyError(expected_return.kind, expected_return.message))
                                     : PyResult(expected_return.value));
    PyValue fn = new_function(body);
    PyResult got = call_pattern(R"(\d)", 0, "sub", std::vector{fn, new_str("x1y2")});
    EXPECT_EQ(check_result(parse_expected(c.expected), got), "") << c.returns;
    if (!expected_return.is_error) {
      ASSERT_EQ(body->seen.size(), 2u);
      EXPECT_EQ(body->seen[1].str(), "2");
    } else {
      EXPECT_EQ(body->calls, 1);
    }
  }
}

TEST(RePattern, PositionsInAnyOrder) {
  // Characters of one to four bytes; positions are converted through a
  // per-thread cursor that must give the same answer from any direction.
  PyValue subject = new_str("aé日b𝄞caé日b𝄞c");
  const std::int64_t length = 12;
  for (std::int64_t pos : {5, 2, 9, 0, 30, 7, 8, 3, 11, 1, 12, 4, 10, 6}) {
    PyResult m = call_pattern(".", 0, "search", std::vector{subject, PyValue::from_int(pos)});
    ASSERT_TRUE(m.ok());
    if (pos >= length) {
      EXPECT_TRUE(m->is_none()) << pos;
      continue;
    }
    ASSERT_TRUE(m->is(Tag::Match)) << pos;
    EXPECT_EQ(match_call(match_of(*m), "start", {})->int_value(), pos);
    EXPECT_EQ(match_call(match_of(*m), "end", {})->int_value(), pos + 1);
    std::size_t offset = char_offset_to_byte(subject.str(), pos);
    EXPECT_EQ(match_of(*m).spans[0].start, offset) << pos;
  }
}

TEST(RePattern, InvalidSubjectIsAnError) {
  PyValue bad = new_str(std::string("a\xff", 2));
  auto r = call_pattern("a", 0, "search", std::vector{bad});
  ASSERT_FALSE(r.ok());
  EXPECT_TRUE(r.error().message().starts_with("re.error: ")) << r.error().message();
}

}  // namespace
}  // namespace qv
