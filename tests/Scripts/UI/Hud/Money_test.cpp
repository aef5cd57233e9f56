/*
 * Checks that the coin label follows the balance: at once on each change while enabled, and by
 * reading it afresh when enabled again.
 */
#include "Scripts/UI/Money.h"

#include <gtest/gtest.h>

#include "HudScene.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Label.h"

namespace {

using hud_test::HudScene;

TEST(Money, ShowsZeroUntilInitGameThenTheLoadedBalanceAndEveryChangeAtOnce) {
  HudScene s;
  // Written before the frames below, in which the record is loaded.
  s.h.store().SetString("saveLocal", "{\"coin\": 100}");
  engine::Label& label = s.Get<engine::Label>("CoinText");
  EXPECT_EQ(label.text(), "0") << "enabled before the record is loaded";
  s.h.Frames(3);
  ASSERT_TRUE(s.hub->HasPlayerData());
  EXPECT_EQ(label.text(), "100");
  s.money->SpendCoin(20);
  EXPECT_EQ(label.text(), "80");
  s.money->AddCoin(5);
  EXPECT_EQ(label.text(), "85");
}

TEST(Money, ADisabledLabelCatchesUpByReadingTheBalanceWhenEnabledAgain) {
  HudScene s;
  s.h.Frames(3);
  Money& money = s.Get<Money>("CoinText");
  engine::Label& label = s.Get<engine::Label>("CoinText");
  money.SetEnabled(false);
  s.money->AddCoin(40);
  EXPECT_EQ(label.text(), "100") << "the default record's balance, shown before it was disabled";
  money.SetEnabled(true);
  // 100 + 40, without a new change to the balance; the spend after it then shows that changes
  // arrive again.
  EXPECT_EQ(label.text(), "140");
  s.money->SpendCoin(1);
  EXPECT_EQ(label.text(), "139");
}

}  // namespace
