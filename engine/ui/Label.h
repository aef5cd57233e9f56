#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// The rich-text label. Its text is kept exactly as set; tags (bold, italic, colour,
/// size, line break) are read only when it is drawn, so text() returns the raw string
/// and its length counts the tags.
class Label : public Graphic {
 public:
  static void Describe(Schema<Label>& s);

  /// Pixel height of the font at a canvas scale of 1.
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Break lines at the rect's width.
  bool wrapping = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
