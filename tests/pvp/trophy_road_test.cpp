// The trophy road on a small road of three arenas read from content: medals unlock arenas by their
// balance and milestones by the highest balance ever reached; a claim hands the milestone's cards to the
// pack opening and stays claimed across a restart on the same data folder; the main scene's entry opens
// the road after a PvP visit that reached a milestone, its button shows the claimable count, and the
// analytics report each announced milestone once.
#include "pvp/trophy_road/trophy_road_so.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_wallet.h"
#include "economy/gacha/gacha_card_generator.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/reward_modules.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "framework/core/scene_manager.h"
#include "framework/events/game_event_handler.h"
#include "pvp/trophy_road/trophy_road.h"
#include "pvp/trophy_road/trophy_road_analytics_emitter.h"
#include "pvp/trophy_road/trophy_road_event_code.h"
#include "services/analytics/analytics_records.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaCard_Currency;
using GachaSystem::Core::GachaCardList;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::PvP::PvPArenaSO;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadEventCode;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadSO;
using Entry = TarnwickGames::PvP::TrophyRoad::TrophyRoad;

/// References by content path, as the content loader reads them.
class ContentResolver : public engine::ReferenceResolver {
 public:
  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget&) override {
    // The stored path is looked up in the open content and dereferenced at once, so each path in a
    // test's inline YAML has to name an asset of the fixture. The kind of target asked for is not
    // compared.
    return engine::Content::FindAsset(stored.AsString())->handle();
  }
  // The tests only read fields through this resolver, so nothing is written back.
  engine::Node Store(engine::ObjectHandle) override { return engine::Node::Null(); }
};

/// The scene's card generator with a product step: every product gives 100 money and 5 gems.
class MilestoneCards : public GachaSystem::Core::GachaCardGenerator {
 public:
  std::optional<GachaCardList> Generate(ShopProductSO* product) override {
    // No product gives no value at all, which differs from a list without cards.
    if (!product) return std::nullopt;
    GachaCardList cards;
    for (const auto& [type, amount] :
         {std::pair{CurrencyType::Standard, 100}, std::pair{CurrencyType::Premium, 5}}) {
      auto card = std::make_shared<GachaCard_Currency>();
      card->AddModule(ItemModule::CreateModule<CurrencyRewardModule>(*card));
      card->setCurrencyType(type);
      card->SetAmount(amount);
      cards.push_back(card);
    }
    return cards;
  }
};

