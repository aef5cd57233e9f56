/*
 * Drives an offscreen GL window over a hand-stepped world and reads pixels or state back to check
 * meshes, labels, ads, window events and screenshots. The fixture opens the window on the test
 * world, then adds input, an application, a scripted ads network and a material library to the
 * same world. A test that sends events pushes them to SDL, calls BeforeFrame so the window takes
 * them in, then steps a frame so the input sees the result. Pixel checks redraw the current state,
 * so a change can be seen without stepping the world.
 */
#include "engine/scenerender/SceneRenderer.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "SceneRenderTest.h"
#include "engine/camera/CameraComponent.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/render/Material.h"
#include "engine/render/Window.h"
#include "engine/scenerender/GameWindow.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace scenerender_test {
namespace {

using engine::AdOverlay;
using engine::AdType;

// Given to both the test world's screen and the window, so layout and pixel coordinates agree.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

glm::ivec3 Rgb(glm::u8vec4 pixel) { return {pixel.r, pixel.g, pixel.b}; }
// Rounds rather than truncates when going to bytes: 0.2 becomes 51 even if the product lands just
// under it.
glm::ivec3 Rgb(glm::vec4 colour) { return glm::ivec3(glm::round(glm::vec3(colour) * 255.0f)); }

// Compares each channel by itself. The tolerance absorbs rounding in blended or constant colours;
// pure 0 and 1 channels are compared exactly instead.
bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 3) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

// A world with input, an application and the scripted ads network, drawn into an
// offscreen window. Tests skip when this machine cannot make a GL context at all.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before SDL's video starts, because SDL reads the driver name at that moment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::GameWindowOptions options;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.vsync = false;
    {
      // The inner scope closes the probe window before the real one opens. GTEST_SKIP returns from
      // SetUp and the test body does not run, so the null pointers below are not used. Once the
      // probe has worked, a failure to open the game window counts as a test failure.
      auto probe = engine::Window::Open(options.window);
      if (!probe) GTEST_SKIP() << "no GL context on this machine: " << probe.error;
    }
    auto opened = engine::GameWindow::Open(t.world, options);
    ASSERT_TRUE(opened) << opened.error;
    window = std::move(*opened.value);
    input = &t.world.Add(std::make_unique<engine::Input>());
    // The input moves on inside RunFrame, so a test must call BeforeFrame first for a pushed event
    // to count in the coming frame.
    t.world.AddFrameStep(engine::FrameStage::Input, "input", [this] { input->BeginFrame(kDt); });
    application = &t.world.Add(std::make_unique<engine::Application>());
    engine::LocalAdsSettings scripted;
    // With automatic loading off, an ad is ready when a test calls MakeReady.
    scripted.autoLoad = false;
    ads = &t.world.Add(std::make_unique<engine::LocalAdsNetwork>(t.world.log(), scripted));
    ads->BuildManager([](bool) {});
    library = &t.world.Add(std::make_unique<engine::MaterialLibrary>(t.world.log()));
  }

  // The eye sits on the negative z side and sees the origin without being turned. The reference
  // lets a test replace the black background.
  engine::CameraComponent& LookAtOrigin() {
    engine::SceneObject& eye = t.world.CreateObject("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -5.0f});
    auto& camera = eye.AddComponent<engine::CameraComponent>();
    camera.clearColour = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    return camera;
  }

  // Draws the world's current state and reads it back (nothing swapped away).
  glm::ivec3 PixelNow(int x, int y) {
    window->sceneRenderer().Draw();
    auto pixel = window->sceneRenderer().renderer()->ReadPixel(x, y);
    EXPECT_TRUE(pixel) << x << ", " << y;
    // No real colour equals -1, so an exact comparison fails as well after a failed read.
    return pixel ? Rgb(*pixel) : glm::ivec3(-1);
  }

  // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
  // number on error. The assertion leaves this helper only, not the calling test.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // A left click in window points from the top-left, as SDL reports it.
  void PushClick(int x, int yFromTop, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = yFromTop;
    Push(event);
  }

  // Declared before the window so that it is destroyed after it; the window is opened on this
  // world. The raw pointers below are owned by the world.
  TestWorld t{kWidth, kHeight};
  std::unique_ptr<engine::GameWindow> window;
  engine::Input* input = nullptr;
  engine::Application* application = nullptr;
  engine::LocalAdsNetwork* ads = nullptr;
  engine::MaterialLibrary* library = nullptr;
};

