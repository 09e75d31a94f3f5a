// The model's registration: its record, and the native model the engine
// computes with.
//
// There is one model in this program and one NativeModel per process: the
// built-in model data loaded on first use, from whichever thread gets there
// first, with the native hook installed. It is never rebuilt or released and
// is read without locks from every thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/engine.h"

namespace energy {

// The id under which this model is known to the engine and the desktop
// ("energy_systems", the "model" of its data).
std::string_view model_id();

// The process-wide model, loaded on the first call (concurrent first callers
// wait for the one load). A load failure is a defect of the program: the
// calling thread gets a ProgrammingFault "the bundled model data is valid:
// " followed by the loader's message in quotes, nothing is kept, and the next
// call tries again.
const qv::NativeModel& native_model();

// Makes sure the process-wide model is loaded; returns at once when it is.
void init_model_once();

// The NativeModel of a model data text with the native hook installed, or the
// ProgrammingFault described at native_model. It starts the engine: the
// symbolic algebra is installed (qv::sym::install_symbolic_algebra) before
// the data is read. The text must outlive the model (the embedded data
// does): the model keeps no copy of it.
qv::NativeModel load_native_model(std::string_view model_data);

// How many times this process has loaded the built-in model (1 once loaded).
std::uint64_t native_model_loads();

// The capability catalogue: the JSON text (data/catalogue.json, carried in
// the program) from which the desktop describes each capability. The view
// never dangles; a NUL follows its last byte.
std::string_view capability_catalogue_text();

// The family index: the JSON text (data/family_index.json, carried in the
// program) listing the family's models with their topics and capabilities.
std::string_view family_index_text();

// The model's static registration record.
struct ModelRecord {
  std::string_view id;
  const qv::NativeModel& (*accessor)();
  std::string_view (*catalogue)();
};

// The records of every model in this program, in a fixed order; this model
// is at position 0.
std::span<const ModelRecord> model_records();

}  // namespace energy
