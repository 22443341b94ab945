#pragma once
// LevelStorage: the ordered list of level assets, which maps a level number to an asset and decides
// what a number past the end of the list plays. DVLevelStorage, the game's list, can also pick a level
// at random past the end and remembers its last pick, so that asking again for the same number (a
// replay, a restart) plays the same level.

#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace TarnwickGames {

class LevelAsset;

ENGINE_ENUM(LevelStorageEndOfLevelBehaviour, int, Stay = 0, LoopBack = 1)

class LevelStorage : public engine::DataAsset {
 public:
  using EndOfLevelBehaviour = LevelStorageEndOfLevelBehaviour;

  void Serialize(engine::Archive& archive) override;

  std::vector<engine::Ref<LevelAsset>>& LevelAssets() { return levelAssets; }
  const std::vector<engine::Ref<LevelAsset>>& LevelAssets() const { return levelAssets; }
  void SetLevelAssets(std::vector<engine::Ref<LevelAsset>> assets) { levelAssets = std::move(assets); }

  /// Stay clamps the index into the list, LoopBack wraps it; null for an empty list.
  virtual LevelAsset* GetLevel(int levelIndex, EndOfLevelBehaviour endOfLevelBehaviour);
  /// The asset's position in the list, or -1 when it is not listed.
  virtual int GetLevelIndex(const LevelAsset* levelAsset) const;

 protected:
  /// The entry, or null (with a warning) when the list is empty or does not hold the index.
  LevelAsset* Entry(int index) const;

  std::vector<engine::Ref<LevelAsset>> levelAssets;
};

}  // namespace TarnwickGames

ENGINE_ENUM(DVLevelStorageEndOfLevelBehaviour, int, Stay = 0, LoopBack = 1, Random = 2, RandomInRange = 3)

class DVLevelStorage : public TarnwickGames::LevelStorage {
 public:
  using EndOfLevelBehaviour = DVLevelStorageEndOfLevelBehaviour;

  // Preference keys of the remembered random pick.
  static constexpr const char* k_PreviousLevelKey = "PreviousLevelArchived";
  static constexpr const char* k_PreviousRandomIndexKey = "PreviousRandomLevelIndex";

  void Serialize(engine::Archive& archive) override;

  int LevelCount() const { return int(levelAssets.size()); }
  EndOfLevelBehaviour endLevelBehavior() const { return m_EndLevelBehavior; }
  void SetEndLevelBehavior(EndOfLevelBehaviour behaviour) { m_EndLevelBehavior = behaviour; }
  void SetRange(int minRange, int maxRange) {
    m_MinRange = minRange;
    m_MaxRange = maxRange;
  }

  /// Within the list, the entry itself; past its end, what the asset's own behaviour picks (the argument
  /// is ignored).
  TarnwickGames::LevelAsset* GetLevel(int levelIndex,
                                      TarnwickGames::LevelStorage::EndOfLevelBehaviour ignored) override;

 private:
  /// The list index of a random pick for `levelIndex`: the remembered one when it was made for that
  /// number and still lies in the list, else a fresh draw from [low, high), which is remembered.
  int RandomPick(int levelIndex, int fallbackPrevious, int low, int high) const;

  EndOfLevelBehaviour m_EndLevelBehavior = EndOfLevelBehaviour::Stay;
  int m_MinRange = 0;  // lowest list index that RandomInRange picks
  int m_MaxRange = 0;  // upper bound (excluded) of RandomInRange, clamped to the list
};
