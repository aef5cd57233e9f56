/*
 * Turns one frame of mouse or touch state into calls on UI components, keeping one record per
 * pointer from frame to frame. Process picks touches or mouse, fills each record with position,
 * movement and the object hit, then runs the press, release, hover, scroll and drag steps. Each
 * step hands its receiver to Execute, which calls the handlers under the world's guard. Since a
 * handler may change the scene, objects are held as Refs and resolved again after calls.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;

int MousePointerId(int button) { return -1 - button; }

template <class I>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> found;
  for (const auto& component : object.components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<I*>(component.get())) {
      found.emplace_back(component.get(), component->life());
    }
  }
  return found;
}

// Starts with the object itself. One whose handlers of this kind are all disabled is passed over,
// so the event goes to an ancestor.
template <class I>
SceneObject* FindHandler(SceneObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn<I>(t->gameObject()).empty()) return &t->gameObject();
  }
  return nullptr;
}

bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.Get() == object; });
}

}  // namespace

PointerEventData PointerDispatcher::DataOf(const Pointer& pointer) const {
  PointerEventData data;
  data.pointerId = pointer.id;
  data.position = pointer.position;
  data.pressPosition = pointer.pressPosition;
  data.delta = pointer.delta;
  data.button = pointer.button;
  data.currentRaycastObject = pointer.current.Get();
  data.pointerPress = pointer.press.Get();
  data.pointerDrag = pointer.drag.Get();
  data.dragging = pointer.dragging;
  data.scrollDelta = pointer.scroll;
  return data;
}

// The list is taken before the first call, so a handler added during the event is not called for
// it.
template <class I, class F>
bool PointerDispatcher::Execute(SceneObject* target, const Pointer& pointer, const char* callback, F call) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers = HandlersOn<I>(*target);
  for (const Ref<Component>& handler : handlers) {
    Component* component = handler.Get();
    // An earlier handler may have disabled or deactivated this one.
    if (!component || !component->isActiveAndEnabled()) continue;
    PointerEventData data = DataOf(pointer);
    world_.Guard([&] { return std::string(callback) + " of " + component->TypeName() + " on '" + target->name() + "'"; },
                 [&] { call(*dynamic_cast<I*>(component), data); });
  }
  return !handlers.empty();
}

template <class I, class F>
SceneObject* PointerDispatcher::ExecuteUpward(SceneObject* start, const Pointer& pointer, const char* callback,
                                              F call) {
  SceneObject* receiver = FindHandler<I>(start);
  Execute<I>(receiver, pointer, callback, call);
  return receiver;
}

void PointerDispatcher::Process(const Input& input, float dragThreshold, const RaycastFn& raycast) {
  if (input.touchCount() > 0) {
    ProcessTouches(input, dragThreshold, raycast);
  } else {
    ProcessMouse(input, dragThreshold, raycast);
  }
}

void PointerDispatcher::ProcessTouches(const Input& input, float dragThreshold, const RaycastFn& raycast) {
  for (auto& [id, pointer] : pointers_) pointer.seen = false;
  std::vector<int> ended;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    Pointer& pointer = pointers_[touch.fingerId];
    pointer.id = touch.fingerId;
    pointer.touch = true;
    pointer.seen = true;
    pointer.button = 0;
    pointer.position = touch.position;
    pointer.delta = touch.deltaPosition;
    pointer.scroll = glm::vec2(0.0f);
    pointer.current = MakeRef(raycast(touch.position));

    if (touch.phase == TouchPhase::Began) {
      if (pointer.pressed) Release(pointer);
      Hover(pointer, pointer.current.Get());
      Press(pointer);
    }
    // Release comes before the empty hover, so up, click and end drag arrive before exit. Skipping
    // the rest means movement in the final frame sends no drag.
    if (touch.phase == TouchPhase::Ended) {
      if (pointer.pressed) Release(pointer);
      Hover(pointer, nullptr);
      ended.push_back(touch.fingerId);
      continue;
    }
    Hover(pointer, pointer.current.Get());
    Drag(pointer, dragThreshold);
  }
  // A finger that vanished from the list without ending ends here.
  for (auto& [id, pointer] : pointers_) {
    if (!pointer.touch || pointer.seen) continue;
    if (pointer.pressed) Release(pointer);
    Hover(pointer, nullptr);
    ended.push_back(id);
  }
  for (int id : ended) pointers_.erase(id);
}

void PointerDispatcher::ProcessMouse(const Input& input, float dragThreshold, const RaycastFn& raycast) {
  const glm::vec2 position = input.mousePosition();
  Ref<SceneObject> current = MakeRef(raycast(position));
  for (int button = 0; button < kMouseButtons; ++button) {
    Pointer& pointer = pointers_[MousePointerId(button)];
    pointer.id = MousePointerId(button);
    pointer.button = button;
    pointer.position = position;
    pointer.delta = input.mouseDelta();
    pointer.current = current;
    // The wheel goes to the left button's pointer alone; otherwise one notch would scroll three
    // times.
    pointer.scroll = button == 0 ? glm::vec2(0.0f, input.mouseScrollDelta()) : glm::vec2(0.0f);

    // When down and up are reported in the same frame, both branches run in this order, so a quick
    // click still counts.
    if (input.GetMouseButtonDown(button)) {
      if (pointer.pressed) Release(pointer);
      Press(pointer);
    }
    // A release we did not see (the touches had the frame) still ends the press.
    if (pointer.pressed && (input.GetMouseButtonUp(button) || !input.GetMouseButton(button))) Release(pointer);
    // Hover runs for one button so that enter and exit are sent once per move. It follows the
    // press here, so a mouse down can arrive before the enter, unlike a touch.
    if (button == 0) {
      Hover(pointer, current.Get());
      Scroll(pointer);
    }
    Drag(pointer, dragThreshold);
  }
}

// While down handlers run, pointerPress and pointerDrag in their data are null, as both are chosen
// afterwards.
void PointerDispatcher::Press(Pointer& pointer) {
  pointer.pressed = true;
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  pointer.pressPosition = pointer.position;
  pointer.press.Reset();
  pointer.drag.Reset();
  SceneObject* hit = pointer.current.Get();
  SceneObject* receiver = ExecuteUpward<IPointerDownHandler>(
      hit, pointer, "OnPointerDown", [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
  hit = pointer.current.Get();
  // A down handler on a parent wins over a child that has only a click handler: the parent becomes
  // the pressed object, and on release over the child the nearest click handler is the child's, so
  // no click follows.
  if (!receiver) receiver = FindHandler<IPointerClickHandler>(hit);
  pointer.press = MakeRef(receiver);
  pointer.drag = MakeRef(FindHandler<IDragHandler>(hit));
}

// The order is up, click, end drag; a click handler still sees dragging as true if a drag was
// under way.
void PointerDispatcher::Release(Pointer& pointer) {
  SceneObject* pressed = pointer.press.Get();
  Execute<IPointerUpHandler>(pressed, pointer, "OnPointerUp",
                             [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
  pressed = pointer.press.Get();
  SceneObject* clickReceiver = FindHandler<IPointerClickHandler>(pointer.current.Get());
  // A drag by the pressed object itself leaves the press eligible, so letting go over it sends a
  // click and then the end of the drag.
  if (pressed && pressed == clickReceiver && pointer.eligibleForClick && pointer.button == 0) {
    Execute<IPointerClickHandler>(pressed, pointer, "OnPointerClick",
                                  [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
  }
  pointer.eligibleForClick = false;
  pointer.press.Reset();
  if (pointer.dragging) {
    Execute<IEndDragHandler>(pointer.drag.Get(), pointer, "OnEndDrag",
                             [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
  }
  pointer.dragging = false;
  pointer.drag.Reset();
  pointer.pressed = false;
}

void PointerDispatcher::Drag(Pointer& pointer, float dragThreshold) {
  SceneObject* dragged = pointer.drag.Get();
  if (!pointer.pressed || !dragged || pointer.delta == glm::vec2(0.0f)) return;
  if (!pointer.dragging) {
    const glm::vec2 moved = pointer.position - pointer.pressPosition;
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 against 100
    // and starts the drag; (6, 7) gives 85 and waits.
    if (glm::dot(moved, moved) < dragThreshold * dragThreshold) return;
    pointer.dragging = true;
    Execute<IBeginDragHandler>(dragged, pointer, "OnBeginDrag",
                               [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
  }
  // The drag belongs to another object than the press (a scroll view around a button):
  // the press ends here and will not click.
  SceneObject* pressed = pointer.press.Get();
  // Checked on every dragging frame, but the press is cleared the first time and Execute ignores a
  // null target, so up is sent once.
  if (pressed != pointer.drag.Get()) {
    Execute<IPointerUpHandler>(pressed, pointer, "OnPointerUp",
                               [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    pointer.eligibleForClick = false;
    pointer.press.Reset();
  }
  Execute<IDragHandler>(pointer.drag.Get(), pointer, "OnDrag",
                        [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// Compares the new chain of hit object and ancestors with the previous one. Moving from one button
// to its sibling sends exit to the first and enter to the second, while their shared panel hears
// nothing.
void PointerDispatcher::Hover(Pointer& pointer, SceneObject* target) {
  std::vector<Ref<SceneObject>> chain;
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    chain.push_back(MakeRef(&t->gameObject()));
  }
  // A copy, because hovered is replaced before the handlers run; exits are all sent before the
  // first enter.
  const std::vector<Ref<SceneObject>> before = pointer.hovered;
  pointer.hovered = chain;
  for (const Ref<SceneObject>& old : before) {
    SceneObject* object = old.Get();
    if (object && !Contains(chain, object)) {
      Execute<IPointerExitHandler>(object, pointer, "OnPointerExit",
                                   [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
    }
  }
  for (const Ref<SceneObject>& now : chain) {
    SceneObject* object = now.Get();
    if (object && !Contains(before, object)) {
      Execute<IPointerEnterHandler>(object, pointer, "OnPointerEnter",
                                    [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
    }
  }
}

void PointerDispatcher::Scroll(Pointer& pointer) {
  if (pointer.scroll == glm::vec2(0.0f)) return;
  ExecuteUpward<IScrollHandler>(pointer.current.Get(), pointer, "OnScroll",
                                [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
}

// Looks at the raycast result, not at handlers, so an element with none also counts. An unknown
// id, such as a lifted finger's, gives false.
bool PointerDispatcher::IsOverUi(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.current;
}

}  // namespace engine
