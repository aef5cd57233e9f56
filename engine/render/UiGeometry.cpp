#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/RenderList.h"

namespace engine {

namespace {

glm::vec2 UvAt(Rect2D rect, Rect2D uv, glm::vec2 p) {
  return {uv.x + (p.x - rect.x) / rect.width * uv.width, uv.y + (p.y - rect.y) / rect.height * uv.height};
}

// Pieces of a sprite over a rect: one, or nine when it has a border.
struct Patch {
  Rect2D rect;
  Rect2D uv;
};

int SlicePatches(const UiDraw& item, std::array<Patch, 9>& patches) {
  const TextureRegion& sprite = item.sprite;
  Rect2D r = item.rect;
  if (!sprite.HasBorder() || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
    patches[0] = {r, sprite.uv};
    return 1;
  }
  float scale = std::max(item.borderScale, 0.0f);
  glm::vec4 b = sprite.border * scale;
  // Borders wider than the rect shrink together so the corners meet in the middle.
  float fitX = b.x + b.z > r.width && b.x + b.z > 0.0f ? r.width / (b.x + b.z) : 1.0f;
  float fitY = b.y + b.w > r.height && b.y + b.w > 0.0f ? r.height / (b.y + b.w) : 1.0f;
  float xs[4] = {r.x, r.x + b.x * fitX, r.Right() - b.z * fitX, r.Right()};
  float ys[4] = {r.y, r.y + b.y * fitY, r.Top() - b.w * fitY, r.Top()};
  glm::vec2 uvPerPixel(sprite.uv.width / sprite.size.x, sprite.uv.height / sprite.size.y);
  const Rect2D& uv = sprite.uv;
  float us[4] = {uv.x, uv.x + sprite.border.x * uvPerPixel.x, uv.Right() - sprite.border.z * uvPerPixel.x, uv.Right()};
  float vs[4] = {uv.y, uv.y + sprite.border.y * uvPerPixel.y, uv.Top() - sprite.border.w * uvPerPixel.y, uv.Top()};
  int count = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect2D pr{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (pr.width <= 0.0f || pr.height <= 0.0f) continue;
      patches[std::size_t(count++)] = {pr, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}};
    }
  }
  return count;
}

// Angle of a point about the centre, measured clockwise from straight down, 0..2π.
float ClockwiseFromBottom(glm::vec2 offset) {
  float angle = std::atan2(-offset.x, -offset.y);
  return angle < 0.0f ? angle + glm::two_pi<float>() : angle;
}

// Where the ray from the centre at `angle` (clockwise from down) leaves the rect.
glm::vec2 EdgePoint(glm::vec2 centre, glm::vec2 half, float angle) {
  glm::vec2 dir(-std::sin(angle), -std::cos(angle));
  float tx = std::abs(dir.x) > 1e-7f ? half.x / std::abs(dir.x) : 1e30f;
  float ty = std::abs(dir.y) > 1e-7f ? half.y / std::abs(dir.y) : 1e30f;
  return centre + dir * std::min(tx, ty);
}

void AppendRadial(const UiDraw& item, float amount, std::vector<UiVertex>& out) {
  Rect2D r = item.rect;
  glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  glm::vec2 half(r.width * 0.5f, r.height * 0.5f);
  float sweep = amount * glm::two_pi<float>();
  // The pie's outline: the start on the bottom edge, every corner inside the sweep in
  // clockwise order, then the end; fanned from the centre.
  std::array<glm::vec2, 7> outline{};
  std::size_t n = 0;
  outline[n++] = EdgePoint(centre, half, 0.0f);
  const glm::vec2 corners[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  for (const glm::vec2& corner : corners) {
    if (ClockwiseFromBottom(corner) < sweep) outline[n++] = centre + corner;
  }
  outline[n++] = EdgePoint(centre, half, sweep);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    for (glm::vec2 p : {centre, outline[k], outline[k + 1]}) out.push_back({p, UvAt(r, item.sprite.uv, p), item.colour});
  }
}

}  // namespace

void AppendUiRect(Rect2D rect, Rect2D uv, glm::vec4 colour, std::vector<UiVertex>& out) {
  UiVertex bl{{rect.x, rect.y}, {uv.x, uv.y}, colour};
  UiVertex tl{{rect.x, rect.Top()}, {uv.x, uv.Top()}, colour};
  UiVertex tr{{rect.Right(), rect.Top()}, {uv.Right(), uv.Top()}, colour};
  UiVertex br{{rect.Right(), rect.y}, {uv.Right(), uv.y}, colour};
  out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void AppendUiQuad(const UiDraw& item, std::vector<UiVertex>& out) {
  const Rect2D& r = item.rect;
  if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;
  float amount = std::isfinite(item.fillAmount) ? std::clamp(item.fillAmount, 0.0f, 1.0f) : 0.0f;
  if (item.fill != FillMethod::None && amount <= 0.0f) return;

  if (item.fill == FillMethod::Radial360 && amount < 1.0f) {
    AppendRadial(item, amount, out);
    return;
  }

  std::array<Patch, 9> patches;
  int count = SlicePatches(item, patches);
  float keepFrom = r.x, keepTo = r.Right();
  if (item.fill == FillMethod::Horizontal) {
    if (item.fillFromRight) {
      keepFrom = r.Right() - r.width * amount;
    } else {
      keepTo = r.x + r.width * amount;
    }
  }
  for (int k = 0; k < count; ++k) {
    Patch p = patches[std::size_t(k)];
    // A horizontal fill cuts each patch to the kept band, its uvs cut in proportion.
    float from = std::max(p.rect.x, keepFrom), to = std::min(p.rect.Right(), keepTo);
    if (to <= from) continue;
    Rect2D kept{from, p.rect.y, to - from, p.rect.height};
    glm::vec2 uvFrom = UvAt(p.rect, p.uv, {from, p.rect.y});
    glm::vec2 uvTo = UvAt(p.rect, p.uv, {to, p.rect.Top()});
    AppendUiRect(kept, {uvFrom.x, uvFrom.y, uvTo.x - uvFrom.x, uvTo.y - uvFrom.y}, item.colour, out);
  }
}

}  // namespace engine
