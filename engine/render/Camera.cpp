/*
 * Converts between world space and screen pixels. Both directions clamp the field of view to the
 * same range and share SafeAspect, so a ray through a pixel agrees with the projection of points
 * along it; change them together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

float SafeAspect(glm::ivec2 size) { return size.y > 0 ? float(std::max(size.x, 1)) / float(size.y) : 1.0f; }

}  // namespace

glm::mat4 Camera::ViewMatrix() const { return glm::lookAtLH(position, position + Forward(), Up()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  float fov = glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f));
  float nearClip = std::max(nearPlane, 1e-4f);
  // Keeps far beyond near, since the projection divides by their difference.
  float farClip = std::max(farPlane, nearClip * 1.001f);
  return glm::perspectiveLH_NO(fov, aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::ivec2 screenSize) const {
  glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = ProjectionMatrix(SafeAspect(screenSize)) * view;
  // Here w equals the view depth, so a point level with the camera would divide by zero.
  float w = clip.w != 0.0f ? clip.w : 1e-6f;
  glm::vec2 ndc(clip.x / w, clip.y / w);
  return {(ndc.x * 0.5f + 0.5f) * float(screenSize.x), (ndc.y * 0.5f + 0.5f) * float(screenSize.y), view.z};
}

glm::vec3 Camera::ScreenPointToRayDirection(glm::vec2 pixel, glm::ivec2 screenSize) const {
  float aspect = SafeAspect(screenSize);
  float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)) * 0.5f);
  float nx = screenSize.x > 0 ? pixel.x / float(screenSize.x) * 2.0f - 1.0f : 0.0f;
  float ny = screenSize.y > 0 ? pixel.y / float(screenSize.y) * 2.0f - 1.0f : 0.0f;
  // A point on the plane one unit ahead: at 90 degrees and aspect 2, the middle of the right edge
  // gives (2, 0, 1).
  glm::vec3 local(nx * tanHalf * aspect, ny * tanHalf, 1.0f);
  return glm::normalize(rotation * local);
}

}  // namespace engine
