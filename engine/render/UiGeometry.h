#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect2D.h"

namespace engine {

struct UiDraw;

/// One corner of a UI triangle: screen pixels (origin bottom-left), texture
/// coordinates, and straight-alpha colour.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 colour;
};

/// Appends the triangles (three vertices each) that draw a quad item: its sprite
/// stretched or nine-sliced over its rect, cut down by its fill. Nothing for a zero
/// fill or an empty rect. Radial fills ignore the nine-slice border.
void AppendUiQuad(const UiDraw& item, std::vector<UiVertex>& out);

/// Appends two triangles covering `rect` with the texture part `uv`.
void AppendUiRect(Rect2D rect, Rect2D uv, glm::vec4 colour, std::vector<UiVertex>& out);

}  // namespace engine
