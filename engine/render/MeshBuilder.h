#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"

namespace engine {

struct Material;

/// One mesh placed into a merged mesh: its data, where it goes and what it is made of.
struct MeshPart {
  /// Not owned; must live through the Merge call.
  const MeshData* mesh = nullptr;
  /// Model-to-merged transform (a mirror is allowed: its triangles are turned round).
  glm::mat4 transform{1.0f};
  std::shared_ptr<Material> material;
};

/// The merge of every part made of one material.
struct MergedMesh {
  std::shared_ptr<Material> material;
  MeshData mesh;
};

/// Shapes built in code, centred on the origin, in metres, with normals and uvs.
/// Segment counts are clamped to 3..256 (1..256 for planes), so bad values still give
/// a sensible shape.
class MeshBuilder {
 public:
  /// A box of `size` (full extents along X, Y, Z), flat faces.
  static MeshData Box(glm::vec3 size);
  /// A UV sphere: `segments` around Y, `rings` from pole to pole.
  static MeshData Sphere(float radius, int segments = 24, int rings = 16);
  /// A capsule along Y, `height` end to end including the round caps (at least 2 × radius).
  static MeshData Capsule(float radius, float height, int segments = 24, int capRings = 8);
  /// A closed cylinder along Y.
  static MeshData Cylinder(float radius, float height, int segments = 24);
  /// A closed cone along Y: base disc at −height/2, tip at +height/2.
  static MeshData Cone(float radius, float height, int segments = 24);
  /// A flat rectangle in XZ facing +Y, `size` along X and Z, split into a grid.
  static MeshData Plane(glm::vec2 size, int segmentsX = 1, int segmentsZ = 1);
  /// A ring in XZ around Y: `majorRadius` to the tube's centre, `minorRadius` of the tube.
  static MeshData Torus(float majorRadius, float minorRadius, int majorSegments = 32, int minorSegments = 16);

  /// Every part in one mesh, each moved by its transform; materials are ignored.
  static MeshData Merge(std::span<const MeshPart> parts);
  /// One merged mesh per distinct material (same Material object), in order of first
  /// appearance, for static level geometry.
  static std::vector<MergedMesh> MergeByMaterial(std::span<const MeshPart> parts);
};

}  // namespace engine
