// The capability catalogue: the desktop's description of each capability
// (title, purpose, equation, conditions, outputs, worked question and
// example, explanation templates), read from the JSON document that the
// model's record carries.
//
// Sections:
//   1. Records
//   2. Reading a catalogue text
//   3. The once-per-process store
//
// The catalogue is display data: the engine never reads it, and the inputs
// of a capability, their kinds and its procedure come from the model data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/json.h"

namespace desktop {

// ---------------------------------------------------------------------------
// 1. Records

// One styled run of the plain-text equation: 0 plain, 1 superscript,
// 2 subscript; any other style (up to 255) is drawn as plain.
struct EqRun {
  std::string text;
  std::uint8_t style = 0;
};

struct Output {
  std::string symbol;  // as the procedure names it
  std::string meaning;
  std::string unit;
};

// A worked example's value and unit texts for one input.
struct ExampleValue {
  std::string value;
  std::string unit;
};

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqRun> eq;
  std::optional<qv::JsonValue> math;  // a math tree, kept as read
  std::vector<qv::JsonValue> conditions;
  // Typeset forms of the conditions by position; none leaves the condition
  // as text.
  std::vector<std::optional<qv::JsonValue>> cond_math;
  std::vector<Output> outputs;
  std::string question;
  std::optional<std::string> target;
  std::unordered_map<std::string, ExampleValue> example;  // by input symbol
};

// The explanation templates of one capability.
struct Explain {
  std::optional<std::string> standard;  // a paragraph
  std::optional<std::string> brief;     // one sentence; the document's "short"
};

struct Catalog {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  std::unordered_map<std::string, CapData> caps;     // by capability key
  std::unordered_map<std::string, Explain> explain;  // by capability key
};

// ---------------------------------------------------------------------------
// 2. Reading

// Reads a catalogue text. Rules: strict JSON nesting at most 127 levels;
// keys matched exactly, unknown keys skipped; a known key twice in one
// record refused (in the maps "caps", "explain" and "example" the later
// entry wins); "id", "display", "caps" and a capability's "name" required,
// everything else defaulted; null only for "math", "target", "short",
// "standard", an element of "cond_math" (all meaning absent) and inside a
// math tree or a condition; an "eq" style a whole number 0..255; an "eq" run
// and an example value exactly two elements; CapData, Output and Explain
// may be arrays of their fields in declaration order. The fault names the
// place and the rule broken.
qv::Result<Catalog, std::string> read_catalog(std::string_view text);

// The catalogue of a bundled text: the catalogue read, or, for a text that
// does not read, the empty catalogue after the line "the bundled catalogue
// is valid: <fault>" on standard error. The catalogue is built into the
// program, so a fault is a defect of the build; the program still goes on,
// with every lookup empty.
Catalog load_catalog_text(std::string_view text);

// ---------------------------------------------------------------------------
// 3. The store

// The catalogue of the model at `position` of the program's model records,
// read on the first call for that position (concurrent first callers wait)
// and shared read-only until the process ends. A position past the records
// is a programming fault (qv::ProgrammingFault).
const Catalog& catalog_for_model(std::size_t position);

// The capability's catalogue data in the catalogue of the model at
// position 0, or null when the catalogue has no such key.
const CapData* find_capability(std::string_view key);

}  // namespace desktop
