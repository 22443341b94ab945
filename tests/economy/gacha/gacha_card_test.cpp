/*
 * Tests how currency, booster and item cards are copied from templates, how parameters reshape a
 * copy, and how cards are compared and grouped. The fixture writes small pictures to disk, authors
 * one template per kind that refers to them by path, and collects the three in a template list.
 * Tests then generate copies with parameters and compare them with the untouched templates, using
 * picture paths to tell which thumbnail was applied. Equality and hash are checked first on pairs
 * and then through the grouping of duplicates, which relies on the same notion of sameness.
 */
#include "economy/gacha/gacha_card.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/resource_location_provider.h"
#include "economy/items/reward_modules.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/sprite.h"
#include "framework/data/pref_variables.h"

namespace {

using namespace GachaSystem::Core;

/// Card templates as content writes them, with their pictures as small files in a temporary folder.
class GachaCardTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // The process id in the folder name keeps test processes running at the same time from
    // deleting each other's pictures.
    m_Folder = std::filesystem::temp_directory_path() / ("gacha_cards_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Folder);
    for (const char* picture : {"gem", "coin", "attack", "hp", "axe", "card"}) {
      std::ofstream(m_Folder / (std::string(picture) + ".svg"))
          << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' "
             "height='4'/></svg>";
    }
    // Both counters are made before the booster template, whose mapping refers to them by the
    // names AttackBoosters and HpBoosters. The stored counts sit under other names, the keys
    // BoosterAttack and BoosterHp.
    Make<PPrefIntVariable>("AttackBoosters", "m_Key: BoosterAttack\nm_InitialValue: 0");
    Make<PPrefIntVariable>("HpBoosters", "m_Key: BoosterHp\nm_InitialValue: 0");
    // The template's own thumbnail is "card", which neither mapping row uses. A copy showing
    // "coin" or "gem" therefore got its picture from the mapping for its currency type.
    currency = Make<GachaCard_Currency>(
        "CurrencyCard",
        "m_ItemModules:\n"
        "  - {type: CurrencyRewardModule, CurrencyType: Standard, amount: 1}\n"
        "  - {type: MonoImageItemModule, m_ThumbnailImage: " +
            Picture("card") +
            "}\n"
            "currencyTypeMapping:\n"
            "  - {currencyType: Standard, thumbnail: " +
            Picture("coin") + "}\n  - {currencyType: Premium, thumbnail: " + Picture("gem") + "}\n");
    // The image module is authored without a thumbnail, so an icon on a copy has to come from the
    // row for its booster type.
    booster = Make<GachaCard_Booster>("BoosterCard",
                                      "m_ItemModules:\n"
                                      "  - {type: PvPBoosterRewardModule, boosterType: Attack}\n"
                                      "  - {type: MonoImageItemModule}\n"
                                      "boosterTypeMapping:\n"
                                      "  - {boosterType: Attack, icon: " +
                                          Picture("attack") +
                                          ", boosterSavingSO: AttackBoosters}\n"
                                          "  - {boosterType: Hp, icon: " +
                                          Picture("hp") + ", boosterSavingSO: HpBoosters}\n");
    // The name "Card" is a placeholder that a copy made for an item replaces with the item's
    // display name; the thumbnail and rarity are left unset here.
    itemCard = Make<GachaCard_GachaItem>("ItemCard",
                                         "m_ItemModules:\n"
                                         "  - {type: GachaItemCardRewardModule}\n"
                                         "  - {type: NameItemModule, m_DisplayName: Card}\n"
                                         "  - {type: MonoImageItemModule}\n"
                                         "  - {type: RarityItemModule}\n");
    templates = engine::Assets::Make<GachaCardTemplates>();
    templates->templates() = {currency, booster, itemCard};
  }
  void TearDown() override {
    // The folder goes first and the base class is torn down last, the reverse of SetUp.
    std::filesystem::remove_all(m_Folder);
    ItemTest::TearDown();
  }

