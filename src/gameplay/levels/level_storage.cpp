/*
 * Turns a level number into an asset of the list. LevelStorage brings the number into range by the
 * caller's rule; DVLevelStorage does so only for numbers past the end, by its own setting. Both
 * finish in Entry, which answers an index outside the list with a warning and null. A random pick
 * is stored in PlayerPrefs beside the number it was made for.
 */
#include "gameplay/levels/level_storage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_controller.h"

namespace TarnwickGames {

void LevelStorage::Serialize(engine::Archive& archive) { archive.Field("levelAssets", levelAssets); }

LevelAsset* LevelStorage::Entry(int index) const {
  if (levelAssets.empty()) {
    engine::Log::Warning("The level list is empty: no level to play", this);
    return nullptr;
  }
  // A number that no rule brings into the list (a negative one, from a damaged achieved level) plays
  // nothing rather than reading past the list.
  if (index < 0 || index >= int(levelAssets.size())) {
    engine::Log::Warningf("No level {} in a list of {}: no level to play", index, levelAssets.size());
    return nullptr;
  }
  return levelAssets[size_t(index)].get();
}

LevelAsset* LevelStorage::GetLevel(int levelIndex, EndOfLevelBehaviour endOfLevelBehaviour) {
  const int count = int(levelAssets.size());
  // An empty list skips both rules: the clamp would get an upper bound of -1 and the remainder
  // would divide by zero.
  if (count > 0) {
    if (endOfLevelBehaviour == EndOfLevelBehaviour::Stay) {
      // With five levels, 7 becomes 4 and -2 becomes 0.
      levelIndex = std::clamp(levelIndex, 0, count - 1);
    } else if (endOfLevelBehaviour == EndOfLevelBehaviour::LoopBack) {
      // With five levels, 7 becomes 2. The remainder keeps the sign, so -2 stays -2 and Entry
      // returns null.
      levelIndex %= count;
    }
  }
  return Entry(levelIndex);
}

int LevelStorage::GetLevelIndex(const LevelAsset* levelAsset) const {
  for (size_t i = 0; i < levelAssets.size(); ++i) {
    // An asset listed twice gives its first position.
    if (levelAssets[i].get() == levelAsset) return int(i);
  }
  return -1;
}

}  // namespace TarnwickGames

void DVLevelStorage::Serialize(engine::Archive& archive) {
  LevelStorage::Serialize(archive);
  archive.Field("m_EndLevelBehavior", m_EndLevelBehavior);
  archive.Field("m_MinRange", m_MinRange);
  archive.Field("m_MaxRange", m_MaxRange);
}

TarnwickGames::LevelAsset* DVLevelStorage::GetLevel(int levelIndex,
                                                    TarnwickGames::LevelStorage::EndOfLevelBehaviour) {
  const int count = LevelCount();
  // Negative numbers also pass here and get null from Entry, so the behaviours below see only
  // numbers of at least count.
  if (count == 0 || levelIndex <= count - 1) return Entry(levelIndex);
  switch (m_EndLevelBehavior) {
    case EndOfLevelBehaviour::Stay:
      return Entry(count - 1);
    case EndOfLevelBehaviour::LoopBack:
      return Entry(levelIndex % count);
    case EndOfLevelBehaviour::Random:
      // The fallback 0 cannot equal a number past the end, so without a stored number a new pick
      // is drawn.
      return Entry(RandomPick(levelIndex, 0, 0, count));
    case EndOfLevelBehaviour::RandomInRange: {
      // The upper bound is excluded: with ten levels, a maximum of 12 becomes 10 and index 9 can
      // still be drawn, while 8 allows 7 at most.
      const int upper = m_MaxRange > count - 1 ? count : m_MaxRange;
      return Entry(RandomPick(levelIndex, m_MinRange, m_MinRange, upper));
    }
  }
  // Reached only when the setting holds none of the four values; it then acts like Stay.
  return Entry(count - 1);
}

int DVLevelStorage::RandomPick(int levelIndex, int fallbackPrevious, int low, int high) const {
  using engine::PlayerPrefs;
  const int previous =
      PlayerPrefs::HasKey(k_PreviousLevelKey) ? PlayerPrefs::GetInt(k_PreviousLevelKey) : fallbackPrevious;
  // -1 means no usable pick and forces a draw below.
  int pick = -1;
  if (levelIndex == previous && PlayerPrefs::HasKey(k_PreviousRandomIndexKey)) {
    pick = PlayerPrefs::GetInt(k_PreviousRandomIndexKey);
  }
  // A remembered pick that the list no longer holds (it was shortened) is drawn again.
  if (pick < 0 || pick >= LevelCount()) pick = engine::Random::Range(low, high);
  // The two keys belong together, as a pick counts only for its own number. If 12 drew 4, asking
  // for 12 again gives 4; asking for 13 replaces the pair, so a return to 12 draws anew.
  PlayerPrefs::SetInt(k_PreviousRandomIndexKey, pick);
  PlayerPrefs::SetInt(k_PreviousLevelKey, levelIndex);
  return pick;
}
