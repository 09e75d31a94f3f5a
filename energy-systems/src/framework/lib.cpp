#include "framework/lib.h"

#include <atomic>
#include <string>

#include "framework/model_data.h"
#include "model/pack.h"
#include "framework/dispatch.h"
#include "runtime/py.h"
#include "sym/sym.h"

// Defined by the sources that embed the data documents (embed_data_file in
// energy-systems/CMakeLists.txt).
extern "C" const char energy_catalogue_begin[];
extern "C" const char energy_catalogue_end[];
extern "C" const char energy_family_index_begin[];
extern "C" const char energy_family_index_end[];

namespace energy {

namespace {

std::atomic<std::uint64_t> loads{0};

constexpr ModelRecord kModelRecords[] = {
    {"energy_systems", &native_model, &capability_catalogue_text},
};

}  // namespace

std::string_view model_id() { return kModelRecords[0].id; }

qv::NativeModel load_native_model(std::string_view model_data) {
  // The engine's start: the symbolic algebra's slots, then the model data
  // with the native hook.
  qv::sym::install_symbolic_algebra();
  auto loaded = qv::load_pack(model_data, qv::JsonText::Lasting);
  if (!loaded.ok()) throw qv::ProgrammingFault("the bundled model data is valid: " + qv::quote_debug(loaded.message()));
  return qv::NativeModel{std::move(loaded).value(), &call_native};
}

const qv::NativeModel& native_model() {
  // A function-local static is the once-guard: concurrent first callers wait
  // for the one initialisation, and an initialisation that throws leaves the
  // guard open for the next caller.
  static const qv::NativeModel model = [] {
    qv::NativeModel built = load_native_model(model_data_text());
    loads.fetch_add(1, std::memory_order_relaxed);
    return built;
  }();
  return model;
}

void init_model_once() { (void)native_model(); }

std::uint64_t native_model_loads() { return loads.load(std::memory_order_relaxed); }

std::string_view capability_catalogue_text() {
  return std::string_view(energy_catalogue_begin, static_cast<std::size_t>(energy_catalogue_end - energy_catalogue_begin));
}

std::string_view family_index_text() {
  return std::string_view(energy_family_index_begin,
                          static_cast<std::size_t>(energy_family_index_end - energy_family_index_begin));
}

std::span<const ModelRecord> model_records() { return kModelRecords; }

}  // namespace energy
