/*
 * Exercises the on-screen buttons, which send player states to the game manager, and the
 * controller, which shows or hides the touch controls on the game states coming back from it.
 * Button presses are read through `heard` and the manager's stored state; controller steps are
 * read from the active flag of the controls object.
 */
#include "ControlsFixture.h"
#include "Scripts/UI/Input/MobileController.h"
#include "Scripts/UI/Input/MobileInputButton.h"
#include "engine/ui/Button.h"

namespace controls_test {
namespace {

using Type = MobileInputButton::ZoomButtonType;

TEST(MobileInputButton, AClickRaisesThePlayerStateOfItsTypeAndAnUnknownTypeNothing) {
  struct Case {
    Type type;
    std::vector<PlayerState> raised;
  };
  const Case cases[] = {
      {Type::buttonIn, {PlayerState::zoomIn}},
      {Type::buttonOut, {PlayerState::zoomOut}},
      {Type::jump, {PlayerState::jump}},
      {Type::box, {PlayerState::boxSwitch}},
      {static_cast<Type>(7), {}},
  };
  // A new fixture per case starts with an empty record, so `raised` is the whole of what one press
  // sent.
  for (const Case& c : cases) {
    ControlsFixture f;
    const PlayerState before = f.gameManager->PlayerState;
    engine::SceneObject& object = f.Element("Button", {100, 100}, {80, 80});
    auto& button = object.AddComponent<engine::Button>();
    f.Add<MobileInputButton>(object, [&](MobileInputButton& b) { b.type = c.type; });
    f.h.Frames(1);
    button.Press();
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(f.heard.playerStates, c.raised);
    EXPECT_EQ(f.gameManager->PlayerState, c.raised.empty() ? before : c.raised[0]) << "the hub stores it";
    EXPECT_TRUE(f.h.Errors().empty()) << "boxSwitch has no listener, and nothing fails";
  }
}

struct ControllerFixture : ControlsFixture {
  engine::SceneObject* ui = nullptr;
  MobileController* controller = nullptr;
  ControllerFixture() {
    engine::SceneObject& holder = h.world().CreateObject("MobileController");
    // The controls are a child of the holder, so hiding them leaves the controller itself active
    // and able to hear `continueGame`.
    ui = &h.world().CreateObject("Controls", &holder.transform());
    controller = &Add<MobileController>(holder, [&](MobileController& m) { m.ui = engine::MakeRef(ui); });
  }
  bool Shown() const { return ui->activeSelf(); }
};

TEST(MobileController, LoseAndPauseHideTheControlsUntilContinueGameShowsThemAgain) {
  ControllerFixture f;
  struct Step {
    GameState state;
    bool shown;
  };
  // The steps share one fixture and build on each other: `followRat` and `win_one_chapter` come
  // while the controls are hidden and must not bring them back.
  const Step steps[] = {
      {GameState::cheese, true},           {GameState::lose, false},
      {GameState::followRat, false},       {GameState::win_one_chapter, false},
      {GameState::continueGame, true},     {GameState::boostSpeed, true},
      {GameState::pauseGame, false},       {GameState::continueGame, true},
  };
  for (const Step& step : steps) {
    f.gameManager->UpdateGameState(step.state);
    EXPECT_EQ(f.Shown(), step.shown) << "after state " << static_cast<int>(step.state);
  }
}

TEST(MobileController, WhileDisabledItIgnoresTheStates) {
  ControllerFixture f;
  f.controller->SetEnabled(false);
  f.gameManager->UpdateGameState(GameState::lose);
  EXPECT_TRUE(f.Shown());
  // Enabling has to connect it again, or the pause below would leave the controls shown.
  f.controller->SetEnabled(true);
  f.gameManager->UpdateGameState(GameState::pauseGame);
  EXPECT_FALSE(f.Shown());
}

}  // namespace
}  // namespace controls_test
