/*
 * Checks how graphics present themselves: the fill range and aspect fitting of Image, which
 * graphics a canvas lists and a raycast hits, and how sprites get from names in scene files to
 * components. The first tests use a bare Image, the later ones a world with a canvas. The scene
 * tests write a JSON file, boot a world from it and then look at both the error log and the loaded
 * components, since a bad field is reported without failing the boot.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SceneFiles.h"
#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {
namespace {

using engine::Image;
using engine::LogLevel;

// NaN needs its own case: comparisons with it are false, so a plain pair of limit checks would let
// it through. It must read as 0, while the infinities go to the nearer limit.
TEST(Image, FillAmountIsAlwaysBetweenZeroAndOne) {
  const struct {
    float set;
    float expected;
  } cases[] = {
      {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {INFINITY, 1.0f}, {-INFINITY, 0.0f},
  };
  Image image;
  EXPECT_EQ(image.fillAmount(), 1.0f);
  for (const auto& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.expected) << c.set;
  }
}

// The sprite is scaled by the smaller of the two side ratios and centred. The 50 x 100 one fits at
// scale 1, leaving (200 - 50) / 2 = 75 on the left; the 100 x 25 one fits at scale 2 as 200 x 50,
// leaving 25 below and above. With preserveAspect off the rect is used whole.
TEST(Image, PreserveAspectFitsTheSpriteInsideTheRect) {
  Image image;
  const engine::Rect wide{{0, 0}, {200, 100}};
  EXPECT_EQ(image.DrawRect(wide), wide);
  image.preserveAspect = true;
  image.sprite = std::make_shared<const engine::Sprite>("tall", glm::vec2(50, 100));
  EXPECT_EQ(image.DrawRect(wide), (engine::Rect{{75, 0}, {50, 100}}));
  image.sprite = std::make_shared<const engine::Sprite>("flat", glm::vec2(100, 25));
  EXPECT_EQ(image.DrawRect(wide), (engine::Rect{{0, 25}, {200, 50}}));
}

TEST(Graphic, DisablingTheComponentHidesItAndKeepsTheObjectActive) {
  UiWorld ui;
  engine::Canvas& canvas = ui.MakeCanvas("Canvas");
  Image& panel = ui.MakeImage("Panel", canvas, {0, 0}, {200, 200});
  Image& icon = ui.MakeImage("Icon", panel, {0, 0}, {50, 50});
  auto& label = icon.gameObject().AddComponent<engine::Label>();
  auto& uiSystem = engine::UiSystem::Install(ui.world);

  // Parents are listed before their children, and components of one object in the order they were
  // added. The raycast goes the other way and returns the icon, which lies over the panel.
  EXPECT_EQ(canvas.Graphics(), (std::vector<engine::Graphic*>{&panel, &icon, &label}));
  EXPECT_EQ(uiSystem.Raycast({400, 300}), &icon.gameObject());

  // Icon and label sit on the same object, so both are switched off before the raycast is expected
  // to fall through to the panel.
  icon.SetEnabled(false);
  label.SetEnabled(false);
  EXPECT_TRUE(icon.gameObject().activeInHierarchy());
  EXPECT_FALSE(icon.IsDrawn());
  EXPECT_EQ(canvas.Graphics(), (std::vector<engine::Graphic*>{&panel}));
  EXPECT_EQ(uiSystem.Raycast({400, 300}), &panel.gameObject());

  // A disabled parent graphic leaves its children drawn.
  icon.SetEnabled(true);
  panel.SetEnabled(false);
  EXPECT_EQ(canvas.Graphics(), (std::vector<engine::Graphic*>{&icon}));

  canvas.SetEnabled(false);
  EXPECT_FALSE(icon.IsDrawn());
  EXPECT_EQ(uiSystem.Raycast({400, 300}), nullptr);
}

// One scene holds good and bad fields side by side. The unknown sprite on Broken gives a single
// error naming file, object, field and value, and the object itself still loads with no sprite. A
// null sprite, as on Blank, is a valid way to ask for none and logs nothing.
TEST(Sprite, SceneFilesNameSpritesAndAnUnknownNameIsALoadError) {
  SceneFiles files;
  UiWorld ui;
  ui.world.SetSceneList({{}, {files.Write("hud.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Coin", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [64, 64], "anchoredPosition": [10, 20]}},
        {"type": "Image", "fields": {"sprite": "coin", "color": [1, 0.5, 0, 1], "fillAmount": 2.5,
                                     "type": 2, "fillMethod": 0, "fillOrigin": 1, "fillClockwise": false}}]},
      {"name": "Panel", "components": [{"type": "Image", "fields": {"sprite": "roundedRect", "type": 1}}]},
      {"name": "Blank", "components": [{"type": "Image", "fields": {"sprite": null, "raycastTarget": false}}]},
      {"name": "Broken", "components": [{"type": "Image", "fields": {"sprite": "dragon"}}]},
      {"name": "Score", "components": [{"type": "Label", "fields": {"text": "<b>0</b>", "fontSize": 48,
                                                                     "alignment": 4, "wrapping": false}}]},
      {"name": "Old", "components": [{"type": "LegacyLabel", "fields": {"text": "plain"}}]}
    ]}
  ]})")}});
  // Has to be in place before Boot, which is when the errors are logged.
  engine::LogCapture log(ui.world.log());
  ASSERT_TRUE(ui.world.Boot());

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("hud.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("object 'Broken', Image.sprite"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("unknown sprite 'dragon'"), std::string::npos) << errors[0];

  const Image& coin = *ui.world.FindObject("Coin")->GetComponent<Image>();
  ASSERT_TRUE(coin.sprite);
  EXPECT_EQ(coin.sprite->name(), "coin");
  EXPECT_EQ(coin.sprite->size(), glm::vec2(128, 128));
  EXPECT_EQ(coin.color, glm::vec4(1, 0.5f, 0, 1));
  // The file says 2.5: loading obeys the same limit as SetFillAmount.
  EXPECT_EQ(coin.fillAmount(), 1.0f);
  // Scene files store enum values as plain numbers (type 2 is Filled, fillMethod 0 is Horizontal,
  // alignment 4 is MiddleCenter), so reordering those enums would change the meaning of existing
  // scenes.
  EXPECT_EQ(coin.type, Image::Type::Filled);
  EXPECT_EQ(coin.fillMethod, Image::FillMethod::Horizontal);
  EXPECT_EQ(coin.fillOrigin, 1);
  EXPECT_FALSE(coin.fillClockwise);
  // The anchored position (10, 20) puts the centre at (410, 320), and half of 64 off each side
  // gives (378, 288). The size comes from sizeDelta, not from the 128 x 128 sprite.
  EXPECT_EQ(coin.rectTransform()->ScreenRect(), (engine::Rect{{378, 288}, {64, 64}}));
  // One sprite object is shared by everyone who names it.
  EXPECT_EQ(coin.sprite, ui.world.Get<engine::SpriteLibrary>().Get("coin"));

  const Image& panel = *ui.world.FindObject("Panel")->GetComponent<Image>();
  EXPECT_TRUE(panel.sprite->hasBorder());
  EXPECT_EQ(panel.type, Image::Type::Sliced);
  EXPECT_FALSE(ui.world.FindObject("Blank")->GetComponent<Image>()->sprite);
  EXPECT_FALSE(ui.world.FindObject("Blank")->GetComponent<Image>()->raycastTarget);
  EXPECT_FALSE(ui.world.FindObject("Broken")->GetComponent<Image>()->sprite);

  const engine::Label& score = *ui.world.FindObject("Score")->GetComponent<engine::Label>();
  EXPECT_EQ(score.text(), "<b>0</b>");
  EXPECT_EQ(score.fontSize, 48.0f);
  EXPECT_EQ(score.alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(score.wrapping);
  // The rich-text label and the plain one are told apart.
  EXPECT_FALSE(ui.world.FindObject("Old")->GetComponent<engine::Label>());
  EXPECT_EQ(ui.world.FindObject("Old")->GetComponent<engine::LegacyLabel>()->text(), "plain");
}

// A plain World is used because UiWorld brings a sprite library with it. The message must blame
// the missing library, so that a set-up mistake is not taken for a misspelt name.
TEST(Sprite, AWorldWithoutASpriteLibraryCannotReadASpriteField) {
  SceneFiles files;
  engine::World world;
  world.SetSceneList({{}, {files.Write("s.json", R"({"objects": [
    {"name": "Icon", "components": [{"type": "Image", "fields": {"sprite": "coin"}}]}]})")}});
  engine::LogCapture log(world.log());
  ASSERT_TRUE(world.Boot());
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("sprite 'coin'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no SpriteLibrary"), std::string::npos) << errors[0];
}

TEST(SpriteLibrary, KnowsTheGameSpritesAndTakesNewOnes) {
  engine::SpriteLibrary library;
  for (const char* name : {"cheese", "keyGreen", "keyRed", "keyBlue", "plank", "coin", "lock", "adMark",
                           "boostSpeed", "boostBox", "circle", "roundedRect", "joystickBase", "joystickHandle",
                           "arrow", "hand", "star", "white"}) {
    auto sprite = library.Get(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->name(), name);
    EXPECT_TRUE(sprite->size() == glm::vec2(64) || sprite->size() == glm::vec2(128)) << name;
  }
  // Lookup is case-sensitive, and an unknown name gives an empty pointer.
  EXPECT_FALSE(library.Get("Coin"));
  library.Add(std::make_shared<const engine::Sprite>("banner", glm::vec2(320, 50)));
  EXPECT_EQ(library.Get("banner")->size(), glm::vec2(320, 50));
}

}  // namespace
}  // namespace ui_test
