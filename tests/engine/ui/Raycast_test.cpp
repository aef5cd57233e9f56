/*
 * Checks which graphics lie under a screen point and in what order, frontmost first. The tests
 * build canvases and images, install the UiSystem and query it directly, without running frames or
 * sending mouse input. Overlay canvases are hit by the pixel itself, while world canvases take
 * part once a function turning a pixel into a ray has been set.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {
namespace {

using engine::Canvas;

// Keeps the order of RaycastAll, so comparing the result with a list checks the stacking as well
// as the set of hits.
std::vector<std::string> NamesUnder(engine::UiSystem& ui, glm::vec2 point) {
  std::vector<std::string> names;
  for (const engine::UiHit& hit : ui.RaycastAll(point)) names.push_back(hit.object->name());
  return names;
}

// A camera looking along +z whose ray through pixel (x, y) passes world (x, y) / 100.
std::optional<engine::UiRay> StraightAhead(glm::vec2 screen) {
  // Pixel (400, 300) becomes a ray through world (4, 3), starting at z = -10, so it meets a canvas
  // at z = 2 before one at z = 5.
  return engine::UiRay{glm::vec3(screen / 100.0f, -10.0f), glm::vec3(0, 0, 1)};
}

TEST(UiRaycast, LaterSiblingsAndChildrenAreOverEarlierOnesAndParents) {
  UiWorld world;
  Canvas& canvas = world.MakeCanvas("Canvas");
  engine::Image& panel = world.MakeImage("Panel", canvas, {0, 0}, {300, 300});
  world.MakeImage("Back", panel, {0, 0}, {100, 100});
  // Back covers x 350 to 450 and Front 370 to 470, so x = 400 is in both and x = 360 is in Back
  // alone.
  world.MakeImage("Front", panel, {20, 0}, {100, 100});
  engine::Image& hidden = world.MakeImage("Decor", panel, {-100, 0}, {50, 50});
  hidden.raycastTarget = false;
  engine::Image& glass = world.MakeImage("Glass", panel, {100, 100}, {50, 50});
  glass.color = glm::vec4(0.0f);
  auto& ui = engine::UiSystem::Install(world.world);

  EXPECT_EQ(NamesUnder(ui, {400, 300}), (std::vector<std::string>{"Front", "Back", "Panel"}));
  EXPECT_EQ(NamesUnder(ui, {360, 300}), (std::vector<std::string>{"Back", "Panel"}));
  EXPECT_EQ(NamesUnder(ui, {300, 300}), (std::vector<std::string>{"Panel"})) << "not a raycast target";
  EXPECT_EQ(NamesUnder(ui, {500, 400}), (std::vector<std::string>{"Glass", "Panel"})) << "transparent still hits";
  EXPECT_TRUE(NamesUnder(ui, {100, 100}).empty());
  // Rects are half-open: the left and bottom edges are inside, the right and top are not.
  EXPECT_EQ(NamesUnder(ui, {250, 150}), (std::vector<std::string>{"Panel"}));
  EXPECT_TRUE(NamesUnder(ui, {550, 300}).empty());

  // A squashed element takes no hits; a grown one takes hits where it is drawn.
  world.world.FindObject("Front")->transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(NamesUnder(ui, {400, 300}), (std::vector<std::string>{"Back", "Panel"}));
  // At twice the size Front reaches x = 520. The point at 510 is past its unscaled right edge of
  // 470, so the hit test must use the scaled shape.
  world.world.FindObject("Front")->transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(ui.Raycast({510, 300})->name(), "Front");
}

TEST(UiRaycast, CanvasesStackBySortingOrderThenCreationAndOverlaysAreOverWorldCanvases) {
  UiWorld world;
  // The popup is created first, so its sorting order alone can put it on top. The other two
  // overlays tie at 0 and fall back to creation order.
  Canvas& popup = world.MakeCanvas("Popup canvas", 5);
  Canvas& hud = world.MakeCanvas("HUD canvas", 0);
  Canvas& menu = world.MakeCanvas("Menu canvas", 0);
  world.MakeImage("Popup", popup, {0, 0}, {100, 100});
  world.MakeImage("HUD", hud, {0, 0}, {100, 100});
  world.MakeImage("Menu", menu, {0, 0}, {100, 100});

  // Both signs are centred under pixel (400, 300). This one is created first and also lies deeper
  // along the ray, so the near one is expected in front on both counts until the sorting orders
  // differ.
  Canvas& far = world.MakeCanvas("Far sign", 0, Canvas::RenderMode::World);
  far.transform().SetPosition({4, 3, 5});
  Canvas& near = world.MakeCanvas("Near sign", 0, Canvas::RenderMode::World);
  near.transform().SetPosition({4, 3, 2});
  for (Canvas* sign : {&far, &near}) {
    sign->transform().SetLocalScale(glm::vec3(0.01f));
    sign->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    world.MakeImage(sign->gameObject().name() + " face", *sign, {0, 0}, {200, 100});
  }

  auto& ui = engine::UiSystem::Install(world.world);
  // Draw order runs back to front, the reverse of the hit lists below.
  EXPECT_EQ(ui.CanvasesInDrawOrder(), (std::vector<Canvas*>{&far, &near, &hud, &menu, &popup}));
  EXPECT_EQ(NamesUnder(ui, {400, 300}), (std::vector<std::string>{"Popup", "Menu", "HUD"}))
      << "world canvases need a camera ray";

  ui.SetScreenRay(StraightAhead);
  EXPECT_EQ(NamesUnder(ui, {400, 300}),
            (std::vector<std::string>{"Popup", "Menu", "HUD", "Near sign face", "Far sign face"}));
  // Order 1 is higher than that of the HUD and menu canvases, yet the sign rises only above the
  // other world canvas.
  far.sortingOrder = 1;
  EXPECT_EQ(NamesUnder(ui, {400, 300}),
            (std::vector<std::string>{"Popup", "Menu", "HUD", "Far sign face", "Near sign face"}));
  // World x = 4.6 is inside the signs, which span 3 to 5, but past the overlay images, which end
  // at pixel 450.
  EXPECT_EQ(NamesUnder(ui, {460, 300}), (std::vector<std::string>{"Far sign face", "Near sign face"}));

  popup.SetEnabled(false);
  hud.sortingOrder = 1;
  EXPECT_EQ(ui.Raycast({400, 300})->name(), "HUD");
}

}  // namespace
}  // namespace ui_test
