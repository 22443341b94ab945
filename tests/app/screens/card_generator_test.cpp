// The game's card generator on the game's own card templates and items: a product becomes the cards
// of its three tables in order, what no card carries is left out and told once, and a manual pack gives
// its product's cards, ending even when its product holds the pack itself.
#include "app/screens/card_generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/manual_gacha_pack.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/resource_location_provider.h"
#include "economy/items/reward_modules.h"
#include "economy/shop/shop_product_so.h"
#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/pref_variables.h"
#include "support/name_resolver.h"
#include "support/world.h"

namespace {

using namespace GachaSystem::Core;

// Gives each test opened content, a currency bar and a generator holding the game's card
// templates. Tests author small products and packs with Make, then read the cards that come out.
class CardGeneratorTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Instantiate(*engine::Content::FindTemplate("templates/economy/currency_bar"));
    generator = &engine::SceneObject::Create("Generator").AddComponent<app::DVGachaCardGenerator>();
    // Needs content open already, as the templates are an asset found there.
    generator->SetCardTemplates(
        dynamic_cast<GachaCardTemplates*>(engine::Content::FindAsset("economy/gacha/card_templates")));
    // Registers the content assets that the authored fields mention by short name, such as
    // MossScout or agent. A test that refers to another content asset has to add its path here
    // first.
    for (const char* path :
         {"economy/gacha/items#MossScout", "economy/gacha/packs#Classic", "economy/gacha/boosters#Attack",
          "items/skins/agent", "economy/shop#DailyCooldown"}) {
      names.Add(*engine::Content::FindAsset(path));
    }
  }
  void TearDown() override {
    // Drops the authored assets while the content assets they refer to are still open.
    assets.clear();
    engine::Content::Close();
    WorldTest::TearDown();
  }

  /// An asset authored as content writes it; references name the assets added to `names`.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto asset = testing_support::ReadAsset<T>(names, name, fields);
    // The fixture keeps a share until TearDown, so an asset outlives the test's local pointer. Raw
    // pointers such as product.get() stay valid that long.
    assets.push_back(asset);
    return asset;
  }

  static GachaItemSO& MossScout() {
    return *dynamic_cast<GachaItemSO*>(engine::Content::FindAsset("economy/gacha/items#MossScout"));
  }

  // Not owned here: the component belongs to its scene object, and the pointer dangles once that
  // object is destroyed.
  app::DVGachaCardGenerator* generator = nullptr;
  testing_support::NameResolver names;
  std::vector<std::shared_ptr<engine::DataAsset>> assets;
};

