#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scenerender/MeshShape.h"

namespace engine {

class Mesh;
template <class C>
class Schema;

/// The mesh of its object: a built-in shape with its size, or a named model of the
/// world's MeshLibrary (which wins when both are given). A MeshRenderer beside it
/// draws it. The mesh is made on first use and shared with every filter that asks
/// for the same shape or name; the fields below are read then.
class MeshFilter : public Component {
 public:
  static void Describe(Schema<MeshFilter>& s);

  MeshShape shape = MeshShape::None;
  /// Box: full extents along X, Y, Z, metres. Plane: X and Z.
  glm::vec3 size{1.0f};
  /// Sphere, capsule, cylinder, cone; the torus's ring. Metres.
  float radius = 0.5f;
  /// Capsule (end to end), cylinder, cone. Metres.
  float height = 2.0f;
  /// The torus's tube, metres.
  float minorRadius = 0.15f;
  int segments = 24;
  int rings = 16;
  /// A model of the world's MeshLibrary by name; empty for none.
  std::string meshName;

  /// The shape the fields describe.
  ShapeParameters Parameters() const;
  /// The mesh shown, made on first use; null when there is none (no shape, or a
  /// model name the library does not know, which is logged once as an error).
  std::shared_ptr<const Mesh> mesh();
  /// Shows `mesh` instead, from now on.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  /// Shows a built-in shape instead, from now on.
  void SetShape(const ShapeParameters& parameters);

 private:
  std::shared_ptr<const Mesh> mesh_;
  bool resolved_ = false;
};

}  // namespace engine
