#pragma once
// The input state of the current frame. The window and the script driver feed it through the same
// calls, so a scripted press is a real press. Positions are pixels from the bottom left.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Queries of the current frame.
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);         // throws std::out_of_range
  static const std::string& inputString();  // text typed this frame

  // The feeding side: events arrive between frames.
  static void PointerDown(Vector2 position, int button = 0);
  static void PointerMove(Vector2 position);
  static void PointerUp(int button = 0);
  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  static void Text(std::string_view text);

  /// Starts a frame: what arrived since the last frame becomes this frame's state.
  static void BeginFrame();
  static void Reset();

  /// Pointer events of this frame in arrival order, for the interface's event system: a press and a
  /// release in one frame both reach it.
  struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vector2 position;
    int button;
  };
  static const std::vector<PointerEvent>& pointerEvents();
};

}  // namespace engine