// Each test gets its own data folder and runs the road in the order of the real program: Start
// once, then scene visits. The fixture's listeners record the events that the road, its entry and
// the rewards send, and the tests compare those records with the state of the road and the wallet.
class TrophyRoadTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Registered under its name before any content is opened, so that a scene can name the
    // component.
    engine::TypeRegistry::Component<MilestoneCards>("Tests.MilestoneCards");
    // Opened once per test and closed in TearDown. Restart leaves it open, so only the world, the
    // wallet and the records are renewed there.
    engine::Content::Open(fs::path(DUSKVANE_SOURCE_DIR) / "tests/pvp/fixture");
    Start();
  }
  void TearDown() override {
    // The wallet goes before the world that holds its scene objects, and the content closes only
    // after the world is gone. Restart keeps the same order for the first two.
    wallet.reset();
    engine::World::Reset();
    engine::Content::Close();
    engine::PlayerPrefs::Use(nullptr);  // closes the database before its folder goes
    WorldTest::TearDown();
  }

  /// What the program does at start: preferences and saves in the data folder, the wallet, and the
  /// start-up object that loads the road's record and lives for the run.
  void Start() {
    // The path is set before anything reads or writes a save. Because it is the same folder on a
    // second Start, the preferences and the save of the first run are found again.
    engine::Application::SetPersistentDataPath(folder.path().string());
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferences>(folder / "preferences.db"));
    wallet = std::make_unique<testing_support::CurrencyWallet>();
    // Visit loads other scenes, and the wallet's objects have to outlive those loads for balances
    // and reward events to keep working.
    engine::Scenes::DontDestroyOnLoad(wallet->manager->sceneObject());
    engine::Scenes::DontDestroyOnLoad(wallet->emitter->sceneObject());
    medal = dynamic_cast<CurrencySO*>(engine::Content::FindAsset("pvp/medal"));
    // The wallet's medal slot gets the content's own medal asset, the one the tests set through
    // `medal`.
    wallet->wallet->Set(CurrencyType::Medal, medal);
    road = dynamic_cast<TrophyRoadSO*>(engine::Content::FindAsset("pvp/trophy_road"));
    engine::Scenes::DontDestroyOnLoad(engine::Instantiate(*engine::Content::FindTemplate("templates/game")));
    // Stands in for the pack opening. Since the cards are granted while the event is being
    // dispatched, the balances are already changed when TryClaim returns, and a test can check
    // them without running a frame.
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this,
                                     [this](const ObjectArray& payload) {
                                       unpacks.push_back(payload);
                                       // The pack opening grants every card inside the request's dispatch.
                                       for (const auto& card : std::any_cast<GachaCardList>(payload[0]))
                                         card->GrantReward();
                                     });
    GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this, [this] { ++opened; });
    GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, this,
                                     [this](const ObjectArray& payload) { acquired.push_back(payload); });
  }
  /// The app closed and started again on the same data folder.
  void Restart() {
    wallet.reset();
    engine::World::Reset();
    // The records start empty again, so whatever a test finds in them after a restart was sent by
    // the second run.
    unpacks.clear();
    acquired.clear();
    opened = 0;
    Start();
  }

  /// Loads a scene and lets its components start and the entry's check run.
  void Visit(SceneName scene) {
    TarnwickGames::GameManagement::SceneManager::LoadScene(scene);
    Frames(12);
  }

  // Both indexes count from zero. On the fixture's road (0, 0) is the milestone of 40 medals, (0,
  // 1) of 80, (1, 0) of 150, (1, 1) of 200 without a reward, and (2, 0) of 400. After Restart,
  // call this again instead of keeping an older reference, since Start looks the road up anew.
  TrophyRoadSO::Milestone& MilestoneAt(size_t section, size_t index) {
    return road->ArenaSections()[section].Milestones()[index];
  }
  // Returns the asset itself and not a copy, which lets the tests compare its address with the
  // arena held by the chosen-arena variable.
  PvPArenaSO& Arena(const char* name) {
    return *dynamic_cast<PvPArenaSO*>(engine::Content::FindAsset(std::string("pvp/arenas/") + name));
  }
  /// An object of the button, active or not.
  engine::SceneObject& Button(const std::string& path) {
    // The path starts below the button: "Badge/Count" stands for "Trophy Road Button/Badge/Count"
    // under the Canvas. A scene with that Canvas has to be loaded first.
    return engine::SceneObject::Find("Canvas")->transform().Find("Trophy Road Button/" + path)->sceneObject();
  }

  // Declared first and therefore destroyed last, after the members that may still use files in it.
  // It also survives Restart, which is how saved state reaches the second run.
  engine::testing::TempFolder folder;
  std::unique_ptr<testing_support::CurrencyWallet> wallet;
  CurrencySO* medal = nullptr;
  TrophyRoadSO* road = nullptr;
  std::vector<ObjectArray> unpacks;
  std::vector<ObjectArray> acquired;
  int opened = 0;
  ContentResolver content;
};

TEST_F(TrophyRoadTest, EveryPieceOfTheRoadIsPlacedFromContent) {
  const std::vector<std::string> errors = engine::Content::Check();
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TrophyRoadTest, ArenasUnlockByTheBalanceAndMilestonesByTheHighestMedalsEverReached) {
  // 150 lies exactly on the third threshold: a milestone counts as reached at its amount, not
  // above it.
  medal->setValue(150);
  road->Load();
  const bool expected[] = {true, true, true, false, false};  // 40, 80, 150, 200, 400
  // EXPECT_EQ evaluates its arguments once, so the increment inside it is sound. The message is
  // built afterwards and shows the position counted from one.
  size_t i = 0;
  for (auto& section : road->ArenaSections())
    for (auto& milestone : section.Milestones()) EXPECT_EQ(milestone.Unlocked(), expected[i++]) << i;
  EXPECT_EQ(road->GetClaimableCount(), 3);

  // Silver begins at 100 medals and gold at 300, so a balance of 150 unlocks silver alone, marks
  // it as new and makes it the chosen arena.
  road->TryUnlockingArenas();
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(Arena("silver")));
  EXPECT_TRUE(ItemSOHelper::IsNew(Arena("silver")));
  EXPECT_FALSE(ItemSOHelper::IsUnlocked(Arena("gold")));
  EXPECT_EQ(road->CurrentChosenArena()->value().get(), &Arena("silver"));

  // 90 is below silver's 100 and below the milestone of 150, yet neither is locked again.
  medal->setValue(90);  // a lost match: what was reached stays
  road->TryUnlockingArenas();
  EXPECT_FALSE(road->TryUnlockMilestones(true));
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(Arena("silver")));
  EXPECT_TRUE(MilestoneAt(1, 0).Unlocked());
  EXPECT_EQ(road->HighestAchievedMedals(), 150);

  int announced = 0;
  MilestoneAt(1, 1).OnUnlocked.Subscribe(this, [&] { ++announced; });
  MilestoneAt(2, 0).OnUnlocked.Subscribe(this, [&] { ++announced; });
  medal->setValue(320);
  // The result tells whether this call unlocked something. The second call at the same balance
  // finds nothing new, returns false and raises no further event.
  EXPECT_TRUE(road->TryUnlockMilestones(true));
  EXPECT_FALSE(road->TryUnlockMilestones(true));
  EXPECT_EQ(announced, 1) << "200 is reached, 400 is not";
  // 40, 80 and 150 are still unclaimed, which makes three.
  EXPECT_EQ(road->GetClaimableCount(), 3) << "the milestone of 200 carries no reward";
  road->TryUnlockingArenas();
  EXPECT_EQ(road->CurrentChosenArena()->value().get(), &Arena("gold"));
}

