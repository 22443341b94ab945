/*
 * Lets tests hold, spend and read balances without a currency system behind them. The logged calls
 * go through their unlogged twins first and raise the bus event once the balance has changed, so a
 * listener that reads the balance sees the new one. `Install` has to run before the tested code
 * asks for a wallet.
 */
#pragma once
// A wallet of balances in memory that raises the wallet's bus events, until the currency manager exists.

#include <map>
#include <string>

#include "economy/items/item_wallet.h"
#include "framework/events/game_event_handler.h"

namespace testing_support {

class FakeWallet : public ItemWallet {
 public:
  // The one instance lives until the process ends, so clearing it here keeps one test's balances
  // out of the next.
  static FakeWallet& Install() {
    static FakeWallet wallet;
    wallet.balances.clear();
    SetLocator([]() -> ItemWallet* { return &wallet; });
    return wallet;
  }

  float Balance(CurrencyType type) const override {
    auto it = balances.find(type);
    return it == balances.end() ? 0.0f : it->second;
  }
  bool IsAffordable(CurrencyType type, float amount) const override { return amount <= Balance(type); }
  bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) override {
    if (!SpendWithoutLogEvent(type, amount)) return false;
    Kestrune::Events::GameEventHandler::Invoke(EconomyEventCode::ConsumeResource, type, amount, location,
                                               itemId);
    return true;
  }
  bool SpendWithoutLogEvent(CurrencyType type, float amount) override {
    // Spending the exact balance passes, so 40 of 40 leaves 0; a refusal changes nothing and
    // raises no event.
    if (amount > Balance(type)) return false;
    balances[type] = Balance(type) - amount;
    return true;
  }
  void Acquire(CurrencyType type, float amount, ResourceLocation location,
               const std::string& itemId) override {
    AcquireWithoutLogEvent(type, amount);
    Kestrune::Events::GameEventHandler::Invoke(EconomyEventCode::AcquireResource, type, amount, location,
                                               itemId);
  }
  void AcquireWithoutLogEvent(CurrencyType type, float amount) override {
    balances[type] = Balance(type) + amount;
  }

  std::map<CurrencyType, float> balances;
};

}  // namespace testing_support
