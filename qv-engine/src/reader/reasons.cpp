// The sentences of the reasons for doubt, one row per code.
#include "reader/reasons.h"

#include <array>
#include <cstddef>

#include "base/text.h"
#include "base/utf8.h"

namespace qv {

namespace {

// Most characters of a word quoted in a doubt's sentence; a longer one (a
// list of hundreds of values written out) is cut with "…", so that the
// message stays one a user reads.
constexpr std::size_t kMaxDoubtWordChars = 120;

// Ties a code to its short name and its sentence. The code is stored although the row's index
// already gives it, so that rows_in_enum_order can compare the two at compile time. Both views
// point at string literals, which live as long as the program, so reason_name and reason_sentence
// can hand them out without a copy.
struct ReasonRow {
  Reason reason;
  // The checks after the table compare only the codes, so this text has to be kept in step with
  // its enumerator by hand.
  std::string_view name;
  // A template whose "{}" marks carry no index: make_doubt fills them strictly from left to right.
  // Rewording a sentence so that its marks change places therefore means changing the order of the
  // words at each make_doubt call with that code. GivenTwoValues, for instance, takes the quantity
  // first and then its two values.
  std::string_view sentence;
};

// In the order of the enum, so that a code is its row's index.
constexpr std::array kReasons{
    ReasonRow{Reason::ValuesUnplaced, "values_unplaced", "it is not clear what {} {} for"},
    ReasonRow{Reason::ExpressionNotRead, "expression_not_read", "the value of {} is written as more than one word"},
    ReasonRow{Reason::NeedsUnitOfKind, "needs_unit_of_kind", "{} is written without its unit"},
    ReasonRow{Reason::PureNumberWithUnit, "pure_number_with_unit",
              "{} is a plain number, but a unit is written after it"},
    ReasonRow{Reason::GivenTwice, "given_twice", "{} is given twice"},
    ReasonRow{Reason::PairsOnlyByForm, "pairs_only_by_form",
              "points written as pairs are read with the units of their two values said, as in "
              "'(3, 0), (6, 200) in (m/s, kW)'; or give them as two lists"},
    ReasonRow{Reason::ListNotNumbers, "list_not_numbers", "a list holds something other than numbers"},
    ReasonRow{Reason::ListsUnclear, "lists_unclear", "which list is which is not clear from the words before them"},
    ReasonRow{Reason::ListUnitNotRead, "list_unit_not_read",
              "the values in '{}' do not fit {}, which takes another unit"},
    ReasonRow{Reason::WordsDescribeResult, "words_describe_result",
              "check that {} is {}: the words before it name a result"},
    ReasonRow{Reason::SeveralValues, "several_values", "several values are written for {}"},
    ReasonRow{Reason::OtherQuantity, "other_quantity", "'{}' is the {}, not {}"},
    ReasonRow{Reason::AssumptionDiffers, "assumption_differs", "'{}' is not what it assumes ({})"},
    ReasonRow{Reason::SubjectNotModelled, "subject_not_modelled", "the question is about the {}, which it does not model"},
    ReasonRow{Reason::MalformedNumber, "malformed_number", "'{}' is not a number"},
    ReasonRow{Reason::UnitCaseUnclear, "unit_case_unclear", "'{}' may be {}; write the unit with its capitals"},
    ReasonRow{Reason::OptionalMentioned, "optional_mentioned", "'{}' refers to {}, which is given no value"},
    ReasonRow{Reason::OtherKindThanDefault, "other_kind_than_default",
              "'{}' is not {}, which {} is by default: give the {}"},
    ReasonRow{Reason::GivenTwoValues, "given_two_values", "{} is given twice, as {} and as {}"},
    ReasonRow{Reason::OneValueTwoInputs, "one_value_two_inputs", "it is not clear whether {} is {} or {}"},
    ReasonRow{Reason::NoResultNamed, "no_result_named", "the question does not say which of its results to give{}"},
    ReasonRow{Reason::AskedOutputTied, "asked_output_tied", "'{}' could be {}, and the question does not say which"},
    ReasonRow{Reason::UnsaidQualifier, "unsaid_qualifier",
              "its result is the '{}' one, which the question does not say"},
    ReasonRow{Reason::UnmentionedWord, "unmentioned_word", "it knows nothing of '{}'"},
    ReasonRow{Reason::UntoldDifference, "untold_difference", "the question does not say '{}', which tells it from {}"},
    ReasonRow{Reason::NoAskedQuantity, "no_asked_quantity", "the question does not say what to compute"},
    ReasonRow{Reason::BareWord, "bare_word", "'{}' alone gives no value to compute from; say what is asked and give its values"},
    ReasonRow{Reason::DefaultsOfUnnamed, "defaults_of_unnamed",
              "no value is given, and the question does not name it: its defaults alone would answer"},
    ReasonRow{Reason::AskedIsInput, "asked_is_input", "the question asks for {}, which is one of its inputs"},
    ReasonRow{Reason::AskedAsSymbol, "asked_as_symbol", "the question names what it asks for only by the symbol '{}'"},
    ReasonRow{Reason::AskedNotCapabilityWord, "asked_not_capability_word", "it has no result called '{}'"},
    ReasonRow{Reason::ComplementNotNamed, "complement_not_named", "it has no result of '{}'"},
    ReasonRow{Reason::AskedUnitNotGiven, "asked_unit_not_given", "the answer is asked in '{}', which is no unit of {}"},
    ReasonRow{Reason::AskedInTwoUnits, "asked_in_two_units", "the answer is asked in '{}' and in '{}'"},
    ReasonRow{Reason::TwoResultsAsked, "two_results_asked",
              "the question asks for '{}' and for '{}': ask for one at a time"},
    ReasonRow{Reason::AskedNotComputed, "asked_not_computed", "{} cannot be computed from the values given"},
    ReasonRow{Reason::AskedInverse, "asked_inverse", "'{}' is the inverse of {}, which it does not give"},
    ReasonRow{Reason::AskedWhatIsNeeded, "asked_what_is_needed",
              "the question asks how many '{}' are '{}', which is none of its results"},
    ReasonRow{Reason::MethodNotOffered, "method_not_offered", "it offers no method '{}'; it offers {}"},
    ReasonRow{Reason::MethodOfOther, "method_of_other", "'{}' is a method of {}, not of this one"},
    ReasonRow{Reason::MethodUnstated, "method_unstated", "the question does not say which model to use ({})"},
    ReasonRow{Reason::FaultTypeUnstated, "fault_type_unstated", "the question does not say which fault it is ({})"},
    ReasonRow{Reason::FaultTypeOfOther, "fault_type_of_other",
              "the question is about a {} fault, which it does not compute"},
    ReasonRow{Reason::WordingNotRead, "wording_not_read", "the words '{}' are not understood"},
    ReasonRow{Reason::StateSetByWording, "state_set_by_wording",
              "the wording sets which state a stated quantity belongs to"},
    ReasonRow{Reason::ListForFormula, "list_for_formula", "it takes single values, not a list"},
    ReasonRow{Reason::MeaningWord, "meaning_word", "what the word '{}' changes is not understood"},
    ReasonRow{Reason::SituationNotStated, "situation_not_stated", "the situation '{}' is not stated"},
    ReasonRow{Reason::AskedNotPartOf, "asked_not_part_of", "'{}' is not part of {}"},
    ReasonRow{Reason::ListNotPerUnit, "list_not_per_unit", "the values of {} are not written in per unit"},
    ReasonRow{Reason::BusValueMissing, "bus_value_missing", "no value is given for bus {}"},
    ReasonRow{Reason::BusValueTwice, "bus_value_twice", "bus {} is given more than one value"},
    ReasonRow{Reason::BusOutsideNetwork, "bus_outside_network",
              "bus {} is no bus of the network, or one whose value it computes"},
    ReasonRow{Reason::SlackNotItsBus, "slack_not_its_bus", "the slack bus is bus {}, but it takes bus {} as its slack"},
    ReasonRow{Reason::LoadSignUnclear, "load_sign_unclear",
              "the load at bus {} is written with a sign, so its direction is not clear"},
    ReasonRow{Reason::LoadListUnplaced, "load_list_unplaced",
              "the values of {} are said of loads but of no bus each, so their signs are not clear"},
    ReasonRow{Reason::ListPairingUnclear, "list_pairing_unclear", "which values of {} go together is not clear"},
    ReasonRow{Reason::ListLengthUnclear, "list_length_unclear", "how many values {} holds is not clear"},
    ReasonRow{Reason::CostCurveUnclear, "cost_curve_unclear", "the cost curve '{}' is not understood: {}"},
    ReasonRow{Reason::ChangeSignUnclear, "change_sign_unclear", "whether {} rises or falls is not clear"},
    ReasonRow{Reason::LineChargingUnclear, "line_charging_unclear", "the shunt charging of line {} is not clear"},
    ReasonRow{Reason::LineEndsUnclear, "line_ends_unclear", "which buses '{}' joins is not said"},
    ReasonRow{Reason::StepsUnequal, "steps_unequal", "the steps of {} are not all of one length"},
    ReasonRow{Reason::StepSignUnclear, "step_sign_unclear", "whether '{}' charges or discharges is not clear"},
    ReasonRow{Reason::NamedListUnclear, "named_list_unclear",
              "which input each value listed as '{}' goes to is not clear"},
    ReasonRow{Reason::ValueGroupUnclear, "value_group_unclear", "which inputs the values '{}' go to is not clear"},
    ReasonRow{Reason::SignNotRead, "sign_not_read", "the sign that '{}' gives {} is not understood"},
    ReasonRow{Reason::ConventionContrary, "convention_contrary",
              "'{}' counts {} with the other sign than this capability does"},
    ReasonRow{Reason::NotAChoice, "not_a_choice", "'{}' is none of the choices of {}: {}"},
    ReasonRow{Reason::ChoiceContradicted, "choice_contradicted",
              "'{}' says {} is {}, which the question also says is {}"},
    ReasonRow{Reason::DirectionsDisagree, "directions_disagree", "'{}' says two opposite directions"},
    ReasonRow{Reason::SeveralMethods, "several_methods", "the question names more than one method ({})"},
    ReasonRow{Reason::SeveralFaultTypes, "several_fault_types", "the question names more than one type of fault ({})"},
    ReasonRow{Reason::FaultTypeNotKnown, "fault_type_not_known",
              "'{}' is no type of fault it knows; the types are {}"},
    ReasonRow{Reason::FaultOnOtherPhases, "fault_on_other_phases",
              "the fault is named on phases {}; its results are of one on phases {}"},
    ReasonRow{Reason::InputsMissing, "inputs_missing", "Add {}."},
    ReasonRow{Reason::SolveRefused, "solve_refused", "{}"},
    ReasonRow{Reason::SeveralReadings, "several_readings", "This could be {}: choose one."},
    ReasonRow{Reason::NoReading, "no_reading",
              "No capability of this model fits this question{}. Search the capabilities, or start from a worked "
              "example."},
    ReasonRow{Reason::AskedUnknownQuantity, "asked_unknown_quantity",
              "No capability of this model fits this question{}. Search the capabilities, or start from a worked "
              "example."},
    ReasonRow{Reason::OutsideTheModel, "outside_the_model",
              "No capability of this model fits this question{}. Search the capabilities, or start from a worked "
              "example."},
    ReasonRow{Reason::QuestionTooLong, "question_too_long", "The question is longer than {} characters."},
    ReasonRow{Reason::QuestionTooManyWords, "question_too_many_words", "The question is too long to read."},
    ReasonRow{Reason::NoQuestion, "no_question", "Type a question, e.g. one of the worked examples."},
    ReasonRow{Reason::NoCapabilityMatches, "no_capability_matches",
              "No capability of this model matches these words. Search the capabilities, or start from a worked "
              "example."},
    ReasonRow{Reason::DocumentedNotAnswered, "documented_not_answered",
              "This model does not answer this question: see the capability's guide for what it computes."},
    ReasonRow{Reason::DocumentedAmbiguous, "documented_ambiguous",
              "This question matches examples of different capabilities: choose one."},
    ReasonRow{Reason::UnknownValueWord, "unknown_value_word", "I do not know what '{}' says about the {}"},
    ReasonRow{Reason::TimeSaidRelative, "time_said_relative",
              "'{}' asks of another time than the {} written; I do not move a time"},
};

// Compares each row's stored code with its position. The enum sets no explicit values, so its
// codes count up from 0. If the first two rows changed places, index 0 would hold
// ExpressionNotRead, whose value is 1, and the result would be false.
constexpr bool rows_in_enum_order() {
  // Runs over the rows and not over the enum, so a code at the end of the enum that has no row
  // goes unnoticed here; the second static_assert below covers that case.
  for (std::size_t i = 0; i < kReasons.size(); ++i)
    if (static_cast<std::size_t>(kReasons[i].reason) != i) return false;
  return true;
}
// row_of indexes the table without looking at the stored code, so a row out of place would give
// one reason the name and sentence of another. This stops the build instead.
static_assert(rows_in_enum_order(), "every reason has its row, in the order of the enum");
// Indexes start at 0, so the value of the last code plus one is the number of rows. The last code
// is named here by hand: a code added after it in the enum needs a row at the end of the table and
// has to replace TimeSaidRelative in this line, since the check looks no further than the code it
// names.
static_assert(static_cast<std::size_t>(Reason::TimeSaidRelative) + 1 == kReasons.size(), "the last reason has a row");

// Finds the row by index alone, with no search and no range test, which the two static_asserts
// above make possible. The argument has to be one of the enumerators; a number cast to Reason from
// elsewhere may lie past the end of the table. The reference stays valid for the whole program, as
// the table is a constant.
const ReasonRow& row_of(Reason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

}  // namespace

// The view points into the constant table, so callers may keep it without copying.
std::string_view reason_name(Reason reason) { return row_of(reason).name; }

// Gives the template with its marks still in it, such as "Add {}." for InputsMissing. Text meant
// for a user comes from make_doubt, which fills the marks.
std::string_view reason_sentence(Reason reason) { return row_of(reason).sentence; }

// Built from the table, so a new row shows up here without a change. The order of the enum follows
// from the order of the rows, which is checked at compile time.
std::vector<Reason> every_reason() {
  std::vector<Reason> reasons;
  for (const ReasonRow& row : kReasons) reasons.push_back(row.reason);
  return reasons;
}

// Walks the template once, copying the text between the marks and putting the next word at each
// mark. GivenTwoValues with "the speed", "3 m/s" and "4 m/s" becomes "the speed is given twice, as
// 3 m/s and as 4 m/s". The doubt keeps its own copies of the words, uncut even where the sentence
// shows them shortened, so the views passed in need to live only until the call returns.
Doubt make_doubt(Reason reason, std::initializer_list<std::string_view> words) {
  const std::string_view sentence = reason_sentence(reason);
  std::string text;
  // Moves on only when a mark takes a word, so words left over at the end never reach the text,
  // though they are still stored in the doubt's list.
  auto word = words.begin();
  // Index in the template of the first character not yet copied or skipped.
  std::size_t from = 0;
  // The search runs over the template and not over the text being built, so a "{}" inside a user's
  // word is kept as plain characters. For "{} is given twice" the first search finds 0 and sets
  // from to 2; the next finds nothing and the loop ends.
  for (std::size_t at = sentence.find("{}"); at != std::string_view::npos; at = sentence.find("{}", from)) {
    // The length is zero when the sentence starts with a mark, and then nothing is added.
    text += sentence.substr(from, at - from);
    // When the words have run out, the mark disappears and nothing takes its place. NoResultNamed
    // relies on this: its mark follows "give" directly, so the sentence still ends well without a
    // word, and a word passed for it has to bring its own leading blank.
    if (word != words.end()) text += utf8::shortened(*word++, kMaxDoubtWordChars);
    // Steps over the two characters of "{}"; without this the next search would find the same mark
    // again and the loop would not end.
    from = at + 2;
  }
  // Adds what follows the last mark. For a sentence without marks the loop body never runs, from
  // is still 0, and this line copies the whole sentence.
  text += sentence.substr(from);
  // A word with blanks of its own (a meaning without its remarks) leaves no
  // doubled blank in the message.
  return {reason, single_blanks(text), std::vector<std::string>(words.begin(), words.end())};
}

// Copies one text per doubt and keeps repeats, so entry i belongs to doubt i, and no doubts give
// an empty list.
std::vector<std::string> doubt_texts(const std::vector<Doubt>& doubts) {
  std::vector<std::string> texts;
  for (const Doubt& d : doubts) texts.push_back(d.text);
  return texts;
}

// A doubt stores its code but not the name, so each name is looked up in the table. For the same
// doubts, entry i here and entry i of doubt_texts describe the same doubt.
std::vector<std::string> doubt_names(const std::vector<Doubt>& doubts) {
  std::vector<std::string> names;
  // reason_name returns a view, and std::string is built from a view only explicitly, so push_back
  // would not accept it here.
  for (const Doubt& d : doubts) names.emplace_back(reason_name(d.reason));
  return names;
}

}  // namespace qv
