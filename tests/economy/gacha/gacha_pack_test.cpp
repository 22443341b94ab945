#include "economy/gacha/gacha_pack.h"

#include <gtest/gtest.h>

#include "economy/items/item_fixture.h"

namespace {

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
  EXPECT_TRUE(pack->GenerateCards().empty());
}

}  // namespace
