#pragma once
// The camera switcher's bus events.

#include "engine/core/type_registry.h"

/// OnCameraChangeStart [category value]: a request to switch. OnCameraChangeComplete [category value]:
/// raised after a switch, with the category now selected.
ENGINE_ENUM(CameraEventCode, int, OnCameraChangeStart = 0, OnCameraChangeComplete = 1)
