#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
template <class C>
class Schema;
}

/// A touch area: `onDown` says whether a pointer is held on its UI element. It follows
/// the last pointer event on the element, whichever pointer sent it. The element needs
/// a graphic that takes pointer hits (an image, possibly transparent).
class InputHandler : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static void Describe(engine::Schema<InputHandler>& s);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  /// False until the first pointer down.
  bool onDown = false;
};
