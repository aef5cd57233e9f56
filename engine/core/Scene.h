#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Container;
class SceneObject;

/// The objects of one loaded scene file, in creation order, and its container.
/// Owned by the World; the persistent project scene outlives every load.
class Scene {
 public:
  Scene(std::string name, int buildIndex, bool persistent);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Index in the build list; -1 for the project scene.
  int buildIndex() const { return buildIndex_; }
  bool persistent() const { return persistent_; }

  /// Objects in creation order (roots and children alike).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  std::vector<SceneObject*> RootObjects() const;
  /// The first object with this name, or nullptr.
  SceneObject* Find(const std::string& name) const;

  /// The container that injects this scene's components; set when the scene loads.
  Container* container() const { return container_; }

 private:
  friend class World;
  friend class SceneLoader;

  std::string name_;
  int buildIndex_;
  bool persistent_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  Container* container_ = nullptr;
  std::unique_ptr<Container> ownedContainer_;
};

}  // namespace engine
