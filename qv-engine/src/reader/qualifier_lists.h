// Values named by a list of qualifiers (qualifier_lists.cpp), and the value
// of a list with its unit that the other lists of named values read too
// (named_lists.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "reader/question_text.h"
#include "reader/reading_work.h"

namespace qv::list_reading {


// A value of a list: its number as written (without the sign a spelled
// word before it gave it, where that word is its name), its unit, whether
// a unit or per-unit mark follows it, and the tokens [first, end) it spans.
// The unit is the annotation's own, pointed at, not copied: every reading
// asks for the value at every token of the question.
class AnnotatedUnit {
 public:
  explicit AnnotatedUnit(const std::optional<UnitRun>& unit) : unit_(&unit) {}
  explicit operator bool() const { return unit_->has_value(); }
  const UnitRun* operator->() const { return &**unit_; }
  operator const std::optional<UnitRun>&() const { return *unit_; }

 private:
  const std::optional<UnitRun>* unit_;
};

struct NamedValue {
  std::string raw;
  AnnotatedUnit unit;
  bool marked = false;
  std::size_t first = 0, end = 0;
};

// The value of a list at p, with the unit or per-unit mark after it; none
// where p holds no number free to read, or a percent, or an exponent.
std::optional<NamedValue> named_value_at(const ReadingWork& work, std::size_t p);
// Whether named_value_at finds a value at p, without reading its unit.
bool named_value_starts_at(const ReadingWork& work, std::size_t p);
// The value as the input takes it: with its unit on an input of a kind
// with a dimension, else a plain number in the unit its meaning gives.
std::optional<InputValue> value_for(const ReadingWork& work, std::size_t input, const NamedValue& v);

// Values named by a list of qualifiers, in this order: one value said of
// every name listed before it ("positive, negative and zero sequence
// reactances of 0.1 pu each"), values listed before the names they are
// listed as ("sequence reactances 0.15, 0.15 and 0.35 pu (positive,
// negative, zero)"), and values after the first named by the one word
// that tells them from it ("positive-sequence reactance 0.15 pu, negative
// 0.15 pu and zero 0.08 pu").
void read_qualifier_lists(ReadingWork& work);

}  // namespace qv::list_reading
