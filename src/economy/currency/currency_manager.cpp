/*
 * Forwards balance queries, credits and spends to the currency asset of the requested type, found
 * through the icon emitter's table; a missing emitter, table or asset makes those calls throw. A
 * reward is credited first and animated afterwards: the flown amount joins the asset's hidden
 * value, which counters subtract, and leaves it in equal shares as icons land. The link between
 * flight and wallet is a set of handlers on the emission, attached before it starts.
 */
#include "economy/currency/currency_manager.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "economy/currency/currency_dictionary_so.h"
#include "economy/currency/currency_emitter_config_so.h"
#include "economy/currency/currency_so.h"
#include "economy/currency/main_currency_ui.h"
#include "ui/audio/sound_ids.h"
#include "ui/audio/sound_manager.h"
#include "ui/feedback/haptic_manager.h"

namespace {

/// What an arriving icon of the currency sounds and feels like; medals arrive silently. A scene without a
/// sound or haptics manager stays silent.
void PlayArrivalFeedback(CurrencyType type) {
  // Deliberately left without a value: the default case has to return, since a type that fell
  // through would play an unset sound.
  GeneralSFX sound;
  switch (type) {
    case CurrencyType::Standard:
      sound = GeneralSFX::UIFillUpStandardCurrency;
      break;
    case CurrencyType::Premium:
      sound = GeneralSFX::UIFillUpPremiumCurrency;
      break;
    default:
      return;
  }
  if (auto* sounds = TarnwickGames::Template::SoundManager::Instance()) sounds->PlaySFX(sound, 1);
  if (auto* haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
}

}  // namespace

void CurrencyManager::Serialize(engine::Archive& archive) {
  Singleton<CurrencyManager>::Serialize(archive);
  archive.Field("currencyIconsEmitter", m_CurrencyIconsEmitter);
}

CurrencyIconsEmitter& CurrencyManager::Emitter() const {
  // Lookups of the table, the config and the currencies all pass through here, so an unassigned
  // emitter stops them with this error before a null reference is used.
  if (!m_CurrencyIconsEmitter) throw std::logic_error("the currency manager has no icon emitter");
  return *m_CurrencyIconsEmitter;
}

CurrencyDictionarySO* CurrencyManager::GetCurrencyDictionarySO() const {
  return Emitter().CurrencySODictionary();
}

CurrencyEmitterConfigSO* CurrencyManager::GetEmitterConfigSO() const {
  return Emitter().currencyEmitterConfigSO();
}

// A missing table throws, while a table without this currency gives null, so callers that use the
// result directly have to check it.
CurrencySO* CurrencyManager::GetCurrencySO(CurrencyType type) const {
  CurrencyDictionarySO* wallet = GetCurrencyDictionarySO();
  if (!wallet) throw std::logic_error("the currency icons emitter has no currency table");
  return wallet->GetItem(type).get();
}

// Turns the null of GetCurrencySO into an exception, which lets the wallet operations below
// dereference the result unchecked.
CurrencySO& CurrencyManager::Currency(CurrencyType type) const {
  CurrencySO* currency = GetCurrencySO(type);
  if (!currency) throw std::out_of_range("the wallet has no currency " + engine::EnumValue(type).Name());
  return *currency;
}

float CurrencyManager::Balance(CurrencyType type) const { return Currency(type).value(); }

bool CurrencyManager::IsAffordable(CurrencyType type, float amount) const {
  return Currency(type).IsAffordable(amount);
}

void CurrencyManager::Acquire(CurrencyType type, float amount, ResourceLocation location,
                              const std::string& itemId) {
  Currency(type).Acquire(amount, location, itemId, true);
}

void CurrencyManager::AcquireWithoutLogEvent(CurrencyType type, float amount) {
  Currency(type).AcquireWithoutLogEvent(amount);
}

bool CurrencyManager::Spend(CurrencyType type, float amount, ResourceLocation location,
                            const std::string& itemId) {
  return Currency(type).Spend(amount, location, itemId, true);
}

bool CurrencyManager::SpendWithoutLogEvent(CurrencyType type, float amount) {
  return Currency(type).SpendWithoutLogEvent(amount);
}

namespace {

/// What one flight holds back of a currency's counters. Each arriving icon gives its share back; icons
/// that never arrive, because their scene went away with them, give theirs back when the flight is
/// dropped, so that the counters of the next screen show the true balance.
class HeldBack {
 public:
  // Expects the hidden value to have been raised by perIcon * icons already; this object only ever
  // lowers it.
  HeldBack(engine::Ref<CurrencySO> currency, float perIcon, int icons)
      : m_Currency(currency), m_PerIcon(perIcon), m_Icons(icons) {}
  // A copy would give the same shares back a second time and push the counters above the balance.
  HeldBack(const HeldBack&) = delete;
  HeldBack& operator=(const HeldBack&) = delete;
  // Gives back only what is outstanding: if a flight of 10 icons worth 10 each is dropped after 3
  // arrivals, 7 * 10 = 70 leaves the hidden value here.
  ~HeldBack() {
    if (m_Icons > 0 && m_Currency)
      m_Currency->SetHiddenValue(m_Currency->HiddenValue() - m_PerIcon * static_cast<float>(m_Icons));
  }

