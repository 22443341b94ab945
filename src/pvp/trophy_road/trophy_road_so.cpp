/*
 * Holds the run-time state of the road's milestones and turns a claim into granted cards and a
 * saved flag. Load has to run first: it works out each milestone's state and subscribes
 * RecordClaim to its OnClaimed. A later claim goes from TryClaimCards to the pack opening over the
 * event bus, then through SetClaimed and OnClaimed to RecordClaim, which writes the flag and
 * saves. Unlocking compares the highest medals with thresholds and is never written to the record.
 * The remaining queries read the same sections and medal variables without changing them.
 */
#include "pvp/trophy_road/trophy_road_so.h"

#include <algorithm>
#include <any>

#include "economy/gacha/gacha_card_generator.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/requirement_currency.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/core/log.h"
#include "engine/platform/save_file.h"
#include "framework/events/game_event_handler.h"
#include "pvp/trophy_road/road_numbers.h"

namespace TarnwickGames::PvP::TrophyRoad {

using GachaSystem::Core::GachaCardList;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

namespace {

/// The road as the source of its milestones' currency cards, asked afresh on every credit.
class RoadLocationProvider : public IResourceLocationProvider {
 public:
  explicit RoadLocationProvider(TrophyRoadSO* road) : m_Road(road) {}
  std::string GetItemId() const override { return m_Road->GetItemId(); }
  ResourceLocation GetLocation() const override { return m_Road->GetLocation(); }

 private:
  engine::Ref<TrophyRoadSO> m_Road;
};

bool IsMedalPrice(const Requirement_Currency& requirement) {
  return requirement.currencyType() == CurrencyType::Medal;
}

}  // namespace

// --- Milestone ---

void TrophyRoadSO::Milestone::SetUnlocked(bool value) {
  // The flag is stored before the raise, so a listener that asks Unlocked() already sees the new
  // state. Clearing it is silent.
  unlocked = value;
  if (value) OnUnlocked.Raise();
}

void TrophyRoadSO::Milestone::SetClaimed(bool value) {
  // There is no check for an unchanged value: setting true again raises OnClaimed again, so Load
  // must take care when it restores old claims.
  claimed = value;
  if (value) OnClaimed.Raise();
}

bool TrophyRoadSO::Milestone::IsUnlockable(float currentAmount) const {
  if (claimed || unlocked) return false;
  return currentAmount >= requiredAmount;
}

bool TrophyRoadSO::Milestone::TryUnlock(float currentAmount, bool notify) {
  if (claimed || unlocked) return false;
  // The threshold is inclusive: with a requiredAmount of 100, 100 medals unlock and 99 do not.
  // Since an already unlocked milestone returned above, a true result means it was unlocked by
  // this very call.
  unlocked = currentAmount >= requiredAmount;
  if (unlocked && notify) OnUnlocked.Raise();
  return unlocked;
}

std::optional<GachaCardList> TrophyRoadSO::Milestone::GetCards() const {
  if (!reward) return std::nullopt;
  GachaSystem::Core::GachaCardGenerator* generator = GachaSystem::Core::GachaCardGenerator::Instance();
  if (!generator) return std::nullopt;
  // Each call asks the generator again. A caller that has shown the cards must therefore pass that
  // same list to TryClaimCards; TryClaim would hand out a newly generated one.
  return generator->Generate(reward.get());
}

bool TrophyRoadSO::Milestone::TryClaimCards(const std::optional<GachaCardList>& cards) {
  if (!unlocked || claimed) return false;
  if (!cards) {
    engine::Log::Warning("A trophy-road milestone without cards to hand out cannot be claimed");
    return false;
  }
  // The list holds shared pointers, so the provider is set on the very card objects the caller
  // keeps. It has to happen before the raise below, because the cards are granted during it.
  for (const std::shared_ptr<GachaSystem::Core::GachaCard>& card : *cards) {
    if (auto currency = std::dynamic_pointer_cast<GachaSystem::Core::GachaCard_Currency>(card))
      currency->SetResourceLocationProvider(m_Provider);
  }
  ObjectArray request{std::any(*cards), std::any(), std::any()};  // loose cards, no packs, no offers
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, request);
  // Raises OnClaimed, which leads to RecordClaim and the save once Load has subscribed it.
  SetClaimed(true);
  return true;
}

