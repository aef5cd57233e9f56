/*
 * Merges the static renderers at and below its object into one mesh per material, so each group
 * costs a single draw. Build collects and groups them and marks each as batched; Release takes the
 * marks back. AppendDraws hands out the merged meshes and first repairs any group that has lost a
 * member.
 */
#include "engine/scenerender/StaticBatch.h"

#include <algorithm>

#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"
#include "engine/scenerender/RenderRegistry.h"

namespace engine {

ENGINE_COMPONENT(StaticBatch);

void StaticBatch::Describe(Schema<StaticBatch>&) {}

std::size_t StaticBatch::memberCount() const {
  std::size_t count = 0;
  for (const Group& group : groups_) count += group.members.size();
  return count;
}

void StaticBatch::Start() {
  started_ = true;
  Build();
}

void StaticBatch::OnEnable() {
  RenderRegistry::In(world()).Add(*this);
  // The first merge waits for Start, when every object of the scene is enabled.
  if (started_) Build();
}

void StaticBatch::OnDisable() {
  Release();
  RenderRegistry::In(world()).Remove(*this);
}

void StaticBatch::Collect(SceneObject& object, std::vector<MeshRenderer*>& out) const {
  // An inactive object ends the descent, so its whole subtree is left out.
  if (!object.activeInHierarchy()) return;
  for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>()) {
    MeshRenderer* r = renderer.Get();
    // A renderer already claimed by another batch is skipped, so nested batches never share one.
    // Those with a blob shadow stay separate as well.
    if (!r->isStatic || r->batched_ || !r->isActiveAndEnabled() || r->blobShadowRadius > 0.0f) continue;
    MeshFilter* filter = r->filter();
    if (filter && filter->mesh()) out.push_back(r);
  }
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

void StaticBatch::Build() {
  // Must come before Collect, which would otherwise pass over this batch's own members because
  // they are still marked.
  Release();
  std::vector<MeshRenderer*> found;
  Collect(gameObject(), found);
  for (MeshRenderer* renderer : found) {
    // Groups go by material object, not by its values: two materials of equal colour make two
    // groups, and renderers without a material share one.
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [&](const Group& g) { return g.material == renderer->material; });
    if (group == groups_.end()) {
      groups_.push_back({renderer->material, nullptr, {}});
      group = groups_.end() - 1;
    }
    group->members.push_back(RefTo(*renderer));
    renderer->batched_ = true;
  }
  for (Group& group : groups_) Merge(group);
}

void StaticBatch::Release() {
  for (Group& group : groups_) {
    for (const Ref<MeshRenderer>& member : group.members) {
      // A member may have been destroyed since the merge, which leaves its reference null.
      if (MeshRenderer* r = member.Get()) r->batched_ = false;
    }
  }
  groups_.clear();
}

void StaticBatch::Merge(Group& group) {
  std::vector<MeshPart> parts;
  // The parts hold bare pointers to mesh data, so these shared pointers keep the meshes alive
  // until the merge is done.
  std::vector<std::shared_ptr<const Mesh>> keep;
  parts.reserve(group.members.size());
  for (const Ref<MeshRenderer>& member : group.members) {
    MeshRenderer* r = member.Get();
    MeshFilter* filter = r ? r->filter() : nullptr;
    std::shared_ptr<const Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) continue;
    // World poses are baked into the vertices here, which is why AppendDraws draws with an
    // identity matrix.
    parts.push_back({&mesh->data(), r->transform().localToWorldMatrix(), nullptr});
    keep.push_back(std::move(mesh));
  }
  RenderResult<std::shared_ptr<const Mesh>> merged = Mesh::Create(MeshBuilder::Merge(parts));
  group.mesh = merged ? *merged.value : nullptr;
}

bool StaticBatch::Intact(const Group& group) {
  return std::all_of(group.members.begin(), group.members.end(), [](const Ref<MeshRenderer>& member) {
    const MeshRenderer* r = member.Get();
    return r && r->isActiveAndEnabled();
  });
}

void StaticBatch::AppendDraws(std::vector<MeshDraw>& out) {
  for (Group& group : groups_) {
    // If one of five members is disabled or destroyed, the other four are merged again. A member
    // dropped this way stays out, even when enabled again, until the next Build.
    if (!Intact(group)) {
      std::erase_if(group.members, [](const Ref<MeshRenderer>& member) {
        MeshRenderer* r = member.Get();
        if (r && r->isActiveAndEnabled()) return false;
        if (r) r->batched_ = false;
        return true;
      });
      Merge(group);
    }
    if (group.mesh && !group.members.empty()) out.push_back(MeshDraw{group.mesh, group.material, glm::mat4(1.0f)});
  }
}

}  // namespace engine
