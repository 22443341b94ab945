#pragma once

namespace engine {

/// Registers the renderer's components, materials and enums, and joins drawing to the frame.
void RegisterRendering();

}  // namespace engine
