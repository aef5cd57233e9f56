#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// A half-line in world space, for picking what lies under a screen point.
struct Ray {
  glm::vec3 origin{0.0f};
  /// Unit length.
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  /// The point `distance` units along the ray.
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
