#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Font.h"
#include "engine/render/FontStyle.h"
#include "engine/render/RenderResult.h"

namespace engine {

/// One font file opened at every pixel size and style asked for, each kept for the
/// cache's lifetime. Holds a reference on the font library while it lives.
class FontCache {
 public:
  /// The game's font: Latin and Cyrillic.
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  /// Sizes are clamped to 1..kMaxPixelSize so a stray <size> cannot ask for a huge face.
  static constexpr int kMaxPixelSize = 400;

  /// A cache for the font at `path`, or why not (the library or the file failed).
  static RenderResult<std::unique_ptr<FontCache>> Open(const std::string& path = kDefaultFontPath);

  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The face at `pixelSize` (clamped) and `style`, opened on first use; null if it
  /// could not be opened (error() says why). Owned by the cache.
  Font* Get(int pixelSize, FontStyle style = {});
  const std::string& path() const { return path_; }
  /// The last failure, empty if none.
  const std::string& error() const { return error_; }

 private:
  FontCache() = default;

  std::string path_;
  std::string error_;
  bool libraryHeld_ = false;
  std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
