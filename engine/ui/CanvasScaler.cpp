/*
 * Reduces the screen-to-reference ratios of width and height to one pixels-per-unit factor, or
 * returns a fixed one, falling back to 1 for unusable sizes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Schema<CanvasScaler>& s) {
  s.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

namespace {

bool Usable(glm::vec2 size) {
  return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f;
}

// Canvas divides the screen size by this factor, so zero, negative and non-finite values become 1.
float Positive(float k) { return std::isfinite(k) && k > 0.0f ? k : 1.0f; }

}  // namespace

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return Positive(scaleFactor);
  if (!Usable(screen) || !Usable(referenceResolution)) return 1.0f;
  const glm::vec2 ratio = screen / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      // For 1600x600 against 800x600 the ratios are 2 and 1: Expand takes 1, so the whole
      // reference area still fits, and Shrink takes 2.
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space makes a 2x wider and a 2x narrower screen scale symmetrically.
  const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  // With match 0.5, ratios 2 and 1 give about 1.41, and ratios 0.5 and 1 give about 0.71, its
  // reciprocal.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
