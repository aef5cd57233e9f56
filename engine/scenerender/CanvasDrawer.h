#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect2D.h"
#include "engine/render/TextureRegion.h"

namespace engine {

class Canvas;
class Graphic;
class Log;
class RectTransform;
class SceneObject;
class Selectable;
class Sprite;
class SpriteAtlas;
class World;
struct Camera;
struct Life;
struct UiDraw;

/// Turns the enabled canvases of a world into UI draw items: world canvases first,
/// projected through the camera (far ones under near ones), then screen-overlay
/// canvases by sorting order; within a canvas, parents under children and siblings
/// in order. Images (sprite, tint, fill, nine-slice), rich-text and plain labels are
/// drawn; disabled graphics are not; a control's target graphic takes the tint of
/// the control's state, blended over the control's fade time; graphics inside a
/// scroll view's viewport are clipped to it.
class CanvasDrawer {
 public:
  /// `atlas` holds the sprites' pictures and `log` hears about sprites it cannot
  /// draw; both must outlive the drawer.
  CanvasDrawer(const SpriteAtlas& atlas, Log& log);
  ~CanvasDrawer();

  /// Appends the UI of `world` to `out`. `camera` (null when the world has none)
  /// projects world canvases; `screen` is the drawable size in pixels; `unscaledDt`
  /// advances the tint blends.
  void Append(World& world, const Camera* camera, glm::ivec2 screen, float unscaledDt, std::vector<UiDraw>& out);

  /// The atlas picture of a UI sprite: plain colour (no texture) for none, for
  /// "white" and for a name the atlas lacks (logged once per name).
  TextureRegion RegionOf(const Sprite* sprite);

 private:
  struct Fade {
    std::shared_ptr<Life> life;
    glm::vec4 from{1.0f};
    glm::vec4 to{1.0f};
    glm::vec4 current{1.0f};
    float elapsed = 0.0f;
  };
  // What one canvas's pass needs to know about its tree.
  struct Pass {
    const Camera* camera = nullptr;
    glm::ivec2 screen{0};
    bool world = false;
    const SceneObject* root = nullptr;
    std::unordered_map<const Graphic*, glm::vec4> tints;
    std::unordered_set<const SceneObject*> viewports;
    std::unordered_map<const SceneObject*, std::optional<Rect2D>> clips;
  };

  void AppendCanvas(Canvas& canvas, Pass& pass, float unscaledDt, std::vector<UiDraw>& out);
  void Scan(const SceneObject& object, Pass& pass, float unscaledDt);
  glm::vec4 FadeTint(const Selectable& control, float unscaledDt);
  void AppendGraphic(Graphic& graphic, Pass& pass, std::vector<UiDraw>& out);
  std::optional<Rect2D> ClipOf(const SceneObject& object, Pass& pass);
  static std::optional<Rect2D> ScreenRectOf(const RectTransform& layout, const Pass& pass);
  void WarnOnce(const std::string& text);

  const SpriteAtlas& atlas_;
  Log& log_;
  std::set<std::string> warned_;
  std::unordered_map<const Selectable*, Fade> fades_;
};

}  // namespace engine
