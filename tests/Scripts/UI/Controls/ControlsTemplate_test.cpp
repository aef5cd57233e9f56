#include "ControlsFixture.h"
#include "Scripts/UI/Input/FixedTouchField.h"
#include "engine/camera/OrbitRig.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"

namespace controls_test {
namespace {

/// The controls template under a phone canvas as the level places it, and the camera
/// rig with its drag receiver; the harness's 1920 x 1080 screen gives one canvas unit
/// per pixel.
const char* kLevel = R"(
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [
     {"type": "Canvas"},
     {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}],
   "children": [{"prefab": "UiControls"}]},
  {"name": "Rig", "components": [{"type": "OrbitRig"}, {"type": "TouchField"}]})";

struct TemplateFixture {
  Heard heard;
  larnwick::testing::Harness h;
  TempScene scene{kLevel};
  engine::World& w = h.world();
  engine::OrbitRig* rig = nullptr;

  explicit TemplateFixture(larnwick::testing::Harness::Options options) : h(std::move(options)) {
    EXPECT_EQ(w.Get<engine::Screen>().size(), glm::vec2(1920, 1080));
    EXPECT_TRUE(h.Boot(ProjectScene(), {scene.file}));
    // Nothing else turns the rig here: in the level the camera control clears these
    // names while the touch area is not held.
    rig = &h.Get<engine::OrbitRig>("Rig");
    rig->xAxis.SetName("");
    rig->yAxis.SetName("");
    h.Get<InputManager>("InputManager").OnCameraRotateChanged.Subscribe(&heard, &Heard::Rotate);
    h.Get<InputManager>("InputManager").OnPlayerMoveChanged.Subscribe(&heard, &Heard::Move);
    h.Get<GameManager>("GameManager").OnPlayerStateChanged.Subscribe(&heard, &Heard::Player);
  }
  bool Active(const char* name) { return h.Object(name).activeInHierarchy(); }
  std::string Text(const char* parent) {
    return h.Object(parent).GetComponentInChildren<engine::Label>(true)->text();
  }
  void Tap(glm::vec2 at) {
    h.input().MouseMove(at);
    h.input().MouseButton(0, true);
    h.Frames(1);
    h.input().MouseButton(0, false);
    h.Frames(1);
  }
};

larnwick::testing::Harness::Options Russian() {
  larnwick::testing::Harness::Options options;
  options.language = "ru";
  return options;
}

TEST(ControlsTemplate, LoadsUnderTheLevelCanvasWithTheTouchSetSelectedAndRussianTexts) {
  TemplateFixture f(Russian());
  EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors()[0];
  EXPECT_TRUE(f.Active("TouchFieldMobile"));
  EXPECT_FALSE(f.Active("TouchFieldPC"));
  EXPECT_TRUE(f.Active("Controls"));
  EXPECT_TRUE(f.Active("DragHint"));
  EXPECT_FALSE(f.Active("MoveHintPC"));
  f.h.Frames(3);
  EXPECT_EQ(f.Text("ButtonJump"), "Прыжок");
  EXPECT_EQ(f.Text("ButtonBox"), "Коробка");
  EXPECT_EQ(f.Text("DragHint"), "Проведи, чтобы осмотреться");
  // The keyboard hint is hidden from the start; shown, it is worded too.
  f.h.Object("MoveHintPC").SetActive(true);
  f.h.Frames(2);
  EXPECT_EQ(f.Text("MoveHintPC"), "Двигайся клавишами WASD или стрелками");
  EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors()[0];
}

TEST(ControlsTemplate, ButtonsStickAndDragAreaWorkThroughRealPointers) {
  TemplateFixture f({});
  f.h.Frames(1);
  // The buttons sit at the bottom-right: jump centred 260 px in from the corner.
  f.Tap({1660, 260});
  f.Tap({1790, 700});
  f.Tap({1790, 540});
  f.Tap({1360, 170});
  EXPECT_EQ(f.heard.playerStates, (std::vector<PlayerState>{PlayerState::jump, PlayerState::zoomIn,
                                                            PlayerState::zoomOut, PlayerState::boxSwitch}));

  // The stick, 360 px across, centred at (320, 300): 90 px right is half way.
  f.h.input().MouseMove({410, 300});
  f.h.input().MouseButton(0, true);
  f.h.Frames(1);
  EXPECT_NEAR(f.heard.moves.back().x, 0.5f, 1e-5f);
  EXPECT_NEAR(f.heard.moves.back().y, 0.0f, 1e-5f);
  f.h.input().MouseButton(0, false);
  f.h.Frames(1);

  // A drag on open ground hides the hint and turns the rig by what the area relays.
  f.h.input().MouseMove({800, 800});
  f.h.input().MouseButton(0, true);
  f.h.Frames(1);
  for (int i = 1; i <= 5; ++i) {
    f.h.input().MouseMove({800.0f + 20.0f * static_cast<float>(i), 800});
    f.h.Frames(1);
  }
  EXPECT_TRUE(f.h.Get<FixedTouchField>("TouchFieldMobile").pressed);
  EXPECT_FALSE(f.Active("DragHint"));
  ASSERT_EQ(f.heard.rotations.size(), 6u);
  float heading = 0.0f;
  float vertical = 0.5f;
  for (glm::vec2 drag : f.heard.rotations) {
    heading += 20.0f * drag.x * f.w.time().deltaTime;
    vertical -= 0.1f * drag.y * f.w.time().deltaTime;
  }
  EXPECT_GT(heading, 1.0f);
  EXPECT_NEAR(f.rig->xAxis.value, heading, 1e-4f);
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, vertical);
  EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors()[0];
}

TEST(ControlsTemplate, LosingHidesTheControlsAndContinuingBringsThemBackAcrossAReload) {
  TemplateFixture f({});
  auto& gameManager = f.h.Get<GameManager>("GameManager");
  gameManager.UpdateGameState(GameState::lose);
  EXPECT_FALSE(f.Active("Controls"));
  EXPECT_FALSE(f.Active("ButtonJump"));
  EXPECT_TRUE(f.Active("TouchFieldMobile")) << "only the on-screen controls go";
  gameManager.UpdateGameState(GameState::continueGame);
  EXPECT_TRUE(f.Active("Controls"));

  // The persistent hubs outlive the level: the old level's listeners leave with it.
  const std::size_t listeners = gameManager.OnGameStateChanged.size();
  f.w.LoadScene(0);
  f.h.Frames(2);
  EXPECT_EQ(gameManager.OnGameStateChanged.size(), listeners);
  gameManager.UpdateGameState(GameState::pauseGame);
  EXPECT_FALSE(f.Active("Controls"));
  EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors()[0];
}

}  // namespace
}  // namespace controls_test
