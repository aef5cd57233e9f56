#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Analytics;
class Application;
class Haptics;
class Input;
class LocalAdsNetwork;
class PreferenceStore;
class Random;
class Resources;
class TweenManager;
class World;

/// The platform services a game runs on. The app fills it with the real ones (a file
/// store, local analytics); tests with recording ones.
struct PlatformServices {
  std::unique_ptr<PreferenceStore> preferences;
  std::unique_ptr<LocalAdsNetwork> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Application> application;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<Random> random;
  std::unique_ptr<Haptics> haptics;
};

/// Hands the services to the world (each reachable as world.Get<Interface>()) and
/// plugs the ads network's and the analytics service's per-frame steps into the
/// frame loop, where they deliver their queued reports on the main thread.
void InstallPlatform(World& world, PlatformServices services);

/// The input state, fed before the frame and sampled at the frame's first step.
Input& InstallInput(World& world);

/// The tweening library, advanced after the per-frame callbacks and engine waits.
TweenManager& InstallTweens(World& world);

/// The user interface: the screen (its size in pixels, set by the window), the sprite
/// library, and the pointer dispatch at the UI stage of the frame.
void InstallUi(World& world, int screenWidth, int screenHeight);

/// Cameras, the orbit rig pass and camera shake, after LateUpdate; pointers reach
/// world-space canvases along the main camera's ray.
void InstallCameras(World& world);

/// Sound (clips from `clipsFolder`, a null device when headless) and particle effects.
void InstallSoundAndEffects(World& world, const std::filesystem::path& clipsFolder, bool headless);

/// Templates under `folder` (assets/prefabs).
void InstallPrefabs(World& world, const std::filesystem::path& folder);

/// Every system above, in the game's order, on `services`, with the audio, materials
/// and templates of `assets`; the screen starts at `screenWidth` x `screenHeight`
/// pixels and sound plays on a null device when `headless`. The game and the test harness both
/// build their world through it, so a test runs the frame the game runs.
void InstallEngine(World& world, PlatformServices services, const std::filesystem::path& assets, int screenWidth,
                   int screenHeight, bool headless);

/// The build list of assets/scenes/build.json: {"project": file, "scenes": [files]}.
/// Returns false (and logs why) when the list cannot be read.
bool LoadSceneList(World& world, const std::filesystem::path& scenesFolder);

}  // namespace engine
