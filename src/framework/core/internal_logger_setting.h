#pragma once
// The tags whose internal loggers write, loaded on first use from the resources.

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"

class InternalLoggerSetting : public engine::DataAsset {
 public:
  static constexpr const char* kResourcePath = "TarnwickGames/InternalLoggerSetting";

  /// The settings asset, or null while there is none (every read looks again until one is found).
  static InternalLoggerSetting* Instance();
  static void ResetStatics();

  void Serialize(engine::Archive& archive) override { archive.Field("EnabledTags", EnabledTags); }

  std::vector<std::string> EnabledTags{"default"};

 private:
  static inline engine::Ref<InternalLoggerSetting> instance;
};
