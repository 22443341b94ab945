#pragma once
// The development log flags: whether to log in a build, whether to copy the log into a file, and for
// which log types the file keeps the stack trace.

#include "engine/core/archive.h"
#include "engine/core/type_registry.h"

namespace TarnwickGames::Log {

/// One flag per engine log type.
ENGINE_ENUM(StackTraceLogType, int, Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16)

class LogConfig {
 public:
  bool isEnableLogOnBuild() const { return m_IsEnableLogOnBuild; }
  bool isSaveLogFile() const { return m_IsSaveLogFile; }
  StackTraceLogType saveStackTraceLogType() const { return m_SaveStackTraceLogType; }

  void Serialize(engine::Archive& archive) {
    archive.Field("m_IsEnableLogOnBuild", m_IsEnableLogOnBuild);
    archive.Field("m_IsSaveLogFile", m_IsSaveLogFile);
    archive.Field("m_SaveStackTraceLogType", m_SaveStackTraceLogType);
  }

  bool m_IsEnableLogOnBuild = false;
  bool m_IsSaveLogFile = false;
  StackTraceLogType m_SaveStackTraceLogType = static_cast<StackTraceLogType>(0);
};

}  // namespace TarnwickGames::Log
