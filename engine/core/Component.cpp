/*
 * Passes a component's requests on to its owner's world: enabling goes to the world's live
 * handling, coroutines to its scheduler with this component as their owner. The transform and
 * world accessors dereference the owner, so it must be set before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The new flag is already stored here, so it is kept even when the object is inactive and no
  // callback runs.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
  if (value) {
    // Awaken goes first because Awake comes before OnEnable.
    world().Awaken(*this);
    world().EnableLive(*this);
  } else {
    world().DisableLive(*this);
  }
}

void Component::RunAsync(Task<> step) {
  world().scheduler().Start(this, RoutineKind::Async, std::move(step));
}

CoroutineHandle Component::StartCoroutine(Task<> routine) {
  if (!owner_->activeInHierarchy()) {
    world().log().Error("Coroutine couldn't be started because the game object '" +
                        owner_->name() + "' is inactive");
    return {};
  }
  return {world().scheduler().Start(this, RoutineKind::Engine, std::move(routine))};
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
  if (handle) world().scheduler().Cancel(handle.id);
}

// Steps begun with RunAsync are of the Async kind and are not cancelled here.
void Component::StopAllCoroutines() { world().scheduler().CancelOwner(this, RoutineKind::Engine); }

std::string Component::TypeName() const {
  // Without an owner there is no world whose registry could be asked.
  if (owner_) {
    if (const TypeInfo* info = world().registry().Find(std::type_index(typeid(*this)))) return info->name;
  }
  return Demangle(typeid(*this));
}

}  // namespace engine
