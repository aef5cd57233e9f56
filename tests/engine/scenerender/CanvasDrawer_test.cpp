/*
 * Builds small UI trees in code on an 800 by 600 test screen, steps the world and checks the quads
 * and texts that FrameBuilder puts into the render list. A test makes a Ui, adds canvases and
 * elements through its helpers, calls Frame() and then reads Quads() or Texts(). Changes to
 * components show up in the list after the next Frame(), so the pointers are fetched again after
 * it. Expected rects come either from the element's own ScreenRect() or from numbers worked out
 * for the 800 by 600 screen, which ties the drawer to the layout code.
 */
#include "engine/scenerender/CanvasDrawer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneRenderTest.h"
#include "engine/camera/CameraComponent.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scenerender/FrameBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace scenerender_test {
namespace {

using engine::Canvas;
using engine::Image;
using engine::RectTransform;
using engine::UiDraw;

// Changes the form (min and size to x, y, width, height) and not the coordinates: y still grows
// upward from the bottom of the screen.
engine::Rect2D ToRect2D(const engine::Rect& r) { return {r.min.x, r.min.y, r.size.x, r.size.y}; }

// A world with UI built in code, and the drawer's output for it.
struct Ui {
  TestWorld t;
  // Built from t.world, so it must stay declared after t: members are initialised in the order of
  // declaration.
  engine::FrameBuilder builder{t.world};
  engine::RenderList list;

  Ui() : t(800, 600) {}

  Canvas& MakeCanvas(const std::string& name, int order = 0, Canvas::RenderMode mode = Canvas::RenderMode::ScreenOverlay) {
    auto& canvas = t.world.CreateObject(name).AddComponent<Canvas>();
    canvas.renderMode = mode;
    canvas.sortingOrder = order;
    return canvas;
  }
  // Both anchors are set to the same point, so the size delta is the element's size and the
  // position is its offset from that point of the parent. With the default anchor the point is the
  // parent's centre.
  RectTransform& MakeElement(const std::string& name, engine::Component& parent, glm::vec2 position, glm::vec2 size,
                             glm::vec2 anchor = glm::vec2(0.5f)) {
    auto& layout = t.world.CreateObject(name, &parent.transform()).AddComponent<RectTransform>();
    layout.SetAnchorMin(anchor);
    layout.SetAnchorMax(anchor);
    layout.SetSizeDelta(size);
    layout.SetAnchoredPosition(position);
    return layout;
  }
  // The returned image has no sprite when none is named; otherwise the name is looked up in the
  // world's SpriteLibrary.
  Image& MakeImage(const std::string& name, engine::Component& parent, glm::vec2 position, glm::vec2 size,
                   const char* sprite = nullptr) {
    auto& image = MakeElement(name, parent, position, size).gameObject().AddComponent<Image>();
    if (sprite) image.sprite = t.world.Get<engine::SpriteLibrary>().Get(sprite);
    return image;
  }
  // The world is stepped before the list is filled, so layout and colour fades have run for the
  // frame that is drawn. The same list is filled again each time and holds just the latest frame.
  void Frame() {
    t.Frames(1);
    builder.Fill(list, t.ScreenSize());
  }
  std::vector<const UiDraw*> Quads() const { return ItemsOfKind(list, UiDraw::Kind::Quad); }
  std::vector<const UiDraw*> Texts() const { return ItemsOfKind(list, UiDraw::Kind::Text); }
};

// The canvas with order 5 is made first yet drawn last, so sorting order decides between canvases
// and not creation order. Inside a canvas a parent comes before its child, which puts the child on
// top.
TEST(CanvasDrawer, ImagesAreDrawnAtTheirScreenRectsInCanvasAndTreeOrder) {
  Ui ui;
  Canvas& top = ui.MakeCanvas("Popups", 5);
  Canvas& hud = ui.MakeCanvas("Hud", 0);
  Image& panel = ui.MakeImage("Panel", hud, {-200, 100}, {300, 200});
  panel.color = glm::vec4(0.2f, 0.4f, 0.6f, 0.8f);
  Image& icon = ui.MakeImage("Icon", panel, {10, 0}, {50, 50});
  Image& popup = ui.MakeImage("Popup", top, {0, 0}, {100, 100});
  Image& hidden = ui.MakeImage("Hidden", hud, {0, 0}, {10, 10});
  hidden.SetEnabled(false);
  // A fully transparent image gives no quad, just like the disabled one, so three of the five
  // images are left.
  ui.MakeImage("Clear", hud, {0, 0}, {10, 10}).color.a = 0.0f;
  ui.Frame();

  auto quads = ui.Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0]->rect, ToRect2D(panel.rectTransform()->ScreenRect()));
  // The canvas centre is (400, 300), so the panel's centre is (200, 400). Taking off half of 300
  // by 200 gives the corner (50, 300).
  EXPECT_EQ(quads[0]->rect, (engine::Rect2D{50, 300, 300, 200}));
  EXPECT_EQ(quads[0]->colour, panel.color);
  EXPECT_EQ(quads[1]->rect, ToRect2D(icon.rectTransform()->ScreenRect()));
  EXPECT_EQ(quads[2]->rect, ToRect2D(popup.rectTransform()->ScreenRect()));
  EXPECT_FALSE(quads[0]->clip);

  // Disabling the image hides it and nothing else; the object stays.
  panel.SetEnabled(false);
  ui.Frame();
  // The icon is a child of the panel and is still drawn, next to the popup.
  EXPECT_EQ(ui.Quads().size(), 2u);
  // Disabling a canvas, unlike disabling an image, takes away what is under it: the popup goes and
  // the icon remains.
  top.SetEnabled(false);
  ui.Frame();
  EXPECT_EQ(ui.Quads().size(), 1u);
}

