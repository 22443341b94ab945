// A pack's buy button on the game's own template fades while its price is out of reach and comes back
// once the balance covers it, staying clickable all the while.
#include <gtest/gtest.h>

#include <string>

#include "economy/currency/currency_manager.h"
#include "economy/shop/currency_buy_button.h"
#include "economy/shop/shop_product_so.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/world.h"

namespace {

class AffordableLookTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, and content opens before the template lookup, whose result is
    // dereferenced unchecked.
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Instantiate(*engine::Content::FindTemplate("templates/economy/currency_bar"));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: content closes while the base world still stands.
    engine::Content::Close();
    WorldTest::TearDown();
  }
};

TEST_F(AffordableLookTest, ABuyButtonFadesWhileItsPriceIsOutOfReach) {
  CurrencyManager& currencies = *CurrencyManager::Instance();
  // Spends the whole balance, whatever the world started with, so the offer is first seen at zero.
  currencies.SpendWithoutLogEvent(CurrencyType::Standard, currencies.Balance(CurrencyType::Standard));
  engine::SceneObject& offer =
      engine::Instantiate(*engine::Content::FindTemplate("templates/screens/collection/pack_offer"));
  engine::SceneObject& buy = offer.transform().Find("Buy")->sceneObject();
  auto* button = buy.GetComponent<CurrencyBuyButton>();
  button->OverrideSetup(dynamic_cast<ShopProductSO*>(engine::Content::FindAsset("economy/shop#ClassicPack")));
  // The same group is read after each change of balance. Nothing here refreshes the button, so the
  // fade has to follow the balance by itself.
  engine::CanvasGroup& look = *buy.GetComponent<engine::CanvasGroup>();
  EXPECT_LT(look.alpha(), 1);
  EXPECT_TRUE(button->button->interactable());

  // 0 + 1000 covers the price, and spending 900 leaves 100, which does not. The Classic pack's
  // price must therefore stay above 100 and at most 1000 for these checks to hold.
  currencies.AcquireWithoutLogEvent(CurrencyType::Standard, 1000);
  EXPECT_EQ(look.alpha(), 1);
  currencies.SpendWithoutLogEvent(CurrencyType::Standard, 900);
  EXPECT_LT(look.alpha(), 1);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
