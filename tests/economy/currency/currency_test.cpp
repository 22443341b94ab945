/*
 * Exercises the manager and the currencies behind it: stored balances, refused amounts, the hidden
 * value and the manager's role as the current item wallet. The fixture listens for the consume and
 * acquire events and keeps them in the order raised, so a test can tell a logged change from a
 * silent one by the list's size. Balances and events build up through a test, so each step's
 * numbers rest on the steps before it.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/currency/currency_fixture.h"
#include "economy/items/item_wallet.h"
#include "engine/platform/player_prefs.h"
#include "framework/events/game_event_handler.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

class CurrencyWalletTest : public testing_support::CurrencyTest {
 protected:
  void SetUp() override {
    CurrencyTest::SetUp();
    for (EconomyEventCode code : {EconomyEventCode::ConsumeResource, EconomyEventCode::AcquireResource}) {
      GameEventHandler::AddActionEvent(code, this, [this, code](const ObjectArray& payload) {
        events.push_back({code, payload});
      });
    }
  }

  struct Raised {
    EconomyEventCode code;
    ObjectArray payload;
  };
  std::vector<Raised> events;
};

// std::any_cast needs the exact stored type and throws otherwise, so an amount sent as a double or
// an id sent as a char pointer fails here. The size assertion leaves only this helper, not the
// test that called it.
void ExpectPayload(const ObjectArray& payload, CurrencyType type, float amount, ResourceLocation location,
                   const std::string& itemId) {
  ASSERT_EQ(payload.size(), 4u);
  EXPECT_EQ(std::any_cast<CurrencyType>(payload[0]), type);
  EXPECT_EQ(std::any_cast<float>(payload[1]), amount);
  EXPECT_EQ(std::any_cast<ResourceLocation>(payload[2]), location);
  EXPECT_EQ(std::any_cast<std::string>(payload[3]), itemId);
}

TEST_F(CurrencyWalletTest, SpendsAndAcquiresChangeTheStoredBalanceAndAreLoggedOnlyWhenAsked) {
  manager->AcquireWithoutLogEvent(CurrencyType::Standard, 100);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("Standard"), 100);
  EXPECT_TRUE(events.empty());

  // An amount just above the balance is refused whole: it returns false, takes nothing and raises
  // no event. The exact balance can be spent, down to 0.
  EXPECT_FALSE(manager->Spend(CurrencyType::Standard, 100.01f, ResourceLocation::Box, "crate"));
  EXPECT_FALSE(manager->IsAffordable(CurrencyType::Standard, 100.01f));
  EXPECT_EQ(manager->Balance(CurrencyType::Standard), 100);
  EXPECT_TRUE(events.empty());

  EXPECT_TRUE(manager->Spend(CurrencyType::Standard, 100, ResourceLocation::Box, "crate"));
  EXPECT_EQ(Currency(CurrencyType::Standard).value(), 0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].code, EconomyEventCode::ConsumeResource);
  ExpectPayload(events[0].payload, CurrencyType::Standard, 100, ResourceLocation::Box, "crate");

  manager->Acquire(CurrencyType::Standard, 150, ResourceLocation::PvP, "");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].code, EconomyEventCode::AcquireResource);
  ExpectPayload(events[1].payload, CurrencyType::Standard, 150, ResourceLocation::PvP, "");

  EXPECT_TRUE(manager->SpendWithoutLogEvent(CurrencyType::Standard, 50));
  EXPECT_EQ(manager->Balance(CurrencyType::Standard), 100);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(Currency(CurrencyType::Premium).value(), 0);  // the other currencies are their own
}

// NaN and both infinities are dropped without an event or an error in the log, since one of them
// in the balance would spoil all later arithmetic.
TEST_F(CurrencyWalletTest, AnAmountThatIsNotAFiniteNumberIsRefusedWhileZeroAndNegativeAmountsPass) {
  CurrencySO& gems = Currency(CurrencyType::Premium);
  gems.AcquireWithoutLogEvent(40);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(gems.Spend(bad, ResourceLocation::GemPack, "pack"));
    EXPECT_FALSE(gems.SpendWithoutLogEvent(bad));
    gems.Acquire(bad, ResourceLocation::GemPack, "pack");
    gems.AcquireWithoutLogEvent(bad);
    EXPECT_EQ(gems.value(), 40);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Errors().empty());

  // Negative amounts work in reverse: 40 - 15 = 25, then spending -5 gives 30 and spending 0
  // leaves it. All three raise an event, the zero one too.
  gems.Acquire(-15, ResourceLocation::None, "");
  EXPECT_EQ(gems.value(), 25);
  EXPECT_TRUE(gems.Spend(-5, ResourceLocation::None, ""));
  EXPECT_TRUE(gems.Spend(0, ResourceLocation::None, ""));
  EXPECT_EQ(gems.value(), 30);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(CurrencyWalletTest, TheHiddenValueHoldsPartOfTheBalanceBackAndIsAnnounced) {
  CurrencySO& coins = Currency(CurrencyType::Standard);
  coins.AcquireWithoutLogEvent(100);
  int announced = 0;
  coins.OnHiddenValueChange.Subscribe(this, [&announced] { ++announced; });
  coins.SetHiddenValue(130);
  EXPECT_EQ(announced, 1);
  // The shown value is the balance less the hidden part, 100 - 130.
  EXPECT_EQ(coins.ShowingValue(), -30);  // not clamped: the counters clamp
  EXPECT_EQ(coins.value(), 100);
}

TEST_F(CurrencyWalletTest, TheManagerIsTheItemsWalletWhileItLives) {
  ASSERT_EQ(ItemWallet::Current(), static_cast<ItemWallet*>(manager));
  RequireWallet().Acquire(CurrencyType::Medal, 12, ResourceLocation::TrophyRoad, "arena1");
  EXPECT_EQ(Currency(CurrencyType::Medal).value(), 12);

  // Taking a currency out of the dictionary makes the lookup return null, while asking for its
  // balance throws.
  wallet->Remove(CurrencyType::Medal);
  EXPECT_EQ(manager->GetCurrencySO(CurrencyType::Medal), nullptr);
  EXPECT_THROW(manager->Balance(CurrencyType::Medal), std::out_of_range);

  engine::Destroy(&manager->sceneObject(), true);
  // No frame runs in between, so the manager must give up its place as wallet during its
  // destruction.
  EXPECT_EQ(ItemWallet::Current(), nullptr);
}

}  // namespace
