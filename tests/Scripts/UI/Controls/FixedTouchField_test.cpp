/*
 * Drives a drag area with simulated mouse and touch input and checks the rotation vectors that
 * reach the fixture's `heard` record. A press takes hold of the area, each frame of the drag
 * raises one vector smoothed from the pointer's movement, and a release on the area stops the
 * stream and resets the field. The tests also follow the hint and the way a pointer id is turned
 * into a position.
 */
#include "Scripts/UI/Input/FixedTouchField.h"

#include <cmath>

#include "ControlsFixture.h"

namespace controls_test {
namespace {

/// A drag area covering (200, 150) to (600, 450) with its hint as a child at (250, 400).
struct AreaFixture : ControlsFixture {
  engine::SceneObject* area = nullptr;
  engine::SceneObject* hint = nullptr;
  FixedTouchField* field = nullptr;

  // The hint is switched off before the field is added, so a test that finds it active knows the
  // field showed it. Clearing `heard` last leaves each test an empty record.
  AreaFixture() {
    area = &Element("Area", {400, 300}, {400, 300});
    hint = &Element("Hint", {250, 400}, {60, 60}, area);
    hint->SetActive(false);
    field = &Add<FixedTouchField>(*area, [&](FixedTouchField& t) { t.tutorial = engine::MakeRef(hint); });
    MouseTo({400, 300});
    heard.Clear();
  }
};

constexpr float kBlend = 10.0f / 60.0f;

TEST(FixedTouchField, AStillPressRaisesMovementDecayingByTheSmoothingFactorAndARelease) {
  AreaFixture f;
  f.MouseDown({400, 300});
  EXPECT_TRUE(f.field->pressed);
  EXPECT_EQ(f.field->pointerId, -1);
  f.MouseTo({430, 300});
  f.h.Frames(3);
  // `MouseDown` and `MouseTo` run a frame each, so with the three idle frames that makes 1 + 1 + 3
  // = 5 vectors.
  ASSERT_EQ(f.heard.rotations.size(), 5u);
  EXPECT_EQ(f.heard.rotations[0], glm::vec2(0.0f)) << "the press frame has not moved";
  // The 30 unit step gives 30 / 6 = 5, and with the pointer still each later frame keeps 5/6 of
  // it: 4.17, 3.47, 2.89.
  float expected = 30.0f * kBlend;
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_NEAR(f.heard.rotations[i].x, expected, 1e-4f) << "frame " << i;
    EXPECT_EQ(f.heard.rotations[i].y, 0.0f);
    expected *= 1.0f - kBlend;
  }

  f.MouseUp({430, 300});
  f.h.Frames(2);
  EXPECT_EQ(f.heard.rotations.size(), 5u) << "nothing is raised once released";
  EXPECT_FALSE(f.field->pressed);
  EXPECT_EQ(f.field->touchDist, glm::vec2(0.0f));
  EXPECT_EQ(f.field->pointerId, 0);
  EXPECT_EQ(f.field->pointerOld, glm::vec2(0.0f));

  // The next drag starts from zero, not from the movement left over.
  f.MouseDown({430, 300});
  f.MouseTo({436, 300});
  ASSERT_EQ(f.heard.rotations.size(), 7u);
  EXPECT_EQ(f.heard.rotations[5], glm::vec2(0.0f));
  EXPECT_NEAR(f.heard.rotations[6].x, 6.0f * kBlend, 1e-5f);
}

TEST(FixedTouchField, TheHintShowsWhenCreatedGoesAtTheFirstPressAndWhenDisabled) {
  AreaFixture f;
  EXPECT_TRUE(f.hint->activeSelf());
  f.MouseDown({400, 300});
  EXPECT_FALSE(f.hint->activeSelf());
  f.MouseUp({400, 300});
  f.MouseDown({400, 300});
  EXPECT_FALSE(f.hint->activeSelf());

  f.hint->SetActive(true);
  f.field->SetEnabled(false);
  EXPECT_FALSE(f.hint->activeSelf());
}

TEST(FixedTouchField, APressOnAChildOrElsewhereStartsNothingWhileAnyReleaseOnTheAreaEndsTheDrag) {
  AreaFixture f;
  f.MouseDown({250, 400});
  EXPECT_FALSE(f.field->pressed) << "the hint is a child of the area, not the area";
  EXPECT_TRUE(f.hint->activeSelf());
  f.MouseUp({250, 400});
  f.MouseDown({700, 500});
  EXPECT_FALSE(f.field->pressed);
  f.MouseUp({700, 500});
  EXPECT_TRUE(f.heard.rotations.empty());

  // Finger 0 drags; finger 1 lands on the hint (no drag) and lifts: the drag ends.
  f.h.input().TouchBegan(0, {400, 300});
  f.h.Frames(1);
  ASSERT_TRUE(f.field->pressed);
  // The first press hid the hint; it has to be active again for finger 1 to land on it rather than
  // on the area.
  f.hint->SetActive(true);
  f.h.input().TouchBegan(1, {250, 400});
  f.h.Frames(1);
  EXPECT_EQ(f.field->pointerId, 0);
  f.h.input().TouchEnded(1, {250, 400});
  f.h.Frames(1);
  EXPECT_FALSE(f.field->pressed);
}

TEST(FixedTouchField, ThePointerIdIndexesTheTouchListAndFallsBackToTheMouse) {
  AreaFixture f;
  // Finger 3 holds elsewhere (index 0); finger 0 presses the area (index 1): the drag
  // reads the touch at index 0.
  f.h.input().TouchBegan(3, {700, 500});
  f.h.Frames(1);
  f.h.input().TouchBegan(0, {400, 300});
  f.h.Frames(1);
  ASSERT_EQ(f.field->pointerId, 0);
  ASSERT_FALSE(f.heard.rotations.empty());
  // The press was at (400, 300) but index 0 holds finger 3 at (700, 500), so the gap is (300, 200)
  // and a sixth of it (50, 33.3).
  EXPECT_NEAR(f.heard.rotations.back().x, 300.0f * kBlend, 1e-3f);
  EXPECT_NEAR(f.heard.rotations.back().y, 200.0f * kBlend, 1e-3f);
  f.h.input().TouchEnded(3, {700, 500});
  f.h.input().TouchEnded(0, {400, 300});
  f.h.Frames(2);
  ASSERT_FALSE(f.field->pressed);

  // Finger 4 alone has no index 4: the mouse position is read instead.
  f.h.input().TouchBegan(4, {400, 300});
  f.h.Frames(1);
  ASSERT_EQ(f.field->pointerId, 4);
  f.h.input().MouseMove({460, 300});
  f.h.Frames(1);
  // The finger has not moved, so the 60 units can only come from the mouse: 60 / 6 = 10.
  EXPECT_EQ(f.h.input().GetTouch(0).position, glm::vec2(400, 300));
  EXPECT_NEAR(f.heard.rotations.back().x, 60.0f * kBlend, 1e-4f);
}

}  // namespace
}  // namespace controls_test
