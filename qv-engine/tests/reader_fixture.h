// The small models the question reader's tests read.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/pack.h"

namespace qv {

// A fixture model of tests/data, loaded on first use; a fixture that does
// not load is a fault of the tests.
inline ModelData load_fixture_model(const std::string& file) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  TextResult<ModelData> loaded = load_pack(text.str());
  if (!loaded.ok()) throw std::runtime_error(file + ": " + loaded.message());
  return std::move(loaded.value());
}

inline const ModelData& reader_fixture_model() {
  static const ModelData model = load_fixture_model("reader_model.json");
  return model;
}

// Five procedures with the input types the reading places values on:
// quantities, plain and integer numbers, a vector and a matrix, choices.
inline const ModelData& reading_fixture_model() {
  static const ModelData model = load_fixture_model("reading_model.json");
  return model;
}

// Two procedures whose documented questions write their values as the
// built-in model does: texts of a number and a unit, plain numbers,
// percentages, lists, and a pressure in hPa documented in Pa.
inline const ModelData& documented_fixture_model() {
  static const ModelData model = load_fixture_model("documented_model.json");
  return model;
}

}  // namespace qv
