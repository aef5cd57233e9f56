#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct ControllerHit;

/// Base of every behaviour. The engine calls the virtual callbacks as the object's
/// activation and the frame loop say; a callback that throws is logged and ended
/// without stopping the frame. Owned by its SceneObject.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  /// Enabling or disabling runs OnEnable/OnDisable when the object is active.
  void SetEnabled(bool value);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  /// Starts an async step owned by this component: it runs at once up to its first
  /// wait and is then resumed by the update pass; destroying the component ends it
  /// silently.
  void RunAsync(Task<> step);
  /// Starts an engine waiting step (resumed after the per-frame callbacks). It ends
  /// when the component is destroyed or its object deactivated. Starting one on an
  /// inactive object is an error and does nothing.
  CoroutineHandle StartCoroutine(Task<> routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

  /// The component's type name as registered ("PelkoSdk"), or its C++ name.
  std::string TypeName() const;

  /// Callbacks, in the order the engine first calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Physics: trigger volumes entered or left, controller contacts.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnControllerColliderHit(const ControllerHit& /*hit*/) {}

 private:
  friend class SceneObject;
  friend class World;
  friend class SceneLoader;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;        // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

/// A Ref to a component (or any engine object) of a known type.
template <class T>
Ref<T> RefTo(T& target) {
  return Ref<T>(&target, target.life());
}

}  // namespace engine
