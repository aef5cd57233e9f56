/*
 * Creates, edits and saves tightly packed RGBA pictures. Pixel access, flipping and saving check
 * Valid first, because the fields are public and a size that disagrees with the buffer would lead
 * past its end.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

#include <stb/stb_image_write.h>

namespace engine {

Bitmap Bitmap::Blank(int width, int height) {
  Bitmap image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.pixels.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);
  return image;
}

glm::u8vec4 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || !Valid()) return glm::u8vec4(0);
  // Rows lie one after another, four bytes per pixel: in a picture 10 wide, (3, 2) starts at byte
  // (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  return glm::u8vec4(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, glm::u8vec4 colour) {
  if (x < 0 || y < 0 || x >= width || y >= height || !Valid()) return;
  std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Bitmap::FlipRows() {
  if (!Valid()) return;
  std::size_t stride = std::size_t(width) * 4;
  // Works inwards from both ends: with height 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(top * stride),
                     pixels.begin() + std::ptrdiff_t((top + 1) * stride),
                     pixels.begin() + std::ptrdiff_t(bottom * stride));
  }
}

RenderStatus WritePng(const Bitmap& image, const std::string& path) {
  if (!image.Valid()) {
    return RenderStatus::Fail("cannot write " + path + ": the image is empty");
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    return RenderStatus::Fail("cannot write " + path);
  }
  return RenderStatus::Ok();
}

}  // namespace engine
