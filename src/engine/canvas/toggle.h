#pragma once
// Toggle: an on/off control whose check graphic shows while it is on. Toggles in one ToggleGroup are
// exclusive: turning one on turns the others off, and unless the group allows it, the one that is on
// cannot be switched off by a tap.

#include <vector>

#include "engine/canvas/selectable.h"

namespace engine {

class ToggleGroup;

ENGINE_ENUM(ToggleTransition, int, None = 0, Fade = 1)

class Toggle : public Selectable, public PointerClickHandler {
 public:
  InspectorEvent<bool> onValueChanged;

  void Serialize(Archive& archive) override;

  bool isOn() const { return m_IsOn; }
  void setIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Graphic* graphic() const;
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic(bool instant);

  bool m_IsOn = true;
  ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
  Ref<Graphic> m_Graphic;
  Ref<ToggleGroup> m_Group;
};

class ToggleGroup : public Component {
 public:
  void Serialize(Archive& archive) override;

  bool allowSwitchOff() const { return m_AllowSwitchOff; }
  void setAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  std::vector<Toggle*> ActiveToggles() const;

 protected:
  void OnStart() override;

 private:
  bool m_AllowSwitchOff = false;
  std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
