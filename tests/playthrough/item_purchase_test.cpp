// The player buys a skin: its price is met and spent from the wallet, the spend travels the bus to the
// game-analytics adapter and into analytics.jsonl, and the skin is still owned and worn after a restart.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "economy/currency/currency_manager.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "playthrough/playthrough.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

/// Stands in for the shop's buy button: a click on "Buy" buys the crimson skin and wears it. Also tells
/// what the run starts with and what the bus carries.
class CrimsonShop : public engine::Component {
 public:
  struct Start {
    bool owned;
    bool worn;
    float money;
  };
  static inline std::vector<Start> starts;
  static inline std::vector<bool> bought;
  static inline std::vector<std::string> bus;

 protected:
  void OnStart() override {
    m_Manager = dynamic_cast<ItemManagerSO*>(engine::Content::FindAsset("economy/shop#SkinManager"));
    m_Skin = dynamic_cast<ItemSO*>(engine::Content::FindAsset("economy/shop#Crimson"));
    starts.push_back({ItemSOHelper::IsOwned(*m_Skin), m_Manager->currentItemInUse().get() == m_Skin,
                      CurrencyManager::Instance()->Balance(CurrencyType::Standard)});
    engine::SceneObject::Find("Buy")->GetComponent<engine::Button>()->onClick.Subscribe(this,
                                                                                        &CrimsonShop::Buy);
    for (auto code : {ItemManagementEventCode::OnItemUnlocked, ItemManagementEventCode::OnItemUsed}) {
      GameEventHandler::AddActionEvent(code, this, [code](const ObjectArray& payload) {
        bus.push_back(engine::EnumValue(code).Name() + " " +
                      std::any_cast<engine::Ref<ItemSO>>(payload.at(1))->name());
      });
    }
    GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource, this, [](const ObjectArray& payload) {
      bus.push_back("ConsumeResource " + std::to_string(int(std::any_cast<float>(payload.at(1)))));
    });
  }

 private:
  void Buy() {
    bought.push_back(m_Manager->TryUnlockByCurrency(*m_Skin));
    m_Manager->Use(*m_Skin);
  }

  ItemManagerSO* m_Manager = nullptr;  // content assets live for the run
  ItemSO* m_Skin = nullptr;
};

class ItemPurchaseTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    CrimsonShop::starts.clear();
    CrimsonShop::bought.clear();
    CrimsonShop::bus.clear();
    UseFixture("item_purchase", "ItemPurchase");
    OnStartup(engine::StartupPhase::AfterSceneLoad,
              [] { engine::SceneObject::Create("Shop").AddComponent<CrimsonShop>(); });
  }

  /// The resource events of analytics.jsonl, without their time.
  std::vector<nlohmann::json> ResourceEvents() const {
    std::vector<nlohmann::json> events;
    std::ifstream file(data / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      nlohmann::json record = nlohmann::json::parse(line);
      record.erase("time");
      if (record["event"] == "resource") events.push_back(record);
    }
    return events;
  }
};

TEST_F(ItemPurchaseTest, BoughtSkinIsPaidOnceReportedAndStillWornAfterARestart) {
  const nlohmann::json spend = {{"service", "gameAnalytics"}, {"event", "resource"}, {"flow", "Sink"},
                                {"currency", "Money"},        {"amount", 150},       {"itemType", "Upgrade"},
                                {"itemId", "Crimson"}};

  Outcome first = RunScript("wait 2\ntap Canvas/Buy\nwait 2\ntap Canvas/Buy\nwait 2\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  ASSERT_EQ(CrimsonShop::starts.size(), 1u);
  EXPECT_FALSE(CrimsonShop::starts[0].owned);
  EXPECT_FALSE(CrimsonShop::starts[0].worn);
  EXPECT_EQ(CrimsonShop::starts[0].money, 400);
  EXPECT_EQ(CrimsonShop::bought, (std::vector<bool>{true, false})) << "an owned skin is not sold again";
  // The fixture's manager raises the shared item codes as its own too, so each item event comes twice.
  EXPECT_EQ(CrimsonShop::bus,
            (std::vector<std::string>{"OnItemUnlocked Crimson", "OnItemUnlocked Crimson",
                                      "ConsumeResource 150", "OnItemUsed Crimson", "OnItemUsed Crimson",
                                      "OnItemUsed Crimson", "OnItemUsed Crimson"}));
  EXPECT_EQ(ResourceEvents(), std::vector<nlohmann::json>{spend});
  const nlohmann::json prefs = nlohmann::json::parse(first.Lines().back())["prefs"];
  EXPECT_EQ(prefs["Currency.Standard"], "250");
  EXPECT_EQ(prefs["UnlockableItemModule_skin-crimson"], "1");
  EXPECT_EQ(prefs["SkinInUse"], "skin-crimson");

  // After a restart the skin is owned and worn before any tap, and a tap charges nothing.
  CrimsonShop::bus.clear();
  Outcome second = RunScript("wait 2\ntap Canvas/Buy\nwait 2\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err << second.out;
  ASSERT_EQ(CrimsonShop::starts.size(), 2u);
  EXPECT_TRUE(CrimsonShop::starts[1].owned);
  EXPECT_TRUE(CrimsonShop::starts[1].worn);
  EXPECT_EQ(CrimsonShop::starts[1].money, 250);
  EXPECT_EQ(CrimsonShop::bought, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(CrimsonShop::bus, (std::vector<std::string>{"OnItemUsed Crimson", "OnItemUsed Crimson"}));
  EXPECT_EQ(ResourceEvents(), std::vector<nlohmann::json>{spend}) << "the one spend, kept from the first run";
  EXPECT_EQ(nlohmann::json::parse(second.Lines().back())["prefs"]["Currency.Standard"], "250");
}

}  // namespace
