#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// The older plain-text label: the text is drawn as written, with no tags.
class LegacyLabel : public Graphic {
 public:
  static void Describe(Schema<LegacyLabel>& s);

  LegacyLabel() { color = glm::vec4(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

  /// Pixel height of the font at a canvas scale of 1.
  float fontSize = 14.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Break lines at the rect's width.
  bool wrapping = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
