/*
 * Each call locks the weak pointer, then asks the tween or writes a setting that its passes read.
 * The lock also keeps the tween alive until the call returns, even if a callback run by Kill makes
 * its owner let go of it.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

bool TweenHandle::IsActive() const {
  auto tween = tween_.lock();
  return tween && tween->IsActive();
}

bool TweenHandle::IsPlaying() const {
  auto tween = tween_.lock();
  return tween && tween->IsPlaying();
}

void TweenHandle::Kill(bool complete) const {
  if (auto tween = tween_.lock()) tween->Kill(complete);
}

void TweenHandle::Pause() const {
  if (auto tween = tween_.lock()) tween->paused = true;
}

void TweenHandle::Play() const {
  if (auto tween = tween_.lock()) tween->paused = false;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (auto tween = tween_.lock()) tween->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (auto tween = tween_.lock()) {
    // Any negative count is stored as -1, so -7 is endless too, and 0 plays once.
    tween->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    tween->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  auto tween = tween_.lock();
  // The first unpaused pass closes this window even while the delay is still running; passes made
  // while paused leave it open.
  if (tween && !tween->firstPassTaken) tween->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
  if (auto tween = tween_.lock()) tween->unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (auto tween = tween_.lock()) tween->onComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::SetTarget(std::shared_ptr<Life> target) const {
  if (auto tween = tween_.lock()) tween->target = std::move(target);
  return *this;
}

}  // namespace engine
