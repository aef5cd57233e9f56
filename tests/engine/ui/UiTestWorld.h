/*
 * Builds a small engine world whose time moves only when a test steps it, with helpers that create
 * canvases and elements and play mouse input. The mouse helpers hand their input to Input and then
 * run one frame, so the event system has reacted by the time they return. The creation helpers run
 * no frame. Positions are screen pixels for the mouse and parent-relative units for elements.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"

namespace ui_test {

// Used both for the frame and for the input step, so the two advance by the same time.
constexpr float kDt = 1.0f / 60.0f;

/// A headless world with input, a screen, sprites and an event system, stepped by hand.
struct UiWorld {
  // Comes first because the two references below are bound to objects that are added to it.
  engine::World world;
  engine::Input& input;
  engine::Screen& screen;

  explicit UiWorld(int width = 800, int height = 600)
      : input(world.Add(std::make_unique<engine::Input>())),
        screen(world.Add(std::make_unique<engine::Screen>(width, height))) {
    world.Add(std::make_unique<engine::SpriteLibrary>());
    // The step captures this, so a UiWorld has to stay at one address for as long as its world
    // runs.
    world.AddFrameStep(engine::FrameStage::Input, "input", [this] { input.BeginFrame(kDt); });
    // Created last, when input, screen and sprites are already in the world.
    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  }

  engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0,
                             engine::Canvas::RenderMode mode = engine::Canvas::RenderMode::ScreenOverlay) {
    engine::SceneObject& object = world.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = mode;
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  /// A laid-out element: anchors both at `anchor`, pivot at the centre.
  engine::RectTransform& MakeElement(const std::string& name, engine::Component& parent, glm::vec2 position,
                                     glm::vec2 size, glm::vec2 anchor = glm::vec2(0.5f)) {
    engine::SceneObject& object = world.CreateObject(name, &parent.transform());
    auto& layout = object.AddComponent<engine::RectTransform>();
    layout.SetAnchorMin(anchor);
    layout.SetAnchorMax(anchor);
    // With both anchors on one point the anchor box is empty, so the size delta is the whole size:
    // {100, 50} gives a 100 x 50 element.
    layout.SetSizeDelta(size);
    layout.SetAnchoredPosition(position);
    return layout;
  }

  /// An element with an Image, so pointers hit it.
  engine::Image& MakeImage(const std::string& name, engine::Component& parent, glm::vec2 position,
                           glm::vec2 size) {
    return MakeElement(name, parent, position, size).gameObject().AddComponent<engine::Image>();
  }

  void Frame() { world.RunFrame(kDt); }

  void MoveMouse(glm::vec2 position) {
    input.MouseMove(position);
    Frame();
  }
  // Position and button change within the same frame, so the pointer has no separate hover frame
  // at the new position before the press.
  void Press(glm::vec2 position, int button = 0) {
    input.MouseMove(position);
    input.MouseButton(button, true);
    Frame();
  }
  void Release(glm::vec2 position, int button = 0) {
    input.MouseMove(position);
    input.MouseButton(button, false);
    Frame();
  }
  /// Press, then release one frame later, at `position`.
  void Tap(glm::vec2 position, int button = 0) {
    Press(position, button);
    Release(position, button);
  }
};

}  // namespace ui_test
