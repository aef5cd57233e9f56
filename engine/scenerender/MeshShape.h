#pragma once

#include <compare>
#include <tuple>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/FieldIO.h"
#include "engine/render/MeshData.h"

namespace engine {

/// The built-in shapes a MeshFilter can show.
enum class MeshShape { None, Box, Sphere, Capsule, Cylinder, Cone, Plane, Torus };

/// The name of a shape in scene files: "box", "sphere", ...; "none" for None.
std::string_view MeshShapeName(MeshShape shape);
std::optional<MeshShape> MeshShapeFromName(std::string_view name);

/// A shape and its size, all a built-in mesh is made from. Lengths in metres.
struct ShapeParameters {
  MeshShape shape = MeshShape::None;
  /// Box: full extents along X, Y, Z. Plane: X and Z.
  glm::vec3 size{1.0f};
  /// Sphere, capsule, cylinder, cone; the torus's distance to the tube's centre.
  float radius = 0.5f;
  /// Capsule (end to end), cylinder, cone.
  float height = 2.0f;
  /// The torus's tube.
  float minorRadius = 0.15f;
  /// Around the axis (and the torus's tube); clamped by the mesh builder.
  int segments = 24;
  /// Sphere: pole to pole; capsule: each cap.
  int rings = 16;

  auto operator<=>(const ShapeParameters& other) const {
    auto key = [](const ShapeParameters& p) {
      return std::make_tuple(int(p.shape), p.size.x, p.size.y, p.size.z, p.radius, p.height, p.minorRadius,
                             p.segments, p.rings);
    };
    return key(*this) <=> key(other);
  }
  bool operator==(const ShapeParameters& other) const { return (*this <=> other) == 0; }
};

/// The triangles of a shape; empty for None. Sizes that are negative or not finite
/// count as 0, so bad scene data gives an empty or flat shape, never a fault.
MeshData BuildShape(const ShapeParameters& parameters);

/// A shape is written by its name in a scene file ("box", "capsule", ...).
template <>
struct FieldIO<MeshShape> {
  static void Read(MeshShape& out, const Json& value, LoadContext& context);
};

}  // namespace engine
