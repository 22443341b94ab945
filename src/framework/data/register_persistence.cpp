#include "framework/data/register_persistence.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/clock_access.h"
#include "framework/data/saved_data.h"
#include "framework/data/saved_data_manager.h"
#include "framework/data/serializable_scriptable_object.h"

namespace framework {

void RegisterPersistenceTypes() {
  using namespace engine;
  TypeRegistry::Enum<SaveEncryptionType>("SaveEncryptionType");
  TypeRegistry::Asset<SerializableScriptableObject>("SerializableScriptableObject");
  TypeRegistry::Asset<SavedDataSO<>>("SavedDataSO");
  TypeRegistry::Component<SavedDataManager>("SavedDataManager");

  World::AddStage(Stage::Reset, "saved data and clock", [] {
    SavedDataSO<>::ResetEncryptionPassword();
    UseClock(nullptr);
  });
}

}  // namespace framework
