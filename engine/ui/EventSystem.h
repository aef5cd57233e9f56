#pragma once

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {

/// Puts the UI in charge of pointers: while one is enabled, the world's UiSystem turns
/// each frame's mouse and touches into pointer events at the UI stage of the frame
/// (before physics and the per-frame callbacks, so a click's effect is seen by the
/// same frame's updates). The one enabled last is in charge.
class EventSystem : public Component {
 public:
  static void Describe(Schema<EventSystem>& s);

  /// How far, in screen pixels, a press must move before it becomes a drag.
  int pixelDragThreshold = 10;

  /// Whether the pointer (-1 the left mouse button, or a finger id) is over a UI
  /// element this frame.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
