/*
 * Turns a world's canvases into a flat list of UI draw items. Append syncs the layouts, orders the
 * canvases and gives each one a fresh Pass. Scan has to walk a canvas's tree before its graphics
 * are handled, because it fills the tint and viewport tables that AppendGraphic and ClipOf read.
 * AppendGraphic then finds the screen rectangle, applies tint and clip, and emits at most one item
 * per graphic. Fades and the warnings already logged outlive a call; the rest of the working state
 * dies with its Pass.
 */
#include "engine/scenerender/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Rect2D ToRect2D(const Rect& rect) { return {rect.min.x, rect.min.y, rect.size.x, rect.size.y}; }

// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// left 20, right 10 and so width 0.
Rect2D Intersect(const Rect2D& a, const Rect2D& b) {
  float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  float right = std::min(a.Right(), b.Right()), top = std::min(a.Top(), b.Top());
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// An absent rectangle means "not clipped", so the other one wins unchanged. That differs from an
// empty rectangle, which leaves nothing visible.
std::optional<Rect2D> Combine(const std::optional<Rect2D>& a, const std::optional<Rect2D>& b) {
  if (!a) return b;
  if (!b) return a;
  return Intersect(*a, *b);
}

// Relies on the anchors being numbered row by row from the top left: index 5 gives column 2
// (Right) and row 1 (Middle). A value outside 0..8 gets the default alignment instead of reading
// past the tables.
TextAlignment AlignmentOf(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  static constexpr HorizontalAlignment kColumns[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                                     HorizontalAlignment::Right};
  static constexpr VerticalAlignment kRows[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                                VerticalAlignment::Bottom};
  if (index < 0 || index > 8) return {};
  return {kColumns[index % 3], kRows[index / 3]};
}

float Distance(const Camera& camera, const Canvas& canvas) {
  return glm::length(canvas.transform().position() - camera.position);
}

}  // namespace

CanvasDrawer::CanvasDrawer(const SpriteAtlas& atlas, Log& log) : atlas_(atlas), log_(log) {}

CanvasDrawer::~CanvasDrawer() = default;

// The insert reports whether the text is new, so a problem met again every frame is logged once
// per drawer.
void CanvasDrawer::WarnOnce(const std::string& text) {
  if (warned_.insert(text).second) log_.Warning(text);
}

TextureRegion CanvasDrawer::RegionOf(const Sprite* sprite) {
  if (!sprite) return {};
  if (std::optional<TextureRegion> found = atlas_.Find(sprite->name())) return *found;
  if (sprite->name() != "white") WarnOnce("Sprite '" + sprite->name() + "' has no picture: drawn as plain colour");
  return {};
}

void CanvasDrawer::Append(World& world, const Camera* camera, glm::ivec2 screen, float unscaledDt,
                          std::vector<UiDraw>& out) {
  // Fades are keyed by raw address, so entries of dead controls are dropped here, before a key is
  // looked up. This runs even when the world has no UiSystem.
  std::erase_if(fades_, [](const auto& entry) { return !entry.second.life || !entry.second.life->alive; });
  UiSystem* ui = world.Find<UiSystem>();
  if (!ui) return;
  // Tweens and game code moved elements since the UI step laid them out.
  ui->SyncLayouts();
  std::vector<Canvas*> canvases = ui->CanvasesInDrawOrder();
  // The stable partition keeps the UI system's draw order inside both groups. Afterwards
  // `overlays` points at the first canvas that is not a world canvas.
  auto overlays = std::stable_partition(canvases.begin(), canvases.end(), [](const Canvas* c) {
    return c->renderMode == Canvas::RenderMode::World;
  });
  if (camera) {
    // World canvases are drawn over the world without depth: far ones first, so a near
    // panel covers a far one.
    std::stable_sort(canvases.begin(), overlays, [camera](const Canvas* a, const Canvas* b) {
      // Sorting order beats distance: a far canvas with order 2 is still drawn over a near one
      // with order 1.
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return Distance(*camera, *a) > Distance(*camera, *b);
    });
  }
  for (auto it = canvases.begin(); it != canvases.end(); ++it) {
    Pass pass;
    pass.camera = camera;
    pass.screen = screen;
    pass.world = it < overlays;
    // ScreenRectOf dereferences the camera for world canvases, so without one they must be skipped
    // here.
    if (pass.world && !camera) continue;
    AppendCanvas(**it, pass, unscaledDt, out);
  }
}

