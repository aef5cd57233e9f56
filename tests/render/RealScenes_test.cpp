// The real menu and level drawn in an offscreen window. The scenes' UI grows as the
// game is assembled, so each check finds what it looks at in the scene data (the
// labels, the HUD's elements and their ScreenRects) rather than at fixed pixels.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonText.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "engine/scenerender/AdOverlay.h"
#include "engine/scenerender/GameWindow.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using larnwick::testing::AssetsDir;
using larnwick::testing::Harness;

// Creates the output folder on every call; that does nothing when it already exists.
std::string ArtefactPath(const std::string& name) {
  std::filesystem::create_directories(LARNWICK_TEST_OUTPUT_DIR);
  return std::string(LARNWICK_TEST_OUTPUT_DIR) + "/" + name;
}

// Pixels of a frame (rows from the top) by screen point (origin bottom-left).
glm::ivec3 At(const engine::Bitmap& frame, int x, int y) {
  // Bitmap rows count from the top, so in a frame 720 high, screen y = 0 reads row 719.
  glm::u8vec4 p = frame.At(x, frame.height - 1 - y);
  return {p.r, p.g, p.b};
}

bool Near(glm::ivec3 a, glm::vec4 colour, int tolerance = 3) {
  glm::ivec3 b = glm::ivec3(glm::round(glm::vec3(colour) * 255.0f));
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

// Where two frames differ, and how much of that lies inside a rect.
struct Difference {
  int inside = 0;
  int outside = 0;
};

// Both frames must have the same size, since the loop runs over the first one's dimensions. The
// margin widens the rect by that many pixels on every side.
Difference Compare(const engine::Bitmap& a, const engine::Bitmap& b, const engine::Rect& rect, float margin) {
  Difference d;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      // The match is exact, so a pixel that differs by a single step in one channel is counted.
      if (a.At(x, y) == b.At(x, y)) continue;
      // The pixel's centre in screen coordinates: row 0 of a 720-high frame lies at y = 719.5.
      // Rects have their origin at the bottom left, so the row has to be flipped here too.
      glm::vec2 p(float(x) + 0.5f, float(a.height - 1 - y) + 0.5f);
      bool in = p.x >= rect.min.x - margin && p.x <= rect.max().x + margin && p.y >= rect.min.y - margin &&
                p.y <= rect.max().y + margin;
      (in ? d.inside : d.outside) += 1;
    }
  }
  return d;
}

// Every graphic the overlay canvases draw, in draw order.
std::vector<engine::Graphic*> OverlayGraphics(engine::World& world) {
  std::vector<engine::Graphic*> out;
  engine::UiSystem* ui = world.Find<engine::UiSystem>();
  // A world without a UI system gives an empty list, the same as a scene without overlay graphics.
  if (!ui) return out;
  for (engine::Canvas* canvas : ui->CanvasesInDrawOrder()) {
    // World canvases are left out because their ScreenRects are in canvas units and cannot be
    // compared with pixels.
    if (canvas->renderMode != engine::Canvas::RenderMode::ScreenOverlay) continue;
    for (engine::Graphic* graphic : canvas->Graphics()) out.push_back(graphic);
  }
  return out;
}

// Returns null for a graphic that is not text. The pointer refers to the label's own string, so it
// is good only while the label lives.
const std::string* TextOf(engine::Graphic* graphic) {
  if (auto* label = dynamic_cast<engine::Label*>(graphic)) return &label->text();
  if (auto* legacy = dynamic_cast<engine::LegacyLabel*>(graphic)) return &legacy->text();
  return nullptr;
}

// The real game booted on the harness, drawn into an offscreen window.
class RealScenes : public ::testing::Test {
 protected:
  // The assertions and skips in here leave this method only, so each test has to check
  // HasFatalFailure() and IsSkipped() right after calling it.
  void Open(const std::string& language = "en") {
    // SDL picks its video driver when it starts video, so this must be set before the first window
    // opens. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::GameWindowOptions options;
    options.window.width = 1280;
    options.window.height = 720;
    options.window.vsync = false;
    {
      // A trial window tells a machine without graphics, which skips the test, from a real failure
      // to open the game window later. Its block ends here, so it is closed before the real one
      // opens.
      auto probe = engine::Window::Open(options.window);
      if (!probe) GTEST_SKIP() << "no GL context on this machine: " << probe.error;
    }
    Harness::Options settings;
    settings.language = language;
    harness = std::make_unique<Harness>(settings);
    engine::World& world = harness->world();
    // Materials and window are put into the world before the game boots, so the first scene starts
    // with both in place.
    engine::InstallMaterials(world, AssetsDir() / "materials");
    auto opened = engine::GameWindow::Open(world, options);
    ASSERT_TRUE(opened) << opened.error;
    window = std::move(*opened.value);
    ASSERT_TRUE(harness->BootGame());
  }

