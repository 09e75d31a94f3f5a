// The sentences of the reasons for doubt, one row per code.
#include "reader/reasons.h"

#include <array>
#include <cstddef>

namespace qv {

namespace {

struct ReasonRow {
  Reason reason;
  std::string_view name;
  std::string_view sentence;
};

// In the order of the enum, so that a code is its row's index.
constexpr std::array kReasons{
    ReasonRow{Reason::ValuesUnplaced, "values_unplaced", "{} stated value(s) could not be placed"},
    ReasonRow{Reason::ExpressionNotRead, "expression_not_read", "{} is written as an expression this reader does not read"},
    ReasonRow{Reason::NeedsUnitOfKind, "needs_unit_of_kind", "{} needs a unit of its kind"},
    ReasonRow{Reason::PureNumberWithUnit, "pure_number_with_unit", "{} is a pure number, but a unit is written after it"},
    ReasonRow{Reason::GivenTwice, "given_twice", "{} is given twice"},
    ReasonRow{Reason::PairsOnlyByForm, "pairs_only_by_form", "points written as pairs are read only by a documented form"},
    ReasonRow{Reason::ListNotNumbers, "list_not_numbers", "a list that is not a list of numbers"},
    ReasonRow{Reason::ListsUnclear, "lists_unclear", "which list is which is not clear from the words before them"},
    ReasonRow{Reason::ListUnitNotRead, "list_unit_not_read",
              "the list in '{}' is not read: {} takes its values in another unit"},
    ReasonRow{Reason::WordsDescribeResult, "words_describe_result", "the words before {} describe a result, not {}"},
    ReasonRow{Reason::SeveralValues, "several_values", "several values of {} are written"},
    ReasonRow{Reason::OtherQuantity, "other_quantity", "'{}' is said of the {}, which is not the input {}"},
    ReasonRow{Reason::MalformedNumber, "malformed_number", "'{}' is not a number this reader reads"},
    ReasonRow{Reason::UnitCaseUnclear, "unit_case_unclear", "'{}' may be {}; write the unit with its capitals"},
    ReasonRow{Reason::OptionalMentioned, "optional_mentioned",
              "the question mentions '{}' of the optional input {}, which is not read"},
    ReasonRow{Reason::NoResultNamed, "no_result_named",
              "the question does not name a result this capability gives{}"},
    ReasonRow{Reason::AskedOutputTied, "asked_output_tied",
              "the asked '{}' could be {}, and the question does not say which"},
    ReasonRow{Reason::UnsaidQualifier, "unsaid_qualifier", "the result is the '{}' one, which the question does not say"},
    ReasonRow{Reason::UnmentionedWord, "unmentioned_word",
              "the question asks about '{}', which this capability does not mention"},
    ReasonRow{Reason::UntoldDifference, "untold_difference",
              "the question does not say '{}', which tells this capability from {}"},
    ReasonRow{Reason::NoAskedQuantity, "no_asked_quantity", "the question does not say which quantity it asks for"},
    ReasonRow{Reason::BareWord, "bare_word", "'{}' alone gives no value to compute from; say what is asked and give its values"},
    ReasonRow{Reason::AskedIsInput, "asked_is_input", "the asked quantity is the input {}"},
    ReasonRow{Reason::AskedAsSymbol, "asked_as_symbol", "the asked quantity is written as the symbol '{}'"},
    ReasonRow{Reason::AskedNotCapabilityWord, "asked_not_capability_word",
              "the asked '{}' is not a word of this capability"},
    ReasonRow{Reason::ComplementNotNamed, "complement_not_named",
              "the question asks about a result of '{}', which this capability does not name"},
    ReasonRow{Reason::AskedUnitNotGiven, "asked_unit_not_given",
              "the answer is asked in '{}', which is no unit of the asked {}"},
    ReasonRow{Reason::AskedNotComputed, "asked_not_computed", "the asked {} is not computed from the values given"},
    ReasonRow{Reason::MethodNotOffered, "method_not_offered",
              "the method '{}' is not one this capability offers; it offers {}"},
    ReasonRow{Reason::MethodOfOther, "method_of_other", "'{}' is a method of {}, not of this capability"},
    ReasonRow{Reason::MethodUnstated, "method_unstated", "the question does not say which model it is ({})"},
    ReasonRow{Reason::FaultTypeUnstated, "fault_type_unstated", "the question does not say which fault it is ({})"},
    ReasonRow{Reason::FaultTypeOfOther, "fault_type_of_other", "the question is about a {} fault, not this capability's"},
    ReasonRow{Reason::WordingNotRead, "wording_not_read", "the wording '{}' is not read by this reader"},
    ReasonRow{Reason::StateSetByWording, "state_set_by_wording",
              "the wording sets which state a stated quantity belongs to"},
    ReasonRow{Reason::ListForFormula, "list_for_formula", "a list of values"},
    ReasonRow{Reason::MeaningWord, "meaning_word",
              "the word '{}' changes the meaning in a way this reader does not read"},
    ReasonRow{Reason::SituationNotStated, "situation_not_stated", "the situation '{}' is not stated"},
    ReasonRow{Reason::AskedNotPartOf, "asked_not_part_of", "the asked '{}' is not part of {}"},
    ReasonRow{Reason::ListNotPerUnit, "list_not_per_unit", "the values of {} are not written in per unit"},
    ReasonRow{Reason::BusValueMissing, "bus_value_missing", "no value is given for bus {}"},
    ReasonRow{Reason::BusValueTwice, "bus_value_twice", "bus {} is given more than one value"},
    ReasonRow{Reason::BusOutsideNetwork, "bus_outside_network",
              "bus {} is no bus of the network, or one whose value this capability computes"},
    ReasonRow{Reason::SlackNotItsBus, "slack_not_its_bus",
              "the slack bus is bus {}, but this capability takes bus {} as its slack"},
    ReasonRow{Reason::LoadSignUnclear, "load_sign_unclear",
              "the load at bus {} is written with a sign, so its direction is not clear"},
    ReasonRow{Reason::ListPairingUnclear, "list_pairing_unclear", "which values of {} go together is not clear"},
    ReasonRow{Reason::ListLengthUnclear, "list_length_unclear", "how many values {} holds is not clear"},
    ReasonRow{Reason::CostCurveUnclear, "cost_curve_unclear", "the cost curve '{}' is not read: {}"},
    ReasonRow{Reason::ChangeSignUnclear, "change_sign_unclear", "whether {} rises or falls is not clear"},
    ReasonRow{Reason::LineChargingUnclear, "line_charging_unclear", "the shunt charging of line {} is not clear"},
    ReasonRow{Reason::StepsUnequal, "steps_unequal", "the steps of {} are not all of one length"},
    ReasonRow{Reason::NamedListUnclear, "named_list_unclear",
              "which input each value listed as '{}' goes to is not clear"},
    ReasonRow{Reason::ValueGroupUnclear, "value_group_unclear", "which inputs the values '{}' go to is not clear"},
    ReasonRow{Reason::SignNotRead, "sign_not_read", "the sign that '{}' gives {} is not read"},
    ReasonRow{Reason::NotAChoice, "not_a_choice", "'{}' is none of the choices of {}: {}"},
    ReasonRow{Reason::ChoiceContradicted, "choice_contradicted",
              "'{}' says {} is {}, which the question also says is {}"},
    ReasonRow{Reason::DirectionsDisagree, "directions_disagree", "'{}' says two opposite directions"},
    ReasonRow{Reason::SeveralMethods, "several_methods", "the question names more than one method ({})"},
    ReasonRow{Reason::SeveralFaultTypes, "several_fault_types", "the question names more than one type of fault ({})"},
    ReasonRow{Reason::FaultTypeNotKnown, "fault_type_not_known",
              "'{}' is no type of fault this reader knows; the types are {}"},
    ReasonRow{Reason::InputsMissing, "inputs_missing", "Add {}."},
    ReasonRow{Reason::SolveRefused, "solve_refused", "{}"},
    ReasonRow{Reason::SeveralReadings, "several_readings", "This could be {}: choose one."},
    ReasonRow{Reason::NoReading, "no_reading",
              "No capability of this model reads this question{}. Search the capabilities, or use a documented example."},
    ReasonRow{Reason::AskedUnknownQuantity, "asked_unknown_quantity",
              "No capability of this model reads this question{}. Search the capabilities, or use a documented example."},
    ReasonRow{Reason::OutsideTheModel, "outside_the_model",
              "No capability of this model reads this question{}. Search the capabilities, or use a documented example."},
    ReasonRow{Reason::QuestionTooLong, "question_too_long", "The question is longer than {} characters."},
    ReasonRow{Reason::QuestionTooManyWords, "question_too_many_words", "The question is too long to read."},
    ReasonRow{Reason::NoQuestion, "no_question", "Type a question, e.g. one of the documented examples."},
    ReasonRow{Reason::NoCapabilityMatches, "no_capability_matches",
              "No capability of this model matches these words. Search the capabilities or use one of the documented "
              "examples."},
    ReasonRow{Reason::DocumentedNotAnswered, "documented_not_answered",
              "This documented question is not answered by the package: see the capability's guide for what it "
              "computes."},
    ReasonRow{Reason::DocumentedAmbiguous, "documented_ambiguous",
              "This question matches documented questions of different capabilities, or reads its values "
              "differently: choose one."},
};

constexpr bool rows_in_enum_order() {
  for (std::size_t i = 0; i < kReasons.size(); ++i)
    if (static_cast<std::size_t>(kReasons[i].reason) != i) return false;
  return true;
}
static_assert(rows_in_enum_order(), "every reason has its row, in the order of the enum");
static_assert(static_cast<std::size_t>(Reason::DocumentedAmbiguous) + 1 == kReasons.size(), "the last reason has a row");

const ReasonRow& row_of(Reason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

}  // namespace

std::string_view reason_name(Reason reason) { return row_of(reason).name; }

std::string_view reason_sentence(Reason reason) { return row_of(reason).sentence; }

std::vector<Reason> every_reason() {
  std::vector<Reason> reasons;
  for (const ReasonRow& row : kReasons) reasons.push_back(row.reason);
  return reasons;
}

Doubt make_doubt(Reason reason, std::initializer_list<std::string_view> words) {
  const std::string_view sentence = reason_sentence(reason);
  std::string text;
  auto word = words.begin();
  std::size_t from = 0;
  for (std::size_t at = sentence.find("{}"); at != std::string_view::npos; at = sentence.find("{}", from)) {
    text += sentence.substr(from, at - from);
    if (word != words.end()) text += *word++;
    from = at + 2;
  }
  text += sentence.substr(from);
  return {reason, std::move(text), std::vector<std::string>(words.begin(), words.end())};
}

std::vector<std::string> doubt_texts(const std::vector<Doubt>& doubts) {
  std::vector<std::string> texts;
  for (const Doubt& d : doubts) texts.push_back(d.text);
  return texts;
}

std::vector<std::string> doubt_names(const std::vector<Doubt>& doubts) {
  std::vector<std::string> names;
  for (const Doubt& d : doubts) names.emplace_back(reason_name(d.reason));
  return names;
}

}  // namespace qv