void CanvasDrawer::AppendCanvas(Canvas& canvas, Pass& pass, float unscaledDt, std::vector<UiDraw>& out) {
  pass.root = &canvas.gameObject();
  Scan(canvas.gameObject(), pass, unscaledDt);
  for (Graphic* graphic : canvas.Graphics()) AppendGraphic(*graphic, pass, out);
}

// An inactive object ends the walk for its whole subtree, so controls below it add no tint and
// their fades stand still. A disabled component is passed over alone, and the children are still
// visited.
void CanvasDrawer::Scan(const SceneObject& object, Pass& pass, float unscaledDt) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
      if (const Graphic* target = control->targetGraphic.Get()) {
        glm::vec4 tint = FadeTint(*control, unscaledDt);
        // Controls that share a target graphic multiply their tints: two halves give a quarter.
        auto [entry, added] = pass.tints.emplace(target, tint);
        if (!added) entry->second *= tint;
      }
    } else if (const auto* scroll = dynamic_cast<const ScrollRect*>(component.get())) {
      const RectTransform* view = scroll->viewport();
      // A scroll view that names no viewport clips to its own object.
      pass.viewports.insert(view ? &view->gameObject() : &object);
    }
  }
  for (const Transform* child : object.transform().children()) Scan(child->gameObject(), pass, unscaledDt);
}

glm::vec4 CanvasDrawer::FadeTint(const Selectable& control, float unscaledDt) {
  const glm::vec4 target = control.stateColor();
  Fade& fade = fades_[&control];
  if (fade.life != control.life()) {
    // First sight (or a new control at a freed address): show its state at once.
    fade = Fade{control.life(), target, target, target, 0.0f};
    return target;
  }
  // A state change in mid-blend starts again from the colour now shown, so the tint never jumps.
  if (target != fade.to) {
    fade.from = fade.current;
    fade.to = target;
    fade.elapsed = 0.0f;
  }
  fade.elapsed += std::max(unscaledDt, 0.0f);
  const float duration = control.colors.fadeDuration;
  // With a fade of 0.1 s and 0.025 s elapsed, k is 0.25, and a channel going from 1 to 0.5 shows
  // 0.875. A zero duration gives k = 1 at once and avoids the division.
  const float k = duration > 0.0f ? std::min(fade.elapsed / duration, 1.0f) : 1.0f;
  fade.current = fade.from + (fade.to - fade.from) * k;
  return fade.current;
}

