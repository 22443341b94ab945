#pragma once
// EnumIconDictionarySO: icons by enumeration member. Set writes straight into the run-time dictionary,
// so it announces nothing; the authored table stays as it was.

#include <memory>

#include "engine/render/sprite.h"
#include "framework/data/dictionary_variable.h"
#include "framework/data/serialized_enum.h"
#include "framework/helpers/dictionary_helper.h"
#include "framework/helpers/inspector_attributes.h"

class EnumIconDictionarySO
    : public DictionaryVariable<SerializedEnum<SerializeEnumAttribute>, std::shared_ptr<engine::Sprite>> {
 public:
  /// The member's icon, or null when it has none.
  virtual std::shared_ptr<engine::Sprite> Get(engine::EnumValue enumValue) {
    return DictionaryHelper::Get(*value(), SerializedEnum<SerializeEnumAttribute>(enumValue));
  }
  virtual void Set(engine::EnumValue enumValue, std::shared_ptr<engine::Sprite> icon) {
    DictionaryHelper::Set(*value(), SerializedEnum<SerializeEnumAttribute>(enumValue), std::move(icon));
  }
};
