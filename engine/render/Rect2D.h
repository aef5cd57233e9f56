#pragma once

namespace engine {

/// An axis-aligned rectangle with a bottom-left origin and y up: screen pixels for UI,
/// or 0..1 texture coordinates for a sprite's part of its texture.
struct Rect2D {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < Top(); }
  bool operator==(const Rect2D&) const = default;
};

}  // namespace engine