  // Steps one frame at a time, because the window's BeforeFrame has to precede each frame of the
  // harness.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      window->BeforeFrame();
      harness->Frames(1);
    }
  }

  void EnterLevel() {
    // The frames that follow give the load time to take effect before the active scene is checked.
    harness->world().LoadScene(1);
    Frames(3);
    ASSERT_EQ(harness->world().activeScene().buildIndex(), 1);
  }

  // The world as it is now, drawn and read back.
  engine::Bitmap Draw() {
    // No world frame is run here. Two draws in a row therefore show the same moment, and what
    // differs between them comes from what the test switched in between. The checks that hide
    // something and draw again depend on this.
    engine::SceneRenderer& scene = window->sceneRenderer();
    scene.Draw();
    return scene.renderer()->ReadFrame();
  }

  void Keep(const engine::Bitmap& frame, const std::string& name) { engine::WritePng(frame, ArtefactPath(name)); }

  engine::Rect BannerRect() {
    std::optional<engine::Rect2D> bar = engine::AdOverlay::LayoutFor(harness->ads(), window->DrawableSize()).banner;
    // No banner gives an empty rect, so callers can tell by a height of zero.
    if (!bar) return {};
    return {{bar->x, bar->y}, {bar->width, bar->height}};
  }

  // Every overlay label with text shows: its pixels change when it is hidden.
  void ExpectLabelsDrawn(const std::string& scene) {
    std::vector<engine::Graphic*> labels;
    for (engine::Graphic* graphic : OverlayGraphics(harness->world())) {
      const std::string* text = TextOf(graphic);
      // Nearly transparent labels are left out, since hiding them might not change a pixel.
      if (text && !text->empty() && graphic->drawColor().a > 0.2f) labels.push_back(graphic);
    }
    if (labels.empty()) GTEST_SKIP() << "the " << scene << " has no overlay label with text yet";
    const engine::Bitmap shown = Draw();
    Keep(shown, "render-" + scene + "-labels.png");
    // All labels are hidden for one second picture, which serves every comparison below instead of
    // a redraw per label.
    for (engine::Graphic* label : labels) label->SetEnabled(false);
    const engine::Bitmap hidden = Draw();
    for (engine::Graphic* label : labels) label->SetEnabled(true);
    for (engine::Graphic* label : labels) {
      engine::Rect rect = label->rectTransform()->ScreenRect();
      // The wide margin also counts glyphs that run past the label's rect.
      Difference d = Compare(shown, hidden, rect, 64.0f);
      EXPECT_GT(d.inside, 0) << label->gameObject().name() << " \"" << *TextOf(label) << "\" draws nothing";
    }
  }

  std::unique_ptr<Harness> harness;
  // Closed before the harness's world goes.
  std::unique_ptr<engine::GameWindow> window;
};

TEST_F(RealScenes, TheBannerBarIsDrawnFromStartUpAndStaysThroughTheLevel) {
  Open();
  if (HasFatalFailure() || IsSkipped()) return;
  // The banner comes up some time after boot, so the test waits for it before drawing.
  ASSERT_TRUE(harness->FramesUntil([&] { return harness->ads().bannerActive(); }, 10));
  Frames(1);
  // The menu is scene 0 and is already open. Moving on to the level in the same run shows that the
  // bar survives a scene change.
  for (int scene : {0, 1}) {
    if (scene == 1) EnterLevel();
    engine::Bitmap frame = Draw();
    Keep(frame, "render-banner-scene" + std::to_string(scene) + ".png");
    engine::Rect bar = BannerRect();
    ASSERT_GT(bar.size.y, 0.0f);
    EXPECT_EQ(bar.size.x, float(frame.width));
    // The bar's plain colour at both ends, clear of its icon and its text.
    const int middle = int(bar.size.y * 0.5f);
    EXPECT_TRUE(Near(At(frame, frame.width - 4, middle), engine::AdOverlay::kBannerColour)) << "scene " << scene;
    EXPECT_TRUE(Near(At(frame, 1, 1), engine::AdOverlay::kBannerColour)) << "scene " << scene;
    // The accent colour is expected on the bar's topmost pixel row.
    EXPECT_TRUE(Near(At(frame, frame.width / 2, int(bar.size.y) - 1), engine::AdOverlay::kAccentColour))
        << "scene " << scene;
  }
}

