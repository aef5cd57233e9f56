#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class World;

/// State of one scene-file (or template) load: where we are for error messages,
/// the objects by id for references, and work deferred until every object exists.
class LoadContext {
 public:
  LoadContext(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  World& world() const { return world_; }
  const std::string& file() const { return file_; }

  /// The item being read, for error messages ("object 'Door', PelkoSdk.Platform").
  void SetLocation(std::string location) { location_ = std::move(location); }
  const std::string& location() const { return location_; }

  /// Records a load error at the current location.
  void Error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }

  /// Registers an object under an id (its "id", else its name). A second object with
  /// the same id makes references to that id ambiguous.
  void AddId(const std::string& id, SceneObject* object, bool explicitId);
  /// The object with this id; records an error and returns null when it is missing or
  /// ambiguous.
  SceneObject* FindId(const std::string& id);

  /// Runs `work` after every object of the load exists (references are resolved so).
  void Defer(std::function<void()> work);
  void RunDeferred();

 private:
  struct IdEntry {
    SceneObject* object = nullptr;
    bool explicitId = false;
    bool ambiguous = false;
  };

  World& world_;
  std::string file_;
  std::string location_;
  std::vector<std::string> errors_;
  std::unordered_map<std::string, IdEntry> ids_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
