/*
 * Keeps a toggle's state, its check graphic and its group in step. Both public setters and clicks
 * go through Toggle::Set, which may refuse the change, then stores it, has the group switch the
 * others off, fades the graphic and raises the event last. The group calls back into those setters
 * on the other toggles. Toggles are registered with their group while enabled.
 */
#include "engine/canvas/toggle.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/core/archive.h"

namespace engine {

constexpr float kToggleFadeSeconds = 0.1f;

void Toggle::Serialize(Archive& archive) {
  Selectable::Serialize(archive);
  archive.Field("m_IsOn", m_IsOn);
  archive.Field("m_OnValueChanged", onValueChanged);
  archive.Field("m_ToggleTransition", m_ToggleTransition);
  archive.Field("m_Graphic", m_Graphic);
  archive.Field("m_Group", m_Group);
}

Graphic* Toggle::graphic() const { return m_Graphic.get(); }

ToggleGroup* Toggle::group() const { return m_Group.get(); }

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(*this);
  m_Group = Ref<ToggleGroup>(group);
  // An inactive toggle is not registered here; OnEnable does it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (m_IsOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::setIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  // Stops repeated events, and ends the recursion when a listener sets the same value again.
  if (m_IsOn == value) return;
  ToggleGroup* owner = group();
  // The group keeps one toggle on unless it allows none.
  if (!value && owner && owner->isActiveAndEnabled() && !owner->allowSwitchOff() && isActiveAndEnabled()) {
    bool otherOn = false;
    for (Toggle* other : owner->ActiveToggles()) otherOn = otherOn || other != this;
    if (!otherOn) return;
  }
  // Stored before the group is told, so listeners of the toggles being switched off already see
  // this one on.
  m_IsOn = value;
  if (value && owner && owner->isActiveAndEnabled() && isActiveAndEnabled())
    owner->NotifyToggleOn(*this, notify);
  ShowGraphic(m_ToggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* check = graphic())
    check->CrossFadeAlpha(m_IsOn ? 1 : 0, instant ? 0 : kToggleFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  setIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* owner = group()) {
    owner->RegisterToggle(*this);
    // Enabling enforces exclusivity silently, unlike setGroup, which lets the others raise their
    // events.
    if (m_IsOn && owner->isActiveAndEnabled()) owner->NotifyToggleOn(*this, false);
  }
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  // m_Group is kept, so enabling again rejoins the same group.
  if (ToggleGroup* owner = group()) owner->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void ToggleGroup::Serialize(Archive& archive) { archive.Field("m_AllowSwitchOff", m_AllowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const Ref<Toggle> ref(toggle);
  if (std::find(m_Toggles.begin(), m_Toggles.end(), ref) == m_Toggles.end()) m_Toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(m_Toggles, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Works on a copy, because listeners run by setIsOn may register or unregister toggles and so
  // change m_Toggles during the loop.
  std::vector<Ref<Toggle>> toggles = m_Toggles;
  for (const Ref<Toggle>& ref : toggles) {
    Toggle* other = ref.get();
    if (!other || other == &toggle || !other->isOn()) continue;
    const bool allow = m_AllowSwitchOff;
    m_AllowSwitchOff = true;  // the newly chosen toggle is on, so the others may go off
    notify ? other->setIsOn(false) : other->SetIsOnWithoutNotify(false);
    m_AllowSwitchOff = allow;
  }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& ref : m_Toggles) {
    if (ref && ref->isOn()) on.push_back(ref.get());
  }
  return on;
}

void ToggleGroup::OnStart() {
  // Content may author several toggles on: the first one wins, as the player would see it.
  if (m_AllowSwitchOff) return;
  // The order is that of registration, so of A, B and C all on, the first registered stays on and
  // the others go off without events.
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(*on.front(), false);
}

}  // namespace engine
