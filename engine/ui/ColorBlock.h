#pragma once

#include <glm/vec4.hpp>

#include "engine/core/FieldIO.h"

namespace engine {

/// The tints a control's target graphic takes in each state; the drawer multiplies the
/// graphic's colour by the tint of the current state.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  glm::vec4 pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  glm::vec4 disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  /// Multiplies every tint (1 to 5).
  float colorMultiplier = 1.0f;
  /// Seconds a change of tint takes to blend.
  float fadeDuration = 0.1f;
};

/// In a scene file, an object with any of the members above; missing ones keep their
/// defaults, unknown ones are errors.
template <>
struct FieldIO<ColorBlock> {
  static void Read(ColorBlock& out, const Json& value, LoadContext& context);
};

}  // namespace engine
