#pragma once

namespace engine {

/// Registers the engine's own types, so that content can name them.
void RegisterEngine();

}  // namespace engine
