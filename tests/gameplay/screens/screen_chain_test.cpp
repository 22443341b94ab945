// The level screen as content builds it, over stand-in levels whose guards and player never wake: the
// loop plays a level from the first drag to the end panel, the chain after it finishes even where a screen
// has nothing to show, a won level pays its reward and leads to the next, a lost one replays, a boss
// level unlocks its boss and shows the new character (one model, however many unlocks came first), a
// death while the exit closes loses the level, the exit wins for the player alone, and a pause and resume
// report nothing twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/dv_prefab_based_level_asset.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/screens/boss_card_ui.h"
#include "gameplay/screens/level_progress_ui.h"
#include "gameplay/screens/new_character_ui.h"
#include "gameplay/screens/state_ui_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using State = TarnwickGames::StateGameController::State;
using Words = std::vector<std::string>;

/// Hears the level reports of the game's hub.
class LevelReports : public TarnwickGames::Analytics::AnalyticsService,
                     public QelAnalyticsEvents::LevelProgressionEvent::ILogger {
 public:
  // One entry for each report, as status and level number in the order they came, so a test can
  // compare the whole history and catch a report that came twice.
  Words heard;
  // Other analytics events are dropped, so the list holds level progress alone.
  void SendEventLog(const std::string&, const TarnwickGames::Analytics::EventData&) override {}
  void LevelProgression(const std::string& status, int level) override {
    heard.push_back(status + " " + std::to_string(level));
  }
};

