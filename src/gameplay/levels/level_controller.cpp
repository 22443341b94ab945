/*
 * The four level calls only raise their event with the controller as its argument, so what a start
 * or an end brings about is left to the listeners. BaseLevelController ties the event bus's win
 * and lose codes to EndLevel from OnCreate until OnDestroy.
 */
#include "gameplay/levels/level_controller.h"

#include "engine/core/archive.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames {

void LevelController::StartLevel() { LevelStarted.Raise(*this); }
void LevelController::EndLevel() { LevelEnded.Raise(*this); }
void LevelController::PauseLevel() { LevelPaused.Raise(*this); }
void LevelController::ResumeLevel() { LevelResumed.Raise(*this); }

}  // namespace TarnwickGames

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::LevelEventCode;

void BaseLevelController::Serialize(engine::Archive& archive) { archive.Field("isVictory", isVictory); }

void BaseLevelController::OnWinLevel() {
  // Set before EndLevel, because listeners of LevelEnded may ask IsVictory while the event is
  // being raised.
  isVictory = true;
  EndLevel();
}

void BaseLevelController::OnLoseLevel() {
  isVictory = false;
  EndLevel();
}

void BaseLevelController::OnCreate() {
  GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, this, &BaseLevelController::OnWinLevel);
  GameEventHandler::AddActionEvent(LevelEventCode::OnLoseLevel, this, &BaseLevelController::OnLoseLevel);
}

void BaseLevelController::OnDestroy() {
  // Mirrors the registrations in OnCreate by code, object and method; a handler added there needs
  // its removal here.
  GameEventHandler::RemoveActionEvent(LevelEventCode::OnWinLevel, this, &BaseLevelController::OnWinLevel);
  GameEventHandler::RemoveActionEvent(LevelEventCode::OnLoseLevel, this, &BaseLevelController::OnLoseLevel);
}
