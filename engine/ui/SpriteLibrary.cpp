/*
 * Fills a name-to-sprite map with the built-in sprites and serves lookups, additions and name
 * lists from it.
 */
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace {

// One number serves all sides: size 128 means 128 x 128, and border 29 means 29 on each of the
// four edges.
struct BuiltIn {
  const char* name;
  float size;
  float border;
};

// Sizes and borders match the pictures the renderer draws for these names; the rounded
// rectangle keeps its corner radius when stretched.
constexpr BuiltIn kBuiltIns[] = {
    {"cheese", 128, 0},      {"keyGreen", 128, 0},     {"keyRed", 128, 0},
    {"keyBlue", 128, 0},     {"plank", 128, 0},        {"coin", 128, 0},
    {"lock", 128, 0},        {"adMark", 128, 0},       {"boostSpeed", 128, 0},
    {"boostBox", 128, 0},    {"circle", 128, 0},       {"roundedRect", 128, 29},
    {"joystickBase", 128, 0}, {"joystickHandle", 128, 0}, {"arrow", 128, 0},
    {"hand", 128, 0},        {"star", 128, 0},         {"white", 64, 0},
};

}  // namespace

SpriteLibrary::SpriteLibrary() {
  for (const BuiltIn& entry : kBuiltIns) {
    Add(std::make_shared<const Sprite>(entry.name, glm::vec2(entry.size), glm::vec4(entry.border)));
  }
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

void SpriteLibrary::Add(std::shared_ptr<const Sprite> sprite) {
  if (!sprite) return;
  std::string name = sprite->name();
  // Replacing an entry releases only the library's share; whoever holds the old sprite keeps it. A
  // later Get returns the new one.
  sprites_[std::move(name)] = std::move(sprite);
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  // The map's order is by character code, so capitals sort before small letters.
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace engine
