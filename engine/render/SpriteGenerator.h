#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// The names GenerateSprite knows: item icons ("cheese", "keyGreen", "keyRed",
/// "keyBlue", "plank", "coin", "lock", "adMark", "boostSpeed", "boostBox", "star"),
/// UI shapes ("circle", "roundedRect", "joystickBase", "joystickHandle") and tutorial
/// marks ("arrow", "hand").
std::span<const std::string_view> SpriteNames();

/// The named sprite drawn in code as a `size` × `size` anti-aliased RGBA image
/// (size clamped to 8..1024); none for an unknown name. White shapes ("circle",
/// "roundedRect", "arrow", "joystick...") are meant to be tinted.
std::optional<Bitmap> GenerateSprite(std::string_view name, int size = 128);

/// The nine-slice border (left, bottom, right, top, pixels) that keeps the named
/// sprite's corners when stretched; zero for sprites that only scale.
glm::vec4 SpriteBorder(std::string_view name, int size = 128);

}  // namespace engine
