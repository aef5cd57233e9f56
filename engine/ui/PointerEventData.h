#pragma once

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;

/// What a pointer handler learns about the pointer. Built afresh for each call; the
/// object pointers are valid during the call only.
struct PointerEventData {
  /// Mouse buttons: -1 left, -2 right, -3 middle. Touches: the finger id.
  int pointerId = -1;
  /// Screen pixels, origin bottom-left.
  glm::vec2 position{0.0f};
  /// Where the current press began, screen pixels.
  glm::vec2 pressPosition{0.0f};
  /// Movement since the previous frame, screen pixels.
  glm::vec2 delta{0.0f};
  /// 0 primary (left mouse button, every touch), 1 right, 2 middle.
  int button = 0;
  /// The element hit under the pointer this frame (maybe a child of the receiver), or null.
  SceneObject* currentRaycastObject = nullptr;
  /// The object that received the current press, or null.
  SceneObject* pointerPress = nullptr;
  /// The object that takes this pointer's drags, or null.
  SceneObject* pointerDrag = nullptr;
  /// True once the press has moved far enough to be a drag.
  bool dragging = false;
  /// Mouse wheel notches this frame (y positive away from the user).
  glm::vec2 scrollDelta{0.0f};
};

}  // namespace engine
