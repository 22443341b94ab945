#pragma once
// GameManager: the start-up object. Before the first scene loads it is instantiated from its template
// in the resources and announces that it has spawned.

#include "framework/core/once_event.h"
#include "framework/core/singleton.h"

namespace TarnwickGames::GameManagement {

class GameManager : public Singleton<GameManager> {
 public:
  /// The template's resource path and the name of its instance.
  static constexpr const char* k_GameManagerName = "GameManager";

  /// Raised once, when the start-up object has been instantiated; a listener that subscribes later is
  /// called at once.
  static framework::OnceEvent onSpawnCompleted;

  static bool isSpawned() { return Instance() != nullptr; }

  /// The start-up hook, run before the first scene loads: instantiates the template, names it and
  /// raises onSpawnCompleted. A missing template is an error, and then nothing else happens.
  static void AutoInstantiate_Resources();
};

}  // namespace TarnwickGames::GameManagement