TEST(CanvasDrawer, ScaledCanvasesScaleRectsTextAndNineSliceBorders) {
  Ui ui;
  Canvas& canvas = ui.MakeCanvas("Hud");
  auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The screen is twice the reference size on both axes, so the scale factor is 2 however width
  // and height are weighed against each other.
  scaler.referenceResolution = {400, 300};
  Image& button = ui.MakeImage("Button", canvas, {0, 0}, {100, 40}, "roundedRect");
  button.type = Image::Type::Sliced;
  auto& label = ui.MakeElement("Caption", canvas, {0, 0}, {100, 40}).gameObject().AddComponent<engine::Label>();
  label.SetText("Play");
  label.fontSize = 20.0f;
  ui.Frame();

  auto quads = ui.Quads();
  auto texts = ui.Texts();
  ASSERT_EQ(quads.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  // 100 by 40 canvas units become 200 by 80 pixels around the centre (400, 300), so the corner is
  // (300, 260).
  EXPECT_EQ(quads[0]->rect, (engine::Rect2D{300, 260, 200, 80}));
  // The sprite's 29-pixel corners, at two screen pixels per canvas unit.
  EXPECT_EQ(quads[0]->sprite.border, glm::vec4(29.0f));
  EXPECT_FLOAT_EQ(quads[0]->borderScale, 2.0f);
  EXPECT_EQ(texts[0]->text, "Play");
  // The font size stays in canvas units and the scale travels beside it in textScale. Multiplying
  // it in here as well would scale the text twice.
  EXPECT_EQ(texts[0]->fontSize, 20.0f);
  EXPECT_FLOAT_EQ(texts[0]->textScale, 2.0f);
  EXPECT_EQ(texts[0]->rect, quads[0]->rect);

  // A simple image of the same sprite only stretches.
  button.type = Image::Type::Simple;
  ui.Frame();
  EXPECT_EQ(ui.Quads()[0]->sprite.border, glm::vec4(0.0f));
}

// Four images cover the four cases of a sprite: one with a picture in the atlas, the plain white
// one, none at all, and one whose name the atlas does not have. The last three are drawn without a
// texture, but just the unknown name is worth a warning.
TEST(CanvasDrawer, SpritesAreTheAtlasPicturesOfTheirNames) {
  Ui ui;
  Canvas& canvas = ui.MakeCanvas("Hud");
  ui.MakeImage("Coin", canvas, {0, 0}, {64, 64}, "coin");
  ui.MakeImage("White", canvas, {0, 0}, {64, 64}, "white");
  ui.MakeImage("Plain", canvas, {0, 0}, {64, 64});
  Image& mystery = ui.MakeImage("Mystery", canvas, {0, 0}, {64, 64});
  // Made directly and not fetched from the library, so it has a name and a size but no picture.
  mystery.sprite = std::make_shared<const engine::Sprite>("mystery", glm::vec2(32.0f));
  ui.Frame();
  // The second frame draws the unknown sprite again; the single warning expected below shows that
  // it is not repeated every frame.
  ui.Frame();

  auto quads = ui.Quads();
  ASSERT_EQ(quads.size(), 4u);
  std::optional<engine::TextureRegion> coin = ui.builder.atlas().Find("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(quads[0]->sprite.texture, ui.builder.atlas().texture());
  EXPECT_EQ(quads[0]->sprite.uv, coin->uv);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(quads[i]->sprite.texture) << i;
  EXPECT_EQ(ui.t.log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"Sprite 'mystery' has no picture: drawn as plain colour"});
}

// Layout reads sizes and borders from SpriteLibrary while drawing reads them from SpriteAtlas. A
// sprite added to one and not the other, or with different measures, fails here.
TEST(CanvasDrawer, EverySpriteTheLibraryKnowsHasAPicture) {
  engine::SpriteLibrary library;
  engine::SpriteAtlas atlas = engine::SpriteAtlas::Build(engine::FrameBuilder::kSpriteCellSize);
  for (const std::string& name : library.Names()) {
    // White is drawn as plain colour without a texture, so it needs no picture in the atlas.
    if (name == "white") continue;
    std::optional<engine::TextureRegion> region = atlas.Find(name);
    ASSERT_TRUE(region) << name;
    // Layout's idea of the sprite (its size and corners) matches the picture drawn.
    EXPECT_EQ(region->size, library.Get(name)->size()) << name;
    EXPECT_EQ(region->border, library.Get(name)->border()) << name;
  }
}

// Horizontal and radial fills are passed on as a fill method with an amount. A vertical fill has
// no method of its own in the draw item: it becomes a full quad with a clip rect over the visible
// part.
TEST(CanvasDrawer, FilledImagesShowTheirPart) {
  using Method = Image::FillMethod;
  // The image covers x 350 to 450 and y 250 to 350. A quarter of its height is 25, so origin 0
  // keeps y 250 to 275 from the bottom, and origin 1 keeps 325 to 350 from the top.
  const struct {
    Method method;
    int origin;
    float amount;
    engine::FillMethod fill;
    bool fromRight;
    std::optional<engine::Rect2D> clip;
  } cases[] = {
      {Method::Horizontal, 0, 0.25f, engine::FillMethod::Horizontal, false, std::nullopt},
      {Method::Horizontal, 1, 0.25f, engine::FillMethod::Horizontal, true, std::nullopt},
      {Method::Vertical, 0, 0.25f, engine::FillMethod::None, false, engine::Rect2D{350, 250, 100, 25}},
      {Method::Vertical, 1, 0.25f, engine::FillMethod::None, false, engine::Rect2D{350, 325, 100, 25}},
      {Method::Radial360, 0, 0.6f, engine::FillMethod::Radial360, false, std::nullopt},
  };
  for (const auto& c : cases) {
    Ui ui;
    Image& timer = ui.MakeImage("Timer", ui.MakeCanvas("Hud"), {0, 0}, {100, 100}, "circle");
    timer.type = Image::Type::Filled;
    timer.fillMethod = c.method;
    timer.fillOrigin = c.origin;
    timer.SetFillAmount(c.amount);
    ui.Frame();
    auto quads = ui.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->fill, c.fill) << int(c.method) << " " << c.origin;
    // With a clip the amount is already expressed by the rect, so fillAmount is not checked for
    // vertical fills.
    if (c.fill != engine::FillMethod::None) {
      EXPECT_EQ(quads[0]->fillAmount, c.amount);
    }
    EXPECT_EQ(quads[0]->fillFromRight, c.fromRight);
    EXPECT_EQ(quads[0]->clip, c.clip) << int(c.method) << " " << c.origin;

    // An amount of zero gives no quad at all, not a quad of no width.
    timer.SetFillAmount(0.0f);
    ui.Frame();
    EXPECT_TRUE(ui.Quads().empty()) << int(c.method);
  }
}

