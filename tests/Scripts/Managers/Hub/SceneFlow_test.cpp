/*
 * Covers what happens around scene changes: which states make the SceneController load a scene,
 * whether injected services are the same instances in the menu and the level, and how
 * FirebaseSetup reacts to its dependency check. Loads are deferred to the end of the frame, so the
 * tests raise a state, step a frame and only then look at the active scene.
 */
#include "Scripts/Managers/SceneController.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Firebase/FirebaseSetup.h"
#include "Scripts/Managers/FxManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/InputManager.h"
#include "Scripts/Managers/MoneyManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingAnalytics.h"
#include "services/Scripts/Managers/PelkoSdk.h"

/// Asks the container for every shared service.
class ServiceConsumer : public engine::Component {
 public:
  static void Describe(engine::Schema<ServiceConsumer>& s) {
    // The container fills these fields when the component is spawned. The installer test compares
    // them with the managers found by name, so a second instance of a manager would show up as a
    // different pointer.
    s.Inject(&ServiceConsumer::sdk)
        .Inject(&ServiceConsumer::gameManager)
        .Inject(&ServiceConsumer::soundManager)
        .Inject(&ServiceConsumer::fxManager)
        .Inject(&ServiceConsumer::moneyManager)
        .Inject(&ServiceConsumer::inputManager);
  }
  engine::Ref<pelko::PelkoSdk> sdk;
  engine::Ref<GameManager> gameManager;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<FxManager> fxManager;
  engine::Ref<MoneyManager> moneyManager;
  engine::Ref<InputManager> inputManager;
};
ENGINE_COMPONENT(ServiceConsumer);

namespace {

using larnwick::testing::Harness;

GameManager& Hub(Harness& h) { return h.Get<GameManager>("GameManager"); }

TEST(SceneController, StartLoadsTheLevelAndRestartTheMenuWithTimeRunning) {
  Harness h;
  ASSERT_TRUE(h.BootGame());
  h.Frames(3);
  // This reference does not keep the object alive. It turns false once the menu scene is unloaded,
  // which is how the test sees the load happen.
  auto menuObject = engine::MakeRef(h.world().FindObject("SceneController"));
  // Time is stopped beforehand to tell the two states apart: startGame leaves the scale at 0,
  // while restartGame sets it back to 1 at once, before its load takes place.
  h.world().SetTimeScale(0.0f);
  Hub(h).UpdateGameState(GameState::startGame);
  EXPECT_TRUE(menuObject) << "the load happens at the end of the frame";
  h.Frames(1);
  EXPECT_FALSE(menuObject);
  EXPECT_EQ(h.world().activeScene().buildIndex(), 1);
  EXPECT_EQ(h.world().timeScale(), 0.0f) << "starting leaves the time scale alone";

  Hub(h).UpdateGameState(GameState::restartGame);
  EXPECT_EQ(h.world().timeScale(), 1.0f);
  h.Frames(1);
  EXPECT_EQ(h.world().activeScene().buildIndex(), 0);
  EXPECT_TRUE(h.Errors().empty());
}

TEST(SceneController, OtherStatesAndADisabledControllerLoadNothing) {
  Harness h;
  ASSERT_TRUE(h.BootGame());
  h.Frames(3);
  for (GameState state : {GameState::win_one_chapter, GameState::lose, GameState::mainMenu, GameState::initGame}) {
    Hub(h).UpdateGameState(state);
  }
  h.world().FindObject("SceneController")->GetComponent<SceneController>()->SetEnabled(false);
  // The same raise loads the level when the controller is enabled, so staying in scene 0 shows
  // that a disabled one no longer reacts.
  Hub(h).UpdateGameState(GameState::startGame);
  // A load would take effect at the end of this frame; checking earlier would pass even if one had
  // been requested.
  h.Frames(1);
  EXPECT_EQ(h.world().activeScene().buildIndex(), 0);
  EXPECT_NE(h.world().FindObject("SceneController"), nullptr);
}

TEST(Installers, EveryComponentInEveryScenePutsTheOneInstanceOfEachManagerInItsFields) {
  Harness h;
  ASSERT_TRUE(h.BootGame());
  auto expectShared = [&](ServiceConsumer& c) {
    EXPECT_EQ(c.sdk.Get(), &h.Get<pelko::PelkoSdk>("PelkoSdk"));
    EXPECT_EQ(c.gameManager.Get(), &h.Get<GameManager>("GameManager"));
    EXPECT_EQ(c.soundManager.Get(), &h.Get<SoundManager>("SoundManager"));
    EXPECT_EQ(c.fxManager.Get(), &h.Get<FxManager>("FxManager"));
    EXPECT_EQ(c.moneyManager.Get(), &h.Get<MoneyManager>("MoneyManager"));
    EXPECT_EQ(c.inputManager.Get(), &h.Get<InputManager>("InputManager"));
  };
  expectShared(h.Spawn<ServiceConsumer>("in the menu"));
  // A second consumer in the same scene would expose a container that makes a new manager for each
  // request.
  expectShared(h.Spawn<ServiceConsumer>("beside it"));
  h.Frames(3);
  Hub(h).UpdateGameState(GameState::startGame);
  h.Frames(1);
  ASSERT_EQ(h.world().activeScene().buildIndex(), 1);
  // The managers are looked up afresh on each call, so this compares the level's fields with the
  // instances found after the load, not with pointers kept from the menu.
  expectShared(h.Spawn<ServiceConsumer>("in the level"));
  EXPECT_TRUE(h.Errors().empty());
}

TEST(FirebaseSetup, KeepsTheAppOnSuccessAndLogsOneErrorOtherwise) {
  for (auto status : {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableUpdateRequired}) {
    Harness h;
    // Set before booting, so that both checks see the chosen status.
    h.analytics().SetStatus(status);
    ASSERT_TRUE(h.BootGame());
    h.Frames(5);
    auto& setup = h.Get<FirebaseSetup>("FirebaseSetup");
    bool ok = status == engine::DependencyStatus::Available;
    EXPECT_EQ(setup.hasApp(), ok);
    // Two independent checks: the services start-up's and the scene's.
    EXPECT_EQ(h.analytics().checks(), 2);
    // Each failing check logs one error of its own, so two checks give two.
    EXPECT_EQ(h.Errors().size(), ok ? 0u : 2u);
    if (!ok) {
      EXPECT_EQ(h.Errors()[0], "Could not resolve all Firebase dependencies: UnavailableUpdateRequired");
    }
  }
}

}  // namespace
