/*
 * Builds items from short asset texts and checks how they keep, find and drop their modules, then
 * how names, forms and thumbnails are read through those modules. Each test makes its own item
 * through the fixture's Make, changes it by the module calls and reads it back directly or through
 * ItemSOHelper. Modules are compared by address, so a lookup that answered with an equal copy
 * would fail.
 */
#include "economy/items/item_so.h"

#include <gtest/gtest.h>

#include "economy/items/descriptive_modules.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/reward_module.h"

namespace {

class ItemSOTest : public testing_support::ItemTest {};

TEST_F(ItemSOTest, TheFirstModuleOfAKindAnswersAlsoForItsBaseKinds) {
  auto item = Make("Skin 3",
                   "m_guid: g1\n"
                   "m_ItemModules:\n"
                   "  - {type: NameItemModule, m_DisplayName: Shadow}\n"
                   "  - {type: MonoImageItemModule, m_ThumbnailTintColor: [1, 0, 0, 1]}\n"
                   "  - {type: MonoImageItemModule}\n");
  auto first = item->GetModule<MonoImageItemModule>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first.get(), item->itemModules()[1].get());
  // The base kind is answered by the same object: entry 0 is a name module and does not match, so
  // entry 1 is the first image module on the list.
  EXPECT_EQ(item->GetModule<ImageItemModule>().get(), first.get());
  EXPECT_EQ(first->thumbnailTintColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(item->GetModule<NameItemModule>()->itemSO(), item.get());  // modules learn their item on load

  std::shared_ptr<RewardModule> reward;
  EXPECT_FALSE(item->TryGetModule(reward));
  EXPECT_EQ(reward, nullptr);
}

TEST_F(ItemSOTest, AddKeepsTheFirstModuleOfAKindAndRemoveTakesThatVeryObject) {
  auto item = Make("Knife", "m_guid: k");
  auto name = ItemModule::CreateModule<NameItemModule>(*item);
  EXPECT_EQ(name->itemSO(), item.get());
  item->AddModule(name);
  // A second name module is dropped because one is already held, and the null pointer after it is
  // ignored, which leaves the size at 1.
  item->AddModule(ItemModule::CreateModule<NameItemModule>(*item));
  item->AddModule(std::shared_ptr<NameItemModule>());
  ASSERT_EQ(item->itemModules().size(), 1u);

  EXPECT_FALSE(item->RemoveModule(std::shared_ptr<NameItemModule>()));
  // Removal goes by object and not by kind, so another name module of the same item takes nothing
  // away.
  EXPECT_FALSE(item->RemoveModule(ItemModule::CreateModule<NameItemModule>(*item)));
  EXPECT_TRUE(item->RemoveModule(name));
  EXPECT_TRUE(item->itemModules().empty());
}

TEST_F(ItemSOTest, AnEmptyEntryInTheModuleListIsReportedByTheLookupThatReachesIt) {
  auto item = Make("Broken", "m_ItemModules:\n  - {type: NameItemModule}\n  - null\n");
  EXPECT_NE(item->GetModule<NameItemModule>(), nullptr);  // found before the empty entry
  // No entry before the null is a rarity module, so the search reaches it and throws instead of
  // skipping it.
  EXPECT_THROW(item->GetModule<RarityItemModule>(), std::logic_error);
}

TEST_F(ItemSOTest, AnalyticsNamesDropBlanksAndNameTheZerothItemDefault) {
  // Only a lone 0 as the last word turns into Default: "Skin 10" keeps its digits, and in "Gun 0
  // x" the zero is not last.
  const std::pair<const char*, const char*> cases[] = {
      {"Skin 0", "SkinDefault"}, {"Skin 3", "Skin3"},   {"Knife", "Knife"},
      {"Skin 1 2", "Skin12"},    {"Skin 10", "Skin10"}, {"Gun 0 x", "Gun0x"},
  };
  for (const auto& [asset, expected] : cases) EXPECT_EQ(AnalyticsNameOf(asset), expected) << asset;

  auto item = Make("Skin 0", "m_ItemModules:\n  - {type: NameItemModule, m_DisplayName: Rookie}\n");
  EXPECT_EQ(ItemSOHelper::GetDisplayName(*item), "Rookie");
  EXPECT_EQ(ItemSOHelper::GetInternalName(*item), "Skin 0");
  EXPECT_EQ(ItemSOHelper::GetAnalyticsName(*item), "SkinDefault");
}

struct TestForm : BaseForm {};
struct TestForms : FormItemModuleOf<TestForm> {
  // Appends straight to the inherited m_Forms, so a test can grow the list between two checks.
  void Add() { m_Forms.push_back(std::make_shared<TestForm>()); }
};

TEST_F(ItemSOTest, FormsAreAnsweredByIndexWithinTheList) {
  auto item = Make("Hero", "");
  EXPECT_EQ(ItemSOHelper::GetFormCount(*item), 0);
  auto forms = ItemModule::CreateModule<TestForms>(*item);
  item->AddModule(forms);
  forms->Add();
  // With one form, the current form 0 is also the last one, so there is no next until the second
  // Add.
  EXPECT_FALSE(ItemSOHelper::HasNextForm(*item));
  EXPECT_EQ(ItemSOHelper::GetCurrentForm<TestForm>(*item), forms->GetForm(0));
  // The comparison above would also hold for two nulls, so the form itself is checked too.
  EXPECT_NE(forms->GetForm(0), nullptr);
  // With one form only index 0 is valid; -1 and 1 are the nearest indexes outside and both give
  // null.
  EXPECT_EQ(ItemSOHelper::GetForm<TestForm>(*item, -1), nullptr);
  EXPECT_EQ(ItemSOHelper::GetForm<TestForm>(*item, 1), nullptr);
  forms->Add();
  EXPECT_TRUE(ItemSOHelper::HasNextForm(*item));
  EXPECT_EQ(ItemSOHelper::GetFormCount(*item), 2);
}

TEST_F(ItemSOTest, AMultiLayerIconWithoutLayersHasNoThumbnail) {
  auto item = Make("Frame", "m_ItemModules:\n  - {type: MultiImageItemModule}\n");
  EXPECT_EQ(ItemSOHelper::GetThumbnailImage(*item), nullptr);
}

}  // namespace
