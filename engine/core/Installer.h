#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Container;

/// A component that binds services into its context's container. The context calls
/// InstallBindings once, after every field of its scene is read and before anything
/// of the scene is injected.
class Installer : public Component {
 public:
  virtual void InstallBindings() = 0;

  /// Called by the context just before InstallBindings.
  void SetContainer(Container& container) { container_ = &container; }

 protected:
  /// The container being installed; valid inside InstallBindings.
  Container& container() const;

 private:
  Container* container_ = nullptr;
};

/// The context of a scene: its installers, run in list order when the scene loads.
/// In the project scene it fills the project container (bindings for the whole run);
/// in other scenes a container whose parent is the project container.
class SceneContext : public Component {
 public:
  template <class S>
  static void Describe(S& s) {
    s.Field("installers", &SceneContext::installers);
  }

  const std::vector<Ref<Installer>>& Installers() const { return installers; }

 private:
  std::vector<Ref<Installer>> installers;
};

/// Scene data that binds one component of a referenced object into its scene's
/// container under the component's own class (for a service that no installer
/// binds): the component of registered type `type`, or the object's first one.
class ComponentBinding : public Component {
 public:
  template <class S>
  static void Describe(S& s) {
    s.Field("component", &ComponentBinding::component).Field("type", &ComponentBinding::type);
  }

  /// Binds the component; called by the scene's context with its installers. Throws
  /// when the object has no component of that type.
  void Bind(Container& container) const;

 private:
  Ref<SceneObject> component;
  std::string type;
};

}  // namespace engine
