#include "data/form.h"

#include <algorithm>

#include "base/text.h"
#include "data/catalog.h"
#include "framework/lib.h"
#include "model/units.h"

namespace desktop {

namespace {

// Fills value and unit from the worked example, then keeps copies of both
// so that the example can be restored after editing.
void prefill(FormField& field, const CapData* cap) {
  field.unit = field.si_unit;
  if (cap) {
    auto it = cap->example.find(field.symbol);
    if (it != cap->example.end()) {
      field.value = it->second.value;
      if (!it->second.unit.empty()) field.unit = it->second.unit;
    }
  }
  field.example_value = field.value;
  field.example_unit = field.unit;
}

CapForm relation_form(const qv::ModelData& data, const qv::RelationRecord& relation, const CapData* cap) {
  CapForm form;
  for (const auto& variable : relation.symbols) {
    FormField field;
    field.symbol = variable.name;
    field.si_unit = kind_si_unit(data, variable.kind);
    field.type = "number";
    field.meaning = variable.desc;
    if (field.meaning.empty()) {
      field.meaning = variable.kind;
      std::replace(field.meaning.begin(), field.meaning.end(), '_', ' ');
    }
    field.required = !variable.default_value.has_value();
    prefill(field, cap);
    form.fields.push_back(std::move(field));
  }
  const bool target_is_variable =
      cap && cap->target &&
      std::any_of(relation.symbols.begin(), relation.symbols.end(),
                  [&](const qv::RelationSymbol& s) { return s.name == *cap->target; });
  form.target = target_is_variable ? *cap->target : relation.lhs;
  form.target_choice = true;
  return form;
}

CapForm procedure_form(const qv::ModelData& data, const qv::ProcedureRecord& procedure, const CapData* cap) {
  CapForm form;
  for (const auto& input : procedure.inputs) {
    FormField field;
    field.symbol = input.symbol;
    field.meaning = input.meaning;
    field.choices = input.choices;
    field.required = input.required;
    field.type = input.type.empty() ? "number" : input.type;
    field.si_unit = kind_si_unit(data, input.kind);
    prefill(field, cap);
    form.fields.push_back(std::move(field));
  }
  return form;
}

}  // namespace

bool has_unit_box(const FormField& field) { return !field.si_unit.empty() && field.si_unit != "1"; }

FieldInput field_input(const FormField& field) {
  const std::string_view value = qv::strip_white_space(field.value);
  if (value.empty()) return {};
  if (!has_unit_box(field)) return {std::string(value), {}};
  const std::string_view unit = qv::strip_white_space(field.unit);
  if (unit.empty()) return {std::string(value), {}};
  const auto number = qv::split_quantity_str(value, "");
  const std::string_view written = number ? std::string_view(number->second) : std::string_view();
  const qv::TextResult<qv::ParsedUnit> written_unit = qv::parse_unit(written);
  if (written.empty() || !written_unit.ok()) return {std::string(value) + " " + std::string(unit), {}};
  const qv::TextResult<qv::ParsedUnit> box_unit = qv::parse_unit(unit);
  const bool same = box_unit.ok() && box_unit.value().dim == written_unit.value().dim &&
                    box_unit.value().factor == written_unit.value().factor &&
                    box_unit.value().offset == written_unit.value().offset;
  if (same) return {std::string(value), {}};
  return {{},
          field.symbol + " = '" + std::string(value) + "' but its unit box says " + std::string(unit) +
              ": write the unit in one box only, or the same unit in both."};
}

std::string kind_si_unit(const qv::ModelData& data, std::string_view kind) {
  auto it = data.kinds.find(std::string(kind));
  return it == data.kinds.end() ? std::string() : it->second.unit;
}

std::optional<CapForm> build_capability_screen(std::string_view key) {
  energy::init_model_once();
  const qv::ModelData& data = energy::native_model().data;
  const CapData* cap = find_capability(key);
  std::optional<CapForm> form;
  for (const auto& relation : data.relations)
    if (relation.key == key) {
      form = relation_form(data, relation, cap);
      break;
    }
  if (!form)
    if (const qv::ProcedureRecord* procedure = qv::find_record(data.procedures, key))
      form = procedure_form(data, *procedure, cap);
  if (!form) return form;
  form->key = std::string(key);
  form->default_target = form->target;
  form->model_id = std::string(energy::model_id());
  return form;
}

}  // namespace desktop
