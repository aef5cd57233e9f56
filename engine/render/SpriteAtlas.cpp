/*
 * Draws the generated sprites into a grid of padded cells, uploads the grid as one texture and
 * answers lookups by name. Build records each region while it copies the pixels, and fills in the
 * shared texture once the upload is done. If the upload fails, the regions stay in the map with a
 * null texture.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"

namespace engine {

SpriteAtlas SpriteAtlas::Build(int cellSize) {
  // GenerateSprite clamps to the same range; the row copies below rely on both sizes being equal.
  cellSize = std::clamp(cellSize, 8, 1024);
  // Transparent padding keeps bilinear sampling from picking up the neighbour.
  constexpr int kPadding = 2;
  std::span<const std::string_view> names = SpriteNames();
  // The grid is as near square as the count allows: 17 names give 5 columns and (17 + 4) / 5 = 4
  // rows.
  int columns = int(std::ceil(std::sqrt(double(names.size()))));
  int rows = (int(names.size()) + columns - 1) / columns;
  int pitch = cellSize + 2 * kPadding;
  Bitmap atlas = Bitmap::Blank(columns * pitch, rows * pitch);

  SpriteAtlas result;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::optional<Bitmap> sprite = GenerateSprite(names[i], cellSize);
    // A skipped sprite leaves its cell blank, as positions follow the index.
    if (!sprite) continue;
    int left = int(i) % columns * pitch + kPadding;
    int top = int(i) / columns * pitch + kPadding;
    for (int y = 0; y < cellSize; ++y) {
      std::memcpy(&atlas.pixels[(std::size_t(top + y) * std::size_t(atlas.width) + std::size_t(left)) * 4],
                  &sprite->pixels[std::size_t(y) * std::size_t(cellSize) * 4], std::size_t(cellSize) * 4);
    }
    // Texture coordinates have their origin at the bottom: the image's last row.
    TextureRegion entry;
    entry.uv = Rect2D{float(left) / float(atlas.width), float(atlas.height - top - cellSize) / float(atlas.height),
                      float(cellSize) / float(atlas.width), float(cellSize) / float(atlas.height)};
    entry.size = glm::vec2(float(cellSize));
    entry.border = SpriteBorder(names[i], cellSize);
    result.sprites_.emplace(std::string(names[i]), entry);
  }
  auto texture = Texture::Create(std::move(atlas), TextureOptions{true, false, false});
  if (texture) result.texture_ = *texture.value;
  for (auto& [name, sprite] : result.sprites_) sprite.texture = result.texture_;
  return result;
}

// The map's transparent comparator lets a string_view be looked up without building a string.
std::optional<TextureRegion> SpriteAtlas::Find(std::string_view name) const {
  auto found = sprites_.find(name);
  if (found == sprites_.end()) return std::nullopt;
  return found->second;
}

// The names come out in the map's sorted order, not in that of SpriteNames().
std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace engine
