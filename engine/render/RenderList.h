#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Rect2D.h"
#include "engine/render/TextureRegion.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Mesh;
class Texture;
struct Material;

/// Sunlight: parallel rays travelling along `direction`.
struct DirectionalLight {
  glm::vec3 direction{0.3f, -1.0f, 0.5f};
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
};

/// A light bulb: full strength at its position, fading to nothing at `range` metres.
struct PointLight {
  glm::vec3 position{0.0f};
  glm::vec3 colour{1.0f};
  float range = 10.0f;
  float intensity = 1.0f;
};

/// The lights of the world.
struct Lighting {
  DirectionalLight sun;
  /// Added to every lit surface, so the side away from the sun is not black.
  glm::vec3 ambient{0.35f};
  /// Only the first kMaxPointLights are used.
  std::vector<PointLight> pointLights;
  static constexpr std::size_t kMaxPointLights = 4;
};

/// One mesh drawn with one material at one place.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  /// Model to world.
  glm::mat4 transform{1.0f};
  /// Radius in metres of a soft dark disc laid on the ground under the draw; 0 for none.
  float blobShadowRadius = 0.0f;
  /// Height of the ground the disc lies on, metres.
  float blobShadowGroundY = 0.0f;
};

/// A camera-facing square.
struct ParticleDraw {
  glm::vec3 position{0.0f};
  /// Edge length, metres.
  float size = 0.1f;
  /// Turn about the view direction, radians, clockwise on screen.
  float rotation = 0.0f;
  glm::vec4 colour{1.0f};
  /// Null draws a soft round dot.
  std::shared_ptr<const Texture> texture;
};

/// How much of a UI quad is drawn.
enum class FillMethod {
  /// All of it.
  None,
  /// A band from the left (or right) edge, `fillAmount` of the width.
  Horizontal,
  /// A pie from the bottom centre sweeping clockwise, `fillAmount` of a full turn.
  Radial360,
};

/// One UI element: a sprite quad or a text label, in drawable pixels with the origin
/// at the bottom left and y up.
struct UiDraw {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  /// Where the quad or the label's box goes.
  Rect2D rect;
  /// Multiplies the sprite or the text; for text, <color> tags override it (alpha still multiplies).
  glm::vec4 colour{1.0f};
  /// Pixels outside this rectangle are not drawn.
  std::optional<Rect2D> clip;

  TextureRegion sprite;
  /// Scale of the nine-slice border on screen (1 = one texture pixel per screen pixel).
  float borderScale = 1.0f;
  FillMethod fill = FillMethod::None;
  /// 0..1, clamped.
  float fillAmount = 1.0f;
  /// Horizontal fill grows from the right edge instead of the left.
  bool fillFromRight = false;

  /// The label's text (UTF-8); tags are read when `richText` is set.
  std::string text;
  /// Pixel height of the font before `textScale`.
  float fontSize = 24.0f;
  /// Multiplies the font size and every <size> tag (the canvas scale).
  float textScale = 1.0f;
  TextAlignment alignment;
  bool wrap = true;
  bool richText = true;
};

/// Everything one frame shows, filled by the scene and drawn by the Renderer. Keep one
/// and Clear() it each frame so its lists reuse their memory.
struct RenderList {
  Camera camera;
  Lighting lighting;
  /// Colour of the screen where nothing is drawn.
  glm::vec4 clearColour{0.2f, 0.3f, 0.4f, 1.0f};
  /// Skip the 3D pass altogether (menus that are all UI).
  bool drawWorld = true;
  std::vector<MeshDraw> meshes;
  std::vector<ParticleDraw> particles;
  /// Drawn over the world in list order: later items cover earlier ones.
  std::vector<UiDraw> ui;

  void Clear() {
    meshes.clear();
    particles.clear();
    ui.clear();
    lighting.pointLights.clear();
  }
};

}  // namespace engine