/// The game's content with the stand-in levels and the boss laid over it, copied once.
const fs::path& Content() {
  // Both statics are built on the first call and shared by the tests of this process. The folder
  // comes first because the second initializer copies into it and because statics are destroyed in
  // reverse order. The tests must treat the copy as read-only, since a change would carry over to
  // the next one.
  static engine::testing::TempFolder folder;
  static const fs::path content = [] {
    const fs::path source(DUSKVANE_SOURCE_DIR);
    fs::copy(source / "content", folder / "content", fs::copy_options::recursive);
    // The fixture goes on top of the game's content, so its files win where both have the same
    // path. Without overwrite_existing, the copy would throw at the first such file.
    fs::copy(source / "tests/gameplay/screens/fixture", folder / "content",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder / "content";
  }();
  return content;
}

class ScreenChainTest : public testing_support::WorldTest {
 protected:
  // The content is opened before any scene is loaded; TearDown closes it again, so each test
  // starts from a freshly opened copy.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(Content());
  }
  /// The level screen, after `achieved` levels won.
  void Start(int achieved = -1) {
    // The preference must be written before the scene loads, because the loop takes its level from
    // it. It holds the zero-based index of the last level won: -1 means none and starts level 0,
    // while 1 starts level 2.
    engine::PlayerPrefs::SetInt("PlayerAchievedLevel", achieved);
    ASSERT_NE(engine::Scenes::LoadSceneNow("MainScene"), nullptr);
    loop = SceneObject::FindObjectOfType<DVStateGameController>();
    ASSERT_NE(loop, nullptr);
    // The subscription comes after the load but before the 30 frames, which is early enough to
    // record Prepare and Playing as the first two entries.
    loop->StateChanged.Subscribe(loop, [this] { states.push_back(loop->CurrentState()); });
    // The logger has to be on the manager's list before the first drag, since that drag is what
    // sends "Start".
    reports = &SceneObject::Find("Analytics")->AddComponent<LevelReports>();
    QelAnalyticsManager::Instance()->services.push_back(reports);
    screens = SceneObject::FindObjectOfType<DVStateUIController>();
    screens->EndFlowAction.Subscribe(screens, [this] { ++flowsEnded; });
    Frames(30);
  }
  void TearDown() override {
    // A logged error fails the test even when its own expectations held, so the errors are read
    // before the base class tears the world down.
    for (const engine::LogEntry& error : Errors()) ADD_FAILURE() << error.message;
    // Input is global state; a pointer left down would otherwise reach the next test.
    engine::Input::Reset();
    engine::Content::Close();
    WorldTest::TearDown();
  }

  // Looked up anew on each call, because a replay or the next level puts another controller in the
  // scene. Hold the result only while the same level runs.
  CustomLevelController* Level() const { return SceneObject::FindObjectOfType<CustomLevelController>(); }
  int Achieved() const { return loop->PlayerAchievedLevel()->value(); }
  // Zero-based place in the storage of the asset that the session plays. The reports count from
  // one, so index 2 is heard as level 3.
  int LevelIndex() const { return loop->LevelStorage()->GetLevelIndex(loop->CurrentSession()->LevelAsset()); }
  float Alpha(const std::string& path) const {
    return SceneObject::Find(path)->GetComponent<engine::CanvasGroup>()->alpha();
  }
  engine::Button& Button(const std::string& path) const {
    return *SceneObject::Find(path)->GetComponent<engine::Button>();
  }
  float Balance() const { return CurrencyManager::Instance()->Balance(CurrencyType::Standard); }

  /// The first drag, low on the screen where no interface element is.
  void Drag() {
    // Press, move and release are spread over frames so that the game sees each of them as its own
    // step. The closing 25 frames let the play bars fade in fully, since tests expect an alpha of
    // exactly 1 right after the drag.
    engine::Input::PointerDown({270, 200});
    Frames(2);
    engine::Input::PointerMove({300, 260});
    Frames(3);
    engine::Input::PointerUp();
    Frames(25);
  }
  // Raises each guard's defeat event directly, with no weapon or damage involved. That is enough
  // to bring the counter to 0 and to open the exit.
  void DefeatGuards() {
    for (const engine::Ref<NPCCharacterController>& guard : Level()->NPCList())
      guard->OnCharacterDefeated.Raise(*guard);
  }
  void KillPlayer() {
    PlayerCharacterController* player = Level()->Player();
    player->OnCharacterDefeated.Raise(*player);
  }
  /// Moves the visitor tagged Player into the exit's trigger.
  void WalkIntoExit() {
    // The child is optional in the lookup, so a level without a visitor gives a null pointer and a
    // clear failure below instead of a crash.
    SceneObject* visitor =
        Level()->transform().Find("Visitor") ? &Level()->transform().Find("Visitor")->sceneObject() : nullptr;
    ASSERT_NE(visitor, nullptr);
    // The body is moved through physics and not by setting its transform, and the frames that
    // follow give the trigger time to notice it.
    visitor->GetComponent<engine::Rigidbody>()->MovePosition({0, 1, 3.1f});
    Frames(3);
  }
  // The order matters: the exit ignores the player until the guards are down and the doors have
  // opened. Walking in first would leave the level running.
  void Win() {
    DefeatGuards();
    Frames(30);  // the doors open in 0.3 s
    WalkIntoExit();
    Frames(60);  // they close behind the player, and the end panel fades in
  }
  /// Next, and the coins' flight to the bar.
  void CollectReward() {
    Button("Screens/Game Over/Win/Next").Press();
    Frames(240);
  }

  DVStateGameController* loop = nullptr;
  DVStateUIController* screens = nullptr;
  LevelReports* reports = nullptr;
  std::vector<State> states;
  // Counts how often the chain of screens after a level reported its end; it goes up once for each
  // level won and collected, and stays at 0 after a loss.
  int flowsEnded = 0;
};

