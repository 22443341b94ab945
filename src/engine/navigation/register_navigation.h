#pragma once

namespace engine {

/// Registers the navigation types and bakes the level's mesh when a scene loads.
void RegisterNavigation();

}  // namespace engine
