/*
 * Runs a level from events: the play button starts it, and defeats reported by the guards and the
 * player decide how it goes on. OnCreate makes the subscriptions from the lists as they stand at
 * that moment. Defeats are counted against the size of the guard list, and both EndLevel overloads
 * share m_HasEnded, which keeps the first outcome.
 */
#include "gameplay/levels/custom_level_controller.h"

#include "engine/core/input.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/player/player_character_controller.h"

using Kestrune::Events::GameEventHandler;

void CustomLevelController::Serialize(engine::Archive& archive) {
  archive.Field("m_LevelReward", m_LevelReward);
  archive.Field("m_IsBossLevel", m_IsBossLevel);
  archive.Field("m_BossSkinSO", m_BossSkinSO);
  archive.Field("m_NPCList", m_NPCList);
  archive.Field("m_Player", m_Player);
}

CharacterSkinSO* CustomLevelController::BossSkinSO() const { return m_BossSkinSO.get(); }
PlayerCharacterController* CustomLevelController::Player() const { return m_Player.get(); }

void CustomLevelController::SetDesign(int levelReward, bool isBossLevel, CharacterSkinSO* bossSkin) {
  m_LevelReward = levelReward;
  m_IsBossLevel = isBossLevel;
  m_BossSkinSO = bossSkin;
}

// Needs to run before OnCreate, which subscribes to the characters once; a guard put in later
// would not be heard and so not counted.
void CustomLevelController::SetCharacters(std::vector<engine::Ref<NPCCharacterController>> guards,
                                          PlayerCharacterController* player) {
  m_NPCList = std::move(guards);
  m_Player = player;
}

// The check comes before the state is written; otherwise a late call could turn a finished loss
// into a win even though the level does not end again.
void CustomLevelController::EndLevel(State outcome) {
  if (m_HasEnded) return;
  m_LevelState = outcome;
  EndLevel();
}

// Called directly on a running level, it leaves the state at Playing, so IsVictory is false.
void CustomLevelController::EndLevel() {
  if (m_HasEnded) return;
  // Set before the base class runs, so a further call made while the level is ending returns at
  // once.
  m_HasEnded = true;
  LevelController::EndLevel();
}

void CustomLevelController::OnCreate() {
  for (const engine::Ref<NPCCharacterController>& guard : m_NPCList) {
    if (guard) guard->OnCharacterDefeated.Subscribe(this, &CustomLevelController::HandleNPCDefeated);
  }
  if (m_Player) m_Player->OnCharacterDefeated.Subscribe(this, &CustomLevelController::HandlePlayerDefeated);
  GameEventHandler::AddActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                   &CustomLevelController::HandlePlayButtonClicked);
}

void CustomLevelController::OnDestroy() {
  GameEventHandler::RemoveActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                      &CustomLevelController::HandlePlayButtonClicked);
}

void CustomLevelController::OnFrame() {
  // A development shortcut, in every build: empties the level.
  if (!engine::Input::GetKeyDown(k_DevelopmentHitKey)) return;
  for (const engine::Ref<NPCCharacterController>& guard : m_NPCList) {
    if (guard) guard->Hit(k_DevelopmentHitDamage, engine::Vector3(0, 0, 1));
  }
}

void CustomLevelController::HandlePlayButtonClicked() { StartLevel(); }

void CustomLevelController::HandleNPCDefeated(DVCharacterController&) {
  ++m_DefeatedNPCCount;
  if (OnAnyEnemyDefeated.HasListeners()) OnAnyEnemyDefeated.Raise();
  // With three guards the first two defeats stop here and the third goes on.
  if (m_DefeatedNPCCount < int(m_NPCList.size())) return;
  // If the player is already dead when the last guard falls, the level is lost and
  // OnAllEnemiesCleared is not raised, so the exit gets no signal to open.
  if (m_Player && m_Player->IsDead()) {
    EndLevel(State::Lose);
    return;
  }
  // The level ends when the player walks into the opened exit.
  if (OnAllEnemiesCleared.HasListeners()) OnAllEnemiesCleared.Raise();
}

void CustomLevelController::HandlePlayerDefeated(DVCharacterController&) { EndLevel(State::Lose); }
