#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A perspective camera in the engine's left-handed world (+X right, +Y up,
/// +Z forward). It looks along its own +Z with its own +Y up.
struct Camera {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  /// Vertical field of view, degrees.
  float fieldOfView = 60.0f;
  /// Clip distances, metres.
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;

  glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 Up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
  glm::vec3 Right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

  /// World to view space.
  glm::mat4 ViewMatrix() const;
  /// View to clip space for a viewport of `aspect` = width / height (GL's −1..1 depth).
  glm::mat4 ProjectionMatrix(float aspect) const;

  /// The screen pixel (origin bottom-left) and view depth in metres of a world point on
  /// a screen of `screenSize` pixels; depth ≤ 0 means the point is behind the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::ivec2 screenSize) const;
  /// The unit direction from the camera through a screen pixel (origin bottom-left).
  glm::vec3 ScreenPointToRayDirection(glm::vec2 pixel, glm::ivec2 screenSize) const;
};

}  // namespace engine
