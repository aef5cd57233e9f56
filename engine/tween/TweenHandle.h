#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

struct Life;
class Tween;

/// How a tween with several loops plays them: Restart jumps back to the start;
/// Yoyo plays every second loop backwards in time.
enum class LoopType { Restart, Yoyo };

/// A weak, copyable handle to a tween owned by a TweenManager. Every call on an
/// empty handle, or on one whose tween has ended, does nothing (queries give false).
/// The settings return a copy of the handle so they chain at creation.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// True until the tween completes or is killed.
  bool IsActive() const;
  /// Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  /// Stops the tween where it stands, without its callback. With `complete`, first
  /// writes its end value (the end of its last loop) and runs its completion callback;
  /// a tween whose target is gone is only killed.
  void Kill(bool complete = false) const;
  /// Stops advancing (no writes) until Play; the delay stands still too.
  void Pause() const;
  void Play() const;

  /// The curve of every loop; Ease::OutQuad unless set.
  TweenHandle SetEase(Ease ease) const;
  /// `loops` plays (-1 or any negative: endless, which never completes; 0 reads as 1).
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// Seconds (on the tween's own clock) before the start value is read; only before
  /// the tween's first pass, later calls are ignored.
  TweenHandle SetDelay(float seconds) const;
  /// Drive the tween by the unscaled frame time, so it goes on while time stands still.
  TweenHandle SetUnscaled(bool unscaled = true) const;
  /// Runs after the end value is written; the tween is no longer active by then. An
  /// exception it throws is logged as a warning.
  TweenHandle OnComplete(std::function<void()> callback) const;
  /// The object the tween belongs to: once `target` is no longer alive the tween is
  /// killed at its next pass, silently. The tween holds the flag, not the object.
  TweenHandle SetTarget(std::shared_ptr<Life> target) const;

 private:
  friend class TweenManager;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