  void Arrive() {
    // Shares are counted down to zero, so a surplus call gives nothing back and the destructor
    // later finds nothing left to return.
    if (m_Icons <= 0) return;
    --m_Icons;
    if (m_Currency) m_Currency->SetHiddenValue(m_Currency->HiddenValue() - m_PerIcon);
  }

 private:
  engine::Ref<CurrencySO> m_Currency;
  float m_PerIcon;
  int m_Icons;  // still to arrive
};

}  // namespace

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(
    CurrencyType type, float amountOfCurrency, engine::Vector3 from, engine::Vector3 to,
    std::optional<float> emitDuration, std::optional<float> moveDuration, std::optional<float> startRadius,
    std::optional<float> endRadius) {
  // The count has to stay an int: it selects the overload below, whereas a float would select this
  // same function again and recurse without end.
  const int icons = GetEmitterConfigSO()->IconAmount(type, amountOfCurrency);
  return CreateEmission(type, icons, from, to, emitDuration, moveDuration, startRadius, endRadius);
}

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(
    CurrencyType type, int iconAmount, engine::Vector3 from, engine::Vector3 to,
    std::optional<float> emitDuration, std::optional<float> moveDuration, std::optional<float> startRadius,
    std::optional<float> endRadius) {
  const CurrencyEmitterConfigSO& config = *GetEmitterConfigSO();
  std::shared_ptr<Emission> emission = Emitter().CreateEmission(
      type, from, to, iconAmount, emitDuration.value_or(config.emitDuration()),
      moveDuration.value_or(config.moveDuration()), startRadius.value_or(config.startRadius()),
      endRadius.value_or(config.endRadius()));
  // Added at creation, so this feedback runs ahead of handlers that callers add later. The type is
  // captured by value because the handler outlives this call.
  emission->OnEachMoveComplete([type] { PlayArrivalFeedback(type); });
  return emission;
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                           std::function<void()> callback) {
  MainCurrencyUI* bar = MainCurrencyUI::Instance();
  if (!bar) {
    if (callback) callback();
    return;
  }
  PlayAcquireAnimation(type, amountOfCurrency, from, bar->GetIconPostion(type), std::move(callback));
}

// Holds the amount back and flies it. With a balance of 600 after a credit of 100 and 10 icons,
// the hidden value rises by 100 and counters show 500; each arrival then takes 10 off, giving 510,
// 520 and so on up to 600. The hidden value is added to, not overwritten, so overlapping flights
// of one currency each keep their own part.
void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                           engine::Vector3 to, std::function<void()> callback) {
  // A NaN or infinite share would leave the counters wrong for the rest of the run: nothing flies.
  const int icons =
      std::isfinite(amountOfCurrency) ? GetEmitterConfigSO()->IconAmount(type, amountOfCurrency) : 0;
  // Throws for an unknown currency before the hidden value is touched or an emission is made.
  engine::Ref<CurrencySO> currency = &Currency(type);
  // Passes the count worked out above, so the number of icons that fly is the number the amount is
  // divided by.
  std::shared_ptr<Emission> emission = CreateEmission(type, icons, from, to);
  if (icons > 0) {
    // Counters that show the balance less the hidden value now show it as it was before the credit.
    currency->SetHiddenValue(currency->HiddenValue() + amountOfCurrency);
    // Shared because the handler is a std::function, which must be copyable, while HeldBack is
    // not. The handler's copies are its only owners once this function returns, so the last of
    // them to go runs the destructor.
    auto held = std::make_shared<HeldBack>(currency, amountOfCurrency / static_cast<float>(icons), icons);
    emission->OnEachMoveComplete([held] { held->Arrive(); });
  }
  if (callback) emission->OnAllMoveComplete(std::move(callback));
  // Comes last so that the handlers are in place before any icon can arrive. The local pointer may
  // then go, as the running flight keeps the emission alive.
  emission->RadiateEmit();
}

void CurrencyManager::AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                           const std::string& itemId, engine::Vector3 from,
                                           std::function<void()> callback) {
  // The balance is complete before anything flies, so a flight cut short costs only the animation.
  // Flying first would hide an amount not yet credited: a balance of 500 would show 400 for a
  // reward of 100.
  Acquire(type, amount, location, itemId);
  PlayAcquireAnimation(type, amount, from, std::move(callback));
}

namespace economy {

void InstallCurrencyWallet() {
  // The locator asks for the instance at each lookup instead of storing a pointer, so a manager
  // that is replaced later is found without installing again.
  ItemWallet::SetLocator([]() -> ItemWallet* { return CurrencyManager::Instance(); });
}

}  // namespace economy
