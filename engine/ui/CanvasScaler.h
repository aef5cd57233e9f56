#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {

/// Sets how many screen pixels one unit of a screen-overlay canvas covers. Sits on the
/// canvas's own object; while disabled the canvas draws at one pixel per unit.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  static void Describe(Schema<CanvasScaler>& s);

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  /// Pixels per unit under ConstantPixelSize.
  float scaleFactor = 1.0f;
  /// The screen size, pixels, the layout was made for (ScaleWithScreenSize).
  glm::vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 follows the width, 1 the height, between blends them on a log scale; clamped to [0, 1].
  float matchWidthOrHeight = 0.0f;

  /// Pixels per canvas unit on a screen of `screen` pixels. A zero, negative or
  /// non-finite size (a minimised window) gives 1.
  float ScaleFor(glm::vec2 screen) const;
};

}  // namespace engine
