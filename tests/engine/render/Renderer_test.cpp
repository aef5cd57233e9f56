/*
 * Renders small scenes and UI lists into an offscreen window and reads pixels back to check the
 * outcome. The fixture opens the window, creates the renderer and keeps a RenderList that tests
 * fill, render and then sample; most checks run under both the Core and the Gles profile. Pixel
 * coordinates start at the bottom left, whereas bitmaps and PNG files store the top row first.
 * Expected positions come from symmetry, from Camera's projection or from UI rectangles, and two
 * closing tests cover the window's events and its failure to open.
 */
#include "engine/render/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/engine/render/GlTestWindow.h"

namespace engine {
namespace {

using test::ArtefactPath;
using test::GlTestWindow;

// Compares red, green and blue in 8-bit steps and ignores alpha; the listener reports the actual
// colour on a mismatch.
MATCHER_P2(NearColour, expected, tolerance, "") {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(int(arg[i]) - int(expected[i])) > tolerance) {
      *result_listener << "is (" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ")";
      return false;
    }
  }
  return true;
}

glm::u8vec4 Bytes(glm::vec3 colour) {
  // Adding 0.5 before the cut to a whole number rounds to nearest: 0.5 becomes 127.5, then 128.
  // Full brightness gives 255.5, which still ends as 255.
  glm::vec3 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255};
}

const glm::vec4 kClear{0.0f, 0.0f, 0.0f, 1.0f};

class RendererTest : public ::testing::TestWithParam<GlProfile> {
 protected:
  // A missing GL context skips the test, but a renderer that cannot be made fails it. Either way
  // GoogleTest does not run the test body, so bodies can use gl_ without checking it.
  void SetUp() override {
    std::string why = gl_.OpenWindow(GetParam());
    if (!why.empty()) GTEST_SKIP() << "no GL context on this machine: " << why;
    // Makes sure the driver did not hand back the other kind of context, which would test one
    // profile twice.
    ASSERT_EQ(gl_.window->IsGles(), GetParam() == GlProfile::Gles) << gl_.window->ContextDescription();
    RenderStatus made = gl_.CreateRenderer();
    ASSERT_TRUE(made) << made.error;
    list_.clearColour = kClear;
  }

  glm::u8vec4 Pixel(int x, int y) {
    auto pixel = gl_.renderer->ReadPixel(x, y);
    // ASSERT cannot be used in a function that returns a value, so this records the failure and
    // carries on with zero.
    EXPECT_TRUE(pixel.has_value()) << "pixel (" << x << ", " << y << ") is outside the frame";
    return pixel.value_or(glm::u8vec4(0));
  }

  // Asked anew on each call because a test may resize the window.
  glm::ivec2 Size() const { return gl_.window->DrawableSize(); }

  // Creates a new mesh per call; a test that counts uploads must keep one and share it.
  std::shared_ptr<const Mesh> UnitBox() { return *Mesh::Create(MeshBuilder::Box(glm::vec3(1.0f))).value; }

  // Its renderer is declared after its window, so the renderer is destroyed first, while the
  // window still exists.
  GlTestWindow gl_;
  RenderList list_;
};

struct LitCase {
  const char* name;
  Lighting lighting;
  bool unlit;
  glm::vec3 light;  // what multiplies the material colour on the face towards the camera
};

