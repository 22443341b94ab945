/*
 * Carries out the rewards and the punishment that items hold as data. Currency goes straight to
 * the current wallet, while a card or a booster raises a stored count by one. A pack is only drawn
 * here: it travels in an event to whatever listens for the start of an unpacking.
 */
#include "economy/items/reward_modules.h"

#include <vector>

#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_packs_collection.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/item_wallet.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

void CurrencyRewardModule::GrantReward() {
  ItemWallet* wallet = ItemWallet::Current();
  // Without a current wallet nothing is credited and no error is raised.
  if (!wallet) return;
  if (!m_ResourceLocationProvider) {
    wallet->AcquireWithoutLogEvent(CurrencyType_, static_cast<float>(amount));
    return;
  }
  wallet->Acquire(CurrencyType_, static_cast<float>(amount), m_ResourceLocationProvider->GetLocation(),
                  m_ResourceLocationProvider->GetItemId());
}

void GachaItemCardRewardModule::SetGachaItemSO(GachaItemSO* item) { gachaItemSO = item; }

void GachaItemCardRewardModule::GrantReward() {
  GachaItemSO& item = gachaItemSO.Checked();
  // The count rises before the unlock attempt, so a check of the owned cards already includes this
  // one.
  ItemSOHelper::UpdateNumOfCards(item, ItemSOHelper::GetNumOfCards(item) + 1, true);
  ItemSOHelper::TryUnlockItem(item, true, true);
}

void GachaItemCardRewardModule::Serialize(engine::Archive& archive) {
  archive.Field("gachaItemSO", gachaItemSO);
}

void PvPBoosterRewardModule::SetBoosterSavingSO(PPrefIntVariable* variable) { boosterSavingSO = variable; }

void PvPBoosterRewardModule::GrantReward() {
  PPrefIntVariable& counter = boosterSavingSO.Checked();
  // The referenced variable alone decides which count grows; boosterType is not consulted, so the
  // two must be set to match.
  counter.setValue(counter.value() + 1);
}

void PvPBoosterRewardModule::Serialize(engine::Archive& archive) {
  archive.Field("boosterType", boosterType);
  archive.Field("boosterSavingSO", boosterSavingSO);
}

void RandomGachaPackRewardModule::GrantReward() {
  engine::Ref<GachaSystem::Core::GachaPack> pack = m_GachaPackCollection->GetRandom();
  if (!pack) return;  // the collection has logged that it gave none
  pack->SetResourceLocationProvider(m_ResourceLocationProvider);
  // A listener finds the packs in the middle slot and must cast to exactly this vector type,
  // because std::any converts nothing.
  ObjectArray request{std::any(), std::any(std::vector<engine::Ref<GachaSystem::Core::GachaPack>>{pack}),
                      std::any()};
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, request);
}

void RandomGachaPackRewardModule::Serialize(engine::Archive& archive) {
  archive.Field("m_GachaPackCollection", m_GachaPackCollection);
}

void CurrencyPunishmentModule::TakePunishment() {
  if (ItemWallet* wallet = ItemWallet::Current()) wallet->SpendWithoutLogEvent(m_CurrencyType, m_Amount);
}
