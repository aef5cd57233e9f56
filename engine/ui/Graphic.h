#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {

class Canvas;
class RectTransform;

/// Base of everything a canvas draws: a colour and whether pointers hit it. It is drawn
/// and hit only while the component is enabled and its object active, so disabling it
/// hides it and leaves the object (and its children) alone. Adds a RectTransform to its
/// object when it has none.
class Graphic : public Component {
 public:
  /// Straight-alpha RGBA, each 0..1; multiplies the sprite or the text. Default white.
  glm::vec4 color{1.0f};
  /// Whether the pointer hit test sees it. A fully transparent graphic is still hit.
  bool raycastTarget = true;

  /// The layout beside it, or null before its first activation.
  RectTransform* rectTransform() const;
  /// The root canvas it belongs to, or null.
  Canvas* canvas() const;
  /// Drawn this frame: enabled, active, under an enabled canvas.
  bool IsDrawn() const;

  /// An extra alpha factor that controls use to fade a graphic in and out without
  /// touching its colour (a toggle's check mark). 1 by default.
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  void SetCrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }
  /// The colour to draw with: colour x cross-fade alpha.
  glm::vec4 drawColor() const { return {color.r, color.g, color.b, color.a * crossFadeAlpha_}; }

  void Awake() override;

 protected:
  /// Adds the fields every graphic has to a derived class's schema.
  template <class C>
  static void DescribeGraphic(Schema<C>& s) {
    s.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }

 private:
  float crossFadeAlpha_ = 1.0f;
};

}  // namespace engine
