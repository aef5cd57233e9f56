/*
 * Drives SaveSystemWithData against an in-memory store and a captured log, checking what is kept
 * under "saveLocal" and which lines are logged. Load first checks the stored text: a failed check
 * gives the default record, while a passed one leads on to reading, which can still fail and then
 * sets the text aside under "saveLocal.unreadable". A new SaveFixture for each test or loop pass
 * keeps stored text and log lines from carrying over.
 */
#include "services/Scripts/SaveSystem/SaveSystemWithData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

using pelko::PlayerData;

// Member order matters: capture and saves are built from log, and saves from store, so both must
// be declared before their users and are destroyed after them.
struct SaveFixture {
  engine::Log log;
  engine::LogCapture capture{log};
  engine::MemoryPreferenceStore store;
  pelko::SaveSystemWithData saves{pelko::Platform::None, store, log};
};

TEST(SaveSystemWithData, TheCheckLogsOneWarningAndDecidesBetweenReadingAndDefaults) {
  // A coin of 100 is the default and means the stored text was not used; 5 and 7 can only come
  // from reading it.
  struct Case {
    const char* stored;
    const char* warning;
    int coin;
  } cases[] = {
      {"", "IsValidJson: false - IsNullOrWhiteSpace", 100},
      {"  \n\t", "IsValidJson: false - IsNullOrWhiteSpace", 100},
      {"{}", "IsValidJson: false - json has no value or object", 100},
      {"coin=5", "IsValidJson: false - json doesn't starts or ends with { or [ symbols", 100},
      {"{\"coin\": 5", "IsValidJson: false - json doesn't starts or ends with { or [ symbols", 100},
      {"{\"coin\": }", "IsValidJson: false - json cannot parse", 100},
      {"{\"coin\": 5} {}", "IsValidJson: false - json cannot parse", 100},
      {"{\"coin\": 5}", "IsValidJson: true", 5},
      {"  {\"coin\": 7}\n", "IsValidJson: true", 7},
  };
  for (const Case& c : cases) {
    SaveFixture f;
    // A case without text leaves the key unset, which covers loading from a store that holds no
    // record.
    if (*c.stored) f.store.SetString("saveLocal", c.stored);
    PlayerData loaded = f.saves.Load<PlayerData>();
    // Comparing with a one-element list also fails on any additional log line, whatever its level.
    EXPECT_EQ(f.capture.Texts(), (std::vector<std::string>{c.warning})) << c.stored;
    EXPECT_EQ(loaded.coin, c.coin) << c.stored;
    EXPECT_EQ(f.store.GetString("saveLocal"), c.stored) << "a load never writes";
  }
}

TEST(SaveSystemWithData, AnUnreadableRecordIsKeptAsideAndTheDefaultsAreUsed) {
  // Both texts are well-formed JSON and pass the check, so the failure comes from PlayerData: one
  // is an array instead of an object, the other has a coin that is not a number.
  for (const char* stored : {"[1, 2]", "{\"coin\":\"abc\"}"}) {
    SaveFixture f;
    f.store.SetString("saveLocal", stored);
    PlayerData loaded = f.saves.Load<PlayerData>();
    EXPECT_EQ(loaded, PlayerData());
    EXPECT_EQ(f.capture.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"IsValidJson: true"}));
    ASSERT_EQ(f.capture.Texts(engine::LogLevel::Error).size(), 1u) << stored;
    EXPECT_EQ(f.store.GetString("saveLocal.unreadable"), stored);
    // The next save writes a fresh record; the damaged one stays kept.
    f.saves.Save(loaded, true);
    EXPECT_EQ(f.store.GetString("saveLocal.unreadable"), stored);
  }
}

TEST(SaveSystemWithData, SaveThenLoadGivesTheRecordBackWhateverTheCloudFlag) {
  SaveFixture f;
  PlayerData record;
  record.coin = 42;
  record.hairUnlocked = {true, false, true};
  record.materials[2] = "#10203040";
  record.chestRemainingTimes[3] = 123.456f;
  f.saves.Save(record, false);
  std::string withoutPush = f.store.GetString("saveLocal");
  f.saves.Save(record, true);
  // The flag must not alter what is stored locally, so both saves have to leave identical text.
  EXPECT_EQ(f.store.GetString("saveLocal"), withoutPush);
  EXPECT_EQ(f.saves.Load<PlayerData>(), record);
}

TEST(SaveSystemWithData, InitLogsAndLoadsItsOwnCopy) {
  SaveFixture f;
  f.store.SetString("saveLocal", "{\"coin\": 9}");
  f.saves.Init();
  EXPECT_EQ(f.capture.Texts(), (std::vector<std::string>{"INIT SAVESYSTEM WITH DATA", "IsValidJson: true"}));
  // Here PlayerData is the member of the save system that Init fills, not the type; Load hands its
  // result back to the caller instead.
  EXPECT_EQ(f.saves.PlayerData.coin, 9);
}

TEST(SaveSystemWithData, ResetErasesEveryKeyAndTheNextSaveStoresTheRecordAgain) {
  SaveFixture f;
  // A key the save system does not write itself shows that the reset clears the whole store, not
  // just the record.
  f.store.SetString("other", "x");
  f.saves.Save(PlayerData(), true);
  f.saves.ResetData();
  EXPECT_FALSE(f.store.HasKey("saveLocal"));
  EXPECT_FALSE(f.store.HasKey("other"));
  // The same record is saved twice with a reset between. Skipping a save because nothing changed
  // since the last one would leave the store without a record here.
  f.saves.Save(PlayerData(), true);
  EXPECT_EQ(f.store.GetString("saveLocal"), PlayerData().ToJson());
}

}  // namespace
