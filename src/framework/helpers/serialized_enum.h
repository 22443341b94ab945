#pragma once
// The common base of stored enumeration members. SerializedEnum<TAttribute> derives from it; the base
// itself is SerializedEnum<> (that is, SerializedEnum<void>), since C++ cannot give a class and a class
// template one name.

namespace engine {
class Archive;
}

template <typename TAttribute = void>
class SerializedEnum;

template <>
class SerializedEnum<void> {
 public:
  virtual ~SerializedEnum() = default;
  virtual void Serialize(engine::Archive&) {}

 protected:
  SerializedEnum() = default;
  SerializedEnum(const SerializedEnum&) = default;
  SerializedEnum& operator=(const SerializedEnum&) = default;
};
