// The table the placing (placing.cpp) decides from: the numbers a question
// states as its rows, the number inputs of one capability not yet placed as
// its columns, and for every number and input it fits the features the
// assignment (assignment.h) weighs: what the number's words, its unit, its
// name and its place say of that input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reader/assignment.h"
#include "reader/declaration_words.h"
#include "reader/quantity_relations.h"
#include "reader/reading_work.h"
#include "reader/stated_numbers.h"

namespace qv {

struct NumberTable {
  std::vector<StatedNumber> numbers;             // rows
  std::vector<const InputDecl*> inputs;          // columns
  std::vector<const InputWords*> input_words;    // per column
  std::vector<std::vector<bool>> fits;           // [row][column], set by number_features
  // The numbers a phrase after them names an input by, as (number position,
  // input index): read once with the table, for the check of an input named
  // twice and for every feature table of it.
  std::vector<std::pair<std::size_t, std::size_t>> closing_namings;
};

// What the number is said to be against what the input is
// (quantity_relations.h); no relation for a value per a thing the input is
// of, and no factor for a relation with an offset the number is not written
// in the input's unit for.
QuantityRelation relation_to(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                             const InputWords& words);
// The numbers the question states that no step took, with their words (the
// things it names, mentions, scoping them), and the number inputs not yet
// proposed, with the numbers a phrase after them names an input by; fits
// left empty.
NumberTable number_table(const ReadingWork& work, const std::vector<ThingMention>& mentions);
// The symbol of an input that two numbers name each by a phrase after it
// that ends the input's meaning word for word ("8 m between a and b ... 11
// m between a and b"): the question gives it twice; none otherwise.
std::optional<std::string> input_named_twice_by_closing_phrases(const ReadingWork& work, const NumberTable& table);
// Sets table.fits and returns the feature table of its numbers and inputs;
// a cell of a number that does not fit its input is left as constructed.
FeatureTable number_features(const ReadingWork& work, NumberTable& table);

}  // namespace qv
