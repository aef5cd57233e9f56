#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureRegion.h"

namespace engine {

class Texture;

/// Every generated sprite packed into one texture, so UI that mixes them draws in
/// few batches. Built once and shared; the sprites it hands out share its texture.
class SpriteAtlas {
 public:
  /// Draws each sprite of SpriteNames() at `cellSize` pixels and packs them in a grid.
  static SpriteAtlas Build(int cellSize = 128);

  /// The named sprite; none for a name not in the atlas.
  std::optional<TextureRegion> Find(std::string_view name) const;
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  std::vector<std::string> Names() const;

 private:
  std::shared_ptr<const Texture> texture_;
  std::map<std::string, TextureRegion, std::less<>> sprites_;
};

}  // namespace engine
