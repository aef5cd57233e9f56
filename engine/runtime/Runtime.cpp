/*
 * Assembles a World: the install functions add services to it and register the per-frame steps
 * that drive them. InstallEngine calls them in a fixed order, platform services first. The steps
 * capture plain pointers and references to the world and its services, so those must stay alive as
 * long as the steps can run. LoadSceneList stands apart: it reads the build list from disk and
 * gives it to the world.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraRigs.h"
#include "engine/camera/CameraComponent.h"
#include "engine/camera/Cameras.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/input/Input.h"
#include "engine/json/JsonText.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Moves a service into the world and returns a pointer for further wiring, or null when none was
// supplied, so a caller may leave PlatformServices members empty.
template <class T>
T* Keep(World& world, std::unique_ptr<T> service) {
  return service ? &world.Add(std::move(service)) : nullptr;
}

}  // namespace

void InstallPlatform(World& world, PlatformServices services) {
  Keep(world, std::move(services.preferences));
  Keep(world, std::move(services.application));
  Keep(world, std::move(services.resources));
  Keep(world, std::move(services.random));
  Keep(world, std::move(services.haptics));
  // The network is stored under its own type and then registered again as AdsMediation, so both
  // lookups reach the same object. Without a network, neither the interface nor the step is added.
  if (LocalAdsNetwork* ads = Keep(world, std::move(services.ads))) {
    world.AddExternal<AdsMediation>(*ads);
    world.AddFrameStep(FrameStage::Services, "ads network", [&world, ads] { ads->Tick(world.time().unscaledDeltaTime); });
  }
  if (Analytics* analytics = Keep(world, std::move(services.analytics))) {
    world.AddFrameStep(FrameStage::Services, "analytics", [analytics] { analytics->Tick(); });
  }
}

Input& InstallInput(World& world) {
  Input& input = world.Add(std::make_unique<Input>());
  world.AddFrameStep(FrameStage::Input, "input", [&world, &input] { input.BeginFrame(world.time().unscaledDeltaTime); });
  return input;
}

// Passes both the scaled and the unscaled frame time to the manager.
TweenManager& InstallTweens(World& world) {
  TweenManager& tweens = world.Add(std::make_unique<TweenManager>(world.log()));
  world.AddFrameStep(FrameStage::Tweens, "tweens", [&world, &tweens] {
    tweens.Advance(world.time().deltaTime, world.time().unscaledDeltaTime);
  });
  return tweens;
}

void InstallUi(World& world, int screenWidth, int screenHeight) {
  world.Add(std::make_unique<Screen>(screenWidth, screenHeight));
  world.Add(std::make_unique<SpriteLibrary>());
  UiSystem::Install(world);
}

// Calls UiSystem::Install again to get hold of the UI system, then gives it a way to turn a
// pointer position into a ray.
void InstallCameras(World& world) {
  Cameras::In(world);
  InstallCameraRig(world);
  // World-space canvases are hit along the main camera's ray through the pointer.
  UiSystem::Install(world).SetScreenRay([&world](glm::vec2 pixels) -> std::optional<UiRay> {
    // Looks up the main camera on each request, so a change of main camera takes effect at once.
    // Without one there is no ray.
    Ref<CameraComponent> camera = CameraComponent::Main(world);
    if (!camera) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(pixels);
    return UiRay{ray.origin, ray.direction};
  });
}

void InstallSoundAndEffects(World& world, const std::filesystem::path& clipsFolder, bool headless) {
  InstallAudio(world, clipsFolder, headless);
  InstallEffects(world);
}

void InstallPrefabs(World& world, const std::filesystem::path& folder) {
  world.Add(std::make_unique<PrefabLibrary>(folder, world.log()));
}

// `services` is moved from here, so the caller is left with empty pointers. Audio, materials and
// prefabs come from subfolders of `assets`.
void InstallEngine(World& world, PlatformServices services, const std::filesystem::path& assets, int screenWidth,
                   int screenHeight, bool headless) {
  InstallPlatform(world, std::move(services));
  InstallInput(world);
  InstallTweens(world);
  InstallUi(world, screenWidth, screenHeight);
  InstallCameras(world);
  InstallSoundAndEffects(world, assets / "audio", headless);
  InstallMaterials(world, assets / "materials");
  InstallPrefabs(world, assets / "prefabs");
}

// Checks the whole file before touching the world: the list is built locally and handed over at
// the end, so any failure leaves the world's scene list as it was.
bool LoadSceneList(World& world, const std::filesystem::path& scenesFolder) {
  std::filesystem::path file = scenesFolder / "build.json";
  FileReadResult read = ReadWholeFile(file);
  // A failed read is parsed as empty text, so one check below covers a missing file, bad JSON and
  // wrong types alike.
  JsonParseResult parsed = ParseJson(read.text.value_or(""));
  // Points into `parsed`, which must outlive both pointers.
  const Json* project = parsed.value && parsed.value->IsObject() ? parsed.value->Find("project") : nullptr;
  const Json* scenes = parsed.value && parsed.value->IsObject() ? parsed.value->Find("scenes") : nullptr;
  if (!read.text || !project || !project->IsString() || !scenes || !scenes->IsArray()) {
    world.log().Error("Build list " + file.string() + " must be {\"project\": file, \"scenes\": [files]}" +
                      (parsed.error.empty() ? "" : ": " + parsed.error));
    return false;
  }
  SceneList list;
  // Names are relative to the scenes folder: "main.json" under assets/scenes becomes
  // assets/scenes/main.json.
  list.projectScene = scenesFolder / project->AsString();
  // An empty array is accepted and gives no build scenes; one entry that is not a string rejects
  // the whole list. The logged index counts from zero.
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const Json& scene = (*scenes)[i];
    if (!scene.IsString()) {
      world.log().Error("Build list " + file.string() + ": scene " + std::to_string(i) + " is not a file name");
      return false;
    }
    list.buildScenes.push_back(scenesFolder / scene.AsString());
  }
  world.SetSceneList(std::move(list));
  return true;
}

}  // namespace engine
