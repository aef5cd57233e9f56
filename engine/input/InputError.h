#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Thrown by a query the input settings cannot answer (an axis or button name that
/// is not set up, a touch index out of range). Like every exception in a callback,
/// it ends that callback and the engine logs it.
class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
