#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/json/Json.h"

namespace engine {

class Log;

/// A template: one object tree in scene-file form, copied by World::Instantiate and
/// placed in scenes with overrides. Immutable once loaded; shared.
class Prefab {
 public:
  Prefab(std::string name, Json tree) : name_(std::move(name)), tree_(std::move(tree)) {}
  const std::string& name() const { return name_; }
  /// The root object's entry, as in a scene file's "objects" list.
  const Json& tree() const { return tree_; }

 private:
  std::string name_;
  Json tree_;
};

/// The templates under assets/prefabs, loaded on first use and kept.
class PrefabLibrary {
 public:
  PrefabLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}
  /// The template `name` (file name without ".json"), or null with an error logged.
  std::shared_ptr<const Prefab> Get(const std::string& name);

 private:
  std::filesystem::path folder_;
  Log& log_;
  std::map<std::string, std::shared_ptr<const Prefab>> loaded_;
};

/// A template field is written as the template's name (its file under
/// assets/prefabs, without ".json"), or null for none; an unknown name (or a world
/// without a PrefabLibrary) is a load error that names the template.
template <>
struct FieldIO<std::shared_ptr<const Prefab>> {
  static void Read(std::shared_ptr<const Prefab>& out, const Json& value, LoadContext& context);
};

}  // namespace engine