  std::string Picture(const std::string& name) const { return (m_Folder / (name + ".svg")).string(); }
  // A missing sprite reads as "none", so a failed comparison prints a readable value instead of
  // dereferencing null.
  static std::string PathOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? sprite->texturePath() : "none";
  }
  // Makes an item whose asset name and display name can differ, which the equality test depends
  // on. The rarity is written by its enum name, and the thumbnail is the axe picture whatever the
  // item is called.
  std::shared_ptr<GachaItemSO> Item(const std::string& name, const std::string& displayName,
                                    RarityType rarity) {
    return Make<GachaItemSO>(
        name, "m_ItemModules:\n  - {type: NameItemModule, m_DisplayName: " + displayName +
                  "}\n  - {type: RarityItemModule, m_RarityType: " + engine::EnumValue(rarity).Name() +
                  "}\n  - {type: MonoImageItemModule, m_ThumbnailImage: " + Picture("axe") + "}\n");
  }

  std::filesystem::path m_Folder;
  std::shared_ptr<GachaCard_Currency> currency;
  std::shared_ptr<GachaCard_Booster> booster;
  std::shared_ptr<GachaCard_GachaItem> itemCard;
  std::shared_ptr<GachaCardTemplates> templates;
};

TEST_F(GachaCardTest, ACopyOwnsItsModulesAndTakesTheCurrencyItIsMadeFor) {
  auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "box");
  // The provider is set on the template before copying, and the copy below reports the same
  // provider object because no other is passed.
  currency->SetResourceLocationProvider(provider);
  auto gems = templates->Generate<GachaCard_Currency>({30, CurrencyType::Premium});
  ASSERT_NE(gems, nullptr);
  EXPECT_NE(gems.get(), currency.get());
  EXPECT_EQ(gems->name(), "CurrencyCard");
  EXPECT_EQ(gems->Amount(), 30);
  EXPECT_EQ(gems->currencyType(), CurrencyType::Premium);
  EXPECT_EQ(PathOf(gems->Icon()), Picture("gem"));
  EXPECT_EQ(gems->GetModule<CurrencyRewardModule>()->resourceLocationProvider(), provider);
  EXPECT_EQ(gems->GetModule<CurrencyRewardModule>()->itemSO(), gems.get());
  // The template is untouched by the copy and by changes to it.
  gems->SetAmount(99);
  EXPECT_EQ(currency->Amount(), 1);
  EXPECT_EQ(currency->currencyType(), CurrencyType::Standard);
  EXPECT_EQ(PathOf(currency->Icon()), Picture("card"));

  auto other = std::make_shared<ResourceLocationProvider>(ResourceLocation::GemPack, "gems");
  // The provider is passed as a pointer to its interface, the type under which the card looks for
  // it among the parameters. It replaces the one set on the template above.
  std::shared_ptr<IResourceLocationProvider> asInterface = other;
  auto tagged = templates->Generate<GachaCard_Currency>({5, CurrencyType::Standard, asInterface});
  EXPECT_EQ(tagged->GetModule<CurrencyRewardModule>()->resourceLocationProvider(), other);
  EXPECT_EQ(PathOf(tagged->Icon()), Picture("coin"));
  // Params of the wrong kind are ignored.
  auto plain = templates->Generate<GachaCard_Currency>({std::string("30"), 2});
  EXPECT_EQ(plain->Amount(), 1);
  EXPECT_EQ(plain->currencyType(), CurrencyType::Standard);
}

TEST_F(GachaCardTest, ABoosterCopyCountsIntoItsTypesStoredCountAndShowsItsIcon) {
  auto hp = templates->Generate<GachaCard_Booster>({PvPBoosterType::Hp});
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->BoosterType(), PvPBoosterType::Hp);
  EXPECT_EQ(PathOf(hp->Icon()), Picture("hp"));
  EXPECT_EQ(PathOf(hp->GetIconByType()), Picture("hp"));
  // Two grants raise the count stored under BoosterHp to 2 and leave BoosterAttack at 0, although
  // the template was authored for Attack. Choosing the type has to switch the counter along with
  // the icon.
  hp->GrantReward();
  hp->GrantReward();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BoosterHp"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BoosterAttack"), 0);
  EXPECT_EQ(booster->BoosterType(), PvPBoosterType::Attack);
  // The value 7 matches no mapping row, so the lookup answers with an empty optional.
  EXPECT_FALSE(hp->FindBoosterByType(static_cast<PvPBoosterType>(7)).has_value());
}

