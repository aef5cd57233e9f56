#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite drawn over its rect, tinted by its colour; plain colour when it has no
/// sprite. Filled images show only part of it (a bar, a pie).
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

  static void Describe(Schema<Image>& s);

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Keep the sprite's proportions inside the rect (Simple and Filled).
  bool preserveAspect = false;

  /// Part shown by a filled image, always in [0, 1] (NaN reads as 0).
  float fillAmount() const;
  void SetFillAmount(float amount);

  /// Sets the RectTransform's size to the sprite's size in canvas units.
  void SetNativeSize();

  /// The part of `rect` the sprite covers: `rect` itself, or with preserveAspect the
  /// largest rect of the sprite's proportions centred in it.
  Rect DrawRect(const Rect& rect) const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
