// The program's command line and the texts it prints before any window opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/update.h"
#include "data/family_index.h"

namespace desktop {

// "TESMIR " and the display name of this model's row of the family index,
// or "TESMIR" alone when the index has no such row.
std::string window_title();
std::string window_title_of(const std::vector<IndexModel>& index);
std::string program_id();
// The program's version, "1.2.0".
std::string program_version();
std::string version_line();
std::string usage_line();

// What the command line asks for. Later options (--open, --theme, --ask)
// take the next argument as their value.
enum class Action { Version, Help, SelfTest, Run };
Action action_of(const std::vector<std::string>& args);

// The values of --open, --theme and --ask: each the argument after the
// option's first occurrence, absent when the option is last or missing.
Options options_of(const std::vector<std::string>& args);

}  // namespace desktop
