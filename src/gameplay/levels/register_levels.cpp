/*
 * Enters the level and screen classes in the type registry under fixed names, then adds the
 * content rule for levels. RegisterLevelsAndScreens is the way in; the two helpers are local to
 * this file and split the work between the level side and the screens. Each name is a string
 * written by hand beside its C++ type, so renaming a class leaves its registered name as it was,
 * and whatever refers to that name depends on the string staying the same.
 */
#include "gameplay/levels/register_levels.h"

#include "engine/core/type_registry.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/dv_prefab_based_level_asset.h"
#include "gameplay/levels/joystick_character_control.h"
#include "gameplay/levels/level_analytics_emitters.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_content_rule.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_end_effects.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_based_game_loop_manager.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/levels/win_checker.h"
#include "gameplay/screens/boss_card_ui.h"
#include "gameplay/screens/enemy_remain_ui.h"
#include "gameplay/screens/game_over_ui.h"
#include "gameplay/screens/hud_bar_ui.h"
#include "gameplay/screens/infinity_animation_controller.h"
#include "gameplay/screens/joystick_visibility.h"
#include "gameplay/screens/level_progress_ui.h"
#include "gameplay/screens/loading_ui.h"
#include "gameplay/screens/main_screen_ui.h"
#include "gameplay/screens/new_character_ui.h"
#include "gameplay/screens/state_ui_controller.h"
#include "gameplay/screens/world_space_ui.h"

namespace gameplay {
namespace {

void RegisterLevels() {
  using engine::TypeRegistry;
  using namespace TarnwickGames;
  // Namespaces and enclosing classes appear in the names with dots in place of the C++ double
  // colons.
  TypeRegistry::Enum<Kestrune::Events::LevelEventCode>("Kestrune.Events.LevelEventCode");
  TypeRegistry::Component<LevelController>("TarnwickGames.LevelController");
  TypeRegistry::Component<BaseLevelController>("BaseLevelController");

  // LevelAsset has pure virtual methods, so no object is of exactly this type; the list in
  // LevelStorage refers to derived assets through it.
  TypeRegistry::Asset<LevelAsset>("TarnwickGames.LevelAsset");
  TypeRegistry::Asset<PrefabBasedLevelAsset>("TarnwickGames.PrefabBasedLevelAsset");
  TypeRegistry::Asset<DVPrefabBasedLevelAsset>("DVPrefabBasedLevelAsset");
  // Both storage classes call their enum EndOfLevelBehaviour, but the types differ: this one has
  // two values, the one of DVLevelStorage has four. The owner's name in the string keeps them
  // apart.
  TypeRegistry::Enum<LevelStorage::EndOfLevelBehaviour>("TarnwickGames.LevelStorage.EndOfLevelBehaviour");
  TypeRegistry::Asset<LevelStorage>("TarnwickGames.LevelStorage");
  // The type of the m_EndLevelBehavior field that DVLevelStorage serializes.
  TypeRegistry::Enum<DVLevelStorage::EndOfLevelBehaviour>("DVLevelStorage.EndOfLevelBehaviour");
  TypeRegistry::Asset<DVLevelStorage>("DVLevelStorage");

  TypeRegistry::Enum<StateGameController::State>("TarnwickGames.StateGameController.State");
  // The returned entry is kept because the three methods below are attached to it.
  engine::TypeInfo& loop = TypeRegistry::Component<StateGameController>("TarnwickGames.StateGameController");
  // The compiler checks the method pointer but not the string, so a misspelt name would still
  // build.
  TypeRegistry::Method(loop, "Prepare", &StateGameController::Prepare);
  TypeRegistry::Method(loop, "Pause", &StateGameController::Pause);
  TypeRegistry::Method(loop, "Resume", &StateGameController::Resume);
  TypeRegistry::Component<DVStateGameController>("DVStateGameController");

  TypeRegistry::Enum<GameplayEventCode>("GameplayEventCode");
  // A second nested enum called State; the owner's name again separates it from the loop's.
  TypeRegistry::Enum<CustomLevelController::State>("CustomLevelController.State");
  TypeRegistry::Component<CustomLevelController>("CustomLevelController");
  TypeRegistry::Component<WinChecker>("WinChecker");

  using namespace TarnwickGames::Template;
  // The using-directive above lets the template's classes be written without their namespace, but
  // their strings still spell it out. DVStateBasedEventEmitter is declared outside any namespace
  // and so has a bare name.
  TypeRegistry::Component<StateBasedGameLoopManager>("TarnwickGames.Template.StateBasedGameLoopManager");
  TypeRegistry::Component<DVStateBasedGameLoopManager>("DVStateBasedGameLoopManager");
  TypeRegistry::Component<StateBasedAnalyticsEmitter>("TarnwickGames.Template.StateBasedAnalyticsEmitter");
  TypeRegistry::Component<DVStateBasedEventEmitter>("DVStateBasedEventEmitter");
  TypeRegistry::Component<StateBasedLevelEndSoundFX>("TarnwickGames.Template.StateBasedLevelEndSoundFX");
  TypeRegistry::Component<StateBasedWinParticleController>(
      "TarnwickGames.Template.StateBasedWinParticleController");
  TypeRegistry::Component<JoystickCharacterControl>("TarnwickGames.Template.JoystickCharacterControl");
}

// Follows the same naming scheme as RegisterLevels, with components and one enum but no assets.
void RegisterScreens() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::Template;
  TypeRegistry::Component<StateUIController>("TarnwickGames.Template.StateUIController");
  TypeRegistry::Component<DVStateUIController>("DVStateUIController");
  TypeRegistry::Component<GameOverUI>("TarnwickGames.Template.GameOverUI");
  TypeRegistry::Component<DVGameOverUI>("DVGameOverUI");

  TypeRegistry::Enum<LevelProgressNodeState>("LevelProgressNodeState");
  TypeRegistry::Component<LevelProgressNodeUI>("LevelProgressNodeUI");
  TypeRegistry::Component<LevelProgressUI>("LevelProgressUI");
  TypeRegistry::Component<BossCardUI>("BossCardUI");
  TypeRegistry::Component<BossCardUIManager>("BossCardUIManager");
  // Kept so that Hide can be attached by name; it is the only method registered for a screen class
  // here.
  engine::TypeInfo& newCharacter = TypeRegistry::Component<NewCharacterUI>("NewCharacterUI");
  TypeRegistry::Method(newCharacter, "Hide", &NewCharacterUI::Hide);
  TypeRegistry::Component<NewCharacterSpawner>("NewCharacterSpawner");

  TypeRegistry::Component<MainScreenUI>("MainScreenUI");
  TypeRegistry::Component<SettingButtonUI>("SettingButtonUI");
  TypeRegistry::Component<JoystickVisibility>("JoystickVisibility");
  TypeRegistry::Component<DVVirtualJoystickVisual>("DVVirtualJoystickVisual");
  TypeRegistry::Component<InfinityAnimationController>("InfinityAnimationController");
  TypeRegistry::Component<EnemyRemainUI>("EnemyRemainUI");
  TypeRegistry::Component<HUDBarUI>("HUDBarUI");
  TypeRegistry::Component<WorldSpaceUI>("WorldSpaceUI");
  TypeRegistry::Component<LoadingUI>("LoadingUI");
}

}  // namespace

// The content rule recognises a level by its CustomLevelController, a type that RegisterLevels has
// already entered by the time the rule is added.
void RegisterLevelsAndScreens() {
  RegisterLevels();
  RegisterScreens();
  AddLevelContentRule();
}

}  // namespace gameplay
