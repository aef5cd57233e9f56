#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiRay.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class Canvas;
class EventSystem;
class PointerDispatcher;
class SceneObject;
class World;

/// The UI's world system: the canvases that are enabled, the event system in charge,
/// hit testing, and the frame step at the UI stage (after input and time, before
/// physics and the per-frame callbacks) that first brings every layout in step with
/// its Transforms and then, while an EventSystem component is enabled, dispatches the
/// frame's pointer events. The world's Input system (if any) is the source.
///
/// Canvases and event systems install it themselves when enabled; nothing else needs
/// to. It never owns scene objects and holds them weakly.
class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The world's UiSystem, added with its frame step the first time.
  static UiSystem& Install(World& world);

  /// Root canvases that are enabled, in draw order: world canvases, then overlay
  /// ones; each by sorting order, then by creation.
  std::vector<Canvas*> CanvasesInDrawOrder() const;

  /// Every raycast-target graphic under a screen point, top-most first.
  std::vector<UiHit> RaycastAll(glm::vec2 screen);
  /// The object of the top-most one, or null.
  SceneObject* Raycast(glm::vec2 screen);
  /// Whether the pointer (-1 left mouse button, or a finger id) was over a UI element
  /// at this frame's dispatch: a tap there is the UI's, not the world's.
  bool IsPointerOverUi(int pointerId = -1) const;

  /// Gives the camera ray through a screen point, so world canvases can be hit. Without
  /// one, only overlay canvases take pointers.
  void SetScreenRay(UiRaycaster::ScreenRayFn screenRay) { screenRay_ = std::move(screenRay); }
  std::optional<UiRay> ScreenRay(glm::vec2 screen) const;

  /// The event system in charge (the one enabled last), or null.
  EventSystem* eventSystem() const { return eventSystem_.Get(); }

  /// Brings every element of every enabled canvas in step with its Transform.
  void SyncLayouts();
  /// The frame step: layouts, then pointer dispatch.
  void RunFrame();

  /// Plumbing used by Canvas and EventSystem.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  long NextSerial() { return ++serial_; }
  void SetEventSystem(EventSystem& eventSystem);
  void ClearEventSystem(EventSystem& eventSystem);

 private:
  static void SyncTree(const SceneObject& object);

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<EventSystem> eventSystem_;
  UiRaycaster::ScreenRayFn screenRay_;
  std::unique_ptr<PointerDispatcher> dispatcher_;
  long serial_ = 0;
};

}  // namespace engine
