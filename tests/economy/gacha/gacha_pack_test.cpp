/*
 * Drives a gacha pack through its public methods, on packs read from short YAML texts. The first
 * test changes guarantee counts at run time and asks a bare pack for its name and cards. The
 * second checks that authored fields reach their getters and that a reference to another asset
 * resolves to that very instance.
 */
#include "economy/gacha/gacha_pack.h"

#include <gtest/gtest.h>

#include "economy/gacha/gacha_card_templates.h"
#include "economy/items/item_fixture.h"

namespace {

using GachaSystem::Core::GachaCardTemplates;
using GachaSystem::Core::GachaPack;

class GachaPackTest : public testing_support::ItemTest {};

TEST_F(GachaPackTest, PacksKeepTheirGuaranteedEntriesAndNameThemselves) {
  auto pack = Make<GachaPack>("Pack", "");
  EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Rare), 0);
  pack->SetGuaranteedCardsCount(RarityType::Rare, 2);
  EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Rare), 0);
  pack->SetGuaranteedCardsCount(RarityType::Epic, 2);
  EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Epic), 2);
  EXPECT_EQ(pack->guaranteedCardsCountList().size(), 2u);
  EXPECT_EQ(pack->GetDisplayName(), "empty");
  // With no card templates authored, even the two guaranteed Epic cards add nothing to the roll.
  EXPECT_TRUE(pack->GenerateCards().empty());
}

TEST_F(GachaPackTest, APackNamesItsCardTemplatesAndItsModelsTemplate) {
  auto templates = Make<GachaCardTemplates>("Templates", "");
  auto pack =
      Make<GachaPack>("Pack", "cardTemplates: Templates\npackPrefab: packs/bag\ntotalCardsCount: 4\n");
  EXPECT_EQ(pack->cardTemplates(), templates.get());
  EXPECT_EQ(pack->packPrefabPath(), "packs/bag");
  EXPECT_EQ(pack->TotalCardsCount(), 4);
  EXPECT_EQ(pack->PackPrefab(), nullptr);  // no content is open
  EXPECT_EQ(Make<GachaPack>("Bare", "")->cardTemplates(), nullptr);
}

}  // namespace
