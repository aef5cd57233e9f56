#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// A ray in world space from the camera through a screen point, used to hit world
/// canvases. `direction` need not be unit length; distances are in its units.
struct UiRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
