#pragma once
// The rewards an item can grant: currency, one card of a gacha item, one PvP booster, a random pack to
// open; and the punishment it can take: currency.

#include <memory>

#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_packs_collection.h"
#include "economy/gacha/rarity_type.h"
#include "economy/items/resource_location_provider.h"
#include "economy/items/reward_module.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "framework/data/pref_variables.h"
#include "services/shared_codes.h"

/// Credits currency: silently without a provider, logged with the provider's location and id otherwise.
class CurrencyRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  CurrencyType currencyType() const { return CurrencyType_; }
  void setCurrencyType(CurrencyType type) { CurrencyType_ = type; }
  const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const {
    return m_ResourceLocationProvider;
  }
  void setResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
    m_ResourceLocationProvider = std::move(provider);
  }

  void Serialize(engine::Archive& archive) override {
    archive.Field("CurrencyType", CurrencyType_);
    archive.Field("amount", amount);
  }

 private:
  CurrencyType CurrencyType_ = CurrencyType::Standard;
  int amount = 0;
  std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider;
};

/// One more card of a gacha item, which may unlock it; the unlock spends nothing.
class GachaItemCardRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  GachaItemSO* GetGachaItemSO() const { return gachaItemSO.get(); }
  void SetGachaItemSO(GachaItemSO* item);

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<GachaItemSO> gachaItemSO;
};

/// One more booster in the stored count of its type.
class PvPBoosterRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  virtual PvPBoosterType BoosterType() const { return boosterType; }
  virtual void SetBoosterType(PvPBoosterType type) { boosterType = type; }
  virtual PPrefIntVariable* BoosterSavingSO() const { return boosterSavingSO.get(); }
  virtual void SetBoosterSavingSO(PPrefIntVariable* variable);

  void Serialize(engine::Archive& archive) override;

 private:
  PvPBoosterType boosterType = PvPBoosterType::Attack;  // labels the module only
  engine::Ref<PPrefIntVariable> boosterSavingSO;
};

/// Draws a pack from a collection and asks the pack opening to grant and show it.
class RandomGachaPackRewardModule : public RewardModule {
 public:
  void GrantReward() override;

  GachaSystem::Core::GachaPacksCollection* gachaPackCollection() const { return m_GachaPackCollection.get(); }
  const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const {
    return m_ResourceLocationProvider;
  }
  void setResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
    m_ResourceLocationProvider = std::move(provider);
  }

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<GachaSystem::Core::GachaPacksCollection> m_GachaPackCollection;
  std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider;
};

/// Takes currency silently; the wallet takes nothing when the balance is below the amount.
class CurrencyPunishmentModule : public PunishmentModule {
 public:
  void TakePunishment() override;

  float amount() const { return m_Amount; }
  CurrencyType currencyType() const { return m_CurrencyType; }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Amount", m_Amount);
    archive.Field("m_CurrencyType", m_CurrencyType);
  }

 private:
  float m_Amount = 0;
  CurrencyType m_CurrencyType = CurrencyType::Standard;
};
