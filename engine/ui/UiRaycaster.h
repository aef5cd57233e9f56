#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRay.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// One graphic under a screen point.
struct UiHit {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
  /// The root canvas the graphic is drawn on.
  Canvas* canvas = nullptr;
  /// Along the camera ray for world canvases; 0 on overlay canvases.
  float distance = 0.0f;
};

/// Finds the raycast-target graphics under a screen point.
class UiRaycaster {
 public:
  /// The camera ray through a screen point (pixels, origin bottom-left), if any.
  using ScreenRayFn = std::function<std::optional<UiRay>(glm::vec2)>;

  /// Every drawn raycast-target graphic of `canvases` (root canvases) whose rect holds
  /// `screen`, the top-most first: overlay canvases before world ones; higher sorting
  /// order first (then the later canvas); within a canvas later siblings and children
  /// before earlier siblings and parents. World canvases are hit only through
  /// `screenRay`, nearer canvases of one sorting order first.
  static std::vector<UiHit> RaycastAll(const std::vector<Canvas*>& canvases, glm::vec2 screen,
                                       const ScreenRayFn& screenRay);
};

}  // namespace engine
