/*
 * Keeps component metadata in two maps, name to TypeInfo and C++ type to name. A search by type
 * goes through the name, so the TypeInfo itself is stored once. Pointers returned by Find stay
 * valid across later Add calls, because std::map does not move its elements.
 */
#include "engine/core/Registry.h"

#include <stdexcept>

namespace engine {

const TypeInfo::Field* TypeInfo::FindField(const std::string& fieldName) const {
  for (const Field& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const TypeInfo::Method* TypeInfo::FindMethod(const std::string& methodName) const {
  for (const Method& method : methods) {
    if (method.name == methodName) return &method;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Builtin() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Add(TypeInfo info) {
  if (byName_.count(info.name)) {
    throw std::logic_error("component type '" + info.name + "' registered twice");
  }
  names_[info.type] = info.name;
  // Copied first, so that the key does not depend on `info` while `info` is moved into the map.
  std::string name = info.name;
  byName_.emplace(std::move(name), std::move(info));
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = names_.find(type);
  return it == names_.end() ? nullptr : Find(it->second);
}

}  // namespace engine
