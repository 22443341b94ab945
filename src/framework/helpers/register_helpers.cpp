/*
 * Makes the helper enums, assets, values and components known to the type registry, and hooks the
 * reset of their shared state into the world's Reset stage. Nothing is reset at registration: the
 * callback is only stored here for the stage to run.
 */
#include "framework/helpers/register_helpers.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "framework/core/remote_config.h"
#include "framework/helpers/animation_config.h"
#include "framework/helpers/axis.h"
#include "framework/helpers/enum_icon_dictionary_so.h"
#include "framework/helpers/fps_request.h"
#include "framework/helpers/list_ext.h"
#include "framework/helpers/texture_array_so.h"
#include "framework/helpers/transform_data.h"
#include "framework/helpers/transform_helper.h"

void RegisterHelperTypes() {
  using engine::TypeRegistry;
  // The registered name is a string given apart from the C++ type, so renaming a class or moving
  // its namespace leaves the name unchanged unless the string is edited too.
  TypeRegistry::Enum<TransformConstraint>("TransformConstraint", true);
  TypeRegistry::Enum<Kestrune::Helpers::Axis>("Kestrune.Helpers.Axis", true);
  TypeRegistry::Enum<Kestrune::Helpers::Space>("Kestrune.Helpers.Space");

  TypeRegistry::Asset<AnimationConfig>("AnimationConfig");
  TypeRegistry::Asset<TextureArraySO>("TextureArraySO");
  TypeRegistry::Asset<EnumIconDictionarySO>("EnumIconDictionarySO");
  TypeRegistry::Value<TransformData>("TransformData");
  TypeRegistry::Value<RectTransformData>("RectTransformData");

  TypeRegistry::Component<TarnwickGames::Utils::FPSRequest>("TarnwickGames.Utils.FPSRequest");
  TypeRegistry::Component<TarnwickGames::FirebaseRemoteConfig>("TarnwickGames.FirebaseRemoteConfig");
  TypeRegistry::Component<TarnwickGames::ZorvelRemoteConfigImplementation>(
      "TarnwickGames.ZorvelRemoteConfigImplementation");
  TypeRegistry::Component<TarnwickGames::ZorvelRemoteSettingImplementation>(
      "TarnwickGames.ZorvelRemoteSettingImplementation");
  TypeRegistry::Component<TarnwickGames::RemoteConfigManager>("TarnwickGames.RemoteConfigManager");

  // The list generator and the remote config instance are reached through static functions and
  // belong to no object passed in here, so they need an explicit reset. The lambda captures
  // nothing and can therefore run long after this function has returned.
  engine::World::AddStage(engine::Stage::Reset, "helpers", [] {
    TarnwickGames::Utils::ListExt::ResetGenerator();
    TarnwickGames::RemoteConfigManager::ResetInstance();
  });
}
