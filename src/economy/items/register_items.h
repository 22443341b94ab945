#pragma once

/// Registers the item assets, their modules, the requirement nodes and the item managers and variables.
void RegisterItemTypes();
