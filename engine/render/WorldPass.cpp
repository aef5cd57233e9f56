/*
 * Draws a frame's 3D content with two shader programs: lit meshes with one, flat textured quads
 * for shadows and particles with the other. Draw stores the camera matrix, position and forward
 * vector, which the later steps read, then runs meshes, shadows and particles in that order, so
 * blended quads are tested against the depth of the solid world. Shadows and particles share one
 * CPU vertex list: AddSpriteQuad fills it, and FlushSprites uploads, draws and empties it. The
 * code needs a current GL context from creation to destruction, and it leaves GL state behind that
 * the following step relies on.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Alpha at the centre of a blob shadow; the soft dot's own alpha fades it out towards the rim.
constexpr float kShadowOpacity = 0.45f;
// Lifts the shadow off the ground it lies on so the two do not fight over depth.
constexpr float kShadowLift = 0.02f;

// Builds a white 64x64 dot whose transparency carries the shape, so that a vertex colour can tint
// it. Alpha is full within 0.3 of the radius and falls to zero at the rim.
std::shared_ptr<const Texture> MakeSoftDot() {
  constexpr int kSize = 64;
  Bitmap image = Bitmap::Blank(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples at the pixel centre and maps it to -1..1. Pixel 32 gives 32.5 / 64 * 2 - 1, about
      // 0.016, which keeps the dot symmetric about the middle of an even-sized image.
      glm::vec2 p((float(x) + 0.5f) / kSize * 2.0f - 1.0f, (float(y) + 0.5f) / kSize * 2.0f - 1.0f);
      float d = glm::length(p);
      // Distance 0.3 gives t = 1 and distance 1 gives t = 0; the clamp makes the corners, which
      // lie beyond distance 1, fully clear.
      float t = std::clamp((1.0f - d) / 0.7f, 0.0f, 1.0f);
      // Smoothstep: the slope is zero at both ends, so no ring shows where the fade starts or
      // stops. At distance 0.65, t is 0.5 and so is alpha.
      float alpha = t * t * (3.0f - 2.0f * t);
      image.Set(x, y, glm::u8vec4(255, 255, 255, std::uint8_t(std::lround(alpha * 255.0f))));
    }
  }
  return *Texture::Create(std::move(image), TextureOptions{true, true, false}).value;
}

// Stands in for a mesh's missing material. The single instance is built on the first call, so the
// returned reference stays valid between frames.
const Material& DefaultMaterial() {
  static const Material material;
  return material;
}

}  // namespace

// Builds both programs before making any GL object of its own, so a shader failure returns its
// error with nothing here to undo. The pass destroyed on that path still holds zero ids, which the
// GL delete calls ignore.
RenderResult<std::unique_ptr<WorldPass>> WorldPass::Create(bool gles) {
  using Result = RenderResult<std::unique_ptr<WorldPass>>;
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<WorldPass> pass(new WorldPass());
  auto world = ShaderProgram::Build("world", Shaders::WithHeader(Shaders::kWorldVertex, gles),
                                    Shaders::WithHeader(Shaders::kWorldFragment, gles));
  if (!world) return Result::Fail(world.error);
  auto sprite = ShaderProgram::Build("sprite", Shaders::WithHeader(Shaders::kSpriteVertex, gles),
                                     Shaders::WithHeader(Shaders::kSpriteFragment, gles));
  if (!sprite) return Result::Fail(sprite.error);
  pass->world_ = std::move(*world.value);
  pass->sprite_ = std::move(*sprite.value);

  const ShaderProgram& w = pass->world_;
  // Filled by position, so this order must match the declaration order of the WorldUniforms
  // fields; since they are plain ints, a swapped pair would still compile.
  pass->u_ = WorldUniforms{w.Uniform("uModel"),          w.Uniform("uNormalMatrix"),  w.Uniform("uViewProjection"),
                           w.Uniform("uTexture"),        w.Uniform("uColour"),        w.Uniform("uSpecular"),
                           w.Uniform("uShininess"),      w.Uniform("uUnlit"),         w.Uniform("uCameraPosition"),
                           w.Uniform("uSunDirection"),   w.Uniform("uSunColour"),     w.Uniform("uAmbient"),
                           w.Uniform("uPointCount"),     w.Uniform("uPointPosition"), w.Uniform("uPointColour")};
  pass->spriteViewProjection_ = pass->sprite_.Uniform("uViewProjection");
  pass->spriteTexture_ = pass->sprite_.Uniform("uTexture");

  glGenVertexArrays(1, &pass->spriteArray_);
  glBindVertexArray(pass->spriteArray_);
  glGenBuffers(1, &pass->spriteBuffer_);
  // glVertexAttribPointer records whichever buffer is bound at the time, so this bind must come
  // before the attribute setup. FlushSprites can later resize the buffer without repeating the
  // setup, because the buffer's id stays the same.
  glBindBuffer(GL_ARRAY_BUFFER, pass->spriteBuffer_);
  auto stride = GLsizei(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, colour)));
  glBindVertexArray(0);

  pass->softDot_ = MakeSoftDot();
  return Result::Ok(std::move(pass));
}

// Needs the GL context these objects were made in to be current still.
WorldPass::~WorldPass() {
  glDeleteBuffers(1, &spriteBuffer_);
  glDeleteVertexArrays(1, &spriteArray_);
}

// Runs one whole frame of the pass. The camera members are set first because SetLighting, the
// depth sort and UseSpriteProgram read them.
void WorldPass::Draw(const RenderList& list, glm::ivec2 screenSize, GpuCache& gpu, RenderStats& stats) {
  // A window with zero height gets a square aspect instead of a division by zero.
  float aspect = screenSize.y > 0 ? float(screenSize.x) / float(screenSize.y) : 1.0f;
  viewProjection_ = list.camera.ProjectionMatrix(aspect) * list.camera.ViewMatrix();
  cameraPosition_ = list.camera.position;
  cameraForward_ = list.camera.Forward();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  DrawMeshes(list, gpu, stats);
  // Sprite quads are flat and may face either way after rotation or from below, so both sides are
  // drawn.
  glDisable(GL_CULL_FACE);
  DrawShadows(list, gpu, stats);
  DrawParticles(list, gpu, stats);
  // The sprite steps leave depth writes off, and a depth clear obeys that mask, so it has to be
  // back on before the next frame. The winding is reset as well, since a mirrored mesh may have
  // changed it.
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
}

// Uploads the values shared by the frame's meshes. glUniform calls write to the program in use, so
// world_ must be bound first.
void WorldPass::SetLighting(const RenderList& list) {
  const Lighting& lighting = list.lighting;
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(cameraPosition_));
  glm::vec3 sunDirection = lighting.sun.direction;
  float length = glm::length(sunDirection);
  // Scales the direction to unit length, so (0, -2, 0) becomes (0, -1, 0). A direction too short
  // to normalise falls back to straight down, which avoids NaNs in the shader.
  sunDirection = length > 1e-6f ? sunDirection / length : glm::vec3(0.0f, -1.0f, 0.0f);
  glm::vec3 sunColour = lighting.sun.colour * lighting.sun.intensity;
  glUniform3fv(u_.sunDirection, 1, glm::value_ptr(sunDirection));
  glUniform3fv(u_.sunColour, 1, glm::value_ptr(sunColour));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(lighting.ambient));

  glm::vec4 positions[Lighting::kMaxPointLights];
  glm::vec3 colours[Lighting::kMaxPointLights];
  // Lights past the limit are dropped in list order, not by distance or brightness.
  int count = int(std::min(lighting.pointLights.size(), Lighting::kMaxPointLights));
  for (int i = 0; i < count; ++i) {
    const PointLight& light = lighting.pointLights[std::size_t(i)];
    // The range travels in w, with a small floor that keeps it above zero.
    positions[i] = glm::vec4(light.position, std::max(light.range, 1e-3f));
    colours[i] = light.colour * light.intensity;
  }
  glUniform1i(u_.pointCount, count);
  // With no lights the arrays hold no set values, so just the zero count is sent.
  if (count > 0) {
    glUniform4fv(u_.pointPosition, count, glm::value_ptr(positions[0]));
    glUniform3fv(u_.pointColour, count, glm::value_ptr(colours[0]));
  }
  glUniform1i(u_.texture, 0);
}

// Goes through the list once, drawing opaque meshes at once and setting see-through ones aside
// with their depth, to be drawn after the solid ones have filled the depth buffer.
void WorldPass::DrawMeshes(const RenderList& list, GpuCache& gpu, RenderStats& stats) {
  world_.Use();
  SetLighting(list);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  transparent_.clear();
  for (std::size_t i = 0; i < list.meshes.size(); ++i) {
    const MeshDraw& draw = list.meshes[i];
    const Material& material = draw.material ? *draw.material : DefaultMaterial();
    if (material.colour.a < 1.0f) {
      glm::vec3 centre(draw.transform[3]);
      // Depth is the distance along the view direction to the mesh's origin, not to its nearest
      // point. With the camera at the origin looking along +z, meshes at z = 5 and z = 9 get
      // depths 5 and 9, and the one at 9 is drawn first.
      transparent_.emplace_back(glm::dot(centre - cameraPosition_, cameraForward_), i);
      continue;
    }
    DrawMesh(list, i, gpu, stats);
  }
  if (transparent_.empty()) return;

  // See-through surfaces blend over what is behind them, so the farthest go first.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still tested against solid ones but write no depth, so they cannot
  // block one another where they cross.
  glDepthMask(GL_FALSE);
  for (const auto& [depth, index] : transparent_) DrawMesh(list, index, gpu, stats);
  glDepthMask(GL_TRUE);
}

// Draws one list entry and counts it. It relies on DrawMeshes having bound the program, lighting
// and texture unit; an entry that has no GPU mesh or cannot be transformed is skipped and not
// counted.
void WorldPass::DrawMesh(const RenderList& list, std::size_t index, GpuCache& gpu, RenderStats& stats) {
  const MeshDraw& draw = list.meshes[index];
  const GpuMesh* mesh = gpu.MeshFor(draw.mesh);
  if (!mesh) return;
  const Material& material = draw.material ? *draw.material : DefaultMaterial();

  glm::mat3 linear(draw.transform);
  float determinant = glm::determinant(linear);
  // A transform that flattens the mesh, such as scale (1, 0, 1), has no inverse to build the
  // normal matrix from, so the mesh is left out.
  if (determinant == 0.0f || !std::isfinite(determinant)) return;
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling: scale
  // (2, 1, 1) stretches x by 2 but multiplies a normal's x by 0.5.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  // A mirroring transform turns clockwise fronts anticlockwise on screen.
  glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);

  glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(draw.transform));
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(u_.colour, 1, glm::value_ptr(material.colour));
  glUniform1f(u_.specular, material.specular);
  glUniform1f(u_.shininess, std::max(material.shininess, 1.0f));
  glUniform1i(u_.unlit, material.unlit ? 1 : 0);
  glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(material.texture));
  glBindVertexArray(mesh->vertexArray);
  // The null pointer is an offset of zero into the index buffer recorded in the mesh's vertex
  // array.
  glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  ++stats.meshDraws;
  stats.triangles += std::size_t(mesh->indexCount / 3);
}

// Queues a quad as two triangles sharing the diagonal from bottom left to top right. `right` and
// `up` run from the centre to the edges, so the quad is twice as wide and high as their lengths.
void WorldPass::AddSpriteQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 colour) {
  SpriteVertex bl{centre - right - up, {0.0f, 0.0f}, colour};
  SpriteVertex tl{centre - right + up, {0.0f, 1.0f}, colour};
  SpriteVertex tr{centre + right + up, {1.0f, 1.0f}, colour};
  SpriteVertex br{centre + right - up, {1.0f, 0.0f}, colour};
  spriteVertices_.insert(spriteVertices_.end(), {bl, tl, tr, bl, tr, br});
}

// Draws the queued quads with one texture and empties the queue; with nothing queued it does
// nothing. UseSpriteProgram must have run first.
void WorldPass::FlushSprites(unsigned texture, RenderStats& stats) {
  if (spriteVertices_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  std::size_t bytes = spriteVertices_.size() * sizeof(SpriteVertex);
  if (bytes > spriteCapacity_) {
    // At least doubles the buffer, so a slowly growing particle count does not reallocate on each
    // flush. With 36-byte vertices a quad takes 216 bytes: going from two quads (432) to three
    // (648) reserves 864.
    spriteCapacity_ = std::max(bytes, spriteCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(spriteCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), spriteVertices_.data());
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(spriteArray_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(spriteVertices_.size()));
  ++stats.drawCalls;
  stats.triangles += spriteVertices_.size() / 3;
  spriteVertices_.clear();
}

// Leaves blending on and depth writes off; Draw turns the writes back on after the last sprite
// step.
void WorldPass::UseSpriteProgram() {
  sprite_.Use();
  glUniformMatrix4fv(spriteViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform1i(spriteTexture_, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

// Lays a dark dot flat on the ground below each mesh that asks for one. They share a texture, so a
// single draw covers them.
void WorldPass::DrawShadows(const RenderList& list, GpuCache& gpu, RenderStats& stats) {
  spriteVertices_.clear();
  for (const MeshDraw& draw : list.meshes) {
    // Written as a negated comparison so that a NaN radius is skipped too.
    if (!(draw.blobShadowRadius > 0.0f) || !draw.mesh) continue;
    glm::vec3 centre(draw.transform[3].x, draw.blobShadowGroundY + kShadowLift, draw.transform[3].z);
    float r = draw.blobShadowRadius;
    AddSpriteQuad(centre, {r, 0.0f, 0.0f}, {0.0f, 0.0f, r}, {0.0f, 0.0f, 0.0f, kShadowOpacity});
  }
  if (spriteVertices_.empty()) return;
  UseSpriteProgram();
  FlushSprites(gpu.TextureFor(softDot_), stats);
}

// Turns particles into camera-facing quads, blended in list order without sorting, and starts a
// new draw whenever the texture changes. Textures A, A, B, A take three draws.
void WorldPass::DrawParticles(const RenderList& list, GpuCache& gpu, RenderStats& stats) {
  if (list.particles.empty()) return;
  UseSpriteProgram();
  glm::vec3 right = list.camera.Right(), up = list.camera.Up();
  spriteVertices_.clear();
  const Texture* batchTexture = nullptr;
  std::shared_ptr<const Texture> batchOwner = softDot_;
  for (const ParticleDraw& particle : list.particles) {
    const std::shared_ptr<const Texture>& texture = particle.texture ? particle.texture : softDot_;
    // Consecutive particles with one texture share a draw.
    if (texture.get() != batchTexture && !spriteVertices_.empty()) {
      // Must run before batchOwner moves on, because the queued quads belong to the previous
      // texture.
      FlushSprites(gpu.TextureFor(batchOwner), stats);
    }
    batchTexture = texture.get();
    batchOwner = texture;
    float half = particle.size * 0.5f;
    // The angle is in radians. At a quarter turn the quad's right edge points along the camera's
    // down and its top along the camera's right.
    float c = std::cos(particle.rotation), s = std::sin(particle.rotation);
    // Clockwise on screen: right turns towards down.
    glm::vec3 r = (right * c - up * s) * half;
    glm::vec3 u = (right * s + up * c) * half;
    AddSpriteQuad(particle.position, r, u, particle.colour);
  }
  // The loop flushes on a texture change, so the last batch is still queued here.
  FlushSprites(gpu.TextureFor(batchOwner), stats);
}

}  // namespace engine
