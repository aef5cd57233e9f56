#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/render/RenderResult.h"

namespace engine {

/// An RGBA8 picture in memory: straight (not premultiplied) alpha, rows from the top
/// down, as image files store them.
struct Bitmap {
  int width = 0;
  int height = 0;
  /// width × height × 4 bytes, R G B A per pixel.
  std::vector<std::uint8_t> pixels;

  /// A transparent black image of the given size.
  static Bitmap Blank(int width, int height);
  bool Valid() const {
    return width > 0 && height > 0 && pixels.size() == std::size_t(width) * std::size_t(height) * 4;
  }
  /// The pixel at column x, row y (row 0 at the top); transparent black outside.
  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 colour);
  /// Reverses the row order in place (GL reads frames bottom row first).
  void FlipRows();
};

/// Writes `image` as a PNG file; says why when the image is empty or the file cannot
/// be written.
RenderStatus WritePng(const Bitmap& image, const std::string& path);

}  // namespace engine
