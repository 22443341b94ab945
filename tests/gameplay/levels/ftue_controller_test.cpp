// The tutorial in its own scene of the game's content: after the loading bar it waits for a drag, then
// for the player to hide on the rug, takes the joystick away for 3.8 s while the camera shows the knife,
// and after the pick-up and each guard's fall moves its hints on, reporting every step once. Once the
// tutorial is done nothing of it runs; a replay after a death starts again without a loading bar to wait
// for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/virtual_camera.h"
#include "framework/physics/contact_relays.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"
#include "support/game_content.h"

namespace {

using engine::SceneObject;
using Words = std::vector<std::string>;

/// Hears the tutorial reports of the game's hub.
class TutorialReports : public TarnwickGames::Analytics::AnalyticsService,
                        public QelAnalyticsEvents::FTUEEvent::ILogger {
 public:
  Words heard;
  void SendEventLog(const std::string&, const TarnwickGames::Analytics::EventData&) override {}
  void LogFTUEEvent(int status, const std::string& type) override {
    heard.push_back(std::to_string(status) + " " + type);
  }
};

class FTUEControllerTest : public testing_support::GameContentTest {
 protected:
  void Start() {
    ASSERT_NE(engine::Scenes::LoadSceneNow("FTUEScene"), nullptr);
    reports = &SceneObject::Find("Analytics")->AddComponent<TutorialReports>();
    QelAnalyticsManager::Instance()->services.push_back(reports);
  }

  CustomLevelController* Level() const { return SceneObject::FindObjectOfType<CustomLevelController>(); }
  PlayerCharacterController* Player() const { return Level()->Player(); }
  NPCCharacterController* Guard(int index) const { return Level()->NPCList().at(size_t(index)).get(); }
  bool Shown(const std::string& path) const {
    SceneObject* object = SceneObject::Find("Tutorial/" + path);
    return object && object->activeInHierarchy();
  }
  VirtualJoyStick& Joystick() const { return *SceneObject::FindObjectOfType<VirtualJoyStick>(); }
  float JoystickAlpha() const { return Joystick().GetComponent<engine::CanvasGroup>()->alpha(); }

  /// Holds a full-speed drag up the screen, from low on it, for `frames`.
  void DragUp(int frames) {
    engine::Input::PointerDown({270, 200});
    Frames(2);
    engine::Input::PointerMove({270, 400});
    Frames(frames);
  }
  void Lift() {
    engine::Input::PointerUp();
    Frames(2);
  }
  /// Walks up onto the rug and waits there until the tutorial has seen the player hide.
  void HideOnTheRug() {
    DragUp(30);
    for (int frame = 0; frame < 240 && !Player()->IsCamouflage(); ++frame) Frames(1);
    ASSERT_TRUE(Player()->IsCamouflage());
    Frames(1);
  }

