// What a question written as a message says around what it asks: the
// greeting ("Hi Marta,"), the sign-off ("Thanks, Jonas"), the codes of
// projects, sites and orders ("KLW-07", "PO 4471", "project 22-118") and
// the times and dates of meetings and deadlines ("the 3 pm call", "due 12
// May", "Thu 14:00"). None of these is a value of the question: they are
// set aside before anything else reads its tokens.
//
// The words are the lexicon's: "greetings", "sign_offs" and
// "context_words" (a thing's number: "project", "PO", "site"; an event's
// time: "meeting", "call", "due", the weekdays). A number is set aside
// only where such words or its form (a code glued to a name) tie it to
// something else: a number that could be a value of the question stays.
//
// Pure; never fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/words.h"

namespace qv {

enum class AsideKind : unsigned char {
  Greeting,    // "Hi Marta,", "Dear all,"
  SignOff,     // "Thanks, Jonas", a name alone after the last question
  Code,        // "KLW-07", "BR-2024-11", "PO 4471", "project 22-118"
  EventTime,   // "the 3 pm call", "due 12 May", "(meeting Wednesday 09:00)"
  Date,        // "on the 20th", "due Friday 14th", "the 2023 data", "from 2011."
  Count,       // counts of things no input counts: "2,400 pcs", "8,760 rows"
};

struct Aside {
  AsideKind kind = AsideKind::Greeting;
  std::string text;  // as written, tokens joined as they were spaced
};

// What the model knows of words: a word of its capabilities or a method's
// name (lower case) is no person's name alone after a question ("...?
// Spencer" names a method), and an input's symbol as declared is no code's
// name ("S-14" may be S = -14). Either may be empty: then no word is known.
struct KnownWords {
  std::function<bool(std::string_view)> word;
  std::function<bool(std::string_view)> symbol;
};

// A thing's number ("unit #3", "customer no. 40921", "hall 7"), one rule for
// the codes set aside here and the numbers a reading finds naming a thing:
// where the number after a thing's name starts, given j, the token after the
// name: past a mark between them and the mark's stop, else j.
std::size_t past_label_mark(const std::vector<AskToken>& tokens, std::size_t j);
// The thing's name before a number at p, past such a mark, or none where the
// token there is no word.
std::optional<std::size_t> thing_name_before(const std::vector<AskToken>& tokens, std::size_t p);

// The tokens without the asides, in order; the asides set aside, in order,
// into `asides` when given.
std::vector<AskToken> without_asides(const std::vector<AskToken>& tokens, const KnownWords& known,
                                     std::vector<Aside>* asides = nullptr);

}  // namespace qv
