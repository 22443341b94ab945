#pragma once
// A wallet of three currencies behind a currency manager, its icon emitter over the whole screen and a
// currency bar with one icon per currency, on a 540x960 screen canvas.

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_dictionary_so.h"
#include "economy/currency/currency_emitter_config_so.h"
#include "economy/currency/currency_icons_emitter.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "economy/currency/currency_wallet.h"
#include "economy/currency/main_currency_ui.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"

namespace testing_support {

class CurrencyTest : public CanvasTest {
 protected:
  const engine::Vector3 source{270, 200, 0};  // screen pixels: where rewards fly from

  void SetUp() override {
    CanvasTest::SetUp();
    engine::SceneObject& emitterObject = Element("Emitter", {0, 0}, {540, 960});
    money = std::make_unique<CurrencyWallet>(&emitterObject);
    wallet = money->wallet;
    config = money->config;
    emitter = money->emitter;
    manager = money->manager;
    iconPrototype = money->iconPrototype;
    marker = money->marker;

    engine::SceneObject& barObject = Element("Bar", {0, 880}, {540, 80});
    bar = &barObject.AddComponent<MainCurrencyUI>();
    float x = 40;
    for (CurrencyType type : {CurrencyType::Standard, CurrencyType::Premium, CurrencyType::Medal}) {
      bar->currencyIcons().Set(type, &Rect(Element("Icon", {x, 16}, {48, 48}, &barObject)));
      x += 180;
    }
  }

  CurrencySO& Currency(CurrencyType type) { return money->Currency(type); }

  /// The emitter's children of that name that are active: flying icons or live markers.
  std::vector<engine::RectTransform*> Active(const std::string& name) const {
    std::vector<engine::RectTransform*> found;
    for (size_t i = 0; i < emitter->sceneObject().ChildCount(); ++i) {
      engine::SceneObject& child = emitter->sceneObject().ChildAt(i);
      if (child.name() == name && child.activeSelf() && !child.IsDestroying())
        found.push_back(dynamic_cast<engine::RectTransform*>(&child.transform()));
    }
    return found;
  }
  int Children(const std::string& name) const {
    int count = 0;
    for (size_t i = 0; i < emitter->sceneObject().ChildCount(); ++i) {
      const engine::SceneObject& child = emitter->sceneObject().ChildAt(i);
      count += child.name() == name && !child.IsDestroying();
    }
    return count;
  }

  std::shared_ptr<CurrencyDictionarySO> wallet;
  std::shared_ptr<CurrencyEmitterConfigSO> config;
  std::unique_ptr<CurrencyWallet> money;
  engine::RectTransform* iconPrototype = nullptr;
  engine::RectTransform* marker = nullptr;
  CurrencyIconsEmitter* emitter = nullptr;
  CurrencyManager* manager = nullptr;
  MainCurrencyUI* bar = nullptr;
};

}  // namespace testing_support
