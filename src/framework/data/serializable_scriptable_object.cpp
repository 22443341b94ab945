#include "framework/data/serializable_scriptable_object.h"

#include "engine/core/archive.h"

void SerializableScriptableObject::Serialize(engine::Archive& archive) { archive.Field("m_guid", m_guid); }
