/*
 * Registers with the world's UiSystem while enabled and forwards pointer queries to it; if the
 * world has no UiSystem, no pointer counts as over the UI.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(EventSystem);

void EventSystem::Describe(Schema<EventSystem>& s) { s.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const UiSystem* ui = world().Find<UiSystem>();
  return ui && ui->IsPointerOverUi(pointerId);
}

void EventSystem::OnEnable() { UiSystem::Install(world()).SetEventSystem(*this); }

void EventSystem::OnDisable() {
  if (UiSystem* ui = world().Find<UiSystem>()) ui->ClearEventSystem(*this);
}

}  // namespace engine
