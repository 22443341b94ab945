// The collection and its shop on the game's own content, played through the real program: a pack is
// bought, opened tap by tap, and its cards unlock and then upgrade an item; the free pack is opened and
// the run quit in the middle of it; after each restart everything is as it was, a clock set back pays
// nothing, and a video opens the waiting free pack at once. Beside it, each kind of item offers what
// gets it: a price, videos, or nothing for a boss's skin.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/player_prefs.h"
#include "playthrough/playthrough.h"

namespace {

constexpr const char* kOpening = "GameManager/PackOpening/Unpack";
constexpr const char* kTapOpening = "tap GameManager/PackOpening/Unpack/Canvas/FullScreen\nwait 4\n";
const std::string kGear = "Canvas/Pages/Collection/Lists/Gear/";
const std::string kWeapons = "Canvas/Pages/Collection/Lists/Weapons/";
const std::string kSkins = "Canvas/Pages/Collection/Lists/Skins/";

/// Steps that run one after another inside the program: each answers script lines, or nothing once it
/// is done, and sees the world as the last frame left it.
class Steps {
 public:
  using Step = std::function<std::optional<std::string>()>;

  Steps& Then(Step step) {
    m_Steps.push_back(std::move(step));
    return *this;
  }
  Steps& Do(std::string lines) {
    return Then([lines, done = false]() mutable -> std::optional<std::string> {
      if (done) return std::nullopt;
      done = true;
      return lines;
    });
  }
  Steps& Check(std::function<void()> check) {
    return Then([check]() -> std::optional<std::string> {
      check();
      return std::nullopt;
    });
  }
  /// `lines` again and again while `more` holds, at most `limit` times.
  Steps& While(std::function<bool()> more, std::string lines, int limit, int* count = nullptr) {
    return Then([=, done = 0]() mutable -> std::optional<std::string> {
      if (!more()) return std::nullopt;
      if (++done > limit) {
        ADD_FAILURE() << "still going after " << limit << " times: " << lines;
        return std::nullopt;
      }
      if (count) ++*count;
      return lines;
    });
  }

  std::string Next() {
    for (; m_At < m_Steps.size(); ++m_At) {
      if (std::optional<std::string> lines = m_Steps[m_At]()) return *lines;
    }
    return {};
  }

 private:
  std::vector<Step> m_Steps;
  size_t m_At = 0;
};

bool Active(const std::string& path) { return engine::SceneObject::Find(path) != nullptr; }

/// Whether the panel with a canvas group at `path` shows at all.
bool Shown(engine::SceneObject* panel) {
  engine::CanvasGroup* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
  return group && group->alpha() > 0;
}
bool Shown(const std::string& path) { return Shown(engine::SceneObject::Find(path)); }

/// Whether the screen's own interface shows: its root canvas, found by a child, since other roots
/// share its name.
bool ScreenShown() {
  engine::SceneObject* docker = engine::SceneObject::Find("Canvas/Docker");
  return docker && Shown(&docker->transform().parent()->sceneObject());
}

std::string Text(const std::string& path) {
  engine::SceneObject* object = engine::SceneObject::Find(path);
  engine::RichText* text = object ? object->GetComponent<engine::RichText>() : nullptr;
  return text ? text->text() : "(no label at " + path + ")";
}

/// What the player owns of the collection.
struct Holdings {
  float money = 0, gems = 0;
  int boosters = 0;
  std::map<std::string, int> cards, levels;  // by item name
  std::map<std::string, bool> unlocked;
  bool operator==(const Holdings&) const = default;
};

ItemManagerSO& GachaItems() {
  return *dynamic_cast<ItemManagerSO*>(engine::Content::FindAsset("economy/gacha/collection"));
}

Holdings Now() {
  Holdings now;
  now.money = CurrencyManager::Instance()->Balance(CurrencyType::Standard);
  now.gems = CurrencyManager::Instance()->Balance(CurrencyType::Premium);
  now.boosters = engine::PlayerPrefs::GetInt("Booster.Attack") + engine::PlayerPrefs::GetInt("Booster.Hp");
  for (const engine::Ref<ItemSO>& item : GachaItems()) {
    const std::string name = ItemSOHelper::GetDisplayName(*item);
    now.cards[name] = ItemSOHelper::GetNumOfCards(*item);
    now.levels[name] = ItemSOHelper::GetCurrentUpgradeLevel(*item);
    now.unlocked[name] = ItemSOHelper::IsUnlocked(*item);
  }
  return now;
}

int Total(const std::map<std::string, int>& counts) {
  int total = 0;
  for (const auto& [name, count] : counts) total += count;
  return total;
}

class CollectionPlaythroughTest : public testing_support::PlaythroughTest {
 protected:
  void SetUp() override {
    PlaythroughTest::SetUp();
    UseGameScenes("Characters");
  }