TEST_F(ScreenChainTest, AWonLevelPaysItsRewardPassesTheEmptyScreensAndLeadsToTheNext) {
  Start(1);  // the boss of the second level lies behind
  EXPECT_EQ(states, (std::vector<State>{State::Prepare, State::Playing}));
  EXPECT_EQ(LevelIndex(), 2);
  EXPECT_EQ(Alpha("HUD/Track"), 0) << "no locked boss ahead";
  EXPECT_EQ(Alpha("HUD/Menu"), 1) << "the row of buttons before play";

  Drag();
  EXPECT_EQ(reports->heard, Words{"Start 3"});
  EXPECT_EQ(Alpha("HUD/Play"), 1);
  EXPECT_EQ(Alpha("HUD/Menu"), 0) << "no row of buttons over the play bars";
  EXPECT_EQ(SceneObject::Find("HUD/Play/Counter/Count")->GetComponent<engine::RichText>()->text(), "2");

  // Read before the win, so the later comparison covers everything paid from the victory to the
  // next level, and a second payment on the way would show.
  const float before = Balance();
  Win();
  EXPECT_EQ(states.back(), State::GameEnded);
  EXPECT_EQ(Achieved(), 2);
  EXPECT_EQ(Alpha("Screens/Game Over/Win"), 1);
  EXPECT_EQ(Alpha("Screens/Game Over/Lose"), 0);
  EXPECT_EQ(
      SceneObject::Find("Screens/Game Over/Win/Reward/Amount")->GetComponent<engine::RichText>()->text(),
      "+12.5K");
  EXPECT_EQ(reports->heard, (Words{"Start 3", "Complete 3"}));

  CollectReward();
  EXPECT_EQ(Balance(), before + 12500);
  EXPECT_EQ(flowsEnded, 1) << "the boss and new-character screens had nothing to show";
  EXPECT_FALSE(Button("Screens/Game Over/Win/Next").interactable()) << "the reward is paid once";
  EXPECT_EQ(Alpha("Screens/Game Over"), 0);
  // Past the end of the list a level is drawn at random, and remembered for its number.
  EXPECT_EQ(states.back(), State::Playing);
  // Two keys work together: one keeps the level number, 3, and the other the index drawn for it.
  // The level now playing must be the drawn one.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DVLevelStorage::k_PreviousLevelKey), 3);
  EXPECT_EQ(LevelIndex(), engine::PlayerPrefs::GetInt(DVLevelStorage::k_PreviousRandomIndexKey));
}

TEST_F(ScreenChainTest, ALostLevelReplaysTheSameLevelWithoutPaying) {
  Start();
  Drag();
  const float before = Balance();
  KillPlayer();
  Frames(40);
  EXPECT_EQ(Alpha("Screens/Game Over/Lose"), 1);
  EXPECT_EQ(Alpha("Screens/Game Over/Win"), 0);
  EXPECT_EQ(reports->heard, (Words{"Start 1", "Fail 1"}));

  // Kept only to compare addresses. The replay replaces the controller, so this pointer must not
  // be dereferenced after the press.
  CustomLevelController* lost = Level();
  Button("Screens/Game Over/Lose/Replay").Press();
  Frames(5);
  EXPECT_NE(Level(), lost);
  // Index 0 and an achieved level of -1 together show that the loss moved nothing forward.
  EXPECT_EQ(LevelIndex(), 0);
  EXPECT_EQ(Achieved(), -1);
  EXPECT_EQ(Balance(), before);
  EXPECT_EQ(flowsEnded, 0);
}

TEST_F(ScreenChainTest, ADeathWhileTheExitClosesLosesTheLevelOnce) {
  Start(1);
  Drag();
  int ended = 0;
  // Counts the endings, since the closing doors and the death could each end the level.
  Level()->LevelEnded.Subscribe(Level(), [&ended](TarnwickGames::LevelController&) { ++ended; });
  DefeatGuards();
  Frames(30);
  WalkIntoExit();
  KillPlayer();  // the doors are still closing
  // Long enough for the doors to finish closing, so a win arriving after the death would be caught
  // by the checks below.
  Frames(40);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Level()->IsVictory());
  EXPECT_EQ(Achieved(), 1);
  EXPECT_EQ(Alpha("Screens/Game Over/Lose"), 1);
  EXPECT_EQ(Alpha("Screens/Game Over/Win"), 0);
}