void TrophyRoadSO::Milestone::Serialize(engine::Archive& archive) {
  archive.Field("requiredAmount", requiredAmount);
  archive.Field("reward", reward);
}

// --- ArenaSection ---

float TrophyRoadSO::ArenaSection::GetRequiredMedals() const {
  if (!arenaSO) return 0;
  std::shared_ptr<Requirement_Currency> requirement;
  if (!ItemSOHelper::TryGetUnlockRequirement<Requirement_Currency>(*arenaSO, requirement, IsMedalPrice))
    return 0;
  return requirement->requiredAmountOfCurrency();
}

bool TrophyRoadSO::ArenaSection::IsUnlocked() const { return arenaSO && ItemSOHelper::IsUnlocked(*arenaSO); }

// --- TrophyRoadSO ---

size_t TrophyRoadSO::MilestoneCount() const {
  size_t count = 0;
  for (const ArenaSection& section : arenaSections) count += section.Milestones().size();
  return count;
}

std::shared_ptr<TrophyRoadSavedData> TrophyRoadSO::defaultData() {
  auto record = std::make_shared<TrophyRoadSavedData>();
  // New states start with claimed false. The count comes from arenaSections, so the asset's fields
  // must be read before this is called.
  record->milestoneStates.resize(MilestoneCount());
  return record;
}

void TrophyRoadSO::Load() {
  // Only the first read is guarded: an error from the second one, inside the handler, reaches the
  // caller.
  try {
    SavedDataSO::Load();
  } catch (const engine::SaveFileError& error) {
    engine::Log::Error(error.what(), this);  // the file is moved aside, so this read gives the default
    SavedDataSO::Load();
  }
  std::shared_ptr<TrophyRoadSavedData> record = m_Data;
  // A save from before milestones were added holds fewer states: the rest are not claimed.
  if (record->milestoneStates.size() < MilestoneCount()) record->milestoneStates.resize(MilestoneCount());
  // One provider is shared by every milestone, and claimed currency cards receive it in turn.
  auto provider = std::make_shared<RoadLocationProvider>(this);
  // Runs on across sections and is not reset: with 3 milestones in the first section and 2 in the
  // second, the second section starts at index 3.
  size_t index = 0;
  for (ArenaSection& section : arenaSections) {
    for (Milestone& milestone : section.Milestones()) {
      // Cleared first, because TryUnlock refuses a milestone that is already unlocked and would
      // leave the old flag standing.
      milestone.unlocked = false;
      milestone.TryUnlock(HighestAchievedMedals(), false);
      // Restored before the subscription below. A true flag raises OnClaimed, and with the handler
      // already attached each old claim would be recorded and saved again during loading.
      milestone.SetClaimed(record->milestoneStates[index].claimed);
      milestone.SetResourceLocationProvider(provider);
      // The handler holds the record by shared pointer, which keeps it alive and lets RecordClaim
      // tell whether m_Data has been replaced since.
      milestone.OnClaimed.Subscribe(this, [this, record, index] { RecordClaim(record, index); });
      ++index;
    }
  }
}

void TrophyRoadSO::RecordClaim(const std::shared_ptr<TrophyRoadSavedData>& record, size_t index) {
  // The index is in range because Load grew the record to at least MilestoneCount() states.
  record->milestoneStates[index].claimed = true;
  if (record != m_Data) return;  // a record of an earlier load
  // A failed save is only logged: the cards are already granted, so the claim stands in memory and
  // the flag stays in the record for the next successful save.
  try {
    Save();
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("The trophy road could not save a claim: {}", error.what()), this);
  }
}

