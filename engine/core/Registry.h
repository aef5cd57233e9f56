#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class Container;
class Json;
class LoadContext;
class Log;

/// What the engine knows of a component class: how to make one, its editor fields,
/// its injected fields and the methods scene wiring may call.
struct TypeInfo {
  struct Field {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
  };
  struct Injection {
    std::string typeName;
    std::function<bool(Component&, const Container&)> inject;  // false: no binding
  };
  struct Method {
    std::string name;
    /// Calls the method; `argument` is the wired argument (null for none).
    std::function<void(Component&, const Json* argument)> call;
  };

  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<Field> fields;
  std::vector<Injection> injections;
  std::vector<Method> methods;

  const Field* FindField(const std::string& fieldName) const;
  const Method* FindMethod(const std::string& methodName) const;
};

/// Component types by their scene-file name. Type metadata only: filled once at
/// start-up by the registration macro and read-only afterwards.
class TypeRegistry {
 public:
  /// The registry that ENGINE_COMPONENT fills.
  static TypeRegistry& Builtin();

  void Add(TypeInfo info);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  std::map<std::string, TypeInfo> byName_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
