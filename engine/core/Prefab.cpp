/*
 * Loads templates from JSON files by name and shares one immutable Prefab per name. Get tries the
 * cache, then checks the name, then reads and parses the file. Only a successful load enters the
 * cache, so a name that failed is tried again on the next call. The field reader reaches the
 * library through the world and turns a null result into an exception.
 */
#include "engine/core/Prefab.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/JsonText.h"

namespace engine {

std::shared_ptr<const Prefab> PrefabLibrary::Get(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  // Template names come from scene data: keep them inside the templates folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    log_.Error("Template name '" + name + "' is not a plain file name");
    return nullptr;
  }
  // The extension is added here, so the name "Door" reads "Door.json" in the folder.
  std::filesystem::path file = folder_ / (name + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log_.Error("Template file " + file.string() + " cannot be read");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  JsonParseResult parsed = ParseJson(text.str());
  if (!parsed.value || !parsed.value->IsObject()) {
    log_.Error("Template file " + file.string() + " is not a JSON object: " + parsed.error);
    return nullptr;
  }
  auto prefab = std::make_shared<const Prefab>(name, std::move(*parsed.value));
  loaded_[name] = prefab;
  return prefab;
}

void FieldIO<std::shared_ptr<const Prefab>>::Read(std::shared_ptr<const Prefab>& out, const Json& value,
                                                  LoadContext& context) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  const std::string name = value.AsString();
  PrefabLibrary* library = context.world().Find<PrefabLibrary>();
  if (!library) throw std::runtime_error("template '" + name + "' cannot be found: the world has no PrefabLibrary");
  std::shared_ptr<const Prefab> prefab = library->Get(name);
  if (!prefab) throw std::invalid_argument("unknown template '" + name + "'");
  // Assigned only after the lookup succeeded, so a bad name leaves the field's earlier value in
  // place.
  out = std::move(prefab);
}

}  // namespace engine
