#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Base of the controls a pointer works (buttons, toggles): an interactable flag and
/// the state a drawer tints the target graphic by. A non-interactable control still
/// receives pointer events but acts on none of them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  static void Describe(Schema<Selectable>& s) { DescribeSelectable(s); }

  bool interactable = true;
  ColorBlock colors;
  /// The graphic the tints apply to; the object's own Graphic when none is set.
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const { return interactable; }
  /// Enabled with its object active: only then does it react.
  bool IsActive() const { return isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  /// The tint of the current state, times the colour multiplier.
  glm::vec4 stateColor() const;

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  template <class C>
  static void DescribeSelectable(Schema<C>& s) {
    s.Field("interactable", &Selectable::interactable)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
  }

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
