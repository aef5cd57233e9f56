#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off control: a click flips it and onValueChanged carries the new value on each
/// change. In a group, turning one on turns the others off, and (unless the group
/// allows it) the one that is on cannot be clicked off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Schema<Toggle>& s);

  /// Wired calls ("onValueChanged"; one without an argument of its own is given the
  /// new value), then run-time listeners with the new value.
  UiEvent<bool> onValueChanged;
  /// The check mark: fully shown while on, hidden (cross-fade alpha 0) while off.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  /// Changes the value and raises onValueChanged if it changed (the group may keep it on).
  void SetIsOn(bool value) { Set(value, true); }
  /// Changes the value without raising onValueChanged.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  /// Moves the toggle into `group` (or out of any, with null).
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(PointerEventData& data) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notify);
  // Stores the value, shows it and raises the change: no group rules.
  void Apply(bool value, bool notify);
  void ShowGraphic();
  // Unregisters from the group it is registered with, if any.
  void LeaveGroup();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  bool registered_ = false;
};

}  // namespace engine
