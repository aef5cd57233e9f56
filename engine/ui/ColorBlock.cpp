/*
 * Fills a ColorBlock from a JSON object by passing each named member to the reader for its type.
 */
#include "engine/ui/ColorBlock.h"

#include <stdexcept>

namespace engine {

void FieldIO<ColorBlock>::Read(ColorBlock& out, const Json& value, LoadContext& context) {
  if (!value.IsObject()) throw std::invalid_argument("colours are an object of tints");
  // Only members present are written, so absent ones keep what `out` already held. An unknown name
  // throws when it is reached, leaving the members read before it in `out`.
  for (const auto& [name, member] : value.Members()) {
    if (name == "normalColor") {
      FieldIO<glm::vec4>::Read(out.normalColor, member, context);
    } else if (name == "highlightedColor") {
      FieldIO<glm::vec4>::Read(out.highlightedColor, member, context);
    } else if (name == "pressedColor") {
      FieldIO<glm::vec4>::Read(out.pressedColor, member, context);
    } else if (name == "disabledColor") {
      FieldIO<glm::vec4>::Read(out.disabledColor, member, context);
    } else if (name == "colorMultiplier") {
      FieldIO<float>::Read(out.colorMultiplier, member, context);
    } else if (name == "fadeDuration") {
      FieldIO<float>::Read(out.fadeDuration, member, context);
    } else {
      throw std::invalid_argument("unknown colour '" + name + "'");
    }
  }
}

}  // namespace engine
