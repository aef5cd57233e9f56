/*
 * Times the renderer on a fixed synthetic frame, with no game or world behind it. Scene opens an
 * offscreen window, creates a renderer on it and fills one render list; the benchmark then draws
 * that same list again and again. Its argument is how many labels get new text before each draw,
 * so the two runs differ by the cost of changing text. The labels must stay the last entries of
 * the UI list, because the benchmark finds them by counting back from its end.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

// A maze-sized frame: 300 boxes under a sun and two bulbs, a HUD of 60 sprite quads
// and 20 labels, at 1280x720.
struct Scene {
  // Declared before the renderer so that it is destroyed after it: the renderer is created on this
  // window.
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  SpriteAtlas atlas;
  RenderList list;

  // Returns an empty string on success and the reason otherwise. The driver variable must be set
  // before the window opens, and vsync is off so that a display's refresh does not set the
  // measured time.
  std::string Open() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.vsync = false;
    auto opened = Window::Open(options);
    if (!opened) return opened.error;
    window = std::move(*opened.value);
    auto made = Renderer::Create(*window);
    if (!made) return made.error;
    renderer = std::move(*made.value);
    Build();
    return {};
  }

  void Build() {
    atlas = SpriteAtlas::Build(128);
    list.camera.position = {0.0f, 14.0f, -16.0f};
    // The direction is the negated camera position, so the camera looks at the origin.
    // quatLookAtLH expects a unit vector, hence the normalize.
    list.camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0.0f, -14.0f, 16.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
    list.lighting.pointLights = {{{-4.0f, 2.0f, 0.0f}, {1.0f, 0.8f, 0.5f}, 6.0f, 1.0f},
                                 {{4.0f, 2.0f, 3.0f}, {0.5f, 0.8f, 1.0f}, 6.0f, 1.0f}};
    std::shared_ptr<const Mesh> box = *Mesh::Create(MeshBuilder::Box(glm::vec3(0.9f))).value;
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 8; ++i) {
      auto material = std::make_shared<Material>();
      material->colour = glm::vec4(0.3f + 0.08f * float(i), 0.5f, 0.9f - 0.08f * float(i), 1.0f);
      materials.push_back(material);
    }
    for (int i = 0; i < 300; ++i) {
      // Lays the boxes out 20 to a row in 15 rows, centred on x: box 45 is column 5 of row 2 and
      // lands at x = -4.5, z = -5.5.
      glm::vec3 at(float(i % 20) - 9.5f, 0.45f, float(i / 20) - 7.5f);
      MeshDraw draw{box, materials[std::size_t(i) % materials.size()], glm::translate(glm::mat4(1.0f), at)};
      // Every tenth box gets a blob shadow, 30 in all.
      draw.blobShadowRadius = i % 10 == 0 ? 0.6f : 0.0f;
      list.meshes.push_back(draw);
    }
    std::vector<std::string> names = atlas.Names();
    for (int i = 0; i < 60; ++i) {
      UiDraw quad;
      // Fifteen 64-unit quads to a row, 80 apart: quad 17 sits at x = 180, y = 100. The four rows
      // end at y = 324, above the first label at 420.
      quad.rect = {20.0f + float(i % 15) * 80.0f, 20.0f + float(i / 15) * 80.0f, 64.0f, 64.0f};
      // Sprites repeat once the atlas names run out; the modulo needs at least one name.
      quad.sprite = *atlas.Find(names[std::size_t(i) % names.size()]);
      if (i % 6 == 0) {
        quad.fill = FillMethod::Radial360;
        quad.fillAmount = 0.7f;
      }
      list.ui.push_back(quad);
    }
    for (int i = 0; i < 20; ++i) {
      UiDraw label;
      label.kind = UiDraw::Kind::Text;
      label.rect = {20.0f + float(i % 4) * 300.0f, 420.0f + float(i / 4) * 60.0f, 280.0f, 50.0f};
      // Alternates bold and coloured markup, and Latin and Cyrillic letters, so both kinds of text
      // are part of the frame.
      label.text = i % 2 == 0 ? "Coins: <b>" + std::to_string(i * 10) + "</b>" : "Уровень <color=yellow>" + std::to_string(i) + "</color>";
      label.fontSize = 28.0f;
      list.ui.push_back(label);
    }
  }
};

// Arg 0: labels whose text changes every frame (a timer, a counter), so their line
// images and layouts miss the caches.
void BM_RenderFrame(benchmark::State& state) {
  Scene scene;
  std::string why = scene.Open();
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  int changing = int(state.range(0));
  // Build adds 60 quads and then 20 labels, so this is 80 - 20 = 60. The argument must not exceed
  // 20, or the loop below would index past the list.
  std::size_t firstLabel = scene.list.ui.size() - 20;
  long frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < changing; ++i) {
      // The frame number makes the text new on each iteration, while labels changed in the same
      // frame share it.
      scene.list.ui[firstLabel + std::size_t(i)].text = "Time " + std::to_string(frame);
    }
    scene.renderer->Render(scene.list);
    // Reading a pixel waits for the frame to finish, so the GPU's time counts too.
    benchmark::DoNotOptimize(scene.renderer->ReadPixel(0, 0));
    ++frame;
  }
  state.counters["drawCalls"] = double(scene.renderer->stats().drawCalls);
  state.counters["triangles"] = double(scene.renderer->stats().triangles);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
