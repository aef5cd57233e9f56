#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Transform;
struct UiRay;

/// The layout of a UI element inside its parent's rect: anchors, pivot, anchored
/// position and size delta. It sits beside the object's Transform and drives that
/// Transform's local x and y, so children, tweens and anything else that works on
/// Transforms see the element where it is drawn.
///
/// Which one holds the truth: the last one written. anchoredPosition is the element's
/// pivot relative to its anchors, and the Transform's local (x, y) is the same point
/// relative to the parent's pivot. Setting anchoredPosition (or the anchors, pivot or
/// size) rewrites the Transform at once. Writing Transform.localPosition (a move tween,
/// a punch, game code) is picked up the next time the layout is read, and the anchored
/// position follows it. When nothing was written, a change of the parent's size (the
/// screen, say) keeps the anchored position and moves the Transform, so an element
/// anchored to a corner stays in that corner. Local z, rotation and scale belong to
/// the Transform alone; scale and rotation show in ScreenRect and in hit tests.
/// In a scene file, anchoredPosition places a UI object; its "position" is overwritten.
class RectTransform : public Component {
 public:
  static void Describe(Schema<RectTransform>& s);

  /// The rect of an element inside a parent rect `parent` (both in the parent's
  /// space): anchor box A = [parent.min + parent.size x anchorMin, parent.min +
  /// parent.size x anchorMax]; size = A.size + sizeDelta; pivot point = lerp(A.min,
  /// A.max, pivot) + anchoredPosition; min = pivot point - pivot x size.
  static Rect Layout(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                     glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

  /// Anchors as fractions of the parent's rect; default (0.5, 0.5) both.
  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 value);
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 value);
  /// The point the element is placed by and scales and turns about, as a fraction of
  /// its own rect; default (0.5, 0.5).
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 value);
  /// Size minus the anchor box's size, parent units; default (100, 100).
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 value);
  /// The pivot relative to the anchors' reference point, parent units.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 value);

  /// The element's rect in its parent's local space (origin at the parent's pivot).
  Rect rect() const;
  /// The element's rect in its own local space: min = -pivot x size.
  Rect localRect() const;
  glm::vec2 size() const { return localRect().size; }
  /// The rect's corners in world space (bottom-left, top-left, top-right,
  /// bottom-right); for an overlay canvas world space is screen pixels.
  std::array<glm::vec3, 4> WorldCorners() const;
  /// Screen pixels, origin bottom-left, bounding the element as drawn (its own and its
  /// parents' scale and rotation included). Under a world canvas, the same as CanvasRect.
  Rect ScreenRect() const;
  /// The element's bounds in its root canvas's plane, canvas units (the canvas's local
  /// x and y; its Transform gives the plane's pose in the world).
  Rect CanvasRect() const;
  /// The pivot's position on screen, pixels (overlay canvases; under a world canvas,
  /// the pivot in the canvas plane).
  glm::vec2 ScreenPivot() const;
  /// The point of this element's local plane under a screen point, or none when the
  /// element is edge-on, squashed to nothing, or (under a world canvas) the world has
  /// no camera ray for the UI.
  std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screen) const;
  /// The same for a ray: the hit point in the element's local plane and its distance.
  /// With `bothSides`, points behind the ray's origin count too.
  static std::optional<glm::vec2> LocalPointOnRay(const Transform& element, const UiRay& ray,
                                                  bool bothSides, float* distance = nullptr);

  /// The root canvas above (or on) this element, or null.
  Canvas* canvas() const;

  /// Brings this element's Transform (and its parents') in step with the layout now;
  /// every query above does this itself.
  void Sync() const;

  void Awake() override;

 private:
  friend class Canvas;
  friend class UiSystem;

  glm::vec2 SizeInParent(const Rect& parent) const;
  Rect ParentRect() const;
  Canvas* OwnRootCanvas() const;
  // Brings this element alone in step, its parents assumed to be.
  void SyncSelf() const;
  // A setter's change: adopt any pending Transform write, apply the change, rewrite.
  template <class F>
  void Change(F&& apply);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  // The local (x, y) last written to the Transform; a different value there means
  // someone else moved the element since.
  mutable glm::vec2 mirror_{0.0f};
  mutable bool mirrorValid_ = false;
};

}  // namespace engine