  TutorialReports* reports = nullptr;
};

TEST_F(FTUEControllerTest, TheStepsComeInOrderAndEachIsReportedOnce) {
  Start();
  Frames(60);
  EXPECT_TRUE(reports->heard.empty()) << "the loading bar is still filling";
  Frames(60);
  EXPECT_EQ(reports->heard, Words{"0 Control"});
  EXPECT_FALSE(Shown("Pointers/Rug Pointer"));

  DragUp(1);
  EXPECT_EQ(reports->heard, (Words{"0 Control", "1 Control", "0 Camouflage"}));
  EXPECT_TRUE(Shown("Pointers/Rug Pointer"));
  Lift();

  NPCBehaviorTree* before = Guard(0)->sceneObject().GetComponents<NPCBehaviorTree>().at(0);
  NPCBehaviorTree* after = Guard(0)->sceneObject().GetComponents<NPCBehaviorTree>().at(1);
  EXPECT_TRUE(before->enabled());
  EXPECT_FALSE(after->enabled());
  HideOnTheRug();
  EXPECT_EQ(reports->heard.back(), "0 Kill");
  // The joystick and the player's control are gone while the camera shows the knife.
  EXPECT_FALSE(Shown("Pointers/Rug Pointer"));
  EXPECT_FALSE(before->enabled());
  EXPECT_TRUE(after->enabled());
  EXPECT_FALSE(Joystick().enabled());
  EXPECT_EQ(JoystickAlpha(), 0);
  EXPECT_FALSE(Player()->IsControllable());
  auto* camera = SceneObject::Find("Tutorial/Weapon View")->GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(camera->priority(), 0);
  Frames(61);
  EXPECT_EQ(camera->priority(), 999);
  EXPECT_FALSE(Shown("Weapon Box"));
  Frames(60);
  EXPECT_TRUE(Shown("Weapon Box"));
  EXPECT_TRUE(Shown("Pointers/Weapon Pointer"));
  Frames(48);
  EXPECT_EQ(camera->priority(), 0);
  EXPECT_FALSE(Player()->IsControllable());
  Frames(60);
  EXPECT_TRUE(Player()->IsControllable()) << "3.8 s in all";
  EXPECT_TRUE(Joystick().enabled());
  EXPECT_EQ(JoystickAlpha(), 1);
  Lift();

  // The stand's trigger is wired to the pick-up.
  SceneObject::Find("Tutorial/Weapon Box")->GetComponent<OnTriggerCallback>()->onTriggerEnterEvent.Invoke();
  Frames(1);
  ASSERT_NE(Player()->WeaponRecord(), nullptr);
  EXPECT_EQ(Player()->WeaponRecord()->assetPath(), "items/weapons/knife");
  EXPECT_FALSE(Shown("Weapon Box"));
  EXPECT_FALSE(Shown("Pointers/Weapon Pointer"));
  EXPECT_TRUE(Shown("Hints/Reach To Kill"));
  EXPECT_TRUE(Shown("Guards/Guard 1/Guard Pointer"));

  Guard(1)->OnCharacterDefeated.Raise(*Guard(1));
  Frames(1);
  EXPECT_FALSE(Shown("Hints/Reach To Kill")) << "any guard will do";
  EXPECT_FALSE(Shown("Guards/Guard 1/Guard Pointer"));
  EXPECT_FALSE(Shown("Hints/Kill All"));
  Guard(0)->OnCharacterDefeated.Raise(*Guard(0));
  Frames(1);
  EXPECT_TRUE(Shown("Hints/Kill All"));
  EXPECT_EQ(reports->heard,
            (Words{"0 Control", "1 Control", "0 Camouflage", "1 Camouflage", "0 Kill", "1 Kill"}));

  Level()->EndLevel(CustomLevelController::State::Win);
  EXPECT_FALSE(Shown("Hints/Kill All"));
}

TEST_F(FTUEControllerTest, ADoneTutorialShowsAndReportsNothingButStillHidesItsLastHint) {
  engine::PlayerPrefs::SetInt("TutorialDone", 1);
  Start();
  Frames(120);
  HideOnTheRug();
  Frames(240);
  EXPECT_TRUE(reports->heard.empty());
  EXPECT_FALSE(Shown("Pointers/Rug Pointer"));
  EXPECT_FALSE(Shown("Weapon Box"));
  EXPECT_TRUE(Player()->IsControllable());
  EXPECT_TRUE(Joystick().enabled());

  Level()->transform().Find("Hints/Kill All")->sceneObject().SetActive(true);
  ASSERT_TRUE(Shown("Hints/Kill All"));
  Level()->EndLevel(CustomLevelController::State::Lose);
  EXPECT_FALSE(Shown("Hints/Kill All"));
}

TEST_F(FTUEControllerTest, AReplayAfterADeathGoesOnWithoutABarToWaitFor) {
  Start();
  Frames(120);
  DragUp(10);
  Lift();
  EXPECT_TRUE(Shown("Pointers/Rug Pointer"));
  Player()->OnCharacterDefeated.Raise(*Player());
  Frames(40);
  SceneObject::Find("Screens/Game Over/Lose/Replay")->GetComponent<engine::Button>()->Press();
  Frames(30);
  ASSERT_FALSE(Shown("Pointers/Rug Pointer")) << "a new tutorial level";
  DragUp(1);
  EXPECT_TRUE(Shown("Pointers/Rug Pointer")) << "the filled bar is not waited for again";
  Lift();
  EXPECT_EQ(reports->heard, (Words{"0 Control", "1 Control", "0 Camouflage"})) << "nothing twice";

  // Without any bar the tutorial starts at once.
  engine::Destroy(SceneObject::Find("Loading"), true);
  Player()->OnCharacterDefeated.Raise(*Player());
  Frames(40);
  SceneObject::Find("Screens/Game Over/Lose/Replay")->GetComponent<engine::Button>()->Press();
  Frames(30);
  DragUp(1);
  EXPECT_TRUE(Shown("Pointers/Rug Pointer"));
  Lift();
}

}  // namespace