TEST_F(GachaCardTest, AnItemCopyShowsTheItemsNameThumbnailAndRarity) {
  auto axe = Item("Axe", "Battle Axe", RarityType::Epic);
  auto card = templates->Generate<GachaCard_GachaItem>({axe.get()});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->gachaItemSO(), axe.get());
  EXPECT_EQ(ItemSOHelper::GetDisplayName(*card), "Battle Axe");
  EXPECT_EQ(ItemSOHelper::GetRarityType(*card), RarityType::Epic);
  EXPECT_EQ(PathOf(card->Icon()), Picture("axe"));
  EXPECT_EQ(card->ToString(), "GachaItemCard_Axe");
  // The item is set on the copy alone; the template still has none and keeps its placeholder name.
  EXPECT_EQ(itemCard->gachaItemSO(), nullptr);
  EXPECT_EQ(ItemSOHelper::GetDisplayName(*itemCard), "Card");

  // The same item passed through its base class pointer is recognised too, so callers need not
  // cast it down first.
  ItemSO* asItem = axe.get();
  EXPECT_EQ(templates->Generate<GachaCard_GachaItem>({asItem})->gachaItemSO(), axe.get());
}

TEST_F(GachaCardTest, CardsWithoutTheirRewardModuleReadNeutralValuesAndIgnoreWrites) {
  auto bareCurrency = Make<GachaCard_Currency>("BareCurrency", "");
  // With no reward module there is nowhere to store the values, so the writes of 10 and Medal are
  // dropped and the reads below give 0 and Standard.
  bareCurrency->SetAmount(10);
  bareCurrency->setCurrencyType(CurrencyType::Medal);
  EXPECT_EQ(bareCurrency->Amount(), 0);
  EXPECT_EQ(bareCurrency->currencyType(), CurrencyType::Standard);
  auto bareBooster = Make<GachaCard_Booster>("BareBooster", "");
  bareBooster->SetBoosterType(PvPBoosterType::Hp);
  EXPECT_EQ(bareBooster->BoosterType(), PvPBoosterType::Attack);
  bareBooster->GrantReward();  // no reward module: nothing
  EXPECT_TRUE(Errors().empty());

  // This card has a name module but no reward module, so the item passed to Clone has no place to
  // be kept.
  auto bareItem = Make<GachaCard_GachaItem>("BareItem", "m_ItemModules:\n  - {type: NameItemModule}\n");
  auto copy = std::dynamic_pointer_cast<GachaCard_GachaItem>(
      bareItem->Clone({Item("Axe", "Axe", RarityType::Epic).get()}));
  EXPECT_EQ(copy->gachaItemSO(), nullptr);
  // A card without an item is not equal even to itself, so code that searches for a card by Equals
  // will not find this one.
  EXPECT_FALSE(copy->Equals(*copy));
  // The conversion turns -1 into the largest size_t value, which serves as the hash of a card
  // without an item.
  EXPECT_EQ(copy->Hash(), static_cast<size_t>(-1));
  EXPECT_EQ(copy->ToString(), "GachaItemCard_Null");
}

