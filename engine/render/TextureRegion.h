#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect2D.h"

namespace engine {

class Texture;

/// A picture for UI and particles: a texture and the part of it to show.
struct TextureRegion {
  /// Null draws plain colour.
  std::shared_ptr<const Texture> texture;
  /// The part of the texture, in 0..1 texture coordinates, origin bottom-left.
  Rect2D uv{0.0f, 0.0f, 1.0f, 1.0f};
  /// Size of that part in texture pixels (the natural size of the sprite).
  glm::vec2 size{0.0f};
  /// Nine-slice border in texture pixels (left, bottom, right, top): those edges keep
  /// their size when the sprite is stretched, so rounded corners stay round.
  glm::vec4 border{0.0f};

  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