TEST_P(RendererTest, BoxInFrontOfTheCameraShowsItsLitColourAtTheCentre) {
  const glm::vec3 colour(0.8f, 0.4f, 0.2f);
  Lighting sun;
  // The light travels along +Z and hits the front face, which looks towards -Z, head on: 0.5 from
  // the sun plus 0.25 ambient gives the expected 0.75.
  sun.sun = {{0.0f, 0.0f, 1.0f}, glm::vec3(1.0f), 0.5f};
  sun.ambient = glm::vec3(0.25f);
  Lighting bulb;
  // Turns the sun off so that the bulb and the ambient light are all that count.
  bulb.sun.intensity = 0.0f;
  bulb.ambient = glm::vec3(0.1f);
  bulb.pointLights.push_back({{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f}, 4.0f, 1.0f});
  // The front face is 2 m from the bulb: (1 − 2² / 4²)² = 0.5625.
  const LitCase cases[] = {
      {"sun facing the front face", sun, false, glm::vec3(0.75f)},
      {"point light in front", bulb, false, glm::vec3(0.1f + 0.5625f)},
      {"sun from behind leaves ambient", Lighting{{{0.0f, 0.0f, -1.0f}, glm::vec3(1.0f), 1.0f}, glm::vec3(0.3f), {}},
       false, glm::vec3(0.3f)},
      {"unlit ignores the lights", sun, true, glm::vec3(1.0f)},
  };
  auto material = std::make_shared<Material>();
  material->colour = glm::vec4(colour, 1.0f);
  // A highlight would be added on top and break the plain product of colour and light.
  material->specular = 0.0f;
  for (const LitCase& c : cases) {
    SCOPED_TRACE(c.name);
    material->unlit = c.unlit;
    list_.Clear();
    list_.lighting = c.lighting;
    list_.meshes.push_back({UnitBox(), material, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 3.0f})});
    gl_.renderer->Render(list_);
    glm::ivec2 size = Size();
    // For the bulb, red is 0.8 * 0.6625 = 0.53, which Bytes turns into 135; the tolerance of 3
    // absorbs shader rounding.
    EXPECT_THAT(Pixel(size.x / 2, size.y / 2), NearColour(Bytes(colour * c.light), 3));
    // The corner is past the box's edge, so the clear colour.
    EXPECT_THAT(Pixel(2, 2), NearColour(Bytes(glm::vec3(kClear)), 0));
  }
}

TEST_P(RendererTest, WorldIsLeftHandedPlusXRightPlusYUpPlusZAhead) {
  auto material = std::make_shared<Material>();
  material->colour = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  material->unlit = true;
  struct Placement {
    glm::vec3 position;
    int column;  // −1 left of centre, +1 right
    int row;     // −1 below centre, +1 above
  };
  for (Placement p : {Placement{{1.5f, 0.0f, 5.0f}, 1, 0}, Placement{{-1.5f, 0.0f, 5.0f}, -1, 0},
                      Placement{{0.0f, 1.2f, 5.0f}, 0, 1}, Placement{{0.0f, -1.2f, 5.0f}, 0, -1}}) {
    list_.Clear();
    list_.meshes.push_back({UnitBox(), material, glm::translate(glm::mat4(1.0f), p.position)});
    gl_.renderer->Render(list_);
    glm::ivec2 size = Size();
    glm::ivec2 centre = size / 2;
    // A fifth of the frame from the centre: at 320 by 240, column 1 samples (224, 120), and the
    // mirrored sample below is (96, 120).
    glm::ivec2 offset(p.column * size.x / 5, p.row * size.y / 5);
    EXPECT_THAT(Pixel(centre.x + offset.x, centre.y + offset.y), NearColour(glm::u8vec4(0, 255, 0, 255), 1))
        << "box at (" << p.position.x << ", " << p.position.y << ")";
    // The mirrored point must stay empty, so a flipped axis fails both checks.
    EXPECT_THAT(Pixel(centre.x - offset.x, centre.y - offset.y), NearColour(glm::u8vec4(0, 0, 0, 255), 0));
    // Behind the camera nothing shows.
  }
  list_.Clear();
  // Without clipping, the perspective division would turn a box behind the camera into a mirrored
  // image in front.
  list_.meshes.push_back({UnitBox(), material, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -3.0f})});
  gl_.renderer->Render(list_);
  EXPECT_THAT(Pixel(Size().x / 2, Size().y / 2), NearColour(glm::u8vec4(0, 0, 0, 255), 0));
}

