#pragma once

#include <vector>

namespace engine {

class Json;
class LoadContext;
class Scene;
class SceneObject;
class Transform;
class World;

/// Builds objects from scene-file entries without running any callback:
/// {"name", "id", "active", "position", "rotation" (Euler degrees), "scale",
///  "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
/// or {"prefab": "Name", ...} for a template with overrides of its entry.
class SceneLoader {
 public:
  SceneLoader(World& world, Scene& scene, LoadContext& context)
      : world_(world), scene_(scene), context_(context) {}

  /// Creates the objects of an "objects" array; returns the roots in file order.
  std::vector<SceneObject*> CreateAll(const Json& entries, Transform* parent);
  /// Creates one entry (and its children); null when the entry is unusable.
  SceneObject* Create(const Json& entry, Transform* parent);

 private:
  SceneObject* CreateResolved(const Json& entry, Transform* parent);
  void AddComponent(SceneObject& object, const Json& component);

  World& world_;
  Scene& scene_;
  LoadContext& context_;
};

/// An entry of a template with an instance's overrides applied: the instance's name,
/// id, active flag and pose replace the template's; its components' fields are merged
/// into the template's component of the same type (or added); its children follow the
/// template's, except a child entry {"override": "Name", ...}, which is applied in the
/// same way to the template's child of that name (throws when there is none).
Json ApplyOverrides(const Json& prefabEntry, const Json& instanceEntry);

}  // namespace engine
