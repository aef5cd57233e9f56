/*
 * Turns a wired call from scene data into a target and a method, and runs it on demand. Read
 * checks the entry's shape at once but puts off the lookup of object, component and method until
 * the context runs its deferred work. Invoke uses what that lookup filled in, and does nothing
 * when the target is unset or destroyed.
 */
#include "engine/core/PersistentCall.h"

#include "engine/core/World.h"

namespace engine {

void PersistentCall::Invoke() const {
  if (SceneObject* object = activates.Get()) {
    // A missing argument counts as false. Read refuses such an entry, so this matters for calls
    // built in code.
    object->SetActive(argument && argument->AsBool());
    return;
  }
  Component* component = target.Get();
  if (!component || !method) return;
  method->call(*component, argument.get());
}

void FieldIO<PersistentCall>::Read(PersistentCall& out, const Json& value, LoadContext& context) {
  if (!value.IsObject()) throw std::invalid_argument("a call is an object with target, component and method");
  const Json* target = value.Find("target");
  const Json* component = value.Find("component");
  const Json* method = value.Find("method");
  if (!target || !component || !method) {
    throw std::invalid_argument("a call needs \"target\", \"component\" and \"method\"");
  }
  if (const Json* argument = value.Find("argument")) out.argument = std::make_shared<Json>(*argument);
  std::string id = target->AsString();
  std::string typeName = component->AsString();
  std::string methodName = method->AsString();
  std::string location = context.location();
  // Deferred because the id may belong to an object created later in the load. The strings are
  // copied, but `out` is held by reference, so the PersistentCall must stay at its address until
  // this runs.
  context.Defer([&out, &context, id, typeName, methodName, location] {
    context.SetLocation(location);
    SceneObject* object = context.FindId(id);
    if (!object) return;
    if (typeName == "GameObject") {
      if (methodName != "SetActive" || !out.argument || !out.argument->IsBool()) {
        context.Error("an object's only wired method is SetActive with true or false");
        return;
      }
      out.activates = MakeRef(object);
      return;
    }
    const TypeInfo* info = context.world().registry().Find(typeName);
    if (!info) {
      context.Error("call names unknown component type '" + typeName + "'");
      return;
    }
    for (const auto& candidate : object->components()) {
      // Exact type match: a component of a class derived from the named one is passed over.
      if (std::type_index(typeid(*candidate)) != info->type) continue;
      out.method = info->FindMethod(methodName);
      if (!out.method) {
        context.Error("component " + typeName + " has no method '" + methodName + "' for wiring");
        return;
      }
      out.target = Ref<Component>(candidate.get(), candidate->life());
      return;
    }
    context.Error("object '" + id + "' has no component " + typeName);
  });
}

}  // namespace engine