// Progress is the medals above the arena's threshold divided by the distance to the next one. For
// silver, 200 medals give (200 - 100) / (300 - 100) = 0.5; 90 would fall below zero and becomes 0,
// and 400 would give 1.5 and becomes 1.
TEST_F(TrophyRoadTest, ProgressRunsBetweenAnArenasThresholdAndTheNextOnes) {
  struct Case {
    const char* arena;
    float current, highest;
    bool exists;
    float expectedCurrent, expectedHighest;
  };
  const Case cases[] = {
      {"bronze", 50, 80, true, 0.5f, 0.8f},     // 0 to 100
      {"silver", 200, 250, true, 0.5f, 0.75f},  // 100 to 300
      {"silver", 90, 400, true, 0, 1},          // clamped
      {"gold", 350, 400, false, 0, 0},          // the last arena has no next threshold
  };
  // The highest medals follow the balance upward only, so the cases rise.
  for (const Case& test : cases) {
    // The first value raises the highest medals, the second then lowers the balance alone. In the
    // other order the balance would end at the highest value.
    medal->setValue(test.highest);
    medal->setValue(test.current);
    // Starting from -1 shows that both outputs are written even when the call returns false: the
    // gold case and the null arena below expect zeros.
    float current = -1, best = -1;
    EXPECT_EQ(road->TryGetArenaProgressValues(&Arena(test.arena), current, best), test.exists) << test.arena;
    EXPECT_FLOAT_EQ(current, test.expectedCurrent) << test.arena << " at " << test.current;
    EXPECT_FLOAT_EQ(best, test.expectedHighest) << test.arena << " at " << test.highest;
  }
  for (const auto& section : road->ArenaSections())
    EXPECT_EQ(road->GetArenaRequiredAmount(section), section.GetRequiredMedals());
  float current = -1, best = -1;
  EXPECT_FALSE(road->TryGetArenaProgressValues(nullptr, current, best));
  EXPECT_EQ(current + best, 0);
}

