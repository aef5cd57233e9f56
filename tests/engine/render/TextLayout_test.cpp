/*
 * Lays out text with real fonts and checks line breaks, run positions, sizes and colours, then the
 * texture cache for drawn strings. The fixture opens a FontCache before each of its tests, and
 * both the layout calls and the expected values take their metrics from it. Expectations are
 * therefore built from measured widths, line skips and ascents instead of fixed pixel numbers.
 * Positions have y running upwards, so earlier lines have the larger y.
 */
#include "engine/render/TextLayout.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = FontCache::Open();
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use fonts_
    // without checking it.
    ASSERT_TRUE(opened) << opened.error;
    fonts_ = std::move(*opened.value);
  }

  // Measures with the default size and style the layout tests use, so box widths follow whatever
  // font was opened.
  float Width(const std::string& text, int size = 20, FontStyle style = {}) {
    return float(fonts_->Get(size, style)->Measure(text).x);
  }

  // Destroyed after the test body's locals, so a TextCache built on it goes first.
  std::unique_ptr<FontCache> fonts_;
};

TEST(FontCache, OpeningAMissingFontFailsNamingTheFile) {
  auto opened = FontCache::Open("/no/such/font.ttf");
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.error.find("/no/such/font.ttf"), std::string::npos) << opened.error;
}

TEST_F(TextLayoutTest, WrapBreaksBetweenWordsSoNoLinePassesTheBox) {
  const std::string text = "one two three four five six";
  // Two pixels of slack let the first three words fit, but not a fourth.
  float boxWidth = Width("one two three") + 2.0f;
  TextLayout wrapped = LayoutRichText(*fonts_, text, {boxWidth, 200.0f}, 20.0f, {}, true);
  ASSERT_EQ(wrapped.lineCount, 2);
  ASSERT_EQ(wrapped.runs.size(), 2u);
  EXPECT_EQ(wrapped.runs[0].text, "one two three");
  EXPECT_EQ(wrapped.runs[1].text, "four five six");
  EXPECT_LE(wrapped.size.x, boxWidth);
  EXPECT_GT(wrapped.runs[0].position.y, wrapped.runs[1].position.y) << "first line on top";

  TextLayout unwrapped = LayoutRichText(*fonts_, text, {boxWidth, 200.0f}, 20.0f, {}, false);
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_GT(unwrapped.size.x, boxWidth);

  // A word wider than the box overflows on its own line rather than vanishing.
  TextLayout overflow = LayoutRichText(*fonts_, "a extraordinarily b", {Width("ab"), 200.0f}, 20.0f, {}, true);
  // The lines are "a", "extraordinarily" and "b", so the long word is the middle run.
  ASSERT_EQ(overflow.lineCount, 3);
  EXPECT_EQ(overflow.runs[1].text, "extraordinarily");
}

TEST_F(TextLayoutTest, LineBreaksAndBrStartNewLinesAndEmptyLinesTakeHeight) {
  TextLayout layout = LayoutRichText(*fonts_, "a\nb<br>c\n\nd", {500.0f, 500.0f}, 20.0f, {}, true);
  // The lines are a, b, c, an empty one and d. The empty line has no run, which leaves four runs,
  // with c at index 2 and d at index 3.
  EXPECT_EQ(layout.lineCount, 5);
  ASSERT_EQ(layout.runs.size(), 4u);
  float lineSkip = float(fonts_->Get(20)->LineSkip());
  EXPECT_FLOAT_EQ(layout.size.y, 5.0f * lineSkip);
  EXPECT_FLOAT_EQ(layout.runs[2].position.y - layout.runs[3].position.y, 2.0f * lineSkip) << "blank line between c and d";
}

struct AlignCase {
  TextAlignment alignment;
  float x;  // expected left of the run, as a share of the free width
  float y;  // expected bottom of the line box, as a share of the free height
};

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInTheBox) {
  const glm::vec2 box(300.0f, 100.0f);
  const AlignCase cases[] = {
      {{HorizontalAlignment::Left, VerticalAlignment::Top}, 0.0f, 1.0f},
      {{HorizontalAlignment::Center, VerticalAlignment::Middle}, 0.5f, 0.5f},
      {{HorizontalAlignment::Right, VerticalAlignment::Bottom}, 1.0f, 0.0f},
      {{HorizontalAlignment::Right, VerticalAlignment::Top}, 1.0f, 1.0f},
  };
  for (const AlignCase& c : cases) {
    TextLayout layout = LayoutRichText(*fonts_, "Hi there", box, 20.0f, c.alignment, true);
    ASSERT_EQ(layout.runs.size(), 1u);
    const TextRun& run = layout.runs[0];
    Font* font = fonts_->Get(20);
    // A run's position is its lower-left corner. Adding its height gives the top, and one line
    // skip down from there is the bottom of the line box.
    float lineBottom = run.position.y + run.size.y - float(font->LineSkip());
    // Half a pixel of tolerance leaves room for positions rounded to whole pixels.
    EXPECT_NEAR(run.position.x, (box.x - run.size.x) * c.x, 0.5f);
    EXPECT_NEAR(lineBottom, (box.y - layout.size.y) * c.y, 0.5f);
  }
}

