#pragma once

/// Registers the pack opening: its component, views, effects, states and transitions.
void RegisterPackOpeningTypes();
