#pragma once
// DateTimeUtils: remembers when the game first ran, in a preference-backed date-time, and tells how many
// days have passed since.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"

class PPrefDatetimeVariable;

class DateTimeUtils : public engine::Component {
 public:
  /// Whole days from the first run to now, truncated toward zero. Before any DateTimeUtils was created
  /// the first run counts as 1 January of year 1.
  static int DaysSinceInstalled();
  /// Forgets the cached first-run time, for a test or a simulated restart.
  static void Reset();

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Stores the current local time as the first run when none is stored, then caches the stored one.
  void OnCreate() override;

 private:
  static inline engine::DateTime appInstalledTime;
  engine::Ref<PPrefDatetimeVariable> pprefAppInstalledTime;
};
