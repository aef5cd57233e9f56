/*
 * Sets up a world from the command line, runs its frames and turns the outcome into a process exit
 * code. RunGame loads the script, installs the engine with the services from RealServices, opens
 * the window if there is one, boots the world and then loops. Before each frame the script and the
 * window get their turn, then the stop conditions are checked, then the world advances by a fixed
 * or a measured time. The order of construction matters, because locals are destroyed in reverse
 * and the window and the script both refer to the world.
 */
#include "app/Game.h"

#include <iostream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/Automation.h"
#include "app/WindowRun.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Runtime.h"

namespace larnwick {

namespace {

// Set from the signal handler and polled once a frame by the loop in RunGame, so a signal ends the
// run between frames and a final screenshot can still be written.
std::atomic<bool> stopRequested{false};

// Frame time of a counted run when --fixed-dt is not given: the game's 60 frames a second.
constexpr float kRecordedFrameTime = 1.0f / 60.0f;

// Does no more than store the flag: a signal handler may interrupt code at any point, so logging
// or cleanup here would be undefined.
void RequestStop(int) { stopRequested = true; }

engine::PlatformServices RealServices(const Options& options, engine::Log& log) {
  std::filesystem::path data = engine::DataDirectory(options.dataDir);
  engine::PlatformServices services;
  services.preferences = std::make_unique<engine::FilePreferenceStore>(data / "preferences.json", log);
  services.ads = std::make_unique<engine::LocalAdsNetwork>(log);
  services.analytics = std::make_unique<engine::LocalAnalytics>(data / "analytics.jsonl", log);
  auto application = std::make_unique<engine::Application>();
  // The override needs the concrete Application, so it is applied before the pointer moves into
  // the services.
  if (options.language) application->SetLanguageOverride(*options.language);
  services.application = std::move(application);
  services.resources = std::make_unique<engine::Resources>(options.assets / "Resources", log);
  services.random = std::make_unique<engine::Random>(options.seed);
  services.haptics = std::make_unique<engine::Haptics>();
  return services;
}

// Has to look at the script before RunGame moves it into the Automation. One "screenshot" command
// anywhere in it is enough, even if the run quits before reaching it.
bool WantsScreenshots(const Options& options, const std::optional<AutomationScript>& script) {
  if (options.screenshot) return true;
  if (!script) return false;
  return std::any_of(script->commands.begin(), script->commands.end(),
                     [](const AutomationCommand& command) { return command.verb == "screenshot"; });
}

// Opens the window unless the run is headless. Without a display, a run that takes
// screenshots draws offscreen; any other run says so and carries on headless.
std::unique_ptr<WindowRun> OpenWindow(engine::World& world, const Options& options, bool screenshots) {
  if (options.headless) return nullptr;
  bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  if (!display && !screenshots) {
    world.log().Warning("No display: running headless");
    return nullptr;
  }
  // SDL reads this variable when its video starts, so it has to be set before WindowRun::Open.
  if (!display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  std::unique_ptr<WindowRun> window = WindowRun::Open(world, options, error);
  if (!window) {
    world.log().Warning("No display: running headless (" + error + ")");
    return nullptr;
  }
  world.log().Info("Window open: " + window->ContextDescription());
  return window;
}

}  // namespace

int RunGame(const Options& options) {
  std::optional<AutomationScript> script;
  if (options.script) {
    std::string error;
    script = AutomationScript::Load(*options.script, error);
    if (!script) {
      std::cerr << "larnwick: " << error << "\n";
      return 2;
    }
  }
  engine::World world;
  // The sink goes in before the services are made with this log, so that messages from
  // installation reach stderr too.
  world.log().AddSink(engine::Log::Stderr());
  // A headless run lays its screen out at the window's first size.
  engine::InstallEngine(world, RealServices(options, world.log()), options.assets, WindowRun::kWidth,
                        WindowRun::kHeight, options.headless);
  // Made after the world, so it goes first: its drawing stops before the scenes go.
  std::unique_ptr<WindowRun> window = OpenWindow(world, options, WantsScreenshots(options, script));
  // A failed scene list skips Boot and ends the run with code 1, while a script that does not load
  // has already returned 2.
  if (!engine::LoadSceneList(world, options.assets / "scenes") || !world.Boot()) return 1;
  std::optional<Automation> automation;
  if (script) {
    automation.emplace(std::move(*script), world, std::cout);
    if (window) {
      // Captures the window by reference. That holds because automation is declared after window
      // and so is destroyed before it. Without a window the callback stays empty.
      automation->screenshot = [&window](const std::string& path, std::string& error) {
        return window->Screenshot(path, error);
      };
    }
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const auto& application = world.Get<engine::Application>();
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  // With --frames 0 the body never runs; without --frames the loop ends through the break below.
  for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (automation) automation->BeforeFrame();
    if (window) window->BeforeFrame();
    // Checked after both BeforeFrame calls, so a quit from the script or a closed window takes
    // effect before another world frame runs.
    if (stopRequested || application.quitRequested() || (automation && automation->quitRequested())) break;
    float dt = 0.0f;
    // Either flag skips the sleep: --fixed-dt 0.02 alone steps 0.02 s a frame, and --frames 120
    // alone steps 1/60 s, 2 seconds of game time in all.
    if (options.fixedDt || options.frames) {
      // A counted run is a recording: every frame lasts the same, and nothing waits.
      dt = options.fixedDt.value_or(kRecordedFrameTime);
    } else {
      auto budget = std::chrono::duration<double>(1.0 / application.targetFrameRate());
      // At 60 frames a second the deadline is about 16.7 ms after the previous wake-up. If a frame
      // took 30 ms the deadline has passed, the call returns at once and dt reports the 30 ms.
      std::this_thread::sleep_until(previous + std::chrono::duration_cast<Clock::duration>(budget));
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - previous).count();
      previous = now;
    }
    world.RunFrame(dt);
  }

  int exitCode = automation && automation->failed() ? 3 : 0;
  if (options.screenshot) {
    // This text survives when there is no window, since the test below then stops before calling
    // Screenshot, which would replace it on failure.
    std::string error = "no window to take it from";
    if (!window || !window->Screenshot(*options.screenshot, error)) {
      world.log().Error("Screenshot " + *options.screenshot + " not written: " + error);
      exitCode = 3;
    }
  }
  return exitCode;
}

}  // namespace larnwick
