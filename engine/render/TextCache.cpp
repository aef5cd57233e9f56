/*
 * Keeps drawn text lines and finished layouts so that repeated text costs a lookup instead of new
 * work. Both methods hash their inputs, search with a probe that only views the text, and on a
 * miss do the work and insert it under a key owning a copy of the string. An input that affects a
 * result must be in the hash, the probe and the key alike, or different requests could share an
 * entry.
 */
#include "engine/render/TextCache.h"

#include <bit>
#include <functional>

#include "engine/render/FontCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The result depends on order, so swapping two values, such as a box's width and height, gives
// another hash.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
  // The 64-bit finaliser of splitmix, so nearby keys spread over the whole range.
  std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Takes the exact bit pattern, so sizes that differ by a fraction hash apart; a cast to integer
// would merge 12.0 and 12.25.
std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace

TextCache::TextCache(FontCache& fonts, std::size_t textureCapacity, std::size_t layoutCapacity)
    : fonts_(fonts), textures_(textureCapacity), layouts_(layoutCapacity) {}

std::shared_ptr<const Texture> TextCache::LineTexture(std::string_view text, int pixelSize, FontStyle style) {
  TextureProbe probe{text, pixelSize, style.Bits()};
  std::uint64_t hash = Mix(Mix(std::hash<std::string_view>()(text), std::uint64_t(pixelSize)), std::uint64_t(style.Bits()));
  // The caller gets its own shared_ptr, which keeps the texture alive whatever the cache does
  // later.
  if (auto* found = textures_.Find(hash, probe)) return *found;

  std::shared_ptr<const Texture> texture;
  if (Font* font = fonts_.Get(pixelSize, style)) {
    auto image = font->Render(text);
    // Counts attempts to render, failed ones included, but neither cache hits nor a missing font.
    ++linesDrawn_;
    if (image) {
      auto made = Texture::Create(std::move(*image.value), TextureOptions{true, false, false});
      if (made) texture = *made.value;
    }
  }
  // A failure is remembered too, so text that cannot be drawn is not retried each frame.
  return textures_.Insert(hash, TextureKey{std::string(text), pixelSize, style.Bits()}, texture);
}

const TextLayout& TextCache::Layout(std::string_view text, glm::vec2 boxSize, float fontSize, TextAlignment alignment,
                                    bool wrap, float scale, bool richText) {
  LayoutProbe probe{text, boxSize, fontSize, scale, alignment, wrap, richText};
  std::uint64_t hash = std::hash<std::string_view>()(text);
  for (std::uint64_t part : {Bits(boxSize.x), Bits(boxSize.y), Bits(fontSize), Bits(scale),
                             std::uint64_t(alignment.horizontal), std::uint64_t(alignment.vertical),
                             std::uint64_t(wrap), std::uint64_t(richText)}) {
    hash = Mix(hash, part);
  }
  if (auto* found = layouts_.Find(hash, probe)) return *found;
  TextLayout layout = LayoutRichText(fonts_, text, boxSize, fontSize, alignment, wrap, scale, richText);
  return layouts_.Insert(hash, LayoutKey{std::string(text), boxSize, fontSize, scale, alignment, wrap, richText},
                         std::move(layout));
}

}  // namespace engine
