// Costs of the game on screen, on software GL through SDL's offscreen driver: one
// rendered frame of the level at 1280x720, and start-up to the first drawn menu frame.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Harness.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scenerender/GameWindow.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"
#include "engine/scenerender/SceneRenderer.h"
#include "engine/scenerender/StaticBatch.h"

namespace {

using larnwick::testing::AssetsDir;
using larnwick::testing::Harness;

// The game booted on the harness with a window drawing it.
struct ShownGame {
  std::unique_ptr<Harness> harness = std::make_unique<Harness>();
  std::unique_ptr<engine::GameWindow> window;

  std::string Open() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::World& world = harness->world();
    engine::InstallMaterials(world, AssetsDir() / "materials");
    engine::GameWindowOptions options;
    options.window.vsync = false;
    auto opened = engine::GameWindow::Open(world, options);
    if (!opened) return opened.error;
    window = std::move(*opened.value);
    if (!harness->BootGame()) return "the game did not boot";
    return {};
  }

  void Frame() {
    window->BeforeFrame();
    harness->Frames(1);
  }

  ~ShownGame() {
    window.reset();
    harness.reset();
  }
};

// A maze's worth of walls (20 x 20 cells, four materials) added to the level, so the
// frame has the geometry a finished level will, merged or drawn one by one.
void AddMaze(engine::World& world, bool batched) {
  engine::MaterialLibrary& materials = world.Get<engine::MaterialLibrary>();
  engine::SceneObject& root = world.CreateObject("BenchMaze");
  if (batched) root.AddComponent<engine::StaticBatch>();
  for (int i = 0; i < 400; ++i) {
    engine::SceneObject& wall = world.CreateObject("Wall", &root.transform());
    wall.transform().SetPosition({float(i % 20) - 9.5f, 0.5f, float(i / 20) - 9.5f});
    auto& filter = wall.AddComponent<engine::MeshFilter>();
    filter.shape = engine::MeshShape::Box;
    filter.size = {0.9f, 1.0f, 0.9f};
    auto& renderer = wall.AddComponent<engine::MeshRenderer>();
    engine::Material look;
    look.colour = glm::vec4(0.3f + 0.15f * float(i % 4), 0.5f, 0.6f, 1.0f);
    renderer.material = materials.Set("benchWall" + std::to_string(i % 4), look);
    renderer.isStatic = true;
  }
  engine::SceneObject& eye = world.CreateObject("BenchCamera");
  eye.transform().SetPosition({0.0f, 14.0f, -16.0f});
  eye.transform().LookAt({0.0f, 0.0f, 0.0f});
  eye.AddComponent<engine::CameraComponent>();
}

void RenderedLevelFrame(benchmark::State& state) {
  ShownGame game;
  if (std::string why = game.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  game.harness->world().LoadScene(1);
  for (int i = 0; i < 3; ++i) game.Frame();
  if (state.range(0) > 0) AddMaze(game.harness->world(), state.range(0) == 2);
  for (int i = 0; i < 3; ++i) game.Frame();
  for (auto _ : state) game.Frame();
  const engine::RenderStats& stats = game.window->sceneRenderer().renderer()->stats();
  state.counters["drawCalls"] = double(stats.drawCalls);
  state.counters["triangles"] = double(stats.triangles);
}
// 0: the level as it is; 1: with a maze of walls drawn one by one; 2: merged.
BENCHMARK(RenderedLevelFrame)->Arg(0)->Arg(1)->Arg(2)->ArgName("maze")->Unit(benchmark::kMillisecond);

void StartUpToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    ShownGame game;
    if (std::string why = game.Open(); !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    game.Frame();
    benchmark::DoNotOptimize(game.window->sceneRenderer().framesDrawn());
  }
}
BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
