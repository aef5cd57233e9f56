#pragma once

namespace engine {

/// A banner placement of the mediation service.
class AdView {
 public:
  virtual ~AdView() = default;

  /// Shows (true) or hides (false) the banner.
  virtual void SetActive(bool active) = 0;
  virtual bool active() const = 0;
};

}  // namespace engine
