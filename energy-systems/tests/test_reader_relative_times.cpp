// A time said against the one written ("the day after day 172", "15° an
// hour ago", "day 1 of next month") asks of another time than the value
// the reading would compute for: the question is refused, the words named.
// A span of time that is itself the value ("45 s later" of a time since the
// step), a sign of the hour angle ("before noon") and a day said of when a
// value was logged ("yesterday (day 160)") keep their answers.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_refused;
using energy::testing::expect_solved_with_input;
using energy::testing::InputCase;
using energy::testing::RefusedCase;

TEST(ReaderRelativeTimes, AnOffsetFromTheTimeWrittenIsRefusedByName) {
  const RefusedCase cases[] = {
      {"a day after a day number", "What is the solar declination on the day after day 172?", "the day after'"},
      {"a week after a day number", "Extraterrestrial irradiance a week after day 10?", "'a week after'"},
      {"a day before a date", "what's the declination of the day before 21 June", "the day before'"},
      {"a count of days before a date", "Equation of time two weeks after 1 March?", "'two weeks after'"},
      {"earlier than a day", "Solar declination a day earlier than day 80?", "'a day earlier than'"},
      {"the next month of a day", "Declination on day 1 of next month?", "'next month'"},
      {"a date of the next year", "Solar declination on 10 May next year?", "'next year'"},
      {"later after a day, across a comma", "Equation of time on day 60, a week later?", "'a week later'"},
      {"the day after, of sunset", "Sunset time at latitude 52 N, longitude 4 E, UTC+1, the day after 21 June?",
       "the day after'"},
      {"from now, of a clock time", "Solar zenith at latitude 40 N, longitude 105 W on day 172 at 13:00, UTC-7, "
       "an hour from now?", "'an hour from now'"},
      {"a clock time in universal time", "Solar zenith at lat 40, lon -105 at 12:00 UTC on day 172, UTC-7?", "'UTC'"},
      {"a clock time in summer time", "Hour angle at 14:30 local summer time, day 200, longitude 5 E, UTC+1?",
       "'summer time'"},
      {"tomorrow against today", "Today is day 100. What will the solar declination be tomorrow?", "'tomorrow'"},
      {"the day after, joined", "What is the declination on day 100 and the day after?", "the day after'"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

TEST(ReaderRelativeTimes, ATimeThatIsTheValueOrASignKeepsTheAnswer) {
  const InputCase cases[] = {
      {"a time since the step, said later", "A one-RC cell model: OCV 3.6 V, R0 10 mOhm, R1 20 mOhm, C1 1800 F. A 15 A "
       "discharge starts from rest. What is the terminal voltage 45 s later?", "t", "\"45 s\""},
      {"before noon, the hour angle's sign", "Sun elevation at latitude 40 N, declination 23.45, hour angle of 30 "
       "degrees before noon?", "hour_angle", "-30.0"},
      {"yesterday naming the day written", "Hi Ida, yesterday (day 250) near noon the pyranometer read 710 W/m2 with "
       "the sun 38 deg from the zenith. What clearness index does Erbs compute?", "n", "250"},
      {"next week of a visit, not of the date", "Hi, for our site visit next week: what is the declination on 21 June?",
       "n", "172"},
      {"a clock time in GMT where the zone is GMT", "Solar azimuth at 40 N, 3.7 W at 14:00 GMT (UTC+0) on day 172?",
       "clock", "14.0"},
      {"a clock time in UTC where the offset is zero", "sun azimuth? lat 51.5n lon 0.1w, day 104, 10:30 utc (offset 0)",
       "clock", "10.5"},
      {"a clock time in a zone's local time", "Solar zenith at latitude 40 N, longitude 105 W at 12:00 UTC-7 on day "
       "172?", "clock", "12.0"},
      {"last week of a mast's log", "Hi Finn, the met mast logged 6.2 m/s at 40 m last week. With a shear exponent of "
       "0.16, what wind speed should the 100 m hub see by the power law?", "h1", "\"40 m\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
}

// A clock named of the asked time wherever it is written around the asked
// words (in brackets, right after them, after a comma, before them) asks
// it on that clock, which a result on the local clock is not given on; a
// clock with its offset says the zone, and the time is answered.
TEST(ReaderRelativeTimes, AClockSaidOfTheAskedTimeIsItsOwnOrRefused) {
  const energy::testing::TargetCase cases[] = {
      {"in brackets", "Find: sunrise (UTC). latitude 40, longitude -10, n 172, utc_offset 1.", ""},
      {"after a comma", "Given: latitude 40 N, longitude 10 W, day 172, UTC+1. Find: sunset, in GMT.", ""},
      {"before the asked words, typed short", "hey what's the UTC sunrise at 40N 10W day 172, utc+1?", ""},
      {"right after the asked words", "Solar noon UTC at latitude 40, longitude -10, n = 172, utc offset = 1?", ""},
      {"the clock's offset", "Sunrise at latitude 40, longitude -10, n = 172, UTC+1?", "sunrise_h"},
      {"the local clock in brackets", "Sunrise (local time) at latitude 40, longitude -10, n = 172, utc offset 1?",
       "sunrise_h"},
      {"another result after a comma", "Sunrise, solar noon and sunset at latitude 40, longitude -10, n = 172, utc "
       "offset 1: give the sunrise.", "sunrise_h"},
  };
  for (const auto& c : cases) energy::testing::expect_target_or_refused(energy::testing::ask(c.question), c.target, c.name);
}

}  // namespace
