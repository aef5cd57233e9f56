/*
 * Drives a scroll view with simulated mouse input and checks dragging, stretching past an edge,
 * inertia, replaced content and the wheel. ScrollView builds the scene, and DragBy plays a press,
 * one frame per move and a release. Results are read from the content's anchored position, where y
 * = 0 is top-aligned and a larger y has scrolled further down.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

using engine::RectTransform;

/// A 200 x 200 vertical scroll view in the middle of the screen (300..500 x 200..400)
/// whose 600-tall content starts top-aligned, with a button across the content's top.
struct ScrollView {
  // Members are initialised in declaration order, and each initialiser below uses earlier ones:
  // the canvas needs the world, the content needs the view and the button needs the content.
  UiWorld ui;
  engine::Canvas& canvas = ui.MakeCanvas("Canvas");
  engine::Image& view = ui.MakeImage("View", canvas, {0, 0}, {200, 200});
  engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  RectTransform& content = MakeContent("Content");
  engine::Button& button = MakeButton();
  int clicks = 0;

  ScrollView() {
    scroll.vertical = true;
    scroll.horizontal = false;
    scroll.SetContent(engine::RefTo(content));
    button.onClick.AddListener([this] { ++clicks; });
  }

  RectTransform& MakeContent(const std::string& name) {
    RectTransform& c = ui.MakeElement(name, view, {0, 0}, {200, 600}, {0.5f, 1});
    // Anchor and pivot are both at the top centre, so an anchored position of zero puts the
    // content's top edge on the view's.
    c.SetPivot({0.5f, 1});
    c.SetAnchoredPosition({0, 0});
    return c;
  }
  engine::Button& MakeButton() {
    RectTransform& area = ui.MakeElement("Buy", content, {0, -10}, {180, 40}, {0.5f, 1});
    area.SetPivot({0.5f, 1});
    area.SetAnchoredPosition({0, -10});
    area.gameObject().AddComponent<engine::Image>();
    return area.gameObject().AddComponent<engine::Button>();
  }

  // Steps are relative and add up: from (400, 370), the steps {0, 10} and {5, 10} visit (400, 380)
  // and (405, 390).
  void DragBy(glm::vec2 start, std::initializer_list<glm::vec2> steps) {
    ui.Press(start);
    glm::vec2 at = start;
    for (glm::vec2 step : steps) ui.MoveMouse(at += step);
    ui.Release(at);
  }
};

// The button's centre: its top is 10 below the view's top at 400 and it is 40 tall, so it spans y
// 350 to 390.
constexpr glm::vec2 kOnButton{400, 370};

TEST(ScrollRect, ADragPastTheThresholdMovesTheContentAndCancelsTheButtonsClick) {
  ScrollView s;
  s.DragBy(kOnButton, {{3, 5}});
  EXPECT_EQ(s.clicks, 1) << "a small wobble is still a click";
  EXPECT_EQ(s.content.anchoredPosition(), glm::vec2(0));

  // Without inertia the content stays where the release left it, so an exact position can be
  // expected.
  s.scroll.inertia = false;
  // The first step only begins the drag, so 20 of the 30 pixels upwards reach the content.
  s.DragBy(kOnButton, {{0, 10}, {5, 10}, {5, 10}});
  EXPECT_EQ(s.clicks, 1) << "the scroll view took the drag";
  EXPECT_FALSE(s.scroll.isDragging());
  // Moved by what the pointer travelled after the drag began, along y only.
  EXPECT_EQ(s.content.anchoredPosition(), glm::vec2(0, 20));
  EXPECT_NE(s.button.currentSelectionState(), engine::Selectable::SelectionState::Pressed);
}

TEST(ScrollRect, PullingPastAnEdgeStretchesLessThanThePointerAndSpringsBack) {
  ScrollView s;
  // Played by hand instead of through DragBy, because the stretch has to be read while the button
  // is still held.
  s.ui.Press(kOnButton);
  s.ui.MoveMouse(kOnButton - glm::vec2(0, 10));
  s.ui.MoveMouse(kOnButton - glm::vec2(0, 110));
  // 100 px past the top edge of a 200 px view shows as (1 - 1 / 1.275) x 200.
  EXPECT_NEAR(s.content.anchoredPosition().y, -43.137f, 1e-2f);
  s.ui.Release(kOnButton - glm::vec2(0, 110));
  // Sixty frames are one second of simulated time for the spring to settle.
  for (int i = 0; i < 60; ++i) s.ui.Frame();
  EXPECT_NEAR(s.content.anchoredPosition().y, 0.0f, 0.5f);
}

TEST(ScrollRect, AFlingGlidesOnAndSlowsDownOnlyWithInertia) {
  for (bool inertia : {true, false}) {
    ScrollView s;
    s.scroll.inertia = inertia;
    s.DragBy(kOnButton, {{0, 10}, {0, 20}, {0, 20}, {0, 20}});
    const float released = s.content.anchoredPosition().y;
    s.ui.Frame();
    const float speed1 = s.scroll.velocity().y;
    const float after1 = s.content.anchoredPosition().y;
    s.ui.Frame();
    const float speed2 = s.scroll.velocity().y;
    if (inertia) {
      EXPECT_GT(after1, released);
      EXPECT_GT(speed1, 0.0f);
      EXPECT_LT(speed2, speed1);
      // Speed falls to 0.135 of itself per second, so one frame keeps 0.135 to the power 1/60,
      // about 0.967. Comparing the ratio makes the check independent of the release speed.
      EXPECT_NEAR(speed2 / speed1, std::pow(0.135f, kDt), 1e-4f);
    } else {
      EXPECT_EQ(after1, released);
      EXPECT_EQ(speed1, 0.0f);
    }
  }
}

TEST(ScrollRect, ReplacedContentIsWhatScrollsAndTheWheelScrollsToo) {
  ScrollView s;
  s.scroll.inertia = false;
  RectTransform& page = s.MakeContent("Page 2");
  s.scroll.SetContent(engine::RefTo(page));
  // Starts well below the old button. Again the first 10 pixels begin the drag and the next 30
  // move the page.
  s.DragBy({400, 250}, {{0, 10}, {0, 30}});
  EXPECT_EQ(page.anchoredPosition(), glm::vec2(0, 30));
  EXPECT_EQ(s.content.anchoredPosition(), glm::vec2(0));

  s.scroll.scrollSensitivity = 20.0f;
  // One notch down at a sensitivity of 20 moves the page from 30 to 50.
  s.ui.input.MouseWheel(-1.0f);
  s.ui.Frame();
  EXPECT_EQ(page.anchoredPosition(), glm::vec2(0, 50));
}

}  // namespace
}  // namespace ui_test
