#pragma once
// GameDataSO: the development flags, found in the resources on first use. Without development mode every
// log flag reads false.

#include "engine/core/archive.h"
#include "framework/core/log_config.h"
#include "framework/core/singleton_so.h"
#include "framework/helpers/inspector_attributes.h"

class GameDataSO : public SingletonSO<GameDataSO> {
 public:
  bool isDevMode() const { return m_IsDevMode; }
  bool isEnableLogOnBuild() const { return m_IsDevMode && m_LogConfig.isEnableLogOnBuild(); }
  bool isSaveLogFile() const { return m_IsDevMode && m_LogConfig.isSaveLogFile(); }
  const TarnwickGames::Log::LogConfig& logConfig() const { return m_LogConfig; }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_IsDevMode", m_IsDevMode);
    archive.Field("m_LogConfig", m_LogConfig);
  }

  bool m_IsDevMode = false;
  TarnwickGames::Log::LogConfig m_LogConfig;
};

/// Listed in the editor's "General" menu as "Game Data", first of its entries.
template <>
struct AttributesOf<GameDataSO> {
  static std::tuple<WindowMenuItemAttribute> Get() {
    return {WindowMenuItemAttribute("General", "Game Data", "resources",
                                    WindowMenuItemAttribute::Mode::Single, true, false, false, -100)};
  }
};