// Markup is left in the text, and richText says whether it is to be read as markup or shown as
// written. The single anchor value is split into a horizontal and a vertical alignment.
TEST(CanvasDrawer, LabelsCarryTheirTextLookAndPlace) {
  Ui ui;
  Canvas& canvas = ui.MakeCanvas("Hud");
  auto& rich = ui.MakeElement("Rich", canvas, {0, 0}, {200, 50}).gameObject().AddComponent<engine::Label>();
  rich.SetText("<b>3</b>/9");
  rich.alignment = engine::TextAnchor::LowerRight;
  rich.wrapping = false;
  rich.color = glm::vec4(1.0f, 1.0f, 0.0f, 1.0f);
  auto& legacy = ui.MakeElement("Legacy", canvas, {0, 0}, {200, 50}).gameObject().AddComponent<engine::LegacyLabel>();
  legacy.SetText("<b>raw</b>");
  legacy.alignment = engine::TextAnchor::MiddleCenter;
  // A label that was never given text adds no item, which is why two texts are expected from three
  // labels.
  ui.MakeElement("Empty", canvas, {0, 0}, {200, 50}).gameObject().AddComponent<engine::Label>();
  ui.Frame();

  auto texts = ui.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "<b>3</b>/9");
  EXPECT_TRUE(texts[0]->richText);
  EXPECT_FALSE(texts[0]->wrap);
  // The test sets no font size, so 36 here and 14 for the legacy label are the defaults of the two
  // components. Changing either default changes the look of text that relies on it.
  EXPECT_EQ(texts[0]->fontSize, 36.0f);
  EXPECT_EQ(texts[0]->alignment, (engine::TextAlignment{engine::HorizontalAlignment::Right,
                                                        engine::VerticalAlignment::Bottom}));
  EXPECT_EQ(texts[0]->colour, rich.color);
  EXPECT_FALSE(texts[1]->richText);
  EXPECT_EQ(texts[1]->fontSize, 14.0f);
  EXPECT_EQ(texts[1]->alignment, (engine::TextAlignment{engine::HorizontalAlignment::Center,
                                                        engine::VerticalAlignment::Middle}));
  EXPECT_EQ(texts[1]->colour, legacy.color);
}

