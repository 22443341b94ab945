#pragma once
// The game's wallet for a test: the three currencies in a table, and a currency manager with its icon
// emitter (an icon and a marker to copy included) in the active scene, so that ItemWallet::Current()
// finds it. Make one after the world is set up.

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_dictionary_so.h"
#include "economy/currency/currency_emitter_config_so.h"
#include "economy/currency/currency_icons_emitter.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/curve.h"
#include "engine/core/scene_object.h"

namespace testing_support {

class CurrencyWallet {
 public:
  static constexpr float kAmountOf20Icons = 1000;  // every currency's curve: one icon per 50
  static constexpr CurrencyType kTypes[] = {CurrencyType::Standard, CurrencyType::Premium,
                                            CurrencyType::Medal};

  /// `emitterObject` carries the emitter; a plain object of its own when none is given.
  explicit CurrencyWallet(engine::SceneObject* emitterObject = nullptr) {
    wallet = engine::Assets::Make<CurrencyDictionarySO>();
    config = engine::Assets::Make<CurrencyEmitterConfigSO>();
    for (CurrencyType type : kTypes) {
      auto currency = std::make_shared<CurrencySO>();
      const std::string name = engine::EnumValue(type).Name();
      currency->setName(name);
      engine::ReadFields(*currency,
                         engine::ParseYaml("m_Key: " + name + "\ncurrencyType: " + name + "\n", name));
      engine::Assets::Loaded(*currency);
      wallet->Set(type, currency.get());
      currencies.push_back(currency);
      config->currencyIconAmountCurve().Set(type, engine::AnimationCurve::Linear(0, 0, kAmountOf20Icons, 20));
    }
    if (!emitterObject)
      emitterObject = &engine::SceneObject::CreateWith<engine::RectTransform>("Currency Emitter");
    iconPrototype = &Child(*emitterObject, "Icon", {48, 48});
    iconPrototype->sceneObject().AddComponent<engine::Image>();
    marker = &Child(*emitterObject, "Marker", {0, 0});
    emitter = &emitterObject->AddComponent<CurrencyIconsEmitter>();
    emitter->setCurrencySODictionary(wallet.get());
    emitter->setCurrencyEmitterConfigSO(config.get());
    emitter->setCurrencyIconPrefab(iconPrototype);
    emitter->setBaseSrcDes(marker);
    manager = &engine::SceneObject::Create("Currency Manager").AddComponent<CurrencyManager>();
    manager->setCurrencyIconsEmitter(emitter);
  }

  CurrencySO& Currency(CurrencyType type) const { return *currencies[static_cast<int>(type)]; }
  float Balance(CurrencyType type) const { return Currency(type).value(); }
  void SetBalance(CurrencyType type, float balance) { Currency(type).setValue(balance); }
  void Clear() {
    for (CurrencyType type : kTypes) SetBalance(type, 0);
  }

  /// An inactive element anchored at its parent's lower left corner, as the emitter's icons and markers are.
  static engine::RectTransform& Child(engine::SceneObject& parent, const char* name, engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = dynamic_cast<engine::RectTransform&>(object.transform());
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setSizeDelta(size);
    object.SetActive(false);
    return rect;
  }

  std::shared_ptr<CurrencyDictionarySO> wallet;
  std::shared_ptr<CurrencyEmitterConfigSO> config;
  std::vector<std::shared_ptr<CurrencySO>> currencies;  // by type
  engine::RectTransform* iconPrototype = nullptr;       // what the emitter copies as its flying icons
  engine::RectTransform* marker = nullptr;              // what it copies as source and target
  CurrencyIconsEmitter* emitter = nullptr;
  CurrencyManager* manager = nullptr;
};

}  // namespace testing_support
