#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class C>
class Schema;

/// What kind of light a Light gives.
enum class LightType {
  /// Parallel rays along the object's forward (+Z), like the sun.
  Directional = 0,
  /// A bulb at the object's position, reaching `range` units.
  Point = 1,
};

/// A scene light. While enabled it is listed by the world's Lights for the renderer.
class Light : public Component {
 public:
  static void Describe(Schema<Light>& s);

  LightType type = LightType::Directional;
  /// Multiplies the colour; 0 gives no light.
  float intensity = 1.0f;
  /// Point lights: units from the position at which the light has faded out.
  float range = 10.0f;

  /// Rgba in 0..1; alpha is kept for tweens and ignored when drawn.
  glm::vec4 colour() const { return colour_; }
  void SetColour(glm::vec4 value) { colour_ = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec4 colour_{1.0f};
};

}  // namespace engine