TEST_F(RealScenes, AFullScreenAdvertisementCoversTheMenuUntilItIsClosed) {
  Open();
  if (HasFatalFailure() || IsSkipped()) return;
  ASSERT_TRUE(harness->FramesUntil([&] { return harness->ads().bannerActive(); }, 10));
  Frames(1);
  // Taken with the banner already showing, as the reference for the pictures after each
  // advertisement closes.
  const engine::Bitmap before = Draw();
  engine::LocalAdsNetwork& ads = harness->ads();
  for (engine::AdType type : {engine::AdType::Interstitial, engine::AdType::Rewarded}) {
    const std::string name = type == engine::AdType::Rewarded ? "rewarded" : "interstitial";
    ads.MakeReady(type);
    ads.ShowAd(type);
    Frames(30);
    const engine::Bitmap frame = Draw();
    Keep(frame, "render-ad-" + name + ".png");
    const engine::AdLayout layout = engine::AdOverlay::LayoutFor(ads, window->DrawableSize());
    ASSERT_TRUE(layout.fullScreen) << name;
    // This corner belonged to the banner a moment ago, so the check also shows that the
    // advertisement covers the bar.
    EXPECT_TRUE(Near(At(frame, 2, 2), engine::AdOverlay::kScreenColour)) << name;
    EXPECT_TRUE(Near(At(frame, frame.width - 3, frame.height / 2), engine::AdOverlay::kScreenColour)) << name;
    // Half a second in: the interstitial cannot be closed yet; the rewarded one can,
    // and shows its seconds left.
    EXPECT_EQ(layout.closeButton.has_value(), type == engine::AdType::Rewarded) << name;
    EXPECT_EQ(engine::AdOverlay::CountdownText(ads), type == engine::AdType::Rewarded ? "5" : "") << name;
    if (layout.closeButton) {
      const engine::Rect2D& close = *layout.closeButton;
      // Sampled close to the button's edge, at 12 percent of its height, and with a wider
      // tolerance than the default of 3.
      EXPECT_TRUE(Near(At(frame, int(close.x + close.width * 0.5f), int(close.y + close.height * 0.12f)),
                       engine::AdOverlay::kButtonColour, 12))
          << name;
    }
    ads.Close();
    Frames(1);
    const engine::Bitmap after = Draw();
    // The menu shows again where the advertisement covered it (its animations aside).
    for (glm::ivec2 p : {glm::ivec2(2, 2 + int(BannerRect().size.y)), glm::ivec2(after.width - 3, after.height / 2)}) {
      EXPECT_EQ(At(after, p.x, p.y), At(before, p.x, p.y)) << name << " at " << p.x << ", " << p.y;
    }
  }
}

TEST_F(RealScenes, TheMenusLabelsShowTheirText) {
  Open();
  if (HasFatalFailure() || IsSkipped()) return;
  Frames(5);
  ExpectLabelsDrawn("menu");
}

TEST_F(RealScenes, TheLevelsLabelsShowTheirText) {
  Open();
  if (HasFatalFailure() || IsSkipped()) return;
  Frames(3);
  EnterLevel();
  ExpectLabelsDrawn("level");
}

