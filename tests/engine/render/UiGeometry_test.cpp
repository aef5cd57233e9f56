/*
 * Builds UI quads with AppendUiQuad and checks the triangles that come out: their area, their
 * bounds, their texture coordinates and, for radial fills, their angles. Quad makes a draw item
 * with just a rectangle, and the tests add a fill or a sprite border to it. AppendUiQuad adds to
 * the vector it is given, so a test must start from an empty one to judge a single quad.
 */
#include "engine/render/UiGeometry.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/RenderList.h"

namespace engine {
namespace {

// Sums half the absolute cross product of each triangle, so winding doesn't matter and overlapping
// triangles count twice. Area and bounds together therefore show whether a rectangle is covered
// without gaps or overlap.
float Area(const std::vector<UiVertex>& v) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

Rect2D Bounds(const std::vector<UiVertex>& v) {
  // Starts inside out so the first vertex sets both corners. With no vertices the width and height
  // stay hugely negative and match no ordinary rectangle.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const UiVertex& p : v) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

MATCHER_P(NearRect, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f &&
         std::abs(arg.width - expected.width) < 1e-3f && std::abs(arg.height - expected.height) < 1e-3f;
}

UiDraw Quad(Rect2D rect) {
  UiDraw item;
  item.rect = rect;
  return item;
}

TEST(UiGeometry, HorizontalFillKeepsABandFromTheChosenEdgeWithMatchingUvs) {
  struct Case {
    float amount;
    bool fromRight;
    Rect2D kept;
  };
  // Of a width of 100, 0.3 keeps 30: x from 10 to 40 from the left, or from 80 to 110 from the
  // right. An amount of 7 is clamped to the full width.
  const Case cases[] = {
      {0.3f, false, {10.0f, 20.0f, 30.0f, 50.0f}},
      {0.3f, true, {80.0f, 20.0f, 30.0f, 50.0f}},
      {1.0f, true, {10.0f, 20.0f, 100.0f, 50.0f}},
      {7.0f, false, {10.0f, 20.0f, 100.0f, 50.0f}},
  };
  for (const Case& c : cases) {
    UiDraw item = Quad({10.0f, 20.0f, 100.0f, 50.0f});
    item.fill = FillMethod::Horizontal;
    item.fillAmount = c.amount;
    item.fillFromRight = c.fromRight;
    std::vector<UiVertex> out;
    AppendUiQuad(item, out);
    EXPECT_THAT(Bounds(out), NearRect(c.kept)) << c.amount << (c.fromRight ? " from right" : " from left");
    // The texture is cut, not squeezed: u follows x across the whole rect.
    for (const UiVertex& v : out) EXPECT_NEAR(v.uv.x, (v.position.x - 10.0f) / 100.0f, 1e-5f);
  }
}

TEST(UiGeometry, RadialFillSweepsClockwiseFromTheBottomCentre) {
  const Rect2D rect{0.0f, 0.0f, 100.0f, 60.0f};
  for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 0.99f}) {
    UiDraw item = Quad(rect);
    item.fill = FillMethod::Radial360;
    item.fillAmount = amount;
    std::vector<UiVertex> out;
    AppendUiQuad(item, out);
    ASSERT_FALSE(out.empty()) << amount;
    // Every point lies within the swept angle, measured clockwise from straight down.
    for (const UiVertex& v : out) {
      glm::vec2 d = v.position - glm::vec2(50.0f, 30.0f);
      // The centre point has no angle, so it is skipped.
      if (glm::length(d) < 1e-3f) continue;
      // With both parts negated, straight down is 0 and straight left is a quarter turn, which
      // runs clockwise with y up.
      float angle = std::atan2(-d.x, -d.y);
      // The second half of the turn comes out negative and is moved up by a full turn. The small
      // margin keeps points straight below the centre at 0 despite rounding.
      if (angle < -1e-4f) angle += 2.0f * 3.14159265f;
      EXPECT_LE(angle, amount * 2.0f * 3.14159265f + 1e-3f) << "fill " << amount;
    }
  }
  // A quarter of a square is its bottom-left quadrant exactly.
  UiDraw square = Quad({0.0f, 0.0f, 80.0f, 80.0f});
  square.fill = FillMethod::Radial360;
  square.fillAmount = 0.25f;
  std::vector<UiVertex> quarter;
  AppendUiQuad(square, quarter);
  EXPECT_THAT(Bounds(quarter), NearRect(Rect2D{0.0f, 0.0f, 40.0f, 40.0f}));
  EXPECT_NEAR(Area(quarter), 1600.0f, 1e-2f);
  square.fillAmount = 0.5f;
  std::vector<UiVertex> half;
  AppendUiQuad(square, half);
  EXPECT_THAT(Bounds(half), NearRect(Rect2D{0.0f, 0.0f, 40.0f, 80.0f})) << "the left half";
}

TEST(UiGeometry, NineSliceKeepsBorderSizesAndShrinksThemWhenTheRectIsTooSmall) {
  UiDraw item = Quad({0.0f, 0.0f, 200.0f, 100.0f});
  item.sprite.size = {64.0f, 64.0f};
  // The sprite covers only part of its texture: u from 0.5 to 1 and v from 0 to 0.5.
  item.sprite.uv = {0.5f, 0.0f, 0.5f, 0.5f};
  item.sprite.border = glm::vec4(16.0f);
  std::vector<UiVertex> out;
  AppendUiQuad(item, out);
  // Nine patches of two triangles, with no shared vertices.
  ASSERT_EQ(out.size(), 9u * 6u);
  EXPECT_NEAR(Area(out), 200.0f * 100.0f, 1e-2f);
  // The bottom-left corner patch: 16 pixels on screen and 16 texels (1/4 of the sprite) of texture.
  Rect2D corner = Bounds({out.begin(), out.begin() + 6});
  EXPECT_THAT(corner, NearRect(Rect2D{0.0f, 0.0f, 16.0f, 16.0f}));
  // The third vertex is the corner patch's top right: u is 0.5 + 0.125 = 0.625 and v is 0.125.
  EXPECT_NEAR(out[2].uv.x, 0.5f + 0.5f * 0.25f, 1e-6f);
  EXPECT_NEAR(out[2].uv.y, 0.5f * 0.25f, 1e-6f);

  // Two 16-pixel borders need 32 but only 20 is there, so both shrink to 10.
  item.rect = {0.0f, 0.0f, 20.0f, 100.0f};
  out.clear();
  AppendUiQuad(item, out);
  EXPECT_NEAR(Area(out), 20.0f * 100.0f, 1e-2f);
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_GE(out[i].position.x, 0.0f);
  EXPECT_FLOAT_EQ(Bounds({out.begin(), out.begin() + 6}).width, 10.0f) << "borders meet in the middle";
}

TEST(UiGeometry, EmptyRectsAndZeroFillsDrawNothing) {
  // NaN makes every ordered comparison false, so a plain "width <= 0" test would not reject it.
  const float nan = std::nanf("");
  for (Rect2D rect : {Rect2D{0, 0, 0, 10}, Rect2D{0, 0, 10, -1}, Rect2D{0, 0, nan, 10}}) {
    std::vector<UiVertex> out;
    AppendUiQuad(Quad(rect), out);
    EXPECT_TRUE(out.empty());
  }
  for (FillMethod fill : {FillMethod::Horizontal, FillMethod::Radial360}) {
    for (float amount : {0.0f, -1.0f, nan}) {
      UiDraw item = Quad({0, 0, 10, 10});
      item.fill = fill;
      item.fillAmount = amount;
      std::vector<UiVertex> out;
      AppendUiQuad(item, out);
      EXPECT_TRUE(out.empty()) << amount;
    }
  }
}

}  // namespace
}  // namespace engine
