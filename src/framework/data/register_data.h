#pragma once

/// Registers the variable and list assets with the type registry.
void RegisterDataTypes();