// A world panel becomes the upright box around its projected corners, so a turned panel is drawn
// unrotated within its outline. No value means that it cannot be drawn.
std::optional<Rect2D> CanvasDrawer::ScreenRectOf(const RectTransform& layout, const Pass& pass) {
  if (!pass.world) return ToRect2D(layout.ScreenRect());
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (const glm::vec3& corner : layout.WorldCorners()) {
    glm::vec3 p = pass.camera->WorldToScreenPoint(corner, pass.screen);
    // A panel reaching behind the camera has no sensible outline on screen.
    if (!(p.z > pass.camera->nearPlane)) return std::nullopt;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return Rect2D{left, bottom, right - left, top - bottom};
}

// Builds the clip from the parent's clip and, if the parent is a viewport, that viewport's
// rectangle, so nested scroll views intersect. A viewport is therefore not clipped by itself, only
// its descendants are. Results are kept per object in the Pass, so siblings do not climb the tree
// again.
std::optional<Rect2D> CanvasDrawer::ClipOf(const SceneObject& object, Pass& pass) {
  if (&object == pass.root) return std::nullopt;
  auto known = pass.clips.find(&object);
  if (known != pass.clips.end()) return known->second;
  std::optional<Rect2D> clip;
  if (const Transform* parent = object.transform().parent()) {
    const SceneObject& above = parent->gameObject();
    clip = ClipOf(above, pass);
    if (pass.viewports.count(&above)) {
      Ref<RectTransform> view = above.GetComponent<RectTransform>();
      std::optional<Rect2D> viewRect = view ? ScreenRectOf(*view, pass) : std::nullopt;
      // A viewport without an outline must not yield an absent clip, since Combine would read that
      // as no limit and let the contents spill out.
      clip = Combine(clip, viewRect ? *viewRect : Rect2D{});
    }
  }
  pass.clips.emplace(&object, clip);
  return clip;
}

void CanvasDrawer::AppendGraphic(Graphic& graphic, Pass& pass, std::vector<UiDraw>& out) {
  const RectTransform* layout = graphic.rectTransform();
  if (!layout) return;
  std::optional<Rect2D> screenRect = ScreenRectOf(*layout, pass);
  if (!screenRect) return;
  glm::vec4 colour = graphic.drawColor();
  if (auto tint = pass.tints.find(&graphic); tint != pass.tints.end()) colour *= tint->second;
  // Written as a negation so that a NaN alpha is dropped as well as a zero or negative one.
  if (!(colour.a > 0.0f)) return;

  // Pixels per canvas unit as drawn, the element's own scale and the canvas's included.
  const Rect local = layout->localRect();
  // An element 100 units high that covers 150 pixels has scale 1.5. Width stands in when the
  // height is zero, and the transform's scale when both are.
  float scale = local.size.y > 0.0f   ? screenRect->height / local.size.y
                : local.size.x > 0.0f ? screenRect->width / local.size.x
                                      : graphic.transform().lossyScale().y;
  if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;

  UiDraw draw;
  draw.rect = *screenRect;
  draw.colour = colour;
  draw.clip = ClipOf(graphic.gameObject(), pass);

  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    const Rect fitted = image->DrawRect(Rect{{draw.rect.x, draw.rect.y}, {draw.rect.width, draw.rect.height}});
    draw.rect = ToRect2D(fitted);
    draw.sprite = RegionOf(image->sprite.get());
    if (image->type != Image::Type::Sliced || !draw.sprite.texture) draw.sprite.border = glm::vec4(0.0f);
    if (image->type == Image::Type::Sliced && draw.sprite.size.x > 0.0f && image->sprite) {
      // Converts from the picture's size in the atlas to the sprite's own size: a 64-wide sprite
      // held in a 128-wide region at scale 1.5 gives 0.75.
      draw.borderScale = scale * image->sprite->size().x / draw.sprite.size.x;
    }
    if (image->type == Image::Type::Filled) {
      const float amount = image->fillAmount();
      if (!(amount > 0.0f)) return;
      switch (image->fillMethod) {
        case Image::FillMethod::Horizontal:
          draw.fill = FillMethod::Horizontal;
          draw.fillAmount = amount;
          draw.fillFromRight = image->fillOrigin == 1;
          break;
        case Image::FillMethod::Vertical: {
          // A band from the bottom (or top) edge: the whole quad, clipped.
          const float band = draw.rect.height * amount;
          // For a quad at y 100 with height 200 and amount 0.25, the band is 50 high and starts at
          // 100 from the bottom edge or at 250 from the top. Clipping keeps the picture in place
          // instead of squashing it.
          const float bottom = image->fillOrigin == 1 ? draw.rect.Top() - band : draw.rect.y;
          draw.clip = Combine(draw.clip, Rect2D{draw.rect.x, bottom, draw.rect.width, band});
          break;
        }
        case Image::FillMethod::Radial360:
          draw.fill = FillMethod::Radial360;
          draw.fillAmount = amount;
          if (image->fillOrigin != 0 || !image->fillClockwise) {
            WarnOnce("Image '" + image->gameObject().name() +
                     "': a radial fill is drawn from the bottom, clockwise, whatever its origin");
          }
          break;
      }
    }
    out.push_back(std::move(draw));
    return;
  }

  // Moves `draw` away, so it may run only once per graphic. Empty text adds no item.
  auto text = [&](const std::string& value, float fontSize, TextAnchor anchor, bool wrap, bool rich) {
    if (value.empty()) return;
    draw.kind = UiDraw::Kind::Text;
    draw.text = value;
    draw.fontSize = fontSize;
    draw.textScale = scale;
    draw.alignment = AlignmentOf(anchor);
    draw.wrap = wrap;
    draw.richText = rich;
    out.push_back(std::move(draw));
  };
  if (auto* label = dynamic_cast<Label*>(&graphic)) {
    text(label->text(), label->fontSize, label->alignment, label->wrapping, true);
  } else if (auto* legacy = dynamic_cast<LegacyLabel*>(&graphic)) {
    text(legacy->text(), legacy->fontSize, legacy->alignment, legacy->wrapping, false);
  }
}

}  // namespace engine
