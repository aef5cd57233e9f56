/*
 * Checks the order in which DataDirectory looks for a place to keep data: the flag, XDG_DATA_HOME,
 * HOME, and last the account's own home folder. Fake supplies the variables from a map, so a case
 * controls exactly which are set.
 */
#include "engine/platform/DataDirectory.h"

#include <map>

#include <gtest/gtest.h>

namespace engine {
namespace {

Environment Fake(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DataDirectory, TheFlagThenXdgDataHomeThenTheHomeFolder) {
  struct Case {
    std::optional<std::string> flag;
    std::map<std::string, std::string> environment;
    const char* expected;
  };
  // A flag is used as given, even when relative, with no program folder added; an empty one counts
  // as absent. XDG_DATA_HOME is passed over when empty or relative, and HOME then gets
  // ".local/share" added.
  const Case cases[] = {
      {"/tmp/run1", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/tmp/run1"},
      {"relative/dir", {{"HOME", "/home/p"}}, "relative/dir"},
      {"", {{"XDG_DATA_HOME", "/xdg"}}, "/xdg/larnwick"},
      {std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/larnwick"},
      {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/larnwick"},
      {std::nullopt,
       {{"XDG_DATA_HOME", "not/absolute"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/larnwick"},
      {std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/larnwick"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDirectory(c.flag, Fake(c.environment)), std::filesystem::path(c.expected)) << c.expected;
  }
}

TEST(DataDirectory, WithoutHomeTheAccountsHomeFolderIsUsed) {
  // The answer now depends on the real account running the test, so only the shape of the path can
  // be checked.
  std::filesystem::path folder = DataDirectory(std::nullopt, Fake({}));
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), "larnwick");
  EXPECT_EQ(folder.parent_path().filename(), "share");
}

}  // namespace
}  // namespace engine
