/*
 * Builds meshes and hands them out shared. Shapes are made on demand and cached under their
 * cleaned parameters; named models come from JSON files, which LoadFolder reads, ParseModel turns
 * into merged triangles and Add stores. Inside the parser a bad member throws, and ParseModel
 * turns the exception into an error text, so one bad file costs one log line and the rest still
 * load.
 */
#include "engine/scenerender/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/json/JsonText.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {

glm::vec3 ReadVec3(const Json& value, const std::string& member) {
  if (!value.IsArray() || value.size() != 3) throw std::invalid_argument("\"" + member + "\" must be [x, y, z]");
  return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
}

float ReadNumber(const Json& value, const std::string& member) {
  if (!value.IsNumber()) throw std::invalid_argument("\"" + member + "\" must be a number");
  return value.AsFloat();
}

int ReadCount(const Json& value, const std::string& member) {
  if (!value.IsInt()) throw std::invalid_argument("\"" + member + "\" must be a whole number");
  // Clamped as a 64-bit value before narrowing, so a huge count cannot wrap: 5000 becomes 1024 and
  // -3 becomes 0.
  return int(std::clamp<std::int64_t>(value.AsInt(), 0, 1024));
}

// One part of a model, owning its triangles until the parts are merged.
struct ModelPart {
  MeshData mesh;
  glm::mat4 transform{1.0f};
};

// Reads one part and throws on the first member that is unknown or of the wrong type, so a
// misspelt name is reported instead of leaving a default in place.
ModelPart ReadPart(const Json& entry) {
  if (!entry.IsObject()) throw std::invalid_argument("a part is a JSON object");
  ShapeParameters shape;
  glm::vec3 position(0.0f), euler(0.0f), scale(1.0f);
  bool hasShape = false;
  for (const auto& [name, value] : entry.Members()) {
    if (name == "shape") {
      std::optional<MeshShape> known = value.IsString() ? MeshShapeFromName(value.AsString()) : std::nullopt;
      if (!known) throw std::invalid_argument("\"shape\" must name a built-in shape");
      shape.shape = *known;
      hasShape = true;
    } else if (name == "size") {
      shape.size = ReadVec3(value, name);
    } else if (name == "radius") {
      shape.radius = ReadNumber(value, name);
    } else if (name == "height") {
      shape.height = ReadNumber(value, name);
    } else if (name == "minorRadius") {
      shape.minorRadius = ReadNumber(value, name);
    } else if (name == "segments") {
      shape.segments = ReadCount(value, name);
    } else if (name == "rings") {
      shape.rings = ReadCount(value, name);
    } else if (name == "position") {
      position = ReadVec3(value, name);
    } else if (name == "rotation") {
      euler = ReadVec3(value, name);
    } else if (name == "scale") {
      scale = ReadVec3(value, name);
    } else {
      throw std::invalid_argument("unknown member \"" + name + "\"");
    }
  }
  if (!hasShape) throw std::invalid_argument("a part needs a \"shape\"");
  // Applied right to left: scale, then rotation, then position. With scale 2, no rotation and
  // position (0, 3, 0), the point (1, 0, 0) lands on (2, 3, 0).
  glm::mat4 transform = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(EulerToQuat(euler)) *
                        glm::scale(glm::mat4(1.0f), scale);
  return {BuildShape(shape), transform};
}

}  // namespace

// The world owns the library it is given here, and later calls find that same one.
MeshLibrary& MeshLibrary::In(World& world) {
  if (MeshLibrary* existing = world.Find<MeshLibrary>()) return *existing;
  return world.Add(std::make_unique<MeshLibrary>(world.log()));
}

MeshLibrary::MeshLibrary(Log& log) : log_(log) {}

MeshLibrary::~MeshLibrary() = default;

std::shared_ptr<const Mesh> MeshLibrary::Shape(const ShapeParameters& requested) {
  if (requested.shape == MeshShape::None) return nullptr;
  // Lengths the builder reads as 0 are keyed as 0, so NaN never reaches the map's ordering.
  ShapeParameters parameters = requested;
  // Radius -1 and radius 0 therefore share one entry. Every field is part of the key, even one the
  // shape does not use: two spheres that differ only in height are cached separately.
  for (float* length : {&parameters.size.x, &parameters.size.y, &parameters.size.z, &parameters.radius,
                        &parameters.height, &parameters.minorRadius}) {
    if (!std::isfinite(*length) || *length < 0.0f) *length = 0.0f;
  }
  auto found = shapes_.find(parameters);
  if (found != shapes_.end()) return found->second;
  RenderResult<std::shared_ptr<const Mesh>> made = Mesh::Create(BuildShape(parameters));
  // The builder's shapes are always valid; an empty result still caches, so a bad
  // size is not rebuilt every frame.
  std::shared_ptr<const Mesh> mesh = made ? *made.value : nullptr;
  shapes_.emplace(parameters, mesh);
  return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view name) const {
  auto found = named_.find(name);
  return found == named_.end() ? nullptr : found->second;
}

bool MeshLibrary::Add(const std::string& name, MeshData data) {
  RenderResult<std::shared_ptr<const Mesh>> made = Mesh::Create(std::move(data));
  if (!made) {
    log_.Error("Mesh '" + name + "': " + made.error);
    return false;
  }
  // Replacing a name affects later lookups only; a filter that has already resolved its mesh holds
  // the old one through its own shared pointer.
  named_[name] = *made.value;
  return true;
}

std::optional<MeshData> MeshLibrary::ParseModel(std::string_view text, std::string& error) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value) {
    error = parsed.error;
    return std::nullopt;
  }
  const Json* parts = parsed.value->IsObject() ? parsed.value->Find("parts") : nullptr;
  // "parts" must be the only member, so a model with any extra top-level member is rejected.
  if (!parts || !parts->IsArray() || parsed.value->Members().size() != 1) {
    error = "a model is {\"parts\": [...]}";
    return std::nullopt;
  }
  std::vector<ModelPart> read;
  try {
    for (std::size_t i = 0; i < parts->size(); ++i) {
      try {
        read.push_back(ReadPart((*parts)[i]));
      } catch (const std::exception& e) {
        // Adds the part's index, counted from 0, to the message: a bad radius in the second part
        // reads: part 1: "radius" must be a number.
        throw std::invalid_argument("part " + std::to_string(i) + ": " + e.what());
      }
    }
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  std::vector<MeshPart> pieces;
  // The pieces point into `read`, so they are taken only once it has stopped growing, and it must
  // outlive the merge.
  for (const ModelPart& part : read) pieces.push_back({&part.mesh, part.transform, nullptr});
  return MeshBuilder::Merge(pieces);
}

int MeshLibrary::LoadFolder(const std::filesystem::path& folder) {
  // With an error code, a missing folder is reported through the result instead of an exception.
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) {
    log_.Error("Models folder " + folder.string() + " cannot be read");
    return 0;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the load order and the log the same on each run.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Stands for a file that did not open; ParseModel writes its own message over it when parsing
    // fails.
    std::string error = "cannot be read";
    std::optional<MeshData> model = in ? ParseModel(text.str(), error) : std::nullopt;
    if (!model) {
      log_.Error("Model " + file.string() + ": " + error);
      continue;
    }
    // The stem is the mesh name, so tree.json becomes "tree". Add logs its own failure, so nothing
    // more is logged here.
    if (Add(file.stem().string(), std::move(*model))) ++added;
  }
  return added;
}

}  // namespace engine
