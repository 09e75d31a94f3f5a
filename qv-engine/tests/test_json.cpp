// JSON documents: reading, writing, number texts and errors.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>

#include <cmath>
#include <random>
#include <string>
#include <thread>

#include "base/json.h"
#include "base/json_document.h"
#include "base/json_scan.h"

namespace qv {
namespace {

// Byte equality holds only if a parsed value keeps each number's spelling, each member's place and
// both copies of a repeated key. Converting 2.50 or 1E-7 through a double would already change the
// text, and 1e400 would be lost altogether.
TEST(Json, RoundTripKeepsOrderNumbersAndDuplicates) {
  // Every text here is compact JSON that must come back byte for byte.
  const char* cases[] = {
      R"({"z":1,"a":2.50,"m":[1e3,-0.0,1E-7,0.10]})",
      R"({"k":1,"k":2})",
      R"([123456789012345678901234567890,1e400,-1e-400])",
      R"("\"\\\n\t\u0001é€😀")",
      R"([true,false,null,[],{},"",[[[]]]])",
  };
  for (const char* text : cases) {
    JsonParseResult r = json_parse(text);
    ASSERT_TRUE(r.ok()) << text << ": " << r.error().text();
    EXPECT_EQ(json_write(r.value()), text);
  }
}

// The 5000-digit integer fits no machine type, so it survives only as text. The quoted "1e999"
// next to it must stay a string, and the numbers after it must still be read properly.
TEST(Json, LongNumbersSurvive) {
  std::string digits(5000, '7');
  std::string text = "[1," + digits + ",\"1e999\",2e-999999,3]";
  JsonParseResult r = json_parse(text);
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(json_write(r.value()), text);
  EXPECT_EQ(r.value().items()[1].number_text(), digits);
  // Item 3 is 2e-999999, far below the smallest double. Reading it gives zero rather than no
  // value, while its text stays whole for writing.
  EXPECT_EQ(r.value().items()[3].as_f64(), 0.0);
  EXPECT_EQ(r.value().items()[4].as_i64(), 3);
}

TEST(Json, DuplicateKeysFindLastAndSetReplacesInPlace) {
  JsonValue doc = std::move(json_parse(R"({"a":1,"b":2,"a":3})")).value();
  // With a repeated key the last member wins, so this finds 3 and not 1.
  EXPECT_EQ(doc.find("a")->number_text(), "3");
  EXPECT_EQ(doc.find("c"), nullptr);
  doc.set("b", JsonValue::string("x"));
  doc.set("c", JsonValue::null());
  // set replaces the same member that find returns: the last "a" becomes 4 in its third place and
  // the first keeps 1. The key "c" did not exist, so it was added at the end, and "b" changed its
  // value without moving.
  doc.set("a", JsonValue::from_i64(4));
  EXPECT_EQ(json_write(doc), R"({"a":1,"b":"x","a":4,"c":null})");
}

TEST(Json, NumberAccessors) {
  struct Case {
    const char* text;
    // Empty when the number has no integer reading. That depends on the spelling as well as the
    // size: 1.0 and 1e3 are whole numbers but give no integer, and 9223372036854775808 is one past
    // INT64_MAX.
    std::optional<std::int64_t> i64;
    double f64;
  };
  // The last three rows are the hard ones for rounding. 2.4703282292062328e-324 lies just above
  // half the smallest subnormal, so it rounds up to that subnormal instead of down to zero. In the
  // final row the exponent 310 alone is beyond a double's range, but the leading zeros bring the
  // value back to 1e280, so the exponent can't be judged without the digits.
  const Case cases[] = {
      {"0", 0, 0.0},
      {"-9223372036854775808", INT64_MIN, -9223372036854775808.0},
      {"9223372036854775808", std::nullopt, 9223372036854775808.0},
      {"1.0", std::nullopt, 1.0},
      {"1e3", std::nullopt, 1000.0},
      {"0.1", std::nullopt, 0.1},
      {"1e400", std::nullopt, INFINITY},
      {"-1e400", std::nullopt, -INFINITY},
      {"1e-400", std::nullopt, 0.0},
      {"4.9e-324", std::nullopt, 4.9406564584124654e-324},
      {"2.4703282292062328e-324", std::nullopt, 4.9406564584124654e-324},
      {"0.000000000000000000000000000001e310", std::nullopt, 1e280},
  };
  for (const Case& c : cases) {
    JsonValue v = JsonValue::number_text(c.text);
    EXPECT_EQ(v.as_i64(), c.i64) << c.text;
    // as_f64 returns an optional, and an empty one never equals a double, so this also requires a
    // reading to exist. Overflow therefore has to answer infinity, not nothing.
    EXPECT_EQ(v.as_f64(), c.f64) << c.text;
  }
  // Zero and minus zero compare equal, so the sign kept through underflow needs its own check.
  EXPECT_TRUE(std::signbit(*JsonValue::number_text("-1e-400").as_f64()));
  // Accessors don't convert between kinds: a string holding digits is no integer, and true is not
  // 1.0.
  EXPECT_EQ(JsonValue::string("1").as_i64(), std::nullopt);
  EXPECT_EQ(JsonValue::boolean(true).as_f64(), std::nullopt);
}

TEST(Json, DecimalReading) {
  // parse_decimal_double takes more than JSON's grammar does: a leading plus, and a point with
  // digits on only one side. It still has to consume the whole text, so blanks at either end, hex
  // and the words inf and nan give no value.
  EXPECT_EQ(parse_decimal_double("+.5"), 0.5);
  EXPECT_EQ(parse_decimal_double("5."), 5.0);
  EXPECT_EQ(parse_decimal_double("1E+2"), 100.0);
  for (const char* bad : {"", ".", "e5", "1e", "1e+", "inf", "nan", "1 ", " 1", "0x10", "1.2.3", "--1"}) {
    EXPECT_EQ(parse_decimal_double(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(json_is_number_text("-0.5e+7"));
  // The strict counterpart: .5 and 5. are numbers to parse_decimal_double but not to JSON, which
  // also bars a leading zero or plus.
  for (const char* bad : {"01", "+1", ".5", "5.", "1e", "-", "1.e3"}) {
    EXPECT_FALSE(json_is_number_text(bad)) << bad;
  }
}

// Short decimals are read by one exact scaling; every one must be the
// double a correct reader (std::from_chars) gives, near the ends of the
// exact powers of ten as well.
TEST(Json, DecimalReadingOfShortNumbersIsCorrectlyRounded) {
  // The fixed seed makes every run try the same texts, so a failure can be repeated.
  std::mt19937_64 random(0x5eed);
  for (int n = 0; n < 200000; ++n) {
    // Between 1 and 17 digits. Seventeen digits can exceed 2^53, so the range also covers digit
    // strings that a double can't hold exactly.
    const std::uint64_t digits_count = 1 + random() % 17;
    std::string text = random() % 2 ? "-" : "";
    const std::size_t point = random() % (digits_count + 1);
    for (std::uint64_t k = 0; k < digits_count; ++k) {
      // A point drawn at 0 or at digits_count is never written, so those draws give a text without
      // one. The point therefore has a digit on both sides.
      if (k == point && k > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // Half of the texts get an exponent from -30 to 30. The cast to int comes before the
    // subtraction because the generator's result is unsigned and would wrap below zero.
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    double expected = 0.0;
    // from_chars reads the magnitude only; the sign is put back afterwards by negation, which
    // turns a zero into minus zero.
    const char* first = text.data() + (text[0] == '-' ? 1 : 0);
    std::from_chars(first, text.data() + text.size(), expected);
    if (text[0] == '-') expected = -expected;
    const std::optional<double> read = parse_decimal_double(text);
    ASSERT_TRUE(read.has_value()) << text;
    // Comparing bits catches an error in the last place and also a lost sign on zero, which ==
    // would let pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

TEST(Json, BuildersAndFloatText) {
  // The ".0" keeps a double from reading back as an integer, since as_i64 goes by the spelling.
  EXPECT_EQ(JsonValue::from_f64(1.0).number_text(), "1.0");
  EXPECT_EQ(JsonValue::from_f64(0.1).number_text(), "0.1");
  EXPECT_EQ(*JsonValue::from_f64(1e300).as_f64(), 1e300);
  // JSON has no spelling for NaN or the infinities, so from_f64 turns them into null. Callers
  // can't count on getting a number back.
  EXPECT_TRUE(JsonValue::from_f64(NAN).is_null());
  EXPECT_TRUE(JsonValue::from_f64(-INFINITY).is_null());
  EXPECT_EQ(JsonValue::from_i64(INT64_MIN).number_text(), "-9223372036854775808");
  JsonValue arr = JsonValue::array();
  arr.push_back(JsonValue::from_i64(1));
  JsonValue obj = JsonValue::object();
  obj.append("x", std::move(arr));
  // Unlike set, append does not look for an existing key, so this makes a second "x" rather than
  // replacing the array.
  obj.append("x", JsonValue::boolean(false));
  EXPECT_EQ(json_write(obj), R"({"x":[1],"x":false})");
  EXPECT_EQ(json_write_pretty(obj), "{\n  \"x\": [\n    1\n  ],\n  \"x\": false\n}");
  EXPECT_EQ(json_write_pretty(JsonValue::array()), "[]");
  // Numbers are equal when their texts are, not their values: 1 and 1.0 differ.
  EXPECT_NE(JsonValue::number_text("1"), JsonValue::number_text("1.0"));
}

// A number made from a double keeps the double and answers everything as
// the number read from its text would: its text, its double, no integer,
// equality, and the written document.
TEST(Json, NumbersFromDoublesActAsTheirText) {
  struct Case {
    double x;
    const char* text;
  };
  // The rows cover both shapes of text. 123456.0 has no fraction, so ".0" is added, while 1e+16 is
  // already marked as a non-integer by its exponent. Exponents have a sign and at least two
  // digits, as in -2.5e-07.
  const Case cases[] = {{1.0, "1.0"},       {-0.0, "-0.0"},        {0.1, "0.1"},    {1e22, "1e+22"},
                        {1e16, "1e+16"},    {123456.0, "123456.0"}, {5e-324, "5e-324"}, {-2.5e-7, "-2.5e-07"},
                        {27712.8129211, "27712.8129211"}};
  for (const Case& c : cases) {
    const JsonValue computed = JsonValue::from_f64(c.x);
    const JsonValue read = JsonValue::number_text(c.text);
    EXPECT_TRUE(computed.holds_double()) << c.text;
    EXPECT_FALSE(read.holds_double()) << c.text;
    EXPECT_TRUE(computed.is_number()) << c.text;
    EXPECT_EQ(computed.number_text(), c.text);
    // Bits are compared so that the row for -0.0 can fail if the sign is dropped.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*computed.as_f64()), std::bit_cast<std::uint64_t>(*read.as_f64())) << c.text;
    EXPECT_FALSE(computed.as_i64()) << c.text;
    // Equality is tried from both sides because one operand holds a double and the other a text,
    // and either may come first.
    EXPECT_EQ(computed, read) << c.text;
    EXPECT_EQ(read, computed) << c.text;
    EXPECT_EQ(json_write(JsonValue::array({computed})), json_write(JsonValue::array({read}))) << c.text;
  }
  // The doubles 0.0 and -0.0 are equal under ==, but their texts are not, and the text decides.
  EXPECT_NE(JsonValue::from_f64(0.0), JsonValue::from_f64(-0.0));
  EXPECT_NE(JsonValue::from_f64(1.0), JsonValue::number_text("1"));
  EXPECT_EQ(JsonValue::from_f64(0.5), JsonValue::from_f64(0.5));
}

TEST(Json, ErrorsCarryTheirPosition) {
  struct Case {
    std::string text;
    // Both count from 1. For "{\"a\": 1,}" the brace after the comma is the ninth character, so
    // the error is at column 9; an unterminated "abc is reported at column 5, one past its last
    // character.
    std::size_t line, column;
  };
  const Case cases[] = {
      {"", 1, 1},
      {"{\"a\": 1,}", 1, 9},
      {"[1, 2]\n x", 2, 2},
      {"{\"a\":\n  01}", 2, 4},
      {"[NaN]", 1, 2},
      {"// c\n1", 1, 1},
      {"[1e]", 1, 4},
      {"[\"\xff\"]", 1, 3},
      {"\"abc", 1, 5},
      {"[\"\\ud800\"]", 1, 3},
      {"[\"a\\udc00\"]", 1, 11},
      {std::string("[1]\0", 4), 1, 4},
      {std::string(100000, '['), 1, kMaxJsonDepth + 1},
  };
  // The NUL case is built with an explicit length so that the NUL is part of the text. In the case
  // of 100000 brackets, the error falls on the first bracket beyond the allowed depth, not at the
  // end of the input.
  for (const Case& c : cases) {
    JsonParseResult r = json_parse(c.text);
    // Messages show only the first 20 characters, since one case is 100000 characters long.
    ASSERT_FALSE(r.ok()) << c.text.substr(0, 20);
    EXPECT_EQ(r.error().line, c.line) << c.text.substr(0, 20) << ": " << r.error().text();
    EXPECT_EQ(r.error().column, c.column) << c.text.substr(0, 20) << ": " << r.error().text();
    EXPECT_FALSE(r.error().message.empty());
  }
  EXPECT_EQ(json_parse("[1,]").error().text(), "Invalid value. at line 1, column 4");
}

TEST(Json, DeepButAllowedNesting) {
  // Exactly kMaxJsonDepth levels must pass; one more is an error. The limit is therefore
  // inclusive.
  std::string text = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  JsonParseResult r = json_parse(text);
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(json_write(r.value()), text);
}

// Counts the scanner's calls; accepts everything.
struct CountingBuilder {
  std::size_t calls = 0;
  void null_value() { ++calls; }
  void bool_value(bool) { ++calls; }
  void number(std::string_view) { ++calls; }
  void string(std::string_view) { ++calls; }
  void key(std::string_view) { ++calls; }
  void end_array(std::size_t) { ++calls; }
  void end_object(std::size_t) { ++calls; }
};

// Runs the scanner alone. json_parse would hide a scanner that gives up, because it falls back to
// the checked reader and still returns the right value.
bool scanner_accepts(std::string_view text) {
  CountingBuilder builder;
  return JsonScanner<CountingBuilder>(text, builder).run();
}

// Valid documents meant to reach every path of the fast scanner.
const char* const kValidDocuments[] = {
    R"({"z":1,"a":2.50,"m":[1e3,-0.0,1E-7,0.10,-0,0e+0,12.5E-12]})",
    " \t\r\n[ 1 , { \"k\" : [ ] , \"k\" : { } } , true ,false, null ] \n",
    R"("\"\\\/\b\f\n\r\t\u0000\u0041\u00e9\u20AC\ud83d\ude00 tail")",
    "\"\xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf\"",
    R"(["a long string of more than sixteen bytes, then an escape \" and more text after it", "é and then some plain text"])",
    R"([123456789012345678901234567890,1e400,-1e-400,9223372036854775807,-9223372036854775808])",
    R"({"":"","\u00e9":"\\"})",
    "\"\x7f\"",
    "0",
    "-12.5e+3",
};

TEST(Json, FastScannerAcceptsValidDocuments) {
  for (const char* text : kValidDocuments) {
    EXPECT_TRUE(scanner_accepts(text)) << text;
    JsonParseResult fast = json_parse(text);
    JsonParseResult checked = json_parse_checked(text);
    ASSERT_TRUE(checked.ok()) << text << ": " << checked.error().text();
    ASSERT_TRUE(fast.ok()) << text;
    // Equal values alone would not show that the scanner did the work, which is why
    // scanner_accepts is asked first for the same text.
    EXPECT_EQ(fast.value(), checked.value()) << text;
  }
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(scanner_accepts(deepest));
  // The scanner keeps the same depth limit as the checked reader. If it were looser, json_parse
  // would accept texts that json_parse_checked refuses.
  EXPECT_FALSE(scanner_accepts("[" + deepest + "]"));
  // Texts the checked reader refuses: the scanner gives up on each.
  const char* const invalid[] = {
      "\"\xc0\x80\"",          "\"\xc1\xbf\"",     "\"\xe0\x9f\xbf\"", "\"\xed\xa0\x80\"",
      "\"\xf0\x8f\xbf\xbf\"", "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\x80\"",
      "\"\xc2\"",              "\"\xe0\xa0\"",     "\"\xc2x\"",         "\"\x1f\"",
      "\"\\x\"",              "\"\\u12g4\"",      "\"\\u12\"",         "[01]",
      "[1.]",                  "[.5]",              "[+1]",               "[1e+]",
      "[-]",                   "[tru]",             "[nul]",              "{\"a\" 1}",
      "{1:2}",                 "[1 2]",             "{\"a\":1,}",         "[1]x",
      "\xef\xbb\xbf[]",         "",                  "  ",                 "[\"a\"",
  };
  // The list mixes malformed UTF-8, bad escapes, bad number spellings, broken structure and empty
  // input. Both readers are asked, so that a refusal by the scanner is known to be a real error
  // and not merely a text left to the fallback.
  for (const char* text : invalid) {
    EXPECT_FALSE(scanner_accepts(text)) << text;
    EXPECT_FALSE(json_parse_checked(text).ok()) << text;
  }
  // Lone surrogate escapes go to the checked reader, which refuses them.
  EXPECT_FALSE(scanner_accepts(R"("\udc00")"));
  EXPECT_FALSE(scanner_accepts(R"("\ud800x")"));
}

// The scanner must never accept a text the checked reader refuses, nor read
// a valid one differently: random mutations of valid documents, each read
// by both (json_parse runs the checked reader whenever the scanner gives up,
// so an error always comes from the checked reader).
TEST(Json, FastAndCheckedReadersAgreeOnMutations) {
  // The alphabet contains a NUL, so its length must come from sizeof, less one for the terminator;
  // strlen would stop at the NUL and drop the bytes after it.
  static constexpr char kAlphabet[] = "{}[]\":,.-+eE0123456789 \t\n\\/ubfnrtx\x00\x1f\x7f\x80\xbf\xc2\xe0\xed\xf0\xf4\xff";
  std::mt19937 rng(23);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = kValidDocuments[rng() % std::size(kValidDocuments)];
    const int edits = 1 + static_cast<int>(rng() % 3);
    // Erasing can empty a short document such as "0". The loop then stops, because the modulo by
    // text.size() would divide by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = rng() % text.size();
      const char c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
      switch (rng() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        default: text.erase(at, 1); break;
      }
    }
    JsonParseResult fast = json_parse(text);
    JsonParseResult checked = json_parse_checked(text);
    ASSERT_EQ(fast.ok(), checked.ok()) << text;
    if (checked.ok()) {
      ++accepted;
      EXPECT_EQ(fast.value(), checked.value()) << text;
    } else {
      // On failure both must give the same message and position, not just fail alike.
      EXPECT_EQ(fast.error().text(), checked.error().text()) << text;
    }
  }
  EXPECT_GT(accepted, 1000);  // the mutations also keep documents valid
}

// ---------------------------------------------------------------------------
// Documents in an arena

// A document reads as json_parse reads the same text: the same value (its
// owned copy), the same error; for the valid documents, for mutations of
// them, and for one that spreads over several blocks.
TEST(JsonDocument, ReadsAsTheTreeReads) {
  // Returns true only when both readers accept the text, so callers can require validity or count
  // it. The lambda uses EXPECT because gtest's ASSERT macros return without a value and can't be
  // used in a function that returns bool.
  auto same_reading = [](const std::string& text) {
    JsonParseResult tree = json_parse(text);
    Result<JsonDocument, JsonParseError> document = json_read_document(text);
    EXPECT_EQ(document.ok(), tree.ok()) << text;
    if (!tree.ok() || !document.ok()) {
      // If only one reader failed, the check above has already reported it, and there is no second
      // error to compare.
      if (!tree.ok() && !document.ok()) { EXPECT_EQ(document.error().text(), tree.error().text()) << text; }
      return false;
    }
    EXPECT_EQ(document->root().to_value(), tree.value()) << text;
    return true;
  };
  for (const char* text : kValidDocuments) EXPECT_TRUE(same_reading(text)) << text;
  // A lone surrogate escape, which the scanner leaves to the checked reader:
  // refused with that reader's error.
  EXPECT_FALSE(same_reading(R"(["\ud800", {"\udc00": 1}])"));

  static constexpr char kEdits[] = "[]{}\":,0e-\\u";
  std::mt19937 rng(29);
  int valid = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text = kValidDocuments[rng() % std::size(kValidDocuments)];
    // The position may equal the size, which lets an insertion land at the end. Erasing needs an
    // existing character, so at that position an insertion is made instead.
    const std::size_t at = rng() % (text.size() + 1);
    if (rng() % 2 && at < text.size()) {
      text.erase(at, 1);
    } else {
      text.insert(at, 1, kEdits[rng() % (sizeof kEdits - 1)]);
    }
    valid += same_reading(text);
  }
  // Guards against a run in which nearly all mutations are invalid and only errors get compared.
  EXPECT_GT(valid, 500);

  std::string big = "[";
  for (int i = 0; i < 20000; ++i)
    big += (i ? "," : "") + std::string(R"({"k":"value \u00e9 )") + std::to_string(i) + R"(","n":[1,2.5]})";
  big += "]";
  EXPECT_TRUE(same_reading(big));
}

TEST(JsonDocument, Accessors) {
  Result<JsonDocument, JsonParseError> read =
      json_read_document(R"({"a": [1, -2.5e3, "x\ny"], "b": true, "a": {"c": null}, "n": 9223372036854775808})");
  ASSERT_TRUE(read.ok());
  // Moving the document keeps its views.
  JsonDocument document = std::move(read.value());
  const JsonView& root = document.root();
  ASSERT_TRUE(root.is_object());
  ASSERT_EQ(root.members().size(), 4u);
  EXPECT_EQ(root.members()[0].key, "a");
  const JsonView* a = root.find("a");  // the last "a"
  ASSERT_TRUE(a && a->is_object());
  EXPECT_TRUE(a->find("c")->is_null());
  // Reached by position, since find("a") returns the later member and can't get at this array.
  const JsonView& list = root.members()[0].value;
  ASSERT_EQ(list.items().size(), 3u);
  EXPECT_EQ(list.items()[0].as_i64(), 1);
  EXPECT_EQ(list.items()[1].as_f64(), -2500.0);
  // The view offers the source spelling along with the double, so -2.5e3 is not rewritten as
  // -2500.
  EXPECT_EQ(list.items()[1].number_text(), "-2.5e3");
  EXPECT_FALSE(list.items()[1].as_i64());
  EXPECT_EQ(list.items()[2].text(), "x\ny");
  EXPECT_EQ(root.find("b")->as_bool(), true);
  // The number is one past INT64_MAX, so it has no integer reading.
  EXPECT_FALSE(root.find("n")->as_i64());
  EXPECT_EQ(root.find("missing"), nullptr);
  // Accessors of another kind answer empty.
  EXPECT_TRUE(list.text().empty());
  EXPECT_TRUE(list.members().empty());
  EXPECT_EQ(list.find("a"), nullptr);
  EXPECT_FALSE(root.find("b")->as_f64());
  EXPECT_TRUE(JsonView().is_null());

  // Documents let go and read again, on this thread and another.
  for (int i = 0; i < 3; ++i) {
    Result<JsonDocument, JsonParseError> again = json_read_document(R"({"x": "y"})");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->root().find("x")->text(), "y");
  }
  std::thread other([] {
    Result<JsonDocument, JsonParseError> there = json_read_document("[1]");
    EXPECT_TRUE(there.ok() && there->root().items().size() == 1);
  });
  // The thread must be joined before it goes out of scope: destroying a joinable std::thread ends
  // the program.
  other.join();
}

}  // namespace
}  // namespace qv
