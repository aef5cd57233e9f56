/*
 * Turns JSON entries into scene objects, depth first: an object, its pose, its components, then
 * its children. Create first resolves a template entry into a plain one with ApplyOverrides, so
 * CreateResolved handles both kinds alike. Errors go to the shared LoadContext, and loading
 * continues with whatever is still usable. The context's location is changing state: it has to be
 * set before an error is reported, and field readers may save it for deferred work.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Keys an instance replaces whole. "components" and "children" are missing here because they are
// merged instead.
const char* const kPoseKeys[] = {"name", "id", "active", "position", "rotation", "scale"};

// A value of another type counts as missing: {"name": 5} yields the fallback.
std::string StringOr(const Json& entry, const char* key, std::string fallback) {
  const Json* value = entry.Find(key);
  return value && value->IsString() ? value->AsString() : fallback;
}

// Merges one level deep: {"a": 1, "b": 2} with {"b": 3} gives {"a": 1, "b": 3}, while a nested
// object or array is replaced whole.
Json MergeFields(const Json& base, const Json& overrides) {
  Json merged = base;
  for (const auto& [name, value] : overrides.Members()) merged.Set(name, value);
  return merged;
}

}  // namespace

// Starts from a copy of the template entry, so the shared template stays unchanged and instance
// keys other than those handled below are dropped.
Json ApplyOverrides(const Json& prefabEntry, const Json& instanceEntry) {
  Json result = prefabEntry;
  for (const char* key : kPoseKeys) {
    if (const Json* value = instanceEntry.Find(key)) result.Set(key, *value);
  }
  if (const Json* overrides = instanceEntry.Find("components"); overrides && overrides->IsArray()) {
    const Json* own = prefabEntry.Find("components");
    Json components = own && own->IsArray() ? *own : Json::Array();
    // Each override is applied to the result of the one before. Two overrides of the same type
    // therefore both land in the first component of that type, and the later one wins where their
    // fields overlap.
    for (std::size_t i = 0; i < overrides->size(); ++i) {
      const Json& over = (*overrides)[i];
      std::string type = StringOr(over, "type", "");
      bool merged = false;
      Json rebuilt = Json::Array();
      for (std::size_t j = 0; j < components.size(); ++j) {
        const Json& existing = components[j];
        // `merged` limits the change to the first match; further components of the same type are
        // kept as they are.
        if (!merged && StringOr(existing, "type", "") == type) {
          Json combined = existing;
          const Json* baseFields = existing.Find("fields");
          const Json* newFields = over.Find("fields");
          if (newFields && newFields->IsObject()) {
            combined.Set("fields", MergeFields(baseFields && baseFields->IsObject() ? *baseFields
                                                                                    : Json::Object(),
                                               *newFields));
          }
          if (const Json* enabled = over.Find("enabled")) combined.Set("enabled", *enabled);
          rebuilt.PushBack(combined);
          merged = true;
        } else {
          rebuilt.PushBack(existing);
        }
      }
      // With no component of this type in the template, the override becomes a new component,
      // placed last.
      if (!merged) rebuilt.PushBack(over);
      components = std::move(rebuilt);
    }
    result.Set("components", components);
  }
  if (const Json* extra = instanceEntry.Find("children"); extra && extra->IsArray()) {
    const Json* own = prefabEntry.Find("children");
    Json children = own && own->IsArray() ? *own : Json::Array();
    for (std::size_t i = 0; i < extra->size(); ++i) {
      const Json& child = (*extra)[i];
      const Json* target = child.IsObject() ? child.Find("override") : nullptr;
      if (!target || !target->IsString()) {
        children.PushBack(child);
        continue;
      }
      // {"override": "Name", ...} changes the template's child of that name in place.
      std::size_t j = 0;
      while (j < children.size() && StringOr(children[j], "name", "") != target->AsString()) ++j;
      if (j == children.size()) {
        throw std::invalid_argument("the template has no child '" + target->AsString() + "' to override");
      }
      // The recursion lets an override reach grandchildren through its own "children". If it also
      // sets "name", later overrides in this list must use the new name.
      children[j] = ApplyOverrides(children[j], child);
    }
    result.Set("children", children);
  }
  return result;
}

std::vector<SceneObject*> SceneLoader::CreateAll(const Json& entries, Transform* parent) {
  std::vector<SceneObject*> roots;
  if (!entries.IsArray()) {
    context_.Error("\"objects\" must be an array");
    return roots;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An unusable entry is left out of the result and does not stop the ones after it.
    if (SceneObject* object = Create(entries[i], parent)) roots.push_back(object);
  }
  return roots;
}

SceneObject* SceneLoader::Create(const Json& entry, Transform* parent) {
  if (!entry.IsObject()) {
    context_.SetLocation("");
    context_.Error("an object entry must be a JSON object");
    return nullptr;
  }
  const Json* prefabName = entry.Find("prefab");
  if (!prefabName) return CreateResolved(entry, parent);
  std::string name = prefabName->IsString() ? prefabName->AsString() : "";
  auto* library = world_.Find<PrefabLibrary>();
  std::shared_ptr<const Prefab> prefab = library ? library->Get(name) : nullptr;
  if (!prefab) {
    context_.SetLocation("");
    context_.Error("unknown template '" + name + "'");
    return nullptr;
  }
  try {
    // The overrides are fully applied before CreateResolved starts, so an override that names a
    // missing child throws before any object of this entry exists.
    return CreateResolved(ApplyOverrides(prefab->tree(), entry), parent);
  } catch (const std::exception& e) {
    context_.SetLocation("template '" + name + "'");
    context_.Error(e.what());
    return nullptr;
  }
}

SceneObject* SceneLoader::CreateResolved(const Json& entry, Transform* parent) {
  std::string name = StringOr(entry, "name", "GameObject");
  SceneObject& object = world_.CreateObjectUnactivated(scene_, name, parent);
  context_.SetLocation("object '" + name + "'");
  try {
    // Written directly, since SetActive would propagate activation and could run callbacks during
    // the load.
    if (const Json* active = entry.Find("active")) object.activeSelf_ = active->AsBool();
    Transform& transform = object.transform();
    glm::vec3 vector{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    if (const Json* v = entry.Find("position")) {
      FieldIO<glm::vec3>::Read(vector, *v, context_);
      transform.SetLocalPosition(vector);
    }
    if (const Json* v = entry.Find("rotation")) {
      FieldIO<glm::quat>::Read(rotation, *v, context_);
      transform.SetLocalRotation(rotation);
    }
    if (const Json* v = entry.Find("scale")) {
      FieldIO<glm::vec3>::Read(vector, *v, context_);
      transform.SetLocalScale(vector);
    }
  } catch (const std::exception& e) {
    // The first bad value ends the pose but keeps the object: a bad rotation leaves the position
    // applied and the scale unread.
    context_.Error(e.what());
  }
  const Json* id = entry.Find("id");
  // Without a string id the object is filed under its name. The last argument tells AddId whether
  // the entry had an "id" key at all.
  context_.AddId(id && id->IsString() ? id->AsString() : name, &object, id != nullptr);

  if (const Json* components = entry.Find("components"); components && components->IsArray()) {
    for (std::size_t i = 0; i < components->size(); ++i) AddComponent(object, (*components)[i]);
  }
  if (const Json* children = entry.Find("children"); children && children->IsArray()) {
    // Children go through Create, not CreateResolved, so a child may itself be a template entry.
    for (std::size_t i = 0; i < children->size(); ++i) Create((*children)[i], &object.transform());
  }
  return &object;
}

void SceneLoader::AddComponent(SceneObject& object, const Json& component) {
  std::string objectName = "object '" + object.name() + "'";
  context_.SetLocation(objectName);
  std::string type = component.IsObject() ? StringOr(component, "type", "") : "";
  const TypeInfo* info = world_.registry().Find(type);
  if (!info || !info->create) {
    context_.Error(type.empty() ? "a component without a \"type\""
                                : "unknown component type '" + type + "'");
    return;
  }
  std::unique_ptr<Component> created = info->create();
  // Attached before its fields are read, so that readers get a component that already has its
  // owner. Passing false holds back the awaken and enable callbacks.
  Component& added = object.Attach(std::move(created), false);
  if (const Json* enabled = component.Find("enabled")) {
    try {
      if (!enabled->AsBool()) added.enabled_ = false;
    } catch (const std::exception& e) {
      context_.Error(e.what());
    }
  }
  const Json* fields = component.Find("fields");
  if (!fields) return;
  if (!fields->IsObject()) {
    context_.Error(type + ": \"fields\" must be an object");
    return;
  }
  for (const auto& [fieldName, value] : fields->Members()) {
    // Set again for each field, giving for example "object 'Door', ClickSound.volume". A
    // PersistentCall field copies this location for errors it finds after the load has moved on.
    context_.SetLocation(objectName + ", " + type + "." + fieldName);
    const TypeInfo::Field* field = info->FindField(fieldName);
    if (!field) {
      context_.Error("unknown field");
      // An unknown or unreadable field is reported and skipped; the remaining fields are still
      // read.
      continue;
    }
    try {
      field->read(added, value, context_);
    } catch (const std::exception& e) {
      context_.Error(e.what());
    }
  }
}

}  // namespace engine
