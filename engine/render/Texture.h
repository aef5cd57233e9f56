#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderResult.h"

namespace engine {

/// How a texture is sampled.
struct TextureOptions {
  /// Smooth (bilinear) or blocky sampling.
  bool linear = true;
  /// Build mipmaps, for textures seen at a distance in the world.
  bool mipmaps = false;
  /// Tile outside 0..1 instead of clamping to the edge.
  bool repeat = false;
};

/// An immutable picture shared by materials, sprites and labels. It keeps its pixels
/// so any renderer can upload it on first use (and again after losing its context);
/// the GPU copy belongs to the renderer and goes when the last owner lets go.
class Texture {
 public:
  /// A texture of `image`, or why not (empty or mis-sized pixel data).
  static RenderResult<std::shared_ptr<const Texture>> Create(Bitmap image, TextureOptions options = {});

  const Bitmap& image() const { return image_; }
  const TextureOptions& options() const { return options_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }

 private:
  // Only Create can name this, so every Texture has passed its checks.
  struct Checked {
    explicit Checked() = default;
  };

 public:
  Texture(Checked, Bitmap image, TextureOptions options) : image_(std::move(image)), options_(options) {}

 private:
  Bitmap image_;
  TextureOptions options_;
};

}  // namespace engine