TEST_F(GachaCardTest, CardsCompareByWhatTheyGrant) {
  auto gems30 = templates->Generate<GachaCard_Currency>({30, CurrencyType::Premium});
  auto gems45 = templates->Generate<GachaCard_Currency>({45, CurrencyType::Premium});
  auto coins = templates->Generate<GachaCard_Currency>({30, CurrencyType::Standard});
  auto attack = templates->Generate<GachaCard_Booster>({PvPBoosterType::Attack});
  auto hp = templates->Generate<GachaCard_Booster>({PvPBoosterType::Hp});
  // Two item assets that share an internal name through their name modules' owner names.
  auto axeA = Item("Axe", "Axe", RarityType::Common);
  // Same asset name as axeA but another display name and another object. The two cards still
  // compare equal below, so neither the display name nor the item's address takes part.
  auto axeB = Item("Axe", "Other Axe", RarityType::Common);
  auto sword = Item("Sword", "Sword", RarityType::Common);
  auto axeCardA = templates->Generate<GachaCard_GachaItem>({axeA.get()});
  auto axeCardB = templates->Generate<GachaCard_GachaItem>({axeB.get()});
  auto swordCard = templates->Generate<GachaCard_GachaItem>({sword.get()});
  auto plain = Make<GachaCard>("Plain", "");

  // The amount is left out of the comparison: 30 and 45 Premium are equal, while 30 Premium and 30
  // Standard are not. Equal cards must also share a hash, as the next line checks.
  EXPECT_TRUE(gems30->Equals(*gems45));
  EXPECT_EQ(gems30->Hash(), gems45->Hash());
  EXPECT_FALSE(gems30->Equals(*coins));
  EXPECT_FALSE(gems30->Equals(*attack));
  EXPECT_TRUE(attack->Equals(*templates->Generate<GachaCard_Booster>({PvPBoosterType::Attack})));
  EXPECT_FALSE(attack->Equals(*hp));
  EXPECT_TRUE(axeCardA->Equals(*axeCardB));
  EXPECT_EQ(axeCardA->Hash(), axeCardB->Hash());
  EXPECT_FALSE(axeCardA->Equals(*swordCard));
  EXPECT_FALSE(axeCardA->Equals(*gems30));
  // The base card compares by identity: it equals itself, but not a second card made with the same
  // name and contents.
  EXPECT_TRUE(plain->Equals(*plain));
  EXPECT_FALSE(plain->Equals(*Make<GachaCard>("Plain", "")));

  EXPECT_EQ(coins->ToString(), "StandardCard30");
  EXPECT_EQ(gems45->ToString(), "PremiumCard45");
  EXPECT_EQ(attack->ToString(), "BoosterCardAttack");
  EXPECT_EQ(hp->ToString(), "BoosterCardHp");
}

TEST_F(GachaCardTest, DuplicatesGroupInTheOrderOfTheirFirstCard) {
  auto gems30 = templates->Generate<GachaCard_Currency>({30, CurrencyType::Premium});
  auto attack1 = templates->Generate<GachaCard_Booster>({PvPBoosterType::Attack});
  auto attack2 = templates->Generate<GachaCard_Booster>({PvPBoosterType::Attack});
  auto gems45 = templates->Generate<GachaCard_Currency>({45, CurrencyType::Premium});
  auto noItem1 = templates->Generate<GachaCard_GachaItem>();
  auto noItem2 = templates->Generate<GachaCard_GachaItem>();
  // Six cards become four groups with counts 2, 2, 1 and 1. The 45 gems join the 30 gems even
  // though two booster cards stand between them, so equal cards need not be neighbours.
  std::vector<DuplicateGachaCardsGroup> groups =
      GachaSystemExtension::GroupDuplicate({gems30, attack1, attack2, gems45, noItem1, noItem2});
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].representativeCard, gems30);
  EXPECT_EQ(groups[0].cardsAmount, 2);
  // The representative is the first card itself and its amount stays 30, not the sum of 75;
  // cardsAmount counts cards, not currency.
  EXPECT_EQ(std::dynamic_pointer_cast<GachaCard_Currency>(groups[0].representativeCard)->Amount(), 30);
  EXPECT_EQ(groups[1].representativeCard, attack1);
  EXPECT_EQ(groups[1].cardsAmount, 2);
  // Item cards without an item equal nothing, so each stands alone.
  EXPECT_EQ(groups[2].representativeCard, noItem1);
  EXPECT_EQ(groups[3].representativeCard, noItem2);
  EXPECT_EQ(groups[3].cardsAmount, 1);
  EXPECT_TRUE(GachaSystemExtension::GroupDuplicate({}).empty());
}

TEST_F(GachaCardTest, TemplatesAnswerNothingForAKindTheyLack) {
  auto onlyCurrency = engine::Assets::Make<GachaCardTemplates>();
  onlyCurrency->templates() = {currency};
  // A kind without a template gives null and logs no error, as the check at the end confirms, so
  // callers have to test the result.
  EXPECT_EQ(onlyCurrency->Generate<GachaCard_Booster>({PvPBoosterType::Hp}), nullptr);
  // Asking for the base type accepts a template of a derived kind, and the copy keeps that kind:
  // the cast below finds a currency card.
  auto any = onlyCurrency->Generate<GachaCard>();
  ASSERT_NE(any, nullptr);
  EXPECT_NE(dynamic_cast<GachaCard_Currency*>(any.get()), nullptr);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
