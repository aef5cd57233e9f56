/*
 * Checks raw mesh data, fills in missing normals and uvs, and wraps the result in a shared
 * read-only Mesh. Create validates the indices before ComputeSmoothNormals uses them, so that step
 * indexes the positions without checks of its own. A failed check gives a message and no mesh.
 */
#include "engine/render/Mesh.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/common.hpp>

namespace engine {

namespace {

// Adds each triangle's normal to its three corners, then normalizes the sums, so triangles sharing
// a vertex blend there. Winding picks the side: (0,0,0), (0,0,1), (1,0,0) gives +Y.
void ComputeSmoothNormals(MeshData& data) {
  data.normals.assign(data.positions.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    std::uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
    // Area-weighted: the cross product's length is twice the triangle's area.
    glm::vec3 n = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
    data.normals[a] += n;
    data.normals[b] += n;
    data.normals[c] += n;
  }
  for (glm::vec3& n : data.normals) {
    float length = glm::length(n);
    // A vertex in no triangle, or only in triangles without area, has no direction; it points up,
    // as dividing by zero would give NaN.
    n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}

}  // namespace

RenderResult<std::shared_ptr<const Mesh>> Mesh::Create(MeshData data) {
  using Result = RenderResult<std::shared_ptr<const Mesh>>;
  std::size_t count = data.positions.size();
  if (data.indices.size() % 3 != 0) {
    return Result::Fail("mesh has " + std::to_string(data.indices.size()) +
                        " indices, which is not a whole number of triangles");
  }
  for (std::size_t i = 0; i < data.indices.size(); ++i) {
    if (data.indices[i] >= count) {
      return Result::Fail("mesh index " + std::to_string(i) + " is " + std::to_string(data.indices[i]) +
                          " but the mesh has " + std::to_string(count) + " vertices");
    }
  }
  if (!data.normals.empty() && data.normals.size() != count) {
    return Result::Fail("mesh has " + std::to_string(data.normals.size()) + " normals for " +
                        std::to_string(count) + " vertices");
  }
  if (!data.uvs.empty() && data.uvs.size() != count) {
    return Result::Fail("mesh has " + std::to_string(data.uvs.size()) + " uvs for " + std::to_string(count) +
                        " vertices");
  }
  // Empty means not supplied. After these two lines both arrays have one entry per vertex, which
  // GpuCache::Upload needs.
  if (data.normals.empty()) ComputeSmoothNormals(data);
  if (data.uvs.empty()) data.uvs.assign(count, glm::vec2(0.0f));
  return Result::Ok(std::make_shared<const Mesh>(Checked{}, std::move(data)));
}

Mesh::Mesh(Checked, MeshData data) : data_(std::move(data)) {
  if (data_.positions.empty()) return;
  // Starts from a real vertex, since starting from zero would stretch the box to the origin.
  boundsMin_ = boundsMax_ = data_.positions.front();
  for (const glm::vec3& p : data_.positions) {
    boundsMin_ = glm::min(boundsMin_, p);
    boundsMax_ = glm::max(boundsMax_, p);
  }
}

}  // namespace engine
