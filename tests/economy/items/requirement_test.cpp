#include "economy/items/requirement.h"

#include <gtest/gtest.h>

#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "engine/platform/player_prefs.h"

namespace {

using Op = CompositeRequirement::Operator;

/// A leaf whose answer the test sets, counting its executions.
struct Switch : Requirement {
  bool met = false;
  int executed = 0;
  bool IsMeetRequirement() const override { return met; }
  void ExecuteRequirement() override { ++executed; }
};

std::shared_ptr<Switch> Leaf(bool met) {
  auto leaf = std::make_shared<Switch>();
  leaf->met = met;
  return leaf;
}

std::shared_ptr<CompositeRequirement> Node(Op op, RequirementList children) {
  return std::make_shared<CompositeRequirement>(op, std::move(children));
}

class RequirementTest : public testing_support::ItemTest {};

TEST_F(RequirementTest, TheLeavesInForceFollowAndAllOrTheFirstMetAndElseTheFirstOption) {
  // a and c are unmet, b and d are met. The cases share these four leaves and compare pointers, so
  // the expected lists say exactly which leaf was picked.
  auto a = Leaf(false), b = Leaf(true), c = Leaf(false), d = Leaf(true);
  struct Case {
    const char* what;
    std::shared_ptr<Requirement> tree;
    RequirementList expected;
  };
  // In the last case no option is met: the inner Or holds c and a, the And holds a. The outer Or
  // therefore takes its first option, and that inner Or, unmet as well, takes its own first leaf,
  // c.
  const Case cases[] = {
      {"a leaf", a, {a}},
      {"an And of met and unmet leaves", Node(Op::And, {a, b}), {a, b}},
      {"an Or answers its first met leaf", Node(Op::Or, {a, b, d}), {b}},
      {"an Or without a met leaf answers its first", Node(Op::Or, {a, c}), {a}},
      {"an Or whose first met child is an And", Node(Op::Or, {a, Node(Op::And, {b, d})}), {b, d}},
      {"an unmet Or of Ors stands in with the first option's first leaf",
       Node(Op::Or, {Node(Op::Or, {c, a}), Node(Op::And, {a})}),
       {c}},
  };
  for (const Case& test : cases) {
    auto leaves = Requirement::GetAvailableLeafRequirements(test.tree);
    // A tree without leaves gives no list at all, as the checks after the loop show, so the result
    // is tested before it is dereferenced.
    ASSERT_TRUE(leaves) << test.what;
    EXPECT_EQ(*leaves, test.expected) << test.what;
  }
  EXPECT_FALSE(Requirement::GetAvailableLeafRequirements(nullptr));
  EXPECT_FALSE(Requirement::GetAvailableLeafRequirements(Node(Op::Or, {})));
  EXPECT_FALSE(Requirement::GetAvailableLeafRequirements(Node(Op::And, {Node(Op::And, {})})));
}

TEST_F(RequirementTest, CompositesTestAndExecuteTheirChildrenByOperator) {
  // Without children an And counts as met and an Or as unmet, the usual meaning of "all of none"
  // and "any of none".
  EXPECT_TRUE(Node(Op::And, {})->IsMeetRequirement());
  EXPECT_FALSE(Node(Op::Or, {})->IsMeetRequirement());

  auto a = Leaf(false), b = Leaf(true), c = Leaf(true);
  Node(Op::Or, {a, b, c})->ExecuteRequirement();
  // The Or passes over the unmet a, executes b as the first met child and stops, so c is not
  // executed.
  EXPECT_EQ(a->executed + b->executed + c->executed, 1);
  EXPECT_EQ(b->executed, 1);

  Node(Op::And, {a, b})->ExecuteRequirement();  // executing never tests
  EXPECT_EQ(a->executed, 1);

  // With no met child the Or executes nothing and logs an error; the 1 on a is still from the And
  // above.
  Node(Op::Or, {a})->ExecuteRequirement();
  EXPECT_EQ(a->executed, 1);
  EXPECT_TRUE(Logged(engine::LogType::Error, "Bruhhh???"));
}

TEST_F(RequirementTest, RewardedAdProgressIsStoredPerItemAndClampedToTheRequiredCount) {
  auto item = Make("Skin 4", "m_guid: s4");
  auto ads = std::make_shared<Requirement_RewardedAd>();
  // Progress is stored under the item's m_guid, seen below in the key RewardedAdProgress_s4, so
  // the item is set before progress is read or written.
  ads->setItemSO(item.get());
  ads->setRequiredRewardedAd(2);
  EXPECT_EQ(ads->progressRewardedAd(), 0);
  ads->setProgressRewardedAd(-3);
  // The fallback of -1 tells a stored 0 from a missing key: -3 was raised to 0 and written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardedAdProgress_s4", -1), 0);
  ads->setProgressRewardedAd(5);
  EXPECT_EQ(ads->progressRewardedAd(), 2);
  EXPECT_TRUE(ads->IsMeetRequirement());
  ads->ExecuteRequirement();
  EXPECT_EQ(ads->progressRewardedAd(), 2);  // watched ads are not consumed
}

TEST_F(RequirementTest, ACardLeafTakesTheCardsWithNotificationEvenWhenShort) {
  auto item = Make("Gun", "m_guid: gun\nm_ItemModules:\n  - {type: CardItemModule}\n");
  auto tree =
      Make<ItemSO>("Holder",
                   "m_ItemModules:\n"
                   "  - type: UnlockableItemModule\n"
                   "    m_UnlockRequirementTree: {type: Requirement_GachaCard, m_RequiredNumOfCards: 3, "
                   "m_GachaItemSO: Gun}\n");
  auto cards = ItemSOHelper::GetUnlockRequirement<Requirement_GachaCard>(*tree);
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->gachaItemSO(), item.get());
  int notified = 0;
  item->GetModule<CardItemModule>()->onNumOfCardsChanged.Subscribe(this,
                                                                   [&](CardItemModule&) { ++notified; });

  // The false keeps this update silent, so the one notification counted below comes from executing
  // the leaf.
  ItemSOHelper::UpdateNumOfCards(*item, 2, false);
  EXPECT_FALSE(cards->IsMeetRequirement());
  cards->ExecuteRequirement();
  // Execution does not test first and the count has no floor at zero: 2 cards less the required 3
  // leaves -1.
  EXPECT_EQ(ItemSOHelper::GetNumOfCards(*item), -1);
  EXPECT_EQ(notified, 1);
}

}  // namespace
