/*
 * Supplies components that log the pointer callbacks they receive, so a test can check the order
 * of events across several objects in one list. Each recorder implements a different set of
 * handler interfaces, which lets a test choose what an object responds to. They share a Journal
 * held by reference, so it must outlive any callback they can still get.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace ui_test {

/// Writes "Object:Event" for each pointer callback it takes, and keeps the data.
class Journal {
 public:
  std::vector<std::string> entries;
  // Entry i of this list belongs to entry i of the other.
  std::vector<engine::PointerEventData> data;
  // A press on an object named Play is written as "Play:Down". The event is copied, so the record
  // keeps its values as they were at the time of the callback.
  void Note(const engine::Component& who, const std::string& what, const engine::PointerEventData& d) {
    entries.push_back(who.gameObject().name() + ":" + what);
    data.push_back(d);
  }
  // Both lists are emptied together to keep their indexes paired.
  void Clear() {
    entries.clear();
    data.clear();
  }
};

/// Takes down, up and click.
class PressRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  explicit PressRecorder(Journal& journal) : journal_(journal) {}
  // An optional hook for acting in the middle of a press. It runs after the note, so whatever it
  // triggers is logged behind the "Down".
  std::function<void()> onDown;
  void OnPointerDown(engine::PointerEventData& d) override {
    journal_.Note(*this, "Down", d);
    // Calling an empty std::function throws, hence the test.
    if (onDown) onDown();
  }
  void OnPointerUp(engine::PointerEventData& d) override { journal_.Note(*this, "Up", d); }
  void OnPointerClick(engine::PointerEventData& d) override { journal_.Note(*this, "Click", d); }

 private:
  Journal& journal_;
};

/// Takes only clicks.
class ClickRecorder : public engine::Component, public engine::IPointerClickHandler {
 public:
  explicit ClickRecorder(Journal& journal) : journal_(journal) {}
  void OnPointerClick(engine::PointerEventData& d) override { journal_.Note(*this, "Click", d); }

 private:
  Journal& journal_;
};

/// Takes begin drag, drag and end drag.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  explicit DragRecorder(Journal& journal) : journal_(journal) {}
  void OnBeginDrag(engine::PointerEventData& d) override { journal_.Note(*this, "BeginDrag", d); }
  void OnDrag(engine::PointerEventData& d) override { journal_.Note(*this, "Drag", d); }
  void OnEndDrag(engine::PointerEventData& d) override { journal_.Note(*this, "EndDrag", d); }

 private:
  Journal& journal_;
};

/// Takes enter and exit.
class HoverRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  explicit HoverRecorder(Journal& journal) : journal_(journal) {}
  void OnPointerEnter(engine::PointerEventData& d) override { journal_.Note(*this, "Enter", d); }
  void OnPointerExit(engine::PointerEventData& d) override { journal_.Note(*this, "Exit", d); }

 private:
  Journal& journal_;
};

}  // namespace ui_test
