/*
 * Turns a chosen capability or a typed question into an open screen on app.page. submit_question
 * stores the reading and passes it to open_with_reading, which opens the screen through
 * select_capability, fills the form and then starts a computation or names a field to focus.
 * select_capability replaces the view, clears app.asked and moves the job number on, so whatever
 * concerns the question has to be set after it.
 */
#include "app/navigation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/jobs.h"
#include "base/text.h"
#include "data/family_index.h"
#include "search/ask.h"

namespace desktop {

void select_capability(App& app, std::string_view model_id, std::string_view key, bool compute_now) {
  if (model_id != energy::model_id()) return;
  // Built before the App is touched, so an unknown key leaves the current page as it was.
  std::optional<CapForm> form = build_capability_screen(key);
  if (!form) return;
  auto view = std::make_unique<CapView>();
  view->key = std::string(key);
  view->cap = find_capability(key);
  if (view->cap) {
    view->title = view->cap->name;
  } else {
    // With no capability entry the title comes from the key: "heat_pump" reads "heat pump".
    view->title = qv::replace_all(view->key, '_', ' ');
  }
  view->topic = topic_of(model_id, key);
  view->form = std::move(*form);
  view->model = &energy::model_records()[0];
  view->figures_dark = app.dark;
  app.page = std::move(view);
  // A computation still running for the screen replaced here must not be
  // taken into this one.
  ++app.job;
  app.reveal = CapRef{std::string(model_id), std::string(key)};
  app.asked.reset();
  app.scroll_to_top = true;
  if (compute_now) start_compute_job(app);
}

void open_with_reading(App& app, std::string_view model_id, std::string_view key) {
  if (!app.ask_reading) {
    select_capability(app, model_id, key, true);
    return;
  }
  const AskReading reading = *app.ask_reading;
  // Tells the reading's own capability from an alternative the user picked; the latter gets no
  // asked output or stored answer.
  const bool same = reading.hit.model_id == model_id && reading.hit.key == key;
  select_capability(app, model_id, key, false);
  app.asked = CapRef{std::string(model_id), std::string(key)};
  CapView* view = open_view(app);
  if (!view) return;
  if (same) view->asked_output = reading.asked;
  CapForm& form = view->form;
  // The target read is adopted only if a field of this form has that symbol; otherwise the form
  // keeps its own.
  if (form.target_choice && reading.target) {
    for (const FormField& field : form.fields)
      if (field.symbol == *reading.target) {
        form.target = *reading.target;
        break;
      }
  }
  const std::optional<std::string> target = form.target;
  auto is_target = [&](const FormField& field) { return target && field.symbol == *target; };
  auto read_input = [&](const std::string& symbol) -> const ReadInput* {
    for (const ReadInput& input : reading.inputs)
      if (input.symbol == symbol) return &input;
    return nullptr;
  };
  std::size_t matched = 0;
  for (const FormField& field : form.fields)
    if (!is_target(field) && read_input(field.symbol)) ++matched;
  // For an alternative that shares no input with the reading, the worked example is left in place
  // and computed.
  if (!same && (reading.inputs.empty() || matched == 0 || form.fields.empty())) {
    start_compute_job(app);
    return;
  }
  for (FormField& field : form.fields) {
    if (is_target(field)) continue;
    if (const ReadInput* input = read_input(field.symbol)) {
      field.value = input->value;
      if (!field.si_unit.empty() && field.si_unit != "1") field.unit = input->unit;
    } else {
      // Inputs the question did not give are emptied, so a value of the worked example cannot pass
      // for one the user stated.
      field.value.clear();
    }
  }
  std::optional<std::string> missing;
  for (const FormField& field : form.fields) {
    if (is_target(field) || !field.required) continue;
    if (field.value.find_first_not_of(" \t") == std::string::npos) {
      missing = field.symbol;
      break;
    }
  }
  if (same && reading.has_answer) {
    start_compute_job(app);
    if (reading.asked && reading.answer && reading.answer->symbol == *reading.asked) {
      view->asked_answer = reading.answer;
      // Read after start_compute_job has advanced the number; an earlier value would make
      // drain_messages discard the answer when the result arrives.
      view->asked_answer_job = app.job;
    }
  } else if (same) {
    // The first input the reading reports as needed comes before the first blank required field.
    app.focus_field = !reading.needs.empty() ? std::optional<std::string>(reading.needs.front()) : missing;
  } else if (!missing) {
    start_compute_job(app);
  } else {
    app.focus_field = missing;
  }
}

void submit_question(App& app) {
  if (qv::strip_blanks(app.ask_text).empty()) return;
  AskOutcome outcome = ask_question(app.ask_text);
  if (auto* notice = std::get_if<AskNotice>(&outcome)) {
    app.ask_reading.reset();
    app.ask_notice = std::move(*notice);
    return;
  }
  AskReading& reading = std::get<AskReading>(outcome);
  app.ask_notice.reset();
  // The id and key are copied out because the reading is moved into the App before they are used.
  const std::string model_id = reading.hit.model_id;
  const std::string key = reading.hit.key;
  app.ask_reading = std::move(reading);
  open_with_reading(app, model_id, key);
}

}  // namespace desktop
