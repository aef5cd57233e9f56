#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class RectTransform;

/// The root of a tree of UI elements. A screen-overlay canvas covers the screen: it
/// keeps its object's Transform at the screen centre, scaled by its scale factor, so
/// world positions under it are screen pixels (origin bottom-left). A world canvas is
/// a flat panel placed by its object's Transform; its size is its RectTransform's.
/// Only a canvas with no canvas above it (a root canvas) has a say in mode, order and
/// scale; one nested in another is part of that one.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenOverlay = 0, World = 1 };

  static void Describe(Schema<Canvas>& s);

  RenderMode renderMode = RenderMode::ScreenOverlay;
  /// Higher orders draw over lower ones and are hit first; overlay canvases are always
  /// above world ones.
  int sortingOrder = 0;

  /// True when no ancestor object carries a Canvas.
  bool isRootCanvas() const;
  /// The top-most canvas of this tree (this one when it is a root).
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  /// The render mode of the root canvas.
  RenderMode effectiveRenderMode() const { return rootCanvas().renderMode; }
  /// Screen pixels per canvas unit: the scaler's factor for an overlay root canvas, 1
  /// for a world canvas.
  float scaleFactor() const;
  /// The screen this canvas lays out for, pixels (the world's Screen, or the default).
  glm::vec2 screenSize() const;
  /// The canvas's rect in its own local space (origin at its pivot): for an overlay
  /// root the whole screen in canvas units, centred; else its RectTransform's rect.
  Rect LocalRect() const;
  /// Brings an overlay root canvas's Transform and RectTransform in step with the screen.
  void Sync();

  /// The graphics that are drawn (component enabled, object active), in draw order:
  /// depth first, parents before children, siblings in order. The last one is on top.
  std::vector<Graphic*> Graphics() const;

  /// Order of creation, for canvases of equal sorting order (later draws on top).
  long serial() const { return serial_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  long serial_ = 0;
};

}  // namespace engine
