#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// A scroll view: dragging (or the mouse wheel) moves its content inside its viewport.
/// Elastic movement lets the content be pulled past its edges and springs it back;
/// with inertia it glides on after a drag, slowing by the deceleration rate each
/// second. Runs on unscaled time, so it scrolls while the game is paused. Taking a drag
/// from a button inside it cancels that button's click.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  static void Describe(Schema<ScrollRect>& s);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the content takes to spring back (roughly) after being pulled past an edge.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the glide speed left after one second.
  float decelerationRate = 0.135f;
  /// Content units moved per wheel notch.
  float scrollSensitivity = 1.0f;

  /// What scrolls; may be replaced at any time (a drag in progress goes on with the
  /// new content from where it stands).
  RectTransform* content() const { return content_.Get(); }
  void SetContent(Ref<RectTransform> content);
  /// The window the content shows through; its own RectTransform when none is set.
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(Ref<RectTransform> viewport);

  /// Glide speed, content units per second.
  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };

  /// How far an overshoot of `overStretching` past an edge of a `viewSize` view shows.
  static float RubberDelta(float overStretching, float viewSize);
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

  RectTransform* ViewRect() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to be back inside the view after moving by `delta`.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  std::optional<glm::vec2> CursorInView(const PointerEventData& data) const;
  void StartDragFromHere(const PointerEventData& data);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  glm::vec2 velocity_{0.0f};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  // The content the drag began with; another one means it was replaced mid-drag.
  RectTransform* dragContent_ = nullptr;
  glm::vec2 previousPosition_{0.0f};
  RectTransform* previousContent_ = nullptr;
};

}  // namespace engine
