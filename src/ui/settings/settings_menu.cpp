/*
 * Drives the settings screen: tabs that show their pages, toggles tied to stored preferences, a
 * sliding switch graphic and buttons that open links. The components do not call one another; each
 * reacts to its own button or toggle. Those that listen to events subscribe on creation or
 * enabling and unsubscribe in the matching teardown method.
 */
#include "ui/settings/settings_menu.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/platform/open_url.h"
#include "framework/data/pref_variables.h"
#include "ui/feedback/i2l_helper.h"

void SettingsMenuContainer::Tab::Serialize(engine::Archive& archive) {
  archive.Field("key", key);
  archive.Field("value", value);
}

void SettingsMenuContainer::Serialize(engine::Archive& archive) {
  archive.Field("m_OriginalBackgroundColor", m_OriginalBackgroundColor);
  archive.Field("m_OrignalTextColor", m_OrignalTextColor);
  archive.Field("m_OnSelectedBackgroundColor", m_OnSelectedBackgroundColor);
  archive.Field("m_OnSelectedTextColor", m_OnSelectedTextColor);
  archive.Field("m_Tabs", m_Tabs);
}

void SettingsMenuContainer::OnCreate() {
  // The first tab is read after the loop, and front() on an empty list is undefined.
  if (m_Tabs.empty()) return;
  for (Tab& tab : m_Tabs) {
    if (!tab.key) continue;
    // The handler captures its own reference to the button rather than the loop's `tab`, which
    // refers into a list that may change later.
    engine::Ref<engine::Button> button = tab.key;
    tab.key->onClick.Subscribe(this, [this, button] {
      if (button) OnTabButtonClick(*button);
    });
    OnTabItemDisplayChange(*tab.key, tab.value, false);
  }
  // Comes after the loop has hidden the pages of all usable tabs, so a page that the first tab
  // shares with another ends up shown.
  if (m_Tabs.front().key) OnTabItemDisplayChange(*m_Tabs.front().key, m_Tabs.front().value, true);
}

void SettingsMenuContainer::OnDestroy() {
  // The click handlers are lambdas, which cannot be named for removal, so they are removed by
  // their target.
  for (Tab& tab : m_Tabs)
    if (tab.key) tab.key->onClick.listeners().UnsubscribeTarget(this);
}

void SettingsMenuContainer::OnTabItemDisplayChange(engine::Button& button,
                                                   const std::vector<engine::Ref<engine::SceneObject>>& pages,
                                                   bool isSelected) {
  engine::ColorBlock colors = button.colors();
  colors.normalColor = isSelected ? m_OnSelectedBackgroundColor : m_OriginalBackgroundColor;
  button.setColors(colors);
  if (auto* label = button.GetComponentInChildren<engine::RichText>())
    label->setColor(isSelected ? m_OnSelectedTextColor : m_OrignalTextColor);
  for (const auto& page : pages)
    if (page) page->SetActive(isSelected);
}

void SettingsMenuContainer::OnTabButtonClick(engine::Button& button) {
  // A copy: a page's hooks may touch the list while it is shown or hidden.
  const std::vector<Tab> tabs = m_Tabs;
  // Tabs are applied in list order, so a page should belong to one tab only: for a shared page,
  // the last tab that lists it decides.
  for (const Tab& tab : tabs)
    if (tab.key) OnTabItemDisplayChange(*tab.key, tab.value, tab.key.get() == &button);
}

void SettingsMenuToggleButton::Serialize(engine::Archive& archive) {
  archive.Field("m_PPrefBool", m_PPrefBool);
  archive.Field("m_Toggle", m_Toggle);
  archive.Field("m_ToggleStateText", m_ToggleStateText);
}

// Paired with OnDisable, so that repeated enabling does not pile up subscriptions. m_Toggle,
// m_PPrefBool and m_ToggleStateText must be assigned, as they are used without a check.
void SettingsMenuToggleButton::OnEnable() {
  m_Toggle->onValueChanged.Subscribe(this, &SettingsMenuToggleButton::ToggleAction);
  const bool stored = m_PPrefBool->value();
  m_Toggle->setIsOn(stored);
  // Called directly so that the label is right even if setIsOn raises no change event, for
  // instance when the toggle already has the stored value.
  ShowState(stored);
}

void SettingsMenuToggleButton::OnDisable() {
  if (m_Toggle) m_Toggle->onValueChanged.Unsubscribe(this, &SettingsMenuToggleButton::ToggleAction);
}

void SettingsMenuToggleButton::ToggleAction(bool isOn) {
  m_PPrefBool->setValue(isOn);
  ShowState(isOn);
}

void SettingsMenuToggleButton::ShowState(bool isOn) {
  m_ToggleStateText->setText(I2LHelper::TranslateTerm(isOn ? I2LTerm::Settings_ON : I2LTerm::Settings_OFF));
}

void CustomToggle::Serialize(engine::Archive& archive) {
  archive.Field("m_Toggle", m_Toggle);
  archive.Field("m_UIHandleRectTransform", m_UIHandleRectTransform);
  archive.Field("m_Background", m_Background);
  archive.Field("m_BackgroundONColor", m_BackgroundONColor);
  archive.Field("m_BackgroundOFFColor", m_BackgroundOFFColor);
}

void CustomToggle::OnCreate() {
  m_Toggle = GetComponent<engine::Toggle>();
  // Must be read before the first OnSwitch, which moves the handle. The position set in the scene
  // is therefore taken as the off position.
  m_HandlePosition = m_UIHandleRectTransform->anchoredPosition();
  m_Toggle->onValueChanged.Subscribe(this, &CustomToggle::OnSwitch);
  // An initial off state applies nothing, so the scene has to show the handle and background as
  // off.
  if (m_Toggle->isOn()) OnSwitch(true);
}

void CustomToggle::OnDestroy() {
  if (m_Toggle) m_Toggle->onValueChanged.Unsubscribe(this, &CustomToggle::OnSwitch);
}

void CustomToggle::OnSwitch(bool on) {
  // The on position mirrors the off position through the anchor on both axes: (-20, 0) becomes
  // (20, 0). Starting from the stored position, not the current one, keeps repeated calls with the
  // same value from flipping the handle.
  m_UIHandleRectTransform->setAnchoredPosition(on ? -m_HandlePosition : m_HandlePosition);
  m_Background->setColor(on ? m_BackgroundONColor : m_BackgroundOFFColor);
}

void URLButton::Serialize(engine::Archive& archive) {
  archive.Field("iosURL", iosURL);
  archive.Field("androidURL", androidURL);
}

void URLButton::OpenLinkByURL(std::string url) {
  if (!url.empty()) engine::OpenUrl(url);
}

void URLButton::OpenLinkByURLByDevice() {
  // Both addresses must be filled in, even though a device uses just one; with either empty, the
  // button does nothing on any platform.
  if (iosURL.empty() || androidURL.empty()) return;
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      OpenLinkByURL(androidURL);
      break;
    case engine::RuntimePlatform::IPhone:
      OpenLinkByURL(iosURL);
      break;
    case engine::RuntimePlatform::Desktop:
      break;
  }
}