TEST_F(ScreenChainTest, TheExitOpensOnceTheGuardsAreDownAndWinsForThePlayerAloneOnceItsDoorsHaveShut) {
  Start(1);
  Drag();
  // The exit's parts are found by their path in the level, so renaming a child in the fixture
  // breaks these lookups.
  engine::Transform& exit = *Level()->transform().Find("Exit");
  engine::Transform& door = *exit.Find("Doors/Left Slot/Door");
  SceneObject& visitor = Level()->transform().Find("Visitor")->sceneObject();
  // In through the exit's trigger and back out.
  auto visit = [&](const char* tag) {
    // One body plays every visitor by changing its tag. It leaves the trigger again each time, so
    // that the next visit counts as a new entry.
    visitor.setTag(tag);
    visitor.GetComponent<engine::Rigidbody>()->MovePosition({0, 1, 3.1f});
    Frames(3);
    visitor.GetComponent<engine::Rigidbody>()->MovePosition({0, 1, -4});
    Frames(3);
  };
  EXPECT_FALSE(exit.Find("Beacon")->sceneObject().activeSelf());
  visit("Player");
  EXPECT_FALSE(Level()->HasEnded()) << "the trigger waits for the doors";

  DefeatGuards();
  Frames(30);  // 0.3 s
  EXPECT_TRUE(exit.Find("Beacon")->sceneObject().activeSelf());
  // The zero local position is the shut door; any other value means that it has moved open.
  EXPECT_NE(door.localPosition(), engine::Vector3(0, 0, 0));
  visit("Enemy");
  // These frames would be enough for the doors to shut, so their staying open shows that the enemy
  // did not start the closing.
  Frames(30);
  EXPECT_FALSE(Level()->HasEnded()) << "only the player wins";
  EXPECT_NE(door.localPosition(), engine::Vector3(0, 0, 0));

  visit("Player");
  // The visit itself takes six frames, fewer than the closing needs. The player has also stepped
  // out again by now, and the win still comes.
  EXPECT_FALSE(Level()->HasEnded()) << "the doors are still shutting";
  Frames(30);
  EXPECT_EQ(door.localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(Level()->HasEnded());
  EXPECT_TRUE(Level()->IsVictory());
}

TEST_F(ScreenChainTest, ABossLevelUnlocksItsBossPaysItAndShowsTheNewCharacter) {
  Start();
  // The lookup gives a general asset, so the cast both narrows the type and turns a wrong record
  // into null.
  auto* boss = dynamic_cast<CharacterSkinSO*>(engine::Content::FindAsset("items/skins/boss"));
  ASSERT_NE(boss, nullptr);
  auto* bosses = SceneObject::FindObjectOfType<BossCardUIManager>();
  ASSERT_EQ(bosses->BossCards().size(), 1u);
  EXPECT_EQ(bosses->CurrentBossCard()->BossSkinSO(), boss);

  EXPECT_GT(Alpha("HUD/Track"), 0) << "the boss lies ahead";
  Drag();
  Win();
  Frames(200);  // the track ticks the level off before the end panel shows
  CollectReward();
  EXPECT_EQ(flowsEnded, 1) << "the first level is no boss level";
  // An assertion, because everything below relies on the boss level, index 1, being the one that
  // plays.
  ASSERT_EQ(LevelIndex(), 1);
  auto* track = SceneObject::FindObjectOfType<LevelProgressUI>();
  EXPECT_EQ(track->LastBossIndex(), 1);
  EXPECT_GT(Alpha("HUD/Track"), 0) << "the boss lies ahead";
  EXPECT_EQ(track->CurrentNodeIndex(), 1);

  // Taken after the first level's reward has been collected, so only the boss level counts: 60 for
  // the level and 250 for the contract, 310 in all.
  const float before = Balance();
  Drag();
  Win();
  Frames(200);  // the track ticks the boss level off before the end panel shows
  EXPECT_EQ(Alpha("Screens/Game Over/Win"), 1);
  Button("Screens/Game Over/Win/Next").Press();
  // Waits for the boss screen to be fully visible rather than for a fixed time. The limit of 300
  // frames keeps a screen that never appears from hanging the test.
  for (int frame = 0; frame < 300 && Alpha("Screens/Bosses") < 1; ++frame) Frames(1);
  Frames(10);
  Button("Screens/Bosses/Accept").Press();  // shrunk to nothing, while the card is stamped
  Frames(300);                              // stamp, reward and the accept button
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*boss));
  EXPECT_EQ(Balance(), before + 60 + 250);
  EXPECT_EQ(flowsEnded, 1) << "the chain waits on the contract";
  Button("Screens/Bosses/Accept").Press();
  // The second tap must not push the chain past the new-character screen; the flow count of 1
  // checked below would show it.
  Button("Screens/Bosses/Accept").Press();
  Frames(30);
  auto* showcase = SceneObject::FindObjectOfType<NewCharacterUI>();
  EXPECT_EQ(showcase->RecentUnlockedSkin(), boss);
  auto* spawner = SceneObject::FindObjectOfType<NewCharacterSpawner>();
  ASSERT_NE(spawner->DisplayModel(), nullptr);
  // An engine reference turns false once its object is gone, which a raw pointer could not tell
  // after the claim.
  engine::Ref<CharacterSkin> model = spawner->DisplayModel();
  EXPECT_GT(Alpha("Screens/New Character"), 0);
  EXPECT_EQ(flowsEnded, 1);

  Button("Screens/New Character/Panel/Claim").Press();
  Frames(5);
  EXPECT_FALSE(model) << "claiming takes the model down";
  EXPECT_EQ(flowsEnded, 2);
  EXPECT_EQ(LevelIndex(), 2);
  EXPECT_EQ(track->LastBossIndex(), 1) << "the only boss is unlocked";
}

