#pragma once

#include <memory>

#include <glm/vec4.hpp>

namespace engine {

class Texture;

/// How a surface looks: a colour, an optional texture multiplied by it, and a little
/// shine. One Material is shared by every mesh that uses it and read at each draw,
/// so changing its colour shows on all of them in the next frame.
struct Material {
  /// Linear 0..1 RGBA; alpha below 1 draws the surface see-through.
  glm::vec4 colour{1.0f};
  /// Multiplied by the colour; null draws the colour alone.
  std::shared_ptr<const Texture> texture;
  /// Strength of the highlight, 0 (matte) to 1.
  float specular = 0.15f;
  /// Highlight tightness (Blinn-Phong exponent).
  float shininess = 24.0f;
  /// Ignores the lights: shows colour × texture as it is (markers, effects).
  bool unlit = false;
};

}  // namespace engine
