/*
 * Holds references to the toggles that joined and switches the others off when one turns on.
 * Toggles register themselves and report through NotifyToggleOn; Start then settles whatever
 * values they began with.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Schema<ToggleGroup>& s) { s.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::Register(Toggle& toggle) {
  for (const Ref<Toggle>& known : toggles_) {
    if (known.Get() == &toggle) return;
  }
  toggles_.push_back(RefTo(toggle));
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also sweeps out references whose toggle no longer exists.
  std::erase_if(toggles_, [&](const Ref<Toggle>& known) { return !known || known.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& known : toggles_) {
    Toggle* toggle = known.Get();
    if (toggle && toggle->isOn_) on.push_back(toggle);
  }
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // A copy: a listener may move toggles in or out of the group.
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& known : toggles) {
    Toggle* other = known.Get();
    // isOn_ is read at this moment because an earlier listener may have changed it.
    if (other && other != &toggle && other->isOn_) other->Apply(false, notify);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& known : toggles) {
    Toggle* toggle = known.Get();
    // Apply is used because Set would refuse to turn off the last one.
    if (toggle && toggle->isOn_) toggle->Apply(false, notify);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || toggles_.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
    return;
  }
  // With A, C and D on, C and D go off without an event; Set allows it because A is still on.
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

}  // namespace engine