TEST_F(SceneRendererTest, MeshesShowTheirSharedMaterialAndItsColourChangeNextFrame) {
  LookAtOrigin();
  engine::Material red;
  red.colour = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  // There is no light in the scene, so an unlit material is what lets the pixels equal the colour
  // exactly.
  red.unlit = true;
  // Both boxes hold this same pointer, so one later write to its colour must show on both.
  std::shared_ptr<engine::Material> paint = library->Set("paint", red);
  for (float x : {-1.5f, 1.5f}) {
    engine::SceneObject& box = t.world.CreateObject("Box");
    box.transform().SetPosition({x, 0.0f, 0.0f});
    box.AddComponent<engine::MeshFilter>().shape = engine::MeshShape::Box;
    box.AddComponent<engine::MeshRenderer>().material = paint;
  }
  t.Frames(2);
  EXPECT_EQ(window->sceneRenderer().framesDrawn(), 2);
  // Columns 120 and 200 of 320, one on each box.
  const int left = kWidth / 2 - 40, right = kWidth / 2 + 40;
  EXPECT_EQ(PixelNow(left, kHeight / 2), glm::ivec3(255, 0, 0));
  EXPECT_EQ(PixelNow(right, kHeight / 2), glm::ivec3(255, 0, 0));
  EXPECT_EQ(PixelNow(5, 5), glm::ivec3(0, 0, 0));

  // No world frame is stepped here; the draw inside PixelNow has to pick the new colour up.
  paint->colour = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(PixelNow(left, kHeight / 2), glm::ivec3(0, 0, 255));
  EXPECT_EQ(PixelNow(right, kHeight / 2), glm::ivec3(0, 0, 255));
}

