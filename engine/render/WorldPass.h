#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderResult.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class GpuCache;
class Texture;
struct RenderList;
struct RenderStats;

/// Draws a RenderList's 3D part: lit meshes (opaque in list order, then see-through
/// ones far to near), blob shadows and particles. Owned by the Renderer.
class WorldPass {
 public:
  static RenderResult<std::unique_ptr<WorldPass>> Create(bool gles);
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  void Draw(const RenderList& list, glm::ivec2 screenSize, GpuCache& gpu, RenderStats& stats);

 private:
  WorldPass() = default;

  struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
  };
  struct WorldUniforms {
    int model, normalMatrix, viewProjection, texture, colour, specular, shininess, unlit;
    int cameraPosition, sunDirection, sunColour, ambient, pointCount, pointPosition, pointColour;
  };

  void SetLighting(const RenderList& list);
  void DrawMeshes(const RenderList& list, GpuCache& gpu, RenderStats& stats);
  void DrawMesh(const RenderList& list, std::size_t index, GpuCache& gpu, RenderStats& stats);
  // Blended, without depth writes: shadows and particles lie over the solid world.
  void UseSpriteProgram();
  void DrawShadows(const RenderList& list, GpuCache& gpu, RenderStats& stats);
  void DrawParticles(const RenderList& list, GpuCache& gpu, RenderStats& stats);
  void AddSpriteQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 colour);
  void FlushSprites(unsigned texture, RenderStats& stats);

  ShaderProgram world_;
  ShaderProgram sprite_;
  WorldUniforms u_{};
  int spriteViewProjection_ = -1;
  int spriteTexture_ = -1;
  unsigned spriteArray_ = 0;
  unsigned spriteBuffer_ = 0;
  std::size_t spriteCapacity_ = 0;
  std::vector<SpriteVertex> spriteVertices_;
  std::vector<std::pair<float, std::size_t>> transparent_;
  // A soft round dot: the default particle and the blob shadow.
  std::shared_ptr<const Texture> softDot_;
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 cameraPosition_{0.0f};
  glm::vec3 cameraForward_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
