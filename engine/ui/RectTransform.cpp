/*
 * Places a UI element in its parent's rect and keeps that layout and the Transform's local x and y
 * in step, in both directions. SyncSelf does the reconciling: it compares the Transform with the
 * value last written there and either adopts an outside move or rewrites the Transform. Setters
 * wrap their change in two such passes, while world and screen queries first bring the ancestors
 * in step from the top down through Sync. Sizes are computed afresh by recursion through the
 * parents.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRay.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

void RectTransform::Describe(Schema<RectTransform>& s) {
  s.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

// Example: parent min (-400, -300) and size (800, 600), anchors (0, 0) to (1, 0), pivot (0.5, 0),
// position (0, 10), sizeDelta (-40, 50). The size is (760, 50), the pivot point (0, -290) and min
// (-380, -290): a bottom bar with 20 units free on each side.
Rect RectTransform::Layout(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  const glm::vec2 boxMin = parent.min + parent.size * anchorMin;
  const glm::vec2 boxMax = parent.min + parent.size * anchorMax;
  const glm::vec2 size = (boxMax - boxMin) + sizeDelta;
  const glm::vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
  return {pivotPoint - pivot * size, size};
}

// An earlier sync may already have set the mirror; keeping it lets a Transform write made since
// then still be noticed.
void RectTransform::Awake() {
  if (mirrorValid_) return;
  // Whatever the Transform holds now counts as already in step: the anchored position
  // read from the scene wins over the object's "position", while a later write to the
  // Transform is picked up.
  mirror_ = glm::vec2(transform().localPosition());
  mirrorValid_ = true;
}

// The first pass turns a pending Transform write into an anchored position while the old anchors
// and pivot still hold; after the change the reference point could differ and the result would be
// off. The second pass moves the Transform.
template <class F>
void RectTransform::Change(F&& apply) {
  SyncSelf();
  apply();
  SyncSelf();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  Change([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  Change([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(glm::vec2 value) {
  Change([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  Change([&] { sizeDelta_ = value; });
}

glm::vec2 RectTransform::anchoredPosition() const {
  SyncSelf();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  Change([&] { anchoredPosition_ = value; });
}

Canvas* RectTransform::OwnRootCanvas() const {
  Ref<Canvas> own = gameObject().GetComponent<Canvas>();
  return own && own->isRootCanvas() ? own.Get() : nullptr;
}

// Climbs to the very top without stopping, so the last canvas found, the outermost, wins over
// nested ones.
Canvas* RectTransform::canvas() const {
  Canvas* top = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (Ref<Canvas> found = t->gameObject().GetComponent<Canvas>()) top = found.Get();
  }
  return top;
}

// Without a laid-out parent the rect is empty at the origin, so anchors have no effect and the
// size is just sizeDelta.
Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const SceneObject& object = parent->gameObject();
  if (Ref<RectTransform> layout = object.GetComponent<RectTransform>()) return layout->localRect();
  if (Ref<Canvas> canvas = object.GetComponent<Canvas>()) return canvas->LocalRect();
  return {};
}

glm::vec2 RectTransform::SizeInParent(const Rect& parent) const {
  return parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::localRect() const {
  // An overlay root canvas supplies the rect itself, and this element's anchors and size delta are
  // ignored.
  if (Canvas* own = OwnRootCanvas(); own && own->renderMode == Canvas::RenderMode::ScreenOverlay) {
    return own->LocalRect();
  }
  const glm::vec2 size = SizeInParent(ParentRect());
  return {-pivot_ * size, size};
}

Rect RectTransform::rect() const {
  SyncSelf();
  if (OwnRootCanvas()) return localRect();
  return Layout(ParentRect(), anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
}

void RectTransform::SyncSelf() const {
  if (Canvas* own = OwnRootCanvas()) {
    own->Sync();
    return;
  }
  const Rect parent = ParentRect();
  const glm::vec2 boxMin = parent.min + parent.size * anchorMin_;
  const glm::vec2 boxMax = parent.min + parent.size * anchorMax_;
  const glm::vec2 reference = boxMin + (boxMax - boxMin) * pivot_;

  Transform& t = transform();
  const glm::vec3 local = t.localPosition();
  const glm::vec2 current(local);
  // Example on one axis: reference 100 and anchored position 20 leave the mirror at 120. A tween
  // that writes 150 differs from it, so the anchored position becomes 50. If the parent grows
  // instead and the reference becomes 130, the Transform still matches the mirror, so 20 is kept
  // and the Transform moves to 150.
  if (mirrorValid_ && current != mirror_) anchoredPosition_ = current - reference;
  const glm::vec2 wanted = reference + anchoredPosition_;
  if (wanted != current) t.SetLocalPosition(glm::vec3(wanted, local.z));
  mirror_ = wanted;
  mirrorValid_ = true;
}

void RectTransform::Sync() const {
  // The nearest laid-out ancestor first, so world matrices are current all the way up.
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (Ref<RectTransform> above = t->gameObject().GetComponent<RectTransform>()) {
      above->Sync();
      break;
    }
    if (Ref<Canvas> canvas = t->gameObject().GetComponent<Canvas>()) {
      canvas->Sync();
      break;
    }
  }
  SyncSelf();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  Sync();
  const Rect r = localRect();
  const Transform& t = transform();
  return {t.TransformPoint({r.min.x, r.min.y, 0.0f}), t.TransformPoint({r.min.x, r.max().y, 0.0f}),
          t.TransformPoint({r.max().x, r.max().y, 0.0f}), t.TransformPoint({r.max().x, r.min.y, 0.0f})};
}

namespace {

// Taking the minimum and maximum per axis keeps the size non-negative when a mirrored scale or a
// rotation swaps the corners.
Rect Bounds(const std::array<glm::vec2, 4>& points) {
  glm::vec2 low = points[0];
  glm::vec2 high = points[0];
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {low, high - low};
}

// A missing canvas counts as on screen, so a false result also promises that the canvas is
// non-null; ScreenPivot relies on that.
bool OnScreen(const Canvas* canvas) {
  return !canvas || canvas->renderMode == Canvas::RenderMode::ScreenOverlay;
}

}  // namespace

Rect RectTransform::CanvasRect() const {
  const std::array<glm::vec3, 4> corners = WorldCorners();
  const Canvas* root = canvas();
  std::array<glm::vec2, 4> flat;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    flat[i] = root ? glm::vec2(root->transform().InverseTransformPoint(corners[i])) : glm::vec2(corners[i]);
  }
  return Bounds(flat);
}

Rect RectTransform::ScreenRect() const {
  if (!OnScreen(canvas())) return CanvasRect();
  const std::array<glm::vec3, 4> corners = WorldCorners();
  return Bounds({glm::vec2(corners[0]), glm::vec2(corners[1]), glm::vec2(corners[2]), glm::vec2(corners[3])});
}

glm::vec2 RectTransform::ScreenPivot() const {
  Sync();
  const glm::vec3 world = transform().position();
  const Canvas* root = canvas();
  if (OnScreen(root)) return glm::vec2(world);
  return glm::vec2(root->transform().InverseTransformPoint(world));
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screen) const {
  Sync();
  const Canvas* root = canvas();
  if (OnScreen(root)) {
    // Screen pixels are world space under an overlay canvas: look straight along z.
    return LocalPointOnRay(transform(), UiRay{glm::vec3(screen, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)}, true);
  }
  const UiSystem* ui = world().Find<UiSystem>();
  std::optional<UiRay> ray = ui ? ui->ScreenRay(screen) : std::nullopt;
  if (!ray) return std::nullopt;
  return LocalPointOnRay(transform(), *ray, false);
}

std::optional<glm::vec2> RectTransform::LocalPointOnRay(const Transform& element, const UiRay& ray, bool bothSides,
                                                        float* distance) {
  const glm::mat4 m = element.localToWorldMatrix();
  const glm::vec3 axisX(m[0]);
  const glm::vec3 axisY(m[1]);
  const glm::vec3 origin(m[3]);
  glm::vec3 normal = glm::cross(axisX, axisY);
  const float normalLength = glm::length(normal);
  // Written as a negated test so that NaN fails too; an element with zero scale on x or y ends
  // here.
  if (!(normalLength > 1e-12f) || !std::isfinite(normalLength)) return std::nullopt;
  normal /= normalLength;
  const float facing = glm::dot(normal, ray.direction);
  if (!(std::abs(facing) > 1e-9f)) return std::nullopt;
  // Measured in multiples of the direction's length, so it is a true distance only for a unit
  // direction.
  const float along = glm::dot(origin - ray.origin, normal) / facing;
  if (!std::isfinite(along) || (!bothSides && along < 0.0f)) return std::nullopt;
  // Solve hit - origin = a * axisX + b * axisY in the plane; the element's z scale
  // plays no part, so a flattened element still takes hits.
  const glm::vec3 offset = ray.origin + ray.direction * along - origin;
  const float xx = glm::dot(axisX, axisX);
  const float xy = glm::dot(axisX, axisY);
  const float yy = glm::dot(axisY, axisY);
  // The general two-axis solution is needed because a parent's uneven scale over a rotated child
  // can leave the axes not perpendicular. With axisX (2, 0, 0), axisY (0, 3, 0) and offset (4, 6,
  // 0), det is 36, px 8 and py 18, which gives local (2, 2).
  const float det = xx * yy - xy * xy;
  if (!(std::abs(det) > 1e-12f) || !std::isfinite(det)) return std::nullopt;
  const float px = glm::dot(axisX, offset);
  const float py = glm::dot(axisY, offset);
  const glm::vec2 local((yy * px - xy * py) / det, (xx * py - xy * px) / det);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  if (distance) *distance = along;
  return local;
}

}  // namespace engine
