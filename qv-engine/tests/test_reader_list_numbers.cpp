// The numbers of a list read from running text are written exactly as the
// question writes them, their decimal point moved for a percent mark or a
// unit a power of ten away, never rounded through a double.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "reader/list_recognisers.h"

namespace {

TEST(ReaderListNumbers, NumbersAreWrittenAsTheQuestionWritesThem) {
  struct Case {
    const char* raw;
    int shift;
    const char* written;  // nullptr: not read
  };
  const std::vector<Case> cases = {
      {"+0.5", 0, "0.5"},     {".5", 0, "0.5"},        {"-1.5", 0, "-1.5"},    {"5", -2, "0.05"},
      {"12.50", -2, "0.125"}, {"1500", -3, "1.5"},     {"2.7", 3, "2700"},     {"0.1", -2, "0.001"},
      {"-1.5e3", 0, "-1500"}, {"2.5E-2", 2, "2.5"},    {"0.000", 0, "0"},      {"-0", 0, "0"},
      {"007", 0, "7"},        {"1.2.3", 0, nullptr},   {"1e", 0, nullptr},     {"abc", 0, nullptr},
      {"", 0, nullptr},       {"1e999", 0, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<qv::JsonValue> got = qv::number_as_written(c.raw, c.shift);
    if (!c.written) {
      EXPECT_FALSE(got.has_value()) << c.raw;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << c.raw;
    EXPECT_EQ(got->number_text(), c.written) << c.raw << " moved by " << c.shift;
  }
}

}  // namespace
