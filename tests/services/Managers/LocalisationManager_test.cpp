/*
 * Checks key lookup, language fallback and token replacement of the localisation manager on two
 * small tables. The fixture builds a manager for one language and fills its dictionary, which
 * lookups depend on; Init is separate and only its announcement is tested.
 */
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using pelko::Language;
using pelko::LocalisationDataSO;

std::vector<LocalisationDataSO> Tables() {
  return {
      {"first", {{"Start", "Play", "Играть"}, {"only_en", "", "Только"}, {"greet", "Hi {T0} and {T1}", ""}}},
      {"second", {{"START", "Go", "Вперёд"}, {"ru_empty", "English", ""}}},
  };
}

struct Fixture {
  engine::Log log;
  std::vector<LocalisationDataSO> tables = Tables();
  pelko::LocalisationManager Make(Language language) {
    pelko::LocalisationManager manager(language, tables, log);
    manager.CreateDictionary();
    return manager;
  }
};

TEST(LocalisationManager, LooksKeysUpIgnoringCaseAndTheFirstRowWins) {
  Fixture f;
  auto english = f.Make(Language::English);
  EXPECT_EQ(english.GetText("start"), "Play");
  EXPECT_EQ(english.GetText("sTaRt"), "Play");
  EXPECT_EQ(f.Make(Language::Russian).GetText("START"), "Играть");
}

TEST(LocalisationManager, FallsBackToEnglishOnlyFromAnEmptyRussianText) {
  Fixture f;
  EXPECT_EQ(f.Make(Language::Russian).GetText("ru_empty"), "English");
  // There is no fallback the other way: the empty English text is returned although a Russian one
  // exists.
  EXPECT_EQ(f.Make(Language::English).GetText("only_en"), "");
}

TEST(LocalisationManager, ReplacesTokenMarkersInOrderAndLeavesTheRest) {
  Fixture f;
  auto manager = f.Make(Language::English);
  EXPECT_EQ(manager.GetText("greet", {"Ann", "Bo"}), "Hi Ann and Bo");
  EXPECT_EQ(manager.GetText("greet", {"Ann"}), "Hi Ann and {T1}");
  // Tokens are replaced one after another on the running result: {T0} gives "Hi {T1} and {T1}",
  // then {T1} gives "Hi Bo and Bo".
  EXPECT_EQ(manager.GetText("greet", {"{T1}", "Bo"}), "Hi Bo and Bo");
}

TEST(LocalisationManager, AMissingKeyFailsAndInitAnnounces) {
  Fixture f;
  engine::LogCapture capture(f.log);
  auto manager = f.Make(Language::English);
  manager.Init();
  EXPECT_THROW(manager.GetText("nowhere"), pelko::KeyNotFound);
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Localisation Manager Init"}));
}

TEST(LocalisationManager, UpperCasesCyrillicKeysToo) {
  // ё lies outside the contiguous а to я range in Unicode, so a fixed offset for that range would
  // miss it.
  EXPECT_EQ(pelko::LocalisationManager::UpperKey("ключ ё z"), "КЛЮЧ Ё Z");
}

}  // namespace
