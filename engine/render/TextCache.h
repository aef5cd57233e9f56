#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/FontStyle.h"
#include "engine/render/LruCache.h"
#include "engine/render/TextLayout.h"

namespace engine {

class FontCache;
class Texture;

/// Line images of strings and layouts of labels, each kept in a least-recently-used
/// cache of bounded size so that static labels cost nothing per frame and changing
/// ones (timers, counters) cannot grow memory without end.
class TextCache {
 public:
  static constexpr std::size_t kDefaultTextureCapacity = 256;
  static constexpr std::size_t kDefaultLayoutCapacity = 128;

  /// `fonts` must outlive the cache.
  explicit TextCache(FontCache& fonts, std::size_t textureCapacity = kDefaultTextureCapacity,
                     std::size_t layoutCapacity = kDefaultLayoutCapacity);

  /// `text` drawn in white at `pixelSize` and `style`, made on first use; null when it
  /// cannot be drawn (empty, or the font failed). Shared: a caller may keep it after
  /// the cache has forgotten it.
  std::shared_ptr<const Texture> LineTexture(std::string_view text, int pixelSize, FontStyle style);

  /// LayoutRichText, remembered for the same arguments. Valid until the next call.
  const TextLayout& Layout(std::string_view text, glm::vec2 boxSize, float fontSize, TextAlignment alignment,
                           bool wrap, float scale = 1.0f, bool richText = true);

  FontCache& fonts() { return fonts_; }
  std::size_t TextureCount() const { return textures_.Size(); }
  std::size_t LayoutCount() const { return layouts_.Size(); }
  /// How many line images have been drawn since the cache was made (cache misses).
  std::size_t LinesDrawn() const { return linesDrawn_; }

 private:
  struct TextureKey {
    std::string text;
    int pixelSize;
    int style;
  };
  struct TextureProbe {
    std::string_view text;
    int pixelSize;
    int style;
  };
  friend bool operator==(const TextureKey& key, const TextureProbe& probe) {
    return key.pixelSize == probe.pixelSize && key.style == probe.style && key.text == probe.text;
  }

  struct LayoutKey {
    std::string text;
    glm::vec2 box;
    float fontSize, scale;
    TextAlignment alignment;
    bool wrap, richText;
  };
  struct LayoutProbe {
    std::string_view text;
    glm::vec2 box;
    float fontSize, scale;
    TextAlignment alignment;
    bool wrap, richText;
  };
  friend bool operator==(const LayoutKey& key, const LayoutProbe& probe) {
    return key.box == probe.box && key.fontSize == probe.fontSize && key.scale == probe.scale &&
           key.alignment == probe.alignment && key.wrap == probe.wrap && key.richText == probe.richText &&
           key.text == probe.text;
  }

  FontCache& fonts_;
  LruCache<TextureKey, std::shared_ptr<const Texture>> textures_;
  LruCache<LayoutKey, TextLayout> layouts_;
  std::size_t linesDrawn_ = 0;
};

}  // namespace engine
