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
  Component& target = *component;
  container.BindDynamic(typeid(target), dynamic_cast<void*>(&target), target.life());
}

ENGINE_COMPONENT(SceneContext);
ENGINE_COMPONENT(ComponentBinding);

}  // namespace engine
