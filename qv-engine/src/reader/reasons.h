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
// its NEEDS_INPUT message after "This looks like <capability>, but", so a
// sentence calls the capability "it" and says what to add or change in the
// user's words: never the reader's own ("placed", "this reader"), never
// against the values the window shows as read from the question. The
// sentence of an outcome's code (the last group) is the whole message,
// capital and full stop included. The ask result carries the code's name
// as its "reason". To find the code that produced a doubt, search the
// sources for its Reason name: every doubt is made by make_doubt with it,
// none is free text.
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
  ValuesUnplaced,      // "it is not clear what {} {} for"
  ExpressionNotRead,   // "the value of {} is written as more than one word"
  NeedsUnitOfKind,     // "{} is written without its unit"
  PureNumberWithUnit,  // "{} is a plain number, but a unit is written after it"
  GivenTwice,          // "{} is given twice"
  PairsOnlyByForm,     // "points written as pairs are read with the units of their two values said, ..."
  ListNotNumbers,      // "a list holds something other than numbers"
  ListsUnclear,        // "which list is which is not clear from the words before them"
  ListUnitNotRead,     // "the values in '{}' do not fit {}, which takes another unit"
  WordsDescribeResult,  // "check that {} is {}: the words before it name a result"
  SeveralValues,       // "several values are written for {}"
  OtherQuantity,       // "'{}' is the {}, not {}"
  AssumptionDiffers,   // "'{}' is not what it assumes ({})"
  SubjectNotModelled,  // "the question is about the {}, which it does not model"
  MalformedNumber,     // "'{}' is not a number"
  UnitCaseUnclear,     // "'{}' may be {}; write the unit with its capitals"
  OptionalMentioned,   // "'{}' refers to {}, which is given no value"
  OtherKindThanDefault,  // "'{}' is not {}, which {} is by default: give the {}"
  GivenTwoValues,      // "{} is given twice, as {} and as {}"
  OneValueTwoInputs,   // "it is not clear whether {} is {} or {}"
  // The asked quantity.
  NoResultNamed,           // "the question does not say which of its results to give{}": " (the X or the Y)"
  AskedOutputTied,         // "'{}' could be {}, and the question does not say which"
  UnsaidQualifier,         // "its result is the '{}' one, which the question does not say"
  UnmentionedWord,         // "it knows nothing of '{}'"
  UntoldDifference,        // "the question does not say '{}', which tells it from {}"
  NoAskedQuantity,         // "the question does not say what to compute"
  BareWord,                // "'{}' alone gives no value to compute from; say what is asked and give its values"
  DefaultsOfUnnamed,       // "no value is given, and the question does not name it: its defaults alone would answer"
  AskedIsInput,            // "the question asks for {}, which is one of its inputs"
  AskedAsSymbol,           // "the question names what it asks for only by the symbol '{}'"
  AskedNotCapabilityWord,  // "it has no result called '{}'"
  ComplementNotNamed,      // "it has no result of '{}'"
  AskedUnitNotGiven,       // "the answer is asked in '{}', which is no unit of {}"
  AskedInTwoUnits,         // "the answer is asked in '{}' and in '{}'"
  TwoResultsAsked,         // "the question asks for '{}' and for '{}': ask for one at a time"
  AskedNotComputed,        // "{} cannot be computed from the values given"
  AskedInverse,            // "'{}' is the inverse of {}, which it does not give"
  AskedWhatIsNeeded,       // "the question asks how many '{}' are '{}', which is none of its results"
  // Methods and kinds of a capability.
  MethodNotOffered,   // "it offers no method '{}'; it offers {}"
  MethodOfOther,      // "'{}' is a method of {}, not of this one"
  MethodUnstated,     // "the question does not say which model to use ({})"
  FaultTypeUnstated,  // "the question does not say which fault it is ({})"
  FaultTypeOfOther,   // "the question is about a {} fault, which it does not compute"
  // The whole question.
  WordingNotRead,      // "the words '{}' are not understood": a relation model's terms
  StateSetByWording,   // "the wording sets which state a stated quantity belongs to"
  ListForFormula,      // "it takes single values, not a list": a formula takes single values
  MeaningWord,         // "what the word '{}' changes is not understood"
  SituationNotStated,  // "the situation '{}' is not stated"
  AskedNotPartOf,      // "'{}' is not part of {}"
  // Lists written in running text.
  ListNotPerUnit,      // "the values of {} are not written in per unit"
  BusValueMissing,     // "no value is given for bus {}"
  BusValueTwice,       // "bus {} is given more than one value"
  BusOutsideNetwork,   // "bus {} is no bus of the network, or one whose value it computes"
  SlackNotItsBus,      // "the slack bus is bus {}, but it takes bus {} as its slack"
  LoadSignUnclear,     // "the load at bus {} is written with a sign, so its direction is not clear"
  LoadListUnplaced,    // "the values of {} are said of loads but of no bus each, so their signs are not clear"
  ListPairingUnclear,  // "which values of {} go together is not clear"
  ListLengthUnclear,   // "how many values {} holds is not clear"
  CostCurveUnclear,    // "the cost curve '{}' is not understood: {}"
  ChangeSignUnclear,   // "whether {} rises or falls is not clear"
  LineChargingUnclear,  // "the shunt charging of line {} is not clear"
  LineEndsUnclear,      // "which buses '{}' joins is not said"
  StepsUnequal,         // "the steps of {} are not all of one length"
  StepSignUnclear,      // "whether '{}' charges or discharges is not clear"
  NamedListUnclear,     // "which input each value listed as '{}' goes to is not clear"
  ValueGroupUnclear,    // "which inputs the values '{}' go to is not clear"
  // Signs and choices written in words.
  SignNotRead,  // "the sign that '{}' gives {} is not understood"
  ConventionContrary,  // "'{}' counts {} with the other sign than this capability does"
  NotAChoice,   // "'{}' is none of the choices of {}: {}"
  ChoiceContradicted,  // "'{}' says {} is {}, which the question also says is {}"
  DirectionsDisagree,  // "'{}' says two opposite directions"
  // Methods named.
  SeveralMethods,  // "the question names more than one method ({})"
  SeveralFaultTypes,  // "the question names more than one type of fault ({})"
  FaultTypeNotKnown,  // "'{}' is no type of fault it knows; the types are {}"
  FaultOnOtherPhases,  // "the fault is named on phases {}; its results are of one on phases {}"
  // Outcomes: why a question is not answered, each sentence a whole message.
  InputsMissing,          // "Add {}.": a reading lacks only inputs
  SolveRefused,           // "{}": the solve driver's own message (an input out of range)
  SeveralReadings,        // "This could be {}: choose one."
  NoReading,              // "No capability of this model fits this question{}. ..."
  AskedUnknownQuantity,   // the asked quantity is nothing any capability computes
  OutsideTheModel,        // the best reading takes none of the question's values
  QuestionTooLong,        // "The question is longer than {} characters."
  QuestionTooManyWords,   // "The question is too long to read."
  NoQuestion,             // "Type a question, e.g. one of the worked examples."
  NoCapabilityMatches,    // "No capability of this model matches these words. ..."
  DocumentedNotAnswered,  // a documented question the package does not answer
  DocumentedAmbiguous,    // documented questions of different capabilities match
  // The words bound to a value.
  UnknownValueWord,  // "I do not know what '{}' says about the {}"
  TimeSaidRelative,  // "'{}' asks of another time than the {} written; I do not move a time"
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
