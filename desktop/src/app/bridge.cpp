// Stand-in for the compute bridge until it is wired: the request runs
// through the solve driver and the rows are the answer's named values. No
// figures are drawn here.
#include "app/bridge.h"

#include <chrono>

#include "base/json.h"
#include "model/engine.h"
#include "model/explain.h"

namespace desktop {

std::pair<ComputeResult, std::string> compute_capability(const energy::ModelRecord& model, const CapForm& form) {
  qv::JsonValue inputs = qv::JsonValue::object();
  for (const FormField& field : form.fields) {
    // An empty field is left out of the request altogether, not sent as an empty string.
    if (field.value.empty()) continue;
    // Value and unit travel as one string: "33" with unit "kV" becomes "33 kV". Without a unit the
    // text goes as typed, so a bare 0.8 is still sent as a JSON string.
    std::string text = field.value;
    if (!field.unit.empty()) text += " " + field.unit;
    inputs.append(field.symbol, qv::JsonValue::string(text));
  }
  qv::JsonValue request = qv::JsonValue::object();
  request.append("key", qv::JsonValue::string(form.key));
  request.append("inputs", std::move(inputs));
  // The member is written even when the form has no target; null then stands for that.
  request.append("target", form.target ? qv::JsonValue::string(*form.target) : qv::JsonValue::null());
  std::string text = qv::json_write(request);
  // The clock starts after the request text is built, so elapsed_ms covers the solve alone.
  const auto start = std::chrono::steady_clock::now();
  qv::Answer answer = qv::solve_request_text(model.accessor(), text);
  ComputeResult result;
  result.elapsed_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  result.outcome = answer.outcome;
  result.message = answer.message;
  result.solved = answer.outcome == "SOLVED";
  // An unsolved answer passes on only its outcome and message; rows, equation and assumptions stay
  // empty.
  if (result.solved) {
    for (const qv::OutputValue& v : answer.values) {
      ResultRow row;
      row.symbol = v.symbol;
      // A value that cannot be formatted leaves this text empty, while exact_text is still filled.
      row.value_text = qv::format_value(v.value).value_or("");
      row.exact_text = v.value.is_number() ? v.value.number_text() : qv::json_write(v.value);
      row.unit = v.unit == "1" ? "" : v.unit;
      result.rows.push_back(std::move(row));
    }
    result.equation = answer.equation;
    result.assumptions = answer.assumptions;
  }
  return {std::move(result), std::move(text)};
}

std::vector<FigureView> compute_figures(const energy::ModelRecord&, const std::string&, bool, float) { return {}; }

std::optional<FigureImage> rasterise_svg(const std::string&, bool, float) { return std::nullopt; }

}  // namespace desktop
