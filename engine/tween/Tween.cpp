#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// Frame times summed in float land a hair short of a duration they should reach
// exactly (three passes of 0.1 against 0.3); this much counts as arrived.
constexpr double kArrivalSlack = 1e-6;

double Sanitized(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

Tween::Tween(std::unique_ptr<Track> track, float duration, Log& log)
    : track_(std::move(track)), duration_(Sanitized(duration)), log_(log) {}

bool Tween::TargetAlive() const { return !target || target->alive; }

void Tween::Pass(float dt, float udt) {
  if (!IsActive()) return;
  if (!TargetAlive()) {
    state_ = State::Killed;
    return;
  }
  if (paused) return;
  firstPassTaken = true;
  double time = Sanitized(unscaled ? udt : dt);
  Guarded([&] {
    if (!started_) {
      double wait = Sanitized(delay);
      if (wait > 0.0) {
        elapsedDelay_ += time;
        if (elapsedDelay_ < wait - kArrivalSlack) return;
        time = std::max(0.0, elapsedDelay_ - wait);
      }
      Startup();
      // Startup writes even on a pass of zero time, so the property holds the path's
      // first value from the frame the tween begins.
      MoveBy(time);
      return;
    }
    if (time > 0.0) MoveBy(time);
  });
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (!complete || !TargetAlive()) {
    state_ = State::Killed;
    return;
  }
  Guarded([&] {
    if (!started_) Startup();
    Finish();
  });
}

void Tween::Guarded(const std::function<void()>& step) {
  std::string failure;
  try {
    step();
    return;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (IsActive()) state_ = State::Killed;
  log_.Warning("tween: exception in a tween callback: " + failure);
}

void Tween::Startup() {
  track_->Start();
  started_ = true;
}

void Tween::MoveBy(double time) {
  if (duration_ <= 0.0) {
    if (loops < 0) {
      track_->WriteExact(true);
      return;
    }
    Finish();
    return;
  }
  position_ += time;
  if (position_ >= duration_ - kArrivalSlack) {
    double whole = std::floor((position_ + kArrivalSlack) / duration_);
    if (loops >= 0 && static_cast<double>(completedLoops_) + whole >= static_cast<double>(loops)) {
      Finish();
      return;
    }
    position_ = std::max(0.0, position_ - whole * duration_);
    // A pass of enormous length leaves rounding residue beyond one loop.
    if (position_ >= duration_) position_ = std::fmod(position_, duration_);
    // An endless tween needs only the parity of its loop count (which way a yoyo
    // leg runs), and keeping just that cannot overflow.
    long long parity = static_cast<long long>(std::fmod(whole, 2.0));
    completedLoops_ = loops < 0 ? (completedLoops_ + parity) % 2
                                : completedLoops_ + static_cast<long long>(whole);
  }
  WriteCurrent();
}

void Tween::WriteCurrent() {
  double t = position_ / duration_;
  bool backward = loopType == LoopType::Yoyo && completedLoops_ % 2 == 1;
  // A backward leg is the time mirror of the outward one: f((D - p) / D).
  track_->Write(static_cast<float>(backward ? 1.0 - t : t), ease);
}

bool Tween::LastLegIsBackward() const {
  return loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1;
}

void Tween::Finish() {
  // An endless tween killed with complete ends on its end value.
  track_->WriteExact(!LastLegIsBackward());
  // The setter may have killed its own tween.
  if (!IsActive()) return;
  state_ = State::Completed;
  // Moved out first: the callback may set a new callback on this tween's handle.
  std::function<void()> callback = std::move(onComplete);
  onComplete = nullptr;
  if (callback) callback();
}

}  // namespace engine
