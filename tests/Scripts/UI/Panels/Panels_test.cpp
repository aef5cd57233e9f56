/*
 * Raises game states on the hub of a booted level and checks which panels show, what becomes of
 * the time scale and when the retry button appears. Subscribers react inside UpdateGameState, so
 * most checks follow it directly; frames are run where a wait or a reload has to pass. Shown asks
 * whether an object is visible with all its parents, while activeSelf reads the object's own flag,
 * and several tests depend on that difference.
 */
#include <gtest/gtest.h>

#include "PanelScenes.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace panels_test {
namespace {

TEST(LoseMenu, ALossShowsThePanelAndStopsTimeAndTheRetryButtonFollowsTwoRealSecondsLater) {
  Game g(true);
  EXPECT_FALSE(g.Shown("LosePanel"));
  EXPECT_FALSE(g.Get("RetryButton").activeSelf());

  g.hub().UpdateGameState(GameState::lose);
  EXPECT_TRUE(g.Shown("LosePanel"));
  EXPECT_EQ(g.h.world().timeScale(), 0.0f) << "set before the broadcast returns";
  EXPECT_FALSE(g.Shown("RetryButton"));

  // Two seconds are 120 frames at 60 a second. After 119 the button must still be hidden, and the
  // 120th shows it. As deltaTime is zero throughout, a wait counted in scaled time would never
  // end.
  g.h.Frames(g.Seconds(2.0f) - 1);
  EXPECT_FALSE(g.Shown("RetryButton"));
  EXPECT_EQ(g.h.world().time().deltaTime, 0.0f) << "time stands still while the wait runs";
  g.h.Frames(1);
  EXPECT_TRUE(g.Shown("RetryButton"));
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

TEST(LoseMenu, AContinueHidesThePanelAtOnceAndTheRetryWaitStillEnds) {
  Game g(true);
  g.hub().UpdateGameState(GameState::lose);
  g.h.Frames(30);
  g.hub().UpdateGameState(GameState::continueGame);
  EXPECT_FALSE(g.Shown("LosePanel"));
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);

  // The 30 frames already run count towards the wait, so 90 more complete the 120.
  g.h.Frames(g.Seconds(2.0f) - 30);
  // The button's own flag is on, yet its hidden panel keeps it from being visible, which is why
  // the two checks differ.
  EXPECT_TRUE(g.Get("RetryButton").activeSelf()) << "the wait belongs to the lose menu, not to the panel";
  EXPECT_FALSE(g.Shown("RetryButton"));

  // A second loss finds the button's own flag set: it shows with the panel, no new wait.
  g.hub().UpdateGameState(GameState::lose);
  EXPECT_TRUE(g.Shown("RetryButton"));
  EXPECT_EQ(g.h.world().timeScale(), 0.0f);
}

TEST(LoseMenu, ASecondLossBeforeTheButtonShowsStillShowsItTwoSecondsAfterTheFirst) {
  Game g(true);
  g.hub().UpdateGameState(GameState::lose);
  g.h.Frames(60);
  g.hub().UpdateGameState(GameState::continueGame);
  g.hub().UpdateGameState(GameState::lose);
  // 60 frames before the second loss and 60 after it make the 120 of the first wait. Had the
  // second loss started the wait again, the button would still be hidden here.
  g.h.Frames(60);
  EXPECT_TRUE(g.Shown("RetryButton"));
}

TEST(Panels, ContinueHidesTheLoseAndPausePanelsAndRunsTimeEvenWhenNeitherWasShown) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "both shown" : "neither shown");
    Game g(true);
    if (shown) {
      g.hub().UpdateGameState(GameState::pauseGame);
      g.hub().UpdateGameState(GameState::lose);
      EXPECT_TRUE(g.Shown("PausePanel"));
    }
    // Stopped by hand in both rounds. With no loss raised, time would otherwise be running already
    // and the last check would prove nothing.
    g.h.world().SetTimeScale(0.0f);
    g.hub().UpdateGameState(GameState::continueGame);
    EXPECT_FALSE(g.Shown("LosePanel"));
    EXPECT_FALSE(g.Shown("PausePanel"));
    EXPECT_EQ(g.h.world().timeScale(), 1.0f);
  }
}

