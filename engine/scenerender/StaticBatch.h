#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Mesh;
class MeshRenderer;
class SceneObject;
struct Material;
struct MeshDraw;
template <class C>
class Schema;

/// Merges the static mesh renderers under its object (those marked static, enabled
/// and without a blob shadow) into one mesh per material before the first frame, so
/// a maze of hundreds of walls costs a few draws. The merged renderers stop drawing
/// themselves. If one of them is later disabled, deactivated or destroyed, its
/// material's mesh is merged again without it; disabling the batch hands every
/// renderer back.
class StaticBatch : public Component {
 public:
  static void Describe(Schema<StaticBatch>& s);

  /// Adds the merged meshes' draws (world space) to `out`, merging again first where
  /// a member has gone.
  void AppendDraws(std::vector<MeshDraw>& out);

  /// Merged meshes, and the renderers they stand for.
  std::size_t groupCount() const { return groups_.size(); }
  std::size_t memberCount() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Group {
    std::shared_ptr<Material> material;
    std::shared_ptr<const Mesh> mesh;
    std::vector<Ref<MeshRenderer>> members;
  };

  void Build();
  void Release();
  void Collect(SceneObject& object, std::vector<MeshRenderer*>& out) const;
  static void Merge(Group& group);
  static bool Intact(const Group& group);

  std::vector<Group> groups_;
  bool started_ = false;
};

}  // namespace engine
