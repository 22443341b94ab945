#pragma once
// A price in one currency: met when the balance reaches it; executing it spends it.

#include <memory>

#include "economy/items/requirement.h"
#include "economy/items/resource_location_provider.h"
#include "services/shared_codes.h"

class CurrencySO;

class Requirement_Currency : public Requirement {
 public:
  float requiredAmountOfCurrency() const { return m_RequiredAmountOfCurrency; }
  void setRequiredAmountOfCurrency(float amount) { m_RequiredAmountOfCurrency = amount; }
  CurrencyType currencyType() const { return m_CurrencyType; }
  void setCurrencyType(CurrencyType type) { m_CurrencyType = type; }
  /// When set, the spend is logged with its location and item id; it stays attached afterwards.
  const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const {
    return m_ResourceLocationProvider;
  }
  void setResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
    m_ResourceLocationProvider = std::move(provider);
  }
  /// The wallet's asset of the currency, looked up on every use; null when the wallet lacks it.
  CurrencySO* currencySO() const;
  /// The balance, asked of the wallet on every use.
  float currentAmountOfCurrency() const;

  bool IsMeetRequirement() const override;
  /// Spends the amount; the wallet refuses, spending nothing, below it.
  void ExecuteRequirement() override;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_RequiredAmountOfCurrency", m_RequiredAmountOfCurrency);
    archive.Field("m_CurrencyType", m_CurrencyType);
  }

 private:
  float m_RequiredAmountOfCurrency = 0;
  CurrencyType m_CurrencyType = CurrencyType::Standard;
  std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider;
};
