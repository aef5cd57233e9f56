#include "engine/render/FontCache.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

namespace engine {

RenderResult<std::unique_ptr<FontCache>> FontCache::Open(const std::string& path) {
  using Result = RenderResult<std::unique_ptr<FontCache>>;
  std::unique_ptr<FontCache> cache(new FontCache());
  cache->path_ = path;
  if (TTF_Init() != 0) return Result::Fail(std::string("cannot start the font library: ") + TTF_GetError());
  cache->libraryHeld_ = true;
  // Opening one face now turns a missing or broken file into an error here rather
  // than blank labels later.
  if (!cache->Get(16)) return Result::Fail(cache->error_);
  return Result::Ok(std::move(cache));
}

FontCache::~FontCache() {
  fonts_.clear();
  if (libraryHeld_) TTF_Quit();
}

Font* FontCache::Get(int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, style.Bits());
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  auto opened = Font::Open(path_, pixelSize, style);
  if (!opened) {
    error_ = opened.error;
    // Remember the failure so a broken face is not reopened every frame.
    fonts_.emplace(key, nullptr);
    return nullptr;
  }
  Font* font = opened.value->get();
  fonts_.emplace(key, std::move(*opened.value));
  return font;
}

}  // namespace engine
