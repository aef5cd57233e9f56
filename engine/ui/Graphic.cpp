/*
 * Links a drawable component to its layout and, through that, to its canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>().Get(); }

Canvas* Graphic::canvas() const {
  const RectTransform* layout = rectTransform();
  return layout ? layout->canvas() : nullptr;
}

bool Graphic::IsDrawn() const {
  if (!isActiveAndEnabled()) return false;
  // A missing RectTransform also ends here as a null canvas, so such a graphic simply counts as
  // not drawn.
  const Canvas* root = canvas();
  return root && root->isActiveAndEnabled();
}

}  // namespace engine
