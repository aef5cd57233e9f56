/*
 * Boots the HUD templates inside a full level and checks that the expected components sit on their
 * named objects, that the hints start hidden and that nothing is logged. A second test boots once
 * per language and brings up two hints in turn to read their translated text.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudScene.h"
#include "Scripts/UI/CheeseTexts.h"
#include "Scripts/UI/CollectUiEffect.h"
#include "Scripts/UI/Money.h"
#include "Scripts/UI/StateCounterUi.h"
#include "engine/ui/Label.h"

namespace {

using hud_test::HudScene;

TEST(HudTemplates, LoadIntoALevelWithEveryReferenceSetAndNothingLogged) {
  HudScene s;
  s.h.Frames(3);
  // The streamed `front()` is evaluated only when the check fails, and then there is an error to
  // read.
  EXPECT_TRUE(s.h.Errors().empty()) << s.h.Errors().front();
  EXPECT_TRUE(s.Object("GreenKey").GetComponent<GreenKeyUi>());
  EXPECT_TRUE(s.Object("RedKey").GetComponent<RedKeyUi>());
  EXPECT_TRUE(s.Object("BlueKey").GetComponent<BlueKeyUi>());
  EXPECT_TRUE(s.Object("Board").GetComponent<BoardUi>());
  EXPECT_TRUE(s.Object("Cheese").GetComponent<CheeseUi>());
  EXPECT_TRUE(s.Object("CheeseTexts").GetComponent<CheeseTexts>());
  EXPECT_TRUE(s.Object("CoinText").GetComponent<Money>());
  EXPECT_TRUE(s.Object("CollectPop").GetComponent<CollectUiEffect>());
  for (engine::Transform* hint : s.Object("CheeseTexts").transform().children()) {
    EXPECT_FALSE(hint->gameObject().activeSelf()) << hint->gameObject().name() << " is hidden in the scene";
  }
}

TEST(HudTemplates, CheeseHintsSpeakThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* first;
    const char* second;
  } cases[] = {
      {"en", "Cheese! Collect it all to open the last door", "Good nose! Keep looking for cheese"},
      {"ru", "Сыр! Собери весь, чтобы открыть последнюю дверь", "Отличный нюх! Ищи сыр дальше"},
  };
  for (const Case& c : cases) {
    larnwick::testing::Harness::Options options;
    // Set before the scene is built, since the harness takes its options when constructed.
    options.language = c.language;
    HudScene s(hud_test::kLevel, options);
    s.h.Frames(3);
    s.hub->UpdateGameState(GameState::cheese);
    s.h.Frames(2);
    EXPECT_EQ(s.Get<engine::Label>("CheeseHint1").text(), c.first) << c.language;
    // Three seconds at 60 frames each; together with the two frames above, the first hint is gone,
    // so the next cheese brings up the second.
    s.h.Frames(180);
    s.hub->UpdateGameState(GameState::cheese);
    s.h.Frames(2);
    EXPECT_EQ(s.Get<engine::Label>("CheeseHint2").text(), c.second) << c.language;
    EXPECT_TRUE(s.h.Errors().empty()) << c.language;
  }
}

}  // namespace
