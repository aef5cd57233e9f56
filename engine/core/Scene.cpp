/*
 * Answers queries on a scene by scanning its flat, creation-ordered object list.
 */
#include "engine/core/Scene.h"

#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool persistent)
    : name_(std::move(name)), buildIndex_(buildIndex), persistent_(persistent) {}

// Defined here because deleting through the unique_ptr members needs the complete SceneObject and
// Container types.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent()) roots.push_back(object.get());
  }
  return roots;
}

SceneObject* Scene::Find(const std::string& name) const {
  for (const auto& object : objects_) {
    // A destroyed object may still be listed; a later live one of the same name is found instead.
    if (object->name() == name && !object->destroyed()) return object.get();
  }
  return nullptr;
}

}  // namespace engine
