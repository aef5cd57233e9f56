#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/render/Material.h"

namespace engine {

class Log;
class World;

/// The game's shared materials, by name. A world system (World::Add, or
/// InstallMaterials): every mesh, scene and piece of game code that names a material
/// gets the same Material object, which lives as long as the world, so a colour set
/// on it at run time shows on every mesh that uses it, in every scene, until the run
/// ends.
///
/// A material file is assets/materials/NAME.json:
/// {"colour": "#RRGGBB" or "#RRGGBBAA", "specular": 0..1, "shininess": exponent,
///  "unlit": bool}; every member may be left out and keeps Material's default.
class MaterialLibrary {
 public:
  /// `log` hears what could not be loaded and must outlive the library.
  explicit MaterialLibrary(Log& log);

  /// The material a mesh without one is drawn with: a light, matt grey.
  static Material Fallback();

  /// Reads one material description; on failure says which member is wrong and why.
  static std::optional<Material> Parse(std::string_view text, std::string& error);

  /// Loads every *.json file of `folder`, in file-name order, each named after its
  /// file. A file that cannot be read or parsed is logged as an error naming the
  /// file and skipped. Returns how many materials were loaded.
  int LoadFolder(const std::filesystem::path& folder);

  /// The material with this name, or null.
  std::shared_ptr<Material> Get(std::string_view name) const;
  /// Makes `name` show `values`. A name already known keeps its Material object (so
  /// meshes holding it see the change); a new name gets a new one. Returns it.
  std::shared_ptr<Material> Set(const std::string& name, const Material& values);
  /// Every name, in alphabetical order.
  std::vector<std::string> Names() const;
  /// The name under which `material` is kept, or empty.
  std::string NameOf(const Material* material) const;

 private:
  Log& log_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

/// Adds a MaterialLibrary to `world` and loads the materials of `folder` into it;
/// a second call loads into the first library. Needs no window: headless runs and
/// tests read scene files that name materials too.
MaterialLibrary& InstallMaterials(World& world, const std::filesystem::path& folder);

/// A material field is written as the material's name in a scene file, or null for
/// none. The name is looked up in the world's MaterialLibrary; an unknown name (or a
/// world without a library) is a load error that names the material.
template <>
struct FieldIO<std::shared_ptr<Material>> {
  static void Read(std::shared_ptr<Material>& out, const Json& value, LoadContext& context);
};

}  // namespace engine
