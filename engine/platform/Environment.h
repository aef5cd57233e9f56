#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Looks up an environment variable: its text, or nothing when it is not set.
/// Classes that read the environment take one, so tests can hand in their own.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

/// The process's real environment.
Environment ProcessEnvironment();

}  // namespace engine
