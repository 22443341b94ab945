#pragma once
// PvPStageSpawner: builds an arena's stage asynchronously. A game derives the concrete spawner.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/async_task.h"
#include "pvp/arenas/pvp_arena_so.h"

namespace TarnwickGames::PvP {

class PvPStageSpawner : public engine::Component {
 public:
  virtual std::shared_ptr<IAsyncTask<>> SpawnStage(engine::Ref<PvPArenaSO> arenaSO) = 0;
};

}  // namespace TarnwickGames::PvP
