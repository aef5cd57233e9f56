/*
 * Generates sprites by name and judges them from their pixels: how many are solid, clear or in
 * between, and the mean colour of the solid ones. Measure does that counting for the shape and
 * colour tests. The atlas test uses freshly generated sprites as its reference and looks for the
 * same pixels in the packed sheet. Some images are also written out as PNG files, and a failed
 * write fails the test.
 */
#include "engine/render/SpriteGenerator.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/GlTestWindow.h"

namespace engine {
namespace {

struct Coverage {
  // Sorted by alpha: 0 is clear, 250 and up is opaque, 1 to 249 is edge.
  int opaque = 0, clear = 0, edge = 0;
  glm::vec3 meanColour{0.0f};  // over opaque pixels
};

Coverage Measure(const Bitmap& image) {
  Coverage c;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      glm::u8vec4 p = image.At(x, y);
      if (p.a == 0) {
        ++c.clear;
      } else if (p.a >= 250) {
        ++c.opaque;
        c.meanColour += glm::vec3(p) / 255.0f;
      } else {
        ++c.edge;
      }
    }
  }
  // With no opaque pixels the mean stays black instead of being divided by zero.
  if (c.opaque > 0) c.meanColour /= float(c.opaque);
  return c;
}

TEST(SpriteGenerator, EveryNamedSpriteIsAnAntiAliasedShapeOnTransparency) {
  ASSERT_EQ(SpriteNames().size(), 17u);
  std::set<std::size_t> distinct;
  for (std::string_view name : SpriteNames()) {
    SCOPED_TRACE(std::string(name));
    std::optional<Bitmap> image = GenerateSprite(name, 96);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->Valid());
    EXPECT_EQ(image->width, 96);
    Coverage c = Measure(*image);
    // 384 pixels, as many as four full rows.
    EXPECT_GT(c.clear, 96 * 4) << "a transparent margin";
    EXPECT_GT(c.edge, 24) << "soft edges";
    // The joystick base is a see-through disc, so it has no opaque pixels.
    if (name != "joystickBase") {
      EXPECT_GT(c.opaque, 96 * 96 / 10);
    }
    // Hashes the raw pixel bytes. Two names that drew the same picture would share one entry and
    // leave the set smaller than the name list.
    distinct.insert(std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(image->pixels.data()), image->pixels.size())));
    EXPECT_TRUE(WritePng(*image, test::ArtefactPath("sprite_" + std::string(name) + ".png")));
  }
  EXPECT_EQ(distinct.size(), SpriteNames().size());
  EXPECT_FALSE(GenerateSprite("dragon"));
  EXPECT_EQ(GenerateSprite("coin", 2)->width, 8) << "sizes are clamped";
}

TEST(SpriteGenerator, ColouredItemsShowTheirColour) {
  struct Hue {
    const char* name;
    // Used as an index into the mean colour vector.
    int strongest;  // 0 red, 1 green, 2 blue
    int weakest;
  };
  for (Hue h : {Hue{"keyRed", 0, 2}, Hue{"keyGreen", 1, 0}, Hue{"keyBlue", 2, 0}, Hue{"coin", 0, 2},
                Hue{"cheese", 0, 2}, Hue{"star", 0, 2}, Hue{"boostSpeed", 2, 0}}) {
    glm::vec3 mean = Measure(*GenerateSprite(h.name)).meanColour;
    // Adding 1 and 2 modulo 3 reaches the other two channels: for blue (2) these are 0 and 1.
    EXPECT_GT(mean[h.strongest], mean[(h.strongest + 1) % 3]) << h.name;
    EXPECT_GT(mean[h.strongest], mean[(h.strongest + 2) % 3]) << h.name;
    EXPECT_LT(mean[h.weakest], 0.6f * mean[h.strongest]) << h.name;
  }
  // The tintable shapes are pure white where solid.
  for (const char* white : {"circle", "roundedRect"}) {
    // Pixels with alpha 250 to 254 count as opaque as well, so their colour must be full white and
    // not darkened by their alpha.
    EXPECT_EQ(Measure(*GenerateSprite(white)).meanColour, glm::vec3(1.0f)) << white;
  }
}

TEST(SpriteGenerator, RoundedRectHasRoundCornersAndANineSliceBorderCoveringThem) {
  Bitmap image = *GenerateSprite("roundedRect", 128);
  EXPECT_EQ(image.At(0, 0).a, 0) << "the corner is cut";
  EXPECT_EQ(image.At(64, 64).a, 255);
  EXPECT_EQ(image.At(64, 2).a, 255) << "the straight edge reaches the margin";
  glm::vec4 border = SpriteBorder("roundedRect", 128);
  // Past the border along the diagonal the shape is solid, so stretching the middle is safe.
  int b = int(border.x);
  EXPECT_EQ(image.At(b, b).a, 255);
  EXPECT_EQ(image.At(b - 1, 0).a, 0);
  EXPECT_EQ(SpriteBorder("coin"), glm::vec4(0.0f));
}

TEST(SpriteAtlas, EverySpriteIsFoundWhereItsUvsSay) {
  // The same size as the sprites generated below, so pixels can be compared one for one.
  SpriteAtlas atlas = SpriteAtlas::Build(64);
  ASSERT_TRUE(atlas.texture());
  const Bitmap& sheet = atlas.texture()->image();
  EXPECT_EQ(atlas.Names().size(), SpriteNames().size());
  for (std::string_view name : SpriteNames()) {
    SCOPED_TRACE(std::string(name));
    std::optional<TextureRegion> sprite = atlas.Find(name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, atlas.texture());
    EXPECT_EQ(sprite->size, glm::vec2(64.0f));
    // uv y runs up from the bottom of the sheet; image rows run down from the top.
    int left = int(std::lround(sprite->uv.x * float(sheet.width)));
    int top = sheet.height - int(std::lround(sprite->uv.Top() * float(sheet.height)));
    Bitmap alone = *GenerateSprite(name, 64);
    // Two points lie off centre, where a flipped or shifted copy can differ even if the centre
    // matches.
    for (glm::ivec2 p : {glm::ivec2(32, 32), glm::ivec2(10, 50), glm::ivec2(50, 12)}) {
      EXPECT_EQ(sheet.At(left + p.x, top + p.y), alone.At(p.x, p.y));
    }
  }
  EXPECT_FALSE(atlas.Find("dragon"));
  EXPECT_GT(atlas.Find("roundedRect")->border.x, 0.0f);
  EXPECT_TRUE(WritePng(sheet, test::ArtefactPath("sprite_atlas.png")));
}

}  // namespace
}  // namespace engine
