#pragma once
// Drawing a frame: every camera by depth (with the light's shadow map), then the interface batch in
// screen space. The frame's Draw stage draws into the window when there is one; a screenshot draws the
// current frame again into a texture and writes it as PNG.

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace engine {

class RenderTexture;

/// Nothing to draw with (no graphics context) or a file that cannot be written; the message says which.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RenderStats {
  int drawCalls = 0;  // of the last frame drawn, shadow map and interface included
  int triangles = 0;
  int cameras = 0;
};

class Rendering {
 public:
  /// Draws the frame into the window's surface; nothing without one. A frame that would draw the very
  /// picture already on screen (same drawing, same values, same texture contents, nothing lost since)
  /// is not drawn again, and Window::Present leaves the screen as it is.
  static void DrawToWindow();
  /// The frames drawn into the window so far.
  static int64_t windowFramesDrawn();
  /// Draws the frame into a texture of the window's size, making a context when headless; throws
  /// RenderError when there is nothing to draw with. Screenshots and the drawing benchmark use it.
  static RenderTexture& DrawOffscreen();
  static const RenderStats& lastFrame();
  /// Whether a graphics context exists or can be made.
  static bool Available();
  static void Reset();
};

/// Writes a PNG of the current frame at the window's size. Headless, a context is made for it.
/// Throws RenderError with the reason.
void Screenshot(const std::filesystem::path& file);

}  // namespace engine
