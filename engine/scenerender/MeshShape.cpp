/*
 * Translates between shape names and enum values, and turns shape parameters into triangles. One
 * table serves both directions of naming, so they cannot disagree. BuildShape cleans the lengths
 * first and then passes them to the matching MeshBuilder function.
 */
#include "engine/scenerender/MeshShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {

// A new shape needs a row here, a larger array size and a case in BuildShape.
constexpr std::array<std::pair<MeshShape, std::string_view>, 8> kNames{{
    {MeshShape::None, "none"},
    {MeshShape::Box, "box"},
    {MeshShape::Sphere, "sphere"},
    {MeshShape::Capsule, "capsule"},
    {MeshShape::Cylinder, "cylinder"},
    {MeshShape::Cone, "cone"},
    {MeshShape::Plane, "plane"},
    {MeshShape::Torus, "torus"},
}};

// NaN, infinity and -2 all become 0; 0.5 stays as it is.
float Length(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

}  // namespace

std::string_view MeshShapeName(MeshShape shape) {
  for (const auto& [known, name] : kNames) {
    if (known == shape) return name;
  }
  return "none";
}

std::optional<MeshShape> MeshShapeFromName(std::string_view name) {
  for (const auto& [shape, known] : kNames) {
    if (known == name) return shape;
  }
  return std::nullopt;
}

MeshData BuildShape(const ShapeParameters& p) {
  const glm::vec3 size(Length(p.size.x), Length(p.size.y), Length(p.size.z));
  const float radius = Length(p.radius);
  const float height = Length(p.height);
  switch (p.shape) {
    case MeshShape::None:
      return {};
    case MeshShape::Box:
      return MeshBuilder::Box(size);
    case MeshShape::Sphere:
      return MeshBuilder::Sphere(radius, p.segments, p.rings);
    case MeshShape::Capsule:
      // The rings are halved but kept at 1 or more: 16 gives 8, and 1 gives 1 rather than 0.
      return MeshBuilder::Capsule(radius, height, p.segments, std::max(1, p.rings / 2));
    case MeshShape::Cylinder:
      return MeshBuilder::Cylinder(radius, height, p.segments);
    case MeshShape::Cone:
      return MeshBuilder::Cone(radius, height, p.segments);
    case MeshShape::Plane:
      return MeshBuilder::Plane({size.x, size.z});
    case MeshShape::Torus:
      // 24 segments give counts of 24 and 12; 4 give 4 and 3, since half of 4 is raised to the
      // minimum.
      return MeshBuilder::Torus(radius, Length(p.minorRadius), std::max(p.segments, 3), std::max(p.segments / 2, 3));
  }
  return {};
}

// The match is exact, so "Box" is refused. `out` is written only once the name is known, so a
// failed read leaves it unchanged.
void FieldIO<MeshShape>::Read(MeshShape& out, const Json& value, LoadContext&) {
  const std::string& name = value.AsString();
  std::optional<MeshShape> shape = MeshShapeFromName(name);
  if (!shape) {
    throw std::invalid_argument("unknown shape '" + name +
                                "' (box, sphere, capsule, cylinder, cone, plane, torus or none)");
  }
  out = *shape;
}

}  // namespace engine
