/*
 * Two components subscribe to the level loop's StateChanged and turn its changes into calls on an
 * analytics hub. The template's emitter sends everything from that handler and compares session
 * pointers to tell a resume from a start. The game's emitter uses the Playing state to find the
 * level's controller and subscribe to it, so its start and completion reports follow the level's
 * own events, while its failure report follows GameEnded. Both get the level's position from the
 * session's asset, and both drop a report while their hub has no instance.
 */
#include "gameplay/levels/level_analytics_emitters.h"

#include "engine/core/scene_object.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/level_end_effects.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_game_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_events.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"

using State = TarnwickGames::StateGameController::State;
using namespace TarnwickGames::Analytics;
using namespace QelAnalyticsEvents;

namespace {

// Without a session the search is for null, which gives -1 unless the list holds an empty entry.
int ListIndex(const TarnwickGames::StateGameController& loop) {
  const TarnwickGames::GameSession* session = loop.CurrentSession();
  return loop.LevelStorage()->GetLevelIndex(session ? session->LevelAsset() : nullptr);
}

}  // namespace

namespace TarnwickGames::Template {

void StateBasedAnalyticsEmitter::Serialize(engine::Archive& archive) {
  archive.Field("gameController", gameController);
}

void StateBasedAnalyticsEmitter::Validate() {
  // A reference set in content wins. OnCreate uses gameController without a check, so it must be
  // filled by then, from content or from this lookup.
  if (!gameController) gameController = GetComponent<TarnwickGames::StateGameController>();
}

void StateBasedAnalyticsEmitter::OnCreate() {
  gameController->StateChanged.Subscribe(this, &StateBasedAnalyticsEmitter::HandleStateChanged);
}

int StateBasedAnalyticsEmitter::LevelIndex() const { return ListIndex(*gameController); }

void StateBasedAnalyticsEmitter::HandleStateChanged() {
  const State state = gameController->CurrentState();
  // A resumed level was reported when it started.
  const TarnwickGames::GameSession* session = gameController->CurrentSession();
  // Compared before the next line overwrites m_PausedSession. Pausing session A stores A, so
  // Playing with A counts as a resume, while Playing with a new session B counts as a start.
  const bool resumed = state == State::Playing && session && session == m_PausedSession;
  // Any state other than Pause forgets the session, so a later Playing is reported again.
  m_PausedSession = state == State::Pause ? session : nullptr;
  AnalyticsManager* hub = AnalyticsManager::Instance();
  // Returning only here keeps the pause tracking up to date even while there is no hub.
  if (!hub || resumed) return;
  if (state == State::Playing) {
    LevelStartedEvent::LevelStarted(*hub, LevelIndex());
  } else if (state == State::GameEnded) {
    // An ended session without a level controller counts as not won and is reported as failed.
    if (IsCurrentLevelWon(*gameController)) {
      LevelAchievedEvent::LevelAchieved(*hub, LevelIndex());
    } else {
      LevelFailedEvent::LevelFailed(*hub, LevelIndex());
    }
  }
}

}  // namespace TarnwickGames::Template

void DVStateBasedEventEmitter::Serialize(engine::Archive& archive) {
  archive.Field("gameController", gameController);
}

void DVStateBasedEventEmitter::Validate() {
  if (!gameController) gameController = GetComponent<TarnwickGames::StateGameController>();
}

void DVStateBasedEventEmitter::OnCreate() {
  gameController->StateChanged.Subscribe(this, &DVStateBasedEventEmitter::HandleStateChanged);
}

int DVStateBasedEventEmitter::LevelNumber() const { return ListIndex(*gameController) + 1; }

void DVStateBasedEventEmitter::HandleStateChanged() {
  const State state = gameController->CurrentState();
  if (state == State::Playing) {
    // The level just loaded; the previous one awaits destruction and is not found.
    auto* level = engine::SceneObject::FindObjectOfType<CustomLevelController>();
    // Resuming a paused level finds the same one: it was reported and is heard already.
    if (!level || level == customLevelController.get()) return;
    // Remembering the level lets the check above recognise a resume; otherwise each resume would
    // subscribe again and double the reports.
    customLevelController = level;
    // The lambda drops the controller that the event carries. The subscription has to be in place
    // before the level raises LevelStarted, or the start goes unreported.
    level->LevelStarted.Subscribe(this, [this](TarnwickGames::LevelController&) { HandleLevelStarted(); });
    level->OnAllEnemiesCleared.Subscribe(this, &DVStateBasedEventEmitter::HandleAllEnemiesCleared);
  } else if (state == State::GameEnded && !IsCurrentLevelWon(*gameController)) {
    // A won level sends nothing here, as its completion is reported when its enemies are cleared.
    if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance())
      LevelProgressionEvent::LevelFailed(*hub, LevelNumber());
  }
}

void DVStateBasedEventEmitter::HandleLevelStarted() {
  if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance())
    LevelProgressionEvent::LevelStarted(*hub, LevelNumber());
}

void DVStateBasedEventEmitter::HandleAllEnemiesCleared() {
  if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance())
    LevelProgressionEvent::LevelArchived(*hub, LevelNumber());
}