// The drawn colour is the image's own colour times the tint of the control's state. The tint stays
// out of face.color, so the test can go on using that as the base for each expected value.
TEST(CanvasDrawer, AControlTintsItsTargetGraphicByItsStateOverItsFadeTime) {
  Ui ui;
  Canvas& canvas = ui.MakeCanvas("Hud");
  Image& face = ui.MakeImage("Start", canvas, {0, 0}, {100, 40});
  face.color = glm::vec4(1.0f, 0.5f, 0.5f, 1.0f);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.colors.fadeDuration = 0.1f;
  ui.Frame();
  EXPECT_EQ(ui.Quads()[0]->colour, face.color);

  engine::PointerEventData press;
  button.OnPointerDown(press);
  ui.Frame();
  const glm::vec4 pressed = face.color * button.colors.pressedColor;
  const glm::vec4 partway = ui.Quads()[0]->colour;
  // One frame is shorter than the fade of 0.1 seconds, so the colour lies strictly between the
  // normal and the pressed one. Green is compared because the pressed tint lowers it.
  EXPECT_LT(partway.g, face.color.g);
  EXPECT_GT(partway.g, pressed.g);
  // Enough further frames to finish the fade, after which the colour must equal the target exactly
  // and not just come near it.
  for (int i = 0; i < 6; ++i) ui.Frame();
  EXPECT_EQ(ui.Quads()[0]->colour, pressed);

  button.OnPointerUp(press);
  button.interactable = false;
  // With no fade time a single frame reaches the disabled tint.
  button.colors.fadeDuration = 0.0f;
  ui.Frame();
  EXPECT_EQ(ui.Quads()[0]->colour, face.color * button.colors.disabledColor);
}

