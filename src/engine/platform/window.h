#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context that feeds Input and the application's
// life cycle. A headless run opens no window; a context is made (hidden, offscreen) only when a frame is
// drawn for a screenshot.

#include <cstdint>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

namespace engine {

/// No display, no video driver or no OpenGL ES 3.0 context: the message says which and what to do.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};  // pixels, portrait

  /// Opens the window (or, headless, only records its size). Throws WindowError without a display.
  static void Open(glm::ivec2 size = kDefaultSize, const std::string& title = "Duskvane",
                   bool headless = false);
  static void Close();
  static bool isOpen();
  static bool headless();

  /// Hands waiting events to Input and the application; false once the window was asked to close.
  static bool PollEvents();
  /// Shows the frame that was drawn into the window since the last Present; without one, the picture
  /// on screen stays.
  static void Present();
  /// Tells Present that a new picture was drawn into the window.
  static void FrameDrawn();
  /// Counts the times the window's picture was lost or must be drawn again (opened, shown, exposed,
  /// resized, restored): a picture drawn before the count last changed is not on screen.
  static uint64_t surfaceChanges();
  /// How many vertical blanks Present waits for (0: none); false when the driver refuses it.
  static bool SetSwapInterval(int blanks);
  /// The drawing size in pixels; the default size while nothing is open.
  static glm::ivec2 Size();

  /// Makes a GL context current (the window's, or a hidden one when headless); false, with the
  /// reason in `error`, when none can be made.
  static bool MakeGraphicsCurrent(std::string* error = nullptr);
  /// True while a visible window is open to draw into; false while it is hidden or minimised.
  static bool hasSurface();
};

}  // namespace engine
