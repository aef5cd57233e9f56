#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class MeshFilter;
struct Material;
template <class C>
class Schema;

/// Draws the mesh of the MeshFilter on its object with a shared material, at the
/// object's world pose, while it is enabled and its object active. Its material is
/// the MaterialLibrary's object of that name, so changing that material's colour
/// recolours every renderer that uses it.
class MeshRenderer : public Component {
 public:
  static void Describe(Schema<MeshRenderer>& s);

  /// Null draws the library's fallback grey.
  std::shared_ptr<Material> material;
  /// Radius in metres of a soft dark disc under the object; 0 for none.
  float blobShadowRadius = 0.0f;
  /// Height in metres of the ground the disc lies on.
  float blobShadowGroundY = 0.0f;
  /// Never moves, scales or turns after loading: a StaticBatch above it may merge it
  /// with others of its material.
  bool isStatic = false;

  /// The filter beside it, or null.
  MeshFilter* filter();
  /// True while a StaticBatch draws it as part of a merged mesh.
  bool batched() const { return batched_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class StaticBatch;

  Ref<MeshFilter> filter_;
  bool batched_ = false;
};

}  // namespace engine
