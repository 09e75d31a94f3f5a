// What a message says around its question, set aside before it is read:
// greetings, sign-offs, codes of projects and orders, and the times and
// dates of meetings and deadlines. A number that may be a value stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/asides.h"
#include "reader/words.h"

namespace qv {
namespace {

// The raw texts of the tokens kept, joined by blanks.
std::string kept(const std::vector<AskToken>& tokens) {
  // The kept tokens are turned into one string so that a whole row of the table below can be
  // compared at once. With no tokens left the result is the empty string.
  std::string out;
  for (const AskToken& t : tokens) {
    // The test is on the text built so far, so the first token gets no blank before it and the
    // last none after it. The blanks therefore show where the tokenizer split, not how the
    // question was spaced: "5 m?" comes back as "5 m ?" and "10:30" as "10 : 30".
    if (!out.empty()) out += ' ';
    // The raw text keeps the capitals of the question, which is why "NOCT" is expected back in
    // capitals although the lookup below knows it in lower case.
    out += t.raw;
  }
  return out;
}

// Runs a table of questions through the tokenizer and the filter, and compares what is left. Many
// rows come in pairs, one where a number is set aside and a near twin where it stays, so a rule
// made wider to satisfy one row tends to break its twin.
TEST(ReaderAsides, WhatIsSetAsideAndWhatStays) {
  // "Spencer" is a word the model knows; "S" an input's symbol.
  const KnownWords known{[](std::string_view w) {
                           // The words are listed in lower case while the rows write "Spencer",
                           // "UTC" and "Bus", so the lookup has to be asked with the lowered word.
                           // "cells" and "bus" are here for the rows where a known word right
                           // after a number keeps that number, as in "panel 60 cells" and "the 2nd
                           // bus".
                           return w == "spencer" || w == "utc" || w == "noct" || w == "cells" || w == "bus";
                         },
                         [](std::string_view s) { return s == "S"; }};
  struct Case {
    // Printed when the row fails, so it states the rule the row stands for.
    const char* name;
    const char* question;
    // Compared exactly, with the marks left behind: "moved to 11:00." leaves "moved to .", while
    // brackets whose whole content goes are dropped too, as with "(due 12 May)".
    const char* kept;
  };
  // What follows a number often decides. "span 41 (chapter 5)" loses both labels with their
  // numbers, but "panel 250 W" stays whole because a unit makes 250 a value. The same holds with
  // points: "build 3.8.1" goes and "build 2.5 m" stays. A new rule needs a row for each side.
  const Case cases[] = {
      {"a greeting with a name and its comma", "Hi Marta, what is x at 5 m?", "what is x at 5 m ?"},
      {"a greeting to a group", "Hello team: x at 5 m?", "x at 5 m ?"},
      {"a greeting needs its mark", "Hi what is x?", "Hi what is x ?"},
      {"a sign-off with a name", "What is x at 5 m? Thanks, Jonas", "What is x at 5 m ?"},
      {"a sign-off of two words and a stop", "What is x? Kind regards, Ana Lopez.", "What is x ?"},
      {"a name alone after the question", "What is x at 5 m? Eva", "What is x at 5 m ?"},
      {"a name the model knows stays", "What is x on day 80? Spencer", "What is x on day 80 ? Spencer"},
      {"a sign-off after a sentence of thanks", "What is x? Thanks! Jo", "What is x ?"},
      {"a question alone is no sign-off", "Eva", "Eva"},
      {"a code glued to a name", "For the KLW-07 repowering, x at 5 m?", "For the repowering , x at 5 m ?"},
      {"a code of several pieces", "Report BR-2024-11 and TR-LAB-2: x?", "Report and : x ?"},
      {"a code in brackets takes its brackets", "For the retrofit (PO 4471) x is 5 m.", "For the retrofit x is 5 m ."},
      {"a thing's word and its number pair", "project 22-118: x is 5 m", ": x is 5 m"},
      {"a thing's number with a unit is a value", "site 700 m above sea level", "site 700 m above sea level"},
      {"a thing's number in thousands groups is a value", "site 1,200 m above sea level",
       "site 1 , 200 m above sea level"},
      {"a known word is no code's name", "UTC-7 and NOCT-45", "UTC - 7 and NOCT - 45"},
      {"an input's symbol is no code's name", "S-14 kVA", "S - 14 kVA"},
      {"a code with a unit after it is a value", "X-5 m", "X - 5 m"},
      {"a meeting's clock time", "x is 5 m. The meeting moved to 11:00.", "x is 5 m . The meeting moved to ."},
      {"a call's time before it", "x is 5 m; we present it at the 10:30 call", "x is 5 m ; we present it at the call"},
      {"a deadline's date", "x is 5 m (due 12 May)", "x is 5 m"},
      {"a weekday's time", "x is 5 m (Thu 14:00)", "x is 5 m"},
      {"an hour after 'at' beside an event", "x is 5 m? Talk at 2.", "x is 5 m ? Talk at ."},
      {"an ordinal date of a meeting", "the meeting on the 18th", "the meeting on the"},
      {"a time in another clause stays", "Meeting at the site: x at 10:30", "Meeting at the site : x at 10 : 30"},
      {"a time far from the event stays", "the call is about x at the plant of the 10:30 run", "the call is about x at the plant of the 10 : 30 run"},
      {"an ordinal day after the article", "x is 5 m. Revision B goes out on the 20th.", "x is 5 m . Revision B goes out on the ."},
      {"an ordinal day after a weekday", "x is 5 m (report due Friday 14th)", "x is 5 m"},
      {"a run of ordinal days", "x is 5 m; booked for the 2nd and 3rd.", "x is 5 m ; booked for the ."},
      {"an ordinal day with its month after it stays", "x on the 21st of June", "x on the 21 st of June"},
      {"an ordinal day with its month before it stays", "x on June 21st", "x on June 21 st"},
      {"an ordinal before a word the model knows stays", "x at the 2nd bus", "x at the 2 nd bus"},
      {"an ordinal that no article or weekday ties to a day stays", "x is 5 m and 3rd.", "x is 5 m and 3 rd ."},
      {"a label and its number", "on span 41 (chapter 5) x is 5 m", "on x is 5 m"},
      {"a label's number and how many there are", "x is 5 m (batch 7 of 12)", "x is 5 m"},
      {"a label's number before a word the model knows stays", "panel 60 cells", "panel 60 cells"},
      {"a label's number with a unit is a value", "panel 250 W", "panel 250 W"},
      {"places of a site as labels", "on roof 2 of 5 (block 4, floor 2, wing 3) x is 5 m", "on x is 5 m"},
      {"a roof's number with a unit is a value", "roof 30 kW", "roof 30 kW"},
      {"a code of a number and a letter after a label", "order 55-A: x is 5 m", ": x is 5 m"},
      {"a code glued by slashes after a label", "offer 2024/311 and application 2025/IP/19: x", "and : x"},
      {"a count of pieces in thousands groups", "x is 5 m (2,400 pcs)", "x is 5 m"},
      {"a count of a thing the row does not hold stays", "x is 5 m, 2,400 cells", "x is 5 m , 2 , 400 cells"},
      {"a year before a word of when", "the 2023 data give x = 5 m", "the data give x = 5 m"},
      {"a year ending its clause after a word of when", "x is 5 m, as in 2019.", "x is 5 m , as ."},
      {"a year's number that a range follows stays", "x from 2000 to 3000 kPa", "x from 2000 to 3000 kPa"},
      {"a year's number with a unit stays", "x in 2000 m", "x in 2000 m"},
      {"a number out of the years stays", "x is 5 m in 150.", "x is 5 m in 150 ."},
      {"a year between an article and a word before a word of when", "the 2024 stability report gives x = 5 m",
       "the stability report gives x = 5 m"},
      {"a year before two words stays", "the 2000 kW rated report", "the 2000 kW rated report"},
      {"a part's number with points", "per section 3.2 (item 6.4, clause 4.1.2) x is 5 m", "per x is 5 m"},
      {"a part's number with a unit is a value", "table 4.5 m", "table 4.5 m"},
      {"a build's and a release's number with points", "x is 5 m (build 3.8.1, release 2.14)", "x is 5 m"},
      {"a build's number with a unit is a value", "build 2.5 m", "build 2.5 m"},
      {"a part's number before a word the model knows stays", "item 3.5 cells", "item 3.5 cells"},
      {"points after a thing's word that is no part's stay a value", "plant 2.5 MW and site 4.5", "plant 2.5 MW and site 4.5"},
      {"a capital glued to a thing's number", "in room 4B and string 2B x is 5 m", "in and x is 5 m"},
      {"a capital glued that is a unit stays a value", "string 12V", "string 12 V"},
      {"a word written short with its stop", "x is 5 m (ref. 7/551, p. 17); ext. 2290", "x is 5 m ;"},
      {"a mark between a thing's word and its number", "ticket #4471 and claim no. 2024-0093: x", "and : x"},
      {"a short word after a number is its unit", "x for 30 sec. 4 turns", "x for 30 sec . 4 turns"},
      {"a short word needs its stop", "x at p 17", "x at p 17"},
      {"a house's number before its street", "at 12 Harbour Road and 3 Old Mill Lane x is 5 m", "at and x is 5 m"},
      {"a number before lower-case words stays", "12 main road crossings", "12 main road crossings"},
      {"a number before a name the model knows stays", "A 4 Bus Road", "A 4 Bus Road"},
  };
  // A failed row does not stop the loop, so one run shows all the rows that broke. The list of
  // asides is left out here, as that argument is optional.
  for (const Case& c : cases) EXPECT_EQ(kept(without_asides(tokenize(c.question), known)), c.kept) << c.name;
}

// Checks the report of what was set aside, its kinds and texts, where the table above checks what
// remains.
TEST(ReaderAsides, TheAsidesSayWhatTheyAre) {
  std::vector<Aside> asides;
  // The returned tokens are dropped, since the list filled through the pointer is what matters
  // here. The default KnownWords takes the place of the lookups above.
  without_asides(tokenize("Hi Marta, for KLW-07 x is 5 m before the 3 pm call. Thanks, Jonas"), {}, &asides);
  // This must stop the test on a wrong count, because the lines below index the list up to 3 and a
  // shorter one would be read past its end.
  ASSERT_EQ(asides.size(), 4u);
  EXPECT_EQ(asides[0].kind, AsideKind::Greeting);
  EXPECT_EQ(asides[0].text, "Hi Marta,");
  // The sign-off ends the question yet comes second, ahead of the code and the time, so the list
  // does not follow the order of the text.
  EXPECT_EQ(asides[1].kind, AsideKind::SignOff);
  EXPECT_EQ(asides[1].text, "Thanks, Jonas");
  EXPECT_EQ(asides[2].kind, AsideKind::Code);
  // The text is as written, without the blanks that joining separate tokens would put around the
  // hyphen.
  EXPECT_EQ(asides[2].text, "KLW-07");
  EXPECT_EQ(asides[3].kind, AsideKind::EventTime);
  // The aside is the time with its "pm"; the words around it, "before the" and "call", are no part
  // of it.
  EXPECT_EQ(asides[3].text, "3 pm");
}

}  // namespace
}  // namespace qv
