/*
 * Declares the call that registers the button components by name.
 */
#pragma once

namespace ui {
void RegisterButtonTypes();
}
