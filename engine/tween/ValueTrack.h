#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

/// A track that moves a value (float or a glm vector) from its start to an end fixed
/// at creation, component-wise: start + (end - start) x ease(t).
template <class T>
class ValueTrack final : public Tween::Track {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), start_(end) {}

  void Start() override { start_ = getter_(); }
  void Write(float t, Ease ease) override { setter_(start_ + (end_ - start_) * EaseValue(ease, t)); }
  void WriteExact(bool atEnd) override { setter_(atEnd ? end_ : start_); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_;
};

}  // namespace engine
