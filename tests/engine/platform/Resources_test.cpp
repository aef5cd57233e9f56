/*
 * Loads text files from a small resource tree built for the test, checking order, names, skipped
 * entries and refused folders. The fixture creates the tree in SetUp, after Resources has been
 * constructed, and the capture separates quiet empty results from logged ones.
 */
#include "engine/platform/Resources.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder whose name ends in .json; it must not be loaded as a file.
    fs::create_directories(root / "Localisation" / "nested.json");
    for (const char* name : {"b.json", "a.json", "B.json", "_x.json", "menu.level.json", "notes.txt"}) {
      test::WriteText(root / "Localisation" / name, std::string("text of ") + name);
    }
  }

  // Members initialise in declaration order, so root and log must stay above resources, which is
  // built from them.
  fs::path root = test::FreshFolder() / "Resources";
  Log log;
  LogCapture capture{log};
  Resources resources{root, log};
};

TEST_F(ResourcesTest, LoadsEveryFileOfTheExtensionInByteOrderOfNames) {
  std::vector<ResourceText> loaded = resources.LoadAllText("Localisation");
  std::vector<std::string> names;
  for (const ResourceText& item : loaded) names.push_back(item.name);
  // Byte order puts 'B' (0x42) before '_' (0x5F) before 'a' (0x61). Just the last extension is
  // dropped, so "menu.level.json" becomes "menu.level".
  EXPECT_EQ(names, (std::vector<std::string>{"B", "_x", "a", "b", "menu.level"}));
  ASSERT_EQ(loaded.size(), 5u);
  EXPECT_EQ(loaded[2].text, "text of a.json");
  EXPECT_EQ(loaded[2].path, root / "Localisation" / "a.json");
  EXPECT_TRUE(capture.Lines().empty());

  std::vector<ResourceText> texts = resources.LoadAllText("Localisation", ".txt");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].name, "notes");
}

TEST_F(ResourcesTest, AMissingFolderIsEmptyWithoutAnError) {
  EXPECT_TRUE(resources.LoadAllText("Sounds").empty());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ResourcesTest, AnUnreadableFileIsLoggedAndSkipped) {
  // The link's target does not exist, so the entry is listed but cannot be opened.
  fs::create_symlink(root / "nowhere.json", root / "Localisation" / "c.json");
  std::vector<ResourceText> loaded = resources.LoadAllText("Localisation");
  EXPECT_EQ(loaded.size(), 5u);
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find("c.json"), std::string::npos);
}

TEST_F(ResourcesTest, AFolderOutsideTheRootIsRefused) {
  test::WriteText(root.parent_path() / "secret.json", "{}");
  for (const char* folder : {"..", "../", "Localisation/../..", "/etc", "/"}) {
    // Cleared per folder so that the count of one error belongs to this folder alone.
    capture.Clear();
    EXPECT_TRUE(resources.LoadAllText(folder).empty()) << folder;
    ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u) << folder;
    EXPECT_NE(capture.Texts(LogLevel::Error)[0].find(folder), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
