/*
 * Turns a filter's plain fields into one shared mesh. The first call of mesh() asks the world's
 * MeshLibrary and keeps the answer, while SetMesh and SetShape put another in its place. Once
 * either has happened, writing to the fields alone no longer changes what is shown.
 */
#include "engine/scenerender/MeshFilter.h"

#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/scenerender/MeshLibrary.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter);

void MeshFilter::Describe(Schema<MeshFilter>& s) {
  s.Field("shape", &MeshFilter::shape)
      .Field("size", &MeshFilter::size)
      .Field("radius", &MeshFilter::radius)
      .Field("height", &MeshFilter::height)
      .Field("minorRadius", &MeshFilter::minorRadius)
      .Field("segments", &MeshFilter::segments)
      .Field("rings", &MeshFilter::rings)
      .Field("mesh", &MeshFilter::meshName);
}

ShapeParameters MeshFilter::Parameters() const {
  ShapeParameters p;
  p.shape = shape;
  p.size = size;
  p.radius = radius;
  p.height = height;
  p.minorRadius = minorRadius;
  p.segments = segments;
  p.rings = rings;
  return p;
}

std::shared_ptr<const Mesh> MeshFilter::mesh() {
  if (resolved_) return mesh_;
  // Set before the lookup, so a null answer is kept too and an unknown name logs one error, not
  // one per call.
  resolved_ = true;
  MeshLibrary& library = MeshLibrary::In(world());
  if (!meshName.empty()) {
    mesh_ = library.Get(meshName);
    if (!mesh_) world().log().Error("MeshFilter on '" + gameObject().name() + "': unknown mesh '" + meshName + "'");
  } else {
    mesh_ = library.Shape(Parameters());
  }
  return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  resolved_ = true;
}

void MeshFilter::SetShape(const ShapeParameters& parameters) {
  shape = parameters.shape;
  size = parameters.size;
  radius = parameters.radius;
  height = parameters.height;
  minorRadius = parameters.minorRadius;
  segments = parameters.segments;
  rings = parameters.rings;
  // A name wins over a shape, so it is cleared to keep the fields in step with the mesh now shown.
  meshName.clear();
  mesh_ = MeshLibrary::In(world()).Shape(parameters);
  resolved_ = true;
}

}  // namespace engine
