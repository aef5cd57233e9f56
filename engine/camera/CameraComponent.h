#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

template <class C>
class Schema;

/// A camera in the scene: it looks along its object's forward (+Z) from the object's
/// position, with a perspective projection. Named "Camera" in scene files. The
/// world's main camera is what the renderer draws and what taps are picked through
/// (see Cameras::main). Screen points are pixels with the origin at the bottom left.
class CameraComponent : public Component {
 public:
  static void Describe(Schema<CameraComponent>& s);

  /// The world's main camera, or null when no camera is enabled.
  static Ref<CameraComponent> Main(World& world);

  /// Vertical field of view, degrees.
  float fieldOfView = 60.0f;
  /// Clip distances, units.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// Colour of the screen where nothing is drawn, rgba in 0..1.
  glm::vec4 clearColour{0.2f, 0.3f, 0.4f, 1.0f};
  /// Among cameras of equal standing the lowest depth is the main one.
  float depth = 0.0f;
  /// A camera tagged main is preferred as the main camera over every untagged one.
  bool taggedMain = false;

  void OnEnable() override;
  void OnDisable() override;

  /// The screen this camera draws to, pixels (the world's Cameras::screenSize).
  glm::ivec2 pixelSize() const;
  /// The pose and projection as the renderer takes them, from the object's world pose.
  Camera View() const;
  /// The ray from the near plane through screen point `pixels` (origin bottom-left).
  Ray ScreenPointToRay(glm::vec2 pixels) const;
  /// The screen point (pixels, origin bottom-left) of a world point, and in z its
  /// distance in front of the camera along forward (units; 0 or less is behind it).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
};

}  // namespace engine
