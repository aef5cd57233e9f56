#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

/// The sprites a world knows, by name. A world system (World::Add): scene files and
/// code look sprites up here. It starts with the game's built-in sprites (item icons,
/// UI shapes, tutorial marks and "white").
class SpriteLibrary {
 public:
  SpriteLibrary();

  /// The sprite with this name, or null when there is none.
  std::shared_ptr<const Sprite> Get(std::string_view name) const;
  /// Adds a sprite, replacing one of the same name.
  void Add(std::shared_ptr<const Sprite> sprite);
  /// Every name, in alphabetical order.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine
