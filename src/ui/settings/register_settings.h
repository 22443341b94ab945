/*
 * Declares the call that registers the settings components.
 */
#pragma once

namespace ui {
void RegisterSettingsTypes();
}
