// The contract screen of the game's content after a run that ended between a boss's win and his
// contract: the first boss's card is still on top when the second boss is beaten, and the boss beaten is
// the one unlocked and paid, while the first boss's card waits for his level to be won again.
#include <gtest/gtest.h>

#include <string>

#include "economy/currency/currency_manager.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/player_prefs.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/screens/boss_card_ui.h"
#include "support/game_content.h"

namespace {

using engine::SceneObject;

class BossContractTest : public testing_support::GameContentTest {
 protected:
  static CharacterSkinSO& Skin(const char* name) {
    return *dynamic_cast<CharacterSkinSO*>(engine::Content::FindAsset(std::string("items/skins/") + name));
  }
  static float Alpha(const std::string& path) {
    return SceneObject::Find(path)->GetComponent<engine::CanvasGroup>()->alpha();
  }
  static void Press(const std::string& path) {
    SceneObject::Find(path)->GetComponent<engine::Button>()->Press();
  }
  /// Starts play, takes every guard down and walks the player into the opened exit.
  void WinTheLevel() {
    engine::Input::PointerDown({270, 200});
    Frames(2);
    engine::Input::PointerMove({300, 260});
    Frames(3);
    engine::Input::PointerUp();
    Frames(25);
    auto* level = SceneObject::FindObjectOfType<CustomLevelController>();
    for (const engine::Ref<NPCCharacterController>& guard : level->NPCList())
      guard->OnCharacterDefeated.Raise(*guard);
    Frames(30);
    const engine::Vector3 exit = level->transform().Find("Exit")->position();
    // The player's body rides apart from its object; the exit's trigger lies just inside its doorway.
    level->Player()->CharacterMovementController()->RB()->setPosition(exit + engine::Vector3(0, 0, -0.9f));
    Frames(60);
    ASSERT_TRUE(level->IsVictory());
  }
};

TEST_F(BossContractTest, TheBossBeatenIsPaidEvenWhenAnEarlierContractIsStillOnTop) {
  engine::PlayerPrefs::SetInt("PlayerAchievedLevel", 8);  // the tenth level is next; Rook was never paid
  ASSERT_NE(engine::Scenes::LoadSceneNow("MainScene"), nullptr);
  Frames(30);
  auto* bosses = SceneObject::FindObjectOfType<BossCardUIManager>();
  ASSERT_EQ(bosses->BossCards().size(), 3u);
  EXPECT_EQ(bosses->CurrentBossCard()->BossSkinSO(), &Skin("rook"));
  const float before = CurrencyManager::Instance()->Balance(CurrencyType::Standard);

  WinTheLevel();
  Frames(200);  // the track ticks the boss level off
  Press("Screens/Game Over/Win/Next");
  for (int frame = 0; frame < 300 && Alpha("Screens/Bosses") < 1; ++frame) Frames(1);
  Frames(300);  // stamp, reward, slide and the accept button
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(Skin("wisp")));
  EXPECT_FALSE(ItemSOHelper::IsUnlocked(Skin("rook")));
  EXPECT_EQ(CurrencyManager::Instance()->Balance(CurrencyType::Standard), before + 160 + 500);
  ASSERT_EQ(bosses->BossCards().size(), 2u);
  EXPECT_EQ(bosses->CurrentBossCard()->BossSkinSO(), &Skin("rook")) << "his card waits on top";
  EXPECT_EQ(bosses->BossCards().front()->BossSkinSO(), &Skin("marshal"));
}

}  // namespace
