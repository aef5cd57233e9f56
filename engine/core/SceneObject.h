#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

/// An object of a scene: a name, an active flag, a Transform and components in order.
/// Owned by its Scene; others refer to it through Ref<SceneObject>.
class SceneObject : public Object {
 public:
  SceneObject(World& world, Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Activating runs Awake (first time) and OnEnable of the components of every object
  /// that becomes active in the hierarchy; deactivating runs OnDisable and ends their
  /// engine waiting steps.
  void SetActive(bool value);

  /// Adds a component. On an object active in the hierarchy, its Awake and OnEnable
  /// run before this returns. Nothing is injected.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component, bool runCallbacks = true);

  /// The first component that is a T (a class or an interface), or null.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (T* match = dynamic_cast<T*>(component.get())) return Ref<T>(match, component->life());
    }
    return {};
  }
  /// Every component that is a T, in order.
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->life());
    }
    return found;
  }
  /// Depth-first search of this object and its descendants.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return {};
    if (Ref<T> own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (Ref<T> found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (Ref<T> found = t->gameObject().GetComponent<T>()) return found;
    }
    return {};
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyPending() const { return destroyPending_; }
  /// True while the engine tears the object down (its OnDestroy callbacks run).
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  friend class Transform;
  friend class SceneLoader;
  friend class Scene;

  void OnParentChanged(bool wasActiveInHierarchy);
  // Runs the callbacks of this subtree after its active-in-hierarchy state changed.
  void PropagateActivation(bool nowActive);

  World& world_;
  Scene* scene_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
