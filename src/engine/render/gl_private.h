#pragma once
// OpenGL ES 3.0 for the renderer's sources only.

#include <GLES3/gl3.h>

#include <string>

namespace engine::gl {

/// Whether a context is current: made on demand for screenshots in a headless run.
bool Ready();
/// Makes the context current; false when none can be made.
bool Acquire();

}  // namespace engine::gl
