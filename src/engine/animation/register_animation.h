#pragma once

namespace engine {

/// Registers the animator, its graph asset and enums, and runs animation in every frame.
void RegisterAnimation();

}  // namespace engine
