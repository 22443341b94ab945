// The shop placed from content and played through the real program: a purchase short of money opens
// the exchange popup for exactly what is missing, the exchange and then the purchase go through, the
// pack's gems, boosters and skin are granted once, the skin list follows the unlock and a pick, the
// daily reward is taken once, and everything is still so after a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "playthrough/playthrough.h"

namespace {

class ShopFrontTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    UseFixture("shop_front", "ShopFront");
  }

  /// The dump's interface objects by path, without the scene's name.
  static std::map<std::string, nlohmann::json> Objects(const nlohmann::json& dump) {
    std::map<std::string, nlohmann::json> found;
    for (const nlohmann::json& object : dump["objects"]) {
      std::string path = object["path"];
      found[path.substr(path.find(':') + 1)] = object;
    }
    return found;
  }
};

TEST_F(ShopFrontTest, ShortMoneyIsExchangedThePackIsGrantedOnceAndAllOfItIsKept) {
  Outcome first = RunScript(
      "wait 2\ntap Canvas/Buy\nwait 2\ndump\n"
      "tap Canvas/Exchange/Button\nwait 30\ntap Canvas/Buy\nwait 2\ntap Canvas/Buy\nwait 2\n"
      "tap Canvas/Skins/Column/Blue\nwait 2\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  const std::vector<std::string> lines = first.Lines();
  const nlohmann::json offered = nlohmann::json::parse(lines.at(3));
  auto objects = Objects(offered);
  EXPECT_EQ(objects["Canvas/Buy/Price"]["text"], "300 <sprite name=coin>");
  EXPECT_EQ(objects["Canvas/Buy/Gems"]["text"], "+20 <sprite name=gem>");
  EXPECT_EQ(objects["Canvas/Buy/Off"]["text"], "-25%");
  EXPECT_EQ(objects["Canvas/Exchange/Money"]["text"], "You need 100 more coins") << "200 of 300";
  EXPECT_EQ(objects["Canvas/Exchange/Gems"]["text"], "for 1 gems");
  EXPECT_EQ(objects["Canvas/Exchange/Button"]["interactable"], true);
  EXPECT_EQ(objects["Canvas/Skins/Column/Gold/Lock"]["visible"], true);
  EXPECT_EQ(objects["Canvas/Timer"]["text"], "Free box in 01h00m00s");
  EXPECT_EQ(offered["prefs"]["DailyCooldown"], "50399") << "the daily reward was taken at once";

  const nlohmann::json bought = nlohmann::json::parse(lines.back());
  const nlohmann::json& prefs = bought["prefs"];
  EXPECT_EQ(prefs["Currency.Standard"], "0") << "200 + 100 exchanged - 300";
  EXPECT_EQ(prefs["Currency.Premium"], "29") << "10 - 1 exchanged + 20 granted";
  EXPECT_EQ(prefs["Boosters"], "2");
  EXPECT_EQ(prefs["UnlockableItemModule_gold"], "1");
  EXPECT_EQ(prefs["StarterPackPurchasedTime"], "1") << "the second tap bought nothing";
  EXPECT_EQ(prefs["StarterPack_IsPurchased"], "1");
  EXPECT_EQ(prefs["SkinInUse"], "blue");
  objects = Objects(bought);
  EXPECT_FALSE(objects.contains("Canvas/Skins/Column/Gold/Lock")) << "the list followed the unlock";
  EXPECT_TRUE(objects.contains("Canvas/Skins/Column/Blue/Cursor"));
  EXPECT_EQ(objects["Canvas/Exchange/Money"]["visible"], false) << "the popup closed";

  Outcome second = RunScript("wait 2\ntap Canvas/Buy\nwait 2\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err << second.out;
  const nlohmann::json again = nlohmann::json::parse(second.Lines().back());
  EXPECT_EQ(again["prefs"]["StarterPackPurchasedTime"], "1");
  EXPECT_EQ(again["prefs"]["Currency.Premium"], "29");
  EXPECT_EQ(again["prefs"]["Boosters"], "2");
  EXPECT_EQ(again["prefs"]["Daily"], prefs["Daily"]) << "taken once that day";
  objects = Objects(again);
  EXPECT_TRUE(objects.contains("Canvas/Skins/Column/Blue/Cursor")) << "the kept pick is preselected";
  EXPECT_EQ(objects["Canvas/Exchange/Money"]["visible"], false) << "owned, so no offer";
}

}  // namespace
