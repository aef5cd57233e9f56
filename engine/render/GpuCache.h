#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

/// The GPU copy of a mesh.
struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
};

/// GPU copies of the meshes and textures a renderer has drawn, made on first use
/// and kept while the asset lives. Keyed by the asset's address and confirmed by a
/// weak reference, so an asset freed and another made at the same address is never
/// confused with it. Needs its context current whenever it is used or destroyed.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// The buffers of `mesh`, uploaded now if new; null for a null or empty mesh.
  const GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
  /// The GL texture of `texture`, uploaded now if new; a 1×1 white one for null.
  unsigned TextureFor(const std::shared_ptr<const Texture>& texture);
  /// Frees the GPU copies of assets that no longer exist.
  void Sweep();

  std::size_t MeshCount() const { return meshes_.size(); }
  std::size_t TextureCount() const { return textures_.size(); }
  unsigned WhiteTexture() const { return white_; }

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> owner;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<const Texture> owner;
    unsigned id = 0;
  };

  GpuMesh Upload(const Mesh& mesh);
  unsigned Upload(const Texture& texture);
  static void Release(GpuMesh& gpu);

  unsigned white_ = 0;
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  // Reused between uploads: rows flipped and alpha premultiplied.
  std::vector<std::uint8_t> staging_;
};

}  // namespace engine
