/*
 * Checks how UI rectangles follow from anchors, pivots, sizes, canvas scale and transforms. One
 * table of layout cases runs both through the static Layout function and through real elements, so
 * the bare arithmetic and the component path are held to the same numbers. The other tests change
 * a screen size, a scaler or a Transform and read rects back without stepping a frame, so a getter
 * has to reflect the latest write at once. Screen positions are in pixels with the origin at the
 * bottom left.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/CanvasScaler.h"

namespace ui_test {
namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::Rect;
using engine::RectTransform;

// The checks are non-fatal, so a wrong rect reports all of its bad components together. A failure
// is located inside this helper, which is why the caller passes a text naming the case.
void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(actual.size.x, size.x, 1e-3f) << what;
  EXPECT_NEAR(actual.size.y, size.y, 1e-3f) << what;
}

// The inputs mirror the setters of RectTransform. The expected rect is in the parent's own space,
// whose origin is the parent's pivot.
struct LayoutCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 expectedMin, expectedSize;
};

// The parent of every case is 400 x 200 with its pivot at its centre: its rect in its
// own space runs from (-200, -100) to (200, 100).
const LayoutCase kLayoutCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {100, 50}},
    {"stretched over the whole parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100}, {400, 200}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95}, {380, 190}},
    {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {140, 60}, {50, 30}},
    {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}, {-195, -95}, {20, 20}},
    {"a bar stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-40, 30}, {-180, 65}, {360, 30}},
    {"an off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {10, 0}, {40, 40}, {0, -30}, {40, 40}},
};

TEST(RectTransform, RectFollowsAnchorsPivotPositionAndSizeDelta) {
  UiWorld ui;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  RectTransform& parent = ui.MakeElement("Parent", canvas, {30, 20}, {400, 200});
  // The parent's offset of (30, 20) must not show up here, because a local rect is measured from
  // the element's own pivot. The offset returns in the screen check at the end of the loop.
  ExpectRect(parent.localRect(), {-200, -100}, {400, 200}, "parent");

  for (const LayoutCase& c : kLayoutCases) {
    // Size is the anchor box plus the size delta, and the pivot point is the anchor box at the
    // pivot fraction plus the anchored position. For the bar along the top, the box is 400 x 0 at
    // y = 100, so the size is (400 - 40, 0 + 30) = (360, 30). The pivot point is (0, 95), and the
    // minimum is (0 - 180, 95 - 30) = (-180, 65).
    ExpectRect(RectTransform::Layout(parent.localRect(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition,
                                     c.sizeDelta),
               c.expectedMin, c.expectedSize, c.what);

    RectTransform& child = ui.MakeElement(c.what, parent, {0, 0}, {0, 0});
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child.rect(), c.expectedMin, c.expectedSize, c.what);
    // In its own space the element's pivot is the origin, so the off-centre case of 40 x 40 with
    // pivot (0.25, 0.75) starts at (-10, -30).
    ExpectRect(child.localRect(), -c.pivot * c.expectedSize, c.expectedSize, c.what);
    // The Transform sits on the pivot point, so children and tweens see the element.
    const glm::vec2 pivotPoint = c.expectedMin + c.pivot * c.expectedSize;
    EXPECT_NEAR(child.transform().localPosition().x, pivotPoint.x, 1e-3f) << c.what;
    EXPECT_NEAR(child.transform().localPosition().y, pivotPoint.y, 1e-3f) << c.what;
    // On screen: the 800 x 600 canvas centre plus the parent's offset.
    ExpectRect(child.ScreenRect(), c.expectedMin + glm::vec2(430, 320), c.expectedSize, c.what);
  }
}

// There is no reference resolution here: the cases rely on the scaler's default, for which an 800
// x 600 screen gives a scale of 1.
struct ScaleCase {
  const char* what;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchWidthOrHeight;
  glm::vec2 screen;
  float expected;
};

TEST(CanvasScaler, ScaleFollowsTheModeAndTheScreen) {
  using Mode = CanvasScaler::ScaleMode;
  using Match = CanvasScaler::ScreenMatchMode;
  // A 1600 x 600 screen has a width ratio of 2 and a height ratio of 1; 400 x 1200 has 0.5 and 2.
  // Half-way between 2 and 1 on a log scale is 2 to the power 0.5, about 1.414, where a linear
  // blend would give 1.5. A 0 x 0 screen has ratios of zero, which have no finite logarithm, so a
  // scale of 1 is expected there.
  const ScaleCase cases[] = {
      {"reference size", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {800, 600}, 1},
      {"match width: twice as wide", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1600, 600}, 2},
      {"match width: half as wide", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {400, 1200}, 0.5f},
      {"match height: twice as wide", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1600, 600}, 1},
      {"match height: twice as tall", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {400, 1200}, 2},
      {"half-way match blends on a log scale", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f,
       {1600, 600}, std::sqrt(2.0f)},
      {"match beyond 1 is clamped", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 3, {400, 1200}, 2},
      {"expand takes the smaller ratio", Mode::ScaleWithScreenSize, Match::Expand, 0, {1600, 600}, 1},
      {"shrink takes the larger ratio", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1600, 600}, 2},
      {"a minimised window", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 0}, 1},
      {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {1600, 1200}, 1},
  };
  for (const ScaleCase& c : cases) {
    // The scaler sits on no object, so ScaleFor has to work from these fields and the screen size
    // it is given.
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.matchWidthOrHeight;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5f) << c.what;
  }
}

TEST(Canvas, ACornerAnchoredElementStaysInItsCornerAtTwoScreenSizes) {
  UiWorld ui(800, 600);
  Canvas& canvas = ui.MakeCanvas("Canvas");
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  RectTransform& button = ui.MakeElement("Button", canvas, {-10, -10}, {100, 50}, {1, 1});
  // With the pivot at the top-right corner, the anchored position is the gap between that corner
  // and the screen's. At 800 x 600 the corner lands on (790, 590), so a 100 x 50 button starts at
  // (690, 540).
  button.SetPivot({1, 1});

  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  ExpectRect(button.ScreenRect(), {690, 540}, {100, 50}, "800 x 600");

  ui.screen.SetSize(1600, 1200);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  ExpectRect(canvas.LocalRect(), {-400, -300}, {800, 600}, "canvas units stay the reference size");
  // Offset and size both double: the corner is at (1580, 1180) and the button is 200 x 100.
  ExpectRect(button.ScreenRect(), {1380, 1080}, {200, 100}, "1600 x 1200");
  EXPECT_EQ(button.anchoredPosition(), glm::vec2(-10, -10));

  // A disabled scaler stops counting at once. The button returns to 100 x 50 with a gap of 10
  // pixels, now from the corner of the 1600 x 1200 screen.
  scaler.SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  ExpectRect(button.ScreenRect(), {1490, 1140}, {100, 50}, "scaler disabled");
}

TEST(RectTransform, WritingTheTransformMovesTheElementAndTheAnchoredPositionFollows) {
  UiWorld ui;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  RectTransform& panel = ui.MakeElement("Panel", canvas, {0, 0}, {200, 100});
  RectTransform& icon = ui.MakeElement("Icon", panel, {10, 0}, {20, 20}, {0, 0});
  // The icon is anchored to the panel's bottom-left corner, which is at (300, 250) on screen. Its
  // centre is 10 to the right of that corner, and half its size is 10.
  ExpectRect(icon.ScreenRect(), {300, 240}, {20, 20}, "before");

  // What a move tween does: write the local position.
  panel.transform().SetLocalPosition({50, -20, 0});
  // The panel's anchor coincides with the canvas's pivot, so local position and anchored position
  // are the same numbers here. For the icon below they differ.
  EXPECT_EQ(panel.anchoredPosition(), glm::vec2(50, -20));
  ExpectRect(panel.ScreenRect(), {350, 230}, {200, 100}, "moved panel");
  ExpectRect(icon.ScreenRect(), {350, 220}, {20, 20}, "its child moves with it");

  // A world-space move (a fly-to tween) lands in the same place.
  icon.transform().SetPosition({400, 300, 0});
  ExpectRect(icon.ScreenRect(), {390, 290}, {20, 20}, "world move");
  // The moved panel's bottom-left corner is at (350, 230), so a centre at (400, 300) is (50, 70)
  // from the anchor.
  EXPECT_EQ(icon.anchoredPosition(), glm::vec2(50, 70));

  // A scale punch grows it about its pivot; the layout itself is unchanged.
  icon.transform().SetLocalScale({2, 2, 1});
  ExpectRect(icon.ScreenRect(), {380, 280}, {40, 40}, "scaled");
  ExpectRect(icon.rect(), {-60, 10}, {20, 20}, "rect ignores scale");

  // Setting the anchored position afterwards wins again.
  icon.SetAnchoredPosition({0, 0});
  // An anchored position of zero is the panel's bottom-left corner, which is (-100, -50) from the
  // panel's centre.
  EXPECT_EQ(icon.transform().localPosition(), glm::vec3(-100, -50, 0));
}

TEST(RectTransform, AWorldCanvasGivesRectsInItsPlane) {
  UiWorld ui;
  Canvas& canvas = ui.MakeCanvas("Timer", 0, Canvas::RenderMode::World);
  canvas.transform().SetPosition({10, 2, 5});
  canvas.transform().SetLocalScale(glm::vec3(0.01f));
  // The pointer is dereferenced unchecked: the test depends on a Canvas object already having a
  // RectTransform. This canvas gets its size from the size delta, not from the screen.
  auto& plane = *canvas.gameObject().GetComponent<RectTransform>();
  plane.SetSizeDelta({200, 100});
  RectTransform& fill = ui.MakeElement("Fill", canvas, {50, 0}, {20, 20});

  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  ExpectRect(plane.CanvasRect(), {-100, -50}, {200, 100}, "canvas");
  ExpectRect(fill.CanvasRect(), {40, -10}, {20, 20}, "fill");
  ExpectRect(fill.ScreenRect(), {40, -10}, {20, 20}, "a world canvas has no screen rect of its own");
  const auto corners = fill.WorldCorners();
  // The fill spans x 40 to 60 and y -10 to 10 in canvas units. At a scale of 0.01 around (10, 2,
  // 5), its left edge is at 10.4 and its top at 2.1.
  EXPECT_NEAR(corners[0].x, 10.4f, 1e-4f);
  EXPECT_NEAR(corners[2].y, 2.1f, 1e-4f);
  EXPECT_NEAR(corners[2].z, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace ui_test
