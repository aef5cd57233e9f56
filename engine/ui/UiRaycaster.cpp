/*
 * Turns a screen point into one ordered list of UI hits. RaycastAll walks the canvases backwards,
 * lets HitCanvas gather the hits of each, and sorts those per-canvas bundles as whole units before
 * flattening them, so graphics of two canvases never interleave. Overlay and world bundles are
 * kept in separate groups because they are tested with different rays and sorted by different
 * rules.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct CanvasHits {
  Canvas* canvas;
  float distance;
  std::vector<UiHit> hits;
};

// Hits on one canvas, top-most first, found along `ray`.
CanvasHits HitCanvas(Canvas& canvas, const UiRay& ray, bool overlay) {
  CanvasHits result{&canvas, 0.0f, {}};
  if (!overlay) {
    // This is the distance to the canvas's own plane and is used only to order canvases; each hit
    // carries the distance to its own graphic.
    float along = 0.0f;
    if (RectTransform::LocalPointOnRay(canvas.transform(), ray, false, &along)) result.distance = along;
  }
  std::vector<Graphic*> graphics = canvas.Graphics();
  // Walking the graphics backwards puts the last one in the canvas's list first among the hits.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->raycastTarget) continue;
    const RectTransform* layout = graphic->rectTransform();
    if (!layout) continue;
    float along = 0.0f;
    std::optional<glm::vec2> local = RectTransform::LocalPointOnRay(graphic->transform(), ray, overlay, &along);
    if (!local || !layout->localRect().Contains(*local)) continue;
    result.hits.push_back({graphic, &graphic->gameObject(), &canvas, overlay ? 0.0f : along});
  }
  return result;
}

}  // namespace

std::vector<UiHit> UiRaycaster::RaycastAll(const std::vector<Canvas*>& canvases, glm::vec2 screen,
                                           const ScreenRayFn& screenRay) {
  std::vector<CanvasHits> overlay;
  std::vector<CanvasHits> world;
  std::optional<UiRay> cameraRay;
  bool rayAsked = false;
  // `canvases` is in draw order; walk it from the top.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    if (canvas.renderMode == Canvas::RenderMode::ScreenOverlay) {
      canvas.Sync();
      // The overlay ray starts at the pixel itself and runs along +z, so overlay layouts are
      // tested with pixels as their units.
      overlay.push_back(HitCanvas(canvas, UiRay{glm::vec3(screen, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)}, true));
      continue;
    }
    // A separate flag is needed because an empty ray is also an answer: the callback runs at most
    // once per raycast, and not at all when there is no world canvas.
    if (!rayAsked) {
      rayAsked = true;
      if (screenRay) cameraRay = screenRay(screen);
    }
    if (cameraRay) world.push_back(HitCanvas(canvas, *cameraRay, false));
  }
  auto byOrder = [](const CanvasHits& a, const CanvasHits& b) {
    return a.canvas->sortingOrder > b.canvas->sortingOrder;
  };
  // Stability keeps the reversed walk for ties: draw order A(0), B(0), C(5) is visited as C, B, A
  // and stays so, with the later B ahead of A.
  std::stable_sort(overlay.begin(), overlay.end(), byOrder);
  std::stable_sort(world.begin(), world.end(), [](const CanvasHits& a, const CanvasHits& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder > b.canvas->sortingOrder;
    return a.distance < b.distance;
  });
  std::vector<UiHit> hits;
  for (const auto* group : {&overlay, &world}) {
    for (const CanvasHits& canvasHits : *group) hits.insert(hits.end(), canvasHits.hits.begin(), canvasHits.hits.end());
  }
  return hits;
}

}  // namespace engine
