#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Input;
class SceneObject;
class World;

/// Turns each frame's mouse buttons and touches into pointer events on UI objects:
/// enter and exit, down, up, click, begin drag, drag, end drag and scroll. Each
/// pointer (mouse button or finger) keeps its own press. Part of UiSystem.
///
/// Rules: down goes to the nearest object, from the one hit upward, with a down
/// handler (else the nearest with a click handler, which then counts as pressed); up
/// goes to that same object wherever the pointer is released; a click follows on
/// release when the nearest click handler above the object now under the pointer is
/// the pressed one, the press is still eligible and it is the primary button. A press
/// that moves `dragThreshold` pixels from where it began starts a drag of the nearest
/// drag handler; if that is not the pressed object, the pressed one gets its up at once
/// and no click. Drags move only on frames the pointer moves.
class PointerDispatcher {
 public:
  /// The top-most UI object under a screen point, or null.
  using RaycastFn = std::function<SceneObject*(glm::vec2)>;

  explicit PointerDispatcher(World& world) : world_(world) {}

  /// Dispatches one frame. While the frame lists touches, touches are the pointers
  /// (each finger its own id) and the mouse, which the primary touch also drives, is
  /// left alone; otherwise the mouse buttons are (ids -1 left, -2 right, -3 middle).
  void Process(const Input& input, float dragThreshold, const RaycastFn& raycast);
  /// Forgets every pointer without sending anything (the event system went away).
  void Reset() { pointers_.clear(); }
  /// Whether the pointer was over a UI element at the last dispatch.
  bool IsOverUi(int pointerId) const;

 private:
  struct Pointer {
    int id = -1;
    int button = 0;
    bool touch = false;
    bool seen = false;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 scroll{0.0f};
    Ref<SceneObject> current;
    Ref<SceneObject> press;
    Ref<SceneObject> drag;
    // Every object the pointer is over (the hit one and its ancestors), innermost first.
    std::vector<Ref<SceneObject>> hovered;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void ProcessTouches(const Input& input, float dragThreshold, const RaycastFn& raycast);
  void ProcessMouse(const Input& input, float dragThreshold, const RaycastFn& raycast);
  void Press(Pointer& pointer);
  void Release(Pointer& pointer);
  void Drag(Pointer& pointer, float dragThreshold);
  void Hover(Pointer& pointer, SceneObject* target);
  void Scroll(Pointer& pointer);

  PointerEventData DataOf(const Pointer& pointer) const;
  // Calls `call` on every live handler of interface I on `target`, each inside the
  // world's guard; false when it has none.
  template <class I, class F>
  bool Execute(SceneObject* target, const Pointer& pointer, const char* callback, F call);
  // Execute on the nearest object from `start` upward that has an I; returns it.
  template <class I, class F>
  SceneObject* ExecuteUpward(SceneObject* start, const Pointer& pointer, const char* callback, F call);

  World& world_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
