/*
 * Works out how much of a sprite is shown, its native size and the rect it covers.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Image);

namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Image::Describe(Schema<Image>& s) {
  DescribeGraphic(s);
  s.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("preserveAspect", &Image::preserveAspect);
}

// A scene file writes the field directly, so clamp on the way out as well as in.
float Image::fillAmount() const { return Clamp01(fillAmount_); }

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* layout = rectTransform();
  if (!layout || !sprite) return;
  // Bringing the anchors together makes the size delta the full size, not an amount added to a
  // stretched span.
  layout->SetAnchorMax(layout->anchorMin());
  layout->SetSizeDelta(sprite->size());
}

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite || type == Type::Sliced) return rect;
  const glm::vec2 natural = sprite->size();
  // The negated comparisons also catch NaN, and they keep zero out of the divisions below.
  if (!(natural.x > 0.0f) || !(natural.y > 0.0f) || !(rect.size.x > 0.0f) || !(rect.size.y > 0.0f)) return rect;
  const float spriteRatio = natural.x / natural.y;
  const float rectRatio = rect.size.x / rect.size.y;
  glm::vec2 size = rect.size;
  // A 200x100 sprite in a 100x100 rect has ratio 2 against 1, so the width stays 100 and the
  // height becomes 50, centred.
  if (spriteRatio > rectRatio) {
    size.y = rect.size.x / spriteRatio;
  } else {
    size.x = rect.size.y * spriteRatio;
  }
  return {rect.center() - size * 0.5f, size};
}

}  // namespace engine
