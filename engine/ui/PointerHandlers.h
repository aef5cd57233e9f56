#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer callbacks a UI component can take. A component implements any number of
// them; the event system calls them inside the world's callback guard, only while the
// component is enabled and its object active.

/// A press landed on this object or one of its children.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// The press this object received ended, wherever the pointer is now.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// The pointer was pressed and released on this object without a drag taking it.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// The pointer came over this object or one of its children.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

/// The pointer left this object and its children.
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

/// A press on this object moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// The pointer moved while this object was being dragged.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

/// The drag of this object ended.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// The mouse wheel turned over this object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
