#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class InputManager;
namespace engine {
class SceneObject;
template <class C>
class Schema;
}  // namespace engine

/// The camera drag area, a UI element: while a press that began on the area itself is
/// held, it hands the smoothed pointer movement of each frame (screen pixels) to the
/// input hub. The element needs a graphic that takes pointer hits.
class FixedTouchField : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  /// Per second of scaled time: each frame the smoothed movement closes
  /// clamp01(kSmoothing × dt) of its gap to the frame's pointer movement.
  static constexpr float kSmoothing = 10.0f;

  static void Describe(engine::Schema<FixedTouchField>& s);

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  /// Smoothed pointer movement per frame, screen pixels; zero in every released frame.
  glm::vec2 touchDist{0.0f};
  /// The pointer that started the drag (a finger id; negative for mouse buttons),
  /// read as an index into the frame's touches.
  std::int32_t pointerId = 0;
  /// The pointer's screen position at the previous step, pixels.
  glm::vec2 pointerOld{0.0f};
  /// A drag is in progress.
  bool pressed = false;
  /// The camera-drag hint: shown when the area is created, hidden by the first press
  /// and when the area is disabled.
  engine::Ref<engine::SceneObject> tutorial;

 private:
  glm::vec2 PointerPosition() const;

  engine::Ref<InputManager> inputManager;
};
