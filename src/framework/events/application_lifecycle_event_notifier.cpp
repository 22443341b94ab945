/*
 * Forwards three engine callbacks to the bus under the matching ApplicationLifecycleEventCode; a
 * bool argument becomes a one-element payload, while quitting sends an empty array.
 */
#include "framework/events/application_lifecycle_event_notifier.h"

#include "framework/events/game_event_handler.h"

using Kestrune::Events::GameEventHandler;

void ApplicationLifecycleEventNotifier::OnApplicationFocus(bool focus) {
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus, focus);
}

void ApplicationLifecycleEventNotifier::OnApplicationPause(bool paused) {
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, paused);
}

void ApplicationLifecycleEventNotifier::OnApplicationQuit() {
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
}
