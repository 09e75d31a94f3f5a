// qv: a command-line driver of the engine for tests and measurements.
//
//   qv solve [--model FILE] < request.json
//
// reads one compute request ({"key": ..., "inputs": {...}, "target": ...})
// on standard input and prints the answer document on one line. Without
// --model the built-in model data is used. Exit status: 0 when an answer
// was printed (whatever its outcome), 1 when the model data does not load,
// 2 for a usage error.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "model/engine.h"
#include "framework/lib.h"
#include "framework/procedures.h"

namespace {

constexpr std::string_view kUsage = "usage: qv solve [--model FILE] < request.json\n";

int usage_error() {
  std::cerr << kUsage;
  return 2;
}

int run_solve(int argc, char** argv) {
  std::optional<std::string> model_path;
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--model" && i + 1 < argc) {
      model_path = argv[++i];
    } else {
      return usage_error();
    }
  }

  // A model file given on the command line is computed with the same native
  // hook as the built-in model.
  std::optional<qv::NativeModel> file_model;
  if (model_path) {
    std::ifstream in(*model_path, std::ios::binary);
    if (!in) {
      std::cerr << "qv: cannot open " << *model_path << "\n";
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto loaded = qv::load_pack(text.str());
    if (!loaded.ok()) {
      std::cerr << "qv: the model data does not load: " << loaded.message() << "\n";
      return 1;
    }
    file_model = qv::NativeModel{std::move(loaded).value(), &energy::call_native};
  }

  try {
    const qv::NativeModel& model = file_model ? *file_model : energy::native_model();
    std::string request((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::cout << qv::answer_text(qv::solve_request_text(model, request)) << "\n";
  } catch (const std::exception& fault) {
    std::cerr << "qv: " << fault.what() << "\n";
    return 1;
  }
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "solve") return run_solve(argc, argv);
  return usage_error();
}