TEST_F(RealScenes, TheHudSitsWhereItsAnchorsSayAtTwoWindowSizes) {
  Open();
  if (HasFatalFailure() || IsSkipped()) return;
  Frames(3);
  EnterLevel();
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(900, 700)}) {
    // The new size is picked up by the frame that follows, which the assertion then confirms
    // before any rect is read.
    window->window().SetSize(size.x, size.y);
    Frames(1);
    ASSERT_EQ(window->DrawableSize(), size);
    std::vector<engine::Graphic*> graphics = OverlayGraphics(harness->world());
    std::vector<engine::Image*> images;
    for (engine::Graphic* graphic : graphics) {
      auto* image = dynamic_cast<engine::Image*>(graphic);
      // Faint images are left out, because the checks below expect a visible change when an image
      // is hidden.
      if (image && image->drawColor().a > 0.3f) images.push_back(image);
    }
    if (images.empty()) GTEST_SKIP() << "the level has no HUD images yet";
    const std::string tag = std::to_string(size.x) + "x" + std::to_string(size.y);
    const engine::Bitmap shown = Draw();
    Keep(shown, "render-hud-" + tag + ".png");
    const engine::Rect banner = BannerRect();

    for (engine::Image* image : images) {
      engine::RectTransform& layout = *image->rectTransform();
      const engine::Rect rect = layout.ScreenRect();
      const std::string name = image->gameObject().name() + " at " + tag;
      // A top-level element of a canvas: its rect follows from the screen and its anchors.
      const engine::Transform* parent = layout.transform().parent();
      // Limited to direct children of a canvas without scale or rotation, whose rect can be worked
      // out from the screen alone. The quaternion lists w first, so (1, 0, 0, 0) is the identity.
      if (parent && parent->gameObject().GetComponent<engine::Canvas>() &&
          layout.transform().localScale() == glm::vec3(1.0f) && layout.transform().localRotation() == glm::quat(1, 0, 0, 0)) {
        const float k = image->canvas()->scaleFactor();
        const glm::vec2 screen(size);
        // Anchors are fractions of the screen and give pixels directly, while size delta and
        // anchored position are canvas units and need the scale factor. At 1280 x 720 with k = 1,
        // anchors and pivot at (1, 1), position (-10, -10) and size (100, 50) put the pivot at
        // (1270, 710) and the minimum at (1170, 660).
        const glm::vec2 boxMin = screen * layout.anchorMin(), boxMax = screen * layout.anchorMax();
        const glm::vec2 extent = boxMax - boxMin + layout.sizeDelta() * k;
        const glm::vec2 pivot = glm::mix(boxMin, boxMax, layout.pivot()) + layout.anchoredPosition() * k;
        const glm::vec2 expectedMin = pivot - layout.pivot() * extent;
        EXPECT_NEAR(rect.min.x, expectedMin.x, 0.5f) << name;
        EXPECT_NEAR(rect.min.y, expectedMin.y, 0.5f) << name;
        EXPECT_NEAR(rect.size.x, extent.x, 0.5f) << name;
        EXPECT_NEAR(rect.size.y, extent.y, 0.5f) << name;
      }
      // What it draws lies inside its rect; where nothing drawn later covers its centre,
      // it draws something.
      image->SetEnabled(false);
      // This image alone is missing, so the pixels that differ are the ones it contributes.
      const engine::Bitmap hidden = Draw();
      // Switched back on before the next image is tried, so that the picture with everything shown
      // stays a valid reference.
      image->SetEnabled(true);
      Difference d = Compare(shown, hidden, rect, 2.0f);
      EXPECT_EQ(d.outside, 0) << name << " draws outside its rect";
      const glm::vec2 centre = rect.center();
      // The list is in draw order, so the last graphic that contains the centre is the one on top.
      // Labels count as well as images.
      engine::Graphic* topmost = nullptr;
      for (engine::Graphic* graphic : graphics) {
        if (graphic->drawColor().a > 0.3f && graphic->rectTransform()->ScreenRect().Contains(centre)) topmost = graphic;
      }
      // The banner bar is drawn over the HUD, so an image centred beneath it may have no visible
      // pixels.
      if (topmost == image && !banner.Contains(centre)) {
        EXPECT_GT(d.inside, 0) << name << " draws nothing";
      }
    }
  }
}

TEST_F(RealScenes, CyrillicTextRendersInRussian) {
  Open("ru");
  if (HasFatalFailure() || IsSkipped()) return;
  engine::World& world = harness->world();
  // A label of the menu's own kind: filled by the localisation from the "start" row.
  engine::JsonParseResult tree = engine::ParseJson(R"({
    "name": "RussianProbe",
    "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
    "children": [{
      "name": "StartCaption",
      "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 120]}},
        {"type": "Label", "fields": {"text": "?", "fontSize": 64, "alignment": 4, "color": [1, 1, 1, 1]}},
        {"type": "LocalisationText", "fields": {"_key": "start"}}
      ]
    }]
  })");
  ASSERT_TRUE(tree.value) << tree.error;
  // The parsed tree is moved into the prefab and must not be used afterwards.
  engine::Prefab prefab("RussianProbe", std::move(*tree.value));
  engine::SceneObject& probe = world.Instantiate(prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  engine::SceneObject& caption = probe.transform().GetChild(0).gameObject();
  // The probe is not part of the loaded scene, so the caption's components are injected here from
  // the active scene's container.
  for (const auto& component : caption.components()) world.Inject(*component, *world.activeScene().container());
  engine::Ref<engine::Label> label = caption.GetComponent<engine::Label>();
  // The text starts as "?", so any other value means the localisation has written to it. The exact
  // word is checked separately.
  ASSERT_TRUE(harness->FramesUntil([&] { return label->text() != "?"; }, 10)) << "the label was never filled";
  EXPECT_EQ(label->text(), "Играть");
  Frames(1);

  const engine::Bitmap shown = Draw();
  Keep(shown, "render-cyrillic-ru.png");
  label->SetEnabled(false);
  const engine::Bitmap hidden = Draw();
  Difference d = Compare(shown, hidden, label->rectTransform()->ScreenRect(), 0.0f);
  // Asking for more than 400 changed pixels rules out a label that leaves only a few specks.
  EXPECT_GT(d.inside, 400);
  // With a margin of zero, the whole word has to fit within the label's 400 x 120 box.
  EXPECT_EQ(d.outside, 0);
  EXPECT_TRUE(harness->Errors().empty()) << harness->Errors().front();
}

}  // namespace