TEST_P(RendererTest, SharedMaterialColourChangeShowsOnEveryMeshNextFrame) {
  auto material = std::make_shared<Material>();
  material->colour = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  material->unlit = true;
  std::shared_ptr<const Mesh> box = UnitBox();
  list_.meshes.push_back({box, material, glm::translate(glm::mat4(1.0f), {-1.0f, 0.0f, 5.0f})});
  list_.meshes.push_back({box, material, glm::translate(glm::mat4(1.0f), {1.0f, 0.0f, 5.0f})});
  glm::ivec2 size = Size();
  // A default camera gives the right pixels because this test leaves the list's camera untouched.
  glm::ivec2 left(Camera{}.WorldToScreenPoint({-1.0f, 0.0f, 5.0f}, size));
  glm::ivec2 right(Camera{}.WorldToScreenPoint({1.0f, 0.0f, 5.0f}, size));

  gl_.renderer->Render(list_);
  EXPECT_THAT(Pixel(left.x, left.y), NearColour(glm::u8vec4(255, 0, 0, 255), 1));
  // The list is not rebuilt, so the renderer has to read the colour through the shared material at
  // each Render and not keep what it saw earlier.
  material->colour = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  gl_.renderer->Render(list_);
  EXPECT_THAT(Pixel(left.x, left.y), NearColour(glm::u8vec4(0, 0, 255, 255), 1));
  EXPECT_THAT(Pixel(right.x, right.y), NearColour(glm::u8vec4(0, 0, 255, 255), 1));
  EXPECT_EQ(gl_.renderer->gpu().MeshCount(), 1u) << "one mesh drawn twice is uploaded once";
}

TEST_P(RendererTest, BlobShadowDarkensTheGroundAndParticlesShowFacingTheCamera) {
  // Looking straight down on a white floor.
  list_.camera.position = {0.0f, 6.0f, 0.0f};
  // The up direction is +Z because +Y would be parallel to the view and leave the rotation
  // undefined.
  list_.camera.rotation = glm::quatLookAtLH(glm::vec3(0.0f, -1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  auto white = std::make_shared<Material>();
  white->unlit = true;
  auto floor = *Mesh::Create(MeshBuilder::Plane({20.0f, 20.0f})).value;
  list_.meshes.push_back({floor, white, glm::mat4(1.0f)});
  // A small ball 1 m above the floor, so that its own outline does not cover the floor sampled
  // beside it.
  MeshDraw floating{*Mesh::Create(MeshBuilder::Sphere(0.1f)).value, white,
                    glm::translate(glm::mat4(1.0f), {1.5f, 1.0f, 0.0f})};
  list_.meshes.push_back(floating);
  // The camera looks straight down, so a particle standing upright would show just its edge; it
  // has to turn to be seen.
  list_.particles.push_back({{-1.5f, 1.0f, 0.0f}, 0.6f, 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}, nullptr});

  glm::ivec2 size = Size();
  // On the floor 0.35 m from the point below the ball: outside its 0.1 m radius but well within
  // the 0.8 m shadow set later.
  glm::ivec2 besideBall(list_.camera.WorldToScreenPoint({1.5f, 0.0f, 0.35f}, size));
  glm::ivec2 particle(list_.camera.WorldToScreenPoint({-1.5f, 1.0f, 0.0f}, size));
  gl_.renderer->Render(list_);
  EXPECT_THAT(Pixel(besideBall.x, besideBall.y), NearColour(glm::u8vec4(255), 0)) << "no shadow asked for";
  EXPECT_THAT(Pixel(particle.x, particle.y), NearColour(glm::u8vec4(255, 0, 0, 255), 2));

  // Index 1 is the ball. The change goes to the list's entry because push_back copied the local
  // one.
  list_.meshes[1].blobShadowRadius = 0.8f;
  gl_.renderer->Render(list_);
  glm::u8vec4 shaded = Pixel(besideBall.x, besideBall.y);
  // A range, not one value, since the shadow fades from its centre outwards.
  EXPECT_LT(shaded.r, 230);
  EXPECT_GT(shaded.r, 100) << "a soft shadow, not a black hole";
  // At 1.2 m this is past the 0.8 m radius, so the floor must be pure white again.
  glm::ivec2 farAway(list_.camera.WorldToScreenPoint({1.5f, 0.0f, 1.2f}, size));
  EXPECT_THAT(Pixel(farAway.x, farAway.y), NearColour(glm::u8vec4(255), 0)) << "beyond the shadow's radius";
}

TEST_P(RendererTest, GpuCopiesOfDroppedAssetsAreFreedBySweep) {
  auto material = std::make_shared<Material>();
  material->texture = *Texture::Create(Bitmap::Blank(4, 4)).value;
  list_.meshes.push_back({UnitBox(), material, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 3.0f})});
  gl_.renderer->Render(list_);
  GpuCache& gpu = gl_.renderer->gpu();
  EXPECT_EQ(gpu.MeshCount(), 1u);
  EXPECT_EQ(gpu.TextureCount(), 1u);
  // The list held the last reference to the mesh. The material is still held here, so its texture
  // has to be released separately before Sweep can find both unused.
  list_.Clear();
  material->texture.reset();
  gpu.Sweep();
  EXPECT_EQ(gpu.MeshCount(), 0u);
  EXPECT_EQ(gpu.TextureCount(), 0u);
}

