#pragma once

namespace engine {

/// Registers the interface toolkit's types and enums, and adds its steps to the frame: pointer events
/// in the input stage, layout in the layout stage, and its resets.
void RegisterCanvas();

}  // namespace engine
