/*
 * Keeps the weak list of registered canvases and runs the UI's share of each frame. RunFrame syncs
 * layouts from their Transforms, then hands the input to the pointer dispatcher, which calls back
 * into Raycast for hit tests. Each raycast syncs the layouts again and asks for a fresh canvas
 * list, so no hit test relies on positions or canvases remembered from an earlier one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world), dispatcher_(std::make_unique<PointerDispatcher>(world)) {}

// Defined here because PointerDispatcher is only forward-declared in the header, and unique_ptr
// needs the complete type to destroy it.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Install(World& world) {
  // Returning early also keeps the frame step from being added twice, which would dispatch each
  // frame's pointers twice.
  if (UiSystem* existing = world.Find<UiSystem>()) return *existing;
  UiSystem& ui = world.Add(std::make_unique<UiSystem>(world));
  // Looked up each frame rather than captured, so the step can never outlive it.
  world.AddFrameStep(FrameStage::UiEvents, "UI events", [&world] {
    if (UiSystem* current = world.Find<UiSystem>()) current->RunFrame();
  });
  return ui;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // A canvas listed twice would be returned twice in draw order and double its hits, so adding it
  // again does nothing.
  for (const Ref<Canvas>& known : canvases_) {
    if (known.Get() == &canvas) return;
  }
  canvases_.push_back(RefTo(canvas));
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  // References whose canvas is gone are swept out in the same pass.
  std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& known : canvases_) {
    Canvas* canvas = known.Get();
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const bool aOverlay = a->renderMode == Canvas::RenderMode::ScreenOverlay;
    const bool bOverlay = b->renderMode == Canvas::RenderMode::ScreenOverlay;
    // With a on a world canvas and b on an overlay this yields true, so the world canvas is drawn
    // first and ends up underneath.
    if (aOverlay != bOverlay) return bOverlay;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort is not stable, so the serial is what settles equal sorting orders.
    return a->serial() < b->serial();
  });
  return roots;
}

// Visits depth first, syncing a layout before those below it. The object passed in is not synced
// itself; SyncLayouts does that through the canvas. Objects without a RectTransform are still
// descended into.
void UiSystem::SyncTree(const SceneObject& object) {
  for (const Transform* child : object.transform().children()) {
    const SceneObject& below = child->gameObject();
    if (Ref<RectTransform> layout = below.GetComponent<RectTransform>()) layout->SyncSelf();
    SyncTree(below);
  }
}

void UiSystem::SyncLayouts() {
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    canvas->Sync();
    SyncTree(canvas->gameObject());
  }
}

std::vector<UiHit> UiSystem::RaycastAll(glm::vec2 screen) {
  SyncLayouts();
  return UiRaycaster::RaycastAll(CanvasesInDrawOrder(), screen, screenRay_);
}

SceneObject* UiSystem::Raycast(glm::vec2 screen) {
  std::vector<UiHit> hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

std::optional<UiRay> UiSystem::ScreenRay(glm::vec2 screen) const {
  if (!screenRay_) return std::nullopt;
  return screenRay_(screen);
}

bool UiSystem::IsPointerOverUi(int pointerId) const { return dispatcher_->IsOverUi(pointerId); }

void UiSystem::SetEventSystem(EventSystem& eventSystem) {
  // Pointer state built up under another event system is dropped, while setting the same one again
  // keeps it.
  if (eventSystem_.Get() != &eventSystem) dispatcher_->Reset();
  eventSystem_ = RefTo(eventSystem);
}

void UiSystem::ClearEventSystem(EventSystem& eventSystem) {
  // Only the one in charge can step down: if A is set, then B, clearing A leaves B and its pointer
  // state untouched.
  if (eventSystem_.Get() != &eventSystem) return;
  eventSystem_.Reset();
  dispatcher_->Reset();
}

void UiSystem::RunFrame() {
  // Layouts are synced even when no event system or input exists, since the return below skips
  // only the dispatch.
  SyncLayouts();
  EventSystem* events = eventSystem_.Get();
  const Input* input = world_.Find<Input>();
  if (!events || !events->isActiveAndEnabled() || !input) return;
  // Handlers may move elements between pointers; the next pointer sees where they are.
  dispatcher_->Process(*input, static_cast<float>(events->pixelDragThreshold),
                       [this](glm::vec2 screen) { return Raycast(screen); });
}

}  // namespace engine
