#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/scenerender/MeshShape.h"

namespace engine {

class Log;
class Mesh;
class World;

/// The meshes a world's MeshFilters show: built-in shapes, made once per distinct
/// set of parameters and shared by every filter that asks for the same one, and
/// named meshes (models merged from several shapes). A world system (World::Add),
/// made on first use by MeshLibrary::In; meshes live as long as it does.
///
/// A named mesh file is NAME.json: {"parts": [{"shape": "box", "size": [x, y, z],
/// "radius": r, "height": h, "minorRadius": t, "segments": n, "rings": n,
/// "position": [x, y, z], "rotation": [degrees x, y, z], "scale": [x, y, z]}, ...]},
/// every member but "shape" optional; the parts are merged into one mesh.
class MeshLibrary {
 public:
  /// The world's library, made and added to the world if it has none yet.
  static MeshLibrary& In(World& world);

  /// `log` hears what could not be loaded and must outlive the library.
  explicit MeshLibrary(Log& log);
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  /// The mesh of a built-in shape, shared; null for MeshShape::None. Lengths that are
  /// negative or not finite count as 0.
  std::shared_ptr<const Mesh> Shape(const ShapeParameters& parameters);
  /// How many distinct shapes have been made.
  std::size_t ShapeCount() const { return shapes_.size(); }

  /// The named mesh, or null.
  std::shared_ptr<const Mesh> Get(std::string_view name) const;
  /// Adds or replaces a named mesh; false (and an error logged naming it) when the
  /// data is not a valid mesh.
  bool Add(const std::string& name, MeshData data);
  /// Reads a named mesh description into merged triangles, or says what is wrong.
  static std::optional<MeshData> ParseModel(std::string_view text, std::string& error);
  /// Adds every *.json model of `folder`; a file that cannot be read or parsed is
  /// logged as an error naming the file and skipped. Returns how many were added.
  int LoadFolder(const std::filesystem::path& folder);

 private:
  Log& log_;
  std::map<ShapeParameters, std::shared_ptr<const Mesh>> shapes_;
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> named_;
};

}  // namespace engine