TEST_F(SceneRendererTest, LabelsDrawTheirGlyphsInsideTheirRect) {
  auto& canvas = t.world.CreateObject("Hud").AddComponent<engine::Canvas>();
  auto& layout = t.world.CreateObject("Title", &canvas.transform()).AddComponent<engine::RectTransform>();
  layout.SetSizeDelta({200, 60});
  auto& label = layout.gameObject().AddComponent<engine::Label>();
  label.SetText("Cheese 3/9");
  label.fontSize = 24.0f;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.color = glm::vec4(1.0f);
  t.Frames(1);
  window->sceneRenderer().Draw();
  engine::Bitmap frame = window->sceneRenderer().renderer()->ReadFrame();
  engine::WritePng(frame, ArtefactPath("scenerender-label.png"));
  const engine::Rect rect = layout.ScreenRect();
  int inside = 0, outside = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // The threshold ignores very faint pixels at the glyph edges. The label is the only thing
      // placed in this world, so lit pixels come from it.
      bool lit = frame.At(x, y).r > 64;
      // The frame's rows run the opposite way to the rectangle's y, so row 0 of 240 maps to 239.5.
      // The half moves the point to the pixel's centre.
      glm::vec2 p(float(x) + 0.5f, float(frame.height - 1 - y) + 0.5f);
      (rect.Contains(p) ? inside : outside) += lit ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(SceneRendererTest, TheHouseAdvertisementsCoverTheGame) {
  LookAtOrigin().clearColour = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  t.Frames(1);
  // ReadPixel counts y from the bottom, so this is the lower right corner, where the banner will
  // appear.
  EXPECT_EQ(PixelNow(kWidth - 3, 3), glm::ivec3(0, 255, 0));

  ads->GetAdView(engine::AdSize::AdaptiveBanner).SetActive(true);
  const engine::Rect2D bar = *AdOverlay::LayoutFor(*ads, {kWidth, kHeight}).banner;
  EXPECT_TRUE(Near(PixelNow(kWidth - 3, 3), Rgb(AdOverlay::kBannerColour)));
  // Two pixels above the bar's top edge the game must still show through.
  EXPECT_EQ(PixelNow(kWidth - 3, int(bar.Top()) + 2), glm::ivec3(0, 255, 0));

  ads->MakeReady(AdType::Interstitial);
  ads->ShowAd(AdType::Interstitial);
  EXPECT_TRUE(Near(PixelNow(3, kHeight / 2), Rgb(AdOverlay::kScreenColour)));
  // The full-screen ad must cover the banner's corner too.
  EXPECT_TRUE(Near(PixelNow(kWidth - 3, 3), Rgb(AdOverlay::kScreenColour)));
}

TEST_F(SceneRendererTest, TheOverlayTakesTheClickOnItsCloseButtonAndTheGameNeverSeesIt) {
  t.Frames(1);
  // First proves that a click does reach the game while no ad is shown; otherwise the later
  // negative checks would prove nothing.
  PushClick(10, 10, true);
  window->BeforeFrame();
  t.Frames(1);
  EXPECT_TRUE(input->GetMouseButtonDown(0));
  // Lets the button go again, so a held button further down could only come from the second click.
  PushClick(10, 10, false);
  window->BeforeFrame();
  t.Frames(1);

  ads->MakeReady(AdType::Interstitial);
  ads->ShowAd(AdType::Interstitial);
  // Goes just past the close delay, because the layout's closeButton is dereferenced next and must
  // hold a value.
  ads->Tick(ads->settings().interstitialCloseDelay + 0.1f);
  const engine::Rect2D close = *AdOverlay::LayoutFor(*ads, window->DrawableSize()).closeButton;
  const int x = int(close.x + close.width / 2);
  // The layout measures y from the bottom and SDL from the top: a centre at 220 of 240 becomes 20.
  const int yFromTop = kHeight - int(close.y + close.height / 2);
  PushClick(x, yFromTop, true);
  window->BeforeFrame();
  t.Frames(1);
  EXPECT_FALSE(input->GetMouseButton(0));
  // The press alone must not close the ad; the release does.
  EXPECT_EQ(ads->shownAd(), AdType::Interstitial);
  PushClick(x, yFromTop, false);
  window->BeforeFrame();
  t.Frames(1);
  EXPECT_FALSE(ads->shownAd());
  // The release is kept from the game as well, though it is the event that closed the ad.
  EXPECT_FALSE(input->GetMouseButtonUp(0));
}

TEST_F(SceneRendererTest, TheWindowKeepsTheScreenSizeInStepAndClosingItAsksToQuit) {
  EXPECT_EQ(t.screen.size(), glm::vec2(window->DrawableSize()));
  window->window().SetSize(400, 300);
  // No world frame runs before the checks, so the new size must reach the screen and cameras
  // without one.
  window->BeforeFrame();
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(400, 300));
  EXPECT_EQ(t.screen.size(), glm::vec2(400, 300));
  EXPECT_EQ(engine::Cameras::In(t.world).screenSize(), glm::ivec2(400, 300));

  EXPECT_FALSE(application->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window->BeforeFrame();
  EXPECT_TRUE(window->quitRequested());
  EXPECT_TRUE(application->quitRequested());
}

TEST_F(SceneRendererTest, AScreenshotIsTheFrameShownLast) {
  LookAtOrigin().clearColour = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  ads->GetAdView(engine::AdSize::AdaptiveBanner).SetActive(true);
  t.Frames(3);
  const std::string path = ArtefactPath("scenerender-screenshot.png");
  // Removes an image left by an earlier run, which could otherwise pass for this one.
  std::remove(path.c_str());
  engine::RenderStatus written = window->Screenshot(path);
  ASSERT_TRUE(written) << written.error;

  int width = 0, height = 0, channels = 0;
  // The final 4 forces four bytes per pixel whatever the file holds, which the offset arithmetic
  // below relies on.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << path;
  // Image rows start at the top, unlike ReadPixel. At width 320, (5, 5) is byte (5 * 320 + 5) * 4
  // = 6420.
  auto at = [&](int x, int yFromTop) {
    const unsigned char* p = pixels + (std::size_t(yFromTop) * std::size_t(width) + std::size_t(x)) * 4;
    return glm::ivec3(p[0], p[1], p[2]);
  };
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  EXPECT_EQ(at(5, 5), glm::ivec3(0, 0, 255));
  EXPECT_TRUE(Near(at(kWidth - 3, kHeight - 3), Rgb(AdOverlay::kBannerColour)));
  stbi_image_free(pixels);

  // The world outlives its window: a frame must still run, and the renderer left in it reports
  // itself detached and refuses a screenshot.
  window.reset();
  t.Frames(1);
  EXPECT_FALSE(t.world.Get<engine::SceneRenderer>().attached());
  EXPECT_FALSE(t.world.Get<engine::SceneRenderer>().Screenshot(path));
}

}  // namespace
}  // namespace scenerender_test