// Sends the unlock events by hand and opens the showcase directly, so no level has to be won to
// get two unlocks in a row.
TEST_F(ScreenChainTest, TwoUnlocksBeforeTheShowcaseLeaveOneModelWhichTheClaimTakesDown) {
  Start();
  engine::Transform& stand = SceneObject::Find("Main Camera/Showcase Stand")->transform();
  auto* manager = dynamic_cast<ItemSO*>(engine::Content::FindAsset("items/skin_manager#SkinManager"));
  for (const char* path : {"items/skins/rook", "items/skins/wisp"}) {
    auto* skin = dynamic_cast<ItemSO*>(engine::Content::FindAsset(path));
    ASSERT_NE(skin, nullptr);
    // The payload is positional: first the manager, then the skin. Both are wrapped as references
    // to ItemSO because std::any gives a value back only as the exact type stored.
    Kestrune::Events::GameEventHandler::Invoke(
        CharacterSkinEventCode::OnCharacterSkinUnlocked,
        Kestrune::Events::ObjectArray{std::any(engine::Ref<ItemSO>(manager)),
                                      std::any(engine::Ref<ItemSO>(skin))});
    // A frame after each event lets the earlier model be removed before the children are counted.
    Frames(1);
  }
  // Asserted rather than expected, since the first child is read just below.
  ASSERT_EQ(stand.childCount(), 1u) << "the later skin's model replaces the earlier one";
  auto* spawner = SceneObject::FindObjectOfType<NewCharacterSpawner>();
  ASSERT_NE(spawner->DisplayModel(), nullptr);
  EXPECT_EQ(stand.GetChild(0).sceneObject().name(), "WispSkin");

  auto* showcase = SceneObject::FindObjectOfType<NewCharacterUI>();
  showcase->Show();
  Frames(30);
  Button("Screens/New Character/Panel/Claim").Press();
  Frames(2);
  EXPECT_EQ(stand.childCount(), 0u) << "no model is left standing after the claim";
}

TEST_F(ScreenChainTest, PauseAndResumeBringTheJoystickAndCounterBackAndReportNothingTwice) {
  Start(1);
  Drag();
  Frames(10);
  loop->Pause();
  Frames(30);
  EXPECT_EQ(Alpha("HUD/Play"), 0);
  EXPECT_EQ(Alpha("HUD/Joystick"), 0);
  loop->Resume();
  Frames(30);
  EXPECT_EQ(Alpha("HUD/Play"), 1);
  EXPECT_EQ(Alpha("HUD/Joystick"), 1);
  // Alpha shows only that the joystick is visible; the component must be enabled as well to take
  // the next drag.
  EXPECT_TRUE(SceneObject::Find("HUD/Joystick")->GetComponent<VirtualJoyStick>()->enabled());
  DefeatGuards();
  Frames(2);
  EXPECT_EQ(SceneObject::Find("HUD/Play/Counter/Count")->GetComponent<engine::RichText>()->text(), "0");
  KillPlayer();
  Frames(5);
  // Defeating the guards already reports "Complete", before anyone reaches the exit, and the death
  // then adds "Fail". A listener subscribed again on resume would double one of these, and a
  // resume treated as a new start would add another "Start 3".
  EXPECT_EQ(reports->heard, (Words{"Start 3", "Complete 3", "Fail 3"}));
}

}  // namespace
