/*
 * Hands the engine's type registry two enums and two components, each under a string that matches
 * its C++ name, so the whole group goes in with one call from RegisterGameplay.
 */
#include "gameplay/player/register_player.h"

#include "engine/core/type_registry.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/player/character_fsm.h"
#include "gameplay/player/player_character_controller.h"

namespace gameplay {

void RegisterPlayerTypes() {
  using namespace engine;
  TypeRegistry::Enum<PlayerStateID>("PlayerStateID");
  TypeRegistry::Enum<CoverObjectType>("CoverObjectType");
  TypeRegistry::Component<CharacterCamouflageController>("CharacterCamouflageController");
  TypeRegistry::Component<PlayerCharacterController>("PlayerCharacterController");
}

}  // namespace gameplay
