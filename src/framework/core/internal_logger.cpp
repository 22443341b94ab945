/*
 * Passes messages to the engine log only while the logger is enabled and its tag is listed in the
 * shared settings.
 */
#include "framework/core/internal_logger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/internal_logger_setting.h"

namespace TarnwickGames {

// Asked anew for each message, so a changed tag list counts from the next one. Without a settings
// object nothing is logged.
bool InternalLogger::IsActive() const {
  if (!enableLogger) return false;
  const InternalLoggerSetting* setting = InternalLoggerSetting::Instance();
  if (!setting) return false;
  return std::find(setting->EnabledTags.begin(), setting->EnabledTags.end(), tag) !=
         setting->EnabledTags.end();
}

void InternalLogger::Log(std::string_view msg) const {
  if (IsActive()) engine::Log::Info(msg);
}
void InternalLogger::LogWarning(std::string_view msg) const {
  if (IsActive()) engine::Log::Warning(msg);
}
void InternalLogger::LogError(std::string_view msg) const {
  if (IsActive()) engine::Log::Error(msg);
}

}  // namespace TarnwickGames
