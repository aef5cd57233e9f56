/*
 * Keeps an on/off value in step with its mark, its listeners and its group. Clicks and setters
 * pass through Set, which applies the group's rules, while the group switches members off through
 * Apply, which skips them.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& s) {
  DescribeSelectable(s);
  s.Field("isOn", &Toggle::isOn_)
      .Field("group", &Toggle::group_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::OnEnable() {
  // Enabling only joins the group; unlike SetGroup, it does not turn the others off.
  if (ToggleGroup* g = group_.Get(); g && !registered_) {
    g->Register(*this);
    registered_ = true;
  }
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  LeaveGroup();
}

void Toggle::OnDestroy() { LeaveGroup(); }

void Toggle::LeaveGroup() {
  if (ToggleGroup* g = group_.Get(); g && registered_) g->Unregister(*this);
  registered_ = false;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Must come before group_ changes, since LeaveGroup unregisters from the group that group_
  // names.
  LeaveGroup();
  group_ = std::move(group);
  ToggleGroup* joined = group_.Get();
  if (!joined || !isActiveAndEnabled()) return;
  joined->Register(*this);
  registered_ = true;
  if (isOn_) joined->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.Get();
  const bool grouped = g && g->isActiveAndEnabled() && IsActive();
  // The last toggle on in a group that must keep one stays on.
  if (grouped && !value && !g->allowSwitchOff) {
    bool otherOn = false;
    for (Toggle* other : g->ActiveToggles()) otherOn = otherOn || other != this;
    if (!otherOn) return;
  }
  // Stored before the group is told, so listeners of the toggles going off already see this one
  // on. With A on and B clicked, A raises false first, then B raises true.
  isOn_ = value;
  if (grouped && value) g->NotifyToggleOn(*this, notify);
  Apply(value, notify);
}

void Toggle::Apply(bool value, bool notify) {
  isOn_ = value;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(world(), "onValueChanged of Toggle on '" + gameObject().name() + "'", value);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine
