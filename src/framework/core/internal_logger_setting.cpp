/*
 * Keeps the loaded settings asset in a static reference that ResetStatics drops, so the next
 * Instance call loads it afresh.
 */
#include "framework/core/internal_logger_setting.h"

#include "engine/content/resources.h"

InternalLoggerSetting* InternalLoggerSetting::Instance() {
  if (!instance) instance = engine::Resources::Load<InternalLoggerSetting>(kResourcePath);
  return instance.get();
}

void InternalLoggerSetting::ResetStatics() { instance.reset(); }
