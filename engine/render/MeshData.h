#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Triangles in the engine's left-handed model space (+X right, +Y up, +Z forward),
/// clockwise when seen from the front. Lengths in metres; uv (0, 0) is the bottom left
/// of a texture.
struct MeshData {
  std::vector<glm::vec3> positions;
  /// One per position, unit length; may be empty (then computed from the triangles).
  std::vector<glm::vec3> normals;
  /// One per position; may be empty (then all zero).
  std::vector<glm::vec2> uvs;
  /// Three per triangle, indexing positions.
  std::vector<std::uint32_t> indices;

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
