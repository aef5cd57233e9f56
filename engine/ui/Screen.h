#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// The size of the window the UI is laid out for, in pixels. A world system (World::Add):
/// the app sets it from the window's drawable size, tests set it directly. A world
/// without one lays its UI out for kDefaultWidth x kDefaultHeight.
class Screen {
 public:
  static constexpr int kDefaultWidth = 800;
  static constexpr int kDefaultHeight = 600;

  Screen() = default;
  /// Negative sizes count as 0.
  Screen(int width, int height) { SetSize(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  void SetSize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
  }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
