/*
 * Boots small generated scenes through the Harness and checks when and how LocalisationText
 * replaces the text of a label on its own object. The components wait for the services after boot,
 * so the tests count frames: the label still holds its editor text after two frames and the
 * translation after the third. The scenes are written as JSON to the temporary folder and passed
 * to Boot next to the real project scene.
 */
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"

namespace {

using larnwick::testing::Harness;

/// A scene of labels: each object carries the given label kinds and a key.
std::filesystem::path LabelScene(const std::string& name, const std::string& objects) {
  // The name becomes part of the file name, so tests running side by side need different ones. The
  // stream is a temporary that closes at the end of its statement, so the file is complete before
  // Boot reads it.
  auto file = std::filesystem::temp_directory_path() / ("larnwick-labels-" + name + ".json");
  std::ofstream(file) << "{\"objects\": [" << objects << "]}";
  return file;
}

// The name and key are pasted in without escaping, so they must not contain quotes or backslashes.
std::string LabelObject(const std::string& name, const std::string& key, bool rich, bool legacy) {
  std::string components = "{\"type\": \"LocalisationText\", \"fields\": {\"_key\": \"" + key + "\"}}";
  if (rich) components += ", {\"type\": \"Label\", \"fields\": {\"text\": \"editor\"}}";
  if (legacy) components += ", {\"type\": \"LegacyLabel\", \"fields\": {\"text\": \"editor\"}}";
  return "{\"name\": \"" + name + "\", \"components\": [" + components + "]}";
}

TEST(LocalisationText, FillsItsLabelOnceTheServicesAreReadyInTheirLanguage) {
  for (auto [lang, expected] : {std::pair{"en", "Play"}, std::pair{"ru", "Играть"}}) {
    Harness::Options options;
    options.language = lang;
    Harness h(options);
    // "START" and "start" must give the same translation, so key lookup ignores case. Bare has no
    // label to fill, and that must not log an error.
    auto scene = LabelScene(lang, LabelObject("Both", "START", true, true) + "," +
                                      LabelObject("Legacy", "start", false, true) + "," +
                                      LabelObject("Bare", "start", false, false));
    ASSERT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {scene}));
    auto& both = h.Object("Both");
    h.Frames(2);
    EXPECT_EQ(both.GetComponent<engine::Label>()->text(), "editor");
    h.Frames(1);
    EXPECT_EQ(both.GetComponent<engine::Label>()->text(), expected);
    EXPECT_EQ(both.GetComponent<engine::LegacyLabel>()->text(), "editor") << "only the rich-text label is filled";
    EXPECT_EQ(h.Get<engine::LegacyLabel>("Legacy").text(), expected);
    EXPECT_TRUE(h.Errors().empty());
  }
}

TEST(LocalisationText, AMissingKeyKeepsTheEditorTextAndLogsOneFailure) {
  Harness h;
  auto scene = LabelScene("missing", LabelObject("Label", "no_such_key", true, false));
  ASSERT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {scene}));
  // Ten frames go well past the third, so a component that retried its lookup every frame would
  // log more than one error.
  h.Frames(10);
  EXPECT_EQ(h.Get<engine::Label>("Label").text(), "editor");
  ASSERT_EQ(h.Errors().size(), 1u);
  EXPECT_NE(h.Errors()[0].find("no_such_key"), std::string::npos);
}

TEST(LocalisationText, ALabelDestroyedWhileWaitingDoesNothing) {
  Harness h;
  auto scene = LabelScene("destroyed", LabelObject("Label", "start", true, false));
  ASSERT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {scene}));
  h.Frames(1);
  // One frame in, the component is still waiting. The five frames that follow pass the moment at
  // which it would have filled the label.
  h.world().Destroy(h.Object("Label"));
  h.Frames(5);
  EXPECT_TRUE(h.Errors().empty());
}

}  // namespace