TEST(Panels, PauseAndWinShowTheirPanelsAndLeaveTimeAlone) {
  Game g(true);
  g.hub().UpdateGameState(GameState::pauseGame);
  EXPECT_TRUE(g.Shown("PausePanel"));
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);
  g.h.Frames(1);
  EXPECT_GT(g.h.world().time().deltaTime, 0.0f) << "play goes on behind the pause panel";

  // The same broadcast is repeated from a stopped clock: a scale that stays at 1 and then at 0
  // shows that pausing writes no value of its own.
  g.h.world().SetTimeScale(0.0f);
  g.hub().UpdateGameState(GameState::pauseGame);
  EXPECT_EQ(g.h.world().timeScale(), 0.0f);
  // Time runs again before the win, so that the check after it can tell whether winning stops
  // time.
  g.h.world().SetTimeScale(1.0f);

  g.hub().UpdateGameState(GameState::win_one_chapter);
  EXPECT_TRUE(g.Shown("WinPanel"));
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);
  // Nothing hides the win panel again for the rest of the scene.
  for (GameState state : {GameState::continueGame, GameState::lose, GameState::restartGame}) {
    // Restarting is in the list too: the broadcast by itself does not hide the panel.
    g.hub().UpdateGameState(state);
    EXPECT_TRUE(g.Shown("WinPanel"));
  }
}

TEST(Panels, OtherStatesChangeNoPanelAndNoTimeScale) {
  Game g(true);
  for (GameState state : {GameState::cheese, GameState::initGame, GameState::startGame, GameState::resetPositionRat,
                          GameState::interShow, GameState::boostBox, GameState::mainMenu}) {
    // No frame runs between the broadcasts, so what is tested is the immediate answer of the
    // subscribers, summed over all these states.
    g.hub().UpdateGameState(state);
  }
  for (const char* panel : {"LosePanel", "WinPanel", "PausePanel"}) EXPECT_FALSE(g.Shown(panel)) << panel;
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);
}

TEST(Panels, AReloadedLevelStartsWithHiddenPanelsAndAHiddenRetryButton) {
  Game g(true);
  g.hub().UpdateGameState(GameState::lose);
  g.hub().UpdateGameState(GameState::win_one_chapter);
  g.h.Frames(g.Seconds(2.0f) + 1);
  ASSERT_TRUE(g.Shown("RetryButton"));
  // The loss left time stopped. It is set to 1 here so that the last check of this test can show
  // that the final loss did not stop it.
  g.h.world().SetTimeScale(1.0f);
  g.h.world().LoadScene(1);
  g.h.Frames(1);
  for (const char* hidden : {"LosePanel", "WinPanel", "PausePanel", "RetryButton"}) {
    // The own flag is read, because a retry button left on would look hidden anyway under a hidden
    // lose panel.
    EXPECT_FALSE(g.Get(hidden).activeSelf()) << hidden;
  }
  // A disabled lose menu hears nothing.
  g.Get("LoseScreen").SetActive(false);
  g.hub().UpdateGameState(GameState::lose);
  EXPECT_FALSE(g.Get("LosePanel").activeSelf());
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);
}

TEST(Options, ThePanelStartsHiddenInTheMenu) {
  Game g(false);
  EXPECT_FALSE(g.Get("OptionsPanel").activeSelf());
  EXPECT_FALSE(g.Get("CoinsPopupPanel").activeSelf());
  // The start button is the counter-check: the menu itself is up, and just these two panels are
  // off.
  EXPECT_TRUE(g.Shown("StartButton"));
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

TEST(Templates, EveryObjectLoadsAndEveryLabelFindsItsTextInBothLanguages) {
  struct Case {
    const char* language;
    const char* retry;
    const char* toMenu;
  };
  for (const Case& c : {Case{"en", "Retry", "Main menu"}, Case{"ru", "Заново", "Главное меню"}}) {
    SCOPED_TRACE(c.language);
    for (bool inLevel : {false, true}) {
      // The menu and the level hold different templates, so each language needs a boot into both.
      Game g(inLevel, c.language);
      // Showing everything starts the labels of the hidden panels too; a key missing
      // from the tables would be logged as an error.
      for (const auto& object : g.h.world().activeScene().objects()) object->SetActive(true);
      // The labels that were just switched on need frames to start and look up their text before
      // errors are counted.
      g.h.Frames(2);
      EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
      if (inLevel) {
        // The caption is a Label on the button's first child, so a template that puts another
        // child before it breaks this lookup.
        EXPECT_EQ(g.Get("RetryButton").transform().children()[0]->gameObject().GetComponent<engine::Label>()->text(),
                  c.retry);
        EXPECT_EQ(g.Get("WinMenuButton").transform().children()[0]->gameObject().GetComponent<engine::Label>()->text(),
                  c.toMenu);
      }
    }
  }
}

}  // namespace
}  // namespace panels_test
