/*
 * Uploads meshes and textures to GL on first request and hands back the stored copy afterwards.
 * MeshFor and TextureFor look an asset up by address, then test the weak reference: a live one is
 * a hit, while an expired one has its GL objects deleted and a new upload takes its place. Sweep
 * applies the same test to all entries, so the GL memory of dead assets is freed even if their
 * addresses are not asked for again.
 */
#include "engine/render/GpuCache.h"

#include <cstring>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Interleaved as the world shader reads it: position, normal, uv.
struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

}  // namespace

GpuCache::GpuCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // White leaves a colour unchanged when multiplied by it, so a draw without a texture can still
  // bind one.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
  for (auto& [key, entry] : meshes_) Release(entry.gpu);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

// The returned pointer survives later insertions, because unordered_map does not move its elements
// on a rehash. It dangles once the entry is erased, here or in Sweep.
const GpuMesh* GpuCache::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh || mesh->data().indices.empty()) return nullptr;
  auto found = meshes_.find(mesh.get());
  if (found != meshes_.end()) {
    // Two live objects never share an address, so a live owner is this very mesh.
    if (!found->second.owner.expired()) return &found->second.gpu;
    // The entry belongs to a dead mesh that had this address, so its buffers hold the wrong
    // geometry.
    Release(found->second.gpu);
    meshes_.erase(found);
  }
  auto& entry = meshes_[mesh.get()];
  entry.owner = mesh;
  entry.gpu = Upload(*mesh);
  return &entry.gpu;
}

unsigned GpuCache::TextureFor(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return white_;
  auto found = textures_.find(texture.get());
  if (found != textures_.end()) {
    if (!found->second.owner.expired()) return found->second.id;
    glDeleteTextures(1, &found->second.id);
    textures_.erase(found);
  }
  auto& entry = textures_[texture.get()];
  entry.owner = texture;
  entry.id = Upload(*texture);
  return entry.id;
}

void GpuCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second.gpu);
      // Erasing also drops the weak reference, which would otherwise hold back the memory block of
      // a mesh made with std::make_shared, as Mesh::Create does.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

GpuMesh GpuCache::Upload(const Mesh& mesh) {
  const MeshData& data = mesh.data();
  std::vector<MeshVertex> vertices(data.positions.size());
  // Reads normals and uvs by position index, relying on Mesh::Create to have made all three arrays
  // the same length.
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {data.positions[i], data.normals[i], data.uvs[i]};

  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  // From here the vertex array records the attribute layout and the index buffer binding, so a
  // draw need bind only this object.
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  auto stride = GLsizei(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Unbound so that a later index buffer binding is not recorded into this mesh's vertex array.
  glBindVertexArray(0);
  gpu.indexCount = int(data.indices.size());
  return gpu;
}

// Leaves the new texture bound on the active texture unit, replacing what was bound there.
unsigned GpuCache::Upload(const Texture& texture) {
  const Bitmap& image = texture.image();
  std::size_t rowBytes = std::size_t(image.width) * 4;
  staging_.resize(rowBytes * std::size_t(image.height));
  for (int y = 0; y < image.height; ++y) {
    // GL's first row is the bottom one, where texture coordinate v = 0 lies.
    const std::uint8_t* source = &image.pixels[std::size_t(image.height - 1 - y) * rowBytes];
    std::uint8_t* target = &staging_[std::size_t(y) * rowBytes];
    for (std::size_t x = 0; x < rowBytes; x += 4) {
      unsigned alpha = source[x + 3];
      // Premultiplied with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100. This keeps
      // filtering from bleeding the colour of transparent texels into visible edges.
      target[x + 0] = std::uint8_t((source[x + 0] * alpha + 127) / 255);
      target[x + 1] = std::uint8_t((source[x + 1] * alpha + 127) / 255);
      target[x + 2] = std::uint8_t((source[x + 2] * alpha + 127) / 255);
      target[x + 3] = std::uint8_t(alpha);
    }
  }
  const TextureOptions& options = texture.options();
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, staging_.data());
  GLint magnify = options.linear ? GL_LINEAR : GL_NEAREST;
  // Set even without mipmaps, because GL's default minifying filter reads mipmap levels and a
  // texture lacking them is incomplete.
  GLint minify = magnify;
  if (options.mipmaps) {
    // Builds the smaller levels from level 0, so it must follow glTexImage2D.
    glGenerateMipmap(GL_TEXTURE_2D);
    minify = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  }
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

void GpuCache::Release(GpuMesh& gpu) {
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  glDeleteVertexArrays(1, &gpu.vertexArray);
  // GL ignores deletes of name 0, so releasing the same GpuMesh again does nothing.
  gpu = {};
}

}  // namespace engine
