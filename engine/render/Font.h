#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/FontStyle.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderResult.h"

struct _TTF_Font;

namespace engine {

/// One TrueType face opened at one pixel size and style. Made and owned by a
/// FontCache; valid while that cache lives.
class Font {
 public:
  /// Opens `path` at `pixelSize` (em height in pixels), or says why not.
  static RenderResult<std::unique_ptr<Font>> Open(const std::string& path, int pixelSize, FontStyle style);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return pixelSize_; }
  FontStyle Style() const { return style_; }
  /// Pixels from the top of a rendered line to the baseline.
  int Ascent() const;
  /// Pixels from the baseline to the bottom of a rendered line (zero or negative).
  int Descent() const;
  /// Height in pixels of a rendered line image.
  int Height() const;
  /// Recommended distance in pixels between the baselines of two lines.
  int LineSkip() const;

  /// Size in pixels of `utf8` drawn on one line; zero width for empty text.
  glm::ivec2 Measure(std::string_view utf8) const;
  /// `utf8` drawn in white on transparent, anti-aliased (alpha = coverage), or why not
  /// (empty text, invalid UTF-8 the face cannot show).
  RenderResult<Bitmap> Render(std::string_view utf8) const;

 private:
  Font() = default;

  _TTF_Font* font_ = nullptr;
  int pixelSize_ = 0;
  FontStyle style_;
  // TTF wants NUL-terminated text; reused so measuring does not allocate each call.
  mutable std::string scratch_;
};

}  // namespace engine