TEST_F(TextLayoutTest, RunsOfDifferentSizesAndStylesShareTheBaseline) {
  TextLayout layout = LayoutRichText(*fonts_, "small <size=40>BIG</size> <b>bold</b>", {800.0f, 100.0f}, 20.0f, {}, false);
  // "small ", "BIG", the lone space between the tags, and "bold".
  ASSERT_EQ(layout.runs.size(), 4u);
  EXPECT_EQ(layout.runs[1].pixelSize, 40);
  EXPECT_TRUE(layout.runs[3].style.bold);
  // The top of the run less the ascent of its own font. Runs of 20 and 40 pixels have different
  // heights, so their bottoms can't be compared directly.
  auto baseline = [&](const TextRun& run) {
    return run.position.y + run.size.y - float(fonts_->Get(run.pixelSize, run.style)->Ascent());
  };
  for (const TextRun& run : layout.runs) EXPECT_FLOAT_EQ(baseline(run), baseline(layout.runs[0])) << run.text;
  // Runs follow each other left to right without overlapping.
  for (std::size_t i = 1; i < layout.runs.size(); ++i) {
    EXPECT_FLOAT_EQ(layout.runs[i].position.x, layout.runs[i - 1].position.x + layout.runs[i - 1].size.x);
  }
  // Bold is drawn heavier (the face's advances may stay the same).
  auto ink = [&](FontStyle style) {
    long sum = 0;
    Bitmap image = *fonts_->Get(20, style)->Render("bold").value;
    // Adds up the alpha bytes, the fourth of each four-byte pixel.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) sum += image.pixels[i];
    return sum;
  };
  // Bold must have over a tenth more ink than regular.
  EXPECT_GT(ink({true, false}), ink({}) * 11 / 10);
}

TEST_F(TextLayoutTest, ScaleMultipliesTheFontAndSizeTagsAndIsClamped) {
  // The last argument is the scale: 20 becomes 40 for the plain text, and the tag's 10 becomes 20.
  TextLayout layout = LayoutRichText(*fonts_, "a<size=10>b</size>", {800.0f, 800.0f}, 20.0f, {}, false, 2.0f);
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].pixelSize, 40);
  EXPECT_EQ(layout.runs[1].pixelSize, 20);
  TextLayout huge = LayoutRichText(*fonts_, "<size=100000>x</size>", {800.0f, 800.0f}, 20.0f, {}, false);
  ASSERT_EQ(huge.runs.size(), 1u);
  EXPECT_EQ(huge.runs[0].pixelSize, FontCache::kMaxPixelSize);
}

TEST_F(TextLayoutTest, PlainTextKeepsTagsAndColouredRunsCarryTheirColour) {
  // The final false turns tag parsing off. Calls that leave it out get tags parsed.
  TextLayout plain = LayoutRichText(*fonts_, "<b>x</b>", {500.0f, 50.0f}, 20.0f, {}, false, 1.0f, false);
  ASSERT_EQ(plain.runs.size(), 1u);
  EXPECT_EQ(plain.runs[0].text, "<b>x</b>");

  TextLayout rich = LayoutRichText(*fonts_, "a<color=#00ff00>b</color>", {500.0f, 50.0f}, 20.0f, {}, false);
  ASSERT_EQ(rich.runs.size(), 2u);
  EXPECT_FALSE(rich.runs[0].hasColour);
  EXPECT_TRUE(rich.runs[1].hasColour);
  EXPECT_EQ(rich.runs[1].colour, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(TextLayoutTest, TextCacheRendersEachStringOnceAndForgetsTheLeastRecent) {
  // Room for two textures, so a third distinct key pushes one out.
  TextCache cache(*fonts_, 2);
  auto hello = cache.LineTexture("Hello", 20, {});
  ASSERT_TRUE(hello);
  EXPECT_GT(hello->width(), 0);
  EXPECT_EQ(cache.LineTexture("Hello", 20, {}), hello);
  EXPECT_EQ(cache.LinesDrawn(), 1u);
  EXPECT_NE(cache.LineTexture("Hello", 20, {true, false}), hello) << "style is part of the key";
  EXPECT_NE(cache.LineTexture("Hello", 21, {}), hello) << "size is part of the key";
  // Three different keys have been drawn by now, but only two textures are kept.
  EXPECT_EQ(cache.TextureCount(), 2u);
  EXPECT_EQ(cache.LinesDrawn(), 3u);

  // The plain 20 px string was the least recent, so it went and is drawn afresh.
  auto again = cache.LineTexture("Hello", 20, {});
  // hello still holds the old texture, so the new one can't reuse its address and the pointers
  // must differ.
  EXPECT_NE(again, hello);
  EXPECT_EQ(cache.LinesDrawn(), 4u);
  // Drawing the plain 20 px string again pushed out the bold one, leaving this one in the cache,
  // so no new drawing is counted.
  cache.LineTexture("Hello", 21, {});
  EXPECT_EQ(cache.LinesDrawn(), 4u) << "the 21 px string was used more recently than the bold one";
  EXPECT_EQ(hello->width(), again->width()) << "a texture outlives its eviction while held";

  // Empty text gives a null texture, so a caller must test the pointer before using it.
  EXPECT_EQ(cache.LineTexture("", 20, {}), nullptr);
}

}  // namespace
}  // namespace engine
