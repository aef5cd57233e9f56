#pragma once

#include <vector>

namespace engine {

class MeshRenderer;
class StaticBatch;
class World;

/// The enabled mesh renderers and static batches of one world, for the frame's draw
/// list. A world system (World::Add), made on first use by RenderRegistry::In.
/// Components add themselves while enabled; the pointers are valid until they are
/// disabled.
class RenderRegistry {
 public:
  /// The world's registry, made and added to the world if it has none yet.
  static RenderRegistry& In(World& world);

  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(StaticBatch& batch);
  void Remove(StaticBatch& batch);

  /// Enabled renderers and batches, in the order they were enabled.
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<StaticBatch*>& batches() const { return batches_; }

 private:
  std::vector<MeshRenderer*> renderers_;
  std::vector<StaticBatch*> batches_;
};

}  // namespace engine