  Outcome Play(Steps& steps, const std::string& now = kNow) {
    return RunPlayer([&steps] { return steps.Next(); }, now);
  }
};

TEST_F(CollectionPlaythroughTest, APackBoughtAndTappedThroughUnlocksAndUpgradesAndAllOfItIsKept) {
  Holdings start, granted, opened;
  int taps = 0;
  Steps first;
  first.Do("wait 10\ntap Canvas/Docker/Shop\nwait 20\n")
      .Check([&] {
        start = Now();
        EXPECT_EQ(start.money, 300) << "200 to start and the daily 100";
        EXPECT_EQ(Total(start.cards), 0);
        EXPECT_EQ(Text("Canvas/Pages/Shop/Packs/Classic/Buy/Price"), "250 <sprite name=coin>");
      })
      .Do("tap Canvas/Pages/Shop/Packs/Classic/Buy\nwait 1\n")
      .Check([&] {
        granted = Now();
        EXPECT_TRUE(Active(kOpening));
        EXPECT_GT(Total(granted.cards), 0) << "the cards are granted as the opening starts";
        EXPECT_GE(granted.money, start.money - 250);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ClassicPackPurchasedTime"), 1);
      })
      .Do("wait 30\n")
      .Check([] {
        EXPECT_FALSE(ScreenShown()) << "the screen steps aside for the opening";
        EXPECT_FALSE(Shown("Wallet/Canvas/Bar"));
      })
      // A frantic finger: a tap every few frames until the opening has gone.
      .While([] { return Active(kOpening); }, kTapOpening, 600, &taps)
      .Do("wait 30\n")
      .Check([&] {
        opened = Now();
        EXPECT_EQ(opened, granted) << "the taps granted nothing more";
        EXPECT_GT(taps, 5);
        EXPECT_TRUE(ScreenShown());
        EXPECT_TRUE(Shown("Wallet/Canvas/Bar"));
      });
  Outcome run = Play(first);
  ASSERT_EQ(run.status, 0) << run.err;

  // The item with the most cards, which pays its first upgrade with two of them.
  std::string item;
  for (const auto& [name, count] : opened.cards) {
    if (item.empty() || count > opened.cards[item]) item = name;
  }
  ASSERT_GE(opened.cards[item], 2) << "the seeded pack holds an item twice";
  EXPECT_TRUE(opened.unlocked[item]);
  EXPECT_EQ(opened.levels[item], 1);

  Holdings upgraded, freeGranted;
  Steps second;
  second.Check([&] { EXPECT_EQ(Now(), opened) << "kept over the restart"; })
      .Do("wait 10\ntap Canvas/Pages/Collection/Tabs/Gear\nwait 30\n")
      .Check([&] { EXPECT_FALSE(Active(kGear + "Scroll/Grid/" + item + "/Lock")) << "unlocked"; })
      .Do("tap " + kGear + "Scroll/Grid/" + item + "\nwait 2\n")
      .Check([&] {
        EXPECT_EQ(Text(kGear + std::string("Panel/Details/Progress/Cards")),
                  std::to_string(opened.cards[item]) + "/2 CARDS");
      })
      .Do("tap " + kGear + "Panel/Details/Upgrade\nwait 2\n")
      .Check([&] {
        upgraded = Now();
        EXPECT_EQ(upgraded.levels[item], 2);
        EXPECT_EQ(upgraded.cards[item], opened.cards[item] - 2);
      })
      // The free pack is opened, and the game quit while its bag drops.
      .Do("tap Canvas/Docker/Shop\nwait 20\ntap Canvas/Pages/Shop/Free/Ready/Open\nwait 2\n")
      .Check([&] {
        freeGranted = Now();
        EXPECT_TRUE(Active(kOpening));
        EXPECT_GT(Total(freeGranted.cards), Total(upgraded.cards));
      });
  run = Play(second);
  ASSERT_EQ(run.status, 0) << run.err;

  Holdings videoGranted;
  Steps third;
  third.Check([&] { EXPECT_EQ(Now(), freeGranted) << "nothing lost or given twice by the quit"; })
      .Do("wait 10\ntap Canvas/Docker/Shop\nwait 20\n")
      .Check([&] {
        EXPECT_FALSE(Active(kOpening)) << "a quit opening does not open again";
        EXPECT_TRUE(Active("Canvas/Pages/Shop/Free/Waiting"));
        EXPECT_EQ(Text("Canvas/Pages/Shop/Free/Waiting/Timer").substr(0, 9), "Next in 0");
      })
      // The development key stands for a watched video.
      .Do("key R down\ntap Canvas/Pages/Shop/Free/Waiting/Video\nkey R up\nwait 2\n")
      .Check([&] {
        videoGranted = Now();
        EXPECT_TRUE(Active(kOpening));
        EXPECT_GT(Total(videoGranted.cards), Total(freeGranted.cards));
      })
      .While([] { return Active(kOpening); }, kTapOpening, 600)
      .Check(
          [&] { EXPECT_TRUE(Active("Canvas/Pages/Shop/Free/Waiting")) << "the video took the free pack"; });
  run = Play(third);
  ASSERT_EQ(run.status, 0) << run.err;

  // Two hours earlier on the same day: neither the daily reward nor the free pack pays again.
  Steps earlier;
  earlier.Do("wait 10\ntap Canvas/Docker/Shop\nwait 20\n").Check([&] {
    EXPECT_EQ(Now(), videoGranted);
    EXPECT_TRUE(Active("Canvas/Pages/Shop/Free/Waiting"));
  });
  run = Play(earlier, "2026-01-31T08:00:00");
  ASSERT_EQ(run.status, 0) << run.err;
}

TEST_F(CollectionPlaythroughTest, EachItemOffersWhatGetsItAndABossSkinOffersNothing) {
  const std::string details = "Panel/Details/";
  Steps steps;
  steps.Do("wait 10\ntap " + kSkins + "Scroll/Grid/Crimson Warden\nwait 2\n")
      .Check([&] {
        EXPECT_TRUE(Active(kSkins + details + "Locked"));
        EXPECT_FALSE(Active(kSkins + details + "Unlock"));
        EXPECT_FALSE(Active(kSkins + details + "Video"));
      })
      .Do("tap " + kSkins + "Scroll/Grid/Agent\nwait 2\n")
      .Check([&] { EXPECT_TRUE(Active(kSkins + details + "InUse")); })
      .Do("tap Canvas/Pages/Collection/Tabs/Weapons\nwait 30\ntap " + kWeapons + "Scroll/Grid/Gun\nwait 2\n")
      .Check([&] { EXPECT_EQ(Text(kWeapons + details + "Unlock/Label"), "UNLOCK  40 <sprite name=gem>"); })
      .Do("tap " + kWeapons + details + "Unlock\nwait 20\n")
      .Check([&] {
        EXPECT_TRUE(Active(kWeapons + details + "Unlock")) << "10 gems do not pay 40";
        EXPECT_FALSE(Shown("Canvas/Exchange")) << "gems buy money only";
      })
      .Do("tap " + kWeapons + "Scroll/Grid/Katana\nwait 2\ntap " + kWeapons + details + "Unlock\nwait 2\n")
      .Check([&] {
        EXPECT_EQ(CurrencyManager::Instance()->Balance(CurrencyType::Standard), 0) << "300 for the katana";
        EXPECT_EQ(engine::PlayerPrefs::GetString("WeaponInUse"), "5c1e9a30-weapon-katana") << "and worn";
        EXPECT_TRUE(Active(kWeapons + details + "InUse"));
        EXPECT_FALSE(Active(kWeapons + "Scroll/Grid/Katana/Lock"));
      })
      .Do("tap " + kWeapons + "Scroll/Grid/Shuriken\nwait 2\n")
      .While([&] { return Active(kWeapons + details + "Video"); },
             "key R down\ntap " + kWeapons + details + "Video\nkey R up\nwait 2\n", 3)
      .Check([&] {
        EXPECT_EQ(engine::PlayerPrefs::GetString("WeaponInUse"), "5c1e9a30-weapon-shuriken");
        EXPECT_FALSE(Active(kWeapons + "Scroll/Grid/Shuriken/Lock"));
      });
  Outcome run = Play(steps);
  ASSERT_EQ(run.status, 0) << run.err;
}

}  // namespace