// Currency entries give one card each that carries the amount, so 120 Standard is a single card.
// The other tables give one card per unit, so MossScout at 2 is two cards, and a pack gives its
// own roll instead of a card for itself.
TEST_F(CardGeneratorTest, AProductBecomesTheCardsOfItsTablesInOrderAndTheyGrantWhatItHolds) {
  auto product = Make<ShopProductSO>(
      "Bundle",
      "currencyItems: {m_Keys: [Premium, Standard], m_Values: [{value: 2.5}, {value: 120}]}\n"
      "generalItems: {m_Keys: [MossScout, Classic], m_Values: [{value: 2}, {value: 1}]}\n"
      "consumableItems: {m_Keys: [Attack], m_Values: [{value: 3}]}\n");
  // Asked as the trophy road and the manual pack ask: through the base's singleton.
  std::optional<GachaCardList> cards = GachaCardGenerator::Instance()->Generate(product.get());
  ASSERT_TRUE(cards);
  // Two currency cards, two Moss Scouts, at least one from the Classic pack and three boosters: 8
  // or more. The roll varies, so only a lower bound can be asserted here.
  ASSERT_GE(cards->size(), 2u + 2u + 1u + 3u);

  auto premium = std::dynamic_pointer_cast<GachaCard_Currency>(cards->at(0));
  auto money = std::dynamic_pointer_cast<GachaCard_Currency>(cards->at(1));
  ASSERT_TRUE(premium && money);
  EXPECT_EQ(premium->ToString(), "PremiumCard2") << "2.5 rounds half to even";
  EXPECT_EQ(money->ToString(), "StandardCard120");
  for (size_t i : {2u, 3u}) EXPECT_EQ(cards->at(i)->ToString(), "GachaItemCard_MossScout");
  EXPECT_NE(cards->at(2), cards->at(3)) << "each card its own";
  // Counted from the end, because the Classic roll before the boosters has no fixed length. In a
  // list of 10 cards the boosters are at 7, 8 and 9.
  for (size_t i = cards->size() - 3; i < cards->size(); ++i)
    EXPECT_EQ(cards->at(i)->ToString(), "BoosterCardAttack");
  // Between them, the Classic pack's own roll.
  EXPECT_LE(cards->size() - 7, 5u);

  // Compared with the balance before granting, so a starting amount does not matter. The grant
  // must match the rounded card, 2 and not 2.5.
  const float before = CurrencyManager::Instance()->Balance(CurrencyType::Premium);
  for (const auto& card : *cards) card->GrantReward();
  EXPECT_EQ(CurrencyManager::Instance()->Balance(CurrencyType::Premium), before + 2);
  // A lower bound leaves room for Moss Scouts out of the Classic roll.
  EXPECT_GE(ItemSOHelper::GetNumOfCards(MossScout()), 2);
  EXPECT_GE(engine::PlayerPrefs::GetInt("Booster.Attack"), 3);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CardGeneratorTest, WhatNoCardCarriesIsLeftOutAndToldOnceEachTime) {
  auto product = Make<ShopProductSO>("Odd",
                                     "generalItems: {m_Keys: [agent], m_Values: [{value: 2}]}\n"
                                     "consumableItems: {m_Keys: [DailyCooldown], m_Values: [{value: 1}]}\n");
  // The errors add up over both rounds, 2 and then 4, so a repeated product is reported again. The
  // skin's amount of 2 still makes one message, not two.
  for (int time = 1; time <= 2; ++time) {
    std::optional<GachaCardList> cards = generator->Generate(product.get());
    ASSERT_TRUE(cards);
    EXPECT_TRUE(cards->empty());
    EXPECT_EQ(Errors().size(), 2u * time) << "the skin and the counter, once each";
  }
  // A null product gives an empty optional, unlike a product without usable cards, which gives a
  // list of size zero.
  EXPECT_FALSE(generator->Generate(nullptr)) << "no product, no list";
}

TEST_F(CardGeneratorTest, AManualPackGivesItsProductsCardsAndEndsWhenItHoldsItself) {
  auto contents = Make<ShopProductSO>("Contents",
                                      "currencyItems: {m_Keys: [Standard], m_Values: [{value: 50}]}\n"
                                      "generalItems: {m_Keys: [MossScout], m_Values: [{value: 1}]}\n");
  // Names Contents in its fields, so that product has to be made first.
  auto pack = Make<ManualGachaPack>("Manual", "m_ShopProductSO: Contents\n");
  auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "manual");
  pack->SetResourceLocationProvider(provider);
  // The pack is handed no generator and depends on the one the fixture created.
  GachaCardList cards = pack->GenerateCards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->GetModule<CurrencyRewardModule>()->resourceLocationProvider(), provider)
      << "the pack's source tags its money";
  EXPECT_EQ(cards[1]->ToString(), "GachaItemCard_MossScout");

  // A product that holds a pack of itself: its other contents, once, and a message.
  auto loop = Make<ManualGachaPack>("Loop", "");
  // The cycle is closed in two steps: Looping refers to Loop by name, so Loop must exist first and
  // gets its product afterwards.
  auto looping = Make<ShopProductSO>(
      "Looping", "generalItems: {m_Keys: [MossScout, Loop], m_Values: [{value: 1}, {value: 1}]}\n");
  loop->setShopProductSO(looping.get());
  cards = loop->GenerateCards();
  // The Moss Scout counts once; the inner Loop adds no card and only the one error.
  EXPECT_EQ(cards.size(), 1u);
  EXPECT_EQ(Errors().size(), 1u);

  auto empty = Make<ManualGachaPack>("Empty", "");
  EXPECT_TRUE(empty->GenerateCards().empty());
  // Keep this last, since `generator` is unusable afterwards. The pack is the one that gave two
  // cards above, so only the generator's absence can empty its list.
  engine::Destroy(&generator->sceneObject(), true);
  EXPECT_TRUE(pack->GenerateCards().empty());
  // One error from the loop, one from the pack without a product and one from the missing
  // generator.
  EXPECT_EQ(Errors().size(), 3u) << "no product, then no generator";
}

}  // namespace
