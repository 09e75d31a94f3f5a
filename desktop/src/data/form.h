// The data model of a capability's compute form: one field per input, with
// its meaning, the SI unit of its kind, its type and choices, and a value
// and unit prefilled from the catalogue's worked example.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"

namespace desktop {

struct FormField {
  std::string symbol;   // the input's name in a request
  std::string meaning;  // one line shown beside the input
  std::string si_unit;  // of the input's kind; empty for a kind the model does not define
  std::string type;     // "number", "integer", "choice", "vector", "matrix", "edges", "boolean"
  std::vector<std::string> choices;
  std::string value;  // as the user edits it
  std::string unit;
  std::string example_value;  // as prefilled, to restore the worked example
  std::string example_unit;
  bool required = true;
};

struct CapForm {
  std::string key;
  std::vector<FormField> fields;  // in the model data's order of the inputs
  std::optional<std::string> target;
  std::optional<std::string> default_target;  // target as built
  std::string model_id;
  bool target_choice = false;  // whether the form offers a choice of target
};

// Whether a field has a unit box: its kind has an SI unit other than "1".
bool has_unit_box(const FormField& field);

// What a field sends for its value and unit boxes. A value box that ends in
// a unit (for example "400 V") is sent as it is when the unit box is blank
// or names the same unit; when the unit box names another unit the field is
// refused, since either unit may be the one meant. A bare number is sent
// with the unit box's unit; any other text goes with it for the engine to
// judge. A field without a unit box sends its value box alone.
struct FieldInput {
  std::string text;     // the request's input text; empty for a blank value box
  std::string refusal;  // why the field cannot be sent; empty when it can
};
FieldInput field_input(const FormField& field);

// The SI unit text of the model data's kind of that name ("1" for a
// dimensionless kind), or the empty text when the model has no such kind.
std::string kind_si_unit(const qv::ModelData& data, std::string_view kind);

// The compute form of a capability of the built-in model, prefilled from
// the catalogue's worked example; none when neither a relation nor a
// procedure of the model data has that key. Loads the model and the
// catalogue on first use; callable from any thread.
std::optional<CapForm> build_capability_screen(std::string_view key);

}  // namespace desktop
