#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Registry.h"
#include "engine/json/Json.h"

namespace engine {

/// A call wired in a scene file: a method of a component on some object, with an
/// optional argument ({"target": id, "component": "ClickSound", "method": "PlaySound"}),
/// or the object's own SetActive ({"target": id, "component": "GameObject",
/// "method": "SetActive", "argument": true}).
struct PersistentCall {
  Ref<Component> target;
  const TypeInfo::Method* method = nullptr;
  /// Set instead of `target` for a call of the object's SetActive.
  Ref<SceneObject> activates;
  std::shared_ptr<const Json> argument;

  /// Calls the method if the target still exists. A throw reaches the caller.
  void Invoke() const;
};

template <>
struct FieldIO<PersistentCall> {
  static void Read(PersistentCall& out, const Json& value, LoadContext& context);
};

}  // namespace engine
