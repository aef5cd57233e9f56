/*
 * Checks the movement vector that the handler raises once per frame from either the keyboard axes
 * or the on-screen stick. A keyboard axis away from zero takes precedence over the stick, and with
 * neither in use the vector is zero. The same handler hides the keyboard hint, at its creation and
 * again on a key press.
 */
#include "Scripts/UI/Input/MoveInputHandler.h"

#include "ControlsFixture.h"
#include "engine/ui/Joystick.h"

namespace controls_test {
namespace {

struct MoveFixture : ControlsFixture {
  engine::Joystick* joystick = nullptr;
  engine::SceneObject* hint = nullptr;
  MoveInputHandler* handler = nullptr;

  MoveFixture() {
    // A 200 x 200 stick centred at (150, 150): a press at (210, 230) reads (0.6, 0.8).
    engine::SceneObject& stick = Element("Joystick", {150, 150}, {200, 200});
    joystick = &Add<engine::Joystick>(stick, [&](engine::Joystick& j) {
      j.background = stick.GetComponent<engine::RectTransform>();
    });
    hint = &h.world().CreateObject("MoveHintPC");
    handler = &Add<MoveInputHandler>(h.world().CreateObject("Move"), [&](MoveInputHandler& m) {
      m.joystick = engine::RefTo(*joystick);
      m.tutorialMovePC = engine::MakeRef(hint);
    });
    // Moves the pointer off the stick and drops the vectors raised during setup, so the counts in
    // the tests start from zero.
    h.input().MouseMove({700, 500});
    h.Frames(1);
    heard.Clear();
  }
};

TEST(MoveInputHandler, WithoutKeysOrStickAZeroVectorIsRaisedInEveryFrame) {
  MoveFixture f;
  EXPECT_FALSE(f.hint->activeSelf()) << "the keyboard hint is hidden when the handler is created";
  f.h.Frames(5);
  EXPECT_EQ(f.heard.moves, std::vector<glm::vec2>(5, glm::vec2(0.0f)));
}

TEST(MoveInputHandler, TheStickIsRaisedUntilAKeyIsHeldThenTheKeyboardWins) {
  MoveFixture f;
  f.MouseDown({210, 230});
  ASSERT_EQ(f.heard.moves.size(), 1u);
  // The press is (60, 80) from the centre and half the stick's size is 100, hence 0.6 and 0.8.
  EXPECT_NEAR(f.heard.moves[0].x, 0.6f, 1e-5f);
  EXPECT_NEAR(f.heard.moves[0].y, 0.8f, 1e-5f);

  f.hint->SetActive(true);
  f.h.input().KeyDown(engine::Key::D);
  f.h.Frames(1);
  const float horizontal = f.h.input().GetAxis("Horizontal");
  ASSERT_GT(horizontal, 0.0f);
  ASSERT_EQ(f.heard.moves.size(), 2u) << "one vector per frame, never both sources";
  // The vertical part is 0, not the stick's 0.8: the keyboard replaces the whole vector even when
  // only one axis is held.
  EXPECT_EQ(f.heard.moves[1], glm::vec2(horizontal, 0.0f));
  EXPECT_FALSE(f.hint->activeSelf()) << "a key press hides the keyboard hint";

  // Released, the key's axis eases back to zero; the stick takes over once it is there.
  f.h.input().KeyUp(engine::Key::D);
  ASSERT_TRUE(f.h.FramesUntil([&] { return f.h.input().GetAxis("Horizontal") == 0.0f; }, 10));
  EXPECT_NEAR(f.heard.moves.back().x, 0.6f, 1e-5f);
  EXPECT_NEAR(f.heard.moves.back().y, 0.8f, 1e-5f);

  f.MouseUp({210, 230});
  EXPECT_EQ(f.heard.moves.back(), glm::vec2(0.0f)) << "a released stick raises zero";
}

}  // namespace
}  // namespace controls_test
