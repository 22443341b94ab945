#pragma once

namespace engine {

/// Adds the tween library to the frame loop (once) and registers the enums that content names.
void RegisterTweens();

}  // namespace engine
