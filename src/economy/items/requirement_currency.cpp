/*
 * Checks and spends a currency price by asking the wallet afresh on each call, so no balance is
 * cached here.
 */
#include "economy/items/requirement_currency.h"

#include "economy/items/item_wallet.h"

CurrencySO* Requirement_Currency::currencySO() const { return RequireWallet().GetCurrencySO(m_CurrencyType); }

float Requirement_Currency::currentAmountOfCurrency() const {
  return RequireWallet().Balance(m_CurrencyType);
}

bool Requirement_Currency::IsMeetRequirement() const {
  // Equality counts: a balance of 100 meets a price of 100, while 99.5 does not.
  return currentAmountOfCurrency() >= m_RequiredAmountOfCurrency;
}

void Requirement_Currency::ExecuteRequirement() {
  ItemWallet& wallet = RequireWallet();
  if (!m_ResourceLocationProvider) {
    wallet.SpendWithoutLogEvent(m_CurrencyType, m_RequiredAmountOfCurrency);
    return;
  }
  wallet.Spend(m_CurrencyType, m_RequiredAmountOfCurrency, m_ResourceLocationProvider->GetLocation(),
               m_ResourceLocationProvider->GetItemId());
}
