/*
 * Drives a game from boot to teardown: it loads scenes from JSON, wires their components, steps an
 * ordered sequence of stages per frame and destroys what was queued. Scenes own their objects and
 * objects own their components; the component lists here hold raw pointers into them, so they are
 * purged before the memory is freed. Destroy and LoadScene only record a request, and RunFrame
 * carries it out near the end of the frame. Flags on the component record how far it has come
 * through its callbacks, and the code that calls them checks those flags first.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Installer.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace engine {

namespace {

std::string Where(const Component& component, std::string_view callback) {
  return std::string(callback) + " of " + component.TypeName() + " on '" +
         component.gameObject().name() + "'";
}

}  // namespace

World::World() : World(TypeRegistry::Builtin()) {}

// The scheduler is handed time_ and log_, which are declared before it and so are already
// constructed. The project scene borrows the world's project container, while the placeholder
// active scene gets one of its own.
World::World(const TypeRegistry& registry)
    : registry_(registry),
      scheduler_(time_, log_),
      projectContainer_(std::make_unique<Container>()),
      projectScene_(std::make_unique<Scene>("Project", -1, true)),
      activeScene_(std::make_unique<Scene>("Untitled", -1, false)) {
  projectScene_->container_ = projectContainer_.get();
  GiveOwnContainer(*activeScene_);
}

// Builds the scene's container on top of the project container and lets the scene own it, so
// bindings made for one scene do not outlive it. FlushSceneLoad calls this for every new active
// scene before its file is loaded, because LoadSceneFile dereferences container_.
void World::GiveOwnContainer(Scene& scene) {
  scene.ownedContainer_ = std::make_unique<Container>(projectContainer_.get());
  scene.container_ = scene.ownedContainer_.get();
}

// Members are destroyed only after this body ends, so OnDisable and OnDestroy callbacks can still
// reach the log, the scheduler and the installed systems.
World::~World() {
  // Tear scenes down with their callbacks, the loaded scene before the project one.
  if (activeScene_) UnloadScene(*activeScene_);
  UnloadScene(*projectScene_);
}

std::string World::MissingSystemName(const std::type_info& type) { return Demangle(type); }

// A negative scale becomes 0, which stops scaled time while unscaled time keeps running.
void World::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void World::AddFrameStep(FrameStage stage, std::string name, std::function<void()> step) {
  // A step added while a frame runs (a system installed by a callback) joins from the
  // next frame, so the list never changes under a running stage.
  if (inFrame_) {
    pendingSteps_.push_back({stage, std::move(name), std::move(step)});
    return;
  }
  InsertStep({stage, std::move(name), std::move(step)});
}

void World::InsertStep(FrameStep step) {
  // upper_bound finds the first step of a later stage, so a new step lands behind those of its own
  // stage. With Input, Physics, Physics, Render in the list, another Physics step goes in at index
  // 3.
  auto after = std::upper_bound(steps_.begin(), steps_.end(), step.stage,
                                [](FrameStage stage, const FrameStep& existing) { return stage < existing.stage; });
  steps_.insert(after, std::move(step));
}

bool World::Guard(std::string_view what, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportFailure(what);
  }
  return false;
}

bool World::Guard(const std::function<std::string()>& describe, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportFailure(describe());
  }
  return false;
}

void World::Call(Component& component, void (Component::*callback)(), const char* name) {
  // The hot path of every frame: the description is built only when something throws.
  try {
    (component.*callback)();
  } catch (...) {
    ReportFailure(Where(component, name));
  }
}

// Rethrows the exception in flight to learn its type, so it must be called from inside a catch
// block; with no exception being handled, the bare throw would end the program. typeid on the
// caught reference gives the thrown class, not just std::exception.
void World::ReportFailure(std::string_view what) {
  try {
    throw;
  } catch (const std::exception& e) {
    log_.Error(Demangle(typeid(e)) + ": " + e.what() + " (in " + std::string(what) + ")");
  } catch (...) {
    log_.Error("unknown exception (in " + std::string(what) + ")");
  }
}

void World::Register(Component& component) { components_.push_back(&component); }

void World::Awaken(Component& component) {
  if (component.awoken_ || component.destroyed_) return;
  // Set before the callback, so a nested activation cannot run Awake again. It also stays set when
  // Awake throws, and the component still gets its OnDestroy later.
  component.awoken_ = true;
  Call(component, &Component::Awake, "Awake");
}

void World::EnableLive(Component& component) {
  if (component.live_ || component.destroyed_) return;
  component.live_ = true;
  Call(component, &Component::OnEnable, "OnEnable");
  // Start runs once in a component's life, while OnEnable may run many times. startQueued_ keeps a
  // component that is switched off and on again before its Start from being queued twice.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(&component);
  }
}

void World::DisableLive(Component& component) {
  // Pairs each OnDisable with an earlier OnEnable; teardown can call this on every component, and
  // those that are not live are skipped.
  if (!component.live_) return;
  component.live_ = false;
  Call(component, &Component::OnDisable, "OnDisable");
}

SceneObject& World::CreateObjectUnactivated(Scene& scene, std::string name, Transform* parent) {
  // The scene holds objects by unique_ptr, so the returned reference stays valid when the vector
  // grows.
  scene.objects_.push_back(std::make_unique<SceneObject>(*this, scene, std::move(name)));
  SceneObject& object = *scene.objects_.back();
  if (parent) {
    object.transform_.parent_ = parent;
    parent->children_.push_back(&object.transform_);
  }
  return object;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  // A parent decides the scene: a child made under a project scene object joins the project scene,
  // not the active one.
  Scene& scene = parent ? parent->gameObject().scene() : activeScene();
  SceneObject& object = CreateObjectUnactivated(scene, std::move(name), parent);
  return object;
}

// Builds the copy first, runs the deferred work, then poses it and only then activates it, so
// Awake and OnEnable already see the final position and rotation. Load errors are logged and do
// not stop the copy.
SceneObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : activeScene();
  LoadContext context(*this, "template '" + prefab.name() + "'");
  SceneLoader loader(*this, scene, context);
  SceneObject* created = loader.Create(prefab.tree(), parent);
  context.RunDeferred();
  for (const std::string& error : context.errors()) log_.Error(error);
  // When the loader creates nothing, an empty object with the template's name takes its place, so
  // the caller still gets a usable reference.
  if (!created) created = &CreateObjectUnactivated(scene, prefab.name(), parent);
  created->transform().SetPosition(position);
  created->transform().SetRotation(rotation);
  // Under an inactive parent the copy stays dormant, and no callbacks run here.
  if (created->activeInHierarchy()) created->PropagateActivation(true);
  return *created;
}

SceneObject* World::FindObject(const std::string& name) const {
  if (activeScene_) {
    if (SceneObject* found = activeScene_->Find(name)) return found;
  }
  return projectScene_->Find(name);
}

// A delay is measured on the scaled clock: 2.5 seconds asked for at time 10 falls due at 12.5, and
// a time scale of 0 holds it back. The shared Life is stored beside the pointer because the object
// may be gone by then. A delayed request leaves destroyPending_ unset, so an immediate Destroy can
// still overtake it.
void World::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    delayedDestroys_.push_back({object.life(), &object, time_.time + delaySeconds});
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back({object.life(), &object});
}

void World::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  componentDestroyQueue_.push_back(&component);
}

void World::RunStage(FrameStage stage) {
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].stage != stage) continue;
    // Each step has its own guard, so one that throws does not keep the rest of the stage from
    // running.
    Guard(steps_[i].name, steps_[i].run);
  }
}

void World::RunStarts() {
  // Starts may create more components; those start in this same step.
  while (!startQueue_.empty()) {
    std::vector<Component*> queue;
    // Swapping the queue out lets Start callbacks append to startQueue_ without disturbing this
    // loop; the outer loop then picks up the new entries.
    queue.swap(startQueue_);
    for (Component* component : queue) {
      // Cleared before the checks, so a component that was disabled while waiting is dropped here
      // but can be queued again by its next OnEnable.
      component->startQueued_ = false;
      if (component->destroyed_ || !component->live_ || component->started_) continue;
      component->started_ = true;
      Call(*component, &Component::Start, "Start");
    }
  }
}

void World::RunUpdates() {
  // Components created during this pass are not updated until the next frame.
  std::size_t count = components_.size();
  // Walks by index because a callback that creates components appends to components_ and may move
  // its storage, which would break iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->destroyed_ || !component->live_ || !component->started_) continue;
    Call(*component, &Component::Update, "Update");
  }
}

void World::RunLateUpdates() {
  // The count is taken afresh, so components created and started since the update pass get their
  // LateUpdate in this same frame.
  std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->destroyed_ || !component->live_ || !component->started_) continue;
    Call(*component, &Component::LateUpdate, "LateUpdate");
  }
}

void World::FlushDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  // Keeps the waiting entries at the front in their order and moves the rest behind them: those
  // whose time has come, within the tolerance, and those whose object has already died. The dead
  // ones are then dropped by the alive check below.
  auto notDue = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                      [&](const DelayedDestroy& d) {
                                        return d.life->alive && time_.time + kTimeTolerance < d.dueTime;
                                      });
  due.assign(notDue, delayedDestroys_.end());
  delayedDestroys_.erase(notDue, delayedDestroys_.end());
  for (const DelayedDestroy& d : due) {
    if (d.life->alive) Destroy(*d.object);
  }
}

namespace {

// Lists a parent before its children, depth first, which sets the order of the teardown callbacks.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

// Destroys whole subtrees in phases: mark, disable, OnDestroy, forget, unlink, free. If both a
// parent and its child are queued, the child is listed twice; the live_ and destroyed_ checks make
// its second visit harmless. After the last phase the pointers in roots and doomed are dangling.
void World::TearDown(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> doomed;
  for (SceneObject* root : roots) {
    if (!root->destroyed_) CollectSubtree(*root, doomed);
  }
  if (doomed.empty()) return;
  for (SceneObject* object : doomed) object->destroyed_ = true;
  // Every object is disabled before any is destroyed.
  for (SceneObject* object : doomed) {
    for (const auto& component : object->components_) {
      // Cancelled before OnDisable and OnDestroy, so the scheduler holds no earlier work for a
      // component about to be freed.
      scheduler_.CancelOwner(component.get());
      DisableLive(*component);
    }
  }
  for (SceneObject* object : doomed) {
    for (const auto& component : object->components_) {
      if (component->destroyed_) continue;
      // A component that never woke, such as one on an object that stayed inactive, gets no
      // OnDestroy.
      if (component->awoken_) Call(*component, &Component::OnDestroy, "OnDestroy");
      component->destroyed_ = true;
    }
  }
  ForgetDestroyedComponents();
  // Only the roots can hang under a parent that survives; links within the doomed subtrees are
  // simply cleared below.
  for (SceneObject* root : roots) root->transform_.DetachFromParent();
  for (SceneObject* object : doomed) {
    // Children are detached with their parent's memory, never dangling.
    object->transform_.parent_ = nullptr;
    object->transform_.children_.clear();
  }
  std::vector<Scene*> scenes;
  for (SceneObject* object : doomed) {
    if (std::find(scenes.begin(), scenes.end(), object->scene_) == scenes.end()) {
      scenes.push_back(object->scene_);
    }
  }
  // The doomed objects may come from several scenes, for example the active and the project scene,
  // so each owning list is swept once.
  for (Scene* scene : scenes) {
    auto& objects = scene->objects_;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; }),
                  objects.end());
  }
}

// The single component form of TearDown, with the same order of cancel, disable, OnDestroy, forget
// and free. The reference is dangling once the erase is done.
void World::DestroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  scheduler_.CancelOwner(&component);
  DisableLive(component);
  if (component.awoken_) Call(component, &Component::OnDestroy, "OnDestroy");
  component.destroyed_ = true;
  ForgetDestroyedComponents();
  auto& list = component.owner_->components_;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const std::unique_ptr<Component>& c) { return c.get() == &component; }),
             list.end());
}

// Must run after destroyed_ is set and before the components are freed, since the test reads the
// flag through the pointer. An entry left behind would be followed on a later frame.
void World::ForgetDestroyedComponents() {
  auto gone = [](const Component* c) { return c->destroyed_; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone), startQueue_.end());
  componentDestroyQueue_.erase(
      std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), gone),
      componentDestroyQueue_.end());
}

void World::FlushDestroys() {
  // OnDestroy may destroy more: repeat until nothing is pending.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> components;
    // Both queues are swapped out before use, so Destroy calls made from OnDestroy go into fresh
    // queues and are handled by the next round.
    components.swap(componentDestroyQueue_);
    for (Component* component : components) DestroyComponentNow(*component);
    std::vector<std::pair<std::shared_ptr<Life>, SceneObject*>> queued;
    queued.swap(destroyQueue_);
    std::vector<SceneObject*> objects;
    for (const auto& [life, object] : queued) {
      // An earlier step may already have freed a queued object; its Life tells without touching
      // the object pointer.
      if (life->alive) objects.push_back(object);
    }
    TearDown(objects);
  }
}

// Delayed requests for the scene's objects stay listed; FlushDelayedDestroys discards them through
// the same Life check.
void World::UnloadScene(Scene& scene) {
  std::vector<SceneObject*> roots = scene.RootObjects();
  TearDown(roots);
  // Objects queued for destruction in the unloaded scene are gone already.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [](const auto& queued) { return !queued.first->alive; }),
                      destroyQueue_.end());
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneList_.buildScenes.size())) {
    log_.Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    return;
  }
  // Only one request is kept, so the last valid one in a frame wins: asking for 0 and then 1 loads
  // 1. A rejected index leaves an earlier request standing.
  pendingSceneLoad_ = buildIndex;
}

bool World::FlushSceneLoad() {
  if (pendingSceneLoad_ < 0) return true;
  int index = pendingSceneLoad_;
  // Cleared before any callback runs, so a LoadScene call made while unloading or loading is kept
  // for the next flush instead of being wiped.
  pendingSceneLoad_ = -1;
  if (activeScene_) UnloadScene(*activeScene_);
  const auto& file = sceneList_.buildScenes[static_cast<std::size_t>(index)];
  activeScene_ = std::make_unique<Scene>(file.stem().string(), index, false);
  GiveOwnContainer(*activeScene_);
  return LoadSceneFile(*activeScene_, file);
}

// The project scene goes first so that its bindings are in the project container before scene 0 is
// wired. With an empty build list, boot succeeds and the empty placeholder scene stays active.
bool World::Boot() {
  if (!sceneList_.projectScene.empty()) {
    if (!LoadSceneFile(*projectScene_, sceneList_.projectScene)) return false;
  }
  if (sceneList_.buildScenes.empty()) return true;
  pendingSceneLoad_ = 0;
  return FlushSceneLoad();
}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Creates all objects of the file, then installs bindings, injects, and only then activates the
// roots, so Awake can use injected fields whatever the order in the file. An unreadable or
// malformed file returns false, while errors in single objects are logged and the load goes on.
bool World::LoadSceneFile(Scene& scene, const std::filesystem::path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    log_.Error("Scene file " + file.string() + " cannot be read");
    return false;
  }
  JsonParseResult parsed = ParseJson(*text);
  if (!parsed.value) {
    log_.Error("Scene file " + file.string() + " is not valid JSON: " + parsed.error);
    return false;
  }
  const Json* objects = parsed.value->IsObject() ? parsed.value->Find("objects") : nullptr;
  if (!objects) {
    log_.Error("Scene file " + file.string() + " has no \"objects\" array");
    return false;
  }

  Container& container = *scene.container_;

  LoadContext context(*this, file.string());
  SceneLoader loader(*this, scene, context);
  std::size_t firstNew = scene.objects_.size();
  std::vector<SceneObject*> roots = loader.CreateAll(*objects, nullptr);
  context.RunDeferred();
  for (const std::string& error : context.errors()) log_.Error(error);

  std::vector<SceneObject*> created;
  // Everything past the old size is new, children included: with 3 objects before and 5 created,
  // indexes 3 to 7. The list is fixed before the installers run, so objects they create are not
  // injected here.
  for (std::size_t i = firstNew; i < scene.objects_.size(); ++i) created.push_back(scene.objects_[i].get());

  InstallContext(created, container);
  InjectAll(created, container);
  for (SceneObject* root : roots) {
    if (root->activeInHierarchy()) root->PropagateActivation(true);
  }
  return true;
}

// Two passes over the objects, so every installer has run before the first ComponentBinding adds
// its own entry. A missing or throwing installer is logged and the others still run.
void World::InstallContext(const std::vector<SceneObject*>& objects, Container& container) {
  for (SceneObject* object : objects) {
    for (const auto& component : object->components_) {
      auto* context = dynamic_cast<SceneContext*>(component.get());
      if (!context) continue;
      for (const Ref<Installer>& installer : context->Installers()) {
        if (!installer) {
          log_.Error("SceneContext on '" + object->name() + "' lists a missing installer");
          continue;
        }
        installer->SetContainer(container);
        Guard(Where(*installer, "InstallBindings"), [&] { installer->InstallBindings(); });
      }
    }
  }
  for (SceneObject* object : objects) {
    for (const auto& component : object->components_) {
      if (auto* binding = dynamic_cast<ComponentBinding*>(component.get())) {
        Guard(Where(*binding, "binding"), [&] { binding->Bind(container); });
      }
    }
  }
}

void World::InjectAll(const std::vector<SceneObject*>& objects, const Container& container) {
  for (SceneObject* object : objects) {
    for (const auto& component : object->components_) Inject(*component, container);
  }
}

void World::Inject(Component& component, const Container& container) {
  // Looks up the dynamic type of the component; a type the registry does not know is left as it
  // is.
  const TypeInfo* info = registry_.Find(std::type_index(typeid(component)));
  if (!info) return;
  for (const TypeInfo::Injection& injection : info->injections) {
    if (!injection.inject(component, container)) {
      log_.Error("Unable to resolve " + injection.typeName + " while injecting " + info->name +
                 " on '" + component.gameObject().name() + "'");
    }
  }
}

// The stage order is a contract between systems. Steps added during the last frame join first, and
// Input runs before the clocks advance, so its steps still read the previous frame's time.
void World::RunFrame(float realDeltaTime) {
  for (FrameStep& step : pendingSteps_) InsertStep(std::move(step));
  pendingSteps_.clear();
  inFrame_ = true;
  RunStage(FrameStage::Input);

  time_.unscaledDeltaTime = std::max(0.0f, realDeltaTime);
  // The cap applies before the scale and only to scaled time. With a maximum of 0.1 and a scale of
  // 0.5, a hitch of 0.3 seconds gives a deltaTime of 0.05, while unscaledTime moves on by the full
  // 0.3.
  time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += time_.unscaledDeltaTime;

  RunStage(FrameStage::UiEvents);
  RunStage(FrameStage::Physics);
  RunStage(FrameStage::Services);
  scheduler_.RunUpdatePass();
  RunStarts();
  RunUpdates();
  // Catches components created or enabled during the updates, so they have started before
  // LateUpdate.
  RunStarts();
  scheduler_.RunEngineWaits();
  FlushDelayedDestroys();
  RunStage(FrameStage::Tweens);
  RunStage(FrameStage::Animation);
  RunLateUpdates();
  RunStage(FrameStage::LateSystems);
  // Destruction comes before the scene switch, and both come before Render, so the frame draws
  // neither destroyed objects nor the old scene. Components of a scene loaded here get their Start
  // in the next frame.
  FlushDestroys();
  FlushSceneLoad();
  RunStage(FrameStage::Render);
  inFrame_ = false;
  ++time_.frameCount;
}

}  // namespace engine
