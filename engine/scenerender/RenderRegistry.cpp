/*
 * Keeps one world's lists of enabled renderers and batches as plain pointers it does not own, so
 * each component must be removed before it is destroyed.
 */
#include "engine/scenerender/RenderRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"

namespace engine {

namespace {

// A second add of the same item changes nothing, and the item keeps its place.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Erasing keeps the order of the others; an item not listed is ignored.
template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
  auto found = std::find(list.begin(), list.end(), &item);
  if (found != list.end()) list.erase(found);
}

}  // namespace

RenderRegistry& RenderRegistry::In(World& world) {
  if (RenderRegistry* existing = world.Find<RenderRegistry>()) return *existing;
  return world.Add(std::make_unique<RenderRegistry>());
}

void RenderRegistry::Add(MeshRenderer& renderer) { AddOnce(renderers_, renderer); }
void RenderRegistry::Remove(MeshRenderer& renderer) { RemoveFrom(renderers_, renderer); }
void RenderRegistry::Add(StaticBatch& batch) { AddOnce(batches_, batch); }
void RenderRegistry::Remove(StaticBatch& batch) { RemoveFrom(batches_, batch); }

}  // namespace engine
