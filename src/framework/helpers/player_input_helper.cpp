/*
 * Asks the event system about each current touch in turn and stops at the first one that is over
 * the interface.
 */
#include "framework/helpers/player_input_helper.h"

#include "engine/canvas/event_system.h"
#include "engine/core/input.h"

namespace Kestrune::Helpers::PlayerInputHelper {

bool IsPressedGUIElement() {
  for (int i = 0, count = engine::Input::touchCount(); i < count; ++i) {
    if (engine::EventSystem::IsPointerOverInterface(engine::Input::GetTouch(i).fingerId)) return true;
  }
  return false;
}

}  // namespace Kestrune::Helpers::PlayerInputHelper
