#include "framework/data/date_time_utils.h"

#include "engine/core/archive.h"
#include "engine/platform/clock_access.h"
#include "framework/data/pref_variables.h"

int DateTimeUtils::DaysSinceInstalled() { return (engine::SystemTime::Now() - appInstalledTime).Days(); }

void DateTimeUtils::Reset() { appInstalledTime = engine::DateTime(); }

void DateTimeUtils::OnCreate() {
  if (!pprefAppInstalledTime->hasKey()) pprefAppInstalledTime->setValue(engine::SystemTime::Now());
  appInstalledTime = pprefAppInstalledTime->value();
}

void DateTimeUtils::Serialize(engine::Archive& archive) {
  archive.Field("pprefAppInstalledTime", pprefAppInstalledTime);
}
