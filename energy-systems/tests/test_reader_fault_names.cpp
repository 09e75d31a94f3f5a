// A fault type whose name ends in another type's name ("two-line-to-ground"
// ends in "line-to-ground") is read as the longer name: the count before
// "line" or "phase" belongs to the type. A fault named by the letters of
// the phases it joins is the type that joins as many, to ground or not.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_target_or_refused;
using energy::testing::text_of;
using energy::testing::TargetCase;

TEST(ReaderFaultNames, ACountBeforeTheNameBelongsToTheType) {
  const std::string x = " fault with sequence reactances X1 = 0.25, X2 = 0.25 and X0 = 0.15 pu: ";
  const struct {
    const char* name;
    std::string question;
    const char* capability;
  } cases[] = {
      {"two lines to ground", "A two-line-to-ground" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"two lines to earth", "A two line to earth" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"a digit count", "A 2-line-to-ground" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"a single line", "A single line-to-ground" + x + "zero-sequence current?", "energy_slg_fault"},
      {"line to ground alone", "A line-to-ground" + x + "zero-sequence current?", "energy_slg_fault"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
  }
}

// Two phases' letters and ground are a double line-to-ground fault, never a
// single one ("ground fault" inside "B-C-to-ground fault" names none); two
// without ground a line-to-line fault, one with ground a single
// line-to-ground fault. Named on other phases than the capability's results
// are of (its faults are on phase a, or on b and c), a phase's result would
// be another phase's: refused. Letters that name no fault ("between phases
// a and b") and an article before "ground fault" are no phases.
TEST(ReaderFaultNames, AFaultNamedByItsPhasesLettersIsTheTypeThatJoinsAsMany) {
  const std::string x = " X1 = 0.12, X2 = 0.14, X0 = 0.30 pu, prefault 1 pu. ";
  const struct {
    const char* name;
    std::string question;
    const char* outcome;
    const char* capability;
  } cases[] = {
      {"letters and ground in one word", "Hi Marta, B-C-to-ground fault at the 33 kV bus," + x +
       "What's the magnitude of the healthy phase-a voltage during the fault?", "SOLVED", "energy_dlg_fault"},
      {"letters glued with ground's letter", "A BCG fault:" + x + "What is |Va|?", "SOLVED", "energy_dlg_fault"},
      {"letters apart after 'phase', to earth", "Fault from phase b and c to earth," + x + "Find |Ib|.", "SOLVED",
       "energy_dlg_fault"},
      {"letters dashed to ground's letter", "b-c-g fault at the terminals;" + x + "|Vb|?", "SOLVED",
       "energy_dlg_fault"},
      {"short letters of lines and ground", "An L-L-G fault:" + x + "fault current?", "SOLVED", "energy_dlg_fault"},
      {"two letters without ground", "Hi, a b-c fault on the 11 kV side;" + x + "What's |Vb|?", "SOLVED",
       "energy_ll_fault"},
      {"one letter to ground", "An A-G fault:" + x + "What's |Vb| during it?", "SOLVED", "energy_slg_fault"},
      {"an article before 'ground fault'", "A ground fault," + x + "fault current?", "SOLVED", "energy_slg_fault"},
      {"two phases and ground on other phases", "AB-G fault:" + x + "What is |Va|?", "NEEDS_INPUT",
       "energy_dlg_fault"},
      {"two phases on other phases", "An a-b fault:" + x + "What's |Va|?", "NEEDS_INPUT", "energy_ll_fault"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name << ": " << text_of(r, "message");
  }
  // Letters after "between" with no fault's word nor ground after them
  // name no fault: the distance between phases a and b is read.
  const auto spacing = ask(
      "What is the geometric mean distance of a line with 4 m between phases a and b, 5 m between phases b and c and 9 "
      "m between phases c and a?");
  EXPECT_EQ(text_of(spacing, "outcome"), "SOLVED") << text_of(spacing, "message");
  EXPECT_EQ(text_of(spacing, "capability"), "energy_geometric_mean_distance");
}

}  // namespace

namespace {

// A symbol the lexicon names that opens with a digit ("3I0", the neutral
// current three times the zero-sequence one) is one word standing alone,
// asking its result; glued to more digits or letters it is no symbol and
// stays an unread number.
TEST(ReaderFaultNames, ASymbolOpeningWithADigitIsOneWord) {
  const std::string x = " X1 = 0.2, X2 = 0.2, X0 = 0.1 pu, bolted. ";
  const TargetCase cases[] = {
      {"the neutral current of a double fault to ground", "LLG fault," + x + "Earth current 3I0?", "In"},
      {"the neutral current of a fault to ground, lower case", "SLG fault," + x + "What is 3i0 in pu?", "In"},
      {"the letter o for the zero", "Earth fault," + x + "Find 3Io.", "In"},
      {"glued to more digits", "SLG fault," + x + "What is 13I0?", ""},
      {"glued to more letters", "SLG fault," + x + "What is 3I0x?", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    if (*c.target == '\0') {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name;
      continue;
    }
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
  }
}

// The words of a fault type's name ("double line", "line to line") say
// which fault, never which of its currents or voltages is asked: the words
// after the last mark ask, and a name with nothing asked after it names no
// result.
TEST(ReaderFaultNames, APieceOfTheFaultsNameIsNoAskedResult) {
  const std::string x = " fault X1 .2 X2 .2 X0 .1 pu";
  const TargetCase cases[] = {
      {"two lines to ground, neutral current", "double line to ground" + x + ", neutral current?", "In"},
      {"after an arrow, two names of it", "double line to ground" + x + " -> earth/neutral current?", "In"},
      {"line to line, a sequence current", "line to line" + x + ", positive sequence current?", "I1"},
      {"one line to ground, after a colon", "single line to ground" + x + ": zero sequence current?", "I0"},
      {"one line to ground, the neutral", "single line to ground" + x + ", neutral current?", "In"},
      {"nothing asked after the name", "double line to ground" + x + "?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// The fault's own name written in the asked words says which fault the
// result is of, as the capability's name does ("SLG fault Vb?"); the name
// alone asks nothing ("LLG fault -> earth current?" is read at its first
// clause) and another capability's fault is refused.
TEST(ReaderFaultNames, TheFaultsNameInTheAskedWordsSaysWhoseResultItIs) {
  const std::string x = " X1 .1 X2 .1 X0 .3 pu";
  const TargetCase cases[] = {
      {"slg fault, a phase voltage", "SLG fault Vb pu?" + x, "Vb"},
      {"ll fault, a phase voltage", "LL fault Vb?" + x, "Vb"},
      {"dlg fault, a sequence current", "dlg fault I0?" + x, "I0"},
      {"dashed letters of the type", "L-L fault Ic?" + x, "Ic"},
      {"the name alone, the result after an arrow", "LLG fault" + x + " -> earth/neutral current?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace
