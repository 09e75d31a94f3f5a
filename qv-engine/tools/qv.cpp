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
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "engine.h"
#include "model_data.h"

namespace {

constexpr std::string_view kUsage = "usage: qv solve [--model FILE] < request.json\n";

int usage_error() {
  std::cerr << kUsage;
  return 2;
}

int run_solve(int argc, char** argv) {
  std::string model_text(energy::model_data_text());
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--model" && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      if (!in) {
        std::cerr << "qv: cannot open " << argv[i] << "\n";
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      model_text = text.str();
    } else {
      return usage_error();
    }
  }

  auto loaded = qv::load_pack(model_text);
  if (!loaded.ok()) {
    std::cerr << "qv: the model data does not load: " << loaded.message() << "\n";
    return 1;
  }
  // No native hook yet: the model layer installs one with its native model.
  qv::NativeModel model{std::move(loaded).value(), nullptr};

  std::string request((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::cout << qv::answer_text(qv::solve_request_text(model, request)) << "\n";
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "solve") return run_solve(argc, argv);
  return usage_error();
}
