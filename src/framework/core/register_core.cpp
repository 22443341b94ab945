/*
 * Ties the core to the engine: types and enums become known under fixed string names, two start-up
 * hooks are added, and a reset stage is added that drops the core's statics. RegisterCoreTypes
 * only hands over the addresses of the hooks and of ResetCoreStatics; the engine calls them later,
 * in their phase or stage. A new core static that must not outlive a world needs either a line in
 * ResetCoreStatics or a function passed to AddStaticReset.
 */
#include "framework/core/register_core.h"

#include "engine/core/application.h"
#include "engine/core/immediate_gui.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "framework/core/addressable_asset_manager.h"
#include "framework/core/common_coroutine.h"
#include "framework/core/coroutine_runner.h"
#include "framework/core/dont_destroy_on_load.h"
#include "framework/core/fps.h"
#include "framework/core/game_data_so.h"
#include "framework/core/game_manager.h"
#include "framework/core/internal_logger.h"
#include "framework/core/internal_logger_setting.h"
#include "framework/core/log_config.h"
#include "framework/core/run_statics.h"
#include "framework/core/scene_codes.h"
#include "framework/core/scene_manager.h"
#include "framework/core/screen_shot_helper.h"
#include "framework/core/tg_file_log_handler.h"
#include "framework/events/application_lifecycle_event_code.h"

namespace framework {
namespace {

void ResetCoreStatics() {
  using namespace TarnwickGames;
  ResetStatics();  // the instances of every registered singleton
  GameManagement::GameManager::onSpawnCompleted.Clear();
  // The call above covers singleton instances. The loading flag and the back stack are separate
  // statics of SceneManager, so they need their own reset.
  GameManagement::SceneManager::ResetStatics();
  CommonCoroutine::ResetStatics();
  InternalLoggerSetting::ResetStatics();
  TarnwickGames::Log::TGFileLogHandler::ResetStatics();
  engine::ImmediateGui::Reset();
}

}  // namespace

void RegisterCoreTypes() {
  // The flag lasts as long as the process and no reset clears it, so a second call adds no
  // duplicate hook or stage.
  static bool registered = false;
  if (registered) return;
  registered = true;
  using namespace engine;
  using namespace TarnwickGames;

  GameManagement::GameManager::RegisterType("TarnwickGames.GameManagement.GameManager");
  GameManagement::SceneManager::RegisterType("TarnwickGames.GameManagement.SceneManager");
  AddressableAssetManager::RegisterType("AddressableAssetManager");
  TypeRegistry::Component<Utils::DontDestroyOnLoad>("TarnwickGames.Utils.DontDestroyOnLoad");
  TypeRegistry::Component<Fps>("Fps");
  TypeInfo& runner = TypeRegistry::Component<CoroutineRunner>("TarnwickGames.CoroutineRunner");
  // The method is added to the entry returned for CoroutineRunner, so the component has to be
  // registered first.
  TypeRegistry::Method(runner, "StopManagedCoroutine", &CoroutineRunner::StopManagedCoroutine);
  TypeRegistry::Component<EditorUtil::ScreenShotHelper>("TarnwickGames.EditorUtil.ScreenShotHelper");
  TypeRegistry::Value<EditorUtil::ScreenShotHelper::ScreenShotConfiguration>(
      "TarnwickGames.EditorUtil.ScreenShotHelper.ScreenShotConfiguration");

  GameDataSO::RegisterType("GameDataSO");
  TypeRegistry::Asset<InternalLoggerSetting>("InternalLoggerSetting");
  TypeRegistry::Value<TarnwickGames::Log::LogConfig>("TarnwickGames.Log.LogConfig");
  TypeRegistry::Value<InternalLogger>("TarnwickGames.InternalLogger");

  TypeRegistry::Enum<SceneName>("SceneName");
  TypeRegistry::Enum<SceneManagementEventCode>("SceneManagementEventCode");
  // The registered name is a string independent of the C++ one: SceneManagerStatus goes in as
  // SceneManager.Status. Renaming the C++ type therefore leaves the registered name as it was.
  TypeRegistry::Enum<GameManagement::SceneManagerStatus>("TarnwickGames.GameManagement.SceneManager.Status");
  TypeRegistry::Enum<AddressableAssetManagementEventCode>("AddressableAssetManagementEventCode");
  TypeRegistry::Enum<CoroutineRunnerInteruptBehaviour>("TarnwickGames.CoroutineRunner.InteruptBehaviour");
  // The members are single bits from 1 to 16, so one value can hold several log types: 3 is Error
  // and Assert together.
  TypeRegistry::Enum<TarnwickGames::Log::StackTraceLogType>("TarnwickGames.Log.StackTraceLogType", true);

  StartupHooks::Add(StartupPhase::BeforeSplash, "log file",
                    &TarnwickGames::Log::TGFileLogHandler::OnZorvelInitialized);
  StartupHooks::Add(StartupPhase::BeforeSceneLoad, "game manager",
                    &GameManagement::GameManager::AutoInstantiate_Resources);

  World::AddStage(Stage::Reset, "framework core", &ResetCoreStatics);
}

}  // namespace framework
