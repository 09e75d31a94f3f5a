// What the recognisers found in a question, for the stages after them: the
// question's tokens as read (a number written in another form rebuilt as
// one number token) and typed spans over those tokens (a clock time, a UTC
// offset, a date, a value with a direction, a complex value, a value the
// reader cannot read). It is made once per question (annotate.h), before
// any capability is read; the readings only read it.
//
// Sections:
//   1. Spans
//   2. The annotation record
//   3. The question's annotation: a lone "C" read both ways
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Spans

enum class SpanKind : std::uint8_t {
  Number,      // a number written with a detached or spelled sign or thousands separators: "- 0.13", "1,500"
  ClockTime,   // "13:30", "1:30 pm", "13 h 30": value in decimal hours
  UtcOffset,   // "UTC-7", "UTC+5:30", "GMT+1": value in hours east of UTC
  DayOfYear,   // "21 June", "January 15": value the day number of a year of 365 days
  Direction,   // "33.9° S", "151.2 degrees east": value signed, positive towards `pole`
  Complex,     // "0.3 + j1.0 Ω", "j0.12": value the real part, imag the imaginary part
  Unreadable,  // a value the reader cannot read ("۱2", "- - 5"): text says what is written
  Contradicted,  // a value said with two opposite directions ("33.9° S (north)"): text says what is written
  UnitUnclear,  // a number with a unit whose case would tell two apart ("5 mw"): text the unit, unit its readings
};

struct Span {
  SpanKind kind = SpanKind::Number;
  std::size_t first = 0;  // the tokens [first, end) of the tokens as read
  std::size_t end = 0;
  double value = std::numeric_limits<double>::quiet_NaN();
  double imag = 0.0;  // Complex: the imaginary part
  // Direction: the pole its value is positive towards ("north", "east").
  std::string pole;
  // Complex: the unit written after it ("Ω"), or "".
  std::string unit;
  // The span as written: the number texts of its parts for the request
  // (Complex: real part, then imaginary part, each as written), or the
  // whole for a doubt (Unreadable).
  std::string text;
  std::string imag_text;
};

// ---------------------------------------------------------------------------
// 2. The annotation record

struct Annotation {
  std::vector<AskToken> tokens;  // the question's tokens as read
  std::vector<Span> spans;       // in question order, never overlapping
  // For each token, the index of the span that covers it, or none.
  std::vector<std::optional<std::size_t>> span_of;

  const Span* span_at(std::size_t token) const {
    return token < span_of.size() && span_of[token] ? &spans[*span_of[token]] : nullptr;
  }
};

// ---------------------------------------------------------------------------
// 3. The question's annotation: a lone "C" read both ways

// A lone "C" after a number ("15 C") is a charge in coulombs as written, and
// degrees Celsius to a capability that reads no charge (reads_c_as_celsius,
// recognisers.h). A question that has one is annotated both ways, since
// the unit read changes what the tokens around it are ("5 C·m" is one unit
// in coulombs, "degC" and two more tokens in Celsius); each reading takes
// the annotation its capability reads.
struct QuestionAnnotation {
  Annotation as_written;
  std::optional<Annotation> c_as_celsius;  // none when no "C" reads as Celsius

  const Annotation& read_by(bool c_is_celsius) const {
    return c_is_celsius && c_as_celsius ? *c_as_celsius : as_written;
  }
};

}  // namespace qv
