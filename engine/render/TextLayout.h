#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/FontStyle.h"

namespace engine {

class FontCache;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// Where text sits in its box.
struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool operator==(const TextAlignment&) const = default;
};

/// A piece of one line drawn in one look.
struct TextRun {
  std::string text;
  /// Pixel size of the face, after scaling and clamping.
  int pixelSize = 0;
  FontStyle style;
  /// Set by a <color> tag; otherwise the label's colour applies.
  bool hasColour = false;
  glm::vec4 colour{1.0f};
  /// Bottom-left corner of the run's line image relative to the box's bottom-left, pixels, y up.
  glm::vec2 position{0.0f};
  /// Size of the run's line image, pixels.
  glm::vec2 size{0.0f};
  /// Which line (0 = top) the run is on.
  int line = 0;
};

/// Text broken into lines and placed in a box.
struct TextLayout {
  std::vector<TextRun> runs;
  /// Extent of the text: the widest line by the sum of the line heights, pixels.
  glm::vec2 size{0.0f};
  int lineCount = 0;
};

/// Lays `text` out in a box of `boxSize` pixels: tags read (when `richText`), lines
/// broken at "\n" and <br>, and, with `wrap`, between words that would pass the box's
/// right edge (a word wider than the box stays whole and overflows); then each line
/// aligned. `fontSize` and <size> values are multiplied by `scale`. Text that does not
/// fit is laid out past the box, not cut.
TextLayout LayoutRichText(FontCache& fonts, std::string_view text, glm::vec2 boxSize, float fontSize,
                          TextAlignment alignment, bool wrap, float scale = 1.0f, bool richText = true);

/// The pixel size a requested size comes to: rounded, clamped to the cache's limits.
int TextPixelSize(float size, float scale);

}  // namespace engine
