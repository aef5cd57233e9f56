#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
class Application;
class Haptics;
class Input;
class LocalAdsNetwork;
class MemoryPreferenceStore;
class RecordingAnalytics;
class TweenManager;
}  // namespace engine

namespace larnwick::testing {

/// The real assets folder of the repository.
std::filesystem::path AssetsDir();

/// A headless game for tests: a World with every engine system installed on recording
/// services (an in-memory preference store, the scripted ads network, recorded
/// analytics and haptics), a captured log and a fixed frame time.
class Harness {
 public:
  struct Options {
    /// Where the localisation tables are looked for (assets/Resources by default).
    std::filesystem::path resources = AssetsDir() / "Resources";
    /// "en", "ru" or anything else: the system language the game sees.
    std::string language = "en";
    float frameTime = 1.0f / 60.0f;
    /// The screen the UI lays itself out on, in pixels (a phone held in landscape).
    int screenWidth = 1920;
    int screenHeight = 1080;
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();

  engine::World& world() { return *world_; }
  engine::LogCapture& log() { return *log_; }
  engine::MemoryPreferenceStore& store() { return *store_; }
  engine::LocalAdsNetwork& ads() { return *ads_; }
  engine::RecordingAnalytics& analytics() { return *analytics_; }
  engine::Application& application() { return *application_; }
  engine::Haptics& haptics() { return *haptics_; }
  engine::Input& input() { return *input_; }
  engine::TweenManager& tweens() { return *tweens_; }

  /// Loads the project scene and scene 0 of the real build list.
  bool BootGame();
  /// Loads the given scene files instead (a project scene and the build list).
  bool Boot(const std::filesystem::path& project, const std::vector<std::filesystem::path>& scenes);

  /// Runs `count` frames of the fixed frame time.
  void Frames(int count = 1);
  /// Runs frames until `condition` holds, at most `limit`; returns whether it held.
  template <class F>
  bool FramesUntil(F&& condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  /// Creates an object in the active scene with one component, injected from the
  /// active scene's container, then activated (Awake, OnEnable) like a loaded one.
  template <class T>
  T& Spawn(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = world_->CreateObject(name, parent);
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    InjectAndActivate(component);
    return component;
  }
  void InjectAndActivate(engine::Component& component);

  /// The first object with this name in the active scene, then the project scene;
  /// throws std::runtime_error naming it when there is none.
  engine::SceneObject& Object(const std::string& name);
  /// The first T on that object; throws when it has none.
  template <class T>
  T& Get(const std::string& name) {
    T* found = Object(name).GetComponent<T>().Get();
    if (!found) throw std::runtime_error("no such component on " + name);
    return *found;
  }

  /// The error lines logged so far.
  std::vector<std::string> Errors() const;

 private:
  Options options_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::LogCapture> log_;
  engine::MemoryPreferenceStore* store_ = nullptr;
  engine::LocalAdsNetwork* ads_ = nullptr;
  engine::RecordingAnalytics* analytics_ = nullptr;
  engine::Application* application_ = nullptr;
  engine::Haptics* haptics_ = nullptr;
  engine::Input* input_ = nullptr;
  engine::TweenManager* tweens_ = nullptr;
};

}  // namespace larnwick::testing
