/*
 * Resolves nested canvases to their root, derives scale and rect from the screen, and gathers the
 * graphics to draw. Enabling adds the canvas to the world's UiSystem and disabling takes it out.
 * The scale comes from the root's mode and scaler, and both LocalRect and Sync divide the screen
 * size by it, which keeps them in agreement. Sync stores its result in the object's transforms, so
 * it must run again after the screen or the scale changes.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& s) {
  s.Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  // Taken here and not in OnEnable, so switching the canvas off and on keeps its place among equal
  // sorting orders.
  serial_ = UiSystem::Install(world()).NextSerial();
}

void Canvas::OnEnable() { UiSystem::Install(world()).AddCanvas(*this); }

void Canvas::OnDisable() {
  if (UiSystem* ui = world().Find<UiSystem>()) ui->RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    // The walk goes on after a match, so the last canvas found, the one nearest the top, wins.
    if (Ref<Canvas> found = t->gameObject().GetComponent<Canvas>()) top = found.Get();
  }
  return *top;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

glm::vec2 Canvas::screenSize() const {
  if (const Screen* screen = world().Find<Screen>()) return screen->size();
  return Screen().size();
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::World) return 1.0f;
  Ref<CanvasScaler> scaler = root.gameObject().GetComponent<CanvasScaler>();
  // The enabled flag, not liveness: a canvas read during its object's activation must
  // not flip between scales while the scaler's OnEnable has yet to run.
  if (!scaler || !scaler->enabled()) return 1.0f;
  return scaler->ScaleFor(screenSize());
}

Rect Canvas::LocalRect() const {
  if (isRootCanvas() && renderMode == RenderMode::ScreenOverlay) {
    // A 1920x1080 screen at scale 2 gives 960x540 units, starting at (-480, -270).
    const glm::vec2 size = screenSize() / scaleFactor();
    return {-size * 0.5f, size};
  }
  Ref<RectTransform> layout = gameObject().GetComponent<RectTransform>();
  return layout ? layout->localRect() : Rect{};
}

void Canvas::Sync() {
  if (!isRootCanvas() || renderMode != RenderMode::ScreenOverlay) return;
  const glm::vec2 screen = screenSize();
  const float k = scaleFactor();
  Transform& t = transform();
  // Half the screen as position plus scale k maps canvas units to pixels: at 1920x1080 and k = 2,
  // the corner (-480, -270) lands on (0, 0).
  t.SetLocalPosition(glm::vec3(screen * 0.5f, 0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(k));
  if (Ref<RectTransform> layout = gameObject().GetComponent<RectTransform>()) {
    // With both anchors on one point, sizeDelta_ is the whole size, so it holds the screen in
    // canvas units.
    layout->anchorMin_ = glm::vec2(0.0f);
    layout->anchorMax_ = glm::vec2(0.0f);
    layout->pivot_ = glm::vec2(0.5f);
    layout->sizeDelta_ = screen / k;
    layout->anchoredPosition_ = screen * 0.5f;
    layout->mirror_ = screen * 0.5f;
    layout->mirrorValid_ = true;
  }
}

namespace {

// Appends an object's own graphics before descending, which gives the parent-first draw order.
// `root` exempts the starting canvas from the disabled check below.
void Collect(const SceneObject& object, std::vector<Graphic*>& out, bool root) {
  if (!object.activeSelf()) return;
  // A disabled nested canvas hides everything under it.
  if (Ref<Canvas> nested = object.GetComponent<Canvas>(); !root && nested && !nested->enabled()) return;
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->isActiveAndEnabled()) out.push_back(graphic);
  }
  for (const Transform* child : object.transform().children()) Collect(child->gameObject(), out, false);
}

}  // namespace

std::vector<Graphic*> Canvas::Graphics() const {
  std::vector<Graphic*> out;
  // Ancestors are checked once here, which lets Collect test just activeSelf on the way down.
  if (gameObject().activeInHierarchy()) Collect(gameObject(), out, true);
  return out;
}

}  // namespace engine
