#pragma once
// CurrencyManager: the one way into the wallet. It finds the currency asset of a type, answers
// affordability, spends and acquires with or without a bus event, and plays the acquire animation: icons
// fly from a point of the screen to the currency bar while the bar's counter holds the credited amount
// back and counts it up icon by icon. It is also the wallet that the items reach through
// ItemWallet::Current(). The wallet table and the flight settings are those of its icon emitter.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/currency/currency_icons_emitter.h"
#include "economy/items/item_wallet.h"
#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "services/shared_codes.h"

class CurrencyDictionarySO;
class CurrencyEmitterConfigSO;
class CurrencySO;

class CurrencyManager : public Singleton<CurrencyManager>, public ItemWallet {
 public:
  using Emission = CurrencyIconsEmitter::Emission;

  /// The wallet's asset of that currency; null when the table lacks it.
  CurrencySO* GetCurrencySO(CurrencyType type) const override;
  virtual CurrencyDictionarySO* GetCurrencyDictionarySO() const;
  virtual CurrencyEmitterConfigSO* GetEmitterConfigSO() const;

  /// An unstarted emission of as many icons as the currency's curve gives for the amount.
  virtual std::shared_ptr<Emission> CreateEmission(CurrencyType type, float amountOfCurrency,
                                                   engine::Vector3 from, engine::Vector3 to,
                                                   std::optional<float> emitDuration = {},
                                                   std::optional<float> moveDuration = {},
                                                   std::optional<float> startRadius = {},
                                                   std::optional<float> endRadius = {});
  /// An unstarted emission of that many icons; absent values come from the config. Each arriving money
  /// or gem icon plays its fill-up sound and a heavy haptic.
  virtual std::shared_ptr<Emission> CreateEmission(CurrencyType type, int iconAmount, engine::Vector3 from,
                                                   engine::Vector3 to, std::optional<float> emitDuration = {},
                                                   std::optional<float> moveDuration = {},
                                                   std::optional<float> startRadius = {},
                                                   std::optional<float> endRadius = {});
  /// Flies the amount to the currency's icon on the current currency bar. Without a bar nothing flies and
  /// the callback runs at once, since screens wait for it.
  virtual void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                    std::function<void()> callback = {});
  /// Animation only, no credit: the currency's hidden value holds the amount back and drops by one icon's
  /// share at each arrival; the callback runs after the last one.
  virtual void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                    engine::Vector3 to, std::function<void()> callback = {});
  /// Credits at once (logged), then flies the amount to the currency bar.
  virtual void AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                    const std::string& itemId, engine::Vector3 from,
                                    std::function<void()> callback = {});

  float Balance(CurrencyType type) const override;
  bool IsAffordable(CurrencyType type, float amount) const override;
  void Acquire(CurrencyType type, float amount, ResourceLocation location,
               const std::string& itemId) override;
  void AcquireWithoutLogEvent(CurrencyType type, float amount) override;
  bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) override;
  bool SpendWithoutLogEvent(CurrencyType type, float amount) override;

  CurrencySO* operator[](CurrencyType type) const { return GetCurrencySO(type); }

  CurrencyIconsEmitter* currencyIconsEmitter() const { return m_CurrencyIconsEmitter.get(); }
  void setCurrencyIconsEmitter(CurrencyIconsEmitter* emitter) { m_CurrencyIconsEmitter = emitter; }

  void Serialize(engine::Archive& archive) override;

 private:
  /// The currency, or an error naming what is missing.
  CurrencySO& Currency(CurrencyType type) const;
  CurrencyIconsEmitter& Emitter() const;

  engine::Ref<CurrencyIconsEmitter> m_CurrencyIconsEmitter;
};

namespace economy {
/// Makes the currency manager the items' wallet; again after every reset of the world.
void InstallCurrencyWallet();
}  // namespace economy
