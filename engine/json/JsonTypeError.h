#pragma once

#include <stdexcept>

namespace engine {

/// Thrown when a Json value is read as a kind it does not hold; the message names the
/// expected and the actual kind ("expected Int, got String").
class JsonTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
