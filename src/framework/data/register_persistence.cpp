#include "framework/data/register_persistence.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/clock_access.h"
#include "framework/data/date_time_utils.h"
#include "framework/data/pref_variables.h"
#include "framework/data/range_progress_so.h"
#include "framework/data/range_value.h"
#include "framework/data/range_variable.h"
#include "framework/data/saved_data.h"
#include "framework/data/saved_data_manager.h"
#include "framework/data/serializable_scriptable_object.h"

namespace framework {

void RegisterPersistenceTypes() {
  using namespace engine;
  // A settings toggle in content writes a stored switch with the toggle's state.
  TypeInfo& storedSwitch = TypeRegistry::Asset<PPrefBoolVariable>("PPrefBoolVariable");
  TypeRegistry::Method(storedSwitch, "setValue", &PPrefBoolVariable::setValue);
  TypeRegistry::Asset<PPrefIntVariable>("PPrefIntVariable");
  TypeRegistry::Asset<PPrefFloatVariable>("PPrefFloatVariable");
  TypeRegistry::Asset<PPrefStringVariable>("PPrefStringVariable");
  TypeRegistry::Asset<PPrefDatetimeVariable>("PPrefDatetimeVariable");
  TypeRegistry::Component<DateTimeUtils>("DateTimeUtils");

  TypeRegistry::Value<RangeFloatValue>("RangeFloatValue");
  TypeRegistry::Value<RangeIntValue>("RangeIntValue");
  TypeRegistry::Value<RangeVector3Value>("RangeVector3Value");
  TypeRegistry::Asset<RangeFloatVariable>("RangeFloatVariable");
  TypeRegistry::Asset<RangeIntVariable>("RangeIntVariable");
  TypeRegistry::Asset<RangeVector3Variable>("RangeVector3Variable");
  TypeRegistry::Asset<RangePPrefIntVariable>("RangePPrefIntVariable");
  TypeRegistry::Asset<RangeFloatProgressSO>("RangeFloatProgressSO");
  TypeRegistry::Asset<RangeIntProgressSO>("RangeIntProgressSO");
  TypeRegistry::Asset<RangePPrefFloatProgressSO>("RangePPrefFloatProgressSO");
  TypeRegistry::Asset<RangePPrefIntProgressSO>("RangePPrefIntProgressSO");

  TypeRegistry::Enum<SaveEncryptionType>("SaveEncryptionType");
  TypeRegistry::Asset<SerializableScriptableObject>("SerializableScriptableObject");
  TypeRegistry::Asset<SavedDataSO<>>("SavedDataSO");
  TypeRegistry::Component<SavedDataManager>("SavedDataManager");

  World::AddStage(Stage::Reset, "persistence and clock", [] {
    SavedDataSO<>::ResetEncryptionPassword();
    DateTimeUtils::Reset();
    SystemTime::Use(nullptr);
  });
}

}  // namespace framework
