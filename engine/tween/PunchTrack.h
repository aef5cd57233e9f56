#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/tween/PunchKey.h"
#include "engine/tween/PunchPath.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A track that pushes a vector away from its rest value along a PunchPath and back.
/// The tween's ease does not apply: every segment is eased out-quad.
class PunchTrack final : public Tween::Track {
 public:
  /// Finds the rest value of a running punch on a keyed property, if any.
  using RestLookup = std::function<std::optional<glm::vec3>(const PunchKey&)>;

  PunchTrack(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
             PunchPath path, PunchKey key, RestLookup runningRest);

  void Start() override;
  void Write(float t, Ease ease) override;
  void WriteExact(bool atEnd) override;
  std::optional<glm::vec3> PunchRest(const PunchKey& key) const override;

 private:
  std::function<glm::vec3()> getter_;
  std::function<void(glm::vec3)> setter_;
  PunchPath path_;
  PunchKey key_;
  RestLookup runningRest_;
  glm::vec3 rest_{0.0f};
  bool started_ = false;
};

}  // namespace engine