void TrophyRoadSO::TryUnlockingArenas() {
  for (const ArenaSection& section : arenaSections) {
    if (section.ArenaSO()) ItemSOHelper::TryUnlockItem(*section.ArenaSO(), true, true);
  }
  // Replaces the player's earlier choice on every call, even when no arena was newly unlocked.
  currentChosenArenaVariable->setValue(currentHighestArenaVariable->value());
}

bool TrophyRoadSO::TryUnlockMilestones(bool notify) {
  const float highest = HighestAchievedMedals();
  bool any = false;
  for (ArenaSection& section : arenaSections) {
    // TryUnlock stands to the left of || on purpose: with `any` first, short-circuiting would skip
    // every milestone after the first one unlocked.
    for (Milestone& milestone : section.Milestones()) any = milestone.TryUnlock(highest, notify) || any;
  }
  return any;
}

int TrophyRoadSO::GetClaimableCount() const {
  int count = 0;
  for (const ArenaSection& section : arenaSections) {
    for (const Milestone& milestone : section.Milestones())
      count += milestone.Reward() && milestone.Unlocked() && !milestone.Claimed();
  }
  return count;
}

bool TrophyRoadSO::TryGetArenaProgressValues(const PvPArenaSO* arena, float& currentValue,
                                             float& highestAchievedValue) const {
  currentValue = 0;
  highestAchievedValue = 0;
  auto found = std::find_if(arenaSections.begin(), arenaSections.end(),
                            [arena](const ArenaSection& section) { return section.ArenaSO() == arena; });
  // A null arena would match a section that has no arena, so it is refused here. The end check
  // must come before std::next, which may not step past the end.
  if (!arena || found == arenaSections.end() || std::next(found) == arenaSections.end()) return false;
  // With thresholds of 0, 100 and 300, the second arena has lo 100 and hi 300, so 150 medals lie a
  // quarter of the way along.
  const float lo = found->GetRequiredMedals();
  const float hi = std::next(found)->GetRequiredMedals();
  currentValue = MedalProgress(CurrentMedals(), lo, hi);
  highestAchievedValue = MedalProgress(HighestAchievedMedals(), lo, hi);
  return true;
}

bool TrophyRoadSO::TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const {
  return TryGetArenaProgressValues(currentHighestArenaVariable->value().get(), currentValue,
                                   highestAchievedValue);
}

float TrophyRoadSO::GetArenaRequiredAmount(const ArenaSection& section) const {
  if (!section.ArenaSO()) return 0;
  std::optional<RequirementList> requirements = ItemSOHelper::GetUnlockRequirements(*section.ArenaSO());
  if (!requirements) return 0;
  // The first medal price in the list decides; requirements of another kind fail the cast and are
  // passed over.
  for (const std::shared_ptr<Requirement>& requirement : *requirements) {
    auto currency = std::dynamic_pointer_cast<Requirement_Currency>(requirement);
    if (currency && IsMedalPrice(*currency)) return currency->requiredAmountOfCurrency();
  }
  return 0;
}

bool TrophyRoadSO::ExistsUnlockable() const {
  // After TryUnlockMilestones this gives false until the highest medals rise to another threshold,
  // since everything within reach is then unlocked.
  const float highest = HighestAchievedMedals();
  for (const ArenaSection& section : arenaSections) {
    for (const Milestone& milestone : section.Milestones()) {
      if (milestone.IsUnlockable(highest)) return true;
    }
  }
  return false;
}

void TrophyRoadSO::Serialize(engine::Archive& archive) {
  SavedDataSO::Serialize(archive);
  archive.Field("currentChosenArenaVariable", currentChosenArenaVariable);
  archive.Field("currentHighestArenaVariable", currentHighestArenaVariable);
  archive.Field("currentMedals", currentMedals);
  archive.Field("highestAchievedMedals", highestAchievedMedals);
  archive.Field("arenaSections", arenaSections);
  archive.Field("resourceLocation", resourceLocation);
  archive.Field("resourceItemId", resourceItemId);
}

}  // namespace TarnwickGames::PvP::TrophyRoad
