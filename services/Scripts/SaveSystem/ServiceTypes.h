#pragma once

#include <cstdint>

namespace pelko {

/// The five shared character materials; indexes PlayerData::materials and
/// PlayerData::colorPickers.
enum class MaterialType : std::int32_t { body = 0, shirt = 1, pant = 2, boot = 3, hair = 4 };

/// The kind of a shop page; a colour page's material is its value minus 3.
enum class ContentViewportType : std::int32_t {
  hair = 0,
  hat = 1,
  backpack = 2,
  bodyColor = 3,
  shirtColor = 4,
  pantColor = 5,
  bootColor = 6,
  hairColor = 7,
};

/// The build target chosen in the editor.
enum class Platform : std::int32_t { None = 0, YANDEX_GAMES = 1, CAS_AI = 2 };

/// The language of the texts, chosen at start-up.
enum class Language : std::int32_t { Russian = 0, English = 1 };

}  // namespace pelko
