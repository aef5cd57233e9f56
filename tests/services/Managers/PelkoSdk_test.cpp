/*
 * Boots the game in a harness and checks the SDK facade's start-up, which is spread over frames.
 * Booting creates the facade and most managers, frame 1 initialises them and builds localisation,
 * and the ready flag follows in frame 2. Tests therefore boot first, run at least three frames,
 * and then query the facade, its log and the platform fakes. Other cases vary the language, the
 * localisation tables and the preference store to see which problems start-up survives.
 */
#include "services/Scripts/Managers/PelkoSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationManager.h"

namespace {

using larnwick::testing::Harness;

/// Samples the facade in its own per-frame callback, after the update pass.
class FacadeProbe : public engine::Component {
 public:
  // Must be set before the first frame runs, since Update uses it without a check.
  pelko::PelkoSdk* sdk = nullptr;
  std::vector<bool> initializedSeenInUpdate;
  void Update() override { initializedSeenInUpdate.push_back(sdk->IsInitialized()); }
};

pelko::PelkoSdk& Facade(Harness& h) { return h.Get<pelko::PelkoSdk>("PelkoSdk"); }

TEST(PelkoSdk, StartsUpOverThreeFramesAndLogsInOrder) {
  Harness h;
  ASSERT_TRUE(h.BootGame());
  pelko::PelkoSdk& sdk = Facade(h);
  // Created: the four managers exist, localisation does not.
  EXPECT_NO_THROW(sdk.SaveSystem());
  EXPECT_NO_THROW(sdk.AdManager());
  EXPECT_NO_THROW(sdk.LeaderboardManager());
  EXPECT_NO_THROW(sdk.AnaliticsManager());
  // The getter throws until localisation has been built, which happens in frame 1.
  EXPECT_THROW(sdk.LocalisationManager(), engine::NullReference);
  EXPECT_FALSE(sdk.IsMobile());
  auto& probe = h.world().CreateObject("probe").AddComponent<FacadeProbe>();
  probe.sdk = &sdk;

  h.Frames(1);  // frame 0
  EXPECT_TRUE(h.log().Texts().empty());
  h.Frames(1);  // frame 1: everything initialised but the flag
  EXPECT_NO_THROW(sdk.LocalisationManager());
  EXPECT_TRUE(sdk.IsMobile());
  EXPECT_EQ(h.application().targetFrameRate(), 60);
  EXPECT_TRUE(h.ads().bannerActive());
  // The managers are usable one frame before the flag says so; code that waits for the flag starts
  // in frame 2.
  EXPECT_FALSE(sdk.IsInitialized());
  h.Frames(1);  // frame 2
  // One sample for each of frames 0, 1 and 2: the flag is already visible to other components'
  // updates in the frame that sets it.
  EXPECT_EQ(probe.initializedSeenInUpdate, (std::vector<bool>{false, false, true}));
  // Compares the whole log, so an added, missing or reordered line fails the test.
  EXPECT_EQ(h.log().Texts(), (std::vector<std::string>{
                                 "INIT SAVESYSTEM WITH DATA",
                                 "IsValidJson: false - IsNullOrWhiteSpace",
                                 "Ad manager init",
                                 "Leaderboard Manager init",
                                 "Analitics Manager",
                                 "Localisation Manager Init",
                                 "Pelko_Empty_SDK_0.0.5 init",
                                 "IsValidJson: false - IsNullOrWhiteSpace",
                             }));
}

TEST(PelkoSdk, RussianOnlyForARussianSystemLanguage) {
  for (auto [lang, expected] : {std::pair{"ru", pelko::Language::Russian}, std::pair{"en", pelko::Language::English},
                                std::pair{"de", pelko::Language::English}}) {
    Harness::Options options;
    options.language = lang;
    Harness h(options);
    ASSERT_TRUE(h.BootGame());
    h.Frames(3);
    EXPECT_EQ(Facade(h).language, expected) << lang;
    // lang is a plain character pointer, so it is compared with a std::string to match the text
    // and not the address.
    EXPECT_EQ(Facade(h).LocalisationManager().GetText("start"), lang == std::string("ru") ? "Играть" : "Play");
  }
}

TEST(PelkoSdk, ReachesReadyWithoutAnyLocalisationTable) {
  Harness::Options options;
  // The test never creates this folder. Start-up must finish with an empty dictionary, and only
  // the lookup of a key fails.
  options.resources = std::filesystem::temp_directory_path() / "larnwick-no-resources";
  Harness h(options);
  ASSERT_TRUE(h.BootGame());
  h.Frames(3);
  EXPECT_TRUE(Facade(h).IsInitialized());
  EXPECT_THROW(Facade(h).LocalisationManager().GetText("start"), pelko::KeyNotFound);
}

TEST(PelkoSdk, AMalformedTableIsSkippedWithAnErrorNamingItsFile) {
  auto folder = std::filesystem::temp_directory_path() / "larnwick-bad-tables";
  // Clears what an earlier run may have left, since a failed ASSERT returns before the clean-up at
  // the end.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Localisation");
  std::ofstream(folder / "Localisation" / "a.json") << R"({"LocalisationList": [{"Key": "k", "EnglishText": "K"}]})";
  std::ofstream(folder / "Localisation" / "b.json") << "{ not json";
  Harness::Options options;
  options.resources = folder;
  Harness h(options);
  ASSERT_TRUE(h.BootGame());
  h.Frames(3);
  EXPECT_TRUE(Facade(h).IsInitialized());
  // The menu's labels fail on keys these tables lack; the tables give one error.
  std::vector<std::string> tableErrors;
  for (const std::string& error : h.Errors()) {
    if (error.find("Localisation table") != std::string::npos) tableErrors.push_back(error);
  }
  ASSERT_EQ(tableErrors.size(), 1u);
  EXPECT_NE(tableErrors[0].find("b.json"), std::string::npos);
  // Finding "k" through "K" shows that the good table was loaded even though its neighbour could
  // not be parsed.
  EXPECT_EQ(Facade(h).LocalisationManager().GetText("K"), "K");
  std::filesystem::remove_all(folder);
}

TEST(PelkoSdk, AFailingInitEndsTheStartUpForGood) {
  Harness h;
  // An unreadable preference store makes the save system's Init throw.
  struct BrokenStore : engine::PreferenceStore {
    // HasKey reports false, yet the error is still expected, so Init must read the string without
    // relying on HasKey.
    std::string GetString(const std::string&) const override { throw std::runtime_error("storage gone"); }
    void SetString(const std::string&, const std::string&) override {}
    bool HasKey(const std::string&) const override { return false; }
    void DeleteAll() override {}
  };
  // Put into the world before booting, so that the save system finds this store when it
  // initialises.
  h.world().Add<engine::PreferenceStore>(std::make_unique<BrokenStore>());
  ASSERT_TRUE(h.BootGame());
  // A normal start-up needs three frames; ten leave time for a retry to show itself.
  h.Frames(10);
  EXPECT_FALSE(Facade(h).IsInitialized());
  EXPECT_FALSE(h.ads().built());  // the managers after the failing one were never initialised
  // A successful start-up raises the rate to 60, so 30 shows that the step was not reached.
  EXPECT_EQ(h.application().targetFrameRate(), 30);
  // Exactly one error after ten frames means the failing step was not run again.
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_NE(h.Errors()[0].find("storage gone"), std::string::npos);
  EXPECT_FALSE(h.log().Contains("Pelko_Empty_SDK_0.0.5 init"));
}

}  // namespace
