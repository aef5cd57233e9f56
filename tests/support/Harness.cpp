/*
 * Builds a World on in-memory and recording services, then lets a test boot scenes, step frames
 * and look up objects. The constructor passes ownership of the services to the engine and keeps
 * plain pointers to those a test wants to drive or inspect. A test then calls BootGame or Boot
 * before it runs frames or asks for scene objects.
 */
#include "Harness.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace larnwick::testing {

std::filesystem::path AssetsDir() { return LARNWICK_ASSETS_DIR; }

Harness::Harness() : Harness(Options{}) {}

// The capture is attached before anything is installed, so lines logged during installation and
// boot are recorded too.
Harness::Harness(Options options) : options_(std::move(options)), world_(std::make_unique<engine::World>()) {
  log_ = std::make_unique<engine::LogCapture>(world_->log());
  engine::PlatformServices services;
  auto store = std::make_unique<engine::MemoryPreferenceStore>();
  // The pointer is taken before the move empties the local owner. Moving a unique_ptr does not
  // move the object, so the address stays valid while the service lives.
  store_ = store.get();
  services.preferences = std::move(store);
  engine::LocalAdsSettings scripted;
  // With automatic loading off, an ad is ready only after a test calls MakeReady.
  scripted.autoLoad = false;
  auto ads = std::make_unique<engine::LocalAdsNetwork>(world_->log(), scripted);
  ads_ = ads.get();
  services.ads = std::move(ads);
  auto analytics = std::make_unique<engine::RecordingAnalytics>(world_->log());
  analytics_ = analytics.get();
  services.analytics = std::move(analytics);
  // A fixed environment, so the machine's own locale never leaks into a test.
  auto application = std::make_unique<engine::Application>([](const std::string&) { return std::nullopt; });
  application->SetLanguageOverride(options_.language);
  application_ = application.get();
  services.application = std::move(application);
  services.resources = std::make_unique<engine::Resources>(options_.resources, world_->log());
  services.random = std::make_unique<engine::Random>(1);
  auto haptics = std::make_unique<engine::Haptics>();
  haptics_ = haptics.get();
  services.haptics = std::move(haptics);
  // This call takes over the services, so nothing can be added to them afterwards. The input and
  // tween systems are looked up after it because it is what installs them in the world.
  engine::InstallEngine(*world_, std::move(services), AssetsDir(), options_.screenWidth, options_.screenHeight, true);
  input_ = &world_->Get<engine::Input>();
  tweens_ = &world_->Get<engine::TweenManager>();
}

Harness::~Harness() {
  // The world's teardown still logs and uses its systems: it goes first.
  log_.reset();
  world_.reset();
}

bool Harness::BootGame() {
  // When the scene list cannot be loaded the world is not booted, and the caller sees the same
  // false as for a failed boot.
  if (!engine::LoadSceneList(*world_, AssetsDir() / "scenes")) return false;
  return world_->Boot();
}

bool Harness::Boot(const std::filesystem::path& project, const std::vector<std::filesystem::path>& scenes) {
  world_->SetSceneList({project, scenes});
  return world_->Boot();
}

void Harness::Frames(int count) {
  // Game time depends only on the frame count: at the default 1/60 s, 60 frames make one second
  // however long the test really takes. A count of 0 runs nothing.
  for (int i = 0; i < count; ++i) world_->RunFrame(options_.frameTime);
}

void Harness::InjectAndActivate(engine::Component& component) {
  // Injection comes before activation so that Awake and OnEnable already find their dependencies.
  // The container belongs to the active scene, so a scene must have been booted first.
  world_->Inject(component, *world_->activeScene().container());
  component.gameObject().SetActive(true);
}

engine::SceneObject& Harness::Object(const std::string& name) {
  engine::SceneObject* found = world_->FindObject(name);
  if (!found) throw std::runtime_error("no object " + name);
  return *found;
}

// Returns a copy, so a list taken earlier does not grow with later errors; call it again after
// running more frames.
std::vector<std::string> Harness::Errors() const { return log_->Texts(engine::LogLevel::Error); }

}  // namespace larnwick::testing
