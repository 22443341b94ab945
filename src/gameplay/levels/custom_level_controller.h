#pragma once
// CustomLevelController: the game's level, at the root of every level template. The level starts when
// play begins on the main screen; every guard taken down is counted; the player's death loses the level;
// when the last guard is down the exit opens, and walking through it wins. It also carries the level's
// design data that screens read without playing it: the reward, the boss flag and the boss's skin.
//
// A level ends once: the first outcome is final, so a death while the exit's doors close stays a loss.

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "gameplay/levels/level_controller.h"

class CharacterSkinSO;
class DVCharacterController;
class NPCCharacterController;
class PlayerCharacterController;

/// Raised by the main screen when play begins; payload: an empty array.
ENGINE_ENUM(GameplayEventCode, int, OnPlayButtonClicked = 0)

ENGINE_ENUM(CustomLevelControllerState, int, Playing = 0, Win = 1, Lose = 2)

class CustomLevelController : public TarnwickGames::LevelController {
 public:
  using State = CustomLevelControllerState;

  /// The development key that hits every guard, and what it deals.
  static constexpr const char* k_DevelopmentHitKey = "W";
  static constexpr float k_DevelopmentHitDamage = 1000;

  /// After each guard taken down.
  engine::Event<> OnAnyEnemyDefeated;
  /// Once the last guard is down while the player lives.
  engine::Event<> OnAllEnemiesCleared;

  void Serialize(engine::Archive& archive) override;

  int LevelReward() const { return m_LevelReward; }
  bool IsBossLevel() const { return m_IsBossLevel; }
  CharacterSkinSO* BossSkinSO() const;
  State LevelState() const { return m_LevelState; }
  int RemainEnemyCount() const { return int(m_NPCList.size()) - m_DefeatedNPCCount; }
  const std::vector<engine::Ref<NPCCharacterController>>& NPCList() const { return m_NPCList; }
  PlayerCharacterController* Player() const;
  /// Whether the level has ended; it ends once.
  bool HasEnded() const { return m_HasEnded; }

  bool IsVictory() const override { return m_LevelState == State::Win; }
  /// Ends the level with this outcome, unless it has already ended.
  void EndLevel(State outcome);
  /// Ends the level with the outcome it has; later calls do nothing.
  void EndLevel() override;

  // Set up in code (tests, tools); content authors the fields.
  void SetDesign(int levelReward, bool isBossLevel, CharacterSkinSO* bossSkin);
  void SetCharacters(std::vector<engine::Ref<NPCCharacterController>> guards,
                     PlayerCharacterController* player);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  void HandleNPCDefeated(DVCharacterController& guard);
  void HandlePlayerDefeated(DVCharacterController& player);
  void HandlePlayButtonClicked();

  int m_LevelReward = 0;  // standard currency
  bool m_IsBossLevel = false;
  engine::Ref<CharacterSkinSO> m_BossSkinSO;
  State m_LevelState = State::Playing;
  std::vector<engine::Ref<NPCCharacterController>> m_NPCList;
  engine::Ref<PlayerCharacterController> m_Player;
  int m_DefeatedNPCCount = 0;
  bool m_HasEnded = false;
};
