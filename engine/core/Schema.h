#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Container.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeName.h"

namespace engine {

/// Describes a component class to the engine, in its static `Describe` function:
/// editor fields (read from scene files), injected fields (filled by the container
/// before Awake) and methods that scene wiring may call (button click lists).
template <class C>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}

  template <class F, class Owner>
  Schema& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    info_.fields.push_back({std::move(name), [member](Component& c, const Json& value, LoadContext& context) {
                              FieldIO<F>::Read(static_cast<C&>(c).*member, value, context);
                            }});
    return *this;
  }

  template <class T, class Owner>
  Schema& Inject(Ref<T> Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    info_.injections.push_back({TypeName<T>(), [member](Component& c, const Container& container) {
                                  Ref<T> found = container.TryResolve<T>();
                                  static_cast<C&>(c).*member = found;
                                  return static_cast<bool>(found);
                                }});
    return *this;
  }

  template <class Owner>
  Schema& Method(std::string name, void (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, C>);
    info_.methods.push_back({std::move(name), [method](Component& c, const Json*) {
                               (static_cast<C&>(c).*method)();
                             }});
    return *this;
  }

  /// A method with one argument, given in the wiring ("argument": value).
  template <class A, class Owner>
  Schema& Method(std::string name, void (Owner::*method)(A)) {
    static_assert(std::is_base_of_v<Owner, C>);
    using Value = std::decay_t<A>;
    info_.methods.push_back({std::move(name), [method](Component& c, const Json* argument) {
                               Value value{};
                               if (argument) {
                                 LoadContext none(c.world(), "wiring");
                                 FieldIO<Value>::Read(value, *argument, none);
                               }
                               (static_cast<C&>(c).*method)(value);
                             }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

/// Adds C to the built-in registry under `name`, with what C::Describe says.
template <class C>
bool RegisterComponent(const char* name) {
  TypeInfo info;
  info.name = name;
  info.type = typeid(C);
  if constexpr (!std::is_abstract_v<C>) {
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
  }
  Schema<C> schema(info);
  if constexpr (requires { C::Describe(schema); }) C::Describe(schema);
  TypeRegistry::Builtin().Add(std::move(info));
  return true;
}

}  // namespace engine

/// Registers a component class for scene files, under its unqualified name. Put it in
/// the class's .cpp, inside the class's namespace.
#define ENGINE_COMPONENT(Type) \
  [[maybe_unused]] static const bool engineRegistered##Type = ::engine::RegisterComponent<Type>(#Type)
