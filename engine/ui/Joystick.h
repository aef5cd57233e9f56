#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// The on-screen joystick: a press or drag on it puts the stick where the pointer is,
/// relative to the background's centre, and the handle follows; release centres both.
/// The background sits on an overlay canvas; input is in [-1, 1] per axis and at most
/// 1 long.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

  static void Describe(Schema<Joystick>& s);

  /// How far the handle travels: 1 takes it to the background's rim.
  float handleRange = 1.0f;
  /// Stick lengths up to this read as 0.
  float deadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;
  /// Snap a component of Direction() to -1, 0 or 1 (by 22.5° sectors with both axes).
  bool snapX = false;
  bool snapY = false;
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  /// The stick as last placed, before snapping; zero while not pressed.
  glm::vec2 input() const { return input_; }
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  /// What the game reads: the stick with the snapping options applied.
  glm::vec2 Direction() const;

  void Start() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 private:
  void Centre();

  glm::vec2 input_{0.0f};
};

}  // namespace engine
