#pragma once
// PvPMatchmakingSO<T>: finds an opponent for an arena and hands it over after a searching pause. A game
// derives the concrete matchmaking and says how an opponent is found.

#include <functional>
#include <memory>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/matches/player_info.h"

namespace TarnwickGames::PvP {

template <typename T>
class PvPMatchmakingSO : public engine::DataAsset {
  static_assert(std::is_base_of_v<PlayerInfo, T>);

 public:
  using Predicate = std::function<bool(const T&)>;
  using Callback = std::function<void(std::shared_ptr<T>)>;

  int searchingDuration() const { return m_SearchingDuration; }
  /// For the game's match preparation; the model itself does not wait it.
  int preparingMatchDuration() const { return m_PreparingMatchDuration; }

  virtual std::shared_ptr<T> FindOpponent(engine::Ref<PvPArenaSO> arenaSO, Predicate predicate) = 0;
  /// Finds the opponent at its first step, waits the searching pause in game time, then hands over
  /// that very opponent.
  virtual engine::Routine FindOpponent_CR(engine::Ref<PvPArenaSO> arenaSO, Callback callback,
                                          Predicate predicate) {
    std::shared_ptr<T> opponent = FindOpponent(arenaSO, std::move(predicate));
    YIELD(engine::WaitForSeconds(static_cast<float>(m_SearchingDuration)));
    if (callback) callback(opponent);
  }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_SearchingDuration", m_SearchingDuration);
    archive.Field("m_PreparingMatchDuration", m_PreparingMatchDuration);
  }

 protected:
  PvPMatchmakingSO() = default;

 private:
  int m_SearchingDuration = 7;       // seconds
  int m_PreparingMatchDuration = 7;  // seconds
};

}  // namespace TarnwickGames::PvP
