// Headless costs: booting the game to its first frame, and one frame of each scene.
#include <benchmark/benchmark.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"

namespace {

using larnwick::testing::Harness;

void BootToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Harness h;
    bool booted = h.BootGame();
    h.Frames(1);
    benchmark::DoNotOptimize(booted);
  }
}
BENCHMARK(BootToFirstFrame)->Unit(benchmark::kMillisecond);

void HeadlessFrame(benchmark::State& state) {
  Harness h;
  h.BootGame();
  h.Frames(3);
  if (state.range(0) == 1) {
    h.world().FindObject("GameManager")->GetComponent<GameManager>()->UpdateGameState(GameState::startGame);
    h.Frames(1);
  }
  for (auto _ : state) h.Frames(1);
}
BENCHMARK(HeadlessFrame)->Arg(0)->Arg(1)->ArgName("scene")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
