/*
 * Gives installers checked access to their container and lets scene data bind an existing
 * component under its run-time class.
 */
#include "engine/core/Installer.h"

#include <stdexcept>
#include <typeindex>

#include "engine/core/Container.h"
#include "engine/core/Schema.h"

namespace engine {

Container& Installer::container() const {
  if (!container_) throw std::logic_error("an installer's container is only set while it installs");
  return *container_;
}

void ComponentBinding::Bind(Container& container) const {
  SceneObject& object = *component;
  for (const auto& candidate : object.components()) {
    if (!type.empty() && candidate->TypeName() != type) continue;
    Component& target = *candidate;
    // The container keeps a bare void* and later casts it to the bound class, so it needs the
    // address of the whole object, which can differ from the Component pointer under multiple
    // inheritance.
    container.BindDynamic(typeid(target), dynamic_cast<void*>(&target), target.life());
    return;
  }
  throw std::invalid_argument("object '" + object.name() + "' has no " + (type.empty() ? "component" : type) +
                              " to bind");
}

ENGINE_COMPONENT(SceneContext);
ENGINE_COMPONENT(ComponentBinding);

}  // namespace engine
