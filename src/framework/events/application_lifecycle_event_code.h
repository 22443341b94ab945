#pragma once
// The application's life-cycle events on the bus. Payloads: OnApplicationFocus [focused (bool)],
// OnApplicationPause [paused (bool): true when pausing, false when resuming], OnApplicationQuit [].

#include "engine/core/type_registry.h"

ENGINE_ENUM(ApplicationLifecycleEventCode, int, OnApplicationFocus = 0, OnApplicationPause = 1,
            OnApplicationQuit = 2)
