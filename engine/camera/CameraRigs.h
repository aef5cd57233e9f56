#pragma once

#include <vector>

#include "engine/camera/ImpulseChannel.h"

namespace engine {

class ImpulseListener;
class OrbitRig;
class World;

/// The world's orbit rigs, shake listeners and shake impulses, moved together once per
/// frame after LateUpdate. A world system (World::Add), made on first use by
/// CameraRigs::In; InstallCameraRig plugs its pass into the frame loop. Components add
/// themselves while enabled; the pointers are valid until they are disabled.
class CameraRigs {
 public:
  /// The world's rigs, made and added to the world if it has none yet.
  static CameraRigs& In(World& world);

  void Add(OrbitRig& rig);
  void Remove(OrbitRig& rig);
  void Add(ImpulseListener& listener);
  void Remove(ImpulseListener& listener);
  /// Enabled rigs and listeners in the order they were enabled.
  const std::vector<OrbitRig*>& rigs() const { return rigs_; }
  const std::vector<ImpulseListener*>& listeners() const { return listeners_; }

  /// Where sources send their impulses.
  ImpulseChannel& channel() { return channel_; }

  /// One pass on the world's clocks: every enabled rig updates with the scaled dt
  /// (reading the world's Input if it has one), then every enabled listener lays on
  /// the shake at the world's scaled time, then ended impulses are dropped. A rig or
  /// listener that throws is logged by the world's guard and the others go on.
  void Step(World& world);

  /// True once InstallCameraRig plugged the pass into the world's frame loop.
  bool installed() const { return installed_; }

 private:
  friend CameraRigs& InstallCameraRig(World& world);

  std::vector<OrbitRig*> rigs_;
  std::vector<ImpulseListener*> listeners_;
  ImpulseChannel channel_;
  bool installed_ = false;
};

/// Runs CameraRigs::Step once per frame at FrameStage::LateSystems (after LateUpdate).
/// A second call on the same world adds nothing.
CameraRigs& InstallCameraRig(World& world);

}  // namespace engine
