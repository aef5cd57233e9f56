/*
 * Pins down the JSON form of a PlayerData record in both directions: the exact text ToJson writes,
 * and how FromJson fills a record from text that is partial, differently cased or of the wrong
 * type. FromJson starts from the defaults and overwrites what the text names, so many checks
 * compare against a freshly built PlayerData. The tests share no state.
 */
#include "services/Scripts/SaveSystem/PlayerData.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using pelko::PlayerData;

// The comma goes in front of every item but the first, so Repeat("false", 3) gives
// "false,false,false" and a count of 0 gives an empty string.
std::string Repeat(const std::string& item, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + item;
  return list;
}

TEST(PlayerData, ANewRecordSavesAsTheCompactJsonOfItsDefaults) {
  // The whole string is compared, so member order and spacing count too. One true plus 18 false
  // makes 19 hair entries; hats come to 36 and backpacks to 15.
  std::string expected = "{\"coin\":100,\"selectHair\":0,\"selectHat\":0,\"selectBackpack\":0,"
                         "\"hairUnlocked\":[true," + Repeat("false", 18) + "],"
                         "\"hatUnlocked\":[true," + Repeat("false", 35) + "],"
                         "\"backpackUnlocked\":[true," + Repeat("false", 14) + "],"
                         "\"materials\":[\"#FFD29B\",\"#0021FD\",\"#000000\",\"#124296\",\"#C35D09\"],"
                         "\"colorPickers\":[" + Repeat("true", 5) + "],"
                         "\"chestRemainingTimes\":[" + Repeat("0.0", 10) + "],"
                         "\"cheeseCount\":0}";
  EXPECT_EQ(PlayerData().ToJson(), expected);
}

TEST(PlayerData, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
  PlayerData record;
  // Five values replace the ten defaults, so the comparison after reading also shows that the
  // array is not padded back to ten.
  record.chestRemainingTimes = {12.3f, 300.0f, 0.0f, 299.98334f, 1e-7f};
  std::string json = record.ToJson();
  EXPECT_NE(json.find("[12.3,300.0,0.0,299.98334,1e-07]"), std::string::npos) << json;
  EXPECT_EQ(PlayerData::FromJson(json), record);
}

TEST(PlayerData, ReadingKeepsDefaultsForMissingMembersAndStoredArrayLengths) {
  // "COIN" reaches coin because names match whatever their case, and the unknown "extra" is passed
  // over.
  PlayerData read = PlayerData::FromJson(R"({"COIN": 5, "hairUnlocked": [true, true, false], "extra": 1})");
  EXPECT_EQ(read.coin, 5);
  EXPECT_EQ(read.hairUnlocked, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(read.hatUnlocked, PlayerData().hatUnlocked);
  EXPECT_EQ(read.materials, PlayerData().materials);
  // Whole numbers are accepted for the float array.
  EXPECT_EQ(PlayerData::FromJson(R"({"chestRemainingTimes": [1, 2.5]})").chestRemainingTimes,
            (std::vector<float>{1.0f, 2.5f}));
  // A null empties an array, whereas leaving the member out keeps its defaults.
  EXPECT_TRUE(PlayerData::FromJson(R"({"hatUnlocked": null})").hatUnlocked.empty());
}

TEST(PlayerData, AMemberThatDoesNotFitItsFieldFailsTheRead) {
  // 3000000000 is a whole number but lies above 2147483647, the 32-bit signed limit. The last text
  // fails although its first coin fits, since the later "Coin" is read as well.
  for (const char* text : {R"([1, 2])", R"({"coin": "abc"})", R"({"coin": 1.5})", R"({"coin": null})",
                           R"({"coin": 3000000000})", R"({"hairUnlocked": [1]})", R"({"materials": "x"})",
                           R"({"chestRemainingTimes": [null]})", R"({"coin": "5.0"})", R"({"coin": ""})",
                           R"({"chestRemainingTimes": ["soon"]})", R"({"coin": 5, "Coin": "abc"})"}) {
    EXPECT_THROW(PlayerData::FromJson(text), pelko::RecordReadError) << text;
  }
}

TEST(PlayerData, EveryMemberSetsItsFieldInTheOrderOfTheText) {
  EXPECT_EQ(PlayerData::FromJson(R"({"coin": 5, "COIN": 7})").coin, 7);
  EXPECT_EQ(PlayerData::FromJson(R"({"Coin": 7, "coin": 5})").coin, 5);
}

TEST(PlayerData, NumberFieldsTakeAnyNumberAndTextsThatHoldOne) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  PlayerData record;
  record.chestRemainingTimes = {kLargest, -kLargest};
  // The shortest form of the largest float, 3.4028235e+38, is slightly above its exact value, so
  // reading must not turn it into infinity.
  EXPECT_EQ(PlayerData::FromJson(record.ToJson()), record);

  // Numbers beyond the float range are clamped to the nearest limit instead of failing, unlike an
  // oversized coin.
  PlayerData read = PlayerData::FromJson(R"({"coin": " -12 ", "chestRemainingTimes": [1e300, -1e39, "2.5", "+4"]})");
  EXPECT_EQ(read.coin, -12);
  EXPECT_EQ(read.chestRemainingTimes, (std::vector<float>{kLargest, -kLargest, 2.5f, 4.0f}));
}

}  // namespace
