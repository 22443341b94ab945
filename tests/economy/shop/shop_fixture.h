#pragma once
// A shop on a 540x960 canvas: the wallet behind a currency manager, products authored in YAML as content
// writes them, and currency buy buttons whose labels and button are real toolkit elements.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_wallet.h"
#include "economy/shop/currency_buy_button.h"
#include "economy/shop/shop_product_so.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "support/name_resolver.h"

namespace testing_support {

class ShopTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    wallet = std::make_unique<CurrencyWallet>();
  }

  /// An asset read from fields, whose references name assets made before it.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto asset = testing_support::ReadAsset<T>(m_Resolver, name, fields);
    m_Assets.push_back(asset);
    return asset;
  }

  /// A product paid in `currency` at `price`, with further authored fields.
  std::shared_ptr<CurrencyProductSO> Product(const std::string& name, float price,
                                             const std::string& more = "",
                                             const char* currency = "Standard") {
    return Make<CurrencyProductSO>(name, "productName: " + name + "\nprice: " + std::to_string(price) +
                                             "\ncurrencyType: " + currency + "\n" + more);
  }

  engine::RichText& Label(engine::SceneObject& parent, const char* name, const std::string& text,
                          engine::Vector2 at) {
    auto& label = Element(name, at, {200, 40}, &parent).AddComponent<engine::RichText>();
    label.setText(text);
    return label;
  }

  /// A button at the bottom left of the screen with a price label whose template is "{value}" and a
  /// struck-through price label without one.
  /// `configure` runs before the button's creation, when its templates are recorded.
  CurrencyBuyButton& BuyButton(CurrencyProductSO* product,
                               ResourceLocation location = ResourceLocation::GemPack,
                               const std::function<void(CurrencyBuyButton&)>& configure = {}) {
    engine::SceneObject& object = Element("Buy", {20, 20}, {200, 80});
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    button.setTargetGraphic(&image);
    auto& buy = object.AddComponent<CurrencyBuyButton>();
    buy.button = &button;
    buy.shopProductSO = product;
    buy.resourceLocation = location;
    buy.priceTxt.valueText = &Label(object, "Price", "{value}", {0, 0});
    buy.priceTxt.originalValueText = &Label(object, "Was", "was", {0, 40});
    buy.OnInteractiveChanged.Subscribe(canvas, [this](bool affordable) { looks.push_back(affordable); });
    buy.OnPurchaseItem.Subscribe(canvas, [this](bool bought) { outcomes.push_back(bought); });
    if (configure) configure(buy);
    object.SetActive(true);
    return buy;
  }

  /// Taps the centre of an element `times` times within one frame, as a frantic finger may.
  void TapElement(engine::Component& element, int times = 1) {
    const engine::Vector2 at = Rect(element.sceneObject()).WorldRect().center();
    for (int i = 0; i < times; ++i) {
      engine::Input::PointerDown(at);
      engine::Input::PointerUp();
    }
    Frames(1);
  }

  float Balance(CurrencyType type) const { return wallet->Balance(type); }

  std::unique_ptr<CurrencyWallet> wallet;
  std::vector<bool> looks;     // OnInteractiveChanged, in order
  std::vector<bool> outcomes;  // OnPurchaseItem, in order
  NameResolver m_Resolver;
  std::vector<std::shared_ptr<engine::DataAsset>> m_Assets;
};

}  // namespace testing_support
