/*
 * Checks how JSON descriptions become materials and how renderers come to share them.
 * MaterialLibrary::Parse turns one text into a Material or an error, InstallMaterials loads a
 * folder of them into the world's library, and scene files then name a material in a MeshRenderer
 * field. The library hands out shared pointers, so several tests compare the pointers themselves:
 * reloading a folder or changing the scene must not replace an object that renderers hold. The
 * library is put into the world before Boot(), because names are resolved while the scene loads.
 */
#include "engine/scenerender/MaterialLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneRenderTest.h"
#include "engine/core/Scene.h"
#include "engine/render/RichText.h"
#include "engine/scenerender/MeshRenderer.h"

namespace scenerender_test {
namespace {

using engine::Material;
using engine::MaterialLibrary;
using ::testing::HasSubstr;

TEST(MaterialLibrary, ReadsEachMemberAndKeepsTheDefaultsOfMissingOnes) {
  std::string error;
  std::optional<Material> full =
      MaterialLibrary::Parse(R"({"colour": "#FF800040", "specular": 0.5, "shininess": 8, "unlit": true})", error);
  ASSERT_TRUE(full) << error;
  // Eight hex digits are read as red, green, blue and alpha: 80 is 128 and 40 is 64, each divided
  // by 255.
  EXPECT_EQ(full->colour, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
  EXPECT_EQ(full->specular, 0.5f);
  EXPECT_EQ(full->shininess, 8.0f);
  EXPECT_TRUE(full->unlit);

  std::optional<Material> partial = MaterialLibrary::Parse(R"({"colour": "#FFD29B"})", error);
  ASSERT_TRUE(partial) << error;
  // Six digits leave alpha at 1. D2 is 210 and 9B is 155.
  EXPECT_EQ(partial->colour, glm::vec4(1.0f, 210.0f / 255.0f, 155.0f / 255.0f, 1.0f));
  // Compared with a fresh Material and not with a number, so the test follows a changed default.
  EXPECT_EQ(partial->specular, Material{}.specular);
  EXPECT_FALSE(partial->unlit);
}

// Covers wrong types, values out of range and misspelt members. A specular of 1.5 and a shininess
// of 0 are refused, not clamped, and "color" is an error instead of being silently ignored.
TEST(MaterialLibrary, SaysWhichMemberOfADescriptionIsWrong) {
  const struct {
    const char* text;
    const char* complaint;
  } cases[] = {
      {R"({"colour": "red"})", "\"colour\""},
      {R"({"colour": "#12345"})", "\"colour\""},
      {R"({"colour": 3})", "\"colour\""},
      {R"({"specular": 1.5})", "\"specular\""},
      {R"({"shininess": 0})", "\"shininess\""},
      {R"({"unlit": "yes"})", "\"unlit\""},
      {R"({"color": "#FFFFFF"})", "unknown member \"color\""},
      {R"(["#FFFFFF"])", "JSON object"},
      {R"({"colour": )", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(MaterialLibrary::Parse(c.text, error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.complaint)) << c.text;
    EXPECT_FALSE(error.empty()) << c.text;
  }
}

// The material's name is the file name without its extension. One unreadable description is logged
// and skipped while the others still load, and the text file is not even tried, so there is just
// one error.
TEST(MaterialLibrary, LoadsAFolderByFileNameAndSkipsAFileItCannotRead) {
  TempFolder folder;
  folder.Write("wood.json", R"({"colour": "#8B5A2B"})");
  folder.Write("glass.json", R"({"colour": "#FFFFFF80"})");
  folder.Write("broken.json", R"({"colour": "#XYZ"})");
  folder.Write("notes.txt", "not a material");
  TestWorld t;
  MaterialLibrary& library = engine::InstallMaterials(t.world, folder.dir);

  // The names come back sorted, although wood was written first.
  EXPECT_EQ(library.Names(), (std::vector<std::string>{"glass", "wood"}));
  EXPECT_FLOAT_EQ(library.Get("glass")->colour.a, 128.0f / 255.0f);
  auto errors = t.log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("broken.json"));
  EXPECT_THAT(errors[0], HasSubstr("\"colour\""));

  // Loading again keeps the objects meshes hold, with the file's values.
  std::shared_ptr<Material> wood = library.Get("wood");
  // Overwritten so that the last check can tell a real reload from an untouched object: 8B5A2B
  // must come back as 139, 90, 43.
  wood->colour = glm::vec4(0.0f);
  // A second install finds the library already in the world and fills that one again.
  EXPECT_EQ(&engine::InstallMaterials(t.world, folder.dir), &library);
  EXPECT_EQ(library.Get("wood"), wood);
  EXPECT_EQ(wood->colour, glm::vec4(139.0f / 255.0f, 90.0f / 255.0f, 43.0f / 255.0f, 1.0f));
}

TEST(MaterialLibrary, TheGamesMaterialsAllLoadWithTheCharactersDefaultColours) {
  TestWorld t;
  MaterialLibrary& library = engine::InstallMaterials(t.world, std::filesystem::path(LARNWICK_ASSETS_DIR) / "materials");
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(t.log.Texts(engine::LogLevel::Error).empty()) << t.log.Texts(engine::LogLevel::Error).front();
  // These colours repeat what the asset files say, so changing one of these materials means
  // changing its row here too.
  const struct {
    const char* name;
    const char* colour;
  } character[] = {{"body", "#FFD29B"}, {"shirt", "#0021FD"}, {"pant", "#000000"}, {"boot", "#124296"}, {"hair", "#C35D09"}};
  for (const auto& c : character) {
    ASSERT_TRUE(library.Get(c.name)) << c.name;
    EXPECT_EQ(library.Get(c.name)->colour, *engine::ParseColour(c.colour)) << c.name;
  }
}

// Both scenes hold the same object, so the renderer after the load is a new one that must find the
// old material.
TEST(MaterialLibrary, EveryRendererNamingAMaterialSharesOneObjectAcrossSceneLoads) {
  TempFolder folder;
  std::filesystem::create_directories(folder.dir / "materials");
  folder.Write("materials/body.json", R"({"colour": "#FFD29B"})");
  const char* scene = R"({"objects": [
    {"name": "Character", "components": [{"type": "MeshRenderer", "fields": {"material": "body"}}]}
  ]})";
  TestWorld t;
  MaterialLibrary& library = engine::InstallMaterials(t.world, folder.dir / "materials");
  t.world.SetSceneList({{}, {folder.Write("menu.json", scene), folder.Write("level.json", scene)}});
  ASSERT_TRUE(t.world.Boot());
  // Looks the object up anew on each call, since a pointer kept from the first scene would not be
  // valid after the load.
  auto rendererOf = [&] { return t.world.FindObject("Character")->GetComponent<engine::MeshRenderer>(); };
  std::shared_ptr<Material> body = library.Get("body");
  EXPECT_EQ(rendererOf()->material, body);

  // The colour set at run time outlives the scene, because the material belongs to the library and
  // a scene load does not read its file again.
  body->colour = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  t.world.LoadScene(1);
  // The requested scene is loaded by the time the next frame has run.
  t.Frames(1);
  EXPECT_EQ(t.world.activeScene().buildIndex(), 1);
  EXPECT_EQ(rendererOf()->material, body);
  EXPECT_EQ(rendererOf()->material->colour, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(t.log.Texts(engine::LogLevel::Error).empty());
}

// Both runs fail to resolve the name, once with an empty library and once with none. Boot() still
// succeeds and the object still exists; its renderer is merely left without a material.
TEST(MaterialLibrary, AnUnknownNameOrAMissingLibraryIsALoadErrorNamingTheMaterial) {
  TempFolder folder;
  auto scene = folder.Write("menu.json", R"({"objects": [
    {"name": "Statue", "components": [{"type": "MeshRenderer", "fields": {"material": "marble"}}]}
  ]})");
  for (bool withLibrary : {true, false}) {
    TestWorld t;
    if (withLibrary) t.world.Add(std::make_unique<MaterialLibrary>(t.world.log()));
    t.world.SetSceneList({{}, {scene}});
    ASSERT_TRUE(t.world.Boot());
    auto errors = t.log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'marble'"));
    // The message names the scene file too, so the faulty reference can be found.
    EXPECT_THAT(errors[0], HasSubstr("menu.json"));
    if (!withLibrary) {
      EXPECT_THAT(errors[0], HasSubstr("no MaterialLibrary"));
    }
    EXPECT_FALSE(t.world.FindObject("Statue")->GetComponent<engine::MeshRenderer>()->material);
  }
}

}  // namespace
}  // namespace scenerender_test
