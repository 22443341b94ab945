#pragma once
// TrophyRoadSO: the medal ladder of the player-versus-player meta-game. It lists the arenas in order,
// each with a row of milestones. A milestone unlocks once the highest medal count ever reached meets
// its threshold and can then be claimed once: its reward product becomes cards that the pack opening
// grants and shows. Which milestones were claimed is kept in the asset's own save file; whether one is
// unlocked is worked out again from the highest medals at every load. The arenas themselves unlock on
// the current medal balance, through their unlock requirements.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/gacha_card.h"
#include "economy/items/resource_location_provider.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/pref_variables.h"
#include "framework/data/saved_data.h"
#include "pvp/arenas/arena_variables.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/trophy_road/trophy_road_saved_data.h"

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadSO : public SavedDataSO<TrophyRoadSavedData>, public IResourceLocationProvider {
 public:
  class Milestone {
   public:
    engine::Event<> OnUnlocked;
    engine::Event<> OnClaimed;

    bool Unlocked() const { return unlocked; }
    /// Stores the flag; raises OnUnlocked when it is true.
    void SetUnlocked(bool value);
    bool Claimed() const { return claimed; }
    /// Stores the flag; raises OnClaimed when it is true.
    void SetClaimed(bool value);
    const std::shared_ptr<IResourceLocationProvider>& ResourceLocationProvider() const { return m_Provider; }
    void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
      m_Provider = std::move(provider);
    }
    float RequiredAmount() const { return requiredAmount; }
    ShopProductSO* Reward() const { return reward.get(); }

    /// Neither claimed nor unlocked yet, and the amount reaches the threshold.
    bool IsUnlockable(float currentAmount) const;
    /// Unlocks when the amount reaches the threshold; announced only with `notify`. False, changing
    /// nothing, once claimed or unlocked.
    bool TryUnlock(float currentAmount, bool notify);
    /// The reward's cards from the card generator's product step; no list without a reward or generator.
    std::optional<GachaSystem::Core::GachaCardList> GetCards() const;
    /// Hands the cards to the pack opening, which grants them before the raise returns, then marks the
    /// milestone claimed. Refused unless unlocked and not yet claimed, and without a card list.
    bool TryClaimCards(const std::optional<GachaSystem::Core::GachaCardList>& cards);
    bool TryClaim() { return TryClaimCards(GetCards()); }

    void Serialize(engine::Archive& archive);

   private:
    friend class TrophyRoadSO;

    bool unlocked = false;  // run time
    bool claimed = false;   // run time, mirrored into the saved record
    float requiredAmount = 0;
    engine::Ref<ShopProductSO> reward;
    std::shared_ptr<IResourceLocationProvider> m_Provider;
  };

  class ArenaSection {
   public:
    PvPArenaSO* ArenaSO() const { return arenaSO.get(); }
    std::vector<Milestone>& Milestones() { return milestones; }
    const std::vector<Milestone>& Milestones() const { return milestones; }
    int MilestonesCount() const { return static_cast<int>(milestones.size()); }
    /// The medals of the arena's first unlock requirement in force on medals; 0 without one.
    float GetRequiredMedals() const;
    /// The arena is unlocked; an arena without an unlock module counts as unlocked.
    bool IsUnlocked() const;

    void Serialize(engine::Archive& archive) {
      archive.Field("arenaSO", arenaSO);
      archive.Field("milestones", milestones);
    }

   private:
    engine::Ref<PvPArenaSO> arenaSO;
    std::vector<Milestone> milestones;
  };

  PvPArenaVariable* CurrentChosenArena() const { return currentChosenArenaVariable.get(); }
  CurrentHighestArenaVariable* CurrentHighestArena() const { return currentHighestArenaVariable.get(); }
  std::vector<ArenaSection>& ArenaSections() { return arenaSections; }
  const std::vector<ArenaSection>& ArenaSections() const { return arenaSections; }
  float CurrentMedals() const { return currentMedals->value(); }
  float HighestAchievedMedals() const { return highestAchievedMedals->value(); }

  /// One unclaimed state for every milestone of the road, in road order.
  std::shared_ptr<TrophyRoadSavedData> defaultData() override;
  /// Reads the record (a corrupt file is reported, moved aside and read as the default) and prepares
  /// every milestone: unlocked silently from the highest medals, claimed from the record.
  void Load() override;

  /// Unlocks every arena whose requirements the current medals meet, then points the chosen arena at the
  /// highest unlocked one.
  void TryUnlockingArenas();
  /// Tries every milestone against the highest medals; true when one was newly unlocked.
  bool TryUnlockMilestones(bool notify);
  /// Unlocked, unclaimed milestones that carry a reward.
  int GetClaimableCount() const;
  /// The medals' place between this arena's threshold and the next one's, in [0, 1]; false with both 0
  /// for an arena not on the road and for the last one.
  bool TryGetArenaProgressValues(const PvPArenaSO* arena, float& currentValue,
                                 float& highestAchievedValue) const;
  bool TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const;
  float GetArenaRequiredAmount(const ArenaSection& section) const;
  bool ExistsUnlockable() const;

  std::string GetItemId() const override { return resourceItemId; }
  ResourceLocation GetLocation() const override { return resourceLocation; }

  void Serialize(engine::Archive& archive) override;

 private:
  size_t MilestoneCount() const;
  /// Marks the claim in the record it was loaded with and saves it at once, as its cards are already.
  void RecordClaim(const std::shared_ptr<TrophyRoadSavedData>& record, size_t index);

  engine::Ref<PvPArenaVariable> currentChosenArenaVariable;
  engine::Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
  engine::Ref<PPrefFloatVariable> currentMedals;
  engine::Ref<HighestAchievedPPrefFloatTracker> highestAchievedMedals;
  std::vector<ArenaSection> arenaSections;
  ResourceLocation resourceLocation = ResourceLocation::None;
  std::string resourceItemId;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
