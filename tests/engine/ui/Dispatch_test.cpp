/*
 * Plays mouse and touch input into a small UI world and checks which objects are told about it, in
 * what order and with what event data. Recorder components append their calls to a shared journal,
 * and tests compare its entries as a whole, so an extra call fails as surely as a missing one. The
 * later tests build on the same input path to check Button clicks, its tint state and the order
 * and lifetime of onClick listeners. Press, MoveMouse and Release run frames themselves; touches
 * are queued on the input and need an explicit Frame.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Recorder.h"
#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::LogLevel;
using Entries = std::vector<std::string>;

// Screen positions in pixels. The targets reach 50 pixels from their centres, so kNowhere lies
// outside both.
constexpr glm::vec2 kLeft{200, 300};
constexpr glm::vec2 kRight{600, 300};
constexpr glm::vec2 kNowhere{400, 550};

/// Two 100 x 100 targets, "A" left and "B" right, on an 800 x 600 canvas.
struct TwoTargets {
  // ui must stay ahead of the references below, whose initialisers call it. Subtracting (400, 300)
  // turns a screen position into an offset from the canvas centre.
  UiWorld ui;
  Journal journal;
  engine::Canvas& canvas = ui.MakeCanvas("Canvas");
  engine::Image& a = ui.MakeImage("A", canvas, kLeft - glm::vec2(400, 300), {100, 100});
  engine::Image& b = ui.MakeImage("B", canvas, kRight - glm::vec2(400, 300), {100, 100});
};

TEST(PointerDispatch, DownUpAndClickGoToTheNearestHandlerAboveTheElementHit) {
  TwoTargets t;
  t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  engine::Image& icon = t.ui.MakeImage("Icon", t.a, {0, 0}, {50, 50});

  t.ui.Tap(kLeft);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Click"}));
  const engine::PointerEventData& down = t.journal.data[0];
  EXPECT_EQ(down.pointerId, -1);
  EXPECT_EQ(down.button, 0);
  EXPECT_EQ(down.position, kLeft);
  EXPECT_EQ(down.pressPosition, kLeft);
  // The event keeps apart what was hit and what handles it: the icon lies on top and is the
  // raycast object, while A, its parent, has the handler and becomes pointerPress.
  EXPECT_EQ(down.currentRaycastObject, &icon.gameObject());
  EXPECT_EQ(t.journal.data[2].pointerPress, &t.a.gameObject());

  // Without a down handler above it, the nearest click handler takes the press.
  t.journal.Clear();
  t.b.gameObject().AddComponent<ClickRecorder>(t.journal);
  t.ui.Tap(kRight);
  EXPECT_EQ(t.journal.entries, (Entries{"B:Click"}));

  // A disabled handler is passed over for the next one up.
  t.journal.Clear();
  icon.gameObject().AddComponent<PressRecorder>(t.journal).SetEnabled(false);
  t.ui.Tap(kLeft);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Click"}));
}

// The pressed object owns the pointer until release. B has a recorder too but hears nothing when
// the button comes up over it; it only shows up as the raycast object of A's Up. A click also
// needs the release to be over the pressed object.
TEST(PointerDispatch, UpGoesToThePressedObjectWhereverReleasedAndClicksOnlyOverIt) {
  TwoTargets t;
  t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  t.b.gameObject().AddComponent<PressRecorder>(t.journal);

  t.ui.Press(kLeft);
  t.ui.MoveMouse(kRight);
  t.ui.Release(kRight);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up"}));
  EXPECT_EQ(t.journal.data[1].currentRaycastObject, &t.b.gameObject());

  // Wandering off and coming back before the release still clicks: nothing took a drag.
  t.journal.Clear();
  t.ui.Press(kLeft);
  t.ui.MoveMouse(kNowhere);
  t.ui.Release(kLeft);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Click"}));

  t.journal.Clear();
  t.ui.Press(kLeft);
  t.ui.Release(kNowhere);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up"}));
}

// Mouse pointers have negative ids, -1 minus the button number: button 1 is pointer -2 and button
// 2 is -3. That keeps them clear of the finger ids 7 and 3 used in the touch test.
TEST(PointerDispatch, OnlyThePrimaryButtonClicksAndEachButtonIsItsOwnPointer) {
  TwoTargets t;
  t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  t.ui.Tap(kLeft, 1);
  t.ui.Tap(kLeft, 2);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Down", "A:Up"}));
  EXPECT_EQ(t.journal.data[0].pointerId, -2);
  EXPECT_EQ(t.journal.data[0].button, 1);
  EXPECT_EQ(t.journal.data[2].pointerId, -3);
  EXPECT_EQ(t.journal.data[2].button, 2);
}

// The higher finger id goes down first, so the order of the entries follows the touches and not
// their ids. Finger 3 is released over its own target and clicks; finger 7 is released over B, so
// A gets Up alone.
TEST(PointerDispatch, TouchesArePointersByFingerIdAndTheMouseTheyDriveIsNotDispatchedToo) {
  TwoTargets t;
  t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  t.b.gameObject().AddComponent<PressRecorder>(t.journal);

  t.ui.input.TouchBegan(7, kLeft);
  t.ui.input.TouchBegan(3, kRight);
  t.ui.Frame();
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "B:Down"}));
  EXPECT_EQ(t.journal.data[0].pointerId, 7);
  EXPECT_EQ(t.journal.data[1].pointerId, 3);

  t.ui.input.TouchEnded(3, kRight);
  t.ui.Frame();
  t.ui.input.TouchEnded(7, kRight);
  t.ui.Frame();
  // Extra frames with no touch left give a mouse press or release derived from the touches the
  // chance to show up as a stray entry.
  t.ui.Frame();
  t.ui.Frame();
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "B:Down", "B:Up", "B:Click", "A:Up"}));
  EXPECT_EQ(t.journal.data[3].pointerId, 3);
  EXPECT_EQ(t.journal.data[4].pointerId, 7);
}

// The distance counts from the press position, not from the last frame: the step from 9.9 to 10 is
// only 0.1 long and still starts the drag. The press belongs to Knob and the drag to its parent A,
// so Knob gets its Up as soon as the drag begins and no Click on release.
TEST(PointerDispatch, DragsStartAtTheThresholdAndTakeThePressFromAnotherObject) {
  TwoTargets t;
  t.a.gameObject().AddComponent<DragRecorder>(t.journal);
  engine::Image& knob = t.ui.MakeImage("Knob", t.a, {0, 0}, {50, 50});
  knob.gameObject().AddComponent<PressRecorder>(t.journal);

  t.ui.Press(kLeft);
  t.ui.MoveMouse(kLeft + glm::vec2(6, 0));
  t.ui.MoveMouse(kLeft + glm::vec2(9.9f, 0));
  EXPECT_EQ(t.journal.entries, (Entries{"Knob:Down"}));
  t.ui.MoveMouse(kLeft + glm::vec2(10, 0));
  t.ui.Frame();  // no movement: no drag
  t.ui.MoveMouse(kLeft + glm::vec2(10, 4));
  t.ui.Release(kLeft);
  EXPECT_EQ(t.journal.entries,
            (Entries{"Knob:Down", "A:BeginDrag", "Knob:Up", "A:Drag", "A:Drag", "A:EndDrag"}));
  // Entry 4 is the second Drag. Its delta is the move since the previous one, from (10, 0) to (10,
  // 4), while pressPosition still names where it all began.
  const engine::PointerEventData& drag = t.journal.data[4];
  EXPECT_EQ(drag.pressPosition, kLeft);
  EXPECT_EQ(drag.delta, glm::vec2(0, 4));
  EXPECT_TRUE(drag.dragging);
  EXPECT_EQ(drag.pointerPress, nullptr);
  EXPECT_EQ(drag.pointerDrag, &t.a.gameObject());
}

// An offset of 30 is inside A (half size 50) but outside the icon (half size 10). Going onto the
// icon gives A no Exit, because the pointer is still over a child of A.
TEST(PointerDispatch, EnterAndExitFollowThePointerOverAnObjectAndItsChildren) {
  TwoTargets t;
  t.a.gameObject().AddComponent<HoverRecorder>(t.journal);
  engine::Image& icon = t.ui.MakeImage("Icon", t.a, {0, 0}, {20, 20});
  icon.gameObject().AddComponent<HoverRecorder>(t.journal);

  t.ui.MoveMouse(kLeft + glm::vec2(30, 0));
  t.ui.MoveMouse(kLeft);
  t.ui.MoveMouse(kLeft + glm::vec2(30, 0));
  t.ui.MoveMouse(kNowhere);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Enter", "Icon:Enter", "Icon:Exit", "A:Exit"}));
}

// Down has already been journalled when onDown throws. The error text must name the method, the
// component type and the object, so that a faulty handler can be found from the log alone.
TEST(PointerDispatch, AThrowingHandlerIsLoggedAndTheRestOfThePressGoesOn) {
  TwoTargets t;
  auto& recorder = t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  recorder.onDown = [] { throw std::runtime_error("jammed"); };
  engine::LogCapture log(t.ui.world.log());
  t.ui.Tap(kLeft);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Click"}));
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("jammed"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("OnPointerDown of ui_test::PressRecorder on 'A'"), std::string::npos) << errors[0];
}

// The tap made while the event system is off is not kept for later: after enabling, the journal
// holds just the second tap.
TEST(PointerDispatch, NothingIsDispatchedWithoutAnEnabledEventSystem) {
  TwoTargets t;
  t.a.gameObject().AddComponent<PressRecorder>(t.journal);
  auto& events = *t.ui.world.FindObject("EventSystem")->GetComponent<engine::EventSystem>();
  events.SetEnabled(false);
  t.ui.Tap(kLeft);
  EXPECT_TRUE(t.journal.entries.empty());
  events.SetEnabled(true);
  t.ui.Tap(kLeft);
  EXPECT_EQ(t.journal.entries, (Entries{"A:Down", "A:Up", "A:Click"}));
  EXPECT_TRUE(events.IsPointerOverGameObject());
  t.ui.MoveMouse(kNowhere);
  EXPECT_FALSE(events.IsPointerOverGameObject());
}

/// Reads a flag in its Update, to see what a click of the same frame did.
class FlagReader : public engine::Component {
 public:
  // Must be set before the first frame, since Update dereferences it unchecked.
  bool* flag = nullptr;
  std::vector<bool> seen;
  void Update() override { seen.push_back(*flag); }
};

class Bare : public engine::Component {};

TEST(Button, ClicksWhileActiveAndInteractableBeforeTheFramesUpdates) {
  TwoTargets t;
  auto& button = t.a.gameObject().AddComponent<Button>();
  bool clicked = false;
  button.onClick.AddListener([&] { clicked = true; });
  auto& reader = t.ui.world.CreateObject("Reader").AddComponent<FlagReader>();
  reader.flag = &clicked;

  t.ui.Press(kLeft);
  t.ui.Release(kLeft);
  // The click lands at the UI stage, before the Update of its own frame.
  EXPECT_EQ(reader.seen, (std::vector<bool>{false, true}));

  const struct {
    const char* what;
    std::function<void()> setUp;
  } blocked[] = {
      {"not interactable", [&] { button.interactable = false; }},
      {"component disabled", [&] { button.SetEnabled(false); }},
      {"object inactive", [&] { button.gameObject().SetActive(false); }},
  };
  for (const auto& c : blocked) {
    clicked = false;
    c.setUp();
    t.ui.Tap(kLeft);
    EXPECT_FALSE(clicked) << c.what;
    // Undoes all three settings whichever was changed, so a case cannot pass because of the one
    // before it.
    button.interactable = true;
    button.SetEnabled(true);
    button.gameObject().SetActive(true);
  }
  t.ui.Tap(kLeft);
  EXPECT_TRUE(clicked);
}

// Adding the Button is enough to tie targetGraphic to the Image on the same object. After the
// release the pointer still rests on it, hence Highlighted and not Normal.
TEST(Button, TintStateFollowsHoverPressAndInteractable) {
  TwoTargets t;
  auto& button = t.a.gameObject().AddComponent<Button>();
  using State = engine::Selectable::SelectionState;
  EXPECT_EQ(button.targetGraphic.Get(), &t.a);
  EXPECT_EQ(button.currentSelectionState(), State::Normal);
  t.ui.MoveMouse(kLeft);
  EXPECT_EQ(button.currentSelectionState(), State::Highlighted);
  t.ui.Press(kLeft);
  EXPECT_EQ(button.currentSelectionState(), State::Pressed);
  EXPECT_EQ(button.stateColor(), button.colors.pressedColor);
  t.ui.Release(kLeft);
  EXPECT_EQ(button.currentSelectionState(), State::Highlighted);
  t.ui.MoveMouse(kNowhere);
  EXPECT_EQ(button.currentSelectionState(), State::Normal);
  button.interactable = false;
  EXPECT_EQ(button.stateColor(), button.colors.disabledColor);
}

// Listeners run in the order they were added, and the throw in the second does not keep the others
// from running.
TEST(UiEvent, WiredCallsThenListenersInOrderAndAThrowingListenerIsOnlyLogged) {
  TwoTargets t;
  auto& button = t.a.gameObject().AddComponent<Button>();
  Entries calls;
  button.onClick.AddListener([&] { calls.push_back("first"); });
  button.onClick.AddListener([&] { throw std::runtime_error("listener failed"); });
  const int third = button.onClick.AddListener([&] {
    calls.push_back("third");
    // Added during the click: runs from the next click on.
    button.onClick.AddListener([&] { calls.push_back("late"); });
  });
  auto& owner = t.ui.world.CreateObject("Owner").AddComponent<Bare>();
  button.onClick.AddListener(owner, [&] { calls.push_back("owned"); });

  engine::LogCapture log(t.ui.world.log());
  t.ui.Tap(kLeft);
  EXPECT_EQ(calls, (Entries{"first", "third", "owned"}));
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("listener failed"), std::string::npos);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("onClick of Button on 'A'"), std::string::npos);

  calls.clear();
  // By now the third listener has added "late" once. Taking it out by its id leaves that one in
  // place and stops further copies from being added.
  button.onClick.RemoveListener(third);
  // The owned listener is not removed by hand: it goes with the object of the component it was
  // added with.
  t.ui.world.Destroy(owner.gameObject());
  t.ui.Frame();
  t.ui.Tap(kLeft);
  EXPECT_EQ(calls, (Entries{"first", "late"}));

  calls.clear();
  button.onClick.RemoveAllListeners();
  t.ui.Tap(kLeft);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ui_test