TEST_P(RendererTest, UiQuadLandsOnItsPixelRectFromTheBottomLeftAtAnyWindowSize) {
  // With the world off, samples show either UI or the clear colour.
  list_.drawWorld = false;
  UiDraw quad;
  // Left, bottom, width and height in pixels. It covers columns 40 to 89 and rows 30 to 49; 90 and
  // 50 are already outside.
  quad.rect = {40.0f, 30.0f, 50.0f, 20.0f};
  quad.colour = {1.0f, 1.0f, 0.0f, 1.0f};
  list_.ui.push_back(quad);
  const glm::u8vec4 yellow(255, 255, 0, 255), black(0, 0, 0, 255);
  // The rectangle must keep its pixel size and place when the window grows, not scale with it.
  for (glm::ivec2 windowSize : {glm::ivec2(320, 240), glm::ivec2(640, 360)}) {
    gl_.window->SetSize(windowSize.x, windowSize.y);
    ASSERT_EQ(Size(), windowSize);
    gl_.renderer->Render(list_);
    SCOPED_TRACE(::testing::Message() << "window " << windowSize.x << "x" << windowSize.y);
    EXPECT_THAT(Pixel(40, 30), NearColour(yellow, 0));
    EXPECT_THAT(Pixel(89, 49), NearColour(yellow, 0));
    // These four samples lie one pixel beyond the left, right, bottom and top edges.
    EXPECT_THAT(Pixel(39, 40), NearColour(black, 0));
    EXPECT_THAT(Pixel(90, 40), NearColour(black, 0));
    EXPECT_THAT(Pixel(60, 29), NearColour(black, 0));
    EXPECT_THAT(Pixel(60, 50), NearColour(black, 0));
    // Counted from the top it would sit here instead.
    EXPECT_THAT(Pixel(60, windowSize.y - 40), NearColour(black, 0));
  }
}

TEST_P(RendererTest, UiItemsDrawInListOrderAndStayInsideTheirClip) {
  list_.drawWorld = false;
  UiDraw under;
  under.rect = {0.0f, 0.0f, 100.0f, 100.0f};
  under.colour = {1.0f, 0.0f, 0.0f, 1.0f};
  UiDraw over = under;
  over.colour = {0.0f, 0.0f, 1.0f, 1.0f};
  // Clips the upper item to the left half. At x = 25 both items cover the pixel and the later one
  // wins; at x = 75 the clip removes it and the red one shows.
  over.clip = Rect2D{0.0f, 0.0f, 50.0f, 100.0f};
  list_.ui = {under, over};
  gl_.renderer->Render(list_);
  EXPECT_THAT(Pixel(25, 50), NearColour(glm::u8vec4(0, 0, 255, 255), 0));
  EXPECT_THAT(Pixel(75, 50), NearColour(glm::u8vec4(255, 0, 0, 255), 0));
}

