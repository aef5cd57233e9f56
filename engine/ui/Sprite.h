#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/FieldIO.h"

namespace engine {

/// A picture the UI shows, known by its name: the renderer makes the pixels from the
/// name, so a sprite carries only what layout needs. Immutable and shared
/// (std::shared_ptr<const Sprite>); SpriteLibrary hands them out.
class Sprite {
 public:
  /// `size` in pixels; `border` the nine-slice edges in pixels (left, bottom, right,
  /// top) that keep their size when the sprite is stretched.
  Sprite(std::string name, glm::vec2 size, glm::vec4 border = glm::vec4(0.0f))
      : name_(std::move(name)), size_(size), border_(border) {}

  const std::string& name() const { return name_; }
  /// Natural size in pixels.
  glm::vec2 size() const { return size_; }
  /// Nine-slice border in pixels: left, bottom, right, top.
  glm::vec4 border() const { return border_; }
  bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

 private:
  std::string name_;
  glm::vec2 size_;
  glm::vec4 border_;
};

/// A sprite field is written as the sprite's name in a scene file, or null for none.
/// The name is looked up in the world's SpriteLibrary; an unknown name (or a world
/// without a library) is a load error that names the sprite.
template <>
struct FieldIO<std::shared_ptr<const Sprite>> {
  static void Read(std::shared_ptr<const Sprite>& out, const Json& value, LoadContext& context);
};

}  // namespace engine
