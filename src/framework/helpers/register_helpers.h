#pragma once

/// Registers the helpers' data assets, values, enums and components, and the reset of their run state.
void RegisterHelperTypes();