TEST_F(TrophyRoadTest, AClaimHandsItsCardsToThePackOpeningAndStaysClaimedAfterARestart) {
  // 100 medals unlock the milestones of 40 and 80 but not the one of 150. The main scene is loaded
  // because claiming needs its card generator.
  medal->setValue(100);
  Visit(SceneName::MainScene);
  TrophyRoadSO::Milestone& first = MilestoneAt(0, 0);
  ASSERT_TRUE(first.Unlocked());
  EXPECT_FALSE(MilestoneAt(1, 0).TryClaim()) << "locked";
  int claimed = 0;
  first.OnClaimed.Subscribe(this, [&] { ++claimed; });

  // Loading the road writes no file, so the one found after the claim comes from the claim.
  EXPECT_FALSE(fs::exists(folder / "trophy_road.save"));
  EXPECT_TRUE(first.TryClaim());
  EXPECT_TRUE(fs::exists(folder / "trophy_road.save")) << "saved with the claim, not at the next pause";
  ASSERT_EQ(unpacks.size(), 1u);
  // The request has three slots: the list of cards, then two that are present but hold no value.
  ASSERT_EQ(unpacks[0].size(), 3u);
  EXPECT_EQ(std::any_cast<GachaCardList>(unpacks[0][0]).size(), 2u);
  EXPECT_FALSE(unpacks[0][1].has_value());
  EXPECT_FALSE(unpacks[0][2].has_value());
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(wallet->Balance(CurrencyType::Standard), 100);
  EXPECT_EQ(wallet->Balance(CurrencyType::Premium), 5);
  // One event arrives per granted card, each naming the place and the item the currency came from.
  ASSERT_EQ(acquired.size(), 2u);
  EXPECT_EQ(std::any_cast<ResourceLocation>(acquired[0][2]), ResourceLocation::TrophyRoad);
  EXPECT_EQ(std::any_cast<std::string>(acquired[0][3]), "trophy_road");
  EXPECT_FALSE(first.TryClaim());
  EXPECT_EQ(unpacks.size(), 1u);
  // Two milestones were unlocked and one is claimed, which leaves one.
  EXPECT_EQ(road->GetClaimableCount(), 1);

  Restart();  // without a pause: the claim was saved with its cards
  Visit(SceneName::MainScene);
  EXPECT_TRUE(MilestoneAt(0, 0).Claimed());
  EXPECT_TRUE(MilestoneAt(0, 1).Unlocked());
  EXPECT_FALSE(MilestoneAt(0, 1).Claimed());
  EXPECT_EQ(road->GetClaimableCount(), 1);
  EXPECT_FALSE(MilestoneAt(0, 0).TryClaim());
  EXPECT_TRUE(unpacks.empty());
  EXPECT_EQ(wallet->Balance(CurrencyType::Standard), 100) << "kept in the preferences";
}

TEST_F(TrophyRoadTest, AMilestoneWithoutCardsToHandOutCannotBeClaimed) {
  medal->setValue(250);
  road->Load();
  TrophyRoadSO::Milestone& bare = MilestoneAt(1, 1);  // 200 medals, no reward
  ASSERT_TRUE(bare.Unlocked());
  EXPECT_FALSE(bare.GetCards());
  EXPECT_FALSE(bare.TryClaim());
  // A refused claim must not mark the milestone.
  EXPECT_FALSE(bare.Claimed());
  EXPECT_FALSE(MilestoneAt(0, 0).TryClaim()) << "no card generator in the scene: no cards";
  EXPECT_TRUE(unpacks.empty());
}

TEST_F(TrophyRoadTest, AShorterSaveReadsTheRestAsUnclaimedAndACorruptOneIsMovedAsideForTheDefault) {
  medal->setValue(500);
  // The states are kept one per milestone in road order, so this list covers only the milestone of
  // 40.
  road->data()->milestoneStates = {{true}};  // a save from when the road had one milestone
  road->Save();
  Restart();
  road->Load();
  EXPECT_TRUE(MilestoneAt(0, 0).Claimed());
  EXPECT_FALSE(MilestoneAt(2, 0).Claimed());
  // 500 medals unlock all five; one is claimed and the one of 200 has no reward, so three remain.
  EXPECT_EQ(road->GetClaimableCount(), 3);

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // restart reads it.
  std::ofstream(folder / "trophy_road.save", std::ios::trunc) << "not a save file";
  Restart();
  road->Load();
  EXPECT_TRUE(Logged(engine::LogType::Error, "moved aside"));
  EXPECT_FALSE(MilestoneAt(0, 0).Claimed());
  // The default holds one state for each of the road's five milestones.
  EXPECT_EQ(road->data()->milestoneStates.size(), 5u);
  int aside = 0;
  // Adds one for each file whose name begins like the save's without being the save itself;
  // exactly one such copy may exist.
  for (const auto& file : fs::directory_iterator(folder.path()))
    aside += file.path().filename().string().starts_with("trophy_road.save") &&
             file.path() != folder / "trophy_road.save";
  EXPECT_EQ(aside, 1);
}

TEST_F(TrophyRoadTest, AnEmptyRoadHasNothingToUnlockClaimOrShow) {
  // This road has no arena sections but uses the same content variables as the fixture's road.
  auto empty = engine::Assets::Make<TrophyRoadSO>();
  engine::ReadFields(
      *empty,
      engine::ParseYaml("m_SaveFileName: empty.save\ncurrentChosenArenaVariable: pvp/chosen_arena\n"
                        "currentHighestArenaVariable: pvp/highest_arena\ncurrentMedals: pvp/medal\n"
                        "highestAchievedMedals: pvp/highest_medals",
                        "empty.yaml"),
      &content);
  empty->Load();
  EXPECT_TRUE(empty->data()->milestoneStates.empty());
  EXPECT_FALSE(empty->TryUnlockMilestones(true));
  EXPECT_EQ(empty->GetClaimableCount(), 0);
  EXPECT_FALSE(empty->ExistsUnlockable());
  float current = -1, best = -1;
  EXPECT_FALSE(empty->TryGetHighestArenaProgressValues(current, best));
  empty->TryUnlockingArenas();
  EXPECT_EQ(empty->CurrentChosenArena()->value().get(), &Arena("bronze"));
}

