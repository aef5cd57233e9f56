/*
 * Keeps a world's enabled orbit rigs and shake listeners and moves them in a fixed order. Step
 * finishes the rigs before it starts on the listeners, because a listener measures its shake from
 * wherever its object stands at that moment. InstallCameraRig hooks Step into the frame loop, with
 * a flag to stop it running twice a frame.
 */
#include "engine/camera/CameraRigs.h"

#include <algorithm>
#include <memory>

#include "engine/camera/ImpulseListener.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

CameraRigs& CameraRigs::In(World& world) {
  if (CameraRigs* rigs = world.Find<CameraRigs>()) return *rigs;
  return world.Add(std::make_unique<CameraRigs>());
}

void CameraRigs::Add(OrbitRig& rig) { AddOnce(rigs_, rig); }
void CameraRigs::Remove(OrbitRig& rig) { std::erase(rigs_, &rig); }
void CameraRigs::Add(ImpulseListener& listener) { AddOnce(listeners_, listener); }
void CameraRigs::Remove(ImpulseListener& listener) { std::erase(listeners_, &listener); }

void CameraRigs::Step(World& world) {
  const float dt = world.time().deltaTime;
  const float now = static_cast<float>(world.time().time);
  const Input* input = world.Find<Input>();
  // Walk copies: a component disabled during the pass leaves the lists at once.
  const std::vector<OrbitRig*> rigs = rigs_;
  for (OrbitRig* rig : rigs) {
    // The copy may hold a pointer to a rig removed by an earlier rig's update, so the live list is
    // checked before the pointer is used. A rig added during the pass waits for the next one.
    if (std::find(rigs_.begin(), rigs_.end(), rig) == rigs_.end()) continue;
    world.Guard([rig] { return "OrbitRig on '" + rig->gameObject().name() + "'"; },
                [&] { rig->UpdateRig(dt, input); });
  }
  // Copied after the rigs have run, so listeners they enabled or disabled already count in this
  // pass.
  const std::vector<ImpulseListener*> listeners = listeners_;
  for (ImpulseListener* listener : listeners) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
    world.Guard([listener] { return "ImpulseListener on '" + listener->gameObject().name() + "'"; },
                [&] { listener->ApplyImpulse(channel_, now); });
  }
  channel_.RemoveExpired(now);
}

CameraRigs& InstallCameraRig(World& world) {
  CameraRigs& rigs = CameraRigs::In(world);
  if (!rigs.installed_) {
    rigs.installed_ = true;
    // The step holds references, so the world and its rigs must outlive it.
    world.AddFrameStep(FrameStage::LateSystems, "camera rigs", [&world, &rigs] { rigs.Step(world); });
  }
  return rigs;
}

}  // namespace engine
