// Why a reading is in doubt, and why a question is not answered: one code
// per kind of problem, and the sentence each code says, in one table
// (reasons.cpp).
//
// Sections:
//   1. The codes
//   2. A doubt: a code with its filled sentence
//
// A doubt's sentence is a lower-case phrase without a final full stop that
// quotes the word concerned in single quotes; the reading joins them into
// its NEEDS_INPUT message. The sentence of an outcome's code (the last
// group) is the whole message, capital and full stop included. The ask
// result carries the code's name as its "reason". To find the code that
// produced a doubt, search the sources for its Reason name: every doubt is
// made by make_doubt with it, none is free text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// 1. The codes

enum class Reason : std::uint8_t {
  // Values.
  ValuesUnplaced,      // "{} stated value(s) could not be placed"
  ExpressionNotRead,   // "{} is written as an expression this reader does not read"
  NeedsUnitOfKind,     // "{} needs a unit of its kind"
  PureNumberWithUnit,  // "{} is a pure number, but a unit is written after it"
  GivenTwice,          // "{} is given twice"
  PairsOnlyByForm,     // "points written as pairs are read only by a documented form"
  ListNotNumbers,      // "a list that is not a list of numbers"
  ListsUnclear,        // "which list is which is not clear from the words before them"
  ListUnitNotRead,     // "the list in '{}' is not read: {} takes its values in another unit"
  WordsDescribeResult,  // "the words before {} describe a result, not {}"
  SeveralValues,       // "several values of {} are written"
  OtherQuantity,       // "'{}' is said of the {}, which is not the input {}"
  MalformedNumber,     // "'{}' is not a number this reader reads"
  UnitCaseUnclear,     // "'{}' may be {}; write the unit with its capitals"
  OptionalMentioned,   // "the question mentions '{}' of the optional input {}, which is not read"
  // The asked quantity.
  NoResultNamed,           // "the question does not name a result this capability gives{}": " (the X or the Y)"
  AskedOutputTied,         // "the asked '{}' could be {}, and the question does not say which"
  UnsaidQualifier,         // "the result is the '{}' one, which the question does not say"
  UnmentionedWord,         // "the question asks about '{}', which this capability does not mention"
  UntoldDifference,        // "the question does not say '{}', which tells this capability from {}"
  NoAskedQuantity,         // "the question does not say which quantity it asks for"
  BareWord,                // "'{}' alone gives no value to compute from; say what is asked and give its values"
  AskedIsInput,            // "the asked quantity is the input {}"
  AskedAsSymbol,           // "the asked quantity is written as the symbol '{}'"
  AskedNotCapabilityWord,  // "the asked '{}' is not a word of this capability"
  ComplementNotNamed,      // "the question asks about a result of '{}', which this capability does not name"
  AskedUnitNotGiven,       // "the answer is asked in '{}', which is no unit of the asked {}"
  AskedNotComputed,        // "the asked {} is not computed from the values given"
  // Methods and kinds of a capability.
  MethodNotOffered,   // "the method '{}' is not one this capability offers; it offers {}"
  MethodOfOther,      // "'{}' is a method of {}, not of this capability"
  MethodUnstated,     // "the question does not say which model it is ({})"
  FaultTypeUnstated,  // "the question does not say which fault it is ({})"
  FaultTypeOfOther,   // "the question is about a {} fault, not this capability's"
  // The whole question.
  WordingNotRead,      // "the wording '{}' is not read by this reader": a relation model's terms
  StateSetByWording,   // "the wording sets which state a stated quantity belongs to"
  ListForFormula,      // "a list of values": a formula takes single values
  MeaningWord,         // "the word '{}' changes the meaning in a way this reader does not read"
  SituationNotStated,  // "the situation '{}' is not stated"
  AskedNotPartOf,      // "the asked '{}' is not part of {}"
  // Lists written in running text.
  ListNotPerUnit,      // "the values of {} are not written in per unit"
  BusValueMissing,     // "no value is given for bus {}"
  BusValueTwice,       // "bus {} is given more than one value"
  BusOutsideNetwork,   // "bus {} is no bus of the network, or one whose value this capability computes"
  SlackNotItsBus,      // "the slack bus is bus {}, but this capability takes bus {} as its slack"
  LoadSignUnclear,     // "the load at bus {} is written with a sign, so its direction is not clear"
  ListPairingUnclear,  // "which values of {} go together is not clear"
  ListLengthUnclear,   // "how many values {} holds is not clear"
  CostCurveUnclear,    // "the cost curve '{}' is not read: {}"
  ChangeSignUnclear,   // "whether {} rises or falls is not clear"
  LineChargingUnclear,  // "the shunt charging of line {} is not clear"
  StepsUnequal,         // "the steps of {} are not all of one length"
  NamedListUnclear,     // "which input each value listed as '{}' goes to is not clear"
  ValueGroupUnclear,    // "which inputs the values '{}' go to is not clear"
  // Signs and choices written in words.
  SignNotRead,  // "the sign that '{}' gives {} is not read"
  NotAChoice,   // "'{}' is none of the choices of {}: {}"
  ChoiceContradicted,  // "'{}' says {} is {}, which the question also says is {}"
  DirectionsDisagree,  // "'{}' says two opposite directions"
  // Methods named.
  SeveralMethods,  // "the question names more than one method ({})"
  SeveralFaultTypes,  // "the question names more than one type of fault ({})"
  FaultTypeNotKnown,  // "'{}' is no type of fault this reader knows; the types are {}"
  // Outcomes: why a question is not answered, each sentence a whole message.
  InputsMissing,          // "Add {}.": a reading lacks only inputs
  SolveRefused,           // "{}": the solve driver's own message (an input out of range)
  SeveralReadings,        // "This could be {}: choose one."
  NoReading,              // "No capability of this model reads this question{}. ..."
  AskedUnknownQuantity,   // the asked quantity is nothing any capability computes
  OutsideTheModel,        // the best reading takes none of the question's values
  QuestionTooLong,        // "The question is longer than {} characters."
  QuestionTooManyWords,   // "The question is too long to read."
  NoQuestion,             // "Type a question, e.g. one of the documented examples."
  NoCapabilityMatches,    // "No capability of this model matches these words. ..."
  DocumentedNotAnswered,  // a documented question the package does not answer
  DocumentedAmbiguous,    // documented questions of different capabilities match
};

