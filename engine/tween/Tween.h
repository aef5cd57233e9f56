#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/PunchKey.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Log;
struct Life;

/// One running tween: its clock (delay, loops, position) and the track it drives.
/// Private to the tweening library; game code holds a TweenHandle. The manager owns
/// it; handles see it weakly.
class Tween {
 public:
  /// The property side of a tween; the tween owns the timing.
  class Track {
   public:
    virtual ~Track() = default;
    /// Startup: reads the start value from the property.
    virtual void Start() = 0;
    /// Writes the value at linear progress t in [0, 1] of an outward leg.
    virtual void Write(float t, Ease ease) = 0;
    /// Writes exactly the end value (atEnd) or the start value.
    virtual void WriteExact(bool atEnd) = 0;
    /// For a punch on a keyed property: the value it springs back to.
    virtual std::optional<glm::vec3> PunchRest(const PunchKey&) const { return std::nullopt; }
  };

  /// `duration` in seconds (negative or NaN reads as 0); `log` must outlive the tween.
  Tween(std::unique_ptr<Track> track, float duration, Log& log);

  /// One tween pass: dt or udt by the tween's own clock, seconds. A failure in the
  /// property or a callback is logged as a warning and ends the tween.
  void Pass(float dt, float udt);
  /// Stops the tween; with `complete`, first writes its end and runs its callback.
  void Kill(bool complete);

  bool IsActive() const { return state_ == State::Active; }
  bool IsPlaying() const { return IsActive() && !paused; }
  /// True once the start value has been read.
  bool IsStarted() const { return started_; }
  bool TargetAlive() const;
  const Track& track() const { return *track_; }

  /// Settings, read by the passes; the handle writes them.
  Ease ease = Ease::OutQuad;
  long long loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0.0f;
  bool unscaled = false;
  bool paused = false;
  std::function<void()> onComplete;
  std::shared_ptr<Life> target;
  /// Set by the first pass; a delay given later has no effect.
  bool firstPassTaken = false;

 private:
  enum class State { Active, Completed, Killed };

  void Guarded(const std::function<void()>& step);
  void Startup();
  void MoveBy(double time);
  void WriteCurrent();
  void Finish();
  bool LastLegIsBackward() const;

  std::unique_ptr<Track> track_;
  double duration_;
  Log& log_;
  State state_ = State::Active;
  bool started_ = false;
  double elapsedDelay_ = 0.0;
  double position_ = 0.0;
  long long completedLoops_ = 0;
};

}  // namespace engine
