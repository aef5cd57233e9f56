/*
 * Keeps components in step with whether their object is active, which takes the object's own flag
 * and that of every ancestor. SetActive and OnParentChanged compare this combined state before and
 * after a change, and call PropagateActivation only when it flipped. Propagation walks down the
 * tree and asks the world to awaken, enable or disable components.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Components go first, while the object they point to still exists.
  components_.clear();
  // The base destructor would do this only after the members, the transform included, are gone.
  MarkDead();
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool before = activeInHierarchy();
  activeSelf_ = value;
  bool after = activeInHierarchy();
  // Under an inactive parent both states are false, so only the flag changes.
  if (before != after) PropagateActivation(after);
}

void SceneObject::OnParentChanged(bool wasActiveInHierarchy) {
  bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool nowActive) {
  // Callbacks may change the hierarchy: work on copies, and re-check each state.
  std::vector<Component*> components;
  for (const auto& component : components_) components.push_back(component.get());
  for (Component* component : components) {
    if (component->destroyed_) continue;
    if (nowActive) {
      // An earlier callback may have switched this object off again; the rest of the activation is
      // then dropped.
      if (!activeInHierarchy()) return;
      world_.Awaken(*component);
      if (component->enabled_) world_.EnableLive(*component);
    } else {
      world_.scheduler().CancelOwner(component, RoutineKind::Engine);
      world_.DisableLive(*component);
    }
  }
  // Copied after the component callbacks, so children they added or removed are accounted for.
  std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    SceneObject& object = child->gameObject();
    // A child whose own flag is off was inactive before and stays so, along with its subtree.
    if (object.activeSelf_ && !object.destroyed()) object.PropagateActivation(nowActive);
  }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool runCallbacks) {
  Component& added = *component;
  added.owner_ = this;
  components_.push_back(std::move(component));
  world_.Register(added);
  if (runCallbacks && activeInHierarchy()) {
    world_.Awaken(added);
    // Checked again because Awaken may have disabled the component or deactivated the object.
    if (added.enabled_ && activeInHierarchy()) world_.EnableLive(added);
  }
  return added;
}

}  // namespace engine