TEST_F(TrophyRoadTest, ComingBackFromPvPWithANewMilestoneOpensTheRoadAndReportsItOnce) {
  Visit(SceneName::MainScene);
  EXPECT_FALSE(Entry::BackFromPvP());

  Visit(SceneName::PvP);
  // Set while the PvP scene is loaded, so the main scene's entry is the first to find it. 90
  // passes 40 and 80 together: the road opens once, but two milestones are reported.
  medal->setValue(90);  // two matches won
  Visit(SceneName::MainScene);
  EXPECT_TRUE(Entry::BackFromPvP());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(MilestoneAt(0, 0).Unlocked() && MilestoneAt(0, 1).Unlocked());
  const auto reported = testing_support::DesignEvents();
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_TRUE(reported[0].starts_with("TrophyRoad:Trophy_40:"));
  EXPECT_TRUE(reported[1].starts_with("TrophyRoad:Trophy_80:"));

  Visit(SceneName::PvP);
  // 60 stays under the highest value of 90, so coming back from PvP is not enough to open the
  // road.
  medal->setValue(60);  // lost one: nothing new
  Visit(SceneName::MainScene);
  EXPECT_EQ(opened, 1);

  Visit(SceneName::Characters);
  medal->setValue(160);  // reached without a PvP visit: unlocked silently, not reported, not opened
  Visit(SceneName::MainScene);
  EXPECT_FALSE(Entry::BackFromPvP());
  EXPECT_TRUE(MilestoneAt(1, 0).Unlocked());
  EXPECT_EQ(opened, 1);
  // Still the two events from the first return.
  EXPECT_EQ(testing_support::DesignEvents().size(), 2u);
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(Arena("silver")));
}

TEST_F(TrophyRoadTest, WithoutAnAnalyticsHubOrARoadTheEmitterSendsNothing) {
  engine::SceneObject& object = engine::SceneObject::Create("Emitter");
  {
    engine::InstantiationScope scope;
    engine::ReadFields(object.AddComponent<TrophyRoadAnalyticsEmitter>(),
                       engine::ParseYaml("m_TrophyRoadSO: pvp/trophy_road", "emitter.yaml"), &content);
    object.AddComponent<TrophyRoadAnalyticsEmitter>();  // no road: hooks nothing
  }
  Frames(1);
  // Unlocked directly, without medals, to raise the event the emitter listens for.
  MilestoneAt(0, 0).SetUnlocked(true);
  EXPECT_TRUE(testing_support::DesignEvents().empty());
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(MilestoneAt(0, 0).OnUnlocked.ListenerCount(), 0u) << "a milestone is reported once";
}

TEST_F(TrophyRoadTest, TheButtonShowsTheMedalsTheFillsAndTheClaimableBadgeAndRefreshesWhenTheRoadCloses) {
  Visit(SceneName::MainScene);
  auto* count = Button("Badge/Count").GetComponent<engine::Text>();
  engine::SceneObject& badge = Button("Badge");
  EXPECT_FALSE(badge.activeSelf()) << "nothing to claim";
  EXPECT_EQ(Button("Medals").GetComponent<engine::Text>()->text(), "0 medals");

  const ObjectArray nothing;
  medal->setValue(90);
  road->TryUnlockMilestones(false);
  // The button refreshes on this event, so the test sends it after changing the medals; the road
  // itself is never opened here.
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed, nothing);
  EXPECT_TRUE(badge.activeSelf()) << "back once a milestone is claimable";
  EXPECT_EQ(count->text(), "2");
  EXPECT_EQ(Button("Medals").GetComponent<engine::Text>()->text(), "90 medals");
  // 90 of the 100 medals needed for silver.
  EXPECT_FLOAT_EQ(Button("Current").GetComponent<engine::Image>()->fillAmount(), 0.9f);

  // Both unlocked milestones are claimed, so the count falls to zero and the next refresh hides
  // the badge.
  MilestoneAt(0, 0).TryClaim();
  MilestoneAt(0, 1).TryClaim();
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed, nothing);
  EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
