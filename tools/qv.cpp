// qv: a command-line driver of the engine for tests and measurements.
//
//   qv solve [--model FILE] < request.json
//   qv figures [--model FILE] [--fake-clock] < request.json
//   qv ask [--model FILE] < question.txt
//   qv ask --lines [--model FILE] < questions.jsonl
//
// `solve` reads one compute request ({"key": ..., "inputs": {...},
// "target": ...}) on standard input and prints the answer document on one
// line. `figures` reads a figure request (a compute request with the
// optional "budget" and "ms") and prints {"answer": <the answer document>,
// "figures": [{"slug", "title", "svg", "caption"}, ...]} on one line; the
// figures are those of a SOLVED answer, computed as the desktop does with the
// answer's own solve as the cached one. --fake-clock stops the clock, so
// the time budget never ends a run and the output is the same on any
// machine. `ask` reads one question in words (UTF-8) and prints the ask
// result document on one line. `ask --lines` reads one question per line,
// each a JSON string, and prints one ask result document per line in the
// same order: a question set is answered by one process instead of one
// process per question (loading the model costs far more than a reading);
// a line that is no JSON string gets the empty question's result.
// Without --model the built-in model data is used. Exit status: 0 when an
// answer was printed (whatever its outcome), 1 when the model data does not
// load, 2 for a usage error. A request longer than the engine reads is
// refused without being read whole; a failure while answering (memory
// exhausted) still prints the INTERNAL_ERROR answer document.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "figures/figures.h"
#include "model/engine.h"
#include "reader/ask.h"
#include "runtime/py_ops.h"
#include "sym/sym.h"
#include "framework/lib.h"
#include "framework/dispatch.h"

namespace {

constexpr std::string_view kUsage =
    "usage: qv solve [--model FILE] < request.json\n"
    "       qv figures [--model FILE] [--fake-clock] < request.json\n"
    "       qv ask [--model FILE] < question.txt\n"
    "       qv ask --lines [--model FILE] < questions.jsonl\n";

int usage_error() {
  std::cerr << kUsage;
  return 2;
}

// The answer document and the figures of one figure request.
std::string figures_document(const qv::NativeModel& model, std::string_view request_text, bool fake_clock) {
  const std::uint64_t before = qv::work_counter();
  qv::Answer answer = qv::solve_request_text(model, request_text);
  const std::uint64_t steps = qv::work_counter() - before;
  qv::JsonValue document = qv::JsonValue::object();
  document.append("answer", qv::answer_to_json(answer));
  qv::JsonValue figures = qv::JsonValue::array();
  auto parsed = qv::json_parse(request_text);
  if (answer.outcome == qv::kSolved && parsed.ok()) {
    const qv::JsonValue& request = parsed.value();
    const qv::JsonValue* key = request.find("key");
    const qv::JsonValue* target = request.find("target");
    std::optional<std::string> target_text;
    if (target && target->is_string()) target_text = target->text();
    qv::figures::FigureClock clock =
        fake_clock ? qv::figures::FigureClock([] { return std::uint64_t{0}; }) : qv::figures::steady_figure_clock();
    const qv::RequestInputs inputs = qv::request_inputs(request);
    for (const qv::figures::Figure& figure : qv::figures::build_figures(
             model, qv::json_string_or_empty(key), inputs, target_text,
             qv::figures::request_sample_budget(request), qv::figures::request_time_per_solve(request),
             qv::figures::CachedSolve{std::move(answer), steps}, std::move(clock)))
      figures.push_back(qv::figures::figure_to_json(figure));
  }
  document.append("figures", std::move(figures));
  return qv::json_write(document);
}

enum class Command { Solve, Figures, Ask };

// One ask result per line of `in`, each line a question as a JSON string.
void ask_each_line(const qv::NativeModel& model, std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line);
    const std::string question =
        parsed.ok() && parsed.value().is_string() ? parsed.value().text() : std::string();
    std::string document;
    try {
      document = qv::json_write(qv::answer_question(model, question));
    } catch (const std::exception& fault) {
      std::cerr << "qv: " << fault.what() << "\n";
      document = qv::answer_text(qv::internal_error_answer());
    }
    out << document << "\n";
  }
}

int run(int argc, char** argv, Command command) {
  const bool figures = command == Command::Figures;
  std::optional<std::string> model_path;
  bool fake_clock = false;
  bool lines = false;
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--model" && i + 1 < argc) {
      model_path = argv[++i];
    } else if (figures && arg == "--fake-clock") {
      fake_clock = true;
    } else if (command == Command::Ask && arg == "--lines") {
      lines = true;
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

  std::string document;
  try {
    const qv::NativeModel& model = file_model ? *file_model : energy::native_model();
    if (lines) {
      ask_each_line(model, std::cin, std::cout);
      return std::cout.good() ? 0 : 1;
    }
    // Only so much of the input is read: a longer request is refused unread.
    std::string request(qv::kMaxRequestBytes + 1, '\0');
    std::cin.read(request.data(), static_cast<std::streamsize>(request.size()));
    request.resize(static_cast<std::size_t>(std::cin.gcount()));
    if (figures)
      document = figures_document(model, request, fake_clock);
    else if (command == Command::Ask)
      document = qv::json_write(qv::answer_question(model, request));
    else
      document = qv::answer_text(qv::solve_request_text(model, request));
  } catch (const std::exception& fault) {
    // Whatever failed (memory, most likely), the caller still gets a document.
    std::cerr << "qv: " << fault.what() << "\n";
    document = qv::answer_text(qv::internal_error_answer());
  }
  std::cout << document << "\n";
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The engine's start: the symbolic algebra's slots, for a model read from
  // a file as for the built-in one (whose loader fills them as well).
  qv::sym::install_symbolic_algebra();
  if (argc >= 2 && std::string_view(argv[1]) == "solve") return run(argc, argv, Command::Solve);
  if (argc >= 2 && std::string_view(argv[1]) == "figures") return run(argc, argv, Command::Figures);
  if (argc >= 2 && std::string_view(argv[1]) == "ask") return run(argc, argv, Command::Ask);
  return usage_error();
}