TEST_P(RendererTest, RadialFillCoversQuadrantsClockwiseFromTheBottom) {
  list_.drawWorld = false;
  UiDraw quad;
  quad.rect = {100.0f, 60.0f, 80.0f, 80.0f};
  quad.fill = FillMethod::Radial360;
  // Quadrant centres: bottom-left, top-left, top-right, bottom-right (clockwise from the bottom).
  const glm::ivec2 quadrants[4] = {{120, 80}, {120, 120}, {160, 120}, {160, 80}};
  for (int filled = 1; filled <= 4; ++filled) {
    quad.fillAmount = 0.25f * float(filled);
    list_.ui = {quad};
    gl_.renderer->Render(list_);
    for (int q = 0; q < 4; ++q) {
      // With filled = 2 the amount is 0.5, so quadrants 0 and 1 are white and 2 and 3 keep the
      // clear colour.
      glm::u8vec4 expected = q < filled ? glm::u8vec4(255) : glm::u8vec4(0, 0, 0, 255);
      EXPECT_THAT(Pixel(quadrants[q].x, quadrants[q].y), NearColour(expected, 0))
          << "fill " << quad.fillAmount << ", quadrant " << q;
    }
  }
}

int CountBright(const Bitmap& frame, int left, int bottom, int width, int height) {
  int count = 0;
  for (int y = bottom; y < bottom + height; ++y) {
    // Bitmap rows run from the top, so y is flipped: in a frame 240 high, y = 100 reads row 139.
    // Green alone is enough for white text on black.
    for (int x = left; x < left + width; ++x) count += frame.At(x, frame.height - 1 - y).g > 128 ? 1 : 0;
  }
  return count;
}

TEST_P(RendererTest, LatinAndCyrillicTextDrawVisibleGlyphsInsideTheirBox) {
  list_.drawWorld = false;
  std::vector<Bitmap> frames;
  for (const char* text : {"Hello", "Привет"}) {
    SCOPED_TRACE(text);
    UiDraw label;
    label.kind = UiDraw::Kind::Text;
    label.text = text;
    label.rect = {20.0f, 100.0f, 280.0f, 60.0f};
    label.fontSize = 40.0f;
    label.colour = {1.0f, 1.0f, 1.0f, 1.0f};
    list_.ui = {label};
    gl_.renderer->Render(list_);
    Bitmap frame = gl_.renderer->ReadFrame();
    glm::ivec2 size = Size();
    int inside = CountBright(frame, 20, 100, 280, 60);
    // A low bound that shows real strokes were drawn without depending on the exact glyph shapes.
    EXPECT_GT(inside, 200) << "glyph pixels inside the label's box";
    EXPECT_EQ(CountBright(frame, 0, 0, size.x, 100), 0) << "nothing below the box";
    frames.push_back(std::move(frame));
  }
  // Equal frames would mean the second text was drawn as the first, for instance from a stale
  // cache.
  EXPECT_NE(frames[0].pixels, frames[1].pixels);
  EXPECT_TRUE(WritePng(frames[1], ArtefactPath("render_text_cyrillic.png")));
}

