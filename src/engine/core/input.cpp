/*
 * Keeps two copies of the input state: the feeding calls write to the arrived one and the queries
 * read the frame one. BeginFrame copies the first over the second, so answers stay the same
 * throughout a frame however much arrives meanwhile. Held keys and buttons carry on from frame to
 * frame, while presses, releases and text last for one.
 */
#include "engine/core/input.h"

#include <set>
#include <stdexcept>

namespace engine {
namespace {

struct State {
  std::set<std::string, std::less<>> held, down, up;
  bool buttons[3] = {false, false, false};
  bool buttonsDown[3] = {false, false, false};
  bool buttonsUp[3] = {false, false, false};
  Vector2 pointer{0, 0};
  Vector2 pointerDelta{0, 0};
  std::string text;
};

State s_Frame;    // what queries see
State s_Arrived;  // what arrived since the frame began
std::vector<Input::PointerEvent> s_Events, s_ArrivedEvents;
Vector2 s_LastFramePointer{0, 0};
bool s_TouchBegan = false, s_TouchEnded = false;

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

bool Input::GetKey(std::string_view key) { return s_Frame.held.count(key) > 0; }
bool Input::GetKeyDown(std::string_view key) { return s_Frame.down.count(key) > 0; }
bool Input::GetKeyUp(std::string_view key) { return s_Frame.up.count(key) > 0; }
// A press and release between two frames leaves buttons false but buttonsDown true, so the button
// still counts as held for that frame.
bool Input::GetMouseButton(int b) { return ValidButton(b) && (s_Frame.buttons[b] || s_Frame.buttonsDown[b]); }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && s_Frame.buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && s_Frame.buttonsUp[b]; }
Vector2 Input::mousePosition() { return s_Frame.pointer; }
const std::string& Input::inputString() { return s_Frame.text; }
const std::vector<Input::PointerEvent>& Input::pointerEvents() { return s_Events; }

int Input::touchCount() {
  // The release counts too, so that the touch still exists in the frame that reports it as Ended.
  return (s_Frame.buttons[0] || s_Frame.buttonsDown[0] || s_Frame.buttonsUp[0]) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  if (index != 0 || touchCount() == 0) throw std::out_of_range("no touch at that index");
  Touch touch;
  touch.position = s_Frame.pointer;
  touch.deltaPosition = s_Frame.pointerDelta;
  if (s_TouchBegan) {
    touch.phase = TouchPhase::Began;
  } else if (s_TouchEnded) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = s_Frame.pointerDelta == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  return touch;
}

void Input::PointerDown(Vector2 position, int button) {
  if (!ValidButton(button)) return;
  s_Arrived.pointer = position;
  s_Arrived.buttons[button] = true;
  s_Arrived.buttonsDown[button] = true;
  s_ArrivedEvents.push_back({PointerEvent::Kind::Down, position, button});
}

void Input::PointerMove(Vector2 position) {
  s_Arrived.pointer = position;
  s_ArrivedEvents.push_back({PointerEvent::Kind::Move, position, 0});
}

void Input::PointerUp(int button) {
  if (!ValidButton(button)) return;
  s_Arrived.buttons[button] = false;
  s_Arrived.buttonsUp[button] = true;
  // A release carries no position, so the event takes the latest one that arrived.
  s_ArrivedEvents.push_back({PointerEvent::Kind::Up, s_Arrived.pointer, button});
}

void Input::KeyDown(std::string_view key) {
  std::string name(key);
  // Tested before the key joins held, so repeated KeyDown calls for a key already held do not
  // count as new presses.
  if (!s_Arrived.held.count(name)) s_Arrived.down.insert(name);
  s_Arrived.held.insert(name);
}

void Input::KeyUp(std::string_view key) {
  std::string name(key);
  // Only a key that was held yields a release; a stray KeyUp changes nothing.
  if (s_Arrived.held.erase(name)) s_Arrived.up.insert(name);
}

void Input::Text(std::string_view text) { s_Arrived.text += text; }

void Input::BeginFrame() {
  s_TouchBegan = s_Arrived.buttonsDown[0];
  // A release followed by a new press before the frame leaves the button down, so the touch has
  // not ended.
  s_TouchEnded = s_Arrived.buttonsUp[0] && !s_Arrived.buttons[0];
  s_Frame = s_Arrived;
  // Set after the copy, which would overwrite it. The delta spans the whole frame: from (10, 10)
  // through (14, 10) to (20, 10) it is (10, 0).
  s_Frame.pointerDelta = s_Arrived.pointer - s_LastFramePointer;
  s_LastFramePointer = s_Arrived.pointer;
  // The swap hands over the new events and the clear drops the previous frame's, letting the two
  // vectors reuse their storage.
  s_Events.swap(s_ArrivedEvents);
  s_ArrivedEvents.clear();
  // Cleared only after the copy above. held, buttons and pointer stay, since they describe a state
  // that lasts until another event changes it.
  s_Arrived.down.clear();
  s_Arrived.up.clear();
  s_Arrived.text.clear();
  for (int b = 0; b < 3; ++b) s_Arrived.buttonsDown[b] = s_Arrived.buttonsUp[b] = false;
}

void Input::Reset() {
  s_Frame = {};
  s_Arrived = {};
  s_Events.clear();
  s_ArrivedEvents.clear();
  s_LastFramePointer = {0, 0};
  s_TouchBegan = s_TouchEnded = false;
}

}  // namespace engine