// The draw order is the scroll image, the viewport image, then the cell. Content is a bare
// RectTransform and adds no quad, so three are expected.
TEST(CanvasDrawer, ScrollViewContentIsClippedToItsViewport) {
  Ui ui;
  Canvas& canvas = ui.MakeCanvas("Shop");
  Image& frame = ui.MakeImage("Scroll", canvas, {0, 0}, {300, 200});
  auto& scroll = frame.gameObject().AddComponent<engine::ScrollRect>();
  Image& viewport = ui.MakeImage("Viewport", frame, {0, -10}, {280, 160});
  RectTransform& content = ui.MakeElement("Content", viewport, {0, 0}, {280, 600});
  Image& cell = ui.MakeImage("Cell", content, {0, 250}, {100, 100}, "coin");
  scroll.SetViewport(engine::RefTo(*viewport.rectTransform()));
  scroll.SetContent(engine::RefTo(content));
  ui.Frame();

  auto quads = ui.Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_FALSE(quads[0]->clip);
  // The viewport clips what is below it and not itself.
  EXPECT_FALSE(quads[1]->clip);
  ASSERT_TRUE(quads[2]->clip);
  EXPECT_EQ(*quads[2]->clip, ToRect2D(viewport.rectTransform()->ScreenRect()));
  // The cell keeps its full rect; the cut is carried by clip alone, so the picture is not squeezed
  // into the visible part.
  EXPECT_EQ(quads[2]->rect, ToRect2D(cell.rectTransform()->ScreenRect()));

  // Without a viewport of its own the scroll view clips to its own rect.
  scroll.SetViewport({});
  ui.Frame();
  quads = ui.Quads();
  // The viewport image is now ordinary content and is clipped too. The scroll rect is 300 by 200
  // around (400, 300), so the clip is {250, 200, 300, 200}.
  EXPECT_EQ(quads[1]->clip, ToRect2D(frame.rectTransform()->ScreenRect()));
  EXPECT_EQ(quads[2]->clip, ToRect2D(frame.rectTransform()->ScreenRect()));
}

// The near panel is made first but must come second in the list, because nearer canvases are
// painted over farther ones. The panel behind the camera gives no quad.
TEST(CanvasDrawer, WorldCanvasesAreProjectedThroughTheCameraFarOnesFirst) {
  Ui ui;
  engine::SceneObject& eye = ui.t.world.CreateObject("Camera");
  eye.AddComponent<engine::CameraComponent>();
  auto makePanel = [&](const std::string& name, glm::vec3 at) -> Image& {
    Canvas& canvas = ui.MakeCanvas(name, 0, Canvas::RenderMode::World);
    canvas.transform().SetPosition(at);
    // At this scale 200 by 100 canvas units measure 2 by 1 world units.
    canvas.transform().SetLocalScale(glm::vec3(0.01f));
    canvas.gameObject().GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    RectTransform& fill = ui.MakeElement(name + "Fill", canvas, {0, 0}, {0, 0});
    // Anchors at opposite corners with a size delta of zero stretch the image over the whole
    // canvas.
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    return fill.gameObject().AddComponent<Image>();
  };
  Image& near = makePanel("Near", {0, 0, 5});
  Image& far = makePanel("Far", {0, 0, 20});
  makePanel("Behind", {0, 0, -5});
  ui.Frame();

  auto quads = ui.Quads();
  ASSERT_EQ(quads.size(), 2u);
  const engine::Camera view = eye.GetComponent<engine::CameraComponent>()->View();
  auto expected = [&](const Image& image) {
    auto corners = image.rectTransform()->WorldCorners();
    // Corners 0 and 2 are diagonally opposite, lower left and upper right, so the two points span
    // the rect when the panel faces the camera.
    glm::vec3 low = view.WorldToScreenPoint(corners[0], ui.t.ScreenSize());
    glm::vec3 high = view.WorldToScreenPoint(corners[2], ui.t.ScreenSize());
    return engine::Rect2D{low.x, low.y, high.x - low.x, high.y - low.y};
  };
  EXPECT_EQ(quads[0]->rect, expected(far));
  EXPECT_EQ(quads[1]->rect, expected(near));
  EXPECT_NEAR(quads[1]->rect.x + quads[1]->rect.width * 0.5f, 400.0f, 0.01f);
  // Distances of 5 and 20 make the near panel four times as wide on screen; 3.5 leaves some room.
  EXPECT_GT(quads[1]->rect.width, quads[0]->rect.width * 3.5f);

  // World canvases need an enabled camera to be projected, so without one they are left out.
  eye.GetComponent<engine::CameraComponent>()->SetEnabled(false);
  ui.Frame();
  EXPECT_TRUE(ui.Quads().empty());
}

}  // namespace
}  // namespace scenerender_test
