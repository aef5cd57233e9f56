/*
 * Scrolls a content rect inside a view by drag, wheel, glide and edge spring. The pointer handlers
 * place the content directly, while LateUpdate glides or springs it when no drag is on and
 * measures a drag's speed, so that its end leaves a velocity to glide with. Edge checks share
 * CalculateOffset, which compares both rects in the view's local space. The new position is
 * written through SetContentAnchoredPosition, which holds a locked axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect);

void ScrollRect::Describe(Schema<ScrollRect>& s) {
  s.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

void ScrollRect::SetContent(Ref<RectTransform> content) {
  content_ = std::move(content);
  StopMovement();
}

void ScrollRect::SetViewport(Ref<RectTransform> viewport) {
  viewport_ = std::move(viewport);
  StopMovement();
}

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport_.Get()) return view;
  return gameObject().GetComponent<RectTransform>().Get();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  if (!view) return {};
  const Rect r = view->localRect();
  return {r.min, r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const RectTransform* content = content_.Get();
  if (!view || !content) return {};
  // Starts inside out so the first corner sets both ends; corners in view space give a box aligned
  // with the view.
  Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec3& corner : content->WorldCorners()) {
    const glm::vec2 local(view->transform().InverseTransformPoint(corner));
    bounds.min = glm::min(bounds.min, local);
    bounds.max = glm::max(bounds.max, local);
  }
  // Content smaller than the view counts as the view's size, placed by its pivot, so it
  // rests against the edge its pivot says instead of floating anywhere inside.
  const Bounds viewBounds = ViewBounds();
  const glm::vec2 viewSize = viewBounds.max - viewBounds.min;
  glm::vec2 size = bounds.max - bounds.min;
  glm::vec2 centre = (bounds.min + bounds.max) * 0.5f;
  const glm::vec2 excess = viewSize - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      // Example: content 100 high with pivot y 1 in a view 300 high has an excess of 200, so the
      // centre drops by 100 and the size becomes 300: the top edge stays and the added room lies
      // below.
      centre[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

// Shifts a copy of the bounds, so a move can be tested before it is made. Example: view 0..100,
// content 0..300 and delta.x 20 put the left edge at 20, so offset.x is -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  content.min += delta;
  content.max += delta;
  if (horizontal) {
    if (content.min.x > view.min.x) {
      offset.x = view.min.x - content.min.x;
    } else if (content.max.x < view.max.x) {
      offset.x = view.max.x - content.max.x;
    }
  }
  if (vertical) {
    if (content.max.y < view.max.y) {
      offset.y = view.max.y - content.max.y;
    } else if (content.min.y > view.min.y) {
      offset.y = view.min.y - content.min.y;
    }
  }
  return offset;
}

// Grows with the overshoot but stays below viewSize: 100 past the edge of a 200 view gives (1 - 1
// / 1.275) * 200, about 43. A view without size gives 0, which avoids dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0.0f)) return 0.0f;
  const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Updates velocity in place; the caller passes it back on the next frame. From rest, 0 towards 100
// with smoothTime 0.1 and dt 0.02 gives about 6.2 and a speed near 536.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // A critically damped spring, stable for any frame time.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that passes the target ends on it with no speed, so the spring does not swing across.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const glm::vec2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

std::optional<glm::vec2> ScrollRect::CursorInView(const PointerEventData& data) const {
  const RectTransform* view = ViewRect();
  if (!view) return std::nullopt;
  return view->ScreenPointToLocal(data.position);
}

void ScrollRect::StartDragFromHere(const PointerEventData& data) {
  RectTransform* content = content_.Get();
  std::optional<glm::vec2> cursor = CursorInView(data);
  // Stored even when null, so content set later in the drag counts as a swap and OnDrag takes new
  // start points.
  dragContent_ = content;
  if (!content || !cursor) return;
  pointerStart_ = *cursor;
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != 0) return;
  StartDragFromHere(data);
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != 0) return;
  RectTransform* content = content_.Get();
  if (!content) return;
  if (content != dragContent_) StartDragFromHere(data);
  std::optional<glm::vec2> cursor = CursorInView(data);
  if (!cursor) return;
  glm::vec2 position = contentStart_ + (*cursor - pointerStart_);
  // ContentBounds measures the content where it stands now, so the delta counts from there, not
  // from contentStart_.
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The offset has put the position back on the edge; subtracting the damped overshoot lets the
  // content follow the pointer partly beyond it.
  if (movementType == MovementType::Elastic) {
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != 0) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!content) return;
  glm::vec2 delta = data.scrollDelta;
  // Wheel up shows what is above: the content moves down.
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = world().time().unscaledDeltaTime;
  // Without this reset, the distance between old and new content would count as drag speed.
  if (content != previousContent_) {
    previousContent_ = content;
    previousPosition_ = content->anchoredPosition();
  }
  if (!(dt > 0.0f)) return;

  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  // A drag owns the position, so spring and glide wait for its end. An offset alone is enough to
  // enter, as when content at rest no longer covers the view.
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame length: at 0.135, a speed of 1000
        // falls to 135 after one second, in one step or many.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
    // Blending smooths out a single jerky frame. At dt 0.02 the weight is 0.2: 10 units moved
    // measure 500 per second and raise velocity_ from 0 to 100. The cap stops frames over 0.1 s
    // from overshooting.
    velocity_ += (moved - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  previousPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
  // If dragging_ stayed true, LateUpdate would hold back spring and glide after the component is
  // enabled again.
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

}  // namespace engine
