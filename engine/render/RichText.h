#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/FontStyle.h"

namespace engine {

/// A stretch of text in one look, as the tags before it set it.
struct TextSpan {
  std::string text;
  FontStyle style;
  /// From the innermost <color>; none means the label's own colour.
  std::optional<glm::vec4> colour;
  /// From the innermost <size>, pixels before scaling; none means the label's size.
  std::optional<float> size;
  /// A <br>: the span is empty and ends the line.
  bool lineBreak = false;

  bool operator==(const TextSpan&) const = default;
};

/// Splits label text into spans by its tags: <b>, <i>, <color=#RRGGBB[AA]> (also #RGB,
/// #RGBA, a colour name, quoted or not), <size=N>, their closing tags, and <br>. A
/// tag that is unknown, malformed or closes nothing that is open stays as text.
std::vector<TextSpan> ParseRichText(std::string_view text);

/// A colour from "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white",
/// ...), case-insensitive; none if it is none of those.
std::optional<glm::vec4> ParseColour(std::string_view value);

}  // namespace engine
