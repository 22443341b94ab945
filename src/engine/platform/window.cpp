#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct State {
  bool open = false;
  bool headless = false;
  bool sdlReady = false;
  glm::ivec2 size = Window::kDefaultSize;
  SDL_Window* window = nullptr;     // the visible window, or the hidden one that carries a context
  SDL_GLContext context = nullptr;  // made once and kept for the run: the driver stays loaded
  bool contextFailed = false;
  std::string contextError;
  bool drawn = false;           // a frame was drawn since the last Present
  uint64_t surfaceChanges = 0;  // see Window::surfaceChanges
};

State& S() {
  static State state;
  return state;
}

bool NoDisplayDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  std::string_view name(driver);
  // SDL falls back to these silently when there is no display; only an explicit choice may use them.
  return (name == "offscreen" || name == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

void InitVideo(bool headless) {
  if (S().sdlReady) return;
  // A headless run draws the same pixels wherever it runs.
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(std::string("no video driver: ") + SDL_GetError());
  }
  S().sdlReady = true;
}

void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

Vector2 PointerPosition(int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(S().window, &width, &height);
  // SDL counts from the top left; the game counts pixels from the bottom left.
  return {float(x), float(height - y)};
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      Application::SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (Application::isPaused()) Application::SetPaused(false);
      ++S().surfaceChanges;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      ++S().surfaceChanges;  // the server may have dropped what the window showed
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::SetFocused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SDL_GL_GetDrawableSize(S().window, &S().size.x, &S().size.y);
      ++S().surfaceChanges;
      break;
    default:
      break;
  }
}

}  // namespace

void Window::Open(glm::ivec2 size, const std::string& title, bool headless) {
  if (S().open) Close();
  if (size.x <= 0 || size.y <= 0) throw WindowError("the window size must be positive");
  S().size = size;
  S().headless = headless;
  if (headless) {
    S().open = true;
    return;
  }
  InitVideo(false);
  if (NoDisplayDriver()) {
    throw WindowError("no display: set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
  }
  SetContextAttributes();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw WindowError(std::string("the window cannot open: ") + SDL_GetError());
  if (S().context) {
    // The context of an earlier window carries on, and with it every GPU object made so far.
    if (SDL_GL_MakeCurrent(window, S().context) != 0) {
      std::string reason = SDL_GetError();
      SDL_DestroyWindow(window);
      throw WindowError("the window cannot draw with the context: " + reason);
    }
    if (S().window) SDL_DestroyWindow(S().window);
    S().window = window;
  } else {
    S().window = window;
    S().context = SDL_GL_CreateContext(window);
    if (!S().context) {
      std::string reason = SDL_GetError();
      SDL_DestroyWindow(S().window);
      S().window = nullptr;
      throw WindowError("no OpenGL ES 3.0 context: " + reason);
    }
  }
  SDL_GL_SetSwapInterval(1);
  SDL_GL_GetDrawableSize(S().window, &S().size.x, &S().size.y);
  SDL_StartTextInput();
  ++S().surfaceChanges;
  S().open = true;
}

void Window::Close() {
  // The context and its hidden window stay for the run, so that GPU objects stay valid and the
  // driver is never unloaded; a visible window is only hidden.
  if (S().window && !S().headless) SDL_HideWindow(S().window);
  S().open = false;
}

bool Window::isOpen() { return S().open; }
bool Window::headless() { return S().headless; }
glm::ivec2 Window::Size() { return S().size; }
bool Window::hasSurface() {
  if (!S().open || S().headless || !S().window) return false;
  // A hidden or minimised window shows nothing, so its frames are not drawn: an idle game that nobody
  // looks at does not keep the processor busy with pictures.
  return (SDL_GetWindowFlags(S().window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool Window::PollEvents() {
  if (!S().sdlReady) return !Application::quitRequested();
  SDL_Event event;
  bool running = true;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Quit();
        running = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
        Input::PointerDown(PointerPosition(event.button.x, event.button.y), event.button.button - 1);
        break;
      case SDL_MOUSEBUTTONUP:
        Input::PointerMove(PointerPosition(event.button.x, event.button.y));
        Input::PointerUp(event.button.button - 1);
        break;
      case SDL_MOUSEMOTION:
        Input::PointerMove(PointerPosition(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) Input::KeyDown(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::KeyUp(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        Input::Text(event.text.text);
        break;
      default:
        break;
    }
  }
  return running && !Application::quitRequested();
}

void Window::Present() {
  if (S().drawn && hasSurface()) SDL_GL_SwapWindow(S().window);
  S().drawn = false;
}

void Window::FrameDrawn() { S().drawn = true; }
uint64_t Window::surfaceChanges() { return S().surfaceChanges; }

bool Window::SetSwapInterval(int blanks) {
  if (!S().open || S().headless || !S().window) return false;
  return SDL_GL_SetSwapInterval(blanks) == 0;
}

bool Window::MakeGraphicsCurrent(std::string* error) {
  State& s = S();
  if (s.context) {
    SDL_GL_MakeCurrent(s.window, s.context);
    return true;
  }
  if (!s.contextFailed) {
    try {
      InitVideo(true);
      SetContextAttributes();
      s.window = SDL_CreateWindow("Duskvane", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      if (!s.window) throw WindowError(std::string("no window for drawing: ") + SDL_GetError());
      s.context = SDL_GL_CreateContext(s.window);
      if (!s.context) throw WindowError(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
    } catch (const WindowError& failure) {
      s.contextFailed = true;
      s.contextError = failure.what();
      Log::Error(s.contextError);
    }
  }
  if (error) *error = s.contextError;
  return s.context != nullptr;
}

}  // namespace engine
