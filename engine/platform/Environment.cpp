/*
 * Wraps getenv in a lookup that copies the value out and keeps set-but-empty distinct from unset.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

}  // namespace engine
