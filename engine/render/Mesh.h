#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/RenderResult.h"

namespace engine {

/// An immutable triangle mesh shared by every draw that shows it. The renderer
/// uploads it to GPU buffers the first time it is drawn and keeps them until the last
/// owner lets go.
class Mesh {
 public:
  /// A mesh of `data`, or why not (an index out of range, a triangle cut short, a
  /// normal or uv list of the wrong length). Missing normals are computed, smooth.
  static RenderResult<std::shared_ptr<const Mesh>> Create(MeshData data);

  const MeshData& data() const { return data_; }
  /// Corners of the model-space bounding box, in metres.
  glm::vec3 BoundsMin() const { return boundsMin_; }
  glm::vec3 BoundsMax() const { return boundsMax_; }

 private:
  struct Checked {
    explicit Checked() = default;
  };

 public:
  Mesh(Checked, MeshData data);

 private:
  MeshData data_;
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
};

}  // namespace engine
