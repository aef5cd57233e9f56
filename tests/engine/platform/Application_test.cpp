/*
 * Checks the state Application holds for the program: frame rate, language, opened addresses and
 * the wish to quit. Variables come from a map through Fake, so the results do not depend on the
 * machine. The locale variables decide the language until an override is set, which then decides
 * alone.
 */
#include "engine/platform/Application.h"

#include <map>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The returned function owns the map, so it can outlive this call. A missing name gives nullopt,
// which keeps unset apart from set but empty.
Environment Fake(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Application, TheFrameRateIsThirtyUntilSet) {
  Application application(Fake({}));
  EXPECT_EQ(application.targetFrameRate(), 30);
  application.SetTargetFrameRate(60);
  EXPECT_EQ(application.targetFrameRate(), 60);
}

TEST(Application, TheLanguageComesFromTheFirstSetLocaleVariable) {
  struct Case {
    std::map<std::string, std::string> environment;
    SystemLanguage expected;
  };
  // LC_ALL goes before LC_MESSAGES and that before LANG, and an empty one counts as unset. The
  // language code is compared whole: "rup_RO" starts with "ru" but is Other. No variable, C and
  // POSIX all mean English.
  const Case cases[] = {
      {{}, SystemLanguage::English},
      {{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {{{"LANG", "ru"}}, SystemLanguage::Russian},
      {{{"LANG", "en_GB.UTF-8"}}, SystemLanguage::English},
      {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::Other},
      {{{"LANG", "rup_RO"}}, SystemLanguage::Other},
      {{{"LANG", "C"}}, SystemLanguage::English},
      {{{"LANG", "C.UTF-8"}}, SystemLanguage::English},
      {{{"LANG", "POSIX"}}, SystemLanguage::English},
      {{{"LANG", "uk_UA@euro"}}, SystemLanguage::Other},
      {{{"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}}, SystemLanguage::Russian},
      {{{"LC_ALL", "en_US"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ru_RU"}}, SystemLanguage::English},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU"}}, SystemLanguage::Russian},
  };
  for (const Case& c : cases) {
    Application application(Fake(c.environment));
    EXPECT_EQ(application.systemLanguage(), c.expected)
        << (c.environment.empty() ? std::string("(none)") : c.environment.begin()->second);
  }
}

TEST(Application, TheLanguageOverrideWinsOverTheEnvironment) {
  Application application(Fake({{"LANG", "ru_RU.UTF-8"}}));
  application.SetLanguageOverride("en");
  EXPECT_EQ(application.systemLanguage(), SystemLanguage::English);
  application.SetLanguageOverride("ru");
  EXPECT_EQ(application.systemLanguage(), SystemLanguage::Russian);
  // The override must be exactly "en" or "ru"; case and region are not adjusted. Empty text is an
  // override too: it gives Other and does not bring back the Russian of LANG.
  for (const char* other : {"de", "", "RU", "ru_RU"}) {
    application.SetLanguageOverride(other);
    EXPECT_EQ(application.systemLanguage(), SystemLanguage::Other) << other;
  }
}

TEST(Application, OpenedAddressesAreRecordedAndHandedToTheOpener) {
  Application application(Fake({}));
  // With no opener set the address is only recorded, and it is not replayed when an opener is
  // attached later.
  application.OpenURL("https://example.org/a");
  std::vector<std::string> opened;
  application.urlOpener = [&](const std::string& url) { opened.push_back(url); };
  application.OpenURL("https://example.org/b");
  EXPECT_EQ(application.openedUrls(),
            (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/b"}));
}

// RequestQuit returns as usual and leaves a flag to be read, so code after the call still runs.
TEST(Application, QuitIsOnlyRequested) {
  Application application(Fake({}));
  EXPECT_FALSE(application.quitRequested());
  application.RequestQuit();
  EXPECT_TRUE(application.quitRequested());
}

}  // namespace
}  // namespace engine