TEST_P(RendererTest, ScreenshotWritesAReadablePngOfTheFrameTopRowFirst) {
  list_.drawWorld = false;
  UiDraw quad;
  quad.rect = {0.0f, 0.0f, 40.0f, 20.0f};
  quad.colour = {1.0f, 0.0f, 0.0f, 1.0f};
  list_.ui = {quad};
  gl_.renderer->Render(list_);
  // One name per profile, so that the two runs do not overwrite each other's image.
  std::string path = ArtefactPath(GetParam() == GlProfile::Gles ? "render_screenshot_gles.png"
                                                                 : "render_screenshot_core.png");
  // Removes an image left by an earlier run, which could otherwise satisfy the checks below.
  std::remove(path.c_str());
  RenderStatus written = gl_.renderer->Screenshot(path);
  ASSERT_TRUE(written) << written.error;

  std::ifstream file(path, std::ios::binary);
  // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each.
  // Width therefore sits at byte 16 and height at byte 20, and 24 bytes cover both.
  std::vector<unsigned char> header(24);
  ASSERT_TRUE(file.read(reinterpret_cast<char*>(header.data()), 24));
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, header.begin()));
  auto bigEndian = [&](int at) {
    // The highest byte comes first: a width of 320 is stored as 0, 0, 1, 64, and 1 * 256 + 64 =
    // 320.
    return int(header[std::size_t(at)]) << 24 | int(header[std::size_t(at + 1)]) << 16 |
           int(header[std::size_t(at + 2)]) << 8 | int(header[std::size_t(at + 3)]);
  };
  glm::ivec2 size = Size();
  EXPECT_EQ(bigEndian(16), size.x);
  EXPECT_EQ(bigEndian(20), size.y);

  int w = 0, h = 0, channels = 0;
  // The last argument forces four channels whatever the file holds, which is why the lookup below
  // steps by 4. The buffer belongs to the caller until stbi_image_free.
  unsigned char* decoded = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(decoded, nullptr);
  auto at = [&](int x, int row) { return glm::u8vec4(decoded[(row * w + x) * 4], decoded[(row * w + x) * 4 + 1],
                                                     decoded[(row * w + x) * 4 + 2], decoded[(row * w + x) * 4 + 3]); };
  // The quad is at the bottom of the screen, so in the last rows of the file.
  EXPECT_EQ(at(5, h - 1), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(at(5, 0), glm::u8vec4(0, 0, 0, 255));
  stbi_image_free(decoded);
}

TEST_P(RendererTest, ReadPixelOutsideTheFrameIsNone) {
  gl_.renderer->Render(list_);
  glm::ivec2 size = Size();
  // Valid coordinates run from 0 to size - 1, so these are the nearest ones outside on the left,
  // right and top.
  EXPECT_FALSE(gl_.renderer->ReadPixel(-1, 0));
  EXPECT_FALSE(gl_.renderer->ReadPixel(size.x, 0));
  EXPECT_FALSE(gl_.renderer->ReadPixel(0, size.y));
}

// Gives the test instances readable suffixes instead of index numbers.
std::string ProfileName(const ::testing::TestParamInfo<GlProfile>& info) {
  return info.param == GlProfile::Gles ? "Gles" : "Core";
}

INSTANTIATE_TEST_SUITE_P(Profiles, RendererTest, ::testing::Values(GlProfile::Core, GlProfile::Gles), ProfileName);

TEST(Window, PollEventsHandsOverEveryEventAndNotesAQuitRequest) {
  GlTestWindow gl;
  std::string why = gl.OpenWindow(GlProfile::Auto);
  if (!why.empty()) GTEST_SKIP() << "no GL context on this machine: " << why;
  EXPECT_EQ(gl.window->DrawableSize(), glm::ivec2(320, 240));
  // Clears out events from opening the window, and shows that a null handler is accepted.
  gl.window->PollEvents(nullptr);
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = 42;
  SDL_PushEvent(&event);
  // Reset so that the quit event does not carry over the user event's fields.
  event = SDL_Event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  std::vector<Uint32> seen;
  int code = 0;
  gl.window->PollEvents([&](const SDL_Event& e) {
    seen.push_back(e.type);
    if (e.type == SDL_USEREVENT) code = e.user.code;
  });
  EXPECT_EQ(code, 42);
  // Searched for instead of compared with an exact list, because SDL may queue window events of
  // its own. The quit event must reach the handler as well as set the flag.
  EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_QUIT)), seen.end());
  EXPECT_TRUE(gl.window->QuitRequested());
}

TEST(Window, OpeningWithoutAVideoDeviceFailsWithAReason) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  auto opened = Window::Open();
  // The environment belongs to the whole process, so the bogus driver name would otherwise outlive
  // this test.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.error.find("no video device"), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace engine
