#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Environment.h"

namespace engine {

/// Where the game keeps its preference file and analytics log: the `--data-dir`
/// value when given (and not empty), else `$XDG_DATA_HOME/larnwick` when that is an
/// absolute path, else `$HOME/.local/share/larnwick`. The folder is not created here.
std::filesystem::path DataDirectory(std::optional<std::string> flag,
                                    const Environment& environment = ProcessEnvironment());

}  // namespace engine
