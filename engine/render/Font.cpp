/*
 * Wraps one SDL_ttf face: Open sets its size and style, the metrics come straight from the
 * library, and Render turns a line of text into a Bitmap. The library must be running before Open
 * and until the font is destroyed, since the destructor closes the face through it. Measure and
 * Render share one scratch buffer, so one font must not be used from two threads at once.
 */
#include "engine/render/Font.h"

#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

RenderResult<std::unique_ptr<Font>> Font::Open(const std::string& path, int pixelSize, FontStyle style) {
  using Result = RenderResult<std::unique_ptr<Font>>;
  if (pixelSize <= 0) return Result::Fail("font " + path + ": pixel size " + std::to_string(pixelSize) + " is not positive");
  if (!TTF_WasInit()) return Result::Fail("font " + path + ": the font library is not initialised");
  TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
  if (!ttf) return Result::Fail("cannot open font " + path + ": " + TTF_GetError());
  int ttfStyle = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
  TTF_SetFontStyle(ttf, ttfStyle);
  // std::make_unique cannot reach the private constructor. Once font_ is set, the destructor
  // closes the face.
  std::unique_ptr<Font> font(new Font());
  font->font_ = ttf;
  font->pixelSize_ = pixelSize;
  font->style_ = style;
  return Result::Ok(std::move(font));
}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

int Font::Ascent() const { return TTF_FontAscent(font_); }
int Font::Descent() const { return TTF_FontDescent(font_); }
int Font::Height() const { return TTF_FontHeight(font_); }
int Font::LineSkip() const { return TTF_FontLineSkip(font_); }

glm::ivec2 Font::Measure(std::string_view utf8) const {
  if (utf8.empty()) return {0, Height()};
  scratch_.assign(utf8);
  glm::ivec2 size(0);
  // Text that cannot be measured gets the same size as empty text, so callers see no error.
  if (TTF_SizeUTF8(font_, scratch_.c_str(), &size.x, &size.y) != 0) return {0, Height()};
  return size;
}

RenderResult<Bitmap> Font::Render(std::string_view utf8) const {
  using Result = RenderResult<Bitmap>;
  if (utf8.empty()) return Result::Fail("cannot render empty text");
  scratch_.assign(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return Result::Fail("cannot render text \"" + scratch_ + "\": " + TTF_GetError());
  // RGBA32 is ABGR8888 on little-endian machines: R, G, B, A bytes in memory on any
  // machine, which GLES can upload (it has no BGRA).
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return Result::Fail("cannot convert text \"" + scratch_ + "\": " + SDL_GetError());
  Bitmap image = Bitmap::Blank(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  std::size_t rowBytes = std::size_t(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because SDL may pad surface rows (pitch can exceed width * 4), while a
    // Bitmap has no gaps.
    std::memcpy(&image.pixels[std::size_t(y) * rowBytes], source + std::size_t(y) * std::size_t(rgba->pitch), rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return Result::Ok(std::move(image));
}

}  // namespace engine
