/*
 * Makes the currency classes known to the engine's type registry under fixed names, then installs
 * the currency wallet. Types come first, and the methods that are to be reached by name are bound
 * to the TypeInfo their registration returned. The wallet is installed once at the end and again
 * in every Reset stage.
 */
#include "economy/currency/register_currency.h"

#include "economy/currency/currency_dictionary_so.h"
#include "economy/currency/currency_emitter_config_so.h"
#include "economy/currency/currency_icons_emitter.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "economy/currency/currency_ui.h"
#include "economy/currency/main_currency_ui.h"
#include "economy/currency/test_currency_emitter.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace economy {

void RegisterCurrencyTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Asset<CurrencySO>("CurrencySO");
  TypeRegistry::Asset<CurrencyDictionarySO>("CurrencyDictionarySO");
  TypeRegistry::Asset<CurrencyEmitterConfigSO>("CurrencyEmitterConfigSO");
  TypeRegistry::Component<CurrencyIconsEmitter>("CurrencyIconsEmitter");
  CurrencyManager::RegisterType("CurrencyManager");
  // CurrencyManager and the bar register through their own RegisterType instead of
  // TypeRegistry::Component; the bar's result is kept so that Show and Hide can be bound to it.
  engine::TypeInfo& bar = MainCurrencyUI::RegisterType("MainCurrencyUI");
  TypeRegistry::Method(bar, "Show", &MainCurrencyUI::Show);
  TypeRegistry::Method(bar, "Hide", &MainCurrencyUI::Hide);
  engine::TypeInfo& counter = TypeRegistry::Component<CurrencyUI>("CurrencyUI");
  TypeRegistry::Method(counter, "BuyMoreCurrency", &CurrencyUI::BuyMoreCurrency);
  engine::TypeInfo& tester = TypeRegistry::Component<TestCurrecyEmitter>("TestCurrecyEmitter");
  TypeRegistry::Method(tester, "Play", &TestCurrecyEmitter::Play);

  // The items' own reset drops the wallet before this one puts the manager back.
  InstallCurrencyWallet();
  // Without this stage the install above would hold only until the first reset.
  engine::World::AddStage(engine::Stage::Reset, "currency wallet", [] { InstallCurrencyWallet(); });
}

}  // namespace economy