// The short name of a code, as the debug listing and tests show it
// ("asked_not_capability_word"), and its sentence with "{}" placeholders.
std::string_view reason_name(Reason reason);
std::string_view reason_sentence(Reason reason);

// Every code, in the order of the enum.
std::vector<Reason> every_reason();

// ---------------------------------------------------------------------------
// 2. A doubt: a code with its filled sentence

struct Doubt {
  Reason reason;
  std::string text;                // the filled sentence
  std::vector<std::string> words;  // the words that filled it, in order

  operator const std::string&() const { return text; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const Doubt& a, const Doubt& b) { return a.reason == b.reason && a.text == b.text; }
  friend bool operator==(const Doubt& a, std::string_view b) { return a.text == b; }
  friend bool operator==(const Doubt& a, const std::string& b) { return a.text == b; }
  friend bool operator==(const Doubt& a, const char* b) { return a.text == b; }
};

// The sentences of the doubts, in order.
std::vector<std::string> doubt_texts(const std::vector<Doubt>& doubts);

// The names of the doubts' codes, in order.
std::vector<std::string> doubt_names(const std::vector<Doubt>& doubts);

// A doubt of the code with its sentence's placeholders filled in order; a
// placeholder without a word stays empty, a word without a placeholder is
// dropped.
Doubt make_doubt(Reason reason, std::initializer_list<std::string_view> words = {});

}  // namespace qv
