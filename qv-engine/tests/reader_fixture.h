// The small model the question reader's tests read: two procedures and a
// set of documented questions, one per way of reading a stated value.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/pack.h"

namespace qv {

inline const ModelData& reader_fixture_model() {
  static const ModelData model = [] {
    std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/reader_model.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    TextResult<ModelData> loaded = load_pack(text.str());
    if (!loaded.ok()) throw std::runtime_error("reader_model.json: " + loaded.message());
    return std::move(loaded.value());
  }();
  return model;
}

}  // namespace qv
