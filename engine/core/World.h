#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Container;
class Prefab;
class Scene;
class SceneObject;
class Transform;
class TypeRegistry;

/// The systems that plug into the frame loop, in the order they run within a frame.
enum class FrameStage {
  Input,        ///< 1: device events become this frame's input state
  UiEvents,     ///< 3: pointer down, up, click and drag reach the UI
  Physics,      ///< 4: fixed steps, then trigger enter and exit
  Services,     ///< 4b: platform services deliver their queued reports (ads, analytics)
  Tweens,       ///< 10: tweens advance and write their properties
  Animation,    ///< 11: animators, navigation agents
  LateSystems,  ///< 12b: camera rig, particles, audio parameters (after LateUpdate)
  Render,       ///< 14: draw the frame
};

/// Where the scene files are: the build list (index 0 the menu, 1 the level) and the
/// persistent project scene.
struct SceneList {
  std::filesystem::path projectScene;
  std::vector<std::filesystem::path> buildScenes;
};

/// A running game: scenes, the frame loop, its clocks and the systems plugged into it.
/// Tests make as many as they like; nothing in it is global.
class World {
 public:
  World();
  explicit World(const TypeRegistry& registry);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Log& log() { return log_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  const TypeRegistry& registry() const { return registry_; }
  /// The container of the project context: bindings that live for the whole run.
  Container& projectContainer() { return *projectContainer_; }

  /// Sets the time scale; the next frame's scaled dt uses it.
  void SetTimeScale(float scale);
  float timeScale() const { return time_.timeScale; }

  /// Systems owned by the world, one per type (input, tweens, ads, ...).
  template <class T>
  T& Add(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_[typeid(T)] = std::shared_ptr<T>(std::move(system));
    return ref;
  }
  /// Registers a system the world does not own (it must outlive the world).
  template <class T>
  T& AddExternal(T& system) {
    systems_[typeid(T)] = std::shared_ptr<T>(&system, [](T*) {});
    return system;
  }
  template <class T>
  T* Find() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : std::any_cast<std::shared_ptr<T>>(&it->second)->get();
  }
  /// The system of type T; throws std::logic_error naming T when there is none.
  template <class T>
  T& Get() const {
    if (T* system = Find<T>()) return *system;
    throw std::logic_error("the world has no " + MissingSystemName(typeid(T)));
  }

  /// Adds a step of a system at its place in the frame.
  void AddFrameStep(FrameStage stage, std::string name, std::function<void()> step);

  /// Scenes.
  void SetSceneList(SceneList list) { sceneList_ = std::move(list); }
  const SceneList& sceneList() const { return sceneList_; }
  /// Creates the project scene, then scene 0: frame 0 begins with their callbacks done.
  /// Returns false (and logs why) if a scene file cannot be loaded.
  bool Boot();
  /// Loads a scene of the build list at the end of this frame, replacing the active one.
  void LoadScene(int buildIndex);
  Scene& projectScene() { return *projectScene_; }
  /// The scene loaded last (the project scene until one is).
  Scene& activeScene() { return activeScene_ ? *activeScene_ : *projectScene_; }
  /// The first object with this name in the active scene, then in the project scene.
  SceneObject* FindObject(const std::string& name) const;

  /// Creates an empty active object in the active scene (or under `parent`).
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Creates an object in a given scene without running any callback; the caller
  /// activates it (scene loading and instantiation use this).
  SceneObject& CreateObjectUnactivated(Scene& scene, std::string name, Transform* parent);
  /// Copies a template into the active scene at a pose (world space, or under `parent`).
  /// The copy is created, active and awake when this returns. Nothing is injected.
  SceneObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                           Transform* parent = nullptr);
  /// Marks an object (with its children) for destruction at the end of the frame, or
  /// when `delaySeconds` of scaled time have passed.
  void Destroy(SceneObject& object, float delaySeconds = 0.0f);
  void Destroy(Component& component);

  /// Runs one frame with this much real time since the previous one.
  void RunFrame(float realDeltaTime);

  /// Runs `call` inside the engine's callback guard: an escaped exception is logged at
  /// error level with `what` and the frame goes on. Returns false if it threw.
  bool Guard(std::string_view what, const std::function<void()>& call);
  /// The same, for hot paths: `describe` builds the description only if `call` throws.
  bool Guard(const std::function<std::string()>& describe, const std::function<void()>& call);

  /// Lifecycle plumbing used by SceneObject and the scene loader.
  void Awaken(Component& component);
  void EnableLive(Component& component);
  void DisableLive(Component& component);
  void Register(Component& component);
  /// Fills a component's injected fields from a container; a missing binding is
  /// logged as an error naming the component and the type, and the field stays null.
  void Inject(Component& component, const Container& container);

 private:
  struct FrameStep {
    FrameStage stage;
    std::string name;
    std::function<void()> run;
  };
  struct DelayedDestroy {
    std::shared_ptr<Life> life;
    SceneObject* object;
    double dueTime;
  };

  static std::string MissingSystemName(const std::type_info& type);
  // Runs one engine callback of a component inside the guard.
  void Call(Component& component, void (Component::*callback)(), const char* name);
  // Logs the exception being handled, naming where it escaped.
  void ReportFailure(std::string_view what);
  // Places a step after the others of its stage.
  void InsertStep(FrameStep step);
  void RunStage(FrameStage stage);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDelayedDestroys();
  void FlushDestroys();
  bool FlushSceneLoad();
  void TearDown(const std::vector<SceneObject*>& roots);
  void DestroyComponentNow(Component& component);
  void ForgetDestroyedComponents();
  void InstallContext(const std::vector<SceneObject*>& objects, Container& container);
  void InjectAll(const std::vector<SceneObject*>& objects, const Container& container);
  void UnloadScene(Scene& scene);
  void GiveOwnContainer(Scene& scene);
  bool LoadSceneFile(Scene& scene, const std::filesystem::path& file);

  const TypeRegistry& registry_;
  Log log_;
  Time time_;
  Scheduler scheduler_;
  std::unique_ptr<Container> projectContainer_;
  std::unordered_map<std::type_index, std::any> systems_;
  std::vector<FrameStep> steps_;  // in stage order, then in order of addition
  std::vector<FrameStep> pendingSteps_;
  bool inFrame_ = false;

  SceneList sceneList_;
  std::unique_ptr<Scene> projectScene_;
  std::unique_ptr<Scene> activeScene_;
  int pendingSceneLoad_ = -1;

  std::vector<Component*> components_;    // every live component, in creation order
  std::vector<Component*> startQueue_;
  std::vector<std::pair<std::shared_ptr<Life>, SceneObject*>> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
};

}  // namespace engine
