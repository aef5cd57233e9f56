#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that raises onClick when clicked with the primary button while it is
/// active and interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Schema<Button>& s);

  /// Wired calls from the scene file ("onClick"), then run-time listeners.
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  /// Raises onClick as a click would (nothing when inactive or not interactable).
  void Press();
};

}  // namespace engine
