/*
 * Keeps a running click total per button name in PlayerPrefs and passes each new total to the
 * game's hub. OnStart and OnDestroy subscribe and unsubscribe the same method, OnButtonClick,
 * through which each click runs.
 */
#include "services/analytics/button_click_analytics_emitter.h"

#include "engine/canvas/selectable.h"

#include "engine/core/archive.h"
#include "engine/platform/player_prefs.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"

// The name is part of the key, so renaming a button switches it to another count.
std::string ButtonClickAnalyticsEmitter::Key() const {
  return "ButtonClickAnalyticsEmitter_" + buttonName + "_ClickTimes";
}

int ButtonClickAnalyticsEmitter::clickTimes() const { return engine::PlayerPrefs::GetInt(Key(), 0); }

void ButtonClickAnalyticsEmitter::setClickTimes(int value) { engine::PlayerPrefs::SetInt(Key(), value); }

void ButtonClickAnalyticsEmitter::OnStart() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &ButtonClickAnalyticsEmitter::OnButtonClick);
}

void ButtonClickAnalyticsEmitter::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Unsubscribe(this, &ButtonClickAnalyticsEmitter::OnButtonClick);
  }
}

void ButtonClickAnalyticsEmitter::OnButtonClick() {
  // The total is stored before the hub is looked up, so clicks made without a hub still show in
  // later reports: a stored 4 is reported as 5.
  setClickTimes(clickTimes() + 1);
  if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance()) {
    QelAnalyticsEvents::ClickButtonEvent::ClickButton(*hub, buttonName, clickTimes());
  }
}

void ButtonClickAnalyticsEmitter::Serialize(engine::Archive& archive) {
  archive.Field("buttonName", buttonName);
}
