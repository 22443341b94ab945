/*
 * Tests how cards are made from templates, both through a scene component that walks templates
 * lazily and through a template asset directly. The first fixture authors one currency template,
 * puts it in a template list and hands that list to a generator, so the tests see the same
 * template from both ends. Later tests change the template, walk the resulting sequence, or ask
 * for a kind the list lacks. The last test parses templates written inline and checks that a copy
 * and its template keep separate modules.
 */
#include "economy/gacha/gacha_card_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/manual_gacha_pack.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/item_fixture.h"
#include "economy/items/reward_modules.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/scene_object.h"

namespace {

using namespace GachaSystem::Core;

class GachaCardGeneratorTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    templates = Make<GachaCardTemplates>("Templates", "");
    // The authored amount of 5 differs from the 40 a test passes, so a card showing 40 took it
    // from the parameters.
    coins = Make<GachaCard_Currency>(
        "CoinCard", "m_ItemModules:\n  - {type: CurrencyRewardModule, CurrencyType: Standard, amount: 5}\n");
    templates->templates() = {coins};
    generator = &engine::SceneObject::Create("Generator").AddComponent<GachaCardGenerator>();
    // The generator gets a raw pointer, while the templates member holds a share of the asset for
    // the length of the test.
    generator->SetCardTemplates(templates.get());
  }

  std::shared_ptr<GachaCardTemplates> templates;
  std::shared_ptr<GachaCard_Currency> coins;
  GachaCardGenerator* generator = nullptr;
};

TEST_F(GachaCardGeneratorTest, RepeatedCardsAreMadeOnlyAsTheSequenceIsWalked) {
  // Just the amount is passed, so the currency type is left to the template, and the change to
  // Medal below can show up in the cards.
  auto sequence = generator->GenerateRepeat<GachaCard_Currency>(3, {40});
  // Nothing is made yet: a template changed now still shapes every card.
  templates->templates().front()->GetModule<CurrencyRewardModule>()->setCurrencyType(CurrencyType::Medal);
  std::vector<std::shared_ptr<GachaCard_Currency>> made;
  // This loop uses the sequence up: afterwards MoveNext gives false and Reset throws instead of
  // starting over.
  for (const auto& card : sequence) made.push_back(card);
  ASSERT_EQ(made.size(), 3u);
  for (const auto& card : made) {
    EXPECT_EQ(card->Amount(), 40);
    EXPECT_EQ(card->currencyType(), CurrencyType::Medal);
  }
  EXPECT_NE(made[0], made[1]);
  EXPECT_FALSE(sequence.MoveNext());
  EXPECT_THROW(sequence.Reset(), std::logic_error);

  // Zero and negative counts both give a sequence that ends at once.
  for (int count : {0, -2}) {
    auto none = generator->GenerateRepeat<GachaCard_Currency>(count);
    EXPECT_FALSE(none.MoveNext());
  }
  // A kind without a template makes empty steps.
  auto boosters = generator->GenerateRepeat<GachaCard_Booster>(2);
  // The count still decides the number of steps, so MoveNext succeeds even though the card is
  // null; code walking such a sequence has to check for null.
  ASSERT_TRUE(boosters.MoveNext());
  EXPECT_EQ(boosters.Current(), nullptr);
}

TEST_F(GachaCardGeneratorTest, TheGeneratorIsTheScenesSingletonAndHasNoProductStep) {
  EXPECT_EQ(GachaCardGenerator::Instance(), generator);
  EXPECT_FALSE(generator->Generate(nullptr).has_value());
  // So a manual pack, which asks it, gives no cards.
  auto product =
      Make<ShopProductSO>("Product", "currencyItems: {m_Keys: [Standard], m_Values: [{value: 5}]}\n");
  auto pack = Make<ManualGachaPack>("Manual", "m_ShopProductSO: Product\n");
  EXPECT_TRUE(pack->GenerateCards().empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

namespace {

using namespace GachaSystem::Core;

class GachaCardTemplatesTest : public testing_support::ItemTest {};

TEST_F(GachaCardTemplatesTest, TemplatesAuthoredInlineMakeCardsOfTheirKind) {
  auto templates =
      Make<GachaCardTemplates>("Templates",
                               "templates:\n"
                               "  - type: GachaSystem.Core.GachaCard_Currency\n"
                               "    m_ItemModules:\n"
                               "      - {type: CurrencyRewardModule, CurrencyType: Standard, amount: 5}\n"
                               "      - {type: NameItemModule, m_DisplayName: Coins}\n");
  // Both parameters replace authored values: 5 becomes 12 and Standard becomes Premium, which
  // ToString joins as "PremiumCard12".
  auto card = templates->Generate<GachaCard_Currency>({12, CurrencyType::Premium});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ToString(), "PremiumCard12");
  // A module points back at the card that owns it. Copying has to repoint that link to the copy
  // while the template's module keeps pointing at the template.
  EXPECT_EQ(card->GetModule<NameItemModule>()->itemSO(), card.get());
  EXPECT_EQ(templates->templates().front()->GetModule<NameItemModule>()->itemSO(),
            templates->templates().front().get());
}

}  // namespace
