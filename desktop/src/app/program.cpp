/*
 * Turns the argument list into an Action and Options, and builds the title, version and usage
 * texts from the model's id and its row in the family index.
 */
#include "app/program.h"

#include <algorithm>

#include "framework/lib.h"

namespace desktop {

namespace {
constexpr std::string_view kVersion = TESMIR_VERSION;

// An empty b means there is no second spelling; without that test an empty argument would match
// it.
bool has(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}
}  // namespace

std::string window_title_of(const std::vector<IndexModel>& index) {
  for (const IndexModel& row : index)
    if (row.id == energy::model_id()) return "TESMIR " + row.display;
  return "TESMIR";
}

std::string window_title() { return window_title_of(family_index()); }

std::string program_id() { return "tesmir-energy-systems"; }

std::string program_version() { return std::string(kVersion); }

std::string version_line() {
  return window_title() + " " + std::string(kVersion) + " (model " + std::string(energy::model_id()) + ")";
}

std::string usage_line() {
  return "usage: " + program_id() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version";
}

// The order of the tests sets the precedence: "--help --version" gives Version. Arguments not
// named here lead to Run.
Action action_of(const std::vector<std::string>& args) {
  if (has(args, "--version", "-V")) return Action::Version;
  if (has(args, "--help", "-h")) return Action::Help;
  if (has(args, "--selftest")) return Action::SelfTest;
  return Action::Run;
}

// The first occurrence wins: "--theme dark --theme light" yields "dark".
Options options_of(const std::vector<std::string>& args) {
  auto value_of = [&](std::string_view option) -> std::optional<std::string> {
    auto found = std::find(args.begin(), args.end(), option);
    if (found == args.end() || found + 1 == args.end()) return std::nullopt;
    return *(found + 1);
  };
  // Filled by position, so the order must follow the members of Options.
  return {value_of("--open"), value_of("--theme"), value_of("--ask")};
}

}  // namespace desktop
