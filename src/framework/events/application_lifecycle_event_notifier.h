#pragma once
// ApplicationLifecycleEventNotifier: puts the application's focus changes, pauses, resumes and quitting
// on the bus. It must sit in a loaded scene for these events to be raised.

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "framework/events/application_lifecycle_event_code.h"
#include "framework/helpers/inspector_attributes.h"

template <>
struct AttributesOf<ApplicationLifecycleEventCode> {
  static std::tuple<EventCodeAttribute> Get() { return {}; }
};

/// Payloads: focus [focused (bool)], pause [paused (bool), false on resuming], quit [].
class ApplicationLifecycleEventNotifier : public engine::Component {
 protected:
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
