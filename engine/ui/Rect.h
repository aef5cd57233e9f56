#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle, y up: a UI element's rect in some parent's space, or
/// screen pixels with the origin at the bottom-left.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  /// Half-open: the left and bottom edges are inside, the right and top ones are not,
  /// so two rects that share an edge never both contain a point on it.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x < min.x + size.x && point.y >= min.y && point.y < min.y + size.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
