/*
 * Keeps named materials that are shared by pointer, and fills them from a folder of JSON files.
 * LoadFolder reads each file, Parse checks it, and Set stores the result under the file's stem.
 * Scene loading then turns a material name into the shared pointer through FieldIO, so the library
 * must be installed and filled before fields that name materials are read.
 */
#include "engine/scenerender/MaterialLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/json/JsonText.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

// Throws on a bad value; Parse catches that and turns it into its error text. The negated range
// test also refuses NaN.
float ReadUnit(const Json& value, const char* member) {
  if (!value.IsNumber()) throw std::invalid_argument(std::string("\"") + member + "\" must be a number");
  float number = value.AsFloat();
  if (!(number >= 0.0f && number <= 1.0f)) {
    throw std::invalid_argument(std::string("\"") + member + "\" must be between 0 and 1");
  }
  return number;
}

}  // namespace

MaterialLibrary::MaterialLibrary(Log& log) : log_(log) {}

Material MaterialLibrary::Fallback() {
  Material material;
  material.colour = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
  material.specular = 0.05f;
  return material;
}

// Members left out keep the Material defaults. One bad or unknown member rejects the whole text,
// so a misspelt name is reported and a half-read material never gets out.
std::optional<Material> MaterialLibrary::Parse(std::string_view text, std::string& error) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value) {
    error = parsed.error;
    return std::nullopt;
  }
  if (!parsed.value->IsObject()) {
    error = "a material is a JSON object";
    return std::nullopt;
  }
  Material material;
  try {
    for (const auto& [name, value] : parsed.value->Members()) {
      if (name == "colour") {
        std::optional<glm::vec4> colour = value.IsString() ? ParseColour(value.AsString()) : std::nullopt;
        // The leading '#' is required even where ParseColour would accept the text without it. A
        // value that is not a string leaves `colour` empty, and the test stops before AsString is
        // called.
        if (!colour || value.AsString().empty() || value.AsString()[0] != '#') {
          throw std::invalid_argument("\"colour\" must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        material.colour = *colour;
      } else if (name == "specular") {
        material.specular = ReadUnit(value, "specular");
      } else if (name == "shininess") {
        if (!value.IsNumber() || !(value.AsFloat() > 0.0f)) {
          throw std::invalid_argument("\"shininess\" must be a number above 0");
        }
        material.shininess = value.AsFloat();
      } else if (name == "unlit") {
        if (!value.IsBool()) throw std::invalid_argument("\"unlit\" must be true or false");
        material.unlit = value.AsBool();
      } else {
        throw std::invalid_argument("unknown member \"" + name + "\"");
      }
    }
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return material;
}

int MaterialLibrary::LoadFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) {
    log_.Error("Materials folder " + folder.string() + " cannot be read");
    return 0;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting gives the same order of loading and of logged
  // errors on each run.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // A file that did not open is not parsed, so its error says that it cannot be read and not
    // that its JSON is bad.
    std::optional<Material> material = in ? Parse(text.str(), error) : std::nullopt;
    if (!in) error = "cannot be read";
    if (!material) {
      log_.Error("Material " + file.string() + ": " + error);
      continue;
    }
    // "gold.json" is stored as "gold". A file that fails is logged and left out of the count, and
    // a material already held under its name stays as it was.
    Set(file.stem().string(), *material);
    ++loaded;
  }
  return loaded;
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) const {
  auto found = materials_.find(name);
  return found == materials_.end() ? nullptr : found->second;
}

// A known name has its values overwritten inside the existing object, so holders of the pointer
// see the change at once. Replacing the pointer would leave them with the old values.
std::shared_ptr<Material> MaterialLibrary::Set(const std::string& name, const Material& values) {
  std::shared_ptr<Material>& slot = materials_[name];
  if (slot) {
    *slot = values;
  } else {
    slot = std::make_shared<Material>(values);
  }
  return slot;
}

std::vector<std::string> MaterialLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(materials_.size());
  for (const auto& [name, material] : materials_) names.push_back(name);
  return names;
}

// Compares addresses, not values, so a copy of a known material has no name. Null or a stranger
// gives an empty string.
std::string MaterialLibrary::NameOf(const Material* material) const {
  for (const auto& [name, known] : materials_) {
    if (known.get() == material) return name;
  }
  return {};
}

// Can be called again: an existing library is reused, names found in the folder are updated in
// place, and the others stay.
MaterialLibrary& InstallMaterials(World& world, const std::filesystem::path& folder) {
  MaterialLibrary* library = world.Find<MaterialLibrary>();
  if (!library) library = &world.Add(std::make_unique<MaterialLibrary>(world.log()));
  library->LoadFolder(folder);
  return *library;
}

// A null value clears the field. Otherwise the field shares the library's own object, so a later
// Set under that name reaches it too. A missing library or unknown name throws before `out` is
// touched.
void FieldIO<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& out, const Json& value,
                                               LoadContext& context) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  const std::string& name = value.AsString();
  const MaterialLibrary* library = context.world().Find<MaterialLibrary>();
  if (!library) throw std::runtime_error("material '" + name + "' cannot be found: the world has no MaterialLibrary");
  std::shared_ptr<Material> material = library->Get(name);
  if (!material) throw std::invalid_argument("unknown material '" + name + "'");
  out = std::move(material);
}

}  // namespace engine
