// Shared by the figure tests on small fixture models: the fixture model
// figures_model.json with its native hook, a fake clock, and a
// well-formedness check of SVG documents by a real XML parser.
#pragma once

#include <libxml/parser.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "figures/sampler.h"
#include "model/engine.h"
#include "runtime/py_ops.h"

namespace qv::figures_test {

// Calls of the fixture hook on this thread, and the sides and counts it saw.
inline thread_local int hook_calls = 0;
inline thread_local std::vector<double> seen_a;
inline thread_local std::vector<std::int64_t> seen_n;

// fig_square_area: A = a^2 and p = 4a, after spending `work` counted steps
// (declined when the thread's work limit stops it); n changes nothing.
inline void square_hook(NativeResult& result, std::string_view, const CoercedInputs& inputs) {
  ++hook_calls;
  const double a = std::get<double>(inputs.at("a").value);
  seen_a.push_back(a);
  if (auto n = inputs.find("n"); n != inputs.end()) seen_n.push_back(std::get<std::int64_t>(n->second.value));
  if (auto work = inputs.find("work"); work != inputs.end()) {
    for (std::int64_t i = 0; i < std::get<std::int64_t>(work->second.value); ++i)
      if (!work_guard().ok()) {
        result = NativeDeclined{};
        return;
      }
  }
  NativeComputed computed;
  computed.outputs.emplace_back("A", JsonValue::from_f64(a * a));
  computed.outputs.emplace_back("p", JsonValue::from_f64(4 * a));
  result = computed;
}

inline std::string read_test_file(const char* name) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline const NativeModel& square_model() {
  static const NativeModel model = [] {
    auto loaded = load_pack(read_test_file("figures_model.json"));
    if (!loaded.ok()) throw std::runtime_error("figures_model.json: " + loaded.message());
    return NativeModel{std::move(loaded).value(), square_hook};
  }();
  return model;
}

// A clock that moves only when a test moves it.
struct FakeClock {
  std::uint64_t now_us = 1'000'000;
  figures::FigureClock reader() {
    return [this] { return now_us; };
  }
};

// Whether the text is a well-formed XML document, by libxml2.
inline bool well_formed_xml(std::string_view text) {
  xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

}  // namespace qv::figures_test
