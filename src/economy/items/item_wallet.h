#pragma once
// ItemWallet: the currency manager as the items use it, to test, spend and credit currencies. The item
// code reaches the wallet only through ItemWallet::Current(), so that the currency manager can take
// this place when it exists; with no wallet, currency rewards and punishments do nothing.

#include <string>

#include "services/shared_codes.h"

class CurrencySO;

class ItemWallet {
 public:
  virtual ~ItemWallet() = default;

  /// The wallet's asset of that currency; null when its table lacks it.
  virtual CurrencySO* GetCurrencySO(CurrencyType type) const = 0;
  virtual float Balance(CurrencyType type) const = 0;
  virtual bool IsAffordable(CurrencyType type, float amount) const = 0;
  /// Logged: raises the wallet's consume event. Refuses, spending nothing, above the balance.
  virtual bool Spend(CurrencyType type, float amount, ResourceLocation location,
                     const std::string& itemId) = 0;
  virtual bool SpendWithoutLogEvent(CurrencyType type, float amount) = 0;
  /// Logged: raises the wallet's acquire event.
  virtual void Acquire(CurrencyType type, float amount, ResourceLocation location,
                       const std::string& itemId) = 0;
  virtual void AcquireWithoutLogEvent(CurrencyType type, float amount) = 0;

  /// The wallet of the current currency manager; null when there is none.
  static ItemWallet* Current();
  /// How Current() finds the wallet; the currency manager installs its lookup here. Reset with the world.
  using Locator = ItemWallet* (*)();
  static void SetLocator(Locator locator);
  static void Reset() { SetLocator(nullptr); }
};

/// The wallet that a currency leaf or reward must have; throws when there is no currency manager.
ItemWallet& RequireWallet();
