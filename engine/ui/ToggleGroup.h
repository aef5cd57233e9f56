#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (tabs, pages). Toggles join it through their
/// "group" field or Toggle::SetGroup.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& s);

  /// Whether every toggle may be off at once.
  bool allowSwitchOff = false;

  /// The enabled toggles of the group that are on, in joining order.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  /// Turns every toggle of the group off, whatever allowSwitchOff says.
  void SetAllTogglesOff(bool notify = true);

  /// With switching off not allowed: turns the first toggle on if none is, and keeps
  /// only the first of several that are on.
  void Start() override;

 private:
  friend class Toggle;

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // `toggle` turned on: every other one goes off.
  void NotifyToggleOn(Toggle& toggle, bool notify);
  void EnsureValidState();

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
